<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name></name>
    <message>
        <source>Show password</source>
        <translation>Mostrar senha</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ocultar senha</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
</context>
<context>
    <name>AskQIVText</name>
    <message numerus="yes">
        <source>Only the first %n slide(s) were kept.</source>
        <translation>
            <numerusform>Só o primeiro slide foi mantido.</numerusform>
            <numerusform>Só os primeiros %n slides foram mantidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Tópicos</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citação</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bíblia</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Imagem à esquerda</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>Imagem inteira</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Letra</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Seção</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Declaração</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Boas-vindas</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>Ofertas</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Números</translation>
    </message>
</context>
<context>
    <name>AudioTransportBar</name>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
</context>
<context>
    <name>DetectionController</name>
    <message>
        <source>No detection model selected — choose one in Detection Settings.</source>
        <translation>Nenhum modelo de detecção selecionado — escolha um nas Configurações de detecção.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load detection model: %1</source>
        <translation>Não foi possível carregar o modelo de detecção: %1</translation>
    </message>
    <message>
        <source>On screen: %1</source>
        <translation>Na tela: %1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Escrituras</translation>
    </message>
    <message>
        <source>now</source>
        <translation>agora</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>há %1 s</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>há %1 min</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>certeza</translation>
    </message>
    <message>
        <source>guessing</source>
        <translation>palpite</translation>
    </message>
    <message>
        <source>unsure</source>
        <translation>dúvida</translation>
    </message>
    <message>
        <source>Song · %1</source>
        <translation>Música · %1</translation>
    </message>
    <message>
        <source>Matched %1 • %2%</source>
        <translation>Correspondência: %1 • %2%</translation>
    </message>
    <message>
        <source>Song Bank</source>
        <translation>Banco de músicas</translation>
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
        <translation>Caixa de mídia: %1</translation>
    </message>
    <message>
        <source>“%1” has no media playlists to bring across</source>
        <translation>“%1” não tem playlists de mídia para trazer</translation>
    </message>
    <message>
        <source>service %1: %2 new, %3 already in Library</source>
        <translation>culto %1: %2 novos, %3 já na Biblioteca</translation>
    </message>
    <message>
        <source>services %1: %2 new, %3 already in Library</source>
        <translation>cultos %1: %2 novos, %3 já na Biblioteca</translation>
    </message>
    <message>
        <source>%1 · %2 missing</source>
        <translation>%1 · %2 faltando</translation>
    </message>
    <message>
        <source>Nothing in “%1” could be resolved — it references %2 but none of their files were found.</source>
        <translation>Nada em “%1” pôde ser resolvido — ele faz referência a %2, mas nenhum dos arquivos foi encontrado.</translation>
    </message>
    <message>
        <source>Nothing importable found in %1.</source>
        <translation>Nada importável encontrado em %1.</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>%1 missing media, marked for Relink</source>
        <translation>%1 mídias faltando, marcadas para Revincular</translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation>Importado: %1</translation>
    </message>
    <message>
        <source>%1 — %2 went to the Library, not the cue plan</source>
        <translation>%1 — %2 foi para a Biblioteca, não para o roteiro</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — ainda não trazido: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>%n apresentação</numerusform>
            <numerusform>%n apresentações</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>%n música</numerusform>
            <numerusform>%n músicas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlist(s) into the cue plan</source>
        <translation>
            <numerusform>%n playlist no roteiro</numerusform>
            <numerusform>%n playlists no roteiro</numerusform>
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
            <numerusform>%n arquivo de mídia</numerusform>
            <numerusform>%n arquivos de mídia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>%n playlist de mídia</numerusform>
            <numerusform>%n playlists de mídia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n pasta</numerusform>
            <numerusform>%n pastas</numerusform>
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
        <translation>O disco de gravações está cheio. A gravação vai parar.</translation>
    </message>
    <message>
        <source>Room for about %1 min of recording on this drive.</source>
        <translation>Espaço para cerca de %1 min de gravação neste disco.</translation>
    </message>
    <message>
        <source>Room for about %1 h of recording on this drive.</source>
        <translation>Espaço para cerca de %1 h de gravação neste disco.</translation>
    </message>
    <message>
        <source>Room for less than 1 min of recording on this drive.</source>
        <translation>Espaço para menos de 1 min de gravação neste disco.</translation>
    </message>
    <message>
        <source>The recordings drive is full. Free some space or choose another folder before recording.</source>
        <translation>O disco de gravações está cheio. Libere espaço ou escolha outra pasta antes de gravar.</translation>
    </message>
</context>
<context>
    <name>MediaRelink</name>
    <message>
        <source>Relinked %1 of %2 missing file(s).</source>
        <translation>%1 de %2 arquivos faltando foram revinculados.</translation>
    </message>
    <message>
        <source>No missing media to relink.</source>
        <translation>Nenhuma mídia faltando para revincular.</translation>
    </message>
</context>
<context>
    <name>MediaTray</name>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>Slides</translation>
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
        <translation>No computador (modelo em inglês incluído)</translation>
    </message>
    <message>
        <source>The built-in model hears English only: on-device recognition in this language needs a Whisper model. Download it below, or place &quot;%1&quot; in the &quot;models&quot; folder (Help › Reveal Whisper Model Folder).</source>
        <translation>O modelo incluído só entende inglês: para reconhecer este idioma neste computador, é preciso um modelo Whisper. Baixe-o abaixo ou coloque “%1” na pasta “models” (Ajuda › Mostrar a pasta de modelos Whisper).</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvLibraryTree</name>
    <message>
        <source>No playlist manifest found — expected a `data` file inside the .proPlaylist.</source>
        <translation>Nenhum manifesto de playlist encontrado — era esperado um arquivo `data` dentro do .proPlaylist.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: %1</source>
        <translation>Não foi possível abrir o arquivo .proPlaylist: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a zip file.</source>
        <translation>Não foi possível abrir o arquivo .proPlaylist: não é um arquivo zip.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: nothing readable inside it.</source>
        <translation>Não foi possível abrir o arquivo .proPlaylist: não há nada legível dentro dele.</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a ProRevozoruv playlist file.</source>
        <translation>“%1” não é um arquivo de playlist do ProRevozoruv.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a regular file.</source>
        <translation>Não foi possível abrir o arquivo .proPlaylist: não é um arquivo comum.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: no temporary folder could be made.</source>
        <translation>Não foi possível abrir o arquivo .proPlaylist: não foi possível criar uma pasta temporária.</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvMigrator</name>
    <message>
        <source>folder</source>
        <translation>pasta</translation>
    </message>
    <message>
        <source>playlist</source>
        <translation>playlist</translation>
    </message>
    <message>
        <source>smart playlist</source>
        <translation>playlist inteligente</translation>
    </message>
    <message>
        <source>%1 / %2 (missing file)</source>
        <translation>%1 / %2 (arquivo faltando)</translation>
    </message>
    <message>
        <source>%1 — %2 missing, marked for Relink</source>
        <translation>%1 — %2 faltando, marcados para Revincular</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — ainda não trazido: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>%n playlist de mídia</numerusform>
            <numerusform>%n playlists de mídia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n pasta</numerusform>
            <numerusform>%n pastas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n smart playlist(s)</source>
        <translation>
            <numerusform>%n playlist inteligente</numerusform>
            <numerusform>%n playlists inteligentes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>%n arquivo de mídia</numerusform>
            <numerusform>%n arquivos de mídia</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Pasta</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>This model is English-only — switch to Base — Multilingual (or download a larger multilingual model) for the language you chose.</source>
        <translation>Este modelo é só para inglês — mude para Base — Multilingual (ou baixe um modelo multilíngue maior) para o idioma que você escolheu.</translation>
    </message>
    <message>
        <source>Large v3 Turbo is used for this language, whatever the PC: Base cannot transcribe it usefully, and a slow transcript beats a wrong one.</source>
        <translation>O Large v3 Turbo é usado para este idioma, seja qual for o PC: o Base não consegue transcrevê-lo bem, e uma transcrição lenta é melhor que uma errada.</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo during a service, so QIV moved it to the faster model. You can still choose Turbo above.</source>
        <translation>Este PC ficou para trás com o Large v3 Turbo durante um culto, então o QIV passou para o modelo mais rápido. Você ainda pode escolher o Turbo acima.</translation>
    </message>
    <message>
        <source>QIV uses Large v3 Turbo on this PC: on recorded choirs it found the right song far more often than Base, and it is the most accurate model for every language. If it falls behind during a service, QIV switches to Base by itself.</source>
        <translation>O QIV usa o Large v3 Turbo neste PC: com corais gravados, ele achou a música certa muito mais vezes que o Base, e é o modelo mais preciso para todos os idiomas. Se ficar para trás durante um culto, o QIV passa para o Base sozinho.</translation>
    </message>
    <message>
        <source>QIV uses Base on this PC: Large v3 Turbo needs at least %1 GB of memory and %2 processor threads to keep up with a live service. You can still choose Turbo above.</source>
        <translation>O QIV usa o Base neste PC: o Large v3 Turbo precisa de pelo menos %1 GB de memória e %2 threads de processador para acompanhar um culto ao vivo. Você ainda pode escolher o Turbo acima.</translation>
    </message>
    <message>
        <source>%1 is too large to import (over 64 MiB).</source>
        <translation>%1 é grande demais para importar (mais de 64 MiB).</translation>
    </message>
    <message>
        <source>read as Windows-1252</source>
        <translation>lido como Windows-1252</translation>
    </message>
    <message>
        <source>This language needs Large v3 Turbo, which is not on this computer yet: download it below.</source>
        <translation>Este idioma precisa do Large v3 Turbo, que ainda não está neste computador: baixe-o abaixo.</translation>
    </message>
</context>
<context>
    <name>StageDisplayWindow</name>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
</context>
<context>
    <name>StreamControlCenter</name>
    <message>
        <source>Go live</source>
        <translation>Ao vivo</translation>
    </message>
    <message>
        <source>End stream</source>
        <translation>Encerrar transmissão</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Parar gravação</translation>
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
        <translation>O controle pelo celular</translation>
    </message>
    <message>
        <source>The phone remote (%1)</source>
        <translation>O controle pelo celular (%1)</translation>
    </message>
    <message>
        <source>The schedule (%1)</source>
        <translation>A agenda (%1)</translation>
    </message>
    <message>
        <source>A scene</source>
        <translation>Uma cena</translation>
    </message>
</context>
<context>
    <name>StreamHoldingSection</name>
    <message>
        <source>On the stream now. Click to take it off.</source>
        <translation>Na transmissão agora. Clique para tirar.</translation>
    </message>
    <message>
        <source>Put this on the stream. The sound carries on.</source>
        <translation>Coloque isto na transmissão. O som continua.</translation>
    </message>
</context>
<context>
    <name>StreamModeBadge</name>
    <message>
        <source>TEST</source>
        <translation>TESTE</translation>
    </message>
    <message>
        <source>DELAY %1 s</source>
        <translation>ATRASO %1 s</translation>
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
        <translation>Som</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Captions &amp; chapters</source>
        <translation>Legendas &amp; capítulos</translation>
    </message>
    <message>
        <source>Extra outputs</source>
        <translation>Saídas extras</translation>
    </message>
    <message>
        <source>Schedule &amp; control</source>
        <translation>Agenda &amp; controle</translation>
    </message>
</context>
<context>
    <name>StreamReliabilitySection</name>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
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
        <translation>Transmissão e gravação</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Acionador</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renomear…</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>Layout de palco</translation>
    </message>
    <message>
        <source>Leave unchanged</source>
        <translation>Deixar como está</translation>
    </message>
    <message>
        <source>Stream and recording…</source>
        <translation>Transmissão e gravação…</translation>
    </message>
    <message>
        <source>Delete Scene</source>
        <translation>Excluir cena</translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation>Nova cena</translation>
    </message>
    <message>
        <source>Captures the current output state (cue, look, blank, lanes) as a scene you can re-fire later.</source>
        <translation>Captura o estado atual da saída (item, visual, tela preta, faixas) como uma cena que você pode disparar de novo depois.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Cena %1</translation>
    </message>
    <message>
        <source>Rename Scene</source>
        <translation>Renomear cena</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>Nome da cena</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
</context>
<context>
    <name>StreamVideoSection</name>
    <message>
        <source>Bitrate lowered to %1 — its network can&apos;t take more. It goes back up on its own.</source>
        <translation>Taxa de bits reduzida para %1 — a rede dele não aguenta mais. Ela volta a subir sozinha.</translation>
    </message>
</context>
<context>
    <name>ThemeEditorDialog</name>
    <message>
        <source>Hex colour</source>
        <translation>Cor hexadecimal</translation>
    </message>
</context>
<context>
    <name>WhisperCppTranscriber</name>
    <message>
        <source>Whisper (no model loaded)</source>
        <translation>Whisper (nenhum modelo carregado)</translation>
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
        <translation>Caixa de entrada</translation>
    </message>
</context>
<context>
    <name>qiv</name>
    <message>
        <source>%1 — %2 ch</source>
        <translation>%1 — %2 canais</translation>
    </message>
    <message>
        <source>default input</source>
        <translation>entrada padrão</translation>
    </message>
    <message>
        <source>All inputs, mixed together</source>
        <translation>Todas as entradas, mixadas</translation>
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
        <translation>A entrada está boa — o QIV consegue ouvir as vozes.</translation>
    </message>
    <message>
        <source>Mostly music — QIV will miss words.</source>
        <translation>Quase só música — o QIV vai perder palavras.</translation>
    </message>
    <message>
        <source>Too quiet for QIV to hear the words well.</source>
        <translation>Baixo demais para o QIV ouvir bem as palavras.</translation>
    </message>
    <message>
        <source>Too loud — the input is distorting.</source>
        <translation>Alto demais — a entrada está distorcendo.</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>Nenhum som está chegando ao QIV.</translation>
    </message>
    <message>
        <source>Checking the input…</source>
        <translation>Verificando a entrada…</translation>
    </message>
    <message>
        <source>Feed QIV a vocals-only send from the sound desk instead of a room mic or the full mix.</source>
        <translation>Mande para o QIV uma via só de vozes da mesa de som, em vez de um microfone de ambiente ou da mixagem completa.</translation>
    </message>
    <message>
        <source>Raise the input gain on the interface, or the send level on the desk.</source>
        <translation>Aumente o ganho de entrada na interface, ou o nível da via na mesa.</translation>
    </message>
    <message>
        <source>Turn the desk send or the interface gain down until the peaks stay below full scale.</source>
        <translation>Abaixe a via da mesa ou o ganho da interface até os picos ficarem abaixo da escala cheia.</translation>
    </message>
    <message>
        <source>Check the input device above, the cable, and that the desk send is up.</source>
        <translation>Verifique o dispositivo de entrada acima, o cabo e se a via da mesa está aberta.</translation>
    </message>
    <message>
        <source>peak %1 dBFS</source>
        <translation>pico %1 dBFS</translation>
    </message>
    <message>
        <source>voice band %1%</source>
        <translation>faixa de voz %1%</translation>
    </message>
    <message>
        <source>music %1%</source>
        <translation>música %1%</translation>
    </message>
    <message>
        <source>Quiet room</source>
        <translation>Ambiente silencioso</translation>
    </message>
    <message>
        <source>Soft voices, small room. Hears quieter speech.</source>
        <translation>Vozes suaves, ambiente pequeno. Ouve falas mais baixas.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Most churches. A good start.</source>
        <translation>A maioria das igrejas. Um bom começo.</translation>
    </message>
    <message>
        <source>Loud band</source>
        <translation>Banda alta</translation>
    </message>
    <message>
        <source>Full band, loud room. Ignores more room noise.</source>
        <translation>Banda completa, ambiente barulhento. Ignora mais o ruído do ambiente.</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Cauteloso</translation>
    </message>
    <message>
        <source>Waits to be sure. Fewer wrong songs, slower to switch.</source>
        <translation>Espera ter certeza. Menos músicas erradas, troca mais devagar.</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Equilibrado</translation>
    </message>
    <message>
        <source>Recommended for most services.</source>
        <translation>Recomendado para a maioria dos cultos.</translation>
    </message>
    <message>
        <source>Eager</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Switches sooner. May pick a wrong song more often.</source>
        <translation>Troca mais cedo. Pode escolher uma música errada com mais frequência.</translation>
    </message>
    <message>
        <source>The silence floor is above the bypass ceiling, so QIV skips almost everything. Pick a preset to fix it.</source>
        <translation>O limite de silêncio está acima do teto de desvio, então o QIV pula quase tudo. Escolha uma predefinição para corrigir.</translation>
    </message>
    <message>
        <source>The silence floor is high: quiet voices may not be heard.</source>
        <translation>O limite de silêncio está alto: vozes baixas podem não ser ouvidas.</translation>
    </message>
    <message>
        <source>The silence floor is very low: room noise may be transcribed as words.</source>
        <translation>O limite de silêncio está muito baixo: o ruído do ambiente pode ser transcrito como palavras.</translation>
    </message>
    <message>
        <source>The bypass ceiling is high: singing may be skipped as music.</source>
        <translation>O teto de desvio está alto: o canto pode ser pulado como música.</translation>
    </message>
    <message>
        <source>The bypass ceiling is very low: instruments may be transcribed as words.</source>
        <translation>O teto de desvio está muito baixo: os instrumentos podem ser transcritos como palavras.</translation>
    </message>
    <message>
        <source>This is very strict: songs may never be confirmed. Balanced is recommended.</source>
        <translation>Isto é muito rígido: as músicas podem nunca ser confirmadas. Recomendamos Equilibrado.</translation>
    </message>
    <message>
        <source>This is very loose: a wrong song may be taken. Balanced is recommended.</source>
        <translation>Isto é muito solto: uma música errada pode ser escolhida. Recomendamos Equilibrado.</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Letra</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>Rótulo da seção</translation>
    </message>
    <message>
        <source>Verse text</source>
        <translation>Texto do versículo</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referência</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Reference and translation</source>
        <translation>Referência e versão</translation>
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
        <translation>Tópicos</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citação</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>Crédito</translation>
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
        <translation>Legenda</translation>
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
        <translation>FALTANDO</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>AO VIVO</translation>
    </message>
    <message>
        <source>PLAYING</source>
        <translation>TOCANDO</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>FUNDO</translation>
    </message>
    <message>
        <source>click to import</source>
        <translation>clique para importar</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bíblia</translation>
    </message>
    <message>
        <source>Active translation:</source>
        <translation>Versão ativa:</translation>
    </message>
    <message>
        <source>Available translations:</source>
        <translation>Versões disponíveis:</translation>
    </message>
    <message>
        <source>Online (licensed) translations</source>
        <translation>Versões on-line (licenciadas)</translation>
    </message>
    <message>
        <source>Custom translation files cannot be sideloaded. Redistributing most translations is a licensing matter, so QIV ships public-domain Bibles and offers licensed ones through Download translations.</source>
        <translation>Não é possível carregar arquivos de versões próprios. Redistribuir a maioria das versões é uma questão de licença, por isso o QIV traz Bíblias de domínio público e oferece as licenciadas em Baixar versões.</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>Baixar versões…</translation>
    </message>
    <message>
        <source>Downloaded chapters</source>
        <translation>Capítulos baixados</translation>
    </message>
    <message>
        <source>Delete downloaded chapters…</source>
        <translation>Excluir capítulos baixados…</translation>
    </message>
    <message>
        <source>No chapters from online Bibles are saved on this computer.</source>
        <translation>Nenhum capítulo de Bíblias on-line está salvo neste computador.</translation>
    </message>
    <message>
        <source>Delete downloaded chapters?</source>
        <translation>Excluir os capítulos baixados?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open Detection Settings…</source>
        <translation>Abrir Configurações de detecção…</translation>
    </message>
    <message>
        <source>default</source>
        <translation>padrão</translation>
    </message>
    <message>
        <source>%1 ch · %2 Hz</source>
        <translation>%1 canais · %2 Hz</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>ATIVO</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Detailed audio configuration lives in Detection → Detection Settings…</source>
        <translation>A configuração detalhada de áudio fica em Detecção → Configurações de detecção…</translation>
    </message>
    <message>
        <source>Transcription input device</source>
        <translation>Dispositivo de entrada da transcrição</translation>
    </message>
    <message>
        <source>Re-scan audio devices</source>
        <translation>Procurar dispositivos de áudio de novo</translation>
    </message>
    <message>
        <source>Pick the mic or interface QIV should listen to during transcription. Default (system input) is starred.</source>
        <translation>Escolha o microfone ou a interface que o QIV deve ouvir durante a transcrição. O padrão (entrada do sistema) tem uma estrela.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>Nenhum dispositivo de entrada de áudio encontrado.</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Detecção</translation>
    </message>
    <message>
        <source>How detection listens and matches songs is set in Detection › Detection Settings….</source>
        <translation>Como a detecção ouve e reconhece as músicas é definido em Detecção › Configurações de detecção….</translation>
    </message>
    <message>
        <source>ATEM Switcher</source>
        <translation>Switcher ATEM</translation>
    </message>
    <message>
        <source>Blackmagic ATEM control via UDP. Wire macros / inputs to cues for one-click broadcast cuing.</source>
        <translation>Controle do Blackmagic ATEM via UDP. Ligue macros / entradas aos itens para cortes de transmissão com um clique.</translation>
    </message>
    <message>
        <source>Enable ATEM</source>
        <translation>Ativar ATEM</translation>
    </message>
    <message>
        <source>With this on, Edit Cue gains a VIDEO SWITCHER row: give a cue an input number and the ATEM cuts to it the moment that cue goes live. Macro triggering is not offered — its command has never been confirmed against real hardware, and a cue that fires a blank during a service is worse than one that does nothing.</source>
        <translation>Com isto ligado, Editar item ganha uma linha SWITCHER DE VÍDEO: dê a um item um número de entrada e o ATEM corta para ela no momento em que esse item vai ao vivo. Disparar macros não é oferecido — o comando nunca foi confirmado em hardware real, e um item que deixa a tela preta durante um culto é pior do que um que não faz nada.</translation>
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
        <translation>Testar conexão</translation>
    </message>
    <message>
        <source>✓ Connected</source>
        <translation>✓ Conectado</translation>
    </message>
    <message>
        <source>✗ No response</source>
        <translation>✗ Sem resposta</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>beta</source>
        <translation>beta</translation>
    </message>
    <message>
        <source>Takes effect when QIV Vavozarar restarts. This is separate from the speech language in Detection Settings.</source>
        <translation>Vale quando o QIV Vavozarar for reiniciado. É separado do idioma da fala nas Configurações de detecção.</translation>
    </message>
    <message>
        <source>Keep this computer awake while QIV is open</source>
        <translation>Manter este computador ativo enquanto o QIV estiver aberto</translation>
    </message>
    <message>
        <source>QIV already keeps the computer and its screens awake while it is listening or showing something on a screen. Turn this on to keep it awake whenever QIV is open. Keep a laptop plugged in with its lid open.</source>
        <translation>O QIV já mantém o computador e as telas ativos enquanto está ouvindo ou mostrando algo em uma tela. Ligue isto para mantê-lo ativo sempre que o QIV estiver aberto. Deixe o notebook na tomada e com a tampa aberta.</translation>
    </message>
    <message>
        <source>Auto-start detection on launch</source>
        <translation>Iniciar a detecção ao abrir</translation>
    </message>
    <message>
        <source>Starts listening shortly after QIV opens. Off: QIV listens only once you press START.</source>
        <translation>Começa a ouvir logo depois que o QIV abre. Desligado: o QIV só ouve quando você aperta INICIAR.</translation>
    </message>
    <message>
        <source>Share usage data with QIV</source>
        <translation>Compartilhar dados de uso com o QIV</translation>
    </message>
    <message>
        <source>The same choice as Detection › Share usage data.</source>
        <translation>A mesma opção de Detecção › Compartilhar dados de uso.</translation>
    </message>
    <message>
        <source>Include song titles in shared data</source>
        <translation>Incluir os títulos das músicas nos dados compartilhados</translation>
    </message>
    <message>
        <source>Optional, and off unless you turn it on. Lets us see which songs detection struggles with.</source>
        <translation>Opcional, e desligado a não ser que você ligue. Mostra para nós com quais músicas a detecção tem dificuldade.</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>Usar o QIV para</translation>
    </message>
    <message>
        <source>Sets the words QIV uses (a service, an event, a lesson, a show, an episode), whether speech recognition expects worship vocabulary, and a starting layout.</source>
        <translation>Define as palavras que o QIV usa (um culto, um evento, uma aula, um espetáculo, um episódio), se o reconhecimento de fala espera vocabulário de louvor, e um layout inicial.</translation>
    </message>
    <message>
        <source>Show the Bible tab</source>
        <translation>Mostrar a aba Bíblia</translation>
    </message>
    <message>
        <source>Live captions</source>
        <translation>Legendas ao vivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>On the screens</source>
        <translation>Nas telas</translation>
    </message>
    <message>
        <source>Stream and recording only</source>
        <translation>Só transmissão e gravação</translation>
    </message>
    <message>
        <source>Screens and stream</source>
        <translation>Telas e transmissão</translation>
    </message>
    <message>
        <source>Shows what the speaker is saying as a caption band: on the room&apos;s screens, on the stream, recording and video feeds, or both. Songs are not captioned.</source>
        <translation>Mostra o que quem está falando diz, como uma faixa de legenda: nas telas do salão, na transmissão, na gravação e nos sinais de vídeo, ou em ambos. As músicas não têm legenda.</translation>
    </message>
    <message>
        <source>Manage media automatically</source>
        <translation>Gerenciar mídia automaticamente</translation>
    </message>
    <message>
        <source>Copies imported media into the app so shows don&apos;t break when the original file is moved, deleted, or on a drive that has been unplugged. Off = reference the original file paths.</source>
        <translation>Copia a mídia importada para dentro do app, para que as apresentações não quebrem quando o arquivo original é movido, excluído ou está num disco desconectado. Desligado = usar os caminhos dos arquivos originais.</translation>
    </message>
    <message>
        <source>CCLI license number</source>
        <translation>Número da licença CCLI</translation>
    </message>
    <message>
        <source>e.g. 1234567</source>
        <translation>ex.: 1234567</translation>
    </message>
    <message>
        <source>Printed small in the corner of projected lyric slides, which the CCLI licence requires. Leave empty to show nothing. Songs also carry their own CCLI number, which is a separate field on the song.</source>
        <translation>Impresso pequeno no canto dos slides de letra projetados, como a licença CCLI exige. Deixe vazio para não mostrar nada. As músicas também têm seu próprio número CCLI, que é um campo separado na música.</translation>
    </message>
    <message>
        <source>Export song usage (CSV)…</source>
        <translation>Exportar uso de músicas (CSV)…</translation>
    </message>
    <message>
        <source>Every song that went live, by date, with its CCLI song number — for your CCLI usage report.</source>
        <translation>Cada música que foi ao vivo, por data, com o número CCLI da música — para o seu relatório de uso da CCLI.</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Shortcuts are listed beside their entries in the menu bar.</source>
        <translation>Os atalhos aparecem ao lado das entradas na barra de menus.</translation>
    </message>
    <message>
        <source>Taken from the menus, so it always matches them.</source>
        <translation>Tirado dos menus, então sempre confere com eles.</translation>
    </message>
    <message>
        <source>No shortcuts are bound.</source>
        <translation>Nenhum atalho definido.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>Current version:  %1</source>
        <translation>Versão atual:  %1</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Verificar atualizações…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Missing media search paths</source>
        <translation>Pastas de busca de mídia faltando</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Adicionar pasta…</translation>
    </message>
    <message>
        <source>Add Search Folder</source>
        <translation>Adicionar pasta de busca</translation>
    </message>
    <message>
        <source>Relink Missing Media</source>
        <translation>Revincular mídia faltando</translation>
    </message>
    <message>
        <source>Folders scanned by filename to reconnect media that&apos;s gone missing. Not needed if Manage Media Automatically is on.</source>
        <translation>Pastas vasculhadas pelo nome do arquivo para reconectar mídia que sumiu. Não é necessário se Gerenciar mídia automaticamente estiver ligado.</translation>
    </message>
    <message>
        <source>Song usage</source>
        <translation>Uso de músicas</translation>
    </message>
    <message>
        <source>No song usage recorded yet.</source>
        <translation>Nenhum uso de músicas registrado ainda.</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Send the audience output as an NDI stream over the local network.</source>
        <translation>Envia a saída do público como um fluxo NDI pela rede local.</translation>
    </message>
    <message>
        <source>Learn more about NDI® at %1</source>
        <translation>Saiba mais sobre o NDI® em %1</translation>
    </message>
    <message>
        <source>NDI runtime ready</source>
        <translation>Runtime NDI pronto</translation>
    </message>
    <message>
        <source>NDI SDK NOT INSTALLED</source>
        <translation>NDI SDK NÃO INSTALADO</translation>
    </message>
    <message>
        <source>Install NDI runtime…</source>
        <translation>Instalar runtime NDI…</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Local interfaces (for remote operator tablets)</source>
        <translation>Interfaces locais (para tablets de operador remoto)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>A remote-operator app can reach the dashboard at one of these addresses.</source>
        <translation>Um app de operador remoto pode acessar o painel em um destes endereços.</translation>
    </message>
    <message>
        <source>This account already has a shared library</source>
        <translation>Esta conta já tem uma biblioteca compartilhada</translation>
    </message>
    <message>
        <source>Use the shared library: this computer&apos;s songs, themes and saved services are backed up to Documents › QIV Vavozarar, then replaced with the shared ones. Its venues are kept and added to the shared library.</source>
        <translation>Usar a biblioteca compartilhada: as músicas, temas e cultos salvos deste computador são copiados para Documentos › QIV Vavozarar e depois substituídos pelos compartilhados. Os locais dele são mantidos e adicionados à biblioteca compartilhada.</translation>
    </message>
    <message>
        <source>Add mine to it: this computer&apos;s items are added. Where both have the same item, the newer edit wins and the other is kept as a copy.</source>
        <translation>Adicionar os meus: os itens deste computador são adicionados. Quando os dois têm o mesmo item, vale a edição mais nova e a outra é guardada como cópia.</translation>
    </message>
    <message>
        <source>Use the shared library</source>
        <translation>Usar a biblioteca compartilhada</translation>
    </message>
    <message>
        <source>Add mine to it</source>
        <translation>Adicionar os meus</translation>
    </message>
    <message>
        <source>The shared library is empty</source>
        <translation>A biblioteca compartilhada está vazia</translation>
    </message>
    <message>
        <source>Share this computer&apos;s library</source>
        <translation>Compartilhar a biblioteca deste computador</translation>
    </message>
    <message>
        <source>nothing in it could be read</source>
        <translation>nada nela pôde ser lido</translation>
    </message>
    <message>
        <source>UNASSIGNED</source>
        <translation>NÃO ATRIBUÍDO</translation>
    </message>
    <message>
        <source>ASSIGNED</source>
        <translation>ATRIBUÍDO</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>DESATIVADO</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Pregação</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferência</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Transmissão</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>Ligar/desligar a detecção de músicas e Escrituras</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>PARADO</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>OUVINDO</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>DEMO</translation>
    </message>
    <message>
        <source>NO WORDS</source>
        <translation>SEM PALAVRAS</translation>
    </message>
    <message>
        <source>Sound is reaching QIV, but no words have come through for 15 seconds. Fine during an instrumental; otherwise check the input device and the mic gain. Click to stop.</source>
        <translation>O som está chegando ao QIV, mas nenhuma palavra apareceu em 15 segundos. Tudo bem durante um instrumental; senão, verifique o dispositivo de entrada e o ganho do microfone. Clique para parar.</translation>
    </message>
    <message>
        <source>LOADING MODEL</source>
        <translation>CARREGANDO MODELO</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t keep up with the large speech model, so QIV is switching to the faster one (Base). Listening carries on. Click to stop.</source>
        <translation>Este PC não acompanhou o modelo de fala grande, então o QIV está passando para o mais rápido (Base). A escuta continua. Clique para parar.</translation>
    </message>
    <message>
        <source>QIV is loading its speech model — detection starts when it is ready. Click to stop.</source>
        <translation>O QIV está carregando o modelo de fala — a detecção começa quando ele estiver pronto. Clique para parar.</translation>
    </message>
    <message>
        <source>FALLING BEHIND</source>
        <translation>ATRASANDO</translation>
    </message>
    <message>
        <source>This PC can&apos;t keep up with the speech model and is skipping audio. Choose the faster model (Base) in Detection Settings. Click to stop.</source>
        <translation>Este PC não acompanha o modelo de fala e está pulando áudio. Escolha o modelo mais rápido (Base) nas Configurações de detecção. Clique para parar.</translation>
    </message>
    <message>
        <source>MODEL FAILED</source>
        <translation>FALHA NO MODELO</translation>
    </message>
    <message>
        <source>The speech model failed to load, so nothing is being transcribed. Open Detection Settings and choose another model, or restart QIV. Click to stop.</source>
        <translation>O modelo de fala não carregou, então nada está sendo transcrito. Abra as Configurações de detecção e escolha outro modelo, ou reinicie o QIV. Clique para parar.</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>MICROFONE PERDIDO</translation>
    </message>
    <message>
        <source>The detection microphone was lost. Check the cable or interface, then click to try again.</source>
        <translation>O microfone da detecção foi perdido. Verifique o cabo ou a interface e clique para tentar de novo.</translation>
    </message>
    <message>
        <source>BUILT-IN MIC</source>
        <translation>MIC. DO PC</translation>
    </message>
    <message>
        <source>The input chosen for detection isn&apos;t connected, so QIV is listening through another input (usually the PC&apos;s own mic). Reconnect it or choose an input in Detection Settings. Click to stop.</source>
        <translation>A entrada escolhida para a detecção não está conectada, então o QIV está ouvindo por outra entrada (geralmente o microfone do próprio PC). Reconecte-a ou escolha uma entrada nas Configurações de detecção. Clique para parar.</translation>
    </message>
    <message>
        <source>Song match %1% — sure means it leads the next song by your MIN MATCH CONFIDENCE (%2x), enough to take it live.</source>
        <translation>Correspondência da música %1% — certeza significa que ela passa a próxima música pela sua CONFIANÇA MÍNIMA DE CORRESPONDÊNCIA (%2x), o bastante para ir ao vivo.</translation>
    </message>
    <message>
        <source>Spoken cue match %1% — sure means it clears your MIN MATCH CONFIDENCE (%2%).</source>
        <translation>Correspondência do item falado %1% — certeza significa que passa da sua CONFIANÇA MÍNIMA DE CORRESPONDÊNCIA (%2%).</translation>
    </message>
    <message>
        <source>NO MIC</source>
        <translation>SEM MICROFONE</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>Nenhum microfone pôde ser aberto para os comandos de voz. Verifique se há um conectado e escolhido nas Configurações de detecção.</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>MIC. OPERADOR</translation>
    </message>
    <message>
        <source>Operator mic — voice commands. Click to start.</source>
        <translation>Microfone do operador — comandos de voz. Clique para começar.</translation>
    </message>
    <message>
        <source>Operator mic starting…</source>
        <translation>Iniciando o microfone do operador…</translation>
    </message>
    <message>
        <source>Operator mic active — say &apos;next&apos;, &apos;blank&apos;, &apos;show John 3:16&apos;. Click to stop.</source>
        <translation>Microfone do operador ativo — diga &apos;next&apos;, &apos;blank&apos;, &apos;show John 3:16&apos;. Clique para parar.</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>desativado</translation>
    </message>
    <message>
        <source>no display</source>
        <translation>sem tela</translation>
    </message>
    <message>
        <source>blanked</source>
        <translation>em preto</translation>
    </message>
    <message>
        <source>live</source>
        <translation>ao vivo</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>SEM LOCAL</translation>
    </message>
    <message>
        <source>Pick a venue (Ctrl+Shift+V)</source>
        <translation>Escolha um local (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>Venue: %1 — click to switch (Ctrl+Shift+V)</source>
        <translation>Local: %1 — clique para trocar (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Click to see install instructions.</source>
        <translation>NDI SDK não instalado. Clique para ver as instruções de instalação.</translation>
    </message>
    <message>
        <source>NDI ready — set a screen&apos;s destination to NDI in Screen Setup.</source>
        <translation>NDI pronto — defina NDI como destino de uma tela em Configuração de telas.</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s) on the network.</source>
        <translation>
            <numerusform>%n tela na rede.</numerusform>
            <numerusform>%n telas na rede.</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on a destination with a server URL and stream key.</source>
        <translation>Ligue um destino com URL do servidor e chave de transmissão.</translation>
    </message>
    <message>
        <source>the server refused the connection — check the server address and port</source>
        <translation>o servidor recusou a conexão — verifique o endereço e a porta do servidor</translation>
    </message>
    <message>
        <source>no answer from the address — check the server address and that the server is running</source>
        <translation>sem resposta do endereço — verifique o endereço do servidor e se ele está funcionando</translation>
    </message>
    <message>
        <source>the server&apos;s name wasn&apos;t found — check the server address</source>
        <translation>o nome do servidor não foi encontrado — verifique o endereço do servidor</translation>
    </message>
    <message>
        <source>the server refused the stream ID — check the stream ID</source>
        <translation>o servidor recusou o stream ID — verifique o stream ID</translation>
    </message>
    <message>
        <source>the server refused the stream key or the stream name — check the key</source>
        <translation>o servidor recusou a chave ou o nome da transmissão — verifique a chave</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — give it its own H.264 output</source>
        <translation>o destino não aceita este codec — dê a ele sua própria saída H.264</translation>
    </message>
    <message>
        <source>the SRT passphrase is wrong — it must match the receiver&apos;s</source>
        <translation>a senha SRT está errada — ela precisa ser igual à do receptor</translation>
    </message>
    <message>
        <source>the connection to the server dropped</source>
        <translation>a conexão com o servidor caiu</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the SRT address, stream ID and passphrase</source>
        <translation>não foi possível conectar — verifique o endereço SRT, o stream ID e a senha</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the server URL and stream key</source>
        <translation>não foi possível conectar — verifique a URL do servidor e a chave de transmissão</translation>
    </message>
    <message>
        <source>%1 (backup)</source>
        <translation>%1 (reserva)</translation>
    </message>
    <message>
        <source>Local test (nothing leaves this PC)</source>
        <translation>Teste local (nada sai deste PC)</translation>
    </message>
    <message>
        <source>Needs about %1 Mb/s of upload</source>
        <translation>Precisa de cerca de %1 Mb/s de upload</translation>
    </message>
    <message>
        <source>last test: %1 available</source>
        <translation>último teste: %1 disponível</translation>
    </message>
    <message>
        <source>Your internet upload can&apos;t carry this stream. Lower the bitrate, or stream to fewer places at once.</source>
        <translation>Seu upload de internet não aguenta esta transmissão. Reduza a taxa de bits ou transmita para menos lugares ao mesmo tempo.</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Conexão perdida</translation>
    </message>
    <message>
        <source>Can&apos;t keep up</source>
        <translation>Não acompanha</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>Sem envio</translation>
    </message>
    <message>
        <source>Slow upload</source>
        <translation>Upload lento</translation>
    </message>
    <message>
        <source>Dropping frames</source>
        <translation>Perdendo quadros</translation>
    </message>
    <message>
        <source>Low bandwidth</source>
        <translation>Banda baixa</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Reconectado</translation>
    </message>
    <message>
        <source>Nothing is reaching the server. Check the internet connection; QIV keeps trying.</source>
        <translation>Nada está chegando ao servidor. Verifique a conexão com a internet; o QIV continua tentando.</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps.</source>
        <translation>Este PC não está gerando quadros rápido o bastante; a internet não é a causa. Feche outros apps.</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps, or stream at 720p.</source>
        <translation>Este PC não está gerando quadros rápido o bastante; a internet não é a causa. Feche outros apps ou transmita em 720p.</translation>
    </message>
    <message>
        <source>Sending %1 of %2</source>
        <translation>Enviando %1 de %2</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Medindo…</translation>
    </message>
    <message>
        <source>Frames dropped: %1%</source>
        <translation>Quadros perdidos: %1%</translation>
    </message>
    <message>
        <source>Reconnects: %1</source>
        <translation>Reconexões: %1</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Ao vivo</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Saudável</translation>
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
        <translation>Falhou</translation>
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
        <translation>Fora do ar desde %1 (%2)</translation>
    </message>
    <message>
        <source>Next attempt in %1 s</source>
        <translation>Próxima tentativa em %1 s</translation>
    </message>
    <message>
        <source>Trying now</source>
        <translation>Tentando agora</translation>
    </message>
    <message>
        <source>(attempt %1 of %2)</source>
        <translation>(tentativa %1 de %2)</translation>
    </message>
    <message>
        <source>Bitrate lowered</source>
        <translation>Taxa de bits reduzida</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Não conectado</translation>
    </message>
    <message>
        <source>Not in this stream</source>
        <translation>Fora desta transmissão</translation>
    </message>
    <message>
        <source>Needs a server</source>
        <translation>Precisa de um servidor</translation>
    </message>
    <message>
        <source>Needs a key</source>
        <translation>Precisa de uma chave</translation>
    </message>
    <message>
        <source>Used in Test mode</source>
        <translation>Usado no modo de teste</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>MUTED</source>
        <translation>MUDO</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>GRAV</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>LIG</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TESTE</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DESL</translation>
    </message>
    <message>
        <source>Check for updates when QIV starts</source>
        <translation>Verificar atualizações quando o QIV abrir</translation>
    </message>
    <message>
        <source>8 seconds after every start QIV asks the update server whether a newer version exists. Nothing about you or your services is sent.</source>
        <translation>8 segundos depois de cada início, o QIV pergunta ao servidor de atualizações se existe uma versão mais nova. Nada sobre você ou seus cultos é enviado.</translation>
    </message>
    <message>
        <source>Nothing is being heard: the system&apos;s default input sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>Nada está sendo ouvido: a entrada padrão do sistema só envia silêncio. Verifique o cabo e se a via da mesa está aberta, ou escolha outra entrada em Configurações de detecção.</translation>
    </message>
    <message>
        <source>Nothing is being heard: the input &quot;%1&quot; sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>Nada está sendo ouvido: a entrada &quot;%1&quot; só envia silêncio. Verifique o cabo e se a via da mesa está aberta, ou escolha outra entrada em Configurações de detecção.</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>SEM SOM</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>Clique para parar.</translation>
    </message>
    <message>
        <source>QIV uses the NDI runtime (libndi) of the free NDI SDK. Download the NDI SDK for Linux from %1, install it, then quit and relaunch QIV — the NDI badge in the top bar lights up once the runtime is found.</source>
        <translation>O QIV usa o runtime do NDI (libndi) do NDI SDK gratuito. Baixe o NDI SDK para Linux em %1, instale-o e depois feche e abra o QIV de novo — o selo NDI na barra superior acende quando o runtime é encontrado.</translation>
    </message>
    <message>
        <source>Delete “%1” from the Library?</source>
        <translation>Excluir “%1” da Biblioteca?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the Library?</source>
        <translation>
            <numerusform>Excluir %n item da Biblioteca?</numerusform>
            <numerusform>Excluir %n itens da Biblioteca?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the service?</source>
        <translation>Excluir “%1” do culto?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the service?</source>
        <translation>
            <numerusform>Excluir %n item do culto?</numerusform>
            <numerusform>Excluir %n itens do culto?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the media bin?</source>
        <translation>Excluir “%1” da caixa de mídia?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the media bin?</source>
        <translation>
            <numerusform>Excluir %n item da caixa de mídia?</numerusform>
            <numerusform>Excluir %n itens da caixa de mídia?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>Nada está chegando da entrada &quot;%1&quot;. O QIV não ouve nada até ela voltar; PARAR encerra a escuta.</translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. Check the cable or interface, then click to try again.</source>
        <translation>Nada está chegando da entrada &quot;%1&quot;. Verifique o cabo ou a interface e clique para tentar de novo.</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file</source>
        <translation>não foi possível reabrir o arquivo</translation>
    </message>
    <message>
        <source>nothing of the file could be kept</source>
        <translation>nada do arquivo pôde ser aproveitado</translation>
    </message>
    <message>
        <source>couldn&apos;t cut the file at its last whole fragment</source>
        <translation>não foi possível cortar o arquivo no último fragmento completo</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n NDI screens are sending.</source>
        <translation>
            <numerusform>Enviando: %1 de %n tela NDI.</numerusform>
            <numerusform>Enviando: %1 de %n telas NDI.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” holds more than a theme may (%2 layouts, %3 objects in all), so it was not imported.</source>
        <translation>“%1” contém mais do que um tema pode ter (%2 layouts, %3 objetos no total), por isso não foi importado.</translation>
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
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Escrituras</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Pregação</translation>
    </message>
    <message>
        <source>Prayer</source>
        <translation>Oração</translation>
    </message>
    <message>
        <source>Offering</source>
        <translation>Oferta</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Cronômetro</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Edit Cue</source>
        <translation>Editar item</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Adicionar item</translation>
    </message>
    <message>
        <source>Edits this cue&apos;s title, kind, and slides in place.</source>
        <translation>Edita aqui mesmo o título, o tipo e os slides deste item.</translation>
    </message>
    <message>
        <source>Creates a new cue at the end of the service order.</source>
        <translation>Cria um item novo no fim da ordem do culto.</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TÍTULO</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>CONTENT TYPE</source>
        <translation>TIPO DE CONTEÚDO</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>SLIDES (OPTIONAL)</source>
        <translation>SLIDES (OPCIONAL)</translation>
    </message>
    <message>
        <source>One slide per blank-line-separated block. Lines within a block become slide lines. Leave empty to use the title as a single slide.</source>
        <translation>Um slide por bloco separado por linha em branco. As linhas de um bloco viram linhas do slide. Deixe vazio para usar o título como um único slide.</translation>
    </message>
    <message>
        <source>REFERENCE</source>
        <translation>REFERÊNCIA</translation>
    </message>
    <message>
        <source>John 3:16</source>
        <translation>João 3:16</translation>
    </message>
    <message>
        <source>TRANSLATION</source>
        <translation>VERSÃO</translation>
    </message>
    <message>
        <source>KJV</source>
        <translation>ARC</translation>
    </message>
    <message>
        <source>VERSES</source>
        <translation>VERSÍCULOS</translation>
    </message>
    <message>
        <source>One verse per line (or blank-line-separated for multiple slides).</source>
        <translation>Um versículo por linha (ou separados por linha em branco para vários slides).</translation>
    </message>
    <message>
        <source>Auto-advance after</source>
        <translation>Avançar sozinho após</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>PLANNED LENGTH</source>
        <translation>DURAÇÃO PREVISTA</translation>
    </message>
    <message>
        <source>Time this item in the rundown</source>
        <translation>Cronometrar este item no roteiro</translation>
    </message>
    <message>
        <source>The run bar shows this item&apos;s time against it while on air.</source>
        <translation>A barra de tempo mostra o tempo deste item em relação a ela enquanto está no ar.</translation>
    </message>
    <message>
        <source>VIDEO SWITCHER</source>
        <translation>SWITCHER DE VÍDEO</translation>
    </message>
    <message>
        <source>Cut the ATEM to input</source>
        <translation>Cortar o ATEM para a entrada</translation>
    </message>
    <message>
        <source>Fires when this cue goes live — the same moment its audio does.</source>
        <translation>Dispara quando este item vai ao vivo — no mesmo momento que o áudio dele.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save Cue</source>
        <translation>Salvar item</translation>
    </message>
</context>
<context>
    <name>qiv::AllScreensWindow</name>
    <message>
        <source>All Screens</source>
        <translation>Todas as telas</translation>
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
        <translation>Escrituras</translation>
    </message>
    <message>
        <source>▶ Video</source>
        <translation>▶ Vídeo</translation>
    </message>
    <message>
        <source> Image</source>
        <translation> Imagem</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vazio)</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>Arranjos</translation>
    </message>
    <message>
        <source>ARRANGEMENTS</source>
        <translation>ARRANJOS</translation>
    </message>
    <message>
        <source>SAVED ARRANGEMENTS</source>
        <translation>ARRANJOS SALVOS</translation>
    </message>
    <message>
        <source>SECTIONS  (TAP TO ADD)</source>
        <translation>SEÇÕES  (TOQUE PARA ADICIONAR)</translation>
    </message>
    <message>
        <source>ORDER  (%1)</source>
        <translation>ORDEM  (%1)</translation>
    </message>
    <message>
        <source>Arrangement name (e.g. Short Version)</source>
        <translation>Nome do arranjo (ex.: Versão curta)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Save Arrangement</source>
        <translation>Salvar arranjo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Tap sections on the left to build the order. Repeats are allowed.</source>
        <translation>Toque nas seções à esquerda para montar a ordem. Repetições são permitidas.</translation>
    </message>
    <message>
        <source>(missing)</source>
        <translation>(faltando)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>The song whose arrangements you edit</source>
        <translation>A música cujos arranjos você está editando</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVDialog</name>
    <message>
        <source>Ask QIV</source>
        <translation>Pergunte ao QIV</translation>
    </message>
    <message>
        <source>Slides from a prompt. Nothing goes live from here.</source>
        <translation>Slides a partir de um pedido. Nada vai ao vivo daqui.</translation>
    </message>
    <message>
        <source>What should QIV make?</source>
        <translation>O que o QIV deve fazer?</translation>
    </message>
    <message>
        <source>Describe the slides: what they&apos;re for, how many, anything they must say.</source>
        <translation>Descreva os slides: para que são, quantos, tudo o que precisam dizer.</translation>
    </message>
    <message>
        <source>Try one</source>
        <translation>Experimentar um</translation>
    </message>
    <message>
        <source>Paste notes or lyrics (optional)</source>
        <translation>Cole anotações ou letras (opcional)</translation>
    </message>
    <message>
        <source>From a photo or scan…</source>
        <translation>De uma foto ou digitalização…</translation>
    </message>
    <message>
        <source>Reads the words in a photo of a bulletin, a lyric sheet or handwritten notes, on this PC.</source>
        <translation>Lê as palavras de uma foto de um boletim, uma folha de letras ou anotações à mão, neste PC.</translation>
    </message>
    <message>
        <source>Add a file…</source>
        <translation>Adicionar um arquivo…</translation>
    </message>
    <message>
        <source>Adds the words of a PowerPoint, Word, PDF or text file, read on this PC. You can also drop a file on the box.</source>
        <translation>Adiciona as palavras de um arquivo PowerPoint, Word, PDF ou de texto, lido neste PC. Você também pode soltar um arquivo na caixa.</translation>
    </message>
    <message>
        <source>Sermon notes, an outline, or the words of a song. QIV never writes lyrics or Bible verses from memory.</source>
        <translation>Anotações da pregação, um esboço ou a letra de uma música. O QIV nunca escreve letras ou versículos bíblicos de memória.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Photos and files are read on this PC. Your prompt and pasted text go to Anthropic through QIV&apos;s service only when you press Make slides. Lyrics to slides (no AI) never leaves this PC.</source>
        <translation>Fotos e arquivos são lidos neste PC. Seu pedido e o texto colado vão para a Anthropic pelo serviço do QIV só quando você aperta Fazer slides. Letra para slides (sem IA) nunca sai deste PC.</translation>
    </message>
    <message>
        <source>QIV is writing your slides…</source>
        <translation>O QIV está escrevendo seus slides…</translation>
    </message>
    <message>
        <source>This usually takes under a minute.</source>
        <translation>Isso costuma levar menos de um minuto.</translation>
    </message>
    <message>
        <source>Also save to Song Library</source>
        <translation>Salvar também na Biblioteca de músicas</translation>
    </message>
    <message>
        <source>The song goes into your Song Library too, ready for next time.</source>
        <translation>A música também vai para a sua Biblioteca de músicas, pronta para a próxima vez.</translation>
    </message>
    <message>
        <source>Also save to Library</source>
        <translation>Salvar também na Biblioteca</translation>
    </message>
    <message>
        <source>The slides go into your Library too, under Presentations, ready for next time.</source>
        <translation>Os slides também vão para a sua Biblioteca, em Apresentações, prontos para a próxima vez.</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI) still works.</source>
        <translation>Letra para slides (sem IA) continua funcionando.</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Keep theme only</source>
        <translation>Manter só o tema</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <translation>Inserindo…</translation>
    </message>
    <message>
        <source>Insert into plan</source>
        <translation>Inserir no plano</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI)</source>
        <translation>Letra para slides (sem IA)</translation>
    </message>
    <message>
        <source>Splits the pasted lyrics into slides on this PC, the way New Song does. Works offline.</source>
        <translation>Divide a letra colada em slides neste PC, do jeito que Nova música faz. Funciona off-line.</translation>
    </message>
    <message>
        <source>Make slides</source>
        <translation>Fazer slides</translation>
    </message>
    <message>
        <source>Photos (%1)</source>
        <translation>Fotos (%1)</translation>
    </message>
    <message>
        <source>PowerPoint, Word, PDF or text (%1)</source>
        <translation>PowerPoint, Word, PDF ou texto (%1)</translation>
    </message>
    <message>
        <source>Choose a photo or scan</source>
        <translation>Escolha uma foto ou digitalização</translation>
    </message>
    <message>
        <source>Choose a PowerPoint, Word, PDF or text file</source>
        <translation>Escolha um arquivo PowerPoint, Word, PDF ou de texto</translation>
    </message>
    <message>
        <source>Change it… (e.g. make it bolder, fewer words a slide)</source>
        <translation>Mude… (ex.: mais forte, menos palavras por slide)</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Mudar</translation>
    </message>
    <message>
        <source>This slide</source>
        <translation>Este slide</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Shows the same words in another layout, without AI.</source>
        <translation>Mostra as mesmas palavras em outro layout, sem IA.</translation>
    </message>
    <message>
        <source>Redo it… (optional: say how)</source>
        <translation>Refazer… (opcional: diga como)</translation>
    </message>
    <message>
        <source>Redo this slide</source>
        <translation>Refazer este slide</translation>
    </message>
    <message>
        <source>Makes a fresh version of this slide only; the other slides stay as they are.</source>
        <translation>Faz uma nova versão só deste slide; os outros ficam como estão.</translation>
    </message>
    <message>
        <source>Your draft</source>
        <translation>Seu rascunho</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n slide</numerusform>
            <numerusform>%n slides</numerusform>
        </translation>
    </message>
    <message>
        <source>New look: %1</source>
        <translation>Novo visual: %1</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>Tema atual</translation>
    </message>
    <message>
        <source>QIV is changing the draft…</source>
        <translation>O QIV está mudando o rascunho…</translation>
    </message>
    <message>
        <source>This draft is a look only, with no slides. Keep the theme, or change the request.</source>
        <translation>Este rascunho é só um visual, sem slides. Mantenha o tema ou mude o pedido.</translation>
    </message>
    <message>
        <source>Slide %1 · speaker notes</source>
        <translation>Slide %1 · notas do orador</translation>
    </message>
    <message>
        <source>No speaker notes on this slide.</source>
        <translation>Nenhuma nota do orador neste slide.</translation>
    </message>
    <message numerus="yes">
        <source>Shown over %n slide(s)</source>
        <translation>
            <numerusform>Mostrado em %n slide</numerusform>
            <numerusform>Mostrado em %n slides</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Theme background</source>
        <translation>Fundo do tema</translation>
    </message>
    <message>
        <source>Redoing…</source>
        <translation>Refazendo…</translation>
    </message>
    <message>
        <source>No stock pictures found yet. You can add your own picture after inserting.</source>
        <translation>Nenhuma imagem de banco encontrada ainda. Você pode adicionar sua própria imagem depois de inserir.</translation>
    </message>
    <message>
        <source>Stock pictures need a Pixabay key (Settings). You can add your own picture after inserting.</source>
        <translation>Imagens de banco precisam de uma chave Pixabay (Configurações). Você pode adicionar sua própria imagem depois de inserir.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message numerus="yes">
        <source>+%n more slide(s)</source>
        <translation>
            <numerusform>+%n slide a mais</numerusform>
            <numerusform>+%n slides a mais</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVInsertUndo</name>
    <message>
        <source>Added the theme “%1” to your library.</source>
        <translation>O tema “%1” foi adicionado à sua biblioteca.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Library. Nothing is live.</source>
        <translation>“%1” foi adicionado ao plano e à Biblioteca. Nada está ao vivo.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan. Nothing is live.</source>
        <translation>“%1” foi adicionado ao plano. Nada está ao vivo.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Song Library. Nothing is live.</source>
        <translation>“%1” foi adicionado ao plano e à Biblioteca de músicas. Nada está ao vivo.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Desfazer (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Took “%1” back out.</source>
        <translation>“%1” foi retirado.</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVPanelModel</name>
    <message>
        <source>Added the first part of %1 (it&apos;s long).</source>
        <translation>A primeira parte de %1 foi adicionada (é longo).</translation>
    </message>
    <message>
        <source>Added the words of %1.</source>
        <translation>As palavras de %1 foram adicionadas.</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a photo, PowerPoint, Word, PDF or text file.</source>
        <translation>O QIV não consegue ler %1. Tente uma foto ou um arquivo PowerPoint, Word, PDF ou de texto.</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a PowerPoint, Word, PDF or text file.</source>
        <translation>O QIV não consegue ler %1. Tente um arquivo PowerPoint, Word, PDF ou de texto.</translation>
    </message>
    <message>
        <source>There are no words QIV can read in %1.</source>
        <translation>Não há palavras que o QIV consiga ler em %1.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t open %1.</source>
        <translation>O QIV não conseguiu abrir %1.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Six announcement slides for Youth Sunday, 2 Nov, 4 pm, hall B</source>
        <translation>Seis slides de avisos para o Domingo da Juventude, 2 de nov., 16h, salão B</translation>
    </message>
    <message>
        <source>Sermon slides from my notes</source>
        <translation>Slides da pregação a partir das minhas anotações</translation>
    </message>
    <message>
        <source>Sermon slides from my notes: a title, the main points, the scriptures and a closing quote, with speaker notes</source>
        <translation>Slides da pregação a partir das minhas anotações: um título, os pontos principais, as Escrituras e uma citação final, com notas do orador</translation>
    </message>
    <message>
        <source>Lyrics to slides</source>
        <translation>Letra para slides</translation>
    </message>
    <message>
        <source>Turn these lyrics into slides, 2 lines a slide</source>
        <translation>Transforme esta letra em slides, 2 linhas por slide</translation>
    </message>
    <message>
        <source>A new look</source>
        <translation>Um visual novo</translation>
    </message>
    <message>
        <source>A warm autumn look with big serif titles</source>
        <translation>Um visual quente de outono com títulos grandes com serifa</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Pauta de reunião</translation>
    </message>
    <message>
        <source>An agenda for the members&apos; meeting: welcome, reports, prayer and the close</source>
        <translation>Uma pauta para a assembleia de membros: boas-vindas, relatórios, oração e encerramento</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>Slides</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>A look</source>
        <translation>Um visual</translation>
    </message>
    <message>
        <source>New look from my prompt</source>
        <translation>Visual novo a partir do meu pedido</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>Tema atual</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t redo that slide, so it&apos;s as it was.</source>
        <translation>O QIV não conseguiu refazer esse slide, então ele ficou como estava.</translation>
    </message>
    <message>
        <source>There are no lyrics in the box to make slides from.</source>
        <translation>Não há letra na caixa para fazer slides.</translation>
    </message>
</context>
<context>
    <name>qiv::AtemDirector</name>
    <message>
        <source>“%1” asked the switcher to cut, but the ATEM is not connected.</source>
        <translation>“%1” pediu ao switcher para cortar, mas o ATEM não está conectado.</translation>
    </message>
</context>
<context>
    <name>qiv::AudioEngine</name>
    <message>
        <source>Headphones</source>
        <translation>Fones de ouvido</translation>
    </message>
    <message>
        <source>cue audio</source>
        <translation>áudio do item</translation>
    </message>
    <message>
        <source>media asset not found</source>
        <translation>arquivo de mídia não encontrado</translation>
    </message>
    <message>
        <source>translation: %1</source>
        <translation>versão: %1</translation>
    </message>
    <message>
        <source>no output device assigned</source>
        <translation>nenhum dispositivo de saída atribuído</translation>
    </message>
    <message>
        <source>device does not support this audio format</source>
        <translation>o dispositivo não aceita este formato de áudio</translation>
    </message>
    <message>
        <source>could not open the device</source>
        <translation>não foi possível abrir o dispositivo</translation>
    </message>
    <message>
        <source>device not connected</source>
        <translation>dispositivo não conectado</translation>
    </message>
    <message>
        <source>the device keeps failing</source>
        <translation>o dispositivo continua falhando</translation>
    </message>
</context>
<context>
    <name>qiv::AudioRouter</name>
    <message>
        <source>Front-of-house (FOH)</source>
        <translation>PA do salão (FOH)</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>Retorno de palco</translation>
    </message>
    <message>
        <source>Binaural / headphones</source>
        <translation>Binaural / fones de ouvido</translation>
    </message>
</context>
<context>
    <name>qiv::AutoMoveUndo</name>
    <message>
        <source>nothing on screen</source>
        <translation>nada na tela</translation>
    </message>
    <message>
        <source>%1, slide %2</source>
        <translation>%1, slide %2</translation>
    </message>
    <message>
        <source>Back to %1. QIV won&apos;t take “%2” again for 3 minutes.</source>
        <translation>De volta para %1. O QIV não vai pegar “%2” de novo por 3 minutos.</translation>
    </message>
    <message>
        <source>Back to %1.</source>
        <translation>De volta para %1.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) — back to %1</source>
        <translation>Desfazer (Ctrl+Z) — voltar para %1</translation>
    </message>
    <message>
        <source>QIV won&apos;t take “%1” again for 3 minutes.</source>
        <translation>O QIV não vai pegar “%1” de novo por 3 minutos.</translation>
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
        <translation>Deslocamento X</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>Deslocamento Y</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Desfoque</translation>
    </message>
    <message>
        <source>Overlay opacity</source>
        <translation>Opacidade da sobreposição</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>Inspetor de fundo</translation>
    </message>
    <message>
        <source>BACKGROUND INSPECTOR</source>
        <translation>INSPETOR DE FUNDO</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Esticar</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Preencher</translation>
    </message>
    <message>
        <source>Blurfill</source>
        <translation>Preencher desfocado</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Lado a lado</translation>
    </message>
    <message>
        <source>Fit governs how the source pixels map onto the canvas.</source>
        <translation>Ajustar define como os pixels da origem são colocados na tela.</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformar</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Visual</translation>
    </message>
    <message>
        <source>Color overlay</source>
        <translation>Sobreposição de cor</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Save defaults</source>
        <translation>Salvar como padrão</translation>
    </message>
</context>
<context>
    <name>qiv::BibleService</name>
    <message>
        <source>it claims more verses or chapters than any Bible has</source>
        <translation>ele declara mais versículos ou capítulos do que qualquer Bíblia tem</translation>
    </message>
    <message>
        <source>it is not a Bible translation this program can read</source>
        <translation>não é uma tradução da Bíblia que este programa consiga ler</translation>
    </message>
</context>
<context>
    <name>qiv::BibleWorkspace</name>
    <message>
        <source>Keyboard: ← → next verse · ↑ ↓ one row · Alt+↑ Alt+↓ chapter</source>
        <translation>Teclado: ← → próximo versículo · ↑ ↓ uma linha · Alt+↑ Alt+↓ capítulo</translation>
    </message>
    <message>
        <source>John 3:1-36</source>
        <translation>João 3:1-36</translation>
    </message>
    <message>
        <source>Search reference or keywords…</source>
        <translation>Buscar referência ou palavras-chave…</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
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
        <translation>Referência:</translation>
    </message>
    <message>
        <source>Ctrl-click adds a verse, Shift-click adds a run of verses. Double-click a selected verse to show them all.</source>
        <translation>Ctrl+clique adiciona um versículo, Shift+clique adiciona uma sequência de versículos. Clique duas vezes num versículo selecionado para mostrar todos.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Add to plan</source>
        <translation>Adicionar ao plano</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Verses %1–%2</source>
        <translation>Versículos %1–%2</translation>
    </message>
    <message>
        <source>Old Testament</source>
        <translation>Antigo Testamento</translation>
    </message>
    <message>
        <source>New Testament</source>
        <translation>Novo Testamento</translation>
    </message>
    <message>
        <source>All verses</source>
        <translation>Todos os versículos</translation>
    </message>
    <message>
        <source>%1   —   VERSES %2–%3</source>
        <translation>%1   —   VERSÍCULOS %2–%3</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>Não está nesta versão</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Carregando…</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>No numbers</source>
        <translation>Sem números</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Visível</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Oculto</translation>
    </message>
    <message>
        <source>Take Passage Live</source>
        <translation>Exibir passagem ao vivo</translation>
    </message>
    <message>
        <source>Add Passage to Plan</source>
        <translation>Adicionar passagem ao plano</translation>
    </message>
    <message>
        <source>Preview (select)</source>
        <translation>Prévia (selecionar)</translation>
    </message>
    <message>
        <source>Study %1 %2:%3…</source>
        <translation>Estudar %1 %2:%3…</translation>
    </message>
    <message>
        <source>Show verse numbers</source>
        <translation>Mostrar números dos versículos</translation>
    </message>
    <message>
        <source>Show reference</source>
        <translation>Mostrar a referência</translation>
    </message>
    <message>
        <source>Show translation</source>
        <translation>Mostrar a versão</translation>
    </message>
    <message>
        <source>Break on new verse</source>
        <translation>Novo slide a cada versículo</translation>
    </message>
    <message>
        <source>Split long verses</source>
        <translation>Dividir versículos longos</translation>
    </message>
    <message>
        <source>Slide length</source>
        <translation>Tamanho do slide</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Curto</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Longo</translation>
    </message>
    <message>
        <source>Reference placement</source>
        <translation>Posição da referência</translation>
    </message>
    <message>
        <source>Passage — each slide</source>
        <translation>Passagem — em cada slide</translation>
    </message>
    <message>
        <source>Passage — last slide</source>
        <translation>Passagem — no último slide</translation>
    </message>
    <message>
        <source>No reference</source>
        <translation>Sem referência</translation>
    </message>
    <message>
        <source>Recent:</source>
        <translation>Recentes:</translation>
    </message>
    <message>
        <source>Verses the preacher seems to be paraphrasing. Show pushes one live.</source>
        <translation>Versículos que o pregador parece estar parafraseando. Mostrar põe um ao vivo.</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>LIMPAR</translation>
    </message>
    <message>
        <source>Dismiss all suggestions</source>
        <translation>Dispensar todas as sugestões</translation>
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
        <translation>OUVIDO EM %1</translation>
    </message>
    <message>
        <source>Showing %1</source>
        <translation>Mostrando %1</translation>
    </message>
    <message>
        <source>Showing %1 — %2 couldn&apos;t load</source>
        <translation>Mostrando %1 — %2 não carregou</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <source>Search translations</source>
        <translation>Buscar versões</translation>
    </message>
    <message>
        <source>INSTALLED</source>
        <translation>INSTALADAS</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ON-LINE</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>Baixar versões…</translation>
    </message>
    <message>
        <source>About Bible translations</source>
        <translation>Sobre as versões da Bíblia</translation>
    </message>
    <message>
        <source>Compare translations</source>
        <translation>Comparar versões</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>Limpar comparação</translation>
    </message>
    <message>
        <source>COMPARE — %1 %2:%3</source>
        <translation>COMPARAR — %1 %2:%3</translation>
    </message>
    <message>
        <source>GO LIVE</source>
        <translation>AO VIVO</translation>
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
            <numerusform>%n versículo selecionado</numerusform>
            <numerusform>%n versículos selecionados</numerusform>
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
        <translation>Copiar capítulos do YouTube</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Still running — more chapters as cues go live</source>
        <translation>Ainda rodando — mais capítulos conforme os itens vão ao vivo</translation>
    </message>
    <message>
        <source>YouTube needs at least three chapters of ten seconds or more</source>
        <translation>O YouTube precisa de pelo menos três capítulos de dez segundos ou mais</translation>
    </message>
</context>
<context>
    <name>qiv::CheatSheetDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>All bindings active when the operator panel is focused.</source>
        <translation>Todos os atalhos funcionam quando o painel do operador está em foco.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegação</translation>
    </message>
    <message>
        <source>Next slide</source>
        <translation>Próximo slide</translation>
    </message>
    <message>
        <source>Previous slide</source>
        <translation>Slide anterior</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Next slide (a clicker&apos;s forward button)</source>
        <translation>Próximo slide (botão de avançar de um passador)</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Previous slide (a clicker&apos;s back button)</source>
        <translation>Slide anterior (botão de voltar de um passador)</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>B  or  .</source>
        <translation>B  ou  .</translation>
    </message>
    <message>
        <source>Toggle blank (a clicker&apos;s black-screen button)</source>
        <translation>Tela preta liga/desliga (botão de tela preta de um passador)</translation>
    </message>
    <message>
        <source>Open Screen Setup</source>
        <translation>Abrir Configuração de telas</translation>
    </message>
    <message>
        <source>Clear the words, or bring them back</source>
        <translation>Limpar as palavras ou trazê-las de volta</translation>
    </message>
    <message>
        <source>Clear the background media and live video, or bring them back</source>
        <translation>Limpar a mídia de fundo e o vídeo ao vivo, ou trazê-los de volta</translation>
    </message>
    <message>
        <source>Clear the lower third, or bring it back</source>
        <translation>Limpar a tarja ou trazê-la de volta</translation>
    </message>
    <message>
        <source>Clear every layer, or bring them all back</source>
        <translation>Limpar todas as camadas ou trazer todas de volta</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Detecção</translation>
    </message>
    <message>
        <source>FOLLOW — detection changes the screens</source>
        <translation>SEGUIR — a detecção muda as telas</translation>
    </message>
    <message>
        <source>SUGGEST — detection only offers what it heard</source>
        <translation>SUGERIR — a detecção só oferece o que ouviu</translation>
    </message>
    <message>
        <source>Hold detection (still listening; the screens are yours)</source>
        <translation>Pausar a detecção (continua ouvindo; as telas são suas)</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>Tela rápida</translation>
    </message>
    <message>
        <source>Display the typed text</source>
        <translation>Mostrar o texto digitado</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Open Help</source>
        <translation>Abrir a Ajuda</translation>
    </message>
    <message>
        <source>Show this cheat sheet</source>
        <translation>Mostrar esta folha de atalhos</translation>
    </message>
</context>
<context>
    <name>qiv::CleanFeedSection</name>
    <message>
        <source>Clean feed</source>
        <translation>Sinal limpo</translation>
    </message>
    <message>
        <source>Just the words and graphics, with transparency — no background, media or camera — as its own source beside the full program.</source>
        <translation>Só as palavras e os gráficos, com transparência — sem fundo, mídia ou câmera — como uma fonte própria ao lado do programa completo.</translation>
    </message>
    <message>
        <source>Add clean feed (NDI)</source>
        <translation>Adicionar sinal limpo (NDI)</translation>
    </message>
    <message>
        <source>Add clean feed (Spout)</source>
        <translation>Adicionar sinal limpo (Spout)</translation>
    </message>
    <message>
        <source>Clean feeds: %1. Change one in Screen Setup.</source>
        <translation>Sinais limpos: %1. Mude um em Configuração de telas.</translation>
    </message>
</context>
<context>
    <name>qiv::ColumnCountPill</name>
    <message>
        <source>Fewer columns</source>
        <translation>Menos colunas</translation>
    </message>
    <message>
        <source>Grid columns</source>
        <translation>Colunas da grade</translation>
    </message>
    <message>
        <source>More columns</source>
        <translation>Mais colunas</translation>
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
        <translation>música</translation>
    </message>
    <message>
        <source>scripture</source>
        <translation>Escrituras</translation>
    </message>
    <message>
        <source>media</source>
        <translation>mídia</translation>
    </message>
    <message>
        <source>announcement</source>
        <translation>aviso</translation>
    </message>
    <message>
        <source>sermon</source>
        <translation>pregação</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>personalizado</translation>
    </message>
    <message>
        <source>presentation</source>
        <translation>apresentação</translation>
    </message>
    <message>
        <source>prayer</source>
        <translation>oração</translation>
    </message>
    <message>
        <source>offering</source>
        <translation>oferta</translation>
    </message>
    <message>
        <source>timer</source>
        <translation>cronômetro</translation>
    </message>
    <message>
        <source>Search cues, library, looks, scenes…</source>
        <translation>Buscar itens, biblioteca, visuais, cenas…</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <source>Ask QIV — make slides from a prompt</source>
        <translation>Pergunte ao QIV — faça slides a partir de um pedido</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>AÇÃO</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>ITEM</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>BIBLIOTECA</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Palco</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bíblia</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>Visuais</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>Roteiro</translation>
    </message>
    <message>
        <source>WORKSPACE</source>
        <translation>ÁREA DE TRABALHO</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Visual</translation>
    </message>
    <message>
        <source>LOOK</source>
        <translation>VISUAL</translation>
    </message>
    <message>
        <source>Service Plan</source>
        <translation>Plano do culto</translation>
    </message>
    <message>
        <source>PLAN</source>
        <translation>PLANO</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Pregação</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferência</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Transmissão</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>LAYOUT</source>
        <translation>LAYOUT</translation>
    </message>
    <message>
        <source>lower third</source>
        <translation>tarja</translation>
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
        <translation>escolher</translation>
    </message>
    <message>
        <source>dismiss</source>
        <translation>fechar</translation>
    </message>
</context>
<context>
    <name>qiv::CreateSongDialog</name>
    <message>
        <source>Edit Song</source>
        <translation>Editar música</translation>
    </message>
    <message>
        <source>New Song</source>
        <translation>Nova música</translation>
    </message>
    <message>
        <source>EDIT SONG</source>
        <translation>EDITAR MÚSICA</translation>
    </message>
    <message>
        <source>NEW SONG</source>
        <translation>NOVA MÚSICA</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>Salvo na Biblioteca</translation>
    </message>
    <message>
        <source>Song title</source>
        <translation>Título da música</translation>
    </message>
    <message>
        <source>Artist / author (optional)</source>
        <translation>Artista / autor (opcional)</translation>
    </message>
    <message>
        <source>Lyrics — blank line between sections; &quot;Chorus&quot; / &quot;Verse 2&quot; lines are detected.</source>
        <translation>Letra — linha em branco entre as seções; linhas &quot;Chorus&quot; / &quot;Verse 2&quot; são detectadas.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>SECTIONS (0)</source>
        <translation>SEÇÕES (0)</translation>
    </message>
    <message>
        <source>Type lyrics to preview sections.</source>
        <translation>Digite a letra para ver a prévia das seções.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save Song</source>
        <translation>Salvar música</translation>
    </message>
    <message>
        <source>Add Song</source>
        <translation>Adicionar música</translation>
    </message>
    <message>
        <source>SECTIONS (%1)</source>
        <translation>SEÇÕES (%1)</translation>
    </message>
    <message>
        <source>Song changed elsewhere</source>
        <translation>A música mudou em outro lugar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed elsewhere while this window was open, so it was not saved. Copy your lyrics, close this window and edit the song again.</source>
        <translation>&quot;%1&quot; foi alterada em outro lugar enquanto esta janela estava aberta, por isso não foi salva. Copie sua letra, feche esta janela e edite a música de novo.</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanSidebar</name>
    <message>
        <source>Fire Lower Third</source>
        <translation>Disparar tarja</translation>
    </message>
    <message>
        <source>Edit Lower Third…</source>
        <translation>Editar tarja…</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>Ao vivo</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>Editar item…</translation>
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
        <translation>Adicionar nota…</translation>
    </message>
    <message>
        <source>Clear Note</source>
        <translation>Limpar nota</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Arranjo</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>New Arrangement…</source>
        <translation>Novo arranjo…</translation>
    </message>
    <message>
        <source>Manage Arrangements…</source>
        <translation>Gerenciar arranjos…</translation>
    </message>
    <message>
        <source>Edit Learned Timing…</source>
        <translation>Editar tempos aprendidos…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>Aprender tempos…</translation>
    </message>
    <message>
        <source>Forget Learned Timing</source>
        <translation>Esquecer tempos aprendidos</translation>
    </message>
    <message>
        <source>Assign to Plan</source>
        <translation>Atribuir ao plano</translation>
    </message>
    <message>
        <source>Show the Unassigned Heading</source>
        <translation>Mostrar o título Não atribuídos</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Delete Cue</source>
        <translation>Excluir item</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>Nota do operador</translation>
    </message>
    <message>
        <source>Note for &quot;%1&quot;</source>
        <translation>Nota para &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Rename Plan…</source>
        <translation>Renomear plano…</translation>
    </message>
    <message>
        <source>Rename Plan</source>
        <translation>Renomear plano</translation>
    </message>
    <message>
        <source>Plan name</source>
        <translation>Nome do plano</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>Excluir plano</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renomear…</translation>
    </message>
    <message>
        <source>Rename Heading</source>
        <translation>Renomear título</translation>
    </message>
    <message>
        <source>Heading (leave empty for the usual name)</source>
        <translation>Título (deixe vazio para o nome de sempre)</translation>
    </message>
    <message>
        <source>Remove Heading</source>
        <translation>Remover título</translation>
    </message>
    <message>
        <source>New Service Plan</source>
        <translation>Novo plano do culto</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>Novo item…</translation>
    </message>
    <message>
        <source>New Lower Third…</source>
        <translation>Nova tarja…</translation>
    </message>
    <message>
        <source>Add Lower Third</source>
        <translation>Adicionar tarja</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(sem título)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>%1 SELECTED</source>
        <translation>%1 SELECIONADOS</translation>
    </message>
    <message>
        <source>How long this item ran, against its planned length</source>
        <translation>Quanto tempo este item durou, em relação à duração prevista</translation>
    </message>
    <message>
        <source>Planned length in the rundown</source>
        <translation>Duração prevista no roteiro</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>ITEM</translation>
    </message>
    <message>
        <source>All Cues</source>
        <translation>Todos os itens</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Não atribuídos</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Adicionar item</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>AO VIVO</translation>
    </message>
    <message>
        <source>  (drag cues here to add to this plan)</source>
        <translation>  (arraste itens para cá para adicioná-los a este plano)</translation>
    </message>
    <message>
        <source>Delete this cue</source>
        <translation>Excluir este item</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanWorkspace</name>
    <message>
        <source>GO ON AIR</source>
        <translation>ENTRAR NO AR</translation>
    </message>
    <message>
        <source>Take the order of service live from the top (%1)</source>
        <translation>Pôr a ordem do culto ao vivo desde o início (%1)</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>PAUSA</translation>
    </message>
    <message>
        <source>Hold / resume — suspends auto-advance (%1)</source>
        <translation>Pausar / retomar — suspende o avanço automático (%1)</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>PRÓXIMO</translation>
    </message>
    <message>
        <source>END SERVICE</source>
        <translation>ENCERRAR CULTO</translation>
    </message>
    <message>
        <source>Clear the live output, back to pre-service (%1)</source>
        <translation>Limpar a saída ao vivo e voltar ao pré-culto (%1)</translation>
    </message>
    <message>
        <source>This item&apos;s time so far, against its planned length</source>
        <translation>O tempo deste item até agora, em relação à duração prevista</translation>
    </message>
    <message>
        <source>The show against its plan: items that ran over or under, and this one once it passes its planned length</source>
        <translation>O programa em relação ao plano: itens que passaram ou ficaram abaixo do tempo, e este quando passar da duração prevista</translation>
    </message>
    <message>
        <source>When the show ends if every remaining item runs to plan</source>
        <translation>Quando o programa termina se cada item restante durar o previsto</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>Agendar…</translation>
    </message>
    <message>
        <source>Schedule an automatic On Air start</source>
        <translation>Agendar uma entrada automática no ar</translation>
    </message>
    <message>
        <source>PREV</source>
        <translation>ANT.</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>AGORA</translation>
    </message>
    <message>
        <source>RUN SHEET</source>
        <translation>ROTEIRO</translation>
    </message>
    <message>
        <source>NEXT UP</source>
        <translation>A SEGUIR</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>AO VIVO</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>RETOMAR</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(em branco)</translation>
    </message>
    <message>
        <source>No items in the order of service yet</source>
        <translation>Ainda não há itens na ordem do culto</translation>
    </message>
    <message>
        <source>%1 planned</source>
        <translation>%1 previsto</translation>
    </message>
    <message>
        <source>End of plan</source>
        <translation>Fim do plano</translation>
    </message>
    <message>
        <source>BLANKED</source>
        <translation>EM PRETO</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>PARADO</translation>
    </message>
    <message>
        <source>Nothing live yet</source>
        <translation>Nada ao vivo ainda</translation>
    </message>
    <message>
        <source>Click a cue in the sidebar to go live, drop one in from the Library workspace, or use &quot;Add Cue&quot; at the bottom of the rail to create one.</source>
        <translation>Clique em um item na barra lateral para ir ao vivo, arraste um da área Biblioteca ou use &quot;Adicionar item&quot; no pé da barra para criar um.</translation>
    </message>
    <message>
        <source>Start Media Playlist</source>
        <translation>Iniciar playlist de mídia</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>ON TIME</source>
        <translation>NO TEMPO</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>PASSOU %1</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>PRÓXIMO EM %1</translation>
    </message>
    <message>
        <source>ENDS %1</source>
        <translation>TERMINA %1</translation>
    </message>
    <message>
        <source>ELAPSED %1</source>
        <translation>DECORRIDO %1</translation>
    </message>
    <message>
        <source>Auto-start in %1</source>
        <translation>Início automático em %1</translation>
    </message>
    <message>
        <source>Cancel scheduled auto-start</source>
        <translation>Cancelar o início automático agendado</translation>
    </message>
    <message>
        <source>Schedule On Air</source>
        <translation>Agendar entrada no ar</translation>
    </message>
    <message>
        <source>SCHEDULE AUTO-START</source>
        <translation>AGENDAR INÍCIO AUTOMÁTICO</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Começar às</translation>
    </message>
    <message>
        <source>Current order</source>
        <translation>Ordem atual</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>O QIV vai colocar esta ordem do culto no ar automaticamente no horário escolhido.</translation>
    </message>
    <message>
        <source>Set Auto-start</source>
        <translation>Definir início automático</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n itens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) · %1 auto-advance</source>
        <translation>
            <numerusform>%n item · avanço automático %1</numerusform>
            <numerusform>%n itens · avanço automático %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::DeckRasterizer</name>
    <message>
        <source>LibreOffice is required to import %1 files. Install it from https://www.libreoffice.org/download/, then re-import.</source>
        <translation>O LibreOffice é necessário para importar arquivos %1. Instale-o em https://www.libreoffice.org/download/ e importe de novo.</translation>
    </message>
    <message>
        <source>PowerPoint could not convert this deck.</source>
        <translation>O PowerPoint não conseguiu converter esta apresentação.</translation>
    </message>
    <message>
        <source>LibreOffice did not produce a PDF for this deck.</source>
        <translation>O LibreOffice não gerou um PDF para esta apresentação.</translation>
    </message>
    <message>
        <source>Could not launch LibreOffice.</source>
        <translation>Não foi possível abrir o LibreOffice.</translation>
    </message>
    <message>
        <source>LibreOffice timed out converting the deck.</source>
        <translation>O LibreOffice demorou demais para converter a apresentação.</translation>
    </message>
    <message>
        <source>Could not open the PDF for rendering.</source>
        <translation>Não foi possível abrir o PDF para renderizar.</translation>
    </message>
    <message>
        <source>The document has no pages.</source>
        <translation>O documento não tem páginas.</translation>
    </message>
    <message>
        <source>Rendered no pages.</source>
        <translation>Nenhuma página foi renderizada.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Arquivo não encontrado: %1</translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation>Não foi possível criar a pasta de saída.</translation>
    </message>
    <message>
        <source>The import of the deck was cancelled.</source>
        <translation>A importação da apresentação foi cancelada.</translation>
    </message>
    <message>
        <source>The page renderer qiv-deck-pages is missing, so no deck can be imported.</source>
        <translation>O renderizador de páginas qiv-deck-pages não foi encontrado, por isso nenhuma apresentação pode ser importada.</translation>
    </message>
    <message numerus="yes">
        <source>Rendering the deck&apos;s pages took longer than %n second(s), so it was stopped.</source>
        <translation>
            <numerusform>Renderizar as páginas da apresentação levou mais de %n segundo, por isso foi interrompido.</numerusform>
            <numerusform>Renderizar as páginas da apresentação levou mais de %n segundos, por isso foi interrompido.</numerusform>
        </translation>
    </message>
    <message>
        <source>The deck has %1 pages, and a deck may have at most %2, so it was not imported.</source>
        <translation>A apresentação tem %1 páginas, e uma apresentação pode ter no máximo %2, por isso não foi importada.</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionController</name>
    <message>
        <source>now</source>
        <translation>agora</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>há %1 s</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>há %1 min</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionFollowControl</name>
    <message>
        <source>Detection mode</source>
        <translation>Modo de detecção</translation>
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
        <translation>Seguir — a detecção põe músicas e versículos ao vivo e acompanha os slides.</translation>
    </message>
    <message>
        <source>Suggest — detection keeps listening and offers what it heard; it never changes the screens.</source>
        <translation>Sugerir — a detecção continua ouvindo e oferece o que ouviu; ela nunca muda as telas.</translation>
    </message>
    <message>
        <source>Hold — detection keeps listening but never changes the screens. Ctrl+Shift+H toggles Hold.</source>
        <translation>Pausa — a detecção continua ouvindo, mas nunca muda as telas. Ctrl+Shift+H liga/desliga a pausa.</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionMicBanner</name>
    <message>
        <source>Detection microphone lost — QIV hears nothing until it is back</source>
        <translation>Microfone da detecção perdido — o QIV não ouve nada até ele voltar</translation>
    </message>
    <message>
        <source>%1 isn&apos;t connected — listening on the default input until it&apos;s back</source>
        <translation>%1 não está conectado — ouvindo pela entrada padrão até ele voltar</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>Entrada desconhecida</translation>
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
        <translation>Configurações de detecção</translation>
    </message>
    <message>
        <source>Pick the speech-recognition backend and how it should listen for songs and scripture.</source>
        <translation>Escolha o mecanismo de reconhecimento de fala e como ele deve ouvir músicas e Escrituras.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Mecanismo</translation>
    </message>
    <message>
        <source>Operator Voice Commands</source>
        <translation>Comandos de voz do operador</translation>
    </message>
    <message>
        <source>Show command toast</source>
        <translation>Mostrar aviso do comando</translation>
    </message>
    <message>
        <source>Flashes recognised commands at the bottom of the dashboard so you can confirm what was heard. Turn off once you&apos;re confident.</source>
        <translation>Mostra rapidamente os comandos reconhecidos no pé do painel para você confirmar o que foi ouvido. Desligue quando tiver confiança.</translation>
    </message>
    <message>
        <source>Toggle the operator mic via the toolbar&apos;s microphone-circle icon. Vocab supported: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc.</source>
        <translation>Ligue o microfone do operador pelo ícone de círculo com microfone da barra de ferramentas. Vocabulário aceito (em inglês): next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc.</translation>
    </message>
    <message>
        <source>Spoken Verse Navigation</source>
        <translation>Navegação de versículos por voz</translation>
    </message>
    <message>
        <source>Let the preacher move the reading</source>
        <translation>Deixar o pregador avançar a leitura</translation>
    </message>
    <message>
        <source>While a reading is live, &quot;next verse&quot; or &quot;go back a verse&quot; moves it. Quoting the passage — &quot;the verse says…&quot; — does not.</source>
        <translation>Enquanto uma leitura está ao vivo, &quot;próximo versículo&quot; ou &quot;volta um versículo&quot; a move. Citar a passagem — &quot;o versículo diz…&quot; — não move.</translation>
    </message>
    <message>
        <source>Only while scripture is already on screen, only within that passage, and at most one move every few seconds. The operator can always override.</source>
        <translation>Só enquanto já há Escritura na tela, só dentro dessa passagem, e no máximo um movimento a cada poucos segundos. O operador sempre pode intervir.</translation>
    </message>
    <message>
        <source>Online Song ID</source>
        <translation>Identificação de músicas on-line</translation>
    </message>
    <message>
        <source>Look up unknown songs online</source>
        <translation>Procurar on-line músicas desconhecidas</translation>
    </message>
    <message>
        <source>When a song isn&apos;t in your plan or Library, ask an online provider to name it from the lyrics being sung. Sends a short transcript off your machine.</source>
        <translation>Quando uma música não está no seu plano nem na Biblioteca, pede a um provedor on-line que a identifique pela letra cantada. Envia uma transcrição curta para fora do seu computador.</translation>
    </message>
    <message>
        <source>Names the song only — never its lyrics. A song already in your Library is added to your plan; anything else is pointed to SongSelect, where you import it under your CCLI licence. Nothing is taken live on its own.</source>
        <translation>Só dá o nome da música — nunca a letra. Uma música que já está na sua Biblioteca é adicionada ao plano; qualquer outra é indicada no SongSelect, onde você a importa com sua licença CCLI. Nada vai ao vivo sozinho.</translation>
    </message>
    <message>
        <source>Spoken Scripture</source>
        <translation>Escrituras faladas</translation>
    </message>
    <message>
        <source>Send a heard verse straight to Program</source>
        <translation>Mandar um versículo ouvido direto para o Programa</translation>
    </message>
    <message>
        <source>A reference already in your running order always jumps to that cue — you put it there, so it is meant to be shown. This adds the step further: a verse with NO cue is built and sent live on the spot. Off by default, because most operators want to see it before the congregation does.</source>
        <translation>Uma referência que já está na sua ordem sempre pula para esse item — você a colocou ali, então ela é para ser mostrada. Isto vai um passo além: um versículo SEM item é montado e vai ao vivo na hora. Desligado por padrão, porque a maioria dos operadores quer ver antes da congregação.</translation>
    </message>
    <message>
        <source>Demo is on: detection hears sample phrases, not the microphone, and only suggests. Turn it off under Demo / troubleshooting.</source>
        <translation>A demo está ligada: a detecção ouve frases de exemplo, não o microfone, e só sugere. Desligue em Demo / solução de problemas.</translation>
    </message>
    <message>
        <source>WhisperKit (on-device)</source>
        <translation>WhisperKit (no computador)</translation>
    </message>
    <message>
        <source>Deepgram (cloud)</source>
        <translation>Deepgram (nuvem)</translation>
    </message>
    <message>
        <source>Changing the backend restarts listening. QIV asks first.</source>
        <translation>Trocar o mecanismo reinicia a escuta. O QIV pergunta antes.</translation>
    </message>
    <message>
        <source>Listening with: %1</source>
        <translation>Ouvindo com: %1</translation>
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
        <translation>Inglês (padrão)</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>Automático (multilíngue)</translation>
    </message>
    <message>
        <source>Whisper auto-detects the spoken language each chunk. Slightly slower but useful for bilingual services.</source>
        <translation>O Whisper detecta sozinho o idioma falado em cada trecho. Um pouco mais lento, mas útil para cultos bilíngues.</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>Transcrições aprendidas…</translation>
    </message>
    <message>
        <source>Teach song detection a line it keeps mishearing</source>
        <translation>Ensinar à detecção de músicas uma linha que ela vive ouvindo errado</translation>
    </message>
    <message>
        <source>Detection Diagnostics</source>
        <translation>Diagnóstico da detecção</translation>
    </message>
    <message>
        <source>Log detection trace</source>
        <translation>Registrar o rastro da detecção</translation>
    </message>
    <message>
        <source>Writes every heard transcript chunk + the references it parsed to a log file, for tuning accuracy. Turn off after capturing — it grows over time.</source>
        <translation>Grava num arquivo de log cada trecho de transcrição ouvido + as referências reconhecidas, para ajustar a precisão. Desligue depois de capturar — ele cresce com o tempo.</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>Licenças de código aberto</translation>
    </message>
    <message>
        <source>Restore recommended settings</source>
        <translation>Restaurar configurações recomendadas</translation>
    </message>
    <message>
        <source>Listening level: Normal. Song matching: Balanced, expecting the next song in the plan. Voice-activity detection on. Speech model: Automatic.</source>
        <translation>Nível de escuta: Normal. Reconhecimento de músicas: Equilibrado, esperando a próxima música do plano. Detecção de atividade de voz ligada. Modelo de fala: Automático.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Audio Input</source>
        <translation>Entrada de áudio</translation>
    </message>
    <message>
        <source>This input isn&apos;t connected. QIV listens to the system default until it&apos;s back.</source>
        <translation>Esta entrada não está conectada. O QIV ouve o padrão do sistema até ela voltar.</translation>
    </message>
    <message>
        <source>Pick the microphone, audio interface, or loopback (e.g. BlackHole) QIV should listen to. Changing this restarts detection on the new input.</source>
        <translation>Escolha o microfone, a interface de áudio ou o loopback (ex.: BlackHole) que o QIV deve ouvir. Mudar isto reinicia a detecção na nova entrada.</translation>
    </message>
    <message>
        <source>Listen to</source>
        <translation>Ouvir</translation>
    </message>
    <message>
        <source>Inputs detection listens to</source>
        <translation>Entradas que a detecção ouve</translation>
    </message>
    <message>
        <source>This input doesn&apos;t have all the chosen channels, so QIV listens to all of them.</source>
        <translation>Esta entrada não tem todos os canais escolhidos, então o QIV ouve todos eles.</translation>
    </message>
    <message>
        <source>Detection hears only these inputs, mixed together. Pick the ones that carry the voices; leave the band out.</source>
        <translation>A detecção ouve só estas entradas, mixadas. Escolha as que levam as vozes; deixe a banda de fora.</translation>
    </message>
    <message>
        <source>How much of what QIV hears is in the voice range (about 80 Hz to 4 kHz), against the band&apos;s bass and cymbals.</source>
        <translation>Quanto do que o QIV ouve está na faixa da voz (cerca de 80 Hz a 4 kHz), em relação ao grave e aos pratos da banda.</translation>
    </message>
    <message>
        <source>Best for songs: a vocals-only send from the sound desk — the lead and choir mics, no band — into its own input. Then pick just those inputs above.</source>
        <translation>O melhor para as músicas: uma via só de vozes da mesa de som — microfones do ministro e do coral, sem banda — numa entrada própria. Depois escolha só essas entradas acima.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>Entrada desconhecida</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (não conectado)</translation>
    </message>
    <message>
        <source>Choose inputs</source>
        <translation>Escolher entradas</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Entrada %1</translation>
    </message>
    <message>
        <source>Start listening to check what QIV is hearing.</source>
        <translation>Comece a ouvir para verificar o que o QIV está ouvindo.</translation>
    </message>
    <message>
        <source>Voices clear</source>
        <translation>Vozes claras</translation>
    </message>
    <message>
        <source>Band louder than voices — use a vocals-only send</source>
        <translation>Banda mais alta que as vozes — use uma via só de vozes</translation>
    </message>
    <message>
        <source>Detection model</source>
        <translation>Modelo de detecção</translation>
    </message>
    <message>
        <source>Automatic (recommended)</source>
        <translation>Automático (recomendado)</translation>
    </message>
    <message>
        <source>QIV picks: Large v3 Turbo where this PC keeps up, Base otherwise</source>
        <translation>O QIV escolhe: Large v3 Turbo quando este PC acompanha, senão Base</translation>
    </message>
    <message>
        <source>Large v3 Turbo — Multilingual</source>
        <translation>Large v3 Turbo — Multilíngue</translation>
    </message>
    <message>
        <source>30 languages · most accurate, best for songs · needs a fast PC</source>
        <translation>30 idiomas · o mais preciso, o melhor para músicas · precisa de um PC rápido</translation>
    </message>
    <message>
        <source>Base — Multilingual</source>
        <translation>Base — Multilíngue</translation>
    </message>
    <message>
        <source>30 languages · fast on any PC</source>
        <translation>30 idiomas · rápido em qualquer PC</translation>
    </message>
    <message>
        <source>Apply now (listening pauses ~10 s)</source>
        <translation>Aplicar agora (a escuta pausa ~10 s)</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Escolher arquivo…</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>EM USO</translation>
    </message>
    <message>
        <source>NEXT START</source>
        <translation>PRÓXIMO INÍCIO</translation>
    </message>
    <message>
        <source>Using an included model.</source>
        <translation>Usando um modelo incluído.</translation>
    </message>
    <message>
        <source>Using the built-in English model.</source>
        <translation>Usando o modelo em inglês incluído.</translation>
    </message>
    <message>
        <source>On-device transcription needs a model.</source>
        <translation>A transcrição no computador precisa de um modelo.</translation>
    </message>
    <message>
        <source>Or keep listening: the new model loads the next time you start.</source>
        <translation>Ou continue ouvindo: o novo modelo carrega na próxima vez que você começar.</translation>
    </message>
    <message>
        <source>The model loads when you start listening.</source>
        <translation>O modelo carrega quando você começa a ouvir.</translation>
    </message>
    <message>
        <source>Choose a detection model</source>
        <translation>Escolha um modelo de detecção</translation>
    </message>
    <message>
        <source>Whisper GGML model (*.bin)</source>
        <translation>Modelo Whisper GGML (*.bin)</translation>
    </message>
    <message>
        <source>Restart listening?</source>
        <translation>Reiniciar a escuta?</translation>
    </message>
    <message>
        <source>Listening stops for about 10 seconds while QIV switches over. Anything sung or said meanwhile is missed.</source>
        <translation>A escuta para por cerca de 10 segundos enquanto o QIV troca. Tudo o que for cantado ou dito nesse tempo se perde.</translation>
    </message>
    <message>
        <source>Restart listening</source>
        <translation>Reiniciar a escuta</translation>
    </message>
    <message>
        <source>Song Bank — Acoustic ID</source>
        <translation>Banco de músicas — ID acústico</translation>
    </message>
    <message>
        <source>Fingerprint your OWN recordings so QIV recognises a song by sound — ideal when you play an original or studio track. The audio never leaves this computer; only a compact fingerprint is stored, not the recording itself.</source>
        <translation>Tire a impressão digital das SUAS PRÓPRIAS gravações para o QIV reconhecer uma música pelo som — ideal quando você toca uma faixa original ou de estúdio. O áudio nunca sai deste computador; só uma impressão compacta é guardada, não a gravação.</translation>
    </message>
    <message>
        <source>Identify songs by sound</source>
        <translation>Identificar músicas pelo som</translation>
    </message>
    <message>
        <source>When a recording in the bank is playing, QIV takes that song live and — if it has learned timing — follows it.</source>
        <translation>Quando uma gravação do banco está tocando, o QIV põe essa música ao vivo e — se tiver tempos aprendidos — a acompanha.</translation>
    </message>
    <message>
        <source>Add recordings…</source>
        <translation>Adicionar gravações…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Reveal folder</source>
        <translation>Mostrar pasta</translation>
    </message>
    <message>
        <source>Recordings are heard as soon as they are added. Acoustic ID runs only while the bank holds recordings: it matches those exact recordings, never a choir singing live. Nothing is uploaded; this is your own audio, fingerprinted on this machine.</source>
        <translation>As gravações são reconhecidas assim que são adicionadas. O ID acústico só funciona enquanto o banco tem gravações: ele reconhece exatamente essas gravações, nunca um coral cantando ao vivo. Nada é enviado; é o seu próprio áudio, com impressão tirada neste computador.</translation>
    </message>
    <message>
        <source>No recordings yet. Songs are still identified from the words that are sung; adding recordings here adds identification by sound as well.</source>
        <translation>Nenhuma gravação ainda. As músicas continuam sendo identificadas pelas palavras cantadas; adicionar gravações aqui soma a identificação pelo som.</translation>
    </message>
    <message>
        <source>Recordings to fingerprint</source>
        <translation>Gravações para tirar a impressão</translation>
    </message>
    <message>
        <source>Audio (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</source>
        <translation>Áudio (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</translation>
    </message>
    <message>
        <source>The Song Bank file could not be written in %1.</source>
        <translation>Não foi possível gravar o arquivo do Banco de músicas em %1.</translation>
    </message>
    <message>
        <source>Some recordings could not be read</source>
        <translation>Algumas gravações não puderam ser lidas</translation>
    </message>
    <message>
        <source>Song Bank not saved</source>
        <translation>Banco de músicas não salvo</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recomendado</translation>
    </message>
    <message>
        <source>Your own values (set under Advanced). Pick a preset to go back.</source>
        <translation>Seus próprios valores (definidos em Avançado). Escolha uma predefinição para voltar.</translation>
    </message>
    <message>
        <source>CUSTOM</source>
        <translation>PERSONALIZADO</translation>
    </message>
    <message>
        <source>Listening level</source>
        <translation>Nível de escuta</translation>
    </message>
    <message>
        <source>Advanced — voice-activity thresholds</source>
        <translation>Avançado — limites de atividade de voz</translation>
    </message>
    <message>
        <source>Voice-activity detection</source>
        <translation>Detecção de atividade de voz</translation>
    </message>
    <message>
        <source>Skip chunks of silence to save CPU and avoid hallucinations.</source>
        <translation>Pula trechos de silêncio para poupar CPU e evitar alucinações.</translation>
    </message>
    <message>
        <source>Silence floor</source>
        <translation>Limite de silêncio</translation>
    </message>
    <message>
        <source>Bypass ceiling</source>
        <translation>Teto de desvio</translation>
    </message>
    <message>
        <source>Voice-activity detection skips chunks below the silence floor and force-transcribes chunks above the bypass ceiling. The floor always stays below the ceiling. Tweak only if you&apos;re seeing dropouts on quiet voices or hallucinations on instrumentals.</source>
        <translation>A detecção de atividade de voz pula os trechos abaixo do limite de silêncio e sempre transcreve os acima do teto de desvio. O limite fica sempre abaixo do teto. Mexa só se vozes baixas estiverem sumindo ou se aparecerem alucinações nos instrumentais.</translation>
    </message>
    <message>
        <source>Your own value (set with the slider below). Pick a preset to go back.</source>
        <translation>Seu próprio valor (definido no controle abaixo). Escolha uma predefinição para voltar.</translation>
    </message>
    <message>
        <source>Minimum match confidence</source>
        <translation>Confiança mínima de correspondência</translation>
    </message>
    <message>
        <source>A song match below this is ignored. Raise it if the wrong song is picked; lower it if real songs aren&apos;t detected.</source>
        <translation>Uma correspondência de música abaixo disto é ignorada. Aumente se a música errada for escolhida; diminua se músicas reais não forem detectadas.</translation>
    </message>
    <message>
        <source>Expect the next song in the plan</source>
        <translation>Esperar a próxima música do plano</translation>
    </message>
    <message>
        <source>Most services run in order: the song after the one that&apos;s up is found a little sooner. Other songs in the plan are unchanged.</source>
        <translation>A maioria dos cultos segue a ordem: a música depois da atual é encontrada um pouco antes. As outras músicas do plano não mudam.</translation>
    </message>
    <message>
        <source>Follow the song&apos;s structure</source>
        <translation>Seguir a estrutura da música</translation>
    </message>
    <message>
        <source>Slides follow the song&apos;s order (verse, chorus, bridge) as well as the words heard: the right repeat of a chorus goes up and fewer slides jump by mistake. Off: slides follow the words alone.</source>
        <translation>Os slides seguem a ordem da música (estrofe, refrão, ponte) além das palavras ouvidas: entra a repetição certa do refrão e menos slides pulam por engano. Desligado: os slides seguem só as palavras.</translation>
    </message>
    <message>
        <source>Match sung words to the sound</source>
        <translation>Relacionar as palavras cantadas com o som</translation>
    </message>
    <message>
        <source>QIV also listens for the sound of each song&apos;s own lyrics, not just the words it hears: songs are found sooner and slides keep up better when the words come through unclear. Uses a little more of the PC&apos;s graphics processor.</source>
        <translation>O QIV também ouve o som da letra de cada música, não só as palavras que ouve: as músicas são encontradas antes e os slides acompanham melhor quando as palavras chegam pouco claras. Usa um pouco mais do processador gráfico do PC.</translation>
    </message>
    <message>
        <source>Not available in this copy of QIV: its sound model isn&apos;t installed.</source>
        <translation>Não disponível nesta cópia do QIV: o modelo de som não está instalado.</translation>
    </message>
    <message>
        <source>Song matching</source>
        <translation>Reconhecimento de músicas</translation>
    </message>
    <message>
        <source>QIV learns from your corrections: putting up a different song than it took or offered, taking back one of its takes, or taking a suggestion. Each new batch is first replayed on your recent services and kept only if detection gets no worse. Everything stays on this computer, as text. Nothing is uploaded.</source>
        <translation>O QIV aprende com suas correções: pôr uma música diferente da que ele escolheu ou ofereceu, desfazer uma escolha dele ou aceitar uma sugestão. Cada novo lote é primeiro testado nos seus cultos recentes e só é mantido se a detecção não piorar. Tudo fica neste computador, como texto. Nada é enviado.</translation>
    </message>
    <message>
        <source>Reset what QIV learned</source>
        <translation>Redefinir o que o QIV aprendeu</translation>
    </message>
    <message>
        <source>What QIV learned</source>
        <translation>O que o QIV aprendeu</translation>
    </message>
    <message>
        <source>Lessons in use: %1</source>
        <translation>Lições em uso: %1</translation>
    </message>
    <message>
        <source>Waiting for the replay check: %1</source>
        <translation>Aguardando o teste de repetição: %1</translation>
    </message>
    <message>
        <source>Reset what QIV learned?</source>
        <translation>Redefinir o que o QIV aprendeu?</translation>
    </message>
    <message>
        <source>QIV forgets every lesson and the services it saved to check them. Song detection goes back to what it knew when it was installed.</source>
        <translation>O QIV esquece cada lição e os cultos que salvou para testá-las. A detecção de músicas volta ao que sabia quando foi instalada.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Demo / troubleshooting</source>
        <translation>Demo / solução de problemas</translation>
    </message>
    <message>
        <source>Sample phrases (demo)</source>
        <translation>Frases de exemplo (demo)</translation>
    </message>
    <message>
        <source>Feeds fixed examples such as “John 3:16” and “Psalm 23” into detection instead of the microphone, for a demo or when there&apos;s no microphone.</source>
        <translation>Envia à detecção exemplos fixos como “John 3:16” e “Psalm 23” no lugar do microfone, para uma demonstração ou quando não há microfone.</translation>
    </message>
    <message>
        <source>While it&apos;s on, detection only suggests (SUGGEST) and the pill reads DEMO. It turns off when QIV restarts.</source>
        <translation>Enquanto estiver ligado, a detecção só sugere (SUGERIR) e o indicador mostra DEMO. Desliga quando o QIV reinicia.</translation>
    </message>
    <message>
        <source>Restore recommended settings?</source>
        <translation>Restaurar configurações recomendadas?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>How loud the room is decides which sound QIV listens to. Fine-tune under Advanced.</source>
        <translation>O volume do ambiente decide qual som o QIV ouve. Ajuste fino em Avançado.</translation>
    </message>
    <message>
        <source>Voice-activity detection is off (Advanced), so every chunk is transcribed.</source>
        <translation>A detecção de atividade de voz está desligada (Avançado), então todo trecho é transcrito.</translation>
    </message>
    <message numerus="yes">
        <source>%n recording(s) fingerprinted.</source>
        <translation>
            <numerusform>%n gravação com impressão digital.</numerusform>
            <numerusform>%n gravações com impressão digital.</numerusform>
        </translation>
    </message>
    <message>
        <source>Default. Listens on this computer: offline, free and private. With a Whisper model it hears many languages; without one, its built-in model hears English only and is weaker on real voices.</source>
        <translation>Padrão. Ouve neste computador: off-line, grátis e privado. Com um modelo Whisper, entende muitos idiomas; sem ele, o modelo incluído só entende inglês e se sai pior com vozes reais.</translation>
    </message>
    <message>
        <source>Cloud streaming via Deepgram&apos;s nova-3 model. Lower latency than on-device; needs the internet and a signed-in QIV account, no key of your own.</source>
        <translation>Transmissão para a nuvem pelo modelo nova-3 da Deepgram. Menos atraso do que no computador; precisa de internet e de login em uma conta QIV, sem chave própria.</translation>
    </message>
    <message>
        <source>Cloud transcription runs through the QIV cloud service: it needs the internet and a signed-in QIV account, and no key of your own.</source>
        <translation>A transcrição na nuvem passa pelo serviço em nuvem do QIV: precisa de internet e de login em uma conta QIV, e nenhuma chave própria.</translation>
    </message>
    <message>
        <source>No Whisper model on this computer yet: download one above, or choose a model file.</source>
        <translation>Ainda não há modelo Whisper neste computador: baixe um acima ou escolha um arquivo de modelo.</translation>
    </message>
    <message>
        <source>Whisper models need a processor with AVX2, which this computer does not have: QIV listens with its built-in English model.</source>
        <translation>Os modelos Whisper precisam de um processador com AVX2, que este computador não tem: o QIV ouve com o modelo em inglês incluído.</translation>
    </message>
    <message>
        <source>Downloading %1 (%2)…</source>
        <translation>Baixando %1 (%2)…</translation>
    </message>
    <message>
        <source>%1 hears real voices far better than the built-in English model. Download it (%2) into %3.</source>
        <translation>%1 entende vozes reais muito melhor do que o modelo em inglês incluído. Baixe-o (%2) para %3.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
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
        <translation>o modelo em inglês incluído</translation>
    </message>
    <message>
        <source>Next start: %1</source>
        <translation>Próximo início: %1</translation>
    </message>
    <message>
        <source>Running now: %1</source>
        <translation>Em uso agora: %1</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSuggestionBanner</name>
    <message>
        <source>DETECTION SUGGESTS</source>
        <translation>A DETECÇÃO SUGERE</translation>
    </message>
    <message>
        <source>Suggestions this one replaced — take one live from here.</source>
        <translation>Sugestões que esta substituiu — ponha uma ao vivo daqui.</translation>
    </message>
    <message>
        <source>TAKE LIVE Alt+↵</source>
        <translation>EXIBIR AO VIVO Alt+↵</translation>
    </message>
    <message>
        <source>Take it live (Alt+Enter, from a keyboard or a clicker mapped to it).</source>
        <translation>Pôr ao vivo (Alt+Enter, pelo teclado ou por um passador configurado para isso).</translation>
    </message>
    <message>
        <source>Dismiss (Esc)</source>
        <translation>Dispensar (Esc)</translation>
    </message>
    <message>
        <source>Detection suggests %1</source>
        <translation>A detecção sugere %1</translation>
    </message>
    <message>
        <source>Take live: %1 (%2)</source>
        <translation>Exibir ao vivo: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 earlier</source>
        <translation>%1 antes</translation>
    </message>
</context>
<context>
    <name>qiv::EditWorkspace</name>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(em branco)</translation>
    </message>
    <message>
        <source>Choose background media</source>
        <translation>Escolha a mídia de fundo</translation>
    </message>
    <message>
        <source>Media (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</source>
        <translation>Mídia (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>EDITAR</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Adicionar item</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n slide(s)</source>
        <translation>
            <numerusform>%1 · %n slide</numerusform>
            <numerusform>%1 · %n slides</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>AO VIVO</translation>
    </message>
    <message>
        <source>Pick a cue to edit</source>
        <translation>Escolha um item para editar</translation>
    </message>
    <message>
        <source>Edit is the authoring surface. Click any cue on the left to inspect or rewrite its slides; the live cursor is never disturbed.</source>
        <translation>Editar é a área de criação. Clique em qualquer item à esquerda para ver ou reescrever os slides; o cursor ao vivo nunca é mexido.</translation>
    </message>
    <message>
        <source>Reflow…</source>
        <translation>Redistribuir…</translation>
    </message>
    <message>
        <source>In-place lyric editor with per-section slides.</source>
        <translation>Editor de letras no lugar, com slides por seção.</translation>
    </message>
    <message>
        <source>Slide Grid…</source>
        <translation>Grade de slides…</translation>
    </message>
    <message>
        <source>Full slide-grid view — click a slide to take it live.</source>
        <translation>Visão completa da grade de slides — clique num slide para pô-lo ao vivo.</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>Editar item…</translation>
    </message>
    <message>
        <source>Edit this cue&apos;s title, kind, and slides.</source>
        <translation>Edite o título, o tipo e os slides deste item.</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>PULAR</translation>
    </message>
    <message>
        <source>TOO LONG</source>
        <translation>LONGO DEMAIS</translation>
    </message>
    <message>
        <source>Too long for a lower third. Right-click → Split in Two.</source>
        <translation>Longo demais para uma tarja. Clique com o botão direito → Dividir em dois.</translation>
    </message>
    <message>
        <source>Layout: %1</source>
        <translation>Layout: %1</translation>
    </message>
    <message>
        <source>Background set behind the slide’s words.</source>
        <translation>Fundo colocado atrás das palavras do slide.</translation>
    </message>
    <message>
        <source>The slide now shows the chosen media.</source>
        <translation>O slide agora mostra a mídia escolhida.</translation>
    </message>
    <message>
        <source>Label Color</source>
        <translation>Cor do rótulo</translation>
    </message>
    <message>
        <source>Edit Slide…</source>
        <translation>Editar slide…</translation>
    </message>
    <message>
        <source>Split in Two</source>
        <translation>Dividir em dois</translation>
    </message>
    <message>
        <source>Enable (show live)</source>
        <translation>Ativar (mostrar ao vivo)</translation>
    </message>
    <message>
        <source>Disable (skip live)</source>
        <translation>Desativar (pular ao vivo)</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Apply Theme (this cue)</source>
        <translation>Aplicar tema (este item)</translation>
    </message>
    <message>
        <source>Transition (this cue)</source>
        <translation>Transição (este item)</translation>
    </message>
    <message>
        <source>Default (crossfade)</source>
        <translation>Padrão (dissolver)</translation>
    </message>
    <message>
        <source>Cut (instant)</source>
        <translation>Corte (instantâneo)</translation>
    </message>
    <message>
        <source>Crossfade — Fast</source>
        <translation>Dissolver — rápido</translation>
    </message>
    <message>
        <source>Crossfade — Normal</source>
        <translation>Dissolver — normal</translation>
    </message>
    <message>
        <source>Crossfade — Slow</source>
        <translation>Dissolver — lento</translation>
    </message>
    <message>
        <source>Background Media…</source>
        <translation>Mídia de fundo…</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Dimensionamento</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>Limpar fundo</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>%1 (not in this theme)</source>
        <translation>%1 (não está neste tema)</translation>
    </message>
</context>
<context>
    <name>qiv::ExperimentalFeaturesDialog</name>
    <message>
        <source>Experimental Features</source>
        <translation>Recursos experimentais</translation>
    </message>
    <message>
        <source>NDI Receive (Beta)</source>
        <translation>Recepção NDI (beta)</translation>
    </message>
    <message>
        <source>Enable NDI Receive</source>
        <translation>Ativar recepção NDI</translation>
    </message>
    <message>
        <source>NDI SDK not linked — toggle has no effect yet</source>
        <translation>NDI SDK não vinculado — a opção ainda não tem efeito</translation>
    </message>
    <message>
        <source>Requires the NewTek NDI SDK. When linked, QIV will discover NDI sources automatically and route them into the background layer.</source>
        <translation>Requer o NewTek NDI SDK. Quando vinculado, o QIV vai encontrar fontes NDI automaticamente e mandá-las para a camada de fundo.</translation>
    </message>
    <message>
        <source>Speaker Diarization (Beta)</source>
        <translation>Separação de oradores (beta)</translation>
    </message>
    <message>
        <source>Enable Speaker Diarization</source>
        <translation>Ativar separação de oradores</translation>
    </message>
    <message>
        <source>No model installed — using silence-gap detection</source>
        <translation>Nenhum modelo instalado — usando detecção de pausas</translation>
    </message>
    <message>
        <source>No diarization model found. Using silence-gap detection (alternate speakers on pauses &gt; 1.5 s). Drop a diarization model into the app folder to enable full diarization.</source>
        <translation>Nenhum modelo de separação de oradores encontrado. Usando detecção de pausas (troca de orador em pausas &gt; 1,5 s). Coloque um modelo de separação de oradores na pasta do app para ativar a separação completa.</translation>
    </message>
</context>
<context>
    <name>qiv::ExternalImporter</name>
    <message>
        <source>no lyrics in it</source>
        <translation>não tem letra</translation>
    </message>
    <message>
        <source>“%1” in the Library</source>
        <translation>“%1” na Biblioteca</translation>
    </message>
    <message>
        <source>no songs found</source>
        <translation>nenhuma música encontrada</translation>
    </message>
    <message>
        <source>service “%1”</source>
        <translation>culto “%1”</translation>
    </message>
    <message>
        <source>“%1” in the running order</source>
        <translation>“%1” na ordem</translation>
    </message>
    <message>
        <source>couldn&apos;t read this deck</source>
        <translation>não foi possível ler esta apresentação</translation>
    </message>
    <message>
        <source>couldn&apos;t read this file</source>
        <translation>não foi possível ler este arquivo</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasDownloadDialog</name>
    <message>
        <source>Extras Download Manager</source>
        <translation>Gerenciador de downloads extras</translation>
    </message>
    <message>
        <source>All Packages</source>
        <translation>Todos os pacotes</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Baixados</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>Baixar tudo</translation>
    </message>
    <message>
        <source>PACKAGE</source>
        <translation>PACOTE</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>TAMANHO</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STATUS</translation>
    </message>
    <message>
        <source>Bibles</source>
        <translation>Bíblias</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation>Não baixado</translation>
    </message>
    <message>
        <source>Detection Models</source>
        <translation>Modelos de detecção</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Baixando…</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasManager</name>
    <message>
        <source>Cannot write to %1</source>
        <translation>Não é possível gravar em %1</translation>
    </message>
    <message>
        <source>English only · fast on any computer</source>
        <translation>Só inglês · rápido em qualquer computador</translation>
    </message>
    <message>
        <source>Many languages · fast on any computer</source>
        <translation>Muitos idiomas · rápido em qualquer computador</translation>
    </message>
    <message>
        <source>Many languages · the most accurate · needs a fast computer</source>
        <translation>Muitos idiomas · o mais preciso · precisa de um computador rápido</translation>
    </message>
    <message>
        <source>Many languages · the smallest, least accurate</source>
        <translation>Muitos idiomas · o menor e menos preciso</translation>
    </message>
    <message>
        <source>Not enough free space for %1: it needs %2, and the drive has %3 free.</source>
        <translation>Não há espaço livre suficiente para %1: são necessários %2, e a unidade tem %3 livres.</translation>
    </message>
    <message>
        <source>The drive is full: %1 could not be written.</source>
        <translation>A unidade está cheia: não foi possível gravar %1.</translation>
    </message>
    <message>
        <source>The connection was lost before the download ended.</source>
        <translation>A conexão caiu antes de o download terminar.</translation>
    </message>
    <message>
        <source>The download of %1 was damaged, so it was deleted. Try again.</source>
        <translation>O download de %1 chegou danificado e foi apagado. Tente de novo.</translation>
    </message>
    <message>
        <source>The server stopped sending %1, so the download was given up.</source>
        <translation>O servidor parou de enviar %1, por isso o download foi abandonado.</translation>
    </message>
    <message>
        <source>The server sent more of %1 than it announced, so the download was stopped.</source>
        <translation>O servidor enviou mais de %1 do que anunciou, por isso o download foi interrompido.</translation>
    </message>
    <message>
        <source>The server sent %1 compressed (%2), which was not asked for, so it was not installed.</source>
        <translation>O servidor enviou %1 compactado (%2), o que não foi pedido, por isso não foi instalado.</translation>
    </message>
    <message>
        <source>%1 was not installed: %2.</source>
        <translation>%1 não foi instalado: %2.</translation>
    </message>
</context>
<context>
    <name>qiv::FileRecordingOutput</name>
    <message>
        <source>already recording</source>
        <translation>já está gravando</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the file</source>
        <translation>não foi possível preparar o arquivo</translation>
    </message>
    <message>
        <source>the encoder did not open</source>
        <translation>o codificador não abriu</translation>
    </message>
    <message>
        <source>couldn&apos;t write to %1</source>
        <translation>não foi possível gravar em %1</translation>
    </message>
    <message>
        <source>couldn&apos;t start the file</source>
        <translation>não foi possível iniciar o arquivo</translation>
    </message>
    <message>
        <source>no %1 encoder opened in this build</source>
        <translation>nenhum codificador %1 abriu nesta versão</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>a configuração de vídeo falhou</translation>
    </message>
    <message>
        <source>no AAC encoder in this build</source>
        <translation>não há codificador AAC nesta versão</translation>
    </message>
    <message>
        <source>the AAC encoder did not open</source>
        <translation>o codificador AAC não abriu</translation>
    </message>
    <message>
        <source>no picture reached the recorder</source>
        <translation>nenhuma imagem chegou ao gravador</translation>
    </message>
    <message>
        <source>the file could not be finished (is the disk full?)</source>
        <translation>não foi possível terminar o arquivo (o disco está cheio?)</translation>
    </message>
</context>
<context>
    <name>qiv::FillColour</name>
    <message>
        <source>Fill</source>
        <translation>Preencher</translation>
    </message>
</context>
<context>
    <name>qiv::HelpWindow</name>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>Ajuda do QIV Vavozarar</translation>
    </message>
    <message>
        <source>Search Help</source>
        <translation>Buscar na Ajuda</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>No pages match “%1”.</source>
        <translation>Nenhuma página corresponde a “%1”.</translation>
    </message>
    <message>
        <source>Choose a topic on the left, or search.</source>
        <translation>Escolha um tópico à esquerda ou busque.</translation>
    </message>
    <message>
        <source>This page isn’t in your language yet, so it’s shown in English.</source>
        <translation>Esta página ainda não está no seu idioma, por isso aparece em inglês.</translation>
    </message>
    <message>
        <source>Related</source>
        <translation>Relacionados</translation>
    </message>
    <message>
        <source>Still stuck?</source>
        <translation>Ainda com problemas?</translation>
    </message>
    <message>
        <source>Contact QIV support</source>
        <translation>Falar com o suporte do QIV</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
</context>
<context>
    <name>qiv::HoldingScreens</name>
    <message>
        <source>Be right back</source>
        <translation>Já voltamos</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Encerrado</translation>
    </message>
    <message>
        <source>Starting soon</source>
        <translation>Começamos em breve</translation>
    </message>
    <message>
        <source>Thank you for watching</source>
        <translation>Obrigado por assistir</translation>
    </message>
</context>
<context>
    <name>qiv::HotPlugBanner</name>
    <message>
        <source>DISPLAY LOST</source>
        <translation>TELA PERDIDA</translation>
    </message>
    <message>
        <source>REASSIGN</source>
        <translation>REATRIBUIR</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>%1 disconnected — Ctrl+Shift+, to reassign</source>
        <translation>Conexão perdida: %1 — Ctrl+Shift+, para reatribuir</translation>
    </message>
    <message numerus="yes">
        <source>%1 (+%n more) disconnected — Ctrl+Shift+, to reassign</source>
        <translation>
            <numerusform>Conexão perdida: %1 (e mais %n) — Ctrl+Shift+, para reatribuir</numerusform>
            <numerusform>Conexão perdida: %1 (e mais %n) — Ctrl+Shift+, para reatribuir</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ISORecorder</name>
    <message>
        <source>ISO recording of %1 didn&apos;t start: %2</source>
        <translation>A gravação ISO de %1 não começou: %2</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>nenhum gravador</translation>
    </message>
    <message>
        <source>An ISO recording couldn&apos;t be finished: %1</source>
        <translation>Não foi possível terminar uma gravação ISO: %1</translation>
    </message>
</context>
<context>
    <name>qiv::IdentifyOverlay</name>
    <message>
        <source>AUDIENCE</source>
        <translation>PÚBLICO</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>PALCO</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>SAÍDA</translation>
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
        <translation>Importáveis</translation>
    </message>
    <message>
        <source>QIV files</source>
        <translation>Arquivos QIV</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos os arquivos</translation>
    </message>
</context>
<context>
    <name>qiv::ImportWizardDialog</name>
    <message>
        <source>Import Wizard</source>
        <translation>Assistente de importação</translation>
    </message>
    <message>
        <source>IMPORT WIZARD</source>
        <translation>ASSISTENTE DE IMPORTAÇÃO</translation>
    </message>
    <message>
        <source>Drop files here, or use “Add files…”</source>
        <translation>Solte arquivos aqui ou use “Adicionar arquivos…”</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>Adicionar arquivos…</translation>
    </message>
    <message>
        <source>Add ProRevozoruv folder…</source>
        <translation>Adicionar pasta do ProRevozoruv…</translation>
    </message>
    <message>
        <source>Take every presentation under a folder, including a whole ProRevozoruv library, in one pass.</source>
        <translation>Pega de uma vez todas as apresentações de uma pasta, inclusive uma biblioteca inteira do ProRevozoruv.</translation>
    </message>
    <message>
        <source>Detected items — click Import to proceed.</source>
        <translation>Itens detectados — clique em Importar para continuar.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Add files to import</source>
        <translation>Adicionar arquivos para importar</translation>
    </message>
    <message>
        <source>Choose a ProRevozoruv folder</source>
        <translation>Escolha uma pasta do ProRevozoruv</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Nada encontrado</translation>
    </message>
    <message>
        <source>No ProRevozoruv presentations under
%1

Presentations are .pro or .pro7 files. If this is a ProRevozoruv home folder, they live under Libraries.</source>
        <translation>Nenhuma apresentação do ProRevozoruv em
%1

Apresentações são arquivos .pro ou .pro7. Se esta for uma pasta pessoal do ProRevozoruv, elas ficam em Libraries.</translation>
    </message>
    <message>
        <source>Folder added</source>
        <translation>Pasta adicionada</translation>
    </message>
    <message>
        <source>Nothing to import.</source>
        <translation>Nada para importar.</translation>
    </message>
    <message>
        <source>• Skipped %1 — QIV can&apos;t import this kind of file</source>
        <translation>• %1 pulado — o QIV não importa este tipo de arquivo</translation>
    </message>
    <message>
        <source>• Skipped %1 — no library available</source>
        <translation>• %1 pulado — nenhuma biblioteca disponível</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install LibreOffice from https://www.libreoffice.org/download/ to get the real slides.</source>
        <translation>O LibreOffice não está instalado — %1 foi importado só como texto. Instale o LibreOffice em https://www.libreoffice.org/download/ para ter os slides de verdade.</translation>
    </message>
    <message>
        <source>✓ Imported %1 (Media library)</source>
        <translation>✓ %1 importado (biblioteca de mídia)</translation>
    </message>
    <message>
        <source>• Skipped %1 — no lyrics in it</source>
        <translation>• %1 pulado — não tem letra</translation>
    </message>
    <message numerus="yes">
        <source>Found %n presentation(s).</source>
        <translation>
            <numerusform>%n apresentação encontrada.</numerusform>
            <numerusform>%n apresentações encontradas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them were already on the list.</source>
        <translation>
            <numerusform>%n delas já estava na lista.</numerusform>
            <numerusform>%n delas já estavam na lista.</numerusform>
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
        <translation>Importação cancelada: o restante da fila não foi importado.</translation>
    </message>
    <message>
        <source>a song</source>
        <translation>uma música</translation>
    </message>
    <message>
        <source>a presentation in the library</source>
        <translation>uma apresentação na biblioteca</translation>
    </message>
    <message>
        <source>a plan with its cues</source>
        <translation>um plano com seus itens</translation>
    </message>
    <message>
        <source>a theme</source>
        <translation>um tema</translation>
    </message>
    <message>
        <source>the whole library: songs, media, themes and plans</source>
        <translation>a biblioteca inteira: músicas, mídias, temas e planos</translation>
    </message>
    <message>
        <source>the whole ProRevozoruv library: songs, media and plans</source>
        <translation>a biblioteca inteira do ProRevozoruv: músicas, mídias e planos</translation>
    </message>
    <message>
        <source>an item of the media library</source>
        <translation>um item da biblioteca de mídia</translation>
    </message>
    <message>
        <source>skipped — QIV can&apos;t import this kind of file</source>
        <translation>ignorado — o QIV não consegue importar este tipo de arquivo</translation>
    </message>
    <message>
        <source>skipped — no library available</source>
        <translation>ignorado — nenhuma biblioteca disponível</translation>
    </message>
    <message>
        <source>%1   —   %2   →   %3</source>
        <translation>%1   —   %2   →   %3</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>IMAGEM</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>VÍDEO</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>DESCONHECIDO</translation>
    </message>
    <message>
        <source>PLAIN TEXT</source>
        <translation>TEXTO SIMPLES</translation>
    </message>
    <message>
        <source>PRESENTATION</source>
        <translation>APRESENTAÇÃO</translation>
    </message>
    <message>
        <source>BIBLE XML</source>
        <translation>BÍBLIA XML</translation>
    </message>
    <message>
        <source>PROREVOZORUV HOME</source>
        <translation>PASTA DO PROREVOZORUV</translation>
    </message>
    <message>
        <source>PROREVOZORUV THEME</source>
        <translation>TEMA DO PROREVOZORUV</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) queued</source>
        <translation>
            <numerusform>%n arquivo na fila</numerusform>
            <numerusform>%n arquivos na fila</numerusform>
        </translation>
    </message>
    <message>
        <source>skipped — not a text file</source>
        <translation>ignorado — não é um arquivo de texto</translation>
    </message>
    <message numerus="yes">
        <source>%n songs</source>
        <translation>
            <numerusform>%n música</numerusform>
            <numerusform>%n músicas</numerusform>
        </translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>ORIGEM</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>PRÉVIA</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORTAR</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>RESUMO</translation>
    </message>
    <message>
        <source>✓ Imported %1 → %2 (%3, %4) — Library</source>
        <translation>✓ %1 importado → %2 (%3, %4) — Biblioteca</translation>
    </message>
    <message numerus="yes">
        <source>%n sections</source>
        <translation>
            <numerusform>%n seção</numerusform>
            <numerusform>%n seções</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n linha</numerusform>
            <numerusform>%n linhas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::Lane</name>
    <message>
        <source>Audience Visual</source>
        <translation>Visual do público</translation>
    </message>
    <message>
        <source>Stage Confidence</source>
        <translation>Monitor de palco</translation>
    </message>
    <message>
        <source>Stream Graphic</source>
        <translation>Gráfico da transmissão</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Utilitário</translation>
    </message>
    <message>
        <source>Audio / Translation</source>
        <translation>Áudio / tradução</translation>
    </message>
</context>
<context>
    <name>qiv::LaunchPromptPill</name>
    <message>
        <source>Waiting for a quiet moment so it doesn&apos;t interrupt a live service. Click to open it now.</source>
        <translation>Aguardando um momento tranquilo para não interromper um culto ao vivo. Clique para abrir agora.</translation>
    </message>
    <message>
        <source>TOUR</source>
        <translation>TOUR</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>NOVIDADES</translation>
    </message>
    <message>
        <source>PRIVACY CHOICE</source>
        <translation>PRIVACIDADE</translation>
    </message>
    <message>
        <source>USE QIV FOR</source>
        <translation>USAR O QIV PARA</translation>
    </message>
</context>
<context>
    <name>qiv::LayerNoticeWatch</name>
    <message>
        <source>The “%1” look hides media.</source>
        <translation>O visual “%1” oculta a mídia.</translation>
    </message>
    <message>
        <source>The “%1” look hides lower thirds.</source>
        <translation>O visual “%1” oculta as tarjas.</translation>
    </message>
    <message>
        <source>The “%1” look hides messages.</source>
        <translation>O visual “%1” oculta as mensagens.</translation>
    </message>
    <message>
        <source>Media is cleared (%1).</source>
        <translation>A mídia está limpa (%1).</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MÍDIA</translation>
    </message>
    <message>
        <source>Show anyway</source>
        <translation>Mostrar mesmo assim</translation>
    </message>
    <message>
        <source>This media cannot be played, so the audience does not see it: %1</source>
        <translation>Esta mídia não pode ser reproduzida, por isso o público não a vê: %1</translation>
    </message>
</context>
<context>
    <name>qiv::LearnTimingDialog</name>
    <message>
        <source>Learn Timing</source>
        <translation>Aprender tempos</translation>
    </message>
    <message>
        <source>LEARN TIMING</source>
        <translation>APRENDER TEMPOS</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Desfazer (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Refazer (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Delete clip</source>
        <translation>Excluir clipe</translation>
    </message>
    <message>
        <source>space marks the next slide · drag to move · right edge trims · ⌫ deletes · Ctrl+Z undo</source>
        <translation>espaço marca o próximo slide · arraste para mover · a borda direita corta · ⌫ exclui · Ctrl+Z desfaz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n slide(s)</source>
        <translation>
            <numerusform>%1 / %n slide</numerusform>
            <numerusform>%1 / %n slides</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 px/s</source>
        <translation>%1 px/s</translation>
    </message>
    <message>
        <source>All placed</source>
        <translation>Todos colocados</translation>
    </message>
    <message>
        <source>Mark Slide %1</source>
        <translation>Marcar slide %1</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>PRÓXIMO</translation>
    </message>
    <message>
        <source>playhead %1</source>
        <translation>cursor %1</translation>
    </message>
    <message>
        <source>start detection (acoustic ID on) and play the recording</source>
        <translation>inicie a detecção (ID acústico ligado) e toque a gravação</translation>
    </message>
</context>
<context>
    <name>qiv::LearnedTranscriptionsDialog</name>
    <message>
        <source>Learned Transcriptions</source>
        <translation>Transcrições aprendidas</translation>
    </message>
    <message>
        <source>LEARNED TRANSCRIPTIONS</source>
        <translation>TRANSCRIÇÕES APRENDIDAS</translation>
    </message>
    <message>
        <source>CAPTURE A CORRECTION</source>
        <translation>CAPTURAR UMA CORREÇÃO</translation>
    </message>
    <message>
        <source>Pick a cue…</source>
        <translation>Escolha um item…</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Seção</translation>
    </message>
    <message>
        <source>What Whisper heard, verbatim…</source>
        <translation>O que o Whisper ouviu, ao pé da letra…</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>No corrections yet. Capture one above to teach detection.</source>
        <translation>Nenhuma correção ainda. Capture uma acima para ensinar a detecção.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Confidence: %1%</source>
        <translation>Confiança: %1%</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Slide %1</translation>
    </message>
    <message>
        <source>Captured. Detection uses it from the next time it starts listening.</source>
        <translation>Capturada. A detecção a usa a partir da próxima vez que começar a ouvir.</translation>
    </message>
    <message>
        <source>Not captured: this slide already has a line with these words.</source>
        <translation>Não capturada: este slide já tem uma linha com estas palavras.</translation>
    </message>
    <message>
        <source>(missing cue)</source>
        <translation>(item faltando)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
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
        <translation>Nova música ou apresentação</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>Nova música…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>Nova apresentação…</translation>
    </message>
    <message>
        <source>Search title or lyrics...</source>
        <translation>Buscar título ou letra...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Songs</source>
        <translation>Músicas</translation>
    </message>
    <message>
        <source>Presentations</source>
        <translation>Apresentações</translation>
    </message>
    <message>
        <source>No matches.</source>
        <translation>Nenhum resultado.</translation>
    </message>
    <message>
        <source>No songs in the library yet.</source>
        <translation>Ainda não há músicas na biblioteca.</translation>
    </message>
    <message>
        <source>No presentations in the library yet.</source>
        <translation>Ainda não há apresentações na biblioteca.</translation>
    </message>
    <message>
        <source>Nothing in the library yet.</source>
        <translation>Ainda não há nada na biblioteca.</translation>
    </message>
    <message>
        <source>Preview Song</source>
        <translation>Prévia da música</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Fechar prévia</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Adicionar ao roteiro</translation>
    </message>
    <message>
        <source>Edit Song…</source>
        <translation>Editar música…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>Aprender tempos…</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>Remover da Biblioteca</translation>
    </message>
    <message>
        <source>Edit Presentation…</source>
        <translation>Editar apresentação…</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from the library? Cues already in the plan keep their words.</source>
        <translation>Remover &quot;%1&quot; da biblioteca? Os itens que já estão no plano mantêm suas palavras.</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from the library? Cues already in the plan keep their words.</source>
        <translation>
            <numerusform>Remover %n música da biblioteca? Os itens que já estão no plano mantêm a letra.</numerusform>
            <numerusform>Remover %n músicas da biblioteca? Os itens que já estão no plano mantêm a letra.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from Library</source>
        <translation>
            <numerusform>Remover %n música da Biblioteca</numerusform>
            <numerusform>Remover %n músicas da Biblioteca</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryRowDelegate</name>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Adicionar ao roteiro</translation>
    </message>
    <message>
        <source>NOT SAVED</source>
        <translation>NÃO SALVO</translation>
    </message>
</context>
<context>
    <name>qiv::LibrarySafetyBanner</name>
    <message>
        <source>RESTORE BACKUP</source>
        <translation>RESTAURAR BACKUP</translation>
    </message>
    <message>
        <source>SHOW FILE</source>
        <translation>MOSTRAR ARQUIVO</translation>
    </message>
    <message>
        <source>SHOW BACKUPS</source>
        <translation>MOSTRAR BACKUPS</translation>
    </message>
    <message>
        <source>START FRESH</source>
        <translation>COMEÇAR DO ZERO</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
    <message>
        <source>LIBRARY SET ASIDE — SAVING PAUSED</source>
        <translation>BIBLIOTECA DEIXADA DE LADO — SALVAMENTO PAUSADO</translation>
    </message>
    <message>
        <source>RESTORED — RESTART TO LOAD</source>
        <translation>RESTAURADA — REINICIE PARA CARREGAR</translation>
    </message>
    <message>
        <source>The latest backup is back in place. Restart QIV when you are ready to load it; saving stays paused until then so nothing on screen overwrites it.</source>
        <translation>O backup mais recente está de volta no lugar. Reinicie o QIV quando quiser carregá-lo; até lá o salvamento fica pausado para que nada na tela o sobrescreva.</translation>
    </message>
    <message>
        <source>CHANGES ARE NOT BEING SAVED</source>
        <translation>AS ALTERAÇÕES NÃO ESTÃO SENDO SALVAS</translation>
    </message>
    <message>
        <source>The library backup could not be written. Check the free space in the backups folder.</source>
        <translation>Não foi possível gravar o backup da biblioteca. Verifique o espaço livre na pasta de backups.</translation>
    </message>
    <message>
        <source>No readable backup was found. Use Show Backups to pick a file by hand.</source>
        <translation>Nenhum backup legível foi encontrado. Use Mostrar backups para escolher um arquivo manualmente.</translation>
    </message>
    <message>
        <source>%1, so it was set aside, not deleted.</source>
        <translation>%1, então a biblioteca foi deixada de lado, não excluída.</translation>
    </message>
    <message>
        <source>%1, so it was moved aside, not deleted, to %2.</source>
        <translation>%1, então a biblioteca não foi excluída: foi deixada de lado em %2.</translation>
    </message>
    <message>
        <source>LIBRARY JOURNAL KEPT ASIDE</source>
        <translation>DIÁRIO DA BIBLIOTECA GUARDADO À PARTE</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n change(s) kept in memory, saved as soon as the library can be written; quitting before then loses them.</source>
        <translation>
            <numerusform>%1 — %n alteração guardada na memória, que será salva assim que a biblioteca puder ser gravada; se você sair antes disso, ela se perde.</numerusform>
            <numerusform>%1 — %n alterações guardadas na memória, que serão salvas assim que a biblioteca puder ser gravada; se você sair antes disso, elas se perdem.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LiveLevelMeter</name>
    <message>
        <source>Mic level</source>
        <translation>Nível do microfone</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>Nenhum som está chegando ao QIV.</translation>
    </message>
    <message>
        <source>Mic level %1%</source>
        <translation>Nível do microfone %1%</translation>
    </message>
</context>
<context>
    <name>qiv::LiveOutputWindow</name>
    <message>
        <source>QIV Output</source>
        <translation>Saída do QIV</translation>
    </message>
</context>
<context>
    <name>qiv::LookEditorDialog</name>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Slide</source>
        <comment>layer</comment>
        <translation>Slide</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Mídia</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensagens</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>Entrada de vídeo</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>Editor de visuais</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>VISUAIS</translation>
    </message>
    <message>
        <source>New Look</source>
        <translation>Novo visual</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Edit Look</source>
        <translation>Editar visual</translation>
    </message>
    <message>
        <source>ON SCREEN NOW</source>
        <translation>NA TELA AGORA</translation>
    </message>
    <message>
        <source>Each screen can have its own theme and visible layers under this Look.</source>
        <translation>Cada tela pode ter seu próprio tema e suas camadas visíveis neste visual.</translation>
    </message>
    <message>
        <source>Save keeps your changes. The screens change when you press Make Live.</source>
        <translation>Salvar guarda suas alterações. As telas mudam quando você aperta Pôr ao vivo.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>Tirar das telas</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>Tirar este visual das telas. Elas voltam ao tema aplicado.</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Pôr ao vivo</translation>
    </message>
    <message>
        <source>Save this Look and put it on the screens now.</source>
        <translation>Salvar este visual e colocá-lo nas telas agora.</translation>
    </message>
    <message>
        <source>IDENTITY</source>
        <translation>IDENTIDADE</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Look name</source>
        <translation>Nome do visual</translation>
    </message>
    <message>
        <source>ALL SCREENS</source>
        <translation>TODAS AS TELAS</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>(per-screen)</source>
        <translation>(por tela)</translation>
    </message>
    <message>
        <source>PER-SCREEN SETTINGS</source>
        <translation>CONFIGURAÇÕES POR TELA</translation>
    </message>
    <message>
        <source>Delete Look</source>
        <translation>Excluir visual</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>Excluir “%1”? Isto não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Every screen follows its own setting below.</source>
        <translation>Cada tela segue sua própria configuração abaixo.</translation>
    </message>
    <message>
        <source>Every screen uses this theme, whatever the cue says. A screen with its own theme below still wins.</source>
        <translation>Todas as telas usam este tema, diga o item o que disser. Uma tela com tema próprio abaixo ainda tem prioridade.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>AO VIVO</translation>
    </message>
    <message>
        <source>(No screens defined in this presentation)</source>
        <translation>(Nenhuma tela definida nesta apresentação)</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Give it its own screen</source>
        <translation>Dar uma tela própria</translation>
    </message>
    <message>
        <source>Move this output to a screen of its own, so this Look can give it a different theme and layers.</source>
        <translation>Passa esta saída para uma tela só dela, para que este visual possa dar a ela um tema e camadas diferentes.</translation>
    </message>
    <message>
        <source>These outputs show the same picture. To treat one differently, give it its own screen.</source>
        <translation>Estas saídas mostram a mesma imagem. Para tratar uma de outro jeito, dê a ela uma tela própria.</translation>
    </message>
    <message>
        <source>(no override)</source>
        <translation>(sem substituição)</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Camadas</translation>
    </message>
    <message>
        <source>%1 layer</source>
        <translation>Camada %1</translation>
    </message>
    <message>
        <source>LAYER</source>
        <translation>CAMADA</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>OPACIDADE</translation>
    </message>
    <message>
        <source>BLEND</source>
        <translation>MESCLA</translation>
    </message>
    <message>
        <source>TRANSITION</source>
        <translation>TRANSIÇÃO</translation>
    </message>
</context>
<context>
    <name>qiv::LooksWorkspace</name>
    <message>
        <source>Click to pick. Double-click or Make Live to put it on the screens.</source>
        <translation>Clique para escolher. Clique duas vezes ou use Pôr ao vivo para colocá-lo nas telas.</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Pôr ao vivo</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>Tirar das telas</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>Tirar este visual das telas. Elas voltam ao tema aplicado.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>AO VIVO</translation>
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
        <translation>VISUAIS</translation>
    </message>
    <message>
        <source>Edit Looks</source>
        <translation>Editar visuais</translation>
    </message>
    <message>
        <source>Delete theme</source>
        <translation>Excluir tema</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 selecionados</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Delete this theme? This cannot be undone.</source>
        <translation>Excluir este tema? Isto não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>Excluir temas</translation>
    </message>
    <message>
        <source>No Looks authored. A Look is a named per-screen theme assignment — for example, Worship&apos;s audience screen on a warm theme while the stage screen runs a high-contrast cue list.</source>
        <translation>Nenhum visual criado. Um visual é uma atribuição de temas por tela com nome — por exemplo, a tela do público do Louvor num tema quente enquanto a tela de palco mostra uma lista de itens de alto contraste.</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s)</source>
        <translation>
            <numerusform>%n tela</numerusform>
            <numerusform>%n telas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes</source>
        <translation>
            <numerusform>Excluir %n tema</numerusform>
            <numerusform>Excluir %n temas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>Excluir %n tema? Isso não pode ser desfeito.</numerusform>
            <numerusform>Excluir %n temas? Isso não pode ser desfeito.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdForm</name>
    <message>
        <source>Lower Third</source>
        <translation>Tarja</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>TARJA</translation>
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
        <translation>DESIGN</translation>
    </message>
    <message>
        <source>Theme default (%1)</source>
        <translation>Padrão do tema (%1)</translation>
    </message>
    <message>
        <source>Hide automatically</source>
        <translation>Ocultar automaticamente</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>ALIGNMENT</source>
        <translation>ALINHAMENTO</translation>
    </message>
    <message>
        <source>BOTTOM MARGIN</source>
        <translation>MARGEM INFERIOR</translation>
    </message>
    <message>
        <source>BACKGROUND OPACITY</source>
        <translation>OPACIDADE DO FUNDO</translation>
    </message>
    <message>
        <source>TITLE SIZE</source>
        <translation>TAMANHO DO TÍTULO</translation>
    </message>
    <message>
        <source>SUBTITLE SIZE</source>
        <translation>TAMANHO DO SUBTÍTULO</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>DESTAQUE</translation>
    </message>
    <message>
        <source>TEXT COLOR</source>
        <translation>COR DO TEXTO</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation>Cor de destaque</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Cor do texto</translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdsDialog</name>
    <message>
        <source>Lower Thirds</source>
        <translation>Tarjas</translation>
    </message>
    <message>
        <source>LOWER THIRDS</source>
        <translation>TARJAS</translation>
    </message>
    <message>
        <source>New lower third</source>
        <translation>Nova tarja</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>No lower thirds yet</source>
        <translation>Ainda não há tarjas</translation>
    </message>
    <message>
        <source>Tap + to create one — e.g. speaker name and role.</source>
        <translation>Toque em + para criar um — ex.: nome e função de quem fala.</translation>
    </message>
    <message>
        <source>Create Lower Third</source>
        <translation>Criar tarja</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(sem título)</translation>
    </message>
    <message>
        <source>hides after %1 s</source>
        <translation>some após %1 s</translation>
    </message>
    <message>
        <source>Already in Cue Plan</source>
        <translation>Já está no roteiro</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Adicionar ao roteiro</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>HIDE</source>
        <translation>OCULTAR</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>DISPARAR</translation>
    </message>
</context>
<context>
    <name>qiv::MediaTray</name>
    <message>
        <source>Collapse / expand the media tray</source>
        <translation>Recolher / expandir a bandeja de mídia</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MÍDIA</translation>
    </message>
    <message>
        <source>Search media…</source>
        <translation>Buscar mídia…</translation>
    </message>
    <message>
        <source>Show favorites only</source>
        <translation>Mostrar só favoritos</translation>
    </message>
    <message>
        <source>ADD FILES</source>
        <translation>ADICIONAR</translation>
    </message>
    <message>
        <source>Thumbnail size</source>
        <translation>Tamanho das miniaturas</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>%1 no total</translation>
    </message>
    <message>
        <source>PLAYLISTS</source>
        <translation>PLAYLISTS</translation>
    </message>
    <message>
        <source>New playlist, folder or smart playlist</source>
        <translation>Nova playlist, pasta ou playlist inteligente</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Nenhuma pasta escolhida</translation>
    </message>
    <message>
        <source>Plays through on its own</source>
        <translation>Toca tudo sozinha</translation>
    </message>
    <message>
        <source>Drop files here, or click Add Files.</source>
        <translation>Solte arquivos aqui ou clique em Adicionar arquivos.</translation>
    </message>
    <message>
        <source>“%1” is empty</source>
        <translation>“%1” está vazia</translation>
    </message>
    <message>
        <source>Folders hold playlists, not media</source>
        <translation>Pastas guardam playlists, não mídia</translation>
    </message>
    <message>
        <source>Select a playlist inside it, or right-click to add one.</source>
        <translation>Selecione uma playlist dentro dela ou clique com o botão direito para adicionar uma.</translation>
    </message>
    <message>
        <source>This smart playlist&apos;s folder can&apos;t be found</source>
        <translation>A pasta desta playlist inteligente não foi encontrada</translation>
    </message>
    <message>
        <source>This folder has no media in it</source>
        <translation>Esta pasta não tem mídia</translation>
    </message>
    <message>
        <source>Right-click the playlist to choose a folder.</source>
        <translation>Clique com o botão direito na playlist para escolher uma pasta.</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>Arquivo de mídia não encontrado: %1</translation>
    </message>
    <message>
        <source>On screen now</source>
        <translation>Na tela agora</translation>
    </message>
    <message>
        <source>Playing as the background</source>
        <translation>Tocando como fundo</translation>
    </message>
    <message>
        <source>Playing — click again to stop</source>
        <translation>Tocando — clique de novo para parar</translation>
    </message>
    <message>
        <source>You can&apos;t add files to a smart playlist</source>
        <translation>Não é possível adicionar arquivos a uma playlist inteligente</translation>
    </message>
    <message>
        <source>A smart playlist shows whatever is in its folder. Put the files in that folder, or choose another playlist.</source>
        <translation>Uma playlist inteligente mostra o que estiver na pasta dela. Coloque os arquivos nessa pasta ou escolha outra playlist.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Add media to the library</source>
        <translation>Adicionar mídia à biblioteca</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation>Desfavoritar</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favoritar</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Dimensionamento</translation>
    </message>
    <message>
        <source>Scale to Fit</source>
        <translation>Ajustar à tela</translation>
    </message>
    <message>
        <source>Scale to Fill</source>
        <translation>Preencher a tela</translation>
    </message>
    <message>
        <source>Stretch to Fill</source>
        <translation>Esticar para preencher</translation>
    </message>
    <message>
        <source>Scale + Blur</source>
        <translation>Escalar + desfocar</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Tocar uma vez</translation>
    </message>
    <message>
        <source>Default (loop)</source>
        <translation>Padrão (repetir)</translation>
    </message>
    <message>
        <source>Default (play once)</source>
        <translation>Padrão (tocar uma vez)</translation>
    </message>
    <message>
        <source>Color Tag</source>
        <translation>Etiqueta de cor</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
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
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Adicionar à playlist</translation>
    </message>
    <message>
        <source>(no playlists)</source>
        <translation>(nenhuma playlist)</translation>
    </message>
    <message>
        <source>New Playlist…</source>
        <translation>Nova playlist…</translation>
    </message>
    <message>
        <source>Remove from Playlist</source>
        <translation>Remover da playlist</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Camada</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Primeiro plano</translation>
    </message>
    <message>
        <source>Send to Background</source>
        <translation>Mandar para o fundo</translation>
    </message>
    <message>
        <source>Send Live</source>
        <translation>Mandar ao vivo</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>Limpar fundo</translation>
    </message>
    <message>
        <source>When Video Ends</source>
        <translation>Quando o vídeo terminar</translation>
    </message>
    <message>
        <source>Hold Last Frame</source>
        <translation>Manter o último quadro</translation>
    </message>
    <message>
        <source>Black After Last Frame</source>
        <translation>Preto após o último quadro</translation>
    </message>
    <message>
        <source>Clear After Last Frame</source>
        <translation>Limpar após o último quadro</translation>
    </message>
    <message>
        <source>Fade to Black</source>
        <translation>Esmaecer para preto</translation>
    </message>
    <message>
        <source>Fade to Clear</source>
        <translation>Esmaecer e limpar</translation>
    </message>
    <message>
        <source>Remove from library</source>
        <translation>Remover da biblioteca</translation>
    </message>
    <message>
        <source>Locate Missing File</source>
        <translation>Localizar arquivo faltando</translation>
    </message>
    <message>
        <source>Other missing files were also found in %1.</source>
        <translation>Outros arquivos faltando também foram encontrados em %1.</translation>
    </message>
    <message>
        <source>New Playlist</source>
        <translation>Nova playlist</translation>
    </message>
    <message>
        <source>New Playlist Folder</source>
        <translation>Nova pasta de playlists</translation>
    </message>
    <message>
        <source>New Smart Playlist…</source>
        <translation>Nova playlist inteligente…</translation>
    </message>
    <message>
        <source>Untitled Folder</source>
        <translation>Pasta sem título</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>New Smart Playlist</source>
        <translation>Nova playlist inteligente</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Delete “%1” and everything in it?</source>
        <translation>Excluir “%1” e tudo o que há dentro?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Smart Playlist Behavior</source>
        <translation>Comportamento da playlist inteligente</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir local do arquivo</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>Trocar pasta…</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Trocar pasta</translation>
    </message>
    <message>
        <source>Play Through</source>
        <translation>Tocar em sequência</translation>
    </message>
    <message>
        <source>Off — wait for me</source>
        <translation>Desligado — esperar por mim</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>Em ordem</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Aleatório</translation>
    </message>
    <message>
        <source>Start Again After the Last</source>
        <translation>Recomeçar depois do último</translation>
    </message>
    <message>
        <source>Show Each Picture For</source>
        <translation>Mostrar cada imagem por</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>Start Playing</source>
        <translation>Começar a tocar</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Parar de tocar</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Mover para</translation>
    </message>
    <message>
        <source>Top Level</source>
        <translation>Nível superior</translation>
    </message>
    <message>
        <source>No Videos yet</source>
        <translation>Nenhum vídeo ainda</translation>
    </message>
    <message>
        <source>No Motions yet</source>
        <translation>Nenhum motion ainda</translation>
    </message>
    <message>
        <source>No Audio yet</source>
        <translation>Nenhum áudio ainda</translation>
    </message>
    <message>
        <source>No Slides yet</source>
        <translation>Nenhum slide ainda</translation>
    </message>
    <message>
        <source>No Photos yet</source>
        <translation>Nenhuma foto ainda</translation>
    </message>
    <message numerus="yes">
        <source>Reconnected %n files</source>
        <translation>
            <numerusform>%n arquivo revinculado</numerusform>
            <numerusform>%n arquivos revinculados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlists and folders inside it will be deleted too. The media stays in the library.</source>
        <translation>
            <numerusform>%n playlist ou pasta dentro dela também será excluída. A mídia continua na biblioteca.</numerusform>
            <numerusform>%n playlists e pastas dentro dela também serão excluídas. A mídia continua na biblioteca.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::MicProcessingSection</name>
    <message>
        <source>Microphone clean-up</source>
        <translation>Limpeza do microfone</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Fala</translation>
    </message>
    <message>
        <source>Singing</source>
        <translation>Canto</translation>
    </message>
    <message>
        <source>Microphone preset</source>
        <translation>Predefinição do microfone</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Show detailed settings</source>
        <translation>Mostrar configurações detalhadas</translation>
    </message>
    <message>
        <source>High-pass</source>
        <translation>Passa-altas</translation>
    </message>
    <message>
        <source>High-pass frequency</source>
        <translation>Frequência do passa-altas</translation>
    </message>
    <message>
        <source>Noise suppression</source>
        <translation>Supressão de ruído</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Leve</translation>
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
        <translation>Limite do gate</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>EQ</translation>
    </message>
    <message>
        <source>Low (120 Hz)</source>
        <translation>Graves (120 Hz)</translation>
    </message>
    <message>
        <source>Mid (1 kHz)</source>
        <translation>Médios (1 kHz)</translation>
    </message>
    <message>
        <source>High (8 kHz)</source>
        <translation>Agudos (8 kHz)</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compressor</translation>
    </message>
    <message>
        <source>On the input only, before it joins QIV’s sound. Noise suppression adds 10 ms, which QIV takes off the sync offset.</source>
        <translation>Só na entrada, antes de ela se juntar ao som do QIV. A supressão de ruído acrescenta 10 ms, que o QIV desconta do ajuste de sincronia.</translation>
    </message>
    <message>
        <source>Hide detailed settings</source>
        <translation>Ocultar configurações detalhadas</translation>
    </message>
    <message>
        <source>Low rumble filter</source>
        <translation>Filtro de ronco</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Redução de ruído</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Gate</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Gate open</source>
        <translation>Gate aberto</translation>
    </message>
    <message>
        <source>Gate closed</source>
        <translation>Gate fechado</translation>
    </message>
</context>
<context>
    <name>qiv::ModeVocabulary</name>
    <message>
        <source>Sermon</source>
        <translation>Pregação</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Palestra</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Aula expositiva</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Roteiro</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Bloco</translation>
    </message>
    <message>
        <source>End Service</source>
        <translation>Encerrar culto</translation>
    </message>
    <message>
        <source>End Event</source>
        <translation>Encerrar evento</translation>
    </message>
    <message>
        <source>End Lesson</source>
        <translation>Encerrar aula</translation>
    </message>
    <message>
        <source>End Show</source>
        <translation>Encerrar espetáculo</translation>
    </message>
    <message>
        <source>End Episode</source>
        <translation>Encerrar episódio</translation>
    </message>
    <message>
        <source>Hold / Resume Service</source>
        <translation>Pausar / retomar culto</translation>
    </message>
    <message>
        <source>Hold / Resume Event</source>
        <translation>Pausar / retomar evento</translation>
    </message>
    <message>
        <source>Hold / Resume Lesson</source>
        <translation>Pausar / retomar aula</translation>
    </message>
    <message>
        <source>Hold / Resume Show</source>
        <translation>Pausar / retomar espetáculo</translation>
    </message>
    <message>
        <source>Hold / Resume Episode</source>
        <translation>Pausar / retomar episódio</translation>
    </message>
    <message>
        <source>(end of service)</source>
        <translation>(fim do culto)</translation>
    </message>
    <message>
        <source>(end of event)</source>
        <translation>(fim do evento)</translation>
    </message>
    <message>
        <source>(end of lesson)</source>
        <translation>(fim da aula)</translation>
    </message>
    <message>
        <source>(end of show)</source>
        <translation>(fim do espetáculo)</translation>
    </message>
    <message>
        <source>(end of episode)</source>
        <translation>(fim do episódio)</translation>
    </message>
    <message>
        <source>End of the service plan</source>
        <translation>Fim do plano do culto</translation>
    </message>
    <message>
        <source>End of the event plan</source>
        <translation>Fim do plano do evento</translation>
    </message>
    <message>
        <source>End of the lesson plan</source>
        <translation>Fim do plano de aula</translation>
    </message>
    <message>
        <source>End of the running order</source>
        <translation>Fim da ordem do espetáculo</translation>
    </message>
    <message>
        <source>End of the rundown</source>
        <translation>Fim do roteiro</translation>
    </message>
    <message>
        <source>NEW SERVICE PLAN</source>
        <translation>NOVO PLANO DO CULTO</translation>
    </message>
    <message>
        <source>NEW EVENT PLAN</source>
        <translation>NOVO PLANO DO EVENTO</translation>
    </message>
    <message>
        <source>NEW LESSON PLAN</source>
        <translation>NOVO PLANO DE AULA</translation>
    </message>
    <message>
        <source>NEW RUNNING ORDER</source>
        <translation>NOVA ORDEM DO ESPETÁCULO</translation>
    </message>
    <message>
        <source>NEW RUNDOWN</source>
        <translation>NOVO ROTEIRO</translation>
    </message>
    <message>
        <source>e.g. Sunday Service</source>
        <translation>ex.: Culto de domingo</translation>
    </message>
    <message>
        <source>e.g. Annual Conference</source>
        <translation>ex.: Conferência anual</translation>
    </message>
    <message>
        <source>e.g. Biology 101 — Week 3</source>
        <translation>ex.: Biologia 101 — Semana 3</translation>
    </message>
    <message>
        <source>e.g. Opening Night</source>
        <translation>ex.: Noite de estreia</translation>
    </message>
    <message>
        <source>e.g. Episode 12</source>
        <translation>ex.: Episódio 12</translation>
    </message>
    <message>
        <source>Optional label (e.g. Sermon)</source>
        <translation>Rótulo opcional (ex.: Pregação)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Keynote)</source>
        <translation>Rótulo opcional (ex.: Palestra principal)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Lecture)</source>
        <translation>Rótulo opcional (ex.: Aula expositiva)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Act One)</source>
        <translation>Rótulo opcional (ex.: Primeiro ato)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Interview)</source>
        <translation>Rótulo opcional (ex.: Entrevista)</translation>
    </message>
    <message>
        <source>e.g. Pastor John Mensah</source>
        <translation>ex.: Pastor João Mensah</translation>
    </message>
    <message>
        <source>e.g. Dr. Ada Okafor</source>
        <translation>ex.: Dra. Ada Okafor</translation>
    </message>
    <message>
        <source>e.g. Ms. Clara Jensen</source>
        <translation>ex.: Profa. Clara Jensen</translation>
    </message>
    <message>
        <source>e.g. Lady Macbeth</source>
        <translation>ex.: Lady Macbeth</translation>
    </message>
    <message>
        <source>e.g. Samuel Adeyemi</source>
        <translation>ex.: Samuel Adeyemi</translation>
    </message>
    <message>
        <source>e.g. Senior Pastor, Grace Chapel</source>
        <translation>ex.: Pastor titular, Capela da Graça</translation>
    </message>
    <message>
        <source>e.g. Chief Executive, Northwind Ltd</source>
        <translation>ex.: Diretor executivo, Northwind Ltda</translation>
    </message>
    <message>
        <source>e.g. Science Teacher, Hillside School</source>
        <translation>ex.: Professora de Ciências, Escola Hillside</translation>
    </message>
    <message>
        <source>e.g. Played by Maria Lindqvist</source>
        <translation>ex.: Interpretada por Maria Lindqvist</translation>
    </message>
    <message>
        <source>e.g. Founder, Brightwave Studio</source>
        <translation>ex.: Fundador, Brightwave Studio</translation>
    </message>
    <message>
        <source>Also add to current service</source>
        <translation>Adicionar também ao culto atual</translation>
    </message>
    <message>
        <source>Also add to current event</source>
        <translation>Adicionar também ao evento atual</translation>
    </message>
    <message>
        <source>Also add to current lesson</source>
        <translation>Adicionar também à aula atual</translation>
    </message>
    <message>
        <source>Also add to current show</source>
        <translation>Adicionar também ao espetáculo atual</translation>
    </message>
    <message>
        <source>Also add to current episode</source>
        <translation>Adicionar também ao episódio atual</translation>
    </message>
    <message>
        <source>Take the order of service live from the top and auto-advance through it</source>
        <translation>Pôr a ordem do culto ao vivo desde o início e avançar automaticamente</translation>
    </message>
    <message>
        <source>Take the event plan live from the top and auto-advance through it</source>
        <translation>Pôr o plano do evento ao vivo desde o início e avançar automaticamente</translation>
    </message>
    <message>
        <source>Take the lesson plan live from the top and auto-advance through it</source>
        <translation>Pôr o plano de aula ao vivo desde o início e avançar automaticamente</translation>
    </message>
    <message>
        <source>Take the running order live from the top and auto-advance through it</source>
        <translation>Pôr a ordem do espetáculo ao vivo desde o início e avançar automaticamente</translation>
    </message>
    <message>
        <source>Take the rundown live from the top and auto-advance through it</source>
        <translation>Pôr o roteiro ao vivo desde o início e avançar automaticamente</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>O QIV vai colocar esta ordem do culto no ar automaticamente no horário escolhido.</translation>
    </message>
    <message>
        <source>QIV will take this event plan On Air automatically at the chosen time.</source>
        <translation>O QIV vai colocar este plano do evento no ar automaticamente no horário escolhido.</translation>
    </message>
    <message>
        <source>QIV will take this lesson plan On Air automatically at the chosen time.</source>
        <translation>O QIV vai colocar este plano de aula no ar automaticamente no horário escolhido.</translation>
    </message>
    <message>
        <source>QIV will take this running order On Air automatically at the chosen time.</source>
        <translation>O QIV vai colocar esta ordem do espetáculo no ar automaticamente no horário escolhido.</translation>
    </message>
    <message>
        <source>QIV will take this rundown On Air automatically at the chosen time.</source>
        <translation>O QIV vai colocar este roteiro no ar automaticamente no horário escolhido.</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Igreja</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Educação</translation>
    </message>
    <message>
        <source>Stage (theatre)</source>
        <translation>Palco (teatro)</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>TV / Transmissão</translation>
    </message>
</context>
<context>
    <name>qiv::NdiSender</name>
    <message>
        <source>NDI runtime not found — install NDI, then relaunch QIV.</source>
        <translation>Runtime NDI não encontrado — instale o NDI e abra o QIV de novo.</translation>
    </message>
    <message>
        <source>NDI sender could not be created.</source>
        <translation>Não foi possível criar o emissor NDI.</translation>
    </message>
    <message>
        <source>NDI sender did not stop cleanly; left running to avoid a crash.</source>
        <translation>O emissor NDI não parou direito; foi deixado rodando para evitar um travamento.</translation>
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
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Jordan Ellis</source>
        <translation>Jordan Ellis</translation>
    </message>
    <message>
        <source>Senior Pastor</source>
        <translation>Pastor titular</translation>
    </message>
    <message>
        <source>Welcome Home</source>
        <translation>Bem-vindo de volta</translation>
    </message>
    <message>
        <source>Sunday Service · 10 am</source>
        <translation>Culto de domingo · 10h</translation>
    </message>
    <message>
        <source>Love God</source>
        <translation>Amar a Deus</translation>
    </message>
    <message>
        <source>Love people</source>
        <translation>Amar as pessoas</translation>
    </message>
    <message>
        <source>Serve the city</source>
        <translation>Servir a cidade</translation>
    </message>
    <message>
        <source>Do all the good you can, by all the means you can.</source>
        <translation>Faça todo o bem que puder, por todos os meios que puder.</translation>
    </message>
    <message>
        <source>Join us after the service for food and friends.</source>
        <translation>Fique com a gente depois do culto para um lanche e comunhão.</translation>
    </message>
    <message>
        <source>Sunday · 4 pm · Hall B</source>
        <translation>Domingo · 16h · Salão B</translation>
    </message>
    <message>
        <source>Thank you for serving</source>
        <translation>Obrigado por servir</translation>
    </message>
    <message>
        <source>Verse 1</source>
        <translation>Estrofe 1</translation>
    </message>
    <message>
        <source>Amazing grace, how sweet the sound</source>
        <translation>Maravilhosa graça, tão doce o som</translation>
    </message>
    <message>
        <source>That saved a wretch like me</source>
        <translation>que salvou um pecador como eu</translation>
    </message>
    <message>
        <source>I once was lost, but now am found</source>
        <translation>Perdido estava, mas Ele me achou</translation>
    </message>
    <message>
        <source>For God so loved the world, that he gave his only begotten Son…</source>
        <translation>Porque Deus amou o mundo de tal maneira que deu o seu Filho unigênito…</translation>
    </message>
</context>
<context>
    <name>qiv::OnboardingDialog</name>
    <message>
        <source>Welcome to QIV Vavozarar</source>
        <translation>Bem-vindo ao QIV Vavozarar</translation>
    </message>
    <message>
        <source>QIV runs your service — songs, scripture, and sermon — on the audience and stage screens, and can FOLLOW along on its own by listening. This quick tour covers the dashboard&apos;s main areas. You can reopen it any time from Help → Welcome Tour.</source>
        <translation>O QIV conduz o seu culto — músicas, Escrituras e pregação — nas telas do público e do palco, e pode SEGUIR sozinho ouvindo. Este tour rápido mostra as principais áreas do painel. Você pode abri-lo de novo a qualquer hora em Ajuda → Tour de boas-vindas.</translation>
    </message>
    <message>
        <source>Press Ctrl+K any time to open the command palette.</source>
        <translation>Aperte Ctrl+K a qualquer hora para abrir a paleta de comandos.</translation>
    </message>
    <message>
        <source>Library &amp; service plan</source>
        <translation>Biblioteca &amp; plano do culto</translation>
    </message>
    <message>
        <source>The left rail is your LIBRARY of songs and scripture. Drag an item — or click the + — to add it to the CUE PLAN (your run sheet, top to bottom). Make a new song with paste-the-lyrics (File → New Song); QIV auto-splits it into Verse / Chorus / Bridge.</source>
        <translation>A barra da esquerda é a sua BIBLIOTECA de músicas e Escrituras. Arraste um item — ou clique no + — para adicioná-lo ao ROTEIRO (seu roteiro, de cima para baixo). Crie uma música nova colando a letra (Arquivo → Nova música); o QIV a divide sozinho em Estrofe / Refrão / Ponte.</translation>
    </message>
    <message>
        <source>Right-click a library song to Edit it, or Import ChordPro / ProRevozoruv / CCLI / QIV V1.</source>
        <translation>Clique com o botão direito numa música da biblioteca para editá-la, ou importe ChordPro / ProRevozoruv / CCLI / QIV V1.</translation>
    </message>
    <message>
        <source>Going live</source>
        <translation>Indo ao vivo</translation>
    </message>
    <message>
        <source>Single-click a cue or a slide tile to take it LIVE to the audience instantly. The big PROGRAM monitor on the right shows exactly what the congregation sees. Use CLEAR / BLACK to cut a screen, and AUD / STG to enable each output.</source>
        <translation>Um clique num item ou numa miniatura de slide põe ao VIVO para o público na hora. O monitor grande de PROGRAMA à direita mostra exatamente o que a congregação vê. Use LIMPAR / PRETO para cortar uma tela, e PÚB / PAL para ativar cada saída.</translation>
    </message>
    <message>
        <source>The program monitor, NDI feed and recording all mirror the audience theme — what you see is what they get.</source>
        <translation>O monitor de programa, o sinal NDI e a gravação espelham o tema do público — o que você vê é o que eles veem.</translation>
    </message>
    <message>
        <source>AI auto-follow</source>
        <translation>Acompanhamento automático com IA</translation>
    </message>
    <message>
        <source>Press LISTENING to start detection. QIV transcribes the mic and follows along: it matches sung LYRICS to your songs and advances slides, and detects Bible references the moment they&apos;re spoken. It listens on this computer with the built-in English model, or with a Whisper model placed in the models folder; Detection settings name the engine and offer Deepgram (cloud).</source>
        <translation>Aperte OUVINDO para iniciar a detecção. O QIV transcreve o microfone e acompanha: relaciona a LETRA cantada com suas músicas e avança os slides, e detecta referências bíblicas no momento em que são faladas. Ele ouve neste computador com o modelo em inglês incluído, ou com um modelo Whisper colocado na pasta models; as Configurações de detecção mostram o mecanismo e oferecem o Deepgram (nuvem).</translation>
    </message>
    <message>
        <source>Auto mode handles both songs and scripture; switch to SONG or BIBLE to focus one.</source>
        <translation>O modo automático cuida de músicas e Escrituras; mude para MÚSICA ou BÍBLIA para focar em um.</translation>
    </message>
    <message>
        <source>Acoustic song ID + tap-to-learn</source>
        <translation>ID acústico de músicas + aprender tocando</translation>
    </message>
    <message>
        <source>In Detection settings → Song Bank, add your own recordings so QIV recognizes a song by sound (great for original and studio tracks). To make slides follow one precisely, right-click the song → Learn Timing, play the recording, and tap once at each slide — it then follows itself on playback.</source>
        <translation>Em Configurações de detecção → Banco de músicas, adicione suas próprias gravações para o QIV reconhecer uma música pelo som (ótimo para faixas originais e de estúdio). Para os slides acompanharem uma com precisão, clique com o botão direito na música → Aprender tempos, toque a gravação e toque uma vez em cada slide — depois ela se acompanha sozinha na reprodução.</translation>
    </message>
    <message>
        <source>Live band singing? Lyric-following handles that automatically — no timing needed.</source>
        <translation>Banda cantando ao vivo? O acompanhamento da letra cuida disso automaticamente — sem precisar de tempos.</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Escrituras</translation>
    </message>
    <message>
        <source>Say a reference (&quot;John 3:16&quot;) and it displays; say &quot;verse 10, verse 11&quot; and it advances within the chapter. The BIBLE tab has search, passages and multiple translations.</source>
        <translation>Diga uma referência (&quot;João 3:16&quot;) e ela aparece; diga &quot;versículo 10, versículo 11&quot; e avança dentro do capítulo. A aba BÍBLIA tem busca, passagens e várias versões.</translation>
    </message>
    <message>
        <source>Settings → auto-program lets confident references display without a confirm tap.</source>
        <translation>Configurações → programa automático deixa as referências com certeza aparecerem sem toque de confirmação.</translation>
    </message>
    <message>
        <source>Themes &amp; looks</source>
        <translation>Temas &amp; visuais</translation>
    </message>
    <message>
        <source>Style the audience output in THEME / LOOKS — fonts, colors, backgrounds, alignment — per content type (lyrics vs scripture). A cue can carry its own theme. Right-click the program monitor to pick a neutral backdrop just for your monitor.</source>
        <translation>Estilize a saída do público em TEMA / VISUAIS — fontes, cores, fundos, alinhamento — por tipo de conteúdo (letras ou Escrituras). Um item pode ter seu próprio tema. Clique com o botão direito no monitor de programa para escolher um fundo neutro só para o seu monitor.</translation>
    </message>
    <message>
        <source>Looks let you switch a whole visual scene (theme + layers) with one click.</source>
        <translation>Os visuais deixam você trocar uma cena visual inteira (tema + camadas) com um clique.</translation>
    </message>
    <message>
        <source>Record &amp; AI sermon notes</source>
        <translation>Gravação &amp; notas da pregação com IA</translation>
    </message>
    <message>
        <source>REC captures the sermon: the words, a chapter mark for each cue, and the audio as a WAV from the listening microphone (REC starts listening if it&apos;s off). Right-click REC for &apos;Transcript only&apos; if you don&apos;t need the audio. Afterwards, Past Recordings can export the transcript (TXT/SRT) and generate AI SERMON NOTES — theme, key scriptures, main points and summary — saved as a text file.</source>
        <translation>GRAV captura a pregação: as palavras, uma marca de capítulo a cada item e o áudio como WAV do microfone de escuta (GRAV começa a ouvir se estiver desligado). Clique com o botão direito em GRAV para &apos;Só transcrição&apos; se não precisar do áudio. Depois, Gravações anteriores pode exportar a transcrição (TXT/SRT) e gerar NOTAS DA PREGAÇÃO com IA — tema, textos bíblicos principais, pontos principais e resumo — salvas como arquivo de texto.</translation>
    </message>
    <message>
        <source>The transcript is captured whenever detection is running during a recording.</source>
        <translation>A transcrição é capturada sempre que a detecção está rodando durante uma gravação.</translation>
    </message>
    <message>
        <source>Outputs, NDI &amp; streaming</source>
        <translation>Saídas, NDI &amp; transmissão</translation>
    </message>
    <message>
        <source>In Screen Setup, map physical displays to outputs (audience / stage). QIV can send the program as NDI to OBS/vMix, record or stream it via RTMP, and take camera / DeckLink SDI / NDI as a video input. Download optional models and Bible packs from Extras Download.</source>
        <translation>Em Configuração de telas, associe as telas físicas às saídas (público / palco). O QIV pode enviar o programa como NDI para o OBS/vMix, gravá-lo ou transmiti-lo por RTMP, e receber câmera / DeckLink SDI / NDI como entrada de vídeo. Baixe modelos opcionais e pacotes de Bíblias em Download de extras.</translation>
    </message>
    <message>
        <source>No second monitor? Disable an output and QIV previews it internally so you can rehearse.</source>
        <translation>Sem segundo monitor? Desative uma saída e o QIV mostra a prévia dela internamente para você ensaiar.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>qiv::OpenSourceLicensesDialog</name>
    <message>
        <source>Open Source Licenses</source>
        <translation>Licenças de código aberto</translation>
    </message>
    <message>
        <source>QIV Vavozarar includes the following third-party software.</source>
        <translation>O QIV Vavozarar inclui o seguinte software de terceiros.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>The licence notices are missing from this copy of QIV Vavozarar — reinstall it to restore them.</source>
        <translation>Os avisos de licença estão faltando nesta cópia do QIV Vavozarar — reinstale-o para restaurá-los.</translation>
    </message>
</context>
<context>
    <name>qiv::OperatorVoiceController</name>
    <message>
        <source>Voice commands need on-device Whisper, which this build doesn&apos;t include.</source>
        <translation>Os comandos de voz precisam do Whisper no computador, que esta versão não inclui.</translation>
    </message>
    <message>
        <source>Voice commands need a Whisper model. Choose one in Detection Settings.</source>
        <translation>Os comandos de voz precisam de um modelo Whisper. Escolha um nas Configurações de detecção.</translation>
    </message>
    <message>
        <source>The voice-command model could not be loaded.</source>
        <translation>Não foi possível carregar o modelo de comandos de voz.</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>Nenhum microfone pôde ser aberto para os comandos de voz. Verifique se há um conectado e escolhido nas Configurações de detecção.</translation>
    </message>
    <message>
        <source>Heard:</source>
        <translation>Ouvido:</translation>
    </message>
</context>
<context>
    <name>qiv::OutputKindLabel</name>
    <message>
        <source>not connected</source>
        <translation>não conectado</translation>
    </message>
</context>
<context>
    <name>qiv::OutputPanel</name>
    <message>
        <source>Watch what any screen is sending out. Watching never changes what is live or streamed.</source>
        <translation>Veja o que qualquer tela está enviando. Ver nunca muda o que está ao vivo ou na transmissão.</translation>
    </message>
    <message>
        <source>TIMERS</source>
        <translation>CRONÔMETROS</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>MENSAGENS</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>MACROS</translation>
    </message>
    <message>
        <source>LANES</source>
        <translation>FAIXAS</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>ZONAS</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>ITEM</translation>
    </message>
    <message>
        <source>SHOW</source>
        <translation>MOSTRAR</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>PRETO</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>SAÍDA</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>LIMPAR</translation>
    </message>
    <message>
        <source>Stop showing any content — clears slide, media, blanks, and quick screen.</source>
        <translation>Parar de mostrar qualquer conteúdo — limpa slide, mídia, telas pretas e tela rápida.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>AO VIVO</translation>
    </message>
    <message>
        <source>TAKE</source>
        <translation>EXIBIR</translation>
    </message>
    <message>
        <source>Advance to next slide (→)</source>
        <translation>Avançar para o próximo slide (→)</translation>
    </message>
    <message>
        <source>CLEAR TARGETS</source>
        <translation>LIMPAR DESTINOS</translation>
    </message>
    <message>
        <source>LAYERS</source>
        <translation>CAMADAS</translation>
    </message>
    <message>
        <source>TXT</source>
        <translation>TXT</translation>
    </message>
    <message>
        <source>Hide the slide text on the target output(s). Click again to restore.</source>
        <translation>Oculta o texto do slide na(s) saída(s) de destino. Clique de novo para restaurar.</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MÍDIA</translation>
    </message>
    <message>
        <source>Clear the media/video layer on the target output(s). Click again to restore.</source>
        <translation>Limpa a camada de mídia/vídeo na(s) saída(s) de destino. Clique de novo para restaurar.</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>TARJA</translation>
    </message>
    <message>
        <source>Hide the lower third. Click again to bring it back.</source>
        <translation>Oculta a tarja. Clique de novo para trazê-la de volta.</translation>
    </message>
    <message>
        <source>ALL CLR</source>
        <translation>LIMPAR TUDO</translation>
    </message>
    <message>
        <source>Clear all content layers at once (slide, media, video, lower third, messages). Tap again to restore.</source>
        <translation>Limpa todas as camadas de conteúdo de uma vez (slide, mídia, vídeo, tarja, mensagens). Toque de novo para restaurar.</translation>
    </message>
    <message>
        <source>RESTORE</source>
        <translation>RESTAURAR</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>SAÍDAS</translation>
    </message>
    <message>
        <source>Hard-disable every %1 output (closes its window). Distinct from CLEAR/BLACK which just blanks the lane.</source>
        <translation>Desativa de vez cada saída %1 (fecha a janela dela). Diferente de LIMPAR/PRETO, que só apaga a faixa.</translation>
    </message>
    <message>
        <source>Select a song cue to edit lyric presentation.</source>
        <translation>Selecione um item de música para editar como a letra é apresentada.</translation>
    </message>
    <message>
        <source>LYRICS</source>
        <translation>LETRA</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCIDADE</translation>
    </message>
    <message>
        <source>Lines per second. 0 leaves it on auto (matcher-driven).</source>
        <translation>Linhas por segundo. 0 deixa no automático (guiado pelo reconhecimento).</translation>
    </message>
    <message>
        <source>Save current state</source>
        <translation>Salvar o estado atual</translation>
    </message>
    <message>
        <source>Capture cursor + look + blank + lane state as a new scene group</source>
        <translation>Captura cursor + visual + tela preta + estado das faixas como um novo grupo de cenas</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>Nome da cena</translation>
    </message>
    <message>
        <source>No scene groups defined. Use “Save current state” to capture the live cursor, look, blank, and lane state into a new scene group.</source>
        <translation>Nenhum grupo de cenas definido. Use “Salvar o estado atual” para capturar o cursor ao vivo, o visual, a tela preta e o estado das faixas num novo grupo de cenas.</translation>
    </message>
    <message>
        <source>ROUTE</source>
        <translation>ROTA</translation>
    </message>
    <message>
        <source>Broadcast to every output (audience + stage)</source>
        <translation>Enviar para todas as saídas (público + palco)</translation>
    </message>
    <message>
        <source>Stage display only — operator → speaker channel</source>
        <translation>Só tela de palco — canal do operador para o orador</translation>
    </message>
    <message>
        <source>Audience only — ticker/announcement on the projector</source>
        <translation>Só público — letreiro/aviso no projetor</translation>
    </message>
    <message>
        <source>Type a quick screen message…</source>
        <translation>Digite uma mensagem de tela rápida…</translation>
    </message>
    <message>
        <source>Save current message as a preset</source>
        <translation>Salvar a mensagem atual como predefinição</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Nome da predefinição</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Quick Screen is live</source>
        <translation>A tela rápida está ao vivo</translation>
    </message>
    <message>
        <source>PRESETS</source>
        <translation>PREDEFINIÇÕES</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Excluir predefinição</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>RECENTES</translation>
    </message>
    <message>
        <source>CLEAR ALL</source>
        <translation>LIMPAR TUDO</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>PARADO</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vazio)</translation>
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
        <translation>CRONÔMETRO DO ORADOR</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>Parar cronômetro</translation>
    </message>
    <message>
        <source>START SPEAKER TIMER</source>
        <translation>INICIAR CRONÔMETRO DO ORADOR</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DURAÇÃO</translation>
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
        <translation>EXIBIÇÃO DO CRONÔMETRO</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>TAMANHO</translation>
    </message>
    <message>
        <source>TIME-UP</source>
        <translation>TEMPO ESGOTADO</translation>
    </message>
    <message>
        <source>TIME UP</source>
        <translation>ACABOU O TEMPO</translation>
    </message>
    <message>
        <source>ROUTE %1</source>
        <translation>ROTA %1</translation>
    </message>
    <message>
        <source>CURRENT CUE — AUTO-ADVANCING IN</source>
        <translation>ITEM ATUAL — AVANÇO AUTOMÁTICO EM</translation>
    </message>
    <message>
        <source>CURRENT CUE — manual advance only</source>
        <translation>ITEM ATUAL — só avanço manual</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>Nenhum item ao vivo</translation>
    </message>
    <message>
        <source>No cues with auto-advance set. Add one in the cue editor (per-cue &quot;Auto Advance&quot; seconds).</source>
        <translation>Nenhum item com avanço automático. Adicione um no editor de itens (segundos de &quot;Avanço automático&quot; por item).</translation>
    </message>
    <message>
        <source>AUTO-ADVANCE CUES</source>
        <translation>ITENS COM AVANÇO AUTOMÁTICO</translation>
    </message>
    <message>
        <source>TRANSCRIPT</source>
        <translation>TRANSCRIÇÃO</translation>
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
        <translation>TRANSCRIÇÃO PARADA</translation>
    </message>
    <message>
        <source>Start detection to see live transcription</source>
        <translation>Inicie a detecção para ver a transcrição ao vivo</translation>
    </message>
    <message>
        <source>Sermon outline, scripture references, key points…</source>
        <translation>Esboço da pregação, referências bíblicas, pontos-chave…</translation>
    </message>
    <message>
        <source>Operator scratchpad — pre-service reminders, cue tweaks, audio notes…</source>
        <translation>Bloco do operador — lembretes antes do culto, ajustes de itens, notas de áudio…</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>MICROFONE PERDIDO</translation>
    </message>
    <message>
        <source>TRANSCRIPT LIVE</source>
        <translation>TRANSCRIÇÃO AO VIVO</translation>
    </message>
    <message>
        <source>The detection microphone is gone. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>O microfone da detecção sumiu. O QIV não ouve nada até ele voltar; PARAR encerra a escuta.</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Ouvindo…</translation>
    </message>
    <message>
        <source>Play / pause (Space)</source>
        <translation>Reproduzir / pausar (Espaço)</translation>
    </message>
    <message>
        <source>Drag to scrub the live video</source>
        <translation>Arraste para percorrer o vídeo ao vivo</translation>
    </message>
    <message>
        <source>Output volume — click to set. This shows the volume, not the signal level.</source>
        <translation>Volume de saída — clique para ajustar. Mostra o volume, não o nível do sinal.</translation>
    </message>
    <message>
        <source>Loop this video</source>
        <translation>Repetir este vídeo</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Silenciar / ativar som</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>MUDO</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>LIG</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>Nível de %1</translation>
    </message>
    <message>
        <source>No zones yet. Open Venues (Ctrl+Shift+V), Initialize a room model, Add Zone, then Switch to this venue.</source>
        <translation>Ainda não há zonas. Abra Locais (Ctrl+Shift+V), inicialize um modelo de sala, adicione uma zona e depois troque para este local.</translation>
    </message>
    <message>
        <source>Slide cuts</source>
        <translation>Por slide</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>Rolagem</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>SEM SOM</translation>
    </message>
    <message numerus="yes">
        <source>Trigger %n action(s)</source>
        <translation>
            <numerusform>Disparar %n ação</numerusform>
            <numerusform>Disparar %n ações</numerusform>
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
        <translation>Gravações anteriores</translation>
    </message>
    <message>
        <source>PAST RECORDINGS</source>
        <translation>GRAVAÇÕES ANTERIORES</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>No recordings yet.</source>
        <translation>Nenhuma gravação ainda.</translation>
    </message>
    <message>
        <source>Hit the REC button in the toolbar to start one.</source>
        <translation>Aperte o botão GRAV na barra de ferramentas para começar uma.</translation>
    </message>
    <message>
        <source>No transcript — run detection while recording to capture it.</source>
        <translation>Sem transcrição — rode a detecção enquanto grava para capturá-la.</translation>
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
            <numerusform>%n linha de transcrição</numerusform>
            <numerusform>%n linhas de transcrição</numerusform>
        </translation>
    </message>
    <message>
        <source>Show the audio in the file manager</source>
        <translation>Mostrar o áudio no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Transcript-only — no audio file.</source>
        <translation>Só transcrição — sem arquivo de áudio.</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Legendas</translation>
    </message>
    <message>
        <source>Export chapter markers as SRT / VTT.</source>
        <translation>Exportar as marcas de capítulo como SRT / VTT.</translation>
    </message>
    <message>
        <source>No chapter markers — captions would be empty.</source>
        <translation>Sem marcas de capítulo — as legendas ficariam vazias.</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcrição</translation>
    </message>
    <message>
        <source>Export the full spoken transcript as TXT + SRT.</source>
        <translation>Exportar toda a transcrição falada como TXT + SRT.</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>Gravando arquivo…</translation>
    </message>
    <message>
        <source>AI Notes</source>
        <translation>Notas com IA</translation>
    </message>
    <message>
        <source>Generate structured sermon notes from the transcript with AI, saved as a .txt.</source>
        <translation>Gerar com IA notas da pregação organizadas a partir da transcrição, salvas como .txt.</translation>
    </message>
    <message>
        <source>Export Recording Captions</source>
        <translation>Exportar legendas da gravação</translation>
    </message>
    <message>
        <source>SubRip captions (*.srt);;WebVTT captions (*.vtt)</source>
        <translation>Legendas SubRip (*.srt);;Legendas WebVTT (*.vtt)</translation>
    </message>
    <message>
        <source>Captions saved</source>
        <translation>Legendas salvas</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1.</source>
        <translation>Não foi possível gravar %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write the transcript files.</source>
        <translation>Não foi possível gravar os arquivos de transcrição.</translation>
    </message>
    <message>
        <source>Transcript saved</source>
        <translation>Transcrição salva</translation>
    </message>
    <message>
        <source>Recording has no captured transcript. Run detection while recording to capture it.</source>
        <translation>A gravação não tem transcrição capturada. Rode a detecção enquanto grava para capturá-la.</translation>
    </message>
    <message>
        <source>Sign in to your QIV account to make AI sermon notes.</source>
        <translation>Entre na sua conta QIV para fazer notas da pregação com IA.</translation>
    </message>
    <message>
        <source>The recording is too short to make notes from.</source>
        <translation>A gravação é curta demais para fazer notas.</translation>
    </message>
    <message>
        <source>Sign out and sign in again to refresh your QIV account.</source>
        <translation>Saia e entre de novo para atualizar sua conta QIV.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make sermon notes. Check your internet connection and try again.</source>
        <translation>Não foi possível fazer as notas da pregação. Verifique sua conexão com a internet e tente de novo.</translation>
    </message>
    <message>
        <source>Something in this recording looked like an instruction to the AI, so the QIV service refused it. If it was ordinary speech, please tell QIV support.</source>
        <translation>Algo nesta gravação parecia uma instrução para a IA, por isso o serviço do QIV recusou. Se era fala comum, avise o suporte do QIV.</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make notes right now. Try again in a moment.</source>
        <translation>O serviço do QIV não conseguiu fazer as notas agora. Tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>SERMON NOTES — %1</source>
        <translation>NOTAS DA PREGAÇÃO — %1</translation>
    </message>
    <message>
        <source>Generated by QIV from the recorded transcript.</source>
        <translation>Gerado pelo QIV a partir da transcrição gravada.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save sermon notes: %1</source>
        <translation>Não foi possível salvar as notas da pregação: %1</translation>
    </message>
    <message>
        <source>Sermon notes saved</source>
        <translation>Notas da pregação salvas</translation>
    </message>
</context>
<context>
    <name>qiv::PixabayBrowserDialog</name>
    <message>
        <source>Stock Media</source>
        <translation>Mídia de banco</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search or pick a category.</source>
        <translation>Busque ou escolha uma categoria.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Pixabay: %1</source>
        <translation>Pixabay: %1</translation>
    </message>
    <message>
        <source>Added to media library: %1</source>
        <translation>Adicionado à biblioteca de mídia: %1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Nenhum resultado.</translation>
    </message>
    <message>
        <source>Can&apos;t create %1</source>
        <translation>Não é possível criar %1</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Não é possível gravar %1</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Baixando…</translation>
    </message>
    <message>
        <source>STOCK MEDIA · PIXABAY</source>
        <translation>MÍDIA DE BANCO · PIXABAY</translation>
    </message>
    <message>
        <source>Stock media needs a Pixabay API key. Add it as %1 (or the QIV_PIXABAY_KEY env var) — get a free key at %2.</source>
        <translation>As mídias de banco precisam de uma chave de API do Pixabay. Adicione-a como %1 (ou na variável de ambiente QIV_PIXABAY_KEY) — obtenha uma chave gratuita em %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n results — click to add to the media library.</source>
        <translation>
            <numerusform>%n resultado — clique para adicionar à biblioteca de mídia.</numerusform>
            <numerusform>%n resultados — clique para adicionar à biblioteca de mídia.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PlanningCenterDialog</name>
    <message>
        <source>Import from Planning Center</source>
        <translation>Importar do Planning Center</translation>
    </message>
    <message>
        <source>Pull a plan&apos;s order of service in as cues. Read-only — nothing is written back to Planning Center.</source>
        <translation>Traz a ordem do culto de um plano como itens. Só leitura — nada é gravado de volta no Planning Center.</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>Conectado ao Planning Center</translation>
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
        <translation>Entre com o Planning Center no seu navegador e depois volte ao QIV. Só um token de acesso revogável é guardado.</translation>
    </message>
    <message>
        <source>USE A PERSONAL ACCESS TOKEN INSTEAD</source>
        <translation>USAR UM TOKEN DE ACESSO PESSOAL</translation>
    </message>
    <message>
        <source>App ID</source>
        <translation>App ID</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Segredo</translation>
    </message>
    <message>
        <source>Use Token</source>
        <translation>Usar token</translation>
    </message>
    <message>
        <source>Generate a token →</source>
        <translation>Gerar um token →</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Culto</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Import Plan</source>
        <translation>Importar plano</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Loading plans…</source>
        <translation>Carregando planos…</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Importando…</translation>
    </message>
    <message>
        <source>Waiting for the browser…</source>
        <translation>Aguardando o navegador…</translation>
    </message>
    <message>
        <source>The App ID and Secret couldn&apos;t be kept on this computer.</source>
        <translation>Não foi possível guardar o App ID e o Segredo neste computador.</translation>
    </message>
    <message numerus="yes">
        <source>%n service type(s)</source>
        <translation>
            <numerusform>%n tipo de culto</numerusform>
            <numerusform>%n tipos de culto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plan(s)</source>
        <translation>
            <numerusform>%n plano</numerusform>
            <numerusform>%n planos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n item(s) as a new plan.</source>
        <translation>
            <numerusform>%n item importado como um novo plano.</numerusform>
            <numerusform>%n itens importados como um novo plano.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PowerPointImporter</name>
    <message>
        <source>Couldn&apos;t open the .pptx.</source>
        <translation>Não foi possível abrir o .pptx.</translation>
    </message>
    <message>
        <source>No slides found in the .pptx.</source>
        <translation>Nenhum slide encontrado no .pptx.</translation>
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
        <translation>Gerenciador de pregação</translation>
    </message>
    <message>
        <source>PREACHING MANAGER</source>
        <translation>GERENCIADOR DE PREGAÇÃO</translation>
    </message>
    <message>
        <source>OUTLINE</source>
        <translation>ESBOÇO</translation>
    </message>
    <message>
        <source>AI ASSIST</source>
        <translation>ASSISTENTE DE IA</translation>
    </message>
    <message>
        <source>Outline, scripture references, key points. Saved to the presentation file.</source>
        <translation>Esboço, referências bíblicas, pontos-chave. Salvo no arquivo da apresentação.</translation>
    </message>
    <message>
        <source>Anthropic-assisted outline expansion. Sends only what you type below; nothing else.</source>
        <translation>Ampliação do esboço com ajuda da Anthropic. Envia só o que você digitar abaixo; nada mais.</translation>
    </message>
    <message>
        <source>e.g. Hebrews 11:1-3</source>
        <translation>ex.: Hebreus 11:1-3</translation>
    </message>
    <message>
        <source>SCRIPTURE / TEXT</source>
        <translation>ESCRITURA / TEXTO</translation>
    </message>
    <message>
        <source>e.g. faith as confidence</source>
        <translation>ex.: a fé como certeza</translation>
    </message>
    <message>
        <source>ANGLE / THEME</source>
        <translation>ÂNGULO / TEMA</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Gerar</translation>
    </message>
    <message>
        <source>Append to outline</source>
        <translation>Acrescentar ao esboço</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>qiv::PreferencesDialog</name>
    <message numerus="yes">
        <source>%n chapter(s) from online Bibles are saved on this computer (%1).</source>
        <translation>
            <numerusform>%n capítulo de Bíblias on-line está salvo neste computador (%1).</numerusform>
            <numerusform>%n capítulos de Bíblias on-line estão salvos neste computador (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This deletes the %n chapter(s) (%1) saved from online Bibles such as NIV or ESV. Bibles that came with QIV or that you downloaded stay. A deleted chapter downloads again the next time you open it.</source>
        <translation>
            <numerusform>Isto exclui o capítulo (%1) salvo de Bíblias on-line como NVI ou ESV. As Bíblias que vieram com o QIV ou que você baixou ficam. Um capítulo excluído é baixado de novo na próxima vez que você o abrir.</numerusform>
            <numerusform>Isto exclui os %n capítulos (%1) salvos de Bíblias on-line como NVI ou ESV. As Bíblias que vieram com o QIV ou que você baixou ficam. Um capítulo excluído é baixado de novo na próxima vez que você o abrir.</numerusform>
        </translation>
    </message>
    <message>
        <source>Shared Library</source>
        <translation>Biblioteca compartilhada</translation>
    </message>
    <message>
        <source>Each computer keeps its own screens and audio devices for a venue. Pictures and videos aren&apos;t shared yet: they stay on each computer.</source>
        <translation>Cada computador mantém as próprias telas e dispositivos de áudio de um local. Imagens e vídeos ainda não são compartilhados: ficam em cada computador.</translation>
    </message>
    <message>
        <source>Sync this computer&apos;s library</source>
        <translation>Sincronizar a biblioteca deste computador</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Sincronizar agora</translation>
    </message>
    <message>
        <source>It never syncs during a service: it waits until the service ends.</source>
        <translation>Nunca sincroniza durante um culto: espera o culto terminar.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>PREFERENCES</source>
        <translation>PREFERÊNCIAS</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bíblia</translation>
    </message>
    <message>
        <source>ATEM</source>
        <translation>ATEM</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>AVANÇADO</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Detecção</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>Show advanced</source>
        <translation>Mostrar avançado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>qiv::PresentationDialog</name>
    <message>
        <source>Edit Presentation</source>
        <translation>Editar apresentação</translation>
    </message>
    <message>
        <source>New Presentation</source>
        <translation>Nova apresentação</translation>
    </message>
    <message>
        <source>EDIT PRESENTATION</source>
        <translation>EDITAR APRESENTAÇÃO</translation>
    </message>
    <message>
        <source>NEW PRESENTATION</source>
        <translation>NOVA APRESENTAÇÃO</translation>
    </message>
    <message>
        <source>Updates Library + placed cues</source>
        <translation>Atualiza a Biblioteca + itens colocados</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>Salvo na Biblioteca</translation>
    </message>
    <message>
        <source>Presentation title</source>
        <translation>Título da apresentação</translation>
    </message>
    <message>
        <source>Add Slide</source>
        <translation>Adicionar slide</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Salvar alterações</translation>
    </message>
    <message>
        <source>Add Presentation</source>
        <translation>Adicionar apresentação</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Remove slide</source>
        <translation>Remover slide</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>Este slide é uma imagem. A imagem fica como está; você pode adicionar notas do orador.</translation>
    </message>
    <message>
        <source>Words on screen</source>
        <translation>Palavras na tela</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>NOTAS DO ORADOR</translation>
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
        <translation>Texto limpo</translation>
    </message>
    <message>
        <source>Solid Band</source>
        <translation>Faixa sólida</translation>
    </message>
    <message>
        <source>Gradient Fade</source>
        <translation>Degradê</translation>
    </message>
    <message>
        <source>Parallel Lines</source>
        <translation>Linhas paralelas</translation>
    </message>
    <message>
        <source>Rise &amp; Reveal</source>
        <translation>Subir e revelar</translation>
    </message>
    <message>
        <source>Word by Word</source>
        <translation>Palavra por palavra</translation>
    </message>
    <message>
        <source>Accent Wipe</source>
        <translation>Varredura de destaque</translation>
    </message>
    <message>
        <source>Lines Draw Out</source>
        <translation>Linhas se estendem</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Surgir</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Drop in</source>
        <translation>Cair</translation>
    </message>
    <message>
        <source>Slide from left</source>
        <translation>Deslizar da esquerda</translation>
    </message>
    <message>
        <source>Slide from right</source>
        <translation>Deslizar da direita</translation>
    </message>
    <message>
        <source>Wipe right</source>
        <translation>Varrer para a direita</translation>
    </message>
    <message>
        <source>Wipe left</source>
        <translation>Varrer para a esquerda</translation>
    </message>
    <message>
        <source>Wipe up</source>
        <translation>Varrer para cima</translation>
    </message>
    <message>
        <source>Wipe down</source>
        <translation>Varrer para baixo</translation>
    </message>
    <message>
        <source>Emerge upward</source>
        <translation>Emergir para cima</translation>
    </message>
    <message>
        <source>Emerge downward</source>
        <translation>Emergir para baixo</translation>
    </message>
    <message>
        <source>Emerge rightward</source>
        <translation>Emergir para a direita</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>Saltar</translation>
    </message>
    <message>
        <source>Grow from centre</source>
        <translation>Crescer do centro</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>Entrar em foco</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Sumir</translation>
    </message>
    <message>
        <source>Drop away</source>
        <translation>Cair e sair</translation>
    </message>
    <message>
        <source>Rise away</source>
        <translation>Subir e sair</translation>
    </message>
    <message>
        <source>Slide to left</source>
        <translation>Deslizar para a esquerda</translation>
    </message>
    <message>
        <source>Slide to right</source>
        <translation>Deslizar para a direita</translation>
    </message>
    <message>
        <source>Sink downward</source>
        <translation>Afundar para baixo</translation>
    </message>
    <message>
        <source>Sink upward</source>
        <translation>Afundar para cima</translation>
    </message>
    <message>
        <source>Sink leftward</source>
        <translation>Afundar para a esquerda</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Encolher</translation>
    </message>
    <message>
        <source>Blur out</source>
        <translation>Desfocar</translation>
    </message>
    <message>
        <source>Reference Tab</source>
        <translation>Aba de referência</translation>
    </message>
    <message>
        <source>Quote Card</source>
        <translation>Cartão de citação</translation>
    </message>
    <message>
        <source>Wide Band</source>
        <translation>Faixa larga</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Tab Drop</source>
        <translation>Aba que cai</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Máquina de escrever</translation>
    </message>
    <message>
        <source>Ribbon Unfold</source>
        <translation>Fita que se desdobra</translation>
    </message>
    <message>
        <source>Reference First</source>
        <translation>Referência primeiro</translation>
    </message>
    <message>
        <source>Classic Bar</source>
        <translation>Barra clássica</translation>
    </message>
    <message>
        <source>Full-Width Band</source>
        <translation>Faixa em toda a largura</translation>
    </message>
    <message>
        <source>Name Bug</source>
        <translation>Etiqueta de nome</translation>
    </message>
    <message>
        <source>Centered Card</source>
        <translation>Cartão centralizado</translation>
    </message>
    <message>
        <source>Wipe Bar</source>
        <translation>Barra de varredura</translation>
    </message>
    <message>
        <source>Line Draw</source>
        <translation>Traço de linha</translation>
    </message>
    <message>
        <source>Split Bar</source>
        <translation>Barra dividida</translation>
    </message>
    <message>
        <source>Glass Panel</source>
        <translation>Painel de vidro</translation>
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
        <translation>Perfil social</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>Letreiro</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruv6Importer</name>
    <message>
        <source>Couldn&apos;t read %1 as text.</source>
        <translation>Não foi possível ler %1 como texto.</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv 6 document QIV can read.</source>
        <translation>Não é um documento do ProRevozoruv 6 que o QIV consiga ler.</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvPlaylist</name>
    <message>
        <source>Could not open %1</source>
        <translation>Não foi possível abrir %1</translation>
    </message>
    <message>
        <source>That .proPlaylist has no playlist data inside it.</source>
        <translation>Esse .proPlaylist não tem dados de playlist dentro.</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (unreadable).</source>
        <translation>Não é uma playlist do ProRevozoruv (ilegível).</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (no root).</source>
        <translation>Não é uma playlist do ProRevozoruv (sem raiz).</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvTheme</name>
    <message>
        <source>Could not open %1</source>
        <translation>Não foi possível abrir %1</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv theme (unreadable).</source>
        <translation>Não é um tema do ProRevozoruv (ilegível).</translation>
    </message>
    <message>
        <source>No text elements in that theme.</source>
        <translation>Esse tema não tem elementos de texto.</translation>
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
        <translation>A gravação não começou: %1</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>nenhum gravador</translation>
    </message>
    <message>
        <source>The recording couldn&apos;t be finished: %1</source>
        <translation>Não foi possível terminar a gravação: %1</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full.</source>
        <translation>Gravação parada: o disco de gravações está cheio.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes.</source>
        <translation>Gravação parada: o disco de gravações não aceitou mais dados.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. The file is saved up to %1.</source>
        <translation>Gravação parada: o disco de gravações está cheio. O arquivo está salvo até %1.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. The file is saved up to %1.</source>
        <translation>Gravação parada: o disco de gravações não aceitou mais dados. O arquivo está salvo até %1.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. Nothing of it could be saved.</source>
        <translation>Gravação parada: o disco de gravações está cheio. Nada dela pôde ser salvo.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. Nothing of it could be saved.</source>
        <translation>Gravação parada: o disco de gravações não aceitou mais dados. Nada dela pôde ser salvo.</translation>
    </message>
</context>
<context>
    <name>qiv::PropOverlayEditorDialog</name>
    <message>
        <source>Logo / Watermark</source>
        <translation>Logo / marca d&apos;água</translation>
    </message>
    <message>
        <source>LOGO / WATERMARK</source>
        <translation>LOGO / MARCA D&apos;ÁGUA</translation>
    </message>
    <message>
        <source>Show on output</source>
        <translation>Mostrar na saída</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Nenhuma imagem selecionada</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>Escolher imagem…</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Superior esquerdo</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Superior direito</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Inferior esquerdo</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Inferior direito</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margem</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Choose Logo Image</source>
        <translation>Escolha a imagem do logo</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp)</source>
        <translation>Imagens (*.png *.jpg *.jpeg *.gif *.bmp)</translation>
    </message>
</context>
<context>
    <name>qiv::QivDocumentIO</name>
    <message>
        <source>Imported “%1” to the running order</source>
        <translation>“%1” importado para a ordem</translation>
    </message>
    <message>
        <source>Imported “%1” to the Library</source>
        <translation>“%1” importado para a Biblioteca</translation>
    </message>
    <message>
        <source>“%1” has no songs QIV could read</source>
        <translation>“%1” não tem músicas que o QIV consiga ler</translation>
    </message>
    <message>
        <source>Imported theme “%1”</source>
        <translation>Tema “%1” importado</translation>
    </message>
    <message>
        <source>Imported %1 · %2 · %3 from %4</source>
        <translation>%1 · %2 · %3 importados de %4</translation>
    </message>
    <message>
        <source>Current Service</source>
        <translation>Culto atual</translation>
    </message>
    <message>
        <source>The running order at backup time</source>
        <translation>A ordem no momento do backup</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 to Documents › QIV Vavozarar</source>
        <translation>Backup de %1 · %2 · %3 feito em Documentos › QIV Vavozarar</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 · %4 to Documents › QIV Vavozarar</source>
        <translation>Backup de %1 · %2 · %3 · %4 feito em Documentos › QIV Vavozarar</translation>
    </message>
    <message>
        <source>%1 — %2 couldn&apos;t be written</source>
        <translation>%1 — %2 não pôde ser gravado</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1</source>
        <translation>Não foi possível gravar %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a staging folder</source>
        <translation>Não foi possível criar uma pasta temporária</translation>
    </message>
    <message>
        <source>a licensed translation</source>
        <translation>uma versão licenciada</translation>
    </message>
    <message>
        <source>[%1 — licensed translation; text not exported. Open this item in QIV Vavozarar to display the text.]</source>
        <translation>[%1 — versão licenciada; texto não exportado. Abra este item no QIV Vavozarar para mostrar o texto.]</translation>
    </message>
    <message numerus="yes">
        <source>Imported service “%1” · %n song(s)</source>
        <translation>
            <numerusform>Culto “%1” importado · %n música</numerusform>
            <numerusform>Culto “%1” importado · %n músicas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>%n música</numerusform>
            <numerusform>%n músicas</numerusform>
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
            <numerusform>%n culto</numerusform>
            <numerusform>%n cultos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>%n apresentação</numerusform>
            <numerusform>%n apresentações</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::QuickScreensDialog</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>Tela rápida</translation>
    </message>
    <message>
        <source>QUICK SCREEN</source>
        <translation>TELA RÁPIDA</translation>
    </message>
    <message>
        <source>Text to push</source>
        <translation>Texto para enviar</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Rota</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>Público</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Palco</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>RECENTES</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Type a message above to start a recent shelf.</source>
        <translation>Digite uma mensagem acima para começar uma lista de recentes.</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>Limpar tela</translation>
    </message>
    <message>
        <source>Push to audience</source>
        <translation>Enviar ao público</translation>
    </message>
    <message>
        <source>Push to stage</source>
        <translation>Enviar ao palco</translation>
    </message>
    <message>
        <source>Push to all screens</source>
        <translation>Enviar a todas as telas</translation>
    </message>
</context>
<context>
    <name>qiv::ReadingPlansDialog</name>
    <message>
        <source>Reading Plans</source>
        <translation>Planos de leitura</translation>
    </message>
    <message>
        <source>READING PLANS</source>
        <translation>PLANOS DE LEITURA</translation>
    </message>
    <message>
        <source>Bible in a Year</source>
        <translation>A Bíblia em um ano</translation>
    </message>
    <message>
        <source>Tandem</source>
        <translation>Em paralelo</translation>
    </message>
    <message>
        <source>Psalms &amp; Proverbs (30-day)</source>
        <translation>Salmos &amp; Provérbios (30 dias)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>TODAY · DAY %1</source>
        <translation>HOJE · DIA %1</translation>
    </message>
    <message>
        <source>Added ✓</source>
        <translation>Adicionado ✓</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Add cue</source>
        <translation>Adicionar item</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingExtrasSection</name>
    <message>
        <source>Save to</source>
        <translation>Salvar em</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>Usar padrão</translation>
    </message>
    <message>
        <source>The chosen folder can&apos;t be reached (is the drive plugged in?). Recordings go to the default folder until it is back.</source>
        <translation>A pasta escolhida não está acessível (o disco está conectado?). As gravações vão para a pasta padrão até ela voltar.</translation>
    </message>
    <message>
        <source>Split files</source>
        <translation>Dividir arquivos</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>By size</source>
        <translation>Por tamanho</translation>
    </message>
    <message>
        <source>By length</source>
        <translation>Por duração</translation>
    </message>
    <message>
        <source>A long recording is saved as several files, one after another, with nothing lost between them.</source>
        <translation>Uma gravação longa é salva em vários arquivos, um depois do outro, sem perder nada entre eles.</translation>
    </message>
    <message>
        <source>Also record each screen (ISO)</source>
        <translation>Gravar também cada tela (ISO)</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Usar esta pasta</translation>
    </message>
    <message>
        <source>No screens set up yet.</source>
        <translation>Nenhuma tela configurada ainda.</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>transparente</translation>
    </message>
    <message>
        <source>QIV Recordings (default)</source>
        <translation>Gravações do QIV (padrão)</translation>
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
            <numerusform>Gravando %n tela em arquivo próprio.</numerusform>
            <numerusform>Gravando %n telas, cada uma em seu próprio arquivo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n screen file(s).</source>
        <translation>
            <numerusform>%n arquivo de tela salvo.</numerusform>
            <numerusform>%n arquivos de tela salvos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Starts and stops with Record Program. Every file begins on the same frame.</source>
        <translation>Começa e para junto com Gravar programa. Todos os arquivos começam no mesmo quadro.</translation>
    </message>
    <message numerus="yes">
        <source>The last recording was saved as %n files.</source>
        <translation>
            <numerusform>A última gravação foi salva em %n arquivo.</numerusform>
            <numerusform>A última gravação foi salva em %n arquivos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracks</name>
    <message>
        <source>the separate audio tracks did not open</source>
        <translation>as faixas de áudio separadas não abriram</translation>
    </message>
    <message>
        <source>couldn&apos;t put the chaptered file in place</source>
        <translation>não foi possível colocar no lugar o arquivo com capítulos</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file for chapters</source>
        <translation>não foi possível reabrir o arquivo para os capítulos</translation>
    </message>
    <message>
        <source>couldn&apos;t read the file for chapters</source>
        <translation>não foi possível ler o arquivo para os capítulos</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the chaptered file</source>
        <translation>não foi possível preparar o arquivo com capítulos</translation>
    </message>
    <message>
        <source>couldn&apos;t copy the streams</source>
        <translation>não foi possível copiar os fluxos</translation>
    </message>
    <message>
        <source>couldn&apos;t write the chaptered file</source>
        <translation>não foi possível gravar o arquivo com capítulos</translation>
    </message>
    <message>
        <source>couldn&apos;t start the chaptered file</source>
        <translation>não foi possível iniciar o arquivo com capítulos</translation>
    </message>
    <message>
        <source>couldn&apos;t finish the chaptered file</source>
        <translation>não foi possível terminar o arquivo com capítulos</translation>
    </message>
    <message>
        <source>the parts of the recording don&apos;t match</source>
        <translation>as partes da gravação não combinam</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracksSection</name>
    <message>
        <source>Separate audio tracks</source>
        <translation>Faixas de áudio separadas</translation>
    </message>
    <message>
        <source>Track 1 the program mix, track 2 the microphone alone, track 3 QIV’s sound alone — for editing afterwards. Players play track 1. Recordings mark a chapter at every cue.</source>
        <translation>Faixa 1 a mixagem do programa, faixa 2 só o microfone, faixa 3 só o som do QIV — para editar depois. Os players tocam a faixa 1. As gravações marcam um capítulo a cada item.</translation>
    </message>
</context>
<context>
    <name>qiv::ReferenceScannerDialog</name>
    <message>
        <source>Drop a bulletin image here or pick a file.</source>
        <translation>Solte aqui a imagem de um boletim ou escolha um arquivo.</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>Leitor de referências</translation>
    </message>
    <message>
        <source>Pick image…</source>
        <translation>Escolher imagem…</translation>
    </message>
    <message>
        <source>Paste text instead</source>
        <translation>Colar texto em vez disso</translation>
    </message>
    <message>
        <source>Paste or type the bulletin text — references are detected as you edit.</source>
        <translation>Cole ou digite o texto do boletim — as referências são detectadas enquanto você edita.</translation>
    </message>
    <message numerus="yes">
        <source>%n REF(S) DETECTED</source>
        <translation>
            <numerusform>%n REFERÊNCIA DETECTADA</numerusform>
            <numerusform>%n REFERÊNCIAS DETECTADAS</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick different…</source>
        <translation>Escolher outra…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Pick image</source>
        <translation>Escolher imagem</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</source>
        <translation>Imagens (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the image.</source>
        <translation>Não foi possível ler a imagem.</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Lendo…</translation>
    </message>
    <message>
        <source>This computer can&apos;t read text from pictures: no text recognition language is installed. Install the Tesseract language data (the tesseract-ocr-eng package, or the one for your language), or paste the bulletin&apos;s text below.</source>
        <translation>Este computador não consegue ler texto de imagens: nenhum idioma de reconhecimento de texto está instalado. Instale os dados de idioma do Tesseract (o pacote tesseract-ocr-eng, ou o do seu idioma), ou cole o texto do boletim abaixo.</translation>
    </message>
    <message>
        <source>Add as scripture cue</source>
        <translation>Adicionar como item de Escritura</translation>
    </message>
    <message>
        <source>REFERENCE SCANNER</source>
        <translation>LEITOR DE REFERÊNCIAS</translation>
    </message>
    <message>
        <source>RECOGNIZED TEXT</source>
        <translation>TEXTO RECONHECIDO</translation>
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
        <translation>(nenhum item ao vivo)</translation>
    </message>
    <message>
        <source>Add section</source>
        <translation>Adicionar seção</translation>
    </message>
    <message>
        <source>Changes save as you type.</source>
        <translation>As alterações são salvas enquanto você digita.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>Rótulo da seção</translation>
    </message>
    <message>
        <source>Delete this section</source>
        <translation>Excluir esta seção</translation>
    </message>
</context>
<context>
    <name>qiv::RemoteApprovalBanner</name>
    <message>
        <source>Every phone that waits is listed in Preferences › Network.</source>
        <translation>Todo telefone aguardando aparece em Preferências › Rede.</translation>
    </message>
    <message>
        <source>PHONE REMOTE</source>
        <translation>CONTROLE PELO CELULAR</translation>
    </message>
    <message>
        <source>Until you answer, it can do nothing.</source>
        <translation>Até você responder, ele não pode fazer nada.</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Negar</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Allow ‘%1’ to control QIV?</source>
        <translation>Permitir que ‘%1’ controle o QIV?</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1</translation>
    </message>
</context>
<context>
    <name>qiv::RemotePhonesPanel</name>
    <message>
        <source>Phone remote</source>
        <translation>Controle pelo celular</translation>
    </message>
    <message>
        <source>Let phones connect (QIV Vavozarar Remote)</source>
        <translation>Deixar celulares se conectarem (QIV Vavozarar Remote)</translation>
    </message>
    <message>
        <source>Off closes every phone’s connection.</source>
        <translation>Desligado fecha a conexão de todos os celulares.</translation>
    </message>
    <message>
        <source>Approve new phones automatically</source>
        <translation>Aprovar celulares novos automaticamente</translation>
    </message>
    <message>
        <source>Any phone on this network could then control QIV.</source>
        <translation>Aí qualquer celular desta rede poderia controlar o QIV.</translation>
    </message>
    <message>
        <source>A phone is recognised by its network address — if it gets a new one, it asks again.</source>
        <translation>Um celular é reconhecido pelo endereço de rede — se ele ganhar um novo, pergunta de novo.</translation>
    </message>
    <message>
        <source>Waiting for approval</source>
        <translation>Aguardando aprovação</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Negar</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Approved phones</source>
        <translation>Celulares aprovados</translation>
    </message>
    <message>
        <source>No phones approved yet.</source>
        <translation>Nenhum celular aprovado ainda.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Turned away this session</source>
        <translation>Recusados nesta sessão</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvEngine</name>
    <message>
        <source>Lower Third — Static</source>
        <translation>Tarja — estática</translation>
    </message>
    <message>
        <source>Lower Third — Animated</source>
        <translation>Tarja — animada</translation>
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
        <translation>AGORA</translation>
    </message>
    <message>
        <source>The audience screen is black.</source>
        <translation>A tela do público está preta.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>PRÓXIMO</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>NOTAS DO ORADOR</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Follow by voice</source>
        <translation>Seguir pela voz</translation>
    </message>
    <message>
        <source>Advance the slides as you talk through your notes. Start listening first.</source>
        <translation>Avança os slides enquanto você fala seguindo suas anotações. Comece a ouvir primeiro.</translation>
    </message>
    <message>
        <source>Notes size</source>
        <translation>Tamanho das notas</translation>
    </message>
    <message>
        <source>Smaller notes</source>
        <translation>Notas menores</translation>
    </message>
    <message>
        <source>Larger notes</source>
        <translation>Notas maiores</translation>
    </message>
    <message>
        <source>Nothing on screen</source>
        <translation>Nada na tela</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>Slide %1 de %2</translation>
    </message>
    <message>
        <source>No notes for this slide.</source>
        <translation>Nenhuma nota para este slide.</translation>
    </message>
    <message>
        <source>SEARCHING</source>
        <translation>PROCURANDO</translation>
    </message>
    <message>
        <source>FOLLOWING</source>
        <translation>SEGUINDO</translation>
    </message>
    <message>
        <source>OFF SCRIPT</source>
        <translation>FORA DO ROTEIRO</translation>
    </message>
    <message>
        <source>No timer running</source>
        <translation>Nenhum cronômetro rodando</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>PASSOU %1</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>PRÓXIMO EM %1</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpDestination</name>
    <message>
        <source>the server refused the stream — check the stream key</source>
        <translation>o servidor recusou a transmissão — verifique a chave de transmissão</translation>
    </message>
    <message>
        <source>the WHIP server refused the stream or the WebRTC connection failed — check the address and token</source>
        <translation>o servidor WHIP recusou a transmissão ou a conexão WebRTC falhou — verifique o endereço e o token</translation>
    </message>
    <message>
        <source>the server refused the stream</source>
        <translation>o servidor recusou a transmissão</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>o FFmpeg desta versão não tem SRT (precisa ser recompilado com libsrt)</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no WHIP (it needs rebuilding with the whip muxer)</source>
        <translation>o FFmpeg desta versão não tem WHIP (precisa ser recompilado com o muxer whip)</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the stream</source>
        <translation>não foi possível preparar a transmissão</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>a configuração de vídeo falhou</translation>
    </message>
    <message>
        <source>audio setup failed</source>
        <translation>a configuração de áudio falhou</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>a reconexão desistiu</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpStreamOutput</name>
    <message>
        <source>no %1 encoder opened on this PC (%2)</source>
        <translation>nenhum codificador %1 abriu neste PC (%2)</translation>
    </message>
    <message>
        <source>Destination %1</source>
        <translation>Destino %1</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — RTMP here carries H.264 only; give this destination its own H.264 output</source>
        <translation>o destino não aceita este codec — aqui o RTMP só leva H.264; dê a este destino sua própria saída H.264</translation>
    </message>
    <message>
        <source>this PC couldn&apos;t start its encoder — %1</source>
        <translation>este PC não conseguiu iniciar o codificador — %1</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no Opus encoder for WHIP</source>
        <translation>o FFmpeg desta versão não tem codificador Opus para WHIP</translation>
    </message>
</context>
<context>
    <name>qiv::SceneGoLiveQuestion</name>
    <message>
        <source>Go live now?</source>
        <translation>Entrar ao vivo agora?</translation>
    </message>
    <message>
        <source>Scene “%1” has switched. Going live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>A cena “%1” mudou. Entrar ao vivo usa os destinos e as configurações do painel Transmissão.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
</context>
<context>
    <name>qiv::ScreenSetupDialog</name>
    <message>
        <source>Stage Layout</source>
        <translation>Layout de palco</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>%1° left</source>
        <translation>%1° à esquerda</translation>
    </message>
    <message>
        <source>%1° right</source>
        <translation>%1° à direita</translation>
    </message>
    <message>
        <source>Pick your headphones in the Headphones row first.</source>
        <translation>Escolha primeiro seus fones na linha Fones de ouvido.</translation>
    </message>
    <message>
        <source>The headphones aren’t connected — plug them in, or pick them again in the Headphones row.</source>
        <translation>Os fones não estão conectados — conecte-os ou escolha-os de novo na linha Fones de ouvido.</translation>
    </message>
    <message>
        <source>The headphones’ outputs are taken by %1 — move it to another output.</source>
        <translation>As saídas dos fones estão ocupadas por %1 — mova-o para outra saída.</translation>
    </message>
    <message>
        <source>The headphones aren’t routed yet — pick their device and free outputs first.</source>
        <translation>Os fones ainda não têm rota — escolha primeiro o dispositivo e saídas livres.</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>Fones de ouvido</translation>
    </message>
    <message>
        <source>Front-of-house</source>
        <translation>PA do salão</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>Retorno de palco</translation>
    </message>
    <message>
        <source>default</source>
        <translation>padrão</translation>
    </message>
    <message>
        <source>Screen Setup</source>
        <translation>Configuração de telas</translation>
    </message>
    <message>
        <source>Assign each output to a physical display, or leave unassigned to run windowed.</source>
        <translation>Atribua cada saída a uma tela física, ou deixe sem atribuir para rodar em janela.</translation>
    </message>
    <message>
        <source>Identify: Screens</source>
        <translation>Identificar: telas</translation>
    </message>
    <message>
        <source>Flash a number on each connected display.</source>
        <translation>Mostra um número em cada tela conectada.</translation>
    </message>
    <message>
        <source>Identify: Outputs</source>
        <translation>Identificar: saídas</translation>
    </message>
    <message>
        <source>Flash each assigned output&apos;s role on its display.</source>
        <translation>Mostra na tela a função de cada saída atribuída.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Click to choose where this screen goes</source>
        <translation>Clique para escolher para onde vai esta tela</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source> · primary</source>
        <translation> · principal</translation>
    </message>
    <message>
        <source>  ADVANCED — RENDERER · NDI</source>
        <translation>  AVANÇADO — RENDERIZADOR · NDI</translation>
    </message>
    <message>
        <source>Out %1</source>
        <translation>Saída %1</translation>
    </message>
    <message>
        <source>Which outputs of the device this feed uses</source>
        <translation>Quais saídas do dispositivo este sinal usa</translation>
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
        <translation>Tom de teste</translation>
    </message>
    <message>
        <source>Plays a 2-second 1 kHz tone on these outputs only, so you can hear where they go.</source>
        <translation>Toca um tom de 1 kHz por 2 segundos só nestas saídas, para você ouvir para onde elas vão.</translation>
    </message>
    <message>
        <source>That output isn’t routed yet — pick a device and free outputs first.</source>
        <translation>Essa saída ainda não tem rota — escolha primeiro um dispositivo e saídas livres.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Test voice</source>
        <translation>Voz de teste</translation>
    </message>
    <message>
        <source>OUTPUT ROUTING</source>
        <translation>ROTEAMENTO DE SAÍDA</translation>
    </message>
    <message>
        <source>Spatial Audio</source>
        <translation>Áudio espacial</translation>
    </message>
    <message>
        <source>Hear the service in headphones as if you were in the room. The speakers aren&apos;t affected.</source>
        <translation>Ouça o culto nos fones como se estivesse no salão. As caixas de som não são afetadas.</translation>
    </message>
    <message>
        <source>Assigned device not connected</source>
        <translation>Dispositivo atribuído não conectado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>Congregation speakers — media and video audio.</source>
        <translation>Caixas da congregação — áudio de mídia e vídeo.</translation>
    </message>
    <message>
        <source>Stage wedge / IEM feed. The same cue, its own device.</source>
        <translation>Retorno de palco / sinal de IEM. O mesmo item, com dispositivo próprio.</translation>
    </message>
    <message>
        <source>Where the spatial mix plays</source>
        <translation>Onde toca a mixagem espacial</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>TRADUÇÕES</translation>
    </message>
    <message>
        <source>No device</source>
        <translation>Nenhum dispositivo</translation>
    </message>
    <message>
        <source>In the headphones:</source>
        <translation>Nos fones:</translation>
    </message>
    <message>
        <source>Choose where this language sounds in the headphones</source>
        <translation>Escolha onde este idioma soa nos fones</translation>
    </message>
    <message>
        <source>Plays a short sound in the headphones from where the slider points. Move the slider while it plays.</source>
        <translation>Toca um som curto nos fones de onde o controle aponta. Mova o controle enquanto toca.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Remover %1</translation>
    </message>
    <message>
        <source>Language code (es, fr, yo…)</source>
        <translation>Código do idioma (es, fr, yo…)</translation>
    </message>
    <message>
        <source>Add language</source>
        <translation>Adicionar idioma</translation>
    </message>
    <message>
        <source>Use a language code: letters, digits and “-”, at most 16.</source>
        <translation>Use um código de idioma: letras, dígitos e “-”, no máximo 16.</translation>
    </message>
    <message>
        <source>%1 is already listed.</source>
        <translation>%1 já está na lista.</translation>
    </message>
    <message>
        <source>Routing only — QIV does not record an interpreter&apos;s microphone.</source>
        <translation>Só roteamento — o QIV não grava o microfone de um intérprete.</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Palco</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>Público</translation>
    </message>
    <message>
        <source>Windowed — no display assigned</source>
        <translation>Em janela — nenhuma tela atribuída</translation>
    </message>
    <message>
        <source>Remove this output</source>
        <translation>Remover esta saída</translation>
    </message>
    <message>
        <source>Screen Color</source>
        <translation>Cor da tela</translation>
    </message>
    <message>
        <source>NDI — “%1” on the network</source>
        <translation>NDI — “%1” na rede</translation>
    </message>
    <message>
        <source>Spout — “%1” on this PC</source>
        <translation>Spout — “%1” neste PC</translation>
    </message>
    <message>
        <source>Not in use — nothing opens</source>
        <translation>Sem uso — nada abre</translation>
    </message>
    <message>
        <source>Windowed — a window on this PC</source>
        <translation>Em janela — uma janela neste PC</translation>
    </message>
    <message>
        <source>Spout — share with apps on this PC</source>
        <translation>Spout — compartilhar com apps neste PC</translation>
    </message>
    <message>
        <source>NDI — send over the network</source>
        <translation>NDI — enviar pela rede</translation>
    </message>
    <message>
        <source>TRANSPARENCY</source>
        <translation>TRANSPARÊNCIA</translation>
    </message>
    <message>
        <source>An ordinary feed draws on black, which a switcher cannot key. Sent with transparency, whatever this screen&apos;s Look does not draw comes through clear, so the switcher lays it over camera.</source>
        <translation>Um sinal comum é desenhado sobre preto, que um switcher não consegue recortar. Enviado com transparência, tudo o que o visual desta tela não desenha fica transparente, e o switcher o coloca sobre a câmera.</translation>
    </message>
    <message>
        <source>Off — draw on black</source>
        <translation>Desligado — desenhar sobre preto</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Direta</translation>
    </message>
    <message>
        <source>Premultiplied</source>
        <translation>Pré-multiplicada</translation>
    </message>
    <message>
        <source>Most NDI receivers expect Straight. Choose Premultiplied only if yours asks for it — soft edges will key too dark otherwise.</source>
        <translation>A maioria dos receptores NDI espera Direta. Escolha Pré-multiplicada só se o seu pedir — senão as bordas suaves ficam escuras demais no recorte.</translation>
    </message>
    <message>
        <source>Send audio</source>
        <translation>Enviar áudio</translation>
    </message>
    <message>
        <source>Carries the program sound with this screen — QIV’s sound and the stream input, as the Stream panel mixes them.</source>
        <translation>Leva o som do programa junto com esta tela — o som do QIV e a entrada da transmissão, como o painel Transmissão os mixa.</translation>
    </message>
    <message>
        <source>Follow the live layout</source>
        <translation>Seguir o layout ao vivo</translation>
    </message>
    <message>
        <source>Leave this following the live layout unless this screen needs its own.</source>
        <translation>Deixe isto seguindo o layout ao vivo, a não ser que esta tela precise de um próprio.</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Corner Pin</source>
        <translation>Ajuste de cantos</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Camadas</translation>
    </message>
    <message>
        <source>Stage Theme</source>
        <translation>Tema de palco</translation>
    </message>
    <message>
        <source>STAGE THEME</source>
        <translation>TEMA DE PALCO</translation>
    </message>
    <message>
        <source>Override the theme for this stage output. Useful when the speaker confidence monitor needs larger text, simplified layout, or a different colour scheme than the audience.</source>
        <translation>Substitui o tema desta saída de palco. Útil quando o monitor de confiança do orador precisa de texto maior, layout mais simples ou cores diferentes das do público.</translation>
    </message>
    <message>
        <source>Same as Audience</source>
        <translation>Igual ao público</translation>
    </message>
    <message>
        <source>DISPLAY MODE</source>
        <translation>MODO DE EXIBIÇÃO</translation>
    </message>
    <message>
        <source>Recommended for multi-display rigs.</source>
        <translation>Recomendado para equipamentos com várias telas.</translation>
    </message>
    <message>
        <source>Removed “%1”</source>
        <translation>“%1” removido</translation>
    </message>
    <message>
        <source>Test Patterns…</source>
        <translation>Padrões de teste…</translation>
    </message>
    <message>
        <source>Flashes a test pattern on the selected output&apos;s assigned display.</source>
        <translation>Mostra um padrão de teste na tela atribuída à saída selecionada.</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renomear…</translation>
    </message>
    <message>
        <source>Add to the %1 role: a new screen with its own content, or another destination for the screen you already have.</source>
        <translation>Adicionar à função %1: uma tela nova com conteúdo próprio, ou outro destino para a tela que você já tem.</translation>
    </message>
    <message>
        <source>New screen — its own layers and theme</source>
        <translation>Tela nova — camadas e tema próprios</translation>
    </message>
    <message>
        <source>Another output — same content, second destination</source>
        <translation>Outra saída — mesmo conteúdo, segundo destino</translation>
    </message>
    <message>
        <source>Turn every %1 output on or off</source>
        <translation>Ligar ou desligar todas as saídas de %1</translation>
    </message>
    <message>
        <source>Turned every %1 output on</source>
        <translation>Todas as saídas de %1 foram ligadas</translation>
    </message>
    <message>
        <source>Turned every %1 output off</source>
        <translation>Todas as saídas de %1 foram desligadas</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>SAÍDA</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Em janela</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>TAMANHO</translation>
    </message>
    <message>
        <source>ASPECT RATIO</source>
        <translation>PROPORÇÃO</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Única</translation>
    </message>
    <message>
        <source>Single: this output shows the whole picture.</source>
        <translation>Única: esta saída mostra a imagem inteira.</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Espelho</translation>
    </message>
    <message>
        <source>Mirror: this output shows the same picture as the others.</source>
        <translation>Espelho: esta saída mostra a mesma imagem que as outras.</translation>
    </message>
    <message>
        <source>Grouped</source>
        <translation>Agrupada</translation>
    </message>
    <message>
        <source>Grouped: this output shows one slice of the picture. Set which slice below.</source>
        <translation>Agrupada: esta saída mostra uma fatia da imagem. Defina qual fatia abaixo.</translation>
    </message>
    <message>
        <source>stage</source>
        <translation>palco</translation>
    </message>
    <message>
        <source>audience</source>
        <translation>público</translation>
    </message>
    <message>
        <source>Pick a second %1 display.</source>
        <translation>Escolha uma segunda tela de %1.</translation>
    </message>
    <message>
        <source>No other display is connected.</source>
        <translation>Nenhuma outra tela está conectada.</translation>
    </message>
    <message>
        <source>Fewer / earlier</source>
        <translation>Menos / antes</translation>
    </message>
    <message>
        <source>More / later</source>
        <translation>Mais / depois</translation>
    </message>
    <message>
        <source>SPLIT SLICE</source>
        <translation>FATIA</translation>
    </message>
    <message>
        <source>Slice %1 / %2</source>
        <translation>Fatia %1 / %2</translation>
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
        <translation>Deslocar X</translation>
    </message>
    <message>
        <source>Pan Y</source>
        <translation>Deslocar Y</translation>
    </message>
    <message>
        <source>Edge blend</source>
        <translation>Mesclagem de bordas</translation>
    </message>
    <message>
        <source>Edge blend %1% softens inner boundaries.</source>
        <translation>Mesclagem de bordas de %1% suaviza os limites internos.</translation>
    </message>
    <message>
        <source>Hard-cut at slice boundaries.</source>
        <translation>Corte seco nos limites das fatias.</translation>
    </message>
    <message>
        <source>Configure other group displays similarly.</source>
        <translation>Configure as outras telas do grupo do mesmo jeito.</translation>
    </message>
    <message>
        <source>Split with its mirror displays (the older wall setting): this display is slice 1 of %1.</source>
        <translation>Dividida com suas telas espelho (a configuração de parede antiga): esta tela é a fatia 1 de %1.</translation>
    </message>
    <message>
        <source>Press Grouped to set this display&apos;s slice here; its mirror displays then show the whole picture. To split across more displays, add them with + → Another output and set each to Grouped.</source>
        <translation>Aperte Agrupada para definir aqui a fatia desta tela; as telas espelho dela passam a mostrar a imagem inteira. Para dividir em mais telas, adicione-as com + → Outra saída e ponha cada uma em Agrupada.</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Eixo</translation>
    </message>
    <message>
        <source>Not routed</source>
        <translation>Sem rota</translation>
    </message>
    <message>
        <source>The front-of-house device</source>
        <translation>O dispositivo do PA do salão</translation>
    </message>
    <message>
        <source>(missing — %1…)</source>
        <translation>(faltando — %1…)</translation>
    </message>
    <message>
        <source>%1: its audio device isn’t connected — silent.</source>
        <translation>%1: o dispositivo de áudio não está conectado — em silêncio.</translation>
    </message>
    <message>
        <source>%1: outputs %2 don’t exist on that device (it has %3) — silent.</source>
        <translation>%1: as saídas %2 não existem nesse dispositivo (ele tem %3) — em silêncio.</translation>
    </message>
    <message>
        <source>%1: those outputs are already used by %2 — silent.</source>
        <translation>%1: essas saídas já são usadas por %2 — em silêncio.</translation>
    </message>
    <message>
        <source>%1: too many zones or languages — not routed.</source>
        <translation>%1: zonas ou idiomas demais — sem rota.</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>ZONAS</translation>
    </message>
    <message>
        <source>Each zone plays only on its own outputs, delayed to line up with the main speakers. A zone with no outputs is silent.</source>
        <translation>Cada zona toca só nas próprias saídas, com atraso para alinhar com as caixas principais. Uma zona sem saídas fica em silêncio.</translation>
    </message>
    <message>
        <source>Headphones: Off — pick your headphones in that row to hear Spatial Audio.</source>
        <translation>Fones: desligados — escolha seus fones nessa linha para ouvir o áudio espacial.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>RENDERER</source>
        <translation>RENDERIZAÇÃO</translation>
    </message>
    <message>
        <source>Draw without the graphics card</source>
        <translation>Desenhar sem a placa de vídeo</translation>
    </message>
    <message>
        <source>Slower, and it fixes an output that is black, torn or flickering on a machine whose graphics driver cannot be trusted. Takes effect when QIV Vavozarar restarts.</source>
        <translation>Mais lento, mas corrige uma saída preta, cortada ou piscando em um computador cujo driver de vídeo não é confiável. Vale depois que o QIV Vavozarar for reiniciado.</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Run the NDI install step, then relaunch QIV.</source>
        <translation>SDK do NDI não instalado. Execute a etapa de instalação do NDI e abra o QIV de novo.</translation>
    </message>
    <message>
        <source>Any screen can be an NDI feed: select it on the left, click its destination box, and choose NDI. It is sent under that screen&apos;s name, stage screens included.</source>
        <translation>Qualquer tela pode ser um sinal NDI: selecione-a à esquerda, clique na caixa de destino dela e escolha NDI. Ela é enviada com o nome da tela, inclusive telas de palco.</translation>
    </message>
    <message>
        <source>Overlay source with transparency</source>
        <translation>Fonte de sobreposição com transparência</translation>
    </message>
    <message>
        <source>Lower thirds and logo only, on a transparent background, for vMix, OBS, ATEM or TriCaster. Appears as &quot;%1&quot;.</source>
        <translation>Só tarjas e logotipo, em fundo transparente, para vMix, OBS, ATEM ou TriCaster. Aparece como &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>COLOR ADJUSTMENTS</source>
        <translation>AJUSTES DE COR</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Reset brightness, saturation, and contrast to identity.</source>
        <translation>Voltar brilho, saturação e contraste aos valores neutros.</translation>
    </message>
    <message>
        <source>Corner-pin keystone correction</source>
        <translation>Correção trapezoidal pelos cantos</translation>
    </message>
    <message>
        <source>Drag the four corner handles to keystone-correct the projected image. Hold ⇧ while dragging for fine adjustment.</source>
        <translation>Arraste as quatro alças dos cantos para corrigir a distorção trapezoidal da imagem projetada. Segure ⇧ ao arrastar para um ajuste fino.</translation>
    </message>
    <message>
        <source>LAYER VISIBILITY</source>
        <translation>VISIBILIDADE DAS CAMADAS</translation>
    </message>
    <message>
        <source>Hide compositor layers on this output without touching the rest of the video tree. Stage display use case: hide media + bible so the operator sees clean lyrics over a black backdrop while the audience screen renders the full scene.</source>
        <translation>Oculta camadas nesta saída sem mexer no resto da cadeia de vídeo. Exemplo de tela de palco: ocultar mídia e Bíblia para que o operador veja a letra limpa sobre fundo preto enquanto a tela do público mostra a cena completa.</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Mídia</translation>
    </message>
    <message>
        <source>Photos / motion loops / videos. Hide on stage outputs to keep operator notes uncluttered.</source>
        <translation>Fotos / fundos em movimento / vídeos. Oculte nas saídas de palco para manter as anotações legíveis.</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensagens</translation>
    </message>
    <message>
        <source>Inline message overlays (V1 message routes).</source>
        <translation>Mensagens sobrepostas (rotas de mensagem V1).</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>Lower-thirds, scripture references, sermon title cards.</source>
        <translation>Tarjas, referências bíblicas, títulos da pregação.</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bíblia</translation>
    </message>
    <message>
        <source>Scripture text. Hide on stage if the verse is delivered through a separate prompter.</source>
        <translation>Texto bíblico. Oculte no palco se o versículo for mostrado em um teleprompter separado.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Rolling announcement slides on auto-advance.</source>
        <translation>Slides de avisos que avançam sozinhos.</translation>
    </message>
    <message>
        <source>Mirror program as backdrop</source>
        <translation>Programa como fundo</translation>
    </message>
    <message>
        <source>When on, the audience output&apos;s slide renders behind the stage layout so musicians can see what&apos;s live without turning around.</source>
        <translation>Quando ativado, o slide da saída do público aparece atrás do layout de palco, para que os músicos vejam o que está ao vivo sem se virar.</translation>
    </message>
    <message>
        <source>No audience screens.</source>
        <translation>Nenhuma tela de público.</translation>
    </message>
    <message>
        <source>No stage screens.</source>
        <translation>Nenhuma tela de palco.</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>DIAGNÓSTICO</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the vertical axis.</source>
        <translation>Fatia %1 de %2 ao longo do eixo vertical.</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the horizontal axis.</source>
        <translation>Fatia %1 de %2 ao longo do eixo horizontal.</translation>
    </message>
    <message>
        <source>Borderless Fill</source>
        <translation>Preencher sem bordas</translation>
    </message>
    <message>
        <source>True Fullscreen</source>
        <translation>Tela cheia real</translation>
    </message>
    <message numerus="yes">
        <source>%n slices</source>
        <translation>
            <numerusform>%n fatia</numerusform>
            <numerusform>%n fatias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slices — this display is slice 1 of %n. Order follows the screen list.</source>
        <translation>
            <numerusform>%n fatia — esta tela é a fatia 1 de %n. A ordem segue a lista de telas.</numerusform>
            <numerusform>%n fatias — esta tela é a fatia 1 de %n. A ordem segue a lista de telas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ScriptureStudyDialog</name>
    <message>
        <source>Scripture Study</source>
        <translation>Estudo bíblico</translation>
    </message>
    <message>
        <source>(verse text unavailable)</source>
        <translation>(texto do versículo indisponível)</translation>
    </message>
    <message>
        <source>Cross-references from the Treasury of Scripture Knowledge by way of OpenBible.info, CC-BY</source>
        <translation>Referências cruzadas do Treasury of Scripture Knowledge via OpenBible.info, CC-BY</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>STUDY</source>
        <translation>ESTUDO</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>TRADUÇÕES</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ON-LINE</translation>
    </message>
    <message>
        <source>CROSS-REFERENCES  (%1)</source>
        <translation>REFERÊNCIAS CRUZADAS  (%1)</translation>
    </message>
    <message>
        <source>Display %1 live</source>
        <translation>Mostrar %1 ao vivo</translation>
    </message>
    <message>
        <source>No cross-references for this verse.</source>
        <translation>Nenhuma referência cruzada para este versículo.</translation>
    </message>
    <message>
        <source>Cross-reference data not available in this build.</source>
        <translation>Dados de referências cruzadas indisponíveis nesta versão.</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>Não está nesta versão</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Carregando…</translation>
    </message>
</context>
<context>
    <name>qiv::SectionLabels</name>
    <message>
        <source>Verse</source>
        <translation>Estrofe</translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation>Estrofe %1</translation>
    </message>
    <message>
        <source>Chorus</source>
        <translation>Refrão</translation>
    </message>
    <message>
        <source>Chorus %1</source>
        <translation>Refrão %1</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Ponte</translation>
    </message>
    <message>
        <source>Bridge %1</source>
        <translation>Ponte %1</translation>
    </message>
    <message>
        <source>Pre-Chorus</source>
        <translation>Pré-refrão</translation>
    </message>
    <message>
        <source>Pre-Chorus %1</source>
        <translation>Pré-refrão %1</translation>
    </message>
    <message>
        <source>Post-Chorus</source>
        <translation>Pós-refrão</translation>
    </message>
    <message>
        <source>Post-Chorus %1</source>
        <translation>Pós-refrão %1</translation>
    </message>
    <message>
        <source>Refrain</source>
        <translation>Estribilho</translation>
    </message>
    <message>
        <source>Refrain %1</source>
        <translation>Estribilho %1</translation>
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
        <translation>Interlúdio</translation>
    </message>
    <message>
        <source>Interlude %1</source>
        <translation>Interlúdio %1</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Introdução</translation>
    </message>
    <message>
        <source>Intro %1</source>
        <translation>Introdução %1</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>Encerramento</translation>
    </message>
    <message>
        <source>Outro %1</source>
        <translation>Encerramento %1</translation>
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
        <translation>Saia e entre de novo para atualizar sua conta QIV.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the outline. Check your internet connection and try again.</source>
        <translation>Não foi possível fazer o esboço. Verifique sua conexão com a internet e tente de novo.</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make the outline right now. Try again in a moment.</source>
        <translation>O serviço do QIV não conseguiu fazer o esboço agora. Tente de novo daqui a pouco.</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecorder</name>
    <message>
        <source>Couldn&apos;t create the recordings folder.</source>
        <translation>Não foi possível criar a pasta de gravações.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the audio file.</source>
        <translation>Não foi possível criar o arquivo de áudio.</translation>
    </message>
    <message>
        <source>the audio file %1 could not be written completely.</source>
        <translation>o arquivo de áudio %1 não pôde ser gravado por completo.</translation>
    </message>
    <message>
        <source>the session file %1.json could not be written.</source>
        <translation>o arquivo de sessão %1.json não pôde ser gravado.</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecordingController</name>
    <message>
        <source>Recording saved — see Past Recordings.</source>
        <translation>Gravação salva — veja em Gravações anteriores.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the recording: %1</source>
        <translation>Não foi possível salvar a gravação: %1</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Pregação</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording: %1</source>
        <translation>Não foi possível iniciar a gravação: %1</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>GRAV</translation>
    </message>
    <message>
        <source>Start transcript-only recording. Right-click for options.</source>
        <translation>Iniciar gravação só da transcrição. Botão direito para opções.</translation>
    </message>
    <message>
        <source>Start sermon recording. Right-click for options.</source>
        <translation>Iniciar gravação da pregação. Botão direito para opções.</translation>
    </message>
    <message>
        <source>Recording sermon — click to stop.</source>
        <translation>Gravando a pregação — clique para parar.</translation>
    </message>
    <message>
        <source>Recording transcript — click to stop.</source>
        <translation>Gravando a transcrição — clique para parar.</translation>
    </message>
    <message>
        <source>Transcript only (no audio)</source>
        <translation>Só transcrição (sem áudio)</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>Gravações anteriores…</translation>
    </message>
</context>
<context>
    <name>qiv::SetlistSuggesterDialog</name>
    <message>
        <source>Suggest Setlist</source>
        <translation>Sugerir repertório</translation>
    </message>
    <message>
        <source>SUGGEST SETLIST</source>
        <translation>SUGERIR REPERTÓRIO</translation>
    </message>
    <message>
        <source>BRIEF</source>
        <translation>RESUMO</translation>
    </message>
    <message>
        <source>From recent transcript</source>
        <translation>Da transcrição recente</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Sugerir</translation>
    </message>
    <message>
        <source>Sermon scripture, a theme or a few keywords. QIV looks for them in your songs&apos; titles, tags and lyrics.</source>
        <translation>O texto bíblico da pregação, um tema ou algumas palavras-chave. O QIV procura nos títulos, etiquetas e letras das suas músicas.</translation>
    </message>
    <message>
        <source>SUGGESTIONS</source>
        <translation>SUGESTÕES</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>No suggestions yet — type a brief and tap Suggest.</source>
        <translation>Nenhuma sugestão ainda — digite um resumo e toque em Sugerir.</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Adicionado</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message numerus="yes">
        <source>%n suggestion(s)</source>
        <translation>
            <numerusform>%n sugestão</numerusform>
            <numerusform>%n sugestões</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SharedLibrarySync</name>
    <message>
        <source>The library could not be backed up, so nothing was replaced. Shared library sync stays off.</source>
        <translation>Não foi possível fazer backup da biblioteca, então nada foi substituído. A sincronização da biblioteca compartilhada continua desligada.</translation>
    </message>
    <message>
        <source>Offline — will sync when connected</source>
        <translation>Off-line — vai sincronizar quando conectar</translation>
    </message>
    <message>
        <source>Waiting until the service ends</source>
        <translation>Aguardando o culto terminar</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Sincronizando…</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>Sincronizado há %1 min</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Sincronizado agora mesmo</translation>
    </message>
    <message>
        <source>Too large to share: %1</source>
        <translation>Grande demais para compartilhar: %1</translation>
    </message>
    <message>
        <source>%1 change kept as a copy</source>
        <translation>%1 alteração guardada como cópia</translation>
    </message>
    <message>
        <source>%1 (%2 copy)</source>
        <translation>%1 (cópia de %2)</translation>
    </message>
    <message>
        <source>Library sync finished. Brought in: %1 · Sent: %2</source>
        <translation>Sincronização da biblioteca concluída. Recebido: %1 · Enviado: %2</translation>
    </message>
    <message>
        <source>Library sync finished. Everything was already up to date.</source>
        <translation>Sincronização da biblioteca concluída. Tudo já estava em dia.</translation>
    </message>
    <message numerus="yes">
        <source>%n changes kept as copies</source>
        <translation>
            <numerusform>%n alteração guardada como cópia</numerusform>
            <numerusform>%n alterações guardadas como cópias</numerusform>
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
        <translation>Ainda não há Banco de músicas — adicione a gravação nas Configurações de detecção e inicie a detecção, e a linha do tempo vai acompanhar a faixa enquanto toca.</translation>
    </message>
    <message>
        <source>Inbox — %1</source>
        <translation>Caixa de entrada — %1</translation>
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
        <translation>MÚSICA</translation>
    </message>
    <message>
        <source>BIBLE</source>
        <translation>BÍBLIA</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>AO VIVO</translation>
    </message>
    <message>
        <source>Preparing speech model…</source>
        <translation>Preparando o modelo de fala…</translation>
    </message>
    <message>
        <source>QIV is loading its speech model so detection is ready when you start listening.</source>
        <translation>O QIV está carregando o modelo de fala para a detecção estar pronta quando você começar a ouvir.</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>PALCO</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>EDITAR</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>VISUAIS</translation>
    </message>
    <message>
        <source>CUE PLAN</source>
        <translation>ROTEIRO</translation>
    </message>
    <message>
        <source>ASK QIV</source>
        <translation>PERGUNTE AO QIV</translation>
    </message>
    <message>
        <source>EDITORS</source>
        <translation>EDITORES</translation>
    </message>
    <message>
        <source>Lower Thirds</source>
        <translation>Tarjas</translation>
    </message>
    <message>
        <source>Record Program is running. Click to open the stream panel.</source>
        <translation>Gravar programa está rodando. Clique para abrir o painel de transmissão.</translation>
    </message>
    <message>
        <source>Detection: HOLD — still listening, screens are yours</source>
        <translation>Detecção: PAUSA — continua ouvindo, as telas são suas</translation>
    </message>
    <message>
        <source>Detection: SUGGEST — it will only offer what it hears</source>
        <translation>Detecção: SUGERIR — só vai oferecer o que ouvir</translation>
    </message>
    <message>
        <source>Detection: FOLLOW — it will change the screens again</source>
        <translation>Detecção: SEGUIR — vai voltar a mudar as telas</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>PARAR</translation>
    </message>
    <message>
        <source>Ask QIV — make slides, a song or a new look from a prompt</source>
        <translation>Pergunte ao QIV — faça slides, uma música ou um visual novo a partir de um pedido</translation>
    </message>
    <message>
        <source>You&apos;re offline. Lyrics to slides (no AI) still works; everything else in Ask QIV needs the internet.</source>
        <translation>Você está off-line. Letra para slides (sem IA) continua funcionando; todo o resto do Pergunte ao QIV precisa de internet.</translation>
    </message>
    <message>
        <source>STREAM</source>
        <translation>TRANSMISSÃO</translation>
    </message>
    <message>
        <source>Audio — %1: %2</source>
        <translation>Áudio — %1: %2</translation>
    </message>
    <message>
        <source>Couldn’t play “%1” — the audio file is missing or can’t be read.</source>
        <translation>Não foi possível tocar “%1” — o arquivo de áudio está faltando ou não pode ser lido.</translation>
    </message>
    <message>
        <source>The front-of-house audio device isn’t connected — sound is playing on this PC’s default output.</source>
        <translation>O dispositivo de áudio do PA do salão não está conectado — o som está tocando na saída padrão deste PC.</translation>
    </message>
    <message>
        <source>No sound output device — videos and audio play without sound. Sound comes back by itself when a device is connected.</source>
        <translation>Nenhum dispositivo de saída de som — vídeos e áudio tocam sem som. O som volta sozinho quando um dispositivo é conectado.</translation>
    </message>
    <message>
        <source>Import Surtitle Script</source>
        <translation>Importar roteiro de legendas de palco</translation>
    </message>
    <message>
        <source>Surtitle scripts (*.csv *.tsv *.txt)</source>
        <translation>Roteiros de legendas de palco (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file.</source>
        <translation>Não foi possível ler esse arquivo.</translation>
    </message>
    <message>
        <source>No surtitles found in that file.</source>
        <translation>Nenhuma legenda de palco encontrada nesse arquivo.</translation>
    </message>
    <message>
        <source>Turn on Output → Follow Slides by Voice to follow the actors.</source>
        <translation>Ligue Saída → Seguir slides pela voz para acompanhar os atores.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed, so %1 can&apos;t be rendered. Install it from libreoffice.org, then import the file again.</source>
        <translation>O LibreOffice não está instalado, então %1 não pode ser renderizado. Instale-o em libreoffice.org e importe o arquivo de novo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>Não foi possível renderizar %1. O arquivo pode estar corrompido ou protegido por senha.</translation>
    </message>
    <message>
        <source>“%1” is in the Library as a presentation.</source>
        <translation>“%1” está na Biblioteca como apresentação.</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install it from libreoffice.org to get the real slides.</source>
        <translation>O LibreOffice não está instalado — %1 foi importado só como texto. Instale-o em libreoffice.org para ter os slides de verdade.</translation>
    </message>
    <message>
        <source>%1 is in your Library — added to the plan, not taken live.</source>
        <translation>%1 está na sua Biblioteca — adicionado ao plano, não posto ao vivo.</translation>
    </message>
    <message>
        <source>Sounds like %1. It isn&apos;t in your Library — import it from SongSelect under your CCLI licence.</source>
        <translation>Parece ser %1. Ela não está na sua Biblioteca — importe do SongSelect com sua licença CCLI.</translation>
    </message>
    <message>
        <source>%1 is live.</source>
        <translation>%1 está ao vivo.</translation>
    </message>
    <message>
        <source>Cloud detection can’t be reached. QIV is detecting on this computer and tries the cloud again next time it opens.</source>
        <translation>A detecção na nuvem não está acessível. O QIV está detectando neste computador e tenta a nuvem de novo na próxima vez que abrir.</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo, so QIV switched to the faster model.</source>
        <translation>Este PC ficou para trás com o Large v3 Turbo, então o QIV passou para o modelo mais rápido.</translation>
    </message>
    <message>
        <source>Detection microphone back — listening again</source>
        <translation>O microfone da detecção voltou — ouvindo de novo</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>Clique para parar.</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>Mecanismo: %1</translation>
    </message>
    <message>
        <source>Detection confidence</source>
        <translation>Confiança da detecção</translation>
    </message>
    <message>
        <source>Your Library already has every hymn in the pack.</source>
        <translation>Sua Biblioteca já tem todos os hinos do pacote.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>New Service</source>
        <translation>Novo culto</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>Novo item…</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>Nova música…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>Nova apresentação…</translation>
    </message>
    <message>
        <source>Ask QIV…</source>
        <translation>Pergunte ao QIV…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>File…</source>
        <translation>Arquivo…</translation>
    </message>
    <message>
        <source>Planning Center…</source>
        <translation>Planning Center…</translation>
    </message>
    <message>
        <source>Public-Domain Hymns</source>
        <translation>Hinos de domínio público</translation>
    </message>
    <message>
        <source>Surtitle Script…</source>
        <translation>Roteiro de legendas de palco…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Presentation…</source>
        <translation>Apresentação…</translation>
    </message>
    <message>
        <source>Current Service as QIV Playlist…</source>
        <translation>Culto atual como playlist do QIV…</translation>
    </message>
    <message>
        <source>Back Up Library to Documents</source>
        <translation>Fazer backup da Biblioteca em Documentos</translation>
    </message>
    <message>
        <source>Show QIV Vavozarar Folder</source>
        <translation>Mostrar a pasta do QIV Vavozarar</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>Usar o QIV para</translation>
    </message>
    <message>
        <source>Extras Download…</source>
        <translation>Download de extras…</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferências…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>Command Palette</source>
        <translation>Paleta de comandos</translation>
    </message>
    <message>
        <source>Quick Screen…</source>
        <translation>Tela rápida…</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>&amp;Saída</translation>
    </message>
    <message>
        <source>Screen Setup…</source>
        <translation>Configuração de telas…</translation>
    </message>
    <message>
        <source>Venues…</source>
        <translation>Locais…</translation>
    </message>
    <message>
        <source>Themes…</source>
        <translation>Temas…</translation>
    </message>
    <message>
        <source>Stage Layout…</source>
        <translation>Layout de palco…</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>Próximo slide</translation>
    </message>
    <message>
        <source>Previous Slide</source>
        <translation>Slide anterior</translation>
    </message>
    <message>
        <source>Toggle Blank</source>
        <translation>Tela preta liga/desliga</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Clear Quick Screen</source>
        <translation>Limpar tela rápida</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Limpar texto</translation>
    </message>
    <message>
        <source>Clear Media</source>
        <translation>Limpar mídia</translation>
    </message>
    <message>
        <source>Clear Lower Third</source>
        <translation>Limpar tarja</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Vavozarar View</source>
        <translation>Vista Vavozarar</translation>
    </message>
    <message>
        <source>Follow Slides by Voice</source>
        <translation>Seguir slides pela voz</translation>
    </message>
    <message>
        <source>Undo Ask QIV Insert</source>
        <translation>Desfazer inserção do Pergunte ao QIV</translation>
    </message>
    <message>
        <source>Undo Scene</source>
        <translation>Desfazer cena</translation>
    </message>
    <message>
        <source>Stream…</source>
        <translation>Transmissão…</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>Suggest Setlist…</source>
        <translation>Sugerir repertório…</translation>
    </message>
    <message>
        <source>Preaching Manager…</source>
        <translation>Gerenciador de pregação…</translation>
    </message>
    <message>
        <source>Reading Plans…</source>
        <translation>Planos de leitura…</translation>
    </message>
    <message>
        <source>Reference Scanner…</source>
        <translation>Leitor de referências…</translation>
    </message>
    <message>
        <source>Translation Overlay…</source>
        <translation>Sobreposição de tradução…</translation>
    </message>
    <message>
        <source>Stock Media…</source>
        <translation>Mídia de banco…</translation>
    </message>
    <message>
        <source>&amp;Workspace</source>
        <translation>Área de &amp;trabalho</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Palco</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bíblia</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>Visuais</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>Roteiro</translation>
    </message>
    <message>
        <source>Toggle Media Tray</source>
        <translation>Mostrar/ocultar bandeja de mídia</translation>
    </message>
    <message>
        <source>Toggle Right Panel</source>
        <translation>Mostrar/ocultar painel direito</translation>
    </message>
    <message>
        <source>Toggle Scene Strip</source>
        <translation>Mostrar/ocultar faixa de cenas</translation>
    </message>
    <message>
        <source>Toggle Audience Screen</source>
        <translation>Mostrar/ocultar tela do público</translation>
    </message>
    <message>
        <source>Toggle Stage Screen</source>
        <translation>Mostrar/ocultar tela de palco</translation>
    </message>
    <message>
        <source>Start / Stop Remote Server</source>
        <translation>Iniciar / parar servidor remoto</translation>
    </message>
    <message>
        <source>Logo / Watermark…</source>
        <translation>Logo / marca d&apos;água…</translation>
    </message>
    <message>
        <source>&amp;Detection</source>
        <translation>&amp;Detecção</translation>
    </message>
    <message>
        <source>Toggle Listening</source>
        <translation>Ouvir liga/desliga</translation>
    </message>
    <message>
        <source>Hold Detection</source>
        <translation>Pausar detecção</translation>
    </message>
    <message>
        <source>Detection Follows Live</source>
        <translation>Detecção segue ao vivo</translation>
    </message>
    <message>
        <source>Detection Suggests Only</source>
        <translation>Detecção só sugere</translation>
    </message>
    <message>
        <source>Undo Automatic Move</source>
        <translation>Desfazer movimento automático</translation>
    </message>
    <message>
        <source>Take Detection Suggestion Live</source>
        <translation>Exibir a sugestão da detecção ao vivo</translation>
    </message>
    <message>
        <source>Detection Settings…</source>
        <translation>Configurações de detecção…</translation>
    </message>
    <message>
        <source>Auto (songs + scripture)</source>
        <translation>Automático (músicas + Escrituras)</translation>
    </message>
    <message>
        <source>Songs Only</source>
        <translation>Só músicas</translation>
    </message>
    <message>
        <source>Bible Only</source>
        <translation>Só Bíblia</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>Compartilhar dados de uso</translation>
    </message>
    <message>
        <source>…including song titles</source>
        <translation>…incluindo títulos das músicas</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>Transcrições aprendidas…</translation>
    </message>
    <message>
        <source>&amp;Editors</source>
        <translation>Edit&amp;ores</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>Editor de visuais</translation>
    </message>
    <message>
        <source>Reflow</source>
        <translation>Redistribuir</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>Arranjos</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>Inspetor de fundo</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>Editor de palco</translation>
    </message>
    <message>
        <source>Scripture Study</source>
        <translation>Estudo bíblico</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>Gravações anteriores…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>Ajuda do QIV Vavozarar</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Reveal Whisper Model Folder</source>
        <translation>Mostrar a pasta de modelos Whisper</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Verificar atualizações…</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Novidades</translation>
    </message>
    <message>
        <source>Welcome Tour</source>
        <translation>Tour de boas-vindas</translation>
    </message>
    <message>
        <source>Experimental Features…</source>
        <translation>Recursos experimentais…</translation>
    </message>
    <message>
        <source>Add a song cue first to build an arrangement.</source>
        <translation>Adicione primeiro um item de música para montar um arranjo.</translation>
    </message>
    <message>
        <source>Go On Air</source>
        <translation>Entrar no ar</translation>
    </message>
    <message>
        <source>%1 is not available in this build.</source>
        <translation>%1 não está disponível nesta versão.</translation>
    </message>
    <message>
        <source>Output closed</source>
        <translation>Saída fechada</translation>
    </message>
    <message>
        <source>Output (mirrored — 1 screen)</source>
        <translation>Saída (espelhada — 1 tela)</translation>
    </message>
    <message>
        <source>Output on external display</source>
        <translation>Saída na tela externa</translation>
    </message>
    <message>
        <source>Stage display closed</source>
        <translation>Tela de palco fechada</translation>
    </message>
    <message>
        <source>Stage display shown</source>
        <translation>Tela de palco exibida</translation>
    </message>
    <message>
        <source>NDI broadcast started</source>
        <translation>Transmissão NDI iniciada</translation>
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
        <translation>  ·  %1 aguardando aprovação</translation>
    </message>
    <message>
        <source>Remote stopped</source>
        <translation>Remoto parado</translation>
    </message>
    <message>
        <source>Remote: %1</source>
        <translation>Remoto: %1</translation>
    </message>
    <message>
        <source>Remote: failed to bind :7001</source>
        <translation>Remoto: não foi possível usar a porta :7001</translation>
    </message>
    <message>
        <source>SCENE</source>
        <translation>CENA</translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>DESFAZER</translation>
    </message>
    <message>
        <source>Undo last scene (%1)</source>
        <translation>Desfazer a última cena (%1)</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>ADICIONAR</translation>
    </message>
    <message>
        <source>Capture the current output state (cue, look, blank, lanes) as a scene.</source>
        <translation>Captura o estado atual da saída (item, visual, tela preta, faixas) como uma cena.</translation>
    </message>
    <message>
        <source>New service started.</source>
        <translation>Culto novo iniciado.</translation>
    </message>
    <message>
        <source>Export Presentation</source>
        <translation>Exportar apresentação</translation>
    </message>
    <message>
        <source>QIV Presentation (*.json)</source>
        <translation>Apresentação do QIV (*.json)</translation>
    </message>
    <message>
        <source>Export failed: could not write %1</source>
        <translation>A exportação falhou: não foi possível gravar %1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n cue(s) to %1</source>
        <translation>
            <numerusform>%n item exportado para %1</numerusform>
            <numerusform>%n itens exportados para %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The running order is empty — add songs before exporting it.</source>
        <translation>A ordem está vazia — adicione músicas antes de exportar.</translation>
    </message>
    <message>
        <source>Export Service</source>
        <translation>Exportar culto</translation>
    </message>
    <message>
        <source>QIV Playlist (*.qivPlaylist)</source>
        <translation>Playlist do QIV (*.qivPlaylist)</translation>
    </message>
    <message>
        <source>Couldn&apos;t export the service: %1</source>
        <translation>Não foi possível exportar o culto: %1</translation>
    </message>
    <message>
        <source>Exported the service to %1</source>
        <translation>Culto exportado para %1</translation>
    </message>
    <message>
        <source>Library backed up</source>
        <translation>Backup da biblioteca feito</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>SEM LOCAL</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>PARADO</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>Ligar/desligar a detecção de músicas e Escrituras</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>MIC. OPERADOR</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>GRAV</translation>
    </message>
    <message>
        <source>Streaming live</source>
        <translation>Transmitindo ao vivo</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>Transmissão parada</translation>
    </message>
    <message>
        <source>Stream reconnecting — attempt %1 of %2, retrying in %3s</source>
        <translation>Transmissão reconectando — tentativa %1 de %2, nova tentativa em %3 s</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>FALHOU</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed: %1 is saved up to %2.</source>
        <translation>Uma gravação foi interrompida quando o QIV fechou da última vez: %1 está salvo até %2.</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed and nothing of %1 could be saved.</source>
        <translation>Uma gravação foi interrompida quando o QIV fechou da última vez e nada de %1 pôde ser salvo.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>SAVING RECORDING</source>
        <translation>SALVANDO GRAVAÇÃO</translation>
    </message>
    <message>
        <source>REC PROGRAM</source>
        <translation>GRAV. PROGRAMA</translation>
    </message>
    <message>
        <source>Couldn’t save the venues to %1. Your changes are kept until QIV closes; check the folder&apos;s permissions and space.</source>
        <translation>Não foi possível salvar os locais em %1. Suas alterações ficam guardadas até o QIV fechar; verifique as permissões e o espaço da pasta.</translation>
    </message>
    <message>
        <source>Click to see it in the stream panel.</source>
        <translation>Clique para ver no painel de transmissão.</translation>
    </message>
    <message numerus="yes">
        <source>%n action(s) — right-click to rename or delete</source>
        <translation>
            <numerusform>%n ação — clique com o botão direito para renomear ou excluir</numerusform>
            <numerusform>%n ações — clique com o botão direito para renomear ou excluir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the running order and start a new service?

%n cue(s) will be removed. Songs in your library are not affected.</source>
        <translation>
            <numerusform>Limpar a ordem do culto e começar um novo culto?

%n item será removido. As músicas da sua biblioteca não são afetadas.</numerusform>
            <numerusform>Limpar a ordem do culto e começar um novo culto?

%n itens serão removidos. As músicas da sua biblioteca não são afetadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Theme Editor</source>
        <translation>Editor de temas</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>Layout de palco</translation>
    </message>
    <message>
        <source>Logo / Watermark</source>
        <translation>Logo / marca d&apos;água</translation>
    </message>
    <message>
        <source>Translation Overlay</source>
        <translation>Sobreposição de tradução</translation>
    </message>
    <message>
        <source>Reading Plans</source>
        <translation>Planos de leitura</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>Leitor de referências</translation>
    </message>
    <message>
        <source>Stock Media</source>
        <translation>Mídia de banco</translation>
    </message>
    <message>
        <source>REC STOPPED</source>
        <translation>GRAV. PARADA</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 e mais %n</numerusform>
            <numerusform>%1 e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Alterações não salvas</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be written to the library and will be lost if QIV Vavozarar quits now: %1.</source>
        <translation>
            <numerusform>%n alteração não pôde ser gravada na biblioteca e será perdida se o QIV Vavozarar for fechado agora: %1.</numerusform>
            <numerusform>%n alterações não puderam ser gravadas na biblioteca e serão perdidas se o QIV Vavozarar for fechado agora: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit and Lose Them</source>
        <translation>Sair e perder as alterações</translation>
    </message>
    <message>
        <source>Keep Running</source>
        <translation>Continuar aberto</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n surtitles.</source>
        <translation>
            <numerusform>%n legenda de palco importada.</numerusform>
            <numerusform>%n legendas de palco importadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n public-domain hymns to your Library.</source>
        <translation>
            <numerusform>%n hino de domínio público adicionado à sua Biblioteca.</numerusform>
            <numerusform>%n hinos de domínio público adicionados à sua Biblioteca.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideEditDialog</name>
    <message>
        <source>Edit Slide</source>
        <translation>Editar slide</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>Este slide é uma imagem. A imagem fica como está; você pode adicionar notas do orador.</translation>
    </message>
    <message>
        <source>Only text slides are editable from this dialog.</source>
        <translation>Só slides de texto podem ser editados nesta janela.</translation>
    </message>
    <message>
        <source>Section label (optional)</source>
        <translation>Rótulo da seção (opcional)</translation>
    </message>
    <message>
        <source>e.g. Verse 1</source>
        <translation>ex.: Estrofe 1</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>NOTAS DO ORADOR</translation>
    </message>
    <message>
        <source>Only you see these — in the presenter view, never on the audience screen.</source>
        <translation>Só você vê isto — na visão do apresentador, nunca na tela do público.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>qiv::SlideGridDialog</name>
    <message>
        <source>Slide Grid</source>
        <translation>Grade de slides</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Slide %1</translation>
    </message>
    <message>
        <source>Click a slide to take it live.</source>
        <translation>Clique num slide para pô-lo ao vivo.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n slide</numerusform>
            <numerusform>%n slides</numerusform>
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
        <translation>Tópicos</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citação</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bíblia</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Imagem à esquerda</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>Imagem inteira</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Letra</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Seção</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Declaração</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Boas-vindas</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>Ofertas</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Números</translation>
    </message>
</context>
<context>
    <name>qiv::SlideRenderer</name>
    <message>
        <source>▶ VIDEO</source>
        <translation>▶ VÍDEO</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>IMAGEM</translation>
    </message>
</context>
<context>
    <name>qiv::SongBank</name>
    <message>
        <source>That file is not there any more.</source>
        <translation>Esse arquivo não está mais lá.</translation>
    </message>
    <message>
        <source>That file could not be decoded.</source>
        <translation>Não foi possível decodificar esse arquivo.</translation>
    </message>
    <message>
        <source>QIV could not identify this file&apos;s audio format.</source>
        <translation>O QIV não conseguiu identificar o formato de áudio deste arquivo.</translation>
    </message>
    <message>
        <source>This file&apos;s audio is in a format this build does not handle.</source>
        <translation>O áudio deste arquivo está num formato que esta versão não trata.</translation>
    </message>
    <message>
        <source>Decoding took too long and was stopped.</source>
        <translation>A decodificação demorou demais e foi interrompida.</translation>
    </message>
    <message>
        <source>That file holds no audio QIV can read.</source>
        <translation>Esse arquivo não tem áudio que o QIV consiga ler.</translation>
    </message>
    <message>
        <source>%1 Only part of the audio was read, which is not enough to fingerprint reliably.</source>
        <translation>%1 Só parte do áudio foi lida, o que não basta para tirar uma impressão confiável.</translation>
    </message>
    <message>
        <source>That recording is too short or too quiet to fingerprint.</source>
        <translation>Essa gravação é curta ou baixa demais para tirar a impressão.</translation>
    </message>
    <message numerus="yes">
        <source>The Song Bank is full: it holds at most %n recordings. Remove one to add another.</source>
        <translation>
            <numerusform>O Banco de músicas está cheio: ele comporta no máximo %n gravação. Remova uma para adicionar outra.</numerusform>
            <numerusform>O Banco de músicas está cheio: ele comporta no máximo %n gravações. Remova uma para adicionar outra.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SongSelectImport</name>
    <message>
        <source>no lyrics in it</source>
        <translation>não tem letra</translation>
    </message>
</context>
<context>
    <name>qiv::SongSuggestionBanner</name>
    <message>
        <source>SONG HEARD</source>
        <translation>MÚSICA OUVIDA</translation>
    </message>
    <message>
        <source>Find on SongSelect</source>
        <translation>Procurar no SongSelect</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
</context>
<context>
    <name>qiv::SongWorkspace</name>
    <message>
        <source>Last slide</source>
        <translation>Último slide</translation>
    </message>
    <message>
        <source>First and last</source>
        <translation>Primeiro e último</translation>
    </message>
    <message>
        <source>Every slide</source>
        <translation>Todos os slides</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>First slide</source>
        <translation>Primeiro slide</translation>
    </message>
    <message>
        <source>Take this slide live (adds the song to the plan)</source>
        <translation>Pôr este slide ao vivo (adiciona a música ao plano)</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n slide</numerusform>
            <numerusform>%n slides</numerusform>
        </translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Rótulos:</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Seções</translation>
    </message>
    <message>
        <source>What each slide tile&apos;s caption shows</source>
        <translation>O que a legenda de cada miniatura de slide mostra</translation>
    </message>
    <message>
        <source>Section names</source>
        <translation>Nomes das seções</translation>
    </message>
    <message>
        <source>Numbers only</source>
        <translation>Só números</translation>
    </message>
    <message>
        <source>Credit:</source>
        <translation>Créditos:</translation>
    </message>
    <message>
        <source>Which slides show the song&apos;s CCLI credit (title, writers, ©, CCLI number)</source>
        <translation>Quais slides mostram os créditos CCLI da música (título, autores, ©, número CCLI)</translation>
    </message>
    <message>
        <source>Add to Plan</source>
        <translation>Adicionar ao plano</translation>
    </message>
    <message>
        <source>Select a song from the Library</source>
        <translation>Selecione uma música da Biblioteca</translation>
    </message>
    <message>
        <source>Click a song in the left sidebar to preview its slides here, then Add to Plan.</source>
        <translation>Clique numa música na barra lateral esquerda para ver a prévia dos slides aqui, depois em Adicionar ao plano.</translation>
    </message>
</context>
<context>
    <name>qiv::SpeakerNotesBox</name>
    <message>
        <source>Add name banner…</source>
        <translation>Adicionar faixa com nome…</translation>
    </message>
    <message>
        <source>Remove banner here</source>
        <translation>Remover faixa aqui</translation>
    </message>
    <message>
        <source>Switch scene…</source>
        <translation>Trocar de cena…</translation>
    </message>
    <message>
        <source>No saved scenes yet.</source>
        <translation>Nenhuma cena salva ainda.</translation>
    </message>
    <message>
        <source>Lines in [square brackets] are instructions and never show on screen.</source>
        <translation>Linhas entre [colchetes] são instruções e nunca aparecem na tela.</translation>
    </message>
    <message>
        <source>SAVED BANNERS</source>
        <translation>FAIXAS SALVAS</translation>
    </message>
    <message>
        <source>No saved banners yet.</source>
        <translation>Nenhuma faixa salva ainda.</translation>
    </message>
    <message>
        <source>NEW BANNER</source>
        <translation>NOVA FAIXA</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>Título (opcional)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserir</translation>
    </message>
</context>
<context>
    <name>qiv::SplashOverlay</name>
    <message>
        <source>the room speaks. the slides follow.</source>
        <translation>o salão fala. os slides acompanham.</translation>
    </message>
    <message>
        <source>Jesus saith unto him, I am the way, the truth, and the life: no man cometh unto the Father, but by me.</source>
        <translation>Respondeu-lhe Jesus: Eu sou o caminho, e a verdade, e a vida; ninguém vem ao Pai senão por mim.</translation>
    </message>
    <message>
        <source>John 14:6</source>
        <translation>João 14:6</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Iniciando…</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayLayoutEditor</name>
    <message>
        <source>Stage Editor</source>
        <translation>Editor de palco</translation>
    </message>
    <message>
        <source>STAGE EDITOR</source>
        <translation>EDITOR DE PALCO</translation>
    </message>
    <message>
        <source>+ Text</source>
        <translation>+ Texto</translation>
    </message>
    <message>
        <source>+ Live</source>
        <translation>+ Ao vivo</translation>
    </message>
    <message>
        <source>+ Shape</source>
        <translation>+ Forma</translation>
    </message>
    <message>
        <source>+ Image</source>
        <translation>+ Imagem</translation>
    </message>
    <message>
        <source>+ Video</source>
        <translation>+ Vídeo</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Pôr ao vivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>LAYOUTS</translation>
    </message>
    <message>
        <source>New layout — pick a preset or start blank</source>
        <translation>Layout novo — escolha uma predefinição ou comece em branco</translation>
    </message>
    <message>
        <source>New from preset</source>
        <translation>Novo a partir de predefinição</translation>
    </message>
    <message>
        <source>Blank Layout</source>
        <translation>Layout em branco</translation>
    </message>
    <message>
        <source>Click a layout to edit it. Changes save as you go; Make Live puts it on the stage.</source>
        <translation>Clique num layout para editá-lo. As alterações são salvas na hora; Pôr ao vivo o coloca no palco.</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>INSPETOR</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>Cópia de %1</translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation>Novo layout</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete %1 Layouts</source>
        <translation>Excluir %1 layouts</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Ao vivo</translation>
    </message>
    <message>
        <source>This layout is currently driving the stage display.</source>
        <translation>Este layout é o que está na tela de palco agora.</translation>
    </message>
    <message>
        <source>Push this layout to the live stage display.</source>
        <translation>Enviar este layout para a tela de palco ao vivo.</translation>
    </message>
    <message>
        <source>Choose video</source>
        <translation>Escolha um vídeo</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Escolha uma imagem</translation>
    </message>
    <message>
        <source>Video (*.mp4 *.mov *.m4v *.webm)</source>
        <translation>Vídeo (*.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</source>
        <translation>Imagens (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Current Slide</source>
        <translation>Slide atual</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>Próximo slide</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Cronômetro</translation>
    </message>
    <message>
        <source>System Clock</source>
        <translation>Relógio do sistema</translation>
    </message>
    <message>
        <source>Presentation Name</source>
        <translation>Nome da apresentação</translation>
    </message>
    <message>
        <source>AI Confidence</source>
        <translation>Confiança da IA</translation>
    </message>
    <message>
        <source>Stage Message</source>
        <translation>Mensagem de palco</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>Nota do operador</translation>
    </message>
    <message>
        <source>Slide Count</source>
        <translation>Contagem de slides</translation>
    </message>
    <message>
        <source>Playlist Position</source>
        <translation>Posição na playlist</translation>
    </message>
    <message>
        <source>Scripture — Reference</source>
        <translation>Escritura — referência</translation>
    </message>
    <message>
        <source>Scripture — Translation</source>
        <translation>Escritura — versão</translation>
    </message>
    <message>
        <source>Scripture — Verse Text</source>
        <translation>Escritura — texto do versículo</translation>
    </message>
    <message>
        <source>Next Scripture — Reference</source>
        <translation>Próxima Escritura — referência</translation>
    </message>
    <message>
        <source>Next Scripture — Verse Text</source>
        <translation>Próxima Escritura — texto do versículo</translation>
    </message>
    <message>
        <source>Select a slot to edit</source>
        <translation>Selecione um espaço para editar</translation>
    </message>
    <message>
        <source>LIVE TEXT</source>
        <translation>TEXTO AO VIVO</translation>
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
        <translation>Teleprompter — rola enquanto o orador fala</translation>
    </message>
    <message>
        <source>Mirror for teleprompter glass</source>
        <translation>Espelhar para o vidro do teleprompter</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Cor de preenchimento</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>PREENCHIMENTO</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>ORIGEM</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Escolher arquivo…</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>Escolher %1</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>TAMANHO</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>COR</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>ALINHAR</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>Texto para cima ou para baixo</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>Texto para cima</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>Texto para baixo</translation>
    </message>
    <message>
        <source>Text down keeps long verses inside the box instead of cutting them off.</source>
        <translation>Texto para baixo mantém versículos longos dentro da caixa em vez de cortá-los.</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Dimensionamento</translation>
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
        <translation>OPACIDADE</translation>
    </message>
    <message>
        <source>FRAME (1920×1080)</source>
        <translation>QUADRO (1920×1080)</translation>
    </message>
    <message>
        <source>Delete slot</source>
        <translation>Excluir espaço</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayWindow</name>
    <message>
        <source>QIV Stage Display</source>
        <translation>Tela de palco do QIV</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>Slide %1 de %2</translation>
    </message>
    <message>
        <source>Cue %1 of %2</source>
        <translation>Item %1 de %2</translation>
    </message>
</context>
<context>
    <name>qiv::StageEditorDialog</name>
    <message>
        <source>Current Slide</source>
        <translation>Slide atual</translation>
    </message>
    <message>
        <source>Next Cue</source>
        <translation>Próximo item</translation>
    </message>
    <message>
        <source>Cue Title</source>
        <translation>Título do item</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Relógio</translation>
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
        <translation>Editor de palco</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Desfazer (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Refazer (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Pôr ao vivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>LAYOUTS</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>OBJETOS</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>INSPETOR</translation>
    </message>
    <message>
        <source>Live ✓</source>
        <translation>Ao vivo ✓</translation>
    </message>
    <message>
        <source>Select an object to edit, or add one from the sidebar.</source>
        <translation>Selecione um objeto para editar ou adicione um pela barra lateral.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXTO</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>TAMANHO</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>COR</translation>
    </message>
    <message>
        <source>Object Color</source>
        <translation>Cor do objeto</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POSIÇÃO</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Excluir objeto</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutCanvas</name>
    <message>
        <source>Good evening everyone, and thank you for coming out tonight.

Our first speaker has spent twenty years studying the deep ocean floor.</source>
        <translation>Boa noite a todos, e obrigado por virem esta noite.

Nosso primeiro palestrante passou vinte anos estudando o fundo do oceano.</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutEditor</name>
    <message>
        <source>STAGE LAYOUT</source>
        <translation>LAYOUT DE PALCO</translation>
    </message>
    <message>
        <source>Initialize room model</source>
        <translation>Inicializar modelo de sala</translation>
    </message>
    <message>
        <source>Add zone</source>
        <translation>Adicionar zona</translation>
    </message>
    <message>
        <source>Add speaker</source>
        <translation>Adicionar caixa de som</translation>
    </message>
    <message>
        <source>Remove zone</source>
        <translation>Remover zona</translation>
    </message>
    <message>
        <source>Zone name</source>
        <translation>Nome da zona</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Atraso</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tom</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Set every tone control back to flat</source>
        <translation>Voltar todos os controles de tom para plano</translation>
    </message>
    <message>
        <source>Low cut</source>
        <translation>Corte de graves</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Graves</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Médios</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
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
        <translation>Sem modelo de sala — clique em Inicializar para começar.</translation>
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
        <translation>Posição do ouvinte — arraste para mudar de lugar</translation>
    </message>
    <message>
        <source>Speaker %1 in %2</source>
        <translation>Caixa de som %1 em %2</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>PALCO</translation>
    </message>
    <message>
        <source>REAR</source>
        <translation>FUNDO</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutPresets</name>
    <message>
        <source>NEXT</source>
        <translation>PRÓXIMO</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>PALCO</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>AGORA</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutRenderer</name>
    <message>
        <source>Sunday Service</source>
        <translation>Culto de domingo</translation>
    </message>
    <message>
        <source>(operator note)</source>
        <translation>(nota do operador)</translation>
    </message>
    <message>
        <source>Slide 1 of 3</source>
        <translation>Slide 1 de 3</translation>
    </message>
    <message>
        <source>Song 1 of 2</source>
        <translation>Música 1 de 2</translation>
    </message>
</context>
<context>
    <name>qiv::StageWorkspace</name>
    <message>
        <source>▶ Video</source>
        <translation>▶ Vídeo</translation>
    </message>
    <message>
        <source>🖼 Image</source>
        <translation>🖼 Imagem</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>Nenhum item ao vivo</translation>
    </message>
    <message>
        <source>Pick a cue from the sidebar, or sing — auto-detection will jump here.</source>
        <translation>Escolha um item na barra lateral, ou cante — a detecção automática vai pular para cá.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>PRÓXIMO</translation>
    </message>
</context>
<context>
    <name>qiv::StockMediaClient</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>O servidor não respondeu a tempo.</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2</source>
        <translation>O servidor respondeu HTTP %1 %2</translation>
    </message>
    <message>
        <source>No Pixabay API key configured.</source>
        <translation>Nenhuma chave de API do Pixabay configurada.</translation>
    </message>
    <message>
        <source>The search answer was too large.</source>
        <translation>A resposta da busca era grande demais.</translation>
    </message>
    <message>
        <source>The stock media service sent an answer that could not be read.</source>
        <translation>O serviço de mídia de banco enviou uma resposta que não pôde ser lida.</translation>
    </message>
    <message>
        <source>Empty download URL.</source>
        <translation>URL de download vazia.</translation>
    </message>
    <message>
        <source>Only https addresses are downloaded.</source>
        <translation>Só endereços https são baixados.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Não é possível gravar %1</translation>
    </message>
    <message>
        <source>The download ended early.</source>
        <translation>O download terminou antes da hora.</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Fundos</translation>
    </message>
    <message>
        <source>Worship</source>
        <translation>Louvor</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Natureza</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>Abstrato</translation>
    </message>
</context>
<context>
    <name>qiv::Store</name>
    <message>
        <source>The library&apos;s lock file could not be created; changes are not being saved.</source>
        <translation>Não foi possível criar o arquivo de bloqueio da biblioteca; as alterações não estão sendo salvas.</translation>
    </message>
    <message>
        <source>Another copy of QIV Vavozarar is using this library; changes made here are not saved.</source>
        <translation>Outra cópia do QIV Vavozarar está usando esta biblioteca; as alterações feitas aqui não são salvas.</translation>
    </message>
    <message>
        <source>A backup was restored; changes are not saved until QIV Vavozarar is restarted.</source>
        <translation>Um backup foi restaurado; as alterações só serão salvas depois que o QIV Vavozarar for reiniciado.</translation>
    </message>
    <message>
        <source>The library is not open; changes are not being saved.</source>
        <translation>A biblioteca não está aberta; as alterações não estão sendo salvas.</translation>
    </message>
    <message>
        <source>The library is set aside; changes are not being saved.</source>
        <translation>A biblioteca foi deixada de lado; as alterações não estão sendo salvas.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 e mais %n</numerusform>
            <numerusform>%1 e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held could not be read back; a copy of it is kept at %1.</source>
        <translation>O diário da biblioteca estava danificado, então os últimos salvamentos que ele guardava não puderam ser lidos; uma cópia dele está em %1.</translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held (of %1) could not be read back; a copy of it is kept at %2.</source>
        <translation>O diário da biblioteca estava danificado, então os últimos salvamentos que ele guardava (de %1) não puderam ser lidos; uma cópia dele está em %2.</translation>
    </message>
    <message>
        <source>The disk that holds the library is full (%1)</source>
        <translation>O disco da biblioteca está cheio (%1)</translation>
    </message>
    <message>
        <source>The library file cannot be written (%1)</source>
        <translation>Não é possível gravar o arquivo da biblioteca (%1)</translation>
    </message>
    <message>
        <source>The library&apos;s folder %1 cannot be written, so changes are not being saved.</source>
        <translation>A pasta da biblioteca %1 não pode ser gravada, por isso as alterações não estão sendo salvas.</translation>
    </message>
    <message>
        <source>the running order</source>
        <translation>o roteiro</translation>
    </message>
    <message>
        <source>the plans</source>
        <translation>os planos</translation>
    </message>
    <message>
        <source>the media library</source>
        <translation>a biblioteca de mídia</translation>
    </message>
    <message>
        <source>the themes</source>
        <translation>os temas</translation>
    </message>
    <message>
        <source>the looks</source>
        <translation>os visuais</translation>
    </message>
    <message>
        <source>the stage layouts</source>
        <translation>os layouts do palco</translation>
    </message>
    <message>
        <source>the screens and outputs</source>
        <translation>as telas e saídas</translation>
    </message>
    <message>
        <source>the lower thirds</source>
        <translation>as tarjas</translation>
    </message>
    <message>
        <source>the scene groups</source>
        <translation>os grupos de cenas</translation>
    </message>
    <message>
        <source>the notes</source>
        <translation>as notas</translation>
    </message>
    <message>
        <source>other settings</source>
        <translation>outras configurações</translation>
    </message>
    <message>
        <source>The last saves before QIV Vavozarar stopped did not reach the library: %1 are not in it as they were last saved. A copy of the journal that held them is kept at %2.</source>
        <translation>Os últimos salvamentos antes de o QIV Vavozarar parar não chegaram à biblioteca: %1 não estão nela como foram salvos por último. Uma cópia do diário que os continha está em %2.</translation>
    </message>
    <message>
        <source>The library&apos;s journal index %1 can no longer be written, so the last change waits to be saved; the library goes on without that file.</source>
        <translation>O índice do diário da biblioteca %1 não pode mais ser gravado, por isso a última alteração aguarda para ser salva; a biblioteca continua sem esse arquivo.</translation>
    </message>
    <message>
        <source>Changes could not be written to the library (%1)</source>
        <translation>Não foi possível gravar as alterações na biblioteca (%1)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioEncodingSection</name>
    <message>
        <source>Stream audio</source>
        <translation>Áudio da transmissão</translation>
    </message>
    <message>
        <source>AAC bitrate</source>
        <translation>Taxa de bits AAC</translation>
    </message>
    <message>
        <source>%1 kb/s</source>
        <translation>%1 kb/s</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Taxa de amostragem</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>128 kb/s at 48 kHz suits YouTube and Facebook; 160–320 kb/s for music-heavy services. Applies from the next Go Live.</source>
        <translation>128 kb/s a 48 kHz servem para YouTube e Facebook; 160–320 kb/s para cultos com muita música. Vale a partir do próximo Ao vivo.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioSection</name>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>%1 (mono, both sides)</source>
        <translation>%1 (mono, nos dois lados)</translation>
    </message>
    <message>
        <source>%1–%2 (stereo)</source>
        <translation>%1–%2 (estéreo)</translation>
    </message>
    <message>
        <source>What goes out</source>
        <translation>O que sai</translation>
    </message>
    <message>
        <source>QIV’s sound</source>
        <translation>Som do QIV</translation>
    </message>
    <message>
        <source>QIV’s sound level</source>
        <translation>Nível do som do QIV</translation>
    </message>
    <message>
        <source>Videos, countdowns and audio cues — what QIV plays to the room.</source>
        <translation>Vídeos, contagens regressivas e itens de áudio — o que o QIV toca no salão.</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Nível de entrada</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canais</translation>
    </message>
    <message>
        <source>Mic, audio interface, mixer, or loopback (a monitor of an output) mixed into the stream. Defaults to the system input.</source>
        <translation>Microfone, interface de áudio, mesa ou loopback (um monitor de uma saída) mixado na transmissão. Por padrão, a entrada do sistema.</translation>
    </message>
    <message>
        <source>Sync offset</source>
        <translation>Ajuste de sincronia</translation>
    </message>
    <message>
        <source>Sync offset in milliseconds</source>
        <translation>Ajuste de sincronia em milissegundos</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Lines the sound up with the picture. Above zero delays the sound (a camera that runs late); below zero brings it earlier.</source>
        <translation>Alinha o som com a imagem. Acima de zero atrasa o som (uma câmera atrasada); abaixo de zero o adianta.</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>No input — QIV’s sound only</source>
        <translation>Sem entrada — só o som do QIV</translation>
    </message>
    <message>
        <source>System default input</source>
        <translation>Entrada padrão do sistema</translation>
    </message>
    <message>
        <source>Muted — click to unmute</source>
        <translation>Mudo — clique para ativar o som</translation>
    </message>
    <message>
        <source>Unmute stream sound</source>
        <translation>Ativar o som da transmissão</translation>
    </message>
    <message>
        <source>Mute stream sound</source>
        <translation>Silenciar o som da transmissão</translation>
    </message>
    <message>
        <source>This input is a loopback of the device QIV plays out of, so it already carries QIV’s sound. QIV’s sound is left out of the mix to avoid an echo.</source>
        <translation>Esta entrada é um loopback do dispositivo por onde o QIV toca, então já leva o som do QIV. O som do QIV fica fora da mixagem para evitar eco.</translation>
    </message>
    <message>
        <source>A loopback input often carries QIV’s sound already. If the stream hears it twice, turn QIV’s sound off.</source>
        <translation>Uma entrada loopback muitas vezes já leva o som do QIV. Se a transmissão ouvir duas vezes, desligue o som do QIV.</translation>
    </message>
    <message>
        <source>This input is on the same device QIV plays out of. If it picks up QIV’s output, turn QIV’s sound off to avoid an echo.</source>
        <translation>Esta entrada está no mesmo dispositivo por onde o QIV toca. Se ela captar a saída do QIV, desligue o som do QIV para evitar eco.</translation>
    </message>
    <message>
        <source>%1 s of the input&apos;s sound was dropped: it arrives in blocks larger than QIV can hold.</source>
        <translation>%1 s do som da entrada foram descartados: ele chega em blocos maiores do que o QIV consegue guardar.</translation>
    </message>
    <message>
        <source>“%1” is not connected. The program sound carries no input until it is back.</source>
        <translation>“%1” não está conectado. O som do programa fica sem entrada até ele voltar.</translation>
    </message>
    <message>
        <source>“%1” is not connected. The system default input, “%2”, is used until it is back.</source>
        <translation>“%1” não está conectado. A entrada padrão do sistema, “%2”, é usada até ele voltar.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamCaptionsSection</name>
    <message>
        <source>Captions</source>
        <translation>Legendas</translation>
    </message>
    <message>
        <source>On the stream</source>
        <translation>Na transmissão</translation>
    </message>
    <message>
        <source>Captions on the stream</source>
        <translation>Legendas na transmissão</translation>
    </message>
    <message>
        <source>Burned in</source>
        <translation>Na imagem</translation>
    </message>
    <message>
        <source>Closed captions</source>
        <translation>Legendas ocultas (closed caption)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Live captions are not set to reach the stream. Turn them on in Settings › Live captions (“Stream and recording only” or “Screens and stream”).</source>
        <translation>As legendas ao vivo não estão configuradas para chegar à transmissão. Ligue-as em Configurações › Legendas ao vivo (“Só transmissão e gravação” ou “Telas e transmissão”).</translation>
    </message>
    <message>
        <source>Sent as CEA-608 closed captions inside the video: viewers switch them on with the CC button. On YouTube, set Closed captions to “Embedded 608/708” in Live Control Room. Latin-script languages only.</source>
        <translation>Enviadas como closed caption CEA-608 dentro do vídeo: quem assiste liga com o botão CC. No YouTube, defina Legendas como “Embedded 608/708” na Sala de controle ao vivo. Só idiomas de alfabeto latino.</translation>
    </message>
    <message>
        <source>The stream carries no captions; the screens still show them if Settings says so.</source>
        <translation>A transmissão não leva legendas; as telas continuam mostrando se as Configurações disserem.</translation>
    </message>
    <message>
        <source>Drawn into the picture: every viewer sees them, and so do the recording and video feeds.</source>
        <translation>Desenhadas na imagem: todo mundo que assiste vê, e também a gravação e os sinais de vídeo.</translation>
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
        <translation>Cada item que vai ao vivo durante a transmissão vira um capítulo. Depois da transmissão, copie-os para a descrição do vídeo no YouTube.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlBanner</name>
    <message>
        <source>%1 in %2 s</source>
        <translation>%1 em %2 s</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>%1 wants to: %2</source>
        <translation>%1 quer: %2</translation>
    </message>
    <message>
        <source>Nothing happens until you choose.</source>
        <translation>Nada acontece até você escolher.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlHost</name>
    <message>
        <source>the last stream is still ending.</source>
        <translation>a última transmissão ainda está terminando.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamController</name>
    <message>
        <source>No stream destination set.</source>
        <translation>Nenhum destino de transmissão definido.</translation>
    </message>
    <message>
        <source>This build has no streaming encoder (QIV_WITH_FFMPEG is off).</source>
        <translation>Esta versão não tem codificador de transmissão (QIV_WITH_FFMPEG está desligado).</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with software AV1 (SVT-AV1) at %1p and %2 fps. Choose the resolution again in the Stream panel to check it, stream at %3p, or pick a graphics card&apos;s encoder.</source>
        <translation>Este PC não acompanhou o AV1 por software (SVT-AV1) em %1p e %2 fps. Escolha a resolução de novo no painel Transmissão para verificar, transmita em %3p ou escolha o codificador de uma placa de vídeo.</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with %1p at %2 fps. Choose the resolution again in the Stream panel to check it, or stream at 1080p.</source>
        <translation>Este PC não acompanhou %1p a %2 fps. Escolha a resolução de novo no painel Transmissão para verificar, ou transmita em 1080p.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the stream destination.</source>
        <translation>Não foi possível abrir o destino da transmissão.</translation>
    </message>
    <message>
        <source>Couldn&apos;t start the stream. %1</source>
        <translation>Não foi possível iniciar a transmissão. %1</translation>
    </message>
    <message>
        <source>Stream pump did not stop cleanly; left running to avoid a crash.</source>
        <translation>O envio da transmissão não parou direito; foi deixado rodando para evitar um travamento.</translation>
    </message>
    <message>
        <source>Stream connection lost — reconnecting…</source>
        <translation>Conexão da transmissão perdida — reconectando…</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>a reconexão desistiu</translation>
    </message>
    <message>
        <source>Couldn&apos;t open capture device: %1</source>
        <translation>Não foi possível abrir o dispositivo de captura: %1</translation>
    </message>
    <message numerus="yes">
        <source>Stream reconnect gave up after %n attempts.</source>
        <translation>
            <numerusform>A reconexão da transmissão desistiu após %n tentativa.</numerusform>
            <numerusform>A reconexão da transmissão desistiu após %n tentativas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound carries no input until it is back.</source>
        <translation>A entrada de som “%1” não está conectada — o som do programa fica sem entrada até ela voltar.</translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound uses the system default input, “%2”, until it is back.</source>
        <translation>A entrada de som “%1” não está conectada — o som do programa usa a entrada padrão do sistema, “%2”, até ela voltar.</translation>
    </message>
    <message>
        <source>The sound input “%1” is back in the program sound.</source>
        <translation>A entrada de som “%1” voltou ao som do programa.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationEntry</name>
    <message>
        <source>An SRT address needs a host and a port, for example srt://203.0.113.10:9000.</source>
        <translation>Um endereço SRT precisa de host e porta, por exemplo srt://203.0.113.10:9000.</translation>
    </message>
    <message>
        <source>An SRT passphrase is 10 to 79 characters.</source>
        <translation>Uma senha SRT tem de 10 a 79 caracteres.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationExtras</name>
    <message>
        <source>Backup URL</source>
        <translation>URL de reserva</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Fill in this platform&apos;s backup server. It takes the same stream key.</source>
        <translation>Preencha o servidor de reserva desta plataforma. Ele usa a mesma chave de transmissão.</translation>
    </message>
    <message>
        <source>The stream key was taken out of the address: QIV adds the key to the backup server itself.</source>
        <translation>A chave de transmissão foi tirada do endereço: o QIV acrescenta a chave ao servidor de reserva sozinho.</translation>
    </message>
    <message>
        <source>Switch to it if the main server fails</source>
        <translation>Passar para ele se o servidor principal falhar</translation>
    </message>
    <message>
        <source>Send to both at once</source>
        <translation>Enviar para os dois ao mesmo tempo</translation>
    </message>
    <message>
        <source>Test destination (unlisted or private key)</source>
        <translation>Destino de teste (chave não listada ou privada)</translation>
    </message>
    <message>
        <source>Test mode streams only to test destinations; Go Live never does.</source>
        <translation>O modo de teste só transmite para destinos de teste; Ao vivo nunca faz isso.</translation>
    </message>
    <message>
        <source>Backup server URL</source>
        <translation>URL do servidor de reserva</translation>
    </message>
    <message>
        <source>The platform&apos;s redundant mode: two connections, twice the upload. It plays the main one and switches by itself.</source>
        <translation>O modo redundante da plataforma: duas conexões, o dobro de upload. Ela exibe a principal e troca sozinha.</translation>
    </message>
    <message>
        <source>Same stream key. QIV moves to the backup when the main server can&apos;t be reached, and stays there while it works.</source>
        <translation>A mesma chave de transmissão. O QIV passa para a reserva quando o servidor principal não responde, e fica nela enquanto funcionar.</translation>
    </message>
    <message>
        <source>That is not a server address, so it was not kept: a backup server starts with rtmp:// or rtmps:// and its name. A stream key goes in the key field.</source>
        <translation>Isso não é um endereço de servidor, então não foi guardado: um servidor de reserva começa com rtmp:// ou rtmps:// e o nome dele. A chave de transmissão vai no campo da chave.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationOutputRow</name>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Output for this destination</source>
        <translation>Saída para este destino</translation>
    </message>
    <message>
        <source>Give this destination its own size, bitrate or codec — Facebook at 1080p beside YouTube in 4K. A different output is a second encode.</source>
        <translation>Dê a este destino seu próprio tamanho, taxa de bits ou codec — Facebook em 1080p ao lado do YouTube em 4K. Uma saída diferente é uma segunda codificação.</translation>
    </message>
    <message>
        <source>Same as the stream</source>
        <translation>Igual à transmissão</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Use the stream&apos;s settings</source>
        <translation>Usar as configurações da transmissão</translation>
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
        <translation>TELAS DE ESPERA</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Contagem regressiva</translation>
    </message>
    <message>
        <source>No countdown</source>
        <translation>Sem contagem regressiva</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Also in the room</source>
        <translation>Também no salão</translation>
    </message>
    <message>
        <source>Show it on the audience screens too, not only the stream.</source>
        <translation>Mostrar também nas telas do público, não só na transmissão.</translation>
    </message>
    <message>
        <source>Your own words (optional)</source>
        <translation>Suas próprias palavras (opcional)</translation>
    </message>
    <message>
        <source>Holding screen words</source>
        <translation>Palavras da tela de espera</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Tirar</translation>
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
        <translation>Loudness</translation>
    </message>
    <message>
        <source>Short-term</source>
        <translation>Curto prazo</translation>
    </message>
    <message>
        <source>Integrated</source>
        <translation>Integrado</translation>
    </message>
    <message>
        <source>True peak</source>
        <translation>Pico real</translation>
    </message>
    <message>
        <source>Levelling</source>
        <translation>Nivelamento</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Alvo</translation>
    </message>
    <message>
        <source>Loudness target</source>
        <translation>Alvo de loudness</translation>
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
        <translation>−23 LUFS · TV (EBU R128)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Reset the loudness reading</source>
        <translation>Zerar a leitura de loudness</translation>
    </message>
    <message>
        <source>Level automatically to the target</source>
        <translation>Nivelar automaticamente para o alvo</translation>
    </message>
    <message>
        <source>Rides the stream’s overall level slowly toward the target — never inside a sentence or a song — with a limiter that keeps peaks under −1 dBTP. Integrated loudness counts from Go Live.</source>
        <translation>Leva o nível geral da transmissão devagar até o alvo — nunca no meio de uma frase ou de uma música — com um limitador que mantém os picos abaixo de −1 dBTP. O loudness integrado conta a partir do Ao vivo.</translation>
    </message>
    <message>
        <source>LUFS · target %1</source>
        <translation>LUFS · alvo %1</translation>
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
        <translation>Modo de teste: um ensaio. Só destinos de teste (ou nenhum) recebem esta transmissão.</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation>Quem assiste vê tudo esta quantidade de segundos depois que acontece.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelDialog</name>
    <message>
        <source>Stream</source>
        <translation>Transmissão</translation>
    </message>
    <message>
        <source>STREAM</source>
        <translation>TRANSMISSÃO</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation>Quem assiste vê tudo esta quantidade de segundos depois que acontece.</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TESTE</translation>
    </message>
    <message>
        <source>Test mode: a rehearsal. Only test destinations (or nowhere) receive this stream.</source>
        <translation>Modo de teste: um ensaio. Só destinos de teste (ou nenhum) recebem esta transmissão.</translation>
    </message>
    <message>
        <source>Go live</source>
        <translation>Ao vivo</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Fechar (Esc)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
    <message>
        <source>Clear this message here and in the main window.</source>
        <translation>Limpar esta mensagem aqui e na janela principal.</translation>
    </message>
    <message>
        <source>Stream sections</source>
        <translation>Seções da transmissão</translation>
    </message>
    <message>
        <source>%1 (Ctrl+%2)</source>
        <translation>%1 (Ctrl+%2)</translation>
    </message>
    <message>
        <source>HOLDING SCREENS</source>
        <translation>TELAS DE ESPERA</translation>
    </message>
    <message>
        <source>Low latency (WHIP)</source>
        <translation>Baixa latência (WHIP)</translation>
    </message>
    <message>
        <source>For sub-second platforms: add a destination with an https:// address on the Destinations page. Its key is the bearer token.</source>
        <translation>Para plataformas de menos de um segundo: adicione um destino com endereço https:// na página Destinos. A chave dele é o token bearer.</translation>
    </message>
    <message>
        <source>+ Add destination</source>
        <translation>+ Adicionar destino</translation>
    </message>
    <message>
        <source>Stream to several places at once. QIV encodes the picture once; each destination needs its own share of your upload.</source>
        <translation>Transmita para vários lugares ao mesmo tempo. O QIV codifica a imagem uma vez; cada destino precisa da sua parte do seu upload.</translation>
    </message>
    <message>
        <source>Stream to %1</source>
        <translation>Transmitir para %1</translation>
    </message>
    <message>
        <source>%1 — only used in Test mode</source>
        <translation>%1 — só usado no modo de teste</translation>
    </message>
    <message>
        <source>ON BACKUP</source>
        <translation>NA RESERVA</translation>
    </message>
    <message>
        <source>BACKUP READY</source>
        <translation>RESERVA PRONTA</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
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
        <translation>Pare a transmissão para mudar um destino.</translation>
    </message>
    <message>
        <source>Change this destination&apos;s server, key, backup and output.</source>
        <translation>Mude o servidor, a chave, a reserva e a saída deste destino.</translation>
    </message>
    <message>
        <source>Backup server: %1</source>
        <translation>Servidor de reserva: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Remove this destination</source>
        <translation>Remover este destino</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>URL do servidor</translation>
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
        <translation>chave de transmissão</translation>
    </message>
    <message>
        <source>Stream Key</source>
        <translation>Chave de transmissão</translation>
    </message>
    <message>
        <source>Passphrase (optional)</source>
        <translation>Senha (opcional)</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latência</translation>
    </message>
    <message>
        <source>SRT latency in milliseconds</source>
        <translation>Latência SRT em milissegundos</translation>
    </message>
    <message>
        <source>Cut now (%1 s)</source>
        <translation>Cortar agora (%1 s)</translation>
    </message>
    <message>
        <source>Stop every destination, the vertical stream included.</source>
        <translation>Parar todos os destinos, inclusive a transmissão vertical.</translation>
    </message>
    <message>
        <source>Stop stream</source>
        <translation>Parar transmissão</translation>
    </message>
    <message>
        <source>Go live (test)</source>
        <translation>Ao vivo (teste)</translation>
    </message>
    <message>
        <source>Start streaming to every destination that is on.</source>
        <translation>Começar a transmitir para todos os destinos ligados.</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>Terminando em %1 s: as imagens atrasadas ainda estão saindo.</translation>
    </message>
    <message>
        <source>This PC is making about %1 of the %2 frames a second. It can do %3p at %4 fps reliably — switch?</source>
        <translation>Este PC está gerando cerca de %1 dos %2 quadros por segundo. Ele aguenta %3p a %4 fps com segurança — trocar?</translation>
    </message>
    <message>
        <source>Switch to %1 fps</source>
        <translation>Trocar para %1 fps</translation>
    </message>
    <message>
        <source>The stream carries on at %1 fps without disconnecting. Nothing changes unless you click.</source>
        <translation>A transmissão continua a %1 fps sem desconectar. Nada muda a não ser que você clique.</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Saved sets of destinations and settings, like “Sunday YouTube + Facebook”.</source>
        <translation>Conjuntos salvos de destinos e configurações, como “YouTube + Facebook de domingo”.</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>Sem predefinição</translation>
    </message>
    <message>
        <source>Save as preset…</source>
        <translation>Salvar como predefinição…</translation>
    </message>
    <message>
        <source>Update “%1”</source>
        <translation>Atualizar “%1”</translation>
    </message>
    <message>
        <source>Rename preset…</source>
        <translation>Renomear predefinição…</translation>
    </message>
    <message>
        <source>Delete preset…</source>
        <translation>Excluir predefinição…</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>Salvar como predefinição</translation>
    </message>
    <message>
        <source>A preset keeps the destinations, resolution, frame rate, bitrate and video settings. Stream keys stay sealed on this PC.</source>
        <translation>Uma predefinição guarda os destinos, a resolução, a taxa de quadros, a taxa de bits e as configurações de vídeo. As chaves de transmissão ficam seladas neste PC.</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Renomear predefinição</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Nome da predefinição</translation>
    </message>
    <message>
        <source>Delete the preset “%1”?</source>
        <translation>Excluir a predefinição “%1”?</translation>
    </message>
    <message>
        <source>The destinations in the Stream panel stay as they are.</source>
        <translation>Os destinos do painel Transmissão ficam como estão.</translation>
    </message>
    <message>
        <source>Smaller files than H.264 at the same picture. Older editors may not open them.</source>
        <translation>Arquivos menores que H.264 com a mesma imagem. Editores mais antigos podem não abrir.</translation>
    </message>
    <message>
        <source>For editing. Large: up to about 65 GB an hour at 1080p.</source>
        <translation>Para edição. Grande: até cerca de 65 GB por hora em 1080p.</translation>
    </message>
    <message>
        <source>Records the words, lower thirds and logo on transparency, without the camera, to key over your own footage. Large: up to about 150 GB an hour at 1080p.</source>
        <translation>Grava as palavras, as tarjas e o logo sobre transparência, sem a câmera, para recortar sobre suas próprias imagens. Grande: até cerca de 150 GB por hora em 1080p.</translation>
    </message>
    <message>
        <source>Program Recording</source>
        <translation>Gravação do programa</translation>
    </message>
    <message>
        <source>Match stream (%1)</source>
        <translation>Igual à transmissão (%1)</translation>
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
        <translation>RESOLUÇÃO</translation>
    </message>
    <message>
        <source>FRAME RATE</source>
        <translation>TAXA DE QUADROS</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMATO</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>This build has no recording encoder, so Record Program is not available.</source>
        <translation>Esta versão não tem codificador de gravação, então Gravar programa não está disponível.</translation>
    </message>
    <message>
        <source>Record Program is not available here.</source>
        <translation>Gravar programa não está disponível aqui.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Record Program</source>
        <translation>Gravar programa</translation>
    </message>
    <message>
        <source>Finishing the file…</source>
        <translation>Terminando o arquivo…</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Salvo: %1</translation>
    </message>
    <message>
        <source>Stream shows</source>
        <translation>A transmissão mostra</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>Entrada de vídeo</translation>
    </message>
    <message>
        <source>Show camera as program layer</source>
        <translation>Mostrar a câmera como camada do programa</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>None (slide only)</source>
        <translation>Nenhuma (só slide)</translation>
    </message>
    <message>
        <source>The stream&apos;s picture</source>
        <translation>A imagem da transmissão</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Taxa de quadros</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Taxa de bits</translation>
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
        <translation>Taxa de bits personalizada em kb/s</translation>
    </message>
    <message>
        <source>BITRATE</source>
        <translation>TAXA DE BITS</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>Câmera desligada</translation>
    </message>
    <message>
        <source>Slide only — no camera selected</source>
        <translation>Só slide — nenhuma câmera selecionada</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Iniciando a câmera…</translation>
    </message>
    <message>
        <source>Lyrics and verses go out as lower thirds.</source>
        <translation>Letras e versículos saem como tarjas.</translation>
    </message>
    <message>
        <source>Lyrics and verses go out full screen. Turn on lower thirds in a theme and give this screen that theme to stream the broadcast look.</source>
        <translation>Letras e versículos saem em tela cheia. Ligue as tarjas num tema e dê esse tema a esta tela para transmitir com visual de TV.</translation>
    </message>
    <message numerus="yes">
        <source>Up to %n places at once</source>
        <translation>
            <numerusform>Até %n lugar ao mesmo tempo</numerusform>
            <numerusform>Até %n lugares ao mesmo tempo</numerusform>
        </translation>
    </message>
    <message>
        <source>Retry now</source>
        <translation>Tentar de novo agora</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>Tentar %1 de novo</translation>
    </message>
    <message>
        <source>Connect to this destination again now, without waiting for the next attempt.</source>
        <translation>Conectar de novo a este destino agora, sem esperar a próxima tentativa.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelModel</name>
    <message>
        <source>DELAY %1 s</source>
        <translation>ATRASO %1 s</translation>
    </message>
    <message>
        <source>OFF AIR</source>
        <translation>FORA DO AR</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>AO VIVO</translation>
    </message>
    <message>
        <source>CONNECTING…</source>
        <translation>CONECTANDO…</translation>
    </message>
    <message>
        <source>LIVE · %1 OF %2</source>
        <translation>AO VIVO · %1 DE %2</translation>
    </message>
    <message>
        <source>%1 OF %2 LIVE</source>
        <translation>%1 DE %2 AO VIVO</translation>
    </message>
    <message>
        <source>RECONNECTING</source>
        <translation>RECONECTANDO</translation>
    </message>
    <message>
        <source>NOT SENDING</source>
        <translation>SEM ENVIO</translation>
    </message>
    <message>
        <source>%1 off air</source>
        <translation>%1 fora do ar</translation>
    </message>
    <message>
        <source>%1 on air</source>
        <translation>%1 no ar</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3, weekly)</source>
        <translation>Próximo: %1 às %2 (%3, semanal)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>Próximo: %1 às %2 (%3)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflight</name>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>o FFmpeg desta versão não tem SRT (precisa ser recompilado com libsrt)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflightControls</name>
    <message>
        <source>Test the connection</source>
        <translation>Testar a conexão</translation>
    </message>
    <message>
        <source>A short test to each destination&apos;s server before going live: it checks that the server takes the stream key (or the SRT passphrase) and measures the upload. No picture is sent.</source>
        <translation>Um teste rápido com o servidor de cada destino antes de entrar ao vivo: verifica se o servidor aceita a chave de transmissão (ou a senha SRT) e mede o upload. Nenhuma imagem é enviada.</translation>
    </message>
    <message>
        <source>Stop the test</source>
        <translation>Parar o teste</translation>
    </message>
    <message>
        <source>Testing %1…</source>
        <translation>Testando %1…</translation>
    </message>
</context>
<context>
    <name>qiv::StreamReliabilitySection</name>
    <message>
        <source>Reliability</source>
        <translation>Confiabilidade</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TESTE</translation>
    </message>
    <message>
        <source>Broadcast delay</source>
        <translation>Atraso de transmissão</translation>
    </message>
    <message>
        <source>End at once</source>
        <translation>Encerrar na hora</translation>
    </message>
    <message>
        <source>When you stop</source>
        <translation>Quando você parar</translation>
    </message>
    <message>
        <source>Cut now</source>
        <translation>Cortar agora</translation>
    </message>
    <message>
        <source>End the stream now. The last seconds in the delay never air.</source>
        <translation>Encerra a transmissão agora. Os últimos segundos do atraso nunca vão ao ar.</translation>
    </message>
    <message>
        <source>Test mode (rehearsal)</source>
        <translation>Modo de teste (ensaio)</translation>
    </message>
    <message>
        <source>Local only</source>
        <translation>Só local</translation>
    </message>
    <message>
        <source>Nothing leaves this PC: the stream is made, delayed and measured, and goes nowhere.</source>
        <translation>Nada sai deste PC: a transmissão é feita, atrasada e medida, e não vai para lugar nenhum.</translation>
    </message>
    <message>
        <source>A new delay applies from the next Go Live: changing it on air would skip or repeat seconds for every viewer.</source>
        <translation>Um novo atraso vale a partir do próximo Ao vivo: mudar no ar pularia ou repetiria segundos para todos que assistem.</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds late, so a mistake can be caught before it airs. Platforms add their own delay on top.</source>
        <translation>Quem assiste vê tudo com esta quantidade de segundos de atraso, para que um erro possa ser pego antes de ir ao ar. As plataformas somam o próprio atraso por cima.</translation>
    </message>
    <message>
        <source>On air with a %1 s delay.</source>
        <translation>No ar com atraso de %1 s.</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>Terminando em %1 s: as imagens atrasadas ainda estão saindo.</translation>
    </message>
    <message>
        <source>Send the last %1 s, then end</source>
        <translation>Enviar os últimos %1 s e depois encerrar</translation>
    </message>
    <message>
        <source>Go Live never streams to a destination marked as a test one.</source>
        <translation>Ao vivo nunca transmite para um destino marcado como de teste.</translation>
    </message>
    <message>
        <source>Go Live runs the whole stream here (encoder, delay, health) and sends it nowhere.</source>
        <translation>Ao vivo faz toda a transmissão aqui (codificador, atraso, saúde) e não envia para lugar nenhum.</translation>
    </message>
    <message>
        <source>Go Live streams only to: %1. Public destinations are never opened.</source>
        <translation>Ao vivo só transmite para: %1. Destinos públicos nunca são abertos.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamScheduleSection</name>
    <message>
        <source>SCHEDULE</source>
        <translation>AGENDA</translation>
    </message>
    <message>
        <source>When it comes due, a banner counts down 10 seconds with Cancel. Go Live uses the destinations and settings above. QIV must be open.</source>
        <translation>Na hora marcada, um aviso faz uma contagem de 10 segundos com Cancelar. Ao vivo usa os destinos e as configurações acima. O QIV precisa estar aberto.</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>O que acontece</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Toda semana</translation>
    </message>
    <message>
        <source>Add to schedule</source>
        <translation>Adicionar à agenda</translation>
    </message>
    <message>
        <source>Nothing scheduled.</source>
        <translation>Nada agendado.</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>toda semana</translation>
    </message>
    <message>
        <source>Remove from the schedule</source>
        <translation>Remover da agenda</translation>
    </message>
</context>
<context>
    <name>qiv::StreamSettings</name>
    <message>
        <source>%1 takes at most %2. Lower the bitrate, or it may refuse the stream.</source>
        <translation>%1 aceita no máximo %2. Reduza a taxa de bits, senão a transmissão pode ser recusada.</translation>
    </message>
    <message>
        <source>%1 suggests about %2 for %3.</source>
        <translation>%1 sugere cerca de %2 para %3.</translation>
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
        <translation>%1 de %2 ao vivo</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Reconectando</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>Sem envio</translation>
    </message>
</context>
<context>
    <name>qiv::StreamTriggerEditor</name>
    <message>
        <source>STREAM AND RECORDING</source>
        <translation>TRANSMISSÃO E GRAVAÇÃO</translation>
    </message>
    <message>
        <source>Start or stop the stream or the recording when this cue goes live.</source>
        <translation>Inicia ou para a transmissão ou a gravação quando este item vai ao vivo.</translation>
    </message>
    <message>
        <source>Go live (asks first)</source>
        <translation>Ao vivo (pergunta antes)</translation>
    </message>
    <message>
        <source>Ask me first</source>
        <translation>Perguntar antes</translation>
    </message>
    <message>
        <source>Fires when this macro is triggered, with the saved stream settings.</source>
        <translation>Dispara quando esta macro é acionada, com as configurações de transmissão salvas.</translation>
    </message>
    <message>
        <source>When this cue goes live a banner asks before anything happens.</source>
        <translation>Quando este item vai ao vivo, um aviso pergunta antes de qualquer coisa acontecer.</translation>
    </message>
    <message>
        <source>Happens as soon as this cue goes live. Go Live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>Acontece assim que este item vai ao vivo. Ao vivo usa os destinos e as configurações do painel Transmissão.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSection</name>
    <message>
        <source>Check again</source>
        <translation>Verificar de novo</translation>
    </message>
    <message>
        <source>Close other apps first, then check again.</source>
        <translation>Feche outros apps primeiro e verifique de novo.</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Advanced video settings</source>
        <translation>Configurações avançadas de vídeo</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Codificador</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Rate control</source>
        <translation>Controle de taxa</translation>
    </message>
    <message>
        <source>Keyframe every</source>
        <translation>Quadro-chave a cada</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Keyframe interval in seconds</source>
        <translation>Intervalo de quadros-chave em segundos</translation>
    </message>
    <message>
        <source>B-frames</source>
        <translation>Quadros B</translation>
    </message>
    <message>
        <source>B-frames give a little more picture for the bitrate and add a few frames of delay. Baseline has none.</source>
        <translation>Quadros B dão um pouco mais de imagem pela taxa de bits e acrescentam alguns quadros de atraso. Baseline não tem.</translation>
    </message>
    <message>
        <source>Dynamic bitrate</source>
        <translation>Taxa de bits dinâmica</translation>
    </message>
    <message>
        <source>When a destination&apos;s network can&apos;t keep up, QIV lowers its bitrate a step at a time and raises it again once it can — a softer picture instead of a frozen one.</source>
        <translation>Quando a rede de um destino não acompanha, o QIV reduz a taxa de bits dele um passo de cada vez e aumenta de novo quando dá — uma imagem mais suave em vez de uma congelada.</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>HEVC gives the same picture for about a third less bitrate. YouTube takes it (Enhanced RTMP); Facebook and Twitch don&apos;t — give them their own H.264 output.</source>
        <translation>O HEVC dá a mesma imagem com cerca de um terço a menos de taxa de bits. O YouTube aceita (Enhanced RTMP); Facebook e Twitch não — dê a eles sua própria saída H.264.</translation>
    </message>
    <message>
        <source>AV1 made by the processor (SVT-AV1). YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>AV1 feito pelo processador (SVT-AV1). O YouTube aceita via Enhanced RTMP; a maioria das outras plataformas não.</translation>
    </message>
    <message>
        <source>AV1 needs an NVIDIA RTX 40, AMD RX 7000 or Intel Arc graphics card or newer — or Software (SVT-AV1) under Advanced, on a strong processor. YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>O AV1 precisa de uma placa de vídeo NVIDIA RTX 40, AMD RX 7000 ou Intel Arc ou mais nova — ou Software (SVT-AV1) em Avançado, num processador forte. O YouTube aceita via Enhanced RTMP; a maioria das outras plataformas não.</translation>
    </message>
    <message>
        <source>Every platform takes H.264.</source>
        <translation>Todas as plataformas aceitam H.264.</translation>
    </message>
    <message>
        <source>SVT-AV1 makes AV1 on the processor, in its real-time mode. 1080p at 60 fps and 1440p need a strong processor: QIV checks this PC can keep up before it streams them. Speed leaves the most room for the rest of QIV.</source>
        <translation>O SVT-AV1 faz AV1 no processador, no modo de tempo real. 1080p a 60 fps e 1440p precisam de um processador forte: o QIV verifica se este PC acompanha antes de transmitir. Velocidade deixa mais folga para o resto do QIV.</translation>
    </message>
    <message>
        <source>The software encoder uses the processor instead of the graphics card — slower, and 4K may not keep up.</source>
        <translation>O codificador por software usa o processador em vez da placa de vídeo — mais lento, e o 4K pode não acompanhar.</translation>
    </message>
    <message>
        <source>Automatic tries the processor&apos;s encoder first, then the graphics card&apos;s. Speed leaves more room for the rest of QIV; Quality spends more on each frame.</source>
        <translation>Automático tenta primeiro o codificador do processador, depois o da placa de vídeo. Velocidade deixa mais folga para o resto do QIV; Qualidade gasta mais em cada quadro.</translation>
    </message>
    <message>
        <source>Only this encoder is tried. If this PC doesn&apos;t have it, the stream won&apos;t start.</source>
        <translation>Só este codificador é tentado. Se este PC não o tiver, a transmissão não começa.</translation>
    </message>
    <message>
        <source>%1 streams the Main profile.</source>
        <translation>%1 transmite no perfil Main.</translation>
    </message>
    <message>
        <source>SVT-AV1 streams constant bitrate live: its low-delay mode has no variable bitrate.</source>
        <translation>O SVT-AV1 transmite ao vivo com taxa de bits constante: o modo de baixo atraso dele não tem taxa variável.</translation>
    </message>
    <message>
        <source>Platforms ask for constant bitrate. Variable bitrate saves upload on still pictures but may buffer for viewers.</source>
        <translation>As plataformas pedem taxa de bits constante. A taxa variável economiza upload em imagens paradas, mas pode travar para quem assiste.</translation>
    </message>
    <message>
        <source>Platforms ask for a keyframe every 2 seconds.</source>
        <translation>As plataformas pedem um quadro-chave a cada 2 segundos.</translation>
    </message>
    <message>
        <source>Checking this PC can make %1 at %2 fps…</source>
        <translation>Verificando se este PC consegue fazer %1 a %2 fps…</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t start a %1 encode, so the stream stays at %2.</source>
        <translation>Este PC não conseguiu iniciar uma codificação %1, então a transmissão fica em %2.</translation>
    </message>
    <message>
        <source>This PC made only %1 of the %2 frames a second at %3, so the stream stays at %4. Try 30 fps, or close other apps and check again.</source>
        <translation>Este PC fez só %1 dos %2 quadros por segundo em %3, então a transmissão fica em %4. Tente 30 fps, ou feche outros apps e verifique de novo.</translation>
    </message>
    <message>
        <source>This PC keeps up with %1 at %2 fps (it made %3 frames a second).</source>
        <translation>Este PC acompanha %1 a %2 fps (fez %3 quadros por segundo).</translation>
    </message>
    <message>
        <source>No %1 encoder opened on this PC with this choice — pick another encoder or codec.</source>
        <translation>Nenhum codificador %1 abriu neste PC com esta escolha — escolha outro codificador ou codec.</translation>
    </message>
    <message>
        <source>This PC will use %1.</source>
        <translation>Este PC vai usar %1.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSettings</name>
    <message>
        <source>WebRTC (WHIP) carries H.264, so this destination gets its own H.264 encode.</source>
        <translation>O WebRTC (WHIP) transporta H.264, então este destino ganha sua própria codificação H.264.</translation>
    </message>
    <message>
        <source>YouTube takes %1 over Enhanced RTMP; about a third less bitrate gives the same picture.</source>
        <translation>O YouTube aceita %1 via Enhanced RTMP; cerca de um terço a menos de taxa de bits dá a mesma imagem.</translation>
    </message>
    <message>
        <source>%1 takes up to 1080p. Give this destination its own 1080p output, or it may refuse the stream.</source>
        <translation>%1 aceita até 1080p. Dê a este destino sua própria saída 1080p, senão a transmissão pode ser recusada.</translation>
    </message>
    <message>
        <source>%1 takes H.264 only. Give this destination its own H.264 output.</source>
        <translation>%1 aceita só H.264. Dê a este destino sua própria saída H.264.</translation>
    </message>
    <message>
        <source>%1 over RTMP needs a server that takes Enhanced RTMP. Try it before the service.</source>
        <translation>%1 via RTMP precisa de um servidor que aceite Enhanced RTMP. Teste antes do culto.</translation>
    </message>
    <message>
        <source>Few SRT receivers take AV1. Give this destination its own H.264 or HEVC output unless yours does.</source>
        <translation>Poucos receptores SRT aceitam AV1. Dê a este destino sua própria saída H.264 ou HEVC, a não ser que o seu aceite.</translation>
    </message>
    <message>
        <source>Software (processor)</source>
        <translation>Software (processador)</translation>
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
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Equilibrado</translation>
    </message>
    <message>
        <source>Variable (VBR)</source>
        <translation>Variável (VBR)</translation>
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
        <translation>Ajude a melhorar a detecção</translation>
    </message>
    <message>
        <source>QIV can send usage data so we can see how well auto-follow actually works — whether it lands on the right slide, how fast it reacts, and how it copes on hardware like yours. It&apos;s the only way we can tell on-device Whisper apart from cloud detection in real services.</source>
        <translation>O QIV pode enviar dados de uso para vermos como o acompanhamento automático funciona de verdade — se acerta o slide, a rapidez da reação e como se sai em equipamentos como o seu. É o único jeito de diferenciar o Whisper no computador da detecção na nuvem em cultos reais.</translation>
    </message>
    <message>
        <source>Never sent: audio, transcripts, lyrics, slide text, your files, or anything about your church or members.</source>
        <translation>Nunca enviado: áudio, transcrições, letras, texto dos slides, seus arquivos ou qualquer coisa sobre sua igreja ou os membros.</translation>
    </message>
    <message>
        <source>Sent: which engine ran, how often detection was right, app and system version, and error codes.</source>
        <translation>Enviado: qual mecanismo rodou, com que frequência a detecção acertou, versão do app e do sistema, e códigos de erro.</translation>
    </message>
    <message>
        <source>Also include song titles</source>
        <translation>Incluir também os títulos das músicas</translation>
    </message>
    <message>
        <source>Optional. Helps us learn which songs detection struggles with.</source>
        <translation>Opcional. Ajuda a saber com quais músicas a detecção tem dificuldade.</translation>
    </message>
    <message>
        <source>You can change this any time in the Detection menu.</source>
        <translation>Você pode mudar isto a qualquer hora no menu Detecção.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Não, obrigado</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>Compartilhar dados de uso</translation>
    </message>
    <message>
        <source>Separately, QIV asks the update server for a newer version 8 seconds after every start; turn that off in Preferences › Updates.</source>
        <translation>À parte disso, o QIV pergunta ao servidor de atualizações por uma versão mais nova 8 segundos depois de cada início; desligue isso em Preferências › Atualizações.</translation>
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
        <translation>Mostrar/ocultar réguas</translation>
    </message>
    <message>
        <source>Toggle centre + thirds guides</source>
        <translation>Mostrar/ocultar guias de centro e terços</translation>
    </message>
    <message>
        <source>Play the in, hold and out animation on a loop</source>
        <translation>Tocar em loop a animação de entrada, permanência e saída</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Desfazer (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Refazer (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save these changes without changing which theme is live.</source>
        <translation>Salvar estas alterações sem mudar qual tema está ao vivo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>New theme</source>
        <translation>Tema novo</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>TEMAS</translation>
    </message>
    <message>
        <source>New lower third theme</source>
        <translation>Tema novo de tarja</translation>
    </message>
    <message>
        <source>LOWER THIRD THEMES</source>
        <translation>TEMAS DE TARJA</translation>
    </message>
    <message>
        <source>Add slide template</source>
        <translation>Adicionar modelo de slide</translation>
    </message>
    <message>
        <source>SLIDES</source>
        <translation>SLIDES</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>OBJETOS</translation>
    </message>
    <message>
        <source>Reset this theme&apos;s layout to the built-in default</source>
        <translation>Voltar o layout deste tema ao padrão incluído</translation>
    </message>
    <message>
        <source>Z-ORDER</source>
        <translation>ORDEM Z</translation>
    </message>
    <message>
        <source>ADD OBJECT</source>
        <translation>ADICIONAR OBJETO</translation>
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
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>This theme is already driving the audience output.</source>
        <translation>Este tema já está na saída do público.</translation>
    </message>
    <message>
        <source>Make Active</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Push this theme to the live audience output.</source>
        <translation>Enviar este tema para a saída do público ao vivo.</translation>
    </message>
    <message>
        <source>New Theme %1</source>
        <translation>Tema novo %1</translation>
    </message>
    <message>
        <source>New Lower Third Theme</source>
        <translation>Tema novo de tarja</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>Excluir “%1”? Isto não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>Excluir temas</translation>
    </message>
    <message>
        <source>Theme removed</source>
        <translation>Tema removido</translation>
    </message>
    <message>
        <source>The theme you were editing was deleted from the main window. Showing the active theme instead — your unsaved changes to the deleted theme were not saved.</source>
        <translation>O tema que você estava editando foi excluído na janela principal. Mostrando o tema ativo no lugar — as alterações não salvas do tema excluído não foram salvas.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Rename object</source>
        <translation>Renomear objeto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Lower third — this theme&apos;s default</source>
        <translation>Tarja — padrão deste tema</translation>
    </message>
    <message>
        <source>Lower third</source>
        <translation>Tarja</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Letra</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bíblia</translation>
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
        <translation>Comparar %1 versões</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Em branco</translation>
    </message>
    <message>
        <source>Compare 2 Translations</source>
        <translation>Comparar 2 versões</translation>
    </message>
    <message>
        <source>Compare 3 Translations</source>
        <translation>Comparar 3 versões</translation>
    </message>
    <message>
        <source>Compare 4 Translations</source>
        <translation>Comparar 4 versões</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Lower Third</source>
        <translation>Tarja</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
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
        <translation>Redefinir layout</translation>
    </message>
    <message>
        <source>Replace the objects in the “%1” template with the built-in layout?

This cannot be undone with Close — use Undo if you change your mind.</source>
        <translation>Substituir os objetos do modelo “%1” pelo layout incluído?

Isto não é desfeito com Fechar — use Desfazer se mudar de ideia.</translation>
    </message>
    <message>
        <source>Kept: %1. A theme keeps at least one design.</source>
        <translation>Mantido: %1. Um tema mantém pelo menos um design.</translation>
    </message>
    <message>
        <source>Kept: %1. Every theme keeps its Lyrics, Bible and Compare designs.</source>
        <translation>Mantido: %1. Todo tema mantém seus designs de Letra, Bíblia e Comparar.</translation>
    </message>
    <message>
        <source>These slide designs stay</source>
        <translation>Estes designs de slide ficam</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Excluir “%1”?</translation>
    </message>
    <message>
        <source>Delete %1 slide designs?</source>
        <translation>Excluir %1 designs de slide?</translation>
    </message>
    <message>
        <source>Delete slide designs</source>
        <translation>Excluir designs de slide</translation>
    </message>
    <message>
        <source>Compare %1 — verse</source>
        <translation>Comparar %1 — versículo</translation>
    </message>
    <message>
        <source>Compare %1 — translation</source>
        <translation>Comparar %1 — versão</translation>
    </message>
    <message>
        <source>Import Fonts</source>
        <translation>Importar fontes</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc *.otc)</source>
        <translation>Fontes (*.ttf *.otf *.ttc *.otc)</translation>
    </message>
    <message>
        <source>BACKGROUND</source>
        <translation>FUNDO</translation>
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
        <translation>Nada é pintado atrás dos objetos — para tarjas e key/fill.</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>DE</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>COR</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>PARA</translation>
    </message>
    <message>
        <source>Gradient End</source>
        <translation>Fim do degradê</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>ÂNGULO</translation>
    </message>
    <message>
        <source>BACKGROUND MEDIA</source>
        <translation>MÍDIA DE FUNDO</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Choose background image</source>
        <translation>Escolha a imagem de fundo</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Imagens (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>AJUSTE</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Preencher</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Esticar</translation>
    </message>
    <message>
        <source>DIM</source>
        <translation>ESCURECER</translation>
    </message>
    <message>
        <source>Select an object to edit it, or add one below.</source>
        <translation>Selecione um objeto para editá-lo ou adicione um abaixo.</translation>
    </message>
    <message>
        <source>LYRICS &amp; SCRIPTURE</source>
        <translation>LETRAS &amp; ESCRITURAS</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>ALINHAR</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>MARGIN</source>
        <translation>MARGEM</translation>
    </message>
    <message>
        <source>PANEL</source>
        <translation>PAINEL</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>DESTAQUE</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Cor de destaque</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXTO</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Shared by every lyric, Bible and Compare design in this theme.</source>
        <translation>Compartilhado por todos os designs de letra, Bíblia e Comparar deste tema.</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>TARJA</translation>
    </message>
    <message>
        <source>Place by this theme&apos;s alignment and margin</source>
        <translation>Posicionar pelo alinhamento e margem deste tema</translation>
    </message>
    <message>
        <source>Place by each lower third&apos;s alignment and margin</source>
        <translation>Posicionar pelo alinhamento e margem de cada tarja</translation>
    </message>
    <message>
        <source>On: the design moves to the left, centre or right and sits at the margin each lower third asks for. Off: it stays exactly where it is drawn here.</source>
        <translation>Ligado: o design vai para a esquerda, o centro ou a direita e fica na margem que cada tarja pede. Desligado: fica exatamente onde está desenhado aqui.</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Excluir objeto</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>LIG</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DESL</translation>
    </message>
    <message>
        <source>VISIBLE</source>
        <translation>VISÍVEL</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>TRAVAR</translation>
    </message>
    <message>
        <source>CONTENT</source>
        <translation>CONTEÚDO</translation>
    </message>
    <message>
        <source>Fixed text</source>
        <translation>Texto fixo</translation>
    </message>
    <message>
        <source>Import a font file (.ttf / .otf / .ttc)</source>
        <translation>Importar um arquivo de fonte (.ttf / .otf / .ttc)</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sublinhado</translation>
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
        <translation>Tamanho inicial — Dimensionamento o ajusta à caixa</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamanho da fonte</translation>
    </message>
    <message>
        <source>All Caps</source>
        <translation>Tudo em maiúsculas</translation>
    </message>
    <message>
        <source>Capitalization</source>
        <translation>Maiúsculas</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Always the font size above. Long text runs past the box.</source>
        <translation>Sempre o tamanho de fonte acima. Texto longo passa da caixa.</translation>
    </message>
    <message>
        <source>Fills the box: as large as fits, bigger or smaller than the font size.</source>
        <translation>Preenche a caixa: o maior que couber, maior ou menor que o tamanho da fonte.</translation>
    </message>
    <message>
        <source>Never smaller than the font size; grows into empty space.</source>
        <translation>Nunca menor que o tamanho da fonte; cresce no espaço vazio.</translation>
    </message>
    <message>
        <source>Never larger than the font size; shrinks only when the text would overflow.</source>
        <translation>Nunca maior que o tamanho da fonte; diminui só quando o texto transbordaria.</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>Texto para cima ou para baixo</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>Texto para cima</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>Texto para baixo</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Dimensionamento</translation>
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
        <translation>Limites de tamanho</translation>
    </message>
    <message>
        <source>One word per line</source>
        <translation>Uma palavra por linha</translation>
    </message>
    <message>
        <source>One character per line</source>
        <translation>Um caractere por linha</translation>
    </message>
    <message>
        <source>Remove line returns</source>
        <translation>Remover quebras de linha</translation>
    </message>
    <message>
        <source>Replace line returns</source>
        <translation>Substituir quebras de linha</translation>
    </message>
    <message>
        <source>Line Transform</source>
        <translation>Transformar linhas</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Substituir por</translation>
    </message>
    <message>
        <source>Horizontal alignment</source>
        <translation>Alinhamento horizontal</translation>
    </message>
    <message>
        <source>Vertical alignment</source>
        <translation>Alinhamento vertical</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>LINHA</translation>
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
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Desfoque</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>IMAGEM</translation>
    </message>
    <message>
        <source>A chosen file</source>
        <translation>Um arquivo escolhido</translation>
    </message>
    <message>
        <source>The slide&apos;s picture</source>
        <translation>A imagem do slide</translation>
    </message>
    <message>
        <source>Each slide shows its own picture here.</source>
        <translation>Cada slide mostra aqui sua própria imagem.</translation>
    </message>
    <message>
        <source>No image chosen</source>
        <translation>Nenhuma imagem escolhida</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>Escolher imagem…</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Escolha uma imagem</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
        <translation>Imagens (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>OPACIDADE</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POSIÇÃO</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <source>Centre horizontally</source>
        <translation>Centralizar na horizontal</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Alinhar à direita</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Alinhar em cima</translation>
    </message>
    <message>
        <source>Centre vertically</source>
        <translation>Centralizar na vertical</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Alinhar embaixo</translation>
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
        <translation>GIRAR</translation>
    </message>
    <message>
        <source>BUILD (ENTRANCE)</source>
        <translation>ENTRADA</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Surgir</translation>
    </message>
    <message>
        <source>Slide up</source>
        <translation>Deslizar para cima</translation>
    </message>
    <message>
        <source>Slide down</source>
        <translation>Deslizar para baixo</translation>
    </message>
    <message>
        <source>Slide left</source>
        <translation>Deslizar para a esquerda</translation>
    </message>
    <message>
        <source>Slide right</source>
        <translation>Deslizar para a direita</translation>
    </message>
    <message>
        <source>Scale in</source>
        <translation>Crescer</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>ESTILO</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DURAÇÃO</translation>
    </message>
    <message>
        <source>DELAY</source>
        <translation>ATRASO</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>SEGUIR</translation>
    </message>
    <message>
        <source>Follow each lower third&apos;s own colours, or fix one here</source>
        <translation>Seguir as cores de cada tarja, ou fixar uma aqui</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Destaque</translation>
    </message>
    <message>
        <source>Text (dim)</source>
        <translation>Texto (suave)</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Painel</translation>
    </message>
    <message>
        <source>Fixed colour</source>
        <translation>Cor fixa</translation>
    </message>
    <message>
        <source>SHAPE</source>
        <translation>FORMA</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>PREENCHIMENTO</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Ret.</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Arredondado</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>Pílula</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Oval</translation>
    </message>
    <message>
        <source>Size to text</source>
        <translation>Ajustar ao texto</translation>
    </message>
    <message>
        <source>Grow and shrink with the text, so a long name never overflows its bar</source>
        <translation>Crescer e diminuir com o texto, para que um nome longo nunca passe da barra</translation>
    </message>
    <message>
        <source>SIDES</source>
        <translation>LADOS</translation>
    </message>
    <message>
        <source>TOP/BOT</source>
        <translation>CIMA/BAIXO</translation>
    </message>
    <message>
        <source>STRIP</source>
        <translation>FAIXA</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Em cima</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Embaixo</translation>
    </message>
    <message>
        <source>THICK</source>
        <translation>ESPESSURA</translation>
    </message>
    <message>
        <source>Designed (keep)</source>
        <translation>Do design (manter)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Ease in</source>
        <translation>Acelerar</translation>
    </message>
    <message>
        <source>Ease out</source>
        <translation>Desacelerar</translation>
    </message>
    <message>
        <source>Ease in and out</source>
        <translation>Acelerar e desacelerar</translation>
    </message>
    <message>
        <source>Smooth stop</source>
        <translation>Parada suave</translation>
    </message>
    <message>
        <source>Overshoot</source>
        <translation>Ultrapassar</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>EASING</source>
        <translation>SUAVIZAÇÃO</translation>
    </message>
    <message>
        <source>MOTION</source>
        <translation>MOVIMENTO</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>ENTRADA</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>SAÍDA</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>Inteiro</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palavras</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Esmaecer</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Cair</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>STAGGER</source>
        <translation>ESCALONAR</translation>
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
        <translation>Gráfico inteiro</translation>
    </message>
    <message>
        <source>ON NEXT</source>
        <translation>NO PRÓXIMO</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Qualquer</translation>
    </message>
    <message>
        <source>Longer words shrink to fit this many lines before they spill over</source>
        <translation>Palavras mais longas diminuem para caber nesta quantidade de linhas antes de transbordar</translation>
    </message>
    <message>
        <source>MAX LINES</source>
        <translation>MÁX. LINHAS</translation>
    </message>
    <message>
        <source>Press Play to watch the whole lower third.</source>
        <translation>Aperte Reproduzir para ver a tarja inteira.</translation>
    </message>
    <message>
        <source>No objects yet</source>
        <translation>Nenhum objeto ainda</translation>
    </message>
    <message>
        <source>Double-click to rename</source>
        <translation>Clique duas vezes para renomear</translation>
    </message>
    <message>
        <source>Bring forward</source>
        <translation>Trazer para frente</translation>
    </message>
    <message>
        <source>Send backward</source>
        <translation>Enviar para trás</translation>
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
            <numerusform>Excluir %n tema? Isso não pode ser desfeito.</numerusform>
            <numerusform>Excluir %n temas? Isso não pode ser desfeito.</numerusform>
        </translation>
    </message>
    <message>
        <source>Used for Lyrics</source>
        <translation>Usado para letras</translation>
    </message>
    <message>
        <source>Used for Bible</source>
        <translation>Usado para a Bíblia</translation>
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
        <translation>Escuro padrão</translation>
    </message>
    <message>
        <source>Bold Red</source>
        <translation>Vermelho forte</translation>
    </message>
    <message>
        <source>Minimal White</source>
        <translation>Branco minimalista</translation>
    </message>
</context>
<context>
    <name>qiv::ToastHost</name>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
</context>
<context>
    <name>qiv::TranslationOverlayDialog</name>
    <message>
        <source>Translation Overlay</source>
        <translation>Sobreposição de tradução</translation>
    </message>
    <message>
        <source>TRANSLATION OVERLAY</source>
        <translation>SOBREPOSIÇÃO DE TRADUÇÃO</translation>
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
        <translation>Inglês</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinês</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POSIÇÃO</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Em cima</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Embaixo</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>ESTILO</translation>
    </message>
    <message>
        <source>Lower-third</source>
        <translation>Tarja</translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation>Translúcido</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>Só texto</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>PRÉVIA</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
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
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Abrir a página de download</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Verificando atualizações…</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <translation>Você tem a versão %1.</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available</source>
        <translation>O QIV Vavozarar %1 está disponível</translation>
    </message>
    <message>
        <source>%1
You have version %2.</source>
        <translation>%1
Você tem a versão %2.</translation>
    </message>
    <message>
        <source>QIV Vavozarar is up to date</source>
        <translation>O QIV Vavozarar está atualizado</translation>
    </message>
    <message>
        <source>Version %1 is the newest version.</source>
        <translation>A versão %1 é a mais nova.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <translation>Não foi possível verificar atualizações: %1</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available.</source>
        <translation>O QIV Vavozarar %1 está disponível.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
</context>
<context>
    <name>qiv::UploadSeen</name>
    <message>
        <source>Last time your upload got only about %1 out; this needs about %2. Lower the bitrate, or stream to fewer places.</source>
        <translation>Da última vez seu upload só conseguiu cerca de %1; isto precisa de cerca de %2. Reduza a taxa de bits ou transmita para menos lugares.</translation>
    </message>
    <message>
        <source>Your upload has carried up to %1 so far; this needs about %2. Try it before the service.</source>
        <translation>Seu upload aguentou até %1 até agora; isto precisa de cerca de %2. Teste antes do culto.</translation>
    </message>
</context>
<context>
    <name>qiv::UsageModePickerDialog</name>
    <message>
        <source>Services, worship songs and Bible readings. QIV follows the songs and the preacher.</source>
        <translation>Cultos, músicas de louvor e leituras bíblicas. O QIV acompanha as músicas e o pregador.</translation>
    </message>
    <message>
        <source>Conferences, talks and awards. Speaker decks, guest lower thirds and live captions.</source>
        <translation>Conferências, palestras e premiações. Apresentações dos palestrantes, tarjas dos convidados e legendas ao vivo.</translation>
    </message>
    <message>
        <source>Lessons and lectures. Your slides follow you as you teach, with notes for you alone.</source>
        <translation>Aulas e palestras. Seus slides acompanham você enquanto ensina, com notas só para você.</translation>
    </message>
    <message>
        <source>Plays and shows. Surtitles and cues that follow the actors.</source>
        <translation>Peças e espetáculos. Legendas de palco e itens que acompanham os atores.</translation>
    </message>
    <message>
        <source>Streams, podcasts and live shows. A host teleprompter, captions on the stream and stream health.</source>
        <translation>Transmissões, podcasts e programas ao vivo. Teleprompter para o apresentador, legendas na transmissão e saúde da transmissão.</translation>
    </message>
    <message>
        <source>What will you use QIV for?</source>
        <translation>Para que você vai usar o QIV?</translation>
    </message>
    <message>
        <source>QIV now runs events, lessons, theatre and broadcasts too. You&apos;re set up for church; nothing changes unless you pick something else.</source>
        <translation>O QIV agora também faz eventos, aulas, teatro e TV. Você está configurado para igreja; nada muda a não ser que escolha outra coisa.</translation>
    </message>
    <message>
        <source>QIV sets its words, its starting layout and how it listens to suit what you do. You can change this any time.</source>
        <translation>O QIV ajusta as palavras, o layout inicial e o jeito de ouvir ao que você faz. Você pode mudar isto a qualquer hora.</translation>
    </message>
    <message>
        <source>Saved with this show. Change it any time from File → Use QIV for.</source>
        <translation>Salvo com este programa. Mude a qualquer hora em Arquivo → Usar o QIV para.</translation>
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
        <translation>Não foi possível ler o arquivo de locais. Ele foi guardado como %1; o QIV começa sem locais.</translation>
    </message>
    <message>
        <source>The venues file %1 couldn’t be read, and couldn’t be moved aside. Venue changes won’t be saved.</source>
        <translation>Não foi possível ler nem pôr de lado o arquivo de locais %1. As alterações de locais não serão salvas.</translation>
    </message>
</context>
<context>
    <name>qiv::VenuesDialog</name>
    <message>
        <source>Auto-detect</source>
        <translation>Detectar automaticamente</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Delete venue</source>
        <translation>Excluir local</translation>
    </message>
    <message>
        <source>Delete the venue “%1”? Its room model and zones are deleted with it.</source>
        <translation>Excluir o local “%1”? O modelo de sala e as zonas dele são excluídos junto.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Venues</source>
        <translation>Locais</translation>
    </message>
    <message>
        <source>VENUES</source>
        <translation>LOCAIS</translation>
    </message>
    <message>
        <source>New venue name…</source>
        <translation>Nome do novo local…</translation>
    </message>
    <message>
        <source>Create venue from current screen + output config</source>
        <translation>Criar local com a configuração atual de telas + saídas</translation>
    </message>
    <message>
        <source>Pick a venue</source>
        <translation>Escolha um local</translation>
    </message>
    <message>
        <source>Or type a name on the left to capture the current screen + output configuration as a new venue profile.</source>
        <translation>Ou digite um nome à esquerda para guardar a configuração atual de telas + saídas como um novo perfil de local.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Switch to this venue</source>
        <translation>Trocar para este local</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>agora mesmo</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>há %1 min</translation>
    </message>
    <message>
        <source>%1 hr ago</source>
        <translation>há %1 h</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>ATIVO</translation>
    </message>
    <message numerus="yes">
        <source>%n profile(s)</source>
        <translation>
            <numerusform>%n perfil</numerusform>
            <numerusform>%n perfis</numerusform>
        </translation>
    </message>
    <message>
        <source>No venues yet.
Use the field above to capture
the current setup.</source>
        <translation>Ainda não há locais.
Use o campo acima para guardar
a configuração atual.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Stop using this venue</source>
        <translation>Parar de usar este local</translation>
    </message>
    <message>
        <source>Keeps the venue but stops using it: QIV no longer sets it up when it opens. Your screens stay as they are; the venue&apos;s zones are turned off.</source>
        <translation>Mantém o local, mas para de usá-lo: o QIV não o configura mais ao abrir. Suas telas ficam como estão; as zonas do local são desligadas.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>METADATA</source>
        <translation>METADADOS</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Criado</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Último uso</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>SAÍDAS</translation>
    </message>
    <message>
        <source>display %1</source>
        <translation>tela %1</translation>
    </message>
    <message>
        <source>No display assignments captured.</source>
        <translation>Nenhuma atribuição de telas guardada.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Made on a Mac: switching to this venue leaves this PC&apos;s screens as they are.</source>
        <translation>Feito num Mac: trocar para este local deixa as telas deste PC como estão.</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>TRANSMISSÃO</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>On — %1</source>
        <translation>Ligado — %1</translation>
    </message>
    <message>
        <source>METAL TOGGLES</source>
        <translation>OPÇÕES DO METAL</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Dissolver</translation>
    </message>
    <message>
        <source>Used only on a Mac; kept with the venue for it.</source>
        <translation>Usado só num Mac; guardado com o local para ele.</translation>
    </message>
    <message>
        <source>DETECTION</source>
        <translation>DETECÇÃO</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>IDIOMA</translation>
    </message>
    <message>
        <source>Use global setting</source>
        <translation>Usar configuração global</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>Automático (multilíngue)</translation>
    </message>
    <message>
        <source>Rename venue</source>
        <translation>Renomear local</translation>
    </message>
    <message>
        <source>There is already a venue called “%1”.</source>
        <translation>Já existe um local chamado “%1”.</translation>
    </message>
    <message>
        <source>Venue language differs from global</source>
        <translation>O idioma do local é diferente do global</translation>
    </message>
    <message>
        <source>This venue prefers %1. Your current global detection language is %2. Apply venue setting?</source>
        <translation>Este local prefere %1. Seu idioma de detecção global atual é %2. Aplicar a configuração do local?</translation>
    </message>
    <message>
        <source>Apply venue</source>
        <translation>Aplicar a do local</translation>
    </message>
    <message>
        <source>Keep global</source>
        <translation>Manter a global</translation>
    </message>
</context>
<context>
    <name>qiv::VerseTile</name>
    <message>
        <source>Click to preview · double-click to go live</source>
        <translation>Clique para prévia · clique duas vezes para pôr ao vivo</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>AO VIVO</translation>
    </message>
</context>
<context>
    <name>qiv::VerticalCropPicker</name>
    <message>
        <source>Drag to choose which part of the camera the vertical picture shows.</source>
        <translation>Arraste para escolher qual parte da câmera a imagem vertical mostra.</translation>
    </message>
    <message>
        <source>Vertical crop position</source>
        <translation>Posição do recorte vertical</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>Câmera desligada</translation>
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
        <translation>Shorts, Reels e TikTok: a câmera recortada em retrato e as palavras reorganizadas, maiores, longe dos botões dos apps.</translation>
    </message>
    <message>
        <source>Send vertical to</source>
        <translation>Enviar vertical para</translation>
    </message>
    <message>
        <source>Vertical bitrate</source>
        <translation>Taxa de bits vertical</translation>
    </message>
    <message>
        <source>The vertical stream&apos;s own bitrate. Automatic suits the portrait size and frame rate.</source>
        <translation>A taxa de bits própria da transmissão vertical. Automático combina com o tamanho em retrato e a taxa de quadros.</translation>
    </message>
    <message>
        <source>Record it with Record Program</source>
        <translation>Gravar com Gravar programa</translation>
    </message>
    <message>
        <source>Stop Vertical</source>
        <translation>Parar vertical</translation>
    </message>
    <message>
        <source>Add a destination below first.</source>
        <translation>Adicione primeiro um destino abaixo.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automático (%1)</translation>
    </message>
    <message>
        <source>%1×%2 at %3 fps goes out at %4 — its own, not the main stream&apos;s %5.</source>
        <translation>%1×%2 a %3 fps sai a %4 — a sua própria, não os %5 da transmissão principal.</translation>
    </message>
    <message>
        <source>Vertical: live to %1 of %2</source>
        <translation>Vertical: ao vivo em %1 de %2</translation>
    </message>
</context>
<context>
    <name>qiv::WhatsNewDialog</name>
    <message>
        <source>QIV Follows Any Script</source>
        <translation>O QIV acompanha qualquer roteiro</translation>
    </message>
    <message>
        <source>Slides, the stage teleprompter and theatre surtitles now move as the speaker talks, read from your speaker notes or a script. Turn it on with Output › Follow Slides by Voice.</source>
        <translation>Slides, o teleprompter de palco e as legendas de teatro agora avançam enquanto o orador fala, lidos das suas notas do orador ou de um roteiro. Ligue em Saída › Seguir slides pela voz.</translation>
    </message>
    <message>
        <source>Ask QIV Drafts Your Slides</source>
        <translation>Pergunte ao QIV faz o rascunho dos seus slides</translation>
    </message>
    <message>
        <source>Describe the slides you need, or paste your notes or an outline, and Ask QIV drafts them with AI. You check the draft and insert it into your plan: nothing goes live from Ask QIV, and it never writes lyrics or Bible verses from memory.</source>
        <translation>Descreva os slides que você precisa, ou cole suas anotações ou um esboço, e o Pergunte ao QIV faz o rascunho com IA. Você confere o rascunho e o insere no plano: nada vai ao vivo pelo Pergunte ao QIV, e ele nunca escreve letras ou versículos bíblicos de memória.</translation>
    </message>
    <message>
        <source>Five Ways to Use QIV</source>
        <translation>Cinco jeitos de usar o QIV</translation>
    </message>
    <message>
        <source>Church, Events, Education, Stage or Broadcast: QIV uses your words and starts from your kind of layout. Each show remembers its own. Change it any time with Use QIV for, in the File menu.</source>
        <translation>Igreja, Eventos, Educação, Palco ou TV / Transmissão: o QIV usa as suas palavras e começa com o seu tipo de layout. Cada programa lembra o seu. Mude a qualquer hora com Usar o QIV para, no menu Arquivo.</translation>
    </message>
    <message>
        <source>Speaker Tools</source>
        <translation>Ferramentas para o orador</translation>
    </message>
    <message>
        <source>Notes on any slide (PowerPoint notes come in with the deck), a presenter view with now, next and your timer, and clicker keys that just work.</source>
        <translation>Notas em qualquer slide (as notas do PowerPoint vêm com a apresentação), uma visão do apresentador com o atual, o próximo e seu cronômetro, e teclas de passador que simplesmente funcionam.</translation>
    </message>
    <message>
        <source>Live Captions</source>
        <translation>Legendas ao vivo</translation>
    </message>
    <message>
        <source>What the speaker says, as a caption band: on the room&apos;s screens, only on the stream and recording, or both. Songs are not captioned.</source>
        <translation>O que quem fala diz, como uma faixa de legenda: nas telas do salão, só na transmissão e na gravação, ou em ambos. As músicas não têm legenda.</translation>
    </message>
    <message>
        <source>Cues in Your Notes and a Broadcast Rundown</source>
        <translation>Itens nas suas notas e um roteiro de transmissão</translation>
    </message>
    <message>
        <source>Write [LT: Name, Title], [SCENE: Welcome] or [ATEM: cam 2] in the notes and QIV fires it as the speaker reaches it. Put a marker a short phrase early: a cut lands 1–3 seconds after the word. Give each rundown item a planned length, and on air the run bar shows how the show is running and when you&apos;ll finish.</source>
        <translation>Escreva [LT: Nome, Cargo], [SCENE: Boas-vindas] ou [ATEM: cam 2] nas notas e o QIV dispara quando o orador chega ali. Coloque o marcador uma frase curta antes: um corte chega 1–3 segundos depois da palavra. Dê a cada item do roteiro uma duração prevista, e no ar a barra de tempo mostra como o programa está indo e quando você vai terminar.</translation>
    </message>
    <message>
        <source>Scenes Remember the Stage</source>
        <translation>As cenas lembram o palco</translation>
    </message>
    <message>
        <source>A scene now also remembers the stage layout, and it can start the stream: the screens switch first, then QIV always asks “Go live now?” before going live. Right-click a scene to choose its stage layout and what it does with the stream.</source>
        <translation>Uma cena agora também lembra o layout de palco e pode iniciar a transmissão: as telas mudam primeiro, depois o QIV sempre pergunta “Entrar ao vivo agora?” antes de entrar ao vivo. Clique com o botão direito numa cena para escolher o layout de palco e o que ela faz com a transmissão.</translation>
    </message>
    <message>
        <source>Stream to Several Places — and Keep Up</source>
        <translation>Transmita para vários lugares — sem ficar para trás</translation>
    </message>
    <message>
        <source>A New Stream Panel</source>
        <translation>Um novo painel de transmissão</translation>
    </message>
    <message>
        <source>Output › Stream… now has everything in seven pages: destinations, sound, video, recording, captions and chapters, extra outputs, and the schedule. Starting soon, Be right back and Thank you for watching go up on the stream in one click, and a cue, a scene or the schedule can start the stream.</source>
        <translation>Saída › Transmissão… agora tem tudo em sete páginas: destinos, som, vídeo, gravação, legendas e capítulos, saídas extras e a agenda. Começamos em breve, Já voltamos e Obrigado por assistir entram na transmissão com um clique, e um item, uma cena ou a agenda podem iniciar a transmissão.</translation>
    </message>
    <message>
        <source>Match Sung Words to the Sound</source>
        <translation>Relacionar as palavras cantadas com o som</translation>
    </message>
    <message>
        <source>QIV now also listens for the sound of each song&apos;s own lyrics, not just the words it hears, which helps when a choir or a loud band makes the words unclear. With Follow the song&apos;s structure, slides follow the song&apos;s order (verse, chorus, bridge), so the right repeat of a chorus goes up. Both are on in Detection Settings.</source>
        <translation>O QIV agora também ouve o som da letra de cada música, não só as palavras que ouve, o que ajuda quando um coral ou uma banda alta deixam as palavras pouco claras. Com Seguir a estrutura da música, os slides seguem a ordem da música (estrofe, refrão, ponte), então entra a repetição certa do refrão. Os dois ficam ligados nas Configurações de detecção.</translation>
    </message>
    <message>
        <source>QIV Tells You What It Hears</source>
        <translation>O QIV diz o que está ouvindo</translation>
    </message>
    <message>
        <source>The LISTENING pill says whether the input is good, mostly music, too quiet, too loud or silent — and what to do about it, such as feeding QIV the desk&apos;s vocal send.</source>
        <translation>O indicador OUVINDO diz se a entrada está boa, quase só música, baixa demais, alta demais ou em silêncio — e o que fazer, como mandar para o QIV a via de vozes da mesa.</translation>
    </message>
    <message>
        <source>Stays Awake While Listening</source>
        <translation>Fica ativo enquanto ouve</translation>
    </message>
    <message>
        <source>QIV now keeps the computer and its screens awake while it is listening, so a service with nobody at the desk keeps following. A new switch in the General settings keeps the computer awake whenever QIV is open. Keep a laptop plugged in with its lid open: a closed lid still puts it to sleep.</source>
        <translation>O QIV agora mantém o computador e as telas ativos enquanto está ouvindo, então um culto sem ninguém na mesa continua sendo acompanhado. Uma nova opção nas configurações Gerais mantém o computador ativo sempre que o QIV estiver aberto. Deixe o notebook na tomada e com a tampa aberta: fechar a tampa ainda o põe para dormir.</translation>
    </message>
    <message>
        <source>Sermon Recording</source>
        <translation>Gravação da pregação</translation>
    </message>
    <message>
        <source>REC records the sermon, or just its words, and Past Recordings saves the transcript and captions. AI Notes turns a recording into sermon notes.</source>
        <translation>GRAV grava a pregação, ou só as palavras, e Gravações anteriores salva a transcrição e as legendas. Notas com IA transforma uma gravação em notas da pregação.</translation>
    </message>
    <message>
        <source>Planning Center on Windows</source>
        <translation>Planning Center no Windows</translation>
    </message>
    <message>
        <source>File › Import › Planning Center… brings a plan&apos;s order of service in from Planning Center as cues, with song lyrics where Planning Center has them, as on the Mac.</source>
        <translation>Arquivo › Importar › Planning Center… traz a ordem do culto de um plano do Planning Center como itens, com as letras das músicas quando o Planning Center as tem, como no Mac.</translation>
    </message>
    <message>
        <source>Room Zones and Venues</source>
        <translation>Zonas de sala e locais</translation>
    </message>
    <message>
        <source>Play the service on speakers in another part of the building, like an overflow room or the foyer. Each zone has its own level, its own tone (bass, middle, treble and low cut), and is lined up in time with the main speakers. A venue saves which displays, speakers and zones a room uses, so you switch rooms in one click, and venues copy between a Mac and a PC. Open Output › Venues…</source>
        <translation>Toque o culto em caixas de som de outra parte do prédio, como um salão anexo ou o hall de entrada. Cada zona tem seu próprio nível, seu próprio tom (graves, médios, agudos e corte de graves) e fica alinhada no tempo com as caixas principais. Um local guarda quais telas, caixas e zonas um salão usa, para você trocar de salão com um clique, e os locais são copiados entre Mac e PC. Abra Saída › Locais…</translation>
    </message>
    <message>
        <source>Spatial Audio in Headphones</source>
        <translation>Áudio espacial nos fones</translation>
    </message>
    <message>
        <source>A separate mix for headphones: the service sounds as if it comes from two speakers in front of you, and each translation language sits in its own place, left or right, so it&apos;s easy to follow two languages at once. The speakers, the stage monitor and the transmitters aren&apos;t affected. Turn it on in Output › Screen Setup… › Audio.</source>
        <translation>Uma mixagem separada para fones: o culto soa como se viesse de duas caixas na sua frente, e cada idioma de tradução fica no seu próprio lugar, à esquerda ou à direita, para ficar fácil acompanhar dois idiomas ao mesmo tempo. As caixas, o retorno de palco e os transmissores não são afetados. Ligue em Saída › Configuração de telas… › Áudio.</translation>
    </message>
    <message>
        <source>See Every Screen at Once</source>
        <translation>Veja todas as telas de uma vez</translation>
    </message>
    <message>
        <source>Output › All Screens shows what every screen is sending, side by side, and the PROGRAM menu lets you watch any one of them. A screen set to Not in use reads “not connected”, so you can set screens up before they are plugged in. Watching never changes what is live or streamed.</source>
        <translation>Saída › Todas as telas mostra o que cada tela está enviando, lado a lado, e o menu PROGRAMA deixa você ver qualquer uma delas. Uma tela definida como Sem uso mostra “não conectado”, para você configurar as telas antes de ligá-las. Ver nunca muda o que está ao vivo ou na transmissão.</translation>
    </message>
    <message>
        <source>One Library for All Your Computers</source>
        <translation>Uma biblioteca para todos os seus computadores</translation>
    </message>
    <message>
        <source>Every computer of your church keeps the same songs, themes, saved services and venues: add a song on the office computer and it&apos;s on the front-of-house computer too. Turn it on in the Shared Library settings. Pictures and videos aren&apos;t shared yet.</source>
        <translation>Todos os computadores da sua igreja têm as mesmas músicas, temas, cultos salvos e locais: adicione uma música no computador do escritório e ela também estará no computador da mesa. Ligue nas configurações de Biblioteca compartilhada. Imagens e vídeos ainda não são compartilhados.</translation>
    </message>
    <message>
        <source>Your Own Presentations, and Decks in One Place</source>
        <translation>Suas próprias apresentações, tudo num só lugar</translation>
    </message>
    <message>
        <source>Make a presentation with speaker notes with File › New Presentation…, and keep it in the Library. A PowerPoint, Keynote or PDF deck now always comes into the Library as one presentation that looks like the original, with its PowerPoint speaker notes. On Windows, PowerPoint draws the slides when it is installed.</source>
        <translation>Crie uma apresentação com notas do orador em Arquivo › Nova apresentação… e guarde-a na Biblioteca. Uma apresentação PowerPoint, Keynote ou PDF agora sempre entra na Biblioteca como uma única apresentação igual à original, com as notas do orador do PowerPoint. No Windows, o PowerPoint desenha os slides quando está instalado.</translation>
    </message>
    <message>
        <source>A Tools Menu and Clear Keys</source>
        <translation>Um menu Ferramentas e teclas para limpar</translation>
    </message>
    <message>
        <source>Suggest Setlist, Preaching Manager, Reading Plans, Reference Scanner, Translation Overlay and Stock Media are together in the new Tools menu. F2 clears the text, F3 the media, F4 the lower third and F5 everything; on a Mac laptop, hold fn.</source>
        <translation>Sugerir repertório, Gerenciador de pregação, Planos de leitura, Leitor de referências, Sobreposição de tradução e Mídia de banco estão juntos no novo menu Ferramentas. F2 limpa o texto, F3 a mídia, F4 a tarja e F5 tudo; num notebook Mac, segure fn.</translation>
    </message>
    <message>
        <source>Show a Verse in One Click</source>
        <translation>Mostre um versículo com um clique</translation>
    </message>
    <message>
        <source>A verse QIV heard or suggests now has one Show button that puts it on the screens, with no separate preview step.</source>
        <translation>Um versículo que o QIV ouviu ou sugere agora tem um só botão Mostrar que o coloca nas telas, sem etapa de prévia separada.</translation>
    </message>
    <message>
        <source>Stream Like a Broadcaster</source>
        <translation>Transmita como uma emissora</translation>
    </message>
    <message>
        <source>The Stream panel adds a vertical 9:16 stream and a clean feed, ISO and split recordings, a broadcast delay and a test mode, loudness and microphone clean-up, captions on the stream and YouTube chapters. The stream can also run at 60 frames a second.</source>
        <translation>O painel Transmissão ganha uma transmissão vertical 9:16 e um sinal limpo, gravações ISO e divididas, atraso de transmissão e modo de teste, loudness e limpeza do microfone, legendas na transmissão e capítulos do YouTube. A transmissão também pode rodar a 60 quadros por segundo.</translation>
    </message>
    <message>
        <source>Slide Layouts in Ask QIV</source>
        <translation>Layouts de slide no Pergunte ao QIV</translation>
    </message>
    <message>
        <source>Each slide can have its own layout: a title, points, a quote, a picture beside the words, or a full picture.</source>
        <translation>Cada slide pode ter seu próprio layout: um título, tópicos, uma citação, uma imagem ao lado das palavras ou uma imagem inteira.</translation>
    </message>
    <message>
        <source>Smarter Bible Listening</source>
        <translation>Escuta bíblica mais esperta</translation>
    </message>
    <message>
        <source>QIV recognises a verse read aloud even when the preacher doesn&apos;t say where it is. With Let the preacher move the reading on, “next verse” and “go back a verse” move the reading. With a licensed Bible on screen, QIV listens with a built-in Bible in the same language and shows the verse in your licensed translation.</source>
        <translation>O QIV reconhece um versículo lido em voz alta mesmo quando o pregador não diz onde ele está. Com Deixar o pregador avançar a leitura ligado, “próximo versículo” e “volta um versículo” movem a leitura. Com uma Bíblia licenciada na tela, o QIV ouve com uma Bíblia incluída no mesmo idioma e mostra o versículo na sua versão licenciada.</translation>
    </message>
    <message>
        <source>Detection Settings a Volunteer Can&apos;t Break</source>
        <translation>Configurações de detecção que um voluntário não consegue estragar</translation>
    </message>
    <message>
        <source>Presets marked Recommended, a note on the safe range for each setting, and Restore recommended settings to put everything back.</source>
        <translation>Predefinições marcadas como Recomendado, uma nota sobre a faixa segura de cada configuração e Restaurar configurações recomendadas para voltar tudo.</translation>
    </message>
    <message>
        <source>FOLLOW, SUGGEST and HOLD, Easy to Read</source>
        <translation>SEGUIR, SUGERIR e PAUSA, fáceis de ler</translation>
    </message>
    <message>
        <source>The control is bigger and easier to read in a dark room, with an icon for each mode, a solid fill on the one that&apos;s on, and a keyboard shortcut for each.</source>
        <translation>O controle está maior e mais fácil de ler num salão escuro, com um ícone para cada modo, preenchimento sólido no que está ligado e um atalho de teclado para cada um.</translation>
    </message>
    <message>
        <source>The Look Says When It Hides Something</source>
        <translation>O visual avisa quando esconde algo</translation>
    </message>
    <message>
        <source>If you put up a lower third, a message or media that the Look hides on every audience screen, QIV says so. Show anyway brings it back.</source>
        <translation>Se você puser uma tarja, uma mensagem ou mídia que o visual esconde em todas as telas do público, o QIV avisa. Mostrar mesmo assim traz de volta.</translation>
    </message>
    <message>
        <source>Help Is Built In</source>
        <translation>A Ajuda vem incluída</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help, in the Help menu, explains running a service, detection, streaming and more, in all 21 languages. Open it with ⌘? on a Mac or F1 on Windows, or with the “?” buttons around QIV.</source>
        <translation>A Ajuda do QIV Vavozarar, no menu Ajuda, explica como conduzir um culto, a detecção, a transmissão e mais, nos 21 idiomas. Abra com ⌘? num Mac ou F1 no Windows, ou pelos botões “?” espalhados pelo QIV.</translation>
    </message>
    <message>
        <source>21 Languages</source>
        <translation>21 idiomas</translation>
    </message>
    <message>
        <source>QIV now speaks 21 languages: Yoruba, Igbo, Hausa, Swahili, Indonesian, Filipino, Chinese (Traditional), Romanian, Ukrainian, Italian, Dutch and Japanese are new in 3.0, with Help in every one. Pick one under Language in the General settings; each is listed in its own name.</source>
        <translation>O QIV agora fala 21 idiomas: iorubá, igbo, hauçá, suaíli, indonésio, filipino, chinês (tradicional), romeno, ucraniano, italiano, holandês e japonês são novos na 3.0, com Ajuda em todos. Escolha um em Idioma, nas configurações Gerais; cada um aparece no próprio nome.</translation>
    </message>
    <message>
        <source>Also New</source>
        <translation>Também novo</translation>
    </message>
    <message>
        <source>Learned Transcriptions now sits in Detection Settings. You can delete several themes at once, and the Open Source Licenses screen lists the software QIV is built on.</source>
        <translation>Transcrições aprendidas agora fica nas Configurações de detecção. Você pode excluir vários temas de uma vez, e a tela Licenças de código aberto lista o software em que o QIV é construído.</translation>
    </message>
    <message>
        <source>Performance improvements, bug fixes, and refinements to keep your services running smoothly.</source>
        <translation>Melhorias de desempenho, correções de bugs e ajustes para seus cultos correrem sem problemas.</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Novidades</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>NOVIDADES</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendi</translation>
    </message>
    <message numerus="yes">
        <source>One picture to YouTube, Facebook and more, up to %n places at once. If one platform can&apos;t keep up it goes red and catches up, and the others are untouched. Even with one destination, a slow upload no longer leaves your stream further and further behind. Stream health shows it at a glance.</source>
        <translation>
            <numerusform>Uma imagem para o YouTube, o Facebook e outros, até %n lugar ao mesmo tempo. Se uma plataforma não acompanhar, ela fica vermelha e se recupera, e as outras não são afetadas. Mesmo com um só destino, um upload lento já não deixa sua transmissão cada vez mais atrasada. A saúde da transmissão mostra tudo num relance.</numerusform>
            <numerusform>Uma imagem para o YouTube, o Facebook e outros, até %n lugares ao mesmo tempo. Se uma plataforma não acompanhar, ela fica vermelha e se recupera, e as outras não são afetadas. Mesmo com um só destino, um upload lento já não deixa sua transmissão cada vez mais atrasada. A saúde da transmissão mostra tudo num relance.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::WorkspaceWatcher</name>
    <message>
        <source>%1: still changing after a minute — skipped</source>
        <translation>%1: ainda mudando depois de um minuto — pulado</translation>
    </message>
</context>
<context>
    <name>qiv::askqiv</name>
    <message>
        <source>I didn&apos;t write any lyrics. Paste the words, or pick the song from your library or SongSelect.</source>
        <translation>Não escrevi nenhuma letra. Cole as palavras, ou escolha a música na sua biblioteca ou no SongSelect.</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Points.</source>
        <translation>Um slide pediu um layout que o QIV não tem (“%1”), então usa Tópicos.</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Title.</source>
        <translation>Um slide pediu um layout que o QIV não tem (“%1”), então usa Título.</translation>
    </message>
    <message>
        <source>A slide had more than 4 points, so the rest moved to the next slide.</source>
        <translation>Um slide tinha mais de 4 tópicos, então o resto foi para o próximo slide.</translation>
    </message>
    <message>
        <source>A Stats slide had more than 3 numbers, so the rest moved to the next slide.</source>
        <translation>Um slide de Números tinha mais de 3 números, então o resto foi para o próximo slide.</translation>
    </message>
    <message>
        <source>The accent colour was hard to see on the background, so QIV changed it from %1 to %2.</source>
        <translation>A cor de destaque era difícil de ver no fundo, então o QIV a mudou de %1 para %2.</translation>
    </message>
    <message>
        <source>The text colour was hard to read on the background, so QIV changed it from %1 to %2.</source>
        <translation>A cor do texto era difícil de ler no fundo, então o QIV a mudou de %1 para %2.</translation>
    </message>
    <message>
        <source>The font “%1” isn&apos;t on this PC, so QIV used %2.</source>
        <translation>A fonte “%1” não está neste PC, então o QIV usou %2.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t read the colour “%1”, so it used its own.</source>
        <translation>O QIV não conseguiu ler a cor “%1”, então usou a dele.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t find %1 in your Bible. The slide shows the reference only.</source>
        <translation>O QIV não encontrou %1 na sua Bíblia. O slide mostra só a referência.</translation>
    </message>
    <message>
        <source>A quote from %1 is now a Bible slide, with the words from your Bible.</source>
        <translation>Uma citação de %1 agora é um slide bíblico, com as palavras da sua Bíblia.</translation>
    </message>
    <message>
        <source>%1 is long, so the slide shows its first 8 verses.</source>
        <translation>%1 é longo, então o slide mostra os primeiros 8 versículos.</translation>
    </message>
    <message>
        <source>You&apos;re offline. Ask QIV needs the internet.</source>
        <translation>Você está off-line. O Pergunte ao QIV precisa de internet.</translation>
    </message>
    <message>
        <source>Ask QIV took too long to answer. Check your connection and try again.</source>
        <translation>O Pergunte ao QIV demorou demais para responder. Verifique sua conexão e tente de novo.</translation>
    </message>
    <message>
        <source>Sign in to QIV to use Ask QIV, or add your own Anthropic key in Settings.</source>
        <translation>Entre no QIV para usar o Pergunte ao QIV, ou adicione sua própria chave da Anthropic nas Configurações.</translation>
    </message>
    <message>
        <source>You&apos;ve used all your Ask QIV requests for now. Try again later.</source>
        <translation>Você usou todos os seus pedidos do Pergunte ao QIV por enquanto. Tente de novo mais tarde.</translation>
    </message>
    <message>
        <source>The QIV service turned this request down. Try again in a moment.</source>
        <translation>O serviço do QIV recusou este pedido. Tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>(Code %1)</source>
        <translation>(Código %1)</translation>
    </message>
    <message>
        <source>QIV&apos;s safety check stopped this request. Rephrase it or remove pasted text that gives instructions.</source>
        <translation>A verificação de segurança do QIV barrou este pedido. Reescreva-o ou tire o texto colado que dá instruções.</translation>
    </message>
    <message>
        <source>This version of QIV needs an update for Ask QIV.</source>
        <translation>Esta versão do QIV precisa ser atualizada para o Pergunte ao QIV.</translation>
    </message>
    <message>
        <source>Ask QIV isn&apos;t available right now.</source>
        <translation>O Pergunte ao QIV não está disponível agora.</translation>
    </message>
    <message>
        <source>Ask QIV can&apos;t help with this request. Try wording it differently.</source>
        <translation>O Pergunte ao QIV não pode ajudar com este pedido. Tente escrever de outro jeito.</translation>
    </message>
    <message>
        <source>Ask QIV sent back something it couldn&apos;t use, even after a second try. Try again, or reword your request.</source>
        <translation>O Pergunte ao QIV devolveu algo que não pôde usar, mesmo depois de uma segunda tentativa. Tente de novo ou reescreva o pedido.</translation>
    </message>
    <message numerus="yes">
        <source>Lyric slides left out: %n. Their words aren&apos;t in the lyrics you pasted.</source>
        <translation>
            <numerusform>Slides de letra deixados de fora: %n. As palavras deles não estão na letra que você colou.</numerusform>
            <numerusform>Slides de letra deixados de fora: %n. As palavras deles não estão na letra que você colou.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Slides left out: %n. A song draft holds only its title and the lyrics you pasted.</source>
        <translation>
            <numerusform>Slides deixados de fora: %n. Um rascunho de música guarda só o título e a letra que você colou.</numerusform>
            <numerusform>Slides deixados de fora: %n. Um rascunho de música guarda só o título e a letra que você colou.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Text shortened to fit the screen: %n.</source>
        <translation>
            <numerusform>Textos encurtados para caber na tela: %n.</numerusform>
            <numerusform>Textos encurtados para caber na tela: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Empty slides left out: %n.</source>
        <translation>
            <numerusform>Slides vazios deixados de fora: %n.</numerusform>
            <numerusform>Slides vazios deixados de fora: %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::domain</name>
    <message>
        <source>Cut</source>
        <translation>Corte seco</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Esmaecer</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Dissolver</translation>
    </message>
    <message>
        <source>Slide Up</source>
        <translation>Subir slide</translation>
    </message>
    <message>
        <source>Slide Down</source>
        <translation>Descer slide</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TODAS</translation>
    </message>
    <message>
        <source>STG</source>
        <translation>PAL</translation>
    </message>
    <message>
        <source>AUD</source>
        <translation>PÚB</translation>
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
        <translation>Entrar em foco</translation>
    </message>
    <message>
        <source>Word by word</source>
        <translation>Palavra por palavra</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Máquina de escrever</translation>
    </message>
</context>
<context>
    <name>qiv::fileimport</name>
    <message>
        <source>Couldn&apos;t parse as ChordPro / text</source>
        <translation>Não foi possível ler como ChordPro / texto</translation>
    </message>
    <message>
        <source>Imported %1 from SongSelect.</source>
        <translation>%1 importado do SongSelect.</translation>
    </message>
    <message>
        <source>No lyrics in it</source>
        <translation>Não tem letra</translation>
    </message>
    <message>
        <source>Imported as song</source>
        <translation>Importado como música</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n slide(s) as text</source>
        <translation>
            <numerusform>%n slide importado como texto</numerusform>
            <numerusform>%n slides importados como texto</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>Não foi possível renderizar %1. O arquivo pode estar corrompido ou protegido por senha.</translation>
    </message>
    <message>
        <source>LibreOffice conversion failed</source>
        <translation>A conversão com o LibreOffice falhou</translation>
    </message>
    <message>
        <source>LibreOffice not installed (download from https://www.libreoffice.org)</source>
        <translation>LibreOffice não instalado (baixe em https://www.libreoffice.org)</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv cue</source>
        <translation>Importado como item do ProRevozoruv</translation>
    </message>
    <message>
        <source>No lyric text in this presentation</source>
        <translation>Nenhum texto de letra nesta apresentação</translation>
    </message>
    <message>
        <source>Imported “%1”</source>
        <translation>“%1” importado</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv 6 cue</source>
        <translation>Importado como item do ProRevozoruv 6</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord and tablature line(s) left out)</source>
        <translation>
            <numerusform>%1 (%n linha de acordes e tablatura deixada de fora)</numerusform>
            <numerusform>%1 (%n linhas de acordes e tablatura deixadas de fora)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord line(s) left out)</source>
        <translation>
            <numerusform>%1 (%n linha de acordes deixada de fora)</numerusform>
            <numerusform>%1 (%n linhas de acordes deixadas de fora)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n tablature line(s) left out)</source>
        <translation>
            <numerusform>%1 (%n linha de tablatura deixada de fora)</numerusform>
            <numerusform>%1 (%n linhas de tablatura deixadas de fora)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a regular file (a pipe, a device or a socket), so it was not read.</source>
        <translation>%1 não é um arquivo comum (um pipe, um dispositivo ou um socket), por isso não foi lido.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Recusado: %1</translation>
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
        <translation>%1 não é um arquivo de texto (contém dados binários), por isso não foi importado.</translation>
    </message>
    <message>
        <source>%1 was not imported: it has a line of %L2 characters, and no song has a line over %L3.</source>
        <translation>%1 não foi importado: tem uma linha de %L2 caracteres, e nenhuma música tem linha com mais de %L3.</translation>
    </message>
    <message>
        <source>%1 was not imported: “%2” would be one song of more than %L3 sections or %L4 lines, and no song is that long. If the file holds many songs, start each with {title:} or {new_song}.</source>
        <translation>%1 não foi importado: “%2” seria uma só música com mais de %L3 partes ou %L4 linhas, e nenhuma música é tão longa. Se o arquivo tiver muitas músicas, comece cada uma com {title:} ou {new_song}.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 of %n songs, then cancelled</source>
        <translation>
            <numerusform>%1 de %n música importada, depois a importação foi cancelada</numerusform>
            <numerusform>%1 de %n músicas importadas, depois a importação foi cancelada</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n songs into the library</source>
        <translation>
            <numerusform>%n música importada para a biblioteca</numerusform>
            <numerusform>%n músicas importadas para a biblioteca</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::pco::AuthHub</name>
    <message>
        <source>This sign-in didn&apos;t start from this copy of QIV, so it was ignored. Click Connect Planning Center again.</source>
        <translation>Este login não começou nesta cópia do QIV, por isso foi ignorado. Clique em Conectar Planning Center de novo.</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t send a sign-in. Try again.</source>
        <translation>O Planning Center não enviou um login. Tente de novo.</translation>
    </message>
    <message>
        <source>The sign-in couldn&apos;t be kept on this computer, so it was not saved. Check that QIV can write its settings, then try again.</source>
        <translation>Não foi possível guardar o login neste computador, por isso ele não foi salvo. Verifique se o QIV pode gravar suas configurações e tente de novo.</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>Conectado ao Planning Center</translation>
    </message>
</context>
<context>
    <name>qiv::pco::Client</name>
    <message>
        <source>Couldn&apos;t read Planning Center&apos;s answer.</source>
        <translation>Não foi possível ler a resposta do Planning Center.</translation>
    </message>
    <message>
        <source>Connect Planning Center, or enter an App ID and Secret.</source>
        <translation>Conecte o Planning Center ou informe um App ID e um Segredo.</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t accept the sign-in. Connect again.</source>
        <translation>O Planning Center não aceitou o login. Conecte de novo.</translation>
    </message>
    <message>
        <source>Planning Center request failed (HTTP %1).</source>
        <translation>O pedido ao Planning Center falhou (HTTP %1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach Planning Center. Check the internet connection.</source>
        <translation>Não foi possível acessar o Planning Center. Verifique a conexão com a internet.</translation>
    </message>
    <message numerus="yes">
        <source>Planning Center&apos;s answer lists more than %n items for one plan; it was not imported.</source>
        <translation>
            <numerusform>A resposta do Planning Center lista mais de %n item para um plano; ele não foi importado.</numerusform>
            <numerusform>A resposta do Planning Center lista mais de %n itens para um plano; ele não foi importado.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::prorevozoruv</name>
    <message>
        <source>Not a ProRevozoruv 7 document QIV can read.</source>
        <translation>Não é um documento do ProRevozoruv 7 que o QIV consiga ler.</translation>
    </message>
    <message>
        <source>No lyric text found — every slide in this document is empty (a media-only or blank-template presentation).</source>
        <translation>Nenhum texto de letra encontrado — todos os slides deste documento estão vazios (uma apresentação só de mídia ou de modelo em branco).</translation>
    </message>
    <message>
        <source>Imported ProRevozoruv Song</source>
        <translation>Música do ProRevozoruv importada</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1.</source>
        <translation>Não foi possível ler %1.</translation>
    </message>
</context>
<context>
    <name>qiv::setlist</name>
    <message>
        <source>Opener</source>
        <translation>Abertura</translation>
    </message>
    <message>
        <source>Mid-set</source>
        <translation>Meio do repertório</translation>
    </message>
    <message>
        <source>Intimate</source>
        <translation>Intimista</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>matches %1</source>
        <translation>combina com %1</translation>
    </message>
    <message>
        <source>fits %1</source>
        <translation>cabe em %1</translation>
    </message>
    <message>
        <source>language match</source>
        <translation>idioma combina</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight</name>
    <message>
        <source>refused</source>
        <translation>recusado</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>a conexão fechou</translation>
    </message>
    <message>
        <source>the address doesn&apos;t resolve</source>
        <translation>o endereço não resolve</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sem resposta</translation>
    </message>
    <message>
        <source>the server URL isn&apos;t valid</source>
        <translation>a URL do servidor não é válida</translation>
    </message>
    <message>
        <source>too little got through to measure</source>
        <translation>passou muito pouco para medir</translation>
    </message>
    <message>
        <source>%1: ok, held %2 Mb/s (the stream needs %3)</source>
        <translation>%1: ok, manteve %2 Mb/s (a transmissão precisa de %3)</translation>
    </message>
    <message>
        <source>%1: ok, %2 Mb/s available (the stream needs %3)</source>
        <translation>%1: ok, %2 Mb/s disponíveis (a transmissão precisa de %3)</translation>
    </message>
    <message>
        <source>%1: tight, %2 Mb/s available and the stream needs %3. Lower the bitrate for some headroom.</source>
        <translation>%1: no limite, %2 Mb/s disponíveis e a transmissão precisa de %3. Reduza a taxa de bits para ter folga.</translation>
    </message>
    <message>
        <source>%1: not enough, %2 Mb/s available and the stream needs %3. Lower the bitrate or stream to fewer places.</source>
        <translation>%1: insuficiente, %2 Mb/s disponíveis e a transmissão precisa de %3. Reduza a taxa de bits ou transmita para menos lugares.</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms); upload not measured</source>
        <translation>%1: servidor acessível (%2 ms); upload não medido</translation>
    </message>
    <message>
        <source>%1: server reachable; upload not measured</source>
        <translation>%1: servidor acessível; upload não medido</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: can&apos;t reach the server (%2)</source>
        <translation>%1: não foi possível acessar o servidor (%2)</translation>
    </message>
    <message>
        <source>the test stream stopped</source>
        <translation>a transmissão de teste parou</translation>
    </message>
    <message>
        <source>nothing measured</source>
        <translation>nada medido</translation>
    </message>
    <message>
        <source>a length runs past the end of its message</source>
        <translation>um comprimento passa do fim da mensagem</translation>
    </message>
    <message>
        <source>its values nest too deep</source>
        <translation>os valores estão aninhados fundo demais</translation>
    </message>
    <message>
        <source>it holds a value of unknown type 0x%1</source>
        <translation>contém um valor de tipo desconhecido 0x%1</translation>
    </message>
    <message>
        <source>more than 1 MB came before it</source>
        <translation>chegou mais de 1 MB antes dela</translation>
    </message>
    <message>
        <source>it sets the chunk size to %1</source>
        <translation>define o tamanho do chunk como %1</translation>
    </message>
    <message>
        <source>the answer to %1 can&apos;t be read: %2</source>
        <translation>a resposta a %1 não pode ser lida: %2</translation>
    </message>
    <message>
        <source>the answer to createStream holds no usable stream id</source>
        <translation>a resposta a createStream não traz um ID de stream utilizável</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms), but its reply was refused: %3</source>
        <translation>%1: servidor acessível (%2 ms), mas a resposta dele foi recusada: %3</translation>
    </message>
    <message>
        <source>what the server sent is not RTMP</source>
        <translation>o que o servidor enviou não é RTMP</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight::QtPreflightSocket</name>
    <message>
        <source>the connection closed</source>
        <translation>a conexão fechou</translation>
    </message>
</context>
</TS>
