<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name></name>
    <message>
        <source>Show password</source>
        <translation>顯示密碼</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>隱藏密碼</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>AskQIVText</name>
    <message numerus="yes">
        <source>Only the first %n slide(s) were kept.</source>
        <translation>
            <numerusform>只保留了前 %n 張投影片。</numerusform>
        </translation>
    </message>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>要點</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>引言</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>聖經</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>左側圖片</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>全螢幕圖片</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>公告</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>歌詞</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>章節</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>宣告</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>歡迎</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>奉獻</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>統計</translation>
    </message>
</context>
<context>
    <name>AudioTransportBar</name>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
</context>
<context>
    <name>DetectionController</name>
    <message>
        <source>No detection model selected — choose one in Detection Settings.</source>
        <translation>未選擇偵測模型 — 請在「偵測設定」中選擇一個。</translation>
    </message>
    <message>
        <source>Couldn&apos;t load detection model: %1</source>
        <translation>無法載入偵測模型：%1</translation>
    </message>
    <message>
        <source>On screen: %1</source>
        <translation>螢幕上：%1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>經文</translation>
    </message>
    <message>
        <source>now</source>
        <translation>剛剛</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>%1 秒前</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 分鐘前</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>guessing</source>
        <translation>猜測</translation>
    </message>
    <message>
        <source>unsure</source>
        <translation>不確定</translation>
    </message>
    <message>
        <source>Song · %1</source>
        <translation>歌曲 · %1</translation>
    </message>
    <message>
        <source>Matched %1 • %2%</source>
        <translation>已匹配 %1 • %2%</translation>
    </message>
    <message>
        <source>Song Bank</source>
        <translation>歌曲庫</translation>
    </message>
</context>
<context>
    <name>DetectionStatus</name>
    <message>
        <source>%1m</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 秒</translation>
    </message>
</context>
<context>
    <name>EngineMigration</name>
    <message>
        <source>Media bin: %1</source>
        <translation>媒體庫：%1</translation>
    </message>
    <message>
        <source>“%1” has no media playlists to bring across</source>
        <translation>「%1」中沒有可匯入的媒體播放清單</translation>
    </message>
    <message>
        <source>service %1: %2 new, %3 already in Library</source>
        <translation>聚會 %1：新增 %2 個，%3 個已在資源庫中</translation>
    </message>
    <message>
        <source>services %1: %2 new, %3 already in Library</source>
        <translation>聚會 %1：新增 %2 個，%3 個已在資源庫中</translation>
    </message>
    <message>
        <source>%1 · %2 missing</source>
        <translation>%1 · 缺少 %2 個</translation>
    </message>
    <message>
        <source>Nothing in “%1” could be resolved — it references %2 but none of their files were found.</source>
        <translation>「%1」中的內容都無法解析 — 它引用了 %2，但一個檔案也沒找到。</translation>
    </message>
    <message>
        <source>Nothing importable found in %1.</source>
        <translation>在 %1 中沒有找到可匯入的內容。</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%2 中的 %1</translation>
    </message>
    <message>
        <source>%1 missing media, marked for Relink</source>
        <translation>缺少 %1 個媒體，已標記為待重新連結</translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation>已匯入 %1</translation>
    </message>
    <message>
        <source>%1 — %2 went to the Library, not the cue plan</source>
        <translation>%1 — %2 已放入資源庫，而不是流程單</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — 尚未匯入：%2</translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>%n 個簡報</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>%n 首歌曲</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlist(s) into the cue plan</source>
        <translation>
            <numerusform>%n 個播放清單加入流程單</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>%n 個主題</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>%n 個媒體檔案</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>%n 個媒體播放清單</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n 個資料夾</numerusform>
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
        <translation>錄製所用磁碟已滿。錄製將停止。</translation>
    </message>
    <message>
        <source>Room for about %1 min of recording on this drive.</source>
        <translation>此磁碟上的空間約可錄製 %1 分鐘。</translation>
    </message>
    <message>
        <source>Room for about %1 h of recording on this drive.</source>
        <translation>此磁碟上的空間約可錄製 %1 小時。</translation>
    </message>
    <message>
        <source>Room for less than 1 min of recording on this drive.</source>
        <translation>此磁碟上的空間可錄製不到 1 分鐘。</translation>
    </message>
    <message>
        <source>The recordings drive is full. Free some space or choose another folder before recording.</source>
        <translation>錄製所用磁碟已滿。錄製前請騰出空間或選擇其他資料夾。</translation>
    </message>
</context>
<context>
    <name>MediaRelink</name>
    <message>
        <source>Relinked %1 of %2 missing file(s).</source>
        <translation>已重新連結 %1 個缺失檔案（共 %2 個）。</translation>
    </message>
    <message>
        <source>No missing media to relink.</source>
        <translation>沒有需要重新連結的缺失媒體。</translation>
    </message>
</context>
<context>
    <name>MediaTray</name>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>動態</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>投影片</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
</context>
<context>
    <name>PocketSphinxTranscriber</name>
    <message>
        <source>On-device (built-in English model)</source>
        <translation>本機（內建英語模型）</translation>
    </message>
    <message>
        <source>The built-in model hears English only: on-device recognition in this language needs a Whisper model. Download it below, or place &quot;%1&quot; in the &quot;models&quot; folder (Help › Reveal Whisper Model Folder).</source>
        <translation>內建模型只聽得懂英語：要在本機辨識這種語言，需要 Whisper 模型。請在下方下載，或將「%1」放入「models」資料夾（說明 › 顯示 Whisper 模型資料夾）。</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvLibraryTree</name>
    <message>
        <source>No playlist manifest found — expected a `data` file inside the .proPlaylist.</source>
        <translation>未找到播放清單清單 — .proPlaylist 中應有一個 `data` 檔案。</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: %1</source>
        <translation>無法開啟 .proPlaylist 壓縮包：%1</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a zip file.</source>
        <translation>無法開啟 .proPlaylist 壓縮包：它不是 zip 檔案。</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: nothing readable inside it.</source>
        <translation>無法開啟 .proPlaylist 壓縮包：裡面沒有可讀取的內容。</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a ProRevozoruv playlist file.</source>
        <translation>「%1」不是 ProRevozoruv 播放清單檔案。</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a regular file.</source>
        <translation>無法開啟 .proPlaylist 封存檔：它不是一般檔案。</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: no temporary folder could be made.</source>
        <translation>無法開啟 .proPlaylist 封存檔：無法建立暫存資料夾。</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvMigrator</name>
    <message>
        <source>folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>playlist</source>
        <translation>播放清單</translation>
    </message>
    <message>
        <source>smart playlist</source>
        <translation>智慧播放清單</translation>
    </message>
    <message>
        <source>%1 / %2 (missing file)</source>
        <translation>%1 / %2（檔案缺失）</translation>
    </message>
    <message>
        <source>%1 — %2 missing, marked for Relink</source>
        <translation>%1 — 缺少 %2 個，已標記為待重新連結</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — 尚未匯入：%2</translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>%n 個媒體播放清單</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n 個資料夾</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n smart playlist(s)</source>
        <translation>
            <numerusform>%n 個智慧播放清單</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>%n 個媒體檔案</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>資料夾</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>This model is English-only — switch to Base — Multilingual (or download a larger multilingual model) for the language you chose.</source>
        <translation>此模型只支援英語 — 對你所選的語言，請改用 Base — Multilingual（或下載更大的多語言模型）。</translation>
    </message>
    <message>
        <source>Large v3 Turbo is used for this language, whatever the PC: Base cannot transcribe it usefully, and a slow transcript beats a wrong one.</source>
        <translation>無論電腦配置如何，這種語言都使用 Large v3 Turbo：Base 無法有效轉寫它，慢一點的轉寫總比錯誤的好。</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo during a service, so QIV moved it to the faster model. You can still choose Turbo above.</source>
        <translation>這台電腦在聚會中執行 Large v3 Turbo 時跟不上，所以 QIV 換成了更快的模型。你仍可以在上方選擇 Turbo。</translation>
    </message>
    <message>
        <source>QIV uses Large v3 Turbo on this PC: on recorded choirs it found the right song far more often than Base, and it is the most accurate model for every language. If it falls behind during a service, QIV switches to Base by itself.</source>
        <translation>QIV 在這台電腦上使用 Large v3 Turbo：在錄製的詩班演唱中，它找對歌曲的次數遠多於 Base，而且它在每種語言上都是最準確的模型。如果在聚會中跟不上，QIV 會自動切換到 Base。</translation>
    </message>
    <message>
        <source>QIV uses Base on this PC: Large v3 Turbo needs at least %1 GB of memory and %2 processor threads to keep up with a live service. You can still choose Turbo above.</source>
        <translation>QIV 在這台電腦上使用 Base：Large v3 Turbo 至少需要 %1 GB 記憶體和 %2 個處理器執行緒才能跟上現場聚會。你仍可以在上方選擇 Turbo。</translation>
    </message>
    <message>
        <source>%1 is too large to import (over 64 MiB).</source>
        <translation>%1 太大，無法匯入（超過 64 MiB）。</translation>
    </message>
    <message>
        <source>read as Windows-1252</source>
        <translation>按 Windows-1252 讀取</translation>
    </message>
    <message>
        <source>This language needs Large v3 Turbo, which is not on this computer yet: download it below.</source>
        <translation>這種語言需要 Large v3 Turbo，但這台電腦上還沒有：請在下方下載。</translation>
    </message>
</context>
<context>
    <name>StageDisplayWindow</name>
    <message>
        <source>Image</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
</context>
<context>
    <name>StreamControlCenter</name>
    <message>
        <source>Go live</source>
        <translation>開始直播</translation>
    </message>
    <message>
        <source>End stream</source>
        <translation>結束直播</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>開始錄製</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>停止錄製</translation>
    </message>
    <message>
        <source>Cue “%1”</source>
        <translation>流程項「%1」</translation>
    </message>
    <message>
        <source>Macro “%1”</source>
        <translation>巨集「%1」</translation>
    </message>
    <message>
        <source>The phone remote</source>
        <translation>手機遙控</translation>
    </message>
    <message>
        <source>The phone remote (%1)</source>
        <translation>手機遙控（%1）</translation>
    </message>
    <message>
        <source>The schedule (%1)</source>
        <translation>定時（%1）</translation>
    </message>
    <message>
        <source>A scene</source>
        <translation>某個場景</translation>
    </message>
</context>
<context>
    <name>StreamHoldingSection</name>
    <message>
        <source>On the stream now. Click to take it off.</source>
        <translation>正在直播中。點選以撤下。</translation>
    </message>
    <message>
        <source>Put this on the stream. The sound carries on.</source>
        <translation>將此放到直播上。聲音繼續。</translation>
    </message>
</context>
<context>
    <name>StreamModeBadge</name>
    <message>
        <source>TEST</source>
        <translation>測試</translation>
    </message>
    <message>
        <source>DELAY %1 s</source>
        <translation>延遲 %1 秒</translation>
    </message>
</context>
<context>
    <name>StreamPanelDialog</name>
    <message>
        <source>Vertical 9:16</source>
        <translation>豎屏 9:16</translation>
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
        <translation>直播目標</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>聲音</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>錄製</translation>
    </message>
    <message>
        <source>Captions &amp; chapters</source>
        <translation>字幕 &amp; 章節</translation>
    </message>
    <message>
        <source>Extra outputs</source>
        <translation>其他輸出</translation>
    </message>
    <message>
        <source>Schedule &amp; control</source>
        <translation>計畫 &amp; 控制</translation>
    </message>
</context>
<context>
    <name>StreamReliabilitySection</name>
    <message>
        <source>Off</source>
        <translation>關</translation>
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
        <translation>直播與錄製</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>觸發</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>重新命名…</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>舞台版面</translation>
    </message>
    <message>
        <source>Leave unchanged</source>
        <translation>保持不變</translation>
    </message>
    <message>
        <source>Stream and recording…</source>
        <translation>直播與錄製…</translation>
    </message>
    <message>
        <source>Delete Scene</source>
        <translation>刪除場景</translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation>新增場景</translation>
    </message>
    <message>
        <source>Captures the current output state (cue, look, blank, lanes) as a scene you can re-fire later.</source>
        <translation>將目前輸出狀態（流程項、外觀、黑畫面、圖層）儲存為場景，以後可以再次觸發。</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>捕獲</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>場景 %1</translation>
    </message>
    <message>
        <source>Rename Scene</source>
        <translation>重新命名場景</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>場景名稱</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
</context>
<context>
    <name>StreamVideoSection</name>
    <message>
        <source>Bitrate lowered to %1 — its network can&apos;t take more. It goes back up on its own.</source>
        <translation>位元速率已降至 %1 — 它的網路承受不了更多。之後會自動恢復。</translation>
    </message>
</context>
<context>
    <name>ThemeEditorDialog</name>
    <message>
        <source>Hex colour</source>
        <translation>十六進位制顏色</translation>
    </message>
</context>
<context>
    <name>WhisperCppTranscriber</name>
    <message>
        <source>Whisper (no model loaded)</source>
        <translation>Whisper（未載入模型）</translation>
    </message>
    <message>
        <source>Whisper: %1</source>
        <translation>Whisper：%1</translation>
    </message>
</context>
<context>
    <name>WorkspaceWatcher</name>
    <message>
        <source>Inbox</source>
        <translation>收件箱</translation>
    </message>
</context>
<context>
    <name>qiv</name>
    <message>
        <source>%1 — %2 ch</source>
        <translation>%1 — %2 聲道</translation>
    </message>
    <message>
        <source>default input</source>
        <translation>預設輸入</translation>
    </message>
    <message>
        <source>All inputs, mixed together</source>
        <translation>所有輸入，混合在一起</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>輸入 %1</translation>
    </message>
    <message>
        <source>Inputs %1–%2</source>
        <translation>輸入 %1–%2</translation>
    </message>
    <message>
        <source>Inputs %1</source>
        <translation>輸入 %1</translation>
    </message>
    <message>
        <source>Input is good — QIV can hear the voices.</source>
        <translation>輸入良好 — QIV 能聽到人聲。</translation>
    </message>
    <message>
        <source>Mostly music — QIV will miss words.</source>
        <translation>幾乎都是音樂 — QIV 會漏掉歌詞。</translation>
    </message>
    <message>
        <source>Too quiet for QIV to hear the words well.</source>
        <translation>太小聲，QIV 聽不清歌詞。</translation>
    </message>
    <message>
        <source>Too loud — the input is distorting.</source>
        <translation>太大聲 — 輸入已失真。</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>QIV 沒有收到任何聲音。</translation>
    </message>
    <message>
        <source>Checking the input…</source>
        <translation>正在檢查輸入…</translation>
    </message>
    <message>
        <source>Feed QIV a vocals-only send from the sound desk instead of a room mic or the full mix.</source>
        <translation>請從混音器給 QIV 單獨送一路人聲，而不是用現場麥克風或總混音。</translation>
    </message>
    <message>
        <source>Raise the input gain on the interface, or the send level on the desk.</source>
        <translation>請調高音效卡的輸入增益，或混音器的傳送音量。</translation>
    </message>
    <message>
        <source>Turn the desk send or the interface gain down until the peaks stay below full scale.</source>
        <translation>請調低混音器傳送或音效卡增益，直到峰值保持在滿刻度以下。</translation>
    </message>
    <message>
        <source>Check the input device above, the cable, and that the desk send is up.</source>
        <translation>請檢查上方的輸入裝置、線纜，以及混音器傳送是否已推起。</translation>
    </message>
    <message>
        <source>peak %1 dBFS</source>
        <translation>峰值 %1 dBFS</translation>
    </message>
    <message>
        <source>voice band %1%</source>
        <translation>人聲頻段 %1%</translation>
    </message>
    <message>
        <source>music %1%</source>
        <translation>音樂 %1%</translation>
    </message>
    <message>
        <source>Quiet room</source>
        <translation>安靜的會場</translation>
    </message>
    <message>
        <source>Soft voices, small room. Hears quieter speech.</source>
        <translation>輕聲、小會場。能聽到更小的說話聲。</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Most churches. A good start.</source>
        <translation>適合大多數教會。一個好的起點。</translation>
    </message>
    <message>
        <source>Loud band</source>
        <translation>大聲的樂隊</translation>
    </message>
    <message>
        <source>Full band, loud room. Ignores more room noise.</source>
        <translation>完整樂隊、吵鬧的會場。忽略更多環境噪音。</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>謹慎</translation>
    </message>
    <message>
        <source>Waits to be sure. Fewer wrong songs, slower to switch.</source>
        <translation>等到確定再切換。錯歌更少，切換更慢。</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>均衡</translation>
    </message>
    <message>
        <source>Recommended for most services.</source>
        <translation>推薦用於大多數聚會。</translation>
    </message>
    <message>
        <source>Eager</source>
        <translation>積極</translation>
    </message>
    <message>
        <source>Switches sooner. May pick a wrong song more often.</source>
        <translation>更早切換。可能更常選錯歌。</translation>
    </message>
    <message>
        <source>The silence floor is above the bypass ceiling, so QIV skips almost everything. Pick a preset to fix it.</source>
        <translation>靜音下限高於跳過上限，所以 QIV 幾乎跳過所有內容。請選擇一個預設來修正。</translation>
    </message>
    <message>
        <source>The silence floor is high: quiet voices may not be heard.</source>
        <translation>靜音下限偏高：輕聲可能聽不到。</translation>
    </message>
    <message>
        <source>The silence floor is very low: room noise may be transcribed as words.</source>
        <translation>靜音下限很低：環境噪音可能被轉寫成文字。</translation>
    </message>
    <message>
        <source>The bypass ceiling is high: singing may be skipped as music.</source>
        <translation>跳過上限偏高：歌聲可能被當作音樂跳過。</translation>
    </message>
    <message>
        <source>The bypass ceiling is very low: instruments may be transcribed as words.</source>
        <translation>跳過上限很低：樂器聲可能被轉寫成文字。</translation>
    </message>
    <message>
        <source>This is very strict: songs may never be confirmed. Balanced is recommended.</source>
        <translation>這非常嚴格：歌曲可能永遠無法確認。建議使用「均衡」。</translation>
    </message>
    <message>
        <source>This is very loose: a wrong song may be taken. Balanced is recommended.</source>
        <translation>這非常寬鬆：可能會選錯歌。建議使用「均衡」。</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>歌詞</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>段落標籤</translation>
    </message>
    <message>
        <source>Verse text</source>
        <translation>經文內容</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>出處</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>譯本</translation>
    </message>
    <message>
        <source>Reference and translation</source>
        <translation>出處和譯本</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>副標題</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>要點</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>引言</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>署名</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>正文</translation>
    </message>
    <message>
        <source>When</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>說明文字</translation>
    </message>
    <message>
        <source>Custom text…</source>
        <translation>自訂文字…</translation>
    </message>
    <message>
        <source>%1 pg</source>
        <translation>%1 頁</translation>
    </message>
    <message>
        <source>MISSING</source>
        <translation>缺失</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>現場</translation>
    </message>
    <message>
        <source>PLAYING</source>
        <translation>播放中</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>click to import</source>
        <translation>點選匯入</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>聖經</translation>
    </message>
    <message>
        <source>Active translation:</source>
        <translation>目前譯本：</translation>
    </message>
    <message>
        <source>Available translations:</source>
        <translation>可用譯本：</translation>
    </message>
    <message>
        <source>Online (licensed) translations</source>
        <translation>線上（授權）譯本</translation>
    </message>
    <message>
        <source>Custom translation files cannot be sideloaded. Redistributing most translations is a licensing matter, so QIV ships public-domain Bibles and offers licensed ones through Download translations.</source>
        <translation>不能自行載入自訂譯本檔案。大多數譯本的再分發涉及授權問題，因此 QIV 自帶公有領域的聖經，並透過「下載譯本」提供授權譯本。</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>下載譯本…</translation>
    </message>
    <message>
        <source>Downloaded chapters</source>
        <translation>已下載的章節</translation>
    </message>
    <message>
        <source>Delete downloaded chapters…</source>
        <translation>刪除已下載的章節…</translation>
    </message>
    <message>
        <source>No chapters from online Bibles are saved on this computer.</source>
        <translation>這台電腦上沒有儲存線上聖經的章節。</translation>
    </message>
    <message>
        <source>Delete downloaded chapters?</source>
        <translation>刪除已下載的章節？</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Open Detection Settings…</source>
        <translation>開啟偵測設定…</translation>
    </message>
    <message>
        <source>default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>%1 ch · %2 Hz</source>
        <translation>%1 聲道 · %2 Hz</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <source>Detailed audio configuration lives in Detection → Detection Settings…</source>
        <translation>詳細的音訊配置位於「偵測 → 偵測設定…」</translation>
    </message>
    <message>
        <source>Transcription input device</source>
        <translation>轉寫輸入裝置</translation>
    </message>
    <message>
        <source>Re-scan audio devices</source>
        <translation>重新掃描音訊裝置</translation>
    </message>
    <message>
        <source>Pick the mic or interface QIV should listen to during transcription. Default (system input) is starred.</source>
        <translation>選擇 QIV 轉寫時要收聽的麥克風或音效卡。預設（系統輸入）標有星號。</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>未找到音訊輸入裝置。</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>偵測</translation>
    </message>
    <message>
        <source>How detection listens and matches songs is set in Detection › Detection Settings….</source>
        <translation>偵測如何收聽和匹配歌曲，在「偵測 › 偵測設定…」中設定。</translation>
    </message>
    <message>
        <source>ATEM Switcher</source>
        <translation>ATEM 切換台</translation>
    </message>
    <message>
        <source>Blackmagic ATEM control via UDP. Wire macros / inputs to cues for one-click broadcast cuing.</source>
        <translation>透過 UDP 控制 Blackmagic ATEM。將巨集/輸入關聯到流程項，一鍵完成播出切換。</translation>
    </message>
    <message>
        <source>Enable ATEM</source>
        <translation>啟用 ATEM</translation>
    </message>
    <message>
        <source>With this on, Edit Cue gains a VIDEO SWITCHER row: give a cue an input number and the ATEM cuts to it the moment that cue goes live. Macro triggering is not offered — its command has never been confirmed against real hardware, and a cue that fires a blank during a service is worse than one that does nothing.</source>
        <translation>開啟後，「編輯流程項」會多出「影片切換台」一行：給流程項指定一個輸入編號，該流程項上螢幕的那一刻 ATEM 就切到該輸入。不提供巨集觸發 — 它的命令從未在真實硬體上驗證過，而在聚會中誤觸發黑畫面的流程項比什麼都不做更糟。</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主機</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>埠</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>測試連線</translation>
    </message>
    <message>
        <source>✓ Connected</source>
        <translation>✓ 已連線</translation>
    </message>
    <message>
        <source>✗ No response</source>
        <translation>✗ 無回應</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>正在連線…</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常規</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>系統預設</translation>
    </message>
    <message>
        <source>beta</source>
        <translation>測試版</translation>
    </message>
    <message>
        <source>Takes effect when QIV Vavozarar restarts. This is separate from the speech language in Detection Settings.</source>
        <translation>重啟 QIV Vavozarar 後生效。這與「偵測設定」中的語音語言是分開的。</translation>
    </message>
    <message>
        <source>Keep this computer awake while QIV is open</source>
        <translation>QIV 開啟時保持這台電腦不休眠</translation>
    </message>
    <message>
        <source>QIV already keeps the computer and its screens awake while it is listening or showing something on a screen. Turn this on to keep it awake whenever QIV is open. Keep a laptop plugged in with its lid open.</source>
        <translation>QIV 在收聽或在螢幕上顯示內容時，已經會讓電腦和螢幕保持喚醒。開啟此項後，只要 QIV 開啟就保持喚醒。筆記型電腦請接上電源並開啟螢幕蓋。</translation>
    </message>
    <message>
        <source>Auto-start detection on launch</source>
        <translation>啟動時自動開始偵測</translation>
    </message>
    <message>
        <source>Starts listening shortly after QIV opens. Off: QIV listens only once you press START.</source>
        <translation>QIV 開啟後不久就開始收聽。關閉：只有按下「開始」後 QIV 才收聽。</translation>
    </message>
    <message>
        <source>Share usage data with QIV</source>
        <translation>與 QIV 共享使用資料</translation>
    </message>
    <message>
        <source>The same choice as Detection › Share usage data.</source>
        <translation>與「偵測 › 共享使用資料」是同一個選項。</translation>
    </message>
    <message>
        <source>Include song titles in shared data</source>
        <translation>共享資料中包含歌曲名稱</translation>
    </message>
    <message>
        <source>Optional, and off unless you turn it on. Lets us see which songs detection struggles with.</source>
        <translation>可選，除非你開啟，否則為關閉。讓我們瞭解偵測在哪些歌曲上有困難。</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>QIV 用於</translation>
    </message>
    <message>
        <source>Sets the words QIV uses (a service, an event, a lesson, a show, an episode), whether speech recognition expects worship vocabulary, and a starting layout.</source>
        <translation>設定 QIV 使用的用詞（聚會、活動、課程、演出、節目），語音識別是否預期敬拜用語，以及初始版面。</translation>
    </message>
    <message>
        <source>Show the Bible tab</source>
        <translation>顯示「聖經」標籤頁</translation>
    </message>
    <message>
        <source>Live captions</source>
        <translation>即時字幕</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>On the screens</source>
        <translation>在螢幕上</translation>
    </message>
    <message>
        <source>Stream and recording only</source>
        <translation>僅直播和錄製</translation>
    </message>
    <message>
        <source>Screens and stream</source>
        <translation>螢幕和直播</translation>
    </message>
    <message>
        <source>Shows what the speaker is saying as a caption band: on the room&apos;s screens, on the stream, recording and video feeds, or both. Songs are not captioned.</source>
        <translation>以字幕條顯示講員正在說的話：在會場螢幕上、在直播、錄製和視訊輸出中，或兩者都有。歌曲不加字幕。</translation>
    </message>
    <message>
        <source>Manage media automatically</source>
        <translation>自動管理媒體</translation>
    </message>
    <message>
        <source>Copies imported media into the app so shows don&apos;t break when the original file is moved, deleted, or on a drive that has been unplugged. Off = reference the original file paths.</source>
        <translation>將匯入的媒體複製到程式中，這樣即使原檔案被移動、刪除或所在磁碟被拔出，節目也不會出問題。關閉 = 引用原檔案路徑。</translation>
    </message>
    <message>
        <source>CCLI license number</source>
        <translation>CCLI 許可證號</translation>
    </message>
    <message>
        <source>e.g. 1234567</source>
        <translation>例如 1234567</translation>
    </message>
    <message>
        <source>Printed small in the corner of projected lyric slides, which the CCLI licence requires. Leave empty to show nothing. Songs also carry their own CCLI number, which is a separate field on the song.</source>
        <translation>以小字印在投影歌詞投影片的角落，這是 CCLI 許可證的要求。留空則不顯示。歌曲本身也帶有自己的 CCLI 編號，那是歌曲上的另一個欄位。</translation>
    </message>
    <message>
        <source>Export song usage (CSV)…</source>
        <translation>匯出歌曲使用記錄（CSV）…</translation>
    </message>
    <message>
        <source>Every song that went live, by date, with its CCLI song number — for your CCLI usage report.</source>
        <translation>每首上螢幕的歌曲，按日期列出，附 CCLI 歌曲編號 — 用於你的 CCLI 使用報告。</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>快速鍵</translation>
    </message>
    <message>
        <source>Shortcuts are listed beside their entries in the menu bar.</source>
        <translation>快速鍵列在選單欄中各項的旁邊。</translation>
    </message>
    <message>
        <source>Taken from the menus, so it always matches them.</source>
        <translation>取自選單，因此始終與選單一致。</translation>
    </message>
    <message>
        <source>No shortcuts are bound.</source>
        <translation>未繫結任何快速鍵。</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Current version:  %1</source>
        <translation>目前版本：  %1</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>檢查更新…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Missing media search paths</source>
        <translation>缺失媒體的搜尋路徑</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>新增資料夾…</translation>
    </message>
    <message>
        <source>Add Search Folder</source>
        <translation>新增搜尋資料夾</translation>
    </message>
    <message>
        <source>Relink Missing Media</source>
        <translation>重新連結缺失媒體</translation>
    </message>
    <message>
        <source>Folders scanned by filename to reconnect media that&apos;s gone missing. Not needed if Manage Media Automatically is on.</source>
        <translation>按檔名掃描這些資料夾，以重新連線丟失的媒體。如果已開啟「自動管理媒體」，則不需要。</translation>
    </message>
    <message>
        <source>Song usage</source>
        <translation>歌曲使用記錄</translation>
    </message>
    <message>
        <source>No song usage recorded yet.</source>
        <translation>還沒有歌曲使用記錄。</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Send the audience output as an NDI stream over the local network.</source>
        <translation>將觀眾輸出作為 NDI 流傳送到區域網。</translation>
    </message>
    <message>
        <source>Learn more about NDI® at %1</source>
        <translation>在 %1 瞭解有關 NDI® 的更多資訊</translation>
    </message>
    <message>
        <source>NDI runtime ready</source>
        <translation>NDI 執行庫已就緒</translation>
    </message>
    <message>
        <source>NDI SDK NOT INSTALLED</source>
        <translation>未安裝 NDI SDK</translation>
    </message>
    <message>
        <source>Install NDI runtime…</source>
        <translation>安裝 NDI 執行庫…</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>Local interfaces (for remote operator tablets)</source>
        <translation>本機網路介面（供遠端操作平板使用）</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>A remote-operator app can reach the dashboard at one of these addresses.</source>
        <translation>遠端操作應用可以透過以下任一位址存取控制面板。</translation>
    </message>
    <message>
        <source>This account already has a shared library</source>
        <translation>此帳戶已有共享資源庫</translation>
    </message>
    <message>
        <source>Use the shared library: this computer&apos;s songs, themes and saved services are backed up to Documents › QIV Vavozarar, then replaced with the shared ones. Its venues are kept and added to the shared library.</source>
        <translation>使用共享資源庫：這台電腦上的歌曲、主題和已儲存的聚會會備份到「文件 › QIV Vavozarar」，然後替換為共享內容。這台電腦的場地會保留並加入共享資源庫。</translation>
    </message>
    <message>
        <source>Add mine to it: this computer&apos;s items are added. Where both have the same item, the newer edit wins and the other is kept as a copy.</source>
        <translation>把我的加進去：這台電腦上的項目會被加入。兩邊都有同一項目時，以較新的編輯為準，另一個保留為副本。</translation>
    </message>
    <message>
        <source>Use the shared library</source>
        <translation>使用共享資源庫</translation>
    </message>
    <message>
        <source>Add mine to it</source>
        <translation>把我的加進去</translation>
    </message>
    <message>
        <source>The shared library is empty</source>
        <translation>共享資源庫是空的</translation>
    </message>
    <message>
        <source>Share this computer&apos;s library</source>
        <translation>共享這台電腦的資源庫</translation>
    </message>
    <message>
        <source>nothing in it could be read</source>
        <translation>其中沒有可讀取的內容</translation>
    </message>
    <message>
        <source>UNASSIGNED</source>
        <translation>未分配</translation>
    </message>
    <message>
        <source>ASSIGNED</source>
        <translation>已分配</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>講道</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>會議</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>開關歌曲/經文偵測</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>空閒</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>正在收聽</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>示範</translation>
    </message>
    <message>
        <source>NO WORDS</source>
        <translation>沒有語音</translation>
    </message>
    <message>
        <source>Sound is reaching QIV, but no words have come through for 15 seconds. Fine during an instrumental; otherwise check the input device and the mic gain. Click to stop.</source>
        <translation>QIV 收到了聲音，但 15 秒內沒有識別出任何詞語。如果是純音樂就沒問題；否則請檢查輸入裝置和麥克風增益。點選以停止。</translation>
    </message>
    <message>
        <source>LOADING MODEL</source>
        <translation>正在載入模型</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t keep up with the large speech model, so QIV is switching to the faster one (Base). Listening carries on. Click to stop.</source>
        <translation>這台電腦跟不上大型語音模型，所以 QIV 正在切換到更快的模型（Base）。收聽會繼續。點選以停止。</translation>
    </message>
    <message>
        <source>QIV is loading its speech model — detection starts when it is ready. Click to stop.</source>
        <translation>QIV 正在載入語音模型 — 就緒後開始偵測。點選以停止。</translation>
    </message>
    <message>
        <source>FALLING BEHIND</source>
        <translation>跟不上</translation>
    </message>
    <message>
        <source>This PC can&apos;t keep up with the speech model and is skipping audio. Choose the faster model (Base) in Detection Settings. Click to stop.</source>
        <translation>這台電腦跟不上語音模型，正在跳過音訊。請在「偵測設定」中選擇更快的模型（Base）。點選以停止。</translation>
    </message>
    <message>
        <source>MODEL FAILED</source>
        <translation>模型載入失敗</translation>
    </message>
    <message>
        <source>The speech model failed to load, so nothing is being transcribed. Open Detection Settings and choose another model, or restart QIV. Click to stop.</source>
        <translation>語音模型載入失敗，因此沒有進行任何轉寫。請開啟「偵測設定」選擇其他模型，或重啟 QIV。點選以停止。</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>麥克風斷開</translation>
    </message>
    <message>
        <source>The detection microphone was lost. Check the cable or interface, then click to try again.</source>
        <translation>偵測用的麥克風已斷開。請檢查線纜或音效卡，然後點選重試。</translation>
    </message>
    <message>
        <source>BUILT-IN MIC</source>
        <translation>內建麥克風</translation>
    </message>
    <message>
        <source>The input chosen for detection isn&apos;t connected, so QIV is listening through another input (usually the PC&apos;s own mic). Reconnect it or choose an input in Detection Settings. Click to stop.</source>
        <translation>為偵測選擇的輸入未連線，因此 QIV 正透過另一個輸入收聽（通常是電腦自帶的麥克風）。請重新連線，或在「偵測設定」中選擇一個輸入。點選以停止。</translation>
    </message>
    <message>
        <source>Song match %1% — sure means it leads the next song by your MIN MATCH CONFIDENCE (%2x), enough to take it live.</source>
        <translation>歌曲匹配度 %1% — 「確定」表示它領先下一首歌達到你的「最低匹配置信度」（%2x），足以上螢幕。</translation>
    </message>
    <message>
        <source>Spoken cue match %1% — sure means it clears your MIN MATCH CONFIDENCE (%2%).</source>
        <translation>口令流程項匹配度 %1% — 「確定」表示它超過你的「最低匹配置信度」（%2%）。</translation>
    </message>
    <message>
        <source>NO MIC</source>
        <translation>無麥克風</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>無法開啟用於語音命令的麥克風。請檢查是否已連線，並在「偵測設定」中選中。</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>操作員麥克風</translation>
    </message>
    <message>
        <source>Operator mic — voice commands. Click to start.</source>
        <translation>操作員麥克風 — 語音命令。點選以開始。</translation>
    </message>
    <message>
        <source>Operator mic starting…</source>
        <translation>操作員麥克風正在啟動…</translation>
    </message>
    <message>
        <source>Operator mic active — say &apos;next&apos;, &apos;blank&apos;, &apos;show John 3:16&apos;. Click to stop.</source>
        <translation>操作員麥克風已開啟 — 可以說「next」、「blank」、「show John 3:16」。點選以停止。</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>no display</source>
        <translation>無顯示器</translation>
    </message>
    <message>
        <source>blanked</source>
        <translation>黑畫面中</translation>
    </message>
    <message>
        <source>live</source>
        <translation>現場</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>無場地</translation>
    </message>
    <message>
        <source>Pick a venue (Ctrl+Shift+V)</source>
        <translation>選擇場地（Ctrl+Shift+V）</translation>
    </message>
    <message>
        <source>Venue: %1 — click to switch (Ctrl+Shift+V)</source>
        <translation>場地：%1 — 點選切換（Ctrl+Shift+V）</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Click to see install instructions.</source>
        <translation>未安裝 NDI SDK。點選檢視安裝說明。</translation>
    </message>
    <message>
        <source>NDI ready — set a screen&apos;s destination to NDI in Screen Setup.</source>
        <translation>NDI 已就緒 — 在「螢幕設定」中將某個螢幕的目標設為 NDI。</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s) on the network.</source>
        <translation>
            <numerusform>網路上有 %n 個螢幕。</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on a destination with a server URL and stream key.</source>
        <translation>請開啟一個填有伺服器 URL 和串流金鑰的直播目標。</translation>
    </message>
    <message>
        <source>the server refused the connection — check the server address and port</source>
        <translation>伺服器拒絕了連線 — 請檢查伺服器位址和埠</translation>
    </message>
    <message>
        <source>no answer from the address — check the server address and that the server is running</source>
        <translation>該位址沒有回應 — 請檢查伺服器位址，以及伺服器是否在執行</translation>
    </message>
    <message>
        <source>the server&apos;s name wasn&apos;t found — check the server address</source>
        <translation>找不到伺服器名稱 — 請檢查伺服器位址</translation>
    </message>
    <message>
        <source>the server refused the stream ID — check the stream ID</source>
        <translation>伺服器拒絕了串流 ID — 請檢查串流 ID</translation>
    </message>
    <message>
        <source>the server refused the stream key or the stream name — check the key</source>
        <translation>伺服器拒絕了串流金鑰或串流名稱 — 請檢查金鑰</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — give it its own H.264 output</source>
        <translation>該目標不接受此編碼 — 請給它單獨的 H.264 輸出</translation>
    </message>
    <message>
        <source>the SRT passphrase is wrong — it must match the receiver&apos;s</source>
        <translation>SRT 密碼短語錯誤 — 必須與接收端一致</translation>
    </message>
    <message>
        <source>the connection to the server dropped</source>
        <translation>與伺服器的連線已斷開</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the SRT address, stream ID and passphrase</source>
        <translation>無法連線 — 請檢查 SRT 位址、串流 ID 和密碼短語</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the server URL and stream key</source>
        <translation>無法連線 — 請檢查伺服器 URL 和串流金鑰</translation>
    </message>
    <message>
        <source>%1 (backup)</source>
        <translation>%1（備用）</translation>
    </message>
    <message>
        <source>Local test (nothing leaves this PC)</source>
        <translation>本機測試（不會發出這台電腦）</translation>
    </message>
    <message>
        <source>Needs about %1 Mb/s of upload</source>
        <translation>需要約 %1 Mb/s 上傳頻寬</translation>
    </message>
    <message>
        <source>last test: %1 available</source>
        <translation>上次測試：可用 %1</translation>
    </message>
    <message>
        <source>Your internet upload can&apos;t carry this stream. Lower the bitrate, or stream to fewer places at once.</source>
        <translation>你的網路上傳頻寬承載不了這路直播。請降低位元速率，或同時串流到更少的地方。</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>連線已斷開</translation>
    </message>
    <message>
        <source>Can&apos;t keep up</source>
        <translation>跟不上</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>未在傳送</translation>
    </message>
    <message>
        <source>Slow upload</source>
        <translation>上傳緩慢</translation>
    </message>
    <message>
        <source>Dropping frames</source>
        <translation>正在掉格</translation>
    </message>
    <message>
        <source>Low bandwidth</source>
        <translation>頻寬不足</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>已重新連線</translation>
    </message>
    <message>
        <source>Nothing is reaching the server. Check the internet connection; QIV keeps trying.</source>
        <translation>沒有資料到達伺服器。請檢查網路連線；QIV 會持續重試。</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps.</source>
        <translation>這台電腦生成畫面的速度不夠快；原因不在網路。請關閉其他應用。</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps, or stream at 720p.</source>
        <translation>這台電腦生成畫面的速度不夠快；原因不在網路。請關閉其他應用，或以 720p 直播。</translation>
    </message>
    <message>
        <source>Sending %1 of %2</source>
        <translation>正在傳送 %1 / %2</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>正在測量…</translation>
    </message>
    <message>
        <source>Frames dropped: %1%</source>
        <translation>掉格：%1%</translation>
    </message>
    <message>
        <source>Reconnects: %1</source>
        <translation>重連次數：%1</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>直播中</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Reconnecting %1/%2</source>
        <translation>正在重新連線 %1/%2</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>正在重新連線…</translation>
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
        <translation>%1 分鐘</translation>
    </message>
    <message>
        <source>Down since %1 (%2)</source>
        <translation>自 %1 起中斷（%2）</translation>
    </message>
    <message>
        <source>Next attempt in %1 s</source>
        <translation>%1 秒後再次嘗試</translation>
    </message>
    <message>
        <source>Trying now</source>
        <translation>正在嘗試</translation>
    </message>
    <message>
        <source>(attempt %1 of %2)</source>
        <translation>（第 %1 次嘗試，共 %2 次）</translation>
    </message>
    <message>
        <source>Bitrate lowered</source>
        <translation>位元速率已降低</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未連線</translation>
    </message>
    <message>
        <source>Not in this stream</source>
        <translation>不在此直播中</translation>
    </message>
    <message>
        <source>Needs a server</source>
        <translation>需要伺服器</translation>
    </message>
    <message>
        <source>Needs a key</source>
        <translation>需要金鑰</translation>
    </message>
    <message>
        <source>Used in Test mode</source>
        <translation>用於測試模式</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message>
        <source>MUTED</source>
        <translation>已靜音</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>錄製</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>開</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>測試</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Check for updates when QIV starts</source>
        <translation>QIV 啟動時檢查更新</translation>
    </message>
    <message>
        <source>8 seconds after every start QIV asks the update server whether a newer version exists. Nothing about you or your services is sent.</source>
        <translation>每次啟動 8 秒後，QIV 會詢問更新伺服器是否有新版本。不會發送任何關於你或你的聚會的資訊。</translation>
    </message>
    <message>
        <source>Nothing is being heard: the system&apos;s default input sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>沒有聽到任何聲音：系統預設輸入只傳來靜音。請檢查線纜以及混音器傳送是否已推起，或在偵測設定中選擇其他輸入。</translation>
    </message>
    <message>
        <source>Nothing is being heard: the input &quot;%1&quot; sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>沒有聽到任何聲音：輸入「%1」只傳來靜音。請檢查線纜以及混音器傳送是否已推起，或在偵測設定中選擇其他輸入。</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>沒有聲音</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>點選以停止。</translation>
    </message>
    <message>
        <source>QIV uses the NDI runtime (libndi) of the free NDI SDK. Download the NDI SDK for Linux from %1, install it, then quit and relaunch QIV — the NDI badge in the top bar lights up once the runtime is found.</source>
        <translation>QIV 使用免費 NDI SDK 中的 NDI 執行環境（libndi）。請從 %1 下載 Linux 版 NDI SDK 並安裝，然後結束並重新啟動 QIV——找到執行環境後，頂端列的 NDI 標誌會亮起。</translation>
    </message>
    <message>
        <source>Delete “%1” from the Library?</source>
        <translation>要從資源庫刪除「%1」嗎？</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the Library?</source>
        <translation>
            <numerusform>要從資源庫刪除 %n 個項目嗎？</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the service?</source>
        <translation>要從聚會刪除「%1」嗎？</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the service?</source>
        <translation>
            <numerusform>要從聚會刪除 %n 個項目嗎？</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the media bin?</source>
        <translation>要從媒體庫刪除「%1」嗎？</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the media bin?</source>
        <translation>
            <numerusform>要從媒體庫刪除 %n 個項目嗎？</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>輸入「%1」沒有傳來任何訊號。恢復之前 QIV 什麼也聽不到；按「停止」結束收聽。</translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. Check the cable or interface, then click to try again.</source>
        <translation>輸入「%1」沒有傳來任何訊號。請檢查線纜或音效卡，然後點選重試。</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file</source>
        <translation>無法重新開啟檔案</translation>
    </message>
    <message>
        <source>nothing of the file could be kept</source>
        <translation>檔案中沒有可以保留的內容</translation>
    </message>
    <message>
        <source>couldn&apos;t cut the file at its last whole fragment</source>
        <translation>無法在最後一個完整片段處截斷檔案</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n NDI screens are sending.</source>
        <translation>
            <numerusform>%n 個 NDI 螢幕中有 %1 個正在傳送。</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” holds more than a theme may (%2 layouts, %3 objects in all), so it was not imported.</source>
        <translation>「%1」包含的內容超過一個主題所能容納的（%2 個版面配置，共 %3 個物件），因此未匯入。</translation>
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
        <translation>公告</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>歌曲</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>經文</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>講道</translation>
    </message>
    <message>
        <source>Prayer</source>
        <translation>禱告</translation>
    </message>
    <message>
        <source>Offering</source>
        <translation>奉獻</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>計時器</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Edit Cue</source>
        <translation>編輯流程項</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>新增流程項</translation>
    </message>
    <message>
        <source>Edits this cue&apos;s title, kind, and slides in place.</source>
        <translation>直接編輯此流程項的標題、類型和投影片。</translation>
    </message>
    <message>
        <source>Creates a new cue at the end of the service order.</source>
        <translation>在聚會流程的末尾新增一個流程項。</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>CONTENT TYPE</source>
        <translation>內容類型</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>SLIDES (OPTIONAL)</source>
        <translation>投影片（可選）</translation>
    </message>
    <message>
        <source>One slide per blank-line-separated block. Lines within a block become slide lines. Leave empty to use the title as a single slide.</source>
        <translation>以空行分隔的每一段為一張投影片。段內的各行成為投影片的各行。留空則以標題作為一張投影片。</translation>
    </message>
    <message>
        <source>REFERENCE</source>
        <translation>出處</translation>
    </message>
    <message>
        <source>John 3:16</source>
        <translation>約翰福音 3:16</translation>
    </message>
    <message>
        <source>TRANSLATION</source>
        <translation>譯本</translation>
    </message>
    <message>
        <source>KJV</source>
        <translation>KJV</translation>
    </message>
    <message>
        <source>VERSES</source>
        <translation>經文</translation>
    </message>
    <message>
        <source>One verse per line (or blank-line-separated for multiple slides).</source>
        <translation>每行一節（或用空行分隔成多張投影片）。</translation>
    </message>
    <message>
        <source>Auto-advance after</source>
        <translation>自動前進間隔</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>PLANNED LENGTH</source>
        <translation>計畫時長</translation>
    </message>
    <message>
        <source>Time this item in the rundown</source>
        <translation>在流程時間表中為此項計時</translation>
    </message>
    <message>
        <source>The run bar shows this item&apos;s time against it while on air.</source>
        <translation>播出時，進度條會顯示此項已用時間與計畫時長的對比。</translation>
    </message>
    <message>
        <source>VIDEO SWITCHER</source>
        <translation>影片切換台</translation>
    </message>
    <message>
        <source>Cut the ATEM to input</source>
        <translation>將 ATEM 切到輸入</translation>
    </message>
    <message>
        <source>Fires when this cue goes live — the same moment its audio does.</source>
        <translation>在此流程項上螢幕時觸發 — 與其音訊同時。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save Cue</source>
        <translation>儲存流程項</translation>
    </message>
</context>
<context>
    <name>qiv::AllScreensWindow</name>
    <message>
        <source>All Screens</source>
        <translation>所有螢幕</translation>
    </message>
</context>
<context>
    <name>qiv::ArrangementEditorDialog</name>
    <message>
        <source>SLIDE %1</source>
        <translation>投影片 %1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>經文</translation>
    </message>
    <message>
        <source>▶ Video</source>
        <translation>▶ 影片</translation>
    </message>
    <message>
        <source> Image</source>
        <translation> 圖片</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>（空）</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>編排</translation>
    </message>
    <message>
        <source>ARRANGEMENTS</source>
        <translation>編排</translation>
    </message>
    <message>
        <source>SAVED ARRANGEMENTS</source>
        <translation>已儲存的編排</translation>
    </message>
    <message>
        <source>SECTIONS  (TAP TO ADD)</source>
        <translation>段落（點按新增）</translation>
    </message>
    <message>
        <source>ORDER  (%1)</source>
        <translation>順序（%1）</translation>
    </message>
    <message>
        <source>Arrangement name (e.g. Short Version)</source>
        <translation>編排名稱（例如：短版）</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Save Arrangement</source>
        <translation>儲存編排</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Tap sections on the left to build the order. Repeats are allowed.</source>
        <translation>點按左側的段落來組成順序。可以重複。</translation>
    </message>
    <message>
        <source>(missing)</source>
        <translation>（缺失）</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>The song whose arrangements you edit</source>
        <translation>要編輯編排的歌曲</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVDialog</name>
    <message>
        <source>Ask QIV</source>
        <translation>問 QIV</translation>
    </message>
    <message>
        <source>Slides from a prompt. Nothing goes live from here.</source>
        <translation>根據描述生成投影片。這裡的內容不會上螢幕。</translation>
    </message>
    <message>
        <source>What should QIV make?</source>
        <translation>要 QIV 做什麼？</translation>
    </message>
    <message>
        <source>Describe the slides: what they&apos;re for, how many, anything they must say.</source>
        <translation>描述這些投影片：用途、數量、必須包含的內容。</translation>
    </message>
    <message>
        <source>Try one</source>
        <translation>試一個</translation>
    </message>
    <message>
        <source>Paste notes or lyrics (optional)</source>
        <translation>貼上筆記或歌詞（可選）</translation>
    </message>
    <message>
        <source>From a photo or scan…</source>
        <translation>從照片或掃描件…</translation>
    </message>
    <message>
        <source>Reads the words in a photo of a bulletin, a lyric sheet or handwritten notes, on this PC.</source>
        <translation>在這台電腦上讀取週報、歌詞紙或手寫筆記照片中的文字。</translation>
    </message>
    <message>
        <source>Add a file…</source>
        <translation>新增檔案…</translation>
    </message>
    <message>
        <source>Adds the words of a PowerPoint, Word, PDF or text file, read on this PC. You can also drop a file on the box.</source>
        <translation>在這台電腦上讀取 PowerPoint、Word、PDF 或文字檔案中的文字並加入。也可以把檔案拖到框中。</translation>
    </message>
    <message>
        <source>Sermon notes, an outline, or the words of a song. QIV never writes lyrics or Bible verses from memory.</source>
        <translation>講道筆記、大綱或歌曲的歌詞。QIV 從不憑記憶寫歌詞或聖經經文。</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主題</translation>
    </message>
    <message>
        <source>Photos and files are read on this PC. Your prompt and pasted text go to Anthropic through QIV&apos;s service only when you press Make slides. Lyrics to slides (no AI) never leaves this PC.</source>
        <translation>照片和檔案在這台電腦上讀取。只有在你按下「生成投影片」時，你的描述和貼上的文字才會透過 QIV 的服務傳送給 Anthropic。「歌詞轉投影片（無 AI）」絕不會離開這台電腦。</translation>
    </message>
    <message>
        <source>QIV is writing your slides…</source>
        <translation>QIV 正在製作你的投影片…</translation>
    </message>
    <message>
        <source>This usually takes under a minute.</source>
        <translation>通常不到一分鐘。</translation>
    </message>
    <message>
        <source>Also save to Song Library</source>
        <translation>同時儲存到歌曲庫</translation>
    </message>
    <message>
        <source>The song goes into your Song Library too, ready for next time.</source>
        <translation>這首歌也會加入你的歌曲庫，下次直接可用。</translation>
    </message>
    <message>
        <source>Also save to Library</source>
        <translation>同時儲存到資源庫</translation>
    </message>
    <message>
        <source>The slides go into your Library too, under Presentations, ready for next time.</source>
        <translation>這些投影片也會加入你的資源庫的「簡報」下，下次直接可用。</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI) still works.</source>
        <translation>「歌詞轉投影片（無 AI）」仍然可用。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放棄</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Keep theme only</source>
        <translation>只保留主題</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <translation>正在插入…</translation>
    </message>
    <message>
        <source>Insert into plan</source>
        <translation>插入流程單</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI)</source>
        <translation>歌詞轉投影片（無 AI）</translation>
    </message>
    <message>
        <source>Splits the pasted lyrics into slides on this PC, the way New Song does. Works offline.</source>
        <translation>在這台電腦上把貼上的歌詞拆分成投影片，方式與「新增歌曲」相同。無需聯網。</translation>
    </message>
    <message>
        <source>Make slides</source>
        <translation>生成投影片</translation>
    </message>
    <message>
        <source>Photos (%1)</source>
        <translation>照片（%1）</translation>
    </message>
    <message>
        <source>PowerPoint, Word, PDF or text (%1)</source>
        <translation>PowerPoint、Word、PDF 或文字（%1）</translation>
    </message>
    <message>
        <source>Choose a photo or scan</source>
        <translation>選擇照片或掃描件</translation>
    </message>
    <message>
        <source>Choose a PowerPoint, Word, PDF or text file</source>
        <translation>選擇 PowerPoint、Word、PDF 或文字檔案</translation>
    </message>
    <message>
        <source>Change it… (e.g. make it bolder, fewer words a slide)</source>
        <translation>修改…（例如：更醒目，每張投影片字更少）</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>This slide</source>
        <translation>這張投影片</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>版面</translation>
    </message>
    <message>
        <source>Shows the same words in another layout, without AI.</source>
        <translation>用另一種版面顯示同樣的文字，不使用 AI。</translation>
    </message>
    <message>
        <source>Redo it… (optional: say how)</source>
        <translation>重做…（可選：說明怎麼改）</translation>
    </message>
    <message>
        <source>Redo this slide</source>
        <translation>重做這張投影片</translation>
    </message>
    <message>
        <source>Makes a fresh version of this slide only; the other slides stay as they are.</source>
        <translation>只重新生成這張投影片；其他投影片保持不變。</translation>
    </message>
    <message>
        <source>Your draft</source>
        <translation>你的草稿</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n 張投影片</numerusform>
        </translation>
    </message>
    <message>
        <source>New look: %1</source>
        <translation>新外觀：%1</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>目前主題</translation>
    </message>
    <message>
        <source>QIV is changing the draft…</source>
        <translation>QIV 正在修改草稿…</translation>
    </message>
    <message>
        <source>This draft is a look only, with no slides. Keep the theme, or change the request.</source>
        <translation>這份草稿只有外觀，沒有投影片。請保留主題，或修改要求。</translation>
    </message>
    <message>
        <source>Slide %1 · speaker notes</source>
        <translation>投影片 %1 · 講員備註</translation>
    </message>
    <message>
        <source>No speaker notes on this slide.</source>
        <translation>這張投影片沒有講員備註。</translation>
    </message>
    <message numerus="yes">
        <source>Shown over %n slide(s)</source>
        <translation>
            <numerusform>顯示在 %n 張投影片上</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Theme background</source>
        <translation>主題背景</translation>
    </message>
    <message>
        <source>Redoing…</source>
        <translation>正在重做…</translation>
    </message>
    <message>
        <source>No stock pictures found yet. You can add your own picture after inserting.</source>
        <translation>還沒有找到圖庫圖片。插入後可以新增你自己的圖片。</translation>
    </message>
    <message>
        <source>Stock pictures need a Pixabay key (Settings). You can add your own picture after inserting.</source>
        <translation>圖庫圖片需要 Pixabay 金鑰（設定）。插入後可以新增你自己的圖片。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message numerus="yes">
        <source>+%n more slide(s)</source>
        <translation>
            <numerusform>+另外 %n 張投影片</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVInsertUndo</name>
    <message>
        <source>Added the theme “%1” to your library.</source>
        <translation>已將主題「%1」加入你的資源庫。</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Library. Nothing is live.</source>
        <translation>已將「%1」加入流程單和資源庫。沒有內容上螢幕。</translation>
    </message>
    <message>
        <source>Added “%1” to the plan. Nothing is live.</source>
        <translation>已將「%1」加入流程單。沒有內容上螢幕。</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Song Library. Nothing is live.</source>
        <translation>已將「%1」加入流程單和歌曲庫。沒有內容上螢幕。</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>復原（Ctrl+Z）</translation>
    </message>
    <message>
        <source>Took “%1” back out.</source>
        <translation>已把「%1」撤回。</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVPanelModel</name>
    <message>
        <source>Added the first part of %1 (it&apos;s long).</source>
        <translation>已加入 %1 的前一部分（內容較長）。</translation>
    </message>
    <message>
        <source>Added the words of %1.</source>
        <translation>已加入 %1 的文字。</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a photo, PowerPoint, Word, PDF or text file.</source>
        <translation>QIV 無法讀取 %1。請嘗試照片、PowerPoint、Word、PDF 或文字檔案。</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a PowerPoint, Word, PDF or text file.</source>
        <translation>QIV 無法讀取 %1。請嘗試 PowerPoint、Word、PDF 或文字檔案。</translation>
    </message>
    <message>
        <source>There are no words QIV can read in %1.</source>
        <translation>%1 中沒有 QIV 能讀取的文字。</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t open %1.</source>
        <translation>QIV 無法開啟 %1。</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>公告</translation>
    </message>
    <message>
        <source>Six announcement slides for Youth Sunday, 2 Nov, 4 pm, hall B</source>
        <translation>青年主日的六張公告投影片，11 月 2 日下午 4 點，B 廳</translation>
    </message>
    <message>
        <source>Sermon slides from my notes</source>
        <translation>根據我的筆記做講道投影片</translation>
    </message>
    <message>
        <source>Sermon slides from my notes: a title, the main points, the scriptures and a closing quote, with speaker notes</source>
        <translation>根據我的筆記做講道投影片：標題、要點、經文和結尾引言，附講員備註</translation>
    </message>
    <message>
        <source>Lyrics to slides</source>
        <translation>歌詞轉投影片</translation>
    </message>
    <message>
        <source>Turn these lyrics into slides, 2 lines a slide</source>
        <translation>把這些歌詞做成投影片，每張 2 行</translation>
    </message>
    <message>
        <source>A new look</source>
        <translation>新的外觀</translation>
    </message>
    <message>
        <source>A warm autumn look with big serif titles</source>
        <translation>溫暖的秋季外觀，使用大號襯線標題</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>會議議程</translation>
    </message>
    <message>
        <source>An agenda for the members&apos; meeting: welcome, reports, prayer and the close</source>
        <translation>會友大會的議程：歡迎、報告、禱告和結束</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>投影片</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>歌曲</translation>
    </message>
    <message>
        <source>A look</source>
        <translation>一個外觀</translation>
    </message>
    <message>
        <source>New look from my prompt</source>
        <translation>根據我的描述生成新外觀</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>目前主題</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t redo that slide, so it&apos;s as it was.</source>
        <translation>QIV 無法重做那張投影片，所以保持原樣。</translation>
    </message>
    <message>
        <source>There are no lyrics in the box to make slides from.</source>
        <translation>框中沒有可用來製作投影片的歌詞。</translation>
    </message>
</context>
<context>
    <name>qiv::AtemDirector</name>
    <message>
        <source>“%1” asked the switcher to cut, but the ATEM is not connected.</source>
        <translation>「%1」要求切換台切換，但 ATEM 未連線。</translation>
    </message>
</context>
<context>
    <name>qiv::AudioEngine</name>
    <message>
        <source>Headphones</source>
        <translation>耳機</translation>
    </message>
    <message>
        <source>cue audio</source>
        <translation>流程項音訊</translation>
    </message>
    <message>
        <source>media asset not found</source>
        <translation>找不到媒體素材</translation>
    </message>
    <message>
        <source>translation: %1</source>
        <translation>譯本：%1</translation>
    </message>
    <message>
        <source>no output device assigned</source>
        <translation>未分配輸出裝置</translation>
    </message>
    <message>
        <source>device does not support this audio format</source>
        <translation>裝置不支援此音訊格式</translation>
    </message>
    <message>
        <source>could not open the device</source>
        <translation>無法開啟裝置</translation>
    </message>
    <message>
        <source>device not connected</source>
        <translation>裝置未連線</translation>
    </message>
    <message>
        <source>the device keeps failing</source>
        <translation>裝置反覆出錯</translation>
    </message>
</context>
<context>
    <name>qiv::AudioRouter</name>
    <message>
        <source>Front-of-house (FOH)</source>
        <translation>主擴聲（FOH）</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>舞台返聽</translation>
    </message>
    <message>
        <source>Binaural / headphones</source>
        <translation>雙耳 / 耳機</translation>
    </message>
</context>
<context>
    <name>qiv::AutoMoveUndo</name>
    <message>
        <source>nothing on screen</source>
        <translation>螢幕上沒有內容</translation>
    </message>
    <message>
        <source>%1, slide %2</source>
        <translation>%1，投影片 %2</translation>
    </message>
    <message>
        <source>Back to %1. QIV won&apos;t take “%2” again for 3 minutes.</source>
        <translation>已返回 %1。QIV 在 3 分鐘內不會再選「%2」。</translation>
    </message>
    <message>
        <source>Back to %1.</source>
        <translation>已返回 %1。</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) — back to %1</source>
        <translation>復原（Ctrl+Z）— 返回 %1</translation>
    </message>
    <message>
        <source>QIV won&apos;t take “%1” again for 3 minutes.</source>
        <translation>QIV 在 3 分鐘內不會再選「%1」。</translation>
    </message>
</context>
<context>
    <name>qiv::BackgroundInspectorDialog</name>
    <message>
        <source>Scale</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>X 偏移</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>Y 偏移</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message>
        <source>Overlay opacity</source>
        <translation>疊加不透明度</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>背景檢查器</translation>
    </message>
    <message>
        <source>BACKGROUND INSPECTOR</source>
        <translation>背景檢查器</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>適應</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>拉伸</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Blurfill</source>
        <translation>模糊填充</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>平鋪</translation>
    </message>
    <message>
        <source>Fit governs how the source pixels map onto the canvas.</source>
        <translation>「適應」決定源畫素如何對映到畫布上。</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>變換</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>外觀</translation>
    </message>
    <message>
        <source>Color overlay</source>
        <translation>顏色疊加</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>十六進位制</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Save defaults</source>
        <translation>儲存為預設</translation>
    </message>
</context>
<context>
    <name>qiv::BibleService</name>
    <message>
        <source>it claims more verses or chapters than any Bible has</source>
        <translation>其中聲稱的節數或章數超過任何一本聖經</translation>
    </message>
    <message>
        <source>it is not a Bible translation this program can read</source>
        <translation>它不是本程式能讀取的聖經譯本</translation>
    </message>
</context>
<context>
    <name>qiv::BibleWorkspace</name>
    <message>
        <source>Keyboard: ← → next verse · ↑ ↓ one row · Alt+↑ Alt+↓ chapter</source>
        <translation>鍵盤：← → 下一節 · ↑ ↓ 一行 · Alt+↑ Alt+↓ 章</translation>
    </message>
    <message>
        <source>John 3:1-36</source>
        <translation>約翰福音 3:1-36</translation>
    </message>
    <message>
        <source>Search reference or keywords…</source>
        <translation>搜尋經文出處或關鍵詞…</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>對照</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Chapter %1</source>
        <translation>第 %1 章</translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation>第 %1 節</translation>
    </message>
    <message>
        <source>Verse:</source>
        <translation>節：</translation>
    </message>
    <message>
        <source>Reference:</source>
        <translation>出處：</translation>
    </message>
    <message>
        <source>Ctrl-click adds a verse, Shift-click adds a run of verses. Double-click a selected verse to show them all.</source>
        <translation>按住 Ctrl 點選可新增一節，按住 Shift 點選可新增連續幾節。雙擊已選的節可全部顯示。</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Add to plan</source>
        <translation>加入流程單</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Verses %1–%2</source>
        <translation>第 %1–%2 節</translation>
    </message>
    <message>
        <source>Old Testament</source>
        <translation>舊約</translation>
    </message>
    <message>
        <source>New Testament</source>
        <translation>新約</translation>
    </message>
    <message>
        <source>All verses</source>
        <translation>所有經節</translation>
    </message>
    <message>
        <source>%1   —   VERSES %2–%3</source>
        <translation>%1   —   第 %2–%3 節</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>此譯本中沒有</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>正在載入…</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>節號</translation>
    </message>
    <message>
        <source>No numbers</source>
        <translation>無節號</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>Take Passage Live</source>
        <translation>將經文段落上螢幕</translation>
    </message>
    <message>
        <source>Add Passage to Plan</source>
        <translation>將經文段落加入流程單</translation>
    </message>
    <message>
        <source>Preview (select)</source>
        <translation>預覽（選擇）</translation>
    </message>
    <message>
        <source>Study %1 %2:%3…</source>
        <translation>研讀 %1 %2:%3…</translation>
    </message>
    <message>
        <source>Show verse numbers</source>
        <translation>顯示節號</translation>
    </message>
    <message>
        <source>Show reference</source>
        <translation>顯示出處</translation>
    </message>
    <message>
        <source>Show translation</source>
        <translation>顯示譯本</translation>
    </message>
    <message>
        <source>Break on new verse</source>
        <translation>每節另起一張</translation>
    </message>
    <message>
        <source>Split long verses</source>
        <translation>拆分較長的經節</translation>
    </message>
    <message>
        <source>Slide length</source>
        <translation>投影片長度</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>短</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>長</translation>
    </message>
    <message>
        <source>Reference placement</source>
        <translation>出處位置</translation>
    </message>
    <message>
        <source>Passage — each slide</source>
        <translation>段落 — 每張投影片</translation>
    </message>
    <message>
        <source>Passage — last slide</source>
        <translation>段落 — 最後一張投影片</translation>
    </message>
    <message>
        <source>No reference</source>
        <translation>不顯示出處</translation>
    </message>
    <message>
        <source>Recent:</source>
        <translation>最近：</translation>
    </message>
    <message>
        <source>Verses the preacher seems to be paraphrasing. Show pushes one live.</source>
        <translation>講員似乎正在轉述的經節。「顯示」會將其中一節上螢幕。</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Dismiss all suggestions</source>
        <translation>忽略所有建議</translation>
    </message>
    <message>
        <source>Detected: %1 %2:%3</source>
        <translation>已偵測到：%1 %2:%3</translation>
    </message>
    <message>
        <source>SUGGESTED VERSES (%1)</source>
        <translation>建議的經節（%1）</translation>
    </message>
    <message>
        <source>HEARD IN %1</source>
        <translation>在 %1 中聽到</translation>
    </message>
    <message>
        <source>Showing %1</source>
        <translation>正在顯示 %1</translation>
    </message>
    <message>
        <source>Showing %1 — %2 couldn&apos;t load</source>
        <translation>正在顯示 %1 — %2 無法載入</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>沒有匹配項</translation>
    </message>
    <message>
        <source>Search translations</source>
        <translation>搜尋譯本</translation>
    </message>
    <message>
        <source>INSTALLED</source>
        <translation>已安裝</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>線上</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>下載譯本…</translation>
    </message>
    <message>
        <source>About Bible translations</source>
        <translation>關於聖經譯本</translation>
    </message>
    <message>
        <source>Compare translations</source>
        <translation>對照譯本</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>清除對照</translation>
    </message>
    <message>
        <source>COMPARE — %1 %2:%3</source>
        <translation>對照 — %1 %2:%3</translation>
    </message>
    <message>
        <source>GO LIVE</source>
        <translation>上螢幕</translation>
    </message>
    <message>
        <source>%1 (compare)</source>
        <translation>%1（對照）</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n 個結果</numerusform>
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
            <numerusform>已選取 %n 節</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ChapterTextBlock</name>
    <message>
        <source>Chapters</source>
        <translation>章節標記</translation>
    </message>
    <message>
        <source>Copy YouTube chapters</source>
        <translation>複製 YouTube 章節</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已複製</translation>
    </message>
    <message>
        <source>Still running — more chapters as cues go live</source>
        <translation>仍在進行 — 隨著流程項上螢幕會增加更多章節</translation>
    </message>
    <message>
        <source>YouTube needs at least three chapters of ten seconds or more</source>
        <translation>YouTube 至少需要三個不少於十秒的章節</translation>
    </message>
</context>
<context>
    <name>qiv::CheatSheetDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>鍵盤快速鍵</translation>
    </message>
    <message>
        <source>All bindings active when the operator panel is focused.</source>
        <translation>操作面板獲得焦點時，所有繫結都有效。</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>導覽</translation>
    </message>
    <message>
        <source>Next slide</source>
        <translation>下一張投影片</translation>
    </message>
    <message>
        <source>Previous slide</source>
        <translation>上一張投影片</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Next slide (a clicker&apos;s forward button)</source>
        <translation>下一張投影片（翻頁筆的前進鍵）</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Previous slide (a clicker&apos;s back button)</source>
        <translation>上一張投影片（翻頁筆的後退鍵）</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>輸出</translation>
    </message>
    <message>
        <source>B  or  .</source>
        <translation>B  或  .</translation>
    </message>
    <message>
        <source>Toggle blank (a clicker&apos;s black-screen button)</source>
        <translation>切換黑畫面（翻頁筆的黑畫面鍵）</translation>
    </message>
    <message>
        <source>Open Screen Setup</source>
        <translation>開啟螢幕設定</translation>
    </message>
    <message>
        <source>Clear the words, or bring them back</source>
        <translation>清除文字，或恢復顯示</translation>
    </message>
    <message>
        <source>Clear the background media and live video, or bring them back</source>
        <translation>清除背景媒體和即時影片，或恢復顯示</translation>
    </message>
    <message>
        <source>Clear the lower third, or bring it back</source>
        <translation>清除字幕條，或恢復顯示</translation>
    </message>
    <message>
        <source>Clear every layer, or bring them all back</source>
        <translation>清除所有圖層，或全部恢復</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>偵測</translation>
    </message>
    <message>
        <source>FOLLOW — detection changes the screens</source>
        <translation>跟隨 — 偵測會改變螢幕</translation>
    </message>
    <message>
        <source>SUGGEST — detection only offers what it heard</source>
        <translation>建議 — 偵測只提供它聽到的內容</translation>
    </message>
    <message>
        <source>Hold detection (still listening; the screens are yours)</source>
        <translation>暫停偵測（仍在收聽；螢幕由你控制）</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>快速螢幕</translation>
    </message>
    <message>
        <source>Display the typed text</source>
        <translation>顯示輸入的文字</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Open Help</source>
        <translation>開啟說明</translation>
    </message>
    <message>
        <source>Show this cheat sheet</source>
        <translation>顯示此速查表</translation>
    </message>
</context>
<context>
    <name>qiv::CleanFeedSection</name>
    <message>
        <source>Clean feed</source>
        <translation>純淨訊號</translation>
    </message>
    <message>
        <source>Just the words and graphics, with transparency — no background, media or camera — as its own source beside the full program.</source>
        <translation>只有文字和圖形，帶透明 — 沒有背景、媒體或攝影機 — 作為完整節目之外的獨立訊號源。</translation>
    </message>
    <message>
        <source>Add clean feed (NDI)</source>
        <translation>新增純淨訊號（NDI）</translation>
    </message>
    <message>
        <source>Add clean feed (Spout)</source>
        <translation>新增純淨訊號（Spout）</translation>
    </message>
    <message>
        <source>Clean feeds: %1. Change one in Screen Setup.</source>
        <translation>純淨訊號：%1。可在「螢幕設定」中修改。</translation>
    </message>
</context>
<context>
    <name>qiv::ColumnCountPill</name>
    <message>
        <source>Fewer columns</source>
        <translation>減少欄數</translation>
    </message>
    <message>
        <source>Grid columns</source>
        <translation>網格欄數</translation>
    </message>
    <message>
        <source>More columns</source>
        <translation>增加欄數</translation>
    </message>
    <message numerus="yes">
        <source>%n col(s)</source>
        <translation>
            <numerusform>%n 欄</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::CommandPalette</name>
    <message>
        <source>song</source>
        <translation>歌曲</translation>
    </message>
    <message>
        <source>scripture</source>
        <translation>經文</translation>
    </message>
    <message>
        <source>media</source>
        <translation>媒體</translation>
    </message>
    <message>
        <source>announcement</source>
        <translation>公告</translation>
    </message>
    <message>
        <source>sermon</source>
        <translation>講道</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>presentation</source>
        <translation>簡報</translation>
    </message>
    <message>
        <source>prayer</source>
        <translation>禱告</translation>
    </message>
    <message>
        <source>offering</source>
        <translation>奉獻</translation>
    </message>
    <message>
        <source>timer</source>
        <translation>計時器</translation>
    </message>
    <message>
        <source>Search cues, library, looks, scenes…</source>
        <translation>搜尋流程項、資源庫、外觀、場景…</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>沒有匹配項</translation>
    </message>
    <message>
        <source>Ask QIV — make slides from a prompt</source>
        <translation>問 QIV — 根據描述生成投影片</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>流程項</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>資源庫</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>舞台</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>歌曲</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>聖經</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>外觀</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>流程單</translation>
    </message>
    <message>
        <source>WORKSPACE</source>
        <translation>工作區</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>外觀</translation>
    </message>
    <message>
        <source>LOOK</source>
        <translation>外觀</translation>
    </message>
    <message>
        <source>Service Plan</source>
        <translation>聚會流程</translation>
    </message>
    <message>
        <source>PLAN</source>
        <translation>流程</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常規</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>講道</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>會議</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>LAYOUT</source>
        <translation>版面</translation>
    </message>
    <message>
        <source>lower third</source>
        <translation>字幕條</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n 個結果</numerusform>
        </translation>
    </message>
    <message>
        <source>navigate</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>select</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>dismiss</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>qiv::CreateSongDialog</name>
    <message>
        <source>Edit Song</source>
        <translation>編輯歌曲</translation>
    </message>
    <message>
        <source>New Song</source>
        <translation>新增歌曲</translation>
    </message>
    <message>
        <source>EDIT SONG</source>
        <translation>編輯歌曲</translation>
    </message>
    <message>
        <source>NEW SONG</source>
        <translation>新增歌曲</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>已儲存到資源庫</translation>
    </message>
    <message>
        <source>Song title</source>
        <translation>歌曲名稱</translation>
    </message>
    <message>
        <source>Artist / author (optional)</source>
        <translation>歌手 / 作者（可選）</translation>
    </message>
    <message>
        <source>Lyrics — blank line between sections; &quot;Chorus&quot; / &quot;Verse 2&quot; lines are detected.</source>
        <translation>歌詞 — 段落之間空一行；會識別「Chorus」/「Verse 2」這樣的行。</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>SECTIONS (0)</source>
        <translation>段落（0）</translation>
    </message>
    <message>
        <source>Type lyrics to preview sections.</source>
        <translation>輸入歌詞以預覽段落。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save Song</source>
        <translation>儲存歌曲</translation>
    </message>
    <message>
        <source>Add Song</source>
        <translation>新增歌曲</translation>
    </message>
    <message>
        <source>SECTIONS (%1)</source>
        <translation>段落（%1）</translation>
    </message>
    <message>
        <source>Song changed elsewhere</source>
        <translation>歌曲已在別處修改</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed elsewhere while this window was open, so it was not saved. Copy your lyrics, close this window and edit the song again.</source>
        <translation>此視窗開啟期間，「%1」已在別處被修改，因此未儲存。請複製你的歌詞，關閉此視窗，然後重新編輯這首歌。</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanSidebar</name>
    <message>
        <source>Fire Lower Third</source>
        <translation>顯示字幕條</translation>
    </message>
    <message>
        <source>Edit Lower Third…</source>
        <translation>編輯字幕條…</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>上螢幕</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>編輯流程項…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製一份</translation>
    </message>
    <message>
        <source>Edit Note…</source>
        <translation>編輯備註…</translation>
    </message>
    <message>
        <source>Add Note…</source>
        <translation>新增備註…</translation>
    </message>
    <message>
        <source>Clear Note</source>
        <translation>清除備註</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>編排</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>New Arrangement…</source>
        <translation>新增編排…</translation>
    </message>
    <message>
        <source>Manage Arrangements…</source>
        <translation>管理編排…</translation>
    </message>
    <message>
        <source>Edit Learned Timing…</source>
        <translation>編輯已學習的時間…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>學習時間…</translation>
    </message>
    <message>
        <source>Forget Learned Timing</source>
        <translation>忘記已學習的時間</translation>
    </message>
    <message>
        <source>Assign to Plan</source>
        <translation>分配到流程</translation>
    </message>
    <message>
        <source>Show the Unassigned Heading</source>
        <translation>顯示「未分配」標題</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Delete Cue</source>
        <translation>刪除流程項</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>操作員備註</translation>
    </message>
    <message>
        <source>Note for &quot;%1&quot;</source>
        <translation>「%1」的備註</translation>
    </message>
    <message>
        <source>Rename Plan…</source>
        <translation>重新命名流程…</translation>
    </message>
    <message>
        <source>Rename Plan</source>
        <translation>重新命名流程</translation>
    </message>
    <message>
        <source>Plan name</source>
        <translation>流程名稱</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>刪除流程</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>重新命名…</translation>
    </message>
    <message>
        <source>Rename Heading</source>
        <translation>重新命名標題</translation>
    </message>
    <message>
        <source>Heading (leave empty for the usual name)</source>
        <translation>標題（留空則使用常用名稱）</translation>
    </message>
    <message>
        <source>Remove Heading</source>
        <translation>移除標題</translation>
    </message>
    <message>
        <source>New Service Plan</source>
        <translation>新增聚會流程</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>新增流程項…</translation>
    </message>
    <message>
        <source>New Lower Third…</source>
        <translation>新增字幕條…</translation>
    </message>
    <message>
        <source>Add Lower Third</source>
        <translation>新增字幕條</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>（未命名）</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>%1 SELECTED</source>
        <translation>已選 %1 個</translation>
    </message>
    <message>
        <source>How long this item ran, against its planned length</source>
        <translation>此項實際用時與計畫時長的對比</translation>
    </message>
    <message>
        <source>Planned length in the rundown</source>
        <translation>流程時間表中的計畫時長</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>流程項</translation>
    </message>
    <message>
        <source>All Cues</source>
        <translation>所有流程項</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>未分配</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>新增流程項</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>現場</translation>
    </message>
    <message>
        <source>  (drag cues here to add to this plan)</source>
        <translation>  （將流程項拖到這裡以加入此流程）</translation>
    </message>
    <message>
        <source>Delete this cue</source>
        <translation>刪除此流程項</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanWorkspace</name>
    <message>
        <source>GO ON AIR</source>
        <translation>開始播出</translation>
    </message>
    <message>
        <source>Take the order of service live from the top (%1)</source>
        <translation>從頭開始將聚會流程上螢幕（%1）</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Hold / resume — suspends auto-advance (%1)</source>
        <translation>暫停 / 繼續 — 暫停自動前進（%1）</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>END SERVICE</source>
        <translation>結束聚會</translation>
    </message>
    <message>
        <source>Clear the live output, back to pre-service (%1)</source>
        <translation>清除現場輸出，回到聚會前狀態（%1）</translation>
    </message>
    <message>
        <source>This item&apos;s time so far, against its planned length</source>
        <translation>此項目前用時與計畫時長的對比</translation>
    </message>
    <message>
        <source>The show against its plan: items that ran over or under, and this one once it passes its planned length</source>
        <translation>整場與計畫的對比：超時或提前的項目，以及目前超過計畫時長的這一項</translation>
    </message>
    <message>
        <source>When the show ends if every remaining item runs to plan</source>
        <translation>如果剩餘各項都按計畫進行，整場結束的時間</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>定時…</translation>
    </message>
    <message>
        <source>Schedule an automatic On Air start</source>
        <translation>定時自動開始播出</translation>
    </message>
    <message>
        <source>PREV</source>
        <translation>上一個</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>目前</translation>
    </message>
    <message>
        <source>RUN SHEET</source>
        <translation>流程表</translation>
    </message>
    <message>
        <source>NEXT UP</source>
        <translation>接下來</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>現場</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>（黑畫面）</translation>
    </message>
    <message>
        <source>No items in the order of service yet</source>
        <translation>聚會流程中還沒有項目</translation>
    </message>
    <message>
        <source>%1 planned</source>
        <translation>計畫 %1</translation>
    </message>
    <message>
        <source>End of plan</source>
        <translation>流程結束</translation>
    </message>
    <message>
        <source>BLANKED</source>
        <translation>黑畫面中</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>空閒</translation>
    </message>
    <message>
        <source>Nothing live yet</source>
        <translation>尚無現場內容</translation>
    </message>
    <message>
        <source>Click a cue in the sidebar to go live, drop one in from the Library workspace, or use &quot;Add Cue&quot; at the bottom of the rail to create one.</source>
        <translation>點選側欄中的流程項即可上螢幕，也可以從資源庫工作區拖入一個，或使用側欄底部的「新增流程項」新增一個。</translation>
    </message>
    <message>
        <source>Start Media Playlist</source>
        <translation>開始媒體播放清單</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>ON TIME</source>
        <translation>準時</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>超時 %1</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>%1 後下一項</translation>
    </message>
    <message>
        <source>ENDS %1</source>
        <translation>%1 結束</translation>
    </message>
    <message>
        <source>ELAPSED %1</source>
        <translation>已用 %1</translation>
    </message>
    <message>
        <source>Auto-start in %1</source>
        <translation>%1 後自動開始</translation>
    </message>
    <message>
        <source>Cancel scheduled auto-start</source>
        <translation>取消定時自動開始</translation>
    </message>
    <message>
        <source>Schedule On Air</source>
        <translation>定時開始播出</translation>
    </message>
    <message>
        <source>SCHEDULE AUTO-START</source>
        <translation>定時自動開始</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>Current order</source>
        <translation>目前流程</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>流程</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>QIV 將在所選時間自動開始播出此聚會流程。</translation>
    </message>
    <message>
        <source>Set Auto-start</source>
        <translation>設定自動開始</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n 個項目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) · %1 auto-advance</source>
        <translation>
            <numerusform>%n 個項目 · 自動前進 %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::DeckRasterizer</name>
    <message>
        <source>LibreOffice is required to import %1 files. Install it from https://www.libreoffice.org/download/, then re-import.</source>
        <translation>匯入 %1 檔案需要 LibreOffice。請從 https://www.libreoffice.org/download/ 安裝，然後重新匯入。</translation>
    </message>
    <message>
        <source>PowerPoint could not convert this deck.</source>
        <translation>PowerPoint 無法轉換這個簡報。</translation>
    </message>
    <message>
        <source>LibreOffice did not produce a PDF for this deck.</source>
        <translation>LibreOffice 沒有為這個簡報生成 PDF。</translation>
    </message>
    <message>
        <source>Could not launch LibreOffice.</source>
        <translation>無法啟動 LibreOffice。</translation>
    </message>
    <message>
        <source>LibreOffice timed out converting the deck.</source>
        <translation>LibreOffice 轉換簡報超時。</translation>
    </message>
    <message>
        <source>Could not open the PDF for rendering.</source>
        <translation>無法開啟 PDF 進行轉譯。</translation>
    </message>
    <message>
        <source>The document has no pages.</source>
        <translation>該文件沒有頁面。</translation>
    </message>
    <message>
        <source>Rendered no pages.</source>
        <translation>沒有轉譯出任何頁面。</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>找不到檔案：%1</translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation>無法建立輸出資料夾。</translation>
    </message>
    <message>
        <source>The import of the deck was cancelled.</source>
        <translation>簡報的匯入已取消。</translation>
    </message>
    <message>
        <source>The page renderer qiv-deck-pages is missing, so no deck can be imported.</source>
        <translation>缺少頁面轉譯程式 qiv-deck-pages，因此無法匯入任何簡報。</translation>
    </message>
    <message numerus="yes">
        <source>Rendering the deck&apos;s pages took longer than %n second(s), so it was stopped.</source>
        <translation>
            <numerusform>轉譯簡報頁面的時間超過 %n 秒，因此已停止。</numerusform>
        </translation>
    </message>
    <message>
        <source>The deck has %1 pages, and a deck may have at most %2, so it was not imported.</source>
        <translation>這份簡報有 %1 頁，而一份簡報最多只能有 %2 頁，因此未匯入。</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionController</name>
    <message>
        <source>now</source>
        <translation>剛剛</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>%1 秒前</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 分鐘前</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionFollowControl</name>
    <message>
        <source>Detection mode</source>
        <translation>偵測模式</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>跟隨</translation>
    </message>
    <message>
        <source>SUGGEST</source>
        <translation>建議</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Follow — detection takes songs and verses live and follows the slides.</source>
        <translation>跟隨 — 偵測會將歌曲和經文上螢幕，並跟隨投影片。</translation>
    </message>
    <message>
        <source>Suggest — detection keeps listening and offers what it heard; it never changes the screens.</source>
        <translation>建議 — 偵測持續收聽並提供它聽到的內容；絕不改變螢幕。</translation>
    </message>
    <message>
        <source>Hold — detection keeps listening but never changes the screens. Ctrl+Shift+H toggles Hold.</source>
        <translation>暫停 — 偵測持續收聽，但絕不改變螢幕。Ctrl+Shift+H 切換暫停。</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionMicBanner</name>
    <message>
        <source>Detection microphone lost — QIV hears nothing until it is back</source>
        <translation>偵測麥克風已斷開 — 恢復之前 QIV 什麼也聽不到</translation>
    </message>
    <message>
        <source>%1 isn&apos;t connected — listening on the default input until it&apos;s back</source>
        <translation>%1 未連線 — 恢復之前使用預設輸入收聽</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>未知輸入</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSettingsDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Detection Settings</source>
        <translation>偵測設定</translation>
    </message>
    <message>
        <source>Pick the speech-recognition backend and how it should listen for songs and scripture.</source>
        <translation>選擇語音識別引擎，以及它如何收聽歌曲和經文。</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>引擎</translation>
    </message>
    <message>
        <source>Operator Voice Commands</source>
        <translation>操作員語音命令</translation>
    </message>
    <message>
        <source>Show command toast</source>
        <translation>顯示命令提示</translation>
    </message>
    <message>
        <source>Flashes recognised commands at the bottom of the dashboard so you can confirm what was heard. Turn off once you&apos;re confident.</source>
        <translation>在控制面板底部閃現識別出的命令，方便你確認聽到了什麼。熟悉後可以關閉。</translation>
    </message>
    <message>
        <source>Toggle the operator mic via the toolbar&apos;s microphone-circle icon. Vocab supported: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc.</source>
        <translation>透過工具列中的麥克風圓形圖示開關操作員麥克風。支援的詞語：next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes 等。</translation>
    </message>
    <message>
        <source>Spoken Verse Navigation</source>
        <translation>語音經文導覽</translation>
    </message>
    <message>
        <source>Let the preacher move the reading</source>
        <translation>讓講員控制經文前進</translation>
    </message>
    <message>
        <source>While a reading is live, &quot;next verse&quot; or &quot;go back a verse&quot; moves it. Quoting the passage — &quot;the verse says…&quot; — does not.</source>
        <translation>經文在現場顯示時，說「next verse」或「go back a verse」會移動它。引用經文（「the verse says…」）則不會。</translation>
    </message>
    <message>
        <source>Only while scripture is already on screen, only within that passage, and at most one move every few seconds. The operator can always override.</source>
        <translation>僅在經文已經顯示在螢幕上時、僅在該段落內，且每隔幾秒最多移動一次。操作員隨時可以接管。</translation>
    </message>
    <message>
        <source>Online Song ID</source>
        <translation>線上歌曲識別</translation>
    </message>
    <message>
        <source>Look up unknown songs online</source>
        <translation>線上查詢未知歌曲</translation>
    </message>
    <message>
        <source>When a song isn&apos;t in your plan or Library, ask an online provider to name it from the lyrics being sung. Sends a short transcript off your machine.</source>
        <translation>當歌曲不在你的流程單或資源庫中時，請線上服務根據正在唱的歌詞說出歌名。會將一小段轉寫文字傳送出你的電腦。</translation>
    </message>
    <message>
        <source>Names the song only — never its lyrics. A song already in your Library is added to your plan; anything else is pointed to SongSelect, where you import it under your CCLI licence. Nothing is taken live on its own.</source>
        <translation>只識別歌名 — 絕不獲取歌詞。資源庫中已有的歌曲會加入你的流程單；其他歌曲會引導到 SongSelect，由你在 CCLI 許可下匯入。不會自動上螢幕任何內容。</translation>
    </message>
    <message>
        <source>Spoken Scripture</source>
        <translation>語音經文</translation>
    </message>
    <message>
        <source>Send a heard verse straight to Program</source>
        <translation>將聽到的經節直接送到節目輸出</translation>
    </message>
    <message>
        <source>A reference already in your running order always jumps to that cue — you put it there, so it is meant to be shown. This adds the step further: a verse with NO cue is built and sent live on the spot. Off by default, because most operators want to see it before the congregation does.</source>
        <translation>流程中已有的出處總是會跳到那個流程項 — 是你放在那裡的，本來就要顯示。此選項更進一步：沒有流程項的經節會當場生成並上螢幕。預設關閉，因為大多數操作員希望在會眾看到之前先看一眼。</translation>
    </message>
    <message>
        <source>Demo is on: detection hears sample phrases, not the microphone, and only suggests. Turn it off under Demo / troubleshooting.</source>
        <translation>示範模式已開啟：偵測聽到的是示例語句，而不是麥克風，並且只提供建議。請在「示範 / 故障排除」中關閉。</translation>
    </message>
    <message>
        <source>WhisperKit (on-device)</source>
        <translation>WhisperKit（本機）</translation>
    </message>
    <message>
        <source>Deepgram (cloud)</source>
        <translation>Deepgram（雲端）</translation>
    </message>
    <message>
        <source>Changing the backend restarts listening. QIV asks first.</source>
        <translation>更換引擎會重新開始收聽。QIV 會先詢問。</translation>
    </message>
    <message>
        <source>Listening with: %1</source>
        <translation>正在使用 %1 收聽</translation>
    </message>
    <message>
        <source>Deepgram Cloud</source>
        <translation>Deepgram 雲端</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>English (default)</source>
        <translation>英語（預設）</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>自動（多語言）</translation>
    </message>
    <message>
        <source>Whisper auto-detects the spoken language each chunk. Slightly slower but useful for bilingual services.</source>
        <translation>Whisper 會自動偵測每一段的口語語言。稍慢一些，但適合雙語聚會。</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>已學習的轉寫…</translation>
    </message>
    <message>
        <source>Teach song detection a line it keeps mishearing</source>
        <translation>教歌曲偵測認出它總是聽錯的一行</translation>
    </message>
    <message>
        <source>Detection Diagnostics</source>
        <translation>偵測診斷</translation>
    </message>
    <message>
        <source>Log detection trace</source>
        <translation>記錄偵測跟蹤</translation>
    </message>
    <message>
        <source>Writes every heard transcript chunk + the references it parsed to a log file, for tuning accuracy. Turn off after capturing — it grows over time.</source>
        <translation>將聽到的每段轉寫文字和解析出的出處寫入日誌檔案，用於調整準確度。採集完後請關閉 — 檔案會越來越大。</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>顯示位置</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>開源許可證</translation>
    </message>
    <message>
        <source>Restore recommended settings</source>
        <translation>恢復推薦設定</translation>
    </message>
    <message>
        <source>Listening level: Normal. Song matching: Balanced, expecting the next song in the plan. Voice-activity detection on. Speech model: Automatic.</source>
        <translation>收聽靈敏度：普通。歌曲匹配：均衡，預期流程單中的下一首歌。語音活動偵測：開。語音模型：自動。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Audio Input</source>
        <translation>音訊輸入</translation>
    </message>
    <message>
        <source>This input isn&apos;t connected. QIV listens to the system default until it&apos;s back.</source>
        <translation>此輸入未連線。恢復之前 QIV 使用系統預設輸入收聽。</translation>
    </message>
    <message>
        <source>Pick the microphone, audio interface, or loopback (e.g. BlackHole) QIV should listen to. Changing this restarts detection on the new input.</source>
        <translation>選擇 QIV 要收聽的麥克風、音效卡或迴環裝置（例如 BlackHole）。更改後會在新輸入上重新開始偵測。</translation>
    </message>
    <message>
        <source>Listen to</source>
        <translation>收聽</translation>
    </message>
    <message>
        <source>Inputs detection listens to</source>
        <translation>偵測收聽的輸入</translation>
    </message>
    <message>
        <source>This input doesn&apos;t have all the chosen channels, so QIV listens to all of them.</source>
        <translation>此輸入沒有所選的全部聲道，因此 QIV 收聽所有聲道。</translation>
    </message>
    <message>
        <source>Detection hears only these inputs, mixed together. Pick the ones that carry the voices; leave the band out.</source>
        <translation>偵測只收聽這些輸入，並混合在一起。請選擇帶有人聲的輸入；不要包括樂隊。</translation>
    </message>
    <message>
        <source>How much of what QIV hears is in the voice range (about 80 Hz to 4 kHz), against the band&apos;s bass and cymbals.</source>
        <translation>QIV 聽到的聲音中有多少在人聲範圍（約 80 Hz 到 4 kHz），相對於樂隊的低音和鑔片。</translation>
    </message>
    <message>
        <source>Best for songs: a vocals-only send from the sound desk — the lead and choir mics, no band — into its own input. Then pick just those inputs above.</source>
        <translation>對歌曲最好：從混音器單獨送一路人聲 — 主唱和詩班麥克風，不含樂隊 — 到一個獨立輸入。然後在上方只選擇這些輸入。</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>系統預設</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>未知輸入</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1（未連線）</translation>
    </message>
    <message>
        <source>Choose inputs</source>
        <translation>選擇輸入</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>輸入 %1</translation>
    </message>
    <message>
        <source>Start listening to check what QIV is hearing.</source>
        <translation>開始收聽，檢查 QIV 聽到了什麼。</translation>
    </message>
    <message>
        <source>Voices clear</source>
        <translation>人聲清晰</translation>
    </message>
    <message>
        <source>Band louder than voices — use a vocals-only send</source>
        <translation>樂隊比人聲響 — 請使用單獨的人聲輸出</translation>
    </message>
    <message>
        <source>Detection model</source>
        <translation>偵測模型</translation>
    </message>
    <message>
        <source>Automatic (recommended)</source>
        <translation>自動（推薦）</translation>
    </message>
    <message>
        <source>QIV picks: Large v3 Turbo where this PC keeps up, Base otherwise</source>
        <translation>由 QIV 選擇：這台電腦跟得上時用 Large v3 Turbo，否則用 Base</translation>
    </message>
    <message>
        <source>Large v3 Turbo — Multilingual</source>
        <translation>Large v3 Turbo — 多語言</translation>
    </message>
    <message>
        <source>30 languages · most accurate, best for songs · needs a fast PC</source>
        <translation>30 種語言 · 最準確，最適合歌曲 · 需要較快的電腦</translation>
    </message>
    <message>
        <source>Base — Multilingual</source>
        <translation>Base — 多語言</translation>
    </message>
    <message>
        <source>30 languages · fast on any PC</source>
        <translation>30 種語言 · 任何電腦上都很快</translation>
    </message>
    <message>
        <source>Apply now (listening pauses ~10 s)</source>
        <translation>立即應用（收聽暫停約 10 秒）</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>選擇檔案…</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>執行中</translation>
    </message>
    <message>
        <source>NEXT START</source>
        <translation>下次啟動</translation>
    </message>
    <message>
        <source>Using an included model.</source>
        <translation>正在使用自帶的模型。</translation>
    </message>
    <message>
        <source>Using the built-in English model.</source>
        <translation>正在使用內建英語模型。</translation>
    </message>
    <message>
        <source>On-device transcription needs a model.</source>
        <translation>本機轉寫需要一個模型。</translation>
    </message>
    <message>
        <source>Or keep listening: the new model loads the next time you start.</source>
        <translation>或繼續收聽：新模型會在下次開始時載入。</translation>
    </message>
    <message>
        <source>The model loads when you start listening.</source>
        <translation>模型會在你開始收聽時載入。</translation>
    </message>
    <message>
        <source>Choose a detection model</source>
        <translation>選擇偵測模型</translation>
    </message>
    <message>
        <source>Whisper GGML model (*.bin)</source>
        <translation>Whisper GGML 模型 (*.bin)</translation>
    </message>
    <message>
        <source>Restart listening?</source>
        <translation>重新開始收聽？</translation>
    </message>
    <message>
        <source>Listening stops for about 10 seconds while QIV switches over. Anything sung or said meanwhile is missed.</source>
        <translation>QIV 切換期間，收聽會停止約 10 秒。這期間唱的或說的內容都會漏掉。</translation>
    </message>
    <message>
        <source>Restart listening</source>
        <translation>重新開始收聽</translation>
    </message>
    <message>
        <source>Song Bank — Acoustic ID</source>
        <translation>歌曲庫 — 聲音識別</translation>
    </message>
    <message>
        <source>Fingerprint your OWN recordings so QIV recognises a song by sound — ideal when you play an original or studio track. The audio never leaves this computer; only a compact fingerprint is stored, not the recording itself.</source>
        <translation>為你自己的錄音生成指紋，讓 QIV 憑聲音認出歌曲 — 非常適合播放原創或錄音室音軌時使用。音訊絕不離開這台電腦；只儲存緊湊的指紋，不儲存錄音本身。</translation>
    </message>
    <message>
        <source>Identify songs by sound</source>
        <translation>憑聲音識別歌曲</translation>
    </message>
    <message>
        <source>When a recording in the bank is playing, QIV takes that song live and — if it has learned timing — follows it.</source>
        <translation>當庫中的某段錄音正在播放時，QIV 會將那首歌上螢幕，並且（如果已學習時間）跟隨它。</translation>
    </message>
    <message>
        <source>Add recordings…</source>
        <translation>新增錄音…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Reveal folder</source>
        <translation>顯示資料夾</translation>
    </message>
    <message>
        <source>Recordings are heard as soon as they are added. Acoustic ID runs only while the bank holds recordings: it matches those exact recordings, never a choir singing live. Nothing is uploaded; this is your own audio, fingerprinted on this machine.</source>
        <translation>錄音一新增就能被識別。聲音識別只在庫中有錄音時執行：它只匹配這些錄音本身，絕不匹配現場演唱的詩班。不會上傳任何內容；這是你自己的音訊，在這台電腦上生成指紋。</translation>
    </message>
    <message>
        <source>No recordings yet. Songs are still identified from the words that are sung; adding recordings here adds identification by sound as well.</source>
        <translation>還沒有錄音。歌曲仍會根據演唱的歌詞識別；在這裡新增錄音，會再增加憑聲音識別。</translation>
    </message>
    <message>
        <source>Recordings to fingerprint</source>
        <translation>要生成指紋的錄音</translation>
    </message>
    <message>
        <source>Audio (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</source>
        <translation>音訊 (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</translation>
    </message>
    <message>
        <source>The Song Bank file could not be written in %1.</source>
        <translation>無法在 %1 中寫入歌曲庫檔案。</translation>
    </message>
    <message>
        <source>Some recordings could not be read</source>
        <translation>有些錄音無法讀取</translation>
    </message>
    <message>
        <source>Song Bank not saved</source>
        <translation>歌曲庫未儲存</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>推薦</translation>
    </message>
    <message>
        <source>Your own values (set under Advanced). Pick a preset to go back.</source>
        <translation>你自己的數值（在「進階」中設定）。選擇一個預設即可恢復。</translation>
    </message>
    <message>
        <source>CUSTOM</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Listening level</source>
        <translation>收聽靈敏度</translation>
    </message>
    <message>
        <source>Advanced — voice-activity thresholds</source>
        <translation>進階 — 語音活動閾值</translation>
    </message>
    <message>
        <source>Voice-activity detection</source>
        <translation>語音活動偵測</translation>
    </message>
    <message>
        <source>Skip chunks of silence to save CPU and avoid hallucinations.</source>
        <translation>跳過靜音片段，以節省 CPU 並避免「幻聽」。</translation>
    </message>
    <message>
        <source>Silence floor</source>
        <translation>靜音下限</translation>
    </message>
    <message>
        <source>Bypass ceiling</source>
        <translation>跳過上限</translation>
    </message>
    <message>
        <source>Voice-activity detection skips chunks below the silence floor and force-transcribes chunks above the bypass ceiling. The floor always stays below the ceiling. Tweak only if you&apos;re seeing dropouts on quiet voices or hallucinations on instrumentals.</source>
        <translation>語音活動偵測會跳過低於靜音下限的片段，並強制轉寫高於跳過上限的片段。下限始終低於上限。只有在輕聲被漏掉或純音樂被誤轉寫時才需要調整。</translation>
    </message>
    <message>
        <source>Your own value (set with the slider below). Pick a preset to go back.</source>
        <translation>你自己的數值（用下方滑塊設定）。選擇一個預設即可恢復。</translation>
    </message>
    <message>
        <source>Minimum match confidence</source>
        <translation>最低匹配置信度</translation>
    </message>
    <message>
        <source>A song match below this is ignored. Raise it if the wrong song is picked; lower it if real songs aren&apos;t detected.</source>
        <translation>低於此值的歌曲匹配會被忽略。選錯歌時調高；真正的歌曲偵測不到時調低。</translation>
    </message>
    <message>
        <source>Expect the next song in the plan</source>
        <translation>預期流程單中的下一首歌</translation>
    </message>
    <message>
        <source>Most services run in order: the song after the one that&apos;s up is found a little sooner. Other songs in the plan are unchanged.</source>
        <translation>大多數聚會按順序進行：目前歌曲之後的那首會更快一點被找到。流程單中的其他歌曲不受影響。</translation>
    </message>
    <message>
        <source>Follow the song&apos;s structure</source>
        <translation>跟隨歌曲結構</translation>
    </message>
    <message>
        <source>Slides follow the song&apos;s order (verse, chorus, bridge) as well as the words heard: the right repeat of a chorus goes up and fewer slides jump by mistake. Off: slides follow the words alone.</source>
        <translation>投影片既跟隨聽到的歌詞，也跟隨歌曲的順序（主歌、副歌、橋段）：會顯示正確的那一遍副歌，誤跳的投影片更少。關閉：投影片只跟隨歌詞。</translation>
    </message>
    <message>
        <source>Match sung words to the sound</source>
        <translation>將唱出的歌詞與聲音匹配</translation>
    </message>
    <message>
        <source>QIV also listens for the sound of each song&apos;s own lyrics, not just the words it hears: songs are found sooner and slides keep up better when the words come through unclear. Uses a little more of the PC&apos;s graphics processor.</source>
        <translation>QIV 還會聆聽每首歌自身歌詞的聲音，而不只是聽到的詞語：歌詞聽不清時，歌曲能更快找到，投影片也跟得更緊。會多用一點電腦的顯示卡。</translation>
    </message>
    <message>
        <source>Not available in this copy of QIV: its sound model isn&apos;t installed.</source>
        <translation>此版本的 QIV 不可用：沒有安裝其聲音模型。</translation>
    </message>
    <message>
        <source>Song matching</source>
        <translation>歌曲匹配</translation>
    </message>
    <message>
        <source>QIV learns from your corrections: putting up a different song than it took or offered, taking back one of its takes, or taking a suggestion. Each new batch is first replayed on your recent services and kept only if detection gets no worse. Everything stays on this computer, as text. Nothing is uploaded.</source>
        <translation>QIV 會從你的糾正中學習：換上與它所選或建議不同的歌曲、撤回它選的一項，或採納一條建議。每批新學習的內容會先在你最近的聚會上重放，只有偵測沒有變差時才保留。一切都以文字形式儲存在這台電腦上。不會上傳任何內容。</translation>
    </message>
    <message>
        <source>Reset what QIV learned</source>
        <translation>重置 QIV 學到的內容</translation>
    </message>
    <message>
        <source>What QIV learned</source>
        <translation>QIV 學到的內容</translation>
    </message>
    <message>
        <source>Lessons in use: %1</source>
        <translation>正在使用的學習內容：%1</translation>
    </message>
    <message>
        <source>Waiting for the replay check: %1</source>
        <translation>等待重放檢查：%1</translation>
    </message>
    <message>
        <source>Reset what QIV learned?</source>
        <translation>重置 QIV 學到的內容？</translation>
    </message>
    <message>
        <source>QIV forgets every lesson and the services it saved to check them. Song detection goes back to what it knew when it was installed.</source>
        <translation>QIV 會忘記所有學習內容以及為檢查而儲存的聚會。歌曲偵測會回到剛安裝時的狀態。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Demo / troubleshooting</source>
        <translation>示範 / 故障排除</translation>
    </message>
    <message>
        <source>Sample phrases (demo)</source>
        <translation>示例語句（示範）</translation>
    </message>
    <message>
        <source>Feeds fixed examples such as “John 3:16” and “Psalm 23” into detection instead of the microphone, for a demo or when there&apos;s no microphone.</source>
        <translation>將「John 3:16」和「Psalm 23」等固定示例送入偵測，代替麥克風，用於示範或沒有麥克風時。</translation>
    </message>
    <message>
        <source>While it&apos;s on, detection only suggests (SUGGEST) and the pill reads DEMO. It turns off when QIV restarts.</source>
        <translation>開啟期間，偵測只提供建議（建議），狀態標記顯示「示範」。QIV 重啟後自動關閉。</translation>
    </message>
    <message>
        <source>Restore recommended settings?</source>
        <translation>恢復推薦設定？</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢復</translation>
    </message>
    <message>
        <source>How loud the room is decides which sound QIV listens to. Fine-tune under Advanced.</source>
        <translation>會場的音量決定 QIV 收聽哪些聲音。可在「進階」中微調。</translation>
    </message>
    <message>
        <source>Voice-activity detection is off (Advanced), so every chunk is transcribed.</source>
        <translation>語音活動偵測已關閉（進階），因此每個片段都會被轉寫。</translation>
    </message>
    <message numerus="yes">
        <source>%n recording(s) fingerprinted.</source>
        <translation>
            <numerusform>已為 %n 個錄製建立指紋。</numerusform>
        </translation>
    </message>
    <message>
        <source>Default. Listens on this computer: offline, free and private. With a Whisper model it hears many languages; without one, its built-in model hears English only and is weaker on real voices.</source>
        <translation>預設。在這台電腦上收聽：離線、免費、保護隱私。有 Whisper 模型時能聽懂多種語言；沒有時，內建模型只聽得懂英語，對真人聲音也較弱。</translation>
    </message>
    <message>
        <source>Cloud streaming via Deepgram&apos;s nova-3 model. Lower latency than on-device; needs the internet and a signed-in QIV account, no key of your own.</source>
        <translation>透過 Deepgram 的 nova-3 模型在雲端即時轉寫。延遲低於本機；需要網路和已登入的 QIV 帳戶，不需要你自己的金鑰。</translation>
    </message>
    <message>
        <source>Cloud transcription runs through the QIV cloud service: it needs the internet and a signed-in QIV account, and no key of your own.</source>
        <translation>雲端轉寫透過 QIV 雲服務進行：需要網路和已登入的 QIV 帳戶，不需要你自己的金鑰。</translation>
    </message>
    <message>
        <source>No Whisper model on this computer yet: download one above, or choose a model file.</source>
        <translation>這台電腦上還沒有 Whisper 模型：請在上方下載一個，或選擇模型檔案。</translation>
    </message>
    <message>
        <source>Whisper models need a processor with AVX2, which this computer does not have: QIV listens with its built-in English model.</source>
        <translation>Whisper 模型需要支援 AVX2 的處理器，而這台電腦沒有：QIV 會使用內建英語模型收聽。</translation>
    </message>
    <message>
        <source>Downloading %1 (%2)…</source>
        <translation>正在下載 %1（%2）…</translation>
    </message>
    <message>
        <source>%1 hears real voices far better than the built-in English model. Download it (%2) into %3.</source>
        <translation>%1 聽真人聲音遠比內建英語模型準確。將它（%2）下載到 %3。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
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
        <translation>內建英語模型</translation>
    </message>
    <message>
        <source>Next start: %1</source>
        <translation>下次啟動：%1</translation>
    </message>
    <message>
        <source>Running now: %1</source>
        <translation>正在執行：%1</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSuggestionBanner</name>
    <message>
        <source>DETECTION SUGGESTS</source>
        <translation>偵測建議</translation>
    </message>
    <message>
        <source>Suggestions this one replaced — take one live from here.</source>
        <translation>被這一條取代的建議 — 可以從這裡將其中一條上螢幕。</translation>
    </message>
    <message>
        <source>TAKE LIVE Alt+↵</source>
        <translation>上螢幕 Alt+↵</translation>
    </message>
    <message>
        <source>Take it live (Alt+Enter, from a keyboard or a clicker mapped to it).</source>
        <translation>將其上螢幕（Alt+Enter，可用鍵盤或對映到此鍵的翻頁筆）。</translation>
    </message>
    <message>
        <source>Dismiss (Esc)</source>
        <translation>忽略（Esc）</translation>
    </message>
    <message>
        <source>Detection suggests %1</source>
        <translation>偵測建議 %1</translation>
    </message>
    <message>
        <source>Take live: %1 (%2)</source>
        <translation>上螢幕：%1（%2）</translation>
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
        <translation>圖片</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>（黑畫面）</translation>
    </message>
    <message>
        <source>Choose background media</source>
        <translation>選擇背景媒體</translation>
    </message>
    <message>
        <source>Media (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</source>
        <translation>媒體 (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>新增流程項</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n slide(s)</source>
        <translation>
            <numerusform>%1 · %n 張投影片</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>現場</translation>
    </message>
    <message>
        <source>Pick a cue to edit</source>
        <translation>選擇要編輯的流程項</translation>
    </message>
    <message>
        <source>Edit is the authoring surface. Click any cue on the left to inspect or rewrite its slides; the live cursor is never disturbed.</source>
        <translation>「編輯」是製作區。點選左側任意流程項，即可檢視或改寫它的投影片；現場顯示不會受影響。</translation>
    </message>
    <message>
        <source>Reflow…</source>
        <translation>重新分段…</translation>
    </message>
    <message>
        <source>In-place lyric editor with per-section slides.</source>
        <translation>就地編輯歌詞，每個段落對應投影片。</translation>
    </message>
    <message>
        <source>Slide Grid…</source>
        <translation>投影片網格…</translation>
    </message>
    <message>
        <source>Full slide-grid view — click a slide to take it live.</source>
        <translation>完整的投影片網格檢視 — 點選一張投影片即可上螢幕。</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>編輯流程項…</translation>
    </message>
    <message>
        <source>Edit this cue&apos;s title, kind, and slides.</source>
        <translation>編輯此流程項的標題、類型和投影片。</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>跳過</translation>
    </message>
    <message>
        <source>TOO LONG</source>
        <translation>太長</translation>
    </message>
    <message>
        <source>Too long for a lower third. Right-click → Split in Two.</source>
        <translation>作為字幕條太長了。右鍵 → 一分為二。</translation>
    </message>
    <message>
        <source>Layout: %1</source>
        <translation>版面：%1</translation>
    </message>
    <message>
        <source>Background set behind the slide’s words.</source>
        <translation>已在投影片文字後面設定背景。</translation>
    </message>
    <message>
        <source>The slide now shows the chosen media.</source>
        <translation>投影片現在顯示所選媒體。</translation>
    </message>
    <message>
        <source>Label Color</source>
        <translation>標籤顏色</translation>
    </message>
    <message>
        <source>Edit Slide…</source>
        <translation>編輯投影片…</translation>
    </message>
    <message>
        <source>Split in Two</source>
        <translation>一分為二</translation>
    </message>
    <message>
        <source>Enable (show live)</source>
        <translation>啟用（現場顯示）</translation>
    </message>
    <message>
        <source>Disable (skip live)</source>
        <translation>停用（現場跳過）</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>版面</translation>
    </message>
    <message>
        <source>Apply Theme (this cue)</source>
        <translation>應用主題（此流程項）</translation>
    </message>
    <message>
        <source>Transition (this cue)</source>
        <translation>轉場（此流程項）</translation>
    </message>
    <message>
        <source>Default (crossfade)</source>
        <translation>預設（淡入淡出）</translation>
    </message>
    <message>
        <source>Cut (instant)</source>
        <translation>切換（立即）</translation>
    </message>
    <message>
        <source>Crossfade — Fast</source>
        <translation>淡入淡出 — 快</translation>
    </message>
    <message>
        <source>Crossfade — Normal</source>
        <translation>淡入淡出 — 普通</translation>
    </message>
    <message>
        <source>Crossfade — Slow</source>
        <translation>淡入淡出 — 慢</translation>
    </message>
    <message>
        <source>Background Media…</source>
        <translation>背景媒體…</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>縮放方式</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>清除背景</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>%1 (not in this theme)</source>
        <translation>%1（不在此主題中）</translation>
    </message>
</context>
<context>
    <name>qiv::ExperimentalFeaturesDialog</name>
    <message>
        <source>Experimental Features</source>
        <translation>實驗性功能</translation>
    </message>
    <message>
        <source>NDI Receive (Beta)</source>
        <translation>NDI 接收（測試版）</translation>
    </message>
    <message>
        <source>Enable NDI Receive</source>
        <translation>啟用 NDI 接收</translation>
    </message>
    <message>
        <source>NDI SDK not linked — toggle has no effect yet</source>
        <translation>未連結 NDI SDK — 此開關暫時無效</translation>
    </message>
    <message>
        <source>Requires the NewTek NDI SDK. When linked, QIV will discover NDI sources automatically and route them into the background layer.</source>
        <translation>需要 NewTek NDI SDK。連結後，QIV 會自動發現 NDI 訊號源，並送入背景圖層。</translation>
    </message>
    <message>
        <source>Speaker Diarization (Beta)</source>
        <translation>說話人分離（測試版）</translation>
    </message>
    <message>
        <source>Enable Speaker Diarization</source>
        <translation>啟用說話人分離</translation>
    </message>
    <message>
        <source>No model installed — using silence-gap detection</source>
        <translation>未安裝模型 — 正在使用靜音間隔偵測</translation>
    </message>
    <message>
        <source>No diarization model found. Using silence-gap detection (alternate speakers on pauses &gt; 1.5 s). Drop a diarization model into the app folder to enable full diarization.</source>
        <translation>未找到說話人分離模型。正在使用靜音間隔偵測（停頓超過 1.5 秒即視為換人）。將說話人分離模型放入程式資料夾即可啟用完整功能。</translation>
    </message>
</context>
<context>
    <name>qiv::ExternalImporter</name>
    <message>
        <source>no lyrics in it</source>
        <translation>其中沒有歌詞</translation>
    </message>
    <message>
        <source>“%1” in the Library</source>
        <translation>資源庫中的「%1」</translation>
    </message>
    <message>
        <source>no songs found</source>
        <translation>未找到歌曲</translation>
    </message>
    <message>
        <source>service “%1”</source>
        <translation>聚會「%1」</translation>
    </message>
    <message>
        <source>“%1” in the running order</source>
        <translation>流程中的「%1」</translation>
    </message>
    <message>
        <source>couldn&apos;t read this deck</source>
        <translation>無法讀取這個簡報</translation>
    </message>
    <message>
        <source>couldn&apos;t read this file</source>
        <translation>無法讀取這個檔案</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasDownloadDialog</name>
    <message>
        <source>Extras Download Manager</source>
        <translation>附加內容下載管理器</translation>
    </message>
    <message>
        <source>All Packages</source>
        <translation>所有包</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下載</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>全部下載</translation>
    </message>
    <message>
        <source>PACKAGE</source>
        <translation>包</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Bibles</source>
        <translation>聖經</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation>未下載</translation>
    </message>
    <message>
        <source>Detection Models</source>
        <translation>偵測模型</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>正在下載…</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasManager</name>
    <message>
        <source>Cannot write to %1</source>
        <translation>無法寫入 %1</translation>
    </message>
    <message>
        <source>English only · fast on any computer</source>
        <translation>僅英語 · 任何電腦上都很快</translation>
    </message>
    <message>
        <source>Many languages · fast on any computer</source>
        <translation>多語言 · 任何電腦上都很快</translation>
    </message>
    <message>
        <source>Many languages · the most accurate · needs a fast computer</source>
        <translation>多語言 · 最準確 · 需要較快的電腦</translation>
    </message>
    <message>
        <source>Many languages · the smallest, least accurate</source>
        <translation>多語言 · 最小，準確度最低</translation>
    </message>
    <message>
        <source>Not enough free space for %1: it needs %2, and the drive has %3 free.</source>
        <translation>%1 的可用空間不足：需要 %2，而磁碟只剩 %3。</translation>
    </message>
    <message>
        <source>The drive is full: %1 could not be written.</source>
        <translation>磁碟已滿：無法寫入 %1。</translation>
    </message>
    <message>
        <source>The connection was lost before the download ended.</source>
        <translation>下載完成前連線已中斷。</translation>
    </message>
    <message>
        <source>The download of %1 was damaged, so it was deleted. Try again.</source>
        <translation>%1 的下載已損毀，已將其刪除。請再試一次。</translation>
    </message>
    <message>
        <source>The server stopped sending %1, so the download was given up.</source>
        <translation>伺服器停止傳送 %1，因此已放棄下載。</translation>
    </message>
    <message>
        <source>The server sent more of %1 than it announced, so the download was stopped.</source>
        <translation>伺服器傳送的 %1 超過了它宣告的大小，因此已停止下載。</translation>
    </message>
    <message>
        <source>The server sent %1 compressed (%2), which was not asked for, so it was not installed.</source>
        <translation>伺服器以未要求的壓縮格式（%2）傳送了 %1，因此未安裝。</translation>
    </message>
    <message>
        <source>%1 was not installed: %2.</source>
        <translation>%1 未安裝：%2。</translation>
    </message>
</context>
<context>
    <name>qiv::FileRecordingOutput</name>
    <message>
        <source>already recording</source>
        <translation>已在錄製</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the file</source>
        <translation>無法準備檔案</translation>
    </message>
    <message>
        <source>the encoder did not open</source>
        <translation>編碼器沒有開啟</translation>
    </message>
    <message>
        <source>couldn&apos;t write to %1</source>
        <translation>無法寫入 %1</translation>
    </message>
    <message>
        <source>couldn&apos;t start the file</source>
        <translation>無法開始寫入檔案</translation>
    </message>
    <message>
        <source>no %1 encoder opened in this build</source>
        <translation>此版本中沒有可開啟的 %1 編碼器</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>影片設定失敗</translation>
    </message>
    <message>
        <source>no AAC encoder in this build</source>
        <translation>此版本中沒有 AAC 編碼器</translation>
    </message>
    <message>
        <source>the AAC encoder did not open</source>
        <translation>AAC 編碼器沒有開啟</translation>
    </message>
    <message>
        <source>no picture reached the recorder</source>
        <translation>錄製器沒有收到畫面</translation>
    </message>
    <message>
        <source>the file could not be finished (is the disk full?)</source>
        <translation>檔案無法完成（磁碟是否已滿？）</translation>
    </message>
</context>
<context>
    <name>qiv::FillColour</name>
    <message>
        <source>Fill</source>
        <translation>填充</translation>
    </message>
</context>
<context>
    <name>qiv::HelpWindow</name>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>QIV Vavozarar 說明</translation>
    </message>
    <message>
        <source>Search Help</source>
        <translation>搜尋說明</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>No pages match “%1”.</source>
        <translation>沒有與「%1」匹配的頁面。</translation>
    </message>
    <message>
        <source>Choose a topic on the left, or search.</source>
        <translation>請在左側選擇一個主題，或進行搜尋。</translation>
    </message>
    <message>
        <source>This page isn’t in your language yet, so it’s shown in English.</source>
        <translation>此頁面還沒有你的語言版本，因此以英語顯示。</translation>
    </message>
    <message>
        <source>Related</source>
        <translation>相關內容</translation>
    </message>
    <message>
        <source>Still stuck?</source>
        <translation>仍然無法解決？</translation>
    </message>
    <message>
        <source>Contact QIV support</source>
        <translation>聯絡 QIV 支援</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
</context>
<context>
    <name>qiv::HoldingScreens</name>
    <message>
        <source>Be right back</source>
        <translation>馬上回來</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>已結束</translation>
    </message>
    <message>
        <source>Starting soon</source>
        <translation>即將開始</translation>
    </message>
    <message>
        <source>Thank you for watching</source>
        <translation>感謝收看</translation>
    </message>
</context>
<context>
    <name>qiv::HotPlugBanner</name>
    <message>
        <source>DISPLAY LOST</source>
        <translation>顯示器斷開</translation>
    </message>
    <message>
        <source>REASSIGN</source>
        <translation>重新分配</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示器</translation>
    </message>
    <message>
        <source>%1 disconnected — Ctrl+Shift+, to reassign</source>
        <translation>%1 已中斷連線——按 Ctrl+Shift+, 重新指派</translation>
    </message>
    <message numerus="yes">
        <source>%1 (+%n more) disconnected — Ctrl+Shift+, to reassign</source>
        <translation>
            <numerusform>%1（另 %n 個）已中斷連線——按 Ctrl+Shift+, 重新指派</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ISORecorder</name>
    <message>
        <source>ISO recording of %1 didn&apos;t start: %2</source>
        <translation>%1 的 ISO 錄製沒有開始：%2</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>沒有錄製器</translation>
    </message>
    <message>
        <source>An ISO recording couldn&apos;t be finished: %1</source>
        <translation>一段 ISO 錄製無法完成：%1</translation>
    </message>
</context>
<context>
    <name>qiv::IdentifyOverlay</name>
    <message>
        <source>AUDIENCE</source>
        <translation>觀眾</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>舞台</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示器</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>輸出</translation>
    </message>
    <message>
        <source>%1 · primary</source>
        <translation>%1 · 主顯示器</translation>
    </message>
</context>
<context>
    <name>qiv::ImportKinds</name>
    <message>
        <source>Importable</source>
        <translation>可匯入的檔案</translation>
    </message>
    <message>
        <source>QIV files</source>
        <translation>QIV 檔案</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>所有檔案</translation>
    </message>
</context>
<context>
    <name>qiv::ImportWizardDialog</name>
    <message>
        <source>Import Wizard</source>
        <translation>匯入嚮導</translation>
    </message>
    <message>
        <source>IMPORT WIZARD</source>
        <translation>匯入嚮導</translation>
    </message>
    <message>
        <source>Drop files here, or use “Add files…”</source>
        <translation>將檔案拖到這裡，或使用「新增檔案…」</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>新增檔案…</translation>
    </message>
    <message>
        <source>Add ProRevozoruv folder…</source>
        <translation>新增 ProRevozoruv 資料夾…</translation>
    </message>
    <message>
        <source>Take every presentation under a folder, including a whole ProRevozoruv library, in one pass.</source>
        <translation>一次匯入某個資料夾下的所有簡報，包括整個 ProRevozoruv 資源庫。</translation>
    </message>
    <message>
        <source>Detected items — click Import to proceed.</source>
        <translation>已偵測到的項目 — 點選「匯入」繼續。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Add files to import</source>
        <translation>新增要匯入的檔案</translation>
    </message>
    <message>
        <source>Choose a ProRevozoruv folder</source>
        <translation>選擇 ProRevozoruv 資料夾</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>未找到內容</translation>
    </message>
    <message>
        <source>No ProRevozoruv presentations under
%1

Presentations are .pro or .pro7 files. If this is a ProRevozoruv home folder, they live under Libraries.</source>
        <translation>在以下位置沒有 ProRevozoruv 簡報：
%1

簡報是 .pro 或 .pro7 檔案。如果這是 ProRevozoruv 主資料夾，它們位於 Libraries 下。</translation>
    </message>
    <message>
        <source>Folder added</source>
        <translation>已新增資料夾</translation>
    </message>
    <message>
        <source>Nothing to import.</source>
        <translation>沒有可匯入的內容。</translation>
    </message>
    <message>
        <source>• Skipped %1 — QIV can&apos;t import this kind of file</source>
        <translation>• 已跳過 %1 — QIV 無法匯入這類檔案</translation>
    </message>
    <message>
        <source>• Skipped %1 — no library available</source>
        <translation>• 已跳過 %1 — 沒有可用的資源庫</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install LibreOffice from https://www.libreoffice.org/download/ to get the real slides.</source>
        <translation>未安裝 LibreOffice — %1 只以文字匯入。請從 https://www.libreoffice.org/download/ 安裝 LibreOffice 以獲得真實的投影片。</translation>
    </message>
    <message>
        <source>✓ Imported %1 (Media library)</source>
        <translation>✓ 已匯入 %1（媒體庫）</translation>
    </message>
    <message>
        <source>• Skipped %1 — no lyrics in it</source>
        <translation>• 已跳過 %1 — 其中沒有歌詞</translation>
    </message>
    <message numerus="yes">
        <source>Found %n presentation(s).</source>
        <translation>
            <numerusform>找到 %n 個簡報。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them were already on the list.</source>
        <translation>
            <numerusform>其中 %n 個已在清單中。</numerusform>
        </translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>正在匯入…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>正在匯入 %1…</translation>
    </message>
    <message>
        <source>Import cancelled: the rest of the queue was not imported.</source>
        <translation>已取消匯入：佇列中其餘的項目未匯入。</translation>
    </message>
    <message>
        <source>a song</source>
        <translation>一首歌曲</translation>
    </message>
    <message>
        <source>a presentation in the library</source>
        <translation>資源庫中的簡報</translation>
    </message>
    <message>
        <source>a plan with its cues</source>
        <translation>一份流程單及其流程項</translation>
    </message>
    <message>
        <source>a theme</source>
        <translation>一個主題</translation>
    </message>
    <message>
        <source>the whole library: songs, media, themes and plans</source>
        <translation>整個資源庫：歌曲、媒體、主題和流程單</translation>
    </message>
    <message>
        <source>the whole ProRevozoruv library: songs, media and plans</source>
        <translation>整個 ProRevozoruv 資源庫：歌曲、媒體和流程單</translation>
    </message>
    <message>
        <source>an item of the media library</source>
        <translation>媒體庫中的一項</translation>
    </message>
    <message>
        <source>skipped — QIV can&apos;t import this kind of file</source>
        <translation>已略過 — QIV 無法匯入此類檔案</translation>
    </message>
    <message>
        <source>skipped — no library available</source>
        <translation>已略過 — 沒有可用的資源庫</translation>
    </message>
    <message>
        <source>%1   —   %2   →   %3</source>
        <translation>%1   —   %2   →   %3</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>PLAIN TEXT</source>
        <translation>純文字</translation>
    </message>
    <message>
        <source>PRESENTATION</source>
        <translation>簡報</translation>
    </message>
    <message>
        <source>BIBLE XML</source>
        <translation>聖經 XML</translation>
    </message>
    <message>
        <source>PROREVOZORUV HOME</source>
        <translation>PROREVOZORUV 資料夾</translation>
    </message>
    <message>
        <source>PROREVOZORUV THEME</source>
        <translation>PROREVOZORUV 主題</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) queued</source>
        <translation>
            <numerusform>%n 個檔案在佇列中</numerusform>
        </translation>
    </message>
    <message>
        <source>skipped — not a text file</source>
        <translation>已略過 — 不是文字檔</translation>
    </message>
    <message numerus="yes">
        <source>%n songs</source>
        <translation>
            <numerusform>%n 首歌曲</numerusform>
        </translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>✓ Imported %1 → %2 (%3, %4) — Library</source>
        <translation>✓ 已匯入 %1 → %2（%3，%4）— 資源庫</translation>
    </message>
    <message numerus="yes">
        <source>%n sections</source>
        <translation>
            <numerusform>%n 個段落</numerusform>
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
        <translation>觀眾畫面</translation>
    </message>
    <message>
        <source>Stage Confidence</source>
        <translation>舞台提詞</translation>
    </message>
    <message>
        <source>Stream Graphic</source>
        <translation>直播圖形</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Audio / Translation</source>
        <translation>音訊 / 翻譯</translation>
    </message>
</context>
<context>
    <name>qiv::LaunchPromptPill</name>
    <message>
        <source>Waiting for a quiet moment so it doesn&apos;t interrupt a live service. Click to open it now.</source>
        <translation>正在等待一個安靜的時刻，以免打斷現場聚會。點選立即開啟。</translation>
    </message>
    <message>
        <source>TOUR</source>
        <translation>導覽</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>新功能</translation>
    </message>
    <message>
        <source>PRIVACY CHOICE</source>
        <translation>隱私選擇</translation>
    </message>
    <message>
        <source>USE QIV FOR</source>
        <translation>QIV 用於</translation>
    </message>
</context>
<context>
    <name>qiv::LayerNoticeWatch</name>
    <message>
        <source>The “%1” look hides media.</source>
        <translation>「%1」外觀會隱藏媒體。</translation>
    </message>
    <message>
        <source>The “%1” look hides lower thirds.</source>
        <translation>「%1」外觀會隱藏字幕條。</translation>
    </message>
    <message>
        <source>The “%1” look hides messages.</source>
        <translation>「%1」外觀會隱藏訊息。</translation>
    </message>
    <message>
        <source>Media is cleared (%1).</source>
        <translation>媒體已清除（%1）。</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>媒體</translation>
    </message>
    <message>
        <source>Show anyway</source>
        <translation>仍然顯示</translation>
    </message>
    <message>
        <source>This media cannot be played, so the audience does not see it: %1</source>
        <translation>此媒體無法播放，因此觀眾看不到它：%1</translation>
    </message>
</context>
<context>
    <name>qiv::LearnTimingDialog</name>
    <message>
        <source>Learn Timing</source>
        <translation>學習時間</translation>
    </message>
    <message>
        <source>LEARN TIMING</source>
        <translation>學習時間</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>復原（Ctrl+Z）</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>重做（Ctrl+Shift+Z）</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Delete clip</source>
        <translation>刪除片段</translation>
    </message>
    <message>
        <source>space marks the next slide · drag to move · right edge trims · ⌫ deletes · Ctrl+Z undo</source>
        <translation>空格標記下一張投影片 · 拖曳以移動 · 右邊緣可裁剪 · ⌫ 刪除 · Ctrl+Z 復原</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n slide(s)</source>
        <translation>
            <numerusform>%1 / %n 張投影片</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 px/s</source>
        <translation>%1 px/s</translation>
    </message>
    <message>
        <source>All placed</source>
        <translation>全部已放置</translation>
    </message>
    <message>
        <source>Mark Slide %1</source>
        <translation>標記投影片 %1</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>playhead %1</source>
        <translation>播放頭 %1</translation>
    </message>
    <message>
        <source>start detection (acoustic ID on) and play the recording</source>
        <translation>開始偵測（開啟聲音識別）並播放錄音</translation>
    </message>
</context>
<context>
    <name>qiv::LearnedTranscriptionsDialog</name>
    <message>
        <source>Learned Transcriptions</source>
        <translation>已學習的轉寫</translation>
    </message>
    <message>
        <source>LEARNED TRANSCRIPTIONS</source>
        <translation>已學習的轉寫</translation>
    </message>
    <message>
        <source>CAPTURE A CORRECTION</source>
        <translation>記錄一條糾正</translation>
    </message>
    <message>
        <source>Pick a cue…</source>
        <translation>選擇一個流程項…</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>章節</translation>
    </message>
    <message>
        <source>What Whisper heard, verbatim…</source>
        <translation>Whisper 聽到的原話…</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>捕獲</translation>
    </message>
    <message>
        <source>No corrections yet. Capture one above to teach detection.</source>
        <translation>還沒有糾正。在上方記錄一條來訓練偵測。</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Confidence: %1%</source>
        <translation>置信度：%1%</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>投影片 %1</translation>
    </message>
    <message>
        <source>Captured. Detection uses it from the next time it starts listening.</source>
        <translation>已記錄。偵測下次開始收聽時就會使用。</translation>
    </message>
    <message>
        <source>Not captured: this slide already has a line with these words.</source>
        <translation>未記錄：這張投影片已有一行包含這些詞語。</translation>
    </message>
    <message>
        <source>(missing cue)</source>
        <translation>（流程項缺失）</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n 個項目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryList</name>
    <message>
        <source>LIBRARY</source>
        <translation>資源庫</translation>
    </message>
    <message>
        <source>New song or presentation</source>
        <translation>新增歌曲或簡報</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>新增歌曲…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>新增簡報…</translation>
    </message>
    <message>
        <source>Search title or lyrics...</source>
        <translation>搜尋標題或歌詞...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Songs</source>
        <translation>歌曲</translation>
    </message>
    <message>
        <source>Presentations</source>
        <translation>簡報</translation>
    </message>
    <message>
        <source>No matches.</source>
        <translation>沒有匹配項。</translation>
    </message>
    <message>
        <source>No songs in the library yet.</source>
        <translation>資源庫中還沒有歌曲。</translation>
    </message>
    <message>
        <source>No presentations in the library yet.</source>
        <translation>資源庫中還沒有簡報。</translation>
    </message>
    <message>
        <source>Nothing in the library yet.</source>
        <translation>資源庫中還沒有任何內容。</translation>
    </message>
    <message>
        <source>Preview Song</source>
        <translation>預覽歌曲</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>關閉預覽</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>加入流程單</translation>
    </message>
    <message>
        <source>Edit Song…</source>
        <translation>編輯歌曲…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>學習時間…</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>從資源庫移除</translation>
    </message>
    <message>
        <source>Edit Presentation…</source>
        <translation>編輯簡報…</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from the library? Cues already in the plan keep their words.</source>
        <translation>要從資源庫移除「%1」嗎？流程單中已有的流程項會保留其文字。</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from the library? Cues already in the plan keep their words.</source>
        <translation>
            <numerusform>要從資源庫移除 %n 首歌曲嗎？已在流程單中的流程項會保留歌詞。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from Library</source>
        <translation>
            <numerusform>從資源庫移除 %n 首歌曲</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryRowDelegate</name>
    <message>
        <source>Add to Cue Plan</source>
        <translation>加入流程單</translation>
    </message>
    <message>
        <source>NOT SAVED</source>
        <translation>未儲存</translation>
    </message>
</context>
<context>
    <name>qiv::LibrarySafetyBanner</name>
    <message>
        <source>RESTORE BACKUP</source>
        <translation>恢復備份</translation>
    </message>
    <message>
        <source>SHOW FILE</source>
        <translation>顯示檔案</translation>
    </message>
    <message>
        <source>SHOW BACKUPS</source>
        <translation>顯示備份</translation>
    </message>
    <message>
        <source>START FRESH</source>
        <translation>重新開始</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>LIBRARY SET ASIDE — SAVING PAUSED</source>
        <translation>資源庫已移到一旁 — 儲存已暫停</translation>
    </message>
    <message>
        <source>RESTORED — RESTART TO LOAD</source>
        <translation>已恢復 — 請重啟以載入</translation>
    </message>
    <message>
        <source>The latest backup is back in place. Restart QIV when you are ready to load it; saving stays paused until then so nothing on screen overwrites it.</source>
        <translation>最新的備份已放回原處。準備好後請重啟 QIV 載入它；在此之前儲存會一直暫停，以免螢幕上的內容覆蓋它。</translation>
    </message>
    <message>
        <source>CHANGES ARE NOT BEING SAVED</source>
        <translation>更改沒有被儲存</translation>
    </message>
    <message>
        <source>The library backup could not be written. Check the free space in the backups folder.</source>
        <translation>無法寫入資源庫備份。請檢查備份資料夾的可用空間。</translation>
    </message>
    <message>
        <source>No readable backup was found. Use Show Backups to pick a file by hand.</source>
        <translation>沒有找到可讀取的備份。請使用「顯示備份」手動選擇檔案。</translation>
    </message>
    <message>
        <source>%1, so it was set aside, not deleted.</source>
        <translation>%1，因此資源庫已被擱置，沒有刪除。</translation>
    </message>
    <message>
        <source>%1, so it was moved aside, not deleted, to %2.</source>
        <translation>%1，因此資源庫沒有刪除，已移到 %2。</translation>
    </message>
    <message>
        <source>LIBRARY JOURNAL KEPT ASIDE</source>
        <translation>資源庫日誌已另行保留</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n change(s) kept in memory, saved as soon as the library can be written; quitting before then loses them.</source>
        <translation>
            <numerusform>%1 — %n 項變更暫存在記憶體中，資源庫一旦可以寫入就會儲存；在此之前結束程式會遺失這些變更。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LiveLevelMeter</name>
    <message>
        <source>Mic level</source>
        <translation>麥克風音量</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>QIV 沒有收到任何聲音。</translation>
    </message>
    <message>
        <source>Mic level %1%</source>
        <translation>麥克風音量 %1%</translation>
    </message>
</context>
<context>
    <name>qiv::LiveOutputWindow</name>
    <message>
        <source>QIV Output</source>
        <translation>QIV 輸出</translation>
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
        <translation>投影片</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>媒體</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>道具</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>公告</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>遮罩</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>視訊輸入</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>外觀編輯器</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>外觀</translation>
    </message>
    <message>
        <source>New Look</source>
        <translation>新增外觀</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Edit Look</source>
        <translation>編輯外觀</translation>
    </message>
    <message>
        <source>ON SCREEN NOW</source>
        <translation>正在螢幕上</translation>
    </message>
    <message>
        <source>Each screen can have its own theme and visible layers under this Look.</source>
        <translation>在此外觀下，每個螢幕都可以有自己的主題和可見圖層。</translation>
    </message>
    <message>
        <source>Save keeps your changes. The screens change when you press Make Live.</source>
        <translation>「儲存」會保留你的更改。按下「上螢幕」時螢幕才會改變。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>從螢幕撤下</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>將此外觀從螢幕撤下。螢幕會回到已應用的主題。</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>上螢幕</translation>
    </message>
    <message>
        <source>Save this Look and put it on the screens now.</source>
        <translation>儲存此外觀並立即顯示到螢幕上。</translation>
    </message>
    <message>
        <source>IDENTITY</source>
        <translation>標識</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Look name</source>
        <translation>外觀名稱</translation>
    </message>
    <message>
        <source>ALL SCREENS</source>
        <translation>所有螢幕</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主題</translation>
    </message>
    <message>
        <source>(per-screen)</source>
        <translation>（按螢幕）</translation>
    </message>
    <message>
        <source>PER-SCREEN SETTINGS</source>
        <translation>按螢幕設定</translation>
    </message>
    <message>
        <source>Delete Look</source>
        <translation>刪除外觀</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>要刪除「%1」嗎？此操作無法復原。</translation>
    </message>
    <message>
        <source>Every screen follows its own setting below.</source>
        <translation>每個螢幕都按下方各自的設定顯示。</translation>
    </message>
    <message>
        <source>Every screen uses this theme, whatever the cue says. A screen with its own theme below still wins.</source>
        <translation>無論流程項如何設定，每個螢幕都使用此主題。下方設定了自己主題的螢幕仍以其為準。</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>現場</translation>
    </message>
    <message>
        <source>(No screens defined in this presentation)</source>
        <translation>（此簡報中沒有定義螢幕）</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>覆蓋</translation>
    </message>
    <message>
        <source>Give it its own screen</source>
        <translation>給它單獨的螢幕</translation>
    </message>
    <message>
        <source>Move this output to a screen of its own, so this Look can give it a different theme and layers.</source>
        <translation>將此輸出移到單獨的螢幕，以便此外觀給它不同的主題和圖層。</translation>
    </message>
    <message>
        <source>These outputs show the same picture. To treat one differently, give it its own screen.</source>
        <translation>這些輸出顯示同一畫面。要區別對待其中一個，請給它單獨的螢幕。</translation>
    </message>
    <message>
        <source>(no override)</source>
        <translation>（不覆蓋）</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>圖層</translation>
    </message>
    <message>
        <source>%1 layer</source>
        <translation>%1 圖層</translation>
    </message>
    <message>
        <source>LAYER</source>
        <translation>圖層</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>BLEND</source>
        <translation>混合</translation>
    </message>
    <message>
        <source>TRANSITION</source>
        <translation>轉場</translation>
    </message>
</context>
<context>
    <name>qiv::LooksWorkspace</name>
    <message>
        <source>Click to pick. Double-click or Make Live to put it on the screens.</source>
        <translation>點選選擇。雙擊或按「上螢幕」將其顯示到螢幕上。</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>上螢幕</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>從螢幕撤下</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>將此外觀從螢幕撤下。螢幕會回到已應用的主題。</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>現場</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>主題</translation>
    </message>
    <message>
        <source>Edit Themes</source>
        <translation>編輯主題</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>外觀</translation>
    </message>
    <message>
        <source>Edit Looks</source>
        <translation>編輯外觀</translation>
    </message>
    <message>
        <source>Delete theme</source>
        <translation>刪除主題</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>已選 %1 個</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Delete this theme? This cannot be undone.</source>
        <translation>要刪除此主題嗎？此操作無法復原。</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>刪除主題</translation>
    </message>
    <message>
        <source>No Looks authored. A Look is a named per-screen theme assignment — for example, Worship&apos;s audience screen on a warm theme while the stage screen runs a high-contrast cue list.</source>
        <translation>還沒有製作外觀。外觀是按螢幕分配主題的命名方案 — 例如，敬拜時觀眾螢幕使用暖色主題，而舞台螢幕顯示高對比度的流程項列表。</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s)</source>
        <translation>
            <numerusform>%n 個螢幕</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes</source>
        <translation>
            <numerusform>刪除 %n 個主題</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>要刪除 %n 個主題嗎？此操作無法復原。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdForm</name>
    <message>
        <source>Lower Third</source>
        <translation>字幕條</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>字幕條</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>SUBTITLE (optional)</source>
        <translation>副標題（可選）</translation>
    </message>
    <message>
        <source>DESIGN</source>
        <translation>設計</translation>
    </message>
    <message>
        <source>Theme default (%1)</source>
        <translation>主題預設（%1）</translation>
    </message>
    <message>
        <source>Hide automatically</source>
        <translation>自動隱藏</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>ALIGNMENT</source>
        <translation>對齊</translation>
    </message>
    <message>
        <source>BOTTOM MARGIN</source>
        <translation>底部邊距</translation>
    </message>
    <message>
        <source>BACKGROUND OPACITY</source>
        <translation>背景不透明度</translation>
    </message>
    <message>
        <source>TITLE SIZE</source>
        <translation>標題字型大小</translation>
    </message>
    <message>
        <source>SUBTITLE SIZE</source>
        <translation>副標題字型大小</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>強調色</translation>
    </message>
    <message>
        <source>TEXT COLOR</source>
        <translation>文字顏色</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation>強調色</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字顏色</translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdsDialog</name>
    <message>
        <source>Lower Thirds</source>
        <translation>字幕條</translation>
    </message>
    <message>
        <source>LOWER THIRDS</source>
        <translation>字幕條</translation>
    </message>
    <message>
        <source>New lower third</source>
        <translation>新增字幕條</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>No lower thirds yet</source>
        <translation>還沒有字幕條</translation>
    </message>
    <message>
        <source>Tap + to create one — e.g. speaker name and role.</source>
        <translation>點按 + 新增一個 — 例如講員姓名和職分。</translation>
    </message>
    <message>
        <source>Create Lower Third</source>
        <translation>建立字幕條</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>（未命名）</translation>
    </message>
    <message>
        <source>hides after %1 s</source>
        <translation>%1 秒後隱藏</translation>
    </message>
    <message>
        <source>Already in Cue Plan</source>
        <translation>已在流程單中</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>加入流程單</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>HIDE</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>顯示</translation>
    </message>
</context>
<context>
    <name>qiv::MediaTray</name>
    <message>
        <source>Collapse / expand the media tray</source>
        <translation>收起 / 展開媒體托盤</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>媒體</translation>
    </message>
    <message>
        <source>Search media…</source>
        <translation>搜尋媒體…</translation>
    </message>
    <message>
        <source>Show favorites only</source>
        <translation>只顯示收藏</translation>
    </message>
    <message>
        <source>ADD FILES</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <source>Thumbnail size</source>
        <translation>縮圖大小</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>共 %1</translation>
    </message>
    <message>
        <source>PLAYLISTS</source>
        <translation>播放清單</translation>
    </message>
    <message>
        <source>New playlist, folder or smart playlist</source>
        <translation>新增播放清單、資料夾或智慧播放清單</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>最近使用</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>未選擇資料夾</translation>
    </message>
    <message>
        <source>Plays through on its own</source>
        <translation>自動連續播放</translation>
    </message>
    <message>
        <source>Drop files here, or click Add Files.</source>
        <translation>將檔案拖到這裡，或點選「新增檔案」。</translation>
    </message>
    <message>
        <source>“%1” is empty</source>
        <translation>「%1」是空的</translation>
    </message>
    <message>
        <source>Folders hold playlists, not media</source>
        <translation>資料夾中存放的是播放清單，而不是媒體</translation>
    </message>
    <message>
        <source>Select a playlist inside it, or right-click to add one.</source>
        <translation>請選擇其中的一個播放清單，或右鍵新增一個。</translation>
    </message>
    <message>
        <source>This smart playlist&apos;s folder can&apos;t be found</source>
        <translation>找不到此智慧播放清單的資料夾</translation>
    </message>
    <message>
        <source>This folder has no media in it</source>
        <translation>此資料夾中沒有媒體</translation>
    </message>
    <message>
        <source>Right-click the playlist to choose a folder.</source>
        <translation>右鍵點選播放清單以選擇資料夾。</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>找不到媒體檔案：%1</translation>
    </message>
    <message>
        <source>On screen now</source>
        <translation>正在螢幕上</translation>
    </message>
    <message>
        <source>Playing as the background</source>
        <translation>正在作為背景播放</translation>
    </message>
    <message>
        <source>Playing — click again to stop</source>
        <translation>正在播放 — 再次點選停止</translation>
    </message>
    <message>
        <source>You can&apos;t add files to a smart playlist</source>
        <translation>不能向智慧播放清單新增檔案</translation>
    </message>
    <message>
        <source>A smart playlist shows whatever is in its folder. Put the files in that folder, or choose another playlist.</source>
        <translation>智慧播放清單顯示其資料夾中的所有內容。請將檔案放入該資料夾，或選擇其他播放清單。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>Add media to the library</source>
        <translation>將媒體新增到資源庫</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation>取消收藏</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>在檔案管理員中顯示</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>縮放方式</translation>
    </message>
    <message>
        <source>Scale to Fit</source>
        <translation>等比適應</translation>
    </message>
    <message>
        <source>Scale to Fill</source>
        <translation>等比填充</translation>
    </message>
    <message>
        <source>Stretch to Fill</source>
        <translation>拉伸填充</translation>
    </message>
    <message>
        <source>Scale + Blur</source>
        <translation>縮放 + 模糊</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>循環</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>播放一次</translation>
    </message>
    <message>
        <source>Default (loop)</source>
        <translation>預設（循環）</translation>
    </message>
    <message>
        <source>Default (play once)</source>
        <translation>預設（播放一次）</translation>
    </message>
    <message>
        <source>Color Tag</source>
        <translation>顏色標籤</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>加入播放清單</translation>
    </message>
    <message>
        <source>(no playlists)</source>
        <translation>（沒有播放清單）</translation>
    </message>
    <message>
        <source>New Playlist…</source>
        <translation>新增播放清單…</translation>
    </message>
    <message>
        <source>Remove from Playlist</source>
        <translation>從播放清單移除</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>圖層</translation>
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
        <translation>送到背景</translation>
    </message>
    <message>
        <source>Send Live</source>
        <translation>上螢幕</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>清除背景</translation>
    </message>
    <message>
        <source>When Video Ends</source>
        <translation>影片結束時</translation>
    </message>
    <message>
        <source>Hold Last Frame</source>
        <translation>停在最後一個影格</translation>
    </message>
    <message>
        <source>Black After Last Frame</source>
        <translation>最後一個影格後黑畫面</translation>
    </message>
    <message>
        <source>Clear After Last Frame</source>
        <translation>最後一個影格後清除</translation>
    </message>
    <message>
        <source>Fade to Black</source>
        <translation>淡出到黑畫面</translation>
    </message>
    <message>
        <source>Fade to Clear</source>
        <translation>淡出並清除</translation>
    </message>
    <message>
        <source>Remove from library</source>
        <translation>從資源庫移除</translation>
    </message>
    <message>
        <source>Locate Missing File</source>
        <translation>查詢缺失的檔案</translation>
    </message>
    <message>
        <source>Other missing files were also found in %1.</source>
        <translation>在 %1 中還找到了其他缺失的檔案。</translation>
    </message>
    <message>
        <source>New Playlist</source>
        <translation>新增播放清單</translation>
    </message>
    <message>
        <source>New Playlist Folder</source>
        <translation>新增播放清單資料夾</translation>
    </message>
    <message>
        <source>New Smart Playlist…</source>
        <translation>新增智慧播放清單…</translation>
    </message>
    <message>
        <source>Untitled Folder</source>
        <translation>未命名資料夾</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>播放清單</translation>
    </message>
    <message>
        <source>New Smart Playlist</source>
        <translation>新增智慧播放清單</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Delete “%1” and everything in it?</source>
        <translation>要刪除「%1」及其中的所有內容嗎？</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Smart Playlist Behavior</source>
        <translation>智慧播放清單行為</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>開啟檔案位置</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>更換資料夾…</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>更換資料夾</translation>
    </message>
    <message>
        <source>Play Through</source>
        <translation>連續播放</translation>
    </message>
    <message>
        <source>Off — wait for me</source>
        <translation>關 — 等我操作</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>按順序</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>隨機</translation>
    </message>
    <message>
        <source>Start Again After the Last</source>
        <translation>播完後從頭開始</translation>
    </message>
    <message>
        <source>Show Each Picture For</source>
        <translation>每張圖片顯示</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Start Playing</source>
        <translation>開始播放</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>停止播放</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>移到</translation>
    </message>
    <message>
        <source>Top Level</source>
        <translation>頂層</translation>
    </message>
    <message>
        <source>No Videos yet</source>
        <translation>還沒有影片</translation>
    </message>
    <message>
        <source>No Motions yet</source>
        <translation>還沒有動態背景</translation>
    </message>
    <message>
        <source>No Audio yet</source>
        <translation>還沒有音訊</translation>
    </message>
    <message>
        <source>No Slides yet</source>
        <translation>還沒有投影片</translation>
    </message>
    <message>
        <source>No Photos yet</source>
        <translation>還沒有照片</translation>
    </message>
    <message numerus="yes">
        <source>Reconnected %n files</source>
        <translation>
            <numerusform>已重新連結 %n 個檔案</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlists and folders inside it will be deleted too. The media stays in the library.</source>
        <translation>
            <numerusform>其中的 %n 個播放清單和資料夾也會被刪除。媒體仍保留在資源庫中。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::MicProcessingSection</name>
    <message>
        <source>Microphone clean-up</source>
        <translation>麥克風淨化</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>講話</translation>
    </message>
    <message>
        <source>Singing</source>
        <translation>唱歌</translation>
    </message>
    <message>
        <source>Microphone preset</source>
        <translation>麥克風預設</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Show detailed settings</source>
        <translation>顯示詳細設定</translation>
    </message>
    <message>
        <source>High-pass</source>
        <translation>高通</translation>
    </message>
    <message>
        <source>High-pass frequency</source>
        <translation>高通頻率</translation>
    </message>
    <message>
        <source>Noise suppression</source>
        <translation>噪音抑制</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>輕</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>強</translation>
    </message>
    <message>
        <source>Noise gate</source>
        <translation>噪音門</translation>
    </message>
    <message>
        <source>Gate threshold</source>
        <translation>噪音門閾值</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>均衡器</translation>
    </message>
    <message>
        <source>Low (120 Hz)</source>
        <translation>低頻（120 Hz）</translation>
    </message>
    <message>
        <source>Mid (1 kHz)</source>
        <translation>中頻（1 kHz）</translation>
    </message>
    <message>
        <source>High (8 kHz)</source>
        <translation>高頻（8 kHz）</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>壓縮器</translation>
    </message>
    <message>
        <source>On the input only, before it joins QIV’s sound. Noise suppression adds 10 ms, which QIV takes off the sync offset.</source>
        <translation>只作用於此輸入，在它併入 QIV 的聲音之前。噪音抑制會增加 10 毫秒，QIV 會從同步偏移中扣除。</translation>
    </message>
    <message>
        <source>Hide detailed settings</source>
        <translation>隱藏詳細設定</translation>
    </message>
    <message>
        <source>Low rumble filter</source>
        <translation>低頻隆隆聲濾波</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>降噪</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>噪音門</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Gate open</source>
        <translation>噪音門開啟</translation>
    </message>
    <message>
        <source>Gate closed</source>
        <translation>噪音門關閉</translation>
    </message>
</context>
<context>
    <name>qiv::ModeVocabulary</name>
    <message>
        <source>Sermon</source>
        <translation>講道</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>演講</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>講座</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>劇本</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>環節</translation>
    </message>
    <message>
        <source>End Service</source>
        <translation>結束聚會</translation>
    </message>
    <message>
        <source>End Event</source>
        <translation>結束活動</translation>
    </message>
    <message>
        <source>End Lesson</source>
        <translation>結束課程</translation>
    </message>
    <message>
        <source>End Show</source>
        <translation>結束演出</translation>
    </message>
    <message>
        <source>End Episode</source>
        <translation>結束本集</translation>
    </message>
    <message>
        <source>Hold / Resume Service</source>
        <translation>暫停 / 繼續聚會</translation>
    </message>
    <message>
        <source>Hold / Resume Event</source>
        <translation>暫停 / 繼續活動</translation>
    </message>
    <message>
        <source>Hold / Resume Lesson</source>
        <translation>暫停 / 繼續課程</translation>
    </message>
    <message>
        <source>Hold / Resume Show</source>
        <translation>暫停 / 繼續演出</translation>
    </message>
    <message>
        <source>Hold / Resume Episode</source>
        <translation>暫停 / 繼續本集</translation>
    </message>
    <message>
        <source>(end of service)</source>
        <translation>（聚會結束）</translation>
    </message>
    <message>
        <source>(end of event)</source>
        <translation>（活動結束）</translation>
    </message>
    <message>
        <source>(end of lesson)</source>
        <translation>（課程結束）</translation>
    </message>
    <message>
        <source>(end of show)</source>
        <translation>（演出結束）</translation>
    </message>
    <message>
        <source>(end of episode)</source>
        <translation>（本集結束）</translation>
    </message>
    <message>
        <source>End of the service plan</source>
        <translation>聚會流程結束</translation>
    </message>
    <message>
        <source>End of the event plan</source>
        <translation>活動流程結束</translation>
    </message>
    <message>
        <source>End of the lesson plan</source>
        <translation>課程計畫結束</translation>
    </message>
    <message>
        <source>End of the running order</source>
        <translation>流程結束</translation>
    </message>
    <message>
        <source>End of the rundown</source>
        <translation>串聯單結束</translation>
    </message>
    <message>
        <source>NEW SERVICE PLAN</source>
        <translation>新增聚會流程</translation>
    </message>
    <message>
        <source>NEW EVENT PLAN</source>
        <translation>新增活動流程</translation>
    </message>
    <message>
        <source>NEW LESSON PLAN</source>
        <translation>新增課程計畫</translation>
    </message>
    <message>
        <source>NEW RUNNING ORDER</source>
        <translation>新增流程</translation>
    </message>
    <message>
        <source>NEW RUNDOWN</source>
        <translation>新增串聯單</translation>
    </message>
    <message>
        <source>e.g. Sunday Service</source>
        <translation>例如：主日聚會</translation>
    </message>
    <message>
        <source>e.g. Annual Conference</source>
        <translation>例如：年度大會</translation>
    </message>
    <message>
        <source>e.g. Biology 101 — Week 3</source>
        <translation>例如：生物 101 — 第 3 周</translation>
    </message>
    <message>
        <source>e.g. Opening Night</source>
        <translation>例如：首演之夜</translation>
    </message>
    <message>
        <source>e.g. Episode 12</source>
        <translation>例如：第 12 集</translation>
    </message>
    <message>
        <source>Optional label (e.g. Sermon)</source>
        <translation>可選標籤（例如：講道）</translation>
    </message>
    <message>
        <source>Optional label (e.g. Keynote)</source>
        <translation>可選標籤（例如：主題演講）</translation>
    </message>
    <message>
        <source>Optional label (e.g. Lecture)</source>
        <translation>可選標籤（例如：講座）</translation>
    </message>
    <message>
        <source>Optional label (e.g. Act One)</source>
        <translation>可選標籤（例如：第一幕）</translation>
    </message>
    <message>
        <source>Optional label (e.g. Interview)</source>
        <translation>可選標籤（例如：訪談）</translation>
    </message>
    <message>
        <source>e.g. Pastor John Mensah</source>
        <translation>例如：John Mensah 牧師</translation>
    </message>
    <message>
        <source>e.g. Dr. Ada Okafor</source>
        <translation>例如：Ada Okafor 博士</translation>
    </message>
    <message>
        <source>e.g. Ms. Clara Jensen</source>
        <translation>例如：Clara Jensen 老師</translation>
    </message>
    <message>
        <source>e.g. Lady Macbeth</source>
        <translation>例如：麥克白夫人</translation>
    </message>
    <message>
        <source>e.g. Samuel Adeyemi</source>
        <translation>例如：Samuel Adeyemi</translation>
    </message>
    <message>
        <source>e.g. Senior Pastor, Grace Chapel</source>
        <translation>例如：主任牧師，恩典堂</translation>
    </message>
    <message>
        <source>e.g. Chief Executive, Northwind Ltd</source>
        <translation>例如：執行長，Northwind 公司</translation>
    </message>
    <message>
        <source>e.g. Science Teacher, Hillside School</source>
        <translation>例如：科學老師，山坡學校</translation>
    </message>
    <message>
        <source>e.g. Played by Maria Lindqvist</source>
        <translation>例如：由 Maria Lindqvist 飾演</translation>
    </message>
    <message>
        <source>e.g. Founder, Brightwave Studio</source>
        <translation>例如：創始人，Brightwave 工作室</translation>
    </message>
    <message>
        <source>Also add to current service</source>
        <translation>同時加入目前聚會</translation>
    </message>
    <message>
        <source>Also add to current event</source>
        <translation>同時加入目前活動</translation>
    </message>
    <message>
        <source>Also add to current lesson</source>
        <translation>同時加入目前課程</translation>
    </message>
    <message>
        <source>Also add to current show</source>
        <translation>同時加入目前演出</translation>
    </message>
    <message>
        <source>Also add to current episode</source>
        <translation>同時加入目前這一集</translation>
    </message>
    <message>
        <source>Take the order of service live from the top and auto-advance through it</source>
        <translation>從頭開始將聚會流程上螢幕，並自動逐項前進</translation>
    </message>
    <message>
        <source>Take the event plan live from the top and auto-advance through it</source>
        <translation>從頭開始將活動流程上螢幕，並自動逐項前進</translation>
    </message>
    <message>
        <source>Take the lesson plan live from the top and auto-advance through it</source>
        <translation>從頭開始將課程計畫上螢幕，並自動逐項前進</translation>
    </message>
    <message>
        <source>Take the running order live from the top and auto-advance through it</source>
        <translation>從頭開始將流程上螢幕，並自動逐項前進</translation>
    </message>
    <message>
        <source>Take the rundown live from the top and auto-advance through it</source>
        <translation>從頭開始將串聯單上螢幕，並自動逐項前進</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>QIV 將在所選時間自動開始播出此聚會流程。</translation>
    </message>
    <message>
        <source>QIV will take this event plan On Air automatically at the chosen time.</source>
        <translation>QIV 將在所選時間自動開始播出此活動流程。</translation>
    </message>
    <message>
        <source>QIV will take this lesson plan On Air automatically at the chosen time.</source>
        <translation>QIV 將在所選時間自動開始播出此課程計畫。</translation>
    </message>
    <message>
        <source>QIV will take this running order On Air automatically at the chosen time.</source>
        <translation>QIV 將在所選時間自動開始播出此流程。</translation>
    </message>
    <message>
        <source>QIV will take this rundown On Air automatically at the chosen time.</source>
        <translation>QIV 將在所選時間自動開始播出此串聯單。</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>教會</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>活動</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>教育</translation>
    </message>
    <message>
        <source>Stage (theatre)</source>
        <translation>舞台（劇場）</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>廣播電視</translation>
    </message>
</context>
<context>
    <name>qiv::NdiSender</name>
    <message>
        <source>NDI runtime not found — install NDI, then relaunch QIV.</source>
        <translation>未找到 NDI 執行庫 — 請安裝 NDI，然後重新啟動 QIV。</translation>
    </message>
    <message>
        <source>NDI sender could not be created.</source>
        <translation>無法建立 NDI 傳送端。</translation>
    </message>
    <message>
        <source>NDI sender did not stop cleanly; left running to avoid a crash.</source>
        <translation>NDI 傳送端未能正常停止；為避免崩潰，讓它繼續執行。</translation>
    </message>
</context>
<context>
    <name>qiv::ObjectCanvasWidget</name>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形狀</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>圖片</translation>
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
        <translation>歡迎回家</translation>
    </message>
    <message>
        <source>Sunday Service · 10 am</source>
        <translation>主日聚會 · 上午 10 點</translation>
    </message>
    <message>
        <source>Love God</source>
        <translation>愛神</translation>
    </message>
    <message>
        <source>Love people</source>
        <translation>愛人</translation>
    </message>
    <message>
        <source>Serve the city</source>
        <translation>服務城市</translation>
    </message>
    <message>
        <source>Do all the good you can, by all the means you can.</source>
        <translation>盡你所能，用盡一切方法，行一切的善。</translation>
    </message>
    <message>
        <source>Join us after the service for food and friends.</source>
        <translation>聚會後歡迎留下，一起用餐交流。</translation>
    </message>
    <message>
        <source>Sunday · 4 pm · Hall B</source>
        <translation>主日 · 下午 4 點 · B 廳</translation>
    </message>
    <message>
        <source>Thank you for serving</source>
        <translation>感謝你的服事</translation>
    </message>
    <message>
        <source>Verse 1</source>
        <translation>主歌 1</translation>
    </message>
    <message>
        <source>Amazing grace, how sweet the sound</source>
        <translation>奇異恩典，何等甘甜</translation>
    </message>
    <message>
        <source>That saved a wretch like me</source>
        <translation>我罪已得赦免</translation>
    </message>
    <message>
        <source>I once was lost, but now am found</source>
        <translation>前我失喪，今被尋回</translation>
    </message>
    <message>
        <source>For God so loved the world, that he gave his only begotten Son…</source>
        <translation>神愛世人，甚至將他的獨生子賜給他們……</translation>
    </message>
</context>
<context>
    <name>qiv::OnboardingDialog</name>
    <message>
        <source>Welcome to QIV Vavozarar</source>
        <translation>歡迎使用 QIV Vavozarar</translation>
    </message>
    <message>
        <source>QIV runs your service — songs, scripture, and sermon — on the audience and stage screens, and can FOLLOW along on its own by listening. This quick tour covers the dashboard&apos;s main areas. You can reopen it any time from Help → Welcome Tour.</source>
        <translation>QIV 在觀眾螢幕和舞台螢幕上執行你的聚會 — 歌曲、經文和講道 — 還能透過收聽自動「跟隨」。這個簡短的導覽介紹控制面板的主要區域。隨時可以從「說明 → 歡迎導覽」重新開啟。</translation>
    </message>
    <message>
        <source>Press Ctrl+K any time to open the command palette.</source>
        <translation>隨時按 Ctrl+K 開啟命令面板。</translation>
    </message>
    <message>
        <source>Library &amp; service plan</source>
        <translation>資源庫 &amp; 聚會流程</translation>
    </message>
    <message>
        <source>The left rail is your LIBRARY of songs and scripture. Drag an item — or click the + — to add it to the CUE PLAN (your run sheet, top to bottom). Make a new song with paste-the-lyrics (File → New Song); QIV auto-splits it into Verse / Chorus / Bridge.</source>
        <translation>左側欄是你的歌曲和經文「資源庫」。拖曳某項 — 或點選 + — 即可加入「流程單」（你的流程表，從上到下）。透過貼上歌詞新增歌曲（檔案 → 新增歌曲）；QIV 會自動拆分為主歌 / 副歌 / 橋段。</translation>
    </message>
    <message>
        <source>Right-click a library song to Edit it, or Import ChordPro / ProRevozoruv / CCLI / QIV V1.</source>
        <translation>右鍵點選資源庫中的歌曲可編輯它，或匯入 ChordPro / ProRevozoruv / CCLI / QIV V1。</translation>
    </message>
    <message>
        <source>Going live</source>
        <translation>上螢幕</translation>
    </message>
    <message>
        <source>Single-click a cue or a slide tile to take it LIVE to the audience instantly. The big PROGRAM monitor on the right shows exactly what the congregation sees. Use CLEAR / BLACK to cut a screen, and AUD / STG to enable each output.</source>
        <translation>單擊流程項或投影片縮圖，即可立即「上螢幕」給觀眾。右側的大「節目」監看視窗顯示的就是會眾看到的畫面。使用「清除 / 黑畫面」切掉螢幕，用「觀眾 / 舞台」啟用各個輸出。</translation>
    </message>
    <message>
        <source>The program monitor, NDI feed and recording all mirror the audience theme — what you see is what they get.</source>
        <translation>節目監看、NDI 訊號和錄製都與觀眾主題一致 — 你看到的就是他們看到的。</translation>
    </message>
    <message>
        <source>AI auto-follow</source>
        <translation>AI 自動跟隨</translation>
    </message>
    <message>
        <source>Press LISTENING to start detection. QIV transcribes the mic and follows along: it matches sung LYRICS to your songs and advances slides, and detects Bible references the moment they&apos;re spoken. It listens on this computer with the built-in English model, or with a Whisper model placed in the models folder; Detection settings name the engine and offer Deepgram (cloud).</source>
        <translation>按「正在收聽」開始偵測。QIV 會轉寫麥克風的聲音並自動跟隨：它將唱出的歌詞與你的歌曲匹配並翻動投影片，並在有人說出聖經出處時立即識別。它在這台電腦上使用內建英語模型收聽，或使用放在 models 資料夾中的 Whisper 模型；「偵測設定」中顯示所用引擎，並提供 Deepgram（雲端）。</translation>
    </message>
    <message>
        <source>Auto mode handles both songs and scripture; switch to SONG or BIBLE to focus one.</source>
        <translation>自動模式同時處理歌曲和經文；切換到「歌曲」或「聖經」可專注其中一項。</translation>
    </message>
    <message>
        <source>Acoustic song ID + tap-to-learn</source>
        <translation>聲音識別歌曲 + 點按學習</translation>
    </message>
    <message>
        <source>In Detection settings → Song Bank, add your own recordings so QIV recognizes a song by sound (great for original and studio tracks). To make slides follow one precisely, right-click the song → Learn Timing, play the recording, and tap once at each slide — it then follows itself on playback.</source>
        <translation>在「偵測設定 → 歌曲庫」中新增你自己的錄音，QIV 就能憑聲音認出歌曲（非常適合原創和錄音室音軌）。要讓投影片精確跟隨某段錄音，右鍵點選歌曲 → 學習時間，播放錄音，在每張投影片處點按一次 — 之後播放時就會自動跟隨。</translation>
    </message>
    <message>
        <source>Live band singing? Lyric-following handles that automatically — no timing needed.</source>
        <translation>樂隊現場演唱？歌詞跟隨會自動處理 — 無需設定時間。</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>經文</translation>
    </message>
    <message>
        <source>Say a reference (&quot;John 3:16&quot;) and it displays; say &quot;verse 10, verse 11&quot; and it advances within the chapter. The BIBLE tab has search, passages and multiple translations.</source>
        <translation>說出出處（「John 3:16」）即可顯示；說「verse 10, verse 11」即可在本章內前進。「聖經」標籤頁提供搜尋、段落和多個譯本。</translation>
    </message>
    <message>
        <source>Settings → auto-program lets confident references display without a confirm tap.</source>
        <translation>設定 → 自動上螢幕：讓確定的出處無需確認點按就直接顯示。</translation>
    </message>
    <message>
        <source>Themes &amp; looks</source>
        <translation>主題 &amp; 外觀</translation>
    </message>
    <message>
        <source>Style the audience output in THEME / LOOKS — fonts, colors, backgrounds, alignment — per content type (lyrics vs scripture). A cue can carry its own theme. Right-click the program monitor to pick a neutral backdrop just for your monitor.</source>
        <translation>在「主題 / 外觀」中設定觀眾輸出的樣式 — 字型、顏色、背景、對齊 — 可按內容類型（歌詞或經文）分別設定。流程項可以帶有自己的主題。右鍵點選節目監看視窗，可為你的監看單獨選擇一箇中性背景。</translation>
    </message>
    <message>
        <source>Looks let you switch a whole visual scene (theme + layers) with one click.</source>
        <translation>外觀讓你一鍵切換整個視覺場景（主題 + 圖層）。</translation>
    </message>
    <message>
        <source>Record &amp; AI sermon notes</source>
        <translation>錄製 &amp; AI 講道筆記</translation>
    </message>
    <message>
        <source>REC captures the sermon: the words, a chapter mark for each cue, and the audio as a WAV from the listening microphone (REC starts listening if it&apos;s off). Right-click REC for &apos;Transcript only&apos; if you don&apos;t need the audio. Afterwards, Past Recordings can export the transcript (TXT/SRT) and generate AI SERMON NOTES — theme, key scriptures, main points and summary — saved as a text file.</source>
        <translation>「錄製」會記錄講道：文字、每個流程項的章節標記，以及來自收聽麥克風的 WAV 音訊（如果收聽未開啟，「錄製」會開啟它）。如果不需要音訊，右鍵點選「錄製」選擇「僅轉寫文字」。之後可在「過往錄製」中匯出轉寫文字（TXT/SRT），並生成 AI 講道筆記 — 主題、關鍵經文、要點和摘要 — 儲存為文字檔案。</translation>
    </message>
    <message>
        <source>The transcript is captured whenever detection is running during a recording.</source>
        <translation>錄製期間只要偵測在執行，就會記錄轉寫文字。</translation>
    </message>
    <message>
        <source>Outputs, NDI &amp; streaming</source>
        <translation>輸出、NDI &amp; 直播</translation>
    </message>
    <message>
        <source>In Screen Setup, map physical displays to outputs (audience / stage). QIV can send the program as NDI to OBS/vMix, record or stream it via RTMP, and take camera / DeckLink SDI / NDI as a video input. Download optional models and Bible packs from Extras Download.</source>
        <translation>在「螢幕設定」中，將實際顯示器對應到輸出（觀眾 / 舞台）。QIV 可以將節目以 NDI 送到 OBS/vMix，透過 RTMP 錄製或直播，並可將攝影機 / DeckLink SDI / NDI 作為視訊輸入。可從「附加內容下載」下載可選的模型和聖經包。</translation>
    </message>
    <message>
        <source>No second monitor? Disable an output and QIV previews it internally so you can rehearse.</source>
        <translation>沒有第二台顯示器？停用一個輸出，QIV 會在內部預覽它，方便你排練。</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳過</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>qiv::OpenSourceLicensesDialog</name>
    <message>
        <source>Open Source Licenses</source>
        <translation>開源許可證</translation>
    </message>
    <message>
        <source>QIV Vavozarar includes the following third-party software.</source>
        <translation>QIV Vavozarar 包含以下第三方軟體。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>The licence notices are missing from this copy of QIV Vavozarar — reinstall it to restore them.</source>
        <translation>此 QIV Vavozarar 缺少授權聲明，請重新安裝以復原。</translation>
    </message>
</context>
<context>
    <name>qiv::OperatorVoiceController</name>
    <message>
        <source>Voice commands need on-device Whisper, which this build doesn&apos;t include.</source>
        <translation>語音命令需要本機 Whisper，此版本不包含。</translation>
    </message>
    <message>
        <source>Voice commands need a Whisper model. Choose one in Detection Settings.</source>
        <translation>語音命令需要 Whisper 模型。請在「偵測設定」中選擇一個。</translation>
    </message>
    <message>
        <source>The voice-command model could not be loaded.</source>
        <translation>無法載入語音命令模型。</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>無法開啟用於語音命令的麥克風。請檢查是否已連線，並在「偵測設定」中選中。</translation>
    </message>
    <message>
        <source>Heard:</source>
        <translation>聽到：</translation>
    </message>
</context>
<context>
    <name>qiv::OutputKindLabel</name>
    <message>
        <source>not connected</source>
        <translation>未連線</translation>
    </message>
</context>
<context>
    <name>qiv::OutputPanel</name>
    <message>
        <source>Watch what any screen is sending out. Watching never changes what is live or streamed.</source>
        <translation>檢視任意螢幕正在輸出的內容。檢視絕不會改變現場或直播的內容。</translation>
    </message>
    <message>
        <source>TIMERS</source>
        <translation>計時器</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>巨集</translation>
    </message>
    <message>
        <source>LANES</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>區域</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>流程項</translation>
    </message>
    <message>
        <source>SHOW</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>黑畫面</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>輸出</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Stop showing any content — clears slide, media, blanks, and quick screen.</source>
        <translation>停止顯示所有內容 — 清除投影片、媒體、黑畫面和快速螢幕。</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>現場</translation>
    </message>
    <message>
        <source>TAKE</source>
        <translation>切換</translation>
    </message>
    <message>
        <source>Advance to next slide (→)</source>
        <translation>前進到下一張投影片（→）</translation>
    </message>
    <message>
        <source>CLEAR TARGETS</source>
        <translation>清除目標</translation>
    </message>
    <message>
        <source>LAYERS</source>
        <translation>圖層</translation>
    </message>
    <message>
        <source>TXT</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Hide the slide text on the target output(s). Click again to restore.</source>
        <translation>隱藏目標輸出上的投影片文字。再次點選恢復。</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>媒體</translation>
    </message>
    <message>
        <source>Clear the media/video layer on the target output(s). Click again to restore.</source>
        <translation>清除目標輸出上的媒體/影片圖層。再次點選恢復。</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>字幕條</translation>
    </message>
    <message>
        <source>Hide the lower third. Click again to bring it back.</source>
        <translation>隱藏字幕條。再次點選恢復。</translation>
    </message>
    <message>
        <source>ALL CLR</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Clear all content layers at once (slide, media, video, lower third, messages). Tap again to restore.</source>
        <translation>一次清除所有內容圖層（投影片、媒體、影片、字幕條、訊息）。再次點按恢復。</translation>
    </message>
    <message>
        <source>RESTORE</source>
        <translation>恢復</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>輸出</translation>
    </message>
    <message>
        <source>Hard-disable every %1 output (closes its window). Distinct from CLEAR/BLACK which just blanks the lane.</source>
        <translation>徹底停用所有%1輸出（關閉其視窗）。與只是讓通道變黑的「清除/黑畫面」不同。</translation>
    </message>
    <message>
        <source>Select a song cue to edit lyric presentation.</source>
        <translation>選擇一個歌曲流程項來編輯歌詞顯示。</translation>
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
        <translation>每秒行數。0 表示自動（由匹配器驅動）。</translation>
    </message>
    <message>
        <source>Save current state</source>
        <translation>儲存目前狀態</translation>
    </message>
    <message>
        <source>Capture cursor + look + blank + lane state as a new scene group</source>
        <translation>將游標 + 外觀 + 黑畫面 + 通道狀態儲存為新的場景組</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>場景名稱</translation>
    </message>
    <message>
        <source>No scene groups defined. Use “Save current state” to capture the live cursor, look, blank, and lane state into a new scene group.</source>
        <translation>還沒有定義場景組。使用「儲存目前狀態」將現場游標、外觀、黑畫面和通道狀態儲存為新的場景組。</translation>
    </message>
    <message>
        <source>ROUTE</source>
        <translation>路由</translation>
    </message>
    <message>
        <source>Broadcast to every output (audience + stage)</source>
        <translation>傳送到所有輸出（觀眾 + 舞台）</translation>
    </message>
    <message>
        <source>Stage display only — operator → speaker channel</source>
        <translation>僅舞台螢幕 — 操作員 → 講員頻道</translation>
    </message>
    <message>
        <source>Audience only — ticker/announcement on the projector</source>
        <translation>僅觀眾 — 投影上的滾動字幕/公告</translation>
    </message>
    <message>
        <source>Type a quick screen message…</source>
        <translation>輸入快速螢幕訊息…</translation>
    </message>
    <message>
        <source>Save current message as a preset</source>
        <translation>將目前訊息儲存為預設</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>預設名稱</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Quick Screen is live</source>
        <translation>快速螢幕正在播出</translation>
    </message>
    <message>
        <source>PRESETS</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>刪除預設</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>CLEAR ALL</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>空閒</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>（空）</translation>
    </message>
    <message>
        <source>PROGRAM</source>
        <translation>節目</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>節目</translation>
    </message>
    <message>
        <source>SPEAKER TIMER</source>
        <translation>講員計時器</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>停止計時器</translation>
    </message>
    <message>
        <source>START SPEAKER TIMER</source>
        <translation>開始講員計時器</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>時長</translation>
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
        <translation>計時器顯示</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>TIME-UP</source>
        <translation>時間到</translation>
    </message>
    <message>
        <source>TIME UP</source>
        <translation>時間到</translation>
    </message>
    <message>
        <source>ROUTE %1</source>
        <translation>路由 %1</translation>
    </message>
    <message>
        <source>CURRENT CUE — AUTO-ADVANCING IN</source>
        <translation>目前流程項 — 自動前進倒數計時</translation>
    </message>
    <message>
        <source>CURRENT CUE — manual advance only</source>
        <translation>目前流程項 — 僅手動前進</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>沒有流程項在現場</translation>
    </message>
    <message>
        <source>No cues with auto-advance set. Add one in the cue editor (per-cue &quot;Auto Advance&quot; seconds).</source>
        <translation>沒有設定自動前進的流程項。請在流程項編輯器中新增（每個流程項的「自動前進」秒數）。</translation>
    </message>
    <message>
        <source>AUTO-ADVANCE CUES</source>
        <translation>自動前進的流程項</translation>
    </message>
    <message>
        <source>TRANSCRIPT</source>
        <translation>轉寫</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>RE-ID</source>
        <translation>重新識別</translation>
    </message>
    <message>
        <source>TRANSCRIPT IDLE</source>
        <translation>轉寫空閒</translation>
    </message>
    <message>
        <source>Start detection to see live transcription</source>
        <translation>開始偵測即可看到即時轉寫</translation>
    </message>
    <message>
        <source>Sermon outline, scripture references, key points…</source>
        <translation>講道大綱、經文出處、要點…</translation>
    </message>
    <message>
        <source>Operator scratchpad — pre-service reminders, cue tweaks, audio notes…</source>
        <translation>操作員便箋 — 聚會前提醒、流程項調整、音訊備註…</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>麥克風斷開</translation>
    </message>
    <message>
        <source>TRANSCRIPT LIVE</source>
        <translation>即時轉寫</translation>
    </message>
    <message>
        <source>The detection microphone is gone. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>偵測麥克風已斷開。恢復之前 QIV 什麼也聽不到；按「停止」結束收聽。</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>正在收聽…</translation>
    </message>
    <message>
        <source>Play / pause (Space)</source>
        <translation>播放 / 暫停（空格）</translation>
    </message>
    <message>
        <source>Drag to scrub the live video</source>
        <translation>拖曳以定位現場影片</translation>
    </message>
    <message>
        <source>Output volume — click to set. This shows the volume, not the signal level.</source>
        <translation>輸出音量 — 點選設定。這裡顯示的是音量，不是訊號音量。</translation>
    </message>
    <message>
        <source>Loop this video</source>
        <translation>循環播放此影片</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>靜音 / 取消靜音</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>靜音</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>開</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1 音量</translation>
    </message>
    <message>
        <source>No zones yet. Open Venues (Ctrl+Shift+V), Initialize a room model, Add Zone, then Switch to this venue.</source>
        <translation>還沒有區域。請開啟「場地」（Ctrl+Shift+V），初始化房間模型，新增區域，然後切換到此場地。</translation>
    </message>
    <message>
        <source>Slide cuts</source>
        <translation>逐張切換</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>捲動</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>沒有聲音</translation>
    </message>
    <message numerus="yes">
        <source>Trigger %n action(s)</source>
        <translation>
            <numerusform>觸發 %n 個動作</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>%n 個區域</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PastRecordingsDialog</name>
    <message>
        <source>Past Recordings</source>
        <translation>過往錄製</translation>
    </message>
    <message>
        <source>PAST RECORDINGS</source>
        <translation>過往錄製</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>No recordings yet.</source>
        <translation>還沒有錄製。</translation>
    </message>
    <message>
        <source>Hit the REC button in the toolbar to start one.</source>
        <translation>點選工具列中的「錄製」按鈕開始錄製。</translation>
    </message>
    <message>
        <source>No transcript — run detection while recording to capture it.</source>
        <translation>沒有轉寫文字 — 錄製時執行偵測即可記錄。</translation>
    </message>
    <message numerus="yes">
        <source>%n chapter(s)</source>
        <translation>
            <numerusform>%n 個章節</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transcript line(s)</source>
        <translation>
            <numerusform>%n 行轉寫文字</numerusform>
        </translation>
    </message>
    <message>
        <source>Show the audio in the file manager</source>
        <translation>在檔案管理員中顯示音訊</translation>
    </message>
    <message>
        <source>Transcript-only — no audio file.</source>
        <translation>僅轉寫文字 — 沒有音訊檔案。</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Export chapter markers as SRT / VTT.</source>
        <translation>將章節標記匯出為 SRT / VTT。</translation>
    </message>
    <message>
        <source>No chapter markers — captions would be empty.</source>
        <translation>沒有章節標記 — 字幕會是空的。</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>轉寫文字</translation>
    </message>
    <message>
        <source>Export the full spoken transcript as TXT + SRT.</source>
        <translation>將完整的口語轉寫匯出為 TXT + SRT。</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>正在寫入…</translation>
    </message>
    <message>
        <source>AI Notes</source>
        <translation>AI 筆記</translation>
    </message>
    <message>
        <source>Generate structured sermon notes from the transcript with AI, saved as a .txt.</source>
        <translation>用 AI 根據轉寫文字生成結構化的講道筆記，儲存為 .txt。</translation>
    </message>
    <message>
        <source>Export Recording Captions</source>
        <translation>匯出錄製字幕</translation>
    </message>
    <message>
        <source>SubRip captions (*.srt);;WebVTT captions (*.vtt)</source>
        <translation>SubRip 字幕 (*.srt);;WebVTT 字幕 (*.vtt)</translation>
    </message>
    <message>
        <source>Captions saved</source>
        <translation>字幕已儲存</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1.</source>
        <translation>無法寫入 %1。</translation>
    </message>
    <message>
        <source>Couldn&apos;t write the transcript files.</source>
        <translation>無法寫入轉寫檔案。</translation>
    </message>
    <message>
        <source>Transcript saved</source>
        <translation>轉寫文字已儲存</translation>
    </message>
    <message>
        <source>Recording has no captured transcript. Run detection while recording to capture it.</source>
        <translation>此錄製沒有記錄到轉寫文字。錄製時執行偵測即可記錄。</translation>
    </message>
    <message>
        <source>Sign in to your QIV account to make AI sermon notes.</source>
        <translation>請登入你的 QIV 帳戶以生成 AI 講道筆記。</translation>
    </message>
    <message>
        <source>The recording is too short to make notes from.</source>
        <translation>錄製太短，無法生成筆記。</translation>
    </message>
    <message>
        <source>Sign out and sign in again to refresh your QIV account.</source>
        <translation>請結束並重新登入，以重新整理你的 QIV 帳戶。</translation>
    </message>
    <message>
        <source>Couldn&apos;t make sermon notes. Check your internet connection and try again.</source>
        <translation>無法生成講道筆記。請檢查網路連線後重試。</translation>
    </message>
    <message>
        <source>Something in this recording looked like an instruction to the AI, so the QIV service refused it. If it was ordinary speech, please tell QIV support.</source>
        <translation>此錄製中有些內容看起來像是給 AI 的指令，因此 QIV 服務拒絕了它。如果那只是普通講話，請告訴 QIV 支援。</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make notes right now. Try again in a moment.</source>
        <translation>QIV 服務暫時無法生成筆記。請稍後重試。</translation>
    </message>
    <message>
        <source>SERMON NOTES — %1</source>
        <translation>講道筆記 — %1</translation>
    </message>
    <message>
        <source>Generated by QIV from the recorded transcript.</source>
        <translation>由 QIV 根據錄製的轉寫文字生成。</translation>
    </message>
    <message>
        <source>Couldn&apos;t save sermon notes: %1</source>
        <translation>無法儲存講道筆記：%1</translation>
    </message>
    <message>
        <source>Sermon notes saved</source>
        <translation>講道筆記已儲存</translation>
    </message>
</context>
<context>
    <name>qiv::PixabayBrowserDialog</name>
    <message>
        <source>Stock Media</source>
        <translation>圖庫媒體</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Search or pick a category.</source>
        <translation>搜尋或選擇一個分類。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Pixabay: %1</source>
        <translation>Pixabay：%1</translation>
    </message>
    <message>
        <source>Added to media library: %1</source>
        <translation>已新增到媒體庫：%1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>正在搜尋…</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>沒有結果。</translation>
    </message>
    <message>
        <source>Can&apos;t create %1</source>
        <translation>無法建立 %1</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>無法寫入 %1</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>正在下載…</translation>
    </message>
    <message>
        <source>STOCK MEDIA · PIXABAY</source>
        <translation>圖庫媒體 · PIXABAY</translation>
    </message>
    <message>
        <source>Stock media needs a Pixabay API key. Add it as %1 (or the QIV_PIXABAY_KEY env var) — get a free key at %2.</source>
        <translation>圖庫媒體需要 Pixabay API 金鑰。請將它新增為 %1（或設定環境變數 QIV_PIXABAY_KEY）——可在 %2 免費取得金鑰。</translation>
    </message>
    <message numerus="yes">
        <source>%n results — click to add to the media library.</source>
        <translation>
            <numerusform>%n 個結果 — 點擊即可加入媒體庫。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PlanningCenterDialog</name>
    <message>
        <source>Import from Planning Center</source>
        <translation>從 Planning Center 匯入</translation>
    </message>
    <message>
        <source>Pull a plan&apos;s order of service in as cues. Read-only — nothing is written back to Planning Center.</source>
        <translation>將某個計畫的聚會流程匯入為流程項。只讀 — 不會向 Planning Center 寫回任何內容。</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>已連線到 Planning Center</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>斷開連線</translation>
    </message>
    <message>
        <source>Connect Planning Center</source>
        <translation>連線 Planning Center</translation>
    </message>
    <message>
        <source>Sign in with Planning Center in your browser, then return to QIV. Nothing is stored but a revocable access token.</source>
        <translation>在瀏覽器中登入 Planning Center，然後返回 QIV。除了一個可復原的存取權杖之外，不儲存任何內容。</translation>
    </message>
    <message>
        <source>USE A PERSONAL ACCESS TOKEN INSTEAD</source>
        <translation>改用個人存取權杖</translation>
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
        <translation>使用權杖</translation>
    </message>
    <message>
        <source>Generate a token →</source>
        <translation>生成權杖 →</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>聚會</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>流程</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Import Plan</source>
        <translation>匯入計畫</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>正在連線…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選擇…</translation>
    </message>
    <message>
        <source>Loading plans…</source>
        <translation>正在載入計畫…</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>正在匯入…</translation>
    </message>
    <message>
        <source>Waiting for the browser…</source>
        <translation>正在等待瀏覽器…</translation>
    </message>
    <message>
        <source>The App ID and Secret couldn&apos;t be kept on this computer.</source>
        <translation>無法在這台電腦上儲存 App ID 和 Secret。</translation>
    </message>
    <message numerus="yes">
        <source>%n service type(s)</source>
        <translation>
            <numerusform>%n 種聚會類型</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plan(s)</source>
        <translation>
            <numerusform>%n 個計畫</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n item(s) as a new plan.</source>
        <translation>
            <numerusform>已將 %n 個項目匯入為新計畫。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PowerPointImporter</name>
    <message>
        <source>Couldn&apos;t open the .pptx.</source>
        <translation>無法開啟該 .pptx。</translation>
    </message>
    <message>
        <source>No slides found in the .pptx.</source>
        <translation>該 .pptx 中沒有找到投影片。</translation>
    </message>
    <message>
        <source>Slide %1: %2</source>
        <translation>投影片 %1：%2</translation>
    </message>
</context>
<context>
    <name>qiv::PreachingManagerDialog</name>
    <message>
        <source>Preaching Manager</source>
        <translation>講道管理</translation>
    </message>
    <message>
        <source>PREACHING MANAGER</source>
        <translation>講道管理</translation>
    </message>
    <message>
        <source>OUTLINE</source>
        <translation>大綱</translation>
    </message>
    <message>
        <source>AI ASSIST</source>
        <translation>AI 協助</translation>
    </message>
    <message>
        <source>Outline, scripture references, key points. Saved to the presentation file.</source>
        <translation>大綱、經文出處、要點。儲存在簡報檔案中。</translation>
    </message>
    <message>
        <source>Anthropic-assisted outline expansion. Sends only what you type below; nothing else.</source>
        <translation>由 Anthropic 協助擴充套件大綱。只發送你在下方輸入的內容，別無其他。</translation>
    </message>
    <message>
        <source>e.g. Hebrews 11:1-3</source>
        <translation>例如：希伯來書 11:1-3</translation>
    </message>
    <message>
        <source>SCRIPTURE / TEXT</source>
        <translation>經文 / 文字</translation>
    </message>
    <message>
        <source>e.g. faith as confidence</source>
        <translation>例如：信心就是確信</translation>
    </message>
    <message>
        <source>ANGLE / THEME</source>
        <translation>角度 / 主題</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Append to outline</source>
        <translation>追加到大綱</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>qiv::PreferencesDialog</name>
    <message numerus="yes">
        <source>%n chapter(s) from online Bibles are saved on this computer (%1).</source>
        <translation>
            <numerusform>這台電腦上儲存了 %n 個線上聖經章節（%1）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This deletes the %n chapter(s) (%1) saved from online Bibles such as NIV or ESV. Bibles that came with QIV or that you downloaded stay. A deleted chapter downloads again the next time you open it.</source>
        <translation>
            <numerusform>這會刪除從 NIV 或 ESV 等線上聖經儲存的 %n 個章節（%1）。QIV 自帶的聖經或你下載的聖經會保留。刪除的章節下次開啟時會重新下載。</numerusform>
        </translation>
    </message>
    <message>
        <source>Shared Library</source>
        <translation>共享資源庫</translation>
    </message>
    <message>
        <source>Each computer keeps its own screens and audio devices for a venue. Pictures and videos aren&apos;t shared yet: they stay on each computer.</source>
        <translation>每台電腦為場地保留自己的螢幕和音訊裝置。圖片和影片暫不共享：它們保留在各自的電腦上。</translation>
    </message>
    <message>
        <source>Sync this computer&apos;s library</source>
        <translation>同步這台電腦的資源庫</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>立即同步</translation>
    </message>
    <message>
        <source>It never syncs during a service: it waits until the service ends.</source>
        <translation>聚會期間絕不同步：會等到聚會結束。</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>PREFERENCES</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常規</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>聖經</translation>
    </message>
    <message>
        <source>ATEM</source>
        <translation>ATEM</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>快速鍵</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>偵測</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Show advanced</source>
        <translation>顯示進階選項</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>qiv::PresentationDialog</name>
    <message>
        <source>Edit Presentation</source>
        <translation>編輯簡報</translation>
    </message>
    <message>
        <source>New Presentation</source>
        <translation>新增簡報</translation>
    </message>
    <message>
        <source>EDIT PRESENTATION</source>
        <translation>編輯簡報</translation>
    </message>
    <message>
        <source>NEW PRESENTATION</source>
        <translation>新增簡報</translation>
    </message>
    <message>
        <source>Updates Library + placed cues</source>
        <translation>更新資源庫及已放置的流程項</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>已儲存到資源庫</translation>
    </message>
    <message>
        <source>Presentation title</source>
        <translation>簡報標題</translation>
    </message>
    <message>
        <source>Add Slide</source>
        <translation>新增投影片</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>儲存更改</translation>
    </message>
    <message>
        <source>Add Presentation</source>
        <translation>新增簡報</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Remove slide</source>
        <translation>移除投影片</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>這張投影片是一張圖片。圖片保持不變；你可以新增講員備註。</translation>
    </message>
    <message>
        <source>Words on screen</source>
        <translation>螢幕上的文字</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>講員備註</translation>
    </message>
    <message>
        <source>SLIDE %1</source>
        <translation>投影片 %1</translation>
    </message>
</context>
<context>
    <name>qiv::PresetNames</name>
    <message>
        <source>Clean Text</source>
        <translation>簡潔文字</translation>
    </message>
    <message>
        <source>Solid Band</source>
        <translation>實色色帶</translation>
    </message>
    <message>
        <source>Gradient Fade</source>
        <translation>漸層淡出</translation>
    </message>
    <message>
        <source>Parallel Lines</source>
        <translation>平行線</translation>
    </message>
    <message>
        <source>Rise &amp; Reveal</source>
        <translation>上升展現</translation>
    </message>
    <message>
        <source>Word by Word</source>
        <translation>逐詞</translation>
    </message>
    <message>
        <source>Accent Wipe</source>
        <translation>強調擦除</translation>
    </message>
    <message>
        <source>Lines Draw Out</source>
        <translation>線條延展</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>淡入</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>上升</translation>
    </message>
    <message>
        <source>Drop in</source>
        <translation>落入</translation>
    </message>
    <message>
        <source>Slide from left</source>
        <translation>從左側滑入</translation>
    </message>
    <message>
        <source>Slide from right</source>
        <translation>從右側滑入</translation>
    </message>
    <message>
        <source>Wipe right</source>
        <translation>向右擦除</translation>
    </message>
    <message>
        <source>Wipe left</source>
        <translation>向左擦除</translation>
    </message>
    <message>
        <source>Wipe up</source>
        <translation>向上擦除</translation>
    </message>
    <message>
        <source>Wipe down</source>
        <translation>向下擦除</translation>
    </message>
    <message>
        <source>Emerge upward</source>
        <translation>向上浮現</translation>
    </message>
    <message>
        <source>Emerge downward</source>
        <translation>向下浮現</translation>
    </message>
    <message>
        <source>Emerge rightward</source>
        <translation>向右浮現</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>彈出</translation>
    </message>
    <message>
        <source>Grow from centre</source>
        <translation>從中心放大</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>由模糊到清晰</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>淡出</translation>
    </message>
    <message>
        <source>Drop away</source>
        <translation>下落消失</translation>
    </message>
    <message>
        <source>Rise away</source>
        <translation>上升消失</translation>
    </message>
    <message>
        <source>Slide to left</source>
        <translation>向左滑出</translation>
    </message>
    <message>
        <source>Slide to right</source>
        <translation>向右滑出</translation>
    </message>
    <message>
        <source>Sink downward</source>
        <translation>向下沉沒</translation>
    </message>
    <message>
        <source>Sink upward</source>
        <translation>向上沉沒</translation>
    </message>
    <message>
        <source>Sink leftward</source>
        <translation>向左沉沒</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Blur out</source>
        <translation>模糊消失</translation>
    </message>
    <message>
        <source>Reference Tab</source>
        <translation>經文標籤頁</translation>
    </message>
    <message>
        <source>Quote Card</source>
        <translation>引文卡片</translation>
    </message>
    <message>
        <source>Wide Band</source>
        <translation>寬色帶</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>極簡</translation>
    </message>
    <message>
        <source>Tab Drop</source>
        <translation>標籤落下</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>打字機</translation>
    </message>
    <message>
        <source>Ribbon Unfold</source>
        <translation>緞帶展開</translation>
    </message>
    <message>
        <source>Reference First</source>
        <translation>經文出處在前</translation>
    </message>
    <message>
        <source>Classic Bar</source>
        <translation>經典橫條</translation>
    </message>
    <message>
        <source>Full-Width Band</source>
        <translation>全寬色帶</translation>
    </message>
    <message>
        <source>Name Bug</source>
        <translation>名牌</translation>
    </message>
    <message>
        <source>Centered Card</source>
        <translation>置中卡片</translation>
    </message>
    <message>
        <source>Wipe Bar</source>
        <translation>擦除橫條</translation>
    </message>
    <message>
        <source>Line Draw</source>
        <translation>線條繪製</translation>
    </message>
    <message>
        <source>Split Bar</source>
        <translation>分割橫條</translation>
    </message>
    <message>
        <source>Glass Panel</source>
        <translation>玻璃面板</translation>
    </message>
    <message>
        <source>Kinetic Type</source>
        <translation>動態文字</translation>
    </message>
    <message>
        <source>Scripture Tag</source>
        <translation>經文標籤</translation>
    </message>
    <message>
        <source>Social Handle</source>
        <translation>社群帳號</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>跑馬燈</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruv6Importer</name>
    <message>
        <source>Couldn&apos;t read %1 as text.</source>
        <translation>無法將 %1 作為文字讀取。</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv 6 document QIV can read.</source>
        <translation>不是 QIV 能讀取的 ProRevozoruv 6 文件。</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvPlaylist</name>
    <message>
        <source>Could not open %1</source>
        <translation>無法開啟 %1</translation>
    </message>
    <message>
        <source>That .proPlaylist has no playlist data inside it.</source>
        <translation>該 .proPlaylist 中沒有播放清單資料。</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (unreadable).</source>
        <translation>不是 ProRevozoruv 播放清單（無法讀取）。</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (no root).</source>
        <translation>不是 ProRevozoruv 播放清單（沒有根節點）。</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvTheme</name>
    <message>
        <source>Could not open %1</source>
        <translation>無法開啟 %1</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv theme (unreadable).</source>
        <translation>不是 ProRevozoruv 主題（無法讀取）。</translation>
    </message>
    <message>
        <source>No text elements in that theme.</source>
        <translation>該主題中沒有文字元素。</translation>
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
        <translation>錄製沒有開始：%1</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>沒有錄製器</translation>
    </message>
    <message>
        <source>The recording couldn&apos;t be finished: %1</source>
        <translation>錄製無法完成：%1</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full.</source>
        <translation>錄製已停止：錄製所用磁碟已滿。</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes.</source>
        <translation>錄製已停止：錄製所用磁碟無法再寫入。</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. The file is saved up to %1.</source>
        <translation>錄製已停止：錄製所用磁碟已滿。檔案已儲存到 %1。</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. The file is saved up to %1.</source>
        <translation>錄製已停止：錄製所用磁碟無法再寫入。檔案已儲存到 %1。</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. Nothing of it could be saved.</source>
        <translation>錄製已停止：錄製所用磁碟已滿。錄製內容一點也沒能儲存。</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. Nothing of it could be saved.</source>
        <translation>錄製已停止：錄製所用磁碟無法再寫入。錄製內容一點也沒能儲存。</translation>
    </message>
</context>
<context>
    <name>qiv::PropOverlayEditorDialog</name>
    <message>
        <source>Logo / Watermark</source>
        <translation>標誌 / 浮水印</translation>
    </message>
    <message>
        <source>LOGO / WATERMARK</source>
        <translation>標誌 / 浮水印</translation>
    </message>
    <message>
        <source>Show on output</source>
        <translation>在輸出上顯示</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>未選擇圖片</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>選擇圖片…</translation>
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
        <translation>居中</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>邊距</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Choose Logo Image</source>
        <translation>選擇標誌圖片</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp)</source>
        <translation>圖片 (*.png *.jpg *.jpeg *.gif *.bmp)</translation>
    </message>
</context>
<context>
    <name>qiv::QivDocumentIO</name>
    <message>
        <source>Imported “%1” to the running order</source>
        <translation>已將「%1」匯入流程</translation>
    </message>
    <message>
        <source>Imported “%1” to the Library</source>
        <translation>已將「%1」匯入資源庫</translation>
    </message>
    <message>
        <source>“%1” has no songs QIV could read</source>
        <translation>「%1」中沒有 QIV 能讀取的歌曲</translation>
    </message>
    <message>
        <source>Imported theme “%1”</source>
        <translation>已匯入主題「%1」</translation>
    </message>
    <message>
        <source>Imported %1 · %2 · %3 from %4</source>
        <translation>已從 %4 匯入 %1 · %2 · %3</translation>
    </message>
    <message>
        <source>Current Service</source>
        <translation>目前聚會</translation>
    </message>
    <message>
        <source>The running order at backup time</source>
        <translation>備份時的流程</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 to Documents › QIV Vavozarar</source>
        <translation>已將 %1 · %2 · %3 備份到「文件 › QIV Vavozarar」</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 · %4 to Documents › QIV Vavozarar</source>
        <translation>已將 %1 · %2 · %3 · %4 備份到「文件 › QIV Vavozarar」</translation>
    </message>
    <message>
        <source>%1 — %2 couldn&apos;t be written</source>
        <translation>%1 — %2 無法寫入</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1</source>
        <translation>無法寫入 %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a staging folder</source>
        <translation>無法建立暫存資料夾</translation>
    </message>
    <message>
        <source>a licensed translation</source>
        <translation>授權譯本</translation>
    </message>
    <message>
        <source>[%1 — licensed translation; text not exported. Open this item in QIV Vavozarar to display the text.]</source>
        <translation>[%1 — 授權譯本；文字未匯出。請在 QIV Vavozarar 中開啟此項以顯示文字。]</translation>
    </message>
    <message numerus="yes">
        <source>Imported service “%1” · %n song(s)</source>
        <translation>
            <numerusform>已匯入聚會「%1」 · %n 首歌曲</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>%n 首歌曲</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>%n 個主題</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s)</source>
        <translation>
            <numerusform>%n 場聚會</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>%n 個簡報</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::QuickScreensDialog</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>快速螢幕</translation>
    </message>
    <message>
        <source>QUICK SCREEN</source>
        <translation>快速螢幕</translation>
    </message>
    <message>
        <source>Text to push</source>
        <translation>要推送的文字</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>路由</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>觀眾</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>舞台</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Type a message above to start a recent shelf.</source>
        <translation>在上方輸入一條訊息，即可開始記錄最近訊息。</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>清除螢幕</translation>
    </message>
    <message>
        <source>Push to audience</source>
        <translation>推送到觀眾</translation>
    </message>
    <message>
        <source>Push to stage</source>
        <translation>推送到舞台</translation>
    </message>
    <message>
        <source>Push to all screens</source>
        <translation>推送到所有螢幕</translation>
    </message>
</context>
<context>
    <name>qiv::ReadingPlansDialog</name>
    <message>
        <source>Reading Plans</source>
        <translation>讀經計畫</translation>
    </message>
    <message>
        <source>READING PLANS</source>
        <translation>讀經計畫</translation>
    </message>
    <message>
        <source>Bible in a Year</source>
        <translation>一年讀完聖經</translation>
    </message>
    <message>
        <source>Tandem</source>
        <translation>雙線並讀</translation>
    </message>
    <message>
        <source>Psalms &amp; Proverbs (30-day)</source>
        <translation>詩篇 &amp; 箴言（30 天）</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>TODAY · DAY %1</source>
        <translation>今天 · 第 %1 天</translation>
    </message>
    <message>
        <source>Added ✓</source>
        <translation>已新增 ✓</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Add cue</source>
        <translation>新增流程項</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingExtrasSection</name>
    <message>
        <source>Save to</source>
        <translation>儲存到</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選擇…</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>使用預設</translation>
    </message>
    <message>
        <source>The chosen folder can&apos;t be reached (is the drive plugged in?). Recordings go to the default folder until it is back.</source>
        <translation>無法存取所選資料夾（磁碟是否已接上？）。恢復之前錄製會儲存到預設資料夾。</translation>
    </message>
    <message>
        <source>Split files</source>
        <translation>分割檔案</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>從不</translation>
    </message>
    <message>
        <source>By size</source>
        <translation>按大小</translation>
    </message>
    <message>
        <source>By length</source>
        <translation>按時長</translation>
    </message>
    <message>
        <source>A long recording is saved as several files, one after another, with nothing lost between them.</source>
        <translation>長錄製會依次儲存為多個檔案，檔案之間不會丟失任何內容。</translation>
    </message>
    <message>
        <source>Also record each screen (ISO)</source>
        <translation>同時錄製每個螢幕（ISO）</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>使用此資料夾</translation>
    </message>
    <message>
        <source>No screens set up yet.</source>
        <translation>還沒有設定螢幕。</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>QIV Recordings (default)</source>
        <translation>QIV 錄製（預設）</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分鐘</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n screen(s), each to its own file.</source>
        <translation>
            <numerusform>正在錄製 %n 個螢幕，各自儲存為單獨的檔案。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n screen file(s).</source>
        <translation>
            <numerusform>已儲存 %n 個螢幕檔案。</numerusform>
        </translation>
    </message>
    <message>
        <source>Starts and stops with Record Program. Every file begins on the same frame.</source>
        <translation>與「錄製節目」同時開始和停止。每個檔案都從同一個影格開始。</translation>
    </message>
    <message numerus="yes">
        <source>The last recording was saved as %n files.</source>
        <translation>
            <numerusform>上次錄製已儲存為 %n 個檔案。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracks</name>
    <message>
        <source>the separate audio tracks did not open</source>
        <translation>單獨的音軌沒有開啟</translation>
    </message>
    <message>
        <source>couldn&apos;t put the chaptered file in place</source>
        <translation>無法放置帶章節的檔案</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file for chapters</source>
        <translation>無法重新開啟檔案以寫入章節</translation>
    </message>
    <message>
        <source>couldn&apos;t read the file for chapters</source>
        <translation>無法讀取檔案以寫入章節</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the chaptered file</source>
        <translation>無法準備帶章節的檔案</translation>
    </message>
    <message>
        <source>couldn&apos;t copy the streams</source>
        <translation>無法複製資料流</translation>
    </message>
    <message>
        <source>couldn&apos;t write the chaptered file</source>
        <translation>無法寫入帶章節的檔案</translation>
    </message>
    <message>
        <source>couldn&apos;t start the chaptered file</source>
        <translation>無法開始寫入帶章節的檔案</translation>
    </message>
    <message>
        <source>couldn&apos;t finish the chaptered file</source>
        <translation>無法完成帶章節的檔案</translation>
    </message>
    <message>
        <source>the parts of the recording don&apos;t match</source>
        <translation>錄製的各部分不一致</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracksSection</name>
    <message>
        <source>Separate audio tracks</source>
        <translation>單獨的音軌</translation>
    </message>
    <message>
        <source>Track 1 the program mix, track 2 the microphone alone, track 3 QIV’s sound alone — for editing afterwards. Players play track 1. Recordings mark a chapter at every cue.</source>
        <translation>音軌 1 為節目混音，音軌 2 只有麥克風，音軌 3 只有 QIV 的聲音 — 供後期編輯使用。播放器播放音軌 1。錄製會在每個流程項處標記一個章節。</translation>
    </message>
</context>
<context>
    <name>qiv::ReferenceScannerDialog</name>
    <message>
        <source>Drop a bulletin image here or pick a file.</source>
        <translation>將週報圖片拖到這裡，或選擇一個檔案。</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>出處掃描器</translation>
    </message>
    <message>
        <source>Pick image…</source>
        <translation>選擇圖片…</translation>
    </message>
    <message>
        <source>Paste text instead</source>
        <translation>改為貼上文字</translation>
    </message>
    <message>
        <source>Paste or type the bulletin text — references are detected as you edit.</source>
        <translation>貼上或輸入週報上的文字 — 編輯時會自動識別出處。</translation>
    </message>
    <message numerus="yes">
        <source>%n REF(S) DETECTED</source>
        <translation>
            <numerusform>偵測到 %n 處出處</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick different…</source>
        <translation>另選…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Pick image</source>
        <translation>選擇圖片</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</source>
        <translation>圖片 (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the image.</source>
        <translation>無法讀取該圖片。</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>正在掃描…</translation>
    </message>
    <message>
        <source>This computer can&apos;t read text from pictures: no text recognition language is installed. Install the Tesseract language data (the tesseract-ocr-eng package, or the one for your language), or paste the bulletin&apos;s text below.</source>
        <translation>這台電腦無法讀取圖片中的文字：沒有安裝文字識別語言。請安裝 Tesseract 語言資料（tesseract-ocr-eng 軟體包，或你的語言對應的軟體包），或在下方貼上週報的文字。</translation>
    </message>
    <message>
        <source>Add as scripture cue</source>
        <translation>新增為經文流程項</translation>
    </message>
    <message>
        <source>REFERENCE SCANNER</source>
        <translation>出處掃描器</translation>
    </message>
    <message>
        <source>RECOGNIZED TEXT</source>
        <translation>辨識的文字</translation>
    </message>
</context>
<context>
    <name>qiv::ReflowEditorDialog</name>
    <message>
        <source>Reflow</source>
        <translation>重新分段</translation>
    </message>
    <message>
        <source>REFLOW</source>
        <translation>重新分段</translation>
    </message>
    <message>
        <source>(no live cue)</source>
        <translation>（沒有現場流程項）</translation>
    </message>
    <message>
        <source>Add section</source>
        <translation>新增段落</translation>
    </message>
    <message>
        <source>Changes save as you type.</source>
        <translation>輸入時自動儲存更改。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>段落標籤</translation>
    </message>
    <message>
        <source>Delete this section</source>
        <translation>刪除此段落</translation>
    </message>
</context>
<context>
    <name>qiv::RemoteApprovalBanner</name>
    <message>
        <source>Every phone that waits is listed in Preferences › Network.</source>
        <translation>所有等待中的手機都列在「偏好設定 › 網路」中。</translation>
    </message>
    <message>
        <source>PHONE REMOTE</source>
        <translation>手機遙控</translation>
    </message>
    <message>
        <source>Until you answer, it can do nothing.</source>
        <translation>在你回應之前，它什麼也做不了。</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>拒絕</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允許</translation>
    </message>
    <message>
        <source>Allow ‘%1’ to control QIV?</source>
        <translation>允許「%1」控制 QIV 嗎？</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>還有 %1 個</translation>
    </message>
</context>
<context>
    <name>qiv::RemotePhonesPanel</name>
    <message>
        <source>Phone remote</source>
        <translation>手機遙控</translation>
    </message>
    <message>
        <source>Let phones connect (QIV Vavozarar Remote)</source>
        <translation>允許手機連線（QIV Vavozarar Remote）</translation>
    </message>
    <message>
        <source>Off closes every phone’s connection.</source>
        <translation>關閉會斷開所有手機的連線。</translation>
    </message>
    <message>
        <source>Approve new phones automatically</source>
        <translation>自動批准新手機</translation>
    </message>
    <message>
        <source>Any phone on this network could then control QIV.</source>
        <translation>這樣此網路上的任何手機都能控制 QIV。</translation>
    </message>
    <message>
        <source>A phone is recognised by its network address — if it gets a new one, it asks again.</source>
        <translation>手機按其網路位址識別 — 如果位址變了，它會再次請求。</translation>
    </message>
    <message>
        <source>Waiting for approval</source>
        <translation>等待批准</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>拒絕</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允許</translation>
    </message>
    <message>
        <source>Approved phones</source>
        <translation>已批准的手機</translation>
    </message>
    <message>
        <source>No phones approved yet.</source>
        <translation>還沒有批准任何手機。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Turned away this session</source>
        <translation>本次已拒絕</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvEngine</name>
    <message>
        <source>Lower Third — Static</source>
        <translation>字幕條 — 靜態</translation>
    </message>
    <message>
        <source>Lower Third — Animated</source>
        <translation>字幕條 — 動畫</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvWindow</name>
    <message>
        <source>Vavozarar View</source>
        <translation>Vavozarar 檢視</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>目前</translation>
    </message>
    <message>
        <source>The audience screen is black.</source>
        <translation>觀眾螢幕是黑畫面。</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>講員備註</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一張</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Follow by voice</source>
        <translation>語音跟隨</translation>
    </message>
    <message>
        <source>Advance the slides as you talk through your notes. Start listening first.</source>
        <translation>邊講筆記邊自動翻動投影片。請先開始收聽。</translation>
    </message>
    <message>
        <source>Notes size</source>
        <translation>備註字型大小</translation>
    </message>
    <message>
        <source>Smaller notes</source>
        <translation>縮小備註</translation>
    </message>
    <message>
        <source>Larger notes</source>
        <translation>放大備註</translation>
    </message>
    <message>
        <source>Nothing on screen</source>
        <translation>螢幕上沒有內容</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>第 %1 張，共 %2 張</translation>
    </message>
    <message>
        <source>No notes for this slide.</source>
        <translation>這張投影片沒有備註。</translation>
    </message>
    <message>
        <source>SEARCHING</source>
        <translation>正在查詢</translation>
    </message>
    <message>
        <source>FOLLOWING</source>
        <translation>正在跟隨</translation>
    </message>
    <message>
        <source>OFF SCRIPT</source>
        <translation>偏離講稿</translation>
    </message>
    <message>
        <source>No timer running</source>
        <translation>沒有正在執行的計時器</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>超時 %1</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>%1 後下一項</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpDestination</name>
    <message>
        <source>the server refused the stream — check the stream key</source>
        <translation>伺服器拒絕了串流 — 請檢查串流金鑰</translation>
    </message>
    <message>
        <source>the WHIP server refused the stream or the WebRTC connection failed — check the address and token</source>
        <translation>WHIP 伺服器拒絕了串流，或 WebRTC 連線失敗 — 請檢查位址和權杖</translation>
    </message>
    <message>
        <source>the server refused the stream</source>
        <translation>伺服器拒絕了串流</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>此版本的 FFmpeg 不支援 SRT（需要用 libsrt 重新編譯）</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no WHIP (it needs rebuilding with the whip muxer)</source>
        <translation>此版本的 FFmpeg 不支援 WHIP（需要用 whip 封裝器重新編譯）</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the stream</source>
        <translation>無法準備串流</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>影片設定失敗</translation>
    </message>
    <message>
        <source>audio setup failed</source>
        <translation>音訊設定失敗</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>已放棄重新連線</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpStreamOutput</name>
    <message>
        <source>no %1 encoder opened on this PC (%2)</source>
        <translation>這台電腦上沒有可開啟的 %1 編碼器（%2）</translation>
    </message>
    <message>
        <source>Destination %1</source>
        <translation>直播目標 %1</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — RTMP here carries H.264 only; give this destination its own H.264 output</source>
        <translation>該目標不接受此編碼 — 這裡的 RTMP 只承載 H.264；請給此目標單獨的 H.264 輸出</translation>
    </message>
    <message>
        <source>this PC couldn&apos;t start its encoder — %1</source>
        <translation>這台電腦無法啟動其編碼器 — %1</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no Opus encoder for WHIP</source>
        <translation>此版本的 FFmpeg 沒有用於 WHIP 的 Opus 編碼器</translation>
    </message>
</context>
<context>
    <name>qiv::SceneGoLiveQuestion</name>
    <message>
        <source>Go live now?</source>
        <translation>現在開始直播嗎？</translation>
    </message>
    <message>
        <source>Scene “%1” has switched. Going live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>場景「%1」已切換。開始直播將使用「直播」面板中的目標和設定。</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>暫不</translation>
    </message>
</context>
<context>
    <name>qiv::ScreenSetupDialog</name>
    <message>
        <source>Stage Layout</source>
        <translation>舞台版面</translation>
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
        <translation>居中</translation>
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
        <translation>請先在「耳機」一行中選擇你的耳機。</translation>
    </message>
    <message>
        <source>The headphones aren’t connected — plug them in, or pick them again in the Headphones row.</source>
        <translation>耳機未連線 — 請插上耳機，或在「耳機」一行中重新選擇。</translation>
    </message>
    <message>
        <source>The headphones’ outputs are taken by %1 — move it to another output.</source>
        <translation>耳機的輸出被 %1 佔用 — 請將其移到其他輸出。</translation>
    </message>
    <message>
        <source>The headphones aren’t routed yet — pick their device and free outputs first.</source>
        <translation>耳機尚未路由 — 請先選擇其裝置和空閒的輸出。</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>耳機</translation>
    </message>
    <message>
        <source>Front-of-house</source>
        <translation>主擴聲</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>舞台返聽</translation>
    </message>
    <message>
        <source>default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Screen Setup</source>
        <translation>螢幕設定</translation>
    </message>
    <message>
        <source>Assign each output to a physical display, or leave unassigned to run windowed.</source>
        <translation>將每個輸出分配給一台實際顯示器，或保持未分配以視窗方式執行。</translation>
    </message>
    <message>
        <source>Identify: Screens</source>
        <translation>識別：螢幕</translation>
    </message>
    <message>
        <source>Flash a number on each connected display.</source>
        <translation>在每台已連線的顯示器上閃現一個編號。</translation>
    </message>
    <message>
        <source>Identify: Outputs</source>
        <translation>識別：輸出</translation>
    </message>
    <message>
        <source>Flash each assigned output&apos;s role on its display.</source>
        <translation>在顯示器上閃現每個已分配輸出的角色。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Click to choose where this screen goes</source>
        <translation>點選選擇此螢幕的去向</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示器</translation>
    </message>
    <message>
        <source> · primary</source>
        <translation> · 主顯示器</translation>
    </message>
    <message>
        <source>  ADVANCED — RENDERER · NDI</source>
        <translation>  進階 — 轉譯器 · NDI</translation>
    </message>
    <message>
        <source>Out %1</source>
        <translation>輸出 %1</translation>
    </message>
    <message>
        <source>Which outputs of the device this feed uses</source>
        <translation>此訊號使用裝置的哪些輸出</translation>
    </message>
    <message>
        <source>Stereo pair</source>
        <translation>立體聲對</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>單聲道</translation>
    </message>
    <message>
        <source>Test tone</source>
        <translation>測試音</translation>
    </message>
    <message>
        <source>Plays a 2-second 1 kHz tone on these outputs only, so you can hear where they go.</source>
        <translation>只在這些輸出上播放 2 秒的 1 kHz 測試音，方便你聽出它們通往哪裡。</translation>
    </message>
    <message>
        <source>That output isn’t routed yet — pick a device and free outputs first.</source>
        <translation>該輸出尚未路由 — 請先選擇裝置和空閒的輸出。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Test voice</source>
        <translation>測試人聲</translation>
    </message>
    <message>
        <source>OUTPUT ROUTING</source>
        <translation>輸出路由</translation>
    </message>
    <message>
        <source>Spatial Audio</source>
        <translation>空間音訊</translation>
    </message>
    <message>
        <source>Hear the service in headphones as if you were in the room. The speakers aren&apos;t affected.</source>
        <translation>戴上耳機就像身在會場中聆聽聚會。不影響喇叭。</translation>
    </message>
    <message>
        <source>Assigned device not connected</source>
        <translation>已分配的裝置未連線</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>系統預設</translation>
    </message>
    <message>
        <source>Congregation speakers — media and video audio.</source>
        <translation>會眾喇叭 — 媒體和影片的聲音。</translation>
    </message>
    <message>
        <source>Stage wedge / IEM feed. The same cue, its own device.</source>
        <translation>舞台返聽喇叭 / 入耳監聽訊號。同一流程項，獨立的裝置。</translation>
    </message>
    <message>
        <source>Where the spatial mix plays</source>
        <translation>空間混音在哪裡播放</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>翻譯</translation>
    </message>
    <message>
        <source>No device</source>
        <translation>無裝置</translation>
    </message>
    <message>
        <source>In the headphones:</source>
        <translation>在耳機中：</translation>
    </message>
    <message>
        <source>Choose where this language sounds in the headphones</source>
        <translation>選擇這種語言在耳機中的方位</translation>
    </message>
    <message>
        <source>Plays a short sound in the headphones from where the slider points. Move the slider while it plays.</source>
        <translation>在耳機中從滑塊所指的方向播放一段短聲音。播放時可以移動滑塊。</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
    <message>
        <source>Language code (es, fr, yo…)</source>
        <translation>語言程式碼（es、fr、yo…）</translation>
    </message>
    <message>
        <source>Add language</source>
        <translation>新增語言</translation>
    </message>
    <message>
        <source>Use a language code: letters, digits and “-”, at most 16.</source>
        <translation>請使用語言程式碼：字母、數字和「-」，最多 16 個字元。</translation>
    </message>
    <message>
        <source>%1 is already listed.</source>
        <translation>%1 已在列表中。</translation>
    </message>
    <message>
        <source>Routing only — QIV does not record an interpreter&apos;s microphone.</source>
        <translation>僅路由 — QIV 不錄製翻譯員的麥克風。</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>舞台</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>觀眾</translation>
    </message>
    <message>
        <source>Windowed — no display assigned</source>
        <translation>視窗 — 未分配顯示器</translation>
    </message>
    <message>
        <source>Remove this output</source>
        <translation>移除此輸出</translation>
    </message>
    <message>
        <source>Screen Color</source>
        <translation>螢幕顏色</translation>
    </message>
    <message>
        <source>NDI — “%1” on the network</source>
        <translation>NDI — 網路上的「%1」</translation>
    </message>
    <message>
        <source>Spout — “%1” on this PC</source>
        <translation>Spout — 這台電腦上的「%1」</translation>
    </message>
    <message>
        <source>Not in use — nothing opens</source>
        <translation>未使用 — 不開啟任何視窗</translation>
    </message>
    <message>
        <source>Windowed — a window on this PC</source>
        <translation>視窗 — 這台電腦上的一個視窗</translation>
    </message>
    <message>
        <source>Spout — share with apps on this PC</source>
        <translation>Spout — 與這台電腦上的應用共享</translation>
    </message>
    <message>
        <source>NDI — send over the network</source>
        <translation>NDI — 透過網路傳送</translation>
    </message>
    <message>
        <source>TRANSPARENCY</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>An ordinary feed draws on black, which a switcher cannot key. Sent with transparency, whatever this screen&apos;s Look does not draw comes through clear, so the switcher lays it over camera.</source>
        <translation>普通訊號繪製在黑色上，切換台無法摳像。帶透明發送時，此螢幕的外觀沒有繪製的部分都是透明的，切換台就能把它疊加在攝影機畫面上。</translation>
    </message>
    <message>
        <source>Off — draw on black</source>
        <translation>關 — 繪製在黑色上</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>直接 Alpha</translation>
    </message>
    <message>
        <source>Premultiplied</source>
        <translation>預乘 Alpha</translation>
    </message>
    <message>
        <source>Most NDI receivers expect Straight. Choose Premultiplied only if yours asks for it — soft edges will key too dark otherwise.</source>
        <translation>大多數 NDI 接收端需要「直接 Alpha」。只有你的接收端要求時才選擇「預乘 Alpha」— 否則柔和邊緣摳出來會太暗。</translation>
    </message>
    <message>
        <source>Send audio</source>
        <translation>傳送音訊</translation>
    </message>
    <message>
        <source>Carries the program sound with this screen — QIV’s sound and the stream input, as the Stream panel mixes them.</source>
        <translation>隨此螢幕一起傳送節目聲音 — 即 QIV 的聲音和直播輸入，按「直播」面板的混音。</translation>
    </message>
    <message>
        <source>Follow the live layout</source>
        <translation>跟隨現場版面</translation>
    </message>
    <message>
        <source>Leave this following the live layout unless this screen needs its own.</source>
        <translation>除非此螢幕需要自己的版面，否則請保持跟隨現場版面。</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬體</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Corner Pin</source>
        <translation>四角校正</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>圖層</translation>
    </message>
    <message>
        <source>Stage Theme</source>
        <translation>舞台主題</translation>
    </message>
    <message>
        <source>STAGE THEME</source>
        <translation>舞台主題</translation>
    </message>
    <message>
        <source>Override the theme for this stage output. Useful when the speaker confidence monitor needs larger text, simplified layout, or a different colour scheme than the audience.</source>
        <translation>為此舞台輸出覆蓋主題。當講員提詞監看需要更大的字、更簡單的版面或與觀眾不同的配色時很有用。</translation>
    </message>
    <message>
        <source>Same as Audience</source>
        <translation>與觀眾相同</translation>
    </message>
    <message>
        <source>DISPLAY MODE</source>
        <translation>顯示模式</translation>
    </message>
    <message>
        <source>Recommended for multi-display rigs.</source>
        <translation>推薦用於多顯示器系統。</translation>
    </message>
    <message>
        <source>Removed “%1”</source>
        <translation>已移除「%1」</translation>
    </message>
    <message>
        <source>Test Patterns…</source>
        <translation>測試圖案…</translation>
    </message>
    <message>
        <source>Flashes a test pattern on the selected output&apos;s assigned display.</source>
        <translation>在所選輸出分配的顯示器上閃現測試圖案。</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>重新命名…</translation>
    </message>
    <message>
        <source>Add to the %1 role: a new screen with its own content, or another destination for the screen you already have.</source>
        <translation>新增到%1角色：一個有自己內容的新螢幕，或你已有螢幕的另一個目標。</translation>
    </message>
    <message>
        <source>New screen — its own layers and theme</source>
        <translation>新螢幕 — 有自己的圖層和主題</translation>
    </message>
    <message>
        <source>Another output — same content, second destination</source>
        <translation>另一個輸出 — 內容相同，第二個目標</translation>
    </message>
    <message>
        <source>Turn every %1 output on or off</source>
        <translation>開啟或關閉所有%1輸出</translation>
    </message>
    <message>
        <source>Turned every %1 output on</source>
        <translation>已開啟所有%1輸出</translation>
    </message>
    <message>
        <source>Turned every %1 output off</source>
        <translation>已關閉所有%1輸出</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>輸出</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>視窗</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>ASPECT RATIO</source>
        <translation>寬高比</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>單屏</translation>
    </message>
    <message>
        <source>Single: this output shows the whole picture.</source>
        <translation>單屏：此輸出顯示完整畫面。</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>鏡像</translation>
    </message>
    <message>
        <source>Mirror: this output shows the same picture as the others.</source>
        <translation>鏡像：此輸出顯示與其他輸出相同的畫面。</translation>
    </message>
    <message>
        <source>Grouped</source>
        <translation>分組</translation>
    </message>
    <message>
        <source>Grouped: this output shows one slice of the picture. Set which slice below.</source>
        <translation>分組：此輸出顯示畫面的一部分。請在下方設定是哪一部分。</translation>
    </message>
    <message>
        <source>stage</source>
        <translation>舞台</translation>
    </message>
    <message>
        <source>audience</source>
        <translation>觀眾</translation>
    </message>
    <message>
        <source>Pick a second %1 display.</source>
        <translation>請選擇第二台%1顯示器。</translation>
    </message>
    <message>
        <source>No other display is connected.</source>
        <translation>沒有連線其他顯示器。</translation>
    </message>
    <message>
        <source>Fewer / earlier</source>
        <translation>更少 / 更早</translation>
    </message>
    <message>
        <source>More / later</source>
        <translation>更多 / 更晚</translation>
    </message>
    <message>
        <source>SPLIT SLICE</source>
        <translation>分割區塊</translation>
    </message>
    <message>
        <source>Slice %1 / %2</source>
        <translation>區塊 %1 / %2</translation>
    </message>
    <message>
        <source>HORIZONTAL</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>VERTICAL</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Pan X</source>
        <translation>X 平移</translation>
    </message>
    <message>
        <source>Pan Y</source>
        <translation>Y 平移</translation>
    </message>
    <message>
        <source>Edge blend</source>
        <translation>邊緣融合</translation>
    </message>
    <message>
        <source>Edge blend %1% softens inner boundaries.</source>
        <translation>邊緣融合 %1% 會柔化內部邊界。</translation>
    </message>
    <message>
        <source>Hard-cut at slice boundaries.</source>
        <translation>在區塊邊界硬切。</translation>
    </message>
    <message>
        <source>Configure other group displays similarly.</source>
        <translation>請以同樣方式配置組內其他顯示器。</translation>
    </message>
    <message>
        <source>Split with its mirror displays (the older wall setting): this display is slice 1 of %1.</source>
        <translation>與其鏡像顯示器分割（舊的拼接牆設定）：此顯示器是 %1 個區塊中的第 1 個。</translation>
    </message>
    <message>
        <source>Press Grouped to set this display&apos;s slice here; its mirror displays then show the whole picture. To split across more displays, add them with + → Another output and set each to Grouped.</source>
        <translation>按「分組」即可在這裡設定此顯示器的區塊；其鏡像顯示器隨後顯示完整畫面。要分割到更多顯示器，請用 + → 另一個輸出 新增，並將每個都設為「分組」。</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>軸</translation>
    </message>
    <message>
        <source>Not routed</source>
        <translation>未路由</translation>
    </message>
    <message>
        <source>The front-of-house device</source>
        <translation>主擴聲裝置</translation>
    </message>
    <message>
        <source>(missing — %1…)</source>
        <translation>（缺失 — %1…）</translation>
    </message>
    <message>
        <source>%1: its audio device isn’t connected — silent.</source>
        <translation>%1：其音訊裝置未連線 — 無聲。</translation>
    </message>
    <message>
        <source>%1: outputs %2 don’t exist on that device (it has %3) — silent.</source>
        <translation>%1：該裝置上不存在輸出 %2（它只有 %3 個）— 無聲。</translation>
    </message>
    <message>
        <source>%1: those outputs are already used by %2 — silent.</source>
        <translation>%1：這些輸出已被 %2 使用 — 無聲。</translation>
    </message>
    <message>
        <source>%1: too many zones or languages — not routed.</source>
        <translation>%1：區域或語言太多 — 未路由。</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>區域</translation>
    </message>
    <message>
        <source>Each zone plays only on its own outputs, delayed to line up with the main speakers. A zone with no outputs is silent.</source>
        <translation>每個區域只在自己的輸出上播放，並延遲以與主喇叭對齊。沒有輸出的區域無聲。</translation>
    </message>
    <message>
        <source>Headphones: Off — pick your headphones in that row to hear Spatial Audio.</source>
        <translation>耳機：關 — 在那一行中選擇你的耳機即可收聽空間音訊。</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>螢幕</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <source>RENDERER</source>
        <translation>算繪器</translation>
    </message>
    <message>
        <source>Draw without the graphics card</source>
        <translation>不使用顯示卡繪製</translation>
    </message>
    <message>
        <source>Slower, and it fixes an output that is black, torn or flickering on a machine whose graphics driver cannot be trusted. Takes effect when QIV Vavozarar restarts.</source>
        <translation>速度較慢，但可修正顯示卡驅動程式不可靠的電腦上輸出變黑、撕裂或閃爍的問題。重新啟動 QIV Vavozarar 後生效。</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Run the NDI install step, then relaunch QIV.</source>
        <translation>未安裝 NDI SDK。請執行 NDI 安裝步驟，然後重新啟動 QIV。</translation>
    </message>
    <message>
        <source>Any screen can be an NDI feed: select it on the left, click its destination box, and choose NDI. It is sent under that screen&apos;s name, stage screens included.</source>
        <translation>任何螢幕都可以作為 NDI 訊號：在左側選取它，按一下其目的地方塊，然後選擇 NDI。它會以該螢幕的名稱傳送，舞台螢幕也一樣。</translation>
    </message>
    <message>
        <source>Overlay source with transparency</source>
        <translation>含透明度的疊加來源</translation>
    </message>
    <message>
        <source>Lower thirds and logo only, on a transparent background, for vMix, OBS, ATEM or TriCaster. Appears as &quot;%1&quot;.</source>
        <translation>僅字幕條和標誌，透明背景，供 vMix、OBS、ATEM 或 TriCaster 使用。顯示為「%1」。</translation>
    </message>
    <message>
        <source>COLOR ADJUSTMENTS</source>
        <translation>色彩調整</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>飽和度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比</translation>
    </message>
    <message>
        <source>Reset brightness, saturation, and contrast to identity.</source>
        <translation>將亮度、飽和度和對比恢復為原始值。</translation>
    </message>
    <message>
        <source>Corner-pin keystone correction</source>
        <translation>四角梯形校正</translation>
    </message>
    <message>
        <source>Drag the four corner handles to keystone-correct the projected image. Hold ⇧ while dragging for fine adjustment.</source>
        <translation>拖曳四個角的控點來校正投影畫面的梯形變形。拖曳時按住 ⇧ 可微調。</translation>
    </message>
    <message>
        <source>LAYER VISIBILITY</source>
        <translation>圖層可見性</translation>
    </message>
    <message>
        <source>Hide compositor layers on this output without touching the rest of the video tree. Stage display use case: hide media + bible so the operator sees clean lyrics over a black backdrop while the audience screen renders the full scene.</source>
        <translation>在此輸出上隱藏圖層，不影響視訊鏈的其他部分。舞台螢幕用例：隱藏媒體和聖經，讓操作員在黑色背景上看到清楚的歌詞，同時觀眾螢幕顯示完整畫面。</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>媒體</translation>
    </message>
    <message>
        <source>Photos / motion loops / videos. Hide on stage outputs to keep operator notes uncluttered.</source>
        <translation>照片 / 動態循環 / 影片。在舞台輸出上隱藏，讓備註保持清爽。</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>Inline message overlays (V1 message routes).</source>
        <translation>疊加訊息（V1 訊息路由）。</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>道具</translation>
    </message>
    <message>
        <source>Lower-thirds, scripture references, sermon title cards.</source>
        <translation>字幕條、經文出處、講道標題卡。</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>聖經</translation>
    </message>
    <message>
        <source>Scripture text. Hide on stage if the verse is delivered through a separate prompter.</source>
        <translation>經文。如果經文透過獨立的提詞機顯示，可在舞台上隱藏。</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>公告</translation>
    </message>
    <message>
        <source>Rolling announcement slides on auto-advance.</source>
        <translation>自動輪播的公告投影片。</translation>
    </message>
    <message>
        <source>Mirror program as backdrop</source>
        <translation>以節目畫面為背景</translation>
    </message>
    <message>
        <source>When on, the audience output&apos;s slide renders behind the stage layout so musicians can see what&apos;s live without turning around.</source>
        <translation>開啟後，觀眾輸出的投影片會顯示在舞台版面後方，樂手不必回頭就能看到現場內容。</translation>
    </message>
    <message>
        <source>No audience screens.</source>
        <translation>沒有觀眾螢幕。</translation>
    </message>
    <message>
        <source>No stage screens.</source>
        <translation>沒有舞台螢幕。</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>診斷</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the vertical axis.</source>
        <translation>沿垂直軸的第 %1 片，共 %2 片。</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the horizontal axis.</source>
        <translation>沿水平軸的第 %1 片，共 %2 片。</translation>
    </message>
    <message>
        <source>Borderless Fill</source>
        <translation>無邊框填滿</translation>
    </message>
    <message>
        <source>True Fullscreen</source>
        <translation>真正全螢幕</translation>
    </message>
    <message numerus="yes">
        <source>%n slices</source>
        <translation>
            <numerusform>%n 個區塊</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slices — this display is slice 1 of %n. Order follows the screen list.</source>
        <translation>
            <numerusform>%n 個區塊 — 此顯示器是 %n 個中的第 1 塊。順序依照螢幕清單。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ScriptureStudyDialog</name>
    <message>
        <source>Scripture Study</source>
        <translation>經文研讀</translation>
    </message>
    <message>
        <source>(verse text unavailable)</source>
        <translation>（經文內容不可用）</translation>
    </message>
    <message>
        <source>Cross-references from the Treasury of Scripture Knowledge by way of OpenBible.info, CC-BY</source>
        <translation>串珠經文來自 Treasury of Scripture Knowledge，經由 OpenBible.info 提供，CC-BY</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>STUDY</source>
        <translation>研讀</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>對照</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示器</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>翻譯</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>線上</translation>
    </message>
    <message>
        <source>CROSS-REFERENCES  (%1)</source>
        <translation>串珠經文（%1）</translation>
    </message>
    <message>
        <source>Display %1 live</source>
        <translation>將 %1 上螢幕</translation>
    </message>
    <message>
        <source>No cross-references for this verse.</source>
        <translation>這節經文沒有串珠。</translation>
    </message>
    <message>
        <source>Cross-reference data not available in this build.</source>
        <translation>此版本中沒有串珠資料。</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>此譯本中沒有</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>正在載入…</translation>
    </message>
</context>
<context>
    <name>qiv::SectionLabels</name>
    <message>
        <source>Verse</source>
        <translation>主歌</translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation>第 %1 節</translation>
    </message>
    <message>
        <source>Chorus</source>
        <translation>副歌</translation>
    </message>
    <message>
        <source>Chorus %1</source>
        <translation>副歌 %1</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>橋段</translation>
    </message>
    <message>
        <source>Bridge %1</source>
        <translation>橋段 %1</translation>
    </message>
    <message>
        <source>Pre-Chorus</source>
        <translation>預副歌</translation>
    </message>
    <message>
        <source>Pre-Chorus %1</source>
        <translation>預副歌 %1</translation>
    </message>
    <message>
        <source>Post-Chorus</source>
        <translation>後副歌</translation>
    </message>
    <message>
        <source>Post-Chorus %1</source>
        <translation>後副歌 %1</translation>
    </message>
    <message>
        <source>Refrain</source>
        <translation>疊句</translation>
    </message>
    <message>
        <source>Refrain %1</source>
        <translation>疊句 %1</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>尾句</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>尾句 %1</translation>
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
        <translation>前奏</translation>
    </message>
    <message>
        <source>Intro %1</source>
        <translation>前奏 %1</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>尾奏</translation>
    </message>
    <message>
        <source>Outro %1</source>
        <translation>尾奏 %1</translation>
    </message>
    <message>
        <source>Ending</source>
        <translation>結尾</translation>
    </message>
    <message>
        <source>Ending %1</source>
        <translation>結尾 %1</translation>
    </message>
    <message>
        <source>Coda</source>
        <translation>尾聲</translation>
    </message>
    <message>
        <source>Coda %1</source>
        <translation>尾聲 %1</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>器樂</translation>
    </message>
    <message>
        <source>Instrumental %1</source>
        <translation>器樂 %1</translation>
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
        <translation>請結束並重新登入，以重新整理你的 QIV 帳戶。</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the outline. Check your internet connection and try again.</source>
        <translation>無法生成大綱。請檢查網路連線後重試。</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make the outline right now. Try again in a moment.</source>
        <translation>QIV 服務暫時無法生成大綱。請稍後重試。</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecorder</name>
    <message>
        <source>Couldn&apos;t create the recordings folder.</source>
        <translation>無法建立錄製資料夾。</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the audio file.</source>
        <translation>無法建立音訊檔案。</translation>
    </message>
    <message>
        <source>the audio file %1 could not be written completely.</source>
        <translation>音訊檔案 %1 無法完整寫入。</translation>
    </message>
    <message>
        <source>the session file %1.json could not be written.</source>
        <translation>會話檔案 %1.json 無法寫入。</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecordingController</name>
    <message>
        <source>Recording saved — see Past Recordings.</source>
        <translation>錄製已儲存 — 請檢視「過往錄製」。</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the recording: %1</source>
        <translation>無法儲存錄製：%1</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>講道</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording: %1</source>
        <translation>無法開始錄製：%1</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>錄製</translation>
    </message>
    <message>
        <source>Start transcript-only recording. Right-click for options.</source>
        <translation>開始僅轉寫文字的錄製。右鍵檢視選項。</translation>
    </message>
    <message>
        <source>Start sermon recording. Right-click for options.</source>
        <translation>開始錄製講道。右鍵檢視選項。</translation>
    </message>
    <message>
        <source>Recording sermon — click to stop.</source>
        <translation>正在錄製講道 — 點選停止。</translation>
    </message>
    <message>
        <source>Recording transcript — click to stop.</source>
        <translation>正在錄製轉寫文字 — 點選停止。</translation>
    </message>
    <message>
        <source>Transcript only (no audio)</source>
        <translation>僅轉寫文字（無音訊）</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>過往錄製…</translation>
    </message>
</context>
<context>
    <name>qiv::SetlistSuggesterDialog</name>
    <message>
        <source>Suggest Setlist</source>
        <translation>建議歌單</translation>
    </message>
    <message>
        <source>SUGGEST SETLIST</source>
        <translation>建議歌單</translation>
    </message>
    <message>
        <source>BRIEF</source>
        <translation>簡述</translation>
    </message>
    <message>
        <source>From recent transcript</source>
        <translation>來自最近的轉寫</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>建議</translation>
    </message>
    <message>
        <source>Sermon scripture, a theme or a few keywords. QIV looks for them in your songs&apos; titles, tags and lyrics.</source>
        <translation>講道經文、主題或幾個關鍵詞。QIV 會在你的歌曲標題、標籤和歌詞中查詢。</translation>
    </message>
    <message>
        <source>SUGGESTIONS</source>
        <translation>建議</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>No suggestions yet — type a brief and tap Suggest.</source>
        <translation>還沒有建議 — 輸入簡述後點按「建議」。</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>已新增</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message numerus="yes">
        <source>%n suggestion(s)</source>
        <translation>
            <numerusform>%n 項建議</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SharedLibrarySync</name>
    <message>
        <source>The library could not be backed up, so nothing was replaced. Shared library sync stays off.</source>
        <translation>無法備份資源庫，因此沒有替換任何內容。共享資源庫同步保持關閉。</translation>
    </message>
    <message>
        <source>Offline — will sync when connected</source>
        <translation>離線 — 連線後將同步</translation>
    </message>
    <message>
        <source>Waiting until the service ends</source>
        <translation>等待聚會結束</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>正在同步…</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>%1 分鐘前已同步</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>剛剛已同步</translation>
    </message>
    <message>
        <source>Too large to share: %1</source>
        <translation>太大，無法共享：%1</translation>
    </message>
    <message>
        <source>%1 change kept as a copy</source>
        <translation>%1 處更改保留為副本</translation>
    </message>
    <message>
        <source>%1 (%2 copy)</source>
        <translation>%1（%2 的副本）</translation>
    </message>
    <message>
        <source>Library sync finished. Brought in: %1 · Sent: %2</source>
        <translation>資源庫同步完成。收到：%1 · 傳送：%2</translation>
    </message>
    <message>
        <source>Library sync finished. Everything was already up to date.</source>
        <translation>資源庫同步完成。一切都已是最新。</translation>
    </message>
    <message numerus="yes">
        <source>%n changes kept as copies</source>
        <translation>
            <numerusform>%n 處更改保留為副本</numerusform>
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
        <translation>還沒有歌曲庫 — 在「偵測設定」中新增錄音並開始偵測，時間軸就會隨音軌播放而跟隨。</translation>
    </message>
    <message>
        <source>Inbox — %1</source>
        <translation>收件箱 — %1</translation>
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
        <translation>歌曲</translation>
    </message>
    <message>
        <source>BIBLE</source>
        <translation>聖經</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>現場</translation>
    </message>
    <message>
        <source>Preparing speech model…</source>
        <translation>正在準備語音模型…</translation>
    </message>
    <message>
        <source>QIV is loading its speech model so detection is ready when you start listening.</source>
        <translation>QIV 正在載入語音模型，這樣你開始收聽時偵測就已就緒。</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>舞台</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>外觀</translation>
    </message>
    <message>
        <source>CUE PLAN</source>
        <translation>流程單</translation>
    </message>
    <message>
        <source>ASK QIV</source>
        <translation>問 QIV</translation>
    </message>
    <message>
        <source>EDITORS</source>
        <translation>編輯器</translation>
    </message>
    <message>
        <source>Lower Thirds</source>
        <translation>字幕條</translation>
    </message>
    <message>
        <source>Record Program is running. Click to open the stream panel.</source>
        <translation>「錄製節目」正在進行。點選開啟直播面板。</translation>
    </message>
    <message>
        <source>Detection: HOLD — still listening, screens are yours</source>
        <translation>偵測：暫停 — 仍在收聽，螢幕由你控制</translation>
    </message>
    <message>
        <source>Detection: SUGGEST — it will only offer what it hears</source>
        <translation>偵測：建議 — 只提供它聽到的內容</translation>
    </message>
    <message>
        <source>Detection: FOLLOW — it will change the screens again</source>
        <translation>偵測：跟隨 — 它會再次改變螢幕</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Ask QIV — make slides, a song or a new look from a prompt</source>
        <translation>問 QIV — 根據描述生成投影片、歌曲或新外觀</translation>
    </message>
    <message>
        <source>You&apos;re offline. Lyrics to slides (no AI) still works; everything else in Ask QIV needs the internet.</source>
        <translation>你已離線。「歌詞轉投影片（無 AI）」仍然可用；問 QIV 的其他功能都需要聯網。</translation>
    </message>
    <message>
        <source>STREAM</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Audio — %1: %2</source>
        <translation>音訊 — %1：%2</translation>
    </message>
    <message>
        <source>Couldn’t play “%1” — the audio file is missing or can’t be read.</source>
        <translation>無法播放「%1」— 音訊檔案缺失或無法讀取。</translation>
    </message>
    <message>
        <source>The front-of-house audio device isn’t connected — sound is playing on this PC’s default output.</source>
        <translation>主擴聲音訊裝置未連線 — 聲音正從這台電腦的預設輸出播放。</translation>
    </message>
    <message>
        <source>No sound output device — videos and audio play without sound. Sound comes back by itself when a device is connected.</source>
        <translation>沒有聲音輸出裝置 — 影片和音訊將無聲播放。連線裝置後聲音會自動恢復。</translation>
    </message>
    <message>
        <source>Import Surtitle Script</source>
        <translation>匯入字幕腳本</translation>
    </message>
    <message>
        <source>Surtitle scripts (*.csv *.tsv *.txt)</source>
        <translation>字幕腳本 (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file.</source>
        <translation>無法讀取該檔案。</translation>
    </message>
    <message>
        <source>No surtitles found in that file.</source>
        <translation>該檔案中沒有找到字幕。</translation>
    </message>
    <message>
        <source>Turn on Output → Follow Slides by Voice to follow the actors.</source>
        <translation>開啟「輸出 → 語音跟隨投影片」即可跟隨演員。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed, so %1 can&apos;t be rendered. Install it from libreoffice.org, then import the file again.</source>
        <translation>未安裝 LibreOffice，因此無法轉譯 %1。請從 libreoffice.org 安裝，然後重新匯入該檔案。</translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>無法轉譯 %1。檔案可能已損壞或受密碼保護。</translation>
    </message>
    <message>
        <source>“%1” is in the Library as a presentation.</source>
        <translation>「%1」已作為簡報在資源庫中。</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install it from libreoffice.org to get the real slides.</source>
        <translation>未安裝 LibreOffice — %1 只以文字匯入。請從 libreoffice.org 安裝以獲得真實的投影片。</translation>
    </message>
    <message>
        <source>%1 is in your Library — added to the plan, not taken live.</source>
        <translation>%1 已在你的資源庫中 — 已加入流程單，沒有上螢幕。</translation>
    </message>
    <message>
        <source>Sounds like %1. It isn&apos;t in your Library — import it from SongSelect under your CCLI licence.</source>
        <translation>聽起來像是 %1。它不在你的資源庫中 — 請在你的 CCLI 許可下從 SongSelect 匯入。</translation>
    </message>
    <message>
        <source>%1 is live.</source>
        <translation>%1 已上螢幕。</translation>
    </message>
    <message>
        <source>Cloud detection can’t be reached. QIV is detecting on this computer and tries the cloud again next time it opens.</source>
        <translation>無法連線雲端偵測。QIV 正在這台電腦上偵測，下次開啟時會再嘗試雲端。</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo, so QIV switched to the faster model.</source>
        <translation>這台電腦執行 Large v3 Turbo 時跟不上，所以 QIV 換成了更快的模型。</translation>
    </message>
    <message>
        <source>Detection microphone back — listening again</source>
        <translation>偵測麥克風已恢復 — 重新開始收聽</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>點選以停止。</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>引擎：%1</translation>
    </message>
    <message>
        <source>Detection confidence</source>
        <translation>偵測置信度</translation>
    </message>
    <message>
        <source>Your Library already has every hymn in the pack.</source>
        <translation>你的資源庫已包含此包中的所有聖詩。</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>New Service</source>
        <translation>新增聚會</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>新增流程項…</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>新增歌曲…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>新增簡報…</translation>
    </message>
    <message>
        <source>Ask QIV…</source>
        <translation>問 QIV…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>File…</source>
        <translation>檔案…</translation>
    </message>
    <message>
        <source>Planning Center…</source>
        <translation>Planning Center…</translation>
    </message>
    <message>
        <source>Public-Domain Hymns</source>
        <translation>公有領域聖詩</translation>
    </message>
    <message>
        <source>Surtitle Script…</source>
        <translation>字幕腳本…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Presentation…</source>
        <translation>簡報…</translation>
    </message>
    <message>
        <source>Current Service as QIV Playlist…</source>
        <translation>將目前聚會匯出為 QIV 播放清單…</translation>
    </message>
    <message>
        <source>Back Up Library to Documents</source>
        <translation>將資源庫備份到「文件」</translation>
    </message>
    <message>
        <source>Show QIV Vavozarar Folder</source>
        <translation>顯示 QIV Vavozarar 資料夾</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>QIV 用於</translation>
    </message>
    <message>
        <source>Extras Download…</source>
        <translation>附加內容下載…</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>偏好設定…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <source>Command Palette</source>
        <translation>命令面板</translation>
    </message>
    <message>
        <source>Quick Screen…</source>
        <translation>快速螢幕…</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>輸出(&amp;O)</translation>
    </message>
    <message>
        <source>Screen Setup…</source>
        <translation>螢幕設定…</translation>
    </message>
    <message>
        <source>Venues…</source>
        <translation>場地…</translation>
    </message>
    <message>
        <source>Themes…</source>
        <translation>主題…</translation>
    </message>
    <message>
        <source>Stage Layout…</source>
        <translation>舞台版面…</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>下一張投影片</translation>
    </message>
    <message>
        <source>Previous Slide</source>
        <translation>上一張投影片</translation>
    </message>
    <message>
        <source>Toggle Blank</source>
        <translation>切換黑畫面</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear Quick Screen</source>
        <translation>清除快速螢幕</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>清除文字</translation>
    </message>
    <message>
        <source>Clear Media</source>
        <translation>清除媒體</translation>
    </message>
    <message>
        <source>Clear Lower Third</source>
        <translation>清除字幕條</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Vavozarar View</source>
        <translation>Vavozarar 檢視</translation>
    </message>
    <message>
        <source>Follow Slides by Voice</source>
        <translation>語音跟隨投影片</translation>
    </message>
    <message>
        <source>Undo Ask QIV Insert</source>
        <translation>復原「問 QIV」插入</translation>
    </message>
    <message>
        <source>Undo Scene</source>
        <translation>復原場景</translation>
    </message>
    <message>
        <source>Stream…</source>
        <translation>直播…</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>Suggest Setlist…</source>
        <translation>建議歌單…</translation>
    </message>
    <message>
        <source>Preaching Manager…</source>
        <translation>講道管理…</translation>
    </message>
    <message>
        <source>Reading Plans…</source>
        <translation>讀經計畫…</translation>
    </message>
    <message>
        <source>Reference Scanner…</source>
        <translation>出處掃描器…</translation>
    </message>
    <message>
        <source>Translation Overlay…</source>
        <translation>翻譯疊加…</translation>
    </message>
    <message>
        <source>Stock Media…</source>
        <translation>圖庫媒體…</translation>
    </message>
    <message>
        <source>&amp;Workspace</source>
        <translation>工作區(&amp;W)</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>舞台</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>歌曲</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>聖經</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>外觀</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>流程單</translation>
    </message>
    <message>
        <source>Toggle Media Tray</source>
        <translation>顯示/隱藏媒體托盤</translation>
    </message>
    <message>
        <source>Toggle Right Panel</source>
        <translation>顯示/隱藏右側面板</translation>
    </message>
    <message>
        <source>Toggle Scene Strip</source>
        <translation>顯示/隱藏場景條</translation>
    </message>
    <message>
        <source>Toggle Audience Screen</source>
        <translation>開關觀眾螢幕</translation>
    </message>
    <message>
        <source>Toggle Stage Screen</source>
        <translation>開關舞台螢幕</translation>
    </message>
    <message>
        <source>Start / Stop Remote Server</source>
        <translation>啟動 / 停止遙控伺服器</translation>
    </message>
    <message>
        <source>Logo / Watermark…</source>
        <translation>標誌 / 浮水印…</translation>
    </message>
    <message>
        <source>&amp;Detection</source>
        <translation>偵測(&amp;D)</translation>
    </message>
    <message>
        <source>Toggle Listening</source>
        <translation>開關收聽</translation>
    </message>
    <message>
        <source>Hold Detection</source>
        <translation>暫停偵測</translation>
    </message>
    <message>
        <source>Detection Follows Live</source>
        <translation>偵測跟隨現場</translation>
    </message>
    <message>
        <source>Detection Suggests Only</source>
        <translation>偵測僅建議</translation>
    </message>
    <message>
        <source>Undo Automatic Move</source>
        <translation>復原自動移動</translation>
    </message>
    <message>
        <source>Take Detection Suggestion Live</source>
        <translation>將偵測建議上螢幕</translation>
    </message>
    <message>
        <source>Detection Settings…</source>
        <translation>偵測設定…</translation>
    </message>
    <message>
        <source>Auto (songs + scripture)</source>
        <translation>自動（歌曲 + 經文）</translation>
    </message>
    <message>
        <source>Songs Only</source>
        <translation>僅歌曲</translation>
    </message>
    <message>
        <source>Bible Only</source>
        <translation>僅聖經</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>共享使用資料</translation>
    </message>
    <message>
        <source>…including song titles</source>
        <translation>…包括歌曲名稱</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>已學習的轉寫…</translation>
    </message>
    <message>
        <source>&amp;Editors</source>
        <translation>編輯器(&amp;R)</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>外觀編輯器</translation>
    </message>
    <message>
        <source>Reflow</source>
        <translation>重新分段</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>編排</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>背景檢查器</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>舞台編輯器</translation>
    </message>
    <message>
        <source>Scripture Study</source>
        <translation>經文研讀</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>過往錄製…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>QIV Vavozarar 說明</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>鍵盤快速鍵</translation>
    </message>
    <message>
        <source>Reveal Whisper Model Folder</source>
        <translation>顯示 Whisper 模型資料夾</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>檢查更新…</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>新功能</translation>
    </message>
    <message>
        <source>Welcome Tour</source>
        <translation>歡迎導覽</translation>
    </message>
    <message>
        <source>Experimental Features…</source>
        <translation>實驗性功能…</translation>
    </message>
    <message>
        <source>Add a song cue first to build an arrangement.</source>
        <translation>請先新增一個歌曲流程項，再製作編排。</translation>
    </message>
    <message>
        <source>Go On Air</source>
        <translation>開始播出</translation>
    </message>
    <message>
        <source>%1 is not available in this build.</source>
        <translation>此版本中沒有 %1。</translation>
    </message>
    <message>
        <source>Output closed</source>
        <translation>輸出已關閉</translation>
    </message>
    <message>
        <source>Output (mirrored — 1 screen)</source>
        <translation>輸出（鏡像 — 1 個螢幕）</translation>
    </message>
    <message>
        <source>Output on external display</source>
        <translation>輸出在外接顯示器上</translation>
    </message>
    <message>
        <source>Stage display closed</source>
        <translation>舞台螢幕已關閉</translation>
    </message>
    <message>
        <source>Stage display shown</source>
        <translation>舞台螢幕已顯示</translation>
    </message>
    <message>
        <source>NDI broadcast started</source>
        <translation>NDI 廣播已開始</translation>
    </message>
    <message numerus="yes">
        <source>Remote: %1  ·  %n device(s)</source>
        <translation>
            <numerusform>遙控：%1  ·  %n 台裝置</numerusform>
        </translation>
    </message>
    <message>
        <source>  ·  %1 waiting for approval</source>
        <translation>  ·  %1 台等待批准</translation>
    </message>
    <message>
        <source>Remote stopped</source>
        <translation>遙控已停止</translation>
    </message>
    <message>
        <source>Remote: %1</source>
        <translation>遙控：%1</translation>
    </message>
    <message>
        <source>Remote: failed to bind :7001</source>
        <translation>遙控：無法繫結 :7001</translation>
    </message>
    <message>
        <source>SCENE</source>
        <translation>場景</translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Undo last scene (%1)</source>
        <translation>復原上一個場景（%1）</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Capture the current output state (cue, look, blank, lanes) as a scene.</source>
        <translation>將目前輸出狀態（流程項、外觀、黑畫面、通道）儲存為場景。</translation>
    </message>
    <message>
        <source>New service started.</source>
        <translation>已開始新的聚會。</translation>
    </message>
    <message>
        <source>Export Presentation</source>
        <translation>匯出簡報</translation>
    </message>
    <message>
        <source>QIV Presentation (*.json)</source>
        <translation>QIV 簡報 (*.json)</translation>
    </message>
    <message>
        <source>Export failed: could not write %1</source>
        <translation>匯出失敗：無法寫入 %1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n cue(s) to %1</source>
        <translation>
            <numerusform>已將 %n 個流程項匯出到 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The running order is empty — add songs before exporting it.</source>
        <translation>流程是空的 — 請先新增歌曲再匯出。</translation>
    </message>
    <message>
        <source>Export Service</source>
        <translation>匯出聚會</translation>
    </message>
    <message>
        <source>QIV Playlist (*.qivPlaylist)</source>
        <translation>QIV 播放清單 (*.qivPlaylist)</translation>
    </message>
    <message>
        <source>Couldn&apos;t export the service: %1</source>
        <translation>無法匯出聚會：%1</translation>
    </message>
    <message>
        <source>Exported the service to %1</source>
        <translation>已將聚會匯出到 %1</translation>
    </message>
    <message>
        <source>Library backed up</source>
        <translation>資源庫已備份</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>在檔案管理員中顯示</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>無場地</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>空閒</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>開關歌曲/經文偵測</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>操作員麥克風</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>錄製</translation>
    </message>
    <message>
        <source>Streaming live</source>
        <translation>正在直播</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>直播已停止</translation>
    </message>
    <message>
        <source>Stream reconnecting — attempt %1 of %2, retrying in %3s</source>
        <translation>直播正在重新連線 — 第 %1 次嘗試，共 %2 次，%3 秒後重試</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed: %1 is saved up to %2.</source>
        <translation>QIV 上次關閉時有一段錄製被中斷：%1 已儲存到 %2。</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed and nothing of %1 could be saved.</source>
        <translation>QIV 上次關閉時有一段錄製被中斷，%1 一點也沒能儲存。</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>SAVING RECORDING</source>
        <translation>正在儲存錄製</translation>
    </message>
    <message>
        <source>REC PROGRAM</source>
        <translation>錄製節目</translation>
    </message>
    <message>
        <source>Couldn’t save the venues to %1. Your changes are kept until QIV closes; check the folder&apos;s permissions and space.</source>
        <translation>無法將場地儲存到 %1。在 QIV 關閉前你的更改會保留；請檢查該資料夾的許可權和空間。</translation>
    </message>
    <message>
        <source>Click to see it in the stream panel.</source>
        <translation>點選在直播面板中查看。</translation>
    </message>
    <message numerus="yes">
        <source>%n action(s) — right-click to rename or delete</source>
        <translation>
            <numerusform>%n 個動作——按右鍵可重新命名或刪除</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the running order and start a new service?

%n cue(s) will be removed. Songs in your library are not affected.</source>
        <translation>
            <numerusform>要清空流程單並開始新的聚會嗎？

將移除 %n 個流程項。資源庫中的歌曲不受影響。</numerusform>
        </translation>
    </message>
    <message>
        <source>Theme Editor</source>
        <translation>主題編輯器</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>舞台版面</translation>
    </message>
    <message>
        <source>Logo / Watermark</source>
        <translation>標誌 / 浮水印</translation>
    </message>
    <message>
        <source>Translation Overlay</source>
        <translation>翻譯疊加</translation>
    </message>
    <message>
        <source>Reading Plans</source>
        <translation>讀經計畫</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>出處掃描器</translation>
    </message>
    <message>
        <source>Stock Media</source>
        <translation>圖庫媒體</translation>
    </message>
    <message>
        <source>REC STOPPED</source>
        <translation>錄製已停止</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 及另外 %n 項</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>未儲存的變更</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be written to the library and will be lost if QIV Vavozarar quits now: %1.</source>
        <translation>
            <numerusform>%n 項變更無法寫入資源庫，如果現在結束 QIV Vavozarar，這些變更將會遺失：%1。</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit and Lose Them</source>
        <translation>結束並放棄變更</translation>
    </message>
    <message>
        <source>Keep Running</source>
        <translation>繼續執行</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n surtitles.</source>
        <translation>
            <numerusform>已匯入 %n 則字幕。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n public-domain hymns to your Library.</source>
        <translation>
            <numerusform>已將 %n 首公有領域聖詩加入你的資源庫。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideEditDialog</name>
    <message>
        <source>Edit Slide</source>
        <translation>編輯投影片</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>這張投影片是一張圖片。圖片保持不變；你可以新增講員備註。</translation>
    </message>
    <message>
        <source>Only text slides are editable from this dialog.</source>
        <translation>此對話方塊只能編輯文字投影片。</translation>
    </message>
    <message>
        <source>Section label (optional)</source>
        <translation>段落標籤（可選）</translation>
    </message>
    <message>
        <source>e.g. Verse 1</source>
        <translation>例如：主歌 1</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>行</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>講員備註</translation>
    </message>
    <message>
        <source>Only you see these — in the presenter view, never on the audience screen.</source>
        <translation>只有你能看到 — 顯示在講員檢視中，絕不會出現在觀眾螢幕上。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>qiv::SlideGridDialog</name>
    <message>
        <source>Slide Grid</source>
        <translation>投影片網格</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>投影片 %1</translation>
    </message>
    <message>
        <source>Click a slide to take it live.</source>
        <translation>點選一張投影片即可上螢幕。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n 張投影片</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideLayoutNames</name>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>要點</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>引言</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>聖經</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>左側圖片</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>全螢幕圖片</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>公告</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>歌詞</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>章節</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>宣告</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>歡迎</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>奉獻</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>統計</translation>
    </message>
</context>
<context>
    <name>qiv::SlideRenderer</name>
    <message>
        <source>▶ VIDEO</source>
        <translation>▶ 影片</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>圖片</translation>
    </message>
</context>
<context>
    <name>qiv::SongBank</name>
    <message>
        <source>That file is not there any more.</source>
        <translation>該檔案已經不在了。</translation>
    </message>
    <message>
        <source>That file could not be decoded.</source>
        <translation>無法解碼該檔案。</translation>
    </message>
    <message>
        <source>QIV could not identify this file&apos;s audio format.</source>
        <translation>QIV 無法識別此檔案的音訊格式。</translation>
    </message>
    <message>
        <source>This file&apos;s audio is in a format this build does not handle.</source>
        <translation>此檔案的音訊格式不受此版本支援。</translation>
    </message>
    <message>
        <source>Decoding took too long and was stopped.</source>
        <translation>解碼時間過長，已停止。</translation>
    </message>
    <message>
        <source>That file holds no audio QIV can read.</source>
        <translation>該檔案中沒有 QIV 能讀取的音訊。</translation>
    </message>
    <message>
        <source>%1 Only part of the audio was read, which is not enough to fingerprint reliably.</source>
        <translation>%1 只讀取了部分音訊，不足以可靠地生成指紋。</translation>
    </message>
    <message>
        <source>That recording is too short or too quiet to fingerprint.</source>
        <translation>該錄音太短或太小聲，無法生成指紋。</translation>
    </message>
    <message numerus="yes">
        <source>The Song Bank is full: it holds at most %n recordings. Remove one to add another.</source>
        <translation>
            <numerusform>歌曲庫已滿：最多只能存放 %n 個錄音。請移除一個再加入新的。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SongSelectImport</name>
    <message>
        <source>no lyrics in it</source>
        <translation>其中沒有歌詞</translation>
    </message>
</context>
<context>
    <name>qiv::SongSuggestionBanner</name>
    <message>
        <source>SONG HEARD</source>
        <translation>聽到歌曲</translation>
    </message>
    <message>
        <source>Find on SongSelect</source>
        <translation>在 SongSelect 上查詢</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>忽略</translation>
    </message>
</context>
<context>
    <name>qiv::SongWorkspace</name>
    <message>
        <source>Last slide</source>
        <translation>最後一張</translation>
    </message>
    <message>
        <source>First and last</source>
        <translation>第一張和最後一張</translation>
    </message>
    <message>
        <source>Every slide</source>
        <translation>每一張</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>First slide</source>
        <translation>第一張</translation>
    </message>
    <message>
        <source>Take this slide live (adds the song to the plan)</source>
        <translation>將這張投影片上螢幕（會把歌曲加入流程單）</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n 張投影片</numerusform>
        </translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>標籤：</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>節號</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>段落</translation>
    </message>
    <message>
        <source>What each slide tile&apos;s caption shows</source>
        <translation>每個投影片縮圖的說明顯示什麼</translation>
    </message>
    <message>
        <source>Section names</source>
        <translation>段落名稱</translation>
    </message>
    <message>
        <source>Numbers only</source>
        <translation>僅編號</translation>
    </message>
    <message>
        <source>Credit:</source>
        <translation>版權資訊：</translation>
    </message>
    <message>
        <source>Which slides show the song&apos;s CCLI credit (title, writers, ©, CCLI number)</source>
        <translation>哪些投影片顯示歌曲的 CCLI 版權資訊（標題、作者、©、CCLI 編號）</translation>
    </message>
    <message>
        <source>Add to Plan</source>
        <translation>加入流程單</translation>
    </message>
    <message>
        <source>Select a song from the Library</source>
        <translation>從資源庫中選擇一首歌曲</translation>
    </message>
    <message>
        <source>Click a song in the left sidebar to preview its slides here, then Add to Plan.</source>
        <translation>點選左側欄中的歌曲，在這裡預覽它的投影片，然後「加入流程單」。</translation>
    </message>
</context>
<context>
    <name>qiv::SpeakerNotesBox</name>
    <message>
        <source>Add name banner…</source>
        <translation>新增姓名橫幅…</translation>
    </message>
    <message>
        <source>Remove banner here</source>
        <translation>移除這裡的橫幅</translation>
    </message>
    <message>
        <source>Switch scene…</source>
        <translation>切換場景…</translation>
    </message>
    <message>
        <source>No saved scenes yet.</source>
        <translation>還沒有儲存的場景。</translation>
    </message>
    <message>
        <source>Lines in [square brackets] are instructions and never show on screen.</source>
        <translation>[方括號]中的行是說明，絕不會顯示在螢幕上。</translation>
    </message>
    <message>
        <source>SAVED BANNERS</source>
        <translation>已儲存的橫幅</translation>
    </message>
    <message>
        <source>No saved banners yet.</source>
        <translation>還沒有儲存的橫幅。</translation>
    </message>
    <message>
        <source>NEW BANNER</source>
        <translation>新橫幅</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>標題（可選）</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
</context>
<context>
    <name>qiv::SplashOverlay</name>
    <message>
        <source>the room speaks. the slides follow.</source>
        <translation>會場開口，投影片跟隨。</translation>
    </message>
    <message>
        <source>Jesus saith unto him, I am the way, the truth, and the life: no man cometh unto the Father, but by me.</source>
        <translation>耶穌說：「我就是道路、真理、生命；若不借著我，沒有人能到父那裡去。」</translation>
    </message>
    <message>
        <source>John 14:6</source>
        <translation>約翰福音 14:6</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>正在啟動…</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayLayoutEditor</name>
    <message>
        <source>Stage Editor</source>
        <translation>舞台編輯器</translation>
    </message>
    <message>
        <source>STAGE EDITOR</source>
        <translation>舞台編輯器</translation>
    </message>
    <message>
        <source>+ Text</source>
        <translation>+ 文字</translation>
    </message>
    <message>
        <source>+ Live</source>
        <translation>+ 即時</translation>
    </message>
    <message>
        <source>+ Shape</source>
        <translation>+ 形狀</translation>
    </message>
    <message>
        <source>+ Image</source>
        <translation>+ 圖片</translation>
    </message>
    <message>
        <source>+ Video</source>
        <translation>+ 影片</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>上螢幕</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>版面</translation>
    </message>
    <message>
        <source>New layout — pick a preset or start blank</source>
        <translation>新版面 — 選擇預設或從空白開始</translation>
    </message>
    <message>
        <source>New from preset</source>
        <translation>從預設新增</translation>
    </message>
    <message>
        <source>Blank Layout</source>
        <translation>空白布局</translation>
    </message>
    <message>
        <source>Click a layout to edit it. Changes save as you go; Make Live puts it on the stage.</source>
        <translation>點選一個版面進行編輯。更改會隨時儲存；「上螢幕」會將其顯示到舞台上。</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>檢查器</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 副本</translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation>新版面</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製一份</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete %1 Layouts</source>
        <translation>刪除 %1 個版面</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>直播中</translation>
    </message>
    <message>
        <source>This layout is currently driving the stage display.</source>
        <translation>此版面目前正用於舞台螢幕。</translation>
    </message>
    <message>
        <source>Push this layout to the live stage display.</source>
        <translation>將此版面推送到現場舞台螢幕。</translation>
    </message>
    <message>
        <source>Choose video</source>
        <translation>選擇影片</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>選擇圖片</translation>
    </message>
    <message>
        <source>Video (*.mp4 *.mov *.m4v *.webm)</source>
        <translation>影片 (*.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</source>
        <translation>圖片 (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Current Slide</source>
        <translation>目前投影片</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>下一張投影片</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>計時器</translation>
    </message>
    <message>
        <source>System Clock</source>
        <translation>系統時鐘</translation>
    </message>
    <message>
        <source>Presentation Name</source>
        <translation>簡報名稱</translation>
    </message>
    <message>
        <source>AI Confidence</source>
        <translation>AI 置信度</translation>
    </message>
    <message>
        <source>Stage Message</source>
        <translation>舞台訊息</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>操作員備註</translation>
    </message>
    <message>
        <source>Slide Count</source>
        <translation>投影片數</translation>
    </message>
    <message>
        <source>Playlist Position</source>
        <translation>播放清單位置</translation>
    </message>
    <message>
        <source>Scripture — Reference</source>
        <translation>經文 — 出處</translation>
    </message>
    <message>
        <source>Scripture — Translation</source>
        <translation>經文 — 譯本</translation>
    </message>
    <message>
        <source>Scripture — Verse Text</source>
        <translation>經文 — 經文內容</translation>
    </message>
    <message>
        <source>Next Scripture — Reference</source>
        <translation>下一段經文 — 出處</translation>
    </message>
    <message>
        <source>Next Scripture — Verse Text</source>
        <translation>下一段經文 — 經文內容</translation>
    </message>
    <message>
        <source>Select a slot to edit</source>
        <translation>選擇要編輯的欄位</translation>
    </message>
    <message>
        <source>LIVE TEXT</source>
        <translation>即時文字</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>OBJECT</source>
        <translation>物件</translation>
    </message>
    <message>
        <source>Teleprompter — scrolls as the speaker talks</source>
        <translation>提詞器 — 隨講員說話滾動</translation>
    </message>
    <message>
        <source>Mirror for teleprompter glass</source>
        <translation>為提詞器玻璃鏡像</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>填充顏色</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>選擇檔案…</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>選擇%1</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字顏色</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>對齊</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>文字上移或下移</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>文字上移</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>文字下移</translation>
    </message>
    <message>
        <source>Text down keeps long verses inside the box instead of cutting them off.</source>
        <translation>文字下移可讓長經文保持在框內，而不會被截斷。</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>縮放方式</translation>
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
        <translation>畫面（1920×1080）</translation>
    </message>
    <message>
        <source>Delete slot</source>
        <translation>刪除欄位</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayWindow</name>
    <message>
        <source>QIV Stage Display</source>
        <translation>QIV 舞台螢幕</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>第 %1 張，共 %2 張</translation>
    </message>
    <message>
        <source>Cue %1 of %2</source>
        <translation>流程項 %1 / %2</translation>
    </message>
</context>
<context>
    <name>qiv::StageEditorDialog</name>
    <message>
        <source>Current Slide</source>
        <translation>目前投影片</translation>
    </message>
    <message>
        <source>Next Cue</source>
        <translation>下一個流程項</translation>
    </message>
    <message>
        <source>Cue Title</source>
        <translation>流程項標題</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>時鐘</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形狀</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>舞台編輯器</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>復原（Ctrl+Z）</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>重做（Ctrl+Shift+Z）</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>上螢幕</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>版面</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>物件</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>檢查器</translation>
    </message>
    <message>
        <source>Live ✓</source>
        <translation>即時 ✓</translation>
    </message>
    <message>
        <source>Select an object to edit, or add one from the sidebar.</source>
        <translation>選擇一個物件進行編輯，或從側欄新增一個。</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Object Color</source>
        <translation>物件顏色</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>刪除物件</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutCanvas</name>
    <message>
        <source>Good evening everyone, and thank you for coming out tonight.

Our first speaker has spent twenty years studying the deep ocean floor.</source>
        <translation>各位晚上好，感謝大家今晚前來。

我們的第一位講員花了二十年時間研究深海海底。</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutEditor</name>
    <message>
        <source>STAGE LAYOUT</source>
        <translation>舞台版面</translation>
    </message>
    <message>
        <source>Initialize room model</source>
        <translation>初始化房間模型</translation>
    </message>
    <message>
        <source>Add zone</source>
        <translation>新增區域</translation>
    </message>
    <message>
        <source>Add speaker</source>
        <translation>新增喇叭</translation>
    </message>
    <message>
        <source>Remove zone</source>
        <translation>移除區域</translation>
    </message>
    <message>
        <source>Zone name</source>
        <translation>區域名稱</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延遲</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>音色</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>平直</translation>
    </message>
    <message>
        <source>Set every tone control back to flat</source>
        <translation>將所有音色控制恢復為平直</translation>
    </message>
    <message>
        <source>Low cut</source>
        <translation>低切</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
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
        <translation>頻率</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>高音</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>區域 %1</translation>
    </message>
    <message>
        <source>No room model — click Initialize to start.</source>
        <translation>沒有房間模型 — 點選「初始化」開始。</translation>
    </message>
    <message>
        <source>auto %1 ms</source>
        <translation>自動 %1 毫秒</translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>%n 個區域</numerusform>
        </translation>
    </message>
    <message>
        <source>Listener position — drag to relocate</source>
        <translation>聽眾位置 — 拖曳以移動</translation>
    </message>
    <message>
        <source>Speaker %1 in %2</source>
        <translation>%2 中的喇叭 %1</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>舞台</translation>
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
        <translation>下一個</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>舞台</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>目前</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutRenderer</name>
    <message>
        <source>Sunday Service</source>
        <translation>主日聚會</translation>
    </message>
    <message>
        <source>(operator note)</source>
        <translation>（操作員備註）</translation>
    </message>
    <message>
        <source>Slide 1 of 3</source>
        <translation>第 1 張，共 3 張</translation>
    </message>
    <message>
        <source>Song 1 of 2</source>
        <translation>第 1 首，共 2 首</translation>
    </message>
</context>
<context>
    <name>qiv::StageWorkspace</name>
    <message>
        <source>▶ Video</source>
        <translation>▶ 影片</translation>
    </message>
    <message>
        <source>🖼 Image</source>
        <translation>🖼 圖片</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>沒有流程項在現場</translation>
    </message>
    <message>
        <source>Pick a cue from the sidebar, or sing — auto-detection will jump here.</source>
        <translation>從側欄選擇一個流程項，或者開始唱 — 自動偵測會跳到這裡。</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>下一個</translation>
    </message>
</context>
<context>
    <name>qiv::StockMediaClient</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>伺服器沒有及時回應。</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2</source>
        <translation>伺服器返回 HTTP %1 %2</translation>
    </message>
    <message>
        <source>No Pixabay API key configured.</source>
        <translation>未配置 Pixabay API 金鑰。</translation>
    </message>
    <message>
        <source>The search answer was too large.</source>
        <translation>搜尋結果太大。</translation>
    </message>
    <message>
        <source>The stock media service sent an answer that could not be read.</source>
        <translation>圖庫媒體服務返回的內容無法讀取。</translation>
    </message>
    <message>
        <source>Empty download URL.</source>
        <translation>下載 URL 為空。</translation>
    </message>
    <message>
        <source>Only https addresses are downloaded.</source>
        <translation>只下載 https 位址。</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>無法寫入 %1</translation>
    </message>
    <message>
        <source>The download ended early.</source>
        <translation>下載提前結束。</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Worship</source>
        <translation>敬拜</translation>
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
        <translation>無法建立資源庫的鎖定檔；變更未被儲存。</translation>
    </message>
    <message>
        <source>Another copy of QIV Vavozarar is using this library; changes made here are not saved.</source>
        <translation>另一個 QIV Vavozarar 正在使用此資源庫；在此所做的變更不會儲存。</translation>
    </message>
    <message>
        <source>A backup was restored; changes are not saved until QIV Vavozarar is restarted.</source>
        <translation>已還原備份；在重新啟動 QIV Vavozarar 之前，變更不會儲存。</translation>
    </message>
    <message>
        <source>The library is not open; changes are not being saved.</source>
        <translation>資源庫未開啟；變更未被儲存。</translation>
    </message>
    <message>
        <source>The library is set aside; changes are not being saved.</source>
        <translation>資源庫已被擱置；變更未被儲存。</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 及另外 %n 項</numerusform>
        </translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held could not be read back; a copy of it is kept at %1.</source>
        <translation>資源庫的日誌已損壞，其中最後儲存的內容無法讀回；日誌的副本保存在 %1。</translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held (of %1) could not be read back; a copy of it is kept at %2.</source>
        <translation>資源庫的日誌已損壞，其中最後儲存的內容（%1）無法讀回；日誌的副本保存在 %2。</translation>
    </message>
    <message>
        <source>The disk that holds the library is full (%1)</source>
        <translation>存放資源庫的磁碟已滿（%1）</translation>
    </message>
    <message>
        <source>The library file cannot be written (%1)</source>
        <translation>無法寫入資源庫檔案（%1）</translation>
    </message>
    <message>
        <source>The library&apos;s folder %1 cannot be written, so changes are not being saved.</source>
        <translation>無法寫入資源庫的資料夾 %1，因此變更沒有儲存。</translation>
    </message>
    <message>
        <source>the running order</source>
        <translation>流程</translation>
    </message>
    <message>
        <source>the plans</source>
        <translation>計畫</translation>
    </message>
    <message>
        <source>the media library</source>
        <translation>媒體資源庫</translation>
    </message>
    <message>
        <source>the themes</source>
        <translation>主題</translation>
    </message>
    <message>
        <source>the looks</source>
        <translation>外觀</translation>
    </message>
    <message>
        <source>the stage layouts</source>
        <translation>舞台版面配置</translation>
    </message>
    <message>
        <source>the screens and outputs</source>
        <translation>螢幕和輸出</translation>
    </message>
    <message>
        <source>the lower thirds</source>
        <translation>字幕條</translation>
    </message>
    <message>
        <source>the scene groups</source>
        <translation>場景群組</translation>
    </message>
    <message>
        <source>the notes</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>other settings</source>
        <translation>其他設定</translation>
    </message>
    <message>
        <source>The last saves before QIV Vavozarar stopped did not reach the library: %1 are not in it as they were last saved. A copy of the journal that held them is kept at %2.</source>
        <translation>QIV Vavozarar 停止前的最後幾次儲存沒有寫入資源庫：%1 在資源庫中不是最後儲存時的樣子。保存它們的日誌副本位於 %2。</translation>
    </message>
    <message>
        <source>The library&apos;s journal index %1 can no longer be written, so the last change waits to be saved; the library goes on without that file.</source>
        <translation>資源庫日誌的索引 %1 已無法寫入，因此最後一次變更正在等待儲存；資源庫將不使用該檔案繼續運作。</translation>
    </message>
    <message>
        <source>Changes could not be written to the library (%1)</source>
        <translation>無法將變更寫入資源庫（%1）</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioEncodingSection</name>
    <message>
        <source>Stream audio</source>
        <translation>直播音訊</translation>
    </message>
    <message>
        <source>AAC bitrate</source>
        <translation>AAC 位元速率</translation>
    </message>
    <message>
        <source>%1 kb/s</source>
        <translation>%1 kb/s</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>取樣率</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>128 kb/s at 48 kHz suits YouTube and Facebook; 160–320 kb/s for music-heavy services. Applies from the next Go Live.</source>
        <translation>48 kHz 下 128 kb/s 適合 YouTube 和 Facebook；音樂較多的聚會用 160–320 kb/s。從下次開始直播時生效。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioSection</name>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>%1 (mono, both sides)</source>
        <translation>%1（單聲道，兩側）</translation>
    </message>
    <message>
        <source>%1–%2 (stereo)</source>
        <translation>%1–%2（立體聲）</translation>
    </message>
    <message>
        <source>What goes out</source>
        <translation>輸出的內容</translation>
    </message>
    <message>
        <source>QIV’s sound</source>
        <translation>QIV 的聲音</translation>
    </message>
    <message>
        <source>QIV’s sound level</source>
        <translation>QIV 的聲音音量</translation>
    </message>
    <message>
        <source>Videos, countdowns and audio cues — what QIV plays to the room.</source>
        <translation>影片、倒數計時和音訊流程項 — QIV 向會場播放的內容。</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>輸入</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>輸入音量</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>聲道</translation>
    </message>
    <message>
        <source>Mic, audio interface, mixer, or loopback (a monitor of an output) mixed into the stream. Defaults to the system input.</source>
        <translation>混入直播的麥克風、音效卡、混音器或迴環（某個輸出的監聽）。預設為系統輸入。</translation>
    </message>
    <message>
        <source>Sync offset</source>
        <translation>同步偏移</translation>
    </message>
    <message>
        <source>Sync offset in milliseconds</source>
        <translation>同步偏移（毫秒）</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Lines the sound up with the picture. Above zero delays the sound (a camera that runs late); below zero brings it earlier.</source>
        <translation>使聲音與畫面對齊。大於零會延後聲音（攝影機畫面較慢時）；小於零則提前。</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>輸出</translation>
    </message>
    <message>
        <source>No input — QIV’s sound only</source>
        <translation>無輸入 — 僅 QIV 的聲音</translation>
    </message>
    <message>
        <source>System default input</source>
        <translation>系統預設輸入</translation>
    </message>
    <message>
        <source>Muted — click to unmute</source>
        <translation>已靜音 — 點選取消靜音</translation>
    </message>
    <message>
        <source>Unmute stream sound</source>
        <translation>取消直播靜音</translation>
    </message>
    <message>
        <source>Mute stream sound</source>
        <translation>直播靜音</translation>
    </message>
    <message>
        <source>This input is a loopback of the device QIV plays out of, so it already carries QIV’s sound. QIV’s sound is left out of the mix to avoid an echo.</source>
        <translation>此輸入是 QIV 播放所用裝置的迴環，本身已帶有 QIV 的聲音。為避免回音，混音中不再加入 QIV 的聲音。</translation>
    </message>
    <message>
        <source>A loopback input often carries QIV’s sound already. If the stream hears it twice, turn QIV’s sound off.</source>
        <translation>迴環輸入通常已帶有 QIV 的聲音。如果直播中聽到兩遍，請關閉 QIV 的聲音。</translation>
    </message>
    <message>
        <source>This input is on the same device QIV plays out of. If it picks up QIV’s output, turn QIV’s sound off to avoid an echo.</source>
        <translation>此輸入與 QIV 播放所用裝置是同一台。如果它拾取到 QIV 的輸出，請關閉 QIV 的聲音以避免回音。</translation>
    </message>
    <message>
        <source>%1 s of the input&apos;s sound was dropped: it arrives in blocks larger than QIV can hold.</source>
        <translation>輸入的聲音丟棄了 %1 秒：它到達的資料塊超過了 QIV 能容納的大小。</translation>
    </message>
    <message>
        <source>“%1” is not connected. The program sound carries no input until it is back.</source>
        <translation>「%1」未連接。在它恢復之前，節目聲音沒有輸入。</translation>
    </message>
    <message>
        <source>“%1” is not connected. The system default input, “%2”, is used until it is back.</source>
        <translation>「%1」未連接。在它恢復之前，使用系統預設輸入「%2」。</translation>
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
        <translation>在直播中</translation>
    </message>
    <message>
        <source>Captions on the stream</source>
        <translation>直播中的字幕</translation>
    </message>
    <message>
        <source>Burned in</source>
        <translation>嵌入畫面</translation>
    </message>
    <message>
        <source>Closed captions</source>
        <translation>隱藏式字幕</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Live captions are not set to reach the stream. Turn them on in Settings › Live captions (“Stream and recording only” or “Screens and stream”).</source>
        <translation>即時字幕未設定為送到直播。請在「設定 › 即時字幕」中開啟（「僅直播和錄製」或「螢幕和直播」）。</translation>
    </message>
    <message>
        <source>Sent as CEA-608 closed captions inside the video: viewers switch them on with the CC button. On YouTube, set Closed captions to “Embedded 608/708” in Live Control Room. Latin-script languages only.</source>
        <translation>作為 CEA-608 隱藏式字幕放在影片中傳送：觀眾用 CC 按鈕開啟。在 YouTube 上，請在直播控制室中將隱藏式字幕設為「Embedded 608/708」。僅支援拉丁字母語言。</translation>
    </message>
    <message>
        <source>The stream carries no captions; the screens still show them if Settings says so.</source>
        <translation>直播不帶字幕；如果設定中要求，螢幕上仍會顯示。</translation>
    </message>
    <message>
        <source>Drawn into the picture: every viewer sees them, and so do the recording and video feeds.</source>
        <translation>繪製在畫面中：每位觀眾都能看到，錄製和視訊輸出中也有。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamChaptersSection</name>
    <message>
        <source>Chapters</source>
        <translation>章節標記</translation>
    </message>
    <message>
        <source>Every cue that goes live while streaming becomes a chapter. After the stream, copy them into the YouTube video’s description.</source>
        <translation>直播期間每個上螢幕的流程項都會成為一個章節。直播結束後，把它們複製到 YouTube 影片的說明中。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlBanner</name>
    <message>
        <source>%1 in %2 s</source>
        <translation>%2 秒後%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>%1 wants to: %2</source>
        <translation>%1 想要：%2</translation>
    </message>
    <message>
        <source>Nothing happens until you choose.</source>
        <translation>在你選擇之前什麼都不會發生。</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>暫不</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlHost</name>
    <message>
        <source>the last stream is still ending.</source>
        <translation>上一場直播仍在結束中。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamController</name>
    <message>
        <source>No stream destination set.</source>
        <translation>未設定直播目標。</translation>
    </message>
    <message>
        <source>This build has no streaming encoder (QIV_WITH_FFMPEG is off).</source>
        <translation>此版本沒有直播編碼器（QIV_WITH_FFMPEG 已關閉）。</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with software AV1 (SVT-AV1) at %1p and %2 fps. Choose the resolution again in the Stream panel to check it, stream at %3p, or pick a graphics card&apos;s encoder.</source>
        <translation>這台電腦在 %1p、%2 fps 下跟不上軟體 AV1（SVT-AV1）。請在直播面板中重新選擇解析度以檢查，或以 %3p 直播，或選擇顯示卡的編碼器。</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with %1p at %2 fps. Choose the resolution again in the Stream panel to check it, or stream at 1080p.</source>
        <translation>這台電腦跟不上 %1p、%2 fps。請在直播面板中重新選擇解析度以檢查，或以 1080p 直播。</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1：%2。</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the stream destination.</source>
        <translation>無法開啟直播目標。</translation>
    </message>
    <message>
        <source>Couldn&apos;t start the stream. %1</source>
        <translation>無法開始直播。%1</translation>
    </message>
    <message>
        <source>Stream pump did not stop cleanly; left running to avoid a crash.</source>
        <translation>直播推送未能正常停止；為避免崩潰，讓它繼續執行。</translation>
    </message>
    <message>
        <source>Stream connection lost — reconnecting…</source>
        <translation>直播連線已斷開 — 正在重新連線…</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>已放棄重新連線</translation>
    </message>
    <message>
        <source>Couldn&apos;t open capture device: %1</source>
        <translation>無法打開採集裝置：%1</translation>
    </message>
    <message numerus="yes">
        <source>Stream reconnect gave up after %n attempts.</source>
        <translation>
            <numerusform>直播重新連線嘗試 %n 次後已放棄。</numerusform>
        </translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound carries no input until it is back.</source>
        <translation>聲音輸入「%1」未連接 — 在它恢復之前，節目聲音沒有輸入。</translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound uses the system default input, “%2”, until it is back.</source>
        <translation>聲音輸入「%1」未連接 — 在它恢復之前，節目聲音使用系統預設輸入「%2」。</translation>
    </message>
    <message>
        <source>The sound input “%1” is back in the program sound.</source>
        <translation>聲音輸入「%1」已回到節目聲音中。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationEntry</name>
    <message>
        <source>An SRT address needs a host and a port, for example srt://203.0.113.10:9000.</source>
        <translation>SRT 位址需要主機和埠，例如 srt://203.0.113.10:9000。</translation>
    </message>
    <message>
        <source>An SRT passphrase is 10 to 79 characters.</source>
        <translation>SRT 密碼短語為 10 到 79 個字元。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationExtras</name>
    <message>
        <source>Backup URL</source>
        <translation>備用 URL</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>Fill in this platform&apos;s backup server. It takes the same stream key.</source>
        <translation>填寫此平台的備用伺服器。它使用同一個串流金鑰。</translation>
    </message>
    <message>
        <source>The stream key was taken out of the address: QIV adds the key to the backup server itself.</source>
        <translation>串流金鑰已從位址中移除：QIV 會自行把金鑰加到備用伺服器上。</translation>
    </message>
    <message>
        <source>Switch to it if the main server fails</source>
        <translation>主伺服器故障時切換到它</translation>
    </message>
    <message>
        <source>Send to both at once</source>
        <translation>同時傳送到兩者</translation>
    </message>
    <message>
        <source>Test destination (unlisted or private key)</source>
        <translation>測試目標（不公開或私密金鑰）</translation>
    </message>
    <message>
        <source>Test mode streams only to test destinations; Go Live never does.</source>
        <translation>測試模式只串流到測試目標；「開始直播」絕不會。</translation>
    </message>
    <message>
        <source>Backup server URL</source>
        <translation>備用伺服器 URL</translation>
    </message>
    <message>
        <source>The platform&apos;s redundant mode: two connections, twice the upload. It plays the main one and switches by itself.</source>
        <translation>平台的冗餘模式：兩路連線，兩倍上傳。平台播放主路，並自動切換。</translation>
    </message>
    <message>
        <source>Same stream key. QIV moves to the backup when the main server can&apos;t be reached, and stays there while it works.</source>
        <translation>同一個串流金鑰。主伺服器無法連線時 QIV 會切到備用伺服器，並在其正常時保持不變。</translation>
    </message>
    <message>
        <source>That is not a server address, so it was not kept: a backup server starts with rtmp:// or rtmps:// and its name. A stream key goes in the key field.</source>
        <translation>這不是伺服器位址，因此沒有儲存：備用伺服器以 rtmp:// 或 rtmps:// 加上伺服器名稱開頭。串流金鑰應填在金鑰欄中。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationOutputRow</name>
    <message>
        <source>Output</source>
        <translation>輸出</translation>
    </message>
    <message>
        <source>Output for this destination</source>
        <translation>此目標的輸出</translation>
    </message>
    <message>
        <source>Give this destination its own size, bitrate or codec — Facebook at 1080p beside YouTube in 4K. A different output is a second encode.</source>
        <translation>給此目標單獨的尺寸、位元速率或編碼 — 例如 Facebook 用 1080p，YouTube 用 4K。不同的輸出需要再編碼一次。</translation>
    </message>
    <message>
        <source>Same as the stream</source>
        <translation>與直播相同</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>位元速率</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>編碼</translation>
    </message>
    <message>
        <source>Use the stream&apos;s settings</source>
        <translation>使用直播的設定</translation>
    </message>
</context>
<context>
    <name>qiv::StreamExtras</name>
    <message>
        <source>Vertical</source>
        <translation>豎屏</translation>
    </message>
</context>
<context>
    <name>qiv::StreamHoldingSection</name>
    <message>
        <source>HOLDING SCREENS</source>
        <translation>等候畫面</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>倒數計時</translation>
    </message>
    <message>
        <source>No countdown</source>
        <translation>無倒數計時</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分鐘</translation>
    </message>
    <message>
        <source>Also in the room</source>
        <translation>同時在會場顯示</translation>
    </message>
    <message>
        <source>Show it on the audience screens too, not only the stream.</source>
        <translation>也顯示在觀眾螢幕上，而不僅是直播中。</translation>
    </message>
    <message>
        <source>Your own words (optional)</source>
        <translation>你自己的文字（可選）</translation>
    </message>
    <message>
        <source>Holding screen words</source>
        <translation>等候畫面文字</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>撤下</translation>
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
        <translation>−16（播客、Apple）</translation>
    </message>
    <message>
        <source>−23 (EBU R128)</source>
        <translation>−23（EBU R128）</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>響度</translation>
    </message>
    <message>
        <source>Short-term</source>
        <translation>短期</translation>
    </message>
    <message>
        <source>Integrated</source>
        <translation>整體</translation>
    </message>
    <message>
        <source>True peak</source>
        <translation>真峰值</translation>
    </message>
    <message>
        <source>Levelling</source>
        <translation>音量調整</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目標</translation>
    </message>
    <message>
        <source>Loudness target</source>
        <translation>響度目標</translation>
    </message>
    <message>
        <source>−14 LUFS · YouTube, Facebook</source>
        <translation>−14 LUFS · YouTube、Facebook</translation>
    </message>
    <message>
        <source>−16 LUFS · podcasts, Apple</source>
        <translation>−16 LUFS · 播客、Apple</translation>
    </message>
    <message>
        <source>−23 LUFS · broadcast (EBU R128)</source>
        <translation>−23 LUFS · 廣播（EBU R128）</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Reset the loudness reading</source>
        <translation>重置響度讀數</translation>
    </message>
    <message>
        <source>Level automatically to the target</source>
        <translation>自動調整到目標音量</translation>
    </message>
    <message>
        <source>Rides the stream’s overall level slowly toward the target — never inside a sentence or a song — with a limiter that keeps peaks under −1 dBTP. Integrated loudness counts from Go Live.</source>
        <translation>緩慢地將直播整體音量調向目標 — 絕不在一句話或一首歌中間調整 — 並用限幅器將峰值保持在 −1 dBTP 以下。整體響度從開始直播時計算。</translation>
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
        <translation>測試模式：彩排。只有測試目標（或不傳送到任何地方）會收到此直播。</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation>觀眾會在發生後這麼多秒才看到所有內容。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelDialog</name>
    <message>
        <source>Stream</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>STREAM</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation>觀眾會在發生後這麼多秒才看到所有內容。</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>測試</translation>
    </message>
    <message>
        <source>Test mode: a rehearsal. Only test destinations (or nowhere) receive this stream.</source>
        <translation>測試模式：彩排。只有測試目標（或不傳送到任何地方）會收到此直播。</translation>
    </message>
    <message>
        <source>Go live</source>
        <translation>開始直播</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>關閉（Esc）</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Clear this message here and in the main window.</source>
        <translation>在這裡和主視窗中清除此訊息。</translation>
    </message>
    <message>
        <source>Stream sections</source>
        <translation>直播各部分</translation>
    </message>
    <message>
        <source>%1 (Ctrl+%2)</source>
        <translation>%1（Ctrl+%2）</translation>
    </message>
    <message>
        <source>HOLDING SCREENS</source>
        <translation>等候畫面</translation>
    </message>
    <message>
        <source>Low latency (WHIP)</source>
        <translation>低延遲（WHIP）</translation>
    </message>
    <message>
        <source>For sub-second platforms: add a destination with an https:// address on the Destinations page. Its key is the bearer token.</source>
        <translation>用於亞秒級延遲的平台：在「直播目標」頁新增一個 https:// 位址的目標。其金鑰就是 Bearer 權杖。</translation>
    </message>
    <message>
        <source>+ Add destination</source>
        <translation>+ 新增直播目標</translation>
    </message>
    <message>
        <source>Stream to several places at once. QIV encodes the picture once; each destination needs its own share of your upload.</source>
        <translation>同時串流到多個地方。QIV 只編碼一次畫面；每個目標都需要佔用你的一部分上傳頻寬。</translation>
    </message>
    <message>
        <source>Stream to %1</source>
        <translation>串流到 %1</translation>
    </message>
    <message>
        <source>%1 — only used in Test mode</source>
        <translation>%1 — 僅用於測試模式</translation>
    </message>
    <message>
        <source>ON BACKUP</source>
        <translation>使用備用</translation>
    </message>
    <message>
        <source>BACKUP READY</source>
        <translation>備用就緒</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>編輯 %1</translation>
    </message>
    <message>
        <source>Stop the stream to change a destination.</source>
        <translation>請先停止直播再更改目標。</translation>
    </message>
    <message>
        <source>Change this destination&apos;s server, key, backup and output.</source>
        <translation>更改此目標的伺服器、金鑰、備用和輸出。</translation>
    </message>
    <message>
        <source>Backup server: %1</source>
        <translation>備用伺服器：%1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Remove this destination</source>
        <translation>移除此目標</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>伺服器 URL</translation>
    </message>
    <message>
        <source>Stream ID (optional)</source>
        <translation>串流 ID（可選）</translation>
    </message>
    <message>
        <source>Stream ID</source>
        <translation>串流 ID</translation>
    </message>
    <message>
        <source>Bearer token (optional)</source>
        <translation>Bearer 權杖（可選）</translation>
    </message>
    <message>
        <source>Bearer token</source>
        <translation>Bearer 權杖</translation>
    </message>
    <message>
        <source>stream key</source>
        <translation>串流金鑰</translation>
    </message>
    <message>
        <source>Stream Key</source>
        <translation>串流金鑰</translation>
    </message>
    <message>
        <source>Passphrase (optional)</source>
        <translation>密碼短語（可選）</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>密碼短語</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>延遲</translation>
    </message>
    <message>
        <source>SRT latency in milliseconds</source>
        <translation>SRT 延遲（毫秒）</translation>
    </message>
    <message>
        <source>Cut now (%1 s)</source>
        <translation>立即切斷（%1 秒）</translation>
    </message>
    <message>
        <source>Stop every destination, the vertical stream included.</source>
        <translation>停止所有目標，包括豎屏直播。</translation>
    </message>
    <message>
        <source>Stop stream</source>
        <translation>停止直播</translation>
    </message>
    <message>
        <source>Go live (test)</source>
        <translation>開始直播（測試）</translation>
    </message>
    <message>
        <source>Start streaming to every destination that is on.</source>
        <translation>開始串流到所有已開啟的目標。</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>%1 秒後結束：延遲中的畫面仍在傳送。</translation>
    </message>
    <message>
        <source>This PC is making about %1 of the %2 frames a second. It can do %3p at %4 fps reliably — switch?</source>
        <translation>這台電腦每秒只能生成約 %1 影格（目標 %2 影格）。它能穩定執行 %3p、%4 fps — 要切換嗎？</translation>
    </message>
    <message>
        <source>Switch to %1 fps</source>
        <translation>切換到 %1 fps</translation>
    </message>
    <message>
        <source>The stream carries on at %1 fps without disconnecting. Nothing changes unless you click.</source>
        <translation>直播會以 %1 fps 繼續，不會斷開。除非你點選，否則不會改變。</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Saved sets of destinations and settings, like “Sunday YouTube + Facebook”.</source>
        <translation>已儲存的目標和設定組合，例如「主日 YouTube + Facebook」。</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>無預設</translation>
    </message>
    <message>
        <source>Save as preset…</source>
        <translation>另存為預設…</translation>
    </message>
    <message>
        <source>Update “%1”</source>
        <translation>更新「%1」</translation>
    </message>
    <message>
        <source>Rename preset…</source>
        <translation>重新命名預設…</translation>
    </message>
    <message>
        <source>Delete preset…</source>
        <translation>刪除預設…</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>另存為預設</translation>
    </message>
    <message>
        <source>A preset keeps the destinations, resolution, frame rate, bitrate and video settings. Stream keys stay sealed on this PC.</source>
        <translation>預設會儲存目標、解析度、影格速率、位元速率和影片設定。串流金鑰會加密儲存在這台電腦上。</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>重新命名預設</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>預設名稱</translation>
    </message>
    <message>
        <source>Delete the preset “%1”?</source>
        <translation>要刪除預設「%1」嗎？</translation>
    </message>
    <message>
        <source>The destinations in the Stream panel stay as they are.</source>
        <translation>直播面板中的目標保持不變。</translation>
    </message>
    <message>
        <source>Smaller files than H.264 at the same picture. Older editors may not open them.</source>
        <translation>同樣畫質下檔案比 H.264 更小。較舊的編輯軟體可能無法開啟。</translation>
    </message>
    <message>
        <source>For editing. Large: up to about 65 GB an hour at 1080p.</source>
        <translation>用於後期編輯。檔案很大：1080p 下每小時最多約 65 GB。</translation>
    </message>
    <message>
        <source>Records the words, lower thirds and logo on transparency, without the camera, to key over your own footage. Large: up to about 150 GB an hour at 1080p.</source>
        <translation>在透明背景上錄製文字、字幕條和標誌，不含攝影機畫面，以便疊加到你自己的素材上。檔案很大：1080p 下每小時最多約 150 GB。</translation>
    </message>
    <message>
        <source>Program Recording</source>
        <translation>節目錄製</translation>
    </message>
    <message>
        <source>Match stream (%1)</source>
        <translation>與直播一致（%1）</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
    <message>
        <source>ProRes 4444 (transparent)</source>
        <translation>ProRes 4444（透明）</translation>
    </message>
    <message>
        <source>RESOLUTION</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>FRAME RATE</source>
        <translation>影格速率</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>在檔案管理員中顯示</translation>
    </message>
    <message>
        <source>This build has no recording encoder, so Record Program is not available.</source>
        <translation>此版本沒有錄製編碼器，因此無法使用「錄製節目」。</translation>
    </message>
    <message>
        <source>Record Program is not available here.</source>
        <translation>這裡無法使用「錄製節目」。</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止錄製</translation>
    </message>
    <message>
        <source>Record Program</source>
        <translation>錄製節目</translation>
    </message>
    <message>
        <source>Finishing the file…</source>
        <translation>正在完成檔案…</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>已儲存：%1</translation>
    </message>
    <message>
        <source>Stream shows</source>
        <translation>直播顯示</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>視訊輸入</translation>
    </message>
    <message>
        <source>Show camera as program layer</source>
        <translation>將攝影機作為節目圖層顯示</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <source>None (slide only)</source>
        <translation>無（僅投影片）</translation>
    </message>
    <message>
        <source>The stream&apos;s picture</source>
        <translation>直播畫面</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>影格速率</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>位元速率</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>自訂…</translation>
    </message>
    <message>
        <source>kb/s</source>
        <translation>kb/s</translation>
    </message>
    <message>
        <source>Custom bitrate in kb/s</source>
        <translation>自訂位元速率（kb/s）</translation>
    </message>
    <message>
        <source>BITRATE</source>
        <translation>位元速率</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>攝影機關閉</translation>
    </message>
    <message>
        <source>Slide only — no camera selected</source>
        <translation>僅投影片 — 未選擇攝影機</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>正在啟動攝影機…</translation>
    </message>
    <message>
        <source>Lyrics and verses go out as lower thirds.</source>
        <translation>歌詞和經文以字幕條形式輸出。</translation>
    </message>
    <message>
        <source>Lyrics and verses go out full screen. Turn on lower thirds in a theme and give this screen that theme to stream the broadcast look.</source>
        <translation>歌詞和經文以全螢幕輸出。要以播出樣式直播，請在主題中開啟字幕條，並給此螢幕使用該主題。</translation>
    </message>
    <message numerus="yes">
        <source>Up to %n places at once</source>
        <translation>
            <numerusform>最多同時 %n 個地方</numerusform>
        </translation>
    </message>
    <message>
        <source>Retry now</source>
        <translation>立即重試</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>重試 %1</translation>
    </message>
    <message>
        <source>Connect to this destination again now, without waiting for the next attempt.</source>
        <translation>立即重新連接此目標，不等下一次嘗試。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelModel</name>
    <message>
        <source>DELAY %1 s</source>
        <translation>延遲 %1 秒</translation>
    </message>
    <message>
        <source>OFF AIR</source>
        <translation>未播出</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>現場</translation>
    </message>
    <message>
        <source>CONNECTING…</source>
        <translation>正在連線…</translation>
    </message>
    <message>
        <source>LIVE · %1 OF %2</source>
        <translation>直播中 · %1 / %2</translation>
    </message>
    <message>
        <source>%1 OF %2 LIVE</source>
        <translation>%1 / %2 直播中</translation>
    </message>
    <message>
        <source>RECONNECTING</source>
        <translation>正在重新連線</translation>
    </message>
    <message>
        <source>NOT SENDING</source>
        <translation>未在傳送</translation>
    </message>
    <message>
        <source>%1 off air</source>
        <translation>%1 未播出</translation>
    </message>
    <message>
        <source>%1 on air</source>
        <translation>%1 播出中</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3, weekly)</source>
        <translation>下一次：%1 %2（%3，每週）</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>下一次：%1 %2（%3）</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflight</name>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>此版本的 FFmpeg 不支援 SRT（需要用 libsrt 重新編譯）</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflightControls</name>
    <message>
        <source>Test the connection</source>
        <translation>測試連線</translation>
    </message>
    <message>
        <source>A short test to each destination&apos;s server before going live: it checks that the server takes the stream key (or the SRT passphrase) and measures the upload. No picture is sent.</source>
        <translation>開始直播前對每個目標伺服器做一次簡短測試：檢查伺服器是否接受串流金鑰（或 SRT 密碼短語），並測量上傳頻寬。不傳送任何畫面。</translation>
    </message>
    <message>
        <source>Stop the test</source>
        <translation>停止測試</translation>
    </message>
    <message>
        <source>Testing %1…</source>
        <translation>正在測試 %1…</translation>
    </message>
</context>
<context>
    <name>qiv::StreamReliabilitySection</name>
    <message>
        <source>Reliability</source>
        <translation>可靠性</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>測試</translation>
    </message>
    <message>
        <source>Broadcast delay</source>
        <translation>播出延遲</translation>
    </message>
    <message>
        <source>End at once</source>
        <translation>立即結束</translation>
    </message>
    <message>
        <source>When you stop</source>
        <translation>停止時</translation>
    </message>
    <message>
        <source>Cut now</source>
        <translation>立即切斷</translation>
    </message>
    <message>
        <source>End the stream now. The last seconds in the delay never air.</source>
        <translation>立即結束直播。延遲中的最後幾秒不會播出。</translation>
    </message>
    <message>
        <source>Test mode (rehearsal)</source>
        <translation>測試模式（彩排）</translation>
    </message>
    <message>
        <source>Local only</source>
        <translation>僅本機</translation>
    </message>
    <message>
        <source>Nothing leaves this PC: the stream is made, delayed and measured, and goes nowhere.</source>
        <translation>不會發出這台電腦：直播會生成、延遲並測量，但不傳送到任何地方。</translation>
    </message>
    <message>
        <source>A new delay applies from the next Go Live: changing it on air would skip or repeat seconds for every viewer.</source>
        <translation>新的延遲從下次開始直播時生效：播出中更改會讓每位觀眾跳過或重複幾秒。</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds late, so a mistake can be caught before it airs. Platforms add their own delay on top.</source>
        <translation>觀眾會晚這麼多秒看到所有內容，這樣錯誤可以在播出前被發現。平台還會再加上它們自己的延遲。</translation>
    </message>
    <message>
        <source>On air with a %1 s delay.</source>
        <translation>播出中，延遲 %1 秒。</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>%1 秒後結束：延遲中的畫面仍在傳送。</translation>
    </message>
    <message>
        <source>Send the last %1 s, then end</source>
        <translation>傳送最後 %1 秒後結束</translation>
    </message>
    <message>
        <source>Go Live never streams to a destination marked as a test one.</source>
        <translation>「開始直播」絕不會串流到標記為測試的目標。</translation>
    </message>
    <message>
        <source>Go Live runs the whole stream here (encoder, delay, health) and sends it nowhere.</source>
        <translation>「開始直播」會在這裡執行完整的直播（編碼器、延遲、狀態），但不傳送到任何地方。</translation>
    </message>
    <message>
        <source>Go Live streams only to: %1. Public destinations are never opened.</source>
        <translation>「開始直播」只串流到：%1。絕不會開啟公開目標。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamScheduleSection</name>
    <message>
        <source>SCHEDULE</source>
        <translation>定時</translation>
    </message>
    <message>
        <source>When it comes due, a banner counts down 10 seconds with Cancel. Go Live uses the destinations and settings above. QIV must be open.</source>
        <translation>到時間時，橫幅會倒數 10 秒並提供「取消」。「開始直播」使用上方的目標和設定。QIV 必須保持開啟。</translation>
    </message>
    <message>
        <source>When</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>會發生什麼</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>每週</translation>
    </message>
    <message>
        <source>Add to schedule</source>
        <translation>加入定時</translation>
    </message>
    <message>
        <source>Nothing scheduled.</source>
        <translation>沒有定時安排。</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>每週</translation>
    </message>
    <message>
        <source>Remove from the schedule</source>
        <translation>從定時中移除</translation>
    </message>
</context>
<context>
    <name>qiv::StreamSettings</name>
    <message>
        <source>%1 takes at most %2. Lower the bitrate, or it may refuse the stream.</source>
        <translation>%1 最多接受 %2。請降低位元速率，否則直播可能被拒絕。</translation>
    </message>
    <message>
        <source>%1 suggests about %2 for %3.</source>
        <translation>%1 建議 %3 使用約 %2。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamStatusSummary</name>
    <message>
        <source>Connecting…</source>
        <translation>正在連線…</translation>
    </message>
    <message>
        <source>%1 of %2 live</source>
        <translation>%1 / %2 直播中</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>正在重新連線</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>未在傳送</translation>
    </message>
</context>
<context>
    <name>qiv::StreamTriggerEditor</name>
    <message>
        <source>STREAM AND RECORDING</source>
        <translation>直播與錄製</translation>
    </message>
    <message>
        <source>Start or stop the stream or the recording when this cue goes live.</source>
        <translation>此流程項上螢幕時開始或停止直播或錄製。</translation>
    </message>
    <message>
        <source>Go live (asks first)</source>
        <translation>開始直播（先詢問）</translation>
    </message>
    <message>
        <source>Ask me first</source>
        <translation>先問我</translation>
    </message>
    <message>
        <source>Fires when this macro is triggered, with the saved stream settings.</source>
        <translation>此巨集被觸發時執行，使用已儲存的直播設定。</translation>
    </message>
    <message>
        <source>When this cue goes live a banner asks before anything happens.</source>
        <translation>此流程項上螢幕時，會先有橫幅詢問，然後才執行。</translation>
    </message>
    <message>
        <source>Happens as soon as this cue goes live. Go Live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>此流程項一上螢幕就執行。「開始直播」使用直播面板中的目標和設定。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSection</name>
    <message>
        <source>Check again</source>
        <translation>再次檢查</translation>
    </message>
    <message>
        <source>Close other apps first, then check again.</source>
        <translation>請先關閉其他應用，然後再次檢查。</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>編碼</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>Advanced video settings</source>
        <translation>進階影片設定</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>編碼器</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>畫質</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置檔案</translation>
    </message>
    <message>
        <source>Rate control</source>
        <translation>位元速率控制</translation>
    </message>
    <message>
        <source>Keyframe every</source>
        <translation>關鍵影格間隔</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Keyframe interval in seconds</source>
        <translation>關鍵影格間隔（秒）</translation>
    </message>
    <message>
        <source>B-frames</source>
        <translation>B 影格</translation>
    </message>
    <message>
        <source>B-frames give a little more picture for the bitrate and add a few frames of delay. Baseline has none.</source>
        <translation>B 影格能在同樣位元速率下提供稍好的畫面，但會增加幾影格延遲。Baseline 沒有 B 影格。</translation>
    </message>
    <message>
        <source>Dynamic bitrate</source>
        <translation>動態位元速率</translation>
    </message>
    <message>
        <source>When a destination&apos;s network can&apos;t keep up, QIV lowers its bitrate a step at a time and raises it again once it can — a softer picture instead of a frozen one.</source>
        <translation>當某個目標的網路跟不上時，QIV 會逐步降低其位元速率，網路恢復後再提高 — 畫面變柔和，而不是卡住。</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>恢復預設</translation>
    </message>
    <message>
        <source>HEVC gives the same picture for about a third less bitrate. YouTube takes it (Enhanced RTMP); Facebook and Twitch don&apos;t — give them their own H.264 output.</source>
        <translation>HEVC 用約少三分之一的位元速率提供同樣的畫面。YouTube 支援（Enhanced RTMP）；Facebook 和 Twitch 不支援 — 請給它們單獨的 H.264 輸出。</translation>
    </message>
    <message>
        <source>AV1 made by the processor (SVT-AV1). YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>由處理器生成的 AV1（SVT-AV1）。YouTube 透過 Enhanced RTMP 支援；大多數其他平台不支援。</translation>
    </message>
    <message>
        <source>AV1 needs an NVIDIA RTX 40, AMD RX 7000 or Intel Arc graphics card or newer — or Software (SVT-AV1) under Advanced, on a strong processor. YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>AV1 需要 NVIDIA RTX 40、AMD RX 7000 或 Intel Arc 及更新的顯示卡 — 或在強勁的處理器上使用「進階」中的「軟體（SVT-AV1）」。YouTube 透過 Enhanced RTMP 支援；大多數其他平台不支援。</translation>
    </message>
    <message>
        <source>Every platform takes H.264.</source>
        <translation>所有平台都支援 H.264。</translation>
    </message>
    <message>
        <source>SVT-AV1 makes AV1 on the processor, in its real-time mode. 1080p at 60 fps and 1440p need a strong processor: QIV checks this PC can keep up before it streams them. Speed leaves the most room for the rest of QIV.</source>
        <translation>SVT-AV1 以即時模式在處理器上生成 AV1。1080p 60 fps 和 1440p 需要強勁的處理器：串流前 QIV 會檢查這台電腦能否跟上。「速度」為 QIV 的其他部分留出最多餘量。</translation>
    </message>
    <message>
        <source>The software encoder uses the processor instead of the graphics card — slower, and 4K may not keep up.</source>
        <translation>軟體編碼器使用處理器而不是顯示卡 — 更慢，4K 可能跟不上。</translation>
    </message>
    <message>
        <source>Automatic tries the processor&apos;s encoder first, then the graphics card&apos;s. Speed leaves more room for the rest of QIV; Quality spends more on each frame.</source>
        <translation>「自動」會先嚐試處理器的編碼器，再嘗試顯示卡的。「速度」為 QIV 的其他部分留出更多餘量；「畫質」在每一影格上花更多資源。</translation>
    </message>
    <message>
        <source>Only this encoder is tried. If this PC doesn&apos;t have it, the stream won&apos;t start.</source>
        <translation>只嘗試這個編碼器。如果這台電腦沒有它，直播將無法開始。</translation>
    </message>
    <message>
        <source>%1 streams the Main profile.</source>
        <translation>%1 以 Main 配置檔案串流。</translation>
    </message>
    <message>
        <source>SVT-AV1 streams constant bitrate live: its low-delay mode has no variable bitrate.</source>
        <translation>SVT-AV1 直播使用恆定位元速率：它的低延遲模式沒有可變位元速率。</translation>
    </message>
    <message>
        <source>Platforms ask for constant bitrate. Variable bitrate saves upload on still pictures but may buffer for viewers.</source>
        <translation>各平台要求使用恆定位元速率。可變位元速率在靜止畫面時節省上傳頻寬，但觀眾可能會緩衝。</translation>
    </message>
    <message>
        <source>Platforms ask for a keyframe every 2 seconds.</source>
        <translation>各平台要求每 2 秒一個關鍵影格。</translation>
    </message>
    <message>
        <source>Checking this PC can make %1 at %2 fps…</source>
        <translation>正在檢查這台電腦能否以 %2 fps 生成 %1…</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t start a %1 encode, so the stream stays at %2.</source>
        <translation>這台電腦無法啟動 %1 編碼，因此直播保持在 %2。</translation>
    </message>
    <message>
        <source>This PC made only %1 of the %2 frames a second at %3, so the stream stays at %4. Try 30 fps, or close other apps and check again.</source>
        <translation>這台電腦在 %3 下每秒只生成了 %1 影格（目標 %2 影格），因此直播保持在 %4。請嘗試 30 fps，或關閉其他應用後再次檢查。</translation>
    </message>
    <message>
        <source>This PC keeps up with %1 at %2 fps (it made %3 frames a second).</source>
        <translation>這台電腦能跟上 %1、%2 fps（每秒生成了 %3 影格）。</translation>
    </message>
    <message>
        <source>No %1 encoder opened on this PC with this choice — pick another encoder or codec.</source>
        <translation>按此選擇，這台電腦上無法開啟 %1 編碼器 — 請選擇其他編碼器或編碼。</translation>
    </message>
    <message>
        <source>This PC will use %1.</source>
        <translation>這台電腦將使用 %1。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSettings</name>
    <message>
        <source>WebRTC (WHIP) carries H.264, so this destination gets its own H.264 encode.</source>
        <translation>WebRTC (WHIP) 傳輸 H.264，因此該目標會單獨進行一次 H.264 編碼。</translation>
    </message>
    <message>
        <source>YouTube takes %1 over Enhanced RTMP; about a third less bitrate gives the same picture.</source>
        <translation>YouTube 透過 Enhanced RTMP 支援 %1；約少三分之一的位元速率即可提供同樣的畫面。</translation>
    </message>
    <message>
        <source>%1 takes up to 1080p. Give this destination its own 1080p output, or it may refuse the stream.</source>
        <translation>%1 最高支援 1080p。請給該目標單獨的 1080p 輸出，否則直播可能被拒絕。</translation>
    </message>
    <message>
        <source>%1 takes H.264 only. Give this destination its own H.264 output.</source>
        <translation>%1 只支援 H.264。請給該目標單獨的 H.264 輸出。</translation>
    </message>
    <message>
        <source>%1 over RTMP needs a server that takes Enhanced RTMP. Try it before the service.</source>
        <translation>透過 RTMP 傳送 %1 需要支援 Enhanced RTMP 的伺服器。請在聚會前先試一下。</translation>
    </message>
    <message>
        <source>Few SRT receivers take AV1. Give this destination its own H.264 or HEVC output unless yours does.</source>
        <translation>支援 AV1 的 SRT 接收端很少。除非你的接收端支援，否則請給該目標單獨的 H.264 或 HEVC 輸出。</translation>
    </message>
    <message>
        <source>Software (processor)</source>
        <translation>軟體（處理器）</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Software (SVT-AV1)</source>
        <translation>軟體（SVT-AV1）</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>畫質</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>均衡</translation>
    </message>
    <message>
        <source>Variable (VBR)</source>
        <translation>可變（VBR）</translation>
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
        <translation>協助改善偵測</translation>
    </message>
    <message>
        <source>QIV can send usage data so we can see how well auto-follow actually works — whether it lands on the right slide, how fast it reacts, and how it copes on hardware like yours. It&apos;s the only way we can tell on-device Whisper apart from cloud detection in real services.</source>
        <translation>QIV 可以傳送使用資料，讓我們瞭解自動跟隨的實際效果 — 是否落在正確的投影片上、反應有多快，以及在你這樣的硬體上表現如何。這是我們在真實聚會中區分本機 Whisper 和雲端偵測效果的唯一方法。</translation>
    </message>
    <message>
        <source>Never sent: audio, transcripts, lyrics, slide text, your files, or anything about your church or members.</source>
        <translation>絕不傳送：音訊、轉寫文字、歌詞、投影片文字、你的檔案，或任何關於你的教會或會友的資訊。</translation>
    </message>
    <message>
        <source>Sent: which engine ran, how often detection was right, app and system version, and error codes.</source>
        <translation>會發送：執行的是哪個引擎、偵測正確的頻率、應用和系統版本，以及錯誤程式碼。</translation>
    </message>
    <message>
        <source>Also include song titles</source>
        <translation>同時包含歌曲名稱</translation>
    </message>
    <message>
        <source>Optional. Helps us learn which songs detection struggles with.</source>
        <translation>可選。協助我們瞭解偵測在哪些歌曲上有困難。</translation>
    </message>
    <message>
        <source>You can change this any time in the Detection menu.</source>
        <translation>你隨時可以在「偵測」選單中更改。</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>不用了</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>共享使用資料</translation>
    </message>
    <message>
        <source>Separately, QIV asks the update server for a newer version 8 seconds after every start; turn that off in Preferences › Updates.</source>
        <translation>另外，每次啟動 8 秒後 QIV 會向更新伺服器查詢新版本；可在「偏好設定 › 更新」中關閉。</translation>
    </message>
</context>
<context>
    <name>qiv::ThemeEditorDialog</name>
    <message>
        <source>Theme Editor</source>
        <translation>主題編輯器</translation>
    </message>
    <message>
        <source>Toggle rulers</source>
        <translation>顯示/隱藏標尺</translation>
    </message>
    <message>
        <source>Toggle centre + thirds guides</source>
        <translation>顯示/隱藏中心線 + 三分線</translation>
    </message>
    <message>
        <source>Play the in, hold and out animation on a loop</source>
        <translation>循環播放進入、停留和結束動畫</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>復原（Ctrl+Z）</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>重做（Ctrl+Shift+Z）</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save these changes without changing which theme is live.</source>
        <translation>儲存這些更改，但不改變現場所用的主題。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>New theme</source>
        <translation>新增主題</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>主題</translation>
    </message>
    <message>
        <source>New lower third theme</source>
        <translation>新增字幕條主題</translation>
    </message>
    <message>
        <source>LOWER THIRD THEMES</source>
        <translation>字幕條主題</translation>
    </message>
    <message>
        <source>Add slide template</source>
        <translation>新增投影片範本</translation>
    </message>
    <message>
        <source>SLIDES</source>
        <translation>投影片</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>物件</translation>
    </message>
    <message>
        <source>Reset this theme&apos;s layout to the built-in default</source>
        <translation>將此主題的版面重置為內建預設</translation>
    </message>
    <message>
        <source>Z-ORDER</source>
        <translation>層疊順序</translation>
    </message>
    <message>
        <source>ADD OBJECT</source>
        <translation>新增物件</translation>
    </message>
    <message>
        <source>Aa  Text</source>
        <translation>Aa  文字</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形狀</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>This theme is already driving the audience output.</source>
        <translation>此主題已用於觀眾輸出。</translation>
    </message>
    <message>
        <source>Make Active</source>
        <translation>設為使用中</translation>
    </message>
    <message>
        <source>Push this theme to the live audience output.</source>
        <translation>將此主題推送到現場觀眾輸出。</translation>
    </message>
    <message>
        <source>New Theme %1</source>
        <translation>新主題 %1</translation>
    </message>
    <message>
        <source>New Lower Third Theme</source>
        <translation>新字幕條主題</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>要刪除「%1」嗎？此操作無法復原。</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>刪除主題</translation>
    </message>
    <message>
        <source>Theme removed</source>
        <translation>主題已刪除</translation>
    </message>
    <message>
        <source>The theme you were editing was deleted from the main window. Showing the active theme instead — your unsaved changes to the deleted theme were not saved.</source>
        <translation>你正在編輯的主題已在主視窗中被刪除。現在顯示使用中的主題 — 你對已刪除主題的未儲存更改沒有儲存。</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Rename object</source>
        <translation>重新命名物件</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Lower third — this theme&apos;s default</source>
        <translation>字幕條 — 此主題的預設</translation>
    </message>
    <message>
        <source>Lower third</source>
        <translation>字幕條</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>歌詞</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>聖經</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>靜態</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>動畫</translation>
    </message>
    <message>
        <source>Compare %1 Translations</source>
        <translation>對照 %1 個譯本</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>Compare 2 Translations</source>
        <translation>對照 2 個譯本</translation>
    </message>
    <message>
        <source>Compare 3 Translations</source>
        <translation>對照 3 個譯本</translation>
    </message>
    <message>
        <source>Compare 4 Translations</source>
        <translation>對照 4 個譯本</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>版面</translation>
    </message>
    <message>
        <source>Lower Third</source>
        <translation>字幕條</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製一份</translation>
    </message>
    <message>
        <source>Use for %1</source>
        <translation>用於%1</translation>
    </message>
    <message>
        <source>Reset layout</source>
        <translation>重置版面</translation>
    </message>
    <message>
        <source>Replace the objects in the “%1” template with the built-in layout?

This cannot be undone with Close — use Undo if you change your mind.</source>
        <translation>要用內建版面替換「%1」範本中的物件嗎？

「關閉」無法復原此操作 — 如果改變主意，請使用「復原」。</translation>
    </message>
    <message>
        <source>Kept: %1. A theme keeps at least one design.</source>
        <translation>已保留：%1。主題至少保留一個設計。</translation>
    </message>
    <message>
        <source>Kept: %1. Every theme keeps its Lyrics, Bible and Compare designs.</source>
        <translation>已保留：%1。每個主題都保留其歌詞、聖經和對照設計。</translation>
    </message>
    <message>
        <source>These slide designs stay</source>
        <translation>這些投影片設計會保留</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>要刪除「%1」嗎？</translation>
    </message>
    <message>
        <source>Delete %1 slide designs?</source>
        <translation>要刪除 %1 個投影片設計嗎？</translation>
    </message>
    <message>
        <source>Delete slide designs</source>
        <translation>刪除投影片設計</translation>
    </message>
    <message>
        <source>Compare %1 — verse</source>
        <translation>對照 %1 — 經文</translation>
    </message>
    <message>
        <source>Compare %1 — translation</source>
        <translation>對照 %1 — 譯本</translation>
    </message>
    <message>
        <source>Import Fonts</source>
        <translation>匯入字型</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc *.otc)</source>
        <translation>字型 (*.ttf *.otf *.ttc *.otc)</translation>
    </message>
    <message>
        <source>BACKGROUND</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>純色</translation>
    </message>
    <message>
        <source>Grad.</source>
        <translation>漸變</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>Nothing is painted behind the objects — for lower thirds and key/fill.</source>
        <translation>物件後面不繪製任何內容 — 用於字幕條和 key/fill 摳像。</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>從</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景顏色</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>到</translation>
    </message>
    <message>
        <source>Gradient End</source>
        <translation>漸變終點</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>BACKGROUND MEDIA</source>
        <translation>背景媒體</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選擇…</translation>
    </message>
    <message>
        <source>Choose background image</source>
        <translation>選擇背景圖片</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>圖片 (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>適應</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>適應</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>拉伸</translation>
    </message>
    <message>
        <source>DIM</source>
        <translation>變暗</translation>
    </message>
    <message>
        <source>Select an object to edit it, or add one below.</source>
        <translation>選擇一個物件進行編輯，或在下方新增一個。</translation>
    </message>
    <message>
        <source>LYRICS &amp; SCRIPTURE</source>
        <translation>歌詞 &amp; 經文</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>對齊</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>MARGIN</source>
        <translation>邊距</translation>
    </message>
    <message>
        <source>PANEL</source>
        <translation>面板</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>強調色</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>強調色</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>文字顏色</translation>
    </message>
    <message>
        <source>Shared by every lyric, Bible and Compare design in this theme.</source>
        <translation>此主題中所有歌詞、聖經和對照設計共用。</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>字幕條</translation>
    </message>
    <message>
        <source>Place by this theme&apos;s alignment and margin</source>
        <translation>按此主題的對齊和邊距放置</translation>
    </message>
    <message>
        <source>Place by each lower third&apos;s alignment and margin</source>
        <translation>按每個字幕條的對齊和邊距放置</translation>
    </message>
    <message>
        <source>On: the design moves to the left, centre or right and sits at the margin each lower third asks for. Off: it stays exactly where it is drawn here.</source>
        <translation>開：設計會移到左、中或右，並位於每個字幕條要求的邊距處。關：它保持在這裡繪製的準確位置。</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>刪除物件</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>開</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>關</translation>
    </message>
    <message>
        <source>VISIBLE</source>
        <translation>可見</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>鎖定</translation>
    </message>
    <message>
        <source>CONTENT</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>Fixed text</source>
        <translation>固定文字</translation>
    </message>
    <message>
        <source>Import a font file (.ttf / .otf / .ttc)</source>
        <translation>匯入字型檔案（.ttf / .otf / .ttc）</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>底線</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>刪除線</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>Starting size — Scaling adjusts it to the box</source>
        <translation>起始字型大小 — 「縮放方式」會根據文字框調整</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字型大小</translation>
    </message>
    <message>
        <source>All Caps</source>
        <translation>全部大寫</translation>
    </message>
    <message>
        <source>Capitalization</source>
        <translation>大小寫</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字顏色</translation>
    </message>
    <message>
        <source>Always the font size above. Long text runs past the box.</source>
        <translation>始終使用上方的字型大小。長文字會超出文字框。</translation>
    </message>
    <message>
        <source>Fills the box: as large as fits, bigger or smaller than the font size.</source>
        <translation>填滿文字框：儘可能大，可大於或小於設定字型大小。</translation>
    </message>
    <message>
        <source>Never smaller than the font size; grows into empty space.</source>
        <translation>不小於設定字型大小；會放大以填滿空白。</translation>
    </message>
    <message>
        <source>Never larger than the font size; shrinks only when the text would overflow.</source>
        <translation>不大於設定字型大小；只有文字會溢位時才縮小。</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>文字上移或下移</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>文字上移</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>文字下移</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>縮放方式</translation>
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
        <translation>字型大小限制</translation>
    </message>
    <message>
        <source>One word per line</source>
        <translation>每行一個詞</translation>
    </message>
    <message>
        <source>One character per line</source>
        <translation>每行一個字</translation>
    </message>
    <message>
        <source>Remove line returns</source>
        <translation>刪除換行</translation>
    </message>
    <message>
        <source>Replace line returns</source>
        <translation>替換換行</translation>
    </message>
    <message>
        <source>Line Transform</source>
        <translation>行轉換</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>替換為</translation>
    </message>
    <message>
        <source>Horizontal alignment</source>
        <translation>水平對齊</translation>
    </message>
    <message>
        <source>Vertical alignment</source>
        <translation>垂直對齊</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>行距</translation>
    </message>
    <message>
        <source>LETTER</source>
        <translation>字距</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>描邊</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>陰影</translation>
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
        <translation>偏移</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>A chosen file</source>
        <translation>選定的檔案</translation>
    </message>
    <message>
        <source>The slide&apos;s picture</source>
        <translation>投影片的圖片</translation>
    </message>
    <message>
        <source>Each slide shows its own picture here.</source>
        <translation>每張投影片在這裡顯示自己的圖片。</translation>
    </message>
    <message>
        <source>No image chosen</source>
        <translation>未選擇圖片</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>選擇圖片…</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>選擇圖片</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
        <translation>圖片 (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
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
        <translation>左對齊</translation>
    </message>
    <message>
        <source>Centre horizontally</source>
        <translation>水平居中</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>右對齊</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>頂端對齊</translation>
    </message>
    <message>
        <source>Centre vertically</source>
        <translation>垂直居中</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>底端對齊</translation>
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
        <translation>寬</translation>
    </message>
    <message>
        <source>H</source>
        <translation>高</translation>
    </message>
    <message>
        <source>ROTATE</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>BUILD (ENTRANCE)</source>
        <translation>出現（入場）</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>淡入</translation>
    </message>
    <message>
        <source>Slide up</source>
        <translation>向上滑入</translation>
    </message>
    <message>
        <source>Slide down</source>
        <translation>向下滑入</translation>
    </message>
    <message>
        <source>Slide left</source>
        <translation>向左滑入</translation>
    </message>
    <message>
        <source>Slide right</source>
        <translation>向右滑入</translation>
    </message>
    <message>
        <source>Scale in</source>
        <translation>放大進入</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>樣式</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>時長</translation>
    </message>
    <message>
        <source>DELAY</source>
        <translation>延遲</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>跟隨</translation>
    </message>
    <message>
        <source>Follow each lower third&apos;s own colours, or fix one here</source>
        <translation>跟隨每個字幕條自己的顏色，或在這裡固定一種</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>強調色</translation>
    </message>
    <message>
        <source>Text (dim)</source>
        <translation>文字（暗）</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>面板</translation>
    </message>
    <message>
        <source>Fixed colour</source>
        <translation>固定顏色</translation>
    </message>
    <message>
        <source>SHAPE</source>
        <translation>形狀</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>圓角</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>膠囊</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>橢圓</translation>
    </message>
    <message>
        <source>Size to text</source>
        <translation>隨文字調整大小</translation>
    </message>
    <message>
        <source>Grow and shrink with the text, so a long name never overflows its bar</source>
        <translation>隨文字放大和縮小，讓長名字永遠不會超出橫條</translation>
    </message>
    <message>
        <source>SIDES</source>
        <translation>兩側</translation>
    </message>
    <message>
        <source>TOP/BOT</source>
        <translation>上/下</translation>
    </message>
    <message>
        <source>STRIP</source>
        <translation>條帶</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>頂部</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>底部</translation>
    </message>
    <message>
        <source>THICK</source>
        <translation>粗細</translation>
    </message>
    <message>
        <source>Designed (keep)</source>
        <translation>按設計（保留）</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>線性</translation>
    </message>
    <message>
        <source>Ease in</source>
        <translation>緩入</translation>
    </message>
    <message>
        <source>Ease out</source>
        <translation>緩出</translation>
    </message>
    <message>
        <source>Ease in and out</source>
        <translation>緩入緩出</translation>
    </message>
    <message>
        <source>Smooth stop</source>
        <translation>平滑停止</translation>
    </message>
    <message>
        <source>Overshoot</source>
        <translation>回彈</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>EASING</source>
        <translation>緩動</translation>
    </message>
    <message>
        <source>MOTION</source>
        <translation>動畫</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>進入</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>整體</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>逐字母</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>逐詞</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>淡化</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>上升</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>下落</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>STAGGER</source>
        <translation>錯開</translation>
    </message>
    <message>
        <source>SCALE</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>This object</source>
        <translation>此物件</translation>
    </message>
    <message>
        <source>Whole graphic</source>
        <translation>整個圖形</translation>
    </message>
    <message>
        <source>ON NEXT</source>
        <translation>下一張時</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>任意</translation>
    </message>
    <message>
        <source>Longer words shrink to fit this many lines before they spill over</source>
        <translation>較長的詞會縮小以容納在這麼多行內，然後才溢位</translation>
    </message>
    <message>
        <source>MAX LINES</source>
        <translation>最多行數</translation>
    </message>
    <message>
        <source>Press Play to watch the whole lower third.</source>
        <translation>按「播放」觀看整個字幕條。</translation>
    </message>
    <message>
        <source>No objects yet</source>
        <translation>還沒有物件</translation>
    </message>
    <message>
        <source>Double-click to rename</source>
        <translation>雙擊以重新命名</translation>
    </message>
    <message>
        <source>Bring forward</source>
        <translation>上移一層</translation>
    </message>
    <message>
        <source>Send backward</source>
        <translation>下移一層</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>要刪除 %n 個主題嗎？此操作無法復原。</numerusform>
        </translation>
    </message>
    <message>
        <source>Used for Lyrics</source>
        <translation>用於歌詞</translation>
    </message>
    <message>
        <source>Used for Bible</source>
        <translation>用於聖經</translation>
    </message>
    <message numerus="yes">
        <source>%n object(s)</source>
        <translation>
            <numerusform>%n 個物件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ThemeModel</name>
    <message>
        <source>Default Dark</source>
        <translation>預設深色</translation>
    </message>
    <message>
        <source>Bold Red</source>
        <translation>醒目紅</translation>
    </message>
    <message>
        <source>Minimal White</source>
        <translation>極簡白</translation>
    </message>
</context>
<context>
    <name>qiv::ToastHost</name>
    <message>
        <source>Dismiss</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>暫不</translation>
    </message>
</context>
<context>
    <name>qiv::TranslationOverlayDialog</name>
    <message>
        <source>Translation Overlay</source>
        <translation>翻譯疊加</translation>
    </message>
    <message>
        <source>TRANSLATION OVERLAY</source>
        <translation>翻譯疊加</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德語</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓語</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>阿拉伯語</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>頂部</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>底部</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>樣式</translation>
    </message>
    <message>
        <source>Lower-third</source>
        <translation>字幕條</translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation>半透明</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>僅文字</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
</context>
<context>
    <name>qiv::TunedSlider</name>
    <message>
        <source>Recommended: %1</source>
        <translation>推薦：%1</translation>
    </message>
</context>
<context>
    <name>qiv::UpdateSheet</name>
    <message>
        <source>Check for Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>開啟下載頁面</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>正在檢查更新…</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <translation>你的版本是 %1。</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available</source>
        <translation>QIV Vavozarar %1 已推出</translation>
    </message>
    <message>
        <source>%1
You have version %2.</source>
        <translation>%1
你的版本是 %2。</translation>
    </message>
    <message>
        <source>QIV Vavozarar is up to date</source>
        <translation>QIV Vavozarar 已是最新版本</translation>
    </message>
    <message>
        <source>Version %1 is the newest version.</source>
        <translation>版本 %1 是最新版本。</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <translation>無法檢查更新：%1</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available.</source>
        <translation>QIV Vavozarar %1 已推出。</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細資訊</translation>
    </message>
</context>
<context>
    <name>qiv::UploadSeen</name>
    <message>
        <source>Last time your upload got only about %1 out; this needs about %2. Lower the bitrate, or stream to fewer places.</source>
        <translation>上次你的上傳只送出了約 %1；這需要約 %2。請降低位元速率，或串流到更少的地方。</translation>
    </message>
    <message>
        <source>Your upload has carried up to %1 so far; this needs about %2. Try it before the service.</source>
        <translation>到目前為止你的上傳最多承載過 %1；這需要約 %2。請在聚會前試一試。</translation>
    </message>
</context>
<context>
    <name>qiv::UsageModePickerDialog</name>
    <message>
        <source>Services, worship songs and Bible readings. QIV follows the songs and the preacher.</source>
        <translation>聚會、敬拜歌曲和讀經。QIV 會跟隨歌曲和講員。</translation>
    </message>
    <message>
        <source>Conferences, talks and awards. Speaker decks, guest lower thirds and live captions.</source>
        <translation>會議、演講和頒獎。講者簡報、嘉賓字幕條和即時字幕。</translation>
    </message>
    <message>
        <source>Lessons and lectures. Your slides follow you as you teach, with notes for you alone.</source>
        <translation>課程和講座。你講課時投影片跟著你走，備註只有你能看到。</translation>
    </message>
    <message>
        <source>Plays and shows. Surtitles and cues that follow the actors.</source>
        <translation>戲劇和演出。跟隨演員的字幕和提示。</translation>
    </message>
    <message>
        <source>Streams, podcasts and live shows. A host teleprompter, captions on the stream and stream health.</source>
        <translation>直播、播客和現場節目。主持人提詞器、直播字幕和直播狀態。</translation>
    </message>
    <message>
        <source>What will you use QIV for?</source>
        <translation>你要用 QIV 做什麼？</translation>
    </message>
    <message>
        <source>QIV now runs events, lessons, theatre and broadcasts too. You&apos;re set up for church; nothing changes unless you pick something else.</source>
        <translation>QIV 現在也能用於活動、課程、劇場和廣播。你目前設定為教會；除非你選擇其他用途，否則什麼都不會改變。</translation>
    </message>
    <message>
        <source>QIV sets its words, its starting layout and how it listens to suit what you do. You can change this any time.</source>
        <translation>QIV 會根據你的用途設定用詞、初始版面和收聽方式。你隨時可以更改。</translation>
    </message>
    <message>
        <source>Saved with this show. Change it any time from File → Use QIV for.</source>
        <translation>隨此節目儲存。隨時可以在「檔案 → QIV 用於」中更改。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
</context>
<context>
    <name>qiv::VenueStore</name>
    <message>
        <source>The venues file couldn’t be read. It was kept as %1; QIV starts without venues.</source>
        <translation>無法讀取場地檔案。它已保留為 %1；QIV 在沒有場地的情況下啟動。</translation>
    </message>
    <message>
        <source>The venues file %1 couldn’t be read, and couldn’t be moved aside. Venue changes won’t be saved.</source>
        <translation>無法讀取場地檔案 %1，也無法將其移到一旁。場地的更改將不會儲存。</translation>
    </message>
</context>
<context>
    <name>qiv::VenuesDialog</name>
    <message>
        <source>Auto-detect</source>
        <translation>自動偵測</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Delete venue</source>
        <translation>刪除場地</translation>
    </message>
    <message>
        <source>Delete the venue “%1”? Its room model and zones are deleted with it.</source>
        <translation>要刪除場地「%1」嗎？其房間模型和區域也會一併刪除。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Venues</source>
        <translation>場地</translation>
    </message>
    <message>
        <source>VENUES</source>
        <translation>場地</translation>
    </message>
    <message>
        <source>New venue name…</source>
        <translation>新場地名稱…</translation>
    </message>
    <message>
        <source>Create venue from current screen + output config</source>
        <translation>根據目前螢幕和輸出配置建立場地</translation>
    </message>
    <message>
        <source>Pick a venue</source>
        <translation>選擇場地</translation>
    </message>
    <message>
        <source>Or type a name on the left to capture the current screen + output configuration as a new venue profile.</source>
        <translation>或在左側輸入名稱，將目前螢幕和輸出配置儲存為新的場地配置。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Switch to this venue</source>
        <translation>切換到此場地</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>剛剛</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 分鐘前</translation>
    </message>
    <message>
        <source>%1 hr ago</source>
        <translation>%1 小時前</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>使用中</translation>
    </message>
    <message numerus="yes">
        <source>%n profile(s)</source>
        <translation>
            <numerusform>%n 個配置</numerusform>
        </translation>
    </message>
    <message>
        <source>No venues yet.
Use the field above to capture
the current setup.</source>
        <translation>還沒有場地。
使用上方的輸入框儲存
目前的設定。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Stop using this venue</source>
        <translation>停止使用此場地</translation>
    </message>
    <message>
        <source>Keeps the venue but stops using it: QIV no longer sets it up when it opens. Your screens stay as they are; the venue&apos;s zones are turned off.</source>
        <translation>保留場地但停止使用：QIV 開啟時不再按它設定。你的螢幕保持原樣；場地的區域會關閉。</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>METADATA</source>
        <translation>元資料</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>建立時間</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>上次使用</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>輸出</translation>
    </message>
    <message>
        <source>display %1</source>
        <translation>顯示器 %1</translation>
    </message>
    <message>
        <source>No display assignments captured.</source>
        <translation>沒有記錄顯示器分配。</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>Made on a Mac: switching to this venue leaves this PC&apos;s screens as they are.</source>
        <translation>在 Mac 上建立：切換到此場地時，這台電腦的螢幕保持不變。</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>廣播</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>On — %1</source>
        <translation>開 — %1</translation>
    </message>
    <message>
        <source>METAL TOGGLES</source>
        <translation>METAL 開關</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>淡入淡出</translation>
    </message>
    <message>
        <source>Used only on a Mac; kept with the venue for it.</source>
        <translation>僅在 Mac 上使用；隨場地儲存以供 Mac 使用。</translation>
    </message>
    <message>
        <source>DETECTION</source>
        <translation>偵測</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Use global setting</source>
        <translation>使用全域性設定</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>自動（多語言）</translation>
    </message>
    <message>
        <source>Rename venue</source>
        <translation>重新命名場地</translation>
    </message>
    <message>
        <source>There is already a venue called “%1”.</source>
        <translation>已有名為「%1」的場地。</translation>
    </message>
    <message>
        <source>Venue language differs from global</source>
        <translation>場地語言與全域性設定不同</translation>
    </message>
    <message>
        <source>This venue prefers %1. Your current global detection language is %2. Apply venue setting?</source>
        <translation>此場地偏好 %1。你目前的全域性偵測語言是 %2。要應用場地設定嗎？</translation>
    </message>
    <message>
        <source>Apply venue</source>
        <translation>應用場地設定</translation>
    </message>
    <message>
        <source>Keep global</source>
        <translation>保持全域性設定</translation>
    </message>
</context>
<context>
    <name>qiv::VerseTile</name>
    <message>
        <source>Click to preview · double-click to go live</source>
        <translation>單擊預覽 · 雙擊上螢幕</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>現場</translation>
    </message>
</context>
<context>
    <name>qiv::VerticalCropPicker</name>
    <message>
        <source>Drag to choose which part of the camera the vertical picture shows.</source>
        <translation>拖曳以選擇豎屏畫面顯示攝影機的哪一部分。</translation>
    </message>
    <message>
        <source>Vertical crop position</source>
        <translation>豎屏裁切位置</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>攝影機關閉</translation>
    </message>
</context>
<context>
    <name>qiv::VerticalOutputSection</name>
    <message>
        <source>Vertical 9:16</source>
        <translation>豎屏 9:16</translation>
    </message>
    <message>
        <source>Shorts, Reels and TikTok: the camera cropped to portrait and the words laid out again, larger, clear of the apps&apos; buttons.</source>
        <translation>Shorts、Reels 和 TikTok：攝影機畫面裁切為豎屏，文字重新排版、放大，避開應用的按鈕。</translation>
    </message>
    <message>
        <source>Send vertical to</source>
        <translation>豎屏傳送到</translation>
    </message>
    <message>
        <source>Vertical bitrate</source>
        <translation>豎屏位元速率</translation>
    </message>
    <message>
        <source>The vertical stream&apos;s own bitrate. Automatic suits the portrait size and frame rate.</source>
        <translation>豎屏直播自己的位元速率。「自動」適合豎屏尺寸和影格速率。</translation>
    </message>
    <message>
        <source>Record it with Record Program</source>
        <translation>用「錄製節目」錄下來</translation>
    </message>
    <message>
        <source>Stop Vertical</source>
        <translation>停止豎屏</translation>
    </message>
    <message>
        <source>Add a destination below first.</source>
        <translation>請先在下方新增一個目標。</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>自動（%1）</translation>
    </message>
    <message>
        <source>%1×%2 at %3 fps goes out at %4 — its own, not the main stream&apos;s %5.</source>
        <translation>%1×%2、%3 fps 以 %4 傳送 — 這是它自己的位元速率，不是主直播的 %5。</translation>
    </message>
    <message>
        <source>Vertical: live to %1 of %2</source>
        <translation>豎屏：正在直播到 %1 / %2</translation>
    </message>
</context>
<context>
    <name>qiv::WhatsNewDialog</name>
    <message>
        <source>QIV Follows Any Script</source>
        <translation>QIV 能跟隨任何講稿</translation>
    </message>
    <message>
        <source>Slides, the stage teleprompter and theatre surtitles now move as the speaker talks, read from your speaker notes or a script. Turn it on with Output › Follow Slides by Voice.</source>
        <translation>投影片、舞台提詞器和劇場字幕現在會隨講者說話而移動，依據你的講員備註或劇本。在「輸出 › 語音跟隨投影片」中開啟。</translation>
    </message>
    <message>
        <source>Ask QIV Drafts Your Slides</source>
        <translation>問 QIV 幫你起草投影片</translation>
    </message>
    <message>
        <source>Describe the slides you need, or paste your notes or an outline, and Ask QIV drafts them with AI. You check the draft and insert it into your plan: nothing goes live from Ask QIV, and it never writes lyrics or Bible verses from memory.</source>
        <translation>描述你需要的投影片，或貼上你的筆記或大綱，問 QIV 會用 AI 起草。你檢查草稿後插入流程單：問 QIV 不會讓任何內容上螢幕，也絕不憑記憶寫歌詞或聖經經文。</translation>
    </message>
    <message>
        <source>Five Ways to Use QIV</source>
        <translation>QIV 的五種用途</translation>
    </message>
    <message>
        <source>Church, Events, Education, Stage or Broadcast: QIV uses your words and starts from your kind of layout. Each show remembers its own. Change it any time with Use QIV for, in the File menu.</source>
        <translation>教會、活動、教育、舞台或廣播：QIV 使用你的用詞，並從適合你的版面開始。每個節目都記住自己的設定。隨時可以在「檔案」選單的「QIV 用於」中更改。</translation>
    </message>
    <message>
        <source>Speaker Tools</source>
        <translation>講者工具</translation>
    </message>
    <message>
        <source>Notes on any slide (PowerPoint notes come in with the deck), a presenter view with now, next and your timer, and clicker keys that just work.</source>
        <translation>任何投影片都可以有備註（PowerPoint 備註隨簡報一起匯入），講者檢視顯示目前、下一張和計時器，翻頁筆按鍵即插即用。</translation>
    </message>
    <message>
        <source>Live Captions</source>
        <translation>即時字幕</translation>
    </message>
    <message>
        <source>What the speaker says, as a caption band: on the room&apos;s screens, only on the stream and recording, or both. Songs are not captioned.</source>
        <translation>講員說的話以字幕條顯示：在會場螢幕上、僅在直播和錄製中，或兩者都有。歌曲不加字幕。</translation>
    </message>
    <message>
        <source>Cues in Your Notes and a Broadcast Rundown</source>
        <translation>備註中的提示與播出串聯單</translation>
    </message>
    <message>
        <source>Write [LT: Name, Title], [SCENE: Welcome] or [ATEM: cam 2] in the notes and QIV fires it as the speaker reaches it. Put a marker a short phrase early: a cut lands 1–3 seconds after the word. Give each rundown item a planned length, and on air the run bar shows how the show is running and when you&apos;ll finish.</source>
        <translation>在備註中寫 [LT: Name, Title]、[SCENE: Welcome] 或 [ATEM: cam 2]，講者講到那裡時 QIV 就會觸發。把標記放在早一小句的位置：切換會在該詞之後 1–3 秒發生。給串聯單的每一項設定計畫時長，播出時進度條會顯示節目進展以及何時結束。</translation>
    </message>
    <message>
        <source>Scenes Remember the Stage</source>
        <translation>場景會記住舞台</translation>
    </message>
    <message>
        <source>A scene now also remembers the stage layout, and it can start the stream: the screens switch first, then QIV always asks “Go live now?” before going live. Right-click a scene to choose its stage layout and what it does with the stream.</source>
        <translation>場景現在也會記住舞台版面，並且可以開始直播：先切換螢幕，然後 QIV 總會先問「現在開始直播嗎？」再開始。右鍵點選場景可選擇其舞台版面以及對直播的操作。</translation>
    </message>
    <message>
        <source>Stream to Several Places — and Keep Up</source>
        <translation>同時串流到多個地方 — 而且跟得上</translation>
    </message>
    <message>
        <source>A New Stream Panel</source>
        <translation>全新的直播面板</translation>
    </message>
    <message>
        <source>Output › Stream… now has everything in seven pages: destinations, sound, video, recording, captions and chapters, extra outputs, and the schedule. Starting soon, Be right back and Thank you for watching go up on the stream in one click, and a cue, a scene or the schedule can start the stream.</source>
        <translation>「輸出 › 直播…」現在把所有內容分成七頁：目標、聲音、影片、錄製、字幕和章節、其他輸出，以及定時。「即將開始」、「馬上回來」和「感謝收看」一鍵就能顯示到直播上，流程項、場景或定時都可以開始直播。</translation>
    </message>
    <message>
        <source>Match Sung Words to the Sound</source>
        <translation>將唱出的歌詞與聲音匹配</translation>
    </message>
    <message>
        <source>QIV now also listens for the sound of each song&apos;s own lyrics, not just the words it hears, which helps when a choir or a loud band makes the words unclear. With Follow the song&apos;s structure, slides follow the song&apos;s order (verse, chorus, bridge), so the right repeat of a chorus goes up. Both are on in Detection Settings.</source>
        <translation>QIV 現在還會聆聽每首歌自身歌詞的聲音，而不只是聽到的詞語，這在詩班或大聲的樂隊讓歌詞聽不清時很有幫助。開啟「跟隨歌曲結構」後，投影片會跟隨歌曲的順序（主歌、副歌、橋段），因此會顯示正確的那一遍副歌。兩者都在「偵測設定」中開啟。</translation>
    </message>
    <message>
        <source>QIV Tells You What It Hears</source>
        <translation>QIV 會告訴你它聽到了什麼</translation>
    </message>
    <message>
        <source>The LISTENING pill says whether the input is good, mostly music, too quiet, too loud or silent — and what to do about it, such as feeding QIV the desk&apos;s vocal send.</source>
        <translation>「正在收聽」標記會顯示輸入是否良好、幾乎都是音樂、太小聲、太大聲或沒有聲音 — 以及該怎麼做，例如給 QIV 接上混音器的人聲輸出。</translation>
    </message>
    <message>
        <source>Stays Awake While Listening</source>
        <translation>收聽時保持喚醒</translation>
    </message>
    <message>
        <source>QIV now keeps the computer and its screens awake while it is listening, so a service with nobody at the desk keeps following. A new switch in the General settings keeps the computer awake whenever QIV is open. Keep a laptop plugged in with its lid open: a closed lid still puts it to sleep.</source>
        <translation>QIV 現在在收聽時會讓電腦和螢幕保持喚醒，因此即使控制檯無人值守，聚會也會繼續跟隨。「常規」設定中的新開關可讓電腦在 QIV 開啟時始終保持喚醒。筆記型電腦請接上電源並開啟螢幕蓋：合上蓋子仍會進入睡眠。</translation>
    </message>
    <message>
        <source>Sermon Recording</source>
        <translation>講道錄製</translation>
    </message>
    <message>
        <source>REC records the sermon, or just its words, and Past Recordings saves the transcript and captions. AI Notes turns a recording into sermon notes.</source>
        <translation>「錄製」可以錄下講道，或只錄下文字，「過往錄製」會儲存轉寫文字和字幕。「AI 筆記」可將錄製變成講道筆記。</translation>
    </message>
    <message>
        <source>Planning Center on Windows</source>
        <translation>Windows 上的 Planning Center</translation>
    </message>
    <message>
        <source>File › Import › Planning Center… brings a plan&apos;s order of service in from Planning Center as cues, with song lyrics where Planning Center has them, as on the Mac.</source>
        <translation>「檔案 › 匯入 › Planning Center…」會從 Planning Center 將計畫的聚會流程匯入為流程項，Planning Center 中有歌詞時也會一併匯入，與 Mac 上相同。</translation>
    </message>
    <message>
        <source>Room Zones and Venues</source>
        <translation>房間區域與場地</translation>
    </message>
    <message>
        <source>Play the service on speakers in another part of the building, like an overflow room or the foyer. Each zone has its own level, its own tone (bass, middle, treble and low cut), and is lined up in time with the main speakers. A venue saves which displays, speakers and zones a room uses, so you switch rooms in one click, and venues copy between a Mac and a PC. Open Output › Venues…</source>
        <translation>在建築物其他地方的喇叭上播放聚會，例如分會場或門廳。每個區域有自己的音量、自己的音色（低音、中音、高音和低切），並在時間上與主喇叭對齊。場地會儲存一個房間使用哪些顯示器、喇叭和區域，一鍵就能切換房間，而且場地可以在 Mac 和 PC 之間複製。開啟「輸出 › 場地…」</translation>
    </message>
    <message>
        <source>Spatial Audio in Headphones</source>
        <translation>耳機中的空間音訊</translation>
    </message>
    <message>
        <source>A separate mix for headphones: the service sounds as if it comes from two speakers in front of you, and each translation language sits in its own place, left or right, so it&apos;s easy to follow two languages at once. The speakers, the stage monitor and the transmitters aren&apos;t affected. Turn it on in Output › Screen Setup… › Audio.</source>
        <translation>為耳機單獨混音：聚會的聲音就像來自你前方的兩隻喇叭，每種翻譯語言各在左或右的不同位置，因此同時跟兩種語言也很輕鬆。喇叭、舞台返聽和發射機不受影響。在「輸出 › 螢幕設定… › 音訊」中開啟。</translation>
    </message>
    <message>
        <source>See Every Screen at Once</source>
        <translation>一次檢視所有螢幕</translation>
    </message>
    <message>
        <source>Output › All Screens shows what every screen is sending, side by side, and the PROGRAM menu lets you watch any one of them. A screen set to Not in use reads “not connected”, so you can set screens up before they are plugged in. Watching never changes what is live or streamed.</source>
        <translation>「輸出 › 所有螢幕」會並排顯示每個螢幕正在傳送的內容，「節目」選單可讓你檢視其中任意一個。設為「未使用」的螢幕顯示「未連線」，因此可以在插上之前就設定好螢幕。檢視絕不會改變現場或直播的內容。</translation>
    </message>
    <message>
        <source>One Library for All Your Computers</source>
        <translation>所有電腦共用一個資源庫</translation>
    </message>
    <message>
        <source>Every computer of your church keeps the same songs, themes, saved services and venues: add a song on the office computer and it&apos;s on the front-of-house computer too. Turn it on in the Shared Library settings. Pictures and videos aren&apos;t shared yet.</source>
        <translation>你教會的每台電腦都儲存相同的歌曲、主題、已儲存的聚會和場地：在辦公室電腦上新增一首歌，主控台電腦上也會有。在「共享資源庫」設定中開啟。圖片和影片暫不共享。</translation>
    </message>
    <message>
        <source>Your Own Presentations, and Decks in One Place</source>
        <translation>你自己的簡報，簡報集中一處</translation>
    </message>
    <message>
        <source>Make a presentation with speaker notes with File › New Presentation…, and keep it in the Library. A PowerPoint, Keynote or PDF deck now always comes into the Library as one presentation that looks like the original, with its PowerPoint speaker notes. On Windows, PowerPoint draws the slides when it is installed.</source>
        <translation>用「檔案 › 新增簡報…」製作帶講員備註的簡報，並儲存在資源庫中。PowerPoint、Keynote 或 PDF 簡報現在總會以一個與原件外觀相同的簡報匯入資源庫，並帶有其 PowerPoint 講員備註。在 Windows 上，如果安裝了 PowerPoint，會由 PowerPoint 繪製投影片。</translation>
    </message>
    <message>
        <source>A Tools Menu and Clear Keys</source>
        <translation>工具選單與清除鍵</translation>
    </message>
    <message>
        <source>Suggest Setlist, Preaching Manager, Reading Plans, Reference Scanner, Translation Overlay and Stock Media are together in the new Tools menu. F2 clears the text, F3 the media, F4 the lower third and F5 everything; on a Mac laptop, hold fn.</source>
        <translation>建議歌單、講道管理、讀經計畫、出處掃描器、翻譯疊加和圖庫媒體都集中在新的「工具」選單中。F2 清除文字，F3 清除媒體，F4 清除字幕條，F5 清除全部；在 Mac 筆記型電腦上請按住 fn。</translation>
    </message>
    <message>
        <source>Show a Verse in One Click</source>
        <translation>一鍵顯示經文</translation>
    </message>
    <message>
        <source>A verse QIV heard or suggests now has one Show button that puts it on the screens, with no separate preview step.</source>
        <translation>QIV 聽到或建議的經文現在只有一個「顯示」按鈕，直接顯示到螢幕上，沒有單獨的預覽步驟。</translation>
    </message>
    <message>
        <source>Stream Like a Broadcaster</source>
        <translation>像電視台一樣直播</translation>
    </message>
    <message>
        <source>The Stream panel adds a vertical 9:16 stream and a clean feed, ISO and split recordings, a broadcast delay and a test mode, loudness and microphone clean-up, captions on the stream and YouTube chapters. The stream can also run at 60 frames a second.</source>
        <translation>直播面板新增豎屏 9:16 直播和純淨訊號、ISO 和分割錄製、播出延遲和測試模式、響度和麥克風淨化、直播字幕和 YouTube 章節。直播也可以以每秒 60 格執行。</translation>
    </message>
    <message>
        <source>Slide Layouts in Ask QIV</source>
        <translation>問 QIV 中的投影片版面</translation>
    </message>
    <message>
        <source>Each slide can have its own layout: a title, points, a quote, a picture beside the words, or a full picture.</source>
        <translation>每張投影片都可以有自己的版面：標題、要點、引言、文字旁配圖，或全螢幕圖片。</translation>
    </message>
    <message>
        <source>Smarter Bible Listening</source>
        <translation>更聰明的聖經收聽</translation>
    </message>
    <message>
        <source>QIV recognises a verse read aloud even when the preacher doesn&apos;t say where it is. With Let the preacher move the reading on, “next verse” and “go back a verse” move the reading. With a licensed Bible on screen, QIV listens with a built-in Bible in the same language and shows the verse in your licensed translation.</source>
        <translation>即使講員沒有說出經文出處，QIV 也能認出朗讀的經文。開啟「讓講員控制經文前進」後，說「next verse」和「go back a verse」即可移動經文。當螢幕上是授權聖經時，QIV 會用同一語言的內建聖經收聽，並以你的授權譯本顯示經文。</translation>
    </message>
    <message>
        <source>Detection Settings a Volunteer Can&apos;t Break</source>
        <translation>志願者也不會弄亂的偵測設定</translation>
    </message>
    <message>
        <source>Presets marked Recommended, a note on the safe range for each setting, and Restore recommended settings to put everything back.</source>
        <translation>標有「推薦」的預設、每項設定的安全範圍說明，以及可將一切恢復的「恢復推薦設定」。</translation>
    </message>
    <message>
        <source>FOLLOW, SUGGEST and HOLD, Easy to Read</source>
        <translation>跟隨、建議和暫停，一目瞭然</translation>
    </message>
    <message>
        <source>The control is bigger and easier to read in a dark room, with an icon for each mode, a solid fill on the one that&apos;s on, and a keyboard shortcut for each.</source>
        <translation>此控制元件更大，在昏暗的會場中也更容易看清：每種模式有自己的圖示，目前模式為實心填充，每種模式都有鍵盤快速鍵。</translation>
    </message>
    <message>
        <source>The Look Says When It Hides Something</source>
        <translation>外觀隱藏內容時會提示</translation>
    </message>
    <message>
        <source>If you put up a lower third, a message or media that the Look hides on every audience screen, QIV says so. Show anyway brings it back.</source>
        <translation>如果你顯示的字幕條、訊息或媒體被外觀在所有觀眾螢幕上隱藏，QIV 會提示你。「仍然顯示」可讓它重新出現。</translation>
    </message>
    <message>
        <source>Help Is Built In</source>
        <translation>內建說明</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help, in the Help menu, explains running a service, detection, streaming and more, in all 21 languages. Open it with ⌘? on a Mac or F1 on Windows, or with the “?” buttons around QIV.</source>
        <translation>「說明」選單中的「QIV Vavozarar 說明」以全部 21 種語言講解如何進行聚會、偵測、直播等。在 Mac 上按 ⌘?，在 Windows 上按 F1，或點選 QIV 中各處的「?」按鈕開啟。</translation>
    </message>
    <message>
        <source>21 Languages</source>
        <translation>21 種語言</translation>
    </message>
    <message>
        <source>QIV now speaks 21 languages: Yoruba, Igbo, Hausa, Swahili, Indonesian, Filipino, Chinese (Traditional), Romanian, Ukrainian, Italian, Dutch and Japanese are new in 3.0, with Help in every one. Pick one under Language in the General settings; each is listed in its own name.</source>
        <translation>QIV 現在支援 21 種語言：約魯巴語、伊博語、豪薩語、斯瓦希里語、印度尼西亞語、菲律賓語、中文（繁體）、羅馬尼亞語、烏克蘭語、義大利語、荷蘭語和日語是 3.0 新增的，每種語言都有說明。在「常規」設定的「語言」中選擇；每種語言都以其本身的名稱列出。</translation>
    </message>
    <message>
        <source>Also New</source>
        <translation>其他新功能</translation>
    </message>
    <message>
        <source>Learned Transcriptions now sits in Detection Settings. You can delete several themes at once, and the Open Source Licenses screen lists the software QIV is built on.</source>
        <translation>「已學習的轉寫」現在位於「偵測設定」中。你可以一次刪除多個主題，「開源許可證」畫面列出了 QIV 所基於的軟體。</translation>
    </message>
    <message>
        <source>Performance improvements, bug fixes, and refinements to keep your services running smoothly.</source>
        <translation>效能改進、錯誤修復和細節最佳化，讓你的聚會順利進行。</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>新功能</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>新功能</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message numerus="yes">
        <source>One picture to YouTube, Facebook and more, up to %n places at once. If one platform can&apos;t keep up it goes red and catches up, and the others are untouched. Even with one destination, a slow upload no longer leaves your stream further and further behind. Stream health shows it at a glance.</source>
        <translation>
            <numerusform>一個畫面同時串流到 YouTube、Facebook 等最多 %n 個地方。如果某個平台跟不上，它會變紅並追上進度，其他平台不受影響。即使只有一個目標，上傳慢也不會再讓你的直播越落越後。直播狀態一目了然。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::WorkspaceWatcher</name>
    <message>
        <source>%1: still changing after a minute — skipped</source>
        <translation>%1：一分鐘後仍在變化 — 已跳過</translation>
    </message>
</context>
<context>
    <name>qiv::askqiv</name>
    <message>
        <source>I didn&apos;t write any lyrics. Paste the words, or pick the song from your library or SongSelect.</source>
        <translation>我沒有寫任何歌詞。請貼上歌詞，或從你的資源庫或 SongSelect 中選擇歌曲。</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Points.</source>
        <translation>有一張投影片要求了 QIV 沒有的版面（「%1」），因此改用「要點」。</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Title.</source>
        <translation>有一張投影片要求了 QIV 沒有的版面（「%1」），因此改用「標題」。</translation>
    </message>
    <message>
        <source>A slide had more than 4 points, so the rest moved to the next slide.</source>
        <translation>有一張投影片超過 4 個要點，其餘的移到了下一張。</translation>
    </message>
    <message>
        <source>A Stats slide had more than 3 numbers, so the rest moved to the next slide.</source>
        <translation>有一張統計投影片超過 3 個數字，其餘的移到了下一張。</translation>
    </message>
    <message>
        <source>The accent colour was hard to see on the background, so QIV changed it from %1 to %2.</source>
        <translation>強調色在背景上不容易看清，因此 QIV 將其從 %1 改為 %2。</translation>
    </message>
    <message>
        <source>The text colour was hard to read on the background, so QIV changed it from %1 to %2.</source>
        <translation>文字顏色在背景上不容易看清，因此 QIV 將其從 %1 改為 %2。</translation>
    </message>
    <message>
        <source>The font “%1” isn&apos;t on this PC, so QIV used %2.</source>
        <translation>這台電腦上沒有字型「%1」，因此 QIV 使用了 %2。</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t read the colour “%1”, so it used its own.</source>
        <translation>QIV 無法識別顏色「%1」，因此使用了自己的顏色。</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t find %1 in your Bible. The slide shows the reference only.</source>
        <translation>QIV 在你的聖經中找不到 %1。投影片只顯示出處。</translation>
    </message>
    <message>
        <source>A quote from %1 is now a Bible slide, with the words from your Bible.</source>
        <translation>來自 %1 的引文現在是一張聖經投影片，文字取自你的聖經。</translation>
    </message>
    <message>
        <source>%1 is long, so the slide shows its first 8 verses.</source>
        <translation>%1 較長，因此投影片只顯示前 8 節。</translation>
    </message>
    <message>
        <source>You&apos;re offline. Ask QIV needs the internet.</source>
        <translation>你已離線。問 QIV 需要聯網。</translation>
    </message>
    <message>
        <source>Ask QIV took too long to answer. Check your connection and try again.</source>
        <translation>問 QIV 回應時間太長。請檢查網路連線後重試。</translation>
    </message>
    <message>
        <source>Sign in to QIV to use Ask QIV, or add your own Anthropic key in Settings.</source>
        <translation>請登入 QIV 以使用問 QIV，或在「設定」中新增你自己的 Anthropic 金鑰。</translation>
    </message>
    <message>
        <source>You&apos;ve used all your Ask QIV requests for now. Try again later.</source>
        <translation>你的問 QIV 請求次數暫時已用完。請稍後再試。</translation>
    </message>
    <message>
        <source>The QIV service turned this request down. Try again in a moment.</source>
        <translation>QIV 服務拒絕了此請求。請稍後重試。</translation>
    </message>
    <message>
        <source>(Code %1)</source>
        <translation>（程式碼 %1）</translation>
    </message>
    <message>
        <source>QIV&apos;s safety check stopped this request. Rephrase it or remove pasted text that gives instructions.</source>
        <translation>QIV 的安全檢查阻止了此請求。請換一種說法，或刪除貼上文字中帶有指令的部分。</translation>
    </message>
    <message>
        <source>This version of QIV needs an update for Ask QIV.</source>
        <translation>此版本的 QIV 需要更新才能使用問 QIV。</translation>
    </message>
    <message>
        <source>Ask QIV isn&apos;t available right now.</source>
        <translation>問 QIV 暫時不可用。</translation>
    </message>
    <message>
        <source>Ask QIV can&apos;t help with this request. Try wording it differently.</source>
        <translation>問 QIV 無法處理此請求。請換一種說法試試。</translation>
    </message>
    <message>
        <source>Ask QIV sent back something it couldn&apos;t use, even after a second try. Try again, or reword your request.</source>
        <translation>問 QIV 返回的內容無法使用，重試後仍然如此。請再試一次，或改寫你的請求。</translation>
    </message>
    <message numerus="yes">
        <source>Lyric slides left out: %n. Their words aren&apos;t in the lyrics you pasted.</source>
        <translation>
            <numerusform>略過的歌詞投影片：%n 張。它們的歌詞不在你貼上的歌詞中。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Slides left out: %n. A song draft holds only its title and the lyrics you pasted.</source>
        <translation>
            <numerusform>略過的投影片：%n 張。歌曲草稿只包含標題和你貼上的歌詞。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Text shortened to fit the screen: %n.</source>
        <translation>
            <numerusform>為配合螢幕而縮短的文字：%n 處。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Empty slides left out: %n.</source>
        <translation>
            <numerusform>略過的空白投影片：%n 張。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::domain</name>
    <message>
        <source>Cut</source>
        <translation>硬切</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>淡化</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>淡入淡出</translation>
    </message>
    <message>
        <source>Slide Up</source>
        <translation>向上滑出</translation>
    </message>
    <message>
        <source>Slide Down</source>
        <translation>向下滑出</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>STG</source>
        <translation>舞台</translation>
    </message>
    <message>
        <source>AUD</source>
        <translation>觀眾</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>上升</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>滑動</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>由模糊到清晰</translation>
    </message>
    <message>
        <source>Word by word</source>
        <translation>逐詞</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>打字機</translation>
    </message>
</context>
<context>
    <name>qiv::fileimport</name>
    <message>
        <source>Couldn&apos;t parse as ChordPro / text</source>
        <translation>無法解析為 ChordPro / 文字</translation>
    </message>
    <message>
        <source>Imported %1 from SongSelect.</source>
        <translation>已從 SongSelect 匯入 %1。</translation>
    </message>
    <message>
        <source>No lyrics in it</source>
        <translation>其中沒有歌詞</translation>
    </message>
    <message>
        <source>Imported as song</source>
        <translation>已作為歌曲匯入</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n slide(s) as text</source>
        <translation>
            <numerusform>已將 %n 張投影片作為文字匯入</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>無法轉譯 %1。檔案可能已損壞或受密碼保護。</translation>
    </message>
    <message>
        <source>LibreOffice conversion failed</source>
        <translation>LibreOffice 轉換失敗</translation>
    </message>
    <message>
        <source>LibreOffice not installed (download from https://www.libreoffice.org)</source>
        <translation>未安裝 LibreOffice（請從 https://www.libreoffice.org 下載）</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv cue</source>
        <translation>已作為 ProRevozoruv 流程項匯入</translation>
    </message>
    <message>
        <source>No lyric text in this presentation</source>
        <translation>此簡報中沒有歌詞文字</translation>
    </message>
    <message>
        <source>Imported “%1”</source>
        <translation>已匯入「%1」</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv 6 cue</source>
        <translation>已作為 ProRevozoruv 6 流程項匯入</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord and tablature line(s) left out)</source>
        <translation>
            <numerusform>%1（省略了 %n 行和絃和六線譜）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord line(s) left out)</source>
        <translation>
            <numerusform>%1（省略了 %n 行和絃）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n tablature line(s) left out)</source>
        <translation>
            <numerusform>%1（省略了 %n 行六線譜）</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a regular file (a pipe, a device or a socket), so it was not read.</source>
        <translation>%1 不是一般檔案（是管道、裝置或通訊端），因此未讀取。</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>已拒絕：%1</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n page(s) as “%1”</source>
        <translation>
            <numerusform>已將 %n 頁匯入為「%1」</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a text file (it holds binary data), so it was not imported.</source>
        <translation>%1 不是文字檔（其中是二進位資料），因此未匯入。</translation>
    </message>
    <message>
        <source>%1 was not imported: it has a line of %L2 characters, and no song has a line over %L3.</source>
        <translation>%1 未匯入：其中有一行長達 %L2 個字元，而歌曲的一行不會超過 %L3 個字元。</translation>
    </message>
    <message>
        <source>%1 was not imported: “%2” would be one song of more than %L3 sections or %L4 lines, and no song is that long. If the file holds many songs, start each with {title:} or {new_song}.</source>
        <translation>%1 未匯入：「%2」會成為一首超過 %L3 段或 %L4 行的歌曲，沒有歌曲會這麼長。如果檔案中有多首歌曲，請在每首開頭加上 {title:} 或 {new_song}。</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 of %n songs, then cancelled</source>
        <translation>
            <numerusform>已匯入 %n 首歌曲中的 %1 首，然後取消了</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n songs into the library</source>
        <translation>
            <numerusform>已將 %n 首詩歌匯入資源庫</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::pco::AuthHub</name>
    <message>
        <source>This sign-in didn&apos;t start from this copy of QIV, so it was ignored. Click Connect Planning Center again.</source>
        <translation>此登入不是從這份 QIV 發起的，已忽略。請再次點選「連線 Planning Center」。</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t send a sign-in. Try again.</source>
        <translation>Planning Center 沒有傳送登入資訊。請重試。</translation>
    </message>
    <message>
        <source>The sign-in couldn&apos;t be kept on this computer, so it was not saved. Check that QIV can write its settings, then try again.</source>
        <translation>無法在這台電腦上儲存登入資訊，因此未儲存。請確認 QIV 可以寫入其設定，然後重試。</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>已連線到 Planning Center</translation>
    </message>
</context>
<context>
    <name>qiv::pco::Client</name>
    <message>
        <source>Couldn&apos;t read Planning Center&apos;s answer.</source>
        <translation>無法讀取 Planning Center 的回應。</translation>
    </message>
    <message>
        <source>Connect Planning Center, or enter an App ID and Secret.</source>
        <translation>請連線 Planning Center，或輸入 App ID 和 Secret。</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t accept the sign-in. Connect again.</source>
        <translation>Planning Center 沒有接受登入。請重新連線。</translation>
    </message>
    <message>
        <source>Planning Center request failed (HTTP %1).</source>
        <translation>Planning Center 請求失敗（HTTP %1）。</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach Planning Center. Check the internet connection.</source>
        <translation>無法連線 Planning Center。請檢查網路連線。</translation>
    </message>
    <message numerus="yes">
        <source>Planning Center&apos;s answer lists more than %n items for one plan; it was not imported.</source>
        <translation>
            <numerusform>Planning Center 的回應中一個計畫的項目超過 %n 個；未匯入。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::prorevozoruv</name>
    <message>
        <source>Not a ProRevozoruv 7 document QIV can read.</source>
        <translation>不是 QIV 能讀取的 ProRevozoruv 7 文件。</translation>
    </message>
    <message>
        <source>No lyric text found — every slide in this document is empty (a media-only or blank-template presentation).</source>
        <translation>沒有找到歌詞文字 — 此文件中的每張投影片都是空的（只有媒體或空白範本的簡報）。</translation>
    </message>
    <message>
        <source>Imported ProRevozoruv Song</source>
        <translation>已匯入 ProRevozoruv 歌曲</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1.</source>
        <translation>無法讀取 %1。</translation>
    </message>
</context>
<context>
    <name>qiv::setlist</name>
    <message>
        <source>Opener</source>
        <translation>開場</translation>
    </message>
    <message>
        <source>Mid-set</source>
        <translation>中段</translation>
    </message>
    <message>
        <source>Intimate</source>
        <translation>親密</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>回應</translation>
    </message>
    <message>
        <source>matches %1</source>
        <translation>匹配 %1</translation>
    </message>
    <message>
        <source>fits %1</source>
        <translation>適合 %1</translation>
    </message>
    <message>
        <source>language match</source>
        <translation>語言匹配</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight</name>
    <message>
        <source>refused</source>
        <translation>被拒絕</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>連線已關閉</translation>
    </message>
    <message>
        <source>the address doesn&apos;t resolve</source>
        <translation>位址無法解析</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>無回應</translation>
    </message>
    <message>
        <source>the server URL isn&apos;t valid</source>
        <translation>伺服器 URL 無效</translation>
    </message>
    <message>
        <source>too little got through to measure</source>
        <translation>透過的資料太少，無法測量</translation>
    </message>
    <message>
        <source>%1: ok, held %2 Mb/s (the stream needs %3)</source>
        <translation>%1：正常，保持了 %2 Mb/s（直播需要 %3）</translation>
    </message>
    <message>
        <source>%1: ok, %2 Mb/s available (the stream needs %3)</source>
        <translation>%1：正常，可用 %2 Mb/s（直播需要 %3）</translation>
    </message>
    <message>
        <source>%1: tight, %2 Mb/s available and the stream needs %3. Lower the bitrate for some headroom.</source>
        <translation>%1：勉強，可用 %2 Mb/s，而直播需要 %3。請降低位元速率以留出餘量。</translation>
    </message>
    <message>
        <source>%1: not enough, %2 Mb/s available and the stream needs %3. Lower the bitrate or stream to fewer places.</source>
        <translation>%1：不夠，可用 %2 Mb/s，而直播需要 %3。請降低位元速率或串流到更少的地方。</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms); upload not measured</source>
        <translation>%1：伺服器可連線（%2 毫秒）；未測量上傳</translation>
    </message>
    <message>
        <source>%1: server reachable; upload not measured</source>
        <translation>%1：伺服器可連線；未測量上傳</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: can&apos;t reach the server (%2)</source>
        <translation>%1：無法連線伺服器（%2）</translation>
    </message>
    <message>
        <source>the test stream stopped</source>
        <translation>測試直播已停止</translation>
    </message>
    <message>
        <source>nothing measured</source>
        <translation>沒有測量到任何資料</translation>
    </message>
    <message>
        <source>a length runs past the end of its message</source>
        <translation>某個長度超出了訊息結尾</translation>
    </message>
    <message>
        <source>its values nest too deep</source>
        <translation>其中的值巢狀太深</translation>
    </message>
    <message>
        <source>it holds a value of unknown type 0x%1</source>
        <translation>其中有未知類型 0x%1 的值</translation>
    </message>
    <message>
        <source>more than 1 MB came before it</source>
        <translation>在它之前已收到超過 1 MB 的資料</translation>
    </message>
    <message>
        <source>it sets the chunk size to %1</source>
        <translation>它把區塊大小設為 %1</translation>
    </message>
    <message>
        <source>the answer to %1 can&apos;t be read: %2</source>
        <translation>無法讀取對 %1 的回應：%2</translation>
    </message>
    <message>
        <source>the answer to createStream holds no usable stream id</source>
        <translation>對 createStream 的回應中沒有可用的串流 ID</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms), but its reply was refused: %3</source>
        <translation>%1：伺服器可連線（%2 毫秒），但其回應被拒絕：%3</translation>
    </message>
    <message>
        <source>what the server sent is not RTMP</source>
        <translation>伺服器傳送的內容不是 RTMP</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight::QtPreflightSocket</name>
    <message>
        <source>the connection closed</source>
        <translation>連線已關閉</translation>
    </message>
</context>
</TS>
