<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message>
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ocultar contraseña</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>AskQIVText</name>
    <message numerus="yes">
        <source>Only the first %n slide(s) were kept.</source>
        <translation>
            <numerusform>Solo se conservó la primera diapositiva.</numerusform>
            <numerusform>Solo se conservaron las primeras %n diapositivas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Cita</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Biblia</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Imagen a la izquierda</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>Imagen completa</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Anuncio</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Letra</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Declaración</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>Ofrenda</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Estadísticas</translation>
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
        <translation>Detener</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
</context>
<context>
    <name>DetectionController</name>
    <message>
        <source>No detection model selected — choose one in Detection Settings.</source>
        <translation>No hay un modelo de detección seleccionado: elige uno en Configuración de detección.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load detection model: %1</source>
        <translation>No se pudo cargar el modelo de detección: %1</translation>
    </message>
    <message>
        <source>On screen: %1</source>
        <translation>En pantalla: %1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>now</source>
        <translation>ahora</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>hace %1 s</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>hace %1 min</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>seguro</translation>
    </message>
    <message>
        <source>guessing</source>
        <translation>probable</translation>
    </message>
    <message>
        <source>unsure</source>
        <translation>dudoso</translation>
    </message>
    <message>
        <source>Song · %1</source>
        <translation>Canción · %1</translation>
    </message>
    <message>
        <source>Matched %1 • %2%</source>
        <translation>Coincidencia: %1 • %2%</translation>
    </message>
    <message>
        <source>Song Bank</source>
        <translation>Banco de canciones</translation>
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
        <translation>Bandeja de medios: %1</translation>
    </message>
    <message>
        <source>“%1” has no media playlists to bring across</source>
        <translation>“%1” no tiene listas de medios para traer</translation>
    </message>
    <message>
        <source>service %1: %2 new, %3 already in Library</source>
        <translation>servicio %1: %2 nuevos, %3 ya en la Biblioteca</translation>
    </message>
    <message>
        <source>services %1: %2 new, %3 already in Library</source>
        <translation>servicios %1: %2 nuevos, %3 ya en la Biblioteca</translation>
    </message>
    <message>
        <source>%1 · %2 missing</source>
        <translation>%1 · faltan %2</translation>
    </message>
    <message>
        <source>Nothing in “%1” could be resolved — it references %2 but none of their files were found.</source>
        <translation>No se pudo resolver nada en “%1”: hace referencia a %2, pero no se encontró ninguno de sus archivos.</translation>
    </message>
    <message>
        <source>Nothing importable found in %1.</source>
        <translation>No se encontró nada importable en %1.</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 missing media, marked for Relink</source>
        <translation>%1 medios faltantes, marcados para Revincular</translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation>Importado: %1</translation>
    </message>
    <message>
        <source>%1 — %2 went to the Library, not the cue plan</source>
        <translation>%1: %2 fue a la Biblioteca, no al plan</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1: aún no se trajo: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>%n presentación</numerusform>
            <numerusform>%n presentaciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>%n canción</numerusform>
            <numerusform>%n canciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlist(s) into the cue plan</source>
        <translation>
            <numerusform>%n lista al plan</numerusform>
            <numerusform>%n listas al plan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>%n tema</numerusform>
            <numerusform>%n temas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>%n archivo multimedia</numerusform>
            <numerusform>%n archivos multimedia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>%n lista multimedia</numerusform>
            <numerusform>%n listas multimedia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n carpeta</numerusform>
            <numerusform>%n carpetas</numerusform>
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
        <translation>El disco de grabaciones está lleno. La grabación se detendrá.</translation>
    </message>
    <message>
        <source>Room for about %1 min of recording on this drive.</source>
        <translation>Queda espacio para unos %1 min de grabación en este disco.</translation>
    </message>
    <message>
        <source>Room for about %1 h of recording on this drive.</source>
        <translation>Queda espacio para unas %1 h de grabación en este disco.</translation>
    </message>
    <message>
        <source>Room for less than 1 min of recording on this drive.</source>
        <translation>Queda espacio para menos de 1 min de grabación en este disco.</translation>
    </message>
    <message>
        <source>The recordings drive is full. Free some space or choose another folder before recording.</source>
        <translation>El disco de grabaciones está lleno. Libera espacio o elige otra carpeta antes de grabar.</translation>
    </message>
</context>
<context>
    <name>MediaRelink</name>
    <message>
        <source>Relinked %1 of %2 missing file(s).</source>
        <translation>Se revincularon %1 de %2 archivos faltantes.</translation>
    </message>
    <message>
        <source>No missing media to relink.</source>
        <translation>No hay medios faltantes que revincular.</translation>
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
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>Diapositivas</translation>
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
        <translation>En el equipo (modelo integrado en inglés)</translation>
    </message>
    <message>
        <source>The built-in model hears English only: on-device recognition in this language needs a Whisper model. Download it below, or place &quot;%1&quot; in the &quot;models&quot; folder (Help › Reveal Whisper Model Folder).</source>
        <translation>El modelo integrado solo entiende inglés: para reconocer este idioma en el equipo se necesita un modelo Whisper. Descárgalo abajo, o pon &quot;%1&quot; en la carpeta &quot;models&quot; (Ayuda › Mostrar la carpeta de modelos Whisper).</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvLibraryTree</name>
    <message>
        <source>No playlist manifest found — expected a `data` file inside the .proPlaylist.</source>
        <translation>No se encontró el manifiesto de la lista: se esperaba un archivo `data` dentro del .proPlaylist.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: %1</source>
        <translation>No se pudo abrir el archivo .proPlaylist: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a zip file.</source>
        <translation>No se pudo abrir el archivo .proPlaylist: no es un archivo zip.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: nothing readable inside it.</source>
        <translation>No se pudo abrir el archivo .proPlaylist: no contiene nada legible.</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a ProRevozoruv playlist file.</source>
        <translation>“%1” no es un archivo de lista de ProRevozoruv.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a regular file.</source>
        <translation>No se pudo abrir el archivo .proPlaylist: no es un archivo normal.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: no temporary folder could be made.</source>
        <translation>No se pudo abrir el archivo .proPlaylist: no se pudo crear una carpeta temporal.</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvMigrator</name>
    <message>
        <source>folder</source>
        <translation>carpeta</translation>
    </message>
    <message>
        <source>playlist</source>
        <translation>lista</translation>
    </message>
    <message>
        <source>smart playlist</source>
        <translation>lista inteligente</translation>
    </message>
    <message>
        <source>%1 / %2 (missing file)</source>
        <translation>%1 / %2 (archivo faltante)</translation>
    </message>
    <message>
        <source>%1 — %2 missing, marked for Relink</source>
        <translation>%1: faltan %2, marcados para Revincular</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1: aún no se trajo: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>%n lista multimedia</numerusform>
            <numerusform>%n listas multimedia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n carpeta</numerusform>
            <numerusform>%n carpetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n smart playlist(s)</source>
        <translation>
            <numerusform>%n lista inteligente</numerusform>
            <numerusform>%n listas inteligentes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>%n archivo multimedia</numerusform>
            <numerusform>%n archivos multimedia</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Carpeta</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>This model is English-only — switch to Base — Multilingual (or download a larger multilingual model) for the language you chose.</source>
        <translation>Este modelo es solo para inglés: cambia a Base — Multilingual (o descarga un modelo multilingüe más grande) para el idioma que elegiste.</translation>
    </message>
    <message>
        <source>Large v3 Turbo is used for this language, whatever the PC: Base cannot transcribe it usefully, and a slow transcript beats a wrong one.</source>
        <translation>Para este idioma se usa Large v3 Turbo, sea cual sea la PC: Base no lo transcribe bien, y una transcripción lenta es mejor que una equivocada.</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo during a service, so QIV moved it to the faster model. You can still choose Turbo above.</source>
        <translation>Esta PC se quedó atrás con Large v3 Turbo durante un servicio, así que QIV cambió al modelo más rápido. Aún puedes elegir Turbo arriba.</translation>
    </message>
    <message>
        <source>QIV uses Large v3 Turbo on this PC: on recorded choirs it found the right song far more often than Base, and it is the most accurate model for every language. If it falls behind during a service, QIV switches to Base by itself.</source>
        <translation>QIV usa Large v3 Turbo en esta PC: con coros grabados encontró la canción correcta mucho más a menudo que Base, y es el modelo más preciso para todos los idiomas. Si se queda atrás durante un servicio, QIV cambia a Base por sí solo.</translation>
    </message>
    <message>
        <source>QIV uses Base on this PC: Large v3 Turbo needs at least %1 GB of memory and %2 processor threads to keep up with a live service. You can still choose Turbo above.</source>
        <translation>QIV usa Base en esta PC: Large v3 Turbo necesita al menos %1 GB de memoria y %2 hilos de procesador para seguir el ritmo de un servicio en vivo. Aún puedes elegir Turbo arriba.</translation>
    </message>
    <message>
        <source>%1 is too large to import (over 64 MiB).</source>
        <translation>%1 es demasiado grande para importarlo (más de 64 MiB).</translation>
    </message>
    <message>
        <source>read as Windows-1252</source>
        <translation>leído como Windows-1252</translation>
    </message>
    <message>
        <source>This language needs Large v3 Turbo, which is not on this computer yet: download it below.</source>
        <translation>Este idioma necesita Large v3 Turbo, que todavía no está en esta computadora: descárgalo abajo.</translation>
    </message>
</context>
<context>
    <name>StageDisplayWindow</name>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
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
        <translation>En vivo</translation>
    </message>
    <message>
        <source>End stream</source>
        <translation>Terminar transmisión</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Detener grabación</translation>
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
        <translation>El control remoto por teléfono</translation>
    </message>
    <message>
        <source>The phone remote (%1)</source>
        <translation>El control remoto por teléfono (%1)</translation>
    </message>
    <message>
        <source>The schedule (%1)</source>
        <translation>La programación (%1)</translation>
    </message>
    <message>
        <source>A scene</source>
        <translation>Una escena</translation>
    </message>
</context>
<context>
    <name>StreamHoldingSection</name>
    <message>
        <source>On the stream now. Click to take it off.</source>
        <translation>En la transmisión ahora. Haz clic para quitarlo.</translation>
    </message>
    <message>
        <source>Put this on the stream. The sound carries on.</source>
        <translation>Pon esto en la transmisión. El sonido continúa.</translation>
    </message>
</context>
<context>
    <name>StreamModeBadge</name>
    <message>
        <source>TEST</source>
        <translation>PRUEBA</translation>
    </message>
    <message>
        <source>DELAY %1 s</source>
        <translation>RETRASO %1 s</translation>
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
        <translation>Destinos</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Captions &amp; chapters</source>
        <translation>Subtítulos &amp; capítulos</translation>
    </message>
    <message>
        <source>Extra outputs</source>
        <translation>Salidas adicionales</translation>
    </message>
    <message>
        <source>Schedule &amp; control</source>
        <translation>Programación &amp; control</translation>
    </message>
</context>
<context>
    <name>StreamReliabilitySection</name>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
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
        <translation>Transmisión y grabación</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Disparador</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Cambiar nombre…</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>Diseño de escenario</translation>
    </message>
    <message>
        <source>Leave unchanged</source>
        <translation>Dejar sin cambios</translation>
    </message>
    <message>
        <source>Stream and recording…</source>
        <translation>Transmisión y grabación…</translation>
    </message>
    <message>
        <source>Delete Scene</source>
        <translation>Eliminar escena</translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation>Nueva escena</translation>
    </message>
    <message>
        <source>Captures the current output state (cue, look, blank, lanes) as a scene you can re-fire later.</source>
        <translation>Captura el estado actual de la salida (elemento, vista, pantalla en negro, carriles) como una escena que puedes volver a lanzar después.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Escena %1</translation>
    </message>
    <message>
        <source>Rename Scene</source>
        <translation>Cambiar nombre de la escena</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>Nombre de la escena</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
</context>
<context>
    <name>StreamVideoSection</name>
    <message>
        <source>Bitrate lowered to %1 — its network can&apos;t take more. It goes back up on its own.</source>
        <translation>Tasa de bits reducida a %1: su red no admite más. Vuelve a subir sola.</translation>
    </message>
</context>
<context>
    <name>ThemeEditorDialog</name>
    <message>
        <source>Hex colour</source>
        <translation>Color hexadecimal</translation>
    </message>
</context>
<context>
    <name>WhisperCppTranscriber</name>
    <message>
        <source>Whisper (no model loaded)</source>
        <translation>Whisper (sin modelo cargado)</translation>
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
        <translation>Bandeja de entrada</translation>
    </message>
</context>
<context>
    <name>qiv</name>
    <message>
        <source>%1 — %2 ch</source>
        <translation>%1 — %2 canales</translation>
    </message>
    <message>
        <source>default input</source>
        <translation>entrada predeterminada</translation>
    </message>
    <message>
        <source>All inputs, mixed together</source>
        <translation>Todas las entradas, mezcladas</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Entrada %1</translation>
    </message>
    <message>
        <source>Inputs %1–%2</source>
        <translation>Entradas %1–%2</translation>
    </message>
    <message>
        <source>Inputs %1</source>
        <translation>Entradas %1</translation>
    </message>
    <message>
        <source>Input is good — QIV can hear the voices.</source>
        <translation>La entrada está bien: QIV puede oír las voces.</translation>
    </message>
    <message>
        <source>Mostly music — QIV will miss words.</source>
        <translation>Casi todo es música: QIV perderá palabras.</translation>
    </message>
    <message>
        <source>Too quiet for QIV to hear the words well.</source>
        <translation>Demasiado bajo para que QIV oiga bien las palabras.</translation>
    </message>
    <message>
        <source>Too loud — the input is distorting.</source>
        <translation>Demasiado fuerte: la entrada se distorsiona.</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>No llega sonido a QIV.</translation>
    </message>
    <message>
        <source>Checking the input…</source>
        <translation>Comprobando la entrada…</translation>
    </message>
    <message>
        <source>Feed QIV a vocals-only send from the sound desk instead of a room mic or the full mix.</source>
        <translation>Envía a QIV una salida solo de voces desde la consola de sonido en lugar de un micrófono de sala o la mezcla completa.</translation>
    </message>
    <message>
        <source>Raise the input gain on the interface, or the send level on the desk.</source>
        <translation>Sube la ganancia de entrada en la interfaz o el nivel del envío en la consola.</translation>
    </message>
    <message>
        <source>Turn the desk send or the interface gain down until the peaks stay below full scale.</source>
        <translation>Baja el envío de la consola o la ganancia de la interfaz hasta que los picos queden por debajo de la escala completa.</translation>
    </message>
    <message>
        <source>Check the input device above, the cable, and that the desk send is up.</source>
        <translation>Revisa el dispositivo de entrada de arriba, el cable y que el envío de la consola esté subido.</translation>
    </message>
    <message>
        <source>peak %1 dBFS</source>
        <translation>pico %1 dBFS</translation>
    </message>
    <message>
        <source>voice band %1%</source>
        <translation>banda de voz %1%</translation>
    </message>
    <message>
        <source>music %1%</source>
        <translation>música %1%</translation>
    </message>
    <message>
        <source>Quiet room</source>
        <translation>Sala tranquila</translation>
    </message>
    <message>
        <source>Soft voices, small room. Hears quieter speech.</source>
        <translation>Voces suaves, sala pequeña. Oye el habla más baja.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Most churches. A good start.</source>
        <translation>La mayoría de las iglesias. Un buen comienzo.</translation>
    </message>
    <message>
        <source>Loud band</source>
        <translation>Banda fuerte</translation>
    </message>
    <message>
        <source>Full band, loud room. Ignores more room noise.</source>
        <translation>Banda completa, sala ruidosa. Ignora más ruido de la sala.</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Prudente</translation>
    </message>
    <message>
        <source>Waits to be sure. Fewer wrong songs, slower to switch.</source>
        <translation>Espera a estar seguro. Menos canciones equivocadas, cambia más despacio.</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Equilibrado</translation>
    </message>
    <message>
        <source>Recommended for most services.</source>
        <translation>Recomendado para la mayoría de los servicios.</translation>
    </message>
    <message>
        <source>Eager</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Switches sooner. May pick a wrong song more often.</source>
        <translation>Cambia antes. Puede elegir una canción equivocada más a menudo.</translation>
    </message>
    <message>
        <source>The silence floor is above the bypass ceiling, so QIV skips almost everything. Pick a preset to fix it.</source>
        <translation>El umbral de silencio está por encima del techo de omisión, así que QIV omite casi todo. Elige un ajuste predefinido para corregirlo.</translation>
    </message>
    <message>
        <source>The silence floor is high: quiet voices may not be heard.</source>
        <translation>El umbral de silencio es alto: puede que no se oigan las voces suaves.</translation>
    </message>
    <message>
        <source>The silence floor is very low: room noise may be transcribed as words.</source>
        <translation>El umbral de silencio es muy bajo: el ruido de la sala puede transcribirse como palabras.</translation>
    </message>
    <message>
        <source>The bypass ceiling is high: singing may be skipped as music.</source>
        <translation>El techo de omisión es alto: el canto puede omitirse como música.</translation>
    </message>
    <message>
        <source>The bypass ceiling is very low: instruments may be transcribed as words.</source>
        <translation>El techo de omisión es muy bajo: los instrumentos pueden transcribirse como palabras.</translation>
    </message>
    <message>
        <source>This is very strict: songs may never be confirmed. Balanced is recommended.</source>
        <translation>Esto es muy estricto: puede que las canciones nunca se confirmen. Se recomienda Equilibrado.</translation>
    </message>
    <message>
        <source>This is very loose: a wrong song may be taken. Balanced is recommended.</source>
        <translation>Esto es muy permisivo: puede tomarse una canción equivocada. Se recomienda Equilibrado.</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Letra</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>Etiqueta de sección</translation>
    </message>
    <message>
        <source>Verse text</source>
        <translation>Texto del versículo</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Reference and translation</source>
        <translation>Referencia y versión</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Subtítulo</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Cita</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>Atribución</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Cuerpo</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Custom text…</source>
        <translation>Texto personalizado…</translation>
    </message>
    <message>
        <source>%1 pg</source>
        <translation>%1 pág.</translation>
    </message>
    <message>
        <source>MISSING</source>
        <translation>FALTA</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>EN VIVO</translation>
    </message>
    <message>
        <source>PLAYING</source>
        <translation>REPRODUCIENDO</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>FONDO</translation>
    </message>
    <message>
        <source>click to import</source>
        <translation>clic para importar</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Biblia</translation>
    </message>
    <message>
        <source>Active translation:</source>
        <translation>Versión activa:</translation>
    </message>
    <message>
        <source>Available translations:</source>
        <translation>Versiones disponibles:</translation>
    </message>
    <message>
        <source>Online (licensed) translations</source>
        <translation>Versiones en línea (con licencia)</translation>
    </message>
    <message>
        <source>Custom translation files cannot be sideloaded. Redistributing most translations is a licensing matter, so QIV ships public-domain Bibles and offers licensed ones through Download translations.</source>
        <translation>No se pueden cargar archivos de versiones propios. Redistribuir la mayoría de las versiones es un asunto de licencias, por eso QIV incluye Biblias de dominio público y ofrece las que tienen licencia en Descargar versiones.</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>Descargar versiones…</translation>
    </message>
    <message>
        <source>Downloaded chapters</source>
        <translation>Capítulos descargados</translation>
    </message>
    <message>
        <source>Delete downloaded chapters…</source>
        <translation>Eliminar capítulos descargados…</translation>
    </message>
    <message>
        <source>No chapters from online Bibles are saved on this computer.</source>
        <translation>No hay capítulos de Biblias en línea guardados en esta computadora.</translation>
    </message>
    <message>
        <source>Delete downloaded chapters?</source>
        <translation>¿Eliminar los capítulos descargados?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open Detection Settings…</source>
        <translation>Abrir Configuración de detección…</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predeterminado</translation>
    </message>
    <message>
        <source>%1 ch · %2 Hz</source>
        <translation>%1 canales · %2 Hz</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>ACTIVO</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Detailed audio configuration lives in Detection → Detection Settings…</source>
        <translation>La configuración detallada del audio está en Detección → Configuración de detección…</translation>
    </message>
    <message>
        <source>Transcription input device</source>
        <translation>Dispositivo de entrada para la transcripción</translation>
    </message>
    <message>
        <source>Re-scan audio devices</source>
        <translation>Volver a buscar dispositivos de audio</translation>
    </message>
    <message>
        <source>Pick the mic or interface QIV should listen to during transcription. Default (system input) is starred.</source>
        <translation>Elige el micrófono o la interfaz que QIV debe escuchar durante la transcripción. La predeterminada (entrada del sistema) tiene una estrella.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>No se encontraron dispositivos de entrada de audio.</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Detección</translation>
    </message>
    <message>
        <source>How detection listens and matches songs is set in Detection › Detection Settings….</source>
        <translation>Cómo escucha la detección y cómo reconoce las canciones se configura en Detección › Configuración de detección….</translation>
    </message>
    <message>
        <source>ATEM Switcher</source>
        <translation>Mezclador ATEM</translation>
    </message>
    <message>
        <source>Blackmagic ATEM control via UDP. Wire macros / inputs to cues for one-click broadcast cuing.</source>
        <translation>Control de Blackmagic ATEM por UDP. Asocia macros o entradas a los elementos para cambiar la emisión con un clic.</translation>
    </message>
    <message>
        <source>Enable ATEM</source>
        <translation>Activar ATEM</translation>
    </message>
    <message>
        <source>With this on, Edit Cue gains a VIDEO SWITCHER row: give a cue an input number and the ATEM cuts to it the moment that cue goes live. Macro triggering is not offered — its command has never been confirmed against real hardware, and a cue that fires a blank during a service is worse than one that does nothing.</source>
        <translation>Con esto activado, Editar elemento obtiene una fila MEZCLADOR DE VIDEO: da a un elemento un número de entrada y el ATEM corta a ella en cuanto ese elemento sale en vivo. No se ofrece lanzar macros: su comando nunca se ha confirmado con hardware real, y un elemento que deja la pantalla en negro durante un servicio es peor que uno que no hace nada.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Probar conexión</translation>
    </message>
    <message>
        <source>✓ Connected</source>
        <translation>✓ Conectado</translation>
    </message>
    <message>
        <source>✗ No response</source>
        <translation>✗ Sin respuesta</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>beta</source>
        <translation>beta</translation>
    </message>
    <message>
        <source>Takes effect when QIV Vavozarar restarts. This is separate from the speech language in Detection Settings.</source>
        <translation>Se aplica cuando QIV Vavozarar se reinicia. Es independiente del idioma de voz de Configuración de detección.</translation>
    </message>
    <message>
        <source>Keep this computer awake while QIV is open</source>
        <translation>Mantener esta computadora activa mientras QIV esté abierto</translation>
    </message>
    <message>
        <source>QIV already keeps the computer and its screens awake while it is listening or showing something on a screen. Turn this on to keep it awake whenever QIV is open. Keep a laptop plugged in with its lid open.</source>
        <translation>QIV ya mantiene activas la computadora y sus pantallas mientras escucha o muestra algo en una pantalla. Activa esto para mantenerla activa siempre que QIV esté abierto. Deja la laptop enchufada y con la tapa abierta.</translation>
    </message>
    <message>
        <source>Auto-start detection on launch</source>
        <translation>Iniciar la detección al abrir</translation>
    </message>
    <message>
        <source>Starts listening shortly after QIV opens. Off: QIV listens only once you press START.</source>
        <translation>Empieza a escuchar poco después de que QIV se abre. Desactivado: QIV solo escucha cuando pulsas INICIAR.</translation>
    </message>
    <message>
        <source>Share usage data with QIV</source>
        <translation>Compartir datos de uso con QIV</translation>
    </message>
    <message>
        <source>The same choice as Detection › Share usage data.</source>
        <translation>La misma opción que Detección › Compartir datos de uso.</translation>
    </message>
    <message>
        <source>Include song titles in shared data</source>
        <translation>Incluir los títulos de las canciones en los datos compartidos</translation>
    </message>
    <message>
        <source>Optional, and off unless you turn it on. Lets us see which songs detection struggles with.</source>
        <translation>Opcional y desactivado a menos que lo actives. Nos permite ver con qué canciones tiene problemas la detección.</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>Usar QIV para</translation>
    </message>
    <message>
        <source>Sets the words QIV uses (a service, an event, a lesson, a show, an episode), whether speech recognition expects worship vocabulary, and a starting layout.</source>
        <translation>Define las palabras que usa QIV (un servicio, un evento, una lección, un espectáculo, un episodio), si el reconocimiento de voz espera vocabulario de adoración y un diseño inicial.</translation>
    </message>
    <message>
        <source>Show the Bible tab</source>
        <translation>Mostrar la pestaña Biblia</translation>
    </message>
    <message>
        <source>Live captions</source>
        <translation>Subtítulos en vivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>On the screens</source>
        <translation>En las pantallas</translation>
    </message>
    <message>
        <source>Stream and recording only</source>
        <translation>Solo transmisión y grabación</translation>
    </message>
    <message>
        <source>Screens and stream</source>
        <translation>Pantallas y transmisión</translation>
    </message>
    <message>
        <source>Shows what the speaker is saying as a caption band: on the room&apos;s screens, on the stream, recording and video feeds, or both. Songs are not captioned.</source>
        <translation>Muestra lo que dice quien habla como una franja de subtítulos: en las pantallas de la sala, en la transmisión, la grabación y las señales de video, o en ambos. Las canciones no llevan subtítulos.</translation>
    </message>
    <message>
        <source>Manage media automatically</source>
        <translation>Administrar los medios automáticamente</translation>
    </message>
    <message>
        <source>Copies imported media into the app so shows don&apos;t break when the original file is moved, deleted, or on a drive that has been unplugged. Off = reference the original file paths.</source>
        <translation>Copia los medios importados en la aplicación para que las presentaciones no fallen cuando el archivo original se mueve, se elimina o está en un disco desconectado. Desactivado = usar las rutas de los archivos originales.</translation>
    </message>
    <message>
        <source>CCLI license number</source>
        <translation>Número de licencia CCLI</translation>
    </message>
    <message>
        <source>e.g. 1234567</source>
        <translation>p. ej. 1234567</translation>
    </message>
    <message>
        <source>Printed small in the corner of projected lyric slides, which the CCLI licence requires. Leave empty to show nothing. Songs also carry their own CCLI number, which is a separate field on the song.</source>
        <translation>Se imprime en pequeño en la esquina de las diapositivas de letras proyectadas, como exige la licencia CCLI. Déjalo vacío para no mostrar nada. Las canciones también llevan su propio número CCLI, que es un campo aparte de la canción.</translation>
    </message>
    <message>
        <source>Export song usage (CSV)…</source>
        <translation>Exportar el uso de canciones (CSV)…</translation>
    </message>
    <message>
        <source>Every song that went live, by date, with its CCLI song number — for your CCLI usage report.</source>
        <translation>Cada canción que salió en vivo, por fecha, con su número de canción CCLI, para tu informe de uso de CCLI.</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Shortcuts are listed beside their entries in the menu bar.</source>
        <translation>Los atajos aparecen junto a sus entradas en la barra de menús.</translation>
    </message>
    <message>
        <source>Taken from the menus, so it always matches them.</source>
        <translation>Tomado de los menús, así que siempre coincide con ellos.</translation>
    </message>
    <message>
        <source>No shortcuts are bound.</source>
        <translation>No hay atajos asignados.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Current version:  %1</source>
        <translation>Versión actual:  %1</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Missing media search paths</source>
        <translation>Rutas de búsqueda de medios faltantes</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Agregar carpeta…</translation>
    </message>
    <message>
        <source>Add Search Folder</source>
        <translation>Agregar carpeta de búsqueda</translation>
    </message>
    <message>
        <source>Relink Missing Media</source>
        <translation>Revincular medios faltantes</translation>
    </message>
    <message>
        <source>Folders scanned by filename to reconnect media that&apos;s gone missing. Not needed if Manage Media Automatically is on.</source>
        <translation>Carpetas en las que se busca por nombre de archivo para reconectar los medios que faltan. No hace falta si Administrar los medios automáticamente está activado.</translation>
    </message>
    <message>
        <source>Song usage</source>
        <translation>Uso de canciones</translation>
    </message>
    <message>
        <source>No song usage recorded yet.</source>
        <translation>Aún no hay uso de canciones registrado.</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Send the audience output as an NDI stream over the local network.</source>
        <translation>Envía la salida de audiencia como una transmisión NDI por la red local.</translation>
    </message>
    <message>
        <source>Learn more about NDI® at %1</source>
        <translation>Más información sobre NDI® en %1</translation>
    </message>
    <message>
        <source>NDI runtime ready</source>
        <translation>Runtime de NDI listo</translation>
    </message>
    <message>
        <source>NDI SDK NOT INSTALLED</source>
        <translation>NDI SDK NO INSTALADO</translation>
    </message>
    <message>
        <source>Install NDI runtime…</source>
        <translation>Instalar el runtime de NDI…</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Local interfaces (for remote operator tablets)</source>
        <translation>Interfaces locales (para tabletas de operador remoto)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>A remote-operator app can reach the dashboard at one of these addresses.</source>
        <translation>Una aplicación de operador remoto puede llegar al panel en una de estas direcciones.</translation>
    </message>
    <message>
        <source>This account already has a shared library</source>
        <translation>Esta cuenta ya tiene una biblioteca compartida</translation>
    </message>
    <message>
        <source>Use the shared library: this computer&apos;s songs, themes and saved services are backed up to Documents › QIV Vavozarar, then replaced with the shared ones. Its venues are kept and added to the shared library.</source>
        <translation>Usar la biblioteca compartida: las canciones, temas y servicios guardados de esta computadora se respaldan en Documentos › QIV Vavozarar y luego se reemplazan por los compartidos. Sus lugares se conservan y se agregan a la biblioteca compartida.</translation>
    </message>
    <message>
        <source>Add mine to it: this computer&apos;s items are added. Where both have the same item, the newer edit wins and the other is kept as a copy.</source>
        <translation>Agregar los míos: se agregan los elementos de esta computadora. Si ambos tienen el mismo elemento, gana la edición más reciente y el otro se conserva como copia.</translation>
    </message>
    <message>
        <source>Use the shared library</source>
        <translation>Usar la biblioteca compartida</translation>
    </message>
    <message>
        <source>Add mine to it</source>
        <translation>Agregar los míos</translation>
    </message>
    <message>
        <source>The shared library is empty</source>
        <translation>La biblioteca compartida está vacía</translation>
    </message>
    <message>
        <source>Share this computer&apos;s library</source>
        <translation>Compartir la biblioteca de esta computadora</translation>
    </message>
    <message>
        <source>nothing in it could be read</source>
        <translation>no se pudo leer nada de su contenido</translation>
    </message>
    <message>
        <source>UNASSIGNED</source>
        <translation>SIN ASIGNAR</translation>
    </message>
    <message>
        <source>ASSIGNED</source>
        <translation>ASIGNADO</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>DESACTIVADO</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Sermón</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferencia</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>Activar o desactivar la detección de canciones y Escrituras</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>INACTIVO</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>ESCUCHANDO</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>DEMO</translation>
    </message>
    <message>
        <source>NO WORDS</source>
        <translation>SIN PALABRAS</translation>
    </message>
    <message>
        <source>Sound is reaching QIV, but no words have come through for 15 seconds. Fine during an instrumental; otherwise check the input device and the mic gain. Click to stop.</source>
        <translation>Llega sonido a QIV, pero no se ha reconocido ninguna palabra en 15 segundos. Es normal durante una parte instrumental; si no, revisa el dispositivo de entrada y la ganancia del micrófono. Haz clic para detener.</translation>
    </message>
    <message>
        <source>LOADING MODEL</source>
        <translation>CARGANDO MODELO</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t keep up with the large speech model, so QIV is switching to the faster one (Base). Listening carries on. Click to stop.</source>
        <translation>Esta PC no pudo seguir el ritmo del modelo de voz grande, así que QIV cambia al más rápido (Base). La escucha continúa. Haz clic para detener.</translation>
    </message>
    <message>
        <source>QIV is loading its speech model — detection starts when it is ready. Click to stop.</source>
        <translation>QIV está cargando su modelo de voz: la detección empieza cuando esté listo. Haz clic para detener.</translation>
    </message>
    <message>
        <source>FALLING BEHIND</source>
        <translation>SE ATRASA</translation>
    </message>
    <message>
        <source>This PC can&apos;t keep up with the speech model and is skipping audio. Choose the faster model (Base) in Detection Settings. Click to stop.</source>
        <translation>Esta PC no puede seguir el ritmo del modelo de voz y se salta audio. Elige el modelo más rápido (Base) en Configuración de detección. Haz clic para detener.</translation>
    </message>
    <message>
        <source>MODEL FAILED</source>
        <translation>FALLÓ EL MODELO</translation>
    </message>
    <message>
        <source>The speech model failed to load, so nothing is being transcribed. Open Detection Settings and choose another model, or restart QIV. Click to stop.</source>
        <translation>El modelo de voz no se pudo cargar, así que no se transcribe nada. Abre Configuración de detección y elige otro modelo, o reinicia QIV. Haz clic para detener.</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>MICRÓFONO PERDIDO</translation>
    </message>
    <message>
        <source>The detection microphone was lost. Check the cable or interface, then click to try again.</source>
        <translation>Se perdió el micrófono de detección. Revisa el cable o la interfaz y haz clic para volver a intentarlo.</translation>
    </message>
    <message>
        <source>BUILT-IN MIC</source>
        <translation>MIC. INTEGRADO</translation>
    </message>
    <message>
        <source>The input chosen for detection isn&apos;t connected, so QIV is listening through another input (usually the PC&apos;s own mic). Reconnect it or choose an input in Detection Settings. Click to stop.</source>
        <translation>La entrada elegida para la detección no está conectada, así que QIV escucha por otra entrada (normalmente el micrófono de la PC). Vuelve a conectarla o elige una entrada en Configuración de detección. Haz clic para detener.</translation>
    </message>
    <message>
        <source>Song match %1% — sure means it leads the next song by your MIN MATCH CONFIDENCE (%2x), enough to take it live.</source>
        <translation>Coincidencia de canción %1%: seguro significa que supera a la siguiente canción por tu CONFIANZA MÍNIMA DE COINCIDENCIA (%2x), suficiente para ponerla en vivo.</translation>
    </message>
    <message>
        <source>Spoken cue match %1% — sure means it clears your MIN MATCH CONFIDENCE (%2%).</source>
        <translation>Coincidencia de señal hablada %1%: seguro significa que supera tu CONFIANZA MÍNIMA DE COINCIDENCIA (%2%).</translation>
    </message>
    <message>
        <source>NO MIC</source>
        <translation>SIN MICRÓFONO</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>No se pudo abrir ningún micrófono para los comandos de voz. Comprueba que haya uno conectado y elegido en Configuración de detección.</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>MIC. OPERADOR</translation>
    </message>
    <message>
        <source>Operator mic — voice commands. Click to start.</source>
        <translation>Micrófono del operador: comandos de voz. Haz clic para empezar.</translation>
    </message>
    <message>
        <source>Operator mic starting…</source>
        <translation>Iniciando el micrófono del operador…</translation>
    </message>
    <message>
        <source>Operator mic active — say &apos;next&apos;, &apos;blank&apos;, &apos;show John 3:16&apos;. Click to stop.</source>
        <translation>Micrófono del operador activo: di &apos;next&apos;, &apos;blank&apos;, &apos;show John 3:16&apos;. Haz clic para detener.</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>no display</source>
        <translation>sin pantalla</translation>
    </message>
    <message>
        <source>blanked</source>
        <translation>en negro</translation>
    </message>
    <message>
        <source>live</source>
        <translation>en vivo</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>SIN LUGAR</translation>
    </message>
    <message>
        <source>Pick a venue (Ctrl+Shift+V)</source>
        <translation>Elige un lugar (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>Venue: %1 — click to switch (Ctrl+Shift+V)</source>
        <translation>Lugar: %1. Haz clic para cambiar (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Click to see install instructions.</source>
        <translation>NDI SDK no instalado. Haz clic para ver las instrucciones de instalación.</translation>
    </message>
    <message>
        <source>NDI ready — set a screen&apos;s destination to NDI in Screen Setup.</source>
        <translation>NDI listo: elige NDI como destino de una pantalla en Configuración de pantallas.</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s) on the network.</source>
        <translation>
            <numerusform>%n pantalla en la red.</numerusform>
            <numerusform>%n pantallas en la red.</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on a destination with a server URL and stream key.</source>
        <translation>Activa un destino con una URL de servidor y una clave de transmisión.</translation>
    </message>
    <message>
        <source>the server refused the connection — check the server address and port</source>
        <translation>el servidor rechazó la conexión: revisa la dirección y el puerto del servidor</translation>
    </message>
    <message>
        <source>no answer from the address — check the server address and that the server is running</source>
        <translation>no hay respuesta de la dirección: revisa la dirección del servidor y que esté funcionando</translation>
    </message>
    <message>
        <source>the server&apos;s name wasn&apos;t found — check the server address</source>
        <translation>no se encontró el nombre del servidor: revisa la dirección del servidor</translation>
    </message>
    <message>
        <source>the server refused the stream ID — check the stream ID</source>
        <translation>el servidor rechazó el stream ID: revisa el stream ID</translation>
    </message>
    <message>
        <source>the server refused the stream key or the stream name — check the key</source>
        <translation>el servidor rechazó la clave o el nombre de la transmisión: revisa la clave</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — give it its own H.264 output</source>
        <translation>el destino no acepta este códec: dale su propia salida H.264</translation>
    </message>
    <message>
        <source>the SRT passphrase is wrong — it must match the receiver&apos;s</source>
        <translation>la frase de contraseña SRT es incorrecta: debe coincidir con la del receptor</translation>
    </message>
    <message>
        <source>the connection to the server dropped</source>
        <translation>se cortó la conexión con el servidor</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the SRT address, stream ID and passphrase</source>
        <translation>no se pudo conectar: revisa la dirección SRT, el stream ID y la frase de contraseña</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the server URL and stream key</source>
        <translation>no se pudo conectar: revisa la URL del servidor y la clave de transmisión</translation>
    </message>
    <message>
        <source>%1 (backup)</source>
        <translation>%1 (respaldo)</translation>
    </message>
    <message>
        <source>Local test (nothing leaves this PC)</source>
        <translation>Prueba local (nada sale de esta PC)</translation>
    </message>
    <message>
        <source>Needs about %1 Mb/s of upload</source>
        <translation>Necesita unos %1 Mb/s de subida</translation>
    </message>
    <message>
        <source>last test: %1 available</source>
        <translation>última prueba: %1 disponibles</translation>
    </message>
    <message>
        <source>Your internet upload can&apos;t carry this stream. Lower the bitrate, or stream to fewer places at once.</source>
        <translation>Tu subida a internet no puede con esta transmisión. Baja la tasa de bits o transmite a menos destinos a la vez.</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Conexión perdida</translation>
    </message>
    <message>
        <source>Can&apos;t keep up</source>
        <translation>No da abasto</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>Sin enviar</translation>
    </message>
    <message>
        <source>Slow upload</source>
        <translation>Subida lenta</translation>
    </message>
    <message>
        <source>Dropping frames</source>
        <translation>Perdiendo fotogramas</translation>
    </message>
    <message>
        <source>Low bandwidth</source>
        <translation>Ancho de banda bajo</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Reconectado</translation>
    </message>
    <message>
        <source>Nothing is reaching the server. Check the internet connection; QIV keeps trying.</source>
        <translation>No llega nada al servidor. Revisa la conexión a internet; QIV sigue intentándolo.</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps.</source>
        <translation>Esta PC no genera fotogramas lo bastante rápido; internet no es la causa. Cierra otras aplicaciones.</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps, or stream at 720p.</source>
        <translation>Esta PC no genera fotogramas lo bastante rápido; internet no es la causa. Cierra otras aplicaciones o transmite en 720p.</translation>
    </message>
    <message>
        <source>Sending %1 of %2</source>
        <translation>Enviando %1 de %2</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Midiendo…</translation>
    </message>
    <message>
        <source>Frames dropped: %1%</source>
        <translation>Fotogramas perdidos: %1%</translation>
    </message>
    <message>
        <source>Reconnects: %1</source>
        <translation>Reconexiones: %1</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En vivo</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Estable</translation>
    </message>
    <message>
        <source>Reconnecting %1/%2</source>
        <translation>Reconectando %1/%2</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Reconectando…</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falló</translation>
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
        <translation>Caído desde %1 (%2)</translation>
    </message>
    <message>
        <source>Next attempt in %1 s</source>
        <translation>Próximo intento en %1 s</translation>
    </message>
    <message>
        <source>Trying now</source>
        <translation>Intentando ahora</translation>
    </message>
    <message>
        <source>(attempt %1 of %2)</source>
        <translation>(intento %1 de %2)</translation>
    </message>
    <message>
        <source>Bitrate lowered</source>
        <translation>Tasa de bits reducida</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Not in this stream</source>
        <translation>No está en esta transmisión</translation>
    </message>
    <message>
        <source>Needs a server</source>
        <translation>Necesita un servidor</translation>
    </message>
    <message>
        <source>Needs a key</source>
        <translation>Necesita una clave</translation>
    </message>
    <message>
        <source>Used in Test mode</source>
        <translation>Se usa en modo de prueba</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>MUTED</source>
        <translation>SILENCIADO</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>GRAB</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>PRUEBA</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Check for updates when QIV starts</source>
        <translation>Buscar actualizaciones al iniciar QIV</translation>
    </message>
    <message>
        <source>8 seconds after every start QIV asks the update server whether a newer version exists. Nothing about you or your services is sent.</source>
        <translation>8 segundos después de cada inicio, QIV pregunta al servidor de actualizaciones si hay una versión más nueva. No se envía nada sobre ti ni tus servicios.</translation>
    </message>
    <message>
        <source>Nothing is being heard: the system&apos;s default input sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>No se oye nada: la entrada predeterminada del sistema solo envía silencio. Revisa el cable y que el envío de la consola esté subido, o elige otra entrada en Configuración de detección.</translation>
    </message>
    <message>
        <source>Nothing is being heard: the input &quot;%1&quot; sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>No se oye nada: la entrada «%1» solo envía silencio. Revisa el cable y que el envío de la consola esté subido, o elige otra entrada en Configuración de detección.</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>SIN SONIDO</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>Haz clic para detener.</translation>
    </message>
    <message>
        <source>QIV uses the NDI runtime (libndi) of the free NDI SDK. Download the NDI SDK for Linux from %1, install it, then quit and relaunch QIV — the NDI badge in the top bar lights up once the runtime is found.</source>
        <translation>QIV usa el runtime de NDI (libndi) del NDI SDK gratuito. Descarga el NDI SDK para Linux desde %1, instálalo y luego cierra y vuelve a abrir QIV: el distintivo NDI de la barra superior se enciende cuando se encuentra el runtime.</translation>
    </message>
    <message>
        <source>Delete “%1” from the Library?</source>
        <translation>¿Eliminar “%1” de la biblioteca?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the Library?</source>
        <translation>
            <numerusform>¿Eliminar %n elemento de la biblioteca?</numerusform>
            <numerusform>¿Eliminar %n elementos de la biblioteca?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the service?</source>
        <translation>¿Eliminar “%1” del servicio?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the service?</source>
        <translation>
            <numerusform>¿Eliminar %n elemento del servicio?</numerusform>
            <numerusform>¿Eliminar %n elementos del servicio?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the media bin?</source>
        <translation>¿Eliminar “%1” de la bandeja de medios?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the media bin?</source>
        <translation>
            <numerusform>¿Eliminar %n elemento de la bandeja de medios?</numerusform>
            <numerusform>¿Eliminar %n elementos de la bandeja de medios?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>No llega nada de la entrada «%1». QIV no oye nada hasta que vuelva; DETENER termina la escucha.</translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. Check the cable or interface, then click to try again.</source>
        <translation>No llega nada de la entrada «%1». Revisa el cable o la interfaz y haz clic para volver a intentarlo.</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file</source>
        <translation>no se pudo volver a abrir el archivo</translation>
    </message>
    <message>
        <source>nothing of the file could be kept</source>
        <translation>no se pudo conservar nada del archivo</translation>
    </message>
    <message>
        <source>couldn&apos;t cut the file at its last whole fragment</source>
        <translation>no se pudo cortar el archivo en su último fragmento completo</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n NDI screens are sending.</source>
        <translation>
            <numerusform>%1 de %n pantalla NDI está enviando.</numerusform>
            <numerusform>%1 de %n pantallas NDI están enviando.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” holds more than a theme may (%2 layouts, %3 objects in all), so it was not imported.</source>
        <translation>“%1” contiene más de lo que puede tener un tema (%2 diseños, %3 objetos en total), así que no se importó.</translation>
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
        <translation>Anuncio</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Canción</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Sermón</translation>
    </message>
    <message>
        <source>Prayer</source>
        <translation>Oración</translation>
    </message>
    <message>
        <source>Offering</source>
        <translation>Ofrenda</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Edit Cue</source>
        <translation>Editar elemento</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Agregar elemento</translation>
    </message>
    <message>
        <source>Edits this cue&apos;s title, kind, and slides in place.</source>
        <translation>Edita aquí mismo el título, el tipo y las diapositivas de este elemento.</translation>
    </message>
    <message>
        <source>Creates a new cue at the end of the service order.</source>
        <translation>Crea un elemento nuevo al final del orden del servicio.</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TÍTULO</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>CONTENT TYPE</source>
        <translation>TIPO DE CONTENIDO</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>SLIDES (OPTIONAL)</source>
        <translation>DIAPOSITIVAS (OPCIONAL)</translation>
    </message>
    <message>
        <source>One slide per blank-line-separated block. Lines within a block become slide lines. Leave empty to use the title as a single slide.</source>
        <translation>Una diapositiva por cada bloque separado por una línea en blanco. Las líneas de un bloque se vuelven líneas de la diapositiva. Déjalo vacío para usar el título como una sola diapositiva.</translation>
    </message>
    <message>
        <source>REFERENCE</source>
        <translation>REFERENCIA</translation>
    </message>
    <message>
        <source>John 3:16</source>
        <translation>Juan 3:16</translation>
    </message>
    <message>
        <source>TRANSLATION</source>
        <translation>VERSIÓN</translation>
    </message>
    <message>
        <source>KJV</source>
        <translation>RVR1960</translation>
    </message>
    <message>
        <source>VERSES</source>
        <translation>VERSÍCULOS</translation>
    </message>
    <message>
        <source>One verse per line (or blank-line-separated for multiple slides).</source>
        <translation>Un versículo por línea (o separados por líneas en blanco para varias diapositivas).</translation>
    </message>
    <message>
        <source>Auto-advance after</source>
        <translation>Avanzar solo después de</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>PLANNED LENGTH</source>
        <translation>DURACIÓN PREVISTA</translation>
    </message>
    <message>
        <source>Time this item in the rundown</source>
        <translation>Medir el tiempo de este elemento en el programa</translation>
    </message>
    <message>
        <source>The run bar shows this item&apos;s time against it while on air.</source>
        <translation>La barra de tiempo muestra el tiempo de este elemento frente a ella mientras está al aire.</translation>
    </message>
    <message>
        <source>VIDEO SWITCHER</source>
        <translation>MEZCLADOR DE VIDEO</translation>
    </message>
    <message>
        <source>Cut the ATEM to input</source>
        <translation>Cortar el ATEM a la entrada</translation>
    </message>
    <message>
        <source>Fires when this cue goes live — the same moment its audio does.</source>
        <translation>Se lanza cuando este elemento sale en vivo, en el mismo momento que su audio.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save Cue</source>
        <translation>Guardar elemento</translation>
    </message>
</context>
<context>
    <name>qiv::AllScreensWindow</name>
    <message>
        <source>All Screens</source>
        <translation>Todas las pantallas</translation>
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
        <translation>Escritura</translation>
    </message>
    <message>
        <source>▶ Video</source>
        <translation>▶ Video</translation>
    </message>
    <message>
        <source> Image</source>
        <translation> Imagen</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>Arreglos</translation>
    </message>
    <message>
        <source>ARRANGEMENTS</source>
        <translation>ARREGLOS</translation>
    </message>
    <message>
        <source>SAVED ARRANGEMENTS</source>
        <translation>ARREGLOS GUARDADOS</translation>
    </message>
    <message>
        <source>SECTIONS  (TAP TO ADD)</source>
        <translation>SECCIONES  (TOCA PARA AGREGAR)</translation>
    </message>
    <message>
        <source>ORDER  (%1)</source>
        <translation>ORDEN  (%1)</translation>
    </message>
    <message>
        <source>Arrangement name (e.g. Short Version)</source>
        <translation>Nombre del arreglo (p. ej. Versión corta)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Save Arrangement</source>
        <translation>Guardar arreglo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Tap sections on the left to build the order. Repeats are allowed.</source>
        <translation>Toca las secciones de la izquierda para armar el orden. Se permiten repeticiones.</translation>
    </message>
    <message>
        <source>(missing)</source>
        <translation>(falta)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>The song whose arrangements you edit</source>
        <translation>La canción cuyos arreglos estás editando</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVDialog</name>
    <message>
        <source>Ask QIV</source>
        <translation>Pregúntale a QIV</translation>
    </message>
    <message>
        <source>Slides from a prompt. Nothing goes live from here.</source>
        <translation>Diapositivas a partir de una indicación. Desde aquí nada sale en vivo.</translation>
    </message>
    <message>
        <source>What should QIV make?</source>
        <translation>¿Qué debe hacer QIV?</translation>
    </message>
    <message>
        <source>Describe the slides: what they&apos;re for, how many, anything they must say.</source>
        <translation>Describe las diapositivas: para qué son, cuántas, todo lo que deben decir.</translation>
    </message>
    <message>
        <source>Try one</source>
        <translation>Probar un ejemplo</translation>
    </message>
    <message>
        <source>Paste notes or lyrics (optional)</source>
        <translation>Pega notas o letras (opcional)</translation>
    </message>
    <message>
        <source>From a photo or scan…</source>
        <translation>Desde una foto o escaneo…</translation>
    </message>
    <message>
        <source>Reads the words in a photo of a bulletin, a lyric sheet or handwritten notes, on this PC.</source>
        <translation>Lee las palabras de una foto de un boletín, una hoja de letras o notas a mano, en esta PC.</translation>
    </message>
    <message>
        <source>Add a file…</source>
        <translation>Agregar un archivo…</translation>
    </message>
    <message>
        <source>Adds the words of a PowerPoint, Word, PDF or text file, read on this PC. You can also drop a file on the box.</source>
        <translation>Agrega las palabras de un archivo de PowerPoint, Word, PDF o texto, leído en esta PC. También puedes soltar un archivo en el cuadro.</translation>
    </message>
    <message>
        <source>Sermon notes, an outline, or the words of a song. QIV never writes lyrics or Bible verses from memory.</source>
        <translation>Notas del sermón, un bosquejo o la letra de una canción. QIV nunca escribe letras ni versículos bíblicos de memoria.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Photos and files are read on this PC. Your prompt and pasted text go to Anthropic through QIV&apos;s service only when you press Make slides. Lyrics to slides (no AI) never leaves this PC.</source>
        <translation>Las fotos y los archivos se leen en esta PC. Tu indicación y el texto pegado van a Anthropic a través del servicio de QIV solo cuando pulsas Hacer diapositivas. Letras a diapositivas (sin IA) nunca sale de esta PC.</translation>
    </message>
    <message>
        <source>QIV is writing your slides…</source>
        <translation>QIV está escribiendo tus diapositivas…</translation>
    </message>
    <message>
        <source>This usually takes under a minute.</source>
        <translation>Esto suele tardar menos de un minuto.</translation>
    </message>
    <message>
        <source>Also save to Song Library</source>
        <translation>Guardar también en la Biblioteca de canciones</translation>
    </message>
    <message>
        <source>The song goes into your Song Library too, ready for next time.</source>
        <translation>La canción también entra en tu Biblioteca de canciones, lista para la próxima vez.</translation>
    </message>
    <message>
        <source>Also save to Library</source>
        <translation>Guardar también en la Biblioteca</translation>
    </message>
    <message>
        <source>The slides go into your Library too, under Presentations, ready for next time.</source>
        <translation>Las diapositivas también entran en tu Biblioteca, en Presentaciones, listas para la próxima vez.</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI) still works.</source>
        <translation>Letras a diapositivas (sin IA) sigue funcionando.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Keep theme only</source>
        <translation>Conservar solo el tema</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <translation>Insertando…</translation>
    </message>
    <message>
        <source>Insert into plan</source>
        <translation>Insertar en el plan</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI)</source>
        <translation>Letras a diapositivas (sin IA)</translation>
    </message>
    <message>
        <source>Splits the pasted lyrics into slides on this PC, the way New Song does. Works offline.</source>
        <translation>Divide en diapositivas la letra pegada en esta PC, como lo hace Nueva canción. Funciona sin conexión.</translation>
    </message>
    <message>
        <source>Make slides</source>
        <translation>Hacer diapositivas</translation>
    </message>
    <message>
        <source>Photos (%1)</source>
        <translation>Fotos (%1)</translation>
    </message>
    <message>
        <source>PowerPoint, Word, PDF or text (%1)</source>
        <translation>PowerPoint, Word, PDF o texto (%1)</translation>
    </message>
    <message>
        <source>Choose a photo or scan</source>
        <translation>Elige una foto o escaneo</translation>
    </message>
    <message>
        <source>Choose a PowerPoint, Word, PDF or text file</source>
        <translation>Elige un archivo de PowerPoint, Word, PDF o texto</translation>
    </message>
    <message>
        <source>Change it… (e.g. make it bolder, fewer words a slide)</source>
        <translation>Cámbialo… (p. ej. más llamativo, menos palabras por diapositiva)</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>This slide</source>
        <translation>Esta diapositiva</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Shows the same words in another layout, without AI.</source>
        <translation>Muestra las mismas palabras con otro diseño, sin IA.</translation>
    </message>
    <message>
        <source>Redo it… (optional: say how)</source>
        <translation>Rehacerla… (opcional: di cómo)</translation>
    </message>
    <message>
        <source>Redo this slide</source>
        <translation>Rehacer esta diapositiva</translation>
    </message>
    <message>
        <source>Makes a fresh version of this slide only; the other slides stay as they are.</source>
        <translation>Hace una versión nueva solo de esta diapositiva; las demás quedan como están.</translation>
    </message>
    <message>
        <source>Your draft</source>
        <translation>Tu borrador</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n diapositiva</numerusform>
            <numerusform>%n diapositivas</numerusform>
        </translation>
    </message>
    <message>
        <source>New look: %1</source>
        <translation>Nueva vista: %1</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>Tema actual</translation>
    </message>
    <message>
        <source>QIV is changing the draft…</source>
        <translation>QIV está cambiando el borrador…</translation>
    </message>
    <message>
        <source>This draft is a look only, with no slides. Keep the theme, or change the request.</source>
        <translation>Este borrador es solo una vista, sin diapositivas. Conserva el tema o cambia la petición.</translation>
    </message>
    <message>
        <source>Slide %1 · speaker notes</source>
        <translation>Diapositiva %1 · notas del orador</translation>
    </message>
    <message>
        <source>No speaker notes on this slide.</source>
        <translation>No hay notas del orador en esta diapositiva.</translation>
    </message>
    <message numerus="yes">
        <source>Shown over %n slide(s)</source>
        <translation>
            <numerusform>Se muestra en %n diapositiva</numerusform>
            <numerusform>Se muestra en %n diapositivas</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Theme background</source>
        <translation>Fondo del tema</translation>
    </message>
    <message>
        <source>Redoing…</source>
        <translation>Rehaciendo…</translation>
    </message>
    <message>
        <source>No stock pictures found yet. You can add your own picture after inserting.</source>
        <translation>Aún no se encontraron imágenes de archivo. Puedes agregar tu propia imagen después de insertar.</translation>
    </message>
    <message>
        <source>Stock pictures need a Pixabay key (Settings). You can add your own picture after inserting.</source>
        <translation>Las imágenes de archivo necesitan una clave de Pixabay (Configuración). Puedes agregar tu propia imagen después de insertar.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message numerus="yes">
        <source>+%n more slide(s)</source>
        <translation>
            <numerusform>+%n diapositiva más</numerusform>
            <numerusform>+%n diapositivas más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVInsertUndo</name>
    <message>
        <source>Added the theme “%1” to your library.</source>
        <translation>Se agregó el tema “%1” a tu biblioteca.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Library. Nothing is live.</source>
        <translation>Se agregó “%1” al plan y a la Biblioteca. Nada está en vivo.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan. Nothing is live.</source>
        <translation>Se agregó “%1” al plan. Nada está en vivo.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Song Library. Nothing is live.</source>
        <translation>Se agregó “%1” al plan y a la Biblioteca de canciones. Nada está en vivo.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Deshacer (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Took “%1” back out.</source>
        <translation>Se quitó “%1”.</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVPanelModel</name>
    <message>
        <source>Added the first part of %1 (it&apos;s long).</source>
        <translation>Se agregó la primera parte de %1 (es largo).</translation>
    </message>
    <message>
        <source>Added the words of %1.</source>
        <translation>Se agregaron las palabras de %1.</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a photo, PowerPoint, Word, PDF or text file.</source>
        <translation>QIV no puede leer %1. Prueba con una foto o un archivo de PowerPoint, Word, PDF o texto.</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a PowerPoint, Word, PDF or text file.</source>
        <translation>QIV no puede leer %1. Prueba con un archivo de PowerPoint, Word, PDF o texto.</translation>
    </message>
    <message>
        <source>There are no words QIV can read in %1.</source>
        <translation>No hay palabras que QIV pueda leer en %1.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t open %1.</source>
        <translation>QIV no pudo abrir %1.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Anuncios</translation>
    </message>
    <message>
        <source>Six announcement slides for Youth Sunday, 2 Nov, 4 pm, hall B</source>
        <translation>Seis diapositivas de anuncios para el Domingo de Jóvenes, 2 de nov., 4 p. m., salón B</translation>
    </message>
    <message>
        <source>Sermon slides from my notes</source>
        <translation>Diapositivas del sermón a partir de mis notas</translation>
    </message>
    <message>
        <source>Sermon slides from my notes: a title, the main points, the scriptures and a closing quote, with speaker notes</source>
        <translation>Diapositivas del sermón a partir de mis notas: un título, los puntos principales, las Escrituras y una cita final, con notas del orador</translation>
    </message>
    <message>
        <source>Lyrics to slides</source>
        <translation>Letras a diapositivas</translation>
    </message>
    <message>
        <source>Turn these lyrics into slides, 2 lines a slide</source>
        <translation>Convierte esta letra en diapositivas, 2 líneas por diapositiva</translation>
    </message>
    <message>
        <source>A new look</source>
        <translation>Una vista nueva</translation>
    </message>
    <message>
        <source>A warm autumn look with big serif titles</source>
        <translation>Una vista cálida de otoño con títulos grandes con serifa</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Agenda de reunión</translation>
    </message>
    <message>
        <source>An agenda for the members&apos; meeting: welcome, reports, prayer and the close</source>
        <translation>Una agenda para la reunión de miembros: bienvenida, informes, oración y cierre</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>Diapositivas</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Canción</translation>
    </message>
    <message>
        <source>A look</source>
        <translation>Una vista</translation>
    </message>
    <message>
        <source>New look from my prompt</source>
        <translation>Vista nueva a partir de mi indicación</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>Tema actual</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t redo that slide, so it&apos;s as it was.</source>
        <translation>QIV no pudo rehacer esa diapositiva, así que quedó como estaba.</translation>
    </message>
    <message>
        <source>There are no lyrics in the box to make slides from.</source>
        <translation>No hay letra en el cuadro para hacer diapositivas.</translation>
    </message>
</context>
<context>
    <name>qiv::AtemDirector</name>
    <message>
        <source>“%1” asked the switcher to cut, but the ATEM is not connected.</source>
        <translation>“%1” pidió al mezclador que cortara, pero el ATEM no está conectado.</translation>
    </message>
</context>
<context>
    <name>qiv::AudioEngine</name>
    <message>
        <source>Headphones</source>
        <translation>Audífonos</translation>
    </message>
    <message>
        <source>cue audio</source>
        <translation>audio del elemento</translation>
    </message>
    <message>
        <source>media asset not found</source>
        <translation>no se encontró el archivo multimedia</translation>
    </message>
    <message>
        <source>translation: %1</source>
        <translation>versión: %1</translation>
    </message>
    <message>
        <source>no output device assigned</source>
        <translation>no hay un dispositivo de salida asignado</translation>
    </message>
    <message>
        <source>device does not support this audio format</source>
        <translation>el dispositivo no admite este formato de audio</translation>
    </message>
    <message>
        <source>could not open the device</source>
        <translation>no se pudo abrir el dispositivo</translation>
    </message>
    <message>
        <source>device not connected</source>
        <translation>dispositivo no conectado</translation>
    </message>
    <message>
        <source>the device keeps failing</source>
        <translation>el dispositivo sigue fallando</translation>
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
        <translation>Monitor de escenario</translation>
    </message>
    <message>
        <source>Binaural / headphones</source>
        <translation>Binaural / audífonos</translation>
    </message>
</context>
<context>
    <name>qiv::AutoMoveUndo</name>
    <message>
        <source>nothing on screen</source>
        <translation>nada en pantalla</translation>
    </message>
    <message>
        <source>%1, slide %2</source>
        <translation>%1, diapositiva %2</translation>
    </message>
    <message>
        <source>Back to %1. QIV won&apos;t take “%2” again for 3 minutes.</source>
        <translation>De vuelta a %1. QIV no volverá a tomar “%2” durante 3 minutos.</translation>
    </message>
    <message>
        <source>Back to %1.</source>
        <translation>De vuelta a %1.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) — back to %1</source>
        <translation>Deshacer (Ctrl+Z): volver a %1</translation>
    </message>
    <message>
        <source>QIV won&apos;t take “%1” again for 3 minutes.</source>
        <translation>QIV no volverá a tomar “%1” durante 3 minutos.</translation>
    </message>
</context>
<context>
    <name>qiv::BackgroundInspectorDialog</name>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>Desplazamiento X</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>Desplazamiento Y</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>Overlay opacity</source>
        <translation>Opacidad de la capa de color</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>Inspector de fondo</translation>
    </message>
    <message>
        <source>BACKGROUND INSPECTOR</source>
        <translation>INSPECTOR DE FONDO</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Estirar</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Rellenar</translation>
    </message>
    <message>
        <source>Blurfill</source>
        <translation>Relleno difuminado</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>Fit governs how the source pixels map onto the canvas.</source>
        <translation>Ajustar define cómo se colocan los píxeles de origen sobre el lienzo.</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformar</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Color overlay</source>
        <translation>Capa de color</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Save defaults</source>
        <translation>Guardar como predeterminado</translation>
    </message>
</context>
<context>
    <name>qiv::BibleService</name>
    <message>
        <source>it claims more verses or chapters than any Bible has</source>
        <translation>dice tener más versículos o capítulos que cualquier Biblia</translation>
    </message>
    <message>
        <source>it is not a Bible translation this program can read</source>
        <translation>no es una traducción de la Biblia que este programa pueda leer</translation>
    </message>
</context>
<context>
    <name>qiv::BibleWorkspace</name>
    <message>
        <source>Keyboard: ← → next verse · ↑ ↓ one row · Alt+↑ Alt+↓ chapter</source>
        <translation>Teclado: ← → siguiente versículo · ↑ ↓ una fila · Alt+↑ Alt+↓ capítulo</translation>
    </message>
    <message>
        <source>John 3:1-36</source>
        <translation>Juan 3:1-36</translation>
    </message>
    <message>
        <source>Search reference or keywords…</source>
        <translation>Buscar referencia o palabras clave…</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Chapter %1</source>
        <translation>Capítulo %1</translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation>Versículo %1</translation>
    </message>
    <message>
        <source>Verse:</source>
        <translation>Versículo:</translation>
    </message>
    <message>
        <source>Reference:</source>
        <translation>Referencia:</translation>
    </message>
    <message>
        <source>Ctrl-click adds a verse, Shift-click adds a run of verses. Double-click a selected verse to show them all.</source>
        <translation>Ctrl+clic agrega un versículo, Mayús+clic agrega una serie de versículos. Haz doble clic en un versículo seleccionado para mostrarlos todos.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Add to plan</source>
        <translation>Agregar al plan</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Verses %1–%2</source>
        <translation>Versículos %1–%2</translation>
    </message>
    <message>
        <source>Old Testament</source>
        <translation>Antiguo Testamento</translation>
    </message>
    <message>
        <source>New Testament</source>
        <translation>Nuevo Testamento</translation>
    </message>
    <message>
        <source>All verses</source>
        <translation>Todos los versículos</translation>
    </message>
    <message>
        <source>%1   —   VERSES %2–%3</source>
        <translation>%1   —   VERSÍCULOS %2–%3</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>No está en esta versión</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>No numbers</source>
        <translation>Sin números</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Oculto</translation>
    </message>
    <message>
        <source>Take Passage Live</source>
        <translation>Mostrar el pasaje en vivo</translation>
    </message>
    <message>
        <source>Add Passage to Plan</source>
        <translation>Agregar el pasaje al plan</translation>
    </message>
    <message>
        <source>Preview (select)</source>
        <translation>Vista previa (seleccionar)</translation>
    </message>
    <message>
        <source>Study %1 %2:%3…</source>
        <translation>Estudiar %1 %2:%3…</translation>
    </message>
    <message>
        <source>Show verse numbers</source>
        <translation>Mostrar números de versículo</translation>
    </message>
    <message>
        <source>Show reference</source>
        <translation>Mostrar la referencia</translation>
    </message>
    <message>
        <source>Show translation</source>
        <translation>Mostrar la versión</translation>
    </message>
    <message>
        <source>Break on new verse</source>
        <translation>Nueva diapositiva en cada versículo</translation>
    </message>
    <message>
        <source>Split long verses</source>
        <translation>Dividir versículos largos</translation>
    </message>
    <message>
        <source>Slide length</source>
        <translation>Largo de la diapositiva</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Corta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Larga</translation>
    </message>
    <message>
        <source>Reference placement</source>
        <translation>Posición de la referencia</translation>
    </message>
    <message>
        <source>Passage — each slide</source>
        <translation>Pasaje: en cada diapositiva</translation>
    </message>
    <message>
        <source>Passage — last slide</source>
        <translation>Pasaje: en la última diapositiva</translation>
    </message>
    <message>
        <source>No reference</source>
        <translation>Sin referencia</translation>
    </message>
    <message>
        <source>Recent:</source>
        <translation>Recientes:</translation>
    </message>
    <message>
        <source>Verses the preacher seems to be paraphrasing. Show pushes one live.</source>
        <translation>Versículos que el predicador parece estar parafraseando. Mostrar pone uno en vivo.</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>BORRAR</translation>
    </message>
    <message>
        <source>Dismiss all suggestions</source>
        <translation>Descartar todas las sugerencias</translation>
    </message>
    <message>
        <source>Detected: %1 %2:%3</source>
        <translation>Detectado: %1 %2:%3</translation>
    </message>
    <message>
        <source>SUGGESTED VERSES (%1)</source>
        <translation>VERSÍCULOS SUGERIDOS (%1)</translation>
    </message>
    <message>
        <source>HEARD IN %1</source>
        <translation>OÍDO EN %1</translation>
    </message>
    <message>
        <source>Showing %1</source>
        <translation>Mostrando %1</translation>
    </message>
    <message>
        <source>Showing %1 — %2 couldn&apos;t load</source>
        <translation>Mostrando %1: %2 no se pudo cargar</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message>
        <source>Search translations</source>
        <translation>Buscar versiones</translation>
    </message>
    <message>
        <source>INSTALLED</source>
        <translation>INSTALADAS</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>EN LÍNEA</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>Descargar versiones…</translation>
    </message>
    <message>
        <source>About Bible translations</source>
        <translation>Acerca de las versiones de la Biblia</translation>
    </message>
    <message>
        <source>Compare translations</source>
        <translation>Comparar versiones</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>Borrar la comparación</translation>
    </message>
    <message>
        <source>COMPARE — %1 %2:%3</source>
        <translation>COMPARAR: %1 %2:%3</translation>
    </message>
    <message>
        <source>GO LIVE</source>
        <translation>EN VIVO</translation>
    </message>
    <message>
        <source>%1 (compare)</source>
        <translation>%1 (comparar)</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n resultado</numerusform>
            <numerusform>%n resultados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1   —   %n VERSES</source>
        <translation>
            <numerusform>%1   —   %n VERSÍCULO</numerusform>
            <numerusform>%1   —   %n VERSÍCULOS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n verses selected</source>
        <translation>
            <numerusform>%n versículo seleccionado</numerusform>
            <numerusform>%n versículos seleccionados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ChapterTextBlock</name>
    <message>
        <source>Chapters</source>
        <translation>Capítulos</translation>
    </message>
    <message>
        <source>Copy YouTube chapters</source>
        <translation>Copiar los capítulos de YouTube</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Still running — more chapters as cues go live</source>
        <translation>Aún en curso: habrá más capítulos a medida que los elementos salgan en vivo</translation>
    </message>
    <message>
        <source>YouTube needs at least three chapters of ten seconds or more</source>
        <translation>YouTube necesita al menos tres capítulos de diez segundos o más</translation>
    </message>
</context>
<context>
    <name>qiv::CheatSheetDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>All bindings active when the operator panel is focused.</source>
        <translation>Todos los atajos funcionan cuando el panel del operador tiene el foco.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>Next slide</source>
        <translation>Diapositiva siguiente</translation>
    </message>
    <message>
        <source>Previous slide</source>
        <translation>Diapositiva anterior</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Next slide (a clicker&apos;s forward button)</source>
        <translation>Diapositiva siguiente (el botón de avance de un control remoto)</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Previous slide (a clicker&apos;s back button)</source>
        <translation>Diapositiva anterior (el botón de retroceso de un control remoto)</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>B  or  .</source>
        <translation>B  o  .</translation>
    </message>
    <message>
        <source>Toggle blank (a clicker&apos;s black-screen button)</source>
        <translation>Pantalla en negro sí/no (el botón de pantalla negra de un control remoto)</translation>
    </message>
    <message>
        <source>Open Screen Setup</source>
        <translation>Abrir Configuración de pantallas</translation>
    </message>
    <message>
        <source>Clear the words, or bring them back</source>
        <translation>Borrar las palabras o traerlas de vuelta</translation>
    </message>
    <message>
        <source>Clear the background media and live video, or bring them back</source>
        <translation>Borrar los medios de fondo y el video en vivo, o traerlos de vuelta</translation>
    </message>
    <message>
        <source>Clear the lower third, or bring it back</source>
        <translation>Borrar el cintillo o traerlo de vuelta</translation>
    </message>
    <message>
        <source>Clear every layer, or bring them all back</source>
        <translation>Borrar todas las capas o traerlas todas de vuelta</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Detección</translation>
    </message>
    <message>
        <source>FOLLOW — detection changes the screens</source>
        <translation>SEGUIR: la detección cambia las pantallas</translation>
    </message>
    <message>
        <source>SUGGEST — detection only offers what it heard</source>
        <translation>SUGERIR: la detección solo ofrece lo que oyó</translation>
    </message>
    <message>
        <source>Hold detection (still listening; the screens are yours)</source>
        <translation>Pausar la detección (sigue escuchando; las pantallas son tuyas)</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>Pantalla rápida</translation>
    </message>
    <message>
        <source>Display the typed text</source>
        <translation>Mostrar el texto escrito</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Open Help</source>
        <translation>Abrir la Ayuda</translation>
    </message>
    <message>
        <source>Show this cheat sheet</source>
        <translation>Mostrar esta hoja de referencia</translation>
    </message>
</context>
<context>
    <name>qiv::CleanFeedSection</name>
    <message>
        <source>Clean feed</source>
        <translation>Señal limpia</translation>
    </message>
    <message>
        <source>Just the words and graphics, with transparency — no background, media or camera — as its own source beside the full program.</source>
        <translation>Solo las palabras y los gráficos, con transparencia (sin fondo, medios ni cámara), como una fuente propia junto al programa completo.</translation>
    </message>
    <message>
        <source>Add clean feed (NDI)</source>
        <translation>Agregar señal limpia (NDI)</translation>
    </message>
    <message>
        <source>Add clean feed (Spout)</source>
        <translation>Agregar señal limpia (Spout)</translation>
    </message>
    <message>
        <source>Clean feeds: %1. Change one in Screen Setup.</source>
        <translation>Señales limpias: %1. Cambia una en Configuración de pantallas.</translation>
    </message>
</context>
<context>
    <name>qiv::ColumnCountPill</name>
    <message>
        <source>Fewer columns</source>
        <translation>Menos columnas</translation>
    </message>
    <message>
        <source>Grid columns</source>
        <translation>Columnas de la cuadrícula</translation>
    </message>
    <message>
        <source>More columns</source>
        <translation>Más columnas</translation>
    </message>
    <message numerus="yes">
        <source>%n col(s)</source>
        <translation>
            <numerusform>%n col.</numerusform>
            <numerusform>%n cols.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::CommandPalette</name>
    <message>
        <source>song</source>
        <translation>canción</translation>
    </message>
    <message>
        <source>scripture</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>media</source>
        <translation>medios</translation>
    </message>
    <message>
        <source>announcement</source>
        <translation>anuncio</translation>
    </message>
    <message>
        <source>sermon</source>
        <translation>sermón</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>personalizado</translation>
    </message>
    <message>
        <source>presentation</source>
        <translation>presentación</translation>
    </message>
    <message>
        <source>prayer</source>
        <translation>oración</translation>
    </message>
    <message>
        <source>offering</source>
        <translation>ofrenda</translation>
    </message>
    <message>
        <source>timer</source>
        <translation>temporizador</translation>
    </message>
    <message>
        <source>Search cues, library, looks, scenes…</source>
        <translation>Buscar elementos, biblioteca, vistas, escenas…</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message>
        <source>Ask QIV — make slides from a prompt</source>
        <translation>Pregúntale a QIV: haz diapositivas a partir de una indicación</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>ACCIÓN</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>ELEMENTO</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>BIBLIOTECA</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Escenario</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Canción</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Biblia</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>Vistas</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>WORKSPACE</source>
        <translation>ÁREA DE TRABAJO</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>LOOK</source>
        <translation>VISTA</translation>
    </message>
    <message>
        <source>Service Plan</source>
        <translation>Plan del servicio</translation>
    </message>
    <message>
        <source>PLAN</source>
        <translation>PLAN</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Sermón</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferencia</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>LAYOUT</source>
        <translation>DISEÑO</translation>
    </message>
    <message>
        <source>lower third</source>
        <translation>cintillo</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n resultado</numerusform>
            <numerusform>%n resultados</numerusform>
        </translation>
    </message>
    <message>
        <source>navigate</source>
        <translation>navegar</translation>
    </message>
    <message>
        <source>select</source>
        <translation>elegir</translation>
    </message>
    <message>
        <source>dismiss</source>
        <translation>cerrar</translation>
    </message>
</context>
<context>
    <name>qiv::CreateSongDialog</name>
    <message>
        <source>Edit Song</source>
        <translation>Editar canción</translation>
    </message>
    <message>
        <source>New Song</source>
        <translation>Nueva canción</translation>
    </message>
    <message>
        <source>EDIT SONG</source>
        <translation>EDITAR CANCIÓN</translation>
    </message>
    <message>
        <source>NEW SONG</source>
        <translation>NUEVA CANCIÓN</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>Guardado en la Biblioteca</translation>
    </message>
    <message>
        <source>Song title</source>
        <translation>Título de la canción</translation>
    </message>
    <message>
        <source>Artist / author (optional)</source>
        <translation>Artista / autor (opcional)</translation>
    </message>
    <message>
        <source>Lyrics — blank line between sections; &quot;Chorus&quot; / &quot;Verse 2&quot; lines are detected.</source>
        <translation>Letra: una línea en blanco entre secciones; se detectan las líneas &quot;Chorus&quot; / &quot;Verse 2&quot;.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>SECTIONS (0)</source>
        <translation>SECCIONES (0)</translation>
    </message>
    <message>
        <source>Type lyrics to preview sections.</source>
        <translation>Escribe la letra para ver la vista previa de las secciones.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save Song</source>
        <translation>Guardar canción</translation>
    </message>
    <message>
        <source>Add Song</source>
        <translation>Agregar canción</translation>
    </message>
    <message>
        <source>SECTIONS (%1)</source>
        <translation>SECCIONES (%1)</translation>
    </message>
    <message>
        <source>Song changed elsewhere</source>
        <translation>La canción cambió en otro lugar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed elsewhere while this window was open, so it was not saved. Copy your lyrics, close this window and edit the song again.</source>
        <translation>&quot;%1&quot; se cambió en otro lugar mientras esta ventana estaba abierta, así que no se guardó. Copia tu letra, cierra esta ventana y vuelve a editar la canción.</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanSidebar</name>
    <message>
        <source>Fire Lower Third</source>
        <translation>Lanzar cintillo</translation>
    </message>
    <message>
        <source>Edit Lower Third…</source>
        <translation>Editar cintillo…</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>Poner en vivo</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>Editar elemento…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Edit Note…</source>
        <translation>Editar nota…</translation>
    </message>
    <message>
        <source>Add Note…</source>
        <translation>Agregar nota…</translation>
    </message>
    <message>
        <source>Clear Note</source>
        <translation>Borrar nota</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Arreglo</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>New Arrangement…</source>
        <translation>Nuevo arreglo…</translation>
    </message>
    <message>
        <source>Manage Arrangements…</source>
        <translation>Administrar arreglos…</translation>
    </message>
    <message>
        <source>Edit Learned Timing…</source>
        <translation>Editar tiempos aprendidos…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>Aprender tiempos…</translation>
    </message>
    <message>
        <source>Forget Learned Timing</source>
        <translation>Olvidar tiempos aprendidos</translation>
    </message>
    <message>
        <source>Assign to Plan</source>
        <translation>Asignar al plan</translation>
    </message>
    <message>
        <source>Show the Unassigned Heading</source>
        <translation>Mostrar el encabezado Sin asignar</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Delete Cue</source>
        <translation>Eliminar elemento</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>Nota del operador</translation>
    </message>
    <message>
        <source>Note for &quot;%1&quot;</source>
        <translation>Nota para &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Rename Plan…</source>
        <translation>Cambiar nombre del plan…</translation>
    </message>
    <message>
        <source>Rename Plan</source>
        <translation>Cambiar nombre del plan</translation>
    </message>
    <message>
        <source>Plan name</source>
        <translation>Nombre del plan</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>Eliminar plan</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Cambiar nombre…</translation>
    </message>
    <message>
        <source>Rename Heading</source>
        <translation>Cambiar nombre del encabezado</translation>
    </message>
    <message>
        <source>Heading (leave empty for the usual name)</source>
        <translation>Encabezado (déjalo vacío para el nombre habitual)</translation>
    </message>
    <message>
        <source>Remove Heading</source>
        <translation>Quitar encabezado</translation>
    </message>
    <message>
        <source>New Service Plan</source>
        <translation>Nuevo plan del servicio</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>Nuevo elemento…</translation>
    </message>
    <message>
        <source>New Lower Third…</source>
        <translation>Nuevo cintillo…</translation>
    </message>
    <message>
        <source>Add Lower Third</source>
        <translation>Agregar cintillo</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(sin título)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>%1 SELECTED</source>
        <translation>%1 SELECCIONADOS</translation>
    </message>
    <message>
        <source>How long this item ran, against its planned length</source>
        <translation>Cuánto duró este elemento, frente a su duración prevista</translation>
    </message>
    <message>
        <source>Planned length in the rundown</source>
        <translation>Duración prevista en el programa</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>ELEMENTO</translation>
    </message>
    <message>
        <source>All Cues</source>
        <translation>Todos los elementos</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Sin asignar</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Agregar elemento</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>EN VIVO</translation>
    </message>
    <message>
        <source>  (drag cues here to add to this plan)</source>
        <translation>  (arrastra elementos aquí para agregarlos a este plan)</translation>
    </message>
    <message>
        <source>Delete this cue</source>
        <translation>Eliminar este elemento</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanWorkspace</name>
    <message>
        <source>GO ON AIR</source>
        <translation>SALIR AL AIRE</translation>
    </message>
    <message>
        <source>Take the order of service live from the top (%1)</source>
        <translation>Poner en vivo el orden del servicio desde el inicio (%1)</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>PAUSA</translation>
    </message>
    <message>
        <source>Hold / resume — suspends auto-advance (%1)</source>
        <translation>Pausar / reanudar: suspende el avance automático (%1)</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SIGUIENTE</translation>
    </message>
    <message>
        <source>END SERVICE</source>
        <translation>TERMINAR SERVICIO</translation>
    </message>
    <message>
        <source>Clear the live output, back to pre-service (%1)</source>
        <translation>Borrar la salida en vivo y volver al antes del servicio (%1)</translation>
    </message>
    <message>
        <source>This item&apos;s time so far, against its planned length</source>
        <translation>El tiempo de este elemento hasta ahora, frente a su duración prevista</translation>
    </message>
    <message>
        <source>The show against its plan: items that ran over or under, and this one once it passes its planned length</source>
        <translation>El programa frente a su plan: elementos que se pasaron o quedaron cortos, y este cuando pase de su duración prevista</translation>
    </message>
    <message>
        <source>When the show ends if every remaining item runs to plan</source>
        <translation>Cuándo termina el programa si cada elemento restante dura lo previsto</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>Programar…</translation>
    </message>
    <message>
        <source>Schedule an automatic On Air start</source>
        <translation>Programar un inicio automático al aire</translation>
    </message>
    <message>
        <source>PREV</source>
        <translation>ANT.</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>AHORA</translation>
    </message>
    <message>
        <source>RUN SHEET</source>
        <translation>ORDEN DEL SERVICIO</translation>
    </message>
    <message>
        <source>NEXT UP</source>
        <translation>A CONTINUACIÓN</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>EN VIVO</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>REANUDAR</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(en blanco)</translation>
    </message>
    <message>
        <source>No items in the order of service yet</source>
        <translation>Aún no hay elementos en el orden del servicio</translation>
    </message>
    <message>
        <source>%1 planned</source>
        <translation>%1 previsto</translation>
    </message>
    <message>
        <source>End of plan</source>
        <translation>Fin del plan</translation>
    </message>
    <message>
        <source>BLANKED</source>
        <translation>EN NEGRO</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>INACTIVO</translation>
    </message>
    <message>
        <source>Nothing live yet</source>
        <translation>Aún no hay nada en vivo</translation>
    </message>
    <message>
        <source>Click a cue in the sidebar to go live, drop one in from the Library workspace, or use &quot;Add Cue&quot; at the bottom of the rail to create one.</source>
        <translation>Haz clic en un elemento de la barra lateral para ponerlo en vivo, arrastra uno desde el área Biblioteca o usa &quot;Agregar elemento&quot; al pie de la barra para crear uno.</translation>
    </message>
    <message>
        <source>Start Media Playlist</source>
        <translation>Iniciar lista de medios</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>ON TIME</source>
        <translation>A TIEMPO</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>PASADO POR %1</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>SIGUIENTE EN %1</translation>
    </message>
    <message>
        <source>ENDS %1</source>
        <translation>TERMINA %1</translation>
    </message>
    <message>
        <source>ELAPSED %1</source>
        <translation>TRANSCURRIDO %1</translation>
    </message>
    <message>
        <source>Auto-start in %1</source>
        <translation>Inicio automático en %1</translation>
    </message>
    <message>
        <source>Cancel scheduled auto-start</source>
        <translation>Cancelar el inicio automático programado</translation>
    </message>
    <message>
        <source>Schedule On Air</source>
        <translation>Programar salida al aire</translation>
    </message>
    <message>
        <source>SCHEDULE AUTO-START</source>
        <translation>PROGRAMAR INICIO AUTOMÁTICO</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Empezar a las</translation>
    </message>
    <message>
        <source>Current order</source>
        <translation>Orden actual</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>QIV pondrá este orden del servicio al aire automáticamente a la hora elegida.</translation>
    </message>
    <message>
        <source>Set Auto-start</source>
        <translation>Fijar inicio automático</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) · %1 auto-advance</source>
        <translation>
            <numerusform>%n elemento · avance automático %1</numerusform>
            <numerusform>%n elementos · avance automático %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::DeckRasterizer</name>
    <message>
        <source>LibreOffice is required to import %1 files. Install it from https://www.libreoffice.org/download/, then re-import.</source>
        <translation>Se necesita LibreOffice para importar archivos %1. Instálalo desde https://www.libreoffice.org/download/ y vuelve a importar.</translation>
    </message>
    <message>
        <source>PowerPoint could not convert this deck.</source>
        <translation>PowerPoint no pudo convertir esta presentación.</translation>
    </message>
    <message>
        <source>LibreOffice did not produce a PDF for this deck.</source>
        <translation>LibreOffice no generó un PDF para esta presentación.</translation>
    </message>
    <message>
        <source>Could not launch LibreOffice.</source>
        <translation>No se pudo iniciar LibreOffice.</translation>
    </message>
    <message>
        <source>LibreOffice timed out converting the deck.</source>
        <translation>LibreOffice tardó demasiado en convertir la presentación.</translation>
    </message>
    <message>
        <source>Could not open the PDF for rendering.</source>
        <translation>No se pudo abrir el PDF para mostrarlo.</translation>
    </message>
    <message>
        <source>The document has no pages.</source>
        <translation>El documento no tiene páginas.</translation>
    </message>
    <message>
        <source>Rendered no pages.</source>
        <translation>No se generó ninguna página.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Archivo no encontrado: %1</translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation>No se pudo crear la carpeta de salida.</translation>
    </message>
    <message>
        <source>The import of the deck was cancelled.</source>
        <translation>Se canceló la importación de la presentación.</translation>
    </message>
    <message>
        <source>The page renderer qiv-deck-pages is missing, so no deck can be imported.</source>
        <translation>Falta el generador de páginas qiv-deck-pages, así que no se puede importar ninguna presentación.</translation>
    </message>
    <message numerus="yes">
        <source>Rendering the deck&apos;s pages took longer than %n second(s), so it was stopped.</source>
        <translation>
            <numerusform>Generar las páginas de la presentación tardó más de %n segundo, así que se detuvo.</numerusform>
            <numerusform>Generar las páginas de la presentación tardó más de %n segundos, así que se detuvo.</numerusform>
        </translation>
    </message>
    <message>
        <source>The deck has %1 pages, and a deck may have at most %2, so it was not imported.</source>
        <translation>La presentación tiene %1 páginas y una presentación puede tener como máximo %2, así que no se importó.</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionController</name>
    <message>
        <source>now</source>
        <translation>ahora</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>hace %1 s</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>hace %1 min</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionFollowControl</name>
    <message>
        <source>Detection mode</source>
        <translation>Modo de detección</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>SEGUIR</translation>
    </message>
    <message>
        <source>SUGGEST</source>
        <translation>SUGERIR</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>PAUSA</translation>
    </message>
    <message>
        <source>Follow — detection takes songs and verses live and follows the slides.</source>
        <translation>Seguir: la detección pone en vivo canciones y versículos y sigue las diapositivas.</translation>
    </message>
    <message>
        <source>Suggest — detection keeps listening and offers what it heard; it never changes the screens.</source>
        <translation>Sugerir: la detección sigue escuchando y ofrece lo que oyó; nunca cambia las pantallas.</translation>
    </message>
    <message>
        <source>Hold — detection keeps listening but never changes the screens. Ctrl+Shift+H toggles Hold.</source>
        <translation>Pausa: la detección sigue escuchando pero nunca cambia las pantallas. Ctrl+Shift+H activa o desactiva la pausa.</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionMicBanner</name>
    <message>
        <source>Detection microphone lost — QIV hears nothing until it is back</source>
        <translation>Se perdió el micrófono de detección: QIV no oye nada hasta que vuelva</translation>
    </message>
    <message>
        <source>%1 isn&apos;t connected — listening on the default input until it&apos;s back</source>
        <translation>%1 no está conectado: se escucha por la entrada predeterminada hasta que vuelva</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>Entrada desconocida</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSettingsDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Detection Settings</source>
        <translation>Configuración de detección</translation>
    </message>
    <message>
        <source>Pick the speech-recognition backend and how it should listen for songs and scripture.</source>
        <translation>Elige el motor de reconocimiento de voz y cómo debe escuchar canciones y Escrituras.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Operator Voice Commands</source>
        <translation>Comandos de voz del operador</translation>
    </message>
    <message>
        <source>Show command toast</source>
        <translation>Mostrar aviso de comando</translation>
    </message>
    <message>
        <source>Flashes recognised commands at the bottom of the dashboard so you can confirm what was heard. Turn off once you&apos;re confident.</source>
        <translation>Muestra un momento los comandos reconocidos al pie del panel para que confirmes lo que se oyó. Desactívalo cuando tengas confianza.</translation>
    </message>
    <message>
        <source>Toggle the operator mic via the toolbar&apos;s microphone-circle icon. Vocab supported: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc.</source>
        <translation>Activa el micrófono del operador con el icono del círculo de micrófono de la barra de herramientas. Vocabulario admitido (en inglés): next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc.</translation>
    </message>
    <message>
        <source>Spoken Verse Navigation</source>
        <translation>Navegación de versículos por voz</translation>
    </message>
    <message>
        <source>Let the preacher move the reading</source>
        <translation>Dejar que el predicador avance la lectura</translation>
    </message>
    <message>
        <source>While a reading is live, &quot;next verse&quot; or &quot;go back a verse&quot; moves it. Quoting the passage — &quot;the verse says…&quot; — does not.</source>
        <translation>Mientras una lectura está en vivo, &quot;siguiente versículo&quot; o &quot;volvamos un versículo&quot; la mueve. Citar el pasaje (&quot;el versículo dice…&quot;) no la mueve.</translation>
    </message>
    <message>
        <source>Only while scripture is already on screen, only within that passage, and at most one move every few seconds. The operator can always override.</source>
        <translation>Solo mientras ya hay Escritura en pantalla, solo dentro de ese pasaje y como mucho un movimiento cada pocos segundos. El operador siempre puede intervenir.</translation>
    </message>
    <message>
        <source>Online Song ID</source>
        <translation>Identificación de canciones en línea</translation>
    </message>
    <message>
        <source>Look up unknown songs online</source>
        <translation>Buscar en línea canciones desconocidas</translation>
    </message>
    <message>
        <source>When a song isn&apos;t in your plan or Library, ask an online provider to name it from the lyrics being sung. Sends a short transcript off your machine.</source>
        <translation>Cuando una canción no está en tu plan ni en la Biblioteca, pide a un proveedor en línea que la identifique por la letra que se canta. Envía una transcripción breve fuera de tu equipo.</translation>
    </message>
    <message>
        <source>Names the song only — never its lyrics. A song already in your Library is added to your plan; anything else is pointed to SongSelect, where you import it under your CCLI licence. Nothing is taken live on its own.</source>
        <translation>Solo da el nombre de la canción, nunca su letra. Una canción que ya está en tu Biblioteca se agrega a tu plan; cualquier otra se remite a SongSelect, donde la importas con tu licencia CCLI. Nada sale en vivo por sí solo.</translation>
    </message>
    <message>
        <source>Spoken Scripture</source>
        <translation>Escrituras habladas</translation>
    </message>
    <message>
        <source>Send a heard verse straight to Program</source>
        <translation>Enviar un versículo oído directo al Programa</translation>
    </message>
    <message>
        <source>A reference already in your running order always jumps to that cue — you put it there, so it is meant to be shown. This adds the step further: a verse with NO cue is built and sent live on the spot. Off by default, because most operators want to see it before the congregation does.</source>
        <translation>Una referencia que ya está en tu orden siempre salta a ese elemento: tú la pusiste ahí, así que debe mostrarse. Esto va un paso más allá: un versículo SIN elemento se crea y sale en vivo al instante. Desactivado de forma predeterminada, porque la mayoría de los operadores quieren verlo antes que la congregación.</translation>
    </message>
    <message>
        <source>Demo is on: detection hears sample phrases, not the microphone, and only suggests. Turn it off under Demo / troubleshooting.</source>
        <translation>La demo está activada: la detección oye frases de ejemplo, no el micrófono, y solo sugiere. Desactívala en Demo / solución de problemas.</translation>
    </message>
    <message>
        <source>WhisperKit (on-device)</source>
        <translation>WhisperKit (en el equipo)</translation>
    </message>
    <message>
        <source>Deepgram (cloud)</source>
        <translation>Deepgram (en la nube)</translation>
    </message>
    <message>
        <source>Changing the backend restarts listening. QIV asks first.</source>
        <translation>Cambiar el motor reinicia la escucha. QIV pregunta primero.</translation>
    </message>
    <message>
        <source>Listening with: %1</source>
        <translation>Escuchando con: %1</translation>
    </message>
    <message>
        <source>Deepgram Cloud</source>
        <translation>Deepgram Cloud</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>English (default)</source>
        <translation>Inglés (predeterminado)</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>Automático (multilingüe)</translation>
    </message>
    <message>
        <source>Whisper auto-detects the spoken language each chunk. Slightly slower but useful for bilingual services.</source>
        <translation>Whisper detecta solo el idioma hablado en cada fragmento. Un poco más lento, pero útil para servicios bilingües.</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>Transcripciones aprendidas…</translation>
    </message>
    <message>
        <source>Teach song detection a line it keeps mishearing</source>
        <translation>Enseñar a la detección de canciones una línea que sigue oyendo mal</translation>
    </message>
    <message>
        <source>Detection Diagnostics</source>
        <translation>Diagnóstico de detección</translation>
    </message>
    <message>
        <source>Log detection trace</source>
        <translation>Registrar el rastro de detección</translation>
    </message>
    <message>
        <source>Writes every heard transcript chunk + the references it parsed to a log file, for tuning accuracy. Turn off after capturing — it grows over time.</source>
        <translation>Escribe en un archivo de registro cada fragmento de transcripción oído y las referencias que reconoció, para ajustar la precisión. Desactívalo después de capturar: crece con el tiempo.</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>Licencias de código abierto</translation>
    </message>
    <message>
        <source>Restore recommended settings</source>
        <translation>Restaurar la configuración recomendada</translation>
    </message>
    <message>
        <source>Listening level: Normal. Song matching: Balanced, expecting the next song in the plan. Voice-activity detection on. Speech model: Automatic.</source>
        <translation>Nivel de escucha: Normal. Reconocimiento de canciones: Equilibrado, esperando la siguiente canción del plan. Detección de actividad de voz activada. Modelo de voz: Automático.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Audio Input</source>
        <translation>Entrada de audio</translation>
    </message>
    <message>
        <source>This input isn&apos;t connected. QIV listens to the system default until it&apos;s back.</source>
        <translation>Esta entrada no está conectada. QIV escucha la predeterminada del sistema hasta que vuelva.</translation>
    </message>
    <message>
        <source>Pick the microphone, audio interface, or loopback (e.g. BlackHole) QIV should listen to. Changing this restarts detection on the new input.</source>
        <translation>Elige el micrófono, la interfaz de audio o el loopback (p. ej. BlackHole) que QIV debe escuchar. Cambiar esto reinicia la detección con la nueva entrada.</translation>
    </message>
    <message>
        <source>Listen to</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>Inputs detection listens to</source>
        <translation>Entradas que escucha la detección</translation>
    </message>
    <message>
        <source>This input doesn&apos;t have all the chosen channels, so QIV listens to all of them.</source>
        <translation>Esta entrada no tiene todos los canales elegidos, así que QIV los escucha todos.</translation>
    </message>
    <message>
        <source>Detection hears only these inputs, mixed together. Pick the ones that carry the voices; leave the band out.</source>
        <translation>La detección solo oye estas entradas, mezcladas. Elige las que llevan las voces; deja fuera la banda.</translation>
    </message>
    <message>
        <source>How much of what QIV hears is in the voice range (about 80 Hz to 4 kHz), against the band&apos;s bass and cymbals.</source>
        <translation>Cuánto de lo que oye QIV está en el rango de la voz (de unos 80 Hz a 4 kHz), frente al bajo y los platillos de la banda.</translation>
    </message>
    <message>
        <source>Best for songs: a vocals-only send from the sound desk — the lead and choir mics, no band — into its own input. Then pick just those inputs above.</source>
        <translation>Lo mejor para las canciones: un envío solo de voces desde la consola de sonido (los micrófonos principal y del coro, sin banda) a su propia entrada. Luego elige solo esas entradas arriba.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>Entrada desconocida</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (no conectado)</translation>
    </message>
    <message>
        <source>Choose inputs</source>
        <translation>Elegir entradas</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Entrada %1</translation>
    </message>
    <message>
        <source>Start listening to check what QIV is hearing.</source>
        <translation>Empieza a escuchar para comprobar lo que oye QIV.</translation>
    </message>
    <message>
        <source>Voices clear</source>
        <translation>Voces claras</translation>
    </message>
    <message>
        <source>Band louder than voices — use a vocals-only send</source>
        <translation>La banda suena más fuerte que las voces: usa un envío solo de voces</translation>
    </message>
    <message>
        <source>Detection model</source>
        <translation>Modelo de detección</translation>
    </message>
    <message>
        <source>Automatic (recommended)</source>
        <translation>Automático (recomendado)</translation>
    </message>
    <message>
        <source>QIV picks: Large v3 Turbo where this PC keeps up, Base otherwise</source>
        <translation>QIV elige: Large v3 Turbo si esta PC puede seguirle el ritmo, si no Base</translation>
    </message>
    <message>
        <source>Large v3 Turbo — Multilingual</source>
        <translation>Large v3 Turbo — Multilingüe</translation>
    </message>
    <message>
        <source>30 languages · most accurate, best for songs · needs a fast PC</source>
        <translation>30 idiomas · el más preciso, el mejor para canciones · necesita una PC rápida</translation>
    </message>
    <message>
        <source>Base — Multilingual</source>
        <translation>Base — Multilingüe</translation>
    </message>
    <message>
        <source>30 languages · fast on any PC</source>
        <translation>30 idiomas · rápido en cualquier PC</translation>
    </message>
    <message>
        <source>Apply now (listening pauses ~10 s)</source>
        <translation>Aplicar ahora (la escucha se pausa ~10 s)</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Elegir archivo…</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>EN USO</translation>
    </message>
    <message>
        <source>NEXT START</source>
        <translation>PRÓXIMO INICIO</translation>
    </message>
    <message>
        <source>Using an included model.</source>
        <translation>Usando un modelo incluido.</translation>
    </message>
    <message>
        <source>Using the built-in English model.</source>
        <translation>Usando el modelo integrado en inglés.</translation>
    </message>
    <message>
        <source>On-device transcription needs a model.</source>
        <translation>La transcripción en el equipo necesita un modelo.</translation>
    </message>
    <message>
        <source>Or keep listening: the new model loads the next time you start.</source>
        <translation>O sigue escuchando: el nuevo modelo se carga la próxima vez que empieces.</translation>
    </message>
    <message>
        <source>The model loads when you start listening.</source>
        <translation>El modelo se carga cuando empiezas a escuchar.</translation>
    </message>
    <message>
        <source>Choose a detection model</source>
        <translation>Elige un modelo de detección</translation>
    </message>
    <message>
        <source>Whisper GGML model (*.bin)</source>
        <translation>Modelo Whisper GGML (*.bin)</translation>
    </message>
    <message>
        <source>Restart listening?</source>
        <translation>¿Reiniciar la escucha?</translation>
    </message>
    <message>
        <source>Listening stops for about 10 seconds while QIV switches over. Anything sung or said meanwhile is missed.</source>
        <translation>La escucha se detiene unos 10 segundos mientras QIV cambia. Todo lo que se cante o diga mientras tanto se pierde.</translation>
    </message>
    <message>
        <source>Restart listening</source>
        <translation>Reiniciar la escucha</translation>
    </message>
    <message>
        <source>Song Bank — Acoustic ID</source>
        <translation>Banco de canciones: ID acústico</translation>
    </message>
    <message>
        <source>Fingerprint your OWN recordings so QIV recognises a song by sound — ideal when you play an original or studio track. The audio never leaves this computer; only a compact fingerprint is stored, not the recording itself.</source>
        <translation>Toma la huella de TUS PROPIAS grabaciones para que QIV reconozca una canción por el sonido, ideal cuando tocas una pista original o de estudio. El audio nunca sale de esta computadora; solo se guarda una huella compacta, no la grabación.</translation>
    </message>
    <message>
        <source>Identify songs by sound</source>
        <translation>Identificar canciones por el sonido</translation>
    </message>
    <message>
        <source>When a recording in the bank is playing, QIV takes that song live and — if it has learned timing — follows it.</source>
        <translation>Cuando suena una grabación del banco, QIV pone esa canción en vivo y, si tiene tiempos aprendidos, la sigue.</translation>
    </message>
    <message>
        <source>Add recordings…</source>
        <translation>Agregar grabaciones…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Reveal folder</source>
        <translation>Mostrar la carpeta</translation>
    </message>
    <message>
        <source>Recordings are heard as soon as they are added. Acoustic ID runs only while the bank holds recordings: it matches those exact recordings, never a choir singing live. Nothing is uploaded; this is your own audio, fingerprinted on this machine.</source>
        <translation>Las grabaciones se reconocen en cuanto se agregan. El ID acústico solo funciona mientras el banco tiene grabaciones: reconoce esas grabaciones exactas, nunca a un coro cantando en vivo. No se sube nada; es tu propio audio, con la huella tomada en este equipo.</translation>
    </message>
    <message>
        <source>No recordings yet. Songs are still identified from the words that are sung; adding recordings here adds identification by sound as well.</source>
        <translation>Aún no hay grabaciones. Las canciones se siguen identificando por las palabras que se cantan; agregar grabaciones aquí suma la identificación por el sonido.</translation>
    </message>
    <message>
        <source>Recordings to fingerprint</source>
        <translation>Grabaciones para tomar la huella</translation>
    </message>
    <message>
        <source>Audio (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</source>
        <translation>Audio (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</translation>
    </message>
    <message>
        <source>The Song Bank file could not be written in %1.</source>
        <translation>No se pudo escribir el archivo del Banco de canciones en %1.</translation>
    </message>
    <message>
        <source>Some recordings could not be read</source>
        <translation>No se pudieron leer algunas grabaciones</translation>
    </message>
    <message>
        <source>Song Bank not saved</source>
        <translation>Banco de canciones no guardado</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recomendado</translation>
    </message>
    <message>
        <source>Your own values (set under Advanced). Pick a preset to go back.</source>
        <translation>Tus propios valores (definidos en Avanzado). Elige un ajuste predefinido para volver.</translation>
    </message>
    <message>
        <source>CUSTOM</source>
        <translation>PERSONALIZADO</translation>
    </message>
    <message>
        <source>Listening level</source>
        <translation>Nivel de escucha</translation>
    </message>
    <message>
        <source>Advanced — voice-activity thresholds</source>
        <translation>Avanzado: umbrales de actividad de voz</translation>
    </message>
    <message>
        <source>Voice-activity detection</source>
        <translation>Detección de actividad de voz</translation>
    </message>
    <message>
        <source>Skip chunks of silence to save CPU and avoid hallucinations.</source>
        <translation>Omite los fragmentos de silencio para ahorrar CPU y evitar alucinaciones.</translation>
    </message>
    <message>
        <source>Silence floor</source>
        <translation>Umbral de silencio</translation>
    </message>
    <message>
        <source>Bypass ceiling</source>
        <translation>Techo de omisión</translation>
    </message>
    <message>
        <source>Voice-activity detection skips chunks below the silence floor and force-transcribes chunks above the bypass ceiling. The floor always stays below the ceiling. Tweak only if you&apos;re seeing dropouts on quiet voices or hallucinations on instrumentals.</source>
        <translation>La detección de actividad de voz omite los fragmentos por debajo del umbral de silencio y transcribe siempre los que superan el techo de omisión. El umbral siempre queda por debajo del techo. Ajústalo solo si se pierden voces suaves o aparecen alucinaciones en partes instrumentales.</translation>
    </message>
    <message>
        <source>Your own value (set with the slider below). Pick a preset to go back.</source>
        <translation>Tu propio valor (definido con el control deslizante de abajo). Elige un ajuste predefinido para volver.</translation>
    </message>
    <message>
        <source>Minimum match confidence</source>
        <translation>Confianza mínima de coincidencia</translation>
    </message>
    <message>
        <source>A song match below this is ignored. Raise it if the wrong song is picked; lower it if real songs aren&apos;t detected.</source>
        <translation>Una coincidencia de canción por debajo de esto se ignora. Súbela si se elige la canción equivocada; bájala si no se detectan canciones reales.</translation>
    </message>
    <message>
        <source>Expect the next song in the plan</source>
        <translation>Esperar la siguiente canción del plan</translation>
    </message>
    <message>
        <source>Most services run in order: the song after the one that&apos;s up is found a little sooner. Other songs in the plan are unchanged.</source>
        <translation>La mayoría de los servicios siguen el orden: la canción después de la actual se encuentra un poco antes. Las demás canciones del plan no cambian.</translation>
    </message>
    <message>
        <source>Follow the song&apos;s structure</source>
        <translation>Seguir la estructura de la canción</translation>
    </message>
    <message>
        <source>Slides follow the song&apos;s order (verse, chorus, bridge) as well as the words heard: the right repeat of a chorus goes up and fewer slides jump by mistake. Off: slides follow the words alone.</source>
        <translation>Las diapositivas siguen el orden de la canción (estrofa, coro, puente) además de las palabras oídas: sube la repetición correcta del coro y hay menos saltos de diapositiva por error. Desactivado: las diapositivas siguen solo las palabras.</translation>
    </message>
    <message>
        <source>Match sung words to the sound</source>
        <translation>Relacionar las palabras cantadas con el sonido</translation>
    </message>
    <message>
        <source>QIV also listens for the sound of each song&apos;s own lyrics, not just the words it hears: songs are found sooner and slides keep up better when the words come through unclear. Uses a little more of the PC&apos;s graphics processor.</source>
        <translation>QIV también escucha el sonido de la letra de cada canción, no solo las palabras que oye: las canciones se encuentran antes y las diapositivas siguen mejor cuando las palabras llegan poco claras. Usa un poco más del procesador gráfico de la PC.</translation>
    </message>
    <message>
        <source>Not available in this copy of QIV: its sound model isn&apos;t installed.</source>
        <translation>No disponible en esta copia de QIV: su modelo de sonido no está instalado.</translation>
    </message>
    <message>
        <source>Song matching</source>
        <translation>Reconocimiento de canciones</translation>
    </message>
    <message>
        <source>QIV learns from your corrections: putting up a different song than it took or offered, taking back one of its takes, or taking a suggestion. Each new batch is first replayed on your recent services and kept only if detection gets no worse. Everything stays on this computer, as text. Nothing is uploaded.</source>
        <translation>QIV aprende de tus correcciones: poner una canción distinta de la que tomó u ofreció, deshacer una de sus decisiones o aceptar una sugerencia. Cada nuevo lote se prueba primero con tus servicios recientes y solo se conserva si la detección no empeora. Todo queda en esta computadora, como texto. No se sube nada.</translation>
    </message>
    <message>
        <source>Reset what QIV learned</source>
        <translation>Restablecer lo que QIV aprendió</translation>
    </message>
    <message>
        <source>What QIV learned</source>
        <translation>Lo que QIV aprendió</translation>
    </message>
    <message>
        <source>Lessons in use: %1</source>
        <translation>Lecciones en uso: %1</translation>
    </message>
    <message>
        <source>Waiting for the replay check: %1</source>
        <translation>Esperando la prueba de repetición: %1</translation>
    </message>
    <message>
        <source>Reset what QIV learned?</source>
        <translation>¿Restablecer lo que QIV aprendió?</translation>
    </message>
    <message>
        <source>QIV forgets every lesson and the services it saved to check them. Song detection goes back to what it knew when it was installed.</source>
        <translation>QIV olvida cada lección y los servicios que guardó para comprobarlas. La detección de canciones vuelve a lo que sabía cuando se instaló.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Demo / troubleshooting</source>
        <translation>Demo / solución de problemas</translation>
    </message>
    <message>
        <source>Sample phrases (demo)</source>
        <translation>Frases de ejemplo (demo)</translation>
    </message>
    <message>
        <source>Feeds fixed examples such as “John 3:16” and “Psalm 23” into detection instead of the microphone, for a demo or when there&apos;s no microphone.</source>
        <translation>Envía a la detección ejemplos fijos como “John 3:16” y “Psalm 23” en lugar del micrófono, para una demostración o cuando no hay micrófono.</translation>
    </message>
    <message>
        <source>While it&apos;s on, detection only suggests (SUGGEST) and the pill reads DEMO. It turns off when QIV restarts.</source>
        <translation>Mientras está activado, la detección solo sugiere (SUGERIR) y el indicador dice DEMO. Se desactiva cuando QIV se reinicia.</translation>
    </message>
    <message>
        <source>Restore recommended settings?</source>
        <translation>¿Restaurar la configuración recomendada?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>How loud the room is decides which sound QIV listens to. Fine-tune under Advanced.</source>
        <translation>Lo fuerte que suena la sala decide qué sonido escucha QIV. Ajústalo en Avanzado.</translation>
    </message>
    <message>
        <source>Voice-activity detection is off (Advanced), so every chunk is transcribed.</source>
        <translation>La detección de actividad de voz está desactivada (Avanzado), así que se transcribe cada fragmento.</translation>
    </message>
    <message numerus="yes">
        <source>%n recording(s) fingerprinted.</source>
        <translation>
            <numerusform>%n grabación con huella.</numerusform>
            <numerusform>%n grabaciones con huella.</numerusform>
        </translation>
    </message>
    <message>
        <source>Default. Listens on this computer: offline, free and private. With a Whisper model it hears many languages; without one, its built-in model hears English only and is weaker on real voices.</source>
        <translation>Predeterminado. Escucha en esta computadora: sin internet, gratis y privado. Con un modelo Whisper entiende muchos idiomas; sin él, su modelo integrado solo entiende inglés y le cuesta más con voces reales.</translation>
    </message>
    <message>
        <source>Cloud streaming via Deepgram&apos;s nova-3 model. Lower latency than on-device; needs the internet and a signed-in QIV account, no key of your own.</source>
        <translation>Transmisión en la nube con el modelo nova-3 de Deepgram. Menos retraso que en el equipo; necesita internet y una cuenta de QIV con la sesión iniciada, sin clave propia.</translation>
    </message>
    <message>
        <source>Cloud transcription runs through the QIV cloud service: it needs the internet and a signed-in QIV account, and no key of your own.</source>
        <translation>La transcripción en la nube pasa por el servicio en la nube de QIV: necesita internet y una cuenta de QIV con la sesión iniciada, y no hace falta una clave propia.</translation>
    </message>
    <message>
        <source>No Whisper model on this computer yet: download one above, or choose a model file.</source>
        <translation>Todavía no hay ningún modelo Whisper en esta computadora: descarga uno arriba, o elige un archivo de modelo.</translation>
    </message>
    <message>
        <source>Whisper models need a processor with AVX2, which this computer does not have: QIV listens with its built-in English model.</source>
        <translation>Los modelos Whisper necesitan un procesador con AVX2, y esta computadora no lo tiene: QIV escucha con su modelo integrado en inglés.</translation>
    </message>
    <message>
        <source>Downloading %1 (%2)…</source>
        <translation>Descargando %1 (%2)…</translation>
    </message>
    <message>
        <source>%1 hears real voices far better than the built-in English model. Download it (%2) into %3.</source>
        <translation>%1 entiende las voces reales mucho mejor que el modelo integrado en inglés. Descárgalo (%2) en %3.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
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
        <translation>el modelo integrado en inglés</translation>
    </message>
    <message>
        <source>Next start: %1</source>
        <translation>Próximo inicio: %1</translation>
    </message>
    <message>
        <source>Running now: %1</source>
        <translation>En uso ahora: %1</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSuggestionBanner</name>
    <message>
        <source>DETECTION SUGGESTS</source>
        <translation>LA DETECCIÓN SUGIERE</translation>
    </message>
    <message>
        <source>Suggestions this one replaced — take one live from here.</source>
        <translation>Sugerencias que esta reemplazó: pon una en vivo desde aquí.</translation>
    </message>
    <message>
        <source>TAKE LIVE Alt+↵</source>
        <translation>MOSTRAR EN VIVO Alt+↵</translation>
    </message>
    <message>
        <source>Take it live (Alt+Enter, from a keyboard or a clicker mapped to it).</source>
        <translation>Ponerla en vivo (Alt+Enter, desde un teclado o un control remoto asignado).</translation>
    </message>
    <message>
        <source>Dismiss (Esc)</source>
        <translation>Descartar (Esc)</translation>
    </message>
    <message>
        <source>Detection suggests %1</source>
        <translation>La detección sugiere %1</translation>
    </message>
    <message>
        <source>Take live: %1 (%2)</source>
        <translation>Mostrar en vivo: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 earlier</source>
        <translation>hace %1</translation>
    </message>
</context>
<context>
    <name>qiv::EditWorkspace</name>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(en blanco)</translation>
    </message>
    <message>
        <source>Choose background media</source>
        <translation>Elige los medios de fondo</translation>
    </message>
    <message>
        <source>Media (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</source>
        <translation>Medios (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>EDITAR</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Agregar elemento</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n slide(s)</source>
        <translation>
            <numerusform>%1 · %n diapositiva</numerusform>
            <numerusform>%1 · %n diapositivas</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>EN VIVO</translation>
    </message>
    <message>
        <source>Pick a cue to edit</source>
        <translation>Elige un elemento para editar</translation>
    </message>
    <message>
        <source>Edit is the authoring surface. Click any cue on the left to inspect or rewrite its slides; the live cursor is never disturbed.</source>
        <translation>Editar es el área de creación. Haz clic en cualquier elemento de la izquierda para revisar o reescribir sus diapositivas; el cursor en vivo nunca se altera.</translation>
    </message>
    <message>
        <source>Reflow…</source>
        <translation>Redistribuir…</translation>
    </message>
    <message>
        <source>In-place lyric editor with per-section slides.</source>
        <translation>Editor de letras en el mismo lugar, con diapositivas por sección.</translation>
    </message>
    <message>
        <source>Slide Grid…</source>
        <translation>Cuadrícula de diapositivas…</translation>
    </message>
    <message>
        <source>Full slide-grid view — click a slide to take it live.</source>
        <translation>Vista completa de la cuadrícula de diapositivas: haz clic en una diapositiva para ponerla en vivo.</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>Editar elemento…</translation>
    </message>
    <message>
        <source>Edit this cue&apos;s title, kind, and slides.</source>
        <translation>Edita el título, el tipo y las diapositivas de este elemento.</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>OMITIR</translation>
    </message>
    <message>
        <source>TOO LONG</source>
        <translation>DEMASIADO LARGO</translation>
    </message>
    <message>
        <source>Too long for a lower third. Right-click → Split in Two.</source>
        <translation>Demasiado largo para un cintillo. Clic derecho → Dividir en dos.</translation>
    </message>
    <message>
        <source>Layout: %1</source>
        <translation>Diseño: %1</translation>
    </message>
    <message>
        <source>Background set behind the slide’s words.</source>
        <translation>Fondo colocado detrás de las palabras de la diapositiva.</translation>
    </message>
    <message>
        <source>The slide now shows the chosen media.</source>
        <translation>La diapositiva ahora muestra los medios elegidos.</translation>
    </message>
    <message>
        <source>Label Color</source>
        <translation>Color de etiqueta</translation>
    </message>
    <message>
        <source>Edit Slide…</source>
        <translation>Editar diapositiva…</translation>
    </message>
    <message>
        <source>Split in Two</source>
        <translation>Dividir en dos</translation>
    </message>
    <message>
        <source>Enable (show live)</source>
        <translation>Activar (mostrar en vivo)</translation>
    </message>
    <message>
        <source>Disable (skip live)</source>
        <translation>Desactivar (omitir en vivo)</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Apply Theme (this cue)</source>
        <translation>Aplicar tema (este elemento)</translation>
    </message>
    <message>
        <source>Transition (this cue)</source>
        <translation>Transición (este elemento)</translation>
    </message>
    <message>
        <source>Default (crossfade)</source>
        <translation>Predeterminada (fundido)</translation>
    </message>
    <message>
        <source>Cut (instant)</source>
        <translation>Corte (instantáneo)</translation>
    </message>
    <message>
        <source>Crossfade — Fast</source>
        <translation>Fundido: rápido</translation>
    </message>
    <message>
        <source>Crossfade — Normal</source>
        <translation>Fundido: normal</translation>
    </message>
    <message>
        <source>Crossfade — Slow</source>
        <translation>Fundido: lento</translation>
    </message>
    <message>
        <source>Background Media…</source>
        <translation>Medios de fondo…</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>Borrar el fondo</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>%1 (not in this theme)</source>
        <translation>%1 (no está en este tema)</translation>
    </message>
</context>
<context>
    <name>qiv::ExperimentalFeaturesDialog</name>
    <message>
        <source>Experimental Features</source>
        <translation>Funciones experimentales</translation>
    </message>
    <message>
        <source>NDI Receive (Beta)</source>
        <translation>Recepción NDI (beta)</translation>
    </message>
    <message>
        <source>Enable NDI Receive</source>
        <translation>Activar la recepción NDI</translation>
    </message>
    <message>
        <source>NDI SDK not linked — toggle has no effect yet</source>
        <translation>NDI SDK no vinculado: la opción aún no tiene efecto</translation>
    </message>
    <message>
        <source>Requires the NewTek NDI SDK. When linked, QIV will discover NDI sources automatically and route them into the background layer.</source>
        <translation>Necesita el NewTek NDI SDK. Cuando esté vinculado, QIV encontrará las fuentes NDI automáticamente y las enviará a la capa de fondo.</translation>
    </message>
    <message>
        <source>Speaker Diarization (Beta)</source>
        <translation>Separación de oradores (beta)</translation>
    </message>
    <message>
        <source>Enable Speaker Diarization</source>
        <translation>Activar la separación de oradores</translation>
    </message>
    <message>
        <source>No model installed — using silence-gap detection</source>
        <translation>No hay modelo instalado: se usa la detección de pausas</translation>
    </message>
    <message>
        <source>No diarization model found. Using silence-gap detection (alternate speakers on pauses &gt; 1.5 s). Drop a diarization model into the app folder to enable full diarization.</source>
        <translation>No se encontró un modelo de separación de oradores. Se usa la detección de pausas (cambia de orador en pausas &gt; 1,5 s). Coloca un modelo de separación de oradores en la carpeta de la aplicación para activar la separación completa.</translation>
    </message>
</context>
<context>
    <name>qiv::ExternalImporter</name>
    <message>
        <source>no lyrics in it</source>
        <translation>no tiene letra</translation>
    </message>
    <message>
        <source>“%1” in the Library</source>
        <translation>“%1” en la Biblioteca</translation>
    </message>
    <message>
        <source>no songs found</source>
        <translation>no se encontraron canciones</translation>
    </message>
    <message>
        <source>service “%1”</source>
        <translation>servicio “%1”</translation>
    </message>
    <message>
        <source>“%1” in the running order</source>
        <translation>“%1” en el orden</translation>
    </message>
    <message>
        <source>couldn&apos;t read this deck</source>
        <translation>no se pudo leer esta presentación</translation>
    </message>
    <message>
        <source>couldn&apos;t read this file</source>
        <translation>no se pudo leer este archivo</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasDownloadDialog</name>
    <message>
        <source>Extras Download Manager</source>
        <translation>Administrador de descargas de extras</translation>
    </message>
    <message>
        <source>All Packages</source>
        <translation>Todos los paquetes</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Descargados</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>Descargar todo</translation>
    </message>
    <message>
        <source>PACKAGE</source>
        <translation>PAQUETE</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>TAMAÑO</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>ESTADO</translation>
    </message>
    <message>
        <source>Bibles</source>
        <translation>Biblias</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falló</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation>No descargado</translation>
    </message>
    <message>
        <source>Detection Models</source>
        <translation>Modelos de detección</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Descargando…</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasManager</name>
    <message>
        <source>Cannot write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>English only · fast on any computer</source>
        <translation>Solo inglés · rápido en cualquier computadora</translation>
    </message>
    <message>
        <source>Many languages · fast on any computer</source>
        <translation>Muchos idiomas · rápido en cualquier computadora</translation>
    </message>
    <message>
        <source>Many languages · the most accurate · needs a fast computer</source>
        <translation>Muchos idiomas · el más preciso · necesita una computadora rápida</translation>
    </message>
    <message>
        <source>Many languages · the smallest, least accurate</source>
        <translation>Muchos idiomas · el más pequeño y menos preciso</translation>
    </message>
    <message>
        <source>Not enough free space for %1: it needs %2, and the drive has %3 free.</source>
        <translation>No hay espacio suficiente para %1: necesita %2, y la unidad tiene %3 libres.</translation>
    </message>
    <message>
        <source>The drive is full: %1 could not be written.</source>
        <translation>La unidad está llena: no se pudo escribir %1.</translation>
    </message>
    <message>
        <source>The connection was lost before the download ended.</source>
        <translation>Se perdió la conexión antes de que terminara la descarga.</translation>
    </message>
    <message>
        <source>The download of %1 was damaged, so it was deleted. Try again.</source>
        <translation>La descarga de %1 llegó dañada, así que se eliminó. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The server stopped sending %1, so the download was given up.</source>
        <translation>El servidor dejó de enviar %1, así que se abandonó la descarga.</translation>
    </message>
    <message>
        <source>The server sent more of %1 than it announced, so the download was stopped.</source>
        <translation>El servidor envió más de %1 de lo que anunció, así que se detuvo la descarga.</translation>
    </message>
    <message>
        <source>The server sent %1 compressed (%2), which was not asked for, so it was not installed.</source>
        <translation>El servidor envió %1 comprimido (%2), lo que no se pidió, así que no se instaló.</translation>
    </message>
    <message>
        <source>%1 was not installed: %2.</source>
        <translation>%1 no se instaló: %2.</translation>
    </message>
</context>
<context>
    <name>qiv::FileRecordingOutput</name>
    <message>
        <source>already recording</source>
        <translation>ya se está grabando</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the file</source>
        <translation>no se pudo preparar el archivo</translation>
    </message>
    <message>
        <source>the encoder did not open</source>
        <translation>el codificador no se abrió</translation>
    </message>
    <message>
        <source>couldn&apos;t write to %1</source>
        <translation>no se pudo escribir en %1</translation>
    </message>
    <message>
        <source>couldn&apos;t start the file</source>
        <translation>no se pudo iniciar el archivo</translation>
    </message>
    <message>
        <source>no %1 encoder opened in this build</source>
        <translation>no se abrió ningún codificador %1 en esta versión</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>falló la configuración del video</translation>
    </message>
    <message>
        <source>no AAC encoder in this build</source>
        <translation>no hay codificador AAC en esta versión</translation>
    </message>
    <message>
        <source>the AAC encoder did not open</source>
        <translation>el codificador AAC no se abrió</translation>
    </message>
    <message>
        <source>no picture reached the recorder</source>
        <translation>no llegó ninguna imagen a la grabadora</translation>
    </message>
    <message>
        <source>the file could not be finished (is the disk full?)</source>
        <translation>no se pudo terminar el archivo (¿está lleno el disco?)</translation>
    </message>
</context>
<context>
    <name>qiv::FillColour</name>
    <message>
        <source>Fill</source>
        <translation>Rellenar</translation>
    </message>
</context>
<context>
    <name>qiv::HelpWindow</name>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>Ayuda de QIV Vavozarar</translation>
    </message>
    <message>
        <source>Search Help</source>
        <translation>Buscar en la Ayuda</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>No pages match “%1”.</source>
        <translation>Ninguna página coincide con “%1”.</translation>
    </message>
    <message>
        <source>Choose a topic on the left, or search.</source>
        <translation>Elige un tema a la izquierda o busca.</translation>
    </message>
    <message>
        <source>This page isn’t in your language yet, so it’s shown in English.</source>
        <translation>Esta página aún no está en tu idioma, así que se muestra en inglés.</translation>
    </message>
    <message>
        <source>Related</source>
        <translation>Relacionado</translation>
    </message>
    <message>
        <source>Still stuck?</source>
        <translation>¿Sigues con problemas?</translation>
    </message>
    <message>
        <source>Contact QIV support</source>
        <translation>Contactar al soporte de QIV</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>qiv::HoldingScreens</name>
    <message>
        <source>Be right back</source>
        <translation>Volvemos enseguida</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Starting soon</source>
        <translation>Comenzamos pronto</translation>
    </message>
    <message>
        <source>Thank you for watching</source>
        <translation>Gracias por acompañarnos</translation>
    </message>
</context>
<context>
    <name>qiv::HotPlugBanner</name>
    <message>
        <source>DISPLAY LOST</source>
        <translation>PANTALLA PERDIDA</translation>
    </message>
    <message>
        <source>REASSIGN</source>
        <translation>REASIGNAR</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>%1 disconnected — Ctrl+Shift+, to reassign</source>
        <translation>Se desconectó %1 — Ctrl+Shift+, para reasignar</translation>
    </message>
    <message numerus="yes">
        <source>%1 (+%n more) disconnected — Ctrl+Shift+, to reassign</source>
        <translation>
            <numerusform>Se desconectaron %1 (y %n más) — Ctrl+Shift+, para reasignar</numerusform>
            <numerusform>Se desconectaron %1 (y %n más) — Ctrl+Shift+, para reasignar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ISORecorder</name>
    <message>
        <source>ISO recording of %1 didn&apos;t start: %2</source>
        <translation>La grabación ISO de %1 no empezó: %2</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>no hay grabadora</translation>
    </message>
    <message>
        <source>An ISO recording couldn&apos;t be finished: %1</source>
        <translation>No se pudo terminar una grabación ISO: %1</translation>
    </message>
</context>
<context>
    <name>qiv::IdentifyOverlay</name>
    <message>
        <source>AUDIENCE</source>
        <translation>AUDIENCIA</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>ESCENARIO</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>SALIDA</translation>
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
        <translation>Importables</translation>
    </message>
    <message>
        <source>QIV files</source>
        <translation>Archivos QIV</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
</context>
<context>
    <name>qiv::ImportWizardDialog</name>
    <message>
        <source>Import Wizard</source>
        <translation>Asistente de importación</translation>
    </message>
    <message>
        <source>IMPORT WIZARD</source>
        <translation>ASISTENTE DE IMPORTACIÓN</translation>
    </message>
    <message>
        <source>Drop files here, or use “Add files…”</source>
        <translation>Suelta archivos aquí o usa “Agregar archivos…”</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>Agregar archivos…</translation>
    </message>
    <message>
        <source>Add ProRevozoruv folder…</source>
        <translation>Agregar carpeta de ProRevozoruv…</translation>
    </message>
    <message>
        <source>Take every presentation under a folder, including a whole ProRevozoruv library, in one pass.</source>
        <translation>Toma de una vez todas las presentaciones de una carpeta, incluida una biblioteca completa de ProRevozoruv.</translation>
    </message>
    <message>
        <source>Detected items — click Import to proceed.</source>
        <translation>Elementos detectados: haz clic en Importar para continuar.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Add files to import</source>
        <translation>Agregar archivos para importar</translation>
    </message>
    <message>
        <source>Choose a ProRevozoruv folder</source>
        <translation>Elige una carpeta de ProRevozoruv</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>No se encontró nada</translation>
    </message>
    <message>
        <source>No ProRevozoruv presentations under
%1

Presentations are .pro or .pro7 files. If this is a ProRevozoruv home folder, they live under Libraries.</source>
        <translation>No hay presentaciones de ProRevozoruv en
%1

Las presentaciones son archivos .pro o .pro7. Si esta es una carpeta personal de ProRevozoruv, están en Libraries.</translation>
    </message>
    <message>
        <source>Folder added</source>
        <translation>Carpeta agregada</translation>
    </message>
    <message>
        <source>Nothing to import.</source>
        <translation>No hay nada que importar.</translation>
    </message>
    <message>
        <source>• Skipped %1 — QIV can&apos;t import this kind of file</source>
        <translation>• Se omitió %1: QIV no puede importar este tipo de archivo</translation>
    </message>
    <message>
        <source>• Skipped %1 — no library available</source>
        <translation>• Se omitió %1: no hay biblioteca disponible</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install LibreOffice from https://www.libreoffice.org/download/ to get the real slides.</source>
        <translation>LibreOffice no está instalado: %1 se importó solo como texto. Instala LibreOffice desde https://www.libreoffice.org/download/ para obtener las diapositivas reales.</translation>
    </message>
    <message>
        <source>✓ Imported %1 (Media library)</source>
        <translation>✓ Importado %1 (biblioteca de medios)</translation>
    </message>
    <message>
        <source>• Skipped %1 — no lyrics in it</source>
        <translation>• Se omitió %1: no tiene letra</translation>
    </message>
    <message numerus="yes">
        <source>Found %n presentation(s).</source>
        <translation>
            <numerusform>Se encontró %n presentación.</numerusform>
            <numerusform>Se encontraron %n presentaciones.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them were already on the list.</source>
        <translation>
            <numerusform>%n de ellas ya estaba en la lista.</numerusform>
            <numerusform>%n de ellas ya estaban en la lista.</numerusform>
        </translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Importando…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>Importando %1…</translation>
    </message>
    <message>
        <source>Import cancelled: the rest of the queue was not imported.</source>
        <translation>Importación cancelada: el resto de la cola no se importó.</translation>
    </message>
    <message>
        <source>a song</source>
        <translation>una canción</translation>
    </message>
    <message>
        <source>a presentation in the library</source>
        <translation>una presentación en la biblioteca</translation>
    </message>
    <message>
        <source>a plan with its cues</source>
        <translation>un plan con sus elementos</translation>
    </message>
    <message>
        <source>a theme</source>
        <translation>un tema</translation>
    </message>
    <message>
        <source>the whole library: songs, media, themes and plans</source>
        <translation>toda la biblioteca: canciones, medios, temas y planes</translation>
    </message>
    <message>
        <source>the whole ProRevozoruv library: songs, media and plans</source>
        <translation>toda la biblioteca de ProRevozoruv: canciones, medios y planes</translation>
    </message>
    <message>
        <source>an item of the media library</source>
        <translation>un elemento de la biblioteca de medios</translation>
    </message>
    <message>
        <source>skipped — QIV can&apos;t import this kind of file</source>
        <translation>omitido — QIV no puede importar este tipo de archivo</translation>
    </message>
    <message>
        <source>skipped — no library available</source>
        <translation>omitido — no hay ninguna biblioteca disponible</translation>
    </message>
    <message>
        <source>%1   —   %2   →   %3</source>
        <translation>%1   —   %2   →   %3</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>IMAGEN</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>VIDEO</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>DESCONOCIDO</translation>
    </message>
    <message>
        <source>PLAIN TEXT</source>
        <translation>TEXTO SIMPLE</translation>
    </message>
    <message>
        <source>PRESENTATION</source>
        <translation>PRESENTACIÓN</translation>
    </message>
    <message>
        <source>BIBLE XML</source>
        <translation>BIBLIA XML</translation>
    </message>
    <message>
        <source>PROREVOZORUV HOME</source>
        <translation>CARPETA DE PROREVOZORUV</translation>
    </message>
    <message>
        <source>PROREVOZORUV THEME</source>
        <translation>TEMA DE PROREVOZORUV</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) queued</source>
        <translation>
            <numerusform>%n archivo en cola</numerusform>
            <numerusform>%n archivos en cola</numerusform>
        </translation>
    </message>
    <message>
        <source>skipped — not a text file</source>
        <translation>omitido — no es un archivo de texto</translation>
    </message>
    <message numerus="yes">
        <source>%n songs</source>
        <translation>
            <numerusform>%n canción</numerusform>
            <numerusform>%n canciones</numerusform>
        </translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>ORIGEN</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>VISTA PREVIA</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORTACIÓN</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>RESUMEN</translation>
    </message>
    <message>
        <source>✓ Imported %1 → %2 (%3, %4) — Library</source>
        <translation>✓ Importado %1 → %2 (%3, %4) — Biblioteca</translation>
    </message>
    <message numerus="yes">
        <source>%n sections</source>
        <translation>
            <numerusform>%n sección</numerusform>
            <numerusform>%n secciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n línea</numerusform>
            <numerusform>%n líneas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::Lane</name>
    <message>
        <source>Audience Visual</source>
        <translation>Visual para la audiencia</translation>
    </message>
    <message>
        <source>Stage Confidence</source>
        <translation>Monitor del escenario</translation>
    </message>
    <message>
        <source>Stream Graphic</source>
        <translation>Gráfico para la transmisión</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Utilidad</translation>
    </message>
    <message>
        <source>Audio / Translation</source>
        <translation>Audio / traducción</translation>
    </message>
</context>
<context>
    <name>qiv::LaunchPromptPill</name>
    <message>
        <source>Waiting for a quiet moment so it doesn&apos;t interrupt a live service. Click to open it now.</source>
        <translation>Esperando un momento tranquilo para no interrumpir un servicio en vivo. Haz clic para abrirlo ahora.</translation>
    </message>
    <message>
        <source>TOUR</source>
        <translation>RECORRIDO</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>NOVEDADES</translation>
    </message>
    <message>
        <source>PRIVACY CHOICE</source>
        <translation>PRIVACIDAD</translation>
    </message>
    <message>
        <source>USE QIV FOR</source>
        <translation>USAR QIV PARA</translation>
    </message>
</context>
<context>
    <name>qiv::LayerNoticeWatch</name>
    <message>
        <source>The “%1” look hides media.</source>
        <translation>La vista “%1” oculta los medios.</translation>
    </message>
    <message>
        <source>The “%1” look hides lower thirds.</source>
        <translation>La vista “%1” oculta los cintillos.</translation>
    </message>
    <message>
        <source>The “%1” look hides messages.</source>
        <translation>La vista “%1” oculta los mensajes.</translation>
    </message>
    <message>
        <source>Media is cleared (%1).</source>
        <translation>Los medios están borrados (%1).</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEDIOS</translation>
    </message>
    <message>
        <source>Show anyway</source>
        <translation>Mostrar de todos modos</translation>
    </message>
    <message>
        <source>This media cannot be played, so the audience does not see it: %1</source>
        <translation>Este archivo multimedia no se puede reproducir, así que la audiencia no lo ve: %1</translation>
    </message>
</context>
<context>
    <name>qiv::LearnTimingDialog</name>
    <message>
        <source>Learn Timing</source>
        <translation>Aprender tiempos</translation>
    </message>
    <message>
        <source>LEARN TIMING</source>
        <translation>APRENDER TIEMPOS</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Deshacer (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Rehacer (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Delete clip</source>
        <translation>Eliminar clip</translation>
    </message>
    <message>
        <source>space marks the next slide · drag to move · right edge trims · ⌫ deletes · Ctrl+Z undo</source>
        <translation>espacio marca la siguiente diapositiva · arrastra para mover · el borde derecho recorta · ⌫ elimina · Ctrl+Z deshace</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n slide(s)</source>
        <translation>
            <numerusform>%1 / %n diapositiva</numerusform>
            <numerusform>%1 / %n diapositivas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 px/s</source>
        <translation>%1 px/s</translation>
    </message>
    <message>
        <source>All placed</source>
        <translation>Todas colocadas</translation>
    </message>
    <message>
        <source>Mark Slide %1</source>
        <translation>Marcar diapositiva %1</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SIGUIENTE</translation>
    </message>
    <message>
        <source>playhead %1</source>
        <translation>cabezal %1</translation>
    </message>
    <message>
        <source>start detection (acoustic ID on) and play the recording</source>
        <translation>inicia la detección (con ID acústico) y reproduce la grabación</translation>
    </message>
</context>
<context>
    <name>qiv::LearnedTranscriptionsDialog</name>
    <message>
        <source>Learned Transcriptions</source>
        <translation>Transcripciones aprendidas</translation>
    </message>
    <message>
        <source>LEARNED TRANSCRIPTIONS</source>
        <translation>TRANSCRIPCIONES APRENDIDAS</translation>
    </message>
    <message>
        <source>CAPTURE A CORRECTION</source>
        <translation>CAPTURAR UNA CORRECCIÓN</translation>
    </message>
    <message>
        <source>Pick a cue…</source>
        <translation>Elige un elemento…</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>What Whisper heard, verbatim…</source>
        <translation>Lo que oyó Whisper, palabra por palabra…</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>No corrections yet. Capture one above to teach detection.</source>
        <translation>Aún no hay correcciones. Captura una arriba para enseñar a la detección.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Confidence: %1%</source>
        <translation>Confianza: %1%</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Diapositiva %1</translation>
    </message>
    <message>
        <source>Captured. Detection uses it from the next time it starts listening.</source>
        <translation>Capturada. La detección la usa desde la próxima vez que empiece a escuchar.</translation>
    </message>
    <message>
        <source>Not captured: this slide already has a line with these words.</source>
        <translation>No capturada: esta diapositiva ya tiene una línea con estas palabras.</translation>
    </message>
    <message>
        <source>(missing cue)</source>
        <translation>(elemento faltante)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entrada</numerusform>
            <numerusform>%n entradas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryList</name>
    <message>
        <source>LIBRARY</source>
        <translation>BIBLIOTECA</translation>
    </message>
    <message>
        <source>New song or presentation</source>
        <translation>Nueva canción o presentación</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>Nueva canción…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>Nueva presentación…</translation>
    </message>
    <message>
        <source>Search title or lyrics...</source>
        <translation>Buscar título o letra...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Songs</source>
        <translation>Canciones</translation>
    </message>
    <message>
        <source>Presentations</source>
        <translation>Presentaciones</translation>
    </message>
    <message>
        <source>No matches.</source>
        <translation>Sin coincidencias.</translation>
    </message>
    <message>
        <source>No songs in the library yet.</source>
        <translation>Aún no hay canciones en la biblioteca.</translation>
    </message>
    <message>
        <source>No presentations in the library yet.</source>
        <translation>Aún no hay presentaciones en la biblioteca.</translation>
    </message>
    <message>
        <source>Nothing in the library yet.</source>
        <translation>Aún no hay nada en la biblioteca.</translation>
    </message>
    <message>
        <source>Preview Song</source>
        <translation>Vista previa de la canción</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Cerrar la vista previa</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Agregar al plan</translation>
    </message>
    <message>
        <source>Edit Song…</source>
        <translation>Editar canción…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>Aprender tiempos…</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>Quitar de la Biblioteca</translation>
    </message>
    <message>
        <source>Edit Presentation…</source>
        <translation>Editar presentación…</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from the library? Cues already in the plan keep their words.</source>
        <translation>¿Quitar &quot;%1&quot; de la biblioteca? Los elementos que ya están en el plan conservan sus palabras.</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from the library? Cues already in the plan keep their words.</source>
        <translation>
            <numerusform>¿Quitar %n canción de la biblioteca? Los elementos que ya están en el plan conservan su letra.</numerusform>
            <numerusform>¿Quitar %n canciones de la biblioteca? Los elementos que ya están en el plan conservan su letra.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from Library</source>
        <translation>
            <numerusform>Quitar %n canción de la Biblioteca</numerusform>
            <numerusform>Quitar %n canciones de la Biblioteca</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryRowDelegate</name>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Agregar al plan</translation>
    </message>
    <message>
        <source>NOT SAVED</source>
        <translation>SIN GUARDAR</translation>
    </message>
</context>
<context>
    <name>qiv::LibrarySafetyBanner</name>
    <message>
        <source>RESTORE BACKUP</source>
        <translation>RESTAURAR COPIA</translation>
    </message>
    <message>
        <source>SHOW FILE</source>
        <translation>MOSTRAR ARCHIVO</translation>
    </message>
    <message>
        <source>SHOW BACKUPS</source>
        <translation>MOSTRAR COPIAS</translation>
    </message>
    <message>
        <source>START FRESH</source>
        <translation>EMPEZAR DE CERO</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>LIBRARY SET ASIDE — SAVING PAUSED</source>
        <translation>BIBLIOTECA APARTADA: GUARDADO EN PAUSA</translation>
    </message>
    <message>
        <source>RESTORED — RESTART TO LOAD</source>
        <translation>RESTAURADA: REINICIA PARA CARGARLA</translation>
    </message>
    <message>
        <source>The latest backup is back in place. Restart QIV when you are ready to load it; saving stays paused until then so nothing on screen overwrites it.</source>
        <translation>La copia de seguridad más reciente está de vuelta en su lugar. Reinicia QIV cuando quieras cargarla; hasta entonces el guardado sigue en pausa para que nada en pantalla la sobrescriba.</translation>
    </message>
    <message>
        <source>CHANGES ARE NOT BEING SAVED</source>
        <translation>LOS CAMBIOS NO SE ESTÁN GUARDANDO</translation>
    </message>
    <message>
        <source>The library backup could not be written. Check the free space in the backups folder.</source>
        <translation>No se pudo escribir la copia de seguridad de la biblioteca. Revisa el espacio libre en la carpeta de copias.</translation>
    </message>
    <message>
        <source>No readable backup was found. Use Show Backups to pick a file by hand.</source>
        <translation>No se encontró ninguna copia legible. Usa Mostrar copias para elegir un archivo a mano.</translation>
    </message>
    <message>
        <source>%1, so it was set aside, not deleted.</source>
        <translation>%1, así que la biblioteca se apartó en lugar de borrarse.</translation>
    </message>
    <message>
        <source>%1, so it was moved aside, not deleted, to %2.</source>
        <translation>%1, así que la biblioteca se movió a %2 en lugar de borrarse.</translation>
    </message>
    <message>
        <source>LIBRARY JOURNAL KEPT ASIDE</source>
        <translation>REGISTRO DE LA BIBLIOTECA APARTADO</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n change(s) kept in memory, saved as soon as the library can be written; quitting before then loses them.</source>
        <translation>
            <numerusform>%1 — %n cambio se conserva en memoria y se guardará en cuanto se pueda escribir en la biblioteca; si sales antes, se perderá.</numerusform>
            <numerusform>%1 — %n cambios se conservan en memoria y se guardarán en cuanto se pueda escribir en la biblioteca; si sales antes, se perderán.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LiveLevelMeter</name>
    <message>
        <source>Mic level</source>
        <translation>Nivel del micrófono</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>No llega sonido a QIV.</translation>
    </message>
    <message>
        <source>Mic level %1%</source>
        <translation>Nivel del micrófono %1%</translation>
    </message>
</context>
<context>
    <name>qiv::LiveOutputWindow</name>
    <message>
        <source>QIV Output</source>
        <translation>Salida de QIV</translation>
    </message>
</context>
<context>
    <name>qiv::LookEditorDialog</name>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Slide</source>
        <comment>layer</comment>
        <translation>Diapositiva</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medios</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Anuncios</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>Entrada de video</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>Editor de vistas</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>VISTAS</translation>
    </message>
    <message>
        <source>New Look</source>
        <translation>Nueva vista</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Edit Look</source>
        <translation>Editar vista</translation>
    </message>
    <message>
        <source>ON SCREEN NOW</source>
        <translation>EN PANTALLA AHORA</translation>
    </message>
    <message>
        <source>Each screen can have its own theme and visible layers under this Look.</source>
        <translation>Cada pantalla puede tener su propio tema y sus capas visibles en esta vista.</translation>
    </message>
    <message>
        <source>Save keeps your changes. The screens change when you press Make Live.</source>
        <translation>Guardar conserva tus cambios. Las pantallas cambian cuando pulsas Poner en vivo.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>Quitar de las pantallas</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>Quitar esta vista de las pantallas. Vuelven al tema aplicado.</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Poner en vivo</translation>
    </message>
    <message>
        <source>Save this Look and put it on the screens now.</source>
        <translation>Guardar esta vista y ponerla en las pantallas ahora.</translation>
    </message>
    <message>
        <source>IDENTITY</source>
        <translation>IDENTIDAD</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Look name</source>
        <translation>Nombre de la vista</translation>
    </message>
    <message>
        <source>ALL SCREENS</source>
        <translation>TODAS LAS PANTALLAS</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>(per-screen)</source>
        <translation>(por pantalla)</translation>
    </message>
    <message>
        <source>PER-SCREEN SETTINGS</source>
        <translation>AJUSTES POR PANTALLA</translation>
    </message>
    <message>
        <source>Delete Look</source>
        <translation>Eliminar vista</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>¿Eliminar “%1”? No se puede deshacer.</translation>
    </message>
    <message>
        <source>Every screen follows its own setting below.</source>
        <translation>Cada pantalla sigue su propio ajuste de abajo.</translation>
    </message>
    <message>
        <source>Every screen uses this theme, whatever the cue says. A screen with its own theme below still wins.</source>
        <translation>Todas las pantallas usan este tema, diga lo que diga el elemento. Una pantalla con su propio tema abajo tiene prioridad.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>EN VIVO</translation>
    </message>
    <message>
        <source>(No screens defined in this presentation)</source>
        <translation>(No hay pantallas definidas en esta presentación)</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Give it its own screen</source>
        <translation>Darle su propia pantalla</translation>
    </message>
    <message>
        <source>Move this output to a screen of its own, so this Look can give it a different theme and layers.</source>
        <translation>Pasa esta salida a una pantalla propia, para que esta vista pueda darle un tema y capas distintos.</translation>
    </message>
    <message>
        <source>These outputs show the same picture. To treat one differently, give it its own screen.</source>
        <translation>Estas salidas muestran la misma imagen. Para tratar una de otra manera, dale su propia pantalla.</translation>
    </message>
    <message>
        <source>(no override)</source>
        <translation>(sin reemplazo)</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Capas</translation>
    </message>
    <message>
        <source>%1 layer</source>
        <translation>Capa %1</translation>
    </message>
    <message>
        <source>LAYER</source>
        <translation>CAPA</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>OPACIDAD</translation>
    </message>
    <message>
        <source>BLEND</source>
        <translation>MEZCLA</translation>
    </message>
    <message>
        <source>TRANSITION</source>
        <translation>TRANSICIÓN</translation>
    </message>
</context>
<context>
    <name>qiv::LooksWorkspace</name>
    <message>
        <source>Click to pick. Double-click or Make Live to put it on the screens.</source>
        <translation>Haz clic para elegir. Doble clic o Poner en vivo para ponerlo en las pantallas.</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Poner en vivo</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>Quitar de las pantallas</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>Quitar esta vista de las pantallas. Vuelven al tema aplicado.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>EN VIVO</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>TEMAS</translation>
    </message>
    <message>
        <source>Edit Themes</source>
        <translation>Editar temas</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>VISTAS</translation>
    </message>
    <message>
        <source>Edit Looks</source>
        <translation>Editar vistas</translation>
    </message>
    <message>
        <source>Delete theme</source>
        <translation>Eliminar tema</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 seleccionados</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Delete this theme? This cannot be undone.</source>
        <translation>¿Eliminar este tema? No se puede deshacer.</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>Eliminar temas</translation>
    </message>
    <message>
        <source>No Looks authored. A Look is a named per-screen theme assignment — for example, Worship&apos;s audience screen on a warm theme while the stage screen runs a high-contrast cue list.</source>
        <translation>No hay vistas creadas. Una vista es una asignación de temas por pantalla con nombre; por ejemplo, la pantalla de audiencia de Adoración con un tema cálido mientras la pantalla de escenario muestra una lista de elementos de alto contraste.</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s)</source>
        <translation>
            <numerusform>%n pantalla</numerusform>
            <numerusform>%n pantallas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes</source>
        <translation>
            <numerusform>Eliminar %n tema</numerusform>
            <numerusform>Eliminar %n temas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>¿Eliminar %n tema? No se puede deshacer.</numerusform>
            <numerusform>¿Eliminar %n temas? No se puede deshacer.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdForm</name>
    <message>
        <source>Lower Third</source>
        <translation>Cintillo</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>CINTILLO</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TÍTULO</translation>
    </message>
    <message>
        <source>SUBTITLE (optional)</source>
        <translation>SUBTÍTULO (opcional)</translation>
    </message>
    <message>
        <source>DESIGN</source>
        <translation>DISEÑO</translation>
    </message>
    <message>
        <source>Theme default (%1)</source>
        <translation>Predeterminado del tema (%1)</translation>
    </message>
    <message>
        <source>Hide automatically</source>
        <translation>Ocultar automáticamente</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>ALIGNMENT</source>
        <translation>ALINEACIÓN</translation>
    </message>
    <message>
        <source>BOTTOM MARGIN</source>
        <translation>MARGEN INFERIOR</translation>
    </message>
    <message>
        <source>BACKGROUND OPACITY</source>
        <translation>OPACIDAD DEL FONDO</translation>
    </message>
    <message>
        <source>TITLE SIZE</source>
        <translation>TAMAÑO DEL TÍTULO</translation>
    </message>
    <message>
        <source>SUBTITLE SIZE</source>
        <translation>TAMAÑO DEL SUBTÍTULO</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>ACENTO</translation>
    </message>
    <message>
        <source>TEXT COLOR</source>
        <translation>COLOR DEL TEXTO</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation>Color de acento</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Color del texto</translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdsDialog</name>
    <message>
        <source>Lower Thirds</source>
        <translation>Cintillos</translation>
    </message>
    <message>
        <source>LOWER THIRDS</source>
        <translation>CINTILLOS</translation>
    </message>
    <message>
        <source>New lower third</source>
        <translation>Nuevo cintillo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No lower thirds yet</source>
        <translation>Aún no hay cintillos</translation>
    </message>
    <message>
        <source>Tap + to create one — e.g. speaker name and role.</source>
        <translation>Toca + para crear uno; p. ej. el nombre y el cargo de quien habla.</translation>
    </message>
    <message>
        <source>Create Lower Third</source>
        <translation>Crear cintillo</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(sin título)</translation>
    </message>
    <message>
        <source>hides after %1 s</source>
        <translation>se oculta después de %1 s</translation>
    </message>
    <message>
        <source>Already in Cue Plan</source>
        <translation>Ya está en el plan</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Agregar al plan</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>HIDE</source>
        <translation>OCULTAR</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>LANZAR</translation>
    </message>
</context>
<context>
    <name>qiv::MediaTray</name>
    <message>
        <source>Collapse / expand the media tray</source>
        <translation>Contraer / expandir la bandeja de medios</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEDIOS</translation>
    </message>
    <message>
        <source>Search media…</source>
        <translation>Buscar medios…</translation>
    </message>
    <message>
        <source>Show favorites only</source>
        <translation>Mostrar solo favoritos</translation>
    </message>
    <message>
        <source>ADD FILES</source>
        <translation>AGREGAR</translation>
    </message>
    <message>
        <source>Thumbnail size</source>
        <translation>Tamaño de las miniaturas</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>%1 en total</translation>
    </message>
    <message>
        <source>PLAYLISTS</source>
        <translation>LISTAS</translation>
    </message>
    <message>
        <source>New playlist, folder or smart playlist</source>
        <translation>Nueva lista, carpeta o lista inteligente</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>No se eligió ninguna carpeta</translation>
    </message>
    <message>
        <source>Plays through on its own</source>
        <translation>Se reproduce de principio a fin por sí sola</translation>
    </message>
    <message>
        <source>Drop files here, or click Add Files.</source>
        <translation>Suelta archivos aquí o haz clic en Agregar.</translation>
    </message>
    <message>
        <source>“%1” is empty</source>
        <translation>“%1” está vacía</translation>
    </message>
    <message>
        <source>Folders hold playlists, not media</source>
        <translation>Las carpetas contienen listas, no medios</translation>
    </message>
    <message>
        <source>Select a playlist inside it, or right-click to add one.</source>
        <translation>Elige una lista dentro de ella o haz clic derecho para agregar una.</translation>
    </message>
    <message>
        <source>This smart playlist&apos;s folder can&apos;t be found</source>
        <translation>No se encuentra la carpeta de esta lista inteligente</translation>
    </message>
    <message>
        <source>This folder has no media in it</source>
        <translation>Esta carpeta no tiene medios</translation>
    </message>
    <message>
        <source>Right-click the playlist to choose a folder.</source>
        <translation>Haz clic derecho en la lista para elegir una carpeta.</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>Archivo multimedia no encontrado: %1</translation>
    </message>
    <message>
        <source>On screen now</source>
        <translation>En pantalla ahora</translation>
    </message>
    <message>
        <source>Playing as the background</source>
        <translation>Reproduciéndose como fondo</translation>
    </message>
    <message>
        <source>Playing — click again to stop</source>
        <translation>Reproduciéndose: haz clic otra vez para detener</translation>
    </message>
    <message>
        <source>You can&apos;t add files to a smart playlist</source>
        <translation>No puedes agregar archivos a una lista inteligente</translation>
    </message>
    <message>
        <source>A smart playlist shows whatever is in its folder. Put the files in that folder, or choose another playlist.</source>
        <translation>Una lista inteligente muestra lo que haya en su carpeta. Pon los archivos en esa carpeta o elige otra lista.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Add media to the library</source>
        <translation>Agregar medios a la biblioteca</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el administrador de archivos</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Scale to Fit</source>
        <translation>Escalar para ajustar</translation>
    </message>
    <message>
        <source>Scale to Fill</source>
        <translation>Escalar para rellenar</translation>
    </message>
    <message>
        <source>Stretch to Fill</source>
        <translation>Estirar para rellenar</translation>
    </message>
    <message>
        <source>Scale + Blur</source>
        <translation>Escalar + desenfocar</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Reproducir una vez</translation>
    </message>
    <message>
        <source>Default (loop)</source>
        <translation>Predeterminado (repetir)</translation>
    </message>
    <message>
        <source>Default (play once)</source>
        <translation>Predeterminado (reproducir una vez)</translation>
    </message>
    <message>
        <source>Color Tag</source>
        <translation>Etiqueta de color</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Agregar a la lista</translation>
    </message>
    <message>
        <source>(no playlists)</source>
        <translation>(no hay listas)</translation>
    </message>
    <message>
        <source>New Playlist…</source>
        <translation>Nueva lista…</translation>
    </message>
    <message>
        <source>Remove from Playlist</source>
        <translation>Quitar de la lista</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Primer plano</translation>
    </message>
    <message>
        <source>Send to Background</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Send Live</source>
        <translation>Enviar en vivo</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>Borrar el fondo</translation>
    </message>
    <message>
        <source>When Video Ends</source>
        <translation>Al terminar el video</translation>
    </message>
    <message>
        <source>Hold Last Frame</source>
        <translation>Mantener el último fotograma</translation>
    </message>
    <message>
        <source>Black After Last Frame</source>
        <translation>Negro tras el último fotograma</translation>
    </message>
    <message>
        <source>Clear After Last Frame</source>
        <translation>Borrar tras el último fotograma</translation>
    </message>
    <message>
        <source>Fade to Black</source>
        <translation>Fundido a negro</translation>
    </message>
    <message>
        <source>Fade to Clear</source>
        <translation>Borrar con fundido</translation>
    </message>
    <message>
        <source>Remove from library</source>
        <translation>Quitar de la biblioteca</translation>
    </message>
    <message>
        <source>Locate Missing File</source>
        <translation>Localizar archivo faltante</translation>
    </message>
    <message>
        <source>Other missing files were also found in %1.</source>
        <translation>También se encontraron otros archivos faltantes en %1.</translation>
    </message>
    <message>
        <source>New Playlist</source>
        <translation>Nueva lista</translation>
    </message>
    <message>
        <source>New Playlist Folder</source>
        <translation>Nueva carpeta de listas</translation>
    </message>
    <message>
        <source>New Smart Playlist…</source>
        <translation>Nueva lista inteligente…</translation>
    </message>
    <message>
        <source>Untitled Folder</source>
        <translation>Carpeta sin título</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>New Smart Playlist</source>
        <translation>Nueva lista inteligente</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Delete “%1” and everything in it?</source>
        <translation>¿Eliminar “%1” y todo su contenido?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Smart Playlist Behavior</source>
        <translation>Comportamiento de la lista inteligente</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir la ubicación del archivo</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>Cambiar carpeta…</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Cambiar carpeta</translation>
    </message>
    <message>
        <source>Play Through</source>
        <translation>Reproducción continua</translation>
    </message>
    <message>
        <source>Off — wait for me</source>
        <translation>Desactivada: espérame</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>En orden</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Start Again After the Last</source>
        <translation>Volver a empezar después del último</translation>
    </message>
    <message>
        <source>Show Each Picture For</source>
        <translation>Mostrar cada imagen durante</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>Start Playing</source>
        <translation>Empezar a reproducir</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Dejar de reproducir</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Mover a</translation>
    </message>
    <message>
        <source>Top Level</source>
        <translation>Nivel superior</translation>
    </message>
    <message>
        <source>No Videos yet</source>
        <translation>Aún no hay videos</translation>
    </message>
    <message>
        <source>No Motions yet</source>
        <translation>Aún no hay motions</translation>
    </message>
    <message>
        <source>No Audio yet</source>
        <translation>Aún no hay audio</translation>
    </message>
    <message>
        <source>No Slides yet</source>
        <translation>Aún no hay diapositivas</translation>
    </message>
    <message>
        <source>No Photos yet</source>
        <translation>Aún no hay fotos</translation>
    </message>
    <message numerus="yes">
        <source>Reconnected %n files</source>
        <translation>
            <numerusform>%n archivo reconectado</numerusform>
            <numerusform>%n archivos reconectados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlists and folders inside it will be deleted too. The media stays in the library.</source>
        <translation>
            <numerusform>También se eliminará %n lista o carpeta que contiene. Los medios se quedan en la biblioteca.</numerusform>
            <numerusform>También se eliminarán %n listas y carpetas que contiene. Los medios se quedan en la biblioteca.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::MicProcessingSection</name>
    <message>
        <source>Microphone clean-up</source>
        <translation>Limpieza del micrófono</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Singing</source>
        <translation>Canto</translation>
    </message>
    <message>
        <source>Microphone preset</source>
        <translation>Ajuste del micrófono</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Show detailed settings</source>
        <translation>Mostrar la configuración detallada</translation>
    </message>
    <message>
        <source>High-pass</source>
        <translation>Pasa altos</translation>
    </message>
    <message>
        <source>High-pass frequency</source>
        <translation>Frecuencia del pasa altos</translation>
    </message>
    <message>
        <source>Noise suppression</source>
        <translation>Supresión de ruido</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Fuerte</translation>
    </message>
    <message>
        <source>Noise gate</source>
        <translation>Puerta de ruido</translation>
    </message>
    <message>
        <source>Gate threshold</source>
        <translation>Umbral de la puerta</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>Ecualizador</translation>
    </message>
    <message>
        <source>Low (120 Hz)</source>
        <translation>Graves (120 Hz)</translation>
    </message>
    <message>
        <source>Mid (1 kHz)</source>
        <translation>Medios (1 kHz)</translation>
    </message>
    <message>
        <source>High (8 kHz)</source>
        <translation>Agudos (8 kHz)</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compresor</translation>
    </message>
    <message>
        <source>On the input only, before it joins QIV’s sound. Noise suppression adds 10 ms, which QIV takes off the sync offset.</source>
        <translation>Solo en la entrada, antes de que se una al sonido de QIV. La supresión de ruido agrega 10 ms, que QIV descuenta del desfase de sincronía.</translation>
    </message>
    <message>
        <source>Hide detailed settings</source>
        <translation>Ocultar la configuración detallada</translation>
    </message>
    <message>
        <source>Low rumble filter</source>
        <translation>Filtro de retumbe</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Reducción de ruido</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Puerta</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Gate open</source>
        <translation>Puerta abierta</translation>
    </message>
    <message>
        <source>Gate closed</source>
        <translation>Puerta cerrada</translation>
    </message>
</context>
<context>
    <name>qiv::ModeVocabulary</name>
    <message>
        <source>Sermon</source>
        <translation>Sermón</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Charla</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Guion</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segmento</translation>
    </message>
    <message>
        <source>End Service</source>
        <translation>Terminar servicio</translation>
    </message>
    <message>
        <source>End Event</source>
        <translation>Terminar evento</translation>
    </message>
    <message>
        <source>End Lesson</source>
        <translation>Terminar lección</translation>
    </message>
    <message>
        <source>End Show</source>
        <translation>Terminar espectáculo</translation>
    </message>
    <message>
        <source>End Episode</source>
        <translation>Terminar episodio</translation>
    </message>
    <message>
        <source>Hold / Resume Service</source>
        <translation>Pausar / reanudar servicio</translation>
    </message>
    <message>
        <source>Hold / Resume Event</source>
        <translation>Pausar / reanudar evento</translation>
    </message>
    <message>
        <source>Hold / Resume Lesson</source>
        <translation>Pausar / reanudar lección</translation>
    </message>
    <message>
        <source>Hold / Resume Show</source>
        <translation>Pausar / reanudar espectáculo</translation>
    </message>
    <message>
        <source>Hold / Resume Episode</source>
        <translation>Pausar / reanudar episodio</translation>
    </message>
    <message>
        <source>(end of service)</source>
        <translation>(fin del servicio)</translation>
    </message>
    <message>
        <source>(end of event)</source>
        <translation>(fin del evento)</translation>
    </message>
    <message>
        <source>(end of lesson)</source>
        <translation>(fin de la lección)</translation>
    </message>
    <message>
        <source>(end of show)</source>
        <translation>(fin del espectáculo)</translation>
    </message>
    <message>
        <source>(end of episode)</source>
        <translation>(fin del episodio)</translation>
    </message>
    <message>
        <source>End of the service plan</source>
        <translation>Fin del plan del servicio</translation>
    </message>
    <message>
        <source>End of the event plan</source>
        <translation>Fin del plan del evento</translation>
    </message>
    <message>
        <source>End of the lesson plan</source>
        <translation>Fin del plan de la lección</translation>
    </message>
    <message>
        <source>End of the running order</source>
        <translation>Fin del orden de la función</translation>
    </message>
    <message>
        <source>End of the rundown</source>
        <translation>Fin de la escaleta</translation>
    </message>
    <message>
        <source>NEW SERVICE PLAN</source>
        <translation>NUEVO PLAN DEL SERVICIO</translation>
    </message>
    <message>
        <source>NEW EVENT PLAN</source>
        <translation>NUEVO PLAN DEL EVENTO</translation>
    </message>
    <message>
        <source>NEW LESSON PLAN</source>
        <translation>NUEVO PLAN DE LECCIÓN</translation>
    </message>
    <message>
        <source>NEW RUNNING ORDER</source>
        <translation>NUEVO ORDEN DE LA FUNCIÓN</translation>
    </message>
    <message>
        <source>NEW RUNDOWN</source>
        <translation>NUEVA ESCALETA</translation>
    </message>
    <message>
        <source>e.g. Sunday Service</source>
        <translation>p. ej. Servicio dominical</translation>
    </message>
    <message>
        <source>e.g. Annual Conference</source>
        <translation>p. ej. Conferencia anual</translation>
    </message>
    <message>
        <source>e.g. Biology 101 — Week 3</source>
        <translation>p. ej. Biología 101, semana 3</translation>
    </message>
    <message>
        <source>e.g. Opening Night</source>
        <translation>p. ej. Noche de estreno</translation>
    </message>
    <message>
        <source>e.g. Episode 12</source>
        <translation>p. ej. Episodio 12</translation>
    </message>
    <message>
        <source>Optional label (e.g. Sermon)</source>
        <translation>Etiqueta opcional (p. ej. Sermón)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Keynote)</source>
        <translation>Etiqueta opcional (p. ej. Ponencia principal)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Lecture)</source>
        <translation>Etiqueta opcional (p. ej. Clase)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Act One)</source>
        <translation>Etiqueta opcional (p. ej. Primer acto)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Interview)</source>
        <translation>Etiqueta opcional (p. ej. Entrevista)</translation>
    </message>
    <message>
        <source>e.g. Pastor John Mensah</source>
        <translation>p. ej. Pastor Juan Mensah</translation>
    </message>
    <message>
        <source>e.g. Dr. Ada Okafor</source>
        <translation>p. ej. Dra. Ada Okafor</translation>
    </message>
    <message>
        <source>e.g. Ms. Clara Jensen</source>
        <translation>p. ej. Prof. Clara Jensen</translation>
    </message>
    <message>
        <source>e.g. Lady Macbeth</source>
        <translation>p. ej. Lady Macbeth</translation>
    </message>
    <message>
        <source>e.g. Samuel Adeyemi</source>
        <translation>p. ej. Samuel Adeyemi</translation>
    </message>
    <message>
        <source>e.g. Senior Pastor, Grace Chapel</source>
        <translation>p. ej. Pastor principal, Capilla Gracia</translation>
    </message>
    <message>
        <source>e.g. Chief Executive, Northwind Ltd</source>
        <translation>p. ej. Director general, Northwind Ltd</translation>
    </message>
    <message>
        <source>e.g. Science Teacher, Hillside School</source>
        <translation>p. ej. Profesora de ciencias, Escuela Hillside</translation>
    </message>
    <message>
        <source>e.g. Played by Maria Lindqvist</source>
        <translation>p. ej. Interpretada por Maria Lindqvist</translation>
    </message>
    <message>
        <source>e.g. Founder, Brightwave Studio</source>
        <translation>p. ej. Fundador, Brightwave Studio</translation>
    </message>
    <message>
        <source>Also add to current service</source>
        <translation>Agregar también al servicio actual</translation>
    </message>
    <message>
        <source>Also add to current event</source>
        <translation>Agregar también al evento actual</translation>
    </message>
    <message>
        <source>Also add to current lesson</source>
        <translation>Agregar también a la lección actual</translation>
    </message>
    <message>
        <source>Also add to current show</source>
        <translation>Agregar también al espectáculo actual</translation>
    </message>
    <message>
        <source>Also add to current episode</source>
        <translation>Agregar también al episodio actual</translation>
    </message>
    <message>
        <source>Take the order of service live from the top and auto-advance through it</source>
        <translation>Poner en vivo el orden del servicio desde el inicio y avanzar automáticamente</translation>
    </message>
    <message>
        <source>Take the event plan live from the top and auto-advance through it</source>
        <translation>Poner en vivo el plan del evento desde el inicio y avanzar automáticamente</translation>
    </message>
    <message>
        <source>Take the lesson plan live from the top and auto-advance through it</source>
        <translation>Poner en vivo el plan de la lección desde el inicio y avanzar automáticamente</translation>
    </message>
    <message>
        <source>Take the running order live from the top and auto-advance through it</source>
        <translation>Poner en vivo el orden de la función desde el inicio y avanzar automáticamente</translation>
    </message>
    <message>
        <source>Take the rundown live from the top and auto-advance through it</source>
        <translation>Poner en vivo la escaleta desde el inicio y avanzar automáticamente</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>QIV pondrá este orden del servicio al aire automáticamente a la hora elegida.</translation>
    </message>
    <message>
        <source>QIV will take this event plan On Air automatically at the chosen time.</source>
        <translation>QIV pondrá este plan del evento al aire automáticamente a la hora elegida.</translation>
    </message>
    <message>
        <source>QIV will take this lesson plan On Air automatically at the chosen time.</source>
        <translation>QIV pondrá este plan de la lección al aire automáticamente a la hora elegida.</translation>
    </message>
    <message>
        <source>QIV will take this running order On Air automatically at the chosen time.</source>
        <translation>QIV pondrá este orden de la función al aire automáticamente a la hora elegida.</translation>
    </message>
    <message>
        <source>QIV will take this rundown On Air automatically at the chosen time.</source>
        <translation>QIV pondrá esta escaleta al aire automáticamente a la hora elegida.</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Iglesia</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Educación</translation>
    </message>
    <message>
        <source>Stage (theatre)</source>
        <translation>Escenario (teatro)</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Televisión</translation>
    </message>
</context>
<context>
    <name>qiv::NdiSender</name>
    <message>
        <source>NDI runtime not found — install NDI, then relaunch QIV.</source>
        <translation>No se encontró el runtime de NDI: instala NDI y vuelve a abrir QIV.</translation>
    </message>
    <message>
        <source>NDI sender could not be created.</source>
        <translation>No se pudo crear el emisor NDI.</translation>
    </message>
    <message>
        <source>NDI sender did not stop cleanly; left running to avoid a crash.</source>
        <translation>El emisor NDI no se detuvo bien; se dejó funcionando para evitar un fallo.</translation>
    </message>
</context>
<context>
    <name>qiv::ObjectCanvasWidget</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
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
        <translation>Bienvenidos a casa</translation>
    </message>
    <message>
        <source>Sunday Service · 10 am</source>
        <translation>Servicio dominical · 10 a. m.</translation>
    </message>
    <message>
        <source>Love God</source>
        <translation>Amar a Dios</translation>
    </message>
    <message>
        <source>Love people</source>
        <translation>Amar a las personas</translation>
    </message>
    <message>
        <source>Serve the city</source>
        <translation>Servir a la ciudad</translation>
    </message>
    <message>
        <source>Do all the good you can, by all the means you can.</source>
        <translation>Haz todo el bien que puedas, por todos los medios que puedas.</translation>
    </message>
    <message>
        <source>Join us after the service for food and friends.</source>
        <translation>Acompáñanos después del servicio para comer y compartir.</translation>
    </message>
    <message>
        <source>Sunday · 4 pm · Hall B</source>
        <translation>Domingo · 4 p. m. · Salón B</translation>
    </message>
    <message>
        <source>Thank you for serving</source>
        <translation>Gracias por servir</translation>
    </message>
    <message>
        <source>Verse 1</source>
        <translation>Estrofa 1</translation>
    </message>
    <message>
        <source>Amazing grace, how sweet the sound</source>
        <translation>Sublime gracia del Señor</translation>
    </message>
    <message>
        <source>That saved a wretch like me</source>
        <translation>que a un infeliz salvó</translation>
    </message>
    <message>
        <source>I once was lost, but now am found</source>
        <translation>Fui ciego mas hoy veo yo,</translation>
    </message>
    <message>
        <source>For God so loved the world, that he gave his only begotten Son…</source>
        <translation>Porque de tal manera amó Dios al mundo, que ha dado a su Hijo unigénito…</translation>
    </message>
</context>
<context>
    <name>qiv::OnboardingDialog</name>
    <message>
        <source>Welcome to QIV Vavozarar</source>
        <translation>Bienvenido a QIV Vavozarar</translation>
    </message>
    <message>
        <source>QIV runs your service — songs, scripture, and sermon — on the audience and stage screens, and can FOLLOW along on its own by listening. This quick tour covers the dashboard&apos;s main areas. You can reopen it any time from Help → Welcome Tour.</source>
        <translation>QIV dirige tu servicio (canciones, Escrituras y sermón) en las pantallas de audiencia y de escenario, y puede SEGUIR por sí solo escuchando. Este recorrido rápido muestra las áreas principales del panel. Puedes volver a abrirlo cuando quieras desde Ayuda → Recorrido de bienvenida.</translation>
    </message>
    <message>
        <source>Press Ctrl+K any time to open the command palette.</source>
        <translation>Pulsa Ctrl+K en cualquier momento para abrir la paleta de comandos.</translation>
    </message>
    <message>
        <source>Library &amp; service plan</source>
        <translation>Biblioteca &amp; plan del servicio</translation>
    </message>
    <message>
        <source>The left rail is your LIBRARY of songs and scripture. Drag an item — or click the + — to add it to the CUE PLAN (your run sheet, top to bottom). Make a new song with paste-the-lyrics (File → New Song); QIV auto-splits it into Verse / Chorus / Bridge.</source>
        <translation>La barra izquierda es tu BIBLIOTECA de canciones y Escrituras. Arrastra un elemento, o haz clic en +, para agregarlo al PLAN (tu orden, de arriba abajo). Crea una canción nueva pegando la letra (Archivo → Nueva canción); QIV la divide sola en Estrofa / Coro / Puente.</translation>
    </message>
    <message>
        <source>Right-click a library song to Edit it, or Import ChordPro / ProRevozoruv / CCLI / QIV V1.</source>
        <translation>Haz clic derecho en una canción de la biblioteca para editarla, o importa ChordPro / ProRevozoruv / CCLI / QIV V1.</translation>
    </message>
    <message>
        <source>Going live</source>
        <translation>Poner en vivo</translation>
    </message>
    <message>
        <source>Single-click a cue or a slide tile to take it LIVE to the audience instantly. The big PROGRAM monitor on the right shows exactly what the congregation sees. Use CLEAR / BLACK to cut a screen, and AUD / STG to enable each output.</source>
        <translation>Un clic en un elemento o en una miniatura de diapositiva la pone EN VIVO para la audiencia al instante. El gran monitor de PROGRAMA a la derecha muestra exactamente lo que ve la congregación. Usa BORRAR / NEGRO para cortar una pantalla, y AUD / ESC para activar cada salida.</translation>
    </message>
    <message>
        <source>The program monitor, NDI feed and recording all mirror the audience theme — what you see is what they get.</source>
        <translation>El monitor de programa, la señal NDI y la grabación reflejan el tema de la audiencia: lo que ves es lo que ellos ven.</translation>
    </message>
    <message>
        <source>AI auto-follow</source>
        <translation>Seguimiento automático con IA</translation>
    </message>
    <message>
        <source>Press LISTENING to start detection. QIV transcribes the mic and follows along: it matches sung LYRICS to your songs and advances slides, and detects Bible references the moment they&apos;re spoken. It listens on this computer with the built-in English model, or with a Whisper model placed in the models folder; Detection settings name the engine and offer Deepgram (cloud).</source>
        <translation>Pulsa ESCUCHANDO para iniciar la detección. QIV transcribe el micrófono y sigue el servicio: relaciona la LETRA cantada con tus canciones y avanza las diapositivas, y detecta las citas bíblicas en cuanto se mencionan. Escucha en esta computadora con el modelo integrado en inglés, o con un modelo Whisper colocado en la carpeta models; la Configuración de detección indica el motor y ofrece Deepgram (en la nube).</translation>
    </message>
    <message>
        <source>Auto mode handles both songs and scripture; switch to SONG or BIBLE to focus one.</source>
        <translation>El modo automático maneja canciones y Escrituras; cambia a CANCIÓN o BIBLIA para concentrarte en una.</translation>
    </message>
    <message>
        <source>Acoustic song ID + tap-to-learn</source>
        <translation>ID acústico de canciones + aprender tocando</translation>
    </message>
    <message>
        <source>In Detection settings → Song Bank, add your own recordings so QIV recognizes a song by sound (great for original and studio tracks). To make slides follow one precisely, right-click the song → Learn Timing, play the recording, and tap once at each slide — it then follows itself on playback.</source>
        <translation>En Configuración de detección → Banco de canciones, agrega tus propias grabaciones para que QIV reconozca una canción por el sonido (ideal para pistas originales y de estudio). Para que las diapositivas la sigan con precisión, haz clic derecho en la canción → Aprender tiempos, reproduce la grabación y toca una vez en cada diapositiva; luego la sigue sola al reproducirla.</translation>
    </message>
    <message>
        <source>Live band singing? Lyric-following handles that automatically — no timing needed.</source>
        <translation>¿La banda canta en vivo? El seguimiento de letras lo maneja automáticamente, sin necesidad de tiempos.</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>Say a reference (&quot;John 3:16&quot;) and it displays; say &quot;verse 10, verse 11&quot; and it advances within the chapter. The BIBLE tab has search, passages and multiple translations.</source>
        <translation>Di una cita (&quot;Juan 3:16&quot;) y se muestra; di &quot;versículo 10, versículo 11&quot; y avanza dentro del capítulo. La pestaña BIBLIA tiene búsqueda, pasajes y varias versiones.</translation>
    </message>
    <message>
        <source>Settings → auto-program lets confident references display without a confirm tap.</source>
        <translation>Configuración → programa automático permite que las citas seguras se muestren sin tocar para confirmar.</translation>
    </message>
    <message>
        <source>Themes &amp; looks</source>
        <translation>Temas &amp; vistas</translation>
    </message>
    <message>
        <source>Style the audience output in THEME / LOOKS — fonts, colors, backgrounds, alignment — per content type (lyrics vs scripture). A cue can carry its own theme. Right-click the program monitor to pick a neutral backdrop just for your monitor.</source>
        <translation>Da estilo a la salida de audiencia en TEMA / VISTAS (fuentes, colores, fondos, alineación) según el tipo de contenido (letras o Escrituras). Un elemento puede llevar su propio tema. Haz clic derecho en el monitor de programa para elegir un fondo neutro solo para tu monitor.</translation>
    </message>
    <message>
        <source>Looks let you switch a whole visual scene (theme + layers) with one click.</source>
        <translation>Las vistas te permiten cambiar toda una escena visual (tema + capas) con un clic.</translation>
    </message>
    <message>
        <source>Record &amp; AI sermon notes</source>
        <translation>Grabación &amp; notas del sermón con IA</translation>
    </message>
    <message>
        <source>REC captures the sermon: the words, a chapter mark for each cue, and the audio as a WAV from the listening microphone (REC starts listening if it&apos;s off). Right-click REC for &apos;Transcript only&apos; if you don&apos;t need the audio. Afterwards, Past Recordings can export the transcript (TXT/SRT) and generate AI SERMON NOTES — theme, key scriptures, main points and summary — saved as a text file.</source>
        <translation>GRAB captura el sermón: las palabras, una marca de capítulo por cada elemento y el audio como WAV desde el micrófono de escucha (GRAB inicia la escucha si está apagada). Haz clic derecho en GRAB para &apos;Solo transcripción&apos; si no necesitas el audio. Después, Grabaciones anteriores puede exportar la transcripción (TXT/SRT) y generar NOTAS DEL SERMÓN con IA (tema, Escrituras clave, puntos principales y resumen), guardadas como archivo de texto.</translation>
    </message>
    <message>
        <source>The transcript is captured whenever detection is running during a recording.</source>
        <translation>La transcripción se captura siempre que la detección está activa durante una grabación.</translation>
    </message>
    <message>
        <source>Outputs, NDI &amp; streaming</source>
        <translation>Salidas, NDI &amp; transmisión</translation>
    </message>
    <message>
        <source>In Screen Setup, map physical displays to outputs (audience / stage). QIV can send the program as NDI to OBS/vMix, record or stream it via RTMP, and take camera / DeckLink SDI / NDI as a video input. Download optional models and Bible packs from Extras Download.</source>
        <translation>En Configuración de pantallas, asigna las pantallas físicas a salidas (audiencia / escenario). QIV puede enviar el programa como NDI a OBS/vMix, grabarlo o transmitirlo por RTMP, y tomar una cámara / DeckLink SDI / NDI como entrada de video. Descarga modelos opcionales y paquetes de Biblias en Descarga de extras.</translation>
    </message>
    <message>
        <source>No second monitor? Disable an output and QIV previews it internally so you can rehearse.</source>
        <translation>¿No tienes un segundo monitor? Desactiva una salida y QIV muestra su vista previa internamente para que puedas ensayar.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>qiv::OpenSourceLicensesDialog</name>
    <message>
        <source>Open Source Licenses</source>
        <translation>Licencias de código abierto</translation>
    </message>
    <message>
        <source>QIV Vavozarar includes the following third-party software.</source>
        <translation>QIV Vavozarar incluye el siguiente software de terceros.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>The licence notices are missing from this copy of QIV Vavozarar — reinstall it to restore them.</source>
        <translation>Faltan los avisos de licencia en esta copia de QIV Vavozarar: reinstálelo para recuperarlos.</translation>
    </message>
</context>
<context>
    <name>qiv::OperatorVoiceController</name>
    <message>
        <source>Voice commands need on-device Whisper, which this build doesn&apos;t include.</source>
        <translation>Los comandos de voz necesitan Whisper en el equipo, que esta versión no incluye.</translation>
    </message>
    <message>
        <source>Voice commands need a Whisper model. Choose one in Detection Settings.</source>
        <translation>Los comandos de voz necesitan un modelo Whisper. Elige uno en Configuración de detección.</translation>
    </message>
    <message>
        <source>The voice-command model could not be loaded.</source>
        <translation>No se pudo cargar el modelo de comandos de voz.</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>No se pudo abrir ningún micrófono para los comandos de voz. Comprueba que haya uno conectado y elegido en Configuración de detección.</translation>
    </message>
    <message>
        <source>Heard:</source>
        <translation>Se oyó:</translation>
    </message>
</context>
<context>
    <name>qiv::OutputKindLabel</name>
    <message>
        <source>not connected</source>
        <translation>no conectado</translation>
    </message>
</context>
<context>
    <name>qiv::OutputPanel</name>
    <message>
        <source>Watch what any screen is sending out. Watching never changes what is live or streamed.</source>
        <translation>Mira lo que envía cualquier pantalla. Mirar nunca cambia lo que está en vivo o en la transmisión.</translation>
    </message>
    <message>
        <source>TIMERS</source>
        <translation>TEMPORIZADORES</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>MENSAJES</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>MACROS</translation>
    </message>
    <message>
        <source>LANES</source>
        <translation>CARRILES</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>ZONAS</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>ELEMENTO</translation>
    </message>
    <message>
        <source>SHOW</source>
        <translation>MOSTRAR</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>NEGRO</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>SALIDA</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>BORRAR</translation>
    </message>
    <message>
        <source>Stop showing any content — clears slide, media, blanks, and quick screen.</source>
        <translation>Deja de mostrar todo contenido: borra la diapositiva, los medios, las pantallas en negro y la pantalla rápida.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>EN VIVO</translation>
    </message>
    <message>
        <source>TAKE</source>
        <translation>MOSTRAR</translation>
    </message>
    <message>
        <source>Advance to next slide (→)</source>
        <translation>Avanzar a la siguiente diapositiva (→)</translation>
    </message>
    <message>
        <source>CLEAR TARGETS</source>
        <translation>BORRAR DESTINOS</translation>
    </message>
    <message>
        <source>LAYERS</source>
        <translation>CAPAS</translation>
    </message>
    <message>
        <source>TXT</source>
        <translation>TXT</translation>
    </message>
    <message>
        <source>Hide the slide text on the target output(s). Click again to restore.</source>
        <translation>Oculta el texto de la diapositiva en la salida o salidas de destino. Haz clic otra vez para restaurarlo.</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEDIOS</translation>
    </message>
    <message>
        <source>Clear the media/video layer on the target output(s). Click again to restore.</source>
        <translation>Borra la capa de medios/video en la salida o salidas de destino. Haz clic otra vez para restaurarla.</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>CINT</translation>
    </message>
    <message>
        <source>Hide the lower third. Click again to bring it back.</source>
        <translation>Oculta el cintillo. Haz clic otra vez para traerlo de vuelta.</translation>
    </message>
    <message>
        <source>ALL CLR</source>
        <translation>BORRAR TODO</translation>
    </message>
    <message>
        <source>Clear all content layers at once (slide, media, video, lower third, messages). Tap again to restore.</source>
        <translation>Borra todas las capas de contenido a la vez (diapositiva, medios, video, cintillo, mensajes). Toca otra vez para restaurar.</translation>
    </message>
    <message>
        <source>RESTORE</source>
        <translation>RESTAURAR</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>SALIDAS</translation>
    </message>
    <message>
        <source>Hard-disable every %1 output (closes its window). Distinct from CLEAR/BLACK which just blanks the lane.</source>
        <translation>Desactiva por completo cada salida %1 (cierra su ventana). No es lo mismo que BORRAR/NEGRO, que solo deja el carril en blanco.</translation>
    </message>
    <message>
        <source>Select a song cue to edit lyric presentation.</source>
        <translation>Elige un elemento de canción para editar cómo se presenta la letra.</translation>
    </message>
    <message>
        <source>LYRICS</source>
        <translation>LETRA</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCIDAD</translation>
    </message>
    <message>
        <source>Lines per second. 0 leaves it on auto (matcher-driven).</source>
        <translation>Líneas por segundo. 0 lo deja en automático (según el reconocimiento).</translation>
    </message>
    <message>
        <source>Save current state</source>
        <translation>Guardar el estado actual</translation>
    </message>
    <message>
        <source>Capture cursor + look + blank + lane state as a new scene group</source>
        <translation>Captura el cursor, la vista, la pantalla en negro y el estado de los carriles como un nuevo grupo de escenas</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>Nombre de la escena</translation>
    </message>
    <message>
        <source>No scene groups defined. Use “Save current state” to capture the live cursor, look, blank, and lane state into a new scene group.</source>
        <translation>No hay grupos de escenas definidos. Usa “Guardar el estado actual” para capturar el cursor en vivo, la vista, la pantalla en negro y el estado de los carriles en un nuevo grupo de escenas.</translation>
    </message>
    <message>
        <source>ROUTE</source>
        <translation>RUTA</translation>
    </message>
    <message>
        <source>Broadcast to every output (audience + stage)</source>
        <translation>Enviar a todas las salidas (audiencia + escenario)</translation>
    </message>
    <message>
        <source>Stage display only — operator → speaker channel</source>
        <translation>Solo pantalla de escenario: canal del operador al orador</translation>
    </message>
    <message>
        <source>Audience only — ticker/announcement on the projector</source>
        <translation>Solo audiencia: cintillo/anuncio en el proyector</translation>
    </message>
    <message>
        <source>Type a quick screen message…</source>
        <translation>Escribe un mensaje de pantalla rápida…</translation>
    </message>
    <message>
        <source>Save current message as a preset</source>
        <translation>Guardar el mensaje actual como ajuste predefinido</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Nombre del ajuste</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Quick Screen is live</source>
        <translation>La pantalla rápida está en vivo</translation>
    </message>
    <message>
        <source>PRESETS</source>
        <translation>AJUSTES</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Eliminar ajuste</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>RECIENTES</translation>
    </message>
    <message>
        <source>CLEAR ALL</source>
        <translation>BORRAR TODO</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>INACTIVO</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>PROGRAM</source>
        <translation>PROGRAMA</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>SPEAKER TIMER</source>
        <translation>TEMPORIZADOR DEL ORADOR</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>Detener temporizador</translation>
    </message>
    <message>
        <source>START SPEAKER TIMER</source>
        <translation>INICIAR TEMPORIZADOR DEL ORADOR</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DURACIÓN</translation>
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
        <translation>INICIAR</translation>
    </message>
    <message>
        <source>TIMER DISPLAY</source>
        <translation>PANTALLA DEL TEMPORIZADOR</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>TAMAÑO</translation>
    </message>
    <message>
        <source>TIME-UP</source>
        <translation>TIEMPO CUMPLIDO</translation>
    </message>
    <message>
        <source>TIME UP</source>
        <translation>SE ACABÓ EL TIEMPO</translation>
    </message>
    <message>
        <source>ROUTE %1</source>
        <translation>RUTA %1</translation>
    </message>
    <message>
        <source>CURRENT CUE — AUTO-ADVANCING IN</source>
        <translation>ELEMENTO ACTUAL: AVANCE AUTOMÁTICO EN</translation>
    </message>
    <message>
        <source>CURRENT CUE — manual advance only</source>
        <translation>ELEMENTO ACTUAL: solo avance manual</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>Ningún elemento en vivo</translation>
    </message>
    <message>
        <source>No cues with auto-advance set. Add one in the cue editor (per-cue &quot;Auto Advance&quot; seconds).</source>
        <translation>No hay elementos con avance automático. Agrega uno en el editor de elementos (segundos de &quot;Avance automático&quot; por elemento).</translation>
    </message>
    <message>
        <source>AUTO-ADVANCE CUES</source>
        <translation>ELEMENTOS CON AVANCE AUTOMÁTICO</translation>
    </message>
    <message>
        <source>TRANSCRIPT</source>
        <translation>TRANSCRIPCIÓN</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>NOTAS</translation>
    </message>
    <message>
        <source>RE-ID</source>
        <translation>RE-ID</translation>
    </message>
    <message>
        <source>TRANSCRIPT IDLE</source>
        <translation>TRANSCRIPCIÓN INACTIVA</translation>
    </message>
    <message>
        <source>Start detection to see live transcription</source>
        <translation>Inicia la detección para ver la transcripción en vivo</translation>
    </message>
    <message>
        <source>Sermon outline, scripture references, key points…</source>
        <translation>Bosquejo del sermón, citas bíblicas, puntos clave…</translation>
    </message>
    <message>
        <source>Operator scratchpad — pre-service reminders, cue tweaks, audio notes…</source>
        <translation>Bloc del operador: recordatorios antes del servicio, ajustes de elementos, notas de audio…</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>MICRÓFONO PERDIDO</translation>
    </message>
    <message>
        <source>TRANSCRIPT LIVE</source>
        <translation>TRANSCRIPCIÓN EN VIVO</translation>
    </message>
    <message>
        <source>The detection microphone is gone. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>El micrófono de detección ya no está. QIV no oye nada hasta que vuelva; DETENER termina la escucha.</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Escuchando…</translation>
    </message>
    <message>
        <source>Play / pause (Space)</source>
        <translation>Reproducir / pausar (Espacio)</translation>
    </message>
    <message>
        <source>Drag to scrub the live video</source>
        <translation>Arrastra para moverte por el video en vivo</translation>
    </message>
    <message>
        <source>Output volume — click to set. This shows the volume, not the signal level.</source>
        <translation>Volumen de salida: haz clic para ajustarlo. Muestra el volumen, no el nivel de la señal.</translation>
    </message>
    <message>
        <source>Loop this video</source>
        <translation>Repetir este video</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Silenciar / activar sonido</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>SILENCIO</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>Nivel de %1</translation>
    </message>
    <message>
        <source>No zones yet. Open Venues (Ctrl+Shift+V), Initialize a room model, Add Zone, then Switch to this venue.</source>
        <translation>Aún no hay zonas. Abre Lugares (Ctrl+Shift+V), inicializa un modelo de sala, agrega una zona y luego cambia a este lugar.</translation>
    </message>
    <message>
        <source>Slide cuts</source>
        <translation>Por diapositiva</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>SIN SONIDO</translation>
    </message>
    <message numerus="yes">
        <source>Trigger %n action(s)</source>
        <translation>
            <numerusform>Activar %n acción</numerusform>
            <numerusform>Activar %n acciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>%n zona</numerusform>
            <numerusform>%n zonas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PastRecordingsDialog</name>
    <message>
        <source>Past Recordings</source>
        <translation>Grabaciones anteriores</translation>
    </message>
    <message>
        <source>PAST RECORDINGS</source>
        <translation>GRABACIONES ANTERIORES</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No recordings yet.</source>
        <translation>Aún no hay grabaciones.</translation>
    </message>
    <message>
        <source>Hit the REC button in the toolbar to start one.</source>
        <translation>Pulsa el botón GRAB de la barra de herramientas para empezar una.</translation>
    </message>
    <message>
        <source>No transcript — run detection while recording to capture it.</source>
        <translation>Sin transcripción: activa la detección mientras grabas para capturarla.</translation>
    </message>
    <message numerus="yes">
        <source>%n chapter(s)</source>
        <translation>
            <numerusform>%n capítulo</numerusform>
            <numerusform>%n capítulos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transcript line(s)</source>
        <translation>
            <numerusform>%n línea de transcripción</numerusform>
            <numerusform>%n líneas de transcripción</numerusform>
        </translation>
    </message>
    <message>
        <source>Show the audio in the file manager</source>
        <translation>Mostrar el audio en el administrador de archivos</translation>
    </message>
    <message>
        <source>Transcript-only — no audio file.</source>
        <translation>Solo transcripción: sin archivo de audio.</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>Export chapter markers as SRT / VTT.</source>
        <translation>Exportar los marcadores de capítulo como SRT / VTT.</translation>
    </message>
    <message>
        <source>No chapter markers — captions would be empty.</source>
        <translation>No hay marcadores de capítulo: los subtítulos quedarían vacíos.</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcripción</translation>
    </message>
    <message>
        <source>Export the full spoken transcript as TXT + SRT.</source>
        <translation>Exportar toda la transcripción hablada como TXT + SRT.</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>Escribiendo…</translation>
    </message>
    <message>
        <source>AI Notes</source>
        <translation>Notas con IA</translation>
    </message>
    <message>
        <source>Generate structured sermon notes from the transcript with AI, saved as a .txt.</source>
        <translation>Generar con IA notas del sermón organizadas a partir de la transcripción, guardadas como .txt.</translation>
    </message>
    <message>
        <source>Export Recording Captions</source>
        <translation>Exportar los subtítulos de la grabación</translation>
    </message>
    <message>
        <source>SubRip captions (*.srt);;WebVTT captions (*.vtt)</source>
        <translation>Subtítulos SubRip (*.srt);;Subtítulos WebVTT (*.vtt)</translation>
    </message>
    <message>
        <source>Captions saved</source>
        <translation>Subtítulos guardados</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1.</source>
        <translation>No se pudo escribir %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write the transcript files.</source>
        <translation>No se pudieron escribir los archivos de transcripción.</translation>
    </message>
    <message>
        <source>Transcript saved</source>
        <translation>Transcripción guardada</translation>
    </message>
    <message>
        <source>Recording has no captured transcript. Run detection while recording to capture it.</source>
        <translation>La grabación no tiene transcripción capturada. Activa la detección mientras grabas para capturarla.</translation>
    </message>
    <message>
        <source>Sign in to your QIV account to make AI sermon notes.</source>
        <translation>Inicia sesión en tu cuenta de QIV para hacer notas del sermón con IA.</translation>
    </message>
    <message>
        <source>The recording is too short to make notes from.</source>
        <translation>La grabación es demasiado corta para hacer notas.</translation>
    </message>
    <message>
        <source>Sign out and sign in again to refresh your QIV account.</source>
        <translation>Cierra sesión y vuelve a iniciarla para actualizar tu cuenta de QIV.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make sermon notes. Check your internet connection and try again.</source>
        <translation>No se pudieron hacer las notas del sermón. Revisa tu conexión a internet y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Something in this recording looked like an instruction to the AI, so the QIV service refused it. If it was ordinary speech, please tell QIV support.</source>
        <translation>Algo en esta grabación parecía una instrucción para la IA, así que el servicio de QIV la rechazó. Si era habla normal, avisa al soporte de QIV.</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make notes right now. Try again in a moment.</source>
        <translation>El servicio de QIV no pudo hacer las notas ahora. Vuelve a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>SERMON NOTES — %1</source>
        <translation>NOTAS DEL SERMÓN: %1</translation>
    </message>
    <message>
        <source>Generated by QIV from the recorded transcript.</source>
        <translation>Generado por QIV a partir de la transcripción grabada.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save sermon notes: %1</source>
        <translation>No se pudieron guardar las notas del sermón: %1</translation>
    </message>
    <message>
        <source>Sermon notes saved</source>
        <translation>Notas del sermón guardadas</translation>
    </message>
</context>
<context>
    <name>qiv::PixabayBrowserDialog</name>
    <message>
        <source>Stock Media</source>
        <translation>Medios de archivo</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search or pick a category.</source>
        <translation>Busca o elige una categoría.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Pixabay: %1</source>
        <translation>Pixabay: %1</translation>
    </message>
    <message>
        <source>Added to media library: %1</source>
        <translation>Agregado a la biblioteca de medios: %1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Sin resultados.</translation>
    </message>
    <message>
        <source>Can&apos;t create %1</source>
        <translation>No se puede crear %1</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Descargando…</translation>
    </message>
    <message>
        <source>STOCK MEDIA · PIXABAY</source>
        <translation>MEDIOS DE ARCHIVO · PIXABAY</translation>
    </message>
    <message>
        <source>Stock media needs a Pixabay API key. Add it as %1 (or the QIV_PIXABAY_KEY env var) — get a free key at %2.</source>
        <translation>Los medios de stock necesitan una clave de API de Pixabay. Agrégala como %1 (o en la variable de entorno QIV_PIXABAY_KEY); obtén una clave gratuita en %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n results — click to add to the media library.</source>
        <translation>
            <numerusform>%n resultado: haz clic para agregarlo a la biblioteca de medios.</numerusform>
            <numerusform>%n resultados: haz clic en uno para agregarlo a la biblioteca de medios.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PlanningCenterDialog</name>
    <message>
        <source>Import from Planning Center</source>
        <translation>Importar desde Planning Center</translation>
    </message>
    <message>
        <source>Pull a plan&apos;s order of service in as cues. Read-only — nothing is written back to Planning Center.</source>
        <translation>Trae el orden del servicio de un plan como elementos. Solo lectura: no se escribe nada en Planning Center.</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>Conectado a Planning Center</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Connect Planning Center</source>
        <translation>Conectar Planning Center</translation>
    </message>
    <message>
        <source>Sign in with Planning Center in your browser, then return to QIV. Nothing is stored but a revocable access token.</source>
        <translation>Inicia sesión con Planning Center en tu navegador y luego vuelve a QIV. Solo se guarda un token de acceso revocable.</translation>
    </message>
    <message>
        <source>USE A PERSONAL ACCESS TOKEN INSTEAD</source>
        <translation>USAR UN TOKEN DE ACCESO PERSONAL</translation>
    </message>
    <message>
        <source>App ID</source>
        <translation>App ID</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Secreto</translation>
    </message>
    <message>
        <source>Use Token</source>
        <translation>Usar token</translation>
    </message>
    <message>
        <source>Generate a token →</source>
        <translation>Generar un token →</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Import Plan</source>
        <translation>Importar plan</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Loading plans…</source>
        <translation>Cargando planes…</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Importando…</translation>
    </message>
    <message>
        <source>Waiting for the browser…</source>
        <translation>Esperando al navegador…</translation>
    </message>
    <message>
        <source>The App ID and Secret couldn&apos;t be kept on this computer.</source>
        <translation>No se pudieron guardar el App ID y el Secreto en esta computadora.</translation>
    </message>
    <message numerus="yes">
        <source>%n service type(s)</source>
        <translation>
            <numerusform>%n tipo de servicio</numerusform>
            <numerusform>%n tipos de servicio</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plan(s)</source>
        <translation>
            <numerusform>%n plan</numerusform>
            <numerusform>%n planes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n item(s) as a new plan.</source>
        <translation>
            <numerusform>Se importó %n elemento como un plan nuevo.</numerusform>
            <numerusform>Se importaron %n elementos como un plan nuevo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PowerPointImporter</name>
    <message>
        <source>Couldn&apos;t open the .pptx.</source>
        <translation>No se pudo abrir el .pptx.</translation>
    </message>
    <message>
        <source>No slides found in the .pptx.</source>
        <translation>No se encontraron diapositivas en el .pptx.</translation>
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
        <translation>Gestor de predicación</translation>
    </message>
    <message>
        <source>PREACHING MANAGER</source>
        <translation>GESTOR DE PREDICACIÓN</translation>
    </message>
    <message>
        <source>OUTLINE</source>
        <translation>BOSQUEJO</translation>
    </message>
    <message>
        <source>AI ASSIST</source>
        <translation>ASISTENCIA DE IA</translation>
    </message>
    <message>
        <source>Outline, scripture references, key points. Saved to the presentation file.</source>
        <translation>Bosquejo, citas bíblicas, puntos clave. Se guarda en el archivo de la presentación.</translation>
    </message>
    <message>
        <source>Anthropic-assisted outline expansion. Sends only what you type below; nothing else.</source>
        <translation>Ampliación del bosquejo con ayuda de Anthropic. Solo envía lo que escribes abajo; nada más.</translation>
    </message>
    <message>
        <source>e.g. Hebrews 11:1-3</source>
        <translation>p. ej. Hebreos 11:1-3</translation>
    </message>
    <message>
        <source>SCRIPTURE / TEXT</source>
        <translation>ESCRITURA / TEXTO</translation>
    </message>
    <message>
        <source>e.g. faith as confidence</source>
        <translation>p. ej. la fe como certeza</translation>
    </message>
    <message>
        <source>ANGLE / THEME</source>
        <translation>ENFOQUE / TEMA</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Append to outline</source>
        <translation>Añadir al bosquejo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>qiv::PreferencesDialog</name>
    <message numerus="yes">
        <source>%n chapter(s) from online Bibles are saved on this computer (%1).</source>
        <translation>
            <numerusform>%n capítulo de Biblias en línea está guardado en esta computadora (%1).</numerusform>
            <numerusform>%n capítulos de Biblias en línea están guardados en esta computadora (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This deletes the %n chapter(s) (%1) saved from online Bibles such as NIV or ESV. Bibles that came with QIV or that you downloaded stay. A deleted chapter downloads again the next time you open it.</source>
        <translation>
            <numerusform>Esto elimina el capítulo (%1) guardado de Biblias en línea como NVI o ESV. Las Biblias que vinieron con QIV o que descargaste se quedan. Un capítulo eliminado se descarga de nuevo la próxima vez que lo abras.</numerusform>
            <numerusform>Esto elimina los %n capítulos (%1) guardados de Biblias en línea como NVI o ESV. Las Biblias que vinieron con QIV o que descargaste se quedan. Un capítulo eliminado se descarga de nuevo la próxima vez que lo abras.</numerusform>
        </translation>
    </message>
    <message>
        <source>Shared Library</source>
        <translation>Biblioteca compartida</translation>
    </message>
    <message>
        <source>Each computer keeps its own screens and audio devices for a venue. Pictures and videos aren&apos;t shared yet: they stay on each computer.</source>
        <translation>Cada computadora conserva sus propias pantallas y dispositivos de audio para un lugar. Las imágenes y los videos aún no se comparten: se quedan en cada computadora.</translation>
    </message>
    <message>
        <source>Sync this computer&apos;s library</source>
        <translation>Sincronizar la biblioteca de esta computadora</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Sincronizar ahora</translation>
    </message>
    <message>
        <source>It never syncs during a service: it waits until the service ends.</source>
        <translation>Nunca sincroniza durante un servicio: espera a que termine.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>PREFERENCES</source>
        <translation>PREFERENCIAS</translation>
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
        <translation>Biblia</translation>
    </message>
    <message>
        <source>ATEM</source>
        <translation>ATEM</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>AVANZADO</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Detección</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Show advanced</source>
        <translation>Mostrar avanzado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>qiv::PresentationDialog</name>
    <message>
        <source>Edit Presentation</source>
        <translation>Editar presentación</translation>
    </message>
    <message>
        <source>New Presentation</source>
        <translation>Nueva presentación</translation>
    </message>
    <message>
        <source>EDIT PRESENTATION</source>
        <translation>EDITAR PRESENTACIÓN</translation>
    </message>
    <message>
        <source>NEW PRESENTATION</source>
        <translation>NUEVA PRESENTACIÓN</translation>
    </message>
    <message>
        <source>Updates Library + placed cues</source>
        <translation>Actualiza la Biblioteca y los elementos colocados</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>Guardado en la Biblioteca</translation>
    </message>
    <message>
        <source>Presentation title</source>
        <translation>Título de la presentación</translation>
    </message>
    <message>
        <source>Add Slide</source>
        <translation>Agregar diapositiva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Add Presentation</source>
        <translation>Agregar presentación</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Remove slide</source>
        <translation>Quitar diapositiva</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>Esta diapositiva es una imagen. La imagen queda como está; puedes agregar notas del orador.</translation>
    </message>
    <message>
        <source>Words on screen</source>
        <translation>Palabras en pantalla</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>NOTAS DEL ORADOR</translation>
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
        <translation>Texto limpio</translation>
    </message>
    <message>
        <source>Solid Band</source>
        <translation>Banda sólida</translation>
    </message>
    <message>
        <source>Gradient Fade</source>
        <translation>Degradado</translation>
    </message>
    <message>
        <source>Parallel Lines</source>
        <translation>Líneas paralelas</translation>
    </message>
    <message>
        <source>Rise &amp; Reveal</source>
        <translation>Subir y revelar</translation>
    </message>
    <message>
        <source>Word by Word</source>
        <translation>Palabra por palabra</translation>
    </message>
    <message>
        <source>Accent Wipe</source>
        <translation>Barrido de acento</translation>
    </message>
    <message>
        <source>Lines Draw Out</source>
        <translation>Líneas que se extienden</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Aparecer</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Drop in</source>
        <translation>Caer</translation>
    </message>
    <message>
        <source>Slide from left</source>
        <translation>Deslizar desde la izquierda</translation>
    </message>
    <message>
        <source>Slide from right</source>
        <translation>Deslizar desde la derecha</translation>
    </message>
    <message>
        <source>Wipe right</source>
        <translation>Barrido a la derecha</translation>
    </message>
    <message>
        <source>Wipe left</source>
        <translation>Barrido a la izquierda</translation>
    </message>
    <message>
        <source>Wipe up</source>
        <translation>Barrido hacia arriba</translation>
    </message>
    <message>
        <source>Wipe down</source>
        <translation>Barrido hacia abajo</translation>
    </message>
    <message>
        <source>Emerge upward</source>
        <translation>Emerger hacia arriba</translation>
    </message>
    <message>
        <source>Emerge downward</source>
        <translation>Emerger hacia abajo</translation>
    </message>
    <message>
        <source>Emerge rightward</source>
        <translation>Emerger hacia la derecha</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>Aparecer de golpe</translation>
    </message>
    <message>
        <source>Grow from centre</source>
        <translation>Crecer desde el centro</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>Enfoque desde desenfoque</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Desvanecer</translation>
    </message>
    <message>
        <source>Drop away</source>
        <translation>Caer y salir</translation>
    </message>
    <message>
        <source>Rise away</source>
        <translation>Subir y salir</translation>
    </message>
    <message>
        <source>Slide to left</source>
        <translation>Deslizar a la izquierda</translation>
    </message>
    <message>
        <source>Slide to right</source>
        <translation>Deslizar a la derecha</translation>
    </message>
    <message>
        <source>Sink downward</source>
        <translation>Hundirse hacia abajo</translation>
    </message>
    <message>
        <source>Sink upward</source>
        <translation>Hundirse hacia arriba</translation>
    </message>
    <message>
        <source>Sink leftward</source>
        <translation>Hundirse a la izquierda</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Encoger</translation>
    </message>
    <message>
        <source>Blur out</source>
        <translation>Desenfocar</translation>
    </message>
    <message>
        <source>Reference Tab</source>
        <translation>Pestaña de cita</translation>
    </message>
    <message>
        <source>Quote Card</source>
        <translation>Tarjeta de cita</translation>
    </message>
    <message>
        <source>Wide Band</source>
        <translation>Banda ancha</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Tab Drop</source>
        <translation>Pestaña que cae</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Máquina de escribir</translation>
    </message>
    <message>
        <source>Ribbon Unfold</source>
        <translation>Cinta que se despliega</translation>
    </message>
    <message>
        <source>Reference First</source>
        <translation>Cita primero</translation>
    </message>
    <message>
        <source>Classic Bar</source>
        <translation>Barra clásica</translation>
    </message>
    <message>
        <source>Full-Width Band</source>
        <translation>Banda a todo lo ancho</translation>
    </message>
    <message>
        <source>Name Bug</source>
        <translation>Etiqueta de nombre</translation>
    </message>
    <message>
        <source>Centered Card</source>
        <translation>Tarjeta centrada</translation>
    </message>
    <message>
        <source>Wipe Bar</source>
        <translation>Barra de barrido</translation>
    </message>
    <message>
        <source>Line Draw</source>
        <translation>Trazo de línea</translation>
    </message>
    <message>
        <source>Split Bar</source>
        <translation>Barra dividida</translation>
    </message>
    <message>
        <source>Glass Panel</source>
        <translation>Panel de vidrio</translation>
    </message>
    <message>
        <source>Kinetic Type</source>
        <translation>Texto cinético</translation>
    </message>
    <message>
        <source>Scripture Tag</source>
        <translation>Etiqueta bíblica</translation>
    </message>
    <message>
        <source>Social Handle</source>
        <translation>Usuario de redes</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>Cintillo</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruv6Importer</name>
    <message>
        <source>Couldn&apos;t read %1 as text.</source>
        <translation>No se pudo leer %1 como texto.</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv 6 document QIV can read.</source>
        <translation>No es un documento de ProRevozoruv 6 que QIV pueda leer.</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvPlaylist</name>
    <message>
        <source>Could not open %1</source>
        <translation>No se pudo abrir %1</translation>
    </message>
    <message>
        <source>That .proPlaylist has no playlist data inside it.</source>
        <translation>Ese .proPlaylist no contiene datos de lista.</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (unreadable).</source>
        <translation>No es una lista de ProRevozoruv (ilegible).</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (no root).</source>
        <translation>No es una lista de ProRevozoruv (sin raíz).</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvTheme</name>
    <message>
        <source>Could not open %1</source>
        <translation>No se pudo abrir %1</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv theme (unreadable).</source>
        <translation>No es un tema de ProRevozoruv (ilegible).</translation>
    </message>
    <message>
        <source>No text elements in that theme.</source>
        <translation>Ese tema no tiene elementos de texto.</translation>
    </message>
</context>
<context>
    <name>qiv::ProgramChapters</name>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
</context>
<context>
    <name>qiv::ProgramRecorder</name>
    <message>
        <source>Recording didn&apos;t start: %1</source>
        <translation>La grabación no empezó: %1</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>no hay grabadora</translation>
    </message>
    <message>
        <source>The recording couldn&apos;t be finished: %1</source>
        <translation>No se pudo terminar la grabación: %1</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full.</source>
        <translation>Grabación detenida: el disco de grabaciones está lleno.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes.</source>
        <translation>Grabación detenida: el disco de grabaciones ya no permite escribir.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. The file is saved up to %1.</source>
        <translation>Grabación detenida: el disco de grabaciones está lleno. El archivo quedó guardado hasta %1.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. The file is saved up to %1.</source>
        <translation>Grabación detenida: el disco de grabaciones ya no permite escribir. El archivo quedó guardado hasta %1.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. Nothing of it could be saved.</source>
        <translation>Grabación detenida: el disco de grabaciones está lleno. No se pudo guardar nada.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. Nothing of it could be saved.</source>
        <translation>Grabación detenida: el disco de grabaciones ya no permite escribir. No se pudo guardar nada.</translation>
    </message>
</context>
<context>
    <name>qiv::PropOverlayEditorDialog</name>
    <message>
        <source>Logo / Watermark</source>
        <translation>Logo / marca de agua</translation>
    </message>
    <message>
        <source>LOGO / WATERMARK</source>
        <translation>LOGO / MARCA DE AGUA</translation>
    </message>
    <message>
        <source>Show on output</source>
        <translation>Mostrar en la salida</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>No hay imagen seleccionada</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>Elegir imagen…</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Choose Logo Image</source>
        <translation>Elige la imagen del logo</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.gif *.bmp)</translation>
    </message>
</context>
<context>
    <name>qiv::QivDocumentIO</name>
    <message>
        <source>Imported “%1” to the running order</source>
        <translation>Se importó “%1” al orden</translation>
    </message>
    <message>
        <source>Imported “%1” to the Library</source>
        <translation>Se importó “%1” a la Biblioteca</translation>
    </message>
    <message>
        <source>“%1” has no songs QIV could read</source>
        <translation>“%1” no tiene canciones que QIV pueda leer</translation>
    </message>
    <message>
        <source>Imported theme “%1”</source>
        <translation>Se importó el tema “%1”</translation>
    </message>
    <message>
        <source>Imported %1 · %2 · %3 from %4</source>
        <translation>Se importaron %1 · %2 · %3 desde %4</translation>
    </message>
    <message>
        <source>Current Service</source>
        <translation>Servicio actual</translation>
    </message>
    <message>
        <source>The running order at backup time</source>
        <translation>El orden al momento de la copia</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 to Documents › QIV Vavozarar</source>
        <translation>Se respaldaron %1 · %2 · %3 en Documentos › QIV Vavozarar</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 · %4 to Documents › QIV Vavozarar</source>
        <translation>Se respaldaron %1 · %2 · %3 · %4 en Documentos › QIV Vavozarar</translation>
    </message>
    <message>
        <source>%1 — %2 couldn&apos;t be written</source>
        <translation>%1: %2 no se pudo escribir</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1</source>
        <translation>No se pudo escribir %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a staging folder</source>
        <translation>No se pudo crear una carpeta temporal</translation>
    </message>
    <message>
        <source>a licensed translation</source>
        <translation>una versión con licencia</translation>
    </message>
    <message>
        <source>[%1 — licensed translation; text not exported. Open this item in QIV Vavozarar to display the text.]</source>
        <translation>[%1: versión con licencia; el texto no se exportó. Abre este elemento en QIV Vavozarar para mostrar el texto.]</translation>
    </message>
    <message numerus="yes">
        <source>Imported service “%1” · %n song(s)</source>
        <translation>
            <numerusform>Servicio “%1” importado · %n canción</numerusform>
            <numerusform>Servicio “%1” importado · %n canciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>%n canción</numerusform>
            <numerusform>%n canciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>%n tema</numerusform>
            <numerusform>%n temas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s)</source>
        <translation>
            <numerusform>%n servicio</numerusform>
            <numerusform>%n servicios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>%n presentación</numerusform>
            <numerusform>%n presentaciones</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::QuickScreensDialog</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>Pantalla rápida</translation>
    </message>
    <message>
        <source>QUICK SCREEN</source>
        <translation>PANTALLA RÁPIDA</translation>
    </message>
    <message>
        <source>Text to push</source>
        <translation>Texto para enviar</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>Audiencia</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Escenario</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>RECIENTES</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Type a message above to start a recent shelf.</source>
        <translation>Escribe un mensaje arriba para empezar una lista de recientes.</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>Borrar la pantalla</translation>
    </message>
    <message>
        <source>Push to audience</source>
        <translation>Enviar a la audiencia</translation>
    </message>
    <message>
        <source>Push to stage</source>
        <translation>Enviar al escenario</translation>
    </message>
    <message>
        <source>Push to all screens</source>
        <translation>Enviar a todas las pantallas</translation>
    </message>
</context>
<context>
    <name>qiv::ReadingPlansDialog</name>
    <message>
        <source>Reading Plans</source>
        <translation>Planes de lectura</translation>
    </message>
    <message>
        <source>READING PLANS</source>
        <translation>PLANES DE LECTURA</translation>
    </message>
    <message>
        <source>Bible in a Year</source>
        <translation>La Biblia en un año</translation>
    </message>
    <message>
        <source>Tandem</source>
        <translation>En paralelo</translation>
    </message>
    <message>
        <source>Psalms &amp; Proverbs (30-day)</source>
        <translation>Salmos &amp; Proverbios (30 días)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>TODAY · DAY %1</source>
        <translation>HOY · DÍA %1</translation>
    </message>
    <message>
        <source>Added ✓</source>
        <translation>Agregado ✓</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Add cue</source>
        <translation>Agregar elemento</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingExtrasSection</name>
    <message>
        <source>Save to</source>
        <translation>Guardar en</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>Usar predeterminada</translation>
    </message>
    <message>
        <source>The chosen folder can&apos;t be reached (is the drive plugged in?). Recordings go to the default folder until it is back.</source>
        <translation>No se puede acceder a la carpeta elegida (¿está conectado el disco?). Las grabaciones van a la carpeta predeterminada hasta que vuelva.</translation>
    </message>
    <message>
        <source>Split files</source>
        <translation>Dividir archivos</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>By size</source>
        <translation>Por tamaño</translation>
    </message>
    <message>
        <source>By length</source>
        <translation>Por duración</translation>
    </message>
    <message>
        <source>A long recording is saved as several files, one after another, with nothing lost between them.</source>
        <translation>Una grabación larga se guarda como varios archivos, uno tras otro, sin perder nada entre ellos.</translation>
    </message>
    <message>
        <source>Also record each screen (ISO)</source>
        <translation>Grabar también cada pantalla (ISO)</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Usar esta carpeta</translation>
    </message>
    <message>
        <source>No screens set up yet.</source>
        <translation>Aún no hay pantallas configuradas.</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>transparente</translation>
    </message>
    <message>
        <source>QIV Recordings (default)</source>
        <translation>Grabaciones de QIV (predeterminada)</translation>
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
            <numerusform>Grabando %n pantalla en su propio archivo.</numerusform>
            <numerusform>Grabando %n pantallas, cada una en su propio archivo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n screen file(s).</source>
        <translation>
            <numerusform>Se guardó %n archivo de pantalla.</numerusform>
            <numerusform>Se guardaron %n archivos de pantalla.</numerusform>
        </translation>
    </message>
    <message>
        <source>Starts and stops with Record Program. Every file begins on the same frame.</source>
        <translation>Empieza y se detiene con Grabar programa. Todos los archivos empiezan en el mismo fotograma.</translation>
    </message>
    <message numerus="yes">
        <source>The last recording was saved as %n files.</source>
        <translation>
            <numerusform>La última grabación se guardó como %n archivo.</numerusform>
            <numerusform>La última grabación se guardó como %n archivos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracks</name>
    <message>
        <source>the separate audio tracks did not open</source>
        <translation>las pistas de audio separadas no se abrieron</translation>
    </message>
    <message>
        <source>couldn&apos;t put the chaptered file in place</source>
        <translation>no se pudo colocar el archivo con capítulos</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file for chapters</source>
        <translation>no se pudo volver a abrir el archivo para los capítulos</translation>
    </message>
    <message>
        <source>couldn&apos;t read the file for chapters</source>
        <translation>no se pudo leer el archivo para los capítulos</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the chaptered file</source>
        <translation>no se pudo preparar el archivo con capítulos</translation>
    </message>
    <message>
        <source>couldn&apos;t copy the streams</source>
        <translation>no se pudieron copiar las secuencias</translation>
    </message>
    <message>
        <source>couldn&apos;t write the chaptered file</source>
        <translation>no se pudo escribir el archivo con capítulos</translation>
    </message>
    <message>
        <source>couldn&apos;t start the chaptered file</source>
        <translation>no se pudo iniciar el archivo con capítulos</translation>
    </message>
    <message>
        <source>couldn&apos;t finish the chaptered file</source>
        <translation>no se pudo terminar el archivo con capítulos</translation>
    </message>
    <message>
        <source>the parts of the recording don&apos;t match</source>
        <translation>las partes de la grabación no coinciden</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracksSection</name>
    <message>
        <source>Separate audio tracks</source>
        <translation>Pistas de audio separadas</translation>
    </message>
    <message>
        <source>Track 1 the program mix, track 2 the microphone alone, track 3 QIV’s sound alone — for editing afterwards. Players play track 1. Recordings mark a chapter at every cue.</source>
        <translation>Pista 1 la mezcla del programa, pista 2 solo el micrófono, pista 3 solo el sonido de QIV, para editar después. Los reproductores reproducen la pista 1. Las grabaciones marcan un capítulo en cada elemento.</translation>
    </message>
</context>
<context>
    <name>qiv::ReferenceScannerDialog</name>
    <message>
        <source>Drop a bulletin image here or pick a file.</source>
        <translation>Suelta aquí la imagen de un boletín o elige un archivo.</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>Escáner de citas</translation>
    </message>
    <message>
        <source>Pick image…</source>
        <translation>Elegir imagen…</translation>
    </message>
    <message>
        <source>Paste text instead</source>
        <translation>Pegar texto en su lugar</translation>
    </message>
    <message>
        <source>Paste or type the bulletin text — references are detected as you edit.</source>
        <translation>Pega o escribe el texto del boletín: las citas se detectan mientras editas.</translation>
    </message>
    <message numerus="yes">
        <source>%n REF(S) DETECTED</source>
        <translation>
            <numerusform>%n CITA DETECTADA</numerusform>
            <numerusform>%n CITAS DETECTADAS</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick different…</source>
        <translation>Elegir otra…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Pick image</source>
        <translation>Elegir imagen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the image.</source>
        <translation>No se pudo leer la imagen.</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Escaneando…</translation>
    </message>
    <message>
        <source>This computer can&apos;t read text from pictures: no text recognition language is installed. Install the Tesseract language data (the tesseract-ocr-eng package, or the one for your language), or paste the bulletin&apos;s text below.</source>
        <translation>Esta computadora no puede leer texto de imágenes: no hay ningún idioma de reconocimiento de texto instalado. Instala los datos de idioma de Tesseract (el paquete tesseract-ocr-eng o el de tu idioma) o pega abajo el texto del boletín.</translation>
    </message>
    <message>
        <source>Add as scripture cue</source>
        <translation>Agregar como elemento de Escritura</translation>
    </message>
    <message>
        <source>REFERENCE SCANNER</source>
        <translation>ESCÁNER DE CITAS</translation>
    </message>
    <message>
        <source>RECOGNIZED TEXT</source>
        <translation>TEXTO RECONOCIDO</translation>
    </message>
</context>
<context>
    <name>qiv::ReflowEditorDialog</name>
    <message>
        <source>Reflow</source>
        <translation>Redistribuir</translation>
    </message>
    <message>
        <source>REFLOW</source>
        <translation>REDISTRIBUIR</translation>
    </message>
    <message>
        <source>(no live cue)</source>
        <translation>(ningún elemento en vivo)</translation>
    </message>
    <message>
        <source>Add section</source>
        <translation>Agregar sección</translation>
    </message>
    <message>
        <source>Changes save as you type.</source>
        <translation>Los cambios se guardan mientras escribes.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>Etiqueta de sección</translation>
    </message>
    <message>
        <source>Delete this section</source>
        <translation>Eliminar esta sección</translation>
    </message>
</context>
<context>
    <name>qiv::RemoteApprovalBanner</name>
    <message>
        <source>Every phone that waits is listed in Preferences › Network.</source>
        <translation>Cada teléfono en espera aparece en Preferencias › Red.</translation>
    </message>
    <message>
        <source>PHONE REMOTE</source>
        <translation>CONTROL REMOTO POR TELÉFONO</translation>
    </message>
    <message>
        <source>Until you answer, it can do nothing.</source>
        <translation>Hasta que respondas, no puede hacer nada.</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Denegar</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Allow ‘%1’ to control QIV?</source>
        <translation>¿Permitir que ‘%1’ controle QIV?</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 más</translation>
    </message>
</context>
<context>
    <name>qiv::RemotePhonesPanel</name>
    <message>
        <source>Phone remote</source>
        <translation>Control remoto por teléfono</translation>
    </message>
    <message>
        <source>Let phones connect (QIV Vavozarar Remote)</source>
        <translation>Permitir que se conecten teléfonos (QIV Vavozarar Remote)</translation>
    </message>
    <message>
        <source>Off closes every phone’s connection.</source>
        <translation>Desactivado cierra la conexión de todos los teléfonos.</translation>
    </message>
    <message>
        <source>Approve new phones automatically</source>
        <translation>Aprobar nuevos teléfonos automáticamente</translation>
    </message>
    <message>
        <source>Any phone on this network could then control QIV.</source>
        <translation>Así cualquier teléfono de esta red podría controlar QIV.</translation>
    </message>
    <message>
        <source>A phone is recognised by its network address — if it gets a new one, it asks again.</source>
        <translation>Un teléfono se reconoce por su dirección de red: si obtiene una nueva, vuelve a preguntar.</translation>
    </message>
    <message>
        <source>Waiting for approval</source>
        <translation>Esperando aprobación</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Denegar</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Approved phones</source>
        <translation>Teléfonos aprobados</translation>
    </message>
    <message>
        <source>No phones approved yet.</source>
        <translation>Aún no hay teléfonos aprobados.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Turned away this session</source>
        <translation>Rechazados en esta sesión</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvEngine</name>
    <message>
        <source>Lower Third — Static</source>
        <translation>Cintillo: estático</translation>
    </message>
    <message>
        <source>Lower Third — Animated</source>
        <translation>Cintillo: animado</translation>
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
        <translation>AHORA</translation>
    </message>
    <message>
        <source>The audience screen is black.</source>
        <translation>La pantalla de audiencia está en negro.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SIGUIENTE</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>NOTAS DEL ORADOR</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Follow by voice</source>
        <translation>Seguir por voz</translation>
    </message>
    <message>
        <source>Advance the slides as you talk through your notes. Start listening first.</source>
        <translation>Avanza las diapositivas mientras hablas siguiendo tus notas. Empieza a escuchar primero.</translation>
    </message>
    <message>
        <source>Notes size</source>
        <translation>Tamaño de las notas</translation>
    </message>
    <message>
        <source>Smaller notes</source>
        <translation>Notas más pequeñas</translation>
    </message>
    <message>
        <source>Larger notes</source>
        <translation>Notas más grandes</translation>
    </message>
    <message>
        <source>Nothing on screen</source>
        <translation>Nada en pantalla</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>Diapositiva %1 de %2</translation>
    </message>
    <message>
        <source>No notes for this slide.</source>
        <translation>No hay notas para esta diapositiva.</translation>
    </message>
    <message>
        <source>SEARCHING</source>
        <translation>BUSCANDO</translation>
    </message>
    <message>
        <source>FOLLOWING</source>
        <translation>SIGUIENDO</translation>
    </message>
    <message>
        <source>OFF SCRIPT</source>
        <translation>FUERA DEL GUION</translation>
    </message>
    <message>
        <source>No timer running</source>
        <translation>Ningún temporizador en marcha</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>PASADO POR %1</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>SIGUIENTE EN %1</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpDestination</name>
    <message>
        <source>the server refused the stream — check the stream key</source>
        <translation>el servidor rechazó la transmisión: revisa la clave de transmisión</translation>
    </message>
    <message>
        <source>the WHIP server refused the stream or the WebRTC connection failed — check the address and token</source>
        <translation>el servidor WHIP rechazó la transmisión o falló la conexión WebRTC: revisa la dirección y el token</translation>
    </message>
    <message>
        <source>the server refused the stream</source>
        <translation>el servidor rechazó la transmisión</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>el FFmpeg de esta versión no tiene SRT (hay que compilarlo con libsrt)</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no WHIP (it needs rebuilding with the whip muxer)</source>
        <translation>el FFmpeg de esta versión no tiene WHIP (hay que compilarlo con el muxer whip)</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the stream</source>
        <translation>no se pudo preparar la transmisión</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>falló la configuración del video</translation>
    </message>
    <message>
        <source>audio setup failed</source>
        <translation>falló la configuración del audio</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>la reconexión se dio por vencida</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpStreamOutput</name>
    <message>
        <source>no %1 encoder opened on this PC (%2)</source>
        <translation>no se abrió ningún codificador %1 en esta PC (%2)</translation>
    </message>
    <message>
        <source>Destination %1</source>
        <translation>Destino %1</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — RTMP here carries H.264 only; give this destination its own H.264 output</source>
        <translation>el destino no acepta este códec: aquí RTMP solo lleva H.264; dale a este destino su propia salida H.264</translation>
    </message>
    <message>
        <source>this PC couldn&apos;t start its encoder — %1</source>
        <translation>esta PC no pudo iniciar su codificador: %1</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no Opus encoder for WHIP</source>
        <translation>el FFmpeg de esta versión no tiene codificador Opus para WHIP</translation>
    </message>
</context>
<context>
    <name>qiv::SceneGoLiveQuestion</name>
    <message>
        <source>Go live now?</source>
        <translation>¿Salir en vivo ahora?</translation>
    </message>
    <message>
        <source>Scene “%1” has switched. Going live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>La escena “%1” cambió. Salir en vivo usa los destinos y la configuración del panel Transmisión.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
</context>
<context>
    <name>qiv::ScreenSetupDialog</name>
    <message>
        <source>Stage Layout</source>
        <translation>Diseño de escenario</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>%1° left</source>
        <translation>%1° a la izquierda</translation>
    </message>
    <message>
        <source>%1° right</source>
        <translation>%1° a la derecha</translation>
    </message>
    <message>
        <source>Pick your headphones in the Headphones row first.</source>
        <translation>Primero elige tus audífonos en la fila Audífonos.</translation>
    </message>
    <message>
        <source>The headphones aren’t connected — plug them in, or pick them again in the Headphones row.</source>
        <translation>Los audífonos no están conectados: conéctalos o vuelve a elegirlos en la fila Audífonos.</translation>
    </message>
    <message>
        <source>The headphones’ outputs are taken by %1 — move it to another output.</source>
        <translation>Las salidas de los audífonos están ocupadas por %1: pásalo a otra salida.</translation>
    </message>
    <message>
        <source>The headphones aren’t routed yet — pick their device and free outputs first.</source>
        <translation>Los audífonos aún no tienen ruta: elige primero su dispositivo y salidas libres.</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>Audífonos</translation>
    </message>
    <message>
        <source>Front-of-house</source>
        <translation>Sala</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>Monitor de escenario</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predeterminado</translation>
    </message>
    <message>
        <source>Screen Setup</source>
        <translation>Configuración de pantallas</translation>
    </message>
    <message>
        <source>Assign each output to a physical display, or leave unassigned to run windowed.</source>
        <translation>Asigna cada salida a una pantalla física, o déjala sin asignar para usarla en una ventana.</translation>
    </message>
    <message>
        <source>Identify: Screens</source>
        <translation>Identificar: pantallas</translation>
    </message>
    <message>
        <source>Flash a number on each connected display.</source>
        <translation>Muestra un número en cada pantalla conectada.</translation>
    </message>
    <message>
        <source>Identify: Outputs</source>
        <translation>Identificar: salidas</translation>
    </message>
    <message>
        <source>Flash each assigned output&apos;s role on its display.</source>
        <translation>Muestra en su pantalla la función de cada salida asignada.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Click to choose where this screen goes</source>
        <translation>Haz clic para elegir a dónde va esta pantalla</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source> · primary</source>
        <translation> · principal</translation>
    </message>
    <message>
        <source>  ADVANCED — RENDERER · NDI</source>
        <translation>  AVANZADO: RENDERIZADOR · NDI</translation>
    </message>
    <message>
        <source>Out %1</source>
        <translation>Sal. %1</translation>
    </message>
    <message>
        <source>Which outputs of the device this feed uses</source>
        <translation>Qué salidas del dispositivo usa esta señal</translation>
    </message>
    <message>
        <source>Stereo pair</source>
        <translation>Par estéreo</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Test tone</source>
        <translation>Tono de prueba</translation>
    </message>
    <message>
        <source>Plays a 2-second 1 kHz tone on these outputs only, so you can hear where they go.</source>
        <translation>Reproduce un tono de 1 kHz durante 2 segundos solo en estas salidas, para que oigas a dónde van.</translation>
    </message>
    <message>
        <source>That output isn’t routed yet — pick a device and free outputs first.</source>
        <translation>Esa salida aún no tiene ruta: elige primero un dispositivo y salidas libres.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Test voice</source>
        <translation>Voz de prueba</translation>
    </message>
    <message>
        <source>OUTPUT ROUTING</source>
        <translation>RUTAS DE SALIDA</translation>
    </message>
    <message>
        <source>Spatial Audio</source>
        <translation>Audio espacial</translation>
    </message>
    <message>
        <source>Hear the service in headphones as if you were in the room. The speakers aren&apos;t affected.</source>
        <translation>Escucha el servicio con audífonos como si estuvieras en la sala. Los altavoces no se ven afectados.</translation>
    </message>
    <message>
        <source>Assigned device not connected</source>
        <translation>El dispositivo asignado no está conectado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>Congregation speakers — media and video audio.</source>
        <translation>Altavoces de la congregación: audio de medios y de video.</translation>
    </message>
    <message>
        <source>Stage wedge / IEM feed. The same cue, its own device.</source>
        <translation>Monitor de escenario / señal IEM. El mismo elemento, su propio dispositivo.</translation>
    </message>
    <message>
        <source>Where the spatial mix plays</source>
        <translation>Dónde suena la mezcla espacial</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>TRADUCCIONES</translation>
    </message>
    <message>
        <source>No device</source>
        <translation>Sin dispositivo</translation>
    </message>
    <message>
        <source>In the headphones:</source>
        <translation>En los audífonos:</translation>
    </message>
    <message>
        <source>Choose where this language sounds in the headphones</source>
        <translation>Elige dónde suena este idioma en los audífonos</translation>
    </message>
    <message>
        <source>Plays a short sound in the headphones from where the slider points. Move the slider while it plays.</source>
        <translation>Reproduce un sonido corto en los audífonos desde donde apunta el control. Mueve el control mientras suena.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>Language code (es, fr, yo…)</source>
        <translation>Código de idioma (es, fr, yo…)</translation>
    </message>
    <message>
        <source>Add language</source>
        <translation>Agregar idioma</translation>
    </message>
    <message>
        <source>Use a language code: letters, digits and “-”, at most 16.</source>
        <translation>Usa un código de idioma: letras, dígitos y “-”, como máximo 16.</translation>
    </message>
    <message>
        <source>%1 is already listed.</source>
        <translation>%1 ya está en la lista.</translation>
    </message>
    <message>
        <source>Routing only — QIV does not record an interpreter&apos;s microphone.</source>
        <translation>Solo enrutamiento: QIV no graba el micrófono de un intérprete.</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Escenario</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>Audiencia</translation>
    </message>
    <message>
        <source>Windowed — no display assigned</source>
        <translation>En ventana: sin pantalla asignada</translation>
    </message>
    <message>
        <source>Remove this output</source>
        <translation>Quitar esta salida</translation>
    </message>
    <message>
        <source>Screen Color</source>
        <translation>Color de la pantalla</translation>
    </message>
    <message>
        <source>NDI — “%1” on the network</source>
        <translation>NDI: “%1” en la red</translation>
    </message>
    <message>
        <source>Spout — “%1” on this PC</source>
        <translation>Spout: “%1” en esta PC</translation>
    </message>
    <message>
        <source>Not in use — nothing opens</source>
        <translation>Sin uso: no se abre nada</translation>
    </message>
    <message>
        <source>Windowed — a window on this PC</source>
        <translation>En ventana: una ventana en esta PC</translation>
    </message>
    <message>
        <source>Spout — share with apps on this PC</source>
        <translation>Spout: compartir con aplicaciones de esta PC</translation>
    </message>
    <message>
        <source>NDI — send over the network</source>
        <translation>NDI: enviar por la red</translation>
    </message>
    <message>
        <source>TRANSPARENCY</source>
        <translation>TRANSPARENCIA</translation>
    </message>
    <message>
        <source>An ordinary feed draws on black, which a switcher cannot key. Sent with transparency, whatever this screen&apos;s Look does not draw comes through clear, so the switcher lays it over camera.</source>
        <translation>Una señal normal se dibuja sobre negro, que un mezclador no puede recortar. Enviada con transparencia, todo lo que la vista de esta pantalla no dibuja queda transparente, y el mezclador lo pone sobre la cámara.</translation>
    </message>
    <message>
        <source>Off — draw on black</source>
        <translation>Desactivada: dibujar sobre negro</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Directa</translation>
    </message>
    <message>
        <source>Premultiplied</source>
        <translation>Premultiplicada</translation>
    </message>
    <message>
        <source>Most NDI receivers expect Straight. Choose Premultiplied only if yours asks for it — soft edges will key too dark otherwise.</source>
        <translation>La mayoría de los receptores NDI esperan Directa. Elige Premultiplicada solo si el tuyo lo pide; si no, los bordes suaves se recortan demasiado oscuros.</translation>
    </message>
    <message>
        <source>Send audio</source>
        <translation>Enviar audio</translation>
    </message>
    <message>
        <source>Carries the program sound with this screen — QIV’s sound and the stream input, as the Stream panel mixes them.</source>
        <translation>Lleva el sonido del programa con esta pantalla: el sonido de QIV y la entrada de la transmisión, como los mezcla el panel Transmisión.</translation>
    </message>
    <message>
        <source>Follow the live layout</source>
        <translation>Seguir el diseño en vivo</translation>
    </message>
    <message>
        <source>Leave this following the live layout unless this screen needs its own.</source>
        <translation>Deja esto siguiendo el diseño en vivo a menos que esta pantalla necesite uno propio.</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Corner Pin</source>
        <translation>Corrección de esquinas</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Capas</translation>
    </message>
    <message>
        <source>Stage Theme</source>
        <translation>Tema de escenario</translation>
    </message>
    <message>
        <source>STAGE THEME</source>
        <translation>TEMA DE ESCENARIO</translation>
    </message>
    <message>
        <source>Override the theme for this stage output. Useful when the speaker confidence monitor needs larger text, simplified layout, or a different colour scheme than the audience.</source>
        <translation>Reemplaza el tema de esta salida de escenario. Útil cuando el monitor de confianza del orador necesita texto más grande, un diseño más simple o colores distintos a los de la audiencia.</translation>
    </message>
    <message>
        <source>Same as Audience</source>
        <translation>Igual que la audiencia</translation>
    </message>
    <message>
        <source>DISPLAY MODE</source>
        <translation>MODO DE PANTALLA</translation>
    </message>
    <message>
        <source>Recommended for multi-display rigs.</source>
        <translation>Recomendado para equipos con varias pantallas.</translation>
    </message>
    <message>
        <source>Removed “%1”</source>
        <translation>Se quitó “%1”</translation>
    </message>
    <message>
        <source>Test Patterns…</source>
        <translation>Patrones de prueba…</translation>
    </message>
    <message>
        <source>Flashes a test pattern on the selected output&apos;s assigned display.</source>
        <translation>Muestra un patrón de prueba en la pantalla asignada a la salida seleccionada.</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Cambiar nombre…</translation>
    </message>
    <message>
        <source>Add to the %1 role: a new screen with its own content, or another destination for the screen you already have.</source>
        <translation>Agregar a la función %1: una pantalla nueva con su propio contenido, u otro destino para la pantalla que ya tienes.</translation>
    </message>
    <message>
        <source>New screen — its own layers and theme</source>
        <translation>Pantalla nueva: sus propias capas y tema</translation>
    </message>
    <message>
        <source>Another output — same content, second destination</source>
        <translation>Otra salida: el mismo contenido, un segundo destino</translation>
    </message>
    <message>
        <source>Turn every %1 output on or off</source>
        <translation>Activar o desactivar todas las salidas de %1</translation>
    </message>
    <message>
        <source>Turned every %1 output on</source>
        <translation>Se activaron todas las salidas de %1</translation>
    </message>
    <message>
        <source>Turned every %1 output off</source>
        <translation>Se desactivaron todas las salidas de %1</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>SALIDA</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>En ventana</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>TAMAÑO</translation>
    </message>
    <message>
        <source>ASPECT RATIO</source>
        <translation>RELACIÓN DE ASPECTO</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Única</translation>
    </message>
    <message>
        <source>Single: this output shows the whole picture.</source>
        <translation>Única: esta salida muestra la imagen completa.</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Espejo</translation>
    </message>
    <message>
        <source>Mirror: this output shows the same picture as the others.</source>
        <translation>Espejo: esta salida muestra la misma imagen que las demás.</translation>
    </message>
    <message>
        <source>Grouped</source>
        <translation>Agrupada</translation>
    </message>
    <message>
        <source>Grouped: this output shows one slice of the picture. Set which slice below.</source>
        <translation>Agrupada: esta salida muestra una parte de la imagen. Elige cuál abajo.</translation>
    </message>
    <message>
        <source>stage</source>
        <translation>escenario</translation>
    </message>
    <message>
        <source>audience</source>
        <translation>audiencia</translation>
    </message>
    <message>
        <source>Pick a second %1 display.</source>
        <translation>Elige una segunda pantalla de %1.</translation>
    </message>
    <message>
        <source>No other display is connected.</source>
        <translation>No hay otra pantalla conectada.</translation>
    </message>
    <message>
        <source>Fewer / earlier</source>
        <translation>Menos / antes</translation>
    </message>
    <message>
        <source>More / later</source>
        <translation>Más / después</translation>
    </message>
    <message>
        <source>SPLIT SLICE</source>
        <translation>PARTE DIVIDIDA</translation>
    </message>
    <message>
        <source>Slice %1 / %2</source>
        <translation>Parte %1 / %2</translation>
    </message>
    <message>
        <source>HORIZONTAL</source>
        <translation>HORIZONTAL</translation>
    </message>
    <message>
        <source>VERTICAL</source>
        <translation>VERTICAL</translation>
    </message>
    <message>
        <source>Pan X</source>
        <translation>Desplazar X</translation>
    </message>
    <message>
        <source>Pan Y</source>
        <translation>Desplazar Y</translation>
    </message>
    <message>
        <source>Edge blend</source>
        <translation>Fusión de bordes</translation>
    </message>
    <message>
        <source>Edge blend %1% softens inner boundaries.</source>
        <translation>La fusión de bordes al %1% suaviza los límites interiores.</translation>
    </message>
    <message>
        <source>Hard-cut at slice boundaries.</source>
        <translation>Corte duro en los límites de las partes.</translation>
    </message>
    <message>
        <source>Configure other group displays similarly.</source>
        <translation>Configura de igual forma las demás pantallas del grupo.</translation>
    </message>
    <message>
        <source>Split with its mirror displays (the older wall setting): this display is slice 1 of %1.</source>
        <translation>Dividida con sus pantallas espejo (la configuración de pared anterior): esta pantalla es la parte 1 de %1.</translation>
    </message>
    <message>
        <source>Press Grouped to set this display&apos;s slice here; its mirror displays then show the whole picture. To split across more displays, add them with + → Another output and set each to Grouped.</source>
        <translation>Pulsa Agrupada para definir aquí la parte de esta pantalla; sus pantallas espejo mostrarán entonces la imagen completa. Para dividir entre más pantallas, agrégalas con + → Otra salida y pon cada una en Agrupada.</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Eje</translation>
    </message>
    <message>
        <source>Not routed</source>
        <translation>Sin ruta</translation>
    </message>
    <message>
        <source>The front-of-house device</source>
        <translation>El dispositivo de la sala</translation>
    </message>
    <message>
        <source>(missing — %1…)</source>
        <translation>(falta: %1…)</translation>
    </message>
    <message>
        <source>%1: its audio device isn’t connected — silent.</source>
        <translation>%1: su dispositivo de audio no está conectado; en silencio.</translation>
    </message>
    <message>
        <source>%1: outputs %2 don’t exist on that device (it has %3) — silent.</source>
        <translation>%1: las salidas %2 no existen en ese dispositivo (tiene %3); en silencio.</translation>
    </message>
    <message>
        <source>%1: those outputs are already used by %2 — silent.</source>
        <translation>%1: esas salidas ya las usa %2; en silencio.</translation>
    </message>
    <message>
        <source>%1: too many zones or languages — not routed.</source>
        <translation>%1: demasiadas zonas o idiomas; sin ruta.</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>ZONAS</translation>
    </message>
    <message>
        <source>Each zone plays only on its own outputs, delayed to line up with the main speakers. A zone with no outputs is silent.</source>
        <translation>Cada zona suena solo en sus propias salidas, con retardo para alinearse con los altavoces principales. Una zona sin salidas queda en silencio.</translation>
    </message>
    <message>
        <source>Headphones: Off — pick your headphones in that row to hear Spatial Audio.</source>
        <translation>Audífonos: desactivados. Elige tus audífonos en esa fila para oír el audio espacial.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>RENDERER</source>
        <translation>RENDERIZADO</translation>
    </message>
    <message>
        <source>Draw without the graphics card</source>
        <translation>Dibujar sin la tarjeta gráfica</translation>
    </message>
    <message>
        <source>Slower, and it fixes an output that is black, torn or flickering on a machine whose graphics driver cannot be trusted. Takes effect when QIV Vavozarar restarts.</source>
        <translation>Más lento, pero corrige una salida negra, cortada o que parpadea en un equipo cuyo controlador gráfico no es confiable. Se aplica cuando QIV Vavozarar se reinicia.</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Run the NDI install step, then relaunch QIV.</source>
        <translation>El SDK de NDI no está instalado. Ejecute el paso de instalación de NDI y vuelva a abrir QIV.</translation>
    </message>
    <message>
        <source>Any screen can be an NDI feed: select it on the left, click its destination box, and choose NDI. It is sent under that screen&apos;s name, stage screens included.</source>
        <translation>Cualquier pantalla puede ser una señal NDI: selecciónela a la izquierda, haga clic en su casilla de destino y elija NDI. Se envía con el nombre de esa pantalla, incluidas las pantallas de escenario.</translation>
    </message>
    <message>
        <source>Overlay source with transparency</source>
        <translation>Fuente de superposición con transparencia</translation>
    </message>
    <message>
        <source>Lower thirds and logo only, on a transparent background, for vMix, OBS, ATEM or TriCaster. Appears as &quot;%1&quot;.</source>
        <translation>Solo cintillos y logotipo, sobre fondo transparente, para vMix, OBS, ATEM o TriCaster. Aparece como &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>COLOR ADJUSTMENTS</source>
        <translation>AJUSTES DE COLOR</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Reset brightness, saturation, and contrast to identity.</source>
        <translation>Restablecer brillo, saturación y contraste a sus valores neutros.</translation>
    </message>
    <message>
        <source>Corner-pin keystone correction</source>
        <translation>Corrección trapezoidal por esquinas</translation>
    </message>
    <message>
        <source>Drag the four corner handles to keystone-correct the projected image. Hold ⇧ while dragging for fine adjustment.</source>
        <translation>Arrastre los cuatro controles de las esquinas para corregir la distorsión trapezoidal de la imagen proyectada. Mantenga ⇧ al arrastrar para un ajuste fino.</translation>
    </message>
    <message>
        <source>LAYER VISIBILITY</source>
        <translation>VISIBILIDAD DE CAPAS</translation>
    </message>
    <message>
        <source>Hide compositor layers on this output without touching the rest of the video tree. Stage display use case: hide media + bible so the operator sees clean lyrics over a black backdrop while the audience screen renders the full scene.</source>
        <translation>Oculta capas en esta salida sin tocar el resto de la cadena de video. Ejemplo de pantalla de escenario: ocultar medios y Biblia para que el operador vea la letra limpia sobre fondo negro mientras la pantalla de audiencia muestra la escena completa.</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medios</translation>
    </message>
    <message>
        <source>Photos / motion loops / videos. Hide on stage outputs to keep operator notes uncluttered.</source>
        <translation>Fotos / fondos en movimiento / videos. Ocúltelos en las salidas de escenario para que las notas se lean con claridad.</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Inline message overlays (V1 message routes).</source>
        <translation>Mensajes superpuestos (rutas de mensajes V1).</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>Lower-thirds, scripture references, sermon title cards.</source>
        <translation>Cintillos, citas bíblicas, títulos del sermón.</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Biblia</translation>
    </message>
    <message>
        <source>Scripture text. Hide on stage if the verse is delivered through a separate prompter.</source>
        <translation>Texto bíblico. Ocúltelo en el escenario si el versículo se muestra en un apuntador aparte.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Anuncios</translation>
    </message>
    <message>
        <source>Rolling announcement slides on auto-advance.</source>
        <translation>Diapositivas de anuncios que avanzan solas.</translation>
    </message>
    <message>
        <source>Mirror program as backdrop</source>
        <translation>Programa como fondo</translation>
    </message>
    <message>
        <source>When on, the audience output&apos;s slide renders behind the stage layout so musicians can see what&apos;s live without turning around.</source>
        <translation>Si está activado, la diapositiva de la salida de audiencia se muestra detrás del diseño de escenario, para que los músicos vean lo que está en vivo sin darse vuelta.</translation>
    </message>
    <message>
        <source>No audience screens.</source>
        <translation>No hay pantallas de audiencia.</translation>
    </message>
    <message>
        <source>No stage screens.</source>
        <translation>No hay pantallas de escenario.</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>DIAGNÓSTICO</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the vertical axis.</source>
        <translation>Sección %1 de %2 a lo largo del eje vertical.</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the horizontal axis.</source>
        <translation>Sección %1 de %2 a lo largo del eje horizontal.</translation>
    </message>
    <message>
        <source>Borderless Fill</source>
        <translation>Relleno sin bordes</translation>
    </message>
    <message>
        <source>True Fullscreen</source>
        <translation>Pantalla completa real</translation>
    </message>
    <message numerus="yes">
        <source>%n slices</source>
        <translation>
            <numerusform>%n parte</numerusform>
            <numerusform>%n partes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slices — this display is slice 1 of %n. Order follows the screen list.</source>
        <translation>
            <numerusform>%n parte: esta pantalla es la parte 1 de %n. El orden sigue la lista de pantallas.</numerusform>
            <numerusform>%n partes: esta pantalla es la parte 1 de %n. El orden sigue la lista de pantallas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ScriptureStudyDialog</name>
    <message>
        <source>Scripture Study</source>
        <translation>Estudio bíblico</translation>
    </message>
    <message>
        <source>(verse text unavailable)</source>
        <translation>(texto del versículo no disponible)</translation>
    </message>
    <message>
        <source>Cross-references from the Treasury of Scripture Knowledge by way of OpenBible.info, CC-BY</source>
        <translation>Referencias cruzadas del Treasury of Scripture Knowledge a través de OpenBible.info, CC-BY</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>STUDY</source>
        <translation>ESTUDIO</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>TRADUCCIONES</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>EN LÍNEA</translation>
    </message>
    <message>
        <source>CROSS-REFERENCES  (%1)</source>
        <translation>REFERENCIAS CRUZADAS  (%1)</translation>
    </message>
    <message>
        <source>Display %1 live</source>
        <translation>Mostrar %1 en vivo</translation>
    </message>
    <message>
        <source>No cross-references for this verse.</source>
        <translation>No hay referencias cruzadas para este versículo.</translation>
    </message>
    <message>
        <source>Cross-reference data not available in this build.</source>
        <translation>Los datos de referencias cruzadas no están disponibles en esta versión.</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>No está en esta versión</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
</context>
<context>
    <name>qiv::SectionLabels</name>
    <message>
        <source>Verse</source>
        <translation>Estrofa</translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation>Estrofa %1</translation>
    </message>
    <message>
        <source>Chorus</source>
        <translation>Coro</translation>
    </message>
    <message>
        <source>Chorus %1</source>
        <translation>Coro %1</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Puente</translation>
    </message>
    <message>
        <source>Bridge %1</source>
        <translation>Puente %1</translation>
    </message>
    <message>
        <source>Pre-Chorus</source>
        <translation>Precoro</translation>
    </message>
    <message>
        <source>Pre-Chorus %1</source>
        <translation>Precoro %1</translation>
    </message>
    <message>
        <source>Post-Chorus</source>
        <translation>Poscoro</translation>
    </message>
    <message>
        <source>Post-Chorus %1</source>
        <translation>Poscoro %1</translation>
    </message>
    <message>
        <source>Refrain</source>
        <translation>Estribillo</translation>
    </message>
    <message>
        <source>Refrain %1</source>
        <translation>Estribillo %1</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Coletilla</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Coletilla %1</translation>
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
        <translation>Gancho</translation>
    </message>
    <message>
        <source>Hook %1</source>
        <translation>Gancho %1</translation>
    </message>
</context>
<context>
    <name>qiv::SermonOutlineAssistant</name>
    <message>
        <source>Sign out and sign in again to refresh your QIV account.</source>
        <translation>Cierra sesión y vuelve a iniciarla para actualizar tu cuenta de QIV.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the outline. Check your internet connection and try again.</source>
        <translation>No se pudo hacer el bosquejo. Revisa tu conexión a internet y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make the outline right now. Try again in a moment.</source>
        <translation>El servicio de QIV no pudo hacer el bosquejo ahora. Vuelve a intentarlo en un momento.</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecorder</name>
    <message>
        <source>Couldn&apos;t create the recordings folder.</source>
        <translation>No se pudo crear la carpeta de grabaciones.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the audio file.</source>
        <translation>No se pudo crear el archivo de audio.</translation>
    </message>
    <message>
        <source>the audio file %1 could not be written completely.</source>
        <translation>no se pudo escribir completo el archivo de audio %1.</translation>
    </message>
    <message>
        <source>the session file %1.json could not be written.</source>
        <translation>no se pudo escribir el archivo de sesión %1.json.</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecordingController</name>
    <message>
        <source>Recording saved — see Past Recordings.</source>
        <translation>Grabación guardada: mírala en Grabaciones anteriores.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the recording: %1</source>
        <translation>No se pudo guardar la grabación: %1</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Sermón</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording: %1</source>
        <translation>No se pudo iniciar la grabación: %1</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>GRAB</translation>
    </message>
    <message>
        <source>Start transcript-only recording. Right-click for options.</source>
        <translation>Iniciar grabación solo de transcripción. Clic derecho para ver opciones.</translation>
    </message>
    <message>
        <source>Start sermon recording. Right-click for options.</source>
        <translation>Iniciar grabación del sermón. Clic derecho para ver opciones.</translation>
    </message>
    <message>
        <source>Recording sermon — click to stop.</source>
        <translation>Grabando el sermón: haz clic para detener.</translation>
    </message>
    <message>
        <source>Recording transcript — click to stop.</source>
        <translation>Grabando la transcripción: haz clic para detener.</translation>
    </message>
    <message>
        <source>Transcript only (no audio)</source>
        <translation>Solo transcripción (sin audio)</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>Grabaciones anteriores…</translation>
    </message>
</context>
<context>
    <name>qiv::SetlistSuggesterDialog</name>
    <message>
        <source>Suggest Setlist</source>
        <translation>Sugerir lista de canciones</translation>
    </message>
    <message>
        <source>SUGGEST SETLIST</source>
        <translation>SUGERIR LISTA DE CANCIONES</translation>
    </message>
    <message>
        <source>BRIEF</source>
        <translation>RESUMEN</translation>
    </message>
    <message>
        <source>From recent transcript</source>
        <translation>De la transcripción reciente</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Sugerir</translation>
    </message>
    <message>
        <source>Sermon scripture, a theme or a few keywords. QIV looks for them in your songs&apos; titles, tags and lyrics.</source>
        <translation>El texto bíblico del sermón, un tema o algunas palabras clave. QIV los busca en los títulos, etiquetas y letras de tus canciones.</translation>
    </message>
    <message>
        <source>SUGGESTIONS</source>
        <translation>SUGERENCIAS</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No suggestions yet — type a brief and tap Suggest.</source>
        <translation>Aún no hay sugerencias: escribe un resumen y toca Sugerir.</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Agregado</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message numerus="yes">
        <source>%n suggestion(s)</source>
        <translation>
            <numerusform>%n sugerencia</numerusform>
            <numerusform>%n sugerencias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SharedLibrarySync</name>
    <message>
        <source>The library could not be backed up, so nothing was replaced. Shared library sync stays off.</source>
        <translation>No se pudo hacer una copia de seguridad de la biblioteca, así que no se reemplazó nada. La sincronización de la biblioteca compartida sigue desactivada.</translation>
    </message>
    <message>
        <source>Offline — will sync when connected</source>
        <translation>Sin conexión: se sincronizará al conectarse</translation>
    </message>
    <message>
        <source>Waiting until the service ends</source>
        <translation>Esperando a que termine el servicio</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Sincronizando…</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>Sincronizado hace %1 min</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Sincronizado ahora mismo</translation>
    </message>
    <message>
        <source>Too large to share: %1</source>
        <translation>Demasiado grande para compartir: %1</translation>
    </message>
    <message>
        <source>%1 change kept as a copy</source>
        <translation>%1 cambio conservado como copia</translation>
    </message>
    <message>
        <source>%1 (%2 copy)</source>
        <translation>%1 (copia de %2)</translation>
    </message>
    <message>
        <source>Library sync finished. Brought in: %1 · Sent: %2</source>
        <translation>Sincronización de la biblioteca terminada. Recibido: %1 · Enviado: %2</translation>
    </message>
    <message>
        <source>Library sync finished. Everything was already up to date.</source>
        <translation>Sincronización de la biblioteca terminada. Todo ya estaba al día.</translation>
    </message>
    <message numerus="yes">
        <source>%n changes kept as copies</source>
        <translation>
            <numerusform>%n cambio conservado como copia</numerusform>
            <numerusform>%n cambios conservados como copias</numerusform>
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
        <translation>Aún no hay Banco de canciones: agrega la grabación en Configuración de detección e inicia la detección, y la línea de tiempo seguirá la pista mientras suena.</translation>
    </message>
    <message>
        <source>Inbox — %1</source>
        <translation>Bandeja de entrada: %1</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIAR</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>SONG</source>
        <translation>CANCIÓN</translation>
    </message>
    <message>
        <source>BIBLE</source>
        <translation>BIBLIA</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>EN VIVO</translation>
    </message>
    <message>
        <source>Preparing speech model…</source>
        <translation>Preparando el modelo de voz…</translation>
    </message>
    <message>
        <source>QIV is loading its speech model so detection is ready when you start listening.</source>
        <translation>QIV está cargando su modelo de voz para que la detección esté lista cuando empieces a escuchar.</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>ESCENARIO</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>EDITAR</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>VISTAS</translation>
    </message>
    <message>
        <source>CUE PLAN</source>
        <translation>PLAN</translation>
    </message>
    <message>
        <source>ASK QIV</source>
        <translation>PREGÚNTALE A QIV</translation>
    </message>
    <message>
        <source>EDITORS</source>
        <translation>EDITORES</translation>
    </message>
    <message>
        <source>Lower Thirds</source>
        <translation>Cintillos</translation>
    </message>
    <message>
        <source>Record Program is running. Click to open the stream panel.</source>
        <translation>Grabar programa está en marcha. Haz clic para abrir el panel de transmisión.</translation>
    </message>
    <message>
        <source>Detection: HOLD — still listening, screens are yours</source>
        <translation>Detección: PAUSA; sigue escuchando, las pantallas son tuyas</translation>
    </message>
    <message>
        <source>Detection: SUGGEST — it will only offer what it hears</source>
        <translation>Detección: SUGERIR; solo ofrecerá lo que oiga</translation>
    </message>
    <message>
        <source>Detection: FOLLOW — it will change the screens again</source>
        <translation>Detección: SEGUIR; volverá a cambiar las pantallas</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>DETENER</translation>
    </message>
    <message>
        <source>Ask QIV — make slides, a song or a new look from a prompt</source>
        <translation>Pregúntale a QIV: haz diapositivas, una canción o una vista nueva a partir de una indicación</translation>
    </message>
    <message>
        <source>You&apos;re offline. Lyrics to slides (no AI) still works; everything else in Ask QIV needs the internet.</source>
        <translation>Estás sin conexión. Letras a diapositivas (sin IA) sigue funcionando; todo lo demás de Pregúntale a QIV necesita internet.</translation>
    </message>
    <message>
        <source>STREAM</source>
        <translation>TRANSMISIÓN</translation>
    </message>
    <message>
        <source>Audio — %1: %2</source>
        <translation>Audio: %1: %2</translation>
    </message>
    <message>
        <source>Couldn’t play “%1” — the audio file is missing or can’t be read.</source>
        <translation>No se pudo reproducir “%1”: el archivo de audio falta o no se puede leer.</translation>
    </message>
    <message>
        <source>The front-of-house audio device isn’t connected — sound is playing on this PC’s default output.</source>
        <translation>El dispositivo de audio de la sala no está conectado: el sonido se reproduce en la salida predeterminada de esta PC.</translation>
    </message>
    <message>
        <source>No sound output device — videos and audio play without sound. Sound comes back by itself when a device is connected.</source>
        <translation>No hay dispositivo de salida de sonido: los videos y el audio se reproducen sin sonido. El sonido vuelve solo cuando se conecta un dispositivo.</translation>
    </message>
    <message>
        <source>Import Surtitle Script</source>
        <translation>Importar guion de sobretítulos</translation>
    </message>
    <message>
        <source>Surtitle scripts (*.csv *.tsv *.txt)</source>
        <translation>Guiones de sobretítulos (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file.</source>
        <translation>No se pudo leer ese archivo.</translation>
    </message>
    <message>
        <source>No surtitles found in that file.</source>
        <translation>No se encontraron sobretítulos en ese archivo.</translation>
    </message>
    <message>
        <source>Turn on Output → Follow Slides by Voice to follow the actors.</source>
        <translation>Activa Salida → Seguir diapositivas por voz para seguir a los actores.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed, so %1 can&apos;t be rendered. Install it from libreoffice.org, then import the file again.</source>
        <translation>LibreOffice no está instalado, así que %1 no se puede mostrar. Instálalo desde libreoffice.org y vuelve a importar el archivo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>No se pudo mostrar %1. Puede que el archivo esté dañado o protegido con contraseña.</translation>
    </message>
    <message>
        <source>“%1” is in the Library as a presentation.</source>
        <translation>“%1” está en la Biblioteca como presentación.</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install it from libreoffice.org to get the real slides.</source>
        <translation>LibreOffice no está instalado: %1 se importó solo como texto. Instálalo desde libreoffice.org para obtener las diapositivas reales.</translation>
    </message>
    <message>
        <source>%1 is in your Library — added to the plan, not taken live.</source>
        <translation>%1 está en tu Biblioteca: se agregó al plan, no se puso en vivo.</translation>
    </message>
    <message>
        <source>Sounds like %1. It isn&apos;t in your Library — import it from SongSelect under your CCLI licence.</source>
        <translation>Parece ser %1. No está en tu Biblioteca: impórtala desde SongSelect con tu licencia CCLI.</translation>
    </message>
    <message>
        <source>%1 is live.</source>
        <translation>%1 está en vivo.</translation>
    </message>
    <message>
        <source>Cloud detection can’t be reached. QIV is detecting on this computer and tries the cloud again next time it opens.</source>
        <translation>No se puede acceder a la detección en la nube. QIV detecta en esta computadora y vuelve a probar la nube la próxima vez que se abra.</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo, so QIV switched to the faster model.</source>
        <translation>Esta PC se quedó atrás con Large v3 Turbo, así que QIV cambió al modelo más rápido.</translation>
    </message>
    <message>
        <source>Detection microphone back — listening again</source>
        <translation>El micrófono de detección volvió: escuchando de nuevo</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>Haz clic para detener.</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>Motor: %1</translation>
    </message>
    <message>
        <source>Detection confidence</source>
        <translation>Confianza de la detección</translation>
    </message>
    <message>
        <source>Your Library already has every hymn in the pack.</source>
        <translation>Tu Biblioteca ya tiene todos los himnos del paquete.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>New Service</source>
        <translation>Nuevo servicio</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>Nuevo elemento…</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>Nueva canción…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>Nueva presentación…</translation>
    </message>
    <message>
        <source>Ask QIV…</source>
        <translation>Pregúntale a QIV…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>File…</source>
        <translation>Archivo…</translation>
    </message>
    <message>
        <source>Planning Center…</source>
        <translation>Planning Center…</translation>
    </message>
    <message>
        <source>Public-Domain Hymns</source>
        <translation>Himnos de dominio público</translation>
    </message>
    <message>
        <source>Surtitle Script…</source>
        <translation>Guion de sobretítulos…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Presentation…</source>
        <translation>Presentación…</translation>
    </message>
    <message>
        <source>Current Service as QIV Playlist…</source>
        <translation>Servicio actual como lista de QIV…</translation>
    </message>
    <message>
        <source>Back Up Library to Documents</source>
        <translation>Respaldar la Biblioteca en Documentos</translation>
    </message>
    <message>
        <source>Show QIV Vavozarar Folder</source>
        <translation>Mostrar la carpeta de QIV Vavozarar</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>Usar QIV para</translation>
    </message>
    <message>
        <source>Extras Download…</source>
        <translation>Descarga de extras…</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferencias…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Command Palette</source>
        <translation>Paleta de comandos</translation>
    </message>
    <message>
        <source>Quick Screen…</source>
        <translation>Pantalla rápida…</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>&amp;Salida</translation>
    </message>
    <message>
        <source>Screen Setup…</source>
        <translation>Configuración de pantallas…</translation>
    </message>
    <message>
        <source>Venues…</source>
        <translation>Lugares…</translation>
    </message>
    <message>
        <source>Themes…</source>
        <translation>Temas…</translation>
    </message>
    <message>
        <source>Stage Layout…</source>
        <translation>Diseño de escenario…</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>Diapositiva siguiente</translation>
    </message>
    <message>
        <source>Previous Slide</source>
        <translation>Diapositiva anterior</translation>
    </message>
    <message>
        <source>Toggle Blank</source>
        <translation>Pantalla en negro sí/no</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear Quick Screen</source>
        <translation>Borrar pantalla rápida</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Borrar texto</translation>
    </message>
    <message>
        <source>Clear Media</source>
        <translation>Borrar medios</translation>
    </message>
    <message>
        <source>Clear Lower Third</source>
        <translation>Borrar cintillo</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Vavozarar View</source>
        <translation>Vista Vavozarar</translation>
    </message>
    <message>
        <source>Follow Slides by Voice</source>
        <translation>Seguir diapositivas por voz</translation>
    </message>
    <message>
        <source>Undo Ask QIV Insert</source>
        <translation>Deshacer la inserción de Pregúntale a QIV</translation>
    </message>
    <message>
        <source>Undo Scene</source>
        <translation>Deshacer escena</translation>
    </message>
    <message>
        <source>Stream…</source>
        <translation>Transmisión…</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Suggest Setlist…</source>
        <translation>Sugerir lista de canciones…</translation>
    </message>
    <message>
        <source>Preaching Manager…</source>
        <translation>Gestor de predicación…</translation>
    </message>
    <message>
        <source>Reading Plans…</source>
        <translation>Planes de lectura…</translation>
    </message>
    <message>
        <source>Reference Scanner…</source>
        <translation>Escáner de citas…</translation>
    </message>
    <message>
        <source>Translation Overlay…</source>
        <translation>Superposición de traducción…</translation>
    </message>
    <message>
        <source>Stock Media…</source>
        <translation>Medios de archivo…</translation>
    </message>
    <message>
        <source>&amp;Workspace</source>
        <translation>Área de &amp;trabajo</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Escenario</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Canción</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Biblia</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>Vistas</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Toggle Media Tray</source>
        <translation>Mostrar/ocultar bandeja de medios</translation>
    </message>
    <message>
        <source>Toggle Right Panel</source>
        <translation>Mostrar/ocultar panel derecho</translation>
    </message>
    <message>
        <source>Toggle Scene Strip</source>
        <translation>Mostrar/ocultar tira de escenas</translation>
    </message>
    <message>
        <source>Toggle Audience Screen</source>
        <translation>Mostrar/ocultar pantalla de audiencia</translation>
    </message>
    <message>
        <source>Toggle Stage Screen</source>
        <translation>Mostrar/ocultar pantalla de escenario</translation>
    </message>
    <message>
        <source>Start / Stop Remote Server</source>
        <translation>Iniciar / detener servidor remoto</translation>
    </message>
    <message>
        <source>Logo / Watermark…</source>
        <translation>Logo / marca de agua…</translation>
    </message>
    <message>
        <source>&amp;Detection</source>
        <translation>&amp;Detección</translation>
    </message>
    <message>
        <source>Toggle Listening</source>
        <translation>Escuchar sí/no</translation>
    </message>
    <message>
        <source>Hold Detection</source>
        <translation>Pausar la detección</translation>
    </message>
    <message>
        <source>Detection Follows Live</source>
        <translation>La detección sigue en vivo</translation>
    </message>
    <message>
        <source>Detection Suggests Only</source>
        <translation>La detección solo sugiere</translation>
    </message>
    <message>
        <source>Undo Automatic Move</source>
        <translation>Deshacer el cambio automático</translation>
    </message>
    <message>
        <source>Take Detection Suggestion Live</source>
        <translation>Mostrar en vivo la sugerencia de detección</translation>
    </message>
    <message>
        <source>Detection Settings…</source>
        <translation>Configuración de detección…</translation>
    </message>
    <message>
        <source>Auto (songs + scripture)</source>
        <translation>Automático (canciones + Escrituras)</translation>
    </message>
    <message>
        <source>Songs Only</source>
        <translation>Solo canciones</translation>
    </message>
    <message>
        <source>Bible Only</source>
        <translation>Solo Biblia</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>Compartir datos de uso</translation>
    </message>
    <message>
        <source>…including song titles</source>
        <translation>…incluidos los títulos de las canciones</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>Transcripciones aprendidas…</translation>
    </message>
    <message>
        <source>&amp;Editors</source>
        <translation>Edit&amp;ores</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>Editor de vistas</translation>
    </message>
    <message>
        <source>Reflow</source>
        <translation>Redistribuir</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>Arreglos</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>Inspector de fondo</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>Editor de escenario</translation>
    </message>
    <message>
        <source>Scripture Study</source>
        <translation>Estudio bíblico</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>Grabaciones anteriores…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>Ayuda de QIV Vavozarar</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Reveal Whisper Model Folder</source>
        <translation>Mostrar la carpeta de modelos Whisper</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>Welcome Tour</source>
        <translation>Recorrido de bienvenida</translation>
    </message>
    <message>
        <source>Experimental Features…</source>
        <translation>Funciones experimentales…</translation>
    </message>
    <message>
        <source>Add a song cue first to build an arrangement.</source>
        <translation>Agrega primero un elemento de canción para armar un arreglo.</translation>
    </message>
    <message>
        <source>Go On Air</source>
        <translation>Salir al aire</translation>
    </message>
    <message>
        <source>%1 is not available in this build.</source>
        <translation>%1 no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>Output closed</source>
        <translation>Salida cerrada</translation>
    </message>
    <message>
        <source>Output (mirrored — 1 screen)</source>
        <translation>Salida (duplicada: 1 pantalla)</translation>
    </message>
    <message>
        <source>Output on external display</source>
        <translation>Salida en pantalla externa</translation>
    </message>
    <message>
        <source>Stage display closed</source>
        <translation>Pantalla de escenario cerrada</translation>
    </message>
    <message>
        <source>Stage display shown</source>
        <translation>Pantalla de escenario visible</translation>
    </message>
    <message>
        <source>NDI broadcast started</source>
        <translation>Emisión NDI iniciada</translation>
    </message>
    <message numerus="yes">
        <source>Remote: %1  ·  %n device(s)</source>
        <translation>
            <numerusform>Remoto: %1  ·  %n dispositivo</numerusform>
            <numerusform>Remoto: %1  ·  %n dispositivos</numerusform>
        </translation>
    </message>
    <message>
        <source>  ·  %1 waiting for approval</source>
        <translation>  ·  %1 esperando aprobación</translation>
    </message>
    <message>
        <source>Remote stopped</source>
        <translation>Remoto detenido</translation>
    </message>
    <message>
        <source>Remote: %1</source>
        <translation>Remoto: %1</translation>
    </message>
    <message>
        <source>Remote: failed to bind :7001</source>
        <translation>Remoto: no se pudo usar el puerto :7001</translation>
    </message>
    <message>
        <source>SCENE</source>
        <translation>ESCENA</translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>DESHACER</translation>
    </message>
    <message>
        <source>Undo last scene (%1)</source>
        <translation>Deshacer la última escena (%1)</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>AGREGAR</translation>
    </message>
    <message>
        <source>Capture the current output state (cue, look, blank, lanes) as a scene.</source>
        <translation>Captura el estado actual de la salida (elemento, vista, pantalla en negro, carriles) como una escena.</translation>
    </message>
    <message>
        <source>New service started.</source>
        <translation>Servicio nuevo iniciado.</translation>
    </message>
    <message>
        <source>Export Presentation</source>
        <translation>Exportar presentación</translation>
    </message>
    <message>
        <source>QIV Presentation (*.json)</source>
        <translation>Presentación de QIV (*.json)</translation>
    </message>
    <message>
        <source>Export failed: could not write %1</source>
        <translation>Falló la exportación: no se pudo escribir %1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n cue(s) to %1</source>
        <translation>
            <numerusform>Se exportó %n elemento a %1</numerusform>
            <numerusform>Se exportaron %n elementos a %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The running order is empty — add songs before exporting it.</source>
        <translation>El orden está vacío: agrega canciones antes de exportarlo.</translation>
    </message>
    <message>
        <source>Export Service</source>
        <translation>Exportar servicio</translation>
    </message>
    <message>
        <source>QIV Playlist (*.qivPlaylist)</source>
        <translation>Lista de QIV (*.qivPlaylist)</translation>
    </message>
    <message>
        <source>Couldn&apos;t export the service: %1</source>
        <translation>No se pudo exportar el servicio: %1</translation>
    </message>
    <message>
        <source>Exported the service to %1</source>
        <translation>Se exportó el servicio a %1</translation>
    </message>
    <message>
        <source>Library backed up</source>
        <translation>Biblioteca respaldada</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el administrador de archivos</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>SIN LUGAR</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>INACTIVO</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>Activar o desactivar la detección de canciones y Escrituras</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>MIC. OPERADOR</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>GRAB</translation>
    </message>
    <message>
        <source>Streaming live</source>
        <translation>Transmitiendo en vivo</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>Transmisión detenida</translation>
    </message>
    <message>
        <source>Stream reconnecting — attempt %1 of %2, retrying in %3s</source>
        <translation>La transmisión se está reconectando: intento %1 de %2, nuevo intento en %3 s</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>FALLÓ</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed: %1 is saved up to %2.</source>
        <translation>Una grabación se cortó la última vez que se cerró QIV: %1 está guardada hasta %2.</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed and nothing of %1 could be saved.</source>
        <translation>Una grabación se cortó la última vez que se cerró QIV y no se pudo guardar nada de %1.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>SAVING RECORDING</source>
        <translation>GUARDANDO GRABACIÓN</translation>
    </message>
    <message>
        <source>REC PROGRAM</source>
        <translation>GRAB. PROGRAMA</translation>
    </message>
    <message>
        <source>Couldn’t save the venues to %1. Your changes are kept until QIV closes; check the folder&apos;s permissions and space.</source>
        <translation>No se pudieron guardar los lugares en %1. Tus cambios se conservan hasta que QIV se cierre; revisa los permisos y el espacio de la carpeta.</translation>
    </message>
    <message>
        <source>Click to see it in the stream panel.</source>
        <translation>Haz clic para verlo en el panel de transmisión.</translation>
    </message>
    <message numerus="yes">
        <source>%n action(s) — right-click to rename or delete</source>
        <translation>
            <numerusform>%n acción — clic derecho para renombrar o eliminar</numerusform>
            <numerusform>%n acciones — clic derecho para renombrar o eliminar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the running order and start a new service?

%n cue(s) will be removed. Songs in your library are not affected.</source>
        <translation>
            <numerusform>¿Vaciar el orden del servicio y empezar uno nuevo?

Se quitará %n elemento. Las canciones de tu biblioteca no se ven afectadas.</numerusform>
            <numerusform>¿Vaciar el orden del servicio y empezar uno nuevo?

Se quitarán %n elementos. Las canciones de tu biblioteca no se ven afectadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Theme Editor</source>
        <translation>Editor de temas</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>Diseño de escenario</translation>
    </message>
    <message>
        <source>Logo / Watermark</source>
        <translation>Logo / marca de agua</translation>
    </message>
    <message>
        <source>Translation Overlay</source>
        <translation>Superposición de traducción</translation>
    </message>
    <message>
        <source>Reading Plans</source>
        <translation>Planes de lectura</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>Escáner de citas</translation>
    </message>
    <message>
        <source>Stock Media</source>
        <translation>Medios de archivo</translation>
    </message>
    <message>
        <source>REC STOPPED</source>
        <translation>GRAB DETENIDA</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be written to the library and will be lost if QIV Vavozarar quits now: %1.</source>
        <translation>
            <numerusform>%n cambio no se pudo escribir en la biblioteca y se perderá si sales de QIV Vavozarar ahora: %1.</numerusform>
            <numerusform>%n cambios no se pudieron escribir en la biblioteca y se perderán si sales de QIV Vavozarar ahora: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit and Lose Them</source>
        <translation>Salir y perderlos</translation>
    </message>
    <message>
        <source>Keep Running</source>
        <translation>No salir</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n surtitles.</source>
        <translation>
            <numerusform>Se importó %n sobretítulo.</numerusform>
            <numerusform>Se importaron %n sobretítulos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n public-domain hymns to your Library.</source>
        <translation>
            <numerusform>Se agregó %n himno de dominio público a tu Biblioteca.</numerusform>
            <numerusform>Se agregaron %n himnos de dominio público a tu Biblioteca.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideEditDialog</name>
    <message>
        <source>Edit Slide</source>
        <translation>Editar diapositiva</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>Esta diapositiva es una imagen. La imagen queda como está; puedes agregar notas del orador.</translation>
    </message>
    <message>
        <source>Only text slides are editable from this dialog.</source>
        <translation>Desde este cuadro solo se pueden editar las diapositivas de texto.</translation>
    </message>
    <message>
        <source>Section label (optional)</source>
        <translation>Etiqueta de sección (opcional)</translation>
    </message>
    <message>
        <source>e.g. Verse 1</source>
        <translation>p. ej. Estrofa 1</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>NOTAS DEL ORADOR</translation>
    </message>
    <message>
        <source>Only you see these — in the presenter view, never on the audience screen.</source>
        <translation>Solo tú las ves: en la vista del presentador, nunca en la pantalla de audiencia.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>qiv::SlideGridDialog</name>
    <message>
        <source>Slide Grid</source>
        <translation>Cuadrícula de diapositivas</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Diapositiva %1</translation>
    </message>
    <message>
        <source>Click a slide to take it live.</source>
        <translation>Haz clic en una diapositiva para ponerla en vivo.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n diapositiva</numerusform>
            <numerusform>%n diapositivas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideLayoutNames</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Cita</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Biblia</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Imagen a la izquierda</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>Imagen completa</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Anuncio</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Letra</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Declaración</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>Ofrenda</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Estadísticas</translation>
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
        <translation>IMAGEN</translation>
    </message>
</context>
<context>
    <name>qiv::SongBank</name>
    <message>
        <source>That file is not there any more.</source>
        <translation>Ese archivo ya no está ahí.</translation>
    </message>
    <message>
        <source>That file could not be decoded.</source>
        <translation>No se pudo decodificar ese archivo.</translation>
    </message>
    <message>
        <source>QIV could not identify this file&apos;s audio format.</source>
        <translation>QIV no pudo identificar el formato de audio de este archivo.</translation>
    </message>
    <message>
        <source>This file&apos;s audio is in a format this build does not handle.</source>
        <translation>El audio de este archivo está en un formato que esta versión no admite.</translation>
    </message>
    <message>
        <source>Decoding took too long and was stopped.</source>
        <translation>La decodificación tardó demasiado y se detuvo.</translation>
    </message>
    <message>
        <source>That file holds no audio QIV can read.</source>
        <translation>Ese archivo no tiene audio que QIV pueda leer.</translation>
    </message>
    <message>
        <source>%1 Only part of the audio was read, which is not enough to fingerprint reliably.</source>
        <translation>%1 Solo se leyó una parte del audio, lo que no basta para tomar una huella fiable.</translation>
    </message>
    <message>
        <source>That recording is too short or too quiet to fingerprint.</source>
        <translation>Esa grabación es demasiado corta o demasiado baja para tomar su huella.</translation>
    </message>
    <message numerus="yes">
        <source>The Song Bank is full: it holds at most %n recordings. Remove one to add another.</source>
        <translation>
            <numerusform>El Banco de canciones está lleno: admite como máximo %n grabación. Quita una para agregar otra.</numerusform>
            <numerusform>El Banco de canciones está lleno: admite como máximo %n grabaciones. Quita una para agregar otra.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SongSelectImport</name>
    <message>
        <source>no lyrics in it</source>
        <translation>no tiene letra</translation>
    </message>
</context>
<context>
    <name>qiv::SongSuggestionBanner</name>
    <message>
        <source>SONG HEARD</source>
        <translation>CANCIÓN OÍDA</translation>
    </message>
    <message>
        <source>Find on SongSelect</source>
        <translation>Buscar en SongSelect</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>qiv::SongWorkspace</name>
    <message>
        <source>Last slide</source>
        <translation>Última diapositiva</translation>
    </message>
    <message>
        <source>First and last</source>
        <translation>Primera y última</translation>
    </message>
    <message>
        <source>Every slide</source>
        <translation>Todas las diapositivas</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>First slide</source>
        <translation>Primera diapositiva</translation>
    </message>
    <message>
        <source>Take this slide live (adds the song to the plan)</source>
        <translation>Poner esta diapositiva en vivo (agrega la canción al plan)</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n diapositiva</numerusform>
            <numerusform>%n diapositivas</numerusform>
        </translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Etiquetas:</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Secciones</translation>
    </message>
    <message>
        <source>What each slide tile&apos;s caption shows</source>
        <translation>Lo que muestra la leyenda de cada miniatura de diapositiva</translation>
    </message>
    <message>
        <source>Section names</source>
        <translation>Nombres de sección</translation>
    </message>
    <message>
        <source>Numbers only</source>
        <translation>Solo números</translation>
    </message>
    <message>
        <source>Credit:</source>
        <translation>Créditos:</translation>
    </message>
    <message>
        <source>Which slides show the song&apos;s CCLI credit (title, writers, ©, CCLI number)</source>
        <translation>Qué diapositivas muestran los créditos CCLI de la canción (título, autores, ©, número CCLI)</translation>
    </message>
    <message>
        <source>Add to Plan</source>
        <translation>Agregar al plan</translation>
    </message>
    <message>
        <source>Select a song from the Library</source>
        <translation>Elige una canción de la Biblioteca</translation>
    </message>
    <message>
        <source>Click a song in the left sidebar to preview its slides here, then Add to Plan.</source>
        <translation>Haz clic en una canción de la barra lateral izquierda para ver aquí la vista previa de sus diapositivas y luego Agregar al plan.</translation>
    </message>
</context>
<context>
    <name>qiv::SpeakerNotesBox</name>
    <message>
        <source>Add name banner…</source>
        <translation>Agregar cintillo con nombre…</translation>
    </message>
    <message>
        <source>Remove banner here</source>
        <translation>Quitar el cintillo aquí</translation>
    </message>
    <message>
        <source>Switch scene…</source>
        <translation>Cambiar de escena…</translation>
    </message>
    <message>
        <source>No saved scenes yet.</source>
        <translation>Aún no hay escenas guardadas.</translation>
    </message>
    <message>
        <source>Lines in [square brackets] are instructions and never show on screen.</source>
        <translation>Las líneas entre [corchetes] son instrucciones y nunca aparecen en pantalla.</translation>
    </message>
    <message>
        <source>SAVED BANNERS</source>
        <translation>CINTILLOS GUARDADOS</translation>
    </message>
    <message>
        <source>No saved banners yet.</source>
        <translation>Aún no hay cintillos guardados.</translation>
    </message>
    <message>
        <source>NEW BANNER</source>
        <translation>NUEVO CINTILLO</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>Título (opcional)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
</context>
<context>
    <name>qiv::SplashOverlay</name>
    <message>
        <source>the room speaks. the slides follow.</source>
        <translation>la sala habla. las diapositivas siguen.</translation>
    </message>
    <message>
        <source>Jesus saith unto him, I am the way, the truth, and the life: no man cometh unto the Father, but by me.</source>
        <translation>Jesús le dijo: Yo soy el camino, y la verdad, y la vida; nadie viene al Padre, sino por mí.</translation>
    </message>
    <message>
        <source>John 14:6</source>
        <translation>Juan 14:6</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Iniciando…</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayLayoutEditor</name>
    <message>
        <source>Stage Editor</source>
        <translation>Editor de escenario</translation>
    </message>
    <message>
        <source>STAGE EDITOR</source>
        <translation>EDITOR DE ESCENARIO</translation>
    </message>
    <message>
        <source>+ Text</source>
        <translation>+ Texto</translation>
    </message>
    <message>
        <source>+ Live</source>
        <translation>+ En vivo</translation>
    </message>
    <message>
        <source>+ Shape</source>
        <translation>+ Forma</translation>
    </message>
    <message>
        <source>+ Image</source>
        <translation>+ Imagen</translation>
    </message>
    <message>
        <source>+ Video</source>
        <translation>+ Video</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Poner en vivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>DISEÑOS</translation>
    </message>
    <message>
        <source>New layout — pick a preset or start blank</source>
        <translation>Diseño nuevo: elige un ajuste predefinido o empieza en blanco</translation>
    </message>
    <message>
        <source>New from preset</source>
        <translation>Nuevo desde ajuste predefinido</translation>
    </message>
    <message>
        <source>Blank Layout</source>
        <translation>Diseño en blanco</translation>
    </message>
    <message>
        <source>Click a layout to edit it. Changes save as you go; Make Live puts it on the stage.</source>
        <translation>Haz clic en un diseño para editarlo. Los cambios se guardan sobre la marcha; Poner en vivo lo pone en el escenario.</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>INSPECTOR</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>Copia de %1</translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation>Nuevo diseño</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete %1 Layouts</source>
        <translation>Eliminar %1 diseños</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En vivo</translation>
    </message>
    <message>
        <source>This layout is currently driving the stage display.</source>
        <translation>Este diseño es el que usa ahora la pantalla de escenario.</translation>
    </message>
    <message>
        <source>Push this layout to the live stage display.</source>
        <translation>Enviar este diseño a la pantalla de escenario en vivo.</translation>
    </message>
    <message>
        <source>Choose video</source>
        <translation>Elige un video</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Elige una imagen</translation>
    </message>
    <message>
        <source>Video (*.mp4 *.mov *.m4v *.webm)</source>
        <translation>Video (*.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Current Slide</source>
        <translation>Diapositiva actual</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>Diapositiva siguiente</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>System Clock</source>
        <translation>Reloj del sistema</translation>
    </message>
    <message>
        <source>Presentation Name</source>
        <translation>Nombre de la presentación</translation>
    </message>
    <message>
        <source>AI Confidence</source>
        <translation>Confianza de la IA</translation>
    </message>
    <message>
        <source>Stage Message</source>
        <translation>Mensaje de escenario</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>Nota del operador</translation>
    </message>
    <message>
        <source>Slide Count</source>
        <translation>Número de diapositivas</translation>
    </message>
    <message>
        <source>Playlist Position</source>
        <translation>Posición en la lista</translation>
    </message>
    <message>
        <source>Scripture — Reference</source>
        <translation>Escritura: referencia</translation>
    </message>
    <message>
        <source>Scripture — Translation</source>
        <translation>Escritura: versión</translation>
    </message>
    <message>
        <source>Scripture — Verse Text</source>
        <translation>Escritura: texto del versículo</translation>
    </message>
    <message>
        <source>Next Scripture — Reference</source>
        <translation>Siguiente Escritura: referencia</translation>
    </message>
    <message>
        <source>Next Scripture — Verse Text</source>
        <translation>Siguiente Escritura: texto del versículo</translation>
    </message>
    <message>
        <source>Select a slot to edit</source>
        <translation>Elige un espacio para editar</translation>
    </message>
    <message>
        <source>LIVE TEXT</source>
        <translation>TEXTO EN VIVO</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXTO</translation>
    </message>
    <message>
        <source>OBJECT</source>
        <translation>OBJETO</translation>
    </message>
    <message>
        <source>Teleprompter — scrolls as the speaker talks</source>
        <translation>Teleprompter: se desplaza mientras habla el orador</translation>
    </message>
    <message>
        <source>Mirror for teleprompter glass</source>
        <translation>Reflejar para el cristal del teleprompter</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Color de relleno</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>RELLENO</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>ORIGEN</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Elegir archivo…</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>Elegir %1</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>TAMAÑO</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>COLOR</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>ALINEAR</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>Texto arriba o abajo</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>Texto arriba</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>Texto abajo</translation>
    </message>
    <message>
        <source>Text down keeps long verses inside the box instead of cutting them off.</source>
        <translation>Texto abajo mantiene los versículos largos dentro del cuadro en lugar de cortarlos.</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>OPACIDAD</translation>
    </message>
    <message>
        <source>FRAME (1920×1080)</source>
        <translation>MARCO (1920×1080)</translation>
    </message>
    <message>
        <source>Delete slot</source>
        <translation>Eliminar espacio</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayWindow</name>
    <message>
        <source>QIV Stage Display</source>
        <translation>Pantalla de escenario de QIV</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>Diapositiva %1 de %2</translation>
    </message>
    <message>
        <source>Cue %1 of %2</source>
        <translation>Elemento %1 de %2</translation>
    </message>
</context>
<context>
    <name>qiv::StageEditorDialog</name>
    <message>
        <source>Current Slide</source>
        <translation>Diapositiva actual</translation>
    </message>
    <message>
        <source>Next Cue</source>
        <translation>Siguiente elemento</translation>
    </message>
    <message>
        <source>Cue Title</source>
        <translation>Título del elemento</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>Editor de escenario</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Deshacer (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Rehacer (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Poner en vivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>DISEÑOS</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>OBJETOS</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>INSPECTOR</translation>
    </message>
    <message>
        <source>Live ✓</source>
        <translation>En vivo ✓</translation>
    </message>
    <message>
        <source>Select an object to edit, or add one from the sidebar.</source>
        <translation>Elige un objeto para editar o agrega uno desde la barra lateral.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXTO</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>TAMAÑO</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>COLOR</translation>
    </message>
    <message>
        <source>Object Color</source>
        <translation>Color del objeto</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POSICIÓN</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Eliminar objeto</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutCanvas</name>
    <message>
        <source>Good evening everyone, and thank you for coming out tonight.

Our first speaker has spent twenty years studying the deep ocean floor.</source>
        <translation>Buenas noches a todos, y gracias por acompañarnos esta noche.

Nuestro primer orador ha pasado veinte años estudiando el fondo del océano.</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutEditor</name>
    <message>
        <source>STAGE LAYOUT</source>
        <translation>DISEÑO DE ESCENARIO</translation>
    </message>
    <message>
        <source>Initialize room model</source>
        <translation>Inicializar modelo de sala</translation>
    </message>
    <message>
        <source>Add zone</source>
        <translation>Agregar zona</translation>
    </message>
    <message>
        <source>Add speaker</source>
        <translation>Agregar altavoz</translation>
    </message>
    <message>
        <source>Remove zone</source>
        <translation>Quitar zona</translation>
    </message>
    <message>
        <source>Zone name</source>
        <translation>Nombre de la zona</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Set every tone control back to flat</source>
        <translation>Devolver todos los controles de tono a plano</translation>
    </message>
    <message>
        <source>Low cut</source>
        <translation>Corte de graves</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Graves</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Medios</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Agudos</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zona %1</translation>
    </message>
    <message>
        <source>No room model — click Initialize to start.</source>
        <translation>No hay modelo de sala: haz clic en Inicializar para empezar.</translation>
    </message>
    <message>
        <source>auto %1 ms</source>
        <translation>auto %1 ms</translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>%n zona</numerusform>
            <numerusform>%n zonas</numerusform>
        </translation>
    </message>
    <message>
        <source>Listener position — drag to relocate</source>
        <translation>Posición del oyente: arrastra para moverla</translation>
    </message>
    <message>
        <source>Speaker %1 in %2</source>
        <translation>Altavoz %1 en %2</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>ESCENARIO</translation>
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
        <translation>SIGUIENTE</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>ESCENARIO</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>AHORA</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutRenderer</name>
    <message>
        <source>Sunday Service</source>
        <translation>Servicio dominical</translation>
    </message>
    <message>
        <source>(operator note)</source>
        <translation>(nota del operador)</translation>
    </message>
    <message>
        <source>Slide 1 of 3</source>
        <translation>Diapositiva 1 de 3</translation>
    </message>
    <message>
        <source>Song 1 of 2</source>
        <translation>Canción 1 de 2</translation>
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
        <translation>🖼 Imagen</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>Ningún elemento en vivo</translation>
    </message>
    <message>
        <source>Pick a cue from the sidebar, or sing — auto-detection will jump here.</source>
        <translation>Elige un elemento de la barra lateral, o canta: la detección automática saltará aquí.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SIGUIENTE</translation>
    </message>
</context>
<context>
    <name>qiv::StockMediaClient</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>El servidor no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2</source>
        <translation>El servidor respondió HTTP %1 %2</translation>
    </message>
    <message>
        <source>No Pixabay API key configured.</source>
        <translation>No hay ninguna clave de API de Pixabay configurada.</translation>
    </message>
    <message>
        <source>The search answer was too large.</source>
        <translation>La respuesta de la búsqueda era demasiado grande.</translation>
    </message>
    <message>
        <source>The stock media service sent an answer that could not be read.</source>
        <translation>El servicio de medios de archivo envió una respuesta que no se pudo leer.</translation>
    </message>
    <message>
        <source>Empty download URL.</source>
        <translation>URL de descarga vacía.</translation>
    </message>
    <message>
        <source>Only https addresses are downloaded.</source>
        <translation>Solo se descargan direcciones https.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <source>The download ended early.</source>
        <translation>La descarga terminó antes de tiempo.</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Fondos</translation>
    </message>
    <message>
        <source>Worship</source>
        <translation>Adoración</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Naturaleza</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>Abstracto</translation>
    </message>
</context>
<context>
    <name>qiv::Store</name>
    <message>
        <source>The library&apos;s lock file could not be created; changes are not being saved.</source>
        <translation>No se pudo crear el archivo de bloqueo de la biblioteca; los cambios no se están guardando.</translation>
    </message>
    <message>
        <source>Another copy of QIV Vavozarar is using this library; changes made here are not saved.</source>
        <translation>Otra copia de QIV Vavozarar está usando esta biblioteca; los cambios hechos aquí no se guardan.</translation>
    </message>
    <message>
        <source>A backup was restored; changes are not saved until QIV Vavozarar is restarted.</source>
        <translation>Se restauró una copia de seguridad; los cambios no se guardan hasta que QIV Vavozarar se reinicie.</translation>
    </message>
    <message>
        <source>The library is not open; changes are not being saved.</source>
        <translation>La biblioteca no está abierta; los cambios no se están guardando.</translation>
    </message>
    <message>
        <source>The library is set aside; changes are not being saved.</source>
        <translation>La biblioteca está apartada; los cambios no se están guardando.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held could not be read back; a copy of it is kept at %1.</source>
        <translation>El registro de la biblioteca estaba dañado, así que no se pudieron leer los últimos guardados que tenía; se conserva una copia en %1.</translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held (of %1) could not be read back; a copy of it is kept at %2.</source>
        <translation>El registro de la biblioteca estaba dañado, así que no se pudieron leer los últimos guardados que tenía (de %1); se conserva una copia en %2.</translation>
    </message>
    <message>
        <source>The disk that holds the library is full (%1)</source>
        <translation>El disco donde está la biblioteca está lleno (%1)</translation>
    </message>
    <message>
        <source>The library file cannot be written (%1)</source>
        <translation>No se puede escribir el archivo de la biblioteca (%1)</translation>
    </message>
    <message>
        <source>The library&apos;s folder %1 cannot be written, so changes are not being saved.</source>
        <translation>No se puede escribir en la carpeta de la biblioteca %1, así que los cambios no se están guardando.</translation>
    </message>
    <message>
        <source>the running order</source>
        <translation>el orden del servicio</translation>
    </message>
    <message>
        <source>the plans</source>
        <translation>los planes</translation>
    </message>
    <message>
        <source>the media library</source>
        <translation>la biblioteca de medios</translation>
    </message>
    <message>
        <source>the themes</source>
        <translation>los temas</translation>
    </message>
    <message>
        <source>the looks</source>
        <translation>las vistas</translation>
    </message>
    <message>
        <source>the stage layouts</source>
        <translation>los diseños del escenario</translation>
    </message>
    <message>
        <source>the screens and outputs</source>
        <translation>las pantallas y salidas</translation>
    </message>
    <message>
        <source>the lower thirds</source>
        <translation>los cintillos</translation>
    </message>
    <message>
        <source>the scene groups</source>
        <translation>los grupos de escenas</translation>
    </message>
    <message>
        <source>the notes</source>
        <translation>las notas</translation>
    </message>
    <message>
        <source>other settings</source>
        <translation>otros ajustes</translation>
    </message>
    <message>
        <source>The last saves before QIV Vavozarar stopped did not reach the library: %1 are not in it as they were last saved. A copy of the journal that held them is kept at %2.</source>
        <translation>Lo último que se guardó antes de que QIV Vavozarar se detuviera no llegó a la biblioteca: %1 no están en ella como se guardaron por última vez. Se conserva una copia del registro que los tenía en %2.</translation>
    </message>
    <message>
        <source>The library&apos;s journal index %1 can no longer be written, so the last change waits to be saved; the library goes on without that file.</source>
        <translation>Ya no se puede escribir el índice del registro de la biblioteca %1, así que el último cambio espera a guardarse; la biblioteca sigue sin ese archivo.</translation>
    </message>
    <message>
        <source>Changes could not be written to the library (%1)</source>
        <translation>No se pudieron escribir los cambios en la biblioteca (%1)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioEncodingSection</name>
    <message>
        <source>Stream audio</source>
        <translation>Audio de la transmisión</translation>
    </message>
    <message>
        <source>AAC bitrate</source>
        <translation>Tasa de bits AAC</translation>
    </message>
    <message>
        <source>%1 kb/s</source>
        <translation>%1 kb/s</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>128 kb/s at 48 kHz suits YouTube and Facebook; 160–320 kb/s for music-heavy services. Applies from the next Go Live.</source>
        <translation>128 kb/s a 48 kHz va bien para YouTube y Facebook; 160–320 kb/s para servicios con mucha música. Se aplica desde el próximo En vivo.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioSection</name>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>%1 (mono, both sides)</source>
        <translation>%1 (mono, ambos lados)</translation>
    </message>
    <message>
        <source>%1–%2 (stereo)</source>
        <translation>%1–%2 (estéreo)</translation>
    </message>
    <message>
        <source>What goes out</source>
        <translation>Lo que sale</translation>
    </message>
    <message>
        <source>QIV’s sound</source>
        <translation>Sonido de QIV</translation>
    </message>
    <message>
        <source>QIV’s sound level</source>
        <translation>Nivel del sonido de QIV</translation>
    </message>
    <message>
        <source>Videos, countdowns and audio cues — what QIV plays to the room.</source>
        <translation>Videos, cuentas regresivas y elementos de audio: lo que QIV reproduce en la sala.</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Nivel de entrada</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Mic, audio interface, mixer, or loopback (a monitor of an output) mixed into the stream. Defaults to the system input.</source>
        <translation>Micrófono, interfaz de audio, consola o loopback (un monitor de una salida) mezclado en la transmisión. De forma predeterminada, la entrada del sistema.</translation>
    </message>
    <message>
        <source>Sync offset</source>
        <translation>Desfase de sincronía</translation>
    </message>
    <message>
        <source>Sync offset in milliseconds</source>
        <translation>Desfase de sincronía en milisegundos</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Lines the sound up with the picture. Above zero delays the sound (a camera that runs late); below zero brings it earlier.</source>
        <translation>Alinea el sonido con la imagen. Por encima de cero retrasa el sonido (una cámara que va atrasada); por debajo de cero lo adelanta.</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>No input — QIV’s sound only</source>
        <translation>Sin entrada: solo el sonido de QIV</translation>
    </message>
    <message>
        <source>System default input</source>
        <translation>Entrada predeterminada del sistema</translation>
    </message>
    <message>
        <source>Muted — click to unmute</source>
        <translation>Silenciado: haz clic para activar el sonido</translation>
    </message>
    <message>
        <source>Unmute stream sound</source>
        <translation>Activar el sonido de la transmisión</translation>
    </message>
    <message>
        <source>Mute stream sound</source>
        <translation>Silenciar el sonido de la transmisión</translation>
    </message>
    <message>
        <source>This input is a loopback of the device QIV plays out of, so it already carries QIV’s sound. QIV’s sound is left out of the mix to avoid an echo.</source>
        <translation>Esta entrada es un loopback del dispositivo por el que suena QIV, así que ya lleva el sonido de QIV. El sonido de QIV se deja fuera de la mezcla para evitar eco.</translation>
    </message>
    <message>
        <source>A loopback input often carries QIV’s sound already. If the stream hears it twice, turn QIV’s sound off.</source>
        <translation>Una entrada loopback suele llevar ya el sonido de QIV. Si la transmisión lo oye dos veces, apaga el sonido de QIV.</translation>
    </message>
    <message>
        <source>This input is on the same device QIV plays out of. If it picks up QIV’s output, turn QIV’s sound off to avoid an echo.</source>
        <translation>Esta entrada está en el mismo dispositivo por el que suena QIV. Si capta la salida de QIV, apaga el sonido de QIV para evitar eco.</translation>
    </message>
    <message>
        <source>%1 s of the input&apos;s sound was dropped: it arrives in blocks larger than QIV can hold.</source>
        <translation>Se descartaron %1 s del sonido de la entrada: llega en bloques más grandes de lo que QIV puede guardar.</translation>
    </message>
    <message>
        <source>“%1” is not connected. The program sound carries no input until it is back.</source>
        <translation>«%1» no está conectado. El sonido del programa no lleva entrada hasta que vuelva.</translation>
    </message>
    <message>
        <source>“%1” is not connected. The system default input, “%2”, is used until it is back.</source>
        <translation>«%1» no está conectado. Se usa la entrada predeterminada del sistema, «%2», hasta que vuelva.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamCaptionsSection</name>
    <message>
        <source>Captions</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>On the stream</source>
        <translation>En la transmisión</translation>
    </message>
    <message>
        <source>Captions on the stream</source>
        <translation>Subtítulos en la transmisión</translation>
    </message>
    <message>
        <source>Burned in</source>
        <translation>Incrustados</translation>
    </message>
    <message>
        <source>Closed captions</source>
        <translation>Subtítulos opcionales (CC)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Live captions are not set to reach the stream. Turn them on in Settings › Live captions (“Stream and recording only” or “Screens and stream”).</source>
        <translation>Los subtítulos en vivo no están configurados para llegar a la transmisión. Actívalos en Configuración › Subtítulos en vivo (“Solo transmisión y grabación” o “Pantallas y transmisión”).</translation>
    </message>
    <message>
        <source>Sent as CEA-608 closed captions inside the video: viewers switch them on with the CC button. On YouTube, set Closed captions to “Embedded 608/708” in Live Control Room. Latin-script languages only.</source>
        <translation>Se envían como subtítulos CEA-608 dentro del video: los espectadores los activan con el botón CC. En YouTube, pon Subtítulos en “Embedded 608/708” en la Sala de control en vivo. Solo idiomas con alfabeto latino.</translation>
    </message>
    <message>
        <source>The stream carries no captions; the screens still show them if Settings says so.</source>
        <translation>La transmisión no lleva subtítulos; las pantallas los siguen mostrando si la Configuración lo indica.</translation>
    </message>
    <message>
        <source>Drawn into the picture: every viewer sees them, and so do the recording and video feeds.</source>
        <translation>Dibujados en la imagen: los ven todos los espectadores, y también la grabación y las señales de video.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamChaptersSection</name>
    <message>
        <source>Chapters</source>
        <translation>Capítulos</translation>
    </message>
    <message>
        <source>Every cue that goes live while streaming becomes a chapter. After the stream, copy them into the YouTube video’s description.</source>
        <translation>Cada elemento que sale en vivo durante la transmisión se vuelve un capítulo. Después de la transmisión, cópialos en la descripción del video de YouTube.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlBanner</name>
    <message>
        <source>%1 in %2 s</source>
        <translation>%1 en %2 s</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>%1 wants to: %2</source>
        <translation>%1 quiere: %2</translation>
    </message>
    <message>
        <source>Nothing happens until you choose.</source>
        <translation>No pasa nada hasta que elijas.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlHost</name>
    <message>
        <source>the last stream is still ending.</source>
        <translation>la última transmisión aún está terminando.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamController</name>
    <message>
        <source>No stream destination set.</source>
        <translation>No hay destino de transmisión configurado.</translation>
    </message>
    <message>
        <source>This build has no streaming encoder (QIV_WITH_FFMPEG is off).</source>
        <translation>Esta versión no tiene codificador de transmisión (QIV_WITH_FFMPEG está desactivado).</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with software AV1 (SVT-AV1) at %1p and %2 fps. Choose the resolution again in the Stream panel to check it, stream at %3p, or pick a graphics card&apos;s encoder.</source>
        <translation>Esta PC no ha podido con AV1 por software (SVT-AV1) a %1p y %2 fps. Vuelve a elegir la resolución en el panel Transmisión para comprobarlo, transmite en %3p o elige el codificador de una tarjeta gráfica.</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with %1p at %2 fps. Choose the resolution again in the Stream panel to check it, or stream at 1080p.</source>
        <translation>Esta PC no ha podido con %1p a %2 fps. Vuelve a elegir la resolución en el panel Transmisión para comprobarlo, o transmite en 1080p.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the stream destination.</source>
        <translation>No se pudo abrir el destino de la transmisión.</translation>
    </message>
    <message>
        <source>Couldn&apos;t start the stream. %1</source>
        <translation>No se pudo iniciar la transmisión. %1</translation>
    </message>
    <message>
        <source>Stream pump did not stop cleanly; left running to avoid a crash.</source>
        <translation>El bombeo de la transmisión no se detuvo bien; se dejó funcionando para evitar un fallo.</translation>
    </message>
    <message>
        <source>Stream connection lost — reconnecting…</source>
        <translation>Se perdió la conexión de la transmisión: reconectando…</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>la reconexión se dio por vencida</translation>
    </message>
    <message>
        <source>Couldn&apos;t open capture device: %1</source>
        <translation>No se pudo abrir el dispositivo de captura: %1</translation>
    </message>
    <message numerus="yes">
        <source>Stream reconnect gave up after %n attempts.</source>
        <translation>
            <numerusform>Se abandonó la reconexión de la transmisión tras %n intento.</numerusform>
            <numerusform>Se abandonó la reconexión de la transmisión tras %n intentos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound carries no input until it is back.</source>
        <translation>La entrada de sonido «%1» no está conectada: el sonido del programa no lleva entrada hasta que vuelva.</translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound uses the system default input, “%2”, until it is back.</source>
        <translation>La entrada de sonido «%1» no está conectada: el sonido del programa usa la entrada predeterminada del sistema, «%2», hasta que vuelva.</translation>
    </message>
    <message>
        <source>The sound input “%1” is back in the program sound.</source>
        <translation>La entrada de sonido «%1» volvió al sonido del programa.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationEntry</name>
    <message>
        <source>An SRT address needs a host and a port, for example srt://203.0.113.10:9000.</source>
        <translation>Una dirección SRT necesita un host y un puerto, por ejemplo srt://203.0.113.10:9000.</translation>
    </message>
    <message>
        <source>An SRT passphrase is 10 to 79 characters.</source>
        <translation>Una frase de contraseña SRT tiene de 10 a 79 caracteres.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationExtras</name>
    <message>
        <source>Backup URL</source>
        <translation>URL de respaldo</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Fill in this platform&apos;s backup server. It takes the same stream key.</source>
        <translation>Completa el servidor de respaldo de esta plataforma. Usa la misma clave de transmisión.</translation>
    </message>
    <message>
        <source>The stream key was taken out of the address: QIV adds the key to the backup server itself.</source>
        <translation>La clave de transmisión se quitó de la dirección: QIV agrega la clave al servidor de respaldo por sí mismo.</translation>
    </message>
    <message>
        <source>Switch to it if the main server fails</source>
        <translation>Cambiar a él si falla el servidor principal</translation>
    </message>
    <message>
        <source>Send to both at once</source>
        <translation>Enviar a ambos a la vez</translation>
    </message>
    <message>
        <source>Test destination (unlisted or private key)</source>
        <translation>Destino de prueba (clave no listada o privada)</translation>
    </message>
    <message>
        <source>Test mode streams only to test destinations; Go Live never does.</source>
        <translation>El modo de prueba solo transmite a destinos de prueba; En vivo nunca lo hace.</translation>
    </message>
    <message>
        <source>Backup server URL</source>
        <translation>URL del servidor de respaldo</translation>
    </message>
    <message>
        <source>The platform&apos;s redundant mode: two connections, twice the upload. It plays the main one and switches by itself.</source>
        <translation>El modo redundante de la plataforma: dos conexiones, el doble de subida. Reproduce la principal y cambia por sí solo.</translation>
    </message>
    <message>
        <source>Same stream key. QIV moves to the backup when the main server can&apos;t be reached, and stays there while it works.</source>
        <translation>La misma clave de transmisión. QIV pasa al respaldo cuando no se puede llegar al servidor principal, y se queda ahí mientras funcione.</translation>
    </message>
    <message>
        <source>That is not a server address, so it was not kept: a backup server starts with rtmp:// or rtmps:// and its name. A stream key goes in the key field.</source>
        <translation>Eso no es una dirección de servidor, así que no se guardó: un servidor de respaldo empieza con rtmp:// o rtmps:// y su nombre. La clave de transmisión va en el campo de la clave.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationOutputRow</name>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Output for this destination</source>
        <translation>Salida para este destino</translation>
    </message>
    <message>
        <source>Give this destination its own size, bitrate or codec — Facebook at 1080p beside YouTube in 4K. A different output is a second encode.</source>
        <translation>Dale a este destino su propio tamaño, tasa de bits o códec: Facebook en 1080p junto a YouTube en 4K. Una salida distinta es una segunda codificación.</translation>
    </message>
    <message>
        <source>Same as the stream</source>
        <translation>Igual que la transmisión</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Tasa de bits</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Códec</translation>
    </message>
    <message>
        <source>Use the stream&apos;s settings</source>
        <translation>Usar la configuración de la transmisión</translation>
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
        <translation>PANTALLAS DE ESPERA</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Cuenta regresiva</translation>
    </message>
    <message>
        <source>No countdown</source>
        <translation>Sin cuenta regresiva</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Also in the room</source>
        <translation>También en la sala</translation>
    </message>
    <message>
        <source>Show it on the audience screens too, not only the stream.</source>
        <translation>Mostrarla también en las pantallas de audiencia, no solo en la transmisión.</translation>
    </message>
    <message>
        <source>Your own words (optional)</source>
        <translation>Tus propias palabras (opcional)</translation>
    </message>
    <message>
        <source>Holding screen words</source>
        <translation>Palabras de la pantalla de espera</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Quitar</translation>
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
        <translation>−16 (pódcasts, Apple)</translation>
    </message>
    <message>
        <source>−23 (EBU R128)</source>
        <translation>−23 (EBU R128)</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>Sonoridad</translation>
    </message>
    <message>
        <source>Short-term</source>
        <translation>Corto plazo</translation>
    </message>
    <message>
        <source>Integrated</source>
        <translation>Integrada</translation>
    </message>
    <message>
        <source>True peak</source>
        <translation>Pico real</translation>
    </message>
    <message>
        <source>Levelling</source>
        <translation>Nivelación</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Loudness target</source>
        <translation>Sonoridad objetivo</translation>
    </message>
    <message>
        <source>−14 LUFS · YouTube, Facebook</source>
        <translation>−14 LUFS · YouTube, Facebook</translation>
    </message>
    <message>
        <source>−16 LUFS · podcasts, Apple</source>
        <translation>−16 LUFS · pódcasts, Apple</translation>
    </message>
    <message>
        <source>−23 LUFS · broadcast (EBU R128)</source>
        <translation>−23 LUFS · televisión (EBU R128)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Reset the loudness reading</source>
        <translation>Reiniciar la lectura de sonoridad</translation>
    </message>
    <message>
        <source>Level automatically to the target</source>
        <translation>Nivelar automáticamente al objetivo</translation>
    </message>
    <message>
        <source>Rides the stream’s overall level slowly toward the target — never inside a sentence or a song — with a limiter that keeps peaks under −1 dBTP. Integrated loudness counts from Go Live.</source>
        <translation>Lleva poco a poco el nivel general de la transmisión hacia el objetivo (nunca en medio de una frase o una canción) con un limitador que mantiene los picos por debajo de −1 dBTP. La sonoridad integrada cuenta desde En vivo.</translation>
    </message>
    <message>
        <source>LUFS · target %1</source>
        <translation>LUFS · objetivo %1</translation>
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
        <translation>Modo de prueba: un ensayo. Solo los destinos de prueba (o ninguno) reciben esta transmisión.</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation>Los espectadores ven todo esta cantidad de segundos después de que pasa.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelDialog</name>
    <message>
        <source>Stream</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>STREAM</source>
        <translation>TRANSMISIÓN</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation>Los espectadores ven todo esta cantidad de segundos después de que pasa.</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>PRUEBA</translation>
    </message>
    <message>
        <source>Test mode: a rehearsal. Only test destinations (or nowhere) receive this stream.</source>
        <translation>Modo de prueba: un ensayo. Solo los destinos de prueba (o ninguno) reciben esta transmisión.</translation>
    </message>
    <message>
        <source>Go live</source>
        <translation>En vivo</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Cerrar (Esc)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Clear this message here and in the main window.</source>
        <translation>Borrar este mensaje aquí y en la ventana principal.</translation>
    </message>
    <message>
        <source>Stream sections</source>
        <translation>Secciones de la transmisión</translation>
    </message>
    <message>
        <source>%1 (Ctrl+%2)</source>
        <translation>%1 (Ctrl+%2)</translation>
    </message>
    <message>
        <source>HOLDING SCREENS</source>
        <translation>PANTALLAS DE ESPERA</translation>
    </message>
    <message>
        <source>Low latency (WHIP)</source>
        <translation>Baja latencia (WHIP)</translation>
    </message>
    <message>
        <source>For sub-second platforms: add a destination with an https:// address on the Destinations page. Its key is the bearer token.</source>
        <translation>Para plataformas de menos de un segundo: agrega un destino con una dirección https:// en la página Destinos. Su clave es el token bearer.</translation>
    </message>
    <message>
        <source>+ Add destination</source>
        <translation>+ Agregar destino</translation>
    </message>
    <message>
        <source>Stream to several places at once. QIV encodes the picture once; each destination needs its own share of your upload.</source>
        <translation>Transmite a varios lugares a la vez. QIV codifica la imagen una vez; cada destino necesita su propia parte de tu subida.</translation>
    </message>
    <message>
        <source>Stream to %1</source>
        <translation>Transmitir a %1</translation>
    </message>
    <message>
        <source>%1 — only used in Test mode</source>
        <translation>%1: solo se usa en modo de prueba</translation>
    </message>
    <message>
        <source>ON BACKUP</source>
        <translation>EN RESPALDO</translation>
    </message>
    <message>
        <source>BACKUP READY</source>
        <translation>RESPALDO LISTO</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Editar %1</translation>
    </message>
    <message>
        <source>Stop the stream to change a destination.</source>
        <translation>Detén la transmisión para cambiar un destino.</translation>
    </message>
    <message>
        <source>Change this destination&apos;s server, key, backup and output.</source>
        <translation>Cambia el servidor, la clave, el respaldo y la salida de este destino.</translation>
    </message>
    <message>
        <source>Backup server: %1</source>
        <translation>Servidor de respaldo: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Remove this destination</source>
        <translation>Quitar este destino</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>URL del servidor</translation>
    </message>
    <message>
        <source>Stream ID (optional)</source>
        <translation>Stream ID (opcional)</translation>
    </message>
    <message>
        <source>Stream ID</source>
        <translation>Stream ID</translation>
    </message>
    <message>
        <source>Bearer token (optional)</source>
        <translation>Token bearer (opcional)</translation>
    </message>
    <message>
        <source>Bearer token</source>
        <translation>Token bearer</translation>
    </message>
    <message>
        <source>stream key</source>
        <translation>clave de transmisión</translation>
    </message>
    <message>
        <source>Stream Key</source>
        <translation>Clave de transmisión</translation>
    </message>
    <message>
        <source>Passphrase (optional)</source>
        <translation>Frase de contraseña (opcional)</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Frase de contraseña</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latencia</translation>
    </message>
    <message>
        <source>SRT latency in milliseconds</source>
        <translation>Latencia SRT en milisegundos</translation>
    </message>
    <message>
        <source>Cut now (%1 s)</source>
        <translation>Cortar ahora (%1 s)</translation>
    </message>
    <message>
        <source>Stop every destination, the vertical stream included.</source>
        <translation>Detener todos los destinos, incluida la transmisión vertical.</translation>
    </message>
    <message>
        <source>Stop stream</source>
        <translation>Detener transmisión</translation>
    </message>
    <message>
        <source>Go live (test)</source>
        <translation>En vivo (prueba)</translation>
    </message>
    <message>
        <source>Start streaming to every destination that is on.</source>
        <translation>Empezar a transmitir a todos los destinos activados.</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>Terminando en %1 s: las imágenes retrasadas aún están saliendo.</translation>
    </message>
    <message>
        <source>This PC is making about %1 of the %2 frames a second. It can do %3p at %4 fps reliably — switch?</source>
        <translation>Esta PC genera unos %1 de los %2 fotogramas por segundo. Puede con %3p a %4 fps de forma fiable. ¿Cambiar?</translation>
    </message>
    <message>
        <source>Switch to %1 fps</source>
        <translation>Cambiar a %1 fps</translation>
    </message>
    <message>
        <source>The stream carries on at %1 fps without disconnecting. Nothing changes unless you click.</source>
        <translation>La transmisión sigue a %1 fps sin desconectarse. Nada cambia a menos que hagas clic.</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Ajuste predefinido</translation>
    </message>
    <message>
        <source>Saved sets of destinations and settings, like “Sunday YouTube + Facebook”.</source>
        <translation>Conjuntos guardados de destinos y configuración, como “YouTube + Facebook del domingo”.</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>Sin ajuste predefinido</translation>
    </message>
    <message>
        <source>Save as preset…</source>
        <translation>Guardar como ajuste predefinido…</translation>
    </message>
    <message>
        <source>Update “%1”</source>
        <translation>Actualizar “%1”</translation>
    </message>
    <message>
        <source>Rename preset…</source>
        <translation>Cambiar nombre del ajuste…</translation>
    </message>
    <message>
        <source>Delete preset…</source>
        <translation>Eliminar ajuste…</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>Guardar como ajuste predefinido</translation>
    </message>
    <message>
        <source>A preset keeps the destinations, resolution, frame rate, bitrate and video settings. Stream keys stay sealed on this PC.</source>
        <translation>Un ajuste predefinido guarda los destinos, la resolución, la velocidad de fotogramas, la tasa de bits y la configuración de video. Las claves de transmisión quedan selladas en esta PC.</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Cambiar nombre del ajuste</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Nombre del ajuste</translation>
    </message>
    <message>
        <source>Delete the preset “%1”?</source>
        <translation>¿Eliminar el ajuste “%1”?</translation>
    </message>
    <message>
        <source>The destinations in the Stream panel stay as they are.</source>
        <translation>Los destinos del panel Transmisión quedan como están.</translation>
    </message>
    <message>
        <source>Smaller files than H.264 at the same picture. Older editors may not open them.</source>
        <translation>Archivos más pequeños que H.264 con la misma imagen. Puede que los editores antiguos no los abran.</translation>
    </message>
    <message>
        <source>For editing. Large: up to about 65 GB an hour at 1080p.</source>
        <translation>Para edición. Grande: hasta unos 65 GB por hora en 1080p.</translation>
    </message>
    <message>
        <source>Records the words, lower thirds and logo on transparency, without the camera, to key over your own footage. Large: up to about 150 GB an hour at 1080p.</source>
        <translation>Graba las palabras, los cintillos y el logo sobre transparencia, sin la cámara, para recortarlos sobre tus propias imágenes. Grande: hasta unos 150 GB por hora en 1080p.</translation>
    </message>
    <message>
        <source>Program Recording</source>
        <translation>Grabación del programa</translation>
    </message>
    <message>
        <source>Match stream (%1)</source>
        <translation>Igual que la transmisión (%1)</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
    <message>
        <source>ProRes 4444 (transparent)</source>
        <translation>ProRes 4444 (transparente)</translation>
    </message>
    <message>
        <source>RESOLUTION</source>
        <translation>RESOLUCIÓN</translation>
    </message>
    <message>
        <source>FRAME RATE</source>
        <translation>VELOCIDAD DE FOTOGRAMAS</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMATO</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el administrador de archivos</translation>
    </message>
    <message>
        <source>This build has no recording encoder, so Record Program is not available.</source>
        <translation>Esta versión no tiene codificador de grabación, así que Grabar programa no está disponible.</translation>
    </message>
    <message>
        <source>Record Program is not available here.</source>
        <translation>Grabar programa no está disponible aquí.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>Record Program</source>
        <translation>Grabar programa</translation>
    </message>
    <message>
        <source>Finishing the file…</source>
        <translation>Terminando el archivo…</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <source>Stream shows</source>
        <translation>La transmisión muestra</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>Entrada de video</translation>
    </message>
    <message>
        <source>Show camera as program layer</source>
        <translation>Mostrar la cámara como capa del programa</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>None (slide only)</source>
        <translation>Ninguna (solo diapositiva)</translation>
    </message>
    <message>
        <source>The stream&apos;s picture</source>
        <translation>La imagen de la transmisión</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Velocidad de fotogramas</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Tasa de bits</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personalizada…</translation>
    </message>
    <message>
        <source>kb/s</source>
        <translation>kb/s</translation>
    </message>
    <message>
        <source>Custom bitrate in kb/s</source>
        <translation>Tasa de bits personalizada en kb/s</translation>
    </message>
    <message>
        <source>BITRATE</source>
        <translation>TASA DE BITS</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>Cámara apagada</translation>
    </message>
    <message>
        <source>Slide only — no camera selected</source>
        <translation>Solo diapositiva: no hay cámara seleccionada</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Iniciando la cámara…</translation>
    </message>
    <message>
        <source>Lyrics and verses go out as lower thirds.</source>
        <translation>Las letras y los versículos salen como cintillos.</translation>
    </message>
    <message>
        <source>Lyrics and verses go out full screen. Turn on lower thirds in a theme and give this screen that theme to stream the broadcast look.</source>
        <translation>Las letras y los versículos salen a pantalla completa. Activa los cintillos en un tema y dale ese tema a esta pantalla para transmitir con aspecto de televisión.</translation>
    </message>
    <message numerus="yes">
        <source>Up to %n places at once</source>
        <translation>
            <numerusform>Hasta %n lugar a la vez</numerusform>
            <numerusform>Hasta %n lugares a la vez</numerusform>
        </translation>
    </message>
    <message>
        <source>Retry now</source>
        <translation>Reintentar ahora</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>Reintentar %1</translation>
    </message>
    <message>
        <source>Connect to this destination again now, without waiting for the next attempt.</source>
        <translation>Conectar de nuevo con este destino ahora, sin esperar al próximo intento.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelModel</name>
    <message>
        <source>DELAY %1 s</source>
        <translation>RETRASO %1 s</translation>
    </message>
    <message>
        <source>OFF AIR</source>
        <translation>FUERA DEL AIRE</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>EN VIVO</translation>
    </message>
    <message>
        <source>CONNECTING…</source>
        <translation>CONECTANDO…</translation>
    </message>
    <message>
        <source>LIVE · %1 OF %2</source>
        <translation>EN VIVO · %1 DE %2</translation>
    </message>
    <message>
        <source>%1 OF %2 LIVE</source>
        <translation>%1 DE %2 EN VIVO</translation>
    </message>
    <message>
        <source>RECONNECTING</source>
        <translation>RECONECTANDO</translation>
    </message>
    <message>
        <source>NOT SENDING</source>
        <translation>SIN ENVIAR</translation>
    </message>
    <message>
        <source>%1 off air</source>
        <translation>%1 fuera del aire</translation>
    </message>
    <message>
        <source>%1 on air</source>
        <translation>%1 al aire</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3, weekly)</source>
        <translation>Próximo: %1 a las %2 (%3, semanal)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>Próximo: %1 a las %2 (%3)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflight</name>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>el FFmpeg de esta versión no tiene SRT (hay que compilarlo con libsrt)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflightControls</name>
    <message>
        <source>Test the connection</source>
        <translation>Probar la conexión</translation>
    </message>
    <message>
        <source>A short test to each destination&apos;s server before going live: it checks that the server takes the stream key (or the SRT passphrase) and measures the upload. No picture is sent.</source>
        <translation>Una prueba corta con el servidor de cada destino antes de salir en vivo: comprueba que el servidor acepta la clave de transmisión (o la frase de contraseña SRT) y mide la subida. No se envía imagen.</translation>
    </message>
    <message>
        <source>Stop the test</source>
        <translation>Detener la prueba</translation>
    </message>
    <message>
        <source>Testing %1…</source>
        <translation>Probando %1…</translation>
    </message>
</context>
<context>
    <name>qiv::StreamReliabilitySection</name>
    <message>
        <source>Reliability</source>
        <translation>Fiabilidad</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>PRUEBA</translation>
    </message>
    <message>
        <source>Broadcast delay</source>
        <translation>Retardo de emisión</translation>
    </message>
    <message>
        <source>End at once</source>
        <translation>Terminar de inmediato</translation>
    </message>
    <message>
        <source>When you stop</source>
        <translation>Cuando detienes</translation>
    </message>
    <message>
        <source>Cut now</source>
        <translation>Cortar ahora</translation>
    </message>
    <message>
        <source>End the stream now. The last seconds in the delay never air.</source>
        <translation>Termina la transmisión ahora. Los últimos segundos del retardo nunca salen al aire.</translation>
    </message>
    <message>
        <source>Test mode (rehearsal)</source>
        <translation>Modo de prueba (ensayo)</translation>
    </message>
    <message>
        <source>Local only</source>
        <translation>Solo local</translation>
    </message>
    <message>
        <source>Nothing leaves this PC: the stream is made, delayed and measured, and goes nowhere.</source>
        <translation>Nada sale de esta PC: la transmisión se crea, se retrasa y se mide, y no va a ninguna parte.</translation>
    </message>
    <message>
        <source>A new delay applies from the next Go Live: changing it on air would skip or repeat seconds for every viewer.</source>
        <translation>Un retardo nuevo se aplica desde el próximo En vivo: cambiarlo al aire saltaría o repetiría segundos para cada espectador.</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds late, so a mistake can be caught before it airs. Platforms add their own delay on top.</source>
        <translation>Los espectadores ven todo con esta cantidad de segundos de retraso, para poder detectar un error antes de que salga al aire. Las plataformas agregan su propio retraso encima.</translation>
    </message>
    <message>
        <source>On air with a %1 s delay.</source>
        <translation>Al aire con un retardo de %1 s.</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>Terminando en %1 s: las imágenes retrasadas aún están saliendo.</translation>
    </message>
    <message>
        <source>Send the last %1 s, then end</source>
        <translation>Enviar los últimos %1 s y luego terminar</translation>
    </message>
    <message>
        <source>Go Live never streams to a destination marked as a test one.</source>
        <translation>En vivo nunca transmite a un destino marcado como de prueba.</translation>
    </message>
    <message>
        <source>Go Live runs the whole stream here (encoder, delay, health) and sends it nowhere.</source>
        <translation>En vivo hace toda la transmisión aquí (codificador, retardo, estado) y no la envía a ninguna parte.</translation>
    </message>
    <message>
        <source>Go Live streams only to: %1. Public destinations are never opened.</source>
        <translation>En vivo solo transmite a: %1. Nunca se abren los destinos públicos.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamScheduleSection</name>
    <message>
        <source>SCHEDULE</source>
        <translation>PROGRAMACIÓN</translation>
    </message>
    <message>
        <source>When it comes due, a banner counts down 10 seconds with Cancel. Go Live uses the destinations and settings above. QIV must be open.</source>
        <translation>Cuando llega la hora, un aviso cuenta 10 segundos con Cancelar. En vivo usa los destinos y la configuración de arriba. QIV debe estar abierto.</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Qué pasa</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Cada semana</translation>
    </message>
    <message>
        <source>Add to schedule</source>
        <translation>Agregar a la programación</translation>
    </message>
    <message>
        <source>Nothing scheduled.</source>
        <translation>No hay nada programado.</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>cada semana</translation>
    </message>
    <message>
        <source>Remove from the schedule</source>
        <translation>Quitar de la programación</translation>
    </message>
</context>
<context>
    <name>qiv::StreamSettings</name>
    <message>
        <source>%1 takes at most %2. Lower the bitrate, or it may refuse the stream.</source>
        <translation>%1 acepta como máximo %2. Baja la tasa de bits o podría rechazar la transmisión.</translation>
    </message>
    <message>
        <source>%1 suggests about %2 for %3.</source>
        <translation>%1 sugiere unos %2 para %3.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamStatusSummary</name>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>%1 of %2 live</source>
        <translation>%1 de %2 en vivo</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Reconectando</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>Sin enviar</translation>
    </message>
</context>
<context>
    <name>qiv::StreamTriggerEditor</name>
    <message>
        <source>STREAM AND RECORDING</source>
        <translation>TRANSMISIÓN Y GRABACIÓN</translation>
    </message>
    <message>
        <source>Start or stop the stream or the recording when this cue goes live.</source>
        <translation>Inicia o detiene la transmisión o la grabación cuando este elemento sale en vivo.</translation>
    </message>
    <message>
        <source>Go live (asks first)</source>
        <translation>En vivo (pregunta primero)</translation>
    </message>
    <message>
        <source>Ask me first</source>
        <translation>Preguntarme primero</translation>
    </message>
    <message>
        <source>Fires when this macro is triggered, with the saved stream settings.</source>
        <translation>Se lanza cuando se activa esta macro, con la configuración de transmisión guardada.</translation>
    </message>
    <message>
        <source>When this cue goes live a banner asks before anything happens.</source>
        <translation>Cuando este elemento sale en vivo, un aviso pregunta antes de que pase nada.</translation>
    </message>
    <message>
        <source>Happens as soon as this cue goes live. Go Live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>Ocurre en cuanto este elemento sale en vivo. En vivo usa los destinos y la configuración del panel Transmisión.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSection</name>
    <message>
        <source>Check again</source>
        <translation>Volver a comprobar</translation>
    </message>
    <message>
        <source>Close other apps first, then check again.</source>
        <translation>Cierra primero otras aplicaciones y vuelve a comprobar.</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Códec</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Advanced video settings</source>
        <translation>Configuración de video avanzada</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Codificador</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Rate control</source>
        <translation>Control de tasa</translation>
    </message>
    <message>
        <source>Keyframe every</source>
        <translation>Fotograma clave cada</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Keyframe interval in seconds</source>
        <translation>Intervalo de fotogramas clave en segundos</translation>
    </message>
    <message>
        <source>B-frames</source>
        <translation>Fotogramas B</translation>
    </message>
    <message>
        <source>B-frames give a little more picture for the bitrate and add a few frames of delay. Baseline has none.</source>
        <translation>Los fotogramas B dan un poco más de imagen por la tasa de bits y agregan unos fotogramas de retraso. Baseline no tiene.</translation>
    </message>
    <message>
        <source>Dynamic bitrate</source>
        <translation>Tasa de bits dinámica</translation>
    </message>
    <message>
        <source>When a destination&apos;s network can&apos;t keep up, QIV lowers its bitrate a step at a time and raises it again once it can — a softer picture instead of a frozen one.</source>
        <translation>Cuando la red de un destino no da abasto, QIV baja su tasa de bits paso a paso y la vuelve a subir cuando puede: una imagen más suave en lugar de una congelada.</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>HEVC gives the same picture for about a third less bitrate. YouTube takes it (Enhanced RTMP); Facebook and Twitch don&apos;t — give them their own H.264 output.</source>
        <translation>HEVC da la misma imagen con cerca de un tercio menos de tasa de bits. YouTube lo acepta (Enhanced RTMP); Facebook y Twitch no: dales su propia salida H.264.</translation>
    </message>
    <message>
        <source>AV1 made by the processor (SVT-AV1). YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>AV1 generado por el procesador (SVT-AV1). YouTube lo acepta por Enhanced RTMP; la mayoría de las demás plataformas no.</translation>
    </message>
    <message>
        <source>AV1 needs an NVIDIA RTX 40, AMD RX 7000 or Intel Arc graphics card or newer — or Software (SVT-AV1) under Advanced, on a strong processor. YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>AV1 necesita una tarjeta gráfica NVIDIA RTX 40, AMD RX 7000 o Intel Arc o más nueva, o Software (SVT-AV1) en Avanzado, con un procesador potente. YouTube lo acepta por Enhanced RTMP; la mayoría de las demás plataformas no.</translation>
    </message>
    <message>
        <source>Every platform takes H.264.</source>
        <translation>Todas las plataformas aceptan H.264.</translation>
    </message>
    <message>
        <source>SVT-AV1 makes AV1 on the processor, in its real-time mode. 1080p at 60 fps and 1440p need a strong processor: QIV checks this PC can keep up before it streams them. Speed leaves the most room for the rest of QIV.</source>
        <translation>SVT-AV1 genera AV1 en el procesador, en su modo de tiempo real. 1080p a 60 fps y 1440p necesitan un procesador potente: QIV comprueba que esta PC puede con ello antes de transmitirlos. Velocidad deja más margen para el resto de QIV.</translation>
    </message>
    <message>
        <source>The software encoder uses the processor instead of the graphics card — slower, and 4K may not keep up.</source>
        <translation>El codificador por software usa el procesador en lugar de la tarjeta gráfica: es más lento, y puede que no dé abasto con 4K.</translation>
    </message>
    <message>
        <source>Automatic tries the processor&apos;s encoder first, then the graphics card&apos;s. Speed leaves more room for the rest of QIV; Quality spends more on each frame.</source>
        <translation>Automático prueba primero el codificador del procesador y luego el de la tarjeta gráfica. Velocidad deja más margen para el resto de QIV; Calidad dedica más a cada fotograma.</translation>
    </message>
    <message>
        <source>Only this encoder is tried. If this PC doesn&apos;t have it, the stream won&apos;t start.</source>
        <translation>Solo se prueba este codificador. Si esta PC no lo tiene, la transmisión no empezará.</translation>
    </message>
    <message>
        <source>%1 streams the Main profile.</source>
        <translation>%1 transmite con el perfil Main.</translation>
    </message>
    <message>
        <source>SVT-AV1 streams constant bitrate live: its low-delay mode has no variable bitrate.</source>
        <translation>SVT-AV1 transmite en vivo con tasa de bits constante: su modo de bajo retraso no tiene tasa variable.</translation>
    </message>
    <message>
        <source>Platforms ask for constant bitrate. Variable bitrate saves upload on still pictures but may buffer for viewers.</source>
        <translation>Las plataformas piden tasa de bits constante. La tasa variable ahorra subida en imágenes fijas, pero puede hacer que los espectadores esperen a que cargue.</translation>
    </message>
    <message>
        <source>Platforms ask for a keyframe every 2 seconds.</source>
        <translation>Las plataformas piden un fotograma clave cada 2 segundos.</translation>
    </message>
    <message>
        <source>Checking this PC can make %1 at %2 fps…</source>
        <translation>Comprobando que esta PC puede generar %1 a %2 fps…</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t start a %1 encode, so the stream stays at %2.</source>
        <translation>Esta PC no pudo iniciar una codificación %1, así que la transmisión se queda en %2.</translation>
    </message>
    <message>
        <source>This PC made only %1 of the %2 frames a second at %3, so the stream stays at %4. Try 30 fps, or close other apps and check again.</source>
        <translation>Esta PC solo generó %1 de los %2 fotogramas por segundo en %3, así que la transmisión se queda en %4. Prueba 30 fps, o cierra otras aplicaciones y vuelve a comprobar.</translation>
    </message>
    <message>
        <source>This PC keeps up with %1 at %2 fps (it made %3 frames a second).</source>
        <translation>Esta PC puede con %1 a %2 fps (generó %3 fotogramas por segundo).</translation>
    </message>
    <message>
        <source>No %1 encoder opened on this PC with this choice — pick another encoder or codec.</source>
        <translation>Con esta elección no se abrió ningún codificador %1 en esta PC: elige otro codificador o códec.</translation>
    </message>
    <message>
        <source>This PC will use %1.</source>
        <translation>Esta PC usará %1.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSettings</name>
    <message>
        <source>WebRTC (WHIP) carries H.264, so this destination gets its own H.264 encode.</source>
        <translation>WebRTC (WHIP) lleva H.264, así que este destino recibe su propia codificación H.264.</translation>
    </message>
    <message>
        <source>YouTube takes %1 over Enhanced RTMP; about a third less bitrate gives the same picture.</source>
        <translation>YouTube acepta %1 por Enhanced RTMP; con cerca de un tercio menos de tasa de bits da la misma imagen.</translation>
    </message>
    <message>
        <source>%1 takes up to 1080p. Give this destination its own 1080p output, or it may refuse the stream.</source>
        <translation>%1 acepta hasta 1080p. Dale a este destino su propia salida 1080p o podría rechazar la transmisión.</translation>
    </message>
    <message>
        <source>%1 takes H.264 only. Give this destination its own H.264 output.</source>
        <translation>%1 solo acepta H.264. Dale a este destino su propia salida H.264.</translation>
    </message>
    <message>
        <source>%1 over RTMP needs a server that takes Enhanced RTMP. Try it before the service.</source>
        <translation>%1 por RTMP necesita un servidor que acepte Enhanced RTMP. Pruébalo antes del servicio.</translation>
    </message>
    <message>
        <source>Few SRT receivers take AV1. Give this destination its own H.264 or HEVC output unless yours does.</source>
        <translation>Pocos receptores SRT aceptan AV1. Dale a este destino su propia salida H.264 o HEVC, a menos que el tuyo lo acepte.</translation>
    </message>
    <message>
        <source>Software (processor)</source>
        <translation>Software (procesador)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Software (SVT-AV1)</source>
        <translation>Software (SVT-AV1)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Equilibrado</translation>
    </message>
    <message>
        <source>Variable (VBR)</source>
        <translation>Variable (VBR)</translation>
    </message>
    <message>
        <source>Constant (CBR)</source>
        <translation>Constante (CBR)</translation>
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
        <translation>Ayuda a mejorar la detección</translation>
    </message>
    <message>
        <source>QIV can send usage data so we can see how well auto-follow actually works — whether it lands on the right slide, how fast it reacts, and how it copes on hardware like yours. It&apos;s the only way we can tell on-device Whisper apart from cloud detection in real services.</source>
        <translation>QIV puede enviar datos de uso para que veamos qué tan bien funciona de verdad el seguimiento automático: si llega a la diapositiva correcta, qué tan rápido reacciona y cómo se comporta en equipos como el tuyo. Es la única forma de distinguir Whisper en el equipo de la detección en la nube en servicios reales.</translation>
    </message>
    <message>
        <source>Never sent: audio, transcripts, lyrics, slide text, your files, or anything about your church or members.</source>
        <translation>Nunca se envía: audio, transcripciones, letras, texto de diapositivas, tus archivos ni nada sobre tu iglesia o sus miembros.</translation>
    </message>
    <message>
        <source>Sent: which engine ran, how often detection was right, app and system version, and error codes.</source>
        <translation>Se envía: qué motor se usó, con qué frecuencia acertó la detección, la versión de la aplicación y del sistema, y los códigos de error.</translation>
    </message>
    <message>
        <source>Also include song titles</source>
        <translation>Incluir también los títulos de las canciones</translation>
    </message>
    <message>
        <source>Optional. Helps us learn which songs detection struggles with.</source>
        <translation>Opcional. Nos ayuda a saber con qué canciones tiene problemas la detección.</translation>
    </message>
    <message>
        <source>You can change this any time in the Detection menu.</source>
        <translation>Puedes cambiar esto cuando quieras en el menú Detección.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>No, gracias</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>Compartir datos de uso</translation>
    </message>
    <message>
        <source>Separately, QIV asks the update server for a newer version 8 seconds after every start; turn that off in Preferences › Updates.</source>
        <translation>Aparte de esto, QIV pregunta al servidor de actualizaciones por una versión más nueva 8 segundos después de cada inicio; desactívalo en Preferencias › Actualizaciones.</translation>
    </message>
</context>
<context>
    <name>qiv::ThemeEditorDialog</name>
    <message>
        <source>Theme Editor</source>
        <translation>Editor de temas</translation>
    </message>
    <message>
        <source>Toggle rulers</source>
        <translation>Mostrar/ocultar reglas</translation>
    </message>
    <message>
        <source>Toggle centre + thirds guides</source>
        <translation>Mostrar/ocultar guías de centro y tercios</translation>
    </message>
    <message>
        <source>Play the in, hold and out animation on a loop</source>
        <translation>Reproducir en bucle la animación de entrada, permanencia y salida</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Deshacer (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Rehacer (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save these changes without changing which theme is live.</source>
        <translation>Guardar estos cambios sin cambiar qué tema está en vivo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>New theme</source>
        <translation>Tema nuevo</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>TEMAS</translation>
    </message>
    <message>
        <source>New lower third theme</source>
        <translation>Tema nuevo de cintillo</translation>
    </message>
    <message>
        <source>LOWER THIRD THEMES</source>
        <translation>TEMAS DE CINTILLO</translation>
    </message>
    <message>
        <source>Add slide template</source>
        <translation>Agregar plantilla de diapositiva</translation>
    </message>
    <message>
        <source>SLIDES</source>
        <translation>DIAPOSITIVAS</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>OBJETOS</translation>
    </message>
    <message>
        <source>Reset this theme&apos;s layout to the built-in default</source>
        <translation>Restablecer el diseño de este tema al predeterminado integrado</translation>
    </message>
    <message>
        <source>Z-ORDER</source>
        <translation>ORDEN Z</translation>
    </message>
    <message>
        <source>ADD OBJECT</source>
        <translation>AGREGAR OBJETO</translation>
    </message>
    <message>
        <source>Aa  Text</source>
        <translation>Aa  Texto</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>This theme is already driving the audience output.</source>
        <translation>Este tema ya es el que usa la salida de audiencia.</translation>
    </message>
    <message>
        <source>Make Active</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Push this theme to the live audience output.</source>
        <translation>Enviar este tema a la salida de audiencia en vivo.</translation>
    </message>
    <message>
        <source>New Theme %1</source>
        <translation>Tema nuevo %1</translation>
    </message>
    <message>
        <source>New Lower Third Theme</source>
        <translation>Tema nuevo de cintillo</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>¿Eliminar “%1”? No se puede deshacer.</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>Eliminar temas</translation>
    </message>
    <message>
        <source>Theme removed</source>
        <translation>Tema eliminado</translation>
    </message>
    <message>
        <source>The theme you were editing was deleted from the main window. Showing the active theme instead — your unsaved changes to the deleted theme were not saved.</source>
        <translation>El tema que estabas editando se eliminó desde la ventana principal. Se muestra el tema activo en su lugar; tus cambios sin guardar del tema eliminado no se guardaron.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Rename object</source>
        <translation>Cambiar nombre del objeto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Lower third — this theme&apos;s default</source>
        <translation>Cintillo: el predeterminado de este tema</translation>
    </message>
    <message>
        <source>Lower third</source>
        <translation>Cintillo</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Letra</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Biblia</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Estático</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>Animado</translation>
    </message>
    <message>
        <source>Compare %1 Translations</source>
        <translation>Comparar %1 versiones</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>En blanco</translation>
    </message>
    <message>
        <source>Compare 2 Translations</source>
        <translation>Comparar 2 versiones</translation>
    </message>
    <message>
        <source>Compare 3 Translations</source>
        <translation>Comparar 3 versiones</translation>
    </message>
    <message>
        <source>Compare 4 Translations</source>
        <translation>Comparar 4 versiones</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Lower Third</source>
        <translation>Cintillo</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Use for %1</source>
        <translation>Usar para %1</translation>
    </message>
    <message>
        <source>Reset layout</source>
        <translation>Restablecer diseño</translation>
    </message>
    <message>
        <source>Replace the objects in the “%1” template with the built-in layout?

This cannot be undone with Close — use Undo if you change your mind.</source>
        <translation>¿Reemplazar los objetos de la plantilla “%1” por el diseño integrado?

Esto no se deshace con Cerrar: usa Deshacer si cambias de opinión.</translation>
    </message>
    <message>
        <source>Kept: %1. A theme keeps at least one design.</source>
        <translation>Se conservó: %1. Un tema conserva al menos un diseño.</translation>
    </message>
    <message>
        <source>Kept: %1. Every theme keeps its Lyrics, Bible and Compare designs.</source>
        <translation>Se conservó: %1. Todo tema conserva sus diseños de Letra, Biblia y Comparar.</translation>
    </message>
    <message>
        <source>These slide designs stay</source>
        <translation>Estos diseños de diapositiva se quedan</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>¿Eliminar “%1”?</translation>
    </message>
    <message>
        <source>Delete %1 slide designs?</source>
        <translation>¿Eliminar %1 diseños de diapositiva?</translation>
    </message>
    <message>
        <source>Delete slide designs</source>
        <translation>Eliminar diseños de diapositiva</translation>
    </message>
    <message>
        <source>Compare %1 — verse</source>
        <translation>Comparar %1: versículo</translation>
    </message>
    <message>
        <source>Compare %1 — translation</source>
        <translation>Comparar %1: versión</translation>
    </message>
    <message>
        <source>Import Fonts</source>
        <translation>Importar fuentes</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc *.otc)</source>
        <translation>Fuentes (*.ttf *.otf *.ttc *.otc)</translation>
    </message>
    <message>
        <source>BACKGROUND</source>
        <translation>FONDO</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODO</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>Grad.</source>
        <translation>Degr.</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alfa</translation>
    </message>
    <message>
        <source>Nothing is painted behind the objects — for lower thirds and key/fill.</source>
        <translation>No se pinta nada detrás de los objetos: para cintillos y key/fill.</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>DE</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>COLOR</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Gradient End</source>
        <translation>Fin del degradado</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>ÁNGULO</translation>
    </message>
    <message>
        <source>BACKGROUND MEDIA</source>
        <translation>MEDIOS DE FONDO</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Choose background image</source>
        <translation>Elige una imagen de fondo</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>AJUSTE</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Rellenar</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Estirar</translation>
    </message>
    <message>
        <source>DIM</source>
        <translation>ATENUAR</translation>
    </message>
    <message>
        <source>Select an object to edit it, or add one below.</source>
        <translation>Elige un objeto para editarlo o agrega uno abajo.</translation>
    </message>
    <message>
        <source>LYRICS &amp; SCRIPTURE</source>
        <translation>LETRAS &amp; ESCRITURAS</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>ALINEAR</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>MARGIN</source>
        <translation>MARGEN</translation>
    </message>
    <message>
        <source>PANEL</source>
        <translation>PANEL</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>ACENTO</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Color de acento</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXTO</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Shared by every lyric, Bible and Compare design in this theme.</source>
        <translation>Compartido por todos los diseños de letra, Biblia y Comparar de este tema.</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>CINTILLO</translation>
    </message>
    <message>
        <source>Place by this theme&apos;s alignment and margin</source>
        <translation>Colocar según la alineación y el margen de este tema</translation>
    </message>
    <message>
        <source>Place by each lower third&apos;s alignment and margin</source>
        <translation>Colocar según la alineación y el margen de cada cintillo</translation>
    </message>
    <message>
        <source>On: the design moves to the left, centre or right and sits at the margin each lower third asks for. Off: it stays exactly where it is drawn here.</source>
        <translation>Activado: el diseño se mueve a la izquierda, al centro o a la derecha y se ubica en el margen que pide cada cintillo. Desactivado: se queda exactamente donde está dibujado aquí.</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Eliminar objeto</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>VISIBLE</source>
        <translation>VISIBLE</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>BLOQUEAR</translation>
    </message>
    <message>
        <source>CONTENT</source>
        <translation>CONTENIDO</translation>
    </message>
    <message>
        <source>Fixed text</source>
        <translation>Texto fijo</translation>
    </message>
    <message>
        <source>Import a font file (.ttf / .otf / .ttc)</source>
        <translation>Importar un archivo de fuente (.ttf / .otf / .ttc)</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>Starting size — Scaling adjusts it to the box</source>
        <translation>Tamaño inicial: Escala lo ajusta al cuadro</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>All Caps</source>
        <translation>Todo en mayúsculas</translation>
    </message>
    <message>
        <source>Capitalization</source>
        <translation>Mayúsculas</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Always the font size above. Long text runs past the box.</source>
        <translation>Siempre el tamaño de fuente de arriba. El texto largo se sale del cuadro.</translation>
    </message>
    <message>
        <source>Fills the box: as large as fits, bigger or smaller than the font size.</source>
        <translation>Llena el cuadro: tan grande como quepa, más grande o más pequeño que el tamaño de fuente.</translation>
    </message>
    <message>
        <source>Never smaller than the font size; grows into empty space.</source>
        <translation>Nunca más pequeño que el tamaño de fuente; crece en el espacio libre.</translation>
    </message>
    <message>
        <source>Never larger than the font size; shrinks only when the text would overflow.</source>
        <translation>Nunca más grande que el tamaño de fuente; se reduce solo cuando el texto se saldría.</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>Texto arriba o abajo</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>Texto arriba</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>Texto abajo</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Size limits</source>
        <translation>Límites de tamaño</translation>
    </message>
    <message>
        <source>One word per line</source>
        <translation>Una palabra por línea</translation>
    </message>
    <message>
        <source>One character per line</source>
        <translation>Un carácter por línea</translation>
    </message>
    <message>
        <source>Remove line returns</source>
        <translation>Quitar saltos de línea</translation>
    </message>
    <message>
        <source>Replace line returns</source>
        <translation>Reemplazar saltos de línea</translation>
    </message>
    <message>
        <source>Line Transform</source>
        <translation>Transformar líneas</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Reemplazar por</translation>
    </message>
    <message>
        <source>Horizontal alignment</source>
        <translation>Alineación horizontal</translation>
    </message>
    <message>
        <source>Vertical alignment</source>
        <translation>Alineación vertical</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>LÍNEA</translation>
    </message>
    <message>
        <source>LETTER</source>
        <translation>LETRA</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>IMAGEN</translation>
    </message>
    <message>
        <source>A chosen file</source>
        <translation>Un archivo elegido</translation>
    </message>
    <message>
        <source>The slide&apos;s picture</source>
        <translation>La imagen de la diapositiva</translation>
    </message>
    <message>
        <source>Each slide shows its own picture here.</source>
        <translation>Cada diapositiva muestra aquí su propia imagen.</translation>
    </message>
    <message>
        <source>No image chosen</source>
        <translation>No se eligió ninguna imagen</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>Elegir imagen…</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Elige una imagen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>OPACIDAD</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POSICIÓN</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Centre horizontally</source>
        <translation>Centrar horizontalmente</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Alinear arriba</translation>
    </message>
    <message>
        <source>Centre vertically</source>
        <translation>Centrar verticalmente</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Alinear abajo</translation>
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
        <translation>An</translation>
    </message>
    <message>
        <source>H</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>ROTATE</source>
        <translation>GIRAR</translation>
    </message>
    <message>
        <source>BUILD (ENTRANCE)</source>
        <translation>ENTRADA</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Aparecer</translation>
    </message>
    <message>
        <source>Slide up</source>
        <translation>Deslizar hacia arriba</translation>
    </message>
    <message>
        <source>Slide down</source>
        <translation>Deslizar hacia abajo</translation>
    </message>
    <message>
        <source>Slide left</source>
        <translation>Deslizar a la izquierda</translation>
    </message>
    <message>
        <source>Slide right</source>
        <translation>Deslizar a la derecha</translation>
    </message>
    <message>
        <source>Scale in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>ESTILO</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DURACIÓN</translation>
    </message>
    <message>
        <source>DELAY</source>
        <translation>RETRASO</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>SEGUIR</translation>
    </message>
    <message>
        <source>Follow each lower third&apos;s own colours, or fix one here</source>
        <translation>Seguir los colores de cada cintillo o fijar uno aquí</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Acento</translation>
    </message>
    <message>
        <source>Text (dim)</source>
        <translation>Texto (tenue)</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Fixed colour</source>
        <translation>Color fijo</translation>
    </message>
    <message>
        <source>SHAPE</source>
        <translation>FORMA</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>RELLENO</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Rect.</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Redondeado</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>Píldora</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Óvalo</translation>
    </message>
    <message>
        <source>Size to text</source>
        <translation>Ajustar al texto</translation>
    </message>
    <message>
        <source>Grow and shrink with the text, so a long name never overflows its bar</source>
        <translation>Crecer y encogerse con el texto, para que un nombre largo nunca se salga de su barra</translation>
    </message>
    <message>
        <source>SIDES</source>
        <translation>LADOS</translation>
    </message>
    <message>
        <source>TOP/BOT</source>
        <translation>ARR./AB.</translation>
    </message>
    <message>
        <source>STRIP</source>
        <translation>FRANJA</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>THICK</source>
        <translation>GROSOR</translation>
    </message>
    <message>
        <source>Designed (keep)</source>
        <translation>Diseñado (conservar)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Ease in</source>
        <translation>Aceleración</translation>
    </message>
    <message>
        <source>Ease out</source>
        <translation>Desaceleración</translation>
    </message>
    <message>
        <source>Ease in and out</source>
        <translation>Aceleración y desaceleración</translation>
    </message>
    <message>
        <source>Smooth stop</source>
        <translation>Parada suave</translation>
    </message>
    <message>
        <source>Overshoot</source>
        <translation>Rebase</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>EASING</source>
        <translation>SUAVIZADO</translation>
    </message>
    <message>
        <source>MOTION</source>
        <translation>MOVIMIENTO</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>ENTRADA</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>SALIDA</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Fundido</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Caer</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>STAGGER</source>
        <translation>ESCALONADO</translation>
    </message>
    <message>
        <source>SCALE</source>
        <translation>ESCALA</translation>
    </message>
    <message>
        <source>This object</source>
        <translation>Este objeto</translation>
    </message>
    <message>
        <source>Whole graphic</source>
        <translation>Todo el gráfico</translation>
    </message>
    <message>
        <source>ON NEXT</source>
        <translation>EN SIGUIENTE</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Cualquiera</translation>
    </message>
    <message>
        <source>Longer words shrink to fit this many lines before they spill over</source>
        <translation>Las palabras más largas se reducen para caber en esta cantidad de líneas antes de desbordarse</translation>
    </message>
    <message>
        <source>MAX LINES</source>
        <translation>MÁX. LÍNEAS</translation>
    </message>
    <message>
        <source>Press Play to watch the whole lower third.</source>
        <translation>Pulsa Reproducir para ver todo el cintillo.</translation>
    </message>
    <message>
        <source>No objects yet</source>
        <translation>Aún no hay objetos</translation>
    </message>
    <message>
        <source>Double-click to rename</source>
        <translation>Doble clic para cambiar el nombre</translation>
    </message>
    <message>
        <source>Bring forward</source>
        <translation>Traer adelante</translation>
    </message>
    <message>
        <source>Send backward</source>
        <translation>Enviar atrás</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>¿Eliminar %n tema? No se puede deshacer.</numerusform>
            <numerusform>¿Eliminar %n temas? No se puede deshacer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Used for Lyrics</source>
        <translation>Para letras</translation>
    </message>
    <message>
        <source>Used for Bible</source>
        <translation>Para la Biblia</translation>
    </message>
    <message numerus="yes">
        <source>%n object(s)</source>
        <translation>
            <numerusform>%n objeto</numerusform>
            <numerusform>%n objetos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ThemeModel</name>
    <message>
        <source>Default Dark</source>
        <translation>Oscuro predeterminado</translation>
    </message>
    <message>
        <source>Bold Red</source>
        <translation>Rojo intenso</translation>
    </message>
    <message>
        <source>Minimal White</source>
        <translation>Blanco minimalista</translation>
    </message>
</context>
<context>
    <name>qiv::ToastHost</name>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
</context>
<context>
    <name>qiv::TranslationOverlayDialog</name>
    <message>
        <source>Translation Overlay</source>
        <translation>Superposición de traducción</translation>
    </message>
    <message>
        <source>TRANSLATION OVERLAY</source>
        <translation>SUPERPOSICIÓN DE TRADUCCIÓN</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXTO</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>IDIOMA</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POSICIÓN</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>ESTILO</translation>
    </message>
    <message>
        <source>Lower-third</source>
        <translation>Cintillo</translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation>Translúcido</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>Solo texto</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>VISTA PREVIA</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>qiv::TunedSlider</name>
    <message>
        <source>Recommended: %1</source>
        <translation>Recomendado: %1</translation>
    </message>
</context>
<context>
    <name>qiv::UpdateSheet</name>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Abrir la página de descarga</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <translation>Tienes la versión %1.</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available</source>
        <translation>QIV Vavozarar %1 está disponible</translation>
    </message>
    <message>
        <source>%1
You have version %2.</source>
        <translation>%1
Tienes la versión %2.</translation>
    </message>
    <message>
        <source>QIV Vavozarar is up to date</source>
        <translation>QIV Vavozarar está actualizado</translation>
    </message>
    <message>
        <source>Version %1 is the newest version.</source>
        <translation>La versión %1 es la más reciente.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <translation>No se pudo buscar actualizaciones: %1</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available.</source>
        <translation>QIV Vavozarar %1 está disponible.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
</context>
<context>
    <name>qiv::UploadSeen</name>
    <message>
        <source>Last time your upload got only about %1 out; this needs about %2. Lower the bitrate, or stream to fewer places.</source>
        <translation>La última vez tu subida solo logró unos %1; esto necesita unos %2. Baja la tasa de bits o transmite a menos destinos.</translation>
    </message>
    <message>
        <source>Your upload has carried up to %1 so far; this needs about %2. Try it before the service.</source>
        <translation>Tu subida ha llevado hasta %1 por ahora; esto necesita unos %2. Pruébalo antes del servicio.</translation>
    </message>
</context>
<context>
    <name>qiv::UsageModePickerDialog</name>
    <message>
        <source>Services, worship songs and Bible readings. QIV follows the songs and the preacher.</source>
        <translation>Servicios, canciones de adoración y lecturas bíblicas. QIV sigue las canciones y al predicador.</translation>
    </message>
    <message>
        <source>Conferences, talks and awards. Speaker decks, guest lower thirds and live captions.</source>
        <translation>Conferencias, charlas y premiaciones. Presentaciones de oradores, cintillos de invitados y subtítulos en vivo.</translation>
    </message>
    <message>
        <source>Lessons and lectures. Your slides follow you as you teach, with notes for you alone.</source>
        <translation>Lecciones y clases. Tus diapositivas te siguen mientras enseñas, con notas solo para ti.</translation>
    </message>
    <message>
        <source>Plays and shows. Surtitles and cues that follow the actors.</source>
        <translation>Obras y espectáculos. Sobretítulos y pies que siguen a los actores.</translation>
    </message>
    <message>
        <source>Streams, podcasts and live shows. A host teleprompter, captions on the stream and stream health.</source>
        <translation>Transmisiones, pódcasts y programas en vivo. Un teleprompter para el presentador, subtítulos en la transmisión y el estado de la transmisión.</translation>
    </message>
    <message>
        <source>What will you use QIV for?</source>
        <translation>¿Para qué usarás QIV?</translation>
    </message>
    <message>
        <source>QIV now runs events, lessons, theatre and broadcasts too. You&apos;re set up for church; nothing changes unless you pick something else.</source>
        <translation>Ahora QIV también sirve para eventos, lecciones, teatro y televisión. Estás configurado para iglesia; nada cambia a menos que elijas otra cosa.</translation>
    </message>
    <message>
        <source>QIV sets its words, its starting layout and how it listens to suit what you do. You can change this any time.</source>
        <translation>QIV ajusta sus palabras, su diseño inicial y cómo escucha según lo que haces. Puedes cambiarlo cuando quieras.</translation>
    </message>
    <message>
        <source>Saved with this show. Change it any time from File → Use QIV for.</source>
        <translation>Se guarda con este programa. Cámbialo cuando quieras desde Archivo → Usar QIV para.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>qiv::VenueStore</name>
    <message>
        <source>The venues file couldn’t be read. It was kept as %1; QIV starts without venues.</source>
        <translation>No se pudo leer el archivo de lugares. Se guardó como %1; QIV empieza sin lugares.</translation>
    </message>
    <message>
        <source>The venues file %1 couldn’t be read, and couldn’t be moved aside. Venue changes won’t be saved.</source>
        <translation>No se pudo leer el archivo de lugares %1 ni apartarlo. Los cambios de lugares no se guardarán.</translation>
    </message>
</context>
<context>
    <name>qiv::VenuesDialog</name>
    <message>
        <source>Auto-detect</source>
        <translation>Detectar automáticamente</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Delete venue</source>
        <translation>Eliminar lugar</translation>
    </message>
    <message>
        <source>Delete the venue “%1”? Its room model and zones are deleted with it.</source>
        <translation>¿Eliminar el lugar “%1”? Su modelo de sala y sus zonas se eliminan con él.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Venues</source>
        <translation>Lugares</translation>
    </message>
    <message>
        <source>VENUES</source>
        <translation>LUGARES</translation>
    </message>
    <message>
        <source>New venue name…</source>
        <translation>Nombre del nuevo lugar…</translation>
    </message>
    <message>
        <source>Create venue from current screen + output config</source>
        <translation>Crear un lugar con la configuración actual de pantallas y salidas</translation>
    </message>
    <message>
        <source>Pick a venue</source>
        <translation>Elige un lugar</translation>
    </message>
    <message>
        <source>Or type a name on the left to capture the current screen + output configuration as a new venue profile.</source>
        <translation>O escribe un nombre a la izquierda para guardar la configuración actual de pantallas y salidas como un nuevo perfil de lugar.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Switch to this venue</source>
        <translation>Cambiar a este lugar</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>ahora mismo</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>hace %1 min</translation>
    </message>
    <message>
        <source>%1 hr ago</source>
        <translation>hace %1 h</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>ACTIVO</translation>
    </message>
    <message numerus="yes">
        <source>%n profile(s)</source>
        <translation>
            <numerusform>%n perfil</numerusform>
            <numerusform>%n perfiles</numerusform>
        </translation>
    </message>
    <message>
        <source>No venues yet.
Use the field above to capture
the current setup.</source>
        <translation>Aún no hay lugares.
Usa el campo de arriba para guardar
la configuración actual.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Stop using this venue</source>
        <translation>Dejar de usar este lugar</translation>
    </message>
    <message>
        <source>Keeps the venue but stops using it: QIV no longer sets it up when it opens. Your screens stay as they are; the venue&apos;s zones are turned off.</source>
        <translation>Conserva el lugar pero deja de usarlo: QIV ya no lo configura al abrirse. Tus pantallas quedan como están; las zonas del lugar se apagan.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>METADATA</source>
        <translation>METADATOS</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Último uso</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>SALIDAS</translation>
    </message>
    <message>
        <source>display %1</source>
        <translation>pantalla %1</translation>
    </message>
    <message>
        <source>No display assignments captured.</source>
        <translation>No se guardaron asignaciones de pantallas.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Made on a Mac: switching to this venue leaves this PC&apos;s screens as they are.</source>
        <translation>Creado en una Mac: cambiar a este lugar deja las pantallas de esta PC como están.</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>EMISIÓN</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>On — %1</source>
        <translation>Activado: %1</translation>
    </message>
    <message>
        <source>METAL TOGGLES</source>
        <translation>OPCIONES DE METAL</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Fundido</translation>
    </message>
    <message>
        <source>Used only on a Mac; kept with the venue for it.</source>
        <translation>Solo se usa en una Mac; se guarda con el lugar para ella.</translation>
    </message>
    <message>
        <source>DETECTION</source>
        <translation>DETECCIÓN</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>IDIOMA</translation>
    </message>
    <message>
        <source>Use global setting</source>
        <translation>Usar la configuración global</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>Automático (multilingüe)</translation>
    </message>
    <message>
        <source>Rename venue</source>
        <translation>Cambiar nombre del lugar</translation>
    </message>
    <message>
        <source>There is already a venue called “%1”.</source>
        <translation>Ya hay un lugar llamado “%1”.</translation>
    </message>
    <message>
        <source>Venue language differs from global</source>
        <translation>El idioma del lugar es distinto del global</translation>
    </message>
    <message>
        <source>This venue prefers %1. Your current global detection language is %2. Apply venue setting?</source>
        <translation>Este lugar prefiere %1. Tu idioma de detección global actual es %2. ¿Aplicar la configuración del lugar?</translation>
    </message>
    <message>
        <source>Apply venue</source>
        <translation>Aplicar la del lugar</translation>
    </message>
    <message>
        <source>Keep global</source>
        <translation>Mantener la global</translation>
    </message>
</context>
<context>
    <name>qiv::VerseTile</name>
    <message>
        <source>Click to preview · double-click to go live</source>
        <translation>Clic para vista previa · doble clic para poner en vivo</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>EN VIVO</translation>
    </message>
</context>
<context>
    <name>qiv::VerticalCropPicker</name>
    <message>
        <source>Drag to choose which part of the camera the vertical picture shows.</source>
        <translation>Arrastra para elegir qué parte de la cámara muestra la imagen vertical.</translation>
    </message>
    <message>
        <source>Vertical crop position</source>
        <translation>Posición del recorte vertical</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>Cámara apagada</translation>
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
        <translation>Shorts, Reels y TikTok: la cámara recortada en vertical y las palabras reacomodadas, más grandes, lejos de los botones de las aplicaciones.</translation>
    </message>
    <message>
        <source>Send vertical to</source>
        <translation>Enviar vertical a</translation>
    </message>
    <message>
        <source>Vertical bitrate</source>
        <translation>Tasa de bits vertical</translation>
    </message>
    <message>
        <source>The vertical stream&apos;s own bitrate. Automatic suits the portrait size and frame rate.</source>
        <translation>La tasa de bits propia de la transmisión vertical. Automático se adapta al tamaño vertical y a la velocidad de fotogramas.</translation>
    </message>
    <message>
        <source>Record it with Record Program</source>
        <translation>Grabarla con Grabar programa</translation>
    </message>
    <message>
        <source>Stop Vertical</source>
        <translation>Detener vertical</translation>
    </message>
    <message>
        <source>Add a destination below first.</source>
        <translation>Agrega primero un destino abajo.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automático (%1)</translation>
    </message>
    <message>
        <source>%1×%2 at %3 fps goes out at %4 — its own, not the main stream&apos;s %5.</source>
        <translation>%1×%2 a %3 fps sale a %4: su propia tasa, no los %5 de la transmisión principal.</translation>
    </message>
    <message>
        <source>Vertical: live to %1 of %2</source>
        <translation>Vertical: en vivo en %1 de %2</translation>
    </message>
</context>
<context>
    <name>qiv::WhatsNewDialog</name>
    <message>
        <source>QIV Follows Any Script</source>
        <translation>QIV sigue cualquier guion</translation>
    </message>
    <message>
        <source>Slides, the stage teleprompter and theatre surtitles now move as the speaker talks, read from your speaker notes or a script. Turn it on with Output › Follow Slides by Voice.</source>
        <translation>Las diapositivas, el teleprompter de escenario y los sobretítulos de teatro ahora avanzan mientras habla el orador, leídos de tus notas del orador o de un guion. Actívalo con Salida › Seguir diapositivas por voz.</translation>
    </message>
    <message>
        <source>Ask QIV Drafts Your Slides</source>
        <translation>Pregúntale a QIV prepara tus diapositivas</translation>
    </message>
    <message>
        <source>Describe the slides you need, or paste your notes or an outline, and Ask QIV drafts them with AI. You check the draft and insert it into your plan: nothing goes live from Ask QIV, and it never writes lyrics or Bible verses from memory.</source>
        <translation>Describe las diapositivas que necesitas, o pega tus notas o un bosquejo, y Pregúntale a QIV las prepara con IA. Revisas el borrador y lo insertas en tu plan: nada sale en vivo desde Pregúntale a QIV, y nunca escribe letras ni versículos bíblicos de memoria.</translation>
    </message>
    <message>
        <source>Five Ways to Use QIV</source>
        <translation>Cinco formas de usar QIV</translation>
    </message>
    <message>
        <source>Church, Events, Education, Stage or Broadcast: QIV uses your words and starts from your kind of layout. Each show remembers its own. Change it any time with Use QIV for, in the File menu.</source>
        <translation>Iglesia, Eventos, Educación, Escenario o Televisión: QIV usa tus palabras y empieza con tu tipo de diseño. Cada programa recuerda el suyo. Cámbialo cuando quieras con Usar QIV para, en el menú Archivo.</translation>
    </message>
    <message>
        <source>Speaker Tools</source>
        <translation>Herramientas para el orador</translation>
    </message>
    <message>
        <source>Notes on any slide (PowerPoint notes come in with the deck), a presenter view with now, next and your timer, and clicker keys that just work.</source>
        <translation>Notas en cualquier diapositiva (las notas de PowerPoint llegan con la presentación), una vista del presentador con lo actual, lo siguiente y tu temporizador, y teclas de control remoto que simplemente funcionan.</translation>
    </message>
    <message>
        <source>Live Captions</source>
        <translation>Subtítulos en vivo</translation>
    </message>
    <message>
        <source>What the speaker says, as a caption band: on the room&apos;s screens, only on the stream and recording, or both. Songs are not captioned.</source>
        <translation>Lo que dice quien habla, como una franja de subtítulos: en las pantallas de la sala, solo en la transmisión y la grabación, o en ambos. Las canciones no llevan subtítulos.</translation>
    </message>
    <message>
        <source>Cues in Your Notes and a Broadcast Rundown</source>
        <translation>Marcadores en tus notas y una escaleta de emisión</translation>
    </message>
    <message>
        <source>Write [LT: Name, Title], [SCENE: Welcome] or [ATEM: cam 2] in the notes and QIV fires it as the speaker reaches it. Put a marker a short phrase early: a cut lands 1–3 seconds after the word. Give each rundown item a planned length, and on air the run bar shows how the show is running and when you&apos;ll finish.</source>
        <translation>Escribe [LT: Nombre, Cargo], [SCENE: Bienvenida] o [ATEM: cam 2] en las notas y QIV lo lanza cuando el orador llega ahí. Pon un marcador una frase corta antes: un corte llega 1–3 segundos después de la palabra. Da a cada elemento de la escaleta una duración prevista, y al aire la barra de tiempo muestra cómo va el programa y cuándo terminarás.</translation>
    </message>
    <message>
        <source>Scenes Remember the Stage</source>
        <translation>Las escenas recuerdan el escenario</translation>
    </message>
    <message>
        <source>A scene now also remembers the stage layout, and it can start the stream: the screens switch first, then QIV always asks “Go live now?” before going live. Right-click a scene to choose its stage layout and what it does with the stream.</source>
        <translation>Una escena ahora también recuerda el diseño de escenario y puede iniciar la transmisión: primero cambian las pantallas y luego QIV siempre pregunta “¿Salir en vivo ahora?” antes de salir en vivo. Haz clic derecho en una escena para elegir su diseño de escenario y qué hace con la transmisión.</translation>
    </message>
    <message>
        <source>Stream to Several Places — and Keep Up</source>
        <translation>Transmite a varios lugares y sin atrasarte</translation>
    </message>
    <message>
        <source>A New Stream Panel</source>
        <translation>Un nuevo panel de transmisión</translation>
    </message>
    <message>
        <source>Output › Stream… now has everything in seven pages: destinations, sound, video, recording, captions and chapters, extra outputs, and the schedule. Starting soon, Be right back and Thank you for watching go up on the stream in one click, and a cue, a scene or the schedule can start the stream.</source>
        <translation>Salida › Transmisión… ahora tiene todo en siete páginas: destinos, sonido, video, grabación, subtítulos y capítulos, salidas adicionales y la programación. Comenzamos pronto, Volvemos enseguida y Gracias por acompañarnos aparecen en la transmisión con un clic, y un elemento, una escena o la programación pueden iniciar la transmisión.</translation>
    </message>
    <message>
        <source>Match Sung Words to the Sound</source>
        <translation>Relacionar las palabras cantadas con el sonido</translation>
    </message>
    <message>
        <source>QIV now also listens for the sound of each song&apos;s own lyrics, not just the words it hears, which helps when a choir or a loud band makes the words unclear. With Follow the song&apos;s structure, slides follow the song&apos;s order (verse, chorus, bridge), so the right repeat of a chorus goes up. Both are on in Detection Settings.</source>
        <translation>QIV ahora también escucha el sonido de la letra de cada canción, no solo las palabras que oye, lo que ayuda cuando un coro o una banda fuerte hacen que las palabras no se entiendan. Con Seguir la estructura de la canción, las diapositivas siguen el orden de la canción (estrofa, coro, puente), así que sube la repetición correcta del coro. Ambas opciones están activadas en Configuración de detección.</translation>
    </message>
    <message>
        <source>QIV Tells You What It Hears</source>
        <translation>QIV te dice lo que oye</translation>
    </message>
    <message>
        <source>The LISTENING pill says whether the input is good, mostly music, too quiet, too loud or silent — and what to do about it, such as feeding QIV the desk&apos;s vocal send.</source>
        <translation>El indicador ESCUCHANDO dice si la entrada está bien, si es casi todo música, si está demasiado baja, demasiado fuerte o en silencio, y qué hacer al respecto, como enviar a QIV el envío de voces de la consola.</translation>
    </message>
    <message>
        <source>Stays Awake While Listening</source>
        <translation>Se mantiene activo mientras escucha</translation>
    </message>
    <message>
        <source>QIV now keeps the computer and its screens awake while it is listening, so a service with nobody at the desk keeps following. A new switch in the General settings keeps the computer awake whenever QIV is open. Keep a laptop plugged in with its lid open: a closed lid still puts it to sleep.</source>
        <translation>QIV ahora mantiene activas la computadora y sus pantallas mientras escucha, así que un servicio sin nadie en la consola sigue avanzando. Una nueva opción en la configuración General mantiene activa la computadora siempre que QIV esté abierto. Deja la laptop enchufada y con la tapa abierta: cerrar la tapa todavía la suspende.</translation>
    </message>
    <message>
        <source>Sermon Recording</source>
        <translation>Grabación del sermón</translation>
    </message>
    <message>
        <source>REC records the sermon, or just its words, and Past Recordings saves the transcript and captions. AI Notes turns a recording into sermon notes.</source>
        <translation>GRAB graba el sermón, o solo sus palabras, y Grabaciones anteriores guarda la transcripción y los subtítulos. Notas con IA convierte una grabación en notas del sermón.</translation>
    </message>
    <message>
        <source>Planning Center on Windows</source>
        <translation>Planning Center en Windows</translation>
    </message>
    <message>
        <source>File › Import › Planning Center… brings a plan&apos;s order of service in from Planning Center as cues, with song lyrics where Planning Center has them, as on the Mac.</source>
        <translation>Archivo › Importar › Planning Center… trae el orden del servicio de un plan desde Planning Center como elementos, con las letras de las canciones cuando Planning Center las tiene, igual que en la Mac.</translation>
    </message>
    <message>
        <source>Room Zones and Venues</source>
        <translation>Zonas de sala y lugares</translation>
    </message>
    <message>
        <source>Play the service on speakers in another part of the building, like an overflow room or the foyer. Each zone has its own level, its own tone (bass, middle, treble and low cut), and is lined up in time with the main speakers. A venue saves which displays, speakers and zones a room uses, so you switch rooms in one click, and venues copy between a Mac and a PC. Open Output › Venues…</source>
        <translation>Reproduce el servicio en altavoces de otra parte del edificio, como una sala anexa o el vestíbulo. Cada zona tiene su propio nivel, su propio tono (graves, medios, agudos y corte de graves) y se alinea en el tiempo con los altavoces principales. Un lugar guarda qué pantallas, altavoces y zonas usa una sala, para que cambies de sala con un clic, y los lugares se copian entre una Mac y una PC. Abre Salida › Lugares…</translation>
    </message>
    <message>
        <source>Spatial Audio in Headphones</source>
        <translation>Audio espacial en audífonos</translation>
    </message>
    <message>
        <source>A separate mix for headphones: the service sounds as if it comes from two speakers in front of you, and each translation language sits in its own place, left or right, so it&apos;s easy to follow two languages at once. The speakers, the stage monitor and the transmitters aren&apos;t affected. Turn it on in Output › Screen Setup… › Audio.</source>
        <translation>Una mezcla aparte para audífonos: el servicio suena como si viniera de dos altavoces delante de ti, y cada idioma de traducción tiene su propio lugar, a la izquierda o a la derecha, para que sea fácil seguir dos idiomas a la vez. Los altavoces, el monitor de escenario y los transmisores no se ven afectados. Actívalo en Salida › Configuración de pantallas… › Audio.</translation>
    </message>
    <message>
        <source>See Every Screen at Once</source>
        <translation>Mira todas las pantallas a la vez</translation>
    </message>
    <message>
        <source>Output › All Screens shows what every screen is sending, side by side, and the PROGRAM menu lets you watch any one of them. A screen set to Not in use reads “not connected”, so you can set screens up before they are plugged in. Watching never changes what is live or streamed.</source>
        <translation>Salida › Todas las pantallas muestra lo que envía cada pantalla, una junto a otra, y el menú PROGRAMA te deja mirar cualquiera de ellas. Una pantalla configurada como Sin uso dice “no conectado”, así que puedes configurar las pantallas antes de conectarlas. Mirar nunca cambia lo que está en vivo o en la transmisión.</translation>
    </message>
    <message>
        <source>One Library for All Your Computers</source>
        <translation>Una biblioteca para todas tus computadoras</translation>
    </message>
    <message>
        <source>Every computer of your church keeps the same songs, themes, saved services and venues: add a song on the office computer and it&apos;s on the front-of-house computer too. Turn it on in the Shared Library settings. Pictures and videos aren&apos;t shared yet.</source>
        <translation>Todas las computadoras de tu iglesia tienen las mismas canciones, temas, servicios guardados y lugares: agrega una canción en la computadora de la oficina y también estará en la de la consola. Actívalo en la configuración de Biblioteca compartida. Las imágenes y los videos aún no se comparten.</translation>
    </message>
    <message>
        <source>Your Own Presentations, and Decks in One Place</source>
        <translation>Tus propias presentaciones, y todo en un solo lugar</translation>
    </message>
    <message>
        <source>Make a presentation with speaker notes with File › New Presentation…, and keep it in the Library. A PowerPoint, Keynote or PDF deck now always comes into the Library as one presentation that looks like the original, with its PowerPoint speaker notes. On Windows, PowerPoint draws the slides when it is installed.</source>
        <translation>Crea una presentación con notas del orador con Archivo › Nueva presentación… y guárdala en la Biblioteca. Una presentación de PowerPoint, Keynote o PDF ahora siempre entra en la Biblioteca como una sola presentación que se ve como la original, con sus notas del orador de PowerPoint. En Windows, PowerPoint dibuja las diapositivas cuando está instalado.</translation>
    </message>
    <message>
        <source>A Tools Menu and Clear Keys</source>
        <translation>Un menú Herramientas y teclas para borrar</translation>
    </message>
    <message>
        <source>Suggest Setlist, Preaching Manager, Reading Plans, Reference Scanner, Translation Overlay and Stock Media are together in the new Tools menu. F2 clears the text, F3 the media, F4 the lower third and F5 everything; on a Mac laptop, hold fn.</source>
        <translation>Sugerir lista de canciones, Gestor de predicación, Planes de lectura, Escáner de citas, Superposición de traducción y Medios de archivo están juntos en el nuevo menú Herramientas. F2 borra el texto, F3 los medios, F4 el cintillo y F5 todo; en una laptop Mac, mantén pulsada fn.</translation>
    </message>
    <message>
        <source>Show a Verse in One Click</source>
        <translation>Muestra un versículo con un clic</translation>
    </message>
    <message>
        <source>A verse QIV heard or suggests now has one Show button that puts it on the screens, with no separate preview step.</source>
        <translation>Un versículo que QIV oyó o sugiere ahora tiene un solo botón Mostrar que lo pone en las pantallas, sin un paso de vista previa aparte.</translation>
    </message>
    <message>
        <source>Stream Like a Broadcaster</source>
        <translation>Transmite como un profesional</translation>
    </message>
    <message>
        <source>The Stream panel adds a vertical 9:16 stream and a clean feed, ISO and split recordings, a broadcast delay and a test mode, loudness and microphone clean-up, captions on the stream and YouTube chapters. The stream can also run at 60 frames a second.</source>
        <translation>El panel Transmisión agrega una transmisión vertical 9:16 y una señal limpia, grabaciones ISO y divididas, un retardo de emisión y un modo de prueba, sonoridad y limpieza del micrófono, subtítulos en la transmisión y capítulos de YouTube. La transmisión también puede ir a 60 fotogramas por segundo.</translation>
    </message>
    <message>
        <source>Slide Layouts in Ask QIV</source>
        <translation>Diseños de diapositiva en Pregúntale a QIV</translation>
    </message>
    <message>
        <source>Each slide can have its own layout: a title, points, a quote, a picture beside the words, or a full picture.</source>
        <translation>Cada diapositiva puede tener su propio diseño: un título, puntos, una cita, una imagen junto a las palabras o una imagen completa.</translation>
    </message>
    <message>
        <source>Smarter Bible Listening</source>
        <translation>Escucha bíblica más inteligente</translation>
    </message>
    <message>
        <source>QIV recognises a verse read aloud even when the preacher doesn&apos;t say where it is. With Let the preacher move the reading on, “next verse” and “go back a verse” move the reading. With a licensed Bible on screen, QIV listens with a built-in Bible in the same language and shows the verse in your licensed translation.</source>
        <translation>QIV reconoce un versículo leído en voz alta aunque el predicador no diga dónde está. Con Dejar que el predicador avance la lectura activado, “siguiente versículo” y “volvamos un versículo” mueven la lectura. Con una Biblia con licencia en pantalla, QIV escucha con una Biblia integrada en el mismo idioma y muestra el versículo en tu versión con licencia.</translation>
    </message>
    <message>
        <source>Detection Settings a Volunteer Can&apos;t Break</source>
        <translation>Una configuración de detección que un voluntario no puede romper</translation>
    </message>
    <message>
        <source>Presets marked Recommended, a note on the safe range for each setting, and Restore recommended settings to put everything back.</source>
        <translation>Ajustes marcados como Recomendado, una nota sobre el rango seguro de cada opción y Restaurar la configuración recomendada para volver a dejarlo todo como estaba.</translation>
    </message>
    <message>
        <source>FOLLOW, SUGGEST and HOLD, Easy to Read</source>
        <translation>SEGUIR, SUGERIR y PAUSA, fáciles de leer</translation>
    </message>
    <message>
        <source>The control is bigger and easier to read in a dark room, with an icon for each mode, a solid fill on the one that&apos;s on, and a keyboard shortcut for each.</source>
        <translation>El control es más grande y fácil de leer en una sala oscura, con un icono para cada modo, un relleno sólido en el que está activo y un atajo de teclado para cada uno.</translation>
    </message>
    <message>
        <source>The Look Says When It Hides Something</source>
        <translation>La vista avisa cuando oculta algo</translation>
    </message>
    <message>
        <source>If you put up a lower third, a message or media that the Look hides on every audience screen, QIV says so. Show anyway brings it back.</source>
        <translation>Si pones un cintillo, un mensaje o medios que la vista oculta en todas las pantallas de audiencia, QIV te lo dice. Mostrar de todos modos lo trae de vuelta.</translation>
    </message>
    <message>
        <source>Help Is Built In</source>
        <translation>La Ayuda viene incluida</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help, in the Help menu, explains running a service, detection, streaming and more, in all 21 languages. Open it with ⌘? on a Mac or F1 on Windows, or with the “?” buttons around QIV.</source>
        <translation>La Ayuda de QIV Vavozarar, en el menú Ayuda, explica cómo dirigir un servicio, la detección, la transmisión y más, en los 21 idiomas. Ábrela con ⌘? en una Mac o F1 en Windows, o con los botones “?” de QIV.</translation>
    </message>
    <message>
        <source>21 Languages</source>
        <translation>21 idiomas</translation>
    </message>
    <message>
        <source>QIV now speaks 21 languages: Yoruba, Igbo, Hausa, Swahili, Indonesian, Filipino, Chinese (Traditional), Romanian, Ukrainian, Italian, Dutch and Japanese are new in 3.0, with Help in every one. Pick one under Language in the General settings; each is listed in its own name.</source>
        <translation>QIV ahora habla 21 idiomas: yoruba, igbo, hausa, suajili, indonesio, filipino, chino (tradicional), rumano, ucraniano, italiano, neerlandés y japonés son nuevos en la 3.0, con Ayuda en todos. Elige uno en Idioma, en la configuración General; cada uno aparece con su propio nombre.</translation>
    </message>
    <message>
        <source>Also New</source>
        <translation>Además</translation>
    </message>
    <message>
        <source>Learned Transcriptions now sits in Detection Settings. You can delete several themes at once, and the Open Source Licenses screen lists the software QIV is built on.</source>
        <translation>Transcripciones aprendidas ahora está en Configuración de detección. Puedes eliminar varios temas a la vez, y la pantalla Licencias de código abierto muestra el software sobre el que está hecho QIV.</translation>
    </message>
    <message>
        <source>Performance improvements, bug fixes, and refinements to keep your services running smoothly.</source>
        <translation>Mejoras de rendimiento, correcciones de errores y ajustes para que tus servicios funcionen sin problemas.</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>NOVEDADES</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendido</translation>
    </message>
    <message numerus="yes">
        <source>One picture to YouTube, Facebook and more, up to %n places at once. If one platform can&apos;t keep up it goes red and catches up, and the others are untouched. Even with one destination, a slow upload no longer leaves your stream further and further behind. Stream health shows it at a glance.</source>
        <translation>
            <numerusform>Una sola imagen a YouTube, Facebook y más, hasta %n lugar a la vez. Si una plataforma no puede seguir el ritmo, se pone en rojo y se pone al día, y las demás no se ven afectadas. Incluso con un solo destino, una subida lenta ya no deja tu transmisión cada vez más atrasada. El estado de la transmisión lo muestra de un vistazo.</numerusform>
            <numerusform>Una sola imagen a YouTube, Facebook y más, hasta %n lugares a la vez. Si una plataforma no puede seguir el ritmo, se pone en rojo y se pone al día, y las demás no se ven afectadas. Incluso con un solo destino, una subida lenta ya no deja tu transmisión cada vez más atrasada. El estado de la transmisión lo muestra de un vistazo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::WorkspaceWatcher</name>
    <message>
        <source>%1: still changing after a minute — skipped</source>
        <translation>%1: sigue cambiando después de un minuto; se omitió</translation>
    </message>
</context>
<context>
    <name>qiv::askqiv</name>
    <message>
        <source>I didn&apos;t write any lyrics. Paste the words, or pick the song from your library or SongSelect.</source>
        <translation>No escribí ninguna letra. Pega las palabras, o elige la canción de tu biblioteca o de SongSelect.</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Points.</source>
        <translation>Una diapositiva pidió un diseño que QIV no tiene (“%1”), así que usa Puntos.</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Title.</source>
        <translation>Una diapositiva pidió un diseño que QIV no tiene (“%1”), así que usa Título.</translation>
    </message>
    <message>
        <source>A slide had more than 4 points, so the rest moved to the next slide.</source>
        <translation>Una diapositiva tenía más de 4 puntos, así que el resto pasó a la siguiente diapositiva.</translation>
    </message>
    <message>
        <source>A Stats slide had more than 3 numbers, so the rest moved to the next slide.</source>
        <translation>Una diapositiva de Estadísticas tenía más de 3 números, así que el resto pasó a la siguiente diapositiva.</translation>
    </message>
    <message>
        <source>The accent colour was hard to see on the background, so QIV changed it from %1 to %2.</source>
        <translation>El color de acento se veía poco sobre el fondo, así que QIV lo cambió de %1 a %2.</translation>
    </message>
    <message>
        <source>The text colour was hard to read on the background, so QIV changed it from %1 to %2.</source>
        <translation>El color del texto se leía mal sobre el fondo, así que QIV lo cambió de %1 a %2.</translation>
    </message>
    <message>
        <source>The font “%1” isn&apos;t on this PC, so QIV used %2.</source>
        <translation>La fuente “%1” no está en esta PC, así que QIV usó %2.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t read the colour “%1”, so it used its own.</source>
        <translation>QIV no pudo leer el color “%1”, así que usó el suyo.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t find %1 in your Bible. The slide shows the reference only.</source>
        <translation>QIV no encontró %1 en tu Biblia. La diapositiva solo muestra la referencia.</translation>
    </message>
    <message>
        <source>A quote from %1 is now a Bible slide, with the words from your Bible.</source>
        <translation>Una cita de %1 ahora es una diapositiva bíblica, con las palabras de tu Biblia.</translation>
    </message>
    <message>
        <source>%1 is long, so the slide shows its first 8 verses.</source>
        <translation>%1 es largo, así que la diapositiva muestra sus primeros 8 versículos.</translation>
    </message>
    <message>
        <source>You&apos;re offline. Ask QIV needs the internet.</source>
        <translation>Estás sin conexión. Pregúntale a QIV necesita internet.</translation>
    </message>
    <message>
        <source>Ask QIV took too long to answer. Check your connection and try again.</source>
        <translation>Pregúntale a QIV tardó demasiado en responder. Revisa tu conexión y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Sign in to QIV to use Ask QIV, or add your own Anthropic key in Settings.</source>
        <translation>Inicia sesión en QIV para usar Pregúntale a QIV, o agrega tu propia clave de Anthropic en Configuración.</translation>
    </message>
    <message>
        <source>You&apos;ve used all your Ask QIV requests for now. Try again later.</source>
        <translation>Usaste todas tus solicitudes de Pregúntale a QIV por ahora. Vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>The QIV service turned this request down. Try again in a moment.</source>
        <translation>El servicio de QIV rechazó esta solicitud. Vuelve a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>(Code %1)</source>
        <translation>(Código %1)</translation>
    </message>
    <message>
        <source>QIV&apos;s safety check stopped this request. Rephrase it or remove pasted text that gives instructions.</source>
        <translation>La revisión de seguridad de QIV detuvo esta solicitud. Redáctala de otra forma o quita el texto pegado que da instrucciones.</translation>
    </message>
    <message>
        <source>This version of QIV needs an update for Ask QIV.</source>
        <translation>Esta versión de QIV necesita actualizarse para usar Pregúntale a QIV.</translation>
    </message>
    <message>
        <source>Ask QIV isn&apos;t available right now.</source>
        <translation>Pregúntale a QIV no está disponible ahora.</translation>
    </message>
    <message>
        <source>Ask QIV can&apos;t help with this request. Try wording it differently.</source>
        <translation>Pregúntale a QIV no puede ayudar con esta solicitud. Prueba a redactarla de otra forma.</translation>
    </message>
    <message>
        <source>Ask QIV sent back something it couldn&apos;t use, even after a second try. Try again, or reword your request.</source>
        <translation>Pregúntale a QIV devolvió algo que no pudo usar, incluso después de un segundo intento. Vuelve a intentarlo o redacta de otra forma tu solicitud.</translation>
    </message>
    <message numerus="yes">
        <source>Lyric slides left out: %n. Their words aren&apos;t in the lyrics you pasted.</source>
        <translation>
            <numerusform>Diapositivas de letra omitidas: %n. Su letra no está en la que pegaste.</numerusform>
            <numerusform>Diapositivas de letra omitidas: %n. Su letra no está en la que pegaste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Slides left out: %n. A song draft holds only its title and the lyrics you pasted.</source>
        <translation>
            <numerusform>Diapositivas omitidas: %n. Un borrador de canción solo contiene su título y la letra que pegaste.</numerusform>
            <numerusform>Diapositivas omitidas: %n. Un borrador de canción solo contiene su título y la letra que pegaste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Text shortened to fit the screen: %n.</source>
        <translation>
            <numerusform>Texto acortado para que quepa en la pantalla: %n.</numerusform>
            <numerusform>Texto acortado para que quepa en la pantalla: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Empty slides left out: %n.</source>
        <translation>
            <numerusform>Diapositivas vacías omitidas: %n.</numerusform>
            <numerusform>Diapositivas vacías omitidas: %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::domain</name>
    <message>
        <source>Cut</source>
        <translation>Corte directo</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Fundido</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Fundido</translation>
    </message>
    <message>
        <source>Slide Up</source>
        <translation>Subir diapositiva</translation>
    </message>
    <message>
        <source>Slide Down</source>
        <translation>Bajar diapositiva</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TODO</translation>
    </message>
    <message>
        <source>STG</source>
        <translation>ESC</translation>
    </message>
    <message>
        <source>AUD</source>
        <translation>AUD</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Deslizar</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>Enfoque desde desenfoque</translation>
    </message>
    <message>
        <source>Word by word</source>
        <translation>Palabra por palabra</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Máquina de escribir</translation>
    </message>
</context>
<context>
    <name>qiv::fileimport</name>
    <message>
        <source>Couldn&apos;t parse as ChordPro / text</source>
        <translation>No se pudo leer como ChordPro / texto</translation>
    </message>
    <message>
        <source>Imported %1 from SongSelect.</source>
        <translation>Se importó %1 desde SongSelect.</translation>
    </message>
    <message>
        <source>No lyrics in it</source>
        <translation>No tiene letra</translation>
    </message>
    <message>
        <source>Imported as song</source>
        <translation>Importado como canción</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n slide(s) as text</source>
        <translation>
            <numerusform>Se importó %n diapositiva como texto</numerusform>
            <numerusform>Se importaron %n diapositivas como texto</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>No se pudo mostrar %1. Puede que el archivo esté dañado o protegido con contraseña.</translation>
    </message>
    <message>
        <source>LibreOffice conversion failed</source>
        <translation>Falló la conversión con LibreOffice</translation>
    </message>
    <message>
        <source>LibreOffice not installed (download from https://www.libreoffice.org)</source>
        <translation>LibreOffice no está instalado (descárgalo de https://www.libreoffice.org)</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv cue</source>
        <translation>Importado como elemento de ProRevozoruv</translation>
    </message>
    <message>
        <source>No lyric text in this presentation</source>
        <translation>No hay texto de letra en esta presentación</translation>
    </message>
    <message>
        <source>Imported “%1”</source>
        <translation>Se importó “%1”</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv 6 cue</source>
        <translation>Importado como elemento de ProRevozoruv 6</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord and tablature line(s) left out)</source>
        <translation>
            <numerusform>%1 (se omitió %n línea de acordes y tablatura)</numerusform>
            <numerusform>%1 (se omitieron %n líneas de acordes y tablatura)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord line(s) left out)</source>
        <translation>
            <numerusform>%1 (se omitió %n línea de acordes)</numerusform>
            <numerusform>%1 (se omitieron %n líneas de acordes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n tablature line(s) left out)</source>
        <translation>
            <numerusform>%1 (se omitió %n línea de tablatura)</numerusform>
            <numerusform>%1 (se omitieron %n líneas de tablatura)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a regular file (a pipe, a device or a socket), so it was not read.</source>
        <translation>%1 no es un archivo común (una tubería, un dispositivo o un socket), así que no se leyó.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Rechazado: %1</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n page(s) as “%1”</source>
        <translation>
            <numerusform>%n página importada como “%1”</numerusform>
            <numerusform>%n páginas importadas como “%1”</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a text file (it holds binary data), so it was not imported.</source>
        <translation>%1 no es un archivo de texto (contiene datos binarios), así que no se importó.</translation>
    </message>
    <message>
        <source>%1 was not imported: it has a line of %L2 characters, and no song has a line over %L3.</source>
        <translation>%1 no se importó: tiene una línea de %L2 caracteres, y ninguna canción tiene líneas de más de %L3.</translation>
    </message>
    <message>
        <source>%1 was not imported: “%2” would be one song of more than %L3 sections or %L4 lines, and no song is that long. If the file holds many songs, start each with {title:} or {new_song}.</source>
        <translation>%1 no se importó: “%2” sería una sola canción de más de %L3 secciones o %L4 líneas, y ninguna canción es tan larga. Si el archivo tiene muchas canciones, empieza cada una con {title:} o {new_song}.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 of %n songs, then cancelled</source>
        <translation>
            <numerusform>Se importaron %1 de %n canción y luego se canceló</numerusform>
            <numerusform>Se importaron %1 de %n canciones y luego se canceló</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n songs into the library</source>
        <translation>
            <numerusform>%n canción importada a la biblioteca</numerusform>
            <numerusform>%n canciones importadas a la biblioteca</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::pco::AuthHub</name>
    <message>
        <source>This sign-in didn&apos;t start from this copy of QIV, so it was ignored. Click Connect Planning Center again.</source>
        <translation>Este inicio de sesión no empezó desde esta copia de QIV, así que se ignoró. Haz clic de nuevo en Conectar Planning Center.</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t send a sign-in. Try again.</source>
        <translation>Planning Center no envió un inicio de sesión. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The sign-in couldn&apos;t be kept on this computer, so it was not saved. Check that QIV can write its settings, then try again.</source>
        <translation>No se pudo guardar el inicio de sesión en esta computadora. Comprueba que QIV puede escribir su configuración y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>Conectado a Planning Center</translation>
    </message>
</context>
<context>
    <name>qiv::pco::Client</name>
    <message>
        <source>Couldn&apos;t read Planning Center&apos;s answer.</source>
        <translation>No se pudo leer la respuesta de Planning Center.</translation>
    </message>
    <message>
        <source>Connect Planning Center, or enter an App ID and Secret.</source>
        <translation>Conecta Planning Center, o escribe un App ID y un Secreto.</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t accept the sign-in. Connect again.</source>
        <translation>Planning Center no aceptó el inicio de sesión. Vuelve a conectar.</translation>
    </message>
    <message>
        <source>Planning Center request failed (HTTP %1).</source>
        <translation>Falló la solicitud a Planning Center (HTTP %1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach Planning Center. Check the internet connection.</source>
        <translation>No se pudo conectar con Planning Center. Revisa la conexión a internet.</translation>
    </message>
    <message numerus="yes">
        <source>Planning Center&apos;s answer lists more than %n items for one plan; it was not imported.</source>
        <translation>
            <numerusform>La respuesta de Planning Center incluye más de %n elemento para un plan; no se importó.</numerusform>
            <numerusform>La respuesta de Planning Center incluye más de %n elementos para un plan; no se importó.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::prorevozoruv</name>
    <message>
        <source>Not a ProRevozoruv 7 document QIV can read.</source>
        <translation>No es un documento de ProRevozoruv 7 que QIV pueda leer.</translation>
    </message>
    <message>
        <source>No lyric text found — every slide in this document is empty (a media-only or blank-template presentation).</source>
        <translation>No se encontró texto de letra: todas las diapositivas de este documento están vacías (una presentación solo de medios o de plantilla en blanco).</translation>
    </message>
    <message>
        <source>Imported ProRevozoruv Song</source>
        <translation>Canción de ProRevozoruv importada</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1.</source>
        <translation>No se pudo leer %1.</translation>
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
        <translation>Mitad del set</translation>
    </message>
    <message>
        <source>Intimate</source>
        <translation>Íntimo</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>matches %1</source>
        <translation>coincide con %1</translation>
    </message>
    <message>
        <source>fits %1</source>
        <translation>va con %1</translation>
    </message>
    <message>
        <source>language match</source>
        <translation>coincide el idioma</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight</name>
    <message>
        <source>refused</source>
        <translation>rechazado</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>se cerró la conexión</translation>
    </message>
    <message>
        <source>the address doesn&apos;t resolve</source>
        <translation>la dirección no se resuelve</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>the server URL isn&apos;t valid</source>
        <translation>la URL del servidor no es válida</translation>
    </message>
    <message>
        <source>too little got through to measure</source>
        <translation>pasó muy poco para medir</translation>
    </message>
    <message>
        <source>%1: ok, held %2 Mb/s (the stream needs %3)</source>
        <translation>%1: bien, mantuvo %2 Mb/s (la transmisión necesita %3)</translation>
    </message>
    <message>
        <source>%1: ok, %2 Mb/s available (the stream needs %3)</source>
        <translation>%1: bien, %2 Mb/s disponibles (la transmisión necesita %3)</translation>
    </message>
    <message>
        <source>%1: tight, %2 Mb/s available and the stream needs %3. Lower the bitrate for some headroom.</source>
        <translation>%1: justo, %2 Mb/s disponibles y la transmisión necesita %3. Baja la tasa de bits para tener margen.</translation>
    </message>
    <message>
        <source>%1: not enough, %2 Mb/s available and the stream needs %3. Lower the bitrate or stream to fewer places.</source>
        <translation>%1: insuficiente, %2 Mb/s disponibles y la transmisión necesita %3. Baja la tasa de bits o transmite a menos destinos.</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms); upload not measured</source>
        <translation>%1: servidor accesible (%2 ms); subida no medida</translation>
    </message>
    <message>
        <source>%1: server reachable; upload not measured</source>
        <translation>%1: servidor accesible; subida no medida</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: can&apos;t reach the server (%2)</source>
        <translation>%1: no se puede llegar al servidor (%2)</translation>
    </message>
    <message>
        <source>the test stream stopped</source>
        <translation>la transmisión de prueba se detuvo</translation>
    </message>
    <message>
        <source>nothing measured</source>
        <translation>no se midió nada</translation>
    </message>
    <message>
        <source>a length runs past the end of its message</source>
        <translation>una longitud se pasa del final de su mensaje</translation>
    </message>
    <message>
        <source>its values nest too deep</source>
        <translation>sus valores están anidados a demasiada profundidad</translation>
    </message>
    <message>
        <source>it holds a value of unknown type 0x%1</source>
        <translation>contiene un valor de tipo desconocido 0x%1</translation>
    </message>
    <message>
        <source>more than 1 MB came before it</source>
        <translation>antes llegó más de 1 MB</translation>
    </message>
    <message>
        <source>it sets the chunk size to %1</source>
        <translation>fija el tamaño de chunk en %1</translation>
    </message>
    <message>
        <source>the answer to %1 can&apos;t be read: %2</source>
        <translation>la respuesta a %1 no se puede leer: %2</translation>
    </message>
    <message>
        <source>the answer to createStream holds no usable stream id</source>
        <translation>la respuesta a createStream no trae ningún ID de transmisión utilizable</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms), but its reply was refused: %3</source>
        <translation>%1: servidor accesible (%2 ms), pero se rechazó su respuesta: %3</translation>
    </message>
    <message>
        <source>what the server sent is not RTMP</source>
        <translation>lo que envió el servidor no es RTMP</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight::QtPreflightSocket</name>
    <message>
        <source>the connection closed</source>
        <translation>se cerró la conexión</translation>
    </message>
</context>
</TS>
