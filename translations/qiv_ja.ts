<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name></name>
    <message>
        <source>Show password</source>
        <translation>パスワードを表示</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>パスワードを隠す</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>AskQIVText</name>
    <message numerus="yes">
        <source>Only the first %n slide(s) were kept.</source>
        <translation>
            <numerusform>最初の %n 枚のスライドだけを残しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>ポイント</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>引用</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>聖書</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>画像（左）</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>画像（全面）</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>歌詞</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>セクション</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>ステートメント</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>献金</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>数字</translation>
    </message>
</context>
<context>
    <name>AudioTransportBar</name>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
</context>
<context>
    <name>DetectionController</name>
    <message>
        <source>No detection model selected — choose one in Detection Settings.</source>
        <translation>検出モデルが選択されていません — 検出設定で選んでください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t load detection model: %1</source>
        <translation>検出モデルを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>On screen: %1</source>
        <translation>画面上: %1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>聖句</translation>
    </message>
    <message>
        <source>now</source>
        <translation>たった今</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>%1 秒前</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 分前</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>確実</translation>
    </message>
    <message>
        <source>guessing</source>
        <translation>推定</translation>
    </message>
    <message>
        <source>unsure</source>
        <translation>不確実</translation>
    </message>
    <message>
        <source>Song · %1</source>
        <translation>曲 · %1</translation>
    </message>
    <message>
        <source>Matched %1 • %2%</source>
        <translation>一致: %1 • %2%</translation>
    </message>
    <message>
        <source>Song Bank</source>
        <translation>ソングバンク</translation>
    </message>
</context>
<context>
    <name>DetectionStatus</name>
    <message>
        <source>%1m</source>
        <translation>%1分</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1秒</translation>
    </message>
</context>
<context>
    <name>EngineMigration</name>
    <message>
        <source>Media bin: %1</source>
        <translation>メディアビン: %1</translation>
    </message>
    <message>
        <source>“%1” has no media playlists to bring across</source>
        <translation>「%1」には取り込めるメディアプレイリストがありません</translation>
    </message>
    <message>
        <source>service %1: %2 new, %3 already in Library</source>
        <translation>礼拝 %1: 新規 %2 件、%3 件はライブラリに登録済み</translation>
    </message>
    <message>
        <source>services %1: %2 new, %3 already in Library</source>
        <translation>礼拝 %1: 新規 %2 件、%3 件はライブラリに登録済み</translation>
    </message>
    <message>
        <source>%1 · %2 missing</source>
        <translation>%1 · %2 件が見つかりません</translation>
    </message>
    <message>
        <source>Nothing in “%1” could be resolved — it references %2 but none of their files were found.</source>
        <translation>「%1」の内容を解決できませんでした — %2 を参照していますが、そのファイルが一つも見つかりません。</translation>
    </message>
    <message>
        <source>Nothing importable found in %1.</source>
        <translation>%1 に取り込めるものが見つかりませんでした。</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%2 の %1</translation>
    </message>
    <message>
        <source>%1 missing media, marked for Relink</source>
        <translation>メディア %1 件が見つかりません。再リンク対象にしました</translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation>%1 を取り込みました</translation>
    </message>
    <message>
        <source>%1 — %2 went to the Library, not the cue plan</source>
        <translation>%1 — %2 は進行表ではなくライブラリに入りました</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — まだ取り込んでいないもの: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>%n 件のプレゼンテーション</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>%n 曲</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlist(s) into the cue plan</source>
        <translation>
            <numerusform>%n 件のプレイリストを進行表へ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>%n 件のテーマ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>%n 件のメディアファイル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>%n 件のメディアプレイリスト</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n 個のフォルダー</numerusform>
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
        <translation>録画用のドライブがいっぱいです。録画を停止します。</translation>
    </message>
    <message>
        <source>Room for about %1 min of recording on this drive.</source>
        <translation>このドライブにはあと約 %1 分録画できます。</translation>
    </message>
    <message>
        <source>Room for about %1 h of recording on this drive.</source>
        <translation>このドライブにはあと約 %1 時間録画できます。</translation>
    </message>
    <message>
        <source>Room for less than 1 min of recording on this drive.</source>
        <translation>このドライブにはあと 1 分未満しか録画できません。</translation>
    </message>
    <message>
        <source>The recordings drive is full. Free some space or choose another folder before recording.</source>
        <translation>録画用のドライブがいっぱいです。録画の前に空き容量を作るか、別のフォルダーを選んでください。</translation>
    </message>
</context>
<context>
    <name>MediaRelink</name>
    <message>
        <source>Relinked %1 of %2 missing file(s).</source>
        <translation>見つからないファイル %2 件のうち %1 件を再リンクしました。</translation>
    </message>
    <message>
        <source>No missing media to relink.</source>
        <translation>再リンクが必要なメディアはありません。</translation>
    </message>
</context>
<context>
    <name>MediaTray</name>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>モーション</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>スライド</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
</context>
<context>
    <name>PocketSphinxTranscriber</name>
    <message>
        <source>On-device (built-in English model)</source>
        <translation>このコンピューター（内蔵の英語モデル）</translation>
    </message>
    <message>
        <source>The built-in model hears English only: on-device recognition in this language needs a Whisper model. Download it below, or place &quot;%1&quot; in the &quot;models&quot; folder (Help › Reveal Whisper Model Folder).</source>
        <translation>内蔵モデルは英語しか聞き取れません。この言語をこのコンピューターで認識するには Whisper モデルが必要です。下でダウンロードするか、「%1」を「models」フォルダーに置いてください（ヘルプ › Whisper モデルのフォルダーを表示）。</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvLibraryTree</name>
    <message>
        <source>No playlist manifest found — expected a `data` file inside the .proPlaylist.</source>
        <translation>プレイリストのマニフェストが見つかりません — .proPlaylist の中に `data` ファイルがあるはずです。</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: %1</source>
        <translation>.proPlaylist アーカイブを開けませんでした: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a zip file.</source>
        <translation>.proPlaylist アーカイブを開けませんでした: zip ファイルではありません。</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: nothing readable inside it.</source>
        <translation>.proPlaylist アーカイブを開けませんでした: 読み取れる内容がありません。</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a ProRevozoruv playlist file.</source>
        <translation>「%1」は ProRevozoruv のプレイリストファイルではありません。</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a regular file.</source>
        <translation>.proPlaylist アーカイブを開けませんでした: 通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: no temporary folder could be made.</source>
        <translation>.proPlaylist アーカイブを開けませんでした: 一時フォルダーを作成できませんでした。</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvMigrator</name>
    <message>
        <source>folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>playlist</source>
        <translation>プレイリスト</translation>
    </message>
    <message>
        <source>smart playlist</source>
        <translation>スマートプレイリスト</translation>
    </message>
    <message>
        <source>%1 / %2 (missing file)</source>
        <translation>%1 / %2（ファイルなし）</translation>
    </message>
    <message>
        <source>%1 — %2 missing, marked for Relink</source>
        <translation>%1 — %2 件が見つかりません。再リンク対象にしました</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — まだ取り込んでいないもの: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>%n 件のメディアプレイリスト</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n 個のフォルダー</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n smart playlist(s)</source>
        <translation>
            <numerusform>%n 件のスマートプレイリスト</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>%n 件のメディアファイル</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>フォルダー</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>This model is English-only — switch to Base — Multilingual (or download a larger multilingual model) for the language you chose.</source>
        <translation>このモデルは英語専用です — 選んだ言語には Base — Multilingual（またはより大きな多言語モデル）に切り替えてください。</translation>
    </message>
    <message>
        <source>Large v3 Turbo is used for this language, whatever the PC: Base cannot transcribe it usefully, and a slow transcript beats a wrong one.</source>
        <translation>この言語では PC に関係なく Large v3 Turbo を使います。Base ではまともに文字起こしできず、遅い文字起こしのほうが間違った文字起こしよりましだからです。</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo during a service, so QIV moved it to the faster model. You can still choose Turbo above.</source>
        <translation>この PC は礼拝中に Large v3 Turbo の処理が追いつかなかったため、QIV はより速いモデルに切り替えました。上で Turbo を選び直すこともできます。</translation>
    </message>
    <message>
        <source>QIV uses Large v3 Turbo on this PC: on recorded choirs it found the right song far more often than Base, and it is the most accurate model for every language. If it falls behind during a service, QIV switches to Base by itself.</source>
        <translation>QIV はこの PC で Large v3 Turbo を使っています。録音した聖歌隊の歌で Base よりはるかに正しく曲を見つけ、どの言語でも最も正確なモデルです。礼拝中に処理が追いつかなくなると、QIV は自動的に Base に切り替えます。</translation>
    </message>
    <message>
        <source>QIV uses Base on this PC: Large v3 Turbo needs at least %1 GB of memory and %2 processor threads to keep up with a live service. You can still choose Turbo above.</source>
        <translation>QIV はこの PC で Base を使っています。Large v3 Turbo でライブの礼拝についていくには、%1 GB 以上のメモリーと %2 以上のプロセッサースレッドが必要です。上で Turbo を選ぶこともできます。</translation>
    </message>
    <message>
        <source>%1 is too large to import (over 64 MiB).</source>
        <translation>%1 は大きすぎて取り込めません（64 MiB 超）。</translation>
    </message>
    <message>
        <source>read as Windows-1252</source>
        <translation>Windows-1252 として読み込み</translation>
    </message>
    <message>
        <source>This language needs Large v3 Turbo, which is not on this computer yet: download it below.</source>
        <translation>この言語には Large v3 Turbo が必要ですが、このコンピューターにはまだありません。下でダウンロードしてください。</translation>
    </message>
</context>
<context>
    <name>StageDisplayWindow</name>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
</context>
<context>
    <name>StreamControlCenter</name>
    <message>
        <source>Go live</source>
        <translation>配信を開始</translation>
    </message>
    <message>
        <source>End stream</source>
        <translation>配信を終了</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>録画を開始</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>録画を停止</translation>
    </message>
    <message>
        <source>Cue “%1”</source>
        <translation>キュー「%1」</translation>
    </message>
    <message>
        <source>Macro “%1”</source>
        <translation>マクロ「%1」</translation>
    </message>
    <message>
        <source>The phone remote</source>
        <translation>スマートフォンリモコン</translation>
    </message>
    <message>
        <source>The phone remote (%1)</source>
        <translation>スマートフォンリモコン（%1）</translation>
    </message>
    <message>
        <source>The schedule (%1)</source>
        <translation>スケジュール（%1）</translation>
    </message>
    <message>
        <source>A scene</source>
        <translation>シーン</translation>
    </message>
</context>
<context>
    <name>StreamHoldingSection</name>
    <message>
        <source>On the stream now. Click to take it off.</source>
        <translation>現在配信に出ています。クリックで外します。</translation>
    </message>
    <message>
        <source>Put this on the stream. The sound carries on.</source>
        <translation>これを配信に出します。音声はそのまま続きます。</translation>
    </message>
</context>
<context>
    <name>StreamModeBadge</name>
    <message>
        <source>TEST</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>DELAY %1 s</source>
        <translation>ディレイ %1 秒</translation>
    </message>
</context>
<context>
    <name>StreamPanelDialog</name>
    <message>
        <source>Vertical 9:16</source>
        <translation>縦型 9:16</translation>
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
        <translation>配信先</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>Captions &amp; chapters</source>
        <translation>字幕 &amp; チャプター</translation>
    </message>
    <message>
        <source>Extra outputs</source>
        <translation>追加の出力</translation>
    </message>
    <message>
        <source>Schedule &amp; control</source>
        <translation>スケジュール &amp; 操作</translation>
    </message>
</context>
<context>
    <name>StreamReliabilitySection</name>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
</context>
<context>
    <name>StreamTriggerEditor</name>
    <message>
        <source>Stream and recording</source>
        <translation>配信と録画</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>トリガー</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>名前を変更…</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>ステージレイアウト</translation>
    </message>
    <message>
        <source>Leave unchanged</source>
        <translation>変更しない</translation>
    </message>
    <message>
        <source>Stream and recording…</source>
        <translation>配信と録画…</translation>
    </message>
    <message>
        <source>Delete Scene</source>
        <translation>シーンを削除</translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation>新規シーン</translation>
    </message>
    <message>
        <source>Captures the current output state (cue, look, blank, lanes) as a scene you can re-fire later.</source>
        <translation>現在の出力状態（キュー、ルック、ブラック、レーン）をシーンとして保存し、後で呼び出せるようにします。</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>シーン %1</translation>
    </message>
    <message>
        <source>Rename Scene</source>
        <translation>シーン名を変更</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>シーン名</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
</context>
<context>
    <name>StreamVideoSection</name>
    <message>
        <source>Bitrate lowered to %1 — its network can&apos;t take more. It goes back up on its own.</source>
        <translation>ビットレートを %1 に下げました — この配信先の回線がこれ以上に耐えられません。自動的に元に戻ります。</translation>
    </message>
</context>
<context>
    <name>ThemeEditorDialog</name>
    <message>
        <source>Hex colour</source>
        <translation>16進カラー</translation>
    </message>
</context>
<context>
    <name>WhisperCppTranscriber</name>
    <message>
        <source>Whisper (no model loaded)</source>
        <translation>Whisper（モデル未読み込み）</translation>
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
        <translation>受信トレイ</translation>
    </message>
</context>
<context>
    <name>qiv</name>
    <message>
        <source>%1 — %2 ch</source>
        <translation>%1 — %2 ch</translation>
    </message>
    <message>
        <source>default input</source>
        <translation>既定の入力</translation>
    </message>
    <message>
        <source>All inputs, mixed together</source>
        <translation>すべての入力をミックス</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>入力 %1</translation>
    </message>
    <message>
        <source>Inputs %1–%2</source>
        <translation>入力 %1–%2</translation>
    </message>
    <message>
        <source>Inputs %1</source>
        <translation>入力 %1</translation>
    </message>
    <message>
        <source>Input is good — QIV can hear the voices.</source>
        <translation>入力は良好です — QIV に声が聞こえています。</translation>
    </message>
    <message>
        <source>Mostly music — QIV will miss words.</source>
        <translation>ほとんどが音楽です — QIV は言葉を聞き逃します。</translation>
    </message>
    <message>
        <source>Too quiet for QIV to hear the words well.</source>
        <translation>音が小さすぎて、QIV が言葉をよく聞き取れません。</translation>
    </message>
    <message>
        <source>Too loud — the input is distorting.</source>
        <translation>音が大きすぎます — 入力が歪んでいます。</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>QIV に音が届いていません。</translation>
    </message>
    <message>
        <source>Checking the input…</source>
        <translation>入力を確認中…</translation>
    </message>
    <message>
        <source>Feed QIV a vocals-only send from the sound desk instead of a room mic or the full mix.</source>
        <translation>部屋のマイクや全体ミックスではなく、音響卓からボーカルだけの送りを QIV に入れてください。</translation>
    </message>
    <message>
        <source>Raise the input gain on the interface, or the send level on the desk.</source>
        <translation>インターフェースの入力ゲイン、または音響卓の送りレベルを上げてください。</translation>
    </message>
    <message>
        <source>Turn the desk send or the interface gain down until the peaks stay below full scale.</source>
        <translation>ピークがフルスケールを下回るまで、音響卓の送りかインターフェースのゲインを下げてください。</translation>
    </message>
    <message>
        <source>Check the input device above, the cable, and that the desk send is up.</source>
        <translation>上の入力デバイス、ケーブル、音響卓の送りが上がっているかを確認してください。</translation>
    </message>
    <message>
        <source>peak %1 dBFS</source>
        <translation>ピーク %1 dBFS</translation>
    </message>
    <message>
        <source>voice band %1%</source>
        <translation>声の帯域 %1%</translation>
    </message>
    <message>
        <source>music %1%</source>
        <translation>音楽 %1%</translation>
    </message>
    <message>
        <source>Quiet room</source>
        <translation>静かな会場</translation>
    </message>
    <message>
        <source>Soft voices, small room. Hears quieter speech.</source>
        <translation>小さな声、小さな会場。より小さな話し声を拾います。</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Most churches. A good start.</source>
        <translation>ほとんどの教会向け。最初はこれで。</translation>
    </message>
    <message>
        <source>Loud band</source>
        <translation>大音量のバンド</translation>
    </message>
    <message>
        <source>Full band, loud room. Ignores more room noise.</source>
        <translation>フルバンド、大きな会場。会場の雑音をより多く無視します。</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>慎重</translation>
    </message>
    <message>
        <source>Waits to be sure. Fewer wrong songs, slower to switch.</source>
        <translation>確信できるまで待ちます。曲の間違いは減り、切り替えは遅くなります。</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>Recommended for most services.</source>
        <translation>ほとんどの礼拝におすすめ。</translation>
    </message>
    <message>
        <source>Eager</source>
        <translation>積極的</translation>
    </message>
    <message>
        <source>Switches sooner. May pick a wrong song more often.</source>
        <translation>早めに切り替えます。間違った曲を選ぶことが増えるかもしれません。</translation>
    </message>
    <message>
        <source>The silence floor is above the bypass ceiling, so QIV skips almost everything. Pick a preset to fix it.</source>
        <translation>無音の下限がバイパスの上限より高いため、QIV はほぼすべてを飛ばしてしまいます。プリセットを選んで直してください。</translation>
    </message>
    <message>
        <source>The silence floor is high: quiet voices may not be heard.</source>
        <translation>無音の下限が高めです: 小さな声が聞き取られないことがあります。</translation>
    </message>
    <message>
        <source>The silence floor is very low: room noise may be transcribed as words.</source>
        <translation>無音の下限がとても低いです: 会場の雑音が言葉として文字起こしされることがあります。</translation>
    </message>
    <message>
        <source>The bypass ceiling is high: singing may be skipped as music.</source>
        <translation>バイパスの上限が高めです: 歌が音楽として飛ばされることがあります。</translation>
    </message>
    <message>
        <source>The bypass ceiling is very low: instruments may be transcribed as words.</source>
        <translation>バイパスの上限がとても低いです: 楽器の音が言葉として文字起こしされることがあります。</translation>
    </message>
    <message>
        <source>This is very strict: songs may never be confirmed. Balanced is recommended.</source>
        <translation>非常に厳しい設定です: 曲がいつまでも確定しないことがあります。「バランス」をおすすめします。</translation>
    </message>
    <message>
        <source>This is very loose: a wrong song may be taken. Balanced is recommended.</source>
        <translation>非常にゆるい設定です: 間違った曲が選ばれることがあります。「バランス」をおすすめします。</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>歌詞</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>セクション名</translation>
    </message>
    <message>
        <source>Verse text</source>
        <translation>聖句の本文</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>箇所</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>訳</translation>
    </message>
    <message>
        <source>Reference and translation</source>
        <translation>箇所と訳</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>サブタイトル</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>ポイント</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>引用</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>出典</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>本文</translation>
    </message>
    <message>
        <source>When</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>キャプション</translation>
    </message>
    <message>
        <source>Custom text…</source>
        <translation>カスタムテキスト…</translation>
    </message>
    <message>
        <source>%1 pg</source>
        <translation>%1 ページ</translation>
    </message>
    <message>
        <source>MISSING</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>PLAYING</source>
        <translation>再生中</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>click to import</source>
        <translation>クリックして取り込む</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>聖書</translation>
    </message>
    <message>
        <source>Active translation:</source>
        <translation>使用中の訳:</translation>
    </message>
    <message>
        <source>Available translations:</source>
        <translation>利用できる訳:</translation>
    </message>
    <message>
        <source>Online (licensed) translations</source>
        <translation>オンライン（ライセンス）訳</translation>
    </message>
    <message>
        <source>Custom translation files cannot be sideloaded. Redistributing most translations is a licensing matter, so QIV ships public-domain Bibles and offers licensed ones through Download translations.</source>
        <translation>独自の訳のファイルを読み込むことはできません。ほとんどの訳の再配布はライセンスの問題になるため、QIV はパブリックドメインの聖書を同梱し、ライセンスが必要な訳は「訳をダウンロード」から提供しています。</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>訳をダウンロード…</translation>
    </message>
    <message>
        <source>Downloaded chapters</source>
        <translation>ダウンロードした章</translation>
    </message>
    <message>
        <source>Delete downloaded chapters…</source>
        <translation>ダウンロードした章を削除…</translation>
    </message>
    <message>
        <source>No chapters from online Bibles are saved on this computer.</source>
        <translation>オンライン聖書の章はこのコンピューターに保存されていません。</translation>
    </message>
    <message>
        <source>Delete downloaded chapters?</source>
        <translation>ダウンロードした章を削除しますか？</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Open Detection Settings…</source>
        <translation>検出設定を開く…</translation>
    </message>
    <message>
        <source>default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>%1 ch · %2 Hz</source>
        <translation>%1 ch · %2 Hz</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Detailed audio configuration lives in Detection → Detection Settings…</source>
        <translation>オーディオの詳しい設定は「検出 → 検出設定…」にあります</translation>
    </message>
    <message>
        <source>Transcription input device</source>
        <translation>文字起こしの入力デバイス</translation>
    </message>
    <message>
        <source>Re-scan audio devices</source>
        <translation>オーディオデバイスを再スキャン</translation>
    </message>
    <message>
        <source>Pick the mic or interface QIV should listen to during transcription. Default (system input) is starred.</source>
        <translation>文字起こしのときに QIV が聞くマイクまたはインターフェースを選んでください。既定（システム入力）には星印が付いています。</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>オーディオ入力デバイスが見つかりません。</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>検出</translation>
    </message>
    <message>
        <source>How detection listens and matches songs is set in Detection › Detection Settings….</source>
        <translation>検出がどのように聞き取り、曲を照合するかは「検出 › 検出設定…」で設定します。</translation>
    </message>
    <message>
        <source>ATEM Switcher</source>
        <translation>ATEM スイッチャー</translation>
    </message>
    <message>
        <source>Blackmagic ATEM control via UDP. Wire macros / inputs to cues for one-click broadcast cuing.</source>
        <translation>UDP による Blackmagic ATEM の制御。マクロや入力をキューに結び付けて、ワンクリックで切り替えます。</translation>
    </message>
    <message>
        <source>Enable ATEM</source>
        <translation>ATEM を有効にする</translation>
    </message>
    <message>
        <source>With this on, Edit Cue gains a VIDEO SWITCHER row: give a cue an input number and the ATEM cuts to it the moment that cue goes live. Macro triggering is not offered — its command has never been confirmed against real hardware, and a cue that fires a blank during a service is worse than one that does nothing.</source>
        <translation>オンにすると、「キューを編集」に「ビデオスイッチャー」の行が加わります。キューに入力番号を指定すると、そのキューがライブになった瞬間に ATEM がその入力に切り替わります。マクロの実行は提供していません — そのコマンドは実機で確認されたことがなく、礼拝中にブラックを出してしまうキューは何もしないキューより悪いからです。</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>接続をテスト</translation>
    </message>
    <message>
        <source>✓ Connected</source>
        <translation>✓ 接続しました</translation>
    </message>
    <message>
        <source>✗ No response</source>
        <translation>✗ 応答なし</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>接続中…</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>システムの既定</translation>
    </message>
    <message>
        <source>beta</source>
        <translation>ベータ</translation>
    </message>
    <message>
        <source>Takes effect when QIV Vavozarar restarts. This is separate from the speech language in Detection Settings.</source>
        <translation>QIV Vavozarar を再起動すると反映されます。検出設定の音声の言語とは別の設定です。</translation>
    </message>
    <message>
        <source>Keep this computer awake while QIV is open</source>
        <translation>QIV を開いている間はこのコンピューターをスリープさせない</translation>
    </message>
    <message>
        <source>QIV already keeps the computer and its screens awake while it is listening or showing something on a screen. Turn this on to keep it awake whenever QIV is open. Keep a laptop plugged in with its lid open.</source>
        <translation>QIV は聞き取り中や画面に何かを表示している間、すでにコンピューターと画面をスリープさせません。これをオンにすると、QIV を開いている間はずっとスリープしません。ノートパソコンは電源につなぎ、ふたを開けておいてください。</translation>
    </message>
    <message>
        <source>Auto-start detection on launch</source>
        <translation>起動時に検出を自動で開始</translation>
    </message>
    <message>
        <source>Starts listening shortly after QIV opens. Off: QIV listens only once you press START.</source>
        <translation>QIV を開いてすぐに聞き取りを始めます。オフ: 「開始」を押したときだけ聞き取ります。</translation>
    </message>
    <message>
        <source>Share usage data with QIV</source>
        <translation>利用データを QIV と共有</translation>
    </message>
    <message>
        <source>The same choice as Detection › Share usage data.</source>
        <translation>「検出 › 利用データを共有」と同じ設定です。</translation>
    </message>
    <message>
        <source>Include song titles in shared data</source>
        <translation>共有データに曲名を含める</translation>
    </message>
    <message>
        <source>Optional, and off unless you turn it on. Lets us see which songs detection struggles with.</source>
        <translation>任意で、オンにしない限りオフです。検出がどの曲で苦労しているかを知るのに役立ちます。</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>QIV の用途</translation>
    </message>
    <message>
        <source>Sets the words QIV uses (a service, an event, a lesson, a show, an episode), whether speech recognition expects worship vocabulary, and a starting layout.</source>
        <translation>QIV が使う言葉（礼拝、イベント、授業、公演、エピソード）、音声認識が礼拝の語彙を想定するかどうか、最初のレイアウトを決めます。</translation>
    </message>
    <message>
        <source>Show the Bible tab</source>
        <translation>「聖書」タブを表示</translation>
    </message>
    <message>
        <source>Live captions</source>
        <translation>ライブ字幕</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On the screens</source>
        <translation>画面に表示</translation>
    </message>
    <message>
        <source>Stream and recording only</source>
        <translation>配信と録画のみ</translation>
    </message>
    <message>
        <source>Screens and stream</source>
        <translation>画面と配信</translation>
    </message>
    <message>
        <source>Shows what the speaker is saying as a caption band: on the room&apos;s screens, on the stream, recording and video feeds, or both. Songs are not captioned.</source>
        <translation>話している内容を字幕帯として表示します: 会場の画面、配信・録画・映像出力、またはその両方に。曲には字幕を付けません。</translation>
    </message>
    <message>
        <source>Manage media automatically</source>
        <translation>メディアを自動で管理</translation>
    </message>
    <message>
        <source>Copies imported media into the app so shows don&apos;t break when the original file is moved, deleted, or on a drive that has been unplugged. Off = reference the original file paths.</source>
        <translation>取り込んだメディアをアプリ内にコピーし、元のファイルが移動・削除されたり、ドライブが外されたりしても表示が崩れないようにします。オフ = 元のファイルのパスを参照します。</translation>
    </message>
    <message>
        <source>CCLI license number</source>
        <translation>CCLI ライセンス番号</translation>
    </message>
    <message>
        <source>e.g. 1234567</source>
        <translation>例: 1234567</translation>
    </message>
    <message>
        <source>Printed small in the corner of projected lyric slides, which the CCLI licence requires. Leave empty to show nothing. Songs also carry their own CCLI number, which is a separate field on the song.</source>
        <translation>CCLI ライセンスの要件として、投影する歌詞スライドの隅に小さく表示されます。空欄にすると何も表示しません。曲にもそれぞれ CCLI 番号があり、それは曲の別の項目です。</translation>
    </message>
    <message>
        <source>Export song usage (CSV)…</source>
        <translation>曲の使用記録を書き出す（CSV）…</translation>
    </message>
    <message>
        <source>Every song that went live, by date, with its CCLI song number — for your CCLI usage report.</source>
        <translation>ライブに出したすべての曲を日付順に、CCLI 曲番号付きで — CCLI の使用報告用です。</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>ホットキー</translation>
    </message>
    <message>
        <source>Shortcuts are listed beside their entries in the menu bar.</source>
        <translation>ショートカットはメニューバーの各項目の横に表示されます。</translation>
    </message>
    <message>
        <source>Taken from the menus, so it always matches them.</source>
        <translation>メニューから取っているので、常にメニューと一致します。</translation>
    </message>
    <message>
        <source>No shortcuts are bound.</source>
        <translation>割り当てられたショートカットはありません。</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Current version:  %1</source>
        <translation>現在のバージョン:  %1</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Missing media search paths</source>
        <translation>見つからないメディアの検索パス</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>フォルダーを追加…</translation>
    </message>
    <message>
        <source>Add Search Folder</source>
        <translation>検索フォルダーを追加</translation>
    </message>
    <message>
        <source>Relink Missing Media</source>
        <translation>見つからないメディアを再リンク</translation>
    </message>
    <message>
        <source>Folders scanned by filename to reconnect media that&apos;s gone missing. Not needed if Manage Media Automatically is on.</source>
        <translation>見失ったメディアをつなぎ直すため、ファイル名でスキャンするフォルダーです。「メディアを自動で管理」がオンなら不要です。</translation>
    </message>
    <message>
        <source>Song usage</source>
        <translation>曲の使用記録</translation>
    </message>
    <message>
        <source>No song usage recorded yet.</source>
        <translation>曲の使用記録はまだありません。</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1: %2</source>
        <translation>%1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Send the audience output as an NDI stream over the local network.</source>
        <translation>会衆用の出力を NDI ストリームとしてローカルネットワークに送ります。</translation>
    </message>
    <message>
        <source>Learn more about NDI® at %1</source>
        <translation>NDI® について詳しくは %1 へ</translation>
    </message>
    <message>
        <source>NDI runtime ready</source>
        <translation>NDI ランタイムの準備ができています</translation>
    </message>
    <message>
        <source>NDI SDK NOT INSTALLED</source>
        <translation>NDI SDK がインストールされていません</translation>
    </message>
    <message>
        <source>Install NDI runtime…</source>
        <translation>NDI ランタイムをインストール…</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Local interfaces (for remote operator tablets)</source>
        <translation>ローカルインターフェース（リモート操作用タブレット向け）</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>A remote-operator app can reach the dashboard at one of these addresses.</source>
        <translation>リモート操作アプリは、次のいずれかのアドレスでダッシュボードに接続できます。</translation>
    </message>
    <message>
        <source>This account already has a shared library</source>
        <translation>このアカウントにはすでに共有ライブラリがあります</translation>
    </message>
    <message>
        <source>Use the shared library: this computer&apos;s songs, themes and saved services are backed up to Documents › QIV Vavozarar, then replaced with the shared ones. Its venues are kept and added to the shared library.</source>
        <translation>共有ライブラリを使う: このコンピューターの曲、テーマ、保存した礼拝を「書類 › QIV Vavozarar」にバックアップし、共有のものに置き換えます。このコンピューターの会場は残し、共有ライブラリに追加します。</translation>
    </message>
    <message>
        <source>Add mine to it: this computer&apos;s items are added. Where both have the same item, the newer edit wins and the other is kept as a copy.</source>
        <translation>自分のものを追加する: このコンピューターの項目を追加します。両方に同じ項目がある場合は新しい編集を優先し、もう一方はコピーとして残します。</translation>
    </message>
    <message>
        <source>Use the shared library</source>
        <translation>共有ライブラリを使う</translation>
    </message>
    <message>
        <source>Add mine to it</source>
        <translation>自分のものを追加する</translation>
    </message>
    <message>
        <source>The shared library is empty</source>
        <translation>共有ライブラリは空です</translation>
    </message>
    <message>
        <source>Share this computer&apos;s library</source>
        <translation>このコンピューターのライブラリを共有</translation>
    </message>
    <message>
        <source>nothing in it could be read</source>
        <translation>読み取れるものが何もありません</translation>
    </message>
    <message>
        <source>UNASSIGNED</source>
        <translation>未割り当て</translation>
    </message>
    <message>
        <source>ASSIGNED</source>
        <translation>割り当て済み</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>説教</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>カンファレンス</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>配信</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>曲/聖句の検出を切り替え</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>聞き取り中</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>デモ</translation>
    </message>
    <message>
        <source>NO WORDS</source>
        <translation>言葉なし</translation>
    </message>
    <message>
        <source>Sound is reaching QIV, but no words have come through for 15 seconds. Fine during an instrumental; otherwise check the input device and the mic gain. Click to stop.</source>
        <translation>QIV に音は届いていますが、15 秒間言葉が聞き取れていません。間奏なら問題ありません。そうでなければ入力デバイスとマイクのゲインを確認してください。クリックで停止します。</translation>
    </message>
    <message>
        <source>LOADING MODEL</source>
        <translation>モデル読み込み中</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t keep up with the large speech model, so QIV is switching to the faster one (Base). Listening carries on. Click to stop.</source>
        <translation>この PC では大きな音声モデルの処理が追いつかないため、QIV はより速いモデル（Base）に切り替えています。聞き取りは続きます。クリックで停止します。</translation>
    </message>
    <message>
        <source>QIV is loading its speech model — detection starts when it is ready. Click to stop.</source>
        <translation>QIV が音声モデルを読み込んでいます — 準備ができると検出が始まります。クリックで停止します。</translation>
    </message>
    <message>
        <source>FALLING BEHIND</source>
        <translation>処理遅れ</translation>
    </message>
    <message>
        <source>This PC can&apos;t keep up with the speech model and is skipping audio. Choose the faster model (Base) in Detection Settings. Click to stop.</source>
        <translation>この PC では音声モデルの処理が追いつかず、音声を飛ばしています。検出設定でより速いモデル（Base）を選んでください。クリックで停止します。</translation>
    </message>
    <message>
        <source>MODEL FAILED</source>
        <translation>モデルエラー</translation>
    </message>
    <message>
        <source>The speech model failed to load, so nothing is being transcribed. Open Detection Settings and choose another model, or restart QIV. Click to stop.</source>
        <translation>音声モデルを読み込めなかったため、文字起こしは行われていません。検出設定を開いて別のモデルを選ぶか、QIV を再起動してください。クリックで停止します。</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>マイク切断</translation>
    </message>
    <message>
        <source>The detection microphone was lost. Check the cable or interface, then click to try again.</source>
        <translation>検出用のマイクが切断されました。ケーブルかインターフェースを確認し、クリックして再試行してください。</translation>
    </message>
    <message>
        <source>BUILT-IN MIC</source>
        <translation>内蔵マイク</translation>
    </message>
    <message>
        <source>The input chosen for detection isn&apos;t connected, so QIV is listening through another input (usually the PC&apos;s own mic). Reconnect it or choose an input in Detection Settings. Click to stop.</source>
        <translation>検出用に選んだ入力が接続されていないため、QIV は別の入力（通常は PC 内蔵のマイク）で聞いています。つなぎ直すか、検出設定で入力を選んでください。クリックで停止します。</translation>
    </message>
    <message>
        <source>Song match %1% — sure means it leads the next song by your MIN MATCH CONFIDENCE (%2x), enough to take it live.</source>
        <translation>曲の一致度 %1% — 「確実」とは、次の曲を最小一致信頼度（%2x）以上の差で上回っていて、ライブに出すのに十分という意味です。</translation>
    </message>
    <message>
        <source>Spoken cue match %1% — sure means it clears your MIN MATCH CONFIDENCE (%2%).</source>
        <translation>音声キューの一致度 %1% — 「確実」とは、最小一致信頼度（%2%）を上回っているという意味です。</translation>
    </message>
    <message>
        <source>NO MIC</source>
        <translation>マイクなし</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>音声コマンド用のマイクを開けませんでした。接続されていて、検出設定で選ばれているか確認してください。</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>操作マイク</translation>
    </message>
    <message>
        <source>Operator mic — voice commands. Click to start.</source>
        <translation>操作者マイク — 音声コマンド。クリックで開始します。</translation>
    </message>
    <message>
        <source>Operator mic starting…</source>
        <translation>操作者マイクを起動中…</translation>
    </message>
    <message>
        <source>Operator mic active — say &apos;next&apos;, &apos;blank&apos;, &apos;show John 3:16&apos;. Click to stop.</source>
        <translation>操作者マイク使用中 — 「next」「blank」「show John 3:16」などと話してください。クリックで停止します。</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>no display</source>
        <translation>ディスプレイなし</translation>
    </message>
    <message>
        <source>blanked</source>
        <translation>ブラック中</translation>
    </message>
    <message>
        <source>live</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>会場なし</translation>
    </message>
    <message>
        <source>Pick a venue (Ctrl+Shift+V)</source>
        <translation>会場を選択（Ctrl+Shift+V）</translation>
    </message>
    <message>
        <source>Venue: %1 — click to switch (Ctrl+Shift+V)</source>
        <translation>会場: %1 — クリックで切り替え（Ctrl+Shift+V）</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Click to see install instructions.</source>
        <translation>NDI SDK がインストールされていません。クリックでインストール方法を表示します。</translation>
    </message>
    <message>
        <source>NDI ready — set a screen&apos;s destination to NDI in Screen Setup.</source>
        <translation>NDI の準備ができています — 画面設定で画面の出力先を NDI にしてください。</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s) on the network.</source>
        <translation>
            <numerusform>ネットワーク上に %n 台の画面があります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on a destination with a server URL and stream key.</source>
        <translation>サーバー URL とストリームキーを入れた配信先をオンにしてください。</translation>
    </message>
    <message>
        <source>the server refused the connection — check the server address and port</source>
        <translation>サーバーが接続を拒否しました — サーバーのアドレスとポートを確認してください</translation>
    </message>
    <message>
        <source>no answer from the address — check the server address and that the server is running</source>
        <translation>そのアドレスから応答がありません — サーバーのアドレスと、サーバーが動いているかを確認してください</translation>
    </message>
    <message>
        <source>the server&apos;s name wasn&apos;t found — check the server address</source>
        <translation>サーバー名が見つかりません — サーバーのアドレスを確認してください</translation>
    </message>
    <message>
        <source>the server refused the stream ID — check the stream ID</source>
        <translation>サーバーがストリーム ID を拒否しました — ストリーム ID を確認してください</translation>
    </message>
    <message>
        <source>the server refused the stream key or the stream name — check the key</source>
        <translation>サーバーがストリームキーまたはストリーム名を拒否しました — キーを確認してください</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — give it its own H.264 output</source>
        <translation>この配信先はこのコーデックを受け付けません — 専用の H.264 出力を割り当ててください</translation>
    </message>
    <message>
        <source>the SRT passphrase is wrong — it must match the receiver&apos;s</source>
        <translation>SRT のパスフレーズが違います — 受信側と同じにする必要があります</translation>
    </message>
    <message>
        <source>the connection to the server dropped</source>
        <translation>サーバーとの接続が切れました</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the SRT address, stream ID and passphrase</source>
        <translation>接続できませんでした — SRT のアドレス、ストリーム ID、パスフレーズを確認してください</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the server URL and stream key</source>
        <translation>接続できませんでした — サーバー URL とストリームキーを確認してください</translation>
    </message>
    <message>
        <source>%1 (backup)</source>
        <translation>%1（バックアップ）</translation>
    </message>
    <message>
        <source>Local test (nothing leaves this PC)</source>
        <translation>ローカルテスト（この PC の外には何も出ません）</translation>
    </message>
    <message>
        <source>Needs about %1 Mb/s of upload</source>
        <translation>約 %1 Mb/s のアップロードが必要</translation>
    </message>
    <message>
        <source>last test: %1 available</source>
        <translation>前回のテスト: %1 利用可能</translation>
    </message>
    <message>
        <source>Your internet upload can&apos;t carry this stream. Lower the bitrate, or stream to fewer places at once.</source>
        <translation>インターネットのアップロードがこの配信に足りません。ビットレートを下げるか、同時に配信する先を減らしてください。</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>接続が切れました</translation>
    </message>
    <message>
        <source>Can&apos;t keep up</source>
        <translation>処理が追いつきません</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>送信していません</translation>
    </message>
    <message>
        <source>Slow upload</source>
        <translation>アップロードが遅い</translation>
    </message>
    <message>
        <source>Dropping frames</source>
        <translation>フレーム落ち</translation>
    </message>
    <message>
        <source>Low bandwidth</source>
        <translation>帯域不足</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>再接続しました</translation>
    </message>
    <message>
        <source>Nothing is reaching the server. Check the internet connection; QIV keeps trying.</source>
        <translation>サーバーに何も届いていません。インターネット接続を確認してください。QIV は再試行を続けます。</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps.</source>
        <translation>この PC の映像の生成が間に合っていません。原因はインターネットではありません。ほかのアプリを閉じてください。</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps, or stream at 720p.</source>
        <translation>この PC の映像の生成が間に合っていません。原因はインターネットではありません。ほかのアプリを閉じるか、720p で配信してください。</translation>
    </message>
    <message>
        <source>Sending %1 of %2</source>
        <translation>%2 のうち %1 を送信中</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>測定中…</translation>
    </message>
    <message>
        <source>Frames dropped: %1%</source>
        <translation>フレーム落ち: %1%</translation>
    </message>
    <message>
        <source>Reconnects: %1</source>
        <translation>再接続: %1 回</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Reconnecting %1/%2</source>
        <translation>再接続中 %1/%2</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>再接続中…</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>Down since %1 (%2)</source>
        <translation>%1 から停止中（%2）</translation>
    </message>
    <message>
        <source>Next attempt in %1 s</source>
        <translation>%1 秒後に再試行</translation>
    </message>
    <message>
        <source>Trying now</source>
        <translation>試行中</translation>
    </message>
    <message>
        <source>(attempt %1 of %2)</source>
        <translation>（%2 回中 %1 回目）</translation>
    </message>
    <message>
        <source>Bitrate lowered</source>
        <translation>ビットレート低下</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Not in this stream</source>
        <translation>この配信には含まれていません</translation>
    </message>
    <message>
        <source>Needs a server</source>
        <translation>サーバーが必要</translation>
    </message>
    <message>
        <source>Needs a key</source>
        <translation>キーが必要</translation>
    </message>
    <message>
        <source>Used in Test mode</source>
        <translation>テストモードで使用</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>MUTED</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Check for updates when QIV starts</source>
        <translation>QIV の起動時にアップデートを確認</translation>
    </message>
    <message>
        <source>8 seconds after every start QIV asks the update server whether a newer version exists. Nothing about you or your services is sent.</source>
        <translation>起動するたびに 8 秒後、QIV はアップデートサーバーに新しいバージョンがあるか問い合わせます。あなたや礼拝に関する情報は何も送られません。</translation>
    </message>
    <message>
        <source>Nothing is being heard: the system&apos;s default input sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>何も聞こえていません: システムの既定の入力から無音しか届いていません。ケーブルと音響卓の送りが上がっているかを確認するか、検出設定で別の入力を選んでください。</translation>
    </message>
    <message>
        <source>Nothing is being heard: the input &quot;%1&quot; sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>何も聞こえていません: 入力「%1」から無音しか届いていません。ケーブルと音響卓の送りが上がっているかを確認するか、検出設定で別の入力を選んでください。</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>音声なし</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>クリックで停止します。</translation>
    </message>
    <message>
        <source>QIV uses the NDI runtime (libndi) of the free NDI SDK. Download the NDI SDK for Linux from %1, install it, then quit and relaunch QIV — the NDI badge in the top bar lights up once the runtime is found.</source>
        <translation>QIV は無料の NDI SDK に含まれる NDI ランタイム (libndi) を使います。%1 から Linux 用 NDI SDK をダウンロードしてインストールし、QIV を終了して再起動してください。ランタイムが見つかると、上部バーの NDI バッジが点灯します。</translation>
    </message>
    <message>
        <source>Delete “%1” from the Library?</source>
        <translation>「%1」をライブラリから削除しますか？</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the Library?</source>
        <translation>
            <numerusform>%n 件の項目をライブラリから削除しますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the service?</source>
        <translation>「%1」を礼拝から削除しますか？</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the service?</source>
        <translation>
            <numerusform>%n 件の項目を礼拝から削除しますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the media bin?</source>
        <translation>「%1」をメディアビンから削除しますか？</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the media bin?</source>
        <translation>
            <numerusform>%n 件の項目をメディアビンから削除しますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>入力「%1」から何も届いていません。戻るまで QIV には何も聞こえません。「停止」で聞き取りを終了します。</translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. Check the cable or interface, then click to try again.</source>
        <translation>入力「%1」から何も届いていません。ケーブルかインターフェースを確認し、クリックして再試行してください。</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file</source>
        <translation>ファイルを開き直せませんでした</translation>
    </message>
    <message>
        <source>nothing of the file could be kept</source>
        <translation>ファイルの内容を何も残せませんでした</translation>
    </message>
    <message>
        <source>couldn&apos;t cut the file at its last whole fragment</source>
        <translation>ファイルを最後の完全なフラグメントで切り詰められませんでした</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n NDI screens are sending.</source>
        <translation>
            <numerusform>%n 台の NDI 画面のうち %1 台が送信中です。</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” holds more than a theme may (%2 layouts, %3 objects in all), so it was not imported.</source>
        <translation>「%1」には、テーマに入れられる量（レイアウト %2 個、オブジェクト合計 %3 個）を超える内容が含まれているため、読み込みませんでした。</translation>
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
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>曲</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>聖句</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>説教</translation>
    </message>
    <message>
        <source>Prayer</source>
        <translation>祈り</translation>
    </message>
    <message>
        <source>Offering</source>
        <translation>献金</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Edit Cue</source>
        <translation>キューを編集</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>キューを追加</translation>
    </message>
    <message>
        <source>Edits this cue&apos;s title, kind, and slides in place.</source>
        <translation>このキューのタイトル、種類、スライドをその場で編集します。</translation>
    </message>
    <message>
        <source>Creates a new cue at the end of the service order.</source>
        <translation>礼拝プログラムの最後に新しいキューを作ります。</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>CONTENT TYPE</source>
        <translation>コンテンツの種類</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>SLIDES (OPTIONAL)</source>
        <translation>スライド（任意）</translation>
    </message>
    <message>
        <source>One slide per blank-line-separated block. Lines within a block become slide lines. Leave empty to use the title as a single slide.</source>
        <translation>空行で区切ったブロックごとに 1 枚のスライドになります。ブロック内の各行がスライドの行になります。空欄にするとタイトルを 1 枚のスライドとして使います。</translation>
    </message>
    <message>
        <source>REFERENCE</source>
        <translation>箇所</translation>
    </message>
    <message>
        <source>John 3:16</source>
        <translation>ヨハネ 3:16</translation>
    </message>
    <message>
        <source>TRANSLATION</source>
        <translation>訳</translation>
    </message>
    <message>
        <source>KJV</source>
        <translation>KJV</translation>
    </message>
    <message>
        <source>VERSES</source>
        <translation>節</translation>
    </message>
    <message>
        <source>One verse per line (or blank-line-separated for multiple slides).</source>
        <translation>1 行に 1 節（複数のスライドにするには空行で区切ります）。</translation>
    </message>
    <message>
        <source>Auto-advance after</source>
        <translation>自動で進むまで</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>PLANNED LENGTH</source>
        <translation>予定の長さ</translation>
    </message>
    <message>
        <source>Time this item in the rundown</source>
        <translation>進行表でこの項目の時間を計る</translation>
    </message>
    <message>
        <source>The run bar shows this item&apos;s time against it while on air.</source>
        <translation>放送中、進行バーにこの項目の経過時間と予定の長さが表示されます。</translation>
    </message>
    <message>
        <source>VIDEO SWITCHER</source>
        <translation>ビデオスイッチャー</translation>
    </message>
    <message>
        <source>Cut the ATEM to input</source>
        <translation>ATEM をこの入力に切り替え</translation>
    </message>
    <message>
        <source>Fires when this cue goes live — the same moment its audio does.</source>
        <translation>このキューがライブになったとき — 音声と同時に実行されます。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save Cue</source>
        <translation>キューを保存</translation>
    </message>
</context>
<context>
    <name>qiv::AllScreensWindow</name>
    <message>
        <source>All Screens</source>
        <translation>すべての画面</translation>
    </message>
</context>
<context>
    <name>qiv::ArrangementEditorDialog</name>
    <message>
        <source>SLIDE %1</source>
        <translation>スライド %1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>聖句</translation>
    </message>
    <message>
        <source>▶ Video</source>
        <translation>▶ ビデオ</translation>
    </message>
    <message>
        <source> Image</source>
        <translation> 画像</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>（空）</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>曲構成</translation>
    </message>
    <message>
        <source>ARRANGEMENTS</source>
        <translation>曲構成</translation>
    </message>
    <message>
        <source>SAVED ARRANGEMENTS</source>
        <translation>保存した曲構成</translation>
    </message>
    <message>
        <source>SECTIONS  (TAP TO ADD)</source>
        <translation>セクション（タップで追加）</translation>
    </message>
    <message>
        <source>ORDER  (%1)</source>
        <translation>順番（%1）</translation>
    </message>
    <message>
        <source>Arrangement name (e.g. Short Version)</source>
        <translation>曲構成の名前（例: ショート版）</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Save Arrangement</source>
        <translation>曲構成を保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Tap sections on the left to build the order. Repeats are allowed.</source>
        <translation>左のセクションをタップして順番を作ります。繰り返しもできます。</translation>
    </message>
    <message>
        <source>(missing)</source>
        <translation>（見つかりません）</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>The song whose arrangements you edit</source>
        <translation>曲構成を編集する曲</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVDialog</name>
    <message>
        <source>Ask QIV</source>
        <translation>QIV に依頼</translation>
    </message>
    <message>
        <source>Slides from a prompt. Nothing goes live from here.</source>
        <translation>指示からスライドを作ります。ここからライブに出るものはありません。</translation>
    </message>
    <message>
        <source>What should QIV make?</source>
        <translation>QIV に何を作ってもらいますか？</translation>
    </message>
    <message>
        <source>Describe the slides: what they&apos;re for, how many, anything they must say.</source>
        <translation>スライドの内容を説明してください: 何のためか、何枚か、必ず入れる言葉など。</translation>
    </message>
    <message>
        <source>Try one</source>
        <translation>例を試す</translation>
    </message>
    <message>
        <source>Paste notes or lyrics (optional)</source>
        <translation>メモや歌詞を貼り付け（任意）</translation>
    </message>
    <message>
        <source>From a photo or scan…</source>
        <translation>写真やスキャンから…</translation>
    </message>
    <message>
        <source>Reads the words in a photo of a bulletin, a lyric sheet or handwritten notes, on this PC.</source>
        <translation>週報、歌詞カード、手書きメモの写真から、この PC 上で文字を読み取ります。</translation>
    </message>
    <message>
        <source>Add a file…</source>
        <translation>ファイルを追加…</translation>
    </message>
    <message>
        <source>Adds the words of a PowerPoint, Word, PDF or text file, read on this PC. You can also drop a file on the box.</source>
        <translation>PowerPoint、Word、PDF、テキストファイルの文字を、この PC 上で読み取って加えます。ボックスにファイルをドロップすることもできます。</translation>
    </message>
    <message>
        <source>Sermon notes, an outline, or the words of a song. QIV never writes lyrics or Bible verses from memory.</source>
        <translation>説教メモ、アウトライン、または曲の歌詞。QIV が記憶から歌詞や聖書の節を書くことはありません。</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Photos and files are read on this PC. Your prompt and pasted text go to Anthropic through QIV&apos;s service only when you press Make slides. Lyrics to slides (no AI) never leaves this PC.</source>
        <translation>写真とファイルはこの PC 上で読み取ります。指示と貼り付けたテキストは、「スライドを作成」を押したときだけ QIV のサービスを通して Anthropic に送られます。「歌詞からスライド（AI なし）」はこの PC の外に出ません。</translation>
    </message>
    <message>
        <source>QIV is writing your slides…</source>
        <translation>QIV がスライドを作成しています…</translation>
    </message>
    <message>
        <source>This usually takes under a minute.</source>
        <translation>通常 1 分以内で終わります。</translation>
    </message>
    <message>
        <source>Also save to Song Library</source>
        <translation>曲ライブラリにも保存</translation>
    </message>
    <message>
        <source>The song goes into your Song Library too, ready for next time.</source>
        <translation>この曲は曲ライブラリにも入り、次回すぐに使えます。</translation>
    </message>
    <message>
        <source>Also save to Library</source>
        <translation>ライブラリにも保存</translation>
    </message>
    <message>
        <source>The slides go into your Library too, under Presentations, ready for next time.</source>
        <translation>スライドはライブラリの「プレゼンテーション」にも入り、次回すぐに使えます。</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI) still works.</source>
        <translation>「歌詞からスライド（AI なし）」は引き続き使えます。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Keep theme only</source>
        <translation>テーマだけ残す</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <translation>挿入中…</translation>
    </message>
    <message>
        <source>Insert into plan</source>
        <translation>進行表に挿入</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI)</source>
        <translation>歌詞からスライド（AI なし）</translation>
    </message>
    <message>
        <source>Splits the pasted lyrics into slides on this PC, the way New Song does. Works offline.</source>
        <translation>貼り付けた歌詞を、「新しい曲」と同じ方法でこの PC 上でスライドに分けます。オフラインでも使えます。</translation>
    </message>
    <message>
        <source>Make slides</source>
        <translation>スライドを作成</translation>
    </message>
    <message>
        <source>Photos (%1)</source>
        <translation>写真（%1）</translation>
    </message>
    <message>
        <source>PowerPoint, Word, PDF or text (%1)</source>
        <translation>PowerPoint、Word、PDF、テキスト（%1）</translation>
    </message>
    <message>
        <source>Choose a photo or scan</source>
        <translation>写真またはスキャンを選択</translation>
    </message>
    <message>
        <source>Choose a PowerPoint, Word, PDF or text file</source>
        <translation>PowerPoint、Word、PDF、テキストファイルを選択</translation>
    </message>
    <message>
        <source>Change it… (e.g. make it bolder, fewer words a slide)</source>
        <translation>変更する…（例: もっと太く、スライド 1 枚あたりの文字を少なく）</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>This slide</source>
        <translation>このスライド</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Shows the same words in another layout, without AI.</source>
        <translation>同じ文字を別のレイアウトで表示します。AI は使いません。</translation>
    </message>
    <message>
        <source>Redo it… (optional: say how)</source>
        <translation>作り直す…（任意: どう直すか）</translation>
    </message>
    <message>
        <source>Redo this slide</source>
        <translation>このスライドを作り直す</translation>
    </message>
    <message>
        <source>Makes a fresh version of this slide only; the other slides stay as they are.</source>
        <translation>このスライドだけを新しく作り直します。ほかのスライドはそのままです。</translation>
    </message>
    <message>
        <source>Your draft</source>
        <translation>下書き</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>スライド %n 枚</numerusform>
        </translation>
    </message>
    <message>
        <source>New look: %1</source>
        <translation>新しいルック: %1</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>現在のテーマ</translation>
    </message>
    <message>
        <source>QIV is changing the draft…</source>
        <translation>QIV が下書きを変更しています…</translation>
    </message>
    <message>
        <source>This draft is a look only, with no slides. Keep the theme, or change the request.</source>
        <translation>この下書きはルックだけで、スライドがありません。テーマを残すか、依頼を変えてください。</translation>
    </message>
    <message>
        <source>Slide %1 · speaker notes</source>
        <translation>スライド %1 · 発表者メモ</translation>
    </message>
    <message>
        <source>No speaker notes on this slide.</source>
        <translation>このスライドに発表者メモはありません。</translation>
    </message>
    <message numerus="yes">
        <source>Shown over %n slide(s)</source>
        <translation>
            <numerusform>%n 枚のスライドに表示</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Theme background</source>
        <translation>テーマの背景</translation>
    </message>
    <message>
        <source>Redoing…</source>
        <translation>作り直し中…</translation>
    </message>
    <message>
        <source>No stock pictures found yet. You can add your own picture after inserting.</source>
        <translation>ストック画像がまだ見つかりません。挿入後に自分の画像を追加できます。</translation>
    </message>
    <message>
        <source>Stock pictures need a Pixabay key (Settings). You can add your own picture after inserting.</source>
        <translation>ストック画像には Pixabay のキーが必要です（設定）。挿入後に自分の画像を追加できます。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message numerus="yes">
        <source>+%n more slide(s)</source>
        <translation>
            <numerusform>ほか %n 枚のスライド</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVInsertUndo</name>
    <message>
        <source>Added the theme “%1” to your library.</source>
        <translation>テーマ「%1」をライブラリに追加しました。</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Library. Nothing is live.</source>
        <translation>「%1」を進行表とライブラリに追加しました。ライブには何も出ていません。</translation>
    </message>
    <message>
        <source>Added “%1” to the plan. Nothing is live.</source>
        <translation>「%1」を進行表に追加しました。ライブには何も出ていません。</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Song Library. Nothing is live.</source>
        <translation>「%1」を進行表と曲ライブラリに追加しました。ライブには何も出ていません。</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>元に戻す（Ctrl+Z）</translation>
    </message>
    <message>
        <source>Took “%1” back out.</source>
        <translation>「%1」を取り消しました。</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVPanelModel</name>
    <message>
        <source>Added the first part of %1 (it&apos;s long).</source>
        <translation>%1 の最初の部分を追加しました（長いため）。</translation>
    </message>
    <message>
        <source>Added the words of %1.</source>
        <translation>%1 の文字を追加しました。</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a photo, PowerPoint, Word, PDF or text file.</source>
        <translation>QIV は %1 を読み取れません。写真、PowerPoint、Word、PDF、テキストファイルをお試しください。</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a PowerPoint, Word, PDF or text file.</source>
        <translation>QIV は %1 を読み取れません。PowerPoint、Word、PDF、テキストファイルをお試しください。</translation>
    </message>
    <message>
        <source>There are no words QIV can read in %1.</source>
        <translation>%1 には QIV が読み取れる文字がありません。</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t open %1.</source>
        <translation>QIV は %1 を開けませんでした。</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Six announcement slides for Youth Sunday, 2 Nov, 4 pm, hall B</source>
        <translation>ユース礼拝のお知らせスライド 6 枚、11 月 2 日 午後 4 時、B ホール</translation>
    </message>
    <message>
        <source>Sermon slides from my notes</source>
        <translation>メモから説教スライドを作る</translation>
    </message>
    <message>
        <source>Sermon slides from my notes: a title, the main points, the scriptures and a closing quote, with speaker notes</source>
        <translation>メモから説教スライドを作る: タイトル、要点、聖句、結びの引用、発表者メモ付き</translation>
    </message>
    <message>
        <source>Lyrics to slides</source>
        <translation>歌詞からスライド</translation>
    </message>
    <message>
        <source>Turn these lyrics into slides, 2 lines a slide</source>
        <translation>この歌詞をスライドにする、1 枚 2 行</translation>
    </message>
    <message>
        <source>A new look</source>
        <translation>新しいルック</translation>
    </message>
    <message>
        <source>A warm autumn look with big serif titles</source>
        <translation>大きなセリフ体のタイトルで、温かい秋のルック</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>会議の議題</translation>
    </message>
    <message>
        <source>An agenda for the members&apos; meeting: welcome, reports, prayer and the close</source>
        <translation>教会総会の議題: 歓迎、報告、祈り、閉会</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>スライド</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>曲</translation>
    </message>
    <message>
        <source>A look</source>
        <translation>ルック</translation>
    </message>
    <message>
        <source>New look from my prompt</source>
        <translation>指示から新しいルックを作る</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>現在のテーマ</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t redo that slide, so it&apos;s as it was.</source>
        <translation>QIV はそのスライドを作り直せなかったため、元のままです。</translation>
    </message>
    <message>
        <source>There are no lyrics in the box to make slides from.</source>
        <translation>スライドにする歌詞がボックスに入っていません。</translation>
    </message>
</context>
<context>
    <name>qiv::AtemDirector</name>
    <message>
        <source>“%1” asked the switcher to cut, but the ATEM is not connected.</source>
        <translation>「%1」がスイッチャーの切り替えを指示しましたが、ATEM が接続されていません。</translation>
    </message>
</context>
<context>
    <name>qiv::AudioEngine</name>
    <message>
        <source>Headphones</source>
        <translation>ヘッドホン</translation>
    </message>
    <message>
        <source>cue audio</source>
        <translation>キューの音声</translation>
    </message>
    <message>
        <source>media asset not found</source>
        <translation>メディア素材が見つかりません</translation>
    </message>
    <message>
        <source>translation: %1</source>
        <translation>訳: %1</translation>
    </message>
    <message>
        <source>no output device assigned</source>
        <translation>出力デバイスが割り当てられていません</translation>
    </message>
    <message>
        <source>device does not support this audio format</source>
        <translation>デバイスがこのオーディオ形式に対応していません</translation>
    </message>
    <message>
        <source>could not open the device</source>
        <translation>デバイスを開けませんでした</translation>
    </message>
    <message>
        <source>device not connected</source>
        <translation>デバイスが接続されていません</translation>
    </message>
    <message>
        <source>the device keeps failing</source>
        <translation>デバイスのエラーが続いています</translation>
    </message>
</context>
<context>
    <name>qiv::AudioRouter</name>
    <message>
        <source>Front-of-house (FOH)</source>
        <translation>メインスピーカー（FOH）</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>ステージモニター</translation>
    </message>
    <message>
        <source>Binaural / headphones</source>
        <translation>バイノーラル / ヘッドホン</translation>
    </message>
</context>
<context>
    <name>qiv::AutoMoveUndo</name>
    <message>
        <source>nothing on screen</source>
        <translation>画面には何もありません</translation>
    </message>
    <message>
        <source>%1, slide %2</source>
        <translation>%1、スライド %2</translation>
    </message>
    <message>
        <source>Back to %1. QIV won&apos;t take “%2” again for 3 minutes.</source>
        <translation>%1 に戻しました。QIV は 3 分間「%2」を選びません。</translation>
    </message>
    <message>
        <source>Back to %1.</source>
        <translation>%1 に戻しました。</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) — back to %1</source>
        <translation>元に戻す（Ctrl+Z）— %1 に戻る</translation>
    </message>
    <message>
        <source>QIV won&apos;t take “%1” again for 3 minutes.</source>
        <translation>QIV は 3 分間「%1」を選びません。</translation>
    </message>
</context>
<context>
    <name>qiv::BackgroundInspectorDialog</name>
    <message>
        <source>Scale</source>
        <translation>拡大縮小</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>X オフセット</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>Y オフセット</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>Overlay opacity</source>
        <translation>オーバーレイの不透明度</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>背景インスペクター</translation>
    </message>
    <message>
        <source>BACKGROUND INSPECTOR</source>
        <translation>背景インスペクター</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>全体表示</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>引き伸ばし</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>画面いっぱい</translation>
    </message>
    <message>
        <source>Blurfill</source>
        <translation>ぼかし塗り</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>タイル</translation>
    </message>
    <message>
        <source>Fit governs how the source pixels map onto the canvas.</source>
        <translation>「全体表示」などの設定は、元の画素をキャンバスにどう合わせるかを決めます。</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>変形</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>ルック</translation>
    </message>
    <message>
        <source>Color overlay</source>
        <translation>カラーオーバーレイ</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>16進</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Save defaults</source>
        <translation>既定として保存</translation>
    </message>
</context>
<context>
    <name>qiv::BibleService</name>
    <message>
        <source>it claims more verses or chapters than any Bible has</source>
        <translation>どの聖書よりも多くの節または章があると記されています</translation>
    </message>
    <message>
        <source>it is not a Bible translation this program can read</source>
        <translation>このプログラムで読める聖書の訳ではありません</translation>
    </message>
</context>
<context>
    <name>qiv::BibleWorkspace</name>
    <message>
        <source>Keyboard: ← → next verse · ↑ ↓ one row · Alt+↑ Alt+↓ chapter</source>
        <translation>キーボード: ← → 次の節 · ↑ ↓ 1 行 · Alt+↑ Alt+↓ 章</translation>
    </message>
    <message>
        <source>John 3:1-36</source>
        <translation>ヨハネ 3:1-36</translation>
    </message>
    <message>
        <source>Search reference or keywords…</source>
        <translation>箇所またはキーワードで検索…</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Chapter %1</source>
        <translation>%1 章</translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation>%1 節</translation>
    </message>
    <message>
        <source>Verse:</source>
        <translation>節:</translation>
    </message>
    <message>
        <source>Reference:</source>
        <translation>箇所:</translation>
    </message>
    <message>
        <source>Ctrl-click adds a verse, Shift-click adds a run of verses. Double-click a selected verse to show them all.</source>
        <translation>Ctrl を押しながらクリックで節を追加、Shift を押しながらクリックで連続した節を追加します。選んだ節をダブルクリックするとすべて表示します。</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Add to plan</source>
        <translation>進行表に追加</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Verses %1–%2</source>
        <translation>%1–%2 節</translation>
    </message>
    <message>
        <source>Old Testament</source>
        <translation>旧約聖書</translation>
    </message>
    <message>
        <source>New Testament</source>
        <translation>新約聖書</translation>
    </message>
    <message>
        <source>All verses</source>
        <translation>すべての節</translation>
    </message>
    <message>
        <source>%1   —   VERSES %2–%3</source>
        <translation>%1   —   %2–%3 節</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>この訳にはありません</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>節番号</translation>
    </message>
    <message>
        <source>No numbers</source>
        <translation>節番号なし</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Take Passage Live</source>
        <translation>箇所をライブ表示</translation>
    </message>
    <message>
        <source>Add Passage to Plan</source>
        <translation>箇所を進行表に追加</translation>
    </message>
    <message>
        <source>Preview (select)</source>
        <translation>プレビュー（選択）</translation>
    </message>
    <message>
        <source>Study %1 %2:%3…</source>
        <translation>%1 %2:%3 を学ぶ…</translation>
    </message>
    <message>
        <source>Show verse numbers</source>
        <translation>節番号を表示</translation>
    </message>
    <message>
        <source>Show reference</source>
        <translation>箇所を表示</translation>
    </message>
    <message>
        <source>Show translation</source>
        <translation>訳を表示</translation>
    </message>
    <message>
        <source>Break on new verse</source>
        <translation>節ごとに改スライド</translation>
    </message>
    <message>
        <source>Split long verses</source>
        <translation>長い節を分割</translation>
    </message>
    <message>
        <source>Slide length</source>
        <translation>スライドの長さ</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>短い</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>長い</translation>
    </message>
    <message>
        <source>Reference placement</source>
        <translation>箇所の表示位置</translation>
    </message>
    <message>
        <source>Passage — each slide</source>
        <translation>箇所 — 各スライド</translation>
    </message>
    <message>
        <source>Passage — last slide</source>
        <translation>箇所 — 最後のスライド</translation>
    </message>
    <message>
        <source>No reference</source>
        <translation>箇所なし</translation>
    </message>
    <message>
        <source>Recent:</source>
        <translation>最近:</translation>
    </message>
    <message>
        <source>Verses the preacher seems to be paraphrasing. Show pushes one live.</source>
        <translation>説教者が言い換えているらしい節です。「表示」で 1 つをライブに出します。</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Dismiss all suggestions</source>
        <translation>候補をすべて閉じる</translation>
    </message>
    <message>
        <source>Detected: %1 %2:%3</source>
        <translation>検出: %1 %2:%3</translation>
    </message>
    <message>
        <source>SUGGESTED VERSES (%1)</source>
        <translation>候補の節（%1）</translation>
    </message>
    <message>
        <source>HEARD IN %1</source>
        <translation>%1 で聞き取り</translation>
    </message>
    <message>
        <source>Showing %1</source>
        <translation>%1 を表示中</translation>
    </message>
    <message>
        <source>Showing %1 — %2 couldn&apos;t load</source>
        <translation>%1 を表示中 — %2 を読み込めませんでした</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>一致なし</translation>
    </message>
    <message>
        <source>Search translations</source>
        <translation>訳を検索</translation>
    </message>
    <message>
        <source>INSTALLED</source>
        <translation>インストール済み</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>訳をダウンロード…</translation>
    </message>
    <message>
        <source>About Bible translations</source>
        <translation>聖書の訳について</translation>
    </message>
    <message>
        <source>Compare translations</source>
        <translation>訳を比較</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>比較をクリア</translation>
    </message>
    <message>
        <source>COMPARE — %1 %2:%3</source>
        <translation>比較 — %1 %2:%3</translation>
    </message>
    <message>
        <source>GO LIVE</source>
        <translation>ライブ表示</translation>
    </message>
    <message>
        <source>%1 (compare)</source>
        <translation>%1（比較）</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n 件の結果</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1   —   %n VERSES</source>
        <translation>
            <numerusform>%1   —   %n 節</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n verses selected</source>
        <translation>
            <numerusform>%n 節を選択中</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ChapterTextBlock</name>
    <message>
        <source>Chapters</source>
        <translation>チャプター</translation>
    </message>
    <message>
        <source>Copy YouTube chapters</source>
        <translation>YouTube チャプターをコピー</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Still running — more chapters as cues go live</source>
        <translation>進行中 — キューがライブになるたびにチャプターが増えます</translation>
    </message>
    <message>
        <source>YouTube needs at least three chapters of ten seconds or more</source>
        <translation>YouTube には 10 秒以上のチャプターが 3 つ以上必要です</translation>
    </message>
</context>
<context>
    <name>qiv::CheatSheetDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>All bindings active when the operator panel is focused.</source>
        <translation>操作パネルにフォーカスがあるとき、すべての割り当てが有効です。</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Next slide</source>
        <translation>次のスライド</translation>
    </message>
    <message>
        <source>Previous slide</source>
        <translation>前のスライド</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Next slide (a clicker&apos;s forward button)</source>
        <translation>次のスライド（プレゼンターの進むボタン）</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Previous slide (a clicker&apos;s back button)</source>
        <translation>前のスライド（プレゼンターの戻るボタン）</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>B  or  .</source>
        <translation>B  または  .</translation>
    </message>
    <message>
        <source>Toggle blank (a clicker&apos;s black-screen button)</source>
        <translation>ブラックの切り替え（プレゼンターの暗転ボタン）</translation>
    </message>
    <message>
        <source>Open Screen Setup</source>
        <translation>画面設定を開く</translation>
    </message>
    <message>
        <source>Clear the words, or bring them back</source>
        <translation>文字を消す、または戻す</translation>
    </message>
    <message>
        <source>Clear the background media and live video, or bring them back</source>
        <translation>背景メディアとライブ映像を消す、または戻す</translation>
    </message>
    <message>
        <source>Clear the lower third, or bring it back</source>
        <translation>テロップを消す、または戻す</translation>
    </message>
    <message>
        <source>Clear every layer, or bring them all back</source>
        <translation>すべてのレイヤーを消す、またはすべて戻す</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>検出</translation>
    </message>
    <message>
        <source>FOLLOW — detection changes the screens</source>
        <translation>追従 — 検出が画面を切り替えます</translation>
    </message>
    <message>
        <source>SUGGEST — detection only offers what it heard</source>
        <translation>提案 — 検出は聞き取った内容を提案するだけです</translation>
    </message>
    <message>
        <source>Hold detection (still listening; the screens are yours)</source>
        <translation>検出を保留（聞き取りは続行。画面は手動で操作）</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>クイック画面</translation>
    </message>
    <message>
        <source>Display the typed text</source>
        <translation>入力した文字を表示</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Open Help</source>
        <translation>ヘルプを開く</translation>
    </message>
    <message>
        <source>Show this cheat sheet</source>
        <translation>この早見表を表示</translation>
    </message>
</context>
<context>
    <name>qiv::CleanFeedSection</name>
    <message>
        <source>Clean feed</source>
        <translation>クリーンフィード</translation>
    </message>
    <message>
        <source>Just the words and graphics, with transparency — no background, media or camera — as its own source beside the full program.</source>
        <translation>文字とグラフィックだけを透過付きで — 背景、メディア、カメラなし — フル番組とは別のソースとして出力します。</translation>
    </message>
    <message>
        <source>Add clean feed (NDI)</source>
        <translation>クリーンフィードを追加（NDI）</translation>
    </message>
    <message>
        <source>Add clean feed (Spout)</source>
        <translation>クリーンフィードを追加（Spout）</translation>
    </message>
    <message>
        <source>Clean feeds: %1. Change one in Screen Setup.</source>
        <translation>クリーンフィード: %1。変更は画面設定で行います。</translation>
    </message>
</context>
<context>
    <name>qiv::ColumnCountPill</name>
    <message>
        <source>Fewer columns</source>
        <translation>列を減らす</translation>
    </message>
    <message>
        <source>Grid columns</source>
        <translation>グリッドの列数</translation>
    </message>
    <message>
        <source>More columns</source>
        <translation>列を増やす</translation>
    </message>
    <message numerus="yes">
        <source>%n col(s)</source>
        <translation>
            <numerusform>%n 列</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::CommandPalette</name>
    <message>
        <source>song</source>
        <translation>曲</translation>
    </message>
    <message>
        <source>scripture</source>
        <translation>聖句</translation>
    </message>
    <message>
        <source>media</source>
        <translation>メディア</translation>
    </message>
    <message>
        <source>announcement</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>sermon</source>
        <translation>説教</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>presentation</source>
        <translation>プレゼンテーション</translation>
    </message>
    <message>
        <source>prayer</source>
        <translation>祈り</translation>
    </message>
    <message>
        <source>offering</source>
        <translation>献金</translation>
    </message>
    <message>
        <source>timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Search cues, library, looks, scenes…</source>
        <translation>キュー、ライブラリ、ルック、シーンを検索…</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>一致なし</translation>
    </message>
    <message>
        <source>Ask QIV — make slides from a prompt</source>
        <translation>QIV に依頼 — 指示からスライドを作る</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>キュー</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>ステージ</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>曲</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>聖書</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>ルック</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>進行表</translation>
    </message>
    <message>
        <source>WORKSPACE</source>
        <translation>ワークスペース</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>ルック</translation>
    </message>
    <message>
        <source>LOOK</source>
        <translation>ルック</translation>
    </message>
    <message>
        <source>Service Plan</source>
        <translation>礼拝プログラム</translation>
    </message>
    <message>
        <source>PLAN</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>説教</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>カンファレンス</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>配信</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>LAYOUT</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>lower third</source>
        <translation>テロップ</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n 件の結果</numerusform>
        </translation>
    </message>
    <message>
        <source>navigate</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>dismiss</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>qiv::CreateSongDialog</name>
    <message>
        <source>Edit Song</source>
        <translation>曲を編集</translation>
    </message>
    <message>
        <source>New Song</source>
        <translation>新しい曲</translation>
    </message>
    <message>
        <source>EDIT SONG</source>
        <translation>曲を編集</translation>
    </message>
    <message>
        <source>NEW SONG</source>
        <translation>新しい曲</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>ライブラリに保存しました</translation>
    </message>
    <message>
        <source>Song title</source>
        <translation>曲名</translation>
    </message>
    <message>
        <source>Artist / author (optional)</source>
        <translation>アーティスト / 作者（任意）</translation>
    </message>
    <message>
        <source>Lyrics — blank line between sections; &quot;Chorus&quot; / &quot;Verse 2&quot; lines are detected.</source>
        <translation>歌詞 — セクションの間は空行。「Chorus」「Verse 2」のような行は自動で認識されます。</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>SECTIONS (0)</source>
        <translation>セクション（0）</translation>
    </message>
    <message>
        <source>Type lyrics to preview sections.</source>
        <translation>歌詞を入力するとセクションをプレビューできます。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save Song</source>
        <translation>曲を保存</translation>
    </message>
    <message>
        <source>Add Song</source>
        <translation>曲を追加</translation>
    </message>
    <message>
        <source>SECTIONS (%1)</source>
        <translation>セクション（%1）</translation>
    </message>
    <message>
        <source>Song changed elsewhere</source>
        <translation>曲がほかの場所で変更されました</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed elsewhere while this window was open, so it was not saved. Copy your lyrics, close this window and edit the song again.</source>
        <translation>このウィンドウを開いている間に「%1」がほかの場所で変更されたため、保存しませんでした。歌詞をコピーしてこのウィンドウを閉じ、もう一度曲を編集してください。</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanSidebar</name>
    <message>
        <source>Fire Lower Third</source>
        <translation>テロップを出す</translation>
    </message>
    <message>
        <source>Edit Lower Third…</source>
        <translation>テロップを編集…</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>ライブ表示</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>キューを編集…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Edit Note…</source>
        <translation>メモを編集…</translation>
    </message>
    <message>
        <source>Add Note…</source>
        <translation>メモを追加…</translation>
    </message>
    <message>
        <source>Clear Note</source>
        <translation>メモを消去</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>曲構成</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>New Arrangement…</source>
        <translation>新しい曲構成…</translation>
    </message>
    <message>
        <source>Manage Arrangements…</source>
        <translation>曲構成を管理…</translation>
    </message>
    <message>
        <source>Edit Learned Timing…</source>
        <translation>学習したタイミングを編集…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>タイミングを学習…</translation>
    </message>
    <message>
        <source>Forget Learned Timing</source>
        <translation>学習したタイミングを消去</translation>
    </message>
    <message>
        <source>Assign to Plan</source>
        <translation>プログラムに割り当て</translation>
    </message>
    <message>
        <source>Show the Unassigned Heading</source>
        <translation>「未割り当て」見出しを表示</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Delete Cue</source>
        <translation>キューを削除</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>操作者メモ</translation>
    </message>
    <message>
        <source>Note for &quot;%1&quot;</source>
        <translation>「%1」のメモ</translation>
    </message>
    <message>
        <source>Rename Plan…</source>
        <translation>プログラム名を変更…</translation>
    </message>
    <message>
        <source>Rename Plan</source>
        <translation>プログラム名を変更</translation>
    </message>
    <message>
        <source>Plan name</source>
        <translation>プログラム名</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>プログラムを削除</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>名前を変更…</translation>
    </message>
    <message>
        <source>Rename Heading</source>
        <translation>見出し名を変更</translation>
    </message>
    <message>
        <source>Heading (leave empty for the usual name)</source>
        <translation>見出し（空欄で通常の名前）</translation>
    </message>
    <message>
        <source>Remove Heading</source>
        <translation>見出しを削除</translation>
    </message>
    <message>
        <source>New Service Plan</source>
        <translation>新しい礼拝プログラム</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>新しいキュー…</translation>
    </message>
    <message>
        <source>New Lower Third…</source>
        <translation>新しいテロップ…</translation>
    </message>
    <message>
        <source>Add Lower Third</source>
        <translation>テロップを追加</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>（無題）</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>%1 SELECTED</source>
        <translation>%1 件を選択中</translation>
    </message>
    <message>
        <source>How long this item ran, against its planned length</source>
        <translation>この項目の実際の時間と予定の長さ</translation>
    </message>
    <message>
        <source>Planned length in the rundown</source>
        <translation>進行表の予定の長さ</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>キュー</translation>
    </message>
    <message>
        <source>All Cues</source>
        <translation>すべてのキュー</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>未割り当て</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>キューを追加</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>  (drag cues here to add to this plan)</source>
        <translation>  （キューをここにドラッグしてこのプログラムに追加）</translation>
    </message>
    <message>
        <source>Delete this cue</source>
        <translation>このキューを削除</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanWorkspace</name>
    <message>
        <source>GO ON AIR</source>
        <translation>本番開始</translation>
    </message>
    <message>
        <source>Take the order of service live from the top (%1)</source>
        <translation>礼拝プログラムを最初からライブにします（%1）</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Hold / resume — suspends auto-advance (%1)</source>
        <translation>保留 / 再開 — 自動送りを止めます（%1）</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>END SERVICE</source>
        <translation>礼拝を終了</translation>
    </message>
    <message>
        <source>Clear the live output, back to pre-service (%1)</source>
        <translation>ライブ出力を消して、礼拝前の状態に戻します（%1）</translation>
    </message>
    <message>
        <source>This item&apos;s time so far, against its planned length</source>
        <translation>この項目のここまでの時間と予定の長さ</translation>
    </message>
    <message>
        <source>The show against its plan: items that ran over or under, and this one once it passes its planned length</source>
        <translation>予定に対する全体の進み具合: 超過・短縮した項目と、予定の長さを過ぎた現在の項目</translation>
    </message>
    <message>
        <source>When the show ends if every remaining item runs to plan</source>
        <translation>残りの項目がすべて予定どおり進んだ場合の終了時刻</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>スケジュール…</translation>
    </message>
    <message>
        <source>Schedule an automatic On Air start</source>
        <translation>本番の自動開始を予約</translation>
    </message>
    <message>
        <source>PREV</source>
        <translation>前</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>RUN SHEET</source>
        <translation>進行表</translation>
    </message>
    <message>
        <source>NEXT UP</source>
        <translation>次</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>（ブラック）</translation>
    </message>
    <message>
        <source>No items in the order of service yet</source>
        <translation>礼拝プログラムにまだ項目がありません</translation>
    </message>
    <message>
        <source>%1 planned</source>
        <translation>予定 %1</translation>
    </message>
    <message>
        <source>End of plan</source>
        <translation>プログラムの終わり</translation>
    </message>
    <message>
        <source>BLANKED</source>
        <translation>ブラック中</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Nothing live yet</source>
        <translation>まだライブには何も出ていません</translation>
    </message>
    <message>
        <source>Click a cue in the sidebar to go live, drop one in from the Library workspace, or use &quot;Add Cue&quot; at the bottom of the rail to create one.</source>
        <translation>サイドバーのキューをクリックするとライブになります。ライブラリのワークスペースからドロップするか、レール下部の「キューを追加」で作ることもできます。</translation>
    </message>
    <message>
        <source>Start Media Playlist</source>
        <translation>メディアプレイリストを開始</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>ON TIME</source>
        <translation>定刻</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>%1 超過</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>次まで %1</translation>
    </message>
    <message>
        <source>ENDS %1</source>
        <translation>終了 %1</translation>
    </message>
    <message>
        <source>ELAPSED %1</source>
        <translation>経過 %1</translation>
    </message>
    <message>
        <source>Auto-start in %1</source>
        <translation>%1 後に自動開始</translation>
    </message>
    <message>
        <source>Cancel scheduled auto-start</source>
        <translation>予約した自動開始を取り消す</translation>
    </message>
    <message>
        <source>Schedule On Air</source>
        <translation>本番開始を予約</translation>
    </message>
    <message>
        <source>SCHEDULE AUTO-START</source>
        <translation>自動開始の予約</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>Current order</source>
        <translation>現在の順番</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>選んだ時刻に、QIV がこの礼拝プログラムを自動で本番開始します。</translation>
    </message>
    <message>
        <source>Set Auto-start</source>
        <translation>自動開始を設定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) · %1 auto-advance</source>
        <translation>
            <numerusform>%n 件 · 自動送り %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::DeckRasterizer</name>
    <message>
        <source>LibreOffice is required to import %1 files. Install it from https://www.libreoffice.org/download/, then re-import.</source>
        <translation>%1 ファイルを取り込むには LibreOffice が必要です。https://www.libreoffice.org/download/ からインストールして、もう一度取り込んでください。</translation>
    </message>
    <message>
        <source>PowerPoint could not convert this deck.</source>
        <translation>PowerPoint がこのスライド資料を変換できませんでした。</translation>
    </message>
    <message>
        <source>LibreOffice did not produce a PDF for this deck.</source>
        <translation>LibreOffice がこのスライド資料の PDF を作成しませんでした。</translation>
    </message>
    <message>
        <source>Could not launch LibreOffice.</source>
        <translation>LibreOffice を起動できませんでした。</translation>
    </message>
    <message>
        <source>LibreOffice timed out converting the deck.</source>
        <translation>LibreOffice によるスライド資料の変換がタイムアウトしました。</translation>
    </message>
    <message>
        <source>Could not open the PDF for rendering.</source>
        <translation>描画用に PDF を開けませんでした。</translation>
    </message>
    <message>
        <source>The document has no pages.</source>
        <translation>このドキュメントにはページがありません。</translation>
    </message>
    <message>
        <source>Rendered no pages.</source>
        <translation>描画されたページがありません。</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>ファイルが見つかりません: %1</translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation>出力フォルダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>The import of the deck was cancelled.</source>
        <translation>スライド資料の読み込みを中止しました。</translation>
    </message>
    <message>
        <source>The page renderer qiv-deck-pages is missing, so no deck can be imported.</source>
        <translation>ページを描画するプログラム qiv-deck-pages が見つからないため、スライド資料を読み込めません。</translation>
    </message>
    <message numerus="yes">
        <source>Rendering the deck&apos;s pages took longer than %n second(s), so it was stopped.</source>
        <translation>
            <numerusform>スライド資料のページの描画に %n 秒以上かかったため、中止しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>The deck has %1 pages, and a deck may have at most %2, so it was not imported.</source>
        <translation>スライド資料は %1 ページありますが、読み込めるのは %2 ページまでのため、読み込みませんでした。</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionController</name>
    <message>
        <source>now</source>
        <translation>たった今</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>%1 秒前</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 分前</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionFollowControl</name>
    <message>
        <source>Detection mode</source>
        <translation>検出モード</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>追従</translation>
    </message>
    <message>
        <source>SUGGEST</source>
        <translation>提案</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Follow — detection takes songs and verses live and follows the slides.</source>
        <translation>追従 — 検出が曲や聖句をライブに出し、スライドに追従します。</translation>
    </message>
    <message>
        <source>Suggest — detection keeps listening and offers what it heard; it never changes the screens.</source>
        <translation>提案 — 検出は聞き取りを続け、聞いた内容を提案します。画面は変えません。</translation>
    </message>
    <message>
        <source>Hold — detection keeps listening but never changes the screens. Ctrl+Shift+H toggles Hold.</source>
        <translation>保留 — 検出は聞き取りを続けますが、画面は変えません。Ctrl+Shift+H で保留を切り替えます。</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionMicBanner</name>
    <message>
        <source>Detection microphone lost — QIV hears nothing until it is back</source>
        <translation>検出用マイクが切断されました — 戻るまで QIV には何も聞こえません</translation>
    </message>
    <message>
        <source>%1 isn&apos;t connected — listening on the default input until it&apos;s back</source>
        <translation>%1 が接続されていません — 戻るまで既定の入力で聞き取ります</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>不明な入力</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSettingsDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Detection Settings</source>
        <translation>検出設定</translation>
    </message>
    <message>
        <source>Pick the speech-recognition backend and how it should listen for songs and scripture.</source>
        <translation>音声認識のエンジンと、曲や聖句をどう聞き取るかを選びます。</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>エンジン</translation>
    </message>
    <message>
        <source>Operator Voice Commands</source>
        <translation>操作者の音声コマンド</translation>
    </message>
    <message>
        <source>Show command toast</source>
        <translation>コマンドの通知を表示</translation>
    </message>
    <message>
        <source>Flashes recognised commands at the bottom of the dashboard so you can confirm what was heard. Turn off once you&apos;re confident.</source>
        <translation>認識したコマンドをダッシュボード下部に一瞬表示し、何が聞き取られたか確認できるようにします。慣れたらオフにしてください。</translation>
    </message>
    <message>
        <source>Toggle the operator mic via the toolbar&apos;s microphone-circle icon. Vocab supported: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc.</source>
        <translation>ツールバーのマイク（丸）アイコンで操作者マイクを切り替えます。使える語彙: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes など。</translation>
    </message>
    <message>
        <source>Spoken Verse Navigation</source>
        <translation>音声による聖句の移動</translation>
    </message>
    <message>
        <source>Let the preacher move the reading</source>
        <translation>説教者が朗読箇所を進められるようにする</translation>
    </message>
    <message>
        <source>While a reading is live, &quot;next verse&quot; or &quot;go back a verse&quot; moves it. Quoting the passage — &quot;the verse says…&quot; — does not.</source>
        <translation>朗読箇所がライブのとき、「next verse」や「go back a verse」で移動します。「the verse says…」のように節を引用しても移動しません。</translation>
    </message>
    <message>
        <source>Only while scripture is already on screen, only within that passage, and at most one move every few seconds. The operator can always override.</source>
        <translation>聖句がすでに画面に出ているときだけ、その箇所の中だけで、数秒に 1 回までです。操作者はいつでも上書きできます。</translation>
    </message>
    <message>
        <source>Online Song ID</source>
        <translation>オンライン曲判定</translation>
    </message>
    <message>
        <source>Look up unknown songs online</source>
        <translation>不明な曲をオンラインで調べる</translation>
    </message>
    <message>
        <source>When a song isn&apos;t in your plan or Library, ask an online provider to name it from the lyrics being sung. Sends a short transcript off your machine.</source>
        <translation>曲が進行表にもライブラリにもない場合、歌われている歌詞からオンラインのサービスに曲名を判定してもらいます。短い文字起こしがこのコンピューターの外に送られます。</translation>
    </message>
    <message>
        <source>Names the song only — never its lyrics. A song already in your Library is added to your plan; anything else is pointed to SongSelect, where you import it under your CCLI licence. Nothing is taken live on its own.</source>
        <translation>判定するのは曲名だけで、歌詞は取得しません。ライブラリにある曲は進行表に追加し、それ以外は SongSelect を案内します。そこで CCLI ライセンスのもとで取り込んでください。自動でライブに出すものはありません。</translation>
    </message>
    <message>
        <source>Spoken Scripture</source>
        <translation>音声による聖句</translation>
    </message>
    <message>
        <source>Send a heard verse straight to Program</source>
        <translation>聞き取った節を直接プログラムに出す</translation>
    </message>
    <message>
        <source>A reference already in your running order always jumps to that cue — you put it there, so it is meant to be shown. This adds the step further: a verse with NO cue is built and sent live on the spot. Off by default, because most operators want to see it before the congregation does.</source>
        <translation>進行表にすでにある箇所は、必ずそのキューに移ります — 表示するために置いたものだからです。この設定はさらに進んで、キューのない節もその場で作ってライブに出します。多くの操作者は会衆より先に確認したいので、既定ではオフです。</translation>
    </message>
    <message>
        <source>Demo is on: detection hears sample phrases, not the microphone, and only suggests. Turn it off under Demo / troubleshooting.</source>
        <translation>デモがオンです: 検出はマイクではなくサンプルのフレーズを聞き、提案だけを行います。「デモ / トラブルシューティング」でオフにしてください。</translation>
    </message>
    <message>
        <source>WhisperKit (on-device)</source>
        <translation>WhisperKit（このコンピューター）</translation>
    </message>
    <message>
        <source>Deepgram (cloud)</source>
        <translation>Deepgram（クラウド）</translation>
    </message>
    <message>
        <source>Changing the backend restarts listening. QIV asks first.</source>
        <translation>エンジンを変えると聞き取りをやり直します。QIV は先に確認します。</translation>
    </message>
    <message>
        <source>Listening with: %1</source>
        <translation>聞き取りに使用中: %1</translation>
    </message>
    <message>
        <source>Deepgram Cloud</source>
        <translation>Deepgram クラウド</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>English (default)</source>
        <translation>英語（既定）</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>自動（多言語）</translation>
    </message>
    <message>
        <source>Whisper auto-detects the spoken language each chunk. Slightly slower but useful for bilingual services.</source>
        <translation>Whisper が区切りごとに話し言葉の言語を自動判定します。少し遅くなりますが、2 か国語の礼拝に便利です。</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>学習した文字起こし…</translation>
    </message>
    <message>
        <source>Teach song detection a line it keeps mishearing</source>
        <translation>いつも聞き間違える行を曲の検出に教える</translation>
    </message>
    <message>
        <source>Detection Diagnostics</source>
        <translation>検出の診断</translation>
    </message>
    <message>
        <source>Log detection trace</source>
        <translation>検出のトレースを記録</translation>
    </message>
    <message>
        <source>Writes every heard transcript chunk + the references it parsed to a log file, for tuning accuracy. Turn off after capturing — it grows over time.</source>
        <translation>聞き取ったすべての文字起こしと、そこから読み取った箇所をログファイルに書き出し、精度の調整に使います。記録が終わったらオフにしてください — ファイルは大きくなり続けます。</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>場所を表示</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>オープンソースライセンス</translation>
    </message>
    <message>
        <source>Restore recommended settings</source>
        <translation>おすすめの設定に戻す</translation>
    </message>
    <message>
        <source>Listening level: Normal. Song matching: Balanced, expecting the next song in the plan. Voice-activity detection on. Speech model: Automatic.</source>
        <translation>聞き取りレベル: 標準。曲の照合: バランス、進行表の次の曲を想定。音声区間検出: オン。音声モデル: 自動。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Audio Input</source>
        <translation>オーディオ入力</translation>
    </message>
    <message>
        <source>This input isn&apos;t connected. QIV listens to the system default until it&apos;s back.</source>
        <translation>この入力は接続されていません。戻るまで QIV はシステムの既定の入力で聞き取ります。</translation>
    </message>
    <message>
        <source>Pick the microphone, audio interface, or loopback (e.g. BlackHole) QIV should listen to. Changing this restarts detection on the new input.</source>
        <translation>QIV が聞くマイク、オーディオインターフェース、ループバック（例: BlackHole）を選びます。変更すると新しい入力で検出をやり直します。</translation>
    </message>
    <message>
        <source>Listen to</source>
        <translation>聞く入力</translation>
    </message>
    <message>
        <source>Inputs detection listens to</source>
        <translation>検出が聞く入力</translation>
    </message>
    <message>
        <source>This input doesn&apos;t have all the chosen channels, so QIV listens to all of them.</source>
        <translation>この入力には選んだチャンネルがすべてはないため、QIV はすべてのチャンネルを聞きます。</translation>
    </message>
    <message>
        <source>Detection hears only these inputs, mixed together. Pick the ones that carry the voices; leave the band out.</source>
        <translation>検出はこれらの入力だけをミックスして聞きます。声が入っている入力を選び、バンドは外してください。</translation>
    </message>
    <message>
        <source>How much of what QIV hears is in the voice range (about 80 Hz to 4 kHz), against the band&apos;s bass and cymbals.</source>
        <translation>QIV が聞いている音のうち、声の帯域（約 80 Hz～4 kHz）にある割合です。バンドの低音やシンバルとの比較です。</translation>
    </message>
    <message>
        <source>Best for songs: a vocals-only send from the sound desk — the lead and choir mics, no band — into its own input. Then pick just those inputs above.</source>
        <translation>曲に最適なのは、音響卓からボーカルだけの送り — リードと聖歌隊のマイク、バンドなし — を専用の入力に入れることです。そのうえで、上でその入力だけを選んでください。</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>システムの既定</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>不明な入力</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1（未接続）</translation>
    </message>
    <message>
        <source>Choose inputs</source>
        <translation>入力を選択</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>入力 %1</translation>
    </message>
    <message>
        <source>Start listening to check what QIV is hearing.</source>
        <translation>聞き取りを開始して、QIV に何が聞こえているか確認してください。</translation>
    </message>
    <message>
        <source>Voices clear</source>
        <translation>声がはっきり</translation>
    </message>
    <message>
        <source>Band louder than voices — use a vocals-only send</source>
        <translation>声よりバンドが大きい — ボーカルだけの送りを使ってください</translation>
    </message>
    <message>
        <source>Detection model</source>
        <translation>検出モデル</translation>
    </message>
    <message>
        <source>Automatic (recommended)</source>
        <translation>自動（おすすめ）</translation>
    </message>
    <message>
        <source>QIV picks: Large v3 Turbo where this PC keeps up, Base otherwise</source>
        <translation>QIV が選びます: この PC で処理が追いつけば Large v3 Turbo、そうでなければ Base</translation>
    </message>
    <message>
        <source>Large v3 Turbo — Multilingual</source>
        <translation>Large v3 Turbo — 多言語</translation>
    </message>
    <message>
        <source>30 languages · most accurate, best for songs · needs a fast PC</source>
        <translation>30 言語 · 最も正確で曲に最適 · 高速な PC が必要</translation>
    </message>
    <message>
        <source>Base — Multilingual</source>
        <translation>Base — 多言語</translation>
    </message>
    <message>
        <source>30 languages · fast on any PC</source>
        <translation>30 言語 · どの PC でも高速</translation>
    </message>
    <message>
        <source>Apply now (listening pauses ~10 s)</source>
        <translation>今すぐ適用（聞き取りが約 10 秒止まります）</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>ファイルを選択…</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>NEXT START</source>
        <translation>次回の開始時</translation>
    </message>
    <message>
        <source>Using an included model.</source>
        <translation>同梱のモデルを使用中。</translation>
    </message>
    <message>
        <source>Using the built-in English model.</source>
        <translation>内蔵の英語モデルを使用中。</translation>
    </message>
    <message>
        <source>On-device transcription needs a model.</source>
        <translation>このコンピューターで文字起こしするにはモデルが必要です。</translation>
    </message>
    <message>
        <source>Or keep listening: the new model loads the next time you start.</source>
        <translation>または聞き取りを続ける: 新しいモデルは次に開始したときに読み込まれます。</translation>
    </message>
    <message>
        <source>The model loads when you start listening.</source>
        <translation>モデルは聞き取りを開始したときに読み込まれます。</translation>
    </message>
    <message>
        <source>Choose a detection model</source>
        <translation>検出モデルを選択</translation>
    </message>
    <message>
        <source>Whisper GGML model (*.bin)</source>
        <translation>Whisper GGML モデル (*.bin)</translation>
    </message>
    <message>
        <source>Restart listening?</source>
        <translation>聞き取りをやり直しますか？</translation>
    </message>
    <message>
        <source>Listening stops for about 10 seconds while QIV switches over. Anything sung or said meanwhile is missed.</source>
        <translation>QIV が切り替える間、聞き取りが約 10 秒止まります。その間に歌われたり話されたりした内容は聞き逃します。</translation>
    </message>
    <message>
        <source>Restart listening</source>
        <translation>聞き取りをやり直す</translation>
    </message>
    <message>
        <source>Song Bank — Acoustic ID</source>
        <translation>ソングバンク — 音による判定</translation>
    </message>
    <message>
        <source>Fingerprint your OWN recordings so QIV recognises a song by sound — ideal when you play an original or studio track. The audio never leaves this computer; only a compact fingerprint is stored, not the recording itself.</source>
        <translation>自分たちの録音のフィンガープリントを作り、QIV が音で曲を認識できるようにします — オリジナル曲やスタジオ音源を流すときに最適です。音声がこのコンピューターの外に出ることはなく、保存されるのは小さなフィンガープリントだけで、録音そのものではありません。</translation>
    </message>
    <message>
        <source>Identify songs by sound</source>
        <translation>音で曲を判定</translation>
    </message>
    <message>
        <source>When a recording in the bank is playing, QIV takes that song live and — if it has learned timing — follows it.</source>
        <translation>バンクにある録音が流れると、QIV はその曲をライブに出し、タイミングを学習済みならそれに追従します。</translation>
    </message>
    <message>
        <source>Add recordings…</source>
        <translation>録音を追加…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Reveal folder</source>
        <translation>フォルダーを表示</translation>
    </message>
    <message>
        <source>Recordings are heard as soon as they are added. Acoustic ID runs only while the bank holds recordings: it matches those exact recordings, never a choir singing live. Nothing is uploaded; this is your own audio, fingerprinted on this machine.</source>
        <translation>録音は追加するとすぐに聞き取られます。音による判定はバンクに録音があるときだけ動き、その録音そのものだけに一致します。生で歌う聖歌隊には一致しません。何もアップロードされません。自分たちの音声を、このコンピューター上でフィンガープリントにします。</translation>
    </message>
    <message>
        <source>No recordings yet. Songs are still identified from the words that are sung; adding recordings here adds identification by sound as well.</source>
        <translation>まだ録音がありません。曲は引き続き歌われた言葉から判定されます。ここに録音を追加すると、音による判定も加わります。</translation>
    </message>
    <message>
        <source>Recordings to fingerprint</source>
        <translation>フィンガープリントを作る録音</translation>
    </message>
    <message>
        <source>Audio (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</source>
        <translation>オーディオ (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</translation>
    </message>
    <message>
        <source>The Song Bank file could not be written in %1.</source>
        <translation>ソングバンクのファイルを %1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>Some recordings could not be read</source>
        <translation>読み取れない録音がありました</translation>
    </message>
    <message>
        <source>Song Bank not saved</source>
        <translation>ソングバンクを保存していません</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>おすすめ</translation>
    </message>
    <message>
        <source>Your own values (set under Advanced). Pick a preset to go back.</source>
        <translation>独自の値（「詳細」で設定）。プリセットを選ぶと戻ります。</translation>
    </message>
    <message>
        <source>CUSTOM</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Listening level</source>
        <translation>聞き取りレベル</translation>
    </message>
    <message>
        <source>Advanced — voice-activity thresholds</source>
        <translation>詳細 — 音声区間のしきい値</translation>
    </message>
    <message>
        <source>Voice-activity detection</source>
        <translation>音声区間検出</translation>
    </message>
    <message>
        <source>Skip chunks of silence to save CPU and avoid hallucinations.</source>
        <translation>無音の区切りを飛ばして CPU を節約し、誤認識を防ぎます。</translation>
    </message>
    <message>
        <source>Silence floor</source>
        <translation>無音の下限</translation>
    </message>
    <message>
        <source>Bypass ceiling</source>
        <translation>バイパスの上限</translation>
    </message>
    <message>
        <source>Voice-activity detection skips chunks below the silence floor and force-transcribes chunks above the bypass ceiling. The floor always stays below the ceiling. Tweak only if you&apos;re seeing dropouts on quiet voices or hallucinations on instrumentals.</source>
        <translation>音声区間検出は、無音の下限より小さい区切りを飛ばし、バイパスの上限より大きい区切りを必ず文字起こしします。下限は常に上限より下です。小さな声が途切れたり、間奏で誤認識が出たりするときだけ調整してください。</translation>
    </message>
    <message>
        <source>Your own value (set with the slider below). Pick a preset to go back.</source>
        <translation>独自の値（下のスライダーで設定）。プリセットを選ぶと戻ります。</translation>
    </message>
    <message>
        <source>Minimum match confidence</source>
        <translation>最小一致信頼度</translation>
    </message>
    <message>
        <source>A song match below this is ignored. Raise it if the wrong song is picked; lower it if real songs aren&apos;t detected.</source>
        <translation>これより低い曲の一致は無視します。間違った曲が選ばれるなら上げ、実際の曲が検出されないなら下げてください。</translation>
    </message>
    <message>
        <source>Expect the next song in the plan</source>
        <translation>進行表の次の曲を想定</translation>
    </message>
    <message>
        <source>Most services run in order: the song after the one that&apos;s up is found a little sooner. Other songs in the plan are unchanged.</source>
        <translation>ほとんどの礼拝は順番どおりに進みます: 今の曲の次の曲を少し早く見つけます。進行表のほかの曲は変わりません。</translation>
    </message>
    <message>
        <source>Follow the song&apos;s structure</source>
        <translation>曲の構成に従う</translation>
    </message>
    <message>
        <source>Slides follow the song&apos;s order (verse, chorus, bridge) as well as the words heard: the right repeat of a chorus goes up and fewer slides jump by mistake. Off: slides follow the words alone.</source>
        <translation>スライドは聞き取った言葉だけでなく、曲の順番（バース、コーラス、ブリッジ）にも従います。コーラスの正しい繰り返しが出て、誤ってスライドが飛ぶことが減ります。オフ: スライドは言葉だけに従います。</translation>
    </message>
    <message>
        <source>Match sung words to the sound</source>
        <translation>歌われた言葉を音と照合</translation>
    </message>
    <message>
        <source>QIV also listens for the sound of each song&apos;s own lyrics, not just the words it hears: songs are found sooner and slides keep up better when the words come through unclear. Uses a little more of the PC&apos;s graphics processor.</source>
        <translation>QIV は聞き取った言葉だけでなく、各曲の歌詞の響きも聞きます。言葉がはっきり聞こえないときでも曲を早く見つけ、スライドがよく追いつきます。PC のグラフィックプロセッサーを少し多く使います。</translation>
    </message>
    <message>
        <source>Not available in this copy of QIV: its sound model isn&apos;t installed.</source>
        <translation>この QIV では使えません: 音のモデルがインストールされていません。</translation>
    </message>
    <message>
        <source>Song matching</source>
        <translation>曲の照合</translation>
    </message>
    <message>
        <source>QIV learns from your corrections: putting up a different song than it took or offered, taking back one of its takes, or taking a suggestion. Each new batch is first replayed on your recent services and kept only if detection gets no worse. Everything stays on this computer, as text. Nothing is uploaded.</source>
        <translation>QIV はあなたの修正から学習します: QIV が選んだ・提案した曲と違う曲を出したとき、QIV が出したものを取り消したとき、提案を採用したとき。新しい学習はまず最近の礼拝で再生して確かめ、検出が悪くならない場合だけ残します。すべてテキストとしてこのコンピューターに保存され、何もアップロードされません。</translation>
    </message>
    <message>
        <source>Reset what QIV learned</source>
        <translation>QIV の学習内容をリセット</translation>
    </message>
    <message>
        <source>What QIV learned</source>
        <translation>QIV の学習内容</translation>
    </message>
    <message>
        <source>Lessons in use: %1</source>
        <translation>使用中の学習: %1</translation>
    </message>
    <message>
        <source>Waiting for the replay check: %1</source>
        <translation>再生チェック待ち: %1</translation>
    </message>
    <message>
        <source>Reset what QIV learned?</source>
        <translation>QIV の学習内容をリセットしますか？</translation>
    </message>
    <message>
        <source>QIV forgets every lesson and the services it saved to check them. Song detection goes back to what it knew when it was installed.</source>
        <translation>QIV はすべての学習と、確認用に保存した礼拝を忘れます。曲の検出はインストール時の状態に戻ります。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Demo / troubleshooting</source>
        <translation>デモ / トラブルシューティング</translation>
    </message>
    <message>
        <source>Sample phrases (demo)</source>
        <translation>サンプルのフレーズ（デモ）</translation>
    </message>
    <message>
        <source>Feeds fixed examples such as “John 3:16” and “Psalm 23” into detection instead of the microphone, for a demo or when there&apos;s no microphone.</source>
        <translation>マイクの代わりに「John 3:16」や「Psalm 23」などの決まった例を検出に送ります。デモやマイクがないときに使います。</translation>
    </message>
    <message>
        <source>While it&apos;s on, detection only suggests (SUGGEST) and the pill reads DEMO. It turns off when QIV restarts.</source>
        <translation>オンの間、検出は提案（提案）だけを行い、表示は「デモ」になります。QIV を再起動するとオフになります。</translation>
    </message>
    <message>
        <source>Restore recommended settings?</source>
        <translation>おすすめの設定に戻しますか？</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>戻す</translation>
    </message>
    <message>
        <source>How loud the room is decides which sound QIV listens to. Fine-tune under Advanced.</source>
        <translation>会場の音量によって、QIV がどの音を聞くかが決まります。細かい調整は「詳細」で行います。</translation>
    </message>
    <message>
        <source>Voice-activity detection is off (Advanced), so every chunk is transcribed.</source>
        <translation>音声区間検出がオフ（詳細）なので、すべての区切りを文字起こしします。</translation>
    </message>
    <message numerus="yes">
        <source>%n recording(s) fingerprinted.</source>
        <translation>
            <numerusform>%n 件の録画のフィンガープリントを作成しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Default. Listens on this computer: offline, free and private. With a Whisper model it hears many languages; without one, its built-in model hears English only and is weaker on real voices.</source>
        <translation>既定。このコンピューターで聞き取ります。オフライン、無料、プライベートです。Whisper モデルがあれば多くの言語を聞き取れます。ない場合、内蔵モデルは英語だけを聞き取り、実際の声には弱くなります。</translation>
    </message>
    <message>
        <source>Cloud streaming via Deepgram&apos;s nova-3 model. Lower latency than on-device; needs the internet and a signed-in QIV account, no key of your own.</source>
        <translation>Deepgram の nova-3 モデルによるクラウドでのストリーミング。このコンピューターより遅延が少なく、インターネットとサインイン済みの QIV アカウントが必要です。自分のキーは要りません。</translation>
    </message>
    <message>
        <source>Cloud transcription runs through the QIV cloud service: it needs the internet and a signed-in QIV account, and no key of your own.</source>
        <translation>クラウドでの文字起こしは QIV のクラウドサービスを通して行います。インターネットとサインイン済みの QIV アカウントが必要で、自分のキーは要りません。</translation>
    </message>
    <message>
        <source>No Whisper model on this computer yet: download one above, or choose a model file.</source>
        <translation>このコンピューターにはまだ Whisper モデルがありません。上でダウンロードするか、モデルファイルを選んでください。</translation>
    </message>
    <message>
        <source>Whisper models need a processor with AVX2, which this computer does not have: QIV listens with its built-in English model.</source>
        <translation>Whisper モデルには AVX2 対応のプロセッサーが必要ですが、このコンピューターにはありません。QIV は内蔵の英語モデルで聞き取ります。</translation>
    </message>
    <message>
        <source>Downloading %1 (%2)…</source>
        <translation>%1 をダウンロード中（%2）…</translation>
    </message>
    <message>
        <source>%1 hears real voices far better than the built-in English model. Download it (%2) into %3.</source>
        <translation>%1 は内蔵の英語モデルよりずっとよく実際の声を聞き取れます。%3 にダウンロードしてください（%2）。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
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
        <translation>内蔵の英語モデル</translation>
    </message>
    <message>
        <source>Next start: %1</source>
        <translation>次回の起動: %1</translation>
    </message>
    <message>
        <source>Running now: %1</source>
        <translation>現在使用中: %1</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSuggestionBanner</name>
    <message>
        <source>DETECTION SUGGESTS</source>
        <translation>検出の提案</translation>
    </message>
    <message>
        <source>Suggestions this one replaced — take one live from here.</source>
        <translation>これに置き換えられた提案 — ここから 1 つをライブに出せます。</translation>
    </message>
    <message>
        <source>TAKE LIVE Alt+↵</source>
        <translation>ライブ表示 Alt+↵</translation>
    </message>
    <message>
        <source>Take it live (Alt+Enter, from a keyboard or a clicker mapped to it).</source>
        <translation>ライブに出します（Alt+Enter。キーボード、またはこのキーを割り当てたプレゼンターから）。</translation>
    </message>
    <message>
        <source>Dismiss (Esc)</source>
        <translation>閉じる（Esc）</translation>
    </message>
    <message>
        <source>Detection suggests %1</source>
        <translation>検出の提案: %1</translation>
    </message>
    <message>
        <source>Take live: %1 (%2)</source>
        <translation>ライブ表示: %1（%2）</translation>
    </message>
    <message>
        <source>%1 earlier</source>
        <translation>%1 前</translation>
    </message>
</context>
<context>
    <name>qiv::EditWorkspace</name>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>（ブラック）</translation>
    </message>
    <message>
        <source>Choose background media</source>
        <translation>背景メディアを選択</translation>
    </message>
    <message>
        <source>Media (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</source>
        <translation>メディア (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>キューを追加</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n slide(s)</source>
        <translation>
            <numerusform>%1 · スライド %n 枚</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>Pick a cue to edit</source>
        <translation>編集するキューを選択</translation>
    </message>
    <message>
        <source>Edit is the authoring surface. Click any cue on the left to inspect or rewrite its slides; the live cursor is never disturbed.</source>
        <translation>「編集」は作成用の画面です。左のキューをクリックするとスライドを確認・書き直しできます。ライブの表示には影響しません。</translation>
    </message>
    <message>
        <source>Reflow…</source>
        <translation>組み直し…</translation>
    </message>
    <message>
        <source>In-place lyric editor with per-section slides.</source>
        <translation>セクションごとのスライドで歌詞をその場で編集します。</translation>
    </message>
    <message>
        <source>Slide Grid…</source>
        <translation>スライド一覧…</translation>
    </message>
    <message>
        <source>Full slide-grid view — click a slide to take it live.</source>
        <translation>スライド一覧の全体表示 — スライドをクリックするとライブに出ます。</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>キューを編集…</translation>
    </message>
    <message>
        <source>Edit this cue&apos;s title, kind, and slides.</source>
        <translation>このキューのタイトル、種類、スライドを編集します。</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>TOO LONG</source>
        <translation>長すぎ</translation>
    </message>
    <message>
        <source>Too long for a lower third. Right-click → Split in Two.</source>
        <translation>テロップには長すぎます。右クリック → 2 つに分割。</translation>
    </message>
    <message>
        <source>Layout: %1</source>
        <translation>レイアウト: %1</translation>
    </message>
    <message>
        <source>Background set behind the slide’s words.</source>
        <translation>スライドの文字の後ろに背景を設定しました。</translation>
    </message>
    <message>
        <source>The slide now shows the chosen media.</source>
        <translation>スライドに選んだメディアが表示されるようになりました。</translation>
    </message>
    <message>
        <source>Label Color</source>
        <translation>ラベルの色</translation>
    </message>
    <message>
        <source>Edit Slide…</source>
        <translation>スライドを編集…</translation>
    </message>
    <message>
        <source>Split in Two</source>
        <translation>2 つに分割</translation>
    </message>
    <message>
        <source>Enable (show live)</source>
        <translation>有効にする（ライブで表示）</translation>
    </message>
    <message>
        <source>Disable (skip live)</source>
        <translation>無効にする（ライブで飛ばす）</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Apply Theme (this cue)</source>
        <translation>テーマを適用（このキュー）</translation>
    </message>
    <message>
        <source>Transition (this cue)</source>
        <translation>トランジション（このキュー）</translation>
    </message>
    <message>
        <source>Default (crossfade)</source>
        <translation>既定（クロスフェード）</translation>
    </message>
    <message>
        <source>Cut (instant)</source>
        <translation>カット（即時）</translation>
    </message>
    <message>
        <source>Crossfade — Fast</source>
        <translation>クロスフェード — 速い</translation>
    </message>
    <message>
        <source>Crossfade — Normal</source>
        <translation>クロスフェード — 普通</translation>
    </message>
    <message>
        <source>Crossfade — Slow</source>
        <translation>クロスフェード — 遅い</translation>
    </message>
    <message>
        <source>Background Media…</source>
        <translation>背景メディア…</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>拡大縮小</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>背景をクリア</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>%1 (not in this theme)</source>
        <translation>%1（このテーマにはありません）</translation>
    </message>
</context>
<context>
    <name>qiv::ExperimentalFeaturesDialog</name>
    <message>
        <source>Experimental Features</source>
        <translation>試験的な機能</translation>
    </message>
    <message>
        <source>NDI Receive (Beta)</source>
        <translation>NDI 受信（ベータ）</translation>
    </message>
    <message>
        <source>Enable NDI Receive</source>
        <translation>NDI 受信を有効にする</translation>
    </message>
    <message>
        <source>NDI SDK not linked — toggle has no effect yet</source>
        <translation>NDI SDK がリンクされていません — 切り替えても今は効果がありません</translation>
    </message>
    <message>
        <source>Requires the NewTek NDI SDK. When linked, QIV will discover NDI sources automatically and route them into the background layer.</source>
        <translation>NewTek NDI SDK が必要です。リンクされると、QIV は NDI ソースを自動で見つけて背景レイヤーに送ります。</translation>
    </message>
    <message>
        <source>Speaker Diarization (Beta)</source>
        <translation>話者分離（ベータ）</translation>
    </message>
    <message>
        <source>Enable Speaker Diarization</source>
        <translation>話者分離を有効にする</translation>
    </message>
    <message>
        <source>No model installed — using silence-gap detection</source>
        <translation>モデルがインストールされていません — 無音の間隔で判定しています</translation>
    </message>
    <message>
        <source>No diarization model found. Using silence-gap detection (alternate speakers on pauses &gt; 1.5 s). Drop a diarization model into the app folder to enable full diarization.</source>
        <translation>話者分離のモデルが見つかりません。無音の間隔で判定しています（1.5 秒を超える間で話者が交代）。話者分離モデルをアプリのフォルダーに入れると、完全な話者分離が有効になります。</translation>
    </message>
</context>
<context>
    <name>qiv::ExternalImporter</name>
    <message>
        <source>no lyrics in it</source>
        <translation>歌詞が入っていません</translation>
    </message>
    <message>
        <source>“%1” in the Library</source>
        <translation>ライブラリの「%1」</translation>
    </message>
    <message>
        <source>no songs found</source>
        <translation>曲が見つかりません</translation>
    </message>
    <message>
        <source>service “%1”</source>
        <translation>礼拝「%1」</translation>
    </message>
    <message>
        <source>“%1” in the running order</source>
        <translation>進行表の「%1」</translation>
    </message>
    <message>
        <source>couldn&apos;t read this deck</source>
        <translation>このスライド資料を読み取れませんでした</translation>
    </message>
    <message>
        <source>couldn&apos;t read this file</source>
        <translation>このファイルを読み取れませんでした</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasDownloadDialog</name>
    <message>
        <source>Extras Download Manager</source>
        <translation>追加コンテンツのダウンロード</translation>
    </message>
    <message>
        <source>All Packages</source>
        <translation>すべてのパッケージ</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>ダウンロード済み</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>すべてダウンロード</translation>
    </message>
    <message>
        <source>PACKAGE</source>
        <translation>パッケージ</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Bibles</source>
        <translation>聖書</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation>未ダウンロード</translation>
    </message>
    <message>
        <source>Detection Models</source>
        <translation>検出モデル</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>ダウンロード中…</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasManager</name>
    <message>
        <source>Cannot write to %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>English only · fast on any computer</source>
        <translation>英語のみ · どのコンピューターでも高速</translation>
    </message>
    <message>
        <source>Many languages · fast on any computer</source>
        <translation>多言語 · どのコンピューターでも高速</translation>
    </message>
    <message>
        <source>Many languages · the most accurate · needs a fast computer</source>
        <translation>多言語 · 最も正確 · 高速なコンピューターが必要</translation>
    </message>
    <message>
        <source>Many languages · the smallest, least accurate</source>
        <translation>多言語 · 最も小さく、精度は最も低い</translation>
    </message>
    <message>
        <source>Not enough free space for %1: it needs %2, and the drive has %3 free.</source>
        <translation>%1 に必要な空き容量がありません。%2 必要ですが、ドライブの空きは %3 です。</translation>
    </message>
    <message>
        <source>The drive is full: %1 could not be written.</source>
        <translation>ドライブがいっぱいです。%1 を書き込めませんでした。</translation>
    </message>
    <message>
        <source>The connection was lost before the download ended.</source>
        <translation>ダウンロードが終わる前に接続が切れました。</translation>
    </message>
    <message>
        <source>The download of %1 was damaged, so it was deleted. Try again.</source>
        <translation>%1 のダウンロードが壊れていたため削除しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The server stopped sending %1, so the download was given up.</source>
        <translation>サーバーが %1 の送信を止めたため、ダウンロードを中止しました。</translation>
    </message>
    <message>
        <source>The server sent more of %1 than it announced, so the download was stopped.</source>
        <translation>サーバーが %1 を告知した大きさより多く送ってきたため、ダウンロードを中止しました。</translation>
    </message>
    <message>
        <source>The server sent %1 compressed (%2), which was not asked for, so it was not installed.</source>
        <translation>サーバーが求めていない圧縮形式（%2）で %1 を送ってきたため、インストールしませんでした。</translation>
    </message>
    <message>
        <source>%1 was not installed: %2.</source>
        <translation>%1 をインストールしませんでした: %2。</translation>
    </message>
</context>
<context>
    <name>qiv::FileRecordingOutput</name>
    <message>
        <source>already recording</source>
        <translation>すでに録画中です</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the file</source>
        <translation>ファイルを準備できませんでした</translation>
    </message>
    <message>
        <source>the encoder did not open</source>
        <translation>エンコーダーを開けませんでした</translation>
    </message>
    <message>
        <source>couldn&apos;t write to %1</source>
        <translation>%1 に書き込めませんでした</translation>
    </message>
    <message>
        <source>couldn&apos;t start the file</source>
        <translation>ファイルの書き込みを開始できませんでした</translation>
    </message>
    <message>
        <source>no %1 encoder opened in this build</source>
        <translation>このビルドでは %1 エンコーダーを開けません</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>映像の準備に失敗しました</translation>
    </message>
    <message>
        <source>no AAC encoder in this build</source>
        <translation>このビルドには AAC エンコーダーがありません</translation>
    </message>
    <message>
        <source>the AAC encoder did not open</source>
        <translation>AAC エンコーダーを開けませんでした</translation>
    </message>
    <message>
        <source>no picture reached the recorder</source>
        <translation>録画に映像が届きませんでした</translation>
    </message>
    <message>
        <source>the file could not be finished (is the disk full?)</source>
        <translation>ファイルを完成できませんでした（ディスクがいっぱいではありませんか？）</translation>
    </message>
</context>
<context>
    <name>qiv::FillColour</name>
    <message>
        <source>Fill</source>
        <translation>画面いっぱい</translation>
    </message>
</context>
<context>
    <name>qiv::HelpWindow</name>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>QIV Vavozarar ヘルプ</translation>
    </message>
    <message>
        <source>Search Help</source>
        <translation>ヘルプを検索</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>No pages match “%1”.</source>
        <translation>「%1」に一致するページはありません。</translation>
    </message>
    <message>
        <source>Choose a topic on the left, or search.</source>
        <translation>左のトピックを選ぶか、検索してください。</translation>
    </message>
    <message>
        <source>This page isn’t in your language yet, so it’s shown in English.</source>
        <translation>このページはまだお使いの言語に翻訳されていないため、英語で表示しています。</translation>
    </message>
    <message>
        <source>Related</source>
        <translation>関連項目</translation>
    </message>
    <message>
        <source>Still stuck?</source>
        <translation>それでも解決しない場合</translation>
    </message>
    <message>
        <source>Contact QIV support</source>
        <translation>QIV サポートに問い合わせる</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
</context>
<context>
    <name>qiv::HoldingScreens</name>
    <message>
        <source>Be right back</source>
        <translation>しばらくお待ちください</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>終了しました</translation>
    </message>
    <message>
        <source>Starting soon</source>
        <translation>まもなく始まります</translation>
    </message>
    <message>
        <source>Thank you for watching</source>
        <translation>ご視聴ありがとうございました</translation>
    </message>
</context>
<context>
    <name>qiv::HotPlugBanner</name>
    <message>
        <source>DISPLAY LOST</source>
        <translation>ディスプレイ切断</translation>
    </message>
    <message>
        <source>REASSIGN</source>
        <translation>割り当て直す</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>%1 disconnected — Ctrl+Shift+, to reassign</source>
        <translation>%1 が切断されました — Ctrl+Shift+, で割り当て直し</translation>
    </message>
    <message numerus="yes">
        <source>%1 (+%n more) disconnected — Ctrl+Shift+, to reassign</source>
        <translation>
            <numerusform>%1 (ほか %n 台) が切断されました — Ctrl+Shift+, で割り当て直し</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ISORecorder</name>
    <message>
        <source>ISO recording of %1 didn&apos;t start: %2</source>
        <translation>%1 の ISO 録画を開始できませんでした: %2</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>録画機能なし</translation>
    </message>
    <message>
        <source>An ISO recording couldn&apos;t be finished: %1</source>
        <translation>ISO 録画を完了できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>qiv::IdentifyOverlay</name>
    <message>
        <source>AUDIENCE</source>
        <translation>会衆</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>ステージ</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>%1 · primary</source>
        <translation>%1 · メイン</translation>
    </message>
</context>
<context>
    <name>qiv::ImportKinds</name>
    <message>
        <source>Importable</source>
        <translation>取り込み可能</translation>
    </message>
    <message>
        <source>QIV files</source>
        <translation>QIV ファイル</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
</context>
<context>
    <name>qiv::ImportWizardDialog</name>
    <message>
        <source>Import Wizard</source>
        <translation>取り込みウィザード</translation>
    </message>
    <message>
        <source>IMPORT WIZARD</source>
        <translation>取り込みウィザード</translation>
    </message>
    <message>
        <source>Drop files here, or use “Add files…”</source>
        <translation>ここにファイルをドロップするか、「ファイルを追加…」を使ってください</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>ファイルを追加…</translation>
    </message>
    <message>
        <source>Add ProRevozoruv folder…</source>
        <translation>ProRevozoruv フォルダーを追加…</translation>
    </message>
    <message>
        <source>Take every presentation under a folder, including a whole ProRevozoruv library, in one pass.</source>
        <translation>フォルダー内のすべてのプレゼンテーションを、ProRevozoruv のライブラリ全体も含めて一度に取り込みます。</translation>
    </message>
    <message>
        <source>Detected items — click Import to proceed.</source>
        <translation>検出した項目 — 「取り込む」をクリックして進めます。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>取り込む</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Add files to import</source>
        <translation>取り込むファイルを追加</translation>
    </message>
    <message>
        <source>Choose a ProRevozoruv folder</source>
        <translation>ProRevozoruv フォルダーを選択</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>見つかりませんでした</translation>
    </message>
    <message>
        <source>No ProRevozoruv presentations under
%1

Presentations are .pro or .pro7 files. If this is a ProRevozoruv home folder, they live under Libraries.</source>
        <translation>次の場所に ProRevozoruv のプレゼンテーションはありません:
%1

プレゼンテーションは .pro または .pro7 ファイルです。ProRevozoruv のホームフォルダーなら、Libraries の下にあります。</translation>
    </message>
    <message>
        <source>Folder added</source>
        <translation>フォルダーを追加しました</translation>
    </message>
    <message>
        <source>Nothing to import.</source>
        <translation>取り込むものはありません。</translation>
    </message>
    <message>
        <source>• Skipped %1 — QIV can&apos;t import this kind of file</source>
        <translation>• %1 をスキップ — QIV はこの種類のファイルを取り込めません</translation>
    </message>
    <message>
        <source>• Skipped %1 — no library available</source>
        <translation>• %1 をスキップ — 使えるライブラリがありません</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install LibreOffice from https://www.libreoffice.org/download/ to get the real slides.</source>
        <translation>LibreOffice がインストールされていません — %1 はテキストだけで取り込みました。実際のスライドを得るには https://www.libreoffice.org/download/ から LibreOffice をインストールしてください。</translation>
    </message>
    <message>
        <source>✓ Imported %1 (Media library)</source>
        <translation>✓ %1 を取り込みました（メディアライブラリ）</translation>
    </message>
    <message>
        <source>• Skipped %1 — no lyrics in it</source>
        <translation>• %1 をスキップ — 歌詞が入っていません</translation>
    </message>
    <message numerus="yes">
        <source>Found %n presentation(s).</source>
        <translation>
            <numerusform>%n 件のプレゼンテーションが見つかりました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them were already on the list.</source>
        <translation>
            <numerusform>そのうち %n 件はすでにリストにありました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>取り込み中…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>%1 を読み込み中…</translation>
    </message>
    <message>
        <source>Import cancelled: the rest of the queue was not imported.</source>
        <translation>読み込みを中止しました。キューの残りは読み込まれていません。</translation>
    </message>
    <message>
        <source>a song</source>
        <translation>曲</translation>
    </message>
    <message>
        <source>a presentation in the library</source>
        <translation>ライブラリ内のプレゼンテーション</translation>
    </message>
    <message>
        <source>a plan with its cues</source>
        <translation>キュー付きの進行表</translation>
    </message>
    <message>
        <source>a theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>the whole library: songs, media, themes and plans</source>
        <translation>ライブラリ全体: 曲、メディア、テーマ、進行表</translation>
    </message>
    <message>
        <source>the whole ProRevozoruv library: songs, media and plans</source>
        <translation>ProRevozoruv のライブラリ全体: 曲、メディア、進行表</translation>
    </message>
    <message>
        <source>an item of the media library</source>
        <translation>メディアライブラリの項目</translation>
    </message>
    <message>
        <source>skipped — QIV can&apos;t import this kind of file</source>
        <translation>スキップ — QIV はこの種類のファイルを取り込めません</translation>
    </message>
    <message>
        <source>skipped — no library available</source>
        <translation>スキップ — 使用できるライブラリがありません</translation>
    </message>
    <message>
        <source>%1   —   %2   →   %3</source>
        <translation>%1   —   %2   →   %3</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>PLAIN TEXT</source>
        <translation>プレーンテキスト</translation>
    </message>
    <message>
        <source>PRESENTATION</source>
        <translation>プレゼンテーション</translation>
    </message>
    <message>
        <source>BIBLE XML</source>
        <translation>聖書 XML</translation>
    </message>
    <message>
        <source>PROREVOZORUV HOME</source>
        <translation>PROREVOZORUV フォルダー</translation>
    </message>
    <message>
        <source>PROREVOZORUV THEME</source>
        <translation>PROREVOZORUV テーマ</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) queued</source>
        <translation>
            <numerusform>%n 件のファイルが待機中</numerusform>
        </translation>
    </message>
    <message>
        <source>skipped — not a text file</source>
        <translation>スキップ — テキストファイルではありません</translation>
    </message>
    <message numerus="yes">
        <source>%n songs</source>
        <translation>
            <numerusform>%n 曲</numerusform>
        </translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>取り込み</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>✓ Imported %1 → %2 (%3, %4) — Library</source>
        <translation>✓ %1 → %2 を取り込みました（%3、%4）— ライブラリ</translation>
    </message>
    <message numerus="yes">
        <source>%n sections</source>
        <translation>
            <numerusform>%n セクション</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n 行</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::Lane</name>
    <message>
        <source>Audience Visual</source>
        <translation>会衆向けの映像</translation>
    </message>
    <message>
        <source>Stage Confidence</source>
        <translation>ステージ用の確認画面</translation>
    </message>
    <message>
        <source>Stream Graphic</source>
        <translation>配信用グラフィック</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>ユーティリティ</translation>
    </message>
    <message>
        <source>Audio / Translation</source>
        <translation>音声 / 通訳</translation>
    </message>
</context>
<context>
    <name>qiv::LaunchPromptPill</name>
    <message>
        <source>Waiting for a quiet moment so it doesn&apos;t interrupt a live service. Click to open it now.</source>
        <translation>ライブの礼拝を妨げないよう、静かなタイミングを待っています。クリックすると今すぐ開きます。</translation>
    </message>
    <message>
        <source>TOUR</source>
        <translation>ツアー</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>新機能</translation>
    </message>
    <message>
        <source>PRIVACY CHOICE</source>
        <translation>プライバシーの選択</translation>
    </message>
    <message>
        <source>USE QIV FOR</source>
        <translation>QIV の用途</translation>
    </message>
</context>
<context>
    <name>qiv::LayerNoticeWatch</name>
    <message>
        <source>The “%1” look hides media.</source>
        <translation>ルック「%1」はメディアを非表示にします。</translation>
    </message>
    <message>
        <source>The “%1” look hides lower thirds.</source>
        <translation>ルック「%1」はテロップを非表示にします。</translation>
    </message>
    <message>
        <source>The “%1” look hides messages.</source>
        <translation>ルック「%1」はメッセージを非表示にします。</translation>
    </message>
    <message>
        <source>Media is cleared (%1).</source>
        <translation>メディアはクリアされています（%1）。</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>メディア</translation>
    </message>
    <message>
        <source>Show anyway</source>
        <translation>それでも表示</translation>
    </message>
    <message>
        <source>This media cannot be played, so the audience does not see it: %1</source>
        <translation>このメディアは再生できないため、会衆には表示されていません: %1</translation>
    </message>
</context>
<context>
    <name>qiv::LearnTimingDialog</name>
    <message>
        <source>Learn Timing</source>
        <translation>タイミングを学習</translation>
    </message>
    <message>
        <source>LEARN TIMING</source>
        <translation>タイミングの学習</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>元に戻す（Ctrl+Z）</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>やり直し（Ctrl+Shift+Z）</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Delete clip</source>
        <translation>クリップを削除</translation>
    </message>
    <message>
        <source>space marks the next slide · drag to move · right edge trims · ⌫ deletes · Ctrl+Z undo</source>
        <translation>スペースで次のスライドを記録 · ドラッグで移動 · 右端で長さ調整 · ⌫ で削除 · Ctrl+Z で元に戻す</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n slide(s)</source>
        <translation>
            <numerusform>%1 / スライド %n 枚</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 px/s</source>
        <translation>%1 px/s</translation>
    </message>
    <message>
        <source>All placed</source>
        <translation>すべて配置済み</translation>
    </message>
    <message>
        <source>Mark Slide %1</source>
        <translation>スライド %1 を記録</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>playhead %1</source>
        <translation>再生位置 %1</translation>
    </message>
    <message>
        <source>start detection (acoustic ID on) and play the recording</source>
        <translation>検出を開始し（音による判定オン）、録音を再生してください</translation>
    </message>
</context>
<context>
    <name>qiv::LearnedTranscriptionsDialog</name>
    <message>
        <source>Learned Transcriptions</source>
        <translation>学習した文字起こし</translation>
    </message>
    <message>
        <source>LEARNED TRANSCRIPTIONS</source>
        <translation>学習した文字起こし</translation>
    </message>
    <message>
        <source>CAPTURE A CORRECTION</source>
        <translation>修正を記録</translation>
    </message>
    <message>
        <source>Pick a cue…</source>
        <translation>キューを選択…</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>セクション</translation>
    </message>
    <message>
        <source>What Whisper heard, verbatim…</source>
        <translation>Whisper が聞き取ったとおりの文…</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>No corrections yet. Capture one above to teach detection.</source>
        <translation>まだ修正はありません。上で記録して検出に教えてください。</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Confidence: %1%</source>
        <translation>信頼度: %1%</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>スライド %1</translation>
    </message>
    <message>
        <source>Captured. Detection uses it from the next time it starts listening.</source>
        <translation>記録しました。検出は次に聞き取りを始めたときから使います。</translation>
    </message>
    <message>
        <source>Not captured: this slide already has a line with these words.</source>
        <translation>記録しませんでした: このスライドにはすでにこの言葉の行があります。</translation>
    </message>
    <message>
        <source>(missing cue)</source>
        <translation>（キューが見つかりません）</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryList</name>
    <message>
        <source>LIBRARY</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>New song or presentation</source>
        <translation>新しい曲またはプレゼンテーション</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>新しい曲…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>新しいプレゼンテーション…</translation>
    </message>
    <message>
        <source>Search title or lyrics...</source>
        <translation>タイトルまたは歌詞で検索...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Songs</source>
        <translation>曲</translation>
    </message>
    <message>
        <source>Presentations</source>
        <translation>プレゼンテーション</translation>
    </message>
    <message>
        <source>No matches.</source>
        <translation>一致するものはありません。</translation>
    </message>
    <message>
        <source>No songs in the library yet.</source>
        <translation>ライブラリにはまだ曲がありません。</translation>
    </message>
    <message>
        <source>No presentations in the library yet.</source>
        <translation>ライブラリにはまだプレゼンテーションがありません。</translation>
    </message>
    <message>
        <source>Nothing in the library yet.</source>
        <translation>ライブラリにはまだ何もありません。</translation>
    </message>
    <message>
        <source>Preview Song</source>
        <translation>曲をプレビュー</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>プレビューを閉じる</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>進行表に追加</translation>
    </message>
    <message>
        <source>Edit Song…</source>
        <translation>曲を編集…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>タイミングを学習…</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>ライブラリから削除</translation>
    </message>
    <message>
        <source>Edit Presentation…</source>
        <translation>プレゼンテーションを編集…</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from the library? Cues already in the plan keep their words.</source>
        <translation>「%1」をライブラリから削除しますか？ 進行表にあるキューの文字はそのまま残ります。</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from the library? Cues already in the plan keep their words.</source>
        <translation>
            <numerusform>%n 曲をライブラリから削除しますか？進行表にあるキューの歌詞はそのまま残ります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from Library</source>
        <translation>
            <numerusform>%n 曲をライブラリから削除</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryRowDelegate</name>
    <message>
        <source>Add to Cue Plan</source>
        <translation>進行表に追加</translation>
    </message>
    <message>
        <source>NOT SAVED</source>
        <translation>未保存</translation>
    </message>
</context>
<context>
    <name>qiv::LibrarySafetyBanner</name>
    <message>
        <source>RESTORE BACKUP</source>
        <translation>バックアップを復元</translation>
    </message>
    <message>
        <source>SHOW FILE</source>
        <translation>ファイルを表示</translation>
    </message>
    <message>
        <source>SHOW BACKUPS</source>
        <translation>バックアップを表示</translation>
    </message>
    <message>
        <source>START FRESH</source>
        <translation>新しく始める</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>LIBRARY SET ASIDE — SAVING PAUSED</source>
        <translation>ライブラリを退避しました — 保存を停止中</translation>
    </message>
    <message>
        <source>RESTORED — RESTART TO LOAD</source>
        <translation>復元しました — 再起動して読み込んでください</translation>
    </message>
    <message>
        <source>The latest backup is back in place. Restart QIV when you are ready to load it; saving stays paused until then so nothing on screen overwrites it.</source>
        <translation>最新のバックアップを元の場所に戻しました。準備ができたら QIV を再起動して読み込んでください。画面上の内容で上書きしないよう、それまで保存は止めたままです。</translation>
    </message>
    <message>
        <source>CHANGES ARE NOT BEING SAVED</source>
        <translation>変更は保存されていません</translation>
    </message>
    <message>
        <source>The library backup could not be written. Check the free space in the backups folder.</source>
        <translation>ライブラリのバックアップを書き込めませんでした。バックアップフォルダーの空き容量を確認してください。</translation>
    </message>
    <message>
        <source>No readable backup was found. Use Show Backups to pick a file by hand.</source>
        <translation>読み取れるバックアップが見つかりませんでした。「バックアップを表示」でファイルを手動で選んでください。</translation>
    </message>
    <message>
        <source>%1, so it was set aside, not deleted.</source>
        <translation>%1。そのため、ライブラリは削除せずに退避しました。</translation>
    </message>
    <message>
        <source>%1, so it was moved aside, not deleted, to %2.</source>
        <translation>%1。そのため、ライブラリは削除せずに %2 に移して退避しました。</translation>
    </message>
    <message>
        <source>LIBRARY JOURNAL KEPT ASIDE</source>
        <translation>ライブラリのジャーナルを退避しました</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n change(s) kept in memory, saved as soon as the library can be written; quitting before then loses them.</source>
        <translation>
            <numerusform>%1 — %n 件の変更をメモリに保持しています。ライブラリに書き込めるようになりしだい保存します。それまでに終了すると失われます。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LiveLevelMeter</name>
    <message>
        <source>Mic level</source>
        <translation>マイクレベル</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>QIV に音が届いていません。</translation>
    </message>
    <message>
        <source>Mic level %1%</source>
        <translation>マイクレベル %1%</translation>
    </message>
</context>
<context>
    <name>qiv::LiveOutputWindow</name>
    <message>
        <source>QIV Output</source>
        <translation>QIV 出力</translation>
    </message>
</context>
<context>
    <name>qiv::LookEditorDialog</name>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Slide</source>
        <comment>layer</comment>
        <translation>スライド</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>メディア</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>プロップ</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>マスク</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>ビデオ入力</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>ルックエディター</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>ルック</translation>
    </message>
    <message>
        <source>New Look</source>
        <translation>新しいルック</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Edit Look</source>
        <translation>ルックを編集</translation>
    </message>
    <message>
        <source>ON SCREEN NOW</source>
        <translation>画面に表示中</translation>
    </message>
    <message>
        <source>Each screen can have its own theme and visible layers under this Look.</source>
        <translation>このルックでは、画面ごとにテーマと表示するレイヤーを決められます。</translation>
    </message>
    <message>
        <source>Save keeps your changes. The screens change when you press Make Live.</source>
        <translation>「保存」で変更を残します。画面が変わるのは「ライブにする」を押したときです。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>画面から外す</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>このルックを画面から外します。画面は適用中のテーマに戻ります。</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>ライブ表示</translation>
    </message>
    <message>
        <source>Save this Look and put it on the screens now.</source>
        <translation>このルックを保存して、今すぐ画面に出します。</translation>
    </message>
    <message>
        <source>IDENTITY</source>
        <translation>識別</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Look name</source>
        <translation>ルック名</translation>
    </message>
    <message>
        <source>ALL SCREENS</source>
        <translation>すべての画面</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>(per-screen)</source>
        <translation>（画面ごと）</translation>
    </message>
    <message>
        <source>PER-SCREEN SETTINGS</source>
        <translation>画面ごとの設定</translation>
    </message>
    <message>
        <source>Delete Look</source>
        <translation>ルックを削除</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>「%1」を削除しますか？ 元に戻せません。</translation>
    </message>
    <message>
        <source>Every screen follows its own setting below.</source>
        <translation>各画面は下のそれぞれの設定に従います。</translation>
    </message>
    <message>
        <source>Every screen uses this theme, whatever the cue says. A screen with its own theme below still wins.</source>
        <translation>キューの設定にかかわらず、すべての画面がこのテーマを使います。下で独自のテーマを持つ画面はそちらが優先されます。</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>(No screens defined in this presentation)</source>
        <translation>（このプレゼンテーションには画面が定義されていません）</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>Give it its own screen</source>
        <translation>専用の画面にする</translation>
    </message>
    <message>
        <source>Move this output to a screen of its own, so this Look can give it a different theme and layers.</source>
        <translation>この出力を専用の画面に移し、このルックで別のテーマとレイヤーを指定できるようにします。</translation>
    </message>
    <message>
        <source>These outputs show the same picture. To treat one differently, give it its own screen.</source>
        <translation>これらの出力は同じ映像を表示します。1 つを別扱いにするには、専用の画面にしてください。</translation>
    </message>
    <message>
        <source>(no override)</source>
        <translation>（上書きなし）</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>%1 layer</source>
        <translation>%1 レイヤー</translation>
    </message>
    <message>
        <source>LAYER</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>BLEND</source>
        <translation>合成</translation>
    </message>
    <message>
        <source>TRANSITION</source>
        <translation>トランジション</translation>
    </message>
</context>
<context>
    <name>qiv::LooksWorkspace</name>
    <message>
        <source>Click to pick. Double-click or Make Live to put it on the screens.</source>
        <translation>クリックで選択。ダブルクリックか「ライブにする」で画面に出します。</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>ライブ表示</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>画面から外す</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>このルックを画面から外します。画面は適用中のテーマに戻ります。</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Edit Themes</source>
        <translation>テーマを編集</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>ルック</translation>
    </message>
    <message>
        <source>Edit Looks</source>
        <translation>ルックを編集</translation>
    </message>
    <message>
        <source>Delete theme</source>
        <translation>テーマを削除</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 件を選択中</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Delete this theme? This cannot be undone.</source>
        <translation>このテーマを削除しますか？ 元に戻せません。</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>テーマを削除</translation>
    </message>
    <message>
        <source>No Looks authored. A Look is a named per-screen theme assignment — for example, Worship&apos;s audience screen on a warm theme while the stage screen runs a high-contrast cue list.</source>
        <translation>ルックはまだ作られていません。ルックは画面ごとのテーマの割り当てに名前を付けたものです — たとえば賛美のとき、会衆の画面は温かいテーマ、ステージの画面はコントラストの強いキュー一覧、というように。</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s)</source>
        <translation>
            <numerusform>%n 画面</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes</source>
        <translation>
            <numerusform>%n 件のテーマを削除</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>%n 件のテーマを削除しますか？この操作は元に戻せません。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdForm</name>
    <message>
        <source>Lower Third</source>
        <translation>テロップ</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>テロップ</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>SUBTITLE (optional)</source>
        <translation>サブタイトル（任意）</translation>
    </message>
    <message>
        <source>DESIGN</source>
        <translation>デザイン</translation>
    </message>
    <message>
        <source>Theme default (%1)</source>
        <translation>テーマの既定（%1）</translation>
    </message>
    <message>
        <source>Hide automatically</source>
        <translation>自動で隠す</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>ALIGNMENT</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>BOTTOM MARGIN</source>
        <translation>下の余白</translation>
    </message>
    <message>
        <source>BACKGROUND OPACITY</source>
        <translation>背景の不透明度</translation>
    </message>
    <message>
        <source>TITLE SIZE</source>
        <translation>タイトルのサイズ</translation>
    </message>
    <message>
        <source>SUBTITLE SIZE</source>
        <translation>サブタイトルのサイズ</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>アクセント</translation>
    </message>
    <message>
        <source>TEXT COLOR</source>
        <translation>文字の色</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation>アクセントカラー</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字の色</translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdsDialog</name>
    <message>
        <source>Lower Thirds</source>
        <translation>テロップ</translation>
    </message>
    <message>
        <source>LOWER THIRDS</source>
        <translation>テロップ</translation>
    </message>
    <message>
        <source>New lower third</source>
        <translation>新しいテロップ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>No lower thirds yet</source>
        <translation>テロップはまだありません</translation>
    </message>
    <message>
        <source>Tap + to create one — e.g. speaker name and role.</source>
        <translation>+ をタップして作成します — 例: 話者の名前と役職。</translation>
    </message>
    <message>
        <source>Create Lower Third</source>
        <translation>テロップを作成</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>（無題）</translation>
    </message>
    <message>
        <source>hides after %1 s</source>
        <translation>%1 秒後に隠す</translation>
    </message>
    <message>
        <source>Already in Cue Plan</source>
        <translation>すでに進行表にあります</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>進行表に追加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>HIDE</source>
        <translation>隠す</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>出す</translation>
    </message>
</context>
<context>
    <name>qiv::MediaTray</name>
    <message>
        <source>Collapse / expand the media tray</source>
        <translation>メディアトレイを折りたたむ / 広げる</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>メディア</translation>
    </message>
    <message>
        <source>Search media…</source>
        <translation>メディアを検索…</translation>
    </message>
    <message>
        <source>Show favorites only</source>
        <translation>お気に入りだけを表示</translation>
    </message>
    <message>
        <source>ADD FILES</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Thumbnail size</source>
        <translation>サムネイルのサイズ</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>合計 %1</translation>
    </message>
    <message>
        <source>PLAYLISTS</source>
        <translation>プレイリスト</translation>
    </message>
    <message>
        <source>New playlist, folder or smart playlist</source>
        <translation>新しいプレイリスト、フォルダー、スマートプレイリスト</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>最近使った項目</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>フォルダーが選ばれていません</translation>
    </message>
    <message>
        <source>Plays through on its own</source>
        <translation>自動で続けて再生</translation>
    </message>
    <message>
        <source>Drop files here, or click Add Files.</source>
        <translation>ここにファイルをドロップするか、「ファイルを追加」をクリックしてください。</translation>
    </message>
    <message>
        <source>“%1” is empty</source>
        <translation>「%1」は空です</translation>
    </message>
    <message>
        <source>Folders hold playlists, not media</source>
        <translation>フォルダーに入るのはプレイリストで、メディアではありません</translation>
    </message>
    <message>
        <source>Select a playlist inside it, or right-click to add one.</source>
        <translation>中のプレイリストを選ぶか、右クリックして追加してください。</translation>
    </message>
    <message>
        <source>This smart playlist&apos;s folder can&apos;t be found</source>
        <translation>このスマートプレイリストのフォルダーが見つかりません</translation>
    </message>
    <message>
        <source>This folder has no media in it</source>
        <translation>このフォルダーにはメディアがありません</translation>
    </message>
    <message>
        <source>Right-click the playlist to choose a folder.</source>
        <translation>プレイリストを右クリックしてフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>メディアファイルが見つかりません: %1</translation>
    </message>
    <message>
        <source>On screen now</source>
        <translation>画面に表示中</translation>
    </message>
    <message>
        <source>Playing as the background</source>
        <translation>背景として再生中</translation>
    </message>
    <message>
        <source>Playing — click again to stop</source>
        <translation>再生中 — もう一度クリックで停止</translation>
    </message>
    <message>
        <source>You can&apos;t add files to a smart playlist</source>
        <translation>スマートプレイリストにはファイルを追加できません</translation>
    </message>
    <message>
        <source>A smart playlist shows whatever is in its folder. Put the files in that folder, or choose another playlist.</source>
        <translation>スマートプレイリストはフォルダーの中身をそのまま表示します。そのフォルダーにファイルを入れるか、別のプレイリストを選んでください。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Add media to the library</source>
        <translation>メディアをライブラリに追加</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation>お気に入りから外す</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>拡大縮小</translation>
    </message>
    <message>
        <source>Scale to Fit</source>
        <translation>全体を表示</translation>
    </message>
    <message>
        <source>Scale to Fill</source>
        <translation>画面いっぱいに拡大</translation>
    </message>
    <message>
        <source>Stretch to Fill</source>
        <translation>引き伸ばして表示</translation>
    </message>
    <message>
        <source>Scale + Blur</source>
        <translation>拡大 + ぼかし</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>ループ</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>1 回再生</translation>
    </message>
    <message>
        <source>Default (loop)</source>
        <translation>既定（ループ）</translation>
    </message>
    <message>
        <source>Default (play once)</source>
        <translation>既定（1 回再生）</translation>
    </message>
    <message>
        <source>Color Tag</source>
        <translation>カラータグ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>プレイリストに追加</translation>
    </message>
    <message>
        <source>(no playlists)</source>
        <translation>（プレイリストなし）</translation>
    </message>
    <message>
        <source>New Playlist…</source>
        <translation>新しいプレイリスト…</translation>
    </message>
    <message>
        <source>Remove from Playlist</source>
        <translation>プレイリストから削除</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>前景</translation>
    </message>
    <message>
        <source>Send to Background</source>
        <translation>背景に送る</translation>
    </message>
    <message>
        <source>Send Live</source>
        <translation>ライブ表示</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>背景をクリア</translation>
    </message>
    <message>
        <source>When Video Ends</source>
        <translation>ビデオの終了時</translation>
    </message>
    <message>
        <source>Hold Last Frame</source>
        <translation>最後のフレームで止める</translation>
    </message>
    <message>
        <source>Black After Last Frame</source>
        <translation>最後のフレームの後にブラック</translation>
    </message>
    <message>
        <source>Clear After Last Frame</source>
        <translation>最後のフレームの後にクリア</translation>
    </message>
    <message>
        <source>Fade to Black</source>
        <translation>ブラックにフェード</translation>
    </message>
    <message>
        <source>Fade to Clear</source>
        <translation>フェードしてクリア</translation>
    </message>
    <message>
        <source>Remove from library</source>
        <translation>ライブラリから削除</translation>
    </message>
    <message>
        <source>Locate Missing File</source>
        <translation>見つからないファイルを探す</translation>
    </message>
    <message>
        <source>Other missing files were also found in %1.</source>
        <translation>%1 にはほかの見つからないファイルもありました。</translation>
    </message>
    <message>
        <source>New Playlist</source>
        <translation>新しいプレイリスト</translation>
    </message>
    <message>
        <source>New Playlist Folder</source>
        <translation>新しいプレイリストフォルダー</translation>
    </message>
    <message>
        <source>New Smart Playlist…</source>
        <translation>新しいスマートプレイリスト…</translation>
    </message>
    <message>
        <source>Untitled Folder</source>
        <translation>無題のフォルダー</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>プレイリスト</translation>
    </message>
    <message>
        <source>New Smart Playlist</source>
        <translation>新しいスマートプレイリスト</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Delete “%1” and everything in it?</source>
        <translation>「%1」とその中身をすべて削除しますか？</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Smart Playlist Behavior</source>
        <translation>スマートプレイリストの動作</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>ファイルの場所を開く</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>フォルダーを変更…</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>フォルダーを変更</translation>
    </message>
    <message>
        <source>Play Through</source>
        <translation>続けて再生</translation>
    </message>
    <message>
        <source>Off — wait for me</source>
        <translation>オフ — 手動で進める</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>順番に</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>シャッフル</translation>
    </message>
    <message>
        <source>Start Again After the Last</source>
        <translation>最後まで行ったら最初から</translation>
    </message>
    <message>
        <source>Show Each Picture For</source>
        <translation>各画像の表示時間</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Start Playing</source>
        <translation>再生を開始</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>再生を停止</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>移動先</translation>
    </message>
    <message>
        <source>Top Level</source>
        <translation>最上位</translation>
    </message>
    <message>
        <source>No Videos yet</source>
        <translation>ビデオはまだありません</translation>
    </message>
    <message>
        <source>No Motions yet</source>
        <translation>モーションはまだありません</translation>
    </message>
    <message>
        <source>No Audio yet</source>
        <translation>オーディオはまだありません</translation>
    </message>
    <message>
        <source>No Slides yet</source>
        <translation>スライドはまだありません</translation>
    </message>
    <message>
        <source>No Photos yet</source>
        <translation>写真はまだありません</translation>
    </message>
    <message numerus="yes">
        <source>Reconnected %n files</source>
        <translation>
            <numerusform>%n 件のファイルを再接続しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlists and folders inside it will be deleted too. The media stays in the library.</source>
        <translation>
            <numerusform>中にある %n 件のプレイリストとフォルダーも削除されます。メディアはライブラリに残ります。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::MicProcessingSection</name>
    <message>
        <source>Microphone clean-up</source>
        <translation>マイクのクリーンアップ</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>話し声</translation>
    </message>
    <message>
        <source>Singing</source>
        <translation>歌</translation>
    </message>
    <message>
        <source>Microphone preset</source>
        <translation>マイクのプリセット</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Show detailed settings</source>
        <translation>詳しい設定を表示</translation>
    </message>
    <message>
        <source>High-pass</source>
        <translation>ハイパス</translation>
    </message>
    <message>
        <source>High-pass frequency</source>
        <translation>ハイパスの周波数</translation>
    </message>
    <message>
        <source>Noise suppression</source>
        <translation>ノイズ抑制</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>弱</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>強</translation>
    </message>
    <message>
        <source>Noise gate</source>
        <translation>ノイズゲート</translation>
    </message>
    <message>
        <source>Gate threshold</source>
        <translation>ゲートのしきい値</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>EQ</translation>
    </message>
    <message>
        <source>Low (120 Hz)</source>
        <translation>低域（120 Hz）</translation>
    </message>
    <message>
        <source>Mid (1 kHz)</source>
        <translation>中域（1 kHz）</translation>
    </message>
    <message>
        <source>High (8 kHz)</source>
        <translation>高域（8 kHz）</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>コンプレッサー</translation>
    </message>
    <message>
        <source>On the input only, before it joins QIV’s sound. Noise suppression adds 10 ms, which QIV takes off the sync offset.</source>
        <translation>この入力だけにかかり、QIV の音と混ざる前に処理します。ノイズ抑制で 10 ms 遅れますが、QIV が同期オフセットから差し引きます。</translation>
    </message>
    <message>
        <source>Hide detailed settings</source>
        <translation>詳しい設定を隠す</translation>
    </message>
    <message>
        <source>Low rumble filter</source>
        <translation>低域ノイズフィルター</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>ノイズ低減</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>ゲート</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Gate open</source>
        <translation>ゲート開</translation>
    </message>
    <message>
        <source>Gate closed</source>
        <translation>ゲート閉</translation>
    </message>
</context>
<context>
    <name>qiv::ModeVocabulary</name>
    <message>
        <source>Sermon</source>
        <translation>説教</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>講演</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>講義</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>台本</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>コーナー</translation>
    </message>
    <message>
        <source>End Service</source>
        <translation>礼拝を終了</translation>
    </message>
    <message>
        <source>End Event</source>
        <translation>イベントを終了</translation>
    </message>
    <message>
        <source>End Lesson</source>
        <translation>授業を終了</translation>
    </message>
    <message>
        <source>End Show</source>
        <translation>公演を終了</translation>
    </message>
    <message>
        <source>End Episode</source>
        <translation>エピソードを終了</translation>
    </message>
    <message>
        <source>Hold / Resume Service</source>
        <translation>礼拝を保留 / 再開</translation>
    </message>
    <message>
        <source>Hold / Resume Event</source>
        <translation>イベントを保留 / 再開</translation>
    </message>
    <message>
        <source>Hold / Resume Lesson</source>
        <translation>授業を保留 / 再開</translation>
    </message>
    <message>
        <source>Hold / Resume Show</source>
        <translation>公演を保留 / 再開</translation>
    </message>
    <message>
        <source>Hold / Resume Episode</source>
        <translation>エピソードを保留 / 再開</translation>
    </message>
    <message>
        <source>(end of service)</source>
        <translation>（礼拝の終わり）</translation>
    </message>
    <message>
        <source>(end of event)</source>
        <translation>（イベントの終わり）</translation>
    </message>
    <message>
        <source>(end of lesson)</source>
        <translation>（授業の終わり）</translation>
    </message>
    <message>
        <source>(end of show)</source>
        <translation>（公演の終わり）</translation>
    </message>
    <message>
        <source>(end of episode)</source>
        <translation>（エピソードの終わり）</translation>
    </message>
    <message>
        <source>End of the service plan</source>
        <translation>礼拝プログラムの終わり</translation>
    </message>
    <message>
        <source>End of the event plan</source>
        <translation>イベントプログラムの終わり</translation>
    </message>
    <message>
        <source>End of the lesson plan</source>
        <translation>授業計画の終わり</translation>
    </message>
    <message>
        <source>End of the running order</source>
        <translation>進行順の終わり</translation>
    </message>
    <message>
        <source>End of the rundown</source>
        <translation>進行台本の終わり</translation>
    </message>
    <message>
        <source>NEW SERVICE PLAN</source>
        <translation>新しい礼拝プログラム</translation>
    </message>
    <message>
        <source>NEW EVENT PLAN</source>
        <translation>新しいイベントプログラム</translation>
    </message>
    <message>
        <source>NEW LESSON PLAN</source>
        <translation>新しい授業計画</translation>
    </message>
    <message>
        <source>NEW RUNNING ORDER</source>
        <translation>新しい進行順</translation>
    </message>
    <message>
        <source>NEW RUNDOWN</source>
        <translation>新しい進行台本</translation>
    </message>
    <message>
        <source>e.g. Sunday Service</source>
        <translation>例: 主日礼拝</translation>
    </message>
    <message>
        <source>e.g. Annual Conference</source>
        <translation>例: 年次大会</translation>
    </message>
    <message>
        <source>e.g. Biology 101 — Week 3</source>
        <translation>例: 生物学 101 — 第 3 週</translation>
    </message>
    <message>
        <source>e.g. Opening Night</source>
        <translation>例: 初日公演</translation>
    </message>
    <message>
        <source>e.g. Episode 12</source>
        <translation>例: 第 12 話</translation>
    </message>
    <message>
        <source>Optional label (e.g. Sermon)</source>
        <translation>任意のラベル（例: 説教）</translation>
    </message>
    <message>
        <source>Optional label (e.g. Keynote)</source>
        <translation>任意のラベル（例: 基調講演）</translation>
    </message>
    <message>
        <source>Optional label (e.g. Lecture)</source>
        <translation>任意のラベル（例: 講義）</translation>
    </message>
    <message>
        <source>Optional label (e.g. Act One)</source>
        <translation>任意のラベル（例: 第一幕）</translation>
    </message>
    <message>
        <source>Optional label (e.g. Interview)</source>
        <translation>任意のラベル（例: インタビュー）</translation>
    </message>
    <message>
        <source>e.g. Pastor John Mensah</source>
        <translation>例: John Mensah 牧師</translation>
    </message>
    <message>
        <source>e.g. Dr. Ada Okafor</source>
        <translation>例: Ada Okafor 博士</translation>
    </message>
    <message>
        <source>e.g. Ms. Clara Jensen</source>
        <translation>例: Clara Jensen 先生</translation>
    </message>
    <message>
        <source>e.g. Lady Macbeth</source>
        <translation>例: マクベス夫人</translation>
    </message>
    <message>
        <source>e.g. Samuel Adeyemi</source>
        <translation>例: Samuel Adeyemi</translation>
    </message>
    <message>
        <source>e.g. Senior Pastor, Grace Chapel</source>
        <translation>例: 主任牧師、グレース・チャペル</translation>
    </message>
    <message>
        <source>e.g. Chief Executive, Northwind Ltd</source>
        <translation>例: 最高経営責任者、Northwind Ltd</translation>
    </message>
    <message>
        <source>e.g. Science Teacher, Hillside School</source>
        <translation>例: 理科教師、ヒルサイド校</translation>
    </message>
    <message>
        <source>e.g. Played by Maria Lindqvist</source>
        <translation>例: 演: Maria Lindqvist</translation>
    </message>
    <message>
        <source>e.g. Founder, Brightwave Studio</source>
        <translation>例: 創業者、Brightwave Studio</translation>
    </message>
    <message>
        <source>Also add to current service</source>
        <translation>現在の礼拝にも追加</translation>
    </message>
    <message>
        <source>Also add to current event</source>
        <translation>現在のイベントにも追加</translation>
    </message>
    <message>
        <source>Also add to current lesson</source>
        <translation>現在の授業にも追加</translation>
    </message>
    <message>
        <source>Also add to current show</source>
        <translation>現在の公演にも追加</translation>
    </message>
    <message>
        <source>Also add to current episode</source>
        <translation>現在のエピソードにも追加</translation>
    </message>
    <message>
        <source>Take the order of service live from the top and auto-advance through it</source>
        <translation>礼拝プログラムを最初からライブにし、自動で進めます</translation>
    </message>
    <message>
        <source>Take the event plan live from the top and auto-advance through it</source>
        <translation>イベントプログラムを最初からライブにし、自動で進めます</translation>
    </message>
    <message>
        <source>Take the lesson plan live from the top and auto-advance through it</source>
        <translation>授業計画を最初からライブにし、自動で進めます</translation>
    </message>
    <message>
        <source>Take the running order live from the top and auto-advance through it</source>
        <translation>進行順を最初からライブにし、自動で進めます</translation>
    </message>
    <message>
        <source>Take the rundown live from the top and auto-advance through it</source>
        <translation>進行台本を最初からライブにし、自動で進めます</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>選んだ時刻に、QIV がこの礼拝プログラムを自動で本番開始します。</translation>
    </message>
    <message>
        <source>QIV will take this event plan On Air automatically at the chosen time.</source>
        <translation>選んだ時刻に、QIV がこのイベントプログラムを自動で本番開始します。</translation>
    </message>
    <message>
        <source>QIV will take this lesson plan On Air automatically at the chosen time.</source>
        <translation>選んだ時刻に、QIV がこの授業計画を自動で本番開始します。</translation>
    </message>
    <message>
        <source>QIV will take this running order On Air automatically at the chosen time.</source>
        <translation>選んだ時刻に、QIV がこの進行順を自動で本番開始します。</translation>
    </message>
    <message>
        <source>QIV will take this rundown On Air automatically at the chosen time.</source>
        <translation>選んだ時刻に、QIV がこの進行台本を自動で本番開始します。</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>教会</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>教育</translation>
    </message>
    <message>
        <source>Stage (theatre)</source>
        <translation>舞台（演劇）</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>放送</translation>
    </message>
</context>
<context>
    <name>qiv::NdiSender</name>
    <message>
        <source>NDI runtime not found — install NDI, then relaunch QIV.</source>
        <translation>NDI ランタイムが見つかりません — NDI をインストールしてから QIV を起動し直してください。</translation>
    </message>
    <message>
        <source>NDI sender could not be created.</source>
        <translation>NDI の送信を作成できませんでした。</translation>
    </message>
    <message>
        <source>NDI sender did not stop cleanly; left running to avoid a crash.</source>
        <translation>NDI の送信を正常に止められませんでした。クラッシュを避けるため動かしたままにしています。</translation>
    </message>
</context>
<context>
    <name>qiv::ObjectCanvasWidget</name>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>図形</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Jordan Ellis</source>
        <translation>Jordan Ellis</translation>
    </message>
    <message>
        <source>Senior Pastor</source>
        <translation>主任牧師</translation>
    </message>
    <message>
        <source>Welcome Home</source>
        <translation>おかえりなさい</translation>
    </message>
    <message>
        <source>Sunday Service · 10 am</source>
        <translation>主日礼拝 · 午前 10 時</translation>
    </message>
    <message>
        <source>Love God</source>
        <translation>神を愛する</translation>
    </message>
    <message>
        <source>Love people</source>
        <translation>人を愛する</translation>
    </message>
    <message>
        <source>Serve the city</source>
        <translation>街に仕える</translation>
    </message>
    <message>
        <source>Do all the good you can, by all the means you can.</source>
        <translation>できるかぎりの善を、できるかぎりの方法で。</translation>
    </message>
    <message>
        <source>Join us after the service for food and friends.</source>
        <translation>礼拝後、食事と交わりの時をご一緒にどうぞ。</translation>
    </message>
    <message>
        <source>Sunday · 4 pm · Hall B</source>
        <translation>日曜日 · 午後 4 時 · B ホール</translation>
    </message>
    <message>
        <source>Thank you for serving</source>
        <translation>ご奉仕ありがとうございます</translation>
    </message>
    <message>
        <source>Verse 1</source>
        <translation>バース 1</translation>
    </message>
    <message>
        <source>Amazing grace, how sweet the sound</source>
        <translation>アメイジング・グレイス 何と美しい響きであろうか</translation>
    </message>
    <message>
        <source>That saved a wretch like me</source>
        <translation>私のような者までも救ってくださる</translation>
    </message>
    <message>
        <source>I once was lost, but now am found</source>
        <translation>道を踏み外しさまよっていた私を</translation>
    </message>
    <message>
        <source>For God so loved the world, that he gave his only begotten Son…</source>
        <translation>神は、その独り子をお与えになったほどに、世を愛された……</translation>
    </message>
</context>
<context>
    <name>qiv::OnboardingDialog</name>
    <message>
        <source>Welcome to QIV Vavozarar</source>
        <translation>QIV Vavozarar へようこそ</translation>
    </message>
    <message>
        <source>QIV runs your service — songs, scripture, and sermon — on the audience and stage screens, and can FOLLOW along on its own by listening. This quick tour covers the dashboard&apos;s main areas. You can reopen it any time from Help → Welcome Tour.</source>
        <translation>QIV は礼拝 — 曲、聖句、説教 — を会衆とステージの画面に映し、聞き取りによって自分で追従することもできます。この短いツアーでダッシュボードの主な部分を紹介します。「ヘルプ → ようこそツアー」からいつでも開き直せます。</translation>
    </message>
    <message>
        <source>Press Ctrl+K any time to open the command palette.</source>
        <translation>Ctrl+K でいつでもコマンドパレットを開けます。</translation>
    </message>
    <message>
        <source>Library &amp; service plan</source>
        <translation>ライブラリ &amp; 礼拝プログラム</translation>
    </message>
    <message>
        <source>The left rail is your LIBRARY of songs and scripture. Drag an item — or click the + — to add it to the CUE PLAN (your run sheet, top to bottom). Make a new song with paste-the-lyrics (File → New Song); QIV auto-splits it into Verse / Chorus / Bridge.</source>
        <translation>左のレールは曲と聖句の「ライブラリ」です。項目をドラッグするか + をクリックすると「進行表」（上から順の進行表）に追加されます。歌詞を貼り付けて新しい曲を作ると（ファイル → 新しい曲）、QIV がバース / コーラス / ブリッジに自動で分けます。</translation>
    </message>
    <message>
        <source>Right-click a library song to Edit it, or Import ChordPro / ProRevozoruv / CCLI / QIV V1.</source>
        <translation>ライブラリの曲を右クリックすると編集でき、ChordPro / ProRevozoruv / CCLI / QIV V1 から取り込むこともできます。</translation>
    </message>
    <message>
        <source>Going live</source>
        <translation>ライブに出す</translation>
    </message>
    <message>
        <source>Single-click a cue or a slide tile to take it LIVE to the audience instantly. The big PROGRAM monitor on the right shows exactly what the congregation sees. Use CLEAR / BLACK to cut a screen, and AUD / STG to enable each output.</source>
        <translation>キューやスライドのタイルを 1 回クリックすると、すぐに会衆へ「ライブ」表示されます。右の大きな「プログラム」モニターには会衆が見ているものがそのまま映ります。「クリア / ブラック」で画面を消し、「会衆 / ステージ」で各出力を有効にします。</translation>
    </message>
    <message>
        <source>The program monitor, NDI feed and recording all mirror the audience theme — what you see is what they get.</source>
        <translation>プログラムモニター、NDI 出力、録画はすべて会衆用のテーマと同じです — 見えているとおりに届きます。</translation>
    </message>
    <message>
        <source>AI auto-follow</source>
        <translation>AI 自動追従</translation>
    </message>
    <message>
        <source>Press LISTENING to start detection. QIV transcribes the mic and follows along: it matches sung LYRICS to your songs and advances slides, and detects Bible references the moment they&apos;re spoken. It listens on this computer with the built-in English model, or with a Whisper model placed in the models folder; Detection settings name the engine and offer Deepgram (cloud).</source>
        <translation>「聞き取り中」を押すと検出が始まります。QIV はマイクを文字起こしして追従します: 歌われた「歌詞」を曲と照合してスライドを進め、聖書箇所が口にされた瞬間にそれを検出します。このコンピューター上で内蔵の英語モデル、または models フォルダーに置いた Whisper モデルで聞き取ります。検出設定にはエンジン名が表示され、Deepgram（クラウド）も選べます。</translation>
    </message>
    <message>
        <source>Auto mode handles both songs and scripture; switch to SONG or BIBLE to focus one.</source>
        <translation>自動モードは曲と聖句の両方を扱います。どちらかに絞るには「曲」または「聖書」に切り替えます。</translation>
    </message>
    <message>
        <source>Acoustic song ID + tap-to-learn</source>
        <translation>音による曲判定 + タップで学習</translation>
    </message>
    <message>
        <source>In Detection settings → Song Bank, add your own recordings so QIV recognizes a song by sound (great for original and studio tracks). To make slides follow one precisely, right-click the song → Learn Timing, play the recording, and tap once at each slide — it then follows itself on playback.</source>
        <translation>「検出設定 → ソングバンク」に自分たちの録音を追加すると、QIV は音で曲を認識します（オリジナル曲やスタジオ音源に最適）。スライドを正確に追従させるには、曲を右クリック → タイミングを学習 を選び、録音を再生して各スライドで 1 回タップします — 以後は再生に合わせて自動で進みます。</translation>
    </message>
    <message>
        <source>Live band singing? Lyric-following handles that automatically — no timing needed.</source>
        <translation>バンドが生で歌う場合は？ 歌詞の追従が自動で対応します — タイミングは不要です。</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>聖句</translation>
    </message>
    <message>
        <source>Say a reference (&quot;John 3:16&quot;) and it displays; say &quot;verse 10, verse 11&quot; and it advances within the chapter. The BIBLE tab has search, passages and multiple translations.</source>
        <translation>箇所（「John 3:16」）を言うと表示され、「verse 10, verse 11」と言うと章の中で進みます。「聖書」タブには検索、箇所、複数の訳があります。</translation>
    </message>
    <message>
        <source>Settings → auto-program lets confident references display without a confirm tap.</source>
        <translation>設定 → 自動表示 で、確実な箇所は確認のタップなしで表示されます。</translation>
    </message>
    <message>
        <source>Themes &amp; looks</source>
        <translation>テーマ &amp; ルック</translation>
    </message>
    <message>
        <source>Style the audience output in THEME / LOOKS — fonts, colors, backgrounds, alignment — per content type (lyrics vs scripture). A cue can carry its own theme. Right-click the program monitor to pick a neutral backdrop just for your monitor.</source>
        <translation>会衆用出力のスタイルは「テーマ / ルック」で設定します — フォント、色、背景、配置 — コンテンツの種類（歌詞か聖句か）ごとに。キューは独自のテーマを持てます。プログラムモニターを右クリックすると、自分のモニターだけの無地の背景を選べます。</translation>
    </message>
    <message>
        <source>Looks let you switch a whole visual scene (theme + layers) with one click.</source>
        <translation>ルックを使うと、映像の場面全体（テーマ + レイヤー）をワンクリックで切り替えられます。</translation>
    </message>
    <message>
        <source>Record &amp; AI sermon notes</source>
        <translation>録画 &amp; AI 説教ノート</translation>
    </message>
    <message>
        <source>REC captures the sermon: the words, a chapter mark for each cue, and the audio as a WAV from the listening microphone (REC starts listening if it&apos;s off). Right-click REC for &apos;Transcript only&apos; if you don&apos;t need the audio. Afterwards, Past Recordings can export the transcript (TXT/SRT) and generate AI SERMON NOTES — theme, key scriptures, main points and summary — saved as a text file.</source>
        <translation>「録画」で説教を記録します: 言葉、キューごとのチャプターマーク、聞き取り用マイクの音声（WAV）です（聞き取りがオフなら「録画」がオンにします）。音声が不要なら「録画」を右クリックして「文字起こしのみ」を選びます。後で「過去の録画」から文字起こし（TXT/SRT）を書き出したり、AI 説教ノート — テーマ、主な聖句、要点、まとめ — を作ってテキストファイルに保存したりできます。</translation>
    </message>
    <message>
        <source>The transcript is captured whenever detection is running during a recording.</source>
        <translation>録画中に検出が動いていれば、文字起こしも記録されます。</translation>
    </message>
    <message>
        <source>Outputs, NDI &amp; streaming</source>
        <translation>出力、NDI &amp; 配信</translation>
    </message>
    <message>
        <source>In Screen Setup, map physical displays to outputs (audience / stage). QIV can send the program as NDI to OBS/vMix, record or stream it via RTMP, and take camera / DeckLink SDI / NDI as a video input. Download optional models and Bible packs from Extras Download.</source>
        <translation>「画面設定」で実際のディスプレイを出力（会衆 / ステージ）に割り当てます。QIV はプログラムを NDI で OBS/vMix に送ったり、RTMP で録画・配信したりでき、カメラ / DeckLink SDI / NDI をビデオ入力として使えます。追加のモデルや聖書パックは「追加コンテンツのダウンロード」から入手できます。</translation>
    </message>
    <message>
        <source>No second monitor? Disable an output and QIV previews it internally so you can rehearse.</source>
        <translation>2 台目のモニターがない場合は、出力を無効にすると QIV が内部でプレビューするので、リハーサルができます。</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>qiv::OpenSourceLicensesDialog</name>
    <message>
        <source>Open Source Licenses</source>
        <translation>オープンソースライセンス</translation>
    </message>
    <message>
        <source>QIV Vavozarar includes the following third-party software.</source>
        <translation>QIV Vavozarar には次のサードパーティー製ソフトウェアが含まれています。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>The licence notices are missing from this copy of QIV Vavozarar — reinstall it to restore them.</source>
        <translation>この QIV Vavozarar にはライセンス表示がありません。再インストールして復元してください。</translation>
    </message>
</context>
<context>
    <name>qiv::OperatorVoiceController</name>
    <message>
        <source>Voice commands need on-device Whisper, which this build doesn&apos;t include.</source>
        <translation>音声コマンドにはこのコンピューター上の Whisper が必要ですが、このビルドには含まれていません。</translation>
    </message>
    <message>
        <source>Voice commands need a Whisper model. Choose one in Detection Settings.</source>
        <translation>音声コマンドには Whisper モデルが必要です。検出設定で選んでください。</translation>
    </message>
    <message>
        <source>The voice-command model could not be loaded.</source>
        <translation>音声コマンドのモデルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>音声コマンド用のマイクを開けませんでした。接続されていて、検出設定で選ばれているか確認してください。</translation>
    </message>
    <message>
        <source>Heard:</source>
        <translation>聞き取り:</translation>
    </message>
</context>
<context>
    <name>qiv::OutputKindLabel</name>
    <message>
        <source>not connected</source>
        <translation>未接続</translation>
    </message>
</context>
<context>
    <name>qiv::OutputPanel</name>
    <message>
        <source>Watch what any screen is sending out. Watching never changes what is live or streamed.</source>
        <translation>どの画面が何を出力しているかを見ます。見るだけでライブや配信の内容が変わることはありません。</translation>
    </message>
    <message>
        <source>TIMERS</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>マクロ</translation>
    </message>
    <message>
        <source>LANES</source>
        <translation>レーン</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>ゾーン</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>キュー</translation>
    </message>
    <message>
        <source>SHOW</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>ブラック</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Stop showing any content — clears slide, media, blanks, and quick screen.</source>
        <translation>すべての表示をやめます — スライド、メディア、ブラック、クイック画面をクリアします。</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>TAKE</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Advance to next slide (→)</source>
        <translation>次のスライドへ進む（→）</translation>
    </message>
    <message>
        <source>CLEAR TARGETS</source>
        <translation>対象をクリア</translation>
    </message>
    <message>
        <source>LAYERS</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>TXT</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Hide the slide text on the target output(s). Click again to restore.</source>
        <translation>対象の出力のスライドの文字を隠します。もう一度クリックで戻します。</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>メディア</translation>
    </message>
    <message>
        <source>Clear the media/video layer on the target output(s). Click again to restore.</source>
        <translation>対象の出力のメディア/ビデオのレイヤーをクリアします。もう一度クリックで戻します。</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>テロップ</translation>
    </message>
    <message>
        <source>Hide the lower third. Click again to bring it back.</source>
        <translation>テロップを隠します。もう一度クリックで戻します。</translation>
    </message>
    <message>
        <source>ALL CLR</source>
        <translation>全クリア</translation>
    </message>
    <message>
        <source>Clear all content layers at once (slide, media, video, lower third, messages). Tap again to restore.</source>
        <translation>すべてのコンテンツレイヤー（スライド、メディア、ビデオ、テロップ、メッセージ）を一度にクリアします。もう一度タップで戻します。</translation>
    </message>
    <message>
        <source>RESTORE</source>
        <translation>戻す</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Hard-disable every %1 output (closes its window). Distinct from CLEAR/BLACK which just blanks the lane.</source>
        <translation>%1 の出力をすべて完全に無効にします（ウィンドウを閉じます）。レーンを暗くするだけの「クリア / ブラック」とは別です。</translation>
    </message>
    <message>
        <source>Select a song cue to edit lyric presentation.</source>
        <translation>歌詞の表示を編集するには曲のキューを選んでください。</translation>
    </message>
    <message>
        <source>LYRICS</source>
        <translation>歌詞</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Lines per second. 0 leaves it on auto (matcher-driven).</source>
        <translation>1 秒あたりの行数。0 で自動（照合に従う）。</translation>
    </message>
    <message>
        <source>Save current state</source>
        <translation>現在の状態を保存</translation>
    </message>
    <message>
        <source>Capture cursor + look + blank + lane state as a new scene group</source>
        <translation>カーソル + ルック + ブラック + レーンの状態を新しいシーングループとして保存</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>シーン名</translation>
    </message>
    <message>
        <source>No scene groups defined. Use “Save current state” to capture the live cursor, look, blank, and lane state into a new scene group.</source>
        <translation>シーングループはまだありません。「現在の状態を保存」で、ライブのカーソル、ルック、ブラック、レーンの状態を新しいシーングループとして保存します。</translation>
    </message>
    <message>
        <source>ROUTE</source>
        <translation>送り先</translation>
    </message>
    <message>
        <source>Broadcast to every output (audience + stage)</source>
        <translation>すべての出力に送る（会衆 + ステージ）</translation>
    </message>
    <message>
        <source>Stage display only — operator → speaker channel</source>
        <translation>ステージディスプレイのみ — 操作者 → 話者への連絡</translation>
    </message>
    <message>
        <source>Audience only — ticker/announcement on the projector</source>
        <translation>会衆のみ — プロジェクターにテロップ/お知らせ</translation>
    </message>
    <message>
        <source>Type a quick screen message…</source>
        <translation>クイック画面のメッセージを入力…</translation>
    </message>
    <message>
        <source>Save current message as a preset</source>
        <translation>現在のメッセージをプリセットとして保存</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>プリセット名</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Quick Screen is live</source>
        <translation>クイック画面をライブ表示中</translation>
    </message>
    <message>
        <source>PRESETS</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>プリセットを削除</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>CLEAR ALL</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>（空）</translation>
    </message>
    <message>
        <source>PROGRAM</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>SPEAKER TIMER</source>
        <translation>話者タイマー</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>タイマーを停止</translation>
    </message>
    <message>
        <source>START SPEAKER TIMER</source>
        <translation>話者タイマーを開始</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>m</source>
        <translation>分</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>START</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>TIMER DISPLAY</source>
        <translation>タイマー表示</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>TIME-UP</source>
        <translation>時間切れ</translation>
    </message>
    <message>
        <source>TIME UP</source>
        <translation>時間です</translation>
    </message>
    <message>
        <source>ROUTE %1</source>
        <translation>送り先 %1</translation>
    </message>
    <message>
        <source>CURRENT CUE — AUTO-ADVANCING IN</source>
        <translation>現在のキュー — 自動送りまで</translation>
    </message>
    <message>
        <source>CURRENT CUE — manual advance only</source>
        <translation>現在のキュー — 手動送りのみ</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>ライブのキューなし</translation>
    </message>
    <message>
        <source>No cues with auto-advance set. Add one in the cue editor (per-cue &quot;Auto Advance&quot; seconds).</source>
        <translation>自動送りを設定したキューはありません。キューエディターで追加してください（キューごとの「自動送り」の秒数）。</translation>
    </message>
    <message>
        <source>AUTO-ADVANCE CUES</source>
        <translation>自動送りのキュー</translation>
    </message>
    <message>
        <source>TRANSCRIPT</source>
        <translation>文字起こし</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>RE-ID</source>
        <translation>再判定</translation>
    </message>
    <message>
        <source>TRANSCRIPT IDLE</source>
        <translation>文字起こし待機中</translation>
    </message>
    <message>
        <source>Start detection to see live transcription</source>
        <translation>検出を開始するとライブの文字起こしが表示されます</translation>
    </message>
    <message>
        <source>Sermon outline, scripture references, key points…</source>
        <translation>説教のアウトライン、聖書箇所、要点…</translation>
    </message>
    <message>
        <source>Operator scratchpad — pre-service reminders, cue tweaks, audio notes…</source>
        <translation>操作者メモ — 礼拝前の確認事項、キューの調整、音響メモ…</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>マイク切断</translation>
    </message>
    <message>
        <source>TRANSCRIPT LIVE</source>
        <translation>文字起こしライブ</translation>
    </message>
    <message>
        <source>The detection microphone is gone. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>検出用マイクが切断されました。戻るまで QIV には何も聞こえません。「停止」で聞き取りを終了します。</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>聞き取り中…</translation>
    </message>
    <message>
        <source>Play / pause (Space)</source>
        <translation>再生 / 一時停止（スペース）</translation>
    </message>
    <message>
        <source>Drag to scrub the live video</source>
        <translation>ドラッグしてライブ映像の再生位置を移動</translation>
    </message>
    <message>
        <source>Output volume — click to set. This shows the volume, not the signal level.</source>
        <translation>出力の音量 — クリックで設定。表示しているのは音量で、信号レベルではありません。</translation>
    </message>
    <message>
        <source>Loop this video</source>
        <translation>このビデオをループ</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>ミュート / ミュート解除</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1 のレベル</translation>
    </message>
    <message>
        <source>No zones yet. Open Venues (Ctrl+Shift+V), Initialize a room model, Add Zone, then Switch to this venue.</source>
        <translation>ゾーンはまだありません。会場（Ctrl+Shift+V）を開き、部屋モデルを初期化し、ゾーンを追加してから、この会場に切り替えてください。</translation>
    </message>
    <message>
        <source>Slide cuts</source>
        <translation>スライド切替</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>スクロール</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>音声なし</translation>
    </message>
    <message numerus="yes">
        <source>Trigger %n action(s)</source>
        <translation>
            <numerusform>%n 件のアクションを実行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>%n 個のゾーン</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PastRecordingsDialog</name>
    <message>
        <source>Past Recordings</source>
        <translation>過去の録画</translation>
    </message>
    <message>
        <source>PAST RECORDINGS</source>
        <translation>過去の録画</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>No recordings yet.</source>
        <translation>まだ録画はありません。</translation>
    </message>
    <message>
        <source>Hit the REC button in the toolbar to start one.</source>
        <translation>ツールバーの「録画」ボタンを押すと始まります。</translation>
    </message>
    <message>
        <source>No transcript — run detection while recording to capture it.</source>
        <translation>文字起こしなし — 録画中に検出を動かすと記録されます。</translation>
    </message>
    <message numerus="yes">
        <source>%n chapter(s)</source>
        <translation>
            <numerusform>%n チャプター</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transcript line(s)</source>
        <translation>
            <numerusform>文字起こし %n 行</numerusform>
        </translation>
    </message>
    <message>
        <source>Show the audio in the file manager</source>
        <translation>音声をファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Transcript-only — no audio file.</source>
        <translation>文字起こしのみ — 音声ファイルはありません。</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Export chapter markers as SRT / VTT.</source>
        <translation>チャプターマーカーを SRT / VTT で書き出します。</translation>
    </message>
    <message>
        <source>No chapter markers — captions would be empty.</source>
        <translation>チャプターマーカーがありません — 字幕は空になります。</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>文字起こし</translation>
    </message>
    <message>
        <source>Export the full spoken transcript as TXT + SRT.</source>
        <translation>話した内容の文字起こし全体を TXT + SRT で書き出します。</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>書き込み中…</translation>
    </message>
    <message>
        <source>AI Notes</source>
        <translation>AI ノート</translation>
    </message>
    <message>
        <source>Generate structured sermon notes from the transcript with AI, saved as a .txt.</source>
        <translation>文字起こしから AI で整理された説教ノートを作り、.txt として保存します。</translation>
    </message>
    <message>
        <source>Export Recording Captions</source>
        <translation>録画の字幕を書き出す</translation>
    </message>
    <message>
        <source>SubRip captions (*.srt);;WebVTT captions (*.vtt)</source>
        <translation>SubRip 字幕 (*.srt);;WebVTT 字幕 (*.vtt)</translation>
    </message>
    <message>
        <source>Captions saved</source>
        <translation>字幕を保存しました</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1.</source>
        <translation>%1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>Couldn&apos;t write the transcript files.</source>
        <translation>文字起こしのファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Transcript saved</source>
        <translation>文字起こしを保存しました</translation>
    </message>
    <message>
        <source>Recording has no captured transcript. Run detection while recording to capture it.</source>
        <translation>この録画には文字起こしが記録されていません。録画中に検出を動かすと記録されます。</translation>
    </message>
    <message>
        <source>Sign in to your QIV account to make AI sermon notes.</source>
        <translation>AI 説教ノートを作るには QIV アカウントにサインインしてください。</translation>
    </message>
    <message>
        <source>The recording is too short to make notes from.</source>
        <translation>録画が短すぎてノートを作れません。</translation>
    </message>
    <message>
        <source>Sign out and sign in again to refresh your QIV account.</source>
        <translation>QIV アカウントを更新するため、サインアウトしてもう一度サインインしてください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t make sermon notes. Check your internet connection and try again.</source>
        <translation>説教ノートを作れませんでした。インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Something in this recording looked like an instruction to the AI, so the QIV service refused it. If it was ordinary speech, please tell QIV support.</source>
        <translation>この録画の中に AI への指示のようなものがあったため、QIV のサービスが拒否しました。普通の話だった場合は QIV サポートにお知らせください。</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make notes right now. Try again in a moment.</source>
        <translation>QIV のサービスは今ノートを作れません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>SERMON NOTES — %1</source>
        <translation>説教ノート — %1</translation>
    </message>
    <message>
        <source>Generated by QIV from the recorded transcript.</source>
        <translation>録画の文字起こしから QIV が作成しました。</translation>
    </message>
    <message>
        <source>Couldn&apos;t save sermon notes: %1</source>
        <translation>説教ノートを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Sermon notes saved</source>
        <translation>説教ノートを保存しました</translation>
    </message>
</context>
<context>
    <name>qiv::PixabayBrowserDialog</name>
    <message>
        <source>Stock Media</source>
        <translation>ストックメディア</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Search or pick a category.</source>
        <translation>検索するか、カテゴリーを選んでください。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Pixabay: %1</source>
        <translation>Pixabay: %1</translation>
    </message>
    <message>
        <source>Added to media library: %1</source>
        <translation>メディアライブラリに追加しました: %1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>検索中…</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>結果はありません。</translation>
    </message>
    <message>
        <source>Can&apos;t create %1</source>
        <translation>%1 を作成できません</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>ダウンロード中…</translation>
    </message>
    <message>
        <source>STOCK MEDIA · PIXABAY</source>
        <translation>ストックメディア · PIXABAY</translation>
    </message>
    <message>
        <source>Stock media needs a Pixabay API key. Add it as %1 (or the QIV_PIXABAY_KEY env var) — get a free key at %2.</source>
        <translation>ストックメディアには Pixabay の API キーが必要です。%1 として (または環境変数 QIV_PIXABAY_KEY に) 追加してください。無料のキーは %2 で取得できます。</translation>
    </message>
    <message numerus="yes">
        <source>%n results — click to add to the media library.</source>
        <translation>
            <numerusform>%n 件の結果 — クリックするとメディアライブラリに追加します。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PlanningCenterDialog</name>
    <message>
        <source>Import from Planning Center</source>
        <translation>Planning Center から取り込む</translation>
    </message>
    <message>
        <source>Pull a plan&apos;s order of service in as cues. Read-only — nothing is written back to Planning Center.</source>
        <translation>プランの礼拝プログラムをキューとして取り込みます。読み取り専用 — Planning Center には何も書き戻しません。</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>Planning Center に接続しました</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Connect Planning Center</source>
        <translation>Planning Center に接続</translation>
    </message>
    <message>
        <source>Sign in with Planning Center in your browser, then return to QIV. Nothing is stored but a revocable access token.</source>
        <translation>ブラウザーで Planning Center にサインインしてから QIV に戻ってください。保存されるのは取り消し可能なアクセストークンだけです。</translation>
    </message>
    <message>
        <source>USE A PERSONAL ACCESS TOKEN INSTEAD</source>
        <translation>代わりに個人用アクセストークンを使う</translation>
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
        <translation>トークンを使う</translation>
    </message>
    <message>
        <source>Generate a token →</source>
        <translation>トークンを生成 →</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>礼拝</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Import Plan</source>
        <translation>プランを取り込む</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>接続中…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Loading plans…</source>
        <translation>プランを読み込み中…</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>取り込み中…</translation>
    </message>
    <message>
        <source>Waiting for the browser…</source>
        <translation>ブラウザーを待っています…</translation>
    </message>
    <message>
        <source>The App ID and Secret couldn&apos;t be kept on this computer.</source>
        <translation>App ID と Secret をこのコンピューターに保存できませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>%n service type(s)</source>
        <translation>
            <numerusform>%n 件の礼拝タイプ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plan(s)</source>
        <translation>
            <numerusform>%n 件のプラン</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n item(s) as a new plan.</source>
        <translation>
            <numerusform>%n 件の項目を新しいプランとして読み込みました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PowerPointImporter</name>
    <message>
        <source>Couldn&apos;t open the .pptx.</source>
        <translation>.pptx を開けませんでした。</translation>
    </message>
    <message>
        <source>No slides found in the .pptx.</source>
        <translation>.pptx にスライドが見つかりません。</translation>
    </message>
    <message>
        <source>Slide %1: %2</source>
        <translation>スライド %1: %2</translation>
    </message>
</context>
<context>
    <name>qiv::PreachingManagerDialog</name>
    <message>
        <source>Preaching Manager</source>
        <translation>説教マネージャー</translation>
    </message>
    <message>
        <source>PREACHING MANAGER</source>
        <translation>説教マネージャー</translation>
    </message>
    <message>
        <source>OUTLINE</source>
        <translation>アウトライン</translation>
    </message>
    <message>
        <source>AI ASSIST</source>
        <translation>AI アシスト</translation>
    </message>
    <message>
        <source>Outline, scripture references, key points. Saved to the presentation file.</source>
        <translation>アウトライン、聖書箇所、要点。プレゼンテーションファイルに保存されます。</translation>
    </message>
    <message>
        <source>Anthropic-assisted outline expansion. Sends only what you type below; nothing else.</source>
        <translation>Anthropic の支援でアウトラインを広げます。送るのは下に入力した内容だけで、ほかには何も送りません。</translation>
    </message>
    <message>
        <source>e.g. Hebrews 11:1-3</source>
        <translation>例: ヘブライ人への手紙 11:1-3</translation>
    </message>
    <message>
        <source>SCRIPTURE / TEXT</source>
        <translation>聖句 / 本文</translation>
    </message>
    <message>
        <source>e.g. faith as confidence</source>
        <translation>例: 確信としての信仰</translation>
    </message>
    <message>
        <source>ANGLE / THEME</source>
        <translation>切り口 / テーマ</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Append to outline</source>
        <translation>アウトラインに追加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>qiv::PreferencesDialog</name>
    <message numerus="yes">
        <source>%n chapter(s) from online Bibles are saved on this computer (%1).</source>
        <translation>
            <numerusform>オンライン聖書の %n 章がこのコンピューターに保存されています（%1）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This deletes the %n chapter(s) (%1) saved from online Bibles such as NIV or ESV. Bibles that came with QIV or that you downloaded stay. A deleted chapter downloads again the next time you open it.</source>
        <translation>
            <numerusform>NIV や ESV などのオンライン聖書から保存した %n 章（%1）を削除します。QIV に付属の聖書やダウンロードした聖書は残ります。削除した章は、次に開いたときに再びダウンロードされます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Shared Library</source>
        <translation>共有ライブラリ</translation>
    </message>
    <message>
        <source>Each computer keeps its own screens and audio devices for a venue. Pictures and videos aren&apos;t shared yet: they stay on each computer.</source>
        <translation>各コンピューターは会場ごとに自分の画面とオーディオデバイスを保持します。画像とビデオはまだ共有されず、各コンピューターに残ります。</translation>
    </message>
    <message>
        <source>Sync this computer&apos;s library</source>
        <translation>このコンピューターのライブラリを同期</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>今すぐ同期</translation>
    </message>
    <message>
        <source>It never syncs during a service: it waits until the service ends.</source>
        <translation>礼拝中は同期しません: 礼拝が終わるまで待ちます。</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>PREFERENCES</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>聖書</translation>
    </message>
    <message>
        <source>ATEM</source>
        <translation>ATEM</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>ホットキー</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>検出</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Show advanced</source>
        <translation>詳細を表示</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>qiv::PresentationDialog</name>
    <message>
        <source>Edit Presentation</source>
        <translation>プレゼンテーションを編集</translation>
    </message>
    <message>
        <source>New Presentation</source>
        <translation>新しいプレゼンテーション</translation>
    </message>
    <message>
        <source>EDIT PRESENTATION</source>
        <translation>プレゼンテーションを編集</translation>
    </message>
    <message>
        <source>NEW PRESENTATION</source>
        <translation>新しいプレゼンテーション</translation>
    </message>
    <message>
        <source>Updates Library + placed cues</source>
        <translation>ライブラリと配置済みのキューを更新</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>ライブラリに保存しました</translation>
    </message>
    <message>
        <source>Presentation title</source>
        <translation>プレゼンテーションのタイトル</translation>
    </message>
    <message>
        <source>Add Slide</source>
        <translation>スライドを追加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>変更を保存</translation>
    </message>
    <message>
        <source>Add Presentation</source>
        <translation>プレゼンテーションを追加</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Remove slide</source>
        <translation>スライドを削除</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>このスライドは画像です。画像はそのままで、発表者メモを追加できます。</translation>
    </message>
    <message>
        <source>Words on screen</source>
        <translation>画面に出す文字</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>発表者メモ</translation>
    </message>
    <message>
        <source>SLIDE %1</source>
        <translation>スライド %1</translation>
    </message>
</context>
<context>
    <name>qiv::PresetNames</name>
    <message>
        <source>Clean Text</source>
        <translation>クリーンテキスト</translation>
    </message>
    <message>
        <source>Solid Band</source>
        <translation>ソリッドバンド</translation>
    </message>
    <message>
        <source>Gradient Fade</source>
        <translation>グラデーションフェード</translation>
    </message>
    <message>
        <source>Parallel Lines</source>
        <translation>平行線</translation>
    </message>
    <message>
        <source>Rise &amp; Reveal</source>
        <translation>上昇して表示</translation>
    </message>
    <message>
        <source>Word by Word</source>
        <translation>単語ごと</translation>
    </message>
    <message>
        <source>Accent Wipe</source>
        <translation>アクセントワイプ</translation>
    </message>
    <message>
        <source>Lines Draw Out</source>
        <translation>線が伸びる</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>フェードイン</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>上昇</translation>
    </message>
    <message>
        <source>Drop in</source>
        <translation>ドロップイン</translation>
    </message>
    <message>
        <source>Slide from left</source>
        <translation>左からスライド</translation>
    </message>
    <message>
        <source>Slide from right</source>
        <translation>右からスライド</translation>
    </message>
    <message>
        <source>Wipe right</source>
        <translation>右へワイプ</translation>
    </message>
    <message>
        <source>Wipe left</source>
        <translation>左へワイプ</translation>
    </message>
    <message>
        <source>Wipe up</source>
        <translation>上へワイプ</translation>
    </message>
    <message>
        <source>Wipe down</source>
        <translation>下へワイプ</translation>
    </message>
    <message>
        <source>Emerge upward</source>
        <translation>上へ浮かび上がる</translation>
    </message>
    <message>
        <source>Emerge downward</source>
        <translation>下へ浮かび上がる</translation>
    </message>
    <message>
        <source>Emerge rightward</source>
        <translation>右へ浮かび上がる</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>ポップ</translation>
    </message>
    <message>
        <source>Grow from centre</source>
        <translation>中央から拡大</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>ぼかしから鮮明に</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>フェードアウト</translation>
    </message>
    <message>
        <source>Drop away</source>
        <translation>落ちて消える</translation>
    </message>
    <message>
        <source>Rise away</source>
        <translation>上がって消える</translation>
    </message>
    <message>
        <source>Slide to left</source>
        <translation>左へスライド</translation>
    </message>
    <message>
        <source>Slide to right</source>
        <translation>右へスライド</translation>
    </message>
    <message>
        <source>Sink downward</source>
        <translation>下へ沈む</translation>
    </message>
    <message>
        <source>Sink upward</source>
        <translation>上へ沈む</translation>
    </message>
    <message>
        <source>Sink leftward</source>
        <translation>左へ沈む</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Blur out</source>
        <translation>ぼかして消す</translation>
    </message>
    <message>
        <source>Reference Tab</source>
        <translation>参照タブ</translation>
    </message>
    <message>
        <source>Quote Card</source>
        <translation>引用カード</translation>
    </message>
    <message>
        <source>Wide Band</source>
        <translation>ワイドバンド</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>ミニマル</translation>
    </message>
    <message>
        <source>Tab Drop</source>
        <translation>タブドロップ</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>タイプライター</translation>
    </message>
    <message>
        <source>Ribbon Unfold</source>
        <translation>リボン展開</translation>
    </message>
    <message>
        <source>Reference First</source>
        <translation>参照を先に</translation>
    </message>
    <message>
        <source>Classic Bar</source>
        <translation>クラシックバー</translation>
    </message>
    <message>
        <source>Full-Width Band</source>
        <translation>全幅バンド</translation>
    </message>
    <message>
        <source>Name Bug</source>
        <translation>ネームタグ</translation>
    </message>
    <message>
        <source>Centered Card</source>
        <translation>中央カード</translation>
    </message>
    <message>
        <source>Wipe Bar</source>
        <translation>ワイプバー</translation>
    </message>
    <message>
        <source>Line Draw</source>
        <translation>ライン描画</translation>
    </message>
    <message>
        <source>Split Bar</source>
        <translation>分割バー</translation>
    </message>
    <message>
        <source>Glass Panel</source>
        <translation>ガラスパネル</translation>
    </message>
    <message>
        <source>Kinetic Type</source>
        <translation>キネティックタイプ</translation>
    </message>
    <message>
        <source>Scripture Tag</source>
        <translation>聖句タグ</translation>
    </message>
    <message>
        <source>Social Handle</source>
        <translation>SNS アカウント</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>ティッカー</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruv6Importer</name>
    <message>
        <source>Couldn&apos;t read %1 as text.</source>
        <translation>%1 をテキストとして読み取れませんでした。</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv 6 document QIV can read.</source>
        <translation>QIV が読み取れる ProRevozoruv 6 のドキュメントではありません。</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvPlaylist</name>
    <message>
        <source>Could not open %1</source>
        <translation>%1 を開けませんでした</translation>
    </message>
    <message>
        <source>That .proPlaylist has no playlist data inside it.</source>
        <translation>その .proPlaylist にはプレイリストのデータが入っていません。</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (unreadable).</source>
        <translation>ProRevozoruv のプレイリストではありません（読み取れません）。</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (no root).</source>
        <translation>ProRevozoruv のプレイリストではありません（ルートがありません）。</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvTheme</name>
    <message>
        <source>Could not open %1</source>
        <translation>%1 を開けませんでした</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv theme (unreadable).</source>
        <translation>ProRevozoruv のテーマではありません（読み取れません）。</translation>
    </message>
    <message>
        <source>No text elements in that theme.</source>
        <translation>そのテーマにはテキスト要素がありません。</translation>
    </message>
</context>
<context>
    <name>qiv::ProgramChapters</name>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
</context>
<context>
    <name>qiv::ProgramRecorder</name>
    <message>
        <source>Recording didn&apos;t start: %1</source>
        <translation>録画を開始できませんでした: %1</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>録画機能なし</translation>
    </message>
    <message>
        <source>The recording couldn&apos;t be finished: %1</source>
        <translation>録画を完了できませんでした: %1</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full.</source>
        <translation>録画を停止しました: 録画用のドライブがいっぱいです。</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes.</source>
        <translation>録画を停止しました: 録画用のドライブに書き込めなくなりました。</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. The file is saved up to %1.</source>
        <translation>録画を停止しました: 録画用のドライブがいっぱいです。ファイルは %1 まで保存されています。</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. The file is saved up to %1.</source>
        <translation>録画を停止しました: 録画用のドライブに書き込めなくなりました。ファイルは %1 まで保存されています。</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. Nothing of it could be saved.</source>
        <translation>録画を停止しました: 録画用のドライブがいっぱいです。何も保存できませんでした。</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. Nothing of it could be saved.</source>
        <translation>録画を停止しました: 録画用のドライブに書き込めなくなりました。何も保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>qiv::PropOverlayEditorDialog</name>
    <message>
        <source>Logo / Watermark</source>
        <translation>ロゴ / ウォーターマーク</translation>
    </message>
    <message>
        <source>LOGO / WATERMARK</source>
        <translation>ロゴ / ウォーターマーク</translation>
    </message>
    <message>
        <source>Show on output</source>
        <translation>出力に表示</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>画像が選ばれていません</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>画像を選択…</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>余白</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Choose Logo Image</source>
        <translation>ロゴ画像を選択</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.gif *.bmp)</translation>
    </message>
</context>
<context>
    <name>qiv::QivDocumentIO</name>
    <message>
        <source>Imported “%1” to the running order</source>
        <translation>「%1」を進行順に取り込みました</translation>
    </message>
    <message>
        <source>Imported “%1” to the Library</source>
        <translation>「%1」をライブラリに取り込みました</translation>
    </message>
    <message>
        <source>“%1” has no songs QIV could read</source>
        <translation>「%1」には QIV が読み取れる曲がありません</translation>
    </message>
    <message>
        <source>Imported theme “%1”</source>
        <translation>テーマ「%1」を取り込みました</translation>
    </message>
    <message>
        <source>Imported %1 · %2 · %3 from %4</source>
        <translation>%4 から %1 · %2 · %3 を取り込みました</translation>
    </message>
    <message>
        <source>Current Service</source>
        <translation>現在の礼拝</translation>
    </message>
    <message>
        <source>The running order at backup time</source>
        <translation>バックアップ時点の進行順</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 to Documents › QIV Vavozarar</source>
        <translation>%1 · %2 · %3 を「書類 › QIV Vavozarar」にバックアップしました</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 · %4 to Documents › QIV Vavozarar</source>
        <translation>%1 · %2 · %3 · %4 を「書類 › QIV Vavozarar」にバックアップしました</translation>
    </message>
    <message>
        <source>%1 — %2 couldn&apos;t be written</source>
        <translation>%1 — %2 を書き込めませんでした</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1</source>
        <translation>%1 に書き込めませんでした</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a staging folder</source>
        <translation>作業用フォルダーを作成できませんでした</translation>
    </message>
    <message>
        <source>a licensed translation</source>
        <translation>ライセンスのある訳</translation>
    </message>
    <message>
        <source>[%1 — licensed translation; text not exported. Open this item in QIV Vavozarar to display the text.]</source>
        <translation>[%1 — ライセンスのある訳のため本文は書き出していません。本文を表示するには QIV Vavozarar でこの項目を開いてください。]</translation>
    </message>
    <message numerus="yes">
        <source>Imported service “%1” · %n song(s)</source>
        <translation>
            <numerusform>礼拝「%1」を読み込みました · %n 曲</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>%n 曲</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>%n 件のテーマ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s)</source>
        <translation>
            <numerusform>%n 件の礼拝</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>%n 件のプレゼンテーション</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::QuickScreensDialog</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>クイック画面</translation>
    </message>
    <message>
        <source>QUICK SCREEN</source>
        <translation>クイック画面</translation>
    </message>
    <message>
        <source>Text to push</source>
        <translation>出す文字</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>送り先</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>会衆</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>ステージ</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Type a message above to start a recent shelf.</source>
        <translation>上にメッセージを入力すると、最近の一覧が作られます。</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>画面をクリア</translation>
    </message>
    <message>
        <source>Push to audience</source>
        <translation>会衆に出す</translation>
    </message>
    <message>
        <source>Push to stage</source>
        <translation>ステージに出す</translation>
    </message>
    <message>
        <source>Push to all screens</source>
        <translation>すべての画面に出す</translation>
    </message>
</context>
<context>
    <name>qiv::ReadingPlansDialog</name>
    <message>
        <source>Reading Plans</source>
        <translation>聖書通読プラン</translation>
    </message>
    <message>
        <source>READING PLANS</source>
        <translation>聖書通読プラン</translation>
    </message>
    <message>
        <source>Bible in a Year</source>
        <translation>1 年で聖書通読</translation>
    </message>
    <message>
        <source>Tandem</source>
        <translation>並行読み</translation>
    </message>
    <message>
        <source>Psalms &amp; Proverbs (30-day)</source>
        <translation>詩編 &amp; 箴言（30 日）</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>TODAY · DAY %1</source>
        <translation>今日 · %1 日目</translation>
    </message>
    <message>
        <source>Added ✓</source>
        <translation>追加しました ✓</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Add cue</source>
        <translation>キューを追加</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingExtrasSection</name>
    <message>
        <source>Save to</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>既定を使う</translation>
    </message>
    <message>
        <source>The chosen folder can&apos;t be reached (is the drive plugged in?). Recordings go to the default folder until it is back.</source>
        <translation>選んだフォルダーにアクセスできません（ドライブは接続されていますか？）。戻るまで録画は既定のフォルダーに保存されます。</translation>
    </message>
    <message>
        <source>Split files</source>
        <translation>ファイルの分割</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>しない</translation>
    </message>
    <message>
        <source>By size</source>
        <translation>サイズで</translation>
    </message>
    <message>
        <source>By length</source>
        <translation>長さで</translation>
    </message>
    <message>
        <source>A long recording is saved as several files, one after another, with nothing lost between them.</source>
        <translation>長い録画は複数のファイルに続けて保存され、その間で何も失われません。</translation>
    </message>
    <message>
        <source>Also record each screen (ISO)</source>
        <translation>各画面も録画する（ISO）</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>このフォルダーを使う</translation>
    </message>
    <message>
        <source>No screens set up yet.</source>
        <translation>まだ画面が設定されていません。</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>QIV Recordings (default)</source>
        <translation>QIV の録画（既定）</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n screen(s), each to its own file.</source>
        <translation>
            <numerusform>%n 画面をそれぞれ別のファイルに録画中です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n screen file(s).</source>
        <translation>
            <numerusform>画面のファイルを %n 件保存しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Starts and stops with Record Program. Every file begins on the same frame.</source>
        <translation>「プログラムを録画」と一緒に開始・停止します。すべてのファイルが同じフレームから始まります。</translation>
    </message>
    <message numerus="yes">
        <source>The last recording was saved as %n files.</source>
        <translation>
            <numerusform>最後の録画は %n 個のファイルとして保存されました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracks</name>
    <message>
        <source>the separate audio tracks did not open</source>
        <translation>個別の音声トラックを開けませんでした</translation>
    </message>
    <message>
        <source>couldn&apos;t put the chaptered file in place</source>
        <translation>チャプター付きのファイルを配置できませんでした</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file for chapters</source>
        <translation>チャプター用にファイルを開き直せませんでした</translation>
    </message>
    <message>
        <source>couldn&apos;t read the file for chapters</source>
        <translation>チャプター用にファイルを読み取れませんでした</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the chaptered file</source>
        <translation>チャプター付きのファイルを準備できませんでした</translation>
    </message>
    <message>
        <source>couldn&apos;t copy the streams</source>
        <translation>ストリームをコピーできませんでした</translation>
    </message>
    <message>
        <source>couldn&apos;t write the chaptered file</source>
        <translation>チャプター付きのファイルを書き込めませんでした</translation>
    </message>
    <message>
        <source>couldn&apos;t start the chaptered file</source>
        <translation>チャプター付きのファイルを開始できませんでした</translation>
    </message>
    <message>
        <source>couldn&apos;t finish the chaptered file</source>
        <translation>チャプター付きのファイルを完成できませんでした</translation>
    </message>
    <message>
        <source>the parts of the recording don&apos;t match</source>
        <translation>録画の各部分が一致しません</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracksSection</name>
    <message>
        <source>Separate audio tracks</source>
        <translation>個別の音声トラック</translation>
    </message>
    <message>
        <source>Track 1 the program mix, track 2 the microphone alone, track 3 QIV’s sound alone — for editing afterwards. Players play track 1. Recordings mark a chapter at every cue.</source>
        <translation>トラック 1 はプログラムのミックス、トラック 2 はマイクだけ、トラック 3 は QIV の音だけ — 後での編集用です。プレーヤーはトラック 1 を再生します。録画にはキューごとにチャプターが付きます。</translation>
    </message>
</context>
<context>
    <name>qiv::ReferenceScannerDialog</name>
    <message>
        <source>Drop a bulletin image here or pick a file.</source>
        <translation>ここに週報の画像をドロップするか、ファイルを選んでください。</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>聖書箇所スキャナー</translation>
    </message>
    <message>
        <source>Pick image…</source>
        <translation>画像を選択…</translation>
    </message>
    <message>
        <source>Paste text instead</source>
        <translation>代わりにテキストを貼り付け</translation>
    </message>
    <message>
        <source>Paste or type the bulletin text — references are detected as you edit.</source>
        <translation>週報のテキストを貼り付けるか入力してください — 編集しながら箇所を検出します。</translation>
    </message>
    <message numerus="yes">
        <source>%n REF(S) DETECTED</source>
        <translation>
            <numerusform>%n 件の箇所を検出</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick different…</source>
        <translation>別のものを選ぶ…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Pick image</source>
        <translation>画像を選択</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the image.</source>
        <translation>画像を読み取れませんでした。</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>スキャン中…</translation>
    </message>
    <message>
        <source>This computer can&apos;t read text from pictures: no text recognition language is installed. Install the Tesseract language data (the tesseract-ocr-eng package, or the one for your language), or paste the bulletin&apos;s text below.</source>
        <translation>このコンピューターは画像から文字を読み取れません: 文字認識の言語がインストールされていません。Tesseract の言語データ（tesseract-ocr-eng パッケージ、またはお使いの言語のもの）をインストールするか、下に週報のテキストを貼り付けてください。</translation>
    </message>
    <message>
        <source>Add as scripture cue</source>
        <translation>聖句のキューとして追加</translation>
    </message>
    <message>
        <source>REFERENCE SCANNER</source>
        <translation>聖書箇所スキャナー</translation>
    </message>
    <message>
        <source>RECOGNIZED TEXT</source>
        <translation>認識したテキスト</translation>
    </message>
</context>
<context>
    <name>qiv::ReflowEditorDialog</name>
    <message>
        <source>Reflow</source>
        <translation>組み直し</translation>
    </message>
    <message>
        <source>REFLOW</source>
        <translation>組み直し</translation>
    </message>
    <message>
        <source>(no live cue)</source>
        <translation>（ライブのキューなし）</translation>
    </message>
    <message>
        <source>Add section</source>
        <translation>セクションを追加</translation>
    </message>
    <message>
        <source>Changes save as you type.</source>
        <translation>変更は入力と同時に保存されます。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>セクション名</translation>
    </message>
    <message>
        <source>Delete this section</source>
        <translation>このセクションを削除</translation>
    </message>
</context>
<context>
    <name>qiv::RemoteApprovalBanner</name>
    <message>
        <source>Every phone that waits is listed in Preferences › Network.</source>
        <translation>待機中のスマートフォンはすべて「環境設定 › ネットワーク」に表示されます。</translation>
    </message>
    <message>
        <source>PHONE REMOTE</source>
        <translation>スマートフォンリモコン</translation>
    </message>
    <message>
        <source>Until you answer, it can do nothing.</source>
        <translation>あなたが応答するまで、何もできません。</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>Allow ‘%1’ to control QIV?</source>
        <translation>「%1」に QIV の操作を許可しますか？</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>ほか %1 件</translation>
    </message>
</context>
<context>
    <name>qiv::RemotePhonesPanel</name>
    <message>
        <source>Phone remote</source>
        <translation>スマートフォンリモコン</translation>
    </message>
    <message>
        <source>Let phones connect (QIV Vavozarar Remote)</source>
        <translation>スマートフォンからの接続を許可（QIV Vavozarar Remote）</translation>
    </message>
    <message>
        <source>Off closes every phone’s connection.</source>
        <translation>オフにすると、すべてのスマートフォンの接続を閉じます。</translation>
    </message>
    <message>
        <source>Approve new phones automatically</source>
        <translation>新しいスマートフォンを自動で承認</translation>
    </message>
    <message>
        <source>Any phone on this network could then control QIV.</source>
        <translation>このネットワーク上のどのスマートフォンでも QIV を操作できるようになります。</translation>
    </message>
    <message>
        <source>A phone is recognised by its network address — if it gets a new one, it asks again.</source>
        <translation>スマートフォンはネットワークアドレスで識別されます — アドレスが変わると、もう一度確認を求めます。</translation>
    </message>
    <message>
        <source>Waiting for approval</source>
        <translation>承認待ち</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>Approved phones</source>
        <translation>承認済みのスマートフォン</translation>
    </message>
    <message>
        <source>No phones approved yet.</source>
        <translation>承認済みのスマートフォンはまだありません。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Turned away this session</source>
        <translation>このセッションで拒否</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvEngine</name>
    <message>
        <source>Lower Third — Static</source>
        <translation>テロップ — 静止</translation>
    </message>
    <message>
        <source>Lower Third — Animated</source>
        <translation>テロップ — アニメーション</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvWindow</name>
    <message>
        <source>Vavozarar View</source>
        <translation>Vavozarar ビュー</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>The audience screen is black.</source>
        <translation>会衆の画面はブラックです。</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>発表者メモ</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Follow by voice</source>
        <translation>声で追従</translation>
    </message>
    <message>
        <source>Advance the slides as you talk through your notes. Start listening first.</source>
        <translation>メモに沿って話すとスライドが進みます。先に聞き取りを開始してください。</translation>
    </message>
    <message>
        <source>Notes size</source>
        <translation>メモのサイズ</translation>
    </message>
    <message>
        <source>Smaller notes</source>
        <translation>メモを小さく</translation>
    </message>
    <message>
        <source>Larger notes</source>
        <translation>メモを大きく</translation>
    </message>
    <message>
        <source>Nothing on screen</source>
        <translation>画面には何もありません</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>スライド %1 / %2</translation>
    </message>
    <message>
        <source>No notes for this slide.</source>
        <translation>このスライドにメモはありません。</translation>
    </message>
    <message>
        <source>SEARCHING</source>
        <translation>探索中</translation>
    </message>
    <message>
        <source>FOLLOWING</source>
        <translation>追従中</translation>
    </message>
    <message>
        <source>OFF SCRIPT</source>
        <translation>原稿外</translation>
    </message>
    <message>
        <source>No timer running</source>
        <translation>動いているタイマーはありません</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>%1 超過</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>次まで %1</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpDestination</name>
    <message>
        <source>the server refused the stream — check the stream key</source>
        <translation>サーバーが配信を拒否しました — ストリームキーを確認してください</translation>
    </message>
    <message>
        <source>the WHIP server refused the stream or the WebRTC connection failed — check the address and token</source>
        <translation>WHIP サーバーが配信を拒否したか、WebRTC の接続に失敗しました — アドレスとトークンを確認してください</translation>
    </message>
    <message>
        <source>the server refused the stream</source>
        <translation>サーバーが配信を拒否しました</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>このビルドの FFmpeg には SRT がありません（libsrt 付きで再ビルドが必要です）</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no WHIP (it needs rebuilding with the whip muxer)</source>
        <translation>このビルドの FFmpeg には WHIP がありません（whip マルチプレクサー付きで再ビルドが必要です）</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the stream</source>
        <translation>配信を準備できませんでした</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>映像の準備に失敗しました</translation>
    </message>
    <message>
        <source>audio setup failed</source>
        <translation>音声の準備に失敗しました</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>再接続をあきらめました</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpStreamOutput</name>
    <message>
        <source>no %1 encoder opened on this PC (%2)</source>
        <translation>この PC では %1 エンコーダーを開けませんでした（%2）</translation>
    </message>
    <message>
        <source>Destination %1</source>
        <translation>配信先 %1</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — RTMP here carries H.264 only; give this destination its own H.264 output</source>
        <translation>この配信先はこのコーデックを受け付けません — ここでの RTMP は H.264 のみです。この配信先に専用の H.264 出力を割り当ててください</translation>
    </message>
    <message>
        <source>this PC couldn&apos;t start its encoder — %1</source>
        <translation>この PC でエンコーダーを開始できませんでした — %1</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no Opus encoder for WHIP</source>
        <translation>このビルドの FFmpeg には WHIP 用の Opus エンコーダーがありません</translation>
    </message>
</context>
<context>
    <name>qiv::SceneGoLiveQuestion</name>
    <message>
        <source>Go live now?</source>
        <translation>今すぐ配信を開始しますか？</translation>
    </message>
    <message>
        <source>Scene “%1” has switched. Going live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>シーン「%1」に切り替わりました。配信開始には配信パネルの配信先と設定を使います。</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>今はしない</translation>
    </message>
</context>
<context>
    <name>qiv::ScreenSetupDialog</name>
    <message>
        <source>Stage Layout</source>
        <translation>ステージレイアウト</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>%1° left</source>
        <translation>左 %1°</translation>
    </message>
    <message>
        <source>%1° right</source>
        <translation>右 %1°</translation>
    </message>
    <message>
        <source>Pick your headphones in the Headphones row first.</source>
        <translation>先に「ヘッドホン」の行でヘッドホンを選んでください。</translation>
    </message>
    <message>
        <source>The headphones aren’t connected — plug them in, or pick them again in the Headphones row.</source>
        <translation>ヘッドホンが接続されていません — 接続するか、「ヘッドホン」の行で選び直してください。</translation>
    </message>
    <message>
        <source>The headphones’ outputs are taken by %1 — move it to another output.</source>
        <translation>ヘッドホンの出力は %1 が使っています — そちらを別の出力に移してください。</translation>
    </message>
    <message>
        <source>The headphones aren’t routed yet — pick their device and free outputs first.</source>
        <translation>ヘッドホンの送り先がまだ決まっていません — 先にデバイスと空いている出力を選んでください。</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>ヘッドホン</translation>
    </message>
    <message>
        <source>Front-of-house</source>
        <translation>メインスピーカー</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>ステージモニター</translation>
    </message>
    <message>
        <source>default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Screen Setup</source>
        <translation>画面設定</translation>
    </message>
    <message>
        <source>Assign each output to a physical display, or leave unassigned to run windowed.</source>
        <translation>各出力を実際のディスプレイに割り当てます。割り当てなければウィンドウで表示します。</translation>
    </message>
    <message>
        <source>Identify: Screens</source>
        <translation>識別: 画面</translation>
    </message>
    <message>
        <source>Flash a number on each connected display.</source>
        <translation>接続された各ディスプレイに番号を表示します。</translation>
    </message>
    <message>
        <source>Identify: Outputs</source>
        <translation>識別: 出力</translation>
    </message>
    <message>
        <source>Flash each assigned output&apos;s role on its display.</source>
        <translation>割り当てた各出力の役割をそのディスプレイに表示します。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Click to choose where this screen goes</source>
        <translation>クリックしてこの画面の出力先を選択</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source> · primary</source>
        <translation> · メイン</translation>
    </message>
    <message>
        <source>  ADVANCED — RENDERER · NDI</source>
        <translation>  詳細 — レンダラー · NDI</translation>
    </message>
    <message>
        <source>Out %1</source>
        <translation>出力 %1</translation>
    </message>
    <message>
        <source>Which outputs of the device this feed uses</source>
        <translation>この送りがデバイスのどの出力を使うか</translation>
    </message>
    <message>
        <source>Stereo pair</source>
        <translation>ステレオペア</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>モノラル</translation>
    </message>
    <message>
        <source>Test tone</source>
        <translation>テストトーン</translation>
    </message>
    <message>
        <source>Plays a 2-second 1 kHz tone on these outputs only, so you can hear where they go.</source>
        <translation>この出力だけに 2 秒間 1 kHz のトーンを流し、どこにつながっているか聞いて確かめられます。</translation>
    </message>
    <message>
        <source>That output isn’t routed yet — pick a device and free outputs first.</source>
        <translation>その出力の送り先がまだ決まっていません — 先にデバイスと空いている出力を選んでください。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Test voice</source>
        <translation>テスト音声</translation>
    </message>
    <message>
        <source>OUTPUT ROUTING</source>
        <translation>出力のルーティング</translation>
    </message>
    <message>
        <source>Spatial Audio</source>
        <translation>空間オーディオ</translation>
    </message>
    <message>
        <source>Hear the service in headphones as if you were in the room. The speakers aren&apos;t affected.</source>
        <translation>ヘッドホンで、会場にいるかのように礼拝を聞けます。スピーカーには影響しません。</translation>
    </message>
    <message>
        <source>Assigned device not connected</source>
        <translation>割り当てたデバイスが接続されていません</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>システムの既定</translation>
    </message>
    <message>
        <source>Congregation speakers — media and video audio.</source>
        <translation>会衆用スピーカー — メディアとビデオの音声。</translation>
    </message>
    <message>
        <source>Stage wedge / IEM feed. The same cue, its own device.</source>
        <translation>ステージの返し / イヤモニ用の送り。同じキューを専用のデバイスで。</translation>
    </message>
    <message>
        <source>Where the spatial mix plays</source>
        <translation>空間ミックスを流す場所</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>通訳</translation>
    </message>
    <message>
        <source>No device</source>
        <translation>デバイスなし</translation>
    </message>
    <message>
        <source>In the headphones:</source>
        <translation>ヘッドホンで:</translation>
    </message>
    <message>
        <source>Choose where this language sounds in the headphones</source>
        <translation>この言語をヘッドホンのどこで鳴らすかを選択</translation>
    </message>
    <message>
        <source>Plays a short sound in the headphones from where the slider points. Move the slider while it plays.</source>
        <translation>スライダーが指す方向から、ヘッドホンに短い音を流します。鳴っている間にスライダーを動かせます。</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 を削除</translation>
    </message>
    <message>
        <source>Language code (es, fr, yo…)</source>
        <translation>言語コード（es、fr、yo…）</translation>
    </message>
    <message>
        <source>Add language</source>
        <translation>言語を追加</translation>
    </message>
    <message>
        <source>Use a language code: letters, digits and “-”, at most 16.</source>
        <translation>言語コードを使ってください: 英字、数字、「-」で 16 文字まで。</translation>
    </message>
    <message>
        <source>%1 is already listed.</source>
        <translation>%1 はすでに一覧にあります。</translation>
    </message>
    <message>
        <source>Routing only — QIV does not record an interpreter&apos;s microphone.</source>
        <translation>ルーティングのみ — QIV は通訳者のマイクを録音しません。</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>ステージ</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>会衆</translation>
    </message>
    <message>
        <source>Windowed — no display assigned</source>
        <translation>ウィンドウ — ディスプレイ未割り当て</translation>
    </message>
    <message>
        <source>Remove this output</source>
        <translation>この出力を削除</translation>
    </message>
    <message>
        <source>Screen Color</source>
        <translation>画面の色</translation>
    </message>
    <message>
        <source>NDI — “%1” on the network</source>
        <translation>NDI — ネットワーク上の「%1」</translation>
    </message>
    <message>
        <source>Spout — “%1” on this PC</source>
        <translation>Spout — この PC 上の「%1」</translation>
    </message>
    <message>
        <source>Not in use — nothing opens</source>
        <translation>未使用 — 何も開きません</translation>
    </message>
    <message>
        <source>Windowed — a window on this PC</source>
        <translation>ウィンドウ — この PC 上のウィンドウ</translation>
    </message>
    <message>
        <source>Spout — share with apps on this PC</source>
        <translation>Spout — この PC 上のアプリと共有</translation>
    </message>
    <message>
        <source>NDI — send over the network</source>
        <translation>NDI — ネットワークで送信</translation>
    </message>
    <message>
        <source>TRANSPARENCY</source>
        <translation>透過</translation>
    </message>
    <message>
        <source>An ordinary feed draws on black, which a switcher cannot key. Sent with transparency, whatever this screen&apos;s Look does not draw comes through clear, so the switcher lays it over camera.</source>
        <translation>通常の送りは黒の上に描かれるため、スイッチャーでキーをかけられません。透過付きで送ると、この画面のルックが描かない部分は透明になり、スイッチャーでカメラ映像の上に重ねられます。</translation>
    </message>
    <message>
        <source>Off — draw on black</source>
        <translation>オフ — 黒の上に描く</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>ストレート</translation>
    </message>
    <message>
        <source>Premultiplied</source>
        <translation>プリマルチプライド</translation>
    </message>
    <message>
        <source>Most NDI receivers expect Straight. Choose Premultiplied only if yours asks for it — soft edges will key too dark otherwise.</source>
        <translation>ほとんどの NDI 受信側はストレートを想定しています。受信側が求める場合だけプリマルチプライドを選んでください — そうでないと柔らかい縁が暗くキーイングされます。</translation>
    </message>
    <message>
        <source>Send audio</source>
        <translation>音声を送る</translation>
    </message>
    <message>
        <source>Carries the program sound with this screen — QIV’s sound and the stream input, as the Stream panel mixes them.</source>
        <translation>この画面と一緒にプログラムの音声を送ります — 配信パネルでミックスしたとおりの、QIV の音と配信の入力です。</translation>
    </message>
    <message>
        <source>Follow the live layout</source>
        <translation>ライブのレイアウトに従う</translation>
    </message>
    <message>
        <source>Leave this following the live layout unless this screen needs its own.</source>
        <translation>この画面に専用のレイアウトが必要でない限り、ライブのレイアウトに従うままにしてください。</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>ハードウェア</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Corner Pin</source>
        <translation>コーナーピン</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>Stage Theme</source>
        <translation>ステージのテーマ</translation>
    </message>
    <message>
        <source>STAGE THEME</source>
        <translation>ステージのテーマ</translation>
    </message>
    <message>
        <source>Override the theme for this stage output. Useful when the speaker confidence monitor needs larger text, simplified layout, or a different colour scheme than the audience.</source>
        <translation>このステージ出力のテーマを上書きします。話者の確認モニターに、会衆とは違う大きな文字、簡単なレイアウト、別の配色が必要なときに便利です。</translation>
    </message>
    <message>
        <source>Same as Audience</source>
        <translation>会衆と同じ</translation>
    </message>
    <message>
        <source>DISPLAY MODE</source>
        <translation>表示モード</translation>
    </message>
    <message>
        <source>Recommended for multi-display rigs.</source>
        <translation>複数ディスプレイの構成におすすめ。</translation>
    </message>
    <message>
        <source>Removed “%1”</source>
        <translation>「%1」を削除しました</translation>
    </message>
    <message>
        <source>Test Patterns…</source>
        <translation>テストパターン…</translation>
    </message>
    <message>
        <source>Flashes a test pattern on the selected output&apos;s assigned display.</source>
        <translation>選んだ出力に割り当てたディスプレイにテストパターンを表示します。</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>名前を変更…</translation>
    </message>
    <message>
        <source>Add to the %1 role: a new screen with its own content, or another destination for the screen you already have.</source>
        <translation>%1の役割に追加: 独自の内容を持つ新しい画面、または既存の画面の別の出力先。</translation>
    </message>
    <message>
        <source>New screen — its own layers and theme</source>
        <translation>新しい画面 — 独自のレイヤーとテーマ</translation>
    </message>
    <message>
        <source>Another output — same content, second destination</source>
        <translation>別の出力 — 同じ内容、2 つ目の出力先</translation>
    </message>
    <message>
        <source>Turn every %1 output on or off</source>
        <translation>%1の出力をすべてオン/オフ</translation>
    </message>
    <message>
        <source>Turned every %1 output on</source>
        <translation>%1の出力をすべてオンにしました</translation>
    </message>
    <message>
        <source>Turned every %1 output off</source>
        <translation>%1の出力をすべてオフにしました</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>ASPECT RATIO</source>
        <translation>アスペクト比</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>単独</translation>
    </message>
    <message>
        <source>Single: this output shows the whole picture.</source>
        <translation>単独: この出力は映像全体を表示します。</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>ミラー</translation>
    </message>
    <message>
        <source>Mirror: this output shows the same picture as the others.</source>
        <translation>ミラー: この出力はほかと同じ映像を表示します。</translation>
    </message>
    <message>
        <source>Grouped</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Grouped: this output shows one slice of the picture. Set which slice below.</source>
        <translation>グループ: この出力は映像の一部分を表示します。どの部分かを下で設定します。</translation>
    </message>
    <message>
        <source>stage</source>
        <translation>ステージ</translation>
    </message>
    <message>
        <source>audience</source>
        <translation>会衆</translation>
    </message>
    <message>
        <source>Pick a second %1 display.</source>
        <translation>2 台目の%1ディスプレイを選んでください。</translation>
    </message>
    <message>
        <source>No other display is connected.</source>
        <translation>ほかのディスプレイが接続されていません。</translation>
    </message>
    <message>
        <source>Fewer / earlier</source>
        <translation>少なく / 前へ</translation>
    </message>
    <message>
        <source>More / later</source>
        <translation>多く / 後へ</translation>
    </message>
    <message>
        <source>SPLIT SLICE</source>
        <translation>分割の区画</translation>
    </message>
    <message>
        <source>Slice %1 / %2</source>
        <translation>区画 %1 / %2</translation>
    </message>
    <message>
        <source>HORIZONTAL</source>
        <translation>横</translation>
    </message>
    <message>
        <source>VERTICAL</source>
        <translation>縦</translation>
    </message>
    <message>
        <source>Pan X</source>
        <translation>パン X</translation>
    </message>
    <message>
        <source>Pan Y</source>
        <translation>パン Y</translation>
    </message>
    <message>
        <source>Edge blend</source>
        <translation>エッジブレンド</translation>
    </message>
    <message>
        <source>Edge blend %1% softens inner boundaries.</source>
        <translation>エッジブレンド %1% で内側の境界をなめらかにします。</translation>
    </message>
    <message>
        <source>Hard-cut at slice boundaries.</source>
        <translation>区画の境界ではっきり切ります。</translation>
    </message>
    <message>
        <source>Configure other group displays similarly.</source>
        <translation>グループのほかのディスプレイも同じように設定してください。</translation>
    </message>
    <message>
        <source>Split with its mirror displays (the older wall setting): this display is slice 1 of %1.</source>
        <translation>ミラーのディスプレイと分割（以前のウォール設定）: このディスプレイは %1 区画のうち 1 番目です。</translation>
    </message>
    <message>
        <source>Press Grouped to set this display&apos;s slice here; its mirror displays then show the whole picture. To split across more displays, add them with + → Another output and set each to Grouped.</source>
        <translation>「グループ」を押すと、このディスプレイの区画をここで設定できます。ミラーのディスプレイは映像全体を表示するようになります。より多くのディスプレイに分割するには、+ → 別の出力 で追加し、それぞれを「グループ」にしてください。</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Not routed</source>
        <translation>未ルーティング</translation>
    </message>
    <message>
        <source>The front-of-house device</source>
        <translation>メインスピーカーのデバイス</translation>
    </message>
    <message>
        <source>(missing — %1…)</source>
        <translation>（見つかりません — %1…）</translation>
    </message>
    <message>
        <source>%1: its audio device isn’t connected — silent.</source>
        <translation>%1: オーディオデバイスが接続されていません — 無音です。</translation>
    </message>
    <message>
        <source>%1: outputs %2 don’t exist on that device (it has %3) — silent.</source>
        <translation>%1: そのデバイスには出力 %2 がありません（%3 個のみ）— 無音です。</translation>
    </message>
    <message>
        <source>%1: those outputs are already used by %2 — silent.</source>
        <translation>%1: その出力はすでに %2 が使っています — 無音です。</translation>
    </message>
    <message>
        <source>%1: too many zones or languages — not routed.</source>
        <translation>%1: ゾーンまたは言語が多すぎます — ルーティングしていません。</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>ゾーン</translation>
    </message>
    <message>
        <source>Each zone plays only on its own outputs, delayed to line up with the main speakers. A zone with no outputs is silent.</source>
        <translation>各ゾーンは自分の出力だけで鳴り、メインスピーカーと揃うよう遅延がかかります。出力のないゾーンは無音です。</translation>
    </message>
    <message>
        <source>Headphones: Off — pick your headphones in that row to hear Spatial Audio.</source>
        <translation>ヘッドホン: オフ — 空間オーディオを聞くには、その行でヘッドホンを選んでください。</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>画面</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>RENDERER</source>
        <translation>描画</translation>
    </message>
    <message>
        <source>Draw without the graphics card</source>
        <translation>グラフィックカードを使わずに描画</translation>
    </message>
    <message>
        <source>Slower, and it fixes an output that is black, torn or flickering on a machine whose graphics driver cannot be trusted. Takes effect when QIV Vavozarar restarts.</source>
        <translation>遅くなりますが、グラフィックドライバーが信頼できないコンピューターで出力が黒くなる、乱れる、ちらつく問題を直せます。QIV Vavozarar の再起動後に有効になります。</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Run the NDI install step, then relaunch QIV.</source>
        <translation>NDI SDK がインストールされていません。NDI のインストール手順を実行してから QIV を再起動してください。</translation>
    </message>
    <message>
        <source>Any screen can be an NDI feed: select it on the left, click its destination box, and choose NDI. It is sent under that screen&apos;s name, stage screens included.</source>
        <translation>どの画面も NDI 出力にできます。左で画面を選び、出力先ボックスをクリックして NDI を選んでください。ステージディスプレイも含め、その画面の名前で送信されます。</translation>
    </message>
    <message>
        <source>Overlay source with transparency</source>
        <translation>透過付きオーバーレイソース</translation>
    </message>
    <message>
        <source>Lower thirds and logo only, on a transparent background, for vMix, OBS, ATEM or TriCaster. Appears as &quot;%1&quot;.</source>
        <translation>テロップとロゴのみを透明な背景で送ります（vMix、OBS、ATEM、TriCaster 向け）。「%1」として表示されます。</translation>
    </message>
    <message>
        <source>COLOR ADJUSTMENTS</source>
        <translation>色の調整</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Reset brightness, saturation, and contrast to identity.</source>
        <translation>明るさ、彩度、コントラストを初期値に戻します。</translation>
    </message>
    <message>
        <source>Corner-pin keystone correction</source>
        <translation>四隅の台形補正</translation>
    </message>
    <message>
        <source>Drag the four corner handles to keystone-correct the projected image. Hold ⇧ while dragging for fine adjustment.</source>
        <translation>四隅のハンドルをドラッグして、投影された映像の台形ゆがみを補正します。⇧ を押しながらドラッグすると微調整できます。</translation>
    </message>
    <message>
        <source>LAYER VISIBILITY</source>
        <translation>レイヤーの表示</translation>
    </message>
    <message>
        <source>Hide compositor layers on this output without touching the rest of the video tree. Stage display use case: hide media + bible so the operator sees clean lyrics over a black backdrop while the audience screen renders the full scene.</source>
        <translation>映像の他の部分に触れずに、この出力のレイヤーを非表示にします。ステージディスプレイの例：メディアと聖書を隠せば、会衆用の画面が全体を映している間も、オペレーターは黒い背景にすっきりした歌詞だけを見られます。</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>メディア</translation>
    </message>
    <message>
        <source>Photos / motion loops / videos. Hide on stage outputs to keep operator notes uncluttered.</source>
        <translation>写真 / モーションループ / 動画。ステージ出力では隠すと、メモが見やすくなります。</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Inline message overlays (V1 message routes).</source>
        <translation>画面上のメッセージ（V1 メッセージルート）。</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>プロップ</translation>
    </message>
    <message>
        <source>Lower-thirds, scripture references, sermon title cards.</source>
        <translation>テロップ、聖書箇所、説教タイトル。</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>聖書</translation>
    </message>
    <message>
        <source>Scripture text. Hide on stage if the verse is delivered through a separate prompter.</source>
        <translation>聖句。聖句を別のプロンプターで表示する場合はステージで隠します。</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Rolling announcement slides on auto-advance.</source>
        <translation>自動で進むお知らせスライド。</translation>
    </message>
    <message>
        <source>Mirror program as backdrop</source>
        <translation>プログラムを背景に表示</translation>
    </message>
    <message>
        <source>When on, the audience output&apos;s slide renders behind the stage layout so musicians can see what&apos;s live without turning around.</source>
        <translation>オンにすると、会衆用出力のスライドがステージレイアウトの背後に表示され、奏者は振り向かずにライブの内容を確認できます。</translation>
    </message>
    <message>
        <source>No audience screens.</source>
        <translation>会衆用の画面がありません。</translation>
    </message>
    <message>
        <source>No stage screens.</source>
        <translation>ステージ画面がありません。</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the vertical axis.</source>
        <translation>縦軸方向のスライス %1 / %2。</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the horizontal axis.</source>
        <translation>横軸方向のスライス %1 / %2。</translation>
    </message>
    <message>
        <source>Borderless Fill</source>
        <translation>枠なしで全面表示</translation>
    </message>
    <message>
        <source>True Fullscreen</source>
        <translation>本来のフルスクリーン</translation>
    </message>
    <message numerus="yes">
        <source>%n slices</source>
        <translation>
            <numerusform>%n 区画</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slices — this display is slice 1 of %n. Order follows the screen list.</source>
        <translation>
            <numerusform>%n 区画 — このディスプレイは %n 区画のうち 1 番目です。順序は画面リストに従います。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ScriptureStudyDialog</name>
    <message>
        <source>Scripture Study</source>
        <translation>聖書の学び</translation>
    </message>
    <message>
        <source>(verse text unavailable)</source>
        <translation>（節の本文を表示できません）</translation>
    </message>
    <message>
        <source>Cross-references from the Treasury of Scripture Knowledge by way of OpenBible.info, CC-BY</source>
        <translation>Treasury of Scripture Knowledge による関連箇所（OpenBible.info 経由、CC-BY）</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>STUDY</source>
        <translation>学び</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>通訳</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>CROSS-REFERENCES  (%1)</source>
        <translation>関連箇所（%1）</translation>
    </message>
    <message>
        <source>Display %1 live</source>
        <translation>%1 をライブ表示</translation>
    </message>
    <message>
        <source>No cross-references for this verse.</source>
        <translation>この節に関連箇所はありません。</translation>
    </message>
    <message>
        <source>Cross-reference data not available in this build.</source>
        <translation>このビルドには関連箇所のデータがありません。</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>この訳にはありません</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>読み込み中…</translation>
    </message>
</context>
<context>
    <name>qiv::SectionLabels</name>
    <message>
        <source>Verse</source>
        <translation>バース</translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation>%1番</translation>
    </message>
    <message>
        <source>Chorus</source>
        <translation>コーラス</translation>
    </message>
    <message>
        <source>Chorus %1</source>
        <translation>コーラス %1</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>ブリッジ</translation>
    </message>
    <message>
        <source>Bridge %1</source>
        <translation>ブリッジ %1</translation>
    </message>
    <message>
        <source>Pre-Chorus</source>
        <translation>プレコーラス</translation>
    </message>
    <message>
        <source>Pre-Chorus %1</source>
        <translation>プレコーラス %1</translation>
    </message>
    <message>
        <source>Post-Chorus</source>
        <translation>ポストコーラス</translation>
    </message>
    <message>
        <source>Post-Chorus %1</source>
        <translation>ポストコーラス %1</translation>
    </message>
    <message>
        <source>Refrain</source>
        <translation>折り返し</translation>
    </message>
    <message>
        <source>Refrain %1</source>
        <translation>折り返し %1</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>タグ %1</translation>
    </message>
    <message>
        <source>Interlude</source>
        <translation>間奏</translation>
    </message>
    <message>
        <source>Interlude %1</source>
        <translation>間奏 %1</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>イントロ</translation>
    </message>
    <message>
        <source>Intro %1</source>
        <translation>イントロ %1</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>アウトロ</translation>
    </message>
    <message>
        <source>Outro %1</source>
        <translation>アウトロ %1</translation>
    </message>
    <message>
        <source>Ending</source>
        <translation>エンディング</translation>
    </message>
    <message>
        <source>Ending %1</source>
        <translation>エンディング %1</translation>
    </message>
    <message>
        <source>Coda</source>
        <translation>コーダ</translation>
    </message>
    <message>
        <source>Coda %1</source>
        <translation>コーダ %1</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>インスト</translation>
    </message>
    <message>
        <source>Instrumental %1</source>
        <translation>インスト %1</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>フック</translation>
    </message>
    <message>
        <source>Hook %1</source>
        <translation>フック %1</translation>
    </message>
</context>
<context>
    <name>qiv::SermonOutlineAssistant</name>
    <message>
        <source>Sign out and sign in again to refresh your QIV account.</source>
        <translation>QIV アカウントを更新するため、サインアウトしてもう一度サインインしてください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the outline. Check your internet connection and try again.</source>
        <translation>アウトラインを作れませんでした。インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make the outline right now. Try again in a moment.</source>
        <translation>QIV のサービスは今アウトラインを作れません。しばらくしてからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecorder</name>
    <message>
        <source>Couldn&apos;t create the recordings folder.</source>
        <translation>録画フォルダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the audio file.</source>
        <translation>音声ファイルを作成できませんでした。</translation>
    </message>
    <message>
        <source>the audio file %1 could not be written completely.</source>
        <translation>音声ファイル %1 を最後まで書き込めませんでした。</translation>
    </message>
    <message>
        <source>the session file %1.json could not be written.</source>
        <translation>セッションファイル %1.json を書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecordingController</name>
    <message>
        <source>Recording saved — see Past Recordings.</source>
        <translation>録画を保存しました — 「過去の録画」をご覧ください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the recording: %1</source>
        <translation>録画を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>説教</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording: %1</source>
        <translation>録画を開始できませんでした: %1</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>Start transcript-only recording. Right-click for options.</source>
        <translation>文字起こしのみの録画を開始します。右クリックでオプション。</translation>
    </message>
    <message>
        <source>Start sermon recording. Right-click for options.</source>
        <translation>説教の録画を開始します。右クリックでオプション。</translation>
    </message>
    <message>
        <source>Recording sermon — click to stop.</source>
        <translation>説教を録画中 — クリックで停止。</translation>
    </message>
    <message>
        <source>Recording transcript — click to stop.</source>
        <translation>文字起こしを記録中 — クリックで停止。</translation>
    </message>
    <message>
        <source>Transcript only (no audio)</source>
        <translation>文字起こしのみ（音声なし）</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>過去の録画…</translation>
    </message>
</context>
<context>
    <name>qiv::SetlistSuggesterDialog</name>
    <message>
        <source>Suggest Setlist</source>
        <translation>セットリストを提案</translation>
    </message>
    <message>
        <source>SUGGEST SETLIST</source>
        <translation>セットリストの提案</translation>
    </message>
    <message>
        <source>BRIEF</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>From recent transcript</source>
        <translation>最近の文字起こしから</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>提案</translation>
    </message>
    <message>
        <source>Sermon scripture, a theme or a few keywords. QIV looks for them in your songs&apos; titles, tags and lyrics.</source>
        <translation>説教の聖句、テーマ、いくつかのキーワード。QIV は曲のタイトル、タグ、歌詞から探します。</translation>
    </message>
    <message>
        <source>SUGGESTIONS</source>
        <translation>提案</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>No suggestions yet — type a brief and tap Suggest.</source>
        <translation>まだ提案はありません — 概要を入力して「提案」をタップしてください。</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>追加済み</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message numerus="yes">
        <source>%n suggestion(s)</source>
        <translation>
            <numerusform>%n 件の候補</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SharedLibrarySync</name>
    <message>
        <source>The library could not be backed up, so nothing was replaced. Shared library sync stays off.</source>
        <translation>ライブラリをバックアップできなかったため、何も置き換えていません。共有ライブラリの同期はオフのままです。</translation>
    </message>
    <message>
        <source>Offline — will sync when connected</source>
        <translation>オフライン — 接続したら同期します</translation>
    </message>
    <message>
        <source>Waiting until the service ends</source>
        <translation>礼拝の終了を待っています</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>同期中…</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>%1 分前に同期</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>たった今同期しました</translation>
    </message>
    <message>
        <source>Too large to share: %1</source>
        <translation>大きすぎて共有できません: %1</translation>
    </message>
    <message>
        <source>%1 change kept as a copy</source>
        <translation>%1 件の変更をコピーとして保持</translation>
    </message>
    <message>
        <source>%1 (%2 copy)</source>
        <translation>%1（%2 のコピー）</translation>
    </message>
    <message>
        <source>Library sync finished. Brought in: %1 · Sent: %2</source>
        <translation>ライブラリの同期が終わりました。受信: %1 · 送信: %2</translation>
    </message>
    <message>
        <source>Library sync finished. Everything was already up to date.</source>
        <translation>ライブラリの同期が終わりました。すべて最新でした。</translation>
    </message>
    <message numerus="yes">
        <source>%n changes kept as copies</source>
        <translation>
            <numerusform>%n 件の変更をコピーとして保持</numerusform>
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
        <translation>ソングバンクはまだありません — 検出設定で録音を追加して検出を開始すると、タイムラインが再生中の音源に追従します。</translation>
    </message>
    <message>
        <source>Inbox — %1</source>
        <translation>受信トレイ — %1</translation>
    </message>
    <message>
        <source>START</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>SONG</source>
        <translation>曲</translation>
    </message>
    <message>
        <source>BIBLE</source>
        <translation>聖書</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>Preparing speech model…</source>
        <translation>音声モデルを準備中…</translation>
    </message>
    <message>
        <source>QIV is loading its speech model so detection is ready when you start listening.</source>
        <translation>聞き取りを始めたときに検出の準備ができているよう、QIV が音声モデルを読み込んでいます。</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>ステージ</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>ルック</translation>
    </message>
    <message>
        <source>CUE PLAN</source>
        <translation>進行表</translation>
    </message>
    <message>
        <source>ASK QIV</source>
        <translation>QIV に依頼</translation>
    </message>
    <message>
        <source>EDITORS</source>
        <translation>エディター</translation>
    </message>
    <message>
        <source>Lower Thirds</source>
        <translation>テロップ</translation>
    </message>
    <message>
        <source>Record Program is running. Click to open the stream panel.</source>
        <translation>「プログラムを録画」が動いています。クリックで配信パネルを開きます。</translation>
    </message>
    <message>
        <source>Detection: HOLD — still listening, screens are yours</source>
        <translation>検出: 保留 — 聞き取りは続行、画面は手動で操作</translation>
    </message>
    <message>
        <source>Detection: SUGGEST — it will only offer what it hears</source>
        <translation>検出: 提案 — 聞き取った内容を提案するだけです</translation>
    </message>
    <message>
        <source>Detection: FOLLOW — it will change the screens again</source>
        <translation>検出: 追従 — 再び画面を切り替えます</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Ask QIV — make slides, a song or a new look from a prompt</source>
        <translation>QIV に依頼 — 指示からスライド、曲、新しいルックを作る</translation>
    </message>
    <message>
        <source>You&apos;re offline. Lyrics to slides (no AI) still works; everything else in Ask QIV needs the internet.</source>
        <translation>オフラインです。「歌詞からスライド（AI なし）」は使えますが、QIV への依頼のほかの機能にはインターネットが必要です。</translation>
    </message>
    <message>
        <source>STREAM</source>
        <translation>配信</translation>
    </message>
    <message>
        <source>Audio — %1: %2</source>
        <translation>音声 — %1: %2</translation>
    </message>
    <message>
        <source>Couldn’t play “%1” — the audio file is missing or can’t be read.</source>
        <translation>「%1」を再生できませんでした — 音声ファイルがないか、読み取れません。</translation>
    </message>
    <message>
        <source>The front-of-house audio device isn’t connected — sound is playing on this PC’s default output.</source>
        <translation>メインスピーカーのオーディオデバイスが接続されていません — この PC の既定の出力で音を流しています。</translation>
    </message>
    <message>
        <source>No sound output device — videos and audio play without sound. Sound comes back by itself when a device is connected.</source>
        <translation>音声の出力デバイスがありません — ビデオと音声は無音で再生されます。デバイスを接続すると自動で音が戻ります。</translation>
    </message>
    <message>
        <source>Import Surtitle Script</source>
        <translation>字幕台本を取り込む</translation>
    </message>
    <message>
        <source>Surtitle scripts (*.csv *.tsv *.txt)</source>
        <translation>字幕台本 (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file.</source>
        <translation>そのファイルを読み取れませんでした。</translation>
    </message>
    <message>
        <source>No surtitles found in that file.</source>
        <translation>そのファイルに字幕が見つかりません。</translation>
    </message>
    <message>
        <source>Turn on Output → Follow Slides by Voice to follow the actors.</source>
        <translation>俳優に追従するには「出力 → 声でスライドに追従」をオンにしてください。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed, so %1 can&apos;t be rendered. Install it from libreoffice.org, then import the file again.</source>
        <translation>LibreOffice がインストールされていないため、%1 を描画できません。libreoffice.org からインストールして、もう一度ファイルを取り込んでください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>%1 を描画できませんでした。ファイルが壊れているか、パスワードで保護されている可能性があります。</translation>
    </message>
    <message>
        <source>“%1” is in the Library as a presentation.</source>
        <translation>「%1」はプレゼンテーションとしてライブラリにあります。</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install it from libreoffice.org to get the real slides.</source>
        <translation>LibreOffice がインストールされていません — %1 はテキストだけで取り込みました。実際のスライドを得るには libreoffice.org からインストールしてください。</translation>
    </message>
    <message>
        <source>%1 is in your Library — added to the plan, not taken live.</source>
        <translation>%1 はライブラリにあります — 進行表に追加しました。ライブには出していません。</translation>
    </message>
    <message>
        <source>Sounds like %1. It isn&apos;t in your Library — import it from SongSelect under your CCLI licence.</source>
        <translation>%1 のようです。ライブラリにはありません — CCLI ライセンスのもとで SongSelect から取り込んでください。</translation>
    </message>
    <message>
        <source>%1 is live.</source>
        <translation>%1 をライブに出しました。</translation>
    </message>
    <message>
        <source>Cloud detection can’t be reached. QIV is detecting on this computer and tries the cloud again next time it opens.</source>
        <translation>クラウドの検出に接続できません。QIV はこのコンピューターで検出しており、次に開いたときにもう一度クラウドを試します。</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo, so QIV switched to the faster model.</source>
        <translation>この PC では Large v3 Turbo の処理が追いつかなかったため、QIV はより速いモデルに切り替えました。</translation>
    </message>
    <message>
        <source>Detection microphone back — listening again</source>
        <translation>検出用マイクが戻りました — 聞き取りを再開します</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>クリックで停止します。</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>エンジン: %1</translation>
    </message>
    <message>
        <source>Detection confidence</source>
        <translation>検出の信頼度</translation>
    </message>
    <message>
        <source>Your Library already has every hymn in the pack.</source>
        <translation>このパックの賛美歌はすべてライブラリにあります。</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>New Service</source>
        <translation>新しい礼拝</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>新しいキュー…</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>新しい曲…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>新しいプレゼンテーション…</translation>
    </message>
    <message>
        <source>Ask QIV…</source>
        <translation>QIV に依頼…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>取り込む</translation>
    </message>
    <message>
        <source>File…</source>
        <translation>ファイル…</translation>
    </message>
    <message>
        <source>Planning Center…</source>
        <translation>Planning Center…</translation>
    </message>
    <message>
        <source>Public-Domain Hymns</source>
        <translation>パブリックドメインの賛美歌</translation>
    </message>
    <message>
        <source>Surtitle Script…</source>
        <translation>字幕台本…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <source>Presentation…</source>
        <translation>プレゼンテーション…</translation>
    </message>
    <message>
        <source>Current Service as QIV Playlist…</source>
        <translation>現在の礼拝を QIV プレイリストとして…</translation>
    </message>
    <message>
        <source>Back Up Library to Documents</source>
        <translation>ライブラリを「書類」にバックアップ</translation>
    </message>
    <message>
        <source>Show QIV Vavozarar Folder</source>
        <translation>QIV Vavozarar フォルダーを表示</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>QIV の用途</translation>
    </message>
    <message>
        <source>Extras Download…</source>
        <translation>追加コンテンツのダウンロード…</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>環境設定…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>Command Palette</source>
        <translation>コマンドパレット</translation>
    </message>
    <message>
        <source>Quick Screen…</source>
        <translation>クイック画面…</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>出力(&amp;O)</translation>
    </message>
    <message>
        <source>Screen Setup…</source>
        <translation>画面設定…</translation>
    </message>
    <message>
        <source>Venues…</source>
        <translation>会場…</translation>
    </message>
    <message>
        <source>Themes…</source>
        <translation>テーマ…</translation>
    </message>
    <message>
        <source>Stage Layout…</source>
        <translation>ステージレイアウト…</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>次のスライド</translation>
    </message>
    <message>
        <source>Previous Slide</source>
        <translation>前のスライド</translation>
    </message>
    <message>
        <source>Toggle Blank</source>
        <translation>ブラックの切り替え</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Clear Quick Screen</source>
        <translation>クイック画面をクリア</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>文字をクリア</translation>
    </message>
    <message>
        <source>Clear Media</source>
        <translation>メディアをクリア</translation>
    </message>
    <message>
        <source>Clear Lower Third</source>
        <translation>テロップをクリア</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Vavozarar View</source>
        <translation>Vavozarar ビュー</translation>
    </message>
    <message>
        <source>Follow Slides by Voice</source>
        <translation>声でスライドに追従</translation>
    </message>
    <message>
        <source>Undo Ask QIV Insert</source>
        <translation>QIV への依頼の挿入を元に戻す</translation>
    </message>
    <message>
        <source>Undo Scene</source>
        <translation>シーンを元に戻す</translation>
    </message>
    <message>
        <source>Stream…</source>
        <translation>配信…</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>Suggest Setlist…</source>
        <translation>セットリストを提案…</translation>
    </message>
    <message>
        <source>Preaching Manager…</source>
        <translation>説教マネージャー…</translation>
    </message>
    <message>
        <source>Reading Plans…</source>
        <translation>聖書通読プラン…</translation>
    </message>
    <message>
        <source>Reference Scanner…</source>
        <translation>聖書箇所スキャナー…</translation>
    </message>
    <message>
        <source>Translation Overlay…</source>
        <translation>通訳オーバーレイ…</translation>
    </message>
    <message>
        <source>Stock Media…</source>
        <translation>ストックメディア…</translation>
    </message>
    <message>
        <source>&amp;Workspace</source>
        <translation>ワークスペース(&amp;W)</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>ステージ</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>曲</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>聖書</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>ルック</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>進行表</translation>
    </message>
    <message>
        <source>Toggle Media Tray</source>
        <translation>メディアトレイの表示切り替え</translation>
    </message>
    <message>
        <source>Toggle Right Panel</source>
        <translation>右パネルの表示切り替え</translation>
    </message>
    <message>
        <source>Toggle Scene Strip</source>
        <translation>シーンストリップの表示切り替え</translation>
    </message>
    <message>
        <source>Toggle Audience Screen</source>
        <translation>会衆の画面の切り替え</translation>
    </message>
    <message>
        <source>Toggle Stage Screen</source>
        <translation>ステージの画面の切り替え</translation>
    </message>
    <message>
        <source>Start / Stop Remote Server</source>
        <translation>リモートサーバーの開始 / 停止</translation>
    </message>
    <message>
        <source>Logo / Watermark…</source>
        <translation>ロゴ / ウォーターマーク…</translation>
    </message>
    <message>
        <source>&amp;Detection</source>
        <translation>検出(&amp;D)</translation>
    </message>
    <message>
        <source>Toggle Listening</source>
        <translation>聞き取りの切り替え</translation>
    </message>
    <message>
        <source>Hold Detection</source>
        <translation>検出を保留</translation>
    </message>
    <message>
        <source>Detection Follows Live</source>
        <translation>検出がライブに追従</translation>
    </message>
    <message>
        <source>Detection Suggests Only</source>
        <translation>検出は提案のみ</translation>
    </message>
    <message>
        <source>Undo Automatic Move</source>
        <translation>自動の移動を元に戻す</translation>
    </message>
    <message>
        <source>Take Detection Suggestion Live</source>
        <translation>検出の提案をライブ表示</translation>
    </message>
    <message>
        <source>Detection Settings…</source>
        <translation>検出設定…</translation>
    </message>
    <message>
        <source>Auto (songs + scripture)</source>
        <translation>自動（曲 + 聖句）</translation>
    </message>
    <message>
        <source>Songs Only</source>
        <translation>曲のみ</translation>
    </message>
    <message>
        <source>Bible Only</source>
        <translation>聖書のみ</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>利用データを共有</translation>
    </message>
    <message>
        <source>…including song titles</source>
        <translation>…曲名も含める</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>学習した文字起こし…</translation>
    </message>
    <message>
        <source>&amp;Editors</source>
        <translation>エディター(&amp;R)</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>ルックエディター</translation>
    </message>
    <message>
        <source>Reflow</source>
        <translation>組み直し</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>曲構成</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>背景インスペクター</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>ステージエディター</translation>
    </message>
    <message>
        <source>Scripture Study</source>
        <translation>聖書の学び</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>過去の録画…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>QIV Vavozarar ヘルプ</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Reveal Whisper Model Folder</source>
        <translation>Whisper モデルのフォルダーを表示</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>新機能</translation>
    </message>
    <message>
        <source>Welcome Tour</source>
        <translation>ようこそツアー</translation>
    </message>
    <message>
        <source>Experimental Features…</source>
        <translation>試験的な機能…</translation>
    </message>
    <message>
        <source>Add a song cue first to build an arrangement.</source>
        <translation>曲構成を作るには、先に曲のキューを追加してください。</translation>
    </message>
    <message>
        <source>Go On Air</source>
        <translation>本番開始</translation>
    </message>
    <message>
        <source>%1 is not available in this build.</source>
        <translation>このビルドでは %1 は使えません。</translation>
    </message>
    <message>
        <source>Output closed</source>
        <translation>出力を閉じました</translation>
    </message>
    <message>
        <source>Output (mirrored — 1 screen)</source>
        <translation>出力（ミラー — 1 画面）</translation>
    </message>
    <message>
        <source>Output on external display</source>
        <translation>外部ディスプレイに出力中</translation>
    </message>
    <message>
        <source>Stage display closed</source>
        <translation>ステージディスプレイを閉じました</translation>
    </message>
    <message>
        <source>Stage display shown</source>
        <translation>ステージディスプレイを表示しました</translation>
    </message>
    <message>
        <source>NDI broadcast started</source>
        <translation>NDI の送出を開始しました</translation>
    </message>
    <message numerus="yes">
        <source>Remote: %1  ·  %n device(s)</source>
        <translation>
            <numerusform>リモート: %1  ·  %n 台</numerusform>
        </translation>
    </message>
    <message>
        <source>  ·  %1 waiting for approval</source>
        <translation>  ·  %1 台が承認待ち</translation>
    </message>
    <message>
        <source>Remote stopped</source>
        <translation>リモートを停止しました</translation>
    </message>
    <message>
        <source>Remote: %1</source>
        <translation>リモート: %1</translation>
    </message>
    <message>
        <source>Remote: failed to bind :7001</source>
        <translation>リモート: :7001 を使用できませんでした</translation>
    </message>
    <message>
        <source>SCENE</source>
        <translation>シーン</translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Undo last scene (%1)</source>
        <translation>前のシーンに戻す（%1）</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Capture the current output state (cue, look, blank, lanes) as a scene.</source>
        <translation>現在の出力状態（キュー、ルック、ブラック、レーン）をシーンとして保存します。</translation>
    </message>
    <message>
        <source>New service started.</source>
        <translation>新しい礼拝を始めました。</translation>
    </message>
    <message>
        <source>Export Presentation</source>
        <translation>プレゼンテーションを書き出す</translation>
    </message>
    <message>
        <source>QIV Presentation (*.json)</source>
        <translation>QIV プレゼンテーション (*.json)</translation>
    </message>
    <message>
        <source>Export failed: could not write %1</source>
        <translation>書き出しに失敗しました: %1 に書き込めませんでした</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n cue(s) to %1</source>
        <translation>
            <numerusform>%n 件のキューを %1 に書き出しました</numerusform>
        </translation>
    </message>
    <message>
        <source>The running order is empty — add songs before exporting it.</source>
        <translation>進行順が空です — 書き出す前に曲を追加してください。</translation>
    </message>
    <message>
        <source>Export Service</source>
        <translation>礼拝を書き出す</translation>
    </message>
    <message>
        <source>QIV Playlist (*.qivPlaylist)</source>
        <translation>QIV プレイリスト (*.qivPlaylist)</translation>
    </message>
    <message>
        <source>Couldn&apos;t export the service: %1</source>
        <translation>礼拝を書き出せませんでした: %1</translation>
    </message>
    <message>
        <source>Exported the service to %1</source>
        <translation>礼拝を %1 に書き出しました</translation>
    </message>
    <message>
        <source>Library backed up</source>
        <translation>ライブラリをバックアップしました</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>会場なし</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>曲/聖句の検出を切り替え</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>操作マイク</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>Streaming live</source>
        <translation>ライブ配信中</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>配信を停止しました</translation>
    </message>
    <message>
        <source>Stream reconnecting — attempt %1 of %2, retrying in %3s</source>
        <translation>配信の再接続中 — %2 回中 %1 回目、%3 秒後に再試行</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed: %1 is saved up to %2.</source>
        <translation>前回 QIV を閉じたときに録画が途中で切れました: %1 は %2 まで保存されています。</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed and nothing of %1 could be saved.</source>
        <translation>前回 QIV を閉じたときに録画が途中で切れ、%1 は何も保存できませんでした。</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>SAVING RECORDING</source>
        <translation>録画を保存中</translation>
    </message>
    <message>
        <source>REC PROGRAM</source>
        <translation>プログラム録画</translation>
    </message>
    <message>
        <source>Couldn’t save the venues to %1. Your changes are kept until QIV closes; check the folder&apos;s permissions and space.</source>
        <translation>会場を %1 に保存できませんでした。変更は QIV を閉じるまで保持されます。フォルダーの権限と空き容量を確認してください。</translation>
    </message>
    <message>
        <source>Click to see it in the stream panel.</source>
        <translation>クリックで配信パネルに表示します。</translation>
    </message>
    <message numerus="yes">
        <source>%n action(s) — right-click to rename or delete</source>
        <translation>
            <numerusform>%n 件のアクション — 右クリックで名前の変更・削除</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the running order and start a new service?

%n cue(s) will be removed. Songs in your library are not affected.</source>
        <translation>
            <numerusform>進行表を消去して新しい礼拝を始めますか？

%n 件のキューが削除されます。ライブラリの曲には影響しません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Theme Editor</source>
        <translation>テーマエディター</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>ステージレイアウト</translation>
    </message>
    <message>
        <source>Logo / Watermark</source>
        <translation>ロゴ / ウォーターマーク</translation>
    </message>
    <message>
        <source>Translation Overlay</source>
        <translation>通訳オーバーレイ</translation>
    </message>
    <message>
        <source>Reading Plans</source>
        <translation>聖書通読プラン</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>聖書箇所スキャナー</translation>
    </message>
    <message>
        <source>Stock Media</source>
        <translation>ストックメディア</translation>
    </message>
    <message>
        <source>REC STOPPED</source>
        <translation>録画停止</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>未保存の変更</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be written to the library and will be lost if QIV Vavozarar quits now: %1.</source>
        <translation>
            <numerusform>%n 件の変更をライブラリに書き込めませんでした。今 QIV Vavozarar を終了すると失われます: %1。</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit and Lose Them</source>
        <translation>変更を破棄して終了</translation>
    </message>
    <message>
        <source>Keep Running</source>
        <translation>終了しない</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n surtitles.</source>
        <translation>
            <numerusform>%n 件の字幕を取り込みました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n public-domain hymns to your Library.</source>
        <translation>
            <numerusform>パブリックドメインの賛美歌 %n 曲をライブラリに追加しました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideEditDialog</name>
    <message>
        <source>Edit Slide</source>
        <translation>スライドを編集</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>このスライドは画像です。画像はそのままで、発表者メモを追加できます。</translation>
    </message>
    <message>
        <source>Only text slides are editable from this dialog.</source>
        <translation>このダイアログで編集できるのはテキストのスライドだけです。</translation>
    </message>
    <message>
        <source>Section label (optional)</source>
        <translation>セクション名（任意）</translation>
    </message>
    <message>
        <source>e.g. Verse 1</source>
        <translation>例: バース 1</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>行</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>発表者メモ</translation>
    </message>
    <message>
        <source>Only you see these — in the presenter view, never on the audience screen.</source>
        <translation>これはあなただけに見えます — 発表者ビューに表示され、会衆の画面には出ません。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>qiv::SlideGridDialog</name>
    <message>
        <source>Slide Grid</source>
        <translation>スライド一覧</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>スライド %1</translation>
    </message>
    <message>
        <source>Click a slide to take it live.</source>
        <translation>スライドをクリックするとライブに出ます。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>スライド %n 枚</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideLayoutNames</name>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>ポイント</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>引用</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>聖書</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>画像（左）</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>画像（全面）</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>歌詞</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>セクション</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>ステートメント</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>献金</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>数字</translation>
    </message>
</context>
<context>
    <name>qiv::SlideRenderer</name>
    <message>
        <source>▶ VIDEO</source>
        <translation>▶ ビデオ</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>画像</translation>
    </message>
</context>
<context>
    <name>qiv::SongBank</name>
    <message>
        <source>That file is not there any more.</source>
        <translation>そのファイルはもうありません。</translation>
    </message>
    <message>
        <source>That file could not be decoded.</source>
        <translation>そのファイルをデコードできませんでした。</translation>
    </message>
    <message>
        <source>QIV could not identify this file&apos;s audio format.</source>
        <translation>QIV はこのファイルの音声形式を判別できませんでした。</translation>
    </message>
    <message>
        <source>This file&apos;s audio is in a format this build does not handle.</source>
        <translation>このファイルの音声形式は、このビルドでは扱えません。</translation>
    </message>
    <message>
        <source>Decoding took too long and was stopped.</source>
        <translation>デコードに時間がかかりすぎたため中止しました。</translation>
    </message>
    <message>
        <source>That file holds no audio QIV can read.</source>
        <translation>そのファイルには QIV が読み取れる音声がありません。</translation>
    </message>
    <message>
        <source>%1 Only part of the audio was read, which is not enough to fingerprint reliably.</source>
        <translation>%1 音声の一部しか読み取れず、確実なフィンガープリントを作るには足りません。</translation>
    </message>
    <message>
        <source>That recording is too short or too quiet to fingerprint.</source>
        <translation>その録音は短すぎるか小さすぎて、フィンガープリントを作れません。</translation>
    </message>
    <message numerus="yes">
        <source>The Song Bank is full: it holds at most %n recordings. Remove one to add another.</source>
        <translation>
            <numerusform>ソングバンクがいっぱいです。保存できる録音は最大 %n 件です。追加するには 1 件削除してください。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SongSelectImport</name>
    <message>
        <source>no lyrics in it</source>
        <translation>歌詞が入っていません</translation>
    </message>
</context>
<context>
    <name>qiv::SongSuggestionBanner</name>
    <message>
        <source>SONG HEARD</source>
        <translation>曲を検出</translation>
    </message>
    <message>
        <source>Find on SongSelect</source>
        <translation>SongSelect で探す</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>qiv::SongWorkspace</name>
    <message>
        <source>Last slide</source>
        <translation>最後のスライド</translation>
    </message>
    <message>
        <source>First and last</source>
        <translation>最初と最後</translation>
    </message>
    <message>
        <source>Every slide</source>
        <translation>すべてのスライド</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>First slide</source>
        <translation>最初のスライド</translation>
    </message>
    <message>
        <source>Take this slide live (adds the song to the plan)</source>
        <translation>このスライドをライブに出す（曲を進行表に追加します）</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>スライド %n 枚</numerusform>
        </translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>ラベル:</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>節番号</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>セクション</translation>
    </message>
    <message>
        <source>What each slide tile&apos;s caption shows</source>
        <translation>各スライドのタイルのキャプションに何を表示するか</translation>
    </message>
    <message>
        <source>Section names</source>
        <translation>セクション名</translation>
    </message>
    <message>
        <source>Numbers only</source>
        <translation>番号のみ</translation>
    </message>
    <message>
        <source>Credit:</source>
        <translation>クレジット:</translation>
    </message>
    <message>
        <source>Which slides show the song&apos;s CCLI credit (title, writers, ©, CCLI number)</source>
        <translation>曲の CCLI クレジット（タイトル、作者、©、CCLI 番号）を表示するスライド</translation>
    </message>
    <message>
        <source>Add to Plan</source>
        <translation>進行表に追加</translation>
    </message>
    <message>
        <source>Select a song from the Library</source>
        <translation>ライブラリから曲を選んでください</translation>
    </message>
    <message>
        <source>Click a song in the left sidebar to preview its slides here, then Add to Plan.</source>
        <translation>左のサイドバーで曲をクリックするとここにスライドがプレビューされます。そのあと「進行表に追加」を押してください。</translation>
    </message>
</context>
<context>
    <name>qiv::SpeakerNotesBox</name>
    <message>
        <source>Add name banner…</source>
        <translation>名前のバナーを追加…</translation>
    </message>
    <message>
        <source>Remove banner here</source>
        <translation>ここのバナーを削除</translation>
    </message>
    <message>
        <source>Switch scene…</source>
        <translation>シーンを切り替え…</translation>
    </message>
    <message>
        <source>No saved scenes yet.</source>
        <translation>保存したシーンはまだありません。</translation>
    </message>
    <message>
        <source>Lines in [square brackets] are instructions and never show on screen.</source>
        <translation>[角かっこ] 内の行は指示で、画面には表示されません。</translation>
    </message>
    <message>
        <source>SAVED BANNERS</source>
        <translation>保存したバナー</translation>
    </message>
    <message>
        <source>No saved banners yet.</source>
        <translation>保存したバナーはまだありません。</translation>
    </message>
    <message>
        <source>NEW BANNER</source>
        <translation>新しいバナー</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>タイトル（任意）</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>挿入</translation>
    </message>
</context>
<context>
    <name>qiv::SplashOverlay</name>
    <message>
        <source>the room speaks. the slides follow.</source>
        <translation>会場が語り、スライドがついてくる。</translation>
    </message>
    <message>
        <source>Jesus saith unto him, I am the way, the truth, and the life: no man cometh unto the Father, but by me.</source>
        <translation>イエスは言われた。「わたしは道であり、真理であり、命である。わたしを通らなければ、だれも父のもとに行くことができない。」</translation>
    </message>
    <message>
        <source>John 14:6</source>
        <translation>ヨハネ 14:6</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>起動中…</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayLayoutEditor</name>
    <message>
        <source>Stage Editor</source>
        <translation>ステージエディター</translation>
    </message>
    <message>
        <source>STAGE EDITOR</source>
        <translation>ステージエディター</translation>
    </message>
    <message>
        <source>+ Text</source>
        <translation>+ テキスト</translation>
    </message>
    <message>
        <source>+ Live</source>
        <translation>+ ライブ</translation>
    </message>
    <message>
        <source>+ Shape</source>
        <translation>+ 図形</translation>
    </message>
    <message>
        <source>+ Image</source>
        <translation>+ 画像</translation>
    </message>
    <message>
        <source>+ Video</source>
        <translation>+ ビデオ</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>ライブ表示</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>New layout — pick a preset or start blank</source>
        <translation>新しいレイアウト — プリセットを選ぶか空白から始める</translation>
    </message>
    <message>
        <source>New from preset</source>
        <translation>プリセットから新規作成</translation>
    </message>
    <message>
        <source>Blank Layout</source>
        <translation>空白のレイアウト</translation>
    </message>
    <message>
        <source>Click a layout to edit it. Changes save as you go; Make Live puts it on the stage.</source>
        <translation>レイアウトをクリックして編集します。変更はその都度保存され、「ライブにする」でステージに出します。</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>インスペクター</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 のコピー</translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation>新しいレイアウト</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete %1 Layouts</source>
        <translation>%1 件のレイアウトを削除</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>This layout is currently driving the stage display.</source>
        <translation>このレイアウトは現在ステージディスプレイに使われています。</translation>
    </message>
    <message>
        <source>Push this layout to the live stage display.</source>
        <translation>このレイアウトをライブのステージディスプレイに送ります。</translation>
    </message>
    <message>
        <source>Choose video</source>
        <translation>ビデオを選択</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>画像を選択</translation>
    </message>
    <message>
        <source>Video (*.mp4 *.mov *.m4v *.webm)</source>
        <translation>ビデオ (*.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Current Slide</source>
        <translation>現在のスライド</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>次のスライド</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>System Clock</source>
        <translation>システム時計</translation>
    </message>
    <message>
        <source>Presentation Name</source>
        <translation>プレゼンテーション名</translation>
    </message>
    <message>
        <source>AI Confidence</source>
        <translation>AI の信頼度</translation>
    </message>
    <message>
        <source>Stage Message</source>
        <translation>ステージメッセージ</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>操作者メモ</translation>
    </message>
    <message>
        <source>Slide Count</source>
        <translation>スライド数</translation>
    </message>
    <message>
        <source>Playlist Position</source>
        <translation>プレイリストの位置</translation>
    </message>
    <message>
        <source>Scripture — Reference</source>
        <translation>聖句 — 箇所</translation>
    </message>
    <message>
        <source>Scripture — Translation</source>
        <translation>聖句 — 訳</translation>
    </message>
    <message>
        <source>Scripture — Verse Text</source>
        <translation>聖句 — 本文</translation>
    </message>
    <message>
        <source>Next Scripture — Reference</source>
        <translation>次の聖句 — 箇所</translation>
    </message>
    <message>
        <source>Next Scripture — Verse Text</source>
        <translation>次の聖句 — 本文</translation>
    </message>
    <message>
        <source>Select a slot to edit</source>
        <translation>編集する枠を選んでください</translation>
    </message>
    <message>
        <source>LIVE TEXT</source>
        <translation>ライブテキスト</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>OBJECT</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>Teleprompter — scrolls as the speaker talks</source>
        <translation>プロンプター — 話者の話に合わせてスクロール</translation>
    </message>
    <message>
        <source>Mirror for teleprompter glass</source>
        <translation>プロンプターのガラス用に左右反転</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>塗りの色</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>塗り</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>ファイルを選択…</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>%1を選択</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字の色</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>文字の拡大・縮小</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>文字を大きく</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>文字を小さく</translation>
    </message>
    <message>
        <source>Text down keeps long verses inside the box instead of cutting them off.</source>
        <translation>文字を小さくすると、長い節が切れずに枠内に収まります。</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>拡大縮小</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>FRAME (1920×1080)</source>
        <translation>フレーム（1920×1080）</translation>
    </message>
    <message>
        <source>Delete slot</source>
        <translation>枠を削除</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayWindow</name>
    <message>
        <source>QIV Stage Display</source>
        <translation>QIV ステージディスプレイ</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>スライド %1 / %2</translation>
    </message>
    <message>
        <source>Cue %1 of %2</source>
        <translation>キュー %1 / %2</translation>
    </message>
</context>
<context>
    <name>qiv::StageEditorDialog</name>
    <message>
        <source>Current Slide</source>
        <translation>現在のスライド</translation>
    </message>
    <message>
        <source>Next Cue</source>
        <translation>次のキュー</translation>
    </message>
    <message>
        <source>Cue Title</source>
        <translation>キューのタイトル</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>時計</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>図形</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>ステージエディター</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>元に戻す（Ctrl+Z）</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>やり直し（Ctrl+Shift+Z）</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>ライブ表示</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>インスペクター</translation>
    </message>
    <message>
        <source>Live ✓</source>
        <translation>ライブ ✓</translation>
    </message>
    <message>
        <source>Select an object to edit, or add one from the sidebar.</source>
        <translation>編集するオブジェクトを選ぶか、サイドバーから追加してください。</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Object Color</source>
        <translation>オブジェクトの色</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>オブジェクトを削除</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutCanvas</name>
    <message>
        <source>Good evening everyone, and thank you for coming out tonight.

Our first speaker has spent twenty years studying the deep ocean floor.</source>
        <translation>皆さん、こんばんは。今夜はお越しいただきありがとうございます。

最初の講演者は、20 年にわたって深海の海底を研究してきました。</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutEditor</name>
    <message>
        <source>STAGE LAYOUT</source>
        <translation>ステージレイアウト</translation>
    </message>
    <message>
        <source>Initialize room model</source>
        <translation>部屋モデルを初期化</translation>
    </message>
    <message>
        <source>Add zone</source>
        <translation>ゾーンを追加</translation>
    </message>
    <message>
        <source>Add speaker</source>
        <translation>スピーカーを追加</translation>
    </message>
    <message>
        <source>Remove zone</source>
        <translation>ゾーンを削除</translation>
    </message>
    <message>
        <source>Zone name</source>
        <translation>ゾーン名</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>ディレイ</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>音質</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>フラット</translation>
    </message>
    <message>
        <source>Set every tone control back to flat</source>
        <translation>すべての音質調整をフラットに戻す</translation>
    </message>
    <message>
        <source>Low cut</source>
        <translation>ローカット</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>低音</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中音</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>高音</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>ゾーン %1</translation>
    </message>
    <message>
        <source>No room model — click Initialize to start.</source>
        <translation>部屋モデルがありません — 「初期化」をクリックして始めてください。</translation>
    </message>
    <message>
        <source>auto %1 ms</source>
        <translation>自動 %1 ms</translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>%n 個のゾーン</numerusform>
        </translation>
    </message>
    <message>
        <source>Listener position — drag to relocate</source>
        <translation>聴取位置 — ドラッグして移動</translation>
    </message>
    <message>
        <source>Speaker %1 in %2</source>
        <translation>%2 のスピーカー %1</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>ステージ</translation>
    </message>
    <message>
        <source>REAR</source>
        <translation>後方</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutPresets</name>
    <message>
        <source>NEXT</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>ステージ</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>現在</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutRenderer</name>
    <message>
        <source>Sunday Service</source>
        <translation>主日礼拝</translation>
    </message>
    <message>
        <source>(operator note)</source>
        <translation>（操作者メモ）</translation>
    </message>
    <message>
        <source>Slide 1 of 3</source>
        <translation>スライド 1 / 3</translation>
    </message>
    <message>
        <source>Song 1 of 2</source>
        <translation>曲 1 / 2</translation>
    </message>
</context>
<context>
    <name>qiv::StageWorkspace</name>
    <message>
        <source>▶ Video</source>
        <translation>▶ ビデオ</translation>
    </message>
    <message>
        <source>🖼 Image</source>
        <translation>🖼 画像</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>ライブのキューなし</translation>
    </message>
    <message>
        <source>Pick a cue from the sidebar, or sing — auto-detection will jump here.</source>
        <translation>サイドバーからキューを選ぶか、歌ってください — 自動検出がここに移ります。</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>qiv::StockMediaClient</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>サーバーが時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2</source>
        <translation>サーバーの応答: HTTP %1 %2</translation>
    </message>
    <message>
        <source>No Pixabay API key configured.</source>
        <translation>Pixabay API キーが設定されていません。</translation>
    </message>
    <message>
        <source>The search answer was too large.</source>
        <translation>検索結果が大きすぎました。</translation>
    </message>
    <message>
        <source>The stock media service sent an answer that could not be read.</source>
        <translation>ストックメディアのサービスから読み取れない応答が届きました。</translation>
    </message>
    <message>
        <source>Empty download URL.</source>
        <translation>ダウンロード URL が空です。</translation>
    </message>
    <message>
        <source>Only https addresses are downloaded.</source>
        <translation>ダウンロードするのは https のアドレスだけです。</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>The download ended early.</source>
        <translation>ダウンロードが途中で終わりました。</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Worship</source>
        <translation>賛美</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>自然</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>抽象</translation>
    </message>
</context>
<context>
    <name>qiv::Store</name>
    <message>
        <source>The library&apos;s lock file could not be created; changes are not being saved.</source>
        <translation>ライブラリのロックファイルを作成できませんでした。変更は保存されていません。</translation>
    </message>
    <message>
        <source>Another copy of QIV Vavozarar is using this library; changes made here are not saved.</source>
        <translation>別の QIV Vavozarar がこのライブラリを使用しています。ここでの変更は保存されません。</translation>
    </message>
    <message>
        <source>A backup was restored; changes are not saved until QIV Vavozarar is restarted.</source>
        <translation>バックアップを復元しました。QIV Vavozarar を再起動するまで変更は保存されません。</translation>
    </message>
    <message>
        <source>The library is not open; changes are not being saved.</source>
        <translation>ライブラリが開かれていません。変更は保存されていません。</translation>
    </message>
    <message>
        <source>The library is set aside; changes are not being saved.</source>
        <translation>ライブラリは退避されています。変更は保存されていません。</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held could not be read back; a copy of it is kept at %1.</source>
        <translation>ライブラリのジャーナルが壊れていたため、そこに残っていた最後の保存内容を読み戻せませんでした。そのコピーを %1 に保管しています。</translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held (of %1) could not be read back; a copy of it is kept at %2.</source>
        <translation>ライブラリのジャーナルが壊れていたため、そこに残っていた最後の保存内容（%1）を読み戻せませんでした。そのコピーを %2 に保管しています。</translation>
    </message>
    <message>
        <source>The disk that holds the library is full (%1)</source>
        <translation>ライブラリのあるディスクがいっぱいです（%1）</translation>
    </message>
    <message>
        <source>The library file cannot be written (%1)</source>
        <translation>ライブラリのファイルに書き込めません（%1）</translation>
    </message>
    <message>
        <source>The library&apos;s folder %1 cannot be written, so changes are not being saved.</source>
        <translation>ライブラリのフォルダー %1 に書き込めないため、変更は保存されていません。</translation>
    </message>
    <message>
        <source>the running order</source>
        <translation>進行表</translation>
    </message>
    <message>
        <source>the plans</source>
        <translation>プラン</translation>
    </message>
    <message>
        <source>the media library</source>
        <translation>メディアライブラリ</translation>
    </message>
    <message>
        <source>the themes</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>the looks</source>
        <translation>ルック</translation>
    </message>
    <message>
        <source>the stage layouts</source>
        <translation>ステージレイアウト</translation>
    </message>
    <message>
        <source>the screens and outputs</source>
        <translation>画面と出力</translation>
    </message>
    <message>
        <source>the lower thirds</source>
        <translation>テロップ</translation>
    </message>
    <message>
        <source>the scene groups</source>
        <translation>シーングループ</translation>
    </message>
    <message>
        <source>the notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>other settings</source>
        <translation>その他の設定</translation>
    </message>
    <message>
        <source>The last saves before QIV Vavozarar stopped did not reach the library: %1 are not in it as they were last saved. A copy of the journal that held them is kept at %2.</source>
        <translation>QIV Vavozarar が止まる前の最後の保存はライブラリに届きませんでした: %1 は最後に保存した内容でライブラリに入っていません。それを保持していたジャーナルのコピーを %2 に保管しています。</translation>
    </message>
    <message>
        <source>The library&apos;s journal index %1 can no longer be written, so the last change waits to be saved; the library goes on without that file.</source>
        <translation>ライブラリのジャーナルの索引 %1 に書き込めなくなったため、最後の変更は保存を待っています。ライブラリはそのファイルなしで動作を続けます。</translation>
    </message>
    <message>
        <source>Changes could not be written to the library (%1)</source>
        <translation>変更をライブラリに書き込めませんでした（%1）</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioEncodingSection</name>
    <message>
        <source>Stream audio</source>
        <translation>配信の音声</translation>
    </message>
    <message>
        <source>AAC bitrate</source>
        <translation>AAC ビットレート</translation>
    </message>
    <message>
        <source>%1 kb/s</source>
        <translation>%1 kb/s</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>サンプルレート</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>128 kb/s at 48 kHz suits YouTube and Facebook; 160–320 kb/s for music-heavy services. Applies from the next Go Live.</source>
        <translation>48 kHz で 128 kb/s は YouTube と Facebook に適しています。音楽の多い礼拝には 160～320 kb/s。次の配信開始から適用されます。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioSection</name>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>%1 (mono, both sides)</source>
        <translation>%1（モノラル、両側）</translation>
    </message>
    <message>
        <source>%1–%2 (stereo)</source>
        <translation>%1–%2（ステレオ）</translation>
    </message>
    <message>
        <source>What goes out</source>
        <translation>送り出す音</translation>
    </message>
    <message>
        <source>QIV’s sound</source>
        <translation>QIV の音</translation>
    </message>
    <message>
        <source>QIV’s sound level</source>
        <translation>QIV の音のレベル</translation>
    </message>
    <message>
        <source>Videos, countdowns and audio cues — what QIV plays to the room.</source>
        <translation>ビデオ、カウントダウン、音声キュー — QIV が会場に流す音です。</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>入力レベル</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Mic, audio interface, mixer, or loopback (a monitor of an output) mixed into the stream. Defaults to the system input.</source>
        <translation>配信にミックスするマイク、オーディオインターフェース、ミキサー、ループバック（出力のモニター）。既定はシステムの入力です。</translation>
    </message>
    <message>
        <source>Sync offset</source>
        <translation>同期オフセット</translation>
    </message>
    <message>
        <source>Sync offset in milliseconds</source>
        <translation>同期オフセット（ミリ秒）</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Lines the sound up with the picture. Above zero delays the sound (a camera that runs late); below zero brings it earlier.</source>
        <translation>音と映像を揃えます。0 より大きいと音を遅らせ（カメラが遅れる場合）、0 より小さいと音を早めます。</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>No input — QIV’s sound only</source>
        <translation>入力なし — QIV の音のみ</translation>
    </message>
    <message>
        <source>System default input</source>
        <translation>システムの既定の入力</translation>
    </message>
    <message>
        <source>Muted — click to unmute</source>
        <translation>ミュート中 — クリックで解除</translation>
    </message>
    <message>
        <source>Unmute stream sound</source>
        <translation>配信の音のミュートを解除</translation>
    </message>
    <message>
        <source>Mute stream sound</source>
        <translation>配信の音をミュート</translation>
    </message>
    <message>
        <source>This input is a loopback of the device QIV plays out of, so it already carries QIV’s sound. QIV’s sound is left out of the mix to avoid an echo.</source>
        <translation>この入力は QIV が音を出しているデバイスのループバックなので、すでに QIV の音が含まれています。エコーを避けるため、QIV の音はミックスに入れません。</translation>
    </message>
    <message>
        <source>A loopback input often carries QIV’s sound already. If the stream hears it twice, turn QIV’s sound off.</source>
        <translation>ループバックの入力には、たいてい QIV の音がすでに含まれています。配信で二重に聞こえるなら、QIV の音をオフにしてください。</translation>
    </message>
    <message>
        <source>This input is on the same device QIV plays out of. If it picks up QIV’s output, turn QIV’s sound off to avoid an echo.</source>
        <translation>この入力は QIV が音を出しているのと同じデバイスにあります。QIV の出力を拾ってしまう場合は、エコーを避けるため QIV の音をオフにしてください。</translation>
    </message>
    <message>
        <source>%1 s of the input&apos;s sound was dropped: it arrives in blocks larger than QIV can hold.</source>
        <translation>入力の音が %1 秒分失われました: QIV が保持できるより大きなブロックで届いています。</translation>
    </message>
    <message>
        <source>“%1” is not connected. The program sound carries no input until it is back.</source>
        <translation>「%1」がつながっていません。戻るまで、プログラムの音声には入力がありません。</translation>
    </message>
    <message>
        <source>“%1” is not connected. The system default input, “%2”, is used until it is back.</source>
        <translation>「%1」がつながっていません。戻るまで、システムの既定の入力「%2」を使います。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamCaptionsSection</name>
    <message>
        <source>Captions</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>On the stream</source>
        <translation>配信に表示</translation>
    </message>
    <message>
        <source>Captions on the stream</source>
        <translation>配信の字幕</translation>
    </message>
    <message>
        <source>Burned in</source>
        <translation>焼き込み</translation>
    </message>
    <message>
        <source>Closed captions</source>
        <translation>クローズドキャプション</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Live captions are not set to reach the stream. Turn them on in Settings › Live captions (“Stream and recording only” or “Screens and stream”).</source>
        <translation>ライブ字幕が配信に届く設定になっていません。「設定 › ライブ字幕」でオンにしてください（「配信と録画のみ」または「画面と配信」）。</translation>
    </message>
    <message>
        <source>Sent as CEA-608 closed captions inside the video: viewers switch them on with the CC button. On YouTube, set Closed captions to “Embedded 608/708” in Live Control Room. Latin-script languages only.</source>
        <translation>映像の中に CEA-608 クローズドキャプションとして送ります: 視聴者は CC ボタンでオンにします。YouTube では、ライブ管理画面でクローズドキャプションを「Embedded 608/708」にしてください。ラテン文字の言語のみ対応です。</translation>
    </message>
    <message>
        <source>The stream carries no captions; the screens still show them if Settings says so.</source>
        <translation>配信には字幕を付けません。設定で指定していれば画面には表示されます。</translation>
    </message>
    <message>
        <source>Drawn into the picture: every viewer sees them, and so do the recording and video feeds.</source>
        <translation>映像に描き込みます: すべての視聴者に見え、録画や映像出力にも入ります。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamChaptersSection</name>
    <message>
        <source>Chapters</source>
        <translation>チャプター</translation>
    </message>
    <message>
        <source>Every cue that goes live while streaming becomes a chapter. After the stream, copy them into the YouTube video’s description.</source>
        <translation>配信中にライブになったキューはそれぞれチャプターになります。配信後に YouTube 動画の説明欄にコピーしてください。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlBanner</name>
    <message>
        <source>%1 in %2 s</source>
        <translation>%2 秒後に %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>今すぐ</translation>
    </message>
    <message>
        <source>%1 wants to: %2</source>
        <translation>%1 の実行: %2</translation>
    </message>
    <message>
        <source>Nothing happens until you choose.</source>
        <translation>あなたが選ぶまで何も起きません。</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>今はしない</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlHost</name>
    <message>
        <source>the last stream is still ending.</source>
        <translation>前回の配信がまだ終了処理中です。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamController</name>
    <message>
        <source>No stream destination set.</source>
        <translation>配信先が設定されていません。</translation>
    </message>
    <message>
        <source>This build has no streaming encoder (QIV_WITH_FFMPEG is off).</source>
        <translation>このビルドには配信用エンコーダーがありません（QIV_WITH_FFMPEG がオフ）。</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with software AV1 (SVT-AV1) at %1p and %2 fps. Choose the resolution again in the Stream panel to check it, stream at %3p, or pick a graphics card&apos;s encoder.</source>
        <translation>この PC は %1p、%2 fps のソフトウェア AV1（SVT-AV1）についていけませんでした。配信パネルで解像度を選び直して確認するか、%3p で配信するか、グラフィックカードのエンコーダーを選んでください。</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with %1p at %2 fps. Choose the resolution again in the Stream panel to check it, or stream at 1080p.</source>
        <translation>この PC は %1p、%2 fps についていけませんでした。配信パネルで解像度を選び直して確認するか、1080p で配信してください。</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2。</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the stream destination.</source>
        <translation>配信先を開けませんでした。</translation>
    </message>
    <message>
        <source>Couldn&apos;t start the stream. %1</source>
        <translation>配信を開始できませんでした。%1</translation>
    </message>
    <message>
        <source>Stream pump did not stop cleanly; left running to avoid a crash.</source>
        <translation>配信の送出処理を正常に止められませんでした。クラッシュを避けるため動かしたままにしています。</translation>
    </message>
    <message>
        <source>Stream connection lost — reconnecting…</source>
        <translation>配信の接続が切れました — 再接続中…</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>再接続をあきらめました</translation>
    </message>
    <message>
        <source>Couldn&apos;t open capture device: %1</source>
        <translation>キャプチャデバイスを開けませんでした: %1</translation>
    </message>
    <message numerus="yes">
        <source>Stream reconnect gave up after %n attempts.</source>
        <translation>
            <numerusform>%n 回試みても配信に再接続できなかったため、再接続を中止しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound carries no input until it is back.</source>
        <translation>音声入力「%1」がつながっていません — 戻るまで、プログラムの音声には入力がありません。</translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound uses the system default input, “%2”, until it is back.</source>
        <translation>音声入力「%1」がつながっていません — 戻るまで、プログラムの音声はシステムの既定の入力「%2」を使います。</translation>
    </message>
    <message>
        <source>The sound input “%1” is back in the program sound.</source>
        <translation>音声入力「%1」がプログラムの音声に戻りました。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationEntry</name>
    <message>
        <source>An SRT address needs a host and a port, for example srt://203.0.113.10:9000.</source>
        <translation>SRT のアドレスにはホストとポートが必要です。例: srt://203.0.113.10:9000</translation>
    </message>
    <message>
        <source>An SRT passphrase is 10 to 79 characters.</source>
        <translation>SRT のパスフレーズは 10～79 文字です。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationExtras</name>
    <message>
        <source>Backup URL</source>
        <translation>バックアップ URL</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>Fill in this platform&apos;s backup server. It takes the same stream key.</source>
        <translation>このプラットフォームのバックアップサーバーを入力してください。同じストリームキーを使います。</translation>
    </message>
    <message>
        <source>The stream key was taken out of the address: QIV adds the key to the backup server itself.</source>
        <translation>ストリームキーをアドレスから取り除きました: QIV がバックアップサーバーに自分でキーを付けます。</translation>
    </message>
    <message>
        <source>Switch to it if the main server fails</source>
        <translation>メインサーバーが落ちたら切り替える</translation>
    </message>
    <message>
        <source>Send to both at once</source>
        <translation>両方に同時に送る</translation>
    </message>
    <message>
        <source>Test destination (unlisted or private key)</source>
        <translation>テスト用の配信先（限定公開または非公開のキー）</translation>
    </message>
    <message>
        <source>Test mode streams only to test destinations; Go Live never does.</source>
        <translation>テストモードはテスト用の配信先にだけ配信します。本番の配信開始では使いません。</translation>
    </message>
    <message>
        <source>Backup server URL</source>
        <translation>バックアップサーバー URL</translation>
    </message>
    <message>
        <source>The platform&apos;s redundant mode: two connections, twice the upload. It plays the main one and switches by itself.</source>
        <translation>プラットフォームの冗長モード: 2 本の接続で、アップロードは 2 倍です。プラットフォームがメインを再生し、自動で切り替えます。</translation>
    </message>
    <message>
        <source>Same stream key. QIV moves to the backup when the main server can&apos;t be reached, and stays there while it works.</source>
        <translation>同じストリームキー。メインサーバーにつながらないと QIV はバックアップに移り、そちらが動いている間はそのままにします。</translation>
    </message>
    <message>
        <source>That is not a server address, so it was not kept: a backup server starts with rtmp:// or rtmps:// and its name. A stream key goes in the key field.</source>
        <translation>サーバーのアドレスではないため保存しませんでした: バックアップサーバーは rtmp:// または rtmps:// とその名前で始まります。ストリームキーはキーの欄に入力してください。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationOutputRow</name>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Output for this destination</source>
        <translation>この配信先の出力</translation>
    </message>
    <message>
        <source>Give this destination its own size, bitrate or codec — Facebook at 1080p beside YouTube in 4K. A different output is a second encode.</source>
        <translation>この配信先に専用のサイズ、ビットレート、コーデックを指定します — YouTube は 4K、その横で Facebook は 1080p など。別の出力は 2 回目のエンコードになります。</translation>
    </message>
    <message>
        <source>Same as the stream</source>
        <translation>配信と同じ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>ビットレート</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>コーデック</translation>
    </message>
    <message>
        <source>Use the stream&apos;s settings</source>
        <translation>配信の設定を使う</translation>
    </message>
</context>
<context>
    <name>qiv::StreamExtras</name>
    <message>
        <source>Vertical</source>
        <translation>縦型</translation>
    </message>
</context>
<context>
    <name>qiv::StreamHoldingSection</name>
    <message>
        <source>HOLDING SCREENS</source>
        <translation>待機画面</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>カウントダウン</translation>
    </message>
    <message>
        <source>No countdown</source>
        <translation>カウントダウンなし</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>Also in the room</source>
        <translation>会場にも表示</translation>
    </message>
    <message>
        <source>Show it on the audience screens too, not only the stream.</source>
        <translation>配信だけでなく会衆の画面にも表示します。</translation>
    </message>
    <message>
        <source>Your own words (optional)</source>
        <translation>独自の文言（任意）</translation>
    </message>
    <message>
        <source>Holding screen words</source>
        <translation>待機画面の文言</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>外す</translation>
    </message>
</context>
<context>
    <name>qiv::StreamLoudnessSection</name>
    <message>
        <source>−14 (YouTube, Facebook)</source>
        <translation>−14（YouTube、Facebook）</translation>
    </message>
    <message>
        <source>−16 (podcasts, Apple)</source>
        <translation>−16（ポッドキャスト、Apple）</translation>
    </message>
    <message>
        <source>−23 (EBU R128)</source>
        <translation>−23（EBU R128）</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>ラウドネス</translation>
    </message>
    <message>
        <source>Short-term</source>
        <translation>短期</translation>
    </message>
    <message>
        <source>Integrated</source>
        <translation>統合</translation>
    </message>
    <message>
        <source>True peak</source>
        <translation>トゥルーピーク</translation>
    </message>
    <message>
        <source>Levelling</source>
        <translation>レベル調整</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目標</translation>
    </message>
    <message>
        <source>Loudness target</source>
        <translation>ラウドネスの目標</translation>
    </message>
    <message>
        <source>−14 LUFS · YouTube, Facebook</source>
        <translation>−14 LUFS · YouTube、Facebook</translation>
    </message>
    <message>
        <source>−16 LUFS · podcasts, Apple</source>
        <translation>−16 LUFS · ポッドキャスト、Apple</translation>
    </message>
    <message>
        <source>−23 LUFS · broadcast (EBU R128)</source>
        <translation>−23 LUFS · 放送（EBU R128）</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Reset the loudness reading</source>
        <translation>ラウドネスの測定値をリセット</translation>
    </message>
    <message>
        <source>Level automatically to the target</source>
        <translation>目標に合わせて自動でレベル調整</translation>
    </message>
    <message>
        <source>Rides the stream’s overall level slowly toward the target — never inside a sentence or a song — with a limiter that keeps peaks under −1 dBTP. Integrated loudness counts from Go Live.</source>
        <translation>配信全体のレベルを目標へゆっくり近づけます — 文や曲の途中では動かしません — また、リミッターでピークを −1 dBTP 未満に抑えます。統合ラウドネスは配信開始から計測します。</translation>
    </message>
    <message>
        <source>LUFS · target %1</source>
        <translation>LUFS · 目標 %1</translation>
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
        <translation>テストモード: リハーサルです。この配信を受け取るのはテスト用の配信先だけ（またはどこにも送りません）。</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation>視聴者にはすべてがこの秒数だけ遅れて届きます。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelDialog</name>
    <message>
        <source>Stream</source>
        <translation>配信</translation>
    </message>
    <message>
        <source>STREAM</source>
        <translation>配信</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation>視聴者にはすべてがこの秒数だけ遅れて届きます。</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Test mode: a rehearsal. Only test destinations (or nowhere) receive this stream.</source>
        <translation>テストモード: リハーサルです。この配信を受け取るのはテスト用の配信先だけ（またはどこにも送りません）。</translation>
    </message>
    <message>
        <source>Go live</source>
        <translation>配信を開始</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>閉じる（Esc）</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Clear this message here and in the main window.</source>
        <translation>このメッセージをこことメインウィンドウでクリアします。</translation>
    </message>
    <message>
        <source>Stream sections</source>
        <translation>配信の各項目</translation>
    </message>
    <message>
        <source>%1 (Ctrl+%2)</source>
        <translation>%1（Ctrl+%2）</translation>
    </message>
    <message>
        <source>HOLDING SCREENS</source>
        <translation>待機画面</translation>
    </message>
    <message>
        <source>Low latency (WHIP)</source>
        <translation>低遅延（WHIP）</translation>
    </message>
    <message>
        <source>For sub-second platforms: add a destination with an https:// address on the Destinations page. Its key is the bearer token.</source>
        <translation>1 秒未満の遅延のプラットフォーム向け: 「配信先」ページで https:// のアドレスを持つ配信先を追加します。そのキーが Bearer トークンです。</translation>
    </message>
    <message>
        <source>+ Add destination</source>
        <translation>+ 配信先を追加</translation>
    </message>
    <message>
        <source>Stream to several places at once. QIV encodes the picture once; each destination needs its own share of your upload.</source>
        <translation>複数の場所に同時に配信します。QIV は映像を 1 回だけエンコードしますが、配信先ごとにアップロード帯域が必要です。</translation>
    </message>
    <message>
        <source>Stream to %1</source>
        <translation>%1 に配信</translation>
    </message>
    <message>
        <source>%1 — only used in Test mode</source>
        <translation>%1 — テストモードでのみ使用</translation>
    </message>
    <message>
        <source>ON BACKUP</source>
        <translation>バックアップ使用中</translation>
    </message>
    <message>
        <source>BACKUP READY</source>
        <translation>バックアップ準備完了</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 を編集</translation>
    </message>
    <message>
        <source>Stop the stream to change a destination.</source>
        <translation>配信先を変更するには配信を停止してください。</translation>
    </message>
    <message>
        <source>Change this destination&apos;s server, key, backup and output.</source>
        <translation>この配信先のサーバー、キー、バックアップ、出力を変更します。</translation>
    </message>
    <message>
        <source>Backup server: %1</source>
        <translation>バックアップサーバー: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Remove this destination</source>
        <translation>この配信先を削除</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>サーバー URL</translation>
    </message>
    <message>
        <source>Stream ID (optional)</source>
        <translation>ストリーム ID（任意）</translation>
    </message>
    <message>
        <source>Stream ID</source>
        <translation>ストリーム ID</translation>
    </message>
    <message>
        <source>Bearer token (optional)</source>
        <translation>Bearer トークン（任意）</translation>
    </message>
    <message>
        <source>Bearer token</source>
        <translation>Bearer トークン</translation>
    </message>
    <message>
        <source>stream key</source>
        <translation>ストリームキー</translation>
    </message>
    <message>
        <source>Stream Key</source>
        <translation>ストリームキー</translation>
    </message>
    <message>
        <source>Passphrase (optional)</source>
        <translation>パスフレーズ（任意）</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>パスフレーズ</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>遅延</translation>
    </message>
    <message>
        <source>SRT latency in milliseconds</source>
        <translation>SRT の遅延（ミリ秒）</translation>
    </message>
    <message>
        <source>Cut now (%1 s)</source>
        <translation>今すぐ切る（%1 秒）</translation>
    </message>
    <message>
        <source>Stop every destination, the vertical stream included.</source>
        <translation>縦型配信も含め、すべての配信先を停止します。</translation>
    </message>
    <message>
        <source>Stop stream</source>
        <translation>配信を停止</translation>
    </message>
    <message>
        <source>Go live (test)</source>
        <translation>配信を開始（テスト）</translation>
    </message>
    <message>
        <source>Start streaming to every destination that is on.</source>
        <translation>オンになっているすべての配信先への配信を開始します。</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>%1 秒後に終了: 遅延分の映像をまだ送っています。</translation>
    </message>
    <message>
        <source>This PC is making about %1 of the %2 frames a second. It can do %3p at %4 fps reliably — switch?</source>
        <translation>この PC は毎秒 %2 フレームのうち約 %1 フレームしか作れていません。%3p、%4 fps なら安定して動きます — 切り替えますか？</translation>
    </message>
    <message>
        <source>Switch to %1 fps</source>
        <translation>%1 fps に切り替え</translation>
    </message>
    <message>
        <source>The stream carries on at %1 fps without disconnecting. Nothing changes unless you click.</source>
        <translation>配信は切断せずに %1 fps で続きます。クリックしない限り何も変わりません。</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Saved sets of destinations and settings, like “Sunday YouTube + Facebook”.</source>
        <translation>保存した配信先と設定の組み合わせ。例: 「日曜 YouTube + Facebook」。</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>プリセットなし</translation>
    </message>
    <message>
        <source>Save as preset…</source>
        <translation>プリセットとして保存…</translation>
    </message>
    <message>
        <source>Update “%1”</source>
        <translation>「%1」を更新</translation>
    </message>
    <message>
        <source>Rename preset…</source>
        <translation>プリセット名を変更…</translation>
    </message>
    <message>
        <source>Delete preset…</source>
        <translation>プリセットを削除…</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>プリセットとして保存</translation>
    </message>
    <message>
        <source>A preset keeps the destinations, resolution, frame rate, bitrate and video settings. Stream keys stay sealed on this PC.</source>
        <translation>プリセットには配信先、解像度、フレームレート、ビットレート、映像の設定が保存されます。ストリームキーはこの PC に暗号化して保管されます。</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>プリセット名を変更</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>プリセット名</translation>
    </message>
    <message>
        <source>Delete the preset “%1”?</source>
        <translation>プリセット「%1」を削除しますか？</translation>
    </message>
    <message>
        <source>The destinations in the Stream panel stay as they are.</source>
        <translation>配信パネルの配信先はそのまま残ります。</translation>
    </message>
    <message>
        <source>Smaller files than H.264 at the same picture. Older editors may not open them.</source>
        <translation>同じ画質で H.264 よりファイルが小さくなります。古い編集ソフトでは開けないことがあります。</translation>
    </message>
    <message>
        <source>For editing. Large: up to about 65 GB an hour at 1080p.</source>
        <translation>編集向け。サイズが大きく、1080p で 1 時間あたり最大約 65 GB です。</translation>
    </message>
    <message>
        <source>Records the words, lower thirds and logo on transparency, without the camera, to key over your own footage. Large: up to about 150 GB an hour at 1080p.</source>
        <translation>カメラなしで文字、テロップ、ロゴを透過付きで録画し、自分の映像に重ねられるようにします。サイズが大きく、1080p で 1 時間あたり最大約 150 GB です。</translation>
    </message>
    <message>
        <source>Program Recording</source>
        <translation>プログラム録画</translation>
    </message>
    <message>
        <source>Match stream (%1)</source>
        <translation>配信に合わせる（%1）</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
    <message>
        <source>ProRes 4444 (transparent)</source>
        <translation>ProRes 4444（透過）</translation>
    </message>
    <message>
        <source>RESOLUTION</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>FRAME RATE</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>This build has no recording encoder, so Record Program is not available.</source>
        <translation>このビルドには録画用エンコーダーがないため、「プログラムを録画」は使えません。</translation>
    </message>
    <message>
        <source>Record Program is not available here.</source>
        <translation>ここでは「プログラムを録画」は使えません。</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>録画を停止</translation>
    </message>
    <message>
        <source>Record Program</source>
        <translation>プログラムを録画</translation>
    </message>
    <message>
        <source>Finishing the file…</source>
        <translation>ファイルを仕上げています…</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>保存しました: %1</translation>
    </message>
    <message>
        <source>Stream shows</source>
        <translation>配信の内容</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>ビデオ入力</translation>
    </message>
    <message>
        <source>Show camera as program layer</source>
        <translation>カメラをプログラムのレイヤーとして表示</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>None (slide only)</source>
        <translation>なし（スライドのみ）</translation>
    </message>
    <message>
        <source>The stream&apos;s picture</source>
        <translation>配信の映像</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>ビットレート</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>カスタム…</translation>
    </message>
    <message>
        <source>kb/s</source>
        <translation>kb/s</translation>
    </message>
    <message>
        <source>Custom bitrate in kb/s</source>
        <translation>カスタムのビットレート（kb/s）</translation>
    </message>
    <message>
        <source>BITRATE</source>
        <translation>ビットレート</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>カメラオフ</translation>
    </message>
    <message>
        <source>Slide only — no camera selected</source>
        <translation>スライドのみ — カメラが選ばれていません</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>カメラを起動中…</translation>
    </message>
    <message>
        <source>Lyrics and verses go out as lower thirds.</source>
        <translation>歌詞と聖句はテロップとして出ます。</translation>
    </message>
    <message>
        <source>Lyrics and verses go out full screen. Turn on lower thirds in a theme and give this screen that theme to stream the broadcast look.</source>
        <translation>歌詞と聖句は全画面で出ます。放送向けの見た目で配信するには、テーマでテロップをオンにし、この画面にそのテーマを割り当ててください。</translation>
    </message>
    <message numerus="yes">
        <source>Up to %n places at once</source>
        <translation>
            <numerusform>最大 %n か所に同時配信</numerusform>
        </translation>
    </message>
    <message>
        <source>Retry now</source>
        <translation>今すぐ再試行</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>%1 を再試行</translation>
    </message>
    <message>
        <source>Connect to this destination again now, without waiting for the next attempt.</source>
        <translation>次の試行を待たずに、今すぐこの配信先に接続し直します。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelModel</name>
    <message>
        <source>DELAY %1 s</source>
        <translation>ディレイ %1 秒</translation>
    </message>
    <message>
        <source>OFF AIR</source>
        <translation>オフエア</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>CONNECTING…</source>
        <translation>接続中…</translation>
    </message>
    <message>
        <source>LIVE · %1 OF %2</source>
        <translation>ライブ · %2 のうち %1</translation>
    </message>
    <message>
        <source>%1 OF %2 LIVE</source>
        <translation>%2 のうち %1 がライブ</translation>
    </message>
    <message>
        <source>RECONNECTING</source>
        <translation>再接続中</translation>
    </message>
    <message>
        <source>NOT SENDING</source>
        <translation>送信していません</translation>
    </message>
    <message>
        <source>%1 off air</source>
        <translation>%1 オフエア</translation>
    </message>
    <message>
        <source>%1 on air</source>
        <translation>%1 オンエア</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3, weekly)</source>
        <translation>次回: %1 %2（%3、毎週）</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>次回: %1 %2（%3）</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflight</name>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>このビルドの FFmpeg には SRT がありません（libsrt 付きで再ビルドが必要です）</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflightControls</name>
    <message>
        <source>Test the connection</source>
        <translation>接続をテスト</translation>
    </message>
    <message>
        <source>A short test to each destination&apos;s server before going live: it checks that the server takes the stream key (or the SRT passphrase) and measures the upload. No picture is sent.</source>
        <translation>配信開始前に各配信先のサーバーへ短いテストを行います: サーバーがストリームキー（または SRT のパスフレーズ）を受け付けるかを確認し、アップロードを測定します。映像は送りません。</translation>
    </message>
    <message>
        <source>Stop the test</source>
        <translation>テストを停止</translation>
    </message>
    <message>
        <source>Testing %1…</source>
        <translation>%1 をテスト中…</translation>
    </message>
</context>
<context>
    <name>qiv::StreamReliabilitySection</name>
    <message>
        <source>Reliability</source>
        <translation>信頼性</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Broadcast delay</source>
        <translation>放送ディレイ</translation>
    </message>
    <message>
        <source>End at once</source>
        <translation>すぐに終了</translation>
    </message>
    <message>
        <source>When you stop</source>
        <translation>停止するとき</translation>
    </message>
    <message>
        <source>Cut now</source>
        <translation>今すぐ切る</translation>
    </message>
    <message>
        <source>End the stream now. The last seconds in the delay never air.</source>
        <translation>今すぐ配信を終了します。遅延中の最後の数秒は放送されません。</translation>
    </message>
    <message>
        <source>Test mode (rehearsal)</source>
        <translation>テストモード（リハーサル）</translation>
    </message>
    <message>
        <source>Local only</source>
        <translation>ローカルのみ</translation>
    </message>
    <message>
        <source>Nothing leaves this PC: the stream is made, delayed and measured, and goes nowhere.</source>
        <translation>この PC の外には何も出ません: 配信は作成・遅延・測定されますが、どこにも送られません。</translation>
    </message>
    <message>
        <source>A new delay applies from the next Go Live: changing it on air would skip or repeat seconds for every viewer.</source>
        <translation>新しい遅延は次の配信開始から適用されます: 放送中に変えると、すべての視聴者に対して数秒が飛んだり繰り返されたりするためです。</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds late, so a mistake can be caught before it airs. Platforms add their own delay on top.</source>
        <translation>視聴者にはすべてがこの秒数だけ遅れて届くので、放送される前に間違いに気づけます。プラットフォームはさらに独自の遅延を加えます。</translation>
    </message>
    <message>
        <source>On air with a %1 s delay.</source>
        <translation>%1 秒の遅延でオンエア中。</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>%1 秒後に終了: 遅延分の映像をまだ送っています。</translation>
    </message>
    <message>
        <source>Send the last %1 s, then end</source>
        <translation>最後の %1 秒を送ってから終了</translation>
    </message>
    <message>
        <source>Go Live never streams to a destination marked as a test one.</source>
        <translation>配信開始では、テスト用とした配信先には決して配信しません。</translation>
    </message>
    <message>
        <source>Go Live runs the whole stream here (encoder, delay, health) and sends it nowhere.</source>
        <translation>配信開始で、配信全体（エンコーダー、遅延、状態）をここで動かしますが、どこにも送りません。</translation>
    </message>
    <message>
        <source>Go Live streams only to: %1. Public destinations are never opened.</source>
        <translation>配信開始で配信する先: %1。公開の配信先は開きません。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamScheduleSection</name>
    <message>
        <source>SCHEDULE</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>When it comes due, a banner counts down 10 seconds with Cancel. Go Live uses the destinations and settings above. QIV must be open.</source>
        <translation>時間になると、バナーが「キャンセル」付きで 10 秒カウントダウンします。配信開始には上の配信先と設定を使います。QIV を開いておく必要があります。</translation>
    </message>
    <message>
        <source>When</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>実行する内容</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Add to schedule</source>
        <translation>スケジュールに追加</translation>
    </message>
    <message>
        <source>Nothing scheduled.</source>
        <translation>予定はありません。</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Remove from the schedule</source>
        <translation>スケジュールから削除</translation>
    </message>
</context>
<context>
    <name>qiv::StreamSettings</name>
    <message>
        <source>%1 takes at most %2. Lower the bitrate, or it may refuse the stream.</source>
        <translation>%1 の上限は %2 です。ビットレートを下げてください。下げないと配信が拒否されることがあります。</translation>
    </message>
    <message>
        <source>%1 suggests about %2 for %3.</source>
        <translation>%1 は %3 で約 %2 を推奨しています。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamStatusSummary</name>
    <message>
        <source>Connecting…</source>
        <translation>接続中…</translation>
    </message>
    <message>
        <source>%1 of %2 live</source>
        <translation>%2 のうち %1 がライブ</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>再接続中</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>送信していません</translation>
    </message>
</context>
<context>
    <name>qiv::StreamTriggerEditor</name>
    <message>
        <source>STREAM AND RECORDING</source>
        <translation>配信と録画</translation>
    </message>
    <message>
        <source>Start or stop the stream or the recording when this cue goes live.</source>
        <translation>このキューがライブになったときに、配信または録画を開始・停止します。</translation>
    </message>
    <message>
        <source>Go live (asks first)</source>
        <translation>配信を開始（先に確認）</translation>
    </message>
    <message>
        <source>Ask me first</source>
        <translation>先に確認する</translation>
    </message>
    <message>
        <source>Fires when this macro is triggered, with the saved stream settings.</source>
        <translation>このマクロが実行されたとき、保存した配信設定で動作します。</translation>
    </message>
    <message>
        <source>When this cue goes live a banner asks before anything happens.</source>
        <translation>このキューがライブになると、何かが起きる前にバナーで確認します。</translation>
    </message>
    <message>
        <source>Happens as soon as this cue goes live. Go Live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>このキューがライブになるとすぐに実行します。配信開始には配信パネルの配信先と設定を使います。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSection</name>
    <message>
        <source>Check again</source>
        <translation>もう一度確認</translation>
    </message>
    <message>
        <source>Close other apps first, then check again.</source>
        <translation>先にほかのアプリを閉じてから、もう一度確認してください。</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>コーデック</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Advanced video settings</source>
        <translation>映像の詳細設定</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>エンコーダー</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Rate control</source>
        <translation>レート制御</translation>
    </message>
    <message>
        <source>Keyframe every</source>
        <translation>キーフレームの間隔</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Keyframe interval in seconds</source>
        <translation>キーフレームの間隔（秒）</translation>
    </message>
    <message>
        <source>B-frames</source>
        <translation>B フレーム</translation>
    </message>
    <message>
        <source>B-frames give a little more picture for the bitrate and add a few frames of delay. Baseline has none.</source>
        <translation>B フレームを使うと同じビットレートで少し画質が上がり、数フレームの遅延が加わります。Baseline には B フレームはありません。</translation>
    </message>
    <message>
        <source>Dynamic bitrate</source>
        <translation>動的ビットレート</translation>
    </message>
    <message>
        <source>When a destination&apos;s network can&apos;t keep up, QIV lowers its bitrate a step at a time and raises it again once it can — a softer picture instead of a frozen one.</source>
        <translation>配信先の回線が追いつかないとき、QIV はビットレートを段階的に下げ、回復したらまた上げます — 映像が止まる代わりに少しぼやけるだけです。</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>既定に戻す</translation>
    </message>
    <message>
        <source>HEVC gives the same picture for about a third less bitrate. YouTube takes it (Enhanced RTMP); Facebook and Twitch don&apos;t — give them their own H.264 output.</source>
        <translation>HEVC は約 3 分の 1 少ないビットレートで同じ画質になります。YouTube は対応（Enhanced RTMP）、Facebook と Twitch は非対応です — それらには専用の H.264 出力を割り当ててください。</translation>
    </message>
    <message>
        <source>AV1 made by the processor (SVT-AV1). YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>プロセッサーで作る AV1（SVT-AV1）。YouTube は Enhanced RTMP で対応していますが、ほとんどのほかのプラットフォームは非対応です。</translation>
    </message>
    <message>
        <source>AV1 needs an NVIDIA RTX 40, AMD RX 7000 or Intel Arc graphics card or newer — or Software (SVT-AV1) under Advanced, on a strong processor. YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>AV1 には NVIDIA RTX 40、AMD RX 7000、Intel Arc 以降のグラフィックカードが必要です — または強力なプロセッサーで「詳細」のソフトウェア（SVT-AV1）を使います。YouTube は Enhanced RTMP で対応していますが、ほとんどのほかのプラットフォームは非対応です。</translation>
    </message>
    <message>
        <source>Every platform takes H.264.</source>
        <translation>すべてのプラットフォームが H.264 に対応しています。</translation>
    </message>
    <message>
        <source>SVT-AV1 makes AV1 on the processor, in its real-time mode. 1080p at 60 fps and 1440p need a strong processor: QIV checks this PC can keep up before it streams them. Speed leaves the most room for the rest of QIV.</source>
        <translation>SVT-AV1 はプロセッサー上でリアルタイムモードの AV1 を作ります。1080p 60 fps と 1440p には強力なプロセッサーが必要で、QIV は配信前にこの PC が追いつけるか確認します。「速度」は QIV のほかの処理に最も余裕を残します。</translation>
    </message>
    <message>
        <source>The software encoder uses the processor instead of the graphics card — slower, and 4K may not keep up.</source>
        <translation>ソフトウェアエンコーダーはグラフィックカードではなくプロセッサーを使います — 遅く、4K では追いつかないことがあります。</translation>
    </message>
    <message>
        <source>Automatic tries the processor&apos;s encoder first, then the graphics card&apos;s. Speed leaves more room for the rest of QIV; Quality spends more on each frame.</source>
        <translation>「自動」はまずプロセッサーのエンコーダーを、次にグラフィックカードのものを試します。「速度」は QIV のほかの処理に余裕を残し、「画質」は各フレームにより多くの処理をかけます。</translation>
    </message>
    <message>
        <source>Only this encoder is tried. If this PC doesn&apos;t have it, the stream won&apos;t start.</source>
        <translation>このエンコーダーだけを試します。この PC にない場合、配信は始まりません。</translation>
    </message>
    <message>
        <source>%1 streams the Main profile.</source>
        <translation>%1 は Main プロファイルで配信します。</translation>
    </message>
    <message>
        <source>SVT-AV1 streams constant bitrate live: its low-delay mode has no variable bitrate.</source>
        <translation>SVT-AV1 のライブ配信は固定ビットレートです: 低遅延モードには可変ビットレートがありません。</translation>
    </message>
    <message>
        <source>Platforms ask for constant bitrate. Variable bitrate saves upload on still pictures but may buffer for viewers.</source>
        <translation>プラットフォームは固定ビットレートを求めています。可変ビットレートは静止画でアップロードを節約しますが、視聴者側でバッファリングが起きることがあります。</translation>
    </message>
    <message>
        <source>Platforms ask for a keyframe every 2 seconds.</source>
        <translation>プラットフォームは 2 秒ごとのキーフレームを求めています。</translation>
    </message>
    <message>
        <source>Checking this PC can make %1 at %2 fps…</source>
        <translation>この PC が %2 fps で %1 を作れるか確認中…</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t start a %1 encode, so the stream stays at %2.</source>
        <translation>この PC で %1 のエンコードを開始できなかったため、配信は %2 のままです。</translation>
    </message>
    <message>
        <source>This PC made only %1 of the %2 frames a second at %3, so the stream stays at %4. Try 30 fps, or close other apps and check again.</source>
        <translation>この PC は %3 で毎秒 %2 フレームのうち %1 フレームしか作れなかったため、配信は %4 のままです。30 fps を試すか、ほかのアプリを閉じてもう一度確認してください。</translation>
    </message>
    <message>
        <source>This PC keeps up with %1 at %2 fps (it made %3 frames a second).</source>
        <translation>この PC は %1、%2 fps についていけます（毎秒 %3 フレームを作成）。</translation>
    </message>
    <message>
        <source>No %1 encoder opened on this PC with this choice — pick another encoder or codec.</source>
        <translation>この選択では、この PC で %1 エンコーダーを開けませんでした — 別のエンコーダーかコーデックを選んでください。</translation>
    </message>
    <message>
        <source>This PC will use %1.</source>
        <translation>この PC では %1 を使います。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSettings</name>
    <message>
        <source>WebRTC (WHIP) carries H.264, so this destination gets its own H.264 encode.</source>
        <translation>WebRTC (WHIP) は H.264 を使うため、この配信先には専用の H.264 エンコードが使われます。</translation>
    </message>
    <message>
        <source>YouTube takes %1 over Enhanced RTMP; about a third less bitrate gives the same picture.</source>
        <translation>YouTube は Enhanced RTMP で %1 に対応しています。約 3 分の 1 少ないビットレートで同じ画質になります。</translation>
    </message>
    <message>
        <source>%1 takes up to 1080p. Give this destination its own 1080p output, or it may refuse the stream.</source>
        <translation>%1 は 1080p までです。この配信先に専用の 1080p 出力を割り当ててください。割り当てないと配信が拒否されることがあります。</translation>
    </message>
    <message>
        <source>%1 takes H.264 only. Give this destination its own H.264 output.</source>
        <translation>%1 は H.264 のみ対応です。この配信先に専用の H.264 出力を割り当ててください。</translation>
    </message>
    <message>
        <source>%1 over RTMP needs a server that takes Enhanced RTMP. Try it before the service.</source>
        <translation>RTMP で %1 を送るには Enhanced RTMP に対応したサーバーが必要です。礼拝の前に試してください。</translation>
    </message>
    <message>
        <source>Few SRT receivers take AV1. Give this destination its own H.264 or HEVC output unless yours does.</source>
        <translation>AV1 に対応した SRT 受信側はわずかです。お使いの受信側が対応していなければ、この配信先に専用の H.264 または HEVC 出力を割り当ててください。</translation>
    </message>
    <message>
        <source>Software (processor)</source>
        <translation>ソフトウェア（プロセッサー）</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Software (SVT-AV1)</source>
        <translation>ソフトウェア（SVT-AV1）</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>Variable (VBR)</source>
        <translation>可変（VBR）</translation>
    </message>
    <message>
        <source>Constant (CBR)</source>
        <translation>固定（CBR）</translation>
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
        <translation>検出の改善に協力</translation>
    </message>
    <message>
        <source>QIV can send usage data so we can see how well auto-follow actually works — whether it lands on the right slide, how fast it reacts, and how it copes on hardware like yours. It&apos;s the only way we can tell on-device Whisper apart from cloud detection in real services.</source>
        <translation>QIV は利用データを送信して、自動追従が実際にどれくらいうまく動くか — 正しいスライドに移ったか、反応の速さ、あなたの環境と同じようなハードウェアでの動き — を知ることができます。実際の礼拝で、このコンピューター上の Whisper とクラウドの検出を見分けるにはこれしか方法がありません。</translation>
    </message>
    <message>
        <source>Never sent: audio, transcripts, lyrics, slide text, your files, or anything about your church or members.</source>
        <translation>送らないもの: 音声、文字起こし、歌詞、スライドの文字、あなたのファイル、教会や会員に関する情報。</translation>
    </message>
    <message>
        <source>Sent: which engine ran, how often detection was right, app and system version, and error codes.</source>
        <translation>送るもの: 使ったエンジン、検出が正しかった頻度、アプリとシステムのバージョン、エラーコード。</translation>
    </message>
    <message>
        <source>Also include song titles</source>
        <translation>曲名も含める</translation>
    </message>
    <message>
        <source>Optional. Helps us learn which songs detection struggles with.</source>
        <translation>任意。検出がどの曲で苦労しているかを知るのに役立ちます。</translation>
    </message>
    <message>
        <source>You can change this any time in the Detection menu.</source>
        <translation>この設定は「検出」メニューでいつでも変えられます。</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>送信しない</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>利用データを共有</translation>
    </message>
    <message>
        <source>Separately, QIV asks the update server for a newer version 8 seconds after every start; turn that off in Preferences › Updates.</source>
        <translation>これとは別に、QIV は起動するたびに 8 秒後、アップデートサーバーに新しいバージョンを問い合わせます。「環境設定 › アップデート」でオフにできます。</translation>
    </message>
</context>
<context>
    <name>qiv::ThemeEditorDialog</name>
    <message>
        <source>Theme Editor</source>
        <translation>テーマエディター</translation>
    </message>
    <message>
        <source>Toggle rulers</source>
        <translation>ルーラーの表示切り替え</translation>
    </message>
    <message>
        <source>Toggle centre + thirds guides</source>
        <translation>中央線 + 三分割ガイドの表示切り替え</translation>
    </message>
    <message>
        <source>Play the in, hold and out animation on a loop</source>
        <translation>登場・表示・退場のアニメーションをループ再生</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>元に戻す（Ctrl+Z）</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>やり直し（Ctrl+Shift+Z）</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save these changes without changing which theme is live.</source>
        <translation>ライブのテーマを変えずに、この変更を保存します。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>New theme</source>
        <translation>新しいテーマ</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>New lower third theme</source>
        <translation>新しいテロップのテーマ</translation>
    </message>
    <message>
        <source>LOWER THIRD THEMES</source>
        <translation>テロップのテーマ</translation>
    </message>
    <message>
        <source>Add slide template</source>
        <translation>スライドのテンプレートを追加</translation>
    </message>
    <message>
        <source>SLIDES</source>
        <translation>スライド</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>Reset this theme&apos;s layout to the built-in default</source>
        <translation>このテーマのレイアウトを内蔵の既定に戻す</translation>
    </message>
    <message>
        <source>Z-ORDER</source>
        <translation>重なり順</translation>
    </message>
    <message>
        <source>ADD OBJECT</source>
        <translation>オブジェクトを追加</translation>
    </message>
    <message>
        <source>Aa  Text</source>
        <translation>Aa  テキスト</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>図形</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>This theme is already driving the audience output.</source>
        <translation>このテーマはすでに会衆の出力に使われています。</translation>
    </message>
    <message>
        <source>Make Active</source>
        <translation>使用中にする</translation>
    </message>
    <message>
        <source>Push this theme to the live audience output.</source>
        <translation>このテーマをライブの会衆用出力に送ります。</translation>
    </message>
    <message>
        <source>New Theme %1</source>
        <translation>新しいテーマ %1</translation>
    </message>
    <message>
        <source>New Lower Third Theme</source>
        <translation>新しいテロップのテーマ</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>「%1」を削除しますか？ 元に戻せません。</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>テーマを削除</translation>
    </message>
    <message>
        <source>Theme removed</source>
        <translation>テーマが削除されました</translation>
    </message>
    <message>
        <source>The theme you were editing was deleted from the main window. Showing the active theme instead — your unsaved changes to the deleted theme were not saved.</source>
        <translation>編集中のテーマがメインウィンドウで削除されました。代わりに使用中のテーマを表示しています — 削除されたテーマへの未保存の変更は保存されていません。</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Rename object</source>
        <translation>オブジェクト名を変更</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Lower third — this theme&apos;s default</source>
        <translation>テロップ — このテーマの既定</translation>
    </message>
    <message>
        <source>Lower third</source>
        <translation>テロップ</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>歌詞</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>聖書</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>静止</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>アニメーション</translation>
    </message>
    <message>
        <source>Compare %1 Translations</source>
        <translation>%1 つの訳を比較</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>Compare 2 Translations</source>
        <translation>2 つの訳を比較</translation>
    </message>
    <message>
        <source>Compare 3 Translations</source>
        <translation>3 つの訳を比較</translation>
    </message>
    <message>
        <source>Compare 4 Translations</source>
        <translation>4 つの訳を比較</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Lower Third</source>
        <translation>テロップ</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Use for %1</source>
        <translation>%1に使う</translation>
    </message>
    <message>
        <source>Reset layout</source>
        <translation>レイアウトをリセット</translation>
    </message>
    <message>
        <source>Replace the objects in the “%1” template with the built-in layout?

This cannot be undone with Close — use Undo if you change your mind.</source>
        <translation>「%1」テンプレートのオブジェクトを内蔵のレイアウトに置き換えますか？

「閉じる」では元に戻せません — 考え直したときは「元に戻す」を使ってください。</translation>
    </message>
    <message>
        <source>Kept: %1. A theme keeps at least one design.</source>
        <translation>残しました: %1。テーマには少なくとも 1 つのデザインが残ります。</translation>
    </message>
    <message>
        <source>Kept: %1. Every theme keeps its Lyrics, Bible and Compare designs.</source>
        <translation>残しました: %1。どのテーマにも歌詞、聖書、比較のデザインが残ります。</translation>
    </message>
    <message>
        <source>These slide designs stay</source>
        <translation>これらのスライドのデザインは残ります</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>「%1」を削除しますか？</translation>
    </message>
    <message>
        <source>Delete %1 slide designs?</source>
        <translation>%1 件のスライドのデザインを削除しますか？</translation>
    </message>
    <message>
        <source>Delete slide designs</source>
        <translation>スライドのデザインを削除</translation>
    </message>
    <message>
        <source>Compare %1 — verse</source>
        <translation>比較 %1 — 節</translation>
    </message>
    <message>
        <source>Compare %1 — translation</source>
        <translation>比較 %1 — 訳</translation>
    </message>
    <message>
        <source>Import Fonts</source>
        <translation>フォントを取り込む</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc *.otc)</source>
        <translation>フォント (*.ttf *.otf *.ttc *.otc)</translation>
    </message>
    <message>
        <source>BACKGROUND</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>単色</translation>
    </message>
    <message>
        <source>Grad.</source>
        <translation>グラデ</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>アルファ</translation>
    </message>
    <message>
        <source>Nothing is painted behind the objects — for lower thirds and key/fill.</source>
        <translation>オブジェクトの後ろには何も描きません — テロップやキー/フィル向けです。</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>開始色</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>終了色</translation>
    </message>
    <message>
        <source>Gradient End</source>
        <translation>グラデーションの終点</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>BACKGROUND MEDIA</source>
        <translation>背景メディア</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Choose background image</source>
        <translation>背景画像を選択</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>フィット</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>画面いっぱい</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>全体表示</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>引き伸ばし</translation>
    </message>
    <message>
        <source>DIM</source>
        <translation>暗さ</translation>
    </message>
    <message>
        <source>Select an object to edit it, or add one below.</source>
        <translation>編集するオブジェクトを選ぶか、下で追加してください。</translation>
    </message>
    <message>
        <source>LYRICS &amp; SCRIPTURE</source>
        <translation>歌詞 &amp; 聖句</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>MARGIN</source>
        <translation>余白</translation>
    </message>
    <message>
        <source>PANEL</source>
        <translation>パネル</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>アクセント</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>アクセントカラー</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>文字の色</translation>
    </message>
    <message>
        <source>Shared by every lyric, Bible and Compare design in this theme.</source>
        <translation>このテーマのすべての歌詞、聖書、比較のデザインで共通です。</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>テロップ</translation>
    </message>
    <message>
        <source>Place by this theme&apos;s alignment and margin</source>
        <translation>このテーマの配置と余白に合わせて置く</translation>
    </message>
    <message>
        <source>Place by each lower third&apos;s alignment and margin</source>
        <translation>各テロップの配置と余白に合わせて置く</translation>
    </message>
    <message>
        <source>On: the design moves to the left, centre or right and sits at the margin each lower third asks for. Off: it stays exactly where it is drawn here.</source>
        <translation>オン: デザインは左・中央・右に移動し、各テロップが指定する余白の位置に置かれます。オフ: ここで描いた位置のままです。</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>オブジェクトを削除</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>VISIBLE</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>CONTENT</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Fixed text</source>
        <translation>固定テキスト</translation>
    </message>
    <message>
        <source>Import a font file (.ttf / .otf / .ttc)</source>
        <translation>フォントファイルを取り込む（.ttf / .otf / .ttc）</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>取り消し線</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>Starting size — Scaling adjusts it to the box</source>
        <translation>開始サイズ — 「拡大縮小」で枠に合わせて調整されます</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>フォントサイズ</translation>
    </message>
    <message>
        <source>All Caps</source>
        <translation>すべて大文字</translation>
    </message>
    <message>
        <source>Capitalization</source>
        <translation>大文字・小文字</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字の色</translation>
    </message>
    <message>
        <source>Always the font size above. Long text runs past the box.</source>
        <translation>常に上のフォントサイズ。長い文字は枠からはみ出します。</translation>
    </message>
    <message>
        <source>Fills the box: as large as fits, bigger or smaller than the font size.</source>
        <translation>枠を埋める: 収まる最大のサイズで、フォントサイズより大きくも小さくもなります。</translation>
    </message>
    <message>
        <source>Never smaller than the font size; grows into empty space.</source>
        <translation>フォントサイズより小さくしない。空いた場所に合わせて大きくなります。</translation>
    </message>
    <message>
        <source>Never larger than the font size; shrinks only when the text would overflow.</source>
        <translation>フォントサイズより大きくしない。文字があふれるときだけ小さくなります。</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>文字の拡大・縮小</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>文字を大きく</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>文字を小さく</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>拡大縮小</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Size limits</source>
        <translation>サイズの制限</translation>
    </message>
    <message>
        <source>One word per line</source>
        <translation>1 行に 1 語</translation>
    </message>
    <message>
        <source>One character per line</source>
        <translation>1 行に 1 文字</translation>
    </message>
    <message>
        <source>Remove line returns</source>
        <translation>改行を削除</translation>
    </message>
    <message>
        <source>Replace line returns</source>
        <translation>改行を置き換え</translation>
    </message>
    <message>
        <source>Line Transform</source>
        <translation>行の変換</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>置き換える文字</translation>
    </message>
    <message>
        <source>Horizontal alignment</source>
        <translation>横の配置</translation>
    </message>
    <message>
        <source>Vertical alignment</source>
        <translation>縦の配置</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>行間</translation>
    </message>
    <message>
        <source>LETTER</source>
        <translation>字間</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>縁取り</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>影</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>オフセット</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>A chosen file</source>
        <translation>選んだファイル</translation>
    </message>
    <message>
        <source>The slide&apos;s picture</source>
        <translation>スライドの画像</translation>
    </message>
    <message>
        <source>Each slide shows its own picture here.</source>
        <translation>各スライドがここに自分の画像を表示します。</translation>
    </message>
    <message>
        <source>No image chosen</source>
        <translation>画像が選ばれていません</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>画像を選択…</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>画像を選択</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>前面</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>Centre horizontally</source>
        <translation>左右中央揃え</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>上揃え</translation>
    </message>
    <message>
        <source>Centre vertically</source>
        <translation>上下中央揃え</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>下揃え</translation>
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
        <translation>幅</translation>
    </message>
    <message>
        <source>H</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>ROTATE</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>BUILD (ENTRANCE)</source>
        <translation>登場（エントランス）</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>フェードイン</translation>
    </message>
    <message>
        <source>Slide up</source>
        <translation>上へスライド</translation>
    </message>
    <message>
        <source>Slide down</source>
        <translation>下へスライド</translation>
    </message>
    <message>
        <source>Slide left</source>
        <translation>左へスライド</translation>
    </message>
    <message>
        <source>Slide right</source>
        <translation>右へスライド</translation>
    </message>
    <message>
        <source>Scale in</source>
        <translation>拡大して登場</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>DELAY</source>
        <translation>ディレイ</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>追従</translation>
    </message>
    <message>
        <source>Follow each lower third&apos;s own colours, or fix one here</source>
        <translation>各テロップの色に従うか、ここで固定します</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>アクセント</translation>
    </message>
    <message>
        <source>Text (dim)</source>
        <translation>文字（淡）</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>パネル</translation>
    </message>
    <message>
        <source>Fixed colour</source>
        <translation>固定色</translation>
    </message>
    <message>
        <source>SHAPE</source>
        <translation>図形</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>塗り</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>長方形</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>角丸</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>ピル</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Size to text</source>
        <translation>文字に合わせる</translation>
    </message>
    <message>
        <source>Grow and shrink with the text, so a long name never overflows its bar</source>
        <translation>文字に合わせて伸び縮みし、長い名前でもバーからはみ出しません</translation>
    </message>
    <message>
        <source>SIDES</source>
        <translation>左右</translation>
    </message>
    <message>
        <source>TOP/BOT</source>
        <translation>上下</translation>
    </message>
    <message>
        <source>STRIP</source>
        <translation>帯</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>THICK</source>
        <translation>太さ</translation>
    </message>
    <message>
        <source>Designed (keep)</source>
        <translation>デザインどおり（保持）</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>リニア</translation>
    </message>
    <message>
        <source>Ease in</source>
        <translation>イーズイン</translation>
    </message>
    <message>
        <source>Ease out</source>
        <translation>イーズアウト</translation>
    </message>
    <message>
        <source>Ease in and out</source>
        <translation>イーズインアウト</translation>
    </message>
    <message>
        <source>Smooth stop</source>
        <translation>なめらかに停止</translation>
    </message>
    <message>
        <source>Overshoot</source>
        <translation>オーバーシュート</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>EASING</source>
        <translation>イージング</translation>
    </message>
    <message>
        <source>MOTION</source>
        <translation>モーション</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>登場</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>退場</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>全体</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>文字ごと</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>単語ごと</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>フェード</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>上昇</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>落下</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>拡大縮小</translation>
    </message>
    <message>
        <source>STAGGER</source>
        <translation>時間差</translation>
    </message>
    <message>
        <source>SCALE</source>
        <translation>拡大縮小</translation>
    </message>
    <message>
        <source>This object</source>
        <translation>このオブジェクト</translation>
    </message>
    <message>
        <source>Whole graphic</source>
        <translation>グラフィック全体</translation>
    </message>
    <message>
        <source>ON NEXT</source>
        <translation>次へ進むとき</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>任意</translation>
    </message>
    <message>
        <source>Longer words shrink to fit this many lines before they spill over</source>
        <translation>長い語は、あふれる前にこの行数に収まるよう縮小されます</translation>
    </message>
    <message>
        <source>MAX LINES</source>
        <translation>最大行数</translation>
    </message>
    <message>
        <source>Press Play to watch the whole lower third.</source>
        <translation>「再生」を押すとテロップ全体を確認できます。</translation>
    </message>
    <message>
        <source>No objects yet</source>
        <translation>まだオブジェクトはありません</translation>
    </message>
    <message>
        <source>Double-click to rename</source>
        <translation>ダブルクリックで名前を変更</translation>
    </message>
    <message>
        <source>Bring forward</source>
        <translation>前面へ</translation>
    </message>
    <message>
        <source>Send backward</source>
        <translation>背面へ</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>%n 件のテーマを削除しますか？この操作は元に戻せません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Used for Lyrics</source>
        <translation>歌詞用</translation>
    </message>
    <message>
        <source>Used for Bible</source>
        <translation>聖書用</translation>
    </message>
    <message numerus="yes">
        <source>%n object(s)</source>
        <translation>
            <numerusform>%n 個のオブジェクト</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ThemeModel</name>
    <message>
        <source>Default Dark</source>
        <translation>標準ダーク</translation>
    </message>
    <message>
        <source>Bold Red</source>
        <translation>ボールドレッド</translation>
    </message>
    <message>
        <source>Minimal White</source>
        <translation>ミニマルホワイト</translation>
    </message>
</context>
<context>
    <name>qiv::ToastHost</name>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>今はしない</translation>
    </message>
</context>
<context>
    <name>qiv::TranslationOverlayDialog</name>
    <message>
        <source>Translation Overlay</source>
        <translation>通訳オーバーレイ</translation>
    </message>
    <message>
        <source>TRANSLATION OVERLAY</source>
        <translation>通訳オーバーレイ</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>ポルトガル語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中国語</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>アラビア語</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>Lower-third</source>
        <translation>テロップ</translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation>半透明</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>文字のみ</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
</context>
<context>
    <name>qiv::TunedSlider</name>
    <message>
        <source>Recommended: %1</source>
        <translation>おすすめ: %1</translation>
    </message>
</context>
<context>
    <name>qiv::UpdateSheet</name>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>ダウンロードページを開く</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>アップデートを確認中…</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <translation>お使いのバージョンは %1 です。</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available</source>
        <translation>QIV Vavozarar %1 が公開されています</translation>
    </message>
    <message>
        <source>%1
You have version %2.</source>
        <translation>%1
お使いのバージョンは %2 です。</translation>
    </message>
    <message>
        <source>QIV Vavozarar is up to date</source>
        <translation>QIV Vavozarar は最新です</translation>
    </message>
    <message>
        <source>Version %1 is the newest version.</source>
        <translation>バージョン %1 が最新のバージョンです。</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <translation>アップデートを確認できませんでした: %1</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available.</source>
        <translation>QIV Vavozarar %1 が公開されています。</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
</context>
<context>
    <name>qiv::UploadSeen</name>
    <message>
        <source>Last time your upload got only about %1 out; this needs about %2. Lower the bitrate, or stream to fewer places.</source>
        <translation>前回はアップロードで約 %1 しか送れませんでした。これには約 %2 必要です。ビットレートを下げるか、配信先を減らしてください。</translation>
    </message>
    <message>
        <source>Your upload has carried up to %1 so far; this needs about %2. Try it before the service.</source>
        <translation>これまでのアップロードは最大 %1 でした。これには約 %2 必要です。礼拝の前に試してください。</translation>
    </message>
</context>
<context>
    <name>qiv::UsageModePickerDialog</name>
    <message>
        <source>Services, worship songs and Bible readings. QIV follows the songs and the preacher.</source>
        <translation>礼拝、賛美、聖書朗読。QIV が曲と説教者に追従します。</translation>
    </message>
    <message>
        <source>Conferences, talks and awards. Speaker decks, guest lower thirds and live captions.</source>
        <translation>カンファレンス、講演、表彰式。講演者のスライド、ゲストのテロップ、ライブ字幕。</translation>
    </message>
    <message>
        <source>Lessons and lectures. Your slides follow you as you teach, with notes for you alone.</source>
        <translation>授業と講義。教えながらスライドが追従し、メモはあなただけに表示されます。</translation>
    </message>
    <message>
        <source>Plays and shows. Surtitles and cues that follow the actors.</source>
        <translation>演劇と公演。俳優に追従する字幕とキュー。</translation>
    </message>
    <message>
        <source>Streams, podcasts and live shows. A host teleprompter, captions on the stream and stream health.</source>
        <translation>配信、ポッドキャスト、ライブ番組。司会者用プロンプター、配信の字幕、配信の状態表示。</translation>
    </message>
    <message>
        <source>What will you use QIV for?</source>
        <translation>QIV を何に使いますか？</translation>
    </message>
    <message>
        <source>QIV now runs events, lessons, theatre and broadcasts too. You&apos;re set up for church; nothing changes unless you pick something else.</source>
        <translation>QIV はイベント、授業、演劇、放送にも使えるようになりました。現在は教会向けに設定されています。ほかを選ばない限り何も変わりません。</translation>
    </message>
    <message>
        <source>QIV sets its words, its starting layout and how it listens to suit what you do. You can change this any time.</source>
        <translation>QIV は、使い方に合わせて言葉、最初のレイアウト、聞き取り方を設定します。いつでも変えられます。</translation>
    </message>
    <message>
        <source>Saved with this show. Change it any time from File → Use QIV for.</source>
        <translation>このショーと一緒に保存されます。「ファイル → QIV の用途」からいつでも変えられます。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
</context>
<context>
    <name>qiv::VenueStore</name>
    <message>
        <source>The venues file couldn’t be read. It was kept as %1; QIV starts without venues.</source>
        <translation>会場ファイルを読み取れませんでした。%1 として保管し、QIV は会場なしで起動します。</translation>
    </message>
    <message>
        <source>The venues file %1 couldn’t be read, and couldn’t be moved aside. Venue changes won’t be saved.</source>
        <translation>会場ファイル %1 を読み取れず、別の場所に移すこともできませんでした。会場の変更は保存されません。</translation>
    </message>
</context>
<context>
    <name>qiv::VenuesDialog</name>
    <message>
        <source>Auto-detect</source>
        <translation>自動検出</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Delete venue</source>
        <translation>会場を削除</translation>
    </message>
    <message>
        <source>Delete the venue “%1”? Its room model and zones are deleted with it.</source>
        <translation>会場「%1」を削除しますか？ 部屋モデルとゾーンも一緒に削除されます。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Venues</source>
        <translation>会場</translation>
    </message>
    <message>
        <source>VENUES</source>
        <translation>会場</translation>
    </message>
    <message>
        <source>New venue name…</source>
        <translation>新しい会場名…</translation>
    </message>
    <message>
        <source>Create venue from current screen + output config</source>
        <translation>現在の画面と出力の構成から会場を作成</translation>
    </message>
    <message>
        <source>Pick a venue</source>
        <translation>会場を選択</translation>
    </message>
    <message>
        <source>Or type a name on the left to capture the current screen + output configuration as a new venue profile.</source>
        <translation>または左に名前を入力して、現在の画面と出力の構成を新しい会場プロファイルとして保存します。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Switch to this venue</source>
        <translation>この会場に切り替え</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>たった今</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 分前</translation>
    </message>
    <message>
        <source>%1 hr ago</source>
        <translation>%1 時間前</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>使用中</translation>
    </message>
    <message numerus="yes">
        <source>%n profile(s)</source>
        <translation>
            <numerusform>%n 件のプロファイル</numerusform>
        </translation>
    </message>
    <message>
        <source>No venues yet.
Use the field above to capture
the current setup.</source>
        <translation>会場はまだありません。
上の欄を使って
現在の構成を保存してください。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Stop using this venue</source>
        <translation>この会場の使用をやめる</translation>
    </message>
    <message>
        <source>Keeps the venue but stops using it: QIV no longer sets it up when it opens. Your screens stay as they are; the venue&apos;s zones are turned off.</source>
        <translation>会場は残したまま使用をやめます: QIV は起動時にこの会場の設定を行わなくなります。画面はそのままで、会場のゾーンはオフになります。</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>METADATA</source>
        <translation>メタデータ</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>最終使用</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>display %1</source>
        <translation>ディスプレイ %1</translation>
    </message>
    <message>
        <source>No display assignments captured.</source>
        <translation>ディスプレイの割り当ては記録されていません。</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Made on a Mac: switching to this venue leaves this PC&apos;s screens as they are.</source>
        <translation>Mac で作成: この会場に切り替えても、この PC の画面はそのままです。</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>放送</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>On — %1</source>
        <translation>オン — %1</translation>
    </message>
    <message>
        <source>METAL TOGGLES</source>
        <translation>METAL の切り替え</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>クロスフェード</translation>
    </message>
    <message>
        <source>Used only on a Mac; kept with the venue for it.</source>
        <translation>Mac でのみ使用。Mac 用に会場と一緒に保存されます。</translation>
    </message>
    <message>
        <source>DETECTION</source>
        <translation>検出</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Use global setting</source>
        <translation>全体の設定を使う</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>自動（多言語）</translation>
    </message>
    <message>
        <source>Rename venue</source>
        <translation>会場名を変更</translation>
    </message>
    <message>
        <source>There is already a venue called “%1”.</source>
        <translation>「%1」という会場はすでにあります。</translation>
    </message>
    <message>
        <source>Venue language differs from global</source>
        <translation>会場の言語が全体の設定と違います</translation>
    </message>
    <message>
        <source>This venue prefers %1. Your current global detection language is %2. Apply venue setting?</source>
        <translation>この会場は %1 を使う設定です。現在の全体の検出言語は %2 です。会場の設定を適用しますか？</translation>
    </message>
    <message>
        <source>Apply venue</source>
        <translation>会場の設定を適用</translation>
    </message>
    <message>
        <source>Keep global</source>
        <translation>全体の設定のまま</translation>
    </message>
</context>
<context>
    <name>qiv::VerseTile</name>
    <message>
        <source>Click to preview · double-click to go live</source>
        <translation>クリックでプレビュー · ダブルクリックでライブ</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>ライブ</translation>
    </message>
</context>
<context>
    <name>qiv::VerticalCropPicker</name>
    <message>
        <source>Drag to choose which part of the camera the vertical picture shows.</source>
        <translation>ドラッグして、縦型の映像にカメラのどの部分を映すかを選びます。</translation>
    </message>
    <message>
        <source>Vertical crop position</source>
        <translation>縦型の切り抜き位置</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>カメラオフ</translation>
    </message>
</context>
<context>
    <name>qiv::VerticalOutputSection</name>
    <message>
        <source>Vertical 9:16</source>
        <translation>縦型 9:16</translation>
    </message>
    <message>
        <source>Shorts, Reels and TikTok: the camera cropped to portrait and the words laid out again, larger, clear of the apps&apos; buttons.</source>
        <translation>Shorts、Reels、TikTok 向け: カメラ映像を縦長に切り抜き、文字をアプリのボタンを避けて大きく配置し直します。</translation>
    </message>
    <message>
        <source>Send vertical to</source>
        <translation>縦型の配信先</translation>
    </message>
    <message>
        <source>Vertical bitrate</source>
        <translation>縦型のビットレート</translation>
    </message>
    <message>
        <source>The vertical stream&apos;s own bitrate. Automatic suits the portrait size and frame rate.</source>
        <translation>縦型配信専用のビットレート。「自動」は縦長のサイズとフレームレートに合わせます。</translation>
    </message>
    <message>
        <source>Record it with Record Program</source>
        <translation>「プログラムを録画」で録画する</translation>
    </message>
    <message>
        <source>Stop Vertical</source>
        <translation>縦型を停止</translation>
    </message>
    <message>
        <source>Add a destination below first.</source>
        <translation>先に下で配信先を追加してください。</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>自動（%1）</translation>
    </message>
    <message>
        <source>%1×%2 at %3 fps goes out at %4 — its own, not the main stream&apos;s %5.</source>
        <translation>%1×%2、%3 fps を %4 で送出 — メイン配信の %5 とは別です。</translation>
    </message>
    <message>
        <source>Vertical: live to %1 of %2</source>
        <translation>縦型: %2 か所中 %1 か所にライブ</translation>
    </message>
</context>
<context>
    <name>qiv::WhatsNewDialog</name>
    <message>
        <source>QIV Follows Any Script</source>
        <translation>QIV がどんな原稿にも追従</translation>
    </message>
    <message>
        <source>Slides, the stage teleprompter and theatre surtitles now move as the speaker talks, read from your speaker notes or a script. Turn it on with Output › Follow Slides by Voice.</source>
        <translation>スライド、ステージのプロンプター、演劇の字幕が、発表者メモや台本をもとに話者の話に合わせて進むようになりました。「出力 › 声でスライドに追従」でオンにします。</translation>
    </message>
    <message>
        <source>Ask QIV Drafts Your Slides</source>
        <translation>QIV への依頼でスライドの下書き</translation>
    </message>
    <message>
        <source>Describe the slides you need, or paste your notes or an outline, and Ask QIV drafts them with AI. You check the draft and insert it into your plan: nothing goes live from Ask QIV, and it never writes lyrics or Bible verses from memory.</source>
        <translation>必要なスライドを説明するか、メモやアウトラインを貼り付けると、QIV への依頼が AI で下書きを作ります。下書きを確認して進行表に挿入します: QIV への依頼からライブに出るものはなく、記憶から歌詞や聖書の節を書くこともありません。</translation>
    </message>
    <message>
        <source>Five Ways to Use QIV</source>
        <translation>QIV の 5 つの使い方</translation>
    </message>
    <message>
        <source>Church, Events, Education, Stage or Broadcast: QIV uses your words and starts from your kind of layout. Each show remembers its own. Change it any time with Use QIV for, in the File menu.</source>
        <translation>教会、イベント、教育、舞台、放送: QIV はあなたの言葉を使い、用途に合ったレイアウトから始めます。ショーごとに設定を覚えます。「ファイル」メニューの「QIV の用途」でいつでも変えられます。</translation>
    </message>
    <message>
        <source>Speaker Tools</source>
        <translation>話者向けツール</translation>
    </message>
    <message>
        <source>Notes on any slide (PowerPoint notes come in with the deck), a presenter view with now, next and your timer, and clicker keys that just work.</source>
        <translation>どのスライドにもメモ（PowerPoint のメモはスライド資料と一緒に取り込み）、現在・次・タイマーを表示する発表者ビュー、そのまま使えるプレゼンターのキー。</translation>
    </message>
    <message>
        <source>Live Captions</source>
        <translation>ライブ字幕</translation>
    </message>
    <message>
        <source>What the speaker says, as a caption band: on the room&apos;s screens, only on the stream and recording, or both. Songs are not captioned.</source>
        <translation>話者の言葉を字幕帯で: 会場の画面に、配信と録画だけに、またはその両方に。曲には字幕を付けません。</translation>
    </message>
    <message>
        <source>Cues in Your Notes and a Broadcast Rundown</source>
        <translation>メモの中のキューと放送用の進行台本</translation>
    </message>
    <message>
        <source>Write [LT: Name, Title], [SCENE: Welcome] or [ATEM: cam 2] in the notes and QIV fires it as the speaker reaches it. Put a marker a short phrase early: a cut lands 1–3 seconds after the word. Give each rundown item a planned length, and on air the run bar shows how the show is running and when you&apos;ll finish.</source>
        <translation>メモに [LT: Name, Title]、[SCENE: Welcome]、[ATEM: cam 2] と書いておくと、話者がそこに来たときに QIV が実行します。マーカーは少し手前の語句に置いてください: 切り替えはその語の 1～3 秒後に起きます。進行台本の各項目に予定の長さを設定すると、放送中に進行バーが全体の進み具合と終了時刻を示します。</translation>
    </message>
    <message>
        <source>Scenes Remember the Stage</source>
        <translation>シーンがステージを記憶</translation>
    </message>
    <message>
        <source>A scene now also remembers the stage layout, and it can start the stream: the screens switch first, then QIV always asks “Go live now?” before going live. Right-click a scene to choose its stage layout and what it does with the stream.</source>
        <translation>シーンはステージレイアウトも記憶し、配信を開始することもできるようになりました: まず画面が切り替わり、QIV は配信を始める前に必ず「今すぐ配信を開始しますか？」と確認します。シーンを右クリックすると、ステージレイアウトと配信の動作を選べます。</translation>
    </message>
    <message>
        <source>Stream to Several Places — and Keep Up</source>
        <translation>複数の場所に配信 — しかも遅れない</translation>
    </message>
    <message>
        <source>A New Stream Panel</source>
        <translation>新しい配信パネル</translation>
    </message>
    <message>
        <source>Output › Stream… now has everything in seven pages: destinations, sound, video, recording, captions and chapters, extra outputs, and the schedule. Starting soon, Be right back and Thank you for watching go up on the stream in one click, and a cue, a scene or the schedule can start the stream.</source>
        <translation>「出力 › 配信…」に、配信先、音声、映像、録画、字幕とチャプター、追加の出力、スケジュールの 7 ページがそろいました。「まもなく始まります」「しばらくお待ちください」「ご視聴ありがとうございました」をワンクリックで配信に出せ、キュー、シーン、スケジュールから配信を開始できます。</translation>
    </message>
    <message>
        <source>Match Sung Words to the Sound</source>
        <translation>歌われた言葉を音と照合</translation>
    </message>
    <message>
        <source>QIV now also listens for the sound of each song&apos;s own lyrics, not just the words it hears, which helps when a choir or a loud band makes the words unclear. With Follow the song&apos;s structure, slides follow the song&apos;s order (verse, chorus, bridge), so the right repeat of a chorus goes up. Both are on in Detection Settings.</source>
        <translation>QIV は聞き取った言葉だけでなく、各曲の歌詞の響きも聞くようになり、聖歌隊や大音量のバンドで言葉が聞き取りにくいときに役立ちます。「曲の構成に従う」をオンにすると、スライドは曲の順番（バース、コーラス、ブリッジ）に従うため、コーラスの正しい繰り返しが出ます。どちらも検出設定でオンになっています。</translation>
    </message>
    <message>
        <source>QIV Tells You What It Hears</source>
        <translation>QIV が聞こえている内容を伝えます</translation>
    </message>
    <message>
        <source>The LISTENING pill says whether the input is good, mostly music, too quiet, too loud or silent — and what to do about it, such as feeding QIV the desk&apos;s vocal send.</source>
        <translation>「聞き取り中」の表示で、入力が良好か、ほとんど音楽か、小さすぎるか、大きすぎるか、無音か — そしてどうすればよいか（音響卓のボーカル送りを QIV に入れるなど）がわかります。</translation>
    </message>
    <message>
        <source>Stays Awake While Listening</source>
        <translation>聞き取り中はスリープしません</translation>
    </message>
    <message>
        <source>QIV now keeps the computer and its screens awake while it is listening, so a service with nobody at the desk keeps following. A new switch in the General settings keeps the computer awake whenever QIV is open. Keep a laptop plugged in with its lid open: a closed lid still puts it to sleep.</source>
        <translation>QIV は聞き取り中、コンピューターと画面をスリープさせないようになりました。操作席に誰もいない礼拝でも追従が続きます。「一般」設定の新しいスイッチで、QIV を開いている間はずっとスリープさせないこともできます。ノートパソコンは電源につなぎ、ふたを開けておいてください: ふたを閉じるとスリープします。</translation>
    </message>
    <message>
        <source>Sermon Recording</source>
        <translation>説教の録画</translation>
    </message>
    <message>
        <source>REC records the sermon, or just its words, and Past Recordings saves the transcript and captions. AI Notes turns a recording into sermon notes.</source>
        <translation>「録画」で説教を、または言葉だけを記録し、「過去の録画」で文字起こしと字幕を保存します。「AI ノート」で録画から説教ノートを作れます。</translation>
    </message>
    <message>
        <source>Planning Center on Windows</source>
        <translation>Windows でも Planning Center</translation>
    </message>
    <message>
        <source>File › Import › Planning Center… brings a plan&apos;s order of service in from Planning Center as cues, with song lyrics where Planning Center has them, as on the Mac.</source>
        <translation>「ファイル › 取り込む › Planning Center…」で、Planning Center のプランの礼拝プログラムをキューとして取り込みます。Planning Center に歌詞があれば歌詞も入ります。Mac と同じです。</translation>
    </message>
    <message>
        <source>Room Zones and Venues</source>
        <translation>会場のゾーンと会場</translation>
    </message>
    <message>
        <source>Play the service on speakers in another part of the building, like an overflow room or the foyer. Each zone has its own level, its own tone (bass, middle, treble and low cut), and is lined up in time with the main speakers. A venue saves which displays, speakers and zones a room uses, so you switch rooms in one click, and venues copy between a Mac and a PC. Open Output › Venues…</source>
        <translation>建物の別の場所、たとえば別室やロビーのスピーカーで礼拝の音を流せます。各ゾーンには独自のレベルと音質（低音、中音、高音、ローカット）があり、メインスピーカーと時間が揃えられます。会場には部屋で使うディスプレイ、スピーカー、ゾーンが保存されるので、ワンクリックで部屋を切り替えられ、会場は Mac と PC の間でコピーできます。「出力 › 会場…」を開いてください。</translation>
    </message>
    <message>
        <source>Spatial Audio in Headphones</source>
        <translation>ヘッドホンで空間オーディオ</translation>
    </message>
    <message>
        <source>A separate mix for headphones: the service sounds as if it comes from two speakers in front of you, and each translation language sits in its own place, left or right, so it&apos;s easy to follow two languages at once. The speakers, the stage monitor and the transmitters aren&apos;t affected. Turn it on in Output › Screen Setup… › Audio.</source>
        <translation>ヘッドホン専用のミックス: 礼拝の音が目の前の 2 台のスピーカーから聞こえるように鳴り、通訳の各言語は左右それぞれの位置に置かれるので、2 つの言語を同時に追うのも簡単です。スピーカー、ステージモニター、送信機には影響しません。「出力 › 画面設定… › オーディオ」でオンにします。</translation>
    </message>
    <message>
        <source>See Every Screen at Once</source>
        <translation>すべての画面を一度に確認</translation>
    </message>
    <message>
        <source>Output › All Screens shows what every screen is sending, side by side, and the PROGRAM menu lets you watch any one of them. A screen set to Not in use reads “not connected”, so you can set screens up before they are plugged in. Watching never changes what is live or streamed.</source>
        <translation>「出力 › すべての画面」で各画面の出力を並べて表示し、「プログラム」メニューでどれか 1 つを見ることができます。「未使用」に設定した画面は「未接続」と表示されるので、接続する前に画面を設定できます。見るだけでライブや配信の内容が変わることはありません。</translation>
    </message>
    <message>
        <source>One Library for All Your Computers</source>
        <translation>すべてのコンピューターで 1 つのライブラリ</translation>
    </message>
    <message>
        <source>Every computer of your church keeps the same songs, themes, saved services and venues: add a song on the office computer and it&apos;s on the front-of-house computer too. Turn it on in the Shared Library settings. Pictures and videos aren&apos;t shared yet.</source>
        <translation>教会のすべてのコンピューターが同じ曲、テーマ、保存した礼拝、会場を持ちます: 事務室のコンピューターで曲を追加すると、音響席のコンピューターにも入ります。「共有ライブラリ」の設定でオンにします。画像とビデオはまだ共有されません。</translation>
    </message>
    <message>
        <source>Your Own Presentations, and Decks in One Place</source>
        <translation>自分のプレゼンテーションと、スライド資料を 1 か所に</translation>
    </message>
    <message>
        <source>Make a presentation with speaker notes with File › New Presentation…, and keep it in the Library. A PowerPoint, Keynote or PDF deck now always comes into the Library as one presentation that looks like the original, with its PowerPoint speaker notes. On Windows, PowerPoint draws the slides when it is installed.</source>
        <translation>「ファイル › 新しいプレゼンテーション…」で発表者メモ付きのプレゼンテーションを作り、ライブラリに保存できます。PowerPoint、Keynote、PDF のスライド資料は、常に元と同じ見た目の 1 つのプレゼンテーションとして、PowerPoint の発表者メモとともにライブラリに入るようになりました。Windows では、PowerPoint がインストールされていれば PowerPoint がスライドを描画します。</translation>
    </message>
    <message>
        <source>A Tools Menu and Clear Keys</source>
        <translation>「ツール」メニューとクリアキー</translation>
    </message>
    <message>
        <source>Suggest Setlist, Preaching Manager, Reading Plans, Reference Scanner, Translation Overlay and Stock Media are together in the new Tools menu. F2 clears the text, F3 the media, F4 the lower third and F5 everything; on a Mac laptop, hold fn.</source>
        <translation>セットリストの提案、説教マネージャー、聖書通読プラン、聖書箇所スキャナー、通訳オーバーレイ、ストックメディアが新しい「ツール」メニューにまとまりました。F2 で文字、F3 でメディア、F4 でテロップ、F5 ですべてをクリアします。Mac のノートパソコンでは fn を押したままにします。</translation>
    </message>
    <message>
        <source>Show a Verse in One Click</source>
        <translation>ワンクリックで節を表示</translation>
    </message>
    <message>
        <source>A verse QIV heard or suggests now has one Show button that puts it on the screens, with no separate preview step.</source>
        <translation>QIV が聞き取った節や提案した節には「表示」ボタンが 1 つだけになり、プレビューの手順なしで画面に出せます。</translation>
    </message>
    <message>
        <source>Stream Like a Broadcaster</source>
        <translation>放送局のような配信</translation>
    </message>
    <message>
        <source>The Stream panel adds a vertical 9:16 stream and a clean feed, ISO and split recordings, a broadcast delay and a test mode, loudness and microphone clean-up, captions on the stream and YouTube chapters. The stream can also run at 60 frames a second.</source>
        <translation>配信パネルに、縦型 9:16 配信とクリーンフィード、ISO と分割録画、放送ディレイとテストモード、ラウドネスとマイクのクリーンアップ、配信の字幕と YouTube チャプターが加わりました。毎秒 60 フレームでも配信できます。</translation>
    </message>
    <message>
        <source>Slide Layouts in Ask QIV</source>
        <translation>QIV への依頼でスライドのレイアウト</translation>
    </message>
    <message>
        <source>Each slide can have its own layout: a title, points, a quote, a picture beside the words, or a full picture.</source>
        <translation>スライドごとにレイアウトを選べます: タイトル、ポイント、引用、文字の横に画像、全面の画像。</translation>
    </message>
    <message>
        <source>Smarter Bible Listening</source>
        <translation>より賢い聖書の聞き取り</translation>
    </message>
    <message>
        <source>QIV recognises a verse read aloud even when the preacher doesn&apos;t say where it is. With Let the preacher move the reading on, “next verse” and “go back a verse” move the reading. With a licensed Bible on screen, QIV listens with a built-in Bible in the same language and shows the verse in your licensed translation.</source>
        <translation>説教者が箇所を言わなくても、朗読された節を QIV が認識します。「説教者が朗読箇所を進められるようにする」をオンにすると、「next verse」や「go back a verse」で朗読箇所が移動します。ライセンスのある聖書を画面に表示しているときは、同じ言語の内蔵聖書で聞き取り、ライセンスのある訳で節を表示します。</translation>
    </message>
    <message>
        <source>Detection Settings a Volunteer Can&apos;t Break</source>
        <translation>ボランティアでも壊せない検出設定</translation>
    </message>
    <message>
        <source>Presets marked Recommended, a note on the safe range for each setting, and Restore recommended settings to put everything back.</source>
        <translation>「おすすめ」と表示されたプリセット、各設定の安全な範囲の説明、そしてすべてを元に戻す「おすすめの設定に戻す」。</translation>
    </message>
    <message>
        <source>FOLLOW, SUGGEST and HOLD, Easy to Read</source>
        <translation>追従、提案、保留が見やすく</translation>
    </message>
    <message>
        <source>The control is bigger and easier to read in a dark room, with an icon for each mode, a solid fill on the one that&apos;s on, and a keyboard shortcut for each.</source>
        <translation>暗い会場でも見やすいよう大きくなり、モードごとのアイコン、選択中のモードの塗りつぶし、それぞれのキーボードショートカットが付きました。</translation>
    </message>
    <message>
        <source>The Look Says When It Hides Something</source>
        <translation>ルックが隠すものを知らせます</translation>
    </message>
    <message>
        <source>If you put up a lower third, a message or media that the Look hides on every audience screen, QIV says so. Show anyway brings it back.</source>
        <translation>すべての会衆の画面でルックが隠すテロップ、メッセージ、メディアを出そうとすると、QIV がそれを知らせます。「それでも表示」で表示できます。</translation>
    </message>
    <message>
        <source>Help Is Built In</source>
        <translation>ヘルプを内蔵</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help, in the Help menu, explains running a service, detection, streaming and more, in all 21 languages. Open it with ⌘? on a Mac or F1 on Windows, or with the “?” buttons around QIV.</source>
        <translation>「ヘルプ」メニューの「QIV Vavozarar ヘルプ」では、礼拝の進行、検出、配信などを 21 のすべての言語で説明しています。Mac では ⌘?、Windows では F1、または QIV の各所にある「?」ボタンで開きます。</translation>
    </message>
    <message>
        <source>21 Languages</source>
        <translation>21 の言語</translation>
    </message>
    <message>
        <source>QIV now speaks 21 languages: Yoruba, Igbo, Hausa, Swahili, Indonesian, Filipino, Chinese (Traditional), Romanian, Ukrainian, Italian, Dutch and Japanese are new in 3.0, with Help in every one. Pick one under Language in the General settings; each is listed in its own name.</source>
        <translation>QIV は 21 の言語に対応しました: ヨルバ語、イボ語、ハウサ語、スワヒリ語、インドネシア語、フィリピノ語、中国語（繁体字）、ルーマニア語、ウクライナ語、イタリア語、オランダ語、日本語が 3.0 で新しく加わり、いずれもヘルプ付きです。「一般」設定の「言語」で選んでください。各言語はその言語自身の名前で表示されます。</translation>
    </message>
    <message>
        <source>Also New</source>
        <translation>そのほかの新機能</translation>
    </message>
    <message>
        <source>Learned Transcriptions now sits in Detection Settings. You can delete several themes at once, and the Open Source Licenses screen lists the software QIV is built on.</source>
        <translation>「学習した文字起こし」は検出設定に移りました。複数のテーマを一度に削除でき、「オープンソースライセンス」画面には QIV が使っているソフトウェアが一覧表示されます。</translation>
    </message>
    <message>
        <source>Performance improvements, bug fixes, and refinements to keep your services running smoothly.</source>
        <translation>礼拝を円滑に進めるためのパフォーマンスの向上、不具合の修正、細かな改善。</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>新機能</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>新機能</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>One picture to YouTube, Facebook and more, up to %n places at once. If one platform can&apos;t keep up it goes red and catches up, and the others are untouched. Even with one destination, a slow upload no longer leaves your stream further and further behind. Stream health shows it at a glance.</source>
        <translation>
            <numerusform>1 つの映像を YouTube や Facebook などへ、最大 %n か所に同時に配信します。追いつけないプラットフォームがあると赤く表示されて遅れを取り戻し、ほかの配信先には影響しません。配信先が 1 つでも、アップロードが遅いせいで配信がどんどん遅れていくことはもうありません。配信の状態でひと目で確認できます。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::WorkspaceWatcher</name>
    <message>
        <source>%1: still changing after a minute — skipped</source>
        <translation>%1: 1 分たっても変化し続けています — スキップしました</translation>
    </message>
</context>
<context>
    <name>qiv::askqiv</name>
    <message>
        <source>I didn&apos;t write any lyrics. Paste the words, or pick the song from your library or SongSelect.</source>
        <translation>歌詞は書いていません。歌詞を貼り付けるか、ライブラリまたは SongSelect から曲を選んでください。</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Points.</source>
        <translation>QIV にないレイアウト（「%1」）を求めたスライドがあったため、「ポイント」を使います。</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Title.</source>
        <translation>QIV にないレイアウト（「%1」）を求めたスライドがあったため、「タイトル」を使います。</translation>
    </message>
    <message>
        <source>A slide had more than 4 points, so the rest moved to the next slide.</source>
        <translation>ポイントが 4 つを超えるスライドがあったため、残りは次のスライドに移しました。</translation>
    </message>
    <message>
        <source>A Stats slide had more than 3 numbers, so the rest moved to the next slide.</source>
        <translation>数字が 3 つを超える「数字」スライドがあったため、残りは次のスライドに移しました。</translation>
    </message>
    <message>
        <source>The accent colour was hard to see on the background, so QIV changed it from %1 to %2.</source>
        <translation>アクセントカラーが背景の上で見えにくかったため、QIV が %1 から %2 に変えました。</translation>
    </message>
    <message>
        <source>The text colour was hard to read on the background, so QIV changed it from %1 to %2.</source>
        <translation>文字の色が背景の上で読みにくかったため、QIV が %1 から %2 に変えました。</translation>
    </message>
    <message>
        <source>The font “%1” isn&apos;t on this PC, so QIV used %2.</source>
        <translation>フォント「%1」がこの PC にないため、QIV は %2 を使いました。</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t read the colour “%1”, so it used its own.</source>
        <translation>QIV は色「%1」を読み取れなかったため、独自の色を使いました。</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t find %1 in your Bible. The slide shows the reference only.</source>
        <translation>QIV は聖書の中に %1 を見つけられませんでした。スライドには箇所だけを表示します。</translation>
    </message>
    <message>
        <source>A quote from %1 is now a Bible slide, with the words from your Bible.</source>
        <translation>%1 からの引用は、聖書の言葉を使った聖書のスライドになりました。</translation>
    </message>
    <message>
        <source>%1 is long, so the slide shows its first 8 verses.</source>
        <translation>%1 は長いため、スライドには最初の 8 節を表示します。</translation>
    </message>
    <message>
        <source>You&apos;re offline. Ask QIV needs the internet.</source>
        <translation>オフラインです。QIV への依頼にはインターネットが必要です。</translation>
    </message>
    <message>
        <source>Ask QIV took too long to answer. Check your connection and try again.</source>
        <translation>QIV への依頼の応答に時間がかかりすぎました。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Sign in to QIV to use Ask QIV, or add your own Anthropic key in Settings.</source>
        <translation>QIV への依頼を使うには QIV にサインインするか、設定で自分の Anthropic キーを追加してください。</translation>
    </message>
    <message>
        <source>You&apos;ve used all your Ask QIV requests for now. Try again later.</source>
        <translation>QIV への依頼の回数を使い切りました。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>The QIV service turned this request down. Try again in a moment.</source>
        <translation>QIV のサービスがこの依頼を断りました。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>(Code %1)</source>
        <translation>（コード %1）</translation>
    </message>
    <message>
        <source>QIV&apos;s safety check stopped this request. Rephrase it or remove pasted text that gives instructions.</source>
        <translation>QIV の安全チェックがこの依頼を止めました。言い方を変えるか、指示を含む貼り付けテキストを削除してください。</translation>
    </message>
    <message>
        <source>This version of QIV needs an update for Ask QIV.</source>
        <translation>QIV への依頼を使うには、この QIV をアップデートする必要があります。</translation>
    </message>
    <message>
        <source>Ask QIV isn&apos;t available right now.</source>
        <translation>QIV への依頼は現在使えません。</translation>
    </message>
    <message>
        <source>Ask QIV can&apos;t help with this request. Try wording it differently.</source>
        <translation>QIV への依頼ではこの依頼に対応できません。言い方を変えてみてください。</translation>
    </message>
    <message>
        <source>Ask QIV sent back something it couldn&apos;t use, even after a second try. Try again, or reword your request.</source>
        <translation>QIV への依頼が使えない内容を返しました。再試行しても同じでした。もう一度試すか、依頼の言い方を変えてください。</translation>
    </message>
    <message numerus="yes">
        <source>Lyric slides left out: %n. Their words aren&apos;t in the lyrics you pasted.</source>
        <translation>
            <numerusform>省略した歌詞スライド: %n 枚。貼り付けた歌詞にその言葉がありません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Slides left out: %n. A song draft holds only its title and the lyrics you pasted.</source>
        <translation>
            <numerusform>省略したスライド: %n 枚。曲の下書きには、タイトルと貼り付けた歌詞だけが入ります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Text shortened to fit the screen: %n.</source>
        <translation>
            <numerusform>画面に収まるよう短くしたテキスト: %n 件。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Empty slides left out: %n.</source>
        <translation>
            <numerusform>省略した空のスライド: %n 枚。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::domain</name>
    <message>
        <source>Cut</source>
        <translation>カット</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>フェード</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>クロスフェード</translation>
    </message>
    <message>
        <source>Slide Up</source>
        <translation>上へスライドアウト</translation>
    </message>
    <message>
        <source>Slide Down</source>
        <translation>下へスライドアウト</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>STG</source>
        <translation>ステージ</translation>
    </message>
    <message>
        <source>AUD</source>
        <translation>会衆</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>上昇</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>スライド</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>ぼかしから鮮明に</translation>
    </message>
    <message>
        <source>Word by word</source>
        <translation>単語ごと</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>タイプライター</translation>
    </message>
</context>
<context>
    <name>qiv::fileimport</name>
    <message>
        <source>Couldn&apos;t parse as ChordPro / text</source>
        <translation>ChordPro / テキストとして解析できませんでした</translation>
    </message>
    <message>
        <source>Imported %1 from SongSelect.</source>
        <translation>SongSelect から %1 を取り込みました。</translation>
    </message>
    <message>
        <source>No lyrics in it</source>
        <translation>歌詞が入っていません</translation>
    </message>
    <message>
        <source>Imported as song</source>
        <translation>曲として取り込みました</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n slide(s) as text</source>
        <translation>
            <numerusform>%n 枚のスライドをテキストとして取り込みました</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>%1 を描画できませんでした。ファイルが壊れているか、パスワードで保護されている可能性があります。</translation>
    </message>
    <message>
        <source>LibreOffice conversion failed</source>
        <translation>LibreOffice での変換に失敗しました</translation>
    </message>
    <message>
        <source>LibreOffice not installed (download from https://www.libreoffice.org)</source>
        <translation>LibreOffice がインストールされていません（https://www.libreoffice.org からダウンロード）</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv cue</source>
        <translation>ProRevozoruv のキューとして取り込みました</translation>
    </message>
    <message>
        <source>No lyric text in this presentation</source>
        <translation>このプレゼンテーションには歌詞のテキストがありません</translation>
    </message>
    <message>
        <source>Imported “%1”</source>
        <translation>「%1」を取り込みました</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv 6 cue</source>
        <translation>ProRevozoruv 6 のキューとして取り込みました</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord and tablature line(s) left out)</source>
        <translation>
            <numerusform>%1（コードとタブ譜の行 %n 行を省略）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord line(s) left out)</source>
        <translation>
            <numerusform>%1（コードの行 %n 行を省略）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n tablature line(s) left out)</source>
        <translation>
            <numerusform>%1（タブ譜の行 %n 行を省略）</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a regular file (a pipe, a device or a socket), so it was not read.</source>
        <translation>%1 は通常のファイルではない（パイプ、デバイス、ソケットのいずれか）ため、読み込みませんでした。</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>中止しました</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>拒否されました: %1</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n page(s) as “%1”</source>
        <translation>
            <numerusform>%n ページを「%1」として読み込みました</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a text file (it holds binary data), so it was not imported.</source>
        <translation>%1 はテキストファイルではない（バイナリデータを含む）ため、読み込みませんでした。</translation>
    </message>
    <message>
        <source>%1 was not imported: it has a line of %L2 characters, and no song has a line over %L3.</source>
        <translation>%1 を読み込みませんでした: %L2 文字の行があります。%L3 文字を超える行がある曲はありません。</translation>
    </message>
    <message>
        <source>%1 was not imported: “%2” would be one song of more than %L3 sections or %L4 lines, and no song is that long. If the file holds many songs, start each with {title:} or {new_song}.</source>
        <translation>%1 を読み込みませんでした: 「%2」は %L3 セクションまたは %L4 行を超える 1 曲になりますが、そんなに長い曲はありません。ファイルに複数の曲が入っている場合は、各曲を {title:} か {new_song} で始めてください。</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 of %n songs, then cancelled</source>
        <translation>
            <numerusform>%n 曲のうち %1 曲を取り込んだところでキャンセルしました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n songs into the library</source>
        <translation>
            <numerusform>%n 曲をライブラリに読み込みました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::pco::AuthHub</name>
    <message>
        <source>This sign-in didn&apos;t start from this copy of QIV, so it was ignored. Click Connect Planning Center again.</source>
        <translation>このサインインはこの QIV から始まったものではないため、無視しました。もう一度「Planning Center に接続」をクリックしてください。</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t send a sign-in. Try again.</source>
        <translation>Planning Center からサインイン情報が届きませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The sign-in couldn&apos;t be kept on this computer, so it was not saved. Check that QIV can write its settings, then try again.</source>
        <translation>サインイン情報をこのコンピューターに保存できなかったため、保存されていません。QIV が設定を書き込めることを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>Planning Center に接続しました</translation>
    </message>
</context>
<context>
    <name>qiv::pco::Client</name>
    <message>
        <source>Couldn&apos;t read Planning Center&apos;s answer.</source>
        <translation>Planning Center の応答を読み取れませんでした。</translation>
    </message>
    <message>
        <source>Connect Planning Center, or enter an App ID and Secret.</source>
        <translation>Planning Center に接続するか、App ID と Secret を入力してください。</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t accept the sign-in. Connect again.</source>
        <translation>Planning Center がサインインを受け付けませんでした。もう一度接続してください。</translation>
    </message>
    <message>
        <source>Planning Center request failed (HTTP %1).</source>
        <translation>Planning Center へのリクエストに失敗しました（HTTP %1）。</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach Planning Center. Check the internet connection.</source>
        <translation>Planning Center に接続できませんでした。インターネット接続を確認してください。</translation>
    </message>
    <message numerus="yes">
        <source>Planning Center&apos;s answer lists more than %n items for one plan; it was not imported.</source>
        <translation>
            <numerusform>Planning Center の応答には 1 つのプランに %n 件を超える項目があるため、取り込みませんでした。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::prorevozoruv</name>
    <message>
        <source>Not a ProRevozoruv 7 document QIV can read.</source>
        <translation>QIV が読み取れる ProRevozoruv 7 のドキュメントではありません。</translation>
    </message>
    <message>
        <source>No lyric text found — every slide in this document is empty (a media-only or blank-template presentation).</source>
        <translation>歌詞のテキストが見つかりません — このドキュメントのスライドはすべて空です（メディアだけ、または空白テンプレートのプレゼンテーション）。</translation>
    </message>
    <message>
        <source>Imported ProRevozoruv Song</source>
        <translation>ProRevozoruv の曲を取り込みました</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1.</source>
        <translation>%1 を読み取れませんでした。</translation>
    </message>
</context>
<context>
    <name>qiv::setlist</name>
    <message>
        <source>Opener</source>
        <translation>オープニング</translation>
    </message>
    <message>
        <source>Mid-set</source>
        <translation>中盤</translation>
    </message>
    <message>
        <source>Intimate</source>
        <translation>静かに</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>応答</translation>
    </message>
    <message>
        <source>matches %1</source>
        <translation>%1 に一致</translation>
    </message>
    <message>
        <source>fits %1</source>
        <translation>%1 に合う</translation>
    </message>
    <message>
        <source>language match</source>
        <translation>言語が一致</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight</name>
    <message>
        <source>refused</source>
        <translation>拒否されました</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>接続が閉じられました</translation>
    </message>
    <message>
        <source>the address doesn&apos;t resolve</source>
        <translation>アドレスを解決できません</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>応答なし</translation>
    </message>
    <message>
        <source>the server URL isn&apos;t valid</source>
        <translation>サーバー URL が正しくありません</translation>
    </message>
    <message>
        <source>too little got through to measure</source>
        <translation>測定できるほどのデータが届きませんでした</translation>
    </message>
    <message>
        <source>%1: ok, held %2 Mb/s (the stream needs %3)</source>
        <translation>%1: OK、%2 Mb/s を維持（配信に必要なのは %3）</translation>
    </message>
    <message>
        <source>%1: ok, %2 Mb/s available (the stream needs %3)</source>
        <translation>%1: OK、%2 Mb/s 利用可能（配信に必要なのは %3）</translation>
    </message>
    <message>
        <source>%1: tight, %2 Mb/s available and the stream needs %3. Lower the bitrate for some headroom.</source>
        <translation>%1: ぎりぎり、利用可能 %2 Mb/s に対し配信に %3 必要。余裕を持たせるためビットレートを下げてください。</translation>
    </message>
    <message>
        <source>%1: not enough, %2 Mb/s available and the stream needs %3. Lower the bitrate or stream to fewer places.</source>
        <translation>%1: 不足、利用可能 %2 Mb/s に対し配信に %3 必要。ビットレートを下げるか、配信先を減らしてください。</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms); upload not measured</source>
        <translation>%1: サーバーに到達（%2 ms）。アップロードは未測定</translation>
    </message>
    <message>
        <source>%1: server reachable; upload not measured</source>
        <translation>%1: サーバーに到達。アップロードは未測定</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: can&apos;t reach the server (%2)</source>
        <translation>%1: サーバーに到達できません（%2）</translation>
    </message>
    <message>
        <source>the test stream stopped</source>
        <translation>テスト配信が止まりました</translation>
    </message>
    <message>
        <source>nothing measured</source>
        <translation>何も測定されませんでした</translation>
    </message>
    <message>
        <source>a length runs past the end of its message</source>
        <translation>長さの値がメッセージの末尾を超えています</translation>
    </message>
    <message>
        <source>its values nest too deep</source>
        <translation>値の入れ子が深すぎます</translation>
    </message>
    <message>
        <source>it holds a value of unknown type 0x%1</source>
        <translation>不明な型 0x%1 の値が含まれています</translation>
    </message>
    <message>
        <source>more than 1 MB came before it</source>
        <translation>その前に 1 MB を超えるデータが届きました</translation>
    </message>
    <message>
        <source>it sets the chunk size to %1</source>
        <translation>チャンクサイズを %1 に設定しています</translation>
    </message>
    <message>
        <source>the answer to %1 can&apos;t be read: %2</source>
        <translation>%1 への応答を読み取れません: %2</translation>
    </message>
    <message>
        <source>the answer to createStream holds no usable stream id</source>
        <translation>createStream への応答に使用できるストリーム ID がありません</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms), but its reply was refused: %3</source>
        <translation>%1: サーバーに到達できました（%2 ms）が、その応答を拒否しました: %3</translation>
    </message>
    <message>
        <source>what the server sent is not RTMP</source>
        <translation>サーバーが送ってきたものは RTMP ではありません</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight::QtPreflightSocket</name>
    <message>
        <source>the connection closed</source>
        <translation>接続が閉じられました</translation>
    </message>
</context>
</TS>
