<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message>
        <source>Show password</source>
        <translation>显示密码</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>隐藏密码</translation>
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
            <numerusform>只保留了前 %n 张幻灯片。</numerusform>
        </translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>要点</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>引言</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>圣经</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>左侧图片</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>全屏图片</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>公告</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>歌词</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>章节</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>宣告</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>奉献</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>统计</translation>
    </message>
</context>
<context>
    <name>AudioTransportBar</name>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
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
        <translation>未选择检测模型 — 请在“检测设置”中选择一个。</translation>
    </message>
    <message>
        <source>Couldn&apos;t load detection model: %1</source>
        <translation>无法加载检测模型：%1</translation>
    </message>
    <message>
        <source>On screen: %1</source>
        <translation>屏幕上：%1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>经文</translation>
    </message>
    <message>
        <source>now</source>
        <translation>刚刚</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>%1 秒前</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 分钟前</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>guessing</source>
        <translation>猜测</translation>
    </message>
    <message>
        <source>unsure</source>
        <translation>不确定</translation>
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
        <translation>歌曲库</translation>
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
        <translation>媒体库：%1</translation>
    </message>
    <message>
        <source>“%1” has no media playlists to bring across</source>
        <translation>“%1”中没有可导入的媒体播放列表</translation>
    </message>
    <message>
        <source>service %1: %2 new, %3 already in Library</source>
        <translation>聚会 %1：新增 %2 个，%3 个已在资源库中</translation>
    </message>
    <message>
        <source>services %1: %2 new, %3 already in Library</source>
        <translation>聚会 %1：新增 %2 个，%3 个已在资源库中</translation>
    </message>
    <message>
        <source>%1 · %2 missing</source>
        <translation>%1 · 缺少 %2 个</translation>
    </message>
    <message>
        <source>Nothing in “%1” could be resolved — it references %2 but none of their files were found.</source>
        <translation>“%1”中的内容都无法解析 — 它引用了 %2，但一个文件也没找到。</translation>
    </message>
    <message>
        <source>Nothing importable found in %1.</source>
        <translation>在 %1 中没有找到可导入的内容。</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%2 中的 %1</translation>
    </message>
    <message>
        <source>%1 missing media, marked for Relink</source>
        <translation>缺少 %1 个媒体，已标记为待重新链接</translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation>已导入 %1</translation>
    </message>
    <message>
        <source>%1 — %2 went to the Library, not the cue plan</source>
        <translation>%1 — %2 已放入资源库，而不是流程单</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — 尚未导入：%2</translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>%n 个演示文稿</numerusform>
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
            <numerusform>%n 个播放列表加入流程单</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>%n 个主题</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>%n 个媒体文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>%n 个媒体播放列表</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n 个文件夹</numerusform>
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
        <translation>录制所用磁盘已满。录制将停止。</translation>
    </message>
    <message>
        <source>Room for about %1 min of recording on this drive.</source>
        <translation>此磁盘上的空间约可录制 %1 分钟。</translation>
    </message>
    <message>
        <source>Room for about %1 h of recording on this drive.</source>
        <translation>此磁盘上的空间约可录制 %1 小时。</translation>
    </message>
    <message>
        <source>Room for less than 1 min of recording on this drive.</source>
        <translation>此磁盘上的空间可录制不到 1 分钟。</translation>
    </message>
    <message>
        <source>The recordings drive is full. Free some space or choose another folder before recording.</source>
        <translation>录制所用磁盘已满。录制前请腾出空间或选择其他文件夹。</translation>
    </message>
</context>
<context>
    <name>MediaRelink</name>
    <message>
        <source>Relinked %1 of %2 missing file(s).</source>
        <translation>已重新链接 %1 个缺失文件（共 %2 个）。</translation>
    </message>
    <message>
        <source>No missing media to relink.</source>
        <translation>没有需要重新链接的缺失媒体。</translation>
    </message>
</context>
<context>
    <name>MediaTray</name>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>动态</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>幻灯片</translation>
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
        <translation>本机（内置英语模型）</translation>
    </message>
    <message>
        <source>The built-in model hears English only: on-device recognition in this language needs a Whisper model. Download it below, or place &quot;%1&quot; in the &quot;models&quot; folder (Help › Reveal Whisper Model Folder).</source>
        <translation>内置模型只能听懂英语：要在本机识别这种语言，需要 Whisper 模型。请在下方下载，或将“%1”放入“models”文件夹（帮助 › 显示 Whisper 模型文件夹）。</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvLibraryTree</name>
    <message>
        <source>No playlist manifest found — expected a `data` file inside the .proPlaylist.</source>
        <translation>未找到播放列表清单 — .proPlaylist 中应有一个 `data` 文件。</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: %1</source>
        <translation>无法打开 .proPlaylist 压缩包：%1</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a zip file.</source>
        <translation>无法打开 .proPlaylist 压缩包：它不是 zip 文件。</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: nothing readable inside it.</source>
        <translation>无法打开 .proPlaylist 压缩包：里面没有可读取的内容。</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a ProRevozoruv playlist file.</source>
        <translation>“%1”不是 ProRevozoruv 播放列表文件。</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a regular file.</source>
        <translation>无法打开 .proPlaylist 归档：它不是普通文件。</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: no temporary folder could be made.</source>
        <translation>无法打开 .proPlaylist 归档：无法创建临时文件夹。</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvMigrator</name>
    <message>
        <source>folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>playlist</source>
        <translation>播放列表</translation>
    </message>
    <message>
        <source>smart playlist</source>
        <translation>智能播放列表</translation>
    </message>
    <message>
        <source>%1 / %2 (missing file)</source>
        <translation>%1 / %2（文件缺失）</translation>
    </message>
    <message>
        <source>%1 — %2 missing, marked for Relink</source>
        <translation>%1 — 缺少 %2 个，已标记为待重新链接</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — 尚未导入：%2</translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>%n 个媒体播放列表</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n 个文件夹</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n smart playlist(s)</source>
        <translation>
            <numerusform>%n 个智能播放列表</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>%n 个媒体文件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>文件夹</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>This model is English-only — switch to Base — Multilingual (or download a larger multilingual model) for the language you chose.</source>
        <translation>此模型只支持英语 — 对你所选的语言，请改用 Base — Multilingual（或下载更大的多语言模型）。</translation>
    </message>
    <message>
        <source>Large v3 Turbo is used for this language, whatever the PC: Base cannot transcribe it usefully, and a slow transcript beats a wrong one.</source>
        <translation>无论电脑配置如何，这种语言都使用 Large v3 Turbo：Base 无法有效转写它，慢一点的转写总比错误的好。</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo during a service, so QIV moved it to the faster model. You can still choose Turbo above.</source>
        <translation>这台电脑在聚会中运行 Large v3 Turbo 时跟不上，所以 QIV 换成了更快的模型。你仍可以在上方选择 Turbo。</translation>
    </message>
    <message>
        <source>QIV uses Large v3 Turbo on this PC: on recorded choirs it found the right song far more often than Base, and it is the most accurate model for every language. If it falls behind during a service, QIV switches to Base by itself.</source>
        <translation>QIV 在这台电脑上使用 Large v3 Turbo：在录制的诗班演唱中，它找对歌曲的次数远多于 Base，而且它在每种语言上都是最准确的模型。如果在聚会中跟不上，QIV 会自动切换到 Base。</translation>
    </message>
    <message>
        <source>QIV uses Base on this PC: Large v3 Turbo needs at least %1 GB of memory and %2 processor threads to keep up with a live service. You can still choose Turbo above.</source>
        <translation>QIV 在这台电脑上使用 Base：Large v3 Turbo 至少需要 %1 GB 内存和 %2 个处理器线程才能跟上现场聚会。你仍可以在上方选择 Turbo。</translation>
    </message>
    <message>
        <source>%1 is too large to import (over 64 MiB).</source>
        <translation>%1 太大，无法导入（超过 64 MiB）。</translation>
    </message>
    <message>
        <source>read as Windows-1252</source>
        <translation>按 Windows-1252 读取</translation>
    </message>
    <message>
        <source>This language needs Large v3 Turbo, which is not on this computer yet: download it below.</source>
        <translation>这种语言需要 Large v3 Turbo，但这台电脑上还没有：请在下方下载。</translation>
    </message>
</context>
<context>
    <name>StageDisplayWindow</name>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
</context>
<context>
    <name>StreamControlCenter</name>
    <message>
        <source>Go live</source>
        <translation>开始直播</translation>
    </message>
    <message>
        <source>End stream</source>
        <translation>结束直播</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>Cue “%1”</source>
        <translation>流程项“%1”</translation>
    </message>
    <message>
        <source>Macro “%1”</source>
        <translation>宏“%1”</translation>
    </message>
    <message>
        <source>The phone remote</source>
        <translation>手机遥控</translation>
    </message>
    <message>
        <source>The phone remote (%1)</source>
        <translation>手机遥控（%1）</translation>
    </message>
    <message>
        <source>The schedule (%1)</source>
        <translation>定时（%1）</translation>
    </message>
    <message>
        <source>A scene</source>
        <translation>某个场景</translation>
    </message>
</context>
<context>
    <name>StreamHoldingSection</name>
    <message>
        <source>On the stream now. Click to take it off.</source>
        <translation>正在直播中。点击以撤下。</translation>
    </message>
    <message>
        <source>Put this on the stream. The sound carries on.</source>
        <translation>将此放到直播上。声音继续。</translation>
    </message>
</context>
<context>
    <name>StreamModeBadge</name>
    <message>
        <source>TEST</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>DELAY %1 s</source>
        <translation>延迟 %1 秒</translation>
    </message>
</context>
<context>
    <name>StreamPanelDialog</name>
    <message>
        <source>Vertical 9:16</source>
        <translation>竖屏 9:16</translation>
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
        <translation>直播目标</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Captions &amp; chapters</source>
        <translation>字幕 &amp; 章节</translation>
    </message>
    <message>
        <source>Extra outputs</source>
        <translation>其他输出</translation>
    </message>
    <message>
        <source>Schedule &amp; control</source>
        <translation>计划 &amp; 控制</translation>
    </message>
</context>
<context>
    <name>StreamReliabilitySection</name>
    <message>
        <source>Off</source>
        <translation>关</translation>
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
        <translation>直播与录制</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>触发</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>重命名…</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>舞台布局</translation>
    </message>
    <message>
        <source>Leave unchanged</source>
        <translation>保持不变</translation>
    </message>
    <message>
        <source>Stream and recording…</source>
        <translation>直播与录制…</translation>
    </message>
    <message>
        <source>Delete Scene</source>
        <translation>删除场景</translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation>新建场景</translation>
    </message>
    <message>
        <source>Captures the current output state (cue, look, blank, lanes) as a scene you can re-fire later.</source>
        <translation>将当前输出状态（流程项、外观、黑屏、图层）保存为场景，以后可以再次触发。</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>捕获</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>场景 %1</translation>
    </message>
    <message>
        <source>Rename Scene</source>
        <translation>重命名场景</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>场景名称</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
</context>
<context>
    <name>StreamVideoSection</name>
    <message>
        <source>Bitrate lowered to %1 — its network can&apos;t take more. It goes back up on its own.</source>
        <translation>码率已降至 %1 — 它的网络承受不了更多。之后会自动恢复。</translation>
    </message>
</context>
<context>
    <name>ThemeEditorDialog</name>
    <message>
        <source>Hex colour</source>
        <translation>十六进制颜色</translation>
    </message>
</context>
<context>
    <name>WhisperCppTranscriber</name>
    <message>
        <source>Whisper (no model loaded)</source>
        <translation>Whisper（未加载模型）</translation>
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
        <translation>%1 — %2 声道</translation>
    </message>
    <message>
        <source>default input</source>
        <translation>默认输入</translation>
    </message>
    <message>
        <source>All inputs, mixed together</source>
        <translation>所有输入，混合在一起</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>输入 %1</translation>
    </message>
    <message>
        <source>Inputs %1–%2</source>
        <translation>输入 %1–%2</translation>
    </message>
    <message>
        <source>Inputs %1</source>
        <translation>输入 %1</translation>
    </message>
    <message>
        <source>Input is good — QIV can hear the voices.</source>
        <translation>输入良好 — QIV 能听到人声。</translation>
    </message>
    <message>
        <source>Mostly music — QIV will miss words.</source>
        <translation>几乎都是音乐 — QIV 会漏掉歌词。</translation>
    </message>
    <message>
        <source>Too quiet for QIV to hear the words well.</source>
        <translation>太小声，QIV 听不清歌词。</translation>
    </message>
    <message>
        <source>Too loud — the input is distorting.</source>
        <translation>太大声 — 输入已失真。</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>QIV 没有收到任何声音。</translation>
    </message>
    <message>
        <source>Checking the input…</source>
        <translation>正在检查输入…</translation>
    </message>
    <message>
        <source>Feed QIV a vocals-only send from the sound desk instead of a room mic or the full mix.</source>
        <translation>请从调音台给 QIV 单独送一路人声，而不是用现场麦克风或总混音。</translation>
    </message>
    <message>
        <source>Raise the input gain on the interface, or the send level on the desk.</source>
        <translation>请调高声卡的输入增益，或调音台的发送电平。</translation>
    </message>
    <message>
        <source>Turn the desk send or the interface gain down until the peaks stay below full scale.</source>
        <translation>请调低调音台发送或声卡增益，直到峰值保持在满刻度以下。</translation>
    </message>
    <message>
        <source>Check the input device above, the cable, and that the desk send is up.</source>
        <translation>请检查上方的输入设备、线缆，以及调音台发送是否已推起。</translation>
    </message>
    <message>
        <source>peak %1 dBFS</source>
        <translation>峰值 %1 dBFS</translation>
    </message>
    <message>
        <source>voice band %1%</source>
        <translation>人声频段 %1%</translation>
    </message>
    <message>
        <source>music %1%</source>
        <translation>音乐 %1%</translation>
    </message>
    <message>
        <source>Quiet room</source>
        <translation>安静的会场</translation>
    </message>
    <message>
        <source>Soft voices, small room. Hears quieter speech.</source>
        <translation>轻声、小会场。能听到更小的说话声。</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Most churches. A good start.</source>
        <translation>适合大多数教会。一个好的起点。</translation>
    </message>
    <message>
        <source>Loud band</source>
        <translation>大声的乐队</translation>
    </message>
    <message>
        <source>Full band, loud room. Ignores more room noise.</source>
        <translation>完整乐队、吵闹的会场。忽略更多环境噪音。</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>谨慎</translation>
    </message>
    <message>
        <source>Waits to be sure. Fewer wrong songs, slower to switch.</source>
        <translation>等到确定再切换。错歌更少，切换更慢。</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>均衡</translation>
    </message>
    <message>
        <source>Recommended for most services.</source>
        <translation>推荐用于大多数聚会。</translation>
    </message>
    <message>
        <source>Eager</source>
        <translation>积极</translation>
    </message>
    <message>
        <source>Switches sooner. May pick a wrong song more often.</source>
        <translation>更早切换。可能更常选错歌。</translation>
    </message>
    <message>
        <source>The silence floor is above the bypass ceiling, so QIV skips almost everything. Pick a preset to fix it.</source>
        <translation>静音下限高于跳过上限，所以 QIV 几乎跳过所有内容。请选择一个预设来修正。</translation>
    </message>
    <message>
        <source>The silence floor is high: quiet voices may not be heard.</source>
        <translation>静音下限偏高：轻声可能听不到。</translation>
    </message>
    <message>
        <source>The silence floor is very low: room noise may be transcribed as words.</source>
        <translation>静音下限很低：环境噪音可能被转写成文字。</translation>
    </message>
    <message>
        <source>The bypass ceiling is high: singing may be skipped as music.</source>
        <translation>跳过上限偏高：歌声可能被当作音乐跳过。</translation>
    </message>
    <message>
        <source>The bypass ceiling is very low: instruments may be transcribed as words.</source>
        <translation>跳过上限很低：乐器声可能被转写成文字。</translation>
    </message>
    <message>
        <source>This is very strict: songs may never be confirmed. Balanced is recommended.</source>
        <translation>这非常严格：歌曲可能永远无法确认。建议使用“均衡”。</translation>
    </message>
    <message>
        <source>This is very loose: a wrong song may be taken. Balanced is recommended.</source>
        <translation>这非常宽松：可能会选错歌。建议使用“均衡”。</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>歌词</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>段落标签</translation>
    </message>
    <message>
        <source>Verse text</source>
        <translation>经文内容</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>出处</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>译本</translation>
    </message>
    <message>
        <source>Reference and translation</source>
        <translation>出处和译本</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>副标题</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>要点</translation>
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
        <translation>时间</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>说明文字</translation>
    </message>
    <message>
        <source>Custom text…</source>
        <translation>自定义文字…</translation>
    </message>
    <message>
        <source>%1 pg</source>
        <translation>%1 页</translation>
    </message>
    <message>
        <source>MISSING</source>
        <translation>缺失</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>现场</translation>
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
        <translation>点击导入</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>圣经</translation>
    </message>
    <message>
        <source>Active translation:</source>
        <translation>当前译本：</translation>
    </message>
    <message>
        <source>Available translations:</source>
        <translation>可用译本：</translation>
    </message>
    <message>
        <source>Online (licensed) translations</source>
        <translation>在线（授权）译本</translation>
    </message>
    <message>
        <source>Custom translation files cannot be sideloaded. Redistributing most translations is a licensing matter, so QIV ships public-domain Bibles and offers licensed ones through Download translations.</source>
        <translation>不能自行加载自定义译本文件。大多数译本的再分发涉及授权问题，因此 QIV 自带公有领域的圣经，并通过“下载译本”提供授权译本。</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>下载译本…</translation>
    </message>
    <message>
        <source>Downloaded chapters</source>
        <translation>已下载的章节</translation>
    </message>
    <message>
        <source>Delete downloaded chapters…</source>
        <translation>删除已下载的章节…</translation>
    </message>
    <message>
        <source>No chapters from online Bibles are saved on this computer.</source>
        <translation>这台电脑上没有保存在线圣经的章节。</translation>
    </message>
    <message>
        <source>Delete downloaded chapters?</source>
        <translation>删除已下载的章节？</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Open Detection Settings…</source>
        <translation>打开检测设置…</translation>
    </message>
    <message>
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>%1 ch · %2 Hz</source>
        <translation>%1 声道 · %2 Hz</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Detailed audio configuration lives in Detection → Detection Settings…</source>
        <translation>详细的音频配置位于“检测 → 检测设置…”</translation>
    </message>
    <message>
        <source>Transcription input device</source>
        <translation>转写输入设备</translation>
    </message>
    <message>
        <source>Re-scan audio devices</source>
        <translation>重新扫描音频设备</translation>
    </message>
    <message>
        <source>Pick the mic or interface QIV should listen to during transcription. Default (system input) is starred.</source>
        <translation>选择 QIV 转写时要收听的麦克风或声卡。默认（系统输入）标有星号。</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>未找到音频输入设备。</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>检测</translation>
    </message>
    <message>
        <source>How detection listens and matches songs is set in Detection › Detection Settings….</source>
        <translation>检测如何收听和匹配歌曲，在“检测 › 检测设置…”中设置。</translation>
    </message>
    <message>
        <source>ATEM Switcher</source>
        <translation>ATEM 切换台</translation>
    </message>
    <message>
        <source>Blackmagic ATEM control via UDP. Wire macros / inputs to cues for one-click broadcast cuing.</source>
        <translation>通过 UDP 控制 Blackmagic ATEM。将宏/输入关联到流程项，一键完成播出切换。</translation>
    </message>
    <message>
        <source>Enable ATEM</source>
        <translation>启用 ATEM</translation>
    </message>
    <message>
        <source>With this on, Edit Cue gains a VIDEO SWITCHER row: give a cue an input number and the ATEM cuts to it the moment that cue goes live. Macro triggering is not offered — its command has never been confirmed against real hardware, and a cue that fires a blank during a service is worse than one that does nothing.</source>
        <translation>开启后，“编辑流程项”会多出“视频切换台”一行：给流程项指定一个输入编号，该流程项上屏的那一刻 ATEM 就切到该输入。不提供宏触发 — 它的命令从未在真实硬件上验证过，而在聚会中误触发黑屏的流程项比什么都不做更糟。</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>测试连接</translation>
    </message>
    <message>
        <source>✓ Connected</source>
        <translation>✓ 已连接</translation>
    </message>
    <message>
        <source>✗ No response</source>
        <translation>✗ 无响应</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>正在连接…</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>beta</source>
        <translation>测试版</translation>
    </message>
    <message>
        <source>Takes effect when QIV Vavozarar restarts. This is separate from the speech language in Detection Settings.</source>
        <translation>重启 QIV Vavozarar 后生效。这与“检测设置”中的语音语言是分开的。</translation>
    </message>
    <message>
        <source>Keep this computer awake while QIV is open</source>
        <translation>QIV 打开时保持这台电脑不休眠</translation>
    </message>
    <message>
        <source>QIV already keeps the computer and its screens awake while it is listening or showing something on a screen. Turn this on to keep it awake whenever QIV is open. Keep a laptop plugged in with its lid open.</source>
        <translation>QIV 在收听或在屏幕上显示内容时，已经会让电脑和屏幕保持唤醒。开启此项后，只要 QIV 打开就保持唤醒。笔记本电脑请接上电源并打开屏幕盖。</translation>
    </message>
    <message>
        <source>Auto-start detection on launch</source>
        <translation>启动时自动开始检测</translation>
    </message>
    <message>
        <source>Starts listening shortly after QIV opens. Off: QIV listens only once you press START.</source>
        <translation>QIV 打开后不久就开始收听。关闭：只有按下“开始”后 QIV 才收听。</translation>
    </message>
    <message>
        <source>Share usage data with QIV</source>
        <translation>与 QIV 共享使用数据</translation>
    </message>
    <message>
        <source>The same choice as Detection › Share usage data.</source>
        <translation>与“检测 › 共享使用数据”是同一个选项。</translation>
    </message>
    <message>
        <source>Include song titles in shared data</source>
        <translation>共享数据中包含歌曲名称</translation>
    </message>
    <message>
        <source>Optional, and off unless you turn it on. Lets us see which songs detection struggles with.</source>
        <translation>可选，除非你开启，否则为关闭。让我们了解检测在哪些歌曲上有困难。</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>QIV 用于</translation>
    </message>
    <message>
        <source>Sets the words QIV uses (a service, an event, a lesson, a show, an episode), whether speech recognition expects worship vocabulary, and a starting layout.</source>
        <translation>设置 QIV 使用的用词（聚会、活动、课程、演出、节目），语音识别是否预期敬拜用语，以及初始布局。</translation>
    </message>
    <message>
        <source>Show the Bible tab</source>
        <translation>显示“圣经”标签页</translation>
    </message>
    <message>
        <source>Live captions</source>
        <translation>实时字幕</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>On the screens</source>
        <translation>在屏幕上</translation>
    </message>
    <message>
        <source>Stream and recording only</source>
        <translation>仅直播和录制</translation>
    </message>
    <message>
        <source>Screens and stream</source>
        <translation>屏幕和直播</translation>
    </message>
    <message>
        <source>Shows what the speaker is saying as a caption band: on the room&apos;s screens, on the stream, recording and video feeds, or both. Songs are not captioned.</source>
        <translation>以字幕条显示讲员正在说的话：在会场屏幕上、在直播、录制和视频输出中，或两者都有。歌曲不加字幕。</translation>
    </message>
    <message>
        <source>Manage media automatically</source>
        <translation>自动管理媒体</translation>
    </message>
    <message>
        <source>Copies imported media into the app so shows don&apos;t break when the original file is moved, deleted, or on a drive that has been unplugged. Off = reference the original file paths.</source>
        <translation>将导入的媒体复制到程序中，这样即使原文件被移动、删除或所在磁盘被拔出，节目也不会出问题。关闭 = 引用原文件路径。</translation>
    </message>
    <message>
        <source>CCLI license number</source>
        <translation>CCLI 许可证号</translation>
    </message>
    <message>
        <source>e.g. 1234567</source>
        <translation>例如 1234567</translation>
    </message>
    <message>
        <source>Printed small in the corner of projected lyric slides, which the CCLI licence requires. Leave empty to show nothing. Songs also carry their own CCLI number, which is a separate field on the song.</source>
        <translation>以小字印在投影歌词幻灯片的角落，这是 CCLI 许可证的要求。留空则不显示。歌曲本身也带有自己的 CCLI 编号，那是歌曲上的另一个字段。</translation>
    </message>
    <message>
        <source>Export song usage (CSV)…</source>
        <translation>导出歌曲使用记录（CSV）…</translation>
    </message>
    <message>
        <source>Every song that went live, by date, with its CCLI song number — for your CCLI usage report.</source>
        <translation>每首上屏的歌曲，按日期列出，附 CCLI 歌曲编号 — 用于你的 CCLI 使用报告。</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Shortcuts are listed beside their entries in the menu bar.</source>
        <translation>快捷键列在菜单栏中各项的旁边。</translation>
    </message>
    <message>
        <source>Taken from the menus, so it always matches them.</source>
        <translation>取自菜单，因此始终与菜单一致。</translation>
    </message>
    <message>
        <source>No shortcuts are bound.</source>
        <translation>未绑定任何快捷键。</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Current version:  %1</source>
        <translation>当前版本：  %1</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Missing media search paths</source>
        <translation>缺失媒体的搜索路径</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>添加文件夹…</translation>
    </message>
    <message>
        <source>Add Search Folder</source>
        <translation>添加搜索文件夹</translation>
    </message>
    <message>
        <source>Relink Missing Media</source>
        <translation>重新链接缺失媒体</translation>
    </message>
    <message>
        <source>Folders scanned by filename to reconnect media that&apos;s gone missing. Not needed if Manage Media Automatically is on.</source>
        <translation>按文件名扫描这些文件夹，以重新连接丢失的媒体。如果已开启“自动管理媒体”，则不需要。</translation>
    </message>
    <message>
        <source>Song usage</source>
        <translation>歌曲使用记录</translation>
    </message>
    <message>
        <source>No song usage recorded yet.</source>
        <translation>还没有歌曲使用记录。</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Send the audience output as an NDI stream over the local network.</source>
        <translation>将观众输出作为 NDI 流发送到局域网。</translation>
    </message>
    <message>
        <source>Learn more about NDI® at %1</source>
        <translation>在 %1 了解有关 NDI® 的更多信息</translation>
    </message>
    <message>
        <source>NDI runtime ready</source>
        <translation>NDI 运行库已就绪</translation>
    </message>
    <message>
        <source>NDI SDK NOT INSTALLED</source>
        <translation>未安装 NDI SDK</translation>
    </message>
    <message>
        <source>Install NDI runtime…</source>
        <translation>安装 NDI 运行库…</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Local interfaces (for remote operator tablets)</source>
        <translation>本机网络接口（供远程操作平板使用）</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>A remote-operator app can reach the dashboard at one of these addresses.</source>
        <translation>远程操作应用可以通过以下任一地址访问控制面板。</translation>
    </message>
    <message>
        <source>This account already has a shared library</source>
        <translation>此帐户已有共享资源库</translation>
    </message>
    <message>
        <source>Use the shared library: this computer&apos;s songs, themes and saved services are backed up to Documents › QIV Vavozarar, then replaced with the shared ones. Its venues are kept and added to the shared library.</source>
        <translation>使用共享资源库：这台电脑上的歌曲、主题和已保存的聚会会备份到“文档 › QIV Vavozarar”，然后替换为共享内容。这台电脑的场地会保留并加入共享资源库。</translation>
    </message>
    <message>
        <source>Add mine to it: this computer&apos;s items are added. Where both have the same item, the newer edit wins and the other is kept as a copy.</source>
        <translation>把我的加进去：这台电脑上的项目会被加入。两边都有同一项目时，以较新的编辑为准，另一个保留为副本。</translation>
    </message>
    <message>
        <source>Use the shared library</source>
        <translation>使用共享资源库</translation>
    </message>
    <message>
        <source>Add mine to it</source>
        <translation>把我的加进去</translation>
    </message>
    <message>
        <source>The shared library is empty</source>
        <translation>共享资源库是空的</translation>
    </message>
    <message>
        <source>Share this computer&apos;s library</source>
        <translation>共享这台电脑的资源库</translation>
    </message>
    <message>
        <source>nothing in it could be read</source>
        <translation>其中没有可读取的内容</translation>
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
        <translation>讲道</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>开关歌曲/经文检测</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>正在收听</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>示范</translation>
    </message>
    <message>
        <source>NO WORDS</source>
        <translation>没有语音</translation>
    </message>
    <message>
        <source>Sound is reaching QIV, but no words have come through for 15 seconds. Fine during an instrumental; otherwise check the input device and the mic gain. Click to stop.</source>
        <translation>QIV 收到了声音，但 15 秒内没有识别出任何词语。如果是纯音乐就没问题；否则请检查输入设备和麦克风增益。点击以停止。</translation>
    </message>
    <message>
        <source>LOADING MODEL</source>
        <translation>正在加载模型</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t keep up with the large speech model, so QIV is switching to the faster one (Base). Listening carries on. Click to stop.</source>
        <translation>这台电脑跟不上大型语音模型，所以 QIV 正在切换到更快的模型（Base）。收听会继续。点击以停止。</translation>
    </message>
    <message>
        <source>QIV is loading its speech model — detection starts when it is ready. Click to stop.</source>
        <translation>QIV 正在加载语音模型 — 就绪后开始检测。点击以停止。</translation>
    </message>
    <message>
        <source>FALLING BEHIND</source>
        <translation>跟不上</translation>
    </message>
    <message>
        <source>This PC can&apos;t keep up with the speech model and is skipping audio. Choose the faster model (Base) in Detection Settings. Click to stop.</source>
        <translation>这台电脑跟不上语音模型，正在跳过音频。请在“检测设置”中选择更快的模型（Base）。点击以停止。</translation>
    </message>
    <message>
        <source>MODEL FAILED</source>
        <translation>模型加载失败</translation>
    </message>
    <message>
        <source>The speech model failed to load, so nothing is being transcribed. Open Detection Settings and choose another model, or restart QIV. Click to stop.</source>
        <translation>语音模型加载失败，因此没有进行任何转写。请打开“检测设置”选择其他模型，或重启 QIV。点击以停止。</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>麦克风断开</translation>
    </message>
    <message>
        <source>The detection microphone was lost. Check the cable or interface, then click to try again.</source>
        <translation>检测用的麦克风已断开。请检查线缆或声卡，然后点击重试。</translation>
    </message>
    <message>
        <source>BUILT-IN MIC</source>
        <translation>内置麦克风</translation>
    </message>
    <message>
        <source>The input chosen for detection isn&apos;t connected, so QIV is listening through another input (usually the PC&apos;s own mic). Reconnect it or choose an input in Detection Settings. Click to stop.</source>
        <translation>为检测选择的输入未连接，因此 QIV 正通过另一个输入收听（通常是电脑自带的麦克风）。请重新连接，或在“检测设置”中选择一个输入。点击以停止。</translation>
    </message>
    <message>
        <source>Song match %1% — sure means it leads the next song by your MIN MATCH CONFIDENCE (%2x), enough to take it live.</source>
        <translation>歌曲匹配度 %1% — “确定”表示它领先下一首歌达到你的“最低匹配置信度”（%2x），足以上屏。</translation>
    </message>
    <message>
        <source>Spoken cue match %1% — sure means it clears your MIN MATCH CONFIDENCE (%2%).</source>
        <translation>口令流程项匹配度 %1% — “确定”表示它超过你的“最低匹配置信度”（%2%）。</translation>
    </message>
    <message>
        <source>NO MIC</source>
        <translation>无麦克风</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>无法打开用于语音命令的麦克风。请检查是否已连接，并在“检测设置”中选中。</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>操作员麦克风</translation>
    </message>
    <message>
        <source>Operator mic — voice commands. Click to start.</source>
        <translation>操作员麦克风 — 语音命令。点击以开始。</translation>
    </message>
    <message>
        <source>Operator mic starting…</source>
        <translation>操作员麦克风正在启动…</translation>
    </message>
    <message>
        <source>Operator mic active — say &apos;next&apos;, &apos;blank&apos;, &apos;show John 3:16&apos;. Click to stop.</source>
        <translation>操作员麦克风已开启 — 可以说“next”、“blank”、“show John 3:16”。点击以停止。</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>no display</source>
        <translation>无显示器</translation>
    </message>
    <message>
        <source>blanked</source>
        <translation>已黑屏</translation>
    </message>
    <message>
        <source>live</source>
        <translation>现场</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>无场地</translation>
    </message>
    <message>
        <source>Pick a venue (Ctrl+Shift+V)</source>
        <translation>选择场地（Ctrl+Shift+V）</translation>
    </message>
    <message>
        <source>Venue: %1 — click to switch (Ctrl+Shift+V)</source>
        <translation>场地：%1 — 点击切换（Ctrl+Shift+V）</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Click to see install instructions.</source>
        <translation>未安装 NDI SDK。点击查看安装说明。</translation>
    </message>
    <message>
        <source>NDI ready — set a screen&apos;s destination to NDI in Screen Setup.</source>
        <translation>NDI 已就绪 — 在“屏幕设置”中将某个屏幕的目标设为 NDI。</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s) on the network.</source>
        <translation>
            <numerusform>网络上有 %n 个屏幕。</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on a destination with a server URL and stream key.</source>
        <translation>请开启一个填有服务器 URL 和串流密钥的直播目标。</translation>
    </message>
    <message>
        <source>the server refused the connection — check the server address and port</source>
        <translation>服务器拒绝了连接 — 请检查服务器地址和端口</translation>
    </message>
    <message>
        <source>no answer from the address — check the server address and that the server is running</source>
        <translation>该地址没有响应 — 请检查服务器地址，以及服务器是否在运行</translation>
    </message>
    <message>
        <source>the server&apos;s name wasn&apos;t found — check the server address</source>
        <translation>找不到服务器名称 — 请检查服务器地址</translation>
    </message>
    <message>
        <source>the server refused the stream ID — check the stream ID</source>
        <translation>服务器拒绝了串流 ID — 请检查串流 ID</translation>
    </message>
    <message>
        <source>the server refused the stream key or the stream name — check the key</source>
        <translation>服务器拒绝了串流密钥或串流名称 — 请检查密钥</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — give it its own H.264 output</source>
        <translation>该目标不接受此编码 — 请给它单独的 H.264 输出</translation>
    </message>
    <message>
        <source>the SRT passphrase is wrong — it must match the receiver&apos;s</source>
        <translation>SRT 密码短语错误 — 必须与接收端一致</translation>
    </message>
    <message>
        <source>the connection to the server dropped</source>
        <translation>与服务器的连接已断开</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the SRT address, stream ID and passphrase</source>
        <translation>无法连接 — 请检查 SRT 地址、串流 ID 和密码短语</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the server URL and stream key</source>
        <translation>无法连接 — 请检查服务器 URL 和串流密钥</translation>
    </message>
    <message>
        <source>%1 (backup)</source>
        <translation>%1（备用）</translation>
    </message>
    <message>
        <source>Local test (nothing leaves this PC)</source>
        <translation>本地测试（不会发出这台电脑）</translation>
    </message>
    <message>
        <source>Needs about %1 Mb/s of upload</source>
        <translation>需要约 %1 Mb/s 上传带宽</translation>
    </message>
    <message>
        <source>last test: %1 available</source>
        <translation>上次测试：可用 %1</translation>
    </message>
    <message>
        <source>Your internet upload can&apos;t carry this stream. Lower the bitrate, or stream to fewer places at once.</source>
        <translation>你的网络上传带宽承载不了这路直播。请降低码率，或同时推流到更少的地方。</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>连接已断开</translation>
    </message>
    <message>
        <source>Can&apos;t keep up</source>
        <translation>跟不上</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>未在发送</translation>
    </message>
    <message>
        <source>Slow upload</source>
        <translation>上传缓慢</translation>
    </message>
    <message>
        <source>Dropping frames</source>
        <translation>正在丢帧</translation>
    </message>
    <message>
        <source>Low bandwidth</source>
        <translation>带宽不足</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>已重新连接</translation>
    </message>
    <message>
        <source>Nothing is reaching the server. Check the internet connection; QIV keeps trying.</source>
        <translation>没有数据到达服务器。请检查网络连接；QIV 会持续重试。</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps.</source>
        <translation>这台电脑生成画面的速度不够快；原因不在网络。请关闭其他应用。</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps, or stream at 720p.</source>
        <translation>这台电脑生成画面的速度不够快；原因不在网络。请关闭其他应用，或以 720p 直播。</translation>
    </message>
    <message>
        <source>Sending %1 of %2</source>
        <translation>正在发送 %1 / %2</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>正在测量…</translation>
    </message>
    <message>
        <source>Frames dropped: %1%</source>
        <translation>丢帧：%1%</translation>
    </message>
    <message>
        <source>Reconnects: %1</source>
        <translation>重连次数：%1</translation>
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
        <translation>正在重新连接 %1/%2</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>正在重新连接…</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>Down since %1 (%2)</source>
        <translation>自 %1 起中断（%2）</translation>
    </message>
    <message>
        <source>Next attempt in %1 s</source>
        <translation>%1 秒后再次尝试</translation>
    </message>
    <message>
        <source>Trying now</source>
        <translation>正在尝试</translation>
    </message>
    <message>
        <source>(attempt %1 of %2)</source>
        <translation>（第 %1 次尝试，共 %2 次）</translation>
    </message>
    <message>
        <source>Bitrate lowered</source>
        <translation>码率已降低</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Not in this stream</source>
        <translation>不在此直播中</translation>
    </message>
    <message>
        <source>Needs a server</source>
        <translation>需要服务器</translation>
    </message>
    <message>
        <source>Needs a key</source>
        <translation>需要密钥</translation>
    </message>
    <message>
        <source>Used in Test mode</source>
        <translation>用于测试模式</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>MUTED</source>
        <translation>已静音</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Check for updates when QIV starts</source>
        <translation>QIV 启动时检查更新</translation>
    </message>
    <message>
        <source>8 seconds after every start QIV asks the update server whether a newer version exists. Nothing about you or your services is sent.</source>
        <translation>每次启动 8 秒后，QIV 会询问更新服务器是否有新版本。不会发送任何关于你或你的聚会的信息。</translation>
    </message>
    <message>
        <source>Nothing is being heard: the system&apos;s default input sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>没有听到任何声音：系统默认输入只传来静音。请检查线缆以及调音台发送是否已推起，或在检测设置中选择其他输入。</translation>
    </message>
    <message>
        <source>Nothing is being heard: the input &quot;%1&quot; sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>没有听到任何声音：输入“%1”只传来静音。请检查线缆以及调音台发送是否已推起，或在检测设置中选择其他输入。</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>没有声音</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>点击以停止。</translation>
    </message>
    <message>
        <source>QIV uses the NDI runtime (libndi) of the free NDI SDK. Download the NDI SDK for Linux from %1, install it, then quit and relaunch QIV — the NDI badge in the top bar lights up once the runtime is found.</source>
        <translation>QIV 使用免费 NDI SDK 中的 NDI 运行库（libndi）。请从 %1 下载适用于 Linux 的 NDI SDK 并安装，然后退出并重新启动 QIV——找到运行库后，顶栏的 NDI 标志会亮起。</translation>
    </message>
    <message>
        <source>Delete “%1” from the Library?</source>
        <translation>要从资源库中删除“%1”吗？</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the Library?</source>
        <translation>
            <numerusform>要从资源库中删除 %n 个项目吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the service?</source>
        <translation>要从聚会中删除“%1”吗？</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the service?</source>
        <translation>
            <numerusform>要从聚会中删除 %n 个项目吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the media bin?</source>
        <translation>要从媒体库中删除“%1”吗？</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the media bin?</source>
        <translation>
            <numerusform>要从媒体库中删除 %n 个项目吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>输入“%1”没有传来任何信号。恢复之前 QIV 什么也听不到；按“停止”结束收听。</translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. Check the cable or interface, then click to try again.</source>
        <translation>输入“%1”没有传来任何信号。请检查线缆或声卡，然后点击重试。</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file</source>
        <translation>无法重新打开文件</translation>
    </message>
    <message>
        <source>nothing of the file could be kept</source>
        <translation>文件中没有可以保留的内容</translation>
    </message>
    <message>
        <source>couldn&apos;t cut the file at its last whole fragment</source>
        <translation>无法在最后一个完整片段处截断文件</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n NDI screens are sending.</source>
        <translation>
            <numerusform>%n 个 NDI 屏幕中有 %1 个正在发送。</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” holds more than a theme may (%2 layouts, %3 objects in all), so it was not imported.</source>
        <translation>“%1”包含的内容超过一个主题所能容纳的（%2 个布局，共 %3 个对象），因此未导入。</translation>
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
        <translation>经文</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>讲道</translation>
    </message>
    <message>
        <source>Prayer</source>
        <translation>祷告</translation>
    </message>
    <message>
        <source>Offering</source>
        <translation>奉献</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>计时器</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Edit Cue</source>
        <translation>编辑流程项</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>添加流程项</translation>
    </message>
    <message>
        <source>Edits this cue&apos;s title, kind, and slides in place.</source>
        <translation>直接编辑此流程项的标题、类型和幻灯片。</translation>
    </message>
    <message>
        <source>Creates a new cue at the end of the service order.</source>
        <translation>在聚会流程的末尾新建一个流程项。</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>CONTENT TYPE</source>
        <translation>内容类型</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>SLIDES (OPTIONAL)</source>
        <translation>幻灯片（可选）</translation>
    </message>
    <message>
        <source>One slide per blank-line-separated block. Lines within a block become slide lines. Leave empty to use the title as a single slide.</source>
        <translation>以空行分隔的每一段为一张幻灯片。段内的各行成为幻灯片的各行。留空则以标题作为一张幻灯片。</translation>
    </message>
    <message>
        <source>REFERENCE</source>
        <translation>出处</translation>
    </message>
    <message>
        <source>John 3:16</source>
        <translation>约翰福音 3:16</translation>
    </message>
    <message>
        <source>TRANSLATION</source>
        <translation>译本</translation>
    </message>
    <message>
        <source>KJV</source>
        <translation>KJV</translation>
    </message>
    <message>
        <source>VERSES</source>
        <translation>经文</translation>
    </message>
    <message>
        <source>One verse per line (or blank-line-separated for multiple slides).</source>
        <translation>每行一节（或用空行分隔成多张幻灯片）。</translation>
    </message>
    <message>
        <source>Auto-advance after</source>
        <translation>自动前进间隔</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>PLANNED LENGTH</source>
        <translation>计划时长</translation>
    </message>
    <message>
        <source>Time this item in the rundown</source>
        <translation>在流程时间表中为此项计时</translation>
    </message>
    <message>
        <source>The run bar shows this item&apos;s time against it while on air.</source>
        <translation>播出时，进度条会显示此项已用时间与计划时长的对比。</translation>
    </message>
    <message>
        <source>VIDEO SWITCHER</source>
        <translation>视频切换台</translation>
    </message>
    <message>
        <source>Cut the ATEM to input</source>
        <translation>将 ATEM 切到输入</translation>
    </message>
    <message>
        <source>Fires when this cue goes live — the same moment its audio does.</source>
        <translation>在此流程项上屏时触发 — 与其音频同时。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save Cue</source>
        <translation>保存流程项</translation>
    </message>
</context>
<context>
    <name>qiv::AllScreensWindow</name>
    <message>
        <source>All Screens</source>
        <translation>所有屏幕</translation>
    </message>
</context>
<context>
    <name>qiv::ArrangementEditorDialog</name>
    <message>
        <source>SLIDE %1</source>
        <translation>幻灯片 %1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>经文</translation>
    </message>
    <message>
        <source>▶ Video</source>
        <translation>▶ 视频</translation>
    </message>
    <message>
        <source> Image</source>
        <translation> 图片</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>（空）</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>编排</translation>
    </message>
    <message>
        <source>ARRANGEMENTS</source>
        <translation>编排</translation>
    </message>
    <message>
        <source>SAVED ARRANGEMENTS</source>
        <translation>已保存的编排</translation>
    </message>
    <message>
        <source>SECTIONS  (TAP TO ADD)</source>
        <translation>段落（点按添加）</translation>
    </message>
    <message>
        <source>ORDER  (%1)</source>
        <translation>顺序（%1）</translation>
    </message>
    <message>
        <source>Arrangement name (e.g. Short Version)</source>
        <translation>编排名称（例如：短版）</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Save Arrangement</source>
        <translation>保存编排</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Tap sections on the left to build the order. Repeats are allowed.</source>
        <translation>点按左侧的段落来组成顺序。可以重复。</translation>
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
        <translation>要编辑编排的歌曲</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVDialog</name>
    <message>
        <source>Ask QIV</source>
        <translation>问 QIV</translation>
    </message>
    <message>
        <source>Slides from a prompt. Nothing goes live from here.</source>
        <translation>根据描述生成幻灯片。这里的内容不会上屏。</translation>
    </message>
    <message>
        <source>What should QIV make?</source>
        <translation>要 QIV 做什么？</translation>
    </message>
    <message>
        <source>Describe the slides: what they&apos;re for, how many, anything they must say.</source>
        <translation>描述这些幻灯片：用途、数量、必须包含的内容。</translation>
    </message>
    <message>
        <source>Try one</source>
        <translation>试一个</translation>
    </message>
    <message>
        <source>Paste notes or lyrics (optional)</source>
        <translation>粘贴笔记或歌词（可选）</translation>
    </message>
    <message>
        <source>From a photo or scan…</source>
        <translation>从照片或扫描件…</translation>
    </message>
    <message>
        <source>Reads the words in a photo of a bulletin, a lyric sheet or handwritten notes, on this PC.</source>
        <translation>在这台电脑上读取程序单、歌词纸或手写笔记照片中的文字。</translation>
    </message>
    <message>
        <source>Add a file…</source>
        <translation>添加文件…</translation>
    </message>
    <message>
        <source>Adds the words of a PowerPoint, Word, PDF or text file, read on this PC. You can also drop a file on the box.</source>
        <translation>在这台电脑上读取 PowerPoint、Word、PDF 或文本文件中的文字并加入。也可以把文件拖到框中。</translation>
    </message>
    <message>
        <source>Sermon notes, an outline, or the words of a song. QIV never writes lyrics or Bible verses from memory.</source>
        <translation>讲道笔记、大纲或歌曲的歌词。QIV 从不凭记忆写歌词或圣经经文。</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Photos and files are read on this PC. Your prompt and pasted text go to Anthropic through QIV&apos;s service only when you press Make slides. Lyrics to slides (no AI) never leaves this PC.</source>
        <translation>照片和文件在这台电脑上读取。只有在你按下“生成幻灯片”时，你的描述和粘贴的文字才会通过 QIV 的服务发送给 Anthropic。“歌词转幻灯片（无 AI）”绝不会离开这台电脑。</translation>
    </message>
    <message>
        <source>QIV is writing your slides…</source>
        <translation>QIV 正在制作你的幻灯片…</translation>
    </message>
    <message>
        <source>This usually takes under a minute.</source>
        <translation>通常不到一分钟。</translation>
    </message>
    <message>
        <source>Also save to Song Library</source>
        <translation>同时保存到歌曲库</translation>
    </message>
    <message>
        <source>The song goes into your Song Library too, ready for next time.</source>
        <translation>这首歌也会加入你的歌曲库，下次直接可用。</translation>
    </message>
    <message>
        <source>Also save to Library</source>
        <translation>同时保存到资源库</translation>
    </message>
    <message>
        <source>The slides go into your Library too, under Presentations, ready for next time.</source>
        <translation>这些幻灯片也会加入你的资源库的“演示”下，下次直接可用。</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI) still works.</source>
        <translation>“歌词转幻灯片（无 AI）”仍然可用。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Keep theme only</source>
        <translation>只保留主题</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <translation>正在插入…</translation>
    </message>
    <message>
        <source>Insert into plan</source>
        <translation>插入流程单</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI)</source>
        <translation>歌词转幻灯片（无 AI）</translation>
    </message>
    <message>
        <source>Splits the pasted lyrics into slides on this PC, the way New Song does. Works offline.</source>
        <translation>在这台电脑上把粘贴的歌词拆分成幻灯片，方式与“新建歌曲”相同。无需联网。</translation>
    </message>
    <message>
        <source>Make slides</source>
        <translation>生成幻灯片</translation>
    </message>
    <message>
        <source>Photos (%1)</source>
        <translation>照片（%1）</translation>
    </message>
    <message>
        <source>PowerPoint, Word, PDF or text (%1)</source>
        <translation>PowerPoint、Word、PDF 或文本（%1）</translation>
    </message>
    <message>
        <source>Choose a photo or scan</source>
        <translation>选择照片或扫描件</translation>
    </message>
    <message>
        <source>Choose a PowerPoint, Word, PDF or text file</source>
        <translation>选择 PowerPoint、Word、PDF 或文本文件</translation>
    </message>
    <message>
        <source>Change it… (e.g. make it bolder, fewer words a slide)</source>
        <translation>修改…（例如：更醒目，每张幻灯片字更少）</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>This slide</source>
        <translation>这张幻灯片</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>Shows the same words in another layout, without AI.</source>
        <translation>用另一种布局显示同样的文字，不使用 AI。</translation>
    </message>
    <message>
        <source>Redo it… (optional: say how)</source>
        <translation>重做…（可选：说明怎么改）</translation>
    </message>
    <message>
        <source>Redo this slide</source>
        <translation>重做这张幻灯片</translation>
    </message>
    <message>
        <source>Makes a fresh version of this slide only; the other slides stay as they are.</source>
        <translation>只重新生成这张幻灯片；其他幻灯片保持不变。</translation>
    </message>
    <message>
        <source>Your draft</source>
        <translation>你的草稿</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n 张幻灯片</numerusform>
        </translation>
    </message>
    <message>
        <source>New look: %1</source>
        <translation>新外观：%1</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>当前主题</translation>
    </message>
    <message>
        <source>QIV is changing the draft…</source>
        <translation>QIV 正在修改草稿…</translation>
    </message>
    <message>
        <source>This draft is a look only, with no slides. Keep the theme, or change the request.</source>
        <translation>这份草稿只有外观，没有幻灯片。请保留主题，或修改要求。</translation>
    </message>
    <message>
        <source>Slide %1 · speaker notes</source>
        <translation>幻灯片 %1 · 讲员备注</translation>
    </message>
    <message>
        <source>No speaker notes on this slide.</source>
        <translation>这张幻灯片没有讲员备注。</translation>
    </message>
    <message numerus="yes">
        <source>Shown over %n slide(s)</source>
        <translation>
            <numerusform>显示在 %n 张幻灯片上</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Theme background</source>
        <translation>主题背景</translation>
    </message>
    <message>
        <source>Redoing…</source>
        <translation>正在重做…</translation>
    </message>
    <message>
        <source>No stock pictures found yet. You can add your own picture after inserting.</source>
        <translation>还没有找到图库图片。插入后可以添加你自己的图片。</translation>
    </message>
    <message>
        <source>Stock pictures need a Pixabay key (Settings). You can add your own picture after inserting.</source>
        <translation>图库图片需要 Pixabay 密钥（设置）。插入后可以添加你自己的图片。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message numerus="yes">
        <source>+%n more slide(s)</source>
        <translation>
            <numerusform>+另外 %n 张幻灯片</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVInsertUndo</name>
    <message>
        <source>Added the theme “%1” to your library.</source>
        <translation>已将主题“%1”加入你的资源库。</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Library. Nothing is live.</source>
        <translation>已将“%1”加入流程单和资源库。没有内容上屏。</translation>
    </message>
    <message>
        <source>Added “%1” to the plan. Nothing is live.</source>
        <translation>已将“%1”加入流程单。没有内容上屏。</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Song Library. Nothing is live.</source>
        <translation>已将“%1”加入流程单和歌曲库。没有内容上屏。</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>撤销（Ctrl+Z）</translation>
    </message>
    <message>
        <source>Took “%1” back out.</source>
        <translation>已把“%1”撤回。</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVPanelModel</name>
    <message>
        <source>Added the first part of %1 (it&apos;s long).</source>
        <translation>已加入 %1 的前一部分（内容较长）。</translation>
    </message>
    <message>
        <source>Added the words of %1.</source>
        <translation>已加入 %1 的文字。</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a photo, PowerPoint, Word, PDF or text file.</source>
        <translation>QIV 无法读取 %1。请尝试照片、PowerPoint、Word、PDF 或文本文件。</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a PowerPoint, Word, PDF or text file.</source>
        <translation>QIV 无法读取 %1。请尝试 PowerPoint、Word、PDF 或文本文件。</translation>
    </message>
    <message>
        <source>There are no words QIV can read in %1.</source>
        <translation>%1 中没有 QIV 能读取的文字。</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t open %1.</source>
        <translation>QIV 无法打开 %1。</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>公告</translation>
    </message>
    <message>
        <source>Six announcement slides for Youth Sunday, 2 Nov, 4 pm, hall B</source>
        <translation>青年主日的六张公告幻灯片，11 月 2 日下午 4 点，B 厅</translation>
    </message>
    <message>
        <source>Sermon slides from my notes</source>
        <translation>根据我的笔记做讲道幻灯片</translation>
    </message>
    <message>
        <source>Sermon slides from my notes: a title, the main points, the scriptures and a closing quote, with speaker notes</source>
        <translation>根据我的笔记做讲道幻灯片：标题、要点、经文和结尾引言，附讲员备注</translation>
    </message>
    <message>
        <source>Lyrics to slides</source>
        <translation>歌词转幻灯片</translation>
    </message>
    <message>
        <source>Turn these lyrics into slides, 2 lines a slide</source>
        <translation>把这些歌词做成幻灯片，每张 2 行</translation>
    </message>
    <message>
        <source>A new look</source>
        <translation>新的外观</translation>
    </message>
    <message>
        <source>A warm autumn look with big serif titles</source>
        <translation>温暖的秋季外观，使用大号衬线标题</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>会议议程</translation>
    </message>
    <message>
        <source>An agenda for the members&apos; meeting: welcome, reports, prayer and the close</source>
        <translation>会友大会的议程：欢迎、报告、祷告和结束</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>幻灯片</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>歌曲</translation>
    </message>
    <message>
        <source>A look</source>
        <translation>一个外观</translation>
    </message>
    <message>
        <source>New look from my prompt</source>
        <translation>根据我的描述生成新外观</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>当前主题</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t redo that slide, so it&apos;s as it was.</source>
        <translation>QIV 无法重做那张幻灯片，所以保持原样。</translation>
    </message>
    <message>
        <source>There are no lyrics in the box to make slides from.</source>
        <translation>框中没有可用来制作幻灯片的歌词。</translation>
    </message>
</context>
<context>
    <name>qiv::AtemDirector</name>
    <message>
        <source>“%1” asked the switcher to cut, but the ATEM is not connected.</source>
        <translation>“%1”要求切换台切换，但 ATEM 未连接。</translation>
    </message>
</context>
<context>
    <name>qiv::AudioEngine</name>
    <message>
        <source>Headphones</source>
        <translation>耳机</translation>
    </message>
    <message>
        <source>cue audio</source>
        <translation>流程项音频</translation>
    </message>
    <message>
        <source>media asset not found</source>
        <translation>找不到媒体素材</translation>
    </message>
    <message>
        <source>translation: %1</source>
        <translation>译本：%1</translation>
    </message>
    <message>
        <source>no output device assigned</source>
        <translation>未分配输出设备</translation>
    </message>
    <message>
        <source>device does not support this audio format</source>
        <translation>设备不支持此音频格式</translation>
    </message>
    <message>
        <source>could not open the device</source>
        <translation>无法打开设备</translation>
    </message>
    <message>
        <source>device not connected</source>
        <translation>设备未连接</translation>
    </message>
    <message>
        <source>the device keeps failing</source>
        <translation>设备反复出错</translation>
    </message>
</context>
<context>
    <name>qiv::AudioRouter</name>
    <message>
        <source>Front-of-house (FOH)</source>
        <translation>主扩声（FOH）</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>舞台返听</translation>
    </message>
    <message>
        <source>Binaural / headphones</source>
        <translation>双耳 / 耳机</translation>
    </message>
</context>
<context>
    <name>qiv::AutoMoveUndo</name>
    <message>
        <source>nothing on screen</source>
        <translation>屏幕上没有内容</translation>
    </message>
    <message>
        <source>%1, slide %2</source>
        <translation>%1，幻灯片 %2</translation>
    </message>
    <message>
        <source>Back to %1. QIV won&apos;t take “%2” again for 3 minutes.</source>
        <translation>已返回 %1。QIV 在 3 分钟内不会再选“%2”。</translation>
    </message>
    <message>
        <source>Back to %1.</source>
        <translation>已返回 %1。</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) — back to %1</source>
        <translation>撤销（Ctrl+Z）— 返回 %1</translation>
    </message>
    <message>
        <source>QIV won&apos;t take “%1” again for 3 minutes.</source>
        <translation>QIV 在 3 分钟内不会再选“%1”。</translation>
    </message>
</context>
<context>
    <name>qiv::BackgroundInspectorDialog</name>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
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
        <translation>叠加不透明度</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>背景检查器</translation>
    </message>
    <message>
        <source>BACKGROUND INSPECTOR</source>
        <translation>背景检查器</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>适应</translation>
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
        <translation>平铺</translation>
    </message>
    <message>
        <source>Fit governs how the source pixels map onto the canvas.</source>
        <translation>“适应”决定源像素如何映射到画布上。</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>变换</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Color overlay</source>
        <translation>颜色叠加</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>十六进制</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Save defaults</source>
        <translation>保存为默认</translation>
    </message>
</context>
<context>
    <name>qiv::BibleService</name>
    <message>
        <source>it claims more verses or chapters than any Bible has</source>
        <translation>其中声称的节数或章数超过任何一本圣经</translation>
    </message>
    <message>
        <source>it is not a Bible translation this program can read</source>
        <translation>它不是本程序能读取的圣经译本</translation>
    </message>
</context>
<context>
    <name>qiv::BibleWorkspace</name>
    <message>
        <source>Keyboard: ← → next verse · ↑ ↓ one row · Alt+↑ Alt+↓ chapter</source>
        <translation>键盘：← → 下一节 · ↑ ↓ 一行 · Alt+↑ Alt+↓ 章</translation>
    </message>
    <message>
        <source>John 3:1-36</source>
        <translation>约翰福音 3:1-36</translation>
    </message>
    <message>
        <source>Search reference or keywords…</source>
        <translation>搜索经文出处或关键词…</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>对照</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Chapter %1</source>
        <translation>第 %1 章</translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation>第 %1 节</translation>
    </message>
    <message>
        <source>Verse:</source>
        <translation>节：</translation>
    </message>
    <message>
        <source>Reference:</source>
        <translation>出处：</translation>
    </message>
    <message>
        <source>Ctrl-click adds a verse, Shift-click adds a run of verses. Double-click a selected verse to show them all.</source>
        <translation>按住 Ctrl 点击可添加一节，按住 Shift 点击可添加连续几节。双击已选的节可全部显示。</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Add to plan</source>
        <translation>加入流程单</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Verses %1–%2</source>
        <translation>第 %1–%2 节</translation>
    </message>
    <message>
        <source>Old Testament</source>
        <translation>旧约</translation>
    </message>
    <message>
        <source>New Testament</source>
        <translation>新约</translation>
    </message>
    <message>
        <source>All verses</source>
        <translation>所有经节</translation>
    </message>
    <message>
        <source>%1   —   VERSES %2–%3</source>
        <translation>%1   —   第 %2–%3 节</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>此译本中没有</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>正在加载…</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>节号</translation>
    </message>
    <message>
        <source>No numbers</source>
        <translation>无节号</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Take Passage Live</source>
        <translation>将经文段落上屏</translation>
    </message>
    <message>
        <source>Add Passage to Plan</source>
        <translation>将经文段落加入流程单</translation>
    </message>
    <message>
        <source>Preview (select)</source>
        <translation>预览（选择）</translation>
    </message>
    <message>
        <source>Study %1 %2:%3…</source>
        <translation>研读 %1 %2:%3…</translation>
    </message>
    <message>
        <source>Show verse numbers</source>
        <translation>显示节号</translation>
    </message>
    <message>
        <source>Show reference</source>
        <translation>显示出处</translation>
    </message>
    <message>
        <source>Show translation</source>
        <translation>显示译本</translation>
    </message>
    <message>
        <source>Break on new verse</source>
        <translation>每节另起一张</translation>
    </message>
    <message>
        <source>Split long verses</source>
        <translation>拆分较长的经节</translation>
    </message>
    <message>
        <source>Slide length</source>
        <translation>幻灯片长度</translation>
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
        <translation>长</translation>
    </message>
    <message>
        <source>Reference placement</source>
        <translation>出处位置</translation>
    </message>
    <message>
        <source>Passage — each slide</source>
        <translation>段落 — 每张幻灯片</translation>
    </message>
    <message>
        <source>Passage — last slide</source>
        <translation>段落 — 最后一张幻灯片</translation>
    </message>
    <message>
        <source>No reference</source>
        <translation>不显示出处</translation>
    </message>
    <message>
        <source>Recent:</source>
        <translation>最近：</translation>
    </message>
    <message>
        <source>Verses the preacher seems to be paraphrasing. Show pushes one live.</source>
        <translation>讲员似乎正在转述的经节。“显示”会将其中一节上屏。</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Dismiss all suggestions</source>
        <translation>忽略所有建议</translation>
    </message>
    <message>
        <source>Detected: %1 %2:%3</source>
        <translation>已检测到：%1 %2:%3</translation>
    </message>
    <message>
        <source>SUGGESTED VERSES (%1)</source>
        <translation>建议的经节（%1）</translation>
    </message>
    <message>
        <source>HEARD IN %1</source>
        <translation>在 %1 中听到</translation>
    </message>
    <message>
        <source>Showing %1</source>
        <translation>正在显示 %1</translation>
    </message>
    <message>
        <source>Showing %1 — %2 couldn&apos;t load</source>
        <translation>正在显示 %1 — %2 无法加载</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>没有匹配项</translation>
    </message>
    <message>
        <source>Search translations</source>
        <translation>搜索译本</translation>
    </message>
    <message>
        <source>INSTALLED</source>
        <translation>已安装</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>下载译本…</translation>
    </message>
    <message>
        <source>About Bible translations</source>
        <translation>关于圣经译本</translation>
    </message>
    <message>
        <source>Compare translations</source>
        <translation>对照译本</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>清除对照</translation>
    </message>
    <message>
        <source>COMPARE — %1 %2:%3</source>
        <translation>对照 — %1 %2:%3</translation>
    </message>
    <message>
        <source>GO LIVE</source>
        <translation>上屏</translation>
    </message>
    <message>
        <source>%1 (compare)</source>
        <translation>%1（对照）</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n 个结果</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1   —   %n VERSES</source>
        <translation>
            <numerusform>%1   —   %n 节</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n verses selected</source>
        <translation>
            <numerusform>已选择 %n 节</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ChapterTextBlock</name>
    <message>
        <source>Chapters</source>
        <translation>章节标记</translation>
    </message>
    <message>
        <source>Copy YouTube chapters</source>
        <translation>复制 YouTube 章节</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Still running — more chapters as cues go live</source>
        <translation>仍在进行 — 随着流程项上屏会增加更多章节</translation>
    </message>
    <message>
        <source>YouTube needs at least three chapters of ten seconds or more</source>
        <translation>YouTube 至少需要三个不少于十秒的章节</translation>
    </message>
</context>
<context>
    <name>qiv::CheatSheetDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>All bindings active when the operator panel is focused.</source>
        <translation>操作面板获得焦点时，所有绑定都有效。</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>导航</translation>
    </message>
    <message>
        <source>Next slide</source>
        <translation>下一张幻灯片</translation>
    </message>
    <message>
        <source>Previous slide</source>
        <translation>上一张幻灯片</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Next slide (a clicker&apos;s forward button)</source>
        <translation>下一张幻灯片（翻页笔的前进键）</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Previous slide (a clicker&apos;s back button)</source>
        <translation>上一张幻灯片（翻页笔的后退键）</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>B  or  .</source>
        <translation>B  或  .</translation>
    </message>
    <message>
        <source>Toggle blank (a clicker&apos;s black-screen button)</source>
        <translation>切换黑屏（翻页笔的黑屏键）</translation>
    </message>
    <message>
        <source>Open Screen Setup</source>
        <translation>打开屏幕设置</translation>
    </message>
    <message>
        <source>Clear the words, or bring them back</source>
        <translation>清除文字，或恢复显示</translation>
    </message>
    <message>
        <source>Clear the background media and live video, or bring them back</source>
        <translation>清除背景媒体和实时视频，或恢复显示</translation>
    </message>
    <message>
        <source>Clear the lower third, or bring it back</source>
        <translation>清除字幕条，或恢复显示</translation>
    </message>
    <message>
        <source>Clear every layer, or bring them all back</source>
        <translation>清除所有图层，或全部恢复</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>检测</translation>
    </message>
    <message>
        <source>FOLLOW — detection changes the screens</source>
        <translation>跟随 — 检测会改变屏幕</translation>
    </message>
    <message>
        <source>SUGGEST — detection only offers what it heard</source>
        <translation>建议 — 检测只提供它听到的内容</translation>
    </message>
    <message>
        <source>Hold detection (still listening; the screens are yours)</source>
        <translation>暂停检测（仍在收听；屏幕由你控制）</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>快速屏幕</translation>
    </message>
    <message>
        <source>Display the typed text</source>
        <translation>显示输入的文字</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Open Help</source>
        <translation>打开帮助</translation>
    </message>
    <message>
        <source>Show this cheat sheet</source>
        <translation>显示此速查表</translation>
    </message>
</context>
<context>
    <name>qiv::CleanFeedSection</name>
    <message>
        <source>Clean feed</source>
        <translation>纯净信号</translation>
    </message>
    <message>
        <source>Just the words and graphics, with transparency — no background, media or camera — as its own source beside the full program.</source>
        <translation>只有文字和图形，带透明 — 没有背景、媒体或摄像机 — 作为完整节目之外的独立信号源。</translation>
    </message>
    <message>
        <source>Add clean feed (NDI)</source>
        <translation>添加纯净信号（NDI）</translation>
    </message>
    <message>
        <source>Add clean feed (Spout)</source>
        <translation>添加纯净信号（Spout）</translation>
    </message>
    <message>
        <source>Clean feeds: %1. Change one in Screen Setup.</source>
        <translation>纯净信号：%1。可在“屏幕设置”中修改。</translation>
    </message>
</context>
<context>
    <name>qiv::ColumnCountPill</name>
    <message>
        <source>Fewer columns</source>
        <translation>减少列数</translation>
    </message>
    <message>
        <source>Grid columns</source>
        <translation>网格列数</translation>
    </message>
    <message>
        <source>More columns</source>
        <translation>增加列数</translation>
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
        <translation>歌曲</translation>
    </message>
    <message>
        <source>scripture</source>
        <translation>经文</translation>
    </message>
    <message>
        <source>media</source>
        <translation>媒体</translation>
    </message>
    <message>
        <source>announcement</source>
        <translation>公告</translation>
    </message>
    <message>
        <source>sermon</source>
        <translation>讲道</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>presentation</source>
        <translation>演示</translation>
    </message>
    <message>
        <source>prayer</source>
        <translation>祷告</translation>
    </message>
    <message>
        <source>offering</source>
        <translation>奉献</translation>
    </message>
    <message>
        <source>timer</source>
        <translation>计时器</translation>
    </message>
    <message>
        <source>Search cues, library, looks, scenes…</source>
        <translation>搜索流程项、资源库、外观、场景…</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>没有匹配项</translation>
    </message>
    <message>
        <source>Ask QIV — make slides from a prompt</source>
        <translation>问 QIV — 根据描述生成幻灯片</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>流程项</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>资源库</translation>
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
        <translation>编辑</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>圣经</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>流程单</translation>
    </message>
    <message>
        <source>WORKSPACE</source>
        <translation>工作区</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>LOOK</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Service Plan</source>
        <translation>聚会流程</translation>
    </message>
    <message>
        <source>PLAN</source>
        <translation>流程</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>讲道</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>LAYOUT</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>lower third</source>
        <translation>字幕条</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n 个结果</numerusform>
        </translation>
    </message>
    <message>
        <source>navigate</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>dismiss</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>qiv::CreateSongDialog</name>
    <message>
        <source>Edit Song</source>
        <translation>编辑歌曲</translation>
    </message>
    <message>
        <source>New Song</source>
        <translation>新建歌曲</translation>
    </message>
    <message>
        <source>EDIT SONG</source>
        <translation>编辑歌曲</translation>
    </message>
    <message>
        <source>NEW SONG</source>
        <translation>新建歌曲</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>已保存到资源库</translation>
    </message>
    <message>
        <source>Song title</source>
        <translation>歌曲名称</translation>
    </message>
    <message>
        <source>Artist / author (optional)</source>
        <translation>歌手 / 作者（可选）</translation>
    </message>
    <message>
        <source>Lyrics — blank line between sections; &quot;Chorus&quot; / &quot;Verse 2&quot; lines are detected.</source>
        <translation>歌词 — 段落之间空一行；会识别“Chorus”/“Verse 2”这样的行。</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>SECTIONS (0)</source>
        <translation>段落（0）</translation>
    </message>
    <message>
        <source>Type lyrics to preview sections.</source>
        <translation>输入歌词以预览段落。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save Song</source>
        <translation>保存歌曲</translation>
    </message>
    <message>
        <source>Add Song</source>
        <translation>添加歌曲</translation>
    </message>
    <message>
        <source>SECTIONS (%1)</source>
        <translation>段落（%1）</translation>
    </message>
    <message>
        <source>Song changed elsewhere</source>
        <translation>歌曲已在别处修改</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed elsewhere while this window was open, so it was not saved. Copy your lyrics, close this window and edit the song again.</source>
        <translation>此窗口打开期间，“%1”已在别处被修改，因此未保存。请复制你的歌词，关闭此窗口，然后重新编辑这首歌。</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanSidebar</name>
    <message>
        <source>Fire Lower Third</source>
        <translation>显示字幕条</translation>
    </message>
    <message>
        <source>Edit Lower Third…</source>
        <translation>编辑字幕条…</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>上屏</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>编辑流程项…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>复制一份</translation>
    </message>
    <message>
        <source>Edit Note…</source>
        <translation>编辑备注…</translation>
    </message>
    <message>
        <source>Add Note…</source>
        <translation>添加备注…</translation>
    </message>
    <message>
        <source>Clear Note</source>
        <translation>清除备注</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>编排</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>New Arrangement…</source>
        <translation>新建编排…</translation>
    </message>
    <message>
        <source>Manage Arrangements…</source>
        <translation>管理编排…</translation>
    </message>
    <message>
        <source>Edit Learned Timing…</source>
        <translation>编辑已学习的时间…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>学习时间…</translation>
    </message>
    <message>
        <source>Forget Learned Timing</source>
        <translation>忘记已学习的时间</translation>
    </message>
    <message>
        <source>Assign to Plan</source>
        <translation>分配到流程</translation>
    </message>
    <message>
        <source>Show the Unassigned Heading</source>
        <translation>显示“未分配”标题</translation>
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
        <translation>删除流程项</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>操作员备注</translation>
    </message>
    <message>
        <source>Note for &quot;%1&quot;</source>
        <translation>“%1”的备注</translation>
    </message>
    <message>
        <source>Rename Plan…</source>
        <translation>重命名流程…</translation>
    </message>
    <message>
        <source>Rename Plan</source>
        <translation>重命名流程</translation>
    </message>
    <message>
        <source>Plan name</source>
        <translation>流程名称</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>删除流程</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>重命名…</translation>
    </message>
    <message>
        <source>Rename Heading</source>
        <translation>重命名标题</translation>
    </message>
    <message>
        <source>Heading (leave empty for the usual name)</source>
        <translation>标题（留空则使用常用名称）</translation>
    </message>
    <message>
        <source>Remove Heading</source>
        <translation>移除标题</translation>
    </message>
    <message>
        <source>New Service Plan</source>
        <translation>新建聚会流程</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>新建流程项…</translation>
    </message>
    <message>
        <source>New Lower Third…</source>
        <translation>新建字幕条…</translation>
    </message>
    <message>
        <source>Add Lower Third</source>
        <translation>添加字幕条</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>（未命名）</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>%1 SELECTED</source>
        <translation>已选 %1 个</translation>
    </message>
    <message>
        <source>How long this item ran, against its planned length</source>
        <translation>此项实际用时与计划时长的对比</translation>
    </message>
    <message>
        <source>Planned length in the rundown</source>
        <translation>流程时间表中的计划时长</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>流程项</translation>
    </message>
    <message>
        <source>All Cues</source>
        <translation>所有流程项</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>未分配</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>添加流程项</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>现场</translation>
    </message>
    <message>
        <source>  (drag cues here to add to this plan)</source>
        <translation>  （将流程项拖到这里以加入此流程）</translation>
    </message>
    <message>
        <source>Delete this cue</source>
        <translation>删除此流程项</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanWorkspace</name>
    <message>
        <source>GO ON AIR</source>
        <translation>开始播出</translation>
    </message>
    <message>
        <source>Take the order of service live from the top (%1)</source>
        <translation>从头开始将聚会流程上屏（%1）</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Hold / resume — suspends auto-advance (%1)</source>
        <translation>暂停 / 继续 — 暂停自动前进（%1）</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>END SERVICE</source>
        <translation>结束聚会</translation>
    </message>
    <message>
        <source>Clear the live output, back to pre-service (%1)</source>
        <translation>清除现场输出，回到聚会前状态（%1）</translation>
    </message>
    <message>
        <source>This item&apos;s time so far, against its planned length</source>
        <translation>此项目前用时与计划时长的对比</translation>
    </message>
    <message>
        <source>The show against its plan: items that ran over or under, and this one once it passes its planned length</source>
        <translation>整场与计划的对比：超时或提前的项目，以及当前超过计划时长的这一项</translation>
    </message>
    <message>
        <source>When the show ends if every remaining item runs to plan</source>
        <translation>如果剩余各项都按计划进行，整场结束的时间</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>定时…</translation>
    </message>
    <message>
        <source>Schedule an automatic On Air start</source>
        <translation>定时自动开始播出</translation>
    </message>
    <message>
        <source>PREV</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>RUN SHEET</source>
        <translation>流程表</translation>
    </message>
    <message>
        <source>NEXT UP</source>
        <translation>接下来</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>现场</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>（黑屏）</translation>
    </message>
    <message>
        <source>No items in the order of service yet</source>
        <translation>聚会流程中还没有项目</translation>
    </message>
    <message>
        <source>%1 planned</source>
        <translation>计划 %1</translation>
    </message>
    <message>
        <source>End of plan</source>
        <translation>流程结束</translation>
    </message>
    <message>
        <source>BLANKED</source>
        <translation>已黑屏</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Nothing live yet</source>
        <translation>尚无现场内容</translation>
    </message>
    <message>
        <source>Click a cue in the sidebar to go live, drop one in from the Library workspace, or use &quot;Add Cue&quot; at the bottom of the rail to create one.</source>
        <translation>点击侧栏中的流程项即可上屏，也可以从资源库工作区拖入一个，或使用侧栏底部的“添加流程项”新建一个。</translation>
    </message>
    <message>
        <source>Start Media Playlist</source>
        <translation>开始媒体播放列表</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>ON TIME</source>
        <translation>准时</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>超时 %1</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>%1 后下一项</translation>
    </message>
    <message>
        <source>ENDS %1</source>
        <translation>%1 结束</translation>
    </message>
    <message>
        <source>ELAPSED %1</source>
        <translation>已用 %1</translation>
    </message>
    <message>
        <source>Auto-start in %1</source>
        <translation>%1 后自动开始</translation>
    </message>
    <message>
        <source>Cancel scheduled auto-start</source>
        <translation>取消定时自动开始</translation>
    </message>
    <message>
        <source>Schedule On Air</source>
        <translation>定时开始播出</translation>
    </message>
    <message>
        <source>SCHEDULE AUTO-START</source>
        <translation>定时自动开始</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>Current order</source>
        <translation>当前流程</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>流程</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>QIV 将在所选时间自动开始播出此聚会流程。</translation>
    </message>
    <message>
        <source>Set Auto-start</source>
        <translation>设置自动开始</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n 个项目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) · %1 auto-advance</source>
        <translation>
            <numerusform>%n 个项目 · 自动前进 %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::DeckRasterizer</name>
    <message>
        <source>LibreOffice is required to import %1 files. Install it from https://www.libreoffice.org/download/, then re-import.</source>
        <translation>导入 %1 文件需要 LibreOffice。请从 https://www.libreoffice.org/download/ 安装，然后重新导入。</translation>
    </message>
    <message>
        <source>PowerPoint could not convert this deck.</source>
        <translation>PowerPoint 无法转换这个演示文稿。</translation>
    </message>
    <message>
        <source>LibreOffice did not produce a PDF for this deck.</source>
        <translation>LibreOffice 没有为这个演示文稿生成 PDF。</translation>
    </message>
    <message>
        <source>Could not launch LibreOffice.</source>
        <translation>无法启动 LibreOffice。</translation>
    </message>
    <message>
        <source>LibreOffice timed out converting the deck.</source>
        <translation>LibreOffice 转换演示文稿超时。</translation>
    </message>
    <message>
        <source>Could not open the PDF for rendering.</source>
        <translation>无法打开 PDF 进行渲染。</translation>
    </message>
    <message>
        <source>The document has no pages.</source>
        <translation>该文档没有页面。</translation>
    </message>
    <message>
        <source>Rendered no pages.</source>
        <translation>没有渲染出任何页面。</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>找不到文件：%1</translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation>无法创建输出文件夹。</translation>
    </message>
    <message>
        <source>The import of the deck was cancelled.</source>
        <translation>演示文稿的导入已取消。</translation>
    </message>
    <message>
        <source>The page renderer qiv-deck-pages is missing, so no deck can be imported.</source>
        <translation>缺少页面渲染程序 qiv-deck-pages，因此无法导入任何演示文稿。</translation>
    </message>
    <message numerus="yes">
        <source>Rendering the deck&apos;s pages took longer than %n second(s), so it was stopped.</source>
        <translation>
            <numerusform>渲染演示文稿的页面用时超过 %n 秒，因此已停止。</numerusform>
        </translation>
    </message>
    <message>
        <source>The deck has %1 pages, and a deck may have at most %2, so it was not imported.</source>
        <translation>该演示文稿有 %1 页，而一个演示文稿最多只能有 %2 页，因此未导入。</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionController</name>
    <message>
        <source>now</source>
        <translation>刚刚</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>%1 秒前</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 分钟前</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionFollowControl</name>
    <message>
        <source>Detection mode</source>
        <translation>检测模式</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>跟随</translation>
    </message>
    <message>
        <source>SUGGEST</source>
        <translation>建议</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Follow — detection takes songs and verses live and follows the slides.</source>
        <translation>跟随 — 检测会将歌曲和经文上屏，并跟随幻灯片。</translation>
    </message>
    <message>
        <source>Suggest — detection keeps listening and offers what it heard; it never changes the screens.</source>
        <translation>建议 — 检测持续收听并提供它听到的内容；绝不改变屏幕。</translation>
    </message>
    <message>
        <source>Hold — detection keeps listening but never changes the screens. Ctrl+Shift+H toggles Hold.</source>
        <translation>暂停 — 检测持续收听，但绝不改变屏幕。Ctrl+Shift+H 切换暂停。</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionMicBanner</name>
    <message>
        <source>Detection microphone lost — QIV hears nothing until it is back</source>
        <translation>检测麦克风已断开 — 恢复之前 QIV 什么也听不到</translation>
    </message>
    <message>
        <source>%1 isn&apos;t connected — listening on the default input until it&apos;s back</source>
        <translation>%1 未连接 — 恢复之前使用默认输入收听</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>未知输入</translation>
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
        <translation>检测设置</translation>
    </message>
    <message>
        <source>Pick the speech-recognition backend and how it should listen for songs and scripture.</source>
        <translation>选择语音识别引擎，以及它如何收听歌曲和经文。</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>引擎</translation>
    </message>
    <message>
        <source>Operator Voice Commands</source>
        <translation>操作员语音命令</translation>
    </message>
    <message>
        <source>Show command toast</source>
        <translation>显示命令提示</translation>
    </message>
    <message>
        <source>Flashes recognised commands at the bottom of the dashboard so you can confirm what was heard. Turn off once you&apos;re confident.</source>
        <translation>在控制面板底部闪现识别出的命令，方便你确认听到了什么。熟悉后可以关闭。</translation>
    </message>
    <message>
        <source>Toggle the operator mic via the toolbar&apos;s microphone-circle icon. Vocab supported: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc.</source>
        <translation>通过工具栏中的麦克风圆形图标开关操作员麦克风。支持的词语：next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes 等。</translation>
    </message>
    <message>
        <source>Spoken Verse Navigation</source>
        <translation>语音经文导航</translation>
    </message>
    <message>
        <source>Let the preacher move the reading</source>
        <translation>让讲员控制经文前进</translation>
    </message>
    <message>
        <source>While a reading is live, &quot;next verse&quot; or &quot;go back a verse&quot; moves it. Quoting the passage — &quot;the verse says…&quot; — does not.</source>
        <translation>经文在现场显示时，说“next verse”或“go back a verse”会移动它。引用经文（“the verse says…”）则不会。</translation>
    </message>
    <message>
        <source>Only while scripture is already on screen, only within that passage, and at most one move every few seconds. The operator can always override.</source>
        <translation>仅在经文已经显示在屏幕上时、仅在该段落内，且每隔几秒最多移动一次。操作员随时可以接管。</translation>
    </message>
    <message>
        <source>Online Song ID</source>
        <translation>在线歌曲识别</translation>
    </message>
    <message>
        <source>Look up unknown songs online</source>
        <translation>在线查找未知歌曲</translation>
    </message>
    <message>
        <source>When a song isn&apos;t in your plan or Library, ask an online provider to name it from the lyrics being sung. Sends a short transcript off your machine.</source>
        <translation>当歌曲不在你的流程单或资源库中时，请在线服务根据正在唱的歌词说出歌名。会将一小段转写文字发送出你的电脑。</translation>
    </message>
    <message>
        <source>Names the song only — never its lyrics. A song already in your Library is added to your plan; anything else is pointed to SongSelect, where you import it under your CCLI licence. Nothing is taken live on its own.</source>
        <translation>只识别歌名 — 绝不获取歌词。资源库中已有的歌曲会加入你的流程单；其他歌曲会引导到 SongSelect，由你在 CCLI 许可下导入。不会自动上屏任何内容。</translation>
    </message>
    <message>
        <source>Spoken Scripture</source>
        <translation>语音经文</translation>
    </message>
    <message>
        <source>Send a heard verse straight to Program</source>
        <translation>将听到的经节直接送到节目输出</translation>
    </message>
    <message>
        <source>A reference already in your running order always jumps to that cue — you put it there, so it is meant to be shown. This adds the step further: a verse with NO cue is built and sent live on the spot. Off by default, because most operators want to see it before the congregation does.</source>
        <translation>流程中已有的出处总是会跳到那个流程项 — 是你放在那里的，本来就要显示。此选项更进一步：没有流程项的经节会当场生成并上屏。默认关闭，因为大多数操作员希望在会众看到之前先看一眼。</translation>
    </message>
    <message>
        <source>Demo is on: detection hears sample phrases, not the microphone, and only suggests. Turn it off under Demo / troubleshooting.</source>
        <translation>示范模式已开启：检测听到的是示例语句，而不是麦克风，并且只提供建议。请在“示范 / 故障排除”中关闭。</translation>
    </message>
    <message>
        <source>WhisperKit (on-device)</source>
        <translation>WhisperKit（本机）</translation>
    </message>
    <message>
        <source>Deepgram (cloud)</source>
        <translation>Deepgram（云端）</translation>
    </message>
    <message>
        <source>Changing the backend restarts listening. QIV asks first.</source>
        <translation>更换引擎会重新开始收听。QIV 会先询问。</translation>
    </message>
    <message>
        <source>Listening with: %1</source>
        <translation>正在使用 %1 收听</translation>
    </message>
    <message>
        <source>Deepgram Cloud</source>
        <translation>Deepgram 云端</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>English (default)</source>
        <translation>英语（默认）</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>自动（多语言）</translation>
    </message>
    <message>
        <source>Whisper auto-detects the spoken language each chunk. Slightly slower but useful for bilingual services.</source>
        <translation>Whisper 会自动检测每一段的口语语言。稍慢一些，但适合双语聚会。</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>已学习的转写…</translation>
    </message>
    <message>
        <source>Teach song detection a line it keeps mishearing</source>
        <translation>教歌曲检测认出它总是听错的一行</translation>
    </message>
    <message>
        <source>Detection Diagnostics</source>
        <translation>检测诊断</translation>
    </message>
    <message>
        <source>Log detection trace</source>
        <translation>记录检测跟踪</translation>
    </message>
    <message>
        <source>Writes every heard transcript chunk + the references it parsed to a log file, for tuning accuracy. Turn off after capturing — it grows over time.</source>
        <translation>将听到的每段转写文字和解析出的出处写入日志文件，用于调整准确度。采集完后请关闭 — 文件会越来越大。</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>显示位置</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>开源许可证</translation>
    </message>
    <message>
        <source>Restore recommended settings</source>
        <translation>恢复推荐设置</translation>
    </message>
    <message>
        <source>Listening level: Normal. Song matching: Balanced, expecting the next song in the plan. Voice-activity detection on. Speech model: Automatic.</source>
        <translation>收听灵敏度：普通。歌曲匹配：均衡，预期流程单中的下一首歌。语音活动检测：开。语音模型：自动。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Audio Input</source>
        <translation>音频输入</translation>
    </message>
    <message>
        <source>This input isn&apos;t connected. QIV listens to the system default until it&apos;s back.</source>
        <translation>此输入未连接。恢复之前 QIV 使用系统默认输入收听。</translation>
    </message>
    <message>
        <source>Pick the microphone, audio interface, or loopback (e.g. BlackHole) QIV should listen to. Changing this restarts detection on the new input.</source>
        <translation>选择 QIV 要收听的麦克风、声卡或回环设备（例如 BlackHole）。更改后会在新输入上重新开始检测。</translation>
    </message>
    <message>
        <source>Listen to</source>
        <translation>收听</translation>
    </message>
    <message>
        <source>Inputs detection listens to</source>
        <translation>检测收听的输入</translation>
    </message>
    <message>
        <source>This input doesn&apos;t have all the chosen channels, so QIV listens to all of them.</source>
        <translation>此输入没有所选的全部声道，因此 QIV 收听所有声道。</translation>
    </message>
    <message>
        <source>Detection hears only these inputs, mixed together. Pick the ones that carry the voices; leave the band out.</source>
        <translation>检测只收听这些输入，并混合在一起。请选择带有人声的输入；不要包括乐队。</translation>
    </message>
    <message>
        <source>How much of what QIV hears is in the voice range (about 80 Hz to 4 kHz), against the band&apos;s bass and cymbals.</source>
        <translation>QIV 听到的声音中有多少在人声范围（约 80 Hz 到 4 kHz），相对于乐队的低音和镲片。</translation>
    </message>
    <message>
        <source>Best for songs: a vocals-only send from the sound desk — the lead and choir mics, no band — into its own input. Then pick just those inputs above.</source>
        <translation>对歌曲最好：从调音台单独送一路人声 — 主唱和诗班麦克风，不含乐队 — 到一个独立输入。然后在上方只选择这些输入。</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>未知输入</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1（未连接）</translation>
    </message>
    <message>
        <source>Choose inputs</source>
        <translation>选择输入</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>输入 %1</translation>
    </message>
    <message>
        <source>Start listening to check what QIV is hearing.</source>
        <translation>开始收听，检查 QIV 听到了什么。</translation>
    </message>
    <message>
        <source>Voices clear</source>
        <translation>人声清晰</translation>
    </message>
    <message>
        <source>Band louder than voices — use a vocals-only send</source>
        <translation>乐队比人声响 — 请使用单独的人声输出</translation>
    </message>
    <message>
        <source>Detection model</source>
        <translation>检测模型</translation>
    </message>
    <message>
        <source>Automatic (recommended)</source>
        <translation>自动（推荐）</translation>
    </message>
    <message>
        <source>QIV picks: Large v3 Turbo where this PC keeps up, Base otherwise</source>
        <translation>由 QIV 选择：这台电脑跟得上时用 Large v3 Turbo，否则用 Base</translation>
    </message>
    <message>
        <source>Large v3 Turbo — Multilingual</source>
        <translation>Large v3 Turbo — 多语言</translation>
    </message>
    <message>
        <source>30 languages · most accurate, best for songs · needs a fast PC</source>
        <translation>30 种语言 · 最准确，最适合歌曲 · 需要较快的电脑</translation>
    </message>
    <message>
        <source>Base — Multilingual</source>
        <translation>Base — 多语言</translation>
    </message>
    <message>
        <source>30 languages · fast on any PC</source>
        <translation>30 种语言 · 任何电脑上都很快</translation>
    </message>
    <message>
        <source>Apply now (listening pauses ~10 s)</source>
        <translation>立即应用（收听暂停约 10 秒）</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>选择文件…</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>NEXT START</source>
        <translation>下次启动</translation>
    </message>
    <message>
        <source>Using an included model.</source>
        <translation>正在使用自带的模型。</translation>
    </message>
    <message>
        <source>Using the built-in English model.</source>
        <translation>正在使用内置英语模型。</translation>
    </message>
    <message>
        <source>On-device transcription needs a model.</source>
        <translation>本机转写需要一个模型。</translation>
    </message>
    <message>
        <source>Or keep listening: the new model loads the next time you start.</source>
        <translation>或继续收听：新模型会在下次开始时加载。</translation>
    </message>
    <message>
        <source>The model loads when you start listening.</source>
        <translation>模型会在你开始收听时加载。</translation>
    </message>
    <message>
        <source>Choose a detection model</source>
        <translation>选择检测模型</translation>
    </message>
    <message>
        <source>Whisper GGML model (*.bin)</source>
        <translation>Whisper GGML 模型 (*.bin)</translation>
    </message>
    <message>
        <source>Restart listening?</source>
        <translation>重新开始收听？</translation>
    </message>
    <message>
        <source>Listening stops for about 10 seconds while QIV switches over. Anything sung or said meanwhile is missed.</source>
        <translation>QIV 切换期间，收听会停止约 10 秒。这期间唱的或说的内容都会漏掉。</translation>
    </message>
    <message>
        <source>Restart listening</source>
        <translation>重新开始收听</translation>
    </message>
    <message>
        <source>Song Bank — Acoustic ID</source>
        <translation>歌曲库 — 声音识别</translation>
    </message>
    <message>
        <source>Fingerprint your OWN recordings so QIV recognises a song by sound — ideal when you play an original or studio track. The audio never leaves this computer; only a compact fingerprint is stored, not the recording itself.</source>
        <translation>为你自己的录音生成指纹，让 QIV 凭声音认出歌曲 — 非常适合播放原创或录音室音轨时使用。音频绝不离开这台电脑；只保存紧凑的指纹，不保存录音本身。</translation>
    </message>
    <message>
        <source>Identify songs by sound</source>
        <translation>凭声音识别歌曲</translation>
    </message>
    <message>
        <source>When a recording in the bank is playing, QIV takes that song live and — if it has learned timing — follows it.</source>
        <translation>当库中的某段录音正在播放时，QIV 会将那首歌上屏，并且（如果已学习时间）跟随它。</translation>
    </message>
    <message>
        <source>Add recordings…</source>
        <translation>添加录音…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Reveal folder</source>
        <translation>显示文件夹</translation>
    </message>
    <message>
        <source>Recordings are heard as soon as they are added. Acoustic ID runs only while the bank holds recordings: it matches those exact recordings, never a choir singing live. Nothing is uploaded; this is your own audio, fingerprinted on this machine.</source>
        <translation>录音一添加就能被识别。声音识别只在库中有录音时运行：它只匹配这些录音本身，绝不匹配现场演唱的诗班。不会上传任何内容；这是你自己的音频，在这台电脑上生成指纹。</translation>
    </message>
    <message>
        <source>No recordings yet. Songs are still identified from the words that are sung; adding recordings here adds identification by sound as well.</source>
        <translation>还没有录音。歌曲仍会根据演唱的歌词识别；在这里添加录音，会再增加凭声音识别。</translation>
    </message>
    <message>
        <source>Recordings to fingerprint</source>
        <translation>要生成指纹的录音</translation>
    </message>
    <message>
        <source>Audio (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</source>
        <translation>音频 (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</translation>
    </message>
    <message>
        <source>The Song Bank file could not be written in %1.</source>
        <translation>无法在 %1 中写入歌曲库文件。</translation>
    </message>
    <message>
        <source>Some recordings could not be read</source>
        <translation>有些录音无法读取</translation>
    </message>
    <message>
        <source>Song Bank not saved</source>
        <translation>歌曲库未保存</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>推荐</translation>
    </message>
    <message>
        <source>Your own values (set under Advanced). Pick a preset to go back.</source>
        <translation>你自己的数值（在“高级”中设置）。选择一个预设即可恢复。</translation>
    </message>
    <message>
        <source>CUSTOM</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Listening level</source>
        <translation>收听灵敏度</translation>
    </message>
    <message>
        <source>Advanced — voice-activity thresholds</source>
        <translation>高级 — 语音活动阈值</translation>
    </message>
    <message>
        <source>Voice-activity detection</source>
        <translation>语音活动检测</translation>
    </message>
    <message>
        <source>Skip chunks of silence to save CPU and avoid hallucinations.</source>
        <translation>跳过静音片段，以节省 CPU 并避免“幻听”。</translation>
    </message>
    <message>
        <source>Silence floor</source>
        <translation>静音下限</translation>
    </message>
    <message>
        <source>Bypass ceiling</source>
        <translation>跳过上限</translation>
    </message>
    <message>
        <source>Voice-activity detection skips chunks below the silence floor and force-transcribes chunks above the bypass ceiling. The floor always stays below the ceiling. Tweak only if you&apos;re seeing dropouts on quiet voices or hallucinations on instrumentals.</source>
        <translation>语音活动检测会跳过低于静音下限的片段，并强制转写高于跳过上限的片段。下限始终低于上限。只有在轻声被漏掉或纯音乐被误转写时才需要调整。</translation>
    </message>
    <message>
        <source>Your own value (set with the slider below). Pick a preset to go back.</source>
        <translation>你自己的数值（用下方滑块设置）。选择一个预设即可恢复。</translation>
    </message>
    <message>
        <source>Minimum match confidence</source>
        <translation>最低匹配置信度</translation>
    </message>
    <message>
        <source>A song match below this is ignored. Raise it if the wrong song is picked; lower it if real songs aren&apos;t detected.</source>
        <translation>低于此值的歌曲匹配会被忽略。选错歌时调高；真正的歌曲检测不到时调低。</translation>
    </message>
    <message>
        <source>Expect the next song in the plan</source>
        <translation>预期流程单中的下一首歌</translation>
    </message>
    <message>
        <source>Most services run in order: the song after the one that&apos;s up is found a little sooner. Other songs in the plan are unchanged.</source>
        <translation>大多数聚会按顺序进行：当前歌曲之后的那首会更快一点被找到。流程单中的其他歌曲不受影响。</translation>
    </message>
    <message>
        <source>Follow the song&apos;s structure</source>
        <translation>跟随歌曲结构</translation>
    </message>
    <message>
        <source>Slides follow the song&apos;s order (verse, chorus, bridge) as well as the words heard: the right repeat of a chorus goes up and fewer slides jump by mistake. Off: slides follow the words alone.</source>
        <translation>幻灯片既跟随听到的歌词，也跟随歌曲的顺序（主歌、副歌、桥段）：会显示正确的那一遍副歌，误跳的幻灯片更少。关闭：幻灯片只跟随歌词。</translation>
    </message>
    <message>
        <source>Match sung words to the sound</source>
        <translation>将唱出的歌词与声音匹配</translation>
    </message>
    <message>
        <source>QIV also listens for the sound of each song&apos;s own lyrics, not just the words it hears: songs are found sooner and slides keep up better when the words come through unclear. Uses a little more of the PC&apos;s graphics processor.</source>
        <translation>QIV 还会聆听每首歌自身歌词的声音，而不只是听到的词语：歌词听不清时，歌曲能更快找到，幻灯片也跟得更紧。会多用一点电脑的显卡。</translation>
    </message>
    <message>
        <source>Not available in this copy of QIV: its sound model isn&apos;t installed.</source>
        <translation>此版本的 QIV 不可用：没有安装其声音模型。</translation>
    </message>
    <message>
        <source>Song matching</source>
        <translation>歌曲匹配</translation>
    </message>
    <message>
        <source>QIV learns from your corrections: putting up a different song than it took or offered, taking back one of its takes, or taking a suggestion. Each new batch is first replayed on your recent services and kept only if detection gets no worse. Everything stays on this computer, as text. Nothing is uploaded.</source>
        <translation>QIV 会从你的纠正中学习：换上与它所选或建议不同的歌曲、撤回它选的一项，或采纳一条建议。每批新学习的内容会先在你最近的聚会上重放，只有检测没有变差时才保留。一切都以文字形式保存在这台电脑上。不会上传任何内容。</translation>
    </message>
    <message>
        <source>Reset what QIV learned</source>
        <translation>重置 QIV 学到的内容</translation>
    </message>
    <message>
        <source>What QIV learned</source>
        <translation>QIV 学到的内容</translation>
    </message>
    <message>
        <source>Lessons in use: %1</source>
        <translation>正在使用的学习内容：%1</translation>
    </message>
    <message>
        <source>Waiting for the replay check: %1</source>
        <translation>等待重放检查：%1</translation>
    </message>
    <message>
        <source>Reset what QIV learned?</source>
        <translation>重置 QIV 学到的内容？</translation>
    </message>
    <message>
        <source>QIV forgets every lesson and the services it saved to check them. Song detection goes back to what it knew when it was installed.</source>
        <translation>QIV 会忘记所有学习内容以及为检查而保存的聚会。歌曲检测会回到刚安装时的状态。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Demo / troubleshooting</source>
        <translation>示范 / 故障排除</translation>
    </message>
    <message>
        <source>Sample phrases (demo)</source>
        <translation>示例语句（示范）</translation>
    </message>
    <message>
        <source>Feeds fixed examples such as “John 3:16” and “Psalm 23” into detection instead of the microphone, for a demo or when there&apos;s no microphone.</source>
        <translation>将“John 3:16”和“Psalm 23”等固定示例送入检测，代替麦克风，用于示范或没有麦克风时。</translation>
    </message>
    <message>
        <source>While it&apos;s on, detection only suggests (SUGGEST) and the pill reads DEMO. It turns off when QIV restarts.</source>
        <translation>开启期间，检测只提供建议（建议），状态标记显示“示范”。QIV 重启后自动关闭。</translation>
    </message>
    <message>
        <source>Restore recommended settings?</source>
        <translation>恢复推荐设置？</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>How loud the room is decides which sound QIV listens to. Fine-tune under Advanced.</source>
        <translation>会场的音量决定 QIV 收听哪些声音。可在“高级”中微调。</translation>
    </message>
    <message>
        <source>Voice-activity detection is off (Advanced), so every chunk is transcribed.</source>
        <translation>语音活动检测已关闭（高级），因此每个片段都会被转写。</translation>
    </message>
    <message numerus="yes">
        <source>%n recording(s) fingerprinted.</source>
        <translation>
            <numerusform>已为 %n 个录制生成指纹。</numerusform>
        </translation>
    </message>
    <message>
        <source>Default. Listens on this computer: offline, free and private. With a Whisper model it hears many languages; without one, its built-in model hears English only and is weaker on real voices.</source>
        <translation>默认。在这台电脑上收听：离线、免费、保护隐私。有 Whisper 模型时能听懂多种语言；没有时，内置模型只能听懂英语，对真人声音也较弱。</translation>
    </message>
    <message>
        <source>Cloud streaming via Deepgram&apos;s nova-3 model. Lower latency than on-device; needs the internet and a signed-in QIV account, no key of your own.</source>
        <translation>通过 Deepgram 的 nova-3 模型在云端实时转写。延迟低于本机；需要网络和已登录的 QIV 帐户，无需你自己的密钥。</translation>
    </message>
    <message>
        <source>Cloud transcription runs through the QIV cloud service: it needs the internet and a signed-in QIV account, and no key of your own.</source>
        <translation>云端转写通过 QIV 云服务进行：需要网络和已登录的 QIV 帐户，无需你自己的密钥。</translation>
    </message>
    <message>
        <source>No Whisper model on this computer yet: download one above, or choose a model file.</source>
        <translation>这台电脑上还没有 Whisper 模型：请在上方下载一个，或选择模型文件。</translation>
    </message>
    <message>
        <source>Whisper models need a processor with AVX2, which this computer does not have: QIV listens with its built-in English model.</source>
        <translation>Whisper 模型需要支持 AVX2 的处理器，而这台电脑没有：QIV 将使用内置英语模型收听。</translation>
    </message>
    <message>
        <source>Downloading %1 (%2)…</source>
        <translation>正在下载 %1（%2）…</translation>
    </message>
    <message>
        <source>%1 hears real voices far better than the built-in English model. Download it (%2) into %3.</source>
        <translation>%1 听真人声音远比内置英语模型准确。将它（%2）下载到 %3。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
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
        <translation>内置英语模型</translation>
    </message>
    <message>
        <source>Next start: %1</source>
        <translation>下次启动：%1</translation>
    </message>
    <message>
        <source>Running now: %1</source>
        <translation>正在运行：%1</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSuggestionBanner</name>
    <message>
        <source>DETECTION SUGGESTS</source>
        <translation>检测建议</translation>
    </message>
    <message>
        <source>Suggestions this one replaced — take one live from here.</source>
        <translation>被这一条取代的建议 — 可以从这里将其中一条上屏。</translation>
    </message>
    <message>
        <source>TAKE LIVE Alt+↵</source>
        <translation>上屏 Alt+↵</translation>
    </message>
    <message>
        <source>Take it live (Alt+Enter, from a keyboard or a clicker mapped to it).</source>
        <translation>将其上屏（Alt+Enter，可用键盘或映射到此键的翻页笔）。</translation>
    </message>
    <message>
        <source>Dismiss (Esc)</source>
        <translation>忽略（Esc）</translation>
    </message>
    <message>
        <source>Detection suggests %1</source>
        <translation>检测建议 %1</translation>
    </message>
    <message>
        <source>Take live: %1 (%2)</source>
        <translation>上屏：%1（%2）</translation>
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
        <translation>图片</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>（黑屏）</translation>
    </message>
    <message>
        <source>Choose background media</source>
        <translation>选择背景媒体</translation>
    </message>
    <message>
        <source>Media (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</source>
        <translation>媒体 (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>添加流程项</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n slide(s)</source>
        <translation>
            <numerusform>%1 · %n 张幻灯片</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>现场</translation>
    </message>
    <message>
        <source>Pick a cue to edit</source>
        <translation>选择要编辑的流程项</translation>
    </message>
    <message>
        <source>Edit is the authoring surface. Click any cue on the left to inspect or rewrite its slides; the live cursor is never disturbed.</source>
        <translation>“编辑”是制作区。点击左侧任意流程项，即可查看或改写它的幻灯片；现场显示不会受影响。</translation>
    </message>
    <message>
        <source>Reflow…</source>
        <translation>重新分段…</translation>
    </message>
    <message>
        <source>In-place lyric editor with per-section slides.</source>
        <translation>就地编辑歌词，每个段落对应幻灯片。</translation>
    </message>
    <message>
        <source>Slide Grid…</source>
        <translation>幻灯片网格…</translation>
    </message>
    <message>
        <source>Full slide-grid view — click a slide to take it live.</source>
        <translation>完整的幻灯片网格视图 — 点击一张幻灯片即可上屏。</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>编辑流程项…</translation>
    </message>
    <message>
        <source>Edit this cue&apos;s title, kind, and slides.</source>
        <translation>编辑此流程项的标题、类型和幻灯片。</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>TOO LONG</source>
        <translation>太长</translation>
    </message>
    <message>
        <source>Too long for a lower third. Right-click → Split in Two.</source>
        <translation>作为字幕条太长了。右键 → 一分为二。</translation>
    </message>
    <message>
        <source>Layout: %1</source>
        <translation>布局：%1</translation>
    </message>
    <message>
        <source>Background set behind the slide’s words.</source>
        <translation>已在幻灯片文字后面设置背景。</translation>
    </message>
    <message>
        <source>The slide now shows the chosen media.</source>
        <translation>幻灯片现在显示所选媒体。</translation>
    </message>
    <message>
        <source>Label Color</source>
        <translation>标签颜色</translation>
    </message>
    <message>
        <source>Edit Slide…</source>
        <translation>编辑幻灯片…</translation>
    </message>
    <message>
        <source>Split in Two</source>
        <translation>一分为二</translation>
    </message>
    <message>
        <source>Enable (show live)</source>
        <translation>启用（现场显示）</translation>
    </message>
    <message>
        <source>Disable (skip live)</source>
        <translation>停用（现场跳过）</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>Apply Theme (this cue)</source>
        <translation>应用主题（此流程项）</translation>
    </message>
    <message>
        <source>Transition (this cue)</source>
        <translation>转场（此流程项）</translation>
    </message>
    <message>
        <source>Default (crossfade)</source>
        <translation>默认（淡入淡出）</translation>
    </message>
    <message>
        <source>Cut (instant)</source>
        <translation>切换（立即）</translation>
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
        <translation>背景媒体…</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>缩放方式</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>清除背景</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>%1 (not in this theme)</source>
        <translation>%1（不在此主题中）</translation>
    </message>
</context>
<context>
    <name>qiv::ExperimentalFeaturesDialog</name>
    <message>
        <source>Experimental Features</source>
        <translation>实验性功能</translation>
    </message>
    <message>
        <source>NDI Receive (Beta)</source>
        <translation>NDI 接收（测试版）</translation>
    </message>
    <message>
        <source>Enable NDI Receive</source>
        <translation>启用 NDI 接收</translation>
    </message>
    <message>
        <source>NDI SDK not linked — toggle has no effect yet</source>
        <translation>未链接 NDI SDK — 此开关暂时无效</translation>
    </message>
    <message>
        <source>Requires the NewTek NDI SDK. When linked, QIV will discover NDI sources automatically and route them into the background layer.</source>
        <translation>需要 NewTek NDI SDK。链接后，QIV 会自动发现 NDI 信号源，并送入背景图层。</translation>
    </message>
    <message>
        <source>Speaker Diarization (Beta)</source>
        <translation>说话人分离（测试版）</translation>
    </message>
    <message>
        <source>Enable Speaker Diarization</source>
        <translation>启用说话人分离</translation>
    </message>
    <message>
        <source>No model installed — using silence-gap detection</source>
        <translation>未安装模型 — 正在使用静音间隔检测</translation>
    </message>
    <message>
        <source>No diarization model found. Using silence-gap detection (alternate speakers on pauses &gt; 1.5 s). Drop a diarization model into the app folder to enable full diarization.</source>
        <translation>未找到说话人分离模型。正在使用静音间隔检测（停顿超过 1.5 秒即视为换人）。将说话人分离模型放入程序文件夹即可启用完整功能。</translation>
    </message>
</context>
<context>
    <name>qiv::ExternalImporter</name>
    <message>
        <source>no lyrics in it</source>
        <translation>其中没有歌词</translation>
    </message>
    <message>
        <source>“%1” in the Library</source>
        <translation>资源库中的“%1”</translation>
    </message>
    <message>
        <source>no songs found</source>
        <translation>未找到歌曲</translation>
    </message>
    <message>
        <source>service “%1”</source>
        <translation>聚会“%1”</translation>
    </message>
    <message>
        <source>“%1” in the running order</source>
        <translation>流程中的“%1”</translation>
    </message>
    <message>
        <source>couldn&apos;t read this deck</source>
        <translation>无法读取这个演示文稿</translation>
    </message>
    <message>
        <source>couldn&apos;t read this file</source>
        <translation>无法读取这个文件</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasDownloadDialog</name>
    <message>
        <source>Extras Download Manager</source>
        <translation>附加内容下载管理器</translation>
    </message>
    <message>
        <source>All Packages</source>
        <translation>所有包</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下载</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>全部下载</translation>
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
        <translation>状态</translation>
    </message>
    <message>
        <source>Bibles</source>
        <translation>圣经</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation>未下载</translation>
    </message>
    <message>
        <source>Detection Models</source>
        <translation>检测模型</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>正在下载…</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasManager</name>
    <message>
        <source>Cannot write to %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>English only · fast on any computer</source>
        <translation>仅英语 · 任何电脑上都很快</translation>
    </message>
    <message>
        <source>Many languages · fast on any computer</source>
        <translation>多语言 · 任何电脑上都很快</translation>
    </message>
    <message>
        <source>Many languages · the most accurate · needs a fast computer</source>
        <translation>多语言 · 最准确 · 需要较快的电脑</translation>
    </message>
    <message>
        <source>Many languages · the smallest, least accurate</source>
        <translation>多语言 · 最小，准确度最低</translation>
    </message>
    <message>
        <source>Not enough free space for %1: it needs %2, and the drive has %3 free.</source>
        <translation>%1 的可用空间不足：需要 %2，而磁盘只剩 %3。</translation>
    </message>
    <message>
        <source>The drive is full: %1 could not be written.</source>
        <translation>磁盘已满：无法写入 %1。</translation>
    </message>
    <message>
        <source>The connection was lost before the download ended.</source>
        <translation>下载完成前连接已断开。</translation>
    </message>
    <message>
        <source>The download of %1 was damaged, so it was deleted. Try again.</source>
        <translation>%1 的下载已损坏，已将其删除。请重试。</translation>
    </message>
    <message>
        <source>The server stopped sending %1, so the download was given up.</source>
        <translation>服务器停止发送 %1，因此已放弃下载。</translation>
    </message>
    <message>
        <source>The server sent more of %1 than it announced, so the download was stopped.</source>
        <translation>服务器发送的 %1 超过了它声明的大小，因此已停止下载。</translation>
    </message>
    <message>
        <source>The server sent %1 compressed (%2), which was not asked for, so it was not installed.</source>
        <translation>服务器以未请求的压缩格式（%2）发送了 %1，因此未安装。</translation>
    </message>
    <message>
        <source>%1 was not installed: %2.</source>
        <translation>%1 未安装：%2。</translation>
    </message>
</context>
<context>
    <name>qiv::FileRecordingOutput</name>
    <message>
        <source>already recording</source>
        <translation>已在录制</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the file</source>
        <translation>无法准备文件</translation>
    </message>
    <message>
        <source>the encoder did not open</source>
        <translation>编码器没有打开</translation>
    </message>
    <message>
        <source>couldn&apos;t write to %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>couldn&apos;t start the file</source>
        <translation>无法开始写入文件</translation>
    </message>
    <message>
        <source>no %1 encoder opened in this build</source>
        <translation>此版本中没有可打开的 %1 编码器</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>视频设置失败</translation>
    </message>
    <message>
        <source>no AAC encoder in this build</source>
        <translation>此版本中没有 AAC 编码器</translation>
    </message>
    <message>
        <source>the AAC encoder did not open</source>
        <translation>AAC 编码器没有打开</translation>
    </message>
    <message>
        <source>no picture reached the recorder</source>
        <translation>录制器没有收到画面</translation>
    </message>
    <message>
        <source>the file could not be finished (is the disk full?)</source>
        <translation>文件无法完成（磁盘是否已满？）</translation>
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
        <translation>QIV Vavozarar 帮助</translation>
    </message>
    <message>
        <source>Search Help</source>
        <translation>搜索帮助</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>No pages match “%1”.</source>
        <translation>没有与“%1”匹配的页面。</translation>
    </message>
    <message>
        <source>Choose a topic on the left, or search.</source>
        <translation>请在左侧选择一个主题，或进行搜索。</translation>
    </message>
    <message>
        <source>This page isn’t in your language yet, so it’s shown in English.</source>
        <translation>此页面还没有你的语言版本，因此以英语显示。</translation>
    </message>
    <message>
        <source>Related</source>
        <translation>相关内容</translation>
    </message>
    <message>
        <source>Still stuck?</source>
        <translation>仍然无法解决？</translation>
    </message>
    <message>
        <source>Contact QIV support</source>
        <translation>联系 QIV 支持</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>qiv::HoldingScreens</name>
    <message>
        <source>Be right back</source>
        <translation>马上回来</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>已结束</translation>
    </message>
    <message>
        <source>Starting soon</source>
        <translation>即将开始</translation>
    </message>
    <message>
        <source>Thank you for watching</source>
        <translation>感谢收看</translation>
    </message>
</context>
<context>
    <name>qiv::HotPlugBanner</name>
    <message>
        <source>DISPLAY LOST</source>
        <translation>显示器断开</translation>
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
        <translation>显示器</translation>
    </message>
    <message>
        <source>%1 disconnected — Ctrl+Shift+, to reassign</source>
        <translation>%1 已断开——按 Ctrl+Shift+, 重新分配</translation>
    </message>
    <message numerus="yes">
        <source>%1 (+%n more) disconnected — Ctrl+Shift+, to reassign</source>
        <translation>
            <numerusform>%1（另 %n 个）已断开——按 Ctrl+Shift+, 重新分配</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ISORecorder</name>
    <message>
        <source>ISO recording of %1 didn&apos;t start: %2</source>
        <translation>%1 的 ISO 录制没有开始：%2</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>没有录制器</translation>
    </message>
    <message>
        <source>An ISO recording couldn&apos;t be finished: %1</source>
        <translation>一段 ISO 录制无法完成：%1</translation>
    </message>
</context>
<context>
    <name>qiv::IdentifyOverlay</name>
    <message>
        <source>AUDIENCE</source>
        <translation>观众</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>舞台</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示器</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>%1 · primary</source>
        <translation>%1 · 主显示器</translation>
    </message>
</context>
<context>
    <name>qiv::ImportKinds</name>
    <message>
        <source>Importable</source>
        <translation>可导入的文件</translation>
    </message>
    <message>
        <source>QIV files</source>
        <translation>QIV 文件</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>所有文件</translation>
    </message>
</context>
<context>
    <name>qiv::ImportWizardDialog</name>
    <message>
        <source>Import Wizard</source>
        <translation>导入向导</translation>
    </message>
    <message>
        <source>IMPORT WIZARD</source>
        <translation>导入向导</translation>
    </message>
    <message>
        <source>Drop files here, or use “Add files…”</source>
        <translation>将文件拖到这里，或使用“添加文件…”</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>添加文件…</translation>
    </message>
    <message>
        <source>Add ProRevozoruv folder…</source>
        <translation>添加 ProRevozoruv 文件夹…</translation>
    </message>
    <message>
        <source>Take every presentation under a folder, including a whole ProRevozoruv library, in one pass.</source>
        <translation>一次导入某个文件夹下的所有演示，包括整个 ProRevozoruv 资源库。</translation>
    </message>
    <message>
        <source>Detected items — click Import to proceed.</source>
        <translation>已检测到的项目 — 点击“导入”继续。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Add files to import</source>
        <translation>添加要导入的文件</translation>
    </message>
    <message>
        <source>Choose a ProRevozoruv folder</source>
        <translation>选择 ProRevozoruv 文件夹</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>未找到内容</translation>
    </message>
    <message>
        <source>No ProRevozoruv presentations under
%1

Presentations are .pro or .pro7 files. If this is a ProRevozoruv home folder, they live under Libraries.</source>
        <translation>在以下位置没有 ProRevozoruv 演示：
%1

演示是 .pro 或 .pro7 文件。如果这是 ProRevozoruv 主文件夹，它们位于 Libraries 下。</translation>
    </message>
    <message>
        <source>Folder added</source>
        <translation>已添加文件夹</translation>
    </message>
    <message>
        <source>Nothing to import.</source>
        <translation>没有可导入的内容。</translation>
    </message>
    <message>
        <source>• Skipped %1 — QIV can&apos;t import this kind of file</source>
        <translation>• 已跳过 %1 — QIV 无法导入这类文件</translation>
    </message>
    <message>
        <source>• Skipped %1 — no library available</source>
        <translation>• 已跳过 %1 — 没有可用的资源库</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install LibreOffice from https://www.libreoffice.org/download/ to get the real slides.</source>
        <translation>未安装 LibreOffice — %1 只以文字导入。请从 https://www.libreoffice.org/download/ 安装 LibreOffice 以获得真实的幻灯片。</translation>
    </message>
    <message>
        <source>✓ Imported %1 (Media library)</source>
        <translation>✓ 已导入 %1（媒体库）</translation>
    </message>
    <message>
        <source>• Skipped %1 — no lyrics in it</source>
        <translation>• 已跳过 %1 — 其中没有歌词</translation>
    </message>
    <message numerus="yes">
        <source>Found %n presentation(s).</source>
        <translation>
            <numerusform>找到 %n 个演示文稿。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them were already on the list.</source>
        <translation>
            <numerusform>其中 %n 个已在列表中。</numerusform>
        </translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>正在导入…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>正在导入 %1…</translation>
    </message>
    <message>
        <source>Import cancelled: the rest of the queue was not imported.</source>
        <translation>导入已取消：队列中其余的项目未导入。</translation>
    </message>
    <message>
        <source>a song</source>
        <translation>一首歌曲</translation>
    </message>
    <message>
        <source>a presentation in the library</source>
        <translation>资源库中的演示</translation>
    </message>
    <message>
        <source>a plan with its cues</source>
        <translation>一份流程单及其流程项</translation>
    </message>
    <message>
        <source>a theme</source>
        <translation>一个主题</translation>
    </message>
    <message>
        <source>the whole library: songs, media, themes and plans</source>
        <translation>整个资源库：歌曲、媒体、主题和流程单</translation>
    </message>
    <message>
        <source>the whole ProRevozoruv library: songs, media and plans</source>
        <translation>整个 ProRevozoruv 资源库：歌曲、媒体和流程单</translation>
    </message>
    <message>
        <source>an item of the media library</source>
        <translation>媒体库中的一项</translation>
    </message>
    <message>
        <source>skipped — QIV can&apos;t import this kind of file</source>
        <translation>已跳过 — QIV 无法导入此类文件</translation>
    </message>
    <message>
        <source>skipped — no library available</source>
        <translation>已跳过 — 没有可用的资源库</translation>
    </message>
    <message>
        <source>%1   —   %2   →   %3</source>
        <translation>%1   —   %2   →   %3</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>PLAIN TEXT</source>
        <translation>纯文本</translation>
    </message>
    <message>
        <source>PRESENTATION</source>
        <translation>演示文稿</translation>
    </message>
    <message>
        <source>BIBLE XML</source>
        <translation>圣经 XML</translation>
    </message>
    <message>
        <source>PROREVOZORUV HOME</source>
        <translation>PROREVOZORUV 文件夹</translation>
    </message>
    <message>
        <source>PROREVOZORUV THEME</source>
        <translation>PROREVOZORUV 主题</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) queued</source>
        <translation>
            <numerusform>%n 个文件在队列中</numerusform>
        </translation>
    </message>
    <message>
        <source>skipped — not a text file</source>
        <translation>已跳过 — 不是文本文件</translation>
    </message>
    <message numerus="yes">
        <source>%n songs</source>
        <translation>
            <numerusform>%n 首歌曲</numerusform>
        </translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>✓ Imported %1 → %2 (%3, %4) — Library</source>
        <translation>✓ 已导入 %1 → %2（%3，%4）— 资源库</translation>
    </message>
    <message numerus="yes">
        <source>%n sections</source>
        <translation>
            <numerusform>%n 个段落</numerusform>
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
        <translation>观众画面</translation>
    </message>
    <message>
        <source>Stage Confidence</source>
        <translation>舞台提词</translation>
    </message>
    <message>
        <source>Stream Graphic</source>
        <translation>直播图形</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Audio / Translation</source>
        <translation>音频 / 翻译</translation>
    </message>
</context>
<context>
    <name>qiv::LaunchPromptPill</name>
    <message>
        <source>Waiting for a quiet moment so it doesn&apos;t interrupt a live service. Click to open it now.</source>
        <translation>正在等待一个安静的时刻，以免打断现场聚会。点击立即打开。</translation>
    </message>
    <message>
        <source>TOUR</source>
        <translation>导览</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>新功能</translation>
    </message>
    <message>
        <source>PRIVACY CHOICE</source>
        <translation>隐私选择</translation>
    </message>
    <message>
        <source>USE QIV FOR</source>
        <translation>QIV 用于</translation>
    </message>
</context>
<context>
    <name>qiv::LayerNoticeWatch</name>
    <message>
        <source>The “%1” look hides media.</source>
        <translation>“%1”外观会隐藏媒体。</translation>
    </message>
    <message>
        <source>The “%1” look hides lower thirds.</source>
        <translation>“%1”外观会隐藏字幕条。</translation>
    </message>
    <message>
        <source>The “%1” look hides messages.</source>
        <translation>“%1”外观会隐藏消息。</translation>
    </message>
    <message>
        <source>Media is cleared (%1).</source>
        <translation>媒体已清除（%1）。</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>媒体</translation>
    </message>
    <message>
        <source>Show anyway</source>
        <translation>仍然显示</translation>
    </message>
    <message>
        <source>This media cannot be played, so the audience does not see it: %1</source>
        <translation>此媒体无法播放，因此观众看不到它：%1</translation>
    </message>
</context>
<context>
    <name>qiv::LearnTimingDialog</name>
    <message>
        <source>Learn Timing</source>
        <translation>学习时间</translation>
    </message>
    <message>
        <source>LEARN TIMING</source>
        <translation>学习时间</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>撤销（Ctrl+Z）</translation>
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
        <translation>删除片段</translation>
    </message>
    <message>
        <source>space marks the next slide · drag to move · right edge trims · ⌫ deletes · Ctrl+Z undo</source>
        <translation>空格标记下一张幻灯片 · 拖动以移动 · 右边缘可裁剪 · ⌫ 删除 · Ctrl+Z 撤销</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n slide(s)</source>
        <translation>
            <numerusform>%1 / %n 张幻灯片</numerusform>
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
        <translation>标记幻灯片 %1</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>playhead %1</source>
        <translation>播放头 %1</translation>
    </message>
    <message>
        <source>start detection (acoustic ID on) and play the recording</source>
        <translation>开始检测（开启声音识别）并播放录音</translation>
    </message>
</context>
<context>
    <name>qiv::LearnedTranscriptionsDialog</name>
    <message>
        <source>Learned Transcriptions</source>
        <translation>已学习的转写</translation>
    </message>
    <message>
        <source>LEARNED TRANSCRIPTIONS</source>
        <translation>已学习的转写</translation>
    </message>
    <message>
        <source>CAPTURE A CORRECTION</source>
        <translation>记录一条纠正</translation>
    </message>
    <message>
        <source>Pick a cue…</source>
        <translation>选择一个流程项…</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>章节</translation>
    </message>
    <message>
        <source>What Whisper heard, verbatim…</source>
        <translation>Whisper 听到的原话…</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>捕获</translation>
    </message>
    <message>
        <source>No corrections yet. Capture one above to teach detection.</source>
        <translation>还没有纠正。在上方记录一条来训练检测。</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Confidence: %1%</source>
        <translation>置信度：%1%</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>幻灯片 %1</translation>
    </message>
    <message>
        <source>Captured. Detection uses it from the next time it starts listening.</source>
        <translation>已记录。检测下次开始收听时就会使用。</translation>
    </message>
    <message>
        <source>Not captured: this slide already has a line with these words.</source>
        <translation>未记录：这张幻灯片已有一行包含这些词语。</translation>
    </message>
    <message>
        <source>(missing cue)</source>
        <translation>（流程项缺失）</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n 个条目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryList</name>
    <message>
        <source>LIBRARY</source>
        <translation>资源库</translation>
    </message>
    <message>
        <source>New song or presentation</source>
        <translation>新建歌曲或演示</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>新建歌曲…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>新建演示…</translation>
    </message>
    <message>
        <source>Search title or lyrics...</source>
        <translation>搜索标题或歌词...</translation>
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
        <translation>演示</translation>
    </message>
    <message>
        <source>No matches.</source>
        <translation>没有匹配项。</translation>
    </message>
    <message>
        <source>No songs in the library yet.</source>
        <translation>资源库中还没有歌曲。</translation>
    </message>
    <message>
        <source>No presentations in the library yet.</source>
        <translation>资源库中还没有演示。</translation>
    </message>
    <message>
        <source>Nothing in the library yet.</source>
        <translation>资源库中还没有任何内容。</translation>
    </message>
    <message>
        <source>Preview Song</source>
        <translation>预览歌曲</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>关闭预览</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>加入流程单</translation>
    </message>
    <message>
        <source>Edit Song…</source>
        <translation>编辑歌曲…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>学习时间…</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>从资源库移除</translation>
    </message>
    <message>
        <source>Edit Presentation…</source>
        <translation>编辑演示…</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from the library? Cues already in the plan keep their words.</source>
        <translation>要从资源库移除“%1”吗？流程单中已有的流程项会保留其文字。</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from the library? Cues already in the plan keep their words.</source>
        <translation>
            <numerusform>要从资源库中移除 %n 首歌曲吗？已在流程单中的流程项会保留其歌词。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from Library</source>
        <translation>
            <numerusform>从资源库移除 %n 首歌曲</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryRowDelegate</name>
    <message>
        <source>Add to Cue Plan</source>
        <translation>加入流程单</translation>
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
        <translation>恢复备份</translation>
    </message>
    <message>
        <source>SHOW FILE</source>
        <translation>显示文件</translation>
    </message>
    <message>
        <source>SHOW BACKUPS</source>
        <translation>显示备份</translation>
    </message>
    <message>
        <source>START FRESH</source>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>LIBRARY SET ASIDE — SAVING PAUSED</source>
        <translation>资源库已移到一旁 — 保存已暂停</translation>
    </message>
    <message>
        <source>RESTORED — RESTART TO LOAD</source>
        <translation>已恢复 — 请重启以加载</translation>
    </message>
    <message>
        <source>The latest backup is back in place. Restart QIV when you are ready to load it; saving stays paused until then so nothing on screen overwrites it.</source>
        <translation>最新的备份已放回原处。准备好后请重启 QIV 加载它；在此之前保存会一直暂停，以免屏幕上的内容覆盖它。</translation>
    </message>
    <message>
        <source>CHANGES ARE NOT BEING SAVED</source>
        <translation>更改没有被保存</translation>
    </message>
    <message>
        <source>The library backup could not be written. Check the free space in the backups folder.</source>
        <translation>无法写入资源库备份。请检查备份文件夹的可用空间。</translation>
    </message>
    <message>
        <source>No readable backup was found. Use Show Backups to pick a file by hand.</source>
        <translation>没有找到可读取的备份。请使用“显示备份”手动选择文件。</translation>
    </message>
    <message>
        <source>%1, so it was set aside, not deleted.</source>
        <translation>%1，因此资源库已被搁置，没有删除。</translation>
    </message>
    <message>
        <source>%1, so it was moved aside, not deleted, to %2.</source>
        <translation>%1，因此资源库没有删除，已移到 %2。</translation>
    </message>
    <message>
        <source>LIBRARY JOURNAL KEPT ASIDE</source>
        <translation>资源库日志已另行保留</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n change(s) kept in memory, saved as soon as the library can be written; quitting before then loses them.</source>
        <translation>
            <numerusform>%1 — %n 项更改暂存在内存中，资源库一旦可以写入就会保存；在此之前退出会丢失这些更改。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LiveLevelMeter</name>
    <message>
        <source>Mic level</source>
        <translation>麦克风电平</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>QIV 没有收到任何声音。</translation>
    </message>
    <message>
        <source>Mic level %1%</source>
        <translation>麦克风电平 %1%</translation>
    </message>
</context>
<context>
    <name>qiv::LiveOutputWindow</name>
    <message>
        <source>QIV Output</source>
        <translation>QIV 输出</translation>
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
        <translation>幻灯片</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>媒体</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>道具</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>消息</translation>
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
        <translation>视频输入</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>外观编辑器</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>New Look</source>
        <translation>新建外观</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Edit Look</source>
        <translation>编辑外观</translation>
    </message>
    <message>
        <source>ON SCREEN NOW</source>
        <translation>正在屏幕上</translation>
    </message>
    <message>
        <source>Each screen can have its own theme and visible layers under this Look.</source>
        <translation>在此外观下，每个屏幕都可以有自己的主题和可见图层。</translation>
    </message>
    <message>
        <source>Save keeps your changes. The screens change when you press Make Live.</source>
        <translation>“保存”会保留你的更改。按下“上屏”时屏幕才会改变。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>从屏幕撤下</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>将此外观从屏幕撤下。屏幕会回到已应用的主题。</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>上屏</translation>
    </message>
    <message>
        <source>Save this Look and put it on the screens now.</source>
        <translation>保存此外观并立即显示到屏幕上。</translation>
    </message>
    <message>
        <source>IDENTITY</source>
        <translation>标识</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Look name</source>
        <translation>外观名称</translation>
    </message>
    <message>
        <source>ALL SCREENS</source>
        <translation>所有屏幕</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>(per-screen)</source>
        <translation>（按屏幕）</translation>
    </message>
    <message>
        <source>PER-SCREEN SETTINGS</source>
        <translation>按屏幕设置</translation>
    </message>
    <message>
        <source>Delete Look</source>
        <translation>删除外观</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>要删除“%1”吗？此操作无法撤销。</translation>
    </message>
    <message>
        <source>Every screen follows its own setting below.</source>
        <translation>每个屏幕都按下方各自的设置显示。</translation>
    </message>
    <message>
        <source>Every screen uses this theme, whatever the cue says. A screen with its own theme below still wins.</source>
        <translation>无论流程项如何设置，每个屏幕都使用此主题。下方设置了自己主题的屏幕仍以其为准。</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>现场</translation>
    </message>
    <message>
        <source>(No screens defined in this presentation)</source>
        <translation>（此演示中没有定义屏幕）</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Give it its own screen</source>
        <translation>给它单独的屏幕</translation>
    </message>
    <message>
        <source>Move this output to a screen of its own, so this Look can give it a different theme and layers.</source>
        <translation>将此输出移到单独的屏幕，以便此外观给它不同的主题和图层。</translation>
    </message>
    <message>
        <source>These outputs show the same picture. To treat one differently, give it its own screen.</source>
        <translation>这些输出显示同一画面。要区别对待其中一个，请给它单独的屏幕。</translation>
    </message>
    <message>
        <source>(no override)</source>
        <translation>（不覆盖）</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>%1 layer</source>
        <translation>%1 图层</translation>
    </message>
    <message>
        <source>LAYER</source>
        <translation>图层</translation>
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
        <translation>转场</translation>
    </message>
</context>
<context>
    <name>qiv::LooksWorkspace</name>
    <message>
        <source>Click to pick. Double-click or Make Live to put it on the screens.</source>
        <translation>点击选择。双击或按“上屏”将其显示到屏幕上。</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>上屏</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>从屏幕撤下</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>将此外观从屏幕撤下。屏幕会回到已应用的主题。</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>现场</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Edit Themes</source>
        <translation>编辑主题</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Edit Looks</source>
        <translation>编辑外观</translation>
    </message>
    <message>
        <source>Delete theme</source>
        <translation>删除主题</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>已选 %1 个</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Delete this theme? This cannot be undone.</source>
        <translation>要删除此主题吗？此操作无法撤销。</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>删除主题</translation>
    </message>
    <message>
        <source>No Looks authored. A Look is a named per-screen theme assignment — for example, Worship&apos;s audience screen on a warm theme while the stage screen runs a high-contrast cue list.</source>
        <translation>还没有制作外观。外观是按屏幕分配主题的命名方案 — 例如，敬拜时观众屏幕使用暖色主题，而舞台屏幕显示高对比度的流程项列表。</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s)</source>
        <translation>
            <numerusform>%n 个屏幕</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes</source>
        <translation>
            <numerusform>删除 %n 个主题</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>要删除 %n 个主题吗？此操作无法撤销。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdForm</name>
    <message>
        <source>Lower Third</source>
        <translation>字幕条</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>字幕条</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>SUBTITLE (optional)</source>
        <translation>副标题（可选）</translation>
    </message>
    <message>
        <source>DESIGN</source>
        <translation>设计</translation>
    </message>
    <message>
        <source>Theme default (%1)</source>
        <translation>主题默认（%1）</translation>
    </message>
    <message>
        <source>Hide automatically</source>
        <translation>自动隐藏</translation>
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
        <translation>对齐</translation>
    </message>
    <message>
        <source>BOTTOM MARGIN</source>
        <translation>底部边距</translation>
    </message>
    <message>
        <source>BACKGROUND OPACITY</source>
        <translation>背景不透明度</translation>
    </message>
    <message>
        <source>TITLE SIZE</source>
        <translation>标题字号</translation>
    </message>
    <message>
        <source>SUBTITLE SIZE</source>
        <translation>副标题字号</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>强调色</translation>
    </message>
    <message>
        <source>TEXT COLOR</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation>强调色</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字颜色</translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdsDialog</name>
    <message>
        <source>Lower Thirds</source>
        <translation>字幕条</translation>
    </message>
    <message>
        <source>LOWER THIRDS</source>
        <translation>字幕条</translation>
    </message>
    <message>
        <source>New lower third</source>
        <translation>新建字幕条</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>No lower thirds yet</source>
        <translation>还没有字幕条</translation>
    </message>
    <message>
        <source>Tap + to create one — e.g. speaker name and role.</source>
        <translation>点按 + 新建一个 — 例如讲员姓名和职分。</translation>
    </message>
    <message>
        <source>Create Lower Third</source>
        <translation>创建字幕条</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>（未命名）</translation>
    </message>
    <message>
        <source>hides after %1 s</source>
        <translation>%1 秒后隐藏</translation>
    </message>
    <message>
        <source>Already in Cue Plan</source>
        <translation>已在流程单中</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>加入流程单</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>HIDE</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>显示</translation>
    </message>
</context>
<context>
    <name>qiv::MediaTray</name>
    <message>
        <source>Collapse / expand the media tray</source>
        <translation>收起 / 展开媒体托盘</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>媒体</translation>
    </message>
    <message>
        <source>Search media…</source>
        <translation>搜索媒体…</translation>
    </message>
    <message>
        <source>Show favorites only</source>
        <translation>只显示收藏</translation>
    </message>
    <message>
        <source>ADD FILES</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Thumbnail size</source>
        <translation>缩略图大小</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>共 %1</translation>
    </message>
    <message>
        <source>PLAYLISTS</source>
        <translation>播放列表</translation>
    </message>
    <message>
        <source>New playlist, folder or smart playlist</source>
        <translation>新建播放列表、文件夹或智能播放列表</translation>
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
        <translation>未选择文件夹</translation>
    </message>
    <message>
        <source>Plays through on its own</source>
        <translation>自动连续播放</translation>
    </message>
    <message>
        <source>Drop files here, or click Add Files.</source>
        <translation>将文件拖到这里，或点击“添加文件”。</translation>
    </message>
    <message>
        <source>“%1” is empty</source>
        <translation>“%1”是空的</translation>
    </message>
    <message>
        <source>Folders hold playlists, not media</source>
        <translation>文件夹中存放的是播放列表，而不是媒体</translation>
    </message>
    <message>
        <source>Select a playlist inside it, or right-click to add one.</source>
        <translation>请选择其中的一个播放列表，或右键添加一个。</translation>
    </message>
    <message>
        <source>This smart playlist&apos;s folder can&apos;t be found</source>
        <translation>找不到此智能播放列表的文件夹</translation>
    </message>
    <message>
        <source>This folder has no media in it</source>
        <translation>此文件夹中没有媒体</translation>
    </message>
    <message>
        <source>Right-click the playlist to choose a folder.</source>
        <translation>右键点击播放列表以选择文件夹。</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>找不到媒体文件：%1</translation>
    </message>
    <message>
        <source>On screen now</source>
        <translation>正在屏幕上</translation>
    </message>
    <message>
        <source>Playing as the background</source>
        <translation>正在作为背景播放</translation>
    </message>
    <message>
        <source>Playing — click again to stop</source>
        <translation>正在播放 — 再次点击停止</translation>
    </message>
    <message>
        <source>You can&apos;t add files to a smart playlist</source>
        <translation>不能向智能播放列表添加文件</translation>
    </message>
    <message>
        <source>A smart playlist shows whatever is in its folder. Put the files in that folder, or choose another playlist.</source>
        <translation>智能播放列表显示其文件夹中的所有内容。请将文件放入该文件夹，或选择其他播放列表。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Add media to the library</source>
        <translation>将媒体添加到资源库</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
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
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>缩放方式</translation>
    </message>
    <message>
        <source>Scale to Fit</source>
        <translation>等比适应</translation>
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
        <translation>缩放 + 模糊</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>循环</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>播放一次</translation>
    </message>
    <message>
        <source>Default (loop)</source>
        <translation>默认（循环）</translation>
    </message>
    <message>
        <source>Default (play once)</source>
        <translation>默认（播放一次）</translation>
    </message>
    <message>
        <source>Color Tag</source>
        <translation>颜色标签</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>加入播放列表</translation>
    </message>
    <message>
        <source>(no playlists)</source>
        <translation>（没有播放列表）</translation>
    </message>
    <message>
        <source>New Playlist…</source>
        <translation>新建播放列表…</translation>
    </message>
    <message>
        <source>Remove from Playlist</source>
        <translation>从播放列表移除</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>图层</translation>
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
        <translation>上屏</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>清除背景</translation>
    </message>
    <message>
        <source>When Video Ends</source>
        <translation>视频结束时</translation>
    </message>
    <message>
        <source>Hold Last Frame</source>
        <translation>停在最后一帧</translation>
    </message>
    <message>
        <source>Black After Last Frame</source>
        <translation>最后一帧后黑屏</translation>
    </message>
    <message>
        <source>Clear After Last Frame</source>
        <translation>最后一帧后清除</translation>
    </message>
    <message>
        <source>Fade to Black</source>
        <translation>淡出到黑屏</translation>
    </message>
    <message>
        <source>Fade to Clear</source>
        <translation>淡出清除</translation>
    </message>
    <message>
        <source>Remove from library</source>
        <translation>从资源库移除</translation>
    </message>
    <message>
        <source>Locate Missing File</source>
        <translation>查找缺失的文件</translation>
    </message>
    <message>
        <source>Other missing files were also found in %1.</source>
        <translation>在 %1 中还找到了其他缺失的文件。</translation>
    </message>
    <message>
        <source>New Playlist</source>
        <translation>新建播放列表</translation>
    </message>
    <message>
        <source>New Playlist Folder</source>
        <translation>新建播放列表文件夹</translation>
    </message>
    <message>
        <source>New Smart Playlist…</source>
        <translation>新建智能播放列表…</translation>
    </message>
    <message>
        <source>Untitled Folder</source>
        <translation>未命名文件夹</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>播放列表</translation>
    </message>
    <message>
        <source>New Smart Playlist</source>
        <translation>新建智能播放列表</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Delete “%1” and everything in it?</source>
        <translation>要删除“%1”及其中的所有内容吗？</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Smart Playlist Behavior</source>
        <translation>智能播放列表行为</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>打开文件位置</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>更换文件夹…</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>更换文件夹</translation>
    </message>
    <message>
        <source>Play Through</source>
        <translation>连续播放</translation>
    </message>
    <message>
        <source>Off — wait for me</source>
        <translation>关 — 等我操作</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>按顺序</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>随机</translation>
    </message>
    <message>
        <source>Start Again After the Last</source>
        <translation>播完后从头开始</translation>
    </message>
    <message>
        <source>Show Each Picture For</source>
        <translation>每张图片显示</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Start Playing</source>
        <translation>开始播放</translation>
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
        <translation>顶层</translation>
    </message>
    <message>
        <source>No Videos yet</source>
        <translation>还没有视频</translation>
    </message>
    <message>
        <source>No Motions yet</source>
        <translation>还没有动态背景</translation>
    </message>
    <message>
        <source>No Audio yet</source>
        <translation>还没有音频</translation>
    </message>
    <message>
        <source>No Slides yet</source>
        <translation>还没有幻灯片</translation>
    </message>
    <message>
        <source>No Photos yet</source>
        <translation>还没有照片</translation>
    </message>
    <message numerus="yes">
        <source>Reconnected %n files</source>
        <translation>
            <numerusform>已重新链接 %n 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlists and folders inside it will be deleted too. The media stays in the library.</source>
        <translation>
            <numerusform>其中的 %n 个播放列表和文件夹也会被删除。媒体仍保留在资源库中。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::MicProcessingSection</name>
    <message>
        <source>Microphone clean-up</source>
        <translation>麦克风净化</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>讲话</translation>
    </message>
    <message>
        <source>Singing</source>
        <translation>唱歌</translation>
    </message>
    <message>
        <source>Microphone preset</source>
        <translation>麦克风预设</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Show detailed settings</source>
        <translation>显示详细设置</translation>
    </message>
    <message>
        <source>High-pass</source>
        <translation>高通</translation>
    </message>
    <message>
        <source>High-pass frequency</source>
        <translation>高通频率</translation>
    </message>
    <message>
        <source>Noise suppression</source>
        <translation>噪音抑制</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>轻</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>强</translation>
    </message>
    <message>
        <source>Noise gate</source>
        <translation>噪音门</translation>
    </message>
    <message>
        <source>Gate threshold</source>
        <translation>噪音门阈值</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>均衡器</translation>
    </message>
    <message>
        <source>Low (120 Hz)</source>
        <translation>低频（120 Hz）</translation>
    </message>
    <message>
        <source>Mid (1 kHz)</source>
        <translation>中频（1 kHz）</translation>
    </message>
    <message>
        <source>High (8 kHz)</source>
        <translation>高频（8 kHz）</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>压缩器</translation>
    </message>
    <message>
        <source>On the input only, before it joins QIV’s sound. Noise suppression adds 10 ms, which QIV takes off the sync offset.</source>
        <translation>只作用于此输入，在它并入 QIV 的声音之前。噪音抑制会增加 10 毫秒，QIV 会从同步偏移中扣除。</translation>
    </message>
    <message>
        <source>Hide detailed settings</source>
        <translation>隐藏详细设置</translation>
    </message>
    <message>
        <source>Low rumble filter</source>
        <translation>低频隆隆声滤波</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>降噪</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>噪音门</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Gate open</source>
        <translation>噪音门打开</translation>
    </message>
    <message>
        <source>Gate closed</source>
        <translation>噪音门关闭</translation>
    </message>
</context>
<context>
    <name>qiv::ModeVocabulary</name>
    <message>
        <source>Sermon</source>
        <translation>讲道</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>演讲</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>讲座</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>剧本</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>环节</translation>
    </message>
    <message>
        <source>End Service</source>
        <translation>结束聚会</translation>
    </message>
    <message>
        <source>End Event</source>
        <translation>结束活动</translation>
    </message>
    <message>
        <source>End Lesson</source>
        <translation>结束课程</translation>
    </message>
    <message>
        <source>End Show</source>
        <translation>结束演出</translation>
    </message>
    <message>
        <source>End Episode</source>
        <translation>结束本集</translation>
    </message>
    <message>
        <source>Hold / Resume Service</source>
        <translation>暂停 / 继续聚会</translation>
    </message>
    <message>
        <source>Hold / Resume Event</source>
        <translation>暂停 / 继续活动</translation>
    </message>
    <message>
        <source>Hold / Resume Lesson</source>
        <translation>暂停 / 继续课程</translation>
    </message>
    <message>
        <source>Hold / Resume Show</source>
        <translation>暂停 / 继续演出</translation>
    </message>
    <message>
        <source>Hold / Resume Episode</source>
        <translation>暂停 / 继续本集</translation>
    </message>
    <message>
        <source>(end of service)</source>
        <translation>（聚会结束）</translation>
    </message>
    <message>
        <source>(end of event)</source>
        <translation>（活动结束）</translation>
    </message>
    <message>
        <source>(end of lesson)</source>
        <translation>（课程结束）</translation>
    </message>
    <message>
        <source>(end of show)</source>
        <translation>（演出结束）</translation>
    </message>
    <message>
        <source>(end of episode)</source>
        <translation>（本集结束）</translation>
    </message>
    <message>
        <source>End of the service plan</source>
        <translation>聚会流程结束</translation>
    </message>
    <message>
        <source>End of the event plan</source>
        <translation>活动流程结束</translation>
    </message>
    <message>
        <source>End of the lesson plan</source>
        <translation>课程计划结束</translation>
    </message>
    <message>
        <source>End of the running order</source>
        <translation>节目流程结束</translation>
    </message>
    <message>
        <source>End of the rundown</source>
        <translation>串联单结束</translation>
    </message>
    <message>
        <source>NEW SERVICE PLAN</source>
        <translation>新建聚会流程</translation>
    </message>
    <message>
        <source>NEW EVENT PLAN</source>
        <translation>新建活动流程</translation>
    </message>
    <message>
        <source>NEW LESSON PLAN</source>
        <translation>新建课程计划</translation>
    </message>
    <message>
        <source>NEW RUNNING ORDER</source>
        <translation>新建节目流程</translation>
    </message>
    <message>
        <source>NEW RUNDOWN</source>
        <translation>新建串联单</translation>
    </message>
    <message>
        <source>e.g. Sunday Service</source>
        <translation>例如：主日聚会</translation>
    </message>
    <message>
        <source>e.g. Annual Conference</source>
        <translation>例如：年度大会</translation>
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
        <translation>可选标签（例如：讲道）</translation>
    </message>
    <message>
        <source>Optional label (e.g. Keynote)</source>
        <translation>可选标签（例如：主题演讲）</translation>
    </message>
    <message>
        <source>Optional label (e.g. Lecture)</source>
        <translation>可选标签（例如：讲座）</translation>
    </message>
    <message>
        <source>Optional label (e.g. Act One)</source>
        <translation>可选标签（例如：第一幕）</translation>
    </message>
    <message>
        <source>Optional label (e.g. Interview)</source>
        <translation>可选标签（例如：访谈）</translation>
    </message>
    <message>
        <source>e.g. Pastor John Mensah</source>
        <translation>例如：John Mensah 牧师</translation>
    </message>
    <message>
        <source>e.g. Dr. Ada Okafor</source>
        <translation>例如：Ada Okafor 博士</translation>
    </message>
    <message>
        <source>e.g. Ms. Clara Jensen</source>
        <translation>例如：Clara Jensen 老师</translation>
    </message>
    <message>
        <source>e.g. Lady Macbeth</source>
        <translation>例如：麦克白夫人</translation>
    </message>
    <message>
        <source>e.g. Samuel Adeyemi</source>
        <translation>例如：Samuel Adeyemi</translation>
    </message>
    <message>
        <source>e.g. Senior Pastor, Grace Chapel</source>
        <translation>例如：主任牧师，恩典堂</translation>
    </message>
    <message>
        <source>e.g. Chief Executive, Northwind Ltd</source>
        <translation>例如：首席执行官，Northwind 公司</translation>
    </message>
    <message>
        <source>e.g. Science Teacher, Hillside School</source>
        <translation>例如：科学老师，山坡学校</translation>
    </message>
    <message>
        <source>e.g. Played by Maria Lindqvist</source>
        <translation>例如：由 Maria Lindqvist 饰演</translation>
    </message>
    <message>
        <source>e.g. Founder, Brightwave Studio</source>
        <translation>例如：创始人，Brightwave 工作室</translation>
    </message>
    <message>
        <source>Also add to current service</source>
        <translation>同时加入当前聚会</translation>
    </message>
    <message>
        <source>Also add to current event</source>
        <translation>同时加入当前活动</translation>
    </message>
    <message>
        <source>Also add to current lesson</source>
        <translation>同时加入当前课程</translation>
    </message>
    <message>
        <source>Also add to current show</source>
        <translation>同时加入当前演出</translation>
    </message>
    <message>
        <source>Also add to current episode</source>
        <translation>同时加入当前这一集</translation>
    </message>
    <message>
        <source>Take the order of service live from the top and auto-advance through it</source>
        <translation>从头开始将聚会流程上屏，并自动逐项前进</translation>
    </message>
    <message>
        <source>Take the event plan live from the top and auto-advance through it</source>
        <translation>从头开始将活动流程上屏，并自动逐项前进</translation>
    </message>
    <message>
        <source>Take the lesson plan live from the top and auto-advance through it</source>
        <translation>从头开始将课程计划上屏，并自动逐项前进</translation>
    </message>
    <message>
        <source>Take the running order live from the top and auto-advance through it</source>
        <translation>从头开始将节目流程上屏，并自动逐项前进</translation>
    </message>
    <message>
        <source>Take the rundown live from the top and auto-advance through it</source>
        <translation>从头开始将串联单上屏，并自动逐项前进</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>QIV 将在所选时间自动开始播出此聚会流程。</translation>
    </message>
    <message>
        <source>QIV will take this event plan On Air automatically at the chosen time.</source>
        <translation>QIV 将在所选时间自动开始播出此活动流程。</translation>
    </message>
    <message>
        <source>QIV will take this lesson plan On Air automatically at the chosen time.</source>
        <translation>QIV 将在所选时间自动开始播出此课程计划。</translation>
    </message>
    <message>
        <source>QIV will take this running order On Air automatically at the chosen time.</source>
        <translation>QIV 将在所选时间自动开始播出此节目流程。</translation>
    </message>
    <message>
        <source>QIV will take this rundown On Air automatically at the chosen time.</source>
        <translation>QIV 将在所选时间自动开始播出此串联单。</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>教会</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>教育</translation>
    </message>
    <message>
        <source>Stage (theatre)</source>
        <translation>舞台（剧场）</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>广播电视</translation>
    </message>
</context>
<context>
    <name>qiv::NdiSender</name>
    <message>
        <source>NDI runtime not found — install NDI, then relaunch QIV.</source>
        <translation>未找到 NDI 运行库 — 请安装 NDI，然后重新启动 QIV。</translation>
    </message>
    <message>
        <source>NDI sender could not be created.</source>
        <translation>无法创建 NDI 发送端。</translation>
    </message>
    <message>
        <source>NDI sender did not stop cleanly; left running to avoid a crash.</source>
        <translation>NDI 发送端未能正常停止；为避免崩溃，让它继续运行。</translation>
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
        <translation>形状</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Jordan Ellis</source>
        <translation>Jordan Ellis</translation>
    </message>
    <message>
        <source>Senior Pastor</source>
        <translation>主任牧师</translation>
    </message>
    <message>
        <source>Welcome Home</source>
        <translation>欢迎回家</translation>
    </message>
    <message>
        <source>Sunday Service · 10 am</source>
        <translation>主日聚会 · 上午 10 点</translation>
    </message>
    <message>
        <source>Love God</source>
        <translation>爱神</translation>
    </message>
    <message>
        <source>Love people</source>
        <translation>爱人</translation>
    </message>
    <message>
        <source>Serve the city</source>
        <translation>服务城市</translation>
    </message>
    <message>
        <source>Do all the good you can, by all the means you can.</source>
        <translation>尽你所能，用尽一切方法，行一切的善。</translation>
    </message>
    <message>
        <source>Join us after the service for food and friends.</source>
        <translation>聚会后欢迎留下，一起用餐交流。</translation>
    </message>
    <message>
        <source>Sunday · 4 pm · Hall B</source>
        <translation>主日 · 下午 4 点 · B 厅</translation>
    </message>
    <message>
        <source>Thank you for serving</source>
        <translation>感谢你的服事</translation>
    </message>
    <message>
        <source>Verse 1</source>
        <translation>主歌 1</translation>
    </message>
    <message>
        <source>Amazing grace, how sweet the sound</source>
        <translation>奇异恩典，何等甘甜</translation>
    </message>
    <message>
        <source>That saved a wretch like me</source>
        <translation>我罪已得赦免</translation>
    </message>
    <message>
        <source>I once was lost, but now am found</source>
        <translation>前我失丧，今被寻回</translation>
    </message>
    <message>
        <source>For God so loved the world, that he gave his only begotten Son…</source>
        <translation>神爱世人，甚至将他的独生子赐给他们……</translation>
    </message>
</context>
<context>
    <name>qiv::OnboardingDialog</name>
    <message>
        <source>Welcome to QIV Vavozarar</source>
        <translation>欢迎使用 QIV Vavozarar</translation>
    </message>
    <message>
        <source>QIV runs your service — songs, scripture, and sermon — on the audience and stage screens, and can FOLLOW along on its own by listening. This quick tour covers the dashboard&apos;s main areas. You can reopen it any time from Help → Welcome Tour.</source>
        <translation>QIV 在观众屏幕和舞台屏幕上运行你的聚会 — 歌曲、经文和讲道 — 还能通过收听自动“跟随”。这个简短的导览介绍控制面板的主要区域。随时可以从“帮助 → 欢迎导览”重新打开。</translation>
    </message>
    <message>
        <source>Press Ctrl+K any time to open the command palette.</source>
        <translation>随时按 Ctrl+K 打开命令面板。</translation>
    </message>
    <message>
        <source>Library &amp; service plan</source>
        <translation>资源库 &amp; 聚会流程</translation>
    </message>
    <message>
        <source>The left rail is your LIBRARY of songs and scripture. Drag an item — or click the + — to add it to the CUE PLAN (your run sheet, top to bottom). Make a new song with paste-the-lyrics (File → New Song); QIV auto-splits it into Verse / Chorus / Bridge.</source>
        <translation>左侧栏是你的歌曲和经文“资源库”。拖动某项 — 或点击 + — 即可加入“流程单”（你的流程表，从上到下）。通过粘贴歌词新建歌曲（文件 → 新建歌曲）；QIV 会自动拆分为主歌 / 副歌 / 桥段。</translation>
    </message>
    <message>
        <source>Right-click a library song to Edit it, or Import ChordPro / ProRevozoruv / CCLI / QIV V1.</source>
        <translation>右键点击资源库中的歌曲可编辑它，或导入 ChordPro / ProRevozoruv / CCLI / QIV V1。</translation>
    </message>
    <message>
        <source>Going live</source>
        <translation>上屏</translation>
    </message>
    <message>
        <source>Single-click a cue or a slide tile to take it LIVE to the audience instantly. The big PROGRAM monitor on the right shows exactly what the congregation sees. Use CLEAR / BLACK to cut a screen, and AUD / STG to enable each output.</source>
        <translation>单击流程项或幻灯片缩略图，即可立即“上屏”给观众。右侧的大“节目”监看窗口显示的就是会众看到的画面。使用“清除 / 黑屏”切掉屏幕，用“观众 / 舞台”启用各个输出。</translation>
    </message>
    <message>
        <source>The program monitor, NDI feed and recording all mirror the audience theme — what you see is what they get.</source>
        <translation>节目监看、NDI 信号和录制都与观众主题一致 — 你看到的就是他们看到的。</translation>
    </message>
    <message>
        <source>AI auto-follow</source>
        <translation>AI 自动跟随</translation>
    </message>
    <message>
        <source>Press LISTENING to start detection. QIV transcribes the mic and follows along: it matches sung LYRICS to your songs and advances slides, and detects Bible references the moment they&apos;re spoken. It listens on this computer with the built-in English model, or with a Whisper model placed in the models folder; Detection settings name the engine and offer Deepgram (cloud).</source>
        <translation>按“正在收听”开始检测。QIV 会转写麦克风的声音并自动跟随：它将唱出的歌词与你的歌曲匹配并翻动幻灯片，并在有人说出圣经出处时立即识别。它在这台电脑上使用内置英语模型收听，或使用放在 models 文件夹中的 Whisper 模型；“检测设置”中显示所用引擎，并提供 Deepgram（云端）。</translation>
    </message>
    <message>
        <source>Auto mode handles both songs and scripture; switch to SONG or BIBLE to focus one.</source>
        <translation>自动模式同时处理歌曲和经文；切换到“歌曲”或“圣经”可专注其中一项。</translation>
    </message>
    <message>
        <source>Acoustic song ID + tap-to-learn</source>
        <translation>声音识别歌曲 + 点按学习</translation>
    </message>
    <message>
        <source>In Detection settings → Song Bank, add your own recordings so QIV recognizes a song by sound (great for original and studio tracks). To make slides follow one precisely, right-click the song → Learn Timing, play the recording, and tap once at each slide — it then follows itself on playback.</source>
        <translation>在“检测设置 → 歌曲库”中添加你自己的录音，QIV 就能凭声音认出歌曲（非常适合原创和录音室音轨）。要让幻灯片精确跟随某段录音，右键点击歌曲 → 学习时间，播放录音，在每张幻灯片处点按一次 — 之后播放时就会自动跟随。</translation>
    </message>
    <message>
        <source>Live band singing? Lyric-following handles that automatically — no timing needed.</source>
        <translation>乐队现场演唱？歌词跟随会自动处理 — 无需设定时间。</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>经文</translation>
    </message>
    <message>
        <source>Say a reference (&quot;John 3:16&quot;) and it displays; say &quot;verse 10, verse 11&quot; and it advances within the chapter. The BIBLE tab has search, passages and multiple translations.</source>
        <translation>说出出处（“John 3:16”）即可显示；说“verse 10, verse 11”即可在本章内前进。“圣经”标签页提供搜索、段落和多个译本。</translation>
    </message>
    <message>
        <source>Settings → auto-program lets confident references display without a confirm tap.</source>
        <translation>设置 → 自动上屏：让确定的出处无需确认点按就直接显示。</translation>
    </message>
    <message>
        <source>Themes &amp; looks</source>
        <translation>主题 &amp; 外观</translation>
    </message>
    <message>
        <source>Style the audience output in THEME / LOOKS — fonts, colors, backgrounds, alignment — per content type (lyrics vs scripture). A cue can carry its own theme. Right-click the program monitor to pick a neutral backdrop just for your monitor.</source>
        <translation>在“主题 / 外观”中设置观众输出的样式 — 字体、颜色、背景、对齐 — 可按内容类型（歌词或经文）分别设置。流程项可以带有自己的主题。右键点击节目监看窗口，可为你的监看单独选择一个中性背景。</translation>
    </message>
    <message>
        <source>Looks let you switch a whole visual scene (theme + layers) with one click.</source>
        <translation>外观让你一键切换整个视觉场景（主题 + 图层）。</translation>
    </message>
    <message>
        <source>Record &amp; AI sermon notes</source>
        <translation>录制 &amp; AI 讲道笔记</translation>
    </message>
    <message>
        <source>REC captures the sermon: the words, a chapter mark for each cue, and the audio as a WAV from the listening microphone (REC starts listening if it&apos;s off). Right-click REC for &apos;Transcript only&apos; if you don&apos;t need the audio. Afterwards, Past Recordings can export the transcript (TXT/SRT) and generate AI SERMON NOTES — theme, key scriptures, main points and summary — saved as a text file.</source>
        <translation>“录制”会记录讲道：文字、每个流程项的章节标记，以及来自收听麦克风的 WAV 音频（如果收听未开启，“录制”会开启它）。如果不需要音频，右键点击“录制”选择“仅转写文字”。之后可在“过往录制”中导出转写文字（TXT/SRT），并生成 AI 讲道笔记 — 主题、关键经文、要点和摘要 — 保存为文本文件。</translation>
    </message>
    <message>
        <source>The transcript is captured whenever detection is running during a recording.</source>
        <translation>录制期间只要检测在运行，就会记录转写文字。</translation>
    </message>
    <message>
        <source>Outputs, NDI &amp; streaming</source>
        <translation>输出、NDI &amp; 直播</translation>
    </message>
    <message>
        <source>In Screen Setup, map physical displays to outputs (audience / stage). QIV can send the program as NDI to OBS/vMix, record or stream it via RTMP, and take camera / DeckLink SDI / NDI as a video input. Download optional models and Bible packs from Extras Download.</source>
        <translation>在“屏幕设置”中，将实际显示器对应到输出（观众 / 舞台）。QIV 可以将节目以 NDI 送到 OBS/vMix，通过 RTMP 录制或直播，并可将摄像机 / DeckLink SDI / NDI 作为视频输入。可从“附加内容下载”下载可选的模型和圣经包。</translation>
    </message>
    <message>
        <source>No second monitor? Disable an output and QIV previews it internally so you can rehearse.</source>
        <translation>没有第二台显示器？停用一个输出，QIV 会在内部预览它，方便你排练。</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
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
        <translation>开源许可证</translation>
    </message>
    <message>
        <source>QIV Vavozarar includes the following third-party software.</source>
        <translation>QIV Vavozarar 包含以下第三方软件。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>The licence notices are missing from this copy of QIV Vavozarar — reinstall it to restore them.</source>
        <translation>此 QIV Vavozarar 副本缺少许可声明，请重新安装以恢复。</translation>
    </message>
</context>
<context>
    <name>qiv::OperatorVoiceController</name>
    <message>
        <source>Voice commands need on-device Whisper, which this build doesn&apos;t include.</source>
        <translation>语音命令需要本机 Whisper，此版本不包含。</translation>
    </message>
    <message>
        <source>Voice commands need a Whisper model. Choose one in Detection Settings.</source>
        <translation>语音命令需要 Whisper 模型。请在“检测设置”中选择一个。</translation>
    </message>
    <message>
        <source>The voice-command model could not be loaded.</source>
        <translation>无法加载语音命令模型。</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>无法打开用于语音命令的麦克风。请检查是否已连接，并在“检测设置”中选中。</translation>
    </message>
    <message>
        <source>Heard:</source>
        <translation>听到：</translation>
    </message>
</context>
<context>
    <name>qiv::OutputKindLabel</name>
    <message>
        <source>not connected</source>
        <translation>未连接</translation>
    </message>
</context>
<context>
    <name>qiv::OutputPanel</name>
    <message>
        <source>Watch what any screen is sending out. Watching never changes what is live or streamed.</source>
        <translation>查看任意屏幕正在输出的内容。查看绝不会改变现场或直播的内容。</translation>
    </message>
    <message>
        <source>TIMERS</source>
        <translation>计时器</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>宏</translation>
    </message>
    <message>
        <source>LANES</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>流程项</translation>
    </message>
    <message>
        <source>SHOW</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>黑屏</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Stop showing any content — clears slide, media, blanks, and quick screen.</source>
        <translation>停止显示所有内容 — 清除幻灯片、媒体、黑屏和快速屏幕。</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>现场</translation>
    </message>
    <message>
        <source>TAKE</source>
        <translation>切换</translation>
    </message>
    <message>
        <source>Advance to next slide (→)</source>
        <translation>前进到下一张幻灯片（→）</translation>
    </message>
    <message>
        <source>CLEAR TARGETS</source>
        <translation>清除目标</translation>
    </message>
    <message>
        <source>LAYERS</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>TXT</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Hide the slide text on the target output(s). Click again to restore.</source>
        <translation>隐藏目标输出上的幻灯片文字。再次点击恢复。</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>媒体</translation>
    </message>
    <message>
        <source>Clear the media/video layer on the target output(s). Click again to restore.</source>
        <translation>清除目标输出上的媒体/视频图层。再次点击恢复。</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>字幕条</translation>
    </message>
    <message>
        <source>Hide the lower third. Click again to bring it back.</source>
        <translation>隐藏字幕条。再次点击恢复。</translation>
    </message>
    <message>
        <source>ALL CLR</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Clear all content layers at once (slide, media, video, lower third, messages). Tap again to restore.</source>
        <translation>一次清除所有内容图层（幻灯片、媒体、视频、字幕条、消息）。再次点按恢复。</translation>
    </message>
    <message>
        <source>RESTORE</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Hard-disable every %1 output (closes its window). Distinct from CLEAR/BLACK which just blanks the lane.</source>
        <translation>彻底停用所有%1输出（关闭其窗口）。与只是让通道变黑的“清除/黑屏”不同。</translation>
    </message>
    <message>
        <source>Select a song cue to edit lyric presentation.</source>
        <translation>选择一个歌曲流程项来编辑歌词显示。</translation>
    </message>
    <message>
        <source>LYRICS</source>
        <translation>歌词</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Lines per second. 0 leaves it on auto (matcher-driven).</source>
        <translation>每秒行数。0 表示自动（由匹配器驱动）。</translation>
    </message>
    <message>
        <source>Save current state</source>
        <translation>保存当前状态</translation>
    </message>
    <message>
        <source>Capture cursor + look + blank + lane state as a new scene group</source>
        <translation>将光标 + 外观 + 黑屏 + 通道状态保存为新的场景组</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>场景名称</translation>
    </message>
    <message>
        <source>No scene groups defined. Use “Save current state” to capture the live cursor, look, blank, and lane state into a new scene group.</source>
        <translation>还没有定义场景组。使用“保存当前状态”将现场光标、外观、黑屏和通道状态保存为新的场景组。</translation>
    </message>
    <message>
        <source>ROUTE</source>
        <translation>路由</translation>
    </message>
    <message>
        <source>Broadcast to every output (audience + stage)</source>
        <translation>发送到所有输出（观众 + 舞台）</translation>
    </message>
    <message>
        <source>Stage display only — operator → speaker channel</source>
        <translation>仅舞台屏幕 — 操作员 → 讲员频道</translation>
    </message>
    <message>
        <source>Audience only — ticker/announcement on the projector</source>
        <translation>仅观众 — 投影上的滚动字幕/公告</translation>
    </message>
    <message>
        <source>Type a quick screen message…</source>
        <translation>输入快速屏幕消息…</translation>
    </message>
    <message>
        <source>Save current message as a preset</source>
        <translation>将当前消息保存为预设</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>预设名称</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Quick Screen is live</source>
        <translation>快速屏幕正在上屏</translation>
    </message>
    <message>
        <source>PRESETS</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>删除预设</translation>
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
        <translation>空闲</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>（空）</translation>
    </message>
    <message>
        <source>PROGRAM</source>
        <translation>节目</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>节目</translation>
    </message>
    <message>
        <source>SPEAKER TIMER</source>
        <translation>讲员计时器</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>停止计时器</translation>
    </message>
    <message>
        <source>START SPEAKER TIMER</source>
        <translation>开始讲员计时器</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>时长</translation>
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
        <translation>开始</translation>
    </message>
    <message>
        <source>TIMER DISPLAY</source>
        <translation>计时器显示</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>TIME-UP</source>
        <translation>时间到</translation>
    </message>
    <message>
        <source>TIME UP</source>
        <translation>时间到</translation>
    </message>
    <message>
        <source>ROUTE %1</source>
        <translation>路由 %1</translation>
    </message>
    <message>
        <source>CURRENT CUE — AUTO-ADVANCING IN</source>
        <translation>当前流程项 — 自动前进倒计时</translation>
    </message>
    <message>
        <source>CURRENT CUE — manual advance only</source>
        <translation>当前流程项 — 仅手动前进</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>没有流程项在现场</translation>
    </message>
    <message>
        <source>No cues with auto-advance set. Add one in the cue editor (per-cue &quot;Auto Advance&quot; seconds).</source>
        <translation>没有设置自动前进的流程项。请在流程项编辑器中添加（每个流程项的“自动前进”秒数）。</translation>
    </message>
    <message>
        <source>AUTO-ADVANCE CUES</source>
        <translation>自动前进的流程项</translation>
    </message>
    <message>
        <source>TRANSCRIPT</source>
        <translation>转写</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>RE-ID</source>
        <translation>重新识别</translation>
    </message>
    <message>
        <source>TRANSCRIPT IDLE</source>
        <translation>转写空闲</translation>
    </message>
    <message>
        <source>Start detection to see live transcription</source>
        <translation>开始检测即可看到实时转写</translation>
    </message>
    <message>
        <source>Sermon outline, scripture references, key points…</source>
        <translation>讲道大纲、经文出处、要点…</translation>
    </message>
    <message>
        <source>Operator scratchpad — pre-service reminders, cue tweaks, audio notes…</source>
        <translation>操作员便笺 — 聚会前提醒、流程项调整、音频备注…</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>麦克风断开</translation>
    </message>
    <message>
        <source>TRANSCRIPT LIVE</source>
        <translation>实时转写</translation>
    </message>
    <message>
        <source>The detection microphone is gone. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>检测麦克风已断开。恢复之前 QIV 什么也听不到；按“停止”结束收听。</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>正在收听…</translation>
    </message>
    <message>
        <source>Play / pause (Space)</source>
        <translation>播放 / 暂停（空格）</translation>
    </message>
    <message>
        <source>Drag to scrub the live video</source>
        <translation>拖动以定位现场视频</translation>
    </message>
    <message>
        <source>Output volume — click to set. This shows the volume, not the signal level.</source>
        <translation>输出音量 — 点击设置。这里显示的是音量，不是信号电平。</translation>
    </message>
    <message>
        <source>Loop this video</source>
        <translation>循环播放此视频</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>静音 / 取消静音</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1 电平</translation>
    </message>
    <message>
        <source>No zones yet. Open Venues (Ctrl+Shift+V), Initialize a room model, Add Zone, then Switch to this venue.</source>
        <translation>还没有区域。请打开“场地”（Ctrl+Shift+V），初始化房间模型，添加区域，然后切换到此场地。</translation>
    </message>
    <message>
        <source>Slide cuts</source>
        <translation>逐张切换</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>滚动</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>没有声音</translation>
    </message>
    <message numerus="yes">
        <source>Trigger %n action(s)</source>
        <translation>
            <numerusform>触发 %n 个动作</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>%n 个区域</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PastRecordingsDialog</name>
    <message>
        <source>Past Recordings</source>
        <translation>过往录制</translation>
    </message>
    <message>
        <source>PAST RECORDINGS</source>
        <translation>过往录制</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>No recordings yet.</source>
        <translation>还没有录制。</translation>
    </message>
    <message>
        <source>Hit the REC button in the toolbar to start one.</source>
        <translation>点击工具栏中的“录制”按钮开始录制。</translation>
    </message>
    <message>
        <source>No transcript — run detection while recording to capture it.</source>
        <translation>没有转写文字 — 录制时运行检测即可记录。</translation>
    </message>
    <message numerus="yes">
        <source>%n chapter(s)</source>
        <translation>
            <numerusform>%n 个章节</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transcript line(s)</source>
        <translation>
            <numerusform>%n 行转写文字</numerusform>
        </translation>
    </message>
    <message>
        <source>Show the audio in the file manager</source>
        <translation>在文件管理器中显示音频</translation>
    </message>
    <message>
        <source>Transcript-only — no audio file.</source>
        <translation>仅转写文字 — 没有音频文件。</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Export chapter markers as SRT / VTT.</source>
        <translation>将章节标记导出为 SRT / VTT。</translation>
    </message>
    <message>
        <source>No chapter markers — captions would be empty.</source>
        <translation>没有章节标记 — 字幕会是空的。</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>转写文字</translation>
    </message>
    <message>
        <source>Export the full spoken transcript as TXT + SRT.</source>
        <translation>将完整的口语转写导出为 TXT + SRT。</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>正在写入…</translation>
    </message>
    <message>
        <source>AI Notes</source>
        <translation>AI 笔记</translation>
    </message>
    <message>
        <source>Generate structured sermon notes from the transcript with AI, saved as a .txt.</source>
        <translation>用 AI 根据转写文字生成结构化的讲道笔记，保存为 .txt。</translation>
    </message>
    <message>
        <source>Export Recording Captions</source>
        <translation>导出录制字幕</translation>
    </message>
    <message>
        <source>SubRip captions (*.srt);;WebVTT captions (*.vtt)</source>
        <translation>SubRip 字幕 (*.srt);;WebVTT 字幕 (*.vtt)</translation>
    </message>
    <message>
        <source>Captions saved</source>
        <translation>字幕已保存</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <source>Couldn&apos;t write the transcript files.</source>
        <translation>无法写入转写文件。</translation>
    </message>
    <message>
        <source>Transcript saved</source>
        <translation>转写文字已保存</translation>
    </message>
    <message>
        <source>Recording has no captured transcript. Run detection while recording to capture it.</source>
        <translation>此录制没有记录到转写文字。录制时运行检测即可记录。</translation>
    </message>
    <message>
        <source>Sign in to your QIV account to make AI sermon notes.</source>
        <translation>请登录你的 QIV 帐户以生成 AI 讲道笔记。</translation>
    </message>
    <message>
        <source>The recording is too short to make notes from.</source>
        <translation>录制太短，无法生成笔记。</translation>
    </message>
    <message>
        <source>Sign out and sign in again to refresh your QIV account.</source>
        <translation>请退出并重新登录，以刷新你的 QIV 帐户。</translation>
    </message>
    <message>
        <source>Couldn&apos;t make sermon notes. Check your internet connection and try again.</source>
        <translation>无法生成讲道笔记。请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>Something in this recording looked like an instruction to the AI, so the QIV service refused it. If it was ordinary speech, please tell QIV support.</source>
        <translation>此录制中有些内容看起来像是给 AI 的指令，因此 QIV 服务拒绝了它。如果那只是普通讲话，请告诉 QIV 支持。</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make notes right now. Try again in a moment.</source>
        <translation>QIV 服务暂时无法生成笔记。请稍后重试。</translation>
    </message>
    <message>
        <source>SERMON NOTES — %1</source>
        <translation>讲道笔记 — %1</translation>
    </message>
    <message>
        <source>Generated by QIV from the recorded transcript.</source>
        <translation>由 QIV 根据录制的转写文字生成。</translation>
    </message>
    <message>
        <source>Couldn&apos;t save sermon notes: %1</source>
        <translation>无法保存讲道笔记：%1</translation>
    </message>
    <message>
        <source>Sermon notes saved</source>
        <translation>讲道笔记已保存</translation>
    </message>
</context>
<context>
    <name>qiv::PixabayBrowserDialog</name>
    <message>
        <source>Stock Media</source>
        <translation>图库媒体</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Search or pick a category.</source>
        <translation>搜索或选择一个分类。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Pixabay: %1</source>
        <translation>Pixabay：%1</translation>
    </message>
    <message>
        <source>Added to media library: %1</source>
        <translation>已添加到媒体库：%1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>正在搜索…</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>没有结果。</translation>
    </message>
    <message>
        <source>Can&apos;t create %1</source>
        <translation>无法创建 %1</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>正在下载…</translation>
    </message>
    <message>
        <source>STOCK MEDIA · PIXABAY</source>
        <translation>图库媒体 · PIXABAY</translation>
    </message>
    <message>
        <source>Stock media needs a Pixabay API key. Add it as %1 (or the QIV_PIXABAY_KEY env var) — get a free key at %2.</source>
        <translation>图库媒体需要 Pixabay API 密钥。请将其添加为 %1（或设置环境变量 QIV_PIXABAY_KEY）——可在 %2 免费获取密钥。</translation>
    </message>
    <message numerus="yes">
        <source>%n results — click to add to the media library.</source>
        <translation>
            <numerusform>%n 个结果 — 点击即可添加到媒体库。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PlanningCenterDialog</name>
    <message>
        <source>Import from Planning Center</source>
        <translation>从 Planning Center 导入</translation>
    </message>
    <message>
        <source>Pull a plan&apos;s order of service in as cues. Read-only — nothing is written back to Planning Center.</source>
        <translation>将某个计划的聚会流程导入为流程项。只读 — 不会向 Planning Center 写回任何内容。</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>已连接到 Planning Center</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Connect Planning Center</source>
        <translation>连接 Planning Center</translation>
    </message>
    <message>
        <source>Sign in with Planning Center in your browser, then return to QIV. Nothing is stored but a revocable access token.</source>
        <translation>在浏览器中登录 Planning Center，然后返回 QIV。除了一个可撤销的访问令牌之外，不保存任何内容。</translation>
    </message>
    <message>
        <source>USE A PERSONAL ACCESS TOKEN INSTEAD</source>
        <translation>改用个人访问令牌</translation>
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
        <translation>使用令牌</translation>
    </message>
    <message>
        <source>Generate a token →</source>
        <translation>生成令牌 →</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>聚会</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>流程</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Import Plan</source>
        <translation>导入计划</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>正在连接…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Loading plans…</source>
        <translation>正在加载计划…</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>正在导入…</translation>
    </message>
    <message>
        <source>Waiting for the browser…</source>
        <translation>正在等待浏览器…</translation>
    </message>
    <message>
        <source>The App ID and Secret couldn&apos;t be kept on this computer.</source>
        <translation>无法在这台电脑上保存 App ID 和 Secret。</translation>
    </message>
    <message numerus="yes">
        <source>%n service type(s)</source>
        <translation>
            <numerusform>%n 种聚会类型</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plan(s)</source>
        <translation>
            <numerusform>%n 个计划</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n item(s) as a new plan.</source>
        <translation>
            <numerusform>已将 %n 个项目导入为新计划。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PowerPointImporter</name>
    <message>
        <source>Couldn&apos;t open the .pptx.</source>
        <translation>无法打开该 .pptx。</translation>
    </message>
    <message>
        <source>No slides found in the .pptx.</source>
        <translation>该 .pptx 中没有找到幻灯片。</translation>
    </message>
    <message>
        <source>Slide %1: %2</source>
        <translation>幻灯片 %1：%2</translation>
    </message>
</context>
<context>
    <name>qiv::PreachingManagerDialog</name>
    <message>
        <source>Preaching Manager</source>
        <translation>讲道管理</translation>
    </message>
    <message>
        <source>PREACHING MANAGER</source>
        <translation>讲道管理</translation>
    </message>
    <message>
        <source>OUTLINE</source>
        <translation>大纲</translation>
    </message>
    <message>
        <source>AI ASSIST</source>
        <translation>AI 协助</translation>
    </message>
    <message>
        <source>Outline, scripture references, key points. Saved to the presentation file.</source>
        <translation>大纲、经文出处、要点。保存在演示文件中。</translation>
    </message>
    <message>
        <source>Anthropic-assisted outline expansion. Sends only what you type below; nothing else.</source>
        <translation>由 Anthropic 协助扩展大纲。只发送你在下方输入的内容，别无其他。</translation>
    </message>
    <message>
        <source>e.g. Hebrews 11:1-3</source>
        <translation>例如：希伯来书 11:1-3</translation>
    </message>
    <message>
        <source>SCRIPTURE / TEXT</source>
        <translation>经文 / 文本</translation>
    </message>
    <message>
        <source>e.g. faith as confidence</source>
        <translation>例如：信心就是确信</translation>
    </message>
    <message>
        <source>ANGLE / THEME</source>
        <translation>角度 / 主题</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Append to outline</source>
        <translation>追加到大纲</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>qiv::PreferencesDialog</name>
    <message numerus="yes">
        <source>%n chapter(s) from online Bibles are saved on this computer (%1).</source>
        <translation>
            <numerusform>这台电脑上保存了 %n 个在线圣经章节（%1）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This deletes the %n chapter(s) (%1) saved from online Bibles such as NIV or ESV. Bibles that came with QIV or that you downloaded stay. A deleted chapter downloads again the next time you open it.</source>
        <translation>
            <numerusform>这会删除从 NIV 或 ESV 等在线圣经保存的 %n 个章节（%1）。QIV 自带的圣经或你下载的圣经会保留。删除的章节下次打开时会重新下载。</numerusform>
        </translation>
    </message>
    <message>
        <source>Shared Library</source>
        <translation>共享资源库</translation>
    </message>
    <message>
        <source>Each computer keeps its own screens and audio devices for a venue. Pictures and videos aren&apos;t shared yet: they stay on each computer.</source>
        <translation>每台电脑为场地保留自己的屏幕和音频设备。图片和视频暂不共享：它们保留在各自的电脑上。</translation>
    </message>
    <message>
        <source>Sync this computer&apos;s library</source>
        <translation>同步这台电脑的资源库</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>立即同步</translation>
    </message>
    <message>
        <source>It never syncs during a service: it waits until the service ends.</source>
        <translation>聚会期间绝不同步：会等到聚会结束。</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>PREFERENCES</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>圣经</translation>
    </message>
    <message>
        <source>ATEM</source>
        <translation>ATEM</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>检测</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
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
        <translation>显示高级选项</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>qiv::PresentationDialog</name>
    <message>
        <source>Edit Presentation</source>
        <translation>编辑演示</translation>
    </message>
    <message>
        <source>New Presentation</source>
        <translation>新建演示</translation>
    </message>
    <message>
        <source>EDIT PRESENTATION</source>
        <translation>编辑演示</translation>
    </message>
    <message>
        <source>NEW PRESENTATION</source>
        <translation>新建演示</translation>
    </message>
    <message>
        <source>Updates Library + placed cues</source>
        <translation>更新资源库及已放置的流程项</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>已保存到资源库</translation>
    </message>
    <message>
        <source>Presentation title</source>
        <translation>演示标题</translation>
    </message>
    <message>
        <source>Add Slide</source>
        <translation>添加幻灯片</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>保存更改</translation>
    </message>
    <message>
        <source>Add Presentation</source>
        <translation>添加演示</translation>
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
        <translation>移除幻灯片</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>这张幻灯片是一张图片。图片保持不变；你可以添加讲员备注。</translation>
    </message>
    <message>
        <source>Words on screen</source>
        <translation>屏幕上的文字</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>讲员备注</translation>
    </message>
    <message>
        <source>SLIDE %1</source>
        <translation>幻灯片 %1</translation>
    </message>
</context>
<context>
    <name>qiv::PresetNames</name>
    <message>
        <source>Clean Text</source>
        <translation>简洁文字</translation>
    </message>
    <message>
        <source>Solid Band</source>
        <translation>实色条带</translation>
    </message>
    <message>
        <source>Gradient Fade</source>
        <translation>渐变淡出</translation>
    </message>
    <message>
        <source>Parallel Lines</source>
        <translation>平行线</translation>
    </message>
    <message>
        <source>Rise &amp; Reveal</source>
        <translation>上升展现</translation>
    </message>
    <message>
        <source>Word by Word</source>
        <translation>逐词</translation>
    </message>
    <message>
        <source>Accent Wipe</source>
        <translation>强调擦除</translation>
    </message>
    <message>
        <source>Lines Draw Out</source>
        <translation>线条延展</translation>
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
        <translation>从左侧滑入</translation>
    </message>
    <message>
        <source>Slide from right</source>
        <translation>从右侧滑入</translation>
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
        <translation>向上浮现</translation>
    </message>
    <message>
        <source>Emerge downward</source>
        <translation>向下浮现</translation>
    </message>
    <message>
        <source>Emerge rightward</source>
        <translation>向右浮现</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>弹出</translation>
    </message>
    <message>
        <source>Grow from centre</source>
        <translation>从中心放大</translation>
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
        <translation>向下沉没</translation>
    </message>
    <message>
        <source>Sink upward</source>
        <translation>向上沉没</translation>
    </message>
    <message>
        <source>Sink leftward</source>
        <translation>向左沉没</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Blur out</source>
        <translation>模糊消失</translation>
    </message>
    <message>
        <source>Reference Tab</source>
        <translation>经文标签页</translation>
    </message>
    <message>
        <source>Quote Card</source>
        <translation>引文卡片</translation>
    </message>
    <message>
        <source>Wide Band</source>
        <translation>宽条带</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>极简</translation>
    </message>
    <message>
        <source>Tab Drop</source>
        <translation>标签落下</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>打字机</translation>
    </message>
    <message>
        <source>Ribbon Unfold</source>
        <translation>丝带展开</translation>
    </message>
    <message>
        <source>Reference First</source>
        <translation>经文出处在前</translation>
    </message>
    <message>
        <source>Classic Bar</source>
        <translation>经典横条</translation>
    </message>
    <message>
        <source>Full-Width Band</source>
        <translation>全宽条带</translation>
    </message>
    <message>
        <source>Name Bug</source>
        <translation>姓名牌</translation>
    </message>
    <message>
        <source>Centered Card</source>
        <translation>居中卡片</translation>
    </message>
    <message>
        <source>Wipe Bar</source>
        <translation>擦除横条</translation>
    </message>
    <message>
        <source>Line Draw</source>
        <translation>线条绘制</translation>
    </message>
    <message>
        <source>Split Bar</source>
        <translation>分割横条</translation>
    </message>
    <message>
        <source>Glass Panel</source>
        <translation>玻璃面板</translation>
    </message>
    <message>
        <source>Kinetic Type</source>
        <translation>动态文字</translation>
    </message>
    <message>
        <source>Scripture Tag</source>
        <translation>经文标签</translation>
    </message>
    <message>
        <source>Social Handle</source>
        <translation>社交账号</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>滚动字幕</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruv6Importer</name>
    <message>
        <source>Couldn&apos;t read %1 as text.</source>
        <translation>无法将 %1 作为文本读取。</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv 6 document QIV can read.</source>
        <translation>不是 QIV 能读取的 ProRevozoruv 6 文档。</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvPlaylist</name>
    <message>
        <source>Could not open %1</source>
        <translation>无法打开 %1</translation>
    </message>
    <message>
        <source>That .proPlaylist has no playlist data inside it.</source>
        <translation>该 .proPlaylist 中没有播放列表数据。</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (unreadable).</source>
        <translation>不是 ProRevozoruv 播放列表（无法读取）。</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (no root).</source>
        <translation>不是 ProRevozoruv 播放列表（没有根节点）。</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvTheme</name>
    <message>
        <source>Could not open %1</source>
        <translation>无法打开 %1</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv theme (unreadable).</source>
        <translation>不是 ProRevozoruv 主题（无法读取）。</translation>
    </message>
    <message>
        <source>No text elements in that theme.</source>
        <translation>该主题中没有文字元素。</translation>
    </message>
</context>
<context>
    <name>qiv::ProgramChapters</name>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>qiv::ProgramRecorder</name>
    <message>
        <source>Recording didn&apos;t start: %1</source>
        <translation>录制没有开始：%1</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>没有录制器</translation>
    </message>
    <message>
        <source>The recording couldn&apos;t be finished: %1</source>
        <translation>录制无法完成：%1</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full.</source>
        <translation>录制已停止：录制所用磁盘已满。</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes.</source>
        <translation>录制已停止：录制所用磁盘无法再写入。</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. The file is saved up to %1.</source>
        <translation>录制已停止：录制所用磁盘已满。文件已保存到 %1。</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. The file is saved up to %1.</source>
        <translation>录制已停止：录制所用磁盘无法再写入。文件已保存到 %1。</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. Nothing of it could be saved.</source>
        <translation>录制已停止：录制所用磁盘已满。录制内容一点也没能保存。</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. Nothing of it could be saved.</source>
        <translation>录制已停止：录制所用磁盘无法再写入。录制内容一点也没能保存。</translation>
    </message>
</context>
<context>
    <name>qiv::PropOverlayEditorDialog</name>
    <message>
        <source>Logo / Watermark</source>
        <translation>标志 / 水印</translation>
    </message>
    <message>
        <source>LOGO / WATERMARK</source>
        <translation>标志 / 水印</translation>
    </message>
    <message>
        <source>Show on output</source>
        <translation>在输出上显示</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>未选择图片</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>选择图片…</translation>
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
        <translation>边距</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Choose Logo Image</source>
        <translation>选择标志图片</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp)</source>
        <translation>图片 (*.png *.jpg *.jpeg *.gif *.bmp)</translation>
    </message>
</context>
<context>
    <name>qiv::QivDocumentIO</name>
    <message>
        <source>Imported “%1” to the running order</source>
        <translation>已将“%1”导入流程</translation>
    </message>
    <message>
        <source>Imported “%1” to the Library</source>
        <translation>已将“%1”导入资源库</translation>
    </message>
    <message>
        <source>“%1” has no songs QIV could read</source>
        <translation>“%1”中没有 QIV 能读取的歌曲</translation>
    </message>
    <message>
        <source>Imported theme “%1”</source>
        <translation>已导入主题“%1”</translation>
    </message>
    <message>
        <source>Imported %1 · %2 · %3 from %4</source>
        <translation>已从 %4 导入 %1 · %2 · %3</translation>
    </message>
    <message>
        <source>Current Service</source>
        <translation>当前聚会</translation>
    </message>
    <message>
        <source>The running order at backup time</source>
        <translation>备份时的流程</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 to Documents › QIV Vavozarar</source>
        <translation>已将 %1 · %2 · %3 备份到“文档 › QIV Vavozarar”</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 · %4 to Documents › QIV Vavozarar</source>
        <translation>已将 %1 · %2 · %3 · %4 备份到“文档 › QIV Vavozarar”</translation>
    </message>
    <message>
        <source>%1 — %2 couldn&apos;t be written</source>
        <translation>%1 — %2 无法写入</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a staging folder</source>
        <translation>无法创建暂存文件夹</translation>
    </message>
    <message>
        <source>a licensed translation</source>
        <translation>授权译本</translation>
    </message>
    <message>
        <source>[%1 — licensed translation; text not exported. Open this item in QIV Vavozarar to display the text.]</source>
        <translation>[%1 — 授权译本；文本未导出。请在 QIV Vavozarar 中打开此项以显示文本。]</translation>
    </message>
    <message numerus="yes">
        <source>Imported service “%1” · %n song(s)</source>
        <translation>
            <numerusform>已导入聚会“%1” · %n 首歌曲</numerusform>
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
            <numerusform>%n 个主题</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s)</source>
        <translation>
            <numerusform>%n 场聚会</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>%n 个演示文稿</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::QuickScreensDialog</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>快速屏幕</translation>
    </message>
    <message>
        <source>QUICK SCREEN</source>
        <translation>快速屏幕</translation>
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
        <translation>观众</translation>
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
        <translation>在上方输入一条消息，即可开始记录最近消息。</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>清除屏幕</translation>
    </message>
    <message>
        <source>Push to audience</source>
        <translation>推送到观众</translation>
    </message>
    <message>
        <source>Push to stage</source>
        <translation>推送到舞台</translation>
    </message>
    <message>
        <source>Push to all screens</source>
        <translation>推送到所有屏幕</translation>
    </message>
</context>
<context>
    <name>qiv::ReadingPlansDialog</name>
    <message>
        <source>Reading Plans</source>
        <translation>读经计划</translation>
    </message>
    <message>
        <source>READING PLANS</source>
        <translation>读经计划</translation>
    </message>
    <message>
        <source>Bible in a Year</source>
        <translation>一年读完圣经</translation>
    </message>
    <message>
        <source>Tandem</source>
        <translation>双线并读</translation>
    </message>
    <message>
        <source>Psalms &amp; Proverbs (30-day)</source>
        <translation>诗篇 &amp; 箴言（30 天）</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>TODAY · DAY %1</source>
        <translation>今天 · 第 %1 天</translation>
    </message>
    <message>
        <source>Added ✓</source>
        <translation>已添加 ✓</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Add cue</source>
        <translation>添加流程项</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingExtrasSection</name>
    <message>
        <source>Save to</source>
        <translation>保存到</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>使用默认</translation>
    </message>
    <message>
        <source>The chosen folder can&apos;t be reached (is the drive plugged in?). Recordings go to the default folder until it is back.</source>
        <translation>无法访问所选文件夹（磁盘是否已接上？）。恢复之前录制会保存到默认文件夹。</translation>
    </message>
    <message>
        <source>Split files</source>
        <translation>分割文件</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>By size</source>
        <translation>按大小</translation>
    </message>
    <message>
        <source>By length</source>
        <translation>按时长</translation>
    </message>
    <message>
        <source>A long recording is saved as several files, one after another, with nothing lost between them.</source>
        <translation>长录制会依次保存为多个文件，文件之间不会丢失任何内容。</translation>
    </message>
    <message>
        <source>Also record each screen (ISO)</source>
        <translation>同时录制每个屏幕（ISO）</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>使用此文件夹</translation>
    </message>
    <message>
        <source>No screens set up yet.</source>
        <translation>还没有设置屏幕。</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>QIV Recordings (default)</source>
        <translation>QIV 录制（默认）</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n screen(s), each to its own file.</source>
        <translation>
            <numerusform>正在录制 %n 个屏幕，各自保存为单独的文件。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n screen file(s).</source>
        <translation>
            <numerusform>已保存 %n 个屏幕文件。</numerusform>
        </translation>
    </message>
    <message>
        <source>Starts and stops with Record Program. Every file begins on the same frame.</source>
        <translation>与“录制节目”同时开始和停止。每个文件都从同一帧开始。</translation>
    </message>
    <message numerus="yes">
        <source>The last recording was saved as %n files.</source>
        <translation>
            <numerusform>上次录制已保存为 %n 个文件。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracks</name>
    <message>
        <source>the separate audio tracks did not open</source>
        <translation>单独的音轨没有打开</translation>
    </message>
    <message>
        <source>couldn&apos;t put the chaptered file in place</source>
        <translation>无法放置带章节的文件</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file for chapters</source>
        <translation>无法重新打开文件以写入章节</translation>
    </message>
    <message>
        <source>couldn&apos;t read the file for chapters</source>
        <translation>无法读取文件以写入章节</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the chaptered file</source>
        <translation>无法准备带章节的文件</translation>
    </message>
    <message>
        <source>couldn&apos;t copy the streams</source>
        <translation>无法复制数据流</translation>
    </message>
    <message>
        <source>couldn&apos;t write the chaptered file</source>
        <translation>无法写入带章节的文件</translation>
    </message>
    <message>
        <source>couldn&apos;t start the chaptered file</source>
        <translation>无法开始写入带章节的文件</translation>
    </message>
    <message>
        <source>couldn&apos;t finish the chaptered file</source>
        <translation>无法完成带章节的文件</translation>
    </message>
    <message>
        <source>the parts of the recording don&apos;t match</source>
        <translation>录制的各部分不一致</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracksSection</name>
    <message>
        <source>Separate audio tracks</source>
        <translation>单独的音轨</translation>
    </message>
    <message>
        <source>Track 1 the program mix, track 2 the microphone alone, track 3 QIV’s sound alone — for editing afterwards. Players play track 1. Recordings mark a chapter at every cue.</source>
        <translation>音轨 1 为节目混音，音轨 2 只有麦克风，音轨 3 只有 QIV 的声音 — 供后期编辑使用。播放器播放音轨 1。录制会在每个流程项处标记一个章节。</translation>
    </message>
</context>
<context>
    <name>qiv::ReferenceScannerDialog</name>
    <message>
        <source>Drop a bulletin image here or pick a file.</source>
        <translation>将程序单图片拖到这里，或选择一个文件。</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>出处扫描器</translation>
    </message>
    <message>
        <source>Pick image…</source>
        <translation>选择图片…</translation>
    </message>
    <message>
        <source>Paste text instead</source>
        <translation>改为粘贴文字</translation>
    </message>
    <message>
        <source>Paste or type the bulletin text — references are detected as you edit.</source>
        <translation>粘贴或输入程序单上的文字 — 编辑时会自动识别出处。</translation>
    </message>
    <message numerus="yes">
        <source>%n REF(S) DETECTED</source>
        <translation>
            <numerusform>检测到 %n 处出处</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick different…</source>
        <translation>另选…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Pick image</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</source>
        <translation>图片 (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the image.</source>
        <translation>无法读取该图片。</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>正在扫描…</translation>
    </message>
    <message>
        <source>This computer can&apos;t read text from pictures: no text recognition language is installed. Install the Tesseract language data (the tesseract-ocr-eng package, or the one for your language), or paste the bulletin&apos;s text below.</source>
        <translation>这台电脑无法读取图片中的文字：没有安装文字识别语言。请安装 Tesseract 语言数据（tesseract-ocr-eng 软件包，或你的语言对应的软件包），或在下方粘贴程序单的文字。</translation>
    </message>
    <message>
        <source>Add as scripture cue</source>
        <translation>添加为经文流程项</translation>
    </message>
    <message>
        <source>REFERENCE SCANNER</source>
        <translation>出处扫描器</translation>
    </message>
    <message>
        <source>RECOGNIZED TEXT</source>
        <translation>识别的文字</translation>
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
        <translation>（没有现场流程项）</translation>
    </message>
    <message>
        <source>Add section</source>
        <translation>添加段落</translation>
    </message>
    <message>
        <source>Changes save as you type.</source>
        <translation>输入时自动保存更改。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>段落标签</translation>
    </message>
    <message>
        <source>Delete this section</source>
        <translation>删除此段落</translation>
    </message>
</context>
<context>
    <name>qiv::RemoteApprovalBanner</name>
    <message>
        <source>Every phone that waits is listed in Preferences › Network.</source>
        <translation>所有等待中的手机都列在“首选项 › 网络”中。</translation>
    </message>
    <message>
        <source>PHONE REMOTE</source>
        <translation>手机遥控</translation>
    </message>
    <message>
        <source>Until you answer, it can do nothing.</source>
        <translation>在你回应之前，它什么也做不了。</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允许</translation>
    </message>
    <message>
        <source>Allow ‘%1’ to control QIV?</source>
        <translation>允许“%1”控制 QIV 吗？</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>还有 %1 个</translation>
    </message>
</context>
<context>
    <name>qiv::RemotePhonesPanel</name>
    <message>
        <source>Phone remote</source>
        <translation>手机遥控</translation>
    </message>
    <message>
        <source>Let phones connect (QIV Vavozarar Remote)</source>
        <translation>允许手机连接（QIV Vavozarar Remote）</translation>
    </message>
    <message>
        <source>Off closes every phone’s connection.</source>
        <translation>关闭会断开所有手机的连接。</translation>
    </message>
    <message>
        <source>Approve new phones automatically</source>
        <translation>自动批准新手机</translation>
    </message>
    <message>
        <source>Any phone on this network could then control QIV.</source>
        <translation>这样此网络上的任何手机都能控制 QIV。</translation>
    </message>
    <message>
        <source>A phone is recognised by its network address — if it gets a new one, it asks again.</source>
        <translation>手机按其网络地址识别 — 如果地址变了，它会再次请求。</translation>
    </message>
    <message>
        <source>Waiting for approval</source>
        <translation>等待批准</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允许</translation>
    </message>
    <message>
        <source>Approved phones</source>
        <translation>已批准的手机</translation>
    </message>
    <message>
        <source>No phones approved yet.</source>
        <translation>还没有批准任何手机。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Turned away this session</source>
        <translation>本次已拒绝</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvEngine</name>
    <message>
        <source>Lower Third — Static</source>
        <translation>字幕条 — 静态</translation>
    </message>
    <message>
        <source>Lower Third — Animated</source>
        <translation>字幕条 — 动画</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvWindow</name>
    <message>
        <source>Vavozarar View</source>
        <translation>Vavozarar 视图</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>The audience screen is black.</source>
        <translation>观众屏幕是黑屏。</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>讲员备注</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一张</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Follow by voice</source>
        <translation>语音跟随</translation>
    </message>
    <message>
        <source>Advance the slides as you talk through your notes. Start listening first.</source>
        <translation>边讲笔记边自动翻动幻灯片。请先开始收听。</translation>
    </message>
    <message>
        <source>Notes size</source>
        <translation>备注字号</translation>
    </message>
    <message>
        <source>Smaller notes</source>
        <translation>缩小备注</translation>
    </message>
    <message>
        <source>Larger notes</source>
        <translation>放大备注</translation>
    </message>
    <message>
        <source>Nothing on screen</source>
        <translation>屏幕上没有内容</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>第 %1 张，共 %2 张</translation>
    </message>
    <message>
        <source>No notes for this slide.</source>
        <translation>这张幻灯片没有备注。</translation>
    </message>
    <message>
        <source>SEARCHING</source>
        <translation>正在查找</translation>
    </message>
    <message>
        <source>FOLLOWING</source>
        <translation>正在跟随</translation>
    </message>
    <message>
        <source>OFF SCRIPT</source>
        <translation>偏离讲稿</translation>
    </message>
    <message>
        <source>No timer running</source>
        <translation>没有正在运行的计时器</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>超时 %1</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>%1 后下一项</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpDestination</name>
    <message>
        <source>the server refused the stream — check the stream key</source>
        <translation>服务器拒绝了串流 — 请检查串流密钥</translation>
    </message>
    <message>
        <source>the WHIP server refused the stream or the WebRTC connection failed — check the address and token</source>
        <translation>WHIP 服务器拒绝了串流，或 WebRTC 连接失败 — 请检查地址和令牌</translation>
    </message>
    <message>
        <source>the server refused the stream</source>
        <translation>服务器拒绝了串流</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>此版本的 FFmpeg 不支持 SRT（需要用 libsrt 重新编译）</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no WHIP (it needs rebuilding with the whip muxer)</source>
        <translation>此版本的 FFmpeg 不支持 WHIP（需要用 whip 封装器重新编译）</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the stream</source>
        <translation>无法准备串流</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>视频设置失败</translation>
    </message>
    <message>
        <source>audio setup failed</source>
        <translation>音频设置失败</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>已放弃重新连接</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpStreamOutput</name>
    <message>
        <source>no %1 encoder opened on this PC (%2)</source>
        <translation>这台电脑上没有可打开的 %1 编码器（%2）</translation>
    </message>
    <message>
        <source>Destination %1</source>
        <translation>直播目标 %1</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — RTMP here carries H.264 only; give this destination its own H.264 output</source>
        <translation>该目标不接受此编码 — 这里的 RTMP 只承载 H.264；请给此目标单独的 H.264 输出</translation>
    </message>
    <message>
        <source>this PC couldn&apos;t start its encoder — %1</source>
        <translation>这台电脑无法启动其编码器 — %1</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no Opus encoder for WHIP</source>
        <translation>此版本的 FFmpeg 没有用于 WHIP 的 Opus 编码器</translation>
    </message>
</context>
<context>
    <name>qiv::SceneGoLiveQuestion</name>
    <message>
        <source>Go live now?</source>
        <translation>现在开始直播吗？</translation>
    </message>
    <message>
        <source>Scene “%1” has switched. Going live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>场景“%1”已切换。开始直播将使用“直播”面板中的目标和设置。</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>暂不</translation>
    </message>
</context>
<context>
    <name>qiv::ScreenSetupDialog</name>
    <message>
        <source>Stage Layout</source>
        <translation>舞台布局</translation>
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
        <translation>请先在“耳机”一行中选择你的耳机。</translation>
    </message>
    <message>
        <source>The headphones aren’t connected — plug them in, or pick them again in the Headphones row.</source>
        <translation>耳机未连接 — 请插上耳机，或在“耳机”一行中重新选择。</translation>
    </message>
    <message>
        <source>The headphones’ outputs are taken by %1 — move it to another output.</source>
        <translation>耳机的输出被 %1 占用 — 请将其移到其他输出。</translation>
    </message>
    <message>
        <source>The headphones aren’t routed yet — pick their device and free outputs first.</source>
        <translation>耳机尚未路由 — 请先选择其设备和空闲的输出。</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>耳机</translation>
    </message>
    <message>
        <source>Front-of-house</source>
        <translation>主扩声</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>舞台返听</translation>
    </message>
    <message>
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Screen Setup</source>
        <translation>屏幕设置</translation>
    </message>
    <message>
        <source>Assign each output to a physical display, or leave unassigned to run windowed.</source>
        <translation>将每个输出分配给一台实际显示器，或保持未分配以窗口方式运行。</translation>
    </message>
    <message>
        <source>Identify: Screens</source>
        <translation>识别：屏幕</translation>
    </message>
    <message>
        <source>Flash a number on each connected display.</source>
        <translation>在每台已连接的显示器上闪现一个编号。</translation>
    </message>
    <message>
        <source>Identify: Outputs</source>
        <translation>识别：输出</translation>
    </message>
    <message>
        <source>Flash each assigned output&apos;s role on its display.</source>
        <translation>在显示器上闪现每个已分配输出的角色。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Click to choose where this screen goes</source>
        <translation>点击选择此屏幕的去向</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示器</translation>
    </message>
    <message>
        <source> · primary</source>
        <translation> · 主显示器</translation>
    </message>
    <message>
        <source>  ADVANCED — RENDERER · NDI</source>
        <translation>  高级 — 渲染器 · NDI</translation>
    </message>
    <message>
        <source>Out %1</source>
        <translation>输出 %1</translation>
    </message>
    <message>
        <source>Which outputs of the device this feed uses</source>
        <translation>此信号使用设备的哪些输出</translation>
    </message>
    <message>
        <source>Stereo pair</source>
        <translation>立体声对</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>单声道</translation>
    </message>
    <message>
        <source>Test tone</source>
        <translation>测试音</translation>
    </message>
    <message>
        <source>Plays a 2-second 1 kHz tone on these outputs only, so you can hear where they go.</source>
        <translation>只在这些输出上播放 2 秒的 1 kHz 测试音，方便你听出它们通往哪里。</translation>
    </message>
    <message>
        <source>That output isn’t routed yet — pick a device and free outputs first.</source>
        <translation>该输出尚未路由 — 请先选择设备和空闲的输出。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Test voice</source>
        <translation>测试人声</translation>
    </message>
    <message>
        <source>OUTPUT ROUTING</source>
        <translation>输出路由</translation>
    </message>
    <message>
        <source>Spatial Audio</source>
        <translation>空间音频</translation>
    </message>
    <message>
        <source>Hear the service in headphones as if you were in the room. The speakers aren&apos;t affected.</source>
        <translation>戴上耳机就像身在会场中聆听聚会。不影响音箱。</translation>
    </message>
    <message>
        <source>Assigned device not connected</source>
        <translation>已分配的设备未连接</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>Congregation speakers — media and video audio.</source>
        <translation>会众音箱 — 媒体和视频的声音。</translation>
    </message>
    <message>
        <source>Stage wedge / IEM feed. The same cue, its own device.</source>
        <translation>舞台返听音箱 / 入耳监听信号。同一流程项，独立的设备。</translation>
    </message>
    <message>
        <source>Where the spatial mix plays</source>
        <translation>空间混音在哪里播放</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>No device</source>
        <translation>无设备</translation>
    </message>
    <message>
        <source>In the headphones:</source>
        <translation>在耳机中：</translation>
    </message>
    <message>
        <source>Choose where this language sounds in the headphones</source>
        <translation>选择这种语言在耳机中的方位</translation>
    </message>
    <message>
        <source>Plays a short sound in the headphones from where the slider points. Move the slider while it plays.</source>
        <translation>在耳机中从滑块所指的方向播放一段短声音。播放时可以移动滑块。</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
    <message>
        <source>Language code (es, fr, yo…)</source>
        <translation>语言代码（es、fr、yo…）</translation>
    </message>
    <message>
        <source>Add language</source>
        <translation>添加语言</translation>
    </message>
    <message>
        <source>Use a language code: letters, digits and “-”, at most 16.</source>
        <translation>请使用语言代码：字母、数字和“-”，最多 16 个字符。</translation>
    </message>
    <message>
        <source>%1 is already listed.</source>
        <translation>%1 已在列表中。</translation>
    </message>
    <message>
        <source>Routing only — QIV does not record an interpreter&apos;s microphone.</source>
        <translation>仅路由 — QIV 不录制翻译员的麦克风。</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>舞台</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>观众</translation>
    </message>
    <message>
        <source>Windowed — no display assigned</source>
        <translation>窗口 — 未分配显示器</translation>
    </message>
    <message>
        <source>Remove this output</source>
        <translation>移除此输出</translation>
    </message>
    <message>
        <source>Screen Color</source>
        <translation>屏幕颜色</translation>
    </message>
    <message>
        <source>NDI — “%1” on the network</source>
        <translation>NDI — 网络上的“%1”</translation>
    </message>
    <message>
        <source>Spout — “%1” on this PC</source>
        <translation>Spout — 这台电脑上的“%1”</translation>
    </message>
    <message>
        <source>Not in use — nothing opens</source>
        <translation>未使用 — 不打开任何窗口</translation>
    </message>
    <message>
        <source>Windowed — a window on this PC</source>
        <translation>窗口 — 这台电脑上的一个窗口</translation>
    </message>
    <message>
        <source>Spout — share with apps on this PC</source>
        <translation>Spout — 与这台电脑上的应用共享</translation>
    </message>
    <message>
        <source>NDI — send over the network</source>
        <translation>NDI — 通过网络发送</translation>
    </message>
    <message>
        <source>TRANSPARENCY</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>An ordinary feed draws on black, which a switcher cannot key. Sent with transparency, whatever this screen&apos;s Look does not draw comes through clear, so the switcher lays it over camera.</source>
        <translation>普通信号绘制在黑色上，切换台无法抠像。带透明发送时，此屏幕的外观没有绘制的部分都是透明的，切换台就能把它叠加在摄像机画面上。</translation>
    </message>
    <message>
        <source>Off — draw on black</source>
        <translation>关 — 绘制在黑色上</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>直接 Alpha</translation>
    </message>
    <message>
        <source>Premultiplied</source>
        <translation>预乘 Alpha</translation>
    </message>
    <message>
        <source>Most NDI receivers expect Straight. Choose Premultiplied only if yours asks for it — soft edges will key too dark otherwise.</source>
        <translation>大多数 NDI 接收端需要“直接 Alpha”。只有你的接收端要求时才选择“预乘 Alpha”— 否则柔和边缘抠出来会太暗。</translation>
    </message>
    <message>
        <source>Send audio</source>
        <translation>发送音频</translation>
    </message>
    <message>
        <source>Carries the program sound with this screen — QIV’s sound and the stream input, as the Stream panel mixes them.</source>
        <translation>随此屏幕一起传送节目声音 — 即 QIV 的声音和直播输入，按“直播”面板的混音。</translation>
    </message>
    <message>
        <source>Follow the live layout</source>
        <translation>跟随现场布局</translation>
    </message>
    <message>
        <source>Leave this following the live layout unless this screen needs its own.</source>
        <translation>除非此屏幕需要自己的布局，否则请保持跟随现场布局。</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Corner Pin</source>
        <translation>四角校正</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>Stage Theme</source>
        <translation>舞台主题</translation>
    </message>
    <message>
        <source>STAGE THEME</source>
        <translation>舞台主题</translation>
    </message>
    <message>
        <source>Override the theme for this stage output. Useful when the speaker confidence monitor needs larger text, simplified layout, or a different colour scheme than the audience.</source>
        <translation>为此舞台输出覆盖主题。当讲员提词监看需要更大的字、更简单的布局或与观众不同的配色时很有用。</translation>
    </message>
    <message>
        <source>Same as Audience</source>
        <translation>与观众相同</translation>
    </message>
    <message>
        <source>DISPLAY MODE</source>
        <translation>显示模式</translation>
    </message>
    <message>
        <source>Recommended for multi-display rigs.</source>
        <translation>推荐用于多显示器系统。</translation>
    </message>
    <message>
        <source>Removed “%1”</source>
        <translation>已移除“%1”</translation>
    </message>
    <message>
        <source>Test Patterns…</source>
        <translation>测试图案…</translation>
    </message>
    <message>
        <source>Flashes a test pattern on the selected output&apos;s assigned display.</source>
        <translation>在所选输出分配的显示器上闪现测试图案。</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>重命名…</translation>
    </message>
    <message>
        <source>Add to the %1 role: a new screen with its own content, or another destination for the screen you already have.</source>
        <translation>添加到%1角色：一个有自己内容的新屏幕，或你已有屏幕的另一个目标。</translation>
    </message>
    <message>
        <source>New screen — its own layers and theme</source>
        <translation>新屏幕 — 有自己的图层和主题</translation>
    </message>
    <message>
        <source>Another output — same content, second destination</source>
        <translation>另一个输出 — 内容相同，第二个目标</translation>
    </message>
    <message>
        <source>Turn every %1 output on or off</source>
        <translation>开启或关闭所有%1输出</translation>
    </message>
    <message>
        <source>Turned every %1 output on</source>
        <translation>已开启所有%1输出</translation>
    </message>
    <message>
        <source>Turned every %1 output off</source>
        <translation>已关闭所有%1输出</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>ASPECT RATIO</source>
        <translation>宽高比</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>单屏</translation>
    </message>
    <message>
        <source>Single: this output shows the whole picture.</source>
        <translation>单屏：此输出显示完整画面。</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>Mirror: this output shows the same picture as the others.</source>
        <translation>镜像：此输出显示与其他输出相同的画面。</translation>
    </message>
    <message>
        <source>Grouped</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Grouped: this output shows one slice of the picture. Set which slice below.</source>
        <translation>分组：此输出显示画面的一部分。请在下方设置是哪一部分。</translation>
    </message>
    <message>
        <source>stage</source>
        <translation>舞台</translation>
    </message>
    <message>
        <source>audience</source>
        <translation>观众</translation>
    </message>
    <message>
        <source>Pick a second %1 display.</source>
        <translation>请选择第二台%1显示器。</translation>
    </message>
    <message>
        <source>No other display is connected.</source>
        <translation>没有连接其他显示器。</translation>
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
        <translation>分割区块</translation>
    </message>
    <message>
        <source>Slice %1 / %2</source>
        <translation>区块 %1 / %2</translation>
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
        <translation>边缘融合</translation>
    </message>
    <message>
        <source>Edge blend %1% softens inner boundaries.</source>
        <translation>边缘融合 %1% 会柔化内部边界。</translation>
    </message>
    <message>
        <source>Hard-cut at slice boundaries.</source>
        <translation>在区块边界硬切。</translation>
    </message>
    <message>
        <source>Configure other group displays similarly.</source>
        <translation>请以同样方式配置组内其他显示器。</translation>
    </message>
    <message>
        <source>Split with its mirror displays (the older wall setting): this display is slice 1 of %1.</source>
        <translation>与其镜像显示器分割（旧的拼接墙设置）：此显示器是 %1 个区块中的第 1 个。</translation>
    </message>
    <message>
        <source>Press Grouped to set this display&apos;s slice here; its mirror displays then show the whole picture. To split across more displays, add them with + → Another output and set each to Grouped.</source>
        <translation>按“分组”即可在这里设置此显示器的区块；其镜像显示器随后显示完整画面。要分割到更多显示器，请用 + → 另一个输出 添加，并将每个都设为“分组”。</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>轴</translation>
    </message>
    <message>
        <source>Not routed</source>
        <translation>未路由</translation>
    </message>
    <message>
        <source>The front-of-house device</source>
        <translation>主扩声设备</translation>
    </message>
    <message>
        <source>(missing — %1…)</source>
        <translation>（缺失 — %1…）</translation>
    </message>
    <message>
        <source>%1: its audio device isn’t connected — silent.</source>
        <translation>%1：其音频设备未连接 — 无声。</translation>
    </message>
    <message>
        <source>%1: outputs %2 don’t exist on that device (it has %3) — silent.</source>
        <translation>%1：该设备上不存在输出 %2（它只有 %3 个）— 无声。</translation>
    </message>
    <message>
        <source>%1: those outputs are already used by %2 — silent.</source>
        <translation>%1：这些输出已被 %2 使用 — 无声。</translation>
    </message>
    <message>
        <source>%1: too many zones or languages — not routed.</source>
        <translation>%1：区域或语言太多 — 未路由。</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Each zone plays only on its own outputs, delayed to line up with the main speakers. A zone with no outputs is silent.</source>
        <translation>每个区域只在自己的输出上播放，并延迟以与主音箱对齐。没有输出的区域无声。</translation>
    </message>
    <message>
        <source>Headphones: Off — pick your headphones in that row to hear Spatial Audio.</source>
        <translation>耳机：关 — 在那一行中选择你的耳机即可收听空间音频。</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>RENDERER</source>
        <translation>渲染器</translation>
    </message>
    <message>
        <source>Draw without the graphics card</source>
        <translation>不使用显卡绘制</translation>
    </message>
    <message>
        <source>Slower, and it fixes an output that is black, torn or flickering on a machine whose graphics driver cannot be trusted. Takes effect when QIV Vavozarar restarts.</source>
        <translation>速度较慢，但可修复显卡驱动不可靠的电脑上输出发黑、撕裂或闪烁的问题。重启 QIV Vavozarar 后生效。</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Run the NDI install step, then relaunch QIV.</source>
        <translation>未安装 NDI SDK。请运行 NDI 安装步骤，然后重新启动 QIV。</translation>
    </message>
    <message>
        <source>Any screen can be an NDI feed: select it on the left, click its destination box, and choose NDI. It is sent under that screen&apos;s name, stage screens included.</source>
        <translation>任何屏幕都可以作为 NDI 信号：在左侧选择它，点击其目标框，然后选择 NDI。它以该屏幕的名称发送，舞台屏幕也一样。</translation>
    </message>
    <message>
        <source>Overlay source with transparency</source>
        <translation>带透明的叠加源</translation>
    </message>
    <message>
        <source>Lower thirds and logo only, on a transparent background, for vMix, OBS, ATEM or TriCaster. Appears as &quot;%1&quot;.</source>
        <translation>仅字幕条和标志，透明背景，用于 vMix、OBS、ATEM 或 TriCaster。显示为“%1”。</translation>
    </message>
    <message>
        <source>COLOR ADJUSTMENTS</source>
        <translation>色彩调整</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Reset brightness, saturation, and contrast to identity.</source>
        <translation>将亮度、饱和度和对比度恢复为原始值。</translation>
    </message>
    <message>
        <source>Corner-pin keystone correction</source>
        <translation>四角梯形校正</translation>
    </message>
    <message>
        <source>Drag the four corner handles to keystone-correct the projected image. Hold ⇧ while dragging for fine adjustment.</source>
        <translation>拖动四个角的控制点来校正投影画面的梯形变形。拖动时按住 ⇧ 可微调。</translation>
    </message>
    <message>
        <source>LAYER VISIBILITY</source>
        <translation>图层可见性</translation>
    </message>
    <message>
        <source>Hide compositor layers on this output without touching the rest of the video tree. Stage display use case: hide media + bible so the operator sees clean lyrics over a black backdrop while the audience screen renders the full scene.</source>
        <translation>在此输出上隐藏图层，不影响视频链的其余部分。舞台屏幕用例：隐藏媒体和圣经，让操作员在黑色背景上看到清晰的歌词，同时观众屏幕显示完整画面。</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>媒体</translation>
    </message>
    <message>
        <source>Photos / motion loops / videos. Hide on stage outputs to keep operator notes uncluttered.</source>
        <translation>照片 / 动态循环 / 视频。在舞台输出上隐藏，让备注保持清爽。</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Inline message overlays (V1 message routes).</source>
        <translation>叠加消息（V1 消息路由）。</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>道具</translation>
    </message>
    <message>
        <source>Lower-thirds, scripture references, sermon title cards.</source>
        <translation>字幕条、经文出处、讲道标题卡。</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>圣经</translation>
    </message>
    <message>
        <source>Scripture text. Hide on stage if the verse is delivered through a separate prompter.</source>
        <translation>经文。如果经文通过单独的提词器显示，可在舞台上隐藏。</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>公告</translation>
    </message>
    <message>
        <source>Rolling announcement slides on auto-advance.</source>
        <translation>自动轮播的公告幻灯片。</translation>
    </message>
    <message>
        <source>Mirror program as backdrop</source>
        <translation>以节目画面为背景</translation>
    </message>
    <message>
        <source>When on, the audience output&apos;s slide renders behind the stage layout so musicians can see what&apos;s live without turning around.</source>
        <translation>开启后，观众输出的幻灯片显示在舞台布局后面，乐手无需回头就能看到现场内容。</translation>
    </message>
    <message>
        <source>No audience screens.</source>
        <translation>没有观众屏幕。</translation>
    </message>
    <message>
        <source>No stage screens.</source>
        <translation>没有舞台屏幕。</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the vertical axis.</source>
        <translation>沿垂直轴的第 %1 片，共 %2 片。</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the horizontal axis.</source>
        <translation>沿水平轴的第 %1 片，共 %2 片。</translation>
    </message>
    <message>
        <source>Borderless Fill</source>
        <translation>无边框铺满</translation>
    </message>
    <message>
        <source>True Fullscreen</source>
        <translation>真正全屏</translation>
    </message>
    <message numerus="yes">
        <source>%n slices</source>
        <translation>
            <numerusform>%n 个区块</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slices — this display is slice 1 of %n. Order follows the screen list.</source>
        <translation>
            <numerusform>%n 个区块 — 此显示器是 %n 个中的第 1 块。顺序按照屏幕列表。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ScriptureStudyDialog</name>
    <message>
        <source>Scripture Study</source>
        <translation>经文研读</translation>
    </message>
    <message>
        <source>(verse text unavailable)</source>
        <translation>（经文内容不可用）</translation>
    </message>
    <message>
        <source>Cross-references from the Treasury of Scripture Knowledge by way of OpenBible.info, CC-BY</source>
        <translation>串珠经文来自 Treasury of Scripture Knowledge，经由 OpenBible.info 提供，CC-BY</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>STUDY</source>
        <translation>研读</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>对照</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示器</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>CROSS-REFERENCES  (%1)</source>
        <translation>串珠经文（%1）</translation>
    </message>
    <message>
        <source>Display %1 live</source>
        <translation>将 %1 上屏</translation>
    </message>
    <message>
        <source>No cross-references for this verse.</source>
        <translation>这节经文没有串珠。</translation>
    </message>
    <message>
        <source>Cross-reference data not available in this build.</source>
        <translation>此版本中没有串珠数据。</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>此译本中没有</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>正在加载…</translation>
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
        <translation>第 %1 节</translation>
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
        <translation>桥段</translation>
    </message>
    <message>
        <source>Bridge %1</source>
        <translation>桥段 %1</translation>
    </message>
    <message>
        <source>Pre-Chorus</source>
        <translation>预副歌</translation>
    </message>
    <message>
        <source>Pre-Chorus %1</source>
        <translation>预副歌 %1</translation>
    </message>
    <message>
        <source>Post-Chorus</source>
        <translation>后副歌</translation>
    </message>
    <message>
        <source>Post-Chorus %1</source>
        <translation>后副歌 %1</translation>
    </message>
    <message>
        <source>Refrain</source>
        <translation>叠句</translation>
    </message>
    <message>
        <source>Refrain %1</source>
        <translation>叠句 %1</translation>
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
        <translation>间奏</translation>
    </message>
    <message>
        <source>Interlude %1</source>
        <translation>间奏 %1</translation>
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
        <translation>结尾</translation>
    </message>
    <message>
        <source>Ending %1</source>
        <translation>结尾 %1</translation>
    </message>
    <message>
        <source>Coda</source>
        <translation>尾声</translation>
    </message>
    <message>
        <source>Coda %1</source>
        <translation>尾声 %1</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>器乐</translation>
    </message>
    <message>
        <source>Instrumental %1</source>
        <translation>器乐 %1</translation>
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
        <translation>请退出并重新登录，以刷新你的 QIV 帐户。</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the outline. Check your internet connection and try again.</source>
        <translation>无法生成大纲。请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make the outline right now. Try again in a moment.</source>
        <translation>QIV 服务暂时无法生成大纲。请稍后重试。</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecorder</name>
    <message>
        <source>Couldn&apos;t create the recordings folder.</source>
        <translation>无法创建录制文件夹。</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the audio file.</source>
        <translation>无法创建音频文件。</translation>
    </message>
    <message>
        <source>the audio file %1 could not be written completely.</source>
        <translation>音频文件 %1 无法完整写入。</translation>
    </message>
    <message>
        <source>the session file %1.json could not be written.</source>
        <translation>会话文件 %1.json 无法写入。</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecordingController</name>
    <message>
        <source>Recording saved — see Past Recordings.</source>
        <translation>录制已保存 — 请查看“过往录制”。</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the recording: %1</source>
        <translation>无法保存录制：%1</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>讲道</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording: %1</source>
        <translation>无法开始录制：%1</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Start transcript-only recording. Right-click for options.</source>
        <translation>开始仅转写文字的录制。右键查看选项。</translation>
    </message>
    <message>
        <source>Start sermon recording. Right-click for options.</source>
        <translation>开始录制讲道。右键查看选项。</translation>
    </message>
    <message>
        <source>Recording sermon — click to stop.</source>
        <translation>正在录制讲道 — 点击停止。</translation>
    </message>
    <message>
        <source>Recording transcript — click to stop.</source>
        <translation>正在录制转写文字 — 点击停止。</translation>
    </message>
    <message>
        <source>Transcript only (no audio)</source>
        <translation>仅转写文字（无音频）</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>过往录制…</translation>
    </message>
</context>
<context>
    <name>qiv::SetlistSuggesterDialog</name>
    <message>
        <source>Suggest Setlist</source>
        <translation>建议歌单</translation>
    </message>
    <message>
        <source>SUGGEST SETLIST</source>
        <translation>建议歌单</translation>
    </message>
    <message>
        <source>BRIEF</source>
        <translation>简述</translation>
    </message>
    <message>
        <source>From recent transcript</source>
        <translation>来自最近的转写</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>建议</translation>
    </message>
    <message>
        <source>Sermon scripture, a theme or a few keywords. QIV looks for them in your songs&apos; titles, tags and lyrics.</source>
        <translation>讲道经文、主题或几个关键词。QIV 会在你的歌曲标题、标签和歌词中查找。</translation>
    </message>
    <message>
        <source>SUGGESTIONS</source>
        <translation>建议</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>No suggestions yet — type a brief and tap Suggest.</source>
        <translation>还没有建议 — 输入简述后点按“建议”。</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>已添加</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message numerus="yes">
        <source>%n suggestion(s)</source>
        <translation>
            <numerusform>%n 条建议</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SharedLibrarySync</name>
    <message>
        <source>The library could not be backed up, so nothing was replaced. Shared library sync stays off.</source>
        <translation>无法备份资源库，因此没有替换任何内容。共享资源库同步保持关闭。</translation>
    </message>
    <message>
        <source>Offline — will sync when connected</source>
        <translation>离线 — 连接后将同步</translation>
    </message>
    <message>
        <source>Waiting until the service ends</source>
        <translation>等待聚会结束</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>正在同步…</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>%1 分钟前已同步</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>刚刚已同步</translation>
    </message>
    <message>
        <source>Too large to share: %1</source>
        <translation>太大，无法共享：%1</translation>
    </message>
    <message>
        <source>%1 change kept as a copy</source>
        <translation>%1 处更改保留为副本</translation>
    </message>
    <message>
        <source>%1 (%2 copy)</source>
        <translation>%1（%2 的副本）</translation>
    </message>
    <message>
        <source>Library sync finished. Brought in: %1 · Sent: %2</source>
        <translation>资源库同步完成。收到：%1 · 发送：%2</translation>
    </message>
    <message>
        <source>Library sync finished. Everything was already up to date.</source>
        <translation>资源库同步完成。一切都已是最新。</translation>
    </message>
    <message numerus="yes">
        <source>%n changes kept as copies</source>
        <translation>
            <numerusform>%n 处更改保留为副本</numerusform>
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
        <translation>还没有歌曲库 — 在“检测设置”中添加录音并开始检测，时间轴就会随音轨播放而跟随。</translation>
    </message>
    <message>
        <source>Inbox — %1</source>
        <translation>收件箱 — %1</translation>
    </message>
    <message>
        <source>START</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>SONG</source>
        <translation>歌曲</translation>
    </message>
    <message>
        <source>BIBLE</source>
        <translation>圣经</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>现场</translation>
    </message>
    <message>
        <source>Preparing speech model…</source>
        <translation>正在准备语音模型…</translation>
    </message>
    <message>
        <source>QIV is loading its speech model so detection is ready when you start listening.</source>
        <translation>QIV 正在加载语音模型，这样你开始收听时检测就已就绪。</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>舞台</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>CUE PLAN</source>
        <translation>流程单</translation>
    </message>
    <message>
        <source>ASK QIV</source>
        <translation>问 QIV</translation>
    </message>
    <message>
        <source>EDITORS</source>
        <translation>编辑器</translation>
    </message>
    <message>
        <source>Lower Thirds</source>
        <translation>字幕条</translation>
    </message>
    <message>
        <source>Record Program is running. Click to open the stream panel.</source>
        <translation>“录制节目”正在进行。点击打开直播面板。</translation>
    </message>
    <message>
        <source>Detection: HOLD — still listening, screens are yours</source>
        <translation>检测：暂停 — 仍在收听，屏幕由你控制</translation>
    </message>
    <message>
        <source>Detection: SUGGEST — it will only offer what it hears</source>
        <translation>检测：建议 — 只提供它听到的内容</translation>
    </message>
    <message>
        <source>Detection: FOLLOW — it will change the screens again</source>
        <translation>检测：跟随 — 它会再次改变屏幕</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Ask QIV — make slides, a song or a new look from a prompt</source>
        <translation>问 QIV — 根据描述生成幻灯片、歌曲或新外观</translation>
    </message>
    <message>
        <source>You&apos;re offline. Lyrics to slides (no AI) still works; everything else in Ask QIV needs the internet.</source>
        <translation>你已离线。“歌词转幻灯片（无 AI）”仍然可用；问 QIV 的其他功能都需要联网。</translation>
    </message>
    <message>
        <source>STREAM</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Audio — %1: %2</source>
        <translation>音频 — %1：%2</translation>
    </message>
    <message>
        <source>Couldn’t play “%1” — the audio file is missing or can’t be read.</source>
        <translation>无法播放“%1”— 音频文件缺失或无法读取。</translation>
    </message>
    <message>
        <source>The front-of-house audio device isn’t connected — sound is playing on this PC’s default output.</source>
        <translation>主扩声音频设备未连接 — 声音正从这台电脑的默认输出播放。</translation>
    </message>
    <message>
        <source>No sound output device — videos and audio play without sound. Sound comes back by itself when a device is connected.</source>
        <translation>没有声音输出设备 — 视频和音频将无声播放。连接设备后声音会自动恢复。</translation>
    </message>
    <message>
        <source>Import Surtitle Script</source>
        <translation>导入字幕脚本</translation>
    </message>
    <message>
        <source>Surtitle scripts (*.csv *.tsv *.txt)</source>
        <translation>字幕脚本 (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file.</source>
        <translation>无法读取该文件。</translation>
    </message>
    <message>
        <source>No surtitles found in that file.</source>
        <translation>该文件中没有找到字幕。</translation>
    </message>
    <message>
        <source>Turn on Output → Follow Slides by Voice to follow the actors.</source>
        <translation>开启“输出 → 语音跟随幻灯片”即可跟随演员。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed, so %1 can&apos;t be rendered. Install it from libreoffice.org, then import the file again.</source>
        <translation>未安装 LibreOffice，因此无法渲染 %1。请从 libreoffice.org 安装，然后重新导入该文件。</translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>无法渲染 %1。文件可能已损坏或受密码保护。</translation>
    </message>
    <message>
        <source>“%1” is in the Library as a presentation.</source>
        <translation>“%1”已作为演示在资源库中。</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install it from libreoffice.org to get the real slides.</source>
        <translation>未安装 LibreOffice — %1 只以文字导入。请从 libreoffice.org 安装以获得真实的幻灯片。</translation>
    </message>
    <message>
        <source>%1 is in your Library — added to the plan, not taken live.</source>
        <translation>%1 已在你的资源库中 — 已加入流程单，没有上屏。</translation>
    </message>
    <message>
        <source>Sounds like %1. It isn&apos;t in your Library — import it from SongSelect under your CCLI licence.</source>
        <translation>听起来像是 %1。它不在你的资源库中 — 请在你的 CCLI 许可下从 SongSelect 导入。</translation>
    </message>
    <message>
        <source>%1 is live.</source>
        <translation>%1 已上屏。</translation>
    </message>
    <message>
        <source>Cloud detection can’t be reached. QIV is detecting on this computer and tries the cloud again next time it opens.</source>
        <translation>无法连接云端检测。QIV 正在这台电脑上检测，下次打开时会再尝试云端。</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo, so QIV switched to the faster model.</source>
        <translation>这台电脑运行 Large v3 Turbo 时跟不上，所以 QIV 换成了更快的模型。</translation>
    </message>
    <message>
        <source>Detection microphone back — listening again</source>
        <translation>检测麦克风已恢复 — 重新开始收听</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>点击以停止。</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>引擎：%1</translation>
    </message>
    <message>
        <source>Detection confidence</source>
        <translation>检测置信度</translation>
    </message>
    <message>
        <source>Your Library already has every hymn in the pack.</source>
        <translation>你的资源库已包含此包中的所有圣诗。</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>New Service</source>
        <translation>新建聚会</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>新建流程项…</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>新建歌曲…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>新建演示…</translation>
    </message>
    <message>
        <source>Ask QIV…</source>
        <translation>问 QIV…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>File…</source>
        <translation>文件…</translation>
    </message>
    <message>
        <source>Planning Center…</source>
        <translation>Planning Center…</translation>
    </message>
    <message>
        <source>Public-Domain Hymns</source>
        <translation>公有领域圣诗</translation>
    </message>
    <message>
        <source>Surtitle Script…</source>
        <translation>字幕脚本…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Presentation…</source>
        <translation>演示…</translation>
    </message>
    <message>
        <source>Current Service as QIV Playlist…</source>
        <translation>将当前聚会导出为 QIV 播放列表…</translation>
    </message>
    <message>
        <source>Back Up Library to Documents</source>
        <translation>将资源库备份到“文档”</translation>
    </message>
    <message>
        <source>Show QIV Vavozarar Folder</source>
        <translation>显示 QIV Vavozarar 文件夹</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>QIV 用于</translation>
    </message>
    <message>
        <source>Extras Download…</source>
        <translation>附加内容下载…</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>首选项…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>Command Palette</source>
        <translation>命令面板</translation>
    </message>
    <message>
        <source>Quick Screen…</source>
        <translation>快速屏幕…</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>输出(&amp;O)</translation>
    </message>
    <message>
        <source>Screen Setup…</source>
        <translation>屏幕设置…</translation>
    </message>
    <message>
        <source>Venues…</source>
        <translation>场地…</translation>
    </message>
    <message>
        <source>Themes…</source>
        <translation>主题…</translation>
    </message>
    <message>
        <source>Stage Layout…</source>
        <translation>舞台布局…</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>下一张幻灯片</translation>
    </message>
    <message>
        <source>Previous Slide</source>
        <translation>上一张幻灯片</translation>
    </message>
    <message>
        <source>Toggle Blank</source>
        <translation>切换黑屏</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear Quick Screen</source>
        <translation>清除快速屏幕</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>清除文字</translation>
    </message>
    <message>
        <source>Clear Media</source>
        <translation>清除媒体</translation>
    </message>
    <message>
        <source>Clear Lower Third</source>
        <translation>清除字幕条</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Vavozarar View</source>
        <translation>Vavozarar 视图</translation>
    </message>
    <message>
        <source>Follow Slides by Voice</source>
        <translation>语音跟随幻灯片</translation>
    </message>
    <message>
        <source>Undo Ask QIV Insert</source>
        <translation>撤销“问 QIV”插入</translation>
    </message>
    <message>
        <source>Undo Scene</source>
        <translation>撤销场景</translation>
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
        <translation>建议歌单…</translation>
    </message>
    <message>
        <source>Preaching Manager…</source>
        <translation>讲道管理…</translation>
    </message>
    <message>
        <source>Reading Plans…</source>
        <translation>读经计划…</translation>
    </message>
    <message>
        <source>Reference Scanner…</source>
        <translation>出处扫描器…</translation>
    </message>
    <message>
        <source>Translation Overlay…</source>
        <translation>翻译叠加…</translation>
    </message>
    <message>
        <source>Stock Media…</source>
        <translation>图库媒体…</translation>
    </message>
    <message>
        <source>&amp;Workspace</source>
        <translation>工作区(&amp;W)</translation>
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
        <translation>编辑</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>圣经</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>流程单</translation>
    </message>
    <message>
        <source>Toggle Media Tray</source>
        <translation>显示/隐藏媒体托盘</translation>
    </message>
    <message>
        <source>Toggle Right Panel</source>
        <translation>显示/隐藏右侧面板</translation>
    </message>
    <message>
        <source>Toggle Scene Strip</source>
        <translation>显示/隐藏场景条</translation>
    </message>
    <message>
        <source>Toggle Audience Screen</source>
        <translation>开关观众屏幕</translation>
    </message>
    <message>
        <source>Toggle Stage Screen</source>
        <translation>开关舞台屏幕</translation>
    </message>
    <message>
        <source>Start / Stop Remote Server</source>
        <translation>启动 / 停止遥控服务器</translation>
    </message>
    <message>
        <source>Logo / Watermark…</source>
        <translation>标志 / 水印…</translation>
    </message>
    <message>
        <source>&amp;Detection</source>
        <translation>检测(&amp;D)</translation>
    </message>
    <message>
        <source>Toggle Listening</source>
        <translation>开关收听</translation>
    </message>
    <message>
        <source>Hold Detection</source>
        <translation>暂停检测</translation>
    </message>
    <message>
        <source>Detection Follows Live</source>
        <translation>检测跟随现场</translation>
    </message>
    <message>
        <source>Detection Suggests Only</source>
        <translation>检测仅建议</translation>
    </message>
    <message>
        <source>Undo Automatic Move</source>
        <translation>撤销自动移动</translation>
    </message>
    <message>
        <source>Take Detection Suggestion Live</source>
        <translation>将检测建议上屏</translation>
    </message>
    <message>
        <source>Detection Settings…</source>
        <translation>检测设置…</translation>
    </message>
    <message>
        <source>Auto (songs + scripture)</source>
        <translation>自动（歌曲 + 经文）</translation>
    </message>
    <message>
        <source>Songs Only</source>
        <translation>仅歌曲</translation>
    </message>
    <message>
        <source>Bible Only</source>
        <translation>仅圣经</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>共享使用数据</translation>
    </message>
    <message>
        <source>…including song titles</source>
        <translation>…包括歌曲名称</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>已学习的转写…</translation>
    </message>
    <message>
        <source>&amp;Editors</source>
        <translation>编辑器(&amp;R)</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>外观编辑器</translation>
    </message>
    <message>
        <source>Reflow</source>
        <translation>重新分段</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>编排</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>背景检查器</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>舞台编辑器</translation>
    </message>
    <message>
        <source>Scripture Study</source>
        <translation>经文研读</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>过往录制…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>QIV Vavozarar 帮助</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Reveal Whisper Model Folder</source>
        <translation>显示 Whisper 模型文件夹</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>新功能</translation>
    </message>
    <message>
        <source>Welcome Tour</source>
        <translation>欢迎导览</translation>
    </message>
    <message>
        <source>Experimental Features…</source>
        <translation>实验性功能…</translation>
    </message>
    <message>
        <source>Add a song cue first to build an arrangement.</source>
        <translation>请先添加一个歌曲流程项，再制作编排。</translation>
    </message>
    <message>
        <source>Go On Air</source>
        <translation>开始播出</translation>
    </message>
    <message>
        <source>%1 is not available in this build.</source>
        <translation>此版本中没有 %1。</translation>
    </message>
    <message>
        <source>Output closed</source>
        <translation>输出已关闭</translation>
    </message>
    <message>
        <source>Output (mirrored — 1 screen)</source>
        <translation>输出（镜像 — 1 个屏幕）</translation>
    </message>
    <message>
        <source>Output on external display</source>
        <translation>输出在外接显示器上</translation>
    </message>
    <message>
        <source>Stage display closed</source>
        <translation>舞台屏幕已关闭</translation>
    </message>
    <message>
        <source>Stage display shown</source>
        <translation>舞台屏幕已显示</translation>
    </message>
    <message>
        <source>NDI broadcast started</source>
        <translation>NDI 广播已开始</translation>
    </message>
    <message numerus="yes">
        <source>Remote: %1  ·  %n device(s)</source>
        <translation>
            <numerusform>遥控：%1  ·  %n 台设备</numerusform>
        </translation>
    </message>
    <message>
        <source>  ·  %1 waiting for approval</source>
        <translation>  ·  %1 台等待批准</translation>
    </message>
    <message>
        <source>Remote stopped</source>
        <translation>遥控已停止</translation>
    </message>
    <message>
        <source>Remote: %1</source>
        <translation>遥控：%1</translation>
    </message>
    <message>
        <source>Remote: failed to bind :7001</source>
        <translation>遥控：无法绑定 :7001</translation>
    </message>
    <message>
        <source>SCENE</source>
        <translation>场景</translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Undo last scene (%1)</source>
        <translation>撤销上一个场景（%1）</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Capture the current output state (cue, look, blank, lanes) as a scene.</source>
        <translation>将当前输出状态（流程项、外观、黑屏、通道）保存为场景。</translation>
    </message>
    <message>
        <source>New service started.</source>
        <translation>已开始新的聚会。</translation>
    </message>
    <message>
        <source>Export Presentation</source>
        <translation>导出演示</translation>
    </message>
    <message>
        <source>QIV Presentation (*.json)</source>
        <translation>QIV 演示 (*.json)</translation>
    </message>
    <message>
        <source>Export failed: could not write %1</source>
        <translation>导出失败：无法写入 %1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n cue(s) to %1</source>
        <translation>
            <numerusform>已将 %n 个流程项导出到 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The running order is empty — add songs before exporting it.</source>
        <translation>流程是空的 — 请先添加歌曲再导出。</translation>
    </message>
    <message>
        <source>Export Service</source>
        <translation>导出聚会</translation>
    </message>
    <message>
        <source>QIV Playlist (*.qivPlaylist)</source>
        <translation>QIV 播放列表 (*.qivPlaylist)</translation>
    </message>
    <message>
        <source>Couldn&apos;t export the service: %1</source>
        <translation>无法导出聚会：%1</translation>
    </message>
    <message>
        <source>Exported the service to %1</source>
        <translation>已将聚会导出到 %1</translation>
    </message>
    <message>
        <source>Library backed up</source>
        <translation>资源库已备份</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>无场地</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>开关歌曲/经文检测</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>操作员麦克风</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>录制</translation>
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
        <translation>直播正在重新连接 — 第 %1 次尝试，共 %2 次，%3 秒后重试</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed: %1 is saved up to %2.</source>
        <translation>QIV 上次关闭时有一段录制被中断：%1 已保存到 %2。</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed and nothing of %1 could be saved.</source>
        <translation>QIV 上次关闭时有一段录制被中断，%1 一点也没能保存。</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>SAVING RECORDING</source>
        <translation>正在保存录制</translation>
    </message>
    <message>
        <source>REC PROGRAM</source>
        <translation>录制节目</translation>
    </message>
    <message>
        <source>Couldn’t save the venues to %1. Your changes are kept until QIV closes; check the folder&apos;s permissions and space.</source>
        <translation>无法将场地保存到 %1。在 QIV 关闭前你的更改会保留；请检查该文件夹的权限和空间。</translation>
    </message>
    <message>
        <source>Click to see it in the stream panel.</source>
        <translation>点击在直播面板中查看。</translation>
    </message>
    <message numerus="yes">
        <source>%n action(s) — right-click to rename or delete</source>
        <translation>
            <numerusform>%n 个动作——右键单击可重命名或删除</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the running order and start a new service?

%n cue(s) will be removed. Songs in your library are not affected.</source>
        <translation>
            <numerusform>要清空流程单并开始新的聚会吗？

将移除 %n 个流程项。资源库中的歌曲不受影响。</numerusform>
        </translation>
    </message>
    <message>
        <source>Theme Editor</source>
        <translation>主题编辑器</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>舞台布局</translation>
    </message>
    <message>
        <source>Logo / Watermark</source>
        <translation>标志 / 水印</translation>
    </message>
    <message>
        <source>Translation Overlay</source>
        <translation>翻译叠加</translation>
    </message>
    <message>
        <source>Reading Plans</source>
        <translation>读经计划</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>出处扫描器</translation>
    </message>
    <message>
        <source>Stock Media</source>
        <translation>图库媒体</translation>
    </message>
    <message>
        <source>REC STOPPED</source>
        <translation>录制已停止</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 及另外 %n 项</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>未保存的更改</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be written to the library and will be lost if QIV Vavozarar quits now: %1.</source>
        <translation>
            <numerusform>%n 项更改无法写入资源库，如果现在退出 QIV Vavozarar，这些更改将会丢失：%1。</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit and Lose Them</source>
        <translation>退出并放弃更改</translation>
    </message>
    <message>
        <source>Keep Running</source>
        <translation>继续运行</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n surtitles.</source>
        <translation>
            <numerusform>已导入 %n 条字幕。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n public-domain hymns to your Library.</source>
        <translation>
            <numerusform>已将 %n 首公有领域圣诗添加到你的资源库。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideEditDialog</name>
    <message>
        <source>Edit Slide</source>
        <translation>编辑幻灯片</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>这张幻灯片是一张图片。图片保持不变；你可以添加讲员备注。</translation>
    </message>
    <message>
        <source>Only text slides are editable from this dialog.</source>
        <translation>此对话框只能编辑文字幻灯片。</translation>
    </message>
    <message>
        <source>Section label (optional)</source>
        <translation>段落标签（可选）</translation>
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
        <translation>讲员备注</translation>
    </message>
    <message>
        <source>Only you see these — in the presenter view, never on the audience screen.</source>
        <translation>只有你能看到 — 显示在讲员视图中，绝不会出现在观众屏幕上。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>幻灯片网格</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>幻灯片 %1</translation>
    </message>
    <message>
        <source>Click a slide to take it live.</source>
        <translation>点击一张幻灯片即可上屏。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n 张幻灯片</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideLayoutNames</name>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>要点</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>引言</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>圣经</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>左侧图片</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>全屏图片</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>公告</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>歌词</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>章节</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>宣告</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>奉献</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>统计</translation>
    </message>
</context>
<context>
    <name>qiv::SlideRenderer</name>
    <message>
        <source>▶ VIDEO</source>
        <translation>▶ 视频</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>图片</translation>
    </message>
</context>
<context>
    <name>qiv::SongBank</name>
    <message>
        <source>That file is not there any more.</source>
        <translation>该文件已经不在了。</translation>
    </message>
    <message>
        <source>That file could not be decoded.</source>
        <translation>无法解码该文件。</translation>
    </message>
    <message>
        <source>QIV could not identify this file&apos;s audio format.</source>
        <translation>QIV 无法识别此文件的音频格式。</translation>
    </message>
    <message>
        <source>This file&apos;s audio is in a format this build does not handle.</source>
        <translation>此文件的音频格式不受此版本支持。</translation>
    </message>
    <message>
        <source>Decoding took too long and was stopped.</source>
        <translation>解码时间过长，已停止。</translation>
    </message>
    <message>
        <source>That file holds no audio QIV can read.</source>
        <translation>该文件中没有 QIV 能读取的音频。</translation>
    </message>
    <message>
        <source>%1 Only part of the audio was read, which is not enough to fingerprint reliably.</source>
        <translation>%1 只读取了部分音频，不足以可靠地生成指纹。</translation>
    </message>
    <message>
        <source>That recording is too short or too quiet to fingerprint.</source>
        <translation>该录音太短或太小声，无法生成指纹。</translation>
    </message>
    <message numerus="yes">
        <source>The Song Bank is full: it holds at most %n recordings. Remove one to add another.</source>
        <translation>
            <numerusform>歌曲库已满：最多只能存放 %n 个录音。请移除一个再添加新的。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SongSelectImport</name>
    <message>
        <source>no lyrics in it</source>
        <translation>其中没有歌词</translation>
    </message>
</context>
<context>
    <name>qiv::SongSuggestionBanner</name>
    <message>
        <source>SONG HEARD</source>
        <translation>听到歌曲</translation>
    </message>
    <message>
        <source>Find on SongSelect</source>
        <translation>在 SongSelect 上查找</translation>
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
        <translation>最后一张</translation>
    </message>
    <message>
        <source>First and last</source>
        <translation>第一张和最后一张</translation>
    </message>
    <message>
        <source>Every slide</source>
        <translation>每一张</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>First slide</source>
        <translation>第一张</translation>
    </message>
    <message>
        <source>Take this slide live (adds the song to the plan)</source>
        <translation>将这张幻灯片上屏（会把歌曲加入流程单）</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n 张幻灯片</numerusform>
        </translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>标签：</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>节号</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>段落</translation>
    </message>
    <message>
        <source>What each slide tile&apos;s caption shows</source>
        <translation>每个幻灯片缩略图的说明显示什么</translation>
    </message>
    <message>
        <source>Section names</source>
        <translation>段落名称</translation>
    </message>
    <message>
        <source>Numbers only</source>
        <translation>仅编号</translation>
    </message>
    <message>
        <source>Credit:</source>
        <translation>版权信息：</translation>
    </message>
    <message>
        <source>Which slides show the song&apos;s CCLI credit (title, writers, ©, CCLI number)</source>
        <translation>哪些幻灯片显示歌曲的 CCLI 版权信息（标题、作者、©、CCLI 编号）</translation>
    </message>
    <message>
        <source>Add to Plan</source>
        <translation>加入流程单</translation>
    </message>
    <message>
        <source>Select a song from the Library</source>
        <translation>从资源库中选择一首歌曲</translation>
    </message>
    <message>
        <source>Click a song in the left sidebar to preview its slides here, then Add to Plan.</source>
        <translation>点击左侧栏中的歌曲，在这里预览它的幻灯片，然后“加入流程单”。</translation>
    </message>
</context>
<context>
    <name>qiv::SpeakerNotesBox</name>
    <message>
        <source>Add name banner…</source>
        <translation>添加姓名横幅…</translation>
    </message>
    <message>
        <source>Remove banner here</source>
        <translation>移除这里的横幅</translation>
    </message>
    <message>
        <source>Switch scene…</source>
        <translation>切换场景…</translation>
    </message>
    <message>
        <source>No saved scenes yet.</source>
        <translation>还没有保存的场景。</translation>
    </message>
    <message>
        <source>Lines in [square brackets] are instructions and never show on screen.</source>
        <translation>[方括号]中的行是说明，绝不会显示在屏幕上。</translation>
    </message>
    <message>
        <source>SAVED BANNERS</source>
        <translation>已保存的横幅</translation>
    </message>
    <message>
        <source>No saved banners yet.</source>
        <translation>还没有保存的横幅。</translation>
    </message>
    <message>
        <source>NEW BANNER</source>
        <translation>新横幅</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>标题（可选）</translation>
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
        <translation>会场开口，幻灯片跟随。</translation>
    </message>
    <message>
        <source>Jesus saith unto him, I am the way, the truth, and the life: no man cometh unto the Father, but by me.</source>
        <translation>耶稣说：“我就是道路、真理、生命；若不借着我，没有人能到父那里去。”</translation>
    </message>
    <message>
        <source>John 14:6</source>
        <translation>约翰福音 14:6</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>正在启动…</translation>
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
        <translation>舞台编辑器</translation>
    </message>
    <message>
        <source>STAGE EDITOR</source>
        <translation>舞台编辑器</translation>
    </message>
    <message>
        <source>+ Text</source>
        <translation>+ 文字</translation>
    </message>
    <message>
        <source>+ Live</source>
        <translation>+ 实时</translation>
    </message>
    <message>
        <source>+ Shape</source>
        <translation>+ 形状</translation>
    </message>
    <message>
        <source>+ Image</source>
        <translation>+ 图片</translation>
    </message>
    <message>
        <source>+ Video</source>
        <translation>+ 视频</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>上屏</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>New layout — pick a preset or start blank</source>
        <translation>新布局 — 选择预设或从空白开始</translation>
    </message>
    <message>
        <source>New from preset</source>
        <translation>从预设新建</translation>
    </message>
    <message>
        <source>Blank Layout</source>
        <translation>空白布局</translation>
    </message>
    <message>
        <source>Click a layout to edit it. Changes save as you go; Make Live puts it on the stage.</source>
        <translation>点击一个布局进行编辑。更改会随时保存；“上屏”会将其显示到舞台上。</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>检查器</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 副本</translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation>新布局</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>复制一份</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete %1 Layouts</source>
        <translation>删除 %1 个布局</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>直播中</translation>
    </message>
    <message>
        <source>This layout is currently driving the stage display.</source>
        <translation>此布局当前正用于舞台屏幕。</translation>
    </message>
    <message>
        <source>Push this layout to the live stage display.</source>
        <translation>将此布局推送到现场舞台屏幕。</translation>
    </message>
    <message>
        <source>Choose video</source>
        <translation>选择视频</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>Video (*.mp4 *.mov *.m4v *.webm)</source>
        <translation>视频 (*.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</source>
        <translation>图片 (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Current Slide</source>
        <translation>当前幻灯片</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>下一张幻灯片</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>计时器</translation>
    </message>
    <message>
        <source>System Clock</source>
        <translation>系统时钟</translation>
    </message>
    <message>
        <source>Presentation Name</source>
        <translation>演示名称</translation>
    </message>
    <message>
        <source>AI Confidence</source>
        <translation>AI 置信度</translation>
    </message>
    <message>
        <source>Stage Message</source>
        <translation>舞台消息</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>操作员备注</translation>
    </message>
    <message>
        <source>Slide Count</source>
        <translation>幻灯片数</translation>
    </message>
    <message>
        <source>Playlist Position</source>
        <translation>播放列表位置</translation>
    </message>
    <message>
        <source>Scripture — Reference</source>
        <translation>经文 — 出处</translation>
    </message>
    <message>
        <source>Scripture — Translation</source>
        <translation>经文 — 译本</translation>
    </message>
    <message>
        <source>Scripture — Verse Text</source>
        <translation>经文 — 经文内容</translation>
    </message>
    <message>
        <source>Next Scripture — Reference</source>
        <translation>下一段经文 — 出处</translation>
    </message>
    <message>
        <source>Next Scripture — Verse Text</source>
        <translation>下一段经文 — 经文内容</translation>
    </message>
    <message>
        <source>Select a slot to edit</source>
        <translation>选择要编辑的栏位</translation>
    </message>
    <message>
        <source>LIVE TEXT</source>
        <translation>实时文字</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>OBJECT</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>Teleprompter — scrolls as the speaker talks</source>
        <translation>提词器 — 随讲员说话滚动</translation>
    </message>
    <message>
        <source>Mirror for teleprompter glass</source>
        <translation>为提词器玻璃镜像</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>填充颜色</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>选择文件…</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>选择%1</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>对齐</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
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
        <translation>文字下移可让长经文保持在框内，而不会被截断。</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>缩放方式</translation>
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
        <translation>画面（1920×1080）</translation>
    </message>
    <message>
        <source>Delete slot</source>
        <translation>删除栏位</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayWindow</name>
    <message>
        <source>QIV Stage Display</source>
        <translation>QIV 舞台屏幕</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>第 %1 张，共 %2 张</translation>
    </message>
    <message>
        <source>Cue %1 of %2</source>
        <translation>流程项 %1 / %2</translation>
    </message>
</context>
<context>
    <name>qiv::StageEditorDialog</name>
    <message>
        <source>Current Slide</source>
        <translation>当前幻灯片</translation>
    </message>
    <message>
        <source>Next Cue</source>
        <translation>下一个流程项</translation>
    </message>
    <message>
        <source>Cue Title</source>
        <translation>流程项标题</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>舞台编辑器</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>撤销（Ctrl+Z）</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>重做（Ctrl+Shift+Z）</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>上屏</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>检查器</translation>
    </message>
    <message>
        <source>Live ✓</source>
        <translation>实时 ✓</translation>
    </message>
    <message>
        <source>Select an object to edit, or add one from the sidebar.</source>
        <translation>选择一个对象进行编辑，或从侧栏添加一个。</translation>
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
        <translation>颜色</translation>
    </message>
    <message>
        <source>Object Color</source>
        <translation>对象颜色</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>删除对象</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutCanvas</name>
    <message>
        <source>Good evening everyone, and thank you for coming out tonight.

Our first speaker has spent twenty years studying the deep ocean floor.</source>
        <translation>各位晚上好，感谢大家今晚前来。

我们的第一位讲员花了二十年时间研究深海海底。</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutEditor</name>
    <message>
        <source>STAGE LAYOUT</source>
        <translation>舞台布局</translation>
    </message>
    <message>
        <source>Initialize room model</source>
        <translation>初始化房间模型</translation>
    </message>
    <message>
        <source>Add zone</source>
        <translation>添加区域</translation>
    </message>
    <message>
        <source>Add speaker</source>
        <translation>添加音箱</translation>
    </message>
    <message>
        <source>Remove zone</source>
        <translation>移除区域</translation>
    </message>
    <message>
        <source>Zone name</source>
        <translation>区域名称</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>电平</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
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
        <translation>将所有音色控制恢复为平直</translation>
    </message>
    <message>
        <source>Low cut</source>
        <translation>低切</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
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
        <translation>频率</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>高音</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>区域 %1</translation>
    </message>
    <message>
        <source>No room model — click Initialize to start.</source>
        <translation>没有房间模型 — 点击“初始化”开始。</translation>
    </message>
    <message>
        <source>auto %1 ms</source>
        <translation>自动 %1 毫秒</translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>%n 个区域</numerusform>
        </translation>
    </message>
    <message>
        <source>Listener position — drag to relocate</source>
        <translation>听众位置 — 拖动以移动</translation>
    </message>
    <message>
        <source>Speaker %1 in %2</source>
        <translation>%2 中的音箱 %1</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>舞台</translation>
    </message>
    <message>
        <source>REAR</source>
        <translation>后方</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutPresets</name>
    <message>
        <source>NEXT</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>舞台</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>当前</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutRenderer</name>
    <message>
        <source>Sunday Service</source>
        <translation>主日聚会</translation>
    </message>
    <message>
        <source>(operator note)</source>
        <translation>（操作员备注）</translation>
    </message>
    <message>
        <source>Slide 1 of 3</source>
        <translation>第 1 张，共 3 张</translation>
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
        <translation>▶ 视频</translation>
    </message>
    <message>
        <source>🖼 Image</source>
        <translation>🖼 图片</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>没有流程项在现场</translation>
    </message>
    <message>
        <source>Pick a cue from the sidebar, or sing — auto-detection will jump here.</source>
        <translation>从侧栏选择一个流程项，或者开始唱 — 自动检测会跳到这里。</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>下一个</translation>
    </message>
</context>
<context>
    <name>qiv::StockMediaClient</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>服务器没有及时响应。</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2</source>
        <translation>服务器返回 HTTP %1 %2</translation>
    </message>
    <message>
        <source>No Pixabay API key configured.</source>
        <translation>未配置 Pixabay API 密钥。</translation>
    </message>
    <message>
        <source>The search answer was too large.</source>
        <translation>搜索结果太大。</translation>
    </message>
    <message>
        <source>The stock media service sent an answer that could not be read.</source>
        <translation>图库媒体服务返回的内容无法读取。</translation>
    </message>
    <message>
        <source>Empty download URL.</source>
        <translation>下载 URL 为空。</translation>
    </message>
    <message>
        <source>Only https addresses are downloaded.</source>
        <translation>只下载 https 地址。</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>The download ended early.</source>
        <translation>下载提前结束。</translation>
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
        <translation>无法创建资源库的锁定文件；更改未被保存。</translation>
    </message>
    <message>
        <source>Another copy of QIV Vavozarar is using this library; changes made here are not saved.</source>
        <translation>另一个 QIV Vavozarar 正在使用此资源库；在此所做的更改不会保存。</translation>
    </message>
    <message>
        <source>A backup was restored; changes are not saved until QIV Vavozarar is restarted.</source>
        <translation>已恢复备份；在重启 QIV Vavozarar 之前，更改不会保存。</translation>
    </message>
    <message>
        <source>The library is not open; changes are not being saved.</source>
        <translation>资源库未打开；更改未被保存。</translation>
    </message>
    <message>
        <source>The library is set aside; changes are not being saved.</source>
        <translation>资源库已被搁置；更改未被保存。</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 及另外 %n 项</numerusform>
        </translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held could not be read back; a copy of it is kept at %1.</source>
        <translation>资源库的日志已损坏，其中最后保存的内容无法读回；日志的副本保存在 %1。</translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held (of %1) could not be read back; a copy of it is kept at %2.</source>
        <translation>资源库的日志已损坏，其中最后保存的内容（%1）无法读回；日志的副本保存在 %2。</translation>
    </message>
    <message>
        <source>The disk that holds the library is full (%1)</source>
        <translation>存放资源库的磁盘已满（%1）</translation>
    </message>
    <message>
        <source>The library file cannot be written (%1)</source>
        <translation>无法写入资源库文件（%1）</translation>
    </message>
    <message>
        <source>The library&apos;s folder %1 cannot be written, so changes are not being saved.</source>
        <translation>无法写入资源库的文件夹 %1，因此更改没有保存。</translation>
    </message>
    <message>
        <source>the running order</source>
        <translation>流程</translation>
    </message>
    <message>
        <source>the plans</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>the media library</source>
        <translation>媒体资源库</translation>
    </message>
    <message>
        <source>the themes</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>the looks</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>the stage layouts</source>
        <translation>舞台布局</translation>
    </message>
    <message>
        <source>the screens and outputs</source>
        <translation>屏幕和输出</translation>
    </message>
    <message>
        <source>the lower thirds</source>
        <translation>字幕条</translation>
    </message>
    <message>
        <source>the scene groups</source>
        <translation>场景组</translation>
    </message>
    <message>
        <source>the notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>other settings</source>
        <translation>其他设置</translation>
    </message>
    <message>
        <source>The last saves before QIV Vavozarar stopped did not reach the library: %1 are not in it as they were last saved. A copy of the journal that held them is kept at %2.</source>
        <translation>QIV Vavozarar 停止前的最后几次保存没有写入资源库：%1 在资源库中不是最后保存时的样子。保存它们的日志副本位于 %2。</translation>
    </message>
    <message>
        <source>The library&apos;s journal index %1 can no longer be written, so the last change waits to be saved; the library goes on without that file.</source>
        <translation>资源库日志的索引 %1 已无法写入，因此最后一次更改正在等待保存；资源库将不使用该文件继续运行。</translation>
    </message>
    <message>
        <source>Changes could not be written to the library (%1)</source>
        <translation>无法将更改写入资源库（%1）</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioEncodingSection</name>
    <message>
        <source>Stream audio</source>
        <translation>直播音频</translation>
    </message>
    <message>
        <source>AAC bitrate</source>
        <translation>AAC 码率</translation>
    </message>
    <message>
        <source>%1 kb/s</source>
        <translation>%1 kb/s</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>采样率</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>128 kb/s at 48 kHz suits YouTube and Facebook; 160–320 kb/s for music-heavy services. Applies from the next Go Live.</source>
        <translation>48 kHz 下 128 kb/s 适合 YouTube 和 Facebook；音乐较多的聚会用 160–320 kb/s。从下次开始直播时生效。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioSection</name>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>%1 (mono, both sides)</source>
        <translation>%1（单声道，两侧）</translation>
    </message>
    <message>
        <source>%1–%2 (stereo)</source>
        <translation>%1–%2（立体声）</translation>
    </message>
    <message>
        <source>What goes out</source>
        <translation>输出的内容</translation>
    </message>
    <message>
        <source>QIV’s sound</source>
        <translation>QIV 的声音</translation>
    </message>
    <message>
        <source>QIV’s sound level</source>
        <translation>QIV 的声音电平</translation>
    </message>
    <message>
        <source>Videos, countdowns and audio cues — what QIV plays to the room.</source>
        <translation>视频、倒计时和音频流程项 — QIV 向会场播放的内容。</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>输入电平</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>声道</translation>
    </message>
    <message>
        <source>Mic, audio interface, mixer, or loopback (a monitor of an output) mixed into the stream. Defaults to the system input.</source>
        <translation>混入直播的麦克风、声卡、调音台或回环（某个输出的监听）。默认为系统输入。</translation>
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
        <translation>使声音与画面对齐。大于零会延后声音（摄像机画面较慢时）；小于零则提前。</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>No input — QIV’s sound only</source>
        <translation>无输入 — 仅 QIV 的声音</translation>
    </message>
    <message>
        <source>System default input</source>
        <translation>系统默认输入</translation>
    </message>
    <message>
        <source>Muted — click to unmute</source>
        <translation>已静音 — 点击取消静音</translation>
    </message>
    <message>
        <source>Unmute stream sound</source>
        <translation>取消直播静音</translation>
    </message>
    <message>
        <source>Mute stream sound</source>
        <translation>直播静音</translation>
    </message>
    <message>
        <source>This input is a loopback of the device QIV plays out of, so it already carries QIV’s sound. QIV’s sound is left out of the mix to avoid an echo.</source>
        <translation>此输入是 QIV 播放所用设备的回环，本身已带有 QIV 的声音。为避免回声，混音中不再加入 QIV 的声音。</translation>
    </message>
    <message>
        <source>A loopback input often carries QIV’s sound already. If the stream hears it twice, turn QIV’s sound off.</source>
        <translation>回环输入通常已带有 QIV 的声音。如果直播中听到两遍，请关闭 QIV 的声音。</translation>
    </message>
    <message>
        <source>This input is on the same device QIV plays out of. If it picks up QIV’s output, turn QIV’s sound off to avoid an echo.</source>
        <translation>此输入与 QIV 播放所用设备是同一台。如果它拾取到 QIV 的输出，请关闭 QIV 的声音以避免回声。</translation>
    </message>
    <message>
        <source>%1 s of the input&apos;s sound was dropped: it arrives in blocks larger than QIV can hold.</source>
        <translation>输入的声音丢弃了 %1 秒：它到达的数据块超过了 QIV 能容纳的大小。</translation>
    </message>
    <message>
        <source>“%1” is not connected. The program sound carries no input until it is back.</source>
        <translation>“%1”未连接。在它恢复之前，节目声音没有输入。</translation>
    </message>
    <message>
        <source>“%1” is not connected. The system default input, “%2”, is used until it is back.</source>
        <translation>“%1”未连接。在它恢复之前，使用系统默认输入“%2”。</translation>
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
        <translation>嵌入画面</translation>
    </message>
    <message>
        <source>Closed captions</source>
        <translation>隐藏式字幕</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Live captions are not set to reach the stream. Turn them on in Settings › Live captions (“Stream and recording only” or “Screens and stream”).</source>
        <translation>实时字幕未设置为送到直播。请在“设置 › 实时字幕”中开启（“仅直播和录制”或“屏幕和直播”）。</translation>
    </message>
    <message>
        <source>Sent as CEA-608 closed captions inside the video: viewers switch them on with the CC button. On YouTube, set Closed captions to “Embedded 608/708” in Live Control Room. Latin-script languages only.</source>
        <translation>作为 CEA-608 隐藏式字幕放在视频中发送：观众用 CC 按钮开启。在 YouTube 上，请在直播控制室中将隐藏式字幕设为“Embedded 608/708”。仅支持拉丁字母语言。</translation>
    </message>
    <message>
        <source>The stream carries no captions; the screens still show them if Settings says so.</source>
        <translation>直播不带字幕；如果设置中要求，屏幕上仍会显示。</translation>
    </message>
    <message>
        <source>Drawn into the picture: every viewer sees them, and so do the recording and video feeds.</source>
        <translation>绘制在画面中：每位观众都能看到，录制和视频输出中也有。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamChaptersSection</name>
    <message>
        <source>Chapters</source>
        <translation>章节标记</translation>
    </message>
    <message>
        <source>Every cue that goes live while streaming becomes a chapter. After the stream, copy them into the YouTube video’s description.</source>
        <translation>直播期间每个上屏的流程项都会成为一个章节。直播结束后，把它们复制到 YouTube 视频的说明中。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlBanner</name>
    <message>
        <source>%1 in %2 s</source>
        <translation>%2 秒后%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>现在</translation>
    </message>
    <message>
        <source>%1 wants to: %2</source>
        <translation>%1 想要：%2</translation>
    </message>
    <message>
        <source>Nothing happens until you choose.</source>
        <translation>在你选择之前什么都不会发生。</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>暂不</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlHost</name>
    <message>
        <source>the last stream is still ending.</source>
        <translation>上一场直播仍在结束中。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamController</name>
    <message>
        <source>No stream destination set.</source>
        <translation>未设置直播目标。</translation>
    </message>
    <message>
        <source>This build has no streaming encoder (QIV_WITH_FFMPEG is off).</source>
        <translation>此版本没有直播编码器（QIV_WITH_FFMPEG 已关闭）。</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with software AV1 (SVT-AV1) at %1p and %2 fps. Choose the resolution again in the Stream panel to check it, stream at %3p, or pick a graphics card&apos;s encoder.</source>
        <translation>这台电脑在 %1p、%2 fps 下跟不上软件 AV1（SVT-AV1）。请在直播面板中重新选择分辨率以检查，或以 %3p 直播，或选择显卡的编码器。</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with %1p at %2 fps. Choose the resolution again in the Stream panel to check it, or stream at 1080p.</source>
        <translation>这台电脑跟不上 %1p、%2 fps。请在直播面板中重新选择分辨率以检查，或以 1080p 直播。</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1：%2。</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the stream destination.</source>
        <translation>无法打开直播目标。</translation>
    </message>
    <message>
        <source>Couldn&apos;t start the stream. %1</source>
        <translation>无法开始直播。%1</translation>
    </message>
    <message>
        <source>Stream pump did not stop cleanly; left running to avoid a crash.</source>
        <translation>直播推送未能正常停止；为避免崩溃，让它继续运行。</translation>
    </message>
    <message>
        <source>Stream connection lost — reconnecting…</source>
        <translation>直播连接已断开 — 正在重新连接…</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>已放弃重新连接</translation>
    </message>
    <message>
        <source>Couldn&apos;t open capture device: %1</source>
        <translation>无法打开采集设备：%1</translation>
    </message>
    <message numerus="yes">
        <source>Stream reconnect gave up after %n attempts.</source>
        <translation>
            <numerusform>直播重新连接尝试 %n 次后已放弃。</numerusform>
        </translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound carries no input until it is back.</source>
        <translation>声音输入“%1”未连接 — 在它恢复之前，节目声音没有输入。</translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound uses the system default input, “%2”, until it is back.</source>
        <translation>声音输入“%1”未连接 — 在它恢复之前，节目声音使用系统默认输入“%2”。</translation>
    </message>
    <message>
        <source>The sound input “%1” is back in the program sound.</source>
        <translation>声音输入“%1”已回到节目声音中。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationEntry</name>
    <message>
        <source>An SRT address needs a host and a port, for example srt://203.0.113.10:9000.</source>
        <translation>SRT 地址需要主机和端口，例如 srt://203.0.113.10:9000。</translation>
    </message>
    <message>
        <source>An SRT passphrase is 10 to 79 characters.</source>
        <translation>SRT 密码短语为 10 到 79 个字符。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationExtras</name>
    <message>
        <source>Backup URL</source>
        <translation>备用 URL</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>Fill in this platform&apos;s backup server. It takes the same stream key.</source>
        <translation>填写此平台的备用服务器。它使用同一个串流密钥。</translation>
    </message>
    <message>
        <source>The stream key was taken out of the address: QIV adds the key to the backup server itself.</source>
        <translation>串流密钥已从地址中移除：QIV 会自行把密钥加到备用服务器上。</translation>
    </message>
    <message>
        <source>Switch to it if the main server fails</source>
        <translation>主服务器故障时切换到它</translation>
    </message>
    <message>
        <source>Send to both at once</source>
        <translation>同时发送到两者</translation>
    </message>
    <message>
        <source>Test destination (unlisted or private key)</source>
        <translation>测试目标（不公开或私密密钥）</translation>
    </message>
    <message>
        <source>Test mode streams only to test destinations; Go Live never does.</source>
        <translation>测试模式只推流到测试目标；“开始直播”绝不会。</translation>
    </message>
    <message>
        <source>Backup server URL</source>
        <translation>备用服务器 URL</translation>
    </message>
    <message>
        <source>The platform&apos;s redundant mode: two connections, twice the upload. It plays the main one and switches by itself.</source>
        <translation>平台的冗余模式：两路连接，两倍上传。平台播放主路，并自动切换。</translation>
    </message>
    <message>
        <source>Same stream key. QIV moves to the backup when the main server can&apos;t be reached, and stays there while it works.</source>
        <translation>同一个串流密钥。主服务器无法连接时 QIV 会切到备用服务器，并在其正常时保持不变。</translation>
    </message>
    <message>
        <source>That is not a server address, so it was not kept: a backup server starts with rtmp:// or rtmps:// and its name. A stream key goes in the key field.</source>
        <translation>这不是服务器地址，因此没有保存：备用服务器以 rtmp:// 或 rtmps:// 加上服务器名开头。串流密钥应填在密钥栏中。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationOutputRow</name>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Output for this destination</source>
        <translation>此目标的输出</translation>
    </message>
    <message>
        <source>Give this destination its own size, bitrate or codec — Facebook at 1080p beside YouTube in 4K. A different output is a second encode.</source>
        <translation>给此目标单独的尺寸、码率或编码 — 例如 Facebook 用 1080p，YouTube 用 4K。不同的输出需要再编码一次。</translation>
    </message>
    <message>
        <source>Same as the stream</source>
        <translation>与直播相同</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>码率</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>Use the stream&apos;s settings</source>
        <translation>使用直播的设置</translation>
    </message>
</context>
<context>
    <name>qiv::StreamExtras</name>
    <message>
        <source>Vertical</source>
        <translation>竖屏</translation>
    </message>
</context>
<context>
    <name>qiv::StreamHoldingSection</name>
    <message>
        <source>HOLDING SCREENS</source>
        <translation>等候画面</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>倒计时</translation>
    </message>
    <message>
        <source>No countdown</source>
        <translation>无倒计时</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>Also in the room</source>
        <translation>同时在会场显示</translation>
    </message>
    <message>
        <source>Show it on the audience screens too, not only the stream.</source>
        <translation>也显示在观众屏幕上，而不仅是直播中。</translation>
    </message>
    <message>
        <source>Your own words (optional)</source>
        <translation>你自己的文字（可选）</translation>
    </message>
    <message>
        <source>Holding screen words</source>
        <translation>等候画面文字</translation>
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
        <translation>响度</translation>
    </message>
    <message>
        <source>Short-term</source>
        <translation>短期</translation>
    </message>
    <message>
        <source>Integrated</source>
        <translation>整体</translation>
    </message>
    <message>
        <source>True peak</source>
        <translation>真峰值</translation>
    </message>
    <message>
        <source>Levelling</source>
        <translation>电平调整</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Loudness target</source>
        <translation>响度目标</translation>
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
        <translation>−23 LUFS · 广播（EBU R128）</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Reset the loudness reading</source>
        <translation>重置响度读数</translation>
    </message>
    <message>
        <source>Level automatically to the target</source>
        <translation>自动调整到目标电平</translation>
    </message>
    <message>
        <source>Rides the stream’s overall level slowly toward the target — never inside a sentence or a song — with a limiter that keeps peaks under −1 dBTP. Integrated loudness counts from Go Live.</source>
        <translation>缓慢地将直播整体电平调向目标 — 绝不在一句话或一首歌中间调整 — 并用限幅器将峰值保持在 −1 dBTP 以下。整体响度从开始直播时计算。</translation>
    </message>
    <message>
        <source>LUFS · target %1</source>
        <translation>LUFS · 目标 %1</translation>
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
        <translation>测试模式：彩排。只有测试目标（或不发送到任何地方）会收到此直播。</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation>观众会在发生后这么多秒才看到所有内容。</translation>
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
        <translation>观众会在发生后这么多秒才看到所有内容。</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Test mode: a rehearsal. Only test destinations (or nowhere) receive this stream.</source>
        <translation>测试模式：彩排。只有测试目标（或不发送到任何地方）会收到此直播。</translation>
    </message>
    <message>
        <source>Go live</source>
        <translation>开始直播</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>关闭（Esc）</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Clear this message here and in the main window.</source>
        <translation>在这里和主窗口中清除此消息。</translation>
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
        <translation>等候画面</translation>
    </message>
    <message>
        <source>Low latency (WHIP)</source>
        <translation>低延迟（WHIP）</translation>
    </message>
    <message>
        <source>For sub-second platforms: add a destination with an https:// address on the Destinations page. Its key is the bearer token.</source>
        <translation>用于亚秒级延迟的平台：在“直播目标”页添加一个 https:// 地址的目标。其密钥就是 Bearer 令牌。</translation>
    </message>
    <message>
        <source>+ Add destination</source>
        <translation>+ 添加直播目标</translation>
    </message>
    <message>
        <source>Stream to several places at once. QIV encodes the picture once; each destination needs its own share of your upload.</source>
        <translation>同时推流到多个地方。QIV 只编码一次画面；每个目标都需要占用你的一部分上传带宽。</translation>
    </message>
    <message>
        <source>Stream to %1</source>
        <translation>推流到 %1</translation>
    </message>
    <message>
        <source>%1 — only used in Test mode</source>
        <translation>%1 — 仅用于测试模式</translation>
    </message>
    <message>
        <source>ON BACKUP</source>
        <translation>使用备用</translation>
    </message>
    <message>
        <source>BACKUP READY</source>
        <translation>备用就绪</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>编辑 %1</translation>
    </message>
    <message>
        <source>Stop the stream to change a destination.</source>
        <translation>请先停止直播再更改目标。</translation>
    </message>
    <message>
        <source>Change this destination&apos;s server, key, backup and output.</source>
        <translation>更改此目标的服务器、密钥、备用和输出。</translation>
    </message>
    <message>
        <source>Backup server: %1</source>
        <translation>备用服务器：%1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Remove this destination</source>
        <translation>移除此目标</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>服务器 URL</translation>
    </message>
    <message>
        <source>Stream ID (optional)</source>
        <translation>串流 ID（可选）</translation>
    </message>
    <message>
        <source>Stream ID</source>
        <translation>串流 ID</translation>
    </message>
    <message>
        <source>Bearer token (optional)</source>
        <translation>Bearer 令牌（可选）</translation>
    </message>
    <message>
        <source>Bearer token</source>
        <translation>Bearer 令牌</translation>
    </message>
    <message>
        <source>stream key</source>
        <translation>串流密钥</translation>
    </message>
    <message>
        <source>Stream Key</source>
        <translation>串流密钥</translation>
    </message>
    <message>
        <source>Passphrase (optional)</source>
        <translation>密码短语（可选）</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>密码短语</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>SRT latency in milliseconds</source>
        <translation>SRT 延迟（毫秒）</translation>
    </message>
    <message>
        <source>Cut now (%1 s)</source>
        <translation>立即切断（%1 秒）</translation>
    </message>
    <message>
        <source>Stop every destination, the vertical stream included.</source>
        <translation>停止所有目标，包括竖屏直播。</translation>
    </message>
    <message>
        <source>Stop stream</source>
        <translation>停止直播</translation>
    </message>
    <message>
        <source>Go live (test)</source>
        <translation>开始直播（测试）</translation>
    </message>
    <message>
        <source>Start streaming to every destination that is on.</source>
        <translation>开始推流到所有已开启的目标。</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>%1 秒后结束：延迟中的画面仍在发送。</translation>
    </message>
    <message>
        <source>This PC is making about %1 of the %2 frames a second. It can do %3p at %4 fps reliably — switch?</source>
        <translation>这台电脑每秒只能生成约 %1 帧（目标 %2 帧）。它能稳定运行 %3p、%4 fps — 要切换吗？</translation>
    </message>
    <message>
        <source>Switch to %1 fps</source>
        <translation>切换到 %1 fps</translation>
    </message>
    <message>
        <source>The stream carries on at %1 fps without disconnecting. Nothing changes unless you click.</source>
        <translation>直播会以 %1 fps 继续，不会断开。除非你点击，否则不会改变。</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Saved sets of destinations and settings, like “Sunday YouTube + Facebook”.</source>
        <translation>已保存的目标和设置组合，例如“主日 YouTube + Facebook”。</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>无预设</translation>
    </message>
    <message>
        <source>Save as preset…</source>
        <translation>另存为预设…</translation>
    </message>
    <message>
        <source>Update “%1”</source>
        <translation>更新“%1”</translation>
    </message>
    <message>
        <source>Rename preset…</source>
        <translation>重命名预设…</translation>
    </message>
    <message>
        <source>Delete preset…</source>
        <translation>删除预设…</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>另存为预设</translation>
    </message>
    <message>
        <source>A preset keeps the destinations, resolution, frame rate, bitrate and video settings. Stream keys stay sealed on this PC.</source>
        <translation>预设会保存目标、分辨率、帧率、码率和视频设置。串流密钥会加密保存在这台电脑上。</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>重命名预设</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>预设名称</translation>
    </message>
    <message>
        <source>Delete the preset “%1”?</source>
        <translation>要删除预设“%1”吗？</translation>
    </message>
    <message>
        <source>The destinations in the Stream panel stay as they are.</source>
        <translation>直播面板中的目标保持不变。</translation>
    </message>
    <message>
        <source>Smaller files than H.264 at the same picture. Older editors may not open them.</source>
        <translation>同样画质下文件比 H.264 更小。较旧的编辑软件可能无法打开。</translation>
    </message>
    <message>
        <source>For editing. Large: up to about 65 GB an hour at 1080p.</source>
        <translation>用于后期编辑。文件很大：1080p 下每小时最多约 65 GB。</translation>
    </message>
    <message>
        <source>Records the words, lower thirds and logo on transparency, without the camera, to key over your own footage. Large: up to about 150 GB an hour at 1080p.</source>
        <translation>在透明背景上录制文字、字幕条和标志，不含摄像机画面，以便叠加到你自己的素材上。文件很大：1080p 下每小时最多约 150 GB。</translation>
    </message>
    <message>
        <source>Program Recording</source>
        <translation>节目录制</translation>
    </message>
    <message>
        <source>Match stream (%1)</source>
        <translation>与直播一致（%1）</translation>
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
        <translation>分辨率</translation>
    </message>
    <message>
        <source>FRAME RATE</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>This build has no recording encoder, so Record Program is not available.</source>
        <translation>此版本没有录制编码器，因此无法使用“录制节目”。</translation>
    </message>
    <message>
        <source>Record Program is not available here.</source>
        <translation>这里无法使用“录制节目”。</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>Record Program</source>
        <translation>录制节目</translation>
    </message>
    <message>
        <source>Finishing the file…</source>
        <translation>正在完成文件…</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>已保存：%1</translation>
    </message>
    <message>
        <source>Stream shows</source>
        <translation>直播显示</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>视频输入</translation>
    </message>
    <message>
        <source>Show camera as program layer</source>
        <translation>将摄像机作为节目图层显示</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>None (slide only)</source>
        <translation>无（仅幻灯片）</translation>
    </message>
    <message>
        <source>The stream&apos;s picture</source>
        <translation>直播画面</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>码率</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>自定义…</translation>
    </message>
    <message>
        <source>kb/s</source>
        <translation>kb/s</translation>
    </message>
    <message>
        <source>Custom bitrate in kb/s</source>
        <translation>自定义码率（kb/s）</translation>
    </message>
    <message>
        <source>BITRATE</source>
        <translation>码率</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>摄像机关闭</translation>
    </message>
    <message>
        <source>Slide only — no camera selected</source>
        <translation>仅幻灯片 — 未选择摄像机</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>正在启动摄像机…</translation>
    </message>
    <message>
        <source>Lyrics and verses go out as lower thirds.</source>
        <translation>歌词和经文以字幕条形式输出。</translation>
    </message>
    <message>
        <source>Lyrics and verses go out full screen. Turn on lower thirds in a theme and give this screen that theme to stream the broadcast look.</source>
        <translation>歌词和经文以全屏输出。要以播出样式直播，请在主题中开启字幕条，并给此屏幕使用该主题。</translation>
    </message>
    <message numerus="yes">
        <source>Up to %n places at once</source>
        <translation>
            <numerusform>最多同时 %n 个地方</numerusform>
        </translation>
    </message>
    <message>
        <source>Retry now</source>
        <translation>立即重试</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>重试 %1</translation>
    </message>
    <message>
        <source>Connect to this destination again now, without waiting for the next attempt.</source>
        <translation>立即重新连接此目标，不等下一次尝试。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelModel</name>
    <message>
        <source>DELAY %1 s</source>
        <translation>延迟 %1 秒</translation>
    </message>
    <message>
        <source>OFF AIR</source>
        <translation>未播出</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>现场</translation>
    </message>
    <message>
        <source>CONNECTING…</source>
        <translation>正在连接…</translation>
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
        <translation>正在重新连接</translation>
    </message>
    <message>
        <source>NOT SENDING</source>
        <translation>未在发送</translation>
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
        <translation>下一次：%1 %2（%3，每周）</translation>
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
        <translation>此版本的 FFmpeg 不支持 SRT（需要用 libsrt 重新编译）</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflightControls</name>
    <message>
        <source>Test the connection</source>
        <translation>测试连接</translation>
    </message>
    <message>
        <source>A short test to each destination&apos;s server before going live: it checks that the server takes the stream key (or the SRT passphrase) and measures the upload. No picture is sent.</source>
        <translation>开始直播前对每个目标服务器做一次简短测试：检查服务器是否接受串流密钥（或 SRT 密码短语），并测量上传带宽。不发送任何画面。</translation>
    </message>
    <message>
        <source>Stop the test</source>
        <translation>停止测试</translation>
    </message>
    <message>
        <source>Testing %1…</source>
        <translation>正在测试 %1…</translation>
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
        <translation>测试</translation>
    </message>
    <message>
        <source>Broadcast delay</source>
        <translation>播出延迟</translation>
    </message>
    <message>
        <source>End at once</source>
        <translation>立即结束</translation>
    </message>
    <message>
        <source>When you stop</source>
        <translation>停止时</translation>
    </message>
    <message>
        <source>Cut now</source>
        <translation>立即切断</translation>
    </message>
    <message>
        <source>End the stream now. The last seconds in the delay never air.</source>
        <translation>立即结束直播。延迟中的最后几秒不会播出。</translation>
    </message>
    <message>
        <source>Test mode (rehearsal)</source>
        <translation>测试模式（彩排）</translation>
    </message>
    <message>
        <source>Local only</source>
        <translation>仅本地</translation>
    </message>
    <message>
        <source>Nothing leaves this PC: the stream is made, delayed and measured, and goes nowhere.</source>
        <translation>不会发出这台电脑：直播会生成、延迟并测量，但不发送到任何地方。</translation>
    </message>
    <message>
        <source>A new delay applies from the next Go Live: changing it on air would skip or repeat seconds for every viewer.</source>
        <translation>新的延迟从下次开始直播时生效：播出中更改会让每位观众跳过或重复几秒。</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds late, so a mistake can be caught before it airs. Platforms add their own delay on top.</source>
        <translation>观众会晚这么多秒看到所有内容，这样错误可以在播出前被发现。平台还会再加上它们自己的延迟。</translation>
    </message>
    <message>
        <source>On air with a %1 s delay.</source>
        <translation>播出中，延迟 %1 秒。</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>%1 秒后结束：延迟中的画面仍在发送。</translation>
    </message>
    <message>
        <source>Send the last %1 s, then end</source>
        <translation>发送最后 %1 秒后结束</translation>
    </message>
    <message>
        <source>Go Live never streams to a destination marked as a test one.</source>
        <translation>“开始直播”绝不会推流到标记为测试的目标。</translation>
    </message>
    <message>
        <source>Go Live runs the whole stream here (encoder, delay, health) and sends it nowhere.</source>
        <translation>“开始直播”会在这里运行完整的直播（编码器、延迟、状态），但不发送到任何地方。</translation>
    </message>
    <message>
        <source>Go Live streams only to: %1. Public destinations are never opened.</source>
        <translation>“开始直播”只推流到：%1。绝不会打开公开目标。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamScheduleSection</name>
    <message>
        <source>SCHEDULE</source>
        <translation>定时</translation>
    </message>
    <message>
        <source>When it comes due, a banner counts down 10 seconds with Cancel. Go Live uses the destinations and settings above. QIV must be open.</source>
        <translation>到时间时，横幅会倒数 10 秒并提供“取消”。“开始直播”使用上方的目标和设置。QIV 必须保持打开。</translation>
    </message>
    <message>
        <source>When</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>会发生什么</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Add to schedule</source>
        <translation>加入定时</translation>
    </message>
    <message>
        <source>Nothing scheduled.</source>
        <translation>没有定时安排。</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Remove from the schedule</source>
        <translation>从定时中移除</translation>
    </message>
</context>
<context>
    <name>qiv::StreamSettings</name>
    <message>
        <source>%1 takes at most %2. Lower the bitrate, or it may refuse the stream.</source>
        <translation>%1 最多接受 %2。请降低码率，否则直播可能被拒绝。</translation>
    </message>
    <message>
        <source>%1 suggests about %2 for %3.</source>
        <translation>%1 建议 %3 使用约 %2。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamStatusSummary</name>
    <message>
        <source>Connecting…</source>
        <translation>正在连接…</translation>
    </message>
    <message>
        <source>%1 of %2 live</source>
        <translation>%1 / %2 直播中</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>正在重新连接</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>未在发送</translation>
    </message>
</context>
<context>
    <name>qiv::StreamTriggerEditor</name>
    <message>
        <source>STREAM AND RECORDING</source>
        <translation>直播与录制</translation>
    </message>
    <message>
        <source>Start or stop the stream or the recording when this cue goes live.</source>
        <translation>此流程项上屏时开始或停止直播或录制。</translation>
    </message>
    <message>
        <source>Go live (asks first)</source>
        <translation>开始直播（先询问）</translation>
    </message>
    <message>
        <source>Ask me first</source>
        <translation>先问我</translation>
    </message>
    <message>
        <source>Fires when this macro is triggered, with the saved stream settings.</source>
        <translation>此宏被触发时执行，使用已保存的直播设置。</translation>
    </message>
    <message>
        <source>When this cue goes live a banner asks before anything happens.</source>
        <translation>此流程项上屏时，会先有横幅询问，然后才执行。</translation>
    </message>
    <message>
        <source>Happens as soon as this cue goes live. Go Live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>此流程项一上屏就执行。“开始直播”使用直播面板中的目标和设置。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSection</name>
    <message>
        <source>Check again</source>
        <translation>再次检查</translation>
    </message>
    <message>
        <source>Close other apps first, then check again.</source>
        <translation>请先关闭其他应用，然后再次检查。</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Advanced video settings</source>
        <translation>高级视频设置</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>编码器</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画质</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Rate control</source>
        <translation>码率控制</translation>
    </message>
    <message>
        <source>Keyframe every</source>
        <translation>关键帧间隔</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Keyframe interval in seconds</source>
        <translation>关键帧间隔（秒）</translation>
    </message>
    <message>
        <source>B-frames</source>
        <translation>B 帧</translation>
    </message>
    <message>
        <source>B-frames give a little more picture for the bitrate and add a few frames of delay. Baseline has none.</source>
        <translation>B 帧能在同样码率下提供稍好的画面，但会增加几帧延迟。Baseline 没有 B 帧。</translation>
    </message>
    <message>
        <source>Dynamic bitrate</source>
        <translation>动态码率</translation>
    </message>
    <message>
        <source>When a destination&apos;s network can&apos;t keep up, QIV lowers its bitrate a step at a time and raises it again once it can — a softer picture instead of a frozen one.</source>
        <translation>当某个目标的网络跟不上时，QIV 会逐步降低其码率，网络恢复后再提高 — 画面变柔和，而不是卡住。</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>HEVC gives the same picture for about a third less bitrate. YouTube takes it (Enhanced RTMP); Facebook and Twitch don&apos;t — give them their own H.264 output.</source>
        <translation>HEVC 用约少三分之一的码率提供同样的画面。YouTube 支持（Enhanced RTMP）；Facebook 和 Twitch 不支持 — 请给它们单独的 H.264 输出。</translation>
    </message>
    <message>
        <source>AV1 made by the processor (SVT-AV1). YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>由处理器生成的 AV1（SVT-AV1）。YouTube 通过 Enhanced RTMP 支持；大多数其他平台不支持。</translation>
    </message>
    <message>
        <source>AV1 needs an NVIDIA RTX 40, AMD RX 7000 or Intel Arc graphics card or newer — or Software (SVT-AV1) under Advanced, on a strong processor. YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>AV1 需要 NVIDIA RTX 40、AMD RX 7000 或 Intel Arc 及更新的显卡 — 或在强劲的处理器上使用“高级”中的“软件（SVT-AV1）”。YouTube 通过 Enhanced RTMP 支持；大多数其他平台不支持。</translation>
    </message>
    <message>
        <source>Every platform takes H.264.</source>
        <translation>所有平台都支持 H.264。</translation>
    </message>
    <message>
        <source>SVT-AV1 makes AV1 on the processor, in its real-time mode. 1080p at 60 fps and 1440p need a strong processor: QIV checks this PC can keep up before it streams them. Speed leaves the most room for the rest of QIV.</source>
        <translation>SVT-AV1 以实时模式在处理器上生成 AV1。1080p 60 fps 和 1440p 需要强劲的处理器：推流前 QIV 会检查这台电脑能否跟上。“速度”为 QIV 的其他部分留出最多余量。</translation>
    </message>
    <message>
        <source>The software encoder uses the processor instead of the graphics card — slower, and 4K may not keep up.</source>
        <translation>软件编码器使用处理器而不是显卡 — 更慢，4K 可能跟不上。</translation>
    </message>
    <message>
        <source>Automatic tries the processor&apos;s encoder first, then the graphics card&apos;s. Speed leaves more room for the rest of QIV; Quality spends more on each frame.</source>
        <translation>“自动”会先尝试处理器的编码器，再尝试显卡的。“速度”为 QIV 的其他部分留出更多余量；“画质”在每一帧上花更多资源。</translation>
    </message>
    <message>
        <source>Only this encoder is tried. If this PC doesn&apos;t have it, the stream won&apos;t start.</source>
        <translation>只尝试这个编码器。如果这台电脑没有它，直播将无法开始。</translation>
    </message>
    <message>
        <source>%1 streams the Main profile.</source>
        <translation>%1 以 Main 配置文件推流。</translation>
    </message>
    <message>
        <source>SVT-AV1 streams constant bitrate live: its low-delay mode has no variable bitrate.</source>
        <translation>SVT-AV1 直播使用恒定码率：它的低延迟模式没有可变码率。</translation>
    </message>
    <message>
        <source>Platforms ask for constant bitrate. Variable bitrate saves upload on still pictures but may buffer for viewers.</source>
        <translation>各平台要求使用恒定码率。可变码率在静止画面时节省上传带宽，但观众可能会缓冲。</translation>
    </message>
    <message>
        <source>Platforms ask for a keyframe every 2 seconds.</source>
        <translation>各平台要求每 2 秒一个关键帧。</translation>
    </message>
    <message>
        <source>Checking this PC can make %1 at %2 fps…</source>
        <translation>正在检查这台电脑能否以 %2 fps 生成 %1…</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t start a %1 encode, so the stream stays at %2.</source>
        <translation>这台电脑无法启动 %1 编码，因此直播保持在 %2。</translation>
    </message>
    <message>
        <source>This PC made only %1 of the %2 frames a second at %3, so the stream stays at %4. Try 30 fps, or close other apps and check again.</source>
        <translation>这台电脑在 %3 下每秒只生成了 %1 帧（目标 %2 帧），因此直播保持在 %4。请尝试 30 fps，或关闭其他应用后再次检查。</translation>
    </message>
    <message>
        <source>This PC keeps up with %1 at %2 fps (it made %3 frames a second).</source>
        <translation>这台电脑能跟上 %1、%2 fps（每秒生成了 %3 帧）。</translation>
    </message>
    <message>
        <source>No %1 encoder opened on this PC with this choice — pick another encoder or codec.</source>
        <translation>按此选择，这台电脑上无法打开 %1 编码器 — 请选择其他编码器或编码。</translation>
    </message>
    <message>
        <source>This PC will use %1.</source>
        <translation>这台电脑将使用 %1。</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSettings</name>
    <message>
        <source>WebRTC (WHIP) carries H.264, so this destination gets its own H.264 encode.</source>
        <translation>WebRTC (WHIP) 传输 H.264，因此该目标会单独进行一次 H.264 编码。</translation>
    </message>
    <message>
        <source>YouTube takes %1 over Enhanced RTMP; about a third less bitrate gives the same picture.</source>
        <translation>YouTube 通过 Enhanced RTMP 支持 %1；约少三分之一的码率即可提供同样的画面。</translation>
    </message>
    <message>
        <source>%1 takes up to 1080p. Give this destination its own 1080p output, or it may refuse the stream.</source>
        <translation>%1 最高支持 1080p。请给该目标单独的 1080p 输出，否则直播可能被拒绝。</translation>
    </message>
    <message>
        <source>%1 takes H.264 only. Give this destination its own H.264 output.</source>
        <translation>%1 只支持 H.264。请给该目标单独的 H.264 输出。</translation>
    </message>
    <message>
        <source>%1 over RTMP needs a server that takes Enhanced RTMP. Try it before the service.</source>
        <translation>通过 RTMP 发送 %1 需要支持 Enhanced RTMP 的服务器。请在聚会前先试一下。</translation>
    </message>
    <message>
        <source>Few SRT receivers take AV1. Give this destination its own H.264 or HEVC output unless yours does.</source>
        <translation>支持 AV1 的 SRT 接收端很少。除非你的接收端支持，否则请给该目标单独的 H.264 或 HEVC 输出。</translation>
    </message>
    <message>
        <source>Software (processor)</source>
        <translation>软件（处理器）</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Software (SVT-AV1)</source>
        <translation>软件（SVT-AV1）</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画质</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>均衡</translation>
    </message>
    <message>
        <source>Variable (VBR)</source>
        <translation>可变（VBR）</translation>
    </message>
    <message>
        <source>Constant (CBR)</source>
        <translation>恒定（CBR）</translation>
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
        <translation>帮助改进检测</translation>
    </message>
    <message>
        <source>QIV can send usage data so we can see how well auto-follow actually works — whether it lands on the right slide, how fast it reacts, and how it copes on hardware like yours. It&apos;s the only way we can tell on-device Whisper apart from cloud detection in real services.</source>
        <translation>QIV 可以发送使用数据，让我们了解自动跟随的实际效果 — 是否落在正确的幻灯片上、反应有多快，以及在你这样的硬件上表现如何。这是我们在真实聚会中区分本机 Whisper 和云端检测效果的唯一方法。</translation>
    </message>
    <message>
        <source>Never sent: audio, transcripts, lyrics, slide text, your files, or anything about your church or members.</source>
        <translation>绝不发送：音频、转写文字、歌词、幻灯片文字、你的文件，或任何关于你的教会或会友的信息。</translation>
    </message>
    <message>
        <source>Sent: which engine ran, how often detection was right, app and system version, and error codes.</source>
        <translation>会发送：运行的是哪个引擎、检测正确的频率、应用和系统版本，以及错误代码。</translation>
    </message>
    <message>
        <source>Also include song titles</source>
        <translation>同时包含歌曲名称</translation>
    </message>
    <message>
        <source>Optional. Helps us learn which songs detection struggles with.</source>
        <translation>可选。帮助我们了解检测在哪些歌曲上有困难。</translation>
    </message>
    <message>
        <source>You can change this any time in the Detection menu.</source>
        <translation>你随时可以在“检测”菜单中更改。</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>不用了</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>共享使用数据</translation>
    </message>
    <message>
        <source>Separately, QIV asks the update server for a newer version 8 seconds after every start; turn that off in Preferences › Updates.</source>
        <translation>另外，每次启动 8 秒后 QIV 会向更新服务器查询新版本；可在“首选项 › 更新”中关闭。</translation>
    </message>
</context>
<context>
    <name>qiv::ThemeEditorDialog</name>
    <message>
        <source>Theme Editor</source>
        <translation>主题编辑器</translation>
    </message>
    <message>
        <source>Toggle rulers</source>
        <translation>显示/隐藏标尺</translation>
    </message>
    <message>
        <source>Toggle centre + thirds guides</source>
        <translation>显示/隐藏中心线 + 三分线</translation>
    </message>
    <message>
        <source>Play the in, hold and out animation on a loop</source>
        <translation>循环播放进入、停留和退出动画</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>撤销（Ctrl+Z）</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>重做（Ctrl+Shift+Z）</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save these changes without changing which theme is live.</source>
        <translation>保存这些更改，但不改变现场所用的主题。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>New theme</source>
        <translation>新建主题</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>New lower third theme</source>
        <translation>新建字幕条主题</translation>
    </message>
    <message>
        <source>LOWER THIRD THEMES</source>
        <translation>字幕条主题</translation>
    </message>
    <message>
        <source>Add slide template</source>
        <translation>添加幻灯片模板</translation>
    </message>
    <message>
        <source>SLIDES</source>
        <translation>幻灯片</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>Reset this theme&apos;s layout to the built-in default</source>
        <translation>将此主题的布局重置为内置默认</translation>
    </message>
    <message>
        <source>Z-ORDER</source>
        <translation>层叠顺序</translation>
    </message>
    <message>
        <source>ADD OBJECT</source>
        <translation>添加对象</translation>
    </message>
    <message>
        <source>Aa  Text</source>
        <translation>Aa  文字</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>This theme is already driving the audience output.</source>
        <translation>此主题已用于观众输出。</translation>
    </message>
    <message>
        <source>Make Active</source>
        <translation>设为使用中</translation>
    </message>
    <message>
        <source>Push this theme to the live audience output.</source>
        <translation>将此主题推送到现场观众输出。</translation>
    </message>
    <message>
        <source>New Theme %1</source>
        <translation>新主题 %1</translation>
    </message>
    <message>
        <source>New Lower Third Theme</source>
        <translation>新字幕条主题</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>要删除“%1”吗？此操作无法撤销。</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>删除主题</translation>
    </message>
    <message>
        <source>Theme removed</source>
        <translation>主题已删除</translation>
    </message>
    <message>
        <source>The theme you were editing was deleted from the main window. Showing the active theme instead — your unsaved changes to the deleted theme were not saved.</source>
        <translation>你正在编辑的主题已在主窗口中被删除。现在显示使用中的主题 — 你对已删除主题的未保存更改没有保存。</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Rename object</source>
        <translation>重命名对象</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Lower third — this theme&apos;s default</source>
        <translation>字幕条 — 此主题的默认</translation>
    </message>
    <message>
        <source>Lower third</source>
        <translation>字幕条</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>歌词</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>圣经</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>静态</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>动画</translation>
    </message>
    <message>
        <source>Compare %1 Translations</source>
        <translation>对照 %1 个译本</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>Compare 2 Translations</source>
        <translation>对照 2 个译本</translation>
    </message>
    <message>
        <source>Compare 3 Translations</source>
        <translation>对照 3 个译本</translation>
    </message>
    <message>
        <source>Compare 4 Translations</source>
        <translation>对照 4 个译本</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>Lower Third</source>
        <translation>字幕条</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>复制一份</translation>
    </message>
    <message>
        <source>Use for %1</source>
        <translation>用于%1</translation>
    </message>
    <message>
        <source>Reset layout</source>
        <translation>重置布局</translation>
    </message>
    <message>
        <source>Replace the objects in the “%1” template with the built-in layout?

This cannot be undone with Close — use Undo if you change your mind.</source>
        <translation>要用内置布局替换“%1”模板中的对象吗？

“关闭”无法撤销此操作 — 如果改变主意，请使用“撤销”。</translation>
    </message>
    <message>
        <source>Kept: %1. A theme keeps at least one design.</source>
        <translation>已保留：%1。主题至少保留一个设计。</translation>
    </message>
    <message>
        <source>Kept: %1. Every theme keeps its Lyrics, Bible and Compare designs.</source>
        <translation>已保留：%1。每个主题都保留其歌词、圣经和对照设计。</translation>
    </message>
    <message>
        <source>These slide designs stay</source>
        <translation>这些幻灯片设计会保留</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>要删除“%1”吗？</translation>
    </message>
    <message>
        <source>Delete %1 slide designs?</source>
        <translation>要删除 %1 个幻灯片设计吗？</translation>
    </message>
    <message>
        <source>Delete slide designs</source>
        <translation>删除幻灯片设计</translation>
    </message>
    <message>
        <source>Compare %1 — verse</source>
        <translation>对照 %1 — 经文</translation>
    </message>
    <message>
        <source>Compare %1 — translation</source>
        <translation>对照 %1 — 译本</translation>
    </message>
    <message>
        <source>Import Fonts</source>
        <translation>导入字体</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc *.otc)</source>
        <translation>字体 (*.ttf *.otf *.ttc *.otc)</translation>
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
        <translation>纯色</translation>
    </message>
    <message>
        <source>Grad.</source>
        <translation>渐变</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>Nothing is painted behind the objects — for lower thirds and key/fill.</source>
        <translation>对象后面不绘制任何内容 — 用于字幕条和 key/fill 抠像。</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>从</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>到</translation>
    </message>
    <message>
        <source>Gradient End</source>
        <translation>渐变终点</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>BACKGROUND MEDIA</source>
        <translation>背景媒体</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Choose background image</source>
        <translation>选择背景图片</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>图片 (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>适应</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>适应</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>拉伸</translation>
    </message>
    <message>
        <source>DIM</source>
        <translation>变暗</translation>
    </message>
    <message>
        <source>Select an object to edit it, or add one below.</source>
        <translation>选择一个对象进行编辑，或在下方添加一个。</translation>
    </message>
    <message>
        <source>LYRICS &amp; SCRIPTURE</source>
        <translation>歌词 &amp; 经文</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>对齐</translation>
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
        <translation>边距</translation>
    </message>
    <message>
        <source>PANEL</source>
        <translation>面板</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>强调色</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>强调色</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>Shared by every lyric, Bible and Compare design in this theme.</source>
        <translation>此主题中所有歌词、圣经和对照设计共用。</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>字幕条</translation>
    </message>
    <message>
        <source>Place by this theme&apos;s alignment and margin</source>
        <translation>按此主题的对齐和边距放置</translation>
    </message>
    <message>
        <source>Place by each lower third&apos;s alignment and margin</source>
        <translation>按每个字幕条的对齐和边距放置</translation>
    </message>
    <message>
        <source>On: the design moves to the left, centre or right and sits at the margin each lower third asks for. Off: it stays exactly where it is drawn here.</source>
        <translation>开：设计会移到左、中或右，并位于每个字幕条要求的边距处。关：它保持在这里绘制的准确位置。</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>删除对象</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>VISIBLE</source>
        <translation>可见</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>CONTENT</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Fixed text</source>
        <translation>固定文字</translation>
    </message>
    <message>
        <source>Import a font file (.ttf / .otf / .ttc)</source>
        <translation>导入字体文件（.ttf / .otf / .ttc）</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>删除线</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>Starting size — Scaling adjusts it to the box</source>
        <translation>起始字号 — “缩放方式”会根据文本框调整</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>All Caps</source>
        <translation>全部大写</translation>
    </message>
    <message>
        <source>Capitalization</source>
        <translation>大小写</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>Always the font size above. Long text runs past the box.</source>
        <translation>始终使用上方的字号。长文字会超出文本框。</translation>
    </message>
    <message>
        <source>Fills the box: as large as fits, bigger or smaller than the font size.</source>
        <translation>填满文本框：尽可能大，可大于或小于设定字号。</translation>
    </message>
    <message>
        <source>Never smaller than the font size; grows into empty space.</source>
        <translation>不小于设定字号；会放大以填满空白。</translation>
    </message>
    <message>
        <source>Never larger than the font size; shrinks only when the text would overflow.</source>
        <translation>不大于设定字号；只有文字会溢出时才缩小。</translation>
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
        <translation>缩放方式</translation>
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
        <translation>字号限制</translation>
    </message>
    <message>
        <source>One word per line</source>
        <translation>每行一个词</translation>
    </message>
    <message>
        <source>One character per line</source>
        <translation>每行一个字</translation>
    </message>
    <message>
        <source>Remove line returns</source>
        <translation>删除换行</translation>
    </message>
    <message>
        <source>Replace line returns</source>
        <translation>替换换行</translation>
    </message>
    <message>
        <source>Line Transform</source>
        <translation>行转换</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>替换为</translation>
    </message>
    <message>
        <source>Horizontal alignment</source>
        <translation>水平对齐</translation>
    </message>
    <message>
        <source>Vertical alignment</source>
        <translation>垂直对齐</translation>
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
        <translation>描边</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>阴影</translation>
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
        <translation>图片</translation>
    </message>
    <message>
        <source>A chosen file</source>
        <translation>选定的文件</translation>
    </message>
    <message>
        <source>The slide&apos;s picture</source>
        <translation>幻灯片的图片</translation>
    </message>
    <message>
        <source>Each slide shows its own picture here.</source>
        <translation>每张幻灯片在这里显示自己的图片。</translation>
    </message>
    <message>
        <source>No image chosen</source>
        <translation>未选择图片</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>选择图片…</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
        <translation>图片 (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</translation>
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
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Centre horizontally</source>
        <translation>水平居中</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>顶端对齐</translation>
    </message>
    <message>
        <source>Centre vertically</source>
        <translation>垂直居中</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>底端对齐</translation>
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
        <translation>宽</translation>
    </message>
    <message>
        <source>H</source>
        <translation>高</translation>
    </message>
    <message>
        <source>ROTATE</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>BUILD (ENTRANCE)</source>
        <translation>出现（入场）</translation>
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
        <translation>放大进入</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>DELAY</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>跟随</translation>
    </message>
    <message>
        <source>Follow each lower third&apos;s own colours, or fix one here</source>
        <translation>跟随每个字幕条自己的颜色，或在这里固定一种</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>强调色</translation>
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
        <translation>固定颜色</translation>
    </message>
    <message>
        <source>SHAPE</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>圆角</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>胶囊</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Size to text</source>
        <translation>随文字调整大小</translation>
    </message>
    <message>
        <source>Grow and shrink with the text, so a long name never overflows its bar</source>
        <translation>随文字放大和缩小，让长名字永远不会超出横条</translation>
    </message>
    <message>
        <source>SIDES</source>
        <translation>两侧</translation>
    </message>
    <message>
        <source>TOP/BOT</source>
        <translation>上/下</translation>
    </message>
    <message>
        <source>STRIP</source>
        <translation>条带</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>顶部</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>底部</translation>
    </message>
    <message>
        <source>THICK</source>
        <translation>粗细</translation>
    </message>
    <message>
        <source>Designed (keep)</source>
        <translation>按设计（保留）</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>线性</translation>
    </message>
    <message>
        <source>Ease in</source>
        <translation>缓入</translation>
    </message>
    <message>
        <source>Ease out</source>
        <translation>缓出</translation>
    </message>
    <message>
        <source>Ease in and out</source>
        <translation>缓入缓出</translation>
    </message>
    <message>
        <source>Smooth stop</source>
        <translation>平滑停止</translation>
    </message>
    <message>
        <source>Overshoot</source>
        <translation>回弹</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>EASING</source>
        <translation>缓动</translation>
    </message>
    <message>
        <source>MOTION</source>
        <translation>动画</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>进入</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>整体</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>逐字母</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>逐词</translation>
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
        <translation>缩放</translation>
    </message>
    <message>
        <source>STAGGER</source>
        <translation>错开</translation>
    </message>
    <message>
        <source>SCALE</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>This object</source>
        <translation>此对象</translation>
    </message>
    <message>
        <source>Whole graphic</source>
        <translation>整个图形</translation>
    </message>
    <message>
        <source>ON NEXT</source>
        <translation>下一张时</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>任意</translation>
    </message>
    <message>
        <source>Longer words shrink to fit this many lines before they spill over</source>
        <translation>较长的词会缩小以容纳在这么多行内，然后才溢出</translation>
    </message>
    <message>
        <source>MAX LINES</source>
        <translation>最多行数</translation>
    </message>
    <message>
        <source>Press Play to watch the whole lower third.</source>
        <translation>按“播放”观看整个字幕条。</translation>
    </message>
    <message>
        <source>No objects yet</source>
        <translation>还没有对象</translation>
    </message>
    <message>
        <source>Double-click to rename</source>
        <translation>双击以重命名</translation>
    </message>
    <message>
        <source>Bring forward</source>
        <translation>上移一层</translation>
    </message>
    <message>
        <source>Send backward</source>
        <translation>下移一层</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>要删除 %n 个主题吗？此操作无法撤销。</numerusform>
        </translation>
    </message>
    <message>
        <source>Used for Lyrics</source>
        <translation>用于歌词</translation>
    </message>
    <message>
        <source>Used for Bible</source>
        <translation>用于圣经</translation>
    </message>
    <message numerus="yes">
        <source>%n object(s)</source>
        <translation>
            <numerusform>%n 个对象</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ThemeModel</name>
    <message>
        <source>Default Dark</source>
        <translation>默认深色</translation>
    </message>
    <message>
        <source>Bold Red</source>
        <translation>醒目红</translation>
    </message>
    <message>
        <source>Minimal White</source>
        <translation>极简白</translation>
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
        <translation>下载</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>暂不</translation>
    </message>
</context>
<context>
    <name>qiv::TranslationOverlayDialog</name>
    <message>
        <source>Translation Overlay</source>
        <translation>翻译叠加</translation>
    </message>
    <message>
        <source>TRANSLATION OVERLAY</source>
        <translation>翻译叠加</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>阿拉伯语</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>顶部</translation>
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
        <translation>样式</translation>
    </message>
    <message>
        <source>Lower-third</source>
        <translation>字幕条</translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation>半透明</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>仅文字</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>预览</translation>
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
        <translation>显示</translation>
    </message>
</context>
<context>
    <name>qiv::TunedSlider</name>
    <message>
        <source>Recommended: %1</source>
        <translation>推荐：%1</translation>
    </message>
</context>
<context>
    <name>qiv::UpdateSheet</name>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>打开下载页面</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>正在检查更新…</translation>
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
        <translation>无法检查更新：%1</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available.</source>
        <translation>QIV Vavozarar %1 已推出。</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
</context>
<context>
    <name>qiv::UploadSeen</name>
    <message>
        <source>Last time your upload got only about %1 out; this needs about %2. Lower the bitrate, or stream to fewer places.</source>
        <translation>上次你的上传只送出了约 %1；这需要约 %2。请降低码率，或推流到更少的地方。</translation>
    </message>
    <message>
        <source>Your upload has carried up to %1 so far; this needs about %2. Try it before the service.</source>
        <translation>到目前为止你的上传最多承载过 %1；这需要约 %2。请在聚会前试一试。</translation>
    </message>
</context>
<context>
    <name>qiv::UsageModePickerDialog</name>
    <message>
        <source>Services, worship songs and Bible readings. QIV follows the songs and the preacher.</source>
        <translation>聚会、敬拜歌曲和读经。QIV 会跟随歌曲和讲员。</translation>
    </message>
    <message>
        <source>Conferences, talks and awards. Speaker decks, guest lower thirds and live captions.</source>
        <translation>会议、演讲和颁奖。讲者演示文稿、嘉宾字幕条和实时字幕。</translation>
    </message>
    <message>
        <source>Lessons and lectures. Your slides follow you as you teach, with notes for you alone.</source>
        <translation>课程和讲座。你讲课时幻灯片跟着你走，备注只有你能看到。</translation>
    </message>
    <message>
        <source>Plays and shows. Surtitles and cues that follow the actors.</source>
        <translation>戏剧和演出。跟随演员的字幕和提示。</translation>
    </message>
    <message>
        <source>Streams, podcasts and live shows. A host teleprompter, captions on the stream and stream health.</source>
        <translation>直播、播客和现场节目。主持人提词器、直播字幕和直播状态。</translation>
    </message>
    <message>
        <source>What will you use QIV for?</source>
        <translation>你要用 QIV 做什么？</translation>
    </message>
    <message>
        <source>QIV now runs events, lessons, theatre and broadcasts too. You&apos;re set up for church; nothing changes unless you pick something else.</source>
        <translation>QIV 现在也能用于活动、课程、剧场和广播。你目前设置为教会；除非你选择其他用途，否则什么都不会改变。</translation>
    </message>
    <message>
        <source>QIV sets its words, its starting layout and how it listens to suit what you do. You can change this any time.</source>
        <translation>QIV 会根据你的用途设置用词、初始布局和收听方式。你随时可以更改。</translation>
    </message>
    <message>
        <source>Saved with this show. Change it any time from File → Use QIV for.</source>
        <translation>随此节目保存。随时可以在“文件 → QIV 用于”中更改。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>qiv::VenueStore</name>
    <message>
        <source>The venues file couldn’t be read. It was kept as %1; QIV starts without venues.</source>
        <translation>无法读取场地文件。它已保留为 %1；QIV 在没有场地的情况下启动。</translation>
    </message>
    <message>
        <source>The venues file %1 couldn’t be read, and couldn’t be moved aside. Venue changes won’t be saved.</source>
        <translation>无法读取场地文件 %1，也无法将其移到一旁。场地的更改将不会保存。</translation>
    </message>
</context>
<context>
    <name>qiv::VenuesDialog</name>
    <message>
        <source>Auto-detect</source>
        <translation>自动检测</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Delete venue</source>
        <translation>删除场地</translation>
    </message>
    <message>
        <source>Delete the venue “%1”? Its room model and zones are deleted with it.</source>
        <translation>要删除场地“%1”吗？其房间模型和区域也会一并删除。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Venues</source>
        <translation>场地</translation>
    </message>
    <message>
        <source>VENUES</source>
        <translation>场地</translation>
    </message>
    <message>
        <source>New venue name…</source>
        <translation>新场地名称…</translation>
    </message>
    <message>
        <source>Create venue from current screen + output config</source>
        <translation>根据当前屏幕和输出配置创建场地</translation>
    </message>
    <message>
        <source>Pick a venue</source>
        <translation>选择场地</translation>
    </message>
    <message>
        <source>Or type a name on the left to capture the current screen + output configuration as a new venue profile.</source>
        <translation>或在左侧输入名称，将当前屏幕和输出配置保存为新的场地配置。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Switch to this venue</source>
        <translation>切换到此场地</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>刚刚</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 分钟前</translation>
    </message>
    <message>
        <source>%1 hr ago</source>
        <translation>%1 小时前</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>使用中</translation>
    </message>
    <message numerus="yes">
        <source>%n profile(s)</source>
        <translation>
            <numerusform>%n 个配置</numerusform>
        </translation>
    </message>
    <message>
        <source>No venues yet.
Use the field above to capture
the current setup.</source>
        <translation>还没有场地。
使用上方的输入框保存
当前的设置。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Stop using this venue</source>
        <translation>停止使用此场地</translation>
    </message>
    <message>
        <source>Keeps the venue but stops using it: QIV no longer sets it up when it opens. Your screens stay as they are; the venue&apos;s zones are turned off.</source>
        <translation>保留场地但停止使用：QIV 打开时不再按它设置。你的屏幕保持原样；场地的区域会关闭。</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>METADATA</source>
        <translation>元数据</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>上次使用</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>display %1</source>
        <translation>显示器 %1</translation>
    </message>
    <message>
        <source>No display assignments captured.</source>
        <translation>没有记录显示器分配。</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>Made on a Mac: switching to this venue leaves this PC&apos;s screens as they are.</source>
        <translation>在 Mac 上创建：切换到此场地时，这台电脑的屏幕保持不变。</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>广播</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>On — %1</source>
        <translation>开 — %1</translation>
    </message>
    <message>
        <source>METAL TOGGLES</source>
        <translation>METAL 开关</translation>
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
        <translation>仅在 Mac 上使用；随场地保存以供 Mac 使用。</translation>
    </message>
    <message>
        <source>DETECTION</source>
        <translation>检测</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Use global setting</source>
        <translation>使用全局设置</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>自动（多语言）</translation>
    </message>
    <message>
        <source>Rename venue</source>
        <translation>重命名场地</translation>
    </message>
    <message>
        <source>There is already a venue called “%1”.</source>
        <translation>已有名为“%1”的场地。</translation>
    </message>
    <message>
        <source>Venue language differs from global</source>
        <translation>场地语言与全局设置不同</translation>
    </message>
    <message>
        <source>This venue prefers %1. Your current global detection language is %2. Apply venue setting?</source>
        <translation>此场地偏好 %1。你当前的全局检测语言是 %2。要应用场地设置吗？</translation>
    </message>
    <message>
        <source>Apply venue</source>
        <translation>应用场地设置</translation>
    </message>
    <message>
        <source>Keep global</source>
        <translation>保持全局设置</translation>
    </message>
</context>
<context>
    <name>qiv::VerseTile</name>
    <message>
        <source>Click to preview · double-click to go live</source>
        <translation>单击预览 · 双击上屏</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>现场</translation>
    </message>
</context>
<context>
    <name>qiv::VerticalCropPicker</name>
    <message>
        <source>Drag to choose which part of the camera the vertical picture shows.</source>
        <translation>拖动以选择竖屏画面显示摄像机的哪一部分。</translation>
    </message>
    <message>
        <source>Vertical crop position</source>
        <translation>竖屏裁切位置</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>摄像机关闭</translation>
    </message>
</context>
<context>
    <name>qiv::VerticalOutputSection</name>
    <message>
        <source>Vertical 9:16</source>
        <translation>竖屏 9:16</translation>
    </message>
    <message>
        <source>Shorts, Reels and TikTok: the camera cropped to portrait and the words laid out again, larger, clear of the apps&apos; buttons.</source>
        <translation>Shorts、Reels 和 TikTok：摄像机画面裁切为竖屏，文字重新排版、放大，避开应用的按钮。</translation>
    </message>
    <message>
        <source>Send vertical to</source>
        <translation>竖屏发送到</translation>
    </message>
    <message>
        <source>Vertical bitrate</source>
        <translation>竖屏码率</translation>
    </message>
    <message>
        <source>The vertical stream&apos;s own bitrate. Automatic suits the portrait size and frame rate.</source>
        <translation>竖屏直播自己的码率。“自动”适合竖屏尺寸和帧率。</translation>
    </message>
    <message>
        <source>Record it with Record Program</source>
        <translation>用“录制节目”录下来</translation>
    </message>
    <message>
        <source>Stop Vertical</source>
        <translation>停止竖屏</translation>
    </message>
    <message>
        <source>Add a destination below first.</source>
        <translation>请先在下方添加一个目标。</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>自动（%1）</translation>
    </message>
    <message>
        <source>%1×%2 at %3 fps goes out at %4 — its own, not the main stream&apos;s %5.</source>
        <translation>%1×%2、%3 fps 以 %4 发送 — 这是它自己的码率，不是主直播的 %5。</translation>
    </message>
    <message>
        <source>Vertical: live to %1 of %2</source>
        <translation>竖屏：正在直播到 %1 / %2</translation>
    </message>
</context>
<context>
    <name>qiv::WhatsNewDialog</name>
    <message>
        <source>QIV Follows Any Script</source>
        <translation>QIV 能跟随任何讲稿</translation>
    </message>
    <message>
        <source>Slides, the stage teleprompter and theatre surtitles now move as the speaker talks, read from your speaker notes or a script. Turn it on with Output › Follow Slides by Voice.</source>
        <translation>幻灯片、舞台提词器和剧场字幕现在会随讲者说话而移动，依据你的讲员备注或剧本。在“输出 › 语音跟随幻灯片”中开启。</translation>
    </message>
    <message>
        <source>Ask QIV Drafts Your Slides</source>
        <translation>问 QIV 帮你起草幻灯片</translation>
    </message>
    <message>
        <source>Describe the slides you need, or paste your notes or an outline, and Ask QIV drafts them with AI. You check the draft and insert it into your plan: nothing goes live from Ask QIV, and it never writes lyrics or Bible verses from memory.</source>
        <translation>描述你需要的幻灯片，或粘贴你的笔记或大纲，问 QIV 会用 AI 起草。你检查草稿后插入流程单：问 QIV 不会让任何内容上屏，也绝不凭记忆写歌词或圣经经文。</translation>
    </message>
    <message>
        <source>Five Ways to Use QIV</source>
        <translation>QIV 的五种用途</translation>
    </message>
    <message>
        <source>Church, Events, Education, Stage or Broadcast: QIV uses your words and starts from your kind of layout. Each show remembers its own. Change it any time with Use QIV for, in the File menu.</source>
        <translation>教会、活动、教育、舞台或广播：QIV 使用你的用词，并从适合你的布局开始。每个节目都记住自己的设置。随时可以在“文件”菜单的“QIV 用于”中更改。</translation>
    </message>
    <message>
        <source>Speaker Tools</source>
        <translation>讲者工具</translation>
    </message>
    <message>
        <source>Notes on any slide (PowerPoint notes come in with the deck), a presenter view with now, next and your timer, and clicker keys that just work.</source>
        <translation>任何幻灯片都可以有备注（PowerPoint 备注随演示文稿一起导入），讲者视图显示当前、下一张和计时器，翻页笔按键即插即用。</translation>
    </message>
    <message>
        <source>Live Captions</source>
        <translation>实时字幕</translation>
    </message>
    <message>
        <source>What the speaker says, as a caption band: on the room&apos;s screens, only on the stream and recording, or both. Songs are not captioned.</source>
        <translation>讲员说的话以字幕条显示：在会场屏幕上、仅在直播和录制中，或两者都有。歌曲不加字幕。</translation>
    </message>
    <message>
        <source>Cues in Your Notes and a Broadcast Rundown</source>
        <translation>备注中的提示与播出串联单</translation>
    </message>
    <message>
        <source>Write [LT: Name, Title], [SCENE: Welcome] or [ATEM: cam 2] in the notes and QIV fires it as the speaker reaches it. Put a marker a short phrase early: a cut lands 1–3 seconds after the word. Give each rundown item a planned length, and on air the run bar shows how the show is running and when you&apos;ll finish.</source>
        <translation>在备注中写 [LT: Name, Title]、[SCENE: Welcome] 或 [ATEM: cam 2]，讲者讲到那里时 QIV 就会触发。把标记放在早一小句的位置：切换会在该词之后 1–3 秒发生。给串联单的每一项设定计划时长，播出时进度条会显示节目进展以及何时结束。</translation>
    </message>
    <message>
        <source>Scenes Remember the Stage</source>
        <translation>场景会记住舞台</translation>
    </message>
    <message>
        <source>A scene now also remembers the stage layout, and it can start the stream: the screens switch first, then QIV always asks “Go live now?” before going live. Right-click a scene to choose its stage layout and what it does with the stream.</source>
        <translation>场景现在也会记住舞台布局，并且可以开始直播：先切换屏幕，然后 QIV 总会先问“现在开始直播吗？”再开始。右键点击场景可选择其舞台布局以及对直播的操作。</translation>
    </message>
    <message>
        <source>Stream to Several Places — and Keep Up</source>
        <translation>同时推流到多个地方 — 而且跟得上</translation>
    </message>
    <message>
        <source>A New Stream Panel</source>
        <translation>全新的直播面板</translation>
    </message>
    <message>
        <source>Output › Stream… now has everything in seven pages: destinations, sound, video, recording, captions and chapters, extra outputs, and the schedule. Starting soon, Be right back and Thank you for watching go up on the stream in one click, and a cue, a scene or the schedule can start the stream.</source>
        <translation>“输出 › 直播…”现在把所有内容分成七页：目标、声音、视频、录制、字幕和章节、其他输出，以及定时。“即将开始”、“马上回来”和“感谢收看”一键就能显示到直播上，流程项、场景或定时都可以开始直播。</translation>
    </message>
    <message>
        <source>Match Sung Words to the Sound</source>
        <translation>将唱出的歌词与声音匹配</translation>
    </message>
    <message>
        <source>QIV now also listens for the sound of each song&apos;s own lyrics, not just the words it hears, which helps when a choir or a loud band makes the words unclear. With Follow the song&apos;s structure, slides follow the song&apos;s order (verse, chorus, bridge), so the right repeat of a chorus goes up. Both are on in Detection Settings.</source>
        <translation>QIV 现在还会聆听每首歌自身歌词的声音，而不只是听到的词语，这在诗班或大声的乐队让歌词听不清时很有帮助。开启“跟随歌曲结构”后，幻灯片会跟随歌曲的顺序（主歌、副歌、桥段），因此会显示正确的那一遍副歌。两者都在“检测设置”中开启。</translation>
    </message>
    <message>
        <source>QIV Tells You What It Hears</source>
        <translation>QIV 会告诉你它听到了什么</translation>
    </message>
    <message>
        <source>The LISTENING pill says whether the input is good, mostly music, too quiet, too loud or silent — and what to do about it, such as feeding QIV the desk&apos;s vocal send.</source>
        <translation>“正在收听”标记会显示输入是否良好、几乎都是音乐、太小声、太大声或没有声音 — 以及该怎么做，例如给 QIV 接上调音台的人声输出。</translation>
    </message>
    <message>
        <source>Stays Awake While Listening</source>
        <translation>收听时保持唤醒</translation>
    </message>
    <message>
        <source>QIV now keeps the computer and its screens awake while it is listening, so a service with nobody at the desk keeps following. A new switch in the General settings keeps the computer awake whenever QIV is open. Keep a laptop plugged in with its lid open: a closed lid still puts it to sleep.</source>
        <translation>QIV 现在在收听时会让电脑和屏幕保持唤醒，因此即使控制台无人值守，聚会也会继续跟随。“常规”设置中的新开关可让电脑在 QIV 打开时始终保持唤醒。笔记本电脑请接上电源并打开屏幕盖：合上盖子仍会进入睡眠。</translation>
    </message>
    <message>
        <source>Sermon Recording</source>
        <translation>讲道录制</translation>
    </message>
    <message>
        <source>REC records the sermon, or just its words, and Past Recordings saves the transcript and captions. AI Notes turns a recording into sermon notes.</source>
        <translation>“录制”可以录下讲道，或只录下文字，“过往录制”会保存转写文字和字幕。“AI 笔记”可将录制变成讲道笔记。</translation>
    </message>
    <message>
        <source>Planning Center on Windows</source>
        <translation>Windows 上的 Planning Center</translation>
    </message>
    <message>
        <source>File › Import › Planning Center… brings a plan&apos;s order of service in from Planning Center as cues, with song lyrics where Planning Center has them, as on the Mac.</source>
        <translation>“文件 › 导入 › Planning Center…”会从 Planning Center 将计划的聚会流程导入为流程项，Planning Center 中有歌词时也会一并导入，与 Mac 上相同。</translation>
    </message>
    <message>
        <source>Room Zones and Venues</source>
        <translation>房间区域与场地</translation>
    </message>
    <message>
        <source>Play the service on speakers in another part of the building, like an overflow room or the foyer. Each zone has its own level, its own tone (bass, middle, treble and low cut), and is lined up in time with the main speakers. A venue saves which displays, speakers and zones a room uses, so you switch rooms in one click, and venues copy between a Mac and a PC. Open Output › Venues…</source>
        <translation>在建筑物其他地方的音箱上播放聚会，例如分会场或门厅。每个区域有自己的电平、自己的音色（低音、中音、高音和低切），并在时间上与主音箱对齐。场地会保存一个房间使用哪些显示器、音箱和区域，一键就能切换房间，而且场地可以在 Mac 和 PC 之间复制。打开“输出 › 场地…”</translation>
    </message>
    <message>
        <source>Spatial Audio in Headphones</source>
        <translation>耳机中的空间音频</translation>
    </message>
    <message>
        <source>A separate mix for headphones: the service sounds as if it comes from two speakers in front of you, and each translation language sits in its own place, left or right, so it&apos;s easy to follow two languages at once. The speakers, the stage monitor and the transmitters aren&apos;t affected. Turn it on in Output › Screen Setup… › Audio.</source>
        <translation>为耳机单独混音：聚会的声音就像来自你前方的两只音箱，每种翻译语言各在左或右的不同位置，因此同时跟两种语言也很轻松。音箱、舞台返听和发射机不受影响。在“输出 › 屏幕设置… › 音频”中开启。</translation>
    </message>
    <message>
        <source>See Every Screen at Once</source>
        <translation>一次查看所有屏幕</translation>
    </message>
    <message>
        <source>Output › All Screens shows what every screen is sending, side by side, and the PROGRAM menu lets you watch any one of them. A screen set to Not in use reads “not connected”, so you can set screens up before they are plugged in. Watching never changes what is live or streamed.</source>
        <translation>“输出 › 所有屏幕”会并排显示每个屏幕正在发送的内容，“节目”菜单可让你查看其中任意一个。设为“未使用”的屏幕显示“未连接”，因此可以在插上之前就设置好屏幕。查看绝不会改变现场或直播的内容。</translation>
    </message>
    <message>
        <source>One Library for All Your Computers</source>
        <translation>所有电脑共用一个资源库</translation>
    </message>
    <message>
        <source>Every computer of your church keeps the same songs, themes, saved services and venues: add a song on the office computer and it&apos;s on the front-of-house computer too. Turn it on in the Shared Library settings. Pictures and videos aren&apos;t shared yet.</source>
        <translation>你教会的每台电脑都保存相同的歌曲、主题、已保存的聚会和场地：在办公室电脑上添加一首歌，主控台电脑上也会有。在“共享资源库”设置中开启。图片和视频暂不共享。</translation>
    </message>
    <message>
        <source>Your Own Presentations, and Decks in One Place</source>
        <translation>你自己的演示，演示文稿集中一处</translation>
    </message>
    <message>
        <source>Make a presentation with speaker notes with File › New Presentation…, and keep it in the Library. A PowerPoint, Keynote or PDF deck now always comes into the Library as one presentation that looks like the original, with its PowerPoint speaker notes. On Windows, PowerPoint draws the slides when it is installed.</source>
        <translation>用“文件 › 新建演示…”制作带讲员备注的演示，并保存在资源库中。PowerPoint、Keynote 或 PDF 演示文稿现在总会以一个与原件外观相同的演示导入资源库，并带有其 PowerPoint 讲员备注。在 Windows 上，如果安装了 PowerPoint，会由 PowerPoint 绘制幻灯片。</translation>
    </message>
    <message>
        <source>A Tools Menu and Clear Keys</source>
        <translation>工具菜单与清除键</translation>
    </message>
    <message>
        <source>Suggest Setlist, Preaching Manager, Reading Plans, Reference Scanner, Translation Overlay and Stock Media are together in the new Tools menu. F2 clears the text, F3 the media, F4 the lower third and F5 everything; on a Mac laptop, hold fn.</source>
        <translation>建议歌单、讲道管理、读经计划、出处扫描器、翻译叠加和图库媒体都集中在新的“工具”菜单中。F2 清除文字，F3 清除媒体，F4 清除字幕条，F5 清除全部；在 Mac 笔记本电脑上请按住 fn。</translation>
    </message>
    <message>
        <source>Show a Verse in One Click</source>
        <translation>一键显示经文</translation>
    </message>
    <message>
        <source>A verse QIV heard or suggests now has one Show button that puts it on the screens, with no separate preview step.</source>
        <translation>QIV 听到或建议的经文现在只有一个“显示”按钮，直接显示到屏幕上，没有单独的预览步骤。</translation>
    </message>
    <message>
        <source>Stream Like a Broadcaster</source>
        <translation>像电视台一样直播</translation>
    </message>
    <message>
        <source>The Stream panel adds a vertical 9:16 stream and a clean feed, ISO and split recordings, a broadcast delay and a test mode, loudness and microphone clean-up, captions on the stream and YouTube chapters. The stream can also run at 60 frames a second.</source>
        <translation>直播面板新增竖屏 9:16 直播和纯净信号、ISO 和分割录制、播出延迟和测试模式、响度和麦克风净化、直播字幕和 YouTube 章节。直播也可以以每秒 60 帧运行。</translation>
    </message>
    <message>
        <source>Slide Layouts in Ask QIV</source>
        <translation>问 QIV 中的幻灯片布局</translation>
    </message>
    <message>
        <source>Each slide can have its own layout: a title, points, a quote, a picture beside the words, or a full picture.</source>
        <translation>每张幻灯片都可以有自己的布局：标题、要点、引言、文字旁配图，或全屏图片。</translation>
    </message>
    <message>
        <source>Smarter Bible Listening</source>
        <translation>更聪明的圣经收听</translation>
    </message>
    <message>
        <source>QIV recognises a verse read aloud even when the preacher doesn&apos;t say where it is. With Let the preacher move the reading on, “next verse” and “go back a verse” move the reading. With a licensed Bible on screen, QIV listens with a built-in Bible in the same language and shows the verse in your licensed translation.</source>
        <translation>即使讲员没有说出经文出处，QIV 也能认出朗读的经文。开启“让讲员控制经文前进”后，说“next verse”和“go back a verse”即可移动经文。当屏幕上是授权圣经时，QIV 会用同一语言的内置圣经收听，并以你的授权译本显示经文。</translation>
    </message>
    <message>
        <source>Detection Settings a Volunteer Can&apos;t Break</source>
        <translation>志愿者也不会弄乱的检测设置</translation>
    </message>
    <message>
        <source>Presets marked Recommended, a note on the safe range for each setting, and Restore recommended settings to put everything back.</source>
        <translation>标有“推荐”的预设、每项设置的安全范围说明，以及可将一切恢复的“恢复推荐设置”。</translation>
    </message>
    <message>
        <source>FOLLOW, SUGGEST and HOLD, Easy to Read</source>
        <translation>跟随、建议和暂停，一目了然</translation>
    </message>
    <message>
        <source>The control is bigger and easier to read in a dark room, with an icon for each mode, a solid fill on the one that&apos;s on, and a keyboard shortcut for each.</source>
        <translation>此控件更大，在昏暗的会场中也更容易看清：每种模式有自己的图标，当前模式为实心填充，每种模式都有键盘快捷键。</translation>
    </message>
    <message>
        <source>The Look Says When It Hides Something</source>
        <translation>外观隐藏内容时会提示</translation>
    </message>
    <message>
        <source>If you put up a lower third, a message or media that the Look hides on every audience screen, QIV says so. Show anyway brings it back.</source>
        <translation>如果你显示的字幕条、消息或媒体被外观在所有观众屏幕上隐藏，QIV 会提示你。“仍然显示”可让它重新出现。</translation>
    </message>
    <message>
        <source>Help Is Built In</source>
        <translation>内置帮助</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help, in the Help menu, explains running a service, detection, streaming and more, in all 21 languages. Open it with ⌘? on a Mac or F1 on Windows, or with the “?” buttons around QIV.</source>
        <translation>“帮助”菜单中的“QIV Vavozarar 帮助”以全部 21 种语言讲解如何进行聚会、检测、直播等。在 Mac 上按 ⌘?，在 Windows 上按 F1，或点击 QIV 中各处的“?”按钮打开。</translation>
    </message>
    <message>
        <source>21 Languages</source>
        <translation>21 种语言</translation>
    </message>
    <message>
        <source>QIV now speaks 21 languages: Yoruba, Igbo, Hausa, Swahili, Indonesian, Filipino, Chinese (Traditional), Romanian, Ukrainian, Italian, Dutch and Japanese are new in 3.0, with Help in every one. Pick one under Language in the General settings; each is listed in its own name.</source>
        <translation>QIV 现在支持 21 种语言：约鲁巴语、伊博语、豪萨语、斯瓦希里语、印度尼西亚语、菲律宾语、中文（繁体）、罗马尼亚语、乌克兰语、意大利语、荷兰语和日语是 3.0 新增的，每种语言都有帮助。在“常规”设置的“语言”中选择；每种语言都以其本身的名称列出。</translation>
    </message>
    <message>
        <source>Also New</source>
        <translation>其他新功能</translation>
    </message>
    <message>
        <source>Learned Transcriptions now sits in Detection Settings. You can delete several themes at once, and the Open Source Licenses screen lists the software QIV is built on.</source>
        <translation>“已学习的转写”现在位于“检测设置”中。你可以一次删除多个主题，“开源许可证”画面列出了 QIV 所基于的软件。</translation>
    </message>
    <message>
        <source>Performance improvements, bug fixes, and refinements to keep your services running smoothly.</source>
        <translation>性能改进、错误修复和细节优化，让你的聚会顺利进行。</translation>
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
            <numerusform>一个画面同时推流到 YouTube、Facebook 等最多 %n 个地方。如果某个平台跟不上，它会变红并追上进度，其他平台不受影响。即使只有一个直播目标，上传慢也不会再让你的直播越落越后。直播状态一目了然。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::WorkspaceWatcher</name>
    <message>
        <source>%1: still changing after a minute — skipped</source>
        <translation>%1：一分钟后仍在变化 — 已跳过</translation>
    </message>
</context>
<context>
    <name>qiv::askqiv</name>
    <message>
        <source>I didn&apos;t write any lyrics. Paste the words, or pick the song from your library or SongSelect.</source>
        <translation>我没有写任何歌词。请粘贴歌词，或从你的资源库或 SongSelect 中选择歌曲。</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Points.</source>
        <translation>有一张幻灯片要求了 QIV 没有的布局（“%1”），因此改用“要点”。</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Title.</source>
        <translation>有一张幻灯片要求了 QIV 没有的布局（“%1”），因此改用“标题”。</translation>
    </message>
    <message>
        <source>A slide had more than 4 points, so the rest moved to the next slide.</source>
        <translation>有一张幻灯片超过 4 个要点，其余的移到了下一张。</translation>
    </message>
    <message>
        <source>A Stats slide had more than 3 numbers, so the rest moved to the next slide.</source>
        <translation>有一张统计幻灯片超过 3 个数字，其余的移到了下一张。</translation>
    </message>
    <message>
        <source>The accent colour was hard to see on the background, so QIV changed it from %1 to %2.</source>
        <translation>强调色在背景上不容易看清，因此 QIV 将其从 %1 改为 %2。</translation>
    </message>
    <message>
        <source>The text colour was hard to read on the background, so QIV changed it from %1 to %2.</source>
        <translation>文字颜色在背景上不容易看清，因此 QIV 将其从 %1 改为 %2。</translation>
    </message>
    <message>
        <source>The font “%1” isn&apos;t on this PC, so QIV used %2.</source>
        <translation>这台电脑上没有字体“%1”，因此 QIV 使用了 %2。</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t read the colour “%1”, so it used its own.</source>
        <translation>QIV 无法识别颜色“%1”，因此使用了自己的颜色。</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t find %1 in your Bible. The slide shows the reference only.</source>
        <translation>QIV 在你的圣经中找不到 %1。幻灯片只显示出处。</translation>
    </message>
    <message>
        <source>A quote from %1 is now a Bible slide, with the words from your Bible.</source>
        <translation>来自 %1 的引文现在是一张圣经幻灯片，文字取自你的圣经。</translation>
    </message>
    <message>
        <source>%1 is long, so the slide shows its first 8 verses.</source>
        <translation>%1 较长，因此幻灯片只显示前 8 节。</translation>
    </message>
    <message>
        <source>You&apos;re offline. Ask QIV needs the internet.</source>
        <translation>你已离线。问 QIV 需要联网。</translation>
    </message>
    <message>
        <source>Ask QIV took too long to answer. Check your connection and try again.</source>
        <translation>问 QIV 响应时间太长。请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>Sign in to QIV to use Ask QIV, or add your own Anthropic key in Settings.</source>
        <translation>请登录 QIV 以使用问 QIV，或在“设置”中添加你自己的 Anthropic 密钥。</translation>
    </message>
    <message>
        <source>You&apos;ve used all your Ask QIV requests for now. Try again later.</source>
        <translation>你的问 QIV 请求次数暂时已用完。请稍后再试。</translation>
    </message>
    <message>
        <source>The QIV service turned this request down. Try again in a moment.</source>
        <translation>QIV 服务拒绝了此请求。请稍后重试。</translation>
    </message>
    <message>
        <source>(Code %1)</source>
        <translation>（代码 %1）</translation>
    </message>
    <message>
        <source>QIV&apos;s safety check stopped this request. Rephrase it or remove pasted text that gives instructions.</source>
        <translation>QIV 的安全检查阻止了此请求。请换一种说法，或删除粘贴文字中带有指令的部分。</translation>
    </message>
    <message>
        <source>This version of QIV needs an update for Ask QIV.</source>
        <translation>此版本的 QIV 需要更新才能使用问 QIV。</translation>
    </message>
    <message>
        <source>Ask QIV isn&apos;t available right now.</source>
        <translation>问 QIV 暂时不可用。</translation>
    </message>
    <message>
        <source>Ask QIV can&apos;t help with this request. Try wording it differently.</source>
        <translation>问 QIV 无法处理此请求。请换一种说法试试。</translation>
    </message>
    <message>
        <source>Ask QIV sent back something it couldn&apos;t use, even after a second try. Try again, or reword your request.</source>
        <translation>问 QIV 返回的内容无法使用，重试后仍然如此。请再试一次，或改写你的请求。</translation>
    </message>
    <message numerus="yes">
        <source>Lyric slides left out: %n. Their words aren&apos;t in the lyrics you pasted.</source>
        <translation>
            <numerusform>省略的歌词幻灯片：%n 张。它们的歌词不在你粘贴的歌词中。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Slides left out: %n. A song draft holds only its title and the lyrics you pasted.</source>
        <translation>
            <numerusform>省略的幻灯片：%n 张。歌曲草稿只包含标题和你粘贴的歌词。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Text shortened to fit the screen: %n.</source>
        <translation>
            <numerusform>为适应屏幕而缩短的文字：%n 处。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Empty slides left out: %n.</source>
        <translation>
            <numerusform>省略的空白幻灯片：%n 张。</numerusform>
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
        <translation>观众</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>上升</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>滑动</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>由模糊到清晰</translation>
    </message>
    <message>
        <source>Word by word</source>
        <translation>逐词</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>打字机</translation>
    </message>
</context>
<context>
    <name>qiv::fileimport</name>
    <message>
        <source>Couldn&apos;t parse as ChordPro / text</source>
        <translation>无法解析为 ChordPro / 文本</translation>
    </message>
    <message>
        <source>Imported %1 from SongSelect.</source>
        <translation>已从 SongSelect 导入 %1。</translation>
    </message>
    <message>
        <source>No lyrics in it</source>
        <translation>其中没有歌词</translation>
    </message>
    <message>
        <source>Imported as song</source>
        <translation>已作为歌曲导入</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n slide(s) as text</source>
        <translation>
            <numerusform>已将 %n 张幻灯片作为文字导入</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>无法渲染 %1。文件可能已损坏或受密码保护。</translation>
    </message>
    <message>
        <source>LibreOffice conversion failed</source>
        <translation>LibreOffice 转换失败</translation>
    </message>
    <message>
        <source>LibreOffice not installed (download from https://www.libreoffice.org)</source>
        <translation>未安装 LibreOffice（请从 https://www.libreoffice.org 下载）</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv cue</source>
        <translation>已作为 ProRevozoruv 流程项导入</translation>
    </message>
    <message>
        <source>No lyric text in this presentation</source>
        <translation>此演示中没有歌词文字</translation>
    </message>
    <message>
        <source>Imported “%1”</source>
        <translation>已导入“%1”</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv 6 cue</source>
        <translation>已作为 ProRevozoruv 6 流程项导入</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord and tablature line(s) left out)</source>
        <translation>
            <numerusform>%1（省略了 %n 行和弦和六线谱）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord line(s) left out)</source>
        <translation>
            <numerusform>%1（省略了 %n 行和弦）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n tablature line(s) left out)</source>
        <translation>
            <numerusform>%1（省略了 %n 行六线谱）</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a regular file (a pipe, a device or a socket), so it was not read.</source>
        <translation>%1 不是普通文件（是管道、设备或套接字），因此未读取。</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>已拒绝：%1</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n page(s) as “%1”</source>
        <translation>
            <numerusform>已将 %n 页导入为“%1”</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a text file (it holds binary data), so it was not imported.</source>
        <translation>%1 不是文本文件（其中是二进制数据），因此未导入。</translation>
    </message>
    <message>
        <source>%1 was not imported: it has a line of %L2 characters, and no song has a line over %L3.</source>
        <translation>%1 未导入：其中有一行长达 %L2 个字符，而歌曲的一行不会超过 %L3 个字符。</translation>
    </message>
    <message>
        <source>%1 was not imported: “%2” would be one song of more than %L3 sections or %L4 lines, and no song is that long. If the file holds many songs, start each with {title:} or {new_song}.</source>
        <translation>%1 未导入：“%2”会成为一首超过 %L3 段或 %L4 行的歌曲，没有歌曲会这么长。如果文件中有多首歌曲，请在每首开头加上 {title:} 或 {new_song}。</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 of %n songs, then cancelled</source>
        <translation>
            <numerusform>已导入 %n 首歌曲中的 %1 首，然后取消了</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n songs into the library</source>
        <translation>
            <numerusform>已将 %n 首诗歌导入资源库</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::pco::AuthHub</name>
    <message>
        <source>This sign-in didn&apos;t start from this copy of QIV, so it was ignored. Click Connect Planning Center again.</source>
        <translation>此登录不是从这份 QIV 发起的，已忽略。请再次点击“连接 Planning Center”。</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t send a sign-in. Try again.</source>
        <translation>Planning Center 没有发送登录信息。请重试。</translation>
    </message>
    <message>
        <source>The sign-in couldn&apos;t be kept on this computer, so it was not saved. Check that QIV can write its settings, then try again.</source>
        <translation>无法在这台电脑上保存登录信息，因此未保存。请确认 QIV 可以写入其设置，然后重试。</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>已连接到 Planning Center</translation>
    </message>
</context>
<context>
    <name>qiv::pco::Client</name>
    <message>
        <source>Couldn&apos;t read Planning Center&apos;s answer.</source>
        <translation>无法读取 Planning Center 的响应。</translation>
    </message>
    <message>
        <source>Connect Planning Center, or enter an App ID and Secret.</source>
        <translation>请连接 Planning Center，或输入 App ID 和 Secret。</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t accept the sign-in. Connect again.</source>
        <translation>Planning Center 没有接受登录。请重新连接。</translation>
    </message>
    <message>
        <source>Planning Center request failed (HTTP %1).</source>
        <translation>Planning Center 请求失败（HTTP %1）。</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach Planning Center. Check the internet connection.</source>
        <translation>无法连接 Planning Center。请检查网络连接。</translation>
    </message>
    <message numerus="yes">
        <source>Planning Center&apos;s answer lists more than %n items for one plan; it was not imported.</source>
        <translation>
            <numerusform>Planning Center 的响应中一个计划的项目超过 %n 个；未导入。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::prorevozoruv</name>
    <message>
        <source>Not a ProRevozoruv 7 document QIV can read.</source>
        <translation>不是 QIV 能读取的 ProRevozoruv 7 文档。</translation>
    </message>
    <message>
        <source>No lyric text found — every slide in this document is empty (a media-only or blank-template presentation).</source>
        <translation>没有找到歌词文字 — 此文档中的每张幻灯片都是空的（只有媒体或空白模板的演示）。</translation>
    </message>
    <message>
        <source>Imported ProRevozoruv Song</source>
        <translation>已导入 ProRevozoruv 歌曲</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1.</source>
        <translation>无法读取 %1。</translation>
    </message>
</context>
<context>
    <name>qiv::setlist</name>
    <message>
        <source>Opener</source>
        <translation>开场</translation>
    </message>
    <message>
        <source>Mid-set</source>
        <translation>中段</translation>
    </message>
    <message>
        <source>Intimate</source>
        <translation>亲密</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>回应</translation>
    </message>
    <message>
        <source>matches %1</source>
        <translation>匹配 %1</translation>
    </message>
    <message>
        <source>fits %1</source>
        <translation>适合 %1</translation>
    </message>
    <message>
        <source>language match</source>
        <translation>语言匹配</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight</name>
    <message>
        <source>refused</source>
        <translation>被拒绝</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>连接已关闭</translation>
    </message>
    <message>
        <source>the address doesn&apos;t resolve</source>
        <translation>地址无法解析</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>无响应</translation>
    </message>
    <message>
        <source>the server URL isn&apos;t valid</source>
        <translation>服务器 URL 无效</translation>
    </message>
    <message>
        <source>too little got through to measure</source>
        <translation>通过的数据太少，无法测量</translation>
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
        <translation>%1：勉强，可用 %2 Mb/s，而直播需要 %3。请降低码率以留出余量。</translation>
    </message>
    <message>
        <source>%1: not enough, %2 Mb/s available and the stream needs %3. Lower the bitrate or stream to fewer places.</source>
        <translation>%1：不够，可用 %2 Mb/s，而直播需要 %3。请降低码率或推流到更少的地方。</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms); upload not measured</source>
        <translation>%1：服务器可连接（%2 毫秒）；未测量上传</translation>
    </message>
    <message>
        <source>%1: server reachable; upload not measured</source>
        <translation>%1：服务器可连接；未测量上传</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: can&apos;t reach the server (%2)</source>
        <translation>%1：无法连接服务器（%2）</translation>
    </message>
    <message>
        <source>the test stream stopped</source>
        <translation>测试直播已停止</translation>
    </message>
    <message>
        <source>nothing measured</source>
        <translation>没有测量到任何数据</translation>
    </message>
    <message>
        <source>a length runs past the end of its message</source>
        <translation>某个长度超出了消息末尾</translation>
    </message>
    <message>
        <source>its values nest too deep</source>
        <translation>其中的值嵌套太深</translation>
    </message>
    <message>
        <source>it holds a value of unknown type 0x%1</source>
        <translation>其中有未知类型 0x%1 的值</translation>
    </message>
    <message>
        <source>more than 1 MB came before it</source>
        <translation>在它之前已收到超过 1 MB 的数据</translation>
    </message>
    <message>
        <source>it sets the chunk size to %1</source>
        <translation>它把块大小设为 %1</translation>
    </message>
    <message>
        <source>the answer to %1 can&apos;t be read: %2</source>
        <translation>无法读取对 %1 的响应：%2</translation>
    </message>
    <message>
        <source>the answer to createStream holds no usable stream id</source>
        <translation>对 createStream 的响应中没有可用的串流 ID</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms), but its reply was refused: %3</source>
        <translation>%1：服务器可连接（%2 毫秒），但其响应被拒绝：%3</translation>
    </message>
    <message>
        <source>what the server sent is not RTMP</source>
        <translation>服务器发送的内容不是 RTMP</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight::QtPreflightSocket</name>
    <message>
        <source>the connection closed</source>
        <translation>连接已关闭</translation>
    </message>
</context>
</TS>
