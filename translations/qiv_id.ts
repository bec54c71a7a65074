<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID">
<context>
    <name></name>
    <message>
        <source>Show password</source>
        <translation>Tampilkan kata sandi</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Sembunyikan kata sandi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Bersihkan</translation>
    </message>
</context>
<context>
    <name>AskQIVText</name>
    <message numerus="yes">
        <source>Only the first %n slide(s) were kept.</source>
        <translation>
            <numerusform>Hanya %n slide pertama yang disimpan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Judul</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Poin</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Kutipan</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Alkitab</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Gambar di kiri</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>Gambar penuh</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Pengumuman</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Lirik</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Bagian</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Pernyataan</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Selamat datang</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>Persembahan</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Angka</translation>
    </message>
</context>
<context>
    <name>AudioTransportBar</name>
    <message>
        <source>Pause</source>
        <translation>Jeda</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Berhenti</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Putar</translation>
    </message>
</context>
<context>
    <name>DetectionController</name>
    <message>
        <source>No detection model selected — choose one in Detection Settings.</source>
        <translation>Belum ada model deteksi yang dipilih — pilih satu di Pengaturan Deteksi.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load detection model: %1</source>
        <translation>Tidak dapat memuat model deteksi: %1</translation>
    </message>
    <message>
        <source>On screen: %1</source>
        <translation>Di layar: %1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Ayat Alkitab</translation>
    </message>
    <message>
        <source>now</source>
        <translation>sekarang</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>%1 dtk lalu</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 mnt lalu</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>yakin</translation>
    </message>
    <message>
        <source>guessing</source>
        <translation>menebak</translation>
    </message>
    <message>
        <source>unsure</source>
        <translation>ragu</translation>
    </message>
    <message>
        <source>Song · %1</source>
        <translation>Lagu · %1</translation>
    </message>
    <message>
        <source>Matched %1 • %2%</source>
        <translation>Cocok: %1 • %2%</translation>
    </message>
    <message>
        <source>Song Bank</source>
        <translation>Bank Lagu</translation>
    </message>
</context>
<context>
    <name>DetectionStatus</name>
    <message>
        <source>%1m</source>
        <translation>%1 mnt</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 dtk</translation>
    </message>
</context>
<context>
    <name>EngineMigration</name>
    <message>
        <source>Media bin: %1</source>
        <translation>Tempat media: %1</translation>
    </message>
    <message>
        <source>“%1” has no media playlists to bring across</source>
        <translation>“%1” tidak punya daftar putar media untuk dibawa</translation>
    </message>
    <message>
        <source>service %1: %2 new, %3 already in Library</source>
        <translation>ibadah %1: %2 baru, %3 sudah ada di Pustaka</translation>
    </message>
    <message>
        <source>services %1: %2 new, %3 already in Library</source>
        <translation>ibadah %1: %2 baru, %3 sudah ada di Pustaka</translation>
    </message>
    <message>
        <source>%1 · %2 missing</source>
        <translation>%1 · %2 hilang</translation>
    </message>
    <message>
        <source>Nothing in “%1” could be resolved — it references %2 but none of their files were found.</source>
        <translation>Tidak ada yang dapat diselesaikan di “%1” — file ini merujuk ke %2, tetapi tidak satu pun filenya ditemukan.</translation>
    </message>
    <message>
        <source>Nothing importable found in %1.</source>
        <translation>Tidak ada yang dapat diimpor di %1.</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>%1 missing media, marked for Relink</source>
        <translation>%1 media hilang, ditandai untuk Tautkan Ulang</translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation>Diimpor: %1</translation>
    </message>
    <message>
        <source>%1 — %2 went to the Library, not the cue plan</source>
        <translation>%1 — %2 masuk ke Pustaka, bukan ke rencana</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — belum dibawa: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>%n presentasi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>%n lagu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlist(s) into the cue plan</source>
        <translation>
            <numerusform>%n daftar putar ke rencana</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>%n tema</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>%n file media</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>%n daftar putar media</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n folder</numerusform>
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
        <translation>Drive rekaman penuh. Perekaman akan berhenti.</translation>
    </message>
    <message>
        <source>Room for about %1 min of recording on this drive.</source>
        <translation>Cukup untuk sekitar %1 menit rekaman di drive ini.</translation>
    </message>
    <message>
        <source>Room for about %1 h of recording on this drive.</source>
        <translation>Cukup untuk sekitar %1 jam rekaman di drive ini.</translation>
    </message>
    <message>
        <source>Room for less than 1 min of recording on this drive.</source>
        <translation>Cukup untuk kurang dari 1 menit rekaman di drive ini.</translation>
    </message>
    <message>
        <source>The recordings drive is full. Free some space or choose another folder before recording.</source>
        <translation>Drive rekaman penuh. Kosongkan sebagian ruang atau pilih folder lain sebelum merekam.</translation>
    </message>
</context>
<context>
    <name>MediaRelink</name>
    <message>
        <source>Relinked %1 of %2 missing file(s).</source>
        <translation>%1 dari %2 file yang hilang telah ditautkan ulang.</translation>
    </message>
    <message>
        <source>No missing media to relink.</source>
        <translation>Tidak ada media hilang yang perlu ditautkan ulang.</translation>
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
        <translation>Gerak</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>Slide</translation>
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
        <translation>Di perangkat (model bahasa Inggris bawaan)</translation>
    </message>
    <message>
        <source>The built-in model hears English only: on-device recognition in this language needs a Whisper model. Download it below, or place &quot;%1&quot; in the &quot;models&quot; folder (Help › Reveal Whisper Model Folder).</source>
        <translation>Model bawaan hanya mengenali bahasa Inggris: untuk mengenali bahasa ini di perangkat, diperlukan model Whisper. Unduh di bawah, atau taruh &quot;%1&quot; di folder &quot;models&quot; (Bantuan › Tampilkan Folder Model Whisper).</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvLibraryTree</name>
    <message>
        <source>No playlist manifest found — expected a `data` file inside the .proPlaylist.</source>
        <translation>Manifes daftar putar tidak ditemukan — seharusnya ada file `data` di dalam .proPlaylist.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: %1</source>
        <translation>Tidak dapat membuka arsip .proPlaylist: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a zip file.</source>
        <translation>Tidak dapat membuka arsip .proPlaylist: bukan file zip.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: nothing readable inside it.</source>
        <translation>Tidak dapat membuka arsip .proPlaylist: tidak ada yang dapat dibaca di dalamnya.</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a ProRevozoruv playlist file.</source>
        <translation>“%1” bukan file daftar putar ProRevozoruv.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a regular file.</source>
        <translation>Arsip .proPlaylist tidak dapat dibuka: ini bukan file biasa.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: no temporary folder could be made.</source>
        <translation>Arsip .proPlaylist tidak dapat dibuka: folder sementara tidak dapat dibuat.</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvMigrator</name>
    <message>
        <source>folder</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>playlist</source>
        <translation>daftar putar</translation>
    </message>
    <message>
        <source>smart playlist</source>
        <translation>daftar putar pintar</translation>
    </message>
    <message>
        <source>%1 / %2 (missing file)</source>
        <translation>%1 / %2 (file hilang)</translation>
    </message>
    <message>
        <source>%1 — %2 missing, marked for Relink</source>
        <translation>%1 — %2 hilang, ditandai untuk Tautkan Ulang</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — belum dibawa: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>%n daftar putar media</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n folder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n smart playlist(s)</source>
        <translation>
            <numerusform>%n daftar putar pintar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>%n file media</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Folder</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>This model is English-only — switch to Base — Multilingual (or download a larger multilingual model) for the language you chose.</source>
        <translation>Model ini hanya untuk bahasa Inggris — beralih ke Base — Multilingual (atau unduh model multibahasa yang lebih besar) untuk bahasa yang Anda pilih.</translation>
    </message>
    <message>
        <source>Large v3 Turbo is used for this language, whatever the PC: Base cannot transcribe it usefully, and a slow transcript beats a wrong one.</source>
        <translation>Large v3 Turbo dipakai untuk bahasa ini, apa pun PC-nya: Base tidak dapat mentranskripsinya dengan baik, dan transkrip yang lambat lebih baik daripada yang salah.</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo during a service, so QIV moved it to the faster model. You can still choose Turbo above.</source>
        <translation>PC ini tertinggal dengan Large v3 Turbo selama ibadah, jadi QIV memindahkannya ke model yang lebih cepat. Anda tetap dapat memilih Turbo di atas.</translation>
    </message>
    <message>
        <source>QIV uses Large v3 Turbo on this PC: on recorded choirs it found the right song far more often than Base, and it is the most accurate model for every language. If it falls behind during a service, QIV switches to Base by itself.</source>
        <translation>QIV memakai Large v3 Turbo di PC ini: pada rekaman paduan suara, model ini jauh lebih sering menemukan lagu yang tepat daripada Base, dan merupakan model paling akurat untuk setiap bahasa. Jika tertinggal selama ibadah, QIV beralih ke Base dengan sendirinya.</translation>
    </message>
    <message>
        <source>QIV uses Base on this PC: Large v3 Turbo needs at least %1 GB of memory and %2 processor threads to keep up with a live service. You can still choose Turbo above.</source>
        <translation>QIV memakai Base di PC ini: Large v3 Turbo memerlukan memori setidaknya %1 GB dan %2 thread prosesor agar dapat mengikuti ibadah secara langsung. Anda tetap dapat memilih Turbo di atas.</translation>
    </message>
    <message>
        <source>%1 is too large to import (over 64 MiB).</source>
        <translation>%1 terlalu besar untuk diimpor (lebih dari 64 MiB).</translation>
    </message>
    <message>
        <source>read as Windows-1252</source>
        <translation>dibaca sebagai Windows-1252</translation>
    </message>
    <message>
        <source>This language needs Large v3 Turbo, which is not on this computer yet: download it below.</source>
        <translation>Bahasa ini memerlukan Large v3 Turbo, yang belum ada di komputer ini: unduh di bawah.</translation>
    </message>
</context>
<context>
    <name>StageDisplayWindow</name>
    <message>
        <source>Image</source>
        <translation>Gambar</translation>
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
        <translation>Tayang</translation>
    </message>
    <message>
        <source>End stream</source>
        <translation>Akhiri streaming</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Mulai rekaman</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Hentikan rekaman</translation>
    </message>
    <message>
        <source>Cue “%1”</source>
        <translation>Item “%1”</translation>
    </message>
    <message>
        <source>Macro “%1”</source>
        <translation>Makro “%1”</translation>
    </message>
    <message>
        <source>The phone remote</source>
        <translation>Remote ponsel</translation>
    </message>
    <message>
        <source>The phone remote (%1)</source>
        <translation>Remote ponsel (%1)</translation>
    </message>
    <message>
        <source>The schedule (%1)</source>
        <translation>Jadwal (%1)</translation>
    </message>
    <message>
        <source>A scene</source>
        <translation>Sebuah adegan</translation>
    </message>
</context>
<context>
    <name>StreamHoldingSection</name>
    <message>
        <source>On the stream now. Click to take it off.</source>
        <translation>Sedang di streaming. Klik untuk menurunkannya.</translation>
    </message>
    <message>
        <source>Put this on the stream. The sound carries on.</source>
        <translation>Tampilkan ini di streaming. Suara tetap berjalan.</translation>
    </message>
</context>
<context>
    <name>StreamModeBadge</name>
    <message>
        <source>TEST</source>
        <translation>UJI</translation>
    </message>
    <message>
        <source>DELAY %1 s</source>
        <translation>TUNDA %1 dtk</translation>
    </message>
</context>
<context>
    <name>StreamPanelDialog</name>
    <message>
        <source>Vertical 9:16</source>
        <translation>Vertikal 9:16</translation>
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
        <translation>Tujuan</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suara</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Rekaman</translation>
    </message>
    <message>
        <source>Captions &amp; chapters</source>
        <translation>Teks &amp; bab</translation>
    </message>
    <message>
        <source>Extra outputs</source>
        <translation>Output tambahan</translation>
    </message>
    <message>
        <source>Schedule &amp; control</source>
        <translation>Jadwal &amp; kontrol</translation>
    </message>
</context>
<context>
    <name>StreamReliabilitySection</name>
    <message>
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 dtk</translation>
    </message>
</context>
<context>
    <name>StreamTriggerEditor</name>
    <message>
        <source>Stream and recording</source>
        <translation>Streaming dan rekaman</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Pemicu</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Ganti nama…</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>Tata Letak Panggung</translation>
    </message>
    <message>
        <source>Leave unchanged</source>
        <translation>Biarkan tidak berubah</translation>
    </message>
    <message>
        <source>Stream and recording…</source>
        <translation>Streaming dan rekaman…</translation>
    </message>
    <message>
        <source>Delete Scene</source>
        <translation>Hapus Adegan</translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation>Adegan Baru</translation>
    </message>
    <message>
        <source>Captures the current output state (cue, look, blank, lanes) as a scene you can re-fire later.</source>
        <translation>Merekam keadaan output saat ini (item, tampilan, layar hitam, jalur) sebagai adegan yang dapat Anda jalankan lagi nanti.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Rekam keadaan</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Adegan %1</translation>
    </message>
    <message>
        <source>Rename Scene</source>
        <translation>Ganti Nama Adegan</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>Nama adegan</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Ganti nama</translation>
    </message>
</context>
<context>
    <name>StreamVideoSection</name>
    <message>
        <source>Bitrate lowered to %1 — its network can&apos;t take more. It goes back up on its own.</source>
        <translation>Bitrate diturunkan ke %1 — jaringannya tidak sanggup lebih. Bitrate naik lagi dengan sendirinya.</translation>
    </message>
</context>
<context>
    <name>ThemeEditorDialog</name>
    <message>
        <source>Hex colour</source>
        <translation>Warna heksa</translation>
    </message>
</context>
<context>
    <name>WhisperCppTranscriber</name>
    <message>
        <source>Whisper (no model loaded)</source>
        <translation>Whisper (tidak ada model dimuat)</translation>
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
        <translation>Kotak Masuk</translation>
    </message>
</context>
<context>
    <name>qiv</name>
    <message>
        <source>%1 — %2 ch</source>
        <translation>%1 — %2 kanal</translation>
    </message>
    <message>
        <source>default input</source>
        <translation>input bawaan</translation>
    </message>
    <message>
        <source>All inputs, mixed together</source>
        <translation>Semua input, dicampur</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Input %1</translation>
    </message>
    <message>
        <source>Inputs %1–%2</source>
        <translation>Input %1–%2</translation>
    </message>
    <message>
        <source>Inputs %1</source>
        <translation>Input %1</translation>
    </message>
    <message>
        <source>Input is good — QIV can hear the voices.</source>
        <translation>Input bagus — QIV dapat mendengar suara vokal.</translation>
    </message>
    <message>
        <source>Mostly music — QIV will miss words.</source>
        <translation>Kebanyakan musik — QIV akan melewatkan kata-kata.</translation>
    </message>
    <message>
        <source>Too quiet for QIV to hear the words well.</source>
        <translation>Terlalu pelan bagi QIV untuk mendengar kata-kata dengan baik.</translation>
    </message>
    <message>
        <source>Too loud — the input is distorting.</source>
        <translation>Terlalu keras — input terdistorsi.</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>Tidak ada suara yang sampai ke QIV.</translation>
    </message>
    <message>
        <source>Checking the input…</source>
        <translation>Memeriksa input…</translation>
    </message>
    <message>
        <source>Feed QIV a vocals-only send from the sound desk instead of a room mic or the full mix.</source>
        <translation>Kirim ke QIV jalur khusus vokal dari mixer, bukan mikrofon ruangan atau campuran penuh.</translation>
    </message>
    <message>
        <source>Raise the input gain on the interface, or the send level on the desk.</source>
        <translation>Naikkan gain input di interface, atau level kiriman di mixer.</translation>
    </message>
    <message>
        <source>Turn the desk send or the interface gain down until the peaks stay below full scale.</source>
        <translation>Turunkan kiriman mixer atau gain interface sampai puncaknya tetap di bawah skala penuh.</translation>
    </message>
    <message>
        <source>Check the input device above, the cable, and that the desk send is up.</source>
        <translation>Periksa perangkat input di atas, kabelnya, dan pastikan kiriman mixer sudah dinaikkan.</translation>
    </message>
    <message>
        <source>peak %1 dBFS</source>
        <translation>puncak %1 dBFS</translation>
    </message>
    <message>
        <source>voice band %1%</source>
        <translation>pita suara %1%</translation>
    </message>
    <message>
        <source>music %1%</source>
        <translation>musik %1%</translation>
    </message>
    <message>
        <source>Quiet room</source>
        <translation>Ruangan tenang</translation>
    </message>
    <message>
        <source>Soft voices, small room. Hears quieter speech.</source>
        <translation>Suara lembut, ruangan kecil. Mendengar ucapan yang lebih pelan.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Most churches. A good start.</source>
        <translation>Sebagian besar gereja. Awal yang baik.</translation>
    </message>
    <message>
        <source>Loud band</source>
        <translation>Band keras</translation>
    </message>
    <message>
        <source>Full band, loud room. Ignores more room noise.</source>
        <translation>Band lengkap, ruangan ramai. Lebih banyak mengabaikan bising ruangan.</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Hati-hati</translation>
    </message>
    <message>
        <source>Waits to be sure. Fewer wrong songs, slower to switch.</source>
        <translation>Menunggu sampai yakin. Lebih sedikit lagu salah, lebih lambat berpindah.</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Seimbang</translation>
    </message>
    <message>
        <source>Recommended for most services.</source>
        <translation>Disarankan untuk sebagian besar ibadah.</translation>
    </message>
    <message>
        <source>Eager</source>
        <translation>Cepat tanggap</translation>
    </message>
    <message>
        <source>Switches sooner. May pick a wrong song more often.</source>
        <translation>Berpindah lebih cepat. Mungkin lebih sering memilih lagu yang salah.</translation>
    </message>
    <message>
        <source>The silence floor is above the bypass ceiling, so QIV skips almost everything. Pick a preset to fix it.</source>
        <translation>Batas senyap berada di atas batas lewati, jadi QIV melewatkan hampir semuanya. Pilih prasetel untuk memperbaikinya.</translation>
    </message>
    <message>
        <source>The silence floor is high: quiet voices may not be heard.</source>
        <translation>Batas senyap tinggi: suara pelan mungkin tidak terdengar.</translation>
    </message>
    <message>
        <source>The silence floor is very low: room noise may be transcribed as words.</source>
        <translation>Batas senyap sangat rendah: bising ruangan bisa ditranskripsi sebagai kata-kata.</translation>
    </message>
    <message>
        <source>The bypass ceiling is high: singing may be skipped as music.</source>
        <translation>Batas lewati tinggi: nyanyian bisa dilewati sebagai musik.</translation>
    </message>
    <message>
        <source>The bypass ceiling is very low: instruments may be transcribed as words.</source>
        <translation>Batas lewati sangat rendah: instrumen bisa ditranskripsi sebagai kata-kata.</translation>
    </message>
    <message>
        <source>This is very strict: songs may never be confirmed. Balanced is recommended.</source>
        <translation>Ini sangat ketat: lagu mungkin tidak pernah dipastikan. Disarankan Seimbang.</translation>
    </message>
    <message>
        <source>This is very loose: a wrong song may be taken. Balanced is recommended.</source>
        <translation>Ini sangat longgar: lagu yang salah bisa terpilih. Disarankan Seimbang.</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Lirik</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>Label bagian</translation>
    </message>
    <message>
        <source>Verse text</source>
        <translation>Teks ayat</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referensi</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Terjemahan</translation>
    </message>
    <message>
        <source>Reference and translation</source>
        <translation>Referensi dan terjemahan</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Judul</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Subjudul</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Poin</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Kutipan</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>Atribusi</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Isi</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kapan</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <source>Custom text…</source>
        <translation>Teks khusus…</translation>
    </message>
    <message>
        <source>%1 pg</source>
        <translation>%1 hlm</translation>
    </message>
    <message>
        <source>MISSING</source>
        <translation>HILANG</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>TAYANG</translation>
    </message>
    <message>
        <source>PLAYING</source>
        <translation>DIPUTAR</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>LB</translation>
    </message>
    <message>
        <source>click to import</source>
        <translation>klik untuk mengimpor</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Alkitab</translation>
    </message>
    <message>
        <source>Active translation:</source>
        <translation>Terjemahan aktif:</translation>
    </message>
    <message>
        <source>Available translations:</source>
        <translation>Terjemahan tersedia:</translation>
    </message>
    <message>
        <source>Online (licensed) translations</source>
        <translation>Terjemahan online (berlisensi)</translation>
    </message>
    <message>
        <source>Custom translation files cannot be sideloaded. Redistributing most translations is a licensing matter, so QIV ships public-domain Bibles and offers licensed ones through Download translations.</source>
        <translation>File terjemahan sendiri tidak dapat dimuat. Mendistribusikan ulang sebagian besar terjemahan adalah soal lisensi, jadi QIV menyertakan Alkitab domain publik dan menawarkan yang berlisensi melalui Unduh terjemahan.</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>Unduh terjemahan…</translation>
    </message>
    <message>
        <source>Downloaded chapters</source>
        <translation>Pasal yang diunduh</translation>
    </message>
    <message>
        <source>Delete downloaded chapters…</source>
        <translation>Hapus pasal yang diunduh…</translation>
    </message>
    <message>
        <source>No chapters from online Bibles are saved on this computer.</source>
        <translation>Tidak ada pasal dari Alkitab online yang tersimpan di komputer ini.</translation>
    </message>
    <message>
        <source>Delete downloaded chapters?</source>
        <translation>Hapus pasal yang diunduh?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Open Detection Settings…</source>
        <translation>Buka Pengaturan Deteksi…</translation>
    </message>
    <message>
        <source>default</source>
        <translation>bawaan</translation>
    </message>
    <message>
        <source>%1 ch · %2 Hz</source>
        <translation>%1 kanal · %2 Hz</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>AKTIF</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Detailed audio configuration lives in Detection → Detection Settings…</source>
        <translation>Pengaturan audio terperinci ada di Deteksi → Pengaturan Deteksi…</translation>
    </message>
    <message>
        <source>Transcription input device</source>
        <translation>Perangkat input transkripsi</translation>
    </message>
    <message>
        <source>Re-scan audio devices</source>
        <translation>Pindai ulang perangkat audio</translation>
    </message>
    <message>
        <source>Pick the mic or interface QIV should listen to during transcription. Default (system input) is starred.</source>
        <translation>Pilih mikrofon atau interface yang harus didengarkan QIV selama transkripsi. Bawaan (input sistem) diberi bintang.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>Tidak ada perangkat input audio ditemukan.</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Deteksi</translation>
    </message>
    <message>
        <source>How detection listens and matches songs is set in Detection › Detection Settings….</source>
        <translation>Cara deteksi mendengarkan dan mencocokkan lagu diatur di Deteksi › Pengaturan Deteksi….</translation>
    </message>
    <message>
        <source>ATEM Switcher</source>
        <translation>Switcher ATEM</translation>
    </message>
    <message>
        <source>Blackmagic ATEM control via UDP. Wire macros / inputs to cues for one-click broadcast cuing.</source>
        <translation>Kontrol Blackmagic ATEM lewat UDP. Hubungkan makro / input ke item untuk perpindahan siaran sekali klik.</translation>
    </message>
    <message>
        <source>Enable ATEM</source>
        <translation>Aktifkan ATEM</translation>
    </message>
    <message>
        <source>With this on, Edit Cue gains a VIDEO SWITCHER row: give a cue an input number and the ATEM cuts to it the moment that cue goes live. Macro triggering is not offered — its command has never been confirmed against real hardware, and a cue that fires a blank during a service is worse than one that does nothing.</source>
        <translation>Jika ini aktif, Edit Item mendapat baris SWITCHER VIDEO: beri item nomor input dan ATEM beralih ke input itu saat item tersebut tayang. Pemicuan makro tidak disediakan — perintahnya belum pernah dipastikan pada perangkat keras sungguhan, dan item yang membuat layar hitam di tengah ibadah lebih buruk daripada item yang tidak berbuat apa-apa.</translation>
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
        <translation>Uji koneksi</translation>
    </message>
    <message>
        <source>✓ Connected</source>
        <translation>✓ Terhubung</translation>
    </message>
    <message>
        <source>✗ No response</source>
        <translation>✗ Tidak ada respons</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Menghubungkan…</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Umum</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Bawaan sistem</translation>
    </message>
    <message>
        <source>beta</source>
        <translation>beta</translation>
    </message>
    <message>
        <source>Takes effect when QIV Vavozarar restarts. This is separate from the speech language in Detection Settings.</source>
        <translation>Berlaku saat QIV Vavozarar dimulai ulang. Ini terpisah dari bahasa ucapan di Pengaturan Deteksi.</translation>
    </message>
    <message>
        <source>Keep this computer awake while QIV is open</source>
        <translation>Jaga komputer ini tetap menyala selama QIV terbuka</translation>
    </message>
    <message>
        <source>QIV already keeps the computer and its screens awake while it is listening or showing something on a screen. Turn this on to keep it awake whenever QIV is open. Keep a laptop plugged in with its lid open.</source>
        <translation>QIV sudah menjaga komputer dan layarnya tetap menyala saat sedang mendengarkan atau menampilkan sesuatu di layar. Aktifkan ini agar tetap menyala setiap kali QIV terbuka. Biarkan laptop tersambung ke listrik dengan penutup terbuka.</translation>
    </message>
    <message>
        <source>Auto-start detection on launch</source>
        <translation>Mulai deteksi otomatis saat dibuka</translation>
    </message>
    <message>
        <source>Starts listening shortly after QIV opens. Off: QIV listens only once you press START.</source>
        <translation>Mulai mendengarkan tak lama setelah QIV terbuka. Mati: QIV hanya mendengarkan setelah Anda menekan MULAI.</translation>
    </message>
    <message>
        <source>Share usage data with QIV</source>
        <translation>Bagikan data penggunaan dengan QIV</translation>
    </message>
    <message>
        <source>The same choice as Detection › Share usage data.</source>
        <translation>Pilihan yang sama dengan Deteksi › Bagikan data penggunaan.</translation>
    </message>
    <message>
        <source>Include song titles in shared data</source>
        <translation>Sertakan judul lagu dalam data yang dibagikan</translation>
    </message>
    <message>
        <source>Optional, and off unless you turn it on. Lets us see which songs detection struggles with.</source>
        <translation>Opsional, dan mati kecuali Anda mengaktifkannya. Membantu kami melihat lagu mana yang sulit dideteksi.</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>Gunakan QIV untuk</translation>
    </message>
    <message>
        <source>Sets the words QIV uses (a service, an event, a lesson, a show, an episode), whether speech recognition expects worship vocabulary, and a starting layout.</source>
        <translation>Menentukan kata-kata yang dipakai QIV (ibadah, acara, pelajaran, pertunjukan, episode), apakah pengenalan ucapan mengharapkan kosakata ibadah, dan tata letak awal.</translation>
    </message>
    <message>
        <source>Show the Bible tab</source>
        <translation>Tampilkan tab Alkitab</translation>
    </message>
    <message>
        <source>Live captions</source>
        <translation>Teks langsung</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message>
        <source>On the screens</source>
        <translation>Di layar</translation>
    </message>
    <message>
        <source>Stream and recording only</source>
        <translation>Hanya streaming dan rekaman</translation>
    </message>
    <message>
        <source>Screens and stream</source>
        <translation>Layar dan streaming</translation>
    </message>
    <message>
        <source>Shows what the speaker is saying as a caption band: on the room&apos;s screens, on the stream, recording and video feeds, or both. Songs are not captioned.</source>
        <translation>Menampilkan apa yang diucapkan pembicara sebagai pita teks: di layar ruangan, di streaming, rekaman dan umpan video, atau keduanya. Lagu tidak diberi teks.</translation>
    </message>
    <message>
        <source>Manage media automatically</source>
        <translation>Kelola media secara otomatis</translation>
    </message>
    <message>
        <source>Copies imported media into the app so shows don&apos;t break when the original file is moved, deleted, or on a drive that has been unplugged. Off = reference the original file paths.</source>
        <translation>Menyalin media yang diimpor ke dalam aplikasi agar presentasi tidak rusak saat file asli dipindahkan, dihapus, atau berada di drive yang sudah dicabut. Mati = merujuk ke jalur file asli.</translation>
    </message>
    <message>
        <source>CCLI license number</source>
        <translation>Nomor lisensi CCLI</translation>
    </message>
    <message>
        <source>e.g. 1234567</source>
        <translation>mis. 1234567</translation>
    </message>
    <message>
        <source>Printed small in the corner of projected lyric slides, which the CCLI licence requires. Leave empty to show nothing. Songs also carry their own CCLI number, which is a separate field on the song.</source>
        <translation>Dicetak kecil di sudut slide lirik yang diproyeksikan, sesuai ketentuan lisensi CCLI. Biarkan kosong agar tidak menampilkan apa pun. Lagu juga punya nomor CCLI sendiri, yang merupakan kolom terpisah pada lagu.</translation>
    </message>
    <message>
        <source>Export song usage (CSV)…</source>
        <translation>Ekspor penggunaan lagu (CSV)…</translation>
    </message>
    <message>
        <source>Every song that went live, by date, with its CCLI song number — for your CCLI usage report.</source>
        <translation>Setiap lagu yang pernah tayang, menurut tanggal, dengan nomor lagu CCLI-nya — untuk laporan penggunaan CCLI Anda.</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Tombol pintas</translation>
    </message>
    <message>
        <source>Shortcuts are listed beside their entries in the menu bar.</source>
        <translation>Pintasan tercantum di samping entrinya di bilah menu.</translation>
    </message>
    <message>
        <source>Taken from the menus, so it always matches them.</source>
        <translation>Diambil dari menu, jadi selalu sesuai dengan menu.</translation>
    </message>
    <message>
        <source>No shortcuts are bound.</source>
        <translation>Tidak ada pintasan yang diatur.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Pembaruan</translation>
    </message>
    <message>
        <source>Current version:  %1</source>
        <translation>Versi saat ini:  %1</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Periksa Pembaruan…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Missing media search paths</source>
        <translation>Folder pencarian media yang hilang</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Tambah folder…</translation>
    </message>
    <message>
        <source>Add Search Folder</source>
        <translation>Tambah Folder Pencarian</translation>
    </message>
    <message>
        <source>Relink Missing Media</source>
        <translation>Tautkan Ulang Media yang Hilang</translation>
    </message>
    <message>
        <source>Folders scanned by filename to reconnect media that&apos;s gone missing. Not needed if Manage Media Automatically is on.</source>
        <translation>Folder yang dipindai berdasarkan nama file untuk menyambungkan kembali media yang hilang. Tidak perlu jika Kelola media secara otomatis aktif.</translation>
    </message>
    <message>
        <source>Song usage</source>
        <translation>Penggunaan lagu</translation>
    </message>
    <message>
        <source>No song usage recorded yet.</source>
        <translation>Belum ada penggunaan lagu yang tercatat.</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1: %2</source>
        <translation>Tidak dapat menulis %1: %2</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Send the audience output as an NDI stream over the local network.</source>
        <translation>Kirim output audiens sebagai stream NDI melalui jaringan lokal.</translation>
    </message>
    <message>
        <source>Learn more about NDI® at %1</source>
        <translation>Pelajari lebih lanjut tentang NDI® di %1</translation>
    </message>
    <message>
        <source>NDI runtime ready</source>
        <translation>Runtime NDI siap</translation>
    </message>
    <message>
        <source>NDI SDK NOT INSTALLED</source>
        <translation>NDI SDK BELUM TERPASANG</translation>
    </message>
    <message>
        <source>Install NDI runtime…</source>
        <translation>Instal runtime NDI…</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Jaringan</translation>
    </message>
    <message>
        <source>Local interfaces (for remote operator tablets)</source>
        <translation>Antarmuka lokal (untuk tablet operator jarak jauh)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>A remote-operator app can reach the dashboard at one of these addresses.</source>
        <translation>Aplikasi operator jarak jauh dapat menjangkau dasbor di salah satu alamat ini.</translation>
    </message>
    <message>
        <source>This account already has a shared library</source>
        <translation>Akun ini sudah punya pustaka bersama</translation>
    </message>
    <message>
        <source>Use the shared library: this computer&apos;s songs, themes and saved services are backed up to Documents › QIV Vavozarar, then replaced with the shared ones. Its venues are kept and added to the shared library.</source>
        <translation>Gunakan pustaka bersama: lagu, tema, dan ibadah tersimpan di komputer ini dicadangkan ke Dokumen › QIV Vavozarar, lalu diganti dengan yang dibagikan. Lokasinya tetap disimpan dan ditambahkan ke pustaka bersama.</translation>
    </message>
    <message>
        <source>Add mine to it: this computer&apos;s items are added. Where both have the same item, the newer edit wins and the other is kept as a copy.</source>
        <translation>Tambahkan milik saya: item di komputer ini ditambahkan. Jika keduanya punya item yang sama, suntingan terbaru yang dipakai dan yang lain disimpan sebagai salinan.</translation>
    </message>
    <message>
        <source>Use the shared library</source>
        <translation>Gunakan pustaka bersama</translation>
    </message>
    <message>
        <source>Add mine to it</source>
        <translation>Tambahkan milik saya</translation>
    </message>
    <message>
        <source>The shared library is empty</source>
        <translation>Pustaka bersama kosong</translation>
    </message>
    <message>
        <source>Share this computer&apos;s library</source>
        <translation>Bagikan pustaka komputer ini</translation>
    </message>
    <message>
        <source>nothing in it could be read</source>
        <translation>tidak ada isinya yang dapat dibaca</translation>
    </message>
    <message>
        <source>UNASSIGNED</source>
        <translation>BELUM DITETAPKAN</translation>
    </message>
    <message>
        <source>ASSIGNED</source>
        <translation>DITETAPKAN</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>NONAKTIF</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Khotbah</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konferensi</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Khusus</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>Nyalakan/matikan deteksi lagu dan ayat</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>DIAM</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>MENDENGARKAN</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>DEMO</translation>
    </message>
    <message>
        <source>NO WORDS</source>
        <translation>TANPA KATA</translation>
    </message>
    <message>
        <source>Sound is reaching QIV, but no words have come through for 15 seconds. Fine during an instrumental; otherwise check the input device and the mic gain. Click to stop.</source>
        <translation>Suara sampai ke QIV, tetapi tidak ada kata yang muncul selama 15 detik. Wajar saat instrumental; jika tidak, periksa perangkat input dan gain mikrofon. Klik untuk berhenti.</translation>
    </message>
    <message>
        <source>LOADING MODEL</source>
        <translation>MEMUAT MODEL</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t keep up with the large speech model, so QIV is switching to the faster one (Base). Listening carries on. Click to stop.</source>
        <translation>PC ini tidak dapat mengikuti model ucapan besar, jadi QIV beralih ke yang lebih cepat (Base). Mendengarkan tetap berjalan. Klik untuk berhenti.</translation>
    </message>
    <message>
        <source>QIV is loading its speech model — detection starts when it is ready. Click to stop.</source>
        <translation>QIV sedang memuat model ucapannya — deteksi dimulai setelah siap. Klik untuk berhenti.</translation>
    </message>
    <message>
        <source>FALLING BEHIND</source>
        <translation>TERTINGGAL</translation>
    </message>
    <message>
        <source>This PC can&apos;t keep up with the speech model and is skipping audio. Choose the faster model (Base) in Detection Settings. Click to stop.</source>
        <translation>PC ini tidak dapat mengikuti model ucapan dan melewatkan audio. Pilih model yang lebih cepat (Base) di Pengaturan Deteksi. Klik untuk berhenti.</translation>
    </message>
    <message>
        <source>MODEL FAILED</source>
        <translation>MODEL GAGAL</translation>
    </message>
    <message>
        <source>The speech model failed to load, so nothing is being transcribed. Open Detection Settings and choose another model, or restart QIV. Click to stop.</source>
        <translation>Model ucapan gagal dimuat, jadi tidak ada yang ditranskripsi. Buka Pengaturan Deteksi dan pilih model lain, atau mulai ulang QIV. Klik untuk berhenti.</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>MIK HILANG</translation>
    </message>
    <message>
        <source>The detection microphone was lost. Check the cable or interface, then click to try again.</source>
        <translation>Mikrofon deteksi hilang. Periksa kabel atau interface, lalu klik untuk mencoba lagi.</translation>
    </message>
    <message>
        <source>BUILT-IN MIC</source>
        <translation>MIK BAWAAN</translation>
    </message>
    <message>
        <source>The input chosen for detection isn&apos;t connected, so QIV is listening through another input (usually the PC&apos;s own mic). Reconnect it or choose an input in Detection Settings. Click to stop.</source>
        <translation>Input yang dipilih untuk deteksi tidak tersambung, jadi QIV mendengarkan lewat input lain (biasanya mikrofon PC sendiri). Sambungkan kembali atau pilih input di Pengaturan Deteksi. Klik untuk berhenti.</translation>
    </message>
    <message>
        <source>Song match %1% — sure means it leads the next song by your MIN MATCH CONFIDENCE (%2x), enough to take it live.</source>
        <translation>Kecocokan lagu %1% — yakin berarti lagu ini unggul atas lagu berikutnya sebesar KEYAKINAN COCOK MINIMUM Anda (%2x), cukup untuk ditayangkan.</translation>
    </message>
    <message>
        <source>Spoken cue match %1% — sure means it clears your MIN MATCH CONFIDENCE (%2%).</source>
        <translation>Kecocokan isyarat lisan %1% — yakin berarti melewati KEYAKINAN COCOK MINIMUM Anda (%2%).</translation>
    </message>
    <message>
        <source>NO MIC</source>
        <translation>TANPA MIK</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>Tidak ada mikrofon yang dapat dibuka untuk perintah suara. Pastikan ada yang tersambung dan dipilih di Pengaturan Deteksi.</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>MIK OPR</translation>
    </message>
    <message>
        <source>Operator mic — voice commands. Click to start.</source>
        <translation>Mikrofon operator — perintah suara. Klik untuk memulai.</translation>
    </message>
    <message>
        <source>Operator mic starting…</source>
        <translation>Memulai mikrofon operator…</translation>
    </message>
    <message>
        <source>Operator mic active — say &apos;next&apos;, &apos;blank&apos;, &apos;show John 3:16&apos;. Click to stop.</source>
        <translation>Mikrofon operator aktif — ucapkan &apos;next&apos;, &apos;blank&apos;, &apos;show John 3:16&apos;. Klik untuk berhenti.</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>nonaktif</translation>
    </message>
    <message>
        <source>no display</source>
        <translation>tanpa layar</translation>
    </message>
    <message>
        <source>blanked</source>
        <translation>dihitamkan</translation>
    </message>
    <message>
        <source>live</source>
        <translation>tayang</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>TANPA LOKASI</translation>
    </message>
    <message>
        <source>Pick a venue (Ctrl+Shift+V)</source>
        <translation>Pilih lokasi (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>Venue: %1 — click to switch (Ctrl+Shift+V)</source>
        <translation>Lokasi: %1 — klik untuk berganti (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Click to see install instructions.</source>
        <translation>NDI SDK belum terpasang. Klik untuk melihat petunjuk instalasi.</translation>
    </message>
    <message>
        <source>NDI ready — set a screen&apos;s destination to NDI in Screen Setup.</source>
        <translation>NDI siap — atur tujuan layar ke NDI di Penyiapan Layar.</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s) on the network.</source>
        <translation>
            <numerusform>%n layar di jaringan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on a destination with a server URL and stream key.</source>
        <translation>Aktifkan tujuan dengan URL server dan kunci stream.</translation>
    </message>
    <message>
        <source>the server refused the connection — check the server address and port</source>
        <translation>server menolak koneksi — periksa alamat dan port server</translation>
    </message>
    <message>
        <source>no answer from the address — check the server address and that the server is running</source>
        <translation>tidak ada jawaban dari alamat — periksa alamat server dan pastikan server berjalan</translation>
    </message>
    <message>
        <source>the server&apos;s name wasn&apos;t found — check the server address</source>
        <translation>nama server tidak ditemukan — periksa alamat server</translation>
    </message>
    <message>
        <source>the server refused the stream ID — check the stream ID</source>
        <translation>server menolak stream ID — periksa stream ID</translation>
    </message>
    <message>
        <source>the server refused the stream key or the stream name — check the key</source>
        <translation>server menolak kunci stream atau nama stream — periksa kuncinya</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — give it its own H.264 output</source>
        <translation>tujuan tidak menerima codec ini — beri output H.264 tersendiri</translation>
    </message>
    <message>
        <source>the SRT passphrase is wrong — it must match the receiver&apos;s</source>
        <translation>frasa sandi SRT salah — harus sama dengan milik penerima</translation>
    </message>
    <message>
        <source>the connection to the server dropped</source>
        <translation>koneksi ke server terputus</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the SRT address, stream ID and passphrase</source>
        <translation>tidak dapat terhubung — periksa alamat SRT, stream ID, dan frasa sandi</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the server URL and stream key</source>
        <translation>tidak dapat terhubung — periksa URL server dan kunci stream</translation>
    </message>
    <message>
        <source>%1 (backup)</source>
        <translation>%1 (cadangan)</translation>
    </message>
    <message>
        <source>Local test (nothing leaves this PC)</source>
        <translation>Uji lokal (tidak ada yang keluar dari PC ini)</translation>
    </message>
    <message>
        <source>Needs about %1 Mb/s of upload</source>
        <translation>Perlu upload sekitar %1 Mb/s</translation>
    </message>
    <message>
        <source>last test: %1 available</source>
        <translation>uji terakhir: %1 tersedia</translation>
    </message>
    <message>
        <source>Your internet upload can&apos;t carry this stream. Lower the bitrate, or stream to fewer places at once.</source>
        <translation>Upload internet Anda tidak sanggup membawa streaming ini. Turunkan bitrate, atau streaming ke lebih sedikit tujuan sekaligus.</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Koneksi terputus</translation>
    </message>
    <message>
        <source>Can&apos;t keep up</source>
        <translation>Tidak sanggup</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>Tidak mengirim</translation>
    </message>
    <message>
        <source>Slow upload</source>
        <translation>Upload lambat</translation>
    </message>
    <message>
        <source>Dropping frames</source>
        <translation>Frame hilang</translation>
    </message>
    <message>
        <source>Low bandwidth</source>
        <translation>Bandwidth rendah</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Terhubung kembali</translation>
    </message>
    <message>
        <source>Nothing is reaching the server. Check the internet connection; QIV keeps trying.</source>
        <translation>Tidak ada yang sampai ke server. Periksa koneksi internet; QIV terus mencoba.</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps.</source>
        <translation>PC ini tidak membuat frame cukup cepat; penyebabnya bukan internet. Tutup aplikasi lain.</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps, or stream at 720p.</source>
        <translation>PC ini tidak membuat frame cukup cepat; penyebabnya bukan internet. Tutup aplikasi lain, atau streaming di 720p.</translation>
    </message>
    <message>
        <source>Sending %1 of %2</source>
        <translation>Mengirim %1 dari %2</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Mengukur…</translation>
    </message>
    <message>
        <source>Frames dropped: %1%</source>
        <translation>Frame hilang: %1%</translation>
    </message>
    <message>
        <source>Reconnects: %1</source>
        <translation>Sambung ulang: %1</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Tayang</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Sehat</translation>
    </message>
    <message>
        <source>Reconnecting %1/%2</source>
        <translation>Menyambung ulang %1/%2</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Menyambung ulang…</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Gagal</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 dtk</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 mnt</translation>
    </message>
    <message>
        <source>Down since %1 (%2)</source>
        <translation>Putus sejak %1 (%2)</translation>
    </message>
    <message>
        <source>Next attempt in %1 s</source>
        <translation>Percobaan berikutnya dalam %1 dtk</translation>
    </message>
    <message>
        <source>Trying now</source>
        <translation>Mencoba sekarang</translation>
    </message>
    <message>
        <source>(attempt %1 of %2)</source>
        <translation>(percobaan %1 dari %2)</translation>
    </message>
    <message>
        <source>Bitrate lowered</source>
        <translation>Bitrate diturunkan</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Tidak terhubung</translation>
    </message>
    <message>
        <source>Not in this stream</source>
        <translation>Tidak di streaming ini</translation>
    </message>
    <message>
        <source>Needs a server</source>
        <translation>Perlu server</translation>
    </message>
    <message>
        <source>Needs a key</source>
        <translation>Perlu kunci</translation>
    </message>
    <message>
        <source>Used in Test mode</source>
        <translation>Dipakai di mode Uji</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Siap</translation>
    </message>
    <message>
        <source>MUTED</source>
        <translation>BISU</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>REK</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>NYALA</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>UJI</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>MATI</translation>
    </message>
    <message>
        <source>Check for updates when QIV starts</source>
        <translation>Periksa pembaruan saat QIV dimulai</translation>
    </message>
    <message>
        <source>8 seconds after every start QIV asks the update server whether a newer version exists. Nothing about you or your services is sent.</source>
        <translation>8 detik setelah setiap kali dimulai, QIV menanyakan ke server pembaruan apakah ada versi yang lebih baru. Tidak ada yang dikirim tentang Anda atau ibadah Anda.</translation>
    </message>
    <message>
        <source>Nothing is being heard: the system&apos;s default input sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>Tidak ada suara yang terdengar: input bawaan sistem hanya mengirim senyap. Periksa kabelnya dan pastikan kiriman mixer sudah dinaikkan, atau pilih input lain di Pengaturan Deteksi.</translation>
    </message>
    <message>
        <source>Nothing is being heard: the input &quot;%1&quot; sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>Tidak ada suara yang terdengar: input &quot;%1&quot; hanya mengirim senyap. Periksa kabelnya dan pastikan kiriman mixer sudah dinaikkan, atau pilih input lain di Pengaturan Deteksi.</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>TANPA SUARA</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>Klik untuk berhenti.</translation>
    </message>
    <message>
        <source>QIV uses the NDI runtime (libndi) of the free NDI SDK. Download the NDI SDK for Linux from %1, install it, then quit and relaunch QIV — the NDI badge in the top bar lights up once the runtime is found.</source>
        <translation>QIV memakai runtime NDI (libndi) dari NDI SDK gratis. Unduh NDI SDK untuk Linux dari %1, pasang, lalu tutup dan buka ulang QIV — lencana NDI di bilah atas menyala begitu runtime ditemukan.</translation>
    </message>
    <message>
        <source>Delete “%1” from the Library?</source>
        <translation>Hapus “%1” dari Pustaka?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the Library?</source>
        <translation>
            <numerusform>Hapus %n item dari Pustaka?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the service?</source>
        <translation>Hapus “%1” dari ibadah?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the service?</source>
        <translation>
            <numerusform>Hapus %n item dari ibadah?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the media bin?</source>
        <translation>Hapus “%1” dari tempat media?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the media bin?</source>
        <translation>
            <numerusform>Hapus %n item dari tempat media?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>Tidak ada yang masuk dari input &quot;%1&quot;. QIV tidak mendengar apa pun sampai kembali; STOP mengakhiri pendengaran.</translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. Check the cable or interface, then click to try again.</source>
        <translation>Tidak ada yang masuk dari input &quot;%1&quot;. Periksa kabel atau interface, lalu klik untuk mencoba lagi.</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file</source>
        <translation>file tidak dapat dibuka kembali</translation>
    </message>
    <message>
        <source>nothing of the file could be kept</source>
        <translation>tidak ada bagian file yang dapat dipertahankan</translation>
    </message>
    <message>
        <source>couldn&apos;t cut the file at its last whole fragment</source>
        <translation>file tidak dapat dipotong pada fragmen utuh terakhirnya</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n NDI screens are sending.</source>
        <translation>
            <numerusform>%1 dari %n layar NDI sedang mengirim.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” holds more than a theme may (%2 layouts, %3 objects in all), so it was not imported.</source>
        <translation>“%1” memuat lebih banyak daripada yang boleh dimuat sebuah tema (%2 tata letak, total %3 objek), jadi tidak diimpor.</translation>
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
        <translation>Pengumuman</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Lagu</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Ayat Alkitab</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Khotbah</translation>
    </message>
    <message>
        <source>Prayer</source>
        <translation>Doa</translation>
    </message>
    <message>
        <source>Offering</source>
        <translation>Persembahan</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Pewaktu</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Khusus</translation>
    </message>
    <message>
        <source>Edit Cue</source>
        <translation>Edit Item</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Tambah Item</translation>
    </message>
    <message>
        <source>Edits this cue&apos;s title, kind, and slides in place.</source>
        <translation>Mengedit judul, jenis, dan slide item ini di tempat.</translation>
    </message>
    <message>
        <source>Creates a new cue at the end of the service order.</source>
        <translation>Membuat item baru di akhir susunan ibadah.</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>JUDUL</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Tanpa judul</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>JENIS</translation>
    </message>
    <message>
        <source>CONTENT TYPE</source>
        <translation>JENIS KONTEN</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teks</translation>
    </message>
    <message>
        <source>SLIDES (OPTIONAL)</source>
        <translation>SLIDE (OPSIONAL)</translation>
    </message>
    <message>
        <source>One slide per blank-line-separated block. Lines within a block become slide lines. Leave empty to use the title as a single slide.</source>
        <translation>Satu slide untuk setiap blok yang dipisahkan baris kosong. Baris dalam satu blok menjadi baris slide. Biarkan kosong untuk memakai judul sebagai satu slide.</translation>
    </message>
    <message>
        <source>REFERENCE</source>
        <translation>REFERENSI</translation>
    </message>
    <message>
        <source>John 3:16</source>
        <translation>Yohanes 3:16</translation>
    </message>
    <message>
        <source>TRANSLATION</source>
        <translation>TERJEMAHAN</translation>
    </message>
    <message>
        <source>KJV</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>VERSES</source>
        <translation>AYAT</translation>
    </message>
    <message>
        <source>One verse per line (or blank-line-separated for multiple slides).</source>
        <translation>Satu ayat per baris (atau pisahkan dengan baris kosong untuk beberapa slide).</translation>
    </message>
    <message>
        <source>Auto-advance after</source>
        <translation>Maju otomatis setelah</translation>
    </message>
    <message>
        <source> s</source>
        <translation> dtk</translation>
    </message>
    <message>
        <source>PLANNED LENGTH</source>
        <translation>DURASI RENCANA</translation>
    </message>
    <message>
        <source>Time this item in the rundown</source>
        <translation>Hitung waktu item ini di rundown</translation>
    </message>
    <message>
        <source>The run bar shows this item&apos;s time against it while on air.</source>
        <translation>Bilah waktu menampilkan waktu item ini terhadap durasi itu selama mengudara.</translation>
    </message>
    <message>
        <source>VIDEO SWITCHER</source>
        <translation>SWITCHER VIDEO</translation>
    </message>
    <message>
        <source>Cut the ATEM to input</source>
        <translation>Pindahkan ATEM ke input</translation>
    </message>
    <message>
        <source>Fires when this cue goes live — the same moment its audio does.</source>
        <translation>Berjalan saat item ini tayang — bersamaan dengan audionya.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Save Cue</source>
        <translation>Simpan Item</translation>
    </message>
</context>
<context>
    <name>qiv::AllScreensWindow</name>
    <message>
        <source>All Screens</source>
        <translation>Semua Layar</translation>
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
        <translation>Ayat Alkitab</translation>
    </message>
    <message>
        <source>▶ Video</source>
        <translation>▶ Video</translation>
    </message>
    <message>
        <source> Image</source>
        <translation> Gambar</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(kosong)</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>Aransemen</translation>
    </message>
    <message>
        <source>ARRANGEMENTS</source>
        <translation>ARANSEMEN</translation>
    </message>
    <message>
        <source>SAVED ARRANGEMENTS</source>
        <translation>ARANSEMEN TERSIMPAN</translation>
    </message>
    <message>
        <source>SECTIONS  (TAP TO ADD)</source>
        <translation>BAGIAN  (KETUK UNTUK MENAMBAH)</translation>
    </message>
    <message>
        <source>ORDER  (%1)</source>
        <translation>URUTAN  (%1)</translation>
    </message>
    <message>
        <source>Arrangement name (e.g. Short Version)</source>
        <translation>Nama aransemen (mis. Versi Pendek)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Bersihkan</translation>
    </message>
    <message>
        <source>Save Arrangement</source>
        <translation>Simpan Aransemen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Tap sections on the left to build the order. Repeats are allowed.</source>
        <translation>Ketuk bagian di kiri untuk menyusun urutan. Pengulangan diperbolehkan.</translation>
    </message>
    <message>
        <source>(missing)</source>
        <translation>(hilang)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Perbarui</translation>
    </message>
    <message>
        <source>The song whose arrangements you edit</source>
        <translation>Lagu yang aransemennya Anda edit</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVDialog</name>
    <message>
        <source>Ask QIV</source>
        <translation>Tanya QIV</translation>
    </message>
    <message>
        <source>Slides from a prompt. Nothing goes live from here.</source>
        <translation>Slide dari perintah. Tidak ada yang tayang dari sini.</translation>
    </message>
    <message>
        <source>What should QIV make?</source>
        <translation>Apa yang harus dibuat QIV?</translation>
    </message>
    <message>
        <source>Describe the slides: what they&apos;re for, how many, anything they must say.</source>
        <translation>Jelaskan slide-nya: untuk apa, berapa banyak, apa saja yang harus tertulis.</translation>
    </message>
    <message>
        <source>Try one</source>
        <translation>Coba satu</translation>
    </message>
    <message>
        <source>Paste notes or lyrics (optional)</source>
        <translation>Tempel catatan atau lirik (opsional)</translation>
    </message>
    <message>
        <source>From a photo or scan…</source>
        <translation>Dari foto atau pindaian…</translation>
    </message>
    <message>
        <source>Reads the words in a photo of a bulletin, a lyric sheet or handwritten notes, on this PC.</source>
        <translation>Membaca kata-kata dari foto warta jemaat, lembar lirik, atau catatan tulisan tangan, di PC ini.</translation>
    </message>
    <message>
        <source>Add a file…</source>
        <translation>Tambah file…</translation>
    </message>
    <message>
        <source>Adds the words of a PowerPoint, Word, PDF or text file, read on this PC. You can also drop a file on the box.</source>
        <translation>Menambahkan kata-kata dari file PowerPoint, Word, PDF, atau teks, dibaca di PC ini. Anda juga dapat menjatuhkan file ke kotak.</translation>
    </message>
    <message>
        <source>Sermon notes, an outline, or the words of a song. QIV never writes lyrics or Bible verses from memory.</source>
        <translation>Catatan khotbah, kerangka, atau lirik lagu. QIV tidak pernah menulis lirik atau ayat Alkitab dari ingatan.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Photos and files are read on this PC. Your prompt and pasted text go to Anthropic through QIV&apos;s service only when you press Make slides. Lyrics to slides (no AI) never leaves this PC.</source>
        <translation>Foto dan file dibaca di PC ini. Perintah dan teks yang Anda tempel dikirim ke Anthropic melalui layanan QIV hanya saat Anda menekan Buat slide. Lirik ke slide (tanpa AI) tidak pernah keluar dari PC ini.</translation>
    </message>
    <message>
        <source>QIV is writing your slides…</source>
        <translation>QIV sedang menulis slide Anda…</translation>
    </message>
    <message>
        <source>This usually takes under a minute.</source>
        <translation>Biasanya kurang dari satu menit.</translation>
    </message>
    <message>
        <source>Also save to Song Library</source>
        <translation>Simpan juga ke Pustaka Lagu</translation>
    </message>
    <message>
        <source>The song goes into your Song Library too, ready for next time.</source>
        <translation>Lagu juga masuk ke Pustaka Lagu Anda, siap untuk lain kali.</translation>
    </message>
    <message>
        <source>Also save to Library</source>
        <translation>Simpan juga ke Pustaka</translation>
    </message>
    <message>
        <source>The slides go into your Library too, under Presentations, ready for next time.</source>
        <translation>Slide juga masuk ke Pustaka Anda, di bawah Presentasi, siap untuk lain kali.</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI) still works.</source>
        <translation>Lirik ke slide (tanpa AI) tetap berfungsi.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Buang</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Keep theme only</source>
        <translation>Simpan temanya saja</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <translation>Menyisipkan…</translation>
    </message>
    <message>
        <source>Insert into plan</source>
        <translation>Sisipkan ke rencana</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI)</source>
        <translation>Lirik ke slide (tanpa AI)</translation>
    </message>
    <message>
        <source>Splits the pasted lyrics into slides on this PC, the way New Song does. Works offline.</source>
        <translation>Membagi lirik yang ditempel menjadi slide di PC ini, seperti Lagu Baru. Berfungsi offline.</translation>
    </message>
    <message>
        <source>Make slides</source>
        <translation>Buat slide</translation>
    </message>
    <message>
        <source>Photos (%1)</source>
        <translation>Foto (%1)</translation>
    </message>
    <message>
        <source>PowerPoint, Word, PDF or text (%1)</source>
        <translation>PowerPoint, Word, PDF atau teks (%1)</translation>
    </message>
    <message>
        <source>Choose a photo or scan</source>
        <translation>Pilih foto atau pindaian</translation>
    </message>
    <message>
        <source>Choose a PowerPoint, Word, PDF or text file</source>
        <translation>Pilih file PowerPoint, Word, PDF atau teks</translation>
    </message>
    <message>
        <source>Change it… (e.g. make it bolder, fewer words a slide)</source>
        <translation>Ubah… (mis. buat lebih tegas, lebih sedikit kata per slide)</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>This slide</source>
        <translation>Slide ini</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Tata letak</translation>
    </message>
    <message>
        <source>Shows the same words in another layout, without AI.</source>
        <translation>Menampilkan kata-kata yang sama dengan tata letak lain, tanpa AI.</translation>
    </message>
    <message>
        <source>Redo it… (optional: say how)</source>
        <translation>Buat ulang… (opsional: jelaskan caranya)</translation>
    </message>
    <message>
        <source>Redo this slide</source>
        <translation>Buat ulang slide ini</translation>
    </message>
    <message>
        <source>Makes a fresh version of this slide only; the other slides stay as they are.</source>
        <translation>Membuat versi baru hanya untuk slide ini; slide lain tetap seperti semula.</translation>
    </message>
    <message>
        <source>Your draft</source>
        <translation>Draf Anda</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n slide</numerusform>
        </translation>
    </message>
    <message>
        <source>New look: %1</source>
        <translation>Tampilan baru: %1</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>Tema saat ini</translation>
    </message>
    <message>
        <source>QIV is changing the draft…</source>
        <translation>QIV sedang mengubah draf…</translation>
    </message>
    <message>
        <source>This draft is a look only, with no slides. Keep the theme, or change the request.</source>
        <translation>Draf ini hanya tampilan, tanpa slide. Simpan temanya, atau ubah permintaannya.</translation>
    </message>
    <message>
        <source>Slide %1 · speaker notes</source>
        <translation>Slide %1 · catatan pembicara</translation>
    </message>
    <message>
        <source>No speaker notes on this slide.</source>
        <translation>Tidak ada catatan pembicara di slide ini.</translation>
    </message>
    <message numerus="yes">
        <source>Shown over %n slide(s)</source>
        <translation>
            <numerusform>Ditampilkan di %n slide</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Gambar</translation>
    </message>
    <message>
        <source>Theme background</source>
        <translation>Latar belakang tema</translation>
    </message>
    <message>
        <source>Redoing…</source>
        <translation>Membuat ulang…</translation>
    </message>
    <message>
        <source>No stock pictures found yet. You can add your own picture after inserting.</source>
        <translation>Belum ada gambar stok yang ditemukan. Anda dapat menambahkan gambar sendiri setelah menyisipkan.</translation>
    </message>
    <message>
        <source>Stock pictures need a Pixabay key (Settings). You can add your own picture after inserting.</source>
        <translation>Gambar stok memerlukan kunci Pixabay (Pengaturan). Anda dapat menambahkan gambar sendiri setelah menyisipkan.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Tidak ada</translation>
    </message>
    <message numerus="yes">
        <source>+%n more slide(s)</source>
        <translation>
            <numerusform>+%n slide lagi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVInsertUndo</name>
    <message>
        <source>Added the theme “%1” to your library.</source>
        <translation>Tema “%1” ditambahkan ke pustaka Anda.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Library. Nothing is live.</source>
        <translation>“%1” ditambahkan ke rencana dan Pustaka. Tidak ada yang tayang.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan. Nothing is live.</source>
        <translation>“%1” ditambahkan ke rencana. Tidak ada yang tayang.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Song Library. Nothing is live.</source>
        <translation>“%1” ditambahkan ke rencana dan Pustaka Lagu. Tidak ada yang tayang.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Urungkan (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Took “%1” back out.</source>
        <translation>“%1” dikeluarkan lagi.</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVPanelModel</name>
    <message>
        <source>Added the first part of %1 (it&apos;s long).</source>
        <translation>Bagian pertama %1 ditambahkan (isinya panjang).</translation>
    </message>
    <message>
        <source>Added the words of %1.</source>
        <translation>Kata-kata dari %1 ditambahkan.</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a photo, PowerPoint, Word, PDF or text file.</source>
        <translation>QIV tidak dapat membaca %1. Coba foto, atau file PowerPoint, Word, PDF, atau teks.</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a PowerPoint, Word, PDF or text file.</source>
        <translation>QIV tidak dapat membaca %1. Coba file PowerPoint, Word, PDF, atau teks.</translation>
    </message>
    <message>
        <source>There are no words QIV can read in %1.</source>
        <translation>Tidak ada kata yang dapat dibaca QIV di %1.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t open %1.</source>
        <translation>QIV tidak dapat membuka %1.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Pengumuman</translation>
    </message>
    <message>
        <source>Six announcement slides for Youth Sunday, 2 Nov, 4 pm, hall B</source>
        <translation>Enam slide pengumuman untuk Minggu Pemuda, 2 Nov, pukul 16.00, aula B</translation>
    </message>
    <message>
        <source>Sermon slides from my notes</source>
        <translation>Slide khotbah dari catatan saya</translation>
    </message>
    <message>
        <source>Sermon slides from my notes: a title, the main points, the scriptures and a closing quote, with speaker notes</source>
        <translation>Slide khotbah dari catatan saya: judul, poin utama, ayat Alkitab, dan kutipan penutup, dengan catatan pembicara</translation>
    </message>
    <message>
        <source>Lyrics to slides</source>
        <translation>Lirik ke slide</translation>
    </message>
    <message>
        <source>Turn these lyrics into slides, 2 lines a slide</source>
        <translation>Ubah lirik ini menjadi slide, 2 baris per slide</translation>
    </message>
    <message>
        <source>A new look</source>
        <translation>Tampilan baru</translation>
    </message>
    <message>
        <source>A warm autumn look with big serif titles</source>
        <translation>Tampilan musim gugur yang hangat dengan judul serif besar</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Agenda rapat</translation>
    </message>
    <message>
        <source>An agenda for the members&apos; meeting: welcome, reports, prayer and the close</source>
        <translation>Agenda rapat anggota jemaat: sambutan, laporan, doa, dan penutup</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>Slide</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Lagu</translation>
    </message>
    <message>
        <source>A look</source>
        <translation>Sebuah tampilan</translation>
    </message>
    <message>
        <source>New look from my prompt</source>
        <translation>Tampilan baru dari perintah saya</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>Tema saat ini</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t redo that slide, so it&apos;s as it was.</source>
        <translation>QIV tidak dapat membuat ulang slide itu, jadi tetap seperti semula.</translation>
    </message>
    <message>
        <source>There are no lyrics in the box to make slides from.</source>
        <translation>Tidak ada lirik di kotak untuk dijadikan slide.</translation>
    </message>
</context>
<context>
    <name>qiv::AtemDirector</name>
    <message>
        <source>“%1” asked the switcher to cut, but the ATEM is not connected.</source>
        <translation>“%1” meminta switcher berpindah, tetapi ATEM tidak terhubung.</translation>
    </message>
</context>
<context>
    <name>qiv::AudioEngine</name>
    <message>
        <source>Headphones</source>
        <translation>Headphone</translation>
    </message>
    <message>
        <source>cue audio</source>
        <translation>audio item</translation>
    </message>
    <message>
        <source>media asset not found</source>
        <translation>aset media tidak ditemukan</translation>
    </message>
    <message>
        <source>translation: %1</source>
        <translation>terjemahan: %1</translation>
    </message>
    <message>
        <source>no output device assigned</source>
        <translation>tidak ada perangkat output yang ditetapkan</translation>
    </message>
    <message>
        <source>device does not support this audio format</source>
        <translation>perangkat tidak mendukung format audio ini</translation>
    </message>
    <message>
        <source>could not open the device</source>
        <translation>perangkat tidak dapat dibuka</translation>
    </message>
    <message>
        <source>device not connected</source>
        <translation>perangkat tidak tersambung</translation>
    </message>
    <message>
        <source>the device keeps failing</source>
        <translation>perangkat terus gagal</translation>
    </message>
</context>
<context>
    <name>qiv::AudioRouter</name>
    <message>
        <source>Front-of-house (FOH)</source>
        <translation>Sound ruangan (FOH)</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>Monitor panggung</translation>
    </message>
    <message>
        <source>Binaural / headphones</source>
        <translation>Binaural / headphone</translation>
    </message>
</context>
<context>
    <name>qiv::AutoMoveUndo</name>
    <message>
        <source>nothing on screen</source>
        <translation>tidak ada di layar</translation>
    </message>
    <message>
        <source>%1, slide %2</source>
        <translation>%1, slide %2</translation>
    </message>
    <message>
        <source>Back to %1. QIV won&apos;t take “%2” again for 3 minutes.</source>
        <translation>Kembali ke %1. QIV tidak akan mengambil “%2” lagi selama 3 menit.</translation>
    </message>
    <message>
        <source>Back to %1.</source>
        <translation>Kembali ke %1.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) — back to %1</source>
        <translation>Urungkan (Ctrl+Z) — kembali ke %1</translation>
    </message>
    <message>
        <source>QIV won&apos;t take “%1” again for 3 minutes.</source>
        <translation>QIV tidak akan mengambil “%1” lagi selama 3 menit.</translation>
    </message>
</context>
<context>
    <name>qiv::BackgroundInspectorDialog</name>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>Geser X</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>Geser Y</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opasitas</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Buram</translation>
    </message>
    <message>
        <source>Overlay opacity</source>
        <translation>Opasitas lapisan warna</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>Inspektur Latar</translation>
    </message>
    <message>
        <source>BACKGROUND INSPECTOR</source>
        <translation>INSPEKTUR LATAR</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Regangkan</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Isi</translation>
    </message>
    <message>
        <source>Blurfill</source>
        <translation>Isi buram</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Ubin</translation>
    </message>
    <message>
        <source>Fit governs how the source pixels map onto the canvas.</source>
        <translation>Pas menentukan cara piksel sumber dipetakan ke kanvas.</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformasi</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Tampilan</translation>
    </message>
    <message>
        <source>Color overlay</source>
        <translation>Lapisan warna</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atur ulang</translation>
    </message>
    <message>
        <source>Save defaults</source>
        <translation>Simpan sebagai bawaan</translation>
    </message>
</context>
<context>
    <name>qiv::BibleService</name>
    <message>
        <source>it claims more verses or chapters than any Bible has</source>
        <translation>berkas itu menyebut lebih banyak ayat atau pasal daripada Alkitab mana pun</translation>
    </message>
    <message>
        <source>it is not a Bible translation this program can read</source>
        <translation>berkas itu bukan terjemahan Alkitab yang dapat dibaca program ini</translation>
    </message>
</context>
<context>
    <name>qiv::BibleWorkspace</name>
    <message>
        <source>Keyboard: ← → next verse · ↑ ↓ one row · Alt+↑ Alt+↓ chapter</source>
        <translation>Keyboard: ← → ayat berikutnya · ↑ ↓ satu baris · Alt+↑ Alt+↓ pasal</translation>
    </message>
    <message>
        <source>John 3:1-36</source>
        <translation>Yohanes 3:1-36</translation>
    </message>
    <message>
        <source>Search reference or keywords…</source>
        <translation>Cari referensi atau kata kunci…</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Bandingkan</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opsi</translation>
    </message>
    <message>
        <source>Chapter %1</source>
        <translation>Pasal %1</translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation>Ayat %1</translation>
    </message>
    <message>
        <source>Verse:</source>
        <translation>Ayat:</translation>
    </message>
    <message>
        <source>Reference:</source>
        <translation>Referensi:</translation>
    </message>
    <message>
        <source>Ctrl-click adds a verse, Shift-click adds a run of verses. Double-click a selected verse to show them all.</source>
        <translation>Ctrl+klik menambah satu ayat, Shift+klik menambah rentang ayat. Klik dua kali ayat yang dipilih untuk menampilkan semuanya.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tampilkan</translation>
    </message>
    <message>
        <source>Add to plan</source>
        <translation>Tambah ke rencana</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Bersihkan</translation>
    </message>
    <message>
        <source>Verses %1–%2</source>
        <translation>Ayat %1–%2</translation>
    </message>
    <message>
        <source>Old Testament</source>
        <translation>Perjanjian Lama</translation>
    </message>
    <message>
        <source>New Testament</source>
        <translation>Perjanjian Baru</translation>
    </message>
    <message>
        <source>All verses</source>
        <translation>Semua ayat</translation>
    </message>
    <message>
        <source>%1   —   VERSES %2–%3</source>
        <translation>%1   —   AYAT %2–%3</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>Tidak ada di terjemahan ini</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Memuat…</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Nomor</translation>
    </message>
    <message>
        <source>No numbers</source>
        <translation>Tanpa nomor</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Ditampilkan</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Disembunyikan</translation>
    </message>
    <message>
        <source>Take Passage Live</source>
        <translation>Tampilkan Perikop Langsung</translation>
    </message>
    <message>
        <source>Add Passage to Plan</source>
        <translation>Tambah Perikop ke Rencana</translation>
    </message>
    <message>
        <source>Preview (select)</source>
        <translation>Pratinjau (pilih)</translation>
    </message>
    <message>
        <source>Study %1 %2:%3…</source>
        <translation>Pelajari %1 %2:%3…</translation>
    </message>
    <message>
        <source>Show verse numbers</source>
        <translation>Tampilkan nomor ayat</translation>
    </message>
    <message>
        <source>Show reference</source>
        <translation>Tampilkan referensi</translation>
    </message>
    <message>
        <source>Show translation</source>
        <translation>Tampilkan terjemahan</translation>
    </message>
    <message>
        <source>Break on new verse</source>
        <translation>Slide baru di setiap ayat</translation>
    </message>
    <message>
        <source>Split long verses</source>
        <translation>Pecah ayat panjang</translation>
    </message>
    <message>
        <source>Slide length</source>
        <translation>Panjang slide</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Pendek</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Sedang</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Panjang</translation>
    </message>
    <message>
        <source>Reference placement</source>
        <translation>Letak referensi</translation>
    </message>
    <message>
        <source>Passage — each slide</source>
        <translation>Perikop — setiap slide</translation>
    </message>
    <message>
        <source>Passage — last slide</source>
        <translation>Perikop — slide terakhir</translation>
    </message>
    <message>
        <source>No reference</source>
        <translation>Tanpa referensi</translation>
    </message>
    <message>
        <source>Recent:</source>
        <translation>Terbaru:</translation>
    </message>
    <message>
        <source>Verses the preacher seems to be paraphrasing. Show pushes one live.</source>
        <translation>Ayat yang tampaknya sedang diparafrasekan pengkhotbah. Tampilkan akan menayangkan satu.</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>BERSIHKAN</translation>
    </message>
    <message>
        <source>Dismiss all suggestions</source>
        <translation>Tutup semua saran</translation>
    </message>
    <message>
        <source>Detected: %1 %2:%3</source>
        <translation>Terdeteksi: %1 %2:%3</translation>
    </message>
    <message>
        <source>SUGGESTED VERSES (%1)</source>
        <translation>AYAT YANG DISARANKAN (%1)</translation>
    </message>
    <message>
        <source>HEARD IN %1</source>
        <translation>TERDENGAR DI %1</translation>
    </message>
    <message>
        <source>Showing %1</source>
        <translation>Menampilkan %1</translation>
    </message>
    <message>
        <source>Showing %1 — %2 couldn&apos;t load</source>
        <translation>Menampilkan %1 — %2 gagal dimuat</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Tidak ada yang cocok</translation>
    </message>
    <message>
        <source>Search translations</source>
        <translation>Cari terjemahan</translation>
    </message>
    <message>
        <source>INSTALLED</source>
        <translation>TERPASANG</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ONLINE</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>Unduh terjemahan…</translation>
    </message>
    <message>
        <source>About Bible translations</source>
        <translation>Tentang terjemahan Alkitab</translation>
    </message>
    <message>
        <source>Compare translations</source>
        <translation>Bandingkan terjemahan</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>Hapus perbandingan</translation>
    </message>
    <message>
        <source>COMPARE — %1 %2:%3</source>
        <translation>BANDINGKAN — %1 %2:%3</translation>
    </message>
    <message>
        <source>GO LIVE</source>
        <translation>TAYANGKAN</translation>
    </message>
    <message>
        <source>%1 (compare)</source>
        <translation>%1 (bandingkan)</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n hasil</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1   —   %n VERSES</source>
        <translation>
            <numerusform>%1   —   %n AYAT</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n verses selected</source>
        <translation>
            <numerusform>%n ayat dipilih</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ChapterTextBlock</name>
    <message>
        <source>Chapters</source>
        <translation>Bab</translation>
    </message>
    <message>
        <source>Copy YouTube chapters</source>
        <translation>Salin bab YouTube</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Disalin</translation>
    </message>
    <message>
        <source>Still running — more chapters as cues go live</source>
        <translation>Masih berjalan — bab bertambah saat item tayang</translation>
    </message>
    <message>
        <source>YouTube needs at least three chapters of ten seconds or more</source>
        <translation>YouTube memerlukan setidaknya tiga bab berdurasi sepuluh detik atau lebih</translation>
    </message>
</context>
<context>
    <name>qiv::CheatSheetDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Pintasan Keyboard</translation>
    </message>
    <message>
        <source>All bindings active when the operator panel is focused.</source>
        <translation>Semua pintasan aktif saat panel operator sedang fokus.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigasi</translation>
    </message>
    <message>
        <source>Next slide</source>
        <translation>Slide berikutnya</translation>
    </message>
    <message>
        <source>Previous slide</source>
        <translation>Slide sebelumnya</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Next slide (a clicker&apos;s forward button)</source>
        <translation>Slide berikutnya (tombol maju pada clicker)</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Previous slide (a clicker&apos;s back button)</source>
        <translation>Slide sebelumnya (tombol mundur pada clicker)</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>B  or  .</source>
        <translation>B  atau  .</translation>
    </message>
    <message>
        <source>Toggle blank (a clicker&apos;s black-screen button)</source>
        <translation>Layar hitam nyala/mati (tombol layar hitam pada clicker)</translation>
    </message>
    <message>
        <source>Open Screen Setup</source>
        <translation>Buka Penyiapan Layar</translation>
    </message>
    <message>
        <source>Clear the words, or bring them back</source>
        <translation>Bersihkan kata-kata, atau kembalikan</translation>
    </message>
    <message>
        <source>Clear the background media and live video, or bring them back</source>
        <translation>Bersihkan media latar dan video langsung, atau kembalikan</translation>
    </message>
    <message>
        <source>Clear the lower third, or bring it back</source>
        <translation>Bersihkan lower third, atau kembalikan</translation>
    </message>
    <message>
        <source>Clear every layer, or bring them all back</source>
        <translation>Bersihkan semua lapisan, atau kembalikan semuanya</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Deteksi</translation>
    </message>
    <message>
        <source>FOLLOW — detection changes the screens</source>
        <translation>IKUTI — deteksi mengubah layar</translation>
    </message>
    <message>
        <source>SUGGEST — detection only offers what it heard</source>
        <translation>SARANKAN — deteksi hanya menawarkan yang didengarnya</translation>
    </message>
    <message>
        <source>Hold detection (still listening; the screens are yours)</source>
        <translation>Tahan deteksi (tetap mendengarkan; layar di tangan Anda)</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>Layar Cepat</translation>
    </message>
    <message>
        <source>Display the typed text</source>
        <translation>Tampilkan teks yang diketik</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Berkas</translation>
    </message>
    <message>
        <source>Open Help</source>
        <translation>Buka Bantuan</translation>
    </message>
    <message>
        <source>Show this cheat sheet</source>
        <translation>Tampilkan lembar ringkas ini</translation>
    </message>
</context>
<context>
    <name>qiv::CleanFeedSection</name>
    <message>
        <source>Clean feed</source>
        <translation>Umpan bersih</translation>
    </message>
    <message>
        <source>Just the words and graphics, with transparency — no background, media or camera — as its own source beside the full program.</source>
        <translation>Hanya kata-kata dan grafis, dengan transparansi — tanpa latar, media, atau kamera — sebagai sumber tersendiri di samping program lengkap.</translation>
    </message>
    <message>
        <source>Add clean feed (NDI)</source>
        <translation>Tambah umpan bersih (NDI)</translation>
    </message>
    <message>
        <source>Add clean feed (Spout)</source>
        <translation>Tambah umpan bersih (Spout)</translation>
    </message>
    <message>
        <source>Clean feeds: %1. Change one in Screen Setup.</source>
        <translation>Umpan bersih: %1. Ubah di Penyiapan Layar.</translation>
    </message>
</context>
<context>
    <name>qiv::ColumnCountPill</name>
    <message>
        <source>Fewer columns</source>
        <translation>Kurangi kolom</translation>
    </message>
    <message>
        <source>Grid columns</source>
        <translation>Kolom kisi</translation>
    </message>
    <message>
        <source>More columns</source>
        <translation>Tambah kolom</translation>
    </message>
    <message numerus="yes">
        <source>%n col(s)</source>
        <translation>
            <numerusform>%n kol</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::CommandPalette</name>
    <message>
        <source>song</source>
        <translation>lagu</translation>
    </message>
    <message>
        <source>scripture</source>
        <translation>ayat Alkitab</translation>
    </message>
    <message>
        <source>media</source>
        <translation>media</translation>
    </message>
    <message>
        <source>announcement</source>
        <translation>pengumuman</translation>
    </message>
    <message>
        <source>sermon</source>
        <translation>khotbah</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>khusus</translation>
    </message>
    <message>
        <source>presentation</source>
        <translation>presentasi</translation>
    </message>
    <message>
        <source>prayer</source>
        <translation>doa</translation>
    </message>
    <message>
        <source>offering</source>
        <translation>persembahan</translation>
    </message>
    <message>
        <source>timer</source>
        <translation>pewaktu</translation>
    </message>
    <message>
        <source>Search cues, library, looks, scenes…</source>
        <translation>Cari item, pustaka, tampilan, adegan…</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Tidak ada yang cocok</translation>
    </message>
    <message>
        <source>Ask QIV — make slides from a prompt</source>
        <translation>Tanya QIV — buat slide dari perintah</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>AKSI</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>ITEM</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>PUSTAKA</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Panggung</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Lagu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Alkitab</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>Tampilan</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>Rencana</translation>
    </message>
    <message>
        <source>WORKSPACE</source>
        <translation>RUANG KERJA</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Tampilan</translation>
    </message>
    <message>
        <source>LOOK</source>
        <translation>TAMPILAN</translation>
    </message>
    <message>
        <source>Service Plan</source>
        <translation>Susunan Ibadah</translation>
    </message>
    <message>
        <source>PLAN</source>
        <translation>RENCANA</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Umum</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Khotbah</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konferensi</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Khusus</translation>
    </message>
    <message>
        <source>LAYOUT</source>
        <translation>TATA LETAK</translation>
    </message>
    <message>
        <source>lower third</source>
        <translation>lower third</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n hasil</numerusform>
        </translation>
    </message>
    <message>
        <source>navigate</source>
        <translation>navigasi</translation>
    </message>
    <message>
        <source>select</source>
        <translation>pilih</translation>
    </message>
    <message>
        <source>dismiss</source>
        <translation>tutup</translation>
    </message>
</context>
<context>
    <name>qiv::CreateSongDialog</name>
    <message>
        <source>Edit Song</source>
        <translation>Edit Lagu</translation>
    </message>
    <message>
        <source>New Song</source>
        <translation>Lagu Baru</translation>
    </message>
    <message>
        <source>EDIT SONG</source>
        <translation>EDIT LAGU</translation>
    </message>
    <message>
        <source>NEW SONG</source>
        <translation>LAGU BARU</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>Tersimpan di Pustaka</translation>
    </message>
    <message>
        <source>Song title</source>
        <translation>Judul lagu</translation>
    </message>
    <message>
        <source>Artist / author (optional)</source>
        <translation>Artis / pengarang (opsional)</translation>
    </message>
    <message>
        <source>Lyrics — blank line between sections; &quot;Chorus&quot; / &quot;Verse 2&quot; lines are detected.</source>
        <translation>Lirik — baris kosong di antara bagian; baris &quot;Chorus&quot; / &quot;Verse 2&quot; dikenali.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Tempel</translation>
    </message>
    <message>
        <source>SECTIONS (0)</source>
        <translation>BAGIAN (0)</translation>
    </message>
    <message>
        <source>Type lyrics to preview sections.</source>
        <translation>Ketik lirik untuk melihat pratinjau bagian-bagiannya.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Save Song</source>
        <translation>Simpan Lagu</translation>
    </message>
    <message>
        <source>Add Song</source>
        <translation>Tambah Lagu</translation>
    </message>
    <message>
        <source>SECTIONS (%1)</source>
        <translation>BAGIAN (%1)</translation>
    </message>
    <message>
        <source>Song changed elsewhere</source>
        <translation>Lagu diubah di tempat lain</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed elsewhere while this window was open, so it was not saved. Copy your lyrics, close this window and edit the song again.</source>
        <translation>&quot;%1&quot; diubah di tempat lain saat jendela ini terbuka, jadi tidak disimpan. Salin lirik Anda, tutup jendela ini, lalu edit lagunya lagi.</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanSidebar</name>
    <message>
        <source>Fire Lower Third</source>
        <translation>Jalankan Lower Third</translation>
    </message>
    <message>
        <source>Edit Lower Third…</source>
        <translation>Edit Lower Third…</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>Tayangkan</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>Edit Item…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikat</translation>
    </message>
    <message>
        <source>Edit Note…</source>
        <translation>Edit Catatan…</translation>
    </message>
    <message>
        <source>Add Note…</source>
        <translation>Tambah Catatan…</translation>
    </message>
    <message>
        <source>Clear Note</source>
        <translation>Hapus Catatan</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Aransemen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Bawaan</translation>
    </message>
    <message>
        <source>New Arrangement…</source>
        <translation>Aransemen Baru…</translation>
    </message>
    <message>
        <source>Manage Arrangements…</source>
        <translation>Kelola Aransemen…</translation>
    </message>
    <message>
        <source>Edit Learned Timing…</source>
        <translation>Edit Waktu yang Dipelajari…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>Pelajari Waktu…</translation>
    </message>
    <message>
        <source>Forget Learned Timing</source>
        <translation>Lupakan Waktu yang Dipelajari</translation>
    </message>
    <message>
        <source>Assign to Plan</source>
        <translation>Tetapkan ke Rencana</translation>
    </message>
    <message>
        <source>Show the Unassigned Heading</source>
        <translation>Tampilkan Judul Belum Ditetapkan</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Pindah ke Atas</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Pindah ke Bawah</translation>
    </message>
    <message>
        <source>Delete Cue</source>
        <translation>Hapus Item</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>Catatan Operator</translation>
    </message>
    <message>
        <source>Note for &quot;%1&quot;</source>
        <translation>Catatan untuk &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Rename Plan…</source>
        <translation>Ganti Nama Rencana…</translation>
    </message>
    <message>
        <source>Rename Plan</source>
        <translation>Ganti Nama Rencana</translation>
    </message>
    <message>
        <source>Plan name</source>
        <translation>Nama rencana</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>Hapus Rencana</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Ganti nama…</translation>
    </message>
    <message>
        <source>Rename Heading</source>
        <translation>Ganti Nama Judul Bagian</translation>
    </message>
    <message>
        <source>Heading (leave empty for the usual name)</source>
        <translation>Judul bagian (kosongkan untuk nama biasa)</translation>
    </message>
    <message>
        <source>Remove Heading</source>
        <translation>Hapus Judul Bagian</translation>
    </message>
    <message>
        <source>New Service Plan</source>
        <translation>Susunan Ibadah Baru</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>Item Baru…</translation>
    </message>
    <message>
        <source>New Lower Third…</source>
        <translation>Lower Third Baru…</translation>
    </message>
    <message>
        <source>Add Lower Third</source>
        <translation>Tambah Lower Third</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(tanpa judul)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Bersihkan</translation>
    </message>
    <message>
        <source>%1 SELECTED</source>
        <translation>%1 DIPILIH</translation>
    </message>
    <message>
        <source>How long this item ran, against its planned length</source>
        <translation>Berapa lama item ini berjalan, dibanding durasi rencananya</translation>
    </message>
    <message>
        <source>Planned length in the rundown</source>
        <translation>Durasi rencana di rundown</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>ITEM</translation>
    </message>
    <message>
        <source>All Cues</source>
        <translation>Semua Item</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Belum ditetapkan</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Tambah Item</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>TAYANG</translation>
    </message>
    <message>
        <source>  (drag cues here to add to this plan)</source>
        <translation>  (seret item ke sini untuk menambahkannya ke rencana ini)</translation>
    </message>
    <message>
        <source>Delete this cue</source>
        <translation>Hapus item ini</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanWorkspace</name>
    <message>
        <source>GO ON AIR</source>
        <translation>MULAI MENGUDARA</translation>
    </message>
    <message>
        <source>Take the order of service live from the top (%1)</source>
        <translation>Tayangkan susunan ibadah dari awal (%1)</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>TAHAN</translation>
    </message>
    <message>
        <source>Hold / resume — suspends auto-advance (%1)</source>
        <translation>Tahan / lanjutkan — menangguhkan maju otomatis (%1)</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>BERIKUTNYA</translation>
    </message>
    <message>
        <source>END SERVICE</source>
        <translation>AKHIRI IBADAH</translation>
    </message>
    <message>
        <source>Clear the live output, back to pre-service (%1)</source>
        <translation>Bersihkan output tayang, kembali ke sebelum ibadah (%1)</translation>
    </message>
    <message>
        <source>This item&apos;s time so far, against its planned length</source>
        <translation>Waktu item ini sejauh ini, dibanding durasi rencananya</translation>
    </message>
    <message>
        <source>The show against its plan: items that ran over or under, and this one once it passes its planned length</source>
        <translation>Acara dibanding rencananya: item yang lewat atau kurang dari waktunya, dan item ini setelah melewati durasi rencananya</translation>
    </message>
    <message>
        <source>When the show ends if every remaining item runs to plan</source>
        <translation>Kapan acara berakhir jika setiap item yang tersisa berjalan sesuai rencana</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>Jadwalkan…</translation>
    </message>
    <message>
        <source>Schedule an automatic On Air start</source>
        <translation>Jadwalkan mulai mengudara otomatis</translation>
    </message>
    <message>
        <source>PREV</source>
        <translation>SBLM</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>SEKARANG</translation>
    </message>
    <message>
        <source>RUN SHEET</source>
        <translation>SUSUNAN IBADAH</translation>
    </message>
    <message>
        <source>NEXT UP</source>
        <translation>BERIKUTNYA</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>TAYANG</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>LANJUTKAN</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Gambar</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(kosong)</translation>
    </message>
    <message>
        <source>No items in the order of service yet</source>
        <translation>Belum ada item di susunan ibadah</translation>
    </message>
    <message>
        <source>%1 planned</source>
        <translation>%1 direncanakan</translation>
    </message>
    <message>
        <source>End of plan</source>
        <translation>Akhir rencana</translation>
    </message>
    <message>
        <source>BLANKED</source>
        <translation>DIHITAMKAN</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>DIAM</translation>
    </message>
    <message>
        <source>Nothing live yet</source>
        <translation>Belum ada yang tayang</translation>
    </message>
    <message>
        <source>Click a cue in the sidebar to go live, drop one in from the Library workspace, or use &quot;Add Cue&quot; at the bottom of the rail to create one.</source>
        <translation>Klik item di bilah samping untuk menayangkannya, seret satu dari ruang kerja Pustaka, atau gunakan &quot;Tambah Item&quot; di bawah bilah untuk membuatnya.</translation>
    </message>
    <message>
        <source>Start Media Playlist</source>
        <translation>Mulai Daftar Putar Media</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Tidak ada</translation>
    </message>
    <message>
        <source>ON TIME</source>
        <translation>TEPAT WAKTU</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>LEWAT %1</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>BERIKUTNYA DALAM %1</translation>
    </message>
    <message>
        <source>ENDS %1</source>
        <translation>SELESAI %1</translation>
    </message>
    <message>
        <source>ELAPSED %1</source>
        <translation>BERJALAN %1</translation>
    </message>
    <message>
        <source>Auto-start in %1</source>
        <translation>Mulai otomatis dalam %1</translation>
    </message>
    <message>
        <source>Cancel scheduled auto-start</source>
        <translation>Batalkan mulai otomatis terjadwal</translation>
    </message>
    <message>
        <source>Schedule On Air</source>
        <translation>Jadwalkan Mengudara</translation>
    </message>
    <message>
        <source>SCHEDULE AUTO-START</source>
        <translation>JADWALKAN MULAI OTOMATIS</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Mulai pukul</translation>
    </message>
    <message>
        <source>Current order</source>
        <translation>Urutan saat ini</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Rencana</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>QIV akan menayangkan susunan ibadah ini secara otomatis pada waktu yang dipilih.</translation>
    </message>
    <message>
        <source>Set Auto-start</source>
        <translation>Atur Mulai Otomatis</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n item</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) · %1 auto-advance</source>
        <translation>
            <numerusform>%n item · maju otomatis %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::DeckRasterizer</name>
    <message>
        <source>LibreOffice is required to import %1 files. Install it from https://www.libreoffice.org/download/, then re-import.</source>
        <translation>LibreOffice diperlukan untuk mengimpor file %1. Instal dari https://www.libreoffice.org/download/, lalu impor ulang.</translation>
    </message>
    <message>
        <source>PowerPoint could not convert this deck.</source>
        <translation>PowerPoint tidak dapat mengonversi presentasi ini.</translation>
    </message>
    <message>
        <source>LibreOffice did not produce a PDF for this deck.</source>
        <translation>LibreOffice tidak menghasilkan PDF untuk presentasi ini.</translation>
    </message>
    <message>
        <source>Could not launch LibreOffice.</source>
        <translation>Tidak dapat menjalankan LibreOffice.</translation>
    </message>
    <message>
        <source>LibreOffice timed out converting the deck.</source>
        <translation>LibreOffice kehabisan waktu saat mengonversi presentasi.</translation>
    </message>
    <message>
        <source>Could not open the PDF for rendering.</source>
        <translation>Tidak dapat membuka PDF untuk dirender.</translation>
    </message>
    <message>
        <source>The document has no pages.</source>
        <translation>Dokumen tidak memiliki halaman.</translation>
    </message>
    <message>
        <source>Rendered no pages.</source>
        <translation>Tidak ada halaman yang dirender.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>File tidak ditemukan: %1</translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation>Tidak dapat membuat folder output.</translation>
    </message>
    <message>
        <source>The import of the deck was cancelled.</source>
        <translation>Impor presentasi dibatalkan.</translation>
    </message>
    <message>
        <source>The page renderer qiv-deck-pages is missing, so no deck can be imported.</source>
        <translation>Perender halaman qiv-deck-pages tidak ada, jadi tidak ada presentasi yang dapat diimpor.</translation>
    </message>
    <message numerus="yes">
        <source>Rendering the deck&apos;s pages took longer than %n second(s), so it was stopped.</source>
        <translation>
            <numerusform>Merender halaman presentasi memakan waktu lebih dari %n detik, jadi dihentikan.</numerusform>
        </translation>
    </message>
    <message>
        <source>The deck has %1 pages, and a deck may have at most %2, so it was not imported.</source>
        <translation>Presentasi ini memiliki %1 halaman, sedangkan sebuah presentasi paling banyak boleh %2, jadi tidak diimpor.</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionController</name>
    <message>
        <source>now</source>
        <translation>sekarang</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>%1 dtk lalu</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 mnt lalu</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionFollowControl</name>
    <message>
        <source>Detection mode</source>
        <translation>Mode deteksi</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>IKUTI</translation>
    </message>
    <message>
        <source>SUGGEST</source>
        <translation>SARANKAN</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>TAHAN</translation>
    </message>
    <message>
        <source>Follow — detection takes songs and verses live and follows the slides.</source>
        <translation>Ikuti — deteksi menayangkan lagu dan ayat serta mengikuti slide.</translation>
    </message>
    <message>
        <source>Suggest — detection keeps listening and offers what it heard; it never changes the screens.</source>
        <translation>Sarankan — deteksi terus mendengarkan dan menawarkan yang didengarnya; tidak pernah mengubah layar.</translation>
    </message>
    <message>
        <source>Hold — detection keeps listening but never changes the screens. Ctrl+Shift+H toggles Hold.</source>
        <translation>Tahan — deteksi terus mendengarkan tetapi tidak pernah mengubah layar. Ctrl+Shift+H menyalakan/mematikan Tahan.</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionMicBanner</name>
    <message>
        <source>Detection microphone lost — QIV hears nothing until it is back</source>
        <translation>Mikrofon deteksi hilang — QIV tidak mendengar apa pun sampai kembali</translation>
    </message>
    <message>
        <source>%1 isn&apos;t connected — listening on the default input until it&apos;s back</source>
        <translation>%1 tidak tersambung — mendengarkan di input bawaan sampai kembali</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>Input tidak dikenal</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSettingsDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Detection Settings</source>
        <translation>Pengaturan Deteksi</translation>
    </message>
    <message>
        <source>Pick the speech-recognition backend and how it should listen for songs and scripture.</source>
        <translation>Pilih mesin pengenalan ucapan dan cara mendengarkan lagu dan ayat Alkitab.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Mesin</translation>
    </message>
    <message>
        <source>Operator Voice Commands</source>
        <translation>Perintah Suara Operator</translation>
    </message>
    <message>
        <source>Show command toast</source>
        <translation>Tampilkan notifikasi perintah</translation>
    </message>
    <message>
        <source>Flashes recognised commands at the bottom of the dashboard so you can confirm what was heard. Turn off once you&apos;re confident.</source>
        <translation>Menampilkan sekilas perintah yang dikenali di bagian bawah dasbor agar Anda dapat memastikan apa yang terdengar. Matikan setelah Anda yakin.</translation>
    </message>
    <message>
        <source>Toggle the operator mic via the toolbar&apos;s microphone-circle icon. Vocab supported: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc.</source>
        <translation>Nyalakan/matikan mikrofon operator lewat ikon lingkaran mikrofon di bilah alat. Kosakata yang didukung (bahasa Inggris): next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / dll.</translation>
    </message>
    <message>
        <source>Spoken Verse Navigation</source>
        <translation>Navigasi Ayat Lewat Ucapan</translation>
    </message>
    <message>
        <source>Let the preacher move the reading</source>
        <translation>Biarkan pengkhotbah menggerakkan bacaan</translation>
    </message>
    <message>
        <source>While a reading is live, &quot;next verse&quot; or &quot;go back a verse&quot; moves it. Quoting the passage — &quot;the verse says…&quot; — does not.</source>
        <translation>Saat bacaan sedang tayang, &quot;ayat berikutnya&quot; atau &quot;mundur satu ayat&quot; menggerakkannya. Mengutip perikop — &quot;ayat itu berkata…&quot; — tidak.</translation>
    </message>
    <message>
        <source>Only while scripture is already on screen, only within that passage, and at most one move every few seconds. The operator can always override.</source>
        <translation>Hanya saat ayat Alkitab sudah di layar, hanya di dalam perikop itu, dan paling banyak satu gerakan setiap beberapa detik. Operator selalu dapat mengambil alih.</translation>
    </message>
    <message>
        <source>Online Song ID</source>
        <translation>Identifikasi Lagu Online</translation>
    </message>
    <message>
        <source>Look up unknown songs online</source>
        <translation>Cari lagu yang tidak dikenal secara online</translation>
    </message>
    <message>
        <source>When a song isn&apos;t in your plan or Library, ask an online provider to name it from the lyrics being sung. Sends a short transcript off your machine.</source>
        <translation>Jika lagu tidak ada di rencana atau Pustaka Anda, minta penyedia online mengenalinya dari lirik yang sedang dinyanyikan. Mengirim transkrip pendek keluar dari komputer Anda.</translation>
    </message>
    <message>
        <source>Names the song only — never its lyrics. A song already in your Library is added to your plan; anything else is pointed to SongSelect, where you import it under your CCLI licence. Nothing is taken live on its own.</source>
        <translation>Hanya menyebut nama lagu — tidak pernah liriknya. Lagu yang sudah ada di Pustaka ditambahkan ke rencana; lagu lain diarahkan ke SongSelect, tempat Anda mengimpornya dengan lisensi CCLI. Tidak ada yang tayang dengan sendirinya.</translation>
    </message>
    <message>
        <source>Spoken Scripture</source>
        <translation>Ayat yang Diucapkan</translation>
    </message>
    <message>
        <source>Send a heard verse straight to Program</source>
        <translation>Kirim ayat yang terdengar langsung ke Program</translation>
    </message>
    <message>
        <source>A reference already in your running order always jumps to that cue — you put it there, so it is meant to be shown. This adds the step further: a verse with NO cue is built and sent live on the spot. Off by default, because most operators want to see it before the congregation does.</source>
        <translation>Referensi yang sudah ada di susunan ibadah selalu melompat ke item itu — Anda yang menaruhnya, jadi memang untuk ditampilkan. Ini selangkah lebih jauh: ayat TANPA item dibuat dan langsung ditayangkan. Mati secara bawaan, karena kebanyakan operator ingin melihatnya sebelum jemaat.</translation>
    </message>
    <message>
        <source>Demo is on: detection hears sample phrases, not the microphone, and only suggests. Turn it off under Demo / troubleshooting.</source>
        <translation>Demo aktif: deteksi mendengar frasa contoh, bukan mikrofon, dan hanya menyarankan. Matikan di Demo / pemecahan masalah.</translation>
    </message>
    <message>
        <source>WhisperKit (on-device)</source>
        <translation>WhisperKit (di perangkat)</translation>
    </message>
    <message>
        <source>Deepgram (cloud)</source>
        <translation>Deepgram (cloud)</translation>
    </message>
    <message>
        <source>Changing the backend restarts listening. QIV asks first.</source>
        <translation>Mengganti mesin memulai ulang pendengaran. QIV bertanya dulu.</translation>
    </message>
    <message>
        <source>Listening with: %1</source>
        <translation>Mendengarkan dengan: %1</translation>
    </message>
    <message>
        <source>Deepgram Cloud</source>
        <translation>Deepgram Cloud</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>English (default)</source>
        <translation>Bahasa Inggris (bawaan)</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>Otomatis (multibahasa)</translation>
    </message>
    <message>
        <source>Whisper auto-detects the spoken language each chunk. Slightly slower but useful for bilingual services.</source>
        <translation>Whisper mendeteksi bahasa yang diucapkan di setiap potongan. Sedikit lebih lambat tetapi berguna untuk ibadah dwibahasa.</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>Transkripsi yang Dipelajari…</translation>
    </message>
    <message>
        <source>Teach song detection a line it keeps mishearing</source>
        <translation>Ajari deteksi lagu satu baris yang terus salah didengarnya</translation>
    </message>
    <message>
        <source>Detection Diagnostics</source>
        <translation>Diagnostik Deteksi</translation>
    </message>
    <message>
        <source>Log detection trace</source>
        <translation>Catat jejak deteksi</translation>
    </message>
    <message>
        <source>Writes every heard transcript chunk + the references it parsed to a log file, for tuning accuracy. Turn off after capturing — it grows over time.</source>
        <translation>Menulis setiap potongan transkrip yang terdengar + referensi yang dikenalinya ke file log, untuk menyetel akurasi. Matikan setelah selesai merekam — file ini terus membesar.</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Tampilkan</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>Lisensi Sumber Terbuka</translation>
    </message>
    <message>
        <source>Restore recommended settings</source>
        <translation>Kembalikan pengaturan yang disarankan</translation>
    </message>
    <message>
        <source>Listening level: Normal. Song matching: Balanced, expecting the next song in the plan. Voice-activity detection on. Speech model: Automatic.</source>
        <translation>Level mendengarkan: Normal. Pencocokan lagu: Seimbang, mengharapkan lagu berikutnya di rencana. Deteksi aktivitas suara aktif. Model ucapan: Otomatis.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>Audio Input</source>
        <translation>Input Audio</translation>
    </message>
    <message>
        <source>This input isn&apos;t connected. QIV listens to the system default until it&apos;s back.</source>
        <translation>Input ini tidak tersambung. QIV mendengarkan bawaan sistem sampai input kembali.</translation>
    </message>
    <message>
        <source>Pick the microphone, audio interface, or loopback (e.g. BlackHole) QIV should listen to. Changing this restarts detection on the new input.</source>
        <translation>Pilih mikrofon, interface audio, atau loopback (mis. BlackHole) yang harus didengarkan QIV. Mengubah ini memulai ulang deteksi pada input baru.</translation>
    </message>
    <message>
        <source>Listen to</source>
        <translation>Dengarkan</translation>
    </message>
    <message>
        <source>Inputs detection listens to</source>
        <translation>Input yang didengarkan deteksi</translation>
    </message>
    <message>
        <source>This input doesn&apos;t have all the chosen channels, so QIV listens to all of them.</source>
        <translation>Input ini tidak memiliki semua kanal yang dipilih, jadi QIV mendengarkan semuanya.</translation>
    </message>
    <message>
        <source>Detection hears only these inputs, mixed together. Pick the ones that carry the voices; leave the band out.</source>
        <translation>Deteksi hanya mendengar input ini, dicampur. Pilih yang membawa suara vokal; jangan sertakan band.</translation>
    </message>
    <message>
        <source>How much of what QIV hears is in the voice range (about 80 Hz to 4 kHz), against the band&apos;s bass and cymbals.</source>
        <translation>Seberapa banyak yang didengar QIV berada di rentang suara manusia (sekitar 80 Hz sampai 4 kHz), dibanding bass dan simbal band.</translation>
    </message>
    <message>
        <source>Best for songs: a vocals-only send from the sound desk — the lead and choir mics, no band — into its own input. Then pick just those inputs above.</source>
        <translation>Terbaik untuk lagu: kiriman khusus vokal dari mixer — mikrofon worship leader dan paduan suara, tanpa band — ke input tersendiri. Lalu pilih input itu saja di atas.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Bawaan sistem</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>Input tidak dikenal</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (tidak tersambung)</translation>
    </message>
    <message>
        <source>Choose inputs</source>
        <translation>Pilih input</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Input %1</translation>
    </message>
    <message>
        <source>Start listening to check what QIV is hearing.</source>
        <translation>Mulai mendengarkan untuk memeriksa apa yang didengar QIV.</translation>
    </message>
    <message>
        <source>Voices clear</source>
        <translation>Vokal jelas</translation>
    </message>
    <message>
        <source>Band louder than voices — use a vocals-only send</source>
        <translation>Band lebih keras dari vokal — gunakan kiriman khusus vokal</translation>
    </message>
    <message>
        <source>Detection model</source>
        <translation>Model deteksi</translation>
    </message>
    <message>
        <source>Automatic (recommended)</source>
        <translation>Otomatis (disarankan)</translation>
    </message>
    <message>
        <source>QIV picks: Large v3 Turbo where this PC keeps up, Base otherwise</source>
        <translation>QIV memilih: Large v3 Turbo jika PC ini sanggup, jika tidak Base</translation>
    </message>
    <message>
        <source>Large v3 Turbo — Multilingual</source>
        <translation>Large v3 Turbo — Multibahasa</translation>
    </message>
    <message>
        <source>30 languages · most accurate, best for songs · needs a fast PC</source>
        <translation>30 bahasa · paling akurat, terbaik untuk lagu · perlu PC cepat</translation>
    </message>
    <message>
        <source>Base — Multilingual</source>
        <translation>Base — Multibahasa</translation>
    </message>
    <message>
        <source>30 languages · fast on any PC</source>
        <translation>30 bahasa · cepat di PC mana pun</translation>
    </message>
    <message>
        <source>Apply now (listening pauses ~10 s)</source>
        <translation>Terapkan sekarang (mendengarkan jeda ~10 dtk)</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Pilih file…</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>BERJALAN</translation>
    </message>
    <message>
        <source>NEXT START</source>
        <translation>MULAI BERIKUTNYA</translation>
    </message>
    <message>
        <source>Using an included model.</source>
        <translation>Memakai model yang disertakan.</translation>
    </message>
    <message>
        <source>Using the built-in English model.</source>
        <translation>Memakai model bahasa Inggris bawaan.</translation>
    </message>
    <message>
        <source>On-device transcription needs a model.</source>
        <translation>Transkripsi di perangkat memerlukan model.</translation>
    </message>
    <message>
        <source>Or keep listening: the new model loads the next time you start.</source>
        <translation>Atau terus mendengarkan: model baru dimuat saat Anda mulai lagi.</translation>
    </message>
    <message>
        <source>The model loads when you start listening.</source>
        <translation>Model dimuat saat Anda mulai mendengarkan.</translation>
    </message>
    <message>
        <source>Choose a detection model</source>
        <translation>Pilih model deteksi</translation>
    </message>
    <message>
        <source>Whisper GGML model (*.bin)</source>
        <translation>Model Whisper GGML (*.bin)</translation>
    </message>
    <message>
        <source>Restart listening?</source>
        <translation>Mulai ulang pendengaran?</translation>
    </message>
    <message>
        <source>Listening stops for about 10 seconds while QIV switches over. Anything sung or said meanwhile is missed.</source>
        <translation>Pendengaran berhenti sekitar 10 detik saat QIV beralih. Apa pun yang dinyanyikan atau diucapkan selama itu terlewat.</translation>
    </message>
    <message>
        <source>Restart listening</source>
        <translation>Mulai ulang pendengaran</translation>
    </message>
    <message>
        <source>Song Bank — Acoustic ID</source>
        <translation>Bank Lagu — ID Akustik</translation>
    </message>
    <message>
        <source>Fingerprint your OWN recordings so QIV recognises a song by sound — ideal when you play an original or studio track. The audio never leaves this computer; only a compact fingerprint is stored, not the recording itself.</source>
        <translation>Ambil sidik jari rekaman MILIK ANDA SENDIRI agar QIV mengenali lagu dari bunyinya — ideal saat Anda memutar trek asli atau studio. Audio tidak pernah keluar dari komputer ini; hanya sidik jari ringkas yang disimpan, bukan rekamannya.</translation>
    </message>
    <message>
        <source>Identify songs by sound</source>
        <translation>Kenali lagu dari bunyinya</translation>
    </message>
    <message>
        <source>When a recording in the bank is playing, QIV takes that song live and — if it has learned timing — follows it.</source>
        <translation>Saat rekaman dari bank sedang diputar, QIV menayangkan lagu itu dan — jika sudah mempelajari waktunya — mengikutinya.</translation>
    </message>
    <message>
        <source>Add recordings…</source>
        <translation>Tambah rekaman…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Reveal folder</source>
        <translation>Tampilkan folder</translation>
    </message>
    <message>
        <source>Recordings are heard as soon as they are added. Acoustic ID runs only while the bank holds recordings: it matches those exact recordings, never a choir singing live. Nothing is uploaded; this is your own audio, fingerprinted on this machine.</source>
        <translation>Rekaman langsung dikenali setelah ditambahkan. ID Akustik hanya berjalan selama bank berisi rekaman: mencocokkan rekaman yang persis sama, tidak pernah paduan suara yang bernyanyi langsung. Tidak ada yang diunggah; ini audio Anda sendiri, sidik jarinya diambil di komputer ini.</translation>
    </message>
    <message>
        <source>No recordings yet. Songs are still identified from the words that are sung; adding recordings here adds identification by sound as well.</source>
        <translation>Belum ada rekaman. Lagu tetap dikenali dari kata-kata yang dinyanyikan; menambahkan rekaman di sini menambah pengenalan dari bunyi.</translation>
    </message>
    <message>
        <source>Recordings to fingerprint</source>
        <translation>Rekaman untuk diambil sidik jarinya</translation>
    </message>
    <message>
        <source>Audio (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</source>
        <translation>Audio (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</translation>
    </message>
    <message>
        <source>The Song Bank file could not be written in %1.</source>
        <translation>File Bank Lagu tidak dapat ditulis di %1.</translation>
    </message>
    <message>
        <source>Some recordings could not be read</source>
        <translation>Beberapa rekaman tidak dapat dibaca</translation>
    </message>
    <message>
        <source>Song Bank not saved</source>
        <translation>Bank Lagu tidak disimpan</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Disarankan</translation>
    </message>
    <message>
        <source>Your own values (set under Advanced). Pick a preset to go back.</source>
        <translation>Nilai Anda sendiri (diatur di Lanjutan). Pilih prasetel untuk kembali.</translation>
    </message>
    <message>
        <source>CUSTOM</source>
        <translation>KHUSUS</translation>
    </message>
    <message>
        <source>Listening level</source>
        <translation>Level mendengarkan</translation>
    </message>
    <message>
        <source>Advanced — voice-activity thresholds</source>
        <translation>Lanjutan — ambang aktivitas suara</translation>
    </message>
    <message>
        <source>Voice-activity detection</source>
        <translation>Deteksi aktivitas suara</translation>
    </message>
    <message>
        <source>Skip chunks of silence to save CPU and avoid hallucinations.</source>
        <translation>Lewati potongan senyap untuk menghemat CPU dan menghindari halusinasi.</translation>
    </message>
    <message>
        <source>Silence floor</source>
        <translation>Batas senyap</translation>
    </message>
    <message>
        <source>Bypass ceiling</source>
        <translation>Batas lewati</translation>
    </message>
    <message>
        <source>Voice-activity detection skips chunks below the silence floor and force-transcribes chunks above the bypass ceiling. The floor always stays below the ceiling. Tweak only if you&apos;re seeing dropouts on quiet voices or hallucinations on instrumentals.</source>
        <translation>Deteksi aktivitas suara melewatkan potongan di bawah batas senyap dan selalu mentranskripsi potongan di atas batas lewati. Batas senyap selalu di bawah batas lewati. Ubah hanya jika suara pelan hilang atau muncul halusinasi saat instrumental.</translation>
    </message>
    <message>
        <source>Your own value (set with the slider below). Pick a preset to go back.</source>
        <translation>Nilai Anda sendiri (diatur dengan penggeser di bawah). Pilih prasetel untuk kembali.</translation>
    </message>
    <message>
        <source>Minimum match confidence</source>
        <translation>Keyakinan cocok minimum</translation>
    </message>
    <message>
        <source>A song match below this is ignored. Raise it if the wrong song is picked; lower it if real songs aren&apos;t detected.</source>
        <translation>Kecocokan lagu di bawah ini diabaikan. Naikkan jika lagu yang salah terpilih; turunkan jika lagu sungguhan tidak terdeteksi.</translation>
    </message>
    <message>
        <source>Expect the next song in the plan</source>
        <translation>Harapkan lagu berikutnya di rencana</translation>
    </message>
    <message>
        <source>Most services run in order: the song after the one that&apos;s up is found a little sooner. Other songs in the plan are unchanged.</source>
        <translation>Kebanyakan ibadah berjalan berurutan: lagu setelah lagu yang sedang tampil ditemukan sedikit lebih cepat. Lagu lain di rencana tidak berubah.</translation>
    </message>
    <message>
        <source>Follow the song&apos;s structure</source>
        <translation>Ikuti struktur lagu</translation>
    </message>
    <message>
        <source>Slides follow the song&apos;s order (verse, chorus, bridge) as well as the words heard: the right repeat of a chorus goes up and fewer slides jump by mistake. Off: slides follow the words alone.</source>
        <translation>Slide mengikuti urutan lagu (bait, reff, bridge) sekaligus kata-kata yang terdengar: pengulangan reff yang tepat yang tampil dan lebih sedikit slide melompat karena salah. Mati: slide hanya mengikuti kata-kata.</translation>
    </message>
    <message>
        <source>Match sung words to the sound</source>
        <translation>Cocokkan kata yang dinyanyikan dengan bunyinya</translation>
    </message>
    <message>
        <source>QIV also listens for the sound of each song&apos;s own lyrics, not just the words it hears: songs are found sooner and slides keep up better when the words come through unclear. Uses a little more of the PC&apos;s graphics processor.</source>
        <translation>QIV juga mendengarkan bunyi lirik setiap lagu, bukan hanya kata-kata yang didengarnya: lagu ditemukan lebih cepat dan slide lebih terkejar saat kata-kata kurang jelas. Memakai sedikit lebih banyak prosesor grafis PC.</translation>
    </message>
    <message>
        <source>Not available in this copy of QIV: its sound model isn&apos;t installed.</source>
        <translation>Tidak tersedia di salinan QIV ini: model bunyinya tidak terpasang.</translation>
    </message>
    <message>
        <source>Song matching</source>
        <translation>Pencocokan lagu</translation>
    </message>
    <message>
        <source>QIV learns from your corrections: putting up a different song than it took or offered, taking back one of its takes, or taking a suggestion. Each new batch is first replayed on your recent services and kept only if detection gets no worse. Everything stays on this computer, as text. Nothing is uploaded.</source>
        <translation>QIV belajar dari koreksi Anda: menampilkan lagu yang berbeda dari yang diambil atau ditawarkannya, membatalkan salah satu pilihannya, atau menerima saran. Setiap kumpulan baru diuji dulu pada ibadah Anda baru-baru ini dan hanya disimpan jika deteksi tidak memburuk. Semua tetap di komputer ini, sebagai teks. Tidak ada yang diunggah.</translation>
    </message>
    <message>
        <source>Reset what QIV learned</source>
        <translation>Atur ulang yang dipelajari QIV</translation>
    </message>
    <message>
        <source>What QIV learned</source>
        <translation>Yang dipelajari QIV</translation>
    </message>
    <message>
        <source>Lessons in use: %1</source>
        <translation>Pelajaran yang dipakai: %1</translation>
    </message>
    <message>
        <source>Waiting for the replay check: %1</source>
        <translation>Menunggu uji ulang: %1</translation>
    </message>
    <message>
        <source>Reset what QIV learned?</source>
        <translation>Atur ulang yang dipelajari QIV?</translation>
    </message>
    <message>
        <source>QIV forgets every lesson and the services it saved to check them. Song detection goes back to what it knew when it was installed.</source>
        <translation>QIV melupakan setiap pelajaran dan ibadah yang disimpannya untuk mengujinya. Deteksi lagu kembali ke pengetahuan saat pertama diinstal.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atur ulang</translation>
    </message>
    <message>
        <source>Demo / troubleshooting</source>
        <translation>Demo / pemecahan masalah</translation>
    </message>
    <message>
        <source>Sample phrases (demo)</source>
        <translation>Frasa contoh (demo)</translation>
    </message>
    <message>
        <source>Feeds fixed examples such as “John 3:16” and “Psalm 23” into detection instead of the microphone, for a demo or when there&apos;s no microphone.</source>
        <translation>Memasukkan contoh tetap seperti “John 3:16” dan “Psalm 23” ke deteksi sebagai ganti mikrofon, untuk demo atau saat tidak ada mikrofon.</translation>
    </message>
    <message>
        <source>While it&apos;s on, detection only suggests (SUGGEST) and the pill reads DEMO. It turns off when QIV restarts.</source>
        <translation>Selama aktif, deteksi hanya menyarankan (SARANKAN) dan penanda menampilkan DEMO. Mati saat QIV dimulai ulang.</translation>
    </message>
    <message>
        <source>Restore recommended settings?</source>
        <translation>Kembalikan pengaturan yang disarankan?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Kembalikan</translation>
    </message>
    <message>
        <source>How loud the room is decides which sound QIV listens to. Fine-tune under Advanced.</source>
        <translation>Seberapa ramai ruangan menentukan suara mana yang didengar QIV. Setel lebih halus di Lanjutan.</translation>
    </message>
    <message>
        <source>Voice-activity detection is off (Advanced), so every chunk is transcribed.</source>
        <translation>Deteksi aktivitas suara mati (Lanjutan), jadi setiap potongan ditranskripsi.</translation>
    </message>
    <message numerus="yes">
        <source>%n recording(s) fingerprinted.</source>
        <translation>
            <numerusform>Sidik jari dibuat untuk %n rekaman.</numerusform>
        </translation>
    </message>
    <message>
        <source>Default. Listens on this computer: offline, free and private. With a Whisper model it hears many languages; without one, its built-in model hears English only and is weaker on real voices.</source>
        <translation>Bawaan. Mendengarkan di komputer ini: offline, gratis, dan pribadi. Dengan model Whisper, ia mengenali banyak bahasa; tanpa model itu, model bawaannya hanya mengenali bahasa Inggris dan kurang baik menangkap suara nyata.</translation>
    </message>
    <message>
        <source>Cloud streaming via Deepgram&apos;s nova-3 model. Lower latency than on-device; needs the internet and a signed-in QIV account, no key of your own.</source>
        <translation>Streaming cloud lewat model nova-3 dari Deepgram. Jeda lebih singkat daripada di perangkat; memerlukan internet dan akun QIV yang sudah masuk, tanpa kunci sendiri.</translation>
    </message>
    <message>
        <source>Cloud transcription runs through the QIV cloud service: it needs the internet and a signed-in QIV account, and no key of your own.</source>
        <translation>Transkripsi cloud berjalan lewat layanan cloud QIV: memerlukan internet dan akun QIV yang sudah masuk, tanpa kunci sendiri.</translation>
    </message>
    <message>
        <source>No Whisper model on this computer yet: download one above, or choose a model file.</source>
        <translation>Belum ada model Whisper di komputer ini: unduh satu di atas, atau pilih berkas model.</translation>
    </message>
    <message>
        <source>Whisper models need a processor with AVX2, which this computer does not have: QIV listens with its built-in English model.</source>
        <translation>Model Whisper memerlukan prosesor dengan AVX2, dan komputer ini tidak memilikinya: QIV mendengarkan dengan model bahasa Inggris bawaannya.</translation>
    </message>
    <message>
        <source>Downloading %1 (%2)…</source>
        <translation>Mengunduh %1 (%2)…</translation>
    </message>
    <message>
        <source>%1 hears real voices far better than the built-in English model. Download it (%2) into %3.</source>
        <translation>%1 menangkap suara nyata jauh lebih baik daripada model bahasa Inggris bawaan. Unduh (%2) ke %3.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Unduh</translation>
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
        <translation>model bahasa Inggris bawaan</translation>
    </message>
    <message>
        <source>Next start: %1</source>
        <translation>Saat mulai berikutnya: %1</translation>
    </message>
    <message>
        <source>Running now: %1</source>
        <translation>Sedang berjalan: %1</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSuggestionBanner</name>
    <message>
        <source>DETECTION SUGGESTS</source>
        <translation>DETEKSI MENYARANKAN</translation>
    </message>
    <message>
        <source>Suggestions this one replaced — take one live from here.</source>
        <translation>Saran yang digantikan oleh yang ini — tayangkan salah satu dari sini.</translation>
    </message>
    <message>
        <source>TAKE LIVE Alt+↵</source>
        <translation>TAMPILKAN LANGSUNG Alt+↵</translation>
    </message>
    <message>
        <source>Take it live (Alt+Enter, from a keyboard or a clicker mapped to it).</source>
        <translation>Tayangkan (Alt+Enter, dari keyboard atau clicker yang dipetakan ke tombol itu).</translation>
    </message>
    <message>
        <source>Dismiss (Esc)</source>
        <translation>Tutup (Esc)</translation>
    </message>
    <message>
        <source>Detection suggests %1</source>
        <translation>Deteksi menyarankan %1</translation>
    </message>
    <message>
        <source>Take live: %1 (%2)</source>
        <translation>Tampilkan langsung: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 earlier</source>
        <translation>%1 sebelumnya</translation>
    </message>
</context>
<context>
    <name>qiv::EditWorkspace</name>
    <message>
        <source>Image</source>
        <translation>Gambar</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(kosong)</translation>
    </message>
    <message>
        <source>Choose background media</source>
        <translation>Pilih media latar</translation>
    </message>
    <message>
        <source>Media (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</source>
        <translation>Media (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>EDIT</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Tambah Item</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n slide(s)</source>
        <translation>
            <numerusform>%1 · %n slide</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>TAYANG</translation>
    </message>
    <message>
        <source>Pick a cue to edit</source>
        <translation>Pilih item untuk diedit</translation>
    </message>
    <message>
        <source>Edit is the authoring surface. Click any cue on the left to inspect or rewrite its slides; the live cursor is never disturbed.</source>
        <translation>Edit adalah tempat menyusun. Klik item mana pun di kiri untuk memeriksa atau menulis ulang slide-nya; kursor tayang tidak pernah terganggu.</translation>
    </message>
    <message>
        <source>Reflow…</source>
        <translation>Susun ulang…</translation>
    </message>
    <message>
        <source>In-place lyric editor with per-section slides.</source>
        <translation>Editor lirik di tempat dengan slide per bagian.</translation>
    </message>
    <message>
        <source>Slide Grid…</source>
        <translation>Kisi Slide…</translation>
    </message>
    <message>
        <source>Full slide-grid view — click a slide to take it live.</source>
        <translation>Tampilan kisi slide penuh — klik slide untuk menayangkannya.</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>Edit Item…</translation>
    </message>
    <message>
        <source>Edit this cue&apos;s title, kind, and slides.</source>
        <translation>Edit judul, jenis, dan slide item ini.</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>LEWATI</translation>
    </message>
    <message>
        <source>TOO LONG</source>
        <translation>TERLALU PANJANG</translation>
    </message>
    <message>
        <source>Too long for a lower third. Right-click → Split in Two.</source>
        <translation>Terlalu panjang untuk lower third. Klik kanan → Bagi Dua.</translation>
    </message>
    <message>
        <source>Layout: %1</source>
        <translation>Tata letak: %1</translation>
    </message>
    <message>
        <source>Background set behind the slide’s words.</source>
        <translation>Latar dipasang di belakang kata-kata slide.</translation>
    </message>
    <message>
        <source>The slide now shows the chosen media.</source>
        <translation>Slide sekarang menampilkan media yang dipilih.</translation>
    </message>
    <message>
        <source>Label Color</source>
        <translation>Warna Label</translation>
    </message>
    <message>
        <source>Edit Slide…</source>
        <translation>Edit Slide…</translation>
    </message>
    <message>
        <source>Split in Two</source>
        <translation>Bagi Dua</translation>
    </message>
    <message>
        <source>Enable (show live)</source>
        <translation>Aktifkan (tampilkan saat tayang)</translation>
    </message>
    <message>
        <source>Disable (skip live)</source>
        <translation>Nonaktifkan (lewati saat tayang)</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Tata letak</translation>
    </message>
    <message>
        <source>Apply Theme (this cue)</source>
        <translation>Terapkan Tema (item ini)</translation>
    </message>
    <message>
        <source>Transition (this cue)</source>
        <translation>Transisi (item ini)</translation>
    </message>
    <message>
        <source>Default (crossfade)</source>
        <translation>Bawaan (crossfade)</translation>
    </message>
    <message>
        <source>Cut (instant)</source>
        <translation>Potong (seketika)</translation>
    </message>
    <message>
        <source>Crossfade — Fast</source>
        <translation>Crossfade — Cepat</translation>
    </message>
    <message>
        <source>Crossfade — Normal</source>
        <translation>Crossfade — Normal</translation>
    </message>
    <message>
        <source>Crossfade — Slow</source>
        <translation>Crossfade — Lambat</translation>
    </message>
    <message>
        <source>Background Media…</source>
        <translation>Media Latar…</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Penskalaan</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>Bersihkan Latar</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatis</translation>
    </message>
    <message>
        <source>%1 (not in this theme)</source>
        <translation>%1 (tidak ada di tema ini)</translation>
    </message>
</context>
<context>
    <name>qiv::ExperimentalFeaturesDialog</name>
    <message>
        <source>Experimental Features</source>
        <translation>Fitur Eksperimental</translation>
    </message>
    <message>
        <source>NDI Receive (Beta)</source>
        <translation>Penerimaan NDI (Beta)</translation>
    </message>
    <message>
        <source>Enable NDI Receive</source>
        <translation>Aktifkan Penerimaan NDI</translation>
    </message>
    <message>
        <source>NDI SDK not linked — toggle has no effect yet</source>
        <translation>NDI SDK tidak ditautkan — opsi ini belum berpengaruh</translation>
    </message>
    <message>
        <source>Requires the NewTek NDI SDK. When linked, QIV will discover NDI sources automatically and route them into the background layer.</source>
        <translation>Memerlukan NewTek NDI SDK. Setelah ditautkan, QIV akan menemukan sumber NDI secara otomatis dan mengarahkannya ke lapisan latar.</translation>
    </message>
    <message>
        <source>Speaker Diarization (Beta)</source>
        <translation>Pemisahan Pembicara (Beta)</translation>
    </message>
    <message>
        <source>Enable Speaker Diarization</source>
        <translation>Aktifkan Pemisahan Pembicara</translation>
    </message>
    <message>
        <source>No model installed — using silence-gap detection</source>
        <translation>Tidak ada model terpasang — memakai deteksi jeda senyap</translation>
    </message>
    <message>
        <source>No diarization model found. Using silence-gap detection (alternate speakers on pauses &gt; 1.5 s). Drop a diarization model into the app folder to enable full diarization.</source>
        <translation>Model pemisahan pembicara tidak ditemukan. Memakai deteksi jeda senyap (berganti pembicara pada jeda &gt; 1,5 dtk). Letakkan model pemisahan pembicara di folder aplikasi untuk mengaktifkan pemisahan penuh.</translation>
    </message>
</context>
<context>
    <name>qiv::ExternalImporter</name>
    <message>
        <source>no lyrics in it</source>
        <translation>tidak ada liriknya</translation>
    </message>
    <message>
        <source>“%1” in the Library</source>
        <translation>“%1” di Pustaka</translation>
    </message>
    <message>
        <source>no songs found</source>
        <translation>tidak ada lagu ditemukan</translation>
    </message>
    <message>
        <source>service “%1”</source>
        <translation>ibadah “%1”</translation>
    </message>
    <message>
        <source>“%1” in the running order</source>
        <translation>“%1” di susunan ibadah</translation>
    </message>
    <message>
        <source>couldn&apos;t read this deck</source>
        <translation>presentasi ini tidak dapat dibaca</translation>
    </message>
    <message>
        <source>couldn&apos;t read this file</source>
        <translation>file ini tidak dapat dibaca</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasDownloadDialog</name>
    <message>
        <source>Extras Download Manager</source>
        <translation>Pengelola Unduhan Tambahan</translation>
    </message>
    <message>
        <source>All Packages</source>
        <translation>Semua Paket</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Diunduh</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ukuran</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>Unduh Semua</translation>
    </message>
    <message>
        <source>PACKAGE</source>
        <translation>PAKET</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>UKURAN</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STATUS</translation>
    </message>
    <message>
        <source>Bibles</source>
        <translation>Alkitab</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Unduh</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Gagal</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation>Belum diunduh</translation>
    </message>
    <message>
        <source>Detection Models</source>
        <translation>Model Deteksi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Mengunduh…</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasManager</name>
    <message>
        <source>Cannot write to %1</source>
        <translation>Tidak dapat menulis ke %1</translation>
    </message>
    <message>
        <source>English only · fast on any computer</source>
        <translation>Hanya bahasa Inggris · cepat di komputer mana pun</translation>
    </message>
    <message>
        <source>Many languages · fast on any computer</source>
        <translation>Banyak bahasa · cepat di komputer mana pun</translation>
    </message>
    <message>
        <source>Many languages · the most accurate · needs a fast computer</source>
        <translation>Banyak bahasa · paling akurat · perlu komputer yang cepat</translation>
    </message>
    <message>
        <source>Many languages · the smallest, least accurate</source>
        <translation>Banyak bahasa · paling kecil, paling kurang akurat</translation>
    </message>
    <message>
        <source>Not enough free space for %1: it needs %2, and the drive has %3 free.</source>
        <translation>Ruang kosong tidak cukup untuk %1: perlu %2, dan drive hanya punya %3 yang kosong.</translation>
    </message>
    <message>
        <source>The drive is full: %1 could not be written.</source>
        <translation>Drive penuh: %1 tidak dapat ditulis.</translation>
    </message>
    <message>
        <source>The connection was lost before the download ended.</source>
        <translation>Koneksi terputus sebelum unduhan selesai.</translation>
    </message>
    <message>
        <source>The download of %1 was damaged, so it was deleted. Try again.</source>
        <translation>Unduhan %1 rusak, jadi dihapus. Coba lagi.</translation>
    </message>
    <message>
        <source>The server stopped sending %1, so the download was given up.</source>
        <translation>Server berhenti mengirim %1, jadi unduhan dihentikan.</translation>
    </message>
    <message>
        <source>The server sent more of %1 than it announced, so the download was stopped.</source>
        <translation>Server mengirim %1 lebih banyak daripada yang diumumkannya, jadi unduhan dihentikan.</translation>
    </message>
    <message>
        <source>The server sent %1 compressed (%2), which was not asked for, so it was not installed.</source>
        <translation>Server mengirim %1 dalam bentuk terkompresi (%2) yang tidak diminta, jadi tidak dipasang.</translation>
    </message>
    <message>
        <source>%1 was not installed: %2.</source>
        <translation>%1 tidak dipasang: %2.</translation>
    </message>
</context>
<context>
    <name>qiv::FileRecordingOutput</name>
    <message>
        <source>already recording</source>
        <translation>sudah merekam</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the file</source>
        <translation>file tidak dapat disiapkan</translation>
    </message>
    <message>
        <source>the encoder did not open</source>
        <translation>encoder tidak terbuka</translation>
    </message>
    <message>
        <source>couldn&apos;t write to %1</source>
        <translation>tidak dapat menulis ke %1</translation>
    </message>
    <message>
        <source>couldn&apos;t start the file</source>
        <translation>file tidak dapat dimulai</translation>
    </message>
    <message>
        <source>no %1 encoder opened in this build</source>
        <translation>tidak ada encoder %1 yang terbuka di versi ini</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>penyiapan video gagal</translation>
    </message>
    <message>
        <source>no AAC encoder in this build</source>
        <translation>tidak ada encoder AAC di versi ini</translation>
    </message>
    <message>
        <source>the AAC encoder did not open</source>
        <translation>encoder AAC tidak terbuka</translation>
    </message>
    <message>
        <source>no picture reached the recorder</source>
        <translation>tidak ada gambar yang sampai ke perekam</translation>
    </message>
    <message>
        <source>the file could not be finished (is the disk full?)</source>
        <translation>file tidak dapat diselesaikan (apakah disk penuh?)</translation>
    </message>
</context>
<context>
    <name>qiv::FillColour</name>
    <message>
        <source>Fill</source>
        <translation>Isi</translation>
    </message>
</context>
<context>
    <name>qiv::HelpWindow</name>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>Bantuan QIV Vavozarar</translation>
    </message>
    <message>
        <source>Search Help</source>
        <translation>Cari di Bantuan</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>No pages match “%1”.</source>
        <translation>Tidak ada halaman yang cocok dengan “%1”.</translation>
    </message>
    <message>
        <source>Choose a topic on the left, or search.</source>
        <translation>Pilih topik di kiri, atau cari.</translation>
    </message>
    <message>
        <source>This page isn’t in your language yet, so it’s shown in English.</source>
        <translation>Halaman ini belum tersedia dalam bahasa Anda, jadi ditampilkan dalam bahasa Inggris.</translation>
    </message>
    <message>
        <source>Related</source>
        <translation>Terkait</translation>
    </message>
    <message>
        <source>Still stuck?</source>
        <translation>Masih bingung?</translation>
    </message>
    <message>
        <source>Contact QIV support</source>
        <translation>Hubungi dukungan QIV</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Bantuan</translation>
    </message>
</context>
<context>
    <name>qiv::HoldingScreens</name>
    <message>
        <source>Be right back</source>
        <translation>Segera kembali</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>Starting soon</source>
        <translation>Segera dimulai</translation>
    </message>
    <message>
        <source>Thank you for watching</source>
        <translation>Terima kasih telah menyaksikan</translation>
    </message>
</context>
<context>
    <name>qiv::HotPlugBanner</name>
    <message>
        <source>DISPLAY LOST</source>
        <translation>LAYAR HILANG</translation>
    </message>
    <message>
        <source>REASSIGN</source>
        <translation>TETAPKAN ULANG</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Layar</translation>
    </message>
    <message>
        <source>%1 disconnected — Ctrl+Shift+, to reassign</source>
        <translation>%1 terputus — Ctrl+Shift+, untuk menetapkan ulang</translation>
    </message>
    <message numerus="yes">
        <source>%1 (+%n more) disconnected — Ctrl+Shift+, to reassign</source>
        <translation>
            <numerusform>%1 (+%n lainnya) terputus — Ctrl+Shift+, untuk menetapkan ulang</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ISORecorder</name>
    <message>
        <source>ISO recording of %1 didn&apos;t start: %2</source>
        <translation>Rekaman ISO %1 tidak dimulai: %2</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>tidak ada perekam</translation>
    </message>
    <message>
        <source>An ISO recording couldn&apos;t be finished: %1</source>
        <translation>Rekaman ISO tidak dapat diselesaikan: %1</translation>
    </message>
</context>
<context>
    <name>qiv::IdentifyOverlay</name>
    <message>
        <source>AUDIENCE</source>
        <translation>AUDIENS</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>PANGGUNG</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Layar</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>OUTPUT</translation>
    </message>
    <message>
        <source>%1 · primary</source>
        <translation>%1 · utama</translation>
    </message>
</context>
<context>
    <name>qiv::ImportKinds</name>
    <message>
        <source>Importable</source>
        <translation>Dapat diimpor</translation>
    </message>
    <message>
        <source>QIV files</source>
        <translation>File QIV</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Semua file</translation>
    </message>
</context>
<context>
    <name>qiv::ImportWizardDialog</name>
    <message>
        <source>Import Wizard</source>
        <translation>Wisaya Impor</translation>
    </message>
    <message>
        <source>IMPORT WIZARD</source>
        <translation>WISAYA IMPOR</translation>
    </message>
    <message>
        <source>Drop files here, or use “Add files…”</source>
        <translation>Jatuhkan file di sini, atau gunakan “Tambah file…”</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>Tambah file…</translation>
    </message>
    <message>
        <source>Add ProRevozoruv folder…</source>
        <translation>Tambah folder ProRevozoruv…</translation>
    </message>
    <message>
        <source>Take every presentation under a folder, including a whole ProRevozoruv library, in one pass.</source>
        <translation>Ambil setiap presentasi di dalam folder, termasuk seluruh pustaka ProRevozoruv, sekaligus.</translation>
    </message>
    <message>
        <source>Detected items — click Import to proceed.</source>
        <translation>Item terdeteksi — klik Impor untuk melanjutkan.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Berikutnya</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Impor</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>Add files to import</source>
        <translation>Tambah file untuk diimpor</translation>
    </message>
    <message>
        <source>Choose a ProRevozoruv folder</source>
        <translation>Pilih folder ProRevozoruv</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Tidak ada yang ditemukan</translation>
    </message>
    <message>
        <source>No ProRevozoruv presentations under
%1

Presentations are .pro or .pro7 files. If this is a ProRevozoruv home folder, they live under Libraries.</source>
        <translation>Tidak ada presentasi ProRevozoruv di
%1

Presentasi adalah file .pro atau .pro7. Jika ini folder utama ProRevozoruv, presentasinya ada di Libraries.</translation>
    </message>
    <message>
        <source>Folder added</source>
        <translation>Folder ditambahkan</translation>
    </message>
    <message>
        <source>Nothing to import.</source>
        <translation>Tidak ada yang perlu diimpor.</translation>
    </message>
    <message>
        <source>• Skipped %1 — QIV can&apos;t import this kind of file</source>
        <translation>• %1 dilewati — QIV tidak dapat mengimpor jenis file ini</translation>
    </message>
    <message>
        <source>• Skipped %1 — no library available</source>
        <translation>• %1 dilewati — tidak ada pustaka yang tersedia</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install LibreOffice from https://www.libreoffice.org/download/ to get the real slides.</source>
        <translation>LibreOffice belum terpasang — %1 diimpor sebagai teks saja. Instal LibreOffice dari https://www.libreoffice.org/download/ untuk mendapatkan slide aslinya.</translation>
    </message>
    <message>
        <source>✓ Imported %1 (Media library)</source>
        <translation>✓ %1 diimpor (pustaka Media)</translation>
    </message>
    <message>
        <source>• Skipped %1 — no lyrics in it</source>
        <translation>• %1 dilewati — tidak ada liriknya</translation>
    </message>
    <message numerus="yes">
        <source>Found %n presentation(s).</source>
        <translation>
            <numerusform>Ditemukan %n presentasi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them were already on the list.</source>
        <translation>
            <numerusform>%n di antaranya sudah ada di daftar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Mengimpor…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>Mengimpor %1…</translation>
    </message>
    <message>
        <source>Import cancelled: the rest of the queue was not imported.</source>
        <translation>Impor dibatalkan: sisa antrean tidak diimpor.</translation>
    </message>
    <message>
        <source>a song</source>
        <translation>sebuah lagu</translation>
    </message>
    <message>
        <source>a presentation in the library</source>
        <translation>sebuah presentasi di pustaka</translation>
    </message>
    <message>
        <source>a plan with its cues</source>
        <translation>sebuah rencana beserta item-nya</translation>
    </message>
    <message>
        <source>a theme</source>
        <translation>sebuah tema</translation>
    </message>
    <message>
        <source>the whole library: songs, media, themes and plans</source>
        <translation>seluruh pustaka: lagu, media, tema, dan rencana</translation>
    </message>
    <message>
        <source>the whole ProRevozoruv library: songs, media and plans</source>
        <translation>seluruh pustaka ProRevozoruv: lagu, media, dan rencana</translation>
    </message>
    <message>
        <source>an item of the media library</source>
        <translation>sebuah item pustaka media</translation>
    </message>
    <message>
        <source>skipped — QIV can&apos;t import this kind of file</source>
        <translation>dilewati — QIV tidak dapat mengimpor jenis file ini</translation>
    </message>
    <message>
        <source>skipped — no library available</source>
        <translation>dilewati — tidak ada pustaka yang tersedia</translation>
    </message>
    <message>
        <source>%1   —   %2   →   %3</source>
        <translation>%1   —   %2   →   %3</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>GAMBAR</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>VIDEO</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>TIDAK DIKENAL</translation>
    </message>
    <message>
        <source>PLAIN TEXT</source>
        <translation>TEKS BIASA</translation>
    </message>
    <message>
        <source>PRESENTATION</source>
        <translation>PRESENTASI</translation>
    </message>
    <message>
        <source>BIBLE XML</source>
        <translation>ALKITAB XML</translation>
    </message>
    <message>
        <source>PROREVOZORUV HOME</source>
        <translation>FOLDER PROREVOZORUV</translation>
    </message>
    <message>
        <source>PROREVOZORUV THEME</source>
        <translation>TEMA PROREVOZORUV</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) queued</source>
        <translation>
            <numerusform>%n file dalam antrean</numerusform>
        </translation>
    </message>
    <message>
        <source>skipped — not a text file</source>
        <translation>dilewati — bukan file teks</translation>
    </message>
    <message numerus="yes">
        <source>%n songs</source>
        <translation>
            <numerusform>%n lagu</numerusform>
        </translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>SUMBER</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>PRATINJAU</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPOR</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>RINGKASAN</translation>
    </message>
    <message>
        <source>✓ Imported %1 → %2 (%3, %4) — Library</source>
        <translation>✓ %1 diimpor → %2 (%3, %4) — Pustaka</translation>
    </message>
    <message numerus="yes">
        <source>%n sections</source>
        <translation>
            <numerusform>%n bagian</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n baris</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::Lane</name>
    <message>
        <source>Audience Visual</source>
        <translation>Visual Audiens</translation>
    </message>
    <message>
        <source>Stage Confidence</source>
        <translation>Monitor Panggung</translation>
    </message>
    <message>
        <source>Stream Graphic</source>
        <translation>Grafis Streaming</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Utilitas</translation>
    </message>
    <message>
        <source>Audio / Translation</source>
        <translation>Audio / Terjemahan</translation>
    </message>
</context>
<context>
    <name>qiv::LaunchPromptPill</name>
    <message>
        <source>Waiting for a quiet moment so it doesn&apos;t interrupt a live service. Click to open it now.</source>
        <translation>Menunggu saat yang tenang agar tidak mengganggu ibadah yang sedang berlangsung. Klik untuk membukanya sekarang.</translation>
    </message>
    <message>
        <source>TOUR</source>
        <translation>TUR</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>YANG BARU</translation>
    </message>
    <message>
        <source>PRIVACY CHOICE</source>
        <translation>PILIHAN PRIVASI</translation>
    </message>
    <message>
        <source>USE QIV FOR</source>
        <translation>GUNAKAN QIV UNTUK</translation>
    </message>
</context>
<context>
    <name>qiv::LayerNoticeWatch</name>
    <message>
        <source>The “%1” look hides media.</source>
        <translation>Tampilan “%1” menyembunyikan media.</translation>
    </message>
    <message>
        <source>The “%1” look hides lower thirds.</source>
        <translation>Tampilan “%1” menyembunyikan lower third.</translation>
    </message>
    <message>
        <source>The “%1” look hides messages.</source>
        <translation>Tampilan “%1” menyembunyikan pesan.</translation>
    </message>
    <message>
        <source>Media is cleared (%1).</source>
        <translation>Media dibersihkan (%1).</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEDIA</translation>
    </message>
    <message>
        <source>Show anyway</source>
        <translation>Tetap tampilkan</translation>
    </message>
    <message>
        <source>This media cannot be played, so the audience does not see it: %1</source>
        <translation>Media ini tidak dapat diputar, jadi audiens tidak melihatnya: %1</translation>
    </message>
</context>
<context>
    <name>qiv::LearnTimingDialog</name>
    <message>
        <source>Learn Timing</source>
        <translation>Pelajari Waktu</translation>
    </message>
    <message>
        <source>LEARN TIMING</source>
        <translation>PELAJARI WAKTU</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Urungkan (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Ulangi (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atur ulang</translation>
    </message>
    <message>
        <source>Delete clip</source>
        <translation>Hapus klip</translation>
    </message>
    <message>
        <source>space marks the next slide · drag to move · right edge trims · ⌫ deletes · Ctrl+Z undo</source>
        <translation>spasi menandai slide berikutnya · seret untuk memindah · tepi kanan memangkas · ⌫ menghapus · Ctrl+Z urungkan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n slide(s)</source>
        <translation>
            <numerusform>%1 / %n slide</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 px/s</source>
        <translation>%1 px/dtk</translation>
    </message>
    <message>
        <source>All placed</source>
        <translation>Semua sudah ditempatkan</translation>
    </message>
    <message>
        <source>Mark Slide %1</source>
        <translation>Tandai Slide %1</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>BERIKUTNYA</translation>
    </message>
    <message>
        <source>playhead %1</source>
        <translation>posisi putar %1</translation>
    </message>
    <message>
        <source>start detection (acoustic ID on) and play the recording</source>
        <translation>mulai deteksi (ID akustik aktif) dan putar rekamannya</translation>
    </message>
</context>
<context>
    <name>qiv::LearnedTranscriptionsDialog</name>
    <message>
        <source>Learned Transcriptions</source>
        <translation>Transkripsi yang Dipelajari</translation>
    </message>
    <message>
        <source>LEARNED TRANSCRIPTIONS</source>
        <translation>TRANSKRIPSI YANG DIPELAJARI</translation>
    </message>
    <message>
        <source>CAPTURE A CORRECTION</source>
        <translation>REKAM SEBUAH KOREKSI</translation>
    </message>
    <message>
        <source>Pick a cue…</source>
        <translation>Pilih item…</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Bagian</translation>
    </message>
    <message>
        <source>What Whisper heard, verbatim…</source>
        <translation>Yang didengar Whisper, kata per kata…</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Rekam keadaan</translation>
    </message>
    <message>
        <source>No corrections yet. Capture one above to teach detection.</source>
        <translation>Belum ada koreksi. Rekam satu di atas untuk mengajari deteksi.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Bersihkan Semua</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Confidence: %1%</source>
        <translation>Keyakinan: %1%</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Slide %1</translation>
    </message>
    <message>
        <source>Captured. Detection uses it from the next time it starts listening.</source>
        <translation>Direkam. Deteksi memakainya mulai saat berikutnya mendengarkan.</translation>
    </message>
    <message>
        <source>Not captured: this slide already has a line with these words.</source>
        <translation>Tidak direkam: slide ini sudah punya baris dengan kata-kata ini.</translation>
    </message>
    <message>
        <source>(missing cue)</source>
        <translation>(item hilang)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entri</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryList</name>
    <message>
        <source>LIBRARY</source>
        <translation>PUSTAKA</translation>
    </message>
    <message>
        <source>New song or presentation</source>
        <translation>Lagu atau presentasi baru</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>Lagu Baru…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>Presentasi Baru…</translation>
    </message>
    <message>
        <source>Search title or lyrics...</source>
        <translation>Cari judul atau lirik...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>Songs</source>
        <translation>Lagu</translation>
    </message>
    <message>
        <source>Presentations</source>
        <translation>Presentasi</translation>
    </message>
    <message>
        <source>No matches.</source>
        <translation>Tidak ada yang cocok.</translation>
    </message>
    <message>
        <source>No songs in the library yet.</source>
        <translation>Belum ada lagu di pustaka.</translation>
    </message>
    <message>
        <source>No presentations in the library yet.</source>
        <translation>Belum ada presentasi di pustaka.</translation>
    </message>
    <message>
        <source>Nothing in the library yet.</source>
        <translation>Pustaka masih kosong.</translation>
    </message>
    <message>
        <source>Preview Song</source>
        <translation>Pratinjau Lagu</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Tutup pratinjau</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Tambah ke Rencana</translation>
    </message>
    <message>
        <source>Edit Song…</source>
        <translation>Edit Lagu…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>Pelajari Waktu…</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>Hapus dari Pustaka</translation>
    </message>
    <message>
        <source>Edit Presentation…</source>
        <translation>Edit Presentasi…</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from the library? Cues already in the plan keep their words.</source>
        <translation>Hapus &quot;%1&quot; dari pustaka? Item yang sudah ada di rencana tetap menyimpan kata-katanya.</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from the library? Cues already in the plan keep their words.</source>
        <translation>
            <numerusform>Hapus %n lagu dari pustaka? Item yang sudah ada di rencana tetap menyimpan liriknya.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from Library</source>
        <translation>
            <numerusform>Hapus %n lagu dari Pustaka</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryRowDelegate</name>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Tambah ke Rencana</translation>
    </message>
    <message>
        <source>NOT SAVED</source>
        <translation>BELUM DISIMPAN</translation>
    </message>
</context>
<context>
    <name>qiv::LibrarySafetyBanner</name>
    <message>
        <source>RESTORE BACKUP</source>
        <translation>PULIHKAN CADANGAN</translation>
    </message>
    <message>
        <source>SHOW FILE</source>
        <translation>TAMPILKAN FILE</translation>
    </message>
    <message>
        <source>SHOW BACKUPS</source>
        <translation>TAMPILKAN CADANGAN</translation>
    </message>
    <message>
        <source>START FRESH</source>
        <translation>MULAI DARI AWAL</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>LIBRARY SET ASIDE — SAVING PAUSED</source>
        <translation>PUSTAKA DISISIHKAN — PENYIMPANAN DIJEDA</translation>
    </message>
    <message>
        <source>RESTORED — RESTART TO LOAD</source>
        <translation>DIPULIHKAN — MULAI ULANG UNTUK MEMUAT</translation>
    </message>
    <message>
        <source>The latest backup is back in place. Restart QIV when you are ready to load it; saving stays paused until then so nothing on screen overwrites it.</source>
        <translation>Cadangan terbaru sudah kembali di tempatnya. Mulai ulang QIV saat Anda siap memuatnya; sampai saat itu penyimpanan tetap dijeda agar tidak ada yang di layar menimpanya.</translation>
    </message>
    <message>
        <source>CHANGES ARE NOT BEING SAVED</source>
        <translation>PERUBAHAN TIDAK DISIMPAN</translation>
    </message>
    <message>
        <source>The library backup could not be written. Check the free space in the backups folder.</source>
        <translation>Cadangan pustaka tidak dapat ditulis. Periksa ruang kosong di folder cadangan.</translation>
    </message>
    <message>
        <source>No readable backup was found. Use Show Backups to pick a file by hand.</source>
        <translation>Tidak ada cadangan yang dapat dibaca. Gunakan Tampilkan Cadangan untuk memilih file secara manual.</translation>
    </message>
    <message>
        <source>%1, so it was set aside, not deleted.</source>
        <translation>%1, jadi pustaka disisihkan, tidak dihapus.</translation>
    </message>
    <message>
        <source>%1, so it was moved aside, not deleted, to %2.</source>
        <translation>%1, jadi pustaka dipindahkan ke %2, tidak dihapus.</translation>
    </message>
    <message>
        <source>LIBRARY JOURNAL KEPT ASIDE</source>
        <translation>JURNAL PUSTAKA DISISIHKAN</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n change(s) kept in memory, saved as soon as the library can be written; quitting before then loses them.</source>
        <translation>
            <numerusform>%1 — %n perubahan ditahan di memori dan disimpan begitu pustaka dapat ditulis lagi; jika Anda keluar sebelum itu, perubahan tersebut hilang.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LiveLevelMeter</name>
    <message>
        <source>Mic level</source>
        <translation>Level mik</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>Tidak ada suara yang sampai ke QIV.</translation>
    </message>
    <message>
        <source>Mic level %1%</source>
        <translation>Level mik %1%</translation>
    </message>
</context>
<context>
    <name>qiv::LiveOutputWindow</name>
    <message>
        <source>QIV Output</source>
        <translation>Output QIV</translation>
    </message>
</context>
<context>
    <name>qiv::LookEditorDialog</name>
    <message>
        <source>Background</source>
        <translation>Latar</translation>
    </message>
    <message>
        <source>Slide</source>
        <comment>layer</comment>
        <translation>Slide</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>Properti</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Pesan</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Pengumuman</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Masker</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>Input Video</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>Editor Tampilan</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>TAMPILAN</translation>
    </message>
    <message>
        <source>New Look</source>
        <translation>Tampilan Baru</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Edit Look</source>
        <translation>Edit Tampilan</translation>
    </message>
    <message>
        <source>ON SCREEN NOW</source>
        <translation>DI LAYAR SEKARANG</translation>
    </message>
    <message>
        <source>Each screen can have its own theme and visible layers under this Look.</source>
        <translation>Setiap layar dapat memiliki tema dan lapisan tampak sendiri dalam Tampilan ini.</translation>
    </message>
    <message>
        <source>Save keeps your changes. The screens change when you press Make Live.</source>
        <translation>Simpan menyimpan perubahan Anda. Layar berubah saat Anda menekan Tayangkan.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>Turunkan dari Layar</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>Turunkan Tampilan ini dari layar. Layar kembali ke tema yang diterapkan.</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Tayangkan</translation>
    </message>
    <message>
        <source>Save this Look and put it on the screens now.</source>
        <translation>Simpan Tampilan ini dan tampilkan di layar sekarang.</translation>
    </message>
    <message>
        <source>IDENTITY</source>
        <translation>IDENTITAS</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Look name</source>
        <translation>Nama tampilan</translation>
    </message>
    <message>
        <source>ALL SCREENS</source>
        <translation>SEMUA LAYAR</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>(per-screen)</source>
        <translation>(per layar)</translation>
    </message>
    <message>
        <source>PER-SCREEN SETTINGS</source>
        <translation>PENGATURAN PER LAYAR</translation>
    </message>
    <message>
        <source>Delete Look</source>
        <translation>Hapus Tampilan</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>Hapus “%1”? Tindakan ini tidak dapat diurungkan.</translation>
    </message>
    <message>
        <source>Every screen follows its own setting below.</source>
        <translation>Setiap layar mengikuti pengaturannya sendiri di bawah.</translation>
    </message>
    <message>
        <source>Every screen uses this theme, whatever the cue says. A screen with its own theme below still wins.</source>
        <translation>Setiap layar memakai tema ini, apa pun kata item-nya. Layar dengan tema sendiri di bawah tetap didahulukan.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>TAYANG</translation>
    </message>
    <message>
        <source>(No screens defined in this presentation)</source>
        <translation>(Tidak ada layar yang ditentukan di presentasi ini)</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Timpa</translation>
    </message>
    <message>
        <source>Give it its own screen</source>
        <translation>Beri layar tersendiri</translation>
    </message>
    <message>
        <source>Move this output to a screen of its own, so this Look can give it a different theme and layers.</source>
        <translation>Pindahkan output ini ke layarnya sendiri, agar Tampilan ini dapat memberinya tema dan lapisan berbeda.</translation>
    </message>
    <message>
        <source>These outputs show the same picture. To treat one differently, give it its own screen.</source>
        <translation>Output-output ini menampilkan gambar yang sama. Agar satu diperlakukan berbeda, beri layar tersendiri.</translation>
    </message>
    <message>
        <source>(no override)</source>
        <translation>(tanpa timpaan)</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Lapisan</translation>
    </message>
    <message>
        <source>%1 layer</source>
        <translation>Lapisan %1</translation>
    </message>
    <message>
        <source>LAYER</source>
        <translation>LAPISAN</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>OPASITAS</translation>
    </message>
    <message>
        <source>BLEND</source>
        <translation>PADUAN</translation>
    </message>
    <message>
        <source>TRANSITION</source>
        <translation>TRANSISI</translation>
    </message>
</context>
<context>
    <name>qiv::LooksWorkspace</name>
    <message>
        <source>Click to pick. Double-click or Make Live to put it on the screens.</source>
        <translation>Klik untuk memilih. Klik dua kali atau Tayangkan untuk menampilkannya di layar.</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Tayangkan</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>Turunkan dari Layar</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>Turunkan Tampilan ini dari layar. Layar kembali ke tema yang diterapkan.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>TAYANG</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>TEMA</translation>
    </message>
    <message>
        <source>Edit Themes</source>
        <translation>Edit Tema</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>TAMPILAN</translation>
    </message>
    <message>
        <source>Edit Looks</source>
        <translation>Edit Tampilan</translation>
    </message>
    <message>
        <source>Delete theme</source>
        <translation>Hapus tema</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 dipilih</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Bersihkan</translation>
    </message>
    <message>
        <source>Delete this theme? This cannot be undone.</source>
        <translation>Hapus tema ini? Tindakan ini tidak dapat diurungkan.</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>Hapus tema</translation>
    </message>
    <message>
        <source>No Looks authored. A Look is a named per-screen theme assignment — for example, Worship&apos;s audience screen on a warm theme while the stage screen runs a high-contrast cue list.</source>
        <translation>Belum ada Tampilan yang dibuat. Tampilan adalah penetapan tema per layar yang diberi nama — misalnya, layar audiens Pujian memakai tema hangat sementara layar panggung menampilkan daftar item kontras tinggi.</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s)</source>
        <translation>
            <numerusform>%n layar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes</source>
        <translation>
            <numerusform>Hapus %n tema</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>Hapus %n tema? Tindakan ini tidak dapat dibatalkan.</numerusform>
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
        <translation>JUDUL</translation>
    </message>
    <message>
        <source>SUBTITLE (optional)</source>
        <translation>SUBJUDUL (opsional)</translation>
    </message>
    <message>
        <source>DESIGN</source>
        <translation>DESAIN</translation>
    </message>
    <message>
        <source>Theme default (%1)</source>
        <translation>Bawaan tema (%1)</translation>
    </message>
    <message>
        <source>Hide automatically</source>
        <translation>Sembunyikan otomatis</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Kiri</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Tengah</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Kanan</translation>
    </message>
    <message>
        <source>ALIGNMENT</source>
        <translation>PERATAAN</translation>
    </message>
    <message>
        <source>BOTTOM MARGIN</source>
        <translation>MARGIN BAWAH</translation>
    </message>
    <message>
        <source>BACKGROUND OPACITY</source>
        <translation>OPASITAS LATAR</translation>
    </message>
    <message>
        <source>TITLE SIZE</source>
        <translation>UKURAN JUDUL</translation>
    </message>
    <message>
        <source>SUBTITLE SIZE</source>
        <translation>UKURAN SUBJUDUL</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>AKSEN</translation>
    </message>
    <message>
        <source>TEXT COLOR</source>
        <translation>WARNA TEKS</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation>Warna Aksen</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Warna Teks</translation>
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
        <translation>Lower third baru</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>No lower thirds yet</source>
        <translation>Belum ada lower third</translation>
    </message>
    <message>
        <source>Tap + to create one — e.g. speaker name and role.</source>
        <translation>Ketuk + untuk membuatnya — mis. nama dan jabatan pembicara.</translation>
    </message>
    <message>
        <source>Create Lower Third</source>
        <translation>Buat Lower Third</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(tanpa judul)</translation>
    </message>
    <message>
        <source>hides after %1 s</source>
        <translation>hilang setelah %1 dtk</translation>
    </message>
    <message>
        <source>Already in Cue Plan</source>
        <translation>Sudah di Rencana</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>Tambah ke Rencana</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>HIDE</source>
        <translation>SEMBUNYIKAN</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>JALANKAN</translation>
    </message>
</context>
<context>
    <name>qiv::MediaTray</name>
    <message>
        <source>Collapse / expand the media tray</source>
        <translation>Ciutkan / bentangkan baki media</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEDIA</translation>
    </message>
    <message>
        <source>Search media…</source>
        <translation>Cari media…</translation>
    </message>
    <message>
        <source>Show favorites only</source>
        <translation>Tampilkan favorit saja</translation>
    </message>
    <message>
        <source>ADD FILES</source>
        <translation>TAMBAH FILE</translation>
    </message>
    <message>
        <source>Thumbnail size</source>
        <translation>Ukuran gambar mini</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>total %1</translation>
    </message>
    <message>
        <source>PLAYLISTS</source>
        <translation>DAFTAR PUTAR</translation>
    </message>
    <message>
        <source>New playlist, folder or smart playlist</source>
        <translation>Daftar putar, folder, atau daftar putar pintar baru</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>Terbaru</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Belum ada folder dipilih</translation>
    </message>
    <message>
        <source>Plays through on its own</source>
        <translation>Diputar terus dengan sendirinya</translation>
    </message>
    <message>
        <source>Drop files here, or click Add Files.</source>
        <translation>Jatuhkan file di sini, atau klik Tambah File.</translation>
    </message>
    <message>
        <source>“%1” is empty</source>
        <translation>“%1” kosong</translation>
    </message>
    <message>
        <source>Folders hold playlists, not media</source>
        <translation>Folder berisi daftar putar, bukan media</translation>
    </message>
    <message>
        <source>Select a playlist inside it, or right-click to add one.</source>
        <translation>Pilih daftar putar di dalamnya, atau klik kanan untuk menambah satu.</translation>
    </message>
    <message>
        <source>This smart playlist&apos;s folder can&apos;t be found</source>
        <translation>Folder daftar putar pintar ini tidak ditemukan</translation>
    </message>
    <message>
        <source>This folder has no media in it</source>
        <translation>Folder ini tidak berisi media</translation>
    </message>
    <message>
        <source>Right-click the playlist to choose a folder.</source>
        <translation>Klik kanan daftar putar untuk memilih folder.</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>File media tidak ditemukan: %1</translation>
    </message>
    <message>
        <source>On screen now</source>
        <translation>Di layar sekarang</translation>
    </message>
    <message>
        <source>Playing as the background</source>
        <translation>Diputar sebagai latar</translation>
    </message>
    <message>
        <source>Playing — click again to stop</source>
        <translation>Diputar — klik lagi untuk berhenti</translation>
    </message>
    <message>
        <source>You can&apos;t add files to a smart playlist</source>
        <translation>Anda tidak dapat menambah file ke daftar putar pintar</translation>
    </message>
    <message>
        <source>A smart playlist shows whatever is in its folder. Put the files in that folder, or choose another playlist.</source>
        <translation>Daftar putar pintar menampilkan apa pun yang ada di foldernya. Taruh file di folder itu, atau pilih daftar putar lain.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Buka Folder</translation>
    </message>
    <message>
        <source>Add media to the library</source>
        <translation>Tambah media ke pustaka</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Semua file (*)</translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation>Hapus dari favorit</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favoritkan</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Tampilkan di Pengelola File</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Penskalaan</translation>
    </message>
    <message>
        <source>Scale to Fit</source>
        <translation>Skala agar Pas</translation>
    </message>
    <message>
        <source>Scale to Fill</source>
        <translation>Skala agar Penuh</translation>
    </message>
    <message>
        <source>Stretch to Fill</source>
        <translation>Regangkan agar Penuh</translation>
    </message>
    <message>
        <source>Scale + Blur</source>
        <translation>Skala + Buram</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Ulang</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Putar sekali</translation>
    </message>
    <message>
        <source>Default (loop)</source>
        <translation>Bawaan (ulang)</translation>
    </message>
    <message>
        <source>Default (play once)</source>
        <translation>Bawaan (putar sekali)</translation>
    </message>
    <message>
        <source>Color Tag</source>
        <translation>Tag Warna</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Tidak ada</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Merah</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Kuning</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Hijau</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Biru</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Ungu</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Tambah ke Daftar Putar</translation>
    </message>
    <message>
        <source>(no playlists)</source>
        <translation>(tidak ada daftar putar)</translation>
    </message>
    <message>
        <source>New Playlist…</source>
        <translation>Daftar Putar Baru…</translation>
    </message>
    <message>
        <source>Remove from Playlist</source>
        <translation>Hapus dari Daftar Putar</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Lapisan</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Latar</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Latar depan</translation>
    </message>
    <message>
        <source>Send to Background</source>
        <translation>Kirim ke Latar</translation>
    </message>
    <message>
        <source>Send Live</source>
        <translation>Tayangkan</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>Bersihkan Latar</translation>
    </message>
    <message>
        <source>When Video Ends</source>
        <translation>Saat Video Selesai</translation>
    </message>
    <message>
        <source>Hold Last Frame</source>
        <translation>Tahan Frame Terakhir</translation>
    </message>
    <message>
        <source>Black After Last Frame</source>
        <translation>Hitam Setelah Frame Terakhir</translation>
    </message>
    <message>
        <source>Clear After Last Frame</source>
        <translation>Bersihkan Setelah Frame Terakhir</translation>
    </message>
    <message>
        <source>Fade to Black</source>
        <translation>Pudar ke Hitam</translation>
    </message>
    <message>
        <source>Fade to Clear</source>
        <translation>Pudar lalu Bersihkan</translation>
    </message>
    <message>
        <source>Remove from library</source>
        <translation>Hapus dari pustaka</translation>
    </message>
    <message>
        <source>Locate Missing File</source>
        <translation>Cari File yang Hilang</translation>
    </message>
    <message>
        <source>Other missing files were also found in %1.</source>
        <translation>File hilang lainnya juga ditemukan di %1.</translation>
    </message>
    <message>
        <source>New Playlist</source>
        <translation>Daftar Putar Baru</translation>
    </message>
    <message>
        <source>New Playlist Folder</source>
        <translation>Folder Daftar Putar Baru</translation>
    </message>
    <message>
        <source>New Smart Playlist…</source>
        <translation>Daftar Putar Pintar Baru…</translation>
    </message>
    <message>
        <source>Untitled Folder</source>
        <translation>Folder Tanpa Judul</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Daftar putar</translation>
    </message>
    <message>
        <source>New Smart Playlist</source>
        <translation>Daftar Putar Pintar Baru</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Delete “%1” and everything in it?</source>
        <translation>Hapus “%1” beserta seluruh isinya?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Ganti nama</translation>
    </message>
    <message>
        <source>Smart Playlist Behavior</source>
        <translation>Perilaku Daftar Putar Pintar</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Buka Lokasi File</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>Ganti Folder…</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Ganti Folder</translation>
    </message>
    <message>
        <source>Play Through</source>
        <translation>Putar Terus</translation>
    </message>
    <message>
        <source>Off — wait for me</source>
        <translation>Mati — tunggu saya</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>Berurutan</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Acak</translation>
    </message>
    <message>
        <source>Start Again After the Last</source>
        <translation>Mulai Lagi Setelah yang Terakhir</translation>
    </message>
    <message>
        <source>Show Each Picture For</source>
        <translation>Tampilkan Setiap Gambar Selama</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 detik</translation>
    </message>
    <message>
        <source>Start Playing</source>
        <translation>Mulai Memutar</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Berhenti Memutar</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Pindahkan ke</translation>
    </message>
    <message>
        <source>Top Level</source>
        <translation>Tingkat Atas</translation>
    </message>
    <message>
        <source>No Videos yet</source>
        <translation>Belum ada video</translation>
    </message>
    <message>
        <source>No Motions yet</source>
        <translation>Belum ada motion</translation>
    </message>
    <message>
        <source>No Audio yet</source>
        <translation>Belum ada audio</translation>
    </message>
    <message>
        <source>No Slides yet</source>
        <translation>Belum ada slide</translation>
    </message>
    <message>
        <source>No Photos yet</source>
        <translation>Belum ada foto</translation>
    </message>
    <message numerus="yes">
        <source>Reconnected %n files</source>
        <translation>
            <numerusform>%n file terhubung kembali</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlists and folders inside it will be deleted too. The media stays in the library.</source>
        <translation>
            <numerusform>%n daftar putar dan folder di dalamnya juga akan dihapus. Medianya tetap ada di pustaka.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::MicProcessingSection</name>
    <message>
        <source>Microphone clean-up</source>
        <translation>Pembersihan mikrofon</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Ucapan</translation>
    </message>
    <message>
        <source>Singing</source>
        <translation>Nyanyian</translation>
    </message>
    <message>
        <source>Microphone preset</source>
        <translation>Prasetel mikrofon</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Khusus</translation>
    </message>
    <message>
        <source>Show detailed settings</source>
        <translation>Tampilkan pengaturan terperinci</translation>
    </message>
    <message>
        <source>High-pass</source>
        <translation>High-pass</translation>
    </message>
    <message>
        <source>High-pass frequency</source>
        <translation>Frekuensi high-pass</translation>
    </message>
    <message>
        <source>Noise suppression</source>
        <translation>Peredam bising</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ringan</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Kuat</translation>
    </message>
    <message>
        <source>Noise gate</source>
        <translation>Noise gate</translation>
    </message>
    <message>
        <source>Gate threshold</source>
        <translation>Ambang gate</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>EQ</translation>
    </message>
    <message>
        <source>Low (120 Hz)</source>
        <translation>Rendah (120 Hz)</translation>
    </message>
    <message>
        <source>Mid (1 kHz)</source>
        <translation>Tengah (1 kHz)</translation>
    </message>
    <message>
        <source>High (8 kHz)</source>
        <translation>Tinggi (8 kHz)</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Kompresor</translation>
    </message>
    <message>
        <source>On the input only, before it joins QIV’s sound. Noise suppression adds 10 ms, which QIV takes off the sync offset.</source>
        <translation>Hanya pada input, sebelum bergabung dengan suara QIV. Peredam bising menambah 10 ms, yang dikurangkan QIV dari offset sinkronisasi.</translation>
    </message>
    <message>
        <source>Hide detailed settings</source>
        <translation>Sembunyikan pengaturan terperinci</translation>
    </message>
    <message>
        <source>Low rumble filter</source>
        <translation>Filter dengung rendah</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Pengurangan bising</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Gate</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Nyala</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Gate open</source>
        <translation>Gate terbuka</translation>
    </message>
    <message>
        <source>Gate closed</source>
        <translation>Gate tertutup</translation>
    </message>
</context>
<context>
    <name>qiv::ModeVocabulary</name>
    <message>
        <source>Sermon</source>
        <translation>Khotbah</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Ceramah</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Kuliah</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Naskah</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segmen</translation>
    </message>
    <message>
        <source>End Service</source>
        <translation>Akhiri Ibadah</translation>
    </message>
    <message>
        <source>End Event</source>
        <translation>Akhiri Acara</translation>
    </message>
    <message>
        <source>End Lesson</source>
        <translation>Akhiri Pelajaran</translation>
    </message>
    <message>
        <source>End Show</source>
        <translation>Akhiri Pertunjukan</translation>
    </message>
    <message>
        <source>End Episode</source>
        <translation>Akhiri Episode</translation>
    </message>
    <message>
        <source>Hold / Resume Service</source>
        <translation>Tahan / Lanjutkan Ibadah</translation>
    </message>
    <message>
        <source>Hold / Resume Event</source>
        <translation>Tahan / Lanjutkan Acara</translation>
    </message>
    <message>
        <source>Hold / Resume Lesson</source>
        <translation>Tahan / Lanjutkan Pelajaran</translation>
    </message>
    <message>
        <source>Hold / Resume Show</source>
        <translation>Tahan / Lanjutkan Pertunjukan</translation>
    </message>
    <message>
        <source>Hold / Resume Episode</source>
        <translation>Tahan / Lanjutkan Episode</translation>
    </message>
    <message>
        <source>(end of service)</source>
        <translation>(akhir ibadah)</translation>
    </message>
    <message>
        <source>(end of event)</source>
        <translation>(akhir acara)</translation>
    </message>
    <message>
        <source>(end of lesson)</source>
        <translation>(akhir pelajaran)</translation>
    </message>
    <message>
        <source>(end of show)</source>
        <translation>(akhir pertunjukan)</translation>
    </message>
    <message>
        <source>(end of episode)</source>
        <translation>(akhir episode)</translation>
    </message>
    <message>
        <source>End of the service plan</source>
        <translation>Akhir susunan ibadah</translation>
    </message>
    <message>
        <source>End of the event plan</source>
        <translation>Akhir rencana acara</translation>
    </message>
    <message>
        <source>End of the lesson plan</source>
        <translation>Akhir rencana pelajaran</translation>
    </message>
    <message>
        <source>End of the running order</source>
        <translation>Akhir urutan pertunjukan</translation>
    </message>
    <message>
        <source>End of the rundown</source>
        <translation>Akhir rundown</translation>
    </message>
    <message>
        <source>NEW SERVICE PLAN</source>
        <translation>SUSUNAN IBADAH BARU</translation>
    </message>
    <message>
        <source>NEW EVENT PLAN</source>
        <translation>RENCANA ACARA BARU</translation>
    </message>
    <message>
        <source>NEW LESSON PLAN</source>
        <translation>RENCANA PELAJARAN BARU</translation>
    </message>
    <message>
        <source>NEW RUNNING ORDER</source>
        <translation>URUTAN PERTUNJUKAN BARU</translation>
    </message>
    <message>
        <source>NEW RUNDOWN</source>
        <translation>RUNDOWN BARU</translation>
    </message>
    <message>
        <source>e.g. Sunday Service</source>
        <translation>mis. Ibadah Minggu</translation>
    </message>
    <message>
        <source>e.g. Annual Conference</source>
        <translation>mis. Konferensi Tahunan</translation>
    </message>
    <message>
        <source>e.g. Biology 101 — Week 3</source>
        <translation>mis. Biologi 101 — Minggu 3</translation>
    </message>
    <message>
        <source>e.g. Opening Night</source>
        <translation>mis. Malam Pembukaan</translation>
    </message>
    <message>
        <source>e.g. Episode 12</source>
        <translation>mis. Episode 12</translation>
    </message>
    <message>
        <source>Optional label (e.g. Sermon)</source>
        <translation>Label opsional (mis. Khotbah)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Keynote)</source>
        <translation>Label opsional (mis. Sesi Utama)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Lecture)</source>
        <translation>Label opsional (mis. Kuliah)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Act One)</source>
        <translation>Label opsional (mis. Babak Satu)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Interview)</source>
        <translation>Label opsional (mis. Wawancara)</translation>
    </message>
    <message>
        <source>e.g. Pastor John Mensah</source>
        <translation>mis. Pdt. John Mensah</translation>
    </message>
    <message>
        <source>e.g. Dr. Ada Okafor</source>
        <translation>mis. Dr. Ada Okafor</translation>
    </message>
    <message>
        <source>e.g. Ms. Clara Jensen</source>
        <translation>mis. Ibu Clara Jensen</translation>
    </message>
    <message>
        <source>e.g. Lady Macbeth</source>
        <translation>mis. Lady Macbeth</translation>
    </message>
    <message>
        <source>e.g. Samuel Adeyemi</source>
        <translation>mis. Samuel Adeyemi</translation>
    </message>
    <message>
        <source>e.g. Senior Pastor, Grace Chapel</source>
        <translation>mis. Gembala Sidang, Gereja Kasih Karunia</translation>
    </message>
    <message>
        <source>e.g. Chief Executive, Northwind Ltd</source>
        <translation>mis. Direktur Utama, Northwind Ltd</translation>
    </message>
    <message>
        <source>e.g. Science Teacher, Hillside School</source>
        <translation>mis. Guru IPA, Sekolah Hillside</translation>
    </message>
    <message>
        <source>e.g. Played by Maria Lindqvist</source>
        <translation>mis. Diperankan oleh Maria Lindqvist</translation>
    </message>
    <message>
        <source>e.g. Founder, Brightwave Studio</source>
        <translation>mis. Pendiri, Brightwave Studio</translation>
    </message>
    <message>
        <source>Also add to current service</source>
        <translation>Tambahkan juga ke ibadah saat ini</translation>
    </message>
    <message>
        <source>Also add to current event</source>
        <translation>Tambahkan juga ke acara saat ini</translation>
    </message>
    <message>
        <source>Also add to current lesson</source>
        <translation>Tambahkan juga ke pelajaran saat ini</translation>
    </message>
    <message>
        <source>Also add to current show</source>
        <translation>Tambahkan juga ke pertunjukan saat ini</translation>
    </message>
    <message>
        <source>Also add to current episode</source>
        <translation>Tambahkan juga ke episode saat ini</translation>
    </message>
    <message>
        <source>Take the order of service live from the top and auto-advance through it</source>
        <translation>Tayangkan susunan ibadah dari awal dan maju otomatis sampai akhir</translation>
    </message>
    <message>
        <source>Take the event plan live from the top and auto-advance through it</source>
        <translation>Tayangkan rencana acara dari awal dan maju otomatis sampai akhir</translation>
    </message>
    <message>
        <source>Take the lesson plan live from the top and auto-advance through it</source>
        <translation>Tayangkan rencana pelajaran dari awal dan maju otomatis sampai akhir</translation>
    </message>
    <message>
        <source>Take the running order live from the top and auto-advance through it</source>
        <translation>Tayangkan urutan pertunjukan dari awal dan maju otomatis sampai akhir</translation>
    </message>
    <message>
        <source>Take the rundown live from the top and auto-advance through it</source>
        <translation>Tayangkan rundown dari awal dan maju otomatis sampai akhir</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>QIV akan menayangkan susunan ibadah ini secara otomatis pada waktu yang dipilih.</translation>
    </message>
    <message>
        <source>QIV will take this event plan On Air automatically at the chosen time.</source>
        <translation>QIV akan menayangkan rencana acara ini secara otomatis pada waktu yang dipilih.</translation>
    </message>
    <message>
        <source>QIV will take this lesson plan On Air automatically at the chosen time.</source>
        <translation>QIV akan menayangkan rencana pelajaran ini secara otomatis pada waktu yang dipilih.</translation>
    </message>
    <message>
        <source>QIV will take this running order On Air automatically at the chosen time.</source>
        <translation>QIV akan menayangkan urutan pertunjukan ini secara otomatis pada waktu yang dipilih.</translation>
    </message>
    <message>
        <source>QIV will take this rundown On Air automatically at the chosen time.</source>
        <translation>QIV akan menayangkan rundown ini secara otomatis pada waktu yang dipilih.</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Gereja</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Acara</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Pendidikan</translation>
    </message>
    <message>
        <source>Stage (theatre)</source>
        <translation>Panggung (teater)</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Siaran</translation>
    </message>
</context>
<context>
    <name>qiv::NdiSender</name>
    <message>
        <source>NDI runtime not found — install NDI, then relaunch QIV.</source>
        <translation>Runtime NDI tidak ditemukan — instal NDI, lalu buka lagi QIV.</translation>
    </message>
    <message>
        <source>NDI sender could not be created.</source>
        <translation>Pengirim NDI tidak dapat dibuat.</translation>
    </message>
    <message>
        <source>NDI sender did not stop cleanly; left running to avoid a crash.</source>
        <translation>Pengirim NDI tidak berhenti dengan benar; dibiarkan berjalan agar tidak crash.</translation>
    </message>
</context>
<context>
    <name>qiv::ObjectCanvasWidget</name>
    <message>
        <source>Text</source>
        <translation>Teks</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Bentuk</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Gambar</translation>
    </message>
    <message>
        <source>Jordan Ellis</source>
        <translation>Jordan Ellis</translation>
    </message>
    <message>
        <source>Senior Pastor</source>
        <translation>Gembala Sidang</translation>
    </message>
    <message>
        <source>Welcome Home</source>
        <translation>Selamat Datang di Rumah</translation>
    </message>
    <message>
        <source>Sunday Service · 10 am</source>
        <translation>Ibadah Minggu · 10.00</translation>
    </message>
    <message>
        <source>Love God</source>
        <translation>Mengasihi Tuhan</translation>
    </message>
    <message>
        <source>Love people</source>
        <translation>Mengasihi sesama</translation>
    </message>
    <message>
        <source>Serve the city</source>
        <translation>Melayani kota</translation>
    </message>
    <message>
        <source>Do all the good you can, by all the means you can.</source>
        <translation>Lakukan semua kebaikan yang kau bisa, dengan segala cara yang kau bisa.</translation>
    </message>
    <message>
        <source>Join us after the service for food and friends.</source>
        <translation>Mari bergabung setelah ibadah untuk makan dan bersekutu.</translation>
    </message>
    <message>
        <source>Sunday · 4 pm · Hall B</source>
        <translation>Minggu · 16.00 · Aula B</translation>
    </message>
    <message>
        <source>Thank you for serving</source>
        <translation>Terima kasih telah melayani</translation>
    </message>
    <message>
        <source>Verse 1</source>
        <translation>Bait 1</translation>
    </message>
    <message>
        <source>Amazing grace, how sweet the sound</source>
        <translation>Sangat besar anugerah-Nya</translation>
    </message>
    <message>
        <source>That saved a wretch like me</source>
        <translation>Menolong orang seperti aku</translation>
    </message>
    <message>
        <source>I once was lost, but now am found</source>
        <translation>Ku yang hilang telah ditemukan</translation>
    </message>
    <message>
        <source>For God so loved the world, that he gave his only begotten Son…</source>
        <translation>Karena begitu besar kasih Allah akan dunia ini, sehingga Ia telah mengaruniakan Anak-Nya yang tunggal…</translation>
    </message>
</context>
<context>
    <name>qiv::OnboardingDialog</name>
    <message>
        <source>Welcome to QIV Vavozarar</source>
        <translation>Selamat datang di QIV Vavozarar</translation>
    </message>
    <message>
        <source>QIV runs your service — songs, scripture, and sermon — on the audience and stage screens, and can FOLLOW along on its own by listening. This quick tour covers the dashboard&apos;s main areas. You can reopen it any time from Help → Welcome Tour.</source>
        <translation>QIV menjalankan ibadah Anda — lagu, ayat Alkitab, dan khotbah — di layar audiens dan panggung, dan dapat MENGIKUTI sendiri dengan mendengarkan. Tur singkat ini membahas area utama dasbor. Anda dapat membukanya lagi kapan saja dari Bantuan → Tur Sambutan.</translation>
    </message>
    <message>
        <source>Press Ctrl+K any time to open the command palette.</source>
        <translation>Tekan Ctrl+K kapan saja untuk membuka palet perintah.</translation>
    </message>
    <message>
        <source>Library &amp; service plan</source>
        <translation>Pustaka &amp; susunan ibadah</translation>
    </message>
    <message>
        <source>The left rail is your LIBRARY of songs and scripture. Drag an item — or click the + — to add it to the CUE PLAN (your run sheet, top to bottom). Make a new song with paste-the-lyrics (File → New Song); QIV auto-splits it into Verse / Chorus / Bridge.</source>
        <translation>Bilah kiri adalah PUSTAKA lagu dan ayat Anda. Seret item — atau klik + — untuk menambahkannya ke RENCANA (susunan ibadah Anda, dari atas ke bawah). Buat lagu baru dengan menempel lirik (Berkas → Lagu Baru); QIV otomatis membaginya menjadi Bait / Reff / Bridge.</translation>
    </message>
    <message>
        <source>Right-click a library song to Edit it, or Import ChordPro / ProRevozoruv / CCLI / QIV V1.</source>
        <translation>Klik kanan lagu di pustaka untuk mengeditnya, atau impor ChordPro / ProRevozoruv / CCLI / QIV V1.</translation>
    </message>
    <message>
        <source>Going live</source>
        <translation>Mulai tayang</translation>
    </message>
    <message>
        <source>Single-click a cue or a slide tile to take it LIVE to the audience instantly. The big PROGRAM monitor on the right shows exactly what the congregation sees. Use CLEAR / BLACK to cut a screen, and AUD / STG to enable each output.</source>
        <translation>Sekali klik item atau kotak slide untuk langsung MENAYANGKANNYA ke audiens. Monitor PROGRAM besar di kanan menunjukkan persis apa yang dilihat jemaat. Gunakan BERSIHKAN / HITAM untuk memotong layar, dan AUD / PGG untuk mengaktifkan setiap output.</translation>
    </message>
    <message>
        <source>The program monitor, NDI feed and recording all mirror the audience theme — what you see is what they get.</source>
        <translation>Monitor program, umpan NDI, dan rekaman semuanya mengikuti tema audiens — yang Anda lihat adalah yang mereka lihat.</translation>
    </message>
    <message>
        <source>AI auto-follow</source>
        <translation>Ikuti otomatis dengan AI</translation>
    </message>
    <message>
        <source>Press LISTENING to start detection. QIV transcribes the mic and follows along: it matches sung LYRICS to your songs and advances slides, and detects Bible references the moment they&apos;re spoken. It listens on this computer with the built-in English model, or with a Whisper model placed in the models folder; Detection settings name the engine and offer Deepgram (cloud).</source>
        <translation>Tekan MENDENGARKAN untuk memulai deteksi. QIV mentranskripsi mikrofon dan mengikuti: mencocokkan LIRIK yang dinyanyikan dengan lagu Anda dan memajukan slide, serta mendeteksi referensi Alkitab saat diucapkan. QIV mendengarkan di komputer ini dengan model bahasa Inggris bawaan, atau dengan model Whisper yang diletakkan di folder models; Pengaturan Deteksi menyebut mesinnya dan menawarkan Deepgram (cloud).</translation>
    </message>
    <message>
        <source>Auto mode handles both songs and scripture; switch to SONG or BIBLE to focus one.</source>
        <translation>Mode Otomatis menangani lagu dan ayat; beralih ke LAGU atau ALKITAB untuk fokus pada salah satunya.</translation>
    </message>
    <message>
        <source>Acoustic song ID + tap-to-learn</source>
        <translation>ID lagu akustik + ketuk untuk belajar</translation>
    </message>
    <message>
        <source>In Detection settings → Song Bank, add your own recordings so QIV recognizes a song by sound (great for original and studio tracks). To make slides follow one precisely, right-click the song → Learn Timing, play the recording, and tap once at each slide — it then follows itself on playback.</source>
        <translation>Di Pengaturan Deteksi → Bank Lagu, tambahkan rekaman Anda sendiri agar QIV mengenali lagu dari bunyinya (cocok untuk trek asli dan studio). Agar slide mengikuti satu lagu dengan tepat, klik kanan lagu → Pelajari Waktu, putar rekamannya, dan ketuk sekali di setiap slide — setelah itu lagu mengikuti sendiri saat diputar.</translation>
    </message>
    <message>
        <source>Live band singing? Lyric-following handles that automatically — no timing needed.</source>
        <translation>Band bernyanyi langsung? Pengikut lirik menanganinya otomatis — tanpa perlu waktu.</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Ayat Alkitab</translation>
    </message>
    <message>
        <source>Say a reference (&quot;John 3:16&quot;) and it displays; say &quot;verse 10, verse 11&quot; and it advances within the chapter. The BIBLE tab has search, passages and multiple translations.</source>
        <translation>Ucapkan referensi (&quot;Yohanes 3:16&quot;) dan ayatnya tampil; ucapkan &quot;ayat 10, ayat 11&quot; dan bacaan maju di dalam pasal. Tab ALKITAB berisi pencarian, perikop, dan beberapa terjemahan.</translation>
    </message>
    <message>
        <source>Settings → auto-program lets confident references display without a confirm tap.</source>
        <translation>Pengaturan → program otomatis membuat referensi yang meyakinkan tampil tanpa ketukan konfirmasi.</translation>
    </message>
    <message>
        <source>Themes &amp; looks</source>
        <translation>Tema &amp; tampilan</translation>
    </message>
    <message>
        <source>Style the audience output in THEME / LOOKS — fonts, colors, backgrounds, alignment — per content type (lyrics vs scripture). A cue can carry its own theme. Right-click the program monitor to pick a neutral backdrop just for your monitor.</source>
        <translation>Atur gaya output audiens di TEMA / TAMPILAN — font, warna, latar, perataan — per jenis konten (lirik atau ayat). Sebuah item dapat membawa temanya sendiri. Klik kanan monitor program untuk memilih latar netral khusus untuk monitor Anda.</translation>
    </message>
    <message>
        <source>Looks let you switch a whole visual scene (theme + layers) with one click.</source>
        <translation>Tampilan memungkinkan Anda mengganti seluruh adegan visual (tema + lapisan) dengan satu klik.</translation>
    </message>
    <message>
        <source>Record &amp; AI sermon notes</source>
        <translation>Rekam &amp; catatan khotbah AI</translation>
    </message>
    <message>
        <source>REC captures the sermon: the words, a chapter mark for each cue, and the audio as a WAV from the listening microphone (REC starts listening if it&apos;s off). Right-click REC for &apos;Transcript only&apos; if you don&apos;t need the audio. Afterwards, Past Recordings can export the transcript (TXT/SRT) and generate AI SERMON NOTES — theme, key scriptures, main points and summary — saved as a text file.</source>
        <translation>REK merekam khotbah: kata-katanya, penanda bab untuk setiap item, dan audionya sebagai WAV dari mikrofon pendengar (REK mulai mendengarkan jika sedang mati). Klik kanan REK untuk &apos;Hanya transkrip&apos; jika Anda tidak perlu audionya. Setelahnya, Rekaman Sebelumnya dapat mengekspor transkrip (TXT/SRT) dan membuat CATATAN KHOTBAH dengan AI — tema, ayat kunci, poin utama, dan ringkasan — disimpan sebagai file teks.</translation>
    </message>
    <message>
        <source>The transcript is captured whenever detection is running during a recording.</source>
        <translation>Transkrip direkam setiap kali deteksi berjalan selama perekaman.</translation>
    </message>
    <message>
        <source>Outputs, NDI &amp; streaming</source>
        <translation>Output, NDI &amp; streaming</translation>
    </message>
    <message>
        <source>In Screen Setup, map physical displays to outputs (audience / stage). QIV can send the program as NDI to OBS/vMix, record or stream it via RTMP, and take camera / DeckLink SDI / NDI as a video input. Download optional models and Bible packs from Extras Download.</source>
        <translation>Di Penyiapan Layar, petakan layar fisik ke output (audiens / panggung). QIV dapat mengirim program sebagai NDI ke OBS/vMix, merekam atau melakukan streaming lewat RTMP, dan menerima kamera / DeckLink SDI / NDI sebagai input video. Unduh model opsional dan paket Alkitab dari Unduhan Tambahan.</translation>
    </message>
    <message>
        <source>No second monitor? Disable an output and QIV previews it internally so you can rehearse.</source>
        <translation>Tidak punya monitor kedua? Nonaktifkan sebuah output dan QIV menampilkan pratinjaunya di dalam aplikasi agar Anda bisa berlatih.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Lewati</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Berikutnya</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
</context>
<context>
    <name>qiv::OpenSourceLicensesDialog</name>
    <message>
        <source>Open Source Licenses</source>
        <translation>Lisensi Sumber Terbuka</translation>
    </message>
    <message>
        <source>QIV Vavozarar includes the following third-party software.</source>
        <translation>QIV Vavozarar menyertakan perangkat lunak pihak ketiga berikut.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>The licence notices are missing from this copy of QIV Vavozarar — reinstall it to restore them.</source>
        <translation>Pemberitahuan lisensi tidak ada di salinan QIV Vavozarar ini — instal ulang untuk memulihkannya.</translation>
    </message>
</context>
<context>
    <name>qiv::OperatorVoiceController</name>
    <message>
        <source>Voice commands need on-device Whisper, which this build doesn&apos;t include.</source>
        <translation>Perintah suara memerlukan Whisper di perangkat, yang tidak disertakan di versi ini.</translation>
    </message>
    <message>
        <source>Voice commands need a Whisper model. Choose one in Detection Settings.</source>
        <translation>Perintah suara memerlukan model Whisper. Pilih satu di Pengaturan Deteksi.</translation>
    </message>
    <message>
        <source>The voice-command model could not be loaded.</source>
        <translation>Model perintah suara tidak dapat dimuat.</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>Tidak ada mikrofon yang dapat dibuka untuk perintah suara. Pastikan ada yang tersambung dan dipilih di Pengaturan Deteksi.</translation>
    </message>
    <message>
        <source>Heard:</source>
        <translation>Terdengar:</translation>
    </message>
</context>
<context>
    <name>qiv::OutputKindLabel</name>
    <message>
        <source>not connected</source>
        <translation>tidak tersambung</translation>
    </message>
</context>
<context>
    <name>qiv::OutputPanel</name>
    <message>
        <source>Watch what any screen is sending out. Watching never changes what is live or streamed.</source>
        <translation>Lihat apa yang dikirim layar mana pun. Melihat tidak pernah mengubah apa yang tayang atau di-streaming.</translation>
    </message>
    <message>
        <source>TIMERS</source>
        <translation>PEWAKTU</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>PESAN</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>MAKRO</translation>
    </message>
    <message>
        <source>LANES</source>
        <translation>JALUR</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>ZONA</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>ITEM</translation>
    </message>
    <message>
        <source>SHOW</source>
        <translation>TAMPILKAN</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>HITAM</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>OUTPUT</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>BERSIHKAN</translation>
    </message>
    <message>
        <source>Stop showing any content — clears slide, media, blanks, and quick screen.</source>
        <translation>Berhenti menampilkan konten apa pun — membersihkan slide, media, layar hitam, dan layar cepat.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>TAYANG</translation>
    </message>
    <message>
        <source>TAKE</source>
        <translation>TAMPILKAN</translation>
    </message>
    <message>
        <source>Advance to next slide (→)</source>
        <translation>Maju ke slide berikutnya (→)</translation>
    </message>
    <message>
        <source>CLEAR TARGETS</source>
        <translation>BERSIHKAN TARGET</translation>
    </message>
    <message>
        <source>LAYERS</source>
        <translation>LAPISAN</translation>
    </message>
    <message>
        <source>TXT</source>
        <translation>TXT</translation>
    </message>
    <message>
        <source>Hide the slide text on the target output(s). Click again to restore.</source>
        <translation>Sembunyikan teks slide di output target. Klik lagi untuk memulihkan.</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEDIA</translation>
    </message>
    <message>
        <source>Clear the media/video layer on the target output(s). Click again to restore.</source>
        <translation>Bersihkan lapisan media/video di output target. Klik lagi untuk memulihkan.</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>Hide the lower third. Click again to bring it back.</source>
        <translation>Sembunyikan lower third. Klik lagi untuk mengembalikannya.</translation>
    </message>
    <message>
        <source>ALL CLR</source>
        <translation>BRSH SEMUA</translation>
    </message>
    <message>
        <source>Clear all content layers at once (slide, media, video, lower third, messages). Tap again to restore.</source>
        <translation>Bersihkan semua lapisan konten sekaligus (slide, media, video, lower third, pesan). Ketuk lagi untuk memulihkan.</translation>
    </message>
    <message>
        <source>RESTORE</source>
        <translation>PULIHKAN</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>OUTPUT</translation>
    </message>
    <message>
        <source>Hard-disable every %1 output (closes its window). Distinct from CLEAR/BLACK which just blanks the lane.</source>
        <translation>Nonaktifkan sepenuhnya setiap output %1 (menutup jendelanya). Berbeda dengan BERSIHKAN/HITAM yang hanya mengosongkan jalur.</translation>
    </message>
    <message>
        <source>Select a song cue to edit lyric presentation.</source>
        <translation>Pilih item lagu untuk mengedit tampilan liriknya.</translation>
    </message>
    <message>
        <source>LYRICS</source>
        <translation>LIRIK</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>KECEPATAN</translation>
    </message>
    <message>
        <source>Lines per second. 0 leaves it on auto (matcher-driven).</source>
        <translation>Baris per detik. 0 membiarkannya otomatis (diatur pencocok).</translation>
    </message>
    <message>
        <source>Save current state</source>
        <translation>Simpan keadaan saat ini</translation>
    </message>
    <message>
        <source>Capture cursor + look + blank + lane state as a new scene group</source>
        <translation>Rekam kursor + tampilan + layar hitam + keadaan jalur sebagai grup adegan baru</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>Nama adegan</translation>
    </message>
    <message>
        <source>No scene groups defined. Use “Save current state” to capture the live cursor, look, blank, and lane state into a new scene group.</source>
        <translation>Belum ada grup adegan. Gunakan “Simpan keadaan saat ini” untuk merekam kursor tayang, tampilan, layar hitam, dan keadaan jalur ke grup adegan baru.</translation>
    </message>
    <message>
        <source>ROUTE</source>
        <translation>RUTE</translation>
    </message>
    <message>
        <source>Broadcast to every output (audience + stage)</source>
        <translation>Siarkan ke setiap output (audiens + panggung)</translation>
    </message>
    <message>
        <source>Stage display only — operator → speaker channel</source>
        <translation>Hanya layar panggung — saluran operator → pembicara</translation>
    </message>
    <message>
        <source>Audience only — ticker/announcement on the projector</source>
        <translation>Hanya audiens — teks berjalan/pengumuman di proyektor</translation>
    </message>
    <message>
        <source>Type a quick screen message…</source>
        <translation>Ketik pesan layar cepat…</translation>
    </message>
    <message>
        <source>Save current message as a preset</source>
        <translation>Simpan pesan saat ini sebagai prasetel</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Nama prasetel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Quick Screen is live</source>
        <translation>Layar Cepat sedang tayang</translation>
    </message>
    <message>
        <source>PRESETS</source>
        <translation>PRASETEL</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Hapus prasetel</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>TERBARU</translation>
    </message>
    <message>
        <source>CLEAR ALL</source>
        <translation>BERSIHKAN SEMUA</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>DIAM</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(kosong)</translation>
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
        <translation>PEWAKTU PEMBICARA</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>Hentikan Pewaktu</translation>
    </message>
    <message>
        <source>START SPEAKER TIMER</source>
        <translation>MULAI PEWAKTU PEMBICARA</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DURASI</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>s</source>
        <translation>d</translation>
    </message>
    <message>
        <source>START</source>
        <translation>MULAI</translation>
    </message>
    <message>
        <source>TIMER DISPLAY</source>
        <translation>TAMPILAN PEWAKTU</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>UKURAN</translation>
    </message>
    <message>
        <source>TIME-UP</source>
        <translation>WAKTU HABIS</translation>
    </message>
    <message>
        <source>TIME UP</source>
        <translation>WAKTU HABIS</translation>
    </message>
    <message>
        <source>ROUTE %1</source>
        <translation>RUTE %1</translation>
    </message>
    <message>
        <source>CURRENT CUE — AUTO-ADVANCING IN</source>
        <translation>ITEM SAAT INI — MAJU OTOMATIS DALAM</translation>
    </message>
    <message>
        <source>CURRENT CUE — manual advance only</source>
        <translation>ITEM SAAT INI — hanya maju manual</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>Tidak ada item yang tayang</translation>
    </message>
    <message>
        <source>No cues with auto-advance set. Add one in the cue editor (per-cue &quot;Auto Advance&quot; seconds).</source>
        <translation>Belum ada item dengan maju otomatis. Tambahkan di editor item (detik &quot;Maju Otomatis&quot; per item).</translation>
    </message>
    <message>
        <source>AUTO-ADVANCE CUES</source>
        <translation>ITEM MAJU OTOMATIS</translation>
    </message>
    <message>
        <source>TRANSCRIPT</source>
        <translation>TRANSKRIP</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>CATATAN</translation>
    </message>
    <message>
        <source>RE-ID</source>
        <translation>RE-ID</translation>
    </message>
    <message>
        <source>TRANSCRIPT IDLE</source>
        <translation>TRANSKRIP DIAM</translation>
    </message>
    <message>
        <source>Start detection to see live transcription</source>
        <translation>Mulai deteksi untuk melihat transkripsi langsung</translation>
    </message>
    <message>
        <source>Sermon outline, scripture references, key points…</source>
        <translation>Kerangka khotbah, referensi ayat, poin utama…</translation>
    </message>
    <message>
        <source>Operator scratchpad — pre-service reminders, cue tweaks, audio notes…</source>
        <translation>Catatan operator — pengingat sebelum ibadah, penyesuaian item, catatan audio…</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>MIK HILANG</translation>
    </message>
    <message>
        <source>TRANSCRIPT LIVE</source>
        <translation>TRANSKRIP LANGSUNG</translation>
    </message>
    <message>
        <source>The detection microphone is gone. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>Mikrofon deteksi hilang. QIV tidak mendengar apa pun sampai kembali; STOP mengakhiri pendengaran.</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Mendengarkan…</translation>
    </message>
    <message>
        <source>Play / pause (Space)</source>
        <translation>Putar / jeda (Spasi)</translation>
    </message>
    <message>
        <source>Drag to scrub the live video</source>
        <translation>Seret untuk menggeser video yang sedang tayang</translation>
    </message>
    <message>
        <source>Output volume — click to set. This shows the volume, not the signal level.</source>
        <translation>Volume output — klik untuk mengatur. Ini menunjukkan volume, bukan level sinyal.</translation>
    </message>
    <message>
        <source>Loop this video</source>
        <translation>Ulangi video ini</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Bisukan / bunyikan</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>BISU</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>NYALA</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>No zones yet. Open Venues (Ctrl+Shift+V), Initialize a room model, Add Zone, then Switch to this venue.</source>
        <translation>Belum ada zona. Buka Lokasi (Ctrl+Shift+V), Inisialisasi model ruangan, Tambah Zona, lalu Beralih ke lokasi ini.</translation>
    </message>
    <message>
        <source>Slide cuts</source>
        <translation>Per slide</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>Bergulir</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>TANPA SUARA</translation>
    </message>
    <message numerus="yes">
        <source>Trigger %n action(s)</source>
        <translation>
            <numerusform>Jalankan %n aksi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>%n zona</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PastRecordingsDialog</name>
    <message>
        <source>Past Recordings</source>
        <translation>Rekaman Sebelumnya</translation>
    </message>
    <message>
        <source>PAST RECORDINGS</source>
        <translation>REKAMAN SEBELUMNYA</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>No recordings yet.</source>
        <translation>Belum ada rekaman.</translation>
    </message>
    <message>
        <source>Hit the REC button in the toolbar to start one.</source>
        <translation>Tekan tombol REK di bilah alat untuk memulai.</translation>
    </message>
    <message>
        <source>No transcript — run detection while recording to capture it.</source>
        <translation>Tidak ada transkrip — jalankan deteksi saat merekam untuk merekamnya.</translation>
    </message>
    <message numerus="yes">
        <source>%n chapter(s)</source>
        <translation>
            <numerusform>%n bab</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transcript line(s)</source>
        <translation>
            <numerusform>%n baris transkrip</numerusform>
        </translation>
    </message>
    <message>
        <source>Show the audio in the file manager</source>
        <translation>Tampilkan audio di pengelola file</translation>
    </message>
    <message>
        <source>Transcript-only — no audio file.</source>
        <translation>Hanya transkrip — tanpa file audio.</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Teks</translation>
    </message>
    <message>
        <source>Export chapter markers as SRT / VTT.</source>
        <translation>Ekspor penanda bab sebagai SRT / VTT.</translation>
    </message>
    <message>
        <source>No chapter markers — captions would be empty.</source>
        <translation>Tidak ada penanda bab — teks akan kosong.</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transkrip</translation>
    </message>
    <message>
        <source>Export the full spoken transcript as TXT + SRT.</source>
        <translation>Ekspor seluruh transkrip ucapan sebagai TXT + SRT.</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>Menulis…</translation>
    </message>
    <message>
        <source>AI Notes</source>
        <translation>Catatan AI</translation>
    </message>
    <message>
        <source>Generate structured sermon notes from the transcript with AI, saved as a .txt.</source>
        <translation>Buat catatan khotbah yang tersusun dari transkrip dengan AI, disimpan sebagai .txt.</translation>
    </message>
    <message>
        <source>Export Recording Captions</source>
        <translation>Ekspor Teks Rekaman</translation>
    </message>
    <message>
        <source>SubRip captions (*.srt);;WebVTT captions (*.vtt)</source>
        <translation>Teks SubRip (*.srt);;Teks WebVTT (*.vtt)</translation>
    </message>
    <message>
        <source>Captions saved</source>
        <translation>Teks disimpan</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1.</source>
        <translation>Tidak dapat menulis %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write the transcript files.</source>
        <translation>File transkrip tidak dapat ditulis.</translation>
    </message>
    <message>
        <source>Transcript saved</source>
        <translation>Transkrip disimpan</translation>
    </message>
    <message>
        <source>Recording has no captured transcript. Run detection while recording to capture it.</source>
        <translation>Rekaman tidak memiliki transkrip. Jalankan deteksi saat merekam untuk merekamnya.</translation>
    </message>
    <message>
        <source>Sign in to your QIV account to make AI sermon notes.</source>
        <translation>Masuk ke akun QIV Anda untuk membuat catatan khotbah AI.</translation>
    </message>
    <message>
        <source>The recording is too short to make notes from.</source>
        <translation>Rekaman terlalu pendek untuk dibuatkan catatan.</translation>
    </message>
    <message>
        <source>Sign out and sign in again to refresh your QIV account.</source>
        <translation>Keluar lalu masuk lagi untuk menyegarkan akun QIV Anda.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make sermon notes. Check your internet connection and try again.</source>
        <translation>Catatan khotbah tidak dapat dibuat. Periksa koneksi internet Anda dan coba lagi.</translation>
    </message>
    <message>
        <source>Something in this recording looked like an instruction to the AI, so the QIV service refused it. If it was ordinary speech, please tell QIV support.</source>
        <translation>Sesuatu di rekaman ini tampak seperti instruksi untuk AI, jadi layanan QIV menolaknya. Jika itu ucapan biasa, mohon beri tahu dukungan QIV.</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make notes right now. Try again in a moment.</source>
        <translation>Layanan QIV tidak dapat membuat catatan saat ini. Coba lagi sebentar lagi.</translation>
    </message>
    <message>
        <source>SERMON NOTES — %1</source>
        <translation>CATATAN KHOTBAH — %1</translation>
    </message>
    <message>
        <source>Generated by QIV from the recorded transcript.</source>
        <translation>Dibuat oleh QIV dari transkrip rekaman.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save sermon notes: %1</source>
        <translation>Catatan khotbah tidak dapat disimpan: %1</translation>
    </message>
    <message>
        <source>Sermon notes saved</source>
        <translation>Catatan khotbah disimpan</translation>
    </message>
</context>
<context>
    <name>qiv::PixabayBrowserDialog</name>
    <message>
        <source>Stock Media</source>
        <translation>Media Stok</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Gambar</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Search or pick a category.</source>
        <translation>Cari atau pilih kategori.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Pixabay: %1</source>
        <translation>Pixabay: %1</translation>
    </message>
    <message>
        <source>Added to media library: %1</source>
        <translation>Ditambahkan ke pustaka media: %1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Mencari…</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Tidak ada hasil.</translation>
    </message>
    <message>
        <source>Can&apos;t create %1</source>
        <translation>Tidak dapat membuat %1</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Tidak dapat menulis %1</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Mengunduh…</translation>
    </message>
    <message>
        <source>STOCK MEDIA · PIXABAY</source>
        <translation>MEDIA STOK · PIXABAY</translation>
    </message>
    <message>
        <source>Stock media needs a Pixabay API key. Add it as %1 (or the QIV_PIXABAY_KEY env var) — get a free key at %2.</source>
        <translation>Media stok memerlukan kunci API Pixabay. Tambahkan sebagai %1 (atau variabel lingkungan QIV_PIXABAY_KEY) — dapatkan kunci gratis di %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n results — click to add to the media library.</source>
        <translation>
            <numerusform>%n hasil — klik untuk menambahkannya ke pustaka media.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PlanningCenterDialog</name>
    <message>
        <source>Import from Planning Center</source>
        <translation>Impor dari Planning Center</translation>
    </message>
    <message>
        <source>Pull a plan&apos;s order of service in as cues. Read-only — nothing is written back to Planning Center.</source>
        <translation>Ambil susunan ibadah dari sebuah rencana sebagai item. Hanya-baca — tidak ada yang ditulis kembali ke Planning Center.</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>Terhubung ke Planning Center</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Putuskan</translation>
    </message>
    <message>
        <source>Connect Planning Center</source>
        <translation>Hubungkan Planning Center</translation>
    </message>
    <message>
        <source>Sign in with Planning Center in your browser, then return to QIV. Nothing is stored but a revocable access token.</source>
        <translation>Masuk dengan Planning Center di peramban Anda, lalu kembali ke QIV. Yang disimpan hanya token akses yang dapat dicabut.</translation>
    </message>
    <message>
        <source>USE A PERSONAL ACCESS TOKEN INSTEAD</source>
        <translation>GUNAKAN TOKEN AKSES PRIBADI</translation>
    </message>
    <message>
        <source>App ID</source>
        <translation>App ID</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Rahasia</translation>
    </message>
    <message>
        <source>Use Token</source>
        <translation>Gunakan Token</translation>
    </message>
    <message>
        <source>Generate a token →</source>
        <translation>Buat token →</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Ibadah</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Rencana</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Import Plan</source>
        <translation>Impor Rencana</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Menghubungkan…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Pilih…</translation>
    </message>
    <message>
        <source>Loading plans…</source>
        <translation>Memuat rencana…</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Mengimpor…</translation>
    </message>
    <message>
        <source>Waiting for the browser…</source>
        <translation>Menunggu peramban…</translation>
    </message>
    <message>
        <source>The App ID and Secret couldn&apos;t be kept on this computer.</source>
        <translation>App ID dan Rahasia tidak dapat disimpan di komputer ini.</translation>
    </message>
    <message numerus="yes">
        <source>%n service type(s)</source>
        <translation>
            <numerusform>%n jenis ibadah</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plan(s)</source>
        <translation>
            <numerusform>%n rencana</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n item(s) as a new plan.</source>
        <translation>
            <numerusform>%n item diimpor sebagai rencana baru.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PowerPointImporter</name>
    <message>
        <source>Couldn&apos;t open the .pptx.</source>
        <translation>Tidak dapat membuka .pptx.</translation>
    </message>
    <message>
        <source>No slides found in the .pptx.</source>
        <translation>Tidak ada slide di .pptx.</translation>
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
        <translation>Pengelola Khotbah</translation>
    </message>
    <message>
        <source>PREACHING MANAGER</source>
        <translation>PENGELOLA KHOTBAH</translation>
    </message>
    <message>
        <source>OUTLINE</source>
        <translation>KERANGKA</translation>
    </message>
    <message>
        <source>AI ASSIST</source>
        <translation>BANTUAN AI</translation>
    </message>
    <message>
        <source>Outline, scripture references, key points. Saved to the presentation file.</source>
        <translation>Kerangka, referensi ayat, poin utama. Disimpan ke file presentasi.</translation>
    </message>
    <message>
        <source>Anthropic-assisted outline expansion. Sends only what you type below; nothing else.</source>
        <translation>Pengembangan kerangka dengan bantuan Anthropic. Hanya mengirim yang Anda ketik di bawah; tidak ada yang lain.</translation>
    </message>
    <message>
        <source>e.g. Hebrews 11:1-3</source>
        <translation>mis. Ibrani 11:1-3</translation>
    </message>
    <message>
        <source>SCRIPTURE / TEXT</source>
        <translation>AYAT / TEKS</translation>
    </message>
    <message>
        <source>e.g. faith as confidence</source>
        <translation>mis. iman sebagai dasar pengharapan</translation>
    </message>
    <message>
        <source>ANGLE / THEME</source>
        <translation>SUDUT PANDANG / TEMA</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Buat</translation>
    </message>
    <message>
        <source>Append to outline</source>
        <translation>Tambahkan ke kerangka</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
</context>
<context>
    <name>qiv::PreferencesDialog</name>
    <message numerus="yes">
        <source>%n chapter(s) from online Bibles are saved on this computer (%1).</source>
        <translation>
            <numerusform>%n pasal dari Alkitab online tersimpan di komputer ini (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This deletes the %n chapter(s) (%1) saved from online Bibles such as NIV or ESV. Bibles that came with QIV or that you downloaded stay. A deleted chapter downloads again the next time you open it.</source>
        <translation>
            <numerusform>Ini menghapus %n pasal (%1) yang disimpan dari Alkitab online seperti NIV atau ESV. Alkitab yang disertakan QIV atau yang Anda unduh tetap ada. Pasal yang dihapus diunduh lagi saat Anda membukanya berikutnya.</numerusform>
        </translation>
    </message>
    <message>
        <source>Shared Library</source>
        <translation>Pustaka Bersama</translation>
    </message>
    <message>
        <source>Each computer keeps its own screens and audio devices for a venue. Pictures and videos aren&apos;t shared yet: they stay on each computer.</source>
        <translation>Setiap komputer menyimpan layar dan perangkat audionya sendiri untuk sebuah lokasi. Gambar dan video belum dibagikan: tetap di masing-masing komputer.</translation>
    </message>
    <message>
        <source>Sync this computer&apos;s library</source>
        <translation>Sinkronkan pustaka komputer ini</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Sinkronkan sekarang</translation>
    </message>
    <message>
        <source>It never syncs during a service: it waits until the service ends.</source>
        <translation>Tidak pernah sinkron saat ibadah: menunggu sampai ibadah selesai.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferensi</translation>
    </message>
    <message>
        <source>PREFERENCES</source>
        <translation>PREFERENSI</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Umum</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Alkitab</translation>
    </message>
    <message>
        <source>ATEM</source>
        <translation>ATEM</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Tombol pintas</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>LANJUTAN</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Deteksi</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Jaringan</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Pembaruan</translation>
    </message>
    <message>
        <source>Show advanced</source>
        <translation>Tampilkan lanjutan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
</context>
<context>
    <name>qiv::PresentationDialog</name>
    <message>
        <source>Edit Presentation</source>
        <translation>Edit Presentasi</translation>
    </message>
    <message>
        <source>New Presentation</source>
        <translation>Presentasi Baru</translation>
    </message>
    <message>
        <source>EDIT PRESENTATION</source>
        <translation>EDIT PRESENTASI</translation>
    </message>
    <message>
        <source>NEW PRESENTATION</source>
        <translation>PRESENTASI BARU</translation>
    </message>
    <message>
        <source>Updates Library + placed cues</source>
        <translation>Memperbarui Pustaka + item yang ditempatkan</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>Tersimpan di Pustaka</translation>
    </message>
    <message>
        <source>Presentation title</source>
        <translation>Judul presentasi</translation>
    </message>
    <message>
        <source>Add Slide</source>
        <translation>Tambah Slide</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Simpan Perubahan</translation>
    </message>
    <message>
        <source>Add Presentation</source>
        <translation>Tambah Presentasi</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Pindah ke atas</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Pindah ke bawah</translation>
    </message>
    <message>
        <source>Remove slide</source>
        <translation>Hapus slide</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>Slide ini berupa gambar. Gambarnya tetap seperti semula; Anda dapat menambah catatan pembicara.</translation>
    </message>
    <message>
        <source>Words on screen</source>
        <translation>Kata-kata di layar</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>CATATAN PEMBICARA</translation>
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
        <translation>Teks Bersih</translation>
    </message>
    <message>
        <source>Solid Band</source>
        <translation>Pita Solid</translation>
    </message>
    <message>
        <source>Gradient Fade</source>
        <translation>Pudar Gradasi</translation>
    </message>
    <message>
        <source>Parallel Lines</source>
        <translation>Garis Sejajar</translation>
    </message>
    <message>
        <source>Rise &amp; Reveal</source>
        <translation>Naik &amp; Muncul</translation>
    </message>
    <message>
        <source>Word by Word</source>
        <translation>Kata demi kata</translation>
    </message>
    <message>
        <source>Accent Wipe</source>
        <translation>Sapuan Aksen</translation>
    </message>
    <message>
        <source>Lines Draw Out</source>
        <translation>Garis Memanjang</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Muncul perlahan</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Naik</translation>
    </message>
    <message>
        <source>Drop in</source>
        <translation>Jatuh masuk</translation>
    </message>
    <message>
        <source>Slide from left</source>
        <translation>Geser dari kiri</translation>
    </message>
    <message>
        <source>Slide from right</source>
        <translation>Geser dari kanan</translation>
    </message>
    <message>
        <source>Wipe right</source>
        <translation>Sapu ke kanan</translation>
    </message>
    <message>
        <source>Wipe left</source>
        <translation>Sapu ke kiri</translation>
    </message>
    <message>
        <source>Wipe up</source>
        <translation>Sapu ke atas</translation>
    </message>
    <message>
        <source>Wipe down</source>
        <translation>Sapu ke bawah</translation>
    </message>
    <message>
        <source>Emerge upward</source>
        <translation>Timbul ke atas</translation>
    </message>
    <message>
        <source>Emerge downward</source>
        <translation>Timbul ke bawah</translation>
    </message>
    <message>
        <source>Emerge rightward</source>
        <translation>Timbul ke kanan</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>Pop</translation>
    </message>
    <message>
        <source>Grow from centre</source>
        <translation>Membesar dari tengah</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>Dari buram ke fokus</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Hilang perlahan</translation>
    </message>
    <message>
        <source>Drop away</source>
        <translation>Jatuh keluar</translation>
    </message>
    <message>
        <source>Rise away</source>
        <translation>Naik keluar</translation>
    </message>
    <message>
        <source>Slide to left</source>
        <translation>Geser ke kiri</translation>
    </message>
    <message>
        <source>Slide to right</source>
        <translation>Geser ke kanan</translation>
    </message>
    <message>
        <source>Sink downward</source>
        <translation>Tenggelam ke bawah</translation>
    </message>
    <message>
        <source>Sink upward</source>
        <translation>Tenggelam ke atas</translation>
    </message>
    <message>
        <source>Sink leftward</source>
        <translation>Tenggelam ke kiri</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Mengecil</translation>
    </message>
    <message>
        <source>Blur out</source>
        <translation>Memudar buram</translation>
    </message>
    <message>
        <source>Reference Tab</source>
        <translation>Tab Referensi</translation>
    </message>
    <message>
        <source>Quote Card</source>
        <translation>Kartu Kutipan</translation>
    </message>
    <message>
        <source>Wide Band</source>
        <translation>Pita Lebar</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minimal</translation>
    </message>
    <message>
        <source>Tab Drop</source>
        <translation>Tab Jatuh</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Mesin tik</translation>
    </message>
    <message>
        <source>Ribbon Unfold</source>
        <translation>Pita Membuka</translation>
    </message>
    <message>
        <source>Reference First</source>
        <translation>Referensi Dulu</translation>
    </message>
    <message>
        <source>Classic Bar</source>
        <translation>Bilah Klasik</translation>
    </message>
    <message>
        <source>Full-Width Band</source>
        <translation>Pita Selebar Layar</translation>
    </message>
    <message>
        <source>Name Bug</source>
        <translation>Label Nama</translation>
    </message>
    <message>
        <source>Centered Card</source>
        <translation>Kartu Tengah</translation>
    </message>
    <message>
        <source>Wipe Bar</source>
        <translation>Bilah Sapu</translation>
    </message>
    <message>
        <source>Line Draw</source>
        <translation>Gambar Garis</translation>
    </message>
    <message>
        <source>Split Bar</source>
        <translation>Bilah Terbelah</translation>
    </message>
    <message>
        <source>Glass Panel</source>
        <translation>Panel Kaca</translation>
    </message>
    <message>
        <source>Kinetic Type</source>
        <translation>Teks Kinetik</translation>
    </message>
    <message>
        <source>Scripture Tag</source>
        <translation>Label Ayat</translation>
    </message>
    <message>
        <source>Social Handle</source>
        <translation>Akun Media Sosial</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>Teks Berjalan</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruv6Importer</name>
    <message>
        <source>Couldn&apos;t read %1 as text.</source>
        <translation>%1 tidak dapat dibaca sebagai teks.</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv 6 document QIV can read.</source>
        <translation>Bukan dokumen ProRevozoruv 6 yang dapat dibaca QIV.</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvPlaylist</name>
    <message>
        <source>Could not open %1</source>
        <translation>Tidak dapat membuka %1</translation>
    </message>
    <message>
        <source>That .proPlaylist has no playlist data inside it.</source>
        <translation>.proPlaylist itu tidak berisi data daftar putar.</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (unreadable).</source>
        <translation>Bukan daftar putar ProRevozoruv (tidak terbaca).</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (no root).</source>
        <translation>Bukan daftar putar ProRevozoruv (tanpa root).</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvTheme</name>
    <message>
        <source>Could not open %1</source>
        <translation>Tidak dapat membuka %1</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv theme (unreadable).</source>
        <translation>Bukan tema ProRevozoruv (tidak terbaca).</translation>
    </message>
    <message>
        <source>No text elements in that theme.</source>
        <translation>Tidak ada elemen teks di tema itu.</translation>
    </message>
</context>
<context>
    <name>qiv::ProgramChapters</name>
    <message>
        <source>Start</source>
        <translation>Mulai</translation>
    </message>
</context>
<context>
    <name>qiv::ProgramRecorder</name>
    <message>
        <source>Recording didn&apos;t start: %1</source>
        <translation>Perekaman tidak dimulai: %1</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>tidak ada perekam</translation>
    </message>
    <message>
        <source>The recording couldn&apos;t be finished: %1</source>
        <translation>Rekaman tidak dapat diselesaikan: %1</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full.</source>
        <translation>Perekaman berhenti: drive rekaman penuh.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes.</source>
        <translation>Perekaman berhenti: drive rekaman tidak dapat ditulisi lagi.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. The file is saved up to %1.</source>
        <translation>Perekaman berhenti: drive rekaman penuh. File tersimpan sampai %1.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. The file is saved up to %1.</source>
        <translation>Perekaman berhenti: drive rekaman tidak dapat ditulisi lagi. File tersimpan sampai %1.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. Nothing of it could be saved.</source>
        <translation>Perekaman berhenti: drive rekaman penuh. Tidak ada bagian yang dapat disimpan.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. Nothing of it could be saved.</source>
        <translation>Perekaman berhenti: drive rekaman tidak dapat ditulisi lagi. Tidak ada bagian yang dapat disimpan.</translation>
    </message>
</context>
<context>
    <name>qiv::PropOverlayEditorDialog</name>
    <message>
        <source>Logo / Watermark</source>
        <translation>Logo / Tanda Air</translation>
    </message>
    <message>
        <source>LOGO / WATERMARK</source>
        <translation>LOGO / TANDA AIR</translation>
    </message>
    <message>
        <source>Show on output</source>
        <translation>Tampilkan di output</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Belum ada gambar dipilih</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>Pilih Gambar…</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posisi</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Kiri Atas</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Kanan Atas</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Kiri Bawah</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Kanan Bawah</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Tengah</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ukuran</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opasitas</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margin</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>Choose Logo Image</source>
        <translation>Pilih Gambar Logo</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp)</source>
        <translation>Gambar (*.png *.jpg *.jpeg *.gif *.bmp)</translation>
    </message>
</context>
<context>
    <name>qiv::QivDocumentIO</name>
    <message>
        <source>Imported “%1” to the running order</source>
        <translation>“%1” diimpor ke susunan ibadah</translation>
    </message>
    <message>
        <source>Imported “%1” to the Library</source>
        <translation>“%1” diimpor ke Pustaka</translation>
    </message>
    <message>
        <source>“%1” has no songs QIV could read</source>
        <translation>“%1” tidak berisi lagu yang dapat dibaca QIV</translation>
    </message>
    <message>
        <source>Imported theme “%1”</source>
        <translation>Tema “%1” diimpor</translation>
    </message>
    <message>
        <source>Imported %1 · %2 · %3 from %4</source>
        <translation>%1 · %2 · %3 diimpor dari %4</translation>
    </message>
    <message>
        <source>Current Service</source>
        <translation>Ibadah Saat Ini</translation>
    </message>
    <message>
        <source>The running order at backup time</source>
        <translation>Susunan ibadah saat pencadangan</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 to Documents › QIV Vavozarar</source>
        <translation>%1 · %2 · %3 dicadangkan ke Dokumen › QIV Vavozarar</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 · %4 to Documents › QIV Vavozarar</source>
        <translation>%1 · %2 · %3 · %4 dicadangkan ke Dokumen › QIV Vavozarar</translation>
    </message>
    <message>
        <source>%1 — %2 couldn&apos;t be written</source>
        <translation>%1 — %2 tidak dapat ditulis</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1</source>
        <translation>Tidak dapat menulis %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a staging folder</source>
        <translation>Folder sementara tidak dapat dibuat</translation>
    </message>
    <message>
        <source>a licensed translation</source>
        <translation>terjemahan berlisensi</translation>
    </message>
    <message>
        <source>[%1 — licensed translation; text not exported. Open this item in QIV Vavozarar to display the text.]</source>
        <translation>[%1 — terjemahan berlisensi; teks tidak diekspor. Buka item ini di QIV Vavozarar untuk menampilkan teksnya.]</translation>
    </message>
    <message numerus="yes">
        <source>Imported service “%1” · %n song(s)</source>
        <translation>
            <numerusform>Ibadah “%1” diimpor · %n lagu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>%n lagu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>%n tema</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s)</source>
        <translation>
            <numerusform>%n ibadah</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>%n presentasi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::QuickScreensDialog</name>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>Layar Cepat</translation>
    </message>
    <message>
        <source>QUICK SCREEN</source>
        <translation>LAYAR CEPAT</translation>
    </message>
    <message>
        <source>Text to push</source>
        <translation>Teks yang dikirim</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Rute</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>Audiens</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Panggung</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>TERBARU</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Bersihkan</translation>
    </message>
    <message>
        <source>Type a message above to start a recent shelf.</source>
        <translation>Ketik pesan di atas untuk memulai daftar terbaru.</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>Bersihkan layar</translation>
    </message>
    <message>
        <source>Push to audience</source>
        <translation>Kirim ke audiens</translation>
    </message>
    <message>
        <source>Push to stage</source>
        <translation>Kirim ke panggung</translation>
    </message>
    <message>
        <source>Push to all screens</source>
        <translation>Kirim ke semua layar</translation>
    </message>
</context>
<context>
    <name>qiv::ReadingPlansDialog</name>
    <message>
        <source>Reading Plans</source>
        <translation>Rencana Bacaan</translation>
    </message>
    <message>
        <source>READING PLANS</source>
        <translation>RENCANA BACAAN</translation>
    </message>
    <message>
        <source>Bible in a Year</source>
        <translation>Alkitab dalam Setahun</translation>
    </message>
    <message>
        <source>Tandem</source>
        <translation>Paralel</translation>
    </message>
    <message>
        <source>Psalms &amp; Proverbs (30-day)</source>
        <translation>Mazmur &amp; Amsal (30 hari)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>TODAY · DAY %1</source>
        <translation>HARI INI · HARI %1</translation>
    </message>
    <message>
        <source>Added ✓</source>
        <translation>Ditambahkan ✓</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Add cue</source>
        <translation>Tambah item</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingExtrasSection</name>
    <message>
        <source>Save to</source>
        <translation>Simpan ke</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Pilih…</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>Pakai Bawaan</translation>
    </message>
    <message>
        <source>The chosen folder can&apos;t be reached (is the drive plugged in?). Recordings go to the default folder until it is back.</source>
        <translation>Folder yang dipilih tidak dapat dijangkau (apakah drive-nya tersambung?). Rekaman masuk ke folder bawaan sampai folder itu kembali.</translation>
    </message>
    <message>
        <source>Split files</source>
        <translation>Pecah file</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Tidak pernah</translation>
    </message>
    <message>
        <source>By size</source>
        <translation>Menurut ukuran</translation>
    </message>
    <message>
        <source>By length</source>
        <translation>Menurut durasi</translation>
    </message>
    <message>
        <source>A long recording is saved as several files, one after another, with nothing lost between them.</source>
        <translation>Rekaman panjang disimpan sebagai beberapa file berurutan, tanpa ada yang hilang di antaranya.</translation>
    </message>
    <message>
        <source>Also record each screen (ISO)</source>
        <translation>Rekam juga setiap layar (ISO)</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Gunakan Folder Ini</translation>
    </message>
    <message>
        <source>No screens set up yet.</source>
        <translation>Belum ada layar yang disiapkan.</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>transparan</translation>
    </message>
    <message>
        <source>QIV Recordings (default)</source>
        <translation>Rekaman QIV (bawaan)</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 mnt</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n screen(s), each to its own file.</source>
        <translation>
            <numerusform>Merekam %n layar, masing-masing ke file tersendiri.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n screen file(s).</source>
        <translation>
            <numerusform>%n file layar disimpan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Starts and stops with Record Program. Every file begins on the same frame.</source>
        <translation>Mulai dan berhenti bersama Rekam Program. Setiap file dimulai pada frame yang sama.</translation>
    </message>
    <message numerus="yes">
        <source>The last recording was saved as %n files.</source>
        <translation>
            <numerusform>Rekaman terakhir disimpan sebagai %n file.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracks</name>
    <message>
        <source>the separate audio tracks did not open</source>
        <translation>trek audio terpisah tidak terbuka</translation>
    </message>
    <message>
        <source>couldn&apos;t put the chaptered file in place</source>
        <translation>file berbab tidak dapat dipasang di tempatnya</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file for chapters</source>
        <translation>file tidak dapat dibuka ulang untuk bab</translation>
    </message>
    <message>
        <source>couldn&apos;t read the file for chapters</source>
        <translation>file tidak dapat dibaca untuk bab</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the chaptered file</source>
        <translation>file berbab tidak dapat disiapkan</translation>
    </message>
    <message>
        <source>couldn&apos;t copy the streams</source>
        <translation>stream tidak dapat disalin</translation>
    </message>
    <message>
        <source>couldn&apos;t write the chaptered file</source>
        <translation>file berbab tidak dapat ditulis</translation>
    </message>
    <message>
        <source>couldn&apos;t start the chaptered file</source>
        <translation>file berbab tidak dapat dimulai</translation>
    </message>
    <message>
        <source>couldn&apos;t finish the chaptered file</source>
        <translation>file berbab tidak dapat diselesaikan</translation>
    </message>
    <message>
        <source>the parts of the recording don&apos;t match</source>
        <translation>bagian-bagian rekaman tidak cocok</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracksSection</name>
    <message>
        <source>Separate audio tracks</source>
        <translation>Trek audio terpisah</translation>
    </message>
    <message>
        <source>Track 1 the program mix, track 2 the microphone alone, track 3 QIV’s sound alone — for editing afterwards. Players play track 1. Recordings mark a chapter at every cue.</source>
        <translation>Trek 1 campuran program, trek 2 hanya mikrofon, trek 3 hanya suara QIV — untuk diedit nanti. Pemutar memutar trek 1. Rekaman memberi penanda bab di setiap item.</translation>
    </message>
</context>
<context>
    <name>qiv::ReferenceScannerDialog</name>
    <message>
        <source>Drop a bulletin image here or pick a file.</source>
        <translation>Jatuhkan gambar warta jemaat di sini atau pilih file.</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>Pemindai Referensi</translation>
    </message>
    <message>
        <source>Pick image…</source>
        <translation>Pilih gambar…</translation>
    </message>
    <message>
        <source>Paste text instead</source>
        <translation>Tempel teks saja</translation>
    </message>
    <message>
        <source>Paste or type the bulletin text — references are detected as you edit.</source>
        <translation>Tempel atau ketik teks warta — referensi dikenali saat Anda mengedit.</translation>
    </message>
    <message numerus="yes">
        <source>%n REF(S) DETECTED</source>
        <translation>
            <numerusform>%n REFERENSI TERDETEKSI</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick different…</source>
        <translation>Pilih yang lain…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Pick image</source>
        <translation>Pilih gambar</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</source>
        <translation>Gambar (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the image.</source>
        <translation>Gambar tidak dapat dibaca.</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Memindai…</translation>
    </message>
    <message>
        <source>This computer can&apos;t read text from pictures: no text recognition language is installed. Install the Tesseract language data (the tesseract-ocr-eng package, or the one for your language), or paste the bulletin&apos;s text below.</source>
        <translation>Komputer ini tidak dapat membaca teks dari gambar: belum ada bahasa pengenalan teks yang terpasang. Instal data bahasa Tesseract (paket tesseract-ocr-eng, atau paket untuk bahasa Anda), atau tempel teks warta di bawah.</translation>
    </message>
    <message>
        <source>Add as scripture cue</source>
        <translation>Tambah sebagai item ayat</translation>
    </message>
    <message>
        <source>REFERENCE SCANNER</source>
        <translation>PEMINDAI REFERENSI</translation>
    </message>
    <message>
        <source>RECOGNIZED TEXT</source>
        <translation>TEKS YANG DIKENALI</translation>
    </message>
</context>
<context>
    <name>qiv::ReflowEditorDialog</name>
    <message>
        <source>Reflow</source>
        <translation>Susun ulang</translation>
    </message>
    <message>
        <source>REFLOW</source>
        <translation>SUSUN ULANG</translation>
    </message>
    <message>
        <source>(no live cue)</source>
        <translation>(tidak ada item yang tayang)</translation>
    </message>
    <message>
        <source>Add section</source>
        <translation>Tambah bagian</translation>
    </message>
    <message>
        <source>Changes save as you type.</source>
        <translation>Perubahan tersimpan saat Anda mengetik.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>Label bagian</translation>
    </message>
    <message>
        <source>Delete this section</source>
        <translation>Hapus bagian ini</translation>
    </message>
</context>
<context>
    <name>qiv::RemoteApprovalBanner</name>
    <message>
        <source>Every phone that waits is listed in Preferences › Network.</source>
        <translation>Setiap ponsel yang menunggu tercantum di Preferensi › Jaringan.</translation>
    </message>
    <message>
        <source>PHONE REMOTE</source>
        <translation>REMOTE PONSEL</translation>
    </message>
    <message>
        <source>Until you answer, it can do nothing.</source>
        <translation>Sampai Anda menjawab, ponsel ini tidak dapat berbuat apa-apa.</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Tolak</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Izinkan</translation>
    </message>
    <message>
        <source>Allow ‘%1’ to control QIV?</source>
        <translation>Izinkan ‘%1’ mengontrol QIV?</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 lagi</translation>
    </message>
</context>
<context>
    <name>qiv::RemotePhonesPanel</name>
    <message>
        <source>Phone remote</source>
        <translation>Remote ponsel</translation>
    </message>
    <message>
        <source>Let phones connect (QIV Vavozarar Remote)</source>
        <translation>Izinkan ponsel terhubung (QIV Vavozarar Remote)</translation>
    </message>
    <message>
        <source>Off closes every phone’s connection.</source>
        <translation>Mati menutup koneksi setiap ponsel.</translation>
    </message>
    <message>
        <source>Approve new phones automatically</source>
        <translation>Setujui ponsel baru secara otomatis</translation>
    </message>
    <message>
        <source>Any phone on this network could then control QIV.</source>
        <translation>Maka ponsel mana pun di jaringan ini dapat mengontrol QIV.</translation>
    </message>
    <message>
        <source>A phone is recognised by its network address — if it gets a new one, it asks again.</source>
        <translation>Ponsel dikenali dari alamat jaringannya — jika mendapat alamat baru, ponsel akan bertanya lagi.</translation>
    </message>
    <message>
        <source>Waiting for approval</source>
        <translation>Menunggu persetujuan</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Tolak</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Izinkan</translation>
    </message>
    <message>
        <source>Approved phones</source>
        <translation>Ponsel yang disetujui</translation>
    </message>
    <message>
        <source>No phones approved yet.</source>
        <translation>Belum ada ponsel yang disetujui.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Turned away this session</source>
        <translation>Ditolak di sesi ini</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvEngine</name>
    <message>
        <source>Lower Third — Static</source>
        <translation>Lower Third — Statis</translation>
    </message>
    <message>
        <source>Lower Third — Animated</source>
        <translation>Lower Third — Animasi</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvWindow</name>
    <message>
        <source>Vavozarar View</source>
        <translation>Tampilan Vavozarar</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>SEKARANG</translation>
    </message>
    <message>
        <source>The audience screen is black.</source>
        <translation>Layar audiens hitam.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>BERIKUTNYA</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>CATATAN PEMBICARA</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Sebelumnya</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Berikutnya</translation>
    </message>
    <message>
        <source>Follow by voice</source>
        <translation>Ikuti dengan suara</translation>
    </message>
    <message>
        <source>Advance the slides as you talk through your notes. Start listening first.</source>
        <translation>Memajukan slide saat Anda berbicara mengikuti catatan. Mulai mendengarkan dulu.</translation>
    </message>
    <message>
        <source>Notes size</source>
        <translation>Ukuran catatan</translation>
    </message>
    <message>
        <source>Smaller notes</source>
        <translation>Catatan lebih kecil</translation>
    </message>
    <message>
        <source>Larger notes</source>
        <translation>Catatan lebih besar</translation>
    </message>
    <message>
        <source>Nothing on screen</source>
        <translation>Tidak ada di layar</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>Slide %1 dari %2</translation>
    </message>
    <message>
        <source>No notes for this slide.</source>
        <translation>Tidak ada catatan untuk slide ini.</translation>
    </message>
    <message>
        <source>SEARCHING</source>
        <translation>MENCARI</translation>
    </message>
    <message>
        <source>FOLLOWING</source>
        <translation>MENGIKUTI</translation>
    </message>
    <message>
        <source>OFF SCRIPT</source>
        <translation>DI LUAR NASKAH</translation>
    </message>
    <message>
        <source>No timer running</source>
        <translation>Tidak ada pewaktu berjalan</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>LEWAT %1</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>BERIKUTNYA DALAM %1</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpDestination</name>
    <message>
        <source>the server refused the stream — check the stream key</source>
        <translation>server menolak stream — periksa kunci stream</translation>
    </message>
    <message>
        <source>the WHIP server refused the stream or the WebRTC connection failed — check the address and token</source>
        <translation>server WHIP menolak stream atau koneksi WebRTC gagal — periksa alamat dan token</translation>
    </message>
    <message>
        <source>the server refused the stream</source>
        <translation>server menolak stream</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>FFmpeg di versi ini tidak punya SRT (perlu dibangun ulang dengan libsrt)</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no WHIP (it needs rebuilding with the whip muxer)</source>
        <translation>FFmpeg di versi ini tidak punya WHIP (perlu dibangun ulang dengan muxer whip)</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the stream</source>
        <translation>stream tidak dapat disiapkan</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>penyiapan video gagal</translation>
    </message>
    <message>
        <source>audio setup failed</source>
        <translation>penyiapan audio gagal</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>sambung ulang menyerah</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpStreamOutput</name>
    <message>
        <source>no %1 encoder opened on this PC (%2)</source>
        <translation>tidak ada encoder %1 yang terbuka di PC ini (%2)</translation>
    </message>
    <message>
        <source>Destination %1</source>
        <translation>Tujuan %1</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — RTMP here carries H.264 only; give this destination its own H.264 output</source>
        <translation>tujuan tidak menerima codec ini — RTMP di sini hanya membawa H.264; beri tujuan ini output H.264 tersendiri</translation>
    </message>
    <message>
        <source>this PC couldn&apos;t start its encoder — %1</source>
        <translation>PC ini tidak dapat memulai encoder-nya — %1</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no Opus encoder for WHIP</source>
        <translation>FFmpeg di versi ini tidak punya encoder Opus untuk WHIP</translation>
    </message>
</context>
<context>
    <name>qiv::SceneGoLiveQuestion</name>
    <message>
        <source>Go live now?</source>
        <translation>Mulai tayang sekarang?</translation>
    </message>
    <message>
        <source>Scene “%1” has switched. Going live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>Adegan “%1” telah berganti. Mulai tayang memakai tujuan dan pengaturan panel Streaming.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Jangan sekarang</translation>
    </message>
</context>
<context>
    <name>qiv::ScreenSetupDialog</name>
    <message>
        <source>Stage Layout</source>
        <translation>Tata Letak Panggung</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Kiri</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Kanan</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Tengah</translation>
    </message>
    <message>
        <source>%1° left</source>
        <translation>%1° ke kiri</translation>
    </message>
    <message>
        <source>%1° right</source>
        <translation>%1° ke kanan</translation>
    </message>
    <message>
        <source>Pick your headphones in the Headphones row first.</source>
        <translation>Pilih headphone Anda dulu di baris Headphone.</translation>
    </message>
    <message>
        <source>The headphones aren’t connected — plug them in, or pick them again in the Headphones row.</source>
        <translation>Headphone tidak tersambung — colokkan, atau pilih lagi di baris Headphone.</translation>
    </message>
    <message>
        <source>The headphones’ outputs are taken by %1 — move it to another output.</source>
        <translation>Output headphone dipakai oleh %1 — pindahkan ke output lain.</translation>
    </message>
    <message>
        <source>The headphones aren’t routed yet — pick their device and free outputs first.</source>
        <translation>Headphone belum dirutekan — pilih dulu perangkatnya dan output yang kosong.</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>Headphone</translation>
    </message>
    <message>
        <source>Front-of-house</source>
        <translation>Sound ruangan</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>Monitor panggung</translation>
    </message>
    <message>
        <source>default</source>
        <translation>bawaan</translation>
    </message>
    <message>
        <source>Screen Setup</source>
        <translation>Penyiapan Layar</translation>
    </message>
    <message>
        <source>Assign each output to a physical display, or leave unassigned to run windowed.</source>
        <translation>Tetapkan setiap output ke layar fisik, atau biarkan tidak ditetapkan untuk berjalan di jendela.</translation>
    </message>
    <message>
        <source>Identify: Screens</source>
        <translation>Identifikasi: Layar</translation>
    </message>
    <message>
        <source>Flash a number on each connected display.</source>
        <translation>Menampilkan nomor sekilas di setiap layar yang tersambung.</translation>
    </message>
    <message>
        <source>Identify: Outputs</source>
        <translation>Identifikasi: Output</translation>
    </message>
    <message>
        <source>Flash each assigned output&apos;s role on its display.</source>
        <translation>Menampilkan sekilas peran setiap output yang ditetapkan di layarnya.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>Click to choose where this screen goes</source>
        <translation>Klik untuk memilih ke mana layar ini dikirim</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Layar</translation>
    </message>
    <message>
        <source> · primary</source>
        <translation> · utama</translation>
    </message>
    <message>
        <source>  ADVANCED — RENDERER · NDI</source>
        <translation>  LANJUTAN — RENDERER · NDI</translation>
    </message>
    <message>
        <source>Out %1</source>
        <translation>Out %1</translation>
    </message>
    <message>
        <source>Which outputs of the device this feed uses</source>
        <translation>Output perangkat mana yang dipakai umpan ini</translation>
    </message>
    <message>
        <source>Stereo pair</source>
        <translation>Pasangan stereo</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Test tone</source>
        <translation>Nada uji</translation>
    </message>
    <message>
        <source>Plays a 2-second 1 kHz tone on these outputs only, so you can hear where they go.</source>
        <translation>Memutar nada 1 kHz selama 2 detik hanya di output ini, agar Anda dapat mendengar ke mana arahnya.</translation>
    </message>
    <message>
        <source>That output isn’t routed yet — pick a device and free outputs first.</source>
        <translation>Output itu belum dirutekan — pilih dulu perangkat dan output yang kosong.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Berhenti</translation>
    </message>
    <message>
        <source>Test voice</source>
        <translation>Suara uji</translation>
    </message>
    <message>
        <source>OUTPUT ROUTING</source>
        <translation>RUTE OUTPUT</translation>
    </message>
    <message>
        <source>Spatial Audio</source>
        <translation>Audio Spasial</translation>
    </message>
    <message>
        <source>Hear the service in headphones as if you were in the room. The speakers aren&apos;t affected.</source>
        <translation>Dengarkan ibadah di headphone seolah Anda berada di ruangan. Pengeras suara tidak terpengaruh.</translation>
    </message>
    <message>
        <source>Assigned device not connected</source>
        <translation>Perangkat yang ditetapkan tidak tersambung</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Bawaan sistem</translation>
    </message>
    <message>
        <source>Congregation speakers — media and video audio.</source>
        <translation>Pengeras suara jemaat — audio media dan video.</translation>
    </message>
    <message>
        <source>Stage wedge / IEM feed. The same cue, its own device.</source>
        <translation>Monitor panggung / umpan IEM. Item yang sama, perangkatnya sendiri.</translation>
    </message>
    <message>
        <source>Where the spatial mix plays</source>
        <translation>Tempat mix spasial diputar</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>TERJEMAHAN</translation>
    </message>
    <message>
        <source>No device</source>
        <translation>Tidak ada perangkat</translation>
    </message>
    <message>
        <source>In the headphones:</source>
        <translation>Di headphone:</translation>
    </message>
    <message>
        <source>Choose where this language sounds in the headphones</source>
        <translation>Pilih di mana bahasa ini terdengar di headphone</translation>
    </message>
    <message>
        <source>Plays a short sound in the headphones from where the slider points. Move the slider while it plays.</source>
        <translation>Memutar bunyi pendek di headphone dari arah yang ditunjuk penggeser. Geser saat bunyi diputar.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Hapus %1</translation>
    </message>
    <message>
        <source>Language code (es, fr, yo…)</source>
        <translation>Kode bahasa (es, fr, yo…)</translation>
    </message>
    <message>
        <source>Add language</source>
        <translation>Tambah bahasa</translation>
    </message>
    <message>
        <source>Use a language code: letters, digits and “-”, at most 16.</source>
        <translation>Gunakan kode bahasa: huruf, angka, dan “-”, paling banyak 16.</translation>
    </message>
    <message>
        <source>%1 is already listed.</source>
        <translation>%1 sudah ada di daftar.</translation>
    </message>
    <message>
        <source>Routing only — QIV does not record an interpreter&apos;s microphone.</source>
        <translation>Hanya perutean — QIV tidak merekam mikrofon penerjemah.</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Panggung</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>Audiens</translation>
    </message>
    <message>
        <source>Windowed — no display assigned</source>
        <translation>Jendela — tidak ada layar ditetapkan</translation>
    </message>
    <message>
        <source>Remove this output</source>
        <translation>Hapus output ini</translation>
    </message>
    <message>
        <source>Screen Color</source>
        <translation>Warna Layar</translation>
    </message>
    <message>
        <source>NDI — “%1” on the network</source>
        <translation>NDI — “%1” di jaringan</translation>
    </message>
    <message>
        <source>Spout — “%1” on this PC</source>
        <translation>Spout — “%1” di PC ini</translation>
    </message>
    <message>
        <source>Not in use — nothing opens</source>
        <translation>Tidak dipakai — tidak ada yang terbuka</translation>
    </message>
    <message>
        <source>Windowed — a window on this PC</source>
        <translation>Jendela — sebuah jendela di PC ini</translation>
    </message>
    <message>
        <source>Spout — share with apps on this PC</source>
        <translation>Spout — bagikan dengan aplikasi di PC ini</translation>
    </message>
    <message>
        <source>NDI — send over the network</source>
        <translation>NDI — kirim lewat jaringan</translation>
    </message>
    <message>
        <source>TRANSPARENCY</source>
        <translation>TRANSPARANSI</translation>
    </message>
    <message>
        <source>An ordinary feed draws on black, which a switcher cannot key. Sent with transparency, whatever this screen&apos;s Look does not draw comes through clear, so the switcher lays it over camera.</source>
        <translation>Umpan biasa digambar di atas hitam, yang tidak dapat di-key oleh switcher. Jika dikirim dengan transparansi, apa pun yang tidak digambar oleh Tampilan layar ini akan tembus, sehingga switcher dapat menaruhnya di atas kamera.</translation>
    </message>
    <message>
        <source>Off — draw on black</source>
        <translation>Mati — gambar di atas hitam</translation>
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
        <translation>Kebanyakan penerima NDI mengharapkan Straight. Pilih Premultiplied hanya jika penerima Anda memintanya — jika tidak, tepi lembut akan terlalu gelap saat di-key.</translation>
    </message>
    <message>
        <source>Send audio</source>
        <translation>Kirim audio</translation>
    </message>
    <message>
        <source>Carries the program sound with this screen — QIV’s sound and the stream input, as the Stream panel mixes them.</source>
        <translation>Membawa suara program bersama layar ini — suara QIV dan input streaming, sebagaimana dicampur panel Streaming.</translation>
    </message>
    <message>
        <source>Follow the live layout</source>
        <translation>Ikuti tata letak tayang</translation>
    </message>
    <message>
        <source>Leave this following the live layout unless this screen needs its own.</source>
        <translation>Biarkan ini mengikuti tata letak tayang kecuali layar ini perlu tata letaknya sendiri.</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Perangkat Keras</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Warna</translation>
    </message>
    <message>
        <source>Corner Pin</source>
        <translation>Corner Pin</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Lapisan</translation>
    </message>
    <message>
        <source>Stage Theme</source>
        <translation>Tema Panggung</translation>
    </message>
    <message>
        <source>STAGE THEME</source>
        <translation>TEMA PANGGUNG</translation>
    </message>
    <message>
        <source>Override the theme for this stage output. Useful when the speaker confidence monitor needs larger text, simplified layout, or a different colour scheme than the audience.</source>
        <translation>Timpa tema untuk output panggung ini. Berguna saat monitor pembicara perlu teks lebih besar, tata letak lebih sederhana, atau skema warna yang berbeda dari audiens.</translation>
    </message>
    <message>
        <source>Same as Audience</source>
        <translation>Sama seperti Audiens</translation>
    </message>
    <message>
        <source>DISPLAY MODE</source>
        <translation>MODE TAMPILAN</translation>
    </message>
    <message>
        <source>Recommended for multi-display rigs.</source>
        <translation>Disarankan untuk perangkat dengan banyak layar.</translation>
    </message>
    <message>
        <source>Removed “%1”</source>
        <translation>“%1” dihapus</translation>
    </message>
    <message>
        <source>Test Patterns…</source>
        <translation>Pola Uji…</translation>
    </message>
    <message>
        <source>Flashes a test pattern on the selected output&apos;s assigned display.</source>
        <translation>Menampilkan pola uji di layar yang ditetapkan untuk output terpilih.</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Ganti nama…</translation>
    </message>
    <message>
        <source>Add to the %1 role: a new screen with its own content, or another destination for the screen you already have.</source>
        <translation>Tambah ke peran %1: layar baru dengan kontennya sendiri, atau tujuan lain untuk layar yang sudah Anda punya.</translation>
    </message>
    <message>
        <source>New screen — its own layers and theme</source>
        <translation>Layar baru — lapisan dan tema sendiri</translation>
    </message>
    <message>
        <source>Another output — same content, second destination</source>
        <translation>Output lain — konten sama, tujuan kedua</translation>
    </message>
    <message>
        <source>Turn every %1 output on or off</source>
        <translation>Nyalakan atau matikan setiap output %1</translation>
    </message>
    <message>
        <source>Turned every %1 output on</source>
        <translation>Setiap output %1 dinyalakan</translation>
    </message>
    <message>
        <source>Turned every %1 output off</source>
        <translation>Setiap output %1 dimatikan</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atur ulang</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>OUTPUT</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Jendela</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>UKURAN</translation>
    </message>
    <message>
        <source>ASPECT RATIO</source>
        <translation>RASIO ASPEK</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Urungkan</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Tunggal</translation>
    </message>
    <message>
        <source>Single: this output shows the whole picture.</source>
        <translation>Tunggal: output ini menampilkan seluruh gambar.</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Cermin</translation>
    </message>
    <message>
        <source>Mirror: this output shows the same picture as the others.</source>
        <translation>Cermin: output ini menampilkan gambar yang sama dengan yang lain.</translation>
    </message>
    <message>
        <source>Grouped</source>
        <translation>Berkelompok</translation>
    </message>
    <message>
        <source>Grouped: this output shows one slice of the picture. Set which slice below.</source>
        <translation>Berkelompok: output ini menampilkan satu potongan gambar. Atur potongannya di bawah.</translation>
    </message>
    <message>
        <source>stage</source>
        <translation>panggung</translation>
    </message>
    <message>
        <source>audience</source>
        <translation>audiens</translation>
    </message>
    <message>
        <source>Pick a second %1 display.</source>
        <translation>Pilih layar %1 kedua.</translation>
    </message>
    <message>
        <source>No other display is connected.</source>
        <translation>Tidak ada layar lain yang tersambung.</translation>
    </message>
    <message>
        <source>Fewer / earlier</source>
        <translation>Lebih sedikit / lebih awal</translation>
    </message>
    <message>
        <source>More / later</source>
        <translation>Lebih banyak / lebih akhir</translation>
    </message>
    <message>
        <source>SPLIT SLICE</source>
        <translation>POTONGAN</translation>
    </message>
    <message>
        <source>Slice %1 / %2</source>
        <translation>Potongan %1 / %2</translation>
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
        <translation>Geser X</translation>
    </message>
    <message>
        <source>Pan Y</source>
        <translation>Geser Y</translation>
    </message>
    <message>
        <source>Edge blend</source>
        <translation>Edge blend</translation>
    </message>
    <message>
        <source>Edge blend %1% softens inner boundaries.</source>
        <translation>Edge blend %1% menghaluskan batas dalam.</translation>
    </message>
    <message>
        <source>Hard-cut at slice boundaries.</source>
        <translation>Potongan tegas di batas potongan.</translation>
    </message>
    <message>
        <source>Configure other group displays similarly.</source>
        <translation>Atur layar grup lainnya dengan cara yang sama.</translation>
    </message>
    <message>
        <source>Split with its mirror displays (the older wall setting): this display is slice 1 of %1.</source>
        <translation>Dibagi dengan layar cerminnya (pengaturan dinding lama): layar ini adalah potongan 1 dari %1.</translation>
    </message>
    <message>
        <source>Press Grouped to set this display&apos;s slice here; its mirror displays then show the whole picture. To split across more displays, add them with + → Another output and set each to Grouped.</source>
        <translation>Tekan Berkelompok untuk mengatur potongan layar ini di sini; layar cerminnya lalu menampilkan seluruh gambar. Untuk membagi ke lebih banyak layar, tambahkan dengan + → Output lain dan atur masing-masing ke Berkelompok.</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Sumbu</translation>
    </message>
    <message>
        <source>Not routed</source>
        <translation>Belum dirutekan</translation>
    </message>
    <message>
        <source>The front-of-house device</source>
        <translation>Perangkat sound ruangan</translation>
    </message>
    <message>
        <source>(missing — %1…)</source>
        <translation>(hilang — %1…)</translation>
    </message>
    <message>
        <source>%1: its audio device isn’t connected — silent.</source>
        <translation>%1: perangkat audionya tidak tersambung — senyap.</translation>
    </message>
    <message>
        <source>%1: outputs %2 don’t exist on that device (it has %3) — silent.</source>
        <translation>%1: output %2 tidak ada di perangkat itu (perangkat punya %3) — senyap.</translation>
    </message>
    <message>
        <source>%1: those outputs are already used by %2 — silent.</source>
        <translation>%1: output itu sudah dipakai oleh %2 — senyap.</translation>
    </message>
    <message>
        <source>%1: too many zones or languages — not routed.</source>
        <translation>%1: terlalu banyak zona atau bahasa — tidak dirutekan.</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>ZONA</translation>
    </message>
    <message>
        <source>Each zone plays only on its own outputs, delayed to line up with the main speakers. A zone with no outputs is silent.</source>
        <translation>Setiap zona hanya berbunyi di output-nya sendiri, ditunda agar selaras dengan pengeras suara utama. Zona tanpa output akan senyap.</translation>
    </message>
    <message>
        <source>Headphones: Off — pick your headphones in that row to hear Spatial Audio.</source>
        <translation>Headphone: Mati — pilih headphone Anda di baris itu untuk mendengar Audio Spasial.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Layar</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>RENDERER</source>
        <translation>RENDERER</translation>
    </message>
    <message>
        <source>Draw without the graphics card</source>
        <translation>Gambar tanpa kartu grafis</translation>
    </message>
    <message>
        <source>Slower, and it fixes an output that is black, torn or flickering on a machine whose graphics driver cannot be trusted. Takes effect when QIV Vavozarar restarts.</source>
        <translation>Lebih lambat, tetapi memperbaiki output yang hitam, sobek, atau berkedip pada komputer yang driver grafisnya tidak dapat diandalkan. Berlaku setelah QIV Vavozarar dimulai ulang.</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Run the NDI install step, then relaunch QIV.</source>
        <translation>NDI SDK belum terinstal. Jalankan langkah instalasi NDI, lalu buka ulang QIV.</translation>
    </message>
    <message>
        <source>Any screen can be an NDI feed: select it on the left, click its destination box, and choose NDI. It is sent under that screen&apos;s name, stage screens included.</source>
        <translation>Layar mana pun bisa menjadi sumber NDI: pilih di sebelah kiri, klik kotak tujuannya, lalu pilih NDI. Layar itu dikirim dengan namanya sendiri, termasuk layar panggung.</translation>
    </message>
    <message>
        <source>Overlay source with transparency</source>
        <translation>Sumber overlay dengan transparansi</translation>
    </message>
    <message>
        <source>Lower thirds and logo only, on a transparent background, for vMix, OBS, ATEM or TriCaster. Appears as &quot;%1&quot;.</source>
        <translation>Hanya lower third dan logo, dengan latar transparan, untuk vMix, OBS, ATEM, atau TriCaster. Muncul sebagai &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>COLOR ADJUSTMENTS</source>
        <translation>PENYESUAIAN WARNA</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Kecerahan</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturasi</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontras</translation>
    </message>
    <message>
        <source>Reset brightness, saturation, and contrast to identity.</source>
        <translation>Kembalikan kecerahan, saturasi, dan kontras ke nilai asal.</translation>
    </message>
    <message>
        <source>Corner-pin keystone correction</source>
        <translation>Koreksi keystone sudut</translation>
    </message>
    <message>
        <source>Drag the four corner handles to keystone-correct the projected image. Hold ⇧ while dragging for fine adjustment.</source>
        <translation>Seret keempat pegangan sudut untuk mengoreksi keystone gambar proyeksi. Tahan ⇧ saat menyeret untuk penyesuaian halus.</translation>
    </message>
    <message>
        <source>LAYER VISIBILITY</source>
        <translation>VISIBILITAS LAPISAN</translation>
    </message>
    <message>
        <source>Hide compositor layers on this output without touching the rest of the video tree. Stage display use case: hide media + bible so the operator sees clean lyrics over a black backdrop while the audience screen renders the full scene.</source>
        <translation>Sembunyikan lapisan pada output ini tanpa mengubah bagian lain dari rantai video. Contoh layar panggung: sembunyikan media dan Alkitab agar operator melihat lirik yang bersih di atas latar hitam, sementara layar audiens menampilkan seluruh adegan.</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Photos / motion loops / videos. Hide on stage outputs to keep operator notes uncluttered.</source>
        <translation>Foto / loop gerak / video. Sembunyikan di output panggung agar catatan tetap rapi.</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Pesan</translation>
    </message>
    <message>
        <source>Inline message overlays (V1 message routes).</source>
        <translation>Pesan yang ditumpangkan (rute pesan V1).</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>Properti</translation>
    </message>
    <message>
        <source>Lower-thirds, scripture references, sermon title cards.</source>
        <translation>Lower third, referensi ayat, kartu judul khotbah.</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Alkitab</translation>
    </message>
    <message>
        <source>Scripture text. Hide on stage if the verse is delivered through a separate prompter.</source>
        <translation>Teks Alkitab. Sembunyikan di panggung jika ayat ditampilkan lewat prompter terpisah.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Pengumuman</translation>
    </message>
    <message>
        <source>Rolling announcement slides on auto-advance.</source>
        <translation>Slide pengumuman yang berganti otomatis.</translation>
    </message>
    <message>
        <source>Mirror program as backdrop</source>
        <translation>Program sebagai latar</translation>
    </message>
    <message>
        <source>When on, the audience output&apos;s slide renders behind the stage layout so musicians can see what&apos;s live without turning around.</source>
        <translation>Jika aktif, slide output audiens tampil di belakang tata letak panggung agar pemusik melihat apa yang sedang tayang tanpa menoleh.</translation>
    </message>
    <message>
        <source>No audience screens.</source>
        <translation>Tidak ada layar audiens.</translation>
    </message>
    <message>
        <source>No stage screens.</source>
        <translation>Tidak ada layar panggung.</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>DIAGNOSTIK</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the vertical axis.</source>
        <translation>Irisan %1 dari %2 sepanjang sumbu vertikal.</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the horizontal axis.</source>
        <translation>Irisan %1 dari %2 sepanjang sumbu horizontal.</translation>
    </message>
    <message>
        <source>Borderless Fill</source>
        <translation>Isi Tanpa Bingkai</translation>
    </message>
    <message>
        <source>True Fullscreen</source>
        <translation>Layar Penuh Asli</translation>
    </message>
    <message numerus="yes">
        <source>%n slices</source>
        <translation>
            <numerusform>%n potongan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slices — this display is slice 1 of %n. Order follows the screen list.</source>
        <translation>
            <numerusform>%n potongan — layar ini adalah potongan 1 dari %n. Urutannya mengikuti daftar layar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ScriptureStudyDialog</name>
    <message>
        <source>Scripture Study</source>
        <translation>Pendalaman Alkitab</translation>
    </message>
    <message>
        <source>(verse text unavailable)</source>
        <translation>(teks ayat tidak tersedia)</translation>
    </message>
    <message>
        <source>Cross-references from the Treasury of Scripture Knowledge by way of OpenBible.info, CC-BY</source>
        <translation>Referensi silang dari Treasury of Scripture Knowledge melalui OpenBible.info, CC-BY</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>STUDY</source>
        <translation>PENDALAMAN</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Bandingkan</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Layar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>TERJEMAHAN</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ONLINE</translation>
    </message>
    <message>
        <source>CROSS-REFERENCES  (%1)</source>
        <translation>REFERENSI SILANG  (%1)</translation>
    </message>
    <message>
        <source>Display %1 live</source>
        <translation>Tayangkan %1</translation>
    </message>
    <message>
        <source>No cross-references for this verse.</source>
        <translation>Tidak ada referensi silang untuk ayat ini.</translation>
    </message>
    <message>
        <source>Cross-reference data not available in this build.</source>
        <translation>Data referensi silang tidak tersedia di versi ini.</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>Tidak ada di terjemahan ini</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Memuat…</translation>
    </message>
</context>
<context>
    <name>qiv::SectionLabels</name>
    <message>
        <source>Verse</source>
        <translation>Bait</translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation>Bait %1</translation>
    </message>
    <message>
        <source>Chorus</source>
        <translation>Reff</translation>
    </message>
    <message>
        <source>Chorus %1</source>
        <translation>Reff %1</translation>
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
        <translation>Pra-reff</translation>
    </message>
    <message>
        <source>Pre-Chorus %1</source>
        <translation>Pra-reff %1</translation>
    </message>
    <message>
        <source>Post-Chorus</source>
        <translation>Pasca-reff</translation>
    </message>
    <message>
        <source>Post-Chorus %1</source>
        <translation>Pasca-reff %1</translation>
    </message>
    <message>
        <source>Refrain</source>
        <translation>Refrein</translation>
    </message>
    <message>
        <source>Refrain %1</source>
        <translation>Refrein %1</translation>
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
        <translation>Penutup</translation>
    </message>
    <message>
        <source>Ending %1</source>
        <translation>Penutup %1</translation>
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
        <translation>Keluar lalu masuk lagi untuk menyegarkan akun QIV Anda.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the outline. Check your internet connection and try again.</source>
        <translation>Kerangka tidak dapat dibuat. Periksa koneksi internet Anda dan coba lagi.</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make the outline right now. Try again in a moment.</source>
        <translation>Layanan QIV tidak dapat membuat kerangka saat ini. Coba lagi sebentar lagi.</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecorder</name>
    <message>
        <source>Couldn&apos;t create the recordings folder.</source>
        <translation>Folder rekaman tidak dapat dibuat.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the audio file.</source>
        <translation>File audio tidak dapat dibuat.</translation>
    </message>
    <message>
        <source>the audio file %1 could not be written completely.</source>
        <translation>file audio %1 tidak dapat ditulis sepenuhnya.</translation>
    </message>
    <message>
        <source>the session file %1.json could not be written.</source>
        <translation>file sesi %1.json tidak dapat ditulis.</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecordingController</name>
    <message>
        <source>Recording saved — see Past Recordings.</source>
        <translation>Rekaman disimpan — lihat Rekaman Sebelumnya.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the recording: %1</source>
        <translation>Rekaman tidak dapat disimpan: %1</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Khotbah</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording: %1</source>
        <translation>Perekaman tidak dapat dimulai: %1</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>REK</translation>
    </message>
    <message>
        <source>Start transcript-only recording. Right-click for options.</source>
        <translation>Mulai rekaman hanya-transkrip. Klik kanan untuk opsi.</translation>
    </message>
    <message>
        <source>Start sermon recording. Right-click for options.</source>
        <translation>Mulai rekaman khotbah. Klik kanan untuk opsi.</translation>
    </message>
    <message>
        <source>Recording sermon — click to stop.</source>
        <translation>Merekam khotbah — klik untuk berhenti.</translation>
    </message>
    <message>
        <source>Recording transcript — click to stop.</source>
        <translation>Merekam transkrip — klik untuk berhenti.</translation>
    </message>
    <message>
        <source>Transcript only (no audio)</source>
        <translation>Hanya transkrip (tanpa audio)</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>Rekaman Sebelumnya…</translation>
    </message>
</context>
<context>
    <name>qiv::SetlistSuggesterDialog</name>
    <message>
        <source>Suggest Setlist</source>
        <translation>Sarankan Daftar Lagu</translation>
    </message>
    <message>
        <source>SUGGEST SETLIST</source>
        <translation>SARANKAN DAFTAR LAGU</translation>
    </message>
    <message>
        <source>BRIEF</source>
        <translation>RINGKASAN</translation>
    </message>
    <message>
        <source>From recent transcript</source>
        <translation>Dari transkrip terbaru</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Sarankan</translation>
    </message>
    <message>
        <source>Sermon scripture, a theme or a few keywords. QIV looks for them in your songs&apos; titles, tags and lyrics.</source>
        <translation>Ayat khotbah, tema, atau beberapa kata kunci. QIV mencarinya di judul, tag, dan lirik lagu Anda.</translation>
    </message>
    <message>
        <source>SUGGESTIONS</source>
        <translation>SARAN</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>No suggestions yet — type a brief and tap Suggest.</source>
        <translation>Belum ada saran — ketik ringkasan dan ketuk Sarankan.</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Ditambahkan</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message numerus="yes">
        <source>%n suggestion(s)</source>
        <translation>
            <numerusform>%n saran</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SharedLibrarySync</name>
    <message>
        <source>The library could not be backed up, so nothing was replaced. Shared library sync stays off.</source>
        <translation>Pustaka tidak dapat dicadangkan, jadi tidak ada yang diganti. Sinkronisasi pustaka bersama tetap mati.</translation>
    </message>
    <message>
        <source>Offline — will sync when connected</source>
        <translation>Offline — akan sinkron saat tersambung</translation>
    </message>
    <message>
        <source>Waiting until the service ends</source>
        <translation>Menunggu ibadah selesai</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Menyinkronkan…</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>Disinkronkan %1 mnt lalu</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Baru saja disinkronkan</translation>
    </message>
    <message>
        <source>Too large to share: %1</source>
        <translation>Terlalu besar untuk dibagikan: %1</translation>
    </message>
    <message>
        <source>%1 change kept as a copy</source>
        <translation>%1 perubahan disimpan sebagai salinan</translation>
    </message>
    <message>
        <source>%1 (%2 copy)</source>
        <translation>%1 (salinan %2)</translation>
    </message>
    <message>
        <source>Library sync finished. Brought in: %1 · Sent: %2</source>
        <translation>Sinkronisasi pustaka selesai. Diterima: %1 · Dikirim: %2</translation>
    </message>
    <message>
        <source>Library sync finished. Everything was already up to date.</source>
        <translation>Sinkronisasi pustaka selesai. Semuanya sudah terbaru.</translation>
    </message>
    <message numerus="yes">
        <source>%n changes kept as copies</source>
        <translation>
            <numerusform>%n perubahan disimpan sebagai salinan</numerusform>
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
        <translation>Belum ada Bank Lagu — tambahkan rekamannya di Pengaturan Deteksi dan mulai deteksi, lalu linimasa akan mengikuti trek saat diputar.</translation>
    </message>
    <message>
        <source>Inbox — %1</source>
        <translation>Kotak Masuk — %1</translation>
    </message>
    <message>
        <source>START</source>
        <translation>MULAI</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>OTOMATIS</translation>
    </message>
    <message>
        <source>SONG</source>
        <translation>LAGU</translation>
    </message>
    <message>
        <source>BIBLE</source>
        <translation>ALKITAB</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>TAYANG</translation>
    </message>
    <message>
        <source>Preparing speech model…</source>
        <translation>Menyiapkan model ucapan…</translation>
    </message>
    <message>
        <source>QIV is loading its speech model so detection is ready when you start listening.</source>
        <translation>QIV sedang memuat model ucapannya agar deteksi siap saat Anda mulai mendengarkan.</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>PANGGUNG</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>EDIT</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>TAMPILAN</translation>
    </message>
    <message>
        <source>CUE PLAN</source>
        <translation>RENCANA</translation>
    </message>
    <message>
        <source>ASK QIV</source>
        <translation>TANYA QIV</translation>
    </message>
    <message>
        <source>EDITORS</source>
        <translation>EDITOR</translation>
    </message>
    <message>
        <source>Lower Thirds</source>
        <translation>Lower Third</translation>
    </message>
    <message>
        <source>Record Program is running. Click to open the stream panel.</source>
        <translation>Rekam Program sedang berjalan. Klik untuk membuka panel streaming.</translation>
    </message>
    <message>
        <source>Detection: HOLD — still listening, screens are yours</source>
        <translation>Deteksi: TAHAN — tetap mendengarkan, layar di tangan Anda</translation>
    </message>
    <message>
        <source>Detection: SUGGEST — it will only offer what it hears</source>
        <translation>Deteksi: SARANKAN — hanya akan menawarkan yang didengarnya</translation>
    </message>
    <message>
        <source>Detection: FOLLOW — it will change the screens again</source>
        <translation>Deteksi: IKUTI — akan mengubah layar lagi</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Ask QIV — make slides, a song or a new look from a prompt</source>
        <translation>Tanya QIV — buat slide, lagu, atau tampilan baru dari perintah</translation>
    </message>
    <message>
        <source>You&apos;re offline. Lyrics to slides (no AI) still works; everything else in Ask QIV needs the internet.</source>
        <translation>Anda sedang offline. Lirik ke slide (tanpa AI) tetap berfungsi; fitur Tanya QIV lainnya memerlukan internet.</translation>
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
        <translation>“%1” tidak dapat diputar — file audionya hilang atau tidak dapat dibaca.</translation>
    </message>
    <message>
        <source>The front-of-house audio device isn’t connected — sound is playing on this PC’s default output.</source>
        <translation>Perangkat audio sound ruangan tidak tersambung — suara diputar di output bawaan PC ini.</translation>
    </message>
    <message>
        <source>No sound output device — videos and audio play without sound. Sound comes back by itself when a device is connected.</source>
        <translation>Tidak ada perangkat output suara — video dan audio diputar tanpa suara. Suara kembali sendiri saat perangkat tersambung.</translation>
    </message>
    <message>
        <source>Import Surtitle Script</source>
        <translation>Impor Naskah Surtitle</translation>
    </message>
    <message>
        <source>Surtitle scripts (*.csv *.tsv *.txt)</source>
        <translation>Naskah surtitle (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file.</source>
        <translation>File itu tidak dapat dibaca.</translation>
    </message>
    <message>
        <source>No surtitles found in that file.</source>
        <translation>Tidak ada surtitle di file itu.</translation>
    </message>
    <message>
        <source>Turn on Output → Follow Slides by Voice to follow the actors.</source>
        <translation>Nyalakan Output → Ikuti Slide dengan Suara untuk mengikuti para pemeran.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed, so %1 can&apos;t be rendered. Install it from libreoffice.org, then import the file again.</source>
        <translation>LibreOffice belum terpasang, jadi %1 tidak dapat dirender. Instal dari libreoffice.org, lalu impor file itu lagi.</translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>%1 tidak dapat dirender. File mungkin rusak atau dilindungi kata sandi.</translation>
    </message>
    <message>
        <source>“%1” is in the Library as a presentation.</source>
        <translation>“%1” ada di Pustaka sebagai presentasi.</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install it from libreoffice.org to get the real slides.</source>
        <translation>LibreOffice belum terpasang — %1 diimpor sebagai teks saja. Instal dari libreoffice.org untuk mendapatkan slide aslinya.</translation>
    </message>
    <message>
        <source>%1 is in your Library — added to the plan, not taken live.</source>
        <translation>%1 ada di Pustaka Anda — ditambahkan ke rencana, tidak ditayangkan.</translation>
    </message>
    <message>
        <source>Sounds like %1. It isn&apos;t in your Library — import it from SongSelect under your CCLI licence.</source>
        <translation>Sepertinya %1. Lagu ini tidak ada di Pustaka Anda — impor dari SongSelect dengan lisensi CCLI Anda.</translation>
    </message>
    <message>
        <source>%1 is live.</source>
        <translation>%1 sedang tayang.</translation>
    </message>
    <message>
        <source>Cloud detection can’t be reached. QIV is detecting on this computer and tries the cloud again next time it opens.</source>
        <translation>Deteksi cloud tidak dapat dijangkau. QIV mendeteksi di komputer ini dan mencoba cloud lagi saat dibuka berikutnya.</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo, so QIV switched to the faster model.</source>
        <translation>PC ini tertinggal dengan Large v3 Turbo, jadi QIV beralih ke model yang lebih cepat.</translation>
    </message>
    <message>
        <source>Detection microphone back — listening again</source>
        <translation>Mikrofon deteksi kembali — mendengarkan lagi</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>Klik untuk berhenti.</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>Mesin: %1</translation>
    </message>
    <message>
        <source>Detection confidence</source>
        <translation>Keyakinan deteksi</translation>
    </message>
    <message>
        <source>Your Library already has every hymn in the pack.</source>
        <translation>Pustaka Anda sudah memiliki semua himne dalam paket ini.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Berkas</translation>
    </message>
    <message>
        <source>New Service</source>
        <translation>Ibadah Baru</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>Item Baru…</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>Lagu Baru…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>Presentasi Baru…</translation>
    </message>
    <message>
        <source>Ask QIV…</source>
        <translation>Tanya QIV…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Impor</translation>
    </message>
    <message>
        <source>File…</source>
        <translation>Berkas…</translation>
    </message>
    <message>
        <source>Planning Center…</source>
        <translation>Planning Center…</translation>
    </message>
    <message>
        <source>Public-Domain Hymns</source>
        <translation>Himne Domain Publik</translation>
    </message>
    <message>
        <source>Surtitle Script…</source>
        <translation>Naskah Surtitle…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Ekspor</translation>
    </message>
    <message>
        <source>Presentation…</source>
        <translation>Presentasi…</translation>
    </message>
    <message>
        <source>Current Service as QIV Playlist…</source>
        <translation>Ibadah Saat Ini sebagai Daftar Putar QIV…</translation>
    </message>
    <message>
        <source>Back Up Library to Documents</source>
        <translation>Cadangkan Pustaka ke Dokumen</translation>
    </message>
    <message>
        <source>Show QIV Vavozarar Folder</source>
        <translation>Tampilkan Folder QIV Vavozarar</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>Gunakan QIV untuk</translation>
    </message>
    <message>
        <source>Extras Download…</source>
        <translation>Unduhan Tambahan…</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferensi…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Urungkan</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ulangi</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Potong</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Tempel</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Pilih Semua</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Lihat</translation>
    </message>
    <message>
        <source>Command Palette</source>
        <translation>Palet Perintah</translation>
    </message>
    <message>
        <source>Quick Screen…</source>
        <translation>Layar Cepat…</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>&amp;Output</translation>
    </message>
    <message>
        <source>Screen Setup…</source>
        <translation>Penyiapan Layar…</translation>
    </message>
    <message>
        <source>Venues…</source>
        <translation>Lokasi…</translation>
    </message>
    <message>
        <source>Themes…</source>
        <translation>Tema…</translation>
    </message>
    <message>
        <source>Stage Layout…</source>
        <translation>Tata Letak Panggung…</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>Slide Berikutnya</translation>
    </message>
    <message>
        <source>Previous Slide</source>
        <translation>Slide Sebelumnya</translation>
    </message>
    <message>
        <source>Toggle Blank</source>
        <translation>Layar Hitam Nyala/Mati</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Bersihkan</translation>
    </message>
    <message>
        <source>Clear Quick Screen</source>
        <translation>Bersihkan Layar Cepat</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Bersihkan Teks</translation>
    </message>
    <message>
        <source>Clear Media</source>
        <translation>Bersihkan Media</translation>
    </message>
    <message>
        <source>Clear Lower Third</source>
        <translation>Bersihkan Lower Third</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Bersihkan Semua</translation>
    </message>
    <message>
        <source>Vavozarar View</source>
        <translation>Tampilan Vavozarar</translation>
    </message>
    <message>
        <source>Follow Slides by Voice</source>
        <translation>Ikuti Slide dengan Suara</translation>
    </message>
    <message>
        <source>Undo Ask QIV Insert</source>
        <translation>Urungkan Sisipan Tanya QIV</translation>
    </message>
    <message>
        <source>Undo Scene</source>
        <translation>Urungkan Adegan</translation>
    </message>
    <message>
        <source>Stream…</source>
        <translation>Streaming…</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Alat</translation>
    </message>
    <message>
        <source>Suggest Setlist…</source>
        <translation>Sarankan Daftar Lagu…</translation>
    </message>
    <message>
        <source>Preaching Manager…</source>
        <translation>Pengelola Khotbah…</translation>
    </message>
    <message>
        <source>Reading Plans…</source>
        <translation>Rencana Bacaan…</translation>
    </message>
    <message>
        <source>Reference Scanner…</source>
        <translation>Pemindai Referensi…</translation>
    </message>
    <message>
        <source>Translation Overlay…</source>
        <translation>Lapisan Terjemahan…</translation>
    </message>
    <message>
        <source>Stock Media…</source>
        <translation>Media Stok…</translation>
    </message>
    <message>
        <source>&amp;Workspace</source>
        <translation>&amp;Ruang Kerja</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Panggung</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Lagu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Alkitab</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>Tampilan</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>Rencana</translation>
    </message>
    <message>
        <source>Toggle Media Tray</source>
        <translation>Tampilkan/Sembunyikan Baki Media</translation>
    </message>
    <message>
        <source>Toggle Right Panel</source>
        <translation>Tampilkan/Sembunyikan Panel Kanan</translation>
    </message>
    <message>
        <source>Toggle Scene Strip</source>
        <translation>Tampilkan/Sembunyikan Strip Adegan</translation>
    </message>
    <message>
        <source>Toggle Audience Screen</source>
        <translation>Tampilkan/Sembunyikan Layar Audiens</translation>
    </message>
    <message>
        <source>Toggle Stage Screen</source>
        <translation>Tampilkan/Sembunyikan Layar Panggung</translation>
    </message>
    <message>
        <source>Start / Stop Remote Server</source>
        <translation>Mulai / Hentikan Server Remote</translation>
    </message>
    <message>
        <source>Logo / Watermark…</source>
        <translation>Logo / Tanda Air…</translation>
    </message>
    <message>
        <source>&amp;Detection</source>
        <translation>&amp;Deteksi</translation>
    </message>
    <message>
        <source>Toggle Listening</source>
        <translation>Mendengarkan Nyala/Mati</translation>
    </message>
    <message>
        <source>Hold Detection</source>
        <translation>Tahan Deteksi</translation>
    </message>
    <message>
        <source>Detection Follows Live</source>
        <translation>Deteksi Mengikuti Tayangan</translation>
    </message>
    <message>
        <source>Detection Suggests Only</source>
        <translation>Deteksi Hanya Menyarankan</translation>
    </message>
    <message>
        <source>Undo Automatic Move</source>
        <translation>Urungkan Perpindahan Otomatis</translation>
    </message>
    <message>
        <source>Take Detection Suggestion Live</source>
        <translation>Tampilkan Langsung Saran Deteksi</translation>
    </message>
    <message>
        <source>Detection Settings…</source>
        <translation>Pengaturan Deteksi…</translation>
    </message>
    <message>
        <source>Auto (songs + scripture)</source>
        <translation>Otomatis (lagu + ayat)</translation>
    </message>
    <message>
        <source>Songs Only</source>
        <translation>Hanya Lagu</translation>
    </message>
    <message>
        <source>Bible Only</source>
        <translation>Hanya Alkitab</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>Bagikan data penggunaan</translation>
    </message>
    <message>
        <source>…including song titles</source>
        <translation>…termasuk judul lagu</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>Transkripsi yang Dipelajari…</translation>
    </message>
    <message>
        <source>&amp;Editors</source>
        <translation>Ed&amp;itor</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>Editor Tampilan</translation>
    </message>
    <message>
        <source>Reflow</source>
        <translation>Susun ulang</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>Aransemen</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>Inspektur Latar</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>Editor Panggung</translation>
    </message>
    <message>
        <source>Scripture Study</source>
        <translation>Pendalaman Alkitab</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>Rekaman Sebelumnya…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ban&amp;tuan</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>Bantuan QIV Vavozarar</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Pintasan Keyboard</translation>
    </message>
    <message>
        <source>Reveal Whisper Model Folder</source>
        <translation>Tampilkan Folder Model Whisper</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Periksa Pembaruan…</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Yang Baru</translation>
    </message>
    <message>
        <source>Welcome Tour</source>
        <translation>Tur Sambutan</translation>
    </message>
    <message>
        <source>Experimental Features…</source>
        <translation>Fitur Eksperimental…</translation>
    </message>
    <message>
        <source>Add a song cue first to build an arrangement.</source>
        <translation>Tambahkan item lagu dulu untuk menyusun aransemen.</translation>
    </message>
    <message>
        <source>Go On Air</source>
        <translation>Mulai Mengudara</translation>
    </message>
    <message>
        <source>%1 is not available in this build.</source>
        <translation>%1 tidak tersedia di versi ini.</translation>
    </message>
    <message>
        <source>Output closed</source>
        <translation>Output ditutup</translation>
    </message>
    <message>
        <source>Output (mirrored — 1 screen)</source>
        <translation>Output (dicerminkan — 1 layar)</translation>
    </message>
    <message>
        <source>Output on external display</source>
        <translation>Output di layar eksternal</translation>
    </message>
    <message>
        <source>Stage display closed</source>
        <translation>Layar panggung ditutup</translation>
    </message>
    <message>
        <source>Stage display shown</source>
        <translation>Layar panggung ditampilkan</translation>
    </message>
    <message>
        <source>NDI broadcast started</source>
        <translation>Siaran NDI dimulai</translation>
    </message>
    <message numerus="yes">
        <source>Remote: %1  ·  %n device(s)</source>
        <translation>
            <numerusform>Remote: %1  ·  %n perangkat</numerusform>
        </translation>
    </message>
    <message>
        <source>  ·  %1 waiting for approval</source>
        <translation>  ·  %1 menunggu persetujuan</translation>
    </message>
    <message>
        <source>Remote stopped</source>
        <translation>Remote berhenti</translation>
    </message>
    <message>
        <source>Remote: %1</source>
        <translation>Remote: %1</translation>
    </message>
    <message>
        <source>Remote: failed to bind :7001</source>
        <translation>Remote: gagal memakai :7001</translation>
    </message>
    <message>
        <source>SCENE</source>
        <translation>ADEGAN</translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>URUNGKAN</translation>
    </message>
    <message>
        <source>Undo last scene (%1)</source>
        <translation>Urungkan adegan terakhir (%1)</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>TAMBAH</translation>
    </message>
    <message>
        <source>Capture the current output state (cue, look, blank, lanes) as a scene.</source>
        <translation>Rekam keadaan output saat ini (item, tampilan, layar hitam, jalur) sebagai adegan.</translation>
    </message>
    <message>
        <source>New service started.</source>
        <translation>Ibadah baru dimulai.</translation>
    </message>
    <message>
        <source>Export Presentation</source>
        <translation>Ekspor Presentasi</translation>
    </message>
    <message>
        <source>QIV Presentation (*.json)</source>
        <translation>Presentasi QIV (*.json)</translation>
    </message>
    <message>
        <source>Export failed: could not write %1</source>
        <translation>Ekspor gagal: %1 tidak dapat ditulis</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n cue(s) to %1</source>
        <translation>
            <numerusform>%n item diekspor ke %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The running order is empty — add songs before exporting it.</source>
        <translation>Susunan ibadah kosong — tambahkan lagu sebelum mengekspornya.</translation>
    </message>
    <message>
        <source>Export Service</source>
        <translation>Ekspor Ibadah</translation>
    </message>
    <message>
        <source>QIV Playlist (*.qivPlaylist)</source>
        <translation>Daftar Putar QIV (*.qivPlaylist)</translation>
    </message>
    <message>
        <source>Couldn&apos;t export the service: %1</source>
        <translation>Ibadah tidak dapat diekspor: %1</translation>
    </message>
    <message>
        <source>Exported the service to %1</source>
        <translation>Ibadah diekspor ke %1</translation>
    </message>
    <message>
        <source>Library backed up</source>
        <translation>Pustaka dicadangkan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Tampilkan di Pengelola File</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>TANPA LOKASI</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>DIAM</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>Nyalakan/matikan deteksi lagu dan ayat</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>MIK OPR</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>REK</translation>
    </message>
    <message>
        <source>Streaming live</source>
        <translation>Streaming langsung</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>Streaming berhenti</translation>
    </message>
    <message>
        <source>Stream reconnecting — attempt %1 of %2, retrying in %3s</source>
        <translation>Streaming menyambung ulang — percobaan %1 dari %2, mencoba lagi dalam %3 dtk</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>GAGAL</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed: %1 is saved up to %2.</source>
        <translation>Sebuah rekaman terpotong saat QIV terakhir ditutup: %1 tersimpan sampai %2.</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed and nothing of %1 could be saved.</source>
        <translation>Sebuah rekaman terpotong saat QIV terakhir ditutup dan tidak ada bagian %1 yang dapat disimpan.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tampilkan</translation>
    </message>
    <message>
        <source>SAVING RECORDING</source>
        <translation>MENYIMPAN REKAMAN</translation>
    </message>
    <message>
        <source>REC PROGRAM</source>
        <translation>REK PROGRAM</translation>
    </message>
    <message>
        <source>Couldn’t save the venues to %1. Your changes are kept until QIV closes; check the folder&apos;s permissions and space.</source>
        <translation>Lokasi tidak dapat disimpan ke %1. Perubahan Anda tetap ada sampai QIV ditutup; periksa izin dan ruang folder tersebut.</translation>
    </message>
    <message>
        <source>Click to see it in the stream panel.</source>
        <translation>Klik untuk melihatnya di panel streaming.</translation>
    </message>
    <message numerus="yes">
        <source>%n action(s) — right-click to rename or delete</source>
        <translation>
            <numerusform>%n aksi — klik kanan untuk mengganti nama atau menghapus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the running order and start a new service?

%n cue(s) will be removed. Songs in your library are not affected.</source>
        <translation>
            <numerusform>Kosongkan susunan ibadah dan mulai ibadah baru?

%n item akan dihapus. Lagu di pustaka Anda tidak terpengaruh.</numerusform>
        </translation>
    </message>
    <message>
        <source>Theme Editor</source>
        <translation>Editor Tema</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>Tata Letak Panggung</translation>
    </message>
    <message>
        <source>Logo / Watermark</source>
        <translation>Logo / Tanda Air</translation>
    </message>
    <message>
        <source>Translation Overlay</source>
        <translation>Lapisan Terjemahan</translation>
    </message>
    <message>
        <source>Reading Plans</source>
        <translation>Rencana Bacaan</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>Pemindai Referensi</translation>
    </message>
    <message>
        <source>Stock Media</source>
        <translation>Media Stok</translation>
    </message>
    <message>
        <source>REC STOPPED</source>
        <translation>REK BERHENTI</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 dan %n lainnya</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Perubahan Belum Disimpan</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be written to the library and will be lost if QIV Vavozarar quits now: %1.</source>
        <translation>
            <numerusform>%n perubahan tidak dapat ditulis ke pustaka dan akan hilang jika Anda keluar dari QIV Vavozarar sekarang: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit and Lose Them</source>
        <translation>Keluar dan Buang Perubahan</translation>
    </message>
    <message>
        <source>Keep Running</source>
        <translation>Jangan Keluar</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n surtitles.</source>
        <translation>
            <numerusform>%n surtitle diimpor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n public-domain hymns to your Library.</source>
        <translation>
            <numerusform>%n himne domain publik ditambahkan ke Pustaka Anda.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideEditDialog</name>
    <message>
        <source>Edit Slide</source>
        <translation>Edit Slide</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>Slide ini berupa gambar. Gambarnya tetap seperti semula; Anda dapat menambah catatan pembicara.</translation>
    </message>
    <message>
        <source>Only text slides are editable from this dialog.</source>
        <translation>Hanya slide teks yang dapat diedit dari dialog ini.</translation>
    </message>
    <message>
        <source>Section label (optional)</source>
        <translation>Label bagian (opsional)</translation>
    </message>
    <message>
        <source>e.g. Verse 1</source>
        <translation>mis. Bait 1</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Baris</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>CATATAN PEMBICARA</translation>
    </message>
    <message>
        <source>Only you see these — in the presenter view, never on the audience screen.</source>
        <translation>Hanya Anda yang melihat ini — di tampilan presenter, tidak pernah di layar audiens.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
</context>
<context>
    <name>qiv::SlideGridDialog</name>
    <message>
        <source>Slide Grid</source>
        <translation>Kisi Slide</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Slide %1</translation>
    </message>
    <message>
        <source>Click a slide to take it live.</source>
        <translation>Klik slide untuk menayangkannya.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n slide</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideLayoutNames</name>
    <message>
        <source>Title</source>
        <translation>Judul</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Poin</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Kutipan</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Alkitab</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Gambar di kiri</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>Gambar penuh</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Pengumuman</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Lirik</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Bagian</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Pernyataan</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Selamat datang</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>Persembahan</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Angka</translation>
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
        <translation>GAMBAR</translation>
    </message>
</context>
<context>
    <name>qiv::SongBank</name>
    <message>
        <source>That file is not there any more.</source>
        <translation>File itu sudah tidak ada di sana.</translation>
    </message>
    <message>
        <source>That file could not be decoded.</source>
        <translation>File itu tidak dapat didekode.</translation>
    </message>
    <message>
        <source>QIV could not identify this file&apos;s audio format.</source>
        <translation>QIV tidak dapat mengenali format audio file ini.</translation>
    </message>
    <message>
        <source>This file&apos;s audio is in a format this build does not handle.</source>
        <translation>Audio file ini dalam format yang tidak ditangani versi ini.</translation>
    </message>
    <message>
        <source>Decoding took too long and was stopped.</source>
        <translation>Dekode terlalu lama dan dihentikan.</translation>
    </message>
    <message>
        <source>That file holds no audio QIV can read.</source>
        <translation>File itu tidak berisi audio yang dapat dibaca QIV.</translation>
    </message>
    <message>
        <source>%1 Only part of the audio was read, which is not enough to fingerprint reliably.</source>
        <translation>%1 Hanya sebagian audio yang terbaca, tidak cukup untuk mengambil sidik jari dengan andal.</translation>
    </message>
    <message>
        <source>That recording is too short or too quiet to fingerprint.</source>
        <translation>Rekaman itu terlalu pendek atau terlalu pelan untuk diambil sidik jarinya.</translation>
    </message>
    <message numerus="yes">
        <source>The Song Bank is full: it holds at most %n recordings. Remove one to add another.</source>
        <translation>
            <numerusform>Bank Lagu penuh: maksimal %n rekaman. Hapus satu untuk menambahkan yang lain.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SongSelectImport</name>
    <message>
        <source>no lyrics in it</source>
        <translation>tidak ada liriknya</translation>
    </message>
</context>
<context>
    <name>qiv::SongSuggestionBanner</name>
    <message>
        <source>SONG HEARD</source>
        <translation>LAGU TERDENGAR</translation>
    </message>
    <message>
        <source>Find on SongSelect</source>
        <translation>Cari di SongSelect</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Tutup</translation>
    </message>
</context>
<context>
    <name>qiv::SongWorkspace</name>
    <message>
        <source>Last slide</source>
        <translation>Slide terakhir</translation>
    </message>
    <message>
        <source>First and last</source>
        <translation>Pertama dan terakhir</translation>
    </message>
    <message>
        <source>Every slide</source>
        <translation>Setiap slide</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Tidak ada</translation>
    </message>
    <message>
        <source>First slide</source>
        <translation>Slide pertama</translation>
    </message>
    <message>
        <source>Take this slide live (adds the song to the plan)</source>
        <translation>Tayangkan slide ini (menambah lagu ke rencana)</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n slide</numerusform>
        </translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Label:</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Nomor</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Bagian</translation>
    </message>
    <message>
        <source>What each slide tile&apos;s caption shows</source>
        <translation>Apa yang ditampilkan keterangan setiap kotak slide</translation>
    </message>
    <message>
        <source>Section names</source>
        <translation>Nama bagian</translation>
    </message>
    <message>
        <source>Numbers only</source>
        <translation>Nomor saja</translation>
    </message>
    <message>
        <source>Credit:</source>
        <translation>Kredit:</translation>
    </message>
    <message>
        <source>Which slides show the song&apos;s CCLI credit (title, writers, ©, CCLI number)</source>
        <translation>Slide mana yang menampilkan kredit CCLI lagu (judul, penulis, ©, nomor CCLI)</translation>
    </message>
    <message>
        <source>Add to Plan</source>
        <translation>Tambah ke Rencana</translation>
    </message>
    <message>
        <source>Select a song from the Library</source>
        <translation>Pilih lagu dari Pustaka</translation>
    </message>
    <message>
        <source>Click a song in the left sidebar to preview its slides here, then Add to Plan.</source>
        <translation>Klik lagu di bilah samping kiri untuk melihat pratinjau slide-nya di sini, lalu Tambah ke Rencana.</translation>
    </message>
</context>
<context>
    <name>qiv::SpeakerNotesBox</name>
    <message>
        <source>Add name banner…</source>
        <translation>Tambah banner nama…</translation>
    </message>
    <message>
        <source>Remove banner here</source>
        <translation>Hapus banner di sini</translation>
    </message>
    <message>
        <source>Switch scene…</source>
        <translation>Ganti adegan…</translation>
    </message>
    <message>
        <source>No saved scenes yet.</source>
        <translation>Belum ada adegan tersimpan.</translation>
    </message>
    <message>
        <source>Lines in [square brackets] are instructions and never show on screen.</source>
        <translation>Baris di dalam [kurung siku] adalah petunjuk dan tidak pernah tampil di layar.</translation>
    </message>
    <message>
        <source>SAVED BANNERS</source>
        <translation>BANNER TERSIMPAN</translation>
    </message>
    <message>
        <source>No saved banners yet.</source>
        <translation>Belum ada banner tersimpan.</translation>
    </message>
    <message>
        <source>NEW BANNER</source>
        <translation>BANNER BARU</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>Judul (opsional)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Sisipkan</translation>
    </message>
</context>
<context>
    <name>qiv::SplashOverlay</name>
    <message>
        <source>the room speaks. the slides follow.</source>
        <translation>ruangan berbicara. slide mengikuti.</translation>
    </message>
    <message>
        <source>Jesus saith unto him, I am the way, the truth, and the life: no man cometh unto the Father, but by me.</source>
        <translation>Kata Yesus kepadanya: &quot;Akulah jalan dan kebenaran dan hidup. Tidak ada seorang pun yang datang kepada Bapa, kalau tidak melalui Aku.&quot;</translation>
    </message>
    <message>
        <source>John 14:6</source>
        <translation>Yohanes 14:6</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Memulai…</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versi %1</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayLayoutEditor</name>
    <message>
        <source>Stage Editor</source>
        <translation>Editor Panggung</translation>
    </message>
    <message>
        <source>STAGE EDITOR</source>
        <translation>EDITOR PANGGUNG</translation>
    </message>
    <message>
        <source>+ Text</source>
        <translation>+ Teks</translation>
    </message>
    <message>
        <source>+ Live</source>
        <translation>+ Langsung</translation>
    </message>
    <message>
        <source>+ Shape</source>
        <translation>+ Bentuk</translation>
    </message>
    <message>
        <source>+ Image</source>
        <translation>+ Gambar</translation>
    </message>
    <message>
        <source>+ Video</source>
        <translation>+ Video</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Tayangkan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>TATA LETAK</translation>
    </message>
    <message>
        <source>New layout — pick a preset or start blank</source>
        <translation>Tata letak baru — pilih prasetel atau mulai kosong</translation>
    </message>
    <message>
        <source>New from preset</source>
        <translation>Baru dari prasetel</translation>
    </message>
    <message>
        <source>Blank Layout</source>
        <translation>Tata Letak Kosong</translation>
    </message>
    <message>
        <source>Click a layout to edit it. Changes save as you go; Make Live puts it on the stage.</source>
        <translation>Klik tata letak untuk mengeditnya. Perubahan tersimpan saat Anda bekerja; Tayangkan menaruhnya di panggung.</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>INSPEKTUR</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>Salinan %1</translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation>Tata Letak Baru</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Ganti nama</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Delete %1 Layouts</source>
        <translation>Hapus %1 Tata Letak</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Tayang</translation>
    </message>
    <message>
        <source>This layout is currently driving the stage display.</source>
        <translation>Tata letak ini sedang dipakai layar panggung.</translation>
    </message>
    <message>
        <source>Push this layout to the live stage display.</source>
        <translation>Kirim tata letak ini ke layar panggung yang sedang tayang.</translation>
    </message>
    <message>
        <source>Choose video</source>
        <translation>Pilih video</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Pilih gambar</translation>
    </message>
    <message>
        <source>Video (*.mp4 *.mov *.m4v *.webm)</source>
        <translation>Video (*.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</source>
        <translation>Gambar (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Current Slide</source>
        <translation>Slide Saat Ini</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>Slide Berikutnya</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Pewaktu</translation>
    </message>
    <message>
        <source>System Clock</source>
        <translation>Jam Sistem</translation>
    </message>
    <message>
        <source>Presentation Name</source>
        <translation>Nama Presentasi</translation>
    </message>
    <message>
        <source>AI Confidence</source>
        <translation>Keyakinan AI</translation>
    </message>
    <message>
        <source>Stage Message</source>
        <translation>Pesan Panggung</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>Catatan Operator</translation>
    </message>
    <message>
        <source>Slide Count</source>
        <translation>Jumlah Slide</translation>
    </message>
    <message>
        <source>Playlist Position</source>
        <translation>Posisi Daftar Putar</translation>
    </message>
    <message>
        <source>Scripture — Reference</source>
        <translation>Ayat — Referensi</translation>
    </message>
    <message>
        <source>Scripture — Translation</source>
        <translation>Ayat — Terjemahan</translation>
    </message>
    <message>
        <source>Scripture — Verse Text</source>
        <translation>Ayat — Teks Ayat</translation>
    </message>
    <message>
        <source>Next Scripture — Reference</source>
        <translation>Ayat Berikutnya — Referensi</translation>
    </message>
    <message>
        <source>Next Scripture — Verse Text</source>
        <translation>Ayat Berikutnya — Teks Ayat</translation>
    </message>
    <message>
        <source>Select a slot to edit</source>
        <translation>Pilih slot untuk diedit</translation>
    </message>
    <message>
        <source>LIVE TEXT</source>
        <translation>TEKS LANGSUNG</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEKS</translation>
    </message>
    <message>
        <source>OBJECT</source>
        <translation>OBJEK</translation>
    </message>
    <message>
        <source>Teleprompter — scrolls as the speaker talks</source>
        <translation>Teleprompter — bergulir saat pembicara berbicara</translation>
    </message>
    <message>
        <source>Mirror for teleprompter glass</source>
        <translation>Cerminkan untuk kaca teleprompter</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Warna Isian</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>ISIAN</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>SUMBER</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Pilih file…</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>Pilih %1</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>UKURAN</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Warna Teks</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>WARNA</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Tebal</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>RATA</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Tidak ada</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>Teks ke atas atau ke bawah</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>Teks ke atas</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>Teks ke bawah</translation>
    </message>
    <message>
        <source>Text down keeps long verses inside the box instead of cutting them off.</source>
        <translation>Teks ke bawah menjaga ayat panjang tetap di dalam kotak alih-alih terpotong.</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Penskalaan</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>OPASITAS</translation>
    </message>
    <message>
        <source>FRAME (1920×1080)</source>
        <translation>BINGKAI (1920×1080)</translation>
    </message>
    <message>
        <source>Delete slot</source>
        <translation>Hapus slot</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayWindow</name>
    <message>
        <source>QIV Stage Display</source>
        <translation>Layar Panggung QIV</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>Slide %1 dari %2</translation>
    </message>
    <message>
        <source>Cue %1 of %2</source>
        <translation>Item %1 dari %2</translation>
    </message>
</context>
<context>
    <name>qiv::StageEditorDialog</name>
    <message>
        <source>Current Slide</source>
        <translation>Slide Saat Ini</translation>
    </message>
    <message>
        <source>Next Cue</source>
        <translation>Item Berikutnya</translation>
    </message>
    <message>
        <source>Cue Title</source>
        <translation>Judul Item</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Jam</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teks</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Bentuk</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>Editor Panggung</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Urungkan (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Ulangi (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>Tayangkan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>TATA LETAK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Bawaan</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>OBJEK</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>INSPEKTUR</translation>
    </message>
    <message>
        <source>Live ✓</source>
        <translation>Tayang ✓</translation>
    </message>
    <message>
        <source>Select an object to edit, or add one from the sidebar.</source>
        <translation>Pilih objek untuk diedit, atau tambahkan dari bilah samping.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEKS</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>UKURAN</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>WARNA</translation>
    </message>
    <message>
        <source>Object Color</source>
        <translation>Warna Objek</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POSISI</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Hapus objek</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutCanvas</name>
    <message>
        <source>Good evening everyone, and thank you for coming out tonight.

Our first speaker has spent twenty years studying the deep ocean floor.</source>
        <translation>Selamat malam semuanya, dan terima kasih telah datang malam ini.

Pembicara pertama kita telah menghabiskan dua puluh tahun meneliti dasar samudra.</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutEditor</name>
    <message>
        <source>STAGE LAYOUT</source>
        <translation>TATA LETAK PANGGUNG</translation>
    </message>
    <message>
        <source>Initialize room model</source>
        <translation>Inisialisasi model ruangan</translation>
    </message>
    <message>
        <source>Add zone</source>
        <translation>Tambah zona</translation>
    </message>
    <message>
        <source>Add speaker</source>
        <translation>Tambah pengeras suara</translation>
    </message>
    <message>
        <source>Remove zone</source>
        <translation>Hapus zona</translation>
    </message>
    <message>
        <source>Zone name</source>
        <translation>Nama zona</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Tunda</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Nada</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Datar</translation>
    </message>
    <message>
        <source>Set every tone control back to flat</source>
        <translation>Kembalikan semua kontrol nada ke datar</translation>
    </message>
    <message>
        <source>Low cut</source>
        <translation>Potong rendah</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Tengah</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekuensi</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Treble</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zona %1</translation>
    </message>
    <message>
        <source>No room model — click Initialize to start.</source>
        <translation>Belum ada model ruangan — klik Inisialisasi untuk memulai.</translation>
    </message>
    <message>
        <source>auto %1 ms</source>
        <translation>otomatis %1 ms</translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>%n zona</numerusform>
        </translation>
    </message>
    <message>
        <source>Listener position — drag to relocate</source>
        <translation>Posisi pendengar — seret untuk memindahkan</translation>
    </message>
    <message>
        <source>Speaker %1 in %2</source>
        <translation>Pengeras suara %1 di %2</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>PANGGUNG</translation>
    </message>
    <message>
        <source>REAR</source>
        <translation>BELAKANG</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutPresets</name>
    <message>
        <source>NEXT</source>
        <translation>BERIKUTNYA</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>PANGGUNG</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>SEKARANG</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutRenderer</name>
    <message>
        <source>Sunday Service</source>
        <translation>Ibadah Minggu</translation>
    </message>
    <message>
        <source>(operator note)</source>
        <translation>(catatan operator)</translation>
    </message>
    <message>
        <source>Slide 1 of 3</source>
        <translation>Slide 1 dari 3</translation>
    </message>
    <message>
        <source>Song 1 of 2</source>
        <translation>Lagu 1 dari 2</translation>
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
        <translation>🖼 Gambar</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>Tidak ada item yang tayang</translation>
    </message>
    <message>
        <source>Pick a cue from the sidebar, or sing — auto-detection will jump here.</source>
        <translation>Pilih item dari bilah samping, atau bernyanyilah — deteksi otomatis akan melompat ke sini.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>BERIKUTNYA</translation>
    </message>
</context>
<context>
    <name>qiv::StockMediaClient</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Server tidak menjawab tepat waktu.</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2</source>
        <translation>Server menjawab HTTP %1 %2</translation>
    </message>
    <message>
        <source>No Pixabay API key configured.</source>
        <translation>Belum ada kunci API Pixabay yang diatur.</translation>
    </message>
    <message>
        <source>The search answer was too large.</source>
        <translation>Jawaban pencarian terlalu besar.</translation>
    </message>
    <message>
        <source>The stock media service sent an answer that could not be read.</source>
        <translation>Layanan media stok mengirim jawaban yang tidak dapat dibaca.</translation>
    </message>
    <message>
        <source>Empty download URL.</source>
        <translation>URL unduhan kosong.</translation>
    </message>
    <message>
        <source>Only https addresses are downloaded.</source>
        <translation>Hanya alamat https yang diunduh.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Tidak dapat menulis %1</translation>
    </message>
    <message>
        <source>The download ended early.</source>
        <translation>Unduhan berakhir terlalu cepat.</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Latar belakang</translation>
    </message>
    <message>
        <source>Worship</source>
        <translation>Pujian</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Alam</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>Abstrak</translation>
    </message>
</context>
<context>
    <name>qiv::Store</name>
    <message>
        <source>The library&apos;s lock file could not be created; changes are not being saved.</source>
        <translation>File kunci pustaka tidak dapat dibuat; perubahan tidak disimpan.</translation>
    </message>
    <message>
        <source>Another copy of QIV Vavozarar is using this library; changes made here are not saved.</source>
        <translation>Salinan QIV Vavozarar lain sedang memakai pustaka ini; perubahan di sini tidak disimpan.</translation>
    </message>
    <message>
        <source>A backup was restored; changes are not saved until QIV Vavozarar is restarted.</source>
        <translation>Cadangan telah dipulihkan; perubahan tidak disimpan sampai QIV Vavozarar dimulai ulang.</translation>
    </message>
    <message>
        <source>The library is not open; changes are not being saved.</source>
        <translation>Pustaka tidak terbuka; perubahan tidak disimpan.</translation>
    </message>
    <message>
        <source>The library is set aside; changes are not being saved.</source>
        <translation>Pustaka disisihkan; perubahan tidak disimpan.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 dan %n lainnya</numerusform>
        </translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held could not be read back; a copy of it is kept at %1.</source>
        <translation>Jurnal pustaka rusak, jadi simpanan terakhir di dalamnya tidak dapat dibaca kembali; salinannya disimpan di %1.</translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held (of %1) could not be read back; a copy of it is kept at %2.</source>
        <translation>Jurnal pustaka rusak, jadi simpanan terakhir di dalamnya (dari %1) tidak dapat dibaca kembali; salinannya disimpan di %2.</translation>
    </message>
    <message>
        <source>The disk that holds the library is full (%1)</source>
        <translation>Disk tempat pustaka berada sudah penuh (%1)</translation>
    </message>
    <message>
        <source>The library file cannot be written (%1)</source>
        <translation>File pustaka tidak dapat ditulis (%1)</translation>
    </message>
    <message>
        <source>The library&apos;s folder %1 cannot be written, so changes are not being saved.</source>
        <translation>Folder pustaka %1 tidak dapat ditulisi, jadi perubahan tidak disimpan.</translation>
    </message>
    <message>
        <source>the running order</source>
        <translation>susunan ibadah</translation>
    </message>
    <message>
        <source>the plans</source>
        <translation>rencana</translation>
    </message>
    <message>
        <source>the media library</source>
        <translation>pustaka media</translation>
    </message>
    <message>
        <source>the themes</source>
        <translation>tema</translation>
    </message>
    <message>
        <source>the looks</source>
        <translation>tampilan</translation>
    </message>
    <message>
        <source>the stage layouts</source>
        <translation>tata letak panggung</translation>
    </message>
    <message>
        <source>the screens and outputs</source>
        <translation>layar dan output</translation>
    </message>
    <message>
        <source>the lower thirds</source>
        <translation>lower third</translation>
    </message>
    <message>
        <source>the scene groups</source>
        <translation>grup adegan</translation>
    </message>
    <message>
        <source>the notes</source>
        <translation>catatan</translation>
    </message>
    <message>
        <source>other settings</source>
        <translation>pengaturan lain</translation>
    </message>
    <message>
        <source>The last saves before QIV Vavozarar stopped did not reach the library: %1 are not in it as they were last saved. A copy of the journal that held them is kept at %2.</source>
        <translation>Simpanan terakhir sebelum QIV Vavozarar berhenti tidak sampai ke pustaka: %1 tidak ada di dalamnya seperti saat terakhir disimpan. Salinan jurnal yang memuatnya disimpan di %2.</translation>
    </message>
    <message>
        <source>The library&apos;s journal index %1 can no longer be written, so the last change waits to be saved; the library goes on without that file.</source>
        <translation>Indeks jurnal pustaka %1 tidak dapat ditulisi lagi, jadi perubahan terakhir menunggu untuk disimpan; pustaka tetap berjalan tanpa berkas itu.</translation>
    </message>
    <message>
        <source>Changes could not be written to the library (%1)</source>
        <translation>Perubahan tidak dapat ditulis ke pustaka (%1)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioEncodingSection</name>
    <message>
        <source>Stream audio</source>
        <translation>Audio streaming</translation>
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
        <translation>Laju sampel</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>128 kb/s at 48 kHz suits YouTube and Facebook; 160–320 kb/s for music-heavy services. Applies from the next Go Live.</source>
        <translation>128 kb/s pada 48 kHz cocok untuk YouTube dan Facebook; 160–320 kb/s untuk ibadah yang banyak musiknya. Berlaku mulai Tayang berikutnya.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioSection</name>
    <message>
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>%1 (mono, both sides)</source>
        <translation>%1 (mono, kedua sisi)</translation>
    </message>
    <message>
        <source>%1–%2 (stereo)</source>
        <translation>%1–%2 (stereo)</translation>
    </message>
    <message>
        <source>What goes out</source>
        <translation>Yang dikirim</translation>
    </message>
    <message>
        <source>QIV’s sound</source>
        <translation>Suara QIV</translation>
    </message>
    <message>
        <source>QIV’s sound level</source>
        <translation>Level suara QIV</translation>
    </message>
    <message>
        <source>Videos, countdowns and audio cues — what QIV plays to the room.</source>
        <translation>Video, hitung mundur, dan item audio — yang diputar QIV ke ruangan.</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Level input</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Mic, audio interface, mixer, or loopback (a monitor of an output) mixed into the stream. Defaults to the system input.</source>
        <translation>Mikrofon, interface audio, mixer, atau loopback (monitor dari sebuah output) yang dicampur ke streaming. Bawaannya input sistem.</translation>
    </message>
    <message>
        <source>Sync offset</source>
        <translation>Offset sinkronisasi</translation>
    </message>
    <message>
        <source>Sync offset in milliseconds</source>
        <translation>Offset sinkronisasi dalam milidetik</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atur ulang</translation>
    </message>
    <message>
        <source>Lines the sound up with the picture. Above zero delays the sound (a camera that runs late); below zero brings it earlier.</source>
        <translation>Menyelaraskan suara dengan gambar. Di atas nol menunda suara (kamera yang terlambat); di bawah nol memajukannya.</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>No input — QIV’s sound only</source>
        <translation>Tanpa input — hanya suara QIV</translation>
    </message>
    <message>
        <source>System default input</source>
        <translation>Input bawaan sistem</translation>
    </message>
    <message>
        <source>Muted — click to unmute</source>
        <translation>Dibisukan — klik untuk membunyikan</translation>
    </message>
    <message>
        <source>Unmute stream sound</source>
        <translation>Bunyikan suara streaming</translation>
    </message>
    <message>
        <source>Mute stream sound</source>
        <translation>Bisukan suara streaming</translation>
    </message>
    <message>
        <source>This input is a loopback of the device QIV plays out of, so it already carries QIV’s sound. QIV’s sound is left out of the mix to avoid an echo.</source>
        <translation>Input ini adalah loopback dari perangkat tempat QIV memutar suara, jadi sudah membawa suara QIV. Suara QIV tidak dimasukkan ke campuran agar tidak bergema.</translation>
    </message>
    <message>
        <source>A loopback input often carries QIV’s sound already. If the stream hears it twice, turn QIV’s sound off.</source>
        <translation>Input loopback sering sudah membawa suara QIV. Jika streaming mendengarnya dua kali, matikan suara QIV.</translation>
    </message>
    <message>
        <source>This input is on the same device QIV plays out of. If it picks up QIV’s output, turn QIV’s sound off to avoid an echo.</source>
        <translation>Input ini berada di perangkat yang sama dengan tempat QIV memutar suara. Jika menangkap output QIV, matikan suara QIV agar tidak bergema.</translation>
    </message>
    <message>
        <source>%1 s of the input&apos;s sound was dropped: it arrives in blocks larger than QIV can hold.</source>
        <translation>%1 dtk suara input dibuang: datang dalam blok yang lebih besar dari yang dapat ditampung QIV.</translation>
    </message>
    <message>
        <source>“%1” is not connected. The program sound carries no input until it is back.</source>
        <translation>“%1” tidak terhubung. Suara program tidak punya input sampai perangkat itu kembali.</translation>
    </message>
    <message>
        <source>“%1” is not connected. The system default input, “%2”, is used until it is back.</source>
        <translation>“%1” tidak terhubung. Input bawaan sistem, “%2”, dipakai sampai perangkat itu kembali.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamCaptionsSection</name>
    <message>
        <source>Captions</source>
        <translation>Teks</translation>
    </message>
    <message>
        <source>On the stream</source>
        <translation>Di streaming</translation>
    </message>
    <message>
        <source>Captions on the stream</source>
        <translation>Teks di streaming</translation>
    </message>
    <message>
        <source>Burned in</source>
        <translation>Menyatu di gambar</translation>
    </message>
    <message>
        <source>Closed captions</source>
        <translation>Teks tertutup (CC)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message>
        <source>Live captions are not set to reach the stream. Turn them on in Settings › Live captions (“Stream and recording only” or “Screens and stream”).</source>
        <translation>Teks langsung belum diatur untuk sampai ke streaming. Nyalakan di Pengaturan › Teks langsung (“Hanya streaming dan rekaman” atau “Layar dan streaming”).</translation>
    </message>
    <message>
        <source>Sent as CEA-608 closed captions inside the video: viewers switch them on with the CC button. On YouTube, set Closed captions to “Embedded 608/708” in Live Control Room. Latin-script languages only.</source>
        <translation>Dikirim sebagai teks tertutup CEA-608 di dalam video: penonton menyalakannya dengan tombol CC. Di YouTube, atur Teks tertutup ke “Embedded 608/708” di Ruang Kontrol Live. Hanya bahasa beraksara Latin.</translation>
    </message>
    <message>
        <source>The stream carries no captions; the screens still show them if Settings says so.</source>
        <translation>Streaming tidak membawa teks; layar tetap menampilkannya jika Pengaturan menghendaki.</translation>
    </message>
    <message>
        <source>Drawn into the picture: every viewer sees them, and so do the recording and video feeds.</source>
        <translation>Digambar ke dalam gambar: setiap penonton melihatnya, begitu juga rekaman dan umpan video.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamChaptersSection</name>
    <message>
        <source>Chapters</source>
        <translation>Bab</translation>
    </message>
    <message>
        <source>Every cue that goes live while streaming becomes a chapter. After the stream, copy them into the YouTube video’s description.</source>
        <translation>Setiap item yang tayang selama streaming menjadi bab. Setelah streaming, salin ke deskripsi video YouTube.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlBanner</name>
    <message>
        <source>%1 in %2 s</source>
        <translation>%1 dalam %2 dtk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Sekarang</translation>
    </message>
    <message>
        <source>%1 wants to: %2</source>
        <translation>%1 ingin: %2</translation>
    </message>
    <message>
        <source>Nothing happens until you choose.</source>
        <translation>Tidak ada yang terjadi sampai Anda memilih.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Jangan sekarang</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlHost</name>
    <message>
        <source>the last stream is still ending.</source>
        <translation>streaming terakhir masih berakhir.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamController</name>
    <message>
        <source>No stream destination set.</source>
        <translation>Belum ada tujuan streaming.</translation>
    </message>
    <message>
        <source>This build has no streaming encoder (QIV_WITH_FFMPEG is off).</source>
        <translation>Versi ini tidak punya encoder streaming (QIV_WITH_FFMPEG mati).</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with software AV1 (SVT-AV1) at %1p and %2 fps. Choose the resolution again in the Stream panel to check it, stream at %3p, or pick a graphics card&apos;s encoder.</source>
        <translation>PC ini tidak sanggup mengikuti AV1 perangkat lunak (SVT-AV1) di %1p dan %2 fps. Pilih resolusi lagi di panel Streaming untuk memeriksanya, streaming di %3p, atau pilih encoder kartu grafis.</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with %1p at %2 fps. Choose the resolution again in the Stream panel to check it, or stream at 1080p.</source>
        <translation>PC ini tidak sanggup mengikuti %1p di %2 fps. Pilih resolusi lagi di panel Streaming untuk memeriksanya, atau streaming di 1080p.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the stream destination.</source>
        <translation>Tujuan streaming tidak dapat dibuka.</translation>
    </message>
    <message>
        <source>Couldn&apos;t start the stream. %1</source>
        <translation>Streaming tidak dapat dimulai. %1</translation>
    </message>
    <message>
        <source>Stream pump did not stop cleanly; left running to avoid a crash.</source>
        <translation>Pompa streaming tidak berhenti dengan benar; dibiarkan berjalan agar tidak crash.</translation>
    </message>
    <message>
        <source>Stream connection lost — reconnecting…</source>
        <translation>Koneksi streaming terputus — menyambung ulang…</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>sambung ulang menyerah</translation>
    </message>
    <message>
        <source>Couldn&apos;t open capture device: %1</source>
        <translation>Perangkat tangkap tidak dapat dibuka: %1</translation>
    </message>
    <message numerus="yes">
        <source>Stream reconnect gave up after %n attempts.</source>
        <translation>
            <numerusform>Penyambungan ulang streaming dihentikan setelah %n percobaan.</numerusform>
        </translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound carries no input until it is back.</source>
        <translation>Input suara “%1” tidak terhubung — suara program tidak punya input sampai perangkat itu kembali.</translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound uses the system default input, “%2”, until it is back.</source>
        <translation>Input suara “%1” tidak terhubung — suara program memakai input bawaan sistem, “%2”, sampai perangkat itu kembali.</translation>
    </message>
    <message>
        <source>The sound input “%1” is back in the program sound.</source>
        <translation>Input suara “%1” kembali masuk ke suara program.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationEntry</name>
    <message>
        <source>An SRT address needs a host and a port, for example srt://203.0.113.10:9000.</source>
        <translation>Alamat SRT memerlukan host dan port, misalnya srt://203.0.113.10:9000.</translation>
    </message>
    <message>
        <source>An SRT passphrase is 10 to 79 characters.</source>
        <translation>Frasa sandi SRT terdiri dari 10 sampai 79 karakter.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationExtras</name>
    <message>
        <source>Backup URL</source>
        <translation>URL cadangan</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Gunakan</translation>
    </message>
    <message>
        <source>Fill in this platform&apos;s backup server. It takes the same stream key.</source>
        <translation>Isi server cadangan platform ini. Memakai kunci stream yang sama.</translation>
    </message>
    <message>
        <source>The stream key was taken out of the address: QIV adds the key to the backup server itself.</source>
        <translation>Kunci stream dikeluarkan dari alamat: QIV menambahkan kunci ke server cadangan sendiri.</translation>
    </message>
    <message>
        <source>Switch to it if the main server fails</source>
        <translation>Beralih ke sana jika server utama gagal</translation>
    </message>
    <message>
        <source>Send to both at once</source>
        <translation>Kirim ke keduanya sekaligus</translation>
    </message>
    <message>
        <source>Test destination (unlisted or private key)</source>
        <translation>Tujuan uji (kunci tidak terdaftar atau privat)</translation>
    </message>
    <message>
        <source>Test mode streams only to test destinations; Go Live never does.</source>
        <translation>Mode uji hanya streaming ke tujuan uji; Tayang tidak pernah.</translation>
    </message>
    <message>
        <source>Backup server URL</source>
        <translation>URL server cadangan</translation>
    </message>
    <message>
        <source>The platform&apos;s redundant mode: two connections, twice the upload. It plays the main one and switches by itself.</source>
        <translation>Mode redundan platform: dua koneksi, upload dua kali lipat. Platform memutar yang utama dan beralih sendiri.</translation>
    </message>
    <message>
        <source>Same stream key. QIV moves to the backup when the main server can&apos;t be reached, and stays there while it works.</source>
        <translation>Kunci stream yang sama. QIV pindah ke cadangan saat server utama tidak dapat dijangkau, dan tetap di sana selama berfungsi.</translation>
    </message>
    <message>
        <source>That is not a server address, so it was not kept: a backup server starts with rtmp:// or rtmps:// and its name. A stream key goes in the key field.</source>
        <translation>Itu bukan alamat server, jadi tidak disimpan: server cadangan diawali rtmp:// atau rtmps:// lalu namanya. Kunci stream diisi di kolom kunci.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationOutputRow</name>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Output for this destination</source>
        <translation>Output untuk tujuan ini</translation>
    </message>
    <message>
        <source>Give this destination its own size, bitrate or codec — Facebook at 1080p beside YouTube in 4K. A different output is a second encode.</source>
        <translation>Beri tujuan ini ukuran, bitrate, atau codec tersendiri — Facebook di 1080p di samping YouTube di 4K. Output yang berbeda adalah encode kedua.</translation>
    </message>
    <message>
        <source>Same as the stream</source>
        <translation>Sama seperti streaming</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ukuran</translation>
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
        <translation>Pakai pengaturan streaming</translation>
    </message>
</context>
<context>
    <name>qiv::StreamExtras</name>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
</context>
<context>
    <name>qiv::StreamHoldingSection</name>
    <message>
        <source>HOLDING SCREENS</source>
        <translation>LAYAR TUNGGU</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Hitung mundur</translation>
    </message>
    <message>
        <source>No countdown</source>
        <translation>Tanpa hitung mundur</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 mnt</translation>
    </message>
    <message>
        <source>Also in the room</source>
        <translation>Juga di ruangan</translation>
    </message>
    <message>
        <source>Show it on the audience screens too, not only the stream.</source>
        <translation>Tampilkan juga di layar audiens, bukan hanya di streaming.</translation>
    </message>
    <message>
        <source>Your own words (optional)</source>
        <translation>Kata-kata Anda sendiri (opsional)</translation>
    </message>
    <message>
        <source>Holding screen words</source>
        <translation>Kata-kata layar tunggu</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Turunkan</translation>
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
        <translation>Kenyaringan</translation>
    </message>
    <message>
        <source>Short-term</source>
        <translation>Jangka pendek</translation>
    </message>
    <message>
        <source>Integrated</source>
        <translation>Terintegrasi</translation>
    </message>
    <message>
        <source>True peak</source>
        <translation>True peak</translation>
    </message>
    <message>
        <source>Levelling</source>
        <translation>Penyetaraan</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Loudness target</source>
        <translation>Target kenyaringan</translation>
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
        <translation>−23 LUFS · siaran (EBU R128)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atur ulang</translation>
    </message>
    <message>
        <source>Reset the loudness reading</source>
        <translation>Atur ulang pembacaan kenyaringan</translation>
    </message>
    <message>
        <source>Level automatically to the target</source>
        <translation>Setarakan otomatis ke target</translation>
    </message>
    <message>
        <source>Rides the stream’s overall level slowly toward the target — never inside a sentence or a song — with a limiter that keeps peaks under −1 dBTP. Integrated loudness counts from Go Live.</source>
        <translation>Menggeser level keseluruhan streaming perlahan ke target — tidak pernah di tengah kalimat atau lagu — dengan limiter yang menjaga puncak di bawah −1 dBTP. Kenyaringan terintegrasi dihitung sejak Tayang.</translation>
    </message>
    <message>
        <source>LUFS · target %1</source>
        <translation>LUFS · target %1</translation>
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
        <translation>Mode uji: gladi. Hanya tujuan uji (atau tidak ke mana pun) yang menerima streaming ini.</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation>Penonton melihat semuanya sekian detik setelah terjadi.</translation>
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
        <translation>Penonton melihat semuanya sekian detik setelah terjadi.</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>UJI</translation>
    </message>
    <message>
        <source>Test mode: a rehearsal. Only test destinations (or nowhere) receive this stream.</source>
        <translation>Mode uji: gladi. Hanya tujuan uji (atau tidak ke mana pun) yang menerima streaming ini.</translation>
    </message>
    <message>
        <source>Go live</source>
        <translation>Tayang</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Tutup (Esc)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Clear this message here and in the main window.</source>
        <translation>Hapus pesan ini di sini dan di jendela utama.</translation>
    </message>
    <message>
        <source>Stream sections</source>
        <translation>Bagian streaming</translation>
    </message>
    <message>
        <source>%1 (Ctrl+%2)</source>
        <translation>%1 (Ctrl+%2)</translation>
    </message>
    <message>
        <source>HOLDING SCREENS</source>
        <translation>LAYAR TUNGGU</translation>
    </message>
    <message>
        <source>Low latency (WHIP)</source>
        <translation>Latensi rendah (WHIP)</translation>
    </message>
    <message>
        <source>For sub-second platforms: add a destination with an https:// address on the Destinations page. Its key is the bearer token.</source>
        <translation>Untuk platform di bawah satu detik: tambahkan tujuan dengan alamat https:// di halaman Tujuan. Kuncinya adalah bearer token.</translation>
    </message>
    <message>
        <source>+ Add destination</source>
        <translation>+ Tambah tujuan</translation>
    </message>
    <message>
        <source>Stream to several places at once. QIV encodes the picture once; each destination needs its own share of your upload.</source>
        <translation>Streaming ke beberapa tempat sekaligus. QIV meng-encode gambar sekali; setiap tujuan memerlukan bagiannya sendiri dari upload Anda.</translation>
    </message>
    <message>
        <source>Stream to %1</source>
        <translation>Streaming ke %1</translation>
    </message>
    <message>
        <source>%1 — only used in Test mode</source>
        <translation>%1 — hanya dipakai di mode Uji</translation>
    </message>
    <message>
        <source>ON BACKUP</source>
        <translation>DI CADANGAN</translation>
    </message>
    <message>
        <source>BACKUP READY</source>
        <translation>CADANGAN SIAP</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Edit %1</translation>
    </message>
    <message>
        <source>Stop the stream to change a destination.</source>
        <translation>Hentikan streaming untuk mengubah tujuan.</translation>
    </message>
    <message>
        <source>Change this destination&apos;s server, key, backup and output.</source>
        <translation>Ubah server, kunci, cadangan, dan output tujuan ini.</translation>
    </message>
    <message>
        <source>Backup server: %1</source>
        <translation>Server cadangan: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Remove this destination</source>
        <translation>Hapus tujuan ini</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>URL server</translation>
    </message>
    <message>
        <source>Stream ID (optional)</source>
        <translation>Stream ID (opsional)</translation>
    </message>
    <message>
        <source>Stream ID</source>
        <translation>Stream ID</translation>
    </message>
    <message>
        <source>Bearer token (optional)</source>
        <translation>Bearer token (opsional)</translation>
    </message>
    <message>
        <source>Bearer token</source>
        <translation>Bearer token</translation>
    </message>
    <message>
        <source>stream key</source>
        <translation>kunci stream</translation>
    </message>
    <message>
        <source>Stream Key</source>
        <translation>Kunci Stream</translation>
    </message>
    <message>
        <source>Passphrase (optional)</source>
        <translation>Frasa sandi (opsional)</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Frasa sandi</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latensi</translation>
    </message>
    <message>
        <source>SRT latency in milliseconds</source>
        <translation>Latensi SRT dalam milidetik</translation>
    </message>
    <message>
        <source>Cut now (%1 s)</source>
        <translation>Potong sekarang (%1 dtk)</translation>
    </message>
    <message>
        <source>Stop every destination, the vertical stream included.</source>
        <translation>Hentikan setiap tujuan, termasuk streaming vertikal.</translation>
    </message>
    <message>
        <source>Stop stream</source>
        <translation>Hentikan streaming</translation>
    </message>
    <message>
        <source>Go live (test)</source>
        <translation>Tayang (uji)</translation>
    </message>
    <message>
        <source>Start streaming to every destination that is on.</source>
        <translation>Mulai streaming ke setiap tujuan yang aktif.</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>Berakhir dalam %1 dtk: gambar yang ditunda masih dikirim.</translation>
    </message>
    <message>
        <source>This PC is making about %1 of the %2 frames a second. It can do %3p at %4 fps reliably — switch?</source>
        <translation>PC ini membuat sekitar %1 dari %2 frame per detik. PC ini andal di %3p pada %4 fps — beralih?</translation>
    </message>
    <message>
        <source>Switch to %1 fps</source>
        <translation>Beralih ke %1 fps</translation>
    </message>
    <message>
        <source>The stream carries on at %1 fps without disconnecting. Nothing changes unless you click.</source>
        <translation>Streaming berlanjut di %1 fps tanpa terputus. Tidak ada yang berubah kecuali Anda mengklik.</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Prasetel</translation>
    </message>
    <message>
        <source>Saved sets of destinations and settings, like “Sunday YouTube + Facebook”.</source>
        <translation>Set tujuan dan pengaturan yang disimpan, seperti “YouTube + Facebook Minggu”.</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>Tanpa prasetel</translation>
    </message>
    <message>
        <source>Save as preset…</source>
        <translation>Simpan sebagai prasetel…</translation>
    </message>
    <message>
        <source>Update “%1”</source>
        <translation>Perbarui “%1”</translation>
    </message>
    <message>
        <source>Rename preset…</source>
        <translation>Ganti nama prasetel…</translation>
    </message>
    <message>
        <source>Delete preset…</source>
        <translation>Hapus prasetel…</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>Simpan sebagai prasetel</translation>
    </message>
    <message>
        <source>A preset keeps the destinations, resolution, frame rate, bitrate and video settings. Stream keys stay sealed on this PC.</source>
        <translation>Prasetel menyimpan tujuan, resolusi, frame rate, bitrate, dan pengaturan video. Kunci stream tetap tersegel di PC ini.</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Ganti nama prasetel</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Nama prasetel</translation>
    </message>
    <message>
        <source>Delete the preset “%1”?</source>
        <translation>Hapus prasetel “%1”?</translation>
    </message>
    <message>
        <source>The destinations in the Stream panel stay as they are.</source>
        <translation>Tujuan di panel Streaming tetap seperti semula.</translation>
    </message>
    <message>
        <source>Smaller files than H.264 at the same picture. Older editors may not open them.</source>
        <translation>File lebih kecil dari H.264 dengan gambar yang sama. Editor lama mungkin tidak dapat membukanya.</translation>
    </message>
    <message>
        <source>For editing. Large: up to about 65 GB an hour at 1080p.</source>
        <translation>Untuk penyuntingan. Besar: hingga sekitar 65 GB per jam di 1080p.</translation>
    </message>
    <message>
        <source>Records the words, lower thirds and logo on transparency, without the camera, to key over your own footage. Large: up to about 150 GB an hour at 1080p.</source>
        <translation>Merekam kata-kata, lower third, dan logo di atas transparansi, tanpa kamera, untuk di-key di atas rekaman Anda sendiri. Besar: hingga sekitar 150 GB per jam di 1080p.</translation>
    </message>
    <message>
        <source>Program Recording</source>
        <translation>Rekaman Program</translation>
    </message>
    <message>
        <source>Match stream (%1)</source>
        <translation>Sama dengan streaming (%1)</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
    <message>
        <source>ProRes 4444 (transparent)</source>
        <translation>ProRes 4444 (transparan)</translation>
    </message>
    <message>
        <source>RESOLUTION</source>
        <translation>RESOLUSI</translation>
    </message>
    <message>
        <source>FRAME RATE</source>
        <translation>FRAME RATE</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Tampilkan di Pengelola File</translation>
    </message>
    <message>
        <source>This build has no recording encoder, so Record Program is not available.</source>
        <translation>Versi ini tidak punya encoder rekaman, jadi Rekam Program tidak tersedia.</translation>
    </message>
    <message>
        <source>Record Program is not available here.</source>
        <translation>Rekam Program tidak tersedia di sini.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Hentikan Rekaman</translation>
    </message>
    <message>
        <source>Record Program</source>
        <translation>Rekam Program</translation>
    </message>
    <message>
        <source>Finishing the file…</source>
        <translation>Menyelesaikan file…</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Disimpan: %1</translation>
    </message>
    <message>
        <source>Stream shows</source>
        <translation>Streaming menampilkan</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>Input Video</translation>
    </message>
    <message>
        <source>Show camera as program layer</source>
        <translation>Tampilkan kamera sebagai lapisan program</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>None (slide only)</source>
        <translation>Tidak ada (slide saja)</translation>
    </message>
    <message>
        <source>The stream&apos;s picture</source>
        <translation>Gambar streaming</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolusi</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Frame rate</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Khusus…</translation>
    </message>
    <message>
        <source>kb/s</source>
        <translation>kb/s</translation>
    </message>
    <message>
        <source>Custom bitrate in kb/s</source>
        <translation>Bitrate khusus dalam kb/s</translation>
    </message>
    <message>
        <source>BITRATE</source>
        <translation>BITRATE</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>Kamera mati</translation>
    </message>
    <message>
        <source>Slide only — no camera selected</source>
        <translation>Slide saja — tidak ada kamera dipilih</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Memulai kamera…</translation>
    </message>
    <message>
        <source>Lyrics and verses go out as lower thirds.</source>
        <translation>Lirik dan ayat dikirim sebagai lower third.</translation>
    </message>
    <message>
        <source>Lyrics and verses go out full screen. Turn on lower thirds in a theme and give this screen that theme to stream the broadcast look.</source>
        <translation>Lirik dan ayat dikirim layar penuh. Nyalakan lower third di sebuah tema dan beri layar ini tema tersebut untuk streaming dengan tampilan siaran.</translation>
    </message>
    <message numerus="yes">
        <source>Up to %n places at once</source>
        <translation>
            <numerusform>Hingga %n tempat sekaligus</numerusform>
        </translation>
    </message>
    <message>
        <source>Retry now</source>
        <translation>Coba lagi sekarang</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>Coba lagi %1</translation>
    </message>
    <message>
        <source>Connect to this destination again now, without waiting for the next attempt.</source>
        <translation>Hubungkan lagi ke tujuan ini sekarang, tanpa menunggu percobaan berikutnya.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelModel</name>
    <message>
        <source>DELAY %1 s</source>
        <translation>TUNDA %1 dtk</translation>
    </message>
    <message>
        <source>OFF AIR</source>
        <translation>TIDAK MENGUDARA</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>TAYANG</translation>
    </message>
    <message>
        <source>CONNECTING…</source>
        <translation>MENGHUBUNGKAN…</translation>
    </message>
    <message>
        <source>LIVE · %1 OF %2</source>
        <translation>TAYANG · %1 DARI %2</translation>
    </message>
    <message>
        <source>%1 OF %2 LIVE</source>
        <translation>%1 DARI %2 TAYANG</translation>
    </message>
    <message>
        <source>RECONNECTING</source>
        <translation>MENYAMBUNG ULANG</translation>
    </message>
    <message>
        <source>NOT SENDING</source>
        <translation>TIDAK MENGIRIM</translation>
    </message>
    <message>
        <source>%1 off air</source>
        <translation>%1 tidak mengudara</translation>
    </message>
    <message>
        <source>%1 on air</source>
        <translation>%1 mengudara</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3, weekly)</source>
        <translation>Berikutnya: %1 pukul %2 (%3, mingguan)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>Berikutnya: %1 pukul %2 (%3)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflight</name>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>FFmpeg di versi ini tidak punya SRT (perlu dibangun ulang dengan libsrt)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflightControls</name>
    <message>
        <source>Test the connection</source>
        <translation>Uji koneksi</translation>
    </message>
    <message>
        <source>A short test to each destination&apos;s server before going live: it checks that the server takes the stream key (or the SRT passphrase) and measures the upload. No picture is sent.</source>
        <translation>Uji singkat ke server setiap tujuan sebelum tayang: memeriksa bahwa server menerima kunci stream (atau frasa sandi SRT) dan mengukur upload. Tidak ada gambar yang dikirim.</translation>
    </message>
    <message>
        <source>Stop the test</source>
        <translation>Hentikan uji</translation>
    </message>
    <message>
        <source>Testing %1…</source>
        <translation>Menguji %1…</translation>
    </message>
</context>
<context>
    <name>qiv::StreamReliabilitySection</name>
    <message>
        <source>Reliability</source>
        <translation>Keandalan</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>UJI</translation>
    </message>
    <message>
        <source>Broadcast delay</source>
        <translation>Tunda siaran</translation>
    </message>
    <message>
        <source>End at once</source>
        <translation>Akhiri seketika</translation>
    </message>
    <message>
        <source>When you stop</source>
        <translation>Saat Anda berhenti</translation>
    </message>
    <message>
        <source>Cut now</source>
        <translation>Potong sekarang</translation>
    </message>
    <message>
        <source>End the stream now. The last seconds in the delay never air.</source>
        <translation>Akhiri streaming sekarang. Detik-detik terakhir di penundaan tidak pernah tayang.</translation>
    </message>
    <message>
        <source>Test mode (rehearsal)</source>
        <translation>Mode uji (gladi)</translation>
    </message>
    <message>
        <source>Local only</source>
        <translation>Hanya lokal</translation>
    </message>
    <message>
        <source>Nothing leaves this PC: the stream is made, delayed and measured, and goes nowhere.</source>
        <translation>Tidak ada yang keluar dari PC ini: streaming dibuat, ditunda, dan diukur, tetapi tidak dikirim ke mana pun.</translation>
    </message>
    <message>
        <source>A new delay applies from the next Go Live: changing it on air would skip or repeat seconds for every viewer.</source>
        <translation>Penundaan baru berlaku mulai Tayang berikutnya: mengubahnya saat mengudara akan melompati atau mengulang detik bagi setiap penonton.</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds late, so a mistake can be caught before it airs. Platforms add their own delay on top.</source>
        <translation>Penonton melihat semuanya terlambat sekian detik, agar kesalahan dapat ditangkap sebelum tayang. Platform menambahkan penundaannya sendiri.</translation>
    </message>
    <message>
        <source>On air with a %1 s delay.</source>
        <translation>Mengudara dengan penundaan %1 dtk.</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>Berakhir dalam %1 dtk: gambar yang ditunda masih dikirim.</translation>
    </message>
    <message>
        <source>Send the last %1 s, then end</source>
        <translation>Kirim %1 dtk terakhir, lalu akhiri</translation>
    </message>
    <message>
        <source>Go Live never streams to a destination marked as a test one.</source>
        <translation>Tayang tidak pernah streaming ke tujuan yang ditandai sebagai tujuan uji.</translation>
    </message>
    <message>
        <source>Go Live runs the whole stream here (encoder, delay, health) and sends it nowhere.</source>
        <translation>Tayang menjalankan seluruh streaming di sini (encoder, penundaan, kesehatan) dan tidak mengirimnya ke mana pun.</translation>
    </message>
    <message>
        <source>Go Live streams only to: %1. Public destinations are never opened.</source>
        <translation>Tayang hanya streaming ke: %1. Tujuan publik tidak pernah dibuka.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamScheduleSection</name>
    <message>
        <source>SCHEDULE</source>
        <translation>JADWAL</translation>
    </message>
    <message>
        <source>When it comes due, a banner counts down 10 seconds with Cancel. Go Live uses the destinations and settings above. QIV must be open.</source>
        <translation>Saat waktunya tiba, sebuah banner menghitung mundur 10 detik dengan Batal. Tayang memakai tujuan dan pengaturan di atas. QIV harus terbuka.</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kapan</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Yang terjadi</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Setiap minggu</translation>
    </message>
    <message>
        <source>Add to schedule</source>
        <translation>Tambah ke jadwal</translation>
    </message>
    <message>
        <source>Nothing scheduled.</source>
        <translation>Tidak ada yang dijadwalkan.</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>setiap minggu</translation>
    </message>
    <message>
        <source>Remove from the schedule</source>
        <translation>Hapus dari jadwal</translation>
    </message>
</context>
<context>
    <name>qiv::StreamSettings</name>
    <message>
        <source>%1 takes at most %2. Lower the bitrate, or it may refuse the stream.</source>
        <translation>%1 menerima paling banyak %2. Turunkan bitrate, atau stream bisa ditolak.</translation>
    </message>
    <message>
        <source>%1 suggests about %2 for %3.</source>
        <translation>%1 menyarankan sekitar %2 untuk %3.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamStatusSummary</name>
    <message>
        <source>Connecting…</source>
        <translation>Menghubungkan…</translation>
    </message>
    <message>
        <source>%1 of %2 live</source>
        <translation>%1 dari %2 tayang</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Menyambung ulang</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>Tidak mengirim</translation>
    </message>
</context>
<context>
    <name>qiv::StreamTriggerEditor</name>
    <message>
        <source>STREAM AND RECORDING</source>
        <translation>STREAMING DAN REKAMAN</translation>
    </message>
    <message>
        <source>Start or stop the stream or the recording when this cue goes live.</source>
        <translation>Mulai atau hentikan streaming atau rekaman saat item ini tayang.</translation>
    </message>
    <message>
        <source>Go live (asks first)</source>
        <translation>Tayang (bertanya dulu)</translation>
    </message>
    <message>
        <source>Ask me first</source>
        <translation>Tanya saya dulu</translation>
    </message>
    <message>
        <source>Fires when this macro is triggered, with the saved stream settings.</source>
        <translation>Berjalan saat makro ini dipicu, dengan pengaturan streaming yang disimpan.</translation>
    </message>
    <message>
        <source>When this cue goes live a banner asks before anything happens.</source>
        <translation>Saat item ini tayang, sebuah banner bertanya sebelum apa pun terjadi.</translation>
    </message>
    <message>
        <source>Happens as soon as this cue goes live. Go Live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>Terjadi begitu item ini tayang. Tayang memakai tujuan dan pengaturan panel Streaming.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSection</name>
    <message>
        <source>Check again</source>
        <translation>Periksa lagi</translation>
    </message>
    <message>
        <source>Close other apps first, then check again.</source>
        <translation>Tutup aplikasi lain dulu, lalu periksa lagi.</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Lanjutan</translation>
    </message>
    <message>
        <source>Advanced video settings</source>
        <translation>Pengaturan video lanjutan</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kualitas</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Rate control</source>
        <translation>Kontrol bitrate</translation>
    </message>
    <message>
        <source>Keyframe every</source>
        <translation>Keyframe setiap</translation>
    </message>
    <message>
        <source> s</source>
        <translation> dtk</translation>
    </message>
    <message>
        <source>Keyframe interval in seconds</source>
        <translation>Interval keyframe dalam detik</translation>
    </message>
    <message>
        <source>B-frames</source>
        <translation>B-frame</translation>
    </message>
    <message>
        <source>B-frames give a little more picture for the bitrate and add a few frames of delay. Baseline has none.</source>
        <translation>B-frame memberi sedikit lebih banyak gambar untuk bitrate yang sama dan menambah tunda beberapa frame. Baseline tidak punya.</translation>
    </message>
    <message>
        <source>Dynamic bitrate</source>
        <translation>Bitrate dinamis</translation>
    </message>
    <message>
        <source>When a destination&apos;s network can&apos;t keep up, QIV lowers its bitrate a step at a time and raises it again once it can — a softer picture instead of a frozen one.</source>
        <translation>Saat jaringan sebuah tujuan tidak sanggup, QIV menurunkan bitrate-nya setahap demi setahap dan menaikkannya lagi setelah sanggup — gambar lebih lembut alih-alih membeku.</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Kembalikan bawaan</translation>
    </message>
    <message>
        <source>HEVC gives the same picture for about a third less bitrate. YouTube takes it (Enhanced RTMP); Facebook and Twitch don&apos;t — give them their own H.264 output.</source>
        <translation>HEVC memberi gambar yang sama dengan bitrate sekitar sepertiga lebih kecil. YouTube menerimanya (Enhanced RTMP); Facebook dan Twitch tidak — beri mereka output H.264 tersendiri.</translation>
    </message>
    <message>
        <source>AV1 made by the processor (SVT-AV1). YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>AV1 yang dibuat prosesor (SVT-AV1). YouTube menerimanya lewat Enhanced RTMP; kebanyakan platform lain tidak.</translation>
    </message>
    <message>
        <source>AV1 needs an NVIDIA RTX 40, AMD RX 7000 or Intel Arc graphics card or newer — or Software (SVT-AV1) under Advanced, on a strong processor. YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>AV1 memerlukan kartu grafis NVIDIA RTX 40, AMD RX 7000, atau Intel Arc atau yang lebih baru — atau Perangkat Lunak (SVT-AV1) di Lanjutan, dengan prosesor yang kuat. YouTube menerimanya lewat Enhanced RTMP; kebanyakan platform lain tidak.</translation>
    </message>
    <message>
        <source>Every platform takes H.264.</source>
        <translation>Semua platform menerima H.264.</translation>
    </message>
    <message>
        <source>SVT-AV1 makes AV1 on the processor, in its real-time mode. 1080p at 60 fps and 1440p need a strong processor: QIV checks this PC can keep up before it streams them. Speed leaves the most room for the rest of QIV.</source>
        <translation>SVT-AV1 membuat AV1 di prosesor, dalam mode real-time. 1080p pada 60 fps dan 1440p memerlukan prosesor yang kuat: QIV memeriksa apakah PC ini sanggup sebelum streaming. Kecepatan menyisakan ruang paling banyak untuk bagian QIV lainnya.</translation>
    </message>
    <message>
        <source>The software encoder uses the processor instead of the graphics card — slower, and 4K may not keep up.</source>
        <translation>Encoder perangkat lunak memakai prosesor alih-alih kartu grafis — lebih lambat, dan 4K mungkin tidak sanggup.</translation>
    </message>
    <message>
        <source>Automatic tries the processor&apos;s encoder first, then the graphics card&apos;s. Speed leaves more room for the rest of QIV; Quality spends more on each frame.</source>
        <translation>Otomatis mencoba encoder prosesor dulu, lalu encoder kartu grafis. Kecepatan menyisakan lebih banyak ruang untuk bagian QIV lainnya; Kualitas menghabiskan lebih banyak untuk setiap frame.</translation>
    </message>
    <message>
        <source>Only this encoder is tried. If this PC doesn&apos;t have it, the stream won&apos;t start.</source>
        <translation>Hanya encoder ini yang dicoba. Jika PC ini tidak memilikinya, streaming tidak akan dimulai.</translation>
    </message>
    <message>
        <source>%1 streams the Main profile.</source>
        <translation>%1 streaming dengan profil Main.</translation>
    </message>
    <message>
        <source>SVT-AV1 streams constant bitrate live: its low-delay mode has no variable bitrate.</source>
        <translation>SVT-AV1 streaming langsung dengan bitrate konstan: mode tunda rendahnya tidak punya bitrate variabel.</translation>
    </message>
    <message>
        <source>Platforms ask for constant bitrate. Variable bitrate saves upload on still pictures but may buffer for viewers.</source>
        <translation>Platform meminta bitrate konstan. Bitrate variabel menghemat upload pada gambar diam tetapi dapat membuat penonton mengalami buffering.</translation>
    </message>
    <message>
        <source>Platforms ask for a keyframe every 2 seconds.</source>
        <translation>Platform meminta keyframe setiap 2 detik.</translation>
    </message>
    <message>
        <source>Checking this PC can make %1 at %2 fps…</source>
        <translation>Memeriksa apakah PC ini dapat membuat %1 pada %2 fps…</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t start a %1 encode, so the stream stays at %2.</source>
        <translation>PC ini tidak dapat memulai encode %1, jadi streaming tetap di %2.</translation>
    </message>
    <message>
        <source>This PC made only %1 of the %2 frames a second at %3, so the stream stays at %4. Try 30 fps, or close other apps and check again.</source>
        <translation>PC ini hanya membuat %1 dari %2 frame per detik di %3, jadi streaming tetap di %4. Coba 30 fps, atau tutup aplikasi lain dan periksa lagi.</translation>
    </message>
    <message>
        <source>This PC keeps up with %1 at %2 fps (it made %3 frames a second).</source>
        <translation>PC ini sanggup %1 pada %2 fps (membuat %3 frame per detik).</translation>
    </message>
    <message>
        <source>No %1 encoder opened on this PC with this choice — pick another encoder or codec.</source>
        <translation>Tidak ada encoder %1 yang terbuka di PC ini dengan pilihan ini — pilih encoder atau codec lain.</translation>
    </message>
    <message>
        <source>This PC will use %1.</source>
        <translation>PC ini akan memakai %1.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSettings</name>
    <message>
        <source>WebRTC (WHIP) carries H.264, so this destination gets its own H.264 encode.</source>
        <translation>WebRTC (WHIP) membawa H.264, jadi tujuan ini mendapat encode H.264 tersendiri.</translation>
    </message>
    <message>
        <source>YouTube takes %1 over Enhanced RTMP; about a third less bitrate gives the same picture.</source>
        <translation>YouTube menerima %1 lewat Enhanced RTMP; bitrate sekitar sepertiga lebih kecil memberi gambar yang sama.</translation>
    </message>
    <message>
        <source>%1 takes up to 1080p. Give this destination its own 1080p output, or it may refuse the stream.</source>
        <translation>%1 menerima hingga 1080p. Beri tujuan ini output 1080p tersendiri, atau stream bisa ditolak.</translation>
    </message>
    <message>
        <source>%1 takes H.264 only. Give this destination its own H.264 output.</source>
        <translation>%1 hanya menerima H.264. Beri tujuan ini output H.264 tersendiri.</translation>
    </message>
    <message>
        <source>%1 over RTMP needs a server that takes Enhanced RTMP. Try it before the service.</source>
        <translation>%1 lewat RTMP butuh server yang menerima Enhanced RTMP. Coba dulu sebelum ibadah.</translation>
    </message>
    <message>
        <source>Few SRT receivers take AV1. Give this destination its own H.264 or HEVC output unless yours does.</source>
        <translation>Hanya sedikit penerima SRT yang menerima AV1. Beri tujuan ini output H.264 atau HEVC tersendiri, kecuali penerima Anda menerimanya.</translation>
    </message>
    <message>
        <source>Software (processor)</source>
        <translation>Perangkat Lunak (prosesor)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatis</translation>
    </message>
    <message>
        <source>Software (SVT-AV1)</source>
        <translation>Perangkat Lunak (SVT-AV1)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Kecepatan</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kualitas</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Seimbang</translation>
    </message>
    <message>
        <source>Variable (VBR)</source>
        <translation>Variabel (VBR)</translation>
    </message>
    <message>
        <source>Constant (CBR)</source>
        <translation>Konstan (CBR)</translation>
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
        <translation>Bantu tingkatkan deteksi</translation>
    </message>
    <message>
        <source>QIV can send usage data so we can see how well auto-follow actually works — whether it lands on the right slide, how fast it reacts, and how it copes on hardware like yours. It&apos;s the only way we can tell on-device Whisper apart from cloud detection in real services.</source>
        <translation>QIV dapat mengirim data penggunaan agar kami dapat melihat seberapa baik ikuti-otomatis benar-benar bekerja — apakah mendarat di slide yang tepat, seberapa cepat bereaksi, dan bagaimana kinerjanya di perangkat seperti milik Anda. Hanya dengan cara ini kami dapat membedakan Whisper di perangkat dari deteksi cloud dalam ibadah sungguhan.</translation>
    </message>
    <message>
        <source>Never sent: audio, transcripts, lyrics, slide text, your files, or anything about your church or members.</source>
        <translation>Tidak pernah dikirim: audio, transkrip, lirik, teks slide, file Anda, atau apa pun tentang gereja atau anggota Anda.</translation>
    </message>
    <message>
        <source>Sent: which engine ran, how often detection was right, app and system version, and error codes.</source>
        <translation>Dikirim: mesin yang dipakai, seberapa sering deteksi benar, versi aplikasi dan sistem, serta kode kesalahan.</translation>
    </message>
    <message>
        <source>Also include song titles</source>
        <translation>Sertakan juga judul lagu</translation>
    </message>
    <message>
        <source>Optional. Helps us learn which songs detection struggles with.</source>
        <translation>Opsional. Membantu kami mengetahui lagu mana yang sulit dideteksi.</translation>
    </message>
    <message>
        <source>You can change this any time in the Detection menu.</source>
        <translation>Anda dapat mengubah ini kapan saja di menu Deteksi.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Tidak, terima kasih</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>Bagikan data penggunaan</translation>
    </message>
    <message>
        <source>Separately, QIV asks the update server for a newer version 8 seconds after every start; turn that off in Preferences › Updates.</source>
        <translation>Terpisah dari itu, QIV menanyakan versi yang lebih baru ke server pembaruan 8 detik setelah setiap kali dimulai; matikan di Preferensi › Pembaruan.</translation>
    </message>
</context>
<context>
    <name>qiv::ThemeEditorDialog</name>
    <message>
        <source>Theme Editor</source>
        <translation>Editor Tema</translation>
    </message>
    <message>
        <source>Toggle rulers</source>
        <translation>Tampilkan/sembunyikan penggaris</translation>
    </message>
    <message>
        <source>Toggle centre + thirds guides</source>
        <translation>Tampilkan/sembunyikan panduan tengah + sepertiga</translation>
    </message>
    <message>
        <source>Play the in, hold and out animation on a loop</source>
        <translation>Putar animasi masuk, tahan, dan keluar secara berulang</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Urungkan (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Ulangi (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Save these changes without changing which theme is live.</source>
        <translation>Simpan perubahan ini tanpa mengubah tema yang sedang tayang.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>New theme</source>
        <translation>Tema baru</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>TEMA</translation>
    </message>
    <message>
        <source>New lower third theme</source>
        <translation>Tema lower third baru</translation>
    </message>
    <message>
        <source>LOWER THIRD THEMES</source>
        <translation>TEMA LOWER THIRD</translation>
    </message>
    <message>
        <source>Add slide template</source>
        <translation>Tambah templat slide</translation>
    </message>
    <message>
        <source>SLIDES</source>
        <translation>SLIDE</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>OBJEK</translation>
    </message>
    <message>
        <source>Reset this theme&apos;s layout to the built-in default</source>
        <translation>Kembalikan tata letak tema ini ke bawaan</translation>
    </message>
    <message>
        <source>Z-ORDER</source>
        <translation>URUTAN Z</translation>
    </message>
    <message>
        <source>ADD OBJECT</source>
        <translation>TAMBAH OBJEK</translation>
    </message>
    <message>
        <source>Aa  Text</source>
        <translation>Aa  Teks</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Bentuk</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Gambar</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktif</translation>
    </message>
    <message>
        <source>This theme is already driving the audience output.</source>
        <translation>Tema ini sudah dipakai output audiens.</translation>
    </message>
    <message>
        <source>Make Active</source>
        <translation>Jadikan Aktif</translation>
    </message>
    <message>
        <source>Push this theme to the live audience output.</source>
        <translation>Kirim tema ini ke output audiens yang sedang tayang.</translation>
    </message>
    <message>
        <source>New Theme %1</source>
        <translation>Tema Baru %1</translation>
    </message>
    <message>
        <source>New Lower Third Theme</source>
        <translation>Tema Lower Third Baru</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>Hapus “%1”? Tindakan ini tidak dapat diurungkan.</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>Hapus tema</translation>
    </message>
    <message>
        <source>Theme removed</source>
        <translation>Tema dihapus</translation>
    </message>
    <message>
        <source>The theme you were editing was deleted from the main window. Showing the active theme instead — your unsaved changes to the deleted theme were not saved.</source>
        <translation>Tema yang sedang Anda edit dihapus dari jendela utama. Sekarang menampilkan tema aktif — perubahan yang belum disimpan pada tema yang dihapus tidak tersimpan.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teks</translation>
    </message>
    <message>
        <source>Rename object</source>
        <translation>Ganti nama objek</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Lower third — this theme&apos;s default</source>
        <translation>Lower third — bawaan tema ini</translation>
    </message>
    <message>
        <source>Lower third</source>
        <translation>Lower third</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Lirik</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Alkitab</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statis</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>Animasi</translation>
    </message>
    <message>
        <source>Compare %1 Translations</source>
        <translation>Bandingkan %1 Terjemahan</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Judul</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Kosong</translation>
    </message>
    <message>
        <source>Compare 2 Translations</source>
        <translation>Bandingkan 2 Terjemahan</translation>
    </message>
    <message>
        <source>Compare 3 Translations</source>
        <translation>Bandingkan 3 Terjemahan</translation>
    </message>
    <message>
        <source>Compare 4 Translations</source>
        <translation>Bandingkan 4 Terjemahan</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Tata letak</translation>
    </message>
    <message>
        <source>Lower Third</source>
        <translation>Lower Third</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Ganti nama</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikat</translation>
    </message>
    <message>
        <source>Use for %1</source>
        <translation>Pakai untuk %1</translation>
    </message>
    <message>
        <source>Reset layout</source>
        <translation>Atur ulang tata letak</translation>
    </message>
    <message>
        <source>Replace the objects in the “%1” template with the built-in layout?

This cannot be undone with Close — use Undo if you change your mind.</source>
        <translation>Ganti objek di templat “%1” dengan tata letak bawaan?

Ini tidak dapat dibatalkan dengan Tutup — gunakan Urungkan jika Anda berubah pikiran.</translation>
    </message>
    <message>
        <source>Kept: %1. A theme keeps at least one design.</source>
        <translation>Dipertahankan: %1. Sebuah tema menyimpan setidaknya satu desain.</translation>
    </message>
    <message>
        <source>Kept: %1. Every theme keeps its Lyrics, Bible and Compare designs.</source>
        <translation>Dipertahankan: %1. Setiap tema menyimpan desain Lirik, Alkitab, dan Bandingkan.</translation>
    </message>
    <message>
        <source>These slide designs stay</source>
        <translation>Desain slide ini tetap ada</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Hapus “%1”?</translation>
    </message>
    <message>
        <source>Delete %1 slide designs?</source>
        <translation>Hapus %1 desain slide?</translation>
    </message>
    <message>
        <source>Delete slide designs</source>
        <translation>Hapus desain slide</translation>
    </message>
    <message>
        <source>Compare %1 — verse</source>
        <translation>Bandingkan %1 — ayat</translation>
    </message>
    <message>
        <source>Compare %1 — translation</source>
        <translation>Bandingkan %1 — terjemahan</translation>
    </message>
    <message>
        <source>Import Fonts</source>
        <translation>Impor Font</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc *.otc)</source>
        <translation>Font (*.ttf *.otf *.ttc *.otc)</translation>
    </message>
    <message>
        <source>BACKGROUND</source>
        <translation>LATAR</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODE</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Padat</translation>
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
        <translation>Tidak ada yang dilukis di belakang objek — untuk lower third dan key/fill.</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>DARI</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>WARNA</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Warna Latar</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>KE</translation>
    </message>
    <message>
        <source>Gradient End</source>
        <translation>Akhir Gradien</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>SUDUT</translation>
    </message>
    <message>
        <source>BACKGROUND MEDIA</source>
        <translation>MEDIA LATAR</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Tidak ada</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Pilih…</translation>
    </message>
    <message>
        <source>Choose background image</source>
        <translation>Pilih gambar latar</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Gambar (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>PAS</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Isi</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Regangkan</translation>
    </message>
    <message>
        <source>DIM</source>
        <translation>REDUP</translation>
    </message>
    <message>
        <source>Select an object to edit it, or add one below.</source>
        <translation>Pilih objek untuk mengeditnya, atau tambahkan di bawah.</translation>
    </message>
    <message>
        <source>LYRICS &amp; SCRIPTURE</source>
        <translation>LIRIK &amp; AYAT</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>RATA</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Kiri</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Tengah</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Kanan</translation>
    </message>
    <message>
        <source>MARGIN</source>
        <translation>MARGIN</translation>
    </message>
    <message>
        <source>PANEL</source>
        <translation>PANEL</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>AKSEN</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Warna aksen</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEKS</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Warna teks</translation>
    </message>
    <message>
        <source>Shared by every lyric, Bible and Compare design in this theme.</source>
        <translation>Dipakai bersama oleh semua desain lirik, Alkitab, dan Bandingkan di tema ini.</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>LOWER THIRD</translation>
    </message>
    <message>
        <source>Place by this theme&apos;s alignment and margin</source>
        <translation>Tempatkan menurut perataan dan margin tema ini</translation>
    </message>
    <message>
        <source>Place by each lower third&apos;s alignment and margin</source>
        <translation>Tempatkan menurut perataan dan margin setiap lower third</translation>
    </message>
    <message>
        <source>On: the design moves to the left, centre or right and sits at the margin each lower third asks for. Off: it stays exactly where it is drawn here.</source>
        <translation>Nyala: desain bergeser ke kiri, tengah, atau kanan dan berada di margin yang diminta setiap lower third. Mati: tetap persis di tempat digambar di sini.</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Hapus objek</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>NYALA</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>MATI</translation>
    </message>
    <message>
        <source>VISIBLE</source>
        <translation>TAMPAK</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>KUNCI</translation>
    </message>
    <message>
        <source>CONTENT</source>
        <translation>KONTEN</translation>
    </message>
    <message>
        <source>Fixed text</source>
        <translation>Teks tetap</translation>
    </message>
    <message>
        <source>Import a font file (.ttf / .otf / .ttc)</source>
        <translation>Impor file font (.ttf / .otf / .ttc)</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Tebal</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Miring</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Garis bawah</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Coret</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>Starting size — Scaling adjusts it to the box</source>
        <translation>Ukuran awal — Penskalaan menyesuaikannya ke kotak</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Ukuran font</translation>
    </message>
    <message>
        <source>All Caps</source>
        <translation>Semua Kapital</translation>
    </message>
    <message>
        <source>Capitalization</source>
        <translation>Kapitalisasi</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Warna Teks</translation>
    </message>
    <message>
        <source>Always the font size above. Long text runs past the box.</source>
        <translation>Selalu ukuran font di atas. Teks panjang keluar dari kotak.</translation>
    </message>
    <message>
        <source>Fills the box: as large as fits, bigger or smaller than the font size.</source>
        <translation>Mengisi kotak: sebesar yang muat, lebih besar atau lebih kecil dari ukuran font.</translation>
    </message>
    <message>
        <source>Never smaller than the font size; grows into empty space.</source>
        <translation>Tidak pernah lebih kecil dari ukuran font; membesar ke ruang kosong.</translation>
    </message>
    <message>
        <source>Never larger than the font size; shrinks only when the text would overflow.</source>
        <translation>Tidak pernah lebih besar dari ukuran font; mengecil hanya jika teks akan meluap.</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>Teks ke atas atau ke bawah</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>Teks ke atas</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>Teks ke bawah</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Penskalaan</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks</translation>
    </message>
    <message>
        <source>Size limits</source>
        <translation>Batas ukuran</translation>
    </message>
    <message>
        <source>One word per line</source>
        <translation>Satu kata per baris</translation>
    </message>
    <message>
        <source>One character per line</source>
        <translation>Satu karakter per baris</translation>
    </message>
    <message>
        <source>Remove line returns</source>
        <translation>Hapus pindah baris</translation>
    </message>
    <message>
        <source>Replace line returns</source>
        <translation>Ganti pindah baris</translation>
    </message>
    <message>
        <source>Line Transform</source>
        <translation>Transformasi Baris</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Ganti dengan</translation>
    </message>
    <message>
        <source>Horizontal alignment</source>
        <translation>Perataan horizontal</translation>
    </message>
    <message>
        <source>Vertical alignment</source>
        <translation>Perataan vertikal</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>BARIS</translation>
    </message>
    <message>
        <source>LETTER</source>
        <translation>HURUF</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Garis tepi</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Bayangan</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opasitas</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Sudut</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Geser</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Buram</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>GAMBAR</translation>
    </message>
    <message>
        <source>A chosen file</source>
        <translation>File yang dipilih</translation>
    </message>
    <message>
        <source>The slide&apos;s picture</source>
        <translation>Gambar slide</translation>
    </message>
    <message>
        <source>Each slide shows its own picture here.</source>
        <translation>Setiap slide menampilkan gambarnya sendiri di sini.</translation>
    </message>
    <message>
        <source>No image chosen</source>
        <translation>Belum ada gambar dipilih</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>Pilih gambar…</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Pilih gambar</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
        <translation>Gambar (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>OPASITAS</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Depan</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POSISI</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Rata kiri</translation>
    </message>
    <message>
        <source>Centre horizontally</source>
        <translation>Tengah horizontal</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rata kanan</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Rata atas</translation>
    </message>
    <message>
        <source>Centre vertically</source>
        <translation>Tengah vertikal</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Rata bawah</translation>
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
        <translation>T</translation>
    </message>
    <message>
        <source>ROTATE</source>
        <translation>PUTAR</translation>
    </message>
    <message>
        <source>BUILD (ENTRANCE)</source>
        <translation>BUILD (MASUK)</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Muncul perlahan</translation>
    </message>
    <message>
        <source>Slide up</source>
        <translation>Geser ke atas</translation>
    </message>
    <message>
        <source>Slide down</source>
        <translation>Geser ke bawah</translation>
    </message>
    <message>
        <source>Slide left</source>
        <translation>Geser ke kiri</translation>
    </message>
    <message>
        <source>Slide right</source>
        <translation>Geser ke kanan</translation>
    </message>
    <message>
        <source>Scale in</source>
        <translation>Membesar masuk</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>GAYA</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DURASI</translation>
    </message>
    <message>
        <source>DELAY</source>
        <translation>TUNDA</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>IKUTI</translation>
    </message>
    <message>
        <source>Follow each lower third&apos;s own colours, or fix one here</source>
        <translation>Ikuti warna masing-masing lower third, atau tetapkan satu di sini</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Aksen</translation>
    </message>
    <message>
        <source>Text (dim)</source>
        <translation>Teks (redup)</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Fixed colour</source>
        <translation>Warna tetap</translation>
    </message>
    <message>
        <source>SHAPE</source>
        <translation>BENTUK</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>ISIAN</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>JENIS</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Persegi</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Bulat</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>Pil</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Oval</translation>
    </message>
    <message>
        <source>Size to text</source>
        <translation>Sesuaikan dengan teks</translation>
    </message>
    <message>
        <source>Grow and shrink with the text, so a long name never overflows its bar</source>
        <translation>Membesar dan mengecil mengikuti teks, agar nama panjang tidak pernah keluar dari bilahnya</translation>
    </message>
    <message>
        <source>SIDES</source>
        <translation>SISI</translation>
    </message>
    <message>
        <source>TOP/BOT</source>
        <translation>ATAS/BAWAH</translation>
    </message>
    <message>
        <source>STRIP</source>
        <translation>STRIP</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Atas</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bawah</translation>
    </message>
    <message>
        <source>THICK</source>
        <translation>TEBAL</translation>
    </message>
    <message>
        <source>Designed (keep)</source>
        <translation>Sesuai desain (pertahankan)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Ease in</source>
        <translation>Ease in</translation>
    </message>
    <message>
        <source>Ease out</source>
        <translation>Ease out</translation>
    </message>
    <message>
        <source>Ease in and out</source>
        <translation>Ease in dan out</translation>
    </message>
    <message>
        <source>Smooth stop</source>
        <translation>Berhenti halus</translation>
    </message>
    <message>
        <source>Overshoot</source>
        <translation>Melampaui</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Khusus</translation>
    </message>
    <message>
        <source>EASING</source>
        <translation>EASING</translation>
    </message>
    <message>
        <source>MOTION</source>
        <translation>GERAK</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>MASUK</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>KELUAR</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>Utuh</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Huruf</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Kata</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Pudar</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Naik</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Jatuh</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>STAGGER</source>
        <translation>BERTAHAP</translation>
    </message>
    <message>
        <source>SCALE</source>
        <translation>SKALA</translation>
    </message>
    <message>
        <source>This object</source>
        <translation>Objek ini</translation>
    </message>
    <message>
        <source>Whole graphic</source>
        <translation>Seluruh grafis</translation>
    </message>
    <message>
        <source>ON NEXT</source>
        <translation>SAAT BERIKUTNYA</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Apa saja</translation>
    </message>
    <message>
        <source>Longer words shrink to fit this many lines before they spill over</source>
        <translation>Kata yang lebih panjang mengecil agar muat dalam sekian baris sebelum meluap</translation>
    </message>
    <message>
        <source>MAX LINES</source>
        <translation>MAKS BARIS</translation>
    </message>
    <message>
        <source>Press Play to watch the whole lower third.</source>
        <translation>Tekan Putar untuk melihat seluruh lower third.</translation>
    </message>
    <message>
        <source>No objects yet</source>
        <translation>Belum ada objek</translation>
    </message>
    <message>
        <source>Double-click to rename</source>
        <translation>Klik dua kali untuk mengganti nama</translation>
    </message>
    <message>
        <source>Bring forward</source>
        <translation>Bawa ke depan</translation>
    </message>
    <message>
        <source>Send backward</source>
        <translation>Kirim ke belakang</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Sembunyikan</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tampilkan</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>Hapus %n tema? Tindakan ini tidak dapat dibatalkan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Used for Lyrics</source>
        <translation>Dipakai untuk Lirik</translation>
    </message>
    <message>
        <source>Used for Bible</source>
        <translation>Dipakai untuk Alkitab</translation>
    </message>
    <message numerus="yes">
        <source>%n object(s)</source>
        <translation>
            <numerusform>%n objek</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ThemeModel</name>
    <message>
        <source>Default Dark</source>
        <translation>Gelap Bawaan</translation>
    </message>
    <message>
        <source>Bold Red</source>
        <translation>Merah Tegas</translation>
    </message>
    <message>
        <source>Minimal White</source>
        <translation>Putih Minimalis</translation>
    </message>
</context>
<context>
    <name>qiv::ToastHost</name>
    <message>
        <source>Dismiss</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Unduh</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Jangan sekarang</translation>
    </message>
</context>
<context>
    <name>qiv::TranslationOverlayDialog</name>
    <message>
        <source>Translation Overlay</source>
        <translation>Lapisan Terjemahan</translation>
    </message>
    <message>
        <source>TRANSLATION OVERLAY</source>
        <translation>LAPISAN TERJEMAHAN</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEKS</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>BAHASA</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inggris</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanyol</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Prancis</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Jerman</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugis</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korea</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Tionghoa</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arab</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POSISI</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Atas</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Tengah</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bawah</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>GAYA</translation>
    </message>
    <message>
        <source>Lower-third</source>
        <translation>Lower third</translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation>Tembus pandang</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>Teks saja</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>PRATINJAU</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Bersihkan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tampilkan</translation>
    </message>
</context>
<context>
    <name>qiv::TunedSlider</name>
    <message>
        <source>Recommended: %1</source>
        <translation>Disarankan: %1</translation>
    </message>
</context>
<context>
    <name>qiv::UpdateSheet</name>
    <message>
        <source>Check for Updates</source>
        <translation>Periksa Pembaruan</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Buka Halaman Unduhan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Memeriksa pembaruan…</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <translation>Versi Anda %1.</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available</source>
        <translation>QIV Vavozarar %1 tersedia</translation>
    </message>
    <message>
        <source>%1
You have version %2.</source>
        <translation>%1
Versi Anda %2.</translation>
    </message>
    <message>
        <source>QIV Vavozarar is up to date</source>
        <translation>QIV Vavozarar sudah terbaru</translation>
    </message>
    <message>
        <source>Version %1 is the newest version.</source>
        <translation>Versi %1 adalah versi terbaru.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <translation>Tidak dapat memeriksa pembaruan: %1</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available.</source>
        <translation>QIV Vavozarar %1 tersedia.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detail</translation>
    </message>
</context>
<context>
    <name>qiv::UploadSeen</name>
    <message>
        <source>Last time your upload got only about %1 out; this needs about %2. Lower the bitrate, or stream to fewer places.</source>
        <translation>Terakhir kali upload Anda hanya mencapai sekitar %1; ini memerlukan sekitar %2. Turunkan bitrate, atau streaming ke lebih sedikit tempat.</translation>
    </message>
    <message>
        <source>Your upload has carried up to %1 so far; this needs about %2. Try it before the service.</source>
        <translation>Upload Anda sejauh ini sanggup sampai %1; ini memerlukan sekitar %2. Coba sebelum ibadah.</translation>
    </message>
</context>
<context>
    <name>qiv::UsageModePickerDialog</name>
    <message>
        <source>Services, worship songs and Bible readings. QIV follows the songs and the preacher.</source>
        <translation>Ibadah, lagu pujian, dan pembacaan Alkitab. QIV mengikuti lagu dan pengkhotbah.</translation>
    </message>
    <message>
        <source>Conferences, talks and awards. Speaker decks, guest lower thirds and live captions.</source>
        <translation>Konferensi, ceramah, dan penghargaan. Slide pembicara, lower third tamu, dan teks langsung.</translation>
    </message>
    <message>
        <source>Lessons and lectures. Your slides follow you as you teach, with notes for you alone.</source>
        <translation>Pelajaran dan kuliah. Slide mengikuti Anda saat mengajar, dengan catatan hanya untuk Anda.</translation>
    </message>
    <message>
        <source>Plays and shows. Surtitles and cues that follow the actors.</source>
        <translation>Drama dan pertunjukan. Surtitle dan isyarat yang mengikuti para pemeran.</translation>
    </message>
    <message>
        <source>Streams, podcasts and live shows. A host teleprompter, captions on the stream and stream health.</source>
        <translation>Streaming, podcast, dan acara langsung. Teleprompter pembawa acara, teks di streaming, dan kesehatan streaming.</translation>
    </message>
    <message>
        <source>What will you use QIV for?</source>
        <translation>Untuk apa Anda akan memakai QIV?</translation>
    </message>
    <message>
        <source>QIV now runs events, lessons, theatre and broadcasts too. You&apos;re set up for church; nothing changes unless you pick something else.</source>
        <translation>Kini QIV juga menjalankan acara, pelajaran, teater, dan siaran. Anda sudah disiapkan untuk gereja; tidak ada yang berubah kecuali Anda memilih yang lain.</translation>
    </message>
    <message>
        <source>QIV sets its words, its starting layout and how it listens to suit what you do. You can change this any time.</source>
        <translation>QIV menyesuaikan kata-katanya, tata letak awalnya, dan cara mendengarkannya dengan kegiatan Anda. Anda dapat mengubahnya kapan saja.</translation>
    </message>
    <message>
        <source>Saved with this show. Change it any time from File → Use QIV for.</source>
        <translation>Disimpan bersama acara ini. Ubah kapan saja dari Berkas → Gunakan QIV untuk.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
</context>
<context>
    <name>qiv::VenueStore</name>
    <message>
        <source>The venues file couldn’t be read. It was kept as %1; QIV starts without venues.</source>
        <translation>File lokasi tidak dapat dibaca. File disimpan sebagai %1; QIV dimulai tanpa lokasi.</translation>
    </message>
    <message>
        <source>The venues file %1 couldn’t be read, and couldn’t be moved aside. Venue changes won’t be saved.</source>
        <translation>File lokasi %1 tidak dapat dibaca, dan tidak dapat disisihkan. Perubahan lokasi tidak akan disimpan.</translation>
    </message>
</context>
<context>
    <name>qiv::VenuesDialog</name>
    <message>
        <source>Auto-detect</source>
        <translation>Deteksi otomatis</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Nyala</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message>
        <source>Delete venue</source>
        <translation>Hapus lokasi</translation>
    </message>
    <message>
        <source>Delete the venue “%1”? Its room model and zones are deleted with it.</source>
        <translation>Hapus lokasi “%1”? Model ruangan dan zonanya ikut terhapus.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Venues</source>
        <translation>Lokasi</translation>
    </message>
    <message>
        <source>VENUES</source>
        <translation>LOKASI</translation>
    </message>
    <message>
        <source>New venue name…</source>
        <translation>Nama lokasi baru…</translation>
    </message>
    <message>
        <source>Create venue from current screen + output config</source>
        <translation>Buat lokasi dari konfigurasi layar + output saat ini</translation>
    </message>
    <message>
        <source>Pick a venue</source>
        <translation>Pilih lokasi</translation>
    </message>
    <message>
        <source>Or type a name on the left to capture the current screen + output configuration as a new venue profile.</source>
        <translation>Atau ketik nama di kiri untuk menyimpan konfigurasi layar + output saat ini sebagai profil lokasi baru.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Switch to this venue</source>
        <translation>Beralih ke lokasi ini</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>baru saja</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 mnt lalu</translation>
    </message>
    <message>
        <source>%1 hr ago</source>
        <translation>%1 jam lalu</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>AKTIF</translation>
    </message>
    <message numerus="yes">
        <source>%n profile(s)</source>
        <translation>
            <numerusform>%n profil</numerusform>
        </translation>
    </message>
    <message>
        <source>No venues yet.
Use the field above to capture
the current setup.</source>
        <translation>Belum ada lokasi.
Gunakan kolom di atas untuk menyimpan
penyiapan saat ini.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Stop using this venue</source>
        <translation>Berhenti memakai lokasi ini</translation>
    </message>
    <message>
        <source>Keeps the venue but stops using it: QIV no longer sets it up when it opens. Your screens stay as they are; the venue&apos;s zones are turned off.</source>
        <translation>Menyimpan lokasi tetapi berhenti memakainya: QIV tidak lagi menyiapkannya saat dibuka. Layar Anda tetap seperti semula; zona lokasi dimatikan.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Ganti nama</translation>
    </message>
    <message>
        <source>METADATA</source>
        <translation>METADATA</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Dibuat</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Terakhir dipakai</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>OUTPUT</translation>
    </message>
    <message>
        <source>display %1</source>
        <translation>layar %1</translation>
    </message>
    <message>
        <source>No display assignments captured.</source>
        <translation>Tidak ada penetapan layar yang tersimpan.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Nonaktif</translation>
    </message>
    <message>
        <source>Made on a Mac: switching to this venue leaves this PC&apos;s screens as they are.</source>
        <translation>Dibuat di Mac: beralih ke lokasi ini membiarkan layar PC ini seperti semula.</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>SIARAN</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>On — %1</source>
        <translation>Nyala — %1</translation>
    </message>
    <message>
        <source>METAL TOGGLES</source>
        <translation>OPSI METAL</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Latar</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Crossfade</translation>
    </message>
    <message>
        <source>Used only on a Mac; kept with the venue for it.</source>
        <translation>Hanya dipakai di Mac; disimpan bersama lokasi untuk Mac.</translation>
    </message>
    <message>
        <source>DETECTION</source>
        <translation>DETEKSI</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>BAHASA</translation>
    </message>
    <message>
        <source>Use global setting</source>
        <translation>Pakai pengaturan global</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>Otomatis (multibahasa)</translation>
    </message>
    <message>
        <source>Rename venue</source>
        <translation>Ganti nama lokasi</translation>
    </message>
    <message>
        <source>There is already a venue called “%1”.</source>
        <translation>Sudah ada lokasi bernama “%1”.</translation>
    </message>
    <message>
        <source>Venue language differs from global</source>
        <translation>Bahasa lokasi berbeda dari global</translation>
    </message>
    <message>
        <source>This venue prefers %1. Your current global detection language is %2. Apply venue setting?</source>
        <translation>Lokasi ini memilih %1. Bahasa deteksi global Anda saat ini %2. Terapkan pengaturan lokasi?</translation>
    </message>
    <message>
        <source>Apply venue</source>
        <translation>Terapkan lokasi</translation>
    </message>
    <message>
        <source>Keep global</source>
        <translation>Tetap global</translation>
    </message>
</context>
<context>
    <name>qiv::VerseTile</name>
    <message>
        <source>Click to preview · double-click to go live</source>
        <translation>Klik untuk pratinjau · klik dua kali untuk menayangkan</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>TAYANG</translation>
    </message>
</context>
<context>
    <name>qiv::VerticalCropPicker</name>
    <message>
        <source>Drag to choose which part of the camera the vertical picture shows.</source>
        <translation>Seret untuk memilih bagian kamera yang ditampilkan gambar vertikal.</translation>
    </message>
    <message>
        <source>Vertical crop position</source>
        <translation>Posisi potongan vertikal</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>Kamera mati</translation>
    </message>
</context>
<context>
    <name>qiv::VerticalOutputSection</name>
    <message>
        <source>Vertical 9:16</source>
        <translation>Vertikal 9:16</translation>
    </message>
    <message>
        <source>Shorts, Reels and TikTok: the camera cropped to portrait and the words laid out again, larger, clear of the apps&apos; buttons.</source>
        <translation>Shorts, Reels, dan TikTok: kamera dipotong tegak dan kata-kata ditata ulang, lebih besar, menjauhi tombol aplikasi.</translation>
    </message>
    <message>
        <source>Send vertical to</source>
        <translation>Kirim vertikal ke</translation>
    </message>
    <message>
        <source>Vertical bitrate</source>
        <translation>Bitrate vertikal</translation>
    </message>
    <message>
        <source>The vertical stream&apos;s own bitrate. Automatic suits the portrait size and frame rate.</source>
        <translation>Bitrate tersendiri untuk streaming vertikal. Otomatis cocok untuk ukuran tegak dan frame rate-nya.</translation>
    </message>
    <message>
        <source>Record it with Record Program</source>
        <translation>Rekam dengan Rekam Program</translation>
    </message>
    <message>
        <source>Stop Vertical</source>
        <translation>Hentikan Vertikal</translation>
    </message>
    <message>
        <source>Add a destination below first.</source>
        <translation>Tambahkan tujuan di bawah dulu.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Otomatis (%1)</translation>
    </message>
    <message>
        <source>%1×%2 at %3 fps goes out at %4 — its own, not the main stream&apos;s %5.</source>
        <translation>%1×%2 pada %3 fps dikirim di %4 — miliknya sendiri, bukan %5 dari streaming utama.</translation>
    </message>
    <message>
        <source>Vertical: live to %1 of %2</source>
        <translation>Vertikal: tayang ke %1 dari %2</translation>
    </message>
</context>
<context>
    <name>qiv::WhatsNewDialog</name>
    <message>
        <source>QIV Follows Any Script</source>
        <translation>QIV Mengikuti Naskah Apa Pun</translation>
    </message>
    <message>
        <source>Slides, the stage teleprompter and theatre surtitles now move as the speaker talks, read from your speaker notes or a script. Turn it on with Output › Follow Slides by Voice.</source>
        <translation>Slide, teleprompter panggung, dan surtitle teater kini bergerak saat pembicara berbicara, dibaca dari catatan pembicara atau naskah Anda. Nyalakan dengan Output › Ikuti Slide dengan Suara.</translation>
    </message>
    <message>
        <source>Ask QIV Drafts Your Slides</source>
        <translation>Tanya QIV Membuat Draf Slide Anda</translation>
    </message>
    <message>
        <source>Describe the slides you need, or paste your notes or an outline, and Ask QIV drafts them with AI. You check the draft and insert it into your plan: nothing goes live from Ask QIV, and it never writes lyrics or Bible verses from memory.</source>
        <translation>Jelaskan slide yang Anda perlukan, atau tempel catatan atau kerangka, dan Tanya QIV membuat drafnya dengan AI. Anda memeriksa draf dan menyisipkannya ke rencana: tidak ada yang tayang dari Tanya QIV, dan QIV tidak pernah menulis lirik atau ayat Alkitab dari ingatan.</translation>
    </message>
    <message>
        <source>Five Ways to Use QIV</source>
        <translation>Lima Cara Memakai QIV</translation>
    </message>
    <message>
        <source>Church, Events, Education, Stage or Broadcast: QIV uses your words and starts from your kind of layout. Each show remembers its own. Change it any time with Use QIV for, in the File menu.</source>
        <translation>Gereja, Acara, Pendidikan, Panggung, atau Siaran: QIV memakai kata-kata Anda dan dimulai dari jenis tata letak Anda. Setiap acara mengingat pilihannya sendiri. Ubah kapan saja dengan Gunakan QIV untuk, di menu Berkas.</translation>
    </message>
    <message>
        <source>Speaker Tools</source>
        <translation>Alat Pembicara</translation>
    </message>
    <message>
        <source>Notes on any slide (PowerPoint notes come in with the deck), a presenter view with now, next and your timer, and clicker keys that just work.</source>
        <translation>Catatan di slide mana pun (catatan PowerPoint ikut masuk bersama presentasinya), tampilan presenter dengan slide sekarang, berikutnya, dan pewaktu Anda, serta tombol clicker yang langsung berfungsi.</translation>
    </message>
    <message>
        <source>Live Captions</source>
        <translation>Teks Langsung</translation>
    </message>
    <message>
        <source>What the speaker says, as a caption band: on the room&apos;s screens, only on the stream and recording, or both. Songs are not captioned.</source>
        <translation>Apa yang diucapkan pembicara, sebagai pita teks: di layar ruangan, hanya di streaming dan rekaman, atau keduanya. Lagu tidak diberi teks.</translation>
    </message>
    <message>
        <source>Cues in Your Notes and a Broadcast Rundown</source>
        <translation>Penanda di Catatan Anda dan Rundown Siaran</translation>
    </message>
    <message>
        <source>Write [LT: Name, Title], [SCENE: Welcome] or [ATEM: cam 2] in the notes and QIV fires it as the speaker reaches it. Put a marker a short phrase early: a cut lands 1–3 seconds after the word. Give each rundown item a planned length, and on air the run bar shows how the show is running and when you&apos;ll finish.</source>
        <translation>Tulis [LT: Nama, Jabatan], [SCENE: Sambutan], atau [ATEM: cam 2] di catatan dan QIV menjalankannya saat pembicara sampai di sana. Taruh penanda satu frasa pendek lebih awal: potongan terjadi 1–3 detik setelah katanya. Beri setiap item rundown durasi rencana, dan saat mengudara bilah waktu menunjukkan jalannya acara dan kapan Anda akan selesai.</translation>
    </message>
    <message>
        <source>Scenes Remember the Stage</source>
        <translation>Adegan Mengingat Panggung</translation>
    </message>
    <message>
        <source>A scene now also remembers the stage layout, and it can start the stream: the screens switch first, then QIV always asks “Go live now?” before going live. Right-click a scene to choose its stage layout and what it does with the stream.</source>
        <translation>Adegan kini juga mengingat tata letak panggung, dan dapat memulai streaming: layar berganti dulu, lalu QIV selalu bertanya “Mulai tayang sekarang?” sebelum tayang. Klik kanan adegan untuk memilih tata letak panggungnya dan apa yang dilakukannya dengan streaming.</translation>
    </message>
    <message>
        <source>Stream to Several Places — and Keep Up</source>
        <translation>Streaming ke Beberapa Tempat — dan Tetap Terkejar</translation>
    </message>
    <message>
        <source>A New Stream Panel</source>
        <translation>Panel Streaming Baru</translation>
    </message>
    <message>
        <source>Output › Stream… now has everything in seven pages: destinations, sound, video, recording, captions and chapters, extra outputs, and the schedule. Starting soon, Be right back and Thank you for watching go up on the stream in one click, and a cue, a scene or the schedule can start the stream.</source>
        <translation>Output › Streaming… kini berisi semuanya dalam tujuh halaman: tujuan, suara, video, rekaman, teks dan bab, output tambahan, dan jadwal. Segera dimulai, Segera kembali, dan Terima kasih telah menyaksikan tampil di streaming dengan sekali klik, dan item, adegan, atau jadwal dapat memulai streaming.</translation>
    </message>
    <message>
        <source>Match Sung Words to the Sound</source>
        <translation>Cocokkan Kata yang Dinyanyikan dengan Bunyinya</translation>
    </message>
    <message>
        <source>QIV now also listens for the sound of each song&apos;s own lyrics, not just the words it hears, which helps when a choir or a loud band makes the words unclear. With Follow the song&apos;s structure, slides follow the song&apos;s order (verse, chorus, bridge), so the right repeat of a chorus goes up. Both are on in Detection Settings.</source>
        <translation>QIV kini juga mendengarkan bunyi lirik setiap lagu, bukan hanya kata-kata yang didengarnya, yang membantu saat paduan suara atau band yang keras membuat kata-kata kurang jelas. Dengan Ikuti struktur lagu, slide mengikuti urutan lagu (bait, reff, bridge), sehingga pengulangan reff yang tepat yang tampil. Keduanya aktif di Pengaturan Deteksi.</translation>
    </message>
    <message>
        <source>QIV Tells You What It Hears</source>
        <translation>QIV Memberi Tahu Apa yang Didengarnya</translation>
    </message>
    <message>
        <source>The LISTENING pill says whether the input is good, mostly music, too quiet, too loud or silent — and what to do about it, such as feeding QIV the desk&apos;s vocal send.</source>
        <translation>Penanda MENDENGARKAN memberi tahu apakah input bagus, kebanyakan musik, terlalu pelan, terlalu keras, atau senyap — dan apa yang harus dilakukan, misalnya mengirim ke QIV jalur vokal dari mixer.</translation>
    </message>
    <message>
        <source>Stays Awake While Listening</source>
        <translation>Tetap Menyala Saat Mendengarkan</translation>
    </message>
    <message>
        <source>QIV now keeps the computer and its screens awake while it is listening, so a service with nobody at the desk keeps following. A new switch in the General settings keeps the computer awake whenever QIV is open. Keep a laptop plugged in with its lid open: a closed lid still puts it to sleep.</source>
        <translation>QIV kini menjaga komputer dan layarnya tetap menyala saat mendengarkan, jadi ibadah tanpa operator di meja tetap diikuti. Sakelar baru di pengaturan Umum menjaga komputer tetap menyala setiap kali QIV terbuka. Biarkan laptop tersambung ke listrik dengan penutup terbuka: menutupnya tetap membuat laptop tidur.</translation>
    </message>
    <message>
        <source>Sermon Recording</source>
        <translation>Rekaman Khotbah</translation>
    </message>
    <message>
        <source>REC records the sermon, or just its words, and Past Recordings saves the transcript and captions. AI Notes turns a recording into sermon notes.</source>
        <translation>REK merekam khotbah, atau hanya kata-katanya, dan Rekaman Sebelumnya menyimpan transkrip dan teksnya. Catatan AI mengubah rekaman menjadi catatan khotbah.</translation>
    </message>
    <message>
        <source>Planning Center on Windows</source>
        <translation>Planning Center di Windows</translation>
    </message>
    <message>
        <source>File › Import › Planning Center… brings a plan&apos;s order of service in from Planning Center as cues, with song lyrics where Planning Center has them, as on the Mac.</source>
        <translation>Berkas › Impor › Planning Center… mengambil susunan ibadah sebuah rencana dari Planning Center sebagai item, dengan lirik lagu jika Planning Center memilikinya, sama seperti di Mac.</translation>
    </message>
    <message>
        <source>Room Zones and Venues</source>
        <translation>Zona Ruangan dan Lokasi</translation>
    </message>
    <message>
        <source>Play the service on speakers in another part of the building, like an overflow room or the foyer. Each zone has its own level, its own tone (bass, middle, treble and low cut), and is lined up in time with the main speakers. A venue saves which displays, speakers and zones a room uses, so you switch rooms in one click, and venues copy between a Mac and a PC. Open Output › Venues…</source>
        <translation>Putar ibadah di pengeras suara di bagian lain gedung, seperti ruang limpahan atau lobi. Setiap zona punya level sendiri, nada sendiri (bass, tengah, treble, dan potong rendah), dan diselaraskan waktunya dengan pengeras suara utama. Lokasi menyimpan layar, pengeras suara, dan zona yang dipakai sebuah ruangan, jadi Anda berganti ruangan dengan sekali klik, dan lokasi dapat disalin antara Mac dan PC. Buka Output › Lokasi…</translation>
    </message>
    <message>
        <source>Spatial Audio in Headphones</source>
        <translation>Audio Spasial di Headphone</translation>
    </message>
    <message>
        <source>A separate mix for headphones: the service sounds as if it comes from two speakers in front of you, and each translation language sits in its own place, left or right, so it&apos;s easy to follow two languages at once. The speakers, the stage monitor and the transmitters aren&apos;t affected. Turn it on in Output › Screen Setup… › Audio.</source>
        <translation>Campuran terpisah untuk headphone: ibadah terdengar seolah berasal dari dua pengeras suara di depan Anda, dan setiap bahasa terjemahan berada di tempatnya sendiri, kiri atau kanan, sehingga mudah mengikuti dua bahasa sekaligus. Pengeras suara, monitor panggung, dan pemancar tidak terpengaruh. Nyalakan di Output › Penyiapan Layar… › Audio.</translation>
    </message>
    <message>
        <source>See Every Screen at Once</source>
        <translation>Lihat Semua Layar Sekaligus</translation>
    </message>
    <message>
        <source>Output › All Screens shows what every screen is sending, side by side, and the PROGRAM menu lets you watch any one of them. A screen set to Not in use reads “not connected”, so you can set screens up before they are plugged in. Watching never changes what is live or streamed.</source>
        <translation>Output › Semua Layar menampilkan apa yang dikirim setiap layar, berdampingan, dan menu PROGRAM memungkinkan Anda melihat salah satunya. Layar yang diatur ke Tidak dipakai menampilkan “tidak tersambung”, sehingga Anda dapat menyiapkan layar sebelum dicolokkan. Melihat tidak pernah mengubah apa yang tayang atau di-streaming.</translation>
    </message>
    <message>
        <source>One Library for All Your Computers</source>
        <translation>Satu Pustaka untuk Semua Komputer Anda</translation>
    </message>
    <message>
        <source>Every computer of your church keeps the same songs, themes, saved services and venues: add a song on the office computer and it&apos;s on the front-of-house computer too. Turn it on in the Shared Library settings. Pictures and videos aren&apos;t shared yet.</source>
        <translation>Setiap komputer gereja Anda menyimpan lagu, tema, ibadah tersimpan, dan lokasi yang sama: tambahkan lagu di komputer kantor dan lagu itu juga ada di komputer operator. Nyalakan di pengaturan Pustaka Bersama. Gambar dan video belum dibagikan.</translation>
    </message>
    <message>
        <source>Your Own Presentations, and Decks in One Place</source>
        <translation>Presentasi Anda Sendiri, Semuanya di Satu Tempat</translation>
    </message>
    <message>
        <source>Make a presentation with speaker notes with File › New Presentation…, and keep it in the Library. A PowerPoint, Keynote or PDF deck now always comes into the Library as one presentation that looks like the original, with its PowerPoint speaker notes. On Windows, PowerPoint draws the slides when it is installed.</source>
        <translation>Buat presentasi dengan catatan pembicara lewat Berkas › Presentasi Baru…, dan simpan di Pustaka. Presentasi PowerPoint, Keynote, atau PDF kini selalu masuk ke Pustaka sebagai satu presentasi yang tampak seperti aslinya, dengan catatan pembicara PowerPoint-nya. Di Windows, PowerPoint menggambar slide jika terpasang.</translation>
    </message>
    <message>
        <source>A Tools Menu and Clear Keys</source>
        <translation>Menu Alat dan Tombol Bersihkan</translation>
    </message>
    <message>
        <source>Suggest Setlist, Preaching Manager, Reading Plans, Reference Scanner, Translation Overlay and Stock Media are together in the new Tools menu. F2 clears the text, F3 the media, F4 the lower third and F5 everything; on a Mac laptop, hold fn.</source>
        <translation>Sarankan Daftar Lagu, Pengelola Khotbah, Rencana Bacaan, Pemindai Referensi, Lapisan Terjemahan, dan Media Stok kini berkumpul di menu Alat yang baru. F2 membersihkan teks, F3 media, F4 lower third, dan F5 semuanya; di laptop Mac, tahan fn.</translation>
    </message>
    <message>
        <source>Show a Verse in One Click</source>
        <translation>Tampilkan Ayat dengan Sekali Klik</translation>
    </message>
    <message>
        <source>A verse QIV heard or suggests now has one Show button that puts it on the screens, with no separate preview step.</source>
        <translation>Ayat yang didengar atau disarankan QIV kini punya satu tombol Tampilkan yang menaruhnya di layar, tanpa langkah pratinjau terpisah.</translation>
    </message>
    <message>
        <source>Stream Like a Broadcaster</source>
        <translation>Streaming Seperti Stasiun Siaran</translation>
    </message>
    <message>
        <source>The Stream panel adds a vertical 9:16 stream and a clean feed, ISO and split recordings, a broadcast delay and a test mode, loudness and microphone clean-up, captions on the stream and YouTube chapters. The stream can also run at 60 frames a second.</source>
        <translation>Panel Streaming menambahkan streaming vertikal 9:16 dan umpan bersih, rekaman ISO dan terpecah, tunda siaran dan mode uji, kenyaringan dan pembersihan mikrofon, teks di streaming, dan bab YouTube. Streaming juga dapat berjalan pada 60 frame per detik.</translation>
    </message>
    <message>
        <source>Slide Layouts in Ask QIV</source>
        <translation>Tata Letak Slide di Tanya QIV</translation>
    </message>
    <message>
        <source>Each slide can have its own layout: a title, points, a quote, a picture beside the words, or a full picture.</source>
        <translation>Setiap slide dapat memiliki tata letaknya sendiri: judul, poin, kutipan, gambar di samping kata-kata, atau gambar penuh.</translation>
    </message>
    <message>
        <source>Smarter Bible Listening</source>
        <translation>Pendengaran Alkitab yang Lebih Cerdas</translation>
    </message>
    <message>
        <source>QIV recognises a verse read aloud even when the preacher doesn&apos;t say where it is. With Let the preacher move the reading on, “next verse” and “go back a verse” move the reading. With a licensed Bible on screen, QIV listens with a built-in Bible in the same language and shows the verse in your licensed translation.</source>
        <translation>QIV mengenali ayat yang dibacakan meskipun pengkhotbah tidak menyebut letaknya. Dengan Biarkan pengkhotbah menggerakkan bacaan aktif, “ayat berikutnya” dan “mundur satu ayat” menggerakkan bacaan. Dengan Alkitab berlisensi di layar, QIV mendengarkan dengan Alkitab bawaan dalam bahasa yang sama dan menampilkan ayat dalam terjemahan berlisensi Anda.</translation>
    </message>
    <message>
        <source>Detection Settings a Volunteer Can&apos;t Break</source>
        <translation>Pengaturan Deteksi yang Tak Bisa Dirusak Relawan</translation>
    </message>
    <message>
        <source>Presets marked Recommended, a note on the safe range for each setting, and Restore recommended settings to put everything back.</source>
        <translation>Prasetel bertanda Disarankan, catatan tentang rentang aman setiap pengaturan, dan Kembalikan pengaturan yang disarankan untuk memulihkan semuanya.</translation>
    </message>
    <message>
        <source>FOLLOW, SUGGEST and HOLD, Easy to Read</source>
        <translation>IKUTI, SARANKAN, dan TAHAN, Mudah Dibaca</translation>
    </message>
    <message>
        <source>The control is bigger and easier to read in a dark room, with an icon for each mode, a solid fill on the one that&apos;s on, and a keyboard shortcut for each.</source>
        <translation>Kontrolnya lebih besar dan lebih mudah dibaca di ruangan gelap, dengan ikon untuk setiap mode, isian penuh pada mode yang aktif, dan pintasan keyboard untuk masing-masing.</translation>
    </message>
    <message>
        <source>The Look Says When It Hides Something</source>
        <translation>Tampilan Memberi Tahu Saat Menyembunyikan Sesuatu</translation>
    </message>
    <message>
        <source>If you put up a lower third, a message or media that the Look hides on every audience screen, QIV says so. Show anyway brings it back.</source>
        <translation>Jika Anda menampilkan lower third, pesan, atau media yang disembunyikan Tampilan di setiap layar audiens, QIV memberitahukannya. Tetap tampilkan akan mengembalikannya.</translation>
    </message>
    <message>
        <source>Help Is Built In</source>
        <translation>Bantuan Sudah Tersedia</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help, in the Help menu, explains running a service, detection, streaming and more, in all 21 languages. Open it with ⌘? on a Mac or F1 on Windows, or with the “?” buttons around QIV.</source>
        <translation>Bantuan QIV Vavozarar, di menu Bantuan, menjelaskan cara menjalankan ibadah, deteksi, streaming, dan lainnya, dalam 21 bahasa. Buka dengan ⌘? di Mac atau F1 di Windows, atau dengan tombol “?” di seluruh QIV.</translation>
    </message>
    <message>
        <source>21 Languages</source>
        <translation>21 Bahasa</translation>
    </message>
    <message>
        <source>QIV now speaks 21 languages: Yoruba, Igbo, Hausa, Swahili, Indonesian, Filipino, Chinese (Traditional), Romanian, Ukrainian, Italian, Dutch and Japanese are new in 3.0, with Help in every one. Pick one under Language in the General settings; each is listed in its own name.</source>
        <translation>QIV kini berbicara dalam 21 bahasa: Yoruba, Igbo, Hausa, Swahili, Indonesia, Filipino, Tionghoa (Tradisional), Rumania, Ukraina, Italia, Belanda, dan Jepang baru di versi 3.0, dengan Bantuan di setiap bahasa. Pilih salah satu di Bahasa pada pengaturan Umum; masing-masing tercantum dalam namanya sendiri.</translation>
    </message>
    <message>
        <source>Also New</source>
        <translation>Juga Baru</translation>
    </message>
    <message>
        <source>Learned Transcriptions now sits in Detection Settings. You can delete several themes at once, and the Open Source Licenses screen lists the software QIV is built on.</source>
        <translation>Transkripsi yang Dipelajari kini ada di Pengaturan Deteksi. Anda dapat menghapus beberapa tema sekaligus, dan layar Lisensi Sumber Terbuka mencantumkan perangkat lunak yang menjadi dasar QIV.</translation>
    </message>
    <message>
        <source>Performance improvements, bug fixes, and refinements to keep your services running smoothly.</source>
        <translation>Peningkatan kinerja, perbaikan bug, dan penyempurnaan agar ibadah Anda berjalan lancar.</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Yang Baru</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>YANG BARU</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versi %1</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Mengerti</translation>
    </message>
    <message numerus="yes">
        <source>One picture to YouTube, Facebook and more, up to %n places at once. If one platform can&apos;t keep up it goes red and catches up, and the others are untouched. Even with one destination, a slow upload no longer leaves your stream further and further behind. Stream health shows it at a glance.</source>
        <translation>
            <numerusform>Satu gambar ke YouTube, Facebook, dan lainnya, hingga %n tempat sekaligus. Jika satu platform tidak dapat mengikuti, platform itu menjadi merah lalu menyusul, dan yang lain tidak terpengaruh. Bahkan dengan satu tujuan, upload yang lambat tidak lagi membuat streaming Anda makin lama makin tertinggal. Kesehatan streaming menunjukkannya sekilas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::WorkspaceWatcher</name>
    <message>
        <source>%1: still changing after a minute — skipped</source>
        <translation>%1: masih berubah setelah satu menit — dilewati</translation>
    </message>
</context>
<context>
    <name>qiv::askqiv</name>
    <message>
        <source>I didn&apos;t write any lyrics. Paste the words, or pick the song from your library or SongSelect.</source>
        <translation>Saya tidak menulis lirik apa pun. Tempel kata-katanya, atau pilih lagu dari pustaka Anda atau SongSelect.</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Points.</source>
        <translation>Sebuah slide meminta tata letak yang tidak dimiliki QIV (“%1”), jadi memakai Poin.</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Title.</source>
        <translation>Sebuah slide meminta tata letak yang tidak dimiliki QIV (“%1”), jadi memakai Judul.</translation>
    </message>
    <message>
        <source>A slide had more than 4 points, so the rest moved to the next slide.</source>
        <translation>Sebuah slide punya lebih dari 4 poin, jadi sisanya dipindah ke slide berikutnya.</translation>
    </message>
    <message>
        <source>A Stats slide had more than 3 numbers, so the rest moved to the next slide.</source>
        <translation>Sebuah slide Angka punya lebih dari 3 angka, jadi sisanya dipindah ke slide berikutnya.</translation>
    </message>
    <message>
        <source>The accent colour was hard to see on the background, so QIV changed it from %1 to %2.</source>
        <translation>Warna aksen sulit terlihat di atas latar, jadi QIV mengubahnya dari %1 ke %2.</translation>
    </message>
    <message>
        <source>The text colour was hard to read on the background, so QIV changed it from %1 to %2.</source>
        <translation>Warna teks sulit dibaca di atas latar, jadi QIV mengubahnya dari %1 ke %2.</translation>
    </message>
    <message>
        <source>The font “%1” isn&apos;t on this PC, so QIV used %2.</source>
        <translation>Font “%1” tidak ada di PC ini, jadi QIV memakai %2.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t read the colour “%1”, so it used its own.</source>
        <translation>QIV tidak dapat membaca warna “%1”, jadi memakai warnanya sendiri.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t find %1 in your Bible. The slide shows the reference only.</source>
        <translation>QIV tidak dapat menemukan %1 di Alkitab Anda. Slide hanya menampilkan referensinya.</translation>
    </message>
    <message>
        <source>A quote from %1 is now a Bible slide, with the words from your Bible.</source>
        <translation>Kutipan dari %1 kini menjadi slide Alkitab, dengan kata-kata dari Alkitab Anda.</translation>
    </message>
    <message>
        <source>%1 is long, so the slide shows its first 8 verses.</source>
        <translation>%1 panjang, jadi slide menampilkan 8 ayat pertamanya.</translation>
    </message>
    <message>
        <source>You&apos;re offline. Ask QIV needs the internet.</source>
        <translation>Anda sedang offline. Tanya QIV memerlukan internet.</translation>
    </message>
    <message>
        <source>Ask QIV took too long to answer. Check your connection and try again.</source>
        <translation>Tanya QIV terlalu lama menjawab. Periksa koneksi Anda dan coba lagi.</translation>
    </message>
    <message>
        <source>Sign in to QIV to use Ask QIV, or add your own Anthropic key in Settings.</source>
        <translation>Masuk ke QIV untuk memakai Tanya QIV, atau tambahkan kunci Anthropic Anda sendiri di Pengaturan.</translation>
    </message>
    <message>
        <source>You&apos;ve used all your Ask QIV requests for now. Try again later.</source>
        <translation>Anda sudah memakai semua permintaan Tanya QIV untuk saat ini. Coba lagi nanti.</translation>
    </message>
    <message>
        <source>The QIV service turned this request down. Try again in a moment.</source>
        <translation>Layanan QIV menolak permintaan ini. Coba lagi sebentar lagi.</translation>
    </message>
    <message>
        <source>(Code %1)</source>
        <translation>(Kode %1)</translation>
    </message>
    <message>
        <source>QIV&apos;s safety check stopped this request. Rephrase it or remove pasted text that gives instructions.</source>
        <translation>Pemeriksaan keamanan QIV menghentikan permintaan ini. Ubah kalimatnya atau hapus teks tempelan yang berisi instruksi.</translation>
    </message>
    <message>
        <source>This version of QIV needs an update for Ask QIV.</source>
        <translation>Versi QIV ini perlu diperbarui untuk Tanya QIV.</translation>
    </message>
    <message>
        <source>Ask QIV isn&apos;t available right now.</source>
        <translation>Tanya QIV tidak tersedia saat ini.</translation>
    </message>
    <message>
        <source>Ask QIV can&apos;t help with this request. Try wording it differently.</source>
        <translation>Tanya QIV tidak dapat membantu permintaan ini. Coba dengan kata-kata lain.</translation>
    </message>
    <message>
        <source>Ask QIV sent back something it couldn&apos;t use, even after a second try. Try again, or reword your request.</source>
        <translation>Tanya QIV mengembalikan sesuatu yang tidak dapat dipakai, bahkan setelah percobaan kedua. Coba lagi, atau ubah kata-kata permintaan Anda.</translation>
    </message>
    <message numerus="yes">
        <source>Lyric slides left out: %n. Their words aren&apos;t in the lyrics you pasted.</source>
        <translation>
            <numerusform>Slide lirik tidak disertakan: %n. Kata-katanya tidak ada dalam lirik yang Anda tempel.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Slides left out: %n. A song draft holds only its title and the lyrics you pasted.</source>
        <translation>
            <numerusform>Slide tidak disertakan: %n. Draf lagu hanya berisi judul dan lirik yang Anda tempel.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Text shortened to fit the screen: %n.</source>
        <translation>
            <numerusform>Teks dipersingkat agar muat di layar: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Empty slides left out: %n.</source>
        <translation>
            <numerusform>Slide kosong tidak disertakan: %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::domain</name>
    <message>
        <source>Cut</source>
        <translation>Potong langsung</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Pudar</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Crossfade</translation>
    </message>
    <message>
        <source>Slide Up</source>
        <translation>Slide ke Atas</translation>
    </message>
    <message>
        <source>Slide Down</source>
        <translation>Slide ke Bawah</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>SEMUA</translation>
    </message>
    <message>
        <source>STG</source>
        <translation>PGG</translation>
    </message>
    <message>
        <source>AUD</source>
        <translation>AUD</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Naik</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Geser</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>Dari buram ke fokus</translation>
    </message>
    <message>
        <source>Word by word</source>
        <translation>Kata demi kata</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Mesin tik</translation>
    </message>
</context>
<context>
    <name>qiv::fileimport</name>
    <message>
        <source>Couldn&apos;t parse as ChordPro / text</source>
        <translation>Tidak dapat dibaca sebagai ChordPro / teks</translation>
    </message>
    <message>
        <source>Imported %1 from SongSelect.</source>
        <translation>%1 diimpor dari SongSelect.</translation>
    </message>
    <message>
        <source>No lyrics in it</source>
        <translation>Tidak ada liriknya</translation>
    </message>
    <message>
        <source>Imported as song</source>
        <translation>Diimpor sebagai lagu</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n slide(s) as text</source>
        <translation>
            <numerusform>%n slide diimpor sebagai teks</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>%1 tidak dapat dirender. File mungkin rusak atau dilindungi kata sandi.</translation>
    </message>
    <message>
        <source>LibreOffice conversion failed</source>
        <translation>Konversi LibreOffice gagal</translation>
    </message>
    <message>
        <source>LibreOffice not installed (download from https://www.libreoffice.org)</source>
        <translation>LibreOffice belum terpasang (unduh dari https://www.libreoffice.org)</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv cue</source>
        <translation>Diimpor sebagai item ProRevozoruv</translation>
    </message>
    <message>
        <source>No lyric text in this presentation</source>
        <translation>Tidak ada teks lirik di presentasi ini</translation>
    </message>
    <message>
        <source>Imported “%1”</source>
        <translation>“%1” diimpor</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv 6 cue</source>
        <translation>Diimpor sebagai item ProRevozoruv 6</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord and tablature line(s) left out)</source>
        <translation>
            <numerusform>%1 (%n baris akor dan tablatur tidak disertakan)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord line(s) left out)</source>
        <translation>
            <numerusform>%1 (%n baris akor tidak disertakan)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n tablature line(s) left out)</source>
        <translation>
            <numerusform>%1 (%n baris tablatur tidak disertakan)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a regular file (a pipe, a device or a socket), so it was not read.</source>
        <translation>%1 bukan file biasa (pipe, perangkat, atau soket), jadi tidak dibaca.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Dibatalkan</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Ditolak: %1</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n page(s) as “%1”</source>
        <translation>
            <numerusform>%n halaman diimpor sebagai “%1”</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a text file (it holds binary data), so it was not imported.</source>
        <translation>%1 bukan file teks (berisi data biner), jadi tidak diimpor.</translation>
    </message>
    <message>
        <source>%1 was not imported: it has a line of %L2 characters, and no song has a line over %L3.</source>
        <translation>%1 tidak diimpor: ada baris sepanjang %L2 karakter, padahal tidak ada lagu dengan baris lebih dari %L3.</translation>
    </message>
    <message>
        <source>%1 was not imported: “%2” would be one song of more than %L3 sections or %L4 lines, and no song is that long. If the file holds many songs, start each with {title:} or {new_song}.</source>
        <translation>%1 tidak diimpor: “%2” akan menjadi satu lagu dengan lebih dari %L3 bagian atau %L4 baris, padahal tidak ada lagu sepanjang itu. Jika file berisi banyak lagu, awali setiap lagu dengan {title:} atau {new_song}.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 of %n songs, then cancelled</source>
        <translation>
            <numerusform>%1 dari %n lagu diimpor, lalu dibatalkan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n songs into the library</source>
        <translation>
            <numerusform>%n lagu diimpor ke pustaka</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::pco::AuthHub</name>
    <message>
        <source>This sign-in didn&apos;t start from this copy of QIV, so it was ignored. Click Connect Planning Center again.</source>
        <translation>Proses masuk ini tidak dimulai dari salinan QIV ini, jadi diabaikan. Klik Hubungkan Planning Center lagi.</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t send a sign-in. Try again.</source>
        <translation>Planning Center tidak mengirim proses masuk. Coba lagi.</translation>
    </message>
    <message>
        <source>The sign-in couldn&apos;t be kept on this computer, so it was not saved. Check that QIV can write its settings, then try again.</source>
        <translation>Proses masuk tidak dapat disimpan di komputer ini. Pastikan QIV dapat menulis pengaturannya, lalu coba lagi.</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>Terhubung ke Planning Center</translation>
    </message>
</context>
<context>
    <name>qiv::pco::Client</name>
    <message>
        <source>Couldn&apos;t read Planning Center&apos;s answer.</source>
        <translation>Jawaban Planning Center tidak dapat dibaca.</translation>
    </message>
    <message>
        <source>Connect Planning Center, or enter an App ID and Secret.</source>
        <translation>Hubungkan Planning Center, atau masukkan App ID dan Rahasia.</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t accept the sign-in. Connect again.</source>
        <translation>Planning Center tidak menerima proses masuk. Hubungkan lagi.</translation>
    </message>
    <message>
        <source>Planning Center request failed (HTTP %1).</source>
        <translation>Permintaan ke Planning Center gagal (HTTP %1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach Planning Center. Check the internet connection.</source>
        <translation>Planning Center tidak dapat dijangkau. Periksa koneksi internet.</translation>
    </message>
    <message numerus="yes">
        <source>Planning Center&apos;s answer lists more than %n items for one plan; it was not imported.</source>
        <translation>
            <numerusform>Jawaban Planning Center mencantumkan lebih dari %n item untuk satu rencana; rencana itu tidak diimpor.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::prorevozoruv</name>
    <message>
        <source>Not a ProRevozoruv 7 document QIV can read.</source>
        <translation>Bukan dokumen ProRevozoruv 7 yang dapat dibaca QIV.</translation>
    </message>
    <message>
        <source>No lyric text found — every slide in this document is empty (a media-only or blank-template presentation).</source>
        <translation>Tidak ada teks lirik — setiap slide di dokumen ini kosong (presentasi khusus media atau templat kosong).</translation>
    </message>
    <message>
        <source>Imported ProRevozoruv Song</source>
        <translation>Lagu ProRevozoruv Diimpor</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1.</source>
        <translation>%1 tidak dapat dibaca.</translation>
    </message>
</context>
<context>
    <name>qiv::setlist</name>
    <message>
        <source>Opener</source>
        <translation>Pembuka</translation>
    </message>
    <message>
        <source>Mid-set</source>
        <translation>Tengah set</translation>
    </message>
    <message>
        <source>Intimate</source>
        <translation>Intim</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Respons</translation>
    </message>
    <message>
        <source>matches %1</source>
        <translation>cocok dengan %1</translation>
    </message>
    <message>
        <source>fits %1</source>
        <translation>sesuai untuk %1</translation>
    </message>
    <message>
        <source>language match</source>
        <translation>bahasa cocok</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight</name>
    <message>
        <source>refused</source>
        <translation>ditolak</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>koneksi ditutup</translation>
    </message>
    <message>
        <source>the address doesn&apos;t resolve</source>
        <translation>alamat tidak dapat diselesaikan</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>tidak ada jawaban</translation>
    </message>
    <message>
        <source>the server URL isn&apos;t valid</source>
        <translation>URL server tidak valid</translation>
    </message>
    <message>
        <source>too little got through to measure</source>
        <translation>terlalu sedikit yang lolos untuk diukur</translation>
    </message>
    <message>
        <source>%1: ok, held %2 Mb/s (the stream needs %3)</source>
        <translation>%1: ok, bertahan di %2 Mb/s (streaming perlu %3)</translation>
    </message>
    <message>
        <source>%1: ok, %2 Mb/s available (the stream needs %3)</source>
        <translation>%1: ok, tersedia %2 Mb/s (streaming perlu %3)</translation>
    </message>
    <message>
        <source>%1: tight, %2 Mb/s available and the stream needs %3. Lower the bitrate for some headroom.</source>
        <translation>%1: pas-pasan, tersedia %2 Mb/s dan streaming perlu %3. Turunkan bitrate agar ada ruang.</translation>
    </message>
    <message>
        <source>%1: not enough, %2 Mb/s available and the stream needs %3. Lower the bitrate or stream to fewer places.</source>
        <translation>%1: tidak cukup, tersedia %2 Mb/s dan streaming perlu %3. Turunkan bitrate atau streaming ke lebih sedikit tempat.</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms); upload not measured</source>
        <translation>%1: server dapat dijangkau (%2 ms); upload tidak diukur</translation>
    </message>
    <message>
        <source>%1: server reachable; upload not measured</source>
        <translation>%1: server dapat dijangkau; upload tidak diukur</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: can&apos;t reach the server (%2)</source>
        <translation>%1: server tidak dapat dijangkau (%2)</translation>
    </message>
    <message>
        <source>the test stream stopped</source>
        <translation>streaming uji berhenti</translation>
    </message>
    <message>
        <source>nothing measured</source>
        <translation>tidak ada yang terukur</translation>
    </message>
    <message>
        <source>a length runs past the end of its message</source>
        <translation>panjang data melewati akhir pesannya</translation>
    </message>
    <message>
        <source>its values nest too deep</source>
        <translation>nilai-nilainya bersarang terlalu dalam</translation>
    </message>
    <message>
        <source>it holds a value of unknown type 0x%1</source>
        <translation>berisi nilai dengan tipe tak dikenal 0x%1</translation>
    </message>
    <message>
        <source>more than 1 MB came before it</source>
        <translation>lebih dari 1 MB datang sebelumnya</translation>
    </message>
    <message>
        <source>it sets the chunk size to %1</source>
        <translation>menetapkan ukuran chunk ke %1</translation>
    </message>
    <message>
        <source>the answer to %1 can&apos;t be read: %2</source>
        <translation>jawaban untuk %1 tidak dapat dibaca: %2</translation>
    </message>
    <message>
        <source>the answer to createStream holds no usable stream id</source>
        <translation>jawaban untuk createStream tidak berisi ID stream yang dapat dipakai</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms), but its reply was refused: %3</source>
        <translation>%1: server dapat dijangkau (%2 ms), tetapi balasannya ditolak: %3</translation>
    </message>
    <message>
        <source>what the server sent is not RTMP</source>
        <translation>yang dikirim server bukan RTMP</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight::QtPreflightSocket</name>
    <message>
        <source>the connection closed</source>
        <translation>koneksi ditutup</translation>
    </message>
</context>
</TS>
