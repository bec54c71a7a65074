<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name></name>
    <message>
        <source>Show password</source>
        <translation>비밀번호 표시</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>비밀번호 숨기기</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>AskQIVText</name>
    <message numerus="yes">
        <source>Only the first %n slide(s) were kept.</source>
        <translation>
            <numerusform>처음 %n장의 슬라이드만 남겼습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>요점</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>인용</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>성경</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>왼쪽 이미지</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>전체 이미지</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>광고</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>가사</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>섹션</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>선언</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>환영</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>헌금</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>통계</translation>
    </message>
</context>
<context>
    <name>AudioTransportBar</name>
    <message>
        <source>Pause</source>
        <translation>일시정지</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
</context>
<context>
    <name>DetectionController</name>
    <message>
        <source>No detection model selected — choose one in Detection Settings.</source>
        <translation>선택된 인식 모델이 없습니다 — 인식 설정에서 선택하세요.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load detection model: %1</source>
        <translation>인식 모델을 불러올 수 없습니다: %1</translation>
    </message>
    <message>
        <source>On screen: %1</source>
        <translation>화면에 표시 중: %1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>말씀</translation>
    </message>
    <message>
        <source>now</source>
        <translation>방금</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>%1초 전</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1분 전</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>확실</translation>
    </message>
    <message>
        <source>guessing</source>
        <translation>추측</translation>
    </message>
    <message>
        <source>unsure</source>
        <translation>불확실</translation>
    </message>
    <message>
        <source>Song · %1</source>
        <translation>곡 · %1</translation>
    </message>
    <message>
        <source>Matched %1 • %2%</source>
        <translation>일치: %1 • %2%</translation>
    </message>
    <message>
        <source>Song Bank</source>
        <translation>곡 보관함</translation>
    </message>
</context>
<context>
    <name>DetectionStatus</name>
    <message>
        <source>%1m</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1초</translation>
    </message>
</context>
<context>
    <name>EngineMigration</name>
    <message>
        <source>Media bin: %1</source>
        <translation>미디어 보관함: %1</translation>
    </message>
    <message>
        <source>“%1” has no media playlists to bring across</source>
        <translation>“%1”에 가져올 미디어 재생목록이 없습니다</translation>
    </message>
    <message>
        <source>service %1: %2 new, %3 already in Library</source>
        <translation>예배 %1: 새 항목 %2개, %3개는 이미 라이브러리에 있음</translation>
    </message>
    <message>
        <source>services %1: %2 new, %3 already in Library</source>
        <translation>예배 %1: 새 항목 %2개, %3개는 이미 라이브러리에 있음</translation>
    </message>
    <message>
        <source>%1 · %2 missing</source>
        <translation>%1 · %2개 없음</translation>
    </message>
    <message>
        <source>Nothing in “%1” could be resolved — it references %2 but none of their files were found.</source>
        <translation>“%1”의 어떤 항목도 확인할 수 없습니다 — %2을(를) 참조하지만 해당 파일을 하나도 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>Nothing importable found in %1.</source>
        <translation>%1에서 가져올 수 있는 항목을 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%2의 %1</translation>
    </message>
    <message>
        <source>%1 missing media, marked for Relink</source>
        <translation>미디어 %1개 없음, 다시 연결 대상으로 표시함</translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation>%1 가져옴</translation>
    </message>
    <message>
        <source>%1 — %2 went to the Library, not the cue plan</source>
        <translation>%1 — %2은(는) 순서표가 아니라 라이브러리로 들어갔습니다</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — 아직 가져오지 않음: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>프레젠테이션 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>곡 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlist(s) into the cue plan</source>
        <translation>
            <numerusform>재생목록 %n개를 순서표로</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>테마 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>미디어 파일 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>미디어 재생목록 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>폴더 %n개</numerusform>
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
        <translation>녹화용 드라이브가 가득 찼습니다. 녹화가 중지됩니다.</translation>
    </message>
    <message>
        <source>Room for about %1 min of recording on this drive.</source>
        <translation>이 드라이브에 약 %1분 더 녹화할 수 있습니다.</translation>
    </message>
    <message>
        <source>Room for about %1 h of recording on this drive.</source>
        <translation>이 드라이브에 약 %1시간 더 녹화할 수 있습니다.</translation>
    </message>
    <message>
        <source>Room for less than 1 min of recording on this drive.</source>
        <translation>이 드라이브에 녹화할 수 있는 공간이 1분도 남지 않았습니다.</translation>
    </message>
    <message>
        <source>The recordings drive is full. Free some space or choose another folder before recording.</source>
        <translation>녹화용 드라이브가 가득 찼습니다. 녹화하기 전에 공간을 비우거나 다른 폴더를 고르세요.</translation>
    </message>
</context>
<context>
    <name>MediaRelink</name>
    <message>
        <source>Relinked %1 of %2 missing file(s).</source>
        <translation>없는 파일 %2개 중 %1개를 다시 연결했습니다.</translation>
    </message>
    <message>
        <source>No missing media to relink.</source>
        <translation>다시 연결할 없는 미디어가 없습니다.</translation>
    </message>
</context>
<context>
    <name>MediaTray</name>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>모션</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>슬라이드</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>사진</translation>
    </message>
</context>
<context>
    <name>PocketSphinxTranscriber</name>
    <message>
        <source>On-device (built-in English model)</source>
        <translation>이 컴퓨터에서(내장 영어 모델)</translation>
    </message>
    <message>
        <source>The built-in model hears English only: on-device recognition in this language needs a Whisper model. Download it below, or place &quot;%1&quot; in the &quot;models&quot; folder (Help › Reveal Whisper Model Folder).</source>
        <translation>내장 모델은 영어만 알아듣습니다. 이 언어를 이 컴퓨터에서 인식하려면 Whisper 모델이 필요합니다. 아래에서 다운로드하거나 “%1”을(를) models 폴더에 넣으세요(도움말 › Whisper 모델 폴더 보기).</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvLibraryTree</name>
    <message>
        <source>No playlist manifest found — expected a `data` file inside the .proPlaylist.</source>
        <translation>재생목록 매니페스트를 찾을 수 없습니다 — .proPlaylist 안에 `data` 파일이 있어야 합니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: %1</source>
        <translation>.proPlaylist 압축 파일을 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a zip file.</source>
        <translation>.proPlaylist 압축 파일을 열 수 없습니다: zip 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: nothing readable inside it.</source>
        <translation>.proPlaylist 압축 파일을 열 수 없습니다: 읽을 수 있는 내용이 없습니다.</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a ProRevozoruv playlist file.</source>
        <translation>“%1”은(는) ProRevozoruv 재생목록 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a regular file.</source>
        <translation>.proPlaylist 압축 파일을 열 수 없습니다: 일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: no temporary folder could be made.</source>
        <translation>.proPlaylist 압축 파일을 열 수 없습니다: 임시 폴더를 만들 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvMigrator</name>
    <message>
        <source>folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>playlist</source>
        <translation>재생목록</translation>
    </message>
    <message>
        <source>smart playlist</source>
        <translation>스마트 재생목록</translation>
    </message>
    <message>
        <source>%1 / %2 (missing file)</source>
        <translation>%1 / %2(파일 없음)</translation>
    </message>
    <message>
        <source>%1 — %2 missing, marked for Relink</source>
        <translation>%1 — %2개 없음, 다시 연결 대상으로 표시함</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — 아직 가져오지 않음: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>미디어 재생목록 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>폴더 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n smart playlist(s)</source>
        <translation>
            <numerusform>스마트 재생목록 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>미디어 파일 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>폴더</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>This model is English-only — switch to Base — Multilingual (or download a larger multilingual model) for the language you chose.</source>
        <translation>이 모델은 영어 전용입니다 — 선택한 언어에는 Base — Multilingual(또는 더 큰 다국어 모델)로 바꾸세요.</translation>
    </message>
    <message>
        <source>Large v3 Turbo is used for this language, whatever the PC: Base cannot transcribe it usefully, and a slow transcript beats a wrong one.</source>
        <translation>이 언어에는 PC 사양과 관계없이 Large v3 Turbo를 사용합니다. Base로는 제대로 받아쓸 수 없고, 느린 받아쓰기가 틀린 받아쓰기보다 낫기 때문입니다.</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo during a service, so QIV moved it to the faster model. You can still choose Turbo above.</source>
        <translation>예배 중 이 PC가 Large v3 Turbo를 따라가지 못해 QIV가 더 빠른 모델로 바꿨습니다. 위에서 Turbo를 다시 선택할 수 있습니다.</translation>
    </message>
    <message>
        <source>QIV uses Large v3 Turbo on this PC: on recorded choirs it found the right song far more often than Base, and it is the most accurate model for every language. If it falls behind during a service, QIV switches to Base by itself.</source>
        <translation>QIV는 이 PC에서 Large v3 Turbo를 사용합니다. 녹음된 성가대 찬양에서 Base보다 훨씬 자주 맞는 곡을 찾았고, 모든 언어에서 가장 정확한 모델입니다. 예배 중 따라가지 못하면 QIV가 알아서 Base로 바꿉니다.</translation>
    </message>
    <message>
        <source>QIV uses Base on this PC: Large v3 Turbo needs at least %1 GB of memory and %2 processor threads to keep up with a live service. You can still choose Turbo above.</source>
        <translation>QIV는 이 PC에서 Base를 사용합니다. Large v3 Turbo로 실시간 예배를 따라가려면 메모리 %1 GB 이상과 프로세서 스레드 %2개 이상이 필요합니다. 위에서 Turbo를 선택할 수도 있습니다.</translation>
    </message>
    <message>
        <source>%1 is too large to import (over 64 MiB).</source>
        <translation>%1은(는) 너무 커서 가져올 수 없습니다(64 MiB 초과).</translation>
    </message>
    <message>
        <source>read as Windows-1252</source>
        <translation>Windows-1252로 읽음</translation>
    </message>
    <message>
        <source>This language needs Large v3 Turbo, which is not on this computer yet: download it below.</source>
        <translation>이 언어에는 Large v3 Turbo가 필요한데 아직 이 컴퓨터에 없습니다. 아래에서 다운로드하세요.</translation>
    </message>
</context>
<context>
    <name>StageDisplayWindow</name>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
</context>
<context>
    <name>StreamControlCenter</name>
    <message>
        <source>Go live</source>
        <translation>방송 시작</translation>
    </message>
    <message>
        <source>End stream</source>
        <translation>방송 종료</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>녹화 정지</translation>
    </message>
    <message>
        <source>Cue “%1”</source>
        <translation>큐 “%1”</translation>
    </message>
    <message>
        <source>Macro “%1”</source>
        <translation>매크로 “%1”</translation>
    </message>
    <message>
        <source>The phone remote</source>
        <translation>휴대폰 리모컨</translation>
    </message>
    <message>
        <source>The phone remote (%1)</source>
        <translation>휴대폰 리모컨(%1)</translation>
    </message>
    <message>
        <source>The schedule (%1)</source>
        <translation>예약(%1)</translation>
    </message>
    <message>
        <source>A scene</source>
        <translation>장면</translation>
    </message>
</context>
<context>
    <name>StreamHoldingSection</name>
    <message>
        <source>On the stream now. Click to take it off.</source>
        <translation>지금 방송에 나가고 있습니다. 클릭하면 내립니다.</translation>
    </message>
    <message>
        <source>Put this on the stream. The sound carries on.</source>
        <translation>이것을 방송에 내보냅니다. 소리는 계속 나갑니다.</translation>
    </message>
</context>
<context>
    <name>StreamModeBadge</name>
    <message>
        <source>TEST</source>
        <translation>테스트</translation>
    </message>
    <message>
        <source>DELAY %1 s</source>
        <translation>지연 %1초</translation>
    </message>
</context>
<context>
    <name>StreamPanelDialog</name>
    <message>
        <source>Vertical 9:16</source>
        <translation>세로 9:16</translation>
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
        <translation>송출 대상</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>사운드</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Captions &amp; chapters</source>
        <translation>자막 &amp; 챕터</translation>
    </message>
    <message>
        <source>Extra outputs</source>
        <translation>추가 출력</translation>
    </message>
    <message>
        <source>Schedule &amp; control</source>
        <translation>예약 &amp; 제어</translation>
    </message>
</context>
<context>
    <name>StreamReliabilitySection</name>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1초</translation>
    </message>
</context>
<context>
    <name>StreamTriggerEditor</name>
    <message>
        <source>Stream and recording</source>
        <translation>방송과 녹화</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>트리거</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>이름 바꾸기…</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>무대 레이아웃</translation>
    </message>
    <message>
        <source>Leave unchanged</source>
        <translation>변경하지 않음</translation>
    </message>
    <message>
        <source>Stream and recording…</source>
        <translation>방송과 녹화…</translation>
    </message>
    <message>
        <source>Delete Scene</source>
        <translation>장면 삭제</translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation>새 장면</translation>
    </message>
    <message>
        <source>Captures the current output state (cue, look, blank, lanes) as a scene you can re-fire later.</source>
        <translation>현재 출력 상태(큐, 룩, 블랙, 레인)를 장면으로 저장해 나중에 다시 실행할 수 있게 합니다.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>캡처</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>장면 %1</translation>
    </message>
    <message>
        <source>Rename Scene</source>
        <translation>장면 이름 바꾸기</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>장면 이름</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
</context>
<context>
    <name>StreamVideoSection</name>
    <message>
        <source>Bitrate lowered to %1 — its network can&apos;t take more. It goes back up on its own.</source>
        <translation>비트레이트를 %1(으)로 낮췄습니다 — 이 송출 대상의 네트워크가 더 감당하지 못합니다. 나중에 저절로 다시 올라갑니다.</translation>
    </message>
</context>
<context>
    <name>ThemeEditorDialog</name>
    <message>
        <source>Hex colour</source>
        <translation>16진수 색상</translation>
    </message>
</context>
<context>
    <name>WhisperCppTranscriber</name>
    <message>
        <source>Whisper (no model loaded)</source>
        <translation>Whisper(모델 없음)</translation>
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
        <translation>받은 편지함</translation>
    </message>
</context>
<context>
    <name>qiv</name>
    <message>
        <source>%1 — %2 ch</source>
        <translation>%1 — %2채널</translation>
    </message>
    <message>
        <source>default input</source>
        <translation>기본 입력</translation>
    </message>
    <message>
        <source>All inputs, mixed together</source>
        <translation>모든 입력을 섞어서</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>입력 %1</translation>
    </message>
    <message>
        <source>Inputs %1–%2</source>
        <translation>입력 %1–%2</translation>
    </message>
    <message>
        <source>Inputs %1</source>
        <translation>입력 %1</translation>
    </message>
    <message>
        <source>Input is good — QIV can hear the voices.</source>
        <translation>입력이 좋습니다 — QIV에 목소리가 잘 들립니다.</translation>
    </message>
    <message>
        <source>Mostly music — QIV will miss words.</source>
        <translation>대부분 음악입니다 — QIV가 가사를 놓칩니다.</translation>
    </message>
    <message>
        <source>Too quiet for QIV to hear the words well.</source>
        <translation>소리가 너무 작아 QIV가 가사를 잘 알아듣지 못합니다.</translation>
    </message>
    <message>
        <source>Too loud — the input is distorting.</source>
        <translation>소리가 너무 큽니다 — 입력이 찌그러집니다.</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>QIV에 소리가 들어오지 않습니다.</translation>
    </message>
    <message>
        <source>Checking the input…</source>
        <translation>입력 확인 중…</translation>
    </message>
    <message>
        <source>Feed QIV a vocals-only send from the sound desk instead of a room mic or the full mix.</source>
        <translation>실내 마이크나 전체 믹스 대신, 음향 콘솔에서 보컬만 보낸 신호를 QIV에 넣어 주세요.</translation>
    </message>
    <message>
        <source>Raise the input gain on the interface, or the send level on the desk.</source>
        <translation>오디오 인터페이스의 입력 게인이나 콘솔의 센드 레벨을 올리세요.</translation>
    </message>
    <message>
        <source>Turn the desk send or the interface gain down until the peaks stay below full scale.</source>
        <translation>피크가 최대치 아래로 내려갈 때까지 콘솔 센드나 인터페이스 게인을 낮추세요.</translation>
    </message>
    <message>
        <source>Check the input device above, the cable, and that the desk send is up.</source>
        <translation>위의 입력 장치와 케이블, 콘솔 센드가 올라가 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>peak %1 dBFS</source>
        <translation>피크 %1 dBFS</translation>
    </message>
    <message>
        <source>voice band %1%</source>
        <translation>음성 대역 %1%</translation>
    </message>
    <message>
        <source>music %1%</source>
        <translation>음악 %1%</translation>
    </message>
    <message>
        <source>Quiet room</source>
        <translation>조용한 공간</translation>
    </message>
    <message>
        <source>Soft voices, small room. Hears quieter speech.</source>
        <translation>작은 목소리, 작은 공간. 더 작은 말소리도 듣습니다.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Most churches. A good start.</source>
        <translation>대부분의 교회. 처음엔 이것으로 시작하세요.</translation>
    </message>
    <message>
        <source>Loud band</source>
        <translation>큰 밴드</translation>
    </message>
    <message>
        <source>Full band, loud room. Ignores more room noise.</source>
        <translation>풀 밴드, 큰 공간. 실내 소음을 더 많이 무시합니다.</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>신중하게</translation>
    </message>
    <message>
        <source>Waits to be sure. Fewer wrong songs, slower to switch.</source>
        <translation>확실할 때까지 기다립니다. 잘못된 곡은 줄고 전환은 느려집니다.</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>균형</translation>
    </message>
    <message>
        <source>Recommended for most services.</source>
        <translation>대부분의 예배에 권장합니다.</translation>
    </message>
    <message>
        <source>Eager</source>
        <translation>빠르게</translation>
    </message>
    <message>
        <source>Switches sooner. May pick a wrong song more often.</source>
        <translation>더 빨리 전환합니다. 잘못된 곡을 고르는 일이 늘 수 있습니다.</translation>
    </message>
    <message>
        <source>The silence floor is above the bypass ceiling, so QIV skips almost everything. Pick a preset to fix it.</source>
        <translation>무음 하한이 우회 상한보다 높아서 QIV가 거의 모든 소리를 건너뜁니다. 사전 설정을 골라 바로잡으세요.</translation>
    </message>
    <message>
        <source>The silence floor is high: quiet voices may not be heard.</source>
        <translation>무음 하한이 높습니다: 작은 목소리를 못 들을 수 있습니다.</translation>
    </message>
    <message>
        <source>The silence floor is very low: room noise may be transcribed as words.</source>
        <translation>무음 하한이 매우 낮습니다: 실내 소음이 글자로 받아써질 수 있습니다.</translation>
    </message>
    <message>
        <source>The bypass ceiling is high: singing may be skipped as music.</source>
        <translation>우회 상한이 높습니다: 노래가 음악으로 여겨져 건너뛰어질 수 있습니다.</translation>
    </message>
    <message>
        <source>The bypass ceiling is very low: instruments may be transcribed as words.</source>
        <translation>우회 상한이 매우 낮습니다: 악기 소리가 글자로 받아써질 수 있습니다.</translation>
    </message>
    <message>
        <source>This is very strict: songs may never be confirmed. Balanced is recommended.</source>
        <translation>매우 엄격한 설정입니다: 곡이 끝내 확정되지 않을 수 있습니다. ‘균형’을 권장합니다.</translation>
    </message>
    <message>
        <source>This is very loose: a wrong song may be taken. Balanced is recommended.</source>
        <translation>매우 느슨한 설정입니다: 잘못된 곡이 선택될 수 있습니다. ‘균형’을 권장합니다.</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>가사</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>섹션 이름</translation>
    </message>
    <message>
        <source>Verse text</source>
        <translation>구절 본문</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>구절</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>번역본</translation>
    </message>
    <message>
        <source>Reference and translation</source>
        <translation>구절과 번역본</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>부제</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>요점</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>인용</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>출처</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>본문</translation>
    </message>
    <message>
        <source>When</source>
        <translation>일시</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>캡션</translation>
    </message>
    <message>
        <source>Custom text…</source>
        <translation>사용자 지정 텍스트…</translation>
    </message>
    <message>
        <source>%1 pg</source>
        <translation>%1쪽</translation>
    </message>
    <message>
        <source>MISSING</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>라이브</translation>
    </message>
    <message>
        <source>PLAYING</source>
        <translation>재생 중</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>click to import</source>
        <translation>클릭해서 가져오기</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>성경</translation>
    </message>
    <message>
        <source>Active translation:</source>
        <translation>사용 중인 번역본:</translation>
    </message>
    <message>
        <source>Available translations:</source>
        <translation>사용 가능한 번역본:</translation>
    </message>
    <message>
        <source>Online (licensed) translations</source>
        <translation>온라인(라이선스) 번역본</translation>
    </message>
    <message>
        <source>Custom translation files cannot be sideloaded. Redistributing most translations is a licensing matter, so QIV ships public-domain Bibles and offers licensed ones through Download translations.</source>
        <translation>사용자 번역본 파일은 직접 불러올 수 없습니다. 대부분의 번역본은 재배포에 라이선스가 필요하므로, QIV는 퍼블릭 도메인 성경을 함께 제공하고 라이선스 번역본은 ‘번역본 다운로드’로 제공합니다.</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>번역본 다운로드…</translation>
    </message>
    <message>
        <source>Downloaded chapters</source>
        <translation>다운로드한 장</translation>
    </message>
    <message>
        <source>Delete downloaded chapters…</source>
        <translation>다운로드한 장 삭제…</translation>
    </message>
    <message>
        <source>No chapters from online Bibles are saved on this computer.</source>
        <translation>이 컴퓨터에 저장된 온라인 성경의 장이 없습니다.</translation>
    </message>
    <message>
        <source>Delete downloaded chapters?</source>
        <translation>다운로드한 장을 삭제할까요?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Open Detection Settings…</source>
        <translation>인식 설정 열기…</translation>
    </message>
    <message>
        <source>default</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>%1 ch · %2 Hz</source>
        <translation>%1채널 · %2 Hz</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>사용 중</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Detailed audio configuration lives in Detection → Detection Settings…</source>
        <translation>자세한 오디오 설정은 인식 → 인식 설정…에 있습니다</translation>
    </message>
    <message>
        <source>Transcription input device</source>
        <translation>받아쓰기 입력 장치</translation>
    </message>
    <message>
        <source>Re-scan audio devices</source>
        <translation>오디오 장치 다시 검색</translation>
    </message>
    <message>
        <source>Pick the mic or interface QIV should listen to during transcription. Default (system input) is starred.</source>
        <translation>받아쓰기할 때 QIV가 들을 마이크나 인터페이스를 고르세요. 기본값(시스템 입력)에는 별표가 붙어 있습니다.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>오디오 입력 장치를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>인식</translation>
    </message>
    <message>
        <source>How detection listens and matches songs is set in Detection › Detection Settings….</source>
        <translation>인식이 어떻게 듣고 곡을 맞추는지는 인식 › 인식 설정…에서 정합니다.</translation>
    </message>
    <message>
        <source>ATEM Switcher</source>
        <translation>ATEM 스위처</translation>
    </message>
    <message>
        <source>Blackmagic ATEM control via UDP. Wire macros / inputs to cues for one-click broadcast cuing.</source>
        <translation>UDP로 Blackmagic ATEM을 제어합니다. 매크로나 입력을 큐에 연결해 클릭 한 번으로 방송 화면을 전환합니다.</translation>
    </message>
    <message>
        <source>Enable ATEM</source>
        <translation>ATEM 사용</translation>
    </message>
    <message>
        <source>With this on, Edit Cue gains a VIDEO SWITCHER row: give a cue an input number and the ATEM cuts to it the moment that cue goes live. Macro triggering is not offered — its command has never been confirmed against real hardware, and a cue that fires a blank during a service is worse than one that does nothing.</source>
        <translation>켜면 ‘큐 편집’에 ‘비디오 스위처’ 줄이 생깁니다. 큐에 입력 번호를 지정하면 그 큐가 송출되는 순간 ATEM이 해당 입력으로 전환합니다. 매크로 실행은 제공하지 않습니다 — 그 명령은 실제 장비에서 확인된 적이 없고, 예배 중 블랙 화면을 내보내는 큐는 아무것도 하지 않는 큐보다 나쁘기 때문입니다.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>연결 테스트</translation>
    </message>
    <message>
        <source>✓ Connected</source>
        <translation>✓ 연결됨</translation>
    </message>
    <message>
        <source>✗ No response</source>
        <translation>✗ 응답 없음</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>연결 중…</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <source>beta</source>
        <translation>베타</translation>
    </message>
    <message>
        <source>Takes effect when QIV Vavozarar restarts. This is separate from the speech language in Detection Settings.</source>
        <translation>QIV Vavozarar를 다시 시작하면 적용됩니다. 인식 설정의 음성 언어와는 별개입니다.</translation>
    </message>
    <message>
        <source>Keep this computer awake while QIV is open</source>
        <translation>QIV가 열려 있는 동안 이 컴퓨터를 절전 모드로 두지 않기</translation>
    </message>
    <message>
        <source>QIV already keeps the computer and its screens awake while it is listening or showing something on a screen. Turn this on to keep it awake whenever QIV is open. Keep a laptop plugged in with its lid open.</source>
        <translation>QIV는 듣고 있거나 화면에 무언가를 표시하는 동안 이미 컴퓨터와 화면을 깨어 있게 합니다. 이 옵션을 켜면 QIV가 열려 있는 동안 항상 깨어 있습니다. 노트북은 전원을 연결하고 덮개를 열어 두세요.</translation>
    </message>
    <message>
        <source>Auto-start detection on launch</source>
        <translation>시작할 때 인식 자동 시작</translation>
    </message>
    <message>
        <source>Starts listening shortly after QIV opens. Off: QIV listens only once you press START.</source>
        <translation>QIV가 열린 직후 듣기를 시작합니다. 끔: ‘시작’을 눌러야만 듣습니다.</translation>
    </message>
    <message>
        <source>Share usage data with QIV</source>
        <translation>QIV와 사용 데이터 공유</translation>
    </message>
    <message>
        <source>The same choice as Detection › Share usage data.</source>
        <translation>인식 › 사용 데이터 공유와 같은 설정입니다.</translation>
    </message>
    <message>
        <source>Include song titles in shared data</source>
        <translation>공유 데이터에 곡 제목 포함</translation>
    </message>
    <message>
        <source>Optional, and off unless you turn it on. Lets us see which songs detection struggles with.</source>
        <translation>선택 사항이며, 켜지 않으면 꺼져 있습니다. 인식이 어떤 곡에서 어려움을 겪는지 알 수 있습니다.</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>QIV 용도</translation>
    </message>
    <message>
        <source>Sets the words QIV uses (a service, an event, a lesson, a show, an episode), whether speech recognition expects worship vocabulary, and a starting layout.</source>
        <translation>QIV가 쓰는 용어(예배, 행사, 수업, 공연, 에피소드), 음성 인식이 예배 어휘를 예상할지, 그리고 시작 레이아웃을 정합니다.</translation>
    </message>
    <message>
        <source>Show the Bible tab</source>
        <translation>성경 탭 표시</translation>
    </message>
    <message>
        <source>Live captions</source>
        <translation>실시간 자막</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>On the screens</source>
        <translation>화면에</translation>
    </message>
    <message>
        <source>Stream and recording only</source>
        <translation>방송과 녹화에만</translation>
    </message>
    <message>
        <source>Screens and stream</source>
        <translation>화면과 방송</translation>
    </message>
    <message>
        <source>Shows what the speaker is saying as a caption band: on the room&apos;s screens, on the stream, recording and video feeds, or both. Songs are not captioned.</source>
        <translation>말하는 내용을 자막 띠로 보여 줍니다: 실내 화면에, 방송·녹화·영상 출력에, 또는 둘 다에. 찬양에는 자막을 넣지 않습니다.</translation>
    </message>
    <message>
        <source>Manage media automatically</source>
        <translation>미디어 자동 관리</translation>
    </message>
    <message>
        <source>Copies imported media into the app so shows don&apos;t break when the original file is moved, deleted, or on a drive that has been unplugged. Off = reference the original file paths.</source>
        <translation>가져온 미디어를 앱 안으로 복사해, 원본 파일이 이동·삭제되거나 드라이브가 분리되어도 화면이 깨지지 않게 합니다. 끔 = 원본 파일 경로를 참조합니다.</translation>
    </message>
    <message>
        <source>CCLI license number</source>
        <translation>CCLI 라이선스 번호</translation>
    </message>
    <message>
        <source>e.g. 1234567</source>
        <translation>예: 1234567</translation>
    </message>
    <message>
        <source>Printed small in the corner of projected lyric slides, which the CCLI licence requires. Leave empty to show nothing. Songs also carry their own CCLI number, which is a separate field on the song.</source>
        <translation>CCLI 라이선스 요건에 따라 투사되는 가사 슬라이드 모서리에 작게 표시됩니다. 비워 두면 아무것도 표시하지 않습니다. 곡마다 따로 CCLI 번호가 있으며, 그것은 곡의 별도 항목입니다.</translation>
    </message>
    <message>
        <source>Export song usage (CSV)…</source>
        <translation>곡 사용 기록 내보내기(CSV)…</translation>
    </message>
    <message>
        <source>Every song that went live, by date, with its CCLI song number — for your CCLI usage report.</source>
        <translation>송출된 모든 곡을 날짜순으로, CCLI 곡 번호와 함께 — CCLI 사용 보고용입니다.</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Shortcuts are listed beside their entries in the menu bar.</source>
        <translation>단축키는 메뉴 막대의 각 항목 옆에 표시됩니다.</translation>
    </message>
    <message>
        <source>Taken from the menus, so it always matches them.</source>
        <translation>메뉴에서 가져오므로 항상 메뉴와 일치합니다.</translation>
    </message>
    <message>
        <source>No shortcuts are bound.</source>
        <translation>지정된 단축키가 없습니다.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Current version:  %1</source>
        <translation>현재 버전:  %1</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Missing media search paths</source>
        <translation>없는 미디어 검색 경로</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>폴더 추가…</translation>
    </message>
    <message>
        <source>Add Search Folder</source>
        <translation>검색 폴더 추가</translation>
    </message>
    <message>
        <source>Relink Missing Media</source>
        <translation>없는 미디어 다시 연결</translation>
    </message>
    <message>
        <source>Folders scanned by filename to reconnect media that&apos;s gone missing. Not needed if Manage Media Automatically is on.</source>
        <translation>사라진 미디어를 다시 연결하려고 파일 이름으로 검색하는 폴더입니다. ‘미디어 자동 관리’가 켜져 있으면 필요 없습니다.</translation>
    </message>
    <message>
        <source>Song usage</source>
        <translation>곡 사용 기록</translation>
    </message>
    <message>
        <source>No song usage recorded yet.</source>
        <translation>아직 곡 사용 기록이 없습니다.</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Send the audience output as an NDI stream over the local network.</source>
        <translation>회중용 출력을 로컬 네트워크에 NDI 스트림으로 보냅니다.</translation>
    </message>
    <message>
        <source>Learn more about NDI® at %1</source>
        <translation>NDI®에 대해 더 알아보기: %1</translation>
    </message>
    <message>
        <source>NDI runtime ready</source>
        <translation>NDI 런타임 준비됨</translation>
    </message>
    <message>
        <source>NDI SDK NOT INSTALLED</source>
        <translation>NDI SDK 설치 안 됨</translation>
    </message>
    <message>
        <source>Install NDI runtime…</source>
        <translation>NDI 런타임 설치…</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Local interfaces (for remote operator tablets)</source>
        <translation>로컬 인터페이스(원격 조작 태블릿용)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>A remote-operator app can reach the dashboard at one of these addresses.</source>
        <translation>원격 조작 앱은 다음 주소 중 하나로 대시보드에 접속할 수 있습니다.</translation>
    </message>
    <message>
        <source>This account already has a shared library</source>
        <translation>이 계정에는 이미 공유 라이브러리가 있습니다</translation>
    </message>
    <message>
        <source>Use the shared library: this computer&apos;s songs, themes and saved services are backed up to Documents › QIV Vavozarar, then replaced with the shared ones. Its venues are kept and added to the shared library.</source>
        <translation>공유 라이브러리 사용: 이 컴퓨터의 곡, 테마, 저장된 예배를 문서 › QIV Vavozarar에 백업한 뒤 공유된 것으로 바꿉니다. 이 컴퓨터의 장소는 유지하고 공유 라이브러리에 추가합니다.</translation>
    </message>
    <message>
        <source>Add mine to it: this computer&apos;s items are added. Where both have the same item, the newer edit wins and the other is kept as a copy.</source>
        <translation>내 것 추가: 이 컴퓨터의 항목을 추가합니다. 양쪽에 같은 항목이 있으면 더 최근에 편집한 것이 우선하고, 다른 하나는 사본으로 남깁니다.</translation>
    </message>
    <message>
        <source>Use the shared library</source>
        <translation>공유 라이브러리 사용</translation>
    </message>
    <message>
        <source>Add mine to it</source>
        <translation>내 것 추가</translation>
    </message>
    <message>
        <source>The shared library is empty</source>
        <translation>공유 라이브러리가 비어 있습니다</translation>
    </message>
    <message>
        <source>Share this computer&apos;s library</source>
        <translation>이 컴퓨터의 라이브러리 공유</translation>
    </message>
    <message>
        <source>nothing in it could be read</source>
        <translation>읽을 수 있는 내용이 없습니다</translation>
    </message>
    <message>
        <source>UNASSIGNED</source>
        <translation>미지정</translation>
    </message>
    <message>
        <source>ASSIGNED</source>
        <translation>지정됨</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>설교</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>컨퍼런스</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>방송</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>곡/말씀 인식 켜기/끄기</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>대기</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>듣는 중</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>데모</translation>
    </message>
    <message>
        <source>NO WORDS</source>
        <translation>말소리 없음</translation>
    </message>
    <message>
        <source>Sound is reaching QIV, but no words have come through for 15 seconds. Fine during an instrumental; otherwise check the input device and the mic gain. Click to stop.</source>
        <translation>QIV에 소리는 들어오지만 15초 동안 말소리가 인식되지 않았습니다. 간주 중이라면 괜찮습니다. 아니라면 입력 장치와 마이크 게인을 확인하세요. 클릭하면 멈춥니다.</translation>
    </message>
    <message>
        <source>LOADING MODEL</source>
        <translation>모델 불러오는 중</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t keep up with the large speech model, so QIV is switching to the faster one (Base). Listening carries on. Click to stop.</source>
        <translation>이 PC가 큰 음성 모델을 따라가지 못해 QIV가 더 빠른 모델(Base)로 바꾸는 중입니다. 듣기는 계속됩니다. 클릭하면 멈춥니다.</translation>
    </message>
    <message>
        <source>QIV is loading its speech model — detection starts when it is ready. Click to stop.</source>
        <translation>QIV가 음성 모델을 불러오는 중입니다 — 준비되면 인식이 시작됩니다. 클릭하면 멈춥니다.</translation>
    </message>
    <message>
        <source>FALLING BEHIND</source>
        <translation>처리 지연</translation>
    </message>
    <message>
        <source>This PC can&apos;t keep up with the speech model and is skipping audio. Choose the faster model (Base) in Detection Settings. Click to stop.</source>
        <translation>이 PC가 음성 모델을 따라가지 못해 오디오를 건너뛰고 있습니다. 인식 설정에서 더 빠른 모델(Base)을 고르세요. 클릭하면 멈춥니다.</translation>
    </message>
    <message>
        <source>MODEL FAILED</source>
        <translation>모델 오류</translation>
    </message>
    <message>
        <source>The speech model failed to load, so nothing is being transcribed. Open Detection Settings and choose another model, or restart QIV. Click to stop.</source>
        <translation>음성 모델을 불러오지 못해 받아쓰기가 되지 않고 있습니다. 인식 설정을 열어 다른 모델을 고르거나 QIV를 다시 시작하세요. 클릭하면 멈춥니다.</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>마이크 끊김</translation>
    </message>
    <message>
        <source>The detection microphone was lost. Check the cable or interface, then click to try again.</source>
        <translation>인식용 마이크 연결이 끊겼습니다. 케이블이나 인터페이스를 확인한 뒤 클릭해서 다시 시도하세요.</translation>
    </message>
    <message>
        <source>BUILT-IN MIC</source>
        <translation>내장 마이크</translation>
    </message>
    <message>
        <source>The input chosen for detection isn&apos;t connected, so QIV is listening through another input (usually the PC&apos;s own mic). Reconnect it or choose an input in Detection Settings. Click to stop.</source>
        <translation>인식용으로 고른 입력이 연결되어 있지 않아 QIV가 다른 입력(보통 PC 내장 마이크)으로 듣고 있습니다. 다시 연결하거나 인식 설정에서 입력을 고르세요. 클릭하면 멈춥니다.</translation>
    </message>
    <message>
        <source>Song match %1% — sure means it leads the next song by your MIN MATCH CONFIDENCE (%2x), enough to take it live.</source>
        <translation>곡 일치도 %1% — ‘확실’은 다음 곡보다 최소 일치 신뢰도(%2x)만큼 앞서서 송출하기에 충분하다는 뜻입니다.</translation>
    </message>
    <message>
        <source>Spoken cue match %1% — sure means it clears your MIN MATCH CONFIDENCE (%2%).</source>
        <translation>음성 큐 일치도 %1% — ‘확실’은 최소 일치 신뢰도(%2%)를 넘었다는 뜻입니다.</translation>
    </message>
    <message>
        <source>NO MIC</source>
        <translation>마이크 없음</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>음성 명령용 마이크를 열 수 없습니다. 마이크가 연결되어 있고 인식 설정에서 선택되어 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>운영자 마이크</translation>
    </message>
    <message>
        <source>Operator mic — voice commands. Click to start.</source>
        <translation>운영자 마이크 — 음성 명령. 클릭하면 시작합니다.</translation>
    </message>
    <message>
        <source>Operator mic starting…</source>
        <translation>운영자 마이크 시작 중…</translation>
    </message>
    <message>
        <source>Operator mic active — say &apos;next&apos;, &apos;blank&apos;, &apos;show John 3:16&apos;. Click to stop.</source>
        <translation>운영자 마이크 사용 중 — ‘next’, ‘blank’, ‘show John 3:16’처럼 말하세요. 클릭하면 멈춥니다.</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>no display</source>
        <translation>디스플레이 없음</translation>
    </message>
    <message>
        <source>blanked</source>
        <translation>블랙 중</translation>
    </message>
    <message>
        <source>live</source>
        <translation>라이브</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>장소 없음</translation>
    </message>
    <message>
        <source>Pick a venue (Ctrl+Shift+V)</source>
        <translation>장소 선택(Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>Venue: %1 — click to switch (Ctrl+Shift+V)</source>
        <translation>장소: %1 — 클릭해서 전환(Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Click to see install instructions.</source>
        <translation>NDI SDK가 설치되어 있지 않습니다. 클릭하면 설치 방법을 봅니다.</translation>
    </message>
    <message>
        <source>NDI ready — set a screen&apos;s destination to NDI in Screen Setup.</source>
        <translation>NDI 준비됨 — 화면 설정에서 화면의 출력 대상을 NDI로 정하세요.</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s) on the network.</source>
        <translation>
            <numerusform>네트워크에 화면 %n개가 있습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on a destination with a server URL and stream key.</source>
        <translation>서버 URL과 스트림 키가 있는 송출 대상을 켜세요.</translation>
    </message>
    <message>
        <source>the server refused the connection — check the server address and port</source>
        <translation>서버가 연결을 거부했습니다 — 서버 주소와 포트를 확인하세요</translation>
    </message>
    <message>
        <source>no answer from the address — check the server address and that the server is running</source>
        <translation>주소에서 응답이 없습니다 — 서버 주소와 서버가 실행 중인지 확인하세요</translation>
    </message>
    <message>
        <source>the server&apos;s name wasn&apos;t found — check the server address</source>
        <translation>서버 이름을 찾을 수 없습니다 — 서버 주소를 확인하세요</translation>
    </message>
    <message>
        <source>the server refused the stream ID — check the stream ID</source>
        <translation>서버가 스트림 ID를 거부했습니다 — 스트림 ID를 확인하세요</translation>
    </message>
    <message>
        <source>the server refused the stream key or the stream name — check the key</source>
        <translation>서버가 스트림 키 또는 스트림 이름을 거부했습니다 — 키를 확인하세요</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — give it its own H.264 output</source>
        <translation>이 송출 대상은 이 코덱을 받지 않습니다 — 전용 H.264 출력을 지정하세요</translation>
    </message>
    <message>
        <source>the SRT passphrase is wrong — it must match the receiver&apos;s</source>
        <translation>SRT 암호가 틀렸습니다 — 수신 측과 같아야 합니다</translation>
    </message>
    <message>
        <source>the connection to the server dropped</source>
        <translation>서버와의 연결이 끊겼습니다</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the SRT address, stream ID and passphrase</source>
        <translation>연결할 수 없습니다 — SRT 주소, 스트림 ID, 암호를 확인하세요</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the server URL and stream key</source>
        <translation>연결할 수 없습니다 — 서버 URL과 스트림 키를 확인하세요</translation>
    </message>
    <message>
        <source>%1 (backup)</source>
        <translation>%1(백업)</translation>
    </message>
    <message>
        <source>Local test (nothing leaves this PC)</source>
        <translation>로컬 테스트(이 PC 밖으로 나가지 않음)</translation>
    </message>
    <message>
        <source>Needs about %1 Mb/s of upload</source>
        <translation>업로드 약 %1 Mb/s 필요</translation>
    </message>
    <message>
        <source>last test: %1 available</source>
        <translation>마지막 테스트: %1 사용 가능</translation>
    </message>
    <message>
        <source>Your internet upload can&apos;t carry this stream. Lower the bitrate, or stream to fewer places at once.</source>
        <translation>인터넷 업로드가 이 방송을 감당하지 못합니다. 비트레이트를 낮추거나 동시에 송출하는 곳을 줄이세요.</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>연결 끊김</translation>
    </message>
    <message>
        <source>Can&apos;t keep up</source>
        <translation>처리 지연</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>보내지 않음</translation>
    </message>
    <message>
        <source>Slow upload</source>
        <translation>업로드 느림</translation>
    </message>
    <message>
        <source>Dropping frames</source>
        <translation>프레임 손실</translation>
    </message>
    <message>
        <source>Low bandwidth</source>
        <translation>대역폭 부족</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>다시 연결됨</translation>
    </message>
    <message>
        <source>Nothing is reaching the server. Check the internet connection; QIV keeps trying.</source>
        <translation>서버에 아무것도 도착하지 않습니다. 인터넷 연결을 확인하세요. QIV는 계속 다시 시도합니다.</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps.</source>
        <translation>이 PC가 프레임을 충분히 빨리 만들지 못합니다. 원인은 인터넷이 아닙니다. 다른 앱을 닫으세요.</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps, or stream at 720p.</source>
        <translation>이 PC가 프레임을 충분히 빨리 만들지 못합니다. 원인은 인터넷이 아닙니다. 다른 앱을 닫거나 720p로 방송하세요.</translation>
    </message>
    <message>
        <source>Sending %1 of %2</source>
        <translation>%2 중 %1 보내는 중</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>측정 중…</translation>
    </message>
    <message>
        <source>Frames dropped: %1%</source>
        <translation>프레임 손실: %1%</translation>
    </message>
    <message>
        <source>Reconnects: %1</source>
        <translation>재연결: %1회</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>라이브</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>Reconnecting %1/%2</source>
        <translation>다시 연결 중 %1/%2</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>다시 연결 중…</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1초</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>Down since %1 (%2)</source>
        <translation>%1부터 끊김(%2)</translation>
    </message>
    <message>
        <source>Next attempt in %1 s</source>
        <translation>%1초 후 다시 시도</translation>
    </message>
    <message>
        <source>Trying now</source>
        <translation>지금 시도 중</translation>
    </message>
    <message>
        <source>(attempt %1 of %2)</source>
        <translation>(%2회 중 %1번째 시도)</translation>
    </message>
    <message>
        <source>Bitrate lowered</source>
        <translation>비트레이트 낮춤</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>연결 안 됨</translation>
    </message>
    <message>
        <source>Not in this stream</source>
        <translation>이 방송에 포함 안 됨</translation>
    </message>
    <message>
        <source>Needs a server</source>
        <translation>서버 필요</translation>
    </message>
    <message>
        <source>Needs a key</source>
        <translation>키 필요</translation>
    </message>
    <message>
        <source>Used in Test mode</source>
        <translation>테스트 모드에서 사용</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>MUTED</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>테스트</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Check for updates when QIV starts</source>
        <translation>QIV 시작 시 업데이트 확인</translation>
    </message>
    <message>
        <source>8 seconds after every start QIV asks the update server whether a newer version exists. Nothing about you or your services is sent.</source>
        <translation>QIV는 시작할 때마다 8초 후 업데이트 서버에 새 버전이 있는지 묻습니다. 사용자나 예배에 관한 정보는 보내지 않습니다.</translation>
    </message>
    <message>
        <source>Nothing is being heard: the system&apos;s default input sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>아무 소리도 들리지 않습니다: 시스템 기본 입력에서 무음만 들어옵니다. 케이블과 콘솔 센드가 올라가 있는지 확인하거나, 인식 설정에서 다른 입력을 고르세요.</translation>
    </message>
    <message>
        <source>Nothing is being heard: the input &quot;%1&quot; sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>아무 소리도 들리지 않습니다: 입력 ‘%1’에서 무음만 들어옵니다. 케이블과 콘솔 센드가 올라가 있는지 확인하거나, 인식 설정에서 다른 입력을 고르세요.</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>소리 없음</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>클릭하면 멈춥니다.</translation>
    </message>
    <message>
        <source>QIV uses the NDI runtime (libndi) of the free NDI SDK. Download the NDI SDK for Linux from %1, install it, then quit and relaunch QIV — the NDI badge in the top bar lights up once the runtime is found.</source>
        <translation>QIV는 무료 NDI SDK의 NDI 런타임(libndi)을 사용합니다. %1에서 Linux용 NDI SDK를 내려받아 설치한 다음 QIV를 종료하고 다시 실행하세요. 런타임을 찾으면 상단 막대의 NDI 배지가 켜집니다.</translation>
    </message>
    <message>
        <source>Delete “%1” from the Library?</source>
        <translation>라이브러리에서 “%1”을(를) 삭제할까요?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the Library?</source>
        <translation>
            <numerusform>라이브러리에서 항목 %n개를 삭제할까요?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the service?</source>
        <translation>예배에서 “%1”을(를) 삭제할까요?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the service?</source>
        <translation>
            <numerusform>예배에서 항목 %n개를 삭제할까요?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the media bin?</source>
        <translation>미디어 보관함에서 “%1”을(를) 삭제할까요?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the media bin?</source>
        <translation>
            <numerusform>미디어 보관함에서 항목 %n개를 삭제할까요?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>입력 ‘%1’에서 아무것도 들어오지 않습니다. 다시 들어올 때까지 QIV는 아무것도 듣지 못합니다. ‘정지’를 누르면 듣기를 끝냅니다.</translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. Check the cable or interface, then click to try again.</source>
        <translation>입력 ‘%1’에서 아무것도 들어오지 않습니다. 케이블이나 인터페이스를 확인한 뒤 클릭해서 다시 시도하세요.</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file</source>
        <translation>파일을 다시 열 수 없음</translation>
    </message>
    <message>
        <source>nothing of the file could be kept</source>
        <translation>파일에서 살릴 수 있는 부분이 없음</translation>
    </message>
    <message>
        <source>couldn&apos;t cut the file at its last whole fragment</source>
        <translation>마지막 온전한 조각에서 파일을 자를 수 없음</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n NDI screens are sending.</source>
        <translation>
            <numerusform>NDI 화면 %n개 중 %1개가 송출하고 있습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” holds more than a theme may (%2 layouts, %3 objects in all), so it was not imported.</source>
        <translation>“%1”에는 테마에 담을 수 있는 것(레이아웃 %2개, 개체 모두 %3개)보다 많은 내용이 있어 가져오지 않았습니다.</translation>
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
        <translation>광고</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>곡</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>말씀</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>설교</translation>
    </message>
    <message>
        <source>Prayer</source>
        <translation>기도</translation>
    </message>
    <message>
        <source>Offering</source>
        <translation>헌금</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>타이머</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Edit Cue</source>
        <translation>큐 편집</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>큐 추가</translation>
    </message>
    <message>
        <source>Edits this cue&apos;s title, kind, and slides in place.</source>
        <translation>이 큐의 제목, 종류, 슬라이드를 그 자리에서 편집합니다.</translation>
    </message>
    <message>
        <source>Creates a new cue at the end of the service order.</source>
        <translation>예배 순서 끝에 새 큐를 만듭니다.</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>종류</translation>
    </message>
    <message>
        <source>CONTENT TYPE</source>
        <translation>콘텐츠 종류</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>SLIDES (OPTIONAL)</source>
        <translation>슬라이드(선택 사항)</translation>
    </message>
    <message>
        <source>One slide per blank-line-separated block. Lines within a block become slide lines. Leave empty to use the title as a single slide.</source>
        <translation>빈 줄로 구분한 단락 하나가 슬라이드 한 장이 됩니다. 단락 안의 줄은 슬라이드의 줄이 됩니다. 비워 두면 제목을 슬라이드 한 장으로 씁니다.</translation>
    </message>
    <message>
        <source>REFERENCE</source>
        <translation>구절</translation>
    </message>
    <message>
        <source>John 3:16</source>
        <translation>요한복음 3:16</translation>
    </message>
    <message>
        <source>TRANSLATION</source>
        <translation>번역본</translation>
    </message>
    <message>
        <source>KJV</source>
        <translation>KJV</translation>
    </message>
    <message>
        <source>VERSES</source>
        <translation>절</translation>
    </message>
    <message>
        <source>One verse per line (or blank-line-separated for multiple slides).</source>
        <translation>한 줄에 한 절(여러 슬라이드로 나누려면 빈 줄로 구분).</translation>
    </message>
    <message>
        <source>Auto-advance after</source>
        <translation>자동으로 넘기기까지</translation>
    </message>
    <message>
        <source> s</source>
        <translation>초</translation>
    </message>
    <message>
        <source>PLANNED LENGTH</source>
        <translation>예정 길이</translation>
    </message>
    <message>
        <source>Time this item in the rundown</source>
        <translation>진행표에서 이 항목 시간 재기</translation>
    </message>
    <message>
        <source>The run bar shows this item&apos;s time against it while on air.</source>
        <translation>방송 중 진행 막대에 이 항목의 경과 시간이 예정 길이와 함께 표시됩니다.</translation>
    </message>
    <message>
        <source>VIDEO SWITCHER</source>
        <translation>비디오 스위처</translation>
    </message>
    <message>
        <source>Cut the ATEM to input</source>
        <translation>ATEM을 이 입력으로 전환</translation>
    </message>
    <message>
        <source>Fires when this cue goes live — the same moment its audio does.</source>
        <translation>이 큐가 송출될 때 — 오디오와 같은 순간에 실행됩니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save Cue</source>
        <translation>큐 저장</translation>
    </message>
</context>
<context>
    <name>qiv::AllScreensWindow</name>
    <message>
        <source>All Screens</source>
        <translation>모든 화면</translation>
    </message>
</context>
<context>
    <name>qiv::ArrangementEditorDialog</name>
    <message>
        <source>SLIDE %1</source>
        <translation>슬라이드 %1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>말씀</translation>
    </message>
    <message>
        <source>▶ Video</source>
        <translation>▶ 동영상</translation>
    </message>
    <message>
        <source> Image</source>
        <translation> 이미지</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(비어 있음)</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>곡 구성</translation>
    </message>
    <message>
        <source>ARRANGEMENTS</source>
        <translation>곡 구성</translation>
    </message>
    <message>
        <source>SAVED ARRANGEMENTS</source>
        <translation>저장된 곡 구성</translation>
    </message>
    <message>
        <source>SECTIONS  (TAP TO ADD)</source>
        <translation>섹션(눌러서 추가)</translation>
    </message>
    <message>
        <source>ORDER  (%1)</source>
        <translation>순서(%1)</translation>
    </message>
    <message>
        <source>Arrangement name (e.g. Short Version)</source>
        <translation>곡 구성 이름(예: 짧은 버전)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Save Arrangement</source>
        <translation>곡 구성 저장</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Tap sections on the left to build the order. Repeats are allowed.</source>
        <translation>왼쪽 섹션을 눌러 순서를 만드세요. 반복해도 됩니다.</translation>
    </message>
    <message>
        <source>(missing)</source>
        <translation>(없음)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>The song whose arrangements you edit</source>
        <translation>곡 구성을 편집할 곡</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVDialog</name>
    <message>
        <source>Ask QIV</source>
        <translation>QIV에게 요청</translation>
    </message>
    <message>
        <source>Slides from a prompt. Nothing goes live from here.</source>
        <translation>요청으로 슬라이드를 만듭니다. 여기서는 아무것도 송출되지 않습니다.</translation>
    </message>
    <message>
        <source>What should QIV make?</source>
        <translation>QIV가 무엇을 만들까요?</translation>
    </message>
    <message>
        <source>Describe the slides: what they&apos;re for, how many, anything they must say.</source>
        <translation>슬라이드를 설명하세요: 무엇을 위한 것인지, 몇 장인지, 꼭 들어갈 말은 무엇인지.</translation>
    </message>
    <message>
        <source>Try one</source>
        <translation>예시 사용</translation>
    </message>
    <message>
        <source>Paste notes or lyrics (optional)</source>
        <translation>메모나 가사 붙여넣기(선택 사항)</translation>
    </message>
    <message>
        <source>From a photo or scan…</source>
        <translation>사진이나 스캔에서…</translation>
    </message>
    <message>
        <source>Reads the words in a photo of a bulletin, a lyric sheet or handwritten notes, on this PC.</source>
        <translation>주보, 가사지, 손글씨 메모 사진의 글자를 이 PC에서 읽습니다.</translation>
    </message>
    <message>
        <source>Add a file…</source>
        <translation>파일 추가…</translation>
    </message>
    <message>
        <source>Adds the words of a PowerPoint, Word, PDF or text file, read on this PC. You can also drop a file on the box.</source>
        <translation>PowerPoint, Word, PDF, 텍스트 파일의 글자를 이 PC에서 읽어 추가합니다. 상자에 파일을 끌어다 놓아도 됩니다.</translation>
    </message>
    <message>
        <source>Sermon notes, an outline, or the words of a song. QIV never writes lyrics or Bible verses from memory.</source>
        <translation>설교 메모, 개요, 또는 곡의 가사. QIV는 가사나 성경 구절을 기억으로 쓰지 않습니다.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Photos and files are read on this PC. Your prompt and pasted text go to Anthropic through QIV&apos;s service only when you press Make slides. Lyrics to slides (no AI) never leaves this PC.</source>
        <translation>사진과 파일은 이 PC에서 읽습니다. 요청과 붙여넣은 텍스트는 ‘슬라이드 만들기’를 누를 때만 QIV 서비스를 거쳐 Anthropic으로 보내집니다. ‘가사로 슬라이드(AI 없음)’는 이 PC 밖으로 나가지 않습니다.</translation>
    </message>
    <message>
        <source>QIV is writing your slides…</source>
        <translation>QIV가 슬라이드를 만드는 중…</translation>
    </message>
    <message>
        <source>This usually takes under a minute.</source>
        <translation>보통 1분이 채 걸리지 않습니다.</translation>
    </message>
    <message>
        <source>Also save to Song Library</source>
        <translation>곡 라이브러리에도 저장</translation>
    </message>
    <message>
        <source>The song goes into your Song Library too, ready for next time.</source>
        <translation>이 곡이 곡 라이브러리에도 들어가 다음에 바로 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>Also save to Library</source>
        <translation>라이브러리에도 저장</translation>
    </message>
    <message>
        <source>The slides go into your Library too, under Presentations, ready for next time.</source>
        <translation>슬라이드가 라이브러리의 프레젠테이션에도 들어가 다음에 바로 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI) still works.</source>
        <translation>‘가사로 슬라이드(AI 없음)’는 계속 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>버리기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Keep theme only</source>
        <translation>테마만 유지</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <translation>넣는 중…</translation>
    </message>
    <message>
        <source>Insert into plan</source>
        <translation>순서표에 넣기</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI)</source>
        <translation>가사로 슬라이드(AI 없음)</translation>
    </message>
    <message>
        <source>Splits the pasted lyrics into slides on this PC, the way New Song does. Works offline.</source>
        <translation>붙여넣은 가사를 ‘새 곡’과 같은 방식으로 이 PC에서 슬라이드로 나눕니다. 오프라인에서도 됩니다.</translation>
    </message>
    <message>
        <source>Make slides</source>
        <translation>슬라이드 만들기</translation>
    </message>
    <message>
        <source>Photos (%1)</source>
        <translation>사진(%1)</translation>
    </message>
    <message>
        <source>PowerPoint, Word, PDF or text (%1)</source>
        <translation>PowerPoint, Word, PDF, 텍스트(%1)</translation>
    </message>
    <message>
        <source>Choose a photo or scan</source>
        <translation>사진 또는 스캔 선택</translation>
    </message>
    <message>
        <source>Choose a PowerPoint, Word, PDF or text file</source>
        <translation>PowerPoint, Word, PDF, 텍스트 파일 선택</translation>
    </message>
    <message>
        <source>Change it… (e.g. make it bolder, fewer words a slide)</source>
        <translation>바꾸기…(예: 더 굵게, 슬라이드당 글자 줄이기)</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>This slide</source>
        <translation>이 슬라이드</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>레이아웃</translation>
    </message>
    <message>
        <source>Shows the same words in another layout, without AI.</source>
        <translation>같은 글자를 다른 레이아웃으로 보여 줍니다. AI는 쓰지 않습니다.</translation>
    </message>
    <message>
        <source>Redo it… (optional: say how)</source>
        <translation>다시 만들기…(선택 사항: 어떻게)</translation>
    </message>
    <message>
        <source>Redo this slide</source>
        <translation>이 슬라이드 다시 만들기</translation>
    </message>
    <message>
        <source>Makes a fresh version of this slide only; the other slides stay as they are.</source>
        <translation>이 슬라이드만 새로 만듭니다. 다른 슬라이드는 그대로입니다.</translation>
    </message>
    <message>
        <source>Your draft</source>
        <translation>초안</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>슬라이드 %n장</numerusform>
        </translation>
    </message>
    <message>
        <source>New look: %1</source>
        <translation>새 룩: %1</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>현재 테마</translation>
    </message>
    <message>
        <source>QIV is changing the draft…</source>
        <translation>QIV가 초안을 바꾸는 중…</translation>
    </message>
    <message>
        <source>This draft is a look only, with no slides. Keep the theme, or change the request.</source>
        <translation>이 초안은 룩만 있고 슬라이드가 없습니다. 테마를 유지하거나 요청을 바꾸세요.</translation>
    </message>
    <message>
        <source>Slide %1 · speaker notes</source>
        <translation>슬라이드 %1 · 발표자 노트</translation>
    </message>
    <message>
        <source>No speaker notes on this slide.</source>
        <translation>이 슬라이드에는 발표자 노트가 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Shown over %n slide(s)</source>
        <translation>
            <numerusform>슬라이드 %n장에 표시</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>그림</translation>
    </message>
    <message>
        <source>Theme background</source>
        <translation>테마 배경</translation>
    </message>
    <message>
        <source>Redoing…</source>
        <translation>다시 만드는 중…</translation>
    </message>
    <message>
        <source>No stock pictures found yet. You can add your own picture after inserting.</source>
        <translation>아직 스톡 그림을 찾지 못했습니다. 넣은 뒤 직접 그림을 추가할 수 있습니다.</translation>
    </message>
    <message>
        <source>Stock pictures need a Pixabay key (Settings). You can add your own picture after inserting.</source>
        <translation>스톡 그림에는 Pixabay 키가 필요합니다(설정). 넣은 뒤 직접 그림을 추가할 수 있습니다.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message numerus="yes">
        <source>+%n more slide(s)</source>
        <translation>
            <numerusform>+슬라이드 %n개 더</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVInsertUndo</name>
    <message>
        <source>Added the theme “%1” to your library.</source>
        <translation>테마 “%1”을(를) 라이브러리에 추가했습니다.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Library. Nothing is live.</source>
        <translation>“%1”을(를) 순서표와 라이브러리에 추가했습니다. 송출된 것은 없습니다.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan. Nothing is live.</source>
        <translation>“%1”을(를) 순서표에 추가했습니다. 송출된 것은 없습니다.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Song Library. Nothing is live.</source>
        <translation>“%1”을(를) 순서표와 곡 라이브러리에 추가했습니다. 송출된 것은 없습니다.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>실행 취소(Ctrl+Z)</translation>
    </message>
    <message>
        <source>Took “%1” back out.</source>
        <translation>“%1”을(를) 다시 뺐습니다.</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVPanelModel</name>
    <message>
        <source>Added the first part of %1 (it&apos;s long).</source>
        <translation>%1의 앞부분을 추가했습니다(내용이 깁니다).</translation>
    </message>
    <message>
        <source>Added the words of %1.</source>
        <translation>%1의 글자를 추가했습니다.</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a photo, PowerPoint, Word, PDF or text file.</source>
        <translation>QIV가 %1을(를) 읽을 수 없습니다. 사진, PowerPoint, Word, PDF, 텍스트 파일로 시도하세요.</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a PowerPoint, Word, PDF or text file.</source>
        <translation>QIV가 %1을(를) 읽을 수 없습니다. PowerPoint, Word, PDF, 텍스트 파일로 시도하세요.</translation>
    </message>
    <message>
        <source>There are no words QIV can read in %1.</source>
        <translation>%1에는 QIV가 읽을 수 있는 글자가 없습니다.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t open %1.</source>
        <translation>QIV가 %1을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>광고</translation>
    </message>
    <message>
        <source>Six announcement slides for Youth Sunday, 2 Nov, 4 pm, hall B</source>
        <translation>청년 주일 광고 슬라이드 6장, 11월 2일 오후 4시, B홀</translation>
    </message>
    <message>
        <source>Sermon slides from my notes</source>
        <translation>내 메모로 설교 슬라이드 만들기</translation>
    </message>
    <message>
        <source>Sermon slides from my notes: a title, the main points, the scriptures and a closing quote, with speaker notes</source>
        <translation>내 메모로 설교 슬라이드 만들기: 제목, 요점, 성경 구절, 마무리 인용, 발표자 노트 포함</translation>
    </message>
    <message>
        <source>Lyrics to slides</source>
        <translation>가사로 슬라이드</translation>
    </message>
    <message>
        <source>Turn these lyrics into slides, 2 lines a slide</source>
        <translation>이 가사를 슬라이드로, 한 장에 2줄씩</translation>
    </message>
    <message>
        <source>A new look</source>
        <translation>새 룩</translation>
    </message>
    <message>
        <source>A warm autumn look with big serif titles</source>
        <translation>큰 세리프 제목의 따뜻한 가을 룩</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>회의 안건</translation>
    </message>
    <message>
        <source>An agenda for the members&apos; meeting: welcome, reports, prayer and the close</source>
        <translation>교인 총회 안건: 환영, 보고, 기도, 폐회</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>슬라이드</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>곡</translation>
    </message>
    <message>
        <source>A look</source>
        <translation>룩</translation>
    </message>
    <message>
        <source>New look from my prompt</source>
        <translation>내 요청으로 새 룩 만들기</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>현재 테마</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t redo that slide, so it&apos;s as it was.</source>
        <translation>QIV가 그 슬라이드를 다시 만들지 못해 원래대로 두었습니다.</translation>
    </message>
    <message>
        <source>There are no lyrics in the box to make slides from.</source>
        <translation>상자에 슬라이드로 만들 가사가 없습니다.</translation>
    </message>
</context>
<context>
    <name>qiv::AtemDirector</name>
    <message>
        <source>“%1” asked the switcher to cut, but the ATEM is not connected.</source>
        <translation>“%1”이(가) 스위처 전환을 요청했지만 ATEM이 연결되어 있지 않습니다.</translation>
    </message>
</context>
<context>
    <name>qiv::AudioEngine</name>
    <message>
        <source>Headphones</source>
        <translation>헤드폰</translation>
    </message>
    <message>
        <source>cue audio</source>
        <translation>큐 오디오</translation>
    </message>
    <message>
        <source>media asset not found</source>
        <translation>미디어 자료를 찾을 수 없음</translation>
    </message>
    <message>
        <source>translation: %1</source>
        <translation>번역본: %1</translation>
    </message>
    <message>
        <source>no output device assigned</source>
        <translation>출력 장치가 지정되지 않음</translation>
    </message>
    <message>
        <source>device does not support this audio format</source>
        <translation>장치가 이 오디오 형식을 지원하지 않음</translation>
    </message>
    <message>
        <source>could not open the device</source>
        <translation>장치를 열 수 없음</translation>
    </message>
    <message>
        <source>device not connected</source>
        <translation>장치가 연결되지 않음</translation>
    </message>
    <message>
        <source>the device keeps failing</source>
        <translation>장치 오류가 계속됨</translation>
    </message>
</context>
<context>
    <name>qiv::AudioRouter</name>
    <message>
        <source>Front-of-house (FOH)</source>
        <translation>메인 스피커(FOH)</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>무대 모니터</translation>
    </message>
    <message>
        <source>Binaural / headphones</source>
        <translation>바이노럴 / 헤드폰</translation>
    </message>
</context>
<context>
    <name>qiv::AutoMoveUndo</name>
    <message>
        <source>nothing on screen</source>
        <translation>화면에 아무것도 없음</translation>
    </message>
    <message>
        <source>%1, slide %2</source>
        <translation>%1, 슬라이드 %2</translation>
    </message>
    <message>
        <source>Back to %1. QIV won&apos;t take “%2” again for 3 minutes.</source>
        <translation>%1(으)로 되돌렸습니다. QIV는 3분 동안 “%2”을(를) 다시 고르지 않습니다.</translation>
    </message>
    <message>
        <source>Back to %1.</source>
        <translation>%1(으)로 되돌렸습니다.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) — back to %1</source>
        <translation>실행 취소(Ctrl+Z) — %1(으)로 돌아가기</translation>
    </message>
    <message>
        <source>QIV won&apos;t take “%1” again for 3 minutes.</source>
        <translation>QIV는 3분 동안 “%1”을(를) 다시 고르지 않습니다.</translation>
    </message>
</context>
<context>
    <name>qiv::BackgroundInspectorDialog</name>
    <message>
        <source>Scale</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>X 오프셋</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>Y 오프셋</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>흐림</translation>
    </message>
    <message>
        <source>Overlay opacity</source>
        <translation>오버레이 불투명도</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>배경 검사기</translation>
    </message>
    <message>
        <source>BACKGROUND INSPECTOR</source>
        <translation>배경 검사기</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>맞춤</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>늘이기</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>채우기</translation>
    </message>
    <message>
        <source>Blurfill</source>
        <translation>흐림 채우기</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>바둑판</translation>
    </message>
    <message>
        <source>Fit governs how the source pixels map onto the canvas.</source>
        <translation>맞춤 방식은 원본 픽셀을 캔버스에 어떻게 배치할지 정합니다.</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>변형</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>룩</translation>
    </message>
    <message>
        <source>Color overlay</source>
        <translation>색 오버레이</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>16진수</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Save defaults</source>
        <translation>기본값으로 저장</translation>
    </message>
</context>
<context>
    <name>qiv::BibleService</name>
    <message>
        <source>it claims more verses or chapters than any Bible has</source>
        <translation>어떤 성경보다도 많은 절이나 장이 있다고 적혀 있습니다</translation>
    </message>
    <message>
        <source>it is not a Bible translation this program can read</source>
        <translation>이 프로그램이 읽을 수 있는 성경 번역본이 아닙니다</translation>
    </message>
</context>
<context>
    <name>qiv::BibleWorkspace</name>
    <message>
        <source>Keyboard: ← → next verse · ↑ ↓ one row · Alt+↑ Alt+↓ chapter</source>
        <translation>키보드: ← → 다음 절 · ↑ ↓ 한 줄 · Alt+↑ Alt+↓ 장</translation>
    </message>
    <message>
        <source>John 3:1-36</source>
        <translation>요한복음 3:1-36</translation>
    </message>
    <message>
        <source>Search reference or keywords…</source>
        <translation>구절이나 키워드 검색…</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>비교</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Chapter %1</source>
        <translation>%1장</translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation>%1절</translation>
    </message>
    <message>
        <source>Verse:</source>
        <translation>절:</translation>
    </message>
    <message>
        <source>Reference:</source>
        <translation>구절:</translation>
    </message>
    <message>
        <source>Ctrl-click adds a verse, Shift-click adds a run of verses. Double-click a selected verse to show them all.</source>
        <translation>Ctrl을 누른 채 클릭하면 절을 추가하고, Shift를 누른 채 클릭하면 연속된 절을 추가합니다. 선택한 절을 두 번 클릭하면 모두 표시합니다.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Add to plan</source>
        <translation>순서표에 추가</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Verses %1–%2</source>
        <translation>%1–%2절</translation>
    </message>
    <message>
        <source>Old Testament</source>
        <translation>구약</translation>
    </message>
    <message>
        <source>New Testament</source>
        <translation>신약</translation>
    </message>
    <message>
        <source>All verses</source>
        <translation>모든 절</translation>
    </message>
    <message>
        <source>%1   —   VERSES %2–%3</source>
        <translation>%1   —   %2–%3절</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>이 번역본에는 없음</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>불러오는 중…</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>절 번호</translation>
    </message>
    <message>
        <source>No numbers</source>
        <translation>절 번호 없음</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>숨김</translation>
    </message>
    <message>
        <source>Take Passage Live</source>
        <translation>본문 송출</translation>
    </message>
    <message>
        <source>Add Passage to Plan</source>
        <translation>본문을 순서표에 추가</translation>
    </message>
    <message>
        <source>Preview (select)</source>
        <translation>미리 보기(선택)</translation>
    </message>
    <message>
        <source>Study %1 %2:%3…</source>
        <translation>%1 %2:%3 연구…</translation>
    </message>
    <message>
        <source>Show verse numbers</source>
        <translation>절 번호 표시</translation>
    </message>
    <message>
        <source>Show reference</source>
        <translation>구절 표시</translation>
    </message>
    <message>
        <source>Show translation</source>
        <translation>번역본 표시</translation>
    </message>
    <message>
        <source>Break on new verse</source>
        <translation>절마다 새 슬라이드</translation>
    </message>
    <message>
        <source>Split long verses</source>
        <translation>긴 절 나누기</translation>
    </message>
    <message>
        <source>Slide length</source>
        <translation>슬라이드 길이</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>짧게</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>길게</translation>
    </message>
    <message>
        <source>Reference placement</source>
        <translation>구절 표시 위치</translation>
    </message>
    <message>
        <source>Passage — each slide</source>
        <translation>본문 — 슬라이드마다</translation>
    </message>
    <message>
        <source>Passage — last slide</source>
        <translation>본문 — 마지막 슬라이드</translation>
    </message>
    <message>
        <source>No reference</source>
        <translation>구절 없음</translation>
    </message>
    <message>
        <source>Recent:</source>
        <translation>최근:</translation>
    </message>
    <message>
        <source>Verses the preacher seems to be paraphrasing. Show pushes one live.</source>
        <translation>설교자가 풀어 말하는 것으로 보이는 절입니다. ‘표시’를 누르면 하나를 송출합니다.</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Dismiss all suggestions</source>
        <translation>제안 모두 닫기</translation>
    </message>
    <message>
        <source>Detected: %1 %2:%3</source>
        <translation>인식됨: %1 %2:%3</translation>
    </message>
    <message>
        <source>SUGGESTED VERSES (%1)</source>
        <translation>제안된 절(%1)</translation>
    </message>
    <message>
        <source>HEARD IN %1</source>
        <translation>%1에서 들음</translation>
    </message>
    <message>
        <source>Showing %1</source>
        <translation>%1 표시 중</translation>
    </message>
    <message>
        <source>Showing %1 — %2 couldn&apos;t load</source>
        <translation>%1 표시 중 — %2을(를) 불러오지 못함</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>일치 항목 없음</translation>
    </message>
    <message>
        <source>Search translations</source>
        <translation>번역본 검색</translation>
    </message>
    <message>
        <source>INSTALLED</source>
        <translation>설치됨</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>온라인</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>번역본 다운로드…</translation>
    </message>
    <message>
        <source>About Bible translations</source>
        <translation>성경 번역본 정보</translation>
    </message>
    <message>
        <source>Compare translations</source>
        <translation>번역본 비교</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>비교 지우기</translation>
    </message>
    <message>
        <source>COMPARE — %1 %2:%3</source>
        <translation>비교 — %1 %2:%3</translation>
    </message>
    <message>
        <source>GO LIVE</source>
        <translation>송출</translation>
    </message>
    <message>
        <source>%1 (compare)</source>
        <translation>%1(비교)</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>결과 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1   —   %n VERSES</source>
        <translation>
            <numerusform>%1   —   %n절</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n verses selected</source>
        <translation>
            <numerusform>%n절 선택됨</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ChapterTextBlock</name>
    <message>
        <source>Chapters</source>
        <translation>챕터</translation>
    </message>
    <message>
        <source>Copy YouTube chapters</source>
        <translation>YouTube 챕터 복사</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Still running — more chapters as cues go live</source>
        <translation>진행 중 — 큐가 송출될 때마다 챕터가 늘어납니다</translation>
    </message>
    <message>
        <source>YouTube needs at least three chapters of ten seconds or more</source>
        <translation>YouTube에는 10초 이상인 챕터가 3개 이상 필요합니다</translation>
    </message>
</context>
<context>
    <name>qiv::CheatSheetDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>키보드 단축키</translation>
    </message>
    <message>
        <source>All bindings active when the operator panel is focused.</source>
        <translation>운영자 패널에 포커스가 있을 때 모든 단축키가 동작합니다.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Next slide</source>
        <translation>다음 슬라이드</translation>
    </message>
    <message>
        <source>Previous slide</source>
        <translation>이전 슬라이드</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Next slide (a clicker&apos;s forward button)</source>
        <translation>다음 슬라이드(프레젠터의 앞으로 버튼)</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Previous slide (a clicker&apos;s back button)</source>
        <translation>이전 슬라이드(프레젠터의 뒤로 버튼)</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>B  or  .</source>
        <translation>B  또는  .</translation>
    </message>
    <message>
        <source>Toggle blank (a clicker&apos;s black-screen button)</source>
        <translation>블랙 전환(프레젠터의 검은 화면 버튼)</translation>
    </message>
    <message>
        <source>Open Screen Setup</source>
        <translation>화면 설정 열기</translation>
    </message>
    <message>
        <source>Clear the words, or bring them back</source>
        <translation>글자를 지우거나 다시 표시</translation>
    </message>
    <message>
        <source>Clear the background media and live video, or bring them back</source>
        <translation>배경 미디어와 라이브 영상을 지우거나 다시 표시</translation>
    </message>
    <message>
        <source>Clear the lower third, or bring it back</source>
        <translation>하단 자막을 지우거나 다시 표시</translation>
    </message>
    <message>
        <source>Clear every layer, or bring them all back</source>
        <translation>모든 레이어를 지우거나 모두 다시 표시</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>인식</translation>
    </message>
    <message>
        <source>FOLLOW — detection changes the screens</source>
        <translation>따라가기 — 인식이 화면을 바꿉니다</translation>
    </message>
    <message>
        <source>SUGGEST — detection only offers what it heard</source>
        <translation>제안 — 인식은 들은 것을 제안만 합니다</translation>
    </message>
    <message>
        <source>Hold detection (still listening; the screens are yours)</source>
        <translation>인식 보류(계속 듣지만 화면은 직접 조작)</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>빠른 화면</translation>
    </message>
    <message>
        <source>Display the typed text</source>
        <translation>입력한 글자 표시</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Open Help</source>
        <translation>도움말 열기</translation>
    </message>
    <message>
        <source>Show this cheat sheet</source>
        <translation>이 요약표 보기</translation>
    </message>
</context>
<context>
    <name>qiv::CleanFeedSection</name>
    <message>
        <source>Clean feed</source>
        <translation>클린 피드</translation>
    </message>
    <message>
        <source>Just the words and graphics, with transparency — no background, media or camera — as its own source beside the full program.</source>
        <translation>글자와 그래픽만 투명하게 — 배경, 미디어, 카메라 없이 — 전체 프로그램과 별도의 소스로 내보냅니다.</translation>
    </message>
    <message>
        <source>Add clean feed (NDI)</source>
        <translation>클린 피드 추가(NDI)</translation>
    </message>
    <message>
        <source>Add clean feed (Spout)</source>
        <translation>클린 피드 추가(Spout)</translation>
    </message>
    <message>
        <source>Clean feeds: %1. Change one in Screen Setup.</source>
        <translation>클린 피드: %1. 화면 설정에서 바꿀 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>qiv::ColumnCountPill</name>
    <message>
        <source>Fewer columns</source>
        <translation>열 줄이기</translation>
    </message>
    <message>
        <source>Grid columns</source>
        <translation>그리드 열</translation>
    </message>
    <message>
        <source>More columns</source>
        <translation>열 늘리기</translation>
    </message>
    <message numerus="yes">
        <source>%n col(s)</source>
        <translation>
            <numerusform>%n열</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::CommandPalette</name>
    <message>
        <source>song</source>
        <translation>곡</translation>
    </message>
    <message>
        <source>scripture</source>
        <translation>말씀</translation>
    </message>
    <message>
        <source>media</source>
        <translation>미디어</translation>
    </message>
    <message>
        <source>announcement</source>
        <translation>광고</translation>
    </message>
    <message>
        <source>sermon</source>
        <translation>설교</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>presentation</source>
        <translation>프레젠테이션</translation>
    </message>
    <message>
        <source>prayer</source>
        <translation>기도</translation>
    </message>
    <message>
        <source>offering</source>
        <translation>헌금</translation>
    </message>
    <message>
        <source>timer</source>
        <translation>타이머</translation>
    </message>
    <message>
        <source>Search cues, library, looks, scenes…</source>
        <translation>큐, 라이브러리, 룩, 장면 검색…</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>일치 항목 없음</translation>
    </message>
    <message>
        <source>Ask QIV — make slides from a prompt</source>
        <translation>QIV에게 요청 — 요청으로 슬라이드 만들기</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>큐</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>라이브러리</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>무대</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>곡</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>성경</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>룩</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>순서표</translation>
    </message>
    <message>
        <source>WORKSPACE</source>
        <translation>작업 공간</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>룩</translation>
    </message>
    <message>
        <source>LOOK</source>
        <translation>룩</translation>
    </message>
    <message>
        <source>Service Plan</source>
        <translation>예배 순서</translation>
    </message>
    <message>
        <source>PLAN</source>
        <translation>순서</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>설교</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>컨퍼런스</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>방송</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>LAYOUT</source>
        <translation>레이아웃</translation>
    </message>
    <message>
        <source>lower third</source>
        <translation>하단 자막</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>결과 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>navigate</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>dismiss</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>qiv::CreateSongDialog</name>
    <message>
        <source>Edit Song</source>
        <translation>곡 편집</translation>
    </message>
    <message>
        <source>New Song</source>
        <translation>새 곡</translation>
    </message>
    <message>
        <source>EDIT SONG</source>
        <translation>곡 편집</translation>
    </message>
    <message>
        <source>NEW SONG</source>
        <translation>새 곡</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>라이브러리에 저장됨</translation>
    </message>
    <message>
        <source>Song title</source>
        <translation>곡 제목</translation>
    </message>
    <message>
        <source>Artist / author (optional)</source>
        <translation>아티스트 / 작사·작곡(선택 사항)</translation>
    </message>
    <message>
        <source>Lyrics — blank line between sections; &quot;Chorus&quot; / &quot;Verse 2&quot; lines are detected.</source>
        <translation>가사 — 섹션 사이에 빈 줄. “Chorus” / “Verse 2” 같은 줄은 자동으로 인식합니다.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>SECTIONS (0)</source>
        <translation>섹션(0)</translation>
    </message>
    <message>
        <source>Type lyrics to preview sections.</source>
        <translation>가사를 입력하면 섹션을 미리 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save Song</source>
        <translation>곡 저장</translation>
    </message>
    <message>
        <source>Add Song</source>
        <translation>곡 추가</translation>
    </message>
    <message>
        <source>SECTIONS (%1)</source>
        <translation>섹션(%1)</translation>
    </message>
    <message>
        <source>Song changed elsewhere</source>
        <translation>다른 곳에서 곡이 변경됨</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed elsewhere while this window was open, so it was not saved. Copy your lyrics, close this window and edit the song again.</source>
        <translation>이 창이 열려 있는 동안 다른 곳에서 “%1”이(가) 변경되어 저장하지 않았습니다. 가사를 복사하고 이 창을 닫은 뒤 곡을 다시 편집하세요.</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanSidebar</name>
    <message>
        <source>Fire Lower Third</source>
        <translation>하단 자막 표시</translation>
    </message>
    <message>
        <source>Edit Lower Third…</source>
        <translation>하단 자막 편집…</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>송출</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>큐 편집…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Edit Note…</source>
        <translation>메모 편집…</translation>
    </message>
    <message>
        <source>Add Note…</source>
        <translation>메모 추가…</translation>
    </message>
    <message>
        <source>Clear Note</source>
        <translation>메모 지우기</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>곡 구성</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>New Arrangement…</source>
        <translation>새 곡 구성…</translation>
    </message>
    <message>
        <source>Manage Arrangements…</source>
        <translation>곡 구성 관리…</translation>
    </message>
    <message>
        <source>Edit Learned Timing…</source>
        <translation>학습한 타이밍 편집…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>타이밍 학습…</translation>
    </message>
    <message>
        <source>Forget Learned Timing</source>
        <translation>학습한 타이밍 지우기</translation>
    </message>
    <message>
        <source>Assign to Plan</source>
        <translation>순서에 지정</translation>
    </message>
    <message>
        <source>Show the Unassigned Heading</source>
        <translation>‘미지정’ 제목 표시</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <source>Delete Cue</source>
        <translation>큐 삭제</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>운영자 메모</translation>
    </message>
    <message>
        <source>Note for &quot;%1&quot;</source>
        <translation>“%1” 메모</translation>
    </message>
    <message>
        <source>Rename Plan…</source>
        <translation>순서 이름 바꾸기…</translation>
    </message>
    <message>
        <source>Rename Plan</source>
        <translation>순서 이름 바꾸기</translation>
    </message>
    <message>
        <source>Plan name</source>
        <translation>순서 이름</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>순서 삭제</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>이름 바꾸기…</translation>
    </message>
    <message>
        <source>Rename Heading</source>
        <translation>제목 이름 바꾸기</translation>
    </message>
    <message>
        <source>Heading (leave empty for the usual name)</source>
        <translation>제목(비워 두면 기본 이름)</translation>
    </message>
    <message>
        <source>Remove Heading</source>
        <translation>제목 제거</translation>
    </message>
    <message>
        <source>New Service Plan</source>
        <translation>새 예배 순서</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>새 큐…</translation>
    </message>
    <message>
        <source>New Lower Third…</source>
        <translation>새 하단 자막…</translation>
    </message>
    <message>
        <source>Add Lower Third</source>
        <translation>하단 자막 추가</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(제목 없음)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>%1 SELECTED</source>
        <translation>%1개 선택됨</translation>
    </message>
    <message>
        <source>How long this item ran, against its planned length</source>
        <translation>이 항목이 실제로 걸린 시간과 예정 길이</translation>
    </message>
    <message>
        <source>Planned length in the rundown</source>
        <translation>진행표의 예정 길이</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>큐</translation>
    </message>
    <message>
        <source>All Cues</source>
        <translation>모든 큐</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>미지정</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>큐 추가</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>라이브</translation>
    </message>
    <message>
        <source>  (drag cues here to add to this plan)</source>
        <translation>  (큐를 여기로 끌어와 이 순서에 추가)</translation>
    </message>
    <message>
        <source>Delete this cue</source>
        <translation>이 큐 삭제</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanWorkspace</name>
    <message>
        <source>GO ON AIR</source>
        <translation>방송 시작</translation>
    </message>
    <message>
        <source>Take the order of service live from the top (%1)</source>
        <translation>예배 순서를 처음부터 송출합니다(%1)</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>보류</translation>
    </message>
    <message>
        <source>Hold / resume — suspends auto-advance (%1)</source>
        <translation>보류 / 재개 — 자동 넘김을 멈춥니다(%1)</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>END SERVICE</source>
        <translation>예배 종료</translation>
    </message>
    <message>
        <source>Clear the live output, back to pre-service (%1)</source>
        <translation>라이브 출력을 지우고 예배 전 상태로 돌아갑니다(%1)</translation>
    </message>
    <message>
        <source>This item&apos;s time so far, against its planned length</source>
        <translation>이 항목의 지금까지 시간과 예정 길이</translation>
    </message>
    <message>
        <source>The show against its plan: items that ran over or under, and this one once it passes its planned length</source>
        <translation>계획 대비 전체 진행: 초과하거나 덜 걸린 항목, 그리고 예정 길이를 넘긴 현재 항목</translation>
    </message>
    <message>
        <source>When the show ends if every remaining item runs to plan</source>
        <translation>남은 항목이 모두 계획대로 진행될 때의 종료 시각</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>예약…</translation>
    </message>
    <message>
        <source>Schedule an automatic On Air start</source>
        <translation>자동 방송 시작 예약</translation>
    </message>
    <message>
        <source>PREV</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>지금</translation>
    </message>
    <message>
        <source>RUN SHEET</source>
        <translation>진행표</translation>
    </message>
    <message>
        <source>NEXT UP</source>
        <translation>다음 순서</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>라이브</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(블랙)</translation>
    </message>
    <message>
        <source>No items in the order of service yet</source>
        <translation>예배 순서에 아직 항목이 없습니다</translation>
    </message>
    <message>
        <source>%1 planned</source>
        <translation>예정 %1</translation>
    </message>
    <message>
        <source>End of plan</source>
        <translation>순서 끝</translation>
    </message>
    <message>
        <source>BLANKED</source>
        <translation>블랙 중</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>대기</translation>
    </message>
    <message>
        <source>Nothing live yet</source>
        <translation>아직 송출된 것이 없습니다</translation>
    </message>
    <message>
        <source>Click a cue in the sidebar to go live, drop one in from the Library workspace, or use &quot;Add Cue&quot; at the bottom of the rail to create one.</source>
        <translation>사이드바의 큐를 클릭하면 송출됩니다. 라이브러리 작업 공간에서 끌어다 놓거나, 레일 아래쪽의 ‘큐 추가’로 새로 만들 수도 있습니다.</translation>
    </message>
    <message>
        <source>Start Media Playlist</source>
        <translation>미디어 재생목록 시작</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>ON TIME</source>
        <translation>정시</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>%1 초과</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>다음까지 %1</translation>
    </message>
    <message>
        <source>ENDS %1</source>
        <translation>종료 %1</translation>
    </message>
    <message>
        <source>ELAPSED %1</source>
        <translation>경과 %1</translation>
    </message>
    <message>
        <source>Auto-start in %1</source>
        <translation>%1 후 자동 시작</translation>
    </message>
    <message>
        <source>Cancel scheduled auto-start</source>
        <translation>예약된 자동 시작 취소</translation>
    </message>
    <message>
        <source>Schedule On Air</source>
        <translation>방송 시작 예약</translation>
    </message>
    <message>
        <source>SCHEDULE AUTO-START</source>
        <translation>자동 시작 예약</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>시작 시각</translation>
    </message>
    <message>
        <source>Current order</source>
        <translation>현재 순서</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>순서</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>정한 시각에 QIV가 이 예배 순서를 자동으로 방송 시작합니다.</translation>
    </message>
    <message>
        <source>Set Auto-start</source>
        <translation>자동 시작 설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>항목 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) · %1 auto-advance</source>
        <translation>
            <numerusform>항목 %n개 · 자동 넘김 %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::DeckRasterizer</name>
    <message>
        <source>LibreOffice is required to import %1 files. Install it from https://www.libreoffice.org/download/, then re-import.</source>
        <translation>%1 파일을 가져오려면 LibreOffice가 필요합니다. https://www.libreoffice.org/download/ 에서 설치한 뒤 다시 가져오세요.</translation>
    </message>
    <message>
        <source>PowerPoint could not convert this deck.</source>
        <translation>PowerPoint가 이 프레젠테이션 파일을 변환하지 못했습니다.</translation>
    </message>
    <message>
        <source>LibreOffice did not produce a PDF for this deck.</source>
        <translation>LibreOffice가 이 프레젠테이션 파일의 PDF를 만들지 않았습니다.</translation>
    </message>
    <message>
        <source>Could not launch LibreOffice.</source>
        <translation>LibreOffice를 실행할 수 없습니다.</translation>
    </message>
    <message>
        <source>LibreOffice timed out converting the deck.</source>
        <translation>LibreOffice의 프레젠테이션 파일 변환 시간이 초과되었습니다.</translation>
    </message>
    <message>
        <source>Could not open the PDF for rendering.</source>
        <translation>렌더링할 PDF를 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The document has no pages.</source>
        <translation>문서에 페이지가 없습니다.</translation>
    </message>
    <message>
        <source>Rendered no pages.</source>
        <translation>렌더링된 페이지가 없습니다.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>파일을 찾을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation>출력 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The import of the deck was cancelled.</source>
        <translation>프레젠테이션 파일 가져오기를 취소했습니다.</translation>
    </message>
    <message>
        <source>The page renderer qiv-deck-pages is missing, so no deck can be imported.</source>
        <translation>페이지를 그리는 프로그램 qiv-deck-pages가 없어 프레젠테이션 파일을 가져올 수 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Rendering the deck&apos;s pages took longer than %n second(s), so it was stopped.</source>
        <translation>
            <numerusform>프레젠테이션 페이지를 그리는 데 %n초 넘게 걸려 중단했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>The deck has %1 pages, and a deck may have at most %2, so it was not imported.</source>
        <translation>프레젠테이션 파일이 %1페이지인데 최대 %2페이지까지만 가져올 수 있어 가져오지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionController</name>
    <message>
        <source>now</source>
        <translation>방금</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>%1초 전</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1분 전</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionFollowControl</name>
    <message>
        <source>Detection mode</source>
        <translation>인식 모드</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>따라가기</translation>
    </message>
    <message>
        <source>SUGGEST</source>
        <translation>제안</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>보류</translation>
    </message>
    <message>
        <source>Follow — detection takes songs and verses live and follows the slides.</source>
        <translation>따라가기 — 인식이 곡과 성경 구절을 송출하고 슬라이드를 따라갑니다.</translation>
    </message>
    <message>
        <source>Suggest — detection keeps listening and offers what it heard; it never changes the screens.</source>
        <translation>제안 — 인식은 계속 듣고 들은 것을 제안합니다. 화면은 바꾸지 않습니다.</translation>
    </message>
    <message>
        <source>Hold — detection keeps listening but never changes the screens. Ctrl+Shift+H toggles Hold.</source>
        <translation>보류 — 인식은 계속 듣지만 화면은 바꾸지 않습니다. Ctrl+Shift+H로 보류를 켜고 끕니다.</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionMicBanner</name>
    <message>
        <source>Detection microphone lost — QIV hears nothing until it is back</source>
        <translation>인식용 마이크 연결 끊김 — 다시 연결될 때까지 QIV는 아무것도 듣지 못합니다</translation>
    </message>
    <message>
        <source>%1 isn&apos;t connected — listening on the default input until it&apos;s back</source>
        <translation>%1이(가) 연결되어 있지 않음 — 다시 연결될 때까지 기본 입력으로 듣습니다</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>알 수 없는 입력</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSettingsDialog</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Detection Settings</source>
        <translation>인식 설정</translation>
    </message>
    <message>
        <source>Pick the speech-recognition backend and how it should listen for songs and scripture.</source>
        <translation>음성 인식 엔진과, 곡과 말씀을 어떻게 들을지 고릅니다.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>엔진</translation>
    </message>
    <message>
        <source>Operator Voice Commands</source>
        <translation>운영자 음성 명령</translation>
    </message>
    <message>
        <source>Show command toast</source>
        <translation>명령 알림 표시</translation>
    </message>
    <message>
        <source>Flashes recognised commands at the bottom of the dashboard so you can confirm what was heard. Turn off once you&apos;re confident.</source>
        <translation>인식한 명령을 대시보드 아래쪽에 잠깐 띄워 무엇을 들었는지 확인하게 합니다. 익숙해지면 끄세요.</translation>
    </message>
    <message>
        <source>Toggle the operator mic via the toolbar&apos;s microphone-circle icon. Vocab supported: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc.</source>
        <translation>도구 막대의 마이크(원) 아이콘으로 운영자 마이크를 켜고 끕니다. 지원 어휘: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes 등.</translation>
    </message>
    <message>
        <source>Spoken Verse Navigation</source>
        <translation>음성 구절 이동</translation>
    </message>
    <message>
        <source>Let the preacher move the reading</source>
        <translation>설교자가 본문을 넘길 수 있게 하기</translation>
    </message>
    <message>
        <source>While a reading is live, &quot;next verse&quot; or &quot;go back a verse&quot; moves it. Quoting the passage — &quot;the verse says…&quot; — does not.</source>
        <translation>본문이 송출 중일 때 “next verse”나 “go back a verse”라고 하면 이동합니다. “the verse says…”처럼 구절을 인용하면 이동하지 않습니다.</translation>
    </message>
    <message>
        <source>Only while scripture is already on screen, only within that passage, and at most one move every few seconds. The operator can always override.</source>
        <translation>말씀이 이미 화면에 있을 때만, 그 본문 안에서만, 몇 초에 한 번까지만 이동합니다. 운영자는 언제든 직접 조작할 수 있습니다.</translation>
    </message>
    <message>
        <source>Online Song ID</source>
        <translation>온라인 곡 식별</translation>
    </message>
    <message>
        <source>Look up unknown songs online</source>
        <translation>모르는 곡을 온라인에서 찾기</translation>
    </message>
    <message>
        <source>When a song isn&apos;t in your plan or Library, ask an online provider to name it from the lyrics being sung. Sends a short transcript off your machine.</source>
        <translation>곡이 순서표나 라이브러리에 없으면, 부르는 가사로 온라인 서비스에 곡 이름을 물어봅니다. 짧은 받아쓰기 텍스트가 이 컴퓨터 밖으로 보내집니다.</translation>
    </message>
    <message>
        <source>Names the song only — never its lyrics. A song already in your Library is added to your plan; anything else is pointed to SongSelect, where you import it under your CCLI licence. Nothing is taken live on its own.</source>
        <translation>곡 이름만 알려 주고 가사는 가져오지 않습니다. 라이브러리에 있는 곡은 순서표에 추가하고, 그 밖의 곡은 SongSelect로 안내해 CCLI 라이선스로 가져오게 합니다. 저절로 송출되는 것은 없습니다.</translation>
    </message>
    <message>
        <source>Spoken Scripture</source>
        <translation>음성 말씀</translation>
    </message>
    <message>
        <source>Send a heard verse straight to Program</source>
        <translation>들은 절을 바로 프로그램으로 보내기</translation>
    </message>
    <message>
        <source>A reference already in your running order always jumps to that cue — you put it there, so it is meant to be shown. This adds the step further: a verse with NO cue is built and sent live on the spot. Off by default, because most operators want to see it before the congregation does.</source>
        <translation>진행 순서에 이미 있는 구절은 언제나 그 큐로 이동합니다 — 보여 주려고 넣어 둔 것이니까요. 이 옵션은 한 걸음 더 나아가, 큐가 없는 절도 그 자리에서 만들어 송출합니다. 대부분의 운영자는 회중보다 먼저 확인하고 싶어 하므로 기본값은 꺼짐입니다.</translation>
    </message>
    <message>
        <source>Demo is on: detection hears sample phrases, not the microphone, and only suggests. Turn it off under Demo / troubleshooting.</source>
        <translation>데모가 켜져 있습니다: 인식이 마이크 대신 예시 문장을 듣고 제안만 합니다. ‘데모 / 문제 해결’에서 끄세요.</translation>
    </message>
    <message>
        <source>WhisperKit (on-device)</source>
        <translation>WhisperKit(이 컴퓨터)</translation>
    </message>
    <message>
        <source>Deepgram (cloud)</source>
        <translation>Deepgram(클라우드)</translation>
    </message>
    <message>
        <source>Changing the backend restarts listening. QIV asks first.</source>
        <translation>엔진을 바꾸면 듣기를 다시 시작합니다. QIV가 먼저 묻습니다.</translation>
    </message>
    <message>
        <source>Listening with: %1</source>
        <translation>듣기 엔진: %1</translation>
    </message>
    <message>
        <source>Deepgram Cloud</source>
        <translation>Deepgram 클라우드</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>English (default)</source>
        <translation>영어(기본)</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>자동(다국어)</translation>
    </message>
    <message>
        <source>Whisper auto-detects the spoken language each chunk. Slightly slower but useful for bilingual services.</source>
        <translation>Whisper가 구간마다 말하는 언어를 자동으로 알아냅니다. 조금 느리지만 2개 국어 예배에 유용합니다.</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>학습한 받아쓰기…</translation>
    </message>
    <message>
        <source>Teach song detection a line it keeps mishearing</source>
        <translation>곡 인식이 계속 잘못 듣는 줄 가르치기</translation>
    </message>
    <message>
        <source>Detection Diagnostics</source>
        <translation>인식 진단</translation>
    </message>
    <message>
        <source>Log detection trace</source>
        <translation>인식 추적 기록</translation>
    </message>
    <message>
        <source>Writes every heard transcript chunk + the references it parsed to a log file, for tuning accuracy. Turn off after capturing — it grows over time.</source>
        <translation>들은 모든 받아쓰기 구간과 거기서 읽어 낸 구절을 로그 파일에 기록해 정확도 조정에 씁니다. 다 기록했으면 끄세요 — 파일이 계속 커집니다.</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>위치 보기</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>오픈 소스 라이선스</translation>
    </message>
    <message>
        <source>Restore recommended settings</source>
        <translation>권장 설정으로 되돌리기</translation>
    </message>
    <message>
        <source>Listening level: Normal. Song matching: Balanced, expecting the next song in the plan. Voice-activity detection on. Speech model: Automatic.</source>
        <translation>듣기 수준: 보통. 곡 맞추기: 균형, 순서표의 다음 곡 예상. 음성 구간 감지: 켬. 음성 모델: 자동.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Audio Input</source>
        <translation>오디오 입력</translation>
    </message>
    <message>
        <source>This input isn&apos;t connected. QIV listens to the system default until it&apos;s back.</source>
        <translation>이 입력은 연결되어 있지 않습니다. 다시 연결될 때까지 QIV는 시스템 기본 입력으로 듣습니다.</translation>
    </message>
    <message>
        <source>Pick the microphone, audio interface, or loopback (e.g. BlackHole) QIV should listen to. Changing this restarts detection on the new input.</source>
        <translation>QIV가 들을 마이크, 오디오 인터페이스, 루프백(예: BlackHole)을 고르세요. 바꾸면 새 입력으로 인식을 다시 시작합니다.</translation>
    </message>
    <message>
        <source>Listen to</source>
        <translation>들을 입력</translation>
    </message>
    <message>
        <source>Inputs detection listens to</source>
        <translation>인식이 듣는 입력</translation>
    </message>
    <message>
        <source>This input doesn&apos;t have all the chosen channels, so QIV listens to all of them.</source>
        <translation>이 입력에는 선택한 채널이 모두 있지 않아서 QIV가 모든 채널을 듣습니다.</translation>
    </message>
    <message>
        <source>Detection hears only these inputs, mixed together. Pick the ones that carry the voices; leave the band out.</source>
        <translation>인식은 이 입력들만 섞어서 듣습니다. 목소리가 담긴 입력을 고르고 밴드는 빼세요.</translation>
    </message>
    <message>
        <source>How much of what QIV hears is in the voice range (about 80 Hz to 4 kHz), against the band&apos;s bass and cymbals.</source>
        <translation>QIV가 듣는 소리 중 음성 대역(약 80 Hz~4 kHz)에 있는 비율입니다. 밴드의 저음과 심벌에 대한 비교입니다.</translation>
    </message>
    <message>
        <source>Best for songs: a vocals-only send from the sound desk — the lead and choir mics, no band — into its own input. Then pick just those inputs above.</source>
        <translation>곡에 가장 좋은 것: 음향 콘솔에서 보컬만 — 메인 보컬과 성가대 마이크, 밴드 제외 — 별도 입력으로 보내는 것입니다. 그런 다음 위에서 그 입력만 고르세요.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>알 수 없는 입력</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1(연결 안 됨)</translation>
    </message>
    <message>
        <source>Choose inputs</source>
        <translation>입력 선택</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>입력 %1</translation>
    </message>
    <message>
        <source>Start listening to check what QIV is hearing.</source>
        <translation>듣기를 시작해 QIV가 무엇을 듣는지 확인하세요.</translation>
    </message>
    <message>
        <source>Voices clear</source>
        <translation>목소리 선명</translation>
    </message>
    <message>
        <source>Band louder than voices — use a vocals-only send</source>
        <translation>목소리보다 밴드가 큼 — 보컬 전용 센드를 쓰세요</translation>
    </message>
    <message>
        <source>Detection model</source>
        <translation>인식 모델</translation>
    </message>
    <message>
        <source>Automatic (recommended)</source>
        <translation>자동(권장)</translation>
    </message>
    <message>
        <source>QIV picks: Large v3 Turbo where this PC keeps up, Base otherwise</source>
        <translation>QIV가 고름: 이 PC가 따라갈 수 있으면 Large v3 Turbo, 아니면 Base</translation>
    </message>
    <message>
        <source>Large v3 Turbo — Multilingual</source>
        <translation>Large v3 Turbo — 다국어</translation>
    </message>
    <message>
        <source>30 languages · most accurate, best for songs · needs a fast PC</source>
        <translation>30개 언어 · 가장 정확하고 곡에 가장 좋음 · 빠른 PC 필요</translation>
    </message>
    <message>
        <source>Base — Multilingual</source>
        <translation>Base — 다국어</translation>
    </message>
    <message>
        <source>30 languages · fast on any PC</source>
        <translation>30개 언어 · 어떤 PC에서도 빠름</translation>
    </message>
    <message>
        <source>Apply now (listening pauses ~10 s)</source>
        <translation>지금 적용(듣기가 약 10초 멈춤)</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>파일 선택…</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>실행 중</translation>
    </message>
    <message>
        <source>NEXT START</source>
        <translation>다음 시작 시</translation>
    </message>
    <message>
        <source>Using an included model.</source>
        <translation>함께 제공된 모델 사용 중.</translation>
    </message>
    <message>
        <source>Using the built-in English model.</source>
        <translation>내장 영어 모델 사용 중.</translation>
    </message>
    <message>
        <source>On-device transcription needs a model.</source>
        <translation>이 컴퓨터에서 받아쓰려면 모델이 필요합니다.</translation>
    </message>
    <message>
        <source>Or keep listening: the new model loads the next time you start.</source>
        <translation>또는 계속 듣기: 새 모델은 다음에 시작할 때 불러옵니다.</translation>
    </message>
    <message>
        <source>The model loads when you start listening.</source>
        <translation>모델은 듣기를 시작할 때 불러옵니다.</translation>
    </message>
    <message>
        <source>Choose a detection model</source>
        <translation>인식 모델 선택</translation>
    </message>
    <message>
        <source>Whisper GGML model (*.bin)</source>
        <translation>Whisper GGML 모델 (*.bin)</translation>
    </message>
    <message>
        <source>Restart listening?</source>
        <translation>듣기를 다시 시작할까요?</translation>
    </message>
    <message>
        <source>Listening stops for about 10 seconds while QIV switches over. Anything sung or said meanwhile is missed.</source>
        <translation>QIV가 전환하는 동안 약 10초간 듣기가 멈춥니다. 그동안 부르거나 말한 내용은 놓칩니다.</translation>
    </message>
    <message>
        <source>Restart listening</source>
        <translation>듣기 다시 시작</translation>
    </message>
    <message>
        <source>Song Bank — Acoustic ID</source>
        <translation>곡 보관함 — 소리로 식별</translation>
    </message>
    <message>
        <source>Fingerprint your OWN recordings so QIV recognises a song by sound — ideal when you play an original or studio track. The audio never leaves this computer; only a compact fingerprint is stored, not the recording itself.</source>
        <translation>직접 가진 녹음의 지문을 만들어 QIV가 소리로 곡을 알아보게 합니다 — 자작곡이나 스튜디오 음원을 틀 때 좋습니다. 오디오는 이 컴퓨터 밖으로 나가지 않고, 녹음 자체가 아니라 작은 지문만 저장됩니다.</translation>
    </message>
    <message>
        <source>Identify songs by sound</source>
        <translation>소리로 곡 식별</translation>
    </message>
    <message>
        <source>When a recording in the bank is playing, QIV takes that song live and — if it has learned timing — follows it.</source>
        <translation>보관함의 녹음이 재생되면 QIV가 그 곡을 송출하고, 타이밍을 학습했다면 그대로 따라갑니다.</translation>
    </message>
    <message>
        <source>Add recordings…</source>
        <translation>녹음 추가…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Reveal folder</source>
        <translation>폴더 보기</translation>
    </message>
    <message>
        <source>Recordings are heard as soon as they are added. Acoustic ID runs only while the bank holds recordings: it matches those exact recordings, never a choir singing live. Nothing is uploaded; this is your own audio, fingerprinted on this machine.</source>
        <translation>녹음은 추가하자마자 인식됩니다. 소리로 식별은 보관함에 녹음이 있을 때만 동작하며, 그 녹음 자체에만 일치하고 현장에서 부르는 성가대에는 일치하지 않습니다. 아무것도 업로드하지 않습니다. 직접 가진 오디오를 이 컴퓨터에서 지문으로 만듭니다.</translation>
    </message>
    <message>
        <source>No recordings yet. Songs are still identified from the words that are sung; adding recordings here adds identification by sound as well.</source>
        <translation>아직 녹음이 없습니다. 곡은 여전히 부르는 가사로 식별됩니다. 여기에 녹음을 추가하면 소리로도 식별합니다.</translation>
    </message>
    <message>
        <source>Recordings to fingerprint</source>
        <translation>지문을 만들 녹음</translation>
    </message>
    <message>
        <source>Audio (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</source>
        <translation>오디오 (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</translation>
    </message>
    <message>
        <source>The Song Bank file could not be written in %1.</source>
        <translation>곡 보관함 파일을 %1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Some recordings could not be read</source>
        <translation>읽을 수 없는 녹음이 있습니다</translation>
    </message>
    <message>
        <source>Song Bank not saved</source>
        <translation>곡 보관함이 저장되지 않음</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>권장</translation>
    </message>
    <message>
        <source>Your own values (set under Advanced). Pick a preset to go back.</source>
        <translation>사용자 값(고급에서 설정). 사전 설정을 고르면 되돌아갑니다.</translation>
    </message>
    <message>
        <source>CUSTOM</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Listening level</source>
        <translation>듣기 수준</translation>
    </message>
    <message>
        <source>Advanced — voice-activity thresholds</source>
        <translation>고급 — 음성 구간 임계값</translation>
    </message>
    <message>
        <source>Voice-activity detection</source>
        <translation>음성 구간 감지</translation>
    </message>
    <message>
        <source>Skip chunks of silence to save CPU and avoid hallucinations.</source>
        <translation>무음 구간을 건너뛰어 CPU를 아끼고 엉뚱한 받아쓰기를 막습니다.</translation>
    </message>
    <message>
        <source>Silence floor</source>
        <translation>무음 하한</translation>
    </message>
    <message>
        <source>Bypass ceiling</source>
        <translation>우회 상한</translation>
    </message>
    <message>
        <source>Voice-activity detection skips chunks below the silence floor and force-transcribes chunks above the bypass ceiling. The floor always stays below the ceiling. Tweak only if you&apos;re seeing dropouts on quiet voices or hallucinations on instrumentals.</source>
        <translation>음성 구간 감지는 무음 하한보다 작은 구간은 건너뛰고, 우회 상한보다 큰 구간은 반드시 받아씁니다. 하한은 항상 상한보다 아래입니다. 작은 목소리가 끊기거나 간주에서 엉뚱한 글자가 나올 때만 조정하세요.</translation>
    </message>
    <message>
        <source>Your own value (set with the slider below). Pick a preset to go back.</source>
        <translation>사용자 값(아래 슬라이더로 설정). 사전 설정을 고르면 되돌아갑니다.</translation>
    </message>
    <message>
        <source>Minimum match confidence</source>
        <translation>최소 일치 신뢰도</translation>
    </message>
    <message>
        <source>A song match below this is ignored. Raise it if the wrong song is picked; lower it if real songs aren&apos;t detected.</source>
        <translation>이보다 낮은 곡 일치는 무시합니다. 잘못된 곡이 선택되면 올리고, 실제 곡이 인식되지 않으면 내리세요.</translation>
    </message>
    <message>
        <source>Expect the next song in the plan</source>
        <translation>순서표의 다음 곡 예상</translation>
    </message>
    <message>
        <source>Most services run in order: the song after the one that&apos;s up is found a little sooner. Other songs in the plan are unchanged.</source>
        <translation>대부분의 예배는 순서대로 진행됩니다: 지금 곡 다음 곡을 조금 더 빨리 찾습니다. 순서표의 다른 곡은 그대로입니다.</translation>
    </message>
    <message>
        <source>Follow the song&apos;s structure</source>
        <translation>곡 구조 따르기</translation>
    </message>
    <message>
        <source>Slides follow the song&apos;s order (verse, chorus, bridge) as well as the words heard: the right repeat of a chorus goes up and fewer slides jump by mistake. Off: slides follow the words alone.</source>
        <translation>슬라이드가 들은 가사뿐 아니라 곡의 순서(절, 후렴, 브리지)도 따릅니다. 후렴의 올바른 반복이 나오고 슬라이드가 잘못 건너뛰는 일이 줄어듭니다. 끔: 슬라이드는 가사만 따릅니다.</translation>
    </message>
    <message>
        <source>Match sung words to the sound</source>
        <translation>부른 가사를 소리와 맞추기</translation>
    </message>
    <message>
        <source>QIV also listens for the sound of each song&apos;s own lyrics, not just the words it hears: songs are found sooner and slides keep up better when the words come through unclear. Uses a little more of the PC&apos;s graphics processor.</source>
        <translation>QIV가 들은 말뿐 아니라 각 곡 가사의 소리도 듣습니다. 가사가 또렷하게 들리지 않을 때도 곡을 더 빨리 찾고 슬라이드가 더 잘 따라갑니다. PC의 그래픽 프로세서를 조금 더 씁니다.</translation>
    </message>
    <message>
        <source>Not available in this copy of QIV: its sound model isn&apos;t installed.</source>
        <translation>이 QIV에서는 사용할 수 없습니다: 소리 모델이 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Song matching</source>
        <translation>곡 맞추기</translation>
    </message>
    <message>
        <source>QIV learns from your corrections: putting up a different song than it took or offered, taking back one of its takes, or taking a suggestion. Each new batch is first replayed on your recent services and kept only if detection gets no worse. Everything stays on this computer, as text. Nothing is uploaded.</source>
        <translation>QIV는 사용자의 수정에서 배웁니다: QIV가 고르거나 제안한 것과 다른 곡을 올렸을 때, QIV가 올린 것을 되돌렸을 때, 제안을 받아들였을 때. 새로 배운 내용은 먼저 최근 예배에 다시 적용해 보고, 인식이 나빠지지 않을 때만 유지합니다. 모든 것이 이 컴퓨터에 텍스트로 남고, 아무것도 업로드하지 않습니다.</translation>
    </message>
    <message>
        <source>Reset what QIV learned</source>
        <translation>QIV가 배운 내용 초기화</translation>
    </message>
    <message>
        <source>What QIV learned</source>
        <translation>QIV가 배운 내용</translation>
    </message>
    <message>
        <source>Lessons in use: %1</source>
        <translation>사용 중인 학습: %1</translation>
    </message>
    <message>
        <source>Waiting for the replay check: %1</source>
        <translation>재적용 확인 대기: %1</translation>
    </message>
    <message>
        <source>Reset what QIV learned?</source>
        <translation>QIV가 배운 내용을 초기화할까요?</translation>
    </message>
    <message>
        <source>QIV forgets every lesson and the services it saved to check them. Song detection goes back to what it knew when it was installed.</source>
        <translation>QIV가 모든 학습 내용과 확인용으로 저장한 예배를 잊습니다. 곡 인식은 설치했을 때 상태로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Demo / troubleshooting</source>
        <translation>데모 / 문제 해결</translation>
    </message>
    <message>
        <source>Sample phrases (demo)</source>
        <translation>예시 문장(데모)</translation>
    </message>
    <message>
        <source>Feeds fixed examples such as “John 3:16” and “Psalm 23” into detection instead of the microphone, for a demo or when there&apos;s no microphone.</source>
        <translation>마이크 대신 “John 3:16”, “Psalm 23” 같은 정해진 예시를 인식에 보냅니다. 시연할 때나 마이크가 없을 때 씁니다.</translation>
    </message>
    <message>
        <source>While it&apos;s on, detection only suggests (SUGGEST) and the pill reads DEMO. It turns off when QIV restarts.</source>
        <translation>켜져 있는 동안 인식은 제안(제안)만 하고 표시는 ‘데모’가 됩니다. QIV를 다시 시작하면 꺼집니다.</translation>
    </message>
    <message>
        <source>Restore recommended settings?</source>
        <translation>권장 설정으로 되돌릴까요?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>되돌리기</translation>
    </message>
    <message>
        <source>How loud the room is decides which sound QIV listens to. Fine-tune under Advanced.</source>
        <translation>공간의 소리 크기에 따라 QIV가 어떤 소리를 들을지 정해집니다. 세부 조정은 고급에서 하세요.</translation>
    </message>
    <message>
        <source>Voice-activity detection is off (Advanced), so every chunk is transcribed.</source>
        <translation>음성 구간 감지가 꺼져 있어(고급) 모든 구간을 받아씁니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n recording(s) fingerprinted.</source>
        <translation>
            <numerusform>녹화 %n개의 지문을 만들었습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Default. Listens on this computer: offline, free and private. With a Whisper model it hears many languages; without one, its built-in model hears English only and is weaker on real voices.</source>
        <translation>기본값. 이 컴퓨터에서 듣습니다: 오프라인, 무료, 개인정보 보호. Whisper 모델이 있으면 여러 언어를 알아듣고, 없으면 내장 모델이 영어만 알아들으며 실제 목소리에는 약합니다.</translation>
    </message>
    <message>
        <source>Cloud streaming via Deepgram&apos;s nova-3 model. Lower latency than on-device; needs the internet and a signed-in QIV account, no key of your own.</source>
        <translation>Deepgram의 nova-3 모델로 클라우드에서 실시간 받아쓰기를 합니다. 이 컴퓨터에서 할 때보다 지연이 적습니다. 인터넷과 로그인한 QIV 계정이 필요하고, 직접 가진 키는 필요 없습니다.</translation>
    </message>
    <message>
        <source>Cloud transcription runs through the QIV cloud service: it needs the internet and a signed-in QIV account, and no key of your own.</source>
        <translation>클라우드 받아쓰기는 QIV 클라우드 서비스를 거칩니다. 인터넷과 로그인한 QIV 계정이 필요하고, 직접 가진 키는 필요 없습니다.</translation>
    </message>
    <message>
        <source>No Whisper model on this computer yet: download one above, or choose a model file.</source>
        <translation>아직 이 컴퓨터에 Whisper 모델이 없습니다. 위에서 다운로드하거나 모델 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>Whisper models need a processor with AVX2, which this computer does not have: QIV listens with its built-in English model.</source>
        <translation>Whisper 모델에는 AVX2를 지원하는 프로세서가 필요한데 이 컴퓨터에는 없습니다. QIV는 내장 영어 모델로 듣습니다.</translation>
    </message>
    <message>
        <source>Downloading %1 (%2)…</source>
        <translation>%1 다운로드 중(%2)…</translation>
    </message>
    <message>
        <source>%1 hears real voices far better than the built-in English model. Download it (%2) into %3.</source>
        <translation>%1은(는) 내장 영어 모델보다 실제 목소리를 훨씬 잘 알아듣습니다. %3에 다운로드하세요(%2).</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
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
        <translation>내장 영어 모델</translation>
    </message>
    <message>
        <source>Next start: %1</source>
        <translation>다음 시작 시: %1</translation>
    </message>
    <message>
        <source>Running now: %1</source>
        <translation>지금 실행 중: %1</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSuggestionBanner</name>
    <message>
        <source>DETECTION SUGGESTS</source>
        <translation>인식 제안</translation>
    </message>
    <message>
        <source>Suggestions this one replaced — take one live from here.</source>
        <translation>이것으로 대체된 제안 — 여기서 하나를 송출할 수 있습니다.</translation>
    </message>
    <message>
        <source>TAKE LIVE Alt+↵</source>
        <translation>송출 Alt+↵</translation>
    </message>
    <message>
        <source>Take it live (Alt+Enter, from a keyboard or a clicker mapped to it).</source>
        <translation>송출합니다(Alt+Enter, 키보드나 이 키를 지정한 프레젠터로).</translation>
    </message>
    <message>
        <source>Dismiss (Esc)</source>
        <translation>닫기(Esc)</translation>
    </message>
    <message>
        <source>Detection suggests %1</source>
        <translation>인식 제안: %1</translation>
    </message>
    <message>
        <source>Take live: %1 (%2)</source>
        <translation>송출: %1(%2)</translation>
    </message>
    <message>
        <source>%1 earlier</source>
        <translation>%1 전</translation>
    </message>
</context>
<context>
    <name>qiv::EditWorkspace</name>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(블랙)</translation>
    </message>
    <message>
        <source>Choose background media</source>
        <translation>배경 미디어 선택</translation>
    </message>
    <message>
        <source>Media (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</source>
        <translation>미디어 (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>큐 추가</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n slide(s)</source>
        <translation>
            <numerusform>%1 · 슬라이드 %n장</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>라이브</translation>
    </message>
    <message>
        <source>Pick a cue to edit</source>
        <translation>편집할 큐를 고르세요</translation>
    </message>
    <message>
        <source>Edit is the authoring surface. Click any cue on the left to inspect or rewrite its slides; the live cursor is never disturbed.</source>
        <translation>‘편집’은 만드는 화면입니다. 왼쪽의 큐를 클릭하면 슬라이드를 살펴보거나 다시 쓸 수 있습니다. 송출 중인 화면에는 영향이 없습니다.</translation>
    </message>
    <message>
        <source>Reflow…</source>
        <translation>다시 나누기…</translation>
    </message>
    <message>
        <source>In-place lyric editor with per-section slides.</source>
        <translation>섹션별 슬라이드로 가사를 그 자리에서 편집합니다.</translation>
    </message>
    <message>
        <source>Slide Grid…</source>
        <translation>슬라이드 그리드…</translation>
    </message>
    <message>
        <source>Full slide-grid view — click a slide to take it live.</source>
        <translation>전체 슬라이드 그리드 보기 — 슬라이드를 클릭하면 송출됩니다.</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>큐 편집…</translation>
    </message>
    <message>
        <source>Edit this cue&apos;s title, kind, and slides.</source>
        <translation>이 큐의 제목, 종류, 슬라이드를 편집합니다.</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>건너뜀</translation>
    </message>
    <message>
        <source>TOO LONG</source>
        <translation>너무 김</translation>
    </message>
    <message>
        <source>Too long for a lower third. Right-click → Split in Two.</source>
        <translation>하단 자막으로는 너무 깁니다. 오른쪽 클릭 → 둘로 나누기.</translation>
    </message>
    <message>
        <source>Layout: %1</source>
        <translation>레이아웃: %1</translation>
    </message>
    <message>
        <source>Background set behind the slide’s words.</source>
        <translation>슬라이드 글자 뒤에 배경을 설정했습니다.</translation>
    </message>
    <message>
        <source>The slide now shows the chosen media.</source>
        <translation>슬라이드에 고른 미디어가 표시됩니다.</translation>
    </message>
    <message>
        <source>Label Color</source>
        <translation>레이블 색</translation>
    </message>
    <message>
        <source>Edit Slide…</source>
        <translation>슬라이드 편집…</translation>
    </message>
    <message>
        <source>Split in Two</source>
        <translation>둘로 나누기</translation>
    </message>
    <message>
        <source>Enable (show live)</source>
        <translation>사용(송출 시 표시)</translation>
    </message>
    <message>
        <source>Disable (skip live)</source>
        <translation>사용 안 함(송출 시 건너뜀)</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>레이아웃</translation>
    </message>
    <message>
        <source>Apply Theme (this cue)</source>
        <translation>테마 적용(이 큐)</translation>
    </message>
    <message>
        <source>Transition (this cue)</source>
        <translation>전환 효과(이 큐)</translation>
    </message>
    <message>
        <source>Default (crossfade)</source>
        <translation>기본(크로스페이드)</translation>
    </message>
    <message>
        <source>Cut (instant)</source>
        <translation>컷(즉시)</translation>
    </message>
    <message>
        <source>Crossfade — Fast</source>
        <translation>크로스페이드 — 빠르게</translation>
    </message>
    <message>
        <source>Crossfade — Normal</source>
        <translation>크로스페이드 — 보통</translation>
    </message>
    <message>
        <source>Crossfade — Slow</source>
        <translation>크로스페이드 — 느리게</translation>
    </message>
    <message>
        <source>Background Media…</source>
        <translation>배경 미디어…</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>크기 조정</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>배경 지우기</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>%1 (not in this theme)</source>
        <translation>%1(이 테마에 없음)</translation>
    </message>
</context>
<context>
    <name>qiv::ExperimentalFeaturesDialog</name>
    <message>
        <source>Experimental Features</source>
        <translation>실험 기능</translation>
    </message>
    <message>
        <source>NDI Receive (Beta)</source>
        <translation>NDI 수신(베타)</translation>
    </message>
    <message>
        <source>Enable NDI Receive</source>
        <translation>NDI 수신 사용</translation>
    </message>
    <message>
        <source>NDI SDK not linked — toggle has no effect yet</source>
        <translation>NDI SDK가 연결되지 않음 — 지금은 켜도 효과가 없습니다</translation>
    </message>
    <message>
        <source>Requires the NewTek NDI SDK. When linked, QIV will discover NDI sources automatically and route them into the background layer.</source>
        <translation>NewTek NDI SDK가 필요합니다. 연결되면 QIV가 NDI 소스를 자동으로 찾아 배경 레이어로 보냅니다.</translation>
    </message>
    <message>
        <source>Speaker Diarization (Beta)</source>
        <translation>화자 구분(베타)</translation>
    </message>
    <message>
        <source>Enable Speaker Diarization</source>
        <translation>화자 구분 사용</translation>
    </message>
    <message>
        <source>No model installed — using silence-gap detection</source>
        <translation>모델이 설치되지 않음 — 무음 간격으로 판단 중</translation>
    </message>
    <message>
        <source>No diarization model found. Using silence-gap detection (alternate speakers on pauses &gt; 1.5 s). Drop a diarization model into the app folder to enable full diarization.</source>
        <translation>화자 구분 모델을 찾을 수 없습니다. 무음 간격으로 판단합니다(1.5초가 넘게 쉬면 화자가 바뀐 것으로 봄). 화자 구분 모델을 앱 폴더에 넣으면 완전한 화자 구분을 쓸 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>qiv::ExternalImporter</name>
    <message>
        <source>no lyrics in it</source>
        <translation>가사가 없음</translation>
    </message>
    <message>
        <source>“%1” in the Library</source>
        <translation>라이브러리의 “%1”</translation>
    </message>
    <message>
        <source>no songs found</source>
        <translation>곡을 찾지 못함</translation>
    </message>
    <message>
        <source>service “%1”</source>
        <translation>예배 “%1”</translation>
    </message>
    <message>
        <source>“%1” in the running order</source>
        <translation>진행 순서의 “%1”</translation>
    </message>
    <message>
        <source>couldn&apos;t read this deck</source>
        <translation>이 프레젠테이션 파일을 읽을 수 없음</translation>
    </message>
    <message>
        <source>couldn&apos;t read this file</source>
        <translation>이 파일을 읽을 수 없음</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasDownloadDialog</name>
    <message>
        <source>Extras Download Manager</source>
        <translation>추가 콘텐츠 다운로드 관리자</translation>
    </message>
    <message>
        <source>All Packages</source>
        <translation>모든 패키지</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>다운로드됨</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>모두 다운로드</translation>
    </message>
    <message>
        <source>PACKAGE</source>
        <translation>패키지</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Bibles</source>
        <translation>성경</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation>다운로드 안 됨</translation>
    </message>
    <message>
        <source>Detection Models</source>
        <translation>인식 모델</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>다운로드 중…</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasManager</name>
    <message>
        <source>Cannot write to %1</source>
        <translation>%1에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>English only · fast on any computer</source>
        <translation>영어 전용 · 어떤 컴퓨터에서도 빠름</translation>
    </message>
    <message>
        <source>Many languages · fast on any computer</source>
        <translation>다국어 · 어떤 컴퓨터에서도 빠름</translation>
    </message>
    <message>
        <source>Many languages · the most accurate · needs a fast computer</source>
        <translation>다국어 · 가장 정확함 · 빠른 컴퓨터 필요</translation>
    </message>
    <message>
        <source>Many languages · the smallest, least accurate</source>
        <translation>다국어 · 가장 작고 정확도가 가장 낮음</translation>
    </message>
    <message>
        <source>Not enough free space for %1: it needs %2, and the drive has %3 free.</source>
        <translation>%1에 필요한 여유 공간이 부족합니다. %2이(가) 필요한데 드라이브에 %3만 남아 있습니다.</translation>
    </message>
    <message>
        <source>The drive is full: %1 could not be written.</source>
        <translation>드라이브가 가득 찼습니다. %1을(를) 쓸 수 없었습니다.</translation>
    </message>
    <message>
        <source>The connection was lost before the download ended.</source>
        <translation>다운로드가 끝나기 전에 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>The download of %1 was damaged, so it was deleted. Try again.</source>
        <translation>%1 다운로드가 손상되어 삭제했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The server stopped sending %1, so the download was given up.</source>
        <translation>서버가 %1 전송을 멈춰 다운로드를 포기했습니다.</translation>
    </message>
    <message>
        <source>The server sent more of %1 than it announced, so the download was stopped.</source>
        <translation>서버가 %1을(를) 알린 크기보다 많이 보내 다운로드를 중단했습니다.</translation>
    </message>
    <message>
        <source>The server sent %1 compressed (%2), which was not asked for, so it was not installed.</source>
        <translation>서버가 요청하지 않은 압축 형식(%2)으로 %1을(를) 보내 설치하지 않았습니다.</translation>
    </message>
    <message>
        <source>%1 was not installed: %2.</source>
        <translation>%1을(를) 설치하지 않았습니다: %2.</translation>
    </message>
</context>
<context>
    <name>qiv::FileRecordingOutput</name>
    <message>
        <source>already recording</source>
        <translation>이미 녹화 중</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the file</source>
        <translation>파일을 준비할 수 없음</translation>
    </message>
    <message>
        <source>the encoder did not open</source>
        <translation>인코더가 열리지 않음</translation>
    </message>
    <message>
        <source>couldn&apos;t write to %1</source>
        <translation>%1에 쓸 수 없음</translation>
    </message>
    <message>
        <source>couldn&apos;t start the file</source>
        <translation>파일 기록을 시작할 수 없음</translation>
    </message>
    <message>
        <source>no %1 encoder opened in this build</source>
        <translation>이 빌드에서 열 수 있는 %1 인코더가 없음</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>영상 준비 실패</translation>
    </message>
    <message>
        <source>no AAC encoder in this build</source>
        <translation>이 빌드에는 AAC 인코더가 없음</translation>
    </message>
    <message>
        <source>the AAC encoder did not open</source>
        <translation>AAC 인코더가 열리지 않음</translation>
    </message>
    <message>
        <source>no picture reached the recorder</source>
        <translation>녹화기에 화면이 들어오지 않음</translation>
    </message>
    <message>
        <source>the file could not be finished (is the disk full?)</source>
        <translation>파일을 마무리할 수 없음(디스크가 가득 찼나요?)</translation>
    </message>
</context>
<context>
    <name>qiv::FillColour</name>
    <message>
        <source>Fill</source>
        <translation>채우기</translation>
    </message>
</context>
<context>
    <name>qiv::HelpWindow</name>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>QIV Vavozarar 도움말</translation>
    </message>
    <message>
        <source>Search Help</source>
        <translation>도움말 검색</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>No pages match “%1”.</source>
        <translation>“%1”과(와) 일치하는 페이지가 없습니다.</translation>
    </message>
    <message>
        <source>Choose a topic on the left, or search.</source>
        <translation>왼쪽에서 주제를 고르거나 검색하세요.</translation>
    </message>
    <message>
        <source>This page isn’t in your language yet, so it’s shown in English.</source>
        <translation>이 페이지는 아직 사용자의 언어로 번역되지 않아 영어로 표시합니다.</translation>
    </message>
    <message>
        <source>Related</source>
        <translation>관련 항목</translation>
    </message>
    <message>
        <source>Still stuck?</source>
        <translation>아직 해결되지 않았나요?</translation>
    </message>
    <message>
        <source>Contact QIV support</source>
        <translation>QIV 지원팀에 문의</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
</context>
<context>
    <name>qiv::HoldingScreens</name>
    <message>
        <source>Be right back</source>
        <translation>잠시 후 돌아옵니다</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>종료되었습니다</translation>
    </message>
    <message>
        <source>Starting soon</source>
        <translation>곧 시작합니다</translation>
    </message>
    <message>
        <source>Thank you for watching</source>
        <translation>시청해 주셔서 감사합니다</translation>
    </message>
</context>
<context>
    <name>qiv::HotPlugBanner</name>
    <message>
        <source>DISPLAY LOST</source>
        <translation>디스플레이 끊김</translation>
    </message>
    <message>
        <source>REASSIGN</source>
        <translation>다시 지정</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>디스플레이</translation>
    </message>
    <message>
        <source>%1 disconnected — Ctrl+Shift+, to reassign</source>
        <translation>%1 연결 끊김 — Ctrl+Shift+,로 다시 지정</translation>
    </message>
    <message numerus="yes">
        <source>%1 (+%n more) disconnected — Ctrl+Shift+, to reassign</source>
        <translation>
            <numerusform>%1(외 %n개) 연결 끊김 — Ctrl+Shift+,로 다시 지정</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ISORecorder</name>
    <message>
        <source>ISO recording of %1 didn&apos;t start: %2</source>
        <translation>%1의 ISO 녹화가 시작되지 않음: %2</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>녹화기 없음</translation>
    </message>
    <message>
        <source>An ISO recording couldn&apos;t be finished: %1</source>
        <translation>ISO 녹화를 마무리할 수 없음: %1</translation>
    </message>
</context>
<context>
    <name>qiv::IdentifyOverlay</name>
    <message>
        <source>AUDIENCE</source>
        <translation>회중</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>무대</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>디스플레이</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>%1 · primary</source>
        <translation>%1 · 주 디스플레이</translation>
    </message>
</context>
<context>
    <name>qiv::ImportKinds</name>
    <message>
        <source>Importable</source>
        <translation>가져올 수 있는 파일</translation>
    </message>
    <message>
        <source>QIV files</source>
        <translation>QIV 파일</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>모든 파일</translation>
    </message>
</context>
<context>
    <name>qiv::ImportWizardDialog</name>
    <message>
        <source>Import Wizard</source>
        <translation>가져오기 마법사</translation>
    </message>
    <message>
        <source>IMPORT WIZARD</source>
        <translation>가져오기 마법사</translation>
    </message>
    <message>
        <source>Drop files here, or use “Add files…”</source>
        <translation>여기에 파일을 끌어다 놓거나 ‘파일 추가…’를 쓰세요</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>파일 추가…</translation>
    </message>
    <message>
        <source>Add ProRevozoruv folder…</source>
        <translation>ProRevozoruv 폴더 추가…</translation>
    </message>
    <message>
        <source>Take every presentation under a folder, including a whole ProRevozoruv library, in one pass.</source>
        <translation>폴더 안의 모든 프레젠테이션을, ProRevozoruv 라이브러리 전체까지 한 번에 가져옵니다.</translation>
    </message>
    <message>
        <source>Detected items — click Import to proceed.</source>
        <translation>찾은 항목 — ‘가져오기’를 클릭해 진행하세요.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Add files to import</source>
        <translation>가져올 파일 추가</translation>
    </message>
    <message>
        <source>Choose a ProRevozoruv folder</source>
        <translation>ProRevozoruv 폴더 선택</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>찾은 항목 없음</translation>
    </message>
    <message>
        <source>No ProRevozoruv presentations under
%1

Presentations are .pro or .pro7 files. If this is a ProRevozoruv home folder, they live under Libraries.</source>
        <translation>다음 위치에 ProRevozoruv 프레젠테이션이 없습니다:
%1

프레젠테이션은 .pro 또는 .pro7 파일입니다. ProRevozoruv 홈 폴더라면 Libraries 아래에 있습니다.</translation>
    </message>
    <message>
        <source>Folder added</source>
        <translation>폴더 추가됨</translation>
    </message>
    <message>
        <source>Nothing to import.</source>
        <translation>가져올 것이 없습니다.</translation>
    </message>
    <message>
        <source>• Skipped %1 — QIV can&apos;t import this kind of file</source>
        <translation>• %1 건너뜀 — QIV가 가져올 수 없는 종류의 파일</translation>
    </message>
    <message>
        <source>• Skipped %1 — no library available</source>
        <translation>• %1 건너뜀 — 사용할 수 있는 라이브러리 없음</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install LibreOffice from https://www.libreoffice.org/download/ to get the real slides.</source>
        <translation>LibreOffice가 설치되어 있지 않음 — %1을(를) 텍스트로만 가져왔습니다. 실제 슬라이드를 받으려면 https://www.libreoffice.org/download/ 에서 LibreOffice를 설치하세요.</translation>
    </message>
    <message>
        <source>✓ Imported %1 (Media library)</source>
        <translation>✓ %1 가져옴(미디어 라이브러리)</translation>
    </message>
    <message>
        <source>• Skipped %1 — no lyrics in it</source>
        <translation>• %1 건너뜀 — 가사가 없음</translation>
    </message>
    <message numerus="yes">
        <source>Found %n presentation(s).</source>
        <translation>
            <numerusform>프레젠테이션 %n개를 찾았습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them were already on the list.</source>
        <translation>
            <numerusform>그중 %n개는 이미 목록에 있었습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>가져오는 중…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>%1 가져오는 중…</translation>
    </message>
    <message>
        <source>Import cancelled: the rest of the queue was not imported.</source>
        <translation>가져오기를 취소했습니다. 대기열의 나머지는 가져오지 않았습니다.</translation>
    </message>
    <message>
        <source>a song</source>
        <translation>곡</translation>
    </message>
    <message>
        <source>a presentation in the library</source>
        <translation>라이브러리의 프레젠테이션</translation>
    </message>
    <message>
        <source>a plan with its cues</source>
        <translation>큐가 포함된 순서표</translation>
    </message>
    <message>
        <source>a theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>the whole library: songs, media, themes and plans</source>
        <translation>라이브러리 전체: 곡, 미디어, 테마, 순서표</translation>
    </message>
    <message>
        <source>the whole ProRevozoruv library: songs, media and plans</source>
        <translation>ProRevozoruv 라이브러리 전체: 곡, 미디어, 순서표</translation>
    </message>
    <message>
        <source>an item of the media library</source>
        <translation>미디어 라이브러리 항목</translation>
    </message>
    <message>
        <source>skipped — QIV can&apos;t import this kind of file</source>
        <translation>건너뜀 — QIV에서 이 종류의 파일을 가져올 수 없습니다</translation>
    </message>
    <message>
        <source>skipped — no library available</source>
        <translation>건너뜀 — 사용할 수 있는 라이브러리가 없습니다</translation>
    </message>
    <message>
        <source>%1   —   %2   →   %3</source>
        <translation>%1   —   %2   →   %3</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>PLAIN TEXT</source>
        <translation>일반 텍스트</translation>
    </message>
    <message>
        <source>PRESENTATION</source>
        <translation>프레젠테이션</translation>
    </message>
    <message>
        <source>BIBLE XML</source>
        <translation>성경 XML</translation>
    </message>
    <message>
        <source>PROREVOZORUV HOME</source>
        <translation>PROREVOZORUV 폴더</translation>
    </message>
    <message>
        <source>PROREVOZORUV THEME</source>
        <translation>PROREVOZORUV 테마</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) queued</source>
        <translation>
            <numerusform>파일 %n개 대기 중</numerusform>
        </translation>
    </message>
    <message>
        <source>skipped — not a text file</source>
        <translation>건너뜀 — 텍스트 파일이 아님</translation>
    </message>
    <message numerus="yes">
        <source>%n songs</source>
        <translation>
            <numerusform>곡 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>✓ Imported %1 → %2 (%3, %4) — Library</source>
        <translation>✓ %1 가져옴 → %2 (%3, %4) — 라이브러리</translation>
    </message>
    <message numerus="yes">
        <source>%n sections</source>
        <translation>
            <numerusform>섹션 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n줄</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::Lane</name>
    <message>
        <source>Audience Visual</source>
        <translation>회중 화면</translation>
    </message>
    <message>
        <source>Stage Confidence</source>
        <translation>무대 확인 화면</translation>
    </message>
    <message>
        <source>Stream Graphic</source>
        <translation>방송 그래픽</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>유틸리티</translation>
    </message>
    <message>
        <source>Audio / Translation</source>
        <translation>오디오 / 통역</translation>
    </message>
</context>
<context>
    <name>qiv::LaunchPromptPill</name>
    <message>
        <source>Waiting for a quiet moment so it doesn&apos;t interrupt a live service. Click to open it now.</source>
        <translation>진행 중인 예배를 방해하지 않도록 조용한 순간을 기다리고 있습니다. 클릭하면 지금 엽니다.</translation>
    </message>
    <message>
        <source>TOUR</source>
        <translation>둘러보기</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>새로운 기능</translation>
    </message>
    <message>
        <source>PRIVACY CHOICE</source>
        <translation>개인정보 선택</translation>
    </message>
    <message>
        <source>USE QIV FOR</source>
        <translation>QIV 용도</translation>
    </message>
</context>
<context>
    <name>qiv::LayerNoticeWatch</name>
    <message>
        <source>The “%1” look hides media.</source>
        <translation>“%1” 룩은 미디어를 숨깁니다.</translation>
    </message>
    <message>
        <source>The “%1” look hides lower thirds.</source>
        <translation>“%1” 룩은 하단 자막을 숨깁니다.</translation>
    </message>
    <message>
        <source>The “%1” look hides messages.</source>
        <translation>“%1” 룩은 메시지를 숨깁니다.</translation>
    </message>
    <message>
        <source>Media is cleared (%1).</source>
        <translation>미디어가 지워져 있습니다(%1).</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>미디어</translation>
    </message>
    <message>
        <source>Show anyway</source>
        <translation>그래도 표시</translation>
    </message>
    <message>
        <source>This media cannot be played, so the audience does not see it: %1</source>
        <translation>이 미디어를 재생할 수 없어 회중에게 보이지 않습니다: %1</translation>
    </message>
</context>
<context>
    <name>qiv::LearnTimingDialog</name>
    <message>
        <source>Learn Timing</source>
        <translation>타이밍 학습</translation>
    </message>
    <message>
        <source>LEARN TIMING</source>
        <translation>타이밍 학습</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>실행 취소(Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>다시 실행(Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Delete clip</source>
        <translation>클립 삭제</translation>
    </message>
    <message>
        <source>space marks the next slide · drag to move · right edge trims · ⌫ deletes · Ctrl+Z undo</source>
        <translation>스페이스로 다음 슬라이드 표시 · 끌어서 이동 · 오른쪽 끝으로 길이 조정 · ⌫ 삭제 · Ctrl+Z 실행 취소</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n slide(s)</source>
        <translation>
            <numerusform>%1 / 슬라이드 %n장</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 px/s</source>
        <translation>%1 px/s</translation>
    </message>
    <message>
        <source>All placed</source>
        <translation>모두 배치됨</translation>
    </message>
    <message>
        <source>Mark Slide %1</source>
        <translation>슬라이드 %1 표시</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>playhead %1</source>
        <translation>재생 위치 %1</translation>
    </message>
    <message>
        <source>start detection (acoustic ID on) and play the recording</source>
        <translation>인식을 시작하고(소리로 식별 켬) 녹음을 재생하세요</translation>
    </message>
</context>
<context>
    <name>qiv::LearnedTranscriptionsDialog</name>
    <message>
        <source>Learned Transcriptions</source>
        <translation>학습한 받아쓰기</translation>
    </message>
    <message>
        <source>LEARNED TRANSCRIPTIONS</source>
        <translation>학습한 받아쓰기</translation>
    </message>
    <message>
        <source>CAPTURE A CORRECTION</source>
        <translation>수정 기록</translation>
    </message>
    <message>
        <source>Pick a cue…</source>
        <translation>큐 선택…</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>섹션</translation>
    </message>
    <message>
        <source>What Whisper heard, verbatim…</source>
        <translation>Whisper가 들은 그대로…</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>캡처</translation>
    </message>
    <message>
        <source>No corrections yet. Capture one above to teach detection.</source>
        <translation>아직 수정이 없습니다. 위에서 하나를 기록해 인식을 가르치세요.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Confidence: %1%</source>
        <translation>신뢰도: %1%</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>슬라이드 %1</translation>
    </message>
    <message>
        <source>Captured. Detection uses it from the next time it starts listening.</source>
        <translation>기록했습니다. 인식이 다음에 듣기를 시작할 때부터 사용합니다.</translation>
    </message>
    <message>
        <source>Not captured: this slide already has a line with these words.</source>
        <translation>기록하지 않음: 이 슬라이드에 이미 같은 말이 있는 줄이 있습니다.</translation>
    </message>
    <message>
        <source>(missing cue)</source>
        <translation>(큐 없음)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>항목 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryList</name>
    <message>
        <source>LIBRARY</source>
        <translation>라이브러리</translation>
    </message>
    <message>
        <source>New song or presentation</source>
        <translation>새 곡 또는 프레젠테이션</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>새 곡…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>새 프레젠테이션…</translation>
    </message>
    <message>
        <source>Search title or lyrics...</source>
        <translation>제목이나 가사 검색...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Songs</source>
        <translation>곡</translation>
    </message>
    <message>
        <source>Presentations</source>
        <translation>프레젠테이션</translation>
    </message>
    <message>
        <source>No matches.</source>
        <translation>일치 항목 없음.</translation>
    </message>
    <message>
        <source>No songs in the library yet.</source>
        <translation>라이브러리에 아직 곡이 없습니다.</translation>
    </message>
    <message>
        <source>No presentations in the library yet.</source>
        <translation>라이브러리에 아직 프레젠테이션이 없습니다.</translation>
    </message>
    <message>
        <source>Nothing in the library yet.</source>
        <translation>라이브러리에 아직 아무것도 없습니다.</translation>
    </message>
    <message>
        <source>Preview Song</source>
        <translation>곡 미리 보기</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>미리 보기 닫기</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>순서표에 추가</translation>
    </message>
    <message>
        <source>Edit Song…</source>
        <translation>곡 편집…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>타이밍 학습…</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>라이브러리에서 제거</translation>
    </message>
    <message>
        <source>Edit Presentation…</source>
        <translation>프레젠테이션 편집…</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from the library? Cues already in the plan keep their words.</source>
        <translation>라이브러리에서 “%1”을(를) 제거할까요? 이미 순서표에 있는 큐의 글자는 그대로 남습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from the library? Cues already in the plan keep their words.</source>
        <translation>
            <numerusform>라이브러리에서 곡 %n개를 제거할까요? 이미 순서표에 있는 큐는 가사를 그대로 유지합니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from Library</source>
        <translation>
            <numerusform>라이브러리에서 곡 %n개 제거</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryRowDelegate</name>
    <message>
        <source>Add to Cue Plan</source>
        <translation>순서표에 추가</translation>
    </message>
    <message>
        <source>NOT SAVED</source>
        <translation>저장 안 됨</translation>
    </message>
</context>
<context>
    <name>qiv::LibrarySafetyBanner</name>
    <message>
        <source>RESTORE BACKUP</source>
        <translation>백업 복원</translation>
    </message>
    <message>
        <source>SHOW FILE</source>
        <translation>파일 보기</translation>
    </message>
    <message>
        <source>SHOW BACKUPS</source>
        <translation>백업 보기</translation>
    </message>
    <message>
        <source>START FRESH</source>
        <translation>새로 시작</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>LIBRARY SET ASIDE — SAVING PAUSED</source>
        <translation>라이브러리를 옆으로 옮김 — 저장 일시 중지</translation>
    </message>
    <message>
        <source>RESTORED — RESTART TO LOAD</source>
        <translation>복원됨 — 다시 시작해서 불러오세요</translation>
    </message>
    <message>
        <source>The latest backup is back in place. Restart QIV when you are ready to load it; saving stays paused until then so nothing on screen overwrites it.</source>
        <translation>최신 백업을 제자리에 되돌렸습니다. 준비되면 QIV를 다시 시작해 불러오세요. 화면의 내용이 덮어쓰지 않도록 그때까지 저장은 멈춰 있습니다.</translation>
    </message>
    <message>
        <source>CHANGES ARE NOT BEING SAVED</source>
        <translation>변경 사항이 저장되지 않고 있습니다</translation>
    </message>
    <message>
        <source>The library backup could not be written. Check the free space in the backups folder.</source>
        <translation>라이브러리 백업을 쓸 수 없습니다. 백업 폴더의 여유 공간을 확인하세요.</translation>
    </message>
    <message>
        <source>No readable backup was found. Use Show Backups to pick a file by hand.</source>
        <translation>읽을 수 있는 백업을 찾지 못했습니다. ‘백업 보기’로 파일을 직접 고르세요.</translation>
    </message>
    <message>
        <source>%1, so it was set aside, not deleted.</source>
        <translation>%1 — 그래서 라이브러리를 삭제하지 않고 옆으로 옮겨 두었습니다.</translation>
    </message>
    <message>
        <source>%1, so it was moved aside, not deleted, to %2.</source>
        <translation>%1 — 그래서 라이브러리를 삭제하지 않고 %2(으)로 옮겨 두었습니다.</translation>
    </message>
    <message>
        <source>LIBRARY JOURNAL KEPT ASIDE</source>
        <translation>라이브러리 저널을 따로 보관함</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n change(s) kept in memory, saved as soon as the library can be written; quitting before then loses them.</source>
        <translation>
            <numerusform>%1 — 변경 사항 %n개를 메모리에 보관 중이며, 라이브러리에 쓸 수 있게 되면 바로 저장합니다. 그 전에 종료하면 사라집니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LiveLevelMeter</name>
    <message>
        <source>Mic level</source>
        <translation>마이크 레벨</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>QIV에 소리가 들어오지 않습니다.</translation>
    </message>
    <message>
        <source>Mic level %1%</source>
        <translation>마이크 레벨 %1%</translation>
    </message>
</context>
<context>
    <name>qiv::LiveOutputWindow</name>
    <message>
        <source>QIV Output</source>
        <translation>QIV 출력</translation>
    </message>
</context>
<context>
    <name>qiv::LookEditorDialog</name>
    <message>
        <source>Background</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>Slide</source>
        <comment>layer</comment>
        <translation>슬라이드</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>미디어</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>소품</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>광고</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>마스크</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>비디오 입력</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>룩 편집기</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>룩</translation>
    </message>
    <message>
        <source>New Look</source>
        <translation>새 룩</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Edit Look</source>
        <translation>룩 편집</translation>
    </message>
    <message>
        <source>ON SCREEN NOW</source>
        <translation>지금 화면에 표시 중</translation>
    </message>
    <message>
        <source>Each screen can have its own theme and visible layers under this Look.</source>
        <translation>이 룩에서는 화면마다 자체 테마와 보이는 레이어를 정할 수 있습니다.</translation>
    </message>
    <message>
        <source>Save keeps your changes. The screens change when you press Make Live.</source>
        <translation>‘저장’하면 변경 사항이 남습니다. 화면은 ‘송출하기’를 눌러야 바뀝니다.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>화면에서 내리기</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>이 룩을 화면에서 내립니다. 화면은 적용된 테마로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>송출하기</translation>
    </message>
    <message>
        <source>Save this Look and put it on the screens now.</source>
        <translation>이 룩을 저장하고 지금 화면에 올립니다.</translation>
    </message>
    <message>
        <source>IDENTITY</source>
        <translation>식별</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Look name</source>
        <translation>룩 이름</translation>
    </message>
    <message>
        <source>ALL SCREENS</source>
        <translation>모든 화면</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>(per-screen)</source>
        <translation>(화면별)</translation>
    </message>
    <message>
        <source>PER-SCREEN SETTINGS</source>
        <translation>화면별 설정</translation>
    </message>
    <message>
        <source>Delete Look</source>
        <translation>룩 삭제</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>“%1”을(를) 삭제할까요? 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Every screen follows its own setting below.</source>
        <translation>각 화면은 아래의 개별 설정을 따릅니다.</translation>
    </message>
    <message>
        <source>Every screen uses this theme, whatever the cue says. A screen with its own theme below still wins.</source>
        <translation>큐 설정과 관계없이 모든 화면이 이 테마를 씁니다. 아래에서 자체 테마를 지정한 화면은 그쪽이 우선합니다.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>라이브</translation>
    </message>
    <message>
        <source>(No screens defined in this presentation)</source>
        <translation>(이 프레젠테이션에 정의된 화면이 없음)</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>덮어쓰기</translation>
    </message>
    <message>
        <source>Give it its own screen</source>
        <translation>전용 화면으로 만들기</translation>
    </message>
    <message>
        <source>Move this output to a screen of its own, so this Look can give it a different theme and layers.</source>
        <translation>이 출력을 전용 화면으로 옮겨, 이 룩에서 다른 테마와 레이어를 지정할 수 있게 합니다.</translation>
    </message>
    <message>
        <source>These outputs show the same picture. To treat one differently, give it its own screen.</source>
        <translation>이 출력들은 같은 화면을 보여 줍니다. 하나를 다르게 쓰려면 전용 화면으로 만드세요.</translation>
    </message>
    <message>
        <source>(no override)</source>
        <translation>(덮어쓰지 않음)</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>레이어</translation>
    </message>
    <message>
        <source>%1 layer</source>
        <translation>%1 레이어</translation>
    </message>
    <message>
        <source>LAYER</source>
        <translation>레이어</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>BLEND</source>
        <translation>혼합</translation>
    </message>
    <message>
        <source>TRANSITION</source>
        <translation>전환 효과</translation>
    </message>
</context>
<context>
    <name>qiv::LooksWorkspace</name>
    <message>
        <source>Click to pick. Double-click or Make Live to put it on the screens.</source>
        <translation>클릭해서 고릅니다. 두 번 클릭하거나 ‘송출하기’로 화면에 올립니다.</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>송출하기</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>화면에서 내리기</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>이 룩을 화면에서 내립니다. 화면은 적용된 테마로 돌아갑니다.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>라이브</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Edit Themes</source>
        <translation>테마 편집</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>룩</translation>
    </message>
    <message>
        <source>Edit Looks</source>
        <translation>룩 편집</translation>
    </message>
    <message>
        <source>Delete theme</source>
        <translation>테마 삭제</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1개 선택됨</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Delete this theme? This cannot be undone.</source>
        <translation>이 테마를 삭제할까요? 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>테마 삭제</translation>
    </message>
    <message>
        <source>No Looks authored. A Look is a named per-screen theme assignment — for example, Worship&apos;s audience screen on a warm theme while the stage screen runs a high-contrast cue list.</source>
        <translation>만든 룩이 없습니다. 룩은 화면별 테마 지정에 이름을 붙인 것입니다 — 예를 들어 찬양 때 회중 화면은 따뜻한 테마로, 무대 화면은 대비가 강한 큐 목록으로.</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s)</source>
        <translation>
            <numerusform>화면 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes</source>
        <translation>
            <numerusform>테마 %n개 삭제</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>테마 %n개를 삭제할까요? 되돌릴 수 없습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdForm</name>
    <message>
        <source>Lower Third</source>
        <translation>하단 자막</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>하단 자막</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>SUBTITLE (optional)</source>
        <translation>부제(선택 사항)</translation>
    </message>
    <message>
        <source>DESIGN</source>
        <translation>디자인</translation>
    </message>
    <message>
        <source>Theme default (%1)</source>
        <translation>테마 기본값(%1)</translation>
    </message>
    <message>
        <source>Hide automatically</source>
        <translation>자동으로 숨기기</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>ALIGNMENT</source>
        <translation>정렬</translation>
    </message>
    <message>
        <source>BOTTOM MARGIN</source>
        <translation>아래 여백</translation>
    </message>
    <message>
        <source>BACKGROUND OPACITY</source>
        <translation>배경 불투명도</translation>
    </message>
    <message>
        <source>TITLE SIZE</source>
        <translation>제목 크기</translation>
    </message>
    <message>
        <source>SUBTITLE SIZE</source>
        <translation>부제 크기</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>강조색</translation>
    </message>
    <message>
        <source>TEXT COLOR</source>
        <translation>글자 색</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation>강조색</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>글자 색</translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdsDialog</name>
    <message>
        <source>Lower Thirds</source>
        <translation>하단 자막</translation>
    </message>
    <message>
        <source>LOWER THIRDS</source>
        <translation>하단 자막</translation>
    </message>
    <message>
        <source>New lower third</source>
        <translation>새 하단 자막</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>No lower thirds yet</source>
        <translation>아직 하단 자막이 없습니다</translation>
    </message>
    <message>
        <source>Tap + to create one — e.g. speaker name and role.</source>
        <translation>+를 눌러 만드세요 — 예: 강사 이름과 직분.</translation>
    </message>
    <message>
        <source>Create Lower Third</source>
        <translation>하단 자막 만들기</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(제목 없음)</translation>
    </message>
    <message>
        <source>hides after %1 s</source>
        <translation>%1초 후 숨김</translation>
    </message>
    <message>
        <source>Already in Cue Plan</source>
        <translation>이미 순서표에 있음</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>순서표에 추가</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>HIDE</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>표시</translation>
    </message>
</context>
<context>
    <name>qiv::MediaTray</name>
    <message>
        <source>Collapse / expand the media tray</source>
        <translation>미디어 트레이 접기 / 펼치기</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>미디어</translation>
    </message>
    <message>
        <source>Search media…</source>
        <translation>미디어 검색…</translation>
    </message>
    <message>
        <source>Show favorites only</source>
        <translation>즐겨찾기만 표시</translation>
    </message>
    <message>
        <source>ADD FILES</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Thumbnail size</source>
        <translation>미리보기 크기</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>총 %1</translation>
    </message>
    <message>
        <source>PLAYLISTS</source>
        <translation>재생목록</translation>
    </message>
    <message>
        <source>New playlist, folder or smart playlist</source>
        <translation>새 재생목록, 폴더 또는 스마트 재생목록</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>최근 항목</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>선택한 폴더 없음</translation>
    </message>
    <message>
        <source>Plays through on its own</source>
        <translation>자동으로 이어서 재생</translation>
    </message>
    <message>
        <source>Drop files here, or click Add Files.</source>
        <translation>여기에 파일을 끌어다 놓거나 ‘파일 추가’를 클릭하세요.</translation>
    </message>
    <message>
        <source>“%1” is empty</source>
        <translation>“%1”이(가) 비어 있음</translation>
    </message>
    <message>
        <source>Folders hold playlists, not media</source>
        <translation>폴더에는 미디어가 아니라 재생목록이 들어갑니다</translation>
    </message>
    <message>
        <source>Select a playlist inside it, or right-click to add one.</source>
        <translation>안의 재생목록을 고르거나, 오른쪽 클릭으로 하나를 추가하세요.</translation>
    </message>
    <message>
        <source>This smart playlist&apos;s folder can&apos;t be found</source>
        <translation>이 스마트 재생목록의 폴더를 찾을 수 없음</translation>
    </message>
    <message>
        <source>This folder has no media in it</source>
        <translation>이 폴더에는 미디어가 없음</translation>
    </message>
    <message>
        <source>Right-click the playlist to choose a folder.</source>
        <translation>재생목록을 오른쪽 클릭해 폴더를 고르세요.</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>미디어 파일을 찾을 수 없음: %1</translation>
    </message>
    <message>
        <source>On screen now</source>
        <translation>지금 화면에 표시 중</translation>
    </message>
    <message>
        <source>Playing as the background</source>
        <translation>배경으로 재생 중</translation>
    </message>
    <message>
        <source>Playing — click again to stop</source>
        <translation>재생 중 — 다시 클릭하면 정지</translation>
    </message>
    <message>
        <source>You can&apos;t add files to a smart playlist</source>
        <translation>스마트 재생목록에는 파일을 추가할 수 없습니다</translation>
    </message>
    <message>
        <source>A smart playlist shows whatever is in its folder. Put the files in that folder, or choose another playlist.</source>
        <translation>스마트 재생목록은 폴더에 있는 것을 그대로 보여 줍니다. 그 폴더에 파일을 넣거나 다른 재생목록을 고르세요.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Add media to the library</source>
        <translation>라이브러리에 미디어 추가</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation>즐겨찾기 해제</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>파일 관리자에서 보기</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>크기 조정</translation>
    </message>
    <message>
        <source>Scale to Fit</source>
        <translation>화면에 맞추기</translation>
    </message>
    <message>
        <source>Scale to Fill</source>
        <translation>화면 채우기</translation>
    </message>
    <message>
        <source>Stretch to Fill</source>
        <translation>늘여서 채우기</translation>
    </message>
    <message>
        <source>Scale + Blur</source>
        <translation>크기 조정 + 흐림</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>한 번 재생</translation>
    </message>
    <message>
        <source>Default (loop)</source>
        <translation>기본(반복)</translation>
    </message>
    <message>
        <source>Default (play once)</source>
        <translation>기본(한 번 재생)</translation>
    </message>
    <message>
        <source>Color Tag</source>
        <translation>색 태그</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>보라</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>재생목록에 추가</translation>
    </message>
    <message>
        <source>(no playlists)</source>
        <translation>(재생목록 없음)</translation>
    </message>
    <message>
        <source>New Playlist…</source>
        <translation>새 재생목록…</translation>
    </message>
    <message>
        <source>Remove from Playlist</source>
        <translation>재생목록에서 제거</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>레이어</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>전경</translation>
    </message>
    <message>
        <source>Send to Background</source>
        <translation>배경으로 보내기</translation>
    </message>
    <message>
        <source>Send Live</source>
        <translation>송출</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>배경 지우기</translation>
    </message>
    <message>
        <source>When Video Ends</source>
        <translation>동영상이 끝나면</translation>
    </message>
    <message>
        <source>Hold Last Frame</source>
        <translation>마지막 프레임 유지</translation>
    </message>
    <message>
        <source>Black After Last Frame</source>
        <translation>마지막 프레임 뒤 블랙</translation>
    </message>
    <message>
        <source>Clear After Last Frame</source>
        <translation>마지막 프레임 뒤 지우기</translation>
    </message>
    <message>
        <source>Fade to Black</source>
        <translation>블랙으로 페이드</translation>
    </message>
    <message>
        <source>Fade to Clear</source>
        <translation>페이드하여 지우기</translation>
    </message>
    <message>
        <source>Remove from library</source>
        <translation>라이브러리에서 제거</translation>
    </message>
    <message>
        <source>Locate Missing File</source>
        <translation>없는 파일 찾기</translation>
    </message>
    <message>
        <source>Other missing files were also found in %1.</source>
        <translation>%1에서 다른 없는 파일도 찾았습니다.</translation>
    </message>
    <message>
        <source>New Playlist</source>
        <translation>새 재생목록</translation>
    </message>
    <message>
        <source>New Playlist Folder</source>
        <translation>새 재생목록 폴더</translation>
    </message>
    <message>
        <source>New Smart Playlist…</source>
        <translation>새 스마트 재생목록…</translation>
    </message>
    <message>
        <source>Untitled Folder</source>
        <translation>제목 없는 폴더</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>재생목록</translation>
    </message>
    <message>
        <source>New Smart Playlist</source>
        <translation>새 스마트 재생목록</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Delete “%1” and everything in it?</source>
        <translation>“%1”과(와) 그 안의 모든 것을 삭제할까요?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Smart Playlist Behavior</source>
        <translation>스마트 재생목록 동작</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>파일 위치 열기</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>폴더 변경…</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>폴더 변경</translation>
    </message>
    <message>
        <source>Play Through</source>
        <translation>이어서 재생</translation>
    </message>
    <message>
        <source>Off — wait for me</source>
        <translation>끔 — 직접 넘김</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>순서대로</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>무작위</translation>
    </message>
    <message>
        <source>Start Again After the Last</source>
        <translation>마지막 후 처음부터 다시</translation>
    </message>
    <message>
        <source>Show Each Picture For</source>
        <translation>그림당 표시 시간</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1초</translation>
    </message>
    <message>
        <source>Start Playing</source>
        <translation>재생 시작</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>재생 정지</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>이동 위치</translation>
    </message>
    <message>
        <source>Top Level</source>
        <translation>최상위</translation>
    </message>
    <message>
        <source>No Videos yet</source>
        <translation>아직 비디오가 없습니다</translation>
    </message>
    <message>
        <source>No Motions yet</source>
        <translation>아직 모션이 없습니다</translation>
    </message>
    <message>
        <source>No Audio yet</source>
        <translation>아직 오디오가 없습니다</translation>
    </message>
    <message>
        <source>No Slides yet</source>
        <translation>아직 슬라이드가 없습니다</translation>
    </message>
    <message>
        <source>No Photos yet</source>
        <translation>아직 사진이 없습니다</translation>
    </message>
    <message numerus="yes">
        <source>Reconnected %n files</source>
        <translation>
            <numerusform>파일 %n개를 다시 연결했습니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlists and folders inside it will be deleted too. The media stays in the library.</source>
        <translation>
            <numerusform>안에 있는 재생목록과 폴더 %n개도 함께 삭제됩니다. 미디어는 라이브러리에 남습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::MicProcessingSection</name>
    <message>
        <source>Microphone clean-up</source>
        <translation>마이크 정리</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>말</translation>
    </message>
    <message>
        <source>Singing</source>
        <translation>노래</translation>
    </message>
    <message>
        <source>Microphone preset</source>
        <translation>마이크 사전 설정</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Show detailed settings</source>
        <translation>자세한 설정 표시</translation>
    </message>
    <message>
        <source>High-pass</source>
        <translation>하이패스</translation>
    </message>
    <message>
        <source>High-pass frequency</source>
        <translation>하이패스 주파수</translation>
    </message>
    <message>
        <source>Noise suppression</source>
        <translation>잡음 억제</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>약하게</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>강하게</translation>
    </message>
    <message>
        <source>Noise gate</source>
        <translation>노이즈 게이트</translation>
    </message>
    <message>
        <source>Gate threshold</source>
        <translation>게이트 임계값</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>EQ</translation>
    </message>
    <message>
        <source>Low (120 Hz)</source>
        <translation>저음(120 Hz)</translation>
    </message>
    <message>
        <source>Mid (1 kHz)</source>
        <translation>중음(1 kHz)</translation>
    </message>
    <message>
        <source>High (8 kHz)</source>
        <translation>고음(8 kHz)</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>컴프레서</translation>
    </message>
    <message>
        <source>On the input only, before it joins QIV’s sound. Noise suppression adds 10 ms, which QIV takes off the sync offset.</source>
        <translation>이 입력에만 적용되며, QIV의 소리와 섞이기 전에 처리합니다. 잡음 억제는 10 ms를 더하지만 QIV가 동기 오프셋에서 빼 줍니다.</translation>
    </message>
    <message>
        <source>Hide detailed settings</source>
        <translation>자세한 설정 숨기기</translation>
    </message>
    <message>
        <source>Low rumble filter</source>
        <translation>저음 울림 필터</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>잡음 감소</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>게이트</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Gate open</source>
        <translation>게이트 열림</translation>
    </message>
    <message>
        <source>Gate closed</source>
        <translation>게이트 닫힘</translation>
    </message>
</context>
<context>
    <name>qiv::ModeVocabulary</name>
    <message>
        <source>Sermon</source>
        <translation>설교</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>강연</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>강의</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>대본</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>코너</translation>
    </message>
    <message>
        <source>End Service</source>
        <translation>예배 종료</translation>
    </message>
    <message>
        <source>End Event</source>
        <translation>행사 종료</translation>
    </message>
    <message>
        <source>End Lesson</source>
        <translation>수업 종료</translation>
    </message>
    <message>
        <source>End Show</source>
        <translation>공연 종료</translation>
    </message>
    <message>
        <source>End Episode</source>
        <translation>에피소드 종료</translation>
    </message>
    <message>
        <source>Hold / Resume Service</source>
        <translation>예배 보류 / 재개</translation>
    </message>
    <message>
        <source>Hold / Resume Event</source>
        <translation>행사 보류 / 재개</translation>
    </message>
    <message>
        <source>Hold / Resume Lesson</source>
        <translation>수업 보류 / 재개</translation>
    </message>
    <message>
        <source>Hold / Resume Show</source>
        <translation>공연 보류 / 재개</translation>
    </message>
    <message>
        <source>Hold / Resume Episode</source>
        <translation>에피소드 보류 / 재개</translation>
    </message>
    <message>
        <source>(end of service)</source>
        <translation>(예배 끝)</translation>
    </message>
    <message>
        <source>(end of event)</source>
        <translation>(행사 끝)</translation>
    </message>
    <message>
        <source>(end of lesson)</source>
        <translation>(수업 끝)</translation>
    </message>
    <message>
        <source>(end of show)</source>
        <translation>(공연 끝)</translation>
    </message>
    <message>
        <source>(end of episode)</source>
        <translation>(에피소드 끝)</translation>
    </message>
    <message>
        <source>End of the service plan</source>
        <translation>예배 순서 끝</translation>
    </message>
    <message>
        <source>End of the event plan</source>
        <translation>행사 순서 끝</translation>
    </message>
    <message>
        <source>End of the lesson plan</source>
        <translation>수업 계획 끝</translation>
    </message>
    <message>
        <source>End of the running order</source>
        <translation>진행 순서 끝</translation>
    </message>
    <message>
        <source>End of the rundown</source>
        <translation>큐시트 끝</translation>
    </message>
    <message>
        <source>NEW SERVICE PLAN</source>
        <translation>새 예배 순서</translation>
    </message>
    <message>
        <source>NEW EVENT PLAN</source>
        <translation>새 행사 순서</translation>
    </message>
    <message>
        <source>NEW LESSON PLAN</source>
        <translation>새 수업 계획</translation>
    </message>
    <message>
        <source>NEW RUNNING ORDER</source>
        <translation>새 진행 순서</translation>
    </message>
    <message>
        <source>NEW RUNDOWN</source>
        <translation>새 큐시트</translation>
    </message>
    <message>
        <source>e.g. Sunday Service</source>
        <translation>예: 주일 예배</translation>
    </message>
    <message>
        <source>e.g. Annual Conference</source>
        <translation>예: 연례 컨퍼런스</translation>
    </message>
    <message>
        <source>e.g. Biology 101 — Week 3</source>
        <translation>예: 생물학 101 — 3주차</translation>
    </message>
    <message>
        <source>e.g. Opening Night</source>
        <translation>예: 개막 공연</translation>
    </message>
    <message>
        <source>e.g. Episode 12</source>
        <translation>예: 12화</translation>
    </message>
    <message>
        <source>Optional label (e.g. Sermon)</source>
        <translation>선택 레이블(예: 설교)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Keynote)</source>
        <translation>선택 레이블(예: 기조연설)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Lecture)</source>
        <translation>선택 레이블(예: 강의)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Act One)</source>
        <translation>선택 레이블(예: 1막)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Interview)</source>
        <translation>선택 레이블(예: 인터뷰)</translation>
    </message>
    <message>
        <source>e.g. Pastor John Mensah</source>
        <translation>예: John Mensah 목사</translation>
    </message>
    <message>
        <source>e.g. Dr. Ada Okafor</source>
        <translation>예: Ada Okafor 박사</translation>
    </message>
    <message>
        <source>e.g. Ms. Clara Jensen</source>
        <translation>예: Clara Jensen 선생님</translation>
    </message>
    <message>
        <source>e.g. Lady Macbeth</source>
        <translation>예: 맥베스 부인</translation>
    </message>
    <message>
        <source>e.g. Samuel Adeyemi</source>
        <translation>예: Samuel Adeyemi</translation>
    </message>
    <message>
        <source>e.g. Senior Pastor, Grace Chapel</source>
        <translation>예: 담임목사, 은혜교회</translation>
    </message>
    <message>
        <source>e.g. Chief Executive, Northwind Ltd</source>
        <translation>예: 대표이사, Northwind Ltd</translation>
    </message>
    <message>
        <source>e.g. Science Teacher, Hillside School</source>
        <translation>예: 과학 교사, 힐사이드 학교</translation>
    </message>
    <message>
        <source>e.g. Played by Maria Lindqvist</source>
        <translation>예: Maria Lindqvist 분</translation>
    </message>
    <message>
        <source>e.g. Founder, Brightwave Studio</source>
        <translation>예: 설립자, Brightwave Studio</translation>
    </message>
    <message>
        <source>Also add to current service</source>
        <translation>현재 예배에도 추가</translation>
    </message>
    <message>
        <source>Also add to current event</source>
        <translation>현재 행사에도 추가</translation>
    </message>
    <message>
        <source>Also add to current lesson</source>
        <translation>현재 수업에도 추가</translation>
    </message>
    <message>
        <source>Also add to current show</source>
        <translation>현재 공연에도 추가</translation>
    </message>
    <message>
        <source>Also add to current episode</source>
        <translation>현재 에피소드에도 추가</translation>
    </message>
    <message>
        <source>Take the order of service live from the top and auto-advance through it</source>
        <translation>예배 순서를 처음부터 송출하고 자동으로 넘깁니다</translation>
    </message>
    <message>
        <source>Take the event plan live from the top and auto-advance through it</source>
        <translation>행사 순서를 처음부터 송출하고 자동으로 넘깁니다</translation>
    </message>
    <message>
        <source>Take the lesson plan live from the top and auto-advance through it</source>
        <translation>수업 계획을 처음부터 송출하고 자동으로 넘깁니다</translation>
    </message>
    <message>
        <source>Take the running order live from the top and auto-advance through it</source>
        <translation>진행 순서를 처음부터 송출하고 자동으로 넘깁니다</translation>
    </message>
    <message>
        <source>Take the rundown live from the top and auto-advance through it</source>
        <translation>큐시트를 처음부터 송출하고 자동으로 넘깁니다</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>정한 시각에 QIV가 이 예배 순서를 자동으로 방송 시작합니다.</translation>
    </message>
    <message>
        <source>QIV will take this event plan On Air automatically at the chosen time.</source>
        <translation>정한 시각에 QIV가 이 행사 순서를 자동으로 방송 시작합니다.</translation>
    </message>
    <message>
        <source>QIV will take this lesson plan On Air automatically at the chosen time.</source>
        <translation>정한 시각에 QIV가 이 수업 계획을 자동으로 방송 시작합니다.</translation>
    </message>
    <message>
        <source>QIV will take this running order On Air automatically at the chosen time.</source>
        <translation>정한 시각에 QIV가 이 진행 순서를 자동으로 방송 시작합니다.</translation>
    </message>
    <message>
        <source>QIV will take this rundown On Air automatically at the chosen time.</source>
        <translation>정한 시각에 QIV가 이 큐시트를 자동으로 방송 시작합니다.</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>교회</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>행사</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>교육</translation>
    </message>
    <message>
        <source>Stage (theatre)</source>
        <translation>무대(연극)</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>방송</translation>
    </message>
</context>
<context>
    <name>qiv::NdiSender</name>
    <message>
        <source>NDI runtime not found — install NDI, then relaunch QIV.</source>
        <translation>NDI 런타임을 찾을 수 없음 — NDI를 설치한 뒤 QIV를 다시 실행하세요.</translation>
    </message>
    <message>
        <source>NDI sender could not be created.</source>
        <translation>NDI 송신기를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>NDI sender did not stop cleanly; left running to avoid a crash.</source>
        <translation>NDI 송신기가 깨끗하게 멈추지 않았습니다. 충돌을 피하려고 계속 실행해 둡니다.</translation>
    </message>
</context>
<context>
    <name>qiv::ObjectCanvasWidget</name>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>도형</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Jordan Ellis</source>
        <translation>Jordan Ellis</translation>
    </message>
    <message>
        <source>Senior Pastor</source>
        <translation>담임목사</translation>
    </message>
    <message>
        <source>Welcome Home</source>
        <translation>환영합니다</translation>
    </message>
    <message>
        <source>Sunday Service · 10 am</source>
        <translation>주일 예배 · 오전 10시</translation>
    </message>
    <message>
        <source>Love God</source>
        <translation>하나님을 사랑하고</translation>
    </message>
    <message>
        <source>Love people</source>
        <translation>사람을 사랑하고</translation>
    </message>
    <message>
        <source>Serve the city</source>
        <translation>도시를 섬기자</translation>
    </message>
    <message>
        <source>Do all the good you can, by all the means you can.</source>
        <translation>할 수 있는 모든 선을, 할 수 있는 모든 방법으로.</translation>
    </message>
    <message>
        <source>Join us after the service for food and friends.</source>
        <translation>예배 후 식사와 교제의 시간에 함께해 주세요.</translation>
    </message>
    <message>
        <source>Sunday · 4 pm · Hall B</source>
        <translation>주일 · 오후 4시 · B홀</translation>
    </message>
    <message>
        <source>Thank you for serving</source>
        <translation>섬겨 주셔서 감사합니다</translation>
    </message>
    <message>
        <source>Verse 1</source>
        <translation>1절</translation>
    </message>
    <message>
        <source>Amazing grace, how sweet the sound</source>
        <translation>나 같은 죄인 살리신</translation>
    </message>
    <message>
        <source>That saved a wretch like me</source>
        <translation>주 은혜 놀라워</translation>
    </message>
    <message>
        <source>I once was lost, but now am found</source>
        <translation>잃었던 생명 찾았고</translation>
    </message>
    <message>
        <source>For God so loved the world, that he gave his only begotten Son…</source>
        <translation>하나님이 세상을 이처럼 사랑하사 독생자를 주셨으니……</translation>
    </message>
</context>
<context>
    <name>qiv::OnboardingDialog</name>
    <message>
        <source>Welcome to QIV Vavozarar</source>
        <translation>QIV Vavozarar에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>QIV runs your service — songs, scripture, and sermon — on the audience and stage screens, and can FOLLOW along on its own by listening. This quick tour covers the dashboard&apos;s main areas. You can reopen it any time from Help → Welcome Tour.</source>
        <translation>QIV는 예배 — 찬양, 말씀, 설교 — 를 회중 화면과 무대 화면에 띄우고, 들으면서 스스로 ‘따라가기’도 할 수 있습니다. 이 짧은 둘러보기에서 대시보드의 주요 영역을 소개합니다. 언제든 도움말 → 환영 둘러보기에서 다시 열 수 있습니다.</translation>
    </message>
    <message>
        <source>Press Ctrl+K any time to open the command palette.</source>
        <translation>언제든 Ctrl+K를 누르면 명령 팔레트가 열립니다.</translation>
    </message>
    <message>
        <source>Library &amp; service plan</source>
        <translation>라이브러리 &amp; 예배 순서</translation>
    </message>
    <message>
        <source>The left rail is your LIBRARY of songs and scripture. Drag an item — or click the + — to add it to the CUE PLAN (your run sheet, top to bottom). Make a new song with paste-the-lyrics (File → New Song); QIV auto-splits it into Verse / Chorus / Bridge.</source>
        <translation>왼쪽 레일은 찬양과 말씀의 ‘라이브러리’입니다. 항목을 끌어오거나 +를 클릭하면 ‘순서표’(위에서 아래로 진행표)에 추가됩니다. 가사를 붙여넣어 새 곡을 만들면(파일 → 새 곡) QIV가 절 / 후렴 / 브리지로 자동으로 나눕니다.</translation>
    </message>
    <message>
        <source>Right-click a library song to Edit it, or Import ChordPro / ProRevozoruv / CCLI / QIV V1.</source>
        <translation>라이브러리의 곡을 오른쪽 클릭하면 편집하거나 ChordPro / ProRevozoruv / CCLI / QIV V1에서 가져올 수 있습니다.</translation>
    </message>
    <message>
        <source>Going live</source>
        <translation>송출하기</translation>
    </message>
    <message>
        <source>Single-click a cue or a slide tile to take it LIVE to the audience instantly. The big PROGRAM monitor on the right shows exactly what the congregation sees. Use CLEAR / BLACK to cut a screen, and AUD / STG to enable each output.</source>
        <translation>큐나 슬라이드 타일을 한 번 클릭하면 바로 회중에게 ‘라이브’로 송출됩니다. 오른쪽의 큰 ‘프로그램’ 모니터가 회중이 보는 화면을 그대로 보여 줍니다. ‘지우기 / 블랙’으로 화면을 끄고, ‘회중 / 무대’로 각 출력을 켭니다.</translation>
    </message>
    <message>
        <source>The program monitor, NDI feed and recording all mirror the audience theme — what you see is what they get.</source>
        <translation>프로그램 모니터, NDI 출력, 녹화는 모두 회중 테마와 같습니다 — 보이는 그대로 나갑니다.</translation>
    </message>
    <message>
        <source>AI auto-follow</source>
        <translation>AI 자동 따라가기</translation>
    </message>
    <message>
        <source>Press LISTENING to start detection. QIV transcribes the mic and follows along: it matches sung LYRICS to your songs and advances slides, and detects Bible references the moment they&apos;re spoken. It listens on this computer with the built-in English model, or with a Whisper model placed in the models folder; Detection settings name the engine and offer Deepgram (cloud).</source>
        <translation>‘듣는 중’을 누르면 인식이 시작됩니다. QIV가 마이크를 받아쓰며 따라갑니다: 부르는 ‘가사’를 곡과 맞춰 슬라이드를 넘기고, 성경 구절을 말하는 순간 알아챕니다. 이 컴퓨터에서 내장 영어 모델이나 models 폴더에 넣은 Whisper 모델로 듣습니다. 인식 설정에 엔진 이름이 나오고 Deepgram(클라우드)도 고를 수 있습니다.</translation>
    </message>
    <message>
        <source>Auto mode handles both songs and scripture; switch to SONG or BIBLE to focus one.</source>
        <translation>자동 모드는 곡과 말씀을 모두 다룹니다. 하나에 집중하려면 ‘곡’이나 ‘성경’으로 바꾸세요.</translation>
    </message>
    <message>
        <source>Acoustic song ID + tap-to-learn</source>
        <translation>소리로 곡 식별 + 탭으로 학습</translation>
    </message>
    <message>
        <source>In Detection settings → Song Bank, add your own recordings so QIV recognizes a song by sound (great for original and studio tracks). To make slides follow one precisely, right-click the song → Learn Timing, play the recording, and tap once at each slide — it then follows itself on playback.</source>
        <translation>인식 설정 → 곡 보관함에 직접 가진 녹음을 추가하면 QIV가 소리로 곡을 알아봅니다(자작곡과 스튜디오 음원에 좋음). 슬라이드가 정확히 따라가게 하려면 곡을 오른쪽 클릭 → 타이밍 학습을 고르고, 녹음을 재생하며 슬라이드마다 한 번씩 탭하세요 — 그다음부터는 재생에 맞춰 스스로 넘어갑니다.</translation>
    </message>
    <message>
        <source>Live band singing? Lyric-following handles that automatically — no timing needed.</source>
        <translation>밴드가 직접 부르나요? 가사 따라가기가 자동으로 처리합니다 — 타이밍이 필요 없습니다.</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>말씀</translation>
    </message>
    <message>
        <source>Say a reference (&quot;John 3:16&quot;) and it displays; say &quot;verse 10, verse 11&quot; and it advances within the chapter. The BIBLE tab has search, passages and multiple translations.</source>
        <translation>구절(“John 3:16”)을 말하면 표시되고, “verse 10, verse 11”이라고 하면 장 안에서 넘어갑니다. 성경 탭에는 검색, 본문, 여러 번역본이 있습니다.</translation>
    </message>
    <message>
        <source>Settings → auto-program lets confident references display without a confirm tap.</source>
        <translation>설정 → 자동 송출을 켜면 확실한 구절은 확인 탭 없이 표시됩니다.</translation>
    </message>
    <message>
        <source>Themes &amp; looks</source>
        <translation>테마 &amp; 룩</translation>
    </message>
    <message>
        <source>Style the audience output in THEME / LOOKS — fonts, colors, backgrounds, alignment — per content type (lyrics vs scripture). A cue can carry its own theme. Right-click the program monitor to pick a neutral backdrop just for your monitor.</source>
        <translation>회중 출력의 스타일은 테마 / 룩에서 정합니다 — 글꼴, 색, 배경, 정렬 — 콘텐츠 종류(가사, 말씀)별로. 큐마다 자체 테마를 둘 수 있습니다. 프로그램 모니터를 오른쪽 클릭하면 내 모니터에만 쓸 무난한 배경을 고를 수 있습니다.</translation>
    </message>
    <message>
        <source>Looks let you switch a whole visual scene (theme + layers) with one click.</source>
        <translation>룩을 쓰면 화면 구성 전체(테마 + 레이어)를 클릭 한 번으로 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Record &amp; AI sermon notes</source>
        <translation>녹화 &amp; AI 설교 노트</translation>
    </message>
    <message>
        <source>REC captures the sermon: the words, a chapter mark for each cue, and the audio as a WAV from the listening microphone (REC starts listening if it&apos;s off). Right-click REC for &apos;Transcript only&apos; if you don&apos;t need the audio. Afterwards, Past Recordings can export the transcript (TXT/SRT) and generate AI SERMON NOTES — theme, key scriptures, main points and summary — saved as a text file.</source>
        <translation>‘녹화’는 설교를 기록합니다: 말, 큐마다의 챕터 표시, 듣기용 마이크의 오디오(WAV)(듣기가 꺼져 있으면 ‘녹화’가 켭니다). 오디오가 필요 없으면 ‘녹화’를 오른쪽 클릭해 ‘받아쓰기만’을 고르세요. 나중에 ‘지난 녹화’에서 받아쓰기(TXT/SRT)를 내보내고 AI 설교 노트 — 주제, 핵심 구절, 요점, 요약 — 를 만들어 텍스트 파일로 저장할 수 있습니다.</translation>
    </message>
    <message>
        <source>The transcript is captured whenever detection is running during a recording.</source>
        <translation>녹화 중 인식이 켜져 있으면 받아쓰기도 기록됩니다.</translation>
    </message>
    <message>
        <source>Outputs, NDI &amp; streaming</source>
        <translation>출력, NDI &amp; 방송</translation>
    </message>
    <message>
        <source>In Screen Setup, map physical displays to outputs (audience / stage). QIV can send the program as NDI to OBS/vMix, record or stream it via RTMP, and take camera / DeckLink SDI / NDI as a video input. Download optional models and Bible packs from Extras Download.</source>
        <translation>화면 설정에서 실제 디스플레이를 출력(회중 / 무대)에 지정합니다. QIV는 프로그램을 NDI로 OBS/vMix에 보내고, RTMP로 녹화하거나 방송하며, 카메라 / DeckLink SDI / NDI를 비디오 입력으로 받을 수 있습니다. 추가 모델과 성경 팩은 ‘추가 콘텐츠 다운로드’에서 받으세요.</translation>
    </message>
    <message>
        <source>No second monitor? Disable an output and QIV previews it internally so you can rehearse.</source>
        <translation>두 번째 모니터가 없나요? 출력을 끄면 QIV가 내부에서 미리 보여 주어 리허설할 수 있습니다.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>qiv::OpenSourceLicensesDialog</name>
    <message>
        <source>Open Source Licenses</source>
        <translation>오픈 소스 라이선스</translation>
    </message>
    <message>
        <source>QIV Vavozarar includes the following third-party software.</source>
        <translation>QIV Vavozarar에는 다음 타사 소프트웨어가 포함되어 있습니다.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>The licence notices are missing from this copy of QIV Vavozarar — reinstall it to restore them.</source>
        <translation>이 QIV Vavozarar에 라이선스 고지가 없습니다. 다시 설치하여 복원하세요.</translation>
    </message>
</context>
<context>
    <name>qiv::OperatorVoiceController</name>
    <message>
        <source>Voice commands need on-device Whisper, which this build doesn&apos;t include.</source>
        <translation>음성 명령에는 이 컴퓨터의 Whisper가 필요한데, 이 빌드에는 포함되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Voice commands need a Whisper model. Choose one in Detection Settings.</source>
        <translation>음성 명령에는 Whisper 모델이 필요합니다. 인식 설정에서 고르세요.</translation>
    </message>
    <message>
        <source>The voice-command model could not be loaded.</source>
        <translation>음성 명령 모델을 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>음성 명령용 마이크를 열 수 없습니다. 마이크가 연결되어 있고 인식 설정에서 선택되어 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>Heard:</source>
        <translation>들은 말:</translation>
    </message>
</context>
<context>
    <name>qiv::OutputKindLabel</name>
    <message>
        <source>not connected</source>
        <translation>연결 안 됨</translation>
    </message>
</context>
<context>
    <name>qiv::OutputPanel</name>
    <message>
        <source>Watch what any screen is sending out. Watching never changes what is live or streamed.</source>
        <translation>각 화면이 무엇을 내보내는지 봅니다. 보기만 해서는 송출이나 방송 내용이 바뀌지 않습니다.</translation>
    </message>
    <message>
        <source>TIMERS</source>
        <translation>타이머</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>매크로</translation>
    </message>
    <message>
        <source>LANES</source>
        <translation>레인</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>구역</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>큐</translation>
    </message>
    <message>
        <source>SHOW</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>블랙</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Stop showing any content — clears slide, media, blanks, and quick screen.</source>
        <translation>모든 표시를 멈춥니다 — 슬라이드, 미디어, 블랙, 빠른 화면을 지웁니다.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>라이브</translation>
    </message>
    <message>
        <source>TAKE</source>
        <translation>송출</translation>
    </message>
    <message>
        <source>Advance to next slide (→)</source>
        <translation>다음 슬라이드로(→)</translation>
    </message>
    <message>
        <source>CLEAR TARGETS</source>
        <translation>대상 지우기</translation>
    </message>
    <message>
        <source>LAYERS</source>
        <translation>레이어</translation>
    </message>
    <message>
        <source>TXT</source>
        <translation>글자</translation>
    </message>
    <message>
        <source>Hide the slide text on the target output(s). Click again to restore.</source>
        <translation>대상 출력의 슬라이드 글자를 숨깁니다. 다시 클릭하면 복원합니다.</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>미디어</translation>
    </message>
    <message>
        <source>Clear the media/video layer on the target output(s). Click again to restore.</source>
        <translation>대상 출력의 미디어/동영상 레이어를 지웁니다. 다시 클릭하면 복원합니다.</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>자막</translation>
    </message>
    <message>
        <source>Hide the lower third. Click again to bring it back.</source>
        <translation>하단 자막을 숨깁니다. 다시 클릭하면 다시 표시합니다.</translation>
    </message>
    <message>
        <source>ALL CLR</source>
        <translation>전체 지우기</translation>
    </message>
    <message>
        <source>Clear all content layers at once (slide, media, video, lower third, messages). Tap again to restore.</source>
        <translation>모든 콘텐츠 레이어(슬라이드, 미디어, 동영상, 하단 자막, 메시지)를 한 번에 지웁니다. 다시 누르면 복원합니다.</translation>
    </message>
    <message>
        <source>RESTORE</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>Hard-disable every %1 output (closes its window). Distinct from CLEAR/BLACK which just blanks the lane.</source>
        <translation>%1 출력을 모두 완전히 끕니다(창을 닫음). 레인만 검게 하는 ‘지우기/블랙’과는 다릅니다.</translation>
    </message>
    <message>
        <source>Select a song cue to edit lyric presentation.</source>
        <translation>가사 표시를 편집하려면 곡 큐를 고르세요.</translation>
    </message>
    <message>
        <source>LYRICS</source>
        <translation>가사</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Lines per second. 0 leaves it on auto (matcher-driven).</source>
        <translation>초당 줄 수. 0이면 자동(맞추기에 따름).</translation>
    </message>
    <message>
        <source>Save current state</source>
        <translation>현재 상태 저장</translation>
    </message>
    <message>
        <source>Capture cursor + look + blank + lane state as a new scene group</source>
        <translation>커서 + 룩 + 블랙 + 레인 상태를 새 장면 그룹으로 저장</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>장면 이름</translation>
    </message>
    <message>
        <source>No scene groups defined. Use “Save current state” to capture the live cursor, look, blank, and lane state into a new scene group.</source>
        <translation>장면 그룹이 없습니다. ‘현재 상태 저장’으로 송출 커서, 룩, 블랙, 레인 상태를 새 장면 그룹으로 저장하세요.</translation>
    </message>
    <message>
        <source>ROUTE</source>
        <translation>보낼 곳</translation>
    </message>
    <message>
        <source>Broadcast to every output (audience + stage)</source>
        <translation>모든 출력으로 보내기(회중 + 무대)</translation>
    </message>
    <message>
        <source>Stage display only — operator → speaker channel</source>
        <translation>무대 모니터만 — 운영자 → 강사 전달</translation>
    </message>
    <message>
        <source>Audience only — ticker/announcement on the projector</source>
        <translation>회중만 — 프로젝터에 자막/광고</translation>
    </message>
    <message>
        <source>Type a quick screen message…</source>
        <translation>빠른 화면 메시지 입력…</translation>
    </message>
    <message>
        <source>Save current message as a preset</source>
        <translation>현재 메시지를 사전 설정으로 저장</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>사전 설정 이름</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Quick Screen is live</source>
        <translation>빠른 화면 송출 중</translation>
    </message>
    <message>
        <source>PRESETS</source>
        <translation>사전 설정</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>사전 설정 삭제</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>최근</translation>
    </message>
    <message>
        <source>CLEAR ALL</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>대기</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(비어 있음)</translation>
    </message>
    <message>
        <source>PROGRAM</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <source>SPEAKER TIMER</source>
        <translation>강사 타이머</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>타이머 정지</translation>
    </message>
    <message>
        <source>START SPEAKER TIMER</source>
        <translation>강사 타이머 시작</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>m</source>
        <translation>분</translation>
    </message>
    <message>
        <source>s</source>
        <translation>초</translation>
    </message>
    <message>
        <source>START</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>TIMER DISPLAY</source>
        <translation>타이머 표시</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>TIME-UP</source>
        <translation>시간 종료</translation>
    </message>
    <message>
        <source>TIME UP</source>
        <translation>시간 종료</translation>
    </message>
    <message>
        <source>ROUTE %1</source>
        <translation>보낼 곳 %1</translation>
    </message>
    <message>
        <source>CURRENT CUE — AUTO-ADVANCING IN</source>
        <translation>현재 큐 — 자동 넘김까지</translation>
    </message>
    <message>
        <source>CURRENT CUE — manual advance only</source>
        <translation>현재 큐 — 수동 넘김만</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>송출 중인 큐 없음</translation>
    </message>
    <message>
        <source>No cues with auto-advance set. Add one in the cue editor (per-cue &quot;Auto Advance&quot; seconds).</source>
        <translation>자동 넘김이 설정된 큐가 없습니다. 큐 편집기에서 추가하세요(큐마다 ‘자동 넘김’ 초).</translation>
    </message>
    <message>
        <source>AUTO-ADVANCE CUES</source>
        <translation>자동 넘김 큐</translation>
    </message>
    <message>
        <source>TRANSCRIPT</source>
        <translation>받아쓰기</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>RE-ID</source>
        <translation>다시 식별</translation>
    </message>
    <message>
        <source>TRANSCRIPT IDLE</source>
        <translation>받아쓰기 대기</translation>
    </message>
    <message>
        <source>Start detection to see live transcription</source>
        <translation>인식을 시작하면 실시간 받아쓰기가 보입니다</translation>
    </message>
    <message>
        <source>Sermon outline, scripture references, key points…</source>
        <translation>설교 개요, 성경 구절, 요점…</translation>
    </message>
    <message>
        <source>Operator scratchpad — pre-service reminders, cue tweaks, audio notes…</source>
        <translation>운영자 메모장 — 예배 전 확인 사항, 큐 조정, 음향 메모…</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>마이크 끊김</translation>
    </message>
    <message>
        <source>TRANSCRIPT LIVE</source>
        <translation>실시간 받아쓰기</translation>
    </message>
    <message>
        <source>The detection microphone is gone. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>인식용 마이크가 없어졌습니다. 다시 연결될 때까지 QIV는 아무것도 듣지 못합니다. ‘정지’를 누르면 듣기를 끝냅니다.</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>듣는 중…</translation>
    </message>
    <message>
        <source>Play / pause (Space)</source>
        <translation>재생 / 일시정지(스페이스)</translation>
    </message>
    <message>
        <source>Drag to scrub the live video</source>
        <translation>끌어서 라이브 영상 위치 이동</translation>
    </message>
    <message>
        <source>Output volume — click to set. This shows the volume, not the signal level.</source>
        <translation>출력 음량 — 클릭해서 설정. 신호 레벨이 아니라 음량을 보여 줍니다.</translation>
    </message>
    <message>
        <source>Loop this video</source>
        <translation>이 동영상 반복</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>음소거 / 음소거 해제</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1 레벨</translation>
    </message>
    <message>
        <source>No zones yet. Open Venues (Ctrl+Shift+V), Initialize a room model, Add Zone, then Switch to this venue.</source>
        <translation>아직 구역이 없습니다. 장소(Ctrl+Shift+V)를 열고, 공간 모델을 초기화하고, 구역을 추가한 다음 이 장소로 전환하세요.</translation>
    </message>
    <message>
        <source>Slide cuts</source>
        <translation>슬라이드 전환</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>스크롤</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>소리 없음</translation>
    </message>
    <message numerus="yes">
        <source>Trigger %n action(s)</source>
        <translation>
            <numerusform>동작 %n개 실행</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>영역 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PastRecordingsDialog</name>
    <message>
        <source>Past Recordings</source>
        <translation>지난 녹화</translation>
    </message>
    <message>
        <source>PAST RECORDINGS</source>
        <translation>지난 녹화</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>No recordings yet.</source>
        <translation>아직 녹화가 없습니다.</translation>
    </message>
    <message>
        <source>Hit the REC button in the toolbar to start one.</source>
        <translation>도구 막대의 ‘녹화’ 버튼을 누르면 시작합니다.</translation>
    </message>
    <message>
        <source>No transcript — run detection while recording to capture it.</source>
        <translation>받아쓰기 없음 — 녹화 중 인식을 켜면 기록됩니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n chapter(s)</source>
        <translation>
            <numerusform>챕터 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transcript line(s)</source>
        <translation>
            <numerusform>받아쓰기 %n줄</numerusform>
        </translation>
    </message>
    <message>
        <source>Show the audio in the file manager</source>
        <translation>파일 관리자에서 오디오 보기</translation>
    </message>
    <message>
        <source>Transcript-only — no audio file.</source>
        <translation>받아쓰기만 — 오디오 파일 없음.</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>자막</translation>
    </message>
    <message>
        <source>Export chapter markers as SRT / VTT.</source>
        <translation>챕터 표시를 SRT / VTT로 내보냅니다.</translation>
    </message>
    <message>
        <source>No chapter markers — captions would be empty.</source>
        <translation>챕터 표시가 없음 — 자막이 비게 됩니다.</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>받아쓰기</translation>
    </message>
    <message>
        <source>Export the full spoken transcript as TXT + SRT.</source>
        <translation>말한 내용 전체의 받아쓰기를 TXT + SRT로 내보냅니다.</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>쓰는 중…</translation>
    </message>
    <message>
        <source>AI Notes</source>
        <translation>AI 노트</translation>
    </message>
    <message>
        <source>Generate structured sermon notes from the transcript with AI, saved as a .txt.</source>
        <translation>받아쓰기로 AI가 정리된 설교 노트를 만들어 .txt로 저장합니다.</translation>
    </message>
    <message>
        <source>Export Recording Captions</source>
        <translation>녹화 자막 내보내기</translation>
    </message>
    <message>
        <source>SubRip captions (*.srt);;WebVTT captions (*.vtt)</source>
        <translation>SubRip 자막 (*.srt);;WebVTT 자막 (*.vtt)</translation>
    </message>
    <message>
        <source>Captions saved</source>
        <translation>자막 저장됨</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1.</source>
        <translation>%1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write the transcript files.</source>
        <translation>받아쓰기 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Transcript saved</source>
        <translation>받아쓰기 저장됨</translation>
    </message>
    <message>
        <source>Recording has no captured transcript. Run detection while recording to capture it.</source>
        <translation>이 녹화에는 기록된 받아쓰기가 없습니다. 녹화 중 인식을 켜면 기록됩니다.</translation>
    </message>
    <message>
        <source>Sign in to your QIV account to make AI sermon notes.</source>
        <translation>AI 설교 노트를 만들려면 QIV 계정에 로그인하세요.</translation>
    </message>
    <message>
        <source>The recording is too short to make notes from.</source>
        <translation>녹화가 너무 짧아 노트를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Sign out and sign in again to refresh your QIV account.</source>
        <translation>QIV 계정을 새로 고치려면 로그아웃한 뒤 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make sermon notes. Check your internet connection and try again.</source>
        <translation>설교 노트를 만들 수 없습니다. 인터넷 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Something in this recording looked like an instruction to the AI, so the QIV service refused it. If it was ordinary speech, please tell QIV support.</source>
        <translation>이 녹화에 AI에게 내리는 지시처럼 보이는 내용이 있어 QIV 서비스가 거부했습니다. 평범한 말이었다면 QIV 지원팀에 알려 주세요.</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make notes right now. Try again in a moment.</source>
        <translation>지금은 QIV 서비스가 노트를 만들 수 없습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>SERMON NOTES — %1</source>
        <translation>설교 노트 — %1</translation>
    </message>
    <message>
        <source>Generated by QIV from the recorded transcript.</source>
        <translation>녹화된 받아쓰기로 QIV가 만들었습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save sermon notes: %1</source>
        <translation>설교 노트를 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Sermon notes saved</source>
        <translation>설교 노트 저장됨</translation>
    </message>
</context>
<context>
    <name>qiv::PixabayBrowserDialog</name>
    <message>
        <source>Stock Media</source>
        <translation>스톡 미디어</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Search or pick a category.</source>
        <translation>검색하거나 분류를 고르세요.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Pixabay: %1</source>
        <translation>Pixabay: %1</translation>
    </message>
    <message>
        <source>Added to media library: %1</source>
        <translation>미디어 라이브러리에 추가함: %1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>검색 중…</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>결과 없음.</translation>
    </message>
    <message>
        <source>Can&apos;t create %1</source>
        <translation>%1을(를) 만들 수 없습니다</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>%1에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>다운로드 중…</translation>
    </message>
    <message>
        <source>STOCK MEDIA · PIXABAY</source>
        <translation>스톡 미디어 · PIXABAY</translation>
    </message>
    <message>
        <source>Stock media needs a Pixabay API key. Add it as %1 (or the QIV_PIXABAY_KEY env var) — get a free key at %2.</source>
        <translation>스톡 미디어에는 Pixabay API 키가 필요합니다. %1(으)로 추가하세요(또는 환경 변수 QIV_PIXABAY_KEY). 무료 키는 %2에서 받을 수 있습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n results — click to add to the media library.</source>
        <translation>
            <numerusform>결과 %n개 — 클릭하면 미디어 라이브러리에 추가됩니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PlanningCenterDialog</name>
    <message>
        <source>Import from Planning Center</source>
        <translation>Planning Center에서 가져오기</translation>
    </message>
    <message>
        <source>Pull a plan&apos;s order of service in as cues. Read-only — nothing is written back to Planning Center.</source>
        <translation>계획의 예배 순서를 큐로 가져옵니다. 읽기 전용 — Planning Center에는 아무것도 다시 쓰지 않습니다.</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>Planning Center에 연결됨</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>Connect Planning Center</source>
        <translation>Planning Center 연결</translation>
    </message>
    <message>
        <source>Sign in with Planning Center in your browser, then return to QIV. Nothing is stored but a revocable access token.</source>
        <translation>브라우저에서 Planning Center에 로그인한 뒤 QIV로 돌아오세요. 취소할 수 있는 액세스 토큰 외에는 아무것도 저장하지 않습니다.</translation>
    </message>
    <message>
        <source>USE A PERSONAL ACCESS TOKEN INSTEAD</source>
        <translation>대신 개인 액세스 토큰 사용</translation>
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
        <translation>토큰 사용</translation>
    </message>
    <message>
        <source>Generate a token →</source>
        <translation>토큰 만들기 →</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>예배</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>순서</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Import Plan</source>
        <translation>계획 가져오기</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>연결 중…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>선택…</translation>
    </message>
    <message>
        <source>Loading plans…</source>
        <translation>계획 불러오는 중…</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>가져오는 중…</translation>
    </message>
    <message>
        <source>Waiting for the browser…</source>
        <translation>브라우저를 기다리는 중…</translation>
    </message>
    <message>
        <source>The App ID and Secret couldn&apos;t be kept on this computer.</source>
        <translation>App ID와 Secret을 이 컴퓨터에 보관할 수 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n service type(s)</source>
        <translation>
            <numerusform>예배 유형 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plan(s)</source>
        <translation>
            <numerusform>플랜 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n item(s) as a new plan.</source>
        <translation>
            <numerusform>항목 %n개를 새 플랜으로 가져왔습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PowerPointImporter</name>
    <message>
        <source>Couldn&apos;t open the .pptx.</source>
        <translation>.pptx를 열 수 없습니다.</translation>
    </message>
    <message>
        <source>No slides found in the .pptx.</source>
        <translation>.pptx에서 슬라이드를 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>Slide %1: %2</source>
        <translation>슬라이드 %1: %2</translation>
    </message>
</context>
<context>
    <name>qiv::PreachingManagerDialog</name>
    <message>
        <source>Preaching Manager</source>
        <translation>설교 관리자</translation>
    </message>
    <message>
        <source>PREACHING MANAGER</source>
        <translation>설교 관리자</translation>
    </message>
    <message>
        <source>OUTLINE</source>
        <translation>개요</translation>
    </message>
    <message>
        <source>AI ASSIST</source>
        <translation>AI 도우미</translation>
    </message>
    <message>
        <source>Outline, scripture references, key points. Saved to the presentation file.</source>
        <translation>개요, 성경 구절, 요점. 프레젠테이션 파일에 저장됩니다.</translation>
    </message>
    <message>
        <source>Anthropic-assisted outline expansion. Sends only what you type below; nothing else.</source>
        <translation>Anthropic의 도움으로 개요를 확장합니다. 아래에 입력한 내용만 보내고, 그 밖에는 아무것도 보내지 않습니다.</translation>
    </message>
    <message>
        <source>e.g. Hebrews 11:1-3</source>
        <translation>예: 히브리서 11:1-3</translation>
    </message>
    <message>
        <source>SCRIPTURE / TEXT</source>
        <translation>성경 / 본문</translation>
    </message>
    <message>
        <source>e.g. faith as confidence</source>
        <translation>예: 확신으로서의 믿음</translation>
    </message>
    <message>
        <source>ANGLE / THEME</source>
        <translation>관점 / 주제</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>생성</translation>
    </message>
    <message>
        <source>Append to outline</source>
        <translation>개요에 덧붙이기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>qiv::PreferencesDialog</name>
    <message numerus="yes">
        <source>%n chapter(s) from online Bibles are saved on this computer (%1).</source>
        <translation>
            <numerusform>온라인 성경의 장 %n개가 이 컴퓨터에 저장되어 있습니다(%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This deletes the %n chapter(s) (%1) saved from online Bibles such as NIV or ESV. Bibles that came with QIV or that you downloaded stay. A deleted chapter downloads again the next time you open it.</source>
        <translation>
            <numerusform>NIV나 ESV 같은 온라인 성경에서 저장한 장 %n개(%1)를 삭제합니다. QIV에 포함된 성경이나 직접 다운로드한 성경은 남습니다. 삭제한 장은 다음에 열 때 다시 다운로드됩니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Shared Library</source>
        <translation>공유 라이브러리</translation>
    </message>
    <message>
        <source>Each computer keeps its own screens and audio devices for a venue. Pictures and videos aren&apos;t shared yet: they stay on each computer.</source>
        <translation>각 컴퓨터는 장소마다 자체 화면과 오디오 장치를 유지합니다. 그림과 동영상은 아직 공유되지 않고 각 컴퓨터에 남습니다.</translation>
    </message>
    <message>
        <source>Sync this computer&apos;s library</source>
        <translation>이 컴퓨터의 라이브러리 동기화</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>지금 동기화</translation>
    </message>
    <message>
        <source>It never syncs during a service: it waits until the service ends.</source>
        <translation>예배 중에는 동기화하지 않고, 예배가 끝날 때까지 기다립니다.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>환경설정</translation>
    </message>
    <message>
        <source>PREFERENCES</source>
        <translation>환경설정</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>성경</translation>
    </message>
    <message>
        <source>ATEM</source>
        <translation>ATEM</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>인식</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Show advanced</source>
        <translation>고급 표시</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>qiv::PresentationDialog</name>
    <message>
        <source>Edit Presentation</source>
        <translation>프레젠테이션 편집</translation>
    </message>
    <message>
        <source>New Presentation</source>
        <translation>새 프레젠테이션</translation>
    </message>
    <message>
        <source>EDIT PRESENTATION</source>
        <translation>프레젠테이션 편집</translation>
    </message>
    <message>
        <source>NEW PRESENTATION</source>
        <translation>새 프레젠테이션</translation>
    </message>
    <message>
        <source>Updates Library + placed cues</source>
        <translation>라이브러리와 배치된 큐 업데이트</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>라이브러리에 저장됨</translation>
    </message>
    <message>
        <source>Presentation title</source>
        <translation>프레젠테이션 제목</translation>
    </message>
    <message>
        <source>Add Slide</source>
        <translation>슬라이드 추가</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>변경 사항 저장</translation>
    </message>
    <message>
        <source>Add Presentation</source>
        <translation>프레젠테이션 추가</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <source>Remove slide</source>
        <translation>슬라이드 제거</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>이 슬라이드는 그림입니다. 그림은 그대로 두고 발표자 노트를 추가할 수 있습니다.</translation>
    </message>
    <message>
        <source>Words on screen</source>
        <translation>화면에 표시할 글자</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>발표자 노트</translation>
    </message>
    <message>
        <source>SLIDE %1</source>
        <translation>슬라이드 %1</translation>
    </message>
</context>
<context>
    <name>qiv::PresetNames</name>
    <message>
        <source>Clean Text</source>
        <translation>깔끔한 텍스트</translation>
    </message>
    <message>
        <source>Solid Band</source>
        <translation>단색 띠</translation>
    </message>
    <message>
        <source>Gradient Fade</source>
        <translation>그라데이션 페이드</translation>
    </message>
    <message>
        <source>Parallel Lines</source>
        <translation>평행선</translation>
    </message>
    <message>
        <source>Rise &amp; Reveal</source>
        <translation>떠오르며 나타나기</translation>
    </message>
    <message>
        <source>Word by Word</source>
        <translation>단어별</translation>
    </message>
    <message>
        <source>Accent Wipe</source>
        <translation>강조 와이프</translation>
    </message>
    <message>
        <source>Lines Draw Out</source>
        <translation>선 뻗어 나가기</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>페이드 인</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>떠오르기</translation>
    </message>
    <message>
        <source>Drop in</source>
        <translation>떨어져 들어오기</translation>
    </message>
    <message>
        <source>Slide from left</source>
        <translation>왼쪽에서 밀기</translation>
    </message>
    <message>
        <source>Slide from right</source>
        <translation>오른쪽에서 밀기</translation>
    </message>
    <message>
        <source>Wipe right</source>
        <translation>오른쪽으로 와이프</translation>
    </message>
    <message>
        <source>Wipe left</source>
        <translation>왼쪽으로 와이프</translation>
    </message>
    <message>
        <source>Wipe up</source>
        <translation>위로 와이프</translation>
    </message>
    <message>
        <source>Wipe down</source>
        <translation>아래로 와이프</translation>
    </message>
    <message>
        <source>Emerge upward</source>
        <translation>위로 떠오르기</translation>
    </message>
    <message>
        <source>Emerge downward</source>
        <translation>아래로 떠오르기</translation>
    </message>
    <message>
        <source>Emerge rightward</source>
        <translation>오른쪽으로 떠오르기</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>팝</translation>
    </message>
    <message>
        <source>Grow from centre</source>
        <translation>가운데서 커지기</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>흐림에서 선명하게</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>페이드 아웃</translation>
    </message>
    <message>
        <source>Drop away</source>
        <translation>떨어져 사라지기</translation>
    </message>
    <message>
        <source>Rise away</source>
        <translation>올라가 사라지기</translation>
    </message>
    <message>
        <source>Slide to left</source>
        <translation>왼쪽으로 밀기</translation>
    </message>
    <message>
        <source>Slide to right</source>
        <translation>오른쪽으로 밀기</translation>
    </message>
    <message>
        <source>Sink downward</source>
        <translation>아래로 가라앉기</translation>
    </message>
    <message>
        <source>Sink upward</source>
        <translation>위로 가라앉기</translation>
    </message>
    <message>
        <source>Sink leftward</source>
        <translation>왼쪽으로 가라앉기</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>작아지기</translation>
    </message>
    <message>
        <source>Blur out</source>
        <translation>흐리게 사라지기</translation>
    </message>
    <message>
        <source>Reference Tab</source>
        <translation>참조 탭</translation>
    </message>
    <message>
        <source>Quote Card</source>
        <translation>인용 카드</translation>
    </message>
    <message>
        <source>Wide Band</source>
        <translation>넓은 띠</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>미니멀</translation>
    </message>
    <message>
        <source>Tab Drop</source>
        <translation>탭 드롭</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>타자기</translation>
    </message>
    <message>
        <source>Ribbon Unfold</source>
        <translation>리본 펼치기</translation>
    </message>
    <message>
        <source>Reference First</source>
        <translation>참조 먼저</translation>
    </message>
    <message>
        <source>Classic Bar</source>
        <translation>클래식 바</translation>
    </message>
    <message>
        <source>Full-Width Band</source>
        <translation>전체 너비 띠</translation>
    </message>
    <message>
        <source>Name Bug</source>
        <translation>이름표</translation>
    </message>
    <message>
        <source>Centered Card</source>
        <translation>가운데 카드</translation>
    </message>
    <message>
        <source>Wipe Bar</source>
        <translation>와이프 바</translation>
    </message>
    <message>
        <source>Line Draw</source>
        <translation>선 그리기</translation>
    </message>
    <message>
        <source>Split Bar</source>
        <translation>분할 바</translation>
    </message>
    <message>
        <source>Glass Panel</source>
        <translation>유리 패널</translation>
    </message>
    <message>
        <source>Kinetic Type</source>
        <translation>키네틱 타입</translation>
    </message>
    <message>
        <source>Scripture Tag</source>
        <translation>성경 구절 태그</translation>
    </message>
    <message>
        <source>Social Handle</source>
        <translation>SNS 계정</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>티커</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruv6Importer</name>
    <message>
        <source>Couldn&apos;t read %1 as text.</source>
        <translation>%1을(를) 텍스트로 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv 6 document QIV can read.</source>
        <translation>QIV가 읽을 수 있는 ProRevozoruv 6 문서가 아닙니다.</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvPlaylist</name>
    <message>
        <source>Could not open %1</source>
        <translation>%1을(를) 열 수 없습니다</translation>
    </message>
    <message>
        <source>That .proPlaylist has no playlist data inside it.</source>
        <translation>그 .proPlaylist에는 재생목록 데이터가 없습니다.</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (unreadable).</source>
        <translation>ProRevozoruv 재생목록이 아닙니다(읽을 수 없음).</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (no root).</source>
        <translation>ProRevozoruv 재생목록이 아닙니다(루트 없음).</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvTheme</name>
    <message>
        <source>Could not open %1</source>
        <translation>%1을(를) 열 수 없습니다</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv theme (unreadable).</source>
        <translation>ProRevozoruv 테마가 아닙니다(읽을 수 없음).</translation>
    </message>
    <message>
        <source>No text elements in that theme.</source>
        <translation>그 테마에는 텍스트 요소가 없습니다.</translation>
    </message>
</context>
<context>
    <name>qiv::ProgramChapters</name>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
</context>
<context>
    <name>qiv::ProgramRecorder</name>
    <message>
        <source>Recording didn&apos;t start: %1</source>
        <translation>녹화가 시작되지 않음: %1</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>녹화기 없음</translation>
    </message>
    <message>
        <source>The recording couldn&apos;t be finished: %1</source>
        <translation>녹화를 마무리할 수 없음: %1</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full.</source>
        <translation>녹화 중지됨: 녹화용 드라이브가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes.</source>
        <translation>녹화 중지됨: 녹화용 드라이브에 더 이상 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. The file is saved up to %1.</source>
        <translation>녹화 중지됨: 녹화용 드라이브가 가득 찼습니다. 파일은 %1까지 저장되었습니다.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. The file is saved up to %1.</source>
        <translation>녹화 중지됨: 녹화용 드라이브에 더 이상 쓸 수 없습니다. 파일은 %1까지 저장되었습니다.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. Nothing of it could be saved.</source>
        <translation>녹화 중지됨: 녹화용 드라이브가 가득 찼습니다. 아무것도 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. Nothing of it could be saved.</source>
        <translation>녹화 중지됨: 녹화용 드라이브에 더 이상 쓸 수 없습니다. 아무것도 저장하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>qiv::PropOverlayEditorDialog</name>
    <message>
        <source>Logo / Watermark</source>
        <translation>로고 / 워터마크</translation>
    </message>
    <message>
        <source>LOGO / WATERMARK</source>
        <translation>로고 / 워터마크</translation>
    </message>
    <message>
        <source>Show on output</source>
        <translation>출력에 표시</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>선택한 이미지 없음</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>이미지 선택…</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>왼쪽 위</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>오른쪽 위</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>왼쪽 아래</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>오른쪽 아래</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>여백</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Choose Logo Image</source>
        <translation>로고 이미지 선택</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp)</source>
        <translation>이미지 (*.png *.jpg *.jpeg *.gif *.bmp)</translation>
    </message>
</context>
<context>
    <name>qiv::QivDocumentIO</name>
    <message>
        <source>Imported “%1” to the running order</source>
        <translation>“%1”을(를) 진행 순서로 가져옴</translation>
    </message>
    <message>
        <source>Imported “%1” to the Library</source>
        <translation>“%1”을(를) 라이브러리로 가져옴</translation>
    </message>
    <message>
        <source>“%1” has no songs QIV could read</source>
        <translation>“%1”에 QIV가 읽을 수 있는 곡이 없음</translation>
    </message>
    <message>
        <source>Imported theme “%1”</source>
        <translation>테마 “%1” 가져옴</translation>
    </message>
    <message>
        <source>Imported %1 · %2 · %3 from %4</source>
        <translation>%4에서 %1 · %2 · %3 가져옴</translation>
    </message>
    <message>
        <source>Current Service</source>
        <translation>현재 예배</translation>
    </message>
    <message>
        <source>The running order at backup time</source>
        <translation>백업 당시의 진행 순서</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 to Documents › QIV Vavozarar</source>
        <translation>%1 · %2 · %3을(를) 문서 › QIV Vavozarar에 백업했습니다</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 · %4 to Documents › QIV Vavozarar</source>
        <translation>%1 · %2 · %3 · %4을(를) 문서 › QIV Vavozarar에 백업했습니다</translation>
    </message>
    <message>
        <source>%1 — %2 couldn&apos;t be written</source>
        <translation>%1 — %2을(를) 쓸 수 없음</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1</source>
        <translation>%1에 쓸 수 없음</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a staging folder</source>
        <translation>임시 작업 폴더를 만들 수 없음</translation>
    </message>
    <message>
        <source>a licensed translation</source>
        <translation>라이선스 번역본</translation>
    </message>
    <message>
        <source>[%1 — licensed translation; text not exported. Open this item in QIV Vavozarar to display the text.]</source>
        <translation>[%1 — 라이선스 번역본이라 본문을 내보내지 않았습니다. 본문을 보려면 QIV Vavozarar에서 이 항목을 여세요.]</translation>
    </message>
    <message numerus="yes">
        <source>Imported service “%1” · %n song(s)</source>
        <translation>
            <numerusform>예배 “%1” 가져옴 · 곡 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>곡 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>테마 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s)</source>
        <translation>
            <numerusform>예배 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>프레젠테이션 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::QuickScreensDialog</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>빠른 화면</translation>
    </message>
    <message>
        <source>QUICK SCREEN</source>
        <translation>빠른 화면</translation>
    </message>
    <message>
        <source>Text to push</source>
        <translation>내보낼 글자</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>보낼 곳</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>회중</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>무대</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>최근</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Type a message above to start a recent shelf.</source>
        <translation>위에 메시지를 입력하면 최근 목록이 만들어집니다.</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>화면 지우기</translation>
    </message>
    <message>
        <source>Push to audience</source>
        <translation>회중에게 보내기</translation>
    </message>
    <message>
        <source>Push to stage</source>
        <translation>무대로 보내기</translation>
    </message>
    <message>
        <source>Push to all screens</source>
        <translation>모든 화면으로 보내기</translation>
    </message>
</context>
<context>
    <name>qiv::ReadingPlansDialog</name>
    <message>
        <source>Reading Plans</source>
        <translation>성경 읽기표</translation>
    </message>
    <message>
        <source>READING PLANS</source>
        <translation>성경 읽기표</translation>
    </message>
    <message>
        <source>Bible in a Year</source>
        <translation>1년 성경 통독</translation>
    </message>
    <message>
        <source>Tandem</source>
        <translation>병행 읽기</translation>
    </message>
    <message>
        <source>Psalms &amp; Proverbs (30-day)</source>
        <translation>시편 &amp; 잠언(30일)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>TODAY · DAY %1</source>
        <translation>오늘 · %1일째</translation>
    </message>
    <message>
        <source>Added ✓</source>
        <translation>추가됨 ✓</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Add cue</source>
        <translation>큐 추가</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingExtrasSection</name>
    <message>
        <source>Save to</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>선택…</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>기본값 사용</translation>
    </message>
    <message>
        <source>The chosen folder can&apos;t be reached (is the drive plugged in?). Recordings go to the default folder until it is back.</source>
        <translation>고른 폴더에 접근할 수 없습니다(드라이브가 연결되어 있나요?). 다시 접근할 수 있을 때까지 녹화는 기본 폴더에 저장됩니다.</translation>
    </message>
    <message>
        <source>Split files</source>
        <translation>파일 나누기</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>By size</source>
        <translation>크기별</translation>
    </message>
    <message>
        <source>By length</source>
        <translation>길이별</translation>
    </message>
    <message>
        <source>A long recording is saved as several files, one after another, with nothing lost between them.</source>
        <translation>긴 녹화는 여러 파일에 이어서 저장되며, 파일 사이에 빠지는 내용이 없습니다.</translation>
    </message>
    <message>
        <source>Also record each screen (ISO)</source>
        <translation>각 화면도 녹화(ISO)</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>이 폴더 사용</translation>
    </message>
    <message>
        <source>No screens set up yet.</source>
        <translation>아직 설정된 화면이 없습니다.</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>투명</translation>
    </message>
    <message>
        <source>QIV Recordings (default)</source>
        <translation>QIV 녹화(기본)</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1분</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n screen(s), each to its own file.</source>
        <translation>
            <numerusform>화면 %n개를 각각 별도 파일로 녹화 중입니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n screen file(s).</source>
        <translation>
            <numerusform>화면 파일 %n개를 저장했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Starts and stops with Record Program. Every file begins on the same frame.</source>
        <translation>‘프로그램 녹화’와 함께 시작하고 멈춥니다. 모든 파일이 같은 프레임에서 시작합니다.</translation>
    </message>
    <message numerus="yes">
        <source>The last recording was saved as %n files.</source>
        <translation>
            <numerusform>마지막 녹화는 파일 %n개로 저장되었습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracks</name>
    <message>
        <source>the separate audio tracks did not open</source>
        <translation>별도 오디오 트랙이 열리지 않음</translation>
    </message>
    <message>
        <source>couldn&apos;t put the chaptered file in place</source>
        <translation>챕터가 들어간 파일을 제자리에 둘 수 없음</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file for chapters</source>
        <translation>챕터를 넣으려고 파일을 다시 열 수 없음</translation>
    </message>
    <message>
        <source>couldn&apos;t read the file for chapters</source>
        <translation>챕터를 넣으려고 파일을 읽을 수 없음</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the chaptered file</source>
        <translation>챕터가 들어간 파일을 준비할 수 없음</translation>
    </message>
    <message>
        <source>couldn&apos;t copy the streams</source>
        <translation>스트림을 복사할 수 없음</translation>
    </message>
    <message>
        <source>couldn&apos;t write the chaptered file</source>
        <translation>챕터가 들어간 파일을 쓸 수 없음</translation>
    </message>
    <message>
        <source>couldn&apos;t start the chaptered file</source>
        <translation>챕터가 들어간 파일을 시작할 수 없음</translation>
    </message>
    <message>
        <source>couldn&apos;t finish the chaptered file</source>
        <translation>챕터가 들어간 파일을 마무리할 수 없음</translation>
    </message>
    <message>
        <source>the parts of the recording don&apos;t match</source>
        <translation>녹화 파일의 부분들이 서로 맞지 않습니다</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracksSection</name>
    <message>
        <source>Separate audio tracks</source>
        <translation>별도 오디오 트랙</translation>
    </message>
    <message>
        <source>Track 1 the program mix, track 2 the microphone alone, track 3 QIV’s sound alone — for editing afterwards. Players play track 1. Recordings mark a chapter at every cue.</source>
        <translation>트랙 1은 프로그램 믹스, 트랙 2는 마이크만, 트랙 3은 QIV의 소리만 — 나중에 편집하기 위한 것입니다. 플레이어는 트랙 1을 재생합니다. 녹화에는 큐마다 챕터가 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>qiv::ReferenceScannerDialog</name>
    <message>
        <source>Drop a bulletin image here or pick a file.</source>
        <translation>여기에 주보 이미지를 끌어다 놓거나 파일을 고르세요.</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>구절 스캐너</translation>
    </message>
    <message>
        <source>Pick image…</source>
        <translation>이미지 선택…</translation>
    </message>
    <message>
        <source>Paste text instead</source>
        <translation>대신 텍스트 붙여넣기</translation>
    </message>
    <message>
        <source>Paste or type the bulletin text — references are detected as you edit.</source>
        <translation>주보 텍스트를 붙여넣거나 입력하세요 — 편집하는 동안 구절을 찾아냅니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n REF(S) DETECTED</source>
        <translation>
            <numerusform>구절 %n개 찾음</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick different…</source>
        <translation>다른 것 선택…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Pick image</source>
        <translation>이미지 선택</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</source>
        <translation>이미지 (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the image.</source>
        <translation>이미지를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>스캔 중…</translation>
    </message>
    <message>
        <source>This computer can&apos;t read text from pictures: no text recognition language is installed. Install the Tesseract language data (the tesseract-ocr-eng package, or the one for your language), or paste the bulletin&apos;s text below.</source>
        <translation>이 컴퓨터는 그림에서 글자를 읽을 수 없습니다: 문자 인식 언어가 설치되어 있지 않습니다. Tesseract 언어 데이터(tesseract-ocr-eng 패키지 또는 사용하는 언어의 패키지)를 설치하거나, 아래에 주보 텍스트를 붙여넣으세요.</translation>
    </message>
    <message>
        <source>Add as scripture cue</source>
        <translation>말씀 큐로 추가</translation>
    </message>
    <message>
        <source>REFERENCE SCANNER</source>
        <translation>구절 스캐너</translation>
    </message>
    <message>
        <source>RECOGNIZED TEXT</source>
        <translation>인식된 텍스트</translation>
    </message>
</context>
<context>
    <name>qiv::ReflowEditorDialog</name>
    <message>
        <source>Reflow</source>
        <translation>다시 나누기</translation>
    </message>
    <message>
        <source>REFLOW</source>
        <translation>다시 나누기</translation>
    </message>
    <message>
        <source>(no live cue)</source>
        <translation>(송출 중인 큐 없음)</translation>
    </message>
    <message>
        <source>Add section</source>
        <translation>섹션 추가</translation>
    </message>
    <message>
        <source>Changes save as you type.</source>
        <translation>입력하는 대로 변경 사항이 저장됩니다.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>섹션 이름</translation>
    </message>
    <message>
        <source>Delete this section</source>
        <translation>이 섹션 삭제</translation>
    </message>
</context>
<context>
    <name>qiv::RemoteApprovalBanner</name>
    <message>
        <source>Every phone that waits is listed in Preferences › Network.</source>
        <translation>기다리는 모든 휴대폰은 환경설정 › 네트워크에 표시됩니다.</translation>
    </message>
    <message>
        <source>PHONE REMOTE</source>
        <translation>휴대폰 리모컨</translation>
    </message>
    <message>
        <source>Until you answer, it can do nothing.</source>
        <translation>응답하기 전까지는 아무것도 할 수 없습니다.</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>거부</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>허용</translation>
    </message>
    <message>
        <source>Allow ‘%1’ to control QIV?</source>
        <translation>‘%1’이(가) QIV를 조작하도록 허용할까요?</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>외 %1개</translation>
    </message>
</context>
<context>
    <name>qiv::RemotePhonesPanel</name>
    <message>
        <source>Phone remote</source>
        <translation>휴대폰 리모컨</translation>
    </message>
    <message>
        <source>Let phones connect (QIV Vavozarar Remote)</source>
        <translation>휴대폰 연결 허용(QIV Vavozarar Remote)</translation>
    </message>
    <message>
        <source>Off closes every phone’s connection.</source>
        <translation>끄면 모든 휴대폰의 연결을 닫습니다.</translation>
    </message>
    <message>
        <source>Approve new phones automatically</source>
        <translation>새 휴대폰 자동 승인</translation>
    </message>
    <message>
        <source>Any phone on this network could then control QIV.</source>
        <translation>그러면 이 네트워크의 어떤 휴대폰이든 QIV를 조작할 수 있습니다.</translation>
    </message>
    <message>
        <source>A phone is recognised by its network address — if it gets a new one, it asks again.</source>
        <translation>휴대폰은 네트워크 주소로 알아봅니다 — 주소가 바뀌면 다시 요청합니다.</translation>
    </message>
    <message>
        <source>Waiting for approval</source>
        <translation>승인 대기 중</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>거부</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>허용</translation>
    </message>
    <message>
        <source>Approved phones</source>
        <translation>승인된 휴대폰</translation>
    </message>
    <message>
        <source>No phones approved yet.</source>
        <translation>아직 승인된 휴대폰이 없습니다.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Turned away this session</source>
        <translation>이번 세션에서 거부함</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvEngine</name>
    <message>
        <source>Lower Third — Static</source>
        <translation>하단 자막 — 정지</translation>
    </message>
    <message>
        <source>Lower Third — Animated</source>
        <translation>하단 자막 — 애니메이션</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvWindow</name>
    <message>
        <source>Vavozarar View</source>
        <translation>Vavozarar 보기</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>지금</translation>
    </message>
    <message>
        <source>The audience screen is black.</source>
        <translation>회중 화면이 블랙입니다.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>발표자 노트</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Follow by voice</source>
        <translation>음성으로 따라가기</translation>
    </message>
    <message>
        <source>Advance the slides as you talk through your notes. Start listening first.</source>
        <translation>메모대로 말하면 슬라이드가 넘어갑니다. 먼저 듣기를 시작하세요.</translation>
    </message>
    <message>
        <source>Notes size</source>
        <translation>메모 크기</translation>
    </message>
    <message>
        <source>Smaller notes</source>
        <translation>메모 작게</translation>
    </message>
    <message>
        <source>Larger notes</source>
        <translation>메모 크게</translation>
    </message>
    <message>
        <source>Nothing on screen</source>
        <translation>화면에 아무것도 없음</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>슬라이드 %1 / %2</translation>
    </message>
    <message>
        <source>No notes for this slide.</source>
        <translation>이 슬라이드에는 메모가 없습니다.</translation>
    </message>
    <message>
        <source>SEARCHING</source>
        <translation>찾는 중</translation>
    </message>
    <message>
        <source>FOLLOWING</source>
        <translation>따라가는 중</translation>
    </message>
    <message>
        <source>OFF SCRIPT</source>
        <translation>원고 벗어남</translation>
    </message>
    <message>
        <source>No timer running</source>
        <translation>실행 중인 타이머 없음</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>%1 초과</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>다음까지 %1</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpDestination</name>
    <message>
        <source>the server refused the stream — check the stream key</source>
        <translation>서버가 방송을 거부했습니다 — 스트림 키를 확인하세요</translation>
    </message>
    <message>
        <source>the WHIP server refused the stream or the WebRTC connection failed — check the address and token</source>
        <translation>WHIP 서버가 방송을 거부했거나 WebRTC 연결에 실패했습니다 — 주소와 토큰을 확인하세요</translation>
    </message>
    <message>
        <source>the server refused the stream</source>
        <translation>서버가 방송을 거부했습니다</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>이 빌드의 FFmpeg에는 SRT가 없습니다(libsrt로 다시 빌드해야 함)</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no WHIP (it needs rebuilding with the whip muxer)</source>
        <translation>이 빌드의 FFmpeg에는 WHIP이 없습니다(whip 먹서로 다시 빌드해야 함)</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the stream</source>
        <translation>방송을 준비할 수 없음</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>영상 준비 실패</translation>
    </message>
    <message>
        <source>audio setup failed</source>
        <translation>오디오 준비 실패</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>재연결 포기</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpStreamOutput</name>
    <message>
        <source>no %1 encoder opened on this PC (%2)</source>
        <translation>이 PC에서 열 수 있는 %1 인코더가 없음(%2)</translation>
    </message>
    <message>
        <source>Destination %1</source>
        <translation>송출 대상 %1</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — RTMP here carries H.264 only; give this destination its own H.264 output</source>
        <translation>이 송출 대상은 이 코덱을 받지 않습니다 — 여기의 RTMP는 H.264만 전달합니다. 이 송출 대상에 전용 H.264 출력을 지정하세요</translation>
    </message>
    <message>
        <source>this PC couldn&apos;t start its encoder — %1</source>
        <translation>이 PC에서 인코더를 시작할 수 없음 — %1</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no Opus encoder for WHIP</source>
        <translation>이 빌드의 FFmpeg에는 WHIP용 Opus 인코더가 없습니다</translation>
    </message>
</context>
<context>
    <name>qiv::SceneGoLiveQuestion</name>
    <message>
        <source>Go live now?</source>
        <translation>지금 방송을 시작할까요?</translation>
    </message>
    <message>
        <source>Scene “%1” has switched. Going live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>장면 “%1”(으)로 바뀌었습니다. 방송 시작에는 방송 패널의 송출 대상과 설정을 씁니다.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>나중에</translation>
    </message>
</context>
<context>
    <name>qiv::ScreenSetupDialog</name>
    <message>
        <source>Stage Layout</source>
        <translation>무대 레이아웃</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>%1° left</source>
        <translation>왼쪽 %1°</translation>
    </message>
    <message>
        <source>%1° right</source>
        <translation>오른쪽 %1°</translation>
    </message>
    <message>
        <source>Pick your headphones in the Headphones row first.</source>
        <translation>먼저 ‘헤드폰’ 줄에서 헤드폰을 고르세요.</translation>
    </message>
    <message>
        <source>The headphones aren’t connected — plug them in, or pick them again in the Headphones row.</source>
        <translation>헤드폰이 연결되어 있지 않습니다 — 연결하거나 ‘헤드폰’ 줄에서 다시 고르세요.</translation>
    </message>
    <message>
        <source>The headphones’ outputs are taken by %1 — move it to another output.</source>
        <translation>헤드폰 출력을 %1이(가) 쓰고 있습니다 — 그것을 다른 출력으로 옮기세요.</translation>
    </message>
    <message>
        <source>The headphones aren’t routed yet — pick their device and free outputs first.</source>
        <translation>헤드폰 경로가 아직 정해지지 않았습니다 — 먼저 장치와 비어 있는 출력을 고르세요.</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>헤드폰</translation>
    </message>
    <message>
        <source>Front-of-house</source>
        <translation>메인 스피커</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>무대 모니터</translation>
    </message>
    <message>
        <source>default</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Screen Setup</source>
        <translation>화면 설정</translation>
    </message>
    <message>
        <source>Assign each output to a physical display, or leave unassigned to run windowed.</source>
        <translation>각 출력을 실제 디스플레이에 지정하거나, 지정하지 않고 창으로 실행합니다.</translation>
    </message>
    <message>
        <source>Identify: Screens</source>
        <translation>식별: 화면</translation>
    </message>
    <message>
        <source>Flash a number on each connected display.</source>
        <translation>연결된 각 디스플레이에 번호를 띄웁니다.</translation>
    </message>
    <message>
        <source>Identify: Outputs</source>
        <translation>식별: 출력</translation>
    </message>
    <message>
        <source>Flash each assigned output&apos;s role on its display.</source>
        <translation>지정된 각 출력의 역할을 해당 디스플레이에 띄웁니다.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Click to choose where this screen goes</source>
        <translation>클릭해서 이 화면을 보낼 곳 선택</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>디스플레이</translation>
    </message>
    <message>
        <source> · primary</source>
        <translation> · 주 디스플레이</translation>
    </message>
    <message>
        <source>  ADVANCED — RENDERER · NDI</source>
        <translation>  고급 — 렌더러 · NDI</translation>
    </message>
    <message>
        <source>Out %1</source>
        <translation>출력 %1</translation>
    </message>
    <message>
        <source>Which outputs of the device this feed uses</source>
        <translation>이 신호가 장치의 어떤 출력을 쓰는지</translation>
    </message>
    <message>
        <source>Stereo pair</source>
        <translation>스테레오 쌍</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>모노</translation>
    </message>
    <message>
        <source>Test tone</source>
        <translation>테스트 톤</translation>
    </message>
    <message>
        <source>Plays a 2-second 1 kHz tone on these outputs only, so you can hear where they go.</source>
        <translation>이 출력에만 2초 동안 1 kHz 톤을 내보내, 어디로 연결되는지 들어서 확인하게 합니다.</translation>
    </message>
    <message>
        <source>That output isn’t routed yet — pick a device and free outputs first.</source>
        <translation>그 출력의 경로가 아직 정해지지 않았습니다 — 먼저 장치와 비어 있는 출력을 고르세요.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Test voice</source>
        <translation>테스트 음성</translation>
    </message>
    <message>
        <source>OUTPUT ROUTING</source>
        <translation>출력 라우팅</translation>
    </message>
    <message>
        <source>Spatial Audio</source>
        <translation>공간 오디오</translation>
    </message>
    <message>
        <source>Hear the service in headphones as if you were in the room. The speakers aren&apos;t affected.</source>
        <translation>헤드폰으로 예배를 마치 그 자리에 있는 것처럼 듣습니다. 스피커에는 영향이 없습니다.</translation>
    </message>
    <message>
        <source>Assigned device not connected</source>
        <translation>지정한 장치가 연결되지 않음</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <source>Congregation speakers — media and video audio.</source>
        <translation>회중 스피커 — 미디어와 동영상 소리.</translation>
    </message>
    <message>
        <source>Stage wedge / IEM feed. The same cue, its own device.</source>
        <translation>무대 모니터 스피커 / 인이어 신호. 같은 큐, 별도의 장치.</translation>
    </message>
    <message>
        <source>Where the spatial mix plays</source>
        <translation>공간 믹스를 재생할 곳</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>통역</translation>
    </message>
    <message>
        <source>No device</source>
        <translation>장치 없음</translation>
    </message>
    <message>
        <source>In the headphones:</source>
        <translation>헤드폰에서:</translation>
    </message>
    <message>
        <source>Choose where this language sounds in the headphones</source>
        <translation>이 언어가 헤드폰의 어디에서 들릴지 선택</translation>
    </message>
    <message>
        <source>Plays a short sound in the headphones from where the slider points. Move the slider while it plays.</source>
        <translation>슬라이더가 가리키는 방향에서 헤드폰에 짧은 소리를 냅니다. 소리가 나는 동안 슬라이더를 움직여 보세요.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 제거</translation>
    </message>
    <message>
        <source>Language code (es, fr, yo…)</source>
        <translation>언어 코드(es, fr, yo…)</translation>
    </message>
    <message>
        <source>Add language</source>
        <translation>언어 추가</translation>
    </message>
    <message>
        <source>Use a language code: letters, digits and “-”, at most 16.</source>
        <translation>언어 코드를 쓰세요: 영문자, 숫자, “-”로 16자까지.</translation>
    </message>
    <message>
        <source>%1 is already listed.</source>
        <translation>%1은(는) 이미 목록에 있습니다.</translation>
    </message>
    <message>
        <source>Routing only — QIV does not record an interpreter&apos;s microphone.</source>
        <translation>경로 지정만 — QIV는 통역자의 마이크를 녹음하지 않습니다.</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>무대</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>회중</translation>
    </message>
    <message>
        <source>Windowed — no display assigned</source>
        <translation>창 — 지정된 디스플레이 없음</translation>
    </message>
    <message>
        <source>Remove this output</source>
        <translation>이 출력 제거</translation>
    </message>
    <message>
        <source>Screen Color</source>
        <translation>화면 색</translation>
    </message>
    <message>
        <source>NDI — “%1” on the network</source>
        <translation>NDI — 네트워크의 “%1”</translation>
    </message>
    <message>
        <source>Spout — “%1” on this PC</source>
        <translation>Spout — 이 PC의 “%1”</translation>
    </message>
    <message>
        <source>Not in use — nothing opens</source>
        <translation>사용 안 함 — 아무것도 열지 않음</translation>
    </message>
    <message>
        <source>Windowed — a window on this PC</source>
        <translation>창 — 이 PC의 창</translation>
    </message>
    <message>
        <source>Spout — share with apps on this PC</source>
        <translation>Spout — 이 PC의 앱과 공유</translation>
    </message>
    <message>
        <source>NDI — send over the network</source>
        <translation>NDI — 네트워크로 보내기</translation>
    </message>
    <message>
        <source>TRANSPARENCY</source>
        <translation>투명도</translation>
    </message>
    <message>
        <source>An ordinary feed draws on black, which a switcher cannot key. Sent with transparency, whatever this screen&apos;s Look does not draw comes through clear, so the switcher lays it over camera.</source>
        <translation>일반 신호는 검은색 위에 그려져 스위처에서 키를 걸 수 없습니다. 투명하게 보내면 이 화면의 룩이 그리지 않은 부분은 투명하게 나가므로, 스위처가 카메라 영상 위에 겹칠 수 있습니다.</translation>
    </message>
    <message>
        <source>Off — draw on black</source>
        <translation>끔 — 검은색 위에 그리기</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>스트레이트</translation>
    </message>
    <message>
        <source>Premultiplied</source>
        <translation>프리멀티플라이드</translation>
    </message>
    <message>
        <source>Most NDI receivers expect Straight. Choose Premultiplied only if yours asks for it — soft edges will key too dark otherwise.</source>
        <translation>대부분의 NDI 수신기는 스트레이트를 기대합니다. 수신기가 요구할 때만 프리멀티플라이드를 고르세요 — 그렇지 않으면 부드러운 가장자리가 너무 어둡게 키잉됩니다.</translation>
    </message>
    <message>
        <source>Send audio</source>
        <translation>오디오 보내기</translation>
    </message>
    <message>
        <source>Carries the program sound with this screen — QIV’s sound and the stream input, as the Stream panel mixes them.</source>
        <translation>이 화면과 함께 프로그램 소리를 보냅니다 — 방송 패널에서 섞은 대로의 QIV 소리와 방송 입력입니다.</translation>
    </message>
    <message>
        <source>Follow the live layout</source>
        <translation>송출 레이아웃 따르기</translation>
    </message>
    <message>
        <source>Leave this following the live layout unless this screen needs its own.</source>
        <translation>이 화면에 전용 레이아웃이 필요하지 않다면 송출 레이아웃을 따르게 두세요.</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>하드웨어</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Corner Pin</source>
        <translation>코너 핀</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>레이어</translation>
    </message>
    <message>
        <source>Stage Theme</source>
        <translation>무대 테마</translation>
    </message>
    <message>
        <source>STAGE THEME</source>
        <translation>무대 테마</translation>
    </message>
    <message>
        <source>Override the theme for this stage output. Useful when the speaker confidence monitor needs larger text, simplified layout, or a different colour scheme than the audience.</source>
        <translation>이 무대 출력의 테마를 덮어씁니다. 강사 확인 모니터에 회중과 다른 큰 글자, 단순한 레이아웃, 다른 색 구성이 필요할 때 유용합니다.</translation>
    </message>
    <message>
        <source>Same as Audience</source>
        <translation>회중과 같음</translation>
    </message>
    <message>
        <source>DISPLAY MODE</source>
        <translation>표시 모드</translation>
    </message>
    <message>
        <source>Recommended for multi-display rigs.</source>
        <translation>여러 디스플레이 구성에 권장.</translation>
    </message>
    <message>
        <source>Removed “%1”</source>
        <translation>“%1” 제거됨</translation>
    </message>
    <message>
        <source>Test Patterns…</source>
        <translation>테스트 패턴…</translation>
    </message>
    <message>
        <source>Flashes a test pattern on the selected output&apos;s assigned display.</source>
        <translation>선택한 출력에 지정된 디스플레이에 테스트 패턴을 띄웁니다.</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>이름 바꾸기…</translation>
    </message>
    <message>
        <source>Add to the %1 role: a new screen with its own content, or another destination for the screen you already have.</source>
        <translation>%1 역할에 추가: 자체 콘텐츠가 있는 새 화면, 또는 이미 있는 화면의 다른 출력 대상.</translation>
    </message>
    <message>
        <source>New screen — its own layers and theme</source>
        <translation>새 화면 — 자체 레이어와 테마</translation>
    </message>
    <message>
        <source>Another output — same content, second destination</source>
        <translation>다른 출력 — 같은 콘텐츠, 두 번째 출력 대상</translation>
    </message>
    <message>
        <source>Turn every %1 output on or off</source>
        <translation>모든 %1 출력 켜기/끄기</translation>
    </message>
    <message>
        <source>Turned every %1 output on</source>
        <translation>모든 %1 출력을 켰습니다</translation>
    </message>
    <message>
        <source>Turned every %1 output off</source>
        <translation>모든 %1 출력을 껐습니다</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>창</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>ASPECT RATIO</source>
        <translation>화면비</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>단일</translation>
    </message>
    <message>
        <source>Single: this output shows the whole picture.</source>
        <translation>단일: 이 출력은 전체 화면을 보여 줍니다.</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>미러</translation>
    </message>
    <message>
        <source>Mirror: this output shows the same picture as the others.</source>
        <translation>미러: 이 출력은 다른 출력과 같은 화면을 보여 줍니다.</translation>
    </message>
    <message>
        <source>Grouped</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Grouped: this output shows one slice of the picture. Set which slice below.</source>
        <translation>그룹: 이 출력은 화면의 한 조각을 보여 줍니다. 어느 조각인지는 아래에서 정하세요.</translation>
    </message>
    <message>
        <source>stage</source>
        <translation>무대</translation>
    </message>
    <message>
        <source>audience</source>
        <translation>회중</translation>
    </message>
    <message>
        <source>Pick a second %1 display.</source>
        <translation>두 번째 %1 디스플레이를 고르세요.</translation>
    </message>
    <message>
        <source>No other display is connected.</source>
        <translation>연결된 다른 디스플레이가 없습니다.</translation>
    </message>
    <message>
        <source>Fewer / earlier</source>
        <translation>적게 / 앞쪽</translation>
    </message>
    <message>
        <source>More / later</source>
        <translation>많게 / 뒤쪽</translation>
    </message>
    <message>
        <source>SPLIT SLICE</source>
        <translation>분할 조각</translation>
    </message>
    <message>
        <source>Slice %1 / %2</source>
        <translation>조각 %1 / %2</translation>
    </message>
    <message>
        <source>HORIZONTAL</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>VERTICAL</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>Pan X</source>
        <translation>이동 X</translation>
    </message>
    <message>
        <source>Pan Y</source>
        <translation>이동 Y</translation>
    </message>
    <message>
        <source>Edge blend</source>
        <translation>가장자리 블렌드</translation>
    </message>
    <message>
        <source>Edge blend %1% softens inner boundaries.</source>
        <translation>가장자리 블렌드 %1%로 안쪽 경계를 부드럽게 합니다.</translation>
    </message>
    <message>
        <source>Hard-cut at slice boundaries.</source>
        <translation>조각 경계에서 딱 자릅니다.</translation>
    </message>
    <message>
        <source>Configure other group displays similarly.</source>
        <translation>그룹의 다른 디스플레이도 같은 방식으로 설정하세요.</translation>
    </message>
    <message>
        <source>Split with its mirror displays (the older wall setting): this display is slice 1 of %1.</source>
        <translation>미러 디스플레이와 분할(이전 월 설정): 이 디스플레이는 %1개 중 1번째 조각입니다.</translation>
    </message>
    <message>
        <source>Press Grouped to set this display&apos;s slice here; its mirror displays then show the whole picture. To split across more displays, add them with + → Another output and set each to Grouped.</source>
        <translation>‘그룹’을 누르면 이 디스플레이의 조각을 여기서 정할 수 있고, 미러 디스플레이는 전체 화면을 보여 주게 됩니다. 더 많은 디스플레이로 나누려면 + → 다른 출력으로 추가한 뒤 각각을 ‘그룹’으로 정하세요.</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>Not routed</source>
        <translation>경로 없음</translation>
    </message>
    <message>
        <source>The front-of-house device</source>
        <translation>메인 스피커 장치</translation>
    </message>
    <message>
        <source>(missing — %1…)</source>
        <translation>(없음 — %1…)</translation>
    </message>
    <message>
        <source>%1: its audio device isn’t connected — silent.</source>
        <translation>%1: 오디오 장치가 연결되지 않음 — 무음.</translation>
    </message>
    <message>
        <source>%1: outputs %2 don’t exist on that device (it has %3) — silent.</source>
        <translation>%1: 그 장치에 출력 %2이(가) 없음(%3개만 있음) — 무음.</translation>
    </message>
    <message>
        <source>%1: those outputs are already used by %2 — silent.</source>
        <translation>%1: 그 출력은 이미 %2이(가) 사용 중 — 무음.</translation>
    </message>
    <message>
        <source>%1: too many zones or languages — not routed.</source>
        <translation>%1: 구역이나 언어가 너무 많음 — 경로 없음.</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>구역</translation>
    </message>
    <message>
        <source>Each zone plays only on its own outputs, delayed to line up with the main speakers. A zone with no outputs is silent.</source>
        <translation>각 구역은 자기 출력에서만 재생되며, 메인 스피커와 맞추려고 지연됩니다. 출력이 없는 구역은 무음입니다.</translation>
    </message>
    <message>
        <source>Headphones: Off — pick your headphones in that row to hear Spatial Audio.</source>
        <translation>헤드폰: 끔 — 공간 오디오를 들으려면 그 줄에서 헤드폰을 고르세요.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>화면</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>RENDERER</source>
        <translation>렌더러</translation>
    </message>
    <message>
        <source>Draw without the graphics card</source>
        <translation>그래픽 카드 없이 그리기</translation>
    </message>
    <message>
        <source>Slower, and it fixes an output that is black, torn or flickering on a machine whose graphics driver cannot be trusted. Takes effect when QIV Vavozarar restarts.</source>
        <translation>느려지지만, 그래픽 드라이버를 믿을 수 없는 컴퓨터에서 출력이 검게 나오거나 찢어지거나 깜박이는 문제를 해결합니다. QIV Vavozarar를 다시 시작하면 적용됩니다.</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Run the NDI install step, then relaunch QIV.</source>
        <translation>NDI SDK가 설치되어 있지 않습니다. NDI 설치 단계를 실행한 뒤 QIV를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Any screen can be an NDI feed: select it on the left, click its destination box, and choose NDI. It is sent under that screen&apos;s name, stage screens included.</source>
        <translation>어느 화면이든 NDI 피드가 될 수 있습니다. 왼쪽에서 화면을 선택하고 대상 상자를 클릭한 뒤 NDI를 고르세요. 무대 모니터를 포함해 그 화면의 이름으로 전송됩니다.</translation>
    </message>
    <message>
        <source>Overlay source with transparency</source>
        <translation>투명 배경 오버레이 소스</translation>
    </message>
    <message>
        <source>Lower thirds and logo only, on a transparent background, for vMix, OBS, ATEM or TriCaster. Appears as &quot;%1&quot;.</source>
        <translation>하단 자막과 로고만 투명한 배경에 보냅니다(vMix, OBS, ATEM, TriCaster용). &quot;%1&quot;(으)로 표시됩니다.</translation>
    </message>
    <message>
        <source>COLOR ADJUSTMENTS</source>
        <translation>색상 조정</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>Reset brightness, saturation, and contrast to identity.</source>
        <translation>밝기, 채도, 대비를 기본값으로 되돌립니다.</translation>
    </message>
    <message>
        <source>Corner-pin keystone correction</source>
        <translation>모서리 키스톤 보정</translation>
    </message>
    <message>
        <source>Drag the four corner handles to keystone-correct the projected image. Hold ⇧ while dragging for fine adjustment.</source>
        <translation>네 모서리 핸들을 끌어 투사된 화면의 키스톤을 보정합니다. ⇧ 키를 누른 채 끌면 미세하게 조정됩니다.</translation>
    </message>
    <message>
        <source>LAYER VISIBILITY</source>
        <translation>레이어 표시</translation>
    </message>
    <message>
        <source>Hide compositor layers on this output without touching the rest of the video tree. Stage display use case: hide media + bible so the operator sees clean lyrics over a black backdrop while the audience screen renders the full scene.</source>
        <translation>영상의 나머지 부분은 그대로 두고 이 출력에서 레이어를 숨깁니다. 무대 모니터 예: 미디어와 성경을 숨기면 회중 화면에는 전체 장면이 나오는 동안 운영자는 검은 배경 위의 깔끔한 가사만 봅니다.</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>미디어</translation>
    </message>
    <message>
        <source>Photos / motion loops / videos. Hide on stage outputs to keep operator notes uncluttered.</source>
        <translation>사진 / 모션 루프 / 동영상. 무대 출력에서 숨기면 메모가 깔끔하게 보입니다.</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Inline message overlays (V1 message routes).</source>
        <translation>화면 위 메시지(V1 메시지 경로).</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>소품</translation>
    </message>
    <message>
        <source>Lower-thirds, scripture references, sermon title cards.</source>
        <translation>하단 자막, 성경 구절, 설교 제목 카드.</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>성경</translation>
    </message>
    <message>
        <source>Scripture text. Hide on stage if the verse is delivered through a separate prompter.</source>
        <translation>말씀 본문. 구절을 별도 프롬프터로 보여 준다면 무대에서 숨기세요.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>광고</translation>
    </message>
    <message>
        <source>Rolling announcement slides on auto-advance.</source>
        <translation>자동으로 넘어가는 광고 슬라이드.</translation>
    </message>
    <message>
        <source>Mirror program as backdrop</source>
        <translation>프로그램 화면을 배경으로</translation>
    </message>
    <message>
        <source>When on, the audience output&apos;s slide renders behind the stage layout so musicians can see what&apos;s live without turning around.</source>
        <translation>켜면 회중 출력의 슬라이드가 무대 레이아웃 뒤에 표시되어, 연주자가 돌아보지 않고도 라이브 화면을 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>No audience screens.</source>
        <translation>회중 화면이 없습니다.</translation>
    </message>
    <message>
        <source>No stage screens.</source>
        <translation>무대 화면이 없습니다.</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>진단</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the vertical axis.</source>
        <translation>세로축 방향 조각 %1/%2.</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the horizontal axis.</source>
        <translation>가로축 방향 조각 %1/%2.</translation>
    </message>
    <message>
        <source>Borderless Fill</source>
        <translation>테두리 없이 채우기</translation>
    </message>
    <message>
        <source>True Fullscreen</source>
        <translation>실제 전체 화면</translation>
    </message>
    <message numerus="yes">
        <source>%n slices</source>
        <translation>
            <numerusform>조각 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slices — this display is slice 1 of %n. Order follows the screen list.</source>
        <translation>
            <numerusform>조각 %n개 — 이 디스플레이는 %n개 중 1번째 조각입니다. 순서는 화면 목록을 따릅니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ScriptureStudyDialog</name>
    <message>
        <source>Scripture Study</source>
        <translation>말씀 연구</translation>
    </message>
    <message>
        <source>(verse text unavailable)</source>
        <translation>(구절 본문을 표시할 수 없음)</translation>
    </message>
    <message>
        <source>Cross-references from the Treasury of Scripture Knowledge by way of OpenBible.info, CC-BY</source>
        <translation>Treasury of Scripture Knowledge의 관주(OpenBible.info 제공, CC-BY)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>STUDY</source>
        <translation>연구</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>비교</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>디스플레이</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>통역</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>온라인</translation>
    </message>
    <message>
        <source>CROSS-REFERENCES  (%1)</source>
        <translation>관주(%1)</translation>
    </message>
    <message>
        <source>Display %1 live</source>
        <translation>%1 송출</translation>
    </message>
    <message>
        <source>No cross-references for this verse.</source>
        <translation>이 절에는 관주가 없습니다.</translation>
    </message>
    <message>
        <source>Cross-reference data not available in this build.</source>
        <translation>이 빌드에는 관주 데이터가 없습니다.</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>이 번역본에는 없음</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>불러오는 중…</translation>
    </message>
</context>
<context>
    <name>qiv::SectionLabels</name>
    <message>
        <source>Verse</source>
        <translation>절</translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation>%1절</translation>
    </message>
    <message>
        <source>Chorus</source>
        <translation>후렴</translation>
    </message>
    <message>
        <source>Chorus %1</source>
        <translation>후렴 %1</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>브리지</translation>
    </message>
    <message>
        <source>Bridge %1</source>
        <translation>브리지 %1</translation>
    </message>
    <message>
        <source>Pre-Chorus</source>
        <translation>프리코러스</translation>
    </message>
    <message>
        <source>Pre-Chorus %1</source>
        <translation>프리코러스 %1</translation>
    </message>
    <message>
        <source>Post-Chorus</source>
        <translation>포스트코러스</translation>
    </message>
    <message>
        <source>Post-Chorus %1</source>
        <translation>포스트코러스 %1</translation>
    </message>
    <message>
        <source>Refrain</source>
        <translation>리프레인</translation>
    </message>
    <message>
        <source>Refrain %1</source>
        <translation>리프레인 %1</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>태그</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>태그 %1</translation>
    </message>
    <message>
        <source>Interlude</source>
        <translation>간주</translation>
    </message>
    <message>
        <source>Interlude %1</source>
        <translation>간주 %1</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>전주</translation>
    </message>
    <message>
        <source>Intro %1</source>
        <translation>전주 %1</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>후주</translation>
    </message>
    <message>
        <source>Outro %1</source>
        <translation>후주 %1</translation>
    </message>
    <message>
        <source>Ending</source>
        <translation>엔딩</translation>
    </message>
    <message>
        <source>Ending %1</source>
        <translation>엔딩 %1</translation>
    </message>
    <message>
        <source>Coda</source>
        <translation>코다</translation>
    </message>
    <message>
        <source>Coda %1</source>
        <translation>코다 %1</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>연주</translation>
    </message>
    <message>
        <source>Instrumental %1</source>
        <translation>연주 %1</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>훅</translation>
    </message>
    <message>
        <source>Hook %1</source>
        <translation>훅 %1</translation>
    </message>
</context>
<context>
    <name>qiv::SermonOutlineAssistant</name>
    <message>
        <source>Sign out and sign in again to refresh your QIV account.</source>
        <translation>QIV 계정을 새로 고치려면 로그아웃한 뒤 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the outline. Check your internet connection and try again.</source>
        <translation>개요를 만들 수 없습니다. 인터넷 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make the outline right now. Try again in a moment.</source>
        <translation>지금은 QIV 서비스가 개요를 만들 수 없습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecorder</name>
    <message>
        <source>Couldn&apos;t create the recordings folder.</source>
        <translation>녹화 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the audio file.</source>
        <translation>오디오 파일을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>the audio file %1 could not be written completely.</source>
        <translation>오디오 파일 %1을(를) 끝까지 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>the session file %1.json could not be written.</source>
        <translation>세션 파일 %1.json을 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecordingController</name>
    <message>
        <source>Recording saved — see Past Recordings.</source>
        <translation>녹화 저장됨 — ‘지난 녹화’를 보세요.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the recording: %1</source>
        <translation>녹화를 저장할 수 없음: %1</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>설교</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording: %1</source>
        <translation>녹화를 시작할 수 없음: %1</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Start transcript-only recording. Right-click for options.</source>
        <translation>받아쓰기만 녹화를 시작합니다. 오른쪽 클릭하면 옵션이 나옵니다.</translation>
    </message>
    <message>
        <source>Start sermon recording. Right-click for options.</source>
        <translation>설교 녹화를 시작합니다. 오른쪽 클릭하면 옵션이 나옵니다.</translation>
    </message>
    <message>
        <source>Recording sermon — click to stop.</source>
        <translation>설교 녹화 중 — 클릭하면 멈춥니다.</translation>
    </message>
    <message>
        <source>Recording transcript — click to stop.</source>
        <translation>받아쓰기 기록 중 — 클릭하면 멈춥니다.</translation>
    </message>
    <message>
        <source>Transcript only (no audio)</source>
        <translation>받아쓰기만(오디오 없음)</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>지난 녹화…</translation>
    </message>
</context>
<context>
    <name>qiv::SetlistSuggesterDialog</name>
    <message>
        <source>Suggest Setlist</source>
        <translation>찬양 목록 제안</translation>
    </message>
    <message>
        <source>SUGGEST SETLIST</source>
        <translation>찬양 목록 제안</translation>
    </message>
    <message>
        <source>BRIEF</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>From recent transcript</source>
        <translation>최근 받아쓰기에서</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>제안</translation>
    </message>
    <message>
        <source>Sermon scripture, a theme or a few keywords. QIV looks for them in your songs&apos; titles, tags and lyrics.</source>
        <translation>설교 본문, 주제, 또는 키워드 몇 개. QIV가 곡 제목, 태그, 가사에서 찾습니다.</translation>
    </message>
    <message>
        <source>SUGGESTIONS</source>
        <translation>제안</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>No suggestions yet — type a brief and tap Suggest.</source>
        <translation>아직 제안이 없습니다 — 요약을 입력하고 ‘제안’을 누르세요.</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>추가됨</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message numerus="yes">
        <source>%n suggestion(s)</source>
        <translation>
            <numerusform>제안 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SharedLibrarySync</name>
    <message>
        <source>The library could not be backed up, so nothing was replaced. Shared library sync stays off.</source>
        <translation>라이브러리를 백업할 수 없어 아무것도 바꾸지 않았습니다. 공유 라이브러리 동기화는 꺼진 상태로 둡니다.</translation>
    </message>
    <message>
        <source>Offline — will sync when connected</source>
        <translation>오프라인 — 연결되면 동기화합니다</translation>
    </message>
    <message>
        <source>Waiting until the service ends</source>
        <translation>예배가 끝나기를 기다리는 중</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>동기화 중…</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>%1분 전에 동기화됨</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>방금 동기화됨</translation>
    </message>
    <message>
        <source>Too large to share: %1</source>
        <translation>너무 커서 공유할 수 없음: %1</translation>
    </message>
    <message>
        <source>%1 change kept as a copy</source>
        <translation>변경 %1개를 사본으로 보관</translation>
    </message>
    <message>
        <source>%1 (%2 copy)</source>
        <translation>%1(%2 사본)</translation>
    </message>
    <message>
        <source>Library sync finished. Brought in: %1 · Sent: %2</source>
        <translation>라이브러리 동기화 완료. 받음: %1 · 보냄: %2</translation>
    </message>
    <message>
        <source>Library sync finished. Everything was already up to date.</source>
        <translation>라이브러리 동기화 완료. 모두 이미 최신입니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n changes kept as copies</source>
        <translation>
            <numerusform>변경 %n개를 사본으로 보관</numerusform>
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
        <translation>아직 곡 보관함이 없습니다 — 인식 설정에서 녹음을 추가하고 인식을 시작하면, 타임라인이 재생되는 음원을 따라갑니다.</translation>
    </message>
    <message>
        <source>Inbox — %1</source>
        <translation>받은 편지함 — %1</translation>
    </message>
    <message>
        <source>START</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>SONG</source>
        <translation>곡</translation>
    </message>
    <message>
        <source>BIBLE</source>
        <translation>성경</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>라이브</translation>
    </message>
    <message>
        <source>Preparing speech model…</source>
        <translation>음성 모델 준비 중…</translation>
    </message>
    <message>
        <source>QIV is loading its speech model so detection is ready when you start listening.</source>
        <translation>듣기를 시작할 때 인식이 준비되도록 QIV가 음성 모델을 불러오는 중입니다.</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>무대</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>룩</translation>
    </message>
    <message>
        <source>CUE PLAN</source>
        <translation>순서표</translation>
    </message>
    <message>
        <source>ASK QIV</source>
        <translation>QIV에게 요청</translation>
    </message>
    <message>
        <source>EDITORS</source>
        <translation>편집기</translation>
    </message>
    <message>
        <source>Lower Thirds</source>
        <translation>하단 자막</translation>
    </message>
    <message>
        <source>Record Program is running. Click to open the stream panel.</source>
        <translation>‘프로그램 녹화’가 진행 중입니다. 클릭하면 방송 패널이 열립니다.</translation>
    </message>
    <message>
        <source>Detection: HOLD — still listening, screens are yours</source>
        <translation>인식: 보류 — 계속 듣지만 화면은 직접 조작</translation>
    </message>
    <message>
        <source>Detection: SUGGEST — it will only offer what it hears</source>
        <translation>인식: 제안 — 들은 것을 제안만 합니다</translation>
    </message>
    <message>
        <source>Detection: FOLLOW — it will change the screens again</source>
        <translation>인식: 따라가기 — 다시 화면을 바꿉니다</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Ask QIV — make slides, a song or a new look from a prompt</source>
        <translation>QIV에게 요청 — 요청으로 슬라이드, 곡, 새 룩 만들기</translation>
    </message>
    <message>
        <source>You&apos;re offline. Lyrics to slides (no AI) still works; everything else in Ask QIV needs the internet.</source>
        <translation>오프라인입니다. ‘가사로 슬라이드(AI 없음)’는 쓸 수 있지만, ‘QIV에게 요청’의 다른 기능은 인터넷이 필요합니다.</translation>
    </message>
    <message>
        <source>STREAM</source>
        <translation>방송</translation>
    </message>
    <message>
        <source>Audio — %1: %2</source>
        <translation>오디오 — %1: %2</translation>
    </message>
    <message>
        <source>Couldn’t play “%1” — the audio file is missing or can’t be read.</source>
        <translation>“%1”을(를) 재생할 수 없습니다 — 오디오 파일이 없거나 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The front-of-house audio device isn’t connected — sound is playing on this PC’s default output.</source>
        <translation>메인 스피커 오디오 장치가 연결되어 있지 않습니다 — 이 PC의 기본 출력으로 소리가 나고 있습니다.</translation>
    </message>
    <message>
        <source>No sound output device — videos and audio play without sound. Sound comes back by itself when a device is connected.</source>
        <translation>소리 출력 장치가 없습니다 — 동영상과 오디오가 소리 없이 재생됩니다. 장치를 연결하면 소리가 저절로 돌아옵니다.</translation>
    </message>
    <message>
        <source>Import Surtitle Script</source>
        <translation>자막 대본 가져오기</translation>
    </message>
    <message>
        <source>Surtitle scripts (*.csv *.tsv *.txt)</source>
        <translation>자막 대본 (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file.</source>
        <translation>그 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>No surtitles found in that file.</source>
        <translation>그 파일에서 자막을 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>Turn on Output → Follow Slides by Voice to follow the actors.</source>
        <translation>배우를 따라가려면 출력 → 음성으로 슬라이드 따라가기를 켜세요.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed, so %1 can&apos;t be rendered. Install it from libreoffice.org, then import the file again.</source>
        <translation>LibreOffice가 설치되어 있지 않아 %1을(를) 렌더링할 수 없습니다. libreoffice.org에서 설치한 뒤 파일을 다시 가져오세요.</translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>%1을(를) 렌더링할 수 없습니다. 파일이 손상되었거나 암호로 보호되어 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>“%1” is in the Library as a presentation.</source>
        <translation>“%1”은(는) 라이브러리에 프레젠테이션으로 있습니다.</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install it from libreoffice.org to get the real slides.</source>
        <translation>LibreOffice가 설치되어 있지 않음 — %1을(를) 텍스트로만 가져왔습니다. 실제 슬라이드를 받으려면 libreoffice.org에서 설치하세요.</translation>
    </message>
    <message>
        <source>%1 is in your Library — added to the plan, not taken live.</source>
        <translation>%1은(는) 라이브러리에 있습니다 — 순서표에 추가했고, 송출하지는 않았습니다.</translation>
    </message>
    <message>
        <source>Sounds like %1. It isn&apos;t in your Library — import it from SongSelect under your CCLI licence.</source>
        <translation>%1인 것 같습니다. 라이브러리에 없습니다 — CCLI 라이선스로 SongSelect에서 가져오세요.</translation>
    </message>
    <message>
        <source>%1 is live.</source>
        <translation>%1 송출 중.</translation>
    </message>
    <message>
        <source>Cloud detection can’t be reached. QIV is detecting on this computer and tries the cloud again next time it opens.</source>
        <translation>클라우드 인식에 연결할 수 없습니다. QIV가 이 컴퓨터에서 인식하고 있으며, 다음에 열 때 클라우드를 다시 시도합니다.</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo, so QIV switched to the faster model.</source>
        <translation>이 PC가 Large v3 Turbo를 따라가지 못해 QIV가 더 빠른 모델로 바꿨습니다.</translation>
    </message>
    <message>
        <source>Detection microphone back — listening again</source>
        <translation>인식용 마이크 복구됨 — 다시 듣는 중</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>클릭하면 멈춥니다.</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>엔진: %1</translation>
    </message>
    <message>
        <source>Detection confidence</source>
        <translation>인식 신뢰도</translation>
    </message>
    <message>
        <source>Your Library already has every hymn in the pack.</source>
        <translation>이 팩의 찬송가가 이미 모두 라이브러리에 있습니다.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>New Service</source>
        <translation>새 예배</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>새 큐…</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>새 곡…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>새 프레젠테이션…</translation>
    </message>
    <message>
        <source>Ask QIV…</source>
        <translation>QIV에게 요청…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>File…</source>
        <translation>파일…</translation>
    </message>
    <message>
        <source>Planning Center…</source>
        <translation>Planning Center…</translation>
    </message>
    <message>
        <source>Public-Domain Hymns</source>
        <translation>퍼블릭 도메인 찬송가</translation>
    </message>
    <message>
        <source>Surtitle Script…</source>
        <translation>자막 대본…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Presentation…</source>
        <translation>프레젠테이션…</translation>
    </message>
    <message>
        <source>Current Service as QIV Playlist…</source>
        <translation>현재 예배를 QIV 재생목록으로…</translation>
    </message>
    <message>
        <source>Back Up Library to Documents</source>
        <translation>라이브러리를 문서 폴더에 백업</translation>
    </message>
    <message>
        <source>Show QIV Vavozarar Folder</source>
        <translation>QIV Vavozarar 폴더 보기</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>QIV 용도</translation>
    </message>
    <message>
        <source>Extras Download…</source>
        <translation>추가 콘텐츠 다운로드…</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>환경설정…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>Command Palette</source>
        <translation>명령 팔레트</translation>
    </message>
    <message>
        <source>Quick Screen…</source>
        <translation>빠른 화면…</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>출력(&amp;O)</translation>
    </message>
    <message>
        <source>Screen Setup…</source>
        <translation>화면 설정…</translation>
    </message>
    <message>
        <source>Venues…</source>
        <translation>장소…</translation>
    </message>
    <message>
        <source>Themes…</source>
        <translation>테마…</translation>
    </message>
    <message>
        <source>Stage Layout…</source>
        <translation>무대 레이아웃…</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>다음 슬라이드</translation>
    </message>
    <message>
        <source>Previous Slide</source>
        <translation>이전 슬라이드</translation>
    </message>
    <message>
        <source>Toggle Blank</source>
        <translation>블랙 전환</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Clear Quick Screen</source>
        <translation>빠른 화면 지우기</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>글자 지우기</translation>
    </message>
    <message>
        <source>Clear Media</source>
        <translation>미디어 지우기</translation>
    </message>
    <message>
        <source>Clear Lower Third</source>
        <translation>하단 자막 지우기</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Vavozarar View</source>
        <translation>Vavozarar 보기</translation>
    </message>
    <message>
        <source>Follow Slides by Voice</source>
        <translation>음성으로 슬라이드 따라가기</translation>
    </message>
    <message>
        <source>Undo Ask QIV Insert</source>
        <translation>‘QIV에게 요청’ 삽입 실행 취소</translation>
    </message>
    <message>
        <source>Undo Scene</source>
        <translation>장면 실행 취소</translation>
    </message>
    <message>
        <source>Stream…</source>
        <translation>방송…</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>도구(&amp;T)</translation>
    </message>
    <message>
        <source>Suggest Setlist…</source>
        <translation>찬양 목록 제안…</translation>
    </message>
    <message>
        <source>Preaching Manager…</source>
        <translation>설교 관리자…</translation>
    </message>
    <message>
        <source>Reading Plans…</source>
        <translation>성경 읽기표…</translation>
    </message>
    <message>
        <source>Reference Scanner…</source>
        <translation>구절 스캐너…</translation>
    </message>
    <message>
        <source>Translation Overlay…</source>
        <translation>통역 오버레이…</translation>
    </message>
    <message>
        <source>Stock Media…</source>
        <translation>스톡 미디어…</translation>
    </message>
    <message>
        <source>&amp;Workspace</source>
        <translation>작업 공간(&amp;W)</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>무대</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>곡</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>성경</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>룩</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>순서표</translation>
    </message>
    <message>
        <source>Toggle Media Tray</source>
        <translation>미디어 트레이 표시/숨기기</translation>
    </message>
    <message>
        <source>Toggle Right Panel</source>
        <translation>오른쪽 패널 표시/숨기기</translation>
    </message>
    <message>
        <source>Toggle Scene Strip</source>
        <translation>장면 막대 표시/숨기기</translation>
    </message>
    <message>
        <source>Toggle Audience Screen</source>
        <translation>회중 화면 켜기/끄기</translation>
    </message>
    <message>
        <source>Toggle Stage Screen</source>
        <translation>무대 화면 켜기/끄기</translation>
    </message>
    <message>
        <source>Start / Stop Remote Server</source>
        <translation>원격 서버 시작 / 정지</translation>
    </message>
    <message>
        <source>Logo / Watermark…</source>
        <translation>로고 / 워터마크…</translation>
    </message>
    <message>
        <source>&amp;Detection</source>
        <translation>인식(&amp;D)</translation>
    </message>
    <message>
        <source>Toggle Listening</source>
        <translation>듣기 켜기/끄기</translation>
    </message>
    <message>
        <source>Hold Detection</source>
        <translation>인식 보류</translation>
    </message>
    <message>
        <source>Detection Follows Live</source>
        <translation>인식이 송출을 따라가기</translation>
    </message>
    <message>
        <source>Detection Suggests Only</source>
        <translation>인식은 제안만</translation>
    </message>
    <message>
        <source>Undo Automatic Move</source>
        <translation>자동 이동 실행 취소</translation>
    </message>
    <message>
        <source>Take Detection Suggestion Live</source>
        <translation>인식 제안 송출</translation>
    </message>
    <message>
        <source>Detection Settings…</source>
        <translation>인식 설정…</translation>
    </message>
    <message>
        <source>Auto (songs + scripture)</source>
        <translation>자동(곡 + 말씀)</translation>
    </message>
    <message>
        <source>Songs Only</source>
        <translation>곡만</translation>
    </message>
    <message>
        <source>Bible Only</source>
        <translation>성경만</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>사용 데이터 공유</translation>
    </message>
    <message>
        <source>…including song titles</source>
        <translation>…곡 제목 포함</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>학습한 받아쓰기…</translation>
    </message>
    <message>
        <source>&amp;Editors</source>
        <translation>편집기(&amp;R)</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>룩 편집기</translation>
    </message>
    <message>
        <source>Reflow</source>
        <translation>다시 나누기</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>곡 구성</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>배경 검사기</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>무대 편집기</translation>
    </message>
    <message>
        <source>Scripture Study</source>
        <translation>말씀 연구</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>지난 녹화…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>QIV Vavozarar 도움말</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>키보드 단축키</translation>
    </message>
    <message>
        <source>Reveal Whisper Model Folder</source>
        <translation>Whisper 모델 폴더 보기</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>새로운 기능</translation>
    </message>
    <message>
        <source>Welcome Tour</source>
        <translation>환영 둘러보기</translation>
    </message>
    <message>
        <source>Experimental Features…</source>
        <translation>실험 기능…</translation>
    </message>
    <message>
        <source>Add a song cue first to build an arrangement.</source>
        <translation>곡 구성을 만들려면 먼저 곡 큐를 추가하세요.</translation>
    </message>
    <message>
        <source>Go On Air</source>
        <translation>방송 시작</translation>
    </message>
    <message>
        <source>%1 is not available in this build.</source>
        <translation>이 빌드에서는 %1을(를) 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Output closed</source>
        <translation>출력 닫힘</translation>
    </message>
    <message>
        <source>Output (mirrored — 1 screen)</source>
        <translation>출력(미러 — 화면 1개)</translation>
    </message>
    <message>
        <source>Output on external display</source>
        <translation>외부 디스플레이로 출력 중</translation>
    </message>
    <message>
        <source>Stage display closed</source>
        <translation>무대 모니터 닫힘</translation>
    </message>
    <message>
        <source>Stage display shown</source>
        <translation>무대 모니터 표시됨</translation>
    </message>
    <message>
        <source>NDI broadcast started</source>
        <translation>NDI 송출 시작됨</translation>
    </message>
    <message numerus="yes">
        <source>Remote: %1  ·  %n device(s)</source>
        <translation>
            <numerusform>원격: %1  ·  장치 %n대</numerusform>
        </translation>
    </message>
    <message>
        <source>  ·  %1 waiting for approval</source>
        <translation>  ·  %1대 승인 대기 중</translation>
    </message>
    <message>
        <source>Remote stopped</source>
        <translation>원격 정지됨</translation>
    </message>
    <message>
        <source>Remote: %1</source>
        <translation>원격: %1</translation>
    </message>
    <message>
        <source>Remote: failed to bind :7001</source>
        <translation>원격: :7001에 연결할 수 없음</translation>
    </message>
    <message>
        <source>SCENE</source>
        <translation>장면</translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Undo last scene (%1)</source>
        <translation>마지막 장면 실행 취소(%1)</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Capture the current output state (cue, look, blank, lanes) as a scene.</source>
        <translation>현재 출력 상태(큐, 룩, 블랙, 레인)를 장면으로 저장합니다.</translation>
    </message>
    <message>
        <source>New service started.</source>
        <translation>새 예배를 시작했습니다.</translation>
    </message>
    <message>
        <source>Export Presentation</source>
        <translation>프레젠테이션 내보내기</translation>
    </message>
    <message>
        <source>QIV Presentation (*.json)</source>
        <translation>QIV 프레젠테이션 (*.json)</translation>
    </message>
    <message>
        <source>Export failed: could not write %1</source>
        <translation>내보내기 실패: %1에 쓸 수 없음</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n cue(s) to %1</source>
        <translation>
            <numerusform>큐 %n개를 %1(으)로 내보냈습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>The running order is empty — add songs before exporting it.</source>
        <translation>진행 순서가 비어 있습니다 — 내보내기 전에 곡을 추가하세요.</translation>
    </message>
    <message>
        <source>Export Service</source>
        <translation>예배 내보내기</translation>
    </message>
    <message>
        <source>QIV Playlist (*.qivPlaylist)</source>
        <translation>QIV 재생목록 (*.qivPlaylist)</translation>
    </message>
    <message>
        <source>Couldn&apos;t export the service: %1</source>
        <translation>예배를 내보낼 수 없음: %1</translation>
    </message>
    <message>
        <source>Exported the service to %1</source>
        <translation>예배를 %1(으)로 내보냈습니다</translation>
    </message>
    <message>
        <source>Library backed up</source>
        <translation>라이브러리 백업됨</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>파일 관리자에서 보기</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>장소 없음</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>대기</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>곡/말씀 인식 켜기/끄기</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>운영자 마이크</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Streaming live</source>
        <translation>실시간 방송 중</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>방송 정지됨</translation>
    </message>
    <message>
        <source>Stream reconnecting — attempt %1 of %2, retrying in %3s</source>
        <translation>방송 다시 연결 중 — %2회 중 %1번째, %3초 후 재시도</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed: %1 is saved up to %2.</source>
        <translation>지난번 QIV를 닫을 때 녹화가 중간에 끊겼습니다: %1은(는) %2까지 저장되어 있습니다.</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed and nothing of %1 could be saved.</source>
        <translation>지난번 QIV를 닫을 때 녹화가 중간에 끊겨 %1을(를) 전혀 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>SAVING RECORDING</source>
        <translation>녹화 저장 중</translation>
    </message>
    <message>
        <source>REC PROGRAM</source>
        <translation>프로그램 녹화</translation>
    </message>
    <message>
        <source>Couldn’t save the venues to %1. Your changes are kept until QIV closes; check the folder&apos;s permissions and space.</source>
        <translation>장소를 %1에 저장할 수 없습니다. 변경 사항은 QIV를 닫을 때까지 유지됩니다. 폴더 권한과 여유 공간을 확인하세요.</translation>
    </message>
    <message>
        <source>Click to see it in the stream panel.</source>
        <translation>클릭하면 방송 패널에서 볼 수 있습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n action(s) — right-click to rename or delete</source>
        <translation>
            <numerusform>동작 %n개 — 이름을 바꾸거나 삭제하려면 오른쪽 클릭</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the running order and start a new service?

%n cue(s) will be removed. Songs in your library are not affected.</source>
        <translation>
            <numerusform>순서표를 비우고 새 예배를 시작할까요?

큐 %n개가 제거됩니다. 라이브러리의 곡은 영향을 받지 않습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Theme Editor</source>
        <translation>테마 편집기</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>무대 레이아웃</translation>
    </message>
    <message>
        <source>Logo / Watermark</source>
        <translation>로고 / 워터마크</translation>
    </message>
    <message>
        <source>Translation Overlay</source>
        <translation>통역 오버레이</translation>
    </message>
    <message>
        <source>Reading Plans</source>
        <translation>성경 읽기표</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>구절 스캐너</translation>
    </message>
    <message>
        <source>Stock Media</source>
        <translation>스톡 미디어</translation>
    </message>
    <message>
        <source>REC STOPPED</source>
        <translation>녹화 중지됨</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 외 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>저장되지 않은 변경 사항</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be written to the library and will be lost if QIV Vavozarar quits now: %1.</source>
        <translation>
            <numerusform>변경 사항 %n개를 라이브러리에 쓰지 못했습니다. 지금 QIV Vavozarar를 종료하면 사라집니다: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit and Lose Them</source>
        <translation>종료하고 버리기</translation>
    </message>
    <message>
        <source>Keep Running</source>
        <translation>계속 실행</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n surtitles.</source>
        <translation>
            <numerusform>자막 %n개를 가져왔습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n public-domain hymns to your Library.</source>
        <translation>
            <numerusform>퍼블릭 도메인 찬송가 %n곡을 라이브러리에 추가했습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideEditDialog</name>
    <message>
        <source>Edit Slide</source>
        <translation>슬라이드 편집</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>이 슬라이드는 그림입니다. 그림은 그대로 두고 발표자 노트를 추가할 수 있습니다.</translation>
    </message>
    <message>
        <source>Only text slides are editable from this dialog.</source>
        <translation>이 대화 상자에서는 텍스트 슬라이드만 편집할 수 있습니다.</translation>
    </message>
    <message>
        <source>Section label (optional)</source>
        <translation>섹션 이름(선택 사항)</translation>
    </message>
    <message>
        <source>e.g. Verse 1</source>
        <translation>예: 1절</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>줄</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>발표자 노트</translation>
    </message>
    <message>
        <source>Only you see these — in the presenter view, never on the audience screen.</source>
        <translation>나만 봅니다 — 발표자 보기에 표시되며, 회중 화면에는 절대 나오지 않습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>qiv::SlideGridDialog</name>
    <message>
        <source>Slide Grid</source>
        <translation>슬라이드 그리드</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>슬라이드 %1</translation>
    </message>
    <message>
        <source>Click a slide to take it live.</source>
        <translation>슬라이드를 클릭하면 송출됩니다.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>슬라이드 %n장</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideLayoutNames</name>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>요점</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>인용</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>성경</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>왼쪽 이미지</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>전체 이미지</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>광고</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>가사</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>섹션</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>선언</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>환영</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>헌금</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>통계</translation>
    </message>
</context>
<context>
    <name>qiv::SlideRenderer</name>
    <message>
        <source>▶ VIDEO</source>
        <translation>▶ 동영상</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>이미지</translation>
    </message>
</context>
<context>
    <name>qiv::SongBank</name>
    <message>
        <source>That file is not there any more.</source>
        <translation>그 파일은 더 이상 없습니다.</translation>
    </message>
    <message>
        <source>That file could not be decoded.</source>
        <translation>그 파일을 디코딩할 수 없습니다.</translation>
    </message>
    <message>
        <source>QIV could not identify this file&apos;s audio format.</source>
        <translation>QIV가 이 파일의 오디오 형식을 알아낼 수 없습니다.</translation>
    </message>
    <message>
        <source>This file&apos;s audio is in a format this build does not handle.</source>
        <translation>이 파일의 오디오 형식은 이 빌드에서 다루지 않습니다.</translation>
    </message>
    <message>
        <source>Decoding took too long and was stopped.</source>
        <translation>디코딩이 너무 오래 걸려 중단했습니다.</translation>
    </message>
    <message>
        <source>That file holds no audio QIV can read.</source>
        <translation>그 파일에는 QIV가 읽을 수 있는 오디오가 없습니다.</translation>
    </message>
    <message>
        <source>%1 Only part of the audio was read, which is not enough to fingerprint reliably.</source>
        <translation>%1 오디오의 일부만 읽어서 믿을 만한 지문을 만들기에 부족합니다.</translation>
    </message>
    <message>
        <source>That recording is too short or too quiet to fingerprint.</source>
        <translation>그 녹음은 너무 짧거나 작아서 지문을 만들 수 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>The Song Bank is full: it holds at most %n recordings. Remove one to add another.</source>
        <translation>
            <numerusform>곡 보관함이 가득 찼습니다. 녹음은 최대 %n개까지 담을 수 있습니다. 하나를 제거하면 다른 녹음을 추가할 수 있습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SongSelectImport</name>
    <message>
        <source>no lyrics in it</source>
        <translation>가사가 없음</translation>
    </message>
</context>
<context>
    <name>qiv::SongSuggestionBanner</name>
    <message>
        <source>SONG HEARD</source>
        <translation>곡 인식됨</translation>
    </message>
    <message>
        <source>Find on SongSelect</source>
        <translation>SongSelect에서 찾기</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>qiv::SongWorkspace</name>
    <message>
        <source>Last slide</source>
        <translation>마지막 슬라이드</translation>
    </message>
    <message>
        <source>First and last</source>
        <translation>처음과 마지막</translation>
    </message>
    <message>
        <source>Every slide</source>
        <translation>모든 슬라이드</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>First slide</source>
        <translation>첫 슬라이드</translation>
    </message>
    <message>
        <source>Take this slide live (adds the song to the plan)</source>
        <translation>이 슬라이드 송출(곡을 순서표에 추가함)</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>슬라이드 %n장</numerusform>
        </translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>레이블:</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>절 번호</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>섹션</translation>
    </message>
    <message>
        <source>What each slide tile&apos;s caption shows</source>
        <translation>각 슬라이드 타일의 캡션에 무엇을 보여 줄지</translation>
    </message>
    <message>
        <source>Section names</source>
        <translation>섹션 이름</translation>
    </message>
    <message>
        <source>Numbers only</source>
        <translation>번호만</translation>
    </message>
    <message>
        <source>Credit:</source>
        <translation>저작권 표시:</translation>
    </message>
    <message>
        <source>Which slides show the song&apos;s CCLI credit (title, writers, ©, CCLI number)</source>
        <translation>곡의 CCLI 저작권 표시(제목, 작사·작곡, ©, CCLI 번호)를 보여 줄 슬라이드</translation>
    </message>
    <message>
        <source>Add to Plan</source>
        <translation>순서표에 추가</translation>
    </message>
    <message>
        <source>Select a song from the Library</source>
        <translation>라이브러리에서 곡을 고르세요</translation>
    </message>
    <message>
        <source>Click a song in the left sidebar to preview its slides here, then Add to Plan.</source>
        <translation>왼쪽 사이드바에서 곡을 클릭하면 여기서 슬라이드를 미리 볼 수 있습니다. 그다음 ‘순서표에 추가’를 누르세요.</translation>
    </message>
</context>
<context>
    <name>qiv::SpeakerNotesBox</name>
    <message>
        <source>Add name banner…</source>
        <translation>이름 배너 추가…</translation>
    </message>
    <message>
        <source>Remove banner here</source>
        <translation>여기 배너 제거</translation>
    </message>
    <message>
        <source>Switch scene…</source>
        <translation>장면 전환…</translation>
    </message>
    <message>
        <source>No saved scenes yet.</source>
        <translation>저장된 장면이 아직 없습니다.</translation>
    </message>
    <message>
        <source>Lines in [square brackets] are instructions and never show on screen.</source>
        <translation>[대괄호] 안의 줄은 지시 사항이며 화면에 나오지 않습니다.</translation>
    </message>
    <message>
        <source>SAVED BANNERS</source>
        <translation>저장된 배너</translation>
    </message>
    <message>
        <source>No saved banners yet.</source>
        <translation>저장된 배너가 아직 없습니다.</translation>
    </message>
    <message>
        <source>NEW BANNER</source>
        <translation>새 배너</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>제목(선택 사항)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>넣기</translation>
    </message>
</context>
<context>
    <name>qiv::SplashOverlay</name>
    <message>
        <source>the room speaks. the slides follow.</source>
        <translation>공간이 말하면, 슬라이드가 따라갑니다.</translation>
    </message>
    <message>
        <source>Jesus saith unto him, I am the way, the truth, and the life: no man cometh unto the Father, but by me.</source>
        <translation>예수께서 이르시되 내가 곧 길이요 진리요 생명이니 나로 말미암지 않고는 아버지께로 올 자가 없느니라</translation>
    </message>
    <message>
        <source>John 14:6</source>
        <translation>요한복음 14:6</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>시작하는 중…</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayLayoutEditor</name>
    <message>
        <source>Stage Editor</source>
        <translation>무대 편집기</translation>
    </message>
    <message>
        <source>STAGE EDITOR</source>
        <translation>무대 편집기</translation>
    </message>
    <message>
        <source>+ Text</source>
        <translation>+ 텍스트</translation>
    </message>
    <message>
        <source>+ Live</source>
        <translation>+ 라이브</translation>
    </message>
    <message>
        <source>+ Shape</source>
        <translation>+ 도형</translation>
    </message>
    <message>
        <source>+ Image</source>
        <translation>+ 이미지</translation>
    </message>
    <message>
        <source>+ Video</source>
        <translation>+ 동영상</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>송출하기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>레이아웃</translation>
    </message>
    <message>
        <source>New layout — pick a preset or start blank</source>
        <translation>새 레이아웃 — 사전 설정을 고르거나 빈 상태로 시작</translation>
    </message>
    <message>
        <source>New from preset</source>
        <translation>사전 설정에서 새로 만들기</translation>
    </message>
    <message>
        <source>Blank Layout</source>
        <translation>빈 레이아웃</translation>
    </message>
    <message>
        <source>Click a layout to edit it. Changes save as you go; Make Live puts it on the stage.</source>
        <translation>레이아웃을 클릭해 편집하세요. 변경 사항은 바로 저장되며, ‘송출하기’를 누르면 무대에 올라갑니다.</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 사본</translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation>새 레이아웃</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete %1 Layouts</source>
        <translation>레이아웃 %1개 삭제</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>라이브</translation>
    </message>
    <message>
        <source>This layout is currently driving the stage display.</source>
        <translation>이 레이아웃이 현재 무대 모니터에 쓰이고 있습니다.</translation>
    </message>
    <message>
        <source>Push this layout to the live stage display.</source>
        <translation>이 레이아웃을 송출 중인 무대 모니터로 보냅니다.</translation>
    </message>
    <message>
        <source>Choose video</source>
        <translation>동영상 선택</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>이미지 선택</translation>
    </message>
    <message>
        <source>Video (*.mp4 *.mov *.m4v *.webm)</source>
        <translation>동영상 (*.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</source>
        <translation>이미지 (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Current Slide</source>
        <translation>현재 슬라이드</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>다음 슬라이드</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>타이머</translation>
    </message>
    <message>
        <source>System Clock</source>
        <translation>시스템 시계</translation>
    </message>
    <message>
        <source>Presentation Name</source>
        <translation>프레젠테이션 이름</translation>
    </message>
    <message>
        <source>AI Confidence</source>
        <translation>AI 신뢰도</translation>
    </message>
    <message>
        <source>Stage Message</source>
        <translation>무대 메시지</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>운영자 메모</translation>
    </message>
    <message>
        <source>Slide Count</source>
        <translation>슬라이드 수</translation>
    </message>
    <message>
        <source>Playlist Position</source>
        <translation>재생목록 위치</translation>
    </message>
    <message>
        <source>Scripture — Reference</source>
        <translation>말씀 — 구절</translation>
    </message>
    <message>
        <source>Scripture — Translation</source>
        <translation>말씀 — 번역본</translation>
    </message>
    <message>
        <source>Scripture — Verse Text</source>
        <translation>말씀 — 구절 본문</translation>
    </message>
    <message>
        <source>Next Scripture — Reference</source>
        <translation>다음 말씀 — 구절</translation>
    </message>
    <message>
        <source>Next Scripture — Verse Text</source>
        <translation>다음 말씀 — 구절 본문</translation>
    </message>
    <message>
        <source>Select a slot to edit</source>
        <translation>편집할 칸을 고르세요</translation>
    </message>
    <message>
        <source>LIVE TEXT</source>
        <translation>라이브 텍스트</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>OBJECT</source>
        <translation>개체</translation>
    </message>
    <message>
        <source>Teleprompter — scrolls as the speaker talks</source>
        <translation>프롬프터 — 강사가 말하는 대로 스크롤</translation>
    </message>
    <message>
        <source>Mirror for teleprompter glass</source>
        <translation>프롬프터 유리용 좌우 반전</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>채우기 색</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>채우기</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>파일 선택…</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>%1 선택</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>글자 색</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>굵게</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>정렬</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>글자 키우기 또는 줄이기</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>글자 키우기</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>글자 줄이기</translation>
    </message>
    <message>
        <source>Text down keeps long verses inside the box instead of cutting them off.</source>
        <translation>글자를 줄이면 긴 절이 잘리지 않고 상자 안에 들어갑니다.</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>크기 조정</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>FRAME (1920×1080)</source>
        <translation>프레임(1920×1080)</translation>
    </message>
    <message>
        <source>Delete slot</source>
        <translation>칸 삭제</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayWindow</name>
    <message>
        <source>QIV Stage Display</source>
        <translation>QIV 무대 모니터</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>슬라이드 %1 / %2</translation>
    </message>
    <message>
        <source>Cue %1 of %2</source>
        <translation>큐 %1 / %2</translation>
    </message>
</context>
<context>
    <name>qiv::StageEditorDialog</name>
    <message>
        <source>Current Slide</source>
        <translation>현재 슬라이드</translation>
    </message>
    <message>
        <source>Next Cue</source>
        <translation>다음 큐</translation>
    </message>
    <message>
        <source>Cue Title</source>
        <translation>큐 제목</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>시계</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>도형</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>무대 편집기</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>실행 취소(Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>다시 실행(Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>송출하기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>레이아웃</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>개체</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Live ✓</source>
        <translation>라이브 ✓</translation>
    </message>
    <message>
        <source>Select an object to edit, or add one from the sidebar.</source>
        <translation>편집할 개체를 고르거나 사이드바에서 추가하세요.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Object Color</source>
        <translation>개체 색</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>개체 삭제</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutCanvas</name>
    <message>
        <source>Good evening everyone, and thank you for coming out tonight.

Our first speaker has spent twenty years studying the deep ocean floor.</source>
        <translation>여러분, 안녕하세요. 오늘 밤 와 주셔서 감사합니다.

첫 번째 강연자는 20년 동안 깊은 바다의 해저를 연구해 왔습니다.</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutEditor</name>
    <message>
        <source>STAGE LAYOUT</source>
        <translation>무대 레이아웃</translation>
    </message>
    <message>
        <source>Initialize room model</source>
        <translation>공간 모델 초기화</translation>
    </message>
    <message>
        <source>Add zone</source>
        <translation>구역 추가</translation>
    </message>
    <message>
        <source>Add speaker</source>
        <translation>스피커 추가</translation>
    </message>
    <message>
        <source>Remove zone</source>
        <translation>구역 제거</translation>
    </message>
    <message>
        <source>Zone name</source>
        <translation>구역 이름</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>레벨</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>지연</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>음색</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>플랫</translation>
    </message>
    <message>
        <source>Set every tone control back to flat</source>
        <translation>모든 음색 조정을 플랫으로 되돌리기</translation>
    </message>
    <message>
        <source>Low cut</source>
        <translation>로우 컷</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>저음</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>중음</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>주파수</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>고음</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>구역 %1</translation>
    </message>
    <message>
        <source>No room model — click Initialize to start.</source>
        <translation>공간 모델이 없습니다 — ‘초기화’를 클릭해 시작하세요.</translation>
    </message>
    <message>
        <source>auto %1 ms</source>
        <translation>자동 %1 ms</translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>영역 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Listener position — drag to relocate</source>
        <translation>청취 위치 — 드래그하여 옮기기</translation>
    </message>
    <message>
        <source>Speaker %1 in %2</source>
        <translation>%2의 스피커 %1</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>무대</translation>
    </message>
    <message>
        <source>REAR</source>
        <translation>후면</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutPresets</name>
    <message>
        <source>NEXT</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>무대</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>지금</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutRenderer</name>
    <message>
        <source>Sunday Service</source>
        <translation>주일 예배</translation>
    </message>
    <message>
        <source>(operator note)</source>
        <translation>(운영자 메모)</translation>
    </message>
    <message>
        <source>Slide 1 of 3</source>
        <translation>슬라이드 1 / 3</translation>
    </message>
    <message>
        <source>Song 1 of 2</source>
        <translation>곡 1 / 2</translation>
    </message>
</context>
<context>
    <name>qiv::StageWorkspace</name>
    <message>
        <source>▶ Video</source>
        <translation>▶ 동영상</translation>
    </message>
    <message>
        <source>🖼 Image</source>
        <translation>🖼 이미지</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>송출 중인 큐 없음</translation>
    </message>
    <message>
        <source>Pick a cue from the sidebar, or sing — auto-detection will jump here.</source>
        <translation>사이드바에서 큐를 고르거나 노래하세요 — 자동 인식이 여기로 이동합니다.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>qiv::StockMediaClient</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>서버가 제시간에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2</source>
        <translation>서버 응답: HTTP %1 %2</translation>
    </message>
    <message>
        <source>No Pixabay API key configured.</source>
        <translation>Pixabay API 키가 설정되지 않았습니다.</translation>
    </message>
    <message>
        <source>The search answer was too large.</source>
        <translation>검색 결과가 너무 큽니다.</translation>
    </message>
    <message>
        <source>The stock media service sent an answer that could not be read.</source>
        <translation>스톡 미디어 서비스가 읽을 수 없는 응답을 보냈습니다.</translation>
    </message>
    <message>
        <source>Empty download URL.</source>
        <translation>다운로드 URL이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Only https addresses are downloaded.</source>
        <translation>https 주소만 다운로드합니다.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>%1에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>The download ended early.</source>
        <translation>다운로드가 중간에 끝났습니다.</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>Worship</source>
        <translation>찬양</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>자연</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>추상</translation>
    </message>
</context>
<context>
    <name>qiv::Store</name>
    <message>
        <source>The library&apos;s lock file could not be created; changes are not being saved.</source>
        <translation>라이브러리 잠금 파일을 만들지 못했습니다. 변경 내용이 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>Another copy of QIV Vavozarar is using this library; changes made here are not saved.</source>
        <translation>다른 QIV Vavozarar가 이 라이브러리를 사용 중입니다. 여기서 바꾼 내용은 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>A backup was restored; changes are not saved until QIV Vavozarar is restarted.</source>
        <translation>백업을 복원했습니다. QIV Vavozarar를 다시 시작할 때까지 변경 내용이 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>The library is not open; changes are not being saved.</source>
        <translation>라이브러리가 열려 있지 않습니다. 변경 내용이 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>The library is set aside; changes are not being saved.</source>
        <translation>라이브러리가 보류되었습니다. 변경 내용이 저장되지 않습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 외 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held could not be read back; a copy of it is kept at %1.</source>
        <translation>라이브러리 저널이 손상되어 마지막으로 저장한 내용을 다시 읽지 못했습니다. 저널의 사본은 %1에 보관되어 있습니다.</translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held (of %1) could not be read back; a copy of it is kept at %2.</source>
        <translation>라이브러리 저널이 손상되어 마지막으로 저장한 내용(%1)을 다시 읽지 못했습니다. 저널의 사본은 %2에 보관되어 있습니다.</translation>
    </message>
    <message>
        <source>The disk that holds the library is full (%1)</source>
        <translation>라이브러리가 있는 디스크가 가득 찼습니다(%1)</translation>
    </message>
    <message>
        <source>The library file cannot be written (%1)</source>
        <translation>라이브러리 파일에 쓸 수 없습니다(%1)</translation>
    </message>
    <message>
        <source>The library&apos;s folder %1 cannot be written, so changes are not being saved.</source>
        <translation>라이브러리 폴더 %1에 쓸 수 없어 변경 사항이 저장되지 않고 있습니다.</translation>
    </message>
    <message>
        <source>the running order</source>
        <translation>순서표</translation>
    </message>
    <message>
        <source>the plans</source>
        <translation>플랜</translation>
    </message>
    <message>
        <source>the media library</source>
        <translation>미디어 라이브러리</translation>
    </message>
    <message>
        <source>the themes</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>the looks</source>
        <translation>룩</translation>
    </message>
    <message>
        <source>the stage layouts</source>
        <translation>무대 레이아웃</translation>
    </message>
    <message>
        <source>the screens and outputs</source>
        <translation>화면과 출력</translation>
    </message>
    <message>
        <source>the lower thirds</source>
        <translation>하단 자막</translation>
    </message>
    <message>
        <source>the scene groups</source>
        <translation>장면 그룹</translation>
    </message>
    <message>
        <source>the notes</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>other settings</source>
        <translation>기타 설정</translation>
    </message>
    <message>
        <source>The last saves before QIV Vavozarar stopped did not reach the library: %1 are not in it as they were last saved. A copy of the journal that held them is kept at %2.</source>
        <translation>QIV Vavozarar가 멈추기 전 마지막 저장 내용이 라이브러리에 닿지 못했습니다: %1은(는) 마지막으로 저장한 대로 라이브러리에 있지 않습니다. 그 내용을 담고 있던 저널의 사본은 %2에 보관되어 있습니다.</translation>
    </message>
    <message>
        <source>The library&apos;s journal index %1 can no longer be written, so the last change waits to be saved; the library goes on without that file.</source>
        <translation>라이브러리 저널의 색인 %1에 더 이상 쓸 수 없어 마지막 변경 사항이 저장을 기다리고 있습니다. 라이브러리는 그 파일 없이 계속 작동합니다.</translation>
    </message>
    <message>
        <source>Changes could not be written to the library (%1)</source>
        <translation>변경 사항을 라이브러리에 쓸 수 없습니다(%1)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioEncodingSection</name>
    <message>
        <source>Stream audio</source>
        <translation>방송 오디오</translation>
    </message>
    <message>
        <source>AAC bitrate</source>
        <translation>AAC 비트레이트</translation>
    </message>
    <message>
        <source>%1 kb/s</source>
        <translation>%1 kb/s</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>샘플 레이트</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>128 kb/s at 48 kHz suits YouTube and Facebook; 160–320 kb/s for music-heavy services. Applies from the next Go Live.</source>
        <translation>48 kHz에서 128 kb/s는 YouTube와 Facebook에 알맞습니다. 음악이 많은 예배에는 160–320 kb/s. 다음 방송 시작부터 적용됩니다.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioSection</name>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>%1 (mono, both sides)</source>
        <translation>%1(모노, 양쪽)</translation>
    </message>
    <message>
        <source>%1–%2 (stereo)</source>
        <translation>%1–%2(스테레오)</translation>
    </message>
    <message>
        <source>What goes out</source>
        <translation>내보내는 소리</translation>
    </message>
    <message>
        <source>QIV’s sound</source>
        <translation>QIV의 소리</translation>
    </message>
    <message>
        <source>QIV’s sound level</source>
        <translation>QIV 소리 레벨</translation>
    </message>
    <message>
        <source>Videos, countdowns and audio cues — what QIV plays to the room.</source>
        <translation>동영상, 카운트다운, 오디오 큐 — QIV가 공간에 트는 소리입니다.</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>입력 레벨</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Mic, audio interface, mixer, or loopback (a monitor of an output) mixed into the stream. Defaults to the system input.</source>
        <translation>방송에 섞을 마이크, 오디오 인터페이스, 믹서, 루프백(출력의 모니터). 기본값은 시스템 입력입니다.</translation>
    </message>
    <message>
        <source>Sync offset</source>
        <translation>동기 오프셋</translation>
    </message>
    <message>
        <source>Sync offset in milliseconds</source>
        <translation>동기 오프셋(밀리초)</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Lines the sound up with the picture. Above zero delays the sound (a camera that runs late); below zero brings it earlier.</source>
        <translation>소리와 화면을 맞춥니다. 0보다 크면 소리를 늦추고(카메라가 늦을 때), 0보다 작으면 소리를 앞당깁니다.</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>No input — QIV’s sound only</source>
        <translation>입력 없음 — QIV 소리만</translation>
    </message>
    <message>
        <source>System default input</source>
        <translation>시스템 기본 입력</translation>
    </message>
    <message>
        <source>Muted — click to unmute</source>
        <translation>음소거됨 — 클릭해서 해제</translation>
    </message>
    <message>
        <source>Unmute stream sound</source>
        <translation>방송 소리 음소거 해제</translation>
    </message>
    <message>
        <source>Mute stream sound</source>
        <translation>방송 소리 음소거</translation>
    </message>
    <message>
        <source>This input is a loopback of the device QIV plays out of, so it already carries QIV’s sound. QIV’s sound is left out of the mix to avoid an echo.</source>
        <translation>이 입력은 QIV가 소리를 내는 장치의 루프백이라 이미 QIV의 소리가 들어 있습니다. 울림을 막으려고 QIV의 소리는 믹스에서 뺍니다.</translation>
    </message>
    <message>
        <source>A loopback input often carries QIV’s sound already. If the stream hears it twice, turn QIV’s sound off.</source>
        <translation>루프백 입력에는 보통 QIV의 소리가 이미 들어 있습니다. 방송에서 두 번 들리면 QIV의 소리를 끄세요.</translation>
    </message>
    <message>
        <source>This input is on the same device QIV plays out of. If it picks up QIV’s output, turn QIV’s sound off to avoid an echo.</source>
        <translation>이 입력은 QIV가 소리를 내는 장치와 같은 장치에 있습니다. QIV의 출력을 잡는다면 울림을 막기 위해 QIV의 소리를 끄세요.</translation>
    </message>
    <message>
        <source>%1 s of the input&apos;s sound was dropped: it arrives in blocks larger than QIV can hold.</source>
        <translation>입력 소리 %1초가 버려졌습니다: QIV가 담을 수 있는 것보다 큰 덩어리로 들어옵니다.</translation>
    </message>
    <message>
        <source>“%1” is not connected. The program sound carries no input until it is back.</source>
        <translation>“%1”이(가) 연결되어 있지 않습니다. 돌아올 때까지 프로그램 소리에 입력이 없습니다.</translation>
    </message>
    <message>
        <source>“%1” is not connected. The system default input, “%2”, is used until it is back.</source>
        <translation>“%1”이(가) 연결되어 있지 않습니다. 돌아올 때까지 시스템 기본 입력 “%2”을(를) 사용합니다.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamCaptionsSection</name>
    <message>
        <source>Captions</source>
        <translation>자막</translation>
    </message>
    <message>
        <source>On the stream</source>
        <translation>방송에</translation>
    </message>
    <message>
        <source>Captions on the stream</source>
        <translation>방송 자막</translation>
    </message>
    <message>
        <source>Burned in</source>
        <translation>화면에 새김</translation>
    </message>
    <message>
        <source>Closed captions</source>
        <translation>폐쇄 자막</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Live captions are not set to reach the stream. Turn them on in Settings › Live captions (“Stream and recording only” or “Screens and stream”).</source>
        <translation>실시간 자막이 방송에 들어가도록 설정되어 있지 않습니다. 설정 › 실시간 자막에서 켜세요(‘방송과 녹화에만’ 또는 ‘화면과 방송’).</translation>
    </message>
    <message>
        <source>Sent as CEA-608 closed captions inside the video: viewers switch them on with the CC button. On YouTube, set Closed captions to “Embedded 608/708” in Live Control Room. Latin-script languages only.</source>
        <translation>영상 안에 CEA-608 폐쇄 자막으로 보냅니다: 시청자가 CC 버튼으로 켭니다. YouTube에서는 라이브 스트리밍 관리실에서 자막을 “Embedded 608/708”로 정하세요. 라틴 문자 언어만 지원합니다.</translation>
    </message>
    <message>
        <source>The stream carries no captions; the screens still show them if Settings says so.</source>
        <translation>방송에는 자막이 없습니다. 설정에서 정했다면 화면에는 계속 표시됩니다.</translation>
    </message>
    <message>
        <source>Drawn into the picture: every viewer sees them, and so do the recording and video feeds.</source>
        <translation>화면에 그려 넣습니다: 모든 시청자가 보고, 녹화와 영상 출력에도 들어갑니다.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamChaptersSection</name>
    <message>
        <source>Chapters</source>
        <translation>챕터</translation>
    </message>
    <message>
        <source>Every cue that goes live while streaming becomes a chapter. After the stream, copy them into the YouTube video’s description.</source>
        <translation>방송 중 송출되는 큐마다 챕터가 됩니다. 방송이 끝난 뒤 YouTube 동영상 설명에 복사하세요.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlBanner</name>
    <message>
        <source>%1 in %2 s</source>
        <translation>%2초 후 %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>지금</translation>
    </message>
    <message>
        <source>%1 wants to: %2</source>
        <translation>%1에서 하려는 작업: %2</translation>
    </message>
    <message>
        <source>Nothing happens until you choose.</source>
        <translation>선택하기 전에는 아무 일도 일어나지 않습니다.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>나중에</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlHost</name>
    <message>
        <source>the last stream is still ending.</source>
        <translation>지난 방송이 아직 끝나는 중입니다.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamController</name>
    <message>
        <source>No stream destination set.</source>
        <translation>설정된 방송 송출 대상이 없습니다.</translation>
    </message>
    <message>
        <source>This build has no streaming encoder (QIV_WITH_FFMPEG is off).</source>
        <translation>이 빌드에는 방송 인코더가 없습니다(QIV_WITH_FFMPEG 꺼짐).</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with software AV1 (SVT-AV1) at %1p and %2 fps. Choose the resolution again in the Stream panel to check it, stream at %3p, or pick a graphics card&apos;s encoder.</source>
        <translation>이 PC가 %1p, %2 fps의 소프트웨어 AV1(SVT-AV1)을 따라가지 못했습니다. 방송 패널에서 해상도를 다시 골라 확인하거나, %3p로 방송하거나, 그래픽 카드의 인코더를 고르세요.</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with %1p at %2 fps. Choose the resolution again in the Stream panel to check it, or stream at 1080p.</source>
        <translation>이 PC가 %1p, %2 fps를 따라가지 못했습니다. 방송 패널에서 해상도를 다시 골라 확인하거나 1080p로 방송하세요.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the stream destination.</source>
        <translation>방송 송출 대상을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t start the stream. %1</source>
        <translation>방송을 시작할 수 없습니다. %1</translation>
    </message>
    <message>
        <source>Stream pump did not stop cleanly; left running to avoid a crash.</source>
        <translation>방송 송출 처리가 깨끗하게 멈추지 않았습니다. 충돌을 피하려고 계속 실행해 둡니다.</translation>
    </message>
    <message>
        <source>Stream connection lost — reconnecting…</source>
        <translation>방송 연결 끊김 — 다시 연결 중…</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>재연결 포기</translation>
    </message>
    <message>
        <source>Couldn&apos;t open capture device: %1</source>
        <translation>캡처 장치를 열 수 없음: %1</translation>
    </message>
    <message numerus="yes">
        <source>Stream reconnect gave up after %n attempts.</source>
        <translation>
            <numerusform>방송 재연결을 %n번 시도한 뒤 중단했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound carries no input until it is back.</source>
        <translation>소리 입력 “%1”이(가) 연결되어 있지 않습니다 — 돌아올 때까지 프로그램 소리에 입력이 없습니다.</translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound uses the system default input, “%2”, until it is back.</source>
        <translation>소리 입력 “%1”이(가) 연결되어 있지 않습니다 — 돌아올 때까지 프로그램 소리는 시스템 기본 입력 “%2”을(를) 사용합니다.</translation>
    </message>
    <message>
        <source>The sound input “%1” is back in the program sound.</source>
        <translation>소리 입력 “%1”이(가) 프로그램 소리에 돌아왔습니다.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationEntry</name>
    <message>
        <source>An SRT address needs a host and a port, for example srt://203.0.113.10:9000.</source>
        <translation>SRT 주소에는 호스트와 포트가 필요합니다. 예: srt://203.0.113.10:9000</translation>
    </message>
    <message>
        <source>An SRT passphrase is 10 to 79 characters.</source>
        <translation>SRT 암호는 10~79자입니다.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationExtras</name>
    <message>
        <source>Backup URL</source>
        <translation>백업 URL</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Fill in this platform&apos;s backup server. It takes the same stream key.</source>
        <translation>이 플랫폼의 백업 서버를 입력하세요. 같은 스트림 키를 씁니다.</translation>
    </message>
    <message>
        <source>The stream key was taken out of the address: QIV adds the key to the backup server itself.</source>
        <translation>주소에서 스트림 키를 뺐습니다: QIV가 백업 서버에 키를 직접 붙입니다.</translation>
    </message>
    <message>
        <source>Switch to it if the main server fails</source>
        <translation>메인 서버가 안 되면 이것으로 전환</translation>
    </message>
    <message>
        <source>Send to both at once</source>
        <translation>둘 다 동시에 보내기</translation>
    </message>
    <message>
        <source>Test destination (unlisted or private key)</source>
        <translation>테스트 송출 대상(일부 공개 또는 비공개 키)</translation>
    </message>
    <message>
        <source>Test mode streams only to test destinations; Go Live never does.</source>
        <translation>테스트 모드는 테스트 송출 대상으로만 방송합니다. 실제 방송 시작에서는 쓰지 않습니다.</translation>
    </message>
    <message>
        <source>Backup server URL</source>
        <translation>백업 서버 URL</translation>
    </message>
    <message>
        <source>The platform&apos;s redundant mode: two connections, twice the upload. It plays the main one and switches by itself.</source>
        <translation>플랫폼의 이중화 모드: 연결 2개, 업로드 2배. 플랫폼이 메인을 재생하고 알아서 전환합니다.</translation>
    </message>
    <message>
        <source>Same stream key. QIV moves to the backup when the main server can&apos;t be reached, and stays there while it works.</source>
        <translation>같은 스트림 키. 메인 서버에 연결할 수 없으면 QIV가 백업으로 옮기고, 백업이 동작하는 동안 그대로 둡니다.</translation>
    </message>
    <message>
        <source>That is not a server address, so it was not kept: a backup server starts with rtmp:// or rtmps:// and its name. A stream key goes in the key field.</source>
        <translation>서버 주소가 아니어서 저장하지 않았습니다: 백업 서버는 rtmp:// 또는 rtmps://와 서버 이름으로 시작합니다. 스트림 키는 키 칸에 넣으세요.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationOutputRow</name>
    <message>
        <source>Output</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>Output for this destination</source>
        <translation>이 송출 대상의 출력</translation>
    </message>
    <message>
        <source>Give this destination its own size, bitrate or codec — Facebook at 1080p beside YouTube in 4K. A different output is a second encode.</source>
        <translation>이 송출 대상에 전용 크기, 비트레이트, 코덱을 지정합니다 — YouTube는 4K, 그 옆에 Facebook은 1080p처럼. 출력이 다르면 한 번 더 인코딩합니다.</translation>
    </message>
    <message>
        <source>Same as the stream</source>
        <translation>방송과 같음</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>비트레이트</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>코덱</translation>
    </message>
    <message>
        <source>Use the stream&apos;s settings</source>
        <translation>방송 설정 사용</translation>
    </message>
</context>
<context>
    <name>qiv::StreamExtras</name>
    <message>
        <source>Vertical</source>
        <translation>세로</translation>
    </message>
</context>
<context>
    <name>qiv::StreamHoldingSection</name>
    <message>
        <source>HOLDING SCREENS</source>
        <translation>대기 화면</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>카운트다운</translation>
    </message>
    <message>
        <source>No countdown</source>
        <translation>카운트다운 없음</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>Also in the room</source>
        <translation>공간에도 표시</translation>
    </message>
    <message>
        <source>Show it on the audience screens too, not only the stream.</source>
        <translation>방송뿐 아니라 회중 화면에도 표시합니다.</translation>
    </message>
    <message>
        <source>Your own words (optional)</source>
        <translation>직접 쓴 문구(선택 사항)</translation>
    </message>
    <message>
        <source>Holding screen words</source>
        <translation>대기 화면 문구</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>내리기</translation>
    </message>
</context>
<context>
    <name>qiv::StreamLoudnessSection</name>
    <message>
        <source>−14 (YouTube, Facebook)</source>
        <translation>−14(YouTube, Facebook)</translation>
    </message>
    <message>
        <source>−16 (podcasts, Apple)</source>
        <translation>−16(팟캐스트, Apple)</translation>
    </message>
    <message>
        <source>−23 (EBU R128)</source>
        <translation>−23(EBU R128)</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>라우드니스</translation>
    </message>
    <message>
        <source>Short-term</source>
        <translation>단기</translation>
    </message>
    <message>
        <source>Integrated</source>
        <translation>통합</translation>
    </message>
    <message>
        <source>True peak</source>
        <translation>트루 피크</translation>
    </message>
    <message>
        <source>Levelling</source>
        <translation>레벨 조정</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>목표</translation>
    </message>
    <message>
        <source>Loudness target</source>
        <translation>라우드니스 목표</translation>
    </message>
    <message>
        <source>−14 LUFS · YouTube, Facebook</source>
        <translation>−14 LUFS · YouTube, Facebook</translation>
    </message>
    <message>
        <source>−16 LUFS · podcasts, Apple</source>
        <translation>−16 LUFS · 팟캐스트, Apple</translation>
    </message>
    <message>
        <source>−23 LUFS · broadcast (EBU R128)</source>
        <translation>−23 LUFS · 방송(EBU R128)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Reset the loudness reading</source>
        <translation>라우드니스 측정값 초기화</translation>
    </message>
    <message>
        <source>Level automatically to the target</source>
        <translation>목표에 맞춰 자동 레벨 조정</translation>
    </message>
    <message>
        <source>Rides the stream’s overall level slowly toward the target — never inside a sentence or a song — with a limiter that keeps peaks under −1 dBTP. Integrated loudness counts from Go Live.</source>
        <translation>방송 전체 레벨을 천천히 목표로 맞춥니다 — 문장이나 노래 중간에는 바꾸지 않습니다 — 그리고 리미터로 피크를 −1 dBTP 아래로 유지합니다. 통합 라우드니스는 방송 시작부터 잽니다.</translation>
    </message>
    <message>
        <source>LUFS · target %1</source>
        <translation>LUFS · 목표 %1</translation>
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
        <translation>테스트 모드: 리허설입니다. 테스트 송출 대상만(또는 아무 곳도) 이 방송을 받습니다.</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation>시청자는 모든 것을 이 초만큼 늦게 봅니다.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelDialog</name>
    <message>
        <source>Stream</source>
        <translation>방송</translation>
    </message>
    <message>
        <source>STREAM</source>
        <translation>방송</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation>시청자는 모든 것을 이 초만큼 늦게 봅니다.</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>테스트</translation>
    </message>
    <message>
        <source>Test mode: a rehearsal. Only test destinations (or nowhere) receive this stream.</source>
        <translation>테스트 모드: 리허설입니다. 테스트 송출 대상만(또는 아무 곳도) 이 방송을 받습니다.</translation>
    </message>
    <message>
        <source>Go live</source>
        <translation>방송 시작</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>닫기(Esc)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Clear this message here and in the main window.</source>
        <translation>이 메시지를 여기와 메인 창에서 지웁니다.</translation>
    </message>
    <message>
        <source>Stream sections</source>
        <translation>방송 항목</translation>
    </message>
    <message>
        <source>%1 (Ctrl+%2)</source>
        <translation>%1(Ctrl+%2)</translation>
    </message>
    <message>
        <source>HOLDING SCREENS</source>
        <translation>대기 화면</translation>
    </message>
    <message>
        <source>Low latency (WHIP)</source>
        <translation>저지연(WHIP)</translation>
    </message>
    <message>
        <source>For sub-second platforms: add a destination with an https:// address on the Destinations page. Its key is the bearer token.</source>
        <translation>1초 미만 지연 플랫폼용: ‘송출 대상’ 페이지에서 https:// 주소로 송출 대상을 추가하세요. 그 키가 Bearer 토큰입니다.</translation>
    </message>
    <message>
        <source>+ Add destination</source>
        <translation>+ 송출 대상 추가</translation>
    </message>
    <message>
        <source>Stream to several places at once. QIV encodes the picture once; each destination needs its own share of your upload.</source>
        <translation>여러 곳에 동시에 방송합니다. QIV는 화면을 한 번만 인코딩하지만, 송출 대상마다 업로드 대역폭이 따로 필요합니다.</translation>
    </message>
    <message>
        <source>Stream to %1</source>
        <translation>%1(으)로 방송</translation>
    </message>
    <message>
        <source>%1 — only used in Test mode</source>
        <translation>%1 — 테스트 모드에서만 사용</translation>
    </message>
    <message>
        <source>ON BACKUP</source>
        <translation>백업 사용 중</translation>
    </message>
    <message>
        <source>BACKUP READY</source>
        <translation>백업 준비됨</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 편집</translation>
    </message>
    <message>
        <source>Stop the stream to change a destination.</source>
        <translation>송출 대상을 바꾸려면 방송을 멈추세요.</translation>
    </message>
    <message>
        <source>Change this destination&apos;s server, key, backup and output.</source>
        <translation>이 송출 대상의 서버, 키, 백업, 출력을 바꿉니다.</translation>
    </message>
    <message>
        <source>Backup server: %1</source>
        <translation>백업 서버: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Remove this destination</source>
        <translation>이 송출 대상 제거</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>서버 URL</translation>
    </message>
    <message>
        <source>Stream ID (optional)</source>
        <translation>스트림 ID(선택 사항)</translation>
    </message>
    <message>
        <source>Stream ID</source>
        <translation>스트림 ID</translation>
    </message>
    <message>
        <source>Bearer token (optional)</source>
        <translation>Bearer 토큰(선택 사항)</translation>
    </message>
    <message>
        <source>Bearer token</source>
        <translation>Bearer 토큰</translation>
    </message>
    <message>
        <source>stream key</source>
        <translation>스트림 키</translation>
    </message>
    <message>
        <source>Stream Key</source>
        <translation>스트림 키</translation>
    </message>
    <message>
        <source>Passphrase (optional)</source>
        <translation>암호(선택 사항)</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>지연</translation>
    </message>
    <message>
        <source>SRT latency in milliseconds</source>
        <translation>SRT 지연(밀리초)</translation>
    </message>
    <message>
        <source>Cut now (%1 s)</source>
        <translation>지금 끊기(%1초)</translation>
    </message>
    <message>
        <source>Stop every destination, the vertical stream included.</source>
        <translation>세로 방송을 포함해 모든 송출 대상을 멈춥니다.</translation>
    </message>
    <message>
        <source>Stop stream</source>
        <translation>방송 정지</translation>
    </message>
    <message>
        <source>Go live (test)</source>
        <translation>방송 시작(테스트)</translation>
    </message>
    <message>
        <source>Start streaming to every destination that is on.</source>
        <translation>켜져 있는 모든 송출 대상으로 방송을 시작합니다.</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>%1초 후 종료: 지연된 화면이 아직 나가고 있습니다.</translation>
    </message>
    <message>
        <source>This PC is making about %1 of the %2 frames a second. It can do %3p at %4 fps reliably — switch?</source>
        <translation>이 PC는 초당 %2프레임 중 약 %1프레임만 만들고 있습니다. %3p, %4 fps라면 안정적으로 됩니다 — 바꿀까요?</translation>
    </message>
    <message>
        <source>Switch to %1 fps</source>
        <translation>%1 fps로 바꾸기</translation>
    </message>
    <message>
        <source>The stream carries on at %1 fps without disconnecting. Nothing changes unless you click.</source>
        <translation>방송은 끊기지 않고 %1 fps로 계속됩니다. 클릭하지 않으면 아무것도 바뀌지 않습니다.</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>사전 설정</translation>
    </message>
    <message>
        <source>Saved sets of destinations and settings, like “Sunday YouTube + Facebook”.</source>
        <translation>저장된 송출 대상과 설정 묶음. 예: “주일 YouTube + Facebook”.</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>사전 설정 없음</translation>
    </message>
    <message>
        <source>Save as preset…</source>
        <translation>사전 설정으로 저장…</translation>
    </message>
    <message>
        <source>Update “%1”</source>
        <translation>“%1” 업데이트</translation>
    </message>
    <message>
        <source>Rename preset…</source>
        <translation>사전 설정 이름 바꾸기…</translation>
    </message>
    <message>
        <source>Delete preset…</source>
        <translation>사전 설정 삭제…</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>사전 설정으로 저장</translation>
    </message>
    <message>
        <source>A preset keeps the destinations, resolution, frame rate, bitrate and video settings. Stream keys stay sealed on this PC.</source>
        <translation>사전 설정에는 송출 대상, 해상도, 프레임 레이트, 비트레이트, 영상 설정이 저장됩니다. 스트림 키는 이 PC에 암호화되어 보관됩니다.</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>사전 설정 이름 바꾸기</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>사전 설정 이름</translation>
    </message>
    <message>
        <source>Delete the preset “%1”?</source>
        <translation>사전 설정 “%1”을(를) 삭제할까요?</translation>
    </message>
    <message>
        <source>The destinations in the Stream panel stay as they are.</source>
        <translation>방송 패널의 송출 대상은 그대로 남습니다.</translation>
    </message>
    <message>
        <source>Smaller files than H.264 at the same picture. Older editors may not open them.</source>
        <translation>같은 화질에서 H.264보다 파일이 작습니다. 오래된 편집 프로그램에서는 열리지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>For editing. Large: up to about 65 GB an hour at 1080p.</source>
        <translation>편집용. 용량이 큽니다: 1080p에서 시간당 최대 약 65 GB.</translation>
    </message>
    <message>
        <source>Records the words, lower thirds and logo on transparency, without the camera, to key over your own footage. Large: up to about 150 GB an hour at 1080p.</source>
        <translation>카메라 없이 글자, 하단 자막, 로고를 투명 배경으로 녹화해 직접 찍은 영상 위에 겹칠 수 있게 합니다. 용량이 큽니다: 1080p에서 시간당 최대 약 150 GB.</translation>
    </message>
    <message>
        <source>Program Recording</source>
        <translation>프로그램 녹화</translation>
    </message>
    <message>
        <source>Match stream (%1)</source>
        <translation>방송과 같게(%1)</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
    <message>
        <source>ProRes 4444 (transparent)</source>
        <translation>ProRes 4444(투명)</translation>
    </message>
    <message>
        <source>RESOLUTION</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>FRAME RATE</source>
        <translation>프레임 레이트</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>파일 관리자에서 보기</translation>
    </message>
    <message>
        <source>This build has no recording encoder, so Record Program is not available.</source>
        <translation>이 빌드에는 녹화 인코더가 없어 ‘프로그램 녹화’를 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Record Program is not available here.</source>
        <translation>여기서는 ‘프로그램 녹화’를 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>녹화 정지</translation>
    </message>
    <message>
        <source>Record Program</source>
        <translation>프로그램 녹화</translation>
    </message>
    <message>
        <source>Finishing the file…</source>
        <translation>파일 마무리 중…</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>저장됨: %1</translation>
    </message>
    <message>
        <source>Stream shows</source>
        <translation>방송에 보이는 것</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>비디오 입력</translation>
    </message>
    <message>
        <source>Show camera as program layer</source>
        <translation>카메라를 프로그램 레이어로 표시</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>None (slide only)</source>
        <translation>없음(슬라이드만)</translation>
    </message>
    <message>
        <source>The stream&apos;s picture</source>
        <translation>방송 화면</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>프레임 레이트</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>비트레이트</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>사용자 지정…</translation>
    </message>
    <message>
        <source>kb/s</source>
        <translation>kb/s</translation>
    </message>
    <message>
        <source>Custom bitrate in kb/s</source>
        <translation>사용자 지정 비트레이트(kb/s)</translation>
    </message>
    <message>
        <source>BITRATE</source>
        <translation>비트레이트</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>카메라 꺼짐</translation>
    </message>
    <message>
        <source>Slide only — no camera selected</source>
        <translation>슬라이드만 — 선택한 카메라 없음</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>카메라 시작 중…</translation>
    </message>
    <message>
        <source>Lyrics and verses go out as lower thirds.</source>
        <translation>가사와 성경 구절이 하단 자막으로 나갑니다.</translation>
    </message>
    <message>
        <source>Lyrics and verses go out full screen. Turn on lower thirds in a theme and give this screen that theme to stream the broadcast look.</source>
        <translation>가사와 성경 구절이 전체 화면으로 나갑니다. 방송용 모양으로 내보내려면 테마에서 하단 자막을 켜고 이 화면에 그 테마를 지정하세요.</translation>
    </message>
    <message numerus="yes">
        <source>Up to %n places at once</source>
        <translation>
            <numerusform>최대 %n곳에 동시 송출</numerusform>
        </translation>
    </message>
    <message>
        <source>Retry now</source>
        <translation>지금 다시 시도</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>%1 다시 시도</translation>
    </message>
    <message>
        <source>Connect to this destination again now, without waiting for the next attempt.</source>
        <translation>다음 시도를 기다리지 않고 지금 이 송출 대상에 다시 연결합니다.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelModel</name>
    <message>
        <source>DELAY %1 s</source>
        <translation>지연 %1초</translation>
    </message>
    <message>
        <source>OFF AIR</source>
        <translation>방송 안 함</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>라이브</translation>
    </message>
    <message>
        <source>CONNECTING…</source>
        <translation>연결 중…</translation>
    </message>
    <message>
        <source>LIVE · %1 OF %2</source>
        <translation>라이브 · %2곳 중 %1곳</translation>
    </message>
    <message>
        <source>%1 OF %2 LIVE</source>
        <translation>%2곳 중 %1곳 라이브</translation>
    </message>
    <message>
        <source>RECONNECTING</source>
        <translation>다시 연결 중</translation>
    </message>
    <message>
        <source>NOT SENDING</source>
        <translation>보내지 않음</translation>
    </message>
    <message>
        <source>%1 off air</source>
        <translation>%1 방송 안 함</translation>
    </message>
    <message>
        <source>%1 on air</source>
        <translation>%1 방송 중</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3, weekly)</source>
        <translation>다음: %1 %2(%3, 매주)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>다음: %1 %2(%3)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflight</name>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>이 빌드의 FFmpeg에는 SRT가 없습니다(libsrt로 다시 빌드해야 함)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflightControls</name>
    <message>
        <source>Test the connection</source>
        <translation>연결 테스트</translation>
    </message>
    <message>
        <source>A short test to each destination&apos;s server before going live: it checks that the server takes the stream key (or the SRT passphrase) and measures the upload. No picture is sent.</source>
        <translation>방송 전에 각 송출 대상 서버를 짧게 테스트합니다: 서버가 스트림 키(또는 SRT 암호)를 받는지 확인하고 업로드를 잽니다. 화면은 보내지 않습니다.</translation>
    </message>
    <message>
        <source>Stop the test</source>
        <translation>테스트 정지</translation>
    </message>
    <message>
        <source>Testing %1…</source>
        <translation>%1 테스트 중…</translation>
    </message>
</context>
<context>
    <name>qiv::StreamReliabilitySection</name>
    <message>
        <source>Reliability</source>
        <translation>안정성</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>테스트</translation>
    </message>
    <message>
        <source>Broadcast delay</source>
        <translation>방송 지연</translation>
    </message>
    <message>
        <source>End at once</source>
        <translation>바로 끝내기</translation>
    </message>
    <message>
        <source>When you stop</source>
        <translation>멈출 때</translation>
    </message>
    <message>
        <source>Cut now</source>
        <translation>지금 끊기</translation>
    </message>
    <message>
        <source>End the stream now. The last seconds in the delay never air.</source>
        <translation>지금 방송을 끝냅니다. 지연 중인 마지막 몇 초는 방송되지 않습니다.</translation>
    </message>
    <message>
        <source>Test mode (rehearsal)</source>
        <translation>테스트 모드(리허설)</translation>
    </message>
    <message>
        <source>Local only</source>
        <translation>로컬만</translation>
    </message>
    <message>
        <source>Nothing leaves this PC: the stream is made, delayed and measured, and goes nowhere.</source>
        <translation>이 PC 밖으로 아무것도 나가지 않습니다: 방송을 만들고, 지연시키고, 측정하지만 어디로도 보내지 않습니다.</translation>
    </message>
    <message>
        <source>A new delay applies from the next Go Live: changing it on air would skip or repeat seconds for every viewer.</source>
        <translation>새 지연은 다음 방송 시작부터 적용됩니다: 방송 중에 바꾸면 모든 시청자에게 몇 초가 건너뛰거나 반복되기 때문입니다.</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds late, so a mistake can be caught before it airs. Platforms add their own delay on top.</source>
        <translation>시청자는 모든 것을 이 초만큼 늦게 보므로, 실수를 방송 전에 잡을 수 있습니다. 플랫폼이 자체 지연을 더합니다.</translation>
    </message>
    <message>
        <source>On air with a %1 s delay.</source>
        <translation>%1초 지연으로 방송 중.</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>%1초 후 종료: 지연된 화면이 아직 나가고 있습니다.</translation>
    </message>
    <message>
        <source>Send the last %1 s, then end</source>
        <translation>마지막 %1초를 보낸 뒤 끝내기</translation>
    </message>
    <message>
        <source>Go Live never streams to a destination marked as a test one.</source>
        <translation>방송 시작은 테스트용으로 표시된 송출 대상으로는 절대 방송하지 않습니다.</translation>
    </message>
    <message>
        <source>Go Live runs the whole stream here (encoder, delay, health) and sends it nowhere.</source>
        <translation>방송 시작 시 방송 전체(인코더, 지연, 상태)를 여기서 실행하지만 어디로도 보내지 않습니다.</translation>
    </message>
    <message>
        <source>Go Live streams only to: %1. Public destinations are never opened.</source>
        <translation>방송 시작 시 보낼 곳: %1. 공개 송출 대상은 열지 않습니다.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamScheduleSection</name>
    <message>
        <source>SCHEDULE</source>
        <translation>예약</translation>
    </message>
    <message>
        <source>When it comes due, a banner counts down 10 seconds with Cancel. Go Live uses the destinations and settings above. QIV must be open.</source>
        <translation>시간이 되면 배너가 ‘취소’와 함께 10초를 셉니다. 방송 시작에는 위의 송출 대상과 설정을 씁니다. QIV가 열려 있어야 합니다.</translation>
    </message>
    <message>
        <source>When</source>
        <translation>일시</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>실행할 일</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>매주</translation>
    </message>
    <message>
        <source>Add to schedule</source>
        <translation>예약에 추가</translation>
    </message>
    <message>
        <source>Nothing scheduled.</source>
        <translation>예약된 것이 없습니다.</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>매주</translation>
    </message>
    <message>
        <source>Remove from the schedule</source>
        <translation>예약에서 제거</translation>
    </message>
</context>
<context>
    <name>qiv::StreamSettings</name>
    <message>
        <source>%1 takes at most %2. Lower the bitrate, or it may refuse the stream.</source>
        <translation>%1은(는) 최대 %2까지 받습니다. 비트레이트를 낮추세요. 그렇지 않으면 방송이 거부될 수 있습니다.</translation>
    </message>
    <message>
        <source>%1 suggests about %2 for %3.</source>
        <translation>%1은(는) %3에 약 %2을(를) 권장합니다.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamStatusSummary</name>
    <message>
        <source>Connecting…</source>
        <translation>연결 중…</translation>
    </message>
    <message>
        <source>%1 of %2 live</source>
        <translation>%2곳 중 %1곳 라이브</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>다시 연결 중</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>보내지 않음</translation>
    </message>
</context>
<context>
    <name>qiv::StreamTriggerEditor</name>
    <message>
        <source>STREAM AND RECORDING</source>
        <translation>방송과 녹화</translation>
    </message>
    <message>
        <source>Start or stop the stream or the recording when this cue goes live.</source>
        <translation>이 큐가 송출될 때 방송이나 녹화를 시작하거나 멈춥니다.</translation>
    </message>
    <message>
        <source>Go live (asks first)</source>
        <translation>방송 시작(먼저 묻기)</translation>
    </message>
    <message>
        <source>Ask me first</source>
        <translation>먼저 묻기</translation>
    </message>
    <message>
        <source>Fires when this macro is triggered, with the saved stream settings.</source>
        <translation>이 매크로가 실행될 때 저장된 방송 설정으로 동작합니다.</translation>
    </message>
    <message>
        <source>When this cue goes live a banner asks before anything happens.</source>
        <translation>이 큐가 송출되면 무슨 일이 일어나기 전에 배너가 먼저 묻습니다.</translation>
    </message>
    <message>
        <source>Happens as soon as this cue goes live. Go Live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>이 큐가 송출되자마자 실행됩니다. 방송 시작에는 방송 패널의 송출 대상과 설정을 씁니다.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSection</name>
    <message>
        <source>Check again</source>
        <translation>다시 확인</translation>
    </message>
    <message>
        <source>Close other apps first, then check again.</source>
        <translation>먼저 다른 앱을 닫은 뒤 다시 확인하세요.</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>코덱</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Advanced video settings</source>
        <translation>고급 영상 설정</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>인코더</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>화질</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
    <message>
        <source>Rate control</source>
        <translation>전송률 제어</translation>
    </message>
    <message>
        <source>Keyframe every</source>
        <translation>키프레임 간격</translation>
    </message>
    <message>
        <source> s</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Keyframe interval in seconds</source>
        <translation>키프레임 간격(초)</translation>
    </message>
    <message>
        <source>B-frames</source>
        <translation>B 프레임</translation>
    </message>
    <message>
        <source>B-frames give a little more picture for the bitrate and add a few frames of delay. Baseline has none.</source>
        <translation>B 프레임을 쓰면 같은 비트레이트에서 화질이 조금 좋아지고 몇 프레임의 지연이 생깁니다. Baseline에는 없습니다.</translation>
    </message>
    <message>
        <source>Dynamic bitrate</source>
        <translation>동적 비트레이트</translation>
    </message>
    <message>
        <source>When a destination&apos;s network can&apos;t keep up, QIV lowers its bitrate a step at a time and raises it again once it can — a softer picture instead of a frozen one.</source>
        <translation>송출 대상의 네트워크가 따라가지 못하면 QIV가 비트레이트를 한 단계씩 낮추고, 회복되면 다시 올립니다 — 화면이 멈추는 대신 조금 흐려질 뿐입니다.</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>기본값으로 되돌리기</translation>
    </message>
    <message>
        <source>HEVC gives the same picture for about a third less bitrate. YouTube takes it (Enhanced RTMP); Facebook and Twitch don&apos;t — give them their own H.264 output.</source>
        <translation>HEVC는 약 3분의 1 낮은 비트레이트로 같은 화질을 냅니다. YouTube는 받지만(Enhanced RTMP) Facebook과 Twitch는 받지 않습니다 — 그곳에는 전용 H.264 출력을 지정하세요.</translation>
    </message>
    <message>
        <source>AV1 made by the processor (SVT-AV1). YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>프로세서가 만드는 AV1(SVT-AV1). YouTube는 Enhanced RTMP로 받지만 대부분의 다른 플랫폼은 받지 않습니다.</translation>
    </message>
    <message>
        <source>AV1 needs an NVIDIA RTX 40, AMD RX 7000 or Intel Arc graphics card or newer — or Software (SVT-AV1) under Advanced, on a strong processor. YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>AV1에는 NVIDIA RTX 40, AMD RX 7000, Intel Arc 이상의 그래픽 카드가 필요합니다 — 또는 강력한 프로세서에서 고급의 소프트웨어(SVT-AV1)를 쓰세요. YouTube는 Enhanced RTMP로 받지만 대부분의 다른 플랫폼은 받지 않습니다.</translation>
    </message>
    <message>
        <source>Every platform takes H.264.</source>
        <translation>모든 플랫폼이 H.264를 받습니다.</translation>
    </message>
    <message>
        <source>SVT-AV1 makes AV1 on the processor, in its real-time mode. 1080p at 60 fps and 1440p need a strong processor: QIV checks this PC can keep up before it streams them. Speed leaves the most room for the rest of QIV.</source>
        <translation>SVT-AV1은 프로세서에서 실시간 모드로 AV1을 만듭니다. 1080p 60 fps와 1440p에는 강력한 프로세서가 필요하며, QIV가 방송 전에 이 PC가 따라갈 수 있는지 확인합니다. ‘속도’는 QIV의 나머지 작업에 여유를 가장 많이 남깁니다.</translation>
    </message>
    <message>
        <source>The software encoder uses the processor instead of the graphics card — slower, and 4K may not keep up.</source>
        <translation>소프트웨어 인코더는 그래픽 카드 대신 프로세서를 씁니다 — 느리고, 4K는 따라가지 못할 수 있습니다.</translation>
    </message>
    <message>
        <source>Automatic tries the processor&apos;s encoder first, then the graphics card&apos;s. Speed leaves more room for the rest of QIV; Quality spends more on each frame.</source>
        <translation>‘자동’은 먼저 프로세서의 인코더를, 그다음 그래픽 카드의 인코더를 시도합니다. ‘속도’는 QIV의 나머지 작업에 여유를 남기고, ‘화질’은 프레임마다 더 많은 처리를 씁니다.</translation>
    </message>
    <message>
        <source>Only this encoder is tried. If this PC doesn&apos;t have it, the stream won&apos;t start.</source>
        <translation>이 인코더만 시도합니다. 이 PC에 없으면 방송이 시작되지 않습니다.</translation>
    </message>
    <message>
        <source>%1 streams the Main profile.</source>
        <translation>%1은(는) Main 프로필로 방송합니다.</translation>
    </message>
    <message>
        <source>SVT-AV1 streams constant bitrate live: its low-delay mode has no variable bitrate.</source>
        <translation>SVT-AV1 라이브 방송은 고정 비트레이트입니다: 저지연 모드에는 가변 비트레이트가 없습니다.</translation>
    </message>
    <message>
        <source>Platforms ask for constant bitrate. Variable bitrate saves upload on still pictures but may buffer for viewers.</source>
        <translation>플랫폼은 고정 비트레이트를 요구합니다. 가변 비트레이트는 정지 화면에서 업로드를 아끼지만 시청자 쪽에서 버퍼링이 생길 수 있습니다.</translation>
    </message>
    <message>
        <source>Platforms ask for a keyframe every 2 seconds.</source>
        <translation>플랫폼은 2초마다 키프레임을 요구합니다.</translation>
    </message>
    <message>
        <source>Checking this PC can make %1 at %2 fps…</source>
        <translation>이 PC가 %1을(를) %2 fps로 만들 수 있는지 확인 중…</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t start a %1 encode, so the stream stays at %2.</source>
        <translation>이 PC에서 %1 인코딩을 시작할 수 없어 방송은 %2(으)로 유지됩니다.</translation>
    </message>
    <message>
        <source>This PC made only %1 of the %2 frames a second at %3, so the stream stays at %4. Try 30 fps, or close other apps and check again.</source>
        <translation>이 PC는 %3에서 초당 %2프레임 중 %1프레임만 만들어 방송은 %4(으)로 유지됩니다. 30 fps를 시도하거나, 다른 앱을 닫고 다시 확인하세요.</translation>
    </message>
    <message>
        <source>This PC keeps up with %1 at %2 fps (it made %3 frames a second).</source>
        <translation>이 PC는 %1, %2 fps를 따라갈 수 있습니다(초당 %3프레임 생성).</translation>
    </message>
    <message>
        <source>No %1 encoder opened on this PC with this choice — pick another encoder or codec.</source>
        <translation>이 선택으로는 이 PC에서 %1 인코더를 열 수 없습니다 — 다른 인코더나 코덱을 고르세요.</translation>
    </message>
    <message>
        <source>This PC will use %1.</source>
        <translation>이 PC는 %1을(를) 사용합니다.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSettings</name>
    <message>
        <source>WebRTC (WHIP) carries H.264, so this destination gets its own H.264 encode.</source>
        <translation>WebRTC (WHIP)는 H.264를 쓰므로 이 송출 대상은 전용 H.264 인코딩을 받습니다.</translation>
    </message>
    <message>
        <source>YouTube takes %1 over Enhanced RTMP; about a third less bitrate gives the same picture.</source>
        <translation>YouTube는 Enhanced RTMP로 %1을(를) 받습니다. 약 3분의 1 낮은 비트레이트로 같은 화질을 냅니다.</translation>
    </message>
    <message>
        <source>%1 takes up to 1080p. Give this destination its own 1080p output, or it may refuse the stream.</source>
        <translation>%1은(는) 1080p까지 받습니다. 이 송출 대상에 전용 1080p 출력을 지정하세요. 그렇지 않으면 방송이 거부될 수 있습니다.</translation>
    </message>
    <message>
        <source>%1 takes H.264 only. Give this destination its own H.264 output.</source>
        <translation>%1은(는) H.264만 받습니다. 이 송출 대상에 전용 H.264 출력을 지정하세요.</translation>
    </message>
    <message>
        <source>%1 over RTMP needs a server that takes Enhanced RTMP. Try it before the service.</source>
        <translation>RTMP로 %1을(를) 보내려면 Enhanced RTMP를 받는 서버가 필요합니다. 예배 전에 시험해 보세요.</translation>
    </message>
    <message>
        <source>Few SRT receivers take AV1. Give this destination its own H.264 or HEVC output unless yours does.</source>
        <translation>AV1을 받는 SRT 수신기는 많지 않습니다. 사용하는 수신기가 받지 않으면 이 송출 대상에 전용 H.264 또는 HEVC 출력을 지정하세요.</translation>
    </message>
    <message>
        <source>Software (processor)</source>
        <translation>소프트웨어(프로세서)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Software (SVT-AV1)</source>
        <translation>소프트웨어(SVT-AV1)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>화질</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>균형</translation>
    </message>
    <message>
        <source>Variable (VBR)</source>
        <translation>가변(VBR)</translation>
    </message>
    <message>
        <source>Constant (CBR)</source>
        <translation>고정(CBR)</translation>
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
        <translation>인식 개선에 참여</translation>
    </message>
    <message>
        <source>QIV can send usage data so we can see how well auto-follow actually works — whether it lands on the right slide, how fast it reacts, and how it copes on hardware like yours. It&apos;s the only way we can tell on-device Whisper apart from cloud detection in real services.</source>
        <translation>QIV는 사용 데이터를 보내 자동 따라가기가 실제로 얼마나 잘 되는지 — 맞는 슬라이드에 도착하는지, 얼마나 빨리 반응하는지, 사용 중인 것과 같은 하드웨어에서 어떤지 — 알 수 있습니다. 실제 예배에서 이 컴퓨터의 Whisper와 클라우드 인식을 구별할 수 있는 유일한 방법입니다.</translation>
    </message>
    <message>
        <source>Never sent: audio, transcripts, lyrics, slide text, your files, or anything about your church or members.</source>
        <translation>절대 보내지 않는 것: 오디오, 받아쓰기, 가사, 슬라이드 글자, 사용자의 파일, 교회나 교인에 관한 어떤 정보도.</translation>
    </message>
    <message>
        <source>Sent: which engine ran, how often detection was right, app and system version, and error codes.</source>
        <translation>보내는 것: 어떤 엔진을 썼는지, 인식이 얼마나 자주 맞았는지, 앱과 시스템 버전, 오류 코드.</translation>
    </message>
    <message>
        <source>Also include song titles</source>
        <translation>곡 제목도 포함</translation>
    </message>
    <message>
        <source>Optional. Helps us learn which songs detection struggles with.</source>
        <translation>선택 사항. 인식이 어떤 곡에서 어려움을 겪는지 알 수 있습니다.</translation>
    </message>
    <message>
        <source>You can change this any time in the Detection menu.</source>
        <translation>인식 메뉴에서 언제든 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>보내지 않기</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>사용 데이터 공유</translation>
    </message>
    <message>
        <source>Separately, QIV asks the update server for a newer version 8 seconds after every start; turn that off in Preferences › Updates.</source>
        <translation>이와 별도로 QIV는 시작할 때마다 8초 후 업데이트 서버에 새 버전을 묻습니다. 환경설정 › 업데이트에서 끌 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>qiv::ThemeEditorDialog</name>
    <message>
        <source>Theme Editor</source>
        <translation>테마 편집기</translation>
    </message>
    <message>
        <source>Toggle rulers</source>
        <translation>눈금자 표시/숨기기</translation>
    </message>
    <message>
        <source>Toggle centre + thirds guides</source>
        <translation>중앙선 + 3분할 안내선 표시/숨기기</translation>
    </message>
    <message>
        <source>Play the in, hold and out animation on a loop</source>
        <translation>등장, 유지, 퇴장 애니메이션을 반복 재생</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>실행 취소(Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>다시 실행(Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save these changes without changing which theme is live.</source>
        <translation>송출 중인 테마는 바꾸지 않고 이 변경 사항을 저장합니다.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>New theme</source>
        <translation>새 테마</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>New lower third theme</source>
        <translation>새 하단 자막 테마</translation>
    </message>
    <message>
        <source>LOWER THIRD THEMES</source>
        <translation>하단 자막 테마</translation>
    </message>
    <message>
        <source>Add slide template</source>
        <translation>슬라이드 템플릿 추가</translation>
    </message>
    <message>
        <source>SLIDES</source>
        <translation>슬라이드</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>개체</translation>
    </message>
    <message>
        <source>Reset this theme&apos;s layout to the built-in default</source>
        <translation>이 테마의 레이아웃을 내장 기본값으로 되돌리기</translation>
    </message>
    <message>
        <source>Z-ORDER</source>
        <translation>쌓기 순서</translation>
    </message>
    <message>
        <source>ADD OBJECT</source>
        <translation>개체 추가</translation>
    </message>
    <message>
        <source>Aa  Text</source>
        <translation>Aa  텍스트</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>도형</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>사용 중</translation>
    </message>
    <message>
        <source>This theme is already driving the audience output.</source>
        <translation>이 테마는 이미 회중 출력에 쓰이고 있습니다.</translation>
    </message>
    <message>
        <source>Make Active</source>
        <translation>사용 중으로 설정</translation>
    </message>
    <message>
        <source>Push this theme to the live audience output.</source>
        <translation>이 테마를 송출 중인 회중 출력으로 보냅니다.</translation>
    </message>
    <message>
        <source>New Theme %1</source>
        <translation>새 테마 %1</translation>
    </message>
    <message>
        <source>New Lower Third Theme</source>
        <translation>새 하단 자막 테마</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>“%1”을(를) 삭제할까요? 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>테마 삭제</translation>
    </message>
    <message>
        <source>Theme removed</source>
        <translation>테마가 삭제됨</translation>
    </message>
    <message>
        <source>The theme you were editing was deleted from the main window. Showing the active theme instead — your unsaved changes to the deleted theme were not saved.</source>
        <translation>편집 중이던 테마가 메인 창에서 삭제되었습니다. 대신 사용 중인 테마를 보여 줍니다 — 삭제된 테마의 저장하지 않은 변경 사항은 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Rename object</source>
        <translation>개체 이름 바꾸기</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Lower third — this theme&apos;s default</source>
        <translation>하단 자막 — 이 테마의 기본값</translation>
    </message>
    <message>
        <source>Lower third</source>
        <translation>하단 자막</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>가사</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>성경</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>애니메이션</translation>
    </message>
    <message>
        <source>Compare %1 Translations</source>
        <translation>번역본 %1개 비교</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>빈 화면</translation>
    </message>
    <message>
        <source>Compare 2 Translations</source>
        <translation>번역본 2개 비교</translation>
    </message>
    <message>
        <source>Compare 3 Translations</source>
        <translation>번역본 3개 비교</translation>
    </message>
    <message>
        <source>Compare 4 Translations</source>
        <translation>번역본 4개 비교</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>레이아웃</translation>
    </message>
    <message>
        <source>Lower Third</source>
        <translation>하단 자막</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Use for %1</source>
        <translation>%1에 사용</translation>
    </message>
    <message>
        <source>Reset layout</source>
        <translation>레이아웃 초기화</translation>
    </message>
    <message>
        <source>Replace the objects in the “%1” template with the built-in layout?

This cannot be undone with Close — use Undo if you change your mind.</source>
        <translation>“%1” 템플릿의 개체를 내장 레이아웃으로 바꿀까요?

‘닫기’로는 되돌릴 수 없습니다 — 마음이 바뀌면 ‘실행 취소’를 쓰세요.</translation>
    </message>
    <message>
        <source>Kept: %1. A theme keeps at least one design.</source>
        <translation>남김: %1. 테마에는 디자인이 하나 이상 남습니다.</translation>
    </message>
    <message>
        <source>Kept: %1. Every theme keeps its Lyrics, Bible and Compare designs.</source>
        <translation>남김: %1. 모든 테마에는 가사, 성경, 비교 디자인이 남습니다.</translation>
    </message>
    <message>
        <source>These slide designs stay</source>
        <translation>이 슬라이드 디자인은 남습니다</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>“%1”을(를) 삭제할까요?</translation>
    </message>
    <message>
        <source>Delete %1 slide designs?</source>
        <translation>슬라이드 디자인 %1개를 삭제할까요?</translation>
    </message>
    <message>
        <source>Delete slide designs</source>
        <translation>슬라이드 디자인 삭제</translation>
    </message>
    <message>
        <source>Compare %1 — verse</source>
        <translation>비교 %1 — 구절</translation>
    </message>
    <message>
        <source>Compare %1 — translation</source>
        <translation>비교 %1 — 번역본</translation>
    </message>
    <message>
        <source>Import Fonts</source>
        <translation>글꼴 가져오기</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc *.otc)</source>
        <translation>글꼴 (*.ttf *.otf *.ttc *.otc)</translation>
    </message>
    <message>
        <source>BACKGROUND</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>단색</translation>
    </message>
    <message>
        <source>Grad.</source>
        <translation>그라데이션</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>알파</translation>
    </message>
    <message>
        <source>Nothing is painted behind the objects — for lower thirds and key/fill.</source>
        <translation>개체 뒤에 아무것도 그리지 않습니다 — 하단 자막과 키/필용입니다.</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>배경색</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>끝</translation>
    </message>
    <message>
        <source>Gradient End</source>
        <translation>그라데이션 끝</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>BACKGROUND MEDIA</source>
        <translation>배경 미디어</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>선택…</translation>
    </message>
    <message>
        <source>Choose background image</source>
        <translation>배경 이미지 선택</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>이미지 (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>맞춤</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>채우기</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>맞춤</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>늘이기</translation>
    </message>
    <message>
        <source>DIM</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>Select an object to edit it, or add one below.</source>
        <translation>편집할 개체를 고르거나 아래에서 추가하세요.</translation>
    </message>
    <message>
        <source>LYRICS &amp; SCRIPTURE</source>
        <translation>가사 &amp; 말씀</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>정렬</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>MARGIN</source>
        <translation>여백</translation>
    </message>
    <message>
        <source>PANEL</source>
        <translation>패널</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>강조색</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>강조색</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>글자 색</translation>
    </message>
    <message>
        <source>Shared by every lyric, Bible and Compare design in this theme.</source>
        <translation>이 테마의 모든 가사, 성경, 비교 디자인이 함께 씁니다.</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>하단 자막</translation>
    </message>
    <message>
        <source>Place by this theme&apos;s alignment and margin</source>
        <translation>이 테마의 정렬과 여백에 맞춰 배치</translation>
    </message>
    <message>
        <source>Place by each lower third&apos;s alignment and margin</source>
        <translation>각 하단 자막의 정렬과 여백에 맞춰 배치</translation>
    </message>
    <message>
        <source>On: the design moves to the left, centre or right and sits at the margin each lower third asks for. Off: it stays exactly where it is drawn here.</source>
        <translation>켬: 디자인이 왼쪽, 가운데, 오른쪽으로 옮겨 가고 각 하단 자막이 요구하는 여백에 놓입니다. 끔: 여기서 그린 자리에 그대로 있습니다.</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>개체 삭제</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>VISIBLE</source>
        <translation>보이기</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>CONTENT</source>
        <translation>내용</translation>
    </message>
    <message>
        <source>Fixed text</source>
        <translation>고정 텍스트</translation>
    </message>
    <message>
        <source>Import a font file (.ttf / .otf / .ttc)</source>
        <translation>글꼴 파일 가져오기(.ttf / .otf / .ttc)</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>굵게</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>기울임</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>밑줄</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>취소선</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>Starting size — Scaling adjusts it to the box</source>
        <translation>시작 크기 — ‘크기 조정’이 상자에 맞게 바꿉니다</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <source>All Caps</source>
        <translation>모두 대문자</translation>
    </message>
    <message>
        <source>Capitalization</source>
        <translation>대소문자</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>글자 색</translation>
    </message>
    <message>
        <source>Always the font size above. Long text runs past the box.</source>
        <translation>항상 위의 글꼴 크기. 긴 글은 상자를 넘칩니다.</translation>
    </message>
    <message>
        <source>Fills the box: as large as fits, bigger or smaller than the font size.</source>
        <translation>상자 채우기: 들어가는 만큼 크게, 글꼴 크기보다 크거나 작게.</translation>
    </message>
    <message>
        <source>Never smaller than the font size; grows into empty space.</source>
        <translation>글꼴 크기보다 작아지지 않으며, 빈 공간만큼 커집니다.</translation>
    </message>
    <message>
        <source>Never larger than the font size; shrinks only when the text would overflow.</source>
        <translation>글꼴 크기보다 커지지 않으며, 글이 넘칠 때만 작아집니다.</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>글자 키우기 또는 줄이기</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>글자 키우기</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>글자 줄이기</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>크기 조정</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>Size limits</source>
        <translation>크기 제한</translation>
    </message>
    <message>
        <source>One word per line</source>
        <translation>한 줄에 한 단어</translation>
    </message>
    <message>
        <source>One character per line</source>
        <translation>한 줄에 한 글자</translation>
    </message>
    <message>
        <source>Remove line returns</source>
        <translation>줄바꿈 제거</translation>
    </message>
    <message>
        <source>Replace line returns</source>
        <translation>줄바꿈 바꾸기</translation>
    </message>
    <message>
        <source>Line Transform</source>
        <translation>줄 변환</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>바꿀 문자</translation>
    </message>
    <message>
        <source>Horizontal alignment</source>
        <translation>가로 정렬</translation>
    </message>
    <message>
        <source>Vertical alignment</source>
        <translation>세로 정렬</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>줄 간격</translation>
    </message>
    <message>
        <source>LETTER</source>
        <translation>자간</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>외곽선</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>그림자</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>오프셋</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>흐림</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>A chosen file</source>
        <translation>고른 파일</translation>
    </message>
    <message>
        <source>The slide&apos;s picture</source>
        <translation>슬라이드의 그림</translation>
    </message>
    <message>
        <source>Each slide shows its own picture here.</source>
        <translation>각 슬라이드가 여기에 자기 그림을 보여 줍니다.</translation>
    </message>
    <message>
        <source>No image chosen</source>
        <translation>고른 이미지 없음</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>이미지 선택…</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>이미지 선택</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
        <translation>이미지 (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>앞</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>왼쪽 정렬</translation>
    </message>
    <message>
        <source>Centre horizontally</source>
        <translation>가로 가운데</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>오른쪽 정렬</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>위쪽 정렬</translation>
    </message>
    <message>
        <source>Centre vertically</source>
        <translation>세로 가운데</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>아래쪽 정렬</translation>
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
        <translation>W</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>ROTATE</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>BUILD (ENTRANCE)</source>
        <translation>등장 효과</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>페이드 인</translation>
    </message>
    <message>
        <source>Slide up</source>
        <translation>위로 밀기</translation>
    </message>
    <message>
        <source>Slide down</source>
        <translation>아래로 밀기</translation>
    </message>
    <message>
        <source>Slide left</source>
        <translation>왼쪽으로 밀기</translation>
    </message>
    <message>
        <source>Slide right</source>
        <translation>오른쪽으로 밀기</translation>
    </message>
    <message>
        <source>Scale in</source>
        <translation>확대하며 등장</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>스타일</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>DELAY</source>
        <translation>지연</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>따라가기</translation>
    </message>
    <message>
        <source>Follow each lower third&apos;s own colours, or fix one here</source>
        <translation>각 하단 자막의 색을 따르거나, 여기서 고정하세요</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>강조</translation>
    </message>
    <message>
        <source>Text (dim)</source>
        <translation>글자(흐리게)</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>패널</translation>
    </message>
    <message>
        <source>Fixed colour</source>
        <translation>고정 색</translation>
    </message>
    <message>
        <source>SHAPE</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>채우기</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>종류</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>둥근 모서리</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>알약형</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>타원</translation>
    </message>
    <message>
        <source>Size to text</source>
        <translation>글자에 맞추기</translation>
    </message>
    <message>
        <source>Grow and shrink with the text, so a long name never overflows its bar</source>
        <translation>글자에 맞춰 늘고 줄어, 긴 이름도 막대를 넘치지 않습니다</translation>
    </message>
    <message>
        <source>SIDES</source>
        <translation>양옆</translation>
    </message>
    <message>
        <source>TOP/BOT</source>
        <translation>위/아래</translation>
    </message>
    <message>
        <source>STRIP</source>
        <translation>띠</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>THICK</source>
        <translation>두께</translation>
    </message>
    <message>
        <source>Designed (keep)</source>
        <translation>디자인대로(유지)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>선형</translation>
    </message>
    <message>
        <source>Ease in</source>
        <translation>천천히 시작</translation>
    </message>
    <message>
        <source>Ease out</source>
        <translation>천천히 끝</translation>
    </message>
    <message>
        <source>Ease in and out</source>
        <translation>천천히 시작하고 끝</translation>
    </message>
    <message>
        <source>Smooth stop</source>
        <translation>부드럽게 멈춤</translation>
    </message>
    <message>
        <source>Overshoot</source>
        <translation>튕김</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>EASING</source>
        <translation>가속도</translation>
    </message>
    <message>
        <source>MOTION</source>
        <translation>모션</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>등장</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>퇴장</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>글자별</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>단어별</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>페이드</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>떠오르기</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>떨어지기</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>STAGGER</source>
        <translation>시차</translation>
    </message>
    <message>
        <source>SCALE</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>This object</source>
        <translation>이 개체</translation>
    </message>
    <message>
        <source>Whole graphic</source>
        <translation>그래픽 전체</translation>
    </message>
    <message>
        <source>ON NEXT</source>
        <translation>다음으로 넘길 때</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>아무거나</translation>
    </message>
    <message>
        <source>Longer words shrink to fit this many lines before they spill over</source>
        <translation>긴 단어는 넘치기 전에 이 줄 수에 맞게 줄어듭니다</translation>
    </message>
    <message>
        <source>MAX LINES</source>
        <translation>최대 줄 수</translation>
    </message>
    <message>
        <source>Press Play to watch the whole lower third.</source>
        <translation>‘재생’을 누르면 하단 자막 전체를 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>No objects yet</source>
        <translation>아직 개체가 없습니다</translation>
    </message>
    <message>
        <source>Double-click to rename</source>
        <translation>두 번 클릭해 이름 바꾸기</translation>
    </message>
    <message>
        <source>Bring forward</source>
        <translation>앞으로 가져오기</translation>
    </message>
    <message>
        <source>Send backward</source>
        <translation>뒤로 보내기</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>테마 %n개를 삭제할까요? 되돌릴 수 없습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Used for Lyrics</source>
        <translation>가사용</translation>
    </message>
    <message>
        <source>Used for Bible</source>
        <translation>성경용</translation>
    </message>
    <message numerus="yes">
        <source>%n object(s)</source>
        <translation>
            <numerusform>개체 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ThemeModel</name>
    <message>
        <source>Default Dark</source>
        <translation>기본 다크</translation>
    </message>
    <message>
        <source>Bold Red</source>
        <translation>볼드 레드</translation>
    </message>
    <message>
        <source>Minimal White</source>
        <translation>미니멀 화이트</translation>
    </message>
</context>
<context>
    <name>qiv::ToastHost</name>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>나중에</translation>
    </message>
</context>
<context>
    <name>qiv::TranslationOverlayDialog</name>
    <message>
        <source>Translation Overlay</source>
        <translation>통역 오버레이</translation>
    </message>
    <message>
        <source>TRANSLATION OVERLAY</source>
        <translation>통역 오버레이</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>스페인어</translation>
    </message>
    <message>
        <source>French</source>
        <translation>프랑스어</translation>
    </message>
    <message>
        <source>German</source>
        <translation>독일어</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>포르투갈어</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>중국어</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>아랍어</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>스타일</translation>
    </message>
    <message>
        <source>Lower-third</source>
        <translation>하단 자막</translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation>반투명</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>글자만</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
</context>
<context>
    <name>qiv::TunedSlider</name>
    <message>
        <source>Recommended: %1</source>
        <translation>권장: %1</translation>
    </message>
</context>
<context>
    <name>qiv::UpdateSheet</name>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>다운로드 페이지 열기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>업데이트 확인 중…</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <translation>현재 버전은 %1입니다.</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available</source>
        <translation>QIV Vavozarar %1 출시</translation>
    </message>
    <message>
        <source>%1
You have version %2.</source>
        <translation>%1
현재 버전은 %2입니다.</translation>
    </message>
    <message>
        <source>QIV Vavozarar is up to date</source>
        <translation>QIV Vavozarar가 최신입니다</translation>
    </message>
    <message>
        <source>Version %1 is the newest version.</source>
        <translation>버전 %1이(가) 최신 버전입니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <translation>업데이트를 확인할 수 없음: %1</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available.</source>
        <translation>QIV Vavozarar %1이(가) 나왔습니다.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>자세히</translation>
    </message>
</context>
<context>
    <name>qiv::UploadSeen</name>
    <message>
        <source>Last time your upload got only about %1 out; this needs about %2. Lower the bitrate, or stream to fewer places.</source>
        <translation>지난번 업로드로는 약 %1만 나갔는데, 이 설정에는 약 %2이(가) 필요합니다. 비트레이트를 낮추거나 방송하는 곳을 줄이세요.</translation>
    </message>
    <message>
        <source>Your upload has carried up to %1 so far; this needs about %2. Try it before the service.</source>
        <translation>지금까지 업로드는 최대 %1이었고, 이 설정에는 약 %2이(가) 필요합니다. 예배 전에 시험해 보세요.</translation>
    </message>
</context>
<context>
    <name>qiv::UsageModePickerDialog</name>
    <message>
        <source>Services, worship songs and Bible readings. QIV follows the songs and the preacher.</source>
        <translation>예배, 찬양, 성경 봉독. QIV가 찬양과 설교자를 따라갑니다.</translation>
    </message>
    <message>
        <source>Conferences, talks and awards. Speaker decks, guest lower thirds and live captions.</source>
        <translation>컨퍼런스, 강연, 시상식. 강연 슬라이드, 게스트 하단 자막, 실시간 자막.</translation>
    </message>
    <message>
        <source>Lessons and lectures. Your slides follow you as you teach, with notes for you alone.</source>
        <translation>수업과 강의. 가르치는 대로 슬라이드가 따라오고, 메모는 나만 봅니다.</translation>
    </message>
    <message>
        <source>Plays and shows. Surtitles and cues that follow the actors.</source>
        <translation>연극과 공연. 배우를 따라가는 자막과 큐.</translation>
    </message>
    <message>
        <source>Streams, podcasts and live shows. A host teleprompter, captions on the stream and stream health.</source>
        <translation>방송, 팟캐스트, 라이브 쇼. 진행자 프롬프터, 방송 자막, 방송 상태.</translation>
    </message>
    <message>
        <source>What will you use QIV for?</source>
        <translation>QIV를 어디에 쓰시나요?</translation>
    </message>
    <message>
        <source>QIV now runs events, lessons, theatre and broadcasts too. You&apos;re set up for church; nothing changes unless you pick something else.</source>
        <translation>이제 QIV로 행사, 수업, 연극, 방송도 진행할 수 있습니다. 지금은 교회용으로 설정되어 있으며, 다른 것을 고르지 않으면 아무것도 바뀌지 않습니다.</translation>
    </message>
    <message>
        <source>QIV sets its words, its starting layout and how it listens to suit what you do. You can change this any time.</source>
        <translation>QIV는 용도에 맞춰 용어, 시작 레이아웃, 듣는 방식을 정합니다. 언제든 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Saved with this show. Change it any time from File → Use QIV for.</source>
        <translation>이 쇼와 함께 저장됩니다. 파일 → QIV 용도에서 언제든 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
</context>
<context>
    <name>qiv::VenueStore</name>
    <message>
        <source>The venues file couldn’t be read. It was kept as %1; QIV starts without venues.</source>
        <translation>장소 파일을 읽을 수 없습니다. %1(으)로 보관했고, QIV는 장소 없이 시작합니다.</translation>
    </message>
    <message>
        <source>The venues file %1 couldn’t be read, and couldn’t be moved aside. Venue changes won’t be saved.</source>
        <translation>장소 파일 %1을(를) 읽을 수 없고 옆으로 옮길 수도 없습니다. 장소 변경 사항은 저장되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>qiv::VenuesDialog</name>
    <message>
        <source>Auto-detect</source>
        <translation>자동 감지</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Delete venue</source>
        <translation>장소 삭제</translation>
    </message>
    <message>
        <source>Delete the venue “%1”? Its room model and zones are deleted with it.</source>
        <translation>장소 “%1”을(를) 삭제할까요? 공간 모델과 구역도 함께 삭제됩니다.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Venues</source>
        <translation>장소</translation>
    </message>
    <message>
        <source>VENUES</source>
        <translation>장소</translation>
    </message>
    <message>
        <source>New venue name…</source>
        <translation>새 장소 이름…</translation>
    </message>
    <message>
        <source>Create venue from current screen + output config</source>
        <translation>현재 화면 + 출력 구성으로 장소 만들기</translation>
    </message>
    <message>
        <source>Pick a venue</source>
        <translation>장소 선택</translation>
    </message>
    <message>
        <source>Or type a name on the left to capture the current screen + output configuration as a new venue profile.</source>
        <translation>또는 왼쪽에 이름을 입력해 현재 화면 + 출력 구성을 새 장소 프로필로 저장하세요.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Switch to this venue</source>
        <translation>이 장소로 전환</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>방금</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1분 전</translation>
    </message>
    <message>
        <source>%1 hr ago</source>
        <translation>%1시간 전</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>사용 중</translation>
    </message>
    <message numerus="yes">
        <source>%n profile(s)</source>
        <translation>
            <numerusform>프로필 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>No venues yet.
Use the field above to capture
the current setup.</source>
        <translation>아직 장소가 없습니다.
위 칸을 써서 현재 구성을
저장하세요.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Stop using this venue</source>
        <translation>이 장소 사용 중지</translation>
    </message>
    <message>
        <source>Keeps the venue but stops using it: QIV no longer sets it up when it opens. Your screens stay as they are; the venue&apos;s zones are turned off.</source>
        <translation>장소는 남기되 사용을 멈춥니다: QIV가 열릴 때 더 이상 이 장소로 설정하지 않습니다. 화면은 그대로이고, 장소의 구역은 꺼집니다.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>METADATA</source>
        <translation>메타데이터</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>만든 날짜</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>마지막 사용</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>display %1</source>
        <translation>디스플레이 %1</translation>
    </message>
    <message>
        <source>No display assignments captured.</source>
        <translation>기록된 디스플레이 지정이 없습니다.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Made on a Mac: switching to this venue leaves this PC&apos;s screens as they are.</source>
        <translation>Mac에서 만듦: 이 장소로 전환해도 이 PC의 화면은 그대로입니다.</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>방송</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>On — %1</source>
        <translation>켬 — %1</translation>
    </message>
    <message>
        <source>METAL TOGGLES</source>
        <translation>METAL 스위치</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>크로스페이드</translation>
    </message>
    <message>
        <source>Used only on a Mac; kept with the venue for it.</source>
        <translation>Mac에서만 사용하며, Mac용으로 장소와 함께 보관합니다.</translation>
    </message>
    <message>
        <source>DETECTION</source>
        <translation>인식</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Use global setting</source>
        <translation>전체 설정 사용</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>자동(다국어)</translation>
    </message>
    <message>
        <source>Rename venue</source>
        <translation>장소 이름 바꾸기</translation>
    </message>
    <message>
        <source>There is already a venue called “%1”.</source>
        <translation>“%1”(이)라는 장소가 이미 있습니다.</translation>
    </message>
    <message>
        <source>Venue language differs from global</source>
        <translation>장소 언어가 전체 설정과 다름</translation>
    </message>
    <message>
        <source>This venue prefers %1. Your current global detection language is %2. Apply venue setting?</source>
        <translation>이 장소는 %1을(를) 선호합니다. 현재 전체 인식 언어는 %2입니다. 장소 설정을 적용할까요?</translation>
    </message>
    <message>
        <source>Apply venue</source>
        <translation>장소 설정 적용</translation>
    </message>
    <message>
        <source>Keep global</source>
        <translation>전체 설정 유지</translation>
    </message>
</context>
<context>
    <name>qiv::VerseTile</name>
    <message>
        <source>Click to preview · double-click to go live</source>
        <translation>클릭하면 미리 보기 · 두 번 클릭하면 송출</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>라이브</translation>
    </message>
</context>
<context>
    <name>qiv::VerticalCropPicker</name>
    <message>
        <source>Drag to choose which part of the camera the vertical picture shows.</source>
        <translation>끌어서 세로 화면에 카메라의 어느 부분을 보여 줄지 고르세요.</translation>
    </message>
    <message>
        <source>Vertical crop position</source>
        <translation>세로 자르기 위치</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>카메라 꺼짐</translation>
    </message>
</context>
<context>
    <name>qiv::VerticalOutputSection</name>
    <message>
        <source>Vertical 9:16</source>
        <translation>세로 9:16</translation>
    </message>
    <message>
        <source>Shorts, Reels and TikTok: the camera cropped to portrait and the words laid out again, larger, clear of the apps&apos; buttons.</source>
        <translation>Shorts, Reels, TikTok용: 카메라 화면을 세로로 자르고, 글자를 앱 버튼을 피해 더 크게 다시 배치합니다.</translation>
    </message>
    <message>
        <source>Send vertical to</source>
        <translation>세로 방송 보낼 곳</translation>
    </message>
    <message>
        <source>Vertical bitrate</source>
        <translation>세로 비트레이트</translation>
    </message>
    <message>
        <source>The vertical stream&apos;s own bitrate. Automatic suits the portrait size and frame rate.</source>
        <translation>세로 방송 전용 비트레이트. ‘자동’은 세로 크기와 프레임 레이트에 맞춥니다.</translation>
    </message>
    <message>
        <source>Record it with Record Program</source>
        <translation>‘프로그램 녹화’로 녹화하기</translation>
    </message>
    <message>
        <source>Stop Vertical</source>
        <translation>세로 정지</translation>
    </message>
    <message>
        <source>Add a destination below first.</source>
        <translation>먼저 아래에서 송출 대상을 추가하세요.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>자동(%1)</translation>
    </message>
    <message>
        <source>%1×%2 at %3 fps goes out at %4 — its own, not the main stream&apos;s %5.</source>
        <translation>%1×%2, %3 fps를 %4(으)로 내보냄 — 메인 방송의 %5와(과) 별개입니다.</translation>
    </message>
    <message>
        <source>Vertical: live to %1 of %2</source>
        <translation>세로: %2곳 중 %1곳 라이브</translation>
    </message>
</context>
<context>
    <name>qiv::WhatsNewDialog</name>
    <message>
        <source>QIV Follows Any Script</source>
        <translation>QIV가 어떤 원고든 따라갑니다</translation>
    </message>
    <message>
        <source>Slides, the stage teleprompter and theatre surtitles now move as the speaker talks, read from your speaker notes or a script. Turn it on with Output › Follow Slides by Voice.</source>
        <translation>이제 슬라이드, 무대 프롬프터, 연극 자막이 발표자 노트나 대본을 바탕으로 강사가 말하는 대로 넘어갑니다. 출력 › 음성으로 슬라이드 따라가기로 켜세요.</translation>
    </message>
    <message>
        <source>Ask QIV Drafts Your Slides</source>
        <translation>‘QIV에게 요청’이 슬라이드 초안을 만듭니다</translation>
    </message>
    <message>
        <source>Describe the slides you need, or paste your notes or an outline, and Ask QIV drafts them with AI. You check the draft and insert it into your plan: nothing goes live from Ask QIV, and it never writes lyrics or Bible verses from memory.</source>
        <translation>필요한 슬라이드를 설명하거나 메모나 개요를 붙여넣으면, ‘QIV에게 요청’이 AI로 초안을 만듭니다. 초안을 확인한 뒤 순서표에 넣으세요: ‘QIV에게 요청’에서는 아무것도 송출되지 않고, 가사나 성경 구절을 기억으로 쓰지도 않습니다.</translation>
    </message>
    <message>
        <source>Five Ways to Use QIV</source>
        <translation>QIV를 쓰는 다섯 가지 방법</translation>
    </message>
    <message>
        <source>Church, Events, Education, Stage or Broadcast: QIV uses your words and starts from your kind of layout. Each show remembers its own. Change it any time with Use QIV for, in the File menu.</source>
        <translation>교회, 행사, 교육, 무대, 방송: QIV가 그에 맞는 용어를 쓰고 알맞은 레이아웃으로 시작합니다. 쇼마다 자기 설정을 기억합니다. 파일 메뉴의 ‘QIV 용도’에서 언제든 바꾸세요.</translation>
    </message>
    <message>
        <source>Speaker Tools</source>
        <translation>강사 도구</translation>
    </message>
    <message>
        <source>Notes on any slide (PowerPoint notes come in with the deck), a presenter view with now, next and your timer, and clicker keys that just work.</source>
        <translation>모든 슬라이드에 메모(PowerPoint 메모는 파일과 함께 들어옴), 지금·다음·타이머를 보여 주는 발표자 보기, 바로 동작하는 프레젠터 키.</translation>
    </message>
    <message>
        <source>Live Captions</source>
        <translation>실시간 자막</translation>
    </message>
    <message>
        <source>What the speaker says, as a caption band: on the room&apos;s screens, only on the stream and recording, or both. Songs are not captioned.</source>
        <translation>강사가 하는 말을 자막 띠로: 실내 화면에, 방송과 녹화에만, 또는 둘 다에. 찬양에는 자막을 넣지 않습니다.</translation>
    </message>
    <message>
        <source>Cues in Your Notes and a Broadcast Rundown</source>
        <translation>메모 속 큐와 방송 큐시트</translation>
    </message>
    <message>
        <source>Write [LT: Name, Title], [SCENE: Welcome] or [ATEM: cam 2] in the notes and QIV fires it as the speaker reaches it. Put a marker a short phrase early: a cut lands 1–3 seconds after the word. Give each rundown item a planned length, and on air the run bar shows how the show is running and when you&apos;ll finish.</source>
        <translation>메모에 [LT: Name, Title], [SCENE: Welcome], [ATEM: cam 2]라고 써 두면 강사가 그 부분에 이르렀을 때 QIV가 실행합니다. 표시는 짧은 구절만큼 앞에 두세요: 전환은 그 단어 뒤 1~3초에 일어납니다. 큐시트의 각 항목에 예정 길이를 주면, 방송 중 진행 막대가 쇼의 진행 상황과 끝나는 시각을 보여 줍니다.</translation>
    </message>
    <message>
        <source>Scenes Remember the Stage</source>
        <translation>장면이 무대를 기억합니다</translation>
    </message>
    <message>
        <source>A scene now also remembers the stage layout, and it can start the stream: the screens switch first, then QIV always asks “Go live now?” before going live. Right-click a scene to choose its stage layout and what it does with the stream.</source>
        <translation>이제 장면이 무대 레이아웃도 기억하고, 방송을 시작할 수도 있습니다: 먼저 화면이 바뀌고, QIV는 방송하기 전에 항상 “지금 방송을 시작할까요?”라고 묻습니다. 장면을 오른쪽 클릭해 무대 레이아웃과 방송 동작을 고르세요.</translation>
    </message>
    <message>
        <source>Stream to Several Places — and Keep Up</source>
        <translation>여러 곳에 방송 — 끊김 없이</translation>
    </message>
    <message>
        <source>A New Stream Panel</source>
        <translation>새로워진 방송 패널</translation>
    </message>
    <message>
        <source>Output › Stream… now has everything in seven pages: destinations, sound, video, recording, captions and chapters, extra outputs, and the schedule. Starting soon, Be right back and Thank you for watching go up on the stream in one click, and a cue, a scene or the schedule can start the stream.</source>
        <translation>출력 › 방송…에 이제 송출 대상, 사운드, 영상, 녹화, 자막과 챕터, 추가 출력, 예약의 7개 페이지가 모두 있습니다. ‘곧 시작합니다’, ‘잠시 후 돌아옵니다’, ‘시청해 주셔서 감사합니다’를 클릭 한 번으로 방송에 띄우고, 큐나 장면이나 예약으로 방송을 시작할 수 있습니다.</translation>
    </message>
    <message>
        <source>Match Sung Words to the Sound</source>
        <translation>부른 가사를 소리와 맞추기</translation>
    </message>
    <message>
        <source>QIV now also listens for the sound of each song&apos;s own lyrics, not just the words it hears, which helps when a choir or a loud band makes the words unclear. With Follow the song&apos;s structure, slides follow the song&apos;s order (verse, chorus, bridge), so the right repeat of a chorus goes up. Both are on in Detection Settings.</source>
        <translation>이제 QIV가 들은 말뿐 아니라 각 곡 가사의 소리도 들어, 성가대나 큰 밴드 때문에 가사가 또렷하지 않을 때 도움이 됩니다. ‘곡 구조 따르기’를 켜면 슬라이드가 곡의 순서(절, 후렴, 브리지)를 따라 후렴의 올바른 반복이 나옵니다. 둘 다 인식 설정에서 켜져 있습니다.</translation>
    </message>
    <message>
        <source>QIV Tells You What It Hears</source>
        <translation>QIV가 무엇을 듣는지 알려 줍니다</translation>
    </message>
    <message>
        <source>The LISTENING pill says whether the input is good, mostly music, too quiet, too loud or silent — and what to do about it, such as feeding QIV the desk&apos;s vocal send.</source>
        <translation>‘듣는 중’ 표시가 입력이 좋은지, 대부분 음악인지, 너무 작은지, 너무 큰지, 무음인지 — 그리고 어떻게 하면 되는지(예: 콘솔의 보컬 센드를 QIV에 넣기) 알려 줍니다.</translation>
    </message>
    <message>
        <source>Stays Awake While Listening</source>
        <translation>듣는 동안 깨어 있기</translation>
    </message>
    <message>
        <source>QIV now keeps the computer and its screens awake while it is listening, so a service with nobody at the desk keeps following. A new switch in the General settings keeps the computer awake whenever QIV is open. Keep a laptop plugged in with its lid open: a closed lid still puts it to sleep.</source>
        <translation>이제 QIV는 듣는 동안 컴퓨터와 화면을 깨어 있게 하므로, 아무도 자리에 없는 예배에서도 계속 따라갑니다. 일반 설정의 새 스위치를 켜면 QIV가 열려 있는 동안 항상 깨어 있습니다. 노트북은 전원을 연결하고 덮개를 열어 두세요: 덮개를 닫으면 여전히 절전 모드로 들어갑니다.</translation>
    </message>
    <message>
        <source>Sermon Recording</source>
        <translation>설교 녹화</translation>
    </message>
    <message>
        <source>REC records the sermon, or just its words, and Past Recordings saves the transcript and captions. AI Notes turns a recording into sermon notes.</source>
        <translation>‘녹화’는 설교나 말만 기록하고, ‘지난 녹화’에서 받아쓰기와 자막을 저장합니다. ‘AI 노트’는 녹화를 설교 노트로 만들어 줍니다.</translation>
    </message>
    <message>
        <source>Planning Center on Windows</source>
        <translation>Windows에서도 Planning Center</translation>
    </message>
    <message>
        <source>File › Import › Planning Center… brings a plan&apos;s order of service in from Planning Center as cues, with song lyrics where Planning Center has them, as on the Mac.</source>
        <translation>파일 › 가져오기 › Planning Center…로 Planning Center 계획의 예배 순서를 큐로 가져오며, Planning Center에 가사가 있으면 곡 가사도 함께 가져옵니다. Mac과 같습니다.</translation>
    </message>
    <message>
        <source>Room Zones and Venues</source>
        <translation>공간 구역과 장소</translation>
    </message>
    <message>
        <source>Play the service on speakers in another part of the building, like an overflow room or the foyer. Each zone has its own level, its own tone (bass, middle, treble and low cut), and is lined up in time with the main speakers. A venue saves which displays, speakers and zones a room uses, so you switch rooms in one click, and venues copy between a Mac and a PC. Open Output › Venues…</source>
        <translation>건물의 다른 곳, 예를 들어 보조 예배실이나 로비의 스피커로 예배를 내보낼 수 있습니다. 구역마다 레벨과 음색(저음, 중음, 고음, 로우 컷)이 따로 있고, 메인 스피커와 시간이 맞춰집니다. 장소는 한 공간에서 쓰는 디스플레이, 스피커, 구역을 저장하므로 클릭 한 번으로 공간을 바꿀 수 있고, Mac과 PC 사이에 복사할 수 있습니다. 출력 › 장소…를 여세요.</translation>
    </message>
    <message>
        <source>Spatial Audio in Headphones</source>
        <translation>헤드폰 공간 오디오</translation>
    </message>
    <message>
        <source>A separate mix for headphones: the service sounds as if it comes from two speakers in front of you, and each translation language sits in its own place, left or right, so it&apos;s easy to follow two languages at once. The speakers, the stage monitor and the transmitters aren&apos;t affected. Turn it on in Output › Screen Setup… › Audio.</source>
        <translation>헤드폰 전용 믹스: 예배 소리가 앞에 놓인 스피커 두 대에서 나오는 것처럼 들리고, 통역 언어마다 왼쪽이나 오른쪽 자기 자리가 있어 두 언어를 동시에 따라가기 쉽습니다. 스피커, 무대 모니터, 송신기에는 영향이 없습니다. 출력 › 화면 설정… › 오디오에서 켜세요.</translation>
    </message>
    <message>
        <source>See Every Screen at Once</source>
        <translation>모든 화면을 한 번에 보기</translation>
    </message>
    <message>
        <source>Output › All Screens shows what every screen is sending, side by side, and the PROGRAM menu lets you watch any one of them. A screen set to Not in use reads “not connected”, so you can set screens up before they are plugged in. Watching never changes what is live or streamed.</source>
        <translation>출력 › 모든 화면은 각 화면이 내보내는 것을 나란히 보여 주고, 프로그램 메뉴로 그중 하나를 볼 수 있습니다. ‘사용 안 함’으로 정한 화면은 ‘연결 안 됨’으로 표시되므로, 연결하기 전에 화면을 설정할 수 있습니다. 보기만 해서는 송출이나 방송 내용이 바뀌지 않습니다.</translation>
    </message>
    <message>
        <source>One Library for All Your Computers</source>
        <translation>모든 컴퓨터에 하나의 라이브러리</translation>
    </message>
    <message>
        <source>Every computer of your church keeps the same songs, themes, saved services and venues: add a song on the office computer and it&apos;s on the front-of-house computer too. Turn it on in the Shared Library settings. Pictures and videos aren&apos;t shared yet.</source>
        <translation>교회의 모든 컴퓨터가 같은 곡, 테마, 저장된 예배, 장소를 갖습니다: 사무실 컴퓨터에서 곡을 추가하면 음향석 컴퓨터에도 들어갑니다. 공유 라이브러리 설정에서 켜세요. 그림과 동영상은 아직 공유되지 않습니다.</translation>
    </message>
    <message>
        <source>Your Own Presentations, and Decks in One Place</source>
        <translation>나만의 프레젠테이션, 그리고 한곳에 모인 슬라이드 파일</translation>
    </message>
    <message>
        <source>Make a presentation with speaker notes with File › New Presentation…, and keep it in the Library. A PowerPoint, Keynote or PDF deck now always comes into the Library as one presentation that looks like the original, with its PowerPoint speaker notes. On Windows, PowerPoint draws the slides when it is installed.</source>
        <translation>파일 › 새 프레젠테이션…으로 발표자 노트가 있는 프레젠테이션을 만들어 라이브러리에 보관하세요. 이제 PowerPoint, Keynote, PDF 파일은 언제나 원본과 같은 모양의 프레젠테이션 하나로, PowerPoint 발표자 노트와 함께 라이브러리에 들어옵니다. Windows에서는 PowerPoint가 설치되어 있으면 PowerPoint가 슬라이드를 그립니다.</translation>
    </message>
    <message>
        <source>A Tools Menu and Clear Keys</source>
        <translation>도구 메뉴와 지우기 키</translation>
    </message>
    <message>
        <source>Suggest Setlist, Preaching Manager, Reading Plans, Reference Scanner, Translation Overlay and Stock Media are together in the new Tools menu. F2 clears the text, F3 the media, F4 the lower third and F5 everything; on a Mac laptop, hold fn.</source>
        <translation>찬양 목록 제안, 설교 관리자, 성경 읽기표, 구절 스캐너, 통역 오버레이, 스톡 미디어가 새 도구 메뉴에 모였습니다. F2는 글자, F3은 미디어, F4는 하단 자막, F5는 전부를 지웁니다. Mac 노트북에서는 fn을 누른 채 쓰세요.</translation>
    </message>
    <message>
        <source>Show a Verse in One Click</source>
        <translation>클릭 한 번으로 절 표시</translation>
    </message>
    <message>
        <source>A verse QIV heard or suggests now has one Show button that puts it on the screens, with no separate preview step.</source>
        <translation>QIV가 들었거나 제안한 절에 이제 ‘표시’ 버튼 하나만 있어, 따로 미리 보기 단계 없이 화면에 올립니다.</translation>
    </message>
    <message>
        <source>Stream Like a Broadcaster</source>
        <translation>방송국처럼 방송하기</translation>
    </message>
    <message>
        <source>The Stream panel adds a vertical 9:16 stream and a clean feed, ISO and split recordings, a broadcast delay and a test mode, loudness and microphone clean-up, captions on the stream and YouTube chapters. The stream can also run at 60 frames a second.</source>
        <translation>방송 패널에 세로 9:16 방송과 클린 피드, ISO 및 분할 녹화, 방송 지연과 테스트 모드, 라우드니스와 마이크 정리, 방송 자막과 YouTube 챕터가 더해졌습니다. 초당 60프레임으로도 방송할 수 있습니다.</translation>
    </message>
    <message>
        <source>Slide Layouts in Ask QIV</source>
        <translation>‘QIV에게 요청’의 슬라이드 레이아웃</translation>
    </message>
    <message>
        <source>Each slide can have its own layout: a title, points, a quote, a picture beside the words, or a full picture.</source>
        <translation>슬라이드마다 레이아웃을 정할 수 있습니다: 제목, 요점, 인용, 글자 옆 그림, 전체 그림.</translation>
    </message>
    <message>
        <source>Smarter Bible Listening</source>
        <translation>더 똑똑한 성경 듣기</translation>
    </message>
    <message>
        <source>QIV recognises a verse read aloud even when the preacher doesn&apos;t say where it is. With Let the preacher move the reading on, “next verse” and “go back a verse” move the reading. With a licensed Bible on screen, QIV listens with a built-in Bible in the same language and shows the verse in your licensed translation.</source>
        <translation>설교자가 구절 위치를 말하지 않아도 소리 내어 읽은 절을 QIV가 알아봅니다. ‘설교자가 본문을 넘길 수 있게 하기’를 켜면 “next verse”와 “go back a verse”로 본문이 넘어갑니다. 라이선스 성경이 화면에 있을 때는 같은 언어의 내장 성경으로 듣고, 라이선스 번역본으로 절을 보여 줍니다.</translation>
    </message>
    <message>
        <source>Detection Settings a Volunteer Can&apos;t Break</source>
        <translation>봉사자도 망가뜨릴 수 없는 인식 설정</translation>
    </message>
    <message>
        <source>Presets marked Recommended, a note on the safe range for each setting, and Restore recommended settings to put everything back.</source>
        <translation>‘권장’ 표시가 붙은 사전 설정, 설정마다 안전한 범위 안내, 그리고 모든 것을 되돌리는 ‘권장 설정으로 되돌리기’.</translation>
    </message>
    <message>
        <source>FOLLOW, SUGGEST and HOLD, Easy to Read</source>
        <translation>한눈에 보이는 따라가기, 제안, 보류</translation>
    </message>
    <message>
        <source>The control is bigger and easier to read in a dark room, with an icon for each mode, a solid fill on the one that&apos;s on, and a keyboard shortcut for each.</source>
        <translation>컨트롤이 더 커지고 어두운 공간에서도 잘 보입니다. 모드마다 아이콘이 있고, 켜진 모드는 색이 채워지며, 모드마다 키보드 단축키가 있습니다.</translation>
    </message>
    <message>
        <source>The Look Says When It Hides Something</source>
        <translation>룩이 무언가를 숨기면 알려 줍니다</translation>
    </message>
    <message>
        <source>If you put up a lower third, a message or media that the Look hides on every audience screen, QIV says so. Show anyway brings it back.</source>
        <translation>모든 회중 화면에서 룩이 숨기는 하단 자막, 메시지, 미디어를 띄우면 QIV가 알려 줍니다. ‘그래도 표시’를 누르면 다시 보입니다.</translation>
    </message>
    <message>
        <source>Help Is Built In</source>
        <translation>도움말 내장</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help, in the Help menu, explains running a service, detection, streaming and more, in all 21 languages. Open it with ⌘? on a Mac or F1 on Windows, or with the “?” buttons around QIV.</source>
        <translation>도움말 메뉴의 ‘QIV Vavozarar 도움말’은 예배 진행, 인식, 방송 등을 21개 언어 모두로 설명합니다. Mac에서는 ⌘?, Windows에서는 F1, 또는 QIV 곳곳의 “?” 버튼으로 여세요.</translation>
    </message>
    <message>
        <source>21 Languages</source>
        <translation>21개 언어</translation>
    </message>
    <message>
        <source>QIV now speaks 21 languages: Yoruba, Igbo, Hausa, Swahili, Indonesian, Filipino, Chinese (Traditional), Romanian, Ukrainian, Italian, Dutch and Japanese are new in 3.0, with Help in every one. Pick one under Language in the General settings; each is listed in its own name.</source>
        <translation>이제 QIV는 21개 언어를 지원합니다: 요루바어, 이보어, 하우사어, 스와힐리어, 인도네시아어, 필리핀어, 중국어(번체), 루마니아어, 우크라이나어, 이탈리아어, 네덜란드어, 일본어가 3.0에서 새로 추가되었고, 모두 도움말이 있습니다. 일반 설정의 ‘언어’에서 고르세요. 각 언어는 그 언어의 이름으로 표시됩니다.</translation>
    </message>
    <message>
        <source>Also New</source>
        <translation>그 밖의 새 기능</translation>
    </message>
    <message>
        <source>Learned Transcriptions now sits in Detection Settings. You can delete several themes at once, and the Open Source Licenses screen lists the software QIV is built on.</source>
        <translation>‘학습한 받아쓰기’가 인식 설정으로 옮겨졌습니다. 테마 여러 개를 한 번에 삭제할 수 있고, ‘오픈 소스 라이선스’ 화면에 QIV가 쓰는 소프트웨어가 나열됩니다.</translation>
    </message>
    <message>
        <source>Performance improvements, bug fixes, and refinements to keep your services running smoothly.</source>
        <translation>예배가 원활하게 진행되도록 성능 개선, 버그 수정, 세부 다듬기.</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>새로운 기능</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>새로운 기능</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>확인</translation>
    </message>
    <message numerus="yes">
        <source>One picture to YouTube, Facebook and more, up to %n places at once. If one platform can&apos;t keep up it goes red and catches up, and the others are untouched. Even with one destination, a slow upload no longer leaves your stream further and further behind. Stream health shows it at a glance.</source>
        <translation>
            <numerusform>하나의 화면을 YouTube, Facebook 등 최대 %n곳에 동시에 보냅니다. 한 플랫폼이 따라오지 못하면 빨간색으로 바뀌었다가 따라잡고, 나머지는 영향을 받지 않습니다. 송출 대상이 하나뿐이어도 업로드가 느리다고 방송이 점점 더 뒤처지지 않습니다. 방송 상태에서 한눈에 확인할 수 있습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::WorkspaceWatcher</name>
    <message>
        <source>%1: still changing after a minute — skipped</source>
        <translation>%1: 1분이 지나도 계속 바뀌고 있음 — 건너뜀</translation>
    </message>
</context>
<context>
    <name>qiv::askqiv</name>
    <message>
        <source>I didn&apos;t write any lyrics. Paste the words, or pick the song from your library or SongSelect.</source>
        <translation>가사는 쓰지 않았습니다. 가사를 붙여넣거나 라이브러리 또는 SongSelect에서 곡을 고르세요.</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Points.</source>
        <translation>한 슬라이드가 QIV에 없는 레이아웃(“%1”)을 요청해서 ‘요점’을 씁니다.</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Title.</source>
        <translation>한 슬라이드가 QIV에 없는 레이아웃(“%1”)을 요청해서 ‘제목’을 씁니다.</translation>
    </message>
    <message>
        <source>A slide had more than 4 points, so the rest moved to the next slide.</source>
        <translation>한 슬라이드에 요점이 4개보다 많아, 나머지를 다음 슬라이드로 옮겼습니다.</translation>
    </message>
    <message>
        <source>A Stats slide had more than 3 numbers, so the rest moved to the next slide.</source>
        <translation>한 통계 슬라이드에 숫자가 3개보다 많아, 나머지를 다음 슬라이드로 옮겼습니다.</translation>
    </message>
    <message>
        <source>The accent colour was hard to see on the background, so QIV changed it from %1 to %2.</source>
        <translation>강조색이 배경에서 잘 보이지 않아 QIV가 %1에서 %2(으)로 바꿨습니다.</translation>
    </message>
    <message>
        <source>The text colour was hard to read on the background, so QIV changed it from %1 to %2.</source>
        <translation>글자 색이 배경에서 잘 읽히지 않아 QIV가 %1에서 %2(으)로 바꿨습니다.</translation>
    </message>
    <message>
        <source>The font “%1” isn&apos;t on this PC, so QIV used %2.</source>
        <translation>이 PC에 글꼴 “%1”이(가) 없어 QIV가 %2을(를) 썼습니다.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t read the colour “%1”, so it used its own.</source>
        <translation>QIV가 색 “%1”을(를) 읽을 수 없어 자체 색을 썼습니다.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t find %1 in your Bible. The slide shows the reference only.</source>
        <translation>QIV가 성경에서 %1을(를) 찾지 못했습니다. 슬라이드에는 구절만 표시됩니다.</translation>
    </message>
    <message>
        <source>A quote from %1 is now a Bible slide, with the words from your Bible.</source>
        <translation>%1의 인용이 이제 성경 슬라이드가 되었고, 본문은 사용 중인 성경에서 가져왔습니다.</translation>
    </message>
    <message>
        <source>%1 is long, so the slide shows its first 8 verses.</source>
        <translation>%1이(가) 길어서 슬라이드에 처음 8절만 표시합니다.</translation>
    </message>
    <message>
        <source>You&apos;re offline. Ask QIV needs the internet.</source>
        <translation>오프라인입니다. ‘QIV에게 요청’에는 인터넷이 필요합니다.</translation>
    </message>
    <message>
        <source>Ask QIV took too long to answer. Check your connection and try again.</source>
        <translation>‘QIV에게 요청’의 응답이 너무 오래 걸렸습니다. 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Sign in to QIV to use Ask QIV, or add your own Anthropic key in Settings.</source>
        <translation>‘QIV에게 요청’을 쓰려면 QIV에 로그인하거나, 설정에서 직접 가진 Anthropic 키를 추가하세요.</translation>
    </message>
    <message>
        <source>You&apos;ve used all your Ask QIV requests for now. Try again later.</source>
        <translation>‘QIV에게 요청’ 사용 횟수를 지금은 모두 썼습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The QIV service turned this request down. Try again in a moment.</source>
        <translation>QIV 서비스가 이 요청을 거절했습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>(Code %1)</source>
        <translation>(코드 %1)</translation>
    </message>
    <message>
        <source>QIV&apos;s safety check stopped this request. Rephrase it or remove pasted text that gives instructions.</source>
        <translation>QIV의 안전 검사가 이 요청을 막았습니다. 다르게 표현하거나, 지시가 담긴 붙여넣은 텍스트를 지우세요.</translation>
    </message>
    <message>
        <source>This version of QIV needs an update for Ask QIV.</source>
        <translation>‘QIV에게 요청’을 쓰려면 이 QIV를 업데이트해야 합니다.</translation>
    </message>
    <message>
        <source>Ask QIV isn&apos;t available right now.</source>
        <translation>지금은 ‘QIV에게 요청’을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Ask QIV can&apos;t help with this request. Try wording it differently.</source>
        <translation>‘QIV에게 요청’이 이 요청을 도울 수 없습니다. 다르게 표현해 보세요.</translation>
    </message>
    <message>
        <source>Ask QIV sent back something it couldn&apos;t use, even after a second try. Try again, or reword your request.</source>
        <translation>‘QIV에게 요청’이 쓸 수 없는 내용을 돌려보냈고, 다시 시도해도 마찬가지였습니다. 다시 해 보거나 요청을 바꿔 쓰세요.</translation>
    </message>
    <message numerus="yes">
        <source>Lyric slides left out: %n. Their words aren&apos;t in the lyrics you pasted.</source>
        <translation>
            <numerusform>빠진 가사 슬라이드: %n개. 붙여넣은 가사에 그 가사가 없습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Slides left out: %n. A song draft holds only its title and the lyrics you pasted.</source>
        <translation>
            <numerusform>빠진 슬라이드: %n개. 곡 초안에는 제목과 붙여넣은 가사만 들어갑니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Text shortened to fit the screen: %n.</source>
        <translation>
            <numerusform>화면에 맞게 줄인 텍스트: %n개.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Empty slides left out: %n.</source>
        <translation>
            <numerusform>빠진 빈 슬라이드: %n개.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::domain</name>
    <message>
        <source>Cut</source>
        <translation>컷</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>페이드</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>크로스페이드</translation>
    </message>
    <message>
        <source>Slide Up</source>
        <translation>위로 밀어내기</translation>
    </message>
    <message>
        <source>Slide Down</source>
        <translation>아래로 밀어내기</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>STG</source>
        <translation>무대</translation>
    </message>
    <message>
        <source>AUD</source>
        <translation>회중</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>떠오르기</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>밀어내기</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>흐림에서 선명하게</translation>
    </message>
    <message>
        <source>Word by word</source>
        <translation>단어별</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>타자기</translation>
    </message>
</context>
<context>
    <name>qiv::fileimport</name>
    <message>
        <source>Couldn&apos;t parse as ChordPro / text</source>
        <translation>ChordPro / 텍스트로 해석할 수 없음</translation>
    </message>
    <message>
        <source>Imported %1 from SongSelect.</source>
        <translation>SongSelect에서 %1을(를) 가져왔습니다.</translation>
    </message>
    <message>
        <source>No lyrics in it</source>
        <translation>가사가 없음</translation>
    </message>
    <message>
        <source>Imported as song</source>
        <translation>곡으로 가져옴</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n slide(s) as text</source>
        <translation>
            <numerusform>슬라이드 %n장을 텍스트로 가져옴</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>%1을(를) 렌더링할 수 없습니다. 파일이 손상되었거나 암호로 보호되어 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>LibreOffice conversion failed</source>
        <translation>LibreOffice 변환 실패</translation>
    </message>
    <message>
        <source>LibreOffice not installed (download from https://www.libreoffice.org)</source>
        <translation>LibreOffice가 설치되어 있지 않음(https://www.libreoffice.org 에서 다운로드)</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv cue</source>
        <translation>ProRevozoruv 큐로 가져옴</translation>
    </message>
    <message>
        <source>No lyric text in this presentation</source>
        <translation>이 프레젠테이션에 가사 텍스트가 없음</translation>
    </message>
    <message>
        <source>Imported “%1”</source>
        <translation>“%1” 가져옴</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv 6 cue</source>
        <translation>ProRevozoruv 6 큐로 가져옴</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord and tablature line(s) left out)</source>
        <translation>
            <numerusform>%1(코드와 타브 악보 %n줄 생략)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord line(s) left out)</source>
        <translation>
            <numerusform>%1(코드 %n줄 생략)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n tablature line(s) left out)</source>
        <translation>
            <numerusform>%1(타브 악보 %n줄 생략)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a regular file (a pipe, a device or a socket), so it was not read.</source>
        <translation>%1은(는) 일반 파일이 아니므로(파이프, 장치 또는 소켓) 읽지 않았습니다.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>거부됨: %1</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n page(s) as “%1”</source>
        <translation>
            <numerusform>페이지 %n개를 “%1”(으)로 가져왔습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a text file (it holds binary data), so it was not imported.</source>
        <translation>%1은(는) 텍스트 파일이 아니어서(바이너리 데이터가 들어 있음) 가져오지 않았습니다.</translation>
    </message>
    <message>
        <source>%1 was not imported: it has a line of %L2 characters, and no song has a line over %L3.</source>
        <translation>%1을(를) 가져오지 않았습니다: %L2자짜리 줄이 있는데, 곡의 한 줄은 %L3자를 넘지 않습니다.</translation>
    </message>
    <message>
        <source>%1 was not imported: “%2” would be one song of more than %L3 sections or %L4 lines, and no song is that long. If the file holds many songs, start each with {title:} or {new_song}.</source>
        <translation>%1을(를) 가져오지 않았습니다: “%2”이(가) 섹션 %L3개 또는 %L4줄을 넘는 한 곡이 되는데, 그렇게 긴 곡은 없습니다. 파일에 곡이 여러 개 있다면 곡마다 {title:} 또는 {new_song}으로 시작하세요.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 of %n songs, then cancelled</source>
        <translation>
            <numerusform>곡 %n개 중 %1개를 가져온 뒤 취소됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n songs into the library</source>
        <translation>
            <numerusform>라이브러리로 %n곡을 가져왔습니다</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::pco::AuthHub</name>
    <message>
        <source>This sign-in didn&apos;t start from this copy of QIV, so it was ignored. Click Connect Planning Center again.</source>
        <translation>이 로그인은 이 QIV에서 시작된 것이 아니어서 무시했습니다. ‘Planning Center 연결’을 다시 클릭하세요.</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t send a sign-in. Try again.</source>
        <translation>Planning Center에서 로그인 정보를 보내지 않았습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The sign-in couldn&apos;t be kept on this computer, so it was not saved. Check that QIV can write its settings, then try again.</source>
        <translation>로그인 정보를 이 컴퓨터에 보관할 수 없어 저장하지 않았습니다. QIV가 설정을 쓸 수 있는지 확인한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>Planning Center에 연결됨</translation>
    </message>
</context>
<context>
    <name>qiv::pco::Client</name>
    <message>
        <source>Couldn&apos;t read Planning Center&apos;s answer.</source>
        <translation>Planning Center의 응답을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Connect Planning Center, or enter an App ID and Secret.</source>
        <translation>Planning Center에 연결하거나 App ID와 Secret을 입력하세요.</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t accept the sign-in. Connect again.</source>
        <translation>Planning Center가 로그인을 받아들이지 않았습니다. 다시 연결하세요.</translation>
    </message>
    <message>
        <source>Planning Center request failed (HTTP %1).</source>
        <translation>Planning Center 요청 실패(HTTP %1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach Planning Center. Check the internet connection.</source>
        <translation>Planning Center에 연결할 수 없습니다. 인터넷 연결을 확인하세요.</translation>
    </message>
    <message numerus="yes">
        <source>Planning Center&apos;s answer lists more than %n items for one plan; it was not imported.</source>
        <translation>
            <numerusform>Planning Center의 응답에 한 플랜의 항목이 %n개보다 많아 가져오지 않았습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::prorevozoruv</name>
    <message>
        <source>Not a ProRevozoruv 7 document QIV can read.</source>
        <translation>QIV가 읽을 수 있는 ProRevozoruv 7 문서가 아닙니다.</translation>
    </message>
    <message>
        <source>No lyric text found — every slide in this document is empty (a media-only or blank-template presentation).</source>
        <translation>가사 텍스트를 찾지 못했습니다 — 이 문서의 모든 슬라이드가 비어 있습니다(미디어만 있거나 빈 템플릿인 프레젠테이션).</translation>
    </message>
    <message>
        <source>Imported ProRevozoruv Song</source>
        <translation>ProRevozoruv 곡 가져옴</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1.</source>
        <translation>%1을(를) 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>qiv::setlist</name>
    <message>
        <source>Opener</source>
        <translation>여는 곡</translation>
    </message>
    <message>
        <source>Mid-set</source>
        <translation>중간 곡</translation>
    </message>
    <message>
        <source>Intimate</source>
        <translation>잔잔한 곡</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>응답 곡</translation>
    </message>
    <message>
        <source>matches %1</source>
        <translation>%1과(와) 일치</translation>
    </message>
    <message>
        <source>fits %1</source>
        <translation>%1에 어울림</translation>
    </message>
    <message>
        <source>language match</source>
        <translation>언어 일치</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight</name>
    <message>
        <source>refused</source>
        <translation>거부됨</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>연결이 닫힘</translation>
    </message>
    <message>
        <source>the address doesn&apos;t resolve</source>
        <translation>주소를 찾을 수 없음</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>응답 없음</translation>
    </message>
    <message>
        <source>the server URL isn&apos;t valid</source>
        <translation>서버 URL이 올바르지 않음</translation>
    </message>
    <message>
        <source>too little got through to measure</source>
        <translation>측정할 만큼 전달되지 않음</translation>
    </message>
    <message>
        <source>%1: ok, held %2 Mb/s (the stream needs %3)</source>
        <translation>%1: 정상, %2 Mb/s 유지(방송에 %3 필요)</translation>
    </message>
    <message>
        <source>%1: ok, %2 Mb/s available (the stream needs %3)</source>
        <translation>%1: 정상, %2 Mb/s 사용 가능(방송에 %3 필요)</translation>
    </message>
    <message>
        <source>%1: tight, %2 Mb/s available and the stream needs %3. Lower the bitrate for some headroom.</source>
        <translation>%1: 빠듯함, %2 Mb/s 사용 가능, 방송에 %3 필요. 여유를 두려면 비트레이트를 낮추세요.</translation>
    </message>
    <message>
        <source>%1: not enough, %2 Mb/s available and the stream needs %3. Lower the bitrate or stream to fewer places.</source>
        <translation>%1: 부족함, %2 Mb/s 사용 가능, 방송에 %3 필요. 비트레이트를 낮추거나 송출하는 곳을 줄이세요.</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms); upload not measured</source>
        <translation>%1: 서버에 연결됨(%2 ms). 업로드는 측정하지 않음</translation>
    </message>
    <message>
        <source>%1: server reachable; upload not measured</source>
        <translation>%1: 서버에 연결됨. 업로드는 측정하지 않음</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: can&apos;t reach the server (%2)</source>
        <translation>%1: 서버에 연결할 수 없음(%2)</translation>
    </message>
    <message>
        <source>the test stream stopped</source>
        <translation>테스트 방송이 멈춤</translation>
    </message>
    <message>
        <source>nothing measured</source>
        <translation>측정된 것이 없음</translation>
    </message>
    <message>
        <source>a length runs past the end of its message</source>
        <translation>길이가 메시지 끝을 넘어감</translation>
    </message>
    <message>
        <source>its values nest too deep</source>
        <translation>값이 너무 깊게 중첩됨</translation>
    </message>
    <message>
        <source>it holds a value of unknown type 0x%1</source>
        <translation>알 수 없는 유형(0x%1)의 값이 들어 있음</translation>
    </message>
    <message>
        <source>more than 1 MB came before it</source>
        <translation>그 앞에 1 MB가 넘게 들어옴</translation>
    </message>
    <message>
        <source>it sets the chunk size to %1</source>
        <translation>청크 크기를 %1(으)로 정함</translation>
    </message>
    <message>
        <source>the answer to %1 can&apos;t be read: %2</source>
        <translation>%1에 대한 응답을 읽을 수 없음: %2</translation>
    </message>
    <message>
        <source>the answer to createStream holds no usable stream id</source>
        <translation>createStream에 대한 응답에 쓸 수 있는 스트림 ID가 없음</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms), but its reply was refused: %3</source>
        <translation>%1: 서버에 연결됨(%2 ms), 하지만 서버의 응답을 받아들일 수 없음: %3</translation>
    </message>
    <message>
        <source>what the server sent is not RTMP</source>
        <translation>서버가 보낸 것은 RTMP가 아닙니다</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight::QtPreflightSocket</name>
    <message>
        <source>the connection closed</source>
        <translation>연결이 닫힘</translation>
    </message>
</context>
</TS>
