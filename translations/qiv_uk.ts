<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name></name>
    <message>
        <source>Show password</source>
        <translation>Показати пароль</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Сховати пароль</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Прибрати</translation>
    </message>
</context>
<context>
    <name>AskQIVText</name>
    <message numerus="yes">
        <source>Only the first %n slide(s) were kept.</source>
        <translation>
            <numerusform>Збережено лише перший %n слайд.</numerusform>
            <numerusform>Збережено лише перші %n слайди.</numerusform>
            <numerusform>Збережено лише перші %n слайдів.</numerusform>
        </translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Пункти</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Цитата</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Біблія</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Зображення ліворуч</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>Зображення на весь слайд</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Оголошення</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Текст пісні</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Розділ</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Твердження</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Вітання</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>Пожертви</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Цифри</translation>
    </message>
</context>
<context>
    <name>AudioTransportBar</name>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Відтворити</translation>
    </message>
</context>
<context>
    <name>DetectionController</name>
    <message>
        <source>No detection model selected — choose one in Detection Settings.</source>
        <translation>Модель розпізнавання не вибрано — виберіть її в налаштуваннях розпізнавання.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load detection model: %1</source>
        <translation>Не вдалося завантажити модель розпізнавання: %1</translation>
    </message>
    <message>
        <source>On screen: %1</source>
        <translation>На екрані: %1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Писання</translation>
    </message>
    <message>
        <source>now</source>
        <translation>зараз</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>%1 с тому</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 хв тому</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>впевнено</translation>
    </message>
    <message>
        <source>guessing</source>
        <translation>імовірно</translation>
    </message>
    <message>
        <source>unsure</source>
        <translation>невпевнено</translation>
    </message>
    <message>
        <source>Song · %1</source>
        <translation>Пісня · %1</translation>
    </message>
    <message>
        <source>Matched %1 • %2%</source>
        <translation>Збіг: %1 • %2%</translation>
    </message>
    <message>
        <source>Song Bank</source>
        <translation>Банк пісень</translation>
    </message>
</context>
<context>
    <name>DetectionStatus</name>
    <message>
        <source>%1m</source>
        <translation>%1 хв</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 с</translation>
    </message>
</context>
<context>
    <name>EngineMigration</name>
    <message>
        <source>Media bin: %1</source>
        <translation>Медіатека: %1</translation>
    </message>
    <message>
        <source>“%1” has no media playlists to bring across</source>
        <translation>У «%1» немає медіаплейлистів для перенесення</translation>
    </message>
    <message>
        <source>service %1: %2 new, %3 already in Library</source>
        <translation>служіння %1: нових %2, уже в бібліотеці %3</translation>
    </message>
    <message>
        <source>services %1: %2 new, %3 already in Library</source>
        <translation>служіння %1: нових %2, уже в бібліотеці %3</translation>
    </message>
    <message>
        <source>%1 · %2 missing</source>
        <translation>%1 · бракує: %2</translation>
    </message>
    <message>
        <source>Nothing in “%1” could be resolved — it references %2 but none of their files were found.</source>
        <translation>З «%1» нічого не вдалося знайти — у ньому вказано %2, але жодного їхнього файлу немає.</translation>
    </message>
    <message>
        <source>Nothing importable found in %1.</source>
        <translation>У %1 нічого імпортувати.</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 у %2</translation>
    </message>
    <message>
        <source>%1 missing media, marked for Relink</source>
        <translation>Відсутніх медіа: %1, позначено для повторного зв&apos;язування</translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation>Імпортовано: %1</translation>
    </message>
    <message>
        <source>%1 — %2 went to the Library, not the cue plan</source>
        <translation>%1 — %2 потрапили до бібліотеки, а не до плану пунктів</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — ще не перенесено: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>%n презентація</numerusform>
            <numerusform>%n презентації</numerusform>
            <numerusform>%n презентацій</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>%n пісня</numerusform>
            <numerusform>%n пісні</numerusform>
            <numerusform>%n пісень</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlist(s) into the cue plan</source>
        <translation>
            <numerusform>%n плейлист до плану пунктів</numerusform>
            <numerusform>%n плейлисти до плану пунктів</numerusform>
            <numerusform>%n плейлистів до плану пунктів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>%n тема</numerusform>
            <numerusform>%n теми</numerusform>
            <numerusform>%n тем</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>%n медіафайл</numerusform>
            <numerusform>%n медіафайли</numerusform>
            <numerusform>%n медіафайлів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>%n медіаплейлист</numerusform>
            <numerusform>%n медіаплейлисти</numerusform>
            <numerusform>%n медіаплейлистів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n папка</numerusform>
            <numerusform>%n папки</numerusform>
            <numerusform>%n папок</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExtrasManager</name>
    <message>
        <source>%1 GB</source>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
</context>
<context>
    <name>ISORecorder</name>
    <message>
        <source>The recordings drive is full. Recording will stop.</source>
        <translation>Диск для записів заповнено. Запис зупиниться.</translation>
    </message>
    <message>
        <source>Room for about %1 min of recording on this drive.</source>
        <translation>Місця на цьому диску вистачить приблизно на %1 хв запису.</translation>
    </message>
    <message>
        <source>Room for about %1 h of recording on this drive.</source>
        <translation>Місця на цьому диску вистачить приблизно на %1 год запису.</translation>
    </message>
    <message>
        <source>Room for less than 1 min of recording on this drive.</source>
        <translation>Місця на цьому диску залишилося менше ніж на 1 хв запису.</translation>
    </message>
    <message>
        <source>The recordings drive is full. Free some space or choose another folder before recording.</source>
        <translation>Диск для записів заповнено. Звільніть місце або виберіть іншу теку перед записом.</translation>
    </message>
</context>
<context>
    <name>MediaRelink</name>
    <message>
        <source>Relinked %1 of %2 missing file(s).</source>
        <translation>Знову зв&apos;язано: %1 з %2 відсутніх файлів.</translation>
    </message>
    <message>
        <source>No missing media to relink.</source>
        <translation>Немає відсутніх медіа для зв&apos;язування.</translation>
    </message>
</context>
<context>
    <name>MediaTray</name>
    <message>
        <source>Video</source>
        <translation>Відео</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Рухомі фони</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудіо</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>Слайди</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
</context>
<context>
    <name>PocketSphinxTranscriber</name>
    <message>
        <source>On-device (built-in English model)</source>
        <translation>На пристрої (вбудована англійська модель)</translation>
    </message>
    <message>
        <source>The built-in model hears English only: on-device recognition in this language needs a Whisper model. Download it below, or place &quot;%1&quot; in the &quot;models&quot; folder (Help › Reveal Whisper Model Folder).</source>
        <translation>Вбудована модель розуміє лише англійську: для розпізнавання цією мовою на цьому комп&apos;ютері потрібна модель Whisper. Завантажте її нижче або покладіть «%1» у теку «models» (Довідка › Показати теку моделей Whisper).</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvLibraryTree</name>
    <message>
        <source>No playlist manifest found — expected a `data` file inside the .proPlaylist.</source>
        <translation>Маніфест плейлиста не знайдено — усередині .proPlaylist очікувався файл `data`.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: %1</source>
        <translation>Не вдалося відкрити архів .proPlaylist: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a zip file.</source>
        <translation>Не вдалося відкрити архів .proPlaylist: це не zip-файл.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: nothing readable inside it.</source>
        <translation>Не вдалося відкрити архів .proPlaylist: усередині нічого прочитати.</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a ProRevozoruv playlist file.</source>
        <translation>«%1» — не файл плейлиста ProRevozoruv.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a regular file.</source>
        <translation>Не вдалося відкрити архів .proPlaylist: це не звичайний файл.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: no temporary folder could be made.</source>
        <translation>Не вдалося відкрити архів .proPlaylist: не вдалося створити тимчасову папку.</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvMigrator</name>
    <message>
        <source>folder</source>
        <translation>тека</translation>
    </message>
    <message>
        <source>playlist</source>
        <translation>плейлист</translation>
    </message>
    <message>
        <source>smart playlist</source>
        <translation>розумний плейлист</translation>
    </message>
    <message>
        <source>%1 / %2 (missing file)</source>
        <translation>%1 / %2 (файл відсутній)</translation>
    </message>
    <message>
        <source>%1 — %2 missing, marked for Relink</source>
        <translation>%1 — бракує: %2, позначено для повторного зв&apos;язування</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — ще не перенесено: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>%n медіаплейлист</numerusform>
            <numerusform>%n медіаплейлисти</numerusform>
            <numerusform>%n медіаплейлистів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n папка</numerusform>
            <numerusform>%n папки</numerusform>
            <numerusform>%n папок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n smart playlist(s)</source>
        <translation>
            <numerusform>%n розумний плейлист</numerusform>
            <numerusform>%n розумні плейлисти</numerusform>
            <numerusform>%n розумних плейлистів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>%n медіафайл</numerusform>
            <numerusform>%n медіафайли</numerusform>
            <numerusform>%n медіафайлів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Тека</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>This model is English-only — switch to Base — Multilingual (or download a larger multilingual model) for the language you chose.</source>
        <translation>Ця модель лише для англійської — перейдіть на Base — Multilingual (або завантажте більшу багатомовну модель) для вибраної мови.</translation>
    </message>
    <message>
        <source>Large v3 Turbo is used for this language, whatever the PC: Base cannot transcribe it usefully, and a slow transcript beats a wrong one.</source>
        <translation>Для цієї мови використовується Large v3 Turbo на будь-якому комп&apos;ютері: Base з нею не впорається, а повільна розшифровка краща за хибну.</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo during a service, so QIV moved it to the faster model. You can still choose Turbo above.</source>
        <translation>Цей комп&apos;ютер не встигав з Large v3 Turbo під час служіння, тож QIV перейшов на швидшу модель. Turbo можна знову вибрати вище.</translation>
    </message>
    <message>
        <source>QIV uses Large v3 Turbo on this PC: on recorded choirs it found the right song far more often than Base, and it is the most accurate model for every language. If it falls behind during a service, QIV switches to Base by itself.</source>
        <translation>QIV використовує Large v3 Turbo на цьому комп&apos;ютері: на записах хорів вона набагато частіше знаходила потрібну пісню, ніж Base, і це найточніша модель для всіх мов. Якщо вона не встигає під час служіння, QIV сам переходить на Base.</translation>
    </message>
    <message>
        <source>QIV uses Base on this PC: Large v3 Turbo needs at least %1 GB of memory and %2 processor threads to keep up with a live service. You can still choose Turbo above.</source>
        <translation>QIV використовує Base на цьому комп&apos;ютері: для Large v3 Turbo потрібно щонайменше %1 ГБ пам&apos;яті та %2 потоків процесора, щоб устигати за живим служінням. Turbo можна вибрати вище.</translation>
    </message>
    <message>
        <source>%1 is too large to import (over 64 MiB).</source>
        <translation>%1 завеликий для імпорту (понад 64 МіБ).</translation>
    </message>
    <message>
        <source>read as Windows-1252</source>
        <translation>прочитано як Windows-1252</translation>
    </message>
    <message>
        <source>This language needs Large v3 Turbo, which is not on this computer yet: download it below.</source>
        <translation>Для цієї мови потрібна Large v3 Turbo, а на цьому комп&apos;ютері її ще немає: завантажте її нижче.</translation>
    </message>
</context>
<context>
    <name>StageDisplayWindow</name>
    <message>
        <source>Image</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Відео</translation>
    </message>
</context>
<context>
    <name>StreamControlCenter</name>
    <message>
        <source>Go live</source>
        <translation>В ефір</translation>
    </message>
    <message>
        <source>End stream</source>
        <translation>Завершити трансляцію</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Почати запис</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Зупинити запис</translation>
    </message>
    <message>
        <source>Cue “%1”</source>
        <translation>Пункт «%1»</translation>
    </message>
    <message>
        <source>Macro “%1”</source>
        <translation>Макрос «%1»</translation>
    </message>
    <message>
        <source>The phone remote</source>
        <translation>Пульт із телефона</translation>
    </message>
    <message>
        <source>The phone remote (%1)</source>
        <translation>Пульт із телефона (%1)</translation>
    </message>
    <message>
        <source>The schedule (%1)</source>
        <translation>Розклад (%1)</translation>
    </message>
    <message>
        <source>A scene</source>
        <translation>Знімок</translation>
    </message>
</context>
<context>
    <name>StreamHoldingSection</name>
    <message>
        <source>On the stream now. Click to take it off.</source>
        <translation>Зараз у трансляції. Натисніть, щоб прибрати.</translation>
    </message>
    <message>
        <source>Put this on the stream. The sound carries on.</source>
        <translation>Показати в трансляції. Звук продовжиться.</translation>
    </message>
</context>
<context>
    <name>StreamModeBadge</name>
    <message>
        <source>TEST</source>
        <translation>ТЕСТ</translation>
    </message>
    <message>
        <source>DELAY %1 s</source>
        <translation>ЗАТРИМКА %1 с</translation>
    </message>
</context>
<context>
    <name>StreamPanelDialog</name>
    <message>
        <source>Vertical 9:16</source>
        <translation>Вертикально 9:16</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 к/с</translation>
    </message>
</context>
<context>
    <name>StreamPanelModel</name>
    <message>
        <source>Destinations</source>
        <translation>Напрямки</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Відео</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Captions &amp; chapters</source>
        <translation>Субтитри &amp; розділи</translation>
    </message>
    <message>
        <source>Extra outputs</source>
        <translation>Дод. виводи</translation>
    </message>
    <message>
        <source>Schedule &amp; control</source>
        <translation>Розклад &amp; керування</translation>
    </message>
</context>
<context>
    <name>StreamReliabilitySection</name>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
</context>
<context>
    <name>StreamTriggerEditor</name>
    <message>
        <source>Stream and recording</source>
        <translation>Трансляція і запис</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Запустити</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Перейменувати…</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>Розкладка сцени</translation>
    </message>
    <message>
        <source>Leave unchanged</source>
        <translation>Не змінювати</translation>
    </message>
    <message>
        <source>Stream and recording…</source>
        <translation>Трансляція і запис…</translation>
    </message>
    <message>
        <source>Delete Scene</source>
        <translation>Видалити знімок</translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation>Новий знімок</translation>
    </message>
    <message>
        <source>Captures the current output state (cue, look, blank, lanes) as a scene you can re-fire later.</source>
        <translation>Зберігає поточний стан виводу (пункт, вигляд, затемнення, лінії) як знімок, який можна запустити пізніше.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Знімок %1</translation>
    </message>
    <message>
        <source>Rename Scene</source>
        <translation>Перейменувати знімок</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>Назва знімка</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
</context>
<context>
    <name>StreamVideoSection</name>
    <message>
        <source>Bitrate lowered to %1 — its network can&apos;t take more. It goes back up on its own.</source>
        <translation>Бітрейт знижено до %1 — мережа не пропускає більше. Він сам підніметься назад.</translation>
    </message>
</context>
<context>
    <name>ThemeEditorDialog</name>
    <message>
        <source>Hex colour</source>
        <translation>Колір (hex)</translation>
    </message>
</context>
<context>
    <name>WhisperCppTranscriber</name>
    <message>
        <source>Whisper (no model loaded)</source>
        <translation>Whisper (модель не завантажено)</translation>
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
        <translation>Вхідні</translation>
    </message>
</context>
<context>
    <name>qiv</name>
    <message>
        <source>%1 — %2 ch</source>
        <translation>%1 — %2 кан.</translation>
    </message>
    <message>
        <source>default input</source>
        <translation>вхід за замовчуванням</translation>
    </message>
    <message>
        <source>All inputs, mixed together</source>
        <translation>Усі входи разом</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Вхід %1</translation>
    </message>
    <message>
        <source>Inputs %1–%2</source>
        <translation>Входи %1–%2</translation>
    </message>
    <message>
        <source>Inputs %1</source>
        <translation>Входи %1</translation>
    </message>
    <message>
        <source>Input is good — QIV can hear the voices.</source>
        <translation>Вхід у порядку — QIV чує голоси.</translation>
    </message>
    <message>
        <source>Mostly music — QIV will miss words.</source>
        <translation>Переважно музика — QIV пропускатиме слова.</translation>
    </message>
    <message>
        <source>Too quiet for QIV to hear the words well.</source>
        <translation>Надто тихо, QIV погано чує слова.</translation>
    </message>
    <message>
        <source>Too loud — the input is distorting.</source>
        <translation>Надто гучно — вхід спотворюється.</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>Звук не доходить до QIV.</translation>
    </message>
    <message>
        <source>Checking the input…</source>
        <translation>Перевірка входу…</translation>
    </message>
    <message>
        <source>Feed QIV a vocals-only send from the sound desk instead of a room mic or the full mix.</source>
        <translation>Подайте в QIV з пульта окремий посил лише з вокалом, а не кімнатний мікрофон чи загальний мікс.</translation>
    </message>
    <message>
        <source>Raise the input gain on the interface, or the send level on the desk.</source>
        <translation>Підніміть підсилення входу на інтерфейсі або рівень посилу на пульті.</translation>
    </message>
    <message>
        <source>Turn the desk send or the interface gain down until the peaks stay below full scale.</source>
        <translation>Зменште посил на пульті або підсилення інтерфейсу, щоб піки не доходили до максимуму.</translation>
    </message>
    <message>
        <source>Check the input device above, the cable, and that the desk send is up.</source>
        <translation>Перевірте вибраний вище пристрій входу, кабель і чи піднятий посил на пульті.</translation>
    </message>
    <message>
        <source>peak %1 dBFS</source>
        <translation>пік %1 dBFS</translation>
    </message>
    <message>
        <source>voice band %1%</source>
        <translation>голосовий діапазон %1%</translation>
    </message>
    <message>
        <source>music %1%</source>
        <translation>музика %1%</translation>
    </message>
    <message>
        <source>Quiet room</source>
        <translation>Тиха зала</translation>
    </message>
    <message>
        <source>Soft voices, small room. Hears quieter speech.</source>
        <translation>Тихі голоси, мала зала. Чує тихіше мовлення.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Звичайний</translation>
    </message>
    <message>
        <source>Most churches. A good start.</source>
        <translation>Для більшості церков. Гарний початок.</translation>
    </message>
    <message>
        <source>Loud band</source>
        <translation>Гучний гурт</translation>
    </message>
    <message>
        <source>Full band, loud room. Ignores more room noise.</source>
        <translation>Повний гурт, гучна зала. Більше пропускає шум зали.</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Обережно</translation>
    </message>
    <message>
        <source>Waits to be sure. Fewer wrong songs, slower to switch.</source>
        <translation>Чекає впевненості. Менше хибних пісень, перемикається повільніше.</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Збалансовано</translation>
    </message>
    <message>
        <source>Recommended for most services.</source>
        <translation>Рекомендовано для більшості служінь.</translation>
    </message>
    <message>
        <source>Eager</source>
        <translation>Швидко</translation>
    </message>
    <message>
        <source>Switches sooner. May pick a wrong song more often.</source>
        <translation>Перемикається раніше. Частіше може вибрати не ту пісню.</translation>
    </message>
    <message>
        <source>The silence floor is above the bypass ceiling, so QIV skips almost everything. Pick a preset to fix it.</source>
        <translation>Поріг тиші вищий за верхній поріг, тож QIV пропускає майже все. Виберіть пресет, щоб виправити.</translation>
    </message>
    <message>
        <source>The silence floor is high: quiet voices may not be heard.</source>
        <translation>Поріг тиші високий: тихі голоси можуть не почутися.</translation>
    </message>
    <message>
        <source>The silence floor is very low: room noise may be transcribed as words.</source>
        <translation>Поріг тиші дуже низький: шум зали може розпізнаватися як слова.</translation>
    </message>
    <message>
        <source>The bypass ceiling is high: singing may be skipped as music.</source>
        <translation>Верхній поріг високий: спів може пропускатися як музика.</translation>
    </message>
    <message>
        <source>The bypass ceiling is very low: instruments may be transcribed as words.</source>
        <translation>Верхній поріг дуже низький: інструменти можуть розпізнаватися як слова.</translation>
    </message>
    <message>
        <source>This is very strict: songs may never be confirmed. Balanced is recommended.</source>
        <translation>Дуже суворо: пісні можуть так і не підтвердитися. Рекомендовано «Збалансовано».</translation>
    </message>
    <message>
        <source>This is very loose: a wrong song may be taken. Balanced is recommended.</source>
        <translation>Дуже м&apos;яко: може бути вибрано не ту пісню. Рекомендовано «Збалансовано».</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Текст пісні</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>Назва частини</translation>
    </message>
    <message>
        <source>Verse text</source>
        <translation>Текст вірша</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Посилання</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Переклад</translation>
    </message>
    <message>
        <source>Reference and translation</source>
        <translation>Посилання і переклад</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Підзаголовок</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Пункти</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Цитата</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>Автор</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Коли</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Підпис</translation>
    </message>
    <message>
        <source>Custom text…</source>
        <translation>Свій текст…</translation>
    </message>
    <message>
        <source>%1 pg</source>
        <translation>%1 стор.</translation>
    </message>
    <message>
        <source>MISSING</source>
        <translation>НЕМАЄ ФАЙЛУ</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>В ЕФІРІ</translation>
    </message>
    <message>
        <source>PLAYING</source>
        <translation>ГРАЄ</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>ТЛО</translation>
    </message>
    <message>
        <source>click to import</source>
        <translation>натисніть для імпорту</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Біблія</translation>
    </message>
    <message>
        <source>Active translation:</source>
        <translation>Поточний переклад:</translation>
    </message>
    <message>
        <source>Available translations:</source>
        <translation>Доступні переклади:</translation>
    </message>
    <message>
        <source>Online (licensed) translations</source>
        <translation>Онлайн-переклади (за ліцензією)</translation>
    </message>
    <message>
        <source>Custom translation files cannot be sideloaded. Redistributing most translations is a licensing matter, so QIV ships public-domain Bibles and offers licensed ones through Download translations.</source>
        <translation>Власні файли перекладів завантажити не можна. Поширення більшості перекладів — питання ліцензій, тому QIV постачає Біблії в суспільному надбанні, а ліцензовані пропонує через «Завантажити переклади».</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>Завантажити переклади…</translation>
    </message>
    <message>
        <source>Downloaded chapters</source>
        <translation>Завантажені розділи</translation>
    </message>
    <message>
        <source>Delete downloaded chapters…</source>
        <translation>Видалити завантажені розділи…</translation>
    </message>
    <message>
        <source>No chapters from online Bibles are saved on this computer.</source>
        <translation>На цьому комп&apos;ютері немає збережених розділів з онлайн-Біблій.</translation>
    </message>
    <message>
        <source>Delete downloaded chapters?</source>
        <translation>Видалити завантажені розділи?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Open Detection Settings…</source>
        <translation>Відкрити налаштування розпізнавання…</translation>
    </message>
    <message>
        <source>default</source>
        <translation>за замовчуванням</translation>
    </message>
    <message>
        <source>%1 ch · %2 Hz</source>
        <translation>%1 кан. · %2 Гц</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>АКТИВНО</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудіо</translation>
    </message>
    <message>
        <source>Detailed audio configuration lives in Detection → Detection Settings…</source>
        <translation>Докладні налаштування звуку — у меню Розпізнавання → Налаштування розпізнавання…</translation>
    </message>
    <message>
        <source>Transcription input device</source>
        <translation>Пристрій входу для розшифровки</translation>
    </message>
    <message>
        <source>Re-scan audio devices</source>
        <translation>Знову знайти аудіопристрої</translation>
    </message>
    <message>
        <source>Pick the mic or interface QIV should listen to during transcription. Default (system input) is starred.</source>
        <translation>Виберіть мікрофон або інтерфейс, який QIV слухатиме під час розшифровки. Пристрій за замовчуванням (системний вхід) позначено зірочкою.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>Аудіовходів не знайдено.</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Розпізнавання</translation>
    </message>
    <message>
        <source>How detection listens and matches songs is set in Detection › Detection Settings….</source>
        <translation>Як розпізнавання слухає і знаходить пісні, задається в меню Розпізнавання › Налаштування розпізнавання….</translation>
    </message>
    <message>
        <source>ATEM Switcher</source>
        <translation>Відеомікшер ATEM</translation>
    </message>
    <message>
        <source>Blackmagic ATEM control via UDP. Wire macros / inputs to cues for one-click broadcast cuing.</source>
        <translation>Керування Blackmagic ATEM через UDP. Прив&apos;яжіть макроси та входи до пунктів для перемикання одним клацанням.</translation>
    </message>
    <message>
        <source>Enable ATEM</source>
        <translation>Увімкнути ATEM</translation>
    </message>
    <message>
        <source>With this on, Edit Cue gains a VIDEO SWITCHER row: give a cue an input number and the ATEM cuts to it the moment that cue goes live. Macro triggering is not offered — its command has never been confirmed against real hardware, and a cue that fires a blank during a service is worse than one that does nothing.</source>
        <translation>Коли це ввімкнено, у вікні «Змінити пункт» з&apos;являється рядок ВІДЕОМІКШЕР: вкажіть для пункту номер входу, і ATEM перемкнеться на нього, щойно пункт вийде в ефір. Запуск макросів не пропонується — цю команду жодного разу не перевіряли на справжньому обладнанні, а пункт, що під час служіння дає чорний екран, гірший за пункт, який нічого не робить.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Перевірити з&apos;єднання</translation>
    </message>
    <message>
        <source>✓ Connected</source>
        <translation>✓ Підключено</translation>
    </message>
    <message>
        <source>✗ No response</source>
        <translation>✗ Немає відповіді</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Підключення…</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Як у системі</translation>
    </message>
    <message>
        <source>beta</source>
        <translation>бета</translation>
    </message>
    <message>
        <source>Takes effect when QIV Vavozarar restarts. This is separate from the speech language in Detection Settings.</source>
        <translation>Набуде чинності після перезапуску QIV Vavozarar. Це не те саме, що мова мовлення в налаштуваннях розпізнавання.</translation>
    </message>
    <message>
        <source>Keep this computer awake while QIV is open</source>
        <translation>Не давати комп&apos;ютеру засинати, поки QIV відкрито</translation>
    </message>
    <message>
        <source>QIV already keeps the computer and its screens awake while it is listening or showing something on a screen. Turn this on to keep it awake whenever QIV is open. Keep a laptop plugged in with its lid open.</source>
        <translation>QIV і так не дає комп&apos;ютеру й екранам засинати, поки слухає або щось показує. Увімкніть, щоб комп&apos;ютер не засинав увесь час, поки QIV відкрито. Ноутбук тримайте під&apos;єднаним до мережі та з відкритою кришкою.</translation>
    </message>
    <message>
        <source>Auto-start detection on launch</source>
        <translation>Запускати розпізнавання під час старту</translation>
    </message>
    <message>
        <source>Starts listening shortly after QIV opens. Off: QIV listens only once you press START.</source>
        <translation>Починає слухати невдовзі після відкриття QIV. Вимк.: QIV слухає лише після натискання СТАРТ.</translation>
    </message>
    <message>
        <source>Share usage data with QIV</source>
        <translation>Надсилати дані про використання до QIV</translation>
    </message>
    <message>
        <source>The same choice as Detection › Share usage data.</source>
        <translation>Той самий вибір, що й Розпізнавання › Надсилати дані про використання.</translation>
    </message>
    <message>
        <source>Include song titles in shared data</source>
        <translation>Додавати назви пісень до надісланих даних</translation>
    </message>
    <message>
        <source>Optional, and off unless you turn it on. Lets us see which songs detection struggles with.</source>
        <translation>Необов&apos;язково й вимкнено, доки ви не ввімкнете. Допомагає зрозуміти, з якими піснями розпізнавання справляється гірше.</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>Для чого QIV</translation>
    </message>
    <message>
        <source>Sets the words QIV uses (a service, an event, a lesson, a show, an episode), whether speech recognition expects worship vocabulary, and a starting layout.</source>
        <translation>Задає слова, якими говорить QIV (служіння, захід, урок, шоу, випуск), чи чекає розпізнавання мовлення лексики прославлення, і початкову розкладку.</translation>
    </message>
    <message>
        <source>Show the Bible tab</source>
        <translation>Показувати вкладку «Біблія»</translation>
    </message>
    <message>
        <source>Live captions</source>
        <translation>Живі субтитри</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>On the screens</source>
        <translation>На екранах</translation>
    </message>
    <message>
        <source>Stream and recording only</source>
        <translation>Лише трансляція і запис</translation>
    </message>
    <message>
        <source>Screens and stream</source>
        <translation>Екрани і трансляція</translation>
    </message>
    <message>
        <source>Shows what the speaker is saying as a caption band: on the room&apos;s screens, on the stream, recording and video feeds, or both. Songs are not captioned.</source>
        <translation>Показує те, що говорить промовець, смугою субтитрів: на екранах зали, у трансляції, записі й відеопотоках або і там, і там. Пісні не субтитруються.</translation>
    </message>
    <message>
        <source>Manage media automatically</source>
        <translation>Керувати медіа автоматично</translation>
    </message>
    <message>
        <source>Copies imported media into the app so shows don&apos;t break when the original file is moved, deleted, or on a drive that has been unplugged. Off = reference the original file paths.</source>
        <translation>Копіює імпортовані медіа в програму, щоб показ не ламався, якщо вихідний файл переміщено, видалено або він на від&apos;єднаному диску. Вимк. = посилатися на вихідні шляхи файлів.</translation>
    </message>
    <message>
        <source>CCLI license number</source>
        <translation>Номер ліцензії CCLI</translation>
    </message>
    <message>
        <source>e.g. 1234567</source>
        <translation>напр. 1234567</translation>
    </message>
    <message>
        <source>Printed small in the corner of projected lyric slides, which the CCLI licence requires. Leave empty to show nothing. Songs also carry their own CCLI number, which is a separate field on the song.</source>
        <translation>Дрібно друкується в куті слайдів з текстами пісень, як вимагає ліцензія CCLI. Залиште порожнім, щоб нічого не показувати. Кожна пісня має й власний номер CCLI — це окреме поле пісні.</translation>
    </message>
    <message>
        <source>Export song usage (CSV)…</source>
        <translation>Експорт використання пісень (CSV)…</translation>
    </message>
    <message>
        <source>Every song that went live, by date, with its CCLI song number — for your CCLI usage report.</source>
        <translation>Кожна пісня, що виходила в ефір, за датами, з номером пісні CCLI — для вашого звіту CCLI.</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Гарячі клавіші</translation>
    </message>
    <message>
        <source>Shortcuts are listed beside their entries in the menu bar.</source>
        <translation>Сполучення клавіш указано поруч із пунктами в рядку меню.</translation>
    </message>
    <message>
        <source>Taken from the menus, so it always matches them.</source>
        <translation>Взято з меню, тому завжди з ним збігається.</translation>
    </message>
    <message>
        <source>No shortcuts are bound.</source>
        <translation>Сполучення клавіш не призначено.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Оновлення</translation>
    </message>
    <message>
        <source>Current version:  %1</source>
        <translation>Поточна версія:  %1</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Перевірити оновлення…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Missing media search paths</source>
        <translation>Шляхи пошуку відсутніх медіа</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Додати теку…</translation>
    </message>
    <message>
        <source>Add Search Folder</source>
        <translation>Додати теку пошуку</translation>
    </message>
    <message>
        <source>Relink Missing Media</source>
        <translation>Зв&apos;язати відсутні медіа</translation>
    </message>
    <message>
        <source>Folders scanned by filename to reconnect media that&apos;s gone missing. Not needed if Manage Media Automatically is on.</source>
        <translation>Теки, у яких за назвою файлу шукаються зниклі медіа. Не потрібно, якщо ввімкнено «Керувати медіа автоматично».</translation>
    </message>
    <message>
        <source>Song usage</source>
        <translation>Використання пісень</translation>
    </message>
    <message>
        <source>No song usage recorded yet.</source>
        <translation>Використання пісень ще не записано.</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1: %2</source>
        <translation>Не вдалося записати %1: %2</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Send the audience output as an NDI stream over the local network.</source>
        <translation>Передавати вивід для зали як потік NDI локальною мережею.</translation>
    </message>
    <message>
        <source>Learn more about NDI® at %1</source>
        <translation>Докладніше про NDI® — на %1</translation>
    </message>
    <message>
        <source>NDI runtime ready</source>
        <translation>Середовище NDI готове</translation>
    </message>
    <message>
        <source>NDI SDK NOT INSTALLED</source>
        <translation>NDI SDK НЕ ВСТАНОВЛЕНО</translation>
    </message>
    <message>
        <source>Install NDI runtime…</source>
        <translation>Встановити середовище NDI…</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Мережа</translation>
    </message>
    <message>
        <source>Local interfaces (for remote operator tablets)</source>
        <translation>Локальні інтерфейси (для планшетів віддаленого оператора)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>A remote-operator app can reach the dashboard at one of these addresses.</source>
        <translation>Застосунок віддаленого оператора може відкрити панель за однією з цих адрес.</translation>
    </message>
    <message>
        <source>This account already has a shared library</source>
        <translation>Цей обліковий запис уже має спільну бібліотеку</translation>
    </message>
    <message>
        <source>Use the shared library: this computer&apos;s songs, themes and saved services are backed up to Documents › QIV Vavozarar, then replaced with the shared ones. Its venues are kept and added to the shared library.</source>
        <translation>Використати спільну бібліотеку: пісні, теми та збережені служіння цього комп&apos;ютера копіюються в Документи › QIV Vavozarar, а потім замінюються спільними. Майданчики зберігаються й додаються до спільної бібліотеки.</translation>
    </message>
    <message>
        <source>Add mine to it: this computer&apos;s items are added. Where both have the same item, the newer edit wins and the other is kept as a copy.</source>
        <translation>Додати свої: елементи цього комп&apos;ютера додаються. Якщо елемент є в обох, перемагає новіша зміна, а інша зберігається як копія.</translation>
    </message>
    <message>
        <source>Use the shared library</source>
        <translation>Використати спільну бібліотеку</translation>
    </message>
    <message>
        <source>Add mine to it</source>
        <translation>Додати свої</translation>
    </message>
    <message>
        <source>The shared library is empty</source>
        <translation>Спільна бібліотека порожня</translation>
    </message>
    <message>
        <source>Share this computer&apos;s library</source>
        <translation>Поділитися бібліотекою цього комп&apos;ютера</translation>
    </message>
    <message>
        <source>nothing in it could be read</source>
        <translation>нічого не вдалося прочитати</translation>
    </message>
    <message>
        <source>UNASSIGNED</source>
        <translation>НЕ ПРИЗНАЧЕНО</translation>
    </message>
    <message>
        <source>ASSIGNED</source>
        <translation>ПРИЗНАЧЕНО</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>ВИМКНЕНО</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Проповідь</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Конференція</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Трансляція</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Своє</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>Увімк./вимк. розпізнавання пісень і Писання</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>ОЧІКУЄ</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>СЛУХАЄ</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>ДЕМО</translation>
    </message>
    <message>
        <source>NO WORDS</source>
        <translation>НЕМАЄ СЛІВ</translation>
    </message>
    <message>
        <source>Sound is reaching QIV, but no words have come through for 15 seconds. Fine during an instrumental; otherwise check the input device and the mic gain. Click to stop.</source>
        <translation>Звук доходить до QIV, але слів не чути вже 15 секунд. Під час інструменталу це нормально; інакше перевірте пристрій входу й підсилення мікрофона. Натисніть, щоб зупинити.</translation>
    </message>
    <message>
        <source>LOADING MODEL</source>
        <translation>ЗАВАНТАЖЕННЯ МОДЕЛІ</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t keep up with the large speech model, so QIV is switching to the faster one (Base). Listening carries on. Click to stop.</source>
        <translation>Цей комп&apos;ютер не встигав з великою моделлю мовлення, тож QIV переходить на швидшу (Base). Слухання триває. Натисніть, щоб зупинити.</translation>
    </message>
    <message>
        <source>QIV is loading its speech model — detection starts when it is ready. Click to stop.</source>
        <translation>QIV завантажує модель мовлення — розпізнавання почнеться, коли вона буде готова. Натисніть, щоб зупинити.</translation>
    </message>
    <message>
        <source>FALLING BEHIND</source>
        <translation>НЕ ВСТИГАЄ</translation>
    </message>
    <message>
        <source>This PC can&apos;t keep up with the speech model and is skipping audio. Choose the faster model (Base) in Detection Settings. Click to stop.</source>
        <translation>Цей комп&apos;ютер не встигає за моделлю мовлення й пропускає звук. Виберіть швидшу модель (Base) у налаштуваннях розпізнавання. Натисніть, щоб зупинити.</translation>
    </message>
    <message>
        <source>MODEL FAILED</source>
        <translation>ПОМИЛКА МОДЕЛІ</translation>
    </message>
    <message>
        <source>The speech model failed to load, so nothing is being transcribed. Open Detection Settings and choose another model, or restart QIV. Click to stop.</source>
        <translation>Модель мовлення не завантажилася, тому нічого не розшифровується. Відкрийте налаштування розпізнавання й виберіть іншу модель або перезапустіть QIV. Натисніть, щоб зупинити.</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>МІКРОФОН ЗНИК</translation>
    </message>
    <message>
        <source>The detection microphone was lost. Check the cable or interface, then click to try again.</source>
        <translation>Мікрофон розпізнавання зник. Перевірте кабель або інтерфейс і натисніть, щоб спробувати знову.</translation>
    </message>
    <message>
        <source>BUILT-IN MIC</source>
        <translation>ВБУДОВАНИЙ МІКР.</translation>
    </message>
    <message>
        <source>The input chosen for detection isn&apos;t connected, so QIV is listening through another input (usually the PC&apos;s own mic). Reconnect it or choose an input in Detection Settings. Click to stop.</source>
        <translation>Вибраний для розпізнавання вхід не підключено, тож QIV слухає інший вхід (зазвичай вбудований мікрофон комп&apos;ютера). Підключіть його знову або виберіть вхід у налаштуваннях розпізнавання. Натисніть, щоб зупинити.</translation>
    </message>
    <message>
        <source>Song match %1% — sure means it leads the next song by your MIN MATCH CONFIDENCE (%2x), enough to take it live.</source>
        <translation>Збіг пісні %1% — «впевнено» означає, що вона випереджає наступну пісню на ваш МІН. ВПЕВНЕНІСТЬ ЗБІГУ (%2x), цього досить для ефіру.</translation>
    </message>
    <message>
        <source>Spoken cue match %1% — sure means it clears your MIN MATCH CONFIDENCE (%2%).</source>
        <translation>Збіг голосової команди %1% — «впевнено» означає, що він вищий за ваш МІН. ВПЕВНЕНІСТЬ ЗБІГУ (%2%).</translation>
    </message>
    <message>
        <source>NO MIC</source>
        <translation>НЕМАЄ МІКР.</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>Не вдалося відкрити мікрофон для голосових команд. Перевірте, що його підключено й вибрано в налаштуваннях розпізнавання.</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>МІКР. ОП.</translation>
    </message>
    <message>
        <source>Operator mic — voice commands. Click to start.</source>
        <translation>Мікрофон оператора — голосові команди. Натисніть, щоб почати.</translation>
    </message>
    <message>
        <source>Operator mic starting…</source>
        <translation>Мікрофон оператора запускається…</translation>
    </message>
    <message>
        <source>Operator mic active — say &apos;next&apos;, &apos;blank&apos;, &apos;show John 3:16&apos;. Click to stop.</source>
        <translation>Мікрофон оператора ввімкнено — скажіть «next», «blank», «show John 3:16». Натисніть, щоб зупинити.</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>вимкнено</translation>
    </message>
    <message>
        <source>no display</source>
        <translation>немає екрана</translation>
    </message>
    <message>
        <source>blanked</source>
        <translation>затемнено</translation>
    </message>
    <message>
        <source>live</source>
        <translation>в ефірі</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>НЕМАЄ МАЙДАНЧИКА</translation>
    </message>
    <message>
        <source>Pick a venue (Ctrl+Shift+V)</source>
        <translation>Виберіть майданчик (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>Venue: %1 — click to switch (Ctrl+Shift+V)</source>
        <translation>Майданчик: %1 — натисніть, щоб змінити (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Click to see install instructions.</source>
        <translation>NDI SDK не встановлено. Натисніть, щоб побачити інструкцію зі встановлення.</translation>
    </message>
    <message>
        <source>NDI ready — set a screen&apos;s destination to NDI in Screen Setup.</source>
        <translation>NDI готовий — укажіть NDI як напрямок екрана в налаштуванні екранів.</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s) on the network.</source>
        <translation>
            <numerusform>%n екран у мережі.</numerusform>
            <numerusform>%n екрани у мережі.</numerusform>
            <numerusform>%n екранів у мережі.</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on a destination with a server URL and stream key.</source>
        <translation>Увімкніть напрямок з адресою сервера й ключем трансляції.</translation>
    </message>
    <message>
        <source>the server refused the connection — check the server address and port</source>
        <translation>сервер відхилив з&apos;єднання — перевірте адресу й порт сервера</translation>
    </message>
    <message>
        <source>no answer from the address — check the server address and that the server is running</source>
        <translation>адреса не відповідає — перевірте адресу сервера і чи сервер запущено</translation>
    </message>
    <message>
        <source>the server&apos;s name wasn&apos;t found — check the server address</source>
        <translation>ім&apos;я сервера не знайдено — перевірте адресу сервера</translation>
    </message>
    <message>
        <source>the server refused the stream ID — check the stream ID</source>
        <translation>сервер відхилив Stream ID — перевірте Stream ID</translation>
    </message>
    <message>
        <source>the server refused the stream key or the stream name — check the key</source>
        <translation>сервер відхилив ключ або назву трансляції — перевірте ключ</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — give it its own H.264 output</source>
        <translation>напрямок не приймає цей кодек — дайте йому власний вихід H.264</translation>
    </message>
    <message>
        <source>the SRT passphrase is wrong — it must match the receiver&apos;s</source>
        <translation>неправильна парольна фраза SRT — вона має збігатися з фразою приймача</translation>
    </message>
    <message>
        <source>the connection to the server dropped</source>
        <translation>з&apos;єднання із сервером обірвалося</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the SRT address, stream ID and passphrase</source>
        <translation>не вдалося підключитися — перевірте адресу SRT, Stream ID і парольну фразу</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the server URL and stream key</source>
        <translation>не вдалося підключитися — перевірте адресу сервера й ключ трансляції</translation>
    </message>
    <message>
        <source>%1 (backup)</source>
        <translation>%1 (резерв)</translation>
    </message>
    <message>
        <source>Local test (nothing leaves this PC)</source>
        <translation>Локальний тест (нічого не виходить з комп&apos;ютера)</translation>
    </message>
    <message>
        <source>Needs about %1 Mb/s of upload</source>
        <translation>Потрібно близько %1 Мбіт/с вивантаження</translation>
    </message>
    <message>
        <source>last test: %1 available</source>
        <translation>останній тест: доступно %1</translation>
    </message>
    <message>
        <source>Your internet upload can&apos;t carry this stream. Lower the bitrate, or stream to fewer places at once.</source>
        <translation>Ваш інтернет не потягне цю трансляцію. Знизьте бітрейт або транслюйте в менше місць одночасно.</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Зв&apos;язок втрачено</translation>
    </message>
    <message>
        <source>Can&apos;t keep up</source>
        <translation>Не встигає</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>Не передає</translation>
    </message>
    <message>
        <source>Slow upload</source>
        <translation>Повільне вивантаження</translation>
    </message>
    <message>
        <source>Dropping frames</source>
        <translation>Пропуск кадрів</translation>
    </message>
    <message>
        <source>Low bandwidth</source>
        <translation>Замалий канал</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Перепідключено</translation>
    </message>
    <message>
        <source>Nothing is reaching the server. Check the internet connection; QIV keeps trying.</source>
        <translation>До сервера нічого не доходить. Перевірте інтернет; QIV продовжує спроби.</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps.</source>
        <translation>Комп&apos;ютер не встигає створювати кадри; інтернет тут ні до чого. Закрийте інші програми.</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps, or stream at 720p.</source>
        <translation>Комп&apos;ютер не встигає створювати кадри; інтернет тут ні до чого. Закрийте інші програми або транслюйте у 720p.</translation>
    </message>
    <message>
        <source>Sending %1 of %2</source>
        <translation>Передається %1 з %2</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Вимірювання…</translation>
    </message>
    <message>
        <source>Frames dropped: %1%</source>
        <translation>Пропущено кадрів: %1%</translation>
    </message>
    <message>
        <source>Reconnects: %1</source>
        <translation>Перепідключень: %1</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>В ефірі</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>У нормі</translation>
    </message>
    <message>
        <source>Reconnecting %1/%2</source>
        <translation>Перепідключення %1/%2</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Перепідключення…</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Збій</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 хв</translation>
    </message>
    <message>
        <source>Down since %1 (%2)</source>
        <translation>Немає зв&apos;язку з %1 (%2)</translation>
    </message>
    <message>
        <source>Next attempt in %1 s</source>
        <translation>Наступна спроба через %1 с</translation>
    </message>
    <message>
        <source>Trying now</source>
        <translation>Пробуємо зараз</translation>
    </message>
    <message>
        <source>(attempt %1 of %2)</source>
        <translation>(спроба %1 з %2)</translation>
    </message>
    <message>
        <source>Bitrate lowered</source>
        <translation>Бітрейт знижено</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Не підключено</translation>
    </message>
    <message>
        <source>Not in this stream</source>
        <translation>Не в цій трансляції</translation>
    </message>
    <message>
        <source>Needs a server</source>
        <translation>Потрібен сервер</translation>
    </message>
    <message>
        <source>Needs a key</source>
        <translation>Потрібен ключ</translation>
    </message>
    <message>
        <source>Used in Test mode</source>
        <translation>Для тестового режиму</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>MUTED</source>
        <translation>БЕЗ ЗВУКУ</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>ЗАП</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>УВІМК</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>ТЕСТ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВИМК</translation>
    </message>
    <message>
        <source>Check for updates when QIV starts</source>
        <translation>Перевіряти оновлення під час запуску QIV</translation>
    </message>
    <message>
        <source>8 seconds after every start QIV asks the update server whether a newer version exists. Nothing about you or your services is sent.</source>
        <translation>Через 8 секунд після кожного запуску QIV запитує сервер оновлень, чи є новіша версія. Нічого про вас і ваші служіння не надсилається.</translation>
    </message>
    <message>
        <source>Nothing is being heard: the system&apos;s default input sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>Нічого не чути: системний вхід за замовчуванням передає лише тишу. Перевірте кабель і чи піднятий посил на пульті або виберіть інший вхід у налаштуваннях розпізнавання.</translation>
    </message>
    <message>
        <source>Nothing is being heard: the input &quot;%1&quot; sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>Нічого не чути: вхід «%1» передає лише тишу. Перевірте кабель і чи піднятий посил на пульті або виберіть інший вхід у налаштуваннях розпізнавання.</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>НЕМАЄ ЗВУКУ</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>Натисніть, щоб зупинити.</translation>
    </message>
    <message>
        <source>QIV uses the NDI runtime (libndi) of the free NDI SDK. Download the NDI SDK for Linux from %1, install it, then quit and relaunch QIV — the NDI badge in the top bar lights up once the runtime is found.</source>
        <translation>QIV використовує середовище виконання NDI (libndi) з безкоштовного NDI SDK. Завантажте NDI SDK для Linux з %1, встановіть його, потім закрийте й знову запустіть QIV — значок NDI на верхній панелі засвітиться, щойно середовище буде знайдено.</translation>
    </message>
    <message>
        <source>Delete “%1” from the Library?</source>
        <translation>Видалити «%1» з бібліотеки?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the Library?</source>
        <translation>
            <numerusform>Видалити %n елемент з бібліотеки?</numerusform>
            <numerusform>Видалити %n елементи з бібліотеки?</numerusform>
            <numerusform>Видалити %n елементів з бібліотеки?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the service?</source>
        <translation>Видалити «%1» зі служіння?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the service?</source>
        <translation>
            <numerusform>Видалити %n елемент зі служіння?</numerusform>
            <numerusform>Видалити %n елементи зі служіння?</numerusform>
            <numerusform>Видалити %n елементів зі служіння?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the media bin?</source>
        <translation>Видалити «%1» з медіатеки?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the media bin?</source>
        <translation>
            <numerusform>Видалити %n елемент з медіатеки?</numerusform>
            <numerusform>Видалити %n елементи з медіатеки?</numerusform>
            <numerusform>Видалити %n елементів з медіатеки?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>Від входу «%1» нічого не надходить. QIV нічого не чує, доки він не повернеться; СТОП завершує слухання.</translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. Check the cable or interface, then click to try again.</source>
        <translation>Від входу «%1» нічого не надходить. Перевірте кабель або інтерфейс і натисніть, щоб спробувати знову.</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file</source>
        <translation>не вдалося знову відкрити файл</translation>
    </message>
    <message>
        <source>nothing of the file could be kept</source>
        <translation>з файлу нічого не вдалося зберегти</translation>
    </message>
    <message>
        <source>couldn&apos;t cut the file at its last whole fragment</source>
        <translation>не вдалося обрізати файл по останньому цілому фрагменту</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n NDI screens are sending.</source>
        <translation>
            <numerusform>Передають сигнал %1 з %n екрана NDI.</numerusform>
            <numerusform>Передають сигнал %1 з %n екранів NDI.</numerusform>
            <numerusform>Передають сигнал %1 з %n екранів NDI.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” holds more than a theme may (%2 layouts, %3 objects in all), so it was not imported.</source>
        <translation>«%1» містить більше, ніж може бути в темі (%2 макетів, %3 об’єктів загалом), тому не імпортовано.</translation>
    </message>
    <message>
        <source>%1 Mb/s</source>
        <translation>%1 Мбіт/с</translation>
    </message>
</context>
<context>
    <name>qiv::AddCueDialog</name>
    <message>
        <source>Announcement</source>
        <translation>Оголошення</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Пісня</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Писання</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Проповідь</translation>
    </message>
    <message>
        <source>Prayer</source>
        <translation>Молитва</translation>
    </message>
    <message>
        <source>Offering</source>
        <translation>Пожертва</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Відео</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Своє</translation>
    </message>
    <message>
        <source>Edit Cue</source>
        <translation>Змінити пункт</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Додати пункт</translation>
    </message>
    <message>
        <source>Edits this cue&apos;s title, kind, and slides in place.</source>
        <translation>Змінює назву, тип і слайди цього пункту на місці.</translation>
    </message>
    <message>
        <source>Creates a new cue at the end of the service order.</source>
        <translation>Створює новий пункт у кінці порядку служіння.</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>НАЗВА</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без назви</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>ТИП</translation>
    </message>
    <message>
        <source>CONTENT TYPE</source>
        <translation>ТИП ВМІСТУ</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>SLIDES (OPTIONAL)</source>
        <translation>СЛАЙДИ (НЕОБОВ&apos;ЯЗКОВО)</translation>
    </message>
    <message>
        <source>One slide per blank-line-separated block. Lines within a block become slide lines. Leave empty to use the title as a single slide.</source>
        <translation>Один слайд на кожен блок, відокремлений порожнім рядком. Рядки блоку стають рядками слайда. Залиште порожнім, щоб назва стала єдиним слайдом.</translation>
    </message>
    <message>
        <source>REFERENCE</source>
        <translation>ПОСИЛАННЯ</translation>
    </message>
    <message>
        <source>John 3:16</source>
        <translation>Івана 3:16</translation>
    </message>
    <message>
        <source>TRANSLATION</source>
        <translation>ПЕРЕКЛАД</translation>
    </message>
    <message>
        <source>KJV</source>
        <translation>УБТ</translation>
    </message>
    <message>
        <source>VERSES</source>
        <translation>ВІРШІ</translation>
    </message>
    <message>
        <source>One verse per line (or blank-line-separated for multiple slides).</source>
        <translation>Один вірш на рядок (або через порожній рядок для кількох слайдів).</translation>
    </message>
    <message>
        <source>Auto-advance after</source>
        <translation>Автоперехід через</translation>
    </message>
    <message>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <source>PLANNED LENGTH</source>
        <translation>ПЛАН. ТРИВАЛІСТЬ</translation>
    </message>
    <message>
        <source>Time this item in the rundown</source>
        <translation>Хронометрувати цей пункт у плані</translation>
    </message>
    <message>
        <source>The run bar shows this item&apos;s time against it while on air.</source>
        <translation>Смуга ходу показує час цього пункту відносно плану в ефірі.</translation>
    </message>
    <message>
        <source>VIDEO SWITCHER</source>
        <translation>ВІДЕОМІКШЕР</translation>
    </message>
    <message>
        <source>Cut the ATEM to input</source>
        <translation>Перемкнути ATEM на вхід</translation>
    </message>
    <message>
        <source>Fires when this cue goes live — the same moment its audio does.</source>
        <translation>Спрацьовує, коли пункт виходить в ефір, — одночасно з його звуком.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Save Cue</source>
        <translation>Зберегти пункт</translation>
    </message>
</context>
<context>
    <name>qiv::AllScreensWindow</name>
    <message>
        <source>All Screens</source>
        <translation>Усі екрани</translation>
    </message>
</context>
<context>
    <name>qiv::ArrangementEditorDialog</name>
    <message>
        <source>SLIDE %1</source>
        <translation>СЛАЙД %1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Писання</translation>
    </message>
    <message>
        <source>▶ Video</source>
        <translation>▶ Відео</translation>
    </message>
    <message>
        <source> Image</source>
        <translation> Зображення</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(порожньо)</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>Аранжування</translation>
    </message>
    <message>
        <source>ARRANGEMENTS</source>
        <translation>АРАНЖУВАННЯ</translation>
    </message>
    <message>
        <source>SAVED ARRANGEMENTS</source>
        <translation>ЗБЕРЕЖЕНІ АРАНЖУВАННЯ</translation>
    </message>
    <message>
        <source>SECTIONS  (TAP TO ADD)</source>
        <translation>ЧАСТИНИ  (НАТИСНІТЬ, ЩОБ ДОДАТИ)</translation>
    </message>
    <message>
        <source>ORDER  (%1)</source>
        <translation>ПОРЯДОК  (%1)</translation>
    </message>
    <message>
        <source>Arrangement name (e.g. Short Version)</source>
        <translation>Назва аранжування (напр. Коротка версія)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Прибрати</translation>
    </message>
    <message>
        <source>Save Arrangement</source>
        <translation>Зберегти аранжування</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Tap sections on the left to build the order. Repeats are allowed.</source>
        <translation>Натискайте частини ліворуч, щоб скласти порядок. Повтори дозволено.</translation>
    </message>
    <message>
        <source>(missing)</source>
        <translation>(відсутній)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>The song whose arrangements you edit</source>
        <translation>Пісня, аранжування якої ви редагуєте</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVDialog</name>
    <message>
        <source>Ask QIV</source>
        <translation>Запитати QIV</translation>
    </message>
    <message>
        <source>Slides from a prompt. Nothing goes live from here.</source>
        <translation>Слайди за запитом. Звідси нічого не виходить в ефір.</translation>
    </message>
    <message>
        <source>What should QIV make?</source>
        <translation>Що має зробити QIV?</translation>
    </message>
    <message>
        <source>Describe the slides: what they&apos;re for, how many, anything they must say.</source>
        <translation>Опишіть слайди: для чого вони, скільки їх, що на них обов&apos;язково має бути.</translation>
    </message>
    <message>
        <source>Try one</source>
        <translation>Приклад</translation>
    </message>
    <message>
        <source>Paste notes or lyrics (optional)</source>
        <translation>Вставте нотатки або текст пісні (необов&apos;язково)</translation>
    </message>
    <message>
        <source>From a photo or scan…</source>
        <translation>З фото або скану…</translation>
    </message>
    <message>
        <source>Reads the words in a photo of a bulletin, a lyric sheet or handwritten notes, on this PC.</source>
        <translation>Читає слова з фото бюлетеня, аркуша з текстом пісні чи рукописних нотаток — на цьому комп&apos;ютері.</translation>
    </message>
    <message>
        <source>Add a file…</source>
        <translation>Додати файл…</translation>
    </message>
    <message>
        <source>Adds the words of a PowerPoint, Word, PDF or text file, read on this PC. You can also drop a file on the box.</source>
        <translation>Додає слова з файлу PowerPoint, Word, PDF або текстового файлу, прочитаного на цьому комп&apos;ютері. Файл можна й перетягнути в поле.</translation>
    </message>
    <message>
        <source>Sermon notes, an outline, or the words of a song. QIV never writes lyrics or Bible verses from memory.</source>
        <translation>Нотатки до проповіді, план або слова пісні. QIV ніколи не пише тексти пісень чи вірші Біблії з пам&apos;яті.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Photos and files are read on this PC. Your prompt and pasted text go to Anthropic through QIV&apos;s service only when you press Make slides. Lyrics to slides (no AI) never leaves this PC.</source>
        <translation>Фото й файли читаються на цьому комп&apos;ютері. Ваш запит і вставлений текст надсилаються до Anthropic через сервіс QIV, лише коли ви натискаєте «Зробити слайди». «Текст у слайди (без ШІ)» ніколи не залишає комп&apos;ютер.</translation>
    </message>
    <message>
        <source>QIV is writing your slides…</source>
        <translation>QIV пише ваші слайди…</translation>
    </message>
    <message>
        <source>This usually takes under a minute.</source>
        <translation>Зазвичай це займає менше хвилини.</translation>
    </message>
    <message>
        <source>Also save to Song Library</source>
        <translation>Зберегти й до бібліотеки пісень</translation>
    </message>
    <message>
        <source>The song goes into your Song Library too, ready for next time.</source>
        <translation>Пісня потрапить і до вашої бібліотеки пісень — на наступний раз.</translation>
    </message>
    <message>
        <source>Also save to Library</source>
        <translation>Зберегти й до бібліотеки</translation>
    </message>
    <message>
        <source>The slides go into your Library too, under Presentations, ready for next time.</source>
        <translation>Слайди потраплять і до вашої бібліотеки, у розділ «Презентації», — на наступний раз.</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI) still works.</source>
        <translation>«Текст у слайди (без ШІ)» усе ще працює.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Відкинути</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Keep theme only</source>
        <translation>Залишити лише тему</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <translation>Вставлення…</translation>
    </message>
    <message>
        <source>Insert into plan</source>
        <translation>Вставити в план</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI)</source>
        <translation>Текст у слайди (без ШІ)</translation>
    </message>
    <message>
        <source>Splits the pasted lyrics into slides on this PC, the way New Song does. Works offline.</source>
        <translation>Ділить вставлений текст на слайди на цьому комп&apos;ютері, як «Нова пісня». Працює без інтернету.</translation>
    </message>
    <message>
        <source>Make slides</source>
        <translation>Зробити слайди</translation>
    </message>
    <message>
        <source>Photos (%1)</source>
        <translation>Фото (%1)</translation>
    </message>
    <message>
        <source>PowerPoint, Word, PDF or text (%1)</source>
        <translation>PowerPoint, Word, PDF або текст (%1)</translation>
    </message>
    <message>
        <source>Choose a photo or scan</source>
        <translation>Виберіть фото або скан</translation>
    </message>
    <message>
        <source>Choose a PowerPoint, Word, PDF or text file</source>
        <translation>Виберіть файл PowerPoint, Word, PDF або текстовий</translation>
    </message>
    <message>
        <source>Change it… (e.g. make it bolder, fewer words a slide)</source>
        <translation>Змінити… (напр. жирніше, менше слів на слайді)</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>This slide</source>
        <translation>Цей слайд</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Макет</translation>
    </message>
    <message>
        <source>Shows the same words in another layout, without AI.</source>
        <translation>Показує ті самі слова в іншому макеті, без ШІ.</translation>
    </message>
    <message>
        <source>Redo it… (optional: say how)</source>
        <translation>Переробити… (необов&apos;язково: скажіть як)</translation>
    </message>
    <message>
        <source>Redo this slide</source>
        <translation>Переробити цей слайд</translation>
    </message>
    <message>
        <source>Makes a fresh version of this slide only; the other slides stay as they are.</source>
        <translation>Робить нову версію лише цього слайда; решта лишаються як є.</translation>
    </message>
    <message>
        <source>Your draft</source>
        <translation>Ваша чернетка</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n слайд</numerusform>
            <numerusform>%n слайди</numerusform>
            <numerusform>%n слайдів</numerusform>
        </translation>
    </message>
    <message>
        <source>New look: %1</source>
        <translation>Новий вигляд: %1</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>Поточна тема</translation>
    </message>
    <message>
        <source>QIV is changing the draft…</source>
        <translation>QIV змінює чернетку…</translation>
    </message>
    <message>
        <source>This draft is a look only, with no slides. Keep the theme, or change the request.</source>
        <translation>Ця чернетка — лише оформлення, без слайдів. Залиште тему або змініть запит.</translation>
    </message>
    <message>
        <source>Slide %1 · speaker notes</source>
        <translation>Слайд %1 · нотатки промовця</translation>
    </message>
    <message>
        <source>No speaker notes on this slide.</source>
        <translation>На цьому слайді немає нотаток промовця.</translation>
    </message>
    <message numerus="yes">
        <source>Shown over %n slide(s)</source>
        <translation>
            <numerusform>Показується на %n слайді</numerusform>
            <numerusform>Показується на %n слайдах</numerusform>
            <numerusform>Показується на %n слайдах</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Theme background</source>
        <translation>Тло теми</translation>
    </message>
    <message>
        <source>Redoing…</source>
        <translation>Перероблення…</translation>
    </message>
    <message>
        <source>No stock pictures found yet. You can add your own picture after inserting.</source>
        <translation>Стокових зображень поки не знайдено. Своє зображення можна додати після вставлення.</translation>
    </message>
    <message>
        <source>Stock pictures need a Pixabay key (Settings). You can add your own picture after inserting.</source>
        <translation>Для стокових зображень потрібен ключ Pixabay (Налаштування). Своє зображення можна додати після вставлення.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message numerus="yes">
        <source>+%n more slide(s)</source>
        <translation>
            <numerusform>+ще %n слайд</numerusform>
            <numerusform>+ще %n слайди</numerusform>
            <numerusform>+ще %n слайдів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVInsertUndo</name>
    <message>
        <source>Added the theme “%1” to your library.</source>
        <translation>Тему «%1» додано до вашої бібліотеки.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Library. Nothing is live.</source>
        <translation>«%1» додано до плану й бібліотеки. В ефір нічого не вийшло.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan. Nothing is live.</source>
        <translation>«%1» додано до плану. В ефір нічого не вийшло.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Song Library. Nothing is live.</source>
        <translation>«%1» додано до плану й бібліотеки пісень. В ефір нічого не вийшло.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Скасувати (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Took “%1” back out.</source>
        <translation>«%1» прибрано назад.</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVPanelModel</name>
    <message>
        <source>Added the first part of %1 (it&apos;s long).</source>
        <translation>Додано першу частину %1 (він довгий).</translation>
    </message>
    <message>
        <source>Added the words of %1.</source>
        <translation>Додано слова з %1.</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a photo, PowerPoint, Word, PDF or text file.</source>
        <translation>QIV не може прочитати %1. Спробуйте фото, PowerPoint, Word, PDF або текстовий файл.</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a PowerPoint, Word, PDF or text file.</source>
        <translation>QIV не може прочитати %1. Спробуйте PowerPoint, Word, PDF або текстовий файл.</translation>
    </message>
    <message>
        <source>There are no words QIV can read in %1.</source>
        <translation>У %1 немає слів, які QIV може прочитати.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t open %1.</source>
        <translation>QIV не зміг відкрити %1.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Оголошення</translation>
    </message>
    <message>
        <source>Six announcement slides for Youth Sunday, 2 Nov, 4 pm, hall B</source>
        <translation>Шість слайдів-оголошень до молодіжної неділі, 2 листопада, 16:00, зала B</translation>
    </message>
    <message>
        <source>Sermon slides from my notes</source>
        <translation>Слайди проповіді за моїми нотатками</translation>
    </message>
    <message>
        <source>Sermon slides from my notes: a title, the main points, the scriptures and a closing quote, with speaker notes</source>
        <translation>Слайди проповіді за моїми нотатками: заголовок, головні думки, місця Писання й заключна цитата, з нотатками промовця</translation>
    </message>
    <message>
        <source>Lyrics to slides</source>
        <translation>Текст у слайди</translation>
    </message>
    <message>
        <source>Turn these lyrics into slides, 2 lines a slide</source>
        <translation>Зроби з цього тексту слайди, по 2 рядки на слайд</translation>
    </message>
    <message>
        <source>A new look</source>
        <translation>Новий вигляд</translation>
    </message>
    <message>
        <source>A warm autumn look with big serif titles</source>
        <translation>Тепле осіннє оформлення з великими заголовками із засічками</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Порядок денний зборів</translation>
    </message>
    <message>
        <source>An agenda for the members&apos; meeting: welcome, reports, prayer and the close</source>
        <translation>Порядок денний членських зборів: вітання, звіти, молитва й завершення</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>Слайди</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Пісня</translation>
    </message>
    <message>
        <source>A look</source>
        <translation>Оформлення</translation>
    </message>
    <message>
        <source>New look from my prompt</source>
        <translation>Новий вигляд за моїм запитом</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>Поточна тема</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t redo that slide, so it&apos;s as it was.</source>
        <translation>QIV не зміг переробити цей слайд, він залишився як був.</translation>
    </message>
    <message>
        <source>There are no lyrics in the box to make slides from.</source>
        <translation>У полі немає тексту пісні, з якого можна зробити слайди.</translation>
    </message>
</context>
<context>
    <name>qiv::AtemDirector</name>
    <message>
        <source>“%1” asked the switcher to cut, but the ATEM is not connected.</source>
        <translation>«%1» попросив мікшер перемкнутися, але ATEM не підключено.</translation>
    </message>
</context>
<context>
    <name>qiv::AudioEngine</name>
    <message>
        <source>Headphones</source>
        <translation>Навушники</translation>
    </message>
    <message>
        <source>cue audio</source>
        <translation>звук пункту</translation>
    </message>
    <message>
        <source>media asset not found</source>
        <translation>медіафайл не знайдено</translation>
    </message>
    <message>
        <source>translation: %1</source>
        <translation>переклад: %1</translation>
    </message>
    <message>
        <source>no output device assigned</source>
        <translation>пристрій виведення не призначено</translation>
    </message>
    <message>
        <source>device does not support this audio format</source>
        <translation>пристрій не підтримує цей аудіоформат</translation>
    </message>
    <message>
        <source>could not open the device</source>
        <translation>не вдалося відкрити пристрій</translation>
    </message>
    <message>
        <source>device not connected</source>
        <translation>пристрій не підключено</translation>
    </message>
    <message>
        <source>the device keeps failing</source>
        <translation>пристрій постійно дає збій</translation>
    </message>
</context>
<context>
    <name>qiv::AudioRouter</name>
    <message>
        <source>Front-of-house (FOH)</source>
        <translation>Зала (FOH)</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>Монітор сцени</translation>
    </message>
    <message>
        <source>Binaural / headphones</source>
        <translation>Бінауральний / навушники</translation>
    </message>
</context>
<context>
    <name>qiv::AutoMoveUndo</name>
    <message>
        <source>nothing on screen</source>
        <translation>на екрані нічого немає</translation>
    </message>
    <message>
        <source>%1, slide %2</source>
        <translation>%1, слайд %2</translation>
    </message>
    <message>
        <source>Back to %1. QIV won&apos;t take “%2” again for 3 minutes.</source>
        <translation>Знову %1. QIV не візьме «%2» ще 3 хвилини.</translation>
    </message>
    <message>
        <source>Back to %1.</source>
        <translation>Знову %1.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) — back to %1</source>
        <translation>Скасувати (Ctrl+Z) — повернутися до %1</translation>
    </message>
    <message>
        <source>QIV won&apos;t take “%1” again for 3 minutes.</source>
        <translation>QIV не візьме «%1» ще 3 хвилини.</translation>
    </message>
</context>
<context>
    <name>qiv::BackgroundInspectorDialog</name>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>Зсув X</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>Зсув Y</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозорість</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Розмиття</translation>
    </message>
    <message>
        <source>Overlay opacity</source>
        <translation>Непрозорість накладання</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>Інспектор тла</translation>
    </message>
    <message>
        <source>BACKGROUND INSPECTOR</source>
        <translation>ІНСПЕКТОР ТЛА</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Вписати</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Розтягнути</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Заповнити</translation>
    </message>
    <message>
        <source>Blurfill</source>
        <translation>Заповнити з розмиттям</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Плитка</translation>
    </message>
    <message>
        <source>Fit governs how the source pixels map onto the canvas.</source>
        <translation>«Вписати» визначає, як пікселі джерела лягають на полотно.</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Перетворення</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Оформлення</translation>
    </message>
    <message>
        <source>Color overlay</source>
        <translation>Кольорове накладання</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Save defaults</source>
        <translation>Зберегти за замовчуванням</translation>
    </message>
</context>
<context>
    <name>qiv::BibleService</name>
    <message>
        <source>it claims more verses or chapters than any Bible has</source>
        <translation>у ньому вказано більше віршів або розділів, ніж у будь-якій Біблії</translation>
    </message>
    <message>
        <source>it is not a Bible translation this program can read</source>
        <translation>це не переклад Біблії, який ця програма може прочитати</translation>
    </message>
</context>
<context>
    <name>qiv::BibleWorkspace</name>
    <message>
        <source>Keyboard: ← → next verse · ↑ ↓ one row · Alt+↑ Alt+↓ chapter</source>
        <translation>Клавіші: ← → наступний вірш · ↑ ↓ на рядок · Alt+↑ Alt+↓ розділ</translation>
    </message>
    <message>
        <source>John 3:1-36</source>
        <translation>Івана 3:1-36</translation>
    </message>
    <message>
        <source>Search reference or keywords…</source>
        <translation>Шукати посилання або слова…</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Порівняти</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Chapter %1</source>
        <translation>Розділ %1</translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation>Вірш %1</translation>
    </message>
    <message>
        <source>Verse:</source>
        <translation>Вірш:</translation>
    </message>
    <message>
        <source>Reference:</source>
        <translation>Посилання:</translation>
    </message>
    <message>
        <source>Ctrl-click adds a verse, Shift-click adds a run of verses. Double-click a selected verse to show them all.</source>
        <translation>Ctrl+клацання додає вірш, Shift+клацання — ряд віршів. Подвійне клацання по вибраному віршу показує їх усі.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>Add to plan</source>
        <translation>До плану</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Прибрати</translation>
    </message>
    <message>
        <source>Verses %1–%2</source>
        <translation>Вірші %1–%2</translation>
    </message>
    <message>
        <source>Old Testament</source>
        <translation>Старий Заповіт</translation>
    </message>
    <message>
        <source>New Testament</source>
        <translation>Новий Заповіт</translation>
    </message>
    <message>
        <source>All verses</source>
        <translation>Усі вірші</translation>
    </message>
    <message>
        <source>%1   —   VERSES %2–%3</source>
        <translation>%1   —   ВІРШІ %2–%3</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>Немає в цьому перекладі</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Завантаження…</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Номери</translation>
    </message>
    <message>
        <source>No numbers</source>
        <translation>Без номерів</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Показано</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Приховано</translation>
    </message>
    <message>
        <source>Take Passage Live</source>
        <translation>Показати уривок в ефірі</translation>
    </message>
    <message>
        <source>Add Passage to Plan</source>
        <translation>Уривок до плану</translation>
    </message>
    <message>
        <source>Preview (select)</source>
        <translation>Попередній перегляд (вибір)</translation>
    </message>
    <message>
        <source>Study %1 %2:%3…</source>
        <translation>Вивчати %1 %2:%3…</translation>
    </message>
    <message>
        <source>Show verse numbers</source>
        <translation>Показувати номери віршів</translation>
    </message>
    <message>
        <source>Show reference</source>
        <translation>Показувати посилання</translation>
    </message>
    <message>
        <source>Show translation</source>
        <translation>Показувати переклад</translation>
    </message>
    <message>
        <source>Break on new verse</source>
        <translation>Новий вірш — новий слайд</translation>
    </message>
    <message>
        <source>Split long verses</source>
        <translation>Ділити довгі вірші</translation>
    </message>
    <message>
        <source>Slide length</source>
        <translation>Довжина слайда</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Коротка</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Середня</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Довга</translation>
    </message>
    <message>
        <source>Reference placement</source>
        <translation>Де посилання</translation>
    </message>
    <message>
        <source>Passage — each slide</source>
        <translation>Уривок — на кожному слайді</translation>
    </message>
    <message>
        <source>Passage — last slide</source>
        <translation>Уривок — на останньому слайді</translation>
    </message>
    <message>
        <source>No reference</source>
        <translation>Без посилання</translation>
    </message>
    <message>
        <source>Recent:</source>
        <translation>Нещодавні:</translation>
    </message>
    <message>
        <source>Verses the preacher seems to be paraphrasing. Show pushes one live.</source>
        <translation>Вірші, які проповідник, схоже, переказує. «Показати» виводить вірш в ефір.</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>ПРИБРАТИ</translation>
    </message>
    <message>
        <source>Dismiss all suggestions</source>
        <translation>Прибрати всі пропозиції</translation>
    </message>
    <message>
        <source>Detected: %1 %2:%3</source>
        <translation>Розпізнано: %1 %2:%3</translation>
    </message>
    <message>
        <source>SUGGESTED VERSES (%1)</source>
        <translation>ЗАПРОПОНОВАНІ ВІРШІ (%1)</translation>
    </message>
    <message>
        <source>HEARD IN %1</source>
        <translation>ПОЧУТО В %1</translation>
    </message>
    <message>
        <source>Showing %1</source>
        <translation>Показано: %1</translation>
    </message>
    <message>
        <source>Showing %1 — %2 couldn&apos;t load</source>
        <translation>Показано: %1 — не завантажилося: %2</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Немає збігів</translation>
    </message>
    <message>
        <source>Search translations</source>
        <translation>Пошук перекладів</translation>
    </message>
    <message>
        <source>INSTALLED</source>
        <translation>ВСТАНОВЛЕНІ</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ОНЛАЙН</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>Завантажити переклади…</translation>
    </message>
    <message>
        <source>About Bible translations</source>
        <translation>Про переклади Біблії</translation>
    </message>
    <message>
        <source>Compare translations</source>
        <translation>Порівняти переклади</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>Прибрати порівняння</translation>
    </message>
    <message>
        <source>COMPARE — %1 %2:%3</source>
        <translation>ПОРІВНЯННЯ — %1 %2:%3</translation>
    </message>
    <message>
        <source>GO LIVE</source>
        <translation>В ЕФІР</translation>
    </message>
    <message>
        <source>%1 (compare)</source>
        <translation>%1 (порівняння)</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n результат</numerusform>
            <numerusform>%n результати</numerusform>
            <numerusform>%n результатів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1   —   %n VERSES</source>
        <translation>
            <numerusform>%1   —   %n ВІРШ</numerusform>
            <numerusform>%1   —   %n ВІРШІ</numerusform>
            <numerusform>%1   —   %n ВІРШІВ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n verses selected</source>
        <translation>
            <numerusform>Вибрано %n вірш</numerusform>
            <numerusform>Вибрано %n вірші</numerusform>
            <numerusform>Вибрано %n віршів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ChapterTextBlock</name>
    <message>
        <source>Chapters</source>
        <translation>Розділи</translation>
    </message>
    <message>
        <source>Copy YouTube chapters</source>
        <translation>Копіювати розділи YouTube</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопійовано</translation>
    </message>
    <message>
        <source>Still running — more chapters as cues go live</source>
        <translation>Ще триває — розділи додаються, коли пункти виходять в ефір</translation>
    </message>
    <message>
        <source>YouTube needs at least three chapters of ten seconds or more</source>
        <translation>YouTube потребує щонайменше трьох розділів завдовжки від десяти секунд</translation>
    </message>
</context>
<context>
    <name>qiv::CheatSheetDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Сполучення клавіш</translation>
    </message>
    <message>
        <source>All bindings active when the operator panel is focused.</source>
        <translation>Усі сполучення діють, коли у фокусі панель оператора.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Навігація</translation>
    </message>
    <message>
        <source>Next slide</source>
        <translation>Наступний слайд</translation>
    </message>
    <message>
        <source>Previous slide</source>
        <translation>Попередній слайд</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Next slide (a clicker&apos;s forward button)</source>
        <translation>Наступний слайд (кнопка «вперед» клікера)</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Previous slide (a clicker&apos;s back button)</source>
        <translation>Попередній слайд (кнопка «назад» клікера)</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Вивід</translation>
    </message>
    <message>
        <source>B  or  .</source>
        <translation>B  або  .</translation>
    </message>
    <message>
        <source>Toggle blank (a clicker&apos;s black-screen button)</source>
        <translation>Затемнити / повернути (кнопка чорного екрана клікера)</translation>
    </message>
    <message>
        <source>Open Screen Setup</source>
        <translation>Відкрити налаштування екранів</translation>
    </message>
    <message>
        <source>Clear the words, or bring them back</source>
        <translation>Прибрати слова або повернути їх</translation>
    </message>
    <message>
        <source>Clear the background media and live video, or bring them back</source>
        <translation>Прибрати фонові медіа й живе відео або повернути їх</translation>
    </message>
    <message>
        <source>Clear the lower third, or bring it back</source>
        <translation>Прибрати титр або повернути його</translation>
    </message>
    <message>
        <source>Clear every layer, or bring them all back</source>
        <translation>Прибрати всі шари або повернути їх</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Розпізнавання</translation>
    </message>
    <message>
        <source>FOLLOW — detection changes the screens</source>
        <translation>СТЕЖИТИ — розпізнавання змінює екрани</translation>
    </message>
    <message>
        <source>SUGGEST — detection only offers what it heard</source>
        <translation>ПРОПОНУВАТИ — розпізнавання лише пропонує почуте</translation>
    </message>
    <message>
        <source>Hold detection (still listening; the screens are yours)</source>
        <translation>Утримати розпізнавання (слухає далі; екрани у ваших руках)</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>Швидкий екран</translation>
    </message>
    <message>
        <source>Display the typed text</source>
        <translation>Показати набраний текст</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Open Help</source>
        <translation>Відкрити довідку</translation>
    </message>
    <message>
        <source>Show this cheat sheet</source>
        <translation>Показати цю шпаргалку</translation>
    </message>
</context>
<context>
    <name>qiv::CleanFeedSection</name>
    <message>
        <source>Clean feed</source>
        <translation>Чистий потік</translation>
    </message>
    <message>
        <source>Just the words and graphics, with transparency — no background, media or camera — as its own source beside the full program.</source>
        <translation>Лише слова й графіка, з прозорістю — без тла, медіа й камери — як окреме джерело поруч із повною програмою.</translation>
    </message>
    <message>
        <source>Add clean feed (NDI)</source>
        <translation>Додати чистий потік (NDI)</translation>
    </message>
    <message>
        <source>Add clean feed (Spout)</source>
        <translation>Додати чистий потік (Spout)</translation>
    </message>
    <message>
        <source>Clean feeds: %1. Change one in Screen Setup.</source>
        <translation>Чисті потоки: %1. Змінити можна в налаштуванні екранів.</translation>
    </message>
</context>
<context>
    <name>qiv::ColumnCountPill</name>
    <message>
        <source>Fewer columns</source>
        <translation>Менше стовпців</translation>
    </message>
    <message>
        <source>Grid columns</source>
        <translation>Стовпці сітки</translation>
    </message>
    <message>
        <source>More columns</source>
        <translation>Більше стовпців</translation>
    </message>
    <message numerus="yes">
        <source>%n col(s)</source>
        <translation>
            <numerusform>%n стовп.</numerusform>
            <numerusform>%n стовп.</numerusform>
            <numerusform>%n стовп.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::CommandPalette</name>
    <message>
        <source>song</source>
        <translation>пісня</translation>
    </message>
    <message>
        <source>scripture</source>
        <translation>Писання</translation>
    </message>
    <message>
        <source>media</source>
        <translation>медіа</translation>
    </message>
    <message>
        <source>announcement</source>
        <translation>оголошення</translation>
    </message>
    <message>
        <source>sermon</source>
        <translation>проповідь</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>своє</translation>
    </message>
    <message>
        <source>presentation</source>
        <translation>презентація</translation>
    </message>
    <message>
        <source>prayer</source>
        <translation>молитва</translation>
    </message>
    <message>
        <source>offering</source>
        <translation>пожертва</translation>
    </message>
    <message>
        <source>timer</source>
        <translation>таймер</translation>
    </message>
    <message>
        <source>Search cues, library, looks, scenes…</source>
        <translation>Пошук пунктів, бібліотеки, виглядів, знімків…</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Немає збігів</translation>
    </message>
    <message>
        <source>Ask QIV — make slides from a prompt</source>
        <translation>Запитати QIV — слайди за запитом</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>ДІЯ</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>ПУНКТ</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>БІБЛІОТЕКА</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Сцена</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Пісня</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редагування</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Біблія</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>Вигляди</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>План пунктів</translation>
    </message>
    <message>
        <source>WORKSPACE</source>
        <translation>РОБОЧА ОБЛАСТЬ</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Вигляд</translation>
    </message>
    <message>
        <source>LOOK</source>
        <translation>ВИГЛЯД</translation>
    </message>
    <message>
        <source>Service Plan</source>
        <translation>План служіння</translation>
    </message>
    <message>
        <source>PLAN</source>
        <translation>ПЛАН</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Проповідь</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Конференція</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Трансляція</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Своє</translation>
    </message>
    <message>
        <source>LAYOUT</source>
        <translation>РОЗКЛАДКА</translation>
    </message>
    <message>
        <source>lower third</source>
        <translation>титр</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n результат</numerusform>
            <numerusform>%n результати</numerusform>
            <numerusform>%n результатів</numerusform>
        </translation>
    </message>
    <message>
        <source>navigate</source>
        <translation>перейти</translation>
    </message>
    <message>
        <source>select</source>
        <translation>вибрати</translation>
    </message>
    <message>
        <source>dismiss</source>
        <translation>закрити</translation>
    </message>
</context>
<context>
    <name>qiv::CreateSongDialog</name>
    <message>
        <source>Edit Song</source>
        <translation>Змінити пісню</translation>
    </message>
    <message>
        <source>New Song</source>
        <translation>Нова пісня</translation>
    </message>
    <message>
        <source>EDIT SONG</source>
        <translation>ЗМІНИТИ ПІСНЮ</translation>
    </message>
    <message>
        <source>NEW SONG</source>
        <translation>НОВА ПІСНЯ</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>Збережено до бібліотеки</translation>
    </message>
    <message>
        <source>Song title</source>
        <translation>Назва пісні</translation>
    </message>
    <message>
        <source>Artist / author (optional)</source>
        <translation>Виконавець / автор (необов&apos;язково)</translation>
    </message>
    <message>
        <source>Lyrics — blank line between sections; &quot;Chorus&quot; / &quot;Verse 2&quot; lines are detected.</source>
        <translation>Текст — порожній рядок між частинами; рядки «Приспів» / «Куплет 2» розпізнаються.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>SECTIONS (0)</source>
        <translation>ЧАСТИНИ (0)</translation>
    </message>
    <message>
        <source>Type lyrics to preview sections.</source>
        <translation>Введіть текст, щоб переглянути частини.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Save Song</source>
        <translation>Зберегти пісню</translation>
    </message>
    <message>
        <source>Add Song</source>
        <translation>Додати пісню</translation>
    </message>
    <message>
        <source>SECTIONS (%1)</source>
        <translation>ЧАСТИНИ (%1)</translation>
    </message>
    <message>
        <source>Song changed elsewhere</source>
        <translation>Пісню змінено деінде</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed elsewhere while this window was open, so it was not saved. Copy your lyrics, close this window and edit the song again.</source>
        <translation>«%1» змінили деінде, поки це вікно було відкрите, тому її не збережено. Скопіюйте свій текст, закрийте вікно й змініть пісню знову.</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanSidebar</name>
    <message>
        <source>Fire Lower Third</source>
        <translation>Показати титр</translation>
    </message>
    <message>
        <source>Edit Lower Third…</source>
        <translation>Змінити титр…</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>В ефір</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>Змінити пункт…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублювати</translation>
    </message>
    <message>
        <source>Edit Note…</source>
        <translation>Змінити нотатку…</translation>
    </message>
    <message>
        <source>Add Note…</source>
        <translation>Додати нотатку…</translation>
    </message>
    <message>
        <source>Clear Note</source>
        <translation>Видалити нотатку</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Аранжування</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>За замовчуванням</translation>
    </message>
    <message>
        <source>New Arrangement…</source>
        <translation>Нове аранжування…</translation>
    </message>
    <message>
        <source>Manage Arrangements…</source>
        <translation>Керування аранжуваннями…</translation>
    </message>
    <message>
        <source>Edit Learned Timing…</source>
        <translation>Змінити вивчений таймінг…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>Вивчити таймінг…</translation>
    </message>
    <message>
        <source>Forget Learned Timing</source>
        <translation>Забути вивчений таймінг</translation>
    </message>
    <message>
        <source>Assign to Plan</source>
        <translation>Призначити плану</translation>
    </message>
    <message>
        <source>Show the Unassigned Heading</source>
        <translation>Показувати заголовок «Не призначені»</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Угору</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Униз</translation>
    </message>
    <message>
        <source>Delete Cue</source>
        <translation>Видалити пункт</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>Нотатка оператора</translation>
    </message>
    <message>
        <source>Note for &quot;%1&quot;</source>
        <translation>Нотатка до «%1»</translation>
    </message>
    <message>
        <source>Rename Plan…</source>
        <translation>Перейменувати план…</translation>
    </message>
    <message>
        <source>Rename Plan</source>
        <translation>Перейменувати план</translation>
    </message>
    <message>
        <source>Plan name</source>
        <translation>Назва плану</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>Видалити план</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Перейменувати…</translation>
    </message>
    <message>
        <source>Rename Heading</source>
        <translation>Перейменувати заголовок</translation>
    </message>
    <message>
        <source>Heading (leave empty for the usual name)</source>
        <translation>Заголовок (залиште порожнім для звичайної назви)</translation>
    </message>
    <message>
        <source>Remove Heading</source>
        <translation>Видалити заголовок</translation>
    </message>
    <message>
        <source>New Service Plan</source>
        <translation>Новий план служіння</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>Новий пункт…</translation>
    </message>
    <message>
        <source>New Lower Third…</source>
        <translation>Новий титр…</translation>
    </message>
    <message>
        <source>Add Lower Third</source>
        <translation>Додати титр</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(без назви)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Прибрати</translation>
    </message>
    <message>
        <source>%1 SELECTED</source>
        <translation>ВИБРАНО: %1</translation>
    </message>
    <message>
        <source>How long this item ran, against its planned length</source>
        <translation>Скільки тривав цей пункт порівняно з плановою тривалістю</translation>
    </message>
    <message>
        <source>Planned length in the rundown</source>
        <translation>Планова тривалість у плані</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>ПУНКТ</translation>
    </message>
    <message>
        <source>All Cues</source>
        <translation>Усі пункти</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Не призначені</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Додати пункт</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>В ЕФІРІ</translation>
    </message>
    <message>
        <source>  (drag cues here to add to this plan)</source>
        <translation>  (перетягніть сюди пункти, щоб додати їх до плану)</translation>
    </message>
    <message>
        <source>Delete this cue</source>
        <translation>Видалити цей пункт</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanWorkspace</name>
    <message>
        <source>GO ON AIR</source>
        <translation>В ЕФІР</translation>
    </message>
    <message>
        <source>Take the order of service live from the top (%1)</source>
        <translation>Почати порядок служіння в ефірі з початку (%1)</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>ПАУЗА</translation>
    </message>
    <message>
        <source>Hold / resume — suspends auto-advance (%1)</source>
        <translation>Пауза / продовжити — призупиняє автоперехід (%1)</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>ДАЛІ</translation>
    </message>
    <message>
        <source>END SERVICE</source>
        <translation>ЗАВЕРШИТИ СЛУЖІННЯ</translation>
    </message>
    <message>
        <source>Clear the live output, back to pre-service (%1)</source>
        <translation>Прибрати ефір з виводу, повернутися до початку служіння (%1)</translation>
    </message>
    <message>
        <source>This item&apos;s time so far, against its planned length</source>
        <translation>Час цього пункту досі — порівняно з плановою тривалістю</translation>
    </message>
    <message>
        <source>The show against its plan: items that ran over or under, and this one once it passes its planned length</source>
        <translation>Хід порівняно з планом: пункти, що тривали довше чи коротше, і поточний, коли він перевищить планову тривалість</translation>
    </message>
    <message>
        <source>When the show ends if every remaining item runs to plan</source>
        <translation>Коли закінчиться, якщо всі решта пунктів ітимуть за планом</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>Розклад…</translation>
    </message>
    <message>
        <source>Schedule an automatic On Air start</source>
        <translation>Запланувати автоматичний вихід в ефір</translation>
    </message>
    <message>
        <source>PREV</source>
        <translation>ПОПЕР.</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>ЗАРАЗ</translation>
    </message>
    <message>
        <source>RUN SHEET</source>
        <translation>ХІД СЛУЖІННЯ</translation>
    </message>
    <message>
        <source>NEXT UP</source>
        <translation>ДАЛІ</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>В ЕФІРІ</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>ПРОДОВЖИТИ</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Відео</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(порожньо)</translation>
    </message>
    <message>
        <source>No items in the order of service yet</source>
        <translation>У порядку служіння ще немає пунктів</translation>
    </message>
    <message>
        <source>%1 planned</source>
        <translation>за планом %1</translation>
    </message>
    <message>
        <source>End of plan</source>
        <translation>Кінець плану</translation>
    </message>
    <message>
        <source>BLANKED</source>
        <translation>ЗАТЕМНЕНО</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>ОЧІКУЄ</translation>
    </message>
    <message>
        <source>Nothing live yet</source>
        <translation>В ефірі ще нічого</translation>
    </message>
    <message>
        <source>Click a cue in the sidebar to go live, drop one in from the Library workspace, or use &quot;Add Cue&quot; at the bottom of the rail to create one.</source>
        <translation>Натисніть пункт на бічній панелі, щоб вивести його в ефір, перетягніть пункт із бібліотеки або створіть його кнопкою «Додати пункт» унизу панелі.</translation>
    </message>
    <message>
        <source>Start Media Playlist</source>
        <translation>Запустити медіаплейлист</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>ON TIME</source>
        <translation>ВЧАСНО</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>ПОНАД НА %1</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>ДАЛІ ЧЕРЕЗ %1</translation>
    </message>
    <message>
        <source>ENDS %1</source>
        <translation>КІНЕЦЬ %1</translation>
    </message>
    <message>
        <source>ELAPSED %1</source>
        <translation>МИНУЛО %1</translation>
    </message>
    <message>
        <source>Auto-start in %1</source>
        <translation>Автостарт через %1</translation>
    </message>
    <message>
        <source>Cancel scheduled auto-start</source>
        <translation>Скасувати запланований автостарт</translation>
    </message>
    <message>
        <source>Schedule On Air</source>
        <translation>Запланувати ефір</translation>
    </message>
    <message>
        <source>SCHEDULE AUTO-START</source>
        <translation>ЗАПЛАНУВАТИ АВТОСТАРТ</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Почати о</translation>
    </message>
    <message>
        <source>Current order</source>
        <translation>Поточний порядок</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>План</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>QIV виведе цей порядок служіння в ефір автоматично у вибраний час.</translation>
    </message>
    <message>
        <source>Set Auto-start</source>
        <translation>Задати автостарт</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n елемент</numerusform>
            <numerusform>%n елементи</numerusform>
            <numerusform>%n елементів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) · %1 auto-advance</source>
        <translation>
            <numerusform>%n елемент · автоперехід %1</numerusform>
            <numerusform>%n елементи · автоперехід %1</numerusform>
            <numerusform>%n елементів · автоперехід %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::DeckRasterizer</name>
    <message>
        <source>LibreOffice is required to import %1 files. Install it from https://www.libreoffice.org/download/, then re-import.</source>
        <translation>Для імпорту файлів %1 потрібен LibreOffice. Встановіть його з https://www.libreoffice.org/download/ та імпортуйте знову.</translation>
    </message>
    <message>
        <source>PowerPoint could not convert this deck.</source>
        <translation>PowerPoint не зміг перетворити цю презентацію.</translation>
    </message>
    <message>
        <source>LibreOffice did not produce a PDF for this deck.</source>
        <translation>LibreOffice не створив PDF для цієї презентації.</translation>
    </message>
    <message>
        <source>Could not launch LibreOffice.</source>
        <translation>Не вдалося запустити LibreOffice.</translation>
    </message>
    <message>
        <source>LibreOffice timed out converting the deck.</source>
        <translation>LibreOffice не встиг перетворити презентацію.</translation>
    </message>
    <message>
        <source>Could not open the PDF for rendering.</source>
        <translation>Не вдалося відкрити PDF для відтворення.</translation>
    </message>
    <message>
        <source>The document has no pages.</source>
        <translation>У документі немає сторінок.</translation>
    </message>
    <message>
        <source>Rendered no pages.</source>
        <translation>Не відтворено жодної сторінки.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Файл не знайдено: %1</translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation>Не вдалося створити теку для результату.</translation>
    </message>
    <message>
        <source>The import of the deck was cancelled.</source>
        <translation>Імпорт презентації скасовано.</translation>
    </message>
    <message>
        <source>The page renderer qiv-deck-pages is missing, so no deck can be imported.</source>
        <translation>Не знайдено програму відтворення сторінок qiv-deck-pages, тому імпортувати презентацію не можна.</translation>
    </message>
    <message numerus="yes">
        <source>Rendering the deck&apos;s pages took longer than %n second(s), so it was stopped.</source>
        <translation>
            <numerusform>Відтворення сторінок презентації тривало довше за %n секунду, тому його зупинено.</numerusform>
            <numerusform>Відтворення сторінок презентації тривало довше за %n секунди, тому його зупинено.</numerusform>
            <numerusform>Відтворення сторінок презентації тривало довше за %n секунд, тому його зупинено.</numerusform>
        </translation>
    </message>
    <message>
        <source>The deck has %1 pages, and a deck may have at most %2, so it was not imported.</source>
        <translation>У презентації %1 сторінок, а в презентації може бути щонайбільше %2, тому її не імпортовано.</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionController</name>
    <message>
        <source>now</source>
        <translation>зараз</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>%1 с тому</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 хв тому</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionFollowControl</name>
    <message>
        <source>Detection mode</source>
        <translation>Режим розпізнавання</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>СТЕЖИТИ</translation>
    </message>
    <message>
        <source>SUGGEST</source>
        <translation>ПРОПОНУВАТИ</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>ПАУЗА</translation>
    </message>
    <message>
        <source>Follow — detection takes songs and verses live and follows the slides.</source>
        <translation>Стежити — розпізнавання виводить пісні й вірші в ефір і стежить за слайдами.</translation>
    </message>
    <message>
        <source>Suggest — detection keeps listening and offers what it heard; it never changes the screens.</source>
        <translation>Пропонувати — розпізнавання слухає й пропонує почуте; екранів воно не змінює.</translation>
    </message>
    <message>
        <source>Hold — detection keeps listening but never changes the screens. Ctrl+Shift+H toggles Hold.</source>
        <translation>Утримати — розпізнавання слухає, але екранів не змінює. Ctrl+Shift+H вмикає й вимикає утримання.</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionMicBanner</name>
    <message>
        <source>Detection microphone lost — QIV hears nothing until it is back</source>
        <translation>Мікрофон розпізнавання зник — QIV нічого не чує, доки він не повернеться</translation>
    </message>
    <message>
        <source>%1 isn&apos;t connected — listening on the default input until it&apos;s back</source>
        <translation>%1 не підключено — слухаємо вхід за замовчуванням, доки він не повернеться</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>Невідомий вхід</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSettingsDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Detection Settings</source>
        <translation>Налаштування розпізнавання</translation>
    </message>
    <message>
        <source>Pick the speech-recognition backend and how it should listen for songs and scripture.</source>
        <translation>Виберіть рушій розпізнавання мовлення і те, як він слухає пісні та Писання.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Рушій</translation>
    </message>
    <message>
        <source>Operator Voice Commands</source>
        <translation>Голосові команди оператора</translation>
    </message>
    <message>
        <source>Show command toast</source>
        <translation>Показувати підказку про команду</translation>
    </message>
    <message>
        <source>Flashes recognised commands at the bottom of the dashboard so you can confirm what was heard. Turn off once you&apos;re confident.</source>
        <translation>Коротко показує розпізнані команди внизу панелі, щоб ви бачили, що почуто. Вимкніть, коли звикнете.</translation>
    </message>
    <message>
        <source>Toggle the operator mic via the toolbar&apos;s microphone-circle icon. Vocab supported: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc.</source>
        <translation>Мікрофон оператора вмикається значком мікрофона в колі на панелі інструментів. Команди: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes тощо.</translation>
    </message>
    <message>
        <source>Spoken Verse Navigation</source>
        <translation>Перехід віршами голосом</translation>
    </message>
    <message>
        <source>Let the preacher move the reading</source>
        <translation>Проповідник може вести читання</translation>
    </message>
    <message>
        <source>While a reading is live, &quot;next verse&quot; or &quot;go back a verse&quot; moves it. Quoting the passage — &quot;the verse says…&quot; — does not.</source>
        <translation>Поки читання в ефірі, «наступний вірш» або «назад на вірш» зсувають його. Цитування уривка — «вірш каже…» — не зсуває.</translation>
    </message>
    <message>
        <source>Only while scripture is already on screen, only within that passage, and at most one move every few seconds. The operator can always override.</source>
        <translation>Лише коли Писання вже на екрані, лише в межах цього уривка й не частіше ніж раз на кілька секунд. Оператор завжди може втрутитися.</translation>
    </message>
    <message>
        <source>Online Song ID</source>
        <translation>Онлайн-визначення пісень</translation>
    </message>
    <message>
        <source>Look up unknown songs online</source>
        <translation>Шукати невідомі пісні онлайн</translation>
    </message>
    <message>
        <source>When a song isn&apos;t in your plan or Library, ask an online provider to name it from the lyrics being sung. Sends a short transcript off your machine.</source>
        <translation>Якщо пісні немає в плані чи бібліотеці, онлайн-сервіс намагається назвати її за словами, які співають. З комп&apos;ютера надсилається коротка розшифровка.</translation>
    </message>
    <message>
        <source>Names the song only — never its lyrics. A song already in your Library is added to your plan; anything else is pointed to SongSelect, where you import it under your CCLI licence. Nothing is taken live on its own.</source>
        <translation>Називається лише пісня — ніколи її текст. Пісня, що вже є в бібліотеці, додається до плану; решта ведуть до SongSelect, де ви імпортуєте їх за своєю ліцензією CCLI. Нічого не виходить в ефір саме.</translation>
    </message>
    <message>
        <source>Spoken Scripture</source>
        <translation>Вимовлене Писання</translation>
    </message>
    <message>
        <source>Send a heard verse straight to Program</source>
        <translation>Одразу виводити почутий вірш у програму</translation>
    </message>
    <message>
        <source>A reference already in your running order always jumps to that cue — you put it there, so it is meant to be shown. This adds the step further: a verse with NO cue is built and sent live on the spot. Off by default, because most operators want to see it before the congregation does.</source>
        <translation>Посилання, що вже є у вашому порядку служіння, завжди переходить до свого пункту — ви його туди поставили, тож його треба показати. Це налаштування йде далі: вірш БЕЗ пункту створюється й одразу виходить в ефір. За замовчуванням вимкнено: більшість операторів хочуть побачити вірш раніше за громаду.</translation>
    </message>
    <message>
        <source>Demo is on: detection hears sample phrases, not the microphone, and only suggests. Turn it off under Demo / troubleshooting.</source>
        <translation>Увімкнено демо: розпізнавання чує зразки фраз, а не мікрофон, і лише пропонує. Вимкніть у розділі «Демо / усунення несправностей».</translation>
    </message>
    <message>
        <source>WhisperKit (on-device)</source>
        <translation>WhisperKit (на пристрої)</translation>
    </message>
    <message>
        <source>Deepgram (cloud)</source>
        <translation>Deepgram (хмара)</translation>
    </message>
    <message>
        <source>Changing the backend restarts listening. QIV asks first.</source>
        <translation>Зміна рушія перезапускає слухання. QIV спершу запитає.</translation>
    </message>
    <message>
        <source>Listening with: %1</source>
        <translation>Слухає: %1</translation>
    </message>
    <message>
        <source>Deepgram Cloud</source>
        <translation>Deepgram Cloud</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>English (default)</source>
        <translation>Англійська (за замовчуванням)</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>Авто (багатомовно)</translation>
    </message>
    <message>
        <source>Whisper auto-detects the spoken language each chunk. Slightly slower but useful for bilingual services.</source>
        <translation>Whisper сам визначає мову мовлення в кожному фрагменті. Трохи повільніше, але корисно для двомовних служінь.</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>Вивчені розшифровки…</translation>
    </message>
    <message>
        <source>Teach song detection a line it keeps mishearing</source>
        <translation>Навчити розпізнавання пісень рядка, який воно постійно чує неправильно</translation>
    </message>
    <message>
        <source>Detection Diagnostics</source>
        <translation>Діагностика розпізнавання</translation>
    </message>
    <message>
        <source>Log detection trace</source>
        <translation>Вести журнал розпізнавання</translation>
    </message>
    <message>
        <source>Writes every heard transcript chunk + the references it parsed to a log file, for tuning accuracy. Turn off after capturing — it grows over time.</source>
        <translation>Записує в журнал кожен почутий фрагмент розшифровки та знайдені в ньому посилання — для налаштування точності. Вимкніть після запису — журнал росте.</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>Ліцензії відкритого ПЗ</translation>
    </message>
    <message>
        <source>Restore recommended settings</source>
        <translation>Повернути рекомендовані налаштування</translation>
    </message>
    <message>
        <source>Listening level: Normal. Song matching: Balanced, expecting the next song in the plan. Voice-activity detection on. Speech model: Automatic.</source>
        <translation>Рівень слухання: звичайний. Підбір пісень: збалансовано, з очікуванням наступної пісні плану. Визначення голосу ввімкнено. Модель мовлення: автоматично.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Audio Input</source>
        <translation>Аудіовхід</translation>
    </message>
    <message>
        <source>This input isn&apos;t connected. QIV listens to the system default until it&apos;s back.</source>
        <translation>Цей вхід не підключено. QIV слухає системний вхід за замовчуванням, доки він не повернеться.</translation>
    </message>
    <message>
        <source>Pick the microphone, audio interface, or loopback (e.g. BlackHole) QIV should listen to. Changing this restarts detection on the new input.</source>
        <translation>Виберіть мікрофон, аудіоінтерфейс або петлю (напр. BlackHole), які слухатиме QIV. Зміна перезапускає розпізнавання на новому вході.</translation>
    </message>
    <message>
        <source>Listen to</source>
        <translation>Слухати</translation>
    </message>
    <message>
        <source>Inputs detection listens to</source>
        <translation>Входи, які слухає розпізнавання</translation>
    </message>
    <message>
        <source>This input doesn&apos;t have all the chosen channels, so QIV listens to all of them.</source>
        <translation>Цей вхід не має всіх вибраних каналів, тож QIV слухає всі.</translation>
    </message>
    <message>
        <source>Detection hears only these inputs, mixed together. Pick the ones that carry the voices; leave the band out.</source>
        <translation>Розпізнавання чує лише ці входи, зведені разом. Виберіть ті, де голоси; гурт не додавайте.</translation>
    </message>
    <message>
        <source>How much of what QIV hears is in the voice range (about 80 Hz to 4 kHz), against the band&apos;s bass and cymbals.</source>
        <translation>Яка частка почутого лежить у голосовому діапазоні (приблизно від 80 Гц до 4 кГц) порівняно з басом і тарілками гурту.</translation>
    </message>
    <message>
        <source>Best for songs: a vocals-only send from the sound desk — the lead and choir mics, no band — into its own input. Then pick just those inputs above.</source>
        <translation>Найкраще для пісень: окремий посил із пульта лише з вокалом — мікрофони ведучого й хору, без гурту — на власний вхід. Потім виберіть вище лише ці входи.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Як у системі</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>Невідомий вхід</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (не підключено)</translation>
    </message>
    <message>
        <source>Choose inputs</source>
        <translation>Вибрати входи</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Вхід %1</translation>
    </message>
    <message>
        <source>Start listening to check what QIV is hearing.</source>
        <translation>Почніть слухати, щоб перевірити, що чує QIV.</translation>
    </message>
    <message>
        <source>Voices clear</source>
        <translation>Голоси чіткі</translation>
    </message>
    <message>
        <source>Band louder than voices — use a vocals-only send</source>
        <translation>Гурт гучніший за голоси — використайте посил лише з вокалом</translation>
    </message>
    <message>
        <source>Detection model</source>
        <translation>Модель розпізнавання</translation>
    </message>
    <message>
        <source>Automatic (recommended)</source>
        <translation>Автоматично (рекомендовано)</translation>
    </message>
    <message>
        <source>QIV picks: Large v3 Turbo where this PC keeps up, Base otherwise</source>
        <translation>QIV вибирає: Large v3 Turbo, якщо комп&apos;ютер устигає, інакше Base</translation>
    </message>
    <message>
        <source>Large v3 Turbo — Multilingual</source>
        <translation>Large v3 Turbo — багатомовна</translation>
    </message>
    <message>
        <source>30 languages · most accurate, best for songs · needs a fast PC</source>
        <translation>30 мов · найточніша, найкраща для пісень · потрібен швидкий комп&apos;ютер</translation>
    </message>
    <message>
        <source>Base — Multilingual</source>
        <translation>Base — багатомовна</translation>
    </message>
    <message>
        <source>30 languages · fast on any PC</source>
        <translation>30 мов · швидко на будь-якому комп&apos;ютері</translation>
    </message>
    <message>
        <source>Apply now (listening pauses ~10 s)</source>
        <translation>Застосувати зараз (слухання перерветься на ~10 с)</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Вибрати файл…</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>ПРАЦЮЄ</translation>
    </message>
    <message>
        <source>NEXT START</source>
        <translation>З НАСТУПНОГО ЗАПУСКУ</translation>
    </message>
    <message>
        <source>Using an included model.</source>
        <translation>Використовується вбудована модель.</translation>
    </message>
    <message>
        <source>Using the built-in English model.</source>
        <translation>Використовується вбудована англійська модель.</translation>
    </message>
    <message>
        <source>On-device transcription needs a model.</source>
        <translation>Для розшифровки на пристрої потрібна модель.</translation>
    </message>
    <message>
        <source>Or keep listening: the new model loads the next time you start.</source>
        <translation>Або слухайте далі: нова модель завантажиться під час наступного запуску.</translation>
    </message>
    <message>
        <source>The model loads when you start listening.</source>
        <translation>Модель завантажиться, коли ви почнете слухати.</translation>
    </message>
    <message>
        <source>Choose a detection model</source>
        <translation>Виберіть модель розпізнавання</translation>
    </message>
    <message>
        <source>Whisper GGML model (*.bin)</source>
        <translation>Модель Whisper GGML (*.bin)</translation>
    </message>
    <message>
        <source>Restart listening?</source>
        <translation>Перезапустити слухання?</translation>
    </message>
    <message>
        <source>Listening stops for about 10 seconds while QIV switches over. Anything sung or said meanwhile is missed.</source>
        <translation>Слухання зупиниться приблизно на 10 секунд, поки QIV перемикається. Усе, що буде проспівано чи сказано за цей час, пропаде.</translation>
    </message>
    <message>
        <source>Restart listening</source>
        <translation>Перезапустити слухання</translation>
    </message>
    <message>
        <source>Song Bank — Acoustic ID</source>
        <translation>Банк пісень — звукове розпізнавання</translation>
    </message>
    <message>
        <source>Fingerprint your OWN recordings so QIV recognises a song by sound — ideal when you play an original or studio track. The audio never leaves this computer; only a compact fingerprint is stored, not the recording itself.</source>
        <translation>Зніміть відбитки ВЛАСНИХ записів, щоб QIV упізнавав пісню за звуком — ідеально, коли ви граєте оригінальну чи студійну доріжку. Звук не залишає комп&apos;ютер; зберігається лише компактний відбиток, а не сам запис.</translation>
    </message>
    <message>
        <source>Identify songs by sound</source>
        <translation>Упізнавати пісні за звуком</translation>
    </message>
    <message>
        <source>When a recording in the bank is playing, QIV takes that song live and — if it has learned timing — follows it.</source>
        <translation>Коли грає запис із банку, QIV виводить цю пісню в ефір і — якщо таймінг вивчено — стежить за нею.</translation>
    </message>
    <message>
        <source>Add recordings…</source>
        <translation>Додати записи…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Reveal folder</source>
        <translation>Показати теку</translation>
    </message>
    <message>
        <source>Recordings are heard as soon as they are added. Acoustic ID runs only while the bank holds recordings: it matches those exact recordings, never a choir singing live. Nothing is uploaded; this is your own audio, fingerprinted on this machine.</source>
        <translation>Записи розпізнаються одразу після додавання. Звукове розпізнавання працює, лише поки в банку є записи: воно впізнає саме ці записи, а не живий спів хору. Нічого не вивантажується; це ваш звук, відбитки якого знімаються на цьому комп&apos;ютері.</translation>
    </message>
    <message>
        <source>No recordings yet. Songs are still identified from the words that are sung; adding recordings here adds identification by sound as well.</source>
        <translation>Записів ще немає. Пісні все одно впізнаються за проспіваними словами; записи тут додають упізнавання за звуком.</translation>
    </message>
    <message>
        <source>Recordings to fingerprint</source>
        <translation>Записи для зняття відбитків</translation>
    </message>
    <message>
        <source>Audio (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</source>
        <translation>Аудіо (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</translation>
    </message>
    <message>
        <source>The Song Bank file could not be written in %1.</source>
        <translation>Не вдалося записати файл банку пісень у %1.</translation>
    </message>
    <message>
        <source>Some recordings could not be read</source>
        <translation>Деякі записи не вдалося прочитати</translation>
    </message>
    <message>
        <source>Song Bank not saved</source>
        <translation>Банк пісень не збережено</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Рекомендовано</translation>
    </message>
    <message>
        <source>Your own values (set under Advanced). Pick a preset to go back.</source>
        <translation>Ваші значення (задано в розділі «Додатково»). Виберіть пресет, щоб повернутися.</translation>
    </message>
    <message>
        <source>CUSTOM</source>
        <translation>СВОЄ</translation>
    </message>
    <message>
        <source>Listening level</source>
        <translation>Рівень слухання</translation>
    </message>
    <message>
        <source>Advanced — voice-activity thresholds</source>
        <translation>Додатково — пороги визначення голосу</translation>
    </message>
    <message>
        <source>Voice-activity detection</source>
        <translation>Визначення голосу</translation>
    </message>
    <message>
        <source>Skip chunks of silence to save CPU and avoid hallucinations.</source>
        <translation>Пропускати фрагменти тиші, щоб заощаджувати процесор і уникати галюцинацій.</translation>
    </message>
    <message>
        <source>Silence floor</source>
        <translation>Поріг тиші</translation>
    </message>
    <message>
        <source>Bypass ceiling</source>
        <translation>Верхній поріг</translation>
    </message>
    <message>
        <source>Voice-activity detection skips chunks below the silence floor and force-transcribes chunks above the bypass ceiling. The floor always stays below the ceiling. Tweak only if you&apos;re seeing dropouts on quiet voices or hallucinations on instrumentals.</source>
        <translation>Визначення голосу пропускає фрагменти нижче порогу тиші й примусово розшифровує фрагменти вище верхнього порогу. Поріг тиші завжди нижчий за верхній. Змінюйте, лише якщо тихі голоси пропадають або на інструменталі з&apos;являються галюцинації.</translation>
    </message>
    <message>
        <source>Your own value (set with the slider below). Pick a preset to go back.</source>
        <translation>Ваше значення (задано повзунком нижче). Виберіть пресет, щоб повернутися.</translation>
    </message>
    <message>
        <source>Minimum match confidence</source>
        <translation>Мін. впевненість збігу</translation>
    </message>
    <message>
        <source>A song match below this is ignored. Raise it if the wrong song is picked; lower it if real songs aren&apos;t detected.</source>
        <translation>Збіг пісні нижче цього значення пропускається. Підніміть, якщо вибирається не та пісня; опустіть, якщо справжні пісні не знаходяться.</translation>
    </message>
    <message>
        <source>Expect the next song in the plan</source>
        <translation>Очікувати наступну пісню плану</translation>
    </message>
    <message>
        <source>Most services run in order: the song after the one that&apos;s up is found a little sooner. Other songs in the plan are unchanged.</source>
        <translation>Більшість служінь іде за порядком: пісня після поточної знаходиться трохи швидше. Решта пісень плану не змінюються.</translation>
    </message>
    <message>
        <source>Follow the song&apos;s structure</source>
        <translation>Стежити за структурою пісні</translation>
    </message>
    <message>
        <source>Slides follow the song&apos;s order (verse, chorus, bridge) as well as the words heard: the right repeat of a chorus goes up and fewer slides jump by mistake. Off: slides follow the words alone.</source>
        <translation>Слайди йдуть за порядком пісні (куплет, приспів, брідж), а не лише за почутими словами: виходить потрібний повтор приспіву й рідше трапляються хибні стрибки. Вимк.: слайди йдуть лише за словами.</translation>
    </message>
    <message>
        <source>Match sung words to the sound</source>
        <translation>Звіряти проспівані слова зі звуком</translation>
    </message>
    <message>
        <source>QIV also listens for the sound of each song&apos;s own lyrics, not just the words it hears: songs are found sooner and slides keep up better when the words come through unclear. Uses a little more of the PC&apos;s graphics processor.</source>
        <translation>QIV слухає ще й звучання тексту кожної пісні, а не лише почуті слова: пісні знаходяться швидше, а слайди краще встигають, коли слова звучать нерозбірливо. Трохи більше навантажує відеокарту.</translation>
    </message>
    <message>
        <source>Not available in this copy of QIV: its sound model isn&apos;t installed.</source>
        <translation>Недоступно в цій копії QIV: звукову модель не встановлено.</translation>
    </message>
    <message>
        <source>Song matching</source>
        <translation>Підбір пісень</translation>
    </message>
    <message>
        <source>QIV learns from your corrections: putting up a different song than it took or offered, taking back one of its takes, or taking a suggestion. Each new batch is first replayed on your recent services and kept only if detection gets no worse. Everything stays on this computer, as text. Nothing is uploaded.</source>
        <translation>QIV вчиться на ваших виправленнях: коли ви ставите іншу пісню, ніж він узяв чи запропонував, скасовуєте його вибір або приймаєте пропозицію. Кожну нову порцію спершу перевіряють на ваших недавніх служіннях і зберігають, лише якщо розпізнавання не погіршилося. Усе лишається на цьому комп&apos;ютері, у вигляді тексту. Нічого не вивантажується.</translation>
    </message>
    <message>
        <source>Reset what QIV learned</source>
        <translation>Скинути те, чого навчився QIV</translation>
    </message>
    <message>
        <source>What QIV learned</source>
        <translation>Чого навчився QIV</translation>
    </message>
    <message>
        <source>Lessons in use: %1</source>
        <translation>Використовується уроків: %1</translation>
    </message>
    <message>
        <source>Waiting for the replay check: %1</source>
        <translation>Чекають перевірки: %1</translation>
    </message>
    <message>
        <source>Reset what QIV learned?</source>
        <translation>Скинути те, чого навчився QIV?</translation>
    </message>
    <message>
        <source>QIV forgets every lesson and the services it saved to check them. Song detection goes back to what it knew when it was installed.</source>
        <translation>QIV забуде всі уроки й служіння, збережені для їх перевірки. Розпізнавання пісень повернеться до того, що було під час встановлення.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Demo / troubleshooting</source>
        <translation>Демо / усунення несправностей</translation>
    </message>
    <message>
        <source>Sample phrases (demo)</source>
        <translation>Зразки фраз (демо)</translation>
    </message>
    <message>
        <source>Feeds fixed examples such as “John 3:16” and “Psalm 23” into detection instead of the microphone, for a demo or when there&apos;s no microphone.</source>
        <translation>Подає в розпізнавання готові приклади, наприклад «Івана 3:16» і «Псалом 23», замість мікрофона — для демонстрації або коли мікрофона немає.</translation>
    </message>
    <message>
        <source>While it&apos;s on, detection only suggests (SUGGEST) and the pill reads DEMO. It turns off when QIV restarts.</source>
        <translation>Поки ввімкнено, розпізнавання лише пропонує (ПРОПОНУВАТИ), а на індикаторі — ДЕМО. Вимикається під час перезапуску QIV.</translation>
    </message>
    <message>
        <source>Restore recommended settings?</source>
        <translation>Повернути рекомендовані налаштування?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Повернути</translation>
    </message>
    <message>
        <source>How loud the room is decides which sound QIV listens to. Fine-tune under Advanced.</source>
        <translation>Гучність зали визначає, який звук слухає QIV. Тонке налаштування — у розділі «Додатково».</translation>
    </message>
    <message>
        <source>Voice-activity detection is off (Advanced), so every chunk is transcribed.</source>
        <translation>Визначення голосу вимкнено (Додатково), тож розшифровується кожен фрагмент.</translation>
    </message>
    <message numerus="yes">
        <source>%n recording(s) fingerprinted.</source>
        <translation>
            <numerusform>Відбиток знято з %n запису.</numerusform>
            <numerusform>Відбиток знято з %n записів.</numerusform>
            <numerusform>Відбиток знято з %n записів.</numerusform>
        </translation>
    </message>
    <message>
        <source>Default. Listens on this computer: offline, free and private. With a Whisper model it hears many languages; without one, its built-in model hears English only and is weaker on real voices.</source>
        <translation>За замовчуванням. Слухає на цьому комп&apos;ютері: без інтернету, безкоштовно й приватно. З моделлю Whisper розуміє багато мов; без неї вбудована модель розуміє лише англійську й гірше розпізнає живі голоси.</translation>
    </message>
    <message>
        <source>Cloud streaming via Deepgram&apos;s nova-3 model. Lower latency than on-device; needs the internet and a signed-in QIV account, no key of your own.</source>
        <translation>Хмарне розпізнавання на льоту через модель nova-3 від Deepgram. Затримка менша, ніж на пристрої; потрібні інтернет і вхід в обліковий запис QIV, власний ключ не потрібен.</translation>
    </message>
    <message>
        <source>Cloud transcription runs through the QIV cloud service: it needs the internet and a signed-in QIV account, and no key of your own.</source>
        <translation>Хмарна розшифровка йде через хмарний сервіс QIV: потрібні інтернет і вхід в обліковий запис QIV, власний ключ не потрібен.</translation>
    </message>
    <message>
        <source>No Whisper model on this computer yet: download one above, or choose a model file.</source>
        <translation>На цьому комп&apos;ютері ще немає моделі Whisper: завантажте модель вище або виберіть файл моделі.</translation>
    </message>
    <message>
        <source>Whisper models need a processor with AVX2, which this computer does not have: QIV listens with its built-in English model.</source>
        <translation>Моделям Whisper потрібен процесор з AVX2, а в цього комп&apos;ютера його немає: QIV слухає вбудованою англійською моделлю.</translation>
    </message>
    <message>
        <source>Downloading %1 (%2)…</source>
        <translation>Завантаження %1 (%2)…</translation>
    </message>
    <message>
        <source>%1 hears real voices far better than the built-in English model. Download it (%2) into %3.</source>
        <translation>%1 розуміє живі голоси набагато краще за вбудовану англійську модель. Завантажте модель (%2) у %3.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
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
        <translation>вбудована англійська модель</translation>
    </message>
    <message>
        <source>Next start: %1</source>
        <translation>Наступний запуск: %1</translation>
    </message>
    <message>
        <source>Running now: %1</source>
        <translation>Зараз працює: %1</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSuggestionBanner</name>
    <message>
        <source>DETECTION SUGGESTS</source>
        <translation>РОЗПІЗНАВАННЯ ПРОПОНУЄ</translation>
    </message>
    <message>
        <source>Suggestions this one replaced — take one live from here.</source>
        <translation>Пропозиції, які замінила ця, — виведіть одну в ефір звідси.</translation>
    </message>
    <message>
        <source>TAKE LIVE Alt+↵</source>
        <translation>ПОКАЗАТИ В ЕФІРІ Alt+↵</translation>
    </message>
    <message>
        <source>Take it live (Alt+Enter, from a keyboard or a clicker mapped to it).</source>
        <translation>Вивести в ефір (Alt+Enter, з клавіатури або клікера, де цю клавішу призначено).</translation>
    </message>
    <message>
        <source>Dismiss (Esc)</source>
        <translation>Прибрати (Esc)</translation>
    </message>
    <message>
        <source>Detection suggests %1</source>
        <translation>Розпізнавання пропонує %1</translation>
    </message>
    <message>
        <source>Take live: %1 (%2)</source>
        <translation>Показати в ефірі: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 earlier</source>
        <translation>%1 тому</translation>
    </message>
</context>
<context>
    <name>qiv::EditWorkspace</name>
    <message>
        <source>Image</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Відео</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(порожньо)</translation>
    </message>
    <message>
        <source>Choose background media</source>
        <translation>Виберіть фонове медіа</translation>
    </message>
    <message>
        <source>Media (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</source>
        <translation>Медіа (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>РЕДАКТОР</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Додати пункт</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n slide(s)</source>
        <translation>
            <numerusform>%1 · %n слайд</numerusform>
            <numerusform>%1 · %n слайди</numerusform>
            <numerusform>%1 · %n слайдів</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>В ЕФІРІ</translation>
    </message>
    <message>
        <source>Pick a cue to edit</source>
        <translation>Виберіть пункт для редагування</translation>
    </message>
    <message>
        <source>Edit is the authoring surface. Click any cue on the left to inspect or rewrite its slides; the live cursor is never disturbed.</source>
        <translation>Редагування — місце для підготовки. Натисніть будь-який пункт ліворуч, щоб переглянути чи переписати його слайди; ефір при цьому не чіпається.</translation>
    </message>
    <message>
        <source>Reflow…</source>
        <translation>Перерозбити…</translation>
    </message>
    <message>
        <source>In-place lyric editor with per-section slides.</source>
        <translation>Редактор тексту на місці, зі слайдами за частинами.</translation>
    </message>
    <message>
        <source>Slide Grid…</source>
        <translation>Сітка слайдів…</translation>
    </message>
    <message>
        <source>Full slide-grid view — click a slide to take it live.</source>
        <translation>Повна сітка слайдів — натисніть слайд, щоб вивести його в ефір.</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>Змінити пункт…</translation>
    </message>
    <message>
        <source>Edit this cue&apos;s title, kind, and slides.</source>
        <translation>Змінити назву, тип і слайди пункту.</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>ПРОПУСК</translation>
    </message>
    <message>
        <source>TOO LONG</source>
        <translation>ЗАДОВГО</translation>
    </message>
    <message>
        <source>Too long for a lower third. Right-click → Split in Two.</source>
        <translation>Задовго для титру. Правий клік → Розділити навпіл.</translation>
    </message>
    <message>
        <source>Layout: %1</source>
        <translation>Макет: %1</translation>
    </message>
    <message>
        <source>Background set behind the slide’s words.</source>
        <translation>Тло встановлено за словами слайда.</translation>
    </message>
    <message>
        <source>The slide now shows the chosen media.</source>
        <translation>Слайд тепер показує вибране медіа.</translation>
    </message>
    <message>
        <source>Label Color</source>
        <translation>Колір мітки</translation>
    </message>
    <message>
        <source>Edit Slide…</source>
        <translation>Змінити слайд…</translation>
    </message>
    <message>
        <source>Split in Two</source>
        <translation>Розділити навпіл</translation>
    </message>
    <message>
        <source>Enable (show live)</source>
        <translation>Увімкнути (показувати в ефірі)</translation>
    </message>
    <message>
        <source>Disable (skip live)</source>
        <translation>Вимкнути (пропускати в ефірі)</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Макет</translation>
    </message>
    <message>
        <source>Apply Theme (this cue)</source>
        <translation>Застосувати тему (цей пункт)</translation>
    </message>
    <message>
        <source>Transition (this cue)</source>
        <translation>Перехід (цей пункт)</translation>
    </message>
    <message>
        <source>Default (crossfade)</source>
        <translation>За замовчуванням (наплив)</translation>
    </message>
    <message>
        <source>Cut (instant)</source>
        <translation>Склейка (миттєво)</translation>
    </message>
    <message>
        <source>Crossfade — Fast</source>
        <translation>Наплив — швидко</translation>
    </message>
    <message>
        <source>Crossfade — Normal</source>
        <translation>Наплив — звичайно</translation>
    </message>
    <message>
        <source>Crossfade — Slow</source>
        <translation>Наплив — повільно</translation>
    </message>
    <message>
        <source>Background Media…</source>
        <translation>Фонове медіа…</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Масштабування</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>Прибрати тло</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>%1 (not in this theme)</source>
        <translation>%1 (немає в цій темі)</translation>
    </message>
</context>
<context>
    <name>qiv::ExperimentalFeaturesDialog</name>
    <message>
        <source>Experimental Features</source>
        <translation>Експериментальні функції</translation>
    </message>
    <message>
        <source>NDI Receive (Beta)</source>
        <translation>Приймання NDI (бета)</translation>
    </message>
    <message>
        <source>Enable NDI Receive</source>
        <translation>Увімкнути приймання NDI</translation>
    </message>
    <message>
        <source>NDI SDK not linked — toggle has no effect yet</source>
        <translation>NDI SDK не під&apos;єднано — перемикач поки нічого не робить</translation>
    </message>
    <message>
        <source>Requires the NewTek NDI SDK. When linked, QIV will discover NDI sources automatically and route them into the background layer.</source>
        <translation>Потрібен NewTek NDI SDK. Коли його під&apos;єднано, QIV сам знаходить джерела NDI і виводить їх на фоновий шар.</translation>
    </message>
    <message>
        <source>Speaker Diarization (Beta)</source>
        <translation>Розділення мовців (бета)</translation>
    </message>
    <message>
        <source>Enable Speaker Diarization</source>
        <translation>Увімкнути розділення мовців</translation>
    </message>
    <message>
        <source>No model installed — using silence-gap detection</source>
        <translation>Модель не встановлено — використовується визначення за паузами</translation>
    </message>
    <message>
        <source>No diarization model found. Using silence-gap detection (alternate speakers on pauses &gt; 1.5 s). Drop a diarization model into the app folder to enable full diarization.</source>
        <translation>Модель розділення мовців не знайдено. Використовується визначення за паузами (зміна промовця на паузах &gt; 1,5 с). Покладіть модель розділення мовців у теку програми, щоб увімкнути повне розділення.</translation>
    </message>
</context>
<context>
    <name>qiv::ExternalImporter</name>
    <message>
        <source>no lyrics in it</source>
        <translation>у ньому немає тексту пісні</translation>
    </message>
    <message>
        <source>“%1” in the Library</source>
        <translation>«%1» у бібліотеці</translation>
    </message>
    <message>
        <source>no songs found</source>
        <translation>пісень не знайдено</translation>
    </message>
    <message>
        <source>service “%1”</source>
        <translation>служіння «%1»</translation>
    </message>
    <message>
        <source>“%1” in the running order</source>
        <translation>«%1» у порядку служіння</translation>
    </message>
    <message>
        <source>couldn&apos;t read this deck</source>
        <translation>не вдалося прочитати цю презентацію</translation>
    </message>
    <message>
        <source>couldn&apos;t read this file</source>
        <translation>не вдалося прочитати цей файл</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasDownloadDialog</name>
    <message>
        <source>Extras Download Manager</source>
        <translation>Менеджер додаткових завантажень</translation>
    </message>
    <message>
        <source>All Packages</source>
        <translation>Усі пакети</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Завантажено</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>Завантажити все</translation>
    </message>
    <message>
        <source>PACKAGE</source>
        <translation>ПАКЕТ</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>РОЗМІР</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>СТАН</translation>
    </message>
    <message>
        <source>Bibles</source>
        <translation>Біблії</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Збій</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation>Не завантажено</translation>
    </message>
    <message>
        <source>Detection Models</source>
        <translation>Моделі розпізнавання</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Завантаження…</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasManager</name>
    <message>
        <source>Cannot write to %1</source>
        <translation>Не вдається записати в %1</translation>
    </message>
    <message>
        <source>English only · fast on any computer</source>
        <translation>Лише англійська · швидко на будь-якому комп&apos;ютері</translation>
    </message>
    <message>
        <source>Many languages · fast on any computer</source>
        <translation>Багато мов · швидко на будь-якому комп&apos;ютері</translation>
    </message>
    <message>
        <source>Many languages · the most accurate · needs a fast computer</source>
        <translation>Багато мов · найточніша · потрібен швидкий комп&apos;ютер</translation>
    </message>
    <message>
        <source>Many languages · the smallest, least accurate</source>
        <translation>Багато мов · найменша й найменш точна</translation>
    </message>
    <message>
        <source>Not enough free space for %1: it needs %2, and the drive has %3 free.</source>
        <translation>Недостатньо вільного місця для %1: потрібно %2, а на диску вільно %3.</translation>
    </message>
    <message>
        <source>The drive is full: %1 could not be written.</source>
        <translation>Диск заповнено: не вдалося записати %1.</translation>
    </message>
    <message>
        <source>The connection was lost before the download ended.</source>
        <translation>З&apos;єднання обірвалося до завершення завантаження.</translation>
    </message>
    <message>
        <source>The download of %1 was damaged, so it was deleted. Try again.</source>
        <translation>Завантаження %1 пошкоджено, тому його видалено. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The server stopped sending %1, so the download was given up.</source>
        <translation>Сервер перестав надсилати %1, тому завантаження припинено.</translation>
    </message>
    <message>
        <source>The server sent more of %1 than it announced, so the download was stopped.</source>
        <translation>Сервер надіслав більше даних %1, ніж оголосив, тому завантаження зупинено.</translation>
    </message>
    <message>
        <source>The server sent %1 compressed (%2), which was not asked for, so it was not installed.</source>
        <translation>Сервер надіслав %1 у стиснутому вигляді (%2), про що його не просили, тому файл не встановлено.</translation>
    </message>
    <message>
        <source>%1 was not installed: %2.</source>
        <translation>%1 не встановлено: %2.</translation>
    </message>
</context>
<context>
    <name>qiv::FileRecordingOutput</name>
    <message>
        <source>already recording</source>
        <translation>запис уже йде</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the file</source>
        <translation>не вдалося підготувати файл</translation>
    </message>
    <message>
        <source>the encoder did not open</source>
        <translation>кодувальник не відкрився</translation>
    </message>
    <message>
        <source>couldn&apos;t write to %1</source>
        <translation>не вдалося записати в %1</translation>
    </message>
    <message>
        <source>couldn&apos;t start the file</source>
        <translation>не вдалося почати файл</translation>
    </message>
    <message>
        <source>no %1 encoder opened in this build</source>
        <translation>у цій збірці не відкрився кодувальник %1</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>не вдалося налаштувати відео</translation>
    </message>
    <message>
        <source>no AAC encoder in this build</source>
        <translation>у цій збірці немає кодувальника AAC</translation>
    </message>
    <message>
        <source>the AAC encoder did not open</source>
        <translation>кодувальник AAC не відкрився</translation>
    </message>
    <message>
        <source>no picture reached the recorder</source>
        <translation>до запису не дійшло жодного кадру</translation>
    </message>
    <message>
        <source>the file could not be finished (is the disk full?)</source>
        <translation>файл не вдалося завершити (диск заповнено?)</translation>
    </message>
</context>
<context>
    <name>qiv::FillColour</name>
    <message>
        <source>Fill</source>
        <translation>Заповнити</translation>
    </message>
</context>
<context>
    <name>qiv::HelpWindow</name>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>Довідка QIV Vavozarar</translation>
    </message>
    <message>
        <source>Search Help</source>
        <translation>Пошук у довідці</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>No pages match “%1”.</source>
        <translation>Немає сторінок за запитом «%1».</translation>
    </message>
    <message>
        <source>Choose a topic on the left, or search.</source>
        <translation>Виберіть тему ліворуч або скористайтеся пошуком.</translation>
    </message>
    <message>
        <source>This page isn’t in your language yet, so it’s shown in English.</source>
        <translation>Цю сторінку ще не перекладено вашою мовою, тому її показано англійською.</translation>
    </message>
    <message>
        <source>Related</source>
        <translation>Див. також</translation>
    </message>
    <message>
        <source>Still stuck?</source>
        <translation>Не виходить?</translation>
    </message>
    <message>
        <source>Contact QIV support</source>
        <translation>Написати до підтримки QIV</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
</context>
<context>
    <name>qiv::HoldingScreens</name>
    <message>
        <source>Be right back</source>
        <translation>Незабаром повернемося</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Starting soon</source>
        <translation>Незабаром почнемо</translation>
    </message>
    <message>
        <source>Thank you for watching</source>
        <translation>Дякуємо, що були з нами</translation>
    </message>
</context>
<context>
    <name>qiv::HotPlugBanner</name>
    <message>
        <source>DISPLAY LOST</source>
        <translation>ЕКРАН ЗНИК</translation>
    </message>
    <message>
        <source>REASSIGN</source>
        <translation>ПЕРЕПРИЗНАЧИТИ</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Екран</translation>
    </message>
    <message>
        <source>%1 disconnected — Ctrl+Shift+, to reassign</source>
        <translation>%1 від’єднано — Ctrl+Shift+, щоб перепризначити</translation>
    </message>
    <message numerus="yes">
        <source>%1 (+%n more) disconnected — Ctrl+Shift+, to reassign</source>
        <translation>
            <numerusform>%1 (і ще %n) від’єднано — Ctrl+Shift+, щоб перепризначити</numerusform>
            <numerusform>%1 (і ще %n) від’єднано — Ctrl+Shift+, щоб перепризначити</numerusform>
            <numerusform>%1 (і ще %n) від’єднано — Ctrl+Shift+, щоб перепризначити</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ISORecorder</name>
    <message>
        <source>ISO recording of %1 didn&apos;t start: %2</source>
        <translation>ISO-запис %1 не почався: %2</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>немає запису</translation>
    </message>
    <message>
        <source>An ISO recording couldn&apos;t be finished: %1</source>
        <translation>ISO-запис не вдалося завершити: %1</translation>
    </message>
</context>
<context>
    <name>qiv::IdentifyOverlay</name>
    <message>
        <source>AUDIENCE</source>
        <translation>ЗАЛА</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>СЦЕНА</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Екран</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>ВИВІД</translation>
    </message>
    <message>
        <source>%1 · primary</source>
        <translation>%1 · основний</translation>
    </message>
</context>
<context>
    <name>qiv::ImportKinds</name>
    <message>
        <source>Importable</source>
        <translation>Доступні для імпорту</translation>
    </message>
    <message>
        <source>QIV files</source>
        <translation>Файли QIV</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Усі файли</translation>
    </message>
</context>
<context>
    <name>qiv::ImportWizardDialog</name>
    <message>
        <source>Import Wizard</source>
        <translation>Майстер імпорту</translation>
    </message>
    <message>
        <source>IMPORT WIZARD</source>
        <translation>МАЙСТЕР ІМПОРТУ</translation>
    </message>
    <message>
        <source>Drop files here, or use “Add files…”</source>
        <translation>Перетягніть файли сюди або натисніть «Додати файли…»</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>Додати файли…</translation>
    </message>
    <message>
        <source>Add ProRevozoruv folder…</source>
        <translation>Додати теку ProRevozoruv…</translation>
    </message>
    <message>
        <source>Take every presentation under a folder, including a whole ProRevozoruv library, in one pass.</source>
        <translation>Узяти за один раз усі презентації з теки, зокрема цілу бібліотеку ProRevozoruv.</translation>
    </message>
    <message>
        <source>Detected items — click Import to proceed.</source>
        <translation>Знайдені елементи — натисніть «Імпорт», щоб продовжити.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Імпорт</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Add files to import</source>
        <translation>Додати файли для імпорту</translation>
    </message>
    <message>
        <source>Choose a ProRevozoruv folder</source>
        <translation>Виберіть теку ProRevozoruv</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Нічого не знайдено</translation>
    </message>
    <message>
        <source>No ProRevozoruv presentations under
%1

Presentations are .pro or .pro7 files. If this is a ProRevozoruv home folder, they live under Libraries.</source>
        <translation>Немає презентацій ProRevozoruv у
%1

Презентації — це файли .pro або .pro7. Якщо це домашня тека ProRevozoruv, вони лежать у Libraries.</translation>
    </message>
    <message>
        <source>Folder added</source>
        <translation>Теку додано</translation>
    </message>
    <message>
        <source>Nothing to import.</source>
        <translation>Нічого імпортувати.</translation>
    </message>
    <message>
        <source>• Skipped %1 — QIV can&apos;t import this kind of file</source>
        <translation>• Пропущено %1 — QIV не вміє імпортувати такі файли</translation>
    </message>
    <message>
        <source>• Skipped %1 — no library available</source>
        <translation>• Пропущено %1 — немає доступної бібліотеки</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install LibreOffice from https://www.libreoffice.org/download/ to get the real slides.</source>
        <translation>LibreOffice не встановлено — %1 імпортовано лише як текст. Встановіть LibreOffice з https://www.libreoffice.org/download/, щоб отримати справжні слайди.</translation>
    </message>
    <message>
        <source>✓ Imported %1 (Media library)</source>
        <translation>✓ Імпортовано %1 (медіатека)</translation>
    </message>
    <message>
        <source>• Skipped %1 — no lyrics in it</source>
        <translation>• Пропущено %1 — у ньому немає тексту пісні</translation>
    </message>
    <message numerus="yes">
        <source>Found %n presentation(s).</source>
        <translation>
            <numerusform>Знайдено %n презентацію.</numerusform>
            <numerusform>Знайдено %n презентації.</numerusform>
            <numerusform>Знайдено %n презентацій.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them were already on the list.</source>
        <translation>
            <numerusform>%n з них уже була в списку.</numerusform>
            <numerusform>%n з них уже були в списку.</numerusform>
            <numerusform>%n з них уже були в списку.</numerusform>
        </translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Імпорт…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>Імпорт: %1…</translation>
    </message>
    <message>
        <source>Import cancelled: the rest of the queue was not imported.</source>
        <translation>Імпорт скасовано: решту черги не імпортовано.</translation>
    </message>
    <message>
        <source>a song</source>
        <translation>пісня</translation>
    </message>
    <message>
        <source>a presentation in the library</source>
        <translation>презентація в бібліотеці</translation>
    </message>
    <message>
        <source>a plan with its cues</source>
        <translation>план із його пунктами</translation>
    </message>
    <message>
        <source>a theme</source>
        <translation>тема</translation>
    </message>
    <message>
        <source>the whole library: songs, media, themes and plans</source>
        <translation>уся бібліотека: пісні, медіа, теми й плани</translation>
    </message>
    <message>
        <source>the whole ProRevozoruv library: songs, media and plans</source>
        <translation>уся бібліотека ProRevozoruv: пісні, медіа й плани</translation>
    </message>
    <message>
        <source>an item of the media library</source>
        <translation>елемент медіатеки</translation>
    </message>
    <message>
        <source>skipped — QIV can&apos;t import this kind of file</source>
        <translation>пропущено — QIV не може імпортувати файли цього типу</translation>
    </message>
    <message>
        <source>skipped — no library available</source>
        <translation>пропущено — бібліотека недоступна</translation>
    </message>
    <message>
        <source>%1   —   %2   →   %3</source>
        <translation>%1   —   %2   →   %3</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>ЗОБРАЖЕННЯ</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>ВІДЕО</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>НЕВІДОМО</translation>
    </message>
    <message>
        <source>PLAIN TEXT</source>
        <translation>ПРОСТИЙ ТЕКСТ</translation>
    </message>
    <message>
        <source>PRESENTATION</source>
        <translation>ПРЕЗЕНТАЦІЯ</translation>
    </message>
    <message>
        <source>BIBLE XML</source>
        <translation>БІБЛІЯ XML</translation>
    </message>
    <message>
        <source>PROREVOZORUV HOME</source>
        <translation>ПАПКА PROREVOZORUV</translation>
    </message>
    <message>
        <source>PROREVOZORUV THEME</source>
        <translation>ТЕМА PROREVOZORUV</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) queued</source>
        <translation>
            <numerusform>%n файл у черзі</numerusform>
            <numerusform>%n файли у черзі</numerusform>
            <numerusform>%n файлів у черзі</numerusform>
        </translation>
    </message>
    <message>
        <source>skipped — not a text file</source>
        <translation>пропущено — не текстовий файл</translation>
    </message>
    <message numerus="yes">
        <source>%n songs</source>
        <translation>
            <numerusform>%n пісня</numerusform>
            <numerusform>%n пісні</numerusform>
            <numerusform>%n пісень</numerusform>
        </translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>ДЖЕРЕЛО</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>ПОПЕРЕДНІЙ ПЕРЕГЛЯД</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>ІМПОРТ</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>ПІДСУМОК</translation>
    </message>
    <message>
        <source>✓ Imported %1 → %2 (%3, %4) — Library</source>
        <translation>✓ Імпортовано %1 → %2 (%3, %4) — бібліотека</translation>
    </message>
    <message numerus="yes">
        <source>%n sections</source>
        <translation>
            <numerusform>%n частина</numerusform>
            <numerusform>%n частини</numerusform>
            <numerusform>%n частин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n рядок</numerusform>
            <numerusform>%n рядки</numerusform>
            <numerusform>%n рядків</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::Lane</name>
    <message>
        <source>Audience Visual</source>
        <translation>Для зали</translation>
    </message>
    <message>
        <source>Stage Confidence</source>
        <translation>Монітор сцени</translation>
    </message>
    <message>
        <source>Stream Graphic</source>
        <translation>Графіка трансляції</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Службове</translation>
    </message>
    <message>
        <source>Audio / Translation</source>
        <translation>Аудіо / переклад</translation>
    </message>
</context>
<context>
    <name>qiv::LaunchPromptPill</name>
    <message>
        <source>Waiting for a quiet moment so it doesn&apos;t interrupt a live service. Click to open it now.</source>
        <translation>Чекаємо тихої миті, щоб не заважати живому служінню. Натисніть, щоб відкрити зараз.</translation>
    </message>
    <message>
        <source>TOUR</source>
        <translation>ЗНАЙОМСТВО</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>ЩО НОВОГО</translation>
    </message>
    <message>
        <source>PRIVACY CHOICE</source>
        <translation>ВИБІР ПРИВАТНОСТІ</translation>
    </message>
    <message>
        <source>USE QIV FOR</source>
        <translation>ДЛЯ ЧОГО QIV</translation>
    </message>
</context>
<context>
    <name>qiv::LayerNoticeWatch</name>
    <message>
        <source>The “%1” look hides media.</source>
        <translation>Вигляд «%1» приховує медіа.</translation>
    </message>
    <message>
        <source>The “%1” look hides lower thirds.</source>
        <translation>Вигляд «%1» приховує титри.</translation>
    </message>
    <message>
        <source>The “%1” look hides messages.</source>
        <translation>Вигляд «%1» приховує повідомлення.</translation>
    </message>
    <message>
        <source>Media is cleared (%1).</source>
        <translation>Медіа прибрано (%1).</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>МЕДІА</translation>
    </message>
    <message>
        <source>Show anyway</source>
        <translation>Усе одно показати</translation>
    </message>
    <message>
        <source>This media cannot be played, so the audience does not see it: %1</source>
        <translation>Це медіа не можна відтворити, тому зал його не бачить: %1</translation>
    </message>
</context>
<context>
    <name>qiv::LearnTimingDialog</name>
    <message>
        <source>Learn Timing</source>
        <translation>Вивчити таймінг</translation>
    </message>
    <message>
        <source>LEARN TIMING</source>
        <translation>ВИВЧИТИ ТАЙМІНГ</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Скасувати (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Повторити (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Delete clip</source>
        <translation>Видалити кліп</translation>
    </message>
    <message>
        <source>space marks the next slide · drag to move · right edge trims · ⌫ deletes · Ctrl+Z undo</source>
        <translation>пробіл позначає наступний слайд · перетягування пересуває · правий край обрізає · ⌫ видаляє · Ctrl+Z скасовує</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n slide(s)</source>
        <translation>
            <numerusform>%1 / %n слайд</numerusform>
            <numerusform>%1 / %n слайди</numerusform>
            <numerusform>%1 / %n слайдів</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 px/s</source>
        <translation>%1 пікс/с</translation>
    </message>
    <message>
        <source>All placed</source>
        <translation>Усе розставлено</translation>
    </message>
    <message>
        <source>Mark Slide %1</source>
        <translation>Позначити слайд %1</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>ДАЛІ</translation>
    </message>
    <message>
        <source>playhead %1</source>
        <translation>позиція %1</translation>
    </message>
    <message>
        <source>start detection (acoustic ID on) and play the recording</source>
        <translation>запустіть розпізнавання (зі звуковим розпізнаванням) і ввімкніть запис</translation>
    </message>
</context>
<context>
    <name>qiv::LearnedTranscriptionsDialog</name>
    <message>
        <source>Learned Transcriptions</source>
        <translation>Вивчені розшифровки</translation>
    </message>
    <message>
        <source>LEARNED TRANSCRIPTIONS</source>
        <translation>ВИВЧЕНІ РОЗШИФРОВКИ</translation>
    </message>
    <message>
        <source>CAPTURE A CORRECTION</source>
        <translation>ЗАПИСАТИ ВИПРАВЛЕННЯ</translation>
    </message>
    <message>
        <source>Pick a cue…</source>
        <translation>Виберіть пункт…</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Розділ</translation>
    </message>
    <message>
        <source>What Whisper heard, verbatim…</source>
        <translation>Що почув Whisper, дослівно…</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>No corrections yet. Capture one above to teach detection.</source>
        <translation>Виправлень ще немає. Запишіть одне вище, щоб навчити розпізнавання.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Прибрати все</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Confidence: %1%</source>
        <translation>Впевненість: %1%</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Слайд %1</translation>
    </message>
    <message>
        <source>Captured. Detection uses it from the next time it starts listening.</source>
        <translation>Записано. Розпізнавання використає це з наступного запуску слухання.</translation>
    </message>
    <message>
        <source>Not captured: this slide already has a line with these words.</source>
        <translation>Не записано: на цьому слайді вже є рядок із цими словами.</translation>
    </message>
    <message>
        <source>(missing cue)</source>
        <translation>(пункт відсутній)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n запис</numerusform>
            <numerusform>%n записи</numerusform>
            <numerusform>%n записів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryList</name>
    <message>
        <source>LIBRARY</source>
        <translation>БІБЛІОТЕКА</translation>
    </message>
    <message>
        <source>New song or presentation</source>
        <translation>Нова пісня або презентація</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>Нова пісня…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>Нова презентація…</translation>
    </message>
    <message>
        <source>Search title or lyrics...</source>
        <translation>Пошук за назвою або текстом...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>Songs</source>
        <translation>Пісні</translation>
    </message>
    <message>
        <source>Presentations</source>
        <translation>Презентації</translation>
    </message>
    <message>
        <source>No matches.</source>
        <translation>Немає збігів.</translation>
    </message>
    <message>
        <source>No songs in the library yet.</source>
        <translation>У бібліотеці ще немає пісень.</translation>
    </message>
    <message>
        <source>No presentations in the library yet.</source>
        <translation>У бібліотеці ще немає презентацій.</translation>
    </message>
    <message>
        <source>Nothing in the library yet.</source>
        <translation>У бібліотеці ще нічого немає.</translation>
    </message>
    <message>
        <source>Preview Song</source>
        <translation>Перегляд пісні</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Закрити перегляд</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>До плану пунктів</translation>
    </message>
    <message>
        <source>Edit Song…</source>
        <translation>Змінити пісню…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>Вивчити таймінг…</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>Видалити з бібліотеки</translation>
    </message>
    <message>
        <source>Edit Presentation…</source>
        <translation>Змінити презентацію…</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from the library? Cues already in the plan keep their words.</source>
        <translation>Видалити «%1» з бібліотеки? Пункти, що вже стоять у плані, збережуть свої слова.</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from the library? Cues already in the plan keep their words.</source>
        <translation>
            <numerusform>Вилучити %n пісню з бібліотеки? Пункти, що вже є в плані, збережуть свій текст.</numerusform>
            <numerusform>Вилучити %n пісні з бібліотеки? Пункти, що вже є в плані, збережуть свій текст.</numerusform>
            <numerusform>Вилучити %n пісень з бібліотеки? Пункти, що вже є в плані, збережуть свій текст.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from Library</source>
        <translation>
            <numerusform>Видалити %n пісню з бібліотеки</numerusform>
            <numerusform>Видалити %n пісні з бібліотеки</numerusform>
            <numerusform>Видалити %n пісень з бібліотеки</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryRowDelegate</name>
    <message>
        <source>Add to Cue Plan</source>
        <translation>До плану пунктів</translation>
    </message>
    <message>
        <source>NOT SAVED</source>
        <translation>НЕ ЗБЕРЕЖЕНО</translation>
    </message>
</context>
<context>
    <name>qiv::LibrarySafetyBanner</name>
    <message>
        <source>RESTORE BACKUP</source>
        <translation>ВІДНОВИТИ КОПІЮ</translation>
    </message>
    <message>
        <source>SHOW FILE</source>
        <translation>ПОКАЗАТИ ФАЙЛ</translation>
    </message>
    <message>
        <source>SHOW BACKUPS</source>
        <translation>ПОКАЗАТИ КОПІЇ</translation>
    </message>
    <message>
        <source>START FRESH</source>
        <translation>ПОЧАТИ З НУЛЯ</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>LIBRARY SET ASIDE — SAVING PAUSED</source>
        <translation>БІБЛІОТЕКУ ВІДКЛАДЕНО — ЗБЕРЕЖЕННЯ ПРИЗУПИНЕНО</translation>
    </message>
    <message>
        <source>RESTORED — RESTART TO LOAD</source>
        <translation>ВІДНОВЛЕНО — ПЕРЕЗАПУСТІТЬ ДЛЯ ЗАВАНТАЖЕННЯ</translation>
    </message>
    <message>
        <source>The latest backup is back in place. Restart QIV when you are ready to load it; saving stays paused until then so nothing on screen overwrites it.</source>
        <translation>Останню резервну копію повернуто на місце. Перезапустіть QIV, коли будете готові її завантажити; доти збереження призупинено, щоб ніщо на екрані її не перезаписало.</translation>
    </message>
    <message>
        <source>CHANGES ARE NOT BEING SAVED</source>
        <translation>ЗМІНИ НЕ ЗБЕРІГАЮТЬСЯ</translation>
    </message>
    <message>
        <source>The library backup could not be written. Check the free space in the backups folder.</source>
        <translation>Не вдалося записати резервну копію бібліотеки. Перевірте вільне місце в теці копій.</translation>
    </message>
    <message>
        <source>No readable backup was found. Use Show Backups to pick a file by hand.</source>
        <translation>Придатну для читання резервну копію не знайдено. Натисніть «Показати копії», щоб вибрати файл вручну.</translation>
    </message>
    <message>
        <source>%1, so it was set aside, not deleted.</source>
        <translation>%1 — тому бібліотеку не видалено, а відкладено.</translation>
    </message>
    <message>
        <source>%1, so it was moved aside, not deleted, to %2.</source>
        <translation>%1 — тому бібліотеку не видалено, а перенесено в %2.</translation>
    </message>
    <message>
        <source>LIBRARY JOURNAL KEPT ASIDE</source>
        <translation>ЖУРНАЛ БІБЛІОТЕКИ ЗБЕРЕЖЕНО ОКРЕМО</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n change(s) kept in memory, saved as soon as the library can be written; quitting before then loses them.</source>
        <translation>
            <numerusform>%1 — %n зміна зберігається в пам’яті й буде збережена, щойно в бібліотеку знову можна буде записувати; якщо вийти раніше, її буде втрачено.</numerusform>
            <numerusform>%1 — %n зміни зберігаються в пам’яті й будуть збережені, щойно в бібліотеку знову можна буде записувати; якщо вийти раніше, їх буде втрачено.</numerusform>
            <numerusform>%1 — %n змін зберігаються в пам’яті й будуть збережені, щойно в бібліотеку знову можна буде записувати; якщо вийти раніше, їх буде втрачено.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LiveLevelMeter</name>
    <message>
        <source>Mic level</source>
        <translation>Рівень мікрофона</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>Звук не доходить до QIV.</translation>
    </message>
    <message>
        <source>Mic level %1%</source>
        <translation>Рівень мікрофона %1%</translation>
    </message>
</context>
<context>
    <name>qiv::LiveOutputWindow</name>
    <message>
        <source>QIV Output</source>
        <translation>Вивід QIV</translation>
    </message>
</context>
<context>
    <name>qiv::LookEditorDialog</name>
    <message>
        <source>Background</source>
        <translation>Тло</translation>
    </message>
    <message>
        <source>Slide</source>
        <comment>layer</comment>
        <translation>Слайд</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Медіа</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>Реквізит</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Повідомлення</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Оголошення</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Маска</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>Відеовхід</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>Редактор виглядів</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>ВИГЛЯДИ</translation>
    </message>
    <message>
        <source>New Look</source>
        <translation>Новий вигляд</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Edit Look</source>
        <translation>Змінити вигляд</translation>
    </message>
    <message>
        <source>ON SCREEN NOW</source>
        <translation>ЗАРАЗ НА ЕКРАНІ</translation>
    </message>
    <message>
        <source>Each screen can have its own theme and visible layers under this Look.</source>
        <translation>У цьому вигляді кожен екран може мати свою тему й свої видимі шари.</translation>
    </message>
    <message>
        <source>Save keeps your changes. The screens change when you press Make Live.</source>
        <translation>«Зберегти» зберігає зміни. Екрани змінюються, коли ви натискаєте «В ефір».</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>Прибрати з екранів</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>Прибрати цей вигляд з екранів. Вони повернуться до застосованої теми.</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>В ефір</translation>
    </message>
    <message>
        <source>Save this Look and put it on the screens now.</source>
        <translation>Зберегти цей вигляд і одразу вивести його на екрани.</translation>
    </message>
    <message>
        <source>IDENTITY</source>
        <translation>ОСНОВНЕ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Look name</source>
        <translation>Назва вигляду</translation>
    </message>
    <message>
        <source>ALL SCREENS</source>
        <translation>УСІ ЕКРАНИ</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>(per-screen)</source>
        <translation>(для кожного екрана)</translation>
    </message>
    <message>
        <source>PER-SCREEN SETTINGS</source>
        <translation>НАЛАШТУВАННЯ ЕКРАНІВ</translation>
    </message>
    <message>
        <source>Delete Look</source>
        <translation>Видалити вигляд</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>Видалити «%1»? Це не можна скасувати.</translation>
    </message>
    <message>
        <source>Every screen follows its own setting below.</source>
        <translation>Кожен екран дотримується свого налаштування нижче.</translation>
    </message>
    <message>
        <source>Every screen uses this theme, whatever the cue says. A screen with its own theme below still wins.</source>
        <translation>Усі екрани використовують цю тему, хай що вказує пункт. Екран із власною темою нижче все одно головніший.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>В ЕФІРІ</translation>
    </message>
    <message>
        <source>(No screens defined in this presentation)</source>
        <translation>(У цій презентації екрани не задано)</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Заміна</translation>
    </message>
    <message>
        <source>Give it its own screen</source>
        <translation>Дати йому власний екран</translation>
    </message>
    <message>
        <source>Move this output to a screen of its own, so this Look can give it a different theme and layers.</source>
        <translation>Перенести цей вивід на окремий екран, щоб цей вигляд міг дати йому іншу тему й шари.</translation>
    </message>
    <message>
        <source>These outputs show the same picture. To treat one differently, give it its own screen.</source>
        <translation>Ці виходи показують однакову картинку. Щоб налаштувати один окремо, дайте йому власний екран.</translation>
    </message>
    <message>
        <source>(no override)</source>
        <translation>(без заміни)</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Шари</translation>
    </message>
    <message>
        <source>%1 layer</source>
        <translation>Шар %1</translation>
    </message>
    <message>
        <source>LAYER</source>
        <translation>ШАР</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>НЕПРОЗОРІСТЬ</translation>
    </message>
    <message>
        <source>BLEND</source>
        <translation>НАКЛАДАННЯ</translation>
    </message>
    <message>
        <source>TRANSITION</source>
        <translation>ПЕРЕХІД</translation>
    </message>
</context>
<context>
    <name>qiv::LooksWorkspace</name>
    <message>
        <source>Click to pick. Double-click or Make Live to put it on the screens.</source>
        <translation>Клацання — вибрати. Подвійне клацання або «В ефір» — вивести на екрани.</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>В ефір</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>Прибрати з екранів</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>Прибрати цей вигляд з екранів. Вони повернуться до застосованої теми.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>В ЕФІРІ</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>ТЕМИ</translation>
    </message>
    <message>
        <source>Edit Themes</source>
        <translation>Змінити теми</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>ВИГЛЯДИ</translation>
    </message>
    <message>
        <source>Edit Looks</source>
        <translation>Змінити вигляди</translation>
    </message>
    <message>
        <source>Delete theme</source>
        <translation>Видалити тему</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>Вибрано: %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Прибрати</translation>
    </message>
    <message>
        <source>Delete this theme? This cannot be undone.</source>
        <translation>Видалити цю тему? Це не можна скасувати.</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>Видалити теми</translation>
    </message>
    <message>
        <source>No Looks authored. A Look is a named per-screen theme assignment — for example, Worship&apos;s audience screen on a warm theme while the stage screen runs a high-contrast cue list.</source>
        <translation>Виглядів немає. Вигляд — це набір тем для екранів під власною назвою: наприклад, на екрані зали тепла тема для прославлення, а на екрані сцени — контрастний список пунктів.</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s)</source>
        <translation>
            <numerusform>%n екран</numerusform>
            <numerusform>%n екрани</numerusform>
            <numerusform>%n екранів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes</source>
        <translation>
            <numerusform>Видалити %n тему</numerusform>
            <numerusform>Видалити %n теми</numerusform>
            <numerusform>Видалити %n тем</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>Видалити %n тему? Це не можна скасувати.</numerusform>
            <numerusform>Видалити %n теми? Це не можна скасувати.</numerusform>
            <numerusform>Видалити %n тем? Це не можна скасувати.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdForm</name>
    <message>
        <source>Lower Third</source>
        <translation>Титр</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>ТИТР</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>НАЗВА</translation>
    </message>
    <message>
        <source>SUBTITLE (optional)</source>
        <translation>ПІДЗАГОЛОВОК (необов&apos;язково)</translation>
    </message>
    <message>
        <source>DESIGN</source>
        <translation>ОФОРМЛЕННЯ</translation>
    </message>
    <message>
        <source>Theme default (%1)</source>
        <translation>Тема за замовчуванням (%1)</translation>
    </message>
    <message>
        <source>Hide automatically</source>
        <translation>Ховати автоматично</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ліворуч</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Праворуч</translation>
    </message>
    <message>
        <source>ALIGNMENT</source>
        <translation>ВИРІВНЮВАННЯ</translation>
    </message>
    <message>
        <source>BOTTOM MARGIN</source>
        <translation>НИЖНІЙ ВІДСТУП</translation>
    </message>
    <message>
        <source>BACKGROUND OPACITY</source>
        <translation>НЕПРОЗОРІСТЬ ТЛА</translation>
    </message>
    <message>
        <source>TITLE SIZE</source>
        <translation>РОЗМІР ЗАГОЛОВКА</translation>
    </message>
    <message>
        <source>SUBTITLE SIZE</source>
        <translation>РОЗМІР ПІДЗАГОЛОВКА</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>АКЦЕНТ</translation>
    </message>
    <message>
        <source>TEXT COLOR</source>
        <translation>КОЛІР ТЕКСТУ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation>Колір акценту</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Колір тексту</translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdsDialog</name>
    <message>
        <source>Lower Thirds</source>
        <translation>Титри</translation>
    </message>
    <message>
        <source>LOWER THIRDS</source>
        <translation>ТИТРИ</translation>
    </message>
    <message>
        <source>New lower third</source>
        <translation>Новий титр</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>No lower thirds yet</source>
        <translation>Титрів ще немає</translation>
    </message>
    <message>
        <source>Tap + to create one — e.g. speaker name and role.</source>
        <translation>Натисніть +, щоб створити, — наприклад, ім&apos;я та роль промовця.</translation>
    </message>
    <message>
        <source>Create Lower Third</source>
        <translation>Створити титр</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(без назви)</translation>
    </message>
    <message>
        <source>hides after %1 s</source>
        <translation>ховається через %1 с</translation>
    </message>
    <message>
        <source>Already in Cue Plan</source>
        <translation>Уже в плані пунктів</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>До плану пунктів</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редагування</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>HIDE</source>
        <translation>СХОВАТИ</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>ПОКАЗАТИ</translation>
    </message>
</context>
<context>
    <name>qiv::MediaTray</name>
    <message>
        <source>Collapse / expand the media tray</source>
        <translation>Згорнути / розгорнути панель медіа</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>МЕДІА</translation>
    </message>
    <message>
        <source>Search media…</source>
        <translation>Пошук медіа…</translation>
    </message>
    <message>
        <source>Show favorites only</source>
        <translation>Лише обране</translation>
    </message>
    <message>
        <source>ADD FILES</source>
        <translation>ДОДАТИ ФАЙЛИ</translation>
    </message>
    <message>
        <source>Thumbnail size</source>
        <translation>Розмір мініатюр</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>Усього: %1</translation>
    </message>
    <message>
        <source>PLAYLISTS</source>
        <translation>ПЛЕЙЛИСТИ</translation>
    </message>
    <message>
        <source>New playlist, folder or smart playlist</source>
        <translation>Новий плейлист, тека або розумний плейлист</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Обране</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>Нещодавні</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Теку не вибрано</translation>
    </message>
    <message>
        <source>Plays through on its own</source>
        <translation>Відтворюється сам</translation>
    </message>
    <message>
        <source>Drop files here, or click Add Files.</source>
        <translation>Перетягніть файли сюди або натисніть «Додати файли».</translation>
    </message>
    <message>
        <source>“%1” is empty</source>
        <translation>«%1» порожній</translation>
    </message>
    <message>
        <source>Folders hold playlists, not media</source>
        <translation>У теках зберігаються плейлисти, а не медіа</translation>
    </message>
    <message>
        <source>Select a playlist inside it, or right-click to add one.</source>
        <translation>Виберіть плейлист усередині або клацніть правою кнопкою, щоб додати його.</translation>
    </message>
    <message>
        <source>This smart playlist&apos;s folder can&apos;t be found</source>
        <translation>Теку цього розумного плейлиста не знайдено</translation>
    </message>
    <message>
        <source>This folder has no media in it</source>
        <translation>У цій теці немає медіа</translation>
    </message>
    <message>
        <source>Right-click the playlist to choose a folder.</source>
        <translation>Клацніть плейлист правою кнопкою, щоб вибрати теку.</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>Медіафайл не знайдено: %1</translation>
    </message>
    <message>
        <source>On screen now</source>
        <translation>Зараз на екрані</translation>
    </message>
    <message>
        <source>Playing as the background</source>
        <translation>Грає як тло</translation>
    </message>
    <message>
        <source>Playing — click again to stop</source>
        <translation>Грає — натисніть ще раз, щоб зупинити</translation>
    </message>
    <message>
        <source>You can&apos;t add files to a smart playlist</source>
        <translation>До розумного плейлиста не можна додавати файли</translation>
    </message>
    <message>
        <source>A smart playlist shows whatever is in its folder. Put the files in that folder, or choose another playlist.</source>
        <translation>Розумний плейлист показує все, що лежить у його теці. Покладіть файли в цю теку або виберіть інший плейлист.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Відкрити теку</translation>
    </message>
    <message>
        <source>Add media to the library</source>
        <translation>Додати медіа до бібліотеки</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation>Прибрати з обраного</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>До обраного</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Показати у файловому менеджері</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Масштабування</translation>
    </message>
    <message>
        <source>Scale to Fit</source>
        <translation>Вписати</translation>
    </message>
    <message>
        <source>Scale to Fill</source>
        <translation>Заповнити</translation>
    </message>
    <message>
        <source>Stretch to Fill</source>
        <translation>Розтягнути</translation>
    </message>
    <message>
        <source>Scale + Blur</source>
        <translation>Масштаб + розмиття</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Один раз</translation>
    </message>
    <message>
        <source>Default (loop)</source>
        <translation>За замовчуванням (повтор)</translation>
    </message>
    <message>
        <source>Default (play once)</source>
        <translation>За замовчуванням (один раз)</translation>
    </message>
    <message>
        <source>Color Tag</source>
        <translation>Кольорова мітка</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Червоний</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жовтий</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелений</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синій</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фіолетовий</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>До плейлиста</translation>
    </message>
    <message>
        <source>(no playlists)</source>
        <translation>(немає плейлистів)</translation>
    </message>
    <message>
        <source>New Playlist…</source>
        <translation>Новий плейлист…</translation>
    </message>
    <message>
        <source>Remove from Playlist</source>
        <translation>Прибрати з плейлиста</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Шар</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Тло</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Передній план</translation>
    </message>
    <message>
        <source>Send to Background</source>
        <translation>На тло</translation>
    </message>
    <message>
        <source>Send Live</source>
        <translation>В ефір</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>Прибрати тло</translation>
    </message>
    <message>
        <source>When Video Ends</source>
        <translation>Коли відео закінчується</translation>
    </message>
    <message>
        <source>Hold Last Frame</source>
        <translation>Тримати останній кадр</translation>
    </message>
    <message>
        <source>Black After Last Frame</source>
        <translation>Чорний після останнього кадру</translation>
    </message>
    <message>
        <source>Clear After Last Frame</source>
        <translation>Прибрати після останнього кадру</translation>
    </message>
    <message>
        <source>Fade to Black</source>
        <translation>Затемнення в чорний</translation>
    </message>
    <message>
        <source>Fade to Clear</source>
        <translation>Розчинення і прибрати</translation>
    </message>
    <message>
        <source>Remove from library</source>
        <translation>Видалити з бібліотеки</translation>
    </message>
    <message>
        <source>Locate Missing File</source>
        <translation>Знайти відсутній файл</translation>
    </message>
    <message>
        <source>Other missing files were also found in %1.</source>
        <translation>У %1 знайдено й інші відсутні файли.</translation>
    </message>
    <message>
        <source>New Playlist</source>
        <translation>Новий плейлист</translation>
    </message>
    <message>
        <source>New Playlist Folder</source>
        <translation>Нова тека плейлистів</translation>
    </message>
    <message>
        <source>New Smart Playlist…</source>
        <translation>Новий розумний плейлист…</translation>
    </message>
    <message>
        <source>Untitled Folder</source>
        <translation>Тека без назви</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Плейлист</translation>
    </message>
    <message>
        <source>New Smart Playlist</source>
        <translation>Новий розумний плейлист</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Delete “%1” and everything in it?</source>
        <translation>Видалити «%1» з усім вмістом?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Smart Playlist Behavior</source>
        <translation>Поведінка розумного плейлиста</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Відкрити розташування файлу</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>Змінити теку…</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Змінити теку</translation>
    </message>
    <message>
        <source>Play Through</source>
        <translation>Відтворювати поспіль</translation>
    </message>
    <message>
        <source>Off — wait for me</source>
        <translation>Вимк. — чекати на мене</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>За порядком</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Упереміш</translation>
    </message>
    <message>
        <source>Start Again After the Last</source>
        <translation>Почати знову після останнього</translation>
    </message>
    <message>
        <source>Show Each Picture For</source>
        <translation>Показувати кожне зображення</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 секунд</translation>
    </message>
    <message>
        <source>Start Playing</source>
        <translation>Почати відтворення</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Зупинити відтворення</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Перемістити до</translation>
    </message>
    <message>
        <source>Top Level</source>
        <translation>Верхній рівень</translation>
    </message>
    <message>
        <source>No Videos yet</source>
        <translation>Відео ще немає</translation>
    </message>
    <message>
        <source>No Motions yet</source>
        <translation>Motion-фонів ще немає</translation>
    </message>
    <message>
        <source>No Audio yet</source>
        <translation>Аудіо ще немає</translation>
    </message>
    <message>
        <source>No Slides yet</source>
        <translation>Слайдів ще немає</translation>
    </message>
    <message>
        <source>No Photos yet</source>
        <translation>Фото ще немає</translation>
    </message>
    <message numerus="yes">
        <source>Reconnected %n files</source>
        <translation>
            <numerusform>Знову зв&apos;язано %n файл</numerusform>
            <numerusform>Знову зв&apos;язано %n файли</numerusform>
            <numerusform>Знову зв&apos;язано %n файлів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlists and folders inside it will be deleted too. The media stays in the library.</source>
        <translation>
            <numerusform>Разом із нею буде видалено вкладені плейлисти й теки: %n. Медіа залишаться в бібліотеці.</numerusform>
            <numerusform>Разом із нею буде видалено вкладені плейлисти й теки: %n. Медіа залишаться в бібліотеці.</numerusform>
            <numerusform>Разом із нею буде видалено вкладені плейлисти й теки: %n. Медіа залишаться в бібліотеці.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::MicProcessingSection</name>
    <message>
        <source>Microphone clean-up</source>
        <translation>Очищення мікрофона</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Мовлення</translation>
    </message>
    <message>
        <source>Singing</source>
        <translation>Спів</translation>
    </message>
    <message>
        <source>Microphone preset</source>
        <translation>Пресет мікрофона</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Своє</translation>
    </message>
    <message>
        <source>Show detailed settings</source>
        <translation>Показати докладні налаштування</translation>
    </message>
    <message>
        <source>High-pass</source>
        <translation>Фільтр ВЧ</translation>
    </message>
    <message>
        <source>High-pass frequency</source>
        <translation>Частота фільтра ВЧ</translation>
    </message>
    <message>
        <source>Noise suppression</source>
        <translation>Шумозаглушення</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Слабке</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Сильне</translation>
    </message>
    <message>
        <source>Noise gate</source>
        <translation>Шумовий гейт</translation>
    </message>
    <message>
        <source>Gate threshold</source>
        <translation>Поріг гейта</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>Еквалайзер</translation>
    </message>
    <message>
        <source>Low (120 Hz)</source>
        <translation>Низькі (120 Гц)</translation>
    </message>
    <message>
        <source>Mid (1 kHz)</source>
        <translation>Середні (1 кГц)</translation>
    </message>
    <message>
        <source>High (8 kHz)</source>
        <translation>Високі (8 кГц)</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Компресор</translation>
    </message>
    <message>
        <source>On the input only, before it joins QIV’s sound. Noise suppression adds 10 ms, which QIV takes off the sync offset.</source>
        <translation>Лише для входу, до змішування зі звуком QIV. Шумозаглушення додає 10 мс, які QIV віднімає від зсуву синхронізації.</translation>
    </message>
    <message>
        <source>Hide detailed settings</source>
        <translation>Сховати докладні налаштування</translation>
    </message>
    <message>
        <source>Low rumble filter</source>
        <translation>Фільтр низького гулу</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Зменшення шуму</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Гейт</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Увімк.</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Гц</translation>
    </message>
    <message>
        <source>Gate open</source>
        <translation>Гейт відкрито</translation>
    </message>
    <message>
        <source>Gate closed</source>
        <translation>Гейт закрито</translation>
    </message>
</context>
<context>
    <name>qiv::ModeVocabulary</name>
    <message>
        <source>Sermon</source>
        <translation>Проповідь</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Доповідь</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Лекція</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Сценарій</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Сегмент</translation>
    </message>
    <message>
        <source>End Service</source>
        <translation>Завершити служіння</translation>
    </message>
    <message>
        <source>End Event</source>
        <translation>Завершити захід</translation>
    </message>
    <message>
        <source>End Lesson</source>
        <translation>Завершити урок</translation>
    </message>
    <message>
        <source>End Show</source>
        <translation>Завершити шоу</translation>
    </message>
    <message>
        <source>End Episode</source>
        <translation>Завершити випуск</translation>
    </message>
    <message>
        <source>Hold / Resume Service</source>
        <translation>Пауза / продовжити служіння</translation>
    </message>
    <message>
        <source>Hold / Resume Event</source>
        <translation>Пауза / продовжити захід</translation>
    </message>
    <message>
        <source>Hold / Resume Lesson</source>
        <translation>Пауза / продовжити урок</translation>
    </message>
    <message>
        <source>Hold / Resume Show</source>
        <translation>Пауза / продовжити шоу</translation>
    </message>
    <message>
        <source>Hold / Resume Episode</source>
        <translation>Пауза / продовжити випуск</translation>
    </message>
    <message>
        <source>(end of service)</source>
        <translation>(кінець служіння)</translation>
    </message>
    <message>
        <source>(end of event)</source>
        <translation>(кінець заходу)</translation>
    </message>
    <message>
        <source>(end of lesson)</source>
        <translation>(кінець уроку)</translation>
    </message>
    <message>
        <source>(end of show)</source>
        <translation>(кінець шоу)</translation>
    </message>
    <message>
        <source>(end of episode)</source>
        <translation>(кінець випуску)</translation>
    </message>
    <message>
        <source>End of the service plan</source>
        <translation>Кінець плану служіння</translation>
    </message>
    <message>
        <source>End of the event plan</source>
        <translation>Кінець плану заходу</translation>
    </message>
    <message>
        <source>End of the lesson plan</source>
        <translation>Кінець плану уроку</translation>
    </message>
    <message>
        <source>End of the running order</source>
        <translation>Кінець порядку показу</translation>
    </message>
    <message>
        <source>End of the rundown</source>
        <translation>Кінець сітки випуску</translation>
    </message>
    <message>
        <source>NEW SERVICE PLAN</source>
        <translation>НОВИЙ ПЛАН СЛУЖІННЯ</translation>
    </message>
    <message>
        <source>NEW EVENT PLAN</source>
        <translation>НОВИЙ ПЛАН ЗАХОДУ</translation>
    </message>
    <message>
        <source>NEW LESSON PLAN</source>
        <translation>НОВИЙ ПЛАН УРОКУ</translation>
    </message>
    <message>
        <source>NEW RUNNING ORDER</source>
        <translation>НОВИЙ ПОРЯДОК ПОКАЗУ</translation>
    </message>
    <message>
        <source>NEW RUNDOWN</source>
        <translation>НОВА СІТКА ВИПУСКУ</translation>
    </message>
    <message>
        <source>e.g. Sunday Service</source>
        <translation>напр. Недільне служіння</translation>
    </message>
    <message>
        <source>e.g. Annual Conference</source>
        <translation>напр. Щорічна конференція</translation>
    </message>
    <message>
        <source>e.g. Biology 101 — Week 3</source>
        <translation>напр. Біологія 101 — тиждень 3</translation>
    </message>
    <message>
        <source>e.g. Opening Night</source>
        <translation>напр. Прем&apos;єра</translation>
    </message>
    <message>
        <source>e.g. Episode 12</source>
        <translation>напр. Випуск 12</translation>
    </message>
    <message>
        <source>Optional label (e.g. Sermon)</source>
        <translation>Необов&apos;язкова мітка (напр. Проповідь)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Keynote)</source>
        <translation>Необов&apos;язкова мітка (напр. Основна доповідь)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Lecture)</source>
        <translation>Необов&apos;язкова мітка (напр. Лекція)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Act One)</source>
        <translation>Необов&apos;язкова мітка (напр. Дія перша)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Interview)</source>
        <translation>Необов&apos;язкова мітка (напр. Інтерв&apos;ю)</translation>
    </message>
    <message>
        <source>e.g. Pastor John Mensah</source>
        <translation>напр. пастор Іван Петренко</translation>
    </message>
    <message>
        <source>e.g. Dr. Ada Okafor</source>
        <translation>напр. д-р Ганна Коваль</translation>
    </message>
    <message>
        <source>e.g. Ms. Clara Jensen</source>
        <translation>напр. Клара Єнсен</translation>
    </message>
    <message>
        <source>e.g. Lady Macbeth</source>
        <translation>напр. леді Макбет</translation>
    </message>
    <message>
        <source>e.g. Samuel Adeyemi</source>
        <translation>напр. Самуїл Адеємі</translation>
    </message>
    <message>
        <source>e.g. Senior Pastor, Grace Chapel</source>
        <translation>напр. старший пастор, церква «Благодать»</translation>
    </message>
    <message>
        <source>e.g. Chief Executive, Northwind Ltd</source>
        <translation>напр. генеральний директор, ТОВ «Норд»</translation>
    </message>
    <message>
        <source>e.g. Science Teacher, Hillside School</source>
        <translation>напр. учитель біології, школа № 5</translation>
    </message>
    <message>
        <source>e.g. Played by Maria Lindqvist</source>
        <translation>напр. у ролі — Марія Ліндквіст</translation>
    </message>
    <message>
        <source>e.g. Founder, Brightwave Studio</source>
        <translation>напр. засновник студії «Світла хвиля»</translation>
    </message>
    <message>
        <source>Also add to current service</source>
        <translation>Додати й до поточного служіння</translation>
    </message>
    <message>
        <source>Also add to current event</source>
        <translation>Додати й до поточного заходу</translation>
    </message>
    <message>
        <source>Also add to current lesson</source>
        <translation>Додати й до поточного уроку</translation>
    </message>
    <message>
        <source>Also add to current show</source>
        <translation>Додати й до поточного шоу</translation>
    </message>
    <message>
        <source>Also add to current episode</source>
        <translation>Додати й до поточного випуску</translation>
    </message>
    <message>
        <source>Take the order of service live from the top and auto-advance through it</source>
        <translation>Вивести порядок служіння в ефір з початку й іти ним з автопереходом</translation>
    </message>
    <message>
        <source>Take the event plan live from the top and auto-advance through it</source>
        <translation>Вивести план заходу в ефір з початку й іти ним з автопереходом</translation>
    </message>
    <message>
        <source>Take the lesson plan live from the top and auto-advance through it</source>
        <translation>Вивести план уроку в ефір з початку й іти ним з автопереходом</translation>
    </message>
    <message>
        <source>Take the running order live from the top and auto-advance through it</source>
        <translation>Вивести порядок показу в ефір з початку й іти ним з автопереходом</translation>
    </message>
    <message>
        <source>Take the rundown live from the top and auto-advance through it</source>
        <translation>Вивести сітку випуску в ефір з початку й іти нею з автопереходом</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>QIV виведе цей порядок служіння в ефір автоматично у вибраний час.</translation>
    </message>
    <message>
        <source>QIV will take this event plan On Air automatically at the chosen time.</source>
        <translation>QIV виведе цей план заходу в ефір автоматично у вибраний час.</translation>
    </message>
    <message>
        <source>QIV will take this lesson plan On Air automatically at the chosen time.</source>
        <translation>QIV виведе цей план уроку в ефір автоматично у вибраний час.</translation>
    </message>
    <message>
        <source>QIV will take this running order On Air automatically at the chosen time.</source>
        <translation>QIV виведе цей порядок показу в ефір автоматично у вибраний час.</translation>
    </message>
    <message>
        <source>QIV will take this rundown On Air automatically at the chosen time.</source>
        <translation>QIV виведе цю сітку випуску в ефір автоматично у вибраний час.</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Церква</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Заходи</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Освіта</translation>
    </message>
    <message>
        <source>Stage (theatre)</source>
        <translation>Сцена (театр)</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Мовлення</translation>
    </message>
</context>
<context>
    <name>qiv::NdiSender</name>
    <message>
        <source>NDI runtime not found — install NDI, then relaunch QIV.</source>
        <translation>Середовище NDI не знайдено — встановіть NDI і перезапустіть QIV.</translation>
    </message>
    <message>
        <source>NDI sender could not be created.</source>
        <translation>Не вдалося створити відправник NDI.</translation>
    </message>
    <message>
        <source>NDI sender did not stop cleanly; left running to avoid a crash.</source>
        <translation>Відправник NDI не зупинився чисто; залишено працювати, щоб уникнути збою.</translation>
    </message>
</context>
<context>
    <name>qiv::ObjectCanvasWidget</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Фігура</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Jordan Ellis</source>
        <translation>Андрій Коваленко</translation>
    </message>
    <message>
        <source>Senior Pastor</source>
        <translation>Старший пастор</translation>
    </message>
    <message>
        <source>Welcome Home</source>
        <translation>Ласкаво просимо додому</translation>
    </message>
    <message>
        <source>Sunday Service · 10 am</source>
        <translation>Недільне служіння · 10:00</translation>
    </message>
    <message>
        <source>Love God</source>
        <translation>Любити Бога</translation>
    </message>
    <message>
        <source>Love people</source>
        <translation>Любити людей</translation>
    </message>
    <message>
        <source>Serve the city</source>
        <translation>Служити місту</translation>
    </message>
    <message>
        <source>Do all the good you can, by all the means you can.</source>
        <translation>Роби все добро, яке можеш, усіма способами, якими можеш.</translation>
    </message>
    <message>
        <source>Join us after the service for food and friends.</source>
        <translation>Залишайтеся після служіння на чай і спілкування.</translation>
    </message>
    <message>
        <source>Sunday · 4 pm · Hall B</source>
        <translation>Неділя · 16:00 · зала B</translation>
    </message>
    <message>
        <source>Thank you for serving</source>
        <translation>Дякуємо за ваше служіння</translation>
    </message>
    <message>
        <source>Verse 1</source>
        <translation>Куплет 1</translation>
    </message>
    <message>
        <source>Amazing grace, how sweet the sound</source>
        <translation>О благодать! Спасён тобой</translation>
    </message>
    <message>
        <source>That saved a wretch like me</source>
        <translation>Я з глибини біди</translation>
    </message>
    <message>
        <source>I once was lost, but now am found</source>
        <translation>Я був загублений, та знов знайшов мене Ісус</translation>
    </message>
    <message>
        <source>For God so loved the world, that he gave his only begotten Son…</source>
        <translation>Так бо Бог полюбив світ, що дав Сина Свого Однородженого…</translation>
    </message>
</context>
<context>
    <name>qiv::OnboardingDialog</name>
    <message>
        <source>Welcome to QIV Vavozarar</source>
        <translation>Ласкаво просимо до QIV Vavozarar</translation>
    </message>
    <message>
        <source>QIV runs your service — songs, scripture, and sermon — on the audience and stage screens, and can FOLLOW along on its own by listening. This quick tour covers the dashboard&apos;s main areas. You can reopen it any time from Help → Welcome Tour.</source>
        <translation>QIV веде ваше служіння — пісні, Писання й проповідь — на екранах зали й сцени і може сам СТЕЖИТИ за ходом, слухаючи. Це коротке знайомство покаже головні частини панелі. Його можна відкрити знову будь-коли: Довідка → Знайомство.</translation>
    </message>
    <message>
        <source>Press Ctrl+K any time to open the command palette.</source>
        <translation>Натисніть Ctrl+K будь-коли, щоб відкрити палітру команд.</translation>
    </message>
    <message>
        <source>Library &amp; service plan</source>
        <translation>Бібліотека &amp; план служіння</translation>
    </message>
    <message>
        <source>The left rail is your LIBRARY of songs and scripture. Drag an item — or click the + — to add it to the CUE PLAN (your run sheet, top to bottom). Make a new song with paste-the-lyrics (File → New Song); QIV auto-splits it into Verse / Chorus / Bridge.</source>
        <translation>Ліва панель — ваша БІБЛІОТЕКА пісень і Писання. Перетягніть елемент — або натисніть + — щоб додати його до ПЛАНУ ПУНКТІВ (ваш хід служіння згори вниз). Створіть пісню, вставивши текст (Файл → Нова пісня); QIV сам розіб&apos;є її на куплети, приспіви й бріджі.</translation>
    </message>
    <message>
        <source>Right-click a library song to Edit it, or Import ChordPro / ProRevozoruv / CCLI / QIV V1.</source>
        <translation>Клацніть пісню в бібліотеці правою кнопкою, щоб змінити її, або імпортуйте ChordPro / ProRevozoruv / CCLI / QIV V1.</translation>
    </message>
    <message>
        <source>Going live</source>
        <translation>Вихід в ефір</translation>
    </message>
    <message>
        <source>Single-click a cue or a slide tile to take it LIVE to the audience instantly. The big PROGRAM monitor on the right shows exactly what the congregation sees. Use CLEAR / BLACK to cut a screen, and AUD / STG to enable each output.</source>
        <translation>Одне клацання по пункту чи плитці слайда одразу виводить його В ЕФІР для зали. Великий монітор ПРОГРАМА праворуч показує саме те, що бачить громада. ОЧИСТИТИ / ЧОРНИЙ прибирають екран, а ЗАЛА / СЦЕНА вмикають кожен вивід.</translation>
    </message>
    <message>
        <source>The program monitor, NDI feed and recording all mirror the audience theme — what you see is what they get.</source>
        <translation>Монітор програми, потік NDI і запис повторюють тему зали — що бачите ви, те бачать і вони.</translation>
    </message>
    <message>
        <source>AI auto-follow</source>
        <translation>Автостеження з ШІ</translation>
    </message>
    <message>
        <source>Press LISTENING to start detection. QIV transcribes the mic and follows along: it matches sung LYRICS to your songs and advances slides, and detects Bible references the moment they&apos;re spoken. It listens on this computer with the built-in English model, or with a Whisper model placed in the models folder; Detection settings name the engine and offer Deepgram (cloud).</source>
        <translation>Натисніть СЛУХАЄ, щоб почати розпізнавання. QIV розшифровує мікрофон і стежить за ходом: звіряє проспівані СЛОВА з вашими піснями й гортає слайди, а посилання на Біблію знаходить, щойно їх вимовляють. Він слухає на цьому комп&apos;ютері вбудованою англійською моделлю або моделлю Whisper з теки models; у налаштуваннях розпізнавання вказано рушій і є Deepgram (хмара).</translation>
    </message>
    <message>
        <source>Auto mode handles both songs and scripture; switch to SONG or BIBLE to focus one.</source>
        <translation>Режим «Авто» працює і з піснями, і з Писанням; перейдіть на ПІСНІ або БІБЛІЮ, щоб зосередитися на одному.</translation>
    </message>
    <message>
        <source>Acoustic song ID + tap-to-learn</source>
        <translation>Звукове розпізнавання пісень і таймінг дотиком</translation>
    </message>
    <message>
        <source>In Detection settings → Song Bank, add your own recordings so QIV recognizes a song by sound (great for original and studio tracks). To make slides follow one precisely, right-click the song → Learn Timing, play the recording, and tap once at each slide — it then follows itself on playback.</source>
        <translation>У налаштуваннях розпізнавання → Банк пісень додайте свої записи, щоб QIV упізнавав пісню за звуком (чудово для оригінальних і студійних доріжок). Щоб слайди йшли точно за записом, клацніть пісню правою кнопкою → Вивчити таймінг, увімкніть запис і натискайте на кожному слайді — потім він піде сам.</translation>
    </message>
    <message>
        <source>Live band singing? Lyric-following handles that automatically — no timing needed.</source>
        <translation>Співає живий гурт? Стеження за словами впорається саме — таймінг не потрібен.</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Писання</translation>
    </message>
    <message>
        <source>Say a reference (&quot;John 3:16&quot;) and it displays; say &quot;verse 10, verse 11&quot; and it advances within the chapter. The BIBLE tab has search, passages and multiple translations.</source>
        <translation>Скажіть посилання («Івана 3:16»), і воно з&apos;явиться; скажіть «вірш 10, вірш 11», і показ перейде в межах розділу. На вкладці БІБЛІЯ є пошук, уривки й кілька перекладів.</translation>
    </message>
    <message>
        <source>Settings → auto-program lets confident references display without a confirm tap.</source>
        <translation>Налаштування → автопрограма дозволяє впевненим посиланням з&apos;являтися без підтвердження.</translation>
    </message>
    <message>
        <source>Themes &amp; looks</source>
        <translation>Теми &amp; вигляди</translation>
    </message>
    <message>
        <source>Style the audience output in THEME / LOOKS — fonts, colors, backgrounds, alignment — per content type (lyrics vs scripture). A cue can carry its own theme. Right-click the program monitor to pick a neutral backdrop just for your monitor.</source>
        <translation>Оформлюйте вивід для зали в ТЕМИ / ВИГЛЯДИ — шрифти, кольори, тла, вирівнювання — для кожного типу вмісту (пісні чи Писання). Пункт може мати власну тему. Клацніть правою кнопкою монітор програми, щоб вибрати нейтральне тло лише для свого монітора.</translation>
    </message>
    <message>
        <source>Looks let you switch a whole visual scene (theme + layers) with one click.</source>
        <translation>Вигляди перемикають усе оформлення (тема + шари) одним клацанням.</translation>
    </message>
    <message>
        <source>Record &amp; AI sermon notes</source>
        <translation>Запис &amp; нотатки проповіді з ШІ</translation>
    </message>
    <message>
        <source>REC captures the sermon: the words, a chapter mark for each cue, and the audio as a WAV from the listening microphone (REC starts listening if it&apos;s off). Right-click REC for &apos;Transcript only&apos; if you don&apos;t need the audio. Afterwards, Past Recordings can export the transcript (TXT/SRT) and generate AI SERMON NOTES — theme, key scriptures, main points and summary — saved as a text file.</source>
        <translation>ЗАП записує проповідь: слова, мітку розділу для кожного пункту й звук у WAV з мікрофона розпізнавання (ЗАП вмикає слухання, якщо воно вимкнене). Клацніть ЗАП правою кнопкою й виберіть «Лише розшифровка», якщо звук не потрібен. Потім у «Минулих записах» можна експортувати розшифровку (TXT/SRT) і створити НОТАТКИ ПРОПОВІДІ З ШІ — тема, головні місця Писання, основні думки й короткий зміст — у текстовому файлі.</translation>
    </message>
    <message>
        <source>The transcript is captured whenever detection is running during a recording.</source>
        <translation>Розшифровка записується, коли під час запису працює розпізнавання.</translation>
    </message>
    <message>
        <source>Outputs, NDI &amp; streaming</source>
        <translation>Виводи, NDI &amp; трансляція</translation>
    </message>
    <message>
        <source>In Screen Setup, map physical displays to outputs (audience / stage). QIV can send the program as NDI to OBS/vMix, record or stream it via RTMP, and take camera / DeckLink SDI / NDI as a video input. Download optional models and Bible packs from Extras Download.</source>
        <translation>У налаштуванні екранів зіставте фізичні екрани з виводами (зала / сцена). QIV може надсилати програму як NDI до OBS/vMix, записувати чи транслювати її через RTMP і приймати камеру / DeckLink SDI / NDI як відеовхід. Додаткові моделі й пакети Біблій завантажуються в «Додаткових завантаженнях».</translation>
    </message>
    <message>
        <source>No second monitor? Disable an output and QIV previews it internally so you can rehearse.</source>
        <translation>Немає другого монітора? Вимкніть вивід, і QIV покаже його у вікні перегляду, щоб можна було репетирувати.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустити</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>qiv::OpenSourceLicensesDialog</name>
    <message>
        <source>Open Source Licenses</source>
        <translation>Ліцензії відкритого ПЗ</translation>
    </message>
    <message>
        <source>QIV Vavozarar includes the following third-party software.</source>
        <translation>QIV Vavozarar містить таке стороннє ПЗ.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>The licence notices are missing from this copy of QIV Vavozarar — reinstall it to restore them.</source>
        <translation>У цій копії QIV Vavozarar немає відомостей про ліцензії — перевстановіть програму, щоб їх відновити.</translation>
    </message>
</context>
<context>
    <name>qiv::OperatorVoiceController</name>
    <message>
        <source>Voice commands need on-device Whisper, which this build doesn&apos;t include.</source>
        <translation>Для голосових команд потрібен Whisper на пристрої, а в цій збірці його немає.</translation>
    </message>
    <message>
        <source>Voice commands need a Whisper model. Choose one in Detection Settings.</source>
        <translation>Для голосових команд потрібна модель Whisper. Виберіть її в налаштуваннях розпізнавання.</translation>
    </message>
    <message>
        <source>The voice-command model could not be loaded.</source>
        <translation>Не вдалося завантажити модель голосових команд.</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>Не вдалося відкрити мікрофон для голосових команд. Перевірте, що його підключено й вибрано в налаштуваннях розпізнавання.</translation>
    </message>
    <message>
        <source>Heard:</source>
        <translation>Почуто:</translation>
    </message>
</context>
<context>
    <name>qiv::OutputKindLabel</name>
    <message>
        <source>not connected</source>
        <translation>не підключено</translation>
    </message>
</context>
<context>
    <name>qiv::OutputPanel</name>
    <message>
        <source>Watch what any screen is sending out. Watching never changes what is live or streamed.</source>
        <translation>Дивіться, що передає будь-який екран. Перегляд ніколи не змінює ефір і трансляцію.</translation>
    </message>
    <message>
        <source>TIMERS</source>
        <translation>ТАЙМЕРИ</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>ПОВІДОМЛЕННЯ</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>МАКРОСИ</translation>
    </message>
    <message>
        <source>LANES</source>
        <translation>ЛІНІЇ</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>ЗОНИ</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>ПУНКТ</translation>
    </message>
    <message>
        <source>SHOW</source>
        <translation>ПОКАЗ</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>ЧОРНИЙ</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>ВИВІД</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>ПРИБРАТИ</translation>
    </message>
    <message>
        <source>Stop showing any content — clears slide, media, blanks, and quick screen.</source>
        <translation>Припинити показувати будь-що — прибирає слайд, медіа, затемнення й швидкий екран.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>В ЕФІРІ</translation>
    </message>
    <message>
        <source>TAKE</source>
        <translation>ПОКАЗАТИ</translation>
    </message>
    <message>
        <source>Advance to next slide (→)</source>
        <translation>До наступного слайда (→)</translation>
    </message>
    <message>
        <source>CLEAR TARGETS</source>
        <translation>ЩО ПРИБРАТИ</translation>
    </message>
    <message>
        <source>LAYERS</source>
        <translation>ШАРИ</translation>
    </message>
    <message>
        <source>TXT</source>
        <translation>ТЕКСТ</translation>
    </message>
    <message>
        <source>Hide the slide text on the target output(s). Click again to restore.</source>
        <translation>Сховати текст слайда на вибраних виводах. Натисніть ще раз, щоб повернути.</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>МЕДІА</translation>
    </message>
    <message>
        <source>Clear the media/video layer on the target output(s). Click again to restore.</source>
        <translation>Прибрати шар медіа/відео на вибраних виводах. Натисніть ще раз, щоб повернути.</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>ТИТР</translation>
    </message>
    <message>
        <source>Hide the lower third. Click again to bring it back.</source>
        <translation>Сховати титр. Натисніть ще раз, щоб повернути.</translation>
    </message>
    <message>
        <source>ALL CLR</source>
        <translation>ПРИБРАТИ ВСЕ</translation>
    </message>
    <message>
        <source>Clear all content layers at once (slide, media, video, lower third, messages). Tap again to restore.</source>
        <translation>Прибрати всі шари одразу (слайд, медіа, відео, титр, повідомлення). Натисніть ще раз, щоб повернути.</translation>
    </message>
    <message>
        <source>RESTORE</source>
        <translation>ПОВЕРНУТИ</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>ВИВОДИ</translation>
    </message>
    <message>
        <source>Hard-disable every %1 output (closes its window). Distinct from CLEAR/BLACK which just blanks the lane.</source>
        <translation>Повністю вимкнути всі виводи «%1» (закриває їхні вікна). На відміну від ОЧИСТИТИ/ЧОРНИЙ, які лише затемнюють лінію.</translation>
    </message>
    <message>
        <source>Select a song cue to edit lyric presentation.</source>
        <translation>Виберіть пункт-пісню, щоб налаштувати показ тексту.</translation>
    </message>
    <message>
        <source>LYRICS</source>
        <translation>ТЕКСТ ПІСНІ</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>ШВИДКІСТЬ</translation>
    </message>
    <message>
        <source>Lines per second. 0 leaves it on auto (matcher-driven).</source>
        <translation>Рядків за секунду. 0 — автоматично (за розпізнаванням).</translation>
    </message>
    <message>
        <source>Save current state</source>
        <translation>Зберегти поточний стан</translation>
    </message>
    <message>
        <source>Capture cursor + look + blank + lane state as a new scene group</source>
        <translation>Зберегти позицію + вигляд + затемнення + лінії як нову групу знімків</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>Назва знімка</translation>
    </message>
    <message>
        <source>No scene groups defined. Use “Save current state” to capture the live cursor, look, blank, and lane state into a new scene group.</source>
        <translation>Груп знімків немає. Натисніть «Зберегти поточний стан», щоб зберегти позицію в ефірі, вигляд, затемнення й лінії як нову групу знімків.</translation>
    </message>
    <message>
        <source>ROUTE</source>
        <translation>КУДИ</translation>
    </message>
    <message>
        <source>Broadcast to every output (audience + stage)</source>
        <translation>На всі виводи (зала + сцена)</translation>
    </message>
    <message>
        <source>Stage display only — operator → speaker channel</source>
        <translation>Лише монітор сцени — канал оператор → промовець</translation>
    </message>
    <message>
        <source>Audience only — ticker/announcement on the projector</source>
        <translation>Лише зала — біжучий рядок/оголошення на проєкторі</translation>
    </message>
    <message>
        <source>Type a quick screen message…</source>
        <translation>Введіть повідомлення для швидкого екрана…</translation>
    </message>
    <message>
        <source>Save current message as a preset</source>
        <translation>Зберегти поточне повідомлення як пресет</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Назва пресета</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Quick Screen is live</source>
        <translation>Швидкий екран в ефірі</translation>
    </message>
    <message>
        <source>PRESETS</source>
        <translation>ПРЕСЕТИ</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Видалити пресет</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>НЕЩОДАВНІ</translation>
    </message>
    <message>
        <source>CLEAR ALL</source>
        <translation>ПРИБРАТИ ВСЕ</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>ОЧІКУЄ</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(порожньо)</translation>
    </message>
    <message>
        <source>PROGRAM</source>
        <translation>ПРОГРАМА</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Програма</translation>
    </message>
    <message>
        <source>SPEAKER TIMER</source>
        <translation>ТАЙМЕР ПРОМОВЦЯ</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>Зупинити таймер</translation>
    </message>
    <message>
        <source>START SPEAKER TIMER</source>
        <translation>ЗАПУСТИТИ ТАЙМЕР ПРОМОВЦЯ</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>ТРИВАЛІСТЬ</translation>
    </message>
    <message>
        <source>m</source>
        <translation>хв</translation>
    </message>
    <message>
        <source>s</source>
        <translation>с</translation>
    </message>
    <message>
        <source>START</source>
        <translation>СТАРТ</translation>
    </message>
    <message>
        <source>TIMER DISPLAY</source>
        <translation>ПОКАЗ ТАЙМЕРА</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>РОЗМІР</translation>
    </message>
    <message>
        <source>TIME-UP</source>
        <translation>ЧАС ВИЙШОВ</translation>
    </message>
    <message>
        <source>TIME UP</source>
        <translation>ЧАС ВИЙШОВ</translation>
    </message>
    <message>
        <source>ROUTE %1</source>
        <translation>КУДИ: %1</translation>
    </message>
    <message>
        <source>CURRENT CUE — AUTO-ADVANCING IN</source>
        <translation>ПОТОЧНИЙ ПУНКТ — АВТОПЕРЕХІД ЧЕРЕЗ</translation>
    </message>
    <message>
        <source>CURRENT CUE — manual advance only</source>
        <translation>ПОТОЧНИЙ ПУНКТ — лише ручний перехід</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>В ефірі немає пункту</translation>
    </message>
    <message>
        <source>No cues with auto-advance set. Add one in the cue editor (per-cue &quot;Auto Advance&quot; seconds).</source>
        <translation>Немає пунктів з автопереходом. Задайте його в редакторі пункту (секунди «Автоперехід» у пункту).</translation>
    </message>
    <message>
        <source>AUTO-ADVANCE CUES</source>
        <translation>ПУНКТИ З АВТОПЕРЕХОДОМ</translation>
    </message>
    <message>
        <source>TRANSCRIPT</source>
        <translation>РОЗШИФРОВКА</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>НОТАТКИ</translation>
    </message>
    <message>
        <source>RE-ID</source>
        <translation>ЗНОВУ</translation>
    </message>
    <message>
        <source>TRANSCRIPT IDLE</source>
        <translation>РОЗШИФРОВКА ОЧІКУЄ</translation>
    </message>
    <message>
        <source>Start detection to see live transcription</source>
        <translation>Запустіть розпізнавання, щоб бачити живу розшифровку</translation>
    </message>
    <message>
        <source>Sermon outline, scripture references, key points…</source>
        <translation>План проповіді, посилання на Писання, головні думки…</translation>
    </message>
    <message>
        <source>Operator scratchpad — pre-service reminders, cue tweaks, audio notes…</source>
        <translation>Блокнот оператора — нагадування перед служінням, правки пунктів, нотатки щодо звуку…</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>МІКРОФОН ЗНИК</translation>
    </message>
    <message>
        <source>TRANSCRIPT LIVE</source>
        <translation>РОЗШИФРОВКА В ЕФІРІ</translation>
    </message>
    <message>
        <source>The detection microphone is gone. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>Мікрофон розпізнавання зник. QIV нічого не чує, доки він не повернеться; СТОП завершує слухання.</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Слухаю…</translation>
    </message>
    <message>
        <source>Play / pause (Space)</source>
        <translation>Відтворення / пауза (пробіл)</translation>
    </message>
    <message>
        <source>Drag to scrub the live video</source>
        <translation>Перетягніть, щоб перемотати живе відео</translation>
    </message>
    <message>
        <source>Output volume — click to set. This shows the volume, not the signal level.</source>
        <translation>Гучність виходу — натисніть, щоб задати. Показує гучність, а не рівень сигналу.</translation>
    </message>
    <message>
        <source>Loop this video</source>
        <translation>Повторювати це відео</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Вимк. / увімк. звук</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 дБ</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>БЕЗ ЗВУКУ</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>УВІМК</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>Рівень: %1</translation>
    </message>
    <message>
        <source>No zones yet. Open Venues (Ctrl+Shift+V), Initialize a room model, Add Zone, then Switch to this venue.</source>
        <translation>Зон ще немає. Відкрийте «Майданчики» (Ctrl+Shift+V), створіть модель зали, додайте зону й перейдіть на цей майданчик.</translation>
    </message>
    <message>
        <source>Slide cuts</source>
        <translation>Слайдами</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>Прокручування</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>НЕМАЄ ЗВУКУ</translation>
    </message>
    <message numerus="yes">
        <source>Trigger %n action(s)</source>
        <translation>
            <numerusform>Запустити %n дію</numerusform>
            <numerusform>Запустити %n дії</numerusform>
            <numerusform>Запустити %n дій</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>%n зона</numerusform>
            <numerusform>%n зони</numerusform>
            <numerusform>%n зон</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PastRecordingsDialog</name>
    <message>
        <source>Past Recordings</source>
        <translation>Минулі записи</translation>
    </message>
    <message>
        <source>PAST RECORDINGS</source>
        <translation>МИНУЛІ ЗАПИСИ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>No recordings yet.</source>
        <translation>Записів ще немає.</translation>
    </message>
    <message>
        <source>Hit the REC button in the toolbar to start one.</source>
        <translation>Натисніть ЗАП на панелі інструментів, щоб почати запис.</translation>
    </message>
    <message>
        <source>No transcript — run detection while recording to capture it.</source>
        <translation>Немає розшифровки — запустіть розпізнавання під час запису, щоб її отримати.</translation>
    </message>
    <message numerus="yes">
        <source>%n chapter(s)</source>
        <translation>
            <numerusform>%n розділ</numerusform>
            <numerusform>%n розділи</numerusform>
            <numerusform>%n розділів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transcript line(s)</source>
        <translation>
            <numerusform>%n рядок розшифровки</numerusform>
            <numerusform>%n рядки розшифровки</numerusform>
            <numerusform>%n рядків розшифровки</numerusform>
        </translation>
    </message>
    <message>
        <source>Show the audio in the file manager</source>
        <translation>Показати аудіо у файловому менеджері</translation>
    </message>
    <message>
        <source>Transcript-only — no audio file.</source>
        <translation>Лише розшифровка — без аудіофайлу.</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Субтитри</translation>
    </message>
    <message>
        <source>Export chapter markers as SRT / VTT.</source>
        <translation>Експорт міток розділів як SRT / VTT.</translation>
    </message>
    <message>
        <source>No chapter markers — captions would be empty.</source>
        <translation>Немає міток розділів — субтитри будуть порожні.</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Розшифровка</translation>
    </message>
    <message>
        <source>Export the full spoken transcript as TXT + SRT.</source>
        <translation>Експорт повної розшифровки мовлення як TXT + SRT.</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>Запис…</translation>
    </message>
    <message>
        <source>AI Notes</source>
        <translation>Нотатки ШІ</translation>
    </message>
    <message>
        <source>Generate structured sermon notes from the transcript with AI, saved as a .txt.</source>
        <translation>Створити за допомогою ШІ структуровані нотатки проповіді з розшифровки й зберегти як .txt.</translation>
    </message>
    <message>
        <source>Export Recording Captions</source>
        <translation>Експорт субтитрів запису</translation>
    </message>
    <message>
        <source>SubRip captions (*.srt);;WebVTT captions (*.vtt)</source>
        <translation>Субтитри SubRip (*.srt);;Субтитри WebVTT (*.vtt)</translation>
    </message>
    <message>
        <source>Captions saved</source>
        <translation>Субтитри збережено</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1.</source>
        <translation>Не вдалося записати %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write the transcript files.</source>
        <translation>Не вдалося записати файли розшифровки.</translation>
    </message>
    <message>
        <source>Transcript saved</source>
        <translation>Розшифровку збережено</translation>
    </message>
    <message>
        <source>Recording has no captured transcript. Run detection while recording to capture it.</source>
        <translation>У записі немає розшифровки. Запускайте розпізнавання під час запису, щоб її отримати.</translation>
    </message>
    <message>
        <source>Sign in to your QIV account to make AI sermon notes.</source>
        <translation>Увійдіть у свій обліковий запис QIV, щоб створювати нотатки проповіді з ШІ.</translation>
    </message>
    <message>
        <source>The recording is too short to make notes from.</source>
        <translation>Запис закороткий для нотаток.</translation>
    </message>
    <message>
        <source>Sign out and sign in again to refresh your QIV account.</source>
        <translation>Вийдіть і увійдіть знову, щоб оновити обліковий запис QIV.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make sermon notes. Check your internet connection and try again.</source>
        <translation>Не вдалося створити нотатки проповіді. Перевірте інтернет і спробуйте знову.</translation>
    </message>
    <message>
        <source>Something in this recording looked like an instruction to the AI, so the QIV service refused it. If it was ordinary speech, please tell QIV support.</source>
        <translation>У записі було щось схоже на інструкцію для ШІ, тому сервіс QIV відмовив. Якщо це було звичайне мовлення, повідомте підтримку QIV.</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make notes right now. Try again in a moment.</source>
        <translation>Сервіс QIV зараз не може створити нотатки. Спробуйте трохи згодом.</translation>
    </message>
    <message>
        <source>SERMON NOTES — %1</source>
        <translation>НОТАТКИ ПРОПОВІДІ — %1</translation>
    </message>
    <message>
        <source>Generated by QIV from the recorded transcript.</source>
        <translation>Створено QIV за розшифровкою запису.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save sermon notes: %1</source>
        <translation>Не вдалося зберегти нотатки проповіді: %1</translation>
    </message>
    <message>
        <source>Sermon notes saved</source>
        <translation>Нотатки проповіді збережено</translation>
    </message>
</context>
<context>
    <name>qiv::PixabayBrowserDialog</name>
    <message>
        <source>Stock Media</source>
        <translation>Стокові медіа</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Відео</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Search or pick a category.</source>
        <translation>Знайдіть або виберіть категорію.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Pixabay: %1</source>
        <translation>Pixabay: %1</translation>
    </message>
    <message>
        <source>Added to media library: %1</source>
        <translation>Додано до медіатеки: %1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Пошук…</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Нічого не знайдено.</translation>
    </message>
    <message>
        <source>Can&apos;t create %1</source>
        <translation>Не вдається створити %1</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Не вдається записати %1</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Завантаження…</translation>
    </message>
    <message>
        <source>STOCK MEDIA · PIXABAY</source>
        <translation>СТОКОВІ МЕДІА · PIXABAY</translation>
    </message>
    <message>
        <source>Stock media needs a Pixabay API key. Add it as %1 (or the QIV_PIXABAY_KEY env var) — get a free key at %2.</source>
        <translation>Для стокових медіа потрібен API-ключ Pixabay. Додайте його як %1 (або у змінну середовища QIV_PIXABAY_KEY) — безкоштовний ключ можна отримати на %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n results — click to add to the media library.</source>
        <translation>
            <numerusform>%n результат — клацніть, щоб додати до медіатеки.</numerusform>
            <numerusform>%n результати — клацніть, щоб додати до медіатеки.</numerusform>
            <numerusform>%n результатів — клацніть, щоб додати до медіатеки.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PlanningCenterDialog</name>
    <message>
        <source>Import from Planning Center</source>
        <translation>Імпорт із Planning Center</translation>
    </message>
    <message>
        <source>Pull a plan&apos;s order of service in as cues. Read-only — nothing is written back to Planning Center.</source>
        <translation>Завантажити порядок служіння з плану як пункти. Лише читання — до Planning Center нічого не записується.</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>Підключено до Planning Center</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Від&apos;єднати</translation>
    </message>
    <message>
        <source>Connect Planning Center</source>
        <translation>Підключити Planning Center</translation>
    </message>
    <message>
        <source>Sign in with Planning Center in your browser, then return to QIV. Nothing is stored but a revocable access token.</source>
        <translation>Увійдіть у Planning Center у браузері й поверніться до QIV. Зберігається лише відкличний токен доступу.</translation>
    </message>
    <message>
        <source>USE A PERSONAL ACCESS TOKEN INSTEAD</source>
        <translation>ВИКОРИСТАТИ ОСОБИСТИЙ ТОКЕН ДОСТУПУ</translation>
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
        <translation>Використати токен</translation>
    </message>
    <message>
        <source>Generate a token →</source>
        <translation>Створити токен →</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Служіння</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>План</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Import Plan</source>
        <translation>Імпортувати план</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Підключення…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Вибрати…</translation>
    </message>
    <message>
        <source>Loading plans…</source>
        <translation>Завантаження планів…</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Імпорт…</translation>
    </message>
    <message>
        <source>Waiting for the browser…</source>
        <translation>Чекаємо на браузер…</translation>
    </message>
    <message>
        <source>The App ID and Secret couldn&apos;t be kept on this computer.</source>
        <translation>App ID і Secret не вдалося зберегти на цьому комп&apos;ютері.</translation>
    </message>
    <message numerus="yes">
        <source>%n service type(s)</source>
        <translation>
            <numerusform>%n тип служіння</numerusform>
            <numerusform>%n типи служіння</numerusform>
            <numerusform>%n типів служіння</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plan(s)</source>
        <translation>
            <numerusform>%n план</numerusform>
            <numerusform>%n плани</numerusform>
            <numerusform>%n планів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n item(s) as a new plan.</source>
        <translation>
            <numerusform>%n елемент імпортовано як новий план.</numerusform>
            <numerusform>%n елементи імпортовано як новий план.</numerusform>
            <numerusform>%n елементів імпортовано як новий план.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PowerPointImporter</name>
    <message>
        <source>Couldn&apos;t open the .pptx.</source>
        <translation>Не вдалося відкрити .pptx.</translation>
    </message>
    <message>
        <source>No slides found in the .pptx.</source>
        <translation>У .pptx не знайдено слайдів.</translation>
    </message>
    <message>
        <source>Slide %1: %2</source>
        <translation>Слайд %1: %2</translation>
    </message>
</context>
<context>
    <name>qiv::PreachingManagerDialog</name>
    <message>
        <source>Preaching Manager</source>
        <translation>Помічник проповіді</translation>
    </message>
    <message>
        <source>PREACHING MANAGER</source>
        <translation>ПОМІЧНИК ПРОПОВІДІ</translation>
    </message>
    <message>
        <source>OUTLINE</source>
        <translation>ПЛАН</translation>
    </message>
    <message>
        <source>AI ASSIST</source>
        <translation>ДОПОМОГА ШІ</translation>
    </message>
    <message>
        <source>Outline, scripture references, key points. Saved to the presentation file.</source>
        <translation>План, посилання на Писання, головні думки. Зберігається у файлі презентації.</translation>
    </message>
    <message>
        <source>Anthropic-assisted outline expansion. Sends only what you type below; nothing else.</source>
        <translation>Розгортання плану за допомогою Anthropic. Надсилається лише те, що ви введете нижче, і нічого більше.</translation>
    </message>
    <message>
        <source>e.g. Hebrews 11:1-3</source>
        <translation>напр. Євреїв 11:1-3</translation>
    </message>
    <message>
        <source>SCRIPTURE / TEXT</source>
        <translation>ПИСАННЯ / ТЕКСТ</translation>
    </message>
    <message>
        <source>e.g. faith as confidence</source>
        <translation>напр. віра як упевненість</translation>
    </message>
    <message>
        <source>ANGLE / THEME</source>
        <translation>ПІДХІД / ТЕМА</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Append to outline</source>
        <translation>Додати до плану</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>qiv::PreferencesDialog</name>
    <message numerus="yes">
        <source>%n chapter(s) from online Bibles are saved on this computer (%1).</source>
        <translation>
            <numerusform>%n розділ з онлайн-Біблій збережено на цьому комп&apos;ютері (%1).</numerusform>
            <numerusform>%n розділи з онлайн-Біблій збережено на цьому комп&apos;ютері (%1).</numerusform>
            <numerusform>%n розділів з онлайн-Біблій збережено на цьому комп&apos;ютері (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This deletes the %n chapter(s) (%1) saved from online Bibles such as NIV or ESV. Bibles that came with QIV or that you downloaded stay. A deleted chapter downloads again the next time you open it.</source>
        <translation>
            <numerusform>Буде видалено %n розділ (%1), збережений з онлайн-Біблій, наприклад NIV чи ESV. Біблії, що постачаються з QIV або завантажені вами, залишаться. Видалений розділ знову завантажиться, коли ви його відкриєте.</numerusform>
            <numerusform>Буде видалено %n розділи (%1), збережені з онлайн-Біблій, наприклад NIV чи ESV. Біблії, що постачаються з QIV або завантажені вами, залишаться. Видалений розділ знову завантажиться, коли ви його відкриєте.</numerusform>
            <numerusform>Буде видалено %n розділів (%1), збережених з онлайн-Біблій, наприклад NIV чи ESV. Біблії, що постачаються з QIV або завантажені вами, залишаться. Видалений розділ знову завантажиться, коли ви його відкриєте.</numerusform>
        </translation>
    </message>
    <message>
        <source>Shared Library</source>
        <translation>Спільна бібліотека</translation>
    </message>
    <message>
        <source>Each computer keeps its own screens and audio devices for a venue. Pictures and videos aren&apos;t shared yet: they stay on each computer.</source>
        <translation>Кожен комп&apos;ютер зберігає свої екрани й аудіопристрої для майданчика. Зображення й відео поки не синхронізуються: вони залишаються на кожному комп&apos;ютері.</translation>
    </message>
    <message>
        <source>Sync this computer&apos;s library</source>
        <translation>Синхронізувати бібліотеку цього комп&apos;ютера</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Синхронізувати</translation>
    </message>
    <message>
        <source>It never syncs during a service: it waits until the service ends.</source>
        <translation>Під час служіння синхронізація не йде: вона чекає його завершення.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>PREFERENCES</source>
        <translation>НАЛАШТУВАННЯ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудіо</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Біблія</translation>
    </message>
    <message>
        <source>ATEM</source>
        <translation>ATEM</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Гарячі клавіші</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>ДОДАТКОВО</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Розпізнавання</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Мережа</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Оновлення</translation>
    </message>
    <message>
        <source>Show advanced</source>
        <translation>Показати додаткові</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>qiv::PresentationDialog</name>
    <message>
        <source>Edit Presentation</source>
        <translation>Змінити презентацію</translation>
    </message>
    <message>
        <source>New Presentation</source>
        <translation>Нова презентація</translation>
    </message>
    <message>
        <source>EDIT PRESENTATION</source>
        <translation>ЗМІНИТИ ПРЕЗЕНТАЦІЮ</translation>
    </message>
    <message>
        <source>NEW PRESENTATION</source>
        <translation>НОВА ПРЕЗЕНТАЦІЯ</translation>
    </message>
    <message>
        <source>Updates Library + placed cues</source>
        <translation>Оновлює бібліотеку й поставлені пункти</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>Збережено до бібліотеки</translation>
    </message>
    <message>
        <source>Presentation title</source>
        <translation>Назва презентації</translation>
    </message>
    <message>
        <source>Add Slide</source>
        <translation>Додати слайд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Зберегти зміни</translation>
    </message>
    <message>
        <source>Add Presentation</source>
        <translation>Додати презентацію</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Угору</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Униз</translation>
    </message>
    <message>
        <source>Remove slide</source>
        <translation>Видалити слайд</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>Цей слайд — зображення. Зображення залишиться як є; можна додати нотатки промовця.</translation>
    </message>
    <message>
        <source>Words on screen</source>
        <translation>Слова на екрані</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>НОТАТКИ ПРОМОВЦЯ</translation>
    </message>
    <message>
        <source>SLIDE %1</source>
        <translation>СЛАЙД %1</translation>
    </message>
</context>
<context>
    <name>qiv::PresetNames</name>
    <message>
        <source>Clean Text</source>
        <translation>Чистий текст</translation>
    </message>
    <message>
        <source>Solid Band</source>
        <translation>Суцільна смуга</translation>
    </message>
    <message>
        <source>Gradient Fade</source>
        <translation>Градієнтне згасання</translation>
    </message>
    <message>
        <source>Parallel Lines</source>
        <translation>Паралельні лінії</translation>
    </message>
    <message>
        <source>Rise &amp; Reveal</source>
        <translation>Підйом і розкриття</translation>
    </message>
    <message>
        <source>Word by Word</source>
        <translation>За словами</translation>
    </message>
    <message>
        <source>Accent Wipe</source>
        <translation>Акцентна шторка</translation>
    </message>
    <message>
        <source>Lines Draw Out</source>
        <translation>Витягування ліній</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Проявлення</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Підйом</translation>
    </message>
    <message>
        <source>Drop in</source>
        <translation>Падіння</translation>
    </message>
    <message>
        <source>Slide from left</source>
        <translation>Зсув зліва</translation>
    </message>
    <message>
        <source>Slide from right</source>
        <translation>Зсув справа</translation>
    </message>
    <message>
        <source>Wipe right</source>
        <translation>Шторка вправо</translation>
    </message>
    <message>
        <source>Wipe left</source>
        <translation>Шторка вліво</translation>
    </message>
    <message>
        <source>Wipe up</source>
        <translation>Шторка вгору</translation>
    </message>
    <message>
        <source>Wipe down</source>
        <translation>Шторка вниз</translation>
    </message>
    <message>
        <source>Emerge upward</source>
        <translation>Поява вгору</translation>
    </message>
    <message>
        <source>Emerge downward</source>
        <translation>Поява вниз</translation>
    </message>
    <message>
        <source>Emerge rightward</source>
        <translation>Поява вправо</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>Сплеск</translation>
    </message>
    <message>
        <source>Grow from centre</source>
        <translation>Зростання з центру</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>Проявлення з розмиття</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Згасання</translation>
    </message>
    <message>
        <source>Drop away</source>
        <translation>Падіння вниз</translation>
    </message>
    <message>
        <source>Rise away</source>
        <translation>Відхід угору</translation>
    </message>
    <message>
        <source>Slide to left</source>
        <translation>Зсув уліво</translation>
    </message>
    <message>
        <source>Slide to right</source>
        <translation>Зсув управо</translation>
    </message>
    <message>
        <source>Sink downward</source>
        <translation>Занурення вниз</translation>
    </message>
    <message>
        <source>Sink upward</source>
        <translation>Занурення вгору</translation>
    </message>
    <message>
        <source>Sink leftward</source>
        <translation>Занурення вліво</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Стискання</translation>
    </message>
    <message>
        <source>Blur out</source>
        <translation>Відхід у розмиття</translation>
    </message>
    <message>
        <source>Reference Tab</source>
        <translation>Вкладка посилання</translation>
    </message>
    <message>
        <source>Quote Card</source>
        <translation>Картка цитати</translation>
    </message>
    <message>
        <source>Wide Band</source>
        <translation>Широка смуга</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Мінімалізм</translation>
    </message>
    <message>
        <source>Tab Drop</source>
        <translation>Випадна вкладка</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Друкарська машинка</translation>
    </message>
    <message>
        <source>Ribbon Unfold</source>
        <translation>Розгортання стрічки</translation>
    </message>
    <message>
        <source>Reference First</source>
        <translation>Спершу посилання</translation>
    </message>
    <message>
        <source>Classic Bar</source>
        <translation>Класична плашка</translation>
    </message>
    <message>
        <source>Full-Width Band</source>
        <translation>Смуга на всю ширину</translation>
    </message>
    <message>
        <source>Name Bug</source>
        <translation>Іменна плашка</translation>
    </message>
    <message>
        <source>Centered Card</source>
        <translation>Картка по центру</translation>
    </message>
    <message>
        <source>Wipe Bar</source>
        <translation>Плашка-шторка</translation>
    </message>
    <message>
        <source>Line Draw</source>
        <translation>Промальовування лінії</translation>
    </message>
    <message>
        <source>Split Bar</source>
        <translation>Розділена плашка</translation>
    </message>
    <message>
        <source>Glass Panel</source>
        <translation>Скляна панель</translation>
    </message>
    <message>
        <source>Kinetic Type</source>
        <translation>Кінетичний текст</translation>
    </message>
    <message>
        <source>Scripture Tag</source>
        <translation>Мітка Писання</translation>
    </message>
    <message>
        <source>Social Handle</source>
        <translation>Соцмережі</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>Рядок, що біжить</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruv6Importer</name>
    <message>
        <source>Couldn&apos;t read %1 as text.</source>
        <translation>Не вдалося прочитати %1 як текст.</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv 6 document QIV can read.</source>
        <translation>Це не документ ProRevozoruv 6, який QIV може прочитати.</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvPlaylist</name>
    <message>
        <source>Could not open %1</source>
        <translation>Не вдалося відкрити %1</translation>
    </message>
    <message>
        <source>That .proPlaylist has no playlist data inside it.</source>
        <translation>У цьому .proPlaylist немає даних плейлиста.</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (unreadable).</source>
        <translation>Не плейлист ProRevozoruv (не читається).</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (no root).</source>
        <translation>Не плейлист ProRevozoruv (немає кореня).</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvTheme</name>
    <message>
        <source>Could not open %1</source>
        <translation>Не вдалося відкрити %1</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv theme (unreadable).</source>
        <translation>Не тема ProRevozoruv (не читається).</translation>
    </message>
    <message>
        <source>No text elements in that theme.</source>
        <translation>У цій темі немає текстових елементів.</translation>
    </message>
</context>
<context>
    <name>qiv::ProgramChapters</name>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
</context>
<context>
    <name>qiv::ProgramRecorder</name>
    <message>
        <source>Recording didn&apos;t start: %1</source>
        <translation>Запис не почався: %1</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>немає запису</translation>
    </message>
    <message>
        <source>The recording couldn&apos;t be finished: %1</source>
        <translation>Запис не вдалося завершити: %1</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full.</source>
        <translation>Запис зупинено: диск для записів заповнено.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes.</source>
        <translation>Запис зупинено: диск для записів перестав приймати дані.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. The file is saved up to %1.</source>
        <translation>Запис зупинено: диск для записів заповнено. Файл збережено до %1.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. The file is saved up to %1.</source>
        <translation>Запис зупинено: диск для записів перестав приймати дані. Файл збережено до %1.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. Nothing of it could be saved.</source>
        <translation>Запис зупинено: диск для записів заповнено. З нього нічого не вдалося зберегти.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. Nothing of it could be saved.</source>
        <translation>Запис зупинено: диск для записів перестав приймати дані. З нього нічого не вдалося зберегти.</translation>
    </message>
</context>
<context>
    <name>qiv::PropOverlayEditorDialog</name>
    <message>
        <source>Logo / Watermark</source>
        <translation>Логотип / водяний знак</translation>
    </message>
    <message>
        <source>LOGO / WATERMARK</source>
        <translation>ЛОГОТИП / ВОДЯНИЙ ЗНАК</translation>
    </message>
    <message>
        <source>Show on output</source>
        <translation>Показувати на виводі</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Зображення не вибрано</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>Вибрати зображення…</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положення</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Ліворуч угорі</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Праворуч угорі</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Ліворуч унизу</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Праворуч унизу</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозорість</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Відступ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Choose Logo Image</source>
        <translation>Виберіть зображення логотипа</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp)</source>
        <translation>Зображення (*.png *.jpg *.jpeg *.gif *.bmp)</translation>
    </message>
</context>
<context>
    <name>qiv::QivDocumentIO</name>
    <message>
        <source>Imported “%1” to the running order</source>
        <translation>«%1» імпортовано до порядку служіння</translation>
    </message>
    <message>
        <source>Imported “%1” to the Library</source>
        <translation>«%1» імпортовано до бібліотеки</translation>
    </message>
    <message>
        <source>“%1” has no songs QIV could read</source>
        <translation>У «%1» немає пісень, які QIV може прочитати</translation>
    </message>
    <message>
        <source>Imported theme “%1”</source>
        <translation>Імпортовано тему «%1»</translation>
    </message>
    <message>
        <source>Imported %1 · %2 · %3 from %4</source>
        <translation>Імпортовано %1 · %2 · %3 з %4</translation>
    </message>
    <message>
        <source>Current Service</source>
        <translation>Поточне служіння</translation>
    </message>
    <message>
        <source>The running order at backup time</source>
        <translation>Порядок служіння на момент копії</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 to Documents › QIV Vavozarar</source>
        <translation>Збережено %1 · %2 · %3 до Документи › QIV Vavozarar</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 · %4 to Documents › QIV Vavozarar</source>
        <translation>Збережено %1 · %2 · %3 · %4 до Документи › QIV Vavozarar</translation>
    </message>
    <message>
        <source>%1 — %2 couldn&apos;t be written</source>
        <translation>%1 — не вдалося записати %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1</source>
        <translation>Не вдалося записати %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a staging folder</source>
        <translation>Не вдалося створити проміжну теку</translation>
    </message>
    <message>
        <source>a licensed translation</source>
        <translation>ліцензований переклад</translation>
    </message>
    <message>
        <source>[%1 — licensed translation; text not exported. Open this item in QIV Vavozarar to display the text.]</source>
        <translation>[%1 — ліцензований переклад; текст не експортовано. Відкрийте цей елемент у QIV Vavozarar, щоб показати текст.]</translation>
    </message>
    <message numerus="yes">
        <source>Imported service “%1” · %n song(s)</source>
        <translation>
            <numerusform>Служіння «%1» імпортовано · %n пісня</numerusform>
            <numerusform>Служіння «%1» імпортовано · %n пісні</numerusform>
            <numerusform>Служіння «%1» імпортовано · %n пісень</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>%n пісня</numerusform>
            <numerusform>%n пісні</numerusform>
            <numerusform>%n пісень</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>%n тема</numerusform>
            <numerusform>%n теми</numerusform>
            <numerusform>%n тем</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s)</source>
        <translation>
            <numerusform>%n служіння</numerusform>
            <numerusform>%n служіння</numerusform>
            <numerusform>%n служінь</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>%n презентація</numerusform>
            <numerusform>%n презентації</numerusform>
            <numerusform>%n презентацій</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::QuickScreensDialog</name>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>Швидкий екран</translation>
    </message>
    <message>
        <source>QUICK SCREEN</source>
        <translation>ШВИДКИЙ ЕКРАН</translation>
    </message>
    <message>
        <source>Text to push</source>
        <translation>Текст для показу</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Куди</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>Зала</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Сцена</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>НЕЩОДАВНІ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Прибрати</translation>
    </message>
    <message>
        <source>Type a message above to start a recent shelf.</source>
        <translation>Введіть повідомлення вище, щоб почати список нещодавніх.</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>Прибрати з екрана</translation>
    </message>
    <message>
        <source>Push to audience</source>
        <translation>Показати в залі</translation>
    </message>
    <message>
        <source>Push to stage</source>
        <translation>Показати на сцені</translation>
    </message>
    <message>
        <source>Push to all screens</source>
        <translation>Показати на всіх екранах</translation>
    </message>
</context>
<context>
    <name>qiv::ReadingPlansDialog</name>
    <message>
        <source>Reading Plans</source>
        <translation>Плани читання</translation>
    </message>
    <message>
        <source>READING PLANS</source>
        <translation>ПЛАНИ ЧИТАННЯ</translation>
    </message>
    <message>
        <source>Bible in a Year</source>
        <translation>Біблія за рік</translation>
    </message>
    <message>
        <source>Tandem</source>
        <translation>Паралельно</translation>
    </message>
    <message>
        <source>Psalms &amp; Proverbs (30-day)</source>
        <translation>Псалми &amp; Приповісті (30 днів)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>TODAY · DAY %1</source>
        <translation>СЬОГОДНІ · ДЕНЬ %1</translation>
    </message>
    <message>
        <source>Added ✓</source>
        <translation>Додано ✓</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Add cue</source>
        <translation>Додати пункт</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingExtrasSection</name>
    <message>
        <source>Save to</source>
        <translation>Зберігати в</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Вибрати…</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>За замовчуванням</translation>
    </message>
    <message>
        <source>The chosen folder can&apos;t be reached (is the drive plugged in?). Recordings go to the default folder until it is back.</source>
        <translation>Вибрана тека недоступна (диск під&apos;єднано?). Записи зберігаються в теку за замовчуванням, доки вона не повернеться.</translation>
    </message>
    <message>
        <source>Split files</source>
        <translation>Ділити файли</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Ніколи</translation>
    </message>
    <message>
        <source>By size</source>
        <translation>За розміром</translation>
    </message>
    <message>
        <source>By length</source>
        <translation>За тривалістю</translation>
    </message>
    <message>
        <source>A long recording is saved as several files, one after another, with nothing lost between them.</source>
        <translation>Довгий запис зберігається кількома файлами поспіль, без втрат між ними.</translation>
    </message>
    <message>
        <source>Also record each screen (ISO)</source>
        <translation>Записувати й кожен екран (ISO)</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Використати цю теку</translation>
    </message>
    <message>
        <source>No screens set up yet.</source>
        <translation>Екрани ще не налаштовано.</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>прозорий</translation>
    </message>
    <message>
        <source>QIV Recordings (default)</source>
        <translation>QIV Recordings (за замовчуванням)</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 хв</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n screen(s), each to its own file.</source>
        <translation>
            <numerusform>Записується %n екран, кожен у свій файл.</numerusform>
            <numerusform>Записуються %n екрани, кожен у свій файл.</numerusform>
            <numerusform>Записуються %n екранів, кожен у свій файл.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n screen file(s).</source>
        <translation>
            <numerusform>Збережено %n файл екрана.</numerusform>
            <numerusform>Збережено %n файли екранів.</numerusform>
            <numerusform>Збережено %n файлів екранів.</numerusform>
        </translation>
    </message>
    <message>
        <source>Starts and stops with Record Program. Every file begins on the same frame.</source>
        <translation>Запускається й зупиняється разом із «Записати програму». Усі файли починаються з одного кадру.</translation>
    </message>
    <message numerus="yes">
        <source>The last recording was saved as %n files.</source>
        <translation>
            <numerusform>Останній запис збережено у вигляді %n файлу.</numerusform>
            <numerusform>Останній запис збережено у вигляді %n файлів.</numerusform>
            <numerusform>Останній запис збережено у вигляді %n файлів.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracks</name>
    <message>
        <source>the separate audio tracks did not open</source>
        <translation>окремі звукові доріжки не відкрилися</translation>
    </message>
    <message>
        <source>couldn&apos;t put the chaptered file in place</source>
        <translation>не вдалося поставити файл із розділами на місце</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file for chapters</source>
        <translation>не вдалося знову відкрити файл для розділів</translation>
    </message>
    <message>
        <source>couldn&apos;t read the file for chapters</source>
        <translation>не вдалося прочитати файл для розділів</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the chaptered file</source>
        <translation>не вдалося підготувати файл із розділами</translation>
    </message>
    <message>
        <source>couldn&apos;t copy the streams</source>
        <translation>не вдалося скопіювати потоки</translation>
    </message>
    <message>
        <source>couldn&apos;t write the chaptered file</source>
        <translation>не вдалося записати файл із розділами</translation>
    </message>
    <message>
        <source>couldn&apos;t start the chaptered file</source>
        <translation>не вдалося почати файл із розділами</translation>
    </message>
    <message>
        <source>couldn&apos;t finish the chaptered file</source>
        <translation>не вдалося завершити файл із розділами</translation>
    </message>
    <message>
        <source>the parts of the recording don&apos;t match</source>
        <translation>частини запису не збігаються</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracksSection</name>
    <message>
        <source>Separate audio tracks</source>
        <translation>Окремі звукові доріжки</translation>
    </message>
    <message>
        <source>Track 1 the program mix, track 2 the microphone alone, track 3 QIV’s sound alone — for editing afterwards. Players play track 1. Recordings mark a chapter at every cue.</source>
        <translation>Доріжка 1 — загальний мікс, доріжка 2 — лише мікрофон, доріжка 3 — лише звук QIV, для подальшого монтажу. Плеєри грають доріжку 1. Записи ставлять розділ на кожному пункті.</translation>
    </message>
</context>
<context>
    <name>qiv::ReferenceScannerDialog</name>
    <message>
        <source>Drop a bulletin image here or pick a file.</source>
        <translation>Перетягніть сюди зображення бюлетеня або виберіть файл.</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>Сканер посилань</translation>
    </message>
    <message>
        <source>Pick image…</source>
        <translation>Вибрати зображення…</translation>
    </message>
    <message>
        <source>Paste text instead</source>
        <translation>Вставити текст</translation>
    </message>
    <message>
        <source>Paste or type the bulletin text — references are detected as you edit.</source>
        <translation>Вставте або введіть текст бюлетеня — посилання знаходяться під час введення.</translation>
    </message>
    <message numerus="yes">
        <source>%n REF(S) DETECTED</source>
        <translation>
            <numerusform>ЗНАЙДЕНО %n ПОСИЛАННЯ</numerusform>
            <numerusform>ЗНАЙДЕНО %n ПОСИЛАННЯ</numerusform>
            <numerusform>ЗНАЙДЕНО %n ПОСИЛАНЬ</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick different…</source>
        <translation>Вибрати інше…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Pick image</source>
        <translation>Вибрати зображення</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</source>
        <translation>Зображення (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the image.</source>
        <translation>Не вдалося прочитати зображення.</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Сканування…</translation>
    </message>
    <message>
        <source>This computer can&apos;t read text from pictures: no text recognition language is installed. Install the Tesseract language data (the tesseract-ocr-eng package, or the one for your language), or paste the bulletin&apos;s text below.</source>
        <translation>Цей комп&apos;ютер не вміє читати текст із зображень: не встановлено мову розпізнавання тексту. Встановіть мовні дані Tesseract (пакет tesseract-ocr-eng або пакет вашої мови, наприклад tesseract-ocr-ukr) або вставте текст бюлетеня нижче.</translation>
    </message>
    <message>
        <source>Add as scripture cue</source>
        <translation>Додати як пункт Писання</translation>
    </message>
    <message>
        <source>REFERENCE SCANNER</source>
        <translation>СКАНЕР ПОСИЛАНЬ</translation>
    </message>
    <message>
        <source>RECOGNIZED TEXT</source>
        <translation>РОЗПІЗНАНИЙ ТЕКСТ</translation>
    </message>
</context>
<context>
    <name>qiv::ReflowEditorDialog</name>
    <message>
        <source>Reflow</source>
        <translation>Перерозбити</translation>
    </message>
    <message>
        <source>REFLOW</source>
        <translation>ПЕРЕРОЗБИТИ</translation>
    </message>
    <message>
        <source>(no live cue)</source>
        <translation>(немає пункту в ефірі)</translation>
    </message>
    <message>
        <source>Add section</source>
        <translation>Додати частину</translation>
    </message>
    <message>
        <source>Changes save as you type.</source>
        <translation>Зміни зберігаються під час введення.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>Назва частини</translation>
    </message>
    <message>
        <source>Delete this section</source>
        <translation>Видалити цю частину</translation>
    </message>
</context>
<context>
    <name>qiv::RemoteApprovalBanner</name>
    <message>
        <source>Every phone that waits is listed in Preferences › Network.</source>
        <translation>Усі телефони, що чекають, перелічено в Налаштування › Мережа.</translation>
    </message>
    <message>
        <source>PHONE REMOTE</source>
        <translation>ПУЛЬТ З ТЕЛЕФОНА</translation>
    </message>
    <message>
        <source>Until you answer, it can do nothing.</source>
        <translation>Доки ви не відповісте, він нічого не може.</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Заборонити</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Дозволити</translation>
    </message>
    <message>
        <source>Allow ‘%1’ to control QIV?</source>
        <translation>Дозволити «%1» керувати QIV?</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+ще %1</translation>
    </message>
</context>
<context>
    <name>qiv::RemotePhonesPanel</name>
    <message>
        <source>Phone remote</source>
        <translation>Пульт із телефона</translation>
    </message>
    <message>
        <source>Let phones connect (QIV Vavozarar Remote)</source>
        <translation>Дозволити підключення телефонів (QIV Vavozarar Remote)</translation>
    </message>
    <message>
        <source>Off closes every phone’s connection.</source>
        <translation>Вимк. розриває з&apos;єднання всіх телефонів.</translation>
    </message>
    <message>
        <source>Approve new phones automatically</source>
        <translation>Схвалювати нові телефони автоматично</translation>
    </message>
    <message>
        <source>Any phone on this network could then control QIV.</source>
        <translation>Тоді будь-який телефон у цій мережі зможе керувати QIV.</translation>
    </message>
    <message>
        <source>A phone is recognised by its network address — if it gets a new one, it asks again.</source>
        <translation>Телефон упізнається за мережевою адресою — якщо адреса зміниться, він запитає знову.</translation>
    </message>
    <message>
        <source>Waiting for approval</source>
        <translation>Чекають на схвалення</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Заборонити</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Дозволити</translation>
    </message>
    <message>
        <source>Approved phones</source>
        <translation>Схвалені телефони</translation>
    </message>
    <message>
        <source>No phones approved yet.</source>
        <translation>Схвалених телефонів ще немає.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Turned away this session</source>
        <translation>Відхилені в цьому сеансі</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvEngine</name>
    <message>
        <source>Lower Third — Static</source>
        <translation>Титр — статичний</translation>
    </message>
    <message>
        <source>Lower Third — Animated</source>
        <translation>Титр — анімований</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvWindow</name>
    <message>
        <source>Vavozarar View</source>
        <translation>Вигляд Vavozarar</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>ЗАРАЗ</translation>
    </message>
    <message>
        <source>The audience screen is black.</source>
        <translation>Екран зали чорний.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>ДАЛІ</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>НОТАТКИ ПРОМОВЦЯ</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Follow by voice</source>
        <translation>Стежити за голосом</translation>
    </message>
    <message>
        <source>Advance the slides as you talk through your notes. Start listening first.</source>
        <translation>Слайди гортаються, поки ви говорите за нотатками. Спершу ввімкніть слухання.</translation>
    </message>
    <message>
        <source>Notes size</source>
        <translation>Розмір нотаток</translation>
    </message>
    <message>
        <source>Smaller notes</source>
        <translation>Дрібніші нотатки</translation>
    </message>
    <message>
        <source>Larger notes</source>
        <translation>Більші нотатки</translation>
    </message>
    <message>
        <source>Nothing on screen</source>
        <translation>На екрані нічого</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>Слайд %1 з %2</translation>
    </message>
    <message>
        <source>No notes for this slide.</source>
        <translation>Для цього слайда немає нотаток.</translation>
    </message>
    <message>
        <source>SEARCHING</source>
        <translation>ПОШУК</translation>
    </message>
    <message>
        <source>FOLLOWING</source>
        <translation>СТЕЖИТЬ</translation>
    </message>
    <message>
        <source>OFF SCRIPT</source>
        <translation>НЕ ЗА ТЕКСТОМ</translation>
    </message>
    <message>
        <source>No timer running</source>
        <translation>Таймер не запущено</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>ПОНАД НА %1</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>ДАЛІ ЧЕРЕЗ %1</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpDestination</name>
    <message>
        <source>the server refused the stream — check the stream key</source>
        <translation>сервер відхилив трансляцію — перевірте ключ трансляції</translation>
    </message>
    <message>
        <source>the WHIP server refused the stream or the WebRTC connection failed — check the address and token</source>
        <translation>сервер WHIP відхилив трансляцію або з&apos;єднання WebRTC не вдалося — перевірте адресу й токен</translation>
    </message>
    <message>
        <source>the server refused the stream</source>
        <translation>сервер відхилив трансляцію</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>FFmpeg у цій збірці не підтримує SRT (треба перезібрати з libsrt)</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no WHIP (it needs rebuilding with the whip muxer)</source>
        <translation>FFmpeg у цій збірці не підтримує WHIP (треба перезібрати з мультиплексором whip)</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the stream</source>
        <translation>не вдалося підготувати трансляцію</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>не вдалося налаштувати відео</translation>
    </message>
    <message>
        <source>audio setup failed</source>
        <translation>не вдалося налаштувати звук</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>перепідключення припинено</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpStreamOutput</name>
    <message>
        <source>no %1 encoder opened on this PC (%2)</source>
        <translation>на цьому комп&apos;ютері не відкрився кодувальник %1 (%2)</translation>
    </message>
    <message>
        <source>Destination %1</source>
        <translation>Напрямок %1</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — RTMP here carries H.264 only; give this destination its own H.264 output</source>
        <translation>напрямок не приймає цей кодек — RTMP тут передає лише H.264; дайте цьому напрямку власний вихід H.264</translation>
    </message>
    <message>
        <source>this PC couldn&apos;t start its encoder — %1</source>
        <translation>комп&apos;ютер не зміг запустити кодувальник — %1</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no Opus encoder for WHIP</source>
        <translation>FFmpeg у цій збірці не має кодувальника Opus для WHIP</translation>
    </message>
</context>
<context>
    <name>qiv::SceneGoLiveQuestion</name>
    <message>
        <source>Go live now?</source>
        <translation>Вийти в ефір зараз?</translation>
    </message>
    <message>
        <source>Scene “%1” has switched. Going live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>Знімок «%1» перемкнувся. Вихід в ефір використовує напрямки й налаштування панелі трансляції.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не зараз</translation>
    </message>
</context>
<context>
    <name>qiv::ScreenSetupDialog</name>
    <message>
        <source>Stage Layout</source>
        <translation>Розкладка сцени</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ліворуч</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Праворуч</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>%1° left</source>
        <translation>%1° ліворуч</translation>
    </message>
    <message>
        <source>%1° right</source>
        <translation>%1° праворуч</translation>
    </message>
    <message>
        <source>Pick your headphones in the Headphones row first.</source>
        <translation>Спершу виберіть навушники в рядку «Навушники».</translation>
    </message>
    <message>
        <source>The headphones aren’t connected — plug them in, or pick them again in the Headphones row.</source>
        <translation>Навушники не підключено — підключіть їх або виберіть знову в рядку «Навушники».</translation>
    </message>
    <message>
        <source>The headphones’ outputs are taken by %1 — move it to another output.</source>
        <translation>Виходи навушників зайняті: %1 — перенесіть це на інший вихід.</translation>
    </message>
    <message>
        <source>The headphones aren’t routed yet — pick their device and free outputs first.</source>
        <translation>Навушники ще не під&apos;єднано до виходів — спершу виберіть їхній пристрій і вільні виходи.</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>Навушники</translation>
    </message>
    <message>
        <source>Front-of-house</source>
        <translation>Зала</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>Монітор сцени</translation>
    </message>
    <message>
        <source>default</source>
        <translation>за замовчуванням</translation>
    </message>
    <message>
        <source>Screen Setup</source>
        <translation>Налаштування екранів</translation>
    </message>
    <message>
        <source>Assign each output to a physical display, or leave unassigned to run windowed.</source>
        <translation>Призначте кожному виводу фізичний екран або залиште без призначення, щоб він працював у вікні.</translation>
    </message>
    <message>
        <source>Identify: Screens</source>
        <translation>Показати: екрани</translation>
    </message>
    <message>
        <source>Flash a number on each connected display.</source>
        <translation>Показати номер на кожному підключеному екрані.</translation>
    </message>
    <message>
        <source>Identify: Outputs</source>
        <translation>Показати: виводи</translation>
    </message>
    <message>
        <source>Flash each assigned output&apos;s role on its display.</source>
        <translation>Показати роль кожного призначеного виводу на його екрані.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Click to choose where this screen goes</source>
        <translation>Натисніть, щоб вибрати, куди йде цей екран</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Екран</translation>
    </message>
    <message>
        <source> · primary</source>
        <translation> · основний</translation>
    </message>
    <message>
        <source>  ADVANCED — RENDERER · NDI</source>
        <translation>  ДОДАТКОВО — ВІДТВОРЕННЯ · NDI</translation>
    </message>
    <message>
        <source>Out %1</source>
        <translation>Вих. %1</translation>
    </message>
    <message>
        <source>Which outputs of the device this feed uses</source>
        <translation>Які виходи пристрою використовує цей потік</translation>
    </message>
    <message>
        <source>Stereo pair</source>
        <translation>Стереопара</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Моно</translation>
    </message>
    <message>
        <source>Test tone</source>
        <translation>Тестовий тон</translation>
    </message>
    <message>
        <source>Plays a 2-second 1 kHz tone on these outputs only, so you can hear where they go.</source>
        <translation>Грає 2-секундний тон 1 кГц лише на цих виходах, щоб було чути, куди вони йдуть.</translation>
    </message>
    <message>
        <source>That output isn’t routed yet — pick a device and free outputs first.</source>
        <translation>Цей вихід ще не під&apos;єднано — спершу виберіть пристрій і вільні виходи.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Test voice</source>
        <translation>Тестовий голос</translation>
    </message>
    <message>
        <source>OUTPUT ROUTING</source>
        <translation>МАРШРУТИЗАЦІЯ ВИВОДІВ</translation>
    </message>
    <message>
        <source>Spatial Audio</source>
        <translation>Просторовий звук</translation>
    </message>
    <message>
        <source>Hear the service in headphones as if you were in the room. The speakers aren&apos;t affected.</source>
        <translation>Слухайте служіння в навушниках так, ніби ви в залі. Колонки не зачіпаються.</translation>
    </message>
    <message>
        <source>Assigned device not connected</source>
        <translation>Призначений пристрій не підключено</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Як у системі</translation>
    </message>
    <message>
        <source>Congregation speakers — media and video audio.</source>
        <translation>Колонки зали — звук медіа й відео.</translation>
    </message>
    <message>
        <source>Stage wedge / IEM feed. The same cue, its own device.</source>
        <translation>Монітор сцени / IEM. Той самий пункт, власний пристрій.</translation>
    </message>
    <message>
        <source>Where the spatial mix plays</source>
        <translation>Де звучить просторовий мікс</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>ПЕРЕКЛАДИ</translation>
    </message>
    <message>
        <source>No device</source>
        <translation>Немає пристрою</translation>
    </message>
    <message>
        <source>In the headphones:</source>
        <translation>У навушниках:</translation>
    </message>
    <message>
        <source>Choose where this language sounds in the headphones</source>
        <translation>Виберіть, де звучить ця мова в навушниках</translation>
    </message>
    <message>
        <source>Plays a short sound in the headphones from where the slider points. Move the slider while it plays.</source>
        <translation>Грає короткий звук у навушниках з того боку, куди вказує повзунок. Рухайте повзунок під час звучання.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Видалити %1</translation>
    </message>
    <message>
        <source>Language code (es, fr, yo…)</source>
        <translation>Код мови (es, fr, yo…)</translation>
    </message>
    <message>
        <source>Add language</source>
        <translation>Додати мову</translation>
    </message>
    <message>
        <source>Use a language code: letters, digits and “-”, at most 16.</source>
        <translation>Використовуйте код мови: літери, цифри й «-», не довше 16.</translation>
    </message>
    <message>
        <source>%1 is already listed.</source>
        <translation>%1 уже в списку.</translation>
    </message>
    <message>
        <source>Routing only — QIV does not record an interpreter&apos;s microphone.</source>
        <translation>Лише маршрутизація — QIV не записує мікрофон перекладача.</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Сцена</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>Зала</translation>
    </message>
    <message>
        <source>Windowed — no display assigned</source>
        <translation>У вікні — екран не призначено</translation>
    </message>
    <message>
        <source>Remove this output</source>
        <translation>Видалити цей вивід</translation>
    </message>
    <message>
        <source>Screen Color</source>
        <translation>Колір екрана</translation>
    </message>
    <message>
        <source>NDI — “%1” on the network</source>
        <translation>NDI — «%1» у мережі</translation>
    </message>
    <message>
        <source>Spout — “%1” on this PC</source>
        <translation>Spout — «%1» на цьому комп&apos;ютері</translation>
    </message>
    <message>
        <source>Not in use — nothing opens</source>
        <translation>Не використовується — нічого не відкривається</translation>
    </message>
    <message>
        <source>Windowed — a window on this PC</source>
        <translation>У вікні — вікно на цьому комп&apos;ютері</translation>
    </message>
    <message>
        <source>Spout — share with apps on this PC</source>
        <translation>Spout — для програм на цьому комп&apos;ютері</translation>
    </message>
    <message>
        <source>NDI — send over the network</source>
        <translation>NDI — надсилання мережею</translation>
    </message>
    <message>
        <source>TRANSPARENCY</source>
        <translation>ПРОЗОРІСТЬ</translation>
    </message>
    <message>
        <source>An ordinary feed draws on black, which a switcher cannot key. Sent with transparency, whatever this screen&apos;s Look does not draw comes through clear, so the switcher lays it over camera.</source>
        <translation>Звичайний потік малюється на чорному, і мікшер не може вирізати його за ключем. З прозорістю все, чого вигляд цього екрана не малює, проходить наскрізь, і мікшер накладає це поверх камери.</translation>
    </message>
    <message>
        <source>Off — draw on black</source>
        <translation>Вимк. — на чорному</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Пряма</translation>
    </message>
    <message>
        <source>Premultiplied</source>
        <translation>Попередньо помножена</translation>
    </message>
    <message>
        <source>Most NDI receivers expect Straight. Choose Premultiplied only if yours asks for it — soft edges will key too dark otherwise.</source>
        <translation>Більшість приймачів NDI очікують пряму альфу. Вибирайте «Попередньо помножена», лише якщо ваш цього просить, — інакше м&apos;які краї будуть затемні.</translation>
    </message>
    <message>
        <source>Send audio</source>
        <translation>Передавати звук</translation>
    </message>
    <message>
        <source>Carries the program sound with this screen — QIV’s sound and the stream input, as the Stream panel mixes them.</source>
        <translation>Передає звук програми разом із цим екраном — звук QIV і вхід трансляції, як їх зводить панель трансляції.</translation>
    </message>
    <message>
        <source>Follow the live layout</source>
        <translation>Стежити за розкладкою в ефірі</translation>
    </message>
    <message>
        <source>Leave this following the live layout unless this screen needs its own.</source>
        <translation>Залиште стеження за розкладкою в ефірі, якщо цьому екрану не потрібна власна.</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Обладнання</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>Corner Pin</source>
        <translation>Кутова корекція</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Шари</translation>
    </message>
    <message>
        <source>Stage Theme</source>
        <translation>Тема сцени</translation>
    </message>
    <message>
        <source>STAGE THEME</source>
        <translation>ТЕМА СЦЕНИ</translation>
    </message>
    <message>
        <source>Override the theme for this stage output. Useful when the speaker confidence monitor needs larger text, simplified layout, or a different colour scheme than the audience.</source>
        <translation>Заміна теми для цього виводу сцени. Корисно, коли монітору промовця потрібен більший текст, простіша розкладка чи інші кольори, ніж у залі.</translation>
    </message>
    <message>
        <source>Same as Audience</source>
        <translation>Як у залі</translation>
    </message>
    <message>
        <source>DISPLAY MODE</source>
        <translation>РЕЖИМ ЕКРАНА</translation>
    </message>
    <message>
        <source>Recommended for multi-display rigs.</source>
        <translation>Рекомендовано для кількох екранів.</translation>
    </message>
    <message>
        <source>Removed “%1”</source>
        <translation>Видалено: «%1»</translation>
    </message>
    <message>
        <source>Test Patterns…</source>
        <translation>Тестові таблиці…</translation>
    </message>
    <message>
        <source>Flashes a test pattern on the selected output&apos;s assigned display.</source>
        <translation>Показує тестову таблицю на екрані, призначеному вибраному виводу.</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Перейменувати…</translation>
    </message>
    <message>
        <source>Add to the %1 role: a new screen with its own content, or another destination for the screen you already have.</source>
        <translation>Додати до ролі «%1»: новий екран із власним вмістом або ще один напрямок для наявного екрана.</translation>
    </message>
    <message>
        <source>New screen — its own layers and theme</source>
        <translation>Новий екран — власні шари й тема</translation>
    </message>
    <message>
        <source>Another output — same content, second destination</source>
        <translation>Ще один вихід — той самий вміст, другий напрямок</translation>
    </message>
    <message>
        <source>Turn every %1 output on or off</source>
        <translation>Увімкнути чи вимкнути всі виводи «%1»</translation>
    </message>
    <message>
        <source>Turned every %1 output on</source>
        <translation>Усі виводи «%1» увімкнено</translation>
    </message>
    <message>
        <source>Turned every %1 output off</source>
        <translation>Усі виводи «%1» вимкнено</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>ВИВІД</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>У вікні</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>РОЗМІР</translation>
    </message>
    <message>
        <source>ASPECT RATIO</source>
        <translation>СПІВВІДНОШЕННЯ СТОРІН</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Одиночний</translation>
    </message>
    <message>
        <source>Single: this output shows the whole picture.</source>
        <translation>Одиночний: цей вивід показує всю картинку.</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Дзеркало</translation>
    </message>
    <message>
        <source>Mirror: this output shows the same picture as the others.</source>
        <translation>Дзеркало: цей вивід показує ту саму картинку, що й інші.</translation>
    </message>
    <message>
        <source>Grouped</source>
        <translation>Група</translation>
    </message>
    <message>
        <source>Grouped: this output shows one slice of the picture. Set which slice below.</source>
        <translation>Група: цей вивід показує частину картинки. Яку — задайте нижче.</translation>
    </message>
    <message>
        <source>stage</source>
        <translation>сцена</translation>
    </message>
    <message>
        <source>audience</source>
        <translation>зала</translation>
    </message>
    <message>
        <source>Pick a second %1 display.</source>
        <translation>Виберіть другий екран «%1».</translation>
    </message>
    <message>
        <source>No other display is connected.</source>
        <translation>Інших екранів не підключено.</translation>
    </message>
    <message>
        <source>Fewer / earlier</source>
        <translation>Менше / раніше</translation>
    </message>
    <message>
        <source>More / later</source>
        <translation>Більше / пізніше</translation>
    </message>
    <message>
        <source>SPLIT SLICE</source>
        <translation>ЧАСТИНА КАРТИНКИ</translation>
    </message>
    <message>
        <source>Slice %1 / %2</source>
        <translation>Частина %1 / %2</translation>
    </message>
    <message>
        <source>HORIZONTAL</source>
        <translation>ГОРИЗОНТАЛЬНО</translation>
    </message>
    <message>
        <source>VERTICAL</source>
        <translation>ВЕРТИКАЛЬНО</translation>
    </message>
    <message>
        <source>Pan X</source>
        <translation>Зсув X</translation>
    </message>
    <message>
        <source>Pan Y</source>
        <translation>Зсув Y</translation>
    </message>
    <message>
        <source>Edge blend</source>
        <translation>Зведення країв</translation>
    </message>
    <message>
        <source>Edge blend %1% softens inner boundaries.</source>
        <translation>Зведення країв %1% пом&apos;якшує внутрішні межі.</translation>
    </message>
    <message>
        <source>Hard-cut at slice boundaries.</source>
        <translation>Жорсткий стик на межах частин.</translation>
    </message>
    <message>
        <source>Configure other group displays similarly.</source>
        <translation>Решту екранів групи налаштуйте так само.</translation>
    </message>
    <message>
        <source>Split with its mirror displays (the older wall setting): this display is slice 1 of %1.</source>
        <translation>Розділено з дзеркальними екранами (старе налаштування стіни): цей екран — частина 1 з %1.</translation>
    </message>
    <message>
        <source>Press Grouped to set this display&apos;s slice here; its mirror displays then show the whole picture. To split across more displays, add them with + → Another output and set each to Grouped.</source>
        <translation>Натисніть «Група», щоб задати частину цього екрана тут; його дзеркальні екрани тоді покажуть усю картинку. Щоб розділити на більше екранів, додайте їх через + → Ще один вихід і поставте кожному «Група».</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Вісь</translation>
    </message>
    <message>
        <source>Not routed</source>
        <translation>Не під&apos;єднано</translation>
    </message>
    <message>
        <source>The front-of-house device</source>
        <translation>Пристрій зали</translation>
    </message>
    <message>
        <source>(missing — %1…)</source>
        <translation>(відсутній — %1…)</translation>
    </message>
    <message>
        <source>%1: its audio device isn’t connected — silent.</source>
        <translation>%1: його аудіопристрій не підключено — тиша.</translation>
    </message>
    <message>
        <source>%1: outputs %2 don’t exist on that device (it has %3) — silent.</source>
        <translation>%1: виходів %2 на цьому пристрої немає (у нього %3) — тиша.</translation>
    </message>
    <message>
        <source>%1: those outputs are already used by %2 — silent.</source>
        <translation>%1: ці виходи вже зайняті: %2 — тиша.</translation>
    </message>
    <message>
        <source>%1: too many zones or languages — not routed.</source>
        <translation>%1: забагато зон чи мов — не під&apos;єднано.</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>ЗОНИ</translation>
    </message>
    <message>
        <source>Each zone plays only on its own outputs, delayed to line up with the main speakers. A zone with no outputs is silent.</source>
        <translation>Кожна зона звучить лише на своїх виходах, із затримкою, вирівняною за основними колонками. Зона без виходів мовчить.</translation>
    </message>
    <message>
        <source>Headphones: Off — pick your headphones in that row to hear Spatial Audio.</source>
        <translation>Навушники: вимк. — виберіть навушники в цьому рядку, щоб чути просторовий звук.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Екран</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудіо</translation>
    </message>
    <message>
        <source>RENDERER</source>
        <translation>ВІДМАЛЬОВУВАННЯ</translation>
    </message>
    <message>
        <source>Draw without the graphics card</source>
        <translation>Малювати без відеокарти</translation>
    </message>
    <message>
        <source>Slower, and it fixes an output that is black, torn or flickering on a machine whose graphics driver cannot be trusted. Takes effect when QIV Vavozarar restarts.</source>
        <translation>Повільніше, зате виправляє чорний, рваний або мерехтливий вивід на комп’ютері з ненадійним відеодрайвером. Діє після перезапуску QIV Vavozarar.</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Run the NDI install step, then relaunch QIV.</source>
        <translation>NDI SDK не встановлено. Виконайте крок встановлення NDI і перезапустіть QIV.</translation>
    </message>
    <message>
        <source>Any screen can be an NDI feed: select it on the left, click its destination box, and choose NDI. It is sent under that screen&apos;s name, stage screens included.</source>
        <translation>Будь-який екран може бути джерелом NDI: виберіть його ліворуч, клацніть поле призначення й виберіть NDI. Він передається під назвою цього екрана, зокрема й екрани сцени.</translation>
    </message>
    <message>
        <source>Overlay source with transparency</source>
        <translation>Джерело накладання з прозорістю</translation>
    </message>
    <message>
        <source>Lower thirds and logo only, on a transparent background, for vMix, OBS, ATEM or TriCaster. Appears as &quot;%1&quot;.</source>
        <translation>Лише титри й логотип на прозорому тлі — для vMix, OBS, ATEM або TriCaster. Показується як «%1».</translation>
    </message>
    <message>
        <source>COLOR ADJUSTMENTS</source>
        <translation>НАЛАШТУВАННЯ КОЛЬОРУ</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яскравість</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насиченість</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контрастність</translation>
    </message>
    <message>
        <source>Reset brightness, saturation, and contrast to identity.</source>
        <translation>Повернути яскравість, насиченість і контрастність до вихідних значень.</translation>
    </message>
    <message>
        <source>Corner-pin keystone correction</source>
        <translation>Трапецієподібна корекція за кутами</translation>
    </message>
    <message>
        <source>Drag the four corner handles to keystone-correct the projected image. Hold ⇧ while dragging for fine adjustment.</source>
        <translation>Перетягніть чотири кутові маркери, щоб виправити трапецієподібне спотворення проєкції. Утримуйте ⇧ під час перетягування для точного налаштування.</translation>
    </message>
    <message>
        <source>LAYER VISIBILITY</source>
        <translation>ВИДИМІСТЬ ШАРІВ</translation>
    </message>
    <message>
        <source>Hide compositor layers on this output without touching the rest of the video tree. Stage display use case: hide media + bible so the operator sees clean lyrics over a black backdrop while the audience screen renders the full scene.</source>
        <translation>Приховує шари на цьому виводі, не зачіпаючи решту відеоланцюжка. Приклад для екрана сцени: приховати медіа й Біблію, щоб оператор бачив чисті тексти пісень на чорному тлі, а екран для залу показував усю сцену.</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Медіа</translation>
    </message>
    <message>
        <source>Photos / motion loops / videos. Hide on stage outputs to keep operator notes uncluttered.</source>
        <translation>Фото / анімовані фони / відео. Приховайте на виводах сцени, щоб нотатки легко читалися.</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Повідомлення</translation>
    </message>
    <message>
        <source>Inline message overlays (V1 message routes).</source>
        <translation>Вбудовані повідомлення (маршрути повідомлень V1).</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>Реквізит</translation>
    </message>
    <message>
        <source>Lower-thirds, scripture references, sermon title cards.</source>
        <translation>Титри, посилання на Писання, заставки з темою проповіді.</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Біблія</translation>
    </message>
    <message>
        <source>Scripture text. Hide on stage if the verse is delivered through a separate prompter.</source>
        <translation>Текст Писання. Приховайте на сцені, якщо вірш виводиться через окремий суфлер.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Оголошення</translation>
    </message>
    <message>
        <source>Rolling announcement slides on auto-advance.</source>
        <translation>Слайди оголошень, що змінюються автоматично.</translation>
    </message>
    <message>
        <source>Mirror program as backdrop</source>
        <translation>Програма як тло</translation>
    </message>
    <message>
        <source>When on, the audience output&apos;s slide renders behind the stage layout so musicians can see what&apos;s live without turning around.</source>
        <translation>Якщо ввімкнено, слайд виводу для залу показується позаду розкладки сцени, щоб музиканти бачили, що в ефірі, не обертаючись.</translation>
    </message>
    <message>
        <source>No audience screens.</source>
        <translation>Немає екранів для залу.</translation>
    </message>
    <message>
        <source>No stage screens.</source>
        <translation>Немає екранів сцени.</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>ДІАГНОСТИКА</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the vertical axis.</source>
        <translation>Частина %1 з %2 по вертикальній осі.</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the horizontal axis.</source>
        <translation>Частина %1 з %2 по горизонтальній осі.</translation>
    </message>
    <message>
        <source>Borderless Fill</source>
        <translation>Без рамки на весь екран</translation>
    </message>
    <message>
        <source>True Fullscreen</source>
        <translation>Справжній повний екран</translation>
    </message>
    <message numerus="yes">
        <source>%n slices</source>
        <translation>
            <numerusform>%n частина</numerusform>
            <numerusform>%n частини</numerusform>
            <numerusform>%n частин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slices — this display is slice 1 of %n. Order follows the screen list.</source>
        <translation>
            <numerusform>%n частина: цей екран — частина 1 з %n. Порядок як у списку екранів.</numerusform>
            <numerusform>%n частини: цей екран — частина 1 з %n. Порядок як у списку екранів.</numerusform>
            <numerusform>%n частин: цей екран — частина 1 з %n. Порядок як у списку екранів.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ScriptureStudyDialog</name>
    <message>
        <source>Scripture Study</source>
        <translation>Вивчення Писання</translation>
    </message>
    <message>
        <source>(verse text unavailable)</source>
        <translation>(текст вірша недоступний)</translation>
    </message>
    <message>
        <source>Cross-references from the Treasury of Scripture Knowledge by way of OpenBible.info, CC-BY</source>
        <translation>Паралельні місця з Treasury of Scripture Knowledge через OpenBible.info, CC-BY</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>STUDY</source>
        <translation>ВИВЧЕННЯ</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Порівняти</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Екран</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>ПЕРЕКЛАДИ</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ОНЛАЙН</translation>
    </message>
    <message>
        <source>CROSS-REFERENCES  (%1)</source>
        <translation>ПАРАЛЕЛЬНІ МІСЦЯ  (%1)</translation>
    </message>
    <message>
        <source>Display %1 live</source>
        <translation>Показати %1 в ефірі</translation>
    </message>
    <message>
        <source>No cross-references for this verse.</source>
        <translation>Для цього вірша немає паралельних місць.</translation>
    </message>
    <message>
        <source>Cross-reference data not available in this build.</source>
        <translation>У цій збірці немає даних про паралельні місця.</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>Немає в цьому перекладі</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Завантаження…</translation>
    </message>
</context>
<context>
    <name>qiv::SectionLabels</name>
    <message>
        <source>Verse</source>
        <translation>Куплет</translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation>Куплет %1</translation>
    </message>
    <message>
        <source>Chorus</source>
        <translation>Приспів</translation>
    </message>
    <message>
        <source>Chorus %1</source>
        <translation>Приспів %1</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Брідж</translation>
    </message>
    <message>
        <source>Bridge %1</source>
        <translation>Брідж %1</translation>
    </message>
    <message>
        <source>Pre-Chorus</source>
        <translation>Передприспів</translation>
    </message>
    <message>
        <source>Pre-Chorus %1</source>
        <translation>Передприспів %1</translation>
    </message>
    <message>
        <source>Post-Chorus</source>
        <translation>Постприспів</translation>
    </message>
    <message>
        <source>Post-Chorus %1</source>
        <translation>Постприспів %1</translation>
    </message>
    <message>
        <source>Refrain</source>
        <translation>Рефрен</translation>
    </message>
    <message>
        <source>Refrain %1</source>
        <translation>Рефрен %1</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Тег</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Тег %1</translation>
    </message>
    <message>
        <source>Interlude</source>
        <translation>Програш</translation>
    </message>
    <message>
        <source>Interlude %1</source>
        <translation>Програш %1</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Вступ</translation>
    </message>
    <message>
        <source>Intro %1</source>
        <translation>Вступ %1</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>Аутро</translation>
    </message>
    <message>
        <source>Outro %1</source>
        <translation>Аутро %1</translation>
    </message>
    <message>
        <source>Ending</source>
        <translation>Кінцівка</translation>
    </message>
    <message>
        <source>Ending %1</source>
        <translation>Кінцівка %1</translation>
    </message>
    <message>
        <source>Coda</source>
        <translation>Кода</translation>
    </message>
    <message>
        <source>Coda %1</source>
        <translation>Кода %1</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Інструментал</translation>
    </message>
    <message>
        <source>Instrumental %1</source>
        <translation>Інструментал %1</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Хук</translation>
    </message>
    <message>
        <source>Hook %1</source>
        <translation>Хук %1</translation>
    </message>
</context>
<context>
    <name>qiv::SermonOutlineAssistant</name>
    <message>
        <source>Sign out and sign in again to refresh your QIV account.</source>
        <translation>Вийдіть і увійдіть знову, щоб оновити обліковий запис QIV.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the outline. Check your internet connection and try again.</source>
        <translation>Не вдалося скласти план. Перевірте інтернет і спробуйте знову.</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make the outline right now. Try again in a moment.</source>
        <translation>Сервіс QIV зараз не може скласти план. Спробуйте трохи згодом.</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecorder</name>
    <message>
        <source>Couldn&apos;t create the recordings folder.</source>
        <translation>Не вдалося створити теку записів.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the audio file.</source>
        <translation>Не вдалося створити аудіофайл.</translation>
    </message>
    <message>
        <source>the audio file %1 could not be written completely.</source>
        <translation>аудіофайл %1 записано не повністю.</translation>
    </message>
    <message>
        <source>the session file %1.json could not be written.</source>
        <translation>файл сеансу %1.json не вдалося записати.</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecordingController</name>
    <message>
        <source>Recording saved — see Past Recordings.</source>
        <translation>Запис збережено — див. «Минулі записи».</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the recording: %1</source>
        <translation>Не вдалося зберегти запис: %1</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Проповідь</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording: %1</source>
        <translation>Не вдалося почати запис: %1</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>ЗАП</translation>
    </message>
    <message>
        <source>Start transcript-only recording. Right-click for options.</source>
        <translation>Почати запис лише розшифровки. Правий клік — параметри.</translation>
    </message>
    <message>
        <source>Start sermon recording. Right-click for options.</source>
        <translation>Почати запис проповіді. Правий клік — параметри.</translation>
    </message>
    <message>
        <source>Recording sermon — click to stop.</source>
        <translation>Триває запис проповіді — натисніть, щоб зупинити.</translation>
    </message>
    <message>
        <source>Recording transcript — click to stop.</source>
        <translation>Триває запис розшифровки — натисніть, щоб зупинити.</translation>
    </message>
    <message>
        <source>Transcript only (no audio)</source>
        <translation>Лише розшифровка (без звуку)</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>Минулі записи…</translation>
    </message>
</context>
<context>
    <name>qiv::SetlistSuggesterDialog</name>
    <message>
        <source>Suggest Setlist</source>
        <translation>Підібрати пісні</translation>
    </message>
    <message>
        <source>SUGGEST SETLIST</source>
        <translation>ПІДІБРАТИ ПІСНІ</translation>
    </message>
    <message>
        <source>BRIEF</source>
        <translation>ЗАПИТ</translation>
    </message>
    <message>
        <source>From recent transcript</source>
        <translation>За недавньою розшифровкою</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Підібрати</translation>
    </message>
    <message>
        <source>Sermon scripture, a theme or a few keywords. QIV looks for them in your songs&apos; titles, tags and lyrics.</source>
        <translation>Місце Писання з проповіді, тема або кілька ключових слів. QIV шукає їх у назвах, тегах і текстах ваших пісень.</translation>
    </message>
    <message>
        <source>SUGGESTIONS</source>
        <translation>ПРОПОЗИЦІЇ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>No suggestions yet — type a brief and tap Suggest.</source>
        <translation>Пропозицій ще немає — введіть запит і натисніть «Підібрати».</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Додано</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message numerus="yes">
        <source>%n suggestion(s)</source>
        <translation>
            <numerusform>%n підказка</numerusform>
            <numerusform>%n підказки</numerusform>
            <numerusform>%n підказок</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SharedLibrarySync</name>
    <message>
        <source>The library could not be backed up, so nothing was replaced. Shared library sync stays off.</source>
        <translation>Не вдалося зробити резервну копію бібліотеки, тож нічого не замінено. Синхронізація спільної бібліотеки лишається вимкненою.</translation>
    </message>
    <message>
        <source>Offline — will sync when connected</source>
        <translation>Немає мережі — синхронізується після підключення</translation>
    </message>
    <message>
        <source>Waiting until the service ends</source>
        <translation>Чекаємо завершення служіння</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Синхронізація…</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>Синхронізовано %1 хв тому</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Щойно синхронізовано</translation>
    </message>
    <message>
        <source>Too large to share: %1</source>
        <translation>Завелике для синхронізації: %1</translation>
    </message>
    <message>
        <source>%1 change kept as a copy</source>
        <translation>Змін збережено як копії: %1</translation>
    </message>
    <message>
        <source>%1 (%2 copy)</source>
        <translation>%1 (копія %2)</translation>
    </message>
    <message>
        <source>Library sync finished. Brought in: %1 · Sent: %2</source>
        <translation>Синхронізацію бібліотеки завершено. Отримано: %1 · Надіслано: %2</translation>
    </message>
    <message>
        <source>Library sync finished. Everything was already up to date.</source>
        <translation>Синхронізацію бібліотеки завершено. Усе вже було актуальне.</translation>
    </message>
    <message numerus="yes">
        <source>%n changes kept as copies</source>
        <translation>
            <numerusform>Змін збережено як копії: %n</numerusform>
            <numerusform>Змін збережено як копії: %n</numerusform>
            <numerusform>Змін збережено як копії: %n</numerusform>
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
        <translation>Банку пісень ще немає — додайте запис у налаштуваннях розпізнавання й запустіть розпізнавання, і шкала йтиме за доріжкою.</translation>
    </message>
    <message>
        <source>Inbox — %1</source>
        <translation>Вхідні — %1</translation>
    </message>
    <message>
        <source>START</source>
        <translation>СТАРТ</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>АВТО</translation>
    </message>
    <message>
        <source>SONG</source>
        <translation>ПІСНІ</translation>
    </message>
    <message>
        <source>BIBLE</source>
        <translation>БІБЛІЯ</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>В ЕФІРІ</translation>
    </message>
    <message>
        <source>Preparing speech model…</source>
        <translation>Підготовка моделі мовлення…</translation>
    </message>
    <message>
        <source>QIV is loading its speech model so detection is ready when you start listening.</source>
        <translation>QIV завантажує модель мовлення, щоб розпізнавання було готове, коли ви почнете слухати.</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>СЦЕНА</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>РЕДАКТОР</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>ВИГЛЯДИ</translation>
    </message>
    <message>
        <source>CUE PLAN</source>
        <translation>ПЛАН</translation>
    </message>
    <message>
        <source>ASK QIV</source>
        <translation>ЗАПИТАТИ QIV</translation>
    </message>
    <message>
        <source>EDITORS</source>
        <translation>РЕДАКТОРИ</translation>
    </message>
    <message>
        <source>Lower Thirds</source>
        <translation>Титри</translation>
    </message>
    <message>
        <source>Record Program is running. Click to open the stream panel.</source>
        <translation>Триває «Записати програму». Натисніть, щоб відкрити панель трансляції.</translation>
    </message>
    <message>
        <source>Detection: HOLD — still listening, screens are yours</source>
        <translation>Розпізнавання: УТРИМАННЯ — слухає, екрани у ваших руках</translation>
    </message>
    <message>
        <source>Detection: SUGGEST — it will only offer what it hears</source>
        <translation>Розпізнавання: ПРОПОНУВАТИ — лише пропонуватиме почуте</translation>
    </message>
    <message>
        <source>Detection: FOLLOW — it will change the screens again</source>
        <translation>Розпізнавання: СТЕЖИТИ — знову змінюватиме екрани</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>СТОП</translation>
    </message>
    <message>
        <source>Ask QIV — make slides, a song or a new look from a prompt</source>
        <translation>Запитати QIV — слайди, пісня або новий вигляд за запитом</translation>
    </message>
    <message>
        <source>You&apos;re offline. Lyrics to slides (no AI) still works; everything else in Ask QIV needs the internet.</source>
        <translation>Немає інтернету. «Текст у слайди (без ШІ)» працює; усьому іншому в «Запитати QIV» потрібен інтернет.</translation>
    </message>
    <message>
        <source>STREAM</source>
        <translation>ТРАНСЛЯЦІЯ</translation>
    </message>
    <message>
        <source>Audio — %1: %2</source>
        <translation>Аудіо — %1: %2</translation>
    </message>
    <message>
        <source>Couldn’t play “%1” — the audio file is missing or can’t be read.</source>
        <translation>Не вдалося відтворити «%1» — аудіофайл відсутній або не читається.</translation>
    </message>
    <message>
        <source>The front-of-house audio device isn’t connected — sound is playing on this PC’s default output.</source>
        <translation>Аудіопристрій зали не підключено — звук іде на вихід цього комп&apos;ютера за замовчуванням.</translation>
    </message>
    <message>
        <source>No sound output device — videos and audio play without sound. Sound comes back by itself when a device is connected.</source>
        <translation>Немає пристрою виведення звуку — відео й аудіо грають без звуку. Звук повернеться сам, коли пристрій підключать.</translation>
    </message>
    <message>
        <source>Import Surtitle Script</source>
        <translation>Імпорт сценарію субтитрів</translation>
    </message>
    <message>
        <source>Surtitle scripts (*.csv *.tsv *.txt)</source>
        <translation>Сценарії субтитрів (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file.</source>
        <translation>Не вдалося прочитати цей файл.</translation>
    </message>
    <message>
        <source>No surtitles found in that file.</source>
        <translation>У файлі не знайдено субтитрів.</translation>
    </message>
    <message>
        <source>Turn on Output → Follow Slides by Voice to follow the actors.</source>
        <translation>Увімкніть Вивід → Слайди за голосом, щоб стежити за акторами.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed, so %1 can&apos;t be rendered. Install it from libreoffice.org, then import the file again.</source>
        <translation>LibreOffice не встановлено, тож %1 не відтворити. Встановіть його з libreoffice.org і імпортуйте файл знову.</translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>Не вдалося відтворити %1. Файл може бути пошкоджений або захищений паролем.</translation>
    </message>
    <message>
        <source>“%1” is in the Library as a presentation.</source>
        <translation>«%1» є в бібліотеці як презентація.</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install it from libreoffice.org to get the real slides.</source>
        <translation>LibreOffice не встановлено — %1 імпортовано лише як текст. Встановіть його з libreoffice.org, щоб отримати справжні слайди.</translation>
    </message>
    <message>
        <source>%1 is in your Library — added to the plan, not taken live.</source>
        <translation>%1 є у вашій бібліотеці — додано до плану, але не виведено в ефір.</translation>
    </message>
    <message>
        <source>Sounds like %1. It isn&apos;t in your Library — import it from SongSelect under your CCLI licence.</source>
        <translation>Схоже на %1. Її немає в бібліотеці — імпортуйте її з SongSelect за вашою ліцензією CCLI.</translation>
    </message>
    <message>
        <source>%1 is live.</source>
        <translation>%1 в ефірі.</translation>
    </message>
    <message>
        <source>Cloud detection can’t be reached. QIV is detecting on this computer and tries the cloud again next time it opens.</source>
        <translation>Хмарне розпізнавання недоступне. QIV розпізнає на цьому комп&apos;ютері й спробує хмару знову під час наступного запуску.</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo, so QIV switched to the faster model.</source>
        <translation>Цей комп&apos;ютер не встигав з Large v3 Turbo, тож QIV перейшов на швидшу модель.</translation>
    </message>
    <message>
        <source>Detection microphone back — listening again</source>
        <translation>Мікрофон розпізнавання повернувся — слухаємо знову</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>Натисніть, щоб зупинити.</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>Рушій: %1</translation>
    </message>
    <message>
        <source>Detection confidence</source>
        <translation>Впевненість розпізнавання</translation>
    </message>
    <message>
        <source>Your Library already has every hymn in the pack.</source>
        <translation>У вашій бібліотеці вже є всі гімни з пакета.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>New Service</source>
        <translation>Нове служіння</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>Новий пункт…</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>Нова пісня…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>Нова презентація…</translation>
    </message>
    <message>
        <source>Ask QIV…</source>
        <translation>Запитати QIV…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Імпорт</translation>
    </message>
    <message>
        <source>File…</source>
        <translation>Файл…</translation>
    </message>
    <message>
        <source>Planning Center…</source>
        <translation>Planning Center…</translation>
    </message>
    <message>
        <source>Public-Domain Hymns</source>
        <translation>Гімни в суспільному надбанні</translation>
    </message>
    <message>
        <source>Surtitle Script…</source>
        <translation>Сценарій субтитрів…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Presentation…</source>
        <translation>Презентація…</translation>
    </message>
    <message>
        <source>Current Service as QIV Playlist…</source>
        <translation>Поточне служіння як плейлист QIV…</translation>
    </message>
    <message>
        <source>Back Up Library to Documents</source>
        <translation>Копія бібліотеки в Документи</translation>
    </message>
    <message>
        <source>Show QIV Vavozarar Folder</source>
        <translation>Показати теку QIV Vavozarar</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>Для чого QIV</translation>
    </message>
    <message>
        <source>Extras Download…</source>
        <translation>Додаткові завантаження…</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Налаштування…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редагування</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Виділити все</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вигляд</translation>
    </message>
    <message>
        <source>Command Palette</source>
        <translation>Палітра команд</translation>
    </message>
    <message>
        <source>Quick Screen…</source>
        <translation>Швидкий екран…</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>Ви&amp;від</translation>
    </message>
    <message>
        <source>Screen Setup…</source>
        <translation>Налаштування екранів…</translation>
    </message>
    <message>
        <source>Venues…</source>
        <translation>Майданчики…</translation>
    </message>
    <message>
        <source>Themes…</source>
        <translation>Теми…</translation>
    </message>
    <message>
        <source>Stage Layout…</source>
        <translation>Розкладка сцени…</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>Наступний слайд</translation>
    </message>
    <message>
        <source>Previous Slide</source>
        <translation>Попередній слайд</translation>
    </message>
    <message>
        <source>Toggle Blank</source>
        <translation>Затемнити / повернути</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Прибрати</translation>
    </message>
    <message>
        <source>Clear Quick Screen</source>
        <translation>Прибрати швидкий екран</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Прибрати текст</translation>
    </message>
    <message>
        <source>Clear Media</source>
        <translation>Прибрати медіа</translation>
    </message>
    <message>
        <source>Clear Lower Third</source>
        <translation>Прибрати титр</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Прибрати все</translation>
    </message>
    <message>
        <source>Vavozarar View</source>
        <translation>Вигляд Vavozarar</translation>
    </message>
    <message>
        <source>Follow Slides by Voice</source>
        <translation>Слайди за голосом</translation>
    </message>
    <message>
        <source>Undo Ask QIV Insert</source>
        <translation>Скасувати вставлення «Запитати QIV»</translation>
    </message>
    <message>
        <source>Undo Scene</source>
        <translation>Скасувати знімок</translation>
    </message>
    <message>
        <source>Stream…</source>
        <translation>Трансляція…</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Інструменти</translation>
    </message>
    <message>
        <source>Suggest Setlist…</source>
        <translation>Підібрати пісні…</translation>
    </message>
    <message>
        <source>Preaching Manager…</source>
        <translation>Помічник проповіді…</translation>
    </message>
    <message>
        <source>Reading Plans…</source>
        <translation>Плани читання…</translation>
    </message>
    <message>
        <source>Reference Scanner…</source>
        <translation>Сканер посилань…</translation>
    </message>
    <message>
        <source>Translation Overlay…</source>
        <translation>Накладання перекладу…</translation>
    </message>
    <message>
        <source>Stock Media…</source>
        <translation>Стокові медіа…</translation>
    </message>
    <message>
        <source>&amp;Workspace</source>
        <translation>Робоча &amp;область</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Сцена</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Пісня</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редагування</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Біблія</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>Вигляди</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>План пунктів</translation>
    </message>
    <message>
        <source>Toggle Media Tray</source>
        <translation>Панель медіа</translation>
    </message>
    <message>
        <source>Toggle Right Panel</source>
        <translation>Права панель</translation>
    </message>
    <message>
        <source>Toggle Scene Strip</source>
        <translation>Смуга знімків</translation>
    </message>
    <message>
        <source>Toggle Audience Screen</source>
        <translation>Екран зали</translation>
    </message>
    <message>
        <source>Toggle Stage Screen</source>
        <translation>Екран сцени</translation>
    </message>
    <message>
        <source>Start / Stop Remote Server</source>
        <translation>Запустити / зупинити сервер пульта</translation>
    </message>
    <message>
        <source>Logo / Watermark…</source>
        <translation>Логотип / водяний знак…</translation>
    </message>
    <message>
        <source>&amp;Detection</source>
        <translation>Розпі&amp;знавання</translation>
    </message>
    <message>
        <source>Toggle Listening</source>
        <translation>Слухати / не слухати</translation>
    </message>
    <message>
        <source>Hold Detection</source>
        <translation>Пауза розпізнавання</translation>
    </message>
    <message>
        <source>Detection Follows Live</source>
        <translation>Розпізнавання веде ефір</translation>
    </message>
    <message>
        <source>Detection Suggests Only</source>
        <translation>Розпізнавання лише пропонує</translation>
    </message>
    <message>
        <source>Undo Automatic Move</source>
        <translation>Скасувати автоматичний перехід</translation>
    </message>
    <message>
        <source>Take Detection Suggestion Live</source>
        <translation>Показати пропозицію розпізнавання в ефірі</translation>
    </message>
    <message>
        <source>Detection Settings…</source>
        <translation>Налаштування розпізнавання…</translation>
    </message>
    <message>
        <source>Auto (songs + scripture)</source>
        <translation>Авто (пісні + Писання)</translation>
    </message>
    <message>
        <source>Songs Only</source>
        <translation>Лише пісні</translation>
    </message>
    <message>
        <source>Bible Only</source>
        <translation>Лише Біблія</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>Надсилати дані про використання</translation>
    </message>
    <message>
        <source>…including song titles</source>
        <translation>…зокрема назви пісень</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>Вивчені розшифровки…</translation>
    </message>
    <message>
        <source>&amp;Editors</source>
        <translation>Реда&amp;ктори</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>Редактор виглядів</translation>
    </message>
    <message>
        <source>Reflow</source>
        <translation>Перерозбити</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>Аранжування</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>Інспектор тла</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>Редактор сцени</translation>
    </message>
    <message>
        <source>Scripture Study</source>
        <translation>Вивчення Писання</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>Минулі записи…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>Довідка QIV Vavozarar</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Сполучення клавіш</translation>
    </message>
    <message>
        <source>Reveal Whisper Model Folder</source>
        <translation>Показати теку моделей Whisper</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Перевірити оновлення…</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Що нового</translation>
    </message>
    <message>
        <source>Welcome Tour</source>
        <translation>Знайомство</translation>
    </message>
    <message>
        <source>Experimental Features…</source>
        <translation>Експериментальні функції…</translation>
    </message>
    <message>
        <source>Add a song cue first to build an arrangement.</source>
        <translation>Спершу додайте пункт-пісню, щоб скласти аранжування.</translation>
    </message>
    <message>
        <source>Go On Air</source>
        <translation>В ефір</translation>
    </message>
    <message>
        <source>%1 is not available in this build.</source>
        <translation>%1 недоступне в цій збірці.</translation>
    </message>
    <message>
        <source>Output closed</source>
        <translation>Вивід закрито</translation>
    </message>
    <message>
        <source>Output (mirrored — 1 screen)</source>
        <translation>Вивід (дзеркально — 1 екран)</translation>
    </message>
    <message>
        <source>Output on external display</source>
        <translation>Вивід на зовнішньому екрані</translation>
    </message>
    <message>
        <source>Stage display closed</source>
        <translation>Екран сцени закрито</translation>
    </message>
    <message>
        <source>Stage display shown</source>
        <translation>Екран сцени показано</translation>
    </message>
    <message>
        <source>NDI broadcast started</source>
        <translation>Мовлення NDI почато</translation>
    </message>
    <message numerus="yes">
        <source>Remote: %1  ·  %n device(s)</source>
        <translation>
            <numerusform>Пульт: %1  ·  %n пристрій</numerusform>
            <numerusform>Пульт: %1  ·  %n пристрої</numerusform>
            <numerusform>Пульт: %1  ·  %n пристроїв</numerusform>
        </translation>
    </message>
    <message>
        <source>  ·  %1 waiting for approval</source>
        <translation>  ·  чекають на схвалення: %1</translation>
    </message>
    <message>
        <source>Remote stopped</source>
        <translation>Пульт зупинено</translation>
    </message>
    <message>
        <source>Remote: %1</source>
        <translation>Пульт: %1</translation>
    </message>
    <message>
        <source>Remote: failed to bind :7001</source>
        <translation>Пульт: не вдалося зайняти порт :7001</translation>
    </message>
    <message>
        <source>SCENE</source>
        <translation>ЗНІМОК</translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>СКАСУВАТИ</translation>
    </message>
    <message>
        <source>Undo last scene (%1)</source>
        <translation>Скасувати останній знімок (%1)</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>ДОДАТИ</translation>
    </message>
    <message>
        <source>Capture the current output state (cue, look, blank, lanes) as a scene.</source>
        <translation>Зберегти поточний стан виводу (пункт, вигляд, затемнення, лінії) як знімок.</translation>
    </message>
    <message>
        <source>New service started.</source>
        <translation>Нове служіння почато.</translation>
    </message>
    <message>
        <source>Export Presentation</source>
        <translation>Експорт презентації</translation>
    </message>
    <message>
        <source>QIV Presentation (*.json)</source>
        <translation>Презентація QIV (*.json)</translation>
    </message>
    <message>
        <source>Export failed: could not write %1</source>
        <translation>Експорт не вдався: не вдалося записати %1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n cue(s) to %1</source>
        <translation>
            <numerusform>Експортовано %n пункт до %1</numerusform>
            <numerusform>Експортовано %n пункти до %1</numerusform>
            <numerusform>Експортовано %n пунктів до %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The running order is empty — add songs before exporting it.</source>
        <translation>Порядок служіння порожній — додайте пісні, перш ніж експортувати.</translation>
    </message>
    <message>
        <source>Export Service</source>
        <translation>Експорт служіння</translation>
    </message>
    <message>
        <source>QIV Playlist (*.qivPlaylist)</source>
        <translation>Плейлист QIV (*.qivPlaylist)</translation>
    </message>
    <message>
        <source>Couldn&apos;t export the service: %1</source>
        <translation>Не вдалося експортувати служіння: %1</translation>
    </message>
    <message>
        <source>Exported the service to %1</source>
        <translation>Служіння експортовано до %1</translation>
    </message>
    <message>
        <source>Library backed up</source>
        <translation>Копію бібліотеки збережено</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Показати у файловому менеджері</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>НЕМАЄ МАЙДАНЧИКА</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>ОЧІКУЄ</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>Увімк./вимк. розпізнавання пісень і Писання</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>МІКР. ОП.</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>ЗАП</translation>
    </message>
    <message>
        <source>Streaming live</source>
        <translation>Трансляція в ефірі</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>Трансляцію зупинено</translation>
    </message>
    <message>
        <source>Stream reconnecting — attempt %1 of %2, retrying in %3s</source>
        <translation>Трансляція перепідключається — спроба %1 з %2, повтор через %3 с</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>ЗБІЙ</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed: %1 is saved up to %2.</source>
        <translation>Запис перервався під час останнього закриття QIV: %1 збережено до %2.</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed and nothing of %1 could be saved.</source>
        <translation>Запис перервався під час останнього закриття QIV, і з %1 нічого не вдалося зберегти.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>SAVING RECORDING</source>
        <translation>ЗАПИС ЗБЕРІГАЄТЬСЯ</translation>
    </message>
    <message>
        <source>REC PROGRAM</source>
        <translation>ЗАП ПРОГРАМИ</translation>
    </message>
    <message>
        <source>Couldn’t save the venues to %1. Your changes are kept until QIV closes; check the folder&apos;s permissions and space.</source>
        <translation>Не вдалося зберегти майданчики в %1. Зміни зберігаються до закриття QIV; перевірте права доступу до теки й місце на диску.</translation>
    </message>
    <message>
        <source>Click to see it in the stream panel.</source>
        <translation>Натисніть, щоб побачити це на панелі трансляції.</translation>
    </message>
    <message numerus="yes">
        <source>%n action(s) — right-click to rename or delete</source>
        <translation>
            <numerusform>%n дія — правий клік, щоб перейменувати або видалити</numerusform>
            <numerusform>%n дії — правий клік, щоб перейменувати або видалити</numerusform>
            <numerusform>%n дій — правий клік, щоб перейменувати або видалити</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the running order and start a new service?

%n cue(s) will be removed. Songs in your library are not affected.</source>
        <translation>
            <numerusform>Очистити порядок служіння й почати нове служіння?

Буде вилучено %n пункт. Пісні в бібліотеці не зміняться.</numerusform>
            <numerusform>Очистити порядок служіння й почати нове служіння?

Буде вилучено %n пункти. Пісні в бібліотеці не зміняться.</numerusform>
            <numerusform>Очистити порядок служіння й почати нове служіння?

Буде вилучено %n пунктів. Пісні в бібліотеці не зміняться.</numerusform>
        </translation>
    </message>
    <message>
        <source>Theme Editor</source>
        <translation>Редактор тем</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>Розкладка сцени</translation>
    </message>
    <message>
        <source>Logo / Watermark</source>
        <translation>Логотип / водяний знак</translation>
    </message>
    <message>
        <source>Translation Overlay</source>
        <translation>Накладання перекладу</translation>
    </message>
    <message>
        <source>Reading Plans</source>
        <translation>Плани читання</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>Сканер посилань</translation>
    </message>
    <message>
        <source>Stock Media</source>
        <translation>Стокові медіа</translation>
    </message>
    <message>
        <source>REC STOPPED</source>
        <translation>ЗАП ЗУПИНЕНО</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 і ще %n</numerusform>
            <numerusform>%1 і ще %n</numerusform>
            <numerusform>%1 і ще %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Незбережені зміни</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be written to the library and will be lost if QIV Vavozarar quits now: %1.</source>
        <translation>
            <numerusform>%n зміну не вдалося записати в бібліотеку, і її буде втрачено, якщо закрити QIV Vavozarar зараз: %1.</numerusform>
            <numerusform>%n зміни не вдалося записати в бібліотеку, і їх буде втрачено, якщо закрити QIV Vavozarar зараз: %1.</numerusform>
            <numerusform>%n змін не вдалося записати в бібліотеку, і їх буде втрачено, якщо закрити QIV Vavozarar зараз: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit and Lose Them</source>
        <translation>Вийти й утратити їх</translation>
    </message>
    <message>
        <source>Keep Running</source>
        <translation>Продовжити роботу</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n surtitles.</source>
        <translation>
            <numerusform>Імпортовано %n субтитр.</numerusform>
            <numerusform>Імпортовано %n субтитри.</numerusform>
            <numerusform>Імпортовано %n субтитрів.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n public-domain hymns to your Library.</source>
        <translation>
            <numerusform>До бібліотеки додано %n гімн із суспільного надбання.</numerusform>
            <numerusform>До бібліотеки додано %n гімни із суспільного надбання.</numerusform>
            <numerusform>До бібліотеки додано %n гімнів із суспільного надбання.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideEditDialog</name>
    <message>
        <source>Edit Slide</source>
        <translation>Змінити слайд</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>Цей слайд — зображення. Зображення залишиться як є; можна додати нотатки промовця.</translation>
    </message>
    <message>
        <source>Only text slides are editable from this dialog.</source>
        <translation>У цьому вікні можна змінювати лише текстові слайди.</translation>
    </message>
    <message>
        <source>Section label (optional)</source>
        <translation>Назва частини (необов&apos;язково)</translation>
    </message>
    <message>
        <source>e.g. Verse 1</source>
        <translation>напр. Куплет 1</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Рядки</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>НОТАТКИ ПРОМОВЦЯ</translation>
    </message>
    <message>
        <source>Only you see these — in the presenter view, never on the audience screen.</source>
        <translation>Їх бачите лише ви — у режимі доповідача, ніколи на екрані зали.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
</context>
<context>
    <name>qiv::SlideGridDialog</name>
    <message>
        <source>Slide Grid</source>
        <translation>Сітка слайдів</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Слайд %1</translation>
    </message>
    <message>
        <source>Click a slide to take it live.</source>
        <translation>Натисніть слайд, щоб вивести його в ефір.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n слайд</numerusform>
            <numerusform>%n слайди</numerusform>
            <numerusform>%n слайдів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideLayoutNames</name>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Пункти</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Цитата</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Біблія</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Зображення ліворуч</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>Зображення на весь слайд</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Оголошення</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Текст пісні</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Розділ</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Твердження</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Вітання</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>Пожертви</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Цифри</translation>
    </message>
</context>
<context>
    <name>qiv::SlideRenderer</name>
    <message>
        <source>▶ VIDEO</source>
        <translation>▶ ВІДЕО</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>ЗОБРАЖЕННЯ</translation>
    </message>
</context>
<context>
    <name>qiv::SongBank</name>
    <message>
        <source>That file is not there any more.</source>
        <translation>Цього файлу вже немає.</translation>
    </message>
    <message>
        <source>That file could not be decoded.</source>
        <translation>Цей файл не вдалося декодувати.</translation>
    </message>
    <message>
        <source>QIV could not identify this file&apos;s audio format.</source>
        <translation>QIV не зміг визначити аудіоформат цього файлу.</translation>
    </message>
    <message>
        <source>This file&apos;s audio is in a format this build does not handle.</source>
        <translation>Звук цього файлу у форматі, який ця збірка не підтримує.</translation>
    </message>
    <message>
        <source>Decoding took too long and was stopped.</source>
        <translation>Декодування тривало задовго й було зупинене.</translation>
    </message>
    <message>
        <source>That file holds no audio QIV can read.</source>
        <translation>У цьому файлі немає звуку, який QIV може прочитати.</translation>
    </message>
    <message>
        <source>%1 Only part of the audio was read, which is not enough to fingerprint reliably.</source>
        <translation>%1 Прочитано лише частину звуку — цього замало для надійного відбитка.</translation>
    </message>
    <message>
        <source>That recording is too short or too quiet to fingerprint.</source>
        <translation>Запис закороткий або затихий для відбитка.</translation>
    </message>
    <message numerus="yes">
        <source>The Song Bank is full: it holds at most %n recordings. Remove one to add another.</source>
        <translation>
            <numerusform>Банк пісень заповнено: у ньому щонайбільше %n запис. Видаліть один, щоб додати інший.</numerusform>
            <numerusform>Банк пісень заповнено: у ньому щонайбільше %n записи. Видаліть один, щоб додати інший.</numerusform>
            <numerusform>Банк пісень заповнено: у ньому щонайбільше %n записів. Видаліть один, щоб додати інший.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SongSelectImport</name>
    <message>
        <source>no lyrics in it</source>
        <translation>у ньому немає тексту пісні</translation>
    </message>
</context>
<context>
    <name>qiv::SongSuggestionBanner</name>
    <message>
        <source>SONG HEARD</source>
        <translation>ПОЧУТО ПІСНЮ</translation>
    </message>
    <message>
        <source>Find on SongSelect</source>
        <translation>Знайти в SongSelect</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>qiv::SongWorkspace</name>
    <message>
        <source>Last slide</source>
        <translation>Останній слайд</translation>
    </message>
    <message>
        <source>First and last</source>
        <translation>Перший і останній</translation>
    </message>
    <message>
        <source>Every slide</source>
        <translation>Кожен слайд</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>First slide</source>
        <translation>Перший слайд</translation>
    </message>
    <message>
        <source>Take this slide live (adds the song to the plan)</source>
        <translation>Вивести цей слайд в ефір (пісню буде додано до плану)</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n слайд</numerusform>
            <numerusform>%n слайди</numerusform>
            <numerusform>%n слайдів</numerusform>
        </translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Підписи:</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Номери</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Частини</translation>
    </message>
    <message>
        <source>What each slide tile&apos;s caption shows</source>
        <translation>Що показує підпис плитки слайда</translation>
    </message>
    <message>
        <source>Section names</source>
        <translation>Назви частин</translation>
    </message>
    <message>
        <source>Numbers only</source>
        <translation>Лише номери</translation>
    </message>
    <message>
        <source>Credit:</source>
        <translation>Авторство:</translation>
    </message>
    <message>
        <source>Which slides show the song&apos;s CCLI credit (title, writers, ©, CCLI number)</source>
        <translation>На яких слайдах показуються дані CCLI пісні (назва, автори, ©, номер CCLI)</translation>
    </message>
    <message>
        <source>Add to Plan</source>
        <translation>До плану</translation>
    </message>
    <message>
        <source>Select a song from the Library</source>
        <translation>Виберіть пісню в бібліотеці</translation>
    </message>
    <message>
        <source>Click a song in the left sidebar to preview its slides here, then Add to Plan.</source>
        <translation>Натисніть пісню на лівій панелі, щоб переглянути тут її слайди, потім «До плану».</translation>
    </message>
</context>
<context>
    <name>qiv::SpeakerNotesBox</name>
    <message>
        <source>Add name banner…</source>
        <translation>Додати плашку з ім&apos;ям…</translation>
    </message>
    <message>
        <source>Remove banner here</source>
        <translation>Прибрати плашку тут</translation>
    </message>
    <message>
        <source>Switch scene…</source>
        <translation>Змінити знімок…</translation>
    </message>
    <message>
        <source>No saved scenes yet.</source>
        <translation>Збережених знімків ще немає.</translation>
    </message>
    <message>
        <source>Lines in [square brackets] are instructions and never show on screen.</source>
        <translation>Рядки в [квадратних дужках] — вказівки, на екрані вони не показуються.</translation>
    </message>
    <message>
        <source>SAVED BANNERS</source>
        <translation>ЗБЕРЕЖЕНІ ПЛАШКИ</translation>
    </message>
    <message>
        <source>No saved banners yet.</source>
        <translation>Збережених плашок ще немає.</translation>
    </message>
    <message>
        <source>NEW BANNER</source>
        <translation>НОВА ПЛАШКА</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>Заголовок (необов&apos;язково)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставити</translation>
    </message>
</context>
<context>
    <name>qiv::SplashOverlay</name>
    <message>
        <source>the room speaks. the slides follow.</source>
        <translation>зала говорить. слайди йдуть слідом.</translation>
    </message>
    <message>
        <source>Jesus saith unto him, I am the way, the truth, and the life: no man cometh unto the Father, but by me.</source>
        <translation>Ісус сказав йому: Я – дорога, і правда, і життя. До Отця не приходить ніхто, як тільки через Мене.</translation>
    </message>
    <message>
        <source>John 14:6</source>
        <translation>Івана 14:6</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Запуск…</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayLayoutEditor</name>
    <message>
        <source>Stage Editor</source>
        <translation>Редактор сцени</translation>
    </message>
    <message>
        <source>STAGE EDITOR</source>
        <translation>РЕДАКТОР СЦЕНИ</translation>
    </message>
    <message>
        <source>+ Text</source>
        <translation>+ Текст</translation>
    </message>
    <message>
        <source>+ Live</source>
        <translation>+ Ефір</translation>
    </message>
    <message>
        <source>+ Shape</source>
        <translation>+ Фігура</translation>
    </message>
    <message>
        <source>+ Image</source>
        <translation>+ Зображення</translation>
    </message>
    <message>
        <source>+ Video</source>
        <translation>+ Відео</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>В ефір</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>РОЗКЛАДКИ</translation>
    </message>
    <message>
        <source>New layout — pick a preset or start blank</source>
        <translation>Нова розкладка — виберіть пресет або почніть з порожньої</translation>
    </message>
    <message>
        <source>New from preset</source>
        <translation>З пресета</translation>
    </message>
    <message>
        <source>Blank Layout</source>
        <translation>Порожня розкладка</translation>
    </message>
    <message>
        <source>Click a layout to edit it. Changes save as you go; Make Live puts it on the stage.</source>
        <translation>Натисніть розкладку, щоб змінити її. Зміни зберігаються одразу; «В ефір» виводить її на сцену.</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>ІНСПЕКТОР</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 копія</translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation>Нова розкладка</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублювати</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Delete %1 Layouts</source>
        <translation>Видалити розкладки: %1</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>В ефірі</translation>
    </message>
    <message>
        <source>This layout is currently driving the stage display.</source>
        <translation>Ця розкладка зараз керує екраном сцени.</translation>
    </message>
    <message>
        <source>Push this layout to the live stage display.</source>
        <translation>Вивести цю розкладку на екран сцени в ефірі.</translation>
    </message>
    <message>
        <source>Choose video</source>
        <translation>Виберіть відео</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Виберіть зображення</translation>
    </message>
    <message>
        <source>Video (*.mp4 *.mov *.m4v *.webm)</source>
        <translation>Відео (*.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</source>
        <translation>Зображення (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Current Slide</source>
        <translation>Поточний слайд</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>Наступний слайд</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>System Clock</source>
        <translation>Системний годинник</translation>
    </message>
    <message>
        <source>Presentation Name</source>
        <translation>Назва презентації</translation>
    </message>
    <message>
        <source>AI Confidence</source>
        <translation>Впевненість ШІ</translation>
    </message>
    <message>
        <source>Stage Message</source>
        <translation>Повідомлення на сцену</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>Нотатка оператора</translation>
    </message>
    <message>
        <source>Slide Count</source>
        <translation>Кількість слайдів</translation>
    </message>
    <message>
        <source>Playlist Position</source>
        <translation>Позиція в плейлисті</translation>
    </message>
    <message>
        <source>Scripture — Reference</source>
        <translation>Писання — посилання</translation>
    </message>
    <message>
        <source>Scripture — Translation</source>
        <translation>Писання — переклад</translation>
    </message>
    <message>
        <source>Scripture — Verse Text</source>
        <translation>Писання — текст вірша</translation>
    </message>
    <message>
        <source>Next Scripture — Reference</source>
        <translation>Наступне Писання — посилання</translation>
    </message>
    <message>
        <source>Next Scripture — Verse Text</source>
        <translation>Наступне Писання — текст вірша</translation>
    </message>
    <message>
        <source>Select a slot to edit</source>
        <translation>Виберіть поле для редагування</translation>
    </message>
    <message>
        <source>LIVE TEXT</source>
        <translation>ЖИВИЙ ТЕКСТ</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>ТЕКСТ</translation>
    </message>
    <message>
        <source>OBJECT</source>
        <translation>ОБ&apos;ЄКТ</translation>
    </message>
    <message>
        <source>Teleprompter — scrolls as the speaker talks</source>
        <translation>Суфлер — прокручується, поки говорить промовець</translation>
    </message>
    <message>
        <source>Mirror for teleprompter glass</source>
        <translation>Дзеркально для скла суфлера</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Колір заливки</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>ЗАЛИВКА</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>ДЖЕРЕЛО</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Вибрати файл…</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>Вибрати: %1</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>РОЗМІР</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Колір тексту</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>КОЛІР</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Жирний</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>ВИРІВН.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>Текст угору чи вниз</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>Текст угору</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>Текст униз</translation>
    </message>
    <message>
        <source>Text down keeps long verses inside the box instead of cutting them off.</source>
        <translation>«Текст униз» утримує довгі вірші в межах рамки, а не обрізає їх.</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Масштабування</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мін.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>НЕПРОЗОРІСТЬ</translation>
    </message>
    <message>
        <source>FRAME (1920×1080)</source>
        <translation>КАДР (1920×1080)</translation>
    </message>
    <message>
        <source>Delete slot</source>
        <translation>Видалити поле</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayWindow</name>
    <message>
        <source>QIV Stage Display</source>
        <translation>Екран сцени QIV</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>Слайд %1 з %2</translation>
    </message>
    <message>
        <source>Cue %1 of %2</source>
        <translation>Пункт %1 з %2</translation>
    </message>
</context>
<context>
    <name>qiv::StageEditorDialog</name>
    <message>
        <source>Current Slide</source>
        <translation>Поточний слайд</translation>
    </message>
    <message>
        <source>Next Cue</source>
        <translation>Наступний пункт</translation>
    </message>
    <message>
        <source>Cue Title</source>
        <translation>Назва пункту</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Годинник</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Фігура</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>Редактор сцени</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Скасувати (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Повторити (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>В ефір</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>РОЗКЛАДКИ</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>За замовчуванням</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>ОБ&apos;ЄКТИ</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>ІНСПЕКТОР</translation>
    </message>
    <message>
        <source>Live ✓</source>
        <translation>В ефірі ✓</translation>
    </message>
    <message>
        <source>Select an object to edit, or add one from the sidebar.</source>
        <translation>Виберіть об&apos;єкт для редагування або додайте його на бічній панелі.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>ТЕКСТ</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>РОЗМІР</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>КОЛІР</translation>
    </message>
    <message>
        <source>Object Color</source>
        <translation>Колір об&apos;єкта</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>ПОЛОЖЕННЯ</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Видалити об&apos;єкт</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutCanvas</name>
    <message>
        <source>Good evening everyone, and thank you for coming out tonight.

Our first speaker has spent twenty years studying the deep ocean floor.</source>
        <translation>Добрий вечір усім, дякуємо, що прийшли сьогодні.

Наш перший доповідач двадцять років вивчає дно океану.</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutEditor</name>
    <message>
        <source>STAGE LAYOUT</source>
        <translation>РОЗКЛАДКА СЦЕНИ</translation>
    </message>
    <message>
        <source>Initialize room model</source>
        <translation>Створити модель зали</translation>
    </message>
    <message>
        <source>Add zone</source>
        <translation>Додати зону</translation>
    </message>
    <message>
        <source>Add speaker</source>
        <translation>Додати колонку</translation>
    </message>
    <message>
        <source>Remove zone</source>
        <translation>Видалити зону</translation>
    </message>
    <message>
        <source>Zone name</source>
        <translation>Назва зони</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Рівень</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Затримка</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручну</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Тембр</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Рівно</translation>
    </message>
    <message>
        <source>Set every tone control back to flat</source>
        <translation>Повернути всі регулятори тембру в рівне положення</translation>
    </message>
    <message>
        <source>Low cut</source>
        <translation>Зріз низів</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Низькі</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Середні</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Високі</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Зона %1</translation>
    </message>
    <message>
        <source>No room model — click Initialize to start.</source>
        <translation>Немає моделі зали — натисніть «Створити», щоб почати.</translation>
    </message>
    <message>
        <source>auto %1 ms</source>
        <translation>авто %1 мс</translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>%n зона</numerusform>
            <numerusform>%n зони</numerusform>
            <numerusform>%n зон</numerusform>
        </translation>
    </message>
    <message>
        <source>Listener position — drag to relocate</source>
        <translation>Позиція слухача — перетягніть, щоб перемістити</translation>
    </message>
    <message>
        <source>Speaker %1 in %2</source>
        <translation>Колонка %1 (%2)</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>СЦЕНА</translation>
    </message>
    <message>
        <source>REAR</source>
        <translation>КІНЕЦЬ ЗАЛИ</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutPresets</name>
    <message>
        <source>NEXT</source>
        <translation>ДАЛІ</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>СЦЕНА</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>ЗАРАЗ</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutRenderer</name>
    <message>
        <source>Sunday Service</source>
        <translation>Недільне служіння</translation>
    </message>
    <message>
        <source>(operator note)</source>
        <translation>(нотатка оператора)</translation>
    </message>
    <message>
        <source>Slide 1 of 3</source>
        <translation>Слайд 1 з 3</translation>
    </message>
    <message>
        <source>Song 1 of 2</source>
        <translation>Пісня 1 з 2</translation>
    </message>
</context>
<context>
    <name>qiv::StageWorkspace</name>
    <message>
        <source>▶ Video</source>
        <translation>▶ Відео</translation>
    </message>
    <message>
        <source>🖼 Image</source>
        <translation>🖼 Зображення</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>В ефірі немає пункту</translation>
    </message>
    <message>
        <source>Pick a cue from the sidebar, or sing — auto-detection will jump here.</source>
        <translation>Виберіть пункт на бічній панелі або співайте — авторозпізнавання перейде сюди.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>ДАЛІ</translation>
    </message>
</context>
<context>
    <name>qiv::StockMediaClient</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Сервер не відповів вчасно.</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2</source>
        <translation>Сервер відповів HTTP %1 %2</translation>
    </message>
    <message>
        <source>No Pixabay API key configured.</source>
        <translation>Ключ API Pixabay не задано.</translation>
    </message>
    <message>
        <source>The search answer was too large.</source>
        <translation>Відповідь пошуку завелика.</translation>
    </message>
    <message>
        <source>The stock media service sent an answer that could not be read.</source>
        <translation>Сервіс стокових медіа надіслав відповідь, яку не вдалося прочитати.</translation>
    </message>
    <message>
        <source>Empty download URL.</source>
        <translation>Порожня адреса завантаження.</translation>
    </message>
    <message>
        <source>Only https addresses are downloaded.</source>
        <translation>Завантажуються лише адреси https.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Не вдається записати %1</translation>
    </message>
    <message>
        <source>The download ended early.</source>
        <translation>Завантаження обірвалося.</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Тла</translation>
    </message>
    <message>
        <source>Worship</source>
        <translation>Прославлення</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Природа</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>Абстракція</translation>
    </message>
</context>
<context>
    <name>qiv::Store</name>
    <message>
        <source>The library&apos;s lock file could not be created; changes are not being saved.</source>
        <translation>Не вдалося створити файл блокування бібліотеки; зміни не зберігаються.</translation>
    </message>
    <message>
        <source>Another copy of QIV Vavozarar is using this library; changes made here are not saved.</source>
        <translation>Цю бібліотеку використовує інша копія QIV Vavozarar; зміни, зроблені тут, не зберігаються.</translation>
    </message>
    <message>
        <source>A backup was restored; changes are not saved until QIV Vavozarar is restarted.</source>
        <translation>Відновлено резервну копію; зміни не зберігаються до перезапуску QIV Vavozarar.</translation>
    </message>
    <message>
        <source>The library is not open; changes are not being saved.</source>
        <translation>Бібліотеку не відкрито; зміни не зберігаються.</translation>
    </message>
    <message>
        <source>The library is set aside; changes are not being saved.</source>
        <translation>Бібліотеку відкладено; зміни не зберігаються.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 і ще %n</numerusform>
            <numerusform>%1 і ще %n</numerusform>
            <numerusform>%1 і ще %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held could not be read back; a copy of it is kept at %1.</source>
        <translation>Журнал бібліотеки було пошкоджено, тому останні збереження з нього не вдалося прочитати; його копія зберігається в %1.</translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held (of %1) could not be read back; a copy of it is kept at %2.</source>
        <translation>Журнал бібліотеки було пошкоджено, тому останні збереження з нього (для %1) не вдалося прочитати; його копія зберігається в %2.</translation>
    </message>
    <message>
        <source>The disk that holds the library is full (%1)</source>
        <translation>Диск із бібліотекою заповнено (%1)</translation>
    </message>
    <message>
        <source>The library file cannot be written (%1)</source>
        <translation>Файл бібліотеки недоступний для запису (%1)</translation>
    </message>
    <message>
        <source>The library&apos;s folder %1 cannot be written, so changes are not being saved.</source>
        <translation>У папку бібліотеки %1 не можна записувати, тому зміни не зберігаються.</translation>
    </message>
    <message>
        <source>the running order</source>
        <translation>порядок служіння</translation>
    </message>
    <message>
        <source>the plans</source>
        <translation>плани</translation>
    </message>
    <message>
        <source>the media library</source>
        <translation>медіабібліотека</translation>
    </message>
    <message>
        <source>the themes</source>
        <translation>теми</translation>
    </message>
    <message>
        <source>the looks</source>
        <translation>вигляди</translation>
    </message>
    <message>
        <source>the stage layouts</source>
        <translation>макети сцени</translation>
    </message>
    <message>
        <source>the screens and outputs</source>
        <translation>екрани та виводи</translation>
    </message>
    <message>
        <source>the lower thirds</source>
        <translation>титри</translation>
    </message>
    <message>
        <source>the scene groups</source>
        <translation>групи знімків</translation>
    </message>
    <message>
        <source>the notes</source>
        <translation>нотатки</translation>
    </message>
    <message>
        <source>other settings</source>
        <translation>інші налаштування</translation>
    </message>
    <message>
        <source>The last saves before QIV Vavozarar stopped did not reach the library: %1 are not in it as they were last saved. A copy of the journal that held them is kept at %2.</source>
        <translation>Останні збереження перед тим, як QIV Vavozarar зупинилася, не потрапили до бібліотеки: %1 у ній не такі, якими їх збережено востаннє. Копія журналу, де вони були, зберігається в %2.</translation>
    </message>
    <message>
        <source>The library&apos;s journal index %1 can no longer be written, so the last change waits to be saved; the library goes on without that file.</source>
        <translation>Індекс журналу бібліотеки %1 більше не можна записувати, тому остання зміна чекає на збереження; бібліотека працює далі без цього файлу.</translation>
    </message>
    <message>
        <source>Changes could not be written to the library (%1)</source>
        <translation>Зміни не вдалося записати до бібліотеки (%1)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioEncodingSection</name>
    <message>
        <source>Stream audio</source>
        <translation>Звук трансляції</translation>
    </message>
    <message>
        <source>AAC bitrate</source>
        <translation>Бітрейт AAC</translation>
    </message>
    <message>
        <source>%1 kb/s</source>
        <translation>%1 кбіт/с</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Частота дискретизації</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 кГц</translation>
    </message>
    <message>
        <source>128 kb/s at 48 kHz suits YouTube and Facebook; 160–320 kb/s for music-heavy services. Applies from the next Go Live.</source>
        <translation>128 кбіт/с при 48 кГц підходять для YouTube і Facebook; 160–320 кбіт/с — для служінь із великою кількістю музики. Діє з наступного виходу в ефір.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioSection</name>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 дБ</translation>
    </message>
    <message>
        <source>%1 (mono, both sides)</source>
        <translation>%1 (моно, обидва боки)</translation>
    </message>
    <message>
        <source>%1–%2 (stereo)</source>
        <translation>%1–%2 (стерео)</translation>
    </message>
    <message>
        <source>What goes out</source>
        <translation>Що виходить</translation>
    </message>
    <message>
        <source>QIV’s sound</source>
        <translation>Звук QIV</translation>
    </message>
    <message>
        <source>QIV’s sound level</source>
        <translation>Рівень звуку QIV</translation>
    </message>
    <message>
        <source>Videos, countdowns and audio cues — what QIV plays to the room.</source>
        <translation>Відео, зворотні відліки й аудіопункти — те, що QIV грає в залу.</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вхід</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Рівень входу</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Канали</translation>
    </message>
    <message>
        <source>Mic, audio interface, mixer, or loopback (a monitor of an output) mixed into the stream. Defaults to the system input.</source>
        <translation>Мікрофон, аудіоінтерфейс, пульт або петля (прослуховування виходу), що підмішуються в трансляцію. За замовчуванням — системний вхід.</translation>
    </message>
    <message>
        <source>Sync offset</source>
        <translation>Зсув синхронізації</translation>
    </message>
    <message>
        <source>Sync offset in milliseconds</source>
        <translation>Зсув синхронізації в мілісекундах</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Lines the sound up with the picture. Above zero delays the sound (a camera that runs late); below zero brings it earlier.</source>
        <translation>Вирівнює звук із картинкою. Більше нуля — звук затримується (камера відстає); менше нуля — звук іде раніше.</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Вих.</translation>
    </message>
    <message>
        <source>No input — QIV’s sound only</source>
        <translation>Без входу — лише звук QIV</translation>
    </message>
    <message>
        <source>System default input</source>
        <translation>Системний вхід за замовчуванням</translation>
    </message>
    <message>
        <source>Muted — click to unmute</source>
        <translation>Без звуку — натисніть, щоб увімкнути</translation>
    </message>
    <message>
        <source>Unmute stream sound</source>
        <translation>Увімкнути звук трансляції</translation>
    </message>
    <message>
        <source>Mute stream sound</source>
        <translation>Вимкнути звук трансляції</translation>
    </message>
    <message>
        <source>This input is a loopback of the device QIV plays out of, so it already carries QIV’s sound. QIV’s sound is left out of the mix to avoid an echo.</source>
        <translation>Цей вхід — петля пристрою, на який грає QIV, тож у ньому вже є звук QIV. Звук QIV виключено з міксу, щоб не було луни.</translation>
    </message>
    <message>
        <source>A loopback input often carries QIV’s sound already. If the stream hears it twice, turn QIV’s sound off.</source>
        <translation>Петлевий вхід часто вже містить звук QIV. Якщо в трансляції його чути двічі, вимкніть звук QIV.</translation>
    </message>
    <message>
        <source>This input is on the same device QIV plays out of. If it picks up QIV’s output, turn QIV’s sound off to avoid an echo.</source>
        <translation>Цей вхід на тому самому пристрої, на який грає QIV. Якщо він ловить вихід QIV, вимкніть звук QIV, щоб не було луни.</translation>
    </message>
    <message>
        <source>%1 s of the input&apos;s sound was dropped: it arrives in blocks larger than QIV can hold.</source>
        <translation>%1 с звуку входу втрачено: він надходить блоками, більшими, ніж може вмістити QIV.</translation>
    </message>
    <message>
        <source>“%1” is not connected. The program sound carries no input until it is back.</source>
        <translation>«%1» не підключено. Доки він не повернеться, у звуку програми немає входу.</translation>
    </message>
    <message>
        <source>“%1” is not connected. The system default input, “%2”, is used until it is back.</source>
        <translation>«%1» не підключено. Доки він не повернеться, використовується системний вхід за замовчуванням — «%2».</translation>
    </message>
</context>
<context>
    <name>qiv::StreamCaptionsSection</name>
    <message>
        <source>Captions</source>
        <translation>Субтитри</translation>
    </message>
    <message>
        <source>On the stream</source>
        <translation>У трансляції</translation>
    </message>
    <message>
        <source>Captions on the stream</source>
        <translation>Субтитри в трансляції</translation>
    </message>
    <message>
        <source>Burned in</source>
        <translation>Вшиті</translation>
    </message>
    <message>
        <source>Closed captions</source>
        <translation>Приховані субтитри</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>Live captions are not set to reach the stream. Turn them on in Settings › Live captions (“Stream and recording only” or “Screens and stream”).</source>
        <translation>Живі субтитри не спрямовано в трансляцію. Увімкніть їх у Налаштування › Живі субтитри («Лише трансляція і запис» або «Екрани і трансляція»).</translation>
    </message>
    <message>
        <source>Sent as CEA-608 closed captions inside the video: viewers switch them on with the CC button. On YouTube, set Closed captions to “Embedded 608/708” in Live Control Room. Latin-script languages only.</source>
        <translation>Передаються як приховані субтитри CEA-608 усередині відео: глядачі вмикають їх кнопкою CC. На YouTube у Live Control Room виберіть для прихованих субтитрів «Embedded 608/708». Лише мови з латиницею.</translation>
    </message>
    <message>
        <source>The stream carries no captions; the screens still show them if Settings says so.</source>
        <translation>У трансляції немає субтитрів; екрани все одно показують їх, якщо так указано в налаштуваннях.</translation>
    </message>
    <message>
        <source>Drawn into the picture: every viewer sees them, and so do the recording and video feeds.</source>
        <translation>Вписані в картинку: їх бачить кожен глядач, а також запис і відеопотоки.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamChaptersSection</name>
    <message>
        <source>Chapters</source>
        <translation>Розділи</translation>
    </message>
    <message>
        <source>Every cue that goes live while streaming becomes a chapter. After the stream, copy them into the YouTube video’s description.</source>
        <translation>Кожен пункт, що вийшов в ефір під час трансляції, стає розділом. Після трансляції скопіюйте їх в опис відео на YouTube.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlBanner</name>
    <message>
        <source>%1 in %2 s</source>
        <translation>%1 через %2 с</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Зараз</translation>
    </message>
    <message>
        <source>%1 wants to: %2</source>
        <translation>%1 хоче: %2</translation>
    </message>
    <message>
        <source>Nothing happens until you choose.</source>
        <translation>Нічого не станеться, доки ви не виберете.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не зараз</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlHost</name>
    <message>
        <source>the last stream is still ending.</source>
        <translation>попередня трансляція ще завершується.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamController</name>
    <message>
        <source>No stream destination set.</source>
        <translation>Напрямок трансляції не задано.</translation>
    </message>
    <message>
        <source>This build has no streaming encoder (QIV_WITH_FFMPEG is off).</source>
        <translation>У цій збірці немає кодувальника для трансляції (QIV_WITH_FFMPEG вимкнено).</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with software AV1 (SVT-AV1) at %1p and %2 fps. Choose the resolution again in the Stream panel to check it, stream at %3p, or pick a graphics card&apos;s encoder.</source>
        <translation>Цей комп&apos;ютер не встигав із програмним AV1 (SVT-AV1) при %1p і %2 к/с. Виберіть роздільність знову в панелі трансляції, щоб перевірити, транслюйте в %3p або виберіть кодувальник відеокарти.</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with %1p at %2 fps. Choose the resolution again in the Stream panel to check it, or stream at 1080p.</source>
        <translation>Цей комп&apos;ютер не встигав із %1p при %2 к/с. Виберіть роздільність знову в панелі трансляції, щоб перевірити, або транслюйте в 1080p.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the stream destination.</source>
        <translation>Не вдалося відкрити напрямок трансляції.</translation>
    </message>
    <message>
        <source>Couldn&apos;t start the stream. %1</source>
        <translation>Не вдалося почати трансляцію. %1</translation>
    </message>
    <message>
        <source>Stream pump did not stop cleanly; left running to avoid a crash.</source>
        <translation>Насос трансляції не зупинився чисто; залишено працювати, щоб уникнути збою.</translation>
    </message>
    <message>
        <source>Stream connection lost — reconnecting…</source>
        <translation>Зв&apos;язок трансляції втрачено — перепідключення…</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>перепідключення припинено</translation>
    </message>
    <message>
        <source>Couldn&apos;t open capture device: %1</source>
        <translation>Не вдалося відкрити пристрій захоплення: %1</translation>
    </message>
    <message numerus="yes">
        <source>Stream reconnect gave up after %n attempts.</source>
        <translation>
            <numerusform>Трансляція припинила перепідключення після %n спроби.</numerusform>
            <numerusform>Трансляція припинила перепідключення після %n спроб.</numerusform>
            <numerusform>Трансляція припинила перепідключення після %n спроб.</numerusform>
        </translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound carries no input until it is back.</source>
        <translation>Звуковий вхід «%1» не підключено — доки він не повернеться, у звуку програми немає входу.</translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound uses the system default input, “%2”, until it is back.</source>
        <translation>Звуковий вхід «%1» не підключено — доки він не повернеться, звук програми бере системний вхід за замовчуванням, «%2».</translation>
    </message>
    <message>
        <source>The sound input “%1” is back in the program sound.</source>
        <translation>Звуковий вхід «%1» знову у звуку програми.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationEntry</name>
    <message>
        <source>An SRT address needs a host and a port, for example srt://203.0.113.10:9000.</source>
        <translation>Адреса SRT потребує хоста й порту, наприклад srt://203.0.113.10:9000.</translation>
    </message>
    <message>
        <source>An SRT passphrase is 10 to 79 characters.</source>
        <translation>Парольна фраза SRT — від 10 до 79 символів.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationExtras</name>
    <message>
        <source>Backup URL</source>
        <translation>Резервна адреса</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Використати</translation>
    </message>
    <message>
        <source>Fill in this platform&apos;s backup server. It takes the same stream key.</source>
        <translation>Укажіть резервний сервер цієї платформи. Ключ трансляції той самий.</translation>
    </message>
    <message>
        <source>The stream key was taken out of the address: QIV adds the key to the backup server itself.</source>
        <translation>Ключ трансляції прибрано з адреси: QIV сам додасть ключ до резервного сервера.</translation>
    </message>
    <message>
        <source>Switch to it if the main server fails</source>
        <translation>Перемикатися, якщо основний сервер відмовив</translation>
    </message>
    <message>
        <source>Send to both at once</source>
        <translation>Надсилати на обидва одразу</translation>
    </message>
    <message>
        <source>Test destination (unlisted or private key)</source>
        <translation>Тестовий напрямок (закритий чи приватний ключ)</translation>
    </message>
    <message>
        <source>Test mode streams only to test destinations; Go Live never does.</source>
        <translation>Тестовий режим транслює лише на тестові напрямки; «В ефір» — ніколи.</translation>
    </message>
    <message>
        <source>Backup server URL</source>
        <translation>Адреса резервного сервера</translation>
    </message>
    <message>
        <source>The platform&apos;s redundant mode: two connections, twice the upload. It plays the main one and switches by itself.</source>
        <translation>Режим резервування платформи: два з&apos;єднання, удвічі більше вивантаження. Платформа показує основне й сама перемикається.</translation>
    </message>
    <message>
        <source>Same stream key. QIV moves to the backup when the main server can&apos;t be reached, and stays there while it works.</source>
        <translation>Той самий ключ трансляції. QIV переходить на резерв, коли основний сервер недоступний, і лишається там, поки він працює.</translation>
    </message>
    <message>
        <source>That is not a server address, so it was not kept: a backup server starts with rtmp:// or rtmps:// and its name. A stream key goes in the key field.</source>
        <translation>Це не адреса сервера, тому її не збережено: адреса резервного сервера починається з rtmp:// або rtmps:// та його назви. Ключ трансляції вводиться в поле ключа.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationOutputRow</name>
    <message>
        <source>Output</source>
        <translation>Вивід</translation>
    </message>
    <message>
        <source>Output for this destination</source>
        <translation>Вивід для цього напрямку</translation>
    </message>
    <message>
        <source>Give this destination its own size, bitrate or codec — Facebook at 1080p beside YouTube in 4K. A different output is a second encode.</source>
        <translation>Дайте цьому напрямку власний розмір, бітрейт чи кодек — Facebook у 1080p поруч із YouTube у 4K. Інший вихід — це друге кодування.</translation>
    </message>
    <message>
        <source>Same as the stream</source>
        <translation>Як у трансляції</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Бітрейт</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Кодек</translation>
    </message>
    <message>
        <source>Use the stream&apos;s settings</source>
        <translation>Використати налаштування трансляції</translation>
    </message>
</context>
<context>
    <name>qiv::StreamExtras</name>
    <message>
        <source>Vertical</source>
        <translation>Вертикально</translation>
    </message>
</context>
<context>
    <name>qiv::StreamHoldingSection</name>
    <message>
        <source>HOLDING SCREENS</source>
        <translation>ЗАСТАВКИ</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Зворотний відлік</translation>
    </message>
    <message>
        <source>No countdown</source>
        <translation>Без відліку</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 хв</translation>
    </message>
    <message>
        <source>Also in the room</source>
        <translation>Також у залі</translation>
    </message>
    <message>
        <source>Show it on the audience screens too, not only the stream.</source>
        <translation>Показувати й на екранах зали, а не лише в трансляції.</translation>
    </message>
    <message>
        <source>Your own words (optional)</source>
        <translation>Свої слова (необов&apos;язково)</translation>
    </message>
    <message>
        <source>Holding screen words</source>
        <translation>Слова заставки</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Прибрати</translation>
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
        <translation>−16 (подкасти, Apple)</translation>
    </message>
    <message>
        <source>−23 (EBU R128)</source>
        <translation>−23 (EBU R128)</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>Гучність</translation>
    </message>
    <message>
        <source>Short-term</source>
        <translation>Короткочасна</translation>
    </message>
    <message>
        <source>Integrated</source>
        <translation>Інтегральна</translation>
    </message>
    <message>
        <source>True peak</source>
        <translation>Справжній пік</translation>
    </message>
    <message>
        <source>Levelling</source>
        <translation>Вирівнювання</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ціль</translation>
    </message>
    <message>
        <source>Loudness target</source>
        <translation>Цільова гучність</translation>
    </message>
    <message>
        <source>−14 LUFS · YouTube, Facebook</source>
        <translation>−14 LUFS · YouTube, Facebook</translation>
    </message>
    <message>
        <source>−16 LUFS · podcasts, Apple</source>
        <translation>−16 LUFS · подкасти, Apple</translation>
    </message>
    <message>
        <source>−23 LUFS · broadcast (EBU R128)</source>
        <translation>−23 LUFS · мовлення (EBU R128)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Reset the loudness reading</source>
        <translation>Скинути вимірювання гучності</translation>
    </message>
    <message>
        <source>Level automatically to the target</source>
        <translation>Автоматично вирівнювати до цілі</translation>
    </message>
    <message>
        <source>Rides the stream’s overall level slowly toward the target — never inside a sentence or a song — with a limiter that keeps peaks under −1 dBTP. Integrated loudness counts from Go Live.</source>
        <translation>Плавно веде загальний рівень трансляції до цілі — ніколи посеред фрази чи пісні — з лімітером, що тримає піки нижче −1 dBTP. Інтегральна гучність рахується від виходу в ефір.</translation>
    </message>
    <message>
        <source>LUFS · target %1</source>
        <translation>LUFS · ціль %1</translation>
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
        <translation>Тестовий режим: репетиція. Цю трансляцію отримують лише тестові напрямки (або ніхто).</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation>Глядачі бачать усе на стільки секунд пізніше.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelDialog</name>
    <message>
        <source>Stream</source>
        <translation>Трансляція</translation>
    </message>
    <message>
        <source>STREAM</source>
        <translation>ТРАНСЛЯЦІЯ</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation>Глядачі бачать усе на стільки секунд пізніше.</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>ТЕСТ</translation>
    </message>
    <message>
        <source>Test mode: a rehearsal. Only test destinations (or nowhere) receive this stream.</source>
        <translation>Тестовий режим: репетиція. Цю трансляцію отримують лише тестові напрямки (або ніхто).</translation>
    </message>
    <message>
        <source>Go live</source>
        <translation>В ефір</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Закрити (Esc)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Clear this message here and in the main window.</source>
        <translation>Прибрати це повідомлення тут і в головному вікні.</translation>
    </message>
    <message>
        <source>Stream sections</source>
        <translation>Розділи трансляції</translation>
    </message>
    <message>
        <source>%1 (Ctrl+%2)</source>
        <translation>%1 (Ctrl+%2)</translation>
    </message>
    <message>
        <source>HOLDING SCREENS</source>
        <translation>ЗАСТАВКИ</translation>
    </message>
    <message>
        <source>Low latency (WHIP)</source>
        <translation>Мала затримка (WHIP)</translation>
    </message>
    <message>
        <source>For sub-second platforms: add a destination with an https:// address on the Destinations page. Its key is the bearer token.</source>
        <translation>Для платформ із затримкою менше секунди: додайте напрямок з адресою https:// на сторінці «Напрямки». Його ключ — токен Bearer.</translation>
    </message>
    <message>
        <source>+ Add destination</source>
        <translation>+ Додати напрямок</translation>
    </message>
    <message>
        <source>Stream to several places at once. QIV encodes the picture once; each destination needs its own share of your upload.</source>
        <translation>Транслюйте одразу в кілька місць. QIV кодує картинку один раз; кожному напрямку потрібна своя частка вашого вивантаження.</translation>
    </message>
    <message>
        <source>Stream to %1</source>
        <translation>Трансляція на %1</translation>
    </message>
    <message>
        <source>%1 — only used in Test mode</source>
        <translation>%1 — лише в тестовому режимі</translation>
    </message>
    <message>
        <source>ON BACKUP</source>
        <translation>НА РЕЗЕРВІ</translation>
    </message>
    <message>
        <source>BACKUP READY</source>
        <translation>РЕЗЕРВ ГОТОВИЙ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редагування</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Змінити %1</translation>
    </message>
    <message>
        <source>Stop the stream to change a destination.</source>
        <translation>Зупиніть трансляцію, щоб змінити напрямок.</translation>
    </message>
    <message>
        <source>Change this destination&apos;s server, key, backup and output.</source>
        <translation>Змінити сервер, ключ, резерв і вивід цього напрямку.</translation>
    </message>
    <message>
        <source>Backup server: %1</source>
        <translation>Резервний сервер: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Remove this destination</source>
        <translation>Видалити цей напрямок</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>Адреса сервера</translation>
    </message>
    <message>
        <source>Stream ID (optional)</source>
        <translation>Stream ID (необов&apos;язково)</translation>
    </message>
    <message>
        <source>Stream ID</source>
        <translation>Stream ID</translation>
    </message>
    <message>
        <source>Bearer token (optional)</source>
        <translation>Токен Bearer (необов&apos;язково)</translation>
    </message>
    <message>
        <source>Bearer token</source>
        <translation>Токен Bearer</translation>
    </message>
    <message>
        <source>stream key</source>
        <translation>ключ трансляції</translation>
    </message>
    <message>
        <source>Stream Key</source>
        <translation>Ключ трансляції</translation>
    </message>
    <message>
        <source>Passphrase (optional)</source>
        <translation>Парольна фраза (необов&apos;язково)</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Парольна фраза</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Затримка</translation>
    </message>
    <message>
        <source>SRT latency in milliseconds</source>
        <translation>Затримка SRT у мілісекундах</translation>
    </message>
    <message>
        <source>Cut now (%1 s)</source>
        <translation>Обірвати зараз (%1 с)</translation>
    </message>
    <message>
        <source>Stop every destination, the vertical stream included.</source>
        <translation>Зупинити всі напрямки, зокрема вертикальну трансляцію.</translation>
    </message>
    <message>
        <source>Stop stream</source>
        <translation>Зупинити трансляцію</translation>
    </message>
    <message>
        <source>Go live (test)</source>
        <translation>В ефір (тест)</translation>
    </message>
    <message>
        <source>Start streaming to every destination that is on.</source>
        <translation>Почати трансляцію на всі ввімкнені напрямки.</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>Завершення через %1 с: затримані кадри ще виходять.</translation>
    </message>
    <message>
        <source>This PC is making about %1 of the %2 frames a second. It can do %3p at %4 fps reliably — switch?</source>
        <translation>Цей комп&apos;ютер робить близько %1 з %2 кадрів на секунду. Надійно він може %3p при %4 к/с — перемкнути?</translation>
    </message>
    <message>
        <source>Switch to %1 fps</source>
        <translation>Перемкнути на %1 к/с</translation>
    </message>
    <message>
        <source>The stream carries on at %1 fps without disconnecting. Nothing changes unless you click.</source>
        <translation>Трансляція продовжиться при %1 к/с без розриву. Нічого не зміниться, доки ви не натиснете.</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Пресет</translation>
    </message>
    <message>
        <source>Saved sets of destinations and settings, like “Sunday YouTube + Facebook”.</source>
        <translation>Збережені набори напрямків і налаштувань, наприклад «Неділя YouTube + Facebook».</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>Без пресета</translation>
    </message>
    <message>
        <source>Save as preset…</source>
        <translation>Зберегти як пресет…</translation>
    </message>
    <message>
        <source>Update “%1”</source>
        <translation>Оновити «%1»</translation>
    </message>
    <message>
        <source>Rename preset…</source>
        <translation>Перейменувати пресет…</translation>
    </message>
    <message>
        <source>Delete preset…</source>
        <translation>Видалити пресет…</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>Зберегти як пресет</translation>
    </message>
    <message>
        <source>A preset keeps the destinations, resolution, frame rate, bitrate and video settings. Stream keys stay sealed on this PC.</source>
        <translation>Пресет зберігає напрямки, роздільність, частоту кадрів, бітрейт і налаштування відео. Ключі трансляції лишаються запечатаними на цьому комп&apos;ютері.</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Перейменувати пресет</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Назва пресета</translation>
    </message>
    <message>
        <source>Delete the preset “%1”?</source>
        <translation>Видалити пресет «%1»?</translation>
    </message>
    <message>
        <source>The destinations in the Stream panel stay as they are.</source>
        <translation>Напрямки в панелі трансляції залишаться як є.</translation>
    </message>
    <message>
        <source>Smaller files than H.264 at the same picture. Older editors may not open them.</source>
        <translation>Файли менші, ніж у H.264, при тій самій картинці. Старі програми монтажу можуть їх не відкрити.</translation>
    </message>
    <message>
        <source>For editing. Large: up to about 65 GB an hour at 1080p.</source>
        <translation>Для монтажу. Великі: до 65 ГБ на годину при 1080p.</translation>
    </message>
    <message>
        <source>Records the words, lower thirds and logo on transparency, without the camera, to key over your own footage. Large: up to about 150 GB an hour at 1080p.</source>
        <translation>Записує слова, титри й логотип на прозорому тлі, без камери, для накладання на власні кадри. Великі: до 150 ГБ на годину при 1080p.</translation>
    </message>
    <message>
        <source>Program Recording</source>
        <translation>Запис програми</translation>
    </message>
    <message>
        <source>Match stream (%1)</source>
        <translation>Як трансляція (%1)</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 к/с</translation>
    </message>
    <message>
        <source>ProRes 4444 (transparent)</source>
        <translation>ProRes 4444 (прозорий)</translation>
    </message>
    <message>
        <source>RESOLUTION</source>
        <translation>РОЗДІЛЬНІСТЬ</translation>
    </message>
    <message>
        <source>FRAME RATE</source>
        <translation>ЧАСТОТА КАДРІВ</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>ФОРМАТ</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Показати у файловому менеджері</translation>
    </message>
    <message>
        <source>This build has no recording encoder, so Record Program is not available.</source>
        <translation>У цій збірці немає кодувальника запису, тож «Записати програму» недоступне.</translation>
    </message>
    <message>
        <source>Record Program is not available here.</source>
        <translation>«Записати програму» тут недоступне.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Зупинити запис</translation>
    </message>
    <message>
        <source>Record Program</source>
        <translation>Записати програму</translation>
    </message>
    <message>
        <source>Finishing the file…</source>
        <translation>Файл завершується…</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Збережено: %1</translation>
    </message>
    <message>
        <source>Stream shows</source>
        <translation>Трансляція показує</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>Відеовхід</translation>
    </message>
    <message>
        <source>Show camera as program layer</source>
        <translation>Камера як шар програми</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>None (slide only)</source>
        <translation>Немає (лише слайд)</translation>
    </message>
    <message>
        <source>The stream&apos;s picture</source>
        <translation>Картинка трансляції</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Роздільність</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Частота кадрів</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Бітрейт</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Своє…</translation>
    </message>
    <message>
        <source>kb/s</source>
        <translation>кбіт/с</translation>
    </message>
    <message>
        <source>Custom bitrate in kb/s</source>
        <translation>Свій бітрейт у кбіт/с</translation>
    </message>
    <message>
        <source>BITRATE</source>
        <translation>БІТРЕЙТ</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>Камера вимк.</translation>
    </message>
    <message>
        <source>Slide only — no camera selected</source>
        <translation>Лише слайд — камеру не вибрано</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Запуск камери…</translation>
    </message>
    <message>
        <source>Lyrics and verses go out as lower thirds.</source>
        <translation>Пісні й вірші йдуть як титри.</translation>
    </message>
    <message>
        <source>Lyrics and verses go out full screen. Turn on lower thirds in a theme and give this screen that theme to stream the broadcast look.</source>
        <translation>Пісні й вірші йдуть на весь екран. Увімкніть титри в темі й дайте цю тему цьому екрану, щоб транслювати оформлення для мовлення.</translation>
    </message>
    <message numerus="yes">
        <source>Up to %n places at once</source>
        <translation>
            <numerusform>До %n місця одночасно</numerusform>
            <numerusform>До %n місць одночасно</numerusform>
            <numerusform>До %n місць одночасно</numerusform>
        </translation>
    </message>
    <message>
        <source>Retry now</source>
        <translation>Повторити зараз</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>Повторити: %1</translation>
    </message>
    <message>
        <source>Connect to this destination again now, without waiting for the next attempt.</source>
        <translation>Підключитися до цього напрямку зараз, не чекаючи наступної спроби.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelModel</name>
    <message>
        <source>DELAY %1 s</source>
        <translation>ЗАТРИМКА %1 с</translation>
    </message>
    <message>
        <source>OFF AIR</source>
        <translation>НЕ В ЕФІРІ</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>В ЕФІРІ</translation>
    </message>
    <message>
        <source>CONNECTING…</source>
        <translation>ПІДКЛЮЧЕННЯ…</translation>
    </message>
    <message>
        <source>LIVE · %1 OF %2</source>
        <translation>В ЕФІРІ · %1 З %2</translation>
    </message>
    <message>
        <source>%1 OF %2 LIVE</source>
        <translation>%1 З %2 В ЕФІРІ</translation>
    </message>
    <message>
        <source>RECONNECTING</source>
        <translation>ПЕРЕПІДКЛЮЧЕННЯ</translation>
    </message>
    <message>
        <source>NOT SENDING</source>
        <translation>НЕ ПЕРЕДАЄ</translation>
    </message>
    <message>
        <source>%1 off air</source>
        <translation>%1 не в ефірі</translation>
    </message>
    <message>
        <source>%1 on air</source>
        <translation>%1 в ефірі</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3, weekly)</source>
        <translation>Далі: %1 о %2 (%3, щотижня)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>Далі: %1 о %2 (%3)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflight</name>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>FFmpeg у цій збірці не підтримує SRT (треба перезібрати з libsrt)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflightControls</name>
    <message>
        <source>Test the connection</source>
        <translation>Перевірити з&apos;єднання</translation>
    </message>
    <message>
        <source>A short test to each destination&apos;s server before going live: it checks that the server takes the stream key (or the SRT passphrase) and measures the upload. No picture is sent.</source>
        <translation>Коротка перевірка сервера кожного напрямку перед ефіром: чи приймає сервер ключ трансляції (або парольну фразу SRT) і яке вивантаження. Картинка не надсилається.</translation>
    </message>
    <message>
        <source>Stop the test</source>
        <translation>Зупинити перевірку</translation>
    </message>
    <message>
        <source>Testing %1…</source>
        <translation>Перевірка %1…</translation>
    </message>
</context>
<context>
    <name>qiv::StreamReliabilitySection</name>
    <message>
        <source>Reliability</source>
        <translation>Надійність</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>ТЕСТ</translation>
    </message>
    <message>
        <source>Broadcast delay</source>
        <translation>Затримка мовлення</translation>
    </message>
    <message>
        <source>End at once</source>
        <translation>Завершити одразу</translation>
    </message>
    <message>
        <source>When you stop</source>
        <translation>Під час зупинки</translation>
    </message>
    <message>
        <source>Cut now</source>
        <translation>Обірвати зараз</translation>
    </message>
    <message>
        <source>End the stream now. The last seconds in the delay never air.</source>
        <translation>Завершити трансляцію зараз. Останні секунди в затримці не вийдуть в ефір.</translation>
    </message>
    <message>
        <source>Test mode (rehearsal)</source>
        <translation>Тестовий режим (репетиція)</translation>
    </message>
    <message>
        <source>Local only</source>
        <translation>Лише локально</translation>
    </message>
    <message>
        <source>Nothing leaves this PC: the stream is made, delayed and measured, and goes nowhere.</source>
        <translation>Нічого не виходить з комп&apos;ютера: трансляція створюється, затримується й вимірюється, але нікуди не йде.</translation>
    </message>
    <message>
        <source>A new delay applies from the next Go Live: changing it on air would skip or repeat seconds for every viewer.</source>
        <translation>Нова затримка діє з наступного виходу в ефір: зміна в ефірі пропустила б чи повторила секунди для всіх глядачів.</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds late, so a mistake can be caught before it airs. Platforms add their own delay on top.</source>
        <translation>Глядачі бачать усе на стільки секунд пізніше, і помилку можна впіймати до ефіру. Платформи додають свою затримку зверху.</translation>
    </message>
    <message>
        <source>On air with a %1 s delay.</source>
        <translation>В ефірі із затримкою %1 с.</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>Завершення через %1 с: затримані кадри ще виходять.</translation>
    </message>
    <message>
        <source>Send the last %1 s, then end</source>
        <translation>Надіслати останні %1 с і завершити</translation>
    </message>
    <message>
        <source>Go Live never streams to a destination marked as a test one.</source>
        <translation>«В ефір» ніколи не транслює на напрямок, позначений як тестовий.</translation>
    </message>
    <message>
        <source>Go Live runs the whole stream here (encoder, delay, health) and sends it nowhere.</source>
        <translation>«В ефір» запускає всю трансляцію тут (кодувальник, затримка, стан) і нікуди її не надсилає.</translation>
    </message>
    <message>
        <source>Go Live streams only to: %1. Public destinations are never opened.</source>
        <translation>«В ефір» транслює лише на: %1. Публічні напрямки не відкриваються.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamScheduleSection</name>
    <message>
        <source>SCHEDULE</source>
        <translation>РОЗКЛАД</translation>
    </message>
    <message>
        <source>When it comes due, a banner counts down 10 seconds with Cancel. Go Live uses the destinations and settings above. QIV must be open.</source>
        <translation>Коли настане час, плашка 10 секунд веде зворотний відлік із кнопкою «Скасувати». «В ефір» використовує напрямки й налаштування вище. QIV має бути відкритий.</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Коли</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Що відбувається</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Щотижня</translation>
    </message>
    <message>
        <source>Add to schedule</source>
        <translation>Додати до розкладу</translation>
    </message>
    <message>
        <source>Nothing scheduled.</source>
        <translation>Нічого не заплановано.</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>щотижня</translation>
    </message>
    <message>
        <source>Remove from the schedule</source>
        <translation>Прибрати з розкладу</translation>
    </message>
</context>
<context>
    <name>qiv::StreamSettings</name>
    <message>
        <source>%1 takes at most %2. Lower the bitrate, or it may refuse the stream.</source>
        <translation>%1 приймає не більше %2. Знизьте бітрейт, інакше трансляцію можуть відхилити.</translation>
    </message>
    <message>
        <source>%1 suggests about %2 for %3.</source>
        <translation>%1 радить близько %2 для %3.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamStatusSummary</name>
    <message>
        <source>Connecting…</source>
        <translation>Підключення…</translation>
    </message>
    <message>
        <source>%1 of %2 live</source>
        <translation>%1 з %2 в ефірі</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Перепідключення</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>Не передає</translation>
    </message>
</context>
<context>
    <name>qiv::StreamTriggerEditor</name>
    <message>
        <source>STREAM AND RECORDING</source>
        <translation>ТРАНСЛЯЦІЯ І ЗАПИС</translation>
    </message>
    <message>
        <source>Start or stop the stream or the recording when this cue goes live.</source>
        <translation>Запускати чи зупиняти трансляцію або запис, коли цей пункт виходить в ефір.</translation>
    </message>
    <message>
        <source>Go live (asks first)</source>
        <translation>В ефір (із запитанням)</translation>
    </message>
    <message>
        <source>Ask me first</source>
        <translation>Спершу запитати мене</translation>
    </message>
    <message>
        <source>Fires when this macro is triggered, with the saved stream settings.</source>
        <translation>Спрацьовує під час запуску цього макросу, зі збереженими налаштуваннями трансляції.</translation>
    </message>
    <message>
        <source>When this cue goes live a banner asks before anything happens.</source>
        <translation>Коли цей пункт виходить в ефір, плашка запитує, перш ніж щось станеться.</translation>
    </message>
    <message>
        <source>Happens as soon as this cue goes live. Go Live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>Відбувається, щойно цей пункт виходить в ефір. «В ефір» використовує напрямки й налаштування панелі трансляції.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSection</name>
    <message>
        <source>Check again</source>
        <translation>Перевірити знову</translation>
    </message>
    <message>
        <source>Close other apps first, then check again.</source>
        <translation>Спершу закрийте інші програми, потім перевірте знову.</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Кодек</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Додатково</translation>
    </message>
    <message>
        <source>Advanced video settings</source>
        <translation>Додаткові налаштування відео</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Кодувальник</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Якість</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Профіль</translation>
    </message>
    <message>
        <source>Rate control</source>
        <translation>Керування бітрейтом</translation>
    </message>
    <message>
        <source>Keyframe every</source>
        <translation>Ключовий кадр кожні</translation>
    </message>
    <message>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Keyframe interval in seconds</source>
        <translation>Інтервал ключових кадрів у секундах</translation>
    </message>
    <message>
        <source>B-frames</source>
        <translation>B-кадри</translation>
    </message>
    <message>
        <source>B-frames give a little more picture for the bitrate and add a few frames of delay. Baseline has none.</source>
        <translation>B-кадри дають трохи кращу картинку за того самого бітрейту й додають затримку в кілька кадрів. У Baseline їх немає.</translation>
    </message>
    <message>
        <source>Dynamic bitrate</source>
        <translation>Динамічний бітрейт</translation>
    </message>
    <message>
        <source>When a destination&apos;s network can&apos;t keep up, QIV lowers its bitrate a step at a time and raises it again once it can — a softer picture instead of a frozen one.</source>
        <translation>Коли мережа напрямку не встигає, QIV знижує його бітрейт крок за кроком і знову піднімає, коли може, — картинка м&apos;якша, але не завмирає.</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Скинути за замовчуванням</translation>
    </message>
    <message>
        <source>HEVC gives the same picture for about a third less bitrate. YouTube takes it (Enhanced RTMP); Facebook and Twitch don&apos;t — give them their own H.264 output.</source>
        <translation>HEVC дає ту саму картинку приблизно на третину меншим бітрейтом. YouTube його приймає (Enhanced RTMP); Facebook і Twitch — ні, дайте їм власний вихід H.264.</translation>
    </message>
    <message>
        <source>AV1 made by the processor (SVT-AV1). YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>AV1 на процесорі (SVT-AV1). YouTube приймає його через Enhanced RTMP; більшість інших платформ — ні.</translation>
    </message>
    <message>
        <source>AV1 needs an NVIDIA RTX 40, AMD RX 7000 or Intel Arc graphics card or newer — or Software (SVT-AV1) under Advanced, on a strong processor. YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>Для AV1 потрібна відеокарта NVIDIA RTX 40, AMD RX 7000 чи Intel Arc і новіша — або програмний (SVT-AV1) у розділі «Додатково», на потужному процесорі. YouTube приймає його через Enhanced RTMP; більшість інших платформ — ні.</translation>
    </message>
    <message>
        <source>Every platform takes H.264.</source>
        <translation>H.264 приймає будь-яка платформа.</translation>
    </message>
    <message>
        <source>SVT-AV1 makes AV1 on the processor, in its real-time mode. 1080p at 60 fps and 1440p need a strong processor: QIV checks this PC can keep up before it streams them. Speed leaves the most room for the rest of QIV.</source>
        <translation>SVT-AV1 робить AV1 на процесорі, у режимі реального часу. Для 1080p при 60 к/с і для 1440p потрібен потужний процесор: QIV перевіряє, чи встигає цей комп&apos;ютер, перш ніж транслювати. «Швидкість» залишає найбільше ресурсів решті QIV.</translation>
    </message>
    <message>
        <source>The software encoder uses the processor instead of the graphics card — slower, and 4K may not keep up.</source>
        <translation>Програмний кодувальник використовує процесор замість відеокарти — повільніше, і 4K може не встигати.</translation>
    </message>
    <message>
        <source>Automatic tries the processor&apos;s encoder first, then the graphics card&apos;s. Speed leaves more room for the rest of QIV; Quality spends more on each frame.</source>
        <translation>«Автоматично» спершу пробує кодувальник процесора, потім відеокарти. «Швидкість» залишає більше ресурсів решті QIV; «Якість» витрачає більше на кожен кадр.</translation>
    </message>
    <message>
        <source>Only this encoder is tried. If this PC doesn&apos;t have it, the stream won&apos;t start.</source>
        <translation>Пробується лише цей кодувальник. Якщо на комп&apos;ютері його немає, трансляція не почнеться.</translation>
    </message>
    <message>
        <source>%1 streams the Main profile.</source>
        <translation>%1 транслює з профілем Main.</translation>
    </message>
    <message>
        <source>SVT-AV1 streams constant bitrate live: its low-delay mode has no variable bitrate.</source>
        <translation>SVT-AV1 транслює в ефір із постійним бітрейтом: у його режимі малої затримки немає змінного бітрейту.</translation>
    </message>
    <message>
        <source>Platforms ask for constant bitrate. Variable bitrate saves upload on still pictures but may buffer for viewers.</source>
        <translation>Платформи просять постійний бітрейт. Змінний заощаджує вивантаження на статичних картинках, але в глядачів може буферизуватися.</translation>
    </message>
    <message>
        <source>Platforms ask for a keyframe every 2 seconds.</source>
        <translation>Платформи просять ключовий кадр кожні 2 секунди.</translation>
    </message>
    <message>
        <source>Checking this PC can make %1 at %2 fps…</source>
        <translation>Перевіряємо, чи може комп&apos;ютер робити %1 при %2 к/с…</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t start a %1 encode, so the stream stays at %2.</source>
        <translation>Комп&apos;ютер не зміг почати кодування %1, тож трансляція лишається на %2.</translation>
    </message>
    <message>
        <source>This PC made only %1 of the %2 frames a second at %3, so the stream stays at %4. Try 30 fps, or close other apps and check again.</source>
        <translation>Комп&apos;ютер зробив лише %1 з %2 кадрів на секунду при %3, тож трансляція лишається на %4. Спробуйте 30 к/с або закрийте інші програми й перевірте знову.</translation>
    </message>
    <message>
        <source>This PC keeps up with %1 at %2 fps (it made %3 frames a second).</source>
        <translation>Комп&apos;ютер устигає з %1 при %2 к/с (зробив %3 кадрів на секунду).</translation>
    </message>
    <message>
        <source>No %1 encoder opened on this PC with this choice — pick another encoder or codec.</source>
        <translation>З цим вибором на комп&apos;ютері не відкрився кодувальник %1 — виберіть інший кодувальник чи кодек.</translation>
    </message>
    <message>
        <source>This PC will use %1.</source>
        <translation>Комп&apos;ютер використовуватиме %1.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSettings</name>
    <message>
        <source>WebRTC (WHIP) carries H.264, so this destination gets its own H.264 encode.</source>
        <translation>WebRTC (WHIP) передає H.264, тому цей напрямок має власне кодування H.264.</translation>
    </message>
    <message>
        <source>YouTube takes %1 over Enhanced RTMP; about a third less bitrate gives the same picture.</source>
        <translation>YouTube приймає %1 через Enhanced RTMP; приблизно на третину менший бітрейт дає ту саму картинку.</translation>
    </message>
    <message>
        <source>%1 takes up to 1080p. Give this destination its own 1080p output, or it may refuse the stream.</source>
        <translation>%1 приймає не більше 1080p. Дайте цьому напрямку власний вихід 1080p, інакше трансляцію можуть відхилити.</translation>
    </message>
    <message>
        <source>%1 takes H.264 only. Give this destination its own H.264 output.</source>
        <translation>%1 приймає лише H.264. Дайте цьому напрямку власний вихід H.264.</translation>
    </message>
    <message>
        <source>%1 over RTMP needs a server that takes Enhanced RTMP. Try it before the service.</source>
        <translation>Для %1 через RTMP потрібен сервер, що приймає Enhanced RTMP. Перевірте це до служіння.</translation>
    </message>
    <message>
        <source>Few SRT receivers take AV1. Give this destination its own H.264 or HEVC output unless yours does.</source>
        <translation>Небагато приймачів SRT приймають AV1. Дайте цьому напрямку власний вихід H.264 або HEVC, якщо ваш приймач не вміє AV1.</translation>
    </message>
    <message>
        <source>Software (processor)</source>
        <translation>Програмний (процесор)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>Software (SVT-AV1)</source>
        <translation>Програмний (SVT-AV1)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Якість</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Збалансовано</translation>
    </message>
    <message>
        <source>Variable (VBR)</source>
        <translation>Змінний (VBR)</translation>
    </message>
    <message>
        <source>Constant (CBR)</source>
        <translation>Постійний (CBR)</translation>
    </message>
    <message>
        <source>%1 Mb/s</source>
        <translation>%1 Мбіт/с</translation>
    </message>
</context>
<context>
    <name>qiv::TelemetryConsentDialog</name>
    <message>
        <source>Help improve detection</source>
        <translation>Допоможіть покращити розпізнавання</translation>
    </message>
    <message>
        <source>QIV can send usage data so we can see how well auto-follow actually works — whether it lands on the right slide, how fast it reacts, and how it copes on hardware like yours. It&apos;s the only way we can tell on-device Whisper apart from cloud detection in real services.</source>
        <translation>QIV може надсилати дані про використання, щоб ми бачили, як насправді працює автостеження — чи потрапляє воно на потрібний слайд, як швидко реагує і як справляється на такому обладнанні, як ваше. Лише так ми можемо порівняти Whisper на пристрої з хмарним розпізнаванням на справжніх служіннях.</translation>
    </message>
    <message>
        <source>Never sent: audio, transcripts, lyrics, slide text, your files, or anything about your church or members.</source>
        <translation>Ніколи не надсилається: звук, розшифровки, тексти пісень, текст слайдів, ваші файли й будь-що про вашу церкву чи її членів.</translation>
    </message>
    <message>
        <source>Sent: which engine ran, how often detection was right, app and system version, and error codes.</source>
        <translation>Надсилається: який рушій працював, як часто розпізнавання було правильним, версія програми й системи та коди помилок.</translation>
    </message>
    <message>
        <source>Also include song titles</source>
        <translation>Додавати й назви пісень</translation>
    </message>
    <message>
        <source>Optional. Helps us learn which songs detection struggles with.</source>
        <translation>Необов&apos;язково. Допомагає зрозуміти, з якими піснями розпізнавання справляється гірше.</translation>
    </message>
    <message>
        <source>You can change this any time in the Detection menu.</source>
        <translation>Це можна змінити будь-коли в меню «Розпізнавання».</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Ні, дякую</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>Надсилати дані про використання</translation>
    </message>
    <message>
        <source>Separately, QIV asks the update server for a newer version 8 seconds after every start; turn that off in Preferences › Updates.</source>
        <translation>Крім того, через 8 секунд після кожного запуску QIV запитує сервер оновлень про новішу версію; це вимикається в Налаштування › Оновлення.</translation>
    </message>
</context>
<context>
    <name>qiv::ThemeEditorDialog</name>
    <message>
        <source>Theme Editor</source>
        <translation>Редактор тем</translation>
    </message>
    <message>
        <source>Toggle rulers</source>
        <translation>Показати / сховати лінійки</translation>
    </message>
    <message>
        <source>Toggle centre + thirds guides</source>
        <translation>Показати / сховати напрямні центру й третин</translation>
    </message>
    <message>
        <source>Play the in, hold and out animation on a loop</source>
        <translation>Відтворювати появу, утримання й відхід по колу</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Скасувати (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Повторити (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Save these changes without changing which theme is live.</source>
        <translation>Зберегти зміни, не змінюючи тему в ефірі.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>New theme</source>
        <translation>Нова тема</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>ТЕМИ</translation>
    </message>
    <message>
        <source>New lower third theme</source>
        <translation>Нова тема титрів</translation>
    </message>
    <message>
        <source>LOWER THIRD THEMES</source>
        <translation>ТЕМИ ТИТРІВ</translation>
    </message>
    <message>
        <source>Add slide template</source>
        <translation>Додати шаблон слайда</translation>
    </message>
    <message>
        <source>SLIDES</source>
        <translation>СЛАЙДИ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>ОБ&apos;ЄКТИ</translation>
    </message>
    <message>
        <source>Reset this theme&apos;s layout to the built-in default</source>
        <translation>Повернути макет цієї теми до вбудованого</translation>
    </message>
    <message>
        <source>Z-ORDER</source>
        <translation>ПОРЯДОК ШАРІВ</translation>
    </message>
    <message>
        <source>ADD OBJECT</source>
        <translation>ДОДАТИ ОБ&apos;ЄКТ</translation>
    </message>
    <message>
        <source>Aa  Text</source>
        <translation>Aa  Текст</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Фігура</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активна</translation>
    </message>
    <message>
        <source>This theme is already driving the audience output.</source>
        <translation>Ця тема вже керує виводом для зали.</translation>
    </message>
    <message>
        <source>Make Active</source>
        <translation>Зробити активною</translation>
    </message>
    <message>
        <source>Push this theme to the live audience output.</source>
        <translation>Вивести цю тему в ефір на вивід для зали.</translation>
    </message>
    <message>
        <source>New Theme %1</source>
        <translation>Нова тема %1</translation>
    </message>
    <message>
        <source>New Lower Third Theme</source>
        <translation>Нова тема титрів</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>Видалити «%1»? Це не можна скасувати.</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>Видалити теми</translation>
    </message>
    <message>
        <source>Theme removed</source>
        <translation>Тему видалено</translation>
    </message>
    <message>
        <source>The theme you were editing was deleted from the main window. Showing the active theme instead — your unsaved changes to the deleted theme were not saved.</source>
        <translation>Тему, яку ви змінювали, видалено в головному вікні. Замість неї показано активну тему — незбережені зміни видаленої теми не збережено.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Rename object</source>
        <translation>Перейменувати об&apos;єкт</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Lower third — this theme&apos;s default</source>
        <translation>Титр — за замовчуванням для цієї теми</translation>
    </message>
    <message>
        <source>Lower third</source>
        <translation>Титр</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Текст пісні</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Біблія</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Статичний</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>Анімований</translation>
    </message>
    <message>
        <source>Compare %1 Translations</source>
        <translation>Порівняння %1 перекладів</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Порожньо</translation>
    </message>
    <message>
        <source>Compare 2 Translations</source>
        <translation>Порівняння 2 перекладів</translation>
    </message>
    <message>
        <source>Compare 3 Translations</source>
        <translation>Порівняння 3 перекладів</translation>
    </message>
    <message>
        <source>Compare 4 Translations</source>
        <translation>Порівняння 4 перекладів</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Макет</translation>
    </message>
    <message>
        <source>Lower Third</source>
        <translation>Титр</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублювати</translation>
    </message>
    <message>
        <source>Use for %1</source>
        <translation>Використати для: %1</translation>
    </message>
    <message>
        <source>Reset layout</source>
        <translation>Скинути макет</translation>
    </message>
    <message>
        <source>Replace the objects in the “%1” template with the built-in layout?

This cannot be undone with Close — use Undo if you change your mind.</source>
        <translation>Замінити об&apos;єкти шаблону «%1» вбудованим макетом?

Це не можна скасувати закриттям — використайте «Скасувати», якщо передумаєте.</translation>
    </message>
    <message>
        <source>Kept: %1. A theme keeps at least one design.</source>
        <translation>Залишено: %1. У темі лишається хоча б одне оформлення.</translation>
    </message>
    <message>
        <source>Kept: %1. Every theme keeps its Lyrics, Bible and Compare designs.</source>
        <translation>Залишено: %1. У кожній темі лишаються оформлення для пісень, Біблії й порівняння.</translation>
    </message>
    <message>
        <source>These slide designs stay</source>
        <translation>Ці оформлення слайдів залишаються</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Видалити «%1»?</translation>
    </message>
    <message>
        <source>Delete %1 slide designs?</source>
        <translation>Видалити оформлення слайдів (%1)?</translation>
    </message>
    <message>
        <source>Delete slide designs</source>
        <translation>Видалити оформлення слайдів</translation>
    </message>
    <message>
        <source>Compare %1 — verse</source>
        <translation>Порівняння %1 — вірш</translation>
    </message>
    <message>
        <source>Compare %1 — translation</source>
        <translation>Порівняння %1 — переклад</translation>
    </message>
    <message>
        <source>Import Fonts</source>
        <translation>Імпорт шрифтів</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc *.otc)</source>
        <translation>Шрифти (*.ttf *.otf *.ttc *.otc)</translation>
    </message>
    <message>
        <source>BACKGROUND</source>
        <translation>ТЛО</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>РЕЖИМ</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Суцільне</translation>
    </message>
    <message>
        <source>Grad.</source>
        <translation>Град.</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Альфа</translation>
    </message>
    <message>
        <source>Nothing is painted behind the objects — for lower thirds and key/fill.</source>
        <translation>За об&apos;єктами нічого не малюється — для титрів і key/fill.</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>ВІД</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>КОЛІР</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Колір тла</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>ДО</translation>
    </message>
    <message>
        <source>Gradient End</source>
        <translation>Кінець градієнта</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>КУТ</translation>
    </message>
    <message>
        <source>BACKGROUND MEDIA</source>
        <translation>ФОНОВЕ МЕДІА</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Вибрати…</translation>
    </message>
    <message>
        <source>Choose background image</source>
        <translation>Виберіть фонове зображення</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Зображення (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>ВПИСАТИ</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Заповнити</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Вписати</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Розтягнути</translation>
    </message>
    <message>
        <source>DIM</source>
        <translation>ЗАТЕМНЕННЯ</translation>
    </message>
    <message>
        <source>Select an object to edit it, or add one below.</source>
        <translation>Виберіть об&apos;єкт для редагування або додайте його нижче.</translation>
    </message>
    <message>
        <source>LYRICS &amp; SCRIPTURE</source>
        <translation>ПІСНІ &amp; ПИСАННЯ</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>ВИРІВН.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ліворуч</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Праворуч</translation>
    </message>
    <message>
        <source>MARGIN</source>
        <translation>ВІДСТУП</translation>
    </message>
    <message>
        <source>PANEL</source>
        <translation>ПАНЕЛЬ</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>АКЦЕНТ</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Колір акценту</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>ТЕКСТ</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Колір тексту</translation>
    </message>
    <message>
        <source>Shared by every lyric, Bible and Compare design in this theme.</source>
        <translation>Спільний для всіх оформлень пісень, Біблії й порівняння в цій темі.</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>ТИТР</translation>
    </message>
    <message>
        <source>Place by this theme&apos;s alignment and margin</source>
        <translation>Розміщувати за вирівнюванням і відступом цієї теми</translation>
    </message>
    <message>
        <source>Place by each lower third&apos;s alignment and margin</source>
        <translation>Розміщувати за вирівнюванням і відступом кожного титру</translation>
    </message>
    <message>
        <source>On: the design moves to the left, centre or right and sits at the margin each lower third asks for. Off: it stays exactly where it is drawn here.</source>
        <translation>Увімк.: оформлення зсувається ліворуч, по центру чи праворуч і стоїть на відступі, який задає кожен титр. Вимк.: лишається саме там, де намальоване тут.</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Видалити об&apos;єкт</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>УВІМК</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВИМК</translation>
    </message>
    <message>
        <source>VISIBLE</source>
        <translation>ВИДИМІСТЬ</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>ЗАМОК</translation>
    </message>
    <message>
        <source>CONTENT</source>
        <translation>ВМІСТ</translation>
    </message>
    <message>
        <source>Fixed text</source>
        <translation>Постійний текст</translation>
    </message>
    <message>
        <source>Import a font file (.ttf / .otf / .ttc)</source>
        <translation>Імпортувати файл шрифту (.ttf / .otf / .ttc)</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Жирний</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Підкреслений</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Закреслений</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>пт</translation>
    </message>
    <message>
        <source>Starting size — Scaling adjusts it to the box</source>
        <translation>Початковий розмір — масштабування підганяє його під рамку</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Розмір шрифту</translation>
    </message>
    <message>
        <source>All Caps</source>
        <translation>Усі великі</translation>
    </message>
    <message>
        <source>Capitalization</source>
        <translation>Регістр</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Колір тексту</translation>
    </message>
    <message>
        <source>Always the font size above. Long text runs past the box.</source>
        <translation>Завжди розмір шрифту вище. Довгий текст виходить за рамку.</translation>
    </message>
    <message>
        <source>Fills the box: as large as fits, bigger or smaller than the font size.</source>
        <translation>Заповнює рамку: так великий, як уміщується, більший чи менший за розмір шрифту.</translation>
    </message>
    <message>
        <source>Never smaller than the font size; grows into empty space.</source>
        <translation>Не менший за розмір шрифту; росте в порожнє місце.</translation>
    </message>
    <message>
        <source>Never larger than the font size; shrinks only when the text would overflow.</source>
        <translation>Не більший за розмір шрифту; зменшується, лише якщо текст не вміщується.</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>Текст угору чи вниз</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>Текст угору</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>Текст униз</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Масштабування</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мін.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Size limits</source>
        <translation>Межі розміру</translation>
    </message>
    <message>
        <source>One word per line</source>
        <translation>Одне слово в рядку</translation>
    </message>
    <message>
        <source>One character per line</source>
        <translation>Один символ у рядку</translation>
    </message>
    <message>
        <source>Remove line returns</source>
        <translation>Прибрати розриви рядків</translation>
    </message>
    <message>
        <source>Replace line returns</source>
        <translation>Замінити розриви рядків</translation>
    </message>
    <message>
        <source>Line Transform</source>
        <translation>Перетворення рядків</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Замінити на</translation>
    </message>
    <message>
        <source>Horizontal alignment</source>
        <translation>Вирівнювання по горизонталі</translation>
    </message>
    <message>
        <source>Vertical alignment</source>
        <translation>Вирівнювання по вертикалі</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>РЯДОК</translation>
    </message>
    <message>
        <source>LETTER</source>
        <translation>ЛІТЕРИ</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Обведення</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Тінь</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозорість</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Кут</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Зсув</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Розмиття</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>ЗОБРАЖЕННЯ</translation>
    </message>
    <message>
        <source>A chosen file</source>
        <translation>Вибраний файл</translation>
    </message>
    <message>
        <source>The slide&apos;s picture</source>
        <translation>Зображення слайда</translation>
    </message>
    <message>
        <source>Each slide shows its own picture here.</source>
        <translation>Кожен слайд показує тут своє зображення.</translation>
    </message>
    <message>
        <source>No image chosen</source>
        <translation>Зображення не вибрано</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>Вибрати зображення…</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Виберіть зображення</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
        <translation>Зображення (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>НЕПРОЗОРІСТЬ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спереду</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>ПОЛОЖЕННЯ</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>За лівим краєм</translation>
    </message>
    <message>
        <source>Centre horizontally</source>
        <translation>По центру горизонтально</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>За правим краєм</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>За верхом</translation>
    </message>
    <message>
        <source>Centre vertically</source>
        <translation>По центру вертикально</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>За низом</translation>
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
        <translation>Ш</translation>
    </message>
    <message>
        <source>H</source>
        <translation>В</translation>
    </message>
    <message>
        <source>ROTATE</source>
        <translation>ПОВОРОТ</translation>
    </message>
    <message>
        <source>BUILD (ENTRANCE)</source>
        <translation>ПОЯВА</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Проявлення</translation>
    </message>
    <message>
        <source>Slide up</source>
        <translation>Зсув угору</translation>
    </message>
    <message>
        <source>Slide down</source>
        <translation>Зсув униз</translation>
    </message>
    <message>
        <source>Slide left</source>
        <translation>Зсув ліворуч</translation>
    </message>
    <message>
        <source>Slide right</source>
        <translation>Зсув праворуч</translation>
    </message>
    <message>
        <source>Scale in</source>
        <translation>Збільшення</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>СТИЛЬ</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>ТРИВАЛІСТЬ</translation>
    </message>
    <message>
        <source>DELAY</source>
        <translation>ЗАТРИМКА</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>СТЕЖИТИ</translation>
    </message>
    <message>
        <source>Follow each lower third&apos;s own colours, or fix one here</source>
        <translation>Дотримуватися власних кольорів кожного титру або задати колір тут</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Акцент</translation>
    </message>
    <message>
        <source>Text (dim)</source>
        <translation>Текст (тьмяний)</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Панель</translation>
    </message>
    <message>
        <source>Fixed colour</source>
        <translation>Постійний колір</translation>
    </message>
    <message>
        <source>SHAPE</source>
        <translation>ФОРМА</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>ЗАЛИВКА</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>ТИП</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Прямок.</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Заокр.</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>Капсула</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Овал</translation>
    </message>
    <message>
        <source>Size to text</source>
        <translation>За розміром тексту</translation>
    </message>
    <message>
        <source>Grow and shrink with the text, so a long name never overflows its bar</source>
        <translation>Розтягувати й стискати за текстом, щоб довге ім&apos;я ніколи не виходило за смугу</translation>
    </message>
    <message>
        <source>SIDES</source>
        <translation>БОКИ</translation>
    </message>
    <message>
        <source>TOP/BOT</source>
        <translation>ВЕРХ/НИЗ</translation>
    </message>
    <message>
        <source>STRIP</source>
        <translation>СМУГА</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Згори</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Знизу</translation>
    </message>
    <message>
        <source>THICK</source>
        <translation>ТОВЩИНА</translation>
    </message>
    <message>
        <source>Designed (keep)</source>
        <translation>Як задумано (залишити)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Лінійно</translation>
    </message>
    <message>
        <source>Ease in</source>
        <translation>Плавний старт</translation>
    </message>
    <message>
        <source>Ease out</source>
        <translation>Плавна зупинка</translation>
    </message>
    <message>
        <source>Ease in and out</source>
        <translation>Плавно на початку й у кінці</translation>
    </message>
    <message>
        <source>Smooth stop</source>
        <translation>М&apos;яка зупинка</translation>
    </message>
    <message>
        <source>Overshoot</source>
        <translation>З перельотом</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Своє</translation>
    </message>
    <message>
        <source>EASING</source>
        <translation>ЗГЛАДЖУВАННЯ</translation>
    </message>
    <message>
        <source>MOTION</source>
        <translation>РУХ</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>ПОЯВА</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>ВІДХІД</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>Цілком</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Літери</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Слова</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Розчинення</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Підйом</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Падіння</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>STAGGER</source>
        <translation>ЧЕРГОВІСТЬ</translation>
    </message>
    <message>
        <source>SCALE</source>
        <translation>МАСШТАБ</translation>
    </message>
    <message>
        <source>This object</source>
        <translation>Цей об&apos;єкт</translation>
    </message>
    <message>
        <source>Whole graphic</source>
        <translation>Уся графіка</translation>
    </message>
    <message>
        <source>ON NEXT</source>
        <translation>ЗА НАСТУПНОГО</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Будь-який</translation>
    </message>
    <message>
        <source>Longer words shrink to fit this many lines before they spill over</source>
        <translation>Довгі слова зменшуються, щоб уміститися в стільки рядків, перш ніж вийти за них</translation>
    </message>
    <message>
        <source>MAX LINES</source>
        <translation>МАКС. РЯДКІВ</translation>
    </message>
    <message>
        <source>Press Play to watch the whole lower third.</source>
        <translation>Натисніть «Відтворити», щоб побачити титр цілком.</translation>
    </message>
    <message>
        <source>No objects yet</source>
        <translation>Об&apos;єктів ще немає</translation>
    </message>
    <message>
        <source>Double-click to rename</source>
        <translation>Подвійне клацання — перейменувати</translation>
    </message>
    <message>
        <source>Bring forward</source>
        <translation>Вперед</translation>
    </message>
    <message>
        <source>Send backward</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Сховати</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>Видалити %n тему? Це не можна скасувати.</numerusform>
            <numerusform>Видалити %n теми? Це не можна скасувати.</numerusform>
            <numerusform>Видалити %n тем? Це не можна скасувати.</numerusform>
        </translation>
    </message>
    <message>
        <source>Used for Lyrics</source>
        <translation>Для текстів пісень</translation>
    </message>
    <message>
        <source>Used for Bible</source>
        <translation>Для Біблії</translation>
    </message>
    <message numerus="yes">
        <source>%n object(s)</source>
        <translation>
            <numerusform>%n об’єкт</numerusform>
            <numerusform>%n об’єкти</numerusform>
            <numerusform>%n об’єктів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ThemeModel</name>
    <message>
        <source>Default Dark</source>
        <translation>Темна типова</translation>
    </message>
    <message>
        <source>Bold Red</source>
        <translation>Яскрава червона</translation>
    </message>
    <message>
        <source>Minimal White</source>
        <translation>Проста біла</translation>
    </message>
</context>
<context>
    <name>qiv::ToastHost</name>
    <message>
        <source>Dismiss</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не зараз</translation>
    </message>
</context>
<context>
    <name>qiv::TranslationOverlayDialog</name>
    <message>
        <source>Translation Overlay</source>
        <translation>Накладання перекладу</translation>
    </message>
    <message>
        <source>TRANSLATION OVERLAY</source>
        <translation>НАКЛАДАННЯ ПЕРЕКЛАДУ</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>ТЕКСТ</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>МОВА</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Англійська</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Іспанська</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французька</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Німецька</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальська</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейська</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Китайська</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабська</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>ПОЛОЖЕННЯ</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Згори</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Знизу</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>СТИЛЬ</translation>
    </message>
    <message>
        <source>Lower-third</source>
        <translation>Титр</translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation>Напівпрозоро</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>Лише текст</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>ПОПЕРЕДНІЙ ПЕРЕГЛЯД</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Прибрати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
</context>
<context>
    <name>qiv::TunedSlider</name>
    <message>
        <source>Recommended: %1</source>
        <translation>Рекомендовано: %1</translation>
    </message>
</context>
<context>
    <name>qiv::UpdateSheet</name>
    <message>
        <source>Check for Updates</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Відкрити сторінку завантаження</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Перевірка оновлень…</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <translation>У вас версія %1.</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available</source>
        <translation>Доступна QIV Vavozarar %1</translation>
    </message>
    <message>
        <source>%1
You have version %2.</source>
        <translation>%1
У вас версія %2.</translation>
    </message>
    <message>
        <source>QIV Vavozarar is up to date</source>
        <translation>QIV Vavozarar не потребує оновлення</translation>
    </message>
    <message>
        <source>Version %1 is the newest version.</source>
        <translation>Версія %1 — найновіша.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <translation>Не вдалося перевірити оновлення: %1</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available.</source>
        <translation>Доступна QIV Vavozarar %1.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Докладніше</translation>
    </message>
</context>
<context>
    <name>qiv::UploadSeen</name>
    <message>
        <source>Last time your upload got only about %1 out; this needs about %2. Lower the bitrate, or stream to fewer places.</source>
        <translation>Минулого разу ваше вивантаження змогло передати лише близько %1; тут потрібно близько %2. Знизьте бітрейт або транслюйте в менше місць.</translation>
    </message>
    <message>
        <source>Your upload has carried up to %1 so far; this needs about %2. Try it before the service.</source>
        <translation>Ваше вивантаження досі передавало до %1; тут потрібно близько %2. Перевірте до служіння.</translation>
    </message>
</context>
<context>
    <name>qiv::UsageModePickerDialog</name>
    <message>
        <source>Services, worship songs and Bible readings. QIV follows the songs and the preacher.</source>
        <translation>Служіння, пісні прославлення й читання Біблії. QIV стежить за піснями й проповідником.</translation>
    </message>
    <message>
        <source>Conferences, talks and awards. Speaker decks, guest lower thirds and live captions.</source>
        <translation>Конференції, доповіді й нагородження. Презентації доповідачів, титри гостей і живі субтитри.</translation>
    </message>
    <message>
        <source>Lessons and lectures. Your slides follow you as you teach, with notes for you alone.</source>
        <translation>Уроки й лекції. Слайди йдуть за вами, поки ви навчаєте, з нотатками лише для вас.</translation>
    </message>
    <message>
        <source>Plays and shows. Surtitles and cues that follow the actors.</source>
        <translation>Вистави й шоу. Субтитри й пункти, що стежать за акторами.</translation>
    </message>
    <message>
        <source>Streams, podcasts and live shows. A host teleprompter, captions on the stream and stream health.</source>
        <translation>Трансляції, подкасти й прямі ефіри. Суфлер ведучого, субтитри в трансляції та її стан.</translation>
    </message>
    <message>
        <source>What will you use QIV for?</source>
        <translation>Для чого ви використовуватимете QIV?</translation>
    </message>
    <message>
        <source>QIV now runs events, lessons, theatre and broadcasts too. You&apos;re set up for church; nothing changes unless you pick something else.</source>
        <translation>Тепер QIV веде й заходи, уроки, вистави та мовлення. У вас налаштовано для церкви; нічого не зміниться, якщо ви не виберете інше.</translation>
    </message>
    <message>
        <source>QIV sets its words, its starting layout and how it listens to suit what you do. You can change this any time.</source>
        <translation>QIV підлаштовує свої слова, початкову розкладку й те, як слухає, під вашу справу. Це можна змінити будь-коли.</translation>
    </message>
    <message>
        <source>Saved with this show. Change it any time from File → Use QIV for.</source>
        <translation>Зберігається разом із цим показом. Можна змінити будь-коли: Файл → Для чого QIV.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
</context>
<context>
    <name>qiv::VenueStore</name>
    <message>
        <source>The venues file couldn’t be read. It was kept as %1; QIV starts without venues.</source>
        <translation>Файл майданчиків не вдалося прочитати. Його збережено як %1; QIV запускається без майданчиків.</translation>
    </message>
    <message>
        <source>The venues file %1 couldn’t be read, and couldn’t be moved aside. Venue changes won’t be saved.</source>
        <translation>Файл майданчиків %1 не вдалося прочитати й відкласти. Зміни майданчиків не зберігатимуться.</translation>
    </message>
</context>
<context>
    <name>qiv::VenuesDialog</name>
    <message>
        <source>Auto-detect</source>
        <translation>Автовизначення</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Увімк.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>Delete venue</source>
        <translation>Видалити майданчик</translation>
    </message>
    <message>
        <source>Delete the venue “%1”? Its room model and zones are deleted with it.</source>
        <translation>Видалити майданчик «%1»? Його модель зали й зони видаляться разом із ним.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Venues</source>
        <translation>Майданчики</translation>
    </message>
    <message>
        <source>VENUES</source>
        <translation>МАЙДАНЧИКИ</translation>
    </message>
    <message>
        <source>New venue name…</source>
        <translation>Назва нового майданчика…</translation>
    </message>
    <message>
        <source>Create venue from current screen + output config</source>
        <translation>Створити майданчик із поточного налаштування екранів і виводів</translation>
    </message>
    <message>
        <source>Pick a venue</source>
        <translation>Виберіть майданчик</translation>
    </message>
    <message>
        <source>Or type a name on the left to capture the current screen + output configuration as a new venue profile.</source>
        <translation>Або введіть назву ліворуч, щоб зберегти поточне налаштування екранів і виводів як новий профіль майданчика.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Switch to this venue</source>
        <translation>Перейти на цей майданчик</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>щойно</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 хв тому</translation>
    </message>
    <message>
        <source>%1 hr ago</source>
        <translation>%1 год тому</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>АКТИВНО</translation>
    </message>
    <message numerus="yes">
        <source>%n profile(s)</source>
        <translation>
            <numerusform>%n профіль</numerusform>
            <numerusform>%n профілі</numerusform>
            <numerusform>%n профілів</numerusform>
        </translation>
    </message>
    <message>
        <source>No venues yet.
Use the field above to capture
the current setup.</source>
        <translation>Майданчиків ще немає.
Введіть назву в полі вище,
щоб зберегти поточне налаштування.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Stop using this venue</source>
        <translation>Перестати використовувати майданчик</translation>
    </message>
    <message>
        <source>Keeps the venue but stops using it: QIV no longer sets it up when it opens. Your screens stay as they are; the venue&apos;s zones are turned off.</source>
        <translation>Майданчик лишається, але більше не використовується: QIV не налаштовує його під час запуску. Екрани лишаються як є; зони майданчика вимикаються.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>METADATA</source>
        <translation>ВІДОМОСТІ</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Створено</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Використовувався</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>ВИВОДИ</translation>
    </message>
    <message>
        <source>display %1</source>
        <translation>екран %1</translation>
    </message>
    <message>
        <source>No display assignments captured.</source>
        <translation>Призначення екранів не збережено.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Made on a Mac: switching to this venue leaves this PC&apos;s screens as they are.</source>
        <translation>Створено на Mac: під час переходу на цей майданчик екрани цього комп&apos;ютера лишаються як є.</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>МОВЛЕННЯ</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>On — %1</source>
        <translation>Увімк. — %1</translation>
    </message>
    <message>
        <source>METAL TOGGLES</source>
        <translation>ПЕРЕМИКАЧІ METAL</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Тло</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Наплив</translation>
    </message>
    <message>
        <source>Used only on a Mac; kept with the venue for it.</source>
        <translation>Використовується лише на Mac; зберігається разом із майданчиком для нього.</translation>
    </message>
    <message>
        <source>DETECTION</source>
        <translation>РОЗПІЗНАВАННЯ</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>МОВА</translation>
    </message>
    <message>
        <source>Use global setting</source>
        <translation>Загальне налаштування</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>Авто (багатомовно)</translation>
    </message>
    <message>
        <source>Rename venue</source>
        <translation>Перейменувати майданчик</translation>
    </message>
    <message>
        <source>There is already a venue called “%1”.</source>
        <translation>Майданчик «%1» уже є.</translation>
    </message>
    <message>
        <source>Venue language differs from global</source>
        <translation>Мова майданчика відрізняється від загальної</translation>
    </message>
    <message>
        <source>This venue prefers %1. Your current global detection language is %2. Apply venue setting?</source>
        <translation>Цей майданчик надає перевагу %1. Поточна загальна мова розпізнавання — %2. Застосувати налаштування майданчика?</translation>
    </message>
    <message>
        <source>Apply venue</source>
        <translation>Застосувати майданчик</translation>
    </message>
    <message>
        <source>Keep global</source>
        <translation>Залишити загальну</translation>
    </message>
</context>
<context>
    <name>qiv::VerseTile</name>
    <message>
        <source>Click to preview · double-click to go live</source>
        <translation>Клацання — перегляд · подвійне клацання — в ефір</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>В ЕФІРІ</translation>
    </message>
</context>
<context>
    <name>qiv::VerticalCropPicker</name>
    <message>
        <source>Drag to choose which part of the camera the vertical picture shows.</source>
        <translation>Перетягніть, щоб вибрати, яку частину камери показує вертикальна картинка.</translation>
    </message>
    <message>
        <source>Vertical crop position</source>
        <translation>Положення вертикального кадрування</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>Камера вимк.</translation>
    </message>
</context>
<context>
    <name>qiv::VerticalOutputSection</name>
    <message>
        <source>Vertical 9:16</source>
        <translation>Вертикально 9:16</translation>
    </message>
    <message>
        <source>Shorts, Reels and TikTok: the camera cropped to portrait and the words laid out again, larger, clear of the apps&apos; buttons.</source>
        <translation>Shorts, Reels і TikTok: камера обрізається до портрета, а слова розкладаються заново, більшими, осторонь від кнопок застосунків.</translation>
    </message>
    <message>
        <source>Send vertical to</source>
        <translation>Вертикальна трансляція на</translation>
    </message>
    <message>
        <source>Vertical bitrate</source>
        <translation>Бітрейт вертикальної</translation>
    </message>
    <message>
        <source>The vertical stream&apos;s own bitrate. Automatic suits the portrait size and frame rate.</source>
        <translation>Власний бітрейт вертикальної трансляції. «Автоматично» підходить до портретного розміру й частоти кадрів.</translation>
    </message>
    <message>
        <source>Record it with Record Program</source>
        <translation>Записувати її через «Записати програму»</translation>
    </message>
    <message>
        <source>Stop Vertical</source>
        <translation>Зупинити вертикальну</translation>
    </message>
    <message>
        <source>Add a destination below first.</source>
        <translation>Спершу додайте напрямок нижче.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Автоматично (%1)</translation>
    </message>
    <message>
        <source>%1×%2 at %3 fps goes out at %4 — its own, not the main stream&apos;s %5.</source>
        <translation>%1×%2 при %3 к/с виходить із бітрейтом %4 — власним, а не %5 основної трансляції.</translation>
    </message>
    <message>
        <source>Vertical: live to %1 of %2</source>
        <translation>Вертикальна: в ефірі на %1 з %2</translation>
    </message>
</context>
<context>
    <name>qiv::WhatsNewDialog</name>
    <message>
        <source>QIV Follows Any Script</source>
        <translation>QIV стежить за будь-яким сценарієм</translation>
    </message>
    <message>
        <source>Slides, the stage teleprompter and theatre surtitles now move as the speaker talks, read from your speaker notes or a script. Turn it on with Output › Follow Slides by Voice.</source>
        <translation>Слайди, суфлер на сцені й театральні субтитри тепер ідуть за мовленням промовця — за нотатками чи сценарієм. Вмикається у Вивід › Слайди за голосом.</translation>
    </message>
    <message>
        <source>Ask QIV Drafts Your Slides</source>
        <translation>«Запитати QIV» готує чернетку слайдів</translation>
    </message>
    <message>
        <source>Describe the slides you need, or paste your notes or an outline, and Ask QIV drafts them with AI. You check the draft and insert it into your plan: nothing goes live from Ask QIV, and it never writes lyrics or Bible verses from memory.</source>
        <translation>Опишіть потрібні слайди або вставте нотатки чи план, і «Запитати QIV» підготує їх за допомогою ШІ. Ви перевіряєте чернетку й вставляєте її в план: із «Запитати QIV» нічого не виходить в ефір, і він ніколи не пише тексти пісень чи вірші Біблії з пам&apos;яті.</translation>
    </message>
    <message>
        <source>Five Ways to Use QIV</source>
        <translation>П&apos;ять способів використовувати QIV</translation>
    </message>
    <message>
        <source>Church, Events, Education, Stage or Broadcast: QIV uses your words and starts from your kind of layout. Each show remembers its own. Change it any time with Use QIV for, in the File menu.</source>
        <translation>Церква, заходи, освіта, сцена чи мовлення: QIV говорить вашими словами й починає з розкладки для вашої справи. Кожен показ пам&apos;ятає своє. Можна змінити будь-коли: «Для чого QIV» у меню «Файл».</translation>
    </message>
    <message>
        <source>Speaker Tools</source>
        <translation>Інструменти промовця</translation>
    </message>
    <message>
        <source>Notes on any slide (PowerPoint notes come in with the deck), a presenter view with now, next and your timer, and clicker keys that just work.</source>
        <translation>Нотатки на будь-якому слайді (нотатки PowerPoint надходять разом із презентацією), режим доповідача із «зараз», «далі» і вашим таймером та клавіші клікера, що просто працюють.</translation>
    </message>
    <message>
        <source>Live Captions</source>
        <translation>Живі субтитри</translation>
    </message>
    <message>
        <source>What the speaker says, as a caption band: on the room&apos;s screens, only on the stream and recording, or both. Songs are not captioned.</source>
        <translation>Що говорить промовець — смугою субтитрів: на екранах зали, лише в трансляції й записі або і там, і там. Пісні не субтитруються.</translation>
    </message>
    <message>
        <source>Cues in Your Notes and a Broadcast Rundown</source>
        <translation>Команди в нотатках і сітка випуску</translation>
    </message>
    <message>
        <source>Write [LT: Name, Title], [SCENE: Welcome] or [ATEM: cam 2] in the notes and QIV fires it as the speaker reaches it. Put a marker a short phrase early: a cut lands 1–3 seconds after the word. Give each rundown item a planned length, and on air the run bar shows how the show is running and when you&apos;ll finish.</source>
        <translation>Напишіть у нотатках [LT: Name, Title], [SCENE: Welcome] або [ATEM: cam 2], і QIV виконає це, коли промовець дійде до цього місця. Ставте мітку на коротку фразу раніше: перемикання відбувається через 1–3 секунди після слова. Дайте кожному пункту сітки планову тривалість, і в ефірі смуга ходу покаже, як іде випуск і коли ви закінчите.</translation>
    </message>
    <message>
        <source>Scenes Remember the Stage</source>
        <translation>Знімки пам&apos;ятають сцену</translation>
    </message>
    <message>
        <source>A scene now also remembers the stage layout, and it can start the stream: the screens switch first, then QIV always asks “Go live now?” before going live. Right-click a scene to choose its stage layout and what it does with the stream.</source>
        <translation>Знімок тепер пам&apos;ятає й розкладку сцени та може запустити трансляцію: спершу перемикаються екрани, потім QIV завжди питає «Вийти в ефір зараз?» перед виходом в ефір. Клацніть знімок правою кнопкою, щоб вибрати його розкладку сцени й дію з трансляцією.</translation>
    </message>
    <message>
        <source>Stream to Several Places — and Keep Up</source>
        <translation>Трансляція в кілька місць — без відставання</translation>
    </message>
    <message>
        <source>A New Stream Panel</source>
        <translation>Нова панель трансляції</translation>
    </message>
    <message>
        <source>Output › Stream… now has everything in seven pages: destinations, sound, video, recording, captions and chapters, extra outputs, and the schedule. Starting soon, Be right back and Thank you for watching go up on the stream in one click, and a cue, a scene or the schedule can start the stream.</source>
        <translation>У Вивід › Трансляція… тепер усе на семи сторінках: напрямки, звук, відео, запис, субтитри й розділи, дод. виводи й розклад. «Незабаром почнемо», «Незабаром повернемося» і «Дякуємо, що були з нами» виводяться в трансляцію одним клацанням, а пункт, знімок чи розклад можуть запустити трансляцію.</translation>
    </message>
    <message>
        <source>Match Sung Words to the Sound</source>
        <translation>Звіряння проспіваних слів зі звуком</translation>
    </message>
    <message>
        <source>QIV now also listens for the sound of each song&apos;s own lyrics, not just the words it hears, which helps when a choir or a loud band makes the words unclear. With Follow the song&apos;s structure, slides follow the song&apos;s order (verse, chorus, bridge), so the right repeat of a chorus goes up. Both are on in Detection Settings.</source>
        <translation>Тепер QIV слухає й звучання тексту кожної пісні, а не лише почуті слова, — це допомагає, коли хор чи гучний гурт роблять слова нерозбірливими. Зі «Стежити за структурою пісні» слайди йдуть у порядку пісні (куплет, приспів, брідж), і виходить потрібний повтор приспіву. Обидві функції ввімкнено в налаштуваннях розпізнавання.</translation>
    </message>
    <message>
        <source>QIV Tells You What It Hears</source>
        <translation>QIV каже, що він чує</translation>
    </message>
    <message>
        <source>The LISTENING pill says whether the input is good, mostly music, too quiet, too loud or silent — and what to do about it, such as feeding QIV the desk&apos;s vocal send.</source>
        <translation>Індикатор СЛУХАЄ показує, чи хороший вхід, чи це переважно музика, надто тихо, надто гучно чи тиша — і що з цим робити, наприклад подати в QIV посил вокалу з пульта.</translation>
    </message>
    <message>
        <source>Stays Awake While Listening</source>
        <translation>Не засинає, поки слухає</translation>
    </message>
    <message>
        <source>QIV now keeps the computer and its screens awake while it is listening, so a service with nobody at the desk keeps following. A new switch in the General settings keeps the computer awake whenever QIV is open. Keep a laptop plugged in with its lid open: a closed lid still puts it to sleep.</source>
        <translation>Тепер QIV не дає комп&apos;ютеру й екранам засинати, поки слухає, тож служіння без людини за пультом продовжує йти. Новий перемикач у загальних налаштуваннях не дає комп&apos;ютеру засинати весь час, поки QIV відкрито. Ноутбук тримайте під&apos;єднаним до мережі та з відкритою кришкою: закрита кришка все одно присипляє його.</translation>
    </message>
    <message>
        <source>Sermon Recording</source>
        <translation>Запис проповіді</translation>
    </message>
    <message>
        <source>REC records the sermon, or just its words, and Past Recordings saves the transcript and captions. AI Notes turns a recording into sermon notes.</source>
        <translation>ЗАП записує проповідь або лише її слова, а «Минулі записи» зберігають розшифровку й субтитри. «Нотатки ШІ» перетворюють запис на нотатки проповіді.</translation>
    </message>
    <message>
        <source>Planning Center on Windows</source>
        <translation>Planning Center на Windows</translation>
    </message>
    <message>
        <source>File › Import › Planning Center… brings a plan&apos;s order of service in from Planning Center as cues, with song lyrics where Planning Center has them, as on the Mac.</source>
        <translation>Файл › Імпорт › Planning Center… завантажує порядок служіння з плану Planning Center як пункти, з текстами пісень, де вони є в Planning Center, як на Mac.</translation>
    </message>
    <message>
        <source>Room Zones and Venues</source>
        <translation>Зони зали й майданчики</translation>
    </message>
    <message>
        <source>Play the service on speakers in another part of the building, like an overflow room or the foyer. Each zone has its own level, its own tone (bass, middle, treble and low cut), and is lined up in time with the main speakers. A venue saves which displays, speakers and zones a room uses, so you switch rooms in one click, and venues copy between a Mac and a PC. Open Output › Venues…</source>
        <translation>Відтворюйте служіння на колонках в іншій частині будівлі, наприклад у додатковій залі чи фоє. Кожна зона має свій рівень, свій тембр (низькі, середні, високі й зріз низів) і вирівняна в часі з основними колонками. Майданчик зберігає, які екрани, колонки й зони використовує зала, тож залу можна змінити одним клацанням, а майданчики переносяться між Mac і ПК. Відкрийте Вивід › Майданчики…</translation>
    </message>
    <message>
        <source>Spatial Audio in Headphones</source>
        <translation>Просторовий звук у навушниках</translation>
    </message>
    <message>
        <source>A separate mix for headphones: the service sounds as if it comes from two speakers in front of you, and each translation language sits in its own place, left or right, so it&apos;s easy to follow two languages at once. The speakers, the stage monitor and the transmitters aren&apos;t affected. Turn it on in Output › Screen Setup… › Audio.</source>
        <translation>Окремий мікс для навушників: служіння звучить ніби з двох колонок перед вами, а кожна мова перекладу стоїть на своєму місці, ліворуч чи праворуч, тож легко стежити за двома мовами одразу. Колонки, монітор сцени й передавачі не зачіпаються. Вмикається у Вивід › Налаштування екранів… › Аудіо.</translation>
    </message>
    <message>
        <source>See Every Screen at Once</source>
        <translation>Усі екрани одразу</translation>
    </message>
    <message>
        <source>Output › All Screens shows what every screen is sending, side by side, and the PROGRAM menu lets you watch any one of them. A screen set to Not in use reads “not connected”, so you can set screens up before they are plugged in. Watching never changes what is live or streamed.</source>
        <translation>Вивід › Усі екрани показує, що передає кожен екран, поруч, а меню ПРОГРАМА дає змогу дивитися будь-який із них. Екран у режимі «Не використовується» показує «не підключено», тож екрани можна налаштувати до підключення. Перегляд ніколи не змінює ефір і трансляцію.</translation>
    </message>
    <message>
        <source>One Library for All Your Computers</source>
        <translation>Одна бібліотека для всіх комп&apos;ютерів</translation>
    </message>
    <message>
        <source>Every computer of your church keeps the same songs, themes, saved services and venues: add a song on the office computer and it&apos;s on the front-of-house computer too. Turn it on in the Shared Library settings. Pictures and videos aren&apos;t shared yet.</source>
        <translation>Кожен комп&apos;ютер вашої церкви зберігає ті самі пісні, теми, збережені служіння й майданчики: додайте пісню на комп&apos;ютері в офісі, і вона з&apos;явиться на комп&apos;ютері в залі. Вмикається в налаштуваннях спільної бібліотеки. Зображення й відео поки не синхронізуються.</translation>
    </message>
    <message>
        <source>Your Own Presentations, and Decks in One Place</source>
        <translation>Власні презентації й усі презентації в одному місці</translation>
    </message>
    <message>
        <source>Make a presentation with speaker notes with File › New Presentation…, and keep it in the Library. A PowerPoint, Keynote or PDF deck now always comes into the Library as one presentation that looks like the original, with its PowerPoint speaker notes. On Windows, PowerPoint draws the slides when it is installed.</source>
        <translation>Створіть презентацію з нотатками промовця через Файл › Нова презентація… і зберігайте її в бібліотеці. Презентація PowerPoint, Keynote чи PDF тепер завжди потрапляє до бібліотеки як одна презентація, схожа на оригінал, із нотатками PowerPoint. На Windows слайди малює PowerPoint, якщо його встановлено.</translation>
    </message>
    <message>
        <source>A Tools Menu and Clear Keys</source>
        <translation>Меню «Інструменти» й клавіші очищення</translation>
    </message>
    <message>
        <source>Suggest Setlist, Preaching Manager, Reading Plans, Reference Scanner, Translation Overlay and Stock Media are together in the new Tools menu. F2 clears the text, F3 the media, F4 the lower third and F5 everything; on a Mac laptop, hold fn.</source>
        <translation>«Підібрати пісні», «Помічник проповіді», «Плани читання», «Сканер посилань», «Накладання перекладу» й «Стокові медіа» тепер разом у новому меню «Інструменти». F2 прибирає текст, F3 — медіа, F4 — титр, F5 — усе; на ноутбуці Mac утримуйте fn.</translation>
    </message>
    <message>
        <source>Show a Verse in One Click</source>
        <translation>Вірш одним клацанням</translation>
    </message>
    <message>
        <source>A verse QIV heard or suggests now has one Show button that puts it on the screens, with no separate preview step.</source>
        <translation>Вірш, який QIV почув або пропонує, тепер має одну кнопку «Показати», що виводить його на екрани, без окремого кроку попереднього перегляду.</translation>
    </message>
    <message>
        <source>Stream Like a Broadcaster</source>
        <translation>Трансляція як на телеканалі</translation>
    </message>
    <message>
        <source>The Stream panel adds a vertical 9:16 stream and a clean feed, ISO and split recordings, a broadcast delay and a test mode, loudness and microphone clean-up, captions on the stream and YouTube chapters. The stream can also run at 60 frames a second.</source>
        <translation>Панель трансляції додає вертикальну трансляцію 9:16 і чистий потік, ISO-записи й поділ записів, затримку мовлення й тестовий режим, гучність і очищення мікрофона, субтитри в трансляції й розділи YouTube. Трансляція може йти й із частотою 60 кадрів на секунду.</translation>
    </message>
    <message>
        <source>Slide Layouts in Ask QIV</source>
        <translation>Макети слайдів у «Запитати QIV»</translation>
    </message>
    <message>
        <source>Each slide can have its own layout: a title, points, a quote, a picture beside the words, or a full picture.</source>
        <translation>Кожен слайд може мати свій макет: заголовок, пункти, цитата, зображення поруч зі словами або зображення на весь слайд.</translation>
    </message>
    <message>
        <source>Smarter Bible Listening</source>
        <translation>Розумніше слухає Біблію</translation>
    </message>
    <message>
        <source>QIV recognises a verse read aloud even when the preacher doesn&apos;t say where it is. With Let the preacher move the reading on, “next verse” and “go back a verse” move the reading. With a licensed Bible on screen, QIV listens with a built-in Bible in the same language and shows the verse in your licensed translation.</source>
        <translation>QIV упізнає вірш, прочитаний уголос, навіть коли проповідник не називає, де він. Коли ввімкнено «Проповідник може вести читання», фрази «наступний вірш» і «назад на вірш» зсувають читання. Коли на екрані ліцензована Біблія, QIV слухає за вбудованою Біблією тією самою мовою й показує вірш у вашому ліцензованому перекладі.</translation>
    </message>
    <message>
        <source>Detection Settings a Volunteer Can&apos;t Break</source>
        <translation>Налаштування розпізнавання, які волонтер не зламає</translation>
    </message>
    <message>
        <source>Presets marked Recommended, a note on the safe range for each setting, and Restore recommended settings to put everything back.</source>
        <translation>Пресети з позначкою «Рекомендовано», підказка про безпечний діапазон для кожного налаштування й «Повернути рекомендовані налаштування», щоб усе повернути.</translation>
    </message>
    <message>
        <source>FOLLOW, SUGGEST and HOLD, Easy to Read</source>
        <translation>СТЕЖИТИ, ПРОПОНУВАТИ й УТРИМАТИ — легко читати</translation>
    </message>
    <message>
        <source>The control is bigger and easier to read in a dark room, with an icon for each mode, a solid fill on the one that&apos;s on, and a keyboard shortcut for each.</source>
        <translation>Перемикач більший і краще читається в темній залі: кожен режим має свій значок, увімкнений залитий кольором, і кожен має сполучення клавіш.</translation>
    </message>
    <message>
        <source>The Look Says When It Hides Something</source>
        <translation>Вигляд попереджає, коли щось приховує</translation>
    </message>
    <message>
        <source>If you put up a lower third, a message or media that the Look hides on every audience screen, QIV says so. Show anyway brings it back.</source>
        <translation>Якщо ви виводите титр, повідомлення чи медіа, які вигляд приховує на всіх екранах зали, QIV так і скаже. «Усе одно показати» поверне це.</translation>
    </message>
    <message>
        <source>Help Is Built In</source>
        <translation>Довідка вбудована</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help, in the Help menu, explains running a service, detection, streaming and more, in all 21 languages. Open it with ⌘? on a Mac or F1 on Windows, or with the “?” buttons around QIV.</source>
        <translation>Довідка QIV Vavozarar у меню «Довідка» пояснює, як вести служіння, розпізнавання, трансляцію й багато іншого, усіма 21 мовами. Відкривається ⌘? на Mac або F1 на Windows, а також кнопками «?» у QIV.</translation>
    </message>
    <message>
        <source>21 Languages</source>
        <translation>21 мова</translation>
    </message>
    <message>
        <source>QIV now speaks 21 languages: Yoruba, Igbo, Hausa, Swahili, Indonesian, Filipino, Chinese (Traditional), Romanian, Ukrainian, Italian, Dutch and Japanese are new in 3.0, with Help in every one. Pick one under Language in the General settings; each is listed in its own name.</source>
        <translation>Тепер QIV говорить 21 мовою: йоруба, ігбо, хауса, суахілі, індонезійська, філіппінська, китайська (традиційна), румунська, українська, італійська, нідерландська й японська — нові в 3.0, і довідка є кожною. Виберіть мову в розділі «Мова» загальних налаштувань; кожну вказано її власною мовою.</translation>
    </message>
    <message>
        <source>Also New</source>
        <translation>Також нового</translation>
    </message>
    <message>
        <source>Learned Transcriptions now sits in Detection Settings. You can delete several themes at once, and the Open Source Licenses screen lists the software QIV is built on.</source>
        <translation>«Вивчені розшифровки» тепер у налаштуваннях розпізнавання. Можна видалити кілька тем одразу, а екран «Ліцензії відкритого ПЗ» перелічує програми, на яких побудовано QIV.</translation>
    </message>
    <message>
        <source>Performance improvements, bug fixes, and refinements to keep your services running smoothly.</source>
        <translation>Покращення швидкодії, виправлення помилок і доопрацювання, щоб ваші служіння йшли гладко.</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Що нового</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>ЩО НОВОГО</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Зрозуміло</translation>
    </message>
    <message numerus="yes">
        <source>One picture to YouTube, Facebook and more, up to %n places at once. If one platform can&apos;t keep up it goes red and catches up, and the others are untouched. Even with one destination, a slow upload no longer leaves your stream further and further behind. Stream health shows it at a glance.</source>
        <translation>
            <numerusform>Одна картинка — на YouTube, Facebook та інші сервіси, до %n місця одночасно. Якщо одна платформа не встигає, вона стає червоною й наздоганяє, а інших це не зачіпає. Навіть з одним напрямком повільне вивантаження більше не змушує вашу трансляцію дедалі більше відставати. Стан трансляції видно з першого погляду.</numerusform>
            <numerusform>Одна картинка — на YouTube, Facebook та інші сервіси, до %n місць одночасно. Якщо одна платформа не встигає, вона стає червоною й наздоганяє, а інших це не зачіпає. Навіть з одним напрямком повільне вивантаження більше не змушує вашу трансляцію дедалі більше відставати. Стан трансляції видно з першого погляду.</numerusform>
            <numerusform>Одна картинка — на YouTube, Facebook та інші сервіси, до %n місць одночасно. Якщо одна платформа не встигає, вона стає червоною й наздоганяє, а інших це не зачіпає. Навіть з одним напрямком повільне вивантаження більше не змушує вашу трансляцію дедалі більше відставати. Стан трансляції видно з першого погляду.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::WorkspaceWatcher</name>
    <message>
        <source>%1: still changing after a minute — skipped</source>
        <translation>%1: усе ще змінюється через хвилину — пропущено</translation>
    </message>
</context>
<context>
    <name>qiv::askqiv</name>
    <message>
        <source>I didn&apos;t write any lyrics. Paste the words, or pick the song from your library or SongSelect.</source>
        <translation>Я не писав тексту пісні. Вставте слова або виберіть пісню з бібліотеки чи SongSelect.</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Points.</source>
        <translation>Слайд запросив макет, якого QIV не має («%1»), тож використано «Пункти».</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Title.</source>
        <translation>Слайд запросив макет, якого QIV не має («%1»), тож використано «Заголовок».</translation>
    </message>
    <message>
        <source>A slide had more than 4 points, so the rest moved to the next slide.</source>
        <translation>На слайді було понад 4 пункти, решту перенесено на наступний слайд.</translation>
    </message>
    <message>
        <source>A Stats slide had more than 3 numbers, so the rest moved to the next slide.</source>
        <translation>На слайді «Цифри» було понад 3 числа, решту перенесено на наступний слайд.</translation>
    </message>
    <message>
        <source>The accent colour was hard to see on the background, so QIV changed it from %1 to %2.</source>
        <translation>Колір акценту погано видно на тлі, тож QIV замінив %1 на %2.</translation>
    </message>
    <message>
        <source>The text colour was hard to read on the background, so QIV changed it from %1 to %2.</source>
        <translation>Колір тексту погано читається на тлі, тож QIV замінив %1 на %2.</translation>
    </message>
    <message>
        <source>The font “%1” isn&apos;t on this PC, so QIV used %2.</source>
        <translation>Шрифту «%1» немає на цьому комп&apos;ютері, тож QIV використав %2.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t read the colour “%1”, so it used its own.</source>
        <translation>QIV не зміг прочитати колір «%1», тож використав свій.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t find %1 in your Bible. The slide shows the reference only.</source>
        <translation>QIV не знайшов %1 у вашій Біблії. Слайд показує лише посилання.</translation>
    </message>
    <message>
        <source>A quote from %1 is now a Bible slide, with the words from your Bible.</source>
        <translation>Цитата з %1 тепер слайд Біблії, зі словами з вашої Біблії.</translation>
    </message>
    <message>
        <source>%1 is long, so the slide shows its first 8 verses.</source>
        <translation>%1 — довгий уривок, тож слайд показує перші 8 віршів.</translation>
    </message>
    <message>
        <source>You&apos;re offline. Ask QIV needs the internet.</source>
        <translation>Немає інтернету. «Запитати QIV» потрібен інтернет.</translation>
    </message>
    <message>
        <source>Ask QIV took too long to answer. Check your connection and try again.</source>
        <translation>«Запитати QIV» задовго не відповідав. Перевірте з&apos;єднання й спробуйте знову.</translation>
    </message>
    <message>
        <source>Sign in to QIV to use Ask QIV, or add your own Anthropic key in Settings.</source>
        <translation>Увійдіть у QIV, щоб користуватися «Запитати QIV», або додайте власний ключ Anthropic у налаштуваннях.</translation>
    </message>
    <message>
        <source>You&apos;ve used all your Ask QIV requests for now. Try again later.</source>
        <translation>Ви поки використали всі запити «Запитати QIV». Спробуйте пізніше.</translation>
    </message>
    <message>
        <source>The QIV service turned this request down. Try again in a moment.</source>
        <translation>Сервіс QIV відхилив цей запит. Спробуйте трохи згодом.</translation>
    </message>
    <message>
        <source>(Code %1)</source>
        <translation>(Код %1)</translation>
    </message>
    <message>
        <source>QIV&apos;s safety check stopped this request. Rephrase it or remove pasted text that gives instructions.</source>
        <translation>Перевірка безпеки QIV зупинила цей запит. Переформулюйте його або приберіть вставлений текст, що дає вказівки.</translation>
    </message>
    <message>
        <source>This version of QIV needs an update for Ask QIV.</source>
        <translation>Для «Запитати QIV» цю версію QIV потрібно оновити.</translation>
    </message>
    <message>
        <source>Ask QIV isn&apos;t available right now.</source>
        <translation>«Запитати QIV» зараз недоступний.</translation>
    </message>
    <message>
        <source>Ask QIV can&apos;t help with this request. Try wording it differently.</source>
        <translation>«Запитати QIV» не може допомогти з цим запитом. Спробуйте сформулювати інакше.</translation>
    </message>
    <message>
        <source>Ask QIV sent back something it couldn&apos;t use, even after a second try. Try again, or reword your request.</source>
        <translation>«Запитати QIV» повернув те, що не вдалося використати, навіть із другої спроби. Спробуйте знову або переформулюйте запит.</translation>
    </message>
    <message numerus="yes">
        <source>Lyric slides left out: %n. Their words aren&apos;t in the lyrics you pasted.</source>
        <translation>
            <numerusform>Пропущено слайдів із текстом пісні: %n. Їхніх слів немає в тексті, який ви вставили.</numerusform>
            <numerusform>Пропущено слайдів із текстом пісні: %n. Їхніх слів немає в тексті, який ви вставили.</numerusform>
            <numerusform>Пропущено слайдів із текстом пісні: %n. Їхніх слів немає в тексті, який ви вставили.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Slides left out: %n. A song draft holds only its title and the lyrics you pasted.</source>
        <translation>
            <numerusform>Пропущено слайдів: %n. Чернетка пісні містить лише назву та вставлений вами текст.</numerusform>
            <numerusform>Пропущено слайдів: %n. Чернетка пісні містить лише назву та вставлений вами текст.</numerusform>
            <numerusform>Пропущено слайдів: %n. Чернетка пісні містить лише назву та вставлений вами текст.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Text shortened to fit the screen: %n.</source>
        <translation>
            <numerusform>Текстів скорочено під розмір екрана: %n.</numerusform>
            <numerusform>Текстів скорочено під розмір екрана: %n.</numerusform>
            <numerusform>Текстів скорочено під розмір екрана: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Empty slides left out: %n.</source>
        <translation>
            <numerusform>Пропущено порожніх слайдів: %n.</numerusform>
            <numerusform>Пропущено порожніх слайдів: %n.</numerusform>
            <numerusform>Пропущено порожніх слайдів: %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::domain</name>
    <message>
        <source>Cut</source>
        <translation>Різка зміна</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Розчинення</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Наплив</translation>
    </message>
    <message>
        <source>Slide Up</source>
        <translation>Слайд угору</translation>
    </message>
    <message>
        <source>Slide Down</source>
        <translation>Слайд униз</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>УСІ</translation>
    </message>
    <message>
        <source>STG</source>
        <translation>СЦЕНА</translation>
    </message>
    <message>
        <source>AUD</source>
        <translation>ЗАЛА</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Підйом</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Зсув</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>Проявлення з розмиття</translation>
    </message>
    <message>
        <source>Word by word</source>
        <translation>За словами</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Друкарська машинка</translation>
    </message>
</context>
<context>
    <name>qiv::fileimport</name>
    <message>
        <source>Couldn&apos;t parse as ChordPro / text</source>
        <translation>Не вдалося розібрати як ChordPro / текст</translation>
    </message>
    <message>
        <source>Imported %1 from SongSelect.</source>
        <translation>Імпортовано з SongSelect: %1.</translation>
    </message>
    <message>
        <source>No lyrics in it</source>
        <translation>У ньому немає тексту пісні</translation>
    </message>
    <message>
        <source>Imported as song</source>
        <translation>Імпортовано як пісню</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n slide(s) as text</source>
        <translation>
            <numerusform>Імпортовано %n слайд як текст</numerusform>
            <numerusform>Імпортовано %n слайди як текст</numerusform>
            <numerusform>Імпортовано %n слайдів як текст</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>Не вдалося відтворити %1. Файл може бути пошкоджений або захищений паролем.</translation>
    </message>
    <message>
        <source>LibreOffice conversion failed</source>
        <translation>Перетворення LibreOffice не вдалося</translation>
    </message>
    <message>
        <source>LibreOffice not installed (download from https://www.libreoffice.org)</source>
        <translation>LibreOffice не встановлено (завантажити на https://www.libreoffice.org)</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv cue</source>
        <translation>Імпортовано як пункт ProRevozoruv</translation>
    </message>
    <message>
        <source>No lyric text in this presentation</source>
        <translation>У цій презентації немає тексту пісні</translation>
    </message>
    <message>
        <source>Imported “%1”</source>
        <translation>Імпортовано: «%1»</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv 6 cue</source>
        <translation>Імпортовано як пункт ProRevozoruv 6</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord and tablature line(s) left out)</source>
        <translation>
            <numerusform>%1 (пропущено %n рядок акордів і табулатури)</numerusform>
            <numerusform>%1 (пропущено %n рядки акордів і табулатури)</numerusform>
            <numerusform>%1 (пропущено %n рядків акордів і табулатури)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord line(s) left out)</source>
        <translation>
            <numerusform>%1 (пропущено %n рядок акордів)</numerusform>
            <numerusform>%1 (пропущено %n рядки акордів)</numerusform>
            <numerusform>%1 (пропущено %n рядків акордів)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n tablature line(s) left out)</source>
        <translation>
            <numerusform>%1 (пропущено %n рядок табулатури)</numerusform>
            <numerusform>%1 (пропущено %n рядки табулатури)</numerusform>
            <numerusform>%1 (пропущено %n рядків табулатури)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a regular file (a pipe, a device or a socket), so it was not read.</source>
        <translation>%1 — не звичайний файл (канал, пристрій або сокет), тому його не прочитано.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Скасовано</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Відхилено: %1</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n page(s) as “%1”</source>
        <translation>
            <numerusform>%n сторінку імпортовано як «%1»</numerusform>
            <numerusform>%n сторінки імпортовано як «%1»</numerusform>
            <numerusform>%n сторінок імпортовано як «%1»</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a text file (it holds binary data), so it was not imported.</source>
        <translation>%1 — не текстовий файл (у ньому двійкові дані), тому його не імпортовано.</translation>
    </message>
    <message>
        <source>%1 was not imported: it has a line of %L2 characters, and no song has a line over %L3.</source>
        <translation>%1 не імпортовано: у ньому є рядок завдовжки %L2 символів, а рядок пісні не буває довшим за %L3.</translation>
    </message>
    <message>
        <source>%1 was not imported: “%2” would be one song of more than %L3 sections or %L4 lines, and no song is that long. If the file holds many songs, start each with {title:} or {new_song}.</source>
        <translation>%1 не імпортовано: «%2» стала б однією піснею з понад %L3 частин або %L4 рядків, а таких довгих пісень не буває. Якщо у файлі багато пісень, почніть кожну з {title:} або {new_song}.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 of %n songs, then cancelled</source>
        <translation>
            <numerusform>Імпортовано %1 з %n пісні, потім скасовано</numerusform>
            <numerusform>Імпортовано %1 з %n пісень, потім скасовано</numerusform>
            <numerusform>Імпортовано %1 з %n пісень, потім скасовано</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n songs into the library</source>
        <translation>
            <numerusform>%n пісню імпортовано до бібліотеки</numerusform>
            <numerusform>%n пісні імпортовано до бібліотеки</numerusform>
            <numerusform>%n пісень імпортовано до бібліотеки</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::pco::AuthHub</name>
    <message>
        <source>This sign-in didn&apos;t start from this copy of QIV, so it was ignored. Click Connect Planning Center again.</source>
        <translation>Цей вхід почато не з цієї копії QIV, тому його пропущено. Натисніть «Підключити Planning Center» ще раз.</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t send a sign-in. Try again.</source>
        <translation>Planning Center не надіслав даних входу. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The sign-in couldn&apos;t be kept on this computer, so it was not saved. Check that QIV can write its settings, then try again.</source>
        <translation>Дані входу не вдалося зберегти на цьому комп&apos;ютері. Перевірте, чи може QIV записувати свої налаштування, і спробуйте знову.</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>Підключено до Planning Center</translation>
    </message>
</context>
<context>
    <name>qiv::pco::Client</name>
    <message>
        <source>Couldn&apos;t read Planning Center&apos;s answer.</source>
        <translation>Не вдалося прочитати відповідь Planning Center.</translation>
    </message>
    <message>
        <source>Connect Planning Center, or enter an App ID and Secret.</source>
        <translation>Підключіть Planning Center або введіть App ID і Secret.</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t accept the sign-in. Connect again.</source>
        <translation>Planning Center не прийняв вхід. Підключіться знову.</translation>
    </message>
    <message>
        <source>Planning Center request failed (HTTP %1).</source>
        <translation>Запит до Planning Center не вдався (HTTP %1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach Planning Center. Check the internet connection.</source>
        <translation>Не вдалося зв&apos;язатися з Planning Center. Перевірте інтернет.</translation>
    </message>
    <message numerus="yes">
        <source>Planning Center&apos;s answer lists more than %n items for one plan; it was not imported.</source>
        <translation>
            <numerusform>Відповідь Planning Center містить понад %n елемент для одного плану; її не імпортовано.</numerusform>
            <numerusform>Відповідь Planning Center містить понад %n елементи для одного плану; її не імпортовано.</numerusform>
            <numerusform>Відповідь Planning Center містить понад %n елементів для одного плану; її не імпортовано.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::prorevozoruv</name>
    <message>
        <source>Not a ProRevozoruv 7 document QIV can read.</source>
        <translation>Це не документ ProRevozoruv 7, який QIV може прочитати.</translation>
    </message>
    <message>
        <source>No lyric text found — every slide in this document is empty (a media-only or blank-template presentation).</source>
        <translation>Тексту пісні не знайдено — усі слайди цього документа порожні (презентація лише з медіа чи порожній шаблон).</translation>
    </message>
    <message>
        <source>Imported ProRevozoruv Song</source>
        <translation>Імпортовано пісню ProRevozoruv</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1.</source>
        <translation>Не вдалося прочитати %1.</translation>
    </message>
</context>
<context>
    <name>qiv::setlist</name>
    <message>
        <source>Opener</source>
        <translation>Початок</translation>
    </message>
    <message>
        <source>Mid-set</source>
        <translation>Середина</translation>
    </message>
    <message>
        <source>Intimate</source>
        <translation>Камерна</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Відгук</translation>
    </message>
    <message>
        <source>matches %1</source>
        <translation>збігається з %1</translation>
    </message>
    <message>
        <source>fits %1</source>
        <translation>підходить до %1</translation>
    </message>
    <message>
        <source>language match</source>
        <translation>збігається мова</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight</name>
    <message>
        <source>refused</source>
        <translation>відхилено</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>з&apos;єднання закрито</translation>
    </message>
    <message>
        <source>the address doesn&apos;t resolve</source>
        <translation>адреса не знаходиться</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>немає відповіді</translation>
    </message>
    <message>
        <source>the server URL isn&apos;t valid</source>
        <translation>неправильна адреса сервера</translation>
    </message>
    <message>
        <source>too little got through to measure</source>
        <translation>пройшло замало, щоб виміряти</translation>
    </message>
    <message>
        <source>%1: ok, held %2 Mb/s (the stream needs %3)</source>
        <translation>%1: у порядку, тримає %2 Мбіт/с (трансляції потрібно %3)</translation>
    </message>
    <message>
        <source>%1: ok, %2 Mb/s available (the stream needs %3)</source>
        <translation>%1: у порядку, доступно %2 Мбіт/с (трансляції потрібно %3)</translation>
    </message>
    <message>
        <source>%1: tight, %2 Mb/s available and the stream needs %3. Lower the bitrate for some headroom.</source>
        <translation>%1: упритул, доступно %2 Мбіт/с, а трансляції потрібно %3. Знизьте бітрейт для запасу.</translation>
    </message>
    <message>
        <source>%1: not enough, %2 Mb/s available and the stream needs %3. Lower the bitrate or stream to fewer places.</source>
        <translation>%1: не вистачає, доступно %2 Мбіт/с, а трансляції потрібно %3. Знизьте бітрейт або транслюйте в менше місць.</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms); upload not measured</source>
        <translation>%1: сервер доступний (%2 мс); вивантаження не виміряно</translation>
    </message>
    <message>
        <source>%1: server reachable; upload not measured</source>
        <translation>%1: сервер доступний; вивантаження не виміряно</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: can&apos;t reach the server (%2)</source>
        <translation>%1: сервер недоступний (%2)</translation>
    </message>
    <message>
        <source>the test stream stopped</source>
        <translation>тестова трансляція зупинилася</translation>
    </message>
    <message>
        <source>nothing measured</source>
        <translation>нічого не виміряно</translation>
    </message>
    <message>
        <source>a length runs past the end of its message</source>
        <translation>довжина в ній виходить за кінець повідомлення</translation>
    </message>
    <message>
        <source>its values nest too deep</source>
        <translation>значення в ній вкладені надто глибоко</translation>
    </message>
    <message>
        <source>it holds a value of unknown type 0x%1</source>
        <translation>у ній значення невідомого типу 0x%1</translation>
    </message>
    <message>
        <source>more than 1 MB came before it</source>
        <translation>перед нею надійшло понад 1 МБ</translation>
    </message>
    <message>
        <source>it sets the chunk size to %1</source>
        <translation>вона задає розмір блоку %1</translation>
    </message>
    <message>
        <source>the answer to %1 can&apos;t be read: %2</source>
        <translation>відповідь на %1 не вдається прочитати: %2</translation>
    </message>
    <message>
        <source>the answer to createStream holds no usable stream id</source>
        <translation>у відповіді на createStream немає придатного ідентифікатора потоку</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms), but its reply was refused: %3</source>
        <translation>%1: сервер доступний (%2 мс), але його відповідь відхилено: %3</translation>
    </message>
    <message>
        <source>what the server sent is not RTMP</source>
        <translation>те, що надіслав сервер, — не RTMP</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight::QtPreflightSocket</name>
    <message>
        <source>the connection closed</source>
        <translation>з&apos;єднання закрито</translation>
    </message>
</context>
</TS>
