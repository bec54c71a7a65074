<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name></name>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Passwort verbergen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>AskQIVText</name>
    <message numerus="yes">
        <source>Only the first %n slide(s) were kept.</source>
        <translation>
            <numerusform>Nur die erste Folie wurde behalten.</numerusform>
            <numerusform>Nur die ersten %n Folien wurden behalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Zitat</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bibel</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Bild links</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>Bild ganz</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Ankündigung</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Liedtext</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Aussage</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>Kollekte</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Zahlen</translation>
    </message>
</context>
<context>
    <name>AudioTransportBar</name>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
</context>
<context>
    <name>DetectionController</name>
    <message>
        <source>No detection model selected — choose one in Detection Settings.</source>
        <translation>Kein Erkennungsmodell gewählt – wählen Sie eines in den Erkennungseinstellungen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load detection model: %1</source>
        <translation>Erkennungsmodell konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>On screen: %1</source>
        <translation>Auf dem Bildschirm: %1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Bibeltext</translation>
    </message>
    <message>
        <source>now</source>
        <translation>jetzt</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>vor %1 s</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>vor %1 Min.</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>sicher</translation>
    </message>
    <message>
        <source>guessing</source>
        <translation>vermutet</translation>
    </message>
    <message>
        <source>unsure</source>
        <translation>unsicher</translation>
    </message>
    <message>
        <source>Song · %1</source>
        <translation>Lied · %1</translation>
    </message>
    <message>
        <source>Matched %1 • %2%</source>
        <translation>Treffer: %1 • %2%</translation>
    </message>
    <message>
        <source>Song Bank</source>
        <translation>Liedarchiv</translation>
    </message>
</context>
<context>
    <name>DetectionStatus</name>
    <message>
        <source>%1m</source>
        <translation>%1 Min.</translation>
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
        <translation>Medienablage: %1</translation>
    </message>
    <message>
        <source>“%1” has no media playlists to bring across</source>
        <translation>„%1“ hat keine Medien-Playlists zum Übernehmen</translation>
    </message>
    <message>
        <source>service %1: %2 new, %3 already in Library</source>
        <translation>Gottesdienst %1: %2 neu, %3 schon in der Bibliothek</translation>
    </message>
    <message>
        <source>services %1: %2 new, %3 already in Library</source>
        <translation>Gottesdienste %1: %2 neu, %3 schon in der Bibliothek</translation>
    </message>
    <message>
        <source>%1 · %2 missing</source>
        <translation>%1 · %2 fehlen</translation>
    </message>
    <message>
        <source>Nothing in “%1” could be resolved — it references %2 but none of their files were found.</source>
        <translation>In „%1“ konnte nichts aufgelöst werden – es verweist auf %2, aber keine der Dateien wurde gefunden.</translation>
    </message>
    <message>
        <source>Nothing importable found in %1.</source>
        <translation>In %1 wurde nichts Importierbares gefunden.</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1 missing media, marked for Relink</source>
        <translation>%1 fehlende Medien, zum Neuverknüpfen markiert</translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation>%1 importiert</translation>
    </message>
    <message>
        <source>%1 — %2 went to the Library, not the cue plan</source>
        <translation>%1 – %2 kam in die Bibliothek, nicht in den Ablauf</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 – noch nicht übernommen: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>%n Präsentation</numerusform>
            <numerusform>%n Präsentationen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>%n Lied</numerusform>
            <numerusform>%n Lieder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlist(s) into the cue plan</source>
        <translation>
            <numerusform>%n Playlist in den Ablauf</numerusform>
            <numerusform>%n Playlists in den Ablauf</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>%n Design</numerusform>
            <numerusform>%n Designs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>%n Mediendatei</numerusform>
            <numerusform>%n Mediendateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>%n Medien-Playlist</numerusform>
            <numerusform>%n Medien-Playlists</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n Ordner</numerusform>
            <numerusform>%n Ordner</numerusform>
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
        <translation>Das Aufnahmelaufwerk ist voll. Die Aufnahme wird beendet.</translation>
    </message>
    <message>
        <source>Room for about %1 min of recording on this drive.</source>
        <translation>Platz für etwa %1 Min. Aufnahme auf diesem Laufwerk.</translation>
    </message>
    <message>
        <source>Room for about %1 h of recording on this drive.</source>
        <translation>Platz für etwa %1 Std. Aufnahme auf diesem Laufwerk.</translation>
    </message>
    <message>
        <source>Room for less than 1 min of recording on this drive.</source>
        <translation>Platz für weniger als 1 Min. Aufnahme auf diesem Laufwerk.</translation>
    </message>
    <message>
        <source>The recordings drive is full. Free some space or choose another folder before recording.</source>
        <translation>Das Aufnahmelaufwerk ist voll. Schaffen Sie Platz oder wählen Sie vor der Aufnahme einen anderen Ordner.</translation>
    </message>
</context>
<context>
    <name>MediaRelink</name>
    <message>
        <source>Relinked %1 of %2 missing file(s).</source>
        <translation>%1 von %2 fehlenden Dateien neu verknüpft.</translation>
    </message>
    <message>
        <source>No missing media to relink.</source>
        <translation>Keine fehlenden Medien zum Neuverknüpfen.</translation>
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
        <translation>Bewegt</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>Folien</translation>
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
        <translation>Auf dem Gerät (eingebautes englisches Modell)</translation>
    </message>
    <message>
        <source>The built-in model hears English only: on-device recognition in this language needs a Whisper model. Download it below, or place &quot;%1&quot; in the &quot;models&quot; folder (Help › Reveal Whisper Model Folder).</source>
        <translation>Das eingebaute Modell hört nur Englisch: Für die Erkennung auf dem Gerät in dieser Sprache braucht es ein Whisper-Modell. Laden Sie es unten herunter, oder legen Sie „%1“ in den Ordner „models“ (Hilfe › Ordner der Whisper-Modelle zeigen).</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvLibraryTree</name>
    <message>
        <source>No playlist manifest found — expected a `data` file inside the .proPlaylist.</source>
        <translation>Kein Playlist-Manifest gefunden – erwartet wurde eine Datei `data` in der .proPlaylist.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: %1</source>
        <translation>Das .proPlaylist-Archiv konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a zip file.</source>
        <translation>Das .proPlaylist-Archiv konnte nicht geöffnet werden: es ist keine ZIP-Datei.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: nothing readable inside it.</source>
        <translation>Das .proPlaylist-Archiv konnte nicht geöffnet werden: nichts Lesbares darin.</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a ProRevozoruv playlist file.</source>
        <translation>„%1“ ist keine ProRevozoruv-Playlist-Datei.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a regular file.</source>
        <translation>Das .proPlaylist-Archiv ließ sich nicht öffnen: Es ist keine normale Datei.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: no temporary folder could be made.</source>
        <translation>Das .proPlaylist-Archiv ließ sich nicht öffnen: Es konnte kein temporärer Ordner angelegt werden.</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvMigrator</name>
    <message>
        <source>folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>smart playlist</source>
        <translation>intelligente Playlist</translation>
    </message>
    <message>
        <source>%1 / %2 (missing file)</source>
        <translation>%1 / %2 (Datei fehlt)</translation>
    </message>
    <message>
        <source>%1 — %2 missing, marked for Relink</source>
        <translation>%1 – %2 fehlen, zum Neuverknüpfen markiert</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 – noch nicht übernommen: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>%n Medien-Playlist</numerusform>
            <numerusform>%n Medien-Playlists</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n Ordner</numerusform>
            <numerusform>%n Ordner</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n smart playlist(s)</source>
        <translation>
            <numerusform>%n intelligente Playlist</numerusform>
            <numerusform>%n intelligente Playlists</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>%n Mediendatei</numerusform>
            <numerusform>%n Mediendateien</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Ordner</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>This model is English-only — switch to Base — Multilingual (or download a larger multilingual model) for the language you chose.</source>
        <translation>Dieses Modell kann nur Englisch – wechseln Sie für die gewählte Sprache zu Base – Mehrsprachig (oder laden Sie ein größeres mehrsprachiges Modell).</translation>
    </message>
    <message>
        <source>Large v3 Turbo is used for this language, whatever the PC: Base cannot transcribe it usefully, and a slow transcript beats a wrong one.</source>
        <translation>Für diese Sprache wird immer Large v3 Turbo verwendet, egal welcher PC: Base kann sie nicht brauchbar erkennen, und ein langsames Transkript ist besser als ein falsches.</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo during a service, so QIV moved it to the faster model. You can still choose Turbo above.</source>
        <translation>Dieser PC kam mit Large v3 Turbo während eines Gottesdienstes nicht mit, daher hat QIV auf das schnellere Modell gewechselt. Sie können Turbo oben weiterhin wählen.</translation>
    </message>
    <message>
        <source>QIV uses Large v3 Turbo on this PC: on recorded choirs it found the right song far more often than Base, and it is the most accurate model for every language. If it falls behind during a service, QIV switches to Base by itself.</source>
        <translation>QIV nutzt auf diesem PC Large v3 Turbo: Bei aufgenommenen Chören fand es das richtige Lied viel öfter als Base, und es ist für jede Sprache das genaueste Modell. Wenn es im Gottesdienst nicht mitkommt, wechselt QIV von selbst zu Base.</translation>
    </message>
    <message>
        <source>QIV uses Base on this PC: Large v3 Turbo needs at least %1 GB of memory and %2 processor threads to keep up with a live service. You can still choose Turbo above.</source>
        <translation>QIV nutzt auf diesem PC Base: Large v3 Turbo braucht mindestens %1 GB Arbeitsspeicher und %2 Prozessor-Threads, um mit einem Live-Gottesdienst mitzuhalten. Sie können Turbo oben weiterhin wählen.</translation>
    </message>
    <message>
        <source>%1 is too large to import (over 64 MiB).</source>
        <translation>%1 ist zu groß zum Importieren (über 64 MiB).</translation>
    </message>
    <message>
        <source>read as Windows-1252</source>
        <translation>als Windows-1252 gelesen</translation>
    </message>
    <message>
        <source>This language needs Large v3 Turbo, which is not on this computer yet: download it below.</source>
        <translation>Diese Sprache braucht Large v3 Turbo, das noch nicht auf diesem Computer ist: Laden Sie es unten herunter.</translation>
    </message>
</context>
<context>
    <name>StageDisplayWindow</name>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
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
        <translation>Live gehen</translation>
    </message>
    <message>
        <source>End stream</source>
        <translation>Stream beenden</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Aufnahme stoppen</translation>
    </message>
    <message>
        <source>Cue “%1”</source>
        <translation>Ablaufpunkt „%1“</translation>
    </message>
    <message>
        <source>Macro “%1”</source>
        <translation>Makro „%1“</translation>
    </message>
    <message>
        <source>The phone remote</source>
        <translation>Die Handy-Fernbedienung</translation>
    </message>
    <message>
        <source>The phone remote (%1)</source>
        <translation>Die Handy-Fernbedienung (%1)</translation>
    </message>
    <message>
        <source>The schedule (%1)</source>
        <translation>Der Zeitplan (%1)</translation>
    </message>
    <message>
        <source>A scene</source>
        <translation>Eine Szene</translation>
    </message>
</context>
<context>
    <name>StreamHoldingSection</name>
    <message>
        <source>On the stream now. Click to take it off.</source>
        <translation>Gerade im Stream. Klicken, um es herauszunehmen.</translation>
    </message>
    <message>
        <source>Put this on the stream. The sound carries on.</source>
        <translation>In den Stream geben. Der Ton läuft weiter.</translation>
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
        <translation>VERZÖGERUNG %1 s</translation>
    </message>
</context>
<context>
    <name>StreamPanelDialog</name>
    <message>
        <source>Vertical 9:16</source>
        <translation>Hochformat 9:16</translation>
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
        <translation>Ziele</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Captions &amp; chapters</source>
        <translation>Untertitel &amp; Kapitel</translation>
    </message>
    <message>
        <source>Extra outputs</source>
        <translation>Weitere Ausgaben</translation>
    </message>
    <message>
        <source>Schedule &amp; control</source>
        <translation>Zeitplan &amp; Steuerung</translation>
    </message>
</context>
<context>
    <name>StreamReliabilitySection</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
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
        <translation>Stream und Aufnahme</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>Bühnenlayout</translation>
    </message>
    <message>
        <source>Leave unchanged</source>
        <translation>Unverändert lassen</translation>
    </message>
    <message>
        <source>Stream and recording…</source>
        <translation>Stream und Aufnahme…</translation>
    </message>
    <message>
        <source>Delete Scene</source>
        <translation>Szene löschen</translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation>Neue Szene</translation>
    </message>
    <message>
        <source>Captures the current output state (cue, look, blank, lanes) as a scene you can re-fire later.</source>
        <translation>Hält den aktuellen Ausgabezustand (Ablaufpunkt, Look, Schwarz, Ebenen) als Szene fest, die Sie später erneut auslösen können.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Festhalten</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Szene %1</translation>
    </message>
    <message>
        <source>Rename Scene</source>
        <translation>Szene umbenennen</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>Szenenname</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
</context>
<context>
    <name>StreamVideoSection</name>
    <message>
        <source>Bitrate lowered to %1 — its network can&apos;t take more. It goes back up on its own.</source>
        <translation>Bitrate auf %1 gesenkt – das Netz dieses Ziels schafft nicht mehr. Sie steigt von selbst wieder.</translation>
    </message>
</context>
<context>
    <name>ThemeEditorDialog</name>
    <message>
        <source>Hex colour</source>
        <translation>Hex-Farbe</translation>
    </message>
</context>
<context>
    <name>WhisperCppTranscriber</name>
    <message>
        <source>Whisper (no model loaded)</source>
        <translation>Whisper (kein Modell geladen)</translation>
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
        <translation>Posteingang</translation>
    </message>
</context>
<context>
    <name>qiv</name>
    <message>
        <source>%1 — %2 ch</source>
        <translation>%1 – %2 Kan.</translation>
    </message>
    <message>
        <source>default input</source>
        <translation>Standardeingang</translation>
    </message>
    <message>
        <source>All inputs, mixed together</source>
        <translation>Alle Eingänge zusammengemischt</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Eingang %1</translation>
    </message>
    <message>
        <source>Inputs %1–%2</source>
        <translation>Eingänge %1–%2</translation>
    </message>
    <message>
        <source>Inputs %1</source>
        <translation>Eingänge %1</translation>
    </message>
    <message>
        <source>Input is good — QIV can hear the voices.</source>
        <translation>Der Eingang ist gut – QIV hört die Stimmen.</translation>
    </message>
    <message>
        <source>Mostly music — QIV will miss words.</source>
        <translation>Vor allem Musik – QIV wird Wörter verpassen.</translation>
    </message>
    <message>
        <source>Too quiet for QIV to hear the words well.</source>
        <translation>Zu leise, als dass QIV die Wörter gut hört.</translation>
    </message>
    <message>
        <source>Too loud — the input is distorting.</source>
        <translation>Zu laut – der Eingang verzerrt.</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>Bei QIV kommt kein Ton an.</translation>
    </message>
    <message>
        <source>Checking the input…</source>
        <translation>Eingang wird geprüft…</translation>
    </message>
    <message>
        <source>Feed QIV a vocals-only send from the sound desk instead of a room mic or the full mix.</source>
        <translation>Geben Sie QIV statt eines Raummikrofons oder der Gesamtmischung einen reinen Gesangsweg vom Mischpult.</translation>
    </message>
    <message>
        <source>Raise the input gain on the interface, or the send level on the desk.</source>
        <translation>Erhöhen Sie die Eingangsverstärkung am Interface oder den Send-Pegel am Pult.</translation>
    </message>
    <message>
        <source>Turn the desk send or the interface gain down until the peaks stay below full scale.</source>
        <translation>Senken Sie den Send am Pult oder die Verstärkung am Interface, bis die Spitzen unter Vollaussteuerung bleiben.</translation>
    </message>
    <message>
        <source>Check the input device above, the cable, and that the desk send is up.</source>
        <translation>Prüfen Sie oben das Eingabegerät, das Kabel und ob der Send am Pult aufgedreht ist.</translation>
    </message>
    <message>
        <source>peak %1 dBFS</source>
        <translation>Spitze %1 dBFS</translation>
    </message>
    <message>
        <source>voice band %1%</source>
        <translation>Stimmbereich %1%</translation>
    </message>
    <message>
        <source>music %1%</source>
        <translation>Musik %1%</translation>
    </message>
    <message>
        <source>Quiet room</source>
        <translation>Leiser Raum</translation>
    </message>
    <message>
        <source>Soft voices, small room. Hears quieter speech.</source>
        <translation>Leise Stimmen, kleiner Raum. Hört leisere Sprache.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Most churches. A good start.</source>
        <translation>Für die meisten Gemeinden. Ein guter Start.</translation>
    </message>
    <message>
        <source>Loud band</source>
        <translation>Laute Band</translation>
    </message>
    <message>
        <source>Full band, loud room. Ignores more room noise.</source>
        <translation>Volle Band, lauter Raum. Ignoriert mehr Raumgeräusche.</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Vorsichtig</translation>
    </message>
    <message>
        <source>Waits to be sure. Fewer wrong songs, slower to switch.</source>
        <translation>Wartet, bis es sicher ist. Weniger falsche Lieder, wechselt langsamer.</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Ausgewogen</translation>
    </message>
    <message>
        <source>Recommended for most services.</source>
        <translation>Für die meisten Gottesdienste empfohlen.</translation>
    </message>
    <message>
        <source>Eager</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Switches sooner. May pick a wrong song more often.</source>
        <translation>Wechselt früher. Wählt öfter ein falsches Lied.</translation>
    </message>
    <message>
        <source>The silence floor is above the bypass ceiling, so QIV skips almost everything. Pick a preset to fix it.</source>
        <translation>Die Stilleschwelle liegt über der Durchlassgrenze, daher überspringt QIV fast alles. Wählen Sie eine Voreinstellung, um das zu beheben.</translation>
    </message>
    <message>
        <source>The silence floor is high: quiet voices may not be heard.</source>
        <translation>Die Stilleschwelle ist hoch: Leise Stimmen werden eventuell nicht gehört.</translation>
    </message>
    <message>
        <source>The silence floor is very low: room noise may be transcribed as words.</source>
        <translation>Die Stilleschwelle ist sehr niedrig: Raumgeräusche werden eventuell als Wörter erkannt.</translation>
    </message>
    <message>
        <source>The bypass ceiling is high: singing may be skipped as music.</source>
        <translation>Die Durchlassgrenze ist hoch: Gesang wird eventuell als Musik übersprungen.</translation>
    </message>
    <message>
        <source>The bypass ceiling is very low: instruments may be transcribed as words.</source>
        <translation>Die Durchlassgrenze ist sehr niedrig: Instrumente werden eventuell als Wörter erkannt.</translation>
    </message>
    <message>
        <source>This is very strict: songs may never be confirmed. Balanced is recommended.</source>
        <translation>Das ist sehr streng: Lieder werden vielleicht nie bestätigt. Ausgewogen wird empfohlen.</translation>
    </message>
    <message>
        <source>This is very loose: a wrong song may be taken. Balanced is recommended.</source>
        <translation>Das ist sehr locker: Ein falsches Lied kann übernommen werden. Ausgewogen wird empfohlen.</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Liedtext</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>Abschnittsname</translation>
    </message>
    <message>
        <source>Verse text</source>
        <translation>Verstext</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Bibelstelle</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>Reference and translation</source>
        <translation>Bibelstelle und Übersetzung</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Zitat</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Custom text…</source>
        <translation>Eigener Text…</translation>
    </message>
    <message>
        <source>%1 pg</source>
        <translation>%1 S.</translation>
    </message>
    <message>
        <source>MISSING</source>
        <translation>FEHLT</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>PLAYING</source>
        <translation>LÄUFT</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>HG</translation>
    </message>
    <message>
        <source>click to import</source>
        <translation>zum Importieren klicken</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bibel</translation>
    </message>
    <message>
        <source>Active translation:</source>
        <translation>Aktive Übersetzung:</translation>
    </message>
    <message>
        <source>Available translations:</source>
        <translation>Verfügbare Übersetzungen:</translation>
    </message>
    <message>
        <source>Online (licensed) translations</source>
        <translation>Online-Übersetzungen (lizenziert)</translation>
    </message>
    <message>
        <source>Custom translation files cannot be sideloaded. Redistributing most translations is a licensing matter, so QIV ships public-domain Bibles and offers licensed ones through Download translations.</source>
        <translation>Eigene Übersetzungsdateien können nicht nachgeladen werden. Die Weitergabe der meisten Übersetzungen ist eine Lizenzfrage, daher liefert QIV gemeinfreie Bibeln mit und bietet lizenzierte über „Übersetzungen herunterladen“ an.</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>Übersetzungen herunterladen…</translation>
    </message>
    <message>
        <source>Downloaded chapters</source>
        <translation>Heruntergeladene Kapitel</translation>
    </message>
    <message>
        <source>Delete downloaded chapters…</source>
        <translation>Heruntergeladene Kapitel löschen…</translation>
    </message>
    <message>
        <source>No chapters from online Bibles are saved on this computer.</source>
        <translation>Auf diesem Computer sind keine Kapitel aus Online-Bibeln gespeichert.</translation>
    </message>
    <message>
        <source>Delete downloaded chapters?</source>
        <translation>Heruntergeladene Kapitel löschen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open Detection Settings…</source>
        <translation>Erkennungseinstellungen öffnen…</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>%1 ch · %2 Hz</source>
        <translation>%1 Kan. · %2 Hz</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>AKTIV</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Detailed audio configuration lives in Detection → Detection Settings…</source>
        <translation>Die genaue Audio-Einrichtung finden Sie unter Erkennung → Erkennungseinstellungen…</translation>
    </message>
    <message>
        <source>Transcription input device</source>
        <translation>Eingabegerät für die Transkription</translation>
    </message>
    <message>
        <source>Re-scan audio devices</source>
        <translation>Audiogeräte neu suchen</translation>
    </message>
    <message>
        <source>Pick the mic or interface QIV should listen to during transcription. Default (system input) is starred.</source>
        <translation>Wählen Sie das Mikrofon oder Interface, das QIV bei der Transkription hören soll. Der Standard (Systemeingang) ist mit Stern markiert.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>Keine Audio-Eingabegeräte gefunden.</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Erkennung</translation>
    </message>
    <message>
        <source>How detection listens and matches songs is set in Detection › Detection Settings….</source>
        <translation>Wie die Erkennung zuhört und Lieder zuordnet, stellen Sie unter Erkennung › Erkennungseinstellungen… ein.</translation>
    </message>
    <message>
        <source>ATEM Switcher</source>
        <translation>ATEM-Bildmischer</translation>
    </message>
    <message>
        <source>Blackmagic ATEM control via UDP. Wire macros / inputs to cues for one-click broadcast cuing.</source>
        <translation>Blackmagic-ATEM-Steuerung über UDP. Verbinden Sie Makros / Eingänge mit Ablaufpunkten für Sendungssteuerung mit einem Klick.</translation>
    </message>
    <message>
        <source>Enable ATEM</source>
        <translation>ATEM aktivieren</translation>
    </message>
    <message>
        <source>With this on, Edit Cue gains a VIDEO SWITCHER row: give a cue an input number and the ATEM cuts to it the moment that cue goes live. Macro triggering is not offered — its command has never been confirmed against real hardware, and a cue that fires a blank during a service is worse than one that does nothing.</source>
        <translation>Ist dies an, erhält „Ablaufpunkt bearbeiten“ eine Zeile BILDMISCHER: Geben Sie einem Ablaufpunkt eine Eingangsnummer, und der ATEM schneidet darauf, sobald der Ablaufpunkt live geht. Makros werden nicht ausgelöst – der Befehl wurde nie an echter Hardware bestätigt, und ein Ablaufpunkt, der im Gottesdienst Schwarz auslöst, ist schlimmer als einer, der nichts tut.</translation>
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
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>✓ Connected</source>
        <translation>✓ Verbunden</translation>
    </message>
    <message>
        <source>✗ No response</source>
        <translation>✗ Keine Antwort</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbinde…</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Takes effect when QIV Vavozarar restarts. This is separate from the speech language in Detection Settings.</source>
        <translation>Wirksam nach einem Neustart von QIV Vavozarar. Unabhängig von der Sprechsprache in den Erkennungseinstellungen.</translation>
    </message>
    <message>
        <source>Keep this computer awake while QIV is open</source>
        <translation>Diesen Computer wach halten, solange QIV geöffnet ist</translation>
    </message>
    <message>
        <source>QIV already keeps the computer and its screens awake while it is listening or showing something on a screen. Turn this on to keep it awake whenever QIV is open. Keep a laptop plugged in with its lid open.</source>
        <translation>QIV hält den Computer und seine Bildschirme bereits wach, während es zuhört oder etwas auf einem Bildschirm zeigt. Schalten Sie dies ein, um ihn wach zu halten, solange QIV geöffnet ist. Lassen Sie einen Laptop am Netz und aufgeklappt.</translation>
    </message>
    <message>
        <source>Auto-start detection on launch</source>
        <translation>Erkennung beim Start automatisch beginnen</translation>
    </message>
    <message>
        <source>Starts listening shortly after QIV opens. Off: QIV listens only once you press START.</source>
        <translation>Beginnt kurz nach dem Öffnen von QIV zuzuhören. Aus: QIV hört erst zu, wenn Sie START drücken.</translation>
    </message>
    <message>
        <source>Share usage data with QIV</source>
        <translation>Nutzungsdaten mit QIV teilen</translation>
    </message>
    <message>
        <source>The same choice as Detection › Share usage data.</source>
        <translation>Dieselbe Wahl wie unter Erkennung › Nutzungsdaten teilen.</translation>
    </message>
    <message>
        <source>Include song titles in shared data</source>
        <translation>Liedtitel in geteilte Daten aufnehmen</translation>
    </message>
    <message>
        <source>Optional, and off unless you turn it on. Lets us see which songs detection struggles with.</source>
        <translation>Freiwillig und aus, solange Sie es nicht einschalten. Zeigt uns, mit welchen Liedern die Erkennung Mühe hat.</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>QIV nutzen für</translation>
    </message>
    <message>
        <source>Sets the words QIV uses (a service, an event, a lesson, a show, an episode), whether speech recognition expects worship vocabulary, and a starting layout.</source>
        <translation>Legt die Begriffe fest, die QIV verwendet (Gottesdienst, Veranstaltung, Unterricht, Show, Folge), ob die Spracherkennung Gottesdienst-Wortschatz erwartet, und ein Startlayout.</translation>
    </message>
    <message>
        <source>Show the Bible tab</source>
        <translation>Bibel-Reiter anzeigen</translation>
    </message>
    <message>
        <source>Live captions</source>
        <translation>Live-Untertitel</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On the screens</source>
        <translation>Auf den Bildschirmen</translation>
    </message>
    <message>
        <source>Stream and recording only</source>
        <translation>Nur Stream und Aufnahme</translation>
    </message>
    <message>
        <source>Screens and stream</source>
        <translation>Bildschirme und Stream</translation>
    </message>
    <message>
        <source>Shows what the speaker is saying as a caption band: on the room&apos;s screens, on the stream, recording and video feeds, or both. Songs are not captioned.</source>
        <translation>Zeigt, was der Sprecher sagt, als Untertitelband: auf den Bildschirmen im Raum, im Stream, in Aufnahme und Videofeeds, oder beides. Lieder werden nicht untertitelt.</translation>
    </message>
    <message>
        <source>Manage media automatically</source>
        <translation>Medien automatisch verwalten</translation>
    </message>
    <message>
        <source>Copies imported media into the app so shows don&apos;t break when the original file is moved, deleted, or on a drive that has been unplugged. Off = reference the original file paths.</source>
        <translation>Kopiert importierte Medien in das Programm, damit nichts kaputtgeht, wenn die Originaldatei verschoben, gelöscht wird oder auf einem abgezogenen Laufwerk liegt. Aus = auf die Originalpfade verweisen.</translation>
    </message>
    <message>
        <source>CCLI license number</source>
        <translation>CCLI-Lizenznummer</translation>
    </message>
    <message>
        <source>e.g. 1234567</source>
        <translation>z. B. 1234567</translation>
    </message>
    <message>
        <source>Printed small in the corner of projected lyric slides, which the CCLI licence requires. Leave empty to show nothing. Songs also carry their own CCLI number, which is a separate field on the song.</source>
        <translation>Wird klein in der Ecke der projizierten Liedfolien gezeigt, wie es die CCLI-Lizenz verlangt. Leer lassen, um nichts zu zeigen. Lieder haben zusätzlich eine eigene CCLI-Nummer, ein eigenes Feld am Lied.</translation>
    </message>
    <message>
        <source>Export song usage (CSV)…</source>
        <translation>Liednutzung exportieren (CSV)…</translation>
    </message>
    <message>
        <source>Every song that went live, by date, with its CCLI song number — for your CCLI usage report.</source>
        <translation>Jedes Lied, das live ging, nach Datum, mit seiner CCLI-Liednummer – für Ihre CCLI-Nutzungsmeldung.</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Shortcuts are listed beside their entries in the menu bar.</source>
        <translation>Tastenkürzel stehen neben ihren Einträgen in der Menüleiste.</translation>
    </message>
    <message>
        <source>Taken from the menus, so it always matches them.</source>
        <translation>Aus den Menüs übernommen, daher immer passend.</translation>
    </message>
    <message>
        <source>No shortcuts are bound.</source>
        <translation>Keine Tastenkürzel belegt.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Current version:  %1</source>
        <translation>Aktuelle Version:  %1</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Missing media search paths</source>
        <translation>Suchpfade für fehlende Medien</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Ordner hinzufügen…</translation>
    </message>
    <message>
        <source>Add Search Folder</source>
        <translation>Suchordner hinzufügen</translation>
    </message>
    <message>
        <source>Relink Missing Media</source>
        <translation>Fehlende Medien neu verknüpfen</translation>
    </message>
    <message>
        <source>Folders scanned by filename to reconnect media that&apos;s gone missing. Not needed if Manage Media Automatically is on.</source>
        <translation>Ordner, die nach Dateinamen durchsucht werden, um verschwundene Medien wieder zu verknüpfen. Nicht nötig, wenn „Medien automatisch verwalten“ an ist.</translation>
    </message>
    <message>
        <source>Song usage</source>
        <translation>Liednutzung</translation>
    </message>
    <message>
        <source>No song usage recorded yet.</source>
        <translation>Noch keine Liednutzung erfasst.</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Send the audience output as an NDI stream over the local network.</source>
        <translation>Die Publikumsausgabe als NDI-Stream im lokalen Netzwerk senden.</translation>
    </message>
    <message>
        <source>Learn more about NDI® at %1</source>
        <translation>Mehr über NDI® unter %1</translation>
    </message>
    <message>
        <source>NDI runtime ready</source>
        <translation>NDI-Laufzeit bereit</translation>
    </message>
    <message>
        <source>NDI SDK NOT INSTALLED</source>
        <translation>NDI SDK NICHT INSTALLIERT</translation>
    </message>
    <message>
        <source>Install NDI runtime…</source>
        <translation>NDI-Laufzeit installieren…</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Local interfaces (for remote operator tablets)</source>
        <translation>Lokale Schnittstellen (für Tablets zur Fernbedienung)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>A remote-operator app can reach the dashboard at one of these addresses.</source>
        <translation>Eine Fernbedienungs-App erreicht das Dashboard unter einer dieser Adressen.</translation>
    </message>
    <message>
        <source>This account already has a shared library</source>
        <translation>Dieses Konto hat bereits eine gemeinsame Bibliothek</translation>
    </message>
    <message>
        <source>Use the shared library: this computer&apos;s songs, themes and saved services are backed up to Documents › QIV Vavozarar, then replaced with the shared ones. Its venues are kept and added to the shared library.</source>
        <translation>Gemeinsame Bibliothek verwenden: Die Lieder, Designs und gespeicherten Gottesdienste dieses Computers werden unter Dokumente › QIV Vavozarar gesichert und dann durch die gemeinsamen ersetzt. Seine Orte bleiben erhalten und kommen zur gemeinsamen Bibliothek hinzu.</translation>
    </message>
    <message>
        <source>Add mine to it: this computer&apos;s items are added. Where both have the same item, the newer edit wins and the other is kept as a copy.</source>
        <translation>Meine hinzufügen: Die Einträge dieses Computers werden hinzugefügt. Gibt es einen Eintrag auf beiden, gewinnt die neuere Bearbeitung, die andere bleibt als Kopie.</translation>
    </message>
    <message>
        <source>Use the shared library</source>
        <translation>Gemeinsame Bibliothek verwenden</translation>
    </message>
    <message>
        <source>Add mine to it</source>
        <translation>Meine hinzufügen</translation>
    </message>
    <message>
        <source>The shared library is empty</source>
        <translation>Die gemeinsame Bibliothek ist leer</translation>
    </message>
    <message>
        <source>Share this computer&apos;s library</source>
        <translation>Bibliothek dieses Computers teilen</translation>
    </message>
    <message>
        <source>nothing in it could be read</source>
        <translation>darin war nichts lesbar</translation>
    </message>
    <message>
        <source>UNASSIGNED</source>
        <translation>NICHT ZUGEORDNET</translation>
    </message>
    <message>
        <source>ASSIGNED</source>
        <translation>ZUGEORDNET</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>DEAKTIVIERT</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Predigt</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konferenz</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>Lied-/Bibelerkennung ein/aus</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>BEREIT</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>HÖRT ZU</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>DEMO</translation>
    </message>
    <message>
        <source>NO WORDS</source>
        <translation>KEINE WÖRTER</translation>
    </message>
    <message>
        <source>Sound is reaching QIV, but no words have come through for 15 seconds. Fine during an instrumental; otherwise check the input device and the mic gain. Click to stop.</source>
        <translation>Ton kommt bei QIV an, aber seit 15 Sekunden keine Wörter. Bei Instrumentalmusik in Ordnung; sonst Eingabegerät und Mikrofonverstärkung prüfen. Klicken zum Beenden.</translation>
    </message>
    <message>
        <source>LOADING MODEL</source>
        <translation>MODELL LÄDT</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t keep up with the large speech model, so QIV is switching to the faster one (Base). Listening carries on. Click to stop.</source>
        <translation>Dieser PC kam mit dem großen Sprachmodell nicht mit, daher wechselt QIV zum schnelleren (Base). Das Zuhören geht weiter. Klicken zum Beenden.</translation>
    </message>
    <message>
        <source>QIV is loading its speech model — detection starts when it is ready. Click to stop.</source>
        <translation>QIV lädt sein Sprachmodell – die Erkennung beginnt, sobald es bereit ist. Klicken zum Beenden.</translation>
    </message>
    <message>
        <source>FALLING BEHIND</source>
        <translation>KOMMT NICHT MIT</translation>
    </message>
    <message>
        <source>This PC can&apos;t keep up with the speech model and is skipping audio. Choose the faster model (Base) in Detection Settings. Click to stop.</source>
        <translation>Dieser PC kommt mit dem Sprachmodell nicht mit und überspringt Ton. Wählen Sie in den Erkennungseinstellungen das schnellere Modell (Base). Klicken zum Beenden.</translation>
    </message>
    <message>
        <source>MODEL FAILED</source>
        <translation>MODELLFEHLER</translation>
    </message>
    <message>
        <source>The speech model failed to load, so nothing is being transcribed. Open Detection Settings and choose another model, or restart QIV. Click to stop.</source>
        <translation>Das Sprachmodell konnte nicht geladen werden, daher wird nichts transkribiert. Öffnen Sie die Erkennungseinstellungen und wählen Sie ein anderes Modell, oder starten Sie QIV neu. Klicken zum Beenden.</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>MIKRO WEG</translation>
    </message>
    <message>
        <source>The detection microphone was lost. Check the cable or interface, then click to try again.</source>
        <translation>Das Erkennungsmikrofon ist weg. Prüfen Sie Kabel oder Interface und klicken Sie dann für einen neuen Versuch.</translation>
    </message>
    <message>
        <source>BUILT-IN MIC</source>
        <translation>EINGEB. MIKRO</translation>
    </message>
    <message>
        <source>The input chosen for detection isn&apos;t connected, so QIV is listening through another input (usually the PC&apos;s own mic). Reconnect it or choose an input in Detection Settings. Click to stop.</source>
        <translation>Der für die Erkennung gewählte Eingang ist nicht angeschlossen, daher hört QIV über einen anderen Eingang zu (meist das Mikrofon des PCs). Schließen Sie ihn wieder an oder wählen Sie einen Eingang in den Erkennungseinstellungen. Klicken zum Beenden.</translation>
    </message>
    <message>
        <source>Song match %1% — sure means it leads the next song by your MIN MATCH CONFIDENCE (%2x), enough to take it live.</source>
        <translation>Liedtreffer %1% – sicher heißt, es liegt um Ihre MINDEST-TREFFERSICHERHEIT (%2x) vor dem nächsten Lied, genug, um es live zu nehmen.</translation>
    </message>
    <message>
        <source>Spoken cue match %1% — sure means it clears your MIN MATCH CONFIDENCE (%2%).</source>
        <translation>Gesprochener Ablaufpunkt-Treffer %1% – sicher heißt, er erreicht Ihre MINDEST-TREFFERSICHERHEIT (%2%).</translation>
    </message>
    <message>
        <source>NO MIC</source>
        <translation>KEIN MIKRO</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>Für Sprachbefehle konnte kein Mikrofon geöffnet werden. Prüfen Sie, ob eines angeschlossen und in den Erkennungseinstellungen gewählt ist.</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>BED.-MIKRO</translation>
    </message>
    <message>
        <source>Operator mic — voice commands. Click to start.</source>
        <translation>Bedienermikrofon – Sprachbefehle. Klicken zum Starten.</translation>
    </message>
    <message>
        <source>Operator mic starting…</source>
        <translation>Bedienermikrofon startet…</translation>
    </message>
    <message>
        <source>Operator mic active — say &apos;next&apos;, &apos;blank&apos;, &apos;show John 3:16&apos;. Click to stop.</source>
        <translation>Bedienermikrofon aktiv – sagen Sie „next“, „blank“, „show John 3:16“. Klicken zum Beenden.</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <source>no display</source>
        <translation>kein Bildschirm</translation>
    </message>
    <message>
        <source>blanked</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>live</source>
        <translation>live</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>KEIN ORT</translation>
    </message>
    <message>
        <source>Pick a venue (Ctrl+Shift+V)</source>
        <translation>Ort wählen (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>Venue: %1 — click to switch (Ctrl+Shift+V)</source>
        <translation>Ort: %1 – klicken zum Wechseln (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Click to see install instructions.</source>
        <translation>NDI SDK nicht installiert. Klicken für die Installationsanleitung.</translation>
    </message>
    <message>
        <source>NDI ready — set a screen&apos;s destination to NDI in Screen Setup.</source>
        <translation>NDI bereit – stellen Sie in der Bildschirm-Einrichtung das Ziel eines Bildschirms auf NDI.</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s) on the network.</source>
        <translation>
            <numerusform>%n Bildschirm im Netzwerk.</numerusform>
            <numerusform>%n Bildschirme im Netzwerk.</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on a destination with a server URL and stream key.</source>
        <translation>Schalten Sie ein Ziel mit Server-URL und Stream-Schlüssel ein.</translation>
    </message>
    <message>
        <source>the server refused the connection — check the server address and port</source>
        <translation>der Server hat die Verbindung abgelehnt – Serveradresse und Port prüfen</translation>
    </message>
    <message>
        <source>no answer from the address — check the server address and that the server is running</source>
        <translation>keine Antwort von der Adresse – Serveradresse prüfen und ob der Server läuft</translation>
    </message>
    <message>
        <source>the server&apos;s name wasn&apos;t found — check the server address</source>
        <translation>der Servername wurde nicht gefunden – Serveradresse prüfen</translation>
    </message>
    <message>
        <source>the server refused the stream ID — check the stream ID</source>
        <translation>der Server hat die Stream-ID abgelehnt – Stream-ID prüfen</translation>
    </message>
    <message>
        <source>the server refused the stream key or the stream name — check the key</source>
        <translation>der Server hat den Stream-Schlüssel oder Stream-Namen abgelehnt – Schlüssel prüfen</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — give it its own H.264 output</source>
        <translation>das Ziel nimmt diesen Codec nicht an – geben Sie ihm eine eigene H.264-Ausgabe</translation>
    </message>
    <message>
        <source>the SRT passphrase is wrong — it must match the receiver&apos;s</source>
        <translation>die SRT-Passphrase ist falsch – sie muss der des Empfängers entsprechen</translation>
    </message>
    <message>
        <source>the connection to the server dropped</source>
        <translation>die Verbindung zum Server ist abgebrochen</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the SRT address, stream ID and passphrase</source>
        <translation>keine Verbindung – SRT-Adresse, Stream-ID und Passphrase prüfen</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the server URL and stream key</source>
        <translation>keine Verbindung – Server-URL und Stream-Schlüssel prüfen</translation>
    </message>
    <message>
        <source>%1 (backup)</source>
        <translation>%1 (Reserve)</translation>
    </message>
    <message>
        <source>Local test (nothing leaves this PC)</source>
        <translation>Lokaler Test (nichts verlässt diesen PC)</translation>
    </message>
    <message>
        <source>Needs about %1 Mb/s of upload</source>
        <translation>Braucht etwa %1 Mb/s Upload</translation>
    </message>
    <message>
        <source>last test: %1 available</source>
        <translation>letzter Test: %1 verfügbar</translation>
    </message>
    <message>
        <source>Your internet upload can&apos;t carry this stream. Lower the bitrate, or stream to fewer places at once.</source>
        <translation>Ihr Internet-Upload schafft diesen Stream nicht. Senken Sie die Bitrate oder streamen Sie an weniger Ziele gleichzeitig.</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Verbindung verloren</translation>
    </message>
    <message>
        <source>Can&apos;t keep up</source>
        <translation>Kommt nicht mit</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>Sendet nicht</translation>
    </message>
    <message>
        <source>Slow upload</source>
        <translation>Langsamer Upload</translation>
    </message>
    <message>
        <source>Dropping frames</source>
        <translation>Verliert Frames</translation>
    </message>
    <message>
        <source>Low bandwidth</source>
        <translation>Wenig Bandbreite</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Wieder verbunden</translation>
    </message>
    <message>
        <source>Nothing is reaching the server. Check the internet connection; QIV keeps trying.</source>
        <translation>Beim Server kommt nichts an. Prüfen Sie die Internetverbindung; QIV versucht es weiter.</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps.</source>
        <translation>Dieser PC erzeugt die Bilder nicht schnell genug; das Internet ist nicht schuld. Schließen Sie andere Programme.</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps, or stream at 720p.</source>
        <translation>Dieser PC erzeugt die Bilder nicht schnell genug; das Internet ist nicht schuld. Schließen Sie andere Programme oder streamen Sie in 720p.</translation>
    </message>
    <message>
        <source>Sending %1 of %2</source>
        <translation>Sendet %1 von %2</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Misst…</translation>
    </message>
    <message>
        <source>Frames dropped: %1%</source>
        <translation>Verlorene Frames: %1%</translation>
    </message>
    <message>
        <source>Reconnects: %1</source>
        <translation>Neuverbindungen: %1</translation>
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
        <translation>Neuverbindung %1/%2</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Verbindet neu…</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>Down since %1 (%2)</source>
        <translation>Ausgefallen seit %1 (%2)</translation>
    </message>
    <message>
        <source>Next attempt in %1 s</source>
        <translation>Nächster Versuch in %1 s</translation>
    </message>
    <message>
        <source>Trying now</source>
        <translation>Versuche jetzt</translation>
    </message>
    <message>
        <source>(attempt %1 of %2)</source>
        <translation>(Versuch %1 von %2)</translation>
    </message>
    <message>
        <source>Bitrate lowered</source>
        <translation>Bitrate gesenkt</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Not in this stream</source>
        <translation>Nicht in diesem Stream</translation>
    </message>
    <message>
        <source>Needs a server</source>
        <translation>Braucht einen Server</translation>
    </message>
    <message>
        <source>Needs a key</source>
        <translation>Braucht einen Schlüssel</translation>
    </message>
    <message>
        <source>Used in Test mode</source>
        <translation>Im Testmodus verwendet</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>MUTED</source>
        <translation>STUMM</translation>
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
        <translation>AN</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Check for updates when QIV starts</source>
        <translation>QIV beim Start nach Updates suchen lassen</translation>
    </message>
    <message>
        <source>8 seconds after every start QIV asks the update server whether a newer version exists. Nothing about you or your services is sent.</source>
        <translation>8 Sekunden nach jedem Start fragt QIV beim Update-Server, ob es eine neuere Version gibt. Nichts über Sie oder Ihre Gottesdienste wird gesendet.</translation>
    </message>
    <message>
        <source>Nothing is being heard: the system&apos;s default input sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>Es ist nichts zu hören: Der Standardeingang des Systems liefert nur Stille. Prüfen Sie das Kabel und ob der Send am Pult aufgedreht ist, oder wählen Sie in den Erkennungseinstellungen einen anderen Eingang.</translation>
    </message>
    <message>
        <source>Nothing is being heard: the input &quot;%1&quot; sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>Es ist nichts zu hören: Der Eingang „%1“ liefert nur Stille. Prüfen Sie das Kabel und ob der Send am Pult aufgedreht ist, oder wählen Sie in den Erkennungseinstellungen einen anderen Eingang.</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>KEIN TON</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>Klicken zum Beenden.</translation>
    </message>
    <message>
        <source>QIV uses the NDI runtime (libndi) of the free NDI SDK. Download the NDI SDK for Linux from %1, install it, then quit and relaunch QIV — the NDI badge in the top bar lights up once the runtime is found.</source>
        <translation>QIV nutzt die NDI-Laufzeit (libndi) aus dem kostenlosen NDI SDK. Laden Sie das NDI SDK für Linux von %1 herunter, installieren Sie es und starten Sie QIV dann neu – das NDI-Abzeichen in der oberen Leiste leuchtet auf, sobald die Laufzeit gefunden wurde.</translation>
    </message>
    <message>
        <source>Delete “%1” from the Library?</source>
        <translation>„%1“ aus der Bibliothek löschen?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the Library?</source>
        <translation>
            <numerusform>%n Element aus der Bibliothek löschen?</numerusform>
            <numerusform>%n Elemente aus der Bibliothek löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the service?</source>
        <translation>„%1“ aus dem Gottesdienst löschen?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the service?</source>
        <translation>
            <numerusform>%n Element aus dem Gottesdienst löschen?</numerusform>
            <numerusform>%n Elemente aus dem Gottesdienst löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the media bin?</source>
        <translation>„%1“ aus der Medienablage löschen?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the media bin?</source>
        <translation>
            <numerusform>%n Element aus der Medienablage löschen?</numerusform>
            <numerusform>%n Elemente aus der Medienablage löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>Vom Eingang „%1“ kommt nichts an. QIV hört nichts, bis er wieder da ist; STOPP beendet das Zuhören.</translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. Check the cable or interface, then click to try again.</source>
        <translation>Vom Eingang „%1“ kommt nichts an. Prüfen Sie Kabel oder Interface und klicken Sie dann für einen neuen Versuch.</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file</source>
        <translation>die Datei ließ sich nicht wieder öffnen</translation>
    </message>
    <message>
        <source>nothing of the file could be kept</source>
        <translation>von der Datei ließ sich nichts behalten</translation>
    </message>
    <message>
        <source>couldn&apos;t cut the file at its last whole fragment</source>
        <translation>die Datei ließ sich nicht am letzten vollständigen Fragment abschneiden</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n NDI screens are sending.</source>
        <translation>
            <numerusform>%1 von %n NDI-Bildschirm sendet.</numerusform>
            <numerusform>%1 von %n NDI-Bildschirmen senden.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” holds more than a theme may (%2 layouts, %3 objects in all), so it was not imported.</source>
        <translation>„%1“ enthält mehr, als ein Design enthalten darf (%2 Layouts, %3 Objekte insgesamt), deshalb wurde es nicht importiert.</translation>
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
        <translation>Ankündigung</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Lied</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Bibeltext</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Predigt</translation>
    </message>
    <message>
        <source>Prayer</source>
        <translation>Gebet</translation>
    </message>
    <message>
        <source>Offering</source>
        <translation>Kollekte</translation>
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
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Edit Cue</source>
        <translation>Ablaufpunkt bearbeiten</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Ablaufpunkt hinzufügen</translation>
    </message>
    <message>
        <source>Edits this cue&apos;s title, kind, and slides in place.</source>
        <translation>Bearbeitet Titel, Art und Folien dieses Ablaufpunkts direkt.</translation>
    </message>
    <message>
        <source>Creates a new cue at the end of the service order.</source>
        <translation>Legt am Ende des Ablaufs einen neuen Ablaufpunkt an.</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TITEL</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Ohne Titel</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>ART</translation>
    </message>
    <message>
        <source>CONTENT TYPE</source>
        <translation>INHALTSTYP</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>SLIDES (OPTIONAL)</source>
        <translation>FOLIEN (OPTIONAL)</translation>
    </message>
    <message>
        <source>One slide per blank-line-separated block. Lines within a block become slide lines. Leave empty to use the title as a single slide.</source>
        <translation>Eine Folie je Block, getrennt durch Leerzeilen. Zeilen eines Blocks werden Folienzeilen. Leer lassen, um den Titel als einzelne Folie zu nutzen.</translation>
    </message>
    <message>
        <source>REFERENCE</source>
        <translation>BIBELSTELLE</translation>
    </message>
    <message>
        <source>John 3:16</source>
        <translation>Johannes 3:16</translation>
    </message>
    <message>
        <source>TRANSLATION</source>
        <translation>ÜBERSETZUNG</translation>
    </message>
    <message>
        <source>KJV</source>
        <translation>LUT</translation>
    </message>
    <message>
        <source>VERSES</source>
        <translation>VERSE</translation>
    </message>
    <message>
        <source>One verse per line (or blank-line-separated for multiple slides).</source>
        <translation>Ein Vers pro Zeile (oder durch Leerzeilen getrennt für mehrere Folien).</translation>
    </message>
    <message>
        <source>Auto-advance after</source>
        <translation>Automatisch weiter nach</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>PLANNED LENGTH</source>
        <translation>GEPLANTE DAUER</translation>
    </message>
    <message>
        <source>Time this item in the rundown</source>
        <translation>Diesen Punkt im Ablauf zeitlich planen</translation>
    </message>
    <message>
        <source>The run bar shows this item&apos;s time against it while on air.</source>
        <translation>Die Laufleiste zeigt die Zeit dieses Punkts dagegen, solange er auf Sendung ist.</translation>
    </message>
    <message>
        <source>VIDEO SWITCHER</source>
        <translation>BILDMISCHER</translation>
    </message>
    <message>
        <source>Cut the ATEM to input</source>
        <translation>ATEM auf Eingang schneiden</translation>
    </message>
    <message>
        <source>Fires when this cue goes live — the same moment its audio does.</source>
        <translation>Löst aus, wenn dieser Ablaufpunkt live geht – im selben Moment wie sein Ton.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save Cue</source>
        <translation>Ablaufpunkt speichern</translation>
    </message>
</context>
<context>
    <name>qiv::AllScreensWindow</name>
    <message>
        <source>All Screens</source>
        <translation>Alle Bildschirme</translation>
    </message>
</context>
<context>
    <name>qiv::ArrangementEditorDialog</name>
    <message>
        <source>SLIDE %1</source>
        <translation>FOLIE %1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Bibeltext</translation>
    </message>
    <message>
        <source>▶ Video</source>
        <translation>▶ Video</translation>
    </message>
    <message>
        <source> Image</source>
        <translation> Bild</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>Arrangements</translation>
    </message>
    <message>
        <source>ARRANGEMENTS</source>
        <translation>ARRANGEMENTS</translation>
    </message>
    <message>
        <source>SAVED ARRANGEMENTS</source>
        <translation>GESPEICHERTE ARRANGEMENTS</translation>
    </message>
    <message>
        <source>SECTIONS  (TAP TO ADD)</source>
        <translation>ABSCHNITTE  (ZUM HINZUFÜGEN TIPPEN)</translation>
    </message>
    <message>
        <source>ORDER  (%1)</source>
        <translation>REIHENFOLGE  (%1)</translation>
    </message>
    <message>
        <source>Arrangement name (e.g. Short Version)</source>
        <translation>Name des Arrangements (z. B. Kurzfassung)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Save Arrangement</source>
        <translation>Arrangement speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Tap sections on the left to build the order. Repeats are allowed.</source>
        <translation>Tippen Sie links auf Abschnitte, um die Reihenfolge aufzubauen. Wiederholungen sind erlaubt.</translation>
    </message>
    <message>
        <source>(missing)</source>
        <translation>(fehlt)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>The song whose arrangements you edit</source>
        <translation>Das Lied, dessen Arrangements Sie bearbeiten</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVDialog</name>
    <message>
        <source>Ask QIV</source>
        <translation>QIV fragen</translation>
    </message>
    <message>
        <source>Slides from a prompt. Nothing goes live from here.</source>
        <translation>Folien aus einer Anfrage. Von hier geht nichts live.</translation>
    </message>
    <message>
        <source>What should QIV make?</source>
        <translation>Was soll QIV erstellen?</translation>
    </message>
    <message>
        <source>Describe the slides: what they&apos;re for, how many, anything they must say.</source>
        <translation>Beschreiben Sie die Folien: wofür, wie viele, was darauf stehen muss.</translation>
    </message>
    <message>
        <source>Try one</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Paste notes or lyrics (optional)</source>
        <translation>Notizen oder Liedtext einfügen (optional)</translation>
    </message>
    <message>
        <source>From a photo or scan…</source>
        <translation>Aus Foto oder Scan…</translation>
    </message>
    <message>
        <source>Reads the words in a photo of a bulletin, a lyric sheet or handwritten notes, on this PC.</source>
        <translation>Liest die Wörter auf einem Foto eines Gemeindebriefs, Liedblatts oder handschriftlicher Notizen, auf diesem PC.</translation>
    </message>
    <message>
        <source>Add a file…</source>
        <translation>Datei hinzufügen…</translation>
    </message>
    <message>
        <source>Adds the words of a PowerPoint, Word, PDF or text file, read on this PC. You can also drop a file on the box.</source>
        <translation>Fügt die Wörter einer PowerPoint-, Word-, PDF- oder Textdatei hinzu, auf diesem PC gelesen. Sie können auch eine Datei auf das Feld ziehen.</translation>
    </message>
    <message>
        <source>Sermon notes, an outline, or the words of a song. QIV never writes lyrics or Bible verses from memory.</source>
        <translation>Predigtnotizen, eine Gliederung oder ein Liedtext. QIV schreibt niemals Liedtexte oder Bibelverse aus dem Gedächtnis.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Photos and files are read on this PC. Your prompt and pasted text go to Anthropic through QIV&apos;s service only when you press Make slides. Lyrics to slides (no AI) never leaves this PC.</source>
        <translation>Fotos und Dateien werden auf diesem PC gelesen. Ihre Anfrage und eingefügter Text gehen nur über den QIV-Dienst an Anthropic, wenn Sie auf „Folien erstellen“ drücken. „Liedtext zu Folien (ohne KI)“ verlässt diesen PC nie.</translation>
    </message>
    <message>
        <source>QIV is writing your slides…</source>
        <translation>QIV schreibt Ihre Folien…</translation>
    </message>
    <message>
        <source>This usually takes under a minute.</source>
        <translation>Das dauert meist unter einer Minute.</translation>
    </message>
    <message>
        <source>Also save to Song Library</source>
        <translation>Auch in der Liedbibliothek speichern</translation>
    </message>
    <message>
        <source>The song goes into your Song Library too, ready for next time.</source>
        <translation>Das Lied kommt auch in Ihre Liedbibliothek, bereit für das nächste Mal.</translation>
    </message>
    <message>
        <source>Also save to Library</source>
        <translation>Auch in der Bibliothek speichern</translation>
    </message>
    <message>
        <source>The slides go into your Library too, under Presentations, ready for next time.</source>
        <translation>Die Folien kommen auch in Ihre Bibliothek, unter Präsentationen, bereit für das nächste Mal.</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI) still works.</source>
        <translation>„Liedtext zu Folien (ohne KI)“ funktioniert weiterhin.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Keep theme only</source>
        <translation>Nur Design behalten</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <translation>Füge ein…</translation>
    </message>
    <message>
        <source>Insert into plan</source>
        <translation>In den Ablauf einfügen</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI)</source>
        <translation>Liedtext zu Folien (ohne KI)</translation>
    </message>
    <message>
        <source>Splits the pasted lyrics into slides on this PC, the way New Song does. Works offline.</source>
        <translation>Teilt den eingefügten Liedtext auf diesem PC in Folien auf, wie „Neues Lied“. Funktioniert offline.</translation>
    </message>
    <message>
        <source>Make slides</source>
        <translation>Folien erstellen</translation>
    </message>
    <message>
        <source>Photos (%1)</source>
        <translation>Fotos (%1)</translation>
    </message>
    <message>
        <source>PowerPoint, Word, PDF or text (%1)</source>
        <translation>PowerPoint, Word, PDF oder Text (%1)</translation>
    </message>
    <message>
        <source>Choose a photo or scan</source>
        <translation>Foto oder Scan wählen</translation>
    </message>
    <message>
        <source>Choose a PowerPoint, Word, PDF or text file</source>
        <translation>PowerPoint-, Word-, PDF- oder Textdatei wählen</translation>
    </message>
    <message>
        <source>Change it… (e.g. make it bolder, fewer words a slide)</source>
        <translation>Ändern… (z. B. kräftiger, weniger Wörter pro Folie)</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>This slide</source>
        <translation>Diese Folie</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Shows the same words in another layout, without AI.</source>
        <translation>Zeigt dieselben Wörter in einem anderen Layout, ohne KI.</translation>
    </message>
    <message>
        <source>Redo it… (optional: say how)</source>
        <translation>Neu machen… (optional: wie)</translation>
    </message>
    <message>
        <source>Redo this slide</source>
        <translation>Diese Folie neu machen</translation>
    </message>
    <message>
        <source>Makes a fresh version of this slide only; the other slides stay as they are.</source>
        <translation>Erstellt nur von dieser Folie eine neue Fassung; die anderen Folien bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>Your draft</source>
        <translation>Ihr Entwurf</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n Folie</numerusform>
            <numerusform>%n Folien</numerusform>
        </translation>
    </message>
    <message>
        <source>New look: %1</source>
        <translation>Neuer Look: %1</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>Aktuelles Design</translation>
    </message>
    <message>
        <source>QIV is changing the draft…</source>
        <translation>QIV ändert den Entwurf…</translation>
    </message>
    <message>
        <source>This draft is a look only, with no slides. Keep the theme, or change the request.</source>
        <translation>Dieser Entwurf ist nur ein Look, ohne Folien. Behalten Sie das Design oder ändern Sie die Anfrage.</translation>
    </message>
    <message>
        <source>Slide %1 · speaker notes</source>
        <translation>Folie %1 · Sprechernotizen</translation>
    </message>
    <message>
        <source>No speaker notes on this slide.</source>
        <translation>Keine Sprechernotizen auf dieser Folie.</translation>
    </message>
    <message numerus="yes">
        <source>Shown over %n slide(s)</source>
        <translation>
            <numerusform>Über %n Folie gezeigt</numerusform>
            <numerusform>Über %n Folien gezeigt</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Theme background</source>
        <translation>Design-Hintergrund</translation>
    </message>
    <message>
        <source>Redoing…</source>
        <translation>Wird neu gemacht…</translation>
    </message>
    <message>
        <source>No stock pictures found yet. You can add your own picture after inserting.</source>
        <translation>Noch keine Stockbilder gefunden. Nach dem Einfügen können Sie ein eigenes Bild hinzufügen.</translation>
    </message>
    <message>
        <source>Stock pictures need a Pixabay key (Settings). You can add your own picture after inserting.</source>
        <translation>Stockbilder brauchen einen Pixabay-Schlüssel (Einstellungen). Nach dem Einfügen können Sie ein eigenes Bild hinzufügen.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message numerus="yes">
        <source>+%n more slide(s)</source>
        <translation>
            <numerusform>+%n weitere Folie</numerusform>
            <numerusform>+%n weitere Folien</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVInsertUndo</name>
    <message>
        <source>Added the theme “%1” to your library.</source>
        <translation>Das Design „%1“ wurde Ihrer Bibliothek hinzugefügt.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Library. Nothing is live.</source>
        <translation>„%1“ zum Ablauf und zur Bibliothek hinzugefügt. Nichts ist live.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan. Nothing is live.</source>
        <translation>„%1“ zum Ablauf hinzugefügt. Nichts ist live.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Song Library. Nothing is live.</source>
        <translation>„%1“ zum Ablauf und zur Liedbibliothek hinzugefügt. Nichts ist live.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Rückgängig (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Took “%1” back out.</source>
        <translation>„%1“ wieder herausgenommen.</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVPanelModel</name>
    <message>
        <source>Added the first part of %1 (it&apos;s long).</source>
        <translation>Den ersten Teil von %1 hinzugefügt (es ist lang).</translation>
    </message>
    <message>
        <source>Added the words of %1.</source>
        <translation>Die Wörter von %1 hinzugefügt.</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a photo, PowerPoint, Word, PDF or text file.</source>
        <translation>QIV kann %1 nicht lesen. Versuchen Sie ein Foto oder eine PowerPoint-, Word-, PDF- oder Textdatei.</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a PowerPoint, Word, PDF or text file.</source>
        <translation>QIV kann %1 nicht lesen. Versuchen Sie eine PowerPoint-, Word-, PDF- oder Textdatei.</translation>
    </message>
    <message>
        <source>There are no words QIV can read in %1.</source>
        <translation>In %1 gibt es keine Wörter, die QIV lesen kann.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t open %1.</source>
        <translation>QIV konnte %1 nicht öffnen.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Ankündigungen</translation>
    </message>
    <message>
        <source>Six announcement slides for Youth Sunday, 2 Nov, 4 pm, hall B</source>
        <translation>Sechs Ankündigungsfolien für den Jugendsonntag, 2. Nov., 16 Uhr, Saal B</translation>
    </message>
    <message>
        <source>Sermon slides from my notes</source>
        <translation>Predigtfolien aus meinen Notizen</translation>
    </message>
    <message>
        <source>Sermon slides from my notes: a title, the main points, the scriptures and a closing quote, with speaker notes</source>
        <translation>Predigtfolien aus meinen Notizen: ein Titel, die Hauptpunkte, die Bibelstellen und ein Schlusszitat, mit Sprechernotizen</translation>
    </message>
    <message>
        <source>Lyrics to slides</source>
        <translation>Liedtext zu Folien</translation>
    </message>
    <message>
        <source>Turn these lyrics into slides, 2 lines a slide</source>
        <translation>Mach aus diesem Liedtext Folien, 2 Zeilen pro Folie</translation>
    </message>
    <message>
        <source>A new look</source>
        <translation>Ein neuer Look</translation>
    </message>
    <message>
        <source>A warm autumn look with big serif titles</source>
        <translation>Ein warmer Herbst-Look mit großen Serifen-Titeln</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Tagesordnung</translation>
    </message>
    <message>
        <source>An agenda for the members&apos; meeting: welcome, reports, prayer and the close</source>
        <translation>Eine Tagesordnung für die Gemeindeversammlung: Begrüßung, Berichte, Gebet und Abschluss</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>Folien</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Lied</translation>
    </message>
    <message>
        <source>A look</source>
        <translation>Ein Look</translation>
    </message>
    <message>
        <source>New look from my prompt</source>
        <translation>Neuer Look aus meiner Anfrage</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>Aktuelles Design</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t redo that slide, so it&apos;s as it was.</source>
        <translation>QIV konnte diese Folie nicht neu machen, sie bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>There are no lyrics in the box to make slides from.</source>
        <translation>Im Feld steht kein Liedtext, aus dem Folien werden könnten.</translation>
    </message>
</context>
<context>
    <name>qiv::AtemDirector</name>
    <message>
        <source>“%1” asked the switcher to cut, but the ATEM is not connected.</source>
        <translation>„%1“ wollte den Bildmischer schneiden lassen, aber der ATEM ist nicht verbunden.</translation>
    </message>
</context>
<context>
    <name>qiv::AudioEngine</name>
    <message>
        <source>Headphones</source>
        <translation>Kopfhörer</translation>
    </message>
    <message>
        <source>cue audio</source>
        <translation>Ablaufpunkt-Ton</translation>
    </message>
    <message>
        <source>media asset not found</source>
        <translation>Mediendatei nicht gefunden</translation>
    </message>
    <message>
        <source>translation: %1</source>
        <translation>Übersetzung: %1</translation>
    </message>
    <message>
        <source>no output device assigned</source>
        <translation>kein Ausgabegerät zugeordnet</translation>
    </message>
    <message>
        <source>device does not support this audio format</source>
        <translation>das Gerät unterstützt dieses Audioformat nicht</translation>
    </message>
    <message>
        <source>could not open the device</source>
        <translation>das Gerät konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>device not connected</source>
        <translation>Gerät nicht angeschlossen</translation>
    </message>
    <message>
        <source>the device keeps failing</source>
        <translation>das Gerät fällt immer wieder aus</translation>
    </message>
</context>
<context>
    <name>qiv::AudioRouter</name>
    <message>
        <source>Front-of-house (FOH)</source>
        <translation>Saal (FOH)</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>Bühnenmonitor</translation>
    </message>
    <message>
        <source>Binaural / headphones</source>
        <translation>Binaural / Kopfhörer</translation>
    </message>
</context>
<context>
    <name>qiv::AutoMoveUndo</name>
    <message>
        <source>nothing on screen</source>
        <translation>nichts auf dem Bildschirm</translation>
    </message>
    <message>
        <source>%1, slide %2</source>
        <translation>%1, Folie %2</translation>
    </message>
    <message>
        <source>Back to %1. QIV won&apos;t take “%2” again for 3 minutes.</source>
        <translation>Zurück zu %1. QIV nimmt „%2“ 3 Minuten lang nicht wieder.</translation>
    </message>
    <message>
        <source>Back to %1.</source>
        <translation>Zurück zu %1.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) — back to %1</source>
        <translation>Rückgängig (Ctrl+Z) – zurück zu %1</translation>
    </message>
    <message>
        <source>QIV won&apos;t take “%1” again for 3 minutes.</source>
        <translation>QIV nimmt „%1“ 3 Minuten lang nicht wieder.</translation>
    </message>
</context>
<context>
    <name>qiv::BackgroundInspectorDialog</name>
    <message>
        <source>Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>Versatz X</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>Versatz Y</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Unschärfe</translation>
    </message>
    <message>
        <source>Overlay opacity</source>
        <translation>Deckkraft der Überlagerung</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>Hintergrund-Inspektor</translation>
    </message>
    <message>
        <source>BACKGROUND INSPECTOR</source>
        <translation>HINTERGRUND-INSPEKTOR</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Blurfill</source>
        <translation>Unscharf füllen</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>Fit governs how the source pixels map onto the canvas.</source>
        <translation>Die Anpassung bestimmt, wie die Quellpixel auf die Fläche kommen.</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformation</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Look</translation>
    </message>
    <message>
        <source>Color overlay</source>
        <translation>Farbüberlagerung</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Save defaults</source>
        <translation>Als Standard speichern</translation>
    </message>
</context>
<context>
    <name>qiv::BibleService</name>
    <message>
        <source>it claims more verses or chapters than any Bible has</source>
        <translation>die Datei nennt mehr Verse oder Kapitel, als irgendeine Bibel hat</translation>
    </message>
    <message>
        <source>it is not a Bible translation this program can read</source>
        <translation>die Datei ist keine Bibelübersetzung, die dieses Programm lesen kann</translation>
    </message>
</context>
<context>
    <name>qiv::BibleWorkspace</name>
    <message>
        <source>Keyboard: ← → next verse · ↑ ↓ one row · Alt+↑ Alt+↓ chapter</source>
        <translation>Tastatur: ← → nächster Vers · ↑ ↓ eine Zeile · Alt+↑ Alt+↓ Kapitel</translation>
    </message>
    <message>
        <source>John 3:1-36</source>
        <translation>Johannes 3:1-36</translation>
    </message>
    <message>
        <source>Search reference or keywords…</source>
        <translation>Bibelstelle oder Stichwörter suchen…</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Chapter %1</source>
        <translation>Kapitel %1</translation>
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
        <translation>Bibelstelle:</translation>
    </message>
    <message>
        <source>Ctrl-click adds a verse, Shift-click adds a run of verses. Double-click a selected verse to show them all.</source>
        <translation>Ctrl-Klick fügt einen Vers hinzu, Shift-Klick eine Reihe von Versen. Doppelklick auf einen gewählten Vers zeigt alle.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Add to plan</source>
        <translation>Zum Ablauf hinzufügen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Verses %1–%2</source>
        <translation>Verse %1–%2</translation>
    </message>
    <message>
        <source>Old Testament</source>
        <translation>Altes Testament</translation>
    </message>
    <message>
        <source>New Testament</source>
        <translation>Neues Testament</translation>
    </message>
    <message>
        <source>All verses</source>
        <translation>Alle Verse</translation>
    </message>
    <message>
        <source>%1   —   VERSES %2–%3</source>
        <translation>%1   —   VERSE %2–%3</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>Nicht in dieser Übersetzung</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Lädt…</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Nummern</translation>
    </message>
    <message>
        <source>No numbers</source>
        <translation>Keine Nummern</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Gezeigt</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Verborgen</translation>
    </message>
    <message>
        <source>Take Passage Live</source>
        <translation>Abschnitt live zeigen</translation>
    </message>
    <message>
        <source>Add Passage to Plan</source>
        <translation>Abschnitt zum Ablauf hinzufügen</translation>
    </message>
    <message>
        <source>Preview (select)</source>
        <translation>Vorschau (wählen)</translation>
    </message>
    <message>
        <source>Study %1 %2:%3…</source>
        <translation>%1 %2,%3 studieren…</translation>
    </message>
    <message>
        <source>Show verse numbers</source>
        <translation>Versnummern zeigen</translation>
    </message>
    <message>
        <source>Show reference</source>
        <translation>Bibelstelle zeigen</translation>
    </message>
    <message>
        <source>Show translation</source>
        <translation>Übersetzung zeigen</translation>
    </message>
    <message>
        <source>Break on new verse</source>
        <translation>Bei neuem Vers umbrechen</translation>
    </message>
    <message>
        <source>Split long verses</source>
        <translation>Lange Verse teilen</translation>
    </message>
    <message>
        <source>Slide length</source>
        <translation>Folienlänge</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kurz</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lang</translation>
    </message>
    <message>
        <source>Reference placement</source>
        <translation>Position der Bibelstelle</translation>
    </message>
    <message>
        <source>Passage — each slide</source>
        <translation>Abschnitt – jede Folie</translation>
    </message>
    <message>
        <source>Passage — last slide</source>
        <translation>Abschnitt – letzte Folie</translation>
    </message>
    <message>
        <source>No reference</source>
        <translation>Keine Bibelstelle</translation>
    </message>
    <message>
        <source>Recent:</source>
        <translation>Zuletzt:</translation>
    </message>
    <message>
        <source>Verses the preacher seems to be paraphrasing. Show pushes one live.</source>
        <translation>Verse, die der Prediger anscheinend frei wiedergibt. „Zeigen“ bringt einen live.</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>LEEREN</translation>
    </message>
    <message>
        <source>Dismiss all suggestions</source>
        <translation>Alle Vorschläge verwerfen</translation>
    </message>
    <message>
        <source>Detected: %1 %2:%3</source>
        <translation>Erkannt: %1 %2,%3</translation>
    </message>
    <message>
        <source>SUGGESTED VERSES (%1)</source>
        <translation>VORGESCHLAGENE VERSE (%1)</translation>
    </message>
    <message>
        <source>HEARD IN %1</source>
        <translation>GEHÖRT IN %1</translation>
    </message>
    <message>
        <source>Showing %1</source>
        <translation>Zeigt %1</translation>
    </message>
    <message>
        <source>Showing %1 — %2 couldn&apos;t load</source>
        <translation>Zeigt %1 – %2 konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>Search translations</source>
        <translation>Übersetzungen suchen</translation>
    </message>
    <message>
        <source>INSTALLED</source>
        <translation>INSTALLIERT</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ONLINE</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>Übersetzungen herunterladen…</translation>
    </message>
    <message>
        <source>About Bible translations</source>
        <translation>Über Bibelübersetzungen</translation>
    </message>
    <message>
        <source>Compare translations</source>
        <translation>Übersetzungen vergleichen</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>Vergleich leeren</translation>
    </message>
    <message>
        <source>COMPARE — %1 %2:%3</source>
        <translation>VERGLEICH – %1 %2,%3</translation>
    </message>
    <message>
        <source>GO LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>%1 (compare)</source>
        <translation>%1 (Vergleich)</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n Ergebnis</numerusform>
            <numerusform>%n Ergebnisse</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1   —   %n VERSES</source>
        <translation>
            <numerusform>%1   —   %n VERS</numerusform>
            <numerusform>%1   —   %n VERSE</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n verses selected</source>
        <translation>
            <numerusform>%n Vers ausgewählt</numerusform>
            <numerusform>%n Verse ausgewählt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ChapterTextBlock</name>
    <message>
        <source>Chapters</source>
        <translation>Kapitel</translation>
    </message>
    <message>
        <source>Copy YouTube chapters</source>
        <translation>YouTube-Kapitel kopieren</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Still running — more chapters as cues go live</source>
        <translation>Läuft noch – weitere Kapitel, wenn Ablaufpunkte live gehen</translation>
    </message>
    <message>
        <source>YouTube needs at least three chapters of ten seconds or more</source>
        <translation>YouTube braucht mindestens drei Kapitel von je zehn Sekunden oder mehr</translation>
    </message>
</context>
<context>
    <name>qiv::CheatSheetDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>All bindings active when the operator panel is focused.</source>
        <translation>Alle Belegungen gelten, wenn das Bedienfeld den Fokus hat.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Next slide</source>
        <translation>Nächste Folie</translation>
    </message>
    <message>
        <source>Previous slide</source>
        <translation>Vorherige Folie</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Next slide (a clicker&apos;s forward button)</source>
        <translation>Nächste Folie (Vorwärtstaste eines Presenters)</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Previous slide (a clicker&apos;s back button)</source>
        <translation>Vorherige Folie (Zurücktaste eines Presenters)</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>B  or  .</source>
        <translation>B  oder  .</translation>
    </message>
    <message>
        <source>Toggle blank (a clicker&apos;s black-screen button)</source>
        <translation>Schwarz ein/aus (Schwarzbild-Taste eines Presenters)</translation>
    </message>
    <message>
        <source>Open Screen Setup</source>
        <translation>Bildschirm-Einrichtung öffnen</translation>
    </message>
    <message>
        <source>Clear the words, or bring them back</source>
        <translation>Text ausblenden oder zurückholen</translation>
    </message>
    <message>
        <source>Clear the background media and live video, or bring them back</source>
        <translation>Hintergrundmedien und Live-Video ausblenden oder zurückholen</translation>
    </message>
    <message>
        <source>Clear the lower third, or bring it back</source>
        <translation>Bauchbinde ausblenden oder zurückholen</translation>
    </message>
    <message>
        <source>Clear every layer, or bring them all back</source>
        <translation>Alle Ebenen ausblenden oder alle zurückholen</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Erkennung</translation>
    </message>
    <message>
        <source>FOLLOW — detection changes the screens</source>
        <translation>FOLGEN – die Erkennung ändert die Bildschirme</translation>
    </message>
    <message>
        <source>SUGGEST — detection only offers what it heard</source>
        <translation>VORSCHLAGEN – die Erkennung bietet nur an, was sie gehört hat</translation>
    </message>
    <message>
        <source>Hold detection (still listening; the screens are yours)</source>
        <translation>Erkennung anhalten (hört weiter zu; die Bildschirme gehören Ihnen)</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>Schnellanzeige</translation>
    </message>
    <message>
        <source>Display the typed text</source>
        <translation>Den getippten Text anzeigen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Open Help</source>
        <translation>Hilfe öffnen</translation>
    </message>
    <message>
        <source>Show this cheat sheet</source>
        <translation>Diese Übersicht zeigen</translation>
    </message>
</context>
<context>
    <name>qiv::CleanFeedSection</name>
    <message>
        <source>Clean feed</source>
        <translation>Sauberes Signal</translation>
    </message>
    <message>
        <source>Just the words and graphics, with transparency — no background, media or camera — as its own source beside the full program.</source>
        <translation>Nur Text und Grafiken, mit Transparenz – ohne Hintergrund, Medien oder Kamera – als eigene Quelle neben dem vollen Programm.</translation>
    </message>
    <message>
        <source>Add clean feed (NDI)</source>
        <translation>Sauberes Signal hinzufügen (NDI)</translation>
    </message>
    <message>
        <source>Add clean feed (Spout)</source>
        <translation>Sauberes Signal hinzufügen (Spout)</translation>
    </message>
    <message>
        <source>Clean feeds: %1. Change one in Screen Setup.</source>
        <translation>Saubere Signale: %1. In der Bildschirm-Einrichtung ändern.</translation>
    </message>
</context>
<context>
    <name>qiv::ColumnCountPill</name>
    <message>
        <source>Fewer columns</source>
        <translation>Weniger Spalten</translation>
    </message>
    <message>
        <source>Grid columns</source>
        <translation>Rasterspalten</translation>
    </message>
    <message>
        <source>More columns</source>
        <translation>Mehr Spalten</translation>
    </message>
    <message numerus="yes">
        <source>%n col(s)</source>
        <translation>
            <numerusform>%n Spalte</numerusform>
            <numerusform>%n Spalten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::CommandPalette</name>
    <message>
        <source>song</source>
        <translation>Lied</translation>
    </message>
    <message>
        <source>scripture</source>
        <translation>Bibeltext</translation>
    </message>
    <message>
        <source>media</source>
        <translation>Medien</translation>
    </message>
    <message>
        <source>announcement</source>
        <translation>Ankündigung</translation>
    </message>
    <message>
        <source>sermon</source>
        <translation>Predigt</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>eigene</translation>
    </message>
    <message>
        <source>presentation</source>
        <translation>Präsentation</translation>
    </message>
    <message>
        <source>prayer</source>
        <translation>Gebet</translation>
    </message>
    <message>
        <source>offering</source>
        <translation>Kollekte</translation>
    </message>
    <message>
        <source>timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Search cues, library, looks, scenes…</source>
        <translation>Ablaufpunkte, Bibliothek, Looks, Szenen suchen…</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>Ask QIV — make slides from a prompt</source>
        <translation>QIV fragen – Folien aus einer Anfrage erstellen</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>AKTION</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>PUNKT</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>BIBLIOTHEK</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Bühne</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Lied</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bibel</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>Looks</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>Ablauf</translation>
    </message>
    <message>
        <source>WORKSPACE</source>
        <translation>ARBEITSBEREICH</translation>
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
        <translation>Gottesdienstablauf</translation>
    </message>
    <message>
        <source>PLAN</source>
        <translation>ABLAUF</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Predigt</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konferenz</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>LAYOUT</source>
        <translation>LAYOUT</translation>
    </message>
    <message>
        <source>lower third</source>
        <translation>Bauchbinde</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n Ergebnis</numerusform>
            <numerusform>%n Ergebnisse</numerusform>
        </translation>
    </message>
    <message>
        <source>navigate</source>
        <translation>navigieren</translation>
    </message>
    <message>
        <source>select</source>
        <translation>auswählen</translation>
    </message>
    <message>
        <source>dismiss</source>
        <translation>schließen</translation>
    </message>
</context>
<context>
    <name>qiv::CreateSongDialog</name>
    <message>
        <source>Edit Song</source>
        <translation>Lied bearbeiten</translation>
    </message>
    <message>
        <source>New Song</source>
        <translation>Neues Lied</translation>
    </message>
    <message>
        <source>EDIT SONG</source>
        <translation>LIED BEARBEITEN</translation>
    </message>
    <message>
        <source>NEW SONG</source>
        <translation>NEUES LIED</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>In der Bibliothek gespeichert</translation>
    </message>
    <message>
        <source>Song title</source>
        <translation>Liedtitel</translation>
    </message>
    <message>
        <source>Artist / author (optional)</source>
        <translation>Interpret / Autor (optional)</translation>
    </message>
    <message>
        <source>Lyrics — blank line between sections; &quot;Chorus&quot; / &quot;Verse 2&quot; lines are detected.</source>
        <translation>Liedtext – Leerzeile zwischen Abschnitten; Zeilen wie &quot;Refrain&quot; / &quot;Strophe 2&quot; werden erkannt.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>SECTIONS (0)</source>
        <translation>ABSCHNITTE (0)</translation>
    </message>
    <message>
        <source>Type lyrics to preview sections.</source>
        <translation>Liedtext eingeben, um die Abschnitte in der Vorschau zu sehen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save Song</source>
        <translation>Lied speichern</translation>
    </message>
    <message>
        <source>Add Song</source>
        <translation>Lied hinzufügen</translation>
    </message>
    <message>
        <source>SECTIONS (%1)</source>
        <translation>ABSCHNITTE (%1)</translation>
    </message>
    <message>
        <source>Song changed elsewhere</source>
        <translation>Lied wurde anderswo geändert</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed elsewhere while this window was open, so it was not saved. Copy your lyrics, close this window and edit the song again.</source>
        <translation>&quot;%1&quot; wurde anderswo geändert, während dieses Fenster offen war, und daher nicht gespeichert. Kopieren Sie Ihren Liedtext, schließen Sie das Fenster und bearbeiten Sie das Lied erneut.</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanSidebar</name>
    <message>
        <source>Fire Lower Third</source>
        <translation>Bauchbinde auslösen</translation>
    </message>
    <message>
        <source>Edit Lower Third…</source>
        <translation>Bauchbinde bearbeiten…</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>Live schalten</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>Ablaufpunkt bearbeiten…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Edit Note…</source>
        <translation>Notiz bearbeiten…</translation>
    </message>
    <message>
        <source>Add Note…</source>
        <translation>Notiz hinzufügen…</translation>
    </message>
    <message>
        <source>Clear Note</source>
        <translation>Notiz löschen</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Arrangement</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>New Arrangement…</source>
        <translation>Neues Arrangement…</translation>
    </message>
    <message>
        <source>Manage Arrangements…</source>
        <translation>Arrangements verwalten…</translation>
    </message>
    <message>
        <source>Edit Learned Timing…</source>
        <translation>Gelerntes Timing bearbeiten…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>Timing lernen…</translation>
    </message>
    <message>
        <source>Forget Learned Timing</source>
        <translation>Gelerntes Timing vergessen</translation>
    </message>
    <message>
        <source>Assign to Plan</source>
        <translation>Dem Ablauf zuordnen</translation>
    </message>
    <message>
        <source>Show the Unassigned Heading</source>
        <translation>Überschrift „Nicht zugeordnet“ zeigen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Delete Cue</source>
        <translation>Ablaufpunkt löschen</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>Bediener-Notiz</translation>
    </message>
    <message>
        <source>Note for &quot;%1&quot;</source>
        <translation>Notiz für &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Rename Plan…</source>
        <translation>Ablauf umbenennen…</translation>
    </message>
    <message>
        <source>Rename Plan</source>
        <translation>Ablauf umbenennen</translation>
    </message>
    <message>
        <source>Plan name</source>
        <translation>Name des Ablaufs</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>Ablauf löschen</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>Rename Heading</source>
        <translation>Überschrift umbenennen</translation>
    </message>
    <message>
        <source>Heading (leave empty for the usual name)</source>
        <translation>Überschrift (leer lassen für den üblichen Namen)</translation>
    </message>
    <message>
        <source>Remove Heading</source>
        <translation>Überschrift entfernen</translation>
    </message>
    <message>
        <source>New Service Plan</source>
        <translation>Neuer Gottesdienstablauf</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>Neuer Ablaufpunkt…</translation>
    </message>
    <message>
        <source>New Lower Third…</source>
        <translation>Neue Bauchbinde…</translation>
    </message>
    <message>
        <source>Add Lower Third</source>
        <translation>Bauchbinde hinzufügen</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(ohne Titel)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>%1 SELECTED</source>
        <translation>%1 GEWÄHLT</translation>
    </message>
    <message>
        <source>How long this item ran, against its planned length</source>
        <translation>Wie lange dieser Punkt lief, gegenüber seiner geplanten Dauer</translation>
    </message>
    <message>
        <source>Planned length in the rundown</source>
        <translation>Geplante Dauer im Ablauf</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>PUNKT</translation>
    </message>
    <message>
        <source>All Cues</source>
        <translation>Alle Ablaufpunkte</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Nicht zugeordnet</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Ablaufpunkt hinzufügen</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>  (drag cues here to add to this plan)</source>
        <translation>  (Ablaufpunkte hierher ziehen, um sie diesem Ablauf hinzuzufügen)</translation>
    </message>
    <message>
        <source>Delete this cue</source>
        <translation>Diesen Ablaufpunkt löschen</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanWorkspace</name>
    <message>
        <source>GO ON AIR</source>
        <translation>AUF SENDUNG</translation>
    </message>
    <message>
        <source>Take the order of service live from the top (%1)</source>
        <translation>Den Gottesdienstablauf von oben live nehmen (%1)</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>HALTEN</translation>
    </message>
    <message>
        <source>Hold / resume — suspends auto-advance (%1)</source>
        <translation>Halten / fortsetzen – setzt das automatische Weiterschalten aus (%1)</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>WEITER</translation>
    </message>
    <message>
        <source>END SERVICE</source>
        <translation>GOTTESDIENST BEENDEN</translation>
    </message>
    <message>
        <source>Clear the live output, back to pre-service (%1)</source>
        <translation>Live-Ausgabe leeren, zurück vor den Gottesdienst (%1)</translation>
    </message>
    <message>
        <source>This item&apos;s time so far, against its planned length</source>
        <translation>Bisherige Zeit dieses Punkts, gegenüber seiner geplanten Dauer</translation>
    </message>
    <message>
        <source>The show against its plan: items that ran over or under, and this one once it passes its planned length</source>
        <translation>Die Sendung gegenüber ihrem Plan: Punkte, die zu lang oder zu kurz liefen, und dieser, sobald er seine geplante Dauer überschreitet</translation>
    </message>
    <message>
        <source>When the show ends if every remaining item runs to plan</source>
        <translation>Wann die Sendung endet, wenn alle übrigen Punkte nach Plan laufen</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>Zeitplan…</translation>
    </message>
    <message>
        <source>Schedule an automatic On Air start</source>
        <translation>Einen automatischen Start „Auf Sendung“ planen</translation>
    </message>
    <message>
        <source>PREV</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>JETZT</translation>
    </message>
    <message>
        <source>RUN SHEET</source>
        <translation>ABLAUFPLAN</translation>
    </message>
    <message>
        <source>NEXT UP</source>
        <translation>ALS NÄCHSTES</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>FORTSETZEN</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>No items in the order of service yet</source>
        <translation>Noch keine Punkte im Gottesdienstablauf</translation>
    </message>
    <message>
        <source>%1 planned</source>
        <translation>%1 geplant</translation>
    </message>
    <message>
        <source>End of plan</source>
        <translation>Ende des Ablaufs</translation>
    </message>
    <message>
        <source>BLANKED</source>
        <translation>SCHWARZ</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>BEREIT</translation>
    </message>
    <message>
        <source>Nothing live yet</source>
        <translation>Noch nichts live</translation>
    </message>
    <message>
        <source>Click a cue in the sidebar to go live, drop one in from the Library workspace, or use &quot;Add Cue&quot; at the bottom of the rail to create one.</source>
        <translation>Klicken Sie in der Seitenleiste auf einen Ablaufpunkt, um live zu gehen, ziehen Sie einen aus dem Bibliotheksbereich herein, oder legen Sie mit &quot;Ablaufpunkt hinzufügen&quot; unten in der Leiste einen an.</translation>
    </message>
    <message>
        <source>Start Media Playlist</source>
        <translation>Medien-Playlist starten</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>ON TIME</source>
        <translation>IM PLAN</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>%1 DRÜBER</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>NÄCHSTES IN %1</translation>
    </message>
    <message>
        <source>ENDS %1</source>
        <translation>ENDE %1</translation>
    </message>
    <message>
        <source>ELAPSED %1</source>
        <translation>VERGANGEN %1</translation>
    </message>
    <message>
        <source>Auto-start in %1</source>
        <translation>Automatischer Start in %1</translation>
    </message>
    <message>
        <source>Cancel scheduled auto-start</source>
        <translation>Geplanten automatischen Start abbrechen</translation>
    </message>
    <message>
        <source>Schedule On Air</source>
        <translation>Sendestart planen</translation>
    </message>
    <message>
        <source>SCHEDULE AUTO-START</source>
        <translation>AUTOMATISCHEN START PLANEN</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Start um</translation>
    </message>
    <message>
        <source>Current order</source>
        <translation>Aktueller Ablauf</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Ablauf</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>QIV nimmt diesen Gottesdienstablauf zur gewählten Zeit automatisch auf Sendung.</translation>
    </message>
    <message>
        <source>Set Auto-start</source>
        <translation>Automatischen Start setzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n Element</numerusform>
            <numerusform>%n Elemente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) · %1 auto-advance</source>
        <translation>
            <numerusform>%n Element · %1 automatisch weiter</numerusform>
            <numerusform>%n Elemente · %1 automatisch weiter</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::DeckRasterizer</name>
    <message>
        <source>LibreOffice is required to import %1 files. Install it from https://www.libreoffice.org/download/, then re-import.</source>
        <translation>Zum Importieren von %1-Dateien wird LibreOffice benötigt. Installieren Sie es von https://www.libreoffice.org/download/ und importieren Sie erneut.</translation>
    </message>
    <message>
        <source>PowerPoint could not convert this deck.</source>
        <translation>PowerPoint konnte diese Präsentation nicht umwandeln.</translation>
    </message>
    <message>
        <source>LibreOffice did not produce a PDF for this deck.</source>
        <translation>LibreOffice hat für diese Präsentation kein PDF erzeugt.</translation>
    </message>
    <message>
        <source>Could not launch LibreOffice.</source>
        <translation>LibreOffice konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>LibreOffice timed out converting the deck.</source>
        <translation>LibreOffice hat beim Umwandeln zu lange gebraucht.</translation>
    </message>
    <message>
        <source>Could not open the PDF for rendering.</source>
        <translation>Das PDF konnte zum Darstellen nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The document has no pages.</source>
        <translation>Das Dokument hat keine Seiten.</translation>
    </message>
    <message>
        <source>Rendered no pages.</source>
        <translation>Keine Seiten dargestellt.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation>Der Ausgabeordner konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The import of the deck was cancelled.</source>
        <translation>Der Import der Präsentation wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The page renderer qiv-deck-pages is missing, so no deck can be imported.</source>
        <translation>Der Seitenrenderer qiv-deck-pages fehlt, deshalb kann keine Präsentation importiert werden.</translation>
    </message>
    <message numerus="yes">
        <source>Rendering the deck&apos;s pages took longer than %n second(s), so it was stopped.</source>
        <translation>
            <numerusform>Das Darstellen der Seiten der Präsentation dauerte länger als %n Sekunde und wurde deshalb abgebrochen.</numerusform>
            <numerusform>Das Darstellen der Seiten der Präsentation dauerte länger als %n Sekunden und wurde deshalb abgebrochen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The deck has %1 pages, and a deck may have at most %2, so it was not imported.</source>
        <translation>Die Präsentation hat %1 Seiten, eine Präsentation darf höchstens %2 haben, deshalb wurde sie nicht importiert.</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionController</name>
    <message>
        <source>now</source>
        <translation>jetzt</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>vor %1 s</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>vor %1 Min.</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionFollowControl</name>
    <message>
        <source>Detection mode</source>
        <translation>Erkennungsmodus</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>FOLGEN</translation>
    </message>
    <message>
        <source>SUGGEST</source>
        <translation>VORSCHLAGEN</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>HALTEN</translation>
    </message>
    <message>
        <source>Follow — detection takes songs and verses live and follows the slides.</source>
        <translation>Folgen – die Erkennung nimmt Lieder und Verse live und folgt den Folien.</translation>
    </message>
    <message>
        <source>Suggest — detection keeps listening and offers what it heard; it never changes the screens.</source>
        <translation>Vorschlagen – die Erkennung hört weiter zu und bietet an, was sie gehört hat; sie ändert nie die Bildschirme.</translation>
    </message>
    <message>
        <source>Hold — detection keeps listening but never changes the screens. Ctrl+Shift+H toggles Hold.</source>
        <translation>Halten – die Erkennung hört weiter zu, ändert aber nie die Bildschirme. Ctrl+Shift+H schaltet Halten um.</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionMicBanner</name>
    <message>
        <source>Detection microphone lost — QIV hears nothing until it is back</source>
        <translation>Erkennungsmikrofon verloren – QIV hört nichts, bis es wieder da ist</translation>
    </message>
    <message>
        <source>%1 isn&apos;t connected — listening on the default input until it&apos;s back</source>
        <translation>%1 ist nicht angeschlossen – hört auf dem Standardeingang, bis es wieder da ist</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>Unbekannter Eingang</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSettingsDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Detection Settings</source>
        <translation>Erkennungseinstellungen</translation>
    </message>
    <message>
        <source>Pick the speech-recognition backend and how it should listen for songs and scripture.</source>
        <translation>Wählen Sie das Spracherkennungs-Backend und wie es auf Lieder und Bibelstellen hören soll.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Backend</translation>
    </message>
    <message>
        <source>Operator Voice Commands</source>
        <translation>Sprachbefehle des Bedieners</translation>
    </message>
    <message>
        <source>Show command toast</source>
        <translation>Befehlsmeldung zeigen</translation>
    </message>
    <message>
        <source>Flashes recognised commands at the bottom of the dashboard so you can confirm what was heard. Turn off once you&apos;re confident.</source>
        <translation>Blendet erkannte Befehle unten im Dashboard ein, damit Sie sehen, was gehört wurde. Ausschalten, sobald Sie sicher sind.</translation>
    </message>
    <message>
        <source>Toggle the operator mic via the toolbar&apos;s microphone-circle icon. Vocab supported: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc.</source>
        <translation>Schalten Sie das Bedienermikrofon über das Mikrofon-Symbol in der Werkzeugleiste. Unterstützter Wortschatz: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / usw.</translation>
    </message>
    <message>
        <source>Spoken Verse Navigation</source>
        <translation>Gesprochene Versnavigation</translation>
    </message>
    <message>
        <source>Let the preacher move the reading</source>
        <translation>Den Prediger die Lesung weiterbewegen lassen</translation>
    </message>
    <message>
        <source>While a reading is live, &quot;next verse&quot; or &quot;go back a verse&quot; moves it. Quoting the passage — &quot;the verse says…&quot; — does not.</source>
        <translation>Während eine Lesung live ist, bewegen „nächster Vers“ oder „einen Vers zurück“ sie. Ein Zitat aus dem Abschnitt – „der Vers sagt…“ – nicht.</translation>
    </message>
    <message>
        <source>Only while scripture is already on screen, only within that passage, and at most one move every few seconds. The operator can always override.</source>
        <translation>Nur während schon ein Bibeltext auf dem Bildschirm ist, nur innerhalb dieses Abschnitts und höchstens ein Schritt alle paar Sekunden. Der Bediener kann immer eingreifen.</translation>
    </message>
    <message>
        <source>Online Song ID</source>
        <translation>Online-Liederkennung</translation>
    </message>
    <message>
        <source>Look up unknown songs online</source>
        <translation>Unbekannte Lieder online suchen</translation>
    </message>
    <message>
        <source>When a song isn&apos;t in your plan or Library, ask an online provider to name it from the lyrics being sung. Sends a short transcript off your machine.</source>
        <translation>Ist ein Lied weder im Ablauf noch in der Bibliothek, wird ein Online-Anbieter gebeten, es anhand des gesungenen Textes zu benennen. Sendet ein kurzes Transkript von Ihrem Rechner.</translation>
    </message>
    <message>
        <source>Names the song only — never its lyrics. A song already in your Library is added to your plan; anything else is pointed to SongSelect, where you import it under your CCLI licence. Nothing is taken live on its own.</source>
        <translation>Nennt nur das Lied – nie seinen Text. Ein Lied, das schon in Ihrer Bibliothek ist, kommt in Ihren Ablauf; alles andere wird an SongSelect verwiesen, wo Sie es unter Ihrer CCLI-Lizenz importieren. Nichts geht von selbst live.</translation>
    </message>
    <message>
        <source>Spoken Scripture</source>
        <translation>Gesprochene Bibelstellen</translation>
    </message>
    <message>
        <source>Send a heard verse straight to Program</source>
        <translation>Gehörten Vers direkt aufs Programm senden</translation>
    </message>
    <message>
        <source>A reference already in your running order always jumps to that cue — you put it there, so it is meant to be shown. This adds the step further: a verse with NO cue is built and sent live on the spot. Off by default, because most operators want to see it before the congregation does.</source>
        <translation>Eine Bibelstelle, die schon in Ihrem Ablauf steht, springt immer zu diesem Ablaufpunkt – Sie haben sie dort hingesetzt, also soll sie gezeigt werden. Dies geht einen Schritt weiter: Ein Vers OHNE Ablaufpunkt wird sofort erstellt und live gesendet. Standardmäßig aus, weil die meisten Bediener ihn sehen wollen, bevor die Gemeinde ihn sieht.</translation>
    </message>
    <message>
        <source>Demo is on: detection hears sample phrases, not the microphone, and only suggests. Turn it off under Demo / troubleshooting.</source>
        <translation>Demo ist an: Die Erkennung hört Beispielsätze statt des Mikrofons und macht nur Vorschläge. Unter Demo / Fehlersuche ausschalten.</translation>
    </message>
    <message>
        <source>WhisperKit (on-device)</source>
        <translation>WhisperKit (auf dem Gerät)</translation>
    </message>
    <message>
        <source>Deepgram (cloud)</source>
        <translation>Deepgram (Cloud)</translation>
    </message>
    <message>
        <source>Changing the backend restarts listening. QIV asks first.</source>
        <translation>Ein Wechsel des Backends startet das Zuhören neu. QIV fragt vorher.</translation>
    </message>
    <message>
        <source>Listening with: %1</source>
        <translation>Hört mit: %1</translation>
    </message>
    <message>
        <source>Deepgram Cloud</source>
        <translation>Deepgram Cloud</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>English (default)</source>
        <translation>Englisch (Standard)</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>Automatisch (mehrsprachig)</translation>
    </message>
    <message>
        <source>Whisper auto-detects the spoken language each chunk. Slightly slower but useful for bilingual services.</source>
        <translation>Whisper erkennt in jedem Abschnitt die gesprochene Sprache selbst. Etwas langsamer, aber nützlich für zweisprachige Gottesdienste.</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>Gelernte Transkriptionen…</translation>
    </message>
    <message>
        <source>Teach song detection a line it keeps mishearing</source>
        <translation>Der Liederkennung eine Zeile beibringen, die sie immer falsch hört</translation>
    </message>
    <message>
        <source>Detection Diagnostics</source>
        <translation>Erkennungsdiagnose</translation>
    </message>
    <message>
        <source>Log detection trace</source>
        <translation>Erkennungsprotokoll schreiben</translation>
    </message>
    <message>
        <source>Writes every heard transcript chunk + the references it parsed to a log file, for tuning accuracy. Turn off after capturing — it grows over time.</source>
        <translation>Schreibt jeden gehörten Transkriptabschnitt und die daraus gelesenen Bibelstellen in eine Protokolldatei, um die Genauigkeit abzustimmen. Danach ausschalten – die Datei wächst mit der Zeit.</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>Open-Source-Lizenzen</translation>
    </message>
    <message>
        <source>Restore recommended settings</source>
        <translation>Empfohlene Einstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>Listening level: Normal. Song matching: Balanced, expecting the next song in the plan. Voice-activity detection on. Speech model: Automatic.</source>
        <translation>Hörpegel: Normal. Liedzuordnung: Ausgewogen, erwartet das nächste Lied im Ablauf. Sprachaktivitätserkennung an. Sprachmodell: Automatisch.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Audio Input</source>
        <translation>Audioeingang</translation>
    </message>
    <message>
        <source>This input isn&apos;t connected. QIV listens to the system default until it&apos;s back.</source>
        <translation>Dieser Eingang ist nicht angeschlossen. QIV hört auf den Systemstandard, bis er wieder da ist.</translation>
    </message>
    <message>
        <source>Pick the microphone, audio interface, or loopback (e.g. BlackHole) QIV should listen to. Changing this restarts detection on the new input.</source>
        <translation>Wählen Sie Mikrofon, Audio-Interface oder Loopback (z. B. BlackHole), auf das QIV hören soll. Eine Änderung startet die Erkennung auf dem neuen Eingang neu.</translation>
    </message>
    <message>
        <source>Listen to</source>
        <translation>Hören auf</translation>
    </message>
    <message>
        <source>Inputs detection listens to</source>
        <translation>Eingänge, auf die die Erkennung hört</translation>
    </message>
    <message>
        <source>This input doesn&apos;t have all the chosen channels, so QIV listens to all of them.</source>
        <translation>Dieser Eingang hat nicht alle gewählten Kanäle, daher hört QIV auf alle.</translation>
    </message>
    <message>
        <source>Detection hears only these inputs, mixed together. Pick the ones that carry the voices; leave the band out.</source>
        <translation>Die Erkennung hört nur diese Eingänge, zusammengemischt. Wählen Sie die mit den Stimmen; lassen Sie die Band weg.</translation>
    </message>
    <message>
        <source>How much of what QIV hears is in the voice range (about 80 Hz to 4 kHz), against the band&apos;s bass and cymbals.</source>
        <translation>Wie viel von dem, was QIV hört, im Stimmbereich liegt (etwa 80 Hz bis 4 kHz), gegenüber Bass und Becken der Band.</translation>
    </message>
    <message>
        <source>Best for songs: a vocals-only send from the sound desk — the lead and choir mics, no band — into its own input. Then pick just those inputs above.</source>
        <translation>Am besten für Lieder: ein reiner Gesangsweg vom Mischpult – Leitstimme und Chormikrofone, ohne Band – auf einen eigenen Eingang. Dann oben nur diese Eingänge wählen.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>Unbekannter Eingang</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (nicht angeschlossen)</translation>
    </message>
    <message>
        <source>Choose inputs</source>
        <translation>Eingänge wählen</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Eingang %1</translation>
    </message>
    <message>
        <source>Start listening to check what QIV is hearing.</source>
        <translation>Starten Sie das Zuhören, um zu prüfen, was QIV hört.</translation>
    </message>
    <message>
        <source>Voices clear</source>
        <translation>Stimmen deutlich</translation>
    </message>
    <message>
        <source>Band louder than voices — use a vocals-only send</source>
        <translation>Band lauter als Stimmen – reinen Gesangsweg verwenden</translation>
    </message>
    <message>
        <source>Detection model</source>
        <translation>Erkennungsmodell</translation>
    </message>
    <message>
        <source>Automatic (recommended)</source>
        <translation>Automatisch (empfohlen)</translation>
    </message>
    <message>
        <source>QIV picks: Large v3 Turbo where this PC keeps up, Base otherwise</source>
        <translation>QIV wählt: Large v3 Turbo, wenn dieser PC mitkommt, sonst Base</translation>
    </message>
    <message>
        <source>Large v3 Turbo — Multilingual</source>
        <translation>Large v3 Turbo – Mehrsprachig</translation>
    </message>
    <message>
        <source>30 languages · most accurate, best for songs · needs a fast PC</source>
        <translation>30 Sprachen · am genauesten, am besten für Lieder · braucht einen schnellen PC</translation>
    </message>
    <message>
        <source>Base — Multilingual</source>
        <translation>Base – Mehrsprachig</translation>
    </message>
    <message>
        <source>30 languages · fast on any PC</source>
        <translation>30 Sprachen · schnell auf jedem PC</translation>
    </message>
    <message>
        <source>Apply now (listening pauses ~10 s)</source>
        <translation>Jetzt anwenden (Zuhören pausiert ca. 10 s)</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Datei wählen…</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>LÄUFT</translation>
    </message>
    <message>
        <source>NEXT START</source>
        <translation>NÄCHSTER START</translation>
    </message>
    <message>
        <source>Using an included model.</source>
        <translation>Ein mitgeliefertes Modell wird verwendet.</translation>
    </message>
    <message>
        <source>Using the built-in English model.</source>
        <translation>Das eingebaute englische Modell wird verwendet.</translation>
    </message>
    <message>
        <source>On-device transcription needs a model.</source>
        <translation>Transkription auf dem Gerät braucht ein Modell.</translation>
    </message>
    <message>
        <source>Or keep listening: the new model loads the next time you start.</source>
        <translation>Oder weiter zuhören: Das neue Modell lädt beim nächsten Start.</translation>
    </message>
    <message>
        <source>The model loads when you start listening.</source>
        <translation>Das Modell lädt, wenn Sie mit dem Zuhören beginnen.</translation>
    </message>
    <message>
        <source>Choose a detection model</source>
        <translation>Erkennungsmodell wählen</translation>
    </message>
    <message>
        <source>Whisper GGML model (*.bin)</source>
        <translation>Whisper-GGML-Modell (*.bin)</translation>
    </message>
    <message>
        <source>Restart listening?</source>
        <translation>Zuhören neu starten?</translation>
    </message>
    <message>
        <source>Listening stops for about 10 seconds while QIV switches over. Anything sung or said meanwhile is missed.</source>
        <translation>Das Zuhören stoppt etwa 10 Sekunden, während QIV umschaltet. Was in der Zeit gesungen oder gesagt wird, geht verloren.</translation>
    </message>
    <message>
        <source>Restart listening</source>
        <translation>Zuhören neu starten</translation>
    </message>
    <message>
        <source>Song Bank — Acoustic ID</source>
        <translation>Liedarchiv – Akustische Erkennung</translation>
    </message>
    <message>
        <source>Fingerprint your OWN recordings so QIV recognises a song by sound — ideal when you play an original or studio track. The audio never leaves this computer; only a compact fingerprint is stored, not the recording itself.</source>
        <translation>Erstellen Sie Fingerabdrücke Ihrer EIGENEN Aufnahmen, damit QIV ein Lied am Klang erkennt – ideal, wenn Sie ein Original oder eine Studioaufnahme abspielen. Der Ton verlässt diesen Computer nie; gespeichert wird nur ein kompakter Fingerabdruck, nicht die Aufnahme selbst.</translation>
    </message>
    <message>
        <source>Identify songs by sound</source>
        <translation>Lieder am Klang erkennen</translation>
    </message>
    <message>
        <source>When a recording in the bank is playing, QIV takes that song live and — if it has learned timing — follows it.</source>
        <translation>Läuft eine Aufnahme aus dem Archiv, nimmt QIV dieses Lied live und folgt ihm – wenn es ein gelerntes Timing hat.</translation>
    </message>
    <message>
        <source>Add recordings…</source>
        <translation>Aufnahmen hinzufügen…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Reveal folder</source>
        <translation>Ordner anzeigen</translation>
    </message>
    <message>
        <source>Recordings are heard as soon as they are added. Acoustic ID runs only while the bank holds recordings: it matches those exact recordings, never a choir singing live. Nothing is uploaded; this is your own audio, fingerprinted on this machine.</source>
        <translation>Aufnahmen werden erkannt, sobald sie hinzugefügt sind. Die akustische Erkennung läuft nur, solange das Archiv Aufnahmen enthält: Sie erkennt genau diese Aufnahmen, nie einen live singenden Chor. Nichts wird hochgeladen; es ist Ihr eigener Ton, auf diesem Rechner erfasst.</translation>
    </message>
    <message>
        <source>No recordings yet. Songs are still identified from the words that are sung; adding recordings here adds identification by sound as well.</source>
        <translation>Noch keine Aufnahmen. Lieder werden weiterhin am gesungenen Text erkannt; Aufnahmen hier fügen die Erkennung am Klang hinzu.</translation>
    </message>
    <message>
        <source>Recordings to fingerprint</source>
        <translation>Aufnahmen zum Erfassen</translation>
    </message>
    <message>
        <source>Audio (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</source>
        <translation>Audio (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</translation>
    </message>
    <message>
        <source>The Song Bank file could not be written in %1.</source>
        <translation>Die Liedarchiv-Datei konnte in %1 nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Some recordings could not be read</source>
        <translation>Einige Aufnahmen konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Song Bank not saved</source>
        <translation>Liedarchiv nicht gespeichert</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Empfohlen</translation>
    </message>
    <message>
        <source>Your own values (set under Advanced). Pick a preset to go back.</source>
        <translation>Ihre eigenen Werte (unter Erweitert gesetzt). Wählen Sie eine Voreinstellung, um zurückzukehren.</translation>
    </message>
    <message>
        <source>CUSTOM</source>
        <translation>EIGENE</translation>
    </message>
    <message>
        <source>Listening level</source>
        <translation>Hörpegel</translation>
    </message>
    <message>
        <source>Advanced — voice-activity thresholds</source>
        <translation>Erweitert – Schwellen der Sprachaktivität</translation>
    </message>
    <message>
        <source>Voice-activity detection</source>
        <translation>Sprachaktivitätserkennung</translation>
    </message>
    <message>
        <source>Skip chunks of silence to save CPU and avoid hallucinations.</source>
        <translation>Stille Abschnitte überspringen, um CPU zu sparen und Halluzinationen zu vermeiden.</translation>
    </message>
    <message>
        <source>Silence floor</source>
        <translation>Stilleschwelle</translation>
    </message>
    <message>
        <source>Bypass ceiling</source>
        <translation>Durchlassgrenze</translation>
    </message>
    <message>
        <source>Voice-activity detection skips chunks below the silence floor and force-transcribes chunks above the bypass ceiling. The floor always stays below the ceiling. Tweak only if you&apos;re seeing dropouts on quiet voices or hallucinations on instrumentals.</source>
        <translation>Die Sprachaktivitätserkennung überspringt Abschnitte unter der Stilleschwelle und transkribiert Abschnitte über der Durchlassgrenze in jedem Fall. Die Schwelle bleibt immer unter der Grenze. Nur ändern, wenn leise Stimmen wegfallen oder bei Instrumentalmusik Halluzinationen auftreten.</translation>
    </message>
    <message>
        <source>Your own value (set with the slider below). Pick a preset to go back.</source>
        <translation>Ihr eigener Wert (mit dem Regler unten gesetzt). Wählen Sie eine Voreinstellung, um zurückzukehren.</translation>
    </message>
    <message>
        <source>Minimum match confidence</source>
        <translation>Mindest-Treffersicherheit</translation>
    </message>
    <message>
        <source>A song match below this is ignored. Raise it if the wrong song is picked; lower it if real songs aren&apos;t detected.</source>
        <translation>Ein Liedtreffer darunter wird ignoriert. Erhöhen, wenn das falsche Lied gewählt wird; senken, wenn echte Lieder nicht erkannt werden.</translation>
    </message>
    <message>
        <source>Expect the next song in the plan</source>
        <translation>Nächstes Lied im Ablauf erwarten</translation>
    </message>
    <message>
        <source>Most services run in order: the song after the one that&apos;s up is found a little sooner. Other songs in the plan are unchanged.</source>
        <translation>Die meisten Gottesdienste laufen der Reihe nach: Das Lied nach dem aktuellen wird etwas früher gefunden. Andere Lieder im Ablauf bleiben unverändert.</translation>
    </message>
    <message>
        <source>Follow the song&apos;s structure</source>
        <translation>Dem Aufbau des Lieds folgen</translation>
    </message>
    <message>
        <source>Slides follow the song&apos;s order (verse, chorus, bridge) as well as the words heard: the right repeat of a chorus goes up and fewer slides jump by mistake. Off: slides follow the words alone.</source>
        <translation>Folien folgen der Reihenfolge des Lieds (Strophe, Refrain, Bridge) wie auch den gehörten Wörtern: Die richtige Wiederholung des Refrains kommt, und weniger Folien springen versehentlich. Aus: Folien folgen nur den Wörtern.</translation>
    </message>
    <message>
        <source>Match sung words to the sound</source>
        <translation>Gesungene Wörter mit dem Klang abgleichen</translation>
    </message>
    <message>
        <source>QIV also listens for the sound of each song&apos;s own lyrics, not just the words it hears: songs are found sooner and slides keep up better when the words come through unclear. Uses a little more of the PC&apos;s graphics processor.</source>
        <translation>QIV hört zusätzlich auf den Klang des eigenen Texts jedes Lieds, nicht nur auf die gehörten Wörter: Lieder werden früher gefunden, und Folien halten besser mit, wenn die Wörter undeutlich ankommen. Nutzt etwas mehr vom Grafikprozessor des PCs.</translation>
    </message>
    <message>
        <source>Not available in this copy of QIV: its sound model isn&apos;t installed.</source>
        <translation>In diesem QIV nicht verfügbar: Sein Klangmodell ist nicht installiert.</translation>
    </message>
    <message>
        <source>Song matching</source>
        <translation>Liedzuordnung</translation>
    </message>
    <message>
        <source>QIV learns from your corrections: putting up a different song than it took or offered, taking back one of its takes, or taking a suggestion. Each new batch is first replayed on your recent services and kept only if detection gets no worse. Everything stays on this computer, as text. Nothing is uploaded.</source>
        <translation>QIV lernt aus Ihren Korrekturen: ein anderes Lied zeigen, als es genommen oder angeboten hat, eine seiner Übernahmen zurücknehmen oder einen Vorschlag übernehmen. Jede neue Reihe wird erst an Ihren letzten Gottesdiensten nachgespielt und nur behalten, wenn die Erkennung nicht schlechter wird. Alles bleibt auf diesem Computer, als Text. Nichts wird hochgeladen.</translation>
    </message>
    <message>
        <source>Reset what QIV learned</source>
        <translation>Gelerntes zurücksetzen</translation>
    </message>
    <message>
        <source>What QIV learned</source>
        <translation>Was QIV gelernt hat</translation>
    </message>
    <message>
        <source>Lessons in use: %1</source>
        <translation>Verwendete Lektionen: %1</translation>
    </message>
    <message>
        <source>Waiting for the replay check: %1</source>
        <translation>Warten auf die Prüfung: %1</translation>
    </message>
    <message>
        <source>Reset what QIV learned?</source>
        <translation>Gelerntes zurücksetzen?</translation>
    </message>
    <message>
        <source>QIV forgets every lesson and the services it saved to check them. Song detection goes back to what it knew when it was installed.</source>
        <translation>QIV vergisst jede Lektion und die dafür gespeicherten Gottesdienste. Die Liederkennung kehrt zum Stand der Installation zurück.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Demo / troubleshooting</source>
        <translation>Demo / Fehlersuche</translation>
    </message>
    <message>
        <source>Sample phrases (demo)</source>
        <translation>Beispielsätze (Demo)</translation>
    </message>
    <message>
        <source>Feeds fixed examples such as “John 3:16” and “Psalm 23” into detection instead of the microphone, for a demo or when there&apos;s no microphone.</source>
        <translation>Gibt feste Beispiele wie „John 3:16“ und „Psalm 23“ statt des Mikrofons in die Erkennung, für eine Vorführung oder wenn kein Mikrofon da ist.</translation>
    </message>
    <message>
        <source>While it&apos;s on, detection only suggests (SUGGEST) and the pill reads DEMO. It turns off when QIV restarts.</source>
        <translation>Solange es an ist, macht die Erkennung nur Vorschläge (VORSCHLAGEN) und die Anzeige zeigt DEMO. Es schaltet sich beim Neustart von QIV ab.</translation>
    </message>
    <message>
        <source>Restore recommended settings?</source>
        <translation>Empfohlene Einstellungen wiederherstellen?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>How loud the room is decides which sound QIV listens to. Fine-tune under Advanced.</source>
        <translation>Wie laut der Raum ist, entscheidet, welchen Ton QIV hört. Feineinstellung unter Erweitert.</translation>
    </message>
    <message>
        <source>Voice-activity detection is off (Advanced), so every chunk is transcribed.</source>
        <translation>Die Sprachaktivitätserkennung ist aus (Erweitert), daher wird jeder Abschnitt transkribiert.</translation>
    </message>
    <message numerus="yes">
        <source>%n recording(s) fingerprinted.</source>
        <translation>
            <numerusform>%n Aufnahme mit Fingerabdruck versehen.</numerusform>
            <numerusform>%n Aufnahmen mit Fingerabdruck versehen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Default. Listens on this computer: offline, free and private. With a Whisper model it hears many languages; without one, its built-in model hears English only and is weaker on real voices.</source>
        <translation>Standard. Hört auf diesem Computer: offline, kostenlos und privat. Mit einem Whisper-Modell hört es viele Sprachen; ohne eines hört sein eingebautes Modell nur Englisch und kommt mit echten Stimmen schlechter zurecht.</translation>
    </message>
    <message>
        <source>Cloud streaming via Deepgram&apos;s nova-3 model. Lower latency than on-device; needs the internet and a signed-in QIV account, no key of your own.</source>
        <translation>Cloud-Streaming über das Modell nova-3 von Deepgram. Geringere Latenz als auf dem Gerät; braucht Internet und ein angemeldetes QIV-Konto, keinen eigenen Schlüssel.</translation>
    </message>
    <message>
        <source>Cloud transcription runs through the QIV cloud service: it needs the internet and a signed-in QIV account, and no key of your own.</source>
        <translation>Die Cloud-Transkription läuft über den QIV-Clouddienst: Sie braucht Internet und ein angemeldetes QIV-Konto, aber keinen eigenen Schlüssel.</translation>
    </message>
    <message>
        <source>No Whisper model on this computer yet: download one above, or choose a model file.</source>
        <translation>Noch kein Whisper-Modell auf diesem Computer: Laden Sie oben eines herunter, oder wählen Sie eine Modelldatei.</translation>
    </message>
    <message>
        <source>Whisper models need a processor with AVX2, which this computer does not have: QIV listens with its built-in English model.</source>
        <translation>Whisper-Modelle brauchen einen Prozessor mit AVX2, den dieser Computer nicht hat: QIV hört mit seinem eingebauten englischen Modell.</translation>
    </message>
    <message>
        <source>Downloading %1 (%2)…</source>
        <translation>%1 wird heruntergeladen (%2)…</translation>
    </message>
    <message>
        <source>%1 hears real voices far better than the built-in English model. Download it (%2) into %3.</source>
        <translation>%1 versteht echte Stimmen viel besser als das eingebaute englische Modell. Laden Sie es (%2) nach %3 herunter.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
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
        <translation>das eingebaute englische Modell</translation>
    </message>
    <message>
        <source>Next start: %1</source>
        <translation>Nächster Start: %1</translation>
    </message>
    <message>
        <source>Running now: %1</source>
        <translation>Läuft gerade: %1</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSuggestionBanner</name>
    <message>
        <source>DETECTION SUGGESTS</source>
        <translation>ERKENNUNG SCHLÄGT VOR</translation>
    </message>
    <message>
        <source>Suggestions this one replaced — take one live from here.</source>
        <translation>Vorschläge, die dieser ersetzt hat – nehmen Sie einen von hier live.</translation>
    </message>
    <message>
        <source>TAKE LIVE Alt+↵</source>
        <translation>LIVE ZEIGEN Alt+↵</translation>
    </message>
    <message>
        <source>Take it live (Alt+Enter, from a keyboard or a clicker mapped to it).</source>
        <translation>Live nehmen (Alt+Enter, auf der Tastatur oder einem damit belegten Presenter).</translation>
    </message>
    <message>
        <source>Dismiss (Esc)</source>
        <translation>Verwerfen (Esc)</translation>
    </message>
    <message>
        <source>Detection suggests %1</source>
        <translation>Erkennung schlägt %1 vor</translation>
    </message>
    <message>
        <source>Take live: %1 (%2)</source>
        <translation>Live zeigen: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 earlier</source>
        <translation>%1 früher</translation>
    </message>
</context>
<context>
    <name>qiv::EditWorkspace</name>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>Choose background media</source>
        <translation>Hintergrundmedien wählen</translation>
    </message>
    <message>
        <source>Media (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</source>
        <translation>Medien (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>BEARBEITEN</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Ablaufpunkt hinzufügen</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n slide(s)</source>
        <translation>
            <numerusform>%1 · %n Folie</numerusform>
            <numerusform>%1 · %n Folien</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>Pick a cue to edit</source>
        <translation>Ablaufpunkt zum Bearbeiten wählen</translation>
    </message>
    <message>
        <source>Edit is the authoring surface. Click any cue on the left to inspect or rewrite its slides; the live cursor is never disturbed.</source>
        <translation>„Bearbeiten“ ist der Arbeitsplatz zum Gestalten. Klicken Sie links auf einen Ablaufpunkt, um seine Folien anzusehen oder neu zu schreiben; die Live-Position wird nie gestört.</translation>
    </message>
    <message>
        <source>Reflow…</source>
        <translation>Umbrechen…</translation>
    </message>
    <message>
        <source>In-place lyric editor with per-section slides.</source>
        <translation>Liedtext-Editor direkt, mit Folien je Abschnitt.</translation>
    </message>
    <message>
        <source>Slide Grid…</source>
        <translation>Folienraster…</translation>
    </message>
    <message>
        <source>Full slide-grid view — click a slide to take it live.</source>
        <translation>Volle Rasteransicht der Folien – klicken Sie eine Folie an, um sie live zu nehmen.</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>Ablaufpunkt bearbeiten…</translation>
    </message>
    <message>
        <source>Edit this cue&apos;s title, kind, and slides.</source>
        <translation>Titel, Art und Folien dieses Ablaufpunkts bearbeiten.</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>ÜBERSPR.</translation>
    </message>
    <message>
        <source>TOO LONG</source>
        <translation>ZU LANG</translation>
    </message>
    <message>
        <source>Too long for a lower third. Right-click → Split in Two.</source>
        <translation>Zu lang für eine Bauchbinde. Rechtsklick → In zwei teilen.</translation>
    </message>
    <message>
        <source>Layout: %1</source>
        <translation>Layout: %1</translation>
    </message>
    <message>
        <source>Background set behind the slide’s words.</source>
        <translation>Hintergrund hinter die Wörter der Folie gesetzt.</translation>
    </message>
    <message>
        <source>The slide now shows the chosen media.</source>
        <translation>Die Folie zeigt jetzt die gewählten Medien.</translation>
    </message>
    <message>
        <source>Label Color</source>
        <translation>Beschriftungsfarbe</translation>
    </message>
    <message>
        <source>Edit Slide…</source>
        <translation>Folie bearbeiten…</translation>
    </message>
    <message>
        <source>Split in Two</source>
        <translation>In zwei teilen</translation>
    </message>
    <message>
        <source>Enable (show live)</source>
        <translation>Aktivieren (live zeigen)</translation>
    </message>
    <message>
        <source>Disable (skip live)</source>
        <translation>Deaktivieren (live überspringen)</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Apply Theme (this cue)</source>
        <translation>Design anwenden (dieser Ablaufpunkt)</translation>
    </message>
    <message>
        <source>Transition (this cue)</source>
        <translation>Übergang (dieser Ablaufpunkt)</translation>
    </message>
    <message>
        <source>Default (crossfade)</source>
        <translation>Standard (Überblenden)</translation>
    </message>
    <message>
        <source>Cut (instant)</source>
        <translation>Schnitt (sofort)</translation>
    </message>
    <message>
        <source>Crossfade — Fast</source>
        <translation>Überblenden – schnell</translation>
    </message>
    <message>
        <source>Crossfade — Normal</source>
        <translation>Überblenden – normal</translation>
    </message>
    <message>
        <source>Crossfade — Slow</source>
        <translation>Überblenden – langsam</translation>
    </message>
    <message>
        <source>Background Media…</source>
        <translation>Hintergrundmedien…</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>Hintergrund ausblenden</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>%1 (not in this theme)</source>
        <translation>%1 (nicht in diesem Design)</translation>
    </message>
</context>
<context>
    <name>qiv::ExperimentalFeaturesDialog</name>
    <message>
        <source>Experimental Features</source>
        <translation>Experimentelle Funktionen</translation>
    </message>
    <message>
        <source>NDI Receive (Beta)</source>
        <translation>NDI-Empfang (Beta)</translation>
    </message>
    <message>
        <source>Enable NDI Receive</source>
        <translation>NDI-Empfang aktivieren</translation>
    </message>
    <message>
        <source>NDI SDK not linked — toggle has no effect yet</source>
        <translation>NDI SDK nicht eingebunden – der Schalter wirkt noch nicht</translation>
    </message>
    <message>
        <source>Requires the NewTek NDI SDK. When linked, QIV will discover NDI sources automatically and route them into the background layer.</source>
        <translation>Benötigt das NewTek NDI SDK. Ist es eingebunden, findet QIV NDI-Quellen selbst und legt sie auf die Hintergrundebene.</translation>
    </message>
    <message>
        <source>Speaker Diarization (Beta)</source>
        <translation>Sprecher-Erkennung (Beta)</translation>
    </message>
    <message>
        <source>Enable Speaker Diarization</source>
        <translation>Sprecher-Erkennung aktivieren</translation>
    </message>
    <message>
        <source>No model installed — using silence-gap detection</source>
        <translation>Kein Modell installiert – Erkennung über Sprechpausen</translation>
    </message>
    <message>
        <source>No diarization model found. Using silence-gap detection (alternate speakers on pauses &gt; 1.5 s). Drop a diarization model into the app folder to enable full diarization.</source>
        <translation>Kein Modell für die Sprecher-Erkennung gefunden. Es wird über Sprechpausen erkannt (Sprecherwechsel bei Pausen &gt; 1,5 s). Legen Sie ein Modell in den Programmordner, um die volle Sprecher-Erkennung zu nutzen.</translation>
    </message>
</context>
<context>
    <name>qiv::ExternalImporter</name>
    <message>
        <source>no lyrics in it</source>
        <translation>kein Liedtext darin</translation>
    </message>
    <message>
        <source>“%1” in the Library</source>
        <translation>„%1“ in der Bibliothek</translation>
    </message>
    <message>
        <source>no songs found</source>
        <translation>keine Lieder gefunden</translation>
    </message>
    <message>
        <source>service “%1”</source>
        <translation>Gottesdienst „%1“</translation>
    </message>
    <message>
        <source>“%1” in the running order</source>
        <translation>„%1“ im Ablauf</translation>
    </message>
    <message>
        <source>couldn&apos;t read this deck</source>
        <translation>diese Präsentation war nicht lesbar</translation>
    </message>
    <message>
        <source>couldn&apos;t read this file</source>
        <translation>diese Datei war nicht lesbar</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasDownloadDialog</name>
    <message>
        <source>Extras Download Manager</source>
        <translation>Download-Verwaltung für Extras</translation>
    </message>
    <message>
        <source>All Packages</source>
        <translation>Alle Pakete</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Heruntergeladen</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>Alle herunterladen</translation>
    </message>
    <message>
        <source>PACKAGE</source>
        <translation>PAKET</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>GRÖSSE</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STATUS</translation>
    </message>
    <message>
        <source>Bibles</source>
        <translation>Bibeln</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation>Nicht heruntergeladen</translation>
    </message>
    <message>
        <source>Detection Models</source>
        <translation>Erkennungsmodelle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Lädt herunter…</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasManager</name>
    <message>
        <source>Cannot write to %1</source>
        <translation>%1 ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>English only · fast on any computer</source>
        <translation>Nur Englisch · schnell auf jedem Computer</translation>
    </message>
    <message>
        <source>Many languages · fast on any computer</source>
        <translation>Viele Sprachen · schnell auf jedem Computer</translation>
    </message>
    <message>
        <source>Many languages · the most accurate · needs a fast computer</source>
        <translation>Viele Sprachen · am genauesten · braucht einen schnellen Computer</translation>
    </message>
    <message>
        <source>Many languages · the smallest, least accurate</source>
        <translation>Viele Sprachen · am kleinsten, am ungenauesten</translation>
    </message>
    <message>
        <source>Not enough free space for %1: it needs %2, and the drive has %3 free.</source>
        <translation>Nicht genug freier Platz für %1: Es braucht %2, auf dem Laufwerk sind %3 frei.</translation>
    </message>
    <message>
        <source>The drive is full: %1 could not be written.</source>
        <translation>Das Laufwerk ist voll: %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The connection was lost before the download ended.</source>
        <translation>Die Verbindung brach ab, bevor der Download fertig war.</translation>
    </message>
    <message>
        <source>The download of %1 was damaged, so it was deleted. Try again.</source>
        <translation>Der Download von %1 war beschädigt und wurde deshalb gelöscht. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The server stopped sending %1, so the download was given up.</source>
        <translation>Der Server hat aufgehört, %1 zu senden, deshalb wurde der Download aufgegeben.</translation>
    </message>
    <message>
        <source>The server sent more of %1 than it announced, so the download was stopped.</source>
        <translation>Der Server hat von %1 mehr gesendet als angekündigt, deshalb wurde der Download abgebrochen.</translation>
    </message>
    <message>
        <source>The server sent %1 compressed (%2), which was not asked for, so it was not installed.</source>
        <translation>Der Server hat %1 komprimiert gesendet (%2), was nicht verlangt war, deshalb wurde es nicht installiert.</translation>
    </message>
    <message>
        <source>%1 was not installed: %2.</source>
        <translation>%1 wurde nicht installiert: %2.</translation>
    </message>
</context>
<context>
    <name>qiv::FileRecordingOutput</name>
    <message>
        <source>already recording</source>
        <translation>nimmt bereits auf</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the file</source>
        <translation>die Datei konnte nicht eingerichtet werden</translation>
    </message>
    <message>
        <source>the encoder did not open</source>
        <translation>der Encoder ließ sich nicht öffnen</translation>
    </message>
    <message>
        <source>couldn&apos;t write to %1</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>couldn&apos;t start the file</source>
        <translation>die Datei konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>no %1 encoder opened in this build</source>
        <translation>in dieser Version ließ sich kein %1-Encoder öffnen</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>Video-Einrichtung fehlgeschlagen</translation>
    </message>
    <message>
        <source>no AAC encoder in this build</source>
        <translation>kein AAC-Encoder in dieser Version</translation>
    </message>
    <message>
        <source>the AAC encoder did not open</source>
        <translation>der AAC-Encoder ließ sich nicht öffnen</translation>
    </message>
    <message>
        <source>no picture reached the recorder</source>
        <translation>beim Rekorder kam kein Bild an</translation>
    </message>
    <message>
        <source>the file could not be finished (is the disk full?)</source>
        <translation>die Datei konnte nicht abgeschlossen werden (ist die Festplatte voll?)</translation>
    </message>
</context>
<context>
    <name>qiv::FillColour</name>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
</context>
<context>
    <name>qiv::HelpWindow</name>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>QIV Vavozarar Hilfe</translation>
    </message>
    <message>
        <source>Search Help</source>
        <translation>Hilfe durchsuchen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>No pages match “%1”.</source>
        <translation>Keine Seiten passen zu „%1“.</translation>
    </message>
    <message>
        <source>Choose a topic on the left, or search.</source>
        <translation>Wählen Sie links ein Thema oder suchen Sie.</translation>
    </message>
    <message>
        <source>This page isn’t in your language yet, so it’s shown in English.</source>
        <translation>Diese Seite gibt es noch nicht in Ihrer Sprache, daher wird sie auf Englisch gezeigt.</translation>
    </message>
    <message>
        <source>Related</source>
        <translation>Verwandt</translation>
    </message>
    <message>
        <source>Still stuck?</source>
        <translation>Noch Fragen?</translation>
    </message>
    <message>
        <source>Contact QIV support</source>
        <translation>QIV-Support kontaktieren</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>qiv::HoldingScreens</name>
    <message>
        <source>Be right back</source>
        <translation>Gleich zurück</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Starting soon</source>
        <translation>Gleich geht’s los</translation>
    </message>
    <message>
        <source>Thank you for watching</source>
        <translation>Danke fürs Zuschauen</translation>
    </message>
</context>
<context>
    <name>qiv::HotPlugBanner</name>
    <message>
        <source>DISPLAY LOST</source>
        <translation>BILDSCHIRM VERLOREN</translation>
    </message>
    <message>
        <source>REASSIGN</source>
        <translation>NEU ZUORDNEN</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>%1 disconnected — Ctrl+Shift+, to reassign</source>
        <translation>%1 getrennt – Ctrl+Shift+, zum Neuzuweisen</translation>
    </message>
    <message numerus="yes">
        <source>%1 (+%n more) disconnected — Ctrl+Shift+, to reassign</source>
        <translation>
            <numerusform>%1 (+%n weiterer) getrennt – Ctrl+Shift+, zum Neuzuweisen</numerusform>
            <numerusform>%1 (+%n weitere) getrennt – Ctrl+Shift+, zum Neuzuweisen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ISORecorder</name>
    <message>
        <source>ISO recording of %1 didn&apos;t start: %2</source>
        <translation>ISO-Aufnahme von %1 ist nicht gestartet: %2</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>kein Rekorder</translation>
    </message>
    <message>
        <source>An ISO recording couldn&apos;t be finished: %1</source>
        <translation>Eine ISO-Aufnahme konnte nicht abgeschlossen werden: %1</translation>
    </message>
</context>
<context>
    <name>qiv::IdentifyOverlay</name>
    <message>
        <source>AUDIENCE</source>
        <translation>PUBLIKUM</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>BÜHNE</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>AUSGABE</translation>
    </message>
    <message>
        <source>%1 · primary</source>
        <translation>%1 · primär</translation>
    </message>
</context>
<context>
    <name>qiv::ImportKinds</name>
    <message>
        <source>Importable</source>
        <translation>Importierbar</translation>
    </message>
    <message>
        <source>QIV files</source>
        <translation>QIV-Dateien</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
</context>
<context>
    <name>qiv::ImportWizardDialog</name>
    <message>
        <source>Import Wizard</source>
        <translation>Import-Assistent</translation>
    </message>
    <message>
        <source>IMPORT WIZARD</source>
        <translation>IMPORT-ASSISTENT</translation>
    </message>
    <message>
        <source>Drop files here, or use “Add files…”</source>
        <translation>Dateien hierher ziehen oder „Dateien hinzufügen…“ verwenden</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>Dateien hinzufügen…</translation>
    </message>
    <message>
        <source>Add ProRevozoruv folder…</source>
        <translation>ProRevozoruv-Ordner hinzufügen…</translation>
    </message>
    <message>
        <source>Take every presentation under a folder, including a whole ProRevozoruv library, in one pass.</source>
        <translation>Alle Präsentationen unter einem Ordner in einem Durchgang übernehmen, auch eine ganze ProRevozoruv-Bibliothek.</translation>
    </message>
    <message>
        <source>Detected items — click Import to proceed.</source>
        <translation>Gefundene Einträge – klicken Sie auf Importieren, um fortzufahren.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Add files to import</source>
        <translation>Dateien zum Importieren hinzufügen</translation>
    </message>
    <message>
        <source>Choose a ProRevozoruv folder</source>
        <translation>ProRevozoruv-Ordner wählen</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Nichts gefunden</translation>
    </message>
    <message>
        <source>No ProRevozoruv presentations under
%1

Presentations are .pro or .pro7 files. If this is a ProRevozoruv home folder, they live under Libraries.</source>
        <translation>Keine ProRevozoruv-Präsentationen unter
%1

Präsentationen sind .pro- oder .pro7-Dateien. Ist dies ein ProRevozoruv-Stammordner, liegen sie unter Libraries.</translation>
    </message>
    <message>
        <source>Folder added</source>
        <translation>Ordner hinzugefügt</translation>
    </message>
    <message>
        <source>Nothing to import.</source>
        <translation>Nichts zu importieren.</translation>
    </message>
    <message>
        <source>• Skipped %1 — QIV can&apos;t import this kind of file</source>
        <translation>• %1 übersprungen – QIV kann diese Dateiart nicht importieren</translation>
    </message>
    <message>
        <source>• Skipped %1 — no library available</source>
        <translation>• %1 übersprungen – keine Bibliothek verfügbar</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install LibreOffice from https://www.libreoffice.org/download/ to get the real slides.</source>
        <translation>LibreOffice ist nicht installiert – %1 nur als Text importiert. Installieren Sie LibreOffice von https://www.libreoffice.org/download/, um die echten Folien zu erhalten.</translation>
    </message>
    <message>
        <source>✓ Imported %1 (Media library)</source>
        <translation>✓ %1 importiert (Medienbibliothek)</translation>
    </message>
    <message>
        <source>• Skipped %1 — no lyrics in it</source>
        <translation>• %1 übersprungen – kein Liedtext darin</translation>
    </message>
    <message numerus="yes">
        <source>Found %n presentation(s).</source>
        <translation>
            <numerusform>%n Präsentation gefunden.</numerusform>
            <numerusform>%n Präsentationen gefunden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them were already on the list.</source>
        <translation>
            <numerusform>%n davon war schon in der Liste.</numerusform>
            <numerusform>%n davon waren schon in der Liste.</numerusform>
        </translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Importiert…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>%1 wird importiert…</translation>
    </message>
    <message>
        <source>Import cancelled: the rest of the queue was not imported.</source>
        <translation>Import abgebrochen: Der Rest der Warteschlange wurde nicht importiert.</translation>
    </message>
    <message>
        <source>a song</source>
        <translation>ein Lied</translation>
    </message>
    <message>
        <source>a presentation in the library</source>
        <translation>eine Präsentation in der Bibliothek</translation>
    </message>
    <message>
        <source>a plan with its cues</source>
        <translation>ein Ablauf mit seinen Ablaufpunkten</translation>
    </message>
    <message>
        <source>a theme</source>
        <translation>ein Design</translation>
    </message>
    <message>
        <source>the whole library: songs, media, themes and plans</source>
        <translation>die ganze Bibliothek: Lieder, Medien, Designs und Abläufe</translation>
    </message>
    <message>
        <source>the whole ProRevozoruv library: songs, media and plans</source>
        <translation>die ganze ProRevozoruv-Bibliothek: Lieder, Medien und Abläufe</translation>
    </message>
    <message>
        <source>an item of the media library</source>
        <translation>ein Element der Medienbibliothek</translation>
    </message>
    <message>
        <source>skipped — QIV can&apos;t import this kind of file</source>
        <translation>übersprungen — QIV kann diese Art von Datei nicht importieren</translation>
    </message>
    <message>
        <source>skipped — no library available</source>
        <translation>übersprungen — keine Bibliothek verfügbar</translation>
    </message>
    <message>
        <source>%1   —   %2   →   %3</source>
        <translation>%1   —   %2   →   %3</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>BILD</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>VIDEO</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>UNBEKANNT</translation>
    </message>
    <message>
        <source>PLAIN TEXT</source>
        <translation>NUR TEXT</translation>
    </message>
    <message>
        <source>PRESENTATION</source>
        <translation>PRÄSENTATION</translation>
    </message>
    <message>
        <source>BIBLE XML</source>
        <translation>BIBEL-XML</translation>
    </message>
    <message>
        <source>PROREVOZORUV HOME</source>
        <translation>PROREVOZORUV-ORDNER</translation>
    </message>
    <message>
        <source>PROREVOZORUV THEME</source>
        <translation>PROREVOZORUV-DESIGN</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) queued</source>
        <translation>
            <numerusform>%n Datei in der Warteschlange</numerusform>
            <numerusform>%n Dateien in der Warteschlange</numerusform>
        </translation>
    </message>
    <message>
        <source>skipped — not a text file</source>
        <translation>übersprungen – keine Textdatei</translation>
    </message>
    <message numerus="yes">
        <source>%n songs</source>
        <translation>
            <numerusform>%n Lied</numerusform>
            <numerusform>%n Lieder</numerusform>
        </translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>QUELLE</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>VORSCHAU</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORT</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>ÜBERSICHT</translation>
    </message>
    <message>
        <source>✓ Imported %1 → %2 (%3, %4) — Library</source>
        <translation>✓ %1 → %2 importiert (%3, %4) – Bibliothek</translation>
    </message>
    <message numerus="yes">
        <source>%n sections</source>
        <translation>
            <numerusform>%n Abschnitt</numerusform>
            <numerusform>%n Abschnitte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n Zeile</numerusform>
            <numerusform>%n Zeilen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::Lane</name>
    <message>
        <source>Audience Visual</source>
        <translation>Publikumsbild</translation>
    </message>
    <message>
        <source>Stage Confidence</source>
        <translation>Bühnen-Vorschau</translation>
    </message>
    <message>
        <source>Stream Graphic</source>
        <translation>Stream-Grafik</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Werkzeug</translation>
    </message>
    <message>
        <source>Audio / Translation</source>
        <translation>Audio / Übersetzung</translation>
    </message>
</context>
<context>
    <name>qiv::LaunchPromptPill</name>
    <message>
        <source>Waiting for a quiet moment so it doesn&apos;t interrupt a live service. Click to open it now.</source>
        <translation>Wartet auf einen ruhigen Moment, um einen Live-Gottesdienst nicht zu stören. Klicken, um es jetzt zu öffnen.</translation>
    </message>
    <message>
        <source>TOUR</source>
        <translation>RUNDGANG</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>NEUHEITEN</translation>
    </message>
    <message>
        <source>PRIVACY CHOICE</source>
        <translation>DATENSCHUTZ</translation>
    </message>
    <message>
        <source>USE QIV FOR</source>
        <translation>QIV NUTZEN FÜR</translation>
    </message>
</context>
<context>
    <name>qiv::LayerNoticeWatch</name>
    <message>
        <source>The “%1” look hides media.</source>
        <translation>Der Look „%1“ blendet Medien aus.</translation>
    </message>
    <message>
        <source>The “%1” look hides lower thirds.</source>
        <translation>Der Look „%1“ blendet Bauchbinden aus.</translation>
    </message>
    <message>
        <source>The “%1” look hides messages.</source>
        <translation>Der Look „%1“ blendet Meldungen aus.</translation>
    </message>
    <message>
        <source>Media is cleared (%1).</source>
        <translation>Medien sind ausgeblendet (%1).</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEDIEN</translation>
    </message>
    <message>
        <source>Show anyway</source>
        <translation>Trotzdem zeigen</translation>
    </message>
    <message>
        <source>This media cannot be played, so the audience does not see it: %1</source>
        <translation>Diese Medien lassen sich nicht abspielen, deshalb sieht das Publikum sie nicht: %1</translation>
    </message>
</context>
<context>
    <name>qiv::LearnTimingDialog</name>
    <message>
        <source>Learn Timing</source>
        <translation>Timing lernen</translation>
    </message>
    <message>
        <source>LEARN TIMING</source>
        <translation>TIMING LERNEN</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Rückgängig (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Wiederholen (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Delete clip</source>
        <translation>Clip löschen</translation>
    </message>
    <message>
        <source>space marks the next slide · drag to move · right edge trims · ⌫ deletes · Ctrl+Z undo</source>
        <translation>Leertaste markiert die nächste Folie · ziehen zum Verschieben · rechte Kante kürzt · ⌫ löscht · Ctrl+Z rückgängig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n slide(s)</source>
        <translation>
            <numerusform>%1 / %n Folie</numerusform>
            <numerusform>%1 / %n Folien</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 px/s</source>
        <translation>%1 px/s</translation>
    </message>
    <message>
        <source>All placed</source>
        <translation>Alle gesetzt</translation>
    </message>
    <message>
        <source>Mark Slide %1</source>
        <translation>Folie %1 markieren</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>WEITER</translation>
    </message>
    <message>
        <source>playhead %1</source>
        <translation>Abspielposition %1</translation>
    </message>
    <message>
        <source>start detection (acoustic ID on) and play the recording</source>
        <translation>Erkennung starten (akustische Erkennung an) und die Aufnahme abspielen</translation>
    </message>
</context>
<context>
    <name>qiv::LearnedTranscriptionsDialog</name>
    <message>
        <source>Learned Transcriptions</source>
        <translation>Gelernte Transkriptionen</translation>
    </message>
    <message>
        <source>LEARNED TRANSCRIPTIONS</source>
        <translation>GELERNTE TRANSKRIPTIONEN</translation>
    </message>
    <message>
        <source>CAPTURE A CORRECTION</source>
        <translation>KORREKTUR ERFASSEN</translation>
    </message>
    <message>
        <source>Pick a cue…</source>
        <translation>Ablaufpunkt wählen…</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>What Whisper heard, verbatim…</source>
        <translation>Was Whisper gehört hat, wörtlich…</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Festhalten</translation>
    </message>
    <message>
        <source>No corrections yet. Capture one above to teach detection.</source>
        <translation>Noch keine Korrekturen. Erfassen Sie oben eine, um die Erkennung zu schulen.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles ausblenden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Confidence: %1%</source>
        <translation>Sicherheit: %1%</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Folie %1</translation>
    </message>
    <message>
        <source>Captured. Detection uses it from the next time it starts listening.</source>
        <translation>Erfasst. Die Erkennung nutzt es ab dem nächsten Start des Zuhörens.</translation>
    </message>
    <message>
        <source>Not captured: this slide already has a line with these words.</source>
        <translation>Nicht erfasst: Diese Folie hat schon eine Zeile mit diesen Wörtern.</translation>
    </message>
    <message>
        <source>(missing cue)</source>
        <translation>(Ablaufpunkt fehlt)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryList</name>
    <message>
        <source>LIBRARY</source>
        <translation>BIBLIOTHEK</translation>
    </message>
    <message>
        <source>New song or presentation</source>
        <translation>Neues Lied oder neue Präsentation</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>Neues Lied…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>Neue Präsentation…</translation>
    </message>
    <message>
        <source>Search title or lyrics...</source>
        <translation>Titel oder Liedtext suchen...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Songs</source>
        <translation>Lieder</translation>
    </message>
    <message>
        <source>Presentations</source>
        <translation>Präsentationen</translation>
    </message>
    <message>
        <source>No matches.</source>
        <translation>Keine Treffer.</translation>
    </message>
    <message>
        <source>No songs in the library yet.</source>
        <translation>Noch keine Lieder in der Bibliothek.</translation>
    </message>
    <message>
        <source>No presentations in the library yet.</source>
        <translation>Noch keine Präsentationen in der Bibliothek.</translation>
    </message>
    <message>
        <source>Nothing in the library yet.</source>
        <translation>Noch nichts in der Bibliothek.</translation>
    </message>
    <message>
        <source>Preview Song</source>
        <translation>Liedvorschau</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Vorschau schließen</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Zum Ablauf hinzufügen</translation>
    </message>
    <message>
        <source>Edit Song…</source>
        <translation>Lied bearbeiten…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>Timing lernen…</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>Aus der Bibliothek entfernen</translation>
    </message>
    <message>
        <source>Edit Presentation…</source>
        <translation>Präsentation bearbeiten…</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from the library? Cues already in the plan keep their words.</source>
        <translation>&quot;%1&quot; aus der Bibliothek entfernen? Ablaufpunkte, die schon im Ablauf sind, behalten ihren Text.</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from the library? Cues already in the plan keep their words.</source>
        <translation>
            <numerusform>%n Lied aus der Bibliothek entfernen? Ablaufpunkte im Ablauf behalten ihren Text.</numerusform>
            <numerusform>%n Lieder aus der Bibliothek entfernen? Ablaufpunkte im Ablauf behalten ihren Text.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from Library</source>
        <translation>
            <numerusform>%n Lied aus der Bibliothek entfernen</numerusform>
            <numerusform>%n Lieder aus der Bibliothek entfernen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryRowDelegate</name>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Zum Ablauf hinzufügen</translation>
    </message>
    <message>
        <source>NOT SAVED</source>
        <translation>NICHT GESPEICHERT</translation>
    </message>
</context>
<context>
    <name>qiv::LibrarySafetyBanner</name>
    <message>
        <source>RESTORE BACKUP</source>
        <translation>SICHERUNG WIEDERHERSTELLEN</translation>
    </message>
    <message>
        <source>SHOW FILE</source>
        <translation>DATEI ZEIGEN</translation>
    </message>
    <message>
        <source>SHOW BACKUPS</source>
        <translation>SICHERUNGEN ZEIGEN</translation>
    </message>
    <message>
        <source>START FRESH</source>
        <translation>NEU BEGINNEN</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>LIBRARY SET ASIDE — SAVING PAUSED</source>
        <translation>BIBLIOTHEK BEISEITEGELEGT – SPEICHERN PAUSIERT</translation>
    </message>
    <message>
        <source>RESTORED — RESTART TO LOAD</source>
        <translation>WIEDERHERGESTELLT – NEU STARTEN ZUM LADEN</translation>
    </message>
    <message>
        <source>The latest backup is back in place. Restart QIV when you are ready to load it; saving stays paused until then so nothing on screen overwrites it.</source>
        <translation>Die letzte Sicherung ist wieder an ihrem Platz. Starten Sie QIV neu, wenn Sie bereit sind, sie zu laden; bis dahin bleibt das Speichern pausiert, damit nichts auf dem Bildschirm sie überschreibt.</translation>
    </message>
    <message>
        <source>CHANGES ARE NOT BEING SAVED</source>
        <translation>ÄNDERUNGEN WERDEN NICHT GESPEICHERT</translation>
    </message>
    <message>
        <source>The library backup could not be written. Check the free space in the backups folder.</source>
        <translation>Die Bibliothekssicherung konnte nicht geschrieben werden. Prüfen Sie den freien Platz im Sicherungsordner.</translation>
    </message>
    <message>
        <source>No readable backup was found. Use Show Backups to pick a file by hand.</source>
        <translation>Keine lesbare Sicherung gefunden. Wählen Sie mit „Sicherungen zeigen“ eine Datei von Hand.</translation>
    </message>
    <message>
        <source>%1, so it was set aside, not deleted.</source>
        <translation>%1, deshalb wurde die Bibliothek beiseitegelegt und nicht gelöscht.</translation>
    </message>
    <message>
        <source>%1, so it was moved aside, not deleted, to %2.</source>
        <translation>%1, deshalb wurde die Bibliothek nicht gelöscht, sondern nach %2 verschoben.</translation>
    </message>
    <message>
        <source>LIBRARY JOURNAL KEPT ASIDE</source>
        <translation>BIBLIOTHEKSJOURNAL BEISEITEGELEGT</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n change(s) kept in memory, saved as soon as the library can be written; quitting before then loses them.</source>
        <translation>
            <numerusform>%1 – %n Änderung wird im Arbeitsspeicher gehalten und gespeichert, sobald in die Bibliothek geschrieben werden kann; wird QIV vorher beendet, geht sie verloren.</numerusform>
            <numerusform>%1 – %n Änderungen werden im Arbeitsspeicher gehalten und gespeichert, sobald in die Bibliothek geschrieben werden kann; wird QIV vorher beendet, gehen sie verloren.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LiveLevelMeter</name>
    <message>
        <source>Mic level</source>
        <translation>Mikrofonpegel</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>Bei QIV kommt kein Ton an.</translation>
    </message>
    <message>
        <source>Mic level %1%</source>
        <translation>Mikrofonpegel %1%</translation>
    </message>
</context>
<context>
    <name>qiv::LiveOutputWindow</name>
    <message>
        <source>QIV Output</source>
        <translation>QIV-Ausgabe</translation>
    </message>
</context>
<context>
    <name>qiv::LookEditorDialog</name>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Slide</source>
        <comment>layer</comment>
        <translation>Folie</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medien</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>Requisiten</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Ankündigungen</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>Videoeingang</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>Look-Editor</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>LOOKS</translation>
    </message>
    <message>
        <source>New Look</source>
        <translation>Neuer Look</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Edit Look</source>
        <translation>Look bearbeiten</translation>
    </message>
    <message>
        <source>ON SCREEN NOW</source>
        <translation>JETZT AUF DEM BILDSCHIRM</translation>
    </message>
    <message>
        <source>Each screen can have its own theme and visible layers under this Look.</source>
        <translation>Jeder Bildschirm kann in diesem Look ein eigenes Design und eigene sichtbare Ebenen haben.</translation>
    </message>
    <message>
        <source>Save keeps your changes. The screens change when you press Make Live.</source>
        <translation>Speichern behält Ihre Änderungen. Die Bildschirme ändern sich, wenn Sie „Live schalten“ drücken.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>Von den Bildschirmen nehmen</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>Diesen Look von den Bildschirmen nehmen. Sie kehren zum angewendeten Design zurück.</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Live schalten</translation>
    </message>
    <message>
        <source>Save this Look and put it on the screens now.</source>
        <translation>Diesen Look speichern und jetzt auf die Bildschirme bringen.</translation>
    </message>
    <message>
        <source>IDENTITY</source>
        <translation>IDENTITÄT</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Look name</source>
        <translation>Name des Looks</translation>
    </message>
    <message>
        <source>ALL SCREENS</source>
        <translation>ALLE BILDSCHIRME</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>(per-screen)</source>
        <translation>(je Bildschirm)</translation>
    </message>
    <message>
        <source>PER-SCREEN SETTINGS</source>
        <translation>EINSTELLUNGEN JE BILDSCHIRM</translation>
    </message>
    <message>
        <source>Delete Look</source>
        <translation>Look löschen</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>„%1“ löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Every screen follows its own setting below.</source>
        <translation>Jeder Bildschirm folgt unten seiner eigenen Einstellung.</translation>
    </message>
    <message>
        <source>Every screen uses this theme, whatever the cue says. A screen with its own theme below still wins.</source>
        <translation>Jeder Bildschirm nutzt dieses Design, egal was der Ablaufpunkt sagt. Ein Bildschirm mit eigenem Design unten hat trotzdem Vorrang.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>(No screens defined in this presentation)</source>
        <translation>(In dieser Präsentation sind keine Bildschirme festgelegt)</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Give it its own screen</source>
        <translation>Eigenen Bildschirm geben</translation>
    </message>
    <message>
        <source>Move this output to a screen of its own, so this Look can give it a different theme and layers.</source>
        <translation>Diese Ausgabe auf einen eigenen Bildschirm legen, damit dieser Look ihr ein anderes Design und andere Ebenen geben kann.</translation>
    </message>
    <message>
        <source>These outputs show the same picture. To treat one differently, give it its own screen.</source>
        <translation>Diese Ausgaben zeigen dasselbe Bild. Um eine anders zu behandeln, geben Sie ihr einen eigenen Bildschirm.</translation>
    </message>
    <message>
        <source>(no override)</source>
        <translation>(nicht überschrieben)</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Ebenen</translation>
    </message>
    <message>
        <source>%1 layer</source>
        <translation>Ebene %1</translation>
    </message>
    <message>
        <source>LAYER</source>
        <translation>EBENE</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>DECKKRAFT</translation>
    </message>
    <message>
        <source>BLEND</source>
        <translation>MISCHEN</translation>
    </message>
    <message>
        <source>TRANSITION</source>
        <translation>ÜBERGANG</translation>
    </message>
</context>
<context>
    <name>qiv::LooksWorkspace</name>
    <message>
        <source>Click to pick. Double-click or Make Live to put it on the screens.</source>
        <translation>Klicken zum Wählen. Doppelklick oder „Live schalten“ bringt ihn auf die Bildschirme.</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Live schalten</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>Von den Bildschirmen nehmen</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>Diesen Look von den Bildschirmen nehmen. Sie kehren zum angewendeten Design zurück.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>DESIGNS</translation>
    </message>
    <message>
        <source>Edit Themes</source>
        <translation>Designs bearbeiten</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>LOOKS</translation>
    </message>
    <message>
        <source>Edit Looks</source>
        <translation>Looks bearbeiten</translation>
    </message>
    <message>
        <source>Delete theme</source>
        <translation>Design löschen</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 gewählt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Delete this theme? This cannot be undone.</source>
        <translation>Dieses Design löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>Designs löschen</translation>
    </message>
    <message>
        <source>No Looks authored. A Look is a named per-screen theme assignment — for example, Worship&apos;s audience screen on a warm theme while the stage screen runs a high-contrast cue list.</source>
        <translation>Keine Looks angelegt. Ein Look ist eine benannte Design-Zuordnung je Bildschirm – zum Beispiel der Publikumsbildschirm im Lobpreis mit einem warmen Design, während der Bühnenbildschirm eine kontrastreiche Ablaufpunkt-Liste zeigt.</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s)</source>
        <translation>
            <numerusform>%n Bildschirm</numerusform>
            <numerusform>%n Bildschirme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes</source>
        <translation>
            <numerusform>%n Design löschen</numerusform>
            <numerusform>%n Designs löschen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>%n Design löschen? Das kann nicht rückgängig gemacht werden.</numerusform>
            <numerusform>%n Designs löschen? Das kann nicht rückgängig gemacht werden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdForm</name>
    <message>
        <source>Lower Third</source>
        <translation>Bauchbinde</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>BAUCHBINDE</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TITEL</translation>
    </message>
    <message>
        <source>SUBTITLE (optional)</source>
        <translation>UNTERTITEL (optional)</translation>
    </message>
    <message>
        <source>DESIGN</source>
        <translation>GESTALTUNG</translation>
    </message>
    <message>
        <source>Theme default (%1)</source>
        <translation>Design-Standard (%1)</translation>
    </message>
    <message>
        <source>Hide automatically</source>
        <translation>Automatisch ausblenden</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>ALIGNMENT</source>
        <translation>AUSRICHTUNG</translation>
    </message>
    <message>
        <source>BOTTOM MARGIN</source>
        <translation>UNTERER RAND</translation>
    </message>
    <message>
        <source>BACKGROUND OPACITY</source>
        <translation>HINTERGRUND-DECKKRAFT</translation>
    </message>
    <message>
        <source>TITLE SIZE</source>
        <translation>TITELGRÖSSE</translation>
    </message>
    <message>
        <source>SUBTITLE SIZE</source>
        <translation>UNTERTITELGRÖSSE</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>AKZENT</translation>
    </message>
    <message>
        <source>TEXT COLOR</source>
        <translation>TEXTFARBE</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation>Akzentfarbe</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdsDialog</name>
    <message>
        <source>Lower Thirds</source>
        <translation>Bauchbinden</translation>
    </message>
    <message>
        <source>LOWER THIRDS</source>
        <translation>BAUCHBINDEN</translation>
    </message>
    <message>
        <source>New lower third</source>
        <translation>Neue Bauchbinde</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No lower thirds yet</source>
        <translation>Noch keine Bauchbinden</translation>
    </message>
    <message>
        <source>Tap + to create one — e.g. speaker name and role.</source>
        <translation>Tippen Sie auf +, um eine anzulegen – z. B. Name und Funktion des Sprechers.</translation>
    </message>
    <message>
        <source>Create Lower Third</source>
        <translation>Bauchbinde anlegen</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(ohne Titel)</translation>
    </message>
    <message>
        <source>hides after %1 s</source>
        <translation>blendet nach %1 s aus</translation>
    </message>
    <message>
        <source>Already in Cue Plan</source>
        <translation>Schon im Ablauf</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Zum Ablauf hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>HIDE</source>
        <translation>AUSBL.</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>AUSLÖSEN</translation>
    </message>
</context>
<context>
    <name>qiv::MediaTray</name>
    <message>
        <source>Collapse / expand the media tray</source>
        <translation>Medienleiste ein-/ausklappen</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEDIEN</translation>
    </message>
    <message>
        <source>Search media…</source>
        <translation>Medien suchen…</translation>
    </message>
    <message>
        <source>Show favorites only</source>
        <translation>Nur Favoriten zeigen</translation>
    </message>
    <message>
        <source>ADD FILES</source>
        <translation>HINZUFÜGEN</translation>
    </message>
    <message>
        <source>Thumbnail size</source>
        <translation>Vorschaugröße</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>%1 gesamt</translation>
    </message>
    <message>
        <source>PLAYLISTS</source>
        <translation>PLAYLISTS</translation>
    </message>
    <message>
        <source>New playlist, folder or smart playlist</source>
        <translation>Neue Playlist, neuer Ordner oder intelligente Playlist</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Kein Ordner gewählt</translation>
    </message>
    <message>
        <source>Plays through on its own</source>
        <translation>Läuft von selbst durch</translation>
    </message>
    <message>
        <source>Drop files here, or click Add Files.</source>
        <translation>Dateien hierher ziehen oder auf „Dateien hinzufügen“ klicken.</translation>
    </message>
    <message>
        <source>“%1” is empty</source>
        <translation>„%1“ ist leer</translation>
    </message>
    <message>
        <source>Folders hold playlists, not media</source>
        <translation>Ordner enthalten Playlists, keine Medien</translation>
    </message>
    <message>
        <source>Select a playlist inside it, or right-click to add one.</source>
        <translation>Wählen Sie eine Playlist darin, oder fügen Sie per Rechtsklick eine hinzu.</translation>
    </message>
    <message>
        <source>This smart playlist&apos;s folder can&apos;t be found</source>
        <translation>Der Ordner dieser intelligenten Playlist ist nicht zu finden</translation>
    </message>
    <message>
        <source>This folder has no media in it</source>
        <translation>In diesem Ordner sind keine Medien</translation>
    </message>
    <message>
        <source>Right-click the playlist to choose a folder.</source>
        <translation>Rechtsklick auf die Playlist, um einen Ordner zu wählen.</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>Mediendatei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>On screen now</source>
        <translation>Jetzt auf dem Bildschirm</translation>
    </message>
    <message>
        <source>Playing as the background</source>
        <translation>Läuft als Hintergrund</translation>
    </message>
    <message>
        <source>Playing — click again to stop</source>
        <translation>Läuft – erneut klicken zum Stoppen</translation>
    </message>
    <message>
        <source>You can&apos;t add files to a smart playlist</source>
        <translation>Zu einer intelligenten Playlist können Sie keine Dateien hinzufügen</translation>
    </message>
    <message>
        <source>A smart playlist shows whatever is in its folder. Put the files in that folder, or choose another playlist.</source>
        <translation>Eine intelligente Playlist zeigt, was in ihrem Ordner liegt. Legen Sie die Dateien in diesen Ordner oder wählen Sie eine andere Playlist.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Add media to the library</source>
        <translation>Medien zur Bibliothek hinzufügen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation>Kein Favorit mehr</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Scale to Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Scale to Fill</source>
        <translation>Füllend skalieren</translation>
    </message>
    <message>
        <source>Stretch to Fill</source>
        <translation>Auf Fläche strecken</translation>
    </message>
    <message>
        <source>Scale + Blur</source>
        <translation>Skalieren + Unschärfe</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Einmal abspielen</translation>
    </message>
    <message>
        <source>Default (loop)</source>
        <translation>Standard (Schleife)</translation>
    </message>
    <message>
        <source>Default (play once)</source>
        <translation>Standard (einmal abspielen)</translation>
    </message>
    <message>
        <source>Color Tag</source>
        <translation>Farbmarkierung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Zur Playlist hinzufügen</translation>
    </message>
    <message>
        <source>(no playlists)</source>
        <translation>(keine Playlists)</translation>
    </message>
    <message>
        <source>New Playlist…</source>
        <translation>Neue Playlist…</translation>
    </message>
    <message>
        <source>Remove from Playlist</source>
        <translation>Aus der Playlist entfernen</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Vordergrund</translation>
    </message>
    <message>
        <source>Send to Background</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Send Live</source>
        <translation>Live senden</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>Hintergrund ausblenden</translation>
    </message>
    <message>
        <source>When Video Ends</source>
        <translation>Am Videoende</translation>
    </message>
    <message>
        <source>Hold Last Frame</source>
        <translation>Letztes Bild halten</translation>
    </message>
    <message>
        <source>Black After Last Frame</source>
        <translation>Nach letztem Bild schwarz</translation>
    </message>
    <message>
        <source>Clear After Last Frame</source>
        <translation>Nach letztem Bild ausblenden</translation>
    </message>
    <message>
        <source>Fade to Black</source>
        <translation>Auf Schwarz abblenden</translation>
    </message>
    <message>
        <source>Fade to Clear</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Remove from library</source>
        <translation>Aus der Bibliothek entfernen</translation>
    </message>
    <message>
        <source>Locate Missing File</source>
        <translation>Fehlende Datei suchen</translation>
    </message>
    <message>
        <source>Other missing files were also found in %1.</source>
        <translation>Weitere fehlende Dateien wurden ebenfalls in %1 gefunden.</translation>
    </message>
    <message>
        <source>New Playlist</source>
        <translation>Neue Playlist</translation>
    </message>
    <message>
        <source>New Playlist Folder</source>
        <translation>Neuer Playlist-Ordner</translation>
    </message>
    <message>
        <source>New Smart Playlist…</source>
        <translation>Neue intelligente Playlist…</translation>
    </message>
    <message>
        <source>Untitled Folder</source>
        <translation>Ordner ohne Titel</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>New Smart Playlist</source>
        <translation>Neue intelligente Playlist</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Delete “%1” and everything in it?</source>
        <translation>„%1“ und alles darin löschen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Smart Playlist Behavior</source>
        <translation>Verhalten der intelligenten Playlist</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Dateiort öffnen</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>Ordner ändern…</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Ordner ändern</translation>
    </message>
    <message>
        <source>Play Through</source>
        <translation>Durchlaufen</translation>
    </message>
    <message>
        <source>Off — wait for me</source>
        <translation>Aus – auf mich warten</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>Der Reihe nach</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Start Again After the Last</source>
        <translation>Nach dem letzten neu beginnen</translation>
    </message>
    <message>
        <source>Show Each Picture For</source>
        <translation>Jedes Bild zeigen für</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>Start Playing</source>
        <translation>Abspielen starten</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Abspielen stoppen</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Verschieben nach</translation>
    </message>
    <message>
        <source>Top Level</source>
        <translation>Oberste Ebene</translation>
    </message>
    <message>
        <source>No Videos yet</source>
        <translation>Noch keine Videos</translation>
    </message>
    <message>
        <source>No Motions yet</source>
        <translation>Noch keine Motions</translation>
    </message>
    <message>
        <source>No Audio yet</source>
        <translation>Noch kein Audio</translation>
    </message>
    <message>
        <source>No Slides yet</source>
        <translation>Noch keine Folien</translation>
    </message>
    <message>
        <source>No Photos yet</source>
        <translation>Noch keine Fotos</translation>
    </message>
    <message numerus="yes">
        <source>Reconnected %n files</source>
        <translation>
            <numerusform>%n Datei wieder verknüpft</numerusform>
            <numerusform>%n Dateien wieder verknüpft</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlists and folders inside it will be deleted too. The media stays in the library.</source>
        <translation>
            <numerusform>%n Playlist oder Ordner darin wird mit gelöscht. Die Medien bleiben in der Bibliothek.</numerusform>
            <numerusform>%n Playlists und Ordner darin werden mit gelöscht. Die Medien bleiben in der Bibliothek.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::MicProcessingSection</name>
    <message>
        <source>Microphone clean-up</source>
        <translation>Mikrofon-Aufbereitung</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Singing</source>
        <translation>Gesang</translation>
    </message>
    <message>
        <source>Microphone preset</source>
        <translation>Mikrofon-Voreinstellung</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Show detailed settings</source>
        <translation>Detaileinstellungen zeigen</translation>
    </message>
    <message>
        <source>High-pass</source>
        <translation>Hochpass</translation>
    </message>
    <message>
        <source>High-pass frequency</source>
        <translation>Hochpass-Frequenz</translation>
    </message>
    <message>
        <source>Noise suppression</source>
        <translation>Rauschunterdrückung</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Noise gate</source>
        <translation>Noise Gate</translation>
    </message>
    <message>
        <source>Gate threshold</source>
        <translation>Gate-Schwelle</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>EQ</translation>
    </message>
    <message>
        <source>Low (120 Hz)</source>
        <translation>Tief (120 Hz)</translation>
    </message>
    <message>
        <source>Mid (1 kHz)</source>
        <translation>Mitte (1 kHz)</translation>
    </message>
    <message>
        <source>High (8 kHz)</source>
        <translation>Hoch (8 kHz)</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Kompressor</translation>
    </message>
    <message>
        <source>On the input only, before it joins QIV’s sound. Noise suppression adds 10 ms, which QIV takes off the sync offset.</source>
        <translation>Nur auf dem Eingang, bevor er sich mit dem QIV-Ton mischt. Die Rauschunterdrückung fügt 10 ms hinzu, die QIV vom Sync-Versatz abzieht.</translation>
    </message>
    <message>
        <source>Hide detailed settings</source>
        <translation>Detaileinstellungen ausblenden</translation>
    </message>
    <message>
        <source>Low rumble filter</source>
        <translation>Trittschallfilter</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Rauschminderung</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Gate</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Gate open</source>
        <translation>Gate offen</translation>
    </message>
    <message>
        <source>Gate closed</source>
        <translation>Gate zu</translation>
    </message>
</context>
<context>
    <name>qiv::ModeVocabulary</name>
    <message>
        <source>Sermon</source>
        <translation>Predigt</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Vortrag</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Vorlesung</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>End Service</source>
        <translation>Gottesdienst beenden</translation>
    </message>
    <message>
        <source>End Event</source>
        <translation>Veranstaltung beenden</translation>
    </message>
    <message>
        <source>End Lesson</source>
        <translation>Unterricht beenden</translation>
    </message>
    <message>
        <source>End Show</source>
        <translation>Show beenden</translation>
    </message>
    <message>
        <source>End Episode</source>
        <translation>Folge beenden</translation>
    </message>
    <message>
        <source>Hold / Resume Service</source>
        <translation>Gottesdienst halten / fortsetzen</translation>
    </message>
    <message>
        <source>Hold / Resume Event</source>
        <translation>Veranstaltung halten / fortsetzen</translation>
    </message>
    <message>
        <source>Hold / Resume Lesson</source>
        <translation>Unterricht halten / fortsetzen</translation>
    </message>
    <message>
        <source>Hold / Resume Show</source>
        <translation>Show halten / fortsetzen</translation>
    </message>
    <message>
        <source>Hold / Resume Episode</source>
        <translation>Folge halten / fortsetzen</translation>
    </message>
    <message>
        <source>(end of service)</source>
        <translation>(Ende des Gottesdienstes)</translation>
    </message>
    <message>
        <source>(end of event)</source>
        <translation>(Ende der Veranstaltung)</translation>
    </message>
    <message>
        <source>(end of lesson)</source>
        <translation>(Ende des Unterrichts)</translation>
    </message>
    <message>
        <source>(end of show)</source>
        <translation>(Ende der Show)</translation>
    </message>
    <message>
        <source>(end of episode)</source>
        <translation>(Ende der Folge)</translation>
    </message>
    <message>
        <source>End of the service plan</source>
        <translation>Ende des Gottesdienstablaufs</translation>
    </message>
    <message>
        <source>End of the event plan</source>
        <translation>Ende des Veranstaltungsablaufs</translation>
    </message>
    <message>
        <source>End of the lesson plan</source>
        <translation>Ende des Unterrichtsplans</translation>
    </message>
    <message>
        <source>End of the running order</source>
        <translation>Ende des Ablaufs</translation>
    </message>
    <message>
        <source>End of the rundown</source>
        <translation>Ende des Sendeablaufs</translation>
    </message>
    <message>
        <source>NEW SERVICE PLAN</source>
        <translation>NEUER GOTTESDIENSTABLAUF</translation>
    </message>
    <message>
        <source>NEW EVENT PLAN</source>
        <translation>NEUER VERANSTALTUNGSABLAUF</translation>
    </message>
    <message>
        <source>NEW LESSON PLAN</source>
        <translation>NEUER UNTERRICHTSPLAN</translation>
    </message>
    <message>
        <source>NEW RUNNING ORDER</source>
        <translation>NEUER ABLAUF</translation>
    </message>
    <message>
        <source>NEW RUNDOWN</source>
        <translation>NEUER SENDEABLAUF</translation>
    </message>
    <message>
        <source>e.g. Sunday Service</source>
        <translation>z. B. Sonntagsgottesdienst</translation>
    </message>
    <message>
        <source>e.g. Annual Conference</source>
        <translation>z. B. Jahreskonferenz</translation>
    </message>
    <message>
        <source>e.g. Biology 101 — Week 3</source>
        <translation>z. B. Biologie 101 – Woche 3</translation>
    </message>
    <message>
        <source>e.g. Opening Night</source>
        <translation>z. B. Premiere</translation>
    </message>
    <message>
        <source>e.g. Episode 12</source>
        <translation>z. B. Folge 12</translation>
    </message>
    <message>
        <source>Optional label (e.g. Sermon)</source>
        <translation>Optionale Bezeichnung (z. B. Predigt)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Keynote)</source>
        <translation>Optionale Bezeichnung (z. B. Keynote)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Lecture)</source>
        <translation>Optionale Bezeichnung (z. B. Vorlesung)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Act One)</source>
        <translation>Optionale Bezeichnung (z. B. Erster Akt)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Interview)</source>
        <translation>Optionale Bezeichnung (z. B. Interview)</translation>
    </message>
    <message>
        <source>e.g. Pastor John Mensah</source>
        <translation>z. B. Pastor John Mensah</translation>
    </message>
    <message>
        <source>e.g. Dr. Ada Okafor</source>
        <translation>z. B. Dr. Ada Okafor</translation>
    </message>
    <message>
        <source>e.g. Ms. Clara Jensen</source>
        <translation>z. B. Frau Clara Jensen</translation>
    </message>
    <message>
        <source>e.g. Lady Macbeth</source>
        <translation>z. B. Lady Macbeth</translation>
    </message>
    <message>
        <source>e.g. Samuel Adeyemi</source>
        <translation>z. B. Samuel Adeyemi</translation>
    </message>
    <message>
        <source>e.g. Senior Pastor, Grace Chapel</source>
        <translation>z. B. Hauptpastor, Grace Chapel</translation>
    </message>
    <message>
        <source>e.g. Chief Executive, Northwind Ltd</source>
        <translation>z. B. Geschäftsführer, Northwind GmbH</translation>
    </message>
    <message>
        <source>e.g. Science Teacher, Hillside School</source>
        <translation>z. B. Biologielehrerin, Hillside-Schule</translation>
    </message>
    <message>
        <source>e.g. Played by Maria Lindqvist</source>
        <translation>z. B. Gespielt von Maria Lindqvist</translation>
    </message>
    <message>
        <source>e.g. Founder, Brightwave Studio</source>
        <translation>z. B. Gründer, Brightwave Studio</translation>
    </message>
    <message>
        <source>Also add to current service</source>
        <translation>Auch zum aktuellen Gottesdienst hinzufügen</translation>
    </message>
    <message>
        <source>Also add to current event</source>
        <translation>Auch zur aktuellen Veranstaltung hinzufügen</translation>
    </message>
    <message>
        <source>Also add to current lesson</source>
        <translation>Auch zum aktuellen Unterricht hinzufügen</translation>
    </message>
    <message>
        <source>Also add to current show</source>
        <translation>Auch zur aktuellen Show hinzufügen</translation>
    </message>
    <message>
        <source>Also add to current episode</source>
        <translation>Auch zur aktuellen Folge hinzufügen</translation>
    </message>
    <message>
        <source>Take the order of service live from the top and auto-advance through it</source>
        <translation>Den Gottesdienstablauf von oben live nehmen und automatisch durchschalten</translation>
    </message>
    <message>
        <source>Take the event plan live from the top and auto-advance through it</source>
        <translation>Den Veranstaltungsablauf von oben live nehmen und automatisch durchschalten</translation>
    </message>
    <message>
        <source>Take the lesson plan live from the top and auto-advance through it</source>
        <translation>Den Unterrichtsplan von oben live nehmen und automatisch durchschalten</translation>
    </message>
    <message>
        <source>Take the running order live from the top and auto-advance through it</source>
        <translation>Den Ablauf von oben live nehmen und automatisch durchschalten</translation>
    </message>
    <message>
        <source>Take the rundown live from the top and auto-advance through it</source>
        <translation>Den Sendeablauf von oben live nehmen und automatisch durchschalten</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>QIV nimmt diesen Gottesdienstablauf zur gewählten Zeit automatisch auf Sendung.</translation>
    </message>
    <message>
        <source>QIV will take this event plan On Air automatically at the chosen time.</source>
        <translation>QIV nimmt diesen Veranstaltungsablauf zur gewählten Zeit automatisch auf Sendung.</translation>
    </message>
    <message>
        <source>QIV will take this lesson plan On Air automatically at the chosen time.</source>
        <translation>QIV nimmt diesen Unterrichtsplan zur gewählten Zeit automatisch auf Sendung.</translation>
    </message>
    <message>
        <source>QIV will take this running order On Air automatically at the chosen time.</source>
        <translation>QIV nimmt diesen Ablauf zur gewählten Zeit automatisch auf Sendung.</translation>
    </message>
    <message>
        <source>QIV will take this rundown On Air automatically at the chosen time.</source>
        <translation>QIV nimmt diesen Sendeablauf zur gewählten Zeit automatisch auf Sendung.</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Gemeinde</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Veranstaltungen</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Bildung</translation>
    </message>
    <message>
        <source>Stage (theatre)</source>
        <translation>Bühne (Theater)</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Rundfunk</translation>
    </message>
</context>
<context>
    <name>qiv::NdiSender</name>
    <message>
        <source>NDI runtime not found — install NDI, then relaunch QIV.</source>
        <translation>NDI-Laufzeit nicht gefunden – installieren Sie NDI und starten Sie QIV neu.</translation>
    </message>
    <message>
        <source>NDI sender could not be created.</source>
        <translation>NDI-Sender konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>NDI sender did not stop cleanly; left running to avoid a crash.</source>
        <translation>NDI-Sender hat nicht sauber gestoppt; läuft weiter, um einen Absturz zu vermeiden.</translation>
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
        <translation>Form</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Jordan Ellis</source>
        <translation>Jordan Ellis</translation>
    </message>
    <message>
        <source>Senior Pastor</source>
        <translation>Hauptpastor</translation>
    </message>
    <message>
        <source>Welcome Home</source>
        <translation>Willkommen zu Hause</translation>
    </message>
    <message>
        <source>Sunday Service · 10 am</source>
        <translation>Sonntagsgottesdienst · 10 Uhr</translation>
    </message>
    <message>
        <source>Love God</source>
        <translation>Gott lieben</translation>
    </message>
    <message>
        <source>Love people</source>
        <translation>Menschen lieben</translation>
    </message>
    <message>
        <source>Serve the city</source>
        <translation>Der Stadt dienen</translation>
    </message>
    <message>
        <source>Do all the good you can, by all the means you can.</source>
        <translation>Tu alles Gute, das du kannst, mit allen Mitteln, die du hast.</translation>
    </message>
    <message>
        <source>Join us after the service for food and friends.</source>
        <translation>Bleib nach dem Gottesdienst zu Essen und Gemeinschaft.</translation>
    </message>
    <message>
        <source>Sunday · 4 pm · Hall B</source>
        <translation>Sonntag · 16 Uhr · Saal B</translation>
    </message>
    <message>
        <source>Thank you for serving</source>
        <translation>Danke für deinen Dienst</translation>
    </message>
    <message>
        <source>Verse 1</source>
        <translation>Strophe 1</translation>
    </message>
    <message>
        <source>Amazing grace, how sweet the sound</source>
        <translation>O Gnade Gottes, wunderbar</translation>
    </message>
    <message>
        <source>That saved a wretch like me</source>
        <translation>hast du errettet mich</translation>
    </message>
    <message>
        <source>I once was lost, but now am found</source>
        <translation>Ich war verloren ganz und gar</translation>
    </message>
    <message>
        <source>For God so loved the world, that he gave his only begotten Son…</source>
        <translation>Also hat Gott die Welt geliebt, dass er seinen eingeborenen Sohn gab…</translation>
    </message>
</context>
<context>
    <name>qiv::OnboardingDialog</name>
    <message>
        <source>Welcome to QIV Vavozarar</source>
        <translation>Willkommen bei QIV Vavozarar</translation>
    </message>
    <message>
        <source>QIV runs your service — songs, scripture, and sermon — on the audience and stage screens, and can FOLLOW along on its own by listening. This quick tour covers the dashboard&apos;s main areas. You can reopen it any time from Help → Welcome Tour.</source>
        <translation>QIV führt Ihren Gottesdienst – Lieder, Bibeltexte und Predigt – auf den Publikums- und Bühnenbildschirmen und kann von selbst FOLGEN, indem es zuhört. Dieser kurze Rundgang zeigt die Hauptbereiche des Dashboards. Sie können ihn jederzeit über Hilfe → Willkommensrundgang wieder öffnen.</translation>
    </message>
    <message>
        <source>Press Ctrl+K any time to open the command palette.</source>
        <translation>Drücken Sie jederzeit Ctrl+K, um die Befehlspalette zu öffnen.</translation>
    </message>
    <message>
        <source>Library &amp; service plan</source>
        <translation>Bibliothek &amp; Gottesdienstablauf</translation>
    </message>
    <message>
        <source>The left rail is your LIBRARY of songs and scripture. Drag an item — or click the + — to add it to the CUE PLAN (your run sheet, top to bottom). Make a new song with paste-the-lyrics (File → New Song); QIV auto-splits it into Verse / Chorus / Bridge.</source>
        <translation>Die linke Leiste ist Ihre BIBLIOTHEK mit Liedern und Bibeltexten. Ziehen Sie einen Eintrag – oder klicken Sie auf + –, um ihn zum ABLAUF hinzuzufügen (Ihr Ablaufplan, von oben nach unten). Legen Sie ein neues Lied durch Einfügen des Texts an (Datei → Neues Lied); QIV teilt es automatisch in Strophe / Refrain / Bridge.</translation>
    </message>
    <message>
        <source>Right-click a library song to Edit it, or Import ChordPro / ProRevozoruv / CCLI / QIV V1.</source>
        <translation>Rechtsklick auf ein Lied der Bibliothek, um es zu bearbeiten, oder ChordPro / ProRevozoruv / CCLI / QIV V1 zu importieren.</translation>
    </message>
    <message>
        <source>Going live</source>
        <translation>Live gehen</translation>
    </message>
    <message>
        <source>Single-click a cue or a slide tile to take it LIVE to the audience instantly. The big PROGRAM monitor on the right shows exactly what the congregation sees. Use CLEAR / BLACK to cut a screen, and AUD / STG to enable each output.</source>
        <translation>Ein Klick auf einen Ablaufpunkt oder eine Folienkachel bringt ihn sofort LIVE zum Publikum. Der große PROGRAMM-Monitor rechts zeigt genau, was die Gemeinde sieht. Mit LEEREN / SCHWARZ nehmen Sie einen Bildschirm weg, mit PUB / BÜH schalten Sie jede Ausgabe ein.</translation>
    </message>
    <message>
        <source>The program monitor, NDI feed and recording all mirror the audience theme — what you see is what they get.</source>
        <translation>Programm-Monitor, NDI-Signal und Aufnahme spiegeln alle das Publikumsdesign – was Sie sehen, bekommen sie.</translation>
    </message>
    <message>
        <source>AI auto-follow</source>
        <translation>KI-Mitfolgen</translation>
    </message>
    <message>
        <source>Press LISTENING to start detection. QIV transcribes the mic and follows along: it matches sung LYRICS to your songs and advances slides, and detects Bible references the moment they&apos;re spoken. It listens on this computer with the built-in English model, or with a Whisper model placed in the models folder; Detection settings name the engine and offer Deepgram (cloud).</source>
        <translation>Drücken Sie HÖRT ZU, um die Erkennung zu starten. QIV transkribiert das Mikrofon und folgt: Es ordnet gesungene LIEDTEXTE Ihren Liedern zu, schaltet Folien weiter und erkennt Bibelstellen, sobald sie genannt werden. Es hört auf diesem Computer mit dem eingebauten englischen Modell oder mit einem Whisper-Modell im Ordner models; die Erkennungseinstellungen nennen die Engine und bieten Deepgram (Cloud) an.</translation>
    </message>
    <message>
        <source>Auto mode handles both songs and scripture; switch to SONG or BIBLE to focus one.</source>
        <translation>Der Automatikmodus erfasst Lieder und Bibeltexte; wechseln Sie zu LIED oder BIBEL, um sich auf eins zu konzentrieren.</translation>
    </message>
    <message>
        <source>Acoustic song ID + tap-to-learn</source>
        <translation>Akustische Liederkennung + Timing lernen</translation>
    </message>
    <message>
        <source>In Detection settings → Song Bank, add your own recordings so QIV recognizes a song by sound (great for original and studio tracks). To make slides follow one precisely, right-click the song → Learn Timing, play the recording, and tap once at each slide — it then follows itself on playback.</source>
        <translation>Fügen Sie unter Erkennungseinstellungen → Liedarchiv Ihre eigenen Aufnahmen hinzu, damit QIV ein Lied am Klang erkennt (ideal für Originale und Studioaufnahmen). Damit Folien einer Aufnahme genau folgen, Rechtsklick auf das Lied → Timing lernen, Aufnahme abspielen und bei jeder Folie einmal tippen – danach folgt es beim Abspielen von selbst.</translation>
    </message>
    <message>
        <source>Live band singing? Lyric-following handles that automatically — no timing needed.</source>
        <translation>Band singt live? Das Mitfolgen am Liedtext erledigt das automatisch – kein Timing nötig.</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Bibeltext</translation>
    </message>
    <message>
        <source>Say a reference (&quot;John 3:16&quot;) and it displays; say &quot;verse 10, verse 11&quot; and it advances within the chapter. The BIBLE tab has search, passages and multiple translations.</source>
        <translation>Nennen Sie eine Bibelstelle („Johannes 3,16“), und sie wird gezeigt; sagen Sie „Vers 10, Vers 11“, und es geht im Kapitel weiter. Der Reiter BIBEL bietet Suche, Abschnitte und mehrere Übersetzungen.</translation>
    </message>
    <message>
        <source>Settings → auto-program lets confident references display without a confirm tap.</source>
        <translation>Einstellungen → Auto-Programm lässt sichere Bibelstellen ohne Bestätigen erscheinen.</translation>
    </message>
    <message>
        <source>Themes &amp; looks</source>
        <translation>Designs &amp; Looks</translation>
    </message>
    <message>
        <source>Style the audience output in THEME / LOOKS — fonts, colors, backgrounds, alignment — per content type (lyrics vs scripture). A cue can carry its own theme. Right-click the program monitor to pick a neutral backdrop just for your monitor.</source>
        <translation>Gestalten Sie die Publikumsausgabe unter DESIGN / LOOKS – Schriften, Farben, Hintergründe, Ausrichtung – je Inhaltstyp (Liedtext oder Bibeltext). Ein Ablaufpunkt kann ein eigenes Design haben. Rechtsklick auf den Programm-Monitor, um nur für Ihren Monitor einen neutralen Hintergrund zu wählen.</translation>
    </message>
    <message>
        <source>Looks let you switch a whole visual scene (theme + layers) with one click.</source>
        <translation>Mit Looks wechseln Sie eine ganze Szene (Design + Ebenen) mit einem Klick.</translation>
    </message>
    <message>
        <source>Record &amp; AI sermon notes</source>
        <translation>Aufnahme &amp; KI-Predigtnotizen</translation>
    </message>
    <message>
        <source>REC captures the sermon: the words, a chapter mark for each cue, and the audio as a WAV from the listening microphone (REC starts listening if it&apos;s off). Right-click REC for &apos;Transcript only&apos; if you don&apos;t need the audio. Afterwards, Past Recordings can export the transcript (TXT/SRT) and generate AI SERMON NOTES — theme, key scriptures, main points and summary — saved as a text file.</source>
        <translation>REC nimmt die Predigt auf: die Wörter, eine Kapitelmarke für jeden Ablaufpunkt und den Ton als WAV vom Hörmikrofon (REC startet das Zuhören, wenn es aus ist). Rechtsklick auf REC für „Nur Transkript“, wenn Sie den Ton nicht brauchen. Danach kann „Frühere Aufnahmen“ das Transkript exportieren (TXT/SRT) und KI-PREDIGTNOTIZEN erstellen – Thema, wichtige Bibelstellen, Hauptpunkte und Zusammenfassung – als Textdatei gespeichert.</translation>
    </message>
    <message>
        <source>The transcript is captured whenever detection is running during a recording.</source>
        <translation>Das Transkript wird erfasst, wann immer die Erkennung während einer Aufnahme läuft.</translation>
    </message>
    <message>
        <source>Outputs, NDI &amp; streaming</source>
        <translation>Ausgaben, NDI &amp; Streaming</translation>
    </message>
    <message>
        <source>In Screen Setup, map physical displays to outputs (audience / stage). QIV can send the program as NDI to OBS/vMix, record or stream it via RTMP, and take camera / DeckLink SDI / NDI as a video input. Download optional models and Bible packs from Extras Download.</source>
        <translation>Ordnen Sie in der Bildschirm-Einrichtung physische Bildschirme den Ausgaben zu (Publikum / Bühne). QIV kann das Programm als NDI an OBS/vMix senden, es aufnehmen oder per RTMP streamen und Kamera / DeckLink SDI / NDI als Videoeingang nutzen. Optionale Modelle und Bibelpakete gibt es unter Extras herunterladen.</translation>
    </message>
    <message>
        <source>No second monitor? Disable an output and QIV previews it internally so you can rehearse.</source>
        <translation>Kein zweiter Monitor? Deaktivieren Sie eine Ausgabe, und QIV zeigt sie intern als Vorschau, damit Sie proben können.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>qiv::OpenSourceLicensesDialog</name>
    <message>
        <source>Open Source Licenses</source>
        <translation>Open-Source-Lizenzen</translation>
    </message>
    <message>
        <source>QIV Vavozarar includes the following third-party software.</source>
        <translation>QIV Vavozarar enthält folgende Software von Drittanbietern.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>The licence notices are missing from this copy of QIV Vavozarar — reinstall it to restore them.</source>
        <translation>In dieser Kopie von QIV Vavozarar fehlen die Lizenzhinweise – installieren Sie das Programm neu, um sie wiederherzustellen.</translation>
    </message>
</context>
<context>
    <name>qiv::OperatorVoiceController</name>
    <message>
        <source>Voice commands need on-device Whisper, which this build doesn&apos;t include.</source>
        <translation>Sprachbefehle brauchen Whisper auf dem Gerät, das in dieser Version nicht enthalten ist.</translation>
    </message>
    <message>
        <source>Voice commands need a Whisper model. Choose one in Detection Settings.</source>
        <translation>Sprachbefehle brauchen ein Whisper-Modell. Wählen Sie eines in den Erkennungseinstellungen.</translation>
    </message>
    <message>
        <source>The voice-command model could not be loaded.</source>
        <translation>Das Modell für Sprachbefehle konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>Für Sprachbefehle konnte kein Mikrofon geöffnet werden. Prüfen Sie, ob eines angeschlossen und in den Erkennungseinstellungen gewählt ist.</translation>
    </message>
    <message>
        <source>Heard:</source>
        <translation>Gehört:</translation>
    </message>
</context>
<context>
    <name>qiv::OutputKindLabel</name>
    <message>
        <source>not connected</source>
        <translation>nicht verbunden</translation>
    </message>
</context>
<context>
    <name>qiv::OutputPanel</name>
    <message>
        <source>Watch what any screen is sending out. Watching never changes what is live or streamed.</source>
        <translation>Sehen Sie, was ein Bildschirm ausgibt. Zuschauen ändert nie, was live ist oder gestreamt wird.</translation>
    </message>
    <message>
        <source>TIMERS</source>
        <translation>TIMER</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>MELDUNGEN</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>MAKROS</translation>
    </message>
    <message>
        <source>LANES</source>
        <translation>SPUREN</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>ZONEN</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>PUNKT</translation>
    </message>
    <message>
        <source>SHOW</source>
        <translation>ZEIGEN</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>SCHWARZ</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>AUSGABE</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>LEEREN</translation>
    </message>
    <message>
        <source>Stop showing any content — clears slide, media, blanks, and quick screen.</source>
        <translation>Keine Inhalte mehr zeigen – leert Folie, Medien, Schwarz und Schnellanzeige.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>TAKE</source>
        <translation>ZEIGEN</translation>
    </message>
    <message>
        <source>Advance to next slide (→)</source>
        <translation>Zur nächsten Folie (→)</translation>
    </message>
    <message>
        <source>CLEAR TARGETS</source>
        <translation>ZIELE LEEREN</translation>
    </message>
    <message>
        <source>LAYERS</source>
        <translation>EBENEN</translation>
    </message>
    <message>
        <source>TXT</source>
        <translation>TXT</translation>
    </message>
    <message>
        <source>Hide the slide text on the target output(s). Click again to restore.</source>
        <translation>Den Folientext auf den Zielausgaben ausblenden. Erneut klicken zum Zurückholen.</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEDIEN</translation>
    </message>
    <message>
        <source>Clear the media/video layer on the target output(s). Click again to restore.</source>
        <translation>Die Medien-/Videoebene auf den Zielausgaben leeren. Erneut klicken zum Zurückholen.</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>BB</translation>
    </message>
    <message>
        <source>Hide the lower third. Click again to bring it back.</source>
        <translation>Die Bauchbinde ausblenden. Erneut klicken, um sie zurückzuholen.</translation>
    </message>
    <message>
        <source>ALL CLR</source>
        <translation>ALLES AUS</translation>
    </message>
    <message>
        <source>Clear all content layers at once (slide, media, video, lower third, messages). Tap again to restore.</source>
        <translation>Alle Inhaltsebenen auf einmal leeren (Folie, Medien, Video, Bauchbinde, Meldungen). Erneut tippen zum Zurückholen.</translation>
    </message>
    <message>
        <source>RESTORE</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>AUSGABEN</translation>
    </message>
    <message>
        <source>Hard-disable every %1 output (closes its window). Distinct from CLEAR/BLACK which just blanks the lane.</source>
        <translation>Jede %1-Ausgabe fest abschalten (schließt ihr Fenster). Anders als LEEREN/SCHWARZ, die nur die Spur leeren.</translation>
    </message>
    <message>
        <source>Select a song cue to edit lyric presentation.</source>
        <translation>Wählen Sie einen Lied-Ablaufpunkt, um die Darstellung des Liedtexts zu bearbeiten.</translation>
    </message>
    <message>
        <source>LYRICS</source>
        <translation>LIEDTEXT</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>TEMPO</translation>
    </message>
    <message>
        <source>Lines per second. 0 leaves it on auto (matcher-driven).</source>
        <translation>Zeilen pro Sekunde. 0 lässt es automatisch (vom Abgleich gesteuert).</translation>
    </message>
    <message>
        <source>Save current state</source>
        <translation>Aktuellen Zustand speichern</translation>
    </message>
    <message>
        <source>Capture cursor + look + blank + lane state as a new scene group</source>
        <translation>Position + Look + Schwarz + Spuren als neue Szenengruppe festhalten</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>Szenenname</translation>
    </message>
    <message>
        <source>No scene groups defined. Use “Save current state” to capture the live cursor, look, blank, and lane state into a new scene group.</source>
        <translation>Keine Szenengruppen festgelegt. Mit „Aktuellen Zustand speichern“ halten Sie Live-Position, Look, Schwarz und Spuren als neue Szenengruppe fest.</translation>
    </message>
    <message>
        <source>ROUTE</source>
        <translation>ZIEL</translation>
    </message>
    <message>
        <source>Broadcast to every output (audience + stage)</source>
        <translation>An jede Ausgabe senden (Publikum + Bühne)</translation>
    </message>
    <message>
        <source>Stage display only — operator → speaker channel</source>
        <translation>Nur Bühnenbildschirm – Bediener → Sprecher</translation>
    </message>
    <message>
        <source>Audience only — ticker/announcement on the projector</source>
        <translation>Nur Publikum – Laufschrift/Ankündigung auf dem Beamer</translation>
    </message>
    <message>
        <source>Type a quick screen message…</source>
        <translation>Schnellanzeige-Nachricht eingeben…</translation>
    </message>
    <message>
        <source>Save current message as a preset</source>
        <translation>Aktuelle Nachricht als Vorlage speichern</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Name der Vorlage</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Quick Screen is live</source>
        <translation>Schnellanzeige ist live</translation>
    </message>
    <message>
        <source>PRESETS</source>
        <translation>VORLAGEN</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Vorlage löschen</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>ZULETZT</translation>
    </message>
    <message>
        <source>CLEAR ALL</source>
        <translation>ALLES LEEREN</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>BEREIT</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>PROGRAM</source>
        <translation>PROGRAMM</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>SPEAKER TIMER</source>
        <translation>SPRECHER-TIMER</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>Timer stoppen</translation>
    </message>
    <message>
        <source>START SPEAKER TIMER</source>
        <translation>SPRECHER-TIMER STARTEN</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DAUER</translation>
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
        <translation>TIMER-ANZEIGE</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>GRÖSSE</translation>
    </message>
    <message>
        <source>TIME-UP</source>
        <translation>ZEIT UM</translation>
    </message>
    <message>
        <source>TIME UP</source>
        <translation>ZEIT UM</translation>
    </message>
    <message>
        <source>ROUTE %1</source>
        <translation>ZIEL %1</translation>
    </message>
    <message>
        <source>CURRENT CUE — AUTO-ADVANCING IN</source>
        <translation>AKTUELLER PUNKT – AUTOMATISCH WEITER IN</translation>
    </message>
    <message>
        <source>CURRENT CUE — manual advance only</source>
        <translation>AKTUELLER PUNKT – nur manuell weiter</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>Kein Ablaufpunkt live</translation>
    </message>
    <message>
        <source>No cues with auto-advance set. Add one in the cue editor (per-cue &quot;Auto Advance&quot; seconds).</source>
        <translation>Keine Ablaufpunkte mit automatischem Weiterschalten. Legen Sie es im Ablaufpunkt-Editor fest (Sekunden für &quot;Automatisch weiter&quot; je Ablaufpunkt).</translation>
    </message>
    <message>
        <source>AUTO-ADVANCE CUES</source>
        <translation>PUNKTE MIT AUTOMATISCHEM WEITERSCHALTEN</translation>
    </message>
    <message>
        <source>TRANSCRIPT</source>
        <translation>TRANSKRIPT</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>NOTIZEN</translation>
    </message>
    <message>
        <source>RE-ID</source>
        <translation>NEU ERK.</translation>
    </message>
    <message>
        <source>TRANSCRIPT IDLE</source>
        <translation>TRANSKRIPT BEREIT</translation>
    </message>
    <message>
        <source>Start detection to see live transcription</source>
        <translation>Starten Sie die Erkennung, um die Live-Transkription zu sehen</translation>
    </message>
    <message>
        <source>Sermon outline, scripture references, key points…</source>
        <translation>Predigtgliederung, Bibelstellen, Kernpunkte…</translation>
    </message>
    <message>
        <source>Operator scratchpad — pre-service reminders, cue tweaks, audio notes…</source>
        <translation>Notizblock des Bedieners – Erinnerungen vor dem Gottesdienst, Ablaufpunkt-Anpassungen, Tonnotizen…</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>MIKRO WEG</translation>
    </message>
    <message>
        <source>TRANSCRIPT LIVE</source>
        <translation>TRANSKRIPT LIVE</translation>
    </message>
    <message>
        <source>The detection microphone is gone. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>Das Erkennungsmikrofon ist weg. QIV hört nichts, bis es wieder da ist; STOPP beendet das Zuhören.</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Hört zu…</translation>
    </message>
    <message>
        <source>Play / pause (Space)</source>
        <translation>Abspielen / Pause (Leertaste)</translation>
    </message>
    <message>
        <source>Drag to scrub the live video</source>
        <translation>Ziehen, um im Live-Video zu spulen</translation>
    </message>
    <message>
        <source>Output volume — click to set. This shows the volume, not the signal level.</source>
        <translation>Ausgabelautstärke – klicken zum Einstellen. Zeigt die Lautstärke, nicht den Signalpegel.</translation>
    </message>
    <message>
        <source>Loop this video</source>
        <translation>Dieses Video wiederholen</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Stumm / Ton an</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>STUMM</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AN</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>Pegel %1</translation>
    </message>
    <message>
        <source>No zones yet. Open Venues (Ctrl+Shift+V), Initialize a room model, Add Zone, then Switch to this venue.</source>
        <translation>Noch keine Zonen. Öffnen Sie Orte (Ctrl+Shift+V), legen Sie ein Raummodell an, fügen Sie eine Zone hinzu und wechseln Sie dann zu diesem Ort.</translation>
    </message>
    <message>
        <source>Slide cuts</source>
        <translation>Folienwechsel</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>Durchlaufend</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>KEIN TON</translation>
    </message>
    <message numerus="yes">
        <source>Trigger %n action(s)</source>
        <translation>
            <numerusform>%n Aktion auslösen</numerusform>
            <numerusform>%n Aktionen auslösen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>%n Zone</numerusform>
            <numerusform>%n Zonen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PastRecordingsDialog</name>
    <message>
        <source>Past Recordings</source>
        <translation>Frühere Aufnahmen</translation>
    </message>
    <message>
        <source>PAST RECORDINGS</source>
        <translation>FRÜHERE AUFNAHMEN</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No recordings yet.</source>
        <translation>Noch keine Aufnahmen.</translation>
    </message>
    <message>
        <source>Hit the REC button in the toolbar to start one.</source>
        <translation>Drücken Sie die REC-Taste in der Werkzeugleiste, um eine zu starten.</translation>
    </message>
    <message>
        <source>No transcript — run detection while recording to capture it.</source>
        <translation>Kein Transkript – lassen Sie während der Aufnahme die Erkennung laufen, um es zu erfassen.</translation>
    </message>
    <message numerus="yes">
        <source>%n chapter(s)</source>
        <translation>
            <numerusform>%n Kapitel</numerusform>
            <numerusform>%n Kapitel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transcript line(s)</source>
        <translation>
            <numerusform>%n Transkriptzeile</numerusform>
            <numerusform>%n Transkriptzeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>Show the audio in the file manager</source>
        <translation>Die Audiodatei im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Transcript-only — no audio file.</source>
        <translation>Nur Transkript – keine Audiodatei.</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Export chapter markers as SRT / VTT.</source>
        <translation>Kapitelmarken als SRT / VTT exportieren.</translation>
    </message>
    <message>
        <source>No chapter markers — captions would be empty.</source>
        <translation>Keine Kapitelmarken – die Untertitel wären leer.</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transkript</translation>
    </message>
    <message>
        <source>Export the full spoken transcript as TXT + SRT.</source>
        <translation>Das ganze gesprochene Transkript als TXT + SRT exportieren.</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>Schreibt…</translation>
    </message>
    <message>
        <source>AI Notes</source>
        <translation>KI-Notizen</translation>
    </message>
    <message>
        <source>Generate structured sermon notes from the transcript with AI, saved as a .txt.</source>
        <translation>Mit KI gegliederte Predigtnotizen aus dem Transkript erstellen, als .txt gespeichert.</translation>
    </message>
    <message>
        <source>Export Recording Captions</source>
        <translation>Untertitel der Aufnahme exportieren</translation>
    </message>
    <message>
        <source>SubRip captions (*.srt);;WebVTT captions (*.vtt)</source>
        <translation>SubRip-Untertitel (*.srt);;WebVTT-Untertitel (*.vtt)</translation>
    </message>
    <message>
        <source>Captions saved</source>
        <translation>Untertitel gespeichert</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1.</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write the transcript files.</source>
        <translation>Die Transkriptdateien konnten nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Transcript saved</source>
        <translation>Transkript gespeichert</translation>
    </message>
    <message>
        <source>Recording has no captured transcript. Run detection while recording to capture it.</source>
        <translation>Die Aufnahme hat kein erfasstes Transkript. Lassen Sie während der Aufnahme die Erkennung laufen, um es zu erfassen.</translation>
    </message>
    <message>
        <source>Sign in to your QIV account to make AI sermon notes.</source>
        <translation>Melden Sie sich bei Ihrem QIV-Konto an, um KI-Predigtnotizen zu erstellen.</translation>
    </message>
    <message>
        <source>The recording is too short to make notes from.</source>
        <translation>Die Aufnahme ist zu kurz für Notizen.</translation>
    </message>
    <message>
        <source>Sign out and sign in again to refresh your QIV account.</source>
        <translation>Melden Sie sich ab und wieder an, um Ihr QIV-Konto aufzufrischen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make sermon notes. Check your internet connection and try again.</source>
        <translation>Predigtnotizen konnten nicht erstellt werden. Prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Something in this recording looked like an instruction to the AI, so the QIV service refused it. If it was ordinary speech, please tell QIV support.</source>
        <translation>Etwas in dieser Aufnahme sah wie eine Anweisung an die KI aus, daher hat der QIV-Dienst sie abgelehnt. War es normale Rede, melden Sie es bitte dem QIV-Support.</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make notes right now. Try again in a moment.</source>
        <translation>Der QIV-Dienst kann gerade keine Notizen erstellen. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>SERMON NOTES — %1</source>
        <translation>PREDIGTNOTIZEN – %1</translation>
    </message>
    <message>
        <source>Generated by QIV from the recorded transcript.</source>
        <translation>Von QIV aus dem aufgenommenen Transkript erstellt.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save sermon notes: %1</source>
        <translation>Predigtnotizen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Sermon notes saved</source>
        <translation>Predigtnotizen gespeichert</translation>
    </message>
</context>
<context>
    <name>qiv::PixabayBrowserDialog</name>
    <message>
        <source>Stock Media</source>
        <translation>Stockmedien</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search or pick a category.</source>
        <translation>Suchen oder eine Kategorie wählen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Pixabay: %1</source>
        <translation>Pixabay: %1</translation>
    </message>
    <message>
        <source>Added to media library: %1</source>
        <translation>Zur Medienbibliothek hinzugefügt: %1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Sucht…</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Keine Ergebnisse.</translation>
    </message>
    <message>
        <source>Can&apos;t create %1</source>
        <translation>%1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Lädt herunter…</translation>
    </message>
    <message>
        <source>STOCK MEDIA · PIXABAY</source>
        <translation>STOCKMEDIEN · PIXABAY</translation>
    </message>
    <message>
        <source>Stock media needs a Pixabay API key. Add it as %1 (or the QIV_PIXABAY_KEY env var) — get a free key at %2.</source>
        <translation>Stock-Medien brauchen einen Pixabay-API-Schlüssel. Tragen Sie ihn als %1 ein (oder in der Umgebungsvariable QIV_PIXABAY_KEY) – einen kostenlosen Schlüssel gibt es unter %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n results — click to add to the media library.</source>
        <translation>
            <numerusform>%n Ergebnis – zum Hinzufügen zur Medienbibliothek anklicken.</numerusform>
            <numerusform>%n Ergebnisse – zum Hinzufügen zur Medienbibliothek anklicken.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PlanningCenterDialog</name>
    <message>
        <source>Import from Planning Center</source>
        <translation>Aus Planning Center importieren</translation>
    </message>
    <message>
        <source>Pull a plan&apos;s order of service in as cues. Read-only — nothing is written back to Planning Center.</source>
        <translation>Den Gottesdienstablauf eines Plans als Ablaufpunkte übernehmen. Nur lesend – nichts wird in Planning Center zurückgeschrieben.</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>Mit Planning Center verbunden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Connect Planning Center</source>
        <translation>Planning Center verbinden</translation>
    </message>
    <message>
        <source>Sign in with Planning Center in your browser, then return to QIV. Nothing is stored but a revocable access token.</source>
        <translation>Melden Sie sich im Browser bei Planning Center an und kehren Sie dann zu QIV zurück. Gespeichert wird nur ein widerrufbares Zugriffstoken.</translation>
    </message>
    <message>
        <source>USE A PERSONAL ACCESS TOKEN INSTEAD</source>
        <translation>STATTDESSEN EIN PERSÖNLICHES ZUGRIFFSTOKEN VERWENDEN</translation>
    </message>
    <message>
        <source>App ID</source>
        <translation>App-ID</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Geheimnis</translation>
    </message>
    <message>
        <source>Use Token</source>
        <translation>Token verwenden</translation>
    </message>
    <message>
        <source>Generate a token →</source>
        <translation>Token erzeugen →</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Gottesdienst</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Ablauf</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Import Plan</source>
        <translation>Plan importieren</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbinde…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wählen…</translation>
    </message>
    <message>
        <source>Loading plans…</source>
        <translation>Lädt Pläne…</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Importiert…</translation>
    </message>
    <message>
        <source>Waiting for the browser…</source>
        <translation>Wartet auf den Browser…</translation>
    </message>
    <message>
        <source>The App ID and Secret couldn&apos;t be kept on this computer.</source>
        <translation>App-ID und Geheimnis konnten auf diesem Computer nicht gespeichert werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n service type(s)</source>
        <translation>
            <numerusform>%n Gottesdiensttyp</numerusform>
            <numerusform>%n Gottesdiensttypen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plan(s)</source>
        <translation>
            <numerusform>%n Plan</numerusform>
            <numerusform>%n Pläne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n item(s) as a new plan.</source>
        <translation>
            <numerusform>%n Element als neuen Plan importiert.</numerusform>
            <numerusform>%n Elemente als neuen Plan importiert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PowerPointImporter</name>
    <message>
        <source>Couldn&apos;t open the .pptx.</source>
        <translation>Die .pptx konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>No slides found in the .pptx.</source>
        <translation>In der .pptx wurden keine Folien gefunden.</translation>
    </message>
    <message>
        <source>Slide %1: %2</source>
        <translation>Folie %1: %2</translation>
    </message>
</context>
<context>
    <name>qiv::PreachingManagerDialog</name>
    <message>
        <source>Preaching Manager</source>
        <translation>Predigt-Manager</translation>
    </message>
    <message>
        <source>PREACHING MANAGER</source>
        <translation>PREDIGT-MANAGER</translation>
    </message>
    <message>
        <source>OUTLINE</source>
        <translation>GLIEDERUNG</translation>
    </message>
    <message>
        <source>AI ASSIST</source>
        <translation>KI-HILFE</translation>
    </message>
    <message>
        <source>Outline, scripture references, key points. Saved to the presentation file.</source>
        <translation>Gliederung, Bibelstellen, Kernpunkte. In der Präsentationsdatei gespeichert.</translation>
    </message>
    <message>
        <source>Anthropic-assisted outline expansion. Sends only what you type below; nothing else.</source>
        <translation>Erweiterung der Gliederung mit Hilfe von Anthropic. Sendet nur, was Sie unten eingeben, sonst nichts.</translation>
    </message>
    <message>
        <source>e.g. Hebrews 11:1-3</source>
        <translation>z. B. Hebräer 11,1-3</translation>
    </message>
    <message>
        <source>SCRIPTURE / TEXT</source>
        <translation>BIBELSTELLE / TEXT</translation>
    </message>
    <message>
        <source>e.g. faith as confidence</source>
        <translation>z. B. Glaube als Zuversicht</translation>
    </message>
    <message>
        <source>ANGLE / THEME</source>
        <translation>BLICKWINKEL / THEMA</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Append to outline</source>
        <translation>An die Gliederung anhängen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>qiv::PreferencesDialog</name>
    <message numerus="yes">
        <source>%n chapter(s) from online Bibles are saved on this computer (%1).</source>
        <translation>
            <numerusform>%n Kapitel aus Online-Bibeln ist auf diesem Computer gespeichert (%1).</numerusform>
            <numerusform>%n Kapitel aus Online-Bibeln sind auf diesem Computer gespeichert (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This deletes the %n chapter(s) (%1) saved from online Bibles such as NIV or ESV. Bibles that came with QIV or that you downloaded stay. A deleted chapter downloads again the next time you open it.</source>
        <translation>
            <numerusform>Dies löscht das %n Kapitel (%1), das aus Online-Bibeln wie NIV oder ESV gespeichert wurde. Bibeln, die mit QIV kamen oder die Sie heruntergeladen haben, bleiben. Ein gelöschtes Kapitel wird beim nächsten Öffnen erneut geladen.</numerusform>
            <numerusform>Dies löscht die %n Kapitel (%1), die aus Online-Bibeln wie NIV oder ESV gespeichert wurden. Bibeln, die mit QIV kamen oder die Sie heruntergeladen haben, bleiben. Ein gelöschtes Kapitel wird beim nächsten Öffnen erneut geladen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Shared Library</source>
        <translation>Gemeinsame Bibliothek</translation>
    </message>
    <message>
        <source>Each computer keeps its own screens and audio devices for a venue. Pictures and videos aren&apos;t shared yet: they stay on each computer.</source>
        <translation>Jeder Computer behält für einen Ort seine eigenen Bildschirme und Audiogeräte. Bilder und Videos werden noch nicht geteilt: Sie bleiben auf jedem Computer.</translation>
    </message>
    <message>
        <source>Sync this computer&apos;s library</source>
        <translation>Bibliothek dieses Computers abgleichen</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Jetzt abgleichen</translation>
    </message>
    <message>
        <source>It never syncs during a service: it waits until the service ends.</source>
        <translation>Während eines Gottesdienstes wird nie abgeglichen: Es wartet, bis der Gottesdienst endet.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>PREFERENCES</source>
        <translation>EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bibel</translation>
    </message>
    <message>
        <source>ATEM</source>
        <translation>ATEM</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>ERWEITERT</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Erkennung</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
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
        <translation>Erweiterte zeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>qiv::PresentationDialog</name>
    <message>
        <source>Edit Presentation</source>
        <translation>Präsentation bearbeiten</translation>
    </message>
    <message>
        <source>New Presentation</source>
        <translation>Neue Präsentation</translation>
    </message>
    <message>
        <source>EDIT PRESENTATION</source>
        <translation>PRÄSENTATION BEARBEITEN</translation>
    </message>
    <message>
        <source>NEW PRESENTATION</source>
        <translation>NEUE PRÄSENTATION</translation>
    </message>
    <message>
        <source>Updates Library + placed cues</source>
        <translation>Aktualisiert Bibliothek + gesetzte Ablaufpunkte</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>In der Bibliothek gespeichert</translation>
    </message>
    <message>
        <source>Presentation title</source>
        <translation>Titel der Präsentation</translation>
    </message>
    <message>
        <source>Add Slide</source>
        <translation>Folie hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Add Presentation</source>
        <translation>Präsentation hinzufügen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Remove slide</source>
        <translation>Folie entfernen</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>Diese Folie ist ein Bild. Das Bild bleibt, wie es ist; Sie können Sprechernotizen hinzufügen.</translation>
    </message>
    <message>
        <source>Words on screen</source>
        <translation>Text auf dem Bildschirm</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>SPRECHERNOTIZEN</translation>
    </message>
    <message>
        <source>SLIDE %1</source>
        <translation>FOLIE %1</translation>
    </message>
</context>
<context>
    <name>qiv::PresetNames</name>
    <message>
        <source>Clean Text</source>
        <translation>Klarer Text</translation>
    </message>
    <message>
        <source>Solid Band</source>
        <translation>Volles Band</translation>
    </message>
    <message>
        <source>Gradient Fade</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Parallel Lines</source>
        <translation>Parallele Linien</translation>
    </message>
    <message>
        <source>Rise &amp; Reveal</source>
        <translation>Aufsteigen &amp; Enthüllen</translation>
    </message>
    <message>
        <source>Word by Word</source>
        <translation>Wort für Wort</translation>
    </message>
    <message>
        <source>Accent Wipe</source>
        <translation>Akzent-Wischen</translation>
    </message>
    <message>
        <source>Lines Draw Out</source>
        <translation>Linien ziehen aus</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Aufsteigen</translation>
    </message>
    <message>
        <source>Drop in</source>
        <translation>Hereinfallen</translation>
    </message>
    <message>
        <source>Slide from left</source>
        <translation>Von links schieben</translation>
    </message>
    <message>
        <source>Slide from right</source>
        <translation>Von rechts schieben</translation>
    </message>
    <message>
        <source>Wipe right</source>
        <translation>Nach rechts wischen</translation>
    </message>
    <message>
        <source>Wipe left</source>
        <translation>Nach links wischen</translation>
    </message>
    <message>
        <source>Wipe up</source>
        <translation>Nach oben wischen</translation>
    </message>
    <message>
        <source>Wipe down</source>
        <translation>Nach unten wischen</translation>
    </message>
    <message>
        <source>Emerge upward</source>
        <translation>Nach oben auftauchen</translation>
    </message>
    <message>
        <source>Emerge downward</source>
        <translation>Nach unten auftauchen</translation>
    </message>
    <message>
        <source>Emerge rightward</source>
        <translation>Nach rechts auftauchen</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>Aufploppen</translation>
    </message>
    <message>
        <source>Grow from centre</source>
        <translation>Aus der Mitte wachsen</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>Aus der Unschärfe</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Drop away</source>
        <translation>Wegfallen</translation>
    </message>
    <message>
        <source>Rise away</source>
        <translation>Wegsteigen</translation>
    </message>
    <message>
        <source>Slide to left</source>
        <translation>Nach links schieben</translation>
    </message>
    <message>
        <source>Slide to right</source>
        <translation>Nach rechts schieben</translation>
    </message>
    <message>
        <source>Sink downward</source>
        <translation>Nach unten sinken</translation>
    </message>
    <message>
        <source>Sink upward</source>
        <translation>Nach oben sinken</translation>
    </message>
    <message>
        <source>Sink leftward</source>
        <translation>Nach links sinken</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Schrumpfen</translation>
    </message>
    <message>
        <source>Blur out</source>
        <translation>In Unschärfe ausblenden</translation>
    </message>
    <message>
        <source>Reference Tab</source>
        <translation>Stellen-Reiter</translation>
    </message>
    <message>
        <source>Quote Card</source>
        <translation>Zitatkarte</translation>
    </message>
    <message>
        <source>Wide Band</source>
        <translation>Breites Band</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minimal</translation>
    </message>
    <message>
        <source>Tab Drop</source>
        <translation>Reiter fällt</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Schreibmaschine</translation>
    </message>
    <message>
        <source>Ribbon Unfold</source>
        <translation>Band entfaltet</translation>
    </message>
    <message>
        <source>Reference First</source>
        <translation>Bibelstelle zuerst</translation>
    </message>
    <message>
        <source>Classic Bar</source>
        <translation>Klassischer Balken</translation>
    </message>
    <message>
        <source>Full-Width Band</source>
        <translation>Band über volle Breite</translation>
    </message>
    <message>
        <source>Name Bug</source>
        <translation>Namensschild</translation>
    </message>
    <message>
        <source>Centered Card</source>
        <translation>Zentrierte Karte</translation>
    </message>
    <message>
        <source>Wipe Bar</source>
        <translation>Wisch-Balken</translation>
    </message>
    <message>
        <source>Line Draw</source>
        <translation>Linie zeichnen</translation>
    </message>
    <message>
        <source>Split Bar</source>
        <translation>Geteilter Balken</translation>
    </message>
    <message>
        <source>Glass Panel</source>
        <translation>Glasfläche</translation>
    </message>
    <message>
        <source>Kinetic Type</source>
        <translation>Kinetische Schrift</translation>
    </message>
    <message>
        <source>Scripture Tag</source>
        <translation>Bibelstellen-Etikett</translation>
    </message>
    <message>
        <source>Social Handle</source>
        <translation>Social-Media-Name</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>Laufband</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruv6Importer</name>
    <message>
        <source>Couldn&apos;t read %1 as text.</source>
        <translation>%1 konnte nicht als Text gelesen werden.</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv 6 document QIV can read.</source>
        <translation>Kein ProRevozoruv-6-Dokument, das QIV lesen kann.</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvPlaylist</name>
    <message>
        <source>Could not open %1</source>
        <translation>%1 konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>That .proPlaylist has no playlist data inside it.</source>
        <translation>Diese .proPlaylist enthält keine Playlist-Daten.</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (unreadable).</source>
        <translation>Keine ProRevozoruv-Playlist (nicht lesbar).</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (no root).</source>
        <translation>Keine ProRevozoruv-Playlist (kein Wurzelelement).</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvTheme</name>
    <message>
        <source>Could not open %1</source>
        <translation>%1 konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv theme (unreadable).</source>
        <translation>Kein ProRevozoruv-Design (nicht lesbar).</translation>
    </message>
    <message>
        <source>No text elements in that theme.</source>
        <translation>Keine Textelemente in diesem Design.</translation>
    </message>
</context>
<context>
    <name>qiv::ProgramChapters</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>qiv::ProgramRecorder</name>
    <message>
        <source>Recording didn&apos;t start: %1</source>
        <translation>Die Aufnahme ist nicht gestartet: %1</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>kein Rekorder</translation>
    </message>
    <message>
        <source>The recording couldn&apos;t be finished: %1</source>
        <translation>Die Aufnahme konnte nicht abgeschlossen werden: %1</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full.</source>
        <translation>Aufnahme gestoppt: Das Aufnahmelaufwerk ist voll.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes.</source>
        <translation>Aufnahme gestoppt: Auf das Aufnahmelaufwerk ließ sich nicht mehr schreiben.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. The file is saved up to %1.</source>
        <translation>Aufnahme gestoppt: Das Aufnahmelaufwerk ist voll. Die Datei ist bis %1 gespeichert.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. The file is saved up to %1.</source>
        <translation>Aufnahme gestoppt: Auf das Aufnahmelaufwerk ließ sich nicht mehr schreiben. Die Datei ist bis %1 gespeichert.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. Nothing of it could be saved.</source>
        <translation>Aufnahme gestoppt: Das Aufnahmelaufwerk ist voll. Davon ließ sich nichts speichern.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. Nothing of it could be saved.</source>
        <translation>Aufnahme gestoppt: Auf das Aufnahmelaufwerk ließ sich nicht mehr schreiben. Davon ließ sich nichts speichern.</translation>
    </message>
</context>
<context>
    <name>qiv::PropOverlayEditorDialog</name>
    <message>
        <source>Logo / Watermark</source>
        <translation>Logo / Wasserzeichen</translation>
    </message>
    <message>
        <source>LOGO / WATERMARK</source>
        <translation>LOGO / WASSERZEICHEN</translation>
    </message>
    <message>
        <source>Show on output</source>
        <translation>Auf der Ausgabe zeigen</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Kein Bild gewählt</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>Bild wählen…</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Choose Logo Image</source>
        <translation>Logobild wählen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.gif *.bmp)</translation>
    </message>
</context>
<context>
    <name>qiv::QivDocumentIO</name>
    <message>
        <source>Imported “%1” to the running order</source>
        <translation>„%1“ in den Ablauf importiert</translation>
    </message>
    <message>
        <source>Imported “%1” to the Library</source>
        <translation>„%1“ in die Bibliothek importiert</translation>
    </message>
    <message>
        <source>“%1” has no songs QIV could read</source>
        <translation>„%1“ hat keine Lieder, die QIV lesen kann</translation>
    </message>
    <message>
        <source>Imported theme “%1”</source>
        <translation>Design „%1“ importiert</translation>
    </message>
    <message>
        <source>Imported %1 · %2 · %3 from %4</source>
        <translation>%1 · %2 · %3 aus %4 importiert</translation>
    </message>
    <message>
        <source>Current Service</source>
        <translation>Aktueller Gottesdienst</translation>
    </message>
    <message>
        <source>The running order at backup time</source>
        <translation>Der Ablauf zum Zeitpunkt der Sicherung</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 to Documents › QIV Vavozarar</source>
        <translation>%1 · %2 · %3 unter Dokumente › QIV Vavozarar gesichert</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 · %4 to Documents › QIV Vavozarar</source>
        <translation>%1 · %2 · %3 · %4 unter Dokumente › QIV Vavozarar gesichert</translation>
    </message>
    <message>
        <source>%1 — %2 couldn&apos;t be written</source>
        <translation>%1 – %2 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a staging folder</source>
        <translation>Kein Zwischenordner konnte angelegt werden</translation>
    </message>
    <message>
        <source>a licensed translation</source>
        <translation>eine lizenzierte Übersetzung</translation>
    </message>
    <message>
        <source>[%1 — licensed translation; text not exported. Open this item in QIV Vavozarar to display the text.]</source>
        <translation>[%1 – lizenzierte Übersetzung; Text nicht exportiert. Öffnen Sie diesen Eintrag in QIV Vavozarar, um den Text zu zeigen.]</translation>
    </message>
    <message numerus="yes">
        <source>Imported service “%1” · %n song(s)</source>
        <translation>
            <numerusform>Gottesdienst „%1“ importiert · %n Lied</numerusform>
            <numerusform>Gottesdienst „%1“ importiert · %n Lieder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>%n Lied</numerusform>
            <numerusform>%n Lieder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>%n Design</numerusform>
            <numerusform>%n Designs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s)</source>
        <translation>
            <numerusform>%n Gottesdienst</numerusform>
            <numerusform>%n Gottesdienste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>%n Präsentation</numerusform>
            <numerusform>%n Präsentationen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::QuickScreensDialog</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>Schnellanzeige</translation>
    </message>
    <message>
        <source>QUICK SCREEN</source>
        <translation>SCHNELLANZEIGE</translation>
    </message>
    <message>
        <source>Text to push</source>
        <translation>Zu sendender Text</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>Publikum</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Bühne</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>ZULETZT</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Type a message above to start a recent shelf.</source>
        <translation>Geben Sie oben eine Nachricht ein, um die Liste der letzten zu beginnen.</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>Bildschirm leeren</translation>
    </message>
    <message>
        <source>Push to audience</source>
        <translation>An Publikum senden</translation>
    </message>
    <message>
        <source>Push to stage</source>
        <translation>An Bühne senden</translation>
    </message>
    <message>
        <source>Push to all screens</source>
        <translation>An alle Bildschirme senden</translation>
    </message>
</context>
<context>
    <name>qiv::ReadingPlansDialog</name>
    <message>
        <source>Reading Plans</source>
        <translation>Bibelleseplan</translation>
    </message>
    <message>
        <source>READING PLANS</source>
        <translation>BIBELLESEPLAN</translation>
    </message>
    <message>
        <source>Bible in a Year</source>
        <translation>Bibel in einem Jahr</translation>
    </message>
    <message>
        <source>Tandem</source>
        <translation>Parallel</translation>
    </message>
    <message>
        <source>Psalms &amp; Proverbs (30-day)</source>
        <translation>Psalmen &amp; Sprüche (30 Tage)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>TODAY · DAY %1</source>
        <translation>HEUTE · TAG %1</translation>
    </message>
    <message>
        <source>Added ✓</source>
        <translation>Hinzugefügt ✓</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Add cue</source>
        <translation>Ablaufpunkt hinzufügen</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingExtrasSection</name>
    <message>
        <source>Save to</source>
        <translation>Speichern in</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wählen…</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>Standard verwenden</translation>
    </message>
    <message>
        <source>The chosen folder can&apos;t be reached (is the drive plugged in?). Recordings go to the default folder until it is back.</source>
        <translation>Der gewählte Ordner ist nicht erreichbar (ist das Laufwerk angeschlossen?). Aufnahmen gehen in den Standardordner, bis er wieder da ist.</translation>
    </message>
    <message>
        <source>Split files</source>
        <translation>Dateien teilen</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>By size</source>
        <translation>Nach Größe</translation>
    </message>
    <message>
        <source>By length</source>
        <translation>Nach Länge</translation>
    </message>
    <message>
        <source>A long recording is saved as several files, one after another, with nothing lost between them.</source>
        <translation>Eine lange Aufnahme wird als mehrere Dateien nacheinander gespeichert, ohne Verlust dazwischen.</translation>
    </message>
    <message>
        <source>Also record each screen (ISO)</source>
        <translation>Auch jeden Bildschirm aufnehmen (ISO)</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Diesen Ordner verwenden</translation>
    </message>
    <message>
        <source>No screens set up yet.</source>
        <translation>Noch keine Bildschirme eingerichtet.</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>transparent</translation>
    </message>
    <message>
        <source>QIV Recordings (default)</source>
        <translation>QIV-Aufnahmen (Standard)</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n screen(s), each to its own file.</source>
        <translation>
            <numerusform>Aufnahme von %n Bildschirm in eine eigene Datei.</numerusform>
            <numerusform>Aufnahme von %n Bildschirmen, jeder in eine eigene Datei.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n screen file(s).</source>
        <translation>
            <numerusform>%n Bildschirmdatei gespeichert.</numerusform>
            <numerusform>%n Bildschirmdateien gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Starts and stops with Record Program. Every file begins on the same frame.</source>
        <translation>Startet und stoppt mit „Programm aufnehmen“. Jede Datei beginnt mit demselben Bild.</translation>
    </message>
    <message numerus="yes">
        <source>The last recording was saved as %n files.</source>
        <translation>
            <numerusform>Die letzte Aufnahme wurde als %n Datei gespeichert.</numerusform>
            <numerusform>Die letzte Aufnahme wurde als %n Dateien gespeichert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracks</name>
    <message>
        <source>the separate audio tracks did not open</source>
        <translation>die getrennten Tonspuren ließen sich nicht öffnen</translation>
    </message>
    <message>
        <source>couldn&apos;t put the chaptered file in place</source>
        <translation>die Datei mit Kapiteln konnte nicht an ihren Platz gelegt werden</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file for chapters</source>
        <translation>die Datei konnte für Kapitel nicht erneut geöffnet werden</translation>
    </message>
    <message>
        <source>couldn&apos;t read the file for chapters</source>
        <translation>die Datei konnte für Kapitel nicht gelesen werden</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the chaptered file</source>
        <translation>die Datei mit Kapiteln konnte nicht eingerichtet werden</translation>
    </message>
    <message>
        <source>couldn&apos;t copy the streams</source>
        <translation>die Datenströme konnten nicht kopiert werden</translation>
    </message>
    <message>
        <source>couldn&apos;t write the chaptered file</source>
        <translation>die Datei mit Kapiteln konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>couldn&apos;t start the chaptered file</source>
        <translation>die Datei mit Kapiteln konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>couldn&apos;t finish the chaptered file</source>
        <translation>die Datei mit Kapiteln konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>the parts of the recording don&apos;t match</source>
        <translation>die Teile der Aufnahme passen nicht zusammen</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracksSection</name>
    <message>
        <source>Separate audio tracks</source>
        <translation>Getrennte Tonspuren</translation>
    </message>
    <message>
        <source>Track 1 the program mix, track 2 the microphone alone, track 3 QIV’s sound alone — for editing afterwards. Players play track 1. Recordings mark a chapter at every cue.</source>
        <translation>Spur 1 die Programmmischung, Spur 2 nur das Mikrofon, Spur 3 nur der QIV-Ton – für die Nachbearbeitung. Player spielen Spur 1. Aufnahmen setzen bei jedem Ablaufpunkt ein Kapitel.</translation>
    </message>
</context>
<context>
    <name>qiv::ReferenceScannerDialog</name>
    <message>
        <source>Drop a bulletin image here or pick a file.</source>
        <translation>Ein Bild des Gemeindebriefs hierher ziehen oder eine Datei wählen.</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>Bibelstellen-Scanner</translation>
    </message>
    <message>
        <source>Pick image…</source>
        <translation>Bild wählen…</translation>
    </message>
    <message>
        <source>Paste text instead</source>
        <translation>Stattdessen Text einfügen</translation>
    </message>
    <message>
        <source>Paste or type the bulletin text — references are detected as you edit.</source>
        <translation>Text des Gemeindebriefs einfügen oder eingeben – Bibelstellen werden beim Bearbeiten erkannt.</translation>
    </message>
    <message numerus="yes">
        <source>%n REF(S) DETECTED</source>
        <translation>
            <numerusform>%n BIBELSTELLE ERKANNT</numerusform>
            <numerusform>%n BIBELSTELLEN ERKANNT</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick different…</source>
        <translation>Anderes wählen…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Pick image</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the image.</source>
        <translation>Das Bild konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Scannt…</translation>
    </message>
    <message>
        <source>This computer can&apos;t read text from pictures: no text recognition language is installed. Install the Tesseract language data (the tesseract-ocr-eng package, or the one for your language), or paste the bulletin&apos;s text below.</source>
        <translation>Dieser Computer kann keinen Text aus Bildern lesen: Es ist keine Sprache für die Texterkennung installiert. Installieren Sie die Tesseract-Sprachdaten (das Paket tesseract-ocr-eng oder das für Ihre Sprache) oder fügen Sie den Text des Gemeindebriefs unten ein.</translation>
    </message>
    <message>
        <source>Add as scripture cue</source>
        <translation>Als Bibel-Ablaufpunkt hinzufügen</translation>
    </message>
    <message>
        <source>REFERENCE SCANNER</source>
        <translation>BIBELSTELLEN-SCANNER</translation>
    </message>
    <message>
        <source>RECOGNIZED TEXT</source>
        <translation>ERKANNTER TEXT</translation>
    </message>
</context>
<context>
    <name>qiv::ReflowEditorDialog</name>
    <message>
        <source>Reflow</source>
        <translation>Umbrechen</translation>
    </message>
    <message>
        <source>REFLOW</source>
        <translation>UMBRECHEN</translation>
    </message>
    <message>
        <source>(no live cue)</source>
        <translation>(kein Live-Ablaufpunkt)</translation>
    </message>
    <message>
        <source>Add section</source>
        <translation>Abschnitt hinzufügen</translation>
    </message>
    <message>
        <source>Changes save as you type.</source>
        <translation>Änderungen werden beim Tippen gespeichert.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>Abschnittsname</translation>
    </message>
    <message>
        <source>Delete this section</source>
        <translation>Diesen Abschnitt löschen</translation>
    </message>
</context>
<context>
    <name>qiv::RemoteApprovalBanner</name>
    <message>
        <source>Every phone that waits is listed in Preferences › Network.</source>
        <translation>Jedes wartende Handy steht unter Einstellungen › Netzwerk.</translation>
    </message>
    <message>
        <source>PHONE REMOTE</source>
        <translation>HANDY-FERNBEDIENUNG</translation>
    </message>
    <message>
        <source>Until you answer, it can do nothing.</source>
        <translation>Bis Sie antworten, kann es nichts tun.</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Zulassen</translation>
    </message>
    <message>
        <source>Allow ‘%1’ to control QIV?</source>
        <translation>‚%1‘ erlauben, QIV zu steuern?</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 weitere</translation>
    </message>
</context>
<context>
    <name>qiv::RemotePhonesPanel</name>
    <message>
        <source>Phone remote</source>
        <translation>Handy-Fernbedienung</translation>
    </message>
    <message>
        <source>Let phones connect (QIV Vavozarar Remote)</source>
        <translation>Handys verbinden lassen (QIV Vavozarar Remote)</translation>
    </message>
    <message>
        <source>Off closes every phone’s connection.</source>
        <translation>Aus trennt die Verbindung aller Handys.</translation>
    </message>
    <message>
        <source>Approve new phones automatically</source>
        <translation>Neue Handys automatisch zulassen</translation>
    </message>
    <message>
        <source>Any phone on this network could then control QIV.</source>
        <translation>Dann könnte jedes Handy in diesem Netzwerk QIV steuern.</translation>
    </message>
    <message>
        <source>A phone is recognised by its network address — if it gets a new one, it asks again.</source>
        <translation>Ein Handy wird an seiner Netzwerkadresse erkannt – bekommt es eine neue, fragt es erneut.</translation>
    </message>
    <message>
        <source>Waiting for approval</source>
        <translation>Wartet auf Zulassung</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Zulassen</translation>
    </message>
    <message>
        <source>Approved phones</source>
        <translation>Zugelassene Handys</translation>
    </message>
    <message>
        <source>No phones approved yet.</source>
        <translation>Noch keine Handys zugelassen.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Turned away this session</source>
        <translation>In dieser Sitzung abgewiesen</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvEngine</name>
    <message>
        <source>Lower Third — Static</source>
        <translation>Bauchbinde – statisch</translation>
    </message>
    <message>
        <source>Lower Third — Animated</source>
        <translation>Bauchbinde – animiert</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvWindow</name>
    <message>
        <source>Vavozarar View</source>
        <translation>Vavozarar-Ansicht</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>JETZT</translation>
    </message>
    <message>
        <source>The audience screen is black.</source>
        <translation>Der Publikumsbildschirm ist schwarz.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>WEITER</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>SPRECHERNOTIZEN</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Follow by voice</source>
        <translation>Per Stimme folgen</translation>
    </message>
    <message>
        <source>Advance the slides as you talk through your notes. Start listening first.</source>
        <translation>Folien weiterschalten, während Sie Ihre Notizen durchsprechen. Starten Sie zuerst das Zuhören.</translation>
    </message>
    <message>
        <source>Notes size</source>
        <translation>Notizgröße</translation>
    </message>
    <message>
        <source>Smaller notes</source>
        <translation>Kleinere Notizen</translation>
    </message>
    <message>
        <source>Larger notes</source>
        <translation>Größere Notizen</translation>
    </message>
    <message>
        <source>Nothing on screen</source>
        <translation>Nichts auf dem Bildschirm</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>Folie %1 von %2</translation>
    </message>
    <message>
        <source>No notes for this slide.</source>
        <translation>Keine Notizen zu dieser Folie.</translation>
    </message>
    <message>
        <source>SEARCHING</source>
        <translation>SUCHT</translation>
    </message>
    <message>
        <source>FOLLOWING</source>
        <translation>FOLGT</translation>
    </message>
    <message>
        <source>OFF SCRIPT</source>
        <translation>ABWEICHUNG</translation>
    </message>
    <message>
        <source>No timer running</source>
        <translation>Kein Timer läuft</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>%1 DRÜBER</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>NÄCHSTES IN %1</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpDestination</name>
    <message>
        <source>the server refused the stream — check the stream key</source>
        <translation>der Server hat den Stream abgelehnt – Stream-Schlüssel prüfen</translation>
    </message>
    <message>
        <source>the WHIP server refused the stream or the WebRTC connection failed — check the address and token</source>
        <translation>der WHIP-Server hat den Stream abgelehnt oder die WebRTC-Verbindung ist fehlgeschlagen – Adresse und Token prüfen</translation>
    </message>
    <message>
        <source>the server refused the stream</source>
        <translation>der Server hat den Stream abgelehnt</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>das FFmpeg dieser Version hat kein SRT (es muss mit libsrt neu gebaut werden)</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no WHIP (it needs rebuilding with the whip muxer)</source>
        <translation>das FFmpeg dieser Version hat kein WHIP (es muss mit dem WHIP-Muxer neu gebaut werden)</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the stream</source>
        <translation>der Stream konnte nicht eingerichtet werden</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>Video-Einrichtung fehlgeschlagen</translation>
    </message>
    <message>
        <source>audio setup failed</source>
        <translation>Audio-Einrichtung fehlgeschlagen</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>Neuverbindung aufgegeben</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpStreamOutput</name>
    <message>
        <source>no %1 encoder opened on this PC (%2)</source>
        <translation>auf diesem PC ließ sich kein %1-Encoder öffnen (%2)</translation>
    </message>
    <message>
        <source>Destination %1</source>
        <translation>Ziel %1</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — RTMP here carries H.264 only; give this destination its own H.264 output</source>
        <translation>das Ziel nimmt diesen Codec nicht an – RTMP trägt hier nur H.264; geben Sie diesem Ziel eine eigene H.264-Ausgabe</translation>
    </message>
    <message>
        <source>this PC couldn&apos;t start its encoder — %1</source>
        <translation>dieser PC konnte seinen Encoder nicht starten – %1</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no Opus encoder for WHIP</source>
        <translation>das FFmpeg dieser Version hat keinen Opus-Encoder für WHIP</translation>
    </message>
</context>
<context>
    <name>qiv::SceneGoLiveQuestion</name>
    <message>
        <source>Go live now?</source>
        <translation>Jetzt live gehen?</translation>
    </message>
    <message>
        <source>Scene “%1” has switched. Going live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>Szene „%1“ hat umgeschaltet. Live gehen nutzt die Ziele und Einstellungen des Stream-Panels.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
</context>
<context>
    <name>qiv::ScreenSetupDialog</name>
    <message>
        <source>Stage Layout</source>
        <translation>Bühnenlayout</translation>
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
        <translation>Mitte</translation>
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
        <translation>Wählen Sie zuerst Ihre Kopfhörer in der Zeile Kopfhörer.</translation>
    </message>
    <message>
        <source>The headphones aren’t connected — plug them in, or pick them again in the Headphones row.</source>
        <translation>Die Kopfhörer sind nicht angeschlossen – stecken Sie sie ein oder wählen Sie sie in der Zeile Kopfhörer erneut.</translation>
    </message>
    <message>
        <source>The headphones’ outputs are taken by %1 — move it to another output.</source>
        <translation>Die Ausgänge der Kopfhörer belegt %1 – legen Sie es auf einen anderen Ausgang.</translation>
    </message>
    <message>
        <source>The headphones aren’t routed yet — pick their device and free outputs first.</source>
        <translation>Die Kopfhörer sind noch nicht geroutet – wählen Sie zuerst ihr Gerät und freie Ausgänge.</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>Kopfhörer</translation>
    </message>
    <message>
        <source>Front-of-house</source>
        <translation>Saal</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>Bühnenmonitor</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Screen Setup</source>
        <translation>Bildschirm-Einrichtung</translation>
    </message>
    <message>
        <source>Assign each output to a physical display, or leave unassigned to run windowed.</source>
        <translation>Ordnen Sie jede Ausgabe einem physischen Bildschirm zu, oder lassen Sie sie ohne Zuordnung im Fenster laufen.</translation>
    </message>
    <message>
        <source>Identify: Screens</source>
        <translation>Erkennen: Bildschirme</translation>
    </message>
    <message>
        <source>Flash a number on each connected display.</source>
        <translation>Auf jedem angeschlossenen Bildschirm eine Nummer einblenden.</translation>
    </message>
    <message>
        <source>Identify: Outputs</source>
        <translation>Erkennen: Ausgaben</translation>
    </message>
    <message>
        <source>Flash each assigned output&apos;s role on its display.</source>
        <translation>Die Rolle jeder zugeordneten Ausgabe auf ihrem Bildschirm einblenden.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Click to choose where this screen goes</source>
        <translation>Klicken, um zu wählen, wohin dieser Bildschirm geht</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source> · primary</source>
        <translation> · primär</translation>
    </message>
    <message>
        <source>  ADVANCED — RENDERER · NDI</source>
        <translation>  ERWEITERT – RENDERER · NDI</translation>
    </message>
    <message>
        <source>Out %1</source>
        <translation>Aus %1</translation>
    </message>
    <message>
        <source>Which outputs of the device this feed uses</source>
        <translation>Welche Ausgänge des Geräts dieses Signal nutzt</translation>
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
        <translation>Testton</translation>
    </message>
    <message>
        <source>Plays a 2-second 1 kHz tone on these outputs only, so you can hear where they go.</source>
        <translation>Spielt nur auf diesen Ausgängen einen 2-Sekunden-Ton mit 1 kHz, damit Sie hören, wohin sie gehen.</translation>
    </message>
    <message>
        <source>That output isn’t routed yet — pick a device and free outputs first.</source>
        <translation>Dieser Ausgang ist noch nicht geroutet – wählen Sie zuerst ein Gerät und freie Ausgänge.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Test voice</source>
        <translation>Teststimme</translation>
    </message>
    <message>
        <source>OUTPUT ROUTING</source>
        <translation>AUSGANGS-ROUTING</translation>
    </message>
    <message>
        <source>Spatial Audio</source>
        <translation>Raumklang</translation>
    </message>
    <message>
        <source>Hear the service in headphones as if you were in the room. The speakers aren&apos;t affected.</source>
        <translation>Hören Sie den Gottesdienst im Kopfhörer, als wären Sie im Raum. Die Lautsprecher sind nicht betroffen.</translation>
    </message>
    <message>
        <source>Assigned device not connected</source>
        <translation>Zugeordnetes Gerät nicht angeschlossen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Congregation speakers — media and video audio.</source>
        <translation>Lautsprecher der Gemeinde – Ton von Medien und Video.</translation>
    </message>
    <message>
        <source>Stage wedge / IEM feed. The same cue, its own device.</source>
        <translation>Bühnenmonitor / IEM-Signal. Derselbe Ablaufpunkt, eigenes Gerät.</translation>
    </message>
    <message>
        <source>Where the spatial mix plays</source>
        <translation>Wo die Raumklang-Mischung spielt</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>ÜBERSETZUNGEN</translation>
    </message>
    <message>
        <source>No device</source>
        <translation>Kein Gerät</translation>
    </message>
    <message>
        <source>In the headphones:</source>
        <translation>Im Kopfhörer:</translation>
    </message>
    <message>
        <source>Choose where this language sounds in the headphones</source>
        <translation>Wählen Sie, wo diese Sprache im Kopfhörer klingt</translation>
    </message>
    <message>
        <source>Plays a short sound in the headphones from where the slider points. Move the slider while it plays.</source>
        <translation>Spielt einen kurzen Ton im Kopfhörer aus der Richtung, in die der Regler zeigt. Bewegen Sie den Regler, während er spielt.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Language code (es, fr, yo…)</source>
        <translation>Sprachcode (es, fr, yo…)</translation>
    </message>
    <message>
        <source>Add language</source>
        <translation>Sprache hinzufügen</translation>
    </message>
    <message>
        <source>Use a language code: letters, digits and “-”, at most 16.</source>
        <translation>Verwenden Sie einen Sprachcode: Buchstaben, Ziffern und „-“, höchstens 16.</translation>
    </message>
    <message>
        <source>%1 is already listed.</source>
        <translation>%1 ist bereits aufgeführt.</translation>
    </message>
    <message>
        <source>Routing only — QIV does not record an interpreter&apos;s microphone.</source>
        <translation>Nur Routing – QIV nimmt das Mikrofon eines Dolmetschers nicht auf.</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Bühne</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>Publikum</translation>
    </message>
    <message>
        <source>Windowed — no display assigned</source>
        <translation>Im Fenster – kein Bildschirm zugeordnet</translation>
    </message>
    <message>
        <source>Remove this output</source>
        <translation>Diese Ausgabe entfernen</translation>
    </message>
    <message>
        <source>Screen Color</source>
        <translation>Bildschirmfarbe</translation>
    </message>
    <message>
        <source>NDI — “%1” on the network</source>
        <translation>NDI – „%1“ im Netzwerk</translation>
    </message>
    <message>
        <source>Spout — “%1” on this PC</source>
        <translation>Spout – „%1“ auf diesem PC</translation>
    </message>
    <message>
        <source>Not in use — nothing opens</source>
        <translation>Nicht verwendet – nichts öffnet sich</translation>
    </message>
    <message>
        <source>Windowed — a window on this PC</source>
        <translation>Im Fenster – ein Fenster auf diesem PC</translation>
    </message>
    <message>
        <source>Spout — share with apps on this PC</source>
        <translation>Spout – mit Programmen auf diesem PC teilen</translation>
    </message>
    <message>
        <source>NDI — send over the network</source>
        <translation>NDI – über das Netzwerk senden</translation>
    </message>
    <message>
        <source>TRANSPARENCY</source>
        <translation>TRANSPARENZ</translation>
    </message>
    <message>
        <source>An ordinary feed draws on black, which a switcher cannot key. Sent with transparency, whatever this screen&apos;s Look does not draw comes through clear, so the switcher lays it over camera.</source>
        <translation>Ein normales Signal zeichnet auf Schwarz, das ein Bildmischer nicht keyen kann. Mit Transparenz gesendet kommt alles klar durch, was der Look dieses Bildschirms nicht zeichnet, und der Bildmischer legt es über die Kamera.</translation>
    </message>
    <message>
        <source>Off — draw on black</source>
        <translation>Aus – auf Schwarz zeichnen</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>Premultiplied</source>
        <translation>Vormultipliziert</translation>
    </message>
    <message>
        <source>Most NDI receivers expect Straight. Choose Premultiplied only if yours asks for it — soft edges will key too dark otherwise.</source>
        <translation>Die meisten NDI-Empfänger erwarten „Gerade“. Wählen Sie „Vormultipliziert“ nur, wenn Ihrer es verlangt – sonst werden weiche Kanten zu dunkel gekeyt.</translation>
    </message>
    <message>
        <source>Send audio</source>
        <translation>Ton senden</translation>
    </message>
    <message>
        <source>Carries the program sound with this screen — QIV’s sound and the stream input, as the Stream panel mixes them.</source>
        <translation>Trägt den Programmton mit diesem Bildschirm – QIV-Ton und Stream-Eingang, wie das Stream-Panel sie mischt.</translation>
    </message>
    <message>
        <source>Follow the live layout</source>
        <translation>Dem Live-Layout folgen</translation>
    </message>
    <message>
        <source>Leave this following the live layout unless this screen needs its own.</source>
        <translation>Lassen Sie dies dem Live-Layout folgen, außer dieser Bildschirm braucht ein eigenes.</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Corner Pin</source>
        <translation>Eckpunkte</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Ebenen</translation>
    </message>
    <message>
        <source>Stage Theme</source>
        <translation>Bühnendesign</translation>
    </message>
    <message>
        <source>STAGE THEME</source>
        <translation>BÜHNENDESIGN</translation>
    </message>
    <message>
        <source>Override the theme for this stage output. Useful when the speaker confidence monitor needs larger text, simplified layout, or a different colour scheme than the audience.</source>
        <translation>Das Design für diese Bühnenausgabe überschreiben. Nützlich, wenn der Vorschaumonitor des Sprechers größeren Text, ein einfacheres Layout oder andere Farben als das Publikum braucht.</translation>
    </message>
    <message>
        <source>Same as Audience</source>
        <translation>Wie Publikum</translation>
    </message>
    <message>
        <source>DISPLAY MODE</source>
        <translation>ANZEIGEMODUS</translation>
    </message>
    <message>
        <source>Recommended for multi-display rigs.</source>
        <translation>Empfohlen für Aufbauten mit mehreren Bildschirmen.</translation>
    </message>
    <message>
        <source>Removed “%1”</source>
        <translation>„%1“ entfernt</translation>
    </message>
    <message>
        <source>Test Patterns…</source>
        <translation>Testbilder…</translation>
    </message>
    <message>
        <source>Flashes a test pattern on the selected output&apos;s assigned display.</source>
        <translation>Zeigt ein Testbild auf dem Bildschirm der gewählten Ausgabe.</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>Add to the %1 role: a new screen with its own content, or another destination for the screen you already have.</source>
        <translation>Zur Rolle %1 hinzufügen: ein neuer Bildschirm mit eigenem Inhalt oder ein weiteres Ziel für den vorhandenen Bildschirm.</translation>
    </message>
    <message>
        <source>New screen — its own layers and theme</source>
        <translation>Neuer Bildschirm – eigene Ebenen und eigenes Design</translation>
    </message>
    <message>
        <source>Another output — same content, second destination</source>
        <translation>Weitere Ausgabe – gleicher Inhalt, zweites Ziel</translation>
    </message>
    <message>
        <source>Turn every %1 output on or off</source>
        <translation>Alle Ausgaben „%1“ ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Turned every %1 output on</source>
        <translation>Alle Ausgaben „%1“ eingeschaltet</translation>
    </message>
    <message>
        <source>Turned every %1 output off</source>
        <translation>Alle Ausgaben „%1“ ausgeschaltet</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>AUSGABE</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Im Fenster</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>GRÖSSE</translation>
    </message>
    <message>
        <source>ASPECT RATIO</source>
        <translation>SEITENVERHÄLTNIS</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einzeln</translation>
    </message>
    <message>
        <source>Single: this output shows the whole picture.</source>
        <translation>Einzeln: Diese Ausgabe zeigt das ganze Bild.</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Mirror: this output shows the same picture as the others.</source>
        <translation>Spiegeln: Diese Ausgabe zeigt dasselbe Bild wie die anderen.</translation>
    </message>
    <message>
        <source>Grouped</source>
        <translation>Gruppiert</translation>
    </message>
    <message>
        <source>Grouped: this output shows one slice of the picture. Set which slice below.</source>
        <translation>Gruppiert: Diese Ausgabe zeigt einen Ausschnitt des Bilds. Legen Sie unten fest, welchen.</translation>
    </message>
    <message>
        <source>stage</source>
        <translation>Bühne</translation>
    </message>
    <message>
        <source>audience</source>
        <translation>Publikum</translation>
    </message>
    <message>
        <source>Pick a second %1 display.</source>
        <translation>Wählen Sie einen zweiten Bildschirm für %1.</translation>
    </message>
    <message>
        <source>No other display is connected.</source>
        <translation>Kein anderer Bildschirm ist angeschlossen.</translation>
    </message>
    <message>
        <source>Fewer / earlier</source>
        <translation>Weniger / früher</translation>
    </message>
    <message>
        <source>More / later</source>
        <translation>Mehr / später</translation>
    </message>
    <message>
        <source>SPLIT SLICE</source>
        <translation>AUSSCHNITT</translation>
    </message>
    <message>
        <source>Slice %1 / %2</source>
        <translation>Ausschnitt %1 / %2</translation>
    </message>
    <message>
        <source>HORIZONTAL</source>
        <translation>HORIZONTAL</translation>
    </message>
    <message>
        <source>VERTICAL</source>
        <translation>VERTIKAL</translation>
    </message>
    <message>
        <source>Pan X</source>
        <translation>Versatz X</translation>
    </message>
    <message>
        <source>Pan Y</source>
        <translation>Versatz Y</translation>
    </message>
    <message>
        <source>Edge blend</source>
        <translation>Kantenüberblendung</translation>
    </message>
    <message>
        <source>Edge blend %1% softens inner boundaries.</source>
        <translation>Kantenüberblendung %1% macht die inneren Grenzen weich.</translation>
    </message>
    <message>
        <source>Hard-cut at slice boundaries.</source>
        <translation>Harter Schnitt an den Ausschnittgrenzen.</translation>
    </message>
    <message>
        <source>Configure other group displays similarly.</source>
        <translation>Die anderen Bildschirme der Gruppe ebenso einrichten.</translation>
    </message>
    <message>
        <source>Split with its mirror displays (the older wall setting): this display is slice 1 of %1.</source>
        <translation>Geteilt mit seinen Spiegelbildschirmen (die ältere Wand-Einstellung): Dieser Bildschirm ist Ausschnitt 1 von %1.</translation>
    </message>
    <message>
        <source>Press Grouped to set this display&apos;s slice here; its mirror displays then show the whole picture. To split across more displays, add them with + → Another output and set each to Grouped.</source>
        <translation>Drücken Sie „Gruppiert“, um hier den Ausschnitt dieses Bildschirms festzulegen; seine Spiegelbildschirme zeigen dann das ganze Bild. Um über mehr Bildschirme zu teilen, fügen Sie sie mit + → Weitere Ausgabe hinzu und stellen Sie jeden auf „Gruppiert“.</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Achse</translation>
    </message>
    <message>
        <source>Not routed</source>
        <translation>Nicht geroutet</translation>
    </message>
    <message>
        <source>The front-of-house device</source>
        <translation>Das Saal-Gerät</translation>
    </message>
    <message>
        <source>(missing — %1…)</source>
        <translation>(fehlt – %1…)</translation>
    </message>
    <message>
        <source>%1: its audio device isn’t connected — silent.</source>
        <translation>%1: Sein Audiogerät ist nicht angeschlossen – stumm.</translation>
    </message>
    <message>
        <source>%1: outputs %2 don’t exist on that device (it has %3) — silent.</source>
        <translation>%1: Die Ausgänge %2 gibt es an diesem Gerät nicht (es hat %3) – stumm.</translation>
    </message>
    <message>
        <source>%1: those outputs are already used by %2 — silent.</source>
        <translation>%1: Diese Ausgänge nutzt bereits %2 – stumm.</translation>
    </message>
    <message>
        <source>%1: too many zones or languages — not routed.</source>
        <translation>%1: Zu viele Zonen oder Sprachen – nicht geroutet.</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>ZONEN</translation>
    </message>
    <message>
        <source>Each zone plays only on its own outputs, delayed to line up with the main speakers. A zone with no outputs is silent.</source>
        <translation>Jede Zone spielt nur auf ihren eigenen Ausgängen, verzögert passend zu den Hauptlautsprechern. Eine Zone ohne Ausgänge ist stumm.</translation>
    </message>
    <message>
        <source>Headphones: Off — pick your headphones in that row to hear Spatial Audio.</source>
        <translation>Kopfhörer: Aus – wählen Sie Ihre Kopfhörer in dieser Zeile, um Raumklang zu hören.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>RENDERER</source>
        <translation>DARSTELLUNG</translation>
    </message>
    <message>
        <source>Draw without the graphics card</source>
        <translation>Ohne Grafikkarte zeichnen</translation>
    </message>
    <message>
        <source>Slower, and it fixes an output that is black, torn or flickering on a machine whose graphics driver cannot be trusted. Takes effect when QIV Vavozarar restarts.</source>
        <translation>Langsamer, behebt aber eine schwarze, zerrissene oder flackernde Ausgabe auf einem Rechner mit unzuverlässigem Grafiktreiber. Wirkt nach einem Neustart von QIV Vavozarar.</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Run the NDI install step, then relaunch QIV.</source>
        <translation>NDI SDK nicht installiert. Führen Sie den NDI-Installationsschritt aus und starten Sie QIV neu.</translation>
    </message>
    <message>
        <source>Any screen can be an NDI feed: select it on the left, click its destination box, and choose NDI. It is sent under that screen&apos;s name, stage screens included.</source>
        <translation>Jeder Bildschirm kann ein NDI-Signal sein: Wählen Sie ihn links aus, klicken Sie auf sein Zielfeld und wählen Sie NDI. Er wird unter dem Namen des Bildschirms gesendet, Bühnenbildschirme eingeschlossen.</translation>
    </message>
    <message>
        <source>Overlay source with transparency</source>
        <translation>Overlay-Quelle mit Transparenz</translation>
    </message>
    <message>
        <source>Lower thirds and logo only, on a transparent background, for vMix, OBS, ATEM or TriCaster. Appears as &quot;%1&quot;.</source>
        <translation>Nur Bauchbinden und Logo, auf transparentem Hintergrund, für vMix, OBS, ATEM oder TriCaster. Erscheint als „%1“.</translation>
    </message>
    <message>
        <source>COLOR ADJUSTMENTS</source>
        <translation>FARBKORREKTUR</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Reset brightness, saturation, and contrast to identity.</source>
        <translation>Helligkeit, Sättigung und Kontrast auf die Ausgangswerte zurücksetzen.</translation>
    </message>
    <message>
        <source>Corner-pin keystone correction</source>
        <translation>Trapezkorrektur über die Ecken</translation>
    </message>
    <message>
        <source>Drag the four corner handles to keystone-correct the projected image. Hold ⇧ while dragging for fine adjustment.</source>
        <translation>Ziehen Sie die vier Eckgriffe, um die Trapezverzerrung des projizierten Bildes zu korrigieren. Halten Sie beim Ziehen ⇧ für eine Feineinstellung.</translation>
    </message>
    <message>
        <source>LAYER VISIBILITY</source>
        <translation>SICHTBARKEIT DER EBENEN</translation>
    </message>
    <message>
        <source>Hide compositor layers on this output without touching the rest of the video tree. Stage display use case: hide media + bible so the operator sees clean lyrics over a black backdrop while the audience screen renders the full scene.</source>
        <translation>Blendet Ebenen auf dieser Ausgabe aus, ohne den Rest der Videokette zu ändern. Beispiel Bühnenbildschirm: Medien und Bibel ausblenden, damit der Bediener klare Liedtexte auf Schwarz sieht, während der Publikumsbildschirm die ganze Szene zeigt.</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medien</translation>
    </message>
    <message>
        <source>Photos / motion loops / videos. Hide on stage outputs to keep operator notes uncluttered.</source>
        <translation>Fotos / Bewegungsschleifen / Videos. Auf Bühnenausgaben ausblenden, damit die Notizen übersichtlich bleiben.</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Inline message overlays (V1 message routes).</source>
        <translation>Eingeblendete Meldungen (Meldungswege V1).</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>Requisiten</translation>
    </message>
    <message>
        <source>Lower-thirds, scripture references, sermon title cards.</source>
        <translation>Bauchbinden, Bibelstellen, Titelkarten der Predigt.</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bibel</translation>
    </message>
    <message>
        <source>Scripture text. Hide on stage if the verse is delivered through a separate prompter.</source>
        <translation>Bibeltext. Auf der Bühne ausblenden, wenn der Vers über einen eigenen Prompter kommt.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Ankündigungen</translation>
    </message>
    <message>
        <source>Rolling announcement slides on auto-advance.</source>
        <translation>Ankündigungsfolien, die automatisch weiterlaufen.</translation>
    </message>
    <message>
        <source>Mirror program as backdrop</source>
        <translation>Programm als Hintergrund spiegeln</translation>
    </message>
    <message>
        <source>When on, the audience output&apos;s slide renders behind the stage layout so musicians can see what&apos;s live without turning around.</source>
        <translation>Wenn eingeschaltet, liegt die Folie der Publikumsausgabe hinter dem Bühnenlayout, sodass die Musiker sehen, was live ist, ohne sich umzudrehen.</translation>
    </message>
    <message>
        <source>No audience screens.</source>
        <translation>Keine Publikumsbildschirme.</translation>
    </message>
    <message>
        <source>No stage screens.</source>
        <translation>Keine Bühnenbildschirme.</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>DIAGNOSE</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the vertical axis.</source>
        <translation>Teil %1 von %2 entlang der senkrechten Achse.</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the horizontal axis.</source>
        <translation>Teil %1 von %2 entlang der waagerechten Achse.</translation>
    </message>
    <message>
        <source>Borderless Fill</source>
        <translation>Randlos füllend</translation>
    </message>
    <message>
        <source>True Fullscreen</source>
        <translation>Echtes Vollbild</translation>
    </message>
    <message numerus="yes">
        <source>%n slices</source>
        <translation>
            <numerusform>%n Ausschnitt</numerusform>
            <numerusform>%n Ausschnitte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slices — this display is slice 1 of %n. Order follows the screen list.</source>
        <translation>
            <numerusform>%n Ausschnitt – dieser Bildschirm ist Ausschnitt 1 von %n. Die Reihenfolge folgt der Bildschirmliste.</numerusform>
            <numerusform>%n Ausschnitte – dieser Bildschirm ist Ausschnitt 1 von %n. Die Reihenfolge folgt der Bildschirmliste.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ScriptureStudyDialog</name>
    <message>
        <source>Scripture Study</source>
        <translation>Bibelstudium</translation>
    </message>
    <message>
        <source>(verse text unavailable)</source>
        <translation>(Verstext nicht verfügbar)</translation>
    </message>
    <message>
        <source>Cross-references from the Treasury of Scripture Knowledge by way of OpenBible.info, CC-BY</source>
        <translation>Querverweise aus der Treasury of Scripture Knowledge über OpenBible.info, CC-BY</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>STUDY</source>
        <translation>STUDIUM</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>ÜBERSETZUNGEN</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ONLINE</translation>
    </message>
    <message>
        <source>CROSS-REFERENCES  (%1)</source>
        <translation>QUERVERWEISE  (%1)</translation>
    </message>
    <message>
        <source>Display %1 live</source>
        <translation>%1 live zeigen</translation>
    </message>
    <message>
        <source>No cross-references for this verse.</source>
        <translation>Keine Querverweise zu diesem Vers.</translation>
    </message>
    <message>
        <source>Cross-reference data not available in this build.</source>
        <translation>Querverweisdaten sind in dieser Version nicht verfügbar.</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>Nicht in dieser Übersetzung</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Lädt…</translation>
    </message>
</context>
<context>
    <name>qiv::SectionLabels</name>
    <message>
        <source>Verse</source>
        <translation>Strophe</translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation>Strophe %1</translation>
    </message>
    <message>
        <source>Chorus</source>
        <translation>Refrain</translation>
    </message>
    <message>
        <source>Chorus %1</source>
        <translation>Refrain %1</translation>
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
        <translation>Vorrefrain</translation>
    </message>
    <message>
        <source>Pre-Chorus %1</source>
        <translation>Vorrefrain %1</translation>
    </message>
    <message>
        <source>Post-Chorus</source>
        <translation>Nachrefrain</translation>
    </message>
    <message>
        <source>Post-Chorus %1</source>
        <translation>Nachrefrain %1</translation>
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
        <translation>Anhang</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Anhang %1</translation>
    </message>
    <message>
        <source>Interlude</source>
        <translation>Zwischenspiel</translation>
    </message>
    <message>
        <source>Interlude %1</source>
        <translation>Zwischenspiel %1</translation>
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
        <translation>Schluss</translation>
    </message>
    <message>
        <source>Ending %1</source>
        <translation>Schluss %1</translation>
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
        <translation>Melden Sie sich ab und wieder an, um Ihr QIV-Konto aufzufrischen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the outline. Check your internet connection and try again.</source>
        <translation>Die Gliederung konnte nicht erstellt werden. Prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make the outline right now. Try again in a moment.</source>
        <translation>Der QIV-Dienst kann die Gliederung gerade nicht erstellen. Versuchen Sie es gleich noch einmal.</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecorder</name>
    <message>
        <source>Couldn&apos;t create the recordings folder.</source>
        <translation>Der Aufnahmeordner konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the audio file.</source>
        <translation>Die Audiodatei konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>the audio file %1 could not be written completely.</source>
        <translation>die Audiodatei %1 konnte nicht vollständig geschrieben werden.</translation>
    </message>
    <message>
        <source>the session file %1.json could not be written.</source>
        <translation>die Sitzungsdatei %1.json konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecordingController</name>
    <message>
        <source>Recording saved — see Past Recordings.</source>
        <translation>Aufnahme gespeichert – siehe Frühere Aufnahmen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the recording: %1</source>
        <translation>Die Aufnahme konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Predigt</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording: %1</source>
        <translation>Die Aufnahme konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>REC</translation>
    </message>
    <message>
        <source>Start transcript-only recording. Right-click for options.</source>
        <translation>Aufnahme nur des Transkripts starten. Rechtsklick für Optionen.</translation>
    </message>
    <message>
        <source>Start sermon recording. Right-click for options.</source>
        <translation>Predigtaufnahme starten. Rechtsklick für Optionen.</translation>
    </message>
    <message>
        <source>Recording sermon — click to stop.</source>
        <translation>Aufnahme der Predigt – klicken zum Beenden.</translation>
    </message>
    <message>
        <source>Recording transcript — click to stop.</source>
        <translation>Aufnahme des Transkripts – klicken zum Beenden.</translation>
    </message>
    <message>
        <source>Transcript only (no audio)</source>
        <translation>Nur Transkript (kein Ton)</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>Frühere Aufnahmen…</translation>
    </message>
</context>
<context>
    <name>qiv::SetlistSuggesterDialog</name>
    <message>
        <source>Suggest Setlist</source>
        <translation>Liedauswahl vorschlagen</translation>
    </message>
    <message>
        <source>SUGGEST SETLIST</source>
        <translation>LIEDAUSWAHL VORSCHLAGEN</translation>
    </message>
    <message>
        <source>BRIEF</source>
        <translation>STICHWORTE</translation>
    </message>
    <message>
        <source>From recent transcript</source>
        <translation>Aus dem letzten Transkript</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Vorschlagen</translation>
    </message>
    <message>
        <source>Sermon scripture, a theme or a few keywords. QIV looks for them in your songs&apos; titles, tags and lyrics.</source>
        <translation>Bibeltext der Predigt, ein Thema oder ein paar Stichwörter. QIV sucht sie in Titeln, Schlagwörtern und Texten Ihrer Lieder.</translation>
    </message>
    <message>
        <source>SUGGESTIONS</source>
        <translation>VORSCHLÄGE</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No suggestions yet — type a brief and tap Suggest.</source>
        <translation>Noch keine Vorschläge – Stichworte eingeben und auf „Vorschlagen“ tippen.</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message numerus="yes">
        <source>%n suggestion(s)</source>
        <translation>
            <numerusform>%n Vorschlag</numerusform>
            <numerusform>%n Vorschläge</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SharedLibrarySync</name>
    <message>
        <source>The library could not be backed up, so nothing was replaced. Shared library sync stays off.</source>
        <translation>Die Bibliothek konnte nicht gesichert werden, daher wurde nichts ersetzt. Der Abgleich der gemeinsamen Bibliothek bleibt aus.</translation>
    </message>
    <message>
        <source>Offline — will sync when connected</source>
        <translation>Offline – gleicht ab, sobald verbunden</translation>
    </message>
    <message>
        <source>Waiting until the service ends</source>
        <translation>Wartet, bis der Gottesdienst endet</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Gleicht ab…</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>Vor %1 Min. abgeglichen</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Gerade abgeglichen</translation>
    </message>
    <message>
        <source>Too large to share: %1</source>
        <translation>Zu groß zum Teilen: %1</translation>
    </message>
    <message>
        <source>%1 change kept as a copy</source>
        <translation>%1 Änderung als Kopie behalten</translation>
    </message>
    <message>
        <source>%1 (%2 copy)</source>
        <translation>%1 (Kopie %2)</translation>
    </message>
    <message>
        <source>Library sync finished. Brought in: %1 · Sent: %2</source>
        <translation>Bibliotheksabgleich fertig. Übernommen: %1 · Gesendet: %2</translation>
    </message>
    <message>
        <source>Library sync finished. Everything was already up to date.</source>
        <translation>Bibliotheksabgleich fertig. Alles war schon aktuell.</translation>
    </message>
    <message numerus="yes">
        <source>%n changes kept as copies</source>
        <translation>
            <numerusform>%n Änderung als Kopie behalten</numerusform>
            <numerusform>%n Änderungen als Kopien behalten</numerusform>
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
        <translation>Noch kein Liedarchiv – fügen Sie die Aufnahme in den Erkennungseinstellungen hinzu und starten Sie die Erkennung, dann folgt die Zeitleiste dem Titel beim Abspielen.</translation>
    </message>
    <message>
        <source>Inbox — %1</source>
        <translation>Posteingang – %1</translation>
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
        <translation>BIBEL</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>Preparing speech model…</source>
        <translation>Sprachmodell wird vorbereitet…</translation>
    </message>
    <message>
        <source>QIV is loading its speech model so detection is ready when you start listening.</source>
        <translation>QIV lädt sein Sprachmodell, damit die Erkennung bereit ist, wenn Sie mit dem Zuhören beginnen.</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>BÜHNE</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>BEARBEITEN</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>LOOKS</translation>
    </message>
    <message>
        <source>CUE PLAN</source>
        <translation>ABLAUF</translation>
    </message>
    <message>
        <source>ASK QIV</source>
        <translation>QIV FRAGEN</translation>
    </message>
    <message>
        <source>EDITORS</source>
        <translation>EDITOREN</translation>
    </message>
    <message>
        <source>Lower Thirds</source>
        <translation>Bauchbinden</translation>
    </message>
    <message>
        <source>Record Program is running. Click to open the stream panel.</source>
        <translation>„Programm aufnehmen“ läuft. Klicken, um das Stream-Panel zu öffnen.</translation>
    </message>
    <message>
        <source>Detection: HOLD — still listening, screens are yours</source>
        <translation>Erkennung: HALTEN – hört weiter zu, die Bildschirme gehören Ihnen</translation>
    </message>
    <message>
        <source>Detection: SUGGEST — it will only offer what it hears</source>
        <translation>Erkennung: VORSCHLAGEN – sie bietet nur an, was sie hört</translation>
    </message>
    <message>
        <source>Detection: FOLLOW — it will change the screens again</source>
        <translation>Erkennung: FOLGEN – sie ändert die Bildschirme wieder</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOPP</translation>
    </message>
    <message>
        <source>Ask QIV — make slides, a song or a new look from a prompt</source>
        <translation>QIV fragen – Folien, ein Lied oder einen neuen Look aus einer Anfrage erstellen</translation>
    </message>
    <message>
        <source>You&apos;re offline. Lyrics to slides (no AI) still works; everything else in Ask QIV needs the internet.</source>
        <translation>Sie sind offline. „Liedtext zu Folien (ohne KI)“ funktioniert weiterhin; alles andere in „QIV fragen“ braucht Internet.</translation>
    </message>
    <message>
        <source>STREAM</source>
        <translation>STREAM</translation>
    </message>
    <message>
        <source>Audio — %1: %2</source>
        <translation>Audio – %1: %2</translation>
    </message>
    <message>
        <source>Couldn’t play “%1” — the audio file is missing or can’t be read.</source>
        <translation>„%1“ konnte nicht abgespielt werden – die Audiodatei fehlt oder ist nicht lesbar.</translation>
    </message>
    <message>
        <source>The front-of-house audio device isn’t connected — sound is playing on this PC’s default output.</source>
        <translation>Das Saal-Audiogerät ist nicht angeschlossen – der Ton spielt auf der Standardausgabe dieses PCs.</translation>
    </message>
    <message>
        <source>No sound output device — videos and audio play without sound. Sound comes back by itself when a device is connected.</source>
        <translation>Kein Tonausgabegerät – Videos und Audio laufen ohne Ton. Der Ton kommt von selbst zurück, sobald ein Gerät angeschlossen ist.</translation>
    </message>
    <message>
        <source>Import Surtitle Script</source>
        <translation>Übertitel-Skript importieren</translation>
    </message>
    <message>
        <source>Surtitle scripts (*.csv *.tsv *.txt)</source>
        <translation>Übertitel-Skripte (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file.</source>
        <translation>Diese Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No surtitles found in that file.</source>
        <translation>In dieser Datei wurden keine Übertitel gefunden.</translation>
    </message>
    <message>
        <source>Turn on Output → Follow Slides by Voice to follow the actors.</source>
        <translation>Schalten Sie Ausgabe → Folien per Stimme folgen ein, um den Schauspielern zu folgen.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed, so %1 can&apos;t be rendered. Install it from libreoffice.org, then import the file again.</source>
        <translation>LibreOffice ist nicht installiert, daher kann %1 nicht dargestellt werden. Installieren Sie es von libreoffice.org und importieren Sie die Datei erneut.</translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>%1 konnte nicht dargestellt werden. Die Datei ist vielleicht beschädigt oder passwortgeschützt.</translation>
    </message>
    <message>
        <source>“%1” is in the Library as a presentation.</source>
        <translation>„%1“ ist als Präsentation in der Bibliothek.</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install it from libreoffice.org to get the real slides.</source>
        <translation>LibreOffice ist nicht installiert – %1 nur als Text importiert. Installieren Sie es von libreoffice.org, um die echten Folien zu erhalten.</translation>
    </message>
    <message>
        <source>%1 is in your Library — added to the plan, not taken live.</source>
        <translation>%1 ist in Ihrer Bibliothek – zum Ablauf hinzugefügt, nicht live genommen.</translation>
    </message>
    <message>
        <source>Sounds like %1. It isn&apos;t in your Library — import it from SongSelect under your CCLI licence.</source>
        <translation>Klingt wie %1. Es ist nicht in Ihrer Bibliothek – importieren Sie es aus SongSelect unter Ihrer CCLI-Lizenz.</translation>
    </message>
    <message>
        <source>%1 is live.</source>
        <translation>%1 ist live.</translation>
    </message>
    <message>
        <source>Cloud detection can’t be reached. QIV is detecting on this computer and tries the cloud again next time it opens.</source>
        <translation>Die Cloud-Erkennung ist nicht erreichbar. QIV erkennt auf diesem Computer und versucht die Cloud beim nächsten Öffnen erneut.</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo, so QIV switched to the faster model.</source>
        <translation>Dieser PC kam mit Large v3 Turbo nicht mit, daher hat QIV zum schnelleren Modell gewechselt.</translation>
    </message>
    <message>
        <source>Detection microphone back — listening again</source>
        <translation>Erkennungsmikrofon wieder da – hört wieder zu</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>Klicken zum Beenden.</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>Engine: %1</translation>
    </message>
    <message>
        <source>Detection confidence</source>
        <translation>Erkennungssicherheit</translation>
    </message>
    <message>
        <source>Your Library already has every hymn in the pack.</source>
        <translation>Ihre Bibliothek hat bereits jeden Choral des Pakets.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>New Service</source>
        <translation>Neuer Gottesdienst</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>Neuer Ablaufpunkt…</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>Neues Lied…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>Neue Präsentation…</translation>
    </message>
    <message>
        <source>Ask QIV…</source>
        <translation>QIV fragen…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>File…</source>
        <translation>Datei…</translation>
    </message>
    <message>
        <source>Planning Center…</source>
        <translation>Planning Center…</translation>
    </message>
    <message>
        <source>Public-Domain Hymns</source>
        <translation>Gemeinfreie Choräle</translation>
    </message>
    <message>
        <source>Surtitle Script…</source>
        <translation>Übertitel-Skript…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Presentation…</source>
        <translation>Präsentation…</translation>
    </message>
    <message>
        <source>Current Service as QIV Playlist…</source>
        <translation>Aktuellen Gottesdienst als QIV-Playlist…</translation>
    </message>
    <message>
        <source>Back Up Library to Documents</source>
        <translation>Bibliothek in Dokumente sichern</translation>
    </message>
    <message>
        <source>Show QIV Vavozarar Folder</source>
        <translation>QIV-Vavozarar-Ordner zeigen</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>QIV nutzen für</translation>
    </message>
    <message>
        <source>Extras Download…</source>
        <translation>Extras herunterladen…</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Command Palette</source>
        <translation>Befehlspalette</translation>
    </message>
    <message>
        <source>Quick Screen…</source>
        <translation>Schnellanzeige…</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>A&amp;usgabe</translation>
    </message>
    <message>
        <source>Screen Setup…</source>
        <translation>Bildschirm-Einrichtung…</translation>
    </message>
    <message>
        <source>Venues…</source>
        <translation>Orte…</translation>
    </message>
    <message>
        <source>Themes…</source>
        <translation>Designs…</translation>
    </message>
    <message>
        <source>Stage Layout…</source>
        <translation>Bühnenlayout…</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>Nächste Folie</translation>
    </message>
    <message>
        <source>Previous Slide</source>
        <translation>Vorherige Folie</translation>
    </message>
    <message>
        <source>Toggle Blank</source>
        <translation>Schwarz ein/aus</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear Quick Screen</source>
        <translation>Schnellanzeige leeren</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Text ausblenden</translation>
    </message>
    <message>
        <source>Clear Media</source>
        <translation>Medien ausblenden</translation>
    </message>
    <message>
        <source>Clear Lower Third</source>
        <translation>Bauchbinde ausblenden</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles ausblenden</translation>
    </message>
    <message>
        <source>Vavozarar View</source>
        <translation>Vavozarar-Ansicht</translation>
    </message>
    <message>
        <source>Follow Slides by Voice</source>
        <translation>Folien per Stimme folgen</translation>
    </message>
    <message>
        <source>Undo Ask QIV Insert</source>
        <translation>Einfügen aus „QIV fragen“ rückgängig</translation>
    </message>
    <message>
        <source>Undo Scene</source>
        <translation>Szene rückgängig</translation>
    </message>
    <message>
        <source>Stream…</source>
        <translation>Stream…</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>Suggest Setlist…</source>
        <translation>Liedauswahl vorschlagen…</translation>
    </message>
    <message>
        <source>Preaching Manager…</source>
        <translation>Predigt-Manager…</translation>
    </message>
    <message>
        <source>Reading Plans…</source>
        <translation>Bibelleseplan…</translation>
    </message>
    <message>
        <source>Reference Scanner…</source>
        <translation>Bibelstellen-Scanner…</translation>
    </message>
    <message>
        <source>Translation Overlay…</source>
        <translation>Übersetzungs-Einblendung…</translation>
    </message>
    <message>
        <source>Stock Media…</source>
        <translation>Stockmedien…</translation>
    </message>
    <message>
        <source>&amp;Workspace</source>
        <translation>A&amp;rbeitsbereich</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Bühne</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Lied</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bibel</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>Looks</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>Ablauf</translation>
    </message>
    <message>
        <source>Toggle Media Tray</source>
        <translation>Medienleiste ein/aus</translation>
    </message>
    <message>
        <source>Toggle Right Panel</source>
        <translation>Rechte Leiste ein/aus</translation>
    </message>
    <message>
        <source>Toggle Scene Strip</source>
        <translation>Szenenleiste ein/aus</translation>
    </message>
    <message>
        <source>Toggle Audience Screen</source>
        <translation>Publikumsbildschirm ein/aus</translation>
    </message>
    <message>
        <source>Toggle Stage Screen</source>
        <translation>Bühnenbildschirm ein/aus</translation>
    </message>
    <message>
        <source>Start / Stop Remote Server</source>
        <translation>Fernbedienungs-Server starten / stoppen</translation>
    </message>
    <message>
        <source>Logo / Watermark…</source>
        <translation>Logo / Wasserzeichen…</translation>
    </message>
    <message>
        <source>&amp;Detection</source>
        <translation>&amp;Erkennung</translation>
    </message>
    <message>
        <source>Toggle Listening</source>
        <translation>Zuhören ein/aus</translation>
    </message>
    <message>
        <source>Hold Detection</source>
        <translation>Erkennung halten</translation>
    </message>
    <message>
        <source>Detection Follows Live</source>
        <translation>Erkennung folgt live</translation>
    </message>
    <message>
        <source>Detection Suggests Only</source>
        <translation>Erkennung schlägt nur vor</translation>
    </message>
    <message>
        <source>Undo Automatic Move</source>
        <translation>Automatischen Schritt rückgängig</translation>
    </message>
    <message>
        <source>Take Detection Suggestion Live</source>
        <translation>Vorschlag der Erkennung live zeigen</translation>
    </message>
    <message>
        <source>Detection Settings…</source>
        <translation>Erkennungseinstellungen…</translation>
    </message>
    <message>
        <source>Auto (songs + scripture)</source>
        <translation>Automatisch (Lieder + Bibeltexte)</translation>
    </message>
    <message>
        <source>Songs Only</source>
        <translation>Nur Lieder</translation>
    </message>
    <message>
        <source>Bible Only</source>
        <translation>Nur Bibel</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>Nutzungsdaten teilen</translation>
    </message>
    <message>
        <source>…including song titles</source>
        <translation>…mit Liedtiteln</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>Gelernte Transkriptionen…</translation>
    </message>
    <message>
        <source>&amp;Editors</source>
        <translation>Edi&amp;toren</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>Look-Editor</translation>
    </message>
    <message>
        <source>Reflow</source>
        <translation>Umbrechen</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>Arrangements</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>Hintergrund-Inspektor</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>Bühnen-Editor</translation>
    </message>
    <message>
        <source>Scripture Study</source>
        <translation>Bibelstudium</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>Frühere Aufnahmen…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>QIV Vavozarar Hilfe</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Reveal Whisper Model Folder</source>
        <translation>Ordner der Whisper-Modelle zeigen</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Neuheiten</translation>
    </message>
    <message>
        <source>Welcome Tour</source>
        <translation>Willkommensrundgang</translation>
    </message>
    <message>
        <source>Experimental Features…</source>
        <translation>Experimentelle Funktionen…</translation>
    </message>
    <message>
        <source>Add a song cue first to build an arrangement.</source>
        <translation>Fügen Sie zuerst einen Lied-Ablaufpunkt hinzu, um ein Arrangement aufzubauen.</translation>
    </message>
    <message>
        <source>Go On Air</source>
        <translation>Auf Sendung gehen</translation>
    </message>
    <message>
        <source>%1 is not available in this build.</source>
        <translation>%1 ist in dieser Version nicht verfügbar.</translation>
    </message>
    <message>
        <source>Output closed</source>
        <translation>Ausgabe geschlossen</translation>
    </message>
    <message>
        <source>Output (mirrored — 1 screen)</source>
        <translation>Ausgabe (gespiegelt – 1 Bildschirm)</translation>
    </message>
    <message>
        <source>Output on external display</source>
        <translation>Ausgabe auf externem Bildschirm</translation>
    </message>
    <message>
        <source>Stage display closed</source>
        <translation>Bühnenbildschirm geschlossen</translation>
    </message>
    <message>
        <source>Stage display shown</source>
        <translation>Bühnenbildschirm gezeigt</translation>
    </message>
    <message>
        <source>NDI broadcast started</source>
        <translation>NDI-Übertragung gestartet</translation>
    </message>
    <message numerus="yes">
        <source>Remote: %1  ·  %n device(s)</source>
        <translation>
            <numerusform>Fernbedienung: %1  ·  %n Gerät</numerusform>
            <numerusform>Fernbedienung: %1  ·  %n Geräte</numerusform>
        </translation>
    </message>
    <message>
        <source>  ·  %1 waiting for approval</source>
        <translation>  ·  %1 warten auf Zulassung</translation>
    </message>
    <message>
        <source>Remote stopped</source>
        <translation>Fernbedienung gestoppt</translation>
    </message>
    <message>
        <source>Remote: %1</source>
        <translation>Fernbedienung: %1</translation>
    </message>
    <message>
        <source>Remote: failed to bind :7001</source>
        <translation>Fernbedienung: :7001 konnte nicht belegt werden</translation>
    </message>
    <message>
        <source>SCENE</source>
        <translation>SZENE</translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>RÜCKG.</translation>
    </message>
    <message>
        <source>Undo last scene (%1)</source>
        <translation>Letzte Szene rückgängig (%1)</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>NEU</translation>
    </message>
    <message>
        <source>Capture the current output state (cue, look, blank, lanes) as a scene.</source>
        <translation>Den aktuellen Ausgabezustand (Ablaufpunkt, Look, Schwarz, Spuren) als Szene festhalten.</translation>
    </message>
    <message>
        <source>New service started.</source>
        <translation>Neuer Gottesdienst begonnen.</translation>
    </message>
    <message>
        <source>Export Presentation</source>
        <translation>Präsentation exportieren</translation>
    </message>
    <message>
        <source>QIV Presentation (*.json)</source>
        <translation>QIV-Präsentation (*.json)</translation>
    </message>
    <message>
        <source>Export failed: could not write %1</source>
        <translation>Export fehlgeschlagen: %1 konnte nicht geschrieben werden</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n cue(s) to %1</source>
        <translation>
            <numerusform>%n Ablaufpunkt nach %1 exportiert</numerusform>
            <numerusform>%n Ablaufpunkte nach %1 exportiert</numerusform>
        </translation>
    </message>
    <message>
        <source>The running order is empty — add songs before exporting it.</source>
        <translation>Der Ablauf ist leer – fügen Sie vor dem Export Lieder hinzu.</translation>
    </message>
    <message>
        <source>Export Service</source>
        <translation>Gottesdienst exportieren</translation>
    </message>
    <message>
        <source>QIV Playlist (*.qivPlaylist)</source>
        <translation>QIV-Playlist (*.qivPlaylist)</translation>
    </message>
    <message>
        <source>Couldn&apos;t export the service: %1</source>
        <translation>Der Gottesdienst konnte nicht exportiert werden: %1</translation>
    </message>
    <message>
        <source>Exported the service to %1</source>
        <translation>Gottesdienst nach %1 exportiert</translation>
    </message>
    <message>
        <source>Library backed up</source>
        <translation>Bibliothek gesichert</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>KEIN ORT</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>BEREIT</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>Lied-/Bibelerkennung ein/aus</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>BED.-MIKRO</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>REC</translation>
    </message>
    <message>
        <source>Streaming live</source>
        <translation>Live-Stream läuft</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>Stream gestoppt</translation>
    </message>
    <message>
        <source>Stream reconnecting — attempt %1 of %2, retrying in %3s</source>
        <translation>Stream verbindet neu – Versuch %1 von %2, neuer Versuch in %3 s</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed: %1 is saved up to %2.</source>
        <translation>Eine Aufnahme wurde beim letzten Schließen von QIV abgebrochen: %1 ist bis %2 gespeichert.</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed and nothing of %1 could be saved.</source>
        <translation>Eine Aufnahme wurde beim letzten Schließen von QIV abgebrochen, und von %1 konnte nichts gespeichert werden.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>SAVING RECORDING</source>
        <translation>AUFNAHME WIRD GESPEICHERT</translation>
    </message>
    <message>
        <source>REC PROGRAM</source>
        <translation>REC PROGRAMM</translation>
    </message>
    <message>
        <source>Couldn’t save the venues to %1. Your changes are kept until QIV closes; check the folder&apos;s permissions and space.</source>
        <translation>Die Orte konnten nicht in %1 gespeichert werden. Ihre Änderungen bleiben erhalten, bis QIV schließt; prüfen Sie Berechtigungen und freien Platz des Ordners.</translation>
    </message>
    <message>
        <source>Click to see it in the stream panel.</source>
        <translation>Klicken, um es im Stream-Panel zu sehen.</translation>
    </message>
    <message numerus="yes">
        <source>%n action(s) — right-click to rename or delete</source>
        <translation>
            <numerusform>%n Aktion – Rechtsklick zum Umbenennen oder Löschen</numerusform>
            <numerusform>%n Aktionen – Rechtsklick zum Umbenennen oder Löschen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the running order and start a new service?

%n cue(s) will be removed. Songs in your library are not affected.</source>
        <translation>
            <numerusform>Ablauf leeren und einen neuen Gottesdienst beginnen?

%n Ablaufpunkt wird entfernt. Lieder in Ihrer Bibliothek bleiben erhalten.</numerusform>
            <numerusform>Ablauf leeren und einen neuen Gottesdienst beginnen?

%n Ablaufpunkte werden entfernt. Lieder in Ihrer Bibliothek bleiben erhalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Theme Editor</source>
        <translation>Design-Editor</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>Bühnenlayout</translation>
    </message>
    <message>
        <source>Logo / Watermark</source>
        <translation>Logo / Wasserzeichen</translation>
    </message>
    <message>
        <source>Translation Overlay</source>
        <translation>Übersetzungs-Einblendung</translation>
    </message>
    <message>
        <source>Reading Plans</source>
        <translation>Bibelleseplan</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>Bibelstellen-Scanner</translation>
    </message>
    <message>
        <source>Stock Media</source>
        <translation>Stockmedien</translation>
    </message>
    <message>
        <source>REC STOPPED</source>
        <translation>REC GESTOPPT</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 und %n weiteres</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be written to the library and will be lost if QIV Vavozarar quits now: %1.</source>
        <translation>
            <numerusform>%n Änderung konnte nicht in die Bibliothek geschrieben werden und geht verloren, wenn QIV Vavozarar jetzt beendet wird: %1.</numerusform>
            <numerusform>%n Änderungen konnten nicht in die Bibliothek geschrieben werden und gehen verloren, wenn QIV Vavozarar jetzt beendet wird: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit and Lose Them</source>
        <translation>Beenden und verwerfen</translation>
    </message>
    <message>
        <source>Keep Running</source>
        <translation>Nicht beenden</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n surtitles.</source>
        <translation>
            <numerusform>%n Übertitel importiert.</numerusform>
            <numerusform>%n Übertitel importiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n public-domain hymns to your Library.</source>
        <translation>
            <numerusform>%n gemeinfreier Choral zu Ihrer Bibliothek hinzugefügt.</numerusform>
            <numerusform>%n gemeinfreie Choräle zu Ihrer Bibliothek hinzugefügt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideEditDialog</name>
    <message>
        <source>Edit Slide</source>
        <translation>Folie bearbeiten</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>Diese Folie ist ein Bild. Das Bild bleibt, wie es ist; Sie können Sprechernotizen hinzufügen.</translation>
    </message>
    <message>
        <source>Only text slides are editable from this dialog.</source>
        <translation>In diesem Dialog lassen sich nur Textfolien bearbeiten.</translation>
    </message>
    <message>
        <source>Section label (optional)</source>
        <translation>Abschnittsname (optional)</translation>
    </message>
    <message>
        <source>e.g. Verse 1</source>
        <translation>z. B. Strophe 1</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>SPRECHERNOTIZEN</translation>
    </message>
    <message>
        <source>Only you see these — in the presenter view, never on the audience screen.</source>
        <translation>Nur Sie sehen diese – in der Präsentatoransicht, nie auf dem Publikumsbildschirm.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>qiv::SlideGridDialog</name>
    <message>
        <source>Slide Grid</source>
        <translation>Folienraster</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Folie %1</translation>
    </message>
    <message>
        <source>Click a slide to take it live.</source>
        <translation>Klicken Sie eine Folie an, um sie live zu nehmen.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n Folie</numerusform>
            <numerusform>%n Folien</numerusform>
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
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Zitat</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bibel</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Bild links</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>Bild ganz</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Ankündigung</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Liedtext</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Aussage</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>Kollekte</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Zahlen</translation>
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
        <translation>BILD</translation>
    </message>
</context>
<context>
    <name>qiv::SongBank</name>
    <message>
        <source>That file is not there any more.</source>
        <translation>Diese Datei ist nicht mehr da.</translation>
    </message>
    <message>
        <source>That file could not be decoded.</source>
        <translation>Diese Datei konnte nicht dekodiert werden.</translation>
    </message>
    <message>
        <source>QIV could not identify this file&apos;s audio format.</source>
        <translation>QIV konnte das Audioformat dieser Datei nicht erkennen.</translation>
    </message>
    <message>
        <source>This file&apos;s audio is in a format this build does not handle.</source>
        <translation>Der Ton dieser Datei ist in einem Format, das diese Version nicht verarbeitet.</translation>
    </message>
    <message>
        <source>Decoding took too long and was stopped.</source>
        <translation>Das Dekodieren dauerte zu lange und wurde abgebrochen.</translation>
    </message>
    <message>
        <source>That file holds no audio QIV can read.</source>
        <translation>Diese Datei enthält keinen Ton, den QIV lesen kann.</translation>
    </message>
    <message>
        <source>%1 Only part of the audio was read, which is not enough to fingerprint reliably.</source>
        <translation>%1 Nur ein Teil des Tons wurde gelesen – zu wenig für einen verlässlichen Fingerabdruck.</translation>
    </message>
    <message>
        <source>That recording is too short or too quiet to fingerprint.</source>
        <translation>Diese Aufnahme ist zu kurz oder zu leise für einen Fingerabdruck.</translation>
    </message>
    <message numerus="yes">
        <source>The Song Bank is full: it holds at most %n recordings. Remove one to add another.</source>
        <translation>
            <numerusform>Das Liedarchiv ist voll: Es fasst höchstens %n Aufnahme. Entfernen Sie eine, um eine andere hinzuzufügen.</numerusform>
            <numerusform>Das Liedarchiv ist voll: Es fasst höchstens %n Aufnahmen. Entfernen Sie eine, um eine andere hinzuzufügen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SongSelectImport</name>
    <message>
        <source>no lyrics in it</source>
        <translation>kein Liedtext darin</translation>
    </message>
</context>
<context>
    <name>qiv::SongSuggestionBanner</name>
    <message>
        <source>SONG HEARD</source>
        <translation>LIED GEHÖRT</translation>
    </message>
    <message>
        <source>Find on SongSelect</source>
        <translation>Auf SongSelect suchen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Verwerfen</translation>
    </message>
</context>
<context>
    <name>qiv::SongWorkspace</name>
    <message>
        <source>Last slide</source>
        <translation>Letzte Folie</translation>
    </message>
    <message>
        <source>First and last</source>
        <translation>Erste und letzte</translation>
    </message>
    <message>
        <source>Every slide</source>
        <translation>Jede Folie</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>First slide</source>
        <translation>Erste Folie</translation>
    </message>
    <message>
        <source>Take this slide live (adds the song to the plan)</source>
        <translation>Diese Folie live nehmen (fügt das Lied dem Ablauf hinzu)</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n Folie</numerusform>
            <numerusform>%n Folien</numerusform>
        </translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Beschriftung:</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Nummern</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Abschnitte</translation>
    </message>
    <message>
        <source>What each slide tile&apos;s caption shows</source>
        <translation>Was die Beschriftung jeder Folienkachel zeigt</translation>
    </message>
    <message>
        <source>Section names</source>
        <translation>Abschnittsnamen</translation>
    </message>
    <message>
        <source>Numbers only</source>
        <translation>Nur Nummern</translation>
    </message>
    <message>
        <source>Credit:</source>
        <translation>Nachweis:</translation>
    </message>
    <message>
        <source>Which slides show the song&apos;s CCLI credit (title, writers, ©, CCLI number)</source>
        <translation>Welche Folien den CCLI-Nachweis des Lieds zeigen (Titel, Autoren, ©, CCLI-Nummer)</translation>
    </message>
    <message>
        <source>Add to Plan</source>
        <translation>Zum Ablauf hinzufügen</translation>
    </message>
    <message>
        <source>Select a song from the Library</source>
        <translation>Lied aus der Bibliothek wählen</translation>
    </message>
    <message>
        <source>Click a song in the left sidebar to preview its slides here, then Add to Plan.</source>
        <translation>Klicken Sie links in der Seitenleiste auf ein Lied, um seine Folien hier in der Vorschau zu sehen, dann auf „Zum Ablauf hinzufügen“.</translation>
    </message>
</context>
<context>
    <name>qiv::SpeakerNotesBox</name>
    <message>
        <source>Add name banner…</source>
        <translation>Namensbanner hinzufügen…</translation>
    </message>
    <message>
        <source>Remove banner here</source>
        <translation>Banner hier entfernen</translation>
    </message>
    <message>
        <source>Switch scene…</source>
        <translation>Szene wechseln…</translation>
    </message>
    <message>
        <source>No saved scenes yet.</source>
        <translation>Noch keine gespeicherten Szenen.</translation>
    </message>
    <message>
        <source>Lines in [square brackets] are instructions and never show on screen.</source>
        <translation>Zeilen in [eckigen Klammern] sind Anweisungen und erscheinen nie auf dem Bildschirm.</translation>
    </message>
    <message>
        <source>SAVED BANNERS</source>
        <translation>GESPEICHERTE BANNER</translation>
    </message>
    <message>
        <source>No saved banners yet.</source>
        <translation>Noch keine gespeicherten Banner.</translation>
    </message>
    <message>
        <source>NEW BANNER</source>
        <translation>NEUES BANNER</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>Titel (optional)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>qiv::SplashOverlay</name>
    <message>
        <source>the room speaks. the slides follow.</source>
        <translation>der Raum spricht. die Folien folgen.</translation>
    </message>
    <message>
        <source>Jesus saith unto him, I am the way, the truth, and the life: no man cometh unto the Father, but by me.</source>
        <translation>Jesus spricht zu ihm: Ich bin der Weg und die Wahrheit und das Leben; niemand kommt zum Vater denn durch mich.</translation>
    </message>
    <message>
        <source>John 14:6</source>
        <translation>Johannes 14,6</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Startet…</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayLayoutEditor</name>
    <message>
        <source>Stage Editor</source>
        <translation>Bühnen-Editor</translation>
    </message>
    <message>
        <source>STAGE EDITOR</source>
        <translation>BÜHNEN-EDITOR</translation>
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
        <translation>+ Form</translation>
    </message>
    <message>
        <source>+ Image</source>
        <translation>+ Bild</translation>
    </message>
    <message>
        <source>+ Video</source>
        <translation>+ Video</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Live schalten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>LAYOUTS</translation>
    </message>
    <message>
        <source>New layout — pick a preset or start blank</source>
        <translation>Neues Layout – Vorlage wählen oder leer beginnen</translation>
    </message>
    <message>
        <source>New from preset</source>
        <translation>Neu aus Vorlage</translation>
    </message>
    <message>
        <source>Blank Layout</source>
        <translation>Leeres Layout</translation>
    </message>
    <message>
        <source>Click a layout to edit it. Changes save as you go; Make Live puts it on the stage.</source>
        <translation>Klicken Sie auf ein Layout, um es zu bearbeiten. Änderungen werden sofort gespeichert; „Live schalten“ bringt es auf die Bühne.</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>INSPEKTOR</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 Kopie</translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation>Neues Layout</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete %1 Layouts</source>
        <translation>%1 Layouts löschen</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>This layout is currently driving the stage display.</source>
        <translation>Dieses Layout steuert gerade den Bühnenbildschirm.</translation>
    </message>
    <message>
        <source>Push this layout to the live stage display.</source>
        <translation>Dieses Layout auf den Live-Bühnenbildschirm bringen.</translation>
    </message>
    <message>
        <source>Choose video</source>
        <translation>Video wählen</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>Video (*.mp4 *.mov *.m4v *.webm)</source>
        <translation>Video (*.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Current Slide</source>
        <translation>Aktuelle Folie</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>Nächste Folie</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>System Clock</source>
        <translation>Systemuhr</translation>
    </message>
    <message>
        <source>Presentation Name</source>
        <translation>Name der Präsentation</translation>
    </message>
    <message>
        <source>AI Confidence</source>
        <translation>KI-Sicherheit</translation>
    </message>
    <message>
        <source>Stage Message</source>
        <translation>Bühnennachricht</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>Bediener-Notiz</translation>
    </message>
    <message>
        <source>Slide Count</source>
        <translation>Folienzahl</translation>
    </message>
    <message>
        <source>Playlist Position</source>
        <translation>Position in der Playlist</translation>
    </message>
    <message>
        <source>Scripture — Reference</source>
        <translation>Bibeltext – Stelle</translation>
    </message>
    <message>
        <source>Scripture — Translation</source>
        <translation>Bibeltext – Übersetzung</translation>
    </message>
    <message>
        <source>Scripture — Verse Text</source>
        <translation>Bibeltext – Verstext</translation>
    </message>
    <message>
        <source>Next Scripture — Reference</source>
        <translation>Nächster Bibeltext – Stelle</translation>
    </message>
    <message>
        <source>Next Scripture — Verse Text</source>
        <translation>Nächster Bibeltext – Verstext</translation>
    </message>
    <message>
        <source>Select a slot to edit</source>
        <translation>Feld zum Bearbeiten wählen</translation>
    </message>
    <message>
        <source>LIVE TEXT</source>
        <translation>LIVE-TEXT</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>OBJECT</source>
        <translation>OBJEKT</translation>
    </message>
    <message>
        <source>Teleprompter — scrolls as the speaker talks</source>
        <translation>Teleprompter – scrollt, während der Sprecher redet</translation>
    </message>
    <message>
        <source>Mirror for teleprompter glass</source>
        <translation>Für Teleprompter-Glas spiegeln</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Füllfarbe</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>FÜLLUNG</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>QUELLE</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Datei wählen…</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>%1 wählen</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>GRÖSSE</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>FARBE</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>AUSRICHTEN</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>Text hoch oder runter</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>Text hoch</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>Text runter</translation>
    </message>
    <message>
        <source>Text down keeps long verses inside the box instead of cutting them off.</source>
        <translation>„Text runter“ hält lange Verse im Feld, statt sie abzuschneiden.</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Skalierung</translation>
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
        <translation>DECKKRAFT</translation>
    </message>
    <message>
        <source>FRAME (1920×1080)</source>
        <translation>RAHMEN (1920×1080)</translation>
    </message>
    <message>
        <source>Delete slot</source>
        <translation>Feld löschen</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayWindow</name>
    <message>
        <source>QIV Stage Display</source>
        <translation>QIV-Bühnenbildschirm</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>Folie %1 von %2</translation>
    </message>
    <message>
        <source>Cue %1 of %2</source>
        <translation>Ablaufpunkt %1 von %2</translation>
    </message>
</context>
<context>
    <name>qiv::StageEditorDialog</name>
    <message>
        <source>Current Slide</source>
        <translation>Aktuelle Folie</translation>
    </message>
    <message>
        <source>Next Cue</source>
        <translation>Nächster Ablaufpunkt</translation>
    </message>
    <message>
        <source>Cue Title</source>
        <translation>Ablaufpunkt-Titel</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>Bühnen-Editor</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Rückgängig (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Wiederholen (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Live schalten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>LAYOUTS</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>OBJEKTE</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>INSPEKTOR</translation>
    </message>
    <message>
        <source>Live ✓</source>
        <translation>Live ✓</translation>
    </message>
    <message>
        <source>Select an object to edit, or add one from the sidebar.</source>
        <translation>Wählen Sie ein Objekt zum Bearbeiten, oder fügen Sie eines aus der Seitenleiste hinzu.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>GRÖSSE</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>FARBE</translation>
    </message>
    <message>
        <source>Object Color</source>
        <translation>Objektfarbe</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POSITION</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Objekt löschen</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutCanvas</name>
    <message>
        <source>Good evening everyone, and thank you for coming out tonight.

Our first speaker has spent twenty years studying the deep ocean floor.</source>
        <translation>Guten Abend allerseits, und danke, dass Sie heute Abend gekommen sind.

Unsere erste Rednerin hat zwanzig Jahre lang den tiefen Meeresboden erforscht.</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutEditor</name>
    <message>
        <source>STAGE LAYOUT</source>
        <translation>BÜHNENLAYOUT</translation>
    </message>
    <message>
        <source>Initialize room model</source>
        <translation>Raummodell anlegen</translation>
    </message>
    <message>
        <source>Add zone</source>
        <translation>Zone hinzufügen</translation>
    </message>
    <message>
        <source>Add speaker</source>
        <translation>Lautsprecher hinzufügen</translation>
    </message>
    <message>
        <source>Remove zone</source>
        <translation>Zone entfernen</translation>
    </message>
    <message>
        <source>Zone name</source>
        <translation>Name der Zone</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Pegel</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Klang</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>Set every tone control back to flat</source>
        <translation>Alle Klangregler auf neutral zurücksetzen</translation>
    </message>
    <message>
        <source>Low cut</source>
        <translation>Low Cut</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mitten</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Höhen</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>No room model — click Initialize to start.</source>
        <translation>Kein Raummodell – klicken Sie auf „Anlegen“, um zu beginnen.</translation>
    </message>
    <message>
        <source>auto %1 ms</source>
        <translation>auto %1 ms</translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>%n Zone</numerusform>
            <numerusform>%n Zonen</numerusform>
        </translation>
    </message>
    <message>
        <source>Listener position — drag to relocate</source>
        <translation>Hörerposition – zum Verschieben ziehen</translation>
    </message>
    <message>
        <source>Speaker %1 in %2</source>
        <translation>Lautsprecher %1 in %2</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>BÜHNE</translation>
    </message>
    <message>
        <source>REAR</source>
        <translation>HINTEN</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutPresets</name>
    <message>
        <source>NEXT</source>
        <translation>WEITER</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>BÜHNE</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>JETZT</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutRenderer</name>
    <message>
        <source>Sunday Service</source>
        <translation>Sonntagsgottesdienst</translation>
    </message>
    <message>
        <source>(operator note)</source>
        <translation>(Bediener-Notiz)</translation>
    </message>
    <message>
        <source>Slide 1 of 3</source>
        <translation>Folie 1 von 3</translation>
    </message>
    <message>
        <source>Song 1 of 2</source>
        <translation>Lied 1 von 2</translation>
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
        <translation>🖼 Bild</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>Kein Ablaufpunkt live</translation>
    </message>
    <message>
        <source>Pick a cue from the sidebar, or sing — auto-detection will jump here.</source>
        <translation>Wählen Sie einen Ablaufpunkt in der Seitenleiste, oder singen Sie – die automatische Erkennung springt hierher.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>WEITER</translation>
    </message>
</context>
<context>
    <name>qiv::StockMediaClient</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2</source>
        <translation>Der Server antwortete HTTP %1 %2</translation>
    </message>
    <message>
        <source>No Pixabay API key configured.</source>
        <translation>Kein Pixabay-API-Schlüssel eingerichtet.</translation>
    </message>
    <message>
        <source>The search answer was too large.</source>
        <translation>Die Suchantwort war zu groß.</translation>
    </message>
    <message>
        <source>The stock media service sent an answer that could not be read.</source>
        <translation>Der Stockmedien-Dienst hat eine unlesbare Antwort gesendet.</translation>
    </message>
    <message>
        <source>Empty download URL.</source>
        <translation>Leere Download-URL.</translation>
    </message>
    <message>
        <source>Only https addresses are downloaded.</source>
        <translation>Es werden nur https-Adressen heruntergeladen.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The download ended early.</source>
        <translation>Der Download endete vorzeitig.</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Hintergründe</translation>
    </message>
    <message>
        <source>Worship</source>
        <translation>Lobpreis</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Natur</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>Abstrakt</translation>
    </message>
</context>
<context>
    <name>qiv::Store</name>
    <message>
        <source>The library&apos;s lock file could not be created; changes are not being saved.</source>
        <translation>Die Sperrdatei der Bibliothek konnte nicht angelegt werden; Änderungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Another copy of QIV Vavozarar is using this library; changes made here are not saved.</source>
        <translation>Eine andere Kopie von QIV Vavozarar verwendet diese Bibliothek; Änderungen hier werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>A backup was restored; changes are not saved until QIV Vavozarar is restarted.</source>
        <translation>Eine Sicherung wurde wiederhergestellt; Änderungen werden erst nach einem Neustart von QIV Vavozarar gespeichert.</translation>
    </message>
    <message>
        <source>The library is not open; changes are not being saved.</source>
        <translation>Die Bibliothek ist nicht geöffnet; Änderungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The library is set aside; changes are not being saved.</source>
        <translation>Die Bibliothek ist beiseitegelegt; Änderungen werden nicht gespeichert.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 und %n weiteres</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held could not be read back; a copy of it is kept at %1.</source>
        <translation>Das Bibliotheksjournal war beschädigt, deshalb ließen sich die letzten darin enthaltenen Speicherungen nicht zurücklesen; eine Kopie davon liegt unter %1.</translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held (of %1) could not be read back; a copy of it is kept at %2.</source>
        <translation>Das Bibliotheksjournal war beschädigt, deshalb ließen sich die letzten darin enthaltenen Speicherungen (von %1) nicht zurücklesen; eine Kopie davon liegt unter %2.</translation>
    </message>
    <message>
        <source>The disk that holds the library is full (%1)</source>
        <translation>Das Laufwerk mit der Bibliothek ist voll (%1)</translation>
    </message>
    <message>
        <source>The library file cannot be written (%1)</source>
        <translation>Die Bibliotheksdatei kann nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>The library&apos;s folder %1 cannot be written, so changes are not being saved.</source>
        <translation>Der Ordner der Bibliothek %1 kann nicht beschrieben werden, deshalb werden Änderungen nicht gespeichert.</translation>
    </message>
    <message>
        <source>the running order</source>
        <translation>der Ablauf</translation>
    </message>
    <message>
        <source>the plans</source>
        <translation>die Pläne</translation>
    </message>
    <message>
        <source>the media library</source>
        <translation>die Medienbibliothek</translation>
    </message>
    <message>
        <source>the themes</source>
        <translation>die Designs</translation>
    </message>
    <message>
        <source>the looks</source>
        <translation>die Looks</translation>
    </message>
    <message>
        <source>the stage layouts</source>
        <translation>die Bühnenlayouts</translation>
    </message>
    <message>
        <source>the screens and outputs</source>
        <translation>die Bildschirme und Ausgänge</translation>
    </message>
    <message>
        <source>the lower thirds</source>
        <translation>die Bauchbinden</translation>
    </message>
    <message>
        <source>the scene groups</source>
        <translation>die Szenengruppen</translation>
    </message>
    <message>
        <source>the notes</source>
        <translation>die Notizen</translation>
    </message>
    <message>
        <source>other settings</source>
        <translation>andere Einstellungen</translation>
    </message>
    <message>
        <source>The last saves before QIV Vavozarar stopped did not reach the library: %1 are not in it as they were last saved. A copy of the journal that held them is kept at %2.</source>
        <translation>Die letzten Speicherungen, bevor QIV Vavozarar beendet wurde, haben die Bibliothek nicht erreicht: %1 sind darin nicht so, wie sie zuletzt gespeichert wurden. Eine Kopie des Journals, das sie enthielt, liegt unter %2.</translation>
    </message>
    <message>
        <source>The library&apos;s journal index %1 can no longer be written, so the last change waits to be saved; the library goes on without that file.</source>
        <translation>Der Index des Bibliotheksjournals %1 kann nicht mehr beschrieben werden, deshalb wartet die letzte Änderung darauf, gespeichert zu werden; die Bibliothek arbeitet ohne diese Datei weiter.</translation>
    </message>
    <message>
        <source>Changes could not be written to the library (%1)</source>
        <translation>Änderungen konnten nicht in die Bibliothek geschrieben werden (%1)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioEncodingSection</name>
    <message>
        <source>Stream audio</source>
        <translation>Stream-Ton</translation>
    </message>
    <message>
        <source>AAC bitrate</source>
        <translation>AAC-Bitrate</translation>
    </message>
    <message>
        <source>%1 kb/s</source>
        <translation>%1 kb/s</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>128 kb/s at 48 kHz suits YouTube and Facebook; 160–320 kb/s for music-heavy services. Applies from the next Go Live.</source>
        <translation>128 kb/s bei 48 kHz passt für YouTube und Facebook; 160–320 kb/s für musikreiche Gottesdienste. Gilt ab dem nächsten „Live gehen“.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioSection</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>%1 (mono, both sides)</source>
        <translation>%1 (mono, beide Seiten)</translation>
    </message>
    <message>
        <source>%1–%2 (stereo)</source>
        <translation>%1–%2 (stereo)</translation>
    </message>
    <message>
        <source>What goes out</source>
        <translation>Was rausgeht</translation>
    </message>
    <message>
        <source>QIV’s sound</source>
        <translation>QIV-Ton</translation>
    </message>
    <message>
        <source>QIV’s sound level</source>
        <translation>Pegel des QIV-Tons</translation>
    </message>
    <message>
        <source>Videos, countdowns and audio cues — what QIV plays to the room.</source>
        <translation>Videos, Countdowns und Audio-Einspieler – was QIV im Raum abspielt.</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Eingangspegel</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Mic, audio interface, mixer, or loopback (a monitor of an output) mixed into the stream. Defaults to the system input.</source>
        <translation>Mikrofon, Audio-Interface, Mischpult oder Loopback (Abhöre einer Ausgabe), in den Stream gemischt. Standard ist der Systemeingang.</translation>
    </message>
    <message>
        <source>Sync offset</source>
        <translation>Sync-Versatz</translation>
    </message>
    <message>
        <source>Sync offset in milliseconds</source>
        <translation>Sync-Versatz in Millisekunden</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Lines the sound up with the picture. Above zero delays the sound (a camera that runs late); below zero brings it earlier.</source>
        <translation>Bringt Ton und Bild in Einklang. Über null verzögert den Ton (eine Kamera mit Verzögerung); unter null bringt ihn früher.</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>No input — QIV’s sound only</source>
        <translation>Kein Eingang – nur QIV-Ton</translation>
    </message>
    <message>
        <source>System default input</source>
        <translation>Systemeingang (Standard)</translation>
    </message>
    <message>
        <source>Muted — click to unmute</source>
        <translation>Stumm – klicken für Ton</translation>
    </message>
    <message>
        <source>Unmute stream sound</source>
        <translation>Stream-Ton einschalten</translation>
    </message>
    <message>
        <source>Mute stream sound</source>
        <translation>Stream-Ton stummschalten</translation>
    </message>
    <message>
        <source>This input is a loopback of the device QIV plays out of, so it already carries QIV’s sound. QIV’s sound is left out of the mix to avoid an echo.</source>
        <translation>Dieser Eingang ist ein Loopback des Geräts, über das QIV ausgibt, und trägt also schon den QIV-Ton. Der QIV-Ton wird aus der Mischung genommen, um ein Echo zu vermeiden.</translation>
    </message>
    <message>
        <source>A loopback input often carries QIV’s sound already. If the stream hears it twice, turn QIV’s sound off.</source>
        <translation>Ein Loopback-Eingang trägt oft schon den QIV-Ton. Ist er im Stream doppelt zu hören, schalten Sie den QIV-Ton aus.</translation>
    </message>
    <message>
        <source>This input is on the same device QIV plays out of. If it picks up QIV’s output, turn QIV’s sound off to avoid an echo.</source>
        <translation>Dieser Eingang liegt auf demselben Gerät, über das QIV ausgibt. Nimmt er die Ausgabe von QIV auf, schalten Sie den QIV-Ton aus, um ein Echo zu vermeiden.</translation>
    </message>
    <message>
        <source>%1 s of the input&apos;s sound was dropped: it arrives in blocks larger than QIV can hold.</source>
        <translation>%1 s Ton des Eingangs gingen verloren: Er kommt in größeren Blöcken, als QIV halten kann.</translation>
    </message>
    <message>
        <source>“%1” is not connected. The program sound carries no input until it is back.</source>
        <translation>„%1“ ist nicht verbunden. Der Programmton hat keinen Eingang, bis er wieder da ist.</translation>
    </message>
    <message>
        <source>“%1” is not connected. The system default input, “%2”, is used until it is back.</source>
        <translation>„%1“ ist nicht verbunden. Bis er wieder da ist, wird der Systemeingang (Standard) „%2“ verwendet.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamCaptionsSection</name>
    <message>
        <source>Captions</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>On the stream</source>
        <translation>Im Stream</translation>
    </message>
    <message>
        <source>Captions on the stream</source>
        <translation>Untertitel im Stream</translation>
    </message>
    <message>
        <source>Burned in</source>
        <translation>Eingebrannt</translation>
    </message>
    <message>
        <source>Closed captions</source>
        <translation>Untertitel (Closed Captions)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Live captions are not set to reach the stream. Turn them on in Settings › Live captions (“Stream and recording only” or “Screens and stream”).</source>
        <translation>Live-Untertitel sind nicht für den Stream eingestellt. Schalten Sie sie unter Einstellungen › Live-Untertitel ein („Nur Stream und Aufnahme“ oder „Bildschirme und Stream“).</translation>
    </message>
    <message>
        <source>Sent as CEA-608 closed captions inside the video: viewers switch them on with the CC button. On YouTube, set Closed captions to “Embedded 608/708” in Live Control Room. Latin-script languages only.</source>
        <translation>Als CEA-608-Untertitel im Video gesendet: Zuschauer schalten sie mit der CC-Taste ein. Stellen Sie bei YouTube im Livestream-Kontrollraum „Untertitel“ auf „Embedded 608/708“. Nur Sprachen in lateinischer Schrift.</translation>
    </message>
    <message>
        <source>The stream carries no captions; the screens still show them if Settings says so.</source>
        <translation>Der Stream trägt keine Untertitel; die Bildschirme zeigen sie trotzdem, wenn die Einstellungen es sagen.</translation>
    </message>
    <message>
        <source>Drawn into the picture: every viewer sees them, and so do the recording and video feeds.</source>
        <translation>Ins Bild gezeichnet: Jeder Zuschauer sieht sie, ebenso Aufnahme und Videofeeds.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamChaptersSection</name>
    <message>
        <source>Chapters</source>
        <translation>Kapitel</translation>
    </message>
    <message>
        <source>Every cue that goes live while streaming becomes a chapter. After the stream, copy them into the YouTube video’s description.</source>
        <translation>Jeder Ablaufpunkt, der beim Streamen live geht, wird ein Kapitel. Kopieren Sie sie nach dem Stream in die Beschreibung des YouTube-Videos.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlBanner</name>
    <message>
        <source>%1 in %2 s</source>
        <translation>%1 in %2 s</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>%1 wants to: %2</source>
        <translation>%1 möchte: %2</translation>
    </message>
    <message>
        <source>Nothing happens until you choose.</source>
        <translation>Nichts passiert, bis Sie wählen.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlHost</name>
    <message>
        <source>the last stream is still ending.</source>
        <translation>der letzte Stream endet noch.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamController</name>
    <message>
        <source>No stream destination set.</source>
        <translation>Kein Stream-Ziel festgelegt.</translation>
    </message>
    <message>
        <source>This build has no streaming encoder (QIV_WITH_FFMPEG is off).</source>
        <translation>Diese Version hat keinen Stream-Encoder (QIV_WITH_FFMPEG ist aus).</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with software AV1 (SVT-AV1) at %1p and %2 fps. Choose the resolution again in the Stream panel to check it, stream at %3p, or pick a graphics card&apos;s encoder.</source>
        <translation>Dieser PC hat Software-AV1 (SVT-AV1) mit %1p und %2 fps nicht geschafft. Wählen Sie die Auflösung im Stream-Panel erneut, um es zu prüfen, streamen Sie mit %3p oder wählen Sie den Encoder einer Grafikkarte.</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with %1p at %2 fps. Choose the resolution again in the Stream panel to check it, or stream at 1080p.</source>
        <translation>Dieser PC hat %1p mit %2 fps nicht geschafft. Wählen Sie die Auflösung im Stream-Panel erneut, um es zu prüfen, oder streamen Sie mit 1080p.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the stream destination.</source>
        <translation>Das Stream-Ziel konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t start the stream. %1</source>
        <translation>Der Stream konnte nicht gestartet werden. %1</translation>
    </message>
    <message>
        <source>Stream pump did not stop cleanly; left running to avoid a crash.</source>
        <translation>Die Stream-Pumpe hat nicht sauber gestoppt; läuft weiter, um einen Absturz zu vermeiden.</translation>
    </message>
    <message>
        <source>Stream connection lost — reconnecting…</source>
        <translation>Stream-Verbindung verloren – verbindet neu…</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>Neuverbindung aufgegeben</translation>
    </message>
    <message>
        <source>Couldn&apos;t open capture device: %1</source>
        <translation>Aufnahmegerät konnte nicht geöffnet werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>Stream reconnect gave up after %n attempts.</source>
        <translation>
            <numerusform>Stream-Neuverbindung nach %n Versuch aufgegeben.</numerusform>
            <numerusform>Stream-Neuverbindung nach %n Versuchen aufgegeben.</numerusform>
        </translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound carries no input until it is back.</source>
        <translation>Der Toneingang „%1“ ist nicht verbunden – der Programmton hat keinen Eingang, bis er wieder da ist.</translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound uses the system default input, “%2”, until it is back.</source>
        <translation>Der Toneingang „%1“ ist nicht verbunden – der Programmton nutzt den Systemeingang (Standard) „%2“, bis er wieder da ist.</translation>
    </message>
    <message>
        <source>The sound input “%1” is back in the program sound.</source>
        <translation>Der Toneingang „%1“ ist wieder im Programmton.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationEntry</name>
    <message>
        <source>An SRT address needs a host and a port, for example srt://203.0.113.10:9000.</source>
        <translation>Eine SRT-Adresse braucht Host und Port, zum Beispiel srt://203.0.113.10:9000.</translation>
    </message>
    <message>
        <source>An SRT passphrase is 10 to 79 characters.</source>
        <translation>Eine SRT-Passphrase hat 10 bis 79 Zeichen.</translation>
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
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>Fill in this platform&apos;s backup server. It takes the same stream key.</source>
        <translation>Tragen Sie den Reserveserver dieser Plattform ein. Er nimmt denselben Stream-Schlüssel.</translation>
    </message>
    <message>
        <source>The stream key was taken out of the address: QIV adds the key to the backup server itself.</source>
        <translation>Der Stream-Schlüssel wurde aus der Adresse genommen: QIV fügt den Schlüssel für den Reserveserver selbst hinzu.</translation>
    </message>
    <message>
        <source>Switch to it if the main server fails</source>
        <translation>Wechseln, wenn der Hauptserver ausfällt</translation>
    </message>
    <message>
        <source>Send to both at once</source>
        <translation>An beide gleichzeitig senden</translation>
    </message>
    <message>
        <source>Test destination (unlisted or private key)</source>
        <translation>Testziel (nicht gelisteter oder privater Schlüssel)</translation>
    </message>
    <message>
        <source>Test mode streams only to test destinations; Go Live never does.</source>
        <translation>Der Testmodus streamt nur an Testziele; „Live gehen“ nie.</translation>
    </message>
    <message>
        <source>Backup server URL</source>
        <translation>URL des Reserveservers</translation>
    </message>
    <message>
        <source>The platform&apos;s redundant mode: two connections, twice the upload. It plays the main one and switches by itself.</source>
        <translation>Der Redundanzmodus der Plattform: zwei Verbindungen, doppelter Upload. Sie spielt die Hauptverbindung und wechselt von selbst.</translation>
    </message>
    <message>
        <source>Same stream key. QIV moves to the backup when the main server can&apos;t be reached, and stays there while it works.</source>
        <translation>Gleicher Stream-Schlüssel. QIV wechselt zur Reserve, wenn der Hauptserver nicht erreichbar ist, und bleibt dort, solange sie funktioniert.</translation>
    </message>
    <message>
        <source>That is not a server address, so it was not kept: a backup server starts with rtmp:// or rtmps:// and its name. A stream key goes in the key field.</source>
        <translation>Das ist keine Serveradresse und wurde daher nicht übernommen: Ein Reserveserver beginnt mit rtmp:// oder rtmps:// und seinem Namen. Der Stream-Schlüssel gehört in das Schlüsselfeld.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationOutputRow</name>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Output for this destination</source>
        <translation>Ausgabe für dieses Ziel</translation>
    </message>
    <message>
        <source>Give this destination its own size, bitrate or codec — Facebook at 1080p beside YouTube in 4K. A different output is a second encode.</source>
        <translation>Geben Sie diesem Ziel eine eigene Größe, Bitrate oder einen eigenen Codec – Facebook in 1080p neben YouTube in 4K. Eine andere Ausgabe ist eine zweite Kodierung.</translation>
    </message>
    <message>
        <source>Same as the stream</source>
        <translation>Wie der Stream</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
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
        <translation>Einstellungen des Streams verwenden</translation>
    </message>
</context>
<context>
    <name>qiv::StreamExtras</name>
    <message>
        <source>Vertical</source>
        <translation>Hochformat</translation>
    </message>
</context>
<context>
    <name>qiv::StreamHoldingSection</name>
    <message>
        <source>HOLDING SCREENS</source>
        <translation>PAUSENBILDER</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>No countdown</source>
        <translation>Kein Countdown</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>Also in the room</source>
        <translation>Auch im Raum</translation>
    </message>
    <message>
        <source>Show it on the audience screens too, not only the stream.</source>
        <translation>Auch auf den Publikumsbildschirmen zeigen, nicht nur im Stream.</translation>
    </message>
    <message>
        <source>Your own words (optional)</source>
        <translation>Eigener Text (optional)</translation>
    </message>
    <message>
        <source>Holding screen words</source>
        <translation>Text des Pausenbilds</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Herausnehmen</translation>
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
        <translation>−16 (Podcasts, Apple)</translation>
    </message>
    <message>
        <source>−23 (EBU R128)</source>
        <translation>−23 (EBU R128)</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>Lautheit</translation>
    </message>
    <message>
        <source>Short-term</source>
        <translation>Kurzzeit</translation>
    </message>
    <message>
        <source>Integrated</source>
        <translation>Integriert</translation>
    </message>
    <message>
        <source>True peak</source>
        <translation>True Peak</translation>
    </message>
    <message>
        <source>Levelling</source>
        <translation>Angleichen</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Loudness target</source>
        <translation>Lautheitsziel</translation>
    </message>
    <message>
        <source>−14 LUFS · YouTube, Facebook</source>
        <translation>−14 LUFS · YouTube, Facebook</translation>
    </message>
    <message>
        <source>−16 LUFS · podcasts, Apple</source>
        <translation>−16 LUFS · Podcasts, Apple</translation>
    </message>
    <message>
        <source>−23 LUFS · broadcast (EBU R128)</source>
        <translation>−23 LUFS · Rundfunk (EBU R128)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset the loudness reading</source>
        <translation>Lautheitsmessung zurücksetzen</translation>
    </message>
    <message>
        <source>Level automatically to the target</source>
        <translation>Automatisch auf das Ziel angleichen</translation>
    </message>
    <message>
        <source>Rides the stream’s overall level slowly toward the target — never inside a sentence or a song — with a limiter that keeps peaks under −1 dBTP. Integrated loudness counts from Go Live.</source>
        <translation>Führt den Gesamtpegel des Streams langsam zum Ziel – nie mitten in einem Satz oder Lied – mit einem Limiter, der Spitzen unter −1 dBTP hält. Die integrierte Lautheit zählt ab „Live gehen“.</translation>
    </message>
    <message>
        <source>LUFS · target %1</source>
        <translation>LUFS · Ziel %1</translation>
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
        <translation>Testmodus: eine Probe. Nur Testziele (oder niemand) empfangen diesen Stream.</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation>Zuschauer sehen alles so viele Sekunden, nachdem es passiert.</translation>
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
        <translation>Zuschauer sehen alles so viele Sekunden, nachdem es passiert.</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>Test mode: a rehearsal. Only test destinations (or nowhere) receive this stream.</source>
        <translation>Testmodus: eine Probe. Nur Testziele (oder niemand) empfangen diesen Stream.</translation>
    </message>
    <message>
        <source>Go live</source>
        <translation>Live gehen</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Schließen (Esc)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Clear this message here and in the main window.</source>
        <translation>Diese Meldung hier und im Hauptfenster löschen.</translation>
    </message>
    <message>
        <source>Stream sections</source>
        <translation>Stream-Bereiche</translation>
    </message>
    <message>
        <source>%1 (Ctrl+%2)</source>
        <translation>%1 (Ctrl+%2)</translation>
    </message>
    <message>
        <source>HOLDING SCREENS</source>
        <translation>PAUSENBILDER</translation>
    </message>
    <message>
        <source>Low latency (WHIP)</source>
        <translation>Geringe Latenz (WHIP)</translation>
    </message>
    <message>
        <source>For sub-second platforms: add a destination with an https:// address on the Destinations page. Its key is the bearer token.</source>
        <translation>Für Plattformen unter einer Sekunde: Fügen Sie auf der Seite Ziele ein Ziel mit einer https://-Adresse hinzu. Sein Schlüssel ist das Bearer-Token.</translation>
    </message>
    <message>
        <source>+ Add destination</source>
        <translation>+ Ziel hinzufügen</translation>
    </message>
    <message>
        <source>Stream to several places at once. QIV encodes the picture once; each destination needs its own share of your upload.</source>
        <translation>An mehrere Orte gleichzeitig streamen. QIV kodiert das Bild einmal; jedes Ziel braucht seinen eigenen Anteil Ihres Uploads.</translation>
    </message>
    <message>
        <source>Stream to %1</source>
        <translation>An %1 streamen</translation>
    </message>
    <message>
        <source>%1 — only used in Test mode</source>
        <translation>%1 – nur im Testmodus verwendet</translation>
    </message>
    <message>
        <source>ON BACKUP</source>
        <translation>AUF RESERVE</translation>
    </message>
    <message>
        <source>BACKUP READY</source>
        <translation>RESERVE BEREIT</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>Stop the stream to change a destination.</source>
        <translation>Stoppen Sie den Stream, um ein Ziel zu ändern.</translation>
    </message>
    <message>
        <source>Change this destination&apos;s server, key, backup and output.</source>
        <translation>Server, Schlüssel, Reserve und Ausgabe dieses Ziels ändern.</translation>
    </message>
    <message>
        <source>Backup server: %1</source>
        <translation>Reserveserver: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Remove this destination</source>
        <translation>Dieses Ziel entfernen</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>Server-URL</translation>
    </message>
    <message>
        <source>Stream ID (optional)</source>
        <translation>Stream-ID (optional)</translation>
    </message>
    <message>
        <source>Stream ID</source>
        <translation>Stream-ID</translation>
    </message>
    <message>
        <source>Bearer token (optional)</source>
        <translation>Bearer-Token (optional)</translation>
    </message>
    <message>
        <source>Bearer token</source>
        <translation>Bearer-Token</translation>
    </message>
    <message>
        <source>stream key</source>
        <translation>Stream-Schlüssel</translation>
    </message>
    <message>
        <source>Stream Key</source>
        <translation>Stream-Schlüssel</translation>
    </message>
    <message>
        <source>Passphrase (optional)</source>
        <translation>Passphrase (optional)</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latenz</translation>
    </message>
    <message>
        <source>SRT latency in milliseconds</source>
        <translation>SRT-Latenz in Millisekunden</translation>
    </message>
    <message>
        <source>Cut now (%1 s)</source>
        <translation>Jetzt schneiden (%1 s)</translation>
    </message>
    <message>
        <source>Stop every destination, the vertical stream included.</source>
        <translation>Alle Ziele stoppen, auch den Hochformat-Stream.</translation>
    </message>
    <message>
        <source>Stop stream</source>
        <translation>Stream stoppen</translation>
    </message>
    <message>
        <source>Go live (test)</source>
        <translation>Live gehen (Test)</translation>
    </message>
    <message>
        <source>Start streaming to every destination that is on.</source>
        <translation>An jedes eingeschaltete Ziel streamen.</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>Endet in %1 s: Die verzögerten Bilder gehen noch raus.</translation>
    </message>
    <message>
        <source>This PC is making about %1 of the %2 frames a second. It can do %3p at %4 fps reliably — switch?</source>
        <translation>Dieser PC erzeugt etwa %1 der %2 Bilder pro Sekunde. %3p mit %4 fps schafft er zuverlässig – wechseln?</translation>
    </message>
    <message>
        <source>Switch to %1 fps</source>
        <translation>Auf %1 fps wechseln</translation>
    </message>
    <message>
        <source>The stream carries on at %1 fps without disconnecting. Nothing changes unless you click.</source>
        <translation>Der Stream läuft ohne Unterbrechung mit %1 fps weiter. Nichts ändert sich, solange Sie nicht klicken.</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Saved sets of destinations and settings, like “Sunday YouTube + Facebook”.</source>
        <translation>Gespeicherte Sätze von Zielen und Einstellungen, wie „Sonntag YouTube + Facebook“.</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>Keine Vorlage</translation>
    </message>
    <message>
        <source>Save as preset…</source>
        <translation>Als Vorlage speichern…</translation>
    </message>
    <message>
        <source>Update “%1”</source>
        <translation>„%1“ aktualisieren</translation>
    </message>
    <message>
        <source>Rename preset…</source>
        <translation>Vorlage umbenennen…</translation>
    </message>
    <message>
        <source>Delete preset…</source>
        <translation>Vorlage löschen…</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>Als Vorlage speichern</translation>
    </message>
    <message>
        <source>A preset keeps the destinations, resolution, frame rate, bitrate and video settings. Stream keys stay sealed on this PC.</source>
        <translation>Eine Vorlage behält Ziele, Auflösung, Bildrate, Bitrate und Videoeinstellungen. Stream-Schlüssel bleiben verschlüsselt auf diesem PC.</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Vorlage umbenennen</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Name der Vorlage</translation>
    </message>
    <message>
        <source>Delete the preset “%1”?</source>
        <translation>Die Vorlage „%1“ löschen?</translation>
    </message>
    <message>
        <source>The destinations in the Stream panel stay as they are.</source>
        <translation>Die Ziele im Stream-Panel bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>Smaller files than H.264 at the same picture. Older editors may not open them.</source>
        <translation>Kleinere Dateien als H.264 bei gleichem Bild. Ältere Schnittprogramme öffnen sie vielleicht nicht.</translation>
    </message>
    <message>
        <source>For editing. Large: up to about 65 GB an hour at 1080p.</source>
        <translation>Für den Schnitt. Groß: bis etwa 65 GB pro Stunde bei 1080p.</translation>
    </message>
    <message>
        <source>Records the words, lower thirds and logo on transparency, without the camera, to key over your own footage. Large: up to about 150 GB an hour at 1080p.</source>
        <translation>Nimmt Text, Bauchbinden und Logo auf Transparenz auf, ohne Kamera, zum Keyen über Ihr eigenes Material. Groß: bis etwa 150 GB pro Stunde bei 1080p.</translation>
    </message>
    <message>
        <source>Program Recording</source>
        <translation>Programmaufnahme</translation>
    </message>
    <message>
        <source>Match stream (%1)</source>
        <translation>Wie Stream (%1)</translation>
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
        <translation>AUFLÖSUNG</translation>
    </message>
    <message>
        <source>FRAME RATE</source>
        <translation>BILDRATE</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>This build has no recording encoder, so Record Program is not available.</source>
        <translation>Diese Version hat keinen Aufnahme-Encoder, daher ist „Programm aufnehmen“ nicht verfügbar.</translation>
    </message>
    <message>
        <source>Record Program is not available here.</source>
        <translation>„Programm aufnehmen“ ist hier nicht verfügbar.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Aufnahme stoppen</translation>
    </message>
    <message>
        <source>Record Program</source>
        <translation>Programm aufnehmen</translation>
    </message>
    <message>
        <source>Finishing the file…</source>
        <translation>Datei wird abgeschlossen…</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>Stream shows</source>
        <translation>Stream zeigt</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>Videoeingang</translation>
    </message>
    <message>
        <source>Show camera as program layer</source>
        <translation>Kamera als Programmebene zeigen</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>None (slide only)</source>
        <translation>Keine (nur Folie)</translation>
    </message>
    <message>
        <source>The stream&apos;s picture</source>
        <translation>Das Bild des Streams</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Eigene…</translation>
    </message>
    <message>
        <source>kb/s</source>
        <translation>kb/s</translation>
    </message>
    <message>
        <source>Custom bitrate in kb/s</source>
        <translation>Eigene Bitrate in kb/s</translation>
    </message>
    <message>
        <source>BITRATE</source>
        <translation>BITRATE</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>Kamera aus</translation>
    </message>
    <message>
        <source>Slide only — no camera selected</source>
        <translation>Nur Folie – keine Kamera gewählt</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Kamera startet…</translation>
    </message>
    <message>
        <source>Lyrics and verses go out as lower thirds.</source>
        <translation>Liedtexte und Verse gehen als Bauchbinden raus.</translation>
    </message>
    <message>
        <source>Lyrics and verses go out full screen. Turn on lower thirds in a theme and give this screen that theme to stream the broadcast look.</source>
        <translation>Liedtexte und Verse gehen bildschirmfüllend raus. Schalten Sie in einem Design Bauchbinden ein und geben Sie diesem Bildschirm das Design, um den Sendungs-Look zu streamen.</translation>
    </message>
    <message numerus="yes">
        <source>Up to %n places at once</source>
        <translation>
            <numerusform>Bis zu %n Ziel gleichzeitig</numerusform>
            <numerusform>Bis zu %n Ziele gleichzeitig</numerusform>
        </translation>
    </message>
    <message>
        <source>Retry now</source>
        <translation>Jetzt erneut versuchen</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>%1 erneut versuchen</translation>
    </message>
    <message>
        <source>Connect to this destination again now, without waiting for the next attempt.</source>
        <translation>Jetzt erneut mit diesem Ziel verbinden, ohne auf den nächsten Versuch zu warten.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelModel</name>
    <message>
        <source>DELAY %1 s</source>
        <translation>VERZÖGERUNG %1 s</translation>
    </message>
    <message>
        <source>OFF AIR</source>
        <translation>NICHT AUF SENDUNG</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>CONNECTING…</source>
        <translation>VERBINDET…</translation>
    </message>
    <message>
        <source>LIVE · %1 OF %2</source>
        <translation>LIVE · %1 VON %2</translation>
    </message>
    <message>
        <source>%1 OF %2 LIVE</source>
        <translation>%1 VON %2 LIVE</translation>
    </message>
    <message>
        <source>RECONNECTING</source>
        <translation>VERBINDET NEU</translation>
    </message>
    <message>
        <source>NOT SENDING</source>
        <translation>SENDET NICHT</translation>
    </message>
    <message>
        <source>%1 off air</source>
        <translation>%1 nicht auf Sendung</translation>
    </message>
    <message>
        <source>%1 on air</source>
        <translation>%1 auf Sendung</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3, weekly)</source>
        <translation>Nächster: %1 um %2 (%3, wöchentlich)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>Nächster: %1 um %2 (%3)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflight</name>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>das FFmpeg dieser Version hat kein SRT (es muss mit libsrt neu gebaut werden)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflightControls</name>
    <message>
        <source>Test the connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>A short test to each destination&apos;s server before going live: it checks that the server takes the stream key (or the SRT passphrase) and measures the upload. No picture is sent.</source>
        <translation>Ein kurzer Test mit dem Server jedes Ziels vor dem Livegang: Er prüft, ob der Server den Stream-Schlüssel (oder die SRT-Passphrase) annimmt, und misst den Upload. Es wird kein Bild gesendet.</translation>
    </message>
    <message>
        <source>Stop the test</source>
        <translation>Test stoppen</translation>
    </message>
    <message>
        <source>Testing %1…</source>
        <translation>Teste %1…</translation>
    </message>
</context>
<context>
    <name>qiv::StreamReliabilitySection</name>
    <message>
        <source>Reliability</source>
        <translation>Zuverlässigkeit</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>Broadcast delay</source>
        <translation>Sendeverzögerung</translation>
    </message>
    <message>
        <source>End at once</source>
        <translation>Sofort beenden</translation>
    </message>
    <message>
        <source>When you stop</source>
        <translation>Beim Stoppen</translation>
    </message>
    <message>
        <source>Cut now</source>
        <translation>Jetzt schneiden</translation>
    </message>
    <message>
        <source>End the stream now. The last seconds in the delay never air.</source>
        <translation>Den Stream jetzt beenden. Die letzten Sekunden in der Verzögerung werden nie gesendet.</translation>
    </message>
    <message>
        <source>Test mode (rehearsal)</source>
        <translation>Testmodus (Probe)</translation>
    </message>
    <message>
        <source>Local only</source>
        <translation>Nur lokal</translation>
    </message>
    <message>
        <source>Nothing leaves this PC: the stream is made, delayed and measured, and goes nowhere.</source>
        <translation>Nichts verlässt diesen PC: Der Stream wird erzeugt, verzögert und gemessen und geht nirgendwohin.</translation>
    </message>
    <message>
        <source>A new delay applies from the next Go Live: changing it on air would skip or repeat seconds for every viewer.</source>
        <translation>Eine neue Verzögerung gilt ab dem nächsten „Live gehen“: Eine Änderung auf Sendung würde für jeden Zuschauer Sekunden überspringen oder wiederholen.</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds late, so a mistake can be caught before it airs. Platforms add their own delay on top.</source>
        <translation>Zuschauer sehen alles so viele Sekunden später, damit ein Fehler abgefangen werden kann, bevor er gesendet wird. Plattformen fügen ihre eigene Verzögerung hinzu.</translation>
    </message>
    <message>
        <source>On air with a %1 s delay.</source>
        <translation>Auf Sendung mit %1 s Verzögerung.</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>Endet in %1 s: Die verzögerten Bilder gehen noch raus.</translation>
    </message>
    <message>
        <source>Send the last %1 s, then end</source>
        <translation>Die letzten %1 s senden, dann beenden</translation>
    </message>
    <message>
        <source>Go Live never streams to a destination marked as a test one.</source>
        <translation>„Live gehen“ streamt nie an ein als Test markiertes Ziel.</translation>
    </message>
    <message>
        <source>Go Live runs the whole stream here (encoder, delay, health) and sends it nowhere.</source>
        <translation>„Live gehen“ führt den ganzen Stream hier aus (Encoder, Verzögerung, Zustand) und sendet ihn nirgendwohin.</translation>
    </message>
    <message>
        <source>Go Live streams only to: %1. Public destinations are never opened.</source>
        <translation>„Live gehen“ streamt nur an: %1. Öffentliche Ziele werden nie geöffnet.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamScheduleSection</name>
    <message>
        <source>SCHEDULE</source>
        <translation>ZEITPLAN</translation>
    </message>
    <message>
        <source>When it comes due, a banner counts down 10 seconds with Cancel. Go Live uses the destinations and settings above. QIV must be open.</source>
        <translation>Ist es so weit, zählt ein Banner 10 Sekunden mit „Abbrechen“ herunter. „Live gehen“ nutzt die Ziele und Einstellungen oben. QIV muss geöffnet sein.</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Was passiert</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Jede Woche</translation>
    </message>
    <message>
        <source>Add to schedule</source>
        <translation>Zum Zeitplan hinzufügen</translation>
    </message>
    <message>
        <source>Nothing scheduled.</source>
        <translation>Nichts geplant.</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>jede Woche</translation>
    </message>
    <message>
        <source>Remove from the schedule</source>
        <translation>Aus dem Zeitplan entfernen</translation>
    </message>
</context>
<context>
    <name>qiv::StreamSettings</name>
    <message>
        <source>%1 takes at most %2. Lower the bitrate, or it may refuse the stream.</source>
        <translation>%1 nimmt höchstens %2 an. Senken Sie die Bitrate, sonst wird der Stream vielleicht abgelehnt.</translation>
    </message>
    <message>
        <source>%1 suggests about %2 for %3.</source>
        <translation>%1 empfiehlt etwa %2 für %3.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamStatusSummary</name>
    <message>
        <source>Connecting…</source>
        <translation>Verbinde…</translation>
    </message>
    <message>
        <source>%1 of %2 live</source>
        <translation>%1 von %2 live</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Verbindet neu</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>Sendet nicht</translation>
    </message>
</context>
<context>
    <name>qiv::StreamTriggerEditor</name>
    <message>
        <source>STREAM AND RECORDING</source>
        <translation>STREAM UND AUFNAHME</translation>
    </message>
    <message>
        <source>Start or stop the stream or the recording when this cue goes live.</source>
        <translation>Stream oder Aufnahme starten oder stoppen, wenn dieser Ablaufpunkt live geht.</translation>
    </message>
    <message>
        <source>Go live (asks first)</source>
        <translation>Live gehen (fragt vorher)</translation>
    </message>
    <message>
        <source>Ask me first</source>
        <translation>Mich vorher fragen</translation>
    </message>
    <message>
        <source>Fires when this macro is triggered, with the saved stream settings.</source>
        <translation>Löst aus, wenn dieses Makro ausgelöst wird, mit den gespeicherten Stream-Einstellungen.</translation>
    </message>
    <message>
        <source>When this cue goes live a banner asks before anything happens.</source>
        <translation>Geht dieser Ablaufpunkt live, fragt ein Banner, bevor etwas passiert.</translation>
    </message>
    <message>
        <source>Happens as soon as this cue goes live. Go Live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>Passiert, sobald dieser Ablaufpunkt live geht. „Live gehen“ nutzt die Ziele und Einstellungen des Stream-Panels.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSection</name>
    <message>
        <source>Check again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>Close other apps first, then check again.</source>
        <translation>Schließen Sie zuerst andere Programme, dann erneut prüfen.</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Advanced video settings</source>
        <translation>Erweiterte Videoeinstellungen</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Rate control</source>
        <translation>Ratensteuerung</translation>
    </message>
    <message>
        <source>Keyframe every</source>
        <translation>Keyframe alle</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Keyframe interval in seconds</source>
        <translation>Keyframe-Abstand in Sekunden</translation>
    </message>
    <message>
        <source>B-frames</source>
        <translation>B-Frames</translation>
    </message>
    <message>
        <source>B-frames give a little more picture for the bitrate and add a few frames of delay. Baseline has none.</source>
        <translation>B-Frames geben etwas mehr Bild für die Bitrate und fügen ein paar Bilder Verzögerung hinzu. Baseline hat keine.</translation>
    </message>
    <message>
        <source>Dynamic bitrate</source>
        <translation>Dynamische Bitrate</translation>
    </message>
    <message>
        <source>When a destination&apos;s network can&apos;t keep up, QIV lowers its bitrate a step at a time and raises it again once it can — a softer picture instead of a frozen one.</source>
        <translation>Kommt das Netz eines Ziels nicht mit, senkt QIV dessen Bitrate Schritt für Schritt und erhöht sie wieder, sobald es geht – ein weicheres Bild statt eines eingefrorenen.</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>HEVC gives the same picture for about a third less bitrate. YouTube takes it (Enhanced RTMP); Facebook and Twitch don&apos;t — give them their own H.264 output.</source>
        <translation>HEVC liefert dasselbe Bild mit etwa einem Drittel weniger Bitrate. YouTube nimmt es an (Enhanced RTMP); Facebook und Twitch nicht – geben Sie ihnen eine eigene H.264-Ausgabe.</translation>
    </message>
    <message>
        <source>AV1 made by the processor (SVT-AV1). YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>AV1 vom Prozessor erzeugt (SVT-AV1). YouTube nimmt es über Enhanced RTMP an; die meisten anderen Plattformen nicht.</translation>
    </message>
    <message>
        <source>AV1 needs an NVIDIA RTX 40, AMD RX 7000 or Intel Arc graphics card or newer — or Software (SVT-AV1) under Advanced, on a strong processor. YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>AV1 braucht eine NVIDIA RTX 40, AMD RX 7000 oder Intel Arc Grafikkarte oder neuer – oder Software (SVT-AV1) unter Erweitert, auf einem starken Prozessor. YouTube nimmt es über Enhanced RTMP an; die meisten anderen Plattformen nicht.</translation>
    </message>
    <message>
        <source>Every platform takes H.264.</source>
        <translation>Jede Plattform nimmt H.264 an.</translation>
    </message>
    <message>
        <source>SVT-AV1 makes AV1 on the processor, in its real-time mode. 1080p at 60 fps and 1440p need a strong processor: QIV checks this PC can keep up before it streams them. Speed leaves the most room for the rest of QIV.</source>
        <translation>SVT-AV1 erzeugt AV1 auf dem Prozessor, im Echtzeitmodus. 1080p mit 60 fps und 1440p brauchen einen starken Prozessor: QIV prüft, ob dieser PC mitkommt, bevor es sie streamt. „Geschwindigkeit“ lässt dem Rest von QIV am meisten Luft.</translation>
    </message>
    <message>
        <source>The software encoder uses the processor instead of the graphics card — slower, and 4K may not keep up.</source>
        <translation>Der Software-Encoder nutzt den Prozessor statt der Grafikkarte – langsamer, und 4K kommt vielleicht nicht mit.</translation>
    </message>
    <message>
        <source>Automatic tries the processor&apos;s encoder first, then the graphics card&apos;s. Speed leaves more room for the rest of QIV; Quality spends more on each frame.</source>
        <translation>„Automatisch“ versucht zuerst den Encoder des Prozessors, dann den der Grafikkarte. „Geschwindigkeit“ lässt dem Rest von QIV mehr Luft; „Qualität“ investiert mehr in jedes Bild.</translation>
    </message>
    <message>
        <source>Only this encoder is tried. If this PC doesn&apos;t have it, the stream won&apos;t start.</source>
        <translation>Nur dieser Encoder wird versucht. Hat dieser PC ihn nicht, startet der Stream nicht.</translation>
    </message>
    <message>
        <source>%1 streams the Main profile.</source>
        <translation>%1 streamt das Main-Profil.</translation>
    </message>
    <message>
        <source>SVT-AV1 streams constant bitrate live: its low-delay mode has no variable bitrate.</source>
        <translation>SVT-AV1 streamt live mit konstanter Bitrate: Sein Modus mit geringer Verzögerung hat keine variable Bitrate.</translation>
    </message>
    <message>
        <source>Platforms ask for constant bitrate. Variable bitrate saves upload on still pictures but may buffer for viewers.</source>
        <translation>Plattformen verlangen konstante Bitrate. Variable Bitrate spart Upload bei Standbildern, kann bei Zuschauern aber puffern.</translation>
    </message>
    <message>
        <source>Platforms ask for a keyframe every 2 seconds.</source>
        <translation>Plattformen verlangen alle 2 Sekunden ein Keyframe.</translation>
    </message>
    <message>
        <source>Checking this PC can make %1 at %2 fps…</source>
        <translation>Prüft, ob dieser PC %1 mit %2 fps schafft…</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t start a %1 encode, so the stream stays at %2.</source>
        <translation>Dieser PC konnte keine %1-Kodierung starten, daher bleibt der Stream bei %2.</translation>
    </message>
    <message>
        <source>This PC made only %1 of the %2 frames a second at %3, so the stream stays at %4. Try 30 fps, or close other apps and check again.</source>
        <translation>Dieser PC schaffte nur %1 der %2 Bilder pro Sekunde bei %3, daher bleibt der Stream bei %4. Versuchen Sie 30 fps, oder schließen Sie andere Programme und prüfen Sie erneut.</translation>
    </message>
    <message>
        <source>This PC keeps up with %1 at %2 fps (it made %3 frames a second).</source>
        <translation>Dieser PC schafft %1 mit %2 fps (er erzeugte %3 Bilder pro Sekunde).</translation>
    </message>
    <message>
        <source>No %1 encoder opened on this PC with this choice — pick another encoder or codec.</source>
        <translation>Mit dieser Wahl ließ sich auf diesem PC kein %1-Encoder öffnen – wählen Sie einen anderen Encoder oder Codec.</translation>
    </message>
    <message>
        <source>This PC will use %1.</source>
        <translation>Dieser PC verwendet %1.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSettings</name>
    <message>
        <source>WebRTC (WHIP) carries H.264, so this destination gets its own H.264 encode.</source>
        <translation>WebRTC (WHIP) überträgt H.264, daher bekommt dieses Ziel eine eigene H.264-Kodierung.</translation>
    </message>
    <message>
        <source>YouTube takes %1 over Enhanced RTMP; about a third less bitrate gives the same picture.</source>
        <translation>YouTube nimmt %1 über Enhanced RTMP an; mit etwa einem Drittel weniger Bitrate gibt es dasselbe Bild.</translation>
    </message>
    <message>
        <source>%1 takes up to 1080p. Give this destination its own 1080p output, or it may refuse the stream.</source>
        <translation>%1 nimmt höchstens 1080p an. Geben Sie diesem Ziel eine eigene 1080p-Ausgabe, sonst wird der Stream vielleicht abgelehnt.</translation>
    </message>
    <message>
        <source>%1 takes H.264 only. Give this destination its own H.264 output.</source>
        <translation>%1 nimmt nur H.264 an. Geben Sie diesem Ziel eine eigene H.264-Ausgabe.</translation>
    </message>
    <message>
        <source>%1 over RTMP needs a server that takes Enhanced RTMP. Try it before the service.</source>
        <translation>%1 über RTMP braucht einen Server, der Enhanced RTMP annimmt. Testen Sie es vor dem Gottesdienst.</translation>
    </message>
    <message>
        <source>Few SRT receivers take AV1. Give this destination its own H.264 or HEVC output unless yours does.</source>
        <translation>Wenige SRT-Empfänger nehmen AV1 an. Geben Sie diesem Ziel eine eigene H.264- oder HEVC-Ausgabe, außer Ihrer kann es.</translation>
    </message>
    <message>
        <source>Software (processor)</source>
        <translation>Software (Prozessor)</translation>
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
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Ausgewogen</translation>
    </message>
    <message>
        <source>Variable (VBR)</source>
        <translation>Variabel (VBR)</translation>
    </message>
    <message>
        <source>Constant (CBR)</source>
        <translation>Konstant (CBR)</translation>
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
        <translation>Helfen Sie, die Erkennung zu verbessern</translation>
    </message>
    <message>
        <source>QIV can send usage data so we can see how well auto-follow actually works — whether it lands on the right slide, how fast it reacts, and how it copes on hardware like yours. It&apos;s the only way we can tell on-device Whisper apart from cloud detection in real services.</source>
        <translation>QIV kann Nutzungsdaten senden, damit wir sehen, wie gut das Mitfolgen wirklich funktioniert – ob es auf der richtigen Folie landet, wie schnell es reagiert und wie es mit Hardware wie Ihrer zurechtkommt. Nur so können wir Whisper auf dem Gerät und die Cloud-Erkennung in echten Gottesdiensten unterscheiden.</translation>
    </message>
    <message>
        <source>Never sent: audio, transcripts, lyrics, slide text, your files, or anything about your church or members.</source>
        <translation>Nie gesendet: Ton, Transkripte, Liedtexte, Folientext, Ihre Dateien oder irgendetwas über Ihre Gemeinde oder Ihre Mitglieder.</translation>
    </message>
    <message>
        <source>Sent: which engine ran, how often detection was right, app and system version, and error codes.</source>
        <translation>Gesendet: welche Engine lief, wie oft die Erkennung richtig lag, Programm- und Systemversion sowie Fehlercodes.</translation>
    </message>
    <message>
        <source>Also include song titles</source>
        <translation>Auch Liedtitel senden</translation>
    </message>
    <message>
        <source>Optional. Helps us learn which songs detection struggles with.</source>
        <translation>Freiwillig. Hilft uns zu lernen, mit welchen Liedern die Erkennung Mühe hat.</translation>
    </message>
    <message>
        <source>You can change this any time in the Detection menu.</source>
        <translation>Sie können dies jederzeit im Menü Erkennung ändern.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Nein danke</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>Nutzungsdaten teilen</translation>
    </message>
    <message>
        <source>Separately, QIV asks the update server for a newer version 8 seconds after every start; turn that off in Preferences › Updates.</source>
        <translation>Unabhängig davon fragt QIV 8 Sekunden nach jedem Start beim Update-Server nach einer neueren Version; das schalten Sie unter Einstellungen › Updates aus.</translation>
    </message>
</context>
<context>
    <name>qiv::ThemeEditorDialog</name>
    <message>
        <source>Theme Editor</source>
        <translation>Design-Editor</translation>
    </message>
    <message>
        <source>Toggle rulers</source>
        <translation>Lineale ein/aus</translation>
    </message>
    <message>
        <source>Toggle centre + thirds guides</source>
        <translation>Hilfslinien für Mitte + Drittel ein/aus</translation>
    </message>
    <message>
        <source>Play the in, hold and out animation on a loop</source>
        <translation>Ein-, Halte- und Ausblend-Animation in Schleife abspielen</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Rückgängig (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Wiederholen (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save these changes without changing which theme is live.</source>
        <translation>Diese Änderungen speichern, ohne zu ändern, welches Design live ist.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>New theme</source>
        <translation>Neues Design</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>DESIGNS</translation>
    </message>
    <message>
        <source>New lower third theme</source>
        <translation>Neues Bauchbinden-Design</translation>
    </message>
    <message>
        <source>LOWER THIRD THEMES</source>
        <translation>BAUCHBINDEN-DESIGNS</translation>
    </message>
    <message>
        <source>Add slide template</source>
        <translation>Folienvorlage hinzufügen</translation>
    </message>
    <message>
        <source>SLIDES</source>
        <translation>FOLIEN</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>OBJEKTE</translation>
    </message>
    <message>
        <source>Reset this theme&apos;s layout to the built-in default</source>
        <translation>Das Layout dieses Designs auf den eingebauten Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Z-ORDER</source>
        <translation>EBENENFOLGE</translation>
    </message>
    <message>
        <source>ADD OBJECT</source>
        <translation>OBJEKT HINZUFÜGEN</translation>
    </message>
    <message>
        <source>Aa  Text</source>
        <translation>Aa  Text</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>This theme is already driving the audience output.</source>
        <translation>Dieses Design steuert bereits die Publikumsausgabe.</translation>
    </message>
    <message>
        <source>Make Active</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Push this theme to the live audience output.</source>
        <translation>Dieses Design auf die Live-Publikumsausgabe bringen.</translation>
    </message>
    <message>
        <source>New Theme %1</source>
        <translation>Neues Design %1</translation>
    </message>
    <message>
        <source>New Lower Third Theme</source>
        <translation>Neues Bauchbinden-Design</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>„%1“ löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>Designs löschen</translation>
    </message>
    <message>
        <source>Theme removed</source>
        <translation>Design entfernt</translation>
    </message>
    <message>
        <source>The theme you were editing was deleted from the main window. Showing the active theme instead — your unsaved changes to the deleted theme were not saved.</source>
        <translation>Das bearbeitete Design wurde im Hauptfenster gelöscht. Stattdessen wird das aktive Design gezeigt – Ihre ungespeicherten Änderungen am gelöschten Design wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Rename object</source>
        <translation>Objekt umbenennen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Lower third — this theme&apos;s default</source>
        <translation>Bauchbinde – Standard dieses Designs</translation>
    </message>
    <message>
        <source>Lower third</source>
        <translation>Bauchbinde</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Liedtext</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bibel</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statisch</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>Animiert</translation>
    </message>
    <message>
        <source>Compare %1 Translations</source>
        <translation>%1 Übersetzungen vergleichen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Compare 2 Translations</source>
        <translation>2 Übersetzungen vergleichen</translation>
    </message>
    <message>
        <source>Compare 3 Translations</source>
        <translation>3 Übersetzungen vergleichen</translation>
    </message>
    <message>
        <source>Compare 4 Translations</source>
        <translation>4 Übersetzungen vergleichen</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Lower Third</source>
        <translation>Bauchbinde</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Use for %1</source>
        <translation>Für %1 verwenden</translation>
    </message>
    <message>
        <source>Reset layout</source>
        <translation>Layout zurücksetzen</translation>
    </message>
    <message>
        <source>Replace the objects in the “%1” template with the built-in layout?

This cannot be undone with Close — use Undo if you change your mind.</source>
        <translation>Die Objekte der Vorlage „%1“ durch das eingebaute Layout ersetzen?

Das lässt sich mit Schließen nicht rückgängig machen – nutzen Sie Rückgängig, wenn Sie es sich anders überlegen.</translation>
    </message>
    <message>
        <source>Kept: %1. A theme keeps at least one design.</source>
        <translation>Behalten: %1. Ein Design behält mindestens eine Gestaltung.</translation>
    </message>
    <message>
        <source>Kept: %1. Every theme keeps its Lyrics, Bible and Compare designs.</source>
        <translation>Behalten: %1. Jedes Design behält seine Gestaltungen für Liedtext, Bibel und Vergleich.</translation>
    </message>
    <message>
        <source>These slide designs stay</source>
        <translation>Diese Foliengestaltungen bleiben</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>„%1“ löschen?</translation>
    </message>
    <message>
        <source>Delete %1 slide designs?</source>
        <translation>%1 Foliengestaltungen löschen?</translation>
    </message>
    <message>
        <source>Delete slide designs</source>
        <translation>Foliengestaltungen löschen</translation>
    </message>
    <message>
        <source>Compare %1 — verse</source>
        <translation>Vergleich %1 – Vers</translation>
    </message>
    <message>
        <source>Compare %1 — translation</source>
        <translation>Vergleich %1 – Übersetzung</translation>
    </message>
    <message>
        <source>Import Fonts</source>
        <translation>Schriften importieren</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc *.otc)</source>
        <translation>Schriften (*.ttf *.otf *.ttc *.otc)</translation>
    </message>
    <message>
        <source>BACKGROUND</source>
        <translation>HINTERGRUND</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODUS</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Einfarbig</translation>
    </message>
    <message>
        <source>Grad.</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>Nothing is painted behind the objects — for lower thirds and key/fill.</source>
        <translation>Hinter den Objekten wird nichts gemalt – für Bauchbinden und Key/Fill.</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>VON</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>FARBE</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>BIS</translation>
    </message>
    <message>
        <source>Gradient End</source>
        <translation>Verlaufsende</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>WINKEL</translation>
    </message>
    <message>
        <source>BACKGROUND MEDIA</source>
        <translation>HINTERGRUNDMEDIEN</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wählen…</translation>
    </message>
    <message>
        <source>Choose background image</source>
        <translation>Hintergrundbild wählen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>ANPASSEN</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>DIM</source>
        <translation>ABDUNKELN</translation>
    </message>
    <message>
        <source>Select an object to edit it, or add one below.</source>
        <translation>Wählen Sie ein Objekt zum Bearbeiten, oder fügen Sie unten eines hinzu.</translation>
    </message>
    <message>
        <source>LYRICS &amp; SCRIPTURE</source>
        <translation>LIEDTEXT &amp; BIBELTEXT</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>AUSRICHTEN</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>MARGIN</source>
        <translation>RAND</translation>
    </message>
    <message>
        <source>PANEL</source>
        <translation>FLÄCHE</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>AKZENT</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Akzentfarbe</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Shared by every lyric, Bible and Compare design in this theme.</source>
        <translation>Gemeinsam für jede Gestaltung von Liedtext, Bibel und Vergleich in diesem Design.</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>BAUCHBINDE</translation>
    </message>
    <message>
        <source>Place by this theme&apos;s alignment and margin</source>
        <translation>Nach Ausrichtung und Rand dieses Designs platzieren</translation>
    </message>
    <message>
        <source>Place by each lower third&apos;s alignment and margin</source>
        <translation>Nach Ausrichtung und Rand jeder Bauchbinde platzieren</translation>
    </message>
    <message>
        <source>On: the design moves to the left, centre or right and sits at the margin each lower third asks for. Off: it stays exactly where it is drawn here.</source>
        <translation>An: Die Gestaltung rückt nach links, in die Mitte oder nach rechts und sitzt am Rand, den jede Bauchbinde verlangt. Aus: Sie bleibt genau, wo sie hier gezeichnet ist.</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Objekt löschen</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>VISIBLE</source>
        <translation>SICHTBAR</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>SPERREN</translation>
    </message>
    <message>
        <source>CONTENT</source>
        <translation>INHALT</translation>
    </message>
    <message>
        <source>Fixed text</source>
        <translation>Fester Text</translation>
    </message>
    <message>
        <source>Import a font file (.ttf / .otf / .ttc)</source>
        <translation>Eine Schriftdatei importieren (.ttf / .otf / .ttc)</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>Starting size — Scaling adjusts it to the box</source>
        <translation>Startgröße – die Skalierung passt sie dem Feld an</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>All Caps</source>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <source>Capitalization</source>
        <translation>Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Always the font size above. Long text runs past the box.</source>
        <translation>Immer die obige Schriftgröße. Langer Text läuft über das Feld hinaus.</translation>
    </message>
    <message>
        <source>Fills the box: as large as fits, bigger or smaller than the font size.</source>
        <translation>Füllt das Feld: so groß wie möglich, größer oder kleiner als die Schriftgröße.</translation>
    </message>
    <message>
        <source>Never smaller than the font size; grows into empty space.</source>
        <translation>Nie kleiner als die Schriftgröße; wächst in freien Raum.</translation>
    </message>
    <message>
        <source>Never larger than the font size; shrinks only when the text would overflow.</source>
        <translation>Nie größer als die Schriftgröße; schrumpft nur, wenn der Text überlaufen würde.</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>Text hoch oder runter</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>Text hoch</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>Text runter</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Skalierung</translation>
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
        <translation>Größengrenzen</translation>
    </message>
    <message>
        <source>One word per line</source>
        <translation>Ein Wort pro Zeile</translation>
    </message>
    <message>
        <source>One character per line</source>
        <translation>Ein Zeichen pro Zeile</translation>
    </message>
    <message>
        <source>Remove line returns</source>
        <translation>Zeilenumbrüche entfernen</translation>
    </message>
    <message>
        <source>Replace line returns</source>
        <translation>Zeilenumbrüche ersetzen</translation>
    </message>
    <message>
        <source>Line Transform</source>
        <translation>Zeilen umformen</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Ersetzen durch</translation>
    </message>
    <message>
        <source>Horizontal alignment</source>
        <translation>Horizontale Ausrichtung</translation>
    </message>
    <message>
        <source>Vertical alignment</source>
        <translation>Vertikale Ausrichtung</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>ZEILE</translation>
    </message>
    <message>
        <source>LETTER</source>
        <translation>ZEICHEN</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Unschärfe</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>BILD</translation>
    </message>
    <message>
        <source>A chosen file</source>
        <translation>Eine gewählte Datei</translation>
    </message>
    <message>
        <source>The slide&apos;s picture</source>
        <translation>Das Bild der Folie</translation>
    </message>
    <message>
        <source>Each slide shows its own picture here.</source>
        <translation>Jede Folie zeigt hier ihr eigenes Bild.</translation>
    </message>
    <message>
        <source>No image chosen</source>
        <translation>Kein Bild gewählt</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>Bild wählen…</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>DECKKRAFT</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorne</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POSITION</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Links ausrichten</translation>
    </message>
    <message>
        <source>Centre horizontally</source>
        <translation>Horizontal zentrieren</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechts ausrichten</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Oben ausrichten</translation>
    </message>
    <message>
        <source>Centre vertically</source>
        <translation>Vertikal zentrieren</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Unten ausrichten</translation>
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
        <translation>DREHEN</translation>
    </message>
    <message>
        <source>BUILD (ENTRANCE)</source>
        <translation>AUFBAU (EINGANG)</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <source>Slide up</source>
        <translation>Nach oben schieben</translation>
    </message>
    <message>
        <source>Slide down</source>
        <translation>Nach unten schieben</translation>
    </message>
    <message>
        <source>Slide left</source>
        <translation>Nach links schieben</translation>
    </message>
    <message>
        <source>Slide right</source>
        <translation>Nach rechts schieben</translation>
    </message>
    <message>
        <source>Scale in</source>
        <translation>Hineinzoomen</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>STIL</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DAUER</translation>
    </message>
    <message>
        <source>DELAY</source>
        <translation>VERZÖGERUNG</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>FOLGEN</translation>
    </message>
    <message>
        <source>Follow each lower third&apos;s own colours, or fix one here</source>
        <translation>Den eigenen Farben jeder Bauchbinde folgen oder hier eine festlegen</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Akzent</translation>
    </message>
    <message>
        <source>Text (dim)</source>
        <translation>Text (gedämpft)</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Fixed colour</source>
        <translation>Feste Farbe</translation>
    </message>
    <message>
        <source>SHAPE</source>
        <translation>FORM</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>FÜLLUNG</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>ART</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Rund</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>Pille</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Oval</translation>
    </message>
    <message>
        <source>Size to text</source>
        <translation>An Text anpassen</translation>
    </message>
    <message>
        <source>Grow and shrink with the text, so a long name never overflows its bar</source>
        <translation>Mit dem Text wachsen und schrumpfen, damit ein langer Name nie über seinen Balken läuft</translation>
    </message>
    <message>
        <source>SIDES</source>
        <translation>SEITEN</translation>
    </message>
    <message>
        <source>TOP/BOT</source>
        <translation>OBEN/UNTEN</translation>
    </message>
    <message>
        <source>STRIP</source>
        <translation>STREIFEN</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>THICK</source>
        <translation>STÄRKE</translation>
    </message>
    <message>
        <source>Designed (keep)</source>
        <translation>Gestaltet (behalten)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Ease in</source>
        <translation>Langsam hinein</translation>
    </message>
    <message>
        <source>Ease out</source>
        <translation>Langsam heraus</translation>
    </message>
    <message>
        <source>Ease in and out</source>
        <translation>Langsam hinein und heraus</translation>
    </message>
    <message>
        <source>Smooth stop</source>
        <translation>Sanfter Halt</translation>
    </message>
    <message>
        <source>Overshoot</source>
        <translation>Überschwingen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>EASING</source>
        <translation>DYNAMIK</translation>
    </message>
    <message>
        <source>MOTION</source>
        <translation>BEWEGUNG</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>Ganz</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Blende</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Aufsteigen</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Fallen</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>STAGGER</source>
        <translation>VERSATZ</translation>
    </message>
    <message>
        <source>SCALE</source>
        <translation>SKALIERUNG</translation>
    </message>
    <message>
        <source>This object</source>
        <translation>Dieses Objekt</translation>
    </message>
    <message>
        <source>Whole graphic</source>
        <translation>Ganze Grafik</translation>
    </message>
    <message>
        <source>ON NEXT</source>
        <translation>BEI NÄCHSTER</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Beliebig</translation>
    </message>
    <message>
        <source>Longer words shrink to fit this many lines before they spill over</source>
        <translation>Längere Wörter schrumpfen, um in so viele Zeilen zu passen, bevor sie überlaufen</translation>
    </message>
    <message>
        <source>MAX LINES</source>
        <translation>MAX. ZEILEN</translation>
    </message>
    <message>
        <source>Press Play to watch the whole lower third.</source>
        <translation>Drücken Sie Abspielen, um die ganze Bauchbinde zu sehen.</translation>
    </message>
    <message>
        <source>No objects yet</source>
        <translation>Noch keine Objekte</translation>
    </message>
    <message>
        <source>Double-click to rename</source>
        <translation>Doppelklick zum Umbenennen</translation>
    </message>
    <message>
        <source>Bring forward</source>
        <translation>Nach vorne</translation>
    </message>
    <message>
        <source>Send backward</source>
        <translation>Nach hinten</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>%n Design löschen? Das kann nicht rückgängig gemacht werden.</numerusform>
            <numerusform>%n Designs löschen? Das kann nicht rückgängig gemacht werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Used for Lyrics</source>
        <translation>Für Liedtexte</translation>
    </message>
    <message>
        <source>Used for Bible</source>
        <translation>Für Bibeltexte</translation>
    </message>
    <message numerus="yes">
        <source>%n object(s)</source>
        <translation>
            <numerusform>%n Objekt</numerusform>
            <numerusform>%n Objekte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ThemeModel</name>
    <message>
        <source>Default Dark</source>
        <translation>Standard dunkel</translation>
    </message>
    <message>
        <source>Bold Red</source>
        <translation>Kräftiges Rot</translation>
    </message>
    <message>
        <source>Minimal White</source>
        <translation>Schlichtes Weiß</translation>
    </message>
</context>
<context>
    <name>qiv::ToastHost</name>
    <message>
        <source>Dismiss</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
</context>
<context>
    <name>qiv::TranslationOverlayDialog</name>
    <message>
        <source>Translation Overlay</source>
        <translation>Übersetzungs-Einblendung</translation>
    </message>
    <message>
        <source>TRANSLATION OVERLAY</source>
        <translation>ÜBERSETZUNGS-EINBLENDUNG</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>SPRACHE</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POSITION</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>STIL</translation>
    </message>
    <message>
        <source>Lower-third</source>
        <translation>Bauchbinde</translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation>Durchscheinend</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>Nur Text</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>VORSCHAU</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
</context>
<context>
    <name>qiv::TunedSlider</name>
    <message>
        <source>Recommended: %1</source>
        <translation>Empfohlen: %1</translation>
    </message>
</context>
<context>
    <name>qiv::UpdateSheet</name>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Download-Seite öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Sucht nach Updates…</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <translation>Sie haben Version %1.</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available</source>
        <translation>QIV Vavozarar %1 ist verfügbar</translation>
    </message>
    <message>
        <source>%1
You have version %2.</source>
        <translation>%1
Sie haben Version %2.</translation>
    </message>
    <message>
        <source>QIV Vavozarar is up to date</source>
        <translation>QIV Vavozarar ist aktuell</translation>
    </message>
    <message>
        <source>Version %1 is the newest version.</source>
        <translation>Version %1 ist die neueste Version.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <translation>Die Suche nach Updates ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available.</source>
        <translation>QIV Vavozarar %1 ist verfügbar.</translation>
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
        <translation>Beim letzten Mal kamen nur etwa %1 hoch; dies braucht etwa %2. Senken Sie die Bitrate oder streamen Sie an weniger Ziele.</translation>
    </message>
    <message>
        <source>Your upload has carried up to %1 so far; this needs about %2. Try it before the service.</source>
        <translation>Ihr Upload hat bisher bis zu %1 geschafft; dies braucht etwa %2. Probieren Sie es vor dem Gottesdienst aus.</translation>
    </message>
</context>
<context>
    <name>qiv::UsageModePickerDialog</name>
    <message>
        <source>Services, worship songs and Bible readings. QIV follows the songs and the preacher.</source>
        <translation>Gottesdienste, Lobpreislieder und Bibellesungen. QIV folgt den Liedern und dem Prediger.</translation>
    </message>
    <message>
        <source>Conferences, talks and awards. Speaker decks, guest lower thirds and live captions.</source>
        <translation>Konferenzen, Vorträge und Preisverleihungen. Präsentationen der Redner, Bauchbinden für Gäste und Live-Untertitel.</translation>
    </message>
    <message>
        <source>Lessons and lectures. Your slides follow you as you teach, with notes for you alone.</source>
        <translation>Unterricht und Vorlesungen. Ihre Folien folgen Ihnen beim Unterrichten, mit Notizen nur für Sie.</translation>
    </message>
    <message>
        <source>Plays and shows. Surtitles and cues that follow the actors.</source>
        <translation>Theaterstücke und Shows. Übertitel und Ablaufpunkte, die den Schauspielern folgen.</translation>
    </message>
    <message>
        <source>Streams, podcasts and live shows. A host teleprompter, captions on the stream and stream health.</source>
        <translation>Streams, Podcasts und Live-Shows. Ein Teleprompter für die Moderation, Untertitel im Stream und Stream-Zustand.</translation>
    </message>
    <message>
        <source>What will you use QIV for?</source>
        <translation>Wofür nutzen Sie QIV?</translation>
    </message>
    <message>
        <source>QIV now runs events, lessons, theatre and broadcasts too. You&apos;re set up for church; nothing changes unless you pick something else.</source>
        <translation>QIV führt jetzt auch Veranstaltungen, Unterricht, Theater und Sendungen. Sie sind für eine Gemeinde eingerichtet; nichts ändert sich, solange Sie nichts anderes wählen.</translation>
    </message>
    <message>
        <source>QIV sets its words, its starting layout and how it listens to suit what you do. You can change this any time.</source>
        <translation>QIV passt seine Begriffe, sein Startlayout und sein Zuhören an das an, was Sie tun. Sie können dies jederzeit ändern.</translation>
    </message>
    <message>
        <source>Saved with this show. Change it any time from File → Use QIV for.</source>
        <translation>Mit dieser Show gespeichert. Jederzeit änderbar über Datei → QIV nutzen für.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>qiv::VenueStore</name>
    <message>
        <source>The venues file couldn’t be read. It was kept as %1; QIV starts without venues.</source>
        <translation>Die Orte-Datei konnte nicht gelesen werden. Sie wurde als %1 aufbewahrt; QIV startet ohne Orte.</translation>
    </message>
    <message>
        <source>The venues file %1 couldn’t be read, and couldn’t be moved aside. Venue changes won’t be saved.</source>
        <translation>Die Orte-Datei %1 konnte nicht gelesen und nicht beiseitegelegt werden. Änderungen an Orten werden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>qiv::VenuesDialog</name>
    <message>
        <source>Auto-detect</source>
        <translation>Automatisch erkennen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Delete venue</source>
        <translation>Ort löschen</translation>
    </message>
    <message>
        <source>Delete the venue “%1”? Its room model and zones are deleted with it.</source>
        <translation>Den Ort „%1“ löschen? Sein Raummodell und seine Zonen werden mit gelöscht.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Venues</source>
        <translation>Orte</translation>
    </message>
    <message>
        <source>VENUES</source>
        <translation>ORTE</translation>
    </message>
    <message>
        <source>New venue name…</source>
        <translation>Name des neuen Orts…</translation>
    </message>
    <message>
        <source>Create venue from current screen + output config</source>
        <translation>Ort aus der aktuellen Bildschirm- und Ausgabe-Einrichtung erstellen</translation>
    </message>
    <message>
        <source>Pick a venue</source>
        <translation>Ort wählen</translation>
    </message>
    <message>
        <source>Or type a name on the left to capture the current screen + output configuration as a new venue profile.</source>
        <translation>Oder geben Sie links einen Namen ein, um die aktuelle Bildschirm- und Ausgabe-Einrichtung als neues Ortsprofil festzuhalten.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Switch to this venue</source>
        <translation>Zu diesem Ort wechseln</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>gerade eben</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>vor %1 Min.</translation>
    </message>
    <message>
        <source>%1 hr ago</source>
        <translation>vor %1 Std.</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>AKTIV</translation>
    </message>
    <message numerus="yes">
        <source>%n profile(s)</source>
        <translation>
            <numerusform>%n Profil</numerusform>
            <numerusform>%n Profile</numerusform>
        </translation>
    </message>
    <message>
        <source>No venues yet.
Use the field above to capture
the current setup.</source>
        <translation>Noch keine Orte.
Halten Sie mit dem Feld oben
die aktuelle Einrichtung fest.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Stop using this venue</source>
        <translation>Diesen Ort nicht mehr verwenden</translation>
    </message>
    <message>
        <source>Keeps the venue but stops using it: QIV no longer sets it up when it opens. Your screens stay as they are; the venue&apos;s zones are turned off.</source>
        <translation>Behält den Ort, verwendet ihn aber nicht mehr: QIV richtet ihn beim Öffnen nicht mehr ein. Ihre Bildschirme bleiben, wie sie sind; die Zonen des Orts werden ausgeschaltet.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>METADATA</source>
        <translation>METADATEN</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>AUSGABEN</translation>
    </message>
    <message>
        <source>display %1</source>
        <translation>Bildschirm %1</translation>
    </message>
    <message>
        <source>No display assignments captured.</source>
        <translation>Keine Bildschirmzuordnungen erfasst.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Made on a Mac: switching to this venue leaves this PC&apos;s screens as they are.</source>
        <translation>Auf einem Mac erstellt: Der Wechsel zu diesem Ort lässt die Bildschirme dieses PCs, wie sie sind.</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>SENDUNG</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>On — %1</source>
        <translation>An – %1</translation>
    </message>
    <message>
        <source>METAL TOGGLES</source>
        <translation>METAL-SCHALTER</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Überblenden</translation>
    </message>
    <message>
        <source>Used only on a Mac; kept with the venue for it.</source>
        <translation>Nur auf einem Mac verwendet; für ihn mit dem Ort aufbewahrt.</translation>
    </message>
    <message>
        <source>DETECTION</source>
        <translation>ERKENNUNG</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>SPRACHE</translation>
    </message>
    <message>
        <source>Use global setting</source>
        <translation>Globale Einstellung verwenden</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>Automatisch (mehrsprachig)</translation>
    </message>
    <message>
        <source>Rename venue</source>
        <translation>Ort umbenennen</translation>
    </message>
    <message>
        <source>There is already a venue called “%1”.</source>
        <translation>Es gibt bereits einen Ort namens „%1“.</translation>
    </message>
    <message>
        <source>Venue language differs from global</source>
        <translation>Sprache des Orts weicht von der globalen ab</translation>
    </message>
    <message>
        <source>This venue prefers %1. Your current global detection language is %2. Apply venue setting?</source>
        <translation>Dieser Ort bevorzugt %1. Ihre aktuelle globale Erkennungssprache ist %2. Einstellung des Orts anwenden?</translation>
    </message>
    <message>
        <source>Apply venue</source>
        <translation>Ort anwenden</translation>
    </message>
    <message>
        <source>Keep global</source>
        <translation>Global behalten</translation>
    </message>
</context>
<context>
    <name>qiv::VerseTile</name>
    <message>
        <source>Click to preview · double-click to go live</source>
        <translation>Klicken für Vorschau · Doppelklick für live</translation>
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
        <translation>Ziehen, um zu wählen, welchen Teil der Kamera das Hochformatbild zeigt.</translation>
    </message>
    <message>
        <source>Vertical crop position</source>
        <translation>Position des Hochformat-Zuschnitts</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>Kamera aus</translation>
    </message>
</context>
<context>
    <name>qiv::VerticalOutputSection</name>
    <message>
        <source>Vertical 9:16</source>
        <translation>Hochformat 9:16</translation>
    </message>
    <message>
        <source>Shorts, Reels and TikTok: the camera cropped to portrait and the words laid out again, larger, clear of the apps&apos; buttons.</source>
        <translation>Shorts, Reels und TikTok: die Kamera auf Hochformat zugeschnitten und der Text neu gesetzt, größer, frei von den Tasten der Apps.</translation>
    </message>
    <message>
        <source>Send vertical to</source>
        <translation>Hochformat senden an</translation>
    </message>
    <message>
        <source>Vertical bitrate</source>
        <translation>Hochformat-Bitrate</translation>
    </message>
    <message>
        <source>The vertical stream&apos;s own bitrate. Automatic suits the portrait size and frame rate.</source>
        <translation>Die eigene Bitrate des Hochformat-Streams. „Automatisch“ passt zu Hochformatgröße und Bildrate.</translation>
    </message>
    <message>
        <source>Record it with Record Program</source>
        <translation>Mit „Programm aufnehmen“ aufnehmen</translation>
    </message>
    <message>
        <source>Stop Vertical</source>
        <translation>Hochformat stoppen</translation>
    </message>
    <message>
        <source>Add a destination below first.</source>
        <translation>Fügen Sie zuerst unten ein Ziel hinzu.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatisch (%1)</translation>
    </message>
    <message>
        <source>%1×%2 at %3 fps goes out at %4 — its own, not the main stream&apos;s %5.</source>
        <translation>%1×%2 mit %3 fps geht mit %4 raus – eigene Bitrate, nicht die %5 des Hauptstreams.</translation>
    </message>
    <message>
        <source>Vertical: live to %1 of %2</source>
        <translation>Hochformat: live an %1 von %2</translation>
    </message>
</context>
<context>
    <name>qiv::WhatsNewDialog</name>
    <message>
        <source>QIV Follows Any Script</source>
        <translation>QIV folgt jedem Skript</translation>
    </message>
    <message>
        <source>Slides, the stage teleprompter and theatre surtitles now move as the speaker talks, read from your speaker notes or a script. Turn it on with Output › Follow Slides by Voice.</source>
        <translation>Folien, der Bühnen-Teleprompter und Theater-Übertitel bewegen sich jetzt, während der Sprecher redet, gelesen aus Ihren Sprechernotizen oder einem Skript. Einschalten mit Ausgabe › Folien per Stimme folgen.</translation>
    </message>
    <message>
        <source>Ask QIV Drafts Your Slides</source>
        <translation>„QIV fragen“ entwirft Ihre Folien</translation>
    </message>
    <message>
        <source>Describe the slides you need, or paste your notes or an outline, and Ask QIV drafts them with AI. You check the draft and insert it into your plan: nothing goes live from Ask QIV, and it never writes lyrics or Bible verses from memory.</source>
        <translation>Beschreiben Sie die Folien, die Sie brauchen, oder fügen Sie Ihre Notizen oder eine Gliederung ein, und „QIV fragen“ entwirft sie mit KI. Sie prüfen den Entwurf und fügen ihn in Ihren Ablauf ein: Aus „QIV fragen“ geht nichts live, und es schreibt nie Liedtexte oder Bibelverse aus dem Gedächtnis.</translation>
    </message>
    <message>
        <source>Five Ways to Use QIV</source>
        <translation>Fünf Arten, QIV zu nutzen</translation>
    </message>
    <message>
        <source>Church, Events, Education, Stage or Broadcast: QIV uses your words and starts from your kind of layout. Each show remembers its own. Change it any time with Use QIV for, in the File menu.</source>
        <translation>Gemeinde, Veranstaltungen, Bildung, Bühne oder Rundfunk: QIV verwendet Ihre Begriffe und startet mit dem passenden Layout. Jede Show merkt sich ihre eigene Wahl. Jederzeit änderbar mit „QIV nutzen für“ im Menü Datei.</translation>
    </message>
    <message>
        <source>Speaker Tools</source>
        <translation>Werkzeuge für Redner</translation>
    </message>
    <message>
        <source>Notes on any slide (PowerPoint notes come in with the deck), a presenter view with now, next and your timer, and clicker keys that just work.</source>
        <translation>Notizen auf jeder Folie (PowerPoint-Notizen kommen mit der Präsentation), eine Präsentatoransicht mit Jetzt, Nächstes und Ihrem Timer, und Presenter-Tasten, die einfach funktionieren.</translation>
    </message>
    <message>
        <source>Live Captions</source>
        <translation>Live-Untertitel</translation>
    </message>
    <message>
        <source>What the speaker says, as a caption band: on the room&apos;s screens, only on the stream and recording, or both. Songs are not captioned.</source>
        <translation>Was der Sprecher sagt, als Untertitelband: auf den Bildschirmen im Raum, nur in Stream und Aufnahme oder beides. Lieder werden nicht untertitelt.</translation>
    </message>
    <message>
        <source>Cues in Your Notes and a Broadcast Rundown</source>
        <translation>Ablaufpunkte in Ihren Notizen und ein Sendeablauf</translation>
    </message>
    <message>
        <source>Write [LT: Name, Title], [SCENE: Welcome] or [ATEM: cam 2] in the notes and QIV fires it as the speaker reaches it. Put a marker a short phrase early: a cut lands 1–3 seconds after the word. Give each rundown item a planned length, and on air the run bar shows how the show is running and when you&apos;ll finish.</source>
        <translation>Schreiben Sie [LT: Name, Titel], [SCENE: Welcome] oder [ATEM: cam 2] in die Notizen, und QIV löst es aus, wenn der Sprecher dort ankommt. Setzen Sie eine Marke eine kurze Wendung früher: Ein Schnitt kommt 1–3 Sekunden nach dem Wort. Geben Sie jedem Punkt des Sendeablaufs eine geplante Dauer, und auf Sendung zeigt die Laufleiste, wie die Sendung läuft und wann Sie fertig sind.</translation>
    </message>
    <message>
        <source>Scenes Remember the Stage</source>
        <translation>Szenen merken sich die Bühne</translation>
    </message>
    <message>
        <source>A scene now also remembers the stage layout, and it can start the stream: the screens switch first, then QIV always asks “Go live now?” before going live. Right-click a scene to choose its stage layout and what it does with the stream.</source>
        <translation>Eine Szene merkt sich jetzt auch das Bühnenlayout und kann den Stream starten: Zuerst schalten die Bildschirme um, dann fragt QIV immer „Jetzt live gehen?“, bevor es live geht. Rechtsklick auf eine Szene, um ihr Bühnenlayout und ihr Verhalten beim Stream zu wählen.</translation>
    </message>
    <message>
        <source>Stream to Several Places — and Keep Up</source>
        <translation>An mehrere Orte streamen – und mithalten</translation>
    </message>
    <message>
        <source>A New Stream Panel</source>
        <translation>Ein neues Stream-Panel</translation>
    </message>
    <message>
        <source>Output › Stream… now has everything in seven pages: destinations, sound, video, recording, captions and chapters, extra outputs, and the schedule. Starting soon, Be right back and Thank you for watching go up on the stream in one click, and a cue, a scene or the schedule can start the stream.</source>
        <translation>Ausgabe › Stream… hat jetzt alles auf sieben Seiten: Ziele, Ton, Video, Aufnahme, Untertitel und Kapitel, weitere Ausgaben und den Zeitplan. „Gleich geht’s los“, „Gleich zurück“ und „Danke fürs Zuschauen“ kommen mit einem Klick in den Stream, und ein Ablaufpunkt, eine Szene oder der Zeitplan kann den Stream starten.</translation>
    </message>
    <message>
        <source>Match Sung Words to the Sound</source>
        <translation>Gesungene Wörter mit dem Klang abgleichen</translation>
    </message>
    <message>
        <source>QIV now also listens for the sound of each song&apos;s own lyrics, not just the words it hears, which helps when a choir or a loud band makes the words unclear. With Follow the song&apos;s structure, slides follow the song&apos;s order (verse, chorus, bridge), so the right repeat of a chorus goes up. Both are on in Detection Settings.</source>
        <translation>QIV hört jetzt zusätzlich auf den Klang des eigenen Texts jedes Lieds, nicht nur auf die gehörten Wörter – das hilft, wenn ein Chor oder eine laute Band die Wörter undeutlich macht. Mit „Dem Aufbau des Lieds folgen“ folgen Folien der Reihenfolge des Lieds (Strophe, Refrain, Bridge), sodass die richtige Wiederholung des Refrains kommt. Beides ist in den Erkennungseinstellungen an.</translation>
    </message>
    <message>
        <source>QIV Tells You What It Hears</source>
        <translation>QIV sagt Ihnen, was es hört</translation>
    </message>
    <message>
        <source>The LISTENING pill says whether the input is good, mostly music, too quiet, too loud or silent — and what to do about it, such as feeding QIV the desk&apos;s vocal send.</source>
        <translation>Die Anzeige HÖRT ZU sagt, ob der Eingang gut ist, vor allem Musik, zu leise, zu laut oder still – und was zu tun ist, etwa QIV den Gesangsweg des Pults zu geben.</translation>
    </message>
    <message>
        <source>Stays Awake While Listening</source>
        <translation>Bleibt beim Zuhören wach</translation>
    </message>
    <message>
        <source>QIV now keeps the computer and its screens awake while it is listening, so a service with nobody at the desk keeps following. A new switch in the General settings keeps the computer awake whenever QIV is open. Keep a laptop plugged in with its lid open: a closed lid still puts it to sleep.</source>
        <translation>QIV hält den Computer und seine Bildschirme jetzt wach, während es zuhört, sodass ein Gottesdienst ohne jemanden am Pult weiter folgt. Ein neuer Schalter in den allgemeinen Einstellungen hält den Computer wach, solange QIV geöffnet ist. Lassen Sie einen Laptop am Netz und aufgeklappt: Ein zugeklappter Deckel schickt ihn trotzdem in den Ruhezustand.</translation>
    </message>
    <message>
        <source>Sermon Recording</source>
        <translation>Predigtaufnahme</translation>
    </message>
    <message>
        <source>REC records the sermon, or just its words, and Past Recordings saves the transcript and captions. AI Notes turns a recording into sermon notes.</source>
        <translation>REC nimmt die Predigt auf, oder nur ihre Wörter, und „Frühere Aufnahmen“ speichert Transkript und Untertitel. KI-Notizen machen aus einer Aufnahme Predigtnotizen.</translation>
    </message>
    <message>
        <source>Planning Center on Windows</source>
        <translation>Planning Center unter Windows</translation>
    </message>
    <message>
        <source>File › Import › Planning Center… brings a plan&apos;s order of service in from Planning Center as cues, with song lyrics where Planning Center has them, as on the Mac.</source>
        <translation>Datei › Importieren › Planning Center… holt den Gottesdienstablauf eines Plans als Ablaufpunkte aus Planning Center, mit Liedtexten, wo Planning Center sie hat, wie auf dem Mac.</translation>
    </message>
    <message>
        <source>Room Zones and Venues</source>
        <translation>Raumzonen und Orte</translation>
    </message>
    <message>
        <source>Play the service on speakers in another part of the building, like an overflow room or the foyer. Each zone has its own level, its own tone (bass, middle, treble and low cut), and is lined up in time with the main speakers. A venue saves which displays, speakers and zones a room uses, so you switch rooms in one click, and venues copy between a Mac and a PC. Open Output › Venues…</source>
        <translation>Spielen Sie den Gottesdienst auf Lautsprechern in einem anderen Teil des Gebäudes, etwa einem Nebenraum oder dem Foyer. Jede Zone hat ihren eigenen Pegel, ihren eigenen Klang (Bass, Mitten, Höhen und Low Cut) und ist zeitlich auf die Hauptlautsprecher abgestimmt. Ein Ort speichert, welche Bildschirme, Lautsprecher und Zonen ein Raum nutzt, sodass Sie mit einem Klick den Raum wechseln, und Orte lassen sich zwischen Mac und PC kopieren. Öffnen Sie Ausgabe › Orte…</translation>
    </message>
    <message>
        <source>Spatial Audio in Headphones</source>
        <translation>Raumklang im Kopfhörer</translation>
    </message>
    <message>
        <source>A separate mix for headphones: the service sounds as if it comes from two speakers in front of you, and each translation language sits in its own place, left or right, so it&apos;s easy to follow two languages at once. The speakers, the stage monitor and the transmitters aren&apos;t affected. Turn it on in Output › Screen Setup… › Audio.</source>
        <translation>Eine eigene Mischung für Kopfhörer: Der Gottesdienst klingt, als käme er aus zwei Lautsprechern vor Ihnen, und jede Übersetzungssprache hat ihren eigenen Platz, links oder rechts, sodass man leicht zwei Sprachen zugleich folgen kann. Lautsprecher, Bühnenmonitor und Sender sind nicht betroffen. Einschalten unter Ausgabe › Bildschirm-Einrichtung… › Audio.</translation>
    </message>
    <message>
        <source>See Every Screen at Once</source>
        <translation>Alle Bildschirme auf einmal sehen</translation>
    </message>
    <message>
        <source>Output › All Screens shows what every screen is sending, side by side, and the PROGRAM menu lets you watch any one of them. A screen set to Not in use reads “not connected”, so you can set screens up before they are plugged in. Watching never changes what is live or streamed.</source>
        <translation>Ausgabe › Alle Bildschirme zeigt nebeneinander, was jeder Bildschirm ausgibt, und im Menü PROGRAMM können Sie jeden einzelnen ansehen. Ein Bildschirm auf „Nicht verwendet“ zeigt „nicht verbunden“, sodass Sie Bildschirme einrichten können, bevor sie angeschlossen sind. Zuschauen ändert nie, was live ist oder gestreamt wird.</translation>
    </message>
    <message>
        <source>One Library for All Your Computers</source>
        <translation>Eine Bibliothek für alle Ihre Computer</translation>
    </message>
    <message>
        <source>Every computer of your church keeps the same songs, themes, saved services and venues: add a song on the office computer and it&apos;s on the front-of-house computer too. Turn it on in the Shared Library settings. Pictures and videos aren&apos;t shared yet.</source>
        <translation>Jeder Computer Ihrer Gemeinde hat dieselben Lieder, Designs, gespeicherten Gottesdienste und Orte: Fügen Sie im Büro ein Lied hinzu, und es ist auch auf dem Computer im Saal. Einschalten in den Einstellungen der gemeinsamen Bibliothek. Bilder und Videos werden noch nicht geteilt.</translation>
    </message>
    <message>
        <source>Your Own Presentations, and Decks in One Place</source>
        <translation>Eigene Präsentationen, und alle Präsentationen an einem Ort</translation>
    </message>
    <message>
        <source>Make a presentation with speaker notes with File › New Presentation…, and keep it in the Library. A PowerPoint, Keynote or PDF deck now always comes into the Library as one presentation that looks like the original, with its PowerPoint speaker notes. On Windows, PowerPoint draws the slides when it is installed.</source>
        <translation>Erstellen Sie mit Datei › Neue Präsentation… eine Präsentation mit Sprechernotizen und bewahren Sie sie in der Bibliothek auf. Eine PowerPoint-, Keynote- oder PDF-Präsentation kommt jetzt immer als eine Präsentation in die Bibliothek, die wie das Original aussieht, mit ihren PowerPoint-Sprechernotizen. Unter Windows zeichnet PowerPoint die Folien, wenn es installiert ist.</translation>
    </message>
    <message>
        <source>A Tools Menu and Clear Keys</source>
        <translation>Ein Menü Werkzeuge und Tasten zum Ausblenden</translation>
    </message>
    <message>
        <source>Suggest Setlist, Preaching Manager, Reading Plans, Reference Scanner, Translation Overlay and Stock Media are together in the new Tools menu. F2 clears the text, F3 the media, F4 the lower third and F5 everything; on a Mac laptop, hold fn.</source>
        <translation>Liedauswahl vorschlagen, Predigt-Manager, Bibelleseplan, Bibelstellen-Scanner, Übersetzungs-Einblendung und Stockmedien sind jetzt zusammen im neuen Menü Werkzeuge. F2 blendet den Text aus, F3 die Medien, F4 die Bauchbinde und F5 alles; auf einem Mac-Laptop halten Sie fn gedrückt.</translation>
    </message>
    <message>
        <source>Show a Verse in One Click</source>
        <translation>Einen Vers mit einem Klick zeigen</translation>
    </message>
    <message>
        <source>A verse QIV heard or suggests now has one Show button that puts it on the screens, with no separate preview step.</source>
        <translation>Ein Vers, den QIV gehört hat oder vorschlägt, hat jetzt eine Taste „Zeigen“, die ihn auf die Bildschirme bringt, ohne eigenen Vorschauschritt.</translation>
    </message>
    <message>
        <source>Stream Like a Broadcaster</source>
        <translation>Streamen wie ein Sender</translation>
    </message>
    <message>
        <source>The Stream panel adds a vertical 9:16 stream and a clean feed, ISO and split recordings, a broadcast delay and a test mode, loudness and microphone clean-up, captions on the stream and YouTube chapters. The stream can also run at 60 frames a second.</source>
        <translation>Das Stream-Panel bietet jetzt einen Hochformat-Stream 9:16 und ein sauberes Signal, ISO- und geteilte Aufnahmen, eine Sendeverzögerung und einen Testmodus, Lautheit und Mikrofon-Aufbereitung, Untertitel im Stream und YouTube-Kapitel. Der Stream kann auch mit 60 Bildern pro Sekunde laufen.</translation>
    </message>
    <message>
        <source>Slide Layouts in Ask QIV</source>
        <translation>Folienlayouts in „QIV fragen“</translation>
    </message>
    <message>
        <source>Each slide can have its own layout: a title, points, a quote, a picture beside the words, or a full picture.</source>
        <translation>Jede Folie kann ihr eigenes Layout haben: ein Titel, Punkte, ein Zitat, ein Bild neben dem Text oder ein ganzes Bild.</translation>
    </message>
    <message>
        <source>Smarter Bible Listening</source>
        <translation>Klügeres Hören auf die Bibel</translation>
    </message>
    <message>
        <source>QIV recognises a verse read aloud even when the preacher doesn&apos;t say where it is. With Let the preacher move the reading on, “next verse” and “go back a verse” move the reading. With a licensed Bible on screen, QIV listens with a built-in Bible in the same language and shows the verse in your licensed translation.</source>
        <translation>QIV erkennt einen vorgelesenen Vers, auch wenn der Prediger nicht sagt, wo er steht. Mit „Den Prediger die Lesung weiterbewegen lassen“ bewegen „nächster Vers“ und „einen Vers zurück“ die Lesung. Ist eine lizenzierte Bibel auf dem Bildschirm, hört QIV mit einer eingebauten Bibel in derselben Sprache und zeigt den Vers in Ihrer lizenzierten Übersetzung.</translation>
    </message>
    <message>
        <source>Detection Settings a Volunteer Can&apos;t Break</source>
        <translation>Erkennungseinstellungen, die Ehrenamtliche nicht kaputtmachen können</translation>
    </message>
    <message>
        <source>Presets marked Recommended, a note on the safe range for each setting, and Restore recommended settings to put everything back.</source>
        <translation>Als Empfohlen markierte Voreinstellungen, ein Hinweis auf den sicheren Bereich jeder Einstellung und „Empfohlene Einstellungen wiederherstellen“, um alles zurückzusetzen.</translation>
    </message>
    <message>
        <source>FOLLOW, SUGGEST and HOLD, Easy to Read</source>
        <translation>FOLGEN, VORSCHLAGEN und HALTEN, leicht zu lesen</translation>
    </message>
    <message>
        <source>The control is bigger and easier to read in a dark room, with an icon for each mode, a solid fill on the one that&apos;s on, and a keyboard shortcut for each.</source>
        <translation>Die Steuerung ist größer und in einem dunklen Raum leichter zu lesen, mit einem Symbol für jeden Modus, einer vollen Füllung beim aktiven und einem Tastenkürzel für jeden.</translation>
    </message>
    <message>
        <source>The Look Says When It Hides Something</source>
        <translation>Der Look sagt, wenn er etwas ausblendet</translation>
    </message>
    <message>
        <source>If you put up a lower third, a message or media that the Look hides on every audience screen, QIV says so. Show anyway brings it back.</source>
        <translation>Bringen Sie eine Bauchbinde, eine Meldung oder Medien, die der Look auf jedem Publikumsbildschirm ausblendet, sagt QIV es Ihnen. „Trotzdem zeigen“ holt sie zurück.</translation>
    </message>
    <message>
        <source>Help Is Built In</source>
        <translation>Die Hilfe ist eingebaut</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help, in the Help menu, explains running a service, detection, streaming and more, in all 21 languages. Open it with ⌘? on a Mac or F1 on Windows, or with the “?” buttons around QIV.</source>
        <translation>Die QIV Vavozarar Hilfe im Menü Hilfe erklärt, wie man einen Gottesdienst führt, die Erkennung, das Streaming und mehr, in allen 21 Sprachen. Öffnen mit ⌘? auf dem Mac oder F1 unter Windows, oder mit den „?“-Tasten in QIV.</translation>
    </message>
    <message>
        <source>21 Languages</source>
        <translation>21 Sprachen</translation>
    </message>
    <message>
        <source>QIV now speaks 21 languages: Yoruba, Igbo, Hausa, Swahili, Indonesian, Filipino, Chinese (Traditional), Romanian, Ukrainian, Italian, Dutch and Japanese are new in 3.0, with Help in every one. Pick one under Language in the General settings; each is listed in its own name.</source>
        <translation>QIV spricht jetzt 21 Sprachen: Yoruba, Igbo, Hausa, Swahili, Indonesisch, Filipino, Chinesisch (traditionell), Rumänisch, Ukrainisch, Italienisch, Niederländisch und Japanisch sind neu in 3.0, jeweils mit Hilfe. Wählen Sie eine unter Sprache in den allgemeinen Einstellungen; jede steht in ihrem eigenen Namen da.</translation>
    </message>
    <message>
        <source>Also New</source>
        <translation>Außerdem neu</translation>
    </message>
    <message>
        <source>Learned Transcriptions now sits in Detection Settings. You can delete several themes at once, and the Open Source Licenses screen lists the software QIV is built on.</source>
        <translation>Gelernte Transkriptionen stehen jetzt in den Erkennungseinstellungen. Sie können mehrere Designs auf einmal löschen, und der Bildschirm „Open-Source-Lizenzen“ nennt die Software, auf der QIV aufbaut.</translation>
    </message>
    <message>
        <source>Performance improvements, bug fixes, and refinements to keep your services running smoothly.</source>
        <translation>Leistungsverbesserungen, Fehlerbehebungen und Feinschliff, damit Ihre Gottesdienste reibungslos laufen.</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Neuheiten</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>NEUHEITEN</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message numerus="yes">
        <source>One picture to YouTube, Facebook and more, up to %n places at once. If one platform can&apos;t keep up it goes red and catches up, and the others are untouched. Even with one destination, a slow upload no longer leaves your stream further and further behind. Stream health shows it at a glance.</source>
        <translation>
            <numerusform>Ein Bild zu YouTube, Facebook und mehr, an bis zu %n Ziel gleichzeitig. Kommt eine Plattform nicht mit, wird sie rot und holt auf, und die anderen bleiben unberührt. Auch mit nur einem Ziel fällt Ihr Stream bei langsamem Upload nicht mehr immer weiter zurück. Der Stream-Zustand zeigt es auf einen Blick.</numerusform>
            <numerusform>Ein Bild zu YouTube, Facebook und mehr, an bis zu %n Ziele gleichzeitig. Kommt eine Plattform nicht mit, wird sie rot und holt auf, und die anderen bleiben unberührt. Auch mit nur einem Ziel fällt Ihr Stream bei langsamem Upload nicht mehr immer weiter zurück. Der Stream-Zustand zeigt es auf einen Blick.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::WorkspaceWatcher</name>
    <message>
        <source>%1: still changing after a minute — skipped</source>
        <translation>%1: ändert sich nach einer Minute noch – übersprungen</translation>
    </message>
</context>
<context>
    <name>qiv::askqiv</name>
    <message>
        <source>I didn&apos;t write any lyrics. Paste the words, or pick the song from your library or SongSelect.</source>
        <translation>Ich habe keinen Liedtext geschrieben. Fügen Sie die Wörter ein oder wählen Sie das Lied aus Ihrer Bibliothek oder SongSelect.</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Points.</source>
        <translation>Eine Folie verlangte ein Layout, das QIV nicht hat („%1“), daher nutzt sie Punkte.</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Title.</source>
        <translation>Eine Folie verlangte ein Layout, das QIV nicht hat („%1“), daher nutzt sie Titel.</translation>
    </message>
    <message>
        <source>A slide had more than 4 points, so the rest moved to the next slide.</source>
        <translation>Eine Folie hatte mehr als 4 Punkte, daher kam der Rest auf die nächste Folie.</translation>
    </message>
    <message>
        <source>A Stats slide had more than 3 numbers, so the rest moved to the next slide.</source>
        <translation>Eine Zahlen-Folie hatte mehr als 3 Zahlen, daher kam der Rest auf die nächste Folie.</translation>
    </message>
    <message>
        <source>The accent colour was hard to see on the background, so QIV changed it from %1 to %2.</source>
        <translation>Die Akzentfarbe war auf dem Hintergrund schlecht zu sehen, daher hat QIV sie von %1 auf %2 geändert.</translation>
    </message>
    <message>
        <source>The text colour was hard to read on the background, so QIV changed it from %1 to %2.</source>
        <translation>Die Textfarbe war auf dem Hintergrund schlecht zu lesen, daher hat QIV sie von %1 auf %2 geändert.</translation>
    </message>
    <message>
        <source>The font “%1” isn&apos;t on this PC, so QIV used %2.</source>
        <translation>Die Schrift „%1“ ist auf diesem PC nicht vorhanden, daher hat QIV %2 verwendet.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t read the colour “%1”, so it used its own.</source>
        <translation>QIV konnte die Farbe „%1“ nicht lesen und hat seine eigene verwendet.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t find %1 in your Bible. The slide shows the reference only.</source>
        <translation>QIV hat %1 in Ihrer Bibel nicht gefunden. Die Folie zeigt nur die Bibelstelle.</translation>
    </message>
    <message>
        <source>A quote from %1 is now a Bible slide, with the words from your Bible.</source>
        <translation>Ein Zitat aus %1 ist jetzt eine Bibelfolie, mit dem Text aus Ihrer Bibel.</translation>
    </message>
    <message>
        <source>%1 is long, so the slide shows its first 8 verses.</source>
        <translation>%1 ist lang, daher zeigt die Folie die ersten 8 Verse.</translation>
    </message>
    <message>
        <source>You&apos;re offline. Ask QIV needs the internet.</source>
        <translation>Sie sind offline. „QIV fragen“ braucht Internet.</translation>
    </message>
    <message>
        <source>Ask QIV took too long to answer. Check your connection and try again.</source>
        <translation>„QIV fragen“ hat zu lange gebraucht. Prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Sign in to QIV to use Ask QIV, or add your own Anthropic key in Settings.</source>
        <translation>Melden Sie sich bei QIV an, um „QIV fragen“ zu nutzen, oder tragen Sie in den Einstellungen Ihren eigenen Anthropic-Schlüssel ein.</translation>
    </message>
    <message>
        <source>You&apos;ve used all your Ask QIV requests for now. Try again later.</source>
        <translation>Sie haben alle Ihre Anfragen an „QIV fragen“ vorerst verbraucht. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The QIV service turned this request down. Try again in a moment.</source>
        <translation>Der QIV-Dienst hat diese Anfrage abgelehnt. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>(Code %1)</source>
        <translation>(Code %1)</translation>
    </message>
    <message>
        <source>QIV&apos;s safety check stopped this request. Rephrase it or remove pasted text that gives instructions.</source>
        <translation>Die Sicherheitsprüfung von QIV hat diese Anfrage gestoppt. Formulieren Sie sie um oder entfernen Sie eingefügten Text, der Anweisungen gibt.</translation>
    </message>
    <message>
        <source>This version of QIV needs an update for Ask QIV.</source>
        <translation>Diese QIV-Version braucht ein Update für „QIV fragen“.</translation>
    </message>
    <message>
        <source>Ask QIV isn&apos;t available right now.</source>
        <translation>„QIV fragen“ ist gerade nicht verfügbar.</translation>
    </message>
    <message>
        <source>Ask QIV can&apos;t help with this request. Try wording it differently.</source>
        <translation>„QIV fragen“ kann bei dieser Anfrage nicht helfen. Versuchen Sie eine andere Formulierung.</translation>
    </message>
    <message>
        <source>Ask QIV sent back something it couldn&apos;t use, even after a second try. Try again, or reword your request.</source>
        <translation>„QIV fragen“ hat etwas Unbrauchbares zurückgeschickt, auch nach einem zweiten Versuch. Versuchen Sie es erneut oder formulieren Sie Ihre Anfrage um.</translation>
    </message>
    <message numerus="yes">
        <source>Lyric slides left out: %n. Their words aren&apos;t in the lyrics you pasted.</source>
        <translation>
            <numerusform>Weggelassene Liedtext-Folien: %n. Ihr Text steht nicht im eingefügten Liedtext.</numerusform>
            <numerusform>Weggelassene Liedtext-Folien: %n. Ihr Text steht nicht im eingefügten Liedtext.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Slides left out: %n. A song draft holds only its title and the lyrics you pasted.</source>
        <translation>
            <numerusform>Weggelassene Folien: %n. Ein Liedentwurf enthält nur seinen Titel und den eingefügten Liedtext.</numerusform>
            <numerusform>Weggelassene Folien: %n. Ein Liedentwurf enthält nur seinen Titel und den eingefügten Liedtext.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Text shortened to fit the screen: %n.</source>
        <translation>
            <numerusform>Text gekürzt, damit er auf den Bildschirm passt: %n.</numerusform>
            <numerusform>Text gekürzt, damit er auf den Bildschirm passt: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Empty slides left out: %n.</source>
        <translation>
            <numerusform>Weggelassene leere Folien: %n.</numerusform>
            <numerusform>Weggelassene leere Folien: %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::domain</name>
    <message>
        <source>Cut</source>
        <translation>Harter Schnitt</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Blende</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Überblenden</translation>
    </message>
    <message>
        <source>Slide Up</source>
        <translation>Folie hoch</translation>
    </message>
    <message>
        <source>Slide Down</source>
        <translation>Folie runter</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ALLE</translation>
    </message>
    <message>
        <source>STG</source>
        <translation>BÜH</translation>
    </message>
    <message>
        <source>AUD</source>
        <translation>PUB</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Aufsteigen</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Schieben</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>Aus der Unschärfe</translation>
    </message>
    <message>
        <source>Word by word</source>
        <translation>Wort für Wort</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Schreibmaschine</translation>
    </message>
</context>
<context>
    <name>qiv::fileimport</name>
    <message>
        <source>Couldn&apos;t parse as ChordPro / text</source>
        <translation>Konnte nicht als ChordPro / Text gelesen werden</translation>
    </message>
    <message>
        <source>Imported %1 from SongSelect.</source>
        <translation>%1 aus SongSelect importiert.</translation>
    </message>
    <message>
        <source>No lyrics in it</source>
        <translation>Kein Liedtext darin</translation>
    </message>
    <message>
        <source>Imported as song</source>
        <translation>Als Lied importiert</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n slide(s) as text</source>
        <translation>
            <numerusform>%n Folie als Text importiert</numerusform>
            <numerusform>%n Folien als Text importiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>%1 konnte nicht dargestellt werden. Die Datei ist vielleicht beschädigt oder passwortgeschützt.</translation>
    </message>
    <message>
        <source>LibreOffice conversion failed</source>
        <translation>Umwandlung mit LibreOffice fehlgeschlagen</translation>
    </message>
    <message>
        <source>LibreOffice not installed (download from https://www.libreoffice.org)</source>
        <translation>LibreOffice nicht installiert (Download unter https://www.libreoffice.org)</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv cue</source>
        <translation>Als ProRevozoruv-Ablaufpunkt importiert</translation>
    </message>
    <message>
        <source>No lyric text in this presentation</source>
        <translation>Kein Liedtext in dieser Präsentation</translation>
    </message>
    <message>
        <source>Imported “%1”</source>
        <translation>„%1“ importiert</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv 6 cue</source>
        <translation>Als ProRevozoruv-6-Ablaufpunkt importiert</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord and tablature line(s) left out)</source>
        <translation>
            <numerusform>%1 (%n Akkord- oder Tabulaturzeile weggelassen)</numerusform>
            <numerusform>%1 (%n Akkord- und Tabulaturzeilen weggelassen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord line(s) left out)</source>
        <translation>
            <numerusform>%1 (%n Akkordzeile weggelassen)</numerusform>
            <numerusform>%1 (%n Akkordzeilen weggelassen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n tablature line(s) left out)</source>
        <translation>
            <numerusform>%1 (%n Tabulaturzeile weggelassen)</numerusform>
            <numerusform>%1 (%n Tabulaturzeilen weggelassen)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a regular file (a pipe, a device or a socket), so it was not read.</source>
        <translation>%1 ist keine normale Datei (eine Pipe, ein Gerät oder ein Socket) und wurde daher nicht gelesen.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Abgelehnt: %1</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n page(s) as “%1”</source>
        <translation>
            <numerusform>%n Seite als „%1“ importiert</numerusform>
            <numerusform>%n Seiten als „%1“ importiert</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a text file (it holds binary data), so it was not imported.</source>
        <translation>%1 ist keine Textdatei (sie enthält Binärdaten) und wurde daher nicht importiert.</translation>
    </message>
    <message>
        <source>%1 was not imported: it has a line of %L2 characters, and no song has a line over %L3.</source>
        <translation>%1 wurde nicht importiert: Die Datei hat eine Zeile mit %L2 Zeichen, und kein Lied hat eine Zeile über %L3.</translation>
    </message>
    <message>
        <source>%1 was not imported: “%2” would be one song of more than %L3 sections or %L4 lines, and no song is that long. If the file holds many songs, start each with {title:} or {new_song}.</source>
        <translation>%1 wurde nicht importiert: „%2“ wäre ein einziges Lied mit mehr als %L3 Abschnitten oder %L4 Zeilen, und so lang ist kein Lied. Wenn die Datei viele Lieder enthält, beginnen Sie jedes mit {title:} oder {new_song}.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 of %n songs, then cancelled</source>
        <translation>
            <numerusform>%1 von %n Lied importiert, dann abgebrochen</numerusform>
            <numerusform>%1 von %n Liedern importiert, dann abgebrochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n songs into the library</source>
        <translation>
            <numerusform>%n Lied in die Bibliothek importiert</numerusform>
            <numerusform>%n Lieder in die Bibliothek importiert</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::pco::AuthHub</name>
    <message>
        <source>This sign-in didn&apos;t start from this copy of QIV, so it was ignored. Click Connect Planning Center again.</source>
        <translation>Diese Anmeldung wurde nicht von diesem QIV gestartet und daher ignoriert. Klicken Sie erneut auf „Planning Center verbinden“.</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t send a sign-in. Try again.</source>
        <translation>Planning Center hat keine Anmeldung gesendet. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The sign-in couldn&apos;t be kept on this computer, so it was not saved. Check that QIV can write its settings, then try again.</source>
        <translation>Die Anmeldung konnte auf diesem Computer nicht gespeichert werden. Prüfen Sie, ob QIV seine Einstellungen schreiben kann, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>Mit Planning Center verbunden</translation>
    </message>
</context>
<context>
    <name>qiv::pco::Client</name>
    <message>
        <source>Couldn&apos;t read Planning Center&apos;s answer.</source>
        <translation>Die Antwort von Planning Center konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Connect Planning Center, or enter an App ID and Secret.</source>
        <translation>Verbinden Sie Planning Center oder geben Sie App-ID und Geheimnis ein.</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t accept the sign-in. Connect again.</source>
        <translation>Planning Center hat die Anmeldung nicht angenommen. Verbinden Sie erneut.</translation>
    </message>
    <message>
        <source>Planning Center request failed (HTTP %1).</source>
        <translation>Anfrage an Planning Center fehlgeschlagen (HTTP %1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach Planning Center. Check the internet connection.</source>
        <translation>Planning Center nicht erreichbar. Prüfen Sie die Internetverbindung.</translation>
    </message>
    <message numerus="yes">
        <source>Planning Center&apos;s answer lists more than %n items for one plan; it was not imported.</source>
        <translation>
            <numerusform>Die Antwort von Planning Center führt mehr als %n Element für einen Plan auf; er wurde nicht importiert.</numerusform>
            <numerusform>Die Antwort von Planning Center führt mehr als %n Elemente für einen Plan auf; er wurde nicht importiert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::prorevozoruv</name>
    <message>
        <source>Not a ProRevozoruv 7 document QIV can read.</source>
        <translation>Kein ProRevozoruv-7-Dokument, das QIV lesen kann.</translation>
    </message>
    <message>
        <source>No lyric text found — every slide in this document is empty (a media-only or blank-template presentation).</source>
        <translation>Kein Liedtext gefunden – jede Folie dieses Dokuments ist leer (eine Präsentation nur mit Medien oder eine leere Vorlage).</translation>
    </message>
    <message>
        <source>Imported ProRevozoruv Song</source>
        <translation>ProRevozoruv-Lied importiert</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1.</source>
        <translation>%1 konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>qiv::setlist</name>
    <message>
        <source>Opener</source>
        <translation>Eröffnung</translation>
    </message>
    <message>
        <source>Mid-set</source>
        <translation>Mitte des Sets</translation>
    </message>
    <message>
        <source>Intimate</source>
        <translation>Innig</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>matches %1</source>
        <translation>passt zu %1</translation>
    </message>
    <message>
        <source>fits %1</source>
        <translation>passt für %1</translation>
    </message>
    <message>
        <source>language match</source>
        <translation>Sprache passt</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight</name>
    <message>
        <source>refused</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>die Verbindung wurde geschlossen</translation>
    </message>
    <message>
        <source>the address doesn&apos;t resolve</source>
        <translation>die Adresse lässt sich nicht auflösen</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>the server URL isn&apos;t valid</source>
        <translation>die Server-URL ist ungültig</translation>
    </message>
    <message>
        <source>too little got through to measure</source>
        <translation>zu wenig kam durch, um zu messen</translation>
    </message>
    <message>
        <source>%1: ok, held %2 Mb/s (the stream needs %3)</source>
        <translation>%1: ok, hielt %2 Mb/s (der Stream braucht %3)</translation>
    </message>
    <message>
        <source>%1: ok, %2 Mb/s available (the stream needs %3)</source>
        <translation>%1: ok, %2 Mb/s verfügbar (der Stream braucht %3)</translation>
    </message>
    <message>
        <source>%1: tight, %2 Mb/s available and the stream needs %3. Lower the bitrate for some headroom.</source>
        <translation>%1: knapp, %2 Mb/s verfügbar und der Stream braucht %3. Senken Sie die Bitrate für etwas Reserve.</translation>
    </message>
    <message>
        <source>%1: not enough, %2 Mb/s available and the stream needs %3. Lower the bitrate or stream to fewer places.</source>
        <translation>%1: zu wenig, %2 Mb/s verfügbar und der Stream braucht %3. Senken Sie die Bitrate oder streamen Sie an weniger Ziele.</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms); upload not measured</source>
        <translation>%1: Server erreichbar (%2 ms); Upload nicht gemessen</translation>
    </message>
    <message>
        <source>%1: server reachable; upload not measured</source>
        <translation>%1: Server erreichbar; Upload nicht gemessen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: can&apos;t reach the server (%2)</source>
        <translation>%1: Server nicht erreichbar (%2)</translation>
    </message>
    <message>
        <source>the test stream stopped</source>
        <translation>der Test-Stream wurde gestoppt</translation>
    </message>
    <message>
        <source>nothing measured</source>
        <translation>nichts gemessen</translation>
    </message>
    <message>
        <source>a length runs past the end of its message</source>
        <translation>eine Längenangabe reicht über das Ende ihrer Nachricht hinaus</translation>
    </message>
    <message>
        <source>its values nest too deep</source>
        <translation>ihre Werte sind zu tief verschachtelt</translation>
    </message>
    <message>
        <source>it holds a value of unknown type 0x%1</source>
        <translation>sie enthält einen Wert unbekannten Typs 0x%1</translation>
    </message>
    <message>
        <source>more than 1 MB came before it</source>
        <translation>davor kam mehr als 1 MB an</translation>
    </message>
    <message>
        <source>it sets the chunk size to %1</source>
        <translation>sie setzt die Chunk-Größe auf %1</translation>
    </message>
    <message>
        <source>the answer to %1 can&apos;t be read: %2</source>
        <translation>die Antwort auf %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>the answer to createStream holds no usable stream id</source>
        <translation>die Antwort auf createStream enthält keine brauchbare Stream-ID</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms), but its reply was refused: %3</source>
        <translation>%1: Server erreichbar (%2 ms), aber seine Antwort wurde abgelehnt: %3</translation>
    </message>
    <message>
        <source>what the server sent is not RTMP</source>
        <translation>was der Server sendete, ist kein RTMP</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight::QtPreflightSocket</name>
    <message>
        <source>the connection closed</source>
        <translation>die Verbindung wurde geschlossen</translation>
    </message>
</context>
</TS>
