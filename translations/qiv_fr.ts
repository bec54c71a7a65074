<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>AskQIVText</name>
    <message numerus="yes">
        <source>Only the first %n slide(s) were kept.</source>
        <translation>
            <numerusform>Seule la première diapositive a été conservée.</numerusform>
            <numerusform>Seules les %n premières diapositives ont été conservées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citation</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bible</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Image à gauche</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>Image pleine</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Annonce</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Paroles</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Déclaration</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>Offrande</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Chiffres</translation>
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
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
</context>
<context>
    <name>DetectionController</name>
    <message>
        <source>No detection model selected — choose one in Detection Settings.</source>
        <translation>Aucun modèle de détection choisi — choisissez-en un dans Réglages de détection.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load detection model: %1</source>
        <translation>Impossible de charger le modèle de détection&#xa0;: %1</translation>
    </message>
    <message>
        <source>On screen: %1</source>
        <translation>À l’écran&#xa0;: %1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Écritures</translation>
    </message>
    <message>
        <source>now</source>
        <translation>maintenant</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>il y a %1 s</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>il y a %1 min</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>sûr</translation>
    </message>
    <message>
        <source>guessing</source>
        <translation>probable</translation>
    </message>
    <message>
        <source>unsure</source>
        <translation>incertain</translation>
    </message>
    <message>
        <source>Song · %1</source>
        <translation>Chant · %1</translation>
    </message>
    <message>
        <source>Matched %1 • %2%</source>
        <translation>Reconnu&#xa0;: %1 • %2&#xa0;%</translation>
    </message>
    <message>
        <source>Song Bank</source>
        <translation>Banque de chants</translation>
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
        <translation>Chutier média&#xa0;: %1</translation>
    </message>
    <message>
        <source>“%1” has no media playlists to bring across</source>
        <translation>«&#xa0;%1&#xa0;» n’a aucune playlist média à reprendre</translation>
    </message>
    <message>
        <source>service %1: %2 new, %3 already in Library</source>
        <translation>culte %1&#xa0;: %2 nouveaux, %3 déjà dans la bibliothèque</translation>
    </message>
    <message>
        <source>services %1: %2 new, %3 already in Library</source>
        <translation>cultes %1&#xa0;: %2 nouveaux, %3 déjà dans la bibliothèque</translation>
    </message>
    <message>
        <source>%1 · %2 missing</source>
        <translation>%1 · %2 manquants</translation>
    </message>
    <message>
        <source>Nothing in “%1” could be resolved — it references %2 but none of their files were found.</source>
        <translation>Rien dans «&#xa0;%1&#xa0;» n’a pu être retrouvé — il renvoie à %2, mais aucun de leurs fichiers n’a été trouvé.</translation>
    </message>
    <message>
        <source>Nothing importable found in %1.</source>
        <translation>Rien d’importable trouvé dans %1.</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 dans %2</translation>
    </message>
    <message>
        <source>%1 missing media, marked for Relink</source>
        <translation>%1 médias manquants, marqués pour être reliés</translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation>%1 importé</translation>
    </message>
    <message>
        <source>%1 — %2 went to the Library, not the cue plan</source>
        <translation>%1 — %2 est allé dans la bibliothèque, pas dans le déroulé</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — pas encore repris&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>%n présentation</numerusform>
            <numerusform>%n présentations</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>%n chant</numerusform>
            <numerusform>%n chants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlist(s) into the cue plan</source>
        <translation>
            <numerusform>%n playlist dans le déroulé</numerusform>
            <numerusform>%n playlists dans le déroulé</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>%n thème</numerusform>
            <numerusform>%n thèmes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>%n fichier média</numerusform>
            <numerusform>%n fichiers média</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>%n playlist média</numerusform>
            <numerusform>%n playlists média</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n dossier</numerusform>
            <numerusform>%n dossiers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExtrasManager</name>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
</context>
<context>
    <name>ISORecorder</name>
    <message>
        <source>The recordings drive is full. Recording will stop.</source>
        <translation>Le disque des enregistrements est plein. L’enregistrement va s’arrêter.</translation>
    </message>
    <message>
        <source>Room for about %1 min of recording on this drive.</source>
        <translation>Place pour environ %1 min d’enregistrement sur ce disque.</translation>
    </message>
    <message>
        <source>Room for about %1 h of recording on this drive.</source>
        <translation>Place pour environ %1 h d’enregistrement sur ce disque.</translation>
    </message>
    <message>
        <source>Room for less than 1 min of recording on this drive.</source>
        <translation>Place pour moins de 1 min d’enregistrement sur ce disque.</translation>
    </message>
    <message>
        <source>The recordings drive is full. Free some space or choose another folder before recording.</source>
        <translation>Le disque des enregistrements est plein. Libérez de la place ou choisissez un autre dossier avant d’enregistrer.</translation>
    </message>
</context>
<context>
    <name>MediaRelink</name>
    <message>
        <source>Relinked %1 of %2 missing file(s).</source>
        <translation>%1 sur %2 fichiers manquants reliés.</translation>
    </message>
    <message>
        <source>No missing media to relink.</source>
        <translation>Aucun média manquant à relier.</translation>
    </message>
</context>
<context>
    <name>MediaTray</name>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>Diapositives</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
</context>
<context>
    <name>PocketSphinxTranscriber</name>
    <message>
        <source>On-device (built-in English model)</source>
        <translation>Sur l’appareil (modèle anglais intégré)</translation>
    </message>
    <message>
        <source>The built-in model hears English only: on-device recognition in this language needs a Whisper model. Download it below, or place &quot;%1&quot; in the &quot;models&quot; folder (Help › Reveal Whisper Model Folder).</source>
        <translation>Le modèle intégré ne comprend que l’anglais&#xa0;: pour reconnaître cette langue sur l’appareil, il faut un modèle Whisper. Téléchargez-le ci-dessous, ou placez «&#xa0;%1&#xa0;» dans le dossier «&#xa0;models&#xa0;» (Aide › Afficher le dossier des modèles Whisper).</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvLibraryTree</name>
    <message>
        <source>No playlist manifest found — expected a `data` file inside the .proPlaylist.</source>
        <translation>Aucun manifeste de playlist trouvé — un fichier `data` était attendu dans le .proPlaylist.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: %1</source>
        <translation>Impossible d’ouvrir l’archive .proPlaylist&#xa0;: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a zip file.</source>
        <translation>Impossible d’ouvrir l’archive .proPlaylist&#xa0;: ce n’est pas un fichier zip.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: nothing readable inside it.</source>
        <translation>Impossible d’ouvrir l’archive .proPlaylist&#xa0;: rien de lisible à l’intérieur.</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a ProRevozoruv playlist file.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier de playlist ProRevozoruv.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a regular file.</source>
        <translation>Impossible d’ouvrir l’archive .proPlaylist : ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: no temporary folder could be made.</source>
        <translation>Impossible d’ouvrir l’archive .proPlaylist : aucun dossier temporaire n’a pu être créé.</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvMigrator</name>
    <message>
        <source>folder</source>
        <translation>dossier</translation>
    </message>
    <message>
        <source>playlist</source>
        <translation>playlist</translation>
    </message>
    <message>
        <source>smart playlist</source>
        <translation>playlist intelligente</translation>
    </message>
    <message>
        <source>%1 / %2 (missing file)</source>
        <translation>%1 / %2 (fichier manquant)</translation>
    </message>
    <message>
        <source>%1 — %2 missing, marked for Relink</source>
        <translation>%1 — %2 manquants, marqués pour être reliés</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — pas encore repris&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>%n playlist média</numerusform>
            <numerusform>%n playlists média</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n dossier</numerusform>
            <numerusform>%n dossiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n smart playlist(s)</source>
        <translation>
            <numerusform>%n playlist intelligente</numerusform>
            <numerusform>%n playlists intelligentes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>%n fichier média</numerusform>
            <numerusform>%n fichiers média</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Dossier</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>This model is English-only — switch to Base — Multilingual (or download a larger multilingual model) for the language you chose.</source>
        <translation>Ce modèle ne connaît que l’anglais — passez à Base — Multilingue (ou téléchargez un modèle multilingue plus grand) pour la langue choisie.</translation>
    </message>
    <message>
        <source>Large v3 Turbo is used for this language, whatever the PC: Base cannot transcribe it usefully, and a slow transcript beats a wrong one.</source>
        <translation>Large v3 Turbo est utilisé pour cette langue, quel que soit le PC&#xa0;: Base ne sait pas la transcrire utilement, et une transcription lente vaut mieux qu’une fausse.</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo during a service, so QIV moved it to the faster model. You can still choose Turbo above.</source>
        <translation>Ce PC n’a pas suivi avec Large v3 Turbo pendant un culte, QIV est donc passé au modèle plus rapide. Vous pouvez toujours choisir Turbo ci-dessus.</translation>
    </message>
    <message>
        <source>QIV uses Large v3 Turbo on this PC: on recorded choirs it found the right song far more often than Base, and it is the most accurate model for every language. If it falls behind during a service, QIV switches to Base by itself.</source>
        <translation>QIV utilise Large v3 Turbo sur ce PC&#xa0;: sur des chorales enregistrées, il a trouvé le bon chant bien plus souvent que Base, et c’est le modèle le plus précis pour chaque langue. S’il prend du retard pendant un culte, QIV passe de lui-même à Base.</translation>
    </message>
    <message>
        <source>QIV uses Base on this PC: Large v3 Turbo needs at least %1 GB of memory and %2 processor threads to keep up with a live service. You can still choose Turbo above.</source>
        <translation>QIV utilise Base sur ce PC&#xa0;: Large v3 Turbo demande au moins %1 Go de mémoire et %2 threads de processeur pour suivre un culte en direct. Vous pouvez toujours choisir Turbo ci-dessus.</translation>
    </message>
    <message>
        <source>%1 is too large to import (over 64 MiB).</source>
        <translation>%1 est trop volumineux pour être importé (plus de 64 Mio).</translation>
    </message>
    <message>
        <source>read as Windows-1252</source>
        <translation>lu en Windows-1252</translation>
    </message>
    <message>
        <source>This language needs Large v3 Turbo, which is not on this computer yet: download it below.</source>
        <translation>Cette langue demande Large v3 Turbo, qui n’est pas encore sur cet ordinateur&#xa0;: téléchargez-le ci-dessous.</translation>
    </message>
</context>
<context>
    <name>StageDisplayWindow</name>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
</context>
<context>
    <name>StreamControlCenter</name>
    <message>
        <source>Go live</source>
        <translation>Passer en direct</translation>
    </message>
    <message>
        <source>End stream</source>
        <translation>Terminer le stream</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Démarrer l’enregistrement</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>Cue “%1”</source>
        <translation>Élément «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Macro “%1”</source>
        <translation>Macro «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The phone remote</source>
        <translation>La télécommande par téléphone</translation>
    </message>
    <message>
        <source>The phone remote (%1)</source>
        <translation>La télécommande par téléphone (%1)</translation>
    </message>
    <message>
        <source>The schedule (%1)</source>
        <translation>La programmation (%1)</translation>
    </message>
    <message>
        <source>A scene</source>
        <translation>Un tableau</translation>
    </message>
</context>
<context>
    <name>StreamHoldingSection</name>
    <message>
        <source>On the stream now. Click to take it off.</source>
        <translation>Sur le stream en ce moment. Cliquez pour le retirer.</translation>
    </message>
    <message>
        <source>Put this on the stream. The sound carries on.</source>
        <translation>Mettre ceci sur le stream. Le son continue.</translation>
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
        <translation>DÉLAI %1 s</translation>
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
        <translation>%1 i/s</translation>
    </message>
</context>
<context>
    <name>StreamPanelModel</name>
    <message>
        <source>Destinations</source>
        <translation>Destinations</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Captions &amp; chapters</source>
        <translation>Sous-titres &amp; chapitres</translation>
    </message>
    <message>
        <source>Extra outputs</source>
        <translation>Sorties supplémentaires</translation>
    </message>
    <message>
        <source>Schedule &amp; control</source>
        <translation>Programmation &amp; contrôle</translation>
    </message>
</context>
<context>
    <name>StreamReliabilitySection</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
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
        <translation>Stream et enregistrement</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Déclencheur</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>Disposition de scène</translation>
    </message>
    <message>
        <source>Leave unchanged</source>
        <translation>Laisser inchangé</translation>
    </message>
    <message>
        <source>Stream and recording…</source>
        <translation>Stream et enregistrement…</translation>
    </message>
    <message>
        <source>Delete Scene</source>
        <translation>Supprimer le tableau</translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation>Nouveau tableau</translation>
    </message>
    <message>
        <source>Captures the current output state (cue, look, blank, lanes) as a scene you can re-fire later.</source>
        <translation>Capture l’état actuel des sorties (élément, look, noir, couches) comme un tableau à relancer plus tard.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturer</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Tableau %1</translation>
    </message>
    <message>
        <source>Rename Scene</source>
        <translation>Renommer le tableau</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>Nom du tableau</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
</context>
<context>
    <name>StreamVideoSection</name>
    <message>
        <source>Bitrate lowered to %1 — its network can&apos;t take more. It goes back up on its own.</source>
        <translation>Débit réduit à %1 — son réseau ne peut pas suivre. Il remonte tout seul.</translation>
    </message>
</context>
<context>
    <name>ThemeEditorDialog</name>
    <message>
        <source>Hex colour</source>
        <translation>Couleur hexadécimale</translation>
    </message>
</context>
<context>
    <name>WhisperCppTranscriber</name>
    <message>
        <source>Whisper (no model loaded)</source>
        <translation>Whisper (aucun modèle chargé)</translation>
    </message>
    <message>
        <source>Whisper: %1</source>
        <translation>Whisper&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>WorkspaceWatcher</name>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
</context>
<context>
    <name>qiv</name>
    <message>
        <source>%1 — %2 ch</source>
        <translation>%1 — %2 canaux</translation>
    </message>
    <message>
        <source>default input</source>
        <translation>entrée par défaut</translation>
    </message>
    <message>
        <source>All inputs, mixed together</source>
        <translation>Toutes les entrées, mélangées</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Entrée %1</translation>
    </message>
    <message>
        <source>Inputs %1–%2</source>
        <translation>Entrées %1–%2</translation>
    </message>
    <message>
        <source>Inputs %1</source>
        <translation>Entrées %1</translation>
    </message>
    <message>
        <source>Input is good — QIV can hear the voices.</source>
        <translation>L’entrée est bonne — QIV entend les voix.</translation>
    </message>
    <message>
        <source>Mostly music — QIV will miss words.</source>
        <translation>Surtout de la musique — QIV va manquer des mots.</translation>
    </message>
    <message>
        <source>Too quiet for QIV to hear the words well.</source>
        <translation>Trop faible pour que QIV entende bien les mots.</translation>
    </message>
    <message>
        <source>Too loud — the input is distorting.</source>
        <translation>Trop fort — l’entrée sature.</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>Aucun son n’arrive à QIV.</translation>
    </message>
    <message>
        <source>Checking the input…</source>
        <translation>Vérification de l’entrée…</translation>
    </message>
    <message>
        <source>Feed QIV a vocals-only send from the sound desk instead of a room mic or the full mix.</source>
        <translation>Donnez à QIV un départ voix seules de la console plutôt qu’un micro d’ambiance ou le mix complet.</translation>
    </message>
    <message>
        <source>Raise the input gain on the interface, or the send level on the desk.</source>
        <translation>Montez le gain d’entrée sur l’interface, ou le niveau du départ sur la console.</translation>
    </message>
    <message>
        <source>Turn the desk send or the interface gain down until the peaks stay below full scale.</source>
        <translation>Baissez le départ de la console ou le gain de l’interface jusqu’à ce que les crêtes restent sous la pleine échelle.</translation>
    </message>
    <message>
        <source>Check the input device above, the cable, and that the desk send is up.</source>
        <translation>Vérifiez le périphérique d’entrée ci-dessus, le câble, et que le départ de la console est ouvert.</translation>
    </message>
    <message>
        <source>peak %1 dBFS</source>
        <translation>crête %1 dBFS</translation>
    </message>
    <message>
        <source>voice band %1%</source>
        <translation>bande vocale %1 %</translation>
    </message>
    <message>
        <source>music %1%</source>
        <translation>musique %1 %</translation>
    </message>
    <message>
        <source>Quiet room</source>
        <translation>Salle calme</translation>
    </message>
    <message>
        <source>Soft voices, small room. Hears quieter speech.</source>
        <translation>Voix douces, petite salle. Entend une parole plus faible.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Most churches. A good start.</source>
        <translation>La plupart des églises. Un bon départ.</translation>
    </message>
    <message>
        <source>Loud band</source>
        <translation>Groupe fort</translation>
    </message>
    <message>
        <source>Full band, loud room. Ignores more room noise.</source>
        <translation>Groupe complet, salle bruyante. Ignore davantage le bruit de la salle.</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Prudent</translation>
    </message>
    <message>
        <source>Waits to be sure. Fewer wrong songs, slower to switch.</source>
        <translation>Attend d’être sûr. Moins de mauvais chants, change plus lentement.</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Équilibré</translation>
    </message>
    <message>
        <source>Recommended for most services.</source>
        <translation>Recommandé pour la plupart des cultes.</translation>
    </message>
    <message>
        <source>Eager</source>
        <translation>Réactif</translation>
    </message>
    <message>
        <source>Switches sooner. May pick a wrong song more often.</source>
        <translation>Change plus tôt. Peut choisir un mauvais chant plus souvent.</translation>
    </message>
    <message>
        <source>The silence floor is above the bypass ceiling, so QIV skips almost everything. Pick a preset to fix it.</source>
        <translation>Le seuil de silence est au-dessus du plafond de contournement, QIV ignore donc presque tout. Choisissez un préréglage pour corriger.</translation>
    </message>
    <message>
        <source>The silence floor is high: quiet voices may not be heard.</source>
        <translation>Le seuil de silence est élevé&#xa0;: les voix faibles risquent de ne pas être entendues.</translation>
    </message>
    <message>
        <source>The silence floor is very low: room noise may be transcribed as words.</source>
        <translation>Le seuil de silence est très bas&#xa0;: le bruit de la salle risque d’être transcrit en mots.</translation>
    </message>
    <message>
        <source>The bypass ceiling is high: singing may be skipped as music.</source>
        <translation>Le plafond de contournement est élevé&#xa0;: le chant risque d’être ignoré comme musique.</translation>
    </message>
    <message>
        <source>The bypass ceiling is very low: instruments may be transcribed as words.</source>
        <translation>Le plafond de contournement est très bas&#xa0;: les instruments risquent d’être transcrits en mots.</translation>
    </message>
    <message>
        <source>This is very strict: songs may never be confirmed. Balanced is recommended.</source>
        <translation>C’est très strict&#xa0;: les chants risquent de n’être jamais confirmés. Équilibré est recommandé.</translation>
    </message>
    <message>
        <source>This is very loose: a wrong song may be taken. Balanced is recommended.</source>
        <translation>C’est très souple&#xa0;: un mauvais chant risque d’être pris. Équilibré est recommandé.</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Paroles</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>Nom de section</translation>
    </message>
    <message>
        <source>Verse text</source>
        <translation>Texte du verset</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>Reference and translation</source>
        <translation>Référence et traduction</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Sous-titre</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citation</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>Attribution</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Corps</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Custom text…</source>
        <translation>Texte personnalisé…</translation>
    </message>
    <message>
        <source>%1 pg</source>
        <translation>%1 p.</translation>
    </message>
    <message>
        <source>MISSING</source>
        <translation>MANQUANT</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRECT</translation>
    </message>
    <message>
        <source>PLAYING</source>
        <translation>LECTURE</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>FOND</translation>
    </message>
    <message>
        <source>click to import</source>
        <translation>cliquer pour importer</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bible</translation>
    </message>
    <message>
        <source>Active translation:</source>
        <translation>Traduction active&#xa0;:</translation>
    </message>
    <message>
        <source>Available translations:</source>
        <translation>Traductions disponibles&#xa0;:</translation>
    </message>
    <message>
        <source>Online (licensed) translations</source>
        <translation>Traductions en ligne (sous licence)</translation>
    </message>
    <message>
        <source>Custom translation files cannot be sideloaded. Redistributing most translations is a licensing matter, so QIV ships public-domain Bibles and offers licensed ones through Download translations.</source>
        <translation>Les fichiers de traduction personnels ne peuvent pas être ajoutés. Diffuser la plupart des traductions est une question de licence&#xa0;: QIV fournit donc des Bibles du domaine public et propose celles sous licence via Télécharger des traductions.</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>Télécharger des traductions…</translation>
    </message>
    <message>
        <source>Downloaded chapters</source>
        <translation>Chapitres téléchargés</translation>
    </message>
    <message>
        <source>Delete downloaded chapters…</source>
        <translation>Supprimer les chapitres téléchargés…</translation>
    </message>
    <message>
        <source>No chapters from online Bibles are saved on this computer.</source>
        <translation>Aucun chapitre de Bible en ligne n’est enregistré sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Delete downloaded chapters?</source>
        <translation>Supprimer les chapitres téléchargés&#xa0;?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Open Detection Settings…</source>
        <translation>Ouvrir les réglages de détection…</translation>
    </message>
    <message>
        <source>default</source>
        <translation>par défaut</translation>
    </message>
    <message>
        <source>%1 ch · %2 Hz</source>
        <translation>%1 canaux · %2 Hz</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>ACTIF</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Detailed audio configuration lives in Detection → Detection Settings…</source>
        <translation>La configuration audio détaillée se trouve dans Détection → Réglages de détection…</translation>
    </message>
    <message>
        <source>Transcription input device</source>
        <translation>Périphérique d’entrée pour la transcription</translation>
    </message>
    <message>
        <source>Re-scan audio devices</source>
        <translation>Rechercher à nouveau les périphériques audio</translation>
    </message>
    <message>
        <source>Pick the mic or interface QIV should listen to during transcription. Default (system input) is starred.</source>
        <translation>Choisissez le micro ou l’interface que QIV doit écouter pendant la transcription. Le défaut (entrée système) est marqué d’une étoile.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>Aucun périphérique d’entrée audio trouvé.</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Détection</translation>
    </message>
    <message>
        <source>How detection listens and matches songs is set in Detection › Detection Settings….</source>
        <translation>La façon dont la détection écoute et reconnaît les chants se règle dans Détection › Réglages de détection….</translation>
    </message>
    <message>
        <source>ATEM Switcher</source>
        <translation>Mélangeur ATEM</translation>
    </message>
    <message>
        <source>Blackmagic ATEM control via UDP. Wire macros / inputs to cues for one-click broadcast cuing.</source>
        <translation>Contrôle Blackmagic ATEM par UDP. Reliez macros / entrées aux éléments pour commuter en un clic.</translation>
    </message>
    <message>
        <source>Enable ATEM</source>
        <translation>Activer l’ATEM</translation>
    </message>
    <message>
        <source>With this on, Edit Cue gains a VIDEO SWITCHER row: give a cue an input number and the ATEM cuts to it the moment that cue goes live. Macro triggering is not offered — its command has never been confirmed against real hardware, and a cue that fires a blank during a service is worse than one that does nothing.</source>
        <translation>Une fois activé, Modifier l’élément gagne une ligne MÉLANGEUR VIDÉO&#xa0;: donnez à un élément un numéro d’entrée et l’ATEM y coupe dès que cet élément passe en direct. Le déclenchement de macros n’est pas proposé — sa commande n’a jamais été confirmée sur du vrai matériel, et un élément qui envoie du noir pendant un culte est pire qu’un élément qui ne fait rien.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <source>✓ Connected</source>
        <translation>✓ Connecté</translation>
    </message>
    <message>
        <source>✗ No response</source>
        <translation>✗ Pas de réponse</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>beta</source>
        <translation>bêta</translation>
    </message>
    <message>
        <source>Takes effect when QIV Vavozarar restarts. This is separate from the speech language in Detection Settings.</source>
        <translation>Prend effet au redémarrage de QIV Vavozarar. Indépendant de la langue parlée dans Réglages de détection.</translation>
    </message>
    <message>
        <source>Keep this computer awake while QIV is open</source>
        <translation>Garder cet ordinateur éveillé tant que QIV est ouvert</translation>
    </message>
    <message>
        <source>QIV already keeps the computer and its screens awake while it is listening or showing something on a screen. Turn this on to keep it awake whenever QIV is open. Keep a laptop plugged in with its lid open.</source>
        <translation>QIV garde déjà l’ordinateur et ses écrans éveillés quand il écoute ou affiche quelque chose. Activez ceci pour le garder éveillé tant que QIV est ouvert. Laissez un portable branché et ouvert.</translation>
    </message>
    <message>
        <source>Auto-start detection on launch</source>
        <translation>Lancer la détection au démarrage</translation>
    </message>
    <message>
        <source>Starts listening shortly after QIV opens. Off: QIV listens only once you press START.</source>
        <translation>Commence à écouter peu après l’ouverture de QIV. Désactivé&#xa0;: QIV n’écoute que lorsque vous appuyez sur DÉMARRER.</translation>
    </message>
    <message>
        <source>Share usage data with QIV</source>
        <translation>Partager les données d’utilisation avec QIV</translation>
    </message>
    <message>
        <source>The same choice as Detection › Share usage data.</source>
        <translation>Le même choix que Détection › Partager les données d’utilisation.</translation>
    </message>
    <message>
        <source>Include song titles in shared data</source>
        <translation>Inclure les titres des chants dans les données partagées</translation>
    </message>
    <message>
        <source>Optional, and off unless you turn it on. Lets us see which songs detection struggles with.</source>
        <translation>Facultatif, et désactivé tant que vous ne l’activez pas. Nous montre les chants qui posent problème à la détection.</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>Utiliser QIV pour</translation>
    </message>
    <message>
        <source>Sets the words QIV uses (a service, an event, a lesson, a show, an episode), whether speech recognition expects worship vocabulary, and a starting layout.</source>
        <translation>Définit les mots qu’utilise QIV (un culte, un événement, un cours, un spectacle, un épisode), si la reconnaissance vocale attend un vocabulaire de louange, et une disposition de départ.</translation>
    </message>
    <message>
        <source>Show the Bible tab</source>
        <translation>Afficher l’onglet Bible</translation>
    </message>
    <message>
        <source>Live captions</source>
        <translation>Sous-titres en direct</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On the screens</source>
        <translation>Sur les écrans</translation>
    </message>
    <message>
        <source>Stream and recording only</source>
        <translation>Stream et enregistrement seulement</translation>
    </message>
    <message>
        <source>Screens and stream</source>
        <translation>Écrans et stream</translation>
    </message>
    <message>
        <source>Shows what the speaker is saying as a caption band: on the room&apos;s screens, on the stream, recording and video feeds, or both. Songs are not captioned.</source>
        <translation>Affiche ce que dit l’orateur dans une bande de sous-titres&#xa0;: sur les écrans de la salle, sur le stream, l’enregistrement et les flux vidéo, ou les deux. Les chants ne sont pas sous-titrés.</translation>
    </message>
    <message>
        <source>Manage media automatically</source>
        <translation>Gérer les médias automatiquement</translation>
    </message>
    <message>
        <source>Copies imported media into the app so shows don&apos;t break when the original file is moved, deleted, or on a drive that has been unplugged. Off = reference the original file paths.</source>
        <translation>Copie les médias importés dans l’application pour que rien ne casse quand le fichier d’origine est déplacé, supprimé ou sur un disque débranché. Désactivé = renvoyer aux chemins d’origine.</translation>
    </message>
    <message>
        <source>CCLI license number</source>
        <translation>Numéro de licence CCLI</translation>
    </message>
    <message>
        <source>e.g. 1234567</source>
        <translation>p. ex. 1234567</translation>
    </message>
    <message>
        <source>Printed small in the corner of projected lyric slides, which the CCLI licence requires. Leave empty to show nothing. Songs also carry their own CCLI number, which is a separate field on the song.</source>
        <translation>Imprimé en petit dans le coin des diapositives de paroles projetées, comme l’exige la licence CCLI. Laissez vide pour ne rien afficher. Les chants ont aussi leur propre numéro CCLI, un champ séparé du chant.</translation>
    </message>
    <message>
        <source>Export song usage (CSV)…</source>
        <translation>Exporter l’utilisation des chants (CSV)…</translation>
    </message>
    <message>
        <source>Every song that went live, by date, with its CCLI song number — for your CCLI usage report.</source>
        <translation>Chaque chant passé en direct, par date, avec son numéro de chant CCLI — pour votre rapport d’utilisation CCLI.</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Shortcuts are listed beside their entries in the menu bar.</source>
        <translation>Les raccourcis sont indiqués à côté de leurs entrées dans la barre de menus.</translation>
    </message>
    <message>
        <source>Taken from the menus, so it always matches them.</source>
        <translation>Repris des menus, donc toujours identiques.</translation>
    </message>
    <message>
        <source>No shortcuts are bound.</source>
        <translation>Aucun raccourci attribué.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Current version:  %1</source>
        <translation>Version actuelle&#xa0;:  %1</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Missing media search paths</source>
        <translation>Chemins de recherche des médias manquants</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Ajouter un dossier…</translation>
    </message>
    <message>
        <source>Add Search Folder</source>
        <translation>Ajouter un dossier de recherche</translation>
    </message>
    <message>
        <source>Relink Missing Media</source>
        <translation>Relier les médias manquants</translation>
    </message>
    <message>
        <source>Folders scanned by filename to reconnect media that&apos;s gone missing. Not needed if Manage Media Automatically is on.</source>
        <translation>Dossiers parcourus par nom de fichier pour relier les médias disparus. Inutile si Gérer les médias automatiquement est activé.</translation>
    </message>
    <message>
        <source>Song usage</source>
        <translation>Utilisation des chants</translation>
    </message>
    <message>
        <source>No song usage recorded yet.</source>
        <translation>Aucune utilisation de chant enregistrée pour l’instant.</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1: %2</source>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Send the audience output as an NDI stream over the local network.</source>
        <translation>Envoyer la sortie public en flux NDI sur le réseau local.</translation>
    </message>
    <message>
        <source>Learn more about NDI® at %1</source>
        <translation>En savoir plus sur NDI® sur %1</translation>
    </message>
    <message>
        <source>NDI runtime ready</source>
        <translation>Runtime NDI prêt</translation>
    </message>
    <message>
        <source>NDI SDK NOT INSTALLED</source>
        <translation>NDI SDK NON INSTALLÉ</translation>
    </message>
    <message>
        <source>Install NDI runtime…</source>
        <translation>Installer le runtime NDI…</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Local interfaces (for remote operator tablets)</source>
        <translation>Interfaces locales (pour tablettes de régie à distance)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>A remote-operator app can reach the dashboard at one of these addresses.</source>
        <translation>Une application de régie à distance peut joindre le tableau de bord à l’une de ces adresses.</translation>
    </message>
    <message>
        <source>This account already has a shared library</source>
        <translation>Ce compte a déjà une bibliothèque partagée</translation>
    </message>
    <message>
        <source>Use the shared library: this computer&apos;s songs, themes and saved services are backed up to Documents › QIV Vavozarar, then replaced with the shared ones. Its venues are kept and added to the shared library.</source>
        <translation>Utiliser la bibliothèque partagée&#xa0;: les chants, thèmes et cultes enregistrés de cet ordinateur sont sauvegardés dans Documents › QIV Vavozarar, puis remplacés par ceux partagés. Ses lieux sont conservés et ajoutés à la bibliothèque partagée.</translation>
    </message>
    <message>
        <source>Add mine to it: this computer&apos;s items are added. Where both have the same item, the newer edit wins and the other is kept as a copy.</source>
        <translation>Ajouter les miens&#xa0;: les éléments de cet ordinateur sont ajoutés. Quand les deux ont le même élément, la modification la plus récente l’emporte et l’autre est gardée en copie.</translation>
    </message>
    <message>
        <source>Use the shared library</source>
        <translation>Utiliser la bibliothèque partagée</translation>
    </message>
    <message>
        <source>Add mine to it</source>
        <translation>Ajouter les miens</translation>
    </message>
    <message>
        <source>The shared library is empty</source>
        <translation>La bibliothèque partagée est vide</translation>
    </message>
    <message>
        <source>Share this computer&apos;s library</source>
        <translation>Partager la bibliothèque de cet ordinateur</translation>
    </message>
    <message>
        <source>nothing in it could be read</source>
        <translation>rien n’y était lisible</translation>
    </message>
    <message>
        <source>UNASSIGNED</source>
        <translation>NON ATTRIBUÉ</translation>
    </message>
    <message>
        <source>ASSIGNED</source>
        <translation>ATTRIBUÉ</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>DÉSACTIVÉ</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Prédication</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conférence</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>Activer/désactiver la détection des chants et des Écritures</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>INACTIF</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>À L’ÉCOUTE</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>DÉMO</translation>
    </message>
    <message>
        <source>NO WORDS</source>
        <translation>AUCUN MOT</translation>
    </message>
    <message>
        <source>Sound is reaching QIV, but no words have come through for 15 seconds. Fine during an instrumental; otherwise check the input device and the mic gain. Click to stop.</source>
        <translation>Du son arrive à QIV, mais aucun mot depuis 15 secondes. Normal pendant un passage instrumental&#xa0;; sinon, vérifiez le périphérique d’entrée et le gain du micro. Cliquez pour arrêter.</translation>
    </message>
    <message>
        <source>LOADING MODEL</source>
        <translation>CHARGEMENT DU MODÈLE</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t keep up with the large speech model, so QIV is switching to the faster one (Base). Listening carries on. Click to stop.</source>
        <translation>Ce PC n’a pas pu suivre le grand modèle vocal, QIV passe donc au plus rapide (Base). L’écoute continue. Cliquez pour arrêter.</translation>
    </message>
    <message>
        <source>QIV is loading its speech model — detection starts when it is ready. Click to stop.</source>
        <translation>QIV charge son modèle vocal — la détection commence dès qu’il est prêt. Cliquez pour arrêter.</translation>
    </message>
    <message>
        <source>FALLING BEHIND</source>
        <translation>EN RETARD</translation>
    </message>
    <message>
        <source>This PC can&apos;t keep up with the speech model and is skipping audio. Choose the faster model (Base) in Detection Settings. Click to stop.</source>
        <translation>Ce PC ne suit pas le modèle vocal et saute du son. Choisissez le modèle plus rapide (Base) dans Réglages de détection. Cliquez pour arrêter.</translation>
    </message>
    <message>
        <source>MODEL FAILED</source>
        <translation>ÉCHEC DU MODÈLE</translation>
    </message>
    <message>
        <source>The speech model failed to load, so nothing is being transcribed. Open Detection Settings and choose another model, or restart QIV. Click to stop.</source>
        <translation>Le modèle vocal n’a pas pu être chargé, rien n’est donc transcrit. Ouvrez Réglages de détection et choisissez un autre modèle, ou redémarrez QIV. Cliquez pour arrêter.</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>MICRO PERDU</translation>
    </message>
    <message>
        <source>The detection microphone was lost. Check the cable or interface, then click to try again.</source>
        <translation>Le micro de détection a été perdu. Vérifiez le câble ou l’interface, puis cliquez pour réessayer.</translation>
    </message>
    <message>
        <source>BUILT-IN MIC</source>
        <translation>MICRO INTÉGRÉ</translation>
    </message>
    <message>
        <source>The input chosen for detection isn&apos;t connected, so QIV is listening through another input (usually the PC&apos;s own mic). Reconnect it or choose an input in Detection Settings. Click to stop.</source>
        <translation>L’entrée choisie pour la détection n’est pas branchée, QIV écoute donc par une autre entrée (souvent le micro du PC). Rebranchez-la ou choisissez une entrée dans Réglages de détection. Cliquez pour arrêter.</translation>
    </message>
    <message>
        <source>Song match %1% — sure means it leads the next song by your MIN MATCH CONFIDENCE (%2x), enough to take it live.</source>
        <translation>Correspondance du chant %1 % — sûr signifie qu’il devance le chant suivant de votre CONFIANCE MINIMALE (%2x), assez pour le passer en direct.</translation>
    </message>
    <message>
        <source>Spoken cue match %1% — sure means it clears your MIN MATCH CONFIDENCE (%2%).</source>
        <translation>Correspondance de l’élément parlé %1 % — sûr signifie qu’elle atteint votre CONFIANCE MINIMALE (%2 %).</translation>
    </message>
    <message>
        <source>NO MIC</source>
        <translation>PAS DE MICRO</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>Aucun micro n’a pu être ouvert pour les commandes vocales. Vérifiez qu’un micro est branché et choisi dans Réglages de détection.</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>MICRO RÉGIE</translation>
    </message>
    <message>
        <source>Operator mic — voice commands. Click to start.</source>
        <translation>Micro de régie — commandes vocales. Cliquez pour démarrer.</translation>
    </message>
    <message>
        <source>Operator mic starting…</source>
        <translation>Démarrage du micro de régie…</translation>
    </message>
    <message>
        <source>Operator mic active — say &apos;next&apos;, &apos;blank&apos;, &apos;show John 3:16&apos;. Click to stop.</source>
        <translation>Micro de régie actif — dites «&#xa0;next&#xa0;», «&#xa0;blank&#xa0;», «&#xa0;show John 3:16&#xa0;». Cliquez pour arrêter.</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>no display</source>
        <translation>aucun écran</translation>
    </message>
    <message>
        <source>blanked</source>
        <translation>au noir</translation>
    </message>
    <message>
        <source>live</source>
        <translation>direct</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>AUCUN LIEU</translation>
    </message>
    <message>
        <source>Pick a venue (Ctrl+Shift+V)</source>
        <translation>Choisir un lieu (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>Venue: %1 — click to switch (Ctrl+Shift+V)</source>
        <translation>Lieu&#xa0;: %1 — cliquez pour changer (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Click to see install instructions.</source>
        <translation>NDI SDK non installé. Cliquez pour voir les instructions d’installation.</translation>
    </message>
    <message>
        <source>NDI ready — set a screen&apos;s destination to NDI in Screen Setup.</source>
        <translation>NDI prêt — réglez la destination d’un écran sur NDI dans Configuration des écrans.</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s) on the network.</source>
        <translation>
            <numerusform>%n écran sur le réseau.</numerusform>
            <numerusform>%n écrans sur le réseau.</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on a destination with a server URL and stream key.</source>
        <translation>Activez une destination avec une URL de serveur et une clé de stream.</translation>
    </message>
    <message>
        <source>the server refused the connection — check the server address and port</source>
        <translation>le serveur a refusé la connexion — vérifiez l’adresse et le port du serveur</translation>
    </message>
    <message>
        <source>no answer from the address — check the server address and that the server is running</source>
        <translation>aucune réponse de l’adresse — vérifiez l’adresse du serveur et qu’il fonctionne</translation>
    </message>
    <message>
        <source>the server&apos;s name wasn&apos;t found — check the server address</source>
        <translation>le nom du serveur est introuvable — vérifiez l’adresse du serveur</translation>
    </message>
    <message>
        <source>the server refused the stream ID — check the stream ID</source>
        <translation>le serveur a refusé l’ID de stream — vérifiez l’ID de stream</translation>
    </message>
    <message>
        <source>the server refused the stream key or the stream name — check the key</source>
        <translation>le serveur a refusé la clé ou le nom du stream — vérifiez la clé</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — give it its own H.264 output</source>
        <translation>la destination n’accepte pas ce codec — donnez-lui sa propre sortie H.264</translation>
    </message>
    <message>
        <source>the SRT passphrase is wrong — it must match the receiver&apos;s</source>
        <translation>la phrase secrète SRT est fausse — elle doit être celle du récepteur</translation>
    </message>
    <message>
        <source>the connection to the server dropped</source>
        <translation>la connexion au serveur a été coupée</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the SRT address, stream ID and passphrase</source>
        <translation>connexion impossible — vérifiez l’adresse SRT, l’ID de stream et la phrase secrète</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the server URL and stream key</source>
        <translation>connexion impossible — vérifiez l’URL du serveur et la clé de stream</translation>
    </message>
    <message>
        <source>%1 (backup)</source>
        <translation>%1 (secours)</translation>
    </message>
    <message>
        <source>Local test (nothing leaves this PC)</source>
        <translation>Test local (rien ne quitte ce PC)</translation>
    </message>
    <message>
        <source>Needs about %1 Mb/s of upload</source>
        <translation>Demande environ %1 Mb/s en envoi</translation>
    </message>
    <message>
        <source>last test: %1 available</source>
        <translation>dernier test&#xa0;: %1 disponibles</translation>
    </message>
    <message>
        <source>Your internet upload can&apos;t carry this stream. Lower the bitrate, or stream to fewer places at once.</source>
        <translation>Votre débit montant ne peut pas porter ce stream. Baissez le débit, ou diffusez vers moins de destinations à la fois.</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Connexion perdue</translation>
    </message>
    <message>
        <source>Can&apos;t keep up</source>
        <translation>Ne suit pas</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>N’envoie pas</translation>
    </message>
    <message>
        <source>Slow upload</source>
        <translation>Envoi lent</translation>
    </message>
    <message>
        <source>Dropping frames</source>
        <translation>Perte d’images</translation>
    </message>
    <message>
        <source>Low bandwidth</source>
        <translation>Bande passante faible</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Reconnecté</translation>
    </message>
    <message>
        <source>Nothing is reaching the server. Check the internet connection; QIV keeps trying.</source>
        <translation>Rien n’arrive au serveur. Vérifiez la connexion internet&#xa0;; QIV continue d’essayer.</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps.</source>
        <translation>Ce PC ne produit pas les images assez vite&#xa0;; internet n’y est pour rien. Fermez les autres applications.</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps, or stream at 720p.</source>
        <translation>Ce PC ne produit pas les images assez vite&#xa0;; internet n’y est pour rien. Fermez les autres applications, ou diffusez en 720p.</translation>
    </message>
    <message>
        <source>Sending %1 of %2</source>
        <translation>Envoie %1 sur %2</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Mesure…</translation>
    </message>
    <message>
        <source>Frames dropped: %1%</source>
        <translation>Images perdues&#xa0;: %1 %</translation>
    </message>
    <message>
        <source>Reconnects: %1</source>
        <translation>Reconnexions&#xa0;: %1</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Stable</translation>
    </message>
    <message>
        <source>Reconnecting %1/%2</source>
        <translation>Reconnexion %1/%2</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Reconnexion…</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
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
        <translation>Coupé depuis %1 (%2)</translation>
    </message>
    <message>
        <source>Next attempt in %1 s</source>
        <translation>Prochain essai dans %1 s</translation>
    </message>
    <message>
        <source>Trying now</source>
        <translation>Essai en cours</translation>
    </message>
    <message>
        <source>(attempt %1 of %2)</source>
        <translation>(essai %1 sur %2)</translation>
    </message>
    <message>
        <source>Bitrate lowered</source>
        <translation>Débit réduit</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Not in this stream</source>
        <translation>Pas dans ce stream</translation>
    </message>
    <message>
        <source>Needs a server</source>
        <translation>Serveur requis</translation>
    </message>
    <message>
        <source>Needs a key</source>
        <translation>Clé requise</translation>
    </message>
    <message>
        <source>Used in Test mode</source>
        <translation>Utilisé en mode test</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>MUTED</source>
        <translation>MUET</translation>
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
        <translation>ACTIVÉ</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DÉSACTIVÉ</translation>
    </message>
    <message>
        <source>Check for updates when QIV starts</source>
        <translation>Rechercher des mises à jour au démarrage de QIV</translation>
    </message>
    <message>
        <source>8 seconds after every start QIV asks the update server whether a newer version exists. Nothing about you or your services is sent.</source>
        <translation>8 secondes après chaque démarrage, QIV demande au serveur de mises à jour s’il existe une version plus récente. Rien sur vous ni sur vos cultes n’est envoyé.</translation>
    </message>
    <message>
        <source>Nothing is being heard: the system&apos;s default input sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>Aucun son n’arrive : l’entrée système par défaut n’envoie que du silence. Vérifiez le câble et que le départ de la console est ouvert, ou choisissez une autre entrée dans Réglages de détection.</translation>
    </message>
    <message>
        <source>Nothing is being heard: the input &quot;%1&quot; sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>Aucun son n’arrive : l’entrée « %1 » n’envoie que du silence. Vérifiez le câble et que le départ de la console est ouvert, ou choisissez une autre entrée dans Réglages de détection.</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>AUCUN SON</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>Cliquez pour arrêter.</translation>
    </message>
    <message>
        <source>QIV uses the NDI runtime (libndi) of the free NDI SDK. Download the NDI SDK for Linux from %1, install it, then quit and relaunch QIV — the NDI badge in the top bar lights up once the runtime is found.</source>
        <translation>QIV utilise le runtime NDI (libndi) du NDI SDK gratuit. Téléchargez le NDI SDK pour Linux sur %1, installez-le, puis quittez et relancez QIV — le badge NDI de la barre supérieure s’allume dès que le runtime est trouvé.</translation>
    </message>
    <message>
        <source>Delete “%1” from the Library?</source>
        <translation>Supprimer « %1 » de la bibliothèque ?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the Library?</source>
        <translation>
            <numerusform>Supprimer %n élément de la bibliothèque ?</numerusform>
            <numerusform>Supprimer %n éléments de la bibliothèque ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the service?</source>
        <translation>Supprimer « %1 » du culte ?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the service?</source>
        <translation>
            <numerusform>Supprimer %n élément du culte ?</numerusform>
            <numerusform>Supprimer %n éléments du culte ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the media bin?</source>
        <translation>Supprimer « %1 » du chutier média ?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the media bin?</source>
        <translation>
            <numerusform>Supprimer %n élément du chutier média ?</numerusform>
            <numerusform>Supprimer %n éléments du chutier média ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>Rien n’arrive de l’entrée « %1 ». QIV n’entend rien jusqu’à son retour ; ARRÊTER met fin à l’écoute.</translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. Check the cable or interface, then click to try again.</source>
        <translation>Rien n’arrive de l’entrée « %1 ». Vérifiez le câble ou l’interface, puis cliquez pour réessayer.</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file</source>
        <translation>impossible de rouvrir le fichier</translation>
    </message>
    <message>
        <source>nothing of the file could be kept</source>
        <translation>rien du fichier n’a pu être conservé</translation>
    </message>
    <message>
        <source>couldn&apos;t cut the file at its last whole fragment</source>
        <translation>impossible de couper le fichier à son dernier fragment complet</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n NDI screens are sending.</source>
        <translation>
            <numerusform>%1 écran NDI sur %n émet.</numerusform>
            <numerusform>%1 écrans NDI sur %n émettent.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” holds more than a theme may (%2 layouts, %3 objects in all), so it was not imported.</source>
        <translation>« %1 » contient plus qu’un thème ne peut en contenir (%2 dispositions, %3 objets en tout) : il n’a pas été importé.</translation>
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
        <translation>Annonce</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Chant</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Écritures</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Prédication</translation>
    </message>
    <message>
        <source>Prayer</source>
        <translation>Prière</translation>
    </message>
    <message>
        <source>Offering</source>
        <translation>Offrande</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minuteur</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Edit Cue</source>
        <translation>Modifier l’élément</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Ajouter un élément</translation>
    </message>
    <message>
        <source>Edits this cue&apos;s title, kind, and slides in place.</source>
        <translation>Modifie sur place le titre, le type et les diapositives de cet élément.</translation>
    </message>
    <message>
        <source>Creates a new cue at the end of the service order.</source>
        <translation>Crée un nouvel élément à la fin du déroulé.</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TITRE</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>CONTENT TYPE</source>
        <translation>TYPE DE CONTENU</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>SLIDES (OPTIONAL)</source>
        <translation>DIAPOSITIVES (FACULTATIF)</translation>
    </message>
    <message>
        <source>One slide per blank-line-separated block. Lines within a block become slide lines. Leave empty to use the title as a single slide.</source>
        <translation>Une diapositive par bloc séparé par une ligne vide. Les lignes d’un bloc deviennent les lignes de la diapositive. Laissez vide pour utiliser le titre comme seule diapositive.</translation>
    </message>
    <message>
        <source>REFERENCE</source>
        <translation>RÉFÉRENCE</translation>
    </message>
    <message>
        <source>John 3:16</source>
        <translation>Jean 3:16</translation>
    </message>
    <message>
        <source>TRANSLATION</source>
        <translation>TRADUCTION</translation>
    </message>
    <message>
        <source>KJV</source>
        <translation>LSG</translation>
    </message>
    <message>
        <source>VERSES</source>
        <translation>VERSETS</translation>
    </message>
    <message>
        <source>One verse per line (or blank-line-separated for multiple slides).</source>
        <translation>Un verset par ligne (ou séparés par une ligne vide pour plusieurs diapositives).</translation>
    </message>
    <message>
        <source>Auto-advance after</source>
        <translation>Avancer automatiquement après</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>PLANNED LENGTH</source>
        <translation>DURÉE PRÉVUE</translation>
    </message>
    <message>
        <source>Time this item in the rundown</source>
        <translation>Minuter cet élément dans le conducteur</translation>
    </message>
    <message>
        <source>The run bar shows this item&apos;s time against it while on air.</source>
        <translation>La barre de déroulé affiche le temps de cet élément par rapport à elle pendant l’antenne.</translation>
    </message>
    <message>
        <source>VIDEO SWITCHER</source>
        <translation>MÉLANGEUR VIDÉO</translation>
    </message>
    <message>
        <source>Cut the ATEM to input</source>
        <translation>Couper l’ATEM sur l’entrée</translation>
    </message>
    <message>
        <source>Fires when this cue goes live — the same moment its audio does.</source>
        <translation>Se déclenche quand cet élément passe en direct — au même moment que son son.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save Cue</source>
        <translation>Enregistrer l’élément</translation>
    </message>
</context>
<context>
    <name>qiv::AllScreensWindow</name>
    <message>
        <source>All Screens</source>
        <translation>Tous les écrans</translation>
    </message>
</context>
<context>
    <name>qiv::ArrangementEditorDialog</name>
    <message>
        <source>SLIDE %1</source>
        <translation>DIAPOSITIVE %1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Écritures</translation>
    </message>
    <message>
        <source>▶ Video</source>
        <translation>▶ Vidéo</translation>
    </message>
    <message>
        <source> Image</source>
        <translation> Image</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vide)</translation>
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
        <translation>ARRANGEMENTS ENREGISTRÉS</translation>
    </message>
    <message>
        <source>SECTIONS  (TAP TO ADD)</source>
        <translation>SECTIONS  (TOUCHER POUR AJOUTER)</translation>
    </message>
    <message>
        <source>ORDER  (%1)</source>
        <translation>ORDRE  (%1)</translation>
    </message>
    <message>
        <source>Arrangement name (e.g. Short Version)</source>
        <translation>Nom de l’arrangement (p. ex. Version courte)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Save Arrangement</source>
        <translation>Enregistrer l’arrangement</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Tap sections on the left to build the order. Repeats are allowed.</source>
        <translation>Touchez les sections à gauche pour construire l’ordre. Les répétitions sont permises.</translation>
    </message>
    <message>
        <source>(missing)</source>
        <translation>(manquant)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>The song whose arrangements you edit</source>
        <translation>Le chant dont vous modifiez les arrangements</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVDialog</name>
    <message>
        <source>Ask QIV</source>
        <translation>Demander à QIV</translation>
    </message>
    <message>
        <source>Slides from a prompt. Nothing goes live from here.</source>
        <translation>Des diapositives à partir d’une demande. Rien ne passe en direct d’ici.</translation>
    </message>
    <message>
        <source>What should QIV make?</source>
        <translation>Que doit créer QIV&#xa0;?</translation>
    </message>
    <message>
        <source>Describe the slides: what they&apos;re for, how many, anything they must say.</source>
        <translation>Décrivez les diapositives&#xa0;: à quoi elles servent, combien, ce qu’elles doivent dire.</translation>
    </message>
    <message>
        <source>Try one</source>
        <translation>Essayer un exemple</translation>
    </message>
    <message>
        <source>Paste notes or lyrics (optional)</source>
        <translation>Collez des notes ou des paroles (facultatif)</translation>
    </message>
    <message>
        <source>From a photo or scan…</source>
        <translation>À partir d’une photo ou d’un scan…</translation>
    </message>
    <message>
        <source>Reads the words in a photo of a bulletin, a lyric sheet or handwritten notes, on this PC.</source>
        <translation>Lit les mots d’une photo de bulletin, d’une feuille de chants ou de notes manuscrites, sur ce PC.</translation>
    </message>
    <message>
        <source>Add a file…</source>
        <translation>Ajouter un fichier…</translation>
    </message>
    <message>
        <source>Adds the words of a PowerPoint, Word, PDF or text file, read on this PC. You can also drop a file on the box.</source>
        <translation>Ajoute les mots d’un fichier PowerPoint, Word, PDF ou texte, lu sur ce PC. Vous pouvez aussi déposer un fichier sur la zone.</translation>
    </message>
    <message>
        <source>Sermon notes, an outline, or the words of a song. QIV never writes lyrics or Bible verses from memory.</source>
        <translation>Notes de prédication, un plan ou les paroles d’un chant. QIV n’écrit jamais de paroles ni de versets bibliques de mémoire.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Photos and files are read on this PC. Your prompt and pasted text go to Anthropic through QIV&apos;s service only when you press Make slides. Lyrics to slides (no AI) never leaves this PC.</source>
        <translation>Les photos et fichiers sont lus sur ce PC. Votre demande et le texte collé ne vont à Anthropic, via le service de QIV, que lorsque vous appuyez sur Créer les diapositives. Paroles en diapositives (sans IA) ne quitte jamais ce PC.</translation>
    </message>
    <message>
        <source>QIV is writing your slides…</source>
        <translation>QIV écrit vos diapositives…</translation>
    </message>
    <message>
        <source>This usually takes under a minute.</source>
        <translation>Cela prend généralement moins d’une minute.</translation>
    </message>
    <message>
        <source>Also save to Song Library</source>
        <translation>Enregistrer aussi dans la bibliothèque de chants</translation>
    </message>
    <message>
        <source>The song goes into your Song Library too, ready for next time.</source>
        <translation>Le chant va aussi dans votre bibliothèque de chants, prêt pour la prochaine fois.</translation>
    </message>
    <message>
        <source>Also save to Library</source>
        <translation>Enregistrer aussi dans la bibliothèque</translation>
    </message>
    <message>
        <source>The slides go into your Library too, under Presentations, ready for next time.</source>
        <translation>Les diapositives vont aussi dans votre bibliothèque, sous Présentations, prêtes pour la prochaine fois.</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI) still works.</source>
        <translation>Paroles en diapositives (sans IA) fonctionne toujours.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Keep theme only</source>
        <translation>Garder seulement le thème</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <translation>Insertion…</translation>
    </message>
    <message>
        <source>Insert into plan</source>
        <translation>Insérer dans le déroulé</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI)</source>
        <translation>Paroles en diapositives (sans IA)</translation>
    </message>
    <message>
        <source>Splits the pasted lyrics into slides on this PC, the way New Song does. Works offline.</source>
        <translation>Découpe les paroles collées en diapositives sur ce PC, comme Nouveau chant. Fonctionne hors ligne.</translation>
    </message>
    <message>
        <source>Make slides</source>
        <translation>Créer les diapositives</translation>
    </message>
    <message>
        <source>Photos (%1)</source>
        <translation>Photos (%1)</translation>
    </message>
    <message>
        <source>PowerPoint, Word, PDF or text (%1)</source>
        <translation>PowerPoint, Word, PDF ou texte (%1)</translation>
    </message>
    <message>
        <source>Choose a photo or scan</source>
        <translation>Choisir une photo ou un scan</translation>
    </message>
    <message>
        <source>Choose a PowerPoint, Word, PDF or text file</source>
        <translation>Choisir un fichier PowerPoint, Word, PDF ou texte</translation>
    </message>
    <message>
        <source>Change it… (e.g. make it bolder, fewer words a slide)</source>
        <translation>Modifier… (p. ex. plus gras, moins de mots par diapositive)</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>This slide</source>
        <translation>Cette diapositive</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Shows the same words in another layout, without AI.</source>
        <translation>Affiche les mêmes mots dans une autre disposition, sans IA.</translation>
    </message>
    <message>
        <source>Redo it… (optional: say how)</source>
        <translation>Refaire… (facultatif&#xa0;: dites comment)</translation>
    </message>
    <message>
        <source>Redo this slide</source>
        <translation>Refaire cette diapositive</translation>
    </message>
    <message>
        <source>Makes a fresh version of this slide only; the other slides stay as they are.</source>
        <translation>Crée une nouvelle version de cette diapositive seulement&#xa0;; les autres restent telles quelles.</translation>
    </message>
    <message>
        <source>Your draft</source>
        <translation>Votre brouillon</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n diapositive</numerusform>
            <numerusform>%n diapositives</numerusform>
        </translation>
    </message>
    <message>
        <source>New look: %1</source>
        <translation>Nouveau look&#xa0;: %1</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>Thème actuel</translation>
    </message>
    <message>
        <source>QIV is changing the draft…</source>
        <translation>QIV modifie le brouillon…</translation>
    </message>
    <message>
        <source>This draft is a look only, with no slides. Keep the theme, or change the request.</source>
        <translation>Ce brouillon n’est qu’un look, sans diapositives. Gardez le thème, ou modifiez la demande.</translation>
    </message>
    <message>
        <source>Slide %1 · speaker notes</source>
        <translation>Diapositive %1 · notes de l’orateur</translation>
    </message>
    <message>
        <source>No speaker notes on this slide.</source>
        <translation>Aucune note de l’orateur sur cette diapositive.</translation>
    </message>
    <message numerus="yes">
        <source>Shown over %n slide(s)</source>
        <translation>
            <numerusform>Affiché sur %n diapositive</numerusform>
            <numerusform>Affiché sur %n diapositives</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Theme background</source>
        <translation>Fond du thème</translation>
    </message>
    <message>
        <source>Redoing…</source>
        <translation>Nouvelle version…</translation>
    </message>
    <message>
        <source>No stock pictures found yet. You can add your own picture after inserting.</source>
        <translation>Aucune image libre trouvée pour l’instant. Vous pourrez ajouter votre propre image après l’insertion.</translation>
    </message>
    <message>
        <source>Stock pictures need a Pixabay key (Settings). You can add your own picture after inserting.</source>
        <translation>Les images libres demandent une clé Pixabay (Préférences). Vous pourrez ajouter votre propre image après l’insertion.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message numerus="yes">
        <source>+%n more slide(s)</source>
        <translation>
            <numerusform>+%n diapositive de plus</numerusform>
            <numerusform>+%n diapositives de plus</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVInsertUndo</name>
    <message>
        <source>Added the theme “%1” to your library.</source>
        <translation>Le thème «&#xa0;%1&#xa0;» a été ajouté à votre bibliothèque.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Library. Nothing is live.</source>
        <translation>«&#xa0;%1&#xa0;» ajouté au déroulé et à la bibliothèque. Rien n’est en direct.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan. Nothing is live.</source>
        <translation>«&#xa0;%1&#xa0;» ajouté au déroulé. Rien n’est en direct.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Song Library. Nothing is live.</source>
        <translation>«&#xa0;%1&#xa0;» ajouté au déroulé et à la bibliothèque de chants. Rien n’est en direct.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Annuler (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Took “%1” back out.</source>
        <translation>«&#xa0;%1&#xa0;» retiré.</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVPanelModel</name>
    <message>
        <source>Added the first part of %1 (it&apos;s long).</source>
        <translation>Début de %1 ajouté (il est long).</translation>
    </message>
    <message>
        <source>Added the words of %1.</source>
        <translation>Mots de %1 ajoutés.</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a photo, PowerPoint, Word, PDF or text file.</source>
        <translation>QIV ne peut pas lire %1. Essayez une photo ou un fichier PowerPoint, Word, PDF ou texte.</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a PowerPoint, Word, PDF or text file.</source>
        <translation>QIV ne peut pas lire %1. Essayez un fichier PowerPoint, Word, PDF ou texte.</translation>
    </message>
    <message>
        <source>There are no words QIV can read in %1.</source>
        <translation>Aucun mot lisible par QIV dans %1.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t open %1.</source>
        <translation>QIV n’a pas pu ouvrir %1.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Annonces</translation>
    </message>
    <message>
        <source>Six announcement slides for Youth Sunday, 2 Nov, 4 pm, hall B</source>
        <translation>Six diapositives d’annonce pour le dimanche des jeunes, 2 nov., 16 h, salle B</translation>
    </message>
    <message>
        <source>Sermon slides from my notes</source>
        <translation>Diapositives de prédication à partir de mes notes</translation>
    </message>
    <message>
        <source>Sermon slides from my notes: a title, the main points, the scriptures and a closing quote, with speaker notes</source>
        <translation>Diapositives de prédication à partir de mes notes&#xa0;: un titre, les points principaux, les passages bibliques et une citation de fin, avec notes de l’orateur</translation>
    </message>
    <message>
        <source>Lyrics to slides</source>
        <translation>Paroles en diapositives</translation>
    </message>
    <message>
        <source>Turn these lyrics into slides, 2 lines a slide</source>
        <translation>Transforme ces paroles en diapositives, 2 lignes par diapositive</translation>
    </message>
    <message>
        <source>A new look</source>
        <translation>Un nouveau look</translation>
    </message>
    <message>
        <source>A warm autumn look with big serif titles</source>
        <translation>Un look chaleureux d’automne avec de grands titres à empattements</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Ordre du jour</translation>
    </message>
    <message>
        <source>An agenda for the members&apos; meeting: welcome, reports, prayer and the close</source>
        <translation>Un ordre du jour pour l’assemblée des membres&#xa0;: accueil, rapports, prière et clôture</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>Diapositives</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Chant</translation>
    </message>
    <message>
        <source>A look</source>
        <translation>Un look</translation>
    </message>
    <message>
        <source>New look from my prompt</source>
        <translation>Nouveau look à partir de ma demande</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>Thème actuel</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t redo that slide, so it&apos;s as it was.</source>
        <translation>QIV n’a pas pu refaire cette diapositive, elle est donc restée telle quelle.</translation>
    </message>
    <message>
        <source>There are no lyrics in the box to make slides from.</source>
        <translation>Il n’y a pas de paroles dans la zone pour créer des diapositives.</translation>
    </message>
</context>
<context>
    <name>qiv::AtemDirector</name>
    <message>
        <source>“%1” asked the switcher to cut, but the ATEM is not connected.</source>
        <translation>«&#xa0;%1&#xa0;» a demandé au mélangeur de couper, mais l’ATEM n’est pas connecté.</translation>
    </message>
</context>
<context>
    <name>qiv::AudioEngine</name>
    <message>
        <source>Headphones</source>
        <translation>Casque</translation>
    </message>
    <message>
        <source>cue audio</source>
        <translation>son de l’élément</translation>
    </message>
    <message>
        <source>media asset not found</source>
        <translation>fichier média introuvable</translation>
    </message>
    <message>
        <source>translation: %1</source>
        <translation>traduction&#xa0;: %1</translation>
    </message>
    <message>
        <source>no output device assigned</source>
        <translation>aucun périphérique de sortie attribué</translation>
    </message>
    <message>
        <source>device does not support this audio format</source>
        <translation>le périphérique ne prend pas en charge ce format audio</translation>
    </message>
    <message>
        <source>could not open the device</source>
        <translation>impossible d’ouvrir le périphérique</translation>
    </message>
    <message>
        <source>device not connected</source>
        <translation>périphérique non branché</translation>
    </message>
    <message>
        <source>the device keeps failing</source>
        <translation>le périphérique ne cesse de tomber en panne</translation>
    </message>
</context>
<context>
    <name>qiv::AudioRouter</name>
    <message>
        <source>Front-of-house (FOH)</source>
        <translation>Façade (FOH)</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>Retour de scène</translation>
    </message>
    <message>
        <source>Binaural / headphones</source>
        <translation>Binaural / casque</translation>
    </message>
</context>
<context>
    <name>qiv::AutoMoveUndo</name>
    <message>
        <source>nothing on screen</source>
        <translation>rien à l’écran</translation>
    </message>
    <message>
        <source>%1, slide %2</source>
        <translation>%1, diapositive %2</translation>
    </message>
    <message>
        <source>Back to %1. QIV won&apos;t take “%2” again for 3 minutes.</source>
        <translation>Retour à %1. QIV ne reprendra pas «&#xa0;%2&#xa0;» pendant 3 minutes.</translation>
    </message>
    <message>
        <source>Back to %1.</source>
        <translation>Retour à %1.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) — back to %1</source>
        <translation>Annuler (Ctrl+Z) — retour à %1</translation>
    </message>
    <message>
        <source>QIV won&apos;t take “%1” again for 3 minutes.</source>
        <translation>QIV ne reprendra pas «&#xa0;%1&#xa0;» pendant 3 minutes.</translation>
    </message>
</context>
<context>
    <name>qiv::BackgroundInspectorDialog</name>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>Décalage X</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>Décalage Y</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Overlay opacity</source>
        <translation>Opacité de la superposition</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>Inspecteur d’arrière-plan</translation>
    </message>
    <message>
        <source>BACKGROUND INSPECTOR</source>
        <translation>INSPECTEUR D’ARRIÈRE-PLAN</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Étirer</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>Blurfill</source>
        <translation>Remplir flou</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>Fit governs how the source pixels map onto the canvas.</source>
        <translation>L’ajustement détermine comment les pixels source se placent sur le canevas.</translation>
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
        <translation>Superposition de couleur</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Save defaults</source>
        <translation>Enregistrer par défaut</translation>
    </message>
</context>
<context>
    <name>qiv::BibleService</name>
    <message>
        <source>it claims more verses or chapters than any Bible has</source>
        <translation>il indique plus de versets ou de chapitres qu’aucune Bible n’en compte</translation>
    </message>
    <message>
        <source>it is not a Bible translation this program can read</source>
        <translation>ce n’est pas une traduction de la Bible que ce programme sait lire</translation>
    </message>
</context>
<context>
    <name>qiv::BibleWorkspace</name>
    <message>
        <source>Keyboard: ← → next verse · ↑ ↓ one row · Alt+↑ Alt+↓ chapter</source>
        <translation>Clavier&#xa0;: ← → verset suivant · ↑ ↓ une ligne · Alt+↑ Alt+↓ chapitre</translation>
    </message>
    <message>
        <source>John 3:1-36</source>
        <translation>Jean 3:1-36</translation>
    </message>
    <message>
        <source>Search reference or keywords…</source>
        <translation>Chercher une référence ou des mots-clés…</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Chapter %1</source>
        <translation>Chapitre %1</translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation>Verset %1</translation>
    </message>
    <message>
        <source>Verse:</source>
        <translation>Verset&#xa0;:</translation>
    </message>
    <message>
        <source>Reference:</source>
        <translation>Référence&#xa0;:</translation>
    </message>
    <message>
        <source>Ctrl-click adds a verse, Shift-click adds a run of verses. Double-click a selected verse to show them all.</source>
        <translation>Ctrl-clic ajoute un verset, Maj-clic une suite de versets. Double-cliquez sur un verset choisi pour tous les afficher.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Add to plan</source>
        <translation>Ajouter au déroulé</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Verses %1–%2</source>
        <translation>Versets %1–%2</translation>
    </message>
    <message>
        <source>Old Testament</source>
        <translation>Ancien Testament</translation>
    </message>
    <message>
        <source>New Testament</source>
        <translation>Nouveau Testament</translation>
    </message>
    <message>
        <source>All verses</source>
        <translation>Tous les versets</translation>
    </message>
    <message>
        <source>%1   —   VERSES %2–%3</source>
        <translation>%1   —   VERSETS %2–%3</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>Absent de cette traduction</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>No numbers</source>
        <translation>Sans numéros</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Affiché</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Masqué</translation>
    </message>
    <message>
        <source>Take Passage Live</source>
        <translation>Afficher le passage en direct</translation>
    </message>
    <message>
        <source>Add Passage to Plan</source>
        <translation>Ajouter le passage au déroulé</translation>
    </message>
    <message>
        <source>Preview (select)</source>
        <translation>Aperçu (choisir)</translation>
    </message>
    <message>
        <source>Study %1 %2:%3…</source>
        <translation>Étudier %1 %2:%3…</translation>
    </message>
    <message>
        <source>Show verse numbers</source>
        <translation>Afficher les numéros de verset</translation>
    </message>
    <message>
        <source>Show reference</source>
        <translation>Afficher la référence</translation>
    </message>
    <message>
        <source>Show translation</source>
        <translation>Afficher la traduction</translation>
    </message>
    <message>
        <source>Break on new verse</source>
        <translation>Nouvelle diapositive à chaque verset</translation>
    </message>
    <message>
        <source>Split long verses</source>
        <translation>Couper les longs versets</translation>
    </message>
    <message>
        <source>Slide length</source>
        <translation>Longueur des diapositives</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Courte</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Longue</translation>
    </message>
    <message>
        <source>Reference placement</source>
        <translation>Position de la référence</translation>
    </message>
    <message>
        <source>Passage — each slide</source>
        <translation>Passage — chaque diapositive</translation>
    </message>
    <message>
        <source>Passage — last slide</source>
        <translation>Passage — dernière diapositive</translation>
    </message>
    <message>
        <source>No reference</source>
        <translation>Sans référence</translation>
    </message>
    <message>
        <source>Recent:</source>
        <translation>Récents&#xa0;:</translation>
    </message>
    <message>
        <source>Verses the preacher seems to be paraphrasing. Show pushes one live.</source>
        <translation>Versets que le prédicateur semble paraphraser. Afficher en passe un en direct.</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>EFFACER</translation>
    </message>
    <message>
        <source>Dismiss all suggestions</source>
        <translation>Écarter toutes les suggestions</translation>
    </message>
    <message>
        <source>Detected: %1 %2:%3</source>
        <translation>Détecté&#xa0;: %1 %2:%3</translation>
    </message>
    <message>
        <source>SUGGESTED VERSES (%1)</source>
        <translation>VERSETS SUGGÉRÉS (%1)</translation>
    </message>
    <message>
        <source>HEARD IN %1</source>
        <translation>ENTENDU DANS %1</translation>
    </message>
    <message>
        <source>Showing %1</source>
        <translation>Affiche %1</translation>
    </message>
    <message>
        <source>Showing %1 — %2 couldn&apos;t load</source>
        <translation>Affiche %1 — %2 n’a pas pu se charger</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Search translations</source>
        <translation>Chercher des traductions</translation>
    </message>
    <message>
        <source>INSTALLED</source>
        <translation>INSTALLÉES</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>EN LIGNE</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>Télécharger des traductions…</translation>
    </message>
    <message>
        <source>About Bible translations</source>
        <translation>À propos des traductions de la Bible</translation>
    </message>
    <message>
        <source>Compare translations</source>
        <translation>Comparer des traductions</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>Effacer la comparaison</translation>
    </message>
    <message>
        <source>COMPARE — %1 %2:%3</source>
        <translation>COMPARER — %1 %2:%3</translation>
    </message>
    <message>
        <source>GO LIVE</source>
        <translation>EN DIRECT</translation>
    </message>
    <message>
        <source>%1 (compare)</source>
        <translation>%1 (comparaison)</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n résultat</numerusform>
            <numerusform>%n résultats</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1   —   %n VERSES</source>
        <translation>
            <numerusform>%1   —   %n VERSET</numerusform>
            <numerusform>%1   —   %n VERSETS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n verses selected</source>
        <translation>
            <numerusform>%n verset sélectionné</numerusform>
            <numerusform>%n versets sélectionnés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ChapterTextBlock</name>
    <message>
        <source>Chapters</source>
        <translation>Chapitres</translation>
    </message>
    <message>
        <source>Copy YouTube chapters</source>
        <translation>Copier les chapitres YouTube</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Still running — more chapters as cues go live</source>
        <translation>En cours — d’autres chapitres à mesure que des éléments passent en direct</translation>
    </message>
    <message>
        <source>YouTube needs at least three chapters of ten seconds or more</source>
        <translation>YouTube demande au moins trois chapitres de dix secondes ou plus</translation>
    </message>
</context>
<context>
    <name>qiv::CheatSheetDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>All bindings active when the operator panel is focused.</source>
        <translation>Tous les raccourcis sont actifs quand le panneau de régie a le focus.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Next slide</source>
        <translation>Diapositive suivante</translation>
    </message>
    <message>
        <source>Previous slide</source>
        <translation>Diapositive précédente</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Next slide (a clicker&apos;s forward button)</source>
        <translation>Diapositive suivante (bouton avant d’une télécommande)</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Previous slide (a clicker&apos;s back button)</source>
        <translation>Diapositive précédente (bouton arrière d’une télécommande)</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>B  or  .</source>
        <translation>B  ou  .</translation>
    </message>
    <message>
        <source>Toggle blank (a clicker&apos;s black-screen button)</source>
        <translation>Noir oui/non (bouton écran noir d’une télécommande)</translation>
    </message>
    <message>
        <source>Open Screen Setup</source>
        <translation>Ouvrir Configuration des écrans</translation>
    </message>
    <message>
        <source>Clear the words, or bring them back</source>
        <translation>Effacer le texte, ou le rétablir</translation>
    </message>
    <message>
        <source>Clear the background media and live video, or bring them back</source>
        <translation>Effacer les médias de fond et la vidéo en direct, ou les rétablir</translation>
    </message>
    <message>
        <source>Clear the lower third, or bring it back</source>
        <translation>Effacer le bandeau, ou le rétablir</translation>
    </message>
    <message>
        <source>Clear every layer, or bring them all back</source>
        <translation>Effacer toutes les couches, ou toutes les rétablir</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Détection</translation>
    </message>
    <message>
        <source>FOLLOW — detection changes the screens</source>
        <translation>SUIVRE — la détection change les écrans</translation>
    </message>
    <message>
        <source>SUGGEST — detection only offers what it heard</source>
        <translation>SUGGÉRER — la détection propose seulement ce qu’elle a entendu</translation>
    </message>
    <message>
        <source>Hold detection (still listening; the screens are yours)</source>
        <translation>Mettre la détection en pause (elle écoute encore&#xa0;; les écrans sont à vous)</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>Écran rapide</translation>
    </message>
    <message>
        <source>Display the typed text</source>
        <translation>Afficher le texte saisi</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Open Help</source>
        <translation>Ouvrir l’aide</translation>
    </message>
    <message>
        <source>Show this cheat sheet</source>
        <translation>Afficher ce mémo</translation>
    </message>
</context>
<context>
    <name>qiv::CleanFeedSection</name>
    <message>
        <source>Clean feed</source>
        <translation>Flux propre</translation>
    </message>
    <message>
        <source>Just the words and graphics, with transparency — no background, media or camera — as its own source beside the full program.</source>
        <translation>Seulement les mots et les graphismes, avec transparence — sans fond, médias ni caméra — comme source à part à côté du programme complet.</translation>
    </message>
    <message>
        <source>Add clean feed (NDI)</source>
        <translation>Ajouter un flux propre (NDI)</translation>
    </message>
    <message>
        <source>Add clean feed (Spout)</source>
        <translation>Ajouter un flux propre (Spout)</translation>
    </message>
    <message>
        <source>Clean feeds: %1. Change one in Screen Setup.</source>
        <translation>Flux propres&#xa0;: %1. Modifiez-les dans Configuration des écrans.</translation>
    </message>
</context>
<context>
    <name>qiv::ColumnCountPill</name>
    <message>
        <source>Fewer columns</source>
        <translation>Moins de colonnes</translation>
    </message>
    <message>
        <source>Grid columns</source>
        <translation>Colonnes de la grille</translation>
    </message>
    <message>
        <source>More columns</source>
        <translation>Plus de colonnes</translation>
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
        <translation>chant</translation>
    </message>
    <message>
        <source>scripture</source>
        <translation>Écritures</translation>
    </message>
    <message>
        <source>media</source>
        <translation>média</translation>
    </message>
    <message>
        <source>announcement</source>
        <translation>annonce</translation>
    </message>
    <message>
        <source>sermon</source>
        <translation>prédication</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>personnalisé</translation>
    </message>
    <message>
        <source>presentation</source>
        <translation>présentation</translation>
    </message>
    <message>
        <source>prayer</source>
        <translation>prière</translation>
    </message>
    <message>
        <source>offering</source>
        <translation>offrande</translation>
    </message>
    <message>
        <source>timer</source>
        <translation>minuteur</translation>
    </message>
    <message>
        <source>Search cues, library, looks, scenes…</source>
        <translation>Chercher des éléments, la bibliothèque, des looks, des tableaux…</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Ask QIV — make slides from a prompt</source>
        <translation>Demander à QIV — créer des diapositives à partir d’une demande</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>ACTION</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>ÉLÉMENT</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>BIBLIOTHÈQUE</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Chant</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bible</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>Looks</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>Déroulé</translation>
    </message>
    <message>
        <source>WORKSPACE</source>
        <translation>ESPACE DE TRAVAIL</translation>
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
        <translation>Déroulé du culte</translation>
    </message>
    <message>
        <source>PLAN</source>
        <translation>DÉROULÉ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Prédication</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conférence</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>LAYOUT</source>
        <translation>DISPOSITION</translation>
    </message>
    <message>
        <source>lower third</source>
        <translation>bandeau</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n résultat</numerusform>
            <numerusform>%n résultats</numerusform>
        </translation>
    </message>
    <message>
        <source>navigate</source>
        <translation>naviguer</translation>
    </message>
    <message>
        <source>select</source>
        <translation>choisir</translation>
    </message>
    <message>
        <source>dismiss</source>
        <translation>fermer</translation>
    </message>
</context>
<context>
    <name>qiv::CreateSongDialog</name>
    <message>
        <source>Edit Song</source>
        <translation>Modifier le chant</translation>
    </message>
    <message>
        <source>New Song</source>
        <translation>Nouveau chant</translation>
    </message>
    <message>
        <source>EDIT SONG</source>
        <translation>MODIFIER LE CHANT</translation>
    </message>
    <message>
        <source>NEW SONG</source>
        <translation>NOUVEAU CHANT</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>Enregistré dans la bibliothèque</translation>
    </message>
    <message>
        <source>Song title</source>
        <translation>Titre du chant</translation>
    </message>
    <message>
        <source>Artist / author (optional)</source>
        <translation>Artiste / auteur (facultatif)</translation>
    </message>
    <message>
        <source>Lyrics — blank line between sections; &quot;Chorus&quot; / &quot;Verse 2&quot; lines are detected.</source>
        <translation>Paroles — ligne vide entre les sections&#xa0;; les lignes «&#xa0;Refrain&#xa0;» / «&#xa0;Couplet 2&#xa0;» sont reconnues.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>SECTIONS (0)</source>
        <translation>SECTIONS (0)</translation>
    </message>
    <message>
        <source>Type lyrics to preview sections.</source>
        <translation>Saisissez des paroles pour voir l’aperçu des sections.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save Song</source>
        <translation>Enregistrer le chant</translation>
    </message>
    <message>
        <source>Add Song</source>
        <translation>Ajouter le chant</translation>
    </message>
    <message>
        <source>SECTIONS (%1)</source>
        <translation>SECTIONS (%1)</translation>
    </message>
    <message>
        <source>Song changed elsewhere</source>
        <translation>Chant modifié ailleurs</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed elsewhere while this window was open, so it was not saved. Copy your lyrics, close this window and edit the song again.</source>
        <translation>«&#xa0;%1&#xa0;» a été modifié ailleurs pendant que cette fenêtre était ouverte, il n’a donc pas été enregistré. Copiez vos paroles, fermez cette fenêtre et modifiez à nouveau le chant.</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanSidebar</name>
    <message>
        <source>Fire Lower Third</source>
        <translation>Lancer le bandeau</translation>
    </message>
    <message>
        <source>Edit Lower Third…</source>
        <translation>Modifier le bandeau…</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>Passer en direct</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>Modifier l’élément…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Edit Note…</source>
        <translation>Modifier la note…</translation>
    </message>
    <message>
        <source>Add Note…</source>
        <translation>Ajouter une note…</translation>
    </message>
    <message>
        <source>Clear Note</source>
        <translation>Effacer la note</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Arrangement</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>New Arrangement…</source>
        <translation>Nouvel arrangement…</translation>
    </message>
    <message>
        <source>Manage Arrangements…</source>
        <translation>Gérer les arrangements…</translation>
    </message>
    <message>
        <source>Edit Learned Timing…</source>
        <translation>Modifier le minutage appris…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>Apprendre le minutage…</translation>
    </message>
    <message>
        <source>Forget Learned Timing</source>
        <translation>Oublier le minutage appris</translation>
    </message>
    <message>
        <source>Assign to Plan</source>
        <translation>Attribuer au déroulé</translation>
    </message>
    <message>
        <source>Show the Unassigned Heading</source>
        <translation>Afficher l’en-tête Non attribué</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Delete Cue</source>
        <translation>Supprimer l’élément</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>Note de régie</translation>
    </message>
    <message>
        <source>Note for &quot;%1&quot;</source>
        <translation>Note pour «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Rename Plan…</source>
        <translation>Renommer le déroulé…</translation>
    </message>
    <message>
        <source>Rename Plan</source>
        <translation>Renommer le déroulé</translation>
    </message>
    <message>
        <source>Plan name</source>
        <translation>Nom du déroulé</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>Supprimer le déroulé</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Rename Heading</source>
        <translation>Renommer l’en-tête</translation>
    </message>
    <message>
        <source>Heading (leave empty for the usual name)</source>
        <translation>En-tête (laisser vide pour le nom habituel)</translation>
    </message>
    <message>
        <source>Remove Heading</source>
        <translation>Retirer l’en-tête</translation>
    </message>
    <message>
        <source>New Service Plan</source>
        <translation>Nouveau déroulé de culte</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>Nouvel élément…</translation>
    </message>
    <message>
        <source>New Lower Third…</source>
        <translation>Nouveau bandeau…</translation>
    </message>
    <message>
        <source>Add Lower Third</source>
        <translation>Ajouter un bandeau</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(sans titre)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>%1 SELECTED</source>
        <translation>%1 SÉLECTIONNÉS</translation>
    </message>
    <message>
        <source>How long this item ran, against its planned length</source>
        <translation>Durée réelle de cet élément, par rapport à sa durée prévue</translation>
    </message>
    <message>
        <source>Planned length in the rundown</source>
        <translation>Durée prévue dans le conducteur</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>ÉLÉMENT</translation>
    </message>
    <message>
        <source>All Cues</source>
        <translation>Tous les éléments</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Non attribués</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Ajouter un élément</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRECT</translation>
    </message>
    <message>
        <source>  (drag cues here to add to this plan)</source>
        <translation>  (glissez des éléments ici pour les ajouter à ce déroulé)</translation>
    </message>
    <message>
        <source>Delete this cue</source>
        <translation>Supprimer cet élément</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanWorkspace</name>
    <message>
        <source>GO ON AIR</source>
        <translation>PRENDRE L’ANTENNE</translation>
    </message>
    <message>
        <source>Take the order of service live from the top (%1)</source>
        <translation>Passer le déroulé du culte en direct depuis le début (%1)</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>Hold / resume — suspends auto-advance (%1)</source>
        <translation>Pause / reprise — suspend l’avance automatique (%1)</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SUIVANT</translation>
    </message>
    <message>
        <source>END SERVICE</source>
        <translation>FIN DU CULTE</translation>
    </message>
    <message>
        <source>Clear the live output, back to pre-service (%1)</source>
        <translation>Vider la sortie en direct, retour avant le culte (%1)</translation>
    </message>
    <message>
        <source>This item&apos;s time so far, against its planned length</source>
        <translation>Temps écoulé de cet élément, par rapport à sa durée prévue</translation>
    </message>
    <message>
        <source>The show against its plan: items that ran over or under, and this one once it passes its planned length</source>
        <translation>L’émission par rapport au plan&#xa0;: les éléments trop longs ou trop courts, et celui-ci dès qu’il dépasse sa durée prévue</translation>
    </message>
    <message>
        <source>When the show ends if every remaining item runs to plan</source>
        <translation>Heure de fin de l’émission si chaque élément restant suit le plan</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>Programmer…</translation>
    </message>
    <message>
        <source>Schedule an automatic On Air start</source>
        <translation>Programmer une prise d’antenne automatique</translation>
    </message>
    <message>
        <source>PREV</source>
        <translation>PRÉC.</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>MAINTENANT</translation>
    </message>
    <message>
        <source>RUN SHEET</source>
        <translation>CONDUCTEUR</translation>
    </message>
    <message>
        <source>NEXT UP</source>
        <translation>ENSUITE</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRECT</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>REPRENDRE</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>No items in the order of service yet</source>
        <translation>Aucun élément dans le déroulé du culte pour l’instant</translation>
    </message>
    <message>
        <source>%1 planned</source>
        <translation>%1 prévu</translation>
    </message>
    <message>
        <source>End of plan</source>
        <translation>Fin du déroulé</translation>
    </message>
    <message>
        <source>BLANKED</source>
        <translation>AU NOIR</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>INACTIF</translation>
    </message>
    <message>
        <source>Nothing live yet</source>
        <translation>Rien en direct pour l’instant</translation>
    </message>
    <message>
        <source>Click a cue in the sidebar to go live, drop one in from the Library workspace, or use &quot;Add Cue&quot; at the bottom of the rail to create one.</source>
        <translation>Cliquez sur un élément dans la barre latérale pour passer en direct, glissez-en un depuis l’espace Bibliothèque, ou utilisez «&#xa0;Ajouter un élément&#xa0;» en bas de la colonne pour en créer un.</translation>
    </message>
    <message>
        <source>Start Media Playlist</source>
        <translation>Lancer la playlist média</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>ON TIME</source>
        <translation>À L’HEURE</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>DÉPASSEMENT %1</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>SUIVANT DANS %1</translation>
    </message>
    <message>
        <source>ENDS %1</source>
        <translation>FIN %1</translation>
    </message>
    <message>
        <source>ELAPSED %1</source>
        <translation>ÉCOULÉ %1</translation>
    </message>
    <message>
        <source>Auto-start in %1</source>
        <translation>Démarrage auto dans %1</translation>
    </message>
    <message>
        <source>Cancel scheduled auto-start</source>
        <translation>Annuler le démarrage automatique programmé</translation>
    </message>
    <message>
        <source>Schedule On Air</source>
        <translation>Programmer l’antenne</translation>
    </message>
    <message>
        <source>SCHEDULE AUTO-START</source>
        <translation>PROGRAMMER LE DÉMARRAGE AUTO</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Démarrer à</translation>
    </message>
    <message>
        <source>Current order</source>
        <translation>Déroulé actuel</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Déroulé</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>QIV prendra l’antenne avec ce déroulé du culte automatiquement à l’heure choisie.</translation>
    </message>
    <message>
        <source>Set Auto-start</source>
        <translation>Régler le démarrage auto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) · %1 auto-advance</source>
        <translation>
            <numerusform>%n élément · avance auto %1</numerusform>
            <numerusform>%n éléments · avance auto %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::DeckRasterizer</name>
    <message>
        <source>LibreOffice is required to import %1 files. Install it from https://www.libreoffice.org/download/, then re-import.</source>
        <translation>LibreOffice est nécessaire pour importer les fichiers %1. Installez-le depuis https://www.libreoffice.org/download/, puis importez à nouveau.</translation>
    </message>
    <message>
        <source>PowerPoint could not convert this deck.</source>
        <translation>PowerPoint n’a pas pu convertir cette présentation.</translation>
    </message>
    <message>
        <source>LibreOffice did not produce a PDF for this deck.</source>
        <translation>LibreOffice n’a pas produit de PDF pour cette présentation.</translation>
    </message>
    <message>
        <source>Could not launch LibreOffice.</source>
        <translation>Impossible de lancer LibreOffice.</translation>
    </message>
    <message>
        <source>LibreOffice timed out converting the deck.</source>
        <translation>LibreOffice a mis trop de temps à convertir la présentation.</translation>
    </message>
    <message>
        <source>Could not open the PDF for rendering.</source>
        <translation>Impossible d’ouvrir le PDF pour l’afficher.</translation>
    </message>
    <message>
        <source>The document has no pages.</source>
        <translation>Le document n’a aucune page.</translation>
    </message>
    <message>
        <source>Rendered no pages.</source>
        <translation>Aucune page affichée.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Fichier introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation>Impossible de créer le dossier de sortie.</translation>
    </message>
    <message>
        <source>The import of the deck was cancelled.</source>
        <translation>L’importation de la présentation a été annulée.</translation>
    </message>
    <message>
        <source>The page renderer qiv-deck-pages is missing, so no deck can be imported.</source>
        <translation>Le moteur de rendu des pages qiv-deck-pages est introuvable : aucune présentation ne peut être importée.</translation>
    </message>
    <message numerus="yes">
        <source>Rendering the deck&apos;s pages took longer than %n second(s), so it was stopped.</source>
        <translation>
            <numerusform>Le rendu des pages de la présentation a pris plus de %n seconde : il a été arrêté.</numerusform>
            <numerusform>Le rendu des pages de la présentation a pris plus de %n secondes : il a été arrêté.</numerusform>
        </translation>
    </message>
    <message>
        <source>The deck has %1 pages, and a deck may have at most %2, so it was not imported.</source>
        <translation>La présentation a %1 pages, et une présentation peut en avoir %2 au plus : elle n’a pas été importée.</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionController</name>
    <message>
        <source>now</source>
        <translation>maintenant</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>il y a %1 s</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>il y a %1 min</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionFollowControl</name>
    <message>
        <source>Detection mode</source>
        <translation>Mode de détection</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>SUIVRE</translation>
    </message>
    <message>
        <source>SUGGEST</source>
        <translation>SUGGÉRER</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>Follow — detection takes songs and verses live and follows the slides.</source>
        <translation>Suivre — la détection passe chants et versets en direct et suit les diapositives.</translation>
    </message>
    <message>
        <source>Suggest — detection keeps listening and offers what it heard; it never changes the screens.</source>
        <translation>Suggérer — la détection continue d’écouter et propose ce qu’elle a entendu&#xa0;; elle ne change jamais les écrans.</translation>
    </message>
    <message>
        <source>Hold — detection keeps listening but never changes the screens. Ctrl+Shift+H toggles Hold.</source>
        <translation>Pause — la détection continue d’écouter mais ne change jamais les écrans. Ctrl+Shift+H active ou désactive la pause.</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionMicBanner</name>
    <message>
        <source>Detection microphone lost — QIV hears nothing until it is back</source>
        <translation>Micro de détection perdu — QIV n’entend rien jusqu’à son retour</translation>
    </message>
    <message>
        <source>%1 isn&apos;t connected — listening on the default input until it&apos;s back</source>
        <translation>%1 n’est pas branché — écoute sur l’entrée par défaut jusqu’à son retour</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>Entrée inconnue</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSettingsDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Detection Settings</source>
        <translation>Réglages de détection</translation>
    </message>
    <message>
        <source>Pick the speech-recognition backend and how it should listen for songs and scripture.</source>
        <translation>Choisissez le moteur de reconnaissance vocale et sa façon d’écouter les chants et les Écritures.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <source>Operator Voice Commands</source>
        <translation>Commandes vocales de la régie</translation>
    </message>
    <message>
        <source>Show command toast</source>
        <translation>Afficher la notification de commande</translation>
    </message>
    <message>
        <source>Flashes recognised commands at the bottom of the dashboard so you can confirm what was heard. Turn off once you&apos;re confident.</source>
        <translation>Affiche brièvement les commandes reconnues en bas du tableau de bord pour confirmer ce qui a été entendu. Désactivez-la quand vous êtes en confiance.</translation>
    </message>
    <message>
        <source>Toggle the operator mic via the toolbar&apos;s microphone-circle icon. Vocab supported: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc.</source>
        <translation>Activez le micro de régie avec l’icône micro de la barre d’outils. Vocabulaire pris en charge&#xa0;: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc.</translation>
    </message>
    <message>
        <source>Spoken Verse Navigation</source>
        <translation>Navigation parlée dans les versets</translation>
    </message>
    <message>
        <source>Let the preacher move the reading</source>
        <translation>Laisser le prédicateur avancer la lecture</translation>
    </message>
    <message>
        <source>While a reading is live, &quot;next verse&quot; or &quot;go back a verse&quot; moves it. Quoting the passage — &quot;the verse says…&quot; — does not.</source>
        <translation>Pendant qu’une lecture est en direct, «&#xa0;verset suivant&#xa0;» ou «&#xa0;revenir d’un verset&#xa0;» la déplace. Citer le passage — «&#xa0;le verset dit…&#xa0;» — ne la déplace pas.</translation>
    </message>
    <message>
        <source>Only while scripture is already on screen, only within that passage, and at most one move every few seconds. The operator can always override.</source>
        <translation>Seulement quand un passage biblique est déjà à l’écran, seulement dans ce passage, et au plus un pas toutes les quelques secondes. La régie peut toujours reprendre la main.</translation>
    </message>
    <message>
        <source>Online Song ID</source>
        <translation>Identification de chant en ligne</translation>
    </message>
    <message>
        <source>Look up unknown songs online</source>
        <translation>Rechercher en ligne les chants inconnus</translation>
    </message>
    <message>
        <source>When a song isn&apos;t in your plan or Library, ask an online provider to name it from the lyrics being sung. Sends a short transcript off your machine.</source>
        <translation>Quand un chant n’est ni dans votre déroulé ni dans la bibliothèque, demande à un service en ligne de le nommer d’après les paroles chantées. Envoie une courte transcription hors de votre ordinateur.</translation>
    </message>
    <message>
        <source>Names the song only — never its lyrics. A song already in your Library is added to your plan; anything else is pointed to SongSelect, where you import it under your CCLI licence. Nothing is taken live on its own.</source>
        <translation>Donne seulement le nom du chant — jamais ses paroles. Un chant déjà dans votre bibliothèque est ajouté au déroulé&#xa0;; sinon vous êtes renvoyé à SongSelect, où vous l’importez sous votre licence CCLI. Rien ne passe en direct tout seul.</translation>
    </message>
    <message>
        <source>Spoken Scripture</source>
        <translation>Écritures parlées</translation>
    </message>
    <message>
        <source>Send a heard verse straight to Program</source>
        <translation>Envoyer directement au programme un verset entendu</translation>
    </message>
    <message>
        <source>A reference already in your running order always jumps to that cue — you put it there, so it is meant to be shown. This adds the step further: a verse with NO cue is built and sent live on the spot. Off by default, because most operators want to see it before the congregation does.</source>
        <translation>Une référence déjà dans votre déroulé saute toujours à cet élément — vous l’y avez mise, elle est donc faite pour être affichée. Ceci va plus loin&#xa0;: un verset SANS élément est créé et passé en direct sur-le-champ. Désactivé par défaut, car la plupart des régisseurs veulent le voir avant l’assemblée.</translation>
    </message>
    <message>
        <source>Demo is on: detection hears sample phrases, not the microphone, and only suggests. Turn it off under Demo / troubleshooting.</source>
        <translation>La démo est active&#xa0;: la détection entend des phrases d’exemple, pas le micro, et se contente de suggérer. Désactivez-la dans Démo / dépannage.</translation>
    </message>
    <message>
        <source>WhisperKit (on-device)</source>
        <translation>WhisperKit (sur l’appareil)</translation>
    </message>
    <message>
        <source>Deepgram (cloud)</source>
        <translation>Deepgram (cloud)</translation>
    </message>
    <message>
        <source>Changing the backend restarts listening. QIV asks first.</source>
        <translation>Changer de moteur relance l’écoute. QIV demande d’abord.</translation>
    </message>
    <message>
        <source>Listening with: %1</source>
        <translation>Écoute avec&#xa0;: %1</translation>
    </message>
    <message>
        <source>Deepgram Cloud</source>
        <translation>Deepgram Cloud</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>English (default)</source>
        <translation>Anglais (par défaut)</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>Auto (multilingue)</translation>
    </message>
    <message>
        <source>Whisper auto-detects the spoken language each chunk. Slightly slower but useful for bilingual services.</source>
        <translation>Whisper détecte la langue parlée à chaque segment. Un peu plus lent, mais utile pour les cultes bilingues.</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>Transcriptions apprises…</translation>
    </message>
    <message>
        <source>Teach song detection a line it keeps mishearing</source>
        <translation>Apprendre à la détection des chants une ligne qu’elle entend toujours mal</translation>
    </message>
    <message>
        <source>Detection Diagnostics</source>
        <translation>Diagnostic de la détection</translation>
    </message>
    <message>
        <source>Log detection trace</source>
        <translation>Journaliser la détection</translation>
    </message>
    <message>
        <source>Writes every heard transcript chunk + the references it parsed to a log file, for tuning accuracy. Turn off after capturing — it grows over time.</source>
        <translation>Écrit chaque segment de transcription entendu + les références qui en ont été tirées dans un fichier journal, pour régler la précision. Désactivez après la capture — il grossit avec le temps.</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>Licences open source</translation>
    </message>
    <message>
        <source>Restore recommended settings</source>
        <translation>Rétablir les réglages recommandés</translation>
    </message>
    <message>
        <source>Listening level: Normal. Song matching: Balanced, expecting the next song in the plan. Voice-activity detection on. Speech model: Automatic.</source>
        <translation>Niveau d’écoute&#xa0;: Normal. Reconnaissance des chants&#xa0;: Équilibré, en attendant le chant suivant du déroulé. Détection d’activité vocale activée. Modèle vocal&#xa0;: Automatique.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Audio Input</source>
        <translation>Entrée audio</translation>
    </message>
    <message>
        <source>This input isn&apos;t connected. QIV listens to the system default until it&apos;s back.</source>
        <translation>Cette entrée n’est pas branchée. QIV écoute l’entrée système par défaut jusqu’à son retour.</translation>
    </message>
    <message>
        <source>Pick the microphone, audio interface, or loopback (e.g. BlackHole) QIV should listen to. Changing this restarts detection on the new input.</source>
        <translation>Choisissez le micro, l’interface audio ou la boucle (p. ex. BlackHole) que QIV doit écouter. La modifier relance la détection sur la nouvelle entrée.</translation>
    </message>
    <message>
        <source>Listen to</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Inputs detection listens to</source>
        <translation>Entrées écoutées par la détection</translation>
    </message>
    <message>
        <source>This input doesn&apos;t have all the chosen channels, so QIV listens to all of them.</source>
        <translation>Cette entrée n’a pas tous les canaux choisis, QIV les écoute donc tous.</translation>
    </message>
    <message>
        <source>Detection hears only these inputs, mixed together. Pick the ones that carry the voices; leave the band out.</source>
        <translation>La détection n’entend que ces entrées, mélangées. Choisissez celles qui portent les voix&#xa0;; laissez le groupe de côté.</translation>
    </message>
    <message>
        <source>How much of what QIV hears is in the voice range (about 80 Hz to 4 kHz), against the band&apos;s bass and cymbals.</source>
        <translation>Part de ce qu’entend QIV qui se trouve dans la plage vocale (environ 80 Hz à 4 kHz), face aux basses et cymbales du groupe.</translation>
    </message>
    <message>
        <source>Best for songs: a vocals-only send from the sound desk — the lead and choir mics, no band — into its own input. Then pick just those inputs above.</source>
        <translation>Idéal pour les chants&#xa0;: un départ voix seules de la console — micros du chant principal et de la chorale, sans le groupe — sur sa propre entrée. Puis ne choisissez que ces entrées ci-dessus.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>Entrée inconnue</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (non branché)</translation>
    </message>
    <message>
        <source>Choose inputs</source>
        <translation>Choisir les entrées</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Entrée %1</translation>
    </message>
    <message>
        <source>Start listening to check what QIV is hearing.</source>
        <translation>Lancez l’écoute pour vérifier ce qu’entend QIV.</translation>
    </message>
    <message>
        <source>Voices clear</source>
        <translation>Voix claires</translation>
    </message>
    <message>
        <source>Band louder than voices — use a vocals-only send</source>
        <translation>Groupe plus fort que les voix — utilisez un départ voix seules</translation>
    </message>
    <message>
        <source>Detection model</source>
        <translation>Modèle de détection</translation>
    </message>
    <message>
        <source>Automatic (recommended)</source>
        <translation>Automatique (recommandé)</translation>
    </message>
    <message>
        <source>QIV picks: Large v3 Turbo where this PC keeps up, Base otherwise</source>
        <translation>QIV choisit&#xa0;: Large v3 Turbo si ce PC suit, sinon Base</translation>
    </message>
    <message>
        <source>Large v3 Turbo — Multilingual</source>
        <translation>Large v3 Turbo — Multilingue</translation>
    </message>
    <message>
        <source>30 languages · most accurate, best for songs · needs a fast PC</source>
        <translation>30 langues · le plus précis, idéal pour les chants · demande un PC rapide</translation>
    </message>
    <message>
        <source>Base — Multilingual</source>
        <translation>Base — Multilingue</translation>
    </message>
    <message>
        <source>30 languages · fast on any PC</source>
        <translation>30 langues · rapide sur tout PC</translation>
    </message>
    <message>
        <source>Apply now (listening pauses ~10 s)</source>
        <translation>Appliquer maintenant (l’écoute s’interrompt ~10 s)</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Choisir un fichier…</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>EN COURS</translation>
    </message>
    <message>
        <source>NEXT START</source>
        <translation>PROCHAIN DÉMARRAGE</translation>
    </message>
    <message>
        <source>Using an included model.</source>
        <translation>Un modèle fourni est utilisé.</translation>
    </message>
    <message>
        <source>Using the built-in English model.</source>
        <translation>Le modèle anglais intégré est utilisé.</translation>
    </message>
    <message>
        <source>On-device transcription needs a model.</source>
        <translation>La transcription sur l’appareil demande un modèle.</translation>
    </message>
    <message>
        <source>Or keep listening: the new model loads the next time you start.</source>
        <translation>Ou continuez d’écouter&#xa0;: le nouveau modèle se chargera au prochain démarrage.</translation>
    </message>
    <message>
        <source>The model loads when you start listening.</source>
        <translation>Le modèle se charge quand vous commencez à écouter.</translation>
    </message>
    <message>
        <source>Choose a detection model</source>
        <translation>Choisir un modèle de détection</translation>
    </message>
    <message>
        <source>Whisper GGML model (*.bin)</source>
        <translation>Modèle Whisper GGML (*.bin)</translation>
    </message>
    <message>
        <source>Restart listening?</source>
        <translation>Relancer l’écoute&#xa0;?</translation>
    </message>
    <message>
        <source>Listening stops for about 10 seconds while QIV switches over. Anything sung or said meanwhile is missed.</source>
        <translation>L’écoute s’arrête environ 10 secondes pendant que QIV bascule. Ce qui est chanté ou dit entre-temps est manqué.</translation>
    </message>
    <message>
        <source>Restart listening</source>
        <translation>Relancer l’écoute</translation>
    </message>
    <message>
        <source>Song Bank — Acoustic ID</source>
        <translation>Banque de chants — Identification acoustique</translation>
    </message>
    <message>
        <source>Fingerprint your OWN recordings so QIV recognises a song by sound — ideal when you play an original or studio track. The audio never leaves this computer; only a compact fingerprint is stored, not the recording itself.</source>
        <translation>Prenez l’empreinte de VOS PROPRES enregistrements pour que QIV reconnaisse un chant au son — idéal quand vous passez un original ou une piste studio. L’audio ne quitte jamais cet ordinateur&#xa0;; seule une empreinte compacte est gardée, pas l’enregistrement lui-même.</translation>
    </message>
    <message>
        <source>Identify songs by sound</source>
        <translation>Identifier les chants au son</translation>
    </message>
    <message>
        <source>When a recording in the bank is playing, QIV takes that song live and — if it has learned timing — follows it.</source>
        <translation>Quand un enregistrement de la banque est joué, QIV passe ce chant en direct et — s’il a un minutage appris — le suit.</translation>
    </message>
    <message>
        <source>Add recordings…</source>
        <translation>Ajouter des enregistrements…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Reveal folder</source>
        <translation>Afficher le dossier</translation>
    </message>
    <message>
        <source>Recordings are heard as soon as they are added. Acoustic ID runs only while the bank holds recordings: it matches those exact recordings, never a choir singing live. Nothing is uploaded; this is your own audio, fingerprinted on this machine.</source>
        <translation>Les enregistrements sont reconnus dès qu’ils sont ajoutés. L’identification acoustique ne fonctionne que si la banque contient des enregistrements&#xa0;: elle reconnaît exactement ceux-là, jamais une chorale qui chante en direct. Rien n’est envoyé&#xa0;; c’est votre propre audio, analysé sur cette machine.</translation>
    </message>
    <message>
        <source>No recordings yet. Songs are still identified from the words that are sung; adding recordings here adds identification by sound as well.</source>
        <translation>Aucun enregistrement pour l’instant. Les chants sont toujours identifiés d’après les paroles chantées&#xa0;; ajouter des enregistrements ici ajoute l’identification au son.</translation>
    </message>
    <message>
        <source>Recordings to fingerprint</source>
        <translation>Enregistrements à analyser</translation>
    </message>
    <message>
        <source>Audio (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</source>
        <translation>Audio (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</translation>
    </message>
    <message>
        <source>The Song Bank file could not be written in %1.</source>
        <translation>Le fichier de la banque de chants n’a pas pu être écrit dans %1.</translation>
    </message>
    <message>
        <source>Some recordings could not be read</source>
        <translation>Certains enregistrements n’ont pas pu être lus</translation>
    </message>
    <message>
        <source>Song Bank not saved</source>
        <translation>Banque de chants non enregistrée</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recommandé</translation>
    </message>
    <message>
        <source>Your own values (set under Advanced). Pick a preset to go back.</source>
        <translation>Vos propres valeurs (réglées sous Avancé). Choisissez un préréglage pour revenir.</translation>
    </message>
    <message>
        <source>CUSTOM</source>
        <translation>PERSONNALISÉ</translation>
    </message>
    <message>
        <source>Listening level</source>
        <translation>Niveau d’écoute</translation>
    </message>
    <message>
        <source>Advanced — voice-activity thresholds</source>
        <translation>Avancé — seuils d’activité vocale</translation>
    </message>
    <message>
        <source>Voice-activity detection</source>
        <translation>Détection d’activité vocale</translation>
    </message>
    <message>
        <source>Skip chunks of silence to save CPU and avoid hallucinations.</source>
        <translation>Ignorer les segments silencieux pour économiser le processeur et éviter les hallucinations.</translation>
    </message>
    <message>
        <source>Silence floor</source>
        <translation>Seuil de silence</translation>
    </message>
    <message>
        <source>Bypass ceiling</source>
        <translation>Plafond de contournement</translation>
    </message>
    <message>
        <source>Voice-activity detection skips chunks below the silence floor and force-transcribes chunks above the bypass ceiling. The floor always stays below the ceiling. Tweak only if you&apos;re seeing dropouts on quiet voices or hallucinations on instrumentals.</source>
        <translation>La détection d’activité vocale ignore les segments sous le seuil de silence et transcrit toujours ceux au-dessus du plafond de contournement. Le seuil reste toujours sous le plafond. Ne modifiez que si des voix faibles disparaissent ou si des hallucinations apparaissent sur les instrumentaux.</translation>
    </message>
    <message>
        <source>Your own value (set with the slider below). Pick a preset to go back.</source>
        <translation>Votre propre valeur (réglée avec le curseur ci-dessous). Choisissez un préréglage pour revenir.</translation>
    </message>
    <message>
        <source>Minimum match confidence</source>
        <translation>Confiance minimale</translation>
    </message>
    <message>
        <source>A song match below this is ignored. Raise it if the wrong song is picked; lower it if real songs aren&apos;t detected.</source>
        <translation>Une correspondance de chant en dessous est ignorée. Montez-la si le mauvais chant est choisi&#xa0;; baissez-la si de vrais chants ne sont pas détectés.</translation>
    </message>
    <message>
        <source>Expect the next song in the plan</source>
        <translation>Attendre le chant suivant du déroulé</translation>
    </message>
    <message>
        <source>Most services run in order: the song after the one that&apos;s up is found a little sooner. Other songs in the plan are unchanged.</source>
        <translation>La plupart des cultes suivent l’ordre&#xa0;: le chant qui suit celui en cours est trouvé un peu plus tôt. Les autres chants du déroulé ne changent pas.</translation>
    </message>
    <message>
        <source>Follow the song&apos;s structure</source>
        <translation>Suivre la structure du chant</translation>
    </message>
    <message>
        <source>Slides follow the song&apos;s order (verse, chorus, bridge) as well as the words heard: the right repeat of a chorus goes up and fewer slides jump by mistake. Off: slides follow the words alone.</source>
        <translation>Les diapositives suivent l’ordre du chant (couplet, refrain, pont) autant que les mots entendus&#xa0;: la bonne reprise d’un refrain s’affiche et moins de diapositives sautent par erreur. Désactivé&#xa0;: les diapositives ne suivent que les mots.</translation>
    </message>
    <message>
        <source>Match sung words to the sound</source>
        <translation>Associer les mots chantés au son</translation>
    </message>
    <message>
        <source>QIV also listens for the sound of each song&apos;s own lyrics, not just the words it hears: songs are found sooner and slides keep up better when the words come through unclear. Uses a little more of the PC&apos;s graphics processor.</source>
        <translation>QIV écoute aussi le son des paroles propres à chaque chant, pas seulement les mots qu’il entend&#xa0;: les chants sont trouvés plus tôt et les diapositives suivent mieux quand les mots arrivent flous. Utilise un peu plus le processeur graphique du PC.</translation>
    </message>
    <message>
        <source>Not available in this copy of QIV: its sound model isn&apos;t installed.</source>
        <translation>Indisponible dans ce QIV&#xa0;: son modèle sonore n’est pas installé.</translation>
    </message>
    <message>
        <source>Song matching</source>
        <translation>Reconnaissance des chants</translation>
    </message>
    <message>
        <source>QIV learns from your corrections: putting up a different song than it took or offered, taking back one of its takes, or taking a suggestion. Each new batch is first replayed on your recent services and kept only if detection gets no worse. Everything stays on this computer, as text. Nothing is uploaded.</source>
        <translation>QIV apprend de vos corrections&#xa0;: afficher un autre chant que celui qu’il a pris ou proposé, annuler une de ses prises, ou accepter une suggestion. Chaque nouveau lot est d’abord rejoué sur vos cultes récents et gardé seulement si la détection n’empire pas. Tout reste sur cet ordinateur, sous forme de texte. Rien n’est envoyé.</translation>
    </message>
    <message>
        <source>Reset what QIV learned</source>
        <translation>Réinitialiser ce que QIV a appris</translation>
    </message>
    <message>
        <source>What QIV learned</source>
        <translation>Ce que QIV a appris</translation>
    </message>
    <message>
        <source>Lessons in use: %1</source>
        <translation>Leçons utilisées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Waiting for the replay check: %1</source>
        <translation>En attente de la vérification&#xa0;: %1</translation>
    </message>
    <message>
        <source>Reset what QIV learned?</source>
        <translation>Réinitialiser ce que QIV a appris&#xa0;?</translation>
    </message>
    <message>
        <source>QIV forgets every lesson and the services it saved to check them. Song detection goes back to what it knew when it was installed.</source>
        <translation>QIV oublie chaque leçon et les cultes gardés pour les vérifier. La détection des chants revient à ce qu’elle savait à l’installation.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Demo / troubleshooting</source>
        <translation>Démo / dépannage</translation>
    </message>
    <message>
        <source>Sample phrases (demo)</source>
        <translation>Phrases d’exemple (démo)</translation>
    </message>
    <message>
        <source>Feeds fixed examples such as “John 3:16” and “Psalm 23” into detection instead of the microphone, for a demo or when there&apos;s no microphone.</source>
        <translation>Envoie à la détection des exemples fixes comme «&#xa0;John 3:16&#xa0;» et «&#xa0;Psalm 23&#xa0;» au lieu du micro, pour une démonstration ou en l’absence de micro.</translation>
    </message>
    <message>
        <source>While it&apos;s on, detection only suggests (SUGGEST) and the pill reads DEMO. It turns off when QIV restarts.</source>
        <translation>Tant qu’elle est active, la détection ne fait que suggérer (SUGGÉRER) et le voyant affiche DÉMO. Elle se désactive au redémarrage de QIV.</translation>
    </message>
    <message>
        <source>Restore recommended settings?</source>
        <translation>Rétablir les réglages recommandés&#xa0;?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>How loud the room is decides which sound QIV listens to. Fine-tune under Advanced.</source>
        <translation>Le volume de la salle décide du son que QIV écoute. Ajustez finement sous Avancé.</translation>
    </message>
    <message>
        <source>Voice-activity detection is off (Advanced), so every chunk is transcribed.</source>
        <translation>La détection d’activité vocale est désactivée (Avancé), chaque segment est donc transcrit.</translation>
    </message>
    <message numerus="yes">
        <source>%n recording(s) fingerprinted.</source>
        <translation>
            <numerusform>%n enregistrement empreinté.</numerusform>
            <numerusform>%n enregistrements empreintés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Default. Listens on this computer: offline, free and private. With a Whisper model it hears many languages; without one, its built-in model hears English only and is weaker on real voices.</source>
        <translation>Par défaut. Écoute sur cet ordinateur&#xa0;: hors ligne, gratuit et privé. Avec un modèle Whisper, il comprend de nombreuses langues&#xa0;; sans modèle, son modèle intégré ne comprend que l’anglais et suit moins bien les vraies voix.</translation>
    </message>
    <message>
        <source>Cloud streaming via Deepgram&apos;s nova-3 model. Lower latency than on-device; needs the internet and a signed-in QIV account, no key of your own.</source>
        <translation>Streaming dans le cloud avec le modèle nova-3 de Deepgram. Moins de latence que sur l’appareil&#xa0;; demande Internet et un compte QIV connecté, sans clé personnelle.</translation>
    </message>
    <message>
        <source>Cloud transcription runs through the QIV cloud service: it needs the internet and a signed-in QIV account, and no key of your own.</source>
        <translation>La transcription dans le cloud passe par le service cloud de QIV&#xa0;: elle demande Internet et un compte QIV connecté, et aucune clé personnelle.</translation>
    </message>
    <message>
        <source>No Whisper model on this computer yet: download one above, or choose a model file.</source>
        <translation>Pas encore de modèle Whisper sur cet ordinateur&#xa0;: téléchargez-en un ci-dessus, ou choisissez un fichier de modèle.</translation>
    </message>
    <message>
        <source>Whisper models need a processor with AVX2, which this computer does not have: QIV listens with its built-in English model.</source>
        <translation>Les modèles Whisper demandent un processeur avec AVX2, que cet ordinateur n’a pas&#xa0;: QIV écoute avec son modèle anglais intégré.</translation>
    </message>
    <message>
        <source>Downloading %1 (%2)…</source>
        <translation>Téléchargement de %1 (%2)…</translation>
    </message>
    <message>
        <source>%1 hears real voices far better than the built-in English model. Download it (%2) into %3.</source>
        <translation>%1 comprend les vraies voix bien mieux que le modèle anglais intégré. Téléchargez-le (%2) dans %3.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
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
        <translation>le modèle anglais intégré</translation>
    </message>
    <message>
        <source>Next start: %1</source>
        <translation>Au prochain démarrage&#xa0;: %1</translation>
    </message>
    <message>
        <source>Running now: %1</source>
        <translation>En cours&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSuggestionBanner</name>
    <message>
        <source>DETECTION SUGGESTS</source>
        <translation>LA DÉTECTION SUGGÈRE</translation>
    </message>
    <message>
        <source>Suggestions this one replaced — take one live from here.</source>
        <translation>Suggestions remplacées par celle-ci — passez-en une en direct d’ici.</translation>
    </message>
    <message>
        <source>TAKE LIVE Alt+↵</source>
        <translation>AFFICHER EN DIRECT Alt+↵</translation>
    </message>
    <message>
        <source>Take it live (Alt+Enter, from a keyboard or a clicker mapped to it).</source>
        <translation>Passer en direct (Alt+Entrée, au clavier ou avec une télécommande réglée dessus).</translation>
    </message>
    <message>
        <source>Dismiss (Esc)</source>
        <translation>Écarter (Échap)</translation>
    </message>
    <message>
        <source>Detection suggests %1</source>
        <translation>La détection suggère %1</translation>
    </message>
    <message>
        <source>Take live: %1 (%2)</source>
        <translation>Afficher en direct&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 earlier</source>
        <translation>%1 plus tôt</translation>
    </message>
</context>
<context>
    <name>qiv::EditWorkspace</name>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>Choose background media</source>
        <translation>Choisir un média de fond</translation>
    </message>
    <message>
        <source>Media (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</source>
        <translation>Médias (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>ÉDITION</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Ajouter un élément</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n slide(s)</source>
        <translation>
            <numerusform>%1 · %n diapositive</numerusform>
            <numerusform>%1 · %n diapositives</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRECT</translation>
    </message>
    <message>
        <source>Pick a cue to edit</source>
        <translation>Choisissez un élément à modifier</translation>
    </message>
    <message>
        <source>Edit is the authoring surface. Click any cue on the left to inspect or rewrite its slides; the live cursor is never disturbed.</source>
        <translation>Édition est l’espace de création. Cliquez sur un élément à gauche pour examiner ou réécrire ses diapositives&#xa0;; la position en direct n’est jamais dérangée.</translation>
    </message>
    <message>
        <source>Reflow…</source>
        <translation>Redistribuer…</translation>
    </message>
    <message>
        <source>In-place lyric editor with per-section slides.</source>
        <translation>Éditeur de paroles sur place, avec des diapositives par section.</translation>
    </message>
    <message>
        <source>Slide Grid…</source>
        <translation>Grille des diapositives…</translation>
    </message>
    <message>
        <source>Full slide-grid view — click a slide to take it live.</source>
        <translation>Vue en grille complète — cliquez sur une diapositive pour la passer en direct.</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>Modifier l’élément…</translation>
    </message>
    <message>
        <source>Edit this cue&apos;s title, kind, and slides.</source>
        <translation>Modifier le titre, le type et les diapositives de cet élément.</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>SAUTER</translation>
    </message>
    <message>
        <source>TOO LONG</source>
        <translation>TROP LONG</translation>
    </message>
    <message>
        <source>Too long for a lower third. Right-click → Split in Two.</source>
        <translation>Trop long pour un bandeau. Clic droit → Couper en deux.</translation>
    </message>
    <message>
        <source>Layout: %1</source>
        <translation>Disposition&#xa0;: %1</translation>
    </message>
    <message>
        <source>Background set behind the slide’s words.</source>
        <translation>Fond placé derrière les mots de la diapositive.</translation>
    </message>
    <message>
        <source>The slide now shows the chosen media.</source>
        <translation>La diapositive affiche maintenant le média choisi.</translation>
    </message>
    <message>
        <source>Label Color</source>
        <translation>Couleur d’étiquette</translation>
    </message>
    <message>
        <source>Edit Slide…</source>
        <translation>Modifier la diapositive…</translation>
    </message>
    <message>
        <source>Split in Two</source>
        <translation>Couper en deux</translation>
    </message>
    <message>
        <source>Enable (show live)</source>
        <translation>Activer (afficher en direct)</translation>
    </message>
    <message>
        <source>Disable (skip live)</source>
        <translation>Désactiver (sauter en direct)</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Apply Theme (this cue)</source>
        <translation>Appliquer le thème (cet élément)</translation>
    </message>
    <message>
        <source>Transition (this cue)</source>
        <translation>Transition (cet élément)</translation>
    </message>
    <message>
        <source>Default (crossfade)</source>
        <translation>Par défaut (fondu enchaîné)</translation>
    </message>
    <message>
        <source>Cut (instant)</source>
        <translation>Cut (instantané)</translation>
    </message>
    <message>
        <source>Crossfade — Fast</source>
        <translation>Fondu enchaîné — rapide</translation>
    </message>
    <message>
        <source>Crossfade — Normal</source>
        <translation>Fondu enchaîné — normal</translation>
    </message>
    <message>
        <source>Crossfade — Slow</source>
        <translation>Fondu enchaîné — lent</translation>
    </message>
    <message>
        <source>Background Media…</source>
        <translation>Média de fond…</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Mise à l’échelle</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>Effacer le fond</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>%1 (not in this theme)</source>
        <translation>%1 (absent de ce thème)</translation>
    </message>
</context>
<context>
    <name>qiv::ExperimentalFeaturesDialog</name>
    <message>
        <source>Experimental Features</source>
        <translation>Fonctions expérimentales</translation>
    </message>
    <message>
        <source>NDI Receive (Beta)</source>
        <translation>Réception NDI (bêta)</translation>
    </message>
    <message>
        <source>Enable NDI Receive</source>
        <translation>Activer la réception NDI</translation>
    </message>
    <message>
        <source>NDI SDK not linked — toggle has no effect yet</source>
        <translation>NDI SDK non lié — l’interrupteur n’a pas encore d’effet</translation>
    </message>
    <message>
        <source>Requires the NewTek NDI SDK. When linked, QIV will discover NDI sources automatically and route them into the background layer.</source>
        <translation>Demande le NewTek NDI SDK. Une fois lié, QIV découvre les sources NDI automatiquement et les envoie dans la couche de fond.</translation>
    </message>
    <message>
        <source>Speaker Diarization (Beta)</source>
        <translation>Distinction des orateurs (bêta)</translation>
    </message>
    <message>
        <source>Enable Speaker Diarization</source>
        <translation>Activer la distinction des orateurs</translation>
    </message>
    <message>
        <source>No model installed — using silence-gap detection</source>
        <translation>Aucun modèle installé — détection par les silences</translation>
    </message>
    <message>
        <source>No diarization model found. Using silence-gap detection (alternate speakers on pauses &gt; 1.5 s). Drop a diarization model into the app folder to enable full diarization.</source>
        <translation>Aucun modèle de distinction des orateurs trouvé. Détection par les silences (changement d’orateur aux pauses &gt; 1,5 s). Déposez un modèle dans le dossier de l’application pour la distinction complète.</translation>
    </message>
</context>
<context>
    <name>qiv::ExternalImporter</name>
    <message>
        <source>no lyrics in it</source>
        <translation>aucune parole dedans</translation>
    </message>
    <message>
        <source>“%1” in the Library</source>
        <translation>«&#xa0;%1&#xa0;» dans la bibliothèque</translation>
    </message>
    <message>
        <source>no songs found</source>
        <translation>aucun chant trouvé</translation>
    </message>
    <message>
        <source>service “%1”</source>
        <translation>culte «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>“%1” in the running order</source>
        <translation>«&#xa0;%1&#xa0;» dans le déroulé</translation>
    </message>
    <message>
        <source>couldn&apos;t read this deck</source>
        <translation>cette présentation n’a pas pu être lue</translation>
    </message>
    <message>
        <source>couldn&apos;t read this file</source>
        <translation>ce fichier n’a pas pu être lu</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasDownloadDialog</name>
    <message>
        <source>Extras Download Manager</source>
        <translation>Gestionnaire de téléchargement des extras</translation>
    </message>
    <message>
        <source>All Packages</source>
        <translation>Tous les paquets</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Téléchargés</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>Tout télécharger</translation>
    </message>
    <message>
        <source>PACKAGE</source>
        <translation>PAQUET</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>TAILLE</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>ÉTAT</translation>
    </message>
    <message>
        <source>Bibles</source>
        <translation>Bibles</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation>Non téléchargé</translation>
    </message>
    <message>
        <source>Detection Models</source>
        <translation>Modèles de détection</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Téléchargement…</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasManager</name>
    <message>
        <source>Cannot write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
    <message>
        <source>English only · fast on any computer</source>
        <translation>Anglais seulement · rapide sur tout ordinateur</translation>
    </message>
    <message>
        <source>Many languages · fast on any computer</source>
        <translation>Nombreuses langues · rapide sur tout ordinateur</translation>
    </message>
    <message>
        <source>Many languages · the most accurate · needs a fast computer</source>
        <translation>Nombreuses langues · le plus précis · demande un ordinateur rapide</translation>
    </message>
    <message>
        <source>Many languages · the smallest, least accurate</source>
        <translation>Nombreuses langues · le plus petit, le moins précis</translation>
    </message>
    <message>
        <source>Not enough free space for %1: it needs %2, and the drive has %3 free.</source>
        <translation>Pas assez d’espace libre pour %1&#xa0;: il faut %2, et le disque n’a que %3 de libre.</translation>
    </message>
    <message>
        <source>The drive is full: %1 could not be written.</source>
        <translation>Le disque est plein&#xa0;: impossible d’écrire %1.</translation>
    </message>
    <message>
        <source>The connection was lost before the download ended.</source>
        <translation>La connexion a été perdue avant la fin du téléchargement.</translation>
    </message>
    <message>
        <source>The download of %1 was damaged, so it was deleted. Try again.</source>
        <translation>Le téléchargement de %1 était endommagé&#xa0;; il a donc été supprimé. Réessayez.</translation>
    </message>
    <message>
        <source>The server stopped sending %1, so the download was given up.</source>
        <translation>Le serveur a cessé d’envoyer %1 : le téléchargement a été abandonné.</translation>
    </message>
    <message>
        <source>The server sent more of %1 than it announced, so the download was stopped.</source>
        <translation>Le serveur a envoyé plus de %1 qu’il ne l’avait annoncé : le téléchargement a été arrêté.</translation>
    </message>
    <message>
        <source>The server sent %1 compressed (%2), which was not asked for, so it was not installed.</source>
        <translation>Le serveur a envoyé %1 compressé (%2), ce qui n’était pas demandé : il n’a pas été installé.</translation>
    </message>
    <message>
        <source>%1 was not installed: %2.</source>
        <translation>%1 n’a pas été installé : %2.</translation>
    </message>
</context>
<context>
    <name>qiv::FileRecordingOutput</name>
    <message>
        <source>already recording</source>
        <translation>enregistrement déjà en cours</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the file</source>
        <translation>impossible de préparer le fichier</translation>
    </message>
    <message>
        <source>the encoder did not open</source>
        <translation>l’encodeur ne s’est pas ouvert</translation>
    </message>
    <message>
        <source>couldn&apos;t write to %1</source>
        <translation>impossible d’écrire dans %1</translation>
    </message>
    <message>
        <source>couldn&apos;t start the file</source>
        <translation>impossible de démarrer le fichier</translation>
    </message>
    <message>
        <source>no %1 encoder opened in this build</source>
        <translation>aucun encodeur %1 ne s’est ouvert dans cette version</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>échec de la préparation vidéo</translation>
    </message>
    <message>
        <source>no AAC encoder in this build</source>
        <translation>aucun encodeur AAC dans cette version</translation>
    </message>
    <message>
        <source>the AAC encoder did not open</source>
        <translation>l’encodeur AAC ne s’est pas ouvert</translation>
    </message>
    <message>
        <source>no picture reached the recorder</source>
        <translation>aucune image n’est arrivée à l’enregistreur</translation>
    </message>
    <message>
        <source>the file could not be finished (is the disk full?)</source>
        <translation>le fichier n’a pas pu être finalisé (le disque est-il plein&#xa0;?)</translation>
    </message>
</context>
<context>
    <name>qiv::FillColour</name>
    <message>
        <source>Fill</source>
        <translation>Remplir</translation>
    </message>
</context>
<context>
    <name>qiv::HelpWindow</name>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>Aide de QIV Vavozarar</translation>
    </message>
    <message>
        <source>Search Help</source>
        <translation>Chercher dans l’aide</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>No pages match “%1”.</source>
        <translation>Aucune page ne correspond à «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Choose a topic on the left, or search.</source>
        <translation>Choisissez un sujet à gauche, ou cherchez.</translation>
    </message>
    <message>
        <source>This page isn’t in your language yet, so it’s shown in English.</source>
        <translation>Cette page n’existe pas encore dans votre langue, elle est donc affichée en anglais.</translation>
    </message>
    <message>
        <source>Related</source>
        <translation>Voir aussi</translation>
    </message>
    <message>
        <source>Still stuck?</source>
        <translation>Toujours bloqué&#xa0;?</translation>
    </message>
    <message>
        <source>Contact QIV support</source>
        <translation>Contacter l’assistance QIV</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>qiv::HoldingScreens</name>
    <message>
        <source>Be right back</source>
        <translation>On revient tout de suite</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Starting soon</source>
        <translation>Ça commence bientôt</translation>
    </message>
    <message>
        <source>Thank you for watching</source>
        <translation>Merci de nous avoir suivis</translation>
    </message>
</context>
<context>
    <name>qiv::HotPlugBanner</name>
    <message>
        <source>DISPLAY LOST</source>
        <translation>ÉCRAN PERDU</translation>
    </message>
    <message>
        <source>REASSIGN</source>
        <translation>RÉATTRIBUER</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Écarter</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>%1 disconnected — Ctrl+Shift+, to reassign</source>
        <translation>Déconnexion de %1 — Ctrl+Shift+, pour réattribuer</translation>
    </message>
    <message numerus="yes">
        <source>%1 (+%n more) disconnected — Ctrl+Shift+, to reassign</source>
        <translation>
            <numerusform>Déconnexion de %1 (et %n autre) — Ctrl+Shift+, pour réattribuer</numerusform>
            <numerusform>Déconnexion de %1 (et %n autres) — Ctrl+Shift+, pour réattribuer</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ISORecorder</name>
    <message>
        <source>ISO recording of %1 didn&apos;t start: %2</source>
        <translation>L’enregistrement ISO de %1 n’a pas démarré&#xa0;: %2</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>aucun enregistreur</translation>
    </message>
    <message>
        <source>An ISO recording couldn&apos;t be finished: %1</source>
        <translation>Un enregistrement ISO n’a pas pu être finalisé&#xa0;: %1</translation>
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
        <translation>SCÈNE</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>SORTIE</translation>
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
        <translation>Fichiers QIV</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
</context>
<context>
    <name>qiv::ImportWizardDialog</name>
    <message>
        <source>Import Wizard</source>
        <translation>Assistant d’importation</translation>
    </message>
    <message>
        <source>IMPORT WIZARD</source>
        <translation>ASSISTANT D’IMPORTATION</translation>
    </message>
    <message>
        <source>Drop files here, or use “Add files…”</source>
        <translation>Déposez des fichiers ici, ou utilisez «&#xa0;Ajouter des fichiers…&#xa0;»</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>Ajouter des fichiers…</translation>
    </message>
    <message>
        <source>Add ProRevozoruv folder…</source>
        <translation>Ajouter un dossier ProRevozoruv…</translation>
    </message>
    <message>
        <source>Take every presentation under a folder, including a whole ProRevozoruv library, in one pass.</source>
        <translation>Reprendre en une fois toutes les présentations d’un dossier, y compris toute une bibliothèque ProRevozoruv.</translation>
    </message>
    <message>
        <source>Detected items — click Import to proceed.</source>
        <translation>Éléments trouvés — cliquez sur Importer pour continuer.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Add files to import</source>
        <translation>Ajouter des fichiers à importer</translation>
    </message>
    <message>
        <source>Choose a ProRevozoruv folder</source>
        <translation>Choisir un dossier ProRevozoruv</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Rien trouvé</translation>
    </message>
    <message>
        <source>No ProRevozoruv presentations under
%1

Presentations are .pro or .pro7 files. If this is a ProRevozoruv home folder, they live under Libraries.</source>
        <translation>Aucune présentation ProRevozoruv dans
%1

Les présentations sont des fichiers .pro ou .pro7. Si c’est un dossier personnel ProRevozoruv, elles se trouvent sous Libraries.</translation>
    </message>
    <message>
        <source>Folder added</source>
        <translation>Dossier ajouté</translation>
    </message>
    <message>
        <source>Nothing to import.</source>
        <translation>Rien à importer.</translation>
    </message>
    <message>
        <source>• Skipped %1 — QIV can&apos;t import this kind of file</source>
        <translation>• %1 ignoré — QIV ne peut pas importer ce type de fichier</translation>
    </message>
    <message>
        <source>• Skipped %1 — no library available</source>
        <translation>• %1 ignoré — aucune bibliothèque disponible</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install LibreOffice from https://www.libreoffice.org/download/ to get the real slides.</source>
        <translation>LibreOffice n’est pas installé — %1 importé en texte seulement. Installez LibreOffice depuis https://www.libreoffice.org/download/ pour obtenir les vraies diapositives.</translation>
    </message>
    <message>
        <source>✓ Imported %1 (Media library)</source>
        <translation>✓ %1 importé (médiathèque)</translation>
    </message>
    <message>
        <source>• Skipped %1 — no lyrics in it</source>
        <translation>• %1 ignoré — aucune parole dedans</translation>
    </message>
    <message numerus="yes">
        <source>Found %n presentation(s).</source>
        <translation>
            <numerusform>%n présentation trouvée.</numerusform>
            <numerusform>%n présentations trouvées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them were already on the list.</source>
        <translation>
            <numerusform>%n d’entre elles était déjà dans la liste.</numerusform>
            <numerusform>%n d’entre elles étaient déjà dans la liste.</numerusform>
        </translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Importation…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>Importation de %1…</translation>
    </message>
    <message>
        <source>Import cancelled: the rest of the queue was not imported.</source>
        <translation>Importation annulée : le reste de la file n’a pas été importé.</translation>
    </message>
    <message>
        <source>a song</source>
        <translation>un chant</translation>
    </message>
    <message>
        <source>a presentation in the library</source>
        <translation>une présentation dans la bibliothèque</translation>
    </message>
    <message>
        <source>a plan with its cues</source>
        <translation>un déroulé avec ses éléments</translation>
    </message>
    <message>
        <source>a theme</source>
        <translation>un thème</translation>
    </message>
    <message>
        <source>the whole library: songs, media, themes and plans</source>
        <translation>toute la bibliothèque : chants, médias, thèmes et déroulés</translation>
    </message>
    <message>
        <source>the whole ProRevozoruv library: songs, media and plans</source>
        <translation>toute la bibliothèque ProRevozoruv : chants, médias et déroulés</translation>
    </message>
    <message>
        <source>an item of the media library</source>
        <translation>un élément de la médiathèque</translation>
    </message>
    <message>
        <source>skipped — QIV can&apos;t import this kind of file</source>
        <translation>ignoré — QIV ne peut pas importer ce type de fichier</translation>
    </message>
    <message>
        <source>skipped — no library available</source>
        <translation>ignoré — aucune bibliothèque disponible</translation>
    </message>
    <message>
        <source>%1   —   %2   →   %3</source>
        <translation>%1   —   %2   →   %3</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>IMAGE</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>VIDÉO</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>INCONNU</translation>
    </message>
    <message>
        <source>PLAIN TEXT</source>
        <translation>TEXTE BRUT</translation>
    </message>
    <message>
        <source>PRESENTATION</source>
        <translation>PRÉSENTATION</translation>
    </message>
    <message>
        <source>BIBLE XML</source>
        <translation>BIBLE XML</translation>
    </message>
    <message>
        <source>PROREVOZORUV HOME</source>
        <translation>DOSSIER PROREVOZORUV</translation>
    </message>
    <message>
        <source>PROREVOZORUV THEME</source>
        <translation>THÈME PROREVOZORUV</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) queued</source>
        <translation>
            <numerusform>%n fichier en attente</numerusform>
            <numerusform>%n fichiers en attente</numerusform>
        </translation>
    </message>
    <message>
        <source>skipped — not a text file</source>
        <translation>ignoré — pas un fichier texte</translation>
    </message>
    <message numerus="yes">
        <source>%n songs</source>
        <translation>
            <numerusform>%n chant</numerusform>
            <numerusform>%n chants</numerusform>
        </translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>SOURCE</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>APERÇU</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORTATION</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>RÉSUMÉ</translation>
    </message>
    <message>
        <source>✓ Imported %1 → %2 (%3, %4) — Library</source>
        <translation>✓ %1 importé → %2 (%3, %4) — Bibliothèque</translation>
    </message>
    <message numerus="yes">
        <source>%n sections</source>
        <translation>
            <numerusform>%n section</numerusform>
            <numerusform>%n sections</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n ligne</numerusform>
            <numerusform>%n lignes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::Lane</name>
    <message>
        <source>Audience Visual</source>
        <translation>Visuel public</translation>
    </message>
    <message>
        <source>Stage Confidence</source>
        <translation>Retour scène</translation>
    </message>
    <message>
        <source>Stream Graphic</source>
        <translation>Graphisme de stream</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Utilitaire</translation>
    </message>
    <message>
        <source>Audio / Translation</source>
        <translation>Audio / traduction</translation>
    </message>
</context>
<context>
    <name>qiv::LaunchPromptPill</name>
    <message>
        <source>Waiting for a quiet moment so it doesn&apos;t interrupt a live service. Click to open it now.</source>
        <translation>En attente d’un moment calme pour ne pas interrompre un culte en direct. Cliquez pour l’ouvrir maintenant.</translation>
    </message>
    <message>
        <source>TOUR</source>
        <translation>VISITE</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>NOUVEAUTÉS</translation>
    </message>
    <message>
        <source>PRIVACY CHOICE</source>
        <translation>CONFIDENTIALITÉ</translation>
    </message>
    <message>
        <source>USE QIV FOR</source>
        <translation>UTILISER QIV POUR</translation>
    </message>
</context>
<context>
    <name>qiv::LayerNoticeWatch</name>
    <message>
        <source>The “%1” look hides media.</source>
        <translation>Le look «&#xa0;%1&#xa0;» masque les médias.</translation>
    </message>
    <message>
        <source>The “%1” look hides lower thirds.</source>
        <translation>Le look «&#xa0;%1&#xa0;» masque les bandeaux.</translation>
    </message>
    <message>
        <source>The “%1” look hides messages.</source>
        <translation>Le look «&#xa0;%1&#xa0;» masque les messages.</translation>
    </message>
    <message>
        <source>Media is cleared (%1).</source>
        <translation>Les médias sont effacés (%1).</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MÉDIAS</translation>
    </message>
    <message>
        <source>Show anyway</source>
        <translation>Afficher quand même</translation>
    </message>
    <message>
        <source>This media cannot be played, so the audience does not see it: %1</source>
        <translation>Ce média ne peut pas être lu, le public ne le voit donc pas : %1</translation>
    </message>
</context>
<context>
    <name>qiv::LearnTimingDialog</name>
    <message>
        <source>Learn Timing</source>
        <translation>Apprendre le minutage</translation>
    </message>
    <message>
        <source>LEARN TIMING</source>
        <translation>APPRENDRE LE MINUTAGE</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Annuler (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Rétablir (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Delete clip</source>
        <translation>Supprimer le clip</translation>
    </message>
    <message>
        <source>space marks the next slide · drag to move · right edge trims · ⌫ deletes · Ctrl+Z undo</source>
        <translation>espace marque la diapositive suivante · glisser pour déplacer · bord droit pour raccourcir · ⌫ supprime · Ctrl+Z annule</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n slide(s)</source>
        <translation>
            <numerusform>%1 / %n diapositive</numerusform>
            <numerusform>%1 / %n diapositives</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 px/s</source>
        <translation>%1 px/s</translation>
    </message>
    <message>
        <source>All placed</source>
        <translation>Tout est placé</translation>
    </message>
    <message>
        <source>Mark Slide %1</source>
        <translation>Marquer la diapositive %1</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SUIVANT</translation>
    </message>
    <message>
        <source>playhead %1</source>
        <translation>tête de lecture %1</translation>
    </message>
    <message>
        <source>start detection (acoustic ID on) and play the recording</source>
        <translation>lancer la détection (identification acoustique activée) et jouer l’enregistrement</translation>
    </message>
</context>
<context>
    <name>qiv::LearnedTranscriptionsDialog</name>
    <message>
        <source>Learned Transcriptions</source>
        <translation>Transcriptions apprises</translation>
    </message>
    <message>
        <source>LEARNED TRANSCRIPTIONS</source>
        <translation>TRANSCRIPTIONS APPRISES</translation>
    </message>
    <message>
        <source>CAPTURE A CORRECTION</source>
        <translation>CAPTURER UNE CORRECTION</translation>
    </message>
    <message>
        <source>Pick a cue…</source>
        <translation>Choisir un élément…</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>What Whisper heard, verbatim…</source>
        <translation>Ce que Whisper a entendu, mot pour mot…</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturer</translation>
    </message>
    <message>
        <source>No corrections yet. Capture one above to teach detection.</source>
        <translation>Aucune correction pour l’instant. Capturez-en une ci-dessus pour instruire la détection.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Confidence: %1%</source>
        <translation>Confiance&#xa0;: %1 %</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Diapositive %1</translation>
    </message>
    <message>
        <source>Captured. Detection uses it from the next time it starts listening.</source>
        <translation>Capturé. La détection l’utilise dès la prochaine fois qu’elle commence à écouter.</translation>
    </message>
    <message>
        <source>Not captured: this slide already has a line with these words.</source>
        <translation>Non capturé&#xa0;: cette diapositive a déjà une ligne avec ces mots.</translation>
    </message>
    <message>
        <source>(missing cue)</source>
        <translation>(élément manquant)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entrée</numerusform>
            <numerusform>%n entrées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryList</name>
    <message>
        <source>LIBRARY</source>
        <translation>BIBLIOTHÈQUE</translation>
    </message>
    <message>
        <source>New song or presentation</source>
        <translation>Nouveau chant ou présentation</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>Nouveau chant…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>Nouvelle présentation…</translation>
    </message>
    <message>
        <source>Search title or lyrics...</source>
        <translation>Chercher un titre ou des paroles...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Songs</source>
        <translation>Chants</translation>
    </message>
    <message>
        <source>Presentations</source>
        <translation>Présentations</translation>
    </message>
    <message>
        <source>No matches.</source>
        <translation>Aucun résultat.</translation>
    </message>
    <message>
        <source>No songs in the library yet.</source>
        <translation>Aucun chant dans la bibliothèque pour l’instant.</translation>
    </message>
    <message>
        <source>No presentations in the library yet.</source>
        <translation>Aucune présentation dans la bibliothèque pour l’instant.</translation>
    </message>
    <message>
        <source>Nothing in the library yet.</source>
        <translation>Rien dans la bibliothèque pour l’instant.</translation>
    </message>
    <message>
        <source>Preview Song</source>
        <translation>Aperçu du chant</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Fermer l’aperçu</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Ajouter au déroulé</translation>
    </message>
    <message>
        <source>Edit Song…</source>
        <translation>Modifier le chant…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>Apprendre le minutage…</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>Retirer de la bibliothèque</translation>
    </message>
    <message>
        <source>Edit Presentation…</source>
        <translation>Modifier la présentation…</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from the library? Cues already in the plan keep their words.</source>
        <translation>Retirer «&#xa0;%1&#xa0;» de la bibliothèque&#xa0;? Les éléments déjà dans le déroulé gardent leurs paroles.</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from the library? Cues already in the plan keep their words.</source>
        <translation>
            <numerusform>Retirer %n chant de la bibliothèque ? Les éléments déjà dans le plan gardent leurs paroles.</numerusform>
            <numerusform>Retirer %n chants de la bibliothèque ? Les éléments déjà dans le plan gardent leurs paroles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from Library</source>
        <translation>
            <numerusform>Retirer %n chant de la bibliothèque</numerusform>
            <numerusform>Retirer %n chants de la bibliothèque</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryRowDelegate</name>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Ajouter au déroulé</translation>
    </message>
    <message>
        <source>NOT SAVED</source>
        <translation>NON ENREGISTRÉ</translation>
    </message>
</context>
<context>
    <name>qiv::LibrarySafetyBanner</name>
    <message>
        <source>RESTORE BACKUP</source>
        <translation>RESTAURER LA SAUVEGARDE</translation>
    </message>
    <message>
        <source>SHOW FILE</source>
        <translation>AFFICHER LE FICHIER</translation>
    </message>
    <message>
        <source>SHOW BACKUPS</source>
        <translation>AFFICHER LES SAUVEGARDES</translation>
    </message>
    <message>
        <source>START FRESH</source>
        <translation>REPARTIR DE ZÉRO</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Écarter</translation>
    </message>
    <message>
        <source>LIBRARY SET ASIDE — SAVING PAUSED</source>
        <translation>BIBLIOTHÈQUE MISE DE CÔTÉ — ENREGISTREMENT SUSPENDU</translation>
    </message>
    <message>
        <source>RESTORED — RESTART TO LOAD</source>
        <translation>RESTAURÉE — REDÉMARREZ POUR CHARGER</translation>
    </message>
    <message>
        <source>The latest backup is back in place. Restart QIV when you are ready to load it; saving stays paused until then so nothing on screen overwrites it.</source>
        <translation>La dernière sauvegarde est remise en place. Redémarrez QIV quand vous êtes prêt à la charger&#xa0;; d’ici là l’enregistrement reste suspendu pour que rien à l’écran ne l’écrase.</translation>
    </message>
    <message>
        <source>CHANGES ARE NOT BEING SAVED</source>
        <translation>LES MODIFICATIONS NE SONT PAS ENREGISTRÉES</translation>
    </message>
    <message>
        <source>The library backup could not be written. Check the free space in the backups folder.</source>
        <translation>La sauvegarde de la bibliothèque n’a pas pu être écrite. Vérifiez l’espace libre dans le dossier des sauvegardes.</translation>
    </message>
    <message>
        <source>No readable backup was found. Use Show Backups to pick a file by hand.</source>
        <translation>Aucune sauvegarde lisible trouvée. Utilisez Afficher les sauvegardes pour choisir un fichier vous-même.</translation>
    </message>
    <message>
        <source>%1, so it was set aside, not deleted.</source>
        <translation>%1 : la bibliothèque a donc été mise de côté, pas supprimée.</translation>
    </message>
    <message>
        <source>%1, so it was moved aside, not deleted, to %2.</source>
        <translation>%1 : la bibliothèque a donc été déplacée vers %2, pas supprimée.</translation>
    </message>
    <message>
        <source>LIBRARY JOURNAL KEPT ASIDE</source>
        <translation>JOURNAL DE LA BIBLIOTHÈQUE MIS DE CÔTÉ</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n change(s) kept in memory, saved as soon as the library can be written; quitting before then loses them.</source>
        <translation>
            <numerusform>%1 — %n modification gardée en mémoire, enregistrée dès que la bibliothèque pourra être écrite ; si vous quittez avant, elle est perdue.</numerusform>
            <numerusform>%1 — %n modifications gardées en mémoire, enregistrées dès que la bibliothèque pourra être écrite ; si vous quittez avant, elles sont perdues.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LiveLevelMeter</name>
    <message>
        <source>Mic level</source>
        <translation>Niveau du micro</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>Aucun son n’arrive à QIV.</translation>
    </message>
    <message>
        <source>Mic level %1%</source>
        <translation>Niveau du micro %1 %</translation>
    </message>
</context>
<context>
    <name>qiv::LiveOutputWindow</name>
    <message>
        <source>QIV Output</source>
        <translation>Sortie QIV</translation>
    </message>
</context>
<context>
    <name>qiv::LookEditorDialog</name>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Slide</source>
        <comment>layer</comment>
        <translation>Diapositive</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Médias</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>Accessoires</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Annonces</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Masque</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>Entrée vidéo</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>Éditeur de looks</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>LOOKS</translation>
    </message>
    <message>
        <source>New Look</source>
        <translation>Nouveau look</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Edit Look</source>
        <translation>Modifier le look</translation>
    </message>
    <message>
        <source>ON SCREEN NOW</source>
        <translation>À L’ÉCRAN MAINTENANT</translation>
    </message>
    <message>
        <source>Each screen can have its own theme and visible layers under this Look.</source>
        <translation>Sous ce look, chaque écran peut avoir son thème et ses couches.</translation>
    </message>
    <message>
        <source>Save keeps your changes. The screens change when you press Make Live.</source>
        <translation>Enregistrer garde vos modifications. Les écrans changent quand vous appuyez sur Passer en direct.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>Retirer des écrans</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>Retirer ce look des écrans. Ils reviennent au thème appliqué.</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Passer en direct</translation>
    </message>
    <message>
        <source>Save this Look and put it on the screens now.</source>
        <translation>Enregistrer ce look et le mettre sur les écrans maintenant.</translation>
    </message>
    <message>
        <source>IDENTITY</source>
        <translation>IDENTITÉ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Look name</source>
        <translation>Nom du look</translation>
    </message>
    <message>
        <source>ALL SCREENS</source>
        <translation>TOUS LES ÉCRANS</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>(per-screen)</source>
        <translation>(par écran)</translation>
    </message>
    <message>
        <source>PER-SCREEN SETTINGS</source>
        <translation>RÉGLAGES PAR ÉCRAN</translation>
    </message>
    <message>
        <source>Delete Look</source>
        <translation>Supprimer le look</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>Supprimer «&#xa0;%1&#xa0;»&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Every screen follows its own setting below.</source>
        <translation>Chaque écran suit son propre réglage ci-dessous.</translation>
    </message>
    <message>
        <source>Every screen uses this theme, whatever the cue says. A screen with its own theme below still wins.</source>
        <translation>Chaque écran utilise ce thème, quoi que dise l’élément. Un écran avec son propre thème ci-dessous l’emporte quand même.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRECT</translation>
    </message>
    <message>
        <source>(No screens defined in this presentation)</source>
        <translation>(Aucun écran défini dans cette présentation)</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Give it its own screen</source>
        <translation>Lui donner son propre écran</translation>
    </message>
    <message>
        <source>Move this output to a screen of its own, so this Look can give it a different theme and layers.</source>
        <translation>Placer cette sortie sur un écran à elle, pour que ce look puisse lui donner un autre thème et d’autres couches.</translation>
    </message>
    <message>
        <source>These outputs show the same picture. To treat one differently, give it its own screen.</source>
        <translation>Ces sorties montrent la même image. Pour en traiter une autrement, donnez-lui son propre écran.</translation>
    </message>
    <message>
        <source>(no override)</source>
        <translation>(aucun remplacement)</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Couches</translation>
    </message>
    <message>
        <source>%1 layer</source>
        <translation>Couche %1</translation>
    </message>
    <message>
        <source>LAYER</source>
        <translation>COUCHE</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>OPACITÉ</translation>
    </message>
    <message>
        <source>BLEND</source>
        <translation>FUSION</translation>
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
        <translation>Cliquez pour choisir. Double-clic ou Passer en direct pour le mettre sur les écrans.</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Passer en direct</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>Retirer des écrans</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>Retirer ce look des écrans. Ils reviennent au thème appliqué.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRECT</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>THÈMES</translation>
    </message>
    <message>
        <source>Edit Themes</source>
        <translation>Modifier les thèmes</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>LOOKS</translation>
    </message>
    <message>
        <source>Edit Looks</source>
        <translation>Modifier les looks</translation>
    </message>
    <message>
        <source>Delete theme</source>
        <translation>Supprimer le thème</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 sélectionnés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Delete this theme? This cannot be undone.</source>
        <translation>Supprimer ce thème&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>Supprimer les thèmes</translation>
    </message>
    <message>
        <source>No Looks authored. A Look is a named per-screen theme assignment — for example, Worship&apos;s audience screen on a warm theme while the stage screen runs a high-contrast cue list.</source>
        <translation>Aucun look créé. Un look est une attribution nommée de thèmes par écran — par exemple l’écran public de la louange sur un thème chaleureux pendant que l’écran de scène affiche une liste d’éléments très contrastée.</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s)</source>
        <translation>
            <numerusform>%n écran</numerusform>
            <numerusform>%n écrans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes</source>
        <translation>
            <numerusform>Supprimer %n thème</numerusform>
            <numerusform>Supprimer %n thèmes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>Supprimer %n thème ? Cette action est irréversible.</numerusform>
            <numerusform>Supprimer %n thèmes ? Cette action est irréversible.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdForm</name>
    <message>
        <source>Lower Third</source>
        <translation>Bandeau</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>BANDEAU</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TITRE</translation>
    </message>
    <message>
        <source>SUBTITLE (optional)</source>
        <translation>SOUS-TITRE (facultatif)</translation>
    </message>
    <message>
        <source>DESIGN</source>
        <translation>CONCEPTION</translation>
    </message>
    <message>
        <source>Theme default (%1)</source>
        <translation>Défaut du thème (%1)</translation>
    </message>
    <message>
        <source>Hide automatically</source>
        <translation>Masquer automatiquement</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>ALIGNMENT</source>
        <translation>ALIGNEMENT</translation>
    </message>
    <message>
        <source>BOTTOM MARGIN</source>
        <translation>MARGE DU BAS</translation>
    </message>
    <message>
        <source>BACKGROUND OPACITY</source>
        <translation>OPACITÉ DU FOND</translation>
    </message>
    <message>
        <source>TITLE SIZE</source>
        <translation>TAILLE DU TITRE</translation>
    </message>
    <message>
        <source>SUBTITLE SIZE</source>
        <translation>TAILLE DU SOUS-TITRE</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>ACCENT</translation>
    </message>
    <message>
        <source>TEXT COLOR</source>
        <translation>COULEUR DU TEXTE</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation>Couleur d’accent</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdsDialog</name>
    <message>
        <source>Lower Thirds</source>
        <translation>Bandeaux</translation>
    </message>
    <message>
        <source>LOWER THIRDS</source>
        <translation>BANDEAUX</translation>
    </message>
    <message>
        <source>New lower third</source>
        <translation>Nouveau bandeau</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No lower thirds yet</source>
        <translation>Aucun bandeau pour l’instant</translation>
    </message>
    <message>
        <source>Tap + to create one — e.g. speaker name and role.</source>
        <translation>Touchez + pour en créer un — p. ex. nom et fonction de l’orateur.</translation>
    </message>
    <message>
        <source>Create Lower Third</source>
        <translation>Créer un bandeau</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(sans titre)</translation>
    </message>
    <message>
        <source>hides after %1 s</source>
        <translation>se masque après %1 s</translation>
    </message>
    <message>
        <source>Already in Cue Plan</source>
        <translation>Déjà dans le déroulé</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Ajouter au déroulé</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>HIDE</source>
        <translation>MASQUER</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>LANCER</translation>
    </message>
</context>
<context>
    <name>qiv::MediaTray</name>
    <message>
        <source>Collapse / expand the media tray</source>
        <translation>Replier / déplier le bac à médias</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MÉDIAS</translation>
    </message>
    <message>
        <source>Search media…</source>
        <translation>Chercher des médias…</translation>
    </message>
    <message>
        <source>Show favorites only</source>
        <translation>Afficher seulement les favoris</translation>
    </message>
    <message>
        <source>ADD FILES</source>
        <translation>AJOUTER</translation>
    </message>
    <message>
        <source>Thumbnail size</source>
        <translation>Taille des vignettes</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>%1 au total</translation>
    </message>
    <message>
        <source>PLAYLISTS</source>
        <translation>PLAYLISTS</translation>
    </message>
    <message>
        <source>New playlist, folder or smart playlist</source>
        <translation>Nouvelle playlist, dossier ou playlist intelligente</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Aucun dossier choisi</translation>
    </message>
    <message>
        <source>Plays through on its own</source>
        <translation>Se lit tout seul</translation>
    </message>
    <message>
        <source>Drop files here, or click Add Files.</source>
        <translation>Déposez des fichiers ici, ou cliquez sur AJOUTER.</translation>
    </message>
    <message>
        <source>“%1” is empty</source>
        <translation>«&#xa0;%1&#xa0;» est vide</translation>
    </message>
    <message>
        <source>Folders hold playlists, not media</source>
        <translation>Les dossiers contiennent des playlists, pas des médias</translation>
    </message>
    <message>
        <source>Select a playlist inside it, or right-click to add one.</source>
        <translation>Choisissez une playlist à l’intérieur, ou ajoutez-en une par clic droit.</translation>
    </message>
    <message>
        <source>This smart playlist&apos;s folder can&apos;t be found</source>
        <translation>Le dossier de cette playlist intelligente est introuvable</translation>
    </message>
    <message>
        <source>This folder has no media in it</source>
        <translation>Ce dossier ne contient aucun média</translation>
    </message>
    <message>
        <source>Right-click the playlist to choose a folder.</source>
        <translation>Faites un clic droit sur la playlist pour choisir un dossier.</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>Fichier média introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>On screen now</source>
        <translation>À l’écran maintenant</translation>
    </message>
    <message>
        <source>Playing as the background</source>
        <translation>Lu en fond</translation>
    </message>
    <message>
        <source>Playing — click again to stop</source>
        <translation>Lecture — cliquez à nouveau pour arrêter</translation>
    </message>
    <message>
        <source>You can&apos;t add files to a smart playlist</source>
        <translation>Vous ne pouvez pas ajouter de fichiers à une playlist intelligente</translation>
    </message>
    <message>
        <source>A smart playlist shows whatever is in its folder. Put the files in that folder, or choose another playlist.</source>
        <translation>Une playlist intelligente montre ce qui se trouve dans son dossier. Placez les fichiers dans ce dossier, ou choisissez une autre playlist.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Add media to the library</source>
        <translation>Ajouter des médias à la bibliothèque</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Mise à l’échelle</translation>
    </message>
    <message>
        <source>Scale to Fit</source>
        <translation>Ajuster à l’écran</translation>
    </message>
    <message>
        <source>Scale to Fill</source>
        <translation>Remplir l’écran</translation>
    </message>
    <message>
        <source>Stretch to Fill</source>
        <translation>Étirer pour remplir</translation>
    </message>
    <message>
        <source>Scale + Blur</source>
        <translation>Échelle + flou</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>En boucle</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Lire une fois</translation>
    </message>
    <message>
        <source>Default (loop)</source>
        <translation>Par défaut (en boucle)</translation>
    </message>
    <message>
        <source>Default (play once)</source>
        <translation>Par défaut (lire une fois)</translation>
    </message>
    <message>
        <source>Color Tag</source>
        <translation>Étiquette de couleur</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Ajouter à la playlist</translation>
    </message>
    <message>
        <source>(no playlists)</source>
        <translation>(aucune playlist)</translation>
    </message>
    <message>
        <source>New Playlist…</source>
        <translation>Nouvelle playlist…</translation>
    </message>
    <message>
        <source>Remove from Playlist</source>
        <translation>Retirer de la playlist</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Couche</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Premier plan</translation>
    </message>
    <message>
        <source>Send to Background</source>
        <translation>Envoyer en fond</translation>
    </message>
    <message>
        <source>Send Live</source>
        <translation>Envoyer en direct</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>Effacer le fond</translation>
    </message>
    <message>
        <source>When Video Ends</source>
        <translation>À la fin de la vidéo</translation>
    </message>
    <message>
        <source>Hold Last Frame</source>
        <translation>Figer la dernière image</translation>
    </message>
    <message>
        <source>Black After Last Frame</source>
        <translation>Noir après la dernière image</translation>
    </message>
    <message>
        <source>Clear After Last Frame</source>
        <translation>Effacer après la dernière image</translation>
    </message>
    <message>
        <source>Fade to Black</source>
        <translation>Fondu au noir</translation>
    </message>
    <message>
        <source>Fade to Clear</source>
        <translation>Fondu puis effacer</translation>
    </message>
    <message>
        <source>Remove from library</source>
        <translation>Retirer de la bibliothèque</translation>
    </message>
    <message>
        <source>Locate Missing File</source>
        <translation>Localiser le fichier manquant</translation>
    </message>
    <message>
        <source>Other missing files were also found in %1.</source>
        <translation>D’autres fichiers manquants ont aussi été trouvés dans %1.</translation>
    </message>
    <message>
        <source>New Playlist</source>
        <translation>Nouvelle playlist</translation>
    </message>
    <message>
        <source>New Playlist Folder</source>
        <translation>Nouveau dossier de playlists</translation>
    </message>
    <message>
        <source>New Smart Playlist…</source>
        <translation>Nouvelle playlist intelligente…</translation>
    </message>
    <message>
        <source>Untitled Folder</source>
        <translation>Dossier sans titre</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>New Smart Playlist</source>
        <translation>Nouvelle playlist intelligente</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Delete “%1” and everything in it?</source>
        <translation>Supprimer «&#xa0;%1&#xa0;» et tout son contenu&#xa0;?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Smart Playlist Behavior</source>
        <translation>Comportement de la playlist intelligente</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Ouvrir l’emplacement du fichier</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>Changer de dossier…</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Changer de dossier</translation>
    </message>
    <message>
        <source>Play Through</source>
        <translation>Lecture continue</translation>
    </message>
    <message>
        <source>Off — wait for me</source>
        <translation>Désactivée — m’attendre</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>Dans l’ordre</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Start Again After the Last</source>
        <translation>Recommencer après le dernier</translation>
    </message>
    <message>
        <source>Show Each Picture For</source>
        <translation>Afficher chaque image pendant</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>Start Playing</source>
        <translation>Lancer la lecture</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Arrêter la lecture</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Déplacer vers</translation>
    </message>
    <message>
        <source>Top Level</source>
        <translation>Niveau supérieur</translation>
    </message>
    <message>
        <source>No Videos yet</source>
        <translation>Aucune vidéo pour l’instant</translation>
    </message>
    <message>
        <source>No Motions yet</source>
        <translation>Aucun motion pour l’instant</translation>
    </message>
    <message>
        <source>No Audio yet</source>
        <translation>Aucun audio pour l’instant</translation>
    </message>
    <message>
        <source>No Slides yet</source>
        <translation>Aucune diapositive pour l’instant</translation>
    </message>
    <message>
        <source>No Photos yet</source>
        <translation>Aucune photo pour l’instant</translation>
    </message>
    <message numerus="yes">
        <source>Reconnected %n files</source>
        <translation>
            <numerusform>%n fichier reconnecté</numerusform>
            <numerusform>%n fichiers reconnectés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlists and folders inside it will be deleted too. The media stays in the library.</source>
        <translation>
            <numerusform>%n playlist ou dossier qu’il contient sera aussi supprimé. Les médias restent dans la bibliothèque.</numerusform>
            <numerusform>%n playlists et dossiers qu’il contient seront aussi supprimés. Les médias restent dans la bibliothèque.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::MicProcessingSection</name>
    <message>
        <source>Microphone clean-up</source>
        <translation>Nettoyage du micro</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Singing</source>
        <translation>Chant</translation>
    </message>
    <message>
        <source>Microphone preset</source>
        <translation>Préréglage du micro</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Show detailed settings</source>
        <translation>Afficher les réglages détaillés</translation>
    </message>
    <message>
        <source>High-pass</source>
        <translation>Passe-haut</translation>
    </message>
    <message>
        <source>High-pass frequency</source>
        <translation>Fréquence du passe-haut</translation>
    </message>
    <message>
        <source>Noise suppression</source>
        <translation>Suppression du bruit</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Légère</translation>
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
        <translation>Seuil du gate</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>EQ</translation>
    </message>
    <message>
        <source>Low (120 Hz)</source>
        <translation>Grave (120 Hz)</translation>
    </message>
    <message>
        <source>Mid (1 kHz)</source>
        <translation>Médium (1 kHz)</translation>
    </message>
    <message>
        <source>High (8 kHz)</source>
        <translation>Aigu (8 kHz)</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compresseur</translation>
    </message>
    <message>
        <source>On the input only, before it joins QIV’s sound. Noise suppression adds 10 ms, which QIV takes off the sync offset.</source>
        <translation>Sur l’entrée seulement, avant qu’elle rejoigne le son de QIV. La suppression du bruit ajoute 10 ms, que QIV retire du décalage de synchro.</translation>
    </message>
    <message>
        <source>Hide detailed settings</source>
        <translation>Masquer les réglages détaillés</translation>
    </message>
    <message>
        <source>Low rumble filter</source>
        <translation>Filtre anti-grondement</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Gate</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Gate open</source>
        <translation>Gate ouvert</translation>
    </message>
    <message>
        <source>Gate closed</source>
        <translation>Gate fermé</translation>
    </message>
</context>
<context>
    <name>qiv::ModeVocabulary</name>
    <message>
        <source>Sermon</source>
        <translation>Prédication</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Intervention</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Cours magistral</translation>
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
        <translation>Terminer le culte</translation>
    </message>
    <message>
        <source>End Event</source>
        <translation>Terminer l’événement</translation>
    </message>
    <message>
        <source>End Lesson</source>
        <translation>Terminer le cours</translation>
    </message>
    <message>
        <source>End Show</source>
        <translation>Terminer le spectacle</translation>
    </message>
    <message>
        <source>End Episode</source>
        <translation>Terminer l’épisode</translation>
    </message>
    <message>
        <source>Hold / Resume Service</source>
        <translation>Pause / reprise du culte</translation>
    </message>
    <message>
        <source>Hold / Resume Event</source>
        <translation>Pause / reprise de l’événement</translation>
    </message>
    <message>
        <source>Hold / Resume Lesson</source>
        <translation>Pause / reprise du cours</translation>
    </message>
    <message>
        <source>Hold / Resume Show</source>
        <translation>Pause / reprise du spectacle</translation>
    </message>
    <message>
        <source>Hold / Resume Episode</source>
        <translation>Pause / reprise de l’épisode</translation>
    </message>
    <message>
        <source>(end of service)</source>
        <translation>(fin du culte)</translation>
    </message>
    <message>
        <source>(end of event)</source>
        <translation>(fin de l’événement)</translation>
    </message>
    <message>
        <source>(end of lesson)</source>
        <translation>(fin du cours)</translation>
    </message>
    <message>
        <source>(end of show)</source>
        <translation>(fin du spectacle)</translation>
    </message>
    <message>
        <source>(end of episode)</source>
        <translation>(fin de l’épisode)</translation>
    </message>
    <message>
        <source>End of the service plan</source>
        <translation>Fin du déroulé du culte</translation>
    </message>
    <message>
        <source>End of the event plan</source>
        <translation>Fin du déroulé de l’événement</translation>
    </message>
    <message>
        <source>End of the lesson plan</source>
        <translation>Fin du plan de cours</translation>
    </message>
    <message>
        <source>End of the running order</source>
        <translation>Fin du déroulé</translation>
    </message>
    <message>
        <source>End of the rundown</source>
        <translation>Fin du conducteur</translation>
    </message>
    <message>
        <source>NEW SERVICE PLAN</source>
        <translation>NOUVEAU DÉROULÉ DE CULTE</translation>
    </message>
    <message>
        <source>NEW EVENT PLAN</source>
        <translation>NOUVEAU DÉROULÉ D’ÉVÉNEMENT</translation>
    </message>
    <message>
        <source>NEW LESSON PLAN</source>
        <translation>NOUVEAU PLAN DE COURS</translation>
    </message>
    <message>
        <source>NEW RUNNING ORDER</source>
        <translation>NOUVEAU DÉROULÉ</translation>
    </message>
    <message>
        <source>NEW RUNDOWN</source>
        <translation>NOUVEAU CONDUCTEUR</translation>
    </message>
    <message>
        <source>e.g. Sunday Service</source>
        <translation>p. ex. Culte du dimanche</translation>
    </message>
    <message>
        <source>e.g. Annual Conference</source>
        <translation>p. ex. Conférence annuelle</translation>
    </message>
    <message>
        <source>e.g. Biology 101 — Week 3</source>
        <translation>p. ex. Biologie 101 — Semaine 3</translation>
    </message>
    <message>
        <source>e.g. Opening Night</source>
        <translation>p. ex. Première</translation>
    </message>
    <message>
        <source>e.g. Episode 12</source>
        <translation>p. ex. Épisode 12</translation>
    </message>
    <message>
        <source>Optional label (e.g. Sermon)</source>
        <translation>Libellé facultatif (p. ex. Prédication)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Keynote)</source>
        <translation>Libellé facultatif (p. ex. Keynote)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Lecture)</source>
        <translation>Libellé facultatif (p. ex. Cours magistral)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Act One)</source>
        <translation>Libellé facultatif (p. ex. Acte I)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Interview)</source>
        <translation>Libellé facultatif (p. ex. Interview)</translation>
    </message>
    <message>
        <source>e.g. Pastor John Mensah</source>
        <translation>p. ex. Pasteur John Mensah</translation>
    </message>
    <message>
        <source>e.g. Dr. Ada Okafor</source>
        <translation>p. ex. Dr Ada Okafor</translation>
    </message>
    <message>
        <source>e.g. Ms. Clara Jensen</source>
        <translation>p. ex. Mme Clara Jensen</translation>
    </message>
    <message>
        <source>e.g. Lady Macbeth</source>
        <translation>p. ex. Lady Macbeth</translation>
    </message>
    <message>
        <source>e.g. Samuel Adeyemi</source>
        <translation>p. ex. Samuel Adeyemi</translation>
    </message>
    <message>
        <source>e.g. Senior Pastor, Grace Chapel</source>
        <translation>p. ex. Pasteur principal, Grace Chapel</translation>
    </message>
    <message>
        <source>e.g. Chief Executive, Northwind Ltd</source>
        <translation>p. ex. Directeur général, Northwind SA</translation>
    </message>
    <message>
        <source>e.g. Science Teacher, Hillside School</source>
        <translation>p. ex. Professeure de sciences, école Hillside</translation>
    </message>
    <message>
        <source>e.g. Played by Maria Lindqvist</source>
        <translation>p. ex. Interprétée par Maria Lindqvist</translation>
    </message>
    <message>
        <source>e.g. Founder, Brightwave Studio</source>
        <translation>p. ex. Fondateur, Brightwave Studio</translation>
    </message>
    <message>
        <source>Also add to current service</source>
        <translation>Ajouter aussi au culte en cours</translation>
    </message>
    <message>
        <source>Also add to current event</source>
        <translation>Ajouter aussi à l’événement en cours</translation>
    </message>
    <message>
        <source>Also add to current lesson</source>
        <translation>Ajouter aussi au cours en cours</translation>
    </message>
    <message>
        <source>Also add to current show</source>
        <translation>Ajouter aussi au spectacle en cours</translation>
    </message>
    <message>
        <source>Also add to current episode</source>
        <translation>Ajouter aussi à l’épisode en cours</translation>
    </message>
    <message>
        <source>Take the order of service live from the top and auto-advance through it</source>
        <translation>Passer le déroulé du culte en direct depuis le début et avancer automatiquement</translation>
    </message>
    <message>
        <source>Take the event plan live from the top and auto-advance through it</source>
        <translation>Passer le déroulé de l’événement en direct depuis le début et avancer automatiquement</translation>
    </message>
    <message>
        <source>Take the lesson plan live from the top and auto-advance through it</source>
        <translation>Passer le plan de cours en direct depuis le début et avancer automatiquement</translation>
    </message>
    <message>
        <source>Take the running order live from the top and auto-advance through it</source>
        <translation>Passer le déroulé en direct depuis le début et avancer automatiquement</translation>
    </message>
    <message>
        <source>Take the rundown live from the top and auto-advance through it</source>
        <translation>Passer le conducteur en direct depuis le début et avancer automatiquement</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>QIV prendra l’antenne avec ce déroulé du culte automatiquement à l’heure choisie.</translation>
    </message>
    <message>
        <source>QIV will take this event plan On Air automatically at the chosen time.</source>
        <translation>QIV prendra l’antenne avec ce déroulé d’événement automatiquement à l’heure choisie.</translation>
    </message>
    <message>
        <source>QIV will take this lesson plan On Air automatically at the chosen time.</source>
        <translation>QIV prendra l’antenne avec ce plan de cours automatiquement à l’heure choisie.</translation>
    </message>
    <message>
        <source>QIV will take this running order On Air automatically at the chosen time.</source>
        <translation>QIV prendra l’antenne avec ce déroulé automatiquement à l’heure choisie.</translation>
    </message>
    <message>
        <source>QIV will take this rundown On Air automatically at the chosen time.</source>
        <translation>QIV prendra l’antenne avec ce conducteur automatiquement à l’heure choisie.</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Église</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Enseignement</translation>
    </message>
    <message>
        <source>Stage (theatre)</source>
        <translation>Scène (théâtre)</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Diffusion</translation>
    </message>
</context>
<context>
    <name>qiv::NdiSender</name>
    <message>
        <source>NDI runtime not found — install NDI, then relaunch QIV.</source>
        <translation>Runtime NDI introuvable — installez NDI, puis relancez QIV.</translation>
    </message>
    <message>
        <source>NDI sender could not be created.</source>
        <translation>L’émetteur NDI n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>NDI sender did not stop cleanly; left running to avoid a crash.</source>
        <translation>L’émetteur NDI ne s’est pas arrêté proprement&#xa0;; laissé en marche pour éviter un plantage.</translation>
    </message>
</context>
<context>
    <name>qiv::ObjectCanvasWidget</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Jordan Ellis</source>
        <translation>Jordan Ellis</translation>
    </message>
    <message>
        <source>Senior Pastor</source>
        <translation>Pasteur principal</translation>
    </message>
    <message>
        <source>Welcome Home</source>
        <translation>Bienvenue à la maison</translation>
    </message>
    <message>
        <source>Sunday Service · 10 am</source>
        <translation>Culte du dimanche · 10 h</translation>
    </message>
    <message>
        <source>Love God</source>
        <translation>Aimer Dieu</translation>
    </message>
    <message>
        <source>Love people</source>
        <translation>Aimer les autres</translation>
    </message>
    <message>
        <source>Serve the city</source>
        <translation>Servir la ville</translation>
    </message>
    <message>
        <source>Do all the good you can, by all the means you can.</source>
        <translation>Fais tout le bien que tu peux, par tous les moyens que tu peux.</translation>
    </message>
    <message>
        <source>Join us after the service for food and friends.</source>
        <translation>Restez après le culte pour un repas entre amis.</translation>
    </message>
    <message>
        <source>Sunday · 4 pm · Hall B</source>
        <translation>Dimanche · 16 h · Salle B</translation>
    </message>
    <message>
        <source>Thank you for serving</source>
        <translation>Merci de servir</translation>
    </message>
    <message>
        <source>Verse 1</source>
        <translation>Couplet 1</translation>
    </message>
    <message>
        <source>Amazing grace, how sweet the sound</source>
        <translation>Grâce infinie, ô doux refrain</translation>
    </message>
    <message>
        <source>That saved a wretch like me</source>
        <translation>qui sauva un pécheur comme moi</translation>
    </message>
    <message>
        <source>I once was lost, but now am found</source>
        <translation>J’étais perdu, je suis retrouvé</translation>
    </message>
    <message>
        <source>For God so loved the world, that he gave his only begotten Son…</source>
        <translation>Car Dieu a tant aimé le monde qu’il a donné son Fils unique…</translation>
    </message>
</context>
<context>
    <name>qiv::OnboardingDialog</name>
    <message>
        <source>Welcome to QIV Vavozarar</source>
        <translation>Bienvenue dans QIV Vavozarar</translation>
    </message>
    <message>
        <source>QIV runs your service — songs, scripture, and sermon — on the audience and stage screens, and can FOLLOW along on its own by listening. This quick tour covers the dashboard&apos;s main areas. You can reopen it any time from Help → Welcome Tour.</source>
        <translation>QIV fait tourner votre culte — chants, Écritures et prédication — sur les écrans du public et de la scène, et peut SUIVRE tout seul en écoutant. Cette courte visite présente les zones principales du tableau de bord. Vous pouvez la rouvrir à tout moment depuis Aide → Visite guidée.</translation>
    </message>
    <message>
        <source>Press Ctrl+K any time to open the command palette.</source>
        <translation>Appuyez sur Ctrl+K à tout moment pour ouvrir la palette de commandes.</translation>
    </message>
    <message>
        <source>Library &amp; service plan</source>
        <translation>Bibliothèque &amp; déroulé du culte</translation>
    </message>
    <message>
        <source>The left rail is your LIBRARY of songs and scripture. Drag an item — or click the + — to add it to the CUE PLAN (your run sheet, top to bottom). Make a new song with paste-the-lyrics (File → New Song); QIV auto-splits it into Verse / Chorus / Bridge.</source>
        <translation>La colonne de gauche est votre BIBLIOTHÈQUE de chants et d’Écritures. Glissez un élément — ou cliquez sur + — pour l’ajouter au DÉROULÉ (votre conducteur, de haut en bas). Créez un nouveau chant en collant les paroles (Fichier → Nouveau chant)&#xa0;; QIV le découpe lui-même en Couplet / Refrain / Pont.</translation>
    </message>
    <message>
        <source>Right-click a library song to Edit it, or Import ChordPro / ProRevozoruv / CCLI / QIV V1.</source>
        <translation>Clic droit sur un chant de la bibliothèque pour le modifier, ou importer ChordPro / ProRevozoruv / CCLI / QIV V1.</translation>
    </message>
    <message>
        <source>Going live</source>
        <translation>Passer en direct</translation>
    </message>
    <message>
        <source>Single-click a cue or a slide tile to take it LIVE to the audience instantly. The big PROGRAM monitor on the right shows exactly what the congregation sees. Use CLEAR / BLACK to cut a screen, and AUD / STG to enable each output.</source>
        <translation>Un clic sur un élément ou une vignette de diapositive l’envoie aussitôt EN DIRECT au public. Le grand moniteur PROGRAMME à droite montre exactement ce que voit l’assemblée. Utilisez EFFACER / NOIR pour couper un écran, et PUB / SCÈ pour activer chaque sortie.</translation>
    </message>
    <message>
        <source>The program monitor, NDI feed and recording all mirror the audience theme — what you see is what they get.</source>
        <translation>Le moniteur programme, le flux NDI et l’enregistrement reflètent tous le thème du public — ce que vous voyez, ils le voient.</translation>
    </message>
    <message>
        <source>AI auto-follow</source>
        <translation>Suivi automatique par IA</translation>
    </message>
    <message>
        <source>Press LISTENING to start detection. QIV transcribes the mic and follows along: it matches sung LYRICS to your songs and advances slides, and detects Bible references the moment they&apos;re spoken. It listens on this computer with the built-in English model, or with a Whisper model placed in the models folder; Detection settings name the engine and offer Deepgram (cloud).</source>
        <translation>Appuyez sur À L’ÉCOUTE pour lancer la détection. QIV transcrit le micro et suit&#xa0;: il associe les PAROLES chantées à vos chants, avance les diapositives et détecte les références bibliques dès qu’elles sont prononcées. Il écoute sur cet ordinateur avec le modèle anglais intégré, ou avec un modèle Whisper placé dans le dossier models&#xa0;; les réglages de détection nomment le moteur et proposent Deepgram (cloud).</translation>
    </message>
    <message>
        <source>Auto mode handles both songs and scripture; switch to SONG or BIBLE to focus one.</source>
        <translation>Le mode Auto gère chants et Écritures&#xa0;; passez à CHANT ou BIBLE pour vous concentrer sur l’un.</translation>
    </message>
    <message>
        <source>Acoustic song ID + tap-to-learn</source>
        <translation>Identification acoustique des chants + minutage au toucher</translation>
    </message>
    <message>
        <source>In Detection settings → Song Bank, add your own recordings so QIV recognizes a song by sound (great for original and studio tracks). To make slides follow one precisely, right-click the song → Learn Timing, play the recording, and tap once at each slide — it then follows itself on playback.</source>
        <translation>Dans Réglages de détection → Banque de chants, ajoutez vos propres enregistrements pour que QIV reconnaisse un chant au son (idéal pour les originaux et les pistes studio). Pour que les diapositives en suivent un précisément, clic droit sur le chant → Apprendre le minutage, jouez l’enregistrement et touchez une fois à chaque diapositive — il se suit ensuite tout seul à la lecture.</translation>
    </message>
    <message>
        <source>Live band singing? Lyric-following handles that automatically — no timing needed.</source>
        <translation>Le groupe chante en direct&#xa0;? Le suivi des paroles s’en charge automatiquement — aucun minutage nécessaire.</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Écritures</translation>
    </message>
    <message>
        <source>Say a reference (&quot;John 3:16&quot;) and it displays; say &quot;verse 10, verse 11&quot; and it advances within the chapter. The BIBLE tab has search, passages and multiple translations.</source>
        <translation>Dites une référence («&#xa0;Jean 3:16&#xa0;») et elle s’affiche&#xa0;; dites «&#xa0;verset 10, verset 11&#xa0;» et il avance dans le chapitre. L’onglet BIBLE offre recherche, passages et plusieurs traductions.</translation>
    </message>
    <message>
        <source>Settings → auto-program lets confident references display without a confirm tap.</source>
        <translation>Préférences → auto-programme laisse les références sûres s’afficher sans confirmation.</translation>
    </message>
    <message>
        <source>Themes &amp; looks</source>
        <translation>Thèmes &amp; looks</translation>
    </message>
    <message>
        <source>Style the audience output in THEME / LOOKS — fonts, colors, backgrounds, alignment — per content type (lyrics vs scripture). A cue can carry its own theme. Right-click the program monitor to pick a neutral backdrop just for your monitor.</source>
        <translation>Mettez en forme la sortie public dans THÈME / LOOKS — polices, couleurs, fonds, alignement — par type de contenu (paroles ou Écritures). Un élément peut porter son propre thème. Clic droit sur le moniteur programme pour choisir un fond neutre rien que pour votre moniteur.</translation>
    </message>
    <message>
        <source>Looks let you switch a whole visual scene (theme + layers) with one click.</source>
        <translation>Les looks changent toute une scène visuelle (thème + couches) en un clic.</translation>
    </message>
    <message>
        <source>Record &amp; AI sermon notes</source>
        <translation>Enregistrement &amp; notes de prédication par IA</translation>
    </message>
    <message>
        <source>REC captures the sermon: the words, a chapter mark for each cue, and the audio as a WAV from the listening microphone (REC starts listening if it&apos;s off). Right-click REC for &apos;Transcript only&apos; if you don&apos;t need the audio. Afterwards, Past Recordings can export the transcript (TXT/SRT) and generate AI SERMON NOTES — theme, key scriptures, main points and summary — saved as a text file.</source>
        <translation>REC enregistre la prédication&#xa0;: les mots, une marque de chapitre pour chaque élément, et l’audio en WAV depuis le micro d’écoute (REC lance l’écoute si elle est arrêtée). Clic droit sur REC pour «&#xa0;Transcription seule&#xa0;» si l’audio ne vous sert pas. Ensuite, Enregistrements passés peut exporter la transcription (TXT/SRT) et générer des NOTES DE PRÉDICATION par IA — thème, passages bibliques clés, points principaux et résumé — enregistrées en fichier texte.</translation>
    </message>
    <message>
        <source>The transcript is captured whenever detection is running during a recording.</source>
        <translation>La transcription est capturée chaque fois que la détection tourne pendant un enregistrement.</translation>
    </message>
    <message>
        <source>Outputs, NDI &amp; streaming</source>
        <translation>Sorties, NDI &amp; streaming</translation>
    </message>
    <message>
        <source>In Screen Setup, map physical displays to outputs (audience / stage). QIV can send the program as NDI to OBS/vMix, record or stream it via RTMP, and take camera / DeckLink SDI / NDI as a video input. Download optional models and Bible packs from Extras Download.</source>
        <translation>Dans Configuration des écrans, associez les écrans physiques aux sorties (public / scène). QIV peut envoyer le programme en NDI vers OBS/vMix, l’enregistrer ou le diffuser en RTMP, et prendre une caméra / DeckLink SDI / NDI comme entrée vidéo. Téléchargez des modèles et des packs de Bibles facultatifs depuis Téléchargement des extras.</translation>
    </message>
    <message>
        <source>No second monitor? Disable an output and QIV previews it internally so you can rehearse.</source>
        <translation>Pas de second moniteur&#xa0;? Désactivez une sortie et QIV l’affiche en aperçu interne pour que vous puissiez répéter.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>qiv::OpenSourceLicensesDialog</name>
    <message>
        <source>Open Source Licenses</source>
        <translation>Licences open source</translation>
    </message>
    <message>
        <source>QIV Vavozarar includes the following third-party software.</source>
        <translation>QIV Vavozarar inclut les logiciels tiers suivants.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>The licence notices are missing from this copy of QIV Vavozarar — reinstall it to restore them.</source>
        <translation>Les mentions de licence manquent dans cette copie de QIV Vavozarar — réinstallez-le pour les rétablir.</translation>
    </message>
</context>
<context>
    <name>qiv::OperatorVoiceController</name>
    <message>
        <source>Voice commands need on-device Whisper, which this build doesn&apos;t include.</source>
        <translation>Les commandes vocales demandent Whisper sur l’appareil, absent de cette version.</translation>
    </message>
    <message>
        <source>Voice commands need a Whisper model. Choose one in Detection Settings.</source>
        <translation>Les commandes vocales demandent un modèle Whisper. Choisissez-en un dans Réglages de détection.</translation>
    </message>
    <message>
        <source>The voice-command model could not be loaded.</source>
        <translation>Le modèle des commandes vocales n’a pas pu être chargé.</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>Aucun micro n’a pu être ouvert pour les commandes vocales. Vérifiez qu’un micro est branché et choisi dans Réglages de détection.</translation>
    </message>
    <message>
        <source>Heard:</source>
        <translation>Entendu&#xa0;:</translation>
    </message>
</context>
<context>
    <name>qiv::OutputKindLabel</name>
    <message>
        <source>not connected</source>
        <translation>non connecté</translation>
    </message>
</context>
<context>
    <name>qiv::OutputPanel</name>
    <message>
        <source>Watch what any screen is sending out. Watching never changes what is live or streamed.</source>
        <translation>Regardez ce qu’envoie n’importe quel écran. Regarder ne change jamais ce qui est en direct ou diffusé.</translation>
    </message>
    <message>
        <source>TIMERS</source>
        <translation>MINUTEURS</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>MESSAGES</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>MACROS</translation>
    </message>
    <message>
        <source>LANES</source>
        <translation>VOIES</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>ZONES</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>ÉLÉMENT</translation>
    </message>
    <message>
        <source>SHOW</source>
        <translation>AFFICHER</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>NOIR</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>SORTIE</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>EFFACER</translation>
    </message>
    <message>
        <source>Stop showing any content — clears slide, media, blanks, and quick screen.</source>
        <translation>Ne plus rien afficher — efface diapositive, médias, noir et écran rapide.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRECT</translation>
    </message>
    <message>
        <source>TAKE</source>
        <translation>AFFICHER</translation>
    </message>
    <message>
        <source>Advance to next slide (→)</source>
        <translation>Diapositive suivante (→)</translation>
    </message>
    <message>
        <source>CLEAR TARGETS</source>
        <translation>EFFACER LES CIBLES</translation>
    </message>
    <message>
        <source>LAYERS</source>
        <translation>COUCHES</translation>
    </message>
    <message>
        <source>TXT</source>
        <translation>TXT</translation>
    </message>
    <message>
        <source>Hide the slide text on the target output(s). Click again to restore.</source>
        <translation>Masquer le texte des diapositives sur la ou les sorties cibles. Cliquez à nouveau pour rétablir.</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MÉDIAS</translation>
    </message>
    <message>
        <source>Clear the media/video layer on the target output(s). Click again to restore.</source>
        <translation>Effacer la couche média/vidéo sur la ou les sorties cibles. Cliquez à nouveau pour rétablir.</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>BDO</translation>
    </message>
    <message>
        <source>Hide the lower third. Click again to bring it back.</source>
        <translation>Masquer le bandeau. Cliquez à nouveau pour le faire revenir.</translation>
    </message>
    <message>
        <source>ALL CLR</source>
        <translation>TOUT EFF.</translation>
    </message>
    <message>
        <source>Clear all content layers at once (slide, media, video, lower third, messages). Tap again to restore.</source>
        <translation>Effacer toutes les couches de contenu d’un coup (diapositive, médias, vidéo, bandeau, messages). Touchez à nouveau pour rétablir.</translation>
    </message>
    <message>
        <source>RESTORE</source>
        <translation>RÉTABLIR</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>SORTIES</translation>
    </message>
    <message>
        <source>Hard-disable every %1 output (closes its window). Distinct from CLEAR/BLACK which just blanks the lane.</source>
        <translation>Désactiver complètement chaque sortie %1 (ferme sa fenêtre). Différent d’EFFACER/NOIR qui ne font que vider la voie.</translation>
    </message>
    <message>
        <source>Select a song cue to edit lyric presentation.</source>
        <translation>Choisissez un élément de chant pour modifier la présentation des paroles.</translation>
    </message>
    <message>
        <source>LYRICS</source>
        <translation>PAROLES</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VITESSE</translation>
    </message>
    <message>
        <source>Lines per second. 0 leaves it on auto (matcher-driven).</source>
        <translation>Lignes par seconde. 0 le laisse en automatique (piloté par la reconnaissance).</translation>
    </message>
    <message>
        <source>Save current state</source>
        <translation>Enregistrer l’état actuel</translation>
    </message>
    <message>
        <source>Capture cursor + look + blank + lane state as a new scene group</source>
        <translation>Capturer position + look + noir + voies comme nouveau groupe de tableaux</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>Nom du tableau</translation>
    </message>
    <message>
        <source>No scene groups defined. Use “Save current state” to capture the live cursor, look, blank, and lane state into a new scene group.</source>
        <translation>Aucun groupe de tableaux défini. Utilisez «&#xa0;Enregistrer l’état actuel&#xa0;» pour capturer la position en direct, le look, le noir et les voies dans un nouveau groupe de tableaux.</translation>
    </message>
    <message>
        <source>ROUTE</source>
        <translation>ROUTAGE</translation>
    </message>
    <message>
        <source>Broadcast to every output (audience + stage)</source>
        <translation>Diffuser sur toutes les sorties (public + scène)</translation>
    </message>
    <message>
        <source>Stage display only — operator → speaker channel</source>
        <translation>Écran de scène seulement — régie → orateur</translation>
    </message>
    <message>
        <source>Audience only — ticker/announcement on the projector</source>
        <translation>Public seulement — défilant/annonce sur le projecteur</translation>
    </message>
    <message>
        <source>Type a quick screen message…</source>
        <translation>Saisissez un message d’écran rapide…</translation>
    </message>
    <message>
        <source>Save current message as a preset</source>
        <translation>Enregistrer le message actuel comme préréglage</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Nom du préréglage</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Quick Screen is live</source>
        <translation>L’écran rapide est en direct</translation>
    </message>
    <message>
        <source>PRESETS</source>
        <translation>PRÉRÉGLAGES</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>RÉCENTS</translation>
    </message>
    <message>
        <source>CLEAR ALL</source>
        <translation>TOUT EFFACER</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>INACTIF</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>PROGRAM</source>
        <translation>PROGRAMME</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>SPEAKER TIMER</source>
        <translation>MINUTEUR DE L’ORATEUR</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>Arrêter le minuteur</translation>
    </message>
    <message>
        <source>START SPEAKER TIMER</source>
        <translation>LANCER LE MINUTEUR DE L’ORATEUR</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DURÉE</translation>
    </message>
    <message>
        <source>m</source>
        <translation>min</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>START</source>
        <translation>DÉMARRER</translation>
    </message>
    <message>
        <source>TIMER DISPLAY</source>
        <translation>AFFICHAGE DU MINUTEUR</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>TAILLE</translation>
    </message>
    <message>
        <source>TIME-UP</source>
        <translation>TEMPS ÉCOULÉ</translation>
    </message>
    <message>
        <source>TIME UP</source>
        <translation>TEMPS ÉCOULÉ</translation>
    </message>
    <message>
        <source>ROUTE %1</source>
        <translation>ROUTAGE %1</translation>
    </message>
    <message>
        <source>CURRENT CUE — AUTO-ADVANCING IN</source>
        <translation>ÉLÉMENT EN COURS — AVANCE AUTO DANS</translation>
    </message>
    <message>
        <source>CURRENT CUE — manual advance only</source>
        <translation>ÉLÉMENT EN COURS — avance manuelle seulement</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>Aucun élément en direct</translation>
    </message>
    <message>
        <source>No cues with auto-advance set. Add one in the cue editor (per-cue &quot;Auto Advance&quot; seconds).</source>
        <translation>Aucun élément avec avance automatique. Ajoutez-en une dans l’éditeur d’élément (secondes «&#xa0;Avance auto&#xa0;» par élément).</translation>
    </message>
    <message>
        <source>AUTO-ADVANCE CUES</source>
        <translation>ÉLÉMENTS EN AVANCE AUTO</translation>
    </message>
    <message>
        <source>TRANSCRIPT</source>
        <translation>TRANSCRIPTION</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>NOTES</translation>
    </message>
    <message>
        <source>RE-ID</source>
        <translation>RÉ-ID</translation>
    </message>
    <message>
        <source>TRANSCRIPT IDLE</source>
        <translation>TRANSCRIPTION INACTIVE</translation>
    </message>
    <message>
        <source>Start detection to see live transcription</source>
        <translation>Lancez la détection pour voir la transcription en direct</translation>
    </message>
    <message>
        <source>Sermon outline, scripture references, key points…</source>
        <translation>Plan de prédication, références bibliques, points clés…</translation>
    </message>
    <message>
        <source>Operator scratchpad — pre-service reminders, cue tweaks, audio notes…</source>
        <translation>Bloc-notes de la régie — rappels avant le culte, ajustements d’éléments, notes son…</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>MICRO PERDU</translation>
    </message>
    <message>
        <source>TRANSCRIPT LIVE</source>
        <translation>TRANSCRIPTION EN DIRECT</translation>
    </message>
    <message>
        <source>The detection microphone is gone. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>Le micro de détection a disparu. QIV n’entend rien jusqu’à son retour&#xa0;; ARRÊTER met fin à l’écoute.</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Écoute…</translation>
    </message>
    <message>
        <source>Play / pause (Space)</source>
        <translation>Lecture / pause (Espace)</translation>
    </message>
    <message>
        <source>Drag to scrub the live video</source>
        <translation>Glisser pour parcourir la vidéo en direct</translation>
    </message>
    <message>
        <source>Output volume — click to set. This shows the volume, not the signal level.</source>
        <translation>Volume de sortie — cliquez pour régler. Ceci montre le volume, pas le niveau du signal.</translation>
    </message>
    <message>
        <source>Loop this video</source>
        <translation>Lire cette vidéo en boucle</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Couper / rétablir le son</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>MUET</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ACTIVÉ</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>No zones yet. Open Venues (Ctrl+Shift+V), Initialize a room model, Add Zone, then Switch to this venue.</source>
        <translation>Aucune zone pour l’instant. Ouvrez Lieux (Ctrl+Shift+V), initialisez un modèle de salle, ajoutez une zone, puis passez à ce lieu.</translation>
    </message>
    <message>
        <source>Slide cuts</source>
        <translation>Par diapositive</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>Défilement</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>AUCUN SON</translation>
    </message>
    <message numerus="yes">
        <source>Trigger %n action(s)</source>
        <translation>
            <numerusform>Déclencher %n action</numerusform>
            <numerusform>Déclencher %n actions</numerusform>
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
        <translation>Enregistrements passés</translation>
    </message>
    <message>
        <source>PAST RECORDINGS</source>
        <translation>ENREGISTREMENTS PASSÉS</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No recordings yet.</source>
        <translation>Aucun enregistrement pour l’instant.</translation>
    </message>
    <message>
        <source>Hit the REC button in the toolbar to start one.</source>
        <translation>Appuyez sur le bouton REC de la barre d’outils pour en lancer un.</translation>
    </message>
    <message>
        <source>No transcript — run detection while recording to capture it.</source>
        <translation>Pas de transcription — lancez la détection pendant l’enregistrement pour la capturer.</translation>
    </message>
    <message numerus="yes">
        <source>%n chapter(s)</source>
        <translation>
            <numerusform>%n chapitre</numerusform>
            <numerusform>%n chapitres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transcript line(s)</source>
        <translation>
            <numerusform>%n ligne de transcription</numerusform>
            <numerusform>%n lignes de transcription</numerusform>
        </translation>
    </message>
    <message>
        <source>Show the audio in the file manager</source>
        <translation>Afficher l’audio dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Transcript-only — no audio file.</source>
        <translation>Transcription seule — pas de fichier audio.</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>Export chapter markers as SRT / VTT.</source>
        <translation>Exporter les marques de chapitre en SRT / VTT.</translation>
    </message>
    <message>
        <source>No chapter markers — captions would be empty.</source>
        <translation>Aucune marque de chapitre — les sous-titres seraient vides.</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>Export the full spoken transcript as TXT + SRT.</source>
        <translation>Exporter toute la transcription parlée en TXT + SRT.</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>Écriture…</translation>
    </message>
    <message>
        <source>AI Notes</source>
        <translation>Notes IA</translation>
    </message>
    <message>
        <source>Generate structured sermon notes from the transcript with AI, saved as a .txt.</source>
        <translation>Générer des notes de prédication structurées à partir de la transcription avec l’IA, enregistrées en .txt.</translation>
    </message>
    <message>
        <source>Export Recording Captions</source>
        <translation>Exporter les sous-titres de l’enregistrement</translation>
    </message>
    <message>
        <source>SubRip captions (*.srt);;WebVTT captions (*.vtt)</source>
        <translation>Sous-titres SubRip (*.srt);;Sous-titres WebVTT (*.vtt)</translation>
    </message>
    <message>
        <source>Captions saved</source>
        <translation>Sous-titres enregistrés</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1.</source>
        <translation>Impossible d’écrire %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write the transcript files.</source>
        <translation>Impossible d’écrire les fichiers de transcription.</translation>
    </message>
    <message>
        <source>Transcript saved</source>
        <translation>Transcription enregistrée</translation>
    </message>
    <message>
        <source>Recording has no captured transcript. Run detection while recording to capture it.</source>
        <translation>L’enregistrement n’a pas de transcription capturée. Lancez la détection pendant l’enregistrement pour la capturer.</translation>
    </message>
    <message>
        <source>Sign in to your QIV account to make AI sermon notes.</source>
        <translation>Connectez-vous à votre compte QIV pour créer des notes de prédication par IA.</translation>
    </message>
    <message>
        <source>The recording is too short to make notes from.</source>
        <translation>L’enregistrement est trop court pour en tirer des notes.</translation>
    </message>
    <message>
        <source>Sign out and sign in again to refresh your QIV account.</source>
        <translation>Déconnectez-vous puis reconnectez-vous pour actualiser votre compte QIV.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make sermon notes. Check your internet connection and try again.</source>
        <translation>Impossible de créer les notes de prédication. Vérifiez votre connexion internet et réessayez.</translation>
    </message>
    <message>
        <source>Something in this recording looked like an instruction to the AI, so the QIV service refused it. If it was ordinary speech, please tell QIV support.</source>
        <translation>Quelque chose dans cet enregistrement ressemblait à une instruction pour l’IA, le service QIV l’a donc refusé. S’il s’agissait de paroles ordinaires, merci de le signaler à l’assistance QIV.</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make notes right now. Try again in a moment.</source>
        <translation>Le service QIV ne peut pas créer de notes pour l’instant. Réessayez dans un moment.</translation>
    </message>
    <message>
        <source>SERMON NOTES — %1</source>
        <translation>NOTES DE PRÉDICATION — %1</translation>
    </message>
    <message>
        <source>Generated by QIV from the recorded transcript.</source>
        <translation>Générées par QIV à partir de la transcription enregistrée.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save sermon notes: %1</source>
        <translation>Impossible d’enregistrer les notes de prédication&#xa0;: %1</translation>
    </message>
    <message>
        <source>Sermon notes saved</source>
        <translation>Notes de prédication enregistrées</translation>
    </message>
</context>
<context>
    <name>qiv::PixabayBrowserDialog</name>
    <message>
        <source>Stock Media</source>
        <translation>Médias libres</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Search or pick a category.</source>
        <translation>Cherchez ou choisissez une catégorie.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Pixabay: %1</source>
        <translation>Pixabay&#xa0;: %1</translation>
    </message>
    <message>
        <source>Added to media library: %1</source>
        <translation>Ajouté à la médiathèque&#xa0;: %1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Aucun résultat.</translation>
    </message>
    <message>
        <source>Can&apos;t create %1</source>
        <translation>Impossible de créer %1</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Impossible d’écrire %1</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Téléchargement…</translation>
    </message>
    <message>
        <source>STOCK MEDIA · PIXABAY</source>
        <translation>MÉDIAS LIBRES · PIXABAY</translation>
    </message>
    <message>
        <source>Stock media needs a Pixabay API key. Add it as %1 (or the QIV_PIXABAY_KEY env var) — get a free key at %2.</source>
        <translation>Les médias libres de droits nécessitent une clé d’API Pixabay. Ajoutez-la comme %1 (ou dans la variable d’environnement QIV_PIXABAY_KEY) — obtenez une clé gratuite sur %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n results — click to add to the media library.</source>
        <translation>
            <numerusform>%n résultat — cliquez pour l’ajouter à la médiathèque.</numerusform>
            <numerusform>%n résultats — cliquez sur l’un d’eux pour l’ajouter à la médiathèque.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PlanningCenterDialog</name>
    <message>
        <source>Import from Planning Center</source>
        <translation>Importer depuis Planning Center</translation>
    </message>
    <message>
        <source>Pull a plan&apos;s order of service in as cues. Read-only — nothing is written back to Planning Center.</source>
        <translation>Reprendre le déroulé d’un plan sous forme d’éléments. Lecture seule — rien n’est renvoyé à Planning Center.</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>Connecté à Planning Center</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Connect Planning Center</source>
        <translation>Connecter Planning Center</translation>
    </message>
    <message>
        <source>Sign in with Planning Center in your browser, then return to QIV. Nothing is stored but a revocable access token.</source>
        <translation>Connectez-vous à Planning Center dans votre navigateur, puis revenez à QIV. Seul un jeton d’accès révocable est conservé.</translation>
    </message>
    <message>
        <source>USE A PERSONAL ACCESS TOKEN INSTEAD</source>
        <translation>UTILISER PLUTÔT UN JETON D’ACCÈS PERSONNEL</translation>
    </message>
    <message>
        <source>App ID</source>
        <translation>ID d’application</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Secret</translation>
    </message>
    <message>
        <source>Use Token</source>
        <translation>Utiliser le jeton</translation>
    </message>
    <message>
        <source>Generate a token →</source>
        <translation>Générer un jeton →</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Culte</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Déroulé</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Import Plan</source>
        <translation>Importer le plan</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Loading plans…</source>
        <translation>Chargement des plans…</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Importation…</translation>
    </message>
    <message>
        <source>Waiting for the browser…</source>
        <translation>En attente du navigateur…</translation>
    </message>
    <message>
        <source>The App ID and Secret couldn&apos;t be kept on this computer.</source>
        <translation>L’ID d’application et le secret n’ont pas pu être conservés sur cet ordinateur.</translation>
    </message>
    <message numerus="yes">
        <source>%n service type(s)</source>
        <translation>
            <numerusform>%n type de culte</numerusform>
            <numerusform>%n types de culte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plan(s)</source>
        <translation>
            <numerusform>%n plan</numerusform>
            <numerusform>%n plans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n item(s) as a new plan.</source>
        <translation>
            <numerusform>%n élément importé comme nouveau plan.</numerusform>
            <numerusform>%n éléments importés comme nouveau plan.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PowerPointImporter</name>
    <message>
        <source>Couldn&apos;t open the .pptx.</source>
        <translation>Impossible d’ouvrir le .pptx.</translation>
    </message>
    <message>
        <source>No slides found in the .pptx.</source>
        <translation>Aucune diapositive trouvée dans le .pptx.</translation>
    </message>
    <message>
        <source>Slide %1: %2</source>
        <translation>Diapositive %1 : %2</translation>
    </message>
</context>
<context>
    <name>qiv::PreachingManagerDialog</name>
    <message>
        <source>Preaching Manager</source>
        <translation>Gestion de la prédication</translation>
    </message>
    <message>
        <source>PREACHING MANAGER</source>
        <translation>GESTION DE LA PRÉDICATION</translation>
    </message>
    <message>
        <source>OUTLINE</source>
        <translation>PLAN</translation>
    </message>
    <message>
        <source>AI ASSIST</source>
        <translation>AIDE IA</translation>
    </message>
    <message>
        <source>Outline, scripture references, key points. Saved to the presentation file.</source>
        <translation>Plan, références bibliques, points clés. Enregistré dans le fichier de la présentation.</translation>
    </message>
    <message>
        <source>Anthropic-assisted outline expansion. Sends only what you type below; nothing else.</source>
        <translation>Développement du plan assisté par Anthropic. N’envoie que ce que vous saisissez ci-dessous, rien d’autre.</translation>
    </message>
    <message>
        <source>e.g. Hebrews 11:1-3</source>
        <translation>p. ex. Hébreux 11:1-3</translation>
    </message>
    <message>
        <source>SCRIPTURE / TEXT</source>
        <translation>ÉCRITURE / TEXTE</translation>
    </message>
    <message>
        <source>e.g. faith as confidence</source>
        <translation>p. ex. la foi comme assurance</translation>
    </message>
    <message>
        <source>ANGLE / THEME</source>
        <translation>ANGLE / THÈME</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Append to outline</source>
        <translation>Ajouter au plan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>qiv::PreferencesDialog</name>
    <message numerus="yes">
        <source>%n chapter(s) from online Bibles are saved on this computer (%1).</source>
        <translation>
            <numerusform>%n chapitre de Bibles en ligne est enregistré sur cet ordinateur (%1).</numerusform>
            <numerusform>%n chapitres de Bibles en ligne sont enregistrés sur cet ordinateur (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This deletes the %n chapter(s) (%1) saved from online Bibles such as NIV or ESV. Bibles that came with QIV or that you downloaded stay. A deleted chapter downloads again the next time you open it.</source>
        <translation>
            <numerusform>Ceci supprime le %n chapitre (%1) enregistré depuis des Bibles en ligne comme NIV ou ESV. Les Bibles fournies avec QIV ou que vous avez téléchargées restent. Un chapitre supprimé se télécharge à nouveau la prochaine fois que vous l’ouvrez.</numerusform>
            <numerusform>Ceci supprime les %n chapitres (%1) enregistrés depuis des Bibles en ligne comme NIV ou ESV. Les Bibles fournies avec QIV ou que vous avez téléchargées restent. Un chapitre supprimé se télécharge à nouveau la prochaine fois que vous l’ouvrez.</numerusform>
        </translation>
    </message>
    <message>
        <source>Shared Library</source>
        <translation>Bibliothèque partagée</translation>
    </message>
    <message>
        <source>Each computer keeps its own screens and audio devices for a venue. Pictures and videos aren&apos;t shared yet: they stay on each computer.</source>
        <translation>Chaque ordinateur garde ses propres écrans et périphériques audio pour un lieu. Les images et vidéos ne sont pas encore partagées&#xa0;: elles restent sur chaque ordinateur.</translation>
    </message>
    <message>
        <source>Sync this computer&apos;s library</source>
        <translation>Synchroniser la bibliothèque de cet ordinateur</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>It never syncs during a service: it waits until the service ends.</source>
        <translation>Jamais de synchronisation pendant un culte&#xa0;: elle attend la fin du culte.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>PREFERENCES</source>
        <translation>PRÉFÉRENCES</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bible</translation>
    </message>
    <message>
        <source>ATEM</source>
        <translation>ATEM</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>AVANCÉ</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Détection</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Show advanced</source>
        <translation>Options avancées</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>qiv::PresentationDialog</name>
    <message>
        <source>Edit Presentation</source>
        <translation>Modifier la présentation</translation>
    </message>
    <message>
        <source>New Presentation</source>
        <translation>Nouvelle présentation</translation>
    </message>
    <message>
        <source>EDIT PRESENTATION</source>
        <translation>MODIFIER LA PRÉSENTATION</translation>
    </message>
    <message>
        <source>NEW PRESENTATION</source>
        <translation>NOUVELLE PRÉSENTATION</translation>
    </message>
    <message>
        <source>Updates Library + placed cues</source>
        <translation>Met à jour la bibliothèque + les éléments placés</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>Enregistré dans la bibliothèque</translation>
    </message>
    <message>
        <source>Presentation title</source>
        <translation>Titre de la présentation</translation>
    </message>
    <message>
        <source>Add Slide</source>
        <translation>Ajouter une diapositive</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>Add Presentation</source>
        <translation>Ajouter la présentation</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Remove slide</source>
        <translation>Retirer la diapositive</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>Cette diapositive est une image. L’image reste telle quelle&#xa0;; vous pouvez ajouter des notes de l’orateur.</translation>
    </message>
    <message>
        <source>Words on screen</source>
        <translation>Mots à l’écran</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>NOTES DE L’ORATEUR</translation>
    </message>
    <message>
        <source>SLIDE %1</source>
        <translation>DIAPOSITIVE %1</translation>
    </message>
</context>
<context>
    <name>qiv::PresetNames</name>
    <message>
        <source>Clean Text</source>
        <translation>Texte épuré</translation>
    </message>
    <message>
        <source>Solid Band</source>
        <translation>Bande pleine</translation>
    </message>
    <message>
        <source>Gradient Fade</source>
        <translation>Fondu dégradé</translation>
    </message>
    <message>
        <source>Parallel Lines</source>
        <translation>Lignes parallèles</translation>
    </message>
    <message>
        <source>Rise &amp; Reveal</source>
        <translation>Montée et révélation</translation>
    </message>
    <message>
        <source>Word by Word</source>
        <translation>Mot par mot</translation>
    </message>
    <message>
        <source>Accent Wipe</source>
        <translation>Balayage d’accent</translation>
    </message>
    <message>
        <source>Lines Draw Out</source>
        <translation>Lignes qui s’étirent</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Fondu entrant</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Montée</translation>
    </message>
    <message>
        <source>Drop in</source>
        <translation>Chute</translation>
    </message>
    <message>
        <source>Slide from left</source>
        <translation>Glisser depuis la gauche</translation>
    </message>
    <message>
        <source>Slide from right</source>
        <translation>Glisser depuis la droite</translation>
    </message>
    <message>
        <source>Wipe right</source>
        <translation>Balayage vers la droite</translation>
    </message>
    <message>
        <source>Wipe left</source>
        <translation>Balayage vers la gauche</translation>
    </message>
    <message>
        <source>Wipe up</source>
        <translation>Balayage vers le haut</translation>
    </message>
    <message>
        <source>Wipe down</source>
        <translation>Balayage vers le bas</translation>
    </message>
    <message>
        <source>Emerge upward</source>
        <translation>Émerger vers le haut</translation>
    </message>
    <message>
        <source>Emerge downward</source>
        <translation>Émerger vers le bas</translation>
    </message>
    <message>
        <source>Emerge rightward</source>
        <translation>Émerger vers la droite</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>Pop</translation>
    </message>
    <message>
        <source>Grow from centre</source>
        <translation>Agrandir depuis le centre</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Fondu sortant</translation>
    </message>
    <message>
        <source>Drop away</source>
        <translation>Chute sortante</translation>
    </message>
    <message>
        <source>Rise away</source>
        <translation>Montée sortante</translation>
    </message>
    <message>
        <source>Slide to left</source>
        <translation>Glisser vers la gauche</translation>
    </message>
    <message>
        <source>Slide to right</source>
        <translation>Glisser vers la droite</translation>
    </message>
    <message>
        <source>Sink downward</source>
        <translation>Plonger vers le bas</translation>
    </message>
    <message>
        <source>Sink upward</source>
        <translation>Plonger vers le haut</translation>
    </message>
    <message>
        <source>Sink leftward</source>
        <translation>Plonger vers la gauche</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Rétrécir</translation>
    </message>
    <message>
        <source>Blur out</source>
        <translation>Flou sortant</translation>
    </message>
    <message>
        <source>Reference Tab</source>
        <translation>Onglet de référence</translation>
    </message>
    <message>
        <source>Quote Card</source>
        <translation>Carte citation</translation>
    </message>
    <message>
        <source>Wide Band</source>
        <translation>Bande large</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minimal</translation>
    </message>
    <message>
        <source>Tab Drop</source>
        <translation>Onglet tombant</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Machine à écrire</translation>
    </message>
    <message>
        <source>Ribbon Unfold</source>
        <translation>Ruban déplié</translation>
    </message>
    <message>
        <source>Reference First</source>
        <translation>Référence d’abord</translation>
    </message>
    <message>
        <source>Classic Bar</source>
        <translation>Barre classique</translation>
    </message>
    <message>
        <source>Full-Width Band</source>
        <translation>Bande pleine largeur</translation>
    </message>
    <message>
        <source>Name Bug</source>
        <translation>Étiquette de nom</translation>
    </message>
    <message>
        <source>Centered Card</source>
        <translation>Carte centrée</translation>
    </message>
    <message>
        <source>Wipe Bar</source>
        <translation>Barre balayée</translation>
    </message>
    <message>
        <source>Line Draw</source>
        <translation>Tracé de ligne</translation>
    </message>
    <message>
        <source>Split Bar</source>
        <translation>Barre scindée</translation>
    </message>
    <message>
        <source>Glass Panel</source>
        <translation>Panneau de verre</translation>
    </message>
    <message>
        <source>Kinetic Type</source>
        <translation>Texte cinétique</translation>
    </message>
    <message>
        <source>Scripture Tag</source>
        <translation>Étiquette biblique</translation>
    </message>
    <message>
        <source>Social Handle</source>
        <translation>Compte social</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>Bandeau défilant</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruv6Importer</name>
    <message>
        <source>Couldn&apos;t read %1 as text.</source>
        <translation>Impossible de lire %1 comme texte.</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv 6 document QIV can read.</source>
        <translation>Pas un document ProRevozoruv 6 lisible par QIV.</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvPlaylist</name>
    <message>
        <source>Could not open %1</source>
        <translation>Impossible d’ouvrir %1</translation>
    </message>
    <message>
        <source>That .proPlaylist has no playlist data inside it.</source>
        <translation>Ce .proPlaylist ne contient aucune donnée de playlist.</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (unreadable).</source>
        <translation>Pas une playlist ProRevozoruv (illisible).</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (no root).</source>
        <translation>Pas une playlist ProRevozoruv (pas de racine).</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvTheme</name>
    <message>
        <source>Could not open %1</source>
        <translation>Impossible d’ouvrir %1</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv theme (unreadable).</source>
        <translation>Pas un thème ProRevozoruv (illisible).</translation>
    </message>
    <message>
        <source>No text elements in that theme.</source>
        <translation>Aucun élément de texte dans ce thème.</translation>
    </message>
</context>
<context>
    <name>qiv::ProgramChapters</name>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
</context>
<context>
    <name>qiv::ProgramRecorder</name>
    <message>
        <source>Recording didn&apos;t start: %1</source>
        <translation>L’enregistrement n’a pas démarré&#xa0;: %1</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>aucun enregistreur</translation>
    </message>
    <message>
        <source>The recording couldn&apos;t be finished: %1</source>
        <translation>L’enregistrement n’a pas pu être finalisé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full.</source>
        <translation>Enregistrement arrêté&#xa0;: le disque des enregistrements est plein.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes.</source>
        <translation>Enregistrement arrêté&#xa0;: le disque des enregistrements n’accepte plus d’écriture.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. The file is saved up to %1.</source>
        <translation>Enregistrement arrêté&#xa0;: le disque des enregistrements est plein. Le fichier est enregistré jusqu’à %1.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. The file is saved up to %1.</source>
        <translation>Enregistrement arrêté&#xa0;: le disque des enregistrements n’accepte plus d’écriture. Le fichier est enregistré jusqu’à %1.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. Nothing of it could be saved.</source>
        <translation>Enregistrement arrêté&#xa0;: le disque des enregistrements est plein. Rien n’a pu en être enregistré.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. Nothing of it could be saved.</source>
        <translation>Enregistrement arrêté&#xa0;: le disque des enregistrements n’accepte plus d’écriture. Rien n’a pu en être enregistré.</translation>
    </message>
</context>
<context>
    <name>qiv::PropOverlayEditorDialog</name>
    <message>
        <source>Logo / Watermark</source>
        <translation>Logo / filigrane</translation>
    </message>
    <message>
        <source>LOGO / WATERMARK</source>
        <translation>LOGO / FILIGRANE</translation>
    </message>
    <message>
        <source>Show on output</source>
        <translation>Afficher sur la sortie</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Aucune image choisie</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>Choisir une image…</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Choose Logo Image</source>
        <translation>Choisir l’image du logo</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp)</source>
        <translation>Images (*.png *.jpg *.jpeg *.gif *.bmp)</translation>
    </message>
</context>
<context>
    <name>qiv::QivDocumentIO</name>
    <message>
        <source>Imported “%1” to the running order</source>
        <translation>«&#xa0;%1&#xa0;» importé dans le déroulé</translation>
    </message>
    <message>
        <source>Imported “%1” to the Library</source>
        <translation>«&#xa0;%1&#xa0;» importé dans la bibliothèque</translation>
    </message>
    <message>
        <source>“%1” has no songs QIV could read</source>
        <translation>«&#xa0;%1&#xa0;» n’a aucun chant lisible par QIV</translation>
    </message>
    <message>
        <source>Imported theme “%1”</source>
        <translation>Thème «&#xa0;%1&#xa0;» importé</translation>
    </message>
    <message>
        <source>Imported %1 · %2 · %3 from %4</source>
        <translation>%1 · %2 · %3 importés depuis %4</translation>
    </message>
    <message>
        <source>Current Service</source>
        <translation>Culte actuel</translation>
    </message>
    <message>
        <source>The running order at backup time</source>
        <translation>Le déroulé au moment de la sauvegarde</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 to Documents › QIV Vavozarar</source>
        <translation>%1 · %2 · %3 sauvegardés dans Documents › QIV Vavozarar</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 · %4 to Documents › QIV Vavozarar</source>
        <translation>%1 · %2 · %3 · %4 sauvegardés dans Documents › QIV Vavozarar</translation>
    </message>
    <message>
        <source>%1 — %2 couldn&apos;t be written</source>
        <translation>%1 — %2 n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1</source>
        <translation>Impossible d’écrire %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a staging folder</source>
        <translation>Impossible de créer un dossier intermédiaire</translation>
    </message>
    <message>
        <source>a licensed translation</source>
        <translation>une traduction sous licence</translation>
    </message>
    <message>
        <source>[%1 — licensed translation; text not exported. Open this item in QIV Vavozarar to display the text.]</source>
        <translation>[%1 — traduction sous licence&#xa0;; texte non exporté. Ouvrez cet élément dans QIV Vavozarar pour afficher le texte.]</translation>
    </message>
    <message numerus="yes">
        <source>Imported service “%1” · %n song(s)</source>
        <translation>
            <numerusform>Culte « %1 » importé · %n chant</numerusform>
            <numerusform>Culte « %1 » importé · %n chants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>%n chant</numerusform>
            <numerusform>%n chants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>%n thème</numerusform>
            <numerusform>%n thèmes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s)</source>
        <translation>
            <numerusform>%n culte</numerusform>
            <numerusform>%n cultes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>%n présentation</numerusform>
            <numerusform>%n présentations</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::QuickScreensDialog</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>Écran rapide</translation>
    </message>
    <message>
        <source>QUICK SCREEN</source>
        <translation>ÉCRAN RAPIDE</translation>
    </message>
    <message>
        <source>Text to push</source>
        <translation>Texte à envoyer</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Routage</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>Public</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>RÉCENTS</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Type a message above to start a recent shelf.</source>
        <translation>Saisissez un message ci-dessus pour commencer une liste de récents.</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>Effacer l’écran</translation>
    </message>
    <message>
        <source>Push to audience</source>
        <translation>Envoyer au public</translation>
    </message>
    <message>
        <source>Push to stage</source>
        <translation>Envoyer sur la scène</translation>
    </message>
    <message>
        <source>Push to all screens</source>
        <translation>Envoyer sur tous les écrans</translation>
    </message>
</context>
<context>
    <name>qiv::ReadingPlansDialog</name>
    <message>
        <source>Reading Plans</source>
        <translation>Plans de lecture</translation>
    </message>
    <message>
        <source>READING PLANS</source>
        <translation>PLANS DE LECTURE</translation>
    </message>
    <message>
        <source>Bible in a Year</source>
        <translation>La Bible en un an</translation>
    </message>
    <message>
        <source>Tandem</source>
        <translation>Tandem</translation>
    </message>
    <message>
        <source>Psalms &amp; Proverbs (30-day)</source>
        <translation>Psaumes &amp; Proverbes (30 jours)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>TODAY · DAY %1</source>
        <translation>AUJOURD’HUI · JOUR %1</translation>
    </message>
    <message>
        <source>Added ✓</source>
        <translation>Ajouté ✓</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Add cue</source>
        <translation>Ajouter un élément</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingExtrasSection</name>
    <message>
        <source>Save to</source>
        <translation>Enregistrer dans</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>Utiliser le défaut</translation>
    </message>
    <message>
        <source>The chosen folder can&apos;t be reached (is the drive plugged in?). Recordings go to the default folder until it is back.</source>
        <translation>Le dossier choisi est inaccessible (le disque est-il branché&#xa0;?). Les enregistrements vont dans le dossier par défaut jusqu’à son retour.</translation>
    </message>
    <message>
        <source>Split files</source>
        <translation>Découper les fichiers</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>By size</source>
        <translation>Par taille</translation>
    </message>
    <message>
        <source>By length</source>
        <translation>Par durée</translation>
    </message>
    <message>
        <source>A long recording is saved as several files, one after another, with nothing lost between them.</source>
        <translation>Un long enregistrement est sauvegardé en plusieurs fichiers à la suite, sans rien perdre entre eux.</translation>
    </message>
    <message>
        <source>Also record each screen (ISO)</source>
        <translation>Enregistrer aussi chaque écran (ISO)</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Utiliser ce dossier</translation>
    </message>
    <message>
        <source>No screens set up yet.</source>
        <translation>Aucun écran configuré pour l’instant.</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>transparent</translation>
    </message>
    <message>
        <source>QIV Recordings (default)</source>
        <translation>Enregistrements QIV (par défaut)</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n screen(s), each to its own file.</source>
        <translation>
            <numerusform>Enregistrement de %n écran, dans son propre fichier.</numerusform>
            <numerusform>Enregistrement de %n écrans, chacun dans son propre fichier.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n screen file(s).</source>
        <translation>
            <numerusform>%n fichier d’écran enregistré.</numerusform>
            <numerusform>%n fichiers d’écran enregistrés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Starts and stops with Record Program. Every file begins on the same frame.</source>
        <translation>Démarre et s’arrête avec Enregistrer le programme. Chaque fichier commence sur la même image.</translation>
    </message>
    <message numerus="yes">
        <source>The last recording was saved as %n files.</source>
        <translation>
            <numerusform>Le dernier enregistrement a été sauvegardé en %n fichier.</numerusform>
            <numerusform>Le dernier enregistrement a été sauvegardé en %n fichiers.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracks</name>
    <message>
        <source>the separate audio tracks did not open</source>
        <translation>les pistes audio séparées ne se sont pas ouvertes</translation>
    </message>
    <message>
        <source>couldn&apos;t put the chaptered file in place</source>
        <translation>impossible de mettre en place le fichier avec chapitres</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file for chapters</source>
        <translation>impossible de rouvrir le fichier pour les chapitres</translation>
    </message>
    <message>
        <source>couldn&apos;t read the file for chapters</source>
        <translation>impossible de lire le fichier pour les chapitres</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the chaptered file</source>
        <translation>impossible de préparer le fichier avec chapitres</translation>
    </message>
    <message>
        <source>couldn&apos;t copy the streams</source>
        <translation>impossible de copier les flux</translation>
    </message>
    <message>
        <source>couldn&apos;t write the chaptered file</source>
        <translation>impossible d’écrire le fichier avec chapitres</translation>
    </message>
    <message>
        <source>couldn&apos;t start the chaptered file</source>
        <translation>impossible de démarrer le fichier avec chapitres</translation>
    </message>
    <message>
        <source>couldn&apos;t finish the chaptered file</source>
        <translation>impossible de finaliser le fichier avec chapitres</translation>
    </message>
    <message>
        <source>the parts of the recording don&apos;t match</source>
        <translation>les parties de l’enregistrement ne correspondent pas</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracksSection</name>
    <message>
        <source>Separate audio tracks</source>
        <translation>Pistes audio séparées</translation>
    </message>
    <message>
        <source>Track 1 the program mix, track 2 the microphone alone, track 3 QIV’s sound alone — for editing afterwards. Players play track 1. Recordings mark a chapter at every cue.</source>
        <translation>Piste 1 le mix programme, piste 2 le micro seul, piste 3 le son de QIV seul — pour le montage ensuite. Les lecteurs jouent la piste 1. Les enregistrements marquent un chapitre à chaque élément.</translation>
    </message>
</context>
<context>
    <name>qiv::ReferenceScannerDialog</name>
    <message>
        <source>Drop a bulletin image here or pick a file.</source>
        <translation>Déposez ici une image du bulletin ou choisissez un fichier.</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>Scanner de références</translation>
    </message>
    <message>
        <source>Pick image…</source>
        <translation>Choisir une image…</translation>
    </message>
    <message>
        <source>Paste text instead</source>
        <translation>Coller du texte à la place</translation>
    </message>
    <message>
        <source>Paste or type the bulletin text — references are detected as you edit.</source>
        <translation>Collez ou saisissez le texte du bulletin — les références sont détectées pendant la saisie.</translation>
    </message>
    <message numerus="yes">
        <source>%n REF(S) DETECTED</source>
        <translation>
            <numerusform>%n RÉFÉRENCE DÉTECTÉE</numerusform>
            <numerusform>%n RÉFÉRENCES DÉTECTÉES</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick different…</source>
        <translation>Choisir une autre…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Pick image</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</source>
        <translation>Images (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the image.</source>
        <translation>Impossible de lire l’image.</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Analyse…</translation>
    </message>
    <message>
        <source>This computer can&apos;t read text from pictures: no text recognition language is installed. Install the Tesseract language data (the tesseract-ocr-eng package, or the one for your language), or paste the bulletin&apos;s text below.</source>
        <translation>Cet ordinateur ne peut pas lire le texte des images&#xa0;: aucune langue de reconnaissance de texte n’est installée. Installez les données de langue Tesseract (le paquet tesseract-ocr-eng, ou celui de votre langue), ou collez le texte du bulletin ci-dessous.</translation>
    </message>
    <message>
        <source>Add as scripture cue</source>
        <translation>Ajouter comme élément d’Écritures</translation>
    </message>
    <message>
        <source>REFERENCE SCANNER</source>
        <translation>SCANNER DE RÉFÉRENCES</translation>
    </message>
    <message>
        <source>RECOGNIZED TEXT</source>
        <translation>TEXTE RECONNU</translation>
    </message>
</context>
<context>
    <name>qiv::ReflowEditorDialog</name>
    <message>
        <source>Reflow</source>
        <translation>Redistribuer</translation>
    </message>
    <message>
        <source>REFLOW</source>
        <translation>REDISTRIBUER</translation>
    </message>
    <message>
        <source>(no live cue)</source>
        <translation>(aucun élément en direct)</translation>
    </message>
    <message>
        <source>Add section</source>
        <translation>Ajouter une section</translation>
    </message>
    <message>
        <source>Changes save as you type.</source>
        <translation>Les modifications sont enregistrées pendant la saisie.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>Nom de section</translation>
    </message>
    <message>
        <source>Delete this section</source>
        <translation>Supprimer cette section</translation>
    </message>
</context>
<context>
    <name>qiv::RemoteApprovalBanner</name>
    <message>
        <source>Every phone that waits is listed in Preferences › Network.</source>
        <translation>Chaque téléphone en attente est listé dans Préférences › Réseau.</translation>
    </message>
    <message>
        <source>PHONE REMOTE</source>
        <translation>TÉLÉCOMMANDE PAR TÉLÉPHONE</translation>
    </message>
    <message>
        <source>Until you answer, it can do nothing.</source>
        <translation>Tant que vous ne répondez pas, il ne peut rien faire.</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Allow ‘%1’ to control QIV?</source>
        <translation>Autoriser «&#xa0;%1&#xa0;» à contrôler QIV&#xa0;?</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 de plus</translation>
    </message>
</context>
<context>
    <name>qiv::RemotePhonesPanel</name>
    <message>
        <source>Phone remote</source>
        <translation>Télécommande par téléphone</translation>
    </message>
    <message>
        <source>Let phones connect (QIV Vavozarar Remote)</source>
        <translation>Laisser les téléphones se connecter (QIV Vavozarar Remote)</translation>
    </message>
    <message>
        <source>Off closes every phone’s connection.</source>
        <translation>Désactivé coupe la connexion de chaque téléphone.</translation>
    </message>
    <message>
        <source>Approve new phones automatically</source>
        <translation>Accepter automatiquement les nouveaux téléphones</translation>
    </message>
    <message>
        <source>Any phone on this network could then control QIV.</source>
        <translation>N’importe quel téléphone de ce réseau pourrait alors contrôler QIV.</translation>
    </message>
    <message>
        <source>A phone is recognised by its network address — if it gets a new one, it asks again.</source>
        <translation>Un téléphone est reconnu par son adresse réseau — s’il en reçoit une nouvelle, il redemande.</translation>
    </message>
    <message>
        <source>Waiting for approval</source>
        <translation>En attente d’accord</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Approved phones</source>
        <translation>Téléphones acceptés</translation>
    </message>
    <message>
        <source>No phones approved yet.</source>
        <translation>Aucun téléphone accepté pour l’instant.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Turned away this session</source>
        <translation>Refusés pendant cette session</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvEngine</name>
    <message>
        <source>Lower Third — Static</source>
        <translation>Bandeau — statique</translation>
    </message>
    <message>
        <source>Lower Third — Animated</source>
        <translation>Bandeau — animé</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvWindow</name>
    <message>
        <source>Vavozarar View</source>
        <translation>Vue Vavozarar</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>MAINTENANT</translation>
    </message>
    <message>
        <source>The audience screen is black.</source>
        <translation>L’écran public est au noir.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SUIVANT</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>NOTES DE L’ORATEUR</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Follow by voice</source>
        <translation>Suivre à la voix</translation>
    </message>
    <message>
        <source>Advance the slides as you talk through your notes. Start listening first.</source>
        <translation>Avancer les diapositives pendant que vous parcourez vos notes à voix haute. Lancez d’abord l’écoute.</translation>
    </message>
    <message>
        <source>Notes size</source>
        <translation>Taille des notes</translation>
    </message>
    <message>
        <source>Smaller notes</source>
        <translation>Notes plus petites</translation>
    </message>
    <message>
        <source>Larger notes</source>
        <translation>Notes plus grandes</translation>
    </message>
    <message>
        <source>Nothing on screen</source>
        <translation>Rien à l’écran</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>Diapositive %1 sur %2</translation>
    </message>
    <message>
        <source>No notes for this slide.</source>
        <translation>Aucune note pour cette diapositive.</translation>
    </message>
    <message>
        <source>SEARCHING</source>
        <translation>RECHERCHE</translation>
    </message>
    <message>
        <source>FOLLOWING</source>
        <translation>SUIT</translation>
    </message>
    <message>
        <source>OFF SCRIPT</source>
        <translation>HORS SCRIPT</translation>
    </message>
    <message>
        <source>No timer running</source>
        <translation>Aucun minuteur en cours</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>DÉPASSEMENT %1</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>SUIVANT DANS %1</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpDestination</name>
    <message>
        <source>the server refused the stream — check the stream key</source>
        <translation>le serveur a refusé le stream — vérifiez la clé de stream</translation>
    </message>
    <message>
        <source>the WHIP server refused the stream or the WebRTC connection failed — check the address and token</source>
        <translation>le serveur WHIP a refusé le stream ou la connexion WebRTC a échoué — vérifiez l’adresse et le jeton</translation>
    </message>
    <message>
        <source>the server refused the stream</source>
        <translation>le serveur a refusé le stream</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>le FFmpeg de cette version n’a pas SRT (il faut le recompiler avec libsrt)</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no WHIP (it needs rebuilding with the whip muxer)</source>
        <translation>le FFmpeg de cette version n’a pas WHIP (il faut le recompiler avec le muxer WHIP)</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the stream</source>
        <translation>impossible de préparer le stream</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>échec de la préparation vidéo</translation>
    </message>
    <message>
        <source>audio setup failed</source>
        <translation>échec de la préparation audio</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>la reconnexion a abandonné</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpStreamOutput</name>
    <message>
        <source>no %1 encoder opened on this PC (%2)</source>
        <translation>aucun encodeur %1 ne s’est ouvert sur ce PC (%2)</translation>
    </message>
    <message>
        <source>Destination %1</source>
        <translation>Destination %1</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — RTMP here carries H.264 only; give this destination its own H.264 output</source>
        <translation>la destination n’accepte pas ce codec — le RTMP ne porte ici que du H.264&#xa0;; donnez à cette destination sa propre sortie H.264</translation>
    </message>
    <message>
        <source>this PC couldn&apos;t start its encoder — %1</source>
        <translation>ce PC n’a pas pu démarrer son encodeur — %1</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no Opus encoder for WHIP</source>
        <translation>le FFmpeg de cette version n’a pas d’encodeur Opus pour WHIP</translation>
    </message>
</context>
<context>
    <name>qiv::SceneGoLiveQuestion</name>
    <message>
        <source>Go live now?</source>
        <translation>Passer en direct maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Scene “%1” has switched. Going live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>Le tableau «&#xa0;%1&#xa0;» a basculé. Passer en direct utilise les destinations et réglages du panneau Stream.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
</context>
<context>
    <name>qiv::ScreenSetupDialog</name>
    <message>
        <source>Stage Layout</source>
        <translation>Disposition de scène</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>%1° left</source>
        <translation>%1° à gauche</translation>
    </message>
    <message>
        <source>%1° right</source>
        <translation>%1° à droite</translation>
    </message>
    <message>
        <source>Pick your headphones in the Headphones row first.</source>
        <translation>Choisissez d’abord votre casque dans la ligne Casque.</translation>
    </message>
    <message>
        <source>The headphones aren’t connected — plug them in, or pick them again in the Headphones row.</source>
        <translation>Le casque n’est pas branché — branchez-le, ou choisissez-le à nouveau dans la ligne Casque.</translation>
    </message>
    <message>
        <source>The headphones’ outputs are taken by %1 — move it to another output.</source>
        <translation>Les sorties du casque sont prises par %1 — déplacez-le vers une autre sortie.</translation>
    </message>
    <message>
        <source>The headphones aren’t routed yet — pick their device and free outputs first.</source>
        <translation>Le casque n’est pas encore routé — choisissez d’abord son périphérique et des sorties libres.</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>Casque</translation>
    </message>
    <message>
        <source>Front-of-house</source>
        <translation>Façade</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>Retour de scène</translation>
    </message>
    <message>
        <source>default</source>
        <translation>par défaut</translation>
    </message>
    <message>
        <source>Screen Setup</source>
        <translation>Configuration des écrans</translation>
    </message>
    <message>
        <source>Assign each output to a physical display, or leave unassigned to run windowed.</source>
        <translation>Attribuez chaque sortie à un écran physique, ou laissez-la non attribuée pour l’afficher en fenêtre.</translation>
    </message>
    <message>
        <source>Identify: Screens</source>
        <translation>Identifier&#xa0;: écrans</translation>
    </message>
    <message>
        <source>Flash a number on each connected display.</source>
        <translation>Afficher un numéro sur chaque écran branché.</translation>
    </message>
    <message>
        <source>Identify: Outputs</source>
        <translation>Identifier&#xa0;: sorties</translation>
    </message>
    <message>
        <source>Flash each assigned output&apos;s role on its display.</source>
        <translation>Afficher le rôle de chaque sortie attribuée sur son écran.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Click to choose where this screen goes</source>
        <translation>Cliquez pour choisir où va cet écran</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source> · primary</source>
        <translation> · principal</translation>
    </message>
    <message>
        <source>  ADVANCED — RENDERER · NDI</source>
        <translation>  AVANCÉ — MOTEUR DE RENDU · NDI</translation>
    </message>
    <message>
        <source>Out %1</source>
        <translation>Sortie %1</translation>
    </message>
    <message>
        <source>Which outputs of the device this feed uses</source>
        <translation>Quelles sorties du périphérique ce flux utilise</translation>
    </message>
    <message>
        <source>Stereo pair</source>
        <translation>Paire stéréo</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Test tone</source>
        <translation>Son test</translation>
    </message>
    <message>
        <source>Plays a 2-second 1 kHz tone on these outputs only, so you can hear where they go.</source>
        <translation>Joue un son de 2 secondes à 1 kHz sur ces sorties seulement, pour entendre où elles vont.</translation>
    </message>
    <message>
        <source>That output isn’t routed yet — pick a device and free outputs first.</source>
        <translation>Cette sortie n’est pas encore routée — choisissez d’abord un périphérique et des sorties libres.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Test voice</source>
        <translation>Voix test</translation>
    </message>
    <message>
        <source>OUTPUT ROUTING</source>
        <translation>ROUTAGE DES SORTIES</translation>
    </message>
    <message>
        <source>Spatial Audio</source>
        <translation>Audio spatial</translation>
    </message>
    <message>
        <source>Hear the service in headphones as if you were in the room. The speakers aren&apos;t affected.</source>
        <translation>Écoutez le culte au casque comme si vous étiez dans la salle. Les haut-parleurs ne sont pas touchés.</translation>
    </message>
    <message>
        <source>Assigned device not connected</source>
        <translation>Périphérique attribué non branché</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Congregation speakers — media and video audio.</source>
        <translation>Haut-parleurs de l’assemblée — son des médias et de la vidéo.</translation>
    </message>
    <message>
        <source>Stage wedge / IEM feed. The same cue, its own device.</source>
        <translation>Retour de scène / flux IEM. Le même élément, son propre périphérique.</translation>
    </message>
    <message>
        <source>Where the spatial mix plays</source>
        <translation>Où joue le mix spatial</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>TRADUCTIONS</translation>
    </message>
    <message>
        <source>No device</source>
        <translation>Aucun périphérique</translation>
    </message>
    <message>
        <source>In the headphones:</source>
        <translation>Dans le casque&#xa0;:</translation>
    </message>
    <message>
        <source>Choose where this language sounds in the headphones</source>
        <translation>Choisissez où cette langue se place dans le casque</translation>
    </message>
    <message>
        <source>Plays a short sound in the headphones from where the slider points. Move the slider while it plays.</source>
        <translation>Joue un court son dans le casque depuis la direction du curseur. Déplacez le curseur pendant la lecture.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <source>Language code (es, fr, yo…)</source>
        <translation>Code de langue (es, fr, yo…)</translation>
    </message>
    <message>
        <source>Add language</source>
        <translation>Ajouter une langue</translation>
    </message>
    <message>
        <source>Use a language code: letters, digits and “-”, at most 16.</source>
        <translation>Utilisez un code de langue&#xa0;: lettres, chiffres et «&#xa0;-&#xa0;», 16 au plus.</translation>
    </message>
    <message>
        <source>%1 is already listed.</source>
        <translation>%1 est déjà dans la liste.</translation>
    </message>
    <message>
        <source>Routing only — QIV does not record an interpreter&apos;s microphone.</source>
        <translation>Routage seulement — QIV n’enregistre pas le micro d’un interprète.</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>Public</translation>
    </message>
    <message>
        <source>Windowed — no display assigned</source>
        <translation>En fenêtre — aucun écran attribué</translation>
    </message>
    <message>
        <source>Remove this output</source>
        <translation>Retirer cette sortie</translation>
    </message>
    <message>
        <source>Screen Color</source>
        <translation>Couleur de l’écran</translation>
    </message>
    <message>
        <source>NDI — “%1” on the network</source>
        <translation>NDI — «&#xa0;%1&#xa0;» sur le réseau</translation>
    </message>
    <message>
        <source>Spout — “%1” on this PC</source>
        <translation>Spout — «&#xa0;%1&#xa0;» sur ce PC</translation>
    </message>
    <message>
        <source>Not in use — nothing opens</source>
        <translation>Inutilisé — rien ne s’ouvre</translation>
    </message>
    <message>
        <source>Windowed — a window on this PC</source>
        <translation>En fenêtre — une fenêtre sur ce PC</translation>
    </message>
    <message>
        <source>Spout — share with apps on this PC</source>
        <translation>Spout — partager avec les applications de ce PC</translation>
    </message>
    <message>
        <source>NDI — send over the network</source>
        <translation>NDI — envoyer sur le réseau</translation>
    </message>
    <message>
        <source>TRANSPARENCY</source>
        <translation>TRANSPARENCE</translation>
    </message>
    <message>
        <source>An ordinary feed draws on black, which a switcher cannot key. Sent with transparency, whatever this screen&apos;s Look does not draw comes through clear, so the switcher lays it over camera.</source>
        <translation>Un flux ordinaire se dessine sur du noir, qu’un mélangeur ne peut pas incruster. Envoyé avec transparence, tout ce que le look de cet écran ne dessine pas passe en clair, et le mélangeur le pose sur la caméra.</translation>
    </message>
    <message>
        <source>Off — draw on black</source>
        <translation>Désactivé — dessiner sur du noir</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Directe</translation>
    </message>
    <message>
        <source>Premultiplied</source>
        <translation>Prémultipliée</translation>
    </message>
    <message>
        <source>Most NDI receivers expect Straight. Choose Premultiplied only if yours asks for it — soft edges will key too dark otherwise.</source>
        <translation>La plupart des récepteurs NDI attendent Directe. Ne choisissez Prémultipliée que si le vôtre le demande — sinon les bords doux s’incrustent trop sombres.</translation>
    </message>
    <message>
        <source>Send audio</source>
        <translation>Envoyer l’audio</translation>
    </message>
    <message>
        <source>Carries the program sound with this screen — QIV’s sound and the stream input, as the Stream panel mixes them.</source>
        <translation>Porte le son du programme avec cet écran — le son de QIV et l’entrée du stream, tels que le panneau Stream les mélange.</translation>
    </message>
    <message>
        <source>Follow the live layout</source>
        <translation>Suivre la disposition en direct</translation>
    </message>
    <message>
        <source>Leave this following the live layout unless this screen needs its own.</source>
        <translation>Laissez ceci suivre la disposition en direct, sauf si cet écran a besoin de la sienne.</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Corner Pin</source>
        <translation>Déformation des coins</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Couches</translation>
    </message>
    <message>
        <source>Stage Theme</source>
        <translation>Thème de scène</translation>
    </message>
    <message>
        <source>STAGE THEME</source>
        <translation>THÈME DE SCÈNE</translation>
    </message>
    <message>
        <source>Override the theme for this stage output. Useful when the speaker confidence monitor needs larger text, simplified layout, or a different colour scheme than the audience.</source>
        <translation>Remplacer le thème de cette sortie de scène. Utile quand le retour de l’orateur demande un texte plus grand, une disposition plus simple ou d’autres couleurs que le public.</translation>
    </message>
    <message>
        <source>Same as Audience</source>
        <translation>Comme le public</translation>
    </message>
    <message>
        <source>DISPLAY MODE</source>
        <translation>MODE D’AFFICHAGE</translation>
    </message>
    <message>
        <source>Recommended for multi-display rigs.</source>
        <translation>Recommandé pour les installations à plusieurs écrans.</translation>
    </message>
    <message>
        <source>Removed “%1”</source>
        <translation>«&#xa0;%1&#xa0;» retiré</translation>
    </message>
    <message>
        <source>Test Patterns…</source>
        <translation>Mires…</translation>
    </message>
    <message>
        <source>Flashes a test pattern on the selected output&apos;s assigned display.</source>
        <translation>Affiche une mire sur l’écran attribué à la sortie choisie.</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Add to the %1 role: a new screen with its own content, or another destination for the screen you already have.</source>
        <translation>Ajouter au rôle %1&#xa0;: un nouvel écran avec son propre contenu, ou une autre destination pour l’écran existant.</translation>
    </message>
    <message>
        <source>New screen — its own layers and theme</source>
        <translation>Nouvel écran — ses propres couches et thème</translation>
    </message>
    <message>
        <source>Another output — same content, second destination</source>
        <translation>Autre sortie — même contenu, deuxième destination</translation>
    </message>
    <message>
        <source>Turn every %1 output on or off</source>
        <translation>Activer ou désactiver chaque sortie «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Turned every %1 output on</source>
        <translation>Chaque sortie «&#xa0;%1&#xa0;» activée</translation>
    </message>
    <message>
        <source>Turned every %1 output off</source>
        <translation>Chaque sortie «&#xa0;%1&#xa0;» désactivée</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>SORTIE</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>En fenêtre</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>TAILLE</translation>
    </message>
    <message>
        <source>ASPECT RATIO</source>
        <translation>FORMAT D’IMAGE</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Single: this output shows the whole picture.</source>
        <translation>Simple&#xa0;: cette sortie affiche l’image entière.</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>Mirror: this output shows the same picture as the others.</source>
        <translation>Miroir&#xa0;: cette sortie affiche la même image que les autres.</translation>
    </message>
    <message>
        <source>Grouped</source>
        <translation>Groupée</translation>
    </message>
    <message>
        <source>Grouped: this output shows one slice of the picture. Set which slice below.</source>
        <translation>Groupée&#xa0;: cette sortie affiche une tranche de l’image. Choisissez laquelle ci-dessous.</translation>
    </message>
    <message>
        <source>stage</source>
        <translation>scène</translation>
    </message>
    <message>
        <source>audience</source>
        <translation>public</translation>
    </message>
    <message>
        <source>Pick a second %1 display.</source>
        <translation>Choisissez un second écran %1.</translation>
    </message>
    <message>
        <source>No other display is connected.</source>
        <translation>Aucun autre écran n’est branché.</translation>
    </message>
    <message>
        <source>Fewer / earlier</source>
        <translation>Moins / plus tôt</translation>
    </message>
    <message>
        <source>More / later</source>
        <translation>Plus / plus tard</translation>
    </message>
    <message>
        <source>SPLIT SLICE</source>
        <translation>TRANCHE</translation>
    </message>
    <message>
        <source>Slice %1 / %2</source>
        <translation>Tranche %1 / %2</translation>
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
        <translation>Décalage X</translation>
    </message>
    <message>
        <source>Pan Y</source>
        <translation>Décalage Y</translation>
    </message>
    <message>
        <source>Edge blend</source>
        <translation>Fondu des bords</translation>
    </message>
    <message>
        <source>Edge blend %1% softens inner boundaries.</source>
        <translation>Fondu des bords %1 % adoucit les limites intérieures.</translation>
    </message>
    <message>
        <source>Hard-cut at slice boundaries.</source>
        <translation>Coupe nette aux limites des tranches.</translation>
    </message>
    <message>
        <source>Configure other group displays similarly.</source>
        <translation>Configurez de même les autres écrans du groupe.</translation>
    </message>
    <message>
        <source>Split with its mirror displays (the older wall setting): this display is slice 1 of %1.</source>
        <translation>Divisé avec ses écrans miroirs (l’ancien réglage de mur)&#xa0;: cet écran est la tranche 1 sur %1.</translation>
    </message>
    <message>
        <source>Press Grouped to set this display&apos;s slice here; its mirror displays then show the whole picture. To split across more displays, add them with + → Another output and set each to Grouped.</source>
        <translation>Appuyez sur Groupée pour régler ici la tranche de cet écran&#xa0;; ses écrans miroirs affichent alors l’image entière. Pour diviser sur plus d’écrans, ajoutez-les avec + → Autre sortie et réglez chacun sur Groupée.</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Axe</translation>
    </message>
    <message>
        <source>Not routed</source>
        <translation>Non routé</translation>
    </message>
    <message>
        <source>The front-of-house device</source>
        <translation>Le périphérique de façade</translation>
    </message>
    <message>
        <source>(missing — %1…)</source>
        <translation>(manquant — %1…)</translation>
    </message>
    <message>
        <source>%1: its audio device isn’t connected — silent.</source>
        <translation>%1&#xa0;: son périphérique audio n’est pas branché — silencieux.</translation>
    </message>
    <message>
        <source>%1: outputs %2 don’t exist on that device (it has %3) — silent.</source>
        <translation>%1&#xa0;: les sorties %2 n’existent pas sur ce périphérique (il en a %3) — silencieux.</translation>
    </message>
    <message>
        <source>%1: those outputs are already used by %2 — silent.</source>
        <translation>%1&#xa0;: ces sorties sont déjà utilisées par %2 — silencieux.</translation>
    </message>
    <message>
        <source>%1: too many zones or languages — not routed.</source>
        <translation>%1&#xa0;: trop de zones ou de langues — non routé.</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>ZONES</translation>
    </message>
    <message>
        <source>Each zone plays only on its own outputs, delayed to line up with the main speakers. A zone with no outputs is silent.</source>
        <translation>Chaque zone ne joue que sur ses propres sorties, retardée pour s’aligner sur les haut-parleurs principaux. Une zone sans sorties est silencieuse.</translation>
    </message>
    <message>
        <source>Headphones: Off — pick your headphones in that row to hear Spatial Audio.</source>
        <translation>Casque&#xa0;: désactivé — choisissez votre casque dans cette ligne pour entendre l’audio spatial.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>RENDERER</source>
        <translation>RENDU</translation>
    </message>
    <message>
        <source>Draw without the graphics card</source>
        <translation>Dessiner sans la carte graphique</translation>
    </message>
    <message>
        <source>Slower, and it fixes an output that is black, torn or flickering on a machine whose graphics driver cannot be trusted. Takes effect when QIV Vavozarar restarts.</source>
        <translation>Plus lent, mais corrige une sortie noire, déchirée ou qui scintille sur une machine dont le pilote graphique n’est pas fiable. Prend effet au redémarrage de QIV Vavozarar.</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Run the NDI install step, then relaunch QIV.</source>
        <translation>SDK NDI non installé. Lancez l’étape d’installation de NDI, puis redémarrez QIV.</translation>
    </message>
    <message>
        <source>Any screen can be an NDI feed: select it on the left, click its destination box, and choose NDI. It is sent under that screen&apos;s name, stage screens included.</source>
        <translation>Tout écran peut être une source NDI : sélectionnez-le à gauche, cliquez sur sa case de destination et choisissez NDI. Il est envoyé sous le nom de cet écran, écrans de scène compris.</translation>
    </message>
    <message>
        <source>Overlay source with transparency</source>
        <translation>Source d’incrustation avec transparence</translation>
    </message>
    <message>
        <source>Lower thirds and logo only, on a transparent background, for vMix, OBS, ATEM or TriCaster. Appears as &quot;%1&quot;.</source>
        <translation>Bandeaux et logo seulement, sur fond transparent, pour vMix, OBS, ATEM ou TriCaster. Apparaît sous le nom « %1 ».</translation>
    </message>
    <message>
        <source>COLOR ADJUSTMENTS</source>
        <translation>RÉGLAGES DES COULEURS</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Reset brightness, saturation, and contrast to identity.</source>
        <translation>Remettre la luminosité, la saturation et le contraste à leurs valeurs neutres.</translation>
    </message>
    <message>
        <source>Corner-pin keystone correction</source>
        <translation>Correction trapézoïdale par les coins</translation>
    </message>
    <message>
        <source>Drag the four corner handles to keystone-correct the projected image. Hold ⇧ while dragging for fine adjustment.</source>
        <translation>Faites glisser les quatre poignées des coins pour corriger la déformation trapézoïdale de l’image projetée. Maintenez ⇧ en faisant glisser pour un réglage fin.</translation>
    </message>
    <message>
        <source>LAYER VISIBILITY</source>
        <translation>VISIBILITÉ DES COUCHES</translation>
    </message>
    <message>
        <source>Hide compositor layers on this output without touching the rest of the video tree. Stage display use case: hide media + bible so the operator sees clean lyrics over a black backdrop while the audience screen renders the full scene.</source>
        <translation>Masque des couches sur cette sortie sans toucher au reste de la chaîne vidéo. Exemple pour un écran de scène : masquer médias et Bible pour que l’opérateur voie des paroles nettes sur fond noir, pendant que l’écran du public affiche toute la scène.</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Médias</translation>
    </message>
    <message>
        <source>Photos / motion loops / videos. Hide on stage outputs to keep operator notes uncluttered.</source>
        <translation>Photos / boucles animées / vidéos. À masquer sur les sorties de scène pour garder les notes lisibles.</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Inline message overlays (V1 message routes).</source>
        <translation>Messages incrustés (routes de messages V1).</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>Accessoires</translation>
    </message>
    <message>
        <source>Lower-thirds, scripture references, sermon title cards.</source>
        <translation>Bandeaux, références bibliques, titres de prédication.</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bible</translation>
    </message>
    <message>
        <source>Scripture text. Hide on stage if the verse is delivered through a separate prompter.</source>
        <translation>Texte biblique. À masquer sur la scène si le verset passe par un prompteur séparé.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Annonces</translation>
    </message>
    <message>
        <source>Rolling announcement slides on auto-advance.</source>
        <translation>Diapositives d’annonces qui défilent automatiquement.</translation>
    </message>
    <message>
        <source>Mirror program as backdrop</source>
        <translation>Programme en arrière-plan</translation>
    </message>
    <message>
        <source>When on, the audience output&apos;s slide renders behind the stage layout so musicians can see what&apos;s live without turning around.</source>
        <translation>Activé, la diapositive de la sortie public s’affiche derrière la disposition de scène, pour que les musiciens voient ce qui est en direct sans se retourner.</translation>
    </message>
    <message>
        <source>No audience screens.</source>
        <translation>Aucun écran public.</translation>
    </message>
    <message>
        <source>No stage screens.</source>
        <translation>Aucun écran de scène.</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>DIAGNOSTIC</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the vertical axis.</source>
        <translation>Tranche %1 sur %2 le long de l’axe vertical.</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the horizontal axis.</source>
        <translation>Tranche %1 sur %2 le long de l’axe horizontal.</translation>
    </message>
    <message>
        <source>Borderless Fill</source>
        <translation>Plein écran sans bordure</translation>
    </message>
    <message>
        <source>True Fullscreen</source>
        <translation>Vrai plein écran</translation>
    </message>
    <message numerus="yes">
        <source>%n slices</source>
        <translation>
            <numerusform>%n tranche</numerusform>
            <numerusform>%n tranches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slices — this display is slice 1 of %n. Order follows the screen list.</source>
        <translation>
            <numerusform>%n tranche — cet écran est la tranche 1 sur %n. L’ordre suit la liste des écrans.</numerusform>
            <numerusform>%n tranches — cet écran est la tranche 1 sur %n. L’ordre suit la liste des écrans.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ScriptureStudyDialog</name>
    <message>
        <source>Scripture Study</source>
        <translation>Étude biblique</translation>
    </message>
    <message>
        <source>(verse text unavailable)</source>
        <translation>(texte du verset indisponible)</translation>
    </message>
    <message>
        <source>Cross-references from the Treasury of Scripture Knowledge by way of OpenBible.info, CC-BY</source>
        <translation>Références croisées du Treasury of Scripture Knowledge via OpenBible.info, CC-BY</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>STUDY</source>
        <translation>ÉTUDE</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>TRADUCTIONS</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>EN LIGNE</translation>
    </message>
    <message>
        <source>CROSS-REFERENCES  (%1)</source>
        <translation>RÉFÉRENCES CROISÉES  (%1)</translation>
    </message>
    <message>
        <source>Display %1 live</source>
        <translation>Afficher %1 en direct</translation>
    </message>
    <message>
        <source>No cross-references for this verse.</source>
        <translation>Aucune référence croisée pour ce verset.</translation>
    </message>
    <message>
        <source>Cross-reference data not available in this build.</source>
        <translation>Les références croisées ne sont pas disponibles dans cette version.</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>Absent de cette traduction</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Chargement…</translation>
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
        <translation>Refrain</translation>
    </message>
    <message>
        <source>Chorus %1</source>
        <translation>Refrain %1</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Pont</translation>
    </message>
    <message>
        <source>Bridge %1</source>
        <translation>Pont %1</translation>
    </message>
    <message>
        <source>Pre-Chorus</source>
        <translation>Pré-refrain</translation>
    </message>
    <message>
        <source>Pre-Chorus %1</source>
        <translation>Pré-refrain %1</translation>
    </message>
    <message>
        <source>Post-Chorus</source>
        <translation>Post-refrain</translation>
    </message>
    <message>
        <source>Post-Chorus %1</source>
        <translation>Post-refrain %1</translation>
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
        <translation>Reprise</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Reprise %1</translation>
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
        <translation>Fin</translation>
    </message>
    <message>
        <source>Ending %1</source>
        <translation>Fin %1</translation>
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
        <translation>Accroche</translation>
    </message>
    <message>
        <source>Hook %1</source>
        <translation>Accroche %1</translation>
    </message>
</context>
<context>
    <name>qiv::SermonOutlineAssistant</name>
    <message>
        <source>Sign out and sign in again to refresh your QIV account.</source>
        <translation>Déconnectez-vous puis reconnectez-vous pour actualiser votre compte QIV.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the outline. Check your internet connection and try again.</source>
        <translation>Impossible de créer le plan. Vérifiez votre connexion internet et réessayez.</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make the outline right now. Try again in a moment.</source>
        <translation>Le service QIV ne peut pas créer le plan pour l’instant. Réessayez dans un moment.</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecorder</name>
    <message>
        <source>Couldn&apos;t create the recordings folder.</source>
        <translation>Impossible de créer le dossier des enregistrements.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the audio file.</source>
        <translation>Impossible de créer le fichier audio.</translation>
    </message>
    <message>
        <source>the audio file %1 could not be written completely.</source>
        <translation>le fichier audio %1 n’a pas pu être écrit entièrement.</translation>
    </message>
    <message>
        <source>the session file %1.json could not be written.</source>
        <translation>le fichier de session %1.json n’a pas pu être écrit.</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecordingController</name>
    <message>
        <source>Recording saved — see Past Recordings.</source>
        <translation>Enregistrement sauvegardé — voir Enregistrements passés.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the recording: %1</source>
        <translation>Impossible d’enregistrer l’enregistrement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Prédication</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording: %1</source>
        <translation>Impossible de démarrer l’enregistrement&#xa0;: %1</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>REC</translation>
    </message>
    <message>
        <source>Start transcript-only recording. Right-click for options.</source>
        <translation>Démarrer un enregistrement de la transcription seule. Clic droit pour les options.</translation>
    </message>
    <message>
        <source>Start sermon recording. Right-click for options.</source>
        <translation>Démarrer l’enregistrement de la prédication. Clic droit pour les options.</translation>
    </message>
    <message>
        <source>Recording sermon — click to stop.</source>
        <translation>Enregistrement de la prédication — cliquez pour arrêter.</translation>
    </message>
    <message>
        <source>Recording transcript — click to stop.</source>
        <translation>Enregistrement de la transcription — cliquez pour arrêter.</translation>
    </message>
    <message>
        <source>Transcript only (no audio)</source>
        <translation>Transcription seule (sans audio)</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>Enregistrements passés…</translation>
    </message>
</context>
<context>
    <name>qiv::SetlistSuggesterDialog</name>
    <message>
        <source>Suggest Setlist</source>
        <translation>Suggérer des chants</translation>
    </message>
    <message>
        <source>SUGGEST SETLIST</source>
        <translation>SUGGÉRER DES CHANTS</translation>
    </message>
    <message>
        <source>BRIEF</source>
        <translation>THÈME</translation>
    </message>
    <message>
        <source>From recent transcript</source>
        <translation>D’après la transcription récente</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Suggérer</translation>
    </message>
    <message>
        <source>Sermon scripture, a theme or a few keywords. QIV looks for them in your songs&apos; titles, tags and lyrics.</source>
        <translation>Texte biblique de la prédication, un thème ou quelques mots-clés. QIV les cherche dans les titres, étiquettes et paroles de vos chants.</translation>
    </message>
    <message>
        <source>SUGGESTIONS</source>
        <translation>SUGGESTIONS</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No suggestions yet — type a brief and tap Suggest.</source>
        <translation>Aucune suggestion pour l’instant — saisissez un thème et touchez Suggérer.</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Ajouté</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message numerus="yes">
        <source>%n suggestion(s)</source>
        <translation>
            <numerusform>%n suggestion</numerusform>
            <numerusform>%n suggestions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SharedLibrarySync</name>
    <message>
        <source>The library could not be backed up, so nothing was replaced. Shared library sync stays off.</source>
        <translation>La bibliothèque n’a pas pu être sauvegardée, rien n’a donc été remplacé. La synchronisation de la bibliothèque partagée reste désactivée.</translation>
    </message>
    <message>
        <source>Offline — will sync when connected</source>
        <translation>Hors ligne — synchronisera une fois connecté</translation>
    </message>
    <message>
        <source>Waiting until the service ends</source>
        <translation>Attend la fin du culte</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Synchronisation…</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>Synchronisé il y a %1 min</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Synchronisé à l’instant</translation>
    </message>
    <message>
        <source>Too large to share: %1</source>
        <translation>Trop volumineux pour être partagé&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 change kept as a copy</source>
        <translation>%1 modification gardée en copie</translation>
    </message>
    <message>
        <source>%1 (%2 copy)</source>
        <translation>%1 (copie de %2)</translation>
    </message>
    <message>
        <source>Library sync finished. Brought in: %1 · Sent: %2</source>
        <translation>Synchronisation de la bibliothèque terminée. Reçu&#xa0;: %1 · Envoyé&#xa0;: %2</translation>
    </message>
    <message>
        <source>Library sync finished. Everything was already up to date.</source>
        <translation>Synchronisation de la bibliothèque terminée. Tout était déjà à jour.</translation>
    </message>
    <message numerus="yes">
        <source>%n changes kept as copies</source>
        <translation>
            <numerusform>%n modification gardée en copie</numerusform>
            <numerusform>%n modifications gardées en copies</numerusform>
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
        <translation>Pas encore de banque de chants — ajoutez l’enregistrement dans Réglages de détection et lancez la détection, et la ligne de temps suivra la piste pendant la lecture.</translation>
    </message>
    <message>
        <source>Inbox — %1</source>
        <translation>Boîte de réception — %1</translation>
    </message>
    <message>
        <source>START</source>
        <translation>DÉMARRER</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>SONG</source>
        <translation>CHANT</translation>
    </message>
    <message>
        <source>BIBLE</source>
        <translation>BIBLE</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRECT</translation>
    </message>
    <message>
        <source>Preparing speech model…</source>
        <translation>Préparation du modèle vocal…</translation>
    </message>
    <message>
        <source>QIV is loading its speech model so detection is ready when you start listening.</source>
        <translation>QIV charge son modèle vocal pour que la détection soit prête quand vous commencerez à écouter.</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>SCÈNE</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>ÉDITION</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>LOOKS</translation>
    </message>
    <message>
        <source>CUE PLAN</source>
        <translation>DÉROULÉ</translation>
    </message>
    <message>
        <source>ASK QIV</source>
        <translation>DEMANDER À QIV</translation>
    </message>
    <message>
        <source>EDITORS</source>
        <translation>ÉDITEURS</translation>
    </message>
    <message>
        <source>Lower Thirds</source>
        <translation>Bandeaux</translation>
    </message>
    <message>
        <source>Record Program is running. Click to open the stream panel.</source>
        <translation>Enregistrer le programme est en cours. Cliquez pour ouvrir le panneau Stream.</translation>
    </message>
    <message>
        <source>Detection: HOLD — still listening, screens are yours</source>
        <translation>Détection&#xa0;: PAUSE — elle écoute encore, les écrans sont à vous</translation>
    </message>
    <message>
        <source>Detection: SUGGEST — it will only offer what it hears</source>
        <translation>Détection&#xa0;: SUGGÉRER — elle propose seulement ce qu’elle entend</translation>
    </message>
    <message>
        <source>Detection: FOLLOW — it will change the screens again</source>
        <translation>Détection&#xa0;: SUIVRE — elle change à nouveau les écrans</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>ARRÊTER</translation>
    </message>
    <message>
        <source>Ask QIV — make slides, a song or a new look from a prompt</source>
        <translation>Demander à QIV — créer des diapositives, un chant ou un nouveau look à partir d’une demande</translation>
    </message>
    <message>
        <source>You&apos;re offline. Lyrics to slides (no AI) still works; everything else in Ask QIV needs the internet.</source>
        <translation>Vous êtes hors ligne. Paroles en diapositives (sans IA) fonctionne toujours&#xa0;; tout le reste de Demander à QIV a besoin d’internet.</translation>
    </message>
    <message>
        <source>STREAM</source>
        <translation>STREAM</translation>
    </message>
    <message>
        <source>Audio — %1: %2</source>
        <translation>Audio — %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Couldn’t play “%1” — the audio file is missing or can’t be read.</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;» — le fichier audio manque ou est illisible.</translation>
    </message>
    <message>
        <source>The front-of-house audio device isn’t connected — sound is playing on this PC’s default output.</source>
        <translation>Le périphérique audio de façade n’est pas branché — le son passe par la sortie par défaut de ce PC.</translation>
    </message>
    <message>
        <source>No sound output device — videos and audio play without sound. Sound comes back by itself when a device is connected.</source>
        <translation>Aucun périphérique de sortie son — vidéos et audio sont lus sans son. Le son revient tout seul quand un périphérique est branché.</translation>
    </message>
    <message>
        <source>Import Surtitle Script</source>
        <translation>Importer un script de surtitres</translation>
    </message>
    <message>
        <source>Surtitle scripts (*.csv *.tsv *.txt)</source>
        <translation>Scripts de surtitres (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file.</source>
        <translation>Impossible de lire ce fichier.</translation>
    </message>
    <message>
        <source>No surtitles found in that file.</source>
        <translation>Aucun surtitre trouvé dans ce fichier.</translation>
    </message>
    <message>
        <source>Turn on Output → Follow Slides by Voice to follow the actors.</source>
        <translation>Activez Sortie → Suivre les diapositives à la voix pour suivre les comédiens.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed, so %1 can&apos;t be rendered. Install it from libreoffice.org, then import the file again.</source>
        <translation>LibreOffice n’est pas installé, %1 ne peut donc pas être affiché. Installez-le depuis libreoffice.org, puis importez à nouveau le fichier.</translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>Impossible d’afficher %1. Le fichier est peut-être endommagé ou protégé par mot de passe.</translation>
    </message>
    <message>
        <source>“%1” is in the Library as a presentation.</source>
        <translation>«&#xa0;%1&#xa0;» est dans la bibliothèque en tant que présentation.</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install it from libreoffice.org to get the real slides.</source>
        <translation>LibreOffice n’est pas installé — %1 importé en texte seulement. Installez-le depuis libreoffice.org pour obtenir les vraies diapositives.</translation>
    </message>
    <message>
        <source>%1 is in your Library — added to the plan, not taken live.</source>
        <translation>%1 est dans votre bibliothèque — ajouté au déroulé, pas passé en direct.</translation>
    </message>
    <message>
        <source>Sounds like %1. It isn&apos;t in your Library — import it from SongSelect under your CCLI licence.</source>
        <translation>On dirait %1. Il n’est pas dans votre bibliothèque — importez-le depuis SongSelect sous votre licence CCLI.</translation>
    </message>
    <message>
        <source>%1 is live.</source>
        <translation>%1 est en direct.</translation>
    </message>
    <message>
        <source>Cloud detection can’t be reached. QIV is detecting on this computer and tries the cloud again next time it opens.</source>
        <translation>La détection cloud est injoignable. QIV détecte sur cet ordinateur et réessaiera le cloud à la prochaine ouverture.</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo, so QIV switched to the faster model.</source>
        <translation>Ce PC n’a pas suivi avec Large v3 Turbo, QIV est donc passé au modèle plus rapide.</translation>
    </message>
    <message>
        <source>Detection microphone back — listening again</source>
        <translation>Micro de détection de retour — écoute reprise</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>Cliquez pour arrêter.</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>Moteur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Detection confidence</source>
        <translation>Confiance de la détection</translation>
    </message>
    <message>
        <source>Your Library already has every hymn in the pack.</source>
        <translation>Votre bibliothèque contient déjà tous les cantiques du pack.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>New Service</source>
        <translation>Nouveau culte</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>Nouvel élément…</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>Nouveau chant…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>Nouvelle présentation…</translation>
    </message>
    <message>
        <source>Ask QIV…</source>
        <translation>Demander à QIV…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>File…</source>
        <translation>Fichier…</translation>
    </message>
    <message>
        <source>Planning Center…</source>
        <translation>Planning Center…</translation>
    </message>
    <message>
        <source>Public-Domain Hymns</source>
        <translation>Cantiques du domaine public</translation>
    </message>
    <message>
        <source>Surtitle Script…</source>
        <translation>Script de surtitres…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Presentation…</source>
        <translation>Présentation…</translation>
    </message>
    <message>
        <source>Current Service as QIV Playlist…</source>
        <translation>Culte actuel en playlist QIV…</translation>
    </message>
    <message>
        <source>Back Up Library to Documents</source>
        <translation>Sauvegarder la bibliothèque dans Documents</translation>
    </message>
    <message>
        <source>Show QIV Vavozarar Folder</source>
        <translation>Afficher le dossier QIV Vavozarar</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>Utiliser QIV pour</translation>
    </message>
    <message>
        <source>Extras Download…</source>
        <translation>Téléchargement des extras…</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Préférences…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affi&amp;chage</translation>
    </message>
    <message>
        <source>Command Palette</source>
        <translation>Palette de commandes</translation>
    </message>
    <message>
        <source>Quick Screen…</source>
        <translation>Écran rapide…</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>&amp;Sortie</translation>
    </message>
    <message>
        <source>Screen Setup…</source>
        <translation>Configuration des écrans…</translation>
    </message>
    <message>
        <source>Venues…</source>
        <translation>Lieux…</translation>
    </message>
    <message>
        <source>Themes…</source>
        <translation>Thèmes…</translation>
    </message>
    <message>
        <source>Stage Layout…</source>
        <translation>Disposition de scène…</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>Diapositive suivante</translation>
    </message>
    <message>
        <source>Previous Slide</source>
        <translation>Diapositive précédente</translation>
    </message>
    <message>
        <source>Toggle Blank</source>
        <translation>Noir oui/non</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear Quick Screen</source>
        <translation>Effacer l’écran rapide</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Effacer le texte</translation>
    </message>
    <message>
        <source>Clear Media</source>
        <translation>Effacer les médias</translation>
    </message>
    <message>
        <source>Clear Lower Third</source>
        <translation>Effacer le bandeau</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Vavozarar View</source>
        <translation>Vue Vavozarar</translation>
    </message>
    <message>
        <source>Follow Slides by Voice</source>
        <translation>Suivre les diapositives à la voix</translation>
    </message>
    <message>
        <source>Undo Ask QIV Insert</source>
        <translation>Annuler l’insertion de Demander à QIV</translation>
    </message>
    <message>
        <source>Undo Scene</source>
        <translation>Annuler le tableau</translation>
    </message>
    <message>
        <source>Stream…</source>
        <translation>Stream…</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Suggest Setlist…</source>
        <translation>Suggérer des chants…</translation>
    </message>
    <message>
        <source>Preaching Manager…</source>
        <translation>Gestion de la prédication…</translation>
    </message>
    <message>
        <source>Reading Plans…</source>
        <translation>Plans de lecture…</translation>
    </message>
    <message>
        <source>Reference Scanner…</source>
        <translation>Scanner de références…</translation>
    </message>
    <message>
        <source>Translation Overlay…</source>
        <translation>Superposition de traduction…</translation>
    </message>
    <message>
        <source>Stock Media…</source>
        <translation>Médias libres…</translation>
    </message>
    <message>
        <source>&amp;Workspace</source>
        <translation>Espace de t&amp;ravail</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Chant</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bible</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>Looks</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>Déroulé</translation>
    </message>
    <message>
        <source>Toggle Media Tray</source>
        <translation>Afficher/masquer le bac à médias</translation>
    </message>
    <message>
        <source>Toggle Right Panel</source>
        <translation>Afficher/masquer le panneau droit</translation>
    </message>
    <message>
        <source>Toggle Scene Strip</source>
        <translation>Afficher/masquer la bande des tableaux</translation>
    </message>
    <message>
        <source>Toggle Audience Screen</source>
        <translation>Activer/désactiver l’écran public</translation>
    </message>
    <message>
        <source>Toggle Stage Screen</source>
        <translation>Activer/désactiver l’écran de scène</translation>
    </message>
    <message>
        <source>Start / Stop Remote Server</source>
        <translation>Démarrer / arrêter le serveur de télécommande</translation>
    </message>
    <message>
        <source>Logo / Watermark…</source>
        <translation>Logo / filigrane…</translation>
    </message>
    <message>
        <source>&amp;Detection</source>
        <translation>&amp;Détection</translation>
    </message>
    <message>
        <source>Toggle Listening</source>
        <translation>Écoute oui/non</translation>
    </message>
    <message>
        <source>Hold Detection</source>
        <translation>Mettre la détection en pause</translation>
    </message>
    <message>
        <source>Detection Follows Live</source>
        <translation>La détection suit le direct</translation>
    </message>
    <message>
        <source>Detection Suggests Only</source>
        <translation>La détection suggère seulement</translation>
    </message>
    <message>
        <source>Undo Automatic Move</source>
        <translation>Annuler le déplacement automatique</translation>
    </message>
    <message>
        <source>Take Detection Suggestion Live</source>
        <translation>Afficher la suggestion de la détection en direct</translation>
    </message>
    <message>
        <source>Detection Settings…</source>
        <translation>Réglages de détection…</translation>
    </message>
    <message>
        <source>Auto (songs + scripture)</source>
        <translation>Auto (chants + Écritures)</translation>
    </message>
    <message>
        <source>Songs Only</source>
        <translation>Chants seulement</translation>
    </message>
    <message>
        <source>Bible Only</source>
        <translation>Bible seulement</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>Partager les données d’utilisation</translation>
    </message>
    <message>
        <source>…including song titles</source>
        <translation>…y compris les titres des chants</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>Transcriptions apprises…</translation>
    </message>
    <message>
        <source>&amp;Editors</source>
        <translation>Édite&amp;urs</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>Éditeur de looks</translation>
    </message>
    <message>
        <source>Reflow</source>
        <translation>Redistribuer</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>Arrangements</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>Inspecteur d’arrière-plan</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>Éditeur de scène</translation>
    </message>
    <message>
        <source>Scripture Study</source>
        <translation>Étude biblique</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>Enregistrements passés…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>Aide de QIV Vavozarar</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Reveal Whisper Model Folder</source>
        <translation>Afficher le dossier des modèles Whisper</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>Welcome Tour</source>
        <translation>Visite guidée</translation>
    </message>
    <message>
        <source>Experimental Features…</source>
        <translation>Fonctions expérimentales…</translation>
    </message>
    <message>
        <source>Add a song cue first to build an arrangement.</source>
        <translation>Ajoutez d’abord un élément de chant pour construire un arrangement.</translation>
    </message>
    <message>
        <source>Go On Air</source>
        <translation>Prendre l’antenne</translation>
    </message>
    <message>
        <source>%1 is not available in this build.</source>
        <translation>%1 n’est pas disponible dans cette version.</translation>
    </message>
    <message>
        <source>Output closed</source>
        <translation>Sortie fermée</translation>
    </message>
    <message>
        <source>Output (mirrored — 1 screen)</source>
        <translation>Sortie (en miroir — 1 écran)</translation>
    </message>
    <message>
        <source>Output on external display</source>
        <translation>Sortie sur écran externe</translation>
    </message>
    <message>
        <source>Stage display closed</source>
        <translation>Écran de scène fermé</translation>
    </message>
    <message>
        <source>Stage display shown</source>
        <translation>Écran de scène affiché</translation>
    </message>
    <message>
        <source>NDI broadcast started</source>
        <translation>Diffusion NDI démarrée</translation>
    </message>
    <message numerus="yes">
        <source>Remote: %1  ·  %n device(s)</source>
        <translation>
            <numerusform>Télécommande&#xa0;: %1  ·  %n appareil</numerusform>
            <numerusform>Télécommande&#xa0;: %1  ·  %n appareils</numerusform>
        </translation>
    </message>
    <message>
        <source>  ·  %1 waiting for approval</source>
        <translation>  ·  %1 en attente d’accord</translation>
    </message>
    <message>
        <source>Remote stopped</source>
        <translation>Télécommande arrêtée</translation>
    </message>
    <message>
        <source>Remote: %1</source>
        <translation>Télécommande&#xa0;: %1</translation>
    </message>
    <message>
        <source>Remote: failed to bind :7001</source>
        <translation>Télécommande&#xa0;: impossible d’écouter sur&#xa0;:7001</translation>
    </message>
    <message>
        <source>SCENE</source>
        <translation>TABLEAU</translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>Undo last scene (%1)</source>
        <translation>Annuler le dernier tableau (%1)</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>AJOUTER</translation>
    </message>
    <message>
        <source>Capture the current output state (cue, look, blank, lanes) as a scene.</source>
        <translation>Capturer l’état actuel des sorties (élément, look, noir, voies) comme un tableau.</translation>
    </message>
    <message>
        <source>New service started.</source>
        <translation>Nouveau culte commencé.</translation>
    </message>
    <message>
        <source>Export Presentation</source>
        <translation>Exporter la présentation</translation>
    </message>
    <message>
        <source>QIV Presentation (*.json)</source>
        <translation>Présentation QIV (*.json)</translation>
    </message>
    <message>
        <source>Export failed: could not write %1</source>
        <translation>Échec de l’export&#xa0;: impossible d’écrire %1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n cue(s) to %1</source>
        <translation>
            <numerusform>%n élément exporté vers %1</numerusform>
            <numerusform>%n éléments exportés vers %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The running order is empty — add songs before exporting it.</source>
        <translation>Le déroulé est vide — ajoutez des chants avant de l’exporter.</translation>
    </message>
    <message>
        <source>Export Service</source>
        <translation>Exporter le culte</translation>
    </message>
    <message>
        <source>QIV Playlist (*.qivPlaylist)</source>
        <translation>Playlist QIV (*.qivPlaylist)</translation>
    </message>
    <message>
        <source>Couldn&apos;t export the service: %1</source>
        <translation>Impossible d’exporter le culte&#xa0;: %1</translation>
    </message>
    <message>
        <source>Exported the service to %1</source>
        <translation>Culte exporté vers %1</translation>
    </message>
    <message>
        <source>Library backed up</source>
        <translation>Bibliothèque sauvegardée</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>AUCUN LIEU</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>INACTIF</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>Activer/désactiver la détection des chants et des Écritures</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>MICRO RÉGIE</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>REC</translation>
    </message>
    <message>
        <source>Streaming live</source>
        <translation>Diffusion en direct</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>Stream arrêté</translation>
    </message>
    <message>
        <source>Stream reconnecting — attempt %1 of %2, retrying in %3s</source>
        <translation>Reconnexion du stream — essai %1 sur %2, nouvel essai dans %3 s</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>ÉCHEC</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed: %1 is saved up to %2.</source>
        <translation>Un enregistrement a été interrompu à la dernière fermeture de QIV&#xa0;: %1 est sauvegardé jusqu’à %2.</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed and nothing of %1 could be saved.</source>
        <translation>Un enregistrement a été interrompu à la dernière fermeture de QIV et rien de %1 n’a pu être sauvegardé.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>SAVING RECORDING</source>
        <translation>SAUVEGARDE DE L’ENREGISTREMENT</translation>
    </message>
    <message>
        <source>REC PROGRAM</source>
        <translation>REC PROGRAMME</translation>
    </message>
    <message>
        <source>Couldn’t save the venues to %1. Your changes are kept until QIV closes; check the folder&apos;s permissions and space.</source>
        <translation>Impossible d’enregistrer les lieux dans %1. Vos modifications sont gardées jusqu’à la fermeture de QIV&#xa0;; vérifiez les droits et l’espace libre du dossier.</translation>
    </message>
    <message>
        <source>Click to see it in the stream panel.</source>
        <translation>Cliquez pour le voir dans le panneau Stream.</translation>
    </message>
    <message numerus="yes">
        <source>%n action(s) — right-click to rename or delete</source>
        <translation>
            <numerusform>%n action — clic droit pour renommer ou supprimer</numerusform>
            <numerusform>%n actions — clic droit pour renommer ou supprimer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the running order and start a new service?

%n cue(s) will be removed. Songs in your library are not affected.</source>
        <translation>
            <numerusform>Vider le déroulé et commencer un nouveau culte ?

%n élément sera retiré. Les chants de votre bibliothèque ne sont pas touchés.</numerusform>
            <numerusform>Vider le déroulé et commencer un nouveau culte ?

%n éléments seront retirés. Les chants de votre bibliothèque ne sont pas touchés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Theme Editor</source>
        <translation>Éditeur de thèmes</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>Disposition de scène</translation>
    </message>
    <message>
        <source>Logo / Watermark</source>
        <translation>Logo / filigrane</translation>
    </message>
    <message>
        <source>Translation Overlay</source>
        <translation>Superposition de traduction</translation>
    </message>
    <message>
        <source>Reading Plans</source>
        <translation>Plans de lecture</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>Scanner de références</translation>
    </message>
    <message>
        <source>Stock Media</source>
        <translation>Médias libres</translation>
    </message>
    <message>
        <source>REC STOPPED</source>
        <translation>REC ARRÊTÉ</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be written to the library and will be lost if QIV Vavozarar quits now: %1.</source>
        <translation>
            <numerusform>%n modification n’a pas pu être écrite dans la bibliothèque et sera perdue si vous quittez QIV Vavozarar maintenant : %1.</numerusform>
            <numerusform>%n modifications n’ont pas pu être écrites dans la bibliothèque et seront perdues si vous quittez QIV Vavozarar maintenant : %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit and Lose Them</source>
        <translation>Quitter et les perdre</translation>
    </message>
    <message>
        <source>Keep Running</source>
        <translation>Ne pas quitter</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n surtitles.</source>
        <translation>
            <numerusform>%n surtitre importé.</numerusform>
            <numerusform>%n surtitres importés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n public-domain hymns to your Library.</source>
        <translation>
            <numerusform>%n cantique du domaine public ajouté à votre bibliothèque.</numerusform>
            <numerusform>%n cantiques du domaine public ajoutés à votre bibliothèque.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideEditDialog</name>
    <message>
        <source>Edit Slide</source>
        <translation>Modifier la diapositive</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>Cette diapositive est une image. L’image reste telle quelle&#xa0;; vous pouvez ajouter des notes de l’orateur.</translation>
    </message>
    <message>
        <source>Only text slides are editable from this dialog.</source>
        <translation>Seules les diapositives de texte sont modifiables dans cette fenêtre.</translation>
    </message>
    <message>
        <source>Section label (optional)</source>
        <translation>Nom de section (facultatif)</translation>
    </message>
    <message>
        <source>e.g. Verse 1</source>
        <translation>p. ex. Couplet 1</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>NOTES DE L’ORATEUR</translation>
    </message>
    <message>
        <source>Only you see these — in the presenter view, never on the audience screen.</source>
        <translation>Vous seul les voyez — dans la vue présentateur, jamais sur l’écran public.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>qiv::SlideGridDialog</name>
    <message>
        <source>Slide Grid</source>
        <translation>Grille des diapositives</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Diapositive %1</translation>
    </message>
    <message>
        <source>Click a slide to take it live.</source>
        <translation>Cliquez sur une diapositive pour la passer en direct.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n diapositive</numerusform>
            <numerusform>%n diapositives</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideLayoutNames</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citation</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bible</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Image à gauche</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>Image pleine</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Annonce</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Paroles</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Déclaration</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>Offrande</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Chiffres</translation>
    </message>
</context>
<context>
    <name>qiv::SlideRenderer</name>
    <message>
        <source>▶ VIDEO</source>
        <translation>▶ VIDÉO</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>IMAGE</translation>
    </message>
</context>
<context>
    <name>qiv::SongBank</name>
    <message>
        <source>That file is not there any more.</source>
        <translation>Ce fichier n’est plus là.</translation>
    </message>
    <message>
        <source>That file could not be decoded.</source>
        <translation>Ce fichier n’a pas pu être décodé.</translation>
    </message>
    <message>
        <source>QIV could not identify this file&apos;s audio format.</source>
        <translation>QIV n’a pas pu identifier le format audio de ce fichier.</translation>
    </message>
    <message>
        <source>This file&apos;s audio is in a format this build does not handle.</source>
        <translation>L’audio de ce fichier est dans un format que cette version ne gère pas.</translation>
    </message>
    <message>
        <source>Decoding took too long and was stopped.</source>
        <translation>Le décodage a pris trop de temps et a été arrêté.</translation>
    </message>
    <message>
        <source>That file holds no audio QIV can read.</source>
        <translation>Ce fichier ne contient aucun audio lisible par QIV.</translation>
    </message>
    <message>
        <source>%1 Only part of the audio was read, which is not enough to fingerprint reliably.</source>
        <translation>%1 Seule une partie de l’audio a été lue, trop peu pour une empreinte fiable.</translation>
    </message>
    <message>
        <source>That recording is too short or too quiet to fingerprint.</source>
        <translation>Cet enregistrement est trop court ou trop faible pour une empreinte.</translation>
    </message>
    <message numerus="yes">
        <source>The Song Bank is full: it holds at most %n recordings. Remove one to add another.</source>
        <translation>
            <numerusform>La banque de chants est pleine&#xa0;: elle contient au plus %n enregistrement. Retirez-en un pour en ajouter un autre.</numerusform>
            <numerusform>La banque de chants est pleine&#xa0;: elle contient au plus %n enregistrements. Retirez-en un pour en ajouter un autre.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SongSelectImport</name>
    <message>
        <source>no lyrics in it</source>
        <translation>aucune parole dedans</translation>
    </message>
</context>
<context>
    <name>qiv::SongSuggestionBanner</name>
    <message>
        <source>SONG HEARD</source>
        <translation>CHANT ENTENDU</translation>
    </message>
    <message>
        <source>Find on SongSelect</source>
        <translation>Chercher sur SongSelect</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Écarter</translation>
    </message>
</context>
<context>
    <name>qiv::SongWorkspace</name>
    <message>
        <source>Last slide</source>
        <translation>Dernière diapositive</translation>
    </message>
    <message>
        <source>First and last</source>
        <translation>Première et dernière</translation>
    </message>
    <message>
        <source>Every slide</source>
        <translation>Chaque diapositive</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>First slide</source>
        <translation>Première diapositive</translation>
    </message>
    <message>
        <source>Take this slide live (adds the song to the plan)</source>
        <translation>Passer cette diapositive en direct (ajoute le chant au déroulé)</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n diapositive</numerusform>
            <numerusform>%n diapositives</numerusform>
        </translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Étiquettes&#xa0;:</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>What each slide tile&apos;s caption shows</source>
        <translation>Ce que montre la légende de chaque vignette de diapositive</translation>
    </message>
    <message>
        <source>Section names</source>
        <translation>Noms des sections</translation>
    </message>
    <message>
        <source>Numbers only</source>
        <translation>Numéros seulement</translation>
    </message>
    <message>
        <source>Credit:</source>
        <translation>Crédit&#xa0;:</translation>
    </message>
    <message>
        <source>Which slides show the song&apos;s CCLI credit (title, writers, ©, CCLI number)</source>
        <translation>Diapositives qui affichent le crédit CCLI du chant (titre, auteurs, ©, numéro CCLI)</translation>
    </message>
    <message>
        <source>Add to Plan</source>
        <translation>Ajouter au déroulé</translation>
    </message>
    <message>
        <source>Select a song from the Library</source>
        <translation>Choisissez un chant dans la bibliothèque</translation>
    </message>
    <message>
        <source>Click a song in the left sidebar to preview its slides here, then Add to Plan.</source>
        <translation>Cliquez sur un chant dans la barre latérale gauche pour voir ici l’aperçu de ses diapositives, puis sur Ajouter au déroulé.</translation>
    </message>
</context>
<context>
    <name>qiv::SpeakerNotesBox</name>
    <message>
        <source>Add name banner…</source>
        <translation>Ajouter un bandeau nominatif…</translation>
    </message>
    <message>
        <source>Remove banner here</source>
        <translation>Retirer le bandeau ici</translation>
    </message>
    <message>
        <source>Switch scene…</source>
        <translation>Changer de tableau…</translation>
    </message>
    <message>
        <source>No saved scenes yet.</source>
        <translation>Aucun tableau enregistré pour l’instant.</translation>
    </message>
    <message>
        <source>Lines in [square brackets] are instructions and never show on screen.</source>
        <translation>Les lignes entre [crochets] sont des instructions et n’apparaissent jamais à l’écran.</translation>
    </message>
    <message>
        <source>SAVED BANNERS</source>
        <translation>BANDEAUX ENREGISTRÉS</translation>
    </message>
    <message>
        <source>No saved banners yet.</source>
        <translation>Aucun bandeau enregistré pour l’instant.</translation>
    </message>
    <message>
        <source>NEW BANNER</source>
        <translation>NOUVEAU BANDEAU</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>Titre (facultatif)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
</context>
<context>
    <name>qiv::SplashOverlay</name>
    <message>
        <source>the room speaks. the slides follow.</source>
        <translation>la salle parle. les diapositives suivent.</translation>
    </message>
    <message>
        <source>Jesus saith unto him, I am the way, the truth, and the life: no man cometh unto the Father, but by me.</source>
        <translation>Jésus lui dit&#xa0;: Je suis le chemin, la vérité, et la vie. Nul ne vient au Père que par moi.</translation>
    </message>
    <message>
        <source>John 14:6</source>
        <translation>Jean 14:6</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Démarrage…</translation>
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
        <translation>Éditeur de scène</translation>
    </message>
    <message>
        <source>STAGE EDITOR</source>
        <translation>ÉDITEUR DE SCÈNE</translation>
    </message>
    <message>
        <source>+ Text</source>
        <translation>+ Texte</translation>
    </message>
    <message>
        <source>+ Live</source>
        <translation>+ Direct</translation>
    </message>
    <message>
        <source>+ Shape</source>
        <translation>+ Forme</translation>
    </message>
    <message>
        <source>+ Image</source>
        <translation>+ Image</translation>
    </message>
    <message>
        <source>+ Video</source>
        <translation>+ Vidéo</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Passer en direct</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>DISPOSITIONS</translation>
    </message>
    <message>
        <source>New layout — pick a preset or start blank</source>
        <translation>Nouvelle disposition — choisissez un modèle ou partez de zéro</translation>
    </message>
    <message>
        <source>New from preset</source>
        <translation>Nouvelle à partir d’un modèle</translation>
    </message>
    <message>
        <source>Blank Layout</source>
        <translation>Disposition vide</translation>
    </message>
    <message>
        <source>Click a layout to edit it. Changes save as you go; Make Live puts it on the stage.</source>
        <translation>Cliquez sur une disposition pour la modifier. Les modifications s’enregistrent au fur et à mesure&#xa0;; Passer en direct la met sur la scène.</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>INSPECTEUR</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 copie</translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation>Nouvelle disposition</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete %1 Layouts</source>
        <translation>Supprimer %1 dispositions</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>This layout is currently driving the stage display.</source>
        <translation>Cette disposition pilote actuellement l’écran de scène.</translation>
    </message>
    <message>
        <source>Push this layout to the live stage display.</source>
        <translation>Envoyer cette disposition vers l’écran de scène en direct.</translation>
    </message>
    <message>
        <source>Choose video</source>
        <translation>Choisir une vidéo</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Video (*.mp4 *.mov *.m4v *.webm)</source>
        <translation>Vidéo (*.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Current Slide</source>
        <translation>Diapositive actuelle</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>Diapositive suivante</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minuteur</translation>
    </message>
    <message>
        <source>System Clock</source>
        <translation>Horloge système</translation>
    </message>
    <message>
        <source>Presentation Name</source>
        <translation>Nom de la présentation</translation>
    </message>
    <message>
        <source>AI Confidence</source>
        <translation>Confiance IA</translation>
    </message>
    <message>
        <source>Stage Message</source>
        <translation>Message de scène</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>Note de régie</translation>
    </message>
    <message>
        <source>Slide Count</source>
        <translation>Nombre de diapositives</translation>
    </message>
    <message>
        <source>Playlist Position</source>
        <translation>Position dans la playlist</translation>
    </message>
    <message>
        <source>Scripture — Reference</source>
        <translation>Écritures — référence</translation>
    </message>
    <message>
        <source>Scripture — Translation</source>
        <translation>Écritures — traduction</translation>
    </message>
    <message>
        <source>Scripture — Verse Text</source>
        <translation>Écritures — texte du verset</translation>
    </message>
    <message>
        <source>Next Scripture — Reference</source>
        <translation>Écritures suivantes — référence</translation>
    </message>
    <message>
        <source>Next Scripture — Verse Text</source>
        <translation>Écritures suivantes — texte du verset</translation>
    </message>
    <message>
        <source>Select a slot to edit</source>
        <translation>Choisissez une case à modifier</translation>
    </message>
    <message>
        <source>LIVE TEXT</source>
        <translation>TEXTE EN DIRECT</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXTE</translation>
    </message>
    <message>
        <source>OBJECT</source>
        <translation>OBJET</translation>
    </message>
    <message>
        <source>Teleprompter — scrolls as the speaker talks</source>
        <translation>Prompteur — défile pendant que l’orateur parle</translation>
    </message>
    <message>
        <source>Mirror for teleprompter glass</source>
        <translation>Inverser pour la vitre du prompteur</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Couleur de remplissage</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>REMPLISSAGE</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>SOURCE</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Choisir un fichier…</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>Choisir %1</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>TAILLE</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>COULEUR</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>ALIGNER</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>Texte vers le haut ou le bas</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>Texte vers le haut</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>Texte vers le bas</translation>
    </message>
    <message>
        <source>Text down keeps long verses inside the box instead of cutting them off.</source>
        <translation>Texte vers le bas garde les longs versets dans la case au lieu de les couper.</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Mise à l’échelle</translation>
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
        <translation>OPACITÉ</translation>
    </message>
    <message>
        <source>FRAME (1920×1080)</source>
        <translation>CADRE (1920×1080)</translation>
    </message>
    <message>
        <source>Delete slot</source>
        <translation>Supprimer la case</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayWindow</name>
    <message>
        <source>QIV Stage Display</source>
        <translation>Écran de scène QIV</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>Diapositive %1 sur %2</translation>
    </message>
    <message>
        <source>Cue %1 of %2</source>
        <translation>Élément %1 sur %2</translation>
    </message>
</context>
<context>
    <name>qiv::StageEditorDialog</name>
    <message>
        <source>Current Slide</source>
        <translation>Diapositive actuelle</translation>
    </message>
    <message>
        <source>Next Cue</source>
        <translation>Élément suivant</translation>
    </message>
    <message>
        <source>Cue Title</source>
        <translation>Titre de l’élément</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>Éditeur de scène</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Annuler (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Rétablir (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Passer en direct</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>DISPOSITIONS</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>OBJETS</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>INSPECTEUR</translation>
    </message>
    <message>
        <source>Live ✓</source>
        <translation>Direct ✓</translation>
    </message>
    <message>
        <source>Select an object to edit, or add one from the sidebar.</source>
        <translation>Choisissez un objet à modifier, ou ajoutez-en un depuis la barre latérale.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXTE</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>TAILLE</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>COULEUR</translation>
    </message>
    <message>
        <source>Object Color</source>
        <translation>Couleur de l’objet</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POSITION</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Supprimer l’objet</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutCanvas</name>
    <message>
        <source>Good evening everyone, and thank you for coming out tonight.

Our first speaker has spent twenty years studying the deep ocean floor.</source>
        <translation>Bonsoir à tous, et merci d’être venus ce soir.

Notre première intervenante a passé vingt ans à étudier les grands fonds océaniques.</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutEditor</name>
    <message>
        <source>STAGE LAYOUT</source>
        <translation>DISPOSITION DE SCÈNE</translation>
    </message>
    <message>
        <source>Initialize room model</source>
        <translation>Initialiser le modèle de salle</translation>
    </message>
    <message>
        <source>Add zone</source>
        <translation>Ajouter une zone</translation>
    </message>
    <message>
        <source>Add speaker</source>
        <translation>Ajouter un haut-parleur</translation>
    </message>
    <message>
        <source>Remove zone</source>
        <translation>Retirer la zone</translation>
    </message>
    <message>
        <source>Zone name</source>
        <translation>Nom de la zone</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Retard</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tonalité</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Neutre</translation>
    </message>
    <message>
        <source>Set every tone control back to flat</source>
        <translation>Remettre toutes les commandes de tonalité à neutre</translation>
    </message>
    <message>
        <source>Low cut</source>
        <translation>Coupe-bas</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Graves</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Médiums</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Aigus</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>No room model — click Initialize to start.</source>
        <translation>Aucun modèle de salle — cliquez sur Initialiser pour commencer.</translation>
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
        <translation>Position de l’auditeur — faites glisser pour la déplacer</translation>
    </message>
    <message>
        <source>Speaker %1 in %2</source>
        <translation>Haut-parleur %1 dans %2</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>SCÈNE</translation>
    </message>
    <message>
        <source>REAR</source>
        <translation>ARRIÈRE</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutPresets</name>
    <message>
        <source>NEXT</source>
        <translation>SUIVANT</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>SCÈNE</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>MAINTENANT</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutRenderer</name>
    <message>
        <source>Sunday Service</source>
        <translation>Culte du dimanche</translation>
    </message>
    <message>
        <source>(operator note)</source>
        <translation>(note de régie)</translation>
    </message>
    <message>
        <source>Slide 1 of 3</source>
        <translation>Diapositive 1 sur 3</translation>
    </message>
    <message>
        <source>Song 1 of 2</source>
        <translation>Chant 1 sur 2</translation>
    </message>
</context>
<context>
    <name>qiv::StageWorkspace</name>
    <message>
        <source>▶ Video</source>
        <translation>▶ Vidéo</translation>
    </message>
    <message>
        <source>🖼 Image</source>
        <translation>🖼 Image</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>Aucun élément en direct</translation>
    </message>
    <message>
        <source>Pick a cue from the sidebar, or sing — auto-detection will jump here.</source>
        <translation>Choisissez un élément dans la barre latérale, ou chantez — la détection automatique sautera ici.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SUIVANT</translation>
    </message>
</context>
<context>
    <name>qiv::StockMediaClient</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Le serveur n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2</source>
        <translation>Le serveur a répondu HTTP %1 %2</translation>
    </message>
    <message>
        <source>No Pixabay API key configured.</source>
        <translation>Aucune clé API Pixabay configurée.</translation>
    </message>
    <message>
        <source>The search answer was too large.</source>
        <translation>La réponse de recherche était trop volumineuse.</translation>
    </message>
    <message>
        <source>The stock media service sent an answer that could not be read.</source>
        <translation>Le service de médias libres a envoyé une réponse illisible.</translation>
    </message>
    <message>
        <source>Empty download URL.</source>
        <translation>URL de téléchargement vide.</translation>
    </message>
    <message>
        <source>Only https addresses are downloaded.</source>
        <translation>Seules les adresses https sont téléchargées.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Impossible d’écrire %1</translation>
    </message>
    <message>
        <source>The download ended early.</source>
        <translation>Le téléchargement s’est terminé trop tôt.</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Arrière-plans</translation>
    </message>
    <message>
        <source>Worship</source>
        <translation>Louange</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Nature</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>Abstrait</translation>
    </message>
</context>
<context>
    <name>qiv::Store</name>
    <message>
        <source>The library&apos;s lock file could not be created; changes are not being saved.</source>
        <translation>Le fichier de verrou de la bibliothèque n’a pas pu être créé ; les modifications ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>Another copy of QIV Vavozarar is using this library; changes made here are not saved.</source>
        <translation>Une autre copie de QIV Vavozarar utilise cette bibliothèque ; les modifications faites ici ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>A backup was restored; changes are not saved until QIV Vavozarar is restarted.</source>
        <translation>Une sauvegarde a été restaurée ; les modifications ne seront enregistrées qu’après le redémarrage de QIV Vavozarar.</translation>
    </message>
    <message>
        <source>The library is not open; changes are not being saved.</source>
        <translation>La bibliothèque n’est pas ouverte ; les modifications ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>The library is set aside; changes are not being saved.</source>
        <translation>La bibliothèque est mise de côté ; les modifications ne sont pas enregistrées.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held could not be read back; a copy of it is kept at %1.</source>
        <translation>Le journal de la bibliothèque était endommagé : les derniers enregistrements qu’il contenait n’ont pas pu être relus ; une copie en est gardée sous %1.</translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held (of %1) could not be read back; a copy of it is kept at %2.</source>
        <translation>Le journal de la bibliothèque était endommagé : les derniers enregistrements qu’il contenait (de %1) n’ont pas pu être relus ; une copie en est gardée sous %2.</translation>
    </message>
    <message>
        <source>The disk that holds the library is full (%1)</source>
        <translation>Le disque qui contient la bibliothèque est plein (%1)</translation>
    </message>
    <message>
        <source>The library file cannot be written (%1)</source>
        <translation>Le fichier de la bibliothèque ne peut pas être écrit (%1)</translation>
    </message>
    <message>
        <source>The library&apos;s folder %1 cannot be written, so changes are not being saved.</source>
        <translation>Le dossier de la bibliothèque %1 n’est pas accessible en écriture : les modifications ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>the running order</source>
        <translation>le déroulé</translation>
    </message>
    <message>
        <source>the plans</source>
        <translation>les plans</translation>
    </message>
    <message>
        <source>the media library</source>
        <translation>la bibliothèque de médias</translation>
    </message>
    <message>
        <source>the themes</source>
        <translation>les thèmes</translation>
    </message>
    <message>
        <source>the looks</source>
        <translation>les looks</translation>
    </message>
    <message>
        <source>the stage layouts</source>
        <translation>les dispositions de scène</translation>
    </message>
    <message>
        <source>the screens and outputs</source>
        <translation>les écrans et les sorties</translation>
    </message>
    <message>
        <source>the lower thirds</source>
        <translation>les bandeaux</translation>
    </message>
    <message>
        <source>the scene groups</source>
        <translation>les groupes de tableaux</translation>
    </message>
    <message>
        <source>the notes</source>
        <translation>les notes</translation>
    </message>
    <message>
        <source>other settings</source>
        <translation>d’autres réglages</translation>
    </message>
    <message>
        <source>The last saves before QIV Vavozarar stopped did not reach the library: %1 are not in it as they were last saved. A copy of the journal that held them is kept at %2.</source>
        <translation>Les derniers enregistrements avant l’arrêt de QIV Vavozarar ne sont pas arrivés dans la bibliothèque : %1 n’y figurent pas tels qu’ils ont été enregistrés en dernier. Une copie du journal qui les contenait est gardée sous %2.</translation>
    </message>
    <message>
        <source>The library&apos;s journal index %1 can no longer be written, so the last change waits to be saved; the library goes on without that file.</source>
        <translation>L’index du journal de la bibliothèque %1 n’est plus accessible en écriture : la dernière modification attend d’être enregistrée ; la bibliothèque continue sans ce fichier.</translation>
    </message>
    <message>
        <source>Changes could not be written to the library (%1)</source>
        <translation>Les modifications n’ont pas pu être écrites dans la bibliothèque (%1)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioEncodingSection</name>
    <message>
        <source>Stream audio</source>
        <translation>Audio du stream</translation>
    </message>
    <message>
        <source>AAC bitrate</source>
        <translation>Débit AAC</translation>
    </message>
    <message>
        <source>%1 kb/s</source>
        <translation>%1 kb/s</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Fréquence d’échantillonnage</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>128 kb/s at 48 kHz suits YouTube and Facebook; 160–320 kb/s for music-heavy services. Applies from the next Go Live.</source>
        <translation>128 kb/s à 48 kHz convient à YouTube et Facebook&#xa0;; 160–320 kb/s pour les cultes très musicaux. S’applique à partir du prochain passage en direct.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioSection</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>%1 (mono, both sides)</source>
        <translation>%1 (mono, des deux côtés)</translation>
    </message>
    <message>
        <source>%1–%2 (stereo)</source>
        <translation>%1–%2 (stéréo)</translation>
    </message>
    <message>
        <source>What goes out</source>
        <translation>Ce qui sort</translation>
    </message>
    <message>
        <source>QIV’s sound</source>
        <translation>Son de QIV</translation>
    </message>
    <message>
        <source>QIV’s sound level</source>
        <translation>Niveau du son de QIV</translation>
    </message>
    <message>
        <source>Videos, countdowns and audio cues — what QIV plays to the room.</source>
        <translation>Vidéos, comptes à rebours et éléments audio — ce que QIV joue dans la salle.</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Niveau d’entrée</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Mic, audio interface, mixer, or loopback (a monitor of an output) mixed into the stream. Defaults to the system input.</source>
        <translation>Micro, interface audio, console ou boucle (l’écoute d’une sortie) mélangé au stream. Par défaut, l’entrée système.</translation>
    </message>
    <message>
        <source>Sync offset</source>
        <translation>Décalage de synchro</translation>
    </message>
    <message>
        <source>Sync offset in milliseconds</source>
        <translation>Décalage de synchro en millisecondes</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Lines the sound up with the picture. Above zero delays the sound (a camera that runs late); below zero brings it earlier.</source>
        <translation>Aligne le son sur l’image. Au-dessus de zéro retarde le son (une caméra en retard)&#xa0;; en dessous l’avance.</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>No input — QIV’s sound only</source>
        <translation>Aucune entrée — son de QIV seulement</translation>
    </message>
    <message>
        <source>System default input</source>
        <translation>Entrée système par défaut</translation>
    </message>
    <message>
        <source>Muted — click to unmute</source>
        <translation>Muet — cliquez pour rétablir le son</translation>
    </message>
    <message>
        <source>Unmute stream sound</source>
        <translation>Rétablir le son du stream</translation>
    </message>
    <message>
        <source>Mute stream sound</source>
        <translation>Couper le son du stream</translation>
    </message>
    <message>
        <source>This input is a loopback of the device QIV plays out of, so it already carries QIV’s sound. QIV’s sound is left out of the mix to avoid an echo.</source>
        <translation>Cette entrée est une boucle du périphérique sur lequel QIV joue, elle porte donc déjà le son de QIV. Le son de QIV est retiré du mix pour éviter un écho.</translation>
    </message>
    <message>
        <source>A loopback input often carries QIV’s sound already. If the stream hears it twice, turn QIV’s sound off.</source>
        <translation>Une entrée en boucle porte souvent déjà le son de QIV. Si le stream l’entend deux fois, coupez le son de QIV.</translation>
    </message>
    <message>
        <source>This input is on the same device QIV plays out of. If it picks up QIV’s output, turn QIV’s sound off to avoid an echo.</source>
        <translation>Cette entrée est sur le même périphérique que celui sur lequel QIV joue. Si elle capte la sortie de QIV, coupez le son de QIV pour éviter un écho.</translation>
    </message>
    <message>
        <source>%1 s of the input&apos;s sound was dropped: it arrives in blocks larger than QIV can hold.</source>
        <translation>%1 s du son de l’entrée ont été perdues&#xa0;: il arrive en blocs plus grands que ce que QIV peut contenir.</translation>
    </message>
    <message>
        <source>“%1” is not connected. The program sound carries no input until it is back.</source>
        <translation>« %1 » n’est pas branché. Le son du programme n’a pas d’entrée jusqu’à son retour.</translation>
    </message>
    <message>
        <source>“%1” is not connected. The system default input, “%2”, is used until it is back.</source>
        <translation>« %1 » n’est pas branché. L’entrée système par défaut, « %2 », est utilisée jusqu’à son retour.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamCaptionsSection</name>
    <message>
        <source>Captions</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>On the stream</source>
        <translation>Sur le stream</translation>
    </message>
    <message>
        <source>Captions on the stream</source>
        <translation>Sous-titres sur le stream</translation>
    </message>
    <message>
        <source>Burned in</source>
        <translation>Incrustés</translation>
    </message>
    <message>
        <source>Closed captions</source>
        <translation>Sous-titres codés</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Live captions are not set to reach the stream. Turn them on in Settings › Live captions (“Stream and recording only” or “Screens and stream”).</source>
        <translation>Les sous-titres en direct ne sont pas réglés pour atteindre le stream. Activez-les dans Préférences › Sous-titres en direct («&#xa0;Stream et enregistrement seulement&#xa0;» ou «&#xa0;Écrans et stream&#xa0;»).</translation>
    </message>
    <message>
        <source>Sent as CEA-608 closed captions inside the video: viewers switch them on with the CC button. On YouTube, set Closed captions to “Embedded 608/708” in Live Control Room. Latin-script languages only.</source>
        <translation>Envoyés en sous-titres codés CEA-608 dans la vidéo&#xa0;: les spectateurs les activent avec le bouton CC. Sur YouTube, réglez les sous-titres sur «&#xa0;Embedded 608/708&#xa0;» dans la Live Control Room. Langues en alphabet latin seulement.</translation>
    </message>
    <message>
        <source>The stream carries no captions; the screens still show them if Settings says so.</source>
        <translation>Le stream ne porte aucun sous-titre&#xa0;; les écrans les affichent toujours si les préférences le demandent.</translation>
    </message>
    <message>
        <source>Drawn into the picture: every viewer sees them, and so do the recording and video feeds.</source>
        <translation>Dessinés dans l’image&#xa0;: chaque spectateur les voit, ainsi que l’enregistrement et les flux vidéo.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamChaptersSection</name>
    <message>
        <source>Chapters</source>
        <translation>Chapitres</translation>
    </message>
    <message>
        <source>Every cue that goes live while streaming becomes a chapter. After the stream, copy them into the YouTube video’s description.</source>
        <translation>Chaque élément qui passe en direct pendant le stream devient un chapitre. Après le stream, copiez-les dans la description de la vidéo YouTube.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlBanner</name>
    <message>
        <source>%1 in %2 s</source>
        <translation>%1 dans %2 s</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>%1 wants to: %2</source>
        <translation>%1 veut&#xa0;: %2</translation>
    </message>
    <message>
        <source>Nothing happens until you choose.</source>
        <translation>Rien ne se passe tant que vous n’avez pas choisi.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlHost</name>
    <message>
        <source>the last stream is still ending.</source>
        <translation>le dernier stream est encore en train de se terminer.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamController</name>
    <message>
        <source>No stream destination set.</source>
        <translation>Aucune destination de stream définie.</translation>
    </message>
    <message>
        <source>This build has no streaming encoder (QIV_WITH_FFMPEG is off).</source>
        <translation>Cette version n’a pas d’encodeur de streaming (QIV_WITH_FFMPEG est désactivé).</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with software AV1 (SVT-AV1) at %1p and %2 fps. Choose the resolution again in the Stream panel to check it, stream at %3p, or pick a graphics card&apos;s encoder.</source>
        <translation>Ce PC n’a pas suivi l’AV1 logiciel (SVT-AV1) en %1p à %2 i/s. Choisissez à nouveau la résolution dans le panneau Stream pour vérifier, diffusez en %3p, ou prenez l’encodeur d’une carte graphique.</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with %1p at %2 fps. Choose the resolution again in the Stream panel to check it, or stream at 1080p.</source>
        <translation>Ce PC n’a pas suivi le %1p à %2 i/s. Choisissez à nouveau la résolution dans le panneau Stream pour vérifier, ou diffusez en 1080p.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the stream destination.</source>
        <translation>Impossible d’ouvrir la destination du stream.</translation>
    </message>
    <message>
        <source>Couldn&apos;t start the stream. %1</source>
        <translation>Impossible de démarrer le stream. %1</translation>
    </message>
    <message>
        <source>Stream pump did not stop cleanly; left running to avoid a crash.</source>
        <translation>La pompe du stream ne s’est pas arrêtée proprement&#xa0;; laissée en marche pour éviter un plantage.</translation>
    </message>
    <message>
        <source>Stream connection lost — reconnecting…</source>
        <translation>Connexion du stream perdue — reconnexion…</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>la reconnexion a abandonné</translation>
    </message>
    <message>
        <source>Couldn&apos;t open capture device: %1</source>
        <translation>Impossible d’ouvrir le périphérique de capture&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Stream reconnect gave up after %n attempts.</source>
        <translation>
            <numerusform>Reconnexion du stream abandonnée après %n tentative.</numerusform>
            <numerusform>Reconnexion du stream abandonnée après %n tentatives.</numerusform>
        </translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound carries no input until it is back.</source>
        <translation>L’entrée son « %1 » n’est pas branchée — le son du programme n’a pas d’entrée jusqu’à son retour.</translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound uses the system default input, “%2”, until it is back.</source>
        <translation>L’entrée son « %1 » n’est pas branchée — le son du programme utilise l’entrée système par défaut, « %2 », jusqu’à son retour.</translation>
    </message>
    <message>
        <source>The sound input “%1” is back in the program sound.</source>
        <translation>L’entrée son « %1 » est de retour dans le son du programme.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationEntry</name>
    <message>
        <source>An SRT address needs a host and a port, for example srt://203.0.113.10:9000.</source>
        <translation>Une adresse SRT demande un hôte et un port, par exemple srt://203.0.113.10:9000.</translation>
    </message>
    <message>
        <source>An SRT passphrase is 10 to 79 characters.</source>
        <translation>Une phrase secrète SRT compte de 10 à 79 caractères.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationExtras</name>
    <message>
        <source>Backup URL</source>
        <translation>URL de secours</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>Fill in this platform&apos;s backup server. It takes the same stream key.</source>
        <translation>Indiquez le serveur de secours de cette plateforme. Il prend la même clé de stream.</translation>
    </message>
    <message>
        <source>The stream key was taken out of the address: QIV adds the key to the backup server itself.</source>
        <translation>La clé de stream a été retirée de l’adresse&#xa0;: QIV ajoute lui-même la clé au serveur de secours.</translation>
    </message>
    <message>
        <source>Switch to it if the main server fails</source>
        <translation>Basculer dessus si le serveur principal tombe</translation>
    </message>
    <message>
        <source>Send to both at once</source>
        <translation>Envoyer aux deux à la fois</translation>
    </message>
    <message>
        <source>Test destination (unlisted or private key)</source>
        <translation>Destination de test (clé non répertoriée ou privée)</translation>
    </message>
    <message>
        <source>Test mode streams only to test destinations; Go Live never does.</source>
        <translation>Le mode test ne diffuse que vers les destinations de test&#xa0;; Passer en direct jamais.</translation>
    </message>
    <message>
        <source>Backup server URL</source>
        <translation>URL du serveur de secours</translation>
    </message>
    <message>
        <source>The platform&apos;s redundant mode: two connections, twice the upload. It plays the main one and switches by itself.</source>
        <translation>Le mode redondant de la plateforme&#xa0;: deux connexions, deux fois l’envoi. Elle lit la principale et bascule d’elle-même.</translation>
    </message>
    <message>
        <source>Same stream key. QIV moves to the backup when the main server can&apos;t be reached, and stays there while it works.</source>
        <translation>Même clé de stream. QIV passe au secours quand le serveur principal est injoignable, et y reste tant qu’il fonctionne.</translation>
    </message>
    <message>
        <source>That is not a server address, so it was not kept: a backup server starts with rtmp:// or rtmps:// and its name. A stream key goes in the key field.</source>
        <translation>Ce n’est pas une adresse de serveur, elle n’a donc pas été gardée : un serveur de secours commence par rtmp:// ou rtmps:// suivi de son nom. La clé de stream se met dans le champ de la clé.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationOutputRow</name>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Output for this destination</source>
        <translation>Sortie pour cette destination</translation>
    </message>
    <message>
        <source>Give this destination its own size, bitrate or codec — Facebook at 1080p beside YouTube in 4K. A different output is a second encode.</source>
        <translation>Donnez à cette destination sa propre taille, son débit ou son codec — Facebook en 1080p à côté de YouTube en 4K. Une autre sortie est un second encodage.</translation>
    </message>
    <message>
        <source>Same as the stream</source>
        <translation>Comme le stream</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Use the stream&apos;s settings</source>
        <translation>Utiliser les réglages du stream</translation>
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
        <translation>ÉCRANS D’ATTENTE</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>No countdown</source>
        <translation>Sans compte à rebours</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Also in the room</source>
        <translation>Aussi dans la salle</translation>
    </message>
    <message>
        <source>Show it on the audience screens too, not only the stream.</source>
        <translation>L’afficher aussi sur les écrans du public, pas seulement sur le stream.</translation>
    </message>
    <message>
        <source>Your own words (optional)</source>
        <translation>Vos propres mots (facultatif)</translation>
    </message>
    <message>
        <source>Holding screen words</source>
        <translation>Texte de l’écran d’attente</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Retirer</translation>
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
        <translation>Sonie</translation>
    </message>
    <message>
        <source>Short-term</source>
        <translation>Court terme</translation>
    </message>
    <message>
        <source>Integrated</source>
        <translation>Intégrée</translation>
    </message>
    <message>
        <source>True peak</source>
        <translation>Crête vraie</translation>
    </message>
    <message>
        <source>Levelling</source>
        <translation>Nivellement</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Loudness target</source>
        <translation>Cible de sonie</translation>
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
        <translation>−23 LUFS · diffusion (EBU R128)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset the loudness reading</source>
        <translation>Réinitialiser la mesure de sonie</translation>
    </message>
    <message>
        <source>Level automatically to the target</source>
        <translation>Niveler automatiquement vers la cible</translation>
    </message>
    <message>
        <source>Rides the stream’s overall level slowly toward the target — never inside a sentence or a song — with a limiter that keeps peaks under −1 dBTP. Integrated loudness counts from Go Live.</source>
        <translation>Amène lentement le niveau global du stream vers la cible — jamais au milieu d’une phrase ou d’un chant — avec un limiteur qui garde les crêtes sous −1 dBTP. La sonie intégrée compte à partir du passage en direct.</translation>
    </message>
    <message>
        <source>LUFS · target %1</source>
        <translation>LUFS · cible %1</translation>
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
        <translation>Mode test&#xa0;: une répétition. Seules les destinations de test (ou personne) reçoivent ce stream.</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation>Les spectateurs voient tout autant de secondes après que cela se passe.</translation>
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
        <translation>Les spectateurs voient tout autant de secondes après que cela se passe.</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>Test mode: a rehearsal. Only test destinations (or nowhere) receive this stream.</source>
        <translation>Mode test&#xa0;: une répétition. Seules les destinations de test (ou personne) reçoivent ce stream.</translation>
    </message>
    <message>
        <source>Go live</source>
        <translation>Passer en direct</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Fermer (Échap)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Écarter</translation>
    </message>
    <message>
        <source>Clear this message here and in the main window.</source>
        <translation>Effacer ce message ici et dans la fenêtre principale.</translation>
    </message>
    <message>
        <source>Stream sections</source>
        <translation>Sections du stream</translation>
    </message>
    <message>
        <source>%1 (Ctrl+%2)</source>
        <translation>%1 (Ctrl+%2)</translation>
    </message>
    <message>
        <source>HOLDING SCREENS</source>
        <translation>ÉCRANS D’ATTENTE</translation>
    </message>
    <message>
        <source>Low latency (WHIP)</source>
        <translation>Faible latence (WHIP)</translation>
    </message>
    <message>
        <source>For sub-second platforms: add a destination with an https:// address on the Destinations page. Its key is the bearer token.</source>
        <translation>Pour les plateformes sous la seconde&#xa0;: ajoutez une destination avec une adresse https:// dans la page Destinations. Sa clé est le jeton bearer.</translation>
    </message>
    <message>
        <source>+ Add destination</source>
        <translation>+ Ajouter une destination</translation>
    </message>
    <message>
        <source>Stream to several places at once. QIV encodes the picture once; each destination needs its own share of your upload.</source>
        <translation>Diffuser vers plusieurs destinations à la fois. QIV encode l’image une fois&#xa0;; chaque destination demande sa propre part de votre débit montant.</translation>
    </message>
    <message>
        <source>Stream to %1</source>
        <translation>Diffuser vers %1</translation>
    </message>
    <message>
        <source>%1 — only used in Test mode</source>
        <translation>%1 — utilisé seulement en mode test</translation>
    </message>
    <message>
        <source>ON BACKUP</source>
        <translation>SUR SECOURS</translation>
    </message>
    <message>
        <source>BACKUP READY</source>
        <translation>SECOURS PRÊT</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <source>Stop the stream to change a destination.</source>
        <translation>Arrêtez le stream pour modifier une destination.</translation>
    </message>
    <message>
        <source>Change this destination&apos;s server, key, backup and output.</source>
        <translation>Modifier le serveur, la clé, le secours et la sortie de cette destination.</translation>
    </message>
    <message>
        <source>Backup server: %1</source>
        <translation>Serveur de secours&#xa0;: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Remove this destination</source>
        <translation>Retirer cette destination</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>URL du serveur</translation>
    </message>
    <message>
        <source>Stream ID (optional)</source>
        <translation>ID de stream (facultatif)</translation>
    </message>
    <message>
        <source>Stream ID</source>
        <translation>ID de stream</translation>
    </message>
    <message>
        <source>Bearer token (optional)</source>
        <translation>Jeton bearer (facultatif)</translation>
    </message>
    <message>
        <source>Bearer token</source>
        <translation>Jeton bearer</translation>
    </message>
    <message>
        <source>stream key</source>
        <translation>clé de stream</translation>
    </message>
    <message>
        <source>Stream Key</source>
        <translation>Clé de stream</translation>
    </message>
    <message>
        <source>Passphrase (optional)</source>
        <translation>Phrase secrète (facultatif)</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Phrase secrète</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latence</translation>
    </message>
    <message>
        <source>SRT latency in milliseconds</source>
        <translation>Latence SRT en millisecondes</translation>
    </message>
    <message>
        <source>Cut now (%1 s)</source>
        <translation>Couper maintenant (%1 s)</translation>
    </message>
    <message>
        <source>Stop every destination, the vertical stream included.</source>
        <translation>Arrêter chaque destination, stream vertical compris.</translation>
    </message>
    <message>
        <source>Stop stream</source>
        <translation>Arrêter le stream</translation>
    </message>
    <message>
        <source>Go live (test)</source>
        <translation>Passer en direct (test)</translation>
    </message>
    <message>
        <source>Start streaming to every destination that is on.</source>
        <translation>Diffuser vers chaque destination activée.</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>Fin dans %1 s&#xa0;: les images retardées partent encore.</translation>
    </message>
    <message>
        <source>This PC is making about %1 of the %2 frames a second. It can do %3p at %4 fps reliably — switch?</source>
        <translation>Ce PC produit environ %1 des %2 images par seconde. Il tient %3p à %4 i/s de façon fiable — changer&#xa0;?</translation>
    </message>
    <message>
        <source>Switch to %1 fps</source>
        <translation>Passer à %1 i/s</translation>
    </message>
    <message>
        <source>The stream carries on at %1 fps without disconnecting. Nothing changes unless you click.</source>
        <translation>Le stream continue à %1 i/s sans coupure. Rien ne change tant que vous ne cliquez pas.</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Saved sets of destinations and settings, like “Sunday YouTube + Facebook”.</source>
        <translation>Ensembles enregistrés de destinations et de réglages, comme «&#xa0;Dimanche YouTube + Facebook&#xa0;».</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>Aucun préréglage</translation>
    </message>
    <message>
        <source>Save as preset…</source>
        <translation>Enregistrer comme préréglage…</translation>
    </message>
    <message>
        <source>Update “%1”</source>
        <translation>Mettre à jour «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Rename preset…</source>
        <translation>Renommer le préréglage…</translation>
    </message>
    <message>
        <source>Delete preset…</source>
        <translation>Supprimer le préréglage…</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>Enregistrer comme préréglage</translation>
    </message>
    <message>
        <source>A preset keeps the destinations, resolution, frame rate, bitrate and video settings. Stream keys stay sealed on this PC.</source>
        <translation>Un préréglage garde les destinations, la résolution, la fréquence d’images, le débit et les réglages vidéo. Les clés de stream restent scellées sur ce PC.</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Renommer le préréglage</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Nom du préréglage</translation>
    </message>
    <message>
        <source>Delete the preset “%1”?</source>
        <translation>Supprimer le préréglage «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>The destinations in the Stream panel stay as they are.</source>
        <translation>Les destinations du panneau Stream restent telles quelles.</translation>
    </message>
    <message>
        <source>Smaller files than H.264 at the same picture. Older editors may not open them.</source>
        <translation>Des fichiers plus petits que le H.264 pour la même image. Les anciens logiciels de montage risquent de ne pas les ouvrir.</translation>
    </message>
    <message>
        <source>For editing. Large: up to about 65 GB an hour at 1080p.</source>
        <translation>Pour le montage. Volumineux&#xa0;: jusqu’à environ 65 Go par heure en 1080p.</translation>
    </message>
    <message>
        <source>Records the words, lower thirds and logo on transparency, without the camera, to key over your own footage. Large: up to about 150 GB an hour at 1080p.</source>
        <translation>Enregistre les mots, les bandeaux et le logo sur transparence, sans la caméra, pour les incruster sur vos propres images. Volumineux&#xa0;: jusqu’à environ 150 Go par heure en 1080p.</translation>
    </message>
    <message>
        <source>Program Recording</source>
        <translation>Enregistrement du programme</translation>
    </message>
    <message>
        <source>Match stream (%1)</source>
        <translation>Comme le stream (%1)</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 i/s</translation>
    </message>
    <message>
        <source>ProRes 4444 (transparent)</source>
        <translation>ProRes 4444 (transparent)</translation>
    </message>
    <message>
        <source>RESOLUTION</source>
        <translation>RÉSOLUTION</translation>
    </message>
    <message>
        <source>FRAME RATE</source>
        <translation>FRÉQUENCE D’IMAGES</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>This build has no recording encoder, so Record Program is not available.</source>
        <translation>Cette version n’a pas d’encodeur d’enregistrement, Enregistrer le programme n’est donc pas disponible.</translation>
    </message>
    <message>
        <source>Record Program is not available here.</source>
        <translation>Enregistrer le programme n’est pas disponible ici.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>Record Program</source>
        <translation>Enregistrer le programme</translation>
    </message>
    <message>
        <source>Finishing the file…</source>
        <translation>Finalisation du fichier…</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Stream shows</source>
        <translation>Le stream montre</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>Entrée vidéo</translation>
    </message>
    <message>
        <source>Show camera as program layer</source>
        <translation>Afficher la caméra comme couche du programme</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>None (slide only)</source>
        <translation>Aucune (diapositive seule)</translation>
    </message>
    <message>
        <source>The stream&apos;s picture</source>
        <translation>L’image du stream</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Fréquence d’images</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personnalisé…</translation>
    </message>
    <message>
        <source>kb/s</source>
        <translation>kb/s</translation>
    </message>
    <message>
        <source>Custom bitrate in kb/s</source>
        <translation>Débit personnalisé en kb/s</translation>
    </message>
    <message>
        <source>BITRATE</source>
        <translation>DÉBIT</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>Caméra éteinte</translation>
    </message>
    <message>
        <source>Slide only — no camera selected</source>
        <translation>Diapositive seule — aucune caméra choisie</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Démarrage de la caméra…</translation>
    </message>
    <message>
        <source>Lyrics and verses go out as lower thirds.</source>
        <translation>Paroles et versets sortent en bandeaux.</translation>
    </message>
    <message>
        <source>Lyrics and verses go out full screen. Turn on lower thirds in a theme and give this screen that theme to stream the broadcast look.</source>
        <translation>Paroles et versets sortent en plein écran. Activez les bandeaux dans un thème et donnez ce thème à cet écran pour diffuser le look de diffusion.</translation>
    </message>
    <message numerus="yes">
        <source>Up to %n places at once</source>
        <translation>
            <numerusform>Jusqu’à %n destination à la fois</numerusform>
            <numerusform>Jusqu’à %n destinations à la fois</numerusform>
        </translation>
    </message>
    <message>
        <source>Retry now</source>
        <translation>Réessayer maintenant</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>Réessayer %1</translation>
    </message>
    <message>
        <source>Connect to this destination again now, without waiting for the next attempt.</source>
        <translation>Se reconnecter à cette destination maintenant, sans attendre la prochaine tentative.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelModel</name>
    <message>
        <source>DELAY %1 s</source>
        <translation>DÉLAI %1 s</translation>
    </message>
    <message>
        <source>OFF AIR</source>
        <translation>HORS ANTENNE</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRECT</translation>
    </message>
    <message>
        <source>CONNECTING…</source>
        <translation>CONNEXION…</translation>
    </message>
    <message>
        <source>LIVE · %1 OF %2</source>
        <translation>DIRECT · %1 SUR %2</translation>
    </message>
    <message>
        <source>%1 OF %2 LIVE</source>
        <translation>%1 SUR %2 EN DIRECT</translation>
    </message>
    <message>
        <source>RECONNECTING</source>
        <translation>RECONNEXION</translation>
    </message>
    <message>
        <source>NOT SENDING</source>
        <translation>N’ENVOIE PAS</translation>
    </message>
    <message>
        <source>%1 off air</source>
        <translation>%1 hors antenne</translation>
    </message>
    <message>
        <source>%1 on air</source>
        <translation>%1 à l’antenne</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3, weekly)</source>
        <translation>Prochain&#xa0;: %1 à %2 (%3, chaque semaine)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>Prochain&#xa0;: %1 à %2 (%3)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflight</name>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>le FFmpeg de cette version n’a pas SRT (il faut le recompiler avec libsrt)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflightControls</name>
    <message>
        <source>Test the connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <source>A short test to each destination&apos;s server before going live: it checks that the server takes the stream key (or the SRT passphrase) and measures the upload. No picture is sent.</source>
        <translation>Un court test avec le serveur de chaque destination avant le direct&#xa0;: il vérifie que le serveur accepte la clé de stream (ou la phrase secrète SRT) et mesure le débit montant. Aucune image n’est envoyée.</translation>
    </message>
    <message>
        <source>Stop the test</source>
        <translation>Arrêter le test</translation>
    </message>
    <message>
        <source>Testing %1…</source>
        <translation>Test de %1…</translation>
    </message>
</context>
<context>
    <name>qiv::StreamReliabilitySection</name>
    <message>
        <source>Reliability</source>
        <translation>Fiabilité</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>Broadcast delay</source>
        <translation>Retard de diffusion</translation>
    </message>
    <message>
        <source>End at once</source>
        <translation>Terminer tout de suite</translation>
    </message>
    <message>
        <source>When you stop</source>
        <translation>À l’arrêt</translation>
    </message>
    <message>
        <source>Cut now</source>
        <translation>Couper maintenant</translation>
    </message>
    <message>
        <source>End the stream now. The last seconds in the delay never air.</source>
        <translation>Terminer le stream maintenant. Les dernières secondes du retard ne sont jamais diffusées.</translation>
    </message>
    <message>
        <source>Test mode (rehearsal)</source>
        <translation>Mode test (répétition)</translation>
    </message>
    <message>
        <source>Local only</source>
        <translation>Local seulement</translation>
    </message>
    <message>
        <source>Nothing leaves this PC: the stream is made, delayed and measured, and goes nowhere.</source>
        <translation>Rien ne quitte ce PC&#xa0;: le stream est produit, retardé et mesuré, et ne va nulle part.</translation>
    </message>
    <message>
        <source>A new delay applies from the next Go Live: changing it on air would skip or repeat seconds for every viewer.</source>
        <translation>Un nouveau retard s’applique au prochain passage en direct&#xa0;: le changer à l’antenne sauterait ou répéterait des secondes pour chaque spectateur.</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds late, so a mistake can be caught before it airs. Platforms add their own delay on top.</source>
        <translation>Les spectateurs voient tout avec autant de secondes de retard, pour qu’une erreur puisse être rattrapée avant sa diffusion. Les plateformes ajoutent leur propre retard.</translation>
    </message>
    <message>
        <source>On air with a %1 s delay.</source>
        <translation>À l’antenne avec %1 s de retard.</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>Fin dans %1 s&#xa0;: les images retardées partent encore.</translation>
    </message>
    <message>
        <source>Send the last %1 s, then end</source>
        <translation>Envoyer les %1 dernières s, puis terminer</translation>
    </message>
    <message>
        <source>Go Live never streams to a destination marked as a test one.</source>
        <translation>Passer en direct ne diffuse jamais vers une destination marquée comme test.</translation>
    </message>
    <message>
        <source>Go Live runs the whole stream here (encoder, delay, health) and sends it nowhere.</source>
        <translation>Passer en direct fait tourner tout le stream ici (encodeur, retard, santé) et ne l’envoie nulle part.</translation>
    </message>
    <message>
        <source>Go Live streams only to: %1. Public destinations are never opened.</source>
        <translation>Passer en direct diffuse seulement vers&#xa0;: %1. Les destinations publiques ne sont jamais ouvertes.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamScheduleSection</name>
    <message>
        <source>SCHEDULE</source>
        <translation>PROGRAMMATION</translation>
    </message>
    <message>
        <source>When it comes due, a banner counts down 10 seconds with Cancel. Go Live uses the destinations and settings above. QIV must be open.</source>
        <translation>À l’heure dite, un bandeau décompte 10 secondes avec Annuler. Passer en direct utilise les destinations et réglages ci-dessus. QIV doit être ouvert.</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Ce qui se passe</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Chaque semaine</translation>
    </message>
    <message>
        <source>Add to schedule</source>
        <translation>Ajouter à la programmation</translation>
    </message>
    <message>
        <source>Nothing scheduled.</source>
        <translation>Rien de programmé.</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>chaque semaine</translation>
    </message>
    <message>
        <source>Remove from the schedule</source>
        <translation>Retirer de la programmation</translation>
    </message>
</context>
<context>
    <name>qiv::StreamSettings</name>
    <message>
        <source>%1 takes at most %2. Lower the bitrate, or it may refuse the stream.</source>
        <translation>%1 accepte au plus %2. Baissez le débit, sinon le stream risque d’être refusé.</translation>
    </message>
    <message>
        <source>%1 suggests about %2 for %3.</source>
        <translation>%1 conseille environ %2 pour %3.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamStatusSummary</name>
    <message>
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>%1 of %2 live</source>
        <translation>%1 sur %2 en direct</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Reconnexion</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>N’envoie pas</translation>
    </message>
</context>
<context>
    <name>qiv::StreamTriggerEditor</name>
    <message>
        <source>STREAM AND RECORDING</source>
        <translation>STREAM ET ENREGISTREMENT</translation>
    </message>
    <message>
        <source>Start or stop the stream or the recording when this cue goes live.</source>
        <translation>Démarrer ou arrêter le stream ou l’enregistrement quand cet élément passe en direct.</translation>
    </message>
    <message>
        <source>Go live (asks first)</source>
        <translation>Passer en direct (demande d’abord)</translation>
    </message>
    <message>
        <source>Ask me first</source>
        <translation>Me demander d’abord</translation>
    </message>
    <message>
        <source>Fires when this macro is triggered, with the saved stream settings.</source>
        <translation>Se déclenche quand cette macro est lancée, avec les réglages de stream enregistrés.</translation>
    </message>
    <message>
        <source>When this cue goes live a banner asks before anything happens.</source>
        <translation>Quand cet élément passe en direct, un bandeau demande avant que quoi que ce soit se passe.</translation>
    </message>
    <message>
        <source>Happens as soon as this cue goes live. Go Live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>Se produit dès que cet élément passe en direct. Passer en direct utilise les destinations et réglages du panneau Stream.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSection</name>
    <message>
        <source>Check again</source>
        <translation>Vérifier à nouveau</translation>
    </message>
    <message>
        <source>Close other apps first, then check again.</source>
        <translation>Fermez d’abord les autres applications, puis vérifiez à nouveau.</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Advanced video settings</source>
        <translation>Réglages vidéo avancés</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encodeur</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Rate control</source>
        <translation>Contrôle du débit</translation>
    </message>
    <message>
        <source>Keyframe every</source>
        <translation>Image clé toutes les</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Keyframe interval in seconds</source>
        <translation>Intervalle des images clés en secondes</translation>
    </message>
    <message>
        <source>B-frames</source>
        <translation>Images B</translation>
    </message>
    <message>
        <source>B-frames give a little more picture for the bitrate and add a few frames of delay. Baseline has none.</source>
        <translation>Les images B donnent un peu plus d’image pour le débit et ajoutent quelques images de retard. Baseline n’en a pas.</translation>
    </message>
    <message>
        <source>Dynamic bitrate</source>
        <translation>Débit dynamique</translation>
    </message>
    <message>
        <source>When a destination&apos;s network can&apos;t keep up, QIV lowers its bitrate a step at a time and raises it again once it can — a softer picture instead of a frozen one.</source>
        <translation>Quand le réseau d’une destination ne suit pas, QIV baisse son débit pas à pas et le remonte dès que possible — une image plus douce plutôt qu’une image figée.</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>HEVC gives the same picture for about a third less bitrate. YouTube takes it (Enhanced RTMP); Facebook and Twitch don&apos;t — give them their own H.264 output.</source>
        <translation>HEVC donne la même image avec environ un tiers de débit en moins. YouTube l’accepte (Enhanced RTMP)&#xa0;; Facebook et Twitch non — donnez-leur leur propre sortie H.264.</translation>
    </message>
    <message>
        <source>AV1 made by the processor (SVT-AV1). YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>AV1 produit par le processeur (SVT-AV1). YouTube l’accepte via Enhanced RTMP&#xa0;; la plupart des autres plateformes non.</translation>
    </message>
    <message>
        <source>AV1 needs an NVIDIA RTX 40, AMD RX 7000 or Intel Arc graphics card or newer — or Software (SVT-AV1) under Advanced, on a strong processor. YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>L’AV1 demande une carte graphique NVIDIA RTX 40, AMD RX 7000 ou Intel Arc ou plus récente — ou Logiciel (SVT-AV1) sous Avancé, sur un processeur puissant. YouTube l’accepte via Enhanced RTMP&#xa0;; la plupart des autres plateformes non.</translation>
    </message>
    <message>
        <source>Every platform takes H.264.</source>
        <translation>Toutes les plateformes acceptent le H.264.</translation>
    </message>
    <message>
        <source>SVT-AV1 makes AV1 on the processor, in its real-time mode. 1080p at 60 fps and 1440p need a strong processor: QIV checks this PC can keep up before it streams them. Speed leaves the most room for the rest of QIV.</source>
        <translation>SVT-AV1 produit de l’AV1 sur le processeur, en mode temps réel. Le 1080p à 60 i/s et le 1440p demandent un processeur puissant&#xa0;: QIV vérifie que ce PC suit avant de les diffuser. Vitesse laisse le plus de marge au reste de QIV.</translation>
    </message>
    <message>
        <source>The software encoder uses the processor instead of the graphics card — slower, and 4K may not keep up.</source>
        <translation>L’encodeur logiciel utilise le processeur au lieu de la carte graphique — plus lent, et la 4K risque de ne pas suivre.</translation>
    </message>
    <message>
        <source>Automatic tries the processor&apos;s encoder first, then the graphics card&apos;s. Speed leaves more room for the rest of QIV; Quality spends more on each frame.</source>
        <translation>Automatique essaie d’abord l’encodeur du processeur, puis celui de la carte graphique. Vitesse laisse plus de marge au reste de QIV&#xa0;; Qualité en consacre plus à chaque image.</translation>
    </message>
    <message>
        <source>Only this encoder is tried. If this PC doesn&apos;t have it, the stream won&apos;t start.</source>
        <translation>Seul cet encodeur est essayé. Si ce PC ne l’a pas, le stream ne démarre pas.</translation>
    </message>
    <message>
        <source>%1 streams the Main profile.</source>
        <translation>%1 diffuse le profil Main.</translation>
    </message>
    <message>
        <source>SVT-AV1 streams constant bitrate live: its low-delay mode has no variable bitrate.</source>
        <translation>SVT-AV1 diffuse en direct à débit constant&#xa0;: son mode faible latence n’a pas de débit variable.</translation>
    </message>
    <message>
        <source>Platforms ask for constant bitrate. Variable bitrate saves upload on still pictures but may buffer for viewers.</source>
        <translation>Les plateformes demandent un débit constant. Le débit variable économise l’envoi sur les images fixes mais peut faire mettre en mémoire tampon chez les spectateurs.</translation>
    </message>
    <message>
        <source>Platforms ask for a keyframe every 2 seconds.</source>
        <translation>Les plateformes demandent une image clé toutes les 2 secondes.</translation>
    </message>
    <message>
        <source>Checking this PC can make %1 at %2 fps…</source>
        <translation>Vérification que ce PC peut produire %1 à %2 i/s…</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t start a %1 encode, so the stream stays at %2.</source>
        <translation>Ce PC n’a pas pu démarrer un encodage %1, le stream reste donc en %2.</translation>
    </message>
    <message>
        <source>This PC made only %1 of the %2 frames a second at %3, so the stream stays at %4. Try 30 fps, or close other apps and check again.</source>
        <translation>Ce PC n’a produit que %1 des %2 images par seconde en %3, le stream reste donc en %4. Essayez 30 i/s, ou fermez les autres applications et vérifiez à nouveau.</translation>
    </message>
    <message>
        <source>This PC keeps up with %1 at %2 fps (it made %3 frames a second).</source>
        <translation>Ce PC suit %1 à %2 i/s (il a produit %3 images par seconde).</translation>
    </message>
    <message>
        <source>No %1 encoder opened on this PC with this choice — pick another encoder or codec.</source>
        <translation>Aucun encodeur %1 ne s’est ouvert sur ce PC avec ce choix — choisissez un autre encodeur ou codec.</translation>
    </message>
    <message>
        <source>This PC will use %1.</source>
        <translation>Ce PC utilisera %1.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSettings</name>
    <message>
        <source>WebRTC (WHIP) carries H.264, so this destination gets its own H.264 encode.</source>
        <translation>WebRTC (WHIP) transporte du H.264 : cette destination reçoit donc son propre encodage H.264.</translation>
    </message>
    <message>
        <source>YouTube takes %1 over Enhanced RTMP; about a third less bitrate gives the same picture.</source>
        <translation>YouTube accepte %1 via Enhanced RTMP ; environ un tiers de débit en moins donne la même image.</translation>
    </message>
    <message>
        <source>%1 takes up to 1080p. Give this destination its own 1080p output, or it may refuse the stream.</source>
        <translation>%1 accepte au plus le 1080p. Donnez à cette destination sa propre sortie 1080p, sinon le stream risque d’être refusé.</translation>
    </message>
    <message>
        <source>%1 takes H.264 only. Give this destination its own H.264 output.</source>
        <translation>%1 n’accepte que le H.264. Donnez à cette destination sa propre sortie H.264.</translation>
    </message>
    <message>
        <source>%1 over RTMP needs a server that takes Enhanced RTMP. Try it before the service.</source>
        <translation>%1 via RTMP demande un serveur qui accepte Enhanced RTMP. Essayez-le avant le culte.</translation>
    </message>
    <message>
        <source>Few SRT receivers take AV1. Give this destination its own H.264 or HEVC output unless yours does.</source>
        <translation>Peu de récepteurs SRT acceptent l’AV1. Donnez à cette destination sa propre sortie H.264 ou HEVC, sauf si le vôtre l’accepte.</translation>
    </message>
    <message>
        <source>Software (processor)</source>
        <translation>Logiciel (processeur)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Software (SVT-AV1)</source>
        <translation>Logiciel (SVT-AV1)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Équilibré</translation>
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
        <translation>Aidez à améliorer la détection</translation>
    </message>
    <message>
        <source>QIV can send usage data so we can see how well auto-follow actually works — whether it lands on the right slide, how fast it reacts, and how it copes on hardware like yours. It&apos;s the only way we can tell on-device Whisper apart from cloud detection in real services.</source>
        <translation>QIV peut envoyer des données d’utilisation pour que nous voyions si le suivi automatique fonctionne vraiment bien — s’il tombe sur la bonne diapositive, à quelle vitesse il réagit, et comment il se comporte sur un matériel comme le vôtre. C’est le seul moyen de distinguer Whisper sur l’appareil de la détection cloud dans de vrais cultes.</translation>
    </message>
    <message>
        <source>Never sent: audio, transcripts, lyrics, slide text, your files, or anything about your church or members.</source>
        <translation>Jamais envoyé&#xa0;: l’audio, les transcriptions, les paroles, le texte des diapositives, vos fichiers, ni quoi que ce soit sur votre église ou ses membres.</translation>
    </message>
    <message>
        <source>Sent: which engine ran, how often detection was right, app and system version, and error codes.</source>
        <translation>Envoyé&#xa0;: le moteur utilisé, la fréquence des bonnes détections, la version de l’application et du système, et les codes d’erreur.</translation>
    </message>
    <message>
        <source>Also include song titles</source>
        <translation>Inclure aussi les titres des chants</translation>
    </message>
    <message>
        <source>Optional. Helps us learn which songs detection struggles with.</source>
        <translation>Facultatif. Nous aide à savoir quels chants posent problème à la détection.</translation>
    </message>
    <message>
        <source>You can change this any time in the Detection menu.</source>
        <translation>Vous pouvez changer cela à tout moment dans le menu Détection.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Non merci</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>Partager les données d’utilisation</translation>
    </message>
    <message>
        <source>Separately, QIV asks the update server for a newer version 8 seconds after every start; turn that off in Preferences › Updates.</source>
        <translation>Par ailleurs, QIV demande au serveur de mises à jour une version plus récente 8 secondes après chaque démarrage&#xa0;; désactivez-le dans Préférences › Mises à jour.</translation>
    </message>
</context>
<context>
    <name>qiv::ThemeEditorDialog</name>
    <message>
        <source>Theme Editor</source>
        <translation>Éditeur de thèmes</translation>
    </message>
    <message>
        <source>Toggle rulers</source>
        <translation>Afficher/masquer les règles</translation>
    </message>
    <message>
        <source>Toggle centre + thirds guides</source>
        <translation>Afficher/masquer les repères du centre et des tiers</translation>
    </message>
    <message>
        <source>Play the in, hold and out animation on a loop</source>
        <translation>Lire en boucle l’animation d’entrée, de maintien et de sortie</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Annuler (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Rétablir (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save these changes without changing which theme is live.</source>
        <translation>Enregistrer ces modifications sans changer le thème en direct.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>New theme</source>
        <translation>Nouveau thème</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>THÈMES</translation>
    </message>
    <message>
        <source>New lower third theme</source>
        <translation>Nouveau thème de bandeau</translation>
    </message>
    <message>
        <source>LOWER THIRD THEMES</source>
        <translation>THÈMES DE BANDEAU</translation>
    </message>
    <message>
        <source>Add slide template</source>
        <translation>Ajouter un modèle de diapositive</translation>
    </message>
    <message>
        <source>SLIDES</source>
        <translation>DIAPOSITIVES</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>OBJETS</translation>
    </message>
    <message>
        <source>Reset this theme&apos;s layout to the built-in default</source>
        <translation>Remettre la disposition de ce thème à celle intégrée par défaut</translation>
    </message>
    <message>
        <source>Z-ORDER</source>
        <translation>ORDRE Z</translation>
    </message>
    <message>
        <source>ADD OBJECT</source>
        <translation>AJOUTER UN OBJET</translation>
    </message>
    <message>
        <source>Aa  Text</source>
        <translation>Aa  Texte</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>This theme is already driving the audience output.</source>
        <translation>Ce thème pilote déjà la sortie public.</translation>
    </message>
    <message>
        <source>Make Active</source>
        <translation>Rendre actif</translation>
    </message>
    <message>
        <source>Push this theme to the live audience output.</source>
        <translation>Envoyer ce thème vers la sortie public en direct.</translation>
    </message>
    <message>
        <source>New Theme %1</source>
        <translation>Nouveau thème %1</translation>
    </message>
    <message>
        <source>New Lower Third Theme</source>
        <translation>Nouveau thème de bandeau</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>Supprimer «&#xa0;%1&#xa0;»&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>Supprimer les thèmes</translation>
    </message>
    <message>
        <source>Theme removed</source>
        <translation>Thème supprimé</translation>
    </message>
    <message>
        <source>The theme you were editing was deleted from the main window. Showing the active theme instead — your unsaved changes to the deleted theme were not saved.</source>
        <translation>Le thème que vous modifiiez a été supprimé dans la fenêtre principale. Le thème actif est affiché à la place — vos modifications non enregistrées du thème supprimé n’ont pas été gardées.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Rename object</source>
        <translation>Renommer l’objet</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Lower third — this theme&apos;s default</source>
        <translation>Bandeau — défaut de ce thème</translation>
    </message>
    <message>
        <source>Lower third</source>
        <translation>Bandeau</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Paroles</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bible</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statique</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>Animé</translation>
    </message>
    <message>
        <source>Compare %1 Translations</source>
        <translation>Comparer %1 traductions</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Compare 2 Translations</source>
        <translation>Comparer 2 traductions</translation>
    </message>
    <message>
        <source>Compare 3 Translations</source>
        <translation>Comparer 3 traductions</translation>
    </message>
    <message>
        <source>Compare 4 Translations</source>
        <translation>Comparer 4 traductions</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Lower Third</source>
        <translation>Bandeau</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Use for %1</source>
        <translation>Utiliser pour %1</translation>
    </message>
    <message>
        <source>Reset layout</source>
        <translation>Réinitialiser la disposition</translation>
    </message>
    <message>
        <source>Replace the objects in the “%1” template with the built-in layout?

This cannot be undone with Close — use Undo if you change your mind.</source>
        <translation>Remplacer les objets du modèle «&#xa0;%1&#xa0;» par la disposition intégrée&#xa0;?

Fermer ne l’annulera pas — utilisez Annuler si vous changez d’avis.</translation>
    </message>
    <message>
        <source>Kept: %1. A theme keeps at least one design.</source>
        <translation>Gardé&#xa0;: %1. Un thème garde au moins une conception.</translation>
    </message>
    <message>
        <source>Kept: %1. Every theme keeps its Lyrics, Bible and Compare designs.</source>
        <translation>Gardé&#xa0;: %1. Chaque thème garde ses conceptions Paroles, Bible et Comparer.</translation>
    </message>
    <message>
        <source>These slide designs stay</source>
        <translation>Ces conceptions de diapositive restent</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Supprimer «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Delete %1 slide designs?</source>
        <translation>Supprimer %1 conceptions de diapositive&#xa0;?</translation>
    </message>
    <message>
        <source>Delete slide designs</source>
        <translation>Supprimer les conceptions de diapositive</translation>
    </message>
    <message>
        <source>Compare %1 — verse</source>
        <translation>Comparer %1 — verset</translation>
    </message>
    <message>
        <source>Compare %1 — translation</source>
        <translation>Comparer %1 — traduction</translation>
    </message>
    <message>
        <source>Import Fonts</source>
        <translation>Importer des polices</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc *.otc)</source>
        <translation>Polices (*.ttf *.otf *.ttc *.otc)</translation>
    </message>
    <message>
        <source>BACKGROUND</source>
        <translation>FOND</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODE</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Uni</translation>
    </message>
    <message>
        <source>Grad.</source>
        <translation>Dégr.</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>Nothing is painted behind the objects — for lower thirds and key/fill.</source>
        <translation>Rien n’est peint derrière les objets — pour les bandeaux et le key/fill.</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>DE</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>COULEUR</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Gradient End</source>
        <translation>Fin du dégradé</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>ANGLE</translation>
    </message>
    <message>
        <source>BACKGROUND MEDIA</source>
        <translation>MÉDIA DE FOND</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Choose background image</source>
        <translation>Choisir l’image de fond</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>AJUSTEMENT</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Étirer</translation>
    </message>
    <message>
        <source>DIM</source>
        <translation>ASSOMBRIR</translation>
    </message>
    <message>
        <source>Select an object to edit it, or add one below.</source>
        <translation>Choisissez un objet pour le modifier, ou ajoutez-en un ci-dessous.</translation>
    </message>
    <message>
        <source>LYRICS &amp; SCRIPTURE</source>
        <translation>PAROLES &amp; ÉCRITURES</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>ALIGNER</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>MARGIN</source>
        <translation>MARGE</translation>
    </message>
    <message>
        <source>PANEL</source>
        <translation>PANNEAU</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>ACCENT</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Couleur d’accent</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXTE</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Shared by every lyric, Bible and Compare design in this theme.</source>
        <translation>Partagé par toutes les conceptions Paroles, Bible et Comparer de ce thème.</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>BANDEAU</translation>
    </message>
    <message>
        <source>Place by this theme&apos;s alignment and margin</source>
        <translation>Placer selon l’alignement et la marge de ce thème</translation>
    </message>
    <message>
        <source>Place by each lower third&apos;s alignment and margin</source>
        <translation>Placer selon l’alignement et la marge de chaque bandeau</translation>
    </message>
    <message>
        <source>On: the design moves to the left, centre or right and sits at the margin each lower third asks for. Off: it stays exactly where it is drawn here.</source>
        <translation>Activé&#xa0;: la conception va à gauche, au centre ou à droite et se place à la marge que demande chaque bandeau. Désactivé&#xa0;: elle reste exactement là où elle est dessinée ici.</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Supprimer l’objet</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ACTIVÉ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DÉSACTIVÉ</translation>
    </message>
    <message>
        <source>VISIBLE</source>
        <translation>VISIBLE</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>VERROU</translation>
    </message>
    <message>
        <source>CONTENT</source>
        <translation>CONTENU</translation>
    </message>
    <message>
        <source>Fixed text</source>
        <translation>Texte fixe</translation>
    </message>
    <message>
        <source>Import a font file (.ttf / .otf / .ttc)</source>
        <translation>Importer un fichier de police (.ttf / .otf / .ttc)</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>Starting size — Scaling adjusts it to the box</source>
        <translation>Taille de départ — la mise à l’échelle l’adapte à la case</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>All Caps</source>
        <translation>Majuscules</translation>
    </message>
    <message>
        <source>Capitalization</source>
        <translation>Casse</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Always the font size above. Long text runs past the box.</source>
        <translation>Toujours la taille de police ci-dessus. Un long texte déborde de la case.</translation>
    </message>
    <message>
        <source>Fills the box: as large as fits, bigger or smaller than the font size.</source>
        <translation>Remplit la case&#xa0;: aussi grand que possible, plus grand ou plus petit que la taille de police.</translation>
    </message>
    <message>
        <source>Never smaller than the font size; grows into empty space.</source>
        <translation>Jamais plus petit que la taille de police&#xa0;; grandit dans l’espace libre.</translation>
    </message>
    <message>
        <source>Never larger than the font size; shrinks only when the text would overflow.</source>
        <translation>Jamais plus grand que la taille de police&#xa0;; rétrécit seulement si le texte débordait.</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>Texte vers le haut ou le bas</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>Texte vers le haut</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>Texte vers le bas</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Mise à l’échelle</translation>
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
        <translation>Limites de taille</translation>
    </message>
    <message>
        <source>One word per line</source>
        <translation>Un mot par ligne</translation>
    </message>
    <message>
        <source>One character per line</source>
        <translation>Un caractère par ligne</translation>
    </message>
    <message>
        <source>Remove line returns</source>
        <translation>Supprimer les retours à la ligne</translation>
    </message>
    <message>
        <source>Replace line returns</source>
        <translation>Remplacer les retours à la ligne</translation>
    </message>
    <message>
        <source>Line Transform</source>
        <translation>Transformation des lignes</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Remplacer par</translation>
    </message>
    <message>
        <source>Horizontal alignment</source>
        <translation>Alignement horizontal</translation>
    </message>
    <message>
        <source>Vertical alignment</source>
        <translation>Alignement vertical</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>LIGNE</translation>
    </message>
    <message>
        <source>LETTER</source>
        <translation>LETTRE</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>IMAGE</translation>
    </message>
    <message>
        <source>A chosen file</source>
        <translation>Un fichier choisi</translation>
    </message>
    <message>
        <source>The slide&apos;s picture</source>
        <translation>L’image de la diapositive</translation>
    </message>
    <message>
        <source>Each slide shows its own picture here.</source>
        <translation>Chaque diapositive affiche ici sa propre image.</translation>
    </message>
    <message>
        <source>No image chosen</source>
        <translation>Aucune image choisie</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>Choisir une image…</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
        <translation>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>OPACITÉ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POSITION</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Centre horizontally</source>
        <translation>Centrer horizontalement</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Aligner en haut</translation>
    </message>
    <message>
        <source>Centre vertically</source>
        <translation>Centrer verticalement</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Aligner en bas</translation>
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
        <translation>H</translation>
    </message>
    <message>
        <source>ROTATE</source>
        <translation>ROTATION</translation>
    </message>
    <message>
        <source>BUILD (ENTRANCE)</source>
        <translation>APPARITION (ENTRÉE)</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Fondu entrant</translation>
    </message>
    <message>
        <source>Slide up</source>
        <translation>Glisser vers le haut</translation>
    </message>
    <message>
        <source>Slide down</source>
        <translation>Glisser vers le bas</translation>
    </message>
    <message>
        <source>Slide left</source>
        <translation>Glisser vers la gauche</translation>
    </message>
    <message>
        <source>Slide right</source>
        <translation>Glisser vers la droite</translation>
    </message>
    <message>
        <source>Scale in</source>
        <translation>Zoom entrant</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>STYLE</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DURÉE</translation>
    </message>
    <message>
        <source>DELAY</source>
        <translation>DÉLAI</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>SUIVRE</translation>
    </message>
    <message>
        <source>Follow each lower third&apos;s own colours, or fix one here</source>
        <translation>Suivre les couleurs propres à chaque bandeau, ou en fixer une ici</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Accent</translation>
    </message>
    <message>
        <source>Text (dim)</source>
        <translation>Texte (atténué)</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panneau</translation>
    </message>
    <message>
        <source>Fixed colour</source>
        <translation>Couleur fixe</translation>
    </message>
    <message>
        <source>SHAPE</source>
        <translation>FORME</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>REMPLISSAGE</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Rect.</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>Pilule</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Ovale</translation>
    </message>
    <message>
        <source>Size to text</source>
        <translation>Adapter au texte</translation>
    </message>
    <message>
        <source>Grow and shrink with the text, so a long name never overflows its bar</source>
        <translation>Grandir et rétrécir avec le texte, pour qu’un long nom ne déborde jamais de sa barre</translation>
    </message>
    <message>
        <source>SIDES</source>
        <translation>CÔTÉS</translation>
    </message>
    <message>
        <source>TOP/BOT</source>
        <translation>HAUT/BAS</translation>
    </message>
    <message>
        <source>STRIP</source>
        <translation>BANDE</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>THICK</source>
        <translation>ÉPAISSEUR</translation>
    </message>
    <message>
        <source>Designed (keep)</source>
        <translation>Conçu (garder)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Ease in</source>
        <translation>Accélération</translation>
    </message>
    <message>
        <source>Ease out</source>
        <translation>Décélération</translation>
    </message>
    <message>
        <source>Ease in and out</source>
        <translation>Accélération et décélération</translation>
    </message>
    <message>
        <source>Smooth stop</source>
        <translation>Arrêt doux</translation>
    </message>
    <message>
        <source>Overshoot</source>
        <translation>Dépassement</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>EASING</source>
        <translation>COURBE</translation>
    </message>
    <message>
        <source>MOTION</source>
        <translation>MOUVEMENT</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>ENTRÉE</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>SORTIE</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>Entier</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Montée</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Chute</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>STAGGER</source>
        <translation>DÉCALAGE</translation>
    </message>
    <message>
        <source>SCALE</source>
        <translation>ÉCHELLE</translation>
    </message>
    <message>
        <source>This object</source>
        <translation>Cet objet</translation>
    </message>
    <message>
        <source>Whole graphic</source>
        <translation>Tout le graphisme</translation>
    </message>
    <message>
        <source>ON NEXT</source>
        <translation>AU SUIVANT</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Longer words shrink to fit this many lines before they spill over</source>
        <translation>Les mots plus longs rétrécissent pour tenir sur ce nombre de lignes avant de déborder</translation>
    </message>
    <message>
        <source>MAX LINES</source>
        <translation>LIGNES MAX.</translation>
    </message>
    <message>
        <source>Press Play to watch the whole lower third.</source>
        <translation>Appuyez sur Lecture pour voir tout le bandeau.</translation>
    </message>
    <message>
        <source>No objects yet</source>
        <translation>Aucun objet pour l’instant</translation>
    </message>
    <message>
        <source>Double-click to rename</source>
        <translation>Double-cliquez pour renommer</translation>
    </message>
    <message>
        <source>Bring forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Send backward</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>Supprimer %n thème ? Cette action est irréversible.</numerusform>
            <numerusform>Supprimer %n thèmes ? Cette action est irréversible.</numerusform>
        </translation>
    </message>
    <message>
        <source>Used for Lyrics</source>
        <translation>Utilisé pour les paroles</translation>
    </message>
    <message>
        <source>Used for Bible</source>
        <translation>Utilisé pour la Bible</translation>
    </message>
    <message numerus="yes">
        <source>%n object(s)</source>
        <translation>
            <numerusform>%n objet</numerusform>
            <numerusform>%n objets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ThemeModel</name>
    <message>
        <source>Default Dark</source>
        <translation>Sombre par défaut</translation>
    </message>
    <message>
        <source>Bold Red</source>
        <translation>Rouge vif</translation>
    </message>
    <message>
        <source>Minimal White</source>
        <translation>Blanc épuré</translation>
    </message>
</context>
<context>
    <name>qiv::ToastHost</name>
    <message>
        <source>Dismiss</source>
        <translation>Écarter</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
</context>
<context>
    <name>qiv::TranslationOverlayDialog</name>
    <message>
        <source>Translation Overlay</source>
        <translation>Superposition de traduction</translation>
    </message>
    <message>
        <source>TRANSLATION OVERLAY</source>
        <translation>SUPERPOSITION DE TRADUCTION</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXTE</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>LANGUE</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POSITION</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>STYLE</translation>
    </message>
    <message>
        <source>Lower-third</source>
        <translation>Bandeau</translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation>Translucide</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>Texte seul</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>APERÇU</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>qiv::TunedSlider</name>
    <message>
        <source>Recommended: %1</source>
        <translation>Recommandé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>qiv::UpdateSheet</name>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Ouvrir la page de téléchargement</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <translation>Vous avez la version %1.</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available</source>
        <translation>QIV Vavozarar %1 est disponible</translation>
    </message>
    <message>
        <source>%1
You have version %2.</source>
        <translation>%1
Vous avez la version %2.</translation>
    </message>
    <message>
        <source>QIV Vavozarar is up to date</source>
        <translation>QIV Vavozarar est à jour</translation>
    </message>
    <message>
        <source>Version %1 is the newest version.</source>
        <translation>La version %1 est la plus récente.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <translation>Impossible de rechercher des mises à jour&#xa0;: %1</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available.</source>
        <translation>QIV Vavozarar %1 est disponible.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
</context>
<context>
    <name>qiv::UploadSeen</name>
    <message>
        <source>Last time your upload got only about %1 out; this needs about %2. Lower the bitrate, or stream to fewer places.</source>
        <translation>La dernière fois, votre débit montant n’a fait passer qu’environ %1&#xa0;; ceci demande environ %2. Baissez le débit, ou diffusez vers moins de destinations.</translation>
    </message>
    <message>
        <source>Your upload has carried up to %1 so far; this needs about %2. Try it before the service.</source>
        <translation>Votre débit montant a porté jusqu’à %1 pour l’instant&#xa0;; ceci demande environ %2. Faites un essai avant le culte.</translation>
    </message>
</context>
<context>
    <name>qiv::UsageModePickerDialog</name>
    <message>
        <source>Services, worship songs and Bible readings. QIV follows the songs and the preacher.</source>
        <translation>Cultes, chants de louange et lectures bibliques. QIV suit les chants et le prédicateur.</translation>
    </message>
    <message>
        <source>Conferences, talks and awards. Speaker decks, guest lower thirds and live captions.</source>
        <translation>Conférences, interventions et remises de prix. Présentations des orateurs, bandeaux pour les invités et sous-titres en direct.</translation>
    </message>
    <message>
        <source>Lessons and lectures. Your slides follow you as you teach, with notes for you alone.</source>
        <translation>Cours et conférences. Vos diapositives vous suivent pendant que vous enseignez, avec des notes pour vous seul.</translation>
    </message>
    <message>
        <source>Plays and shows. Surtitles and cues that follow the actors.</source>
        <translation>Pièces et spectacles. Surtitres et éléments qui suivent les comédiens.</translation>
    </message>
    <message>
        <source>Streams, podcasts and live shows. A host teleprompter, captions on the stream and stream health.</source>
        <translation>Streams, podcasts et émissions en direct. Un prompteur pour l’animateur, des sous-titres sur le stream et la santé du stream.</translation>
    </message>
    <message>
        <source>What will you use QIV for?</source>
        <translation>Pour quoi utiliserez-vous QIV&#xa0;?</translation>
    </message>
    <message>
        <source>QIV now runs events, lessons, theatre and broadcasts too. You&apos;re set up for church; nothing changes unless you pick something else.</source>
        <translation>QIV gère maintenant aussi les événements, les cours, le théâtre et les émissions. Vous êtes configuré pour une église&#xa0;; rien ne change si vous ne choisissez pas autre chose.</translation>
    </message>
    <message>
        <source>QIV sets its words, its starting layout and how it listens to suit what you do. You can change this any time.</source>
        <translation>QIV adapte ses mots, sa disposition de départ et sa façon d’écouter à ce que vous faites. Vous pouvez changer cela à tout moment.</translation>
    </message>
    <message>
        <source>Saved with this show. Change it any time from File → Use QIV for.</source>
        <translation>Enregistré avec ce spectacle. Modifiable à tout moment depuis Fichier → Utiliser QIV pour.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>qiv::VenueStore</name>
    <message>
        <source>The venues file couldn’t be read. It was kept as %1; QIV starts without venues.</source>
        <translation>Le fichier des lieux n’a pas pu être lu. Il a été gardé sous le nom %1&#xa0;; QIV démarre sans lieux.</translation>
    </message>
    <message>
        <source>The venues file %1 couldn’t be read, and couldn’t be moved aside. Venue changes won’t be saved.</source>
        <translation>Le fichier des lieux %1 n’a pas pu être lu ni mis de côté. Les modifications des lieux ne seront pas enregistrées.</translation>
    </message>
</context>
<context>
    <name>qiv::VenuesDialog</name>
    <message>
        <source>Auto-detect</source>
        <translation>Détection auto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Delete venue</source>
        <translation>Supprimer le lieu</translation>
    </message>
    <message>
        <source>Delete the venue “%1”? Its room model and zones are deleted with it.</source>
        <translation>Supprimer le lieu «&#xa0;%1&#xa0;»&#xa0;? Son modèle de salle et ses zones seront supprimés avec lui.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Venues</source>
        <translation>Lieux</translation>
    </message>
    <message>
        <source>VENUES</source>
        <translation>LIEUX</translation>
    </message>
    <message>
        <source>New venue name…</source>
        <translation>Nom du nouveau lieu…</translation>
    </message>
    <message>
        <source>Create venue from current screen + output config</source>
        <translation>Créer un lieu à partir de la configuration actuelle des écrans et sorties</translation>
    </message>
    <message>
        <source>Pick a venue</source>
        <translation>Choisir un lieu</translation>
    </message>
    <message>
        <source>Or type a name on the left to capture the current screen + output configuration as a new venue profile.</source>
        <translation>Ou saisissez un nom à gauche pour capturer la configuration actuelle des écrans et sorties comme nouveau profil de lieu.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Switch to this venue</source>
        <translation>Passer à ce lieu</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>à l’instant</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>il y a %1 min</translation>
    </message>
    <message>
        <source>%1 hr ago</source>
        <translation>il y a %1 h</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>ACTIF</translation>
    </message>
    <message numerus="yes">
        <source>%n profile(s)</source>
        <translation>
            <numerusform>%n profil</numerusform>
            <numerusform>%n profils</numerusform>
        </translation>
    </message>
    <message>
        <source>No venues yet.
Use the field above to capture
the current setup.</source>
        <translation>Aucun lieu pour l’instant.
Utilisez le champ ci-dessus pour capturer
la configuration actuelle.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Stop using this venue</source>
        <translation>Ne plus utiliser ce lieu</translation>
    </message>
    <message>
        <source>Keeps the venue but stops using it: QIV no longer sets it up when it opens. Your screens stay as they are; the venue&apos;s zones are turned off.</source>
        <translation>Garde le lieu mais cesse de l’utiliser&#xa0;: QIV ne le configure plus à l’ouverture. Vos écrans restent tels quels&#xa0;; les zones du lieu sont désactivées.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>METADATA</source>
        <translation>MÉTADONNÉES</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Dernière utilisation</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>SORTIES</translation>
    </message>
    <message>
        <source>display %1</source>
        <translation>écran %1</translation>
    </message>
    <message>
        <source>No display assignments captured.</source>
        <translation>Aucune attribution d’écran capturée.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Made on a Mac: switching to this venue leaves this PC&apos;s screens as they are.</source>
        <translation>Créé sur un Mac&#xa0;: passer à ce lieu laisse les écrans de ce PC tels quels.</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>DIFFUSION</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>On — %1</source>
        <translation>Activé — %1</translation>
    </message>
    <message>
        <source>METAL TOGGLES</source>
        <translation>OPTIONS METAL</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Fondu enchaîné</translation>
    </message>
    <message>
        <source>Used only on a Mac; kept with the venue for it.</source>
        <translation>Utilisé seulement sur un Mac&#xa0;; gardé avec le lieu pour lui.</translation>
    </message>
    <message>
        <source>DETECTION</source>
        <translation>DÉTECTION</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>LANGUE</translation>
    </message>
    <message>
        <source>Use global setting</source>
        <translation>Utiliser le réglage général</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>Auto (multilingue)</translation>
    </message>
    <message>
        <source>Rename venue</source>
        <translation>Renommer le lieu</translation>
    </message>
    <message>
        <source>There is already a venue called “%1”.</source>
        <translation>Il existe déjà un lieu nommé «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Venue language differs from global</source>
        <translation>La langue du lieu diffère de la langue générale</translation>
    </message>
    <message>
        <source>This venue prefers %1. Your current global detection language is %2. Apply venue setting?</source>
        <translation>Ce lieu préfère %1. Votre langue de détection générale actuelle est %2. Appliquer le réglage du lieu&#xa0;?</translation>
    </message>
    <message>
        <source>Apply venue</source>
        <translation>Appliquer le lieu</translation>
    </message>
    <message>
        <source>Keep global</source>
        <translation>Garder le général</translation>
    </message>
</context>
<context>
    <name>qiv::VerseTile</name>
    <message>
        <source>Click to preview · double-click to go live</source>
        <translation>Cliquer pour l’aperçu · double-cliquer pour passer en direct</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRECT</translation>
    </message>
</context>
<context>
    <name>qiv::VerticalCropPicker</name>
    <message>
        <source>Drag to choose which part of the camera the vertical picture shows.</source>
        <translation>Faites glisser pour choisir la partie de la caméra que montre l’image verticale.</translation>
    </message>
    <message>
        <source>Vertical crop position</source>
        <translation>Position du recadrage vertical</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>Caméra éteinte</translation>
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
        <translation>Shorts, Reels et TikTok&#xa0;: la caméra recadrée en portrait et les mots remis en page, plus grands, à l’écart des boutons des applications.</translation>
    </message>
    <message>
        <source>Send vertical to</source>
        <translation>Envoyer le vertical vers</translation>
    </message>
    <message>
        <source>Vertical bitrate</source>
        <translation>Débit vertical</translation>
    </message>
    <message>
        <source>The vertical stream&apos;s own bitrate. Automatic suits the portrait size and frame rate.</source>
        <translation>Le débit propre du stream vertical. Automatique convient à la taille portrait et à la fréquence d’images.</translation>
    </message>
    <message>
        <source>Record it with Record Program</source>
        <translation>L’enregistrer avec Enregistrer le programme</translation>
    </message>
    <message>
        <source>Stop Vertical</source>
        <translation>Arrêter le vertical</translation>
    </message>
    <message>
        <source>Add a destination below first.</source>
        <translation>Ajoutez d’abord une destination ci-dessous.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatique (%1)</translation>
    </message>
    <message>
        <source>%1×%2 at %3 fps goes out at %4 — its own, not the main stream&apos;s %5.</source>
        <translation>%1×%2 à %3 i/s sort à %4 — son propre débit, pas les %5 du stream principal.</translation>
    </message>
    <message>
        <source>Vertical: live to %1 of %2</source>
        <translation>Vertical&#xa0;: en direct vers %1 sur %2</translation>
    </message>
</context>
<context>
    <name>qiv::WhatsNewDialog</name>
    <message>
        <source>QIV Follows Any Script</source>
        <translation>QIV suit n’importe quel script</translation>
    </message>
    <message>
        <source>Slides, the stage teleprompter and theatre surtitles now move as the speaker talks, read from your speaker notes or a script. Turn it on with Output › Follow Slides by Voice.</source>
        <translation>Les diapositives, le prompteur de scène et les surtitres de théâtre avancent maintenant pendant que l’orateur parle, lus depuis vos notes de l’orateur ou un script. Activez-le avec Sortie › Suivre les diapositives à la voix.</translation>
    </message>
    <message>
        <source>Ask QIV Drafts Your Slides</source>
        <translation>Demander à QIV prépare vos diapositives</translation>
    </message>
    <message>
        <source>Describe the slides you need, or paste your notes or an outline, and Ask QIV drafts them with AI. You check the draft and insert it into your plan: nothing goes live from Ask QIV, and it never writes lyrics or Bible verses from memory.</source>
        <translation>Décrivez les diapositives dont vous avez besoin, ou collez vos notes ou un plan, et Demander à QIV en prépare un brouillon avec l’IA. Vous vérifiez le brouillon et l’insérez dans votre déroulé&#xa0;: rien ne passe en direct depuis Demander à QIV, et il n’écrit jamais de paroles ni de versets bibliques de mémoire.</translation>
    </message>
    <message>
        <source>Five Ways to Use QIV</source>
        <translation>Cinq façons d’utiliser QIV</translation>
    </message>
    <message>
        <source>Church, Events, Education, Stage or Broadcast: QIV uses your words and starts from your kind of layout. Each show remembers its own. Change it any time with Use QIV for, in the File menu.</source>
        <translation>Église, Événements, Enseignement, Scène ou Diffusion&#xa0;: QIV utilise vos mots et part de votre type de disposition. Chaque spectacle retient le sien. Modifiable à tout moment avec Utiliser QIV pour, dans le menu Fichier.</translation>
    </message>
    <message>
        <source>Speaker Tools</source>
        <translation>Outils pour l’orateur</translation>
    </message>
    <message>
        <source>Notes on any slide (PowerPoint notes come in with the deck), a presenter view with now, next and your timer, and clicker keys that just work.</source>
        <translation>Des notes sur chaque diapositive (les notes PowerPoint arrivent avec la présentation), une vue présentateur avec maintenant, ensuite et votre minuteur, et des touches de télécommande qui fonctionnent, tout simplement.</translation>
    </message>
    <message>
        <source>Live Captions</source>
        <translation>Sous-titres en direct</translation>
    </message>
    <message>
        <source>What the speaker says, as a caption band: on the room&apos;s screens, only on the stream and recording, or both. Songs are not captioned.</source>
        <translation>Ce que dit l’orateur, dans une bande de sous-titres&#xa0;: sur les écrans de la salle, seulement sur le stream et l’enregistrement, ou les deux. Les chants ne sont pas sous-titrés.</translation>
    </message>
    <message>
        <source>Cues in Your Notes and a Broadcast Rundown</source>
        <translation>Des éléments dans vos notes et un conducteur de diffusion</translation>
    </message>
    <message>
        <source>Write [LT: Name, Title], [SCENE: Welcome] or [ATEM: cam 2] in the notes and QIV fires it as the speaker reaches it. Put a marker a short phrase early: a cut lands 1–3 seconds after the word. Give each rundown item a planned length, and on air the run bar shows how the show is running and when you&apos;ll finish.</source>
        <translation>Écrivez [LT: Nom, Titre], [SCENE: Welcome] ou [ATEM: cam 2] dans les notes et QIV le déclenche quand l’orateur y arrive. Placez un repère une courte phrase plus tôt&#xa0;: une coupe tombe 1 à 3 secondes après le mot. Donnez à chaque élément du conducteur une durée prévue, et à l’antenne la barre de déroulé montre où en est l’émission et quand vous finirez.</translation>
    </message>
    <message>
        <source>Scenes Remember the Stage</source>
        <translation>Les tableaux retiennent la scène</translation>
    </message>
    <message>
        <source>A scene now also remembers the stage layout, and it can start the stream: the screens switch first, then QIV always asks “Go live now?” before going live. Right-click a scene to choose its stage layout and what it does with the stream.</source>
        <translation>Un tableau retient maintenant aussi la disposition de scène, et il peut lancer le stream&#xa0;: les écrans basculent d’abord, puis QIV demande toujours «&#xa0;Passer en direct maintenant&#xa0;?&#xa0;» avant de passer en direct. Clic droit sur un tableau pour choisir sa disposition de scène et ce qu’il fait du stream.</translation>
    </message>
    <message>
        <source>Stream to Several Places — and Keep Up</source>
        <translation>Diffuser vers plusieurs destinations — et suivre</translation>
    </message>
    <message>
        <source>A New Stream Panel</source>
        <translation>Un nouveau panneau Stream</translation>
    </message>
    <message>
        <source>Output › Stream… now has everything in seven pages: destinations, sound, video, recording, captions and chapters, extra outputs, and the schedule. Starting soon, Be right back and Thank you for watching go up on the stream in one click, and a cue, a scene or the schedule can start the stream.</source>
        <translation>Sortie › Stream… réunit maintenant tout sur sept pages&#xa0;: destinations, son, vidéo, enregistrement, sous-titres et chapitres, sorties supplémentaires et programmation. Ça commence bientôt, On revient tout de suite et Merci de nous avoir suivis passent sur le stream en un clic, et un élément, un tableau ou la programmation peut lancer le stream.</translation>
    </message>
    <message>
        <source>Match Sung Words to the Sound</source>
        <translation>Associer les mots chantés au son</translation>
    </message>
    <message>
        <source>QIV now also listens for the sound of each song&apos;s own lyrics, not just the words it hears, which helps when a choir or a loud band makes the words unclear. With Follow the song&apos;s structure, slides follow the song&apos;s order (verse, chorus, bridge), so the right repeat of a chorus goes up. Both are on in Detection Settings.</source>
        <translation>QIV écoute maintenant aussi le son des paroles propres à chaque chant, pas seulement les mots qu’il entend, ce qui aide quand une chorale ou un groupe fort rend les mots flous. Avec Suivre la structure du chant, les diapositives suivent l’ordre du chant (couplet, refrain, pont), pour que la bonne reprise d’un refrain s’affiche. Les deux sont activés dans Réglages de détection.</translation>
    </message>
    <message>
        <source>QIV Tells You What It Hears</source>
        <translation>QIV vous dit ce qu’il entend</translation>
    </message>
    <message>
        <source>The LISTENING pill says whether the input is good, mostly music, too quiet, too loud or silent — and what to do about it, such as feeding QIV the desk&apos;s vocal send.</source>
        <translation>Le voyant À L’ÉCOUTE indique si l’entrée est bonne, surtout de la musique, trop faible, trop forte ou silencieuse — et quoi faire, comme donner à QIV le départ voix de la console.</translation>
    </message>
    <message>
        <source>Stays Awake While Listening</source>
        <translation>Reste éveillé pendant l’écoute</translation>
    </message>
    <message>
        <source>QIV now keeps the computer and its screens awake while it is listening, so a service with nobody at the desk keeps following. A new switch in the General settings keeps the computer awake whenever QIV is open. Keep a laptop plugged in with its lid open: a closed lid still puts it to sleep.</source>
        <translation>QIV garde maintenant l’ordinateur et ses écrans éveillés pendant l’écoute, pour qu’un culte sans personne à la régie continue de suivre. Un nouvel interrupteur dans les réglages généraux garde l’ordinateur éveillé tant que QIV est ouvert. Laissez un portable branché et ouvert&#xa0;: un couvercle fermé le met quand même en veille.</translation>
    </message>
    <message>
        <source>Sermon Recording</source>
        <translation>Enregistrement de la prédication</translation>
    </message>
    <message>
        <source>REC records the sermon, or just its words, and Past Recordings saves the transcript and captions. AI Notes turns a recording into sermon notes.</source>
        <translation>REC enregistre la prédication, ou seulement ses mots, et Enregistrements passés sauvegarde la transcription et les sous-titres. Notes IA transforme un enregistrement en notes de prédication.</translation>
    </message>
    <message>
        <source>Planning Center on Windows</source>
        <translation>Planning Center sous Windows</translation>
    </message>
    <message>
        <source>File › Import › Planning Center… brings a plan&apos;s order of service in from Planning Center as cues, with song lyrics where Planning Center has them, as on the Mac.</source>
        <translation>Fichier › Importer › Planning Center… reprend le déroulé d’un plan depuis Planning Center sous forme d’éléments, avec les paroles des chants quand Planning Center les a, comme sur Mac.</translation>
    </message>
    <message>
        <source>Room Zones and Venues</source>
        <translation>Zones de salle et lieux</translation>
    </message>
    <message>
        <source>Play the service on speakers in another part of the building, like an overflow room or the foyer. Each zone has its own level, its own tone (bass, middle, treble and low cut), and is lined up in time with the main speakers. A venue saves which displays, speakers and zones a room uses, so you switch rooms in one click, and venues copy between a Mac and a PC. Open Output › Venues…</source>
        <translation>Diffusez le culte sur des haut-parleurs dans une autre partie du bâtiment, comme une salle annexe ou le hall. Chaque zone a son propre niveau, sa propre tonalité (graves, médiums, aigus et coupe-bas), et est alignée dans le temps sur les haut-parleurs principaux. Un lieu enregistre quels écrans, haut-parleurs et zones une salle utilise, pour changer de salle en un clic, et les lieux se copient entre Mac et PC. Ouvrez Sortie › Lieux…</translation>
    </message>
    <message>
        <source>Spatial Audio in Headphones</source>
        <translation>Audio spatial au casque</translation>
    </message>
    <message>
        <source>A separate mix for headphones: the service sounds as if it comes from two speakers in front of you, and each translation language sits in its own place, left or right, so it&apos;s easy to follow two languages at once. The speakers, the stage monitor and the transmitters aren&apos;t affected. Turn it on in Output › Screen Setup… › Audio.</source>
        <translation>Un mix séparé pour les casques&#xa0;: le culte sonne comme s’il venait de deux haut-parleurs devant vous, et chaque langue de traduction a sa propre place, à gauche ou à droite, pour suivre facilement deux langues à la fois. Les haut-parleurs, le retour de scène et les émetteurs ne sont pas touchés. Activez-le dans Sortie › Configuration des écrans… › Audio.</translation>
    </message>
    <message>
        <source>See Every Screen at Once</source>
        <translation>Voir tous les écrans à la fois</translation>
    </message>
    <message>
        <source>Output › All Screens shows what every screen is sending, side by side, and the PROGRAM menu lets you watch any one of them. A screen set to Not in use reads “not connected”, so you can set screens up before they are plugged in. Watching never changes what is live or streamed.</source>
        <translation>Sortie › Tous les écrans montre côte à côte ce qu’envoie chaque écran, et le menu PROGRAMME permet d’en regarder un seul. Un écran réglé sur Inutilisé affiche «&#xa0;non connecté&#xa0;», pour configurer les écrans avant de les brancher. Regarder ne change jamais ce qui est en direct ou diffusé.</translation>
    </message>
    <message>
        <source>One Library for All Your Computers</source>
        <translation>Une bibliothèque pour tous vos ordinateurs</translation>
    </message>
    <message>
        <source>Every computer of your church keeps the same songs, themes, saved services and venues: add a song on the office computer and it&apos;s on the front-of-house computer too. Turn it on in the Shared Library settings. Pictures and videos aren&apos;t shared yet.</source>
        <translation>Chaque ordinateur de votre église garde les mêmes chants, thèmes, cultes enregistrés et lieux&#xa0;: ajoutez un chant sur l’ordinateur du bureau et il est aussi sur celui de la régie. Activez-le dans les réglages de la bibliothèque partagée. Les images et vidéos ne sont pas encore partagées.</translation>
    </message>
    <message>
        <source>Your Own Presentations, and Decks in One Place</source>
        <translation>Vos propres présentations, et toutes au même endroit</translation>
    </message>
    <message>
        <source>Make a presentation with speaker notes with File › New Presentation…, and keep it in the Library. A PowerPoint, Keynote or PDF deck now always comes into the Library as one presentation that looks like the original, with its PowerPoint speaker notes. On Windows, PowerPoint draws the slides when it is installed.</source>
        <translation>Créez une présentation avec notes de l’orateur avec Fichier › Nouvelle présentation…, et gardez-la dans la bibliothèque. Une présentation PowerPoint, Keynote ou PDF arrive maintenant toujours dans la bibliothèque comme une seule présentation fidèle à l’original, avec ses notes PowerPoint. Sous Windows, PowerPoint dessine les diapositives s’il est installé.</translation>
    </message>
    <message>
        <source>A Tools Menu and Clear Keys</source>
        <translation>Un menu Outils et des touches d’effacement</translation>
    </message>
    <message>
        <source>Suggest Setlist, Preaching Manager, Reading Plans, Reference Scanner, Translation Overlay and Stock Media are together in the new Tools menu. F2 clears the text, F3 the media, F4 the lower third and F5 everything; on a Mac laptop, hold fn.</source>
        <translation>Suggérer des chants, Gestion de la prédication, Plans de lecture, Scanner de références, Superposition de traduction et Médias libres sont réunis dans le nouveau menu Outils. F2 efface le texte, F3 les médias, F4 le bandeau et F5 tout&#xa0;; sur un portable Mac, maintenez fn.</translation>
    </message>
    <message>
        <source>Show a Verse in One Click</source>
        <translation>Afficher un verset en un clic</translation>
    </message>
    <message>
        <source>A verse QIV heard or suggests now has one Show button that puts it on the screens, with no separate preview step.</source>
        <translation>Un verset que QIV a entendu ou suggère a maintenant un seul bouton Afficher qui le met sur les écrans, sans étape d’aperçu séparée.</translation>
    </message>
    <message>
        <source>Stream Like a Broadcaster</source>
        <translation>Diffuser comme une chaîne de télévision</translation>
    </message>
    <message>
        <source>The Stream panel adds a vertical 9:16 stream and a clean feed, ISO and split recordings, a broadcast delay and a test mode, loudness and microphone clean-up, captions on the stream and YouTube chapters. The stream can also run at 60 frames a second.</source>
        <translation>Le panneau Stream ajoute un stream vertical 9:16 et un flux propre, des enregistrements ISO et découpés, un retard de diffusion et un mode test, la sonie et le nettoyage du micro, des sous-titres sur le stream et des chapitres YouTube. Le stream peut aussi tourner à 60 images par seconde.</translation>
    </message>
    <message>
        <source>Slide Layouts in Ask QIV</source>
        <translation>Dispositions de diapositive dans Demander à QIV</translation>
    </message>
    <message>
        <source>Each slide can have its own layout: a title, points, a quote, a picture beside the words, or a full picture.</source>
        <translation>Chaque diapositive peut avoir sa propre disposition&#xa0;: un titre, des points, une citation, une image à côté des mots, ou une image pleine.</translation>
    </message>
    <message>
        <source>Smarter Bible Listening</source>
        <translation>Une écoute de la Bible plus intelligente</translation>
    </message>
    <message>
        <source>QIV recognises a verse read aloud even when the preacher doesn&apos;t say where it is. With Let the preacher move the reading on, “next verse” and “go back a verse” move the reading. With a licensed Bible on screen, QIV listens with a built-in Bible in the same language and shows the verse in your licensed translation.</source>
        <translation>QIV reconnaît un verset lu à voix haute même quand le prédicateur ne dit pas où il se trouve. Avec Laisser le prédicateur avancer la lecture, «&#xa0;verset suivant&#xa0;» et «&#xa0;revenir d’un verset&#xa0;» déplacent la lecture. Avec une Bible sous licence à l’écran, QIV écoute avec une Bible intégrée dans la même langue et affiche le verset dans votre traduction sous licence.</translation>
    </message>
    <message>
        <source>Detection Settings a Volunteer Can&apos;t Break</source>
        <translation>Des réglages de détection qu’un bénévole ne peut pas casser</translation>
    </message>
    <message>
        <source>Presets marked Recommended, a note on the safe range for each setting, and Restore recommended settings to put everything back.</source>
        <translation>Des préréglages marqués Recommandé, une note sur la plage sûre de chaque réglage, et Rétablir les réglages recommandés pour tout remettre.</translation>
    </message>
    <message>
        <source>FOLLOW, SUGGEST and HOLD, Easy to Read</source>
        <translation>SUIVRE, SUGGÉRER et PAUSE, faciles à lire</translation>
    </message>
    <message>
        <source>The control is bigger and easier to read in a dark room, with an icon for each mode, a solid fill on the one that&apos;s on, and a keyboard shortcut for each.</source>
        <translation>La commande est plus grande et plus lisible dans une salle sombre, avec une icône par mode, un remplissage plein pour celui qui est actif, et un raccourci clavier pour chacun.</translation>
    </message>
    <message>
        <source>The Look Says When It Hides Something</source>
        <translation>Le look dit quand il masque quelque chose</translation>
    </message>
    <message>
        <source>If you put up a lower third, a message or media that the Look hides on every audience screen, QIV says so. Show anyway brings it back.</source>
        <translation>Si vous affichez un bandeau, un message ou un média que le look masque sur chaque écran public, QIV vous le dit. Afficher quand même le fait revenir.</translation>
    </message>
    <message>
        <source>Help Is Built In</source>
        <translation>L’aide est intégrée</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help, in the Help menu, explains running a service, detection, streaming and more, in all 21 languages. Open it with ⌘? on a Mac or F1 on Windows, or with the “?” buttons around QIV.</source>
        <translation>L’aide de QIV Vavozarar, dans le menu Aide, explique comment mener un culte, la détection, le streaming et plus, dans les 21 langues. Ouvrez-la avec ⌘? sur Mac ou F1 sous Windows, ou avec les boutons «&#xa0;?&#xa0;» dans QIV.</translation>
    </message>
    <message>
        <source>21 Languages</source>
        <translation>21 langues</translation>
    </message>
    <message>
        <source>QIV now speaks 21 languages: Yoruba, Igbo, Hausa, Swahili, Indonesian, Filipino, Chinese (Traditional), Romanian, Ukrainian, Italian, Dutch and Japanese are new in 3.0, with Help in every one. Pick one under Language in the General settings; each is listed in its own name.</source>
        <translation>QIV parle maintenant 21 langues&#xa0;: yoruba, igbo, haoussa, swahili, indonésien, filipino, chinois (traditionnel), roumain, ukrainien, italien, néerlandais et japonais sont nouveaux dans la 3.0, chacun avec l’aide. Choisissez-en une sous Langue dans les réglages généraux&#xa0;; chacune est affichée dans sa propre langue.</translation>
    </message>
    <message>
        <source>Also New</source>
        <translation>Autres nouveautés</translation>
    </message>
    <message>
        <source>Learned Transcriptions now sits in Detection Settings. You can delete several themes at once, and the Open Source Licenses screen lists the software QIV is built on.</source>
        <translation>Transcriptions apprises se trouve maintenant dans Réglages de détection. Vous pouvez supprimer plusieurs thèmes à la fois, et l’écran Licences open source liste les logiciels sur lesquels QIV est construit.</translation>
    </message>
    <message>
        <source>Performance improvements, bug fixes, and refinements to keep your services running smoothly.</source>
        <translation>Améliorations de performance, corrections de bugs et finitions pour que vos cultes se déroulent sans accroc.</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>NOUVEAUTÉS</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Compris</translation>
    </message>
    <message numerus="yes">
        <source>One picture to YouTube, Facebook and more, up to %n places at once. If one platform can&apos;t keep up it goes red and catches up, and the others are untouched. Even with one destination, a slow upload no longer leaves your stream further and further behind. Stream health shows it at a glance.</source>
        <translation>
            <numerusform>Une seule image vers YouTube, Facebook et d’autres, jusqu’à %n destination à la fois. Si une plateforme ne suit pas, elle passe au rouge et rattrape son retard, sans toucher aux autres. Même avec une seule destination, un envoi lent ne laisse plus votre stream prendre de plus en plus de retard. La santé du stream le montre d’un coup d’œil.</numerusform>
            <numerusform>Une seule image vers YouTube, Facebook et d’autres, jusqu’à %n destinations à la fois. Si une plateforme ne suit pas, elle passe au rouge et rattrape son retard, sans toucher aux autres. Même avec une seule destination, un envoi lent ne laisse plus votre stream prendre de plus en plus de retard. La santé du stream le montre d’un coup d’œil.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::WorkspaceWatcher</name>
    <message>
        <source>%1: still changing after a minute — skipped</source>
        <translation>%1&#xa0;: change encore après une minute — ignoré</translation>
    </message>
</context>
<context>
    <name>qiv::askqiv</name>
    <message>
        <source>I didn&apos;t write any lyrics. Paste the words, or pick the song from your library or SongSelect.</source>
        <translation>Je n’ai écrit aucune parole. Collez les mots, ou choisissez le chant dans votre bibliothèque ou sur SongSelect.</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Points.</source>
        <translation>Une diapositive demandait une disposition que QIV n’a pas («&#xa0;%1&#xa0;»), elle utilise donc Points.</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Title.</source>
        <translation>Une diapositive demandait une disposition que QIV n’a pas («&#xa0;%1&#xa0;»), elle utilise donc Titre.</translation>
    </message>
    <message>
        <source>A slide had more than 4 points, so the rest moved to the next slide.</source>
        <translation>Une diapositive avait plus de 4 points, le reste est donc passé à la diapositive suivante.</translation>
    </message>
    <message>
        <source>A Stats slide had more than 3 numbers, so the rest moved to the next slide.</source>
        <translation>Une diapositive Chiffres avait plus de 3 nombres, le reste est donc passé à la diapositive suivante.</translation>
    </message>
    <message>
        <source>The accent colour was hard to see on the background, so QIV changed it from %1 to %2.</source>
        <translation>La couleur d’accent se voyait mal sur le fond, QIV l’a donc changée de %1 en %2.</translation>
    </message>
    <message>
        <source>The text colour was hard to read on the background, so QIV changed it from %1 to %2.</source>
        <translation>La couleur du texte se lisait mal sur le fond, QIV l’a donc changée de %1 en %2.</translation>
    </message>
    <message>
        <source>The font “%1” isn&apos;t on this PC, so QIV used %2.</source>
        <translation>La police «&#xa0;%1&#xa0;» n’est pas sur ce PC, QIV a donc utilisé %2.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t read the colour “%1”, so it used its own.</source>
        <translation>QIV n’a pas pu lire la couleur «&#xa0;%1&#xa0;», il a donc utilisé la sienne.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t find %1 in your Bible. The slide shows the reference only.</source>
        <translation>QIV n’a pas trouvé %1 dans votre Bible. La diapositive n’affiche que la référence.</translation>
    </message>
    <message>
        <source>A quote from %1 is now a Bible slide, with the words from your Bible.</source>
        <translation>Une citation de %1 est maintenant une diapositive biblique, avec les mots de votre Bible.</translation>
    </message>
    <message>
        <source>%1 is long, so the slide shows its first 8 verses.</source>
        <translation>%1 est long, la diapositive affiche donc ses 8 premiers versets.</translation>
    </message>
    <message>
        <source>You&apos;re offline. Ask QIV needs the internet.</source>
        <translation>Vous êtes hors ligne. Demander à QIV a besoin d’internet.</translation>
    </message>
    <message>
        <source>Ask QIV took too long to answer. Check your connection and try again.</source>
        <translation>Demander à QIV a mis trop de temps à répondre. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>Sign in to QIV to use Ask QIV, or add your own Anthropic key in Settings.</source>
        <translation>Connectez-vous à QIV pour utiliser Demander à QIV, ou ajoutez votre propre clé Anthropic dans les préférences.</translation>
    </message>
    <message>
        <source>You&apos;ve used all your Ask QIV requests for now. Try again later.</source>
        <translation>Vous avez utilisé toutes vos demandes à QIV pour le moment. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The QIV service turned this request down. Try again in a moment.</source>
        <translation>Le service QIV a refusé cette demande. Réessayez dans un moment.</translation>
    </message>
    <message>
        <source>(Code %1)</source>
        <translation>(Code %1)</translation>
    </message>
    <message>
        <source>QIV&apos;s safety check stopped this request. Rephrase it or remove pasted text that gives instructions.</source>
        <translation>Le contrôle de sécurité de QIV a arrêté cette demande. Reformulez-la ou retirez le texte collé qui donne des instructions.</translation>
    </message>
    <message>
        <source>This version of QIV needs an update for Ask QIV.</source>
        <translation>Cette version de QIV doit être mise à jour pour Demander à QIV.</translation>
    </message>
    <message>
        <source>Ask QIV isn&apos;t available right now.</source>
        <translation>Demander à QIV n’est pas disponible pour le moment.</translation>
    </message>
    <message>
        <source>Ask QIV can&apos;t help with this request. Try wording it differently.</source>
        <translation>Demander à QIV ne peut pas aider pour cette demande. Essayez de la formuler autrement.</translation>
    </message>
    <message>
        <source>Ask QIV sent back something it couldn&apos;t use, even after a second try. Try again, or reword your request.</source>
        <translation>Demander à QIV a renvoyé quelque chose d’inutilisable, même après un second essai. Réessayez, ou reformulez votre demande.</translation>
    </message>
    <message numerus="yes">
        <source>Lyric slides left out: %n. Their words aren&apos;t in the lyrics you pasted.</source>
        <translation>
            <numerusform>Diapositive de paroles laissée de côté&#xa0;: %n. Ses paroles ne figurent pas dans celles que vous avez collées.</numerusform>
            <numerusform>Diapositives de paroles laissées de côté&#xa0;: %n. Leurs paroles ne figurent pas dans celles que vous avez collées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Slides left out: %n. A song draft holds only its title and the lyrics you pasted.</source>
        <translation>
            <numerusform>Diapositive laissée de côté&#xa0;: %n. Un brouillon de chant ne contient que son titre et les paroles que vous avez collées.</numerusform>
            <numerusform>Diapositives laissées de côté&#xa0;: %n. Un brouillon de chant ne contient que son titre et les paroles que vous avez collées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Text shortened to fit the screen: %n.</source>
        <translation>
            <numerusform>Texte raccourci pour tenir à l’écran&#xa0;: %n.</numerusform>
            <numerusform>Texte raccourci pour tenir à l’écran&#xa0;: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Empty slides left out: %n.</source>
        <translation>
            <numerusform>Diapositive vide laissée de côté&#xa0;: %n.</numerusform>
            <numerusform>Diapositives vides laissées de côté&#xa0;: %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::domain</name>
    <message>
        <source>Cut</source>
        <translation>Coupe franche</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Fondu enchaîné</translation>
    </message>
    <message>
        <source>Slide Up</source>
        <translation>Diapositive vers le haut</translation>
    </message>
    <message>
        <source>Slide Down</source>
        <translation>Diapositive vers le bas</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TOUS</translation>
    </message>
    <message>
        <source>STG</source>
        <translation>SCÈ</translation>
    </message>
    <message>
        <source>AUD</source>
        <translation>PUB</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Montée</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Glissement</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>Word by word</source>
        <translation>Mot par mot</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Machine à écrire</translation>
    </message>
</context>
<context>
    <name>qiv::fileimport</name>
    <message>
        <source>Couldn&apos;t parse as ChordPro / text</source>
        <translation>Lecture impossible en ChordPro / texte</translation>
    </message>
    <message>
        <source>Imported %1 from SongSelect.</source>
        <translation>%1 importé depuis SongSelect.</translation>
    </message>
    <message>
        <source>No lyrics in it</source>
        <translation>Aucune parole dedans</translation>
    </message>
    <message>
        <source>Imported as song</source>
        <translation>Importé comme chant</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n slide(s) as text</source>
        <translation>
            <numerusform>%n diapositive importée en texte</numerusform>
            <numerusform>%n diapositives importées en texte</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>Impossible d’afficher %1. Le fichier est peut-être endommagé ou protégé par mot de passe.</translation>
    </message>
    <message>
        <source>LibreOffice conversion failed</source>
        <translation>Échec de la conversion LibreOffice</translation>
    </message>
    <message>
        <source>LibreOffice not installed (download from https://www.libreoffice.org)</source>
        <translation>LibreOffice non installé (téléchargement sur https://www.libreoffice.org)</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv cue</source>
        <translation>Importé comme élément ProRevozoruv</translation>
    </message>
    <message>
        <source>No lyric text in this presentation</source>
        <translation>Aucune parole dans cette présentation</translation>
    </message>
    <message>
        <source>Imported “%1”</source>
        <translation>«&#xa0;%1&#xa0;» importé</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv 6 cue</source>
        <translation>Importé comme élément ProRevozoruv 6</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord and tablature line(s) left out)</source>
        <translation>
            <numerusform>%1 (%n ligne d’accords ou de tablature laissée de côté)</numerusform>
            <numerusform>%1 (%n lignes d’accords et de tablature laissées de côté)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord line(s) left out)</source>
        <translation>
            <numerusform>%1 (%n ligne d’accords laissée de côté)</numerusform>
            <numerusform>%1 (%n lignes d’accords laissées de côté)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n tablature line(s) left out)</source>
        <translation>
            <numerusform>%1 (%n ligne de tablature laissée de côté)</numerusform>
            <numerusform>%1 (%n lignes de tablature laissées de côté)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a regular file (a pipe, a device or a socket), so it was not read.</source>
        <translation>%1 n’est pas un fichier ordinaire (tube, périphérique ou socket) ; il n’a pas été lu.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Refusé : %1</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n page(s) as “%1”</source>
        <translation>
            <numerusform>%n page importée comme « %1 »</numerusform>
            <numerusform>%n pages importées comme « %1 »</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a text file (it holds binary data), so it was not imported.</source>
        <translation>%1 n’est pas un fichier texte (il contient des données binaires)&#xa0;; il n’a donc pas été importé.</translation>
    </message>
    <message>
        <source>%1 was not imported: it has a line of %L2 characters, and no song has a line over %L3.</source>
        <translation>%1 n’a pas été importé&#xa0;: il contient une ligne de %L2 caractères, et aucun chant n’a de ligne de plus de %L3.</translation>
    </message>
    <message>
        <source>%1 was not imported: “%2” would be one song of more than %L3 sections or %L4 lines, and no song is that long. If the file holds many songs, start each with {title:} or {new_song}.</source>
        <translation>%1 n’a pas été importé&#xa0;: «&#xa0;%2&#xa0;» serait un seul chant de plus de %L3 sections ou %L4 lignes, et aucun chant n’est aussi long. Si le fichier contient plusieurs chants, commencez chacun par {title:} ou {new_song}.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 of %n songs, then cancelled</source>
        <translation>
            <numerusform>%1 sur %n chant importé, puis annulation</numerusform>
            <numerusform>%1 sur %n chants importés, puis annulation</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n songs into the library</source>
        <translation>
            <numerusform>%n chant importé dans la bibliothèque</numerusform>
            <numerusform>%n chants importés dans la bibliothèque</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::pco::AuthHub</name>
    <message>
        <source>This sign-in didn&apos;t start from this copy of QIV, so it was ignored. Click Connect Planning Center again.</source>
        <translation>Cette connexion n’a pas été lancée depuis ce QIV, elle a donc été ignorée. Cliquez à nouveau sur Connecter Planning Center.</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t send a sign-in. Try again.</source>
        <translation>Planning Center n’a envoyé aucune connexion. Réessayez.</translation>
    </message>
    <message>
        <source>The sign-in couldn&apos;t be kept on this computer, so it was not saved. Check that QIV can write its settings, then try again.</source>
        <translation>La connexion n’a pas pu être conservée sur cet ordinateur, elle n’a donc pas été enregistrée. Vérifiez que QIV peut écrire ses réglages, puis réessayez.</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>Connecté à Planning Center</translation>
    </message>
</context>
<context>
    <name>qiv::pco::Client</name>
    <message>
        <source>Couldn&apos;t read Planning Center&apos;s answer.</source>
        <translation>Impossible de lire la réponse de Planning Center.</translation>
    </message>
    <message>
        <source>Connect Planning Center, or enter an App ID and Secret.</source>
        <translation>Connectez Planning Center, ou saisissez un ID d’application et un secret.</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t accept the sign-in. Connect again.</source>
        <translation>Planning Center n’a pas accepté la connexion. Reconnectez-vous.</translation>
    </message>
    <message>
        <source>Planning Center request failed (HTTP %1).</source>
        <translation>Échec de la requête Planning Center (HTTP %1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach Planning Center. Check the internet connection.</source>
        <translation>Planning Center est injoignable. Vérifiez la connexion internet.</translation>
    </message>
    <message numerus="yes">
        <source>Planning Center&apos;s answer lists more than %n items for one plan; it was not imported.</source>
        <translation>
            <numerusform>La réponse de Planning Center contient plus de %n élément pour un plan&#xa0;; il n’a pas été importé.</numerusform>
            <numerusform>La réponse de Planning Center contient plus de %n éléments pour un plan&#xa0;; il n’a pas été importé.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::prorevozoruv</name>
    <message>
        <source>Not a ProRevozoruv 7 document QIV can read.</source>
        <translation>Pas un document ProRevozoruv 7 lisible par QIV.</translation>
    </message>
    <message>
        <source>No lyric text found — every slide in this document is empty (a media-only or blank-template presentation).</source>
        <translation>Aucune parole trouvée — chaque diapositive de ce document est vide (une présentation de médias seuls ou un modèle vierge).</translation>
    </message>
    <message>
        <source>Imported ProRevozoruv Song</source>
        <translation>Chant ProRevozoruv importé</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1.</source>
        <translation>Impossible de lire %1.</translation>
    </message>
</context>
<context>
    <name>qiv::setlist</name>
    <message>
        <source>Opener</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Mid-set</source>
        <translation>Milieu de set</translation>
    </message>
    <message>
        <source>Intimate</source>
        <translation>Intime</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>matches %1</source>
        <translation>correspond à %1</translation>
    </message>
    <message>
        <source>fits %1</source>
        <translation>convient à %1</translation>
    </message>
    <message>
        <source>language match</source>
        <translation>langue correspondante</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight</name>
    <message>
        <source>refused</source>
        <translation>refusé</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>la connexion a été fermée</translation>
    </message>
    <message>
        <source>the address doesn&apos;t resolve</source>
        <translation>l’adresse ne se résout pas</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>pas de réponse</translation>
    </message>
    <message>
        <source>the server URL isn&apos;t valid</source>
        <translation>l’URL du serveur n’est pas valide</translation>
    </message>
    <message>
        <source>too little got through to measure</source>
        <translation>trop peu est passé pour mesurer</translation>
    </message>
    <message>
        <source>%1: ok, held %2 Mb/s (the stream needs %3)</source>
        <translation>%1&#xa0;: ok, a tenu %2 Mb/s (le stream demande %3)</translation>
    </message>
    <message>
        <source>%1: ok, %2 Mb/s available (the stream needs %3)</source>
        <translation>%1&#xa0;: ok, %2 Mb/s disponibles (le stream demande %3)</translation>
    </message>
    <message>
        <source>%1: tight, %2 Mb/s available and the stream needs %3. Lower the bitrate for some headroom.</source>
        <translation>%1&#xa0;: juste, %2 Mb/s disponibles et le stream demande %3. Baissez le débit pour garder de la marge.</translation>
    </message>
    <message>
        <source>%1: not enough, %2 Mb/s available and the stream needs %3. Lower the bitrate or stream to fewer places.</source>
        <translation>%1&#xa0;: insuffisant, %2 Mb/s disponibles et le stream demande %3. Baissez le débit ou diffusez vers moins de destinations.</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms); upload not measured</source>
        <translation>%1&#xa0;: serveur joignable (%2 ms)&#xa0;; envoi non mesuré</translation>
    </message>
    <message>
        <source>%1: server reachable; upload not measured</source>
        <translation>%1&#xa0;: serveur joignable&#xa0;; envoi non mesuré</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: can&apos;t reach the server (%2)</source>
        <translation>%1&#xa0;: serveur injoignable (%2)</translation>
    </message>
    <message>
        <source>the test stream stopped</source>
        <translation>le stream de test s’est arrêté</translation>
    </message>
    <message>
        <source>nothing measured</source>
        <translation>rien de mesuré</translation>
    </message>
    <message>
        <source>a length runs past the end of its message</source>
        <translation>une longueur dépasse la fin de son message</translation>
    </message>
    <message>
        <source>its values nest too deep</source>
        <translation>ses valeurs sont imbriquées trop profondément</translation>
    </message>
    <message>
        <source>it holds a value of unknown type 0x%1</source>
        <translation>elle contient une valeur de type inconnu 0x%1</translation>
    </message>
    <message>
        <source>more than 1 MB came before it</source>
        <translation>plus de 1 Mo est arrivé avant elle</translation>
    </message>
    <message>
        <source>it sets the chunk size to %1</source>
        <translation>elle fixe la taille des chunks à %1</translation>
    </message>
    <message>
        <source>the answer to %1 can&apos;t be read: %2</source>
        <translation>la réponse à %1 est illisible&#xa0;: %2</translation>
    </message>
    <message>
        <source>the answer to createStream holds no usable stream id</source>
        <translation>la réponse à createStream ne contient aucun identifiant de stream utilisable</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms), but its reply was refused: %3</source>
        <translation>%1&#xa0;: serveur joignable (%2 ms), mais sa réponse a été refusée&#xa0;: %3</translation>
    </message>
    <message>
        <source>what the server sent is not RTMP</source>
        <translation>ce que le serveur a envoyé n’est pas du RTMP</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight::QtPreflightSocket</name>
    <message>
        <source>the connection closed</source>
        <translation>la connexion a été fermée</translation>
    </message>
</context>
</TS>
