<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name></name>
    <message>
        <source>Show password</source>
        <translation>Показать пароль</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Скрыть пароль</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Убрать</translation>
    </message>
</context>
<context>
    <name>AskQIVText</name>
    <message numerus="yes">
        <source>Only the first %n slide(s) were kept.</source>
        <translation>
            <numerusform>Сохранён только первый %n слайд.</numerusform>
            <numerusform>Сохранены только первые %n слайда.</numerusform>
            <numerusform>Сохранены только первые %n слайдов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Пункты</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Цитата</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Библия</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Картинка слева</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>Картинка целиком</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Объявление</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Текст песни</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Раздел</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Утверждение</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Приветствие</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>Пожертвования</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Цифры</translation>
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
        <translation>Воспроизвести</translation>
    </message>
</context>
<context>
    <name>DetectionController</name>
    <message>
        <source>No detection model selected — choose one in Detection Settings.</source>
        <translation>Модель распознавания не выбрана — выберите её в настройках распознавания.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load detection model: %1</source>
        <translation>Не удалось загрузить модель распознавания: %1</translation>
    </message>
    <message>
        <source>On screen: %1</source>
        <translation>На экране: %1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Писание</translation>
    </message>
    <message>
        <source>now</source>
        <translation>сейчас</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>%1 с назад</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 мин назад</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>уверенно</translation>
    </message>
    <message>
        <source>guessing</source>
        <translation>предположительно</translation>
    </message>
    <message>
        <source>unsure</source>
        <translation>неуверенно</translation>
    </message>
    <message>
        <source>Song · %1</source>
        <translation>Песня · %1</translation>
    </message>
    <message>
        <source>Matched %1 • %2%</source>
        <translation>Совпадение: %1 • %2%</translation>
    </message>
    <message>
        <source>Song Bank</source>
        <translation>Банк песен</translation>
    </message>
</context>
<context>
    <name>DetectionStatus</name>
    <message>
        <source>%1m</source>
        <translation>%1 мин</translation>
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
        <translation>Медиатека: %1</translation>
    </message>
    <message>
        <source>“%1” has no media playlists to bring across</source>
        <translation>В «%1» нет медиа-плейлистов для переноса</translation>
    </message>
    <message>
        <source>service %1: %2 new, %3 already in Library</source>
        <translation>служение %1: новых %2, уже в библиотеке %3</translation>
    </message>
    <message>
        <source>services %1: %2 new, %3 already in Library</source>
        <translation>служения %1: новых %2, уже в библиотеке %3</translation>
    </message>
    <message>
        <source>%1 · %2 missing</source>
        <translation>%1 · не хватает: %2</translation>
    </message>
    <message>
        <source>Nothing in “%1” could be resolved — it references %2 but none of their files were found.</source>
        <translation>Из «%1» ничего не удалось найти — в нём указаны %2, но ни одного их файла нет.</translation>
    </message>
    <message>
        <source>Nothing importable found in %1.</source>
        <translation>В %1 нечего импортировать.</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 в %2</translation>
    </message>
    <message>
        <source>%1 missing media, marked for Relink</source>
        <translation>Отсутствующих медиа: %1, отмечены для повторной привязки</translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation>Импортировано: %1</translation>
    </message>
    <message>
        <source>%1 — %2 went to the Library, not the cue plan</source>
        <translation>%1 — %2 попали в библиотеку, а не в план пунктов</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — пока не перенесено: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>%n презентация</numerusform>
            <numerusform>%n презентации</numerusform>
            <numerusform>%n презентаций</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>%n песня</numerusform>
            <numerusform>%n песни</numerusform>
            <numerusform>%n песен</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlist(s) into the cue plan</source>
        <translation>
            <numerusform>%n плейлист в план пунктов</numerusform>
            <numerusform>%n плейлиста в план пунктов</numerusform>
            <numerusform>%n плейлистов в план пунктов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>%n тема</numerusform>
            <numerusform>%n темы</numerusform>
            <numerusform>%n тем</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>%n медиафайл</numerusform>
            <numerusform>%n медиафайла</numerusform>
            <numerusform>%n медиафайлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>%n медиаплейлист</numerusform>
            <numerusform>%n медиаплейлиста</numerusform>
            <numerusform>%n медиаплейлистов</numerusform>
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
        <translation>Диск для записей заполнен. Запись остановится.</translation>
    </message>
    <message>
        <source>Room for about %1 min of recording on this drive.</source>
        <translation>Места на этом диске хватит примерно на %1 мин записи.</translation>
    </message>
    <message>
        <source>Room for about %1 h of recording on this drive.</source>
        <translation>Места на этом диске хватит примерно на %1 ч записи.</translation>
    </message>
    <message>
        <source>Room for less than 1 min of recording on this drive.</source>
        <translation>Места на этом диске осталось меньше чем на 1 мин записи.</translation>
    </message>
    <message>
        <source>The recordings drive is full. Free some space or choose another folder before recording.</source>
        <translation>Диск для записей заполнен. Освободите место или выберите другую папку перед записью.</translation>
    </message>
</context>
<context>
    <name>MediaRelink</name>
    <message>
        <source>Relinked %1 of %2 missing file(s).</source>
        <translation>Привязано заново: %1 из %2 отсутствующих файлов.</translation>
    </message>
    <message>
        <source>No missing media to relink.</source>
        <translation>Нет отсутствующих медиа для привязки.</translation>
    </message>
</context>
<context>
    <name>MediaTray</name>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Фоны в движении</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>Слайды</translation>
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
        <translation>На устройстве (встроенная английская модель)</translation>
    </message>
    <message>
        <source>The built-in model hears English only: on-device recognition in this language needs a Whisper model. Download it below, or place &quot;%1&quot; in the &quot;models&quot; folder (Help › Reveal Whisper Model Folder).</source>
        <translation>Встроенная модель понимает только английский: для распознавания на этом компьютере на этом языке нужна модель Whisper. Скачайте её ниже или положите «%1» в папку «models» (Справка › Показать папку моделей Whisper).</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvLibraryTree</name>
    <message>
        <source>No playlist manifest found — expected a `data` file inside the .proPlaylist.</source>
        <translation>Манифест плейлиста не найден — внутри .proPlaylist ожидался файл `data`.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: %1</source>
        <translation>Не удалось открыть архив .proPlaylist: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a zip file.</source>
        <translation>Не удалось открыть архив .proPlaylist: это не zip-файл.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: nothing readable inside it.</source>
        <translation>Не удалось открыть архив .proPlaylist: внутри нечего прочитать.</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a ProRevozoruv playlist file.</source>
        <translation>«%1» — не файл плейлиста ProRevozoruv.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a regular file.</source>
        <translation>Не удалось открыть архив .proPlaylist: это не обычный файл.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: no temporary folder could be made.</source>
        <translation>Не удалось открыть архив .proPlaylist: не удалось создать временную папку.</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvMigrator</name>
    <message>
        <source>folder</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>playlist</source>
        <translation>плейлист</translation>
    </message>
    <message>
        <source>smart playlist</source>
        <translation>умный плейлист</translation>
    </message>
    <message>
        <source>%1 / %2 (missing file)</source>
        <translation>%1 / %2 (файл отсутствует)</translation>
    </message>
    <message>
        <source>%1 — %2 missing, marked for Relink</source>
        <translation>%1 — не хватает: %2, отмечено для повторной привязки</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — пока не перенесено: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>%n медиаплейлист</numerusform>
            <numerusform>%n медиаплейлиста</numerusform>
            <numerusform>%n медиаплейлистов</numerusform>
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
            <numerusform>%n умный плейлист</numerusform>
            <numerusform>%n умных плейлиста</numerusform>
            <numerusform>%n умных плейлистов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>%n медиафайл</numerusform>
            <numerusform>%n медиафайла</numerusform>
            <numerusform>%n медиафайлов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Папка</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>This model is English-only — switch to Base — Multilingual (or download a larger multilingual model) for the language you chose.</source>
        <translation>Эта модель только для английского — переключитесь на Base — Multilingual (или скачайте большую многоязычную модель) для выбранного языка.</translation>
    </message>
    <message>
        <source>Large v3 Turbo is used for this language, whatever the PC: Base cannot transcribe it usefully, and a slow transcript beats a wrong one.</source>
        <translation>Для этого языка используется Large v3 Turbo на любом компьютере: Base не справляется с ним, а медленная расшифровка лучше неверной.</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo during a service, so QIV moved it to the faster model. You can still choose Turbo above.</source>
        <translation>Этот компьютер не успевал с Large v3 Turbo во время служения, поэтому QIV перешёл на более быструю модель. Turbo можно снова выбрать выше.</translation>
    </message>
    <message>
        <source>QIV uses Large v3 Turbo on this PC: on recorded choirs it found the right song far more often than Base, and it is the most accurate model for every language. If it falls behind during a service, QIV switches to Base by itself.</source>
        <translation>QIV использует Large v3 Turbo на этом компьютере: на записях хоров она гораздо чаще находила нужную песню, чем Base, и это самая точная модель для всех языков. Если она не успевает во время служения, QIV сам переходит на Base.</translation>
    </message>
    <message>
        <source>QIV uses Base on this PC: Large v3 Turbo needs at least %1 GB of memory and %2 processor threads to keep up with a live service. You can still choose Turbo above.</source>
        <translation>QIV использует Base на этом компьютере: для Large v3 Turbo нужно не меньше %1 ГБ памяти и %2 потоков процессора, чтобы успевать за живым служением. Turbo можно выбрать выше.</translation>
    </message>
    <message>
        <source>%1 is too large to import (over 64 MiB).</source>
        <translation>%1 слишком большой для импорта (больше 64 МиБ).</translation>
    </message>
    <message>
        <source>read as Windows-1252</source>
        <translation>прочитано как Windows-1252</translation>
    </message>
    <message>
        <source>This language needs Large v3 Turbo, which is not on this computer yet: download it below.</source>
        <translation>Для этого языка нужна Large v3 Turbo, а на этом компьютере её ещё нет: скачайте её ниже.</translation>
    </message>
</context>
<context>
    <name>StageDisplayWindow</name>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
</context>
<context>
    <name>StreamControlCenter</name>
    <message>
        <source>Go live</source>
        <translation>В эфир</translation>
    </message>
    <message>
        <source>End stream</source>
        <translation>Завершить трансляцию</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Остановить запись</translation>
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
        <translation>Пульт с телефона</translation>
    </message>
    <message>
        <source>The phone remote (%1)</source>
        <translation>Пульт с телефона (%1)</translation>
    </message>
    <message>
        <source>The schedule (%1)</source>
        <translation>Расписание (%1)</translation>
    </message>
    <message>
        <source>A scene</source>
        <translation>Снимок</translation>
    </message>
</context>
<context>
    <name>StreamHoldingSection</name>
    <message>
        <source>On the stream now. Click to take it off.</source>
        <translation>Сейчас в трансляции. Нажмите, чтобы убрать.</translation>
    </message>
    <message>
        <source>Put this on the stream. The sound carries on.</source>
        <translation>Показать в трансляции. Звук продолжится.</translation>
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
        <translation>ЗАДЕРЖКА %1 с</translation>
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
        <translation>Направления</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Captions &amp; chapters</source>
        <translation>Субтитры &amp; главы</translation>
    </message>
    <message>
        <source>Extra outputs</source>
        <translation>Доп. выводы</translation>
    </message>
    <message>
        <source>Schedule &amp; control</source>
        <translation>Расписание и пульт</translation>
    </message>
</context>
<context>
    <name>StreamReliabilitySection</name>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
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
        <translation>Трансляция и запись</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Запустить</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Переименовать…</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>Раскладка сцены</translation>
    </message>
    <message>
        <source>Leave unchanged</source>
        <translation>Не менять</translation>
    </message>
    <message>
        <source>Stream and recording…</source>
        <translation>Трансляция и запись…</translation>
    </message>
    <message>
        <source>Delete Scene</source>
        <translation>Удалить снимок</translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation>Новый снимок</translation>
    </message>
    <message>
        <source>Captures the current output state (cue, look, blank, lanes) as a scene you can re-fire later.</source>
        <translation>Сохраняет текущее состояние вывода (пункт, вид, затемнение, линии) как снимок, который можно запустить позже.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Снимок %1</translation>
    </message>
    <message>
        <source>Rename Scene</source>
        <translation>Переименовать снимок</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>Название снимка</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
</context>
<context>
    <name>StreamVideoSection</name>
    <message>
        <source>Bitrate lowered to %1 — its network can&apos;t take more. It goes back up on its own.</source>
        <translation>Битрейт снижен до %1 — сеть не пропускает больше. Он сам поднимется обратно.</translation>
    </message>
</context>
<context>
    <name>ThemeEditorDialog</name>
    <message>
        <source>Hex colour</source>
        <translation>Цвет (hex)</translation>
    </message>
</context>
<context>
    <name>WhisperCppTranscriber</name>
    <message>
        <source>Whisper (no model loaded)</source>
        <translation>Whisper (модель не загружена)</translation>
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
        <translation>Входящие</translation>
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
        <translation>вход по умолчанию</translation>
    </message>
    <message>
        <source>All inputs, mixed together</source>
        <translation>Все входы вместе</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Вход %1</translation>
    </message>
    <message>
        <source>Inputs %1–%2</source>
        <translation>Входы %1–%2</translation>
    </message>
    <message>
        <source>Inputs %1</source>
        <translation>Входы %1</translation>
    </message>
    <message>
        <source>Input is good — QIV can hear the voices.</source>
        <translation>Вход в порядке — QIV слышит голоса.</translation>
    </message>
    <message>
        <source>Mostly music — QIV will miss words.</source>
        <translation>В основном музыка — QIV будет пропускать слова.</translation>
    </message>
    <message>
        <source>Too quiet for QIV to hear the words well.</source>
        <translation>Слишком тихо, QIV плохо слышит слова.</translation>
    </message>
    <message>
        <source>Too loud — the input is distorting.</source>
        <translation>Слишком громко — вход искажается.</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>Звук не доходит до QIV.</translation>
    </message>
    <message>
        <source>Checking the input…</source>
        <translation>Проверка входа…</translation>
    </message>
    <message>
        <source>Feed QIV a vocals-only send from the sound desk instead of a room mic or the full mix.</source>
        <translation>Подайте в QIV с пульта отдельную посылку только с вокалом, а не комнатный микрофон или общий микс.</translation>
    </message>
    <message>
        <source>Raise the input gain on the interface, or the send level on the desk.</source>
        <translation>Поднимите усиление входа на интерфейсе или уровень посыла на пульте.</translation>
    </message>
    <message>
        <source>Turn the desk send or the interface gain down until the peaks stay below full scale.</source>
        <translation>Убавьте посыл на пульте или усиление интерфейса, чтобы пики не доходили до максимума.</translation>
    </message>
    <message>
        <source>Check the input device above, the cable, and that the desk send is up.</source>
        <translation>Проверьте выбранное выше устройство входа, кабель и что посыл на пульте поднят.</translation>
    </message>
    <message>
        <source>peak %1 dBFS</source>
        <translation>пик %1 dBFS</translation>
    </message>
    <message>
        <source>voice band %1%</source>
        <translation>голосовой диапазон %1%</translation>
    </message>
    <message>
        <source>music %1%</source>
        <translation>музыка %1%</translation>
    </message>
    <message>
        <source>Quiet room</source>
        <translation>Тихий зал</translation>
    </message>
    <message>
        <source>Soft voices, small room. Hears quieter speech.</source>
        <translation>Тихие голоса, маленький зал. Слышит более тихую речь.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Most churches. A good start.</source>
        <translation>Для большинства церквей. Хорошее начало.</translation>
    </message>
    <message>
        <source>Loud band</source>
        <translation>Громкая группа</translation>
    </message>
    <message>
        <source>Full band, loud room. Ignores more room noise.</source>
        <translation>Полная группа, громкий зал. Больше пропускает шум зала.</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Осторожно</translation>
    </message>
    <message>
        <source>Waits to be sure. Fewer wrong songs, slower to switch.</source>
        <translation>Ждёт уверенности. Меньше неверных песен, переключается медленнее.</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Сбалансированно</translation>
    </message>
    <message>
        <source>Recommended for most services.</source>
        <translation>Рекомендуется для большинства служений.</translation>
    </message>
    <message>
        <source>Eager</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Switches sooner. May pick a wrong song more often.</source>
        <translation>Переключается раньше. Чаще может выбрать не ту песню.</translation>
    </message>
    <message>
        <source>The silence floor is above the bypass ceiling, so QIV skips almost everything. Pick a preset to fix it.</source>
        <translation>Порог тишины выше верхнего порога, поэтому QIV пропускает почти всё. Выберите пресет, чтобы исправить.</translation>
    </message>
    <message>
        <source>The silence floor is high: quiet voices may not be heard.</source>
        <translation>Порог тишины высокий: тихие голоса могут не услышаться.</translation>
    </message>
    <message>
        <source>The silence floor is very low: room noise may be transcribed as words.</source>
        <translation>Порог тишины очень низкий: шум зала может распознаваться как слова.</translation>
    </message>
    <message>
        <source>The bypass ceiling is high: singing may be skipped as music.</source>
        <translation>Верхний порог высокий: пение может пропускаться как музыка.</translation>
    </message>
    <message>
        <source>The bypass ceiling is very low: instruments may be transcribed as words.</source>
        <translation>Верхний порог очень низкий: инструменты могут распознаваться как слова.</translation>
    </message>
    <message>
        <source>This is very strict: songs may never be confirmed. Balanced is recommended.</source>
        <translation>Очень строго: песни могут так и не подтвердиться. Рекомендуется «Сбалансированно».</translation>
    </message>
    <message>
        <source>This is very loose: a wrong song may be taken. Balanced is recommended.</source>
        <translation>Очень мягко: может быть выбрана не та песня. Рекомендуется «Сбалансированно».</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Текст песни</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>Название части</translation>
    </message>
    <message>
        <source>Verse text</source>
        <translation>Текст стиха</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Перевод</translation>
    </message>
    <message>
        <source>Reference and translation</source>
        <translation>Ссылка и перевод</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Подзаголовок</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Пункты</translation>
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
        <translation>Когда</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Подпись</translation>
    </message>
    <message>
        <source>Custom text…</source>
        <translation>Свой текст…</translation>
    </message>
    <message>
        <source>%1 pg</source>
        <translation>%1 стр.</translation>
    </message>
    <message>
        <source>MISSING</source>
        <translation>НЕТ ФАЙЛА</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>В ЭФИРЕ</translation>
    </message>
    <message>
        <source>PLAYING</source>
        <translation>ИГРАЕТ</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>ФОН</translation>
    </message>
    <message>
        <source>click to import</source>
        <translation>нажмите для импорта</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Библия</translation>
    </message>
    <message>
        <source>Active translation:</source>
        <translation>Текущий перевод:</translation>
    </message>
    <message>
        <source>Available translations:</source>
        <translation>Доступные переводы:</translation>
    </message>
    <message>
        <source>Online (licensed) translations</source>
        <translation>Онлайн-переводы (по лицензии)</translation>
    </message>
    <message>
        <source>Custom translation files cannot be sideloaded. Redistributing most translations is a licensing matter, so QIV ships public-domain Bibles and offers licensed ones through Download translations.</source>
        <translation>Свои файлы переводов загрузить нельзя. Распространение большинства переводов — вопрос лицензий, поэтому QIV поставляет Библии в общественном достоянии, а лицензированные предлагает через «Скачать переводы».</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>Скачать переводы…</translation>
    </message>
    <message>
        <source>Downloaded chapters</source>
        <translation>Скачанные главы</translation>
    </message>
    <message>
        <source>Delete downloaded chapters…</source>
        <translation>Удалить скачанные главы…</translation>
    </message>
    <message>
        <source>No chapters from online Bibles are saved on this computer.</source>
        <translation>На этом компьютере нет сохранённых глав из онлайн-Библий.</translation>
    </message>
    <message>
        <source>Delete downloaded chapters?</source>
        <translation>Удалить скачанные главы?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Open Detection Settings…</source>
        <translation>Открыть настройки распознавания…</translation>
    </message>
    <message>
        <source>default</source>
        <translation>по умолчанию</translation>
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
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Detailed audio configuration lives in Detection → Detection Settings…</source>
        <translation>Подробные настройки звука — в меню Распознавание → Настройки распознавания…</translation>
    </message>
    <message>
        <source>Transcription input device</source>
        <translation>Устройство входа для расшифровки</translation>
    </message>
    <message>
        <source>Re-scan audio devices</source>
        <translation>Заново найти аудиоустройства</translation>
    </message>
    <message>
        <source>Pick the mic or interface QIV should listen to during transcription. Default (system input) is starred.</source>
        <translation>Выберите микрофон или интерфейс, который QIV будет слушать при расшифровке. Устройство по умолчанию (системный вход) отмечено звёздочкой.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>Аудиовходы не найдены.</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Распознавание</translation>
    </message>
    <message>
        <source>How detection listens and matches songs is set in Detection › Detection Settings….</source>
        <translation>Как распознавание слушает и находит песни, задаётся в меню Распознавание › Настройки распознавания….</translation>
    </message>
    <message>
        <source>ATEM Switcher</source>
        <translation>Видеомикшер ATEM</translation>
    </message>
    <message>
        <source>Blackmagic ATEM control via UDP. Wire macros / inputs to cues for one-click broadcast cuing.</source>
        <translation>Управление Blackmagic ATEM по UDP. Привяжите макросы и входы к пунктам для переключения в один клик.</translation>
    </message>
    <message>
        <source>Enable ATEM</source>
        <translation>Включить ATEM</translation>
    </message>
    <message>
        <source>With this on, Edit Cue gains a VIDEO SWITCHER row: give a cue an input number and the ATEM cuts to it the moment that cue goes live. Macro triggering is not offered — its command has never been confirmed against real hardware, and a cue that fires a blank during a service is worse than one that does nothing.</source>
        <translation>Когда это включено, в окне «Изменить пункт» появляется строка ВИДЕОМИКШЕР: укажите для пункта номер входа, и ATEM переключится на него, как только пункт выйдет в эфир. Запуск макросов не предлагается — эта команда ни разу не проверялась на настоящем оборудовании, а пункт, который во время служения даёт чёрный экран, хуже пункта, который ничего не делает.</translation>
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
        <translation>Проверить соединение</translation>
    </message>
    <message>
        <source>✓ Connected</source>
        <translation>✓ Подключено</translation>
    </message>
    <message>
        <source>✗ No response</source>
        <translation>✗ Нет ответа</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Подключение…</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>beta</source>
        <translation>бета</translation>
    </message>
    <message>
        <source>Takes effect when QIV Vavozarar restarts. This is separate from the speech language in Detection Settings.</source>
        <translation>Вступит в силу после перезапуска QIV Vavozarar. Это не то же самое, что язык речи в настройках распознавания.</translation>
    </message>
    <message>
        <source>Keep this computer awake while QIV is open</source>
        <translation>Не давать компьютеру засыпать, пока QIV открыт</translation>
    </message>
    <message>
        <source>QIV already keeps the computer and its screens awake while it is listening or showing something on a screen. Turn this on to keep it awake whenever QIV is open. Keep a laptop plugged in with its lid open.</source>
        <translation>QIV и так не даёт компьютеру и экранам засыпать, пока слушает или что-то показывает. Включите, чтобы компьютер не засыпал всё время, пока QIV открыт. Ноутбук держите подключённым к сети и с открытой крышкой.</translation>
    </message>
    <message>
        <source>Auto-start detection on launch</source>
        <translation>Запускать распознавание при старте</translation>
    </message>
    <message>
        <source>Starts listening shortly after QIV opens. Off: QIV listens only once you press START.</source>
        <translation>Начинает слушать вскоре после открытия QIV. Выкл.: QIV слушает только после нажатия СТАРТ.</translation>
    </message>
    <message>
        <source>Share usage data with QIV</source>
        <translation>Отправлять данные об использовании в QIV</translation>
    </message>
    <message>
        <source>The same choice as Detection › Share usage data.</source>
        <translation>Тот же выбор, что и Распознавание › Отправлять данные об использовании.</translation>
    </message>
    <message>
        <source>Include song titles in shared data</source>
        <translation>Включать названия песен в отправляемые данные</translation>
    </message>
    <message>
        <source>Optional, and off unless you turn it on. Lets us see which songs detection struggles with.</source>
        <translation>Необязательно и выключено, пока вы не включите. Помогает понять, с какими песнями распознавание справляется хуже.</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>Для чего QIV</translation>
    </message>
    <message>
        <source>Sets the words QIV uses (a service, an event, a lesson, a show, an episode), whether speech recognition expects worship vocabulary, and a starting layout.</source>
        <translation>Задаёт слова, которыми говорит QIV (служение, мероприятие, урок, шоу, выпуск), ожидает ли распознавание речи лексику прославления, и начальную раскладку.</translation>
    </message>
    <message>
        <source>Show the Bible tab</source>
        <translation>Показывать вкладку «Библия»</translation>
    </message>
    <message>
        <source>Live captions</source>
        <translation>Живые субтитры</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>On the screens</source>
        <translation>На экранах</translation>
    </message>
    <message>
        <source>Stream and recording only</source>
        <translation>Только трансляция и запись</translation>
    </message>
    <message>
        <source>Screens and stream</source>
        <translation>Экраны и трансляция</translation>
    </message>
    <message>
        <source>Shows what the speaker is saying as a caption band: on the room&apos;s screens, on the stream, recording and video feeds, or both. Songs are not captioned.</source>
        <translation>Показывает то, что говорит выступающий, полосой субтитров: на экранах зала, в трансляции, записи и видеопотоках или и там, и там. Песни не субтитруются.</translation>
    </message>
    <message>
        <source>Manage media automatically</source>
        <translation>Управлять медиа автоматически</translation>
    </message>
    <message>
        <source>Copies imported media into the app so shows don&apos;t break when the original file is moved, deleted, or on a drive that has been unplugged. Off = reference the original file paths.</source>
        <translation>Копирует импортированные медиа в программу, чтобы показ не ломался, если исходный файл перемещён, удалён или лежит на отключённом диске. Выкл. = ссылаться на исходные пути файлов.</translation>
    </message>
    <message>
        <source>CCLI license number</source>
        <translation>Номер лицензии CCLI</translation>
    </message>
    <message>
        <source>e.g. 1234567</source>
        <translation>напр. 1234567</translation>
    </message>
    <message>
        <source>Printed small in the corner of projected lyric slides, which the CCLI licence requires. Leave empty to show nothing. Songs also carry their own CCLI number, which is a separate field on the song.</source>
        <translation>Мелко печатается в углу слайдов с текстами песен, как требует лицензия CCLI. Оставьте пустым, чтобы ничего не показывать. У каждой песни есть и свой номер CCLI — это отдельное поле песни.</translation>
    </message>
    <message>
        <source>Export song usage (CSV)…</source>
        <translation>Экспорт использования песен (CSV)…</translation>
    </message>
    <message>
        <source>Every song that went live, by date, with its CCLI song number — for your CCLI usage report.</source>
        <translation>Каждая песня, выходившая в эфир, по датам, с номером песни CCLI — для вашего отчёта CCLI.</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Горячие клавиши</translation>
    </message>
    <message>
        <source>Shortcuts are listed beside their entries in the menu bar.</source>
        <translation>Сочетания клавиш указаны рядом с пунктами в строке меню.</translation>
    </message>
    <message>
        <source>Taken from the menus, so it always matches them.</source>
        <translation>Взято из меню, поэтому всегда с ним совпадает.</translation>
    </message>
    <message>
        <source>No shortcuts are bound.</source>
        <translation>Сочетания клавиш не назначены.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>Current version:  %1</source>
        <translation>Текущая версия:  %1</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Проверить обновления…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Missing media search paths</source>
        <translation>Пути поиска отсутствующих медиа</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Добавить папку…</translation>
    </message>
    <message>
        <source>Add Search Folder</source>
        <translation>Добавить папку поиска</translation>
    </message>
    <message>
        <source>Relink Missing Media</source>
        <translation>Привязать отсутствующие медиа</translation>
    </message>
    <message>
        <source>Folders scanned by filename to reconnect media that&apos;s gone missing. Not needed if Manage Media Automatically is on.</source>
        <translation>Папки, в которых по имени файла ищутся пропавшие медиа. Не нужно, если включено «Управлять медиа автоматически».</translation>
    </message>
    <message>
        <source>Song usage</source>
        <translation>Использование песен</translation>
    </message>
    <message>
        <source>No song usage recorded yet.</source>
        <translation>Использование песен пока не записано.</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Send the audience output as an NDI stream over the local network.</source>
        <translation>Передавать вывод для зала как поток NDI по локальной сети.</translation>
    </message>
    <message>
        <source>Learn more about NDI® at %1</source>
        <translation>Подробнее об NDI® — на %1</translation>
    </message>
    <message>
        <source>NDI runtime ready</source>
        <translation>Среда NDI готова</translation>
    </message>
    <message>
        <source>NDI SDK NOT INSTALLED</source>
        <translation>NDI SDK НЕ УСТАНОВЛЕН</translation>
    </message>
    <message>
        <source>Install NDI runtime…</source>
        <translation>Установить среду NDI…</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Local interfaces (for remote operator tablets)</source>
        <translation>Локальные интерфейсы (для планшетов удалённого оператора)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>A remote-operator app can reach the dashboard at one of these addresses.</source>
        <translation>Приложение удалённого оператора может открыть панель по одному из этих адресов.</translation>
    </message>
    <message>
        <source>This account already has a shared library</source>
        <translation>У этой учётной записи уже есть общая библиотека</translation>
    </message>
    <message>
        <source>Use the shared library: this computer&apos;s songs, themes and saved services are backed up to Documents › QIV Vavozarar, then replaced with the shared ones. Its venues are kept and added to the shared library.</source>
        <translation>Использовать общую библиотеку: песни, темы и сохранённые служения этого компьютера копируются в Документы › QIV Vavozarar, а затем заменяются общими. Площадки сохраняются и добавляются в общую библиотеку.</translation>
    </message>
    <message>
        <source>Add mine to it: this computer&apos;s items are added. Where both have the same item, the newer edit wins and the other is kept as a copy.</source>
        <translation>Добавить свои: элементы этого компьютера добавляются. Если элемент есть в обеих, побеждает более новая правка, а другая сохраняется как копия.</translation>
    </message>
    <message>
        <source>Use the shared library</source>
        <translation>Использовать общую библиотеку</translation>
    </message>
    <message>
        <source>Add mine to it</source>
        <translation>Добавить свои</translation>
    </message>
    <message>
        <source>The shared library is empty</source>
        <translation>Общая библиотека пуста</translation>
    </message>
    <message>
        <source>Share this computer&apos;s library</source>
        <translation>Поделиться библиотекой этого компьютера</translation>
    </message>
    <message>
        <source>nothing in it could be read</source>
        <translation>ничего не удалось прочитать</translation>
    </message>
    <message>
        <source>UNASSIGNED</source>
        <translation>НЕ НАЗНАЧЕН</translation>
    </message>
    <message>
        <source>ASSIGNED</source>
        <translation>НАЗНАЧЕН</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>ОТКЛЮЧЁН</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Проповедь</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Конференция</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Трансляция</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Своё</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>Вкл./выкл. распознавание песен и Писания</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>ПРОСТОЙ</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>СЛУШАЕТ</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>ДЕМО</translation>
    </message>
    <message>
        <source>NO WORDS</source>
        <translation>НЕТ СЛОВ</translation>
    </message>
    <message>
        <source>Sound is reaching QIV, but no words have come through for 15 seconds. Fine during an instrumental; otherwise check the input device and the mic gain. Click to stop.</source>
        <translation>Звук доходит до QIV, но слов не слышно уже 15 секунд. Во время инструментала это нормально; иначе проверьте устройство входа и усиление микрофона. Нажмите, чтобы остановить.</translation>
    </message>
    <message>
        <source>LOADING MODEL</source>
        <translation>ЗАГРУЗКА МОДЕЛИ</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t keep up with the large speech model, so QIV is switching to the faster one (Base). Listening carries on. Click to stop.</source>
        <translation>Этот компьютер не успевал с большой моделью речи, поэтому QIV переходит на более быструю (Base). Прослушивание продолжается. Нажмите, чтобы остановить.</translation>
    </message>
    <message>
        <source>QIV is loading its speech model — detection starts when it is ready. Click to stop.</source>
        <translation>QIV загружает модель речи — распознавание начнётся, когда она будет готова. Нажмите, чтобы остановить.</translation>
    </message>
    <message>
        <source>FALLING BEHIND</source>
        <translation>НЕ УСПЕВАЕТ</translation>
    </message>
    <message>
        <source>This PC can&apos;t keep up with the speech model and is skipping audio. Choose the faster model (Base) in Detection Settings. Click to stop.</source>
        <translation>Этот компьютер не успевает за моделью речи и пропускает звук. Выберите более быструю модель (Base) в настройках распознавания. Нажмите, чтобы остановить.</translation>
    </message>
    <message>
        <source>MODEL FAILED</source>
        <translation>ОШИБКА МОДЕЛИ</translation>
    </message>
    <message>
        <source>The speech model failed to load, so nothing is being transcribed. Open Detection Settings and choose another model, or restart QIV. Click to stop.</source>
        <translation>Модель речи не загрузилась, поэтому ничего не расшифровывается. Откройте настройки распознавания и выберите другую модель или перезапустите QIV. Нажмите, чтобы остановить.</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>НЕТ МИКРОФОНА</translation>
    </message>
    <message>
        <source>The detection microphone was lost. Check the cable or interface, then click to try again.</source>
        <translation>Микрофон распознавания пропал. Проверьте кабель или интерфейс и нажмите, чтобы попробовать снова.</translation>
    </message>
    <message>
        <source>BUILT-IN MIC</source>
        <translation>ВСТРОЕННЫЙ МИКР.</translation>
    </message>
    <message>
        <source>The input chosen for detection isn&apos;t connected, so QIV is listening through another input (usually the PC&apos;s own mic). Reconnect it or choose an input in Detection Settings. Click to stop.</source>
        <translation>Выбранный для распознавания вход не подключён, поэтому QIV слушает другой вход (обычно встроенный микрофон компьютера). Подключите его снова или выберите вход в настройках распознавания. Нажмите, чтобы остановить.</translation>
    </message>
    <message>
        <source>Song match %1% — sure means it leads the next song by your MIN MATCH CONFIDENCE (%2x), enough to take it live.</source>
        <translation>Совпадение песни %1% — «уверенно» значит, что она опережает следующую песню на ваш МИН. УВЕРЕННОСТЬ СОВПАДЕНИЯ (%2x), этого достаточно для эфира.</translation>
    </message>
    <message>
        <source>Spoken cue match %1% — sure means it clears your MIN MATCH CONFIDENCE (%2%).</source>
        <translation>Совпадение голосового пункта %1% — «уверенно» значит, что оно выше вашей МИН. УВЕРЕННОСТИ СОВПАДЕНИЯ (%2%).</translation>
    </message>
    <message>
        <source>NO MIC</source>
        <translation>НЕТ МИКР.</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>Не удалось открыть микрофон для голосовых команд. Проверьте, что он подключён и выбран в настройках распознавания.</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>МИКР. ОП.</translation>
    </message>
    <message>
        <source>Operator mic — voice commands. Click to start.</source>
        <translation>Микрофон оператора — голосовые команды. Нажмите, чтобы начать.</translation>
    </message>
    <message>
        <source>Operator mic starting…</source>
        <translation>Микрофон оператора запускается…</translation>
    </message>
    <message>
        <source>Operator mic active — say &apos;next&apos;, &apos;blank&apos;, &apos;show John 3:16&apos;. Click to stop.</source>
        <translation>Микрофон оператора включён — скажите «next», «blank», «show John 3:16». Нажмите, чтобы остановить.</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>отключено</translation>
    </message>
    <message>
        <source>no display</source>
        <translation>нет экрана</translation>
    </message>
    <message>
        <source>blanked</source>
        <translation>затемнено</translation>
    </message>
    <message>
        <source>live</source>
        <translation>в эфире</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>НЕТ ПЛОЩАДКИ</translation>
    </message>
    <message>
        <source>Pick a venue (Ctrl+Shift+V)</source>
        <translation>Выберите площадку (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>Venue: %1 — click to switch (Ctrl+Shift+V)</source>
        <translation>Площадка: %1 — нажмите, чтобы сменить (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Click to see install instructions.</source>
        <translation>NDI SDK не установлен. Нажмите, чтобы увидеть инструкцию по установке.</translation>
    </message>
    <message>
        <source>NDI ready — set a screen&apos;s destination to NDI in Screen Setup.</source>
        <translation>NDI готов — укажите NDI как направление экрана в настройке экранов.</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s) on the network.</source>
        <translation>
            <numerusform>%n экран в сети.</numerusform>
            <numerusform>%n экрана в сети.</numerusform>
            <numerusform>%n экранов в сети.</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on a destination with a server URL and stream key.</source>
        <translation>Включите направление с адресом сервера и ключом трансляции.</translation>
    </message>
    <message>
        <source>the server refused the connection — check the server address and port</source>
        <translation>сервер отклонил соединение — проверьте адрес и порт сервера</translation>
    </message>
    <message>
        <source>no answer from the address — check the server address and that the server is running</source>
        <translation>адрес не отвечает — проверьте адрес сервера и что сервер запущен</translation>
    </message>
    <message>
        <source>the server&apos;s name wasn&apos;t found — check the server address</source>
        <translation>имя сервера не найдено — проверьте адрес сервера</translation>
    </message>
    <message>
        <source>the server refused the stream ID — check the stream ID</source>
        <translation>сервер отклонил Stream ID — проверьте Stream ID</translation>
    </message>
    <message>
        <source>the server refused the stream key or the stream name — check the key</source>
        <translation>сервер отклонил ключ или имя трансляции — проверьте ключ</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — give it its own H.264 output</source>
        <translation>направление не принимает этот кодек — дайте ему свой выход H.264</translation>
    </message>
    <message>
        <source>the SRT passphrase is wrong — it must match the receiver&apos;s</source>
        <translation>неверная парольная фраза SRT — она должна совпадать с фразой приёмника</translation>
    </message>
    <message>
        <source>the connection to the server dropped</source>
        <translation>соединение с сервером прервалось</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the SRT address, stream ID and passphrase</source>
        <translation>не удалось подключиться — проверьте адрес SRT, Stream ID и парольную фразу</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the server URL and stream key</source>
        <translation>не удалось подключиться — проверьте адрес сервера и ключ трансляции</translation>
    </message>
    <message>
        <source>%1 (backup)</source>
        <translation>%1 (резерв)</translation>
    </message>
    <message>
        <source>Local test (nothing leaves this PC)</source>
        <translation>Локальный тест (ничего не уходит с компьютера)</translation>
    </message>
    <message>
        <source>Needs about %1 Mb/s of upload</source>
        <translation>Нужно около %1 Мбит/с отдачи</translation>
    </message>
    <message>
        <source>last test: %1 available</source>
        <translation>последний тест: доступно %1</translation>
    </message>
    <message>
        <source>Your internet upload can&apos;t carry this stream. Lower the bitrate, or stream to fewer places at once.</source>
        <translation>Ваш интернет не вытянет эту трансляцию. Снизьте битрейт или транслируйте в меньшее число мест сразу.</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Связь потеряна</translation>
    </message>
    <message>
        <source>Can&apos;t keep up</source>
        <translation>Не успевает</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>Не передаёт</translation>
    </message>
    <message>
        <source>Slow upload</source>
        <translation>Медленная отдача</translation>
    </message>
    <message>
        <source>Dropping frames</source>
        <translation>Пропуск кадров</translation>
    </message>
    <message>
        <source>Low bandwidth</source>
        <translation>Мало канала</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Переподключено</translation>
    </message>
    <message>
        <source>Nothing is reaching the server. Check the internet connection; QIV keeps trying.</source>
        <translation>До сервера ничего не доходит. Проверьте интернет; QIV продолжает попытки.</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps.</source>
        <translation>Компьютер не успевает создавать кадры; интернет ни при чём. Закройте другие программы.</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps, or stream at 720p.</source>
        <translation>Компьютер не успевает создавать кадры; интернет ни при чём. Закройте другие программы или транслируйте в 720p.</translation>
    </message>
    <message>
        <source>Sending %1 of %2</source>
        <translation>Передаётся %1 из %2</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Измерение…</translation>
    </message>
    <message>
        <source>Frames dropped: %1%</source>
        <translation>Пропущено кадров: %1%</translation>
    </message>
    <message>
        <source>Reconnects: %1</source>
        <translation>Переподключений: %1</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>В эфире</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>В норме</translation>
    </message>
    <message>
        <source>Reconnecting %1/%2</source>
        <translation>Переподключение %1/%2</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Переподключение…</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Сбой</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>Down since %1 (%2)</source>
        <translation>Нет связи с %1 (%2)</translation>
    </message>
    <message>
        <source>Next attempt in %1 s</source>
        <translation>Следующая попытка через %1 с</translation>
    </message>
    <message>
        <source>Trying now</source>
        <translation>Пробуем сейчас</translation>
    </message>
    <message>
        <source>(attempt %1 of %2)</source>
        <translation>(попытка %1 из %2)</translation>
    </message>
    <message>
        <source>Bitrate lowered</source>
        <translation>Битрейт снижен</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Не подключено</translation>
    </message>
    <message>
        <source>Not in this stream</source>
        <translation>Не в этой трансляции</translation>
    </message>
    <message>
        <source>Needs a server</source>
        <translation>Нужен сервер</translation>
    </message>
    <message>
        <source>Needs a key</source>
        <translation>Нужен ключ</translation>
    </message>
    <message>
        <source>Used in Test mode</source>
        <translation>Для тестового режима</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>MUTED</source>
        <translation>БЕЗ ЗВУКА</translation>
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
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>ТЕСТ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>Check for updates when QIV starts</source>
        <translation>Проверять обновления при запуске QIV</translation>
    </message>
    <message>
        <source>8 seconds after every start QIV asks the update server whether a newer version exists. Nothing about you or your services is sent.</source>
        <translation>Через 8 секунд после каждого запуска QIV спрашивает сервер обновлений, есть ли новая версия. Ничего о вас и ваших служениях не отправляется.</translation>
    </message>
    <message>
        <source>Nothing is being heard: the system&apos;s default input sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>Ничего не слышно: системный вход по умолчанию передаёт только тишину. Проверьте кабель и что посыл на пульте поднят или выберите другой вход в настройках распознавания.</translation>
    </message>
    <message>
        <source>Nothing is being heard: the input &quot;%1&quot; sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>Ничего не слышно: вход «%1» передаёт только тишину. Проверьте кабель и что посыл на пульте поднят или выберите другой вход в настройках распознавания.</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>НЕТ ЗВУКА</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>Нажмите, чтобы остановить.</translation>
    </message>
    <message>
        <source>QIV uses the NDI runtime (libndi) of the free NDI SDK. Download the NDI SDK for Linux from %1, install it, then quit and relaunch QIV — the NDI badge in the top bar lights up once the runtime is found.</source>
        <translation>QIV использует среду выполнения NDI (libndi) из бесплатного NDI SDK. Скачайте NDI SDK для Linux с %1, установите его, затем закройте и снова запустите QIV — значок NDI на верхней панели загорится, когда среда выполнения будет найдена.</translation>
    </message>
    <message>
        <source>Delete “%1” from the Library?</source>
        <translation>Удалить «%1» из библиотеки?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the Library?</source>
        <translation>
            <numerusform>Удалить %n элемент из библиотеки?</numerusform>
            <numerusform>Удалить %n элемента из библиотеки?</numerusform>
            <numerusform>Удалить %n элементов из библиотеки?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the service?</source>
        <translation>Удалить «%1» из служения?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the service?</source>
        <translation>
            <numerusform>Удалить %n элемент из служения?</numerusform>
            <numerusform>Удалить %n элемента из служения?</numerusform>
            <numerusform>Удалить %n элементов из служения?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the media bin?</source>
        <translation>Удалить «%1» из медиатеки?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the media bin?</source>
        <translation>
            <numerusform>Удалить %n элемент из медиатеки?</numerusform>
            <numerusform>Удалить %n элемента из медиатеки?</numerusform>
            <numerusform>Удалить %n элементов из медиатеки?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>От входа «%1» ничего не поступает. QIV ничего не слышит, пока он не вернётся; СТОП завершает прослушивание.</translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. Check the cable or interface, then click to try again.</source>
        <translation>От входа «%1» ничего не поступает. Проверьте кабель или интерфейс и нажмите, чтобы попробовать снова.</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file</source>
        <translation>не удалось снова открыть файл</translation>
    </message>
    <message>
        <source>nothing of the file could be kept</source>
        <translation>из файла ничего не удалось сохранить</translation>
    </message>
    <message>
        <source>couldn&apos;t cut the file at its last whole fragment</source>
        <translation>не удалось обрезать файл по последнему целому фрагменту</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n NDI screens are sending.</source>
        <translation>
            <numerusform>Передают сигнал %1 из %n экрана NDI.</numerusform>
            <numerusform>Передают сигнал %1 из %n экранов NDI.</numerusform>
            <numerusform>Передают сигнал %1 из %n экранов NDI.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” holds more than a theme may (%2 layouts, %3 objects in all), so it was not imported.</source>
        <translation>«%1» содержит больше, чем может быть в теме (%2 макетов, %3 объектов в сумме), поэтому не импортирован.</translation>
    </message>
    <message>
        <source>%1 Mb/s</source>
        <translation>%1 Мбит/с</translation>
    </message>
</context>
<context>
    <name>qiv::AddCueDialog</name>
    <message>
        <source>Announcement</source>
        <translation>Объявление</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Песня</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Писание</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Проповедь</translation>
    </message>
    <message>
        <source>Prayer</source>
        <translation>Молитва</translation>
    </message>
    <message>
        <source>Offering</source>
        <translation>Пожертвование</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Своё</translation>
    </message>
    <message>
        <source>Edit Cue</source>
        <translation>Изменить пункт</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Добавить пункт</translation>
    </message>
    <message>
        <source>Edits this cue&apos;s title, kind, and slides in place.</source>
        <translation>Меняет название, вид и слайды этого пункта на месте.</translation>
    </message>
    <message>
        <source>Creates a new cue at the end of the service order.</source>
        <translation>Создаёт новый пункт в конце порядка служения.</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>НАЗВАНИЕ</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без названия</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>ТИП</translation>
    </message>
    <message>
        <source>CONTENT TYPE</source>
        <translation>ТИП СОДЕРЖИМОГО</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>SLIDES (OPTIONAL)</source>
        <translation>СЛАЙДЫ (НЕОБЯЗАТЕЛЬНО)</translation>
    </message>
    <message>
        <source>One slide per blank-line-separated block. Lines within a block become slide lines. Leave empty to use the title as a single slide.</source>
        <translation>Один слайд на каждый блок, отделённый пустой строкой. Строки блока становятся строками слайда. Оставьте пустым, чтобы название стало единственным слайдом.</translation>
    </message>
    <message>
        <source>REFERENCE</source>
        <translation>ССЫЛКА</translation>
    </message>
    <message>
        <source>John 3:16</source>
        <translation>Иоанна 3:16</translation>
    </message>
    <message>
        <source>TRANSLATION</source>
        <translation>ПЕРЕВОД</translation>
    </message>
    <message>
        <source>KJV</source>
        <translation>СП</translation>
    </message>
    <message>
        <source>VERSES</source>
        <translation>СТИХИ</translation>
    </message>
    <message>
        <source>One verse per line (or blank-line-separated for multiple slides).</source>
        <translation>Один стих на строку (или через пустую строку для нескольких слайдов).</translation>
    </message>
    <message>
        <source>Auto-advance after</source>
        <translation>Автопереход через</translation>
    </message>
    <message>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <source>PLANNED LENGTH</source>
        <translation>ПЛАН. ДЛИТЕЛЬНОСТЬ</translation>
    </message>
    <message>
        <source>Time this item in the rundown</source>
        <translation>Хронометрировать этот пункт в плане</translation>
    </message>
    <message>
        <source>The run bar shows this item&apos;s time against it while on air.</source>
        <translation>Полоса хода показывает время этого пункта относительно плана в эфире.</translation>
    </message>
    <message>
        <source>VIDEO SWITCHER</source>
        <translation>ВИДЕОМИКШЕР</translation>
    </message>
    <message>
        <source>Cut the ATEM to input</source>
        <translation>Переключить ATEM на вход</translation>
    </message>
    <message>
        <source>Fires when this cue goes live — the same moment its audio does.</source>
        <translation>Срабатывает, когда пункт выходит в эфир, — одновременно с его звуком.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save Cue</source>
        <translation>Сохранить пункт</translation>
    </message>
</context>
<context>
    <name>qiv::AllScreensWindow</name>
    <message>
        <source>All Screens</source>
        <translation>Все экраны</translation>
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
        <translation>Писание</translation>
    </message>
    <message>
        <source>▶ Video</source>
        <translation>▶ Видео</translation>
    </message>
    <message>
        <source> Image</source>
        <translation> Изображение</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(пусто)</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>Аранжировки</translation>
    </message>
    <message>
        <source>ARRANGEMENTS</source>
        <translation>АРАНЖИРОВКИ</translation>
    </message>
    <message>
        <source>SAVED ARRANGEMENTS</source>
        <translation>СОХРАНЁННЫЕ АРАНЖИРОВКИ</translation>
    </message>
    <message>
        <source>SECTIONS  (TAP TO ADD)</source>
        <translation>ЧАСТИ  (НАЖМИТЕ, ЧТОБЫ ДОБАВИТЬ)</translation>
    </message>
    <message>
        <source>ORDER  (%1)</source>
        <translation>ПОРЯДОК  (%1)</translation>
    </message>
    <message>
        <source>Arrangement name (e.g. Short Version)</source>
        <translation>Название аранжировки (напр. Короткая версия)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Save Arrangement</source>
        <translation>Сохранить аранжировку</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Tap sections on the left to build the order. Repeats are allowed.</source>
        <translation>Нажимайте части слева, чтобы составить порядок. Повторы допускаются.</translation>
    </message>
    <message>
        <source>(missing)</source>
        <translation>(отсутствует)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>The song whose arrangements you edit</source>
        <translation>Песня, аранжировки которой вы редактируете</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVDialog</name>
    <message>
        <source>Ask QIV</source>
        <translation>Спросить QIV</translation>
    </message>
    <message>
        <source>Slides from a prompt. Nothing goes live from here.</source>
        <translation>Слайды по запросу. Отсюда ничего не выходит в эфир.</translation>
    </message>
    <message>
        <source>What should QIV make?</source>
        <translation>Что QIV должен сделать?</translation>
    </message>
    <message>
        <source>Describe the slides: what they&apos;re for, how many, anything they must say.</source>
        <translation>Опишите слайды: для чего они, сколько их, что на них обязательно должно быть.</translation>
    </message>
    <message>
        <source>Try one</source>
        <translation>Пример</translation>
    </message>
    <message>
        <source>Paste notes or lyrics (optional)</source>
        <translation>Вставьте заметки или текст песни (необязательно)</translation>
    </message>
    <message>
        <source>From a photo or scan…</source>
        <translation>С фото или скана…</translation>
    </message>
    <message>
        <source>Reads the words in a photo of a bulletin, a lyric sheet or handwritten notes, on this PC.</source>
        <translation>Читает слова с фото бюллетеня, листа с текстом песни или рукописных заметок — на этом компьютере.</translation>
    </message>
    <message>
        <source>Add a file…</source>
        <translation>Добавить файл…</translation>
    </message>
    <message>
        <source>Adds the words of a PowerPoint, Word, PDF or text file, read on this PC. You can also drop a file on the box.</source>
        <translation>Добавляет слова из файла PowerPoint, Word, PDF или текстового файла, прочитанного на этом компьютере. Файл можно и перетащить в поле.</translation>
    </message>
    <message>
        <source>Sermon notes, an outline, or the words of a song. QIV never writes lyrics or Bible verses from memory.</source>
        <translation>Заметки к проповеди, план или слова песни. QIV никогда не пишет тексты песен или стихи Библии по памяти.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Photos and files are read on this PC. Your prompt and pasted text go to Anthropic through QIV&apos;s service only when you press Make slides. Lyrics to slides (no AI) never leaves this PC.</source>
        <translation>Фото и файлы читаются на этом компьютере. Ваш запрос и вставленный текст отправляются в Anthropic через сервис QIV, только когда вы нажимаете «Сделать слайды». «Текст в слайды (без ИИ)» никогда не покидает компьютер.</translation>
    </message>
    <message>
        <source>QIV is writing your slides…</source>
        <translation>QIV пишет ваши слайды…</translation>
    </message>
    <message>
        <source>This usually takes under a minute.</source>
        <translation>Обычно это занимает меньше минуты.</translation>
    </message>
    <message>
        <source>Also save to Song Library</source>
        <translation>Сохранить и в библиотеку песен</translation>
    </message>
    <message>
        <source>The song goes into your Song Library too, ready for next time.</source>
        <translation>Песня попадёт и в вашу библиотеку песен — на следующий раз.</translation>
    </message>
    <message>
        <source>Also save to Library</source>
        <translation>Сохранить и в библиотеку</translation>
    </message>
    <message>
        <source>The slides go into your Library too, under Presentations, ready for next time.</source>
        <translation>Слайды попадут и в вашу библиотеку, в раздел «Презентации», — на следующий раз.</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI) still works.</source>
        <translation>«Текст в слайды (без ИИ)» по-прежнему работает.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отказаться</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Keep theme only</source>
        <translation>Оставить только тему</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <translation>Вставка…</translation>
    </message>
    <message>
        <source>Insert into plan</source>
        <translation>Вставить в план</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI)</source>
        <translation>Текст в слайды (без ИИ)</translation>
    </message>
    <message>
        <source>Splits the pasted lyrics into slides on this PC, the way New Song does. Works offline.</source>
        <translation>Делит вставленный текст на слайды на этом компьютере, как «Новая песня». Работает без интернета.</translation>
    </message>
    <message>
        <source>Make slides</source>
        <translation>Сделать слайды</translation>
    </message>
    <message>
        <source>Photos (%1)</source>
        <translation>Фото (%1)</translation>
    </message>
    <message>
        <source>PowerPoint, Word, PDF or text (%1)</source>
        <translation>PowerPoint, Word, PDF или текст (%1)</translation>
    </message>
    <message>
        <source>Choose a photo or scan</source>
        <translation>Выберите фото или скан</translation>
    </message>
    <message>
        <source>Choose a PowerPoint, Word, PDF or text file</source>
        <translation>Выберите файл PowerPoint, Word, PDF или текстовый</translation>
    </message>
    <message>
        <source>Change it… (e.g. make it bolder, fewer words a slide)</source>
        <translation>Изменить… (напр. жирнее, меньше слов на слайде)</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>This slide</source>
        <translation>Этот слайд</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Макет</translation>
    </message>
    <message>
        <source>Shows the same words in another layout, without AI.</source>
        <translation>Показывает те же слова в другом макете, без ИИ.</translation>
    </message>
    <message>
        <source>Redo it… (optional: say how)</source>
        <translation>Переделать… (необязательно: скажите как)</translation>
    </message>
    <message>
        <source>Redo this slide</source>
        <translation>Переделать этот слайд</translation>
    </message>
    <message>
        <source>Makes a fresh version of this slide only; the other slides stay as they are.</source>
        <translation>Делает новую версию только этого слайда; остальные остаются как есть.</translation>
    </message>
    <message>
        <source>Your draft</source>
        <translation>Ваш черновик</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n слайд</numerusform>
            <numerusform>%n слайда</numerusform>
            <numerusform>%n слайдов</numerusform>
        </translation>
    </message>
    <message>
        <source>New look: %1</source>
        <translation>Новый вид: %1</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>Текущая тема</translation>
    </message>
    <message>
        <source>QIV is changing the draft…</source>
        <translation>QIV меняет черновик…</translation>
    </message>
    <message>
        <source>This draft is a look only, with no slides. Keep the theme, or change the request.</source>
        <translation>Этот черновик — только оформление, без слайдов. Оставьте тему или измените запрос.</translation>
    </message>
    <message>
        <source>Slide %1 · speaker notes</source>
        <translation>Слайд %1 · заметки выступающего</translation>
    </message>
    <message>
        <source>No speaker notes on this slide.</source>
        <translation>На этом слайде нет заметок выступающего.</translation>
    </message>
    <message numerus="yes">
        <source>Shown over %n slide(s)</source>
        <translation>
            <numerusform>Показывается на %n слайде</numerusform>
            <numerusform>Показывается на %n слайдах</numerusform>
            <numerusform>Показывается на %n слайдах</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Картинка</translation>
    </message>
    <message>
        <source>Theme background</source>
        <translation>Фон темы</translation>
    </message>
    <message>
        <source>Redoing…</source>
        <translation>Переделка…</translation>
    </message>
    <message>
        <source>No stock pictures found yet. You can add your own picture after inserting.</source>
        <translation>Стоковые картинки пока не найдены. Свою картинку можно добавить после вставки.</translation>
    </message>
    <message>
        <source>Stock pictures need a Pixabay key (Settings). You can add your own picture after inserting.</source>
        <translation>Для стоковых картинок нужен ключ Pixabay (Настройки). Свою картинку можно добавить после вставки.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message numerus="yes">
        <source>+%n more slide(s)</source>
        <translation>
            <numerusform>+ещё %n слайд</numerusform>
            <numerusform>+ещё %n слайда</numerusform>
            <numerusform>+ещё %n слайдов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVInsertUndo</name>
    <message>
        <source>Added the theme “%1” to your library.</source>
        <translation>Тема «%1» добавлена в вашу библиотеку.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Library. Nothing is live.</source>
        <translation>«%1» добавлен в план и библиотеку. В эфир ничего не вышло.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan. Nothing is live.</source>
        <translation>«%1» добавлен в план. В эфир ничего не вышло.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Song Library. Nothing is live.</source>
        <translation>«%1» добавлен в план и библиотеку песен. В эфир ничего не вышло.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Отменить (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Took “%1” back out.</source>
        <translation>«%1» убран обратно.</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVPanelModel</name>
    <message>
        <source>Added the first part of %1 (it&apos;s long).</source>
        <translation>Добавлена первая часть %1 (он длинный).</translation>
    </message>
    <message>
        <source>Added the words of %1.</source>
        <translation>Добавлены слова из %1.</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a photo, PowerPoint, Word, PDF or text file.</source>
        <translation>QIV не может прочитать %1. Попробуйте фото, PowerPoint, Word, PDF или текстовый файл.</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a PowerPoint, Word, PDF or text file.</source>
        <translation>QIV не может прочитать %1. Попробуйте PowerPoint, Word, PDF или текстовый файл.</translation>
    </message>
    <message>
        <source>There are no words QIV can read in %1.</source>
        <translation>В %1 нет слов, которые QIV может прочитать.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t open %1.</source>
        <translation>QIV не смог открыть %1.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Объявления</translation>
    </message>
    <message>
        <source>Six announcement slides for Youth Sunday, 2 Nov, 4 pm, hall B</source>
        <translation>Шесть слайдов-объявлений к молодёжному воскресенью, 2 ноября, 16:00, зал B</translation>
    </message>
    <message>
        <source>Sermon slides from my notes</source>
        <translation>Слайды проповеди по моим заметкам</translation>
    </message>
    <message>
        <source>Sermon slides from my notes: a title, the main points, the scriptures and a closing quote, with speaker notes</source>
        <translation>Слайды проповеди по моим заметкам: заголовок, главные мысли, места Писания и заключительная цитата, с заметками выступающего</translation>
    </message>
    <message>
        <source>Lyrics to slides</source>
        <translation>Текст в слайды</translation>
    </message>
    <message>
        <source>Turn these lyrics into slides, 2 lines a slide</source>
        <translation>Сделай из этого текста слайды, по 2 строки на слайд</translation>
    </message>
    <message>
        <source>A new look</source>
        <translation>Новый вид</translation>
    </message>
    <message>
        <source>A warm autumn look with big serif titles</source>
        <translation>Тёплое осеннее оформление с крупными заголовками с засечками</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>Повестка собрания</translation>
    </message>
    <message>
        <source>An agenda for the members&apos; meeting: welcome, reports, prayer and the close</source>
        <translation>Повестка членского собрания: приветствие, отчёты, молитва и завершение</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>Слайды</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Песня</translation>
    </message>
    <message>
        <source>A look</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>New look from my prompt</source>
        <translation>Новый вид по моему запросу</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>Текущая тема</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t redo that slide, so it&apos;s as it was.</source>
        <translation>QIV не смог переделать этот слайд, он остался прежним.</translation>
    </message>
    <message>
        <source>There are no lyrics in the box to make slides from.</source>
        <translation>В поле нет текста песни, из которого можно сделать слайды.</translation>
    </message>
</context>
<context>
    <name>qiv::AtemDirector</name>
    <message>
        <source>“%1” asked the switcher to cut, but the ATEM is not connected.</source>
        <translation>«%1» попросил микшер переключиться, но ATEM не подключён.</translation>
    </message>
</context>
<context>
    <name>qiv::AudioEngine</name>
    <message>
        <source>Headphones</source>
        <translation>Наушники</translation>
    </message>
    <message>
        <source>cue audio</source>
        <translation>звук пункта</translation>
    </message>
    <message>
        <source>media asset not found</source>
        <translation>медиафайл не найден</translation>
    </message>
    <message>
        <source>translation: %1</source>
        <translation>перевод: %1</translation>
    </message>
    <message>
        <source>no output device assigned</source>
        <translation>устройство вывода не назначено</translation>
    </message>
    <message>
        <source>device does not support this audio format</source>
        <translation>устройство не поддерживает этот аудиоформат</translation>
    </message>
    <message>
        <source>could not open the device</source>
        <translation>не удалось открыть устройство</translation>
    </message>
    <message>
        <source>device not connected</source>
        <translation>устройство не подключено</translation>
    </message>
    <message>
        <source>the device keeps failing</source>
        <translation>устройство постоянно даёт сбой</translation>
    </message>
</context>
<context>
    <name>qiv::AudioRouter</name>
    <message>
        <source>Front-of-house (FOH)</source>
        <translation>Зал (FOH)</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>Монитор сцены</translation>
    </message>
    <message>
        <source>Binaural / headphones</source>
        <translation>Бинауральный / наушники</translation>
    </message>
</context>
<context>
    <name>qiv::AutoMoveUndo</name>
    <message>
        <source>nothing on screen</source>
        <translation>на экране ничего нет</translation>
    </message>
    <message>
        <source>%1, slide %2</source>
        <translation>%1, слайд %2</translation>
    </message>
    <message>
        <source>Back to %1. QIV won&apos;t take “%2” again for 3 minutes.</source>
        <translation>Снова %1. QIV не возьмёт «%2» ещё 3 минуты.</translation>
    </message>
    <message>
        <source>Back to %1.</source>
        <translation>Снова %1.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) — back to %1</source>
        <translation>Отменить (Ctrl+Z) — вернуться к %1</translation>
    </message>
    <message>
        <source>QIV won&apos;t take “%1” again for 3 minutes.</source>
        <translation>QIV не возьмёт «%1» ещё 3 минуты.</translation>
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
        <translation>Сдвиг X</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>Сдвиг Y</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Размытие</translation>
    </message>
    <message>
        <source>Overlay opacity</source>
        <translation>Непрозрачность наложения</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>Инспектор фона</translation>
    </message>
    <message>
        <source>BACKGROUND INSPECTOR</source>
        <translation>ИНСПЕКТОР ФОНА</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Вписать</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Растянуть</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Заполнить</translation>
    </message>
    <message>
        <source>Blurfill</source>
        <translation>Заполнить с размытием</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Плитка</translation>
    </message>
    <message>
        <source>Fit governs how the source pixels map onto the canvas.</source>
        <translation>«Вписать» определяет, как пиксели источника ложатся на холст.</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Преобразование</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Color overlay</source>
        <translation>Цветовое наложение</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Save defaults</source>
        <translation>Сохранить по умолчанию</translation>
    </message>
</context>
<context>
    <name>qiv::BibleService</name>
    <message>
        <source>it claims more verses or chapters than any Bible has</source>
        <translation>в нём указано больше стихов или глав, чем в любой Библии</translation>
    </message>
    <message>
        <source>it is not a Bible translation this program can read</source>
        <translation>это не перевод Библии, который эта программа может прочитать</translation>
    </message>
</context>
<context>
    <name>qiv::BibleWorkspace</name>
    <message>
        <source>Keyboard: ← → next verse · ↑ ↓ one row · Alt+↑ Alt+↓ chapter</source>
        <translation>Клавиши: ← → следующий стих · ↑ ↓ на строку · Alt+↑ Alt+↓ глава</translation>
    </message>
    <message>
        <source>John 3:1-36</source>
        <translation>Иоанна 3:1-36</translation>
    </message>
    <message>
        <source>Search reference or keywords…</source>
        <translation>Искать ссылку или слова…</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Chapter %1</source>
        <translation>Глава %1</translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation>Стих %1</translation>
    </message>
    <message>
        <source>Verse:</source>
        <translation>Стих:</translation>
    </message>
    <message>
        <source>Reference:</source>
        <translation>Ссылка:</translation>
    </message>
    <message>
        <source>Ctrl-click adds a verse, Shift-click adds a run of verses. Double-click a selected verse to show them all.</source>
        <translation>Ctrl+щелчок добавляет стих, Shift+щелчок — ряд стихов. Двойной щелчок по выбранному стиху показывает их все.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Add to plan</source>
        <translation>В план</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Verses %1–%2</source>
        <translation>Стихи %1–%2</translation>
    </message>
    <message>
        <source>Old Testament</source>
        <translation>Ветхий Завет</translation>
    </message>
    <message>
        <source>New Testament</source>
        <translation>Новый Завет</translation>
    </message>
    <message>
        <source>All verses</source>
        <translation>Все стихи</translation>
    </message>
    <message>
        <source>%1   —   VERSES %2–%3</source>
        <translation>%1   —   СТИХИ %2–%3</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>Нет в этом переводе</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Номера</translation>
    </message>
    <message>
        <source>No numbers</source>
        <translation>Без номеров</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Показана</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Скрыта</translation>
    </message>
    <message>
        <source>Take Passage Live</source>
        <translation>Показать отрывок в эфире</translation>
    </message>
    <message>
        <source>Add Passage to Plan</source>
        <translation>Отрывок в план</translation>
    </message>
    <message>
        <source>Preview (select)</source>
        <translation>Предпросмотр (выбор)</translation>
    </message>
    <message>
        <source>Study %1 %2:%3…</source>
        <translation>Изучить %1 %2:%3…</translation>
    </message>
    <message>
        <source>Show verse numbers</source>
        <translation>Показывать номера стихов</translation>
    </message>
    <message>
        <source>Show reference</source>
        <translation>Показывать ссылку</translation>
    </message>
    <message>
        <source>Show translation</source>
        <translation>Показывать перевод</translation>
    </message>
    <message>
        <source>Break on new verse</source>
        <translation>Новый стих — новый слайд</translation>
    </message>
    <message>
        <source>Split long verses</source>
        <translation>Делить длинные стихи</translation>
    </message>
    <message>
        <source>Slide length</source>
        <translation>Длина слайда</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Короткая</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Длинная</translation>
    </message>
    <message>
        <source>Reference placement</source>
        <translation>Где ссылка</translation>
    </message>
    <message>
        <source>Passage — each slide</source>
        <translation>Отрывок — на каждом слайде</translation>
    </message>
    <message>
        <source>Passage — last slide</source>
        <translation>Отрывок — на последнем слайде</translation>
    </message>
    <message>
        <source>No reference</source>
        <translation>Без ссылки</translation>
    </message>
    <message>
        <source>Recent:</source>
        <translation>Недавние:</translation>
    </message>
    <message>
        <source>Verses the preacher seems to be paraphrasing. Show pushes one live.</source>
        <translation>Стихи, которые проповедник, похоже, пересказывает. «Показать» выводит стих в эфир.</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>УБРАТЬ</translation>
    </message>
    <message>
        <source>Dismiss all suggestions</source>
        <translation>Убрать все предложения</translation>
    </message>
    <message>
        <source>Detected: %1 %2:%3</source>
        <translation>Распознано: %1 %2:%3</translation>
    </message>
    <message>
        <source>SUGGESTED VERSES (%1)</source>
        <translation>ПРЕДЛОЖЕННЫЕ СТИХИ (%1)</translation>
    </message>
    <message>
        <source>HEARD IN %1</source>
        <translation>УСЛЫШАНО В %1</translation>
    </message>
    <message>
        <source>Showing %1</source>
        <translation>Показано: %1</translation>
    </message>
    <message>
        <source>Showing %1 — %2 couldn&apos;t load</source>
        <translation>Показано: %1 — не загрузилось: %2</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Нет совпадений</translation>
    </message>
    <message>
        <source>Search translations</source>
        <translation>Поиск переводов</translation>
    </message>
    <message>
        <source>INSTALLED</source>
        <translation>УСТАНОВЛЕНЫ</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ОНЛАЙН</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>Скачать переводы…</translation>
    </message>
    <message>
        <source>About Bible translations</source>
        <translation>О переводах Библии</translation>
    </message>
    <message>
        <source>Compare translations</source>
        <translation>Сравнить переводы</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>Убрать сравнение</translation>
    </message>
    <message>
        <source>COMPARE — %1 %2:%3</source>
        <translation>СРАВНЕНИЕ — %1 %2:%3</translation>
    </message>
    <message>
        <source>GO LIVE</source>
        <translation>В ЭФИР</translation>
    </message>
    <message>
        <source>%1 (compare)</source>
        <translation>%1 (сравнение)</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n результат</numerusform>
            <numerusform>%n результата</numerusform>
            <numerusform>%n результатов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1   —   %n VERSES</source>
        <translation>
            <numerusform>%1   —   %n СТИХ</numerusform>
            <numerusform>%1   —   %n СТИХА</numerusform>
            <numerusform>%1   —   %n СТИХОВ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n verses selected</source>
        <translation>
            <numerusform>Выбран %n стих</numerusform>
            <numerusform>Выбрано %n стиха</numerusform>
            <numerusform>Выбрано %n стихов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ChapterTextBlock</name>
    <message>
        <source>Chapters</source>
        <translation>Главы</translation>
    </message>
    <message>
        <source>Copy YouTube chapters</source>
        <translation>Копировать главы YouTube</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>Still running — more chapters as cues go live</source>
        <translation>Ещё идёт — главы добавляются по мере выхода пунктов в эфир</translation>
    </message>
    <message>
        <source>YouTube needs at least three chapters of ten seconds or more</source>
        <translation>YouTube нужно не меньше трёх глав длиной от десяти секунд</translation>
    </message>
</context>
<context>
    <name>qiv::CheatSheetDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>All bindings active when the operator panel is focused.</source>
        <translation>Все сочетания действуют, когда в фокусе панель оператора.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>Next slide</source>
        <translation>Следующий слайд</translation>
    </message>
    <message>
        <source>Previous slide</source>
        <translation>Предыдущий слайд</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Next slide (a clicker&apos;s forward button)</source>
        <translation>Следующий слайд (кнопка «вперёд» кликера)</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Previous slide (a clicker&apos;s back button)</source>
        <translation>Предыдущий слайд (кнопка «назад» кликера)</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>B  or  .</source>
        <translation>B  или  .</translation>
    </message>
    <message>
        <source>Toggle blank (a clicker&apos;s black-screen button)</source>
        <translation>Затемнить / вернуть (кнопка чёрного экрана кликера)</translation>
    </message>
    <message>
        <source>Open Screen Setup</source>
        <translation>Открыть настройку экранов</translation>
    </message>
    <message>
        <source>Clear the words, or bring them back</source>
        <translation>Убрать слова или вернуть их</translation>
    </message>
    <message>
        <source>Clear the background media and live video, or bring them back</source>
        <translation>Убрать фоновые медиа и живое видео или вернуть их</translation>
    </message>
    <message>
        <source>Clear the lower third, or bring it back</source>
        <translation>Убрать титр или вернуть его</translation>
    </message>
    <message>
        <source>Clear every layer, or bring them all back</source>
        <translation>Убрать все слои или вернуть их</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Распознавание</translation>
    </message>
    <message>
        <source>FOLLOW — detection changes the screens</source>
        <translation>СЛЕДОВАТЬ — распознавание меняет экраны</translation>
    </message>
    <message>
        <source>SUGGEST — detection only offers what it heard</source>
        <translation>ПРЕДЛАГАТЬ — распознавание только предлагает услышанное</translation>
    </message>
    <message>
        <source>Hold detection (still listening; the screens are yours)</source>
        <translation>Удержать распознавание (слушает дальше; экраны в ваших руках)</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>Быстрый экран</translation>
    </message>
    <message>
        <source>Display the typed text</source>
        <translation>Показать набранный текст</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Open Help</source>
        <translation>Открыть справку</translation>
    </message>
    <message>
        <source>Show this cheat sheet</source>
        <translation>Показать эту шпаргалку</translation>
    </message>
</context>
<context>
    <name>qiv::CleanFeedSection</name>
    <message>
        <source>Clean feed</source>
        <translation>Чистый поток</translation>
    </message>
    <message>
        <source>Just the words and graphics, with transparency — no background, media or camera — as its own source beside the full program.</source>
        <translation>Только слова и графика, с прозрачностью — без фона, медиа и камеры — как отдельный источник рядом с полной программой.</translation>
    </message>
    <message>
        <source>Add clean feed (NDI)</source>
        <translation>Добавить чистый поток (NDI)</translation>
    </message>
    <message>
        <source>Add clean feed (Spout)</source>
        <translation>Добавить чистый поток (Spout)</translation>
    </message>
    <message>
        <source>Clean feeds: %1. Change one in Screen Setup.</source>
        <translation>Чистые потоки: %1. Изменить можно в настройке экранов.</translation>
    </message>
</context>
<context>
    <name>qiv::ColumnCountPill</name>
    <message>
        <source>Fewer columns</source>
        <translation>Меньше столбцов</translation>
    </message>
    <message>
        <source>Grid columns</source>
        <translation>Столбцы сетки</translation>
    </message>
    <message>
        <source>More columns</source>
        <translation>Больше столбцов</translation>
    </message>
    <message numerus="yes">
        <source>%n col(s)</source>
        <translation>
            <numerusform>%n стлб.</numerusform>
            <numerusform>%n стлб.</numerusform>
            <numerusform>%n стлб.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::CommandPalette</name>
    <message>
        <source>song</source>
        <translation>песня</translation>
    </message>
    <message>
        <source>scripture</source>
        <translation>Писание</translation>
    </message>
    <message>
        <source>media</source>
        <translation>медиа</translation>
    </message>
    <message>
        <source>announcement</source>
        <translation>объявление</translation>
    </message>
    <message>
        <source>sermon</source>
        <translation>проповедь</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>своё</translation>
    </message>
    <message>
        <source>presentation</source>
        <translation>презентация</translation>
    </message>
    <message>
        <source>prayer</source>
        <translation>молитва</translation>
    </message>
    <message>
        <source>offering</source>
        <translation>пожертвование</translation>
    </message>
    <message>
        <source>timer</source>
        <translation>таймер</translation>
    </message>
    <message>
        <source>Search cues, library, looks, scenes…</source>
        <translation>Поиск пунктов, библиотеки, видов, снимков…</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Нет совпадений</translation>
    </message>
    <message>
        <source>Ask QIV — make slides from a prompt</source>
        <translation>Спросить QIV — слайды по запросу</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>ДЕЙСТВИЕ</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>ПУНКТ</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>БИБЛИОТЕКА</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Сцена</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Песня</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Библия</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>Виды</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>План пунктов</translation>
    </message>
    <message>
        <source>WORKSPACE</source>
        <translation>РАБОЧАЯ ОБЛАСТЬ</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>LOOK</source>
        <translation>ВИД</translation>
    </message>
    <message>
        <source>Service Plan</source>
        <translation>План служения</translation>
    </message>
    <message>
        <source>PLAN</source>
        <translation>ПЛАН</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Проповедь</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Конференция</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Трансляция</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Своё</translation>
    </message>
    <message>
        <source>LAYOUT</source>
        <translation>РАСКЛАДКА</translation>
    </message>
    <message>
        <source>lower third</source>
        <translation>титр</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n результат</numerusform>
            <numerusform>%n результата</numerusform>
            <numerusform>%n результатов</numerusform>
        </translation>
    </message>
    <message>
        <source>navigate</source>
        <translation>перейти</translation>
    </message>
    <message>
        <source>select</source>
        <translation>выбрать</translation>
    </message>
    <message>
        <source>dismiss</source>
        <translation>закрыть</translation>
    </message>
</context>
<context>
    <name>qiv::CreateSongDialog</name>
    <message>
        <source>Edit Song</source>
        <translation>Изменить песню</translation>
    </message>
    <message>
        <source>New Song</source>
        <translation>Новая песня</translation>
    </message>
    <message>
        <source>EDIT SONG</source>
        <translation>ИЗМЕНИТЬ ПЕСНЮ</translation>
    </message>
    <message>
        <source>NEW SONG</source>
        <translation>НОВАЯ ПЕСНЯ</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>Сохранено в библиотеку</translation>
    </message>
    <message>
        <source>Song title</source>
        <translation>Название песни</translation>
    </message>
    <message>
        <source>Artist / author (optional)</source>
        <translation>Исполнитель / автор (необязательно)</translation>
    </message>
    <message>
        <source>Lyrics — blank line between sections; &quot;Chorus&quot; / &quot;Verse 2&quot; lines are detected.</source>
        <translation>Текст — пустая строка между частями; строки «Припев» / «Куплет 2» распознаются.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>SECTIONS (0)</source>
        <translation>ЧАСТИ (0)</translation>
    </message>
    <message>
        <source>Type lyrics to preview sections.</source>
        <translation>Введите текст, чтобы просмотреть части.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save Song</source>
        <translation>Сохранить песню</translation>
    </message>
    <message>
        <source>Add Song</source>
        <translation>Добавить песню</translation>
    </message>
    <message>
        <source>SECTIONS (%1)</source>
        <translation>ЧАСТИ (%1)</translation>
    </message>
    <message>
        <source>Song changed elsewhere</source>
        <translation>Песня изменена в другом месте</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed elsewhere while this window was open, so it was not saved. Copy your lyrics, close this window and edit the song again.</source>
        <translation>«%1» была изменена в другом месте, пока это окно было открыто, поэтому не сохранена. Скопируйте свой текст, закройте окно и измените песню снова.</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanSidebar</name>
    <message>
        <source>Fire Lower Third</source>
        <translation>Показать титр</translation>
    </message>
    <message>
        <source>Edit Lower Third…</source>
        <translation>Изменить титр…</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>В эфир</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>Изменить пункт…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Edit Note…</source>
        <translation>Изменить заметку…</translation>
    </message>
    <message>
        <source>Add Note…</source>
        <translation>Добавить заметку…</translation>
    </message>
    <message>
        <source>Clear Note</source>
        <translation>Удалить заметку</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Аранжировка</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>New Arrangement…</source>
        <translation>Новая аранжировка…</translation>
    </message>
    <message>
        <source>Manage Arrangements…</source>
        <translation>Управление аранжировками…</translation>
    </message>
    <message>
        <source>Edit Learned Timing…</source>
        <translation>Изменить выученный тайминг…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>Выучить тайминг…</translation>
    </message>
    <message>
        <source>Forget Learned Timing</source>
        <translation>Забыть выученный тайминг</translation>
    </message>
    <message>
        <source>Assign to Plan</source>
        <translation>Назначить плану</translation>
    </message>
    <message>
        <source>Show the Unassigned Heading</source>
        <translation>Показывать заголовок «Не назначены»</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Delete Cue</source>
        <translation>Удалить пункт</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>Заметка оператора</translation>
    </message>
    <message>
        <source>Note for &quot;%1&quot;</source>
        <translation>Заметка к «%1»</translation>
    </message>
    <message>
        <source>Rename Plan…</source>
        <translation>Переименовать план…</translation>
    </message>
    <message>
        <source>Rename Plan</source>
        <translation>Переименовать план</translation>
    </message>
    <message>
        <source>Plan name</source>
        <translation>Название плана</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>Удалить план</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Переименовать…</translation>
    </message>
    <message>
        <source>Rename Heading</source>
        <translation>Переименовать заголовок</translation>
    </message>
    <message>
        <source>Heading (leave empty for the usual name)</source>
        <translation>Заголовок (оставьте пустым для обычного названия)</translation>
    </message>
    <message>
        <source>Remove Heading</source>
        <translation>Удалить заголовок</translation>
    </message>
    <message>
        <source>New Service Plan</source>
        <translation>Новый план служения</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>Новый пункт…</translation>
    </message>
    <message>
        <source>New Lower Third…</source>
        <translation>Новый титр…</translation>
    </message>
    <message>
        <source>Add Lower Third</source>
        <translation>Добавить титр</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(без названия)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>%1 SELECTED</source>
        <translation>ВЫБРАНО: %1</translation>
    </message>
    <message>
        <source>How long this item ran, against its planned length</source>
        <translation>Сколько шёл этот пункт по сравнению с плановой длительностью</translation>
    </message>
    <message>
        <source>Planned length in the rundown</source>
        <translation>Плановая длительность в плане</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>ПУНКТ</translation>
    </message>
    <message>
        <source>All Cues</source>
        <translation>Все пункты</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Не назначены</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Добавить пункт</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>В ЭФИРЕ</translation>
    </message>
    <message>
        <source>  (drag cues here to add to this plan)</source>
        <translation>  (перетащите сюда пункты, чтобы добавить их в план)</translation>
    </message>
    <message>
        <source>Delete this cue</source>
        <translation>Удалить этот пункт</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanWorkspace</name>
    <message>
        <source>GO ON AIR</source>
        <translation>В ЭФИР</translation>
    </message>
    <message>
        <source>Take the order of service live from the top (%1)</source>
        <translation>Начать порядок служения в эфире с начала (%1)</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>ПАУЗА</translation>
    </message>
    <message>
        <source>Hold / resume — suspends auto-advance (%1)</source>
        <translation>Пауза / продолжить — приостанавливает автопереход (%1)</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>ДАЛЕЕ</translation>
    </message>
    <message>
        <source>END SERVICE</source>
        <translation>ЗАВЕРШИТЬ СЛУЖЕНИЕ</translation>
    </message>
    <message>
        <source>Clear the live output, back to pre-service (%1)</source>
        <translation>Убрать эфир с вывода, вернуться к началу служения (%1)</translation>
    </message>
    <message>
        <source>This item&apos;s time so far, against its planned length</source>
        <translation>Время этого пункта пока — по сравнению с плановой длительностью</translation>
    </message>
    <message>
        <source>The show against its plan: items that ran over or under, and this one once it passes its planned length</source>
        <translation>Ход по сравнению с планом: пункты, шедшие дольше или короче, и текущий, когда он превысит плановую длительность</translation>
    </message>
    <message>
        <source>When the show ends if every remaining item runs to plan</source>
        <translation>Когда закончится, если все оставшиеся пункты пойдут по плану</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>Расписание…</translation>
    </message>
    <message>
        <source>Schedule an automatic On Air start</source>
        <translation>Запланировать автоматический выход в эфир</translation>
    </message>
    <message>
        <source>PREV</source>
        <translation>ПРЕД.</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>СЕЙЧАС</translation>
    </message>
    <message>
        <source>RUN SHEET</source>
        <translation>ХОД СЛУЖЕНИЯ</translation>
    </message>
    <message>
        <source>NEXT UP</source>
        <translation>ДАЛЕЕ</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>В ЭФИРЕ</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>ПРОДОЛЖИТЬ</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(пусто)</translation>
    </message>
    <message>
        <source>No items in the order of service yet</source>
        <translation>В порядке служения пока нет пунктов</translation>
    </message>
    <message>
        <source>%1 planned</source>
        <translation>по плану %1</translation>
    </message>
    <message>
        <source>End of plan</source>
        <translation>Конец плана</translation>
    </message>
    <message>
        <source>BLANKED</source>
        <translation>ЗАТЕМНЕНО</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>ПРОСТОЙ</translation>
    </message>
    <message>
        <source>Nothing live yet</source>
        <translation>В эфире пока ничего</translation>
    </message>
    <message>
        <source>Click a cue in the sidebar to go live, drop one in from the Library workspace, or use &quot;Add Cue&quot; at the bottom of the rail to create one.</source>
        <translation>Нажмите пункт на боковой панели, чтобы вывести его в эфир, перетащите пункт из библиотеки или создайте его кнопкой «Добавить пункт» внизу панели.</translation>
    </message>
    <message>
        <source>Start Media Playlist</source>
        <translation>Запустить медиа-плейлист</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>ON TIME</source>
        <translation>ВОВРЕМЯ</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>СВЕРХ НА %1</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>ДАЛЕЕ ЧЕРЕЗ %1</translation>
    </message>
    <message>
        <source>ENDS %1</source>
        <translation>КОНЕЦ %1</translation>
    </message>
    <message>
        <source>ELAPSED %1</source>
        <translation>ПРОШЛО %1</translation>
    </message>
    <message>
        <source>Auto-start in %1</source>
        <translation>Автостарт через %1</translation>
    </message>
    <message>
        <source>Cancel scheduled auto-start</source>
        <translation>Отменить запланированный автостарт</translation>
    </message>
    <message>
        <source>Schedule On Air</source>
        <translation>Запланировать эфир</translation>
    </message>
    <message>
        <source>SCHEDULE AUTO-START</source>
        <translation>ЗАПЛАНИРОВАТЬ АВТОСТАРТ</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Начать в</translation>
    </message>
    <message>
        <source>Current order</source>
        <translation>Текущий порядок</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>План</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>QIV выведет этот порядок служения в эфир автоматически в выбранное время.</translation>
    </message>
    <message>
        <source>Set Auto-start</source>
        <translation>Задать автостарт</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n элемент</numerusform>
            <numerusform>%n элемента</numerusform>
            <numerusform>%n элементов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) · %1 auto-advance</source>
        <translation>
            <numerusform>%n элемент · автопереход %1</numerusform>
            <numerusform>%n элемента · автопереход %1</numerusform>
            <numerusform>%n элементов · автопереход %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::DeckRasterizer</name>
    <message>
        <source>LibreOffice is required to import %1 files. Install it from https://www.libreoffice.org/download/, then re-import.</source>
        <translation>Для импорта файлов %1 нужен LibreOffice. Установите его с https://www.libreoffice.org/download/ и импортируйте снова.</translation>
    </message>
    <message>
        <source>PowerPoint could not convert this deck.</source>
        <translation>PowerPoint не смог преобразовать эту презентацию.</translation>
    </message>
    <message>
        <source>LibreOffice did not produce a PDF for this deck.</source>
        <translation>LibreOffice не создал PDF для этой презентации.</translation>
    </message>
    <message>
        <source>Could not launch LibreOffice.</source>
        <translation>Не удалось запустить LibreOffice.</translation>
    </message>
    <message>
        <source>LibreOffice timed out converting the deck.</source>
        <translation>LibreOffice не успел преобразовать презентацию.</translation>
    </message>
    <message>
        <source>Could not open the PDF for rendering.</source>
        <translation>Не удалось открыть PDF для отрисовки.</translation>
    </message>
    <message>
        <source>The document has no pages.</source>
        <translation>В документе нет страниц.</translation>
    </message>
    <message>
        <source>Rendered no pages.</source>
        <translation>Не отрисовано ни одной страницы.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Файл не найден: %1</translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation>Не удалось создать папку для результата.</translation>
    </message>
    <message>
        <source>The import of the deck was cancelled.</source>
        <translation>Импорт презентации отменён.</translation>
    </message>
    <message>
        <source>The page renderer qiv-deck-pages is missing, so no deck can be imported.</source>
        <translation>Не найдена программа отрисовки страниц qiv-deck-pages, поэтому импортировать презентацию нельзя.</translation>
    </message>
    <message numerus="yes">
        <source>Rendering the deck&apos;s pages took longer than %n second(s), so it was stopped.</source>
        <translation>
            <numerusform>Отрисовка страниц презентации заняла больше %n секунды, поэтому она остановлена.</numerusform>
            <numerusform>Отрисовка страниц презентации заняла больше %n секунд, поэтому она остановлена.</numerusform>
            <numerusform>Отрисовка страниц презентации заняла больше %n секунд, поэтому она остановлена.</numerusform>
        </translation>
    </message>
    <message>
        <source>The deck has %1 pages, and a deck may have at most %2, so it was not imported.</source>
        <translation>В презентации %1 страниц, а в презентации может быть не больше %2, поэтому она не импортирована.</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionController</name>
    <message>
        <source>now</source>
        <translation>сейчас</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>%1 с назад</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 мин назад</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionFollowControl</name>
    <message>
        <source>Detection mode</source>
        <translation>Режим распознавания</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>СЛЕДОВАТЬ</translation>
    </message>
    <message>
        <source>SUGGEST</source>
        <translation>ПРЕДЛАГАТЬ</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>ПАУЗА</translation>
    </message>
    <message>
        <source>Follow — detection takes songs and verses live and follows the slides.</source>
        <translation>Следовать — распознавание выводит песни и стихи в эфир и следует за слайдами.</translation>
    </message>
    <message>
        <source>Suggest — detection keeps listening and offers what it heard; it never changes the screens.</source>
        <translation>Предлагать — распознавание слушает и предлагает услышанное; экраны оно не меняет.</translation>
    </message>
    <message>
        <source>Hold — detection keeps listening but never changes the screens. Ctrl+Shift+H toggles Hold.</source>
        <translation>Удержать — распознавание слушает, но экраны не меняет. Ctrl+Shift+H включает и выключает удержание.</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionMicBanner</name>
    <message>
        <source>Detection microphone lost — QIV hears nothing until it is back</source>
        <translation>Микрофон распознавания пропал — QIV ничего не слышит, пока он не вернётся</translation>
    </message>
    <message>
        <source>%1 isn&apos;t connected — listening on the default input until it&apos;s back</source>
        <translation>%1 не подключён — слушаем вход по умолчанию, пока он не вернётся</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>Неизвестный вход</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSettingsDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Detection Settings</source>
        <translation>Настройки распознавания</translation>
    </message>
    <message>
        <source>Pick the speech-recognition backend and how it should listen for songs and scripture.</source>
        <translation>Выберите движок распознавания речи и то, как он слушает песни и Писание.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Движок</translation>
    </message>
    <message>
        <source>Operator Voice Commands</source>
        <translation>Голосовые команды оператора</translation>
    </message>
    <message>
        <source>Show command toast</source>
        <translation>Показывать подсказку о команде</translation>
    </message>
    <message>
        <source>Flashes recognised commands at the bottom of the dashboard so you can confirm what was heard. Turn off once you&apos;re confident.</source>
        <translation>Кратко показывает распознанные команды внизу панели, чтобы вы видели, что было услышано. Выключите, когда освоитесь.</translation>
    </message>
    <message>
        <source>Toggle the operator mic via the toolbar&apos;s microphone-circle icon. Vocab supported: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc.</source>
        <translation>Микрофон оператора включается значком микрофона в круге на панели инструментов. Команды: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes и т. д.</translation>
    </message>
    <message>
        <source>Spoken Verse Navigation</source>
        <translation>Переход по стихам голосом</translation>
    </message>
    <message>
        <source>Let the preacher move the reading</source>
        <translation>Проповедник может вести чтение</translation>
    </message>
    <message>
        <source>While a reading is live, &quot;next verse&quot; or &quot;go back a verse&quot; moves it. Quoting the passage — &quot;the verse says…&quot; — does not.</source>
        <translation>Пока чтение в эфире, «следующий стих» или «назад на стих» сдвигают его. Цитирование отрывка — «стих говорит…» — не сдвигает.</translation>
    </message>
    <message>
        <source>Only while scripture is already on screen, only within that passage, and at most one move every few seconds. The operator can always override.</source>
        <translation>Только когда Писание уже на экране, только внутри этого отрывка и не чаще раза в несколько секунд. Оператор всегда может вмешаться.</translation>
    </message>
    <message>
        <source>Online Song ID</source>
        <translation>Онлайн-определение песен</translation>
    </message>
    <message>
        <source>Look up unknown songs online</source>
        <translation>Искать неизвестные песни онлайн</translation>
    </message>
    <message>
        <source>When a song isn&apos;t in your plan or Library, ask an online provider to name it from the lyrics being sung. Sends a short transcript off your machine.</source>
        <translation>Если песни нет в плане или библиотеке, онлайн-сервис пытается назвать её по словам, которые поют. С компьютера уходит короткая расшифровка.</translation>
    </message>
    <message>
        <source>Names the song only — never its lyrics. A song already in your Library is added to your plan; anything else is pointed to SongSelect, where you import it under your CCLI licence. Nothing is taken live on its own.</source>
        <translation>Называется только песня — никогда её текст. Песня, которая уже есть в библиотеке, добавляется в план; остальные ведут в SongSelect, где вы импортируете их по своей лицензии CCLI. Ничего не выходит в эфир само.</translation>
    </message>
    <message>
        <source>Spoken Scripture</source>
        <translation>Произнесённое Писание</translation>
    </message>
    <message>
        <source>Send a heard verse straight to Program</source>
        <translation>Сразу выводить услышанный стих в программу</translation>
    </message>
    <message>
        <source>A reference already in your running order always jumps to that cue — you put it there, so it is meant to be shown. This adds the step further: a verse with NO cue is built and sent live on the spot. Off by default, because most operators want to see it before the congregation does.</source>
        <translation>Ссылка, которая уже есть в вашем порядке служения, всегда переходит к своему пункту — вы её туда поставили, значит, её нужно показать. Эта настройка идёт дальше: стих БЕЗ пункта создаётся и сразу выходит в эфир. По умолчанию выключено: большинство операторов хотят увидеть стих раньше собрания.</translation>
    </message>
    <message>
        <source>Demo is on: detection hears sample phrases, not the microphone, and only suggests. Turn it off under Demo / troubleshooting.</source>
        <translation>Включено демо: распознавание слышит образцы фраз, а не микрофон, и только предлагает. Выключите в разделе «Демо / устранение неполадок».</translation>
    </message>
    <message>
        <source>WhisperKit (on-device)</source>
        <translation>WhisperKit (на устройстве)</translation>
    </message>
    <message>
        <source>Deepgram (cloud)</source>
        <translation>Deepgram (облако)</translation>
    </message>
    <message>
        <source>Changing the backend restarts listening. QIV asks first.</source>
        <translation>Смена движка перезапускает прослушивание. QIV сначала спросит.</translation>
    </message>
    <message>
        <source>Listening with: %1</source>
        <translation>Слушает: %1</translation>
    </message>
    <message>
        <source>Deepgram Cloud</source>
        <translation>Deepgram Cloud</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>English (default)</source>
        <translation>Английский (по умолчанию)</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>Авто (многоязычно)</translation>
    </message>
    <message>
        <source>Whisper auto-detects the spoken language each chunk. Slightly slower but useful for bilingual services.</source>
        <translation>Whisper сам определяет язык речи в каждом фрагменте. Чуть медленнее, но полезно для двуязычных служений.</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>Выученные расшифровки…</translation>
    </message>
    <message>
        <source>Teach song detection a line it keeps mishearing</source>
        <translation>Научить распознавание песен строке, которую оно всё время слышит неверно</translation>
    </message>
    <message>
        <source>Detection Diagnostics</source>
        <translation>Диагностика распознавания</translation>
    </message>
    <message>
        <source>Log detection trace</source>
        <translation>Вести журнал распознавания</translation>
    </message>
    <message>
        <source>Writes every heard transcript chunk + the references it parsed to a log file, for tuning accuracy. Turn off after capturing — it grows over time.</source>
        <translation>Записывает в журнал каждый услышанный фрагмент расшифровки и найденные в нём ссылки — для настройки точности. Выключите после записи — журнал растёт.</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>Лицензии открытого ПО</translation>
    </message>
    <message>
        <source>Restore recommended settings</source>
        <translation>Вернуть рекомендуемые настройки</translation>
    </message>
    <message>
        <source>Listening level: Normal. Song matching: Balanced, expecting the next song in the plan. Voice-activity detection on. Speech model: Automatic.</source>
        <translation>Уровень прослушивания: обычный. Подбор песен: сбалансированно, с ожиданием следующей песни в плане. Определение голоса включено. Модель речи: автоматически.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Audio Input</source>
        <translation>Аудиовход</translation>
    </message>
    <message>
        <source>This input isn&apos;t connected. QIV listens to the system default until it&apos;s back.</source>
        <translation>Этот вход не подключён. QIV слушает системный вход по умолчанию, пока он не вернётся.</translation>
    </message>
    <message>
        <source>Pick the microphone, audio interface, or loopback (e.g. BlackHole) QIV should listen to. Changing this restarts detection on the new input.</source>
        <translation>Выберите микрофон, аудиоинтерфейс или петлю (напр. BlackHole), которые QIV будет слушать. Смена перезапускает распознавание на новом входе.</translation>
    </message>
    <message>
        <source>Listen to</source>
        <translation>Слушать</translation>
    </message>
    <message>
        <source>Inputs detection listens to</source>
        <translation>Входы, которые слушает распознавание</translation>
    </message>
    <message>
        <source>This input doesn&apos;t have all the chosen channels, so QIV listens to all of them.</source>
        <translation>У этого входа нет всех выбранных каналов, поэтому QIV слушает все.</translation>
    </message>
    <message>
        <source>Detection hears only these inputs, mixed together. Pick the ones that carry the voices; leave the band out.</source>
        <translation>Распознавание слышит только эти входы, сведённые вместе. Выберите те, где голоса; группу не включайте.</translation>
    </message>
    <message>
        <source>How much of what QIV hears is in the voice range (about 80 Hz to 4 kHz), against the band&apos;s bass and cymbals.</source>
        <translation>Какая доля услышанного лежит в голосовом диапазоне (примерно от 80 Гц до 4 кГц) по сравнению с басом и тарелками группы.</translation>
    </message>
    <message>
        <source>Best for songs: a vocals-only send from the sound desk — the lead and choir mics, no band — into its own input. Then pick just those inputs above.</source>
        <translation>Лучше всего для песен: отдельный посыл с пульта только с вокалом — микрофоны ведущего и хора, без группы — на свой вход. Затем выберите выше только эти входы.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>Неизвестный вход</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (не подключён)</translation>
    </message>
    <message>
        <source>Choose inputs</source>
        <translation>Выбрать входы</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Вход %1</translation>
    </message>
    <message>
        <source>Start listening to check what QIV is hearing.</source>
        <translation>Начните слушать, чтобы проверить, что слышит QIV.</translation>
    </message>
    <message>
        <source>Voices clear</source>
        <translation>Голоса чёткие</translation>
    </message>
    <message>
        <source>Band louder than voices — use a vocals-only send</source>
        <translation>Группа громче голосов — используйте посыл только с вокалом</translation>
    </message>
    <message>
        <source>Detection model</source>
        <translation>Модель распознавания</translation>
    </message>
    <message>
        <source>Automatic (recommended)</source>
        <translation>Автоматически (рекомендуется)</translation>
    </message>
    <message>
        <source>QIV picks: Large v3 Turbo where this PC keeps up, Base otherwise</source>
        <translation>QIV выбирает: Large v3 Turbo, если компьютер успевает, иначе Base</translation>
    </message>
    <message>
        <source>Large v3 Turbo — Multilingual</source>
        <translation>Large v3 Turbo — многоязычная</translation>
    </message>
    <message>
        <source>30 languages · most accurate, best for songs · needs a fast PC</source>
        <translation>30 языков · самая точная, лучше для песен · нужен быстрый компьютер</translation>
    </message>
    <message>
        <source>Base — Multilingual</source>
        <translation>Base — многоязычная</translation>
    </message>
    <message>
        <source>30 languages · fast on any PC</source>
        <translation>30 языков · быстро на любом компьютере</translation>
    </message>
    <message>
        <source>Apply now (listening pauses ~10 s)</source>
        <translation>Применить сейчас (прослушивание прервётся на ~10 с)</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Выбрать файл…</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>РАБОТАЕТ</translation>
    </message>
    <message>
        <source>NEXT START</source>
        <translation>СО СЛЕДУЮЩЕГО ЗАПУСКА</translation>
    </message>
    <message>
        <source>Using an included model.</source>
        <translation>Используется встроенная модель.</translation>
    </message>
    <message>
        <source>Using the built-in English model.</source>
        <translation>Используется встроенная английская модель.</translation>
    </message>
    <message>
        <source>On-device transcription needs a model.</source>
        <translation>Для расшифровки на устройстве нужна модель.</translation>
    </message>
    <message>
        <source>Or keep listening: the new model loads the next time you start.</source>
        <translation>Или продолжайте слушать: новая модель загрузится при следующем запуске.</translation>
    </message>
    <message>
        <source>The model loads when you start listening.</source>
        <translation>Модель загрузится, когда вы начнёте слушать.</translation>
    </message>
    <message>
        <source>Choose a detection model</source>
        <translation>Выберите модель распознавания</translation>
    </message>
    <message>
        <source>Whisper GGML model (*.bin)</source>
        <translation>Модель Whisper GGML (*.bin)</translation>
    </message>
    <message>
        <source>Restart listening?</source>
        <translation>Перезапустить прослушивание?</translation>
    </message>
    <message>
        <source>Listening stops for about 10 seconds while QIV switches over. Anything sung or said meanwhile is missed.</source>
        <translation>Прослушивание остановится примерно на 10 секунд, пока QIV переключается. Всё, что будет спето или сказано в это время, пропадёт.</translation>
    </message>
    <message>
        <source>Restart listening</source>
        <translation>Перезапустить прослушивание</translation>
    </message>
    <message>
        <source>Song Bank — Acoustic ID</source>
        <translation>Банк песен — звуковое распознавание</translation>
    </message>
    <message>
        <source>Fingerprint your OWN recordings so QIV recognises a song by sound — ideal when you play an original or studio track. The audio never leaves this computer; only a compact fingerprint is stored, not the recording itself.</source>
        <translation>Снимите отпечатки СВОИХ записей, чтобы QIV узнавал песню по звуку — идеально, когда вы играете оригинальную или студийную дорожку. Звук не покидает компьютер; хранится только компактный отпечаток, а не сама запись.</translation>
    </message>
    <message>
        <source>Identify songs by sound</source>
        <translation>Узнавать песни по звуку</translation>
    </message>
    <message>
        <source>When a recording in the bank is playing, QIV takes that song live and — if it has learned timing — follows it.</source>
        <translation>Когда играет запись из банка, QIV выводит эту песню в эфир и — если тайминг выучен — следует за ней.</translation>
    </message>
    <message>
        <source>Add recordings…</source>
        <translation>Добавить записи…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Reveal folder</source>
        <translation>Показать папку</translation>
    </message>
    <message>
        <source>Recordings are heard as soon as they are added. Acoustic ID runs only while the bank holds recordings: it matches those exact recordings, never a choir singing live. Nothing is uploaded; this is your own audio, fingerprinted on this machine.</source>
        <translation>Записи распознаются сразу после добавления. Звуковое распознавание работает, только пока в банке есть записи: оно узнаёт именно эти записи, а не живое пение хора. Ничего не загружается в сеть; это ваш звук, отпечатки которого снимаются на этом компьютере.</translation>
    </message>
    <message>
        <source>No recordings yet. Songs are still identified from the words that are sung; adding recordings here adds identification by sound as well.</source>
        <translation>Записей пока нет. Песни всё равно узнаются по спетым словам; записи здесь добавляют узнавание по звуку.</translation>
    </message>
    <message>
        <source>Recordings to fingerprint</source>
        <translation>Записи для снятия отпечатков</translation>
    </message>
    <message>
        <source>Audio (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</source>
        <translation>Аудио (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</translation>
    </message>
    <message>
        <source>The Song Bank file could not be written in %1.</source>
        <translation>Не удалось записать файл банка песен в %1.</translation>
    </message>
    <message>
        <source>Some recordings could not be read</source>
        <translation>Некоторые записи не удалось прочитать</translation>
    </message>
    <message>
        <source>Song Bank not saved</source>
        <translation>Банк песен не сохранён</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Рекомендуется</translation>
    </message>
    <message>
        <source>Your own values (set under Advanced). Pick a preset to go back.</source>
        <translation>Ваши значения (заданы в разделе «Дополнительно»). Выберите пресет, чтобы вернуться.</translation>
    </message>
    <message>
        <source>CUSTOM</source>
        <translation>СВОЁ</translation>
    </message>
    <message>
        <source>Listening level</source>
        <translation>Уровень прослушивания</translation>
    </message>
    <message>
        <source>Advanced — voice-activity thresholds</source>
        <translation>Дополнительно — пороги определения голоса</translation>
    </message>
    <message>
        <source>Voice-activity detection</source>
        <translation>Определение голоса</translation>
    </message>
    <message>
        <source>Skip chunks of silence to save CPU and avoid hallucinations.</source>
        <translation>Пропускать фрагменты тишины, чтобы экономить процессор и избегать галлюцинаций.</translation>
    </message>
    <message>
        <source>Silence floor</source>
        <translation>Порог тишины</translation>
    </message>
    <message>
        <source>Bypass ceiling</source>
        <translation>Верхний порог</translation>
    </message>
    <message>
        <source>Voice-activity detection skips chunks below the silence floor and force-transcribes chunks above the bypass ceiling. The floor always stays below the ceiling. Tweak only if you&apos;re seeing dropouts on quiet voices or hallucinations on instrumentals.</source>
        <translation>Определение голоса пропускает фрагменты ниже порога тишины и принудительно расшифровывает фрагменты выше верхнего порога. Порог тишины всегда ниже верхнего. Меняйте, только если тихие голоса пропадают или на инструментале появляются галлюцинации.</translation>
    </message>
    <message>
        <source>Your own value (set with the slider below). Pick a preset to go back.</source>
        <translation>Ваше значение (задано ползунком ниже). Выберите пресет, чтобы вернуться.</translation>
    </message>
    <message>
        <source>Minimum match confidence</source>
        <translation>Мин. уверенность совпадения</translation>
    </message>
    <message>
        <source>A song match below this is ignored. Raise it if the wrong song is picked; lower it if real songs aren&apos;t detected.</source>
        <translation>Совпадение песни ниже этого значения пропускается. Поднимите, если выбирается не та песня; опустите, если настоящие песни не находятся.</translation>
    </message>
    <message>
        <source>Expect the next song in the plan</source>
        <translation>Ожидать следующую песню плана</translation>
    </message>
    <message>
        <source>Most services run in order: the song after the one that&apos;s up is found a little sooner. Other songs in the plan are unchanged.</source>
        <translation>Большинство служений идёт по порядку: песня после текущей находится чуть быстрее. Остальные песни плана не меняются.</translation>
    </message>
    <message>
        <source>Follow the song&apos;s structure</source>
        <translation>Следовать структуре песни</translation>
    </message>
    <message>
        <source>Slides follow the song&apos;s order (verse, chorus, bridge) as well as the words heard: the right repeat of a chorus goes up and fewer slides jump by mistake. Off: slides follow the words alone.</source>
        <translation>Слайды следуют порядку песни (куплет, припев, бридж), а не только услышанным словам: выходит нужный повтор припева и реже случаются ошибочные скачки. Выкл.: слайды следуют только словам.</translation>
    </message>
    <message>
        <source>Match sung words to the sound</source>
        <translation>Сверять спетые слова со звуком</translation>
    </message>
    <message>
        <source>QIV also listens for the sound of each song&apos;s own lyrics, not just the words it hears: songs are found sooner and slides keep up better when the words come through unclear. Uses a little more of the PC&apos;s graphics processor.</source>
        <translation>QIV слушает ещё и звучание текста каждой песни, а не только услышанные слова: песни находятся быстрее, и слайды лучше успевают, когда слова звучат неразборчиво. Немного больше нагружает видеокарту.</translation>
    </message>
    <message>
        <source>Not available in this copy of QIV: its sound model isn&apos;t installed.</source>
        <translation>Недоступно в этой копии QIV: звуковая модель не установлена.</translation>
    </message>
    <message>
        <source>Song matching</source>
        <translation>Подбор песен</translation>
    </message>
    <message>
        <source>QIV learns from your corrections: putting up a different song than it took or offered, taking back one of its takes, or taking a suggestion. Each new batch is first replayed on your recent services and kept only if detection gets no worse. Everything stays on this computer, as text. Nothing is uploaded.</source>
        <translation>QIV учится на ваших исправлениях: когда вы ставите другую песню, чем он взял или предложил, отменяете его выбор или принимаете предложение. Каждая новая порция сначала проверяется на ваших недавних служениях и сохраняется, только если распознавание не стало хуже. Всё остаётся на этом компьютере, в виде текста. Ничего не загружается.</translation>
    </message>
    <message>
        <source>Reset what QIV learned</source>
        <translation>Сбросить то, чему научился QIV</translation>
    </message>
    <message>
        <source>What QIV learned</source>
        <translation>Чему научился QIV</translation>
    </message>
    <message>
        <source>Lessons in use: %1</source>
        <translation>Используется уроков: %1</translation>
    </message>
    <message>
        <source>Waiting for the replay check: %1</source>
        <translation>Ждут проверки: %1</translation>
    </message>
    <message>
        <source>Reset what QIV learned?</source>
        <translation>Сбросить то, чему научился QIV?</translation>
    </message>
    <message>
        <source>QIV forgets every lesson and the services it saved to check them. Song detection goes back to what it knew when it was installed.</source>
        <translation>QIV забудет все уроки и служения, сохранённые для их проверки. Распознавание песен вернётся к тому, что было при установке.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Demo / troubleshooting</source>
        <translation>Демо / устранение неполадок</translation>
    </message>
    <message>
        <source>Sample phrases (demo)</source>
        <translation>Образцы фраз (демо)</translation>
    </message>
    <message>
        <source>Feeds fixed examples such as “John 3:16” and “Psalm 23” into detection instead of the microphone, for a demo or when there&apos;s no microphone.</source>
        <translation>Подаёт в распознавание готовые примеры, например «Иоанна 3:16» и «Псалом 22», вместо микрофона — для демонстрации или когда микрофона нет.</translation>
    </message>
    <message>
        <source>While it&apos;s on, detection only suggests (SUGGEST) and the pill reads DEMO. It turns off when QIV restarts.</source>
        <translation>Пока включено, распознавание только предлагает (ПРЕДЛАГАТЬ), а на индикаторе — ДЕМО. Выключается при перезапуске QIV.</translation>
    </message>
    <message>
        <source>Restore recommended settings?</source>
        <translation>Вернуть рекомендуемые настройки?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Вернуть</translation>
    </message>
    <message>
        <source>How loud the room is decides which sound QIV listens to. Fine-tune under Advanced.</source>
        <translation>Громкость зала определяет, какой звук слушает QIV. Тонкая настройка — в разделе «Дополнительно».</translation>
    </message>
    <message>
        <source>Voice-activity detection is off (Advanced), so every chunk is transcribed.</source>
        <translation>Определение голоса выключено (Дополнительно), поэтому расшифровывается каждый фрагмент.</translation>
    </message>
    <message numerus="yes">
        <source>%n recording(s) fingerprinted.</source>
        <translation>
            <numerusform>Отпечаток снят с %n записи.</numerusform>
            <numerusform>Отпечаток снят с %n записей.</numerusform>
            <numerusform>Отпечаток снят с %n записей.</numerusform>
        </translation>
    </message>
    <message>
        <source>Default. Listens on this computer: offline, free and private. With a Whisper model it hears many languages; without one, its built-in model hears English only and is weaker on real voices.</source>
        <translation>По умолчанию. Слушает на этом компьютере: без интернета, бесплатно и приватно. С моделью Whisper понимает многие языки; без неё встроенная модель понимает только английский и хуже справляется с живыми голосами.</translation>
    </message>
    <message>
        <source>Cloud streaming via Deepgram&apos;s nova-3 model. Lower latency than on-device; needs the internet and a signed-in QIV account, no key of your own.</source>
        <translation>Облачное распознавание на лету через модель nova-3 от Deepgram. Задержка меньше, чем на устройстве; нужны интернет и вход в учётную запись QIV, собственный ключ не нужен.</translation>
    </message>
    <message>
        <source>Cloud transcription runs through the QIV cloud service: it needs the internet and a signed-in QIV account, and no key of your own.</source>
        <translation>Облачная расшифровка идёт через облачный сервис QIV: нужны интернет и вход в учётную запись QIV, собственный ключ не нужен.</translation>
    </message>
    <message>
        <source>No Whisper model on this computer yet: download one above, or choose a model file.</source>
        <translation>На этом компьютере ещё нет модели Whisper: скачайте модель выше или выберите файл модели.</translation>
    </message>
    <message>
        <source>Whisper models need a processor with AVX2, which this computer does not have: QIV listens with its built-in English model.</source>
        <translation>Моделям Whisper нужен процессор с AVX2, а у этого компьютера его нет: QIV слушает встроенной английской моделью.</translation>
    </message>
    <message>
        <source>Downloading %1 (%2)…</source>
        <translation>Загрузка %1 (%2)…</translation>
    </message>
    <message>
        <source>%1 hears real voices far better than the built-in English model. Download it (%2) into %3.</source>
        <translation>%1 понимает живые голоса гораздо лучше встроенной английской модели. Скачайте модель (%2) в %3.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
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
        <translation>встроенная английская модель</translation>
    </message>
    <message>
        <source>Next start: %1</source>
        <translation>Следующий запуск: %1</translation>
    </message>
    <message>
        <source>Running now: %1</source>
        <translation>Сейчас работает: %1</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSuggestionBanner</name>
    <message>
        <source>DETECTION SUGGESTS</source>
        <translation>РАСПОЗНАВАНИЕ ПРЕДЛАГАЕТ</translation>
    </message>
    <message>
        <source>Suggestions this one replaced — take one live from here.</source>
        <translation>Предложения, которые заменило это, — выведите одно в эфир отсюда.</translation>
    </message>
    <message>
        <source>TAKE LIVE Alt+↵</source>
        <translation>ПОКАЗАТЬ В ЭФИРЕ Alt+↵</translation>
    </message>
    <message>
        <source>Take it live (Alt+Enter, from a keyboard or a clicker mapped to it).</source>
        <translation>Вывести в эфир (Alt+Enter, с клавиатуры или кликера, где эта клавиша назначена).</translation>
    </message>
    <message>
        <source>Dismiss (Esc)</source>
        <translation>Убрать (Esc)</translation>
    </message>
    <message>
        <source>Detection suggests %1</source>
        <translation>Распознавание предлагает %1</translation>
    </message>
    <message>
        <source>Take live: %1 (%2)</source>
        <translation>Показать в эфире: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 earlier</source>
        <translation>%1 назад</translation>
    </message>
</context>
<context>
    <name>qiv::EditWorkspace</name>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(пусто)</translation>
    </message>
    <message>
        <source>Choose background media</source>
        <translation>Выберите фоновое медиа</translation>
    </message>
    <message>
        <source>Media (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</source>
        <translation>Медиа (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>ПРАВКА</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Добавить пункт</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n slide(s)</source>
        <translation>
            <numerusform>%1 · %n слайд</numerusform>
            <numerusform>%1 · %n слайда</numerusform>
            <numerusform>%1 · %n слайдов</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>В ЭФИРЕ</translation>
    </message>
    <message>
        <source>Pick a cue to edit</source>
        <translation>Выберите пункт для правки</translation>
    </message>
    <message>
        <source>Edit is the authoring surface. Click any cue on the left to inspect or rewrite its slides; the live cursor is never disturbed.</source>
        <translation>Правка — место для подготовки. Нажмите любой пункт слева, чтобы посмотреть или переписать его слайды; эфир при этом не трогается.</translation>
    </message>
    <message>
        <source>Reflow…</source>
        <translation>Переразбить…</translation>
    </message>
    <message>
        <source>In-place lyric editor with per-section slides.</source>
        <translation>Редактор текста на месте, со слайдами по частям.</translation>
    </message>
    <message>
        <source>Slide Grid…</source>
        <translation>Сетка слайдов…</translation>
    </message>
    <message>
        <source>Full slide-grid view — click a slide to take it live.</source>
        <translation>Полная сетка слайдов — нажмите слайд, чтобы вывести его в эфир.</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>Изменить пункт…</translation>
    </message>
    <message>
        <source>Edit this cue&apos;s title, kind, and slides.</source>
        <translation>Изменить название, тип и слайды пункта.</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>ПРОПУСК</translation>
    </message>
    <message>
        <source>TOO LONG</source>
        <translation>СЛИШКОМ ДЛИННО</translation>
    </message>
    <message>
        <source>Too long for a lower third. Right-click → Split in Two.</source>
        <translation>Слишком длинно для титра. Правый щелчок → Разделить надвое.</translation>
    </message>
    <message>
        <source>Layout: %1</source>
        <translation>Макет: %1</translation>
    </message>
    <message>
        <source>Background set behind the slide’s words.</source>
        <translation>Фон установлен за словами слайда.</translation>
    </message>
    <message>
        <source>The slide now shows the chosen media.</source>
        <translation>Слайд теперь показывает выбранное медиа.</translation>
    </message>
    <message>
        <source>Label Color</source>
        <translation>Цвет метки</translation>
    </message>
    <message>
        <source>Edit Slide…</source>
        <translation>Изменить слайд…</translation>
    </message>
    <message>
        <source>Split in Two</source>
        <translation>Разделить надвое</translation>
    </message>
    <message>
        <source>Enable (show live)</source>
        <translation>Включить (показывать в эфире)</translation>
    </message>
    <message>
        <source>Disable (skip live)</source>
        <translation>Выключить (пропускать в эфире)</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Макет</translation>
    </message>
    <message>
        <source>Apply Theme (this cue)</source>
        <translation>Применить тему (этот пункт)</translation>
    </message>
    <message>
        <source>Transition (this cue)</source>
        <translation>Переход (этот пункт)</translation>
    </message>
    <message>
        <source>Default (crossfade)</source>
        <translation>По умолчанию (наплыв)</translation>
    </message>
    <message>
        <source>Cut (instant)</source>
        <translation>Склейка (мгновенно)</translation>
    </message>
    <message>
        <source>Crossfade — Fast</source>
        <translation>Наплыв — быстро</translation>
    </message>
    <message>
        <source>Crossfade — Normal</source>
        <translation>Наплыв — обычно</translation>
    </message>
    <message>
        <source>Crossfade — Slow</source>
        <translation>Наплыв — медленно</translation>
    </message>
    <message>
        <source>Background Media…</source>
        <translation>Фоновое медиа…</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Масштабирование</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>Убрать фон</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>%1 (not in this theme)</source>
        <translation>%1 (нет в этой теме)</translation>
    </message>
</context>
<context>
    <name>qiv::ExperimentalFeaturesDialog</name>
    <message>
        <source>Experimental Features</source>
        <translation>Экспериментальные функции</translation>
    </message>
    <message>
        <source>NDI Receive (Beta)</source>
        <translation>Приём NDI (бета)</translation>
    </message>
    <message>
        <source>Enable NDI Receive</source>
        <translation>Включить приём NDI</translation>
    </message>
    <message>
        <source>NDI SDK not linked — toggle has no effect yet</source>
        <translation>NDI SDK не подключён — переключатель пока ничего не делает</translation>
    </message>
    <message>
        <source>Requires the NewTek NDI SDK. When linked, QIV will discover NDI sources automatically and route them into the background layer.</source>
        <translation>Нужен NewTek NDI SDK. Когда он подключён, QIV сам находит источники NDI и выводит их на фоновый слой.</translation>
    </message>
    <message>
        <source>Speaker Diarization (Beta)</source>
        <translation>Разделение дикторов (бета)</translation>
    </message>
    <message>
        <source>Enable Speaker Diarization</source>
        <translation>Включить разделение дикторов</translation>
    </message>
    <message>
        <source>No model installed — using silence-gap detection</source>
        <translation>Модель не установлена — используется определение по паузам</translation>
    </message>
    <message>
        <source>No diarization model found. Using silence-gap detection (alternate speakers on pauses &gt; 1.5 s). Drop a diarization model into the app folder to enable full diarization.</source>
        <translation>Модель разделения дикторов не найдена. Используется определение по паузам (смена выступающего на паузах &gt; 1,5 с). Положите модель разделения дикторов в папку программы, чтобы включить полное разделение.</translation>
    </message>
</context>
<context>
    <name>qiv::ExternalImporter</name>
    <message>
        <source>no lyrics in it</source>
        <translation>в нём нет текста песни</translation>
    </message>
    <message>
        <source>“%1” in the Library</source>
        <translation>«%1» в библиотеке</translation>
    </message>
    <message>
        <source>no songs found</source>
        <translation>песни не найдены</translation>
    </message>
    <message>
        <source>service “%1”</source>
        <translation>служение «%1»</translation>
    </message>
    <message>
        <source>“%1” in the running order</source>
        <translation>«%1» в порядке служения</translation>
    </message>
    <message>
        <source>couldn&apos;t read this deck</source>
        <translation>не удалось прочитать эту презентацию</translation>
    </message>
    <message>
        <source>couldn&apos;t read this file</source>
        <translation>не удалось прочитать этот файл</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasDownloadDialog</name>
    <message>
        <source>Extras Download Manager</source>
        <translation>Менеджер дополнительных загрузок</translation>
    </message>
    <message>
        <source>All Packages</source>
        <translation>Все пакеты</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Скачано</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>Скачать всё</translation>
    </message>
    <message>
        <source>PACKAGE</source>
        <translation>ПАКЕТ</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>РАЗМЕР</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>СОСТОЯНИЕ</translation>
    </message>
    <message>
        <source>Bibles</source>
        <translation>Библии</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Сбой</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation>Не скачано</translation>
    </message>
    <message>
        <source>Detection Models</source>
        <translation>Модели распознавания</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Загрузка…</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasManager</name>
    <message>
        <source>Cannot write to %1</source>
        <translation>Не удаётся записать в %1</translation>
    </message>
    <message>
        <source>English only · fast on any computer</source>
        <translation>Только английский · быстро на любом компьютере</translation>
    </message>
    <message>
        <source>Many languages · fast on any computer</source>
        <translation>Многие языки · быстро на любом компьютере</translation>
    </message>
    <message>
        <source>Many languages · the most accurate · needs a fast computer</source>
        <translation>Многие языки · самая точная · нужен быстрый компьютер</translation>
    </message>
    <message>
        <source>Many languages · the smallest, least accurate</source>
        <translation>Многие языки · самая маленькая и наименее точная</translation>
    </message>
    <message>
        <source>Not enough free space for %1: it needs %2, and the drive has %3 free.</source>
        <translation>Недостаточно свободного места для %1: нужно %2, а на диске свободно %3.</translation>
    </message>
    <message>
        <source>The drive is full: %1 could not be written.</source>
        <translation>Диск заполнен: не удалось записать %1.</translation>
    </message>
    <message>
        <source>The connection was lost before the download ended.</source>
        <translation>Соединение прервалось до окончания загрузки.</translation>
    </message>
    <message>
        <source>The download of %1 was damaged, so it was deleted. Try again.</source>
        <translation>Загрузка %1 повреждена, поэтому удалена. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>The server stopped sending %1, so the download was given up.</source>
        <translation>Сервер перестал отправлять %1, поэтому загрузка прекращена.</translation>
    </message>
    <message>
        <source>The server sent more of %1 than it announced, so the download was stopped.</source>
        <translation>Сервер прислал больше данных %1, чем объявил, поэтому загрузка остановлена.</translation>
    </message>
    <message>
        <source>The server sent %1 compressed (%2), which was not asked for, so it was not installed.</source>
        <translation>Сервер прислал %1 в сжатом виде (%2), о чём его не просили, поэтому файл не установлен.</translation>
    </message>
    <message>
        <source>%1 was not installed: %2.</source>
        <translation>%1 не установлен: %2.</translation>
    </message>
</context>
<context>
    <name>qiv::FileRecordingOutput</name>
    <message>
        <source>already recording</source>
        <translation>уже идёт запись</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the file</source>
        <translation>не удалось подготовить файл</translation>
    </message>
    <message>
        <source>the encoder did not open</source>
        <translation>кодировщик не открылся</translation>
    </message>
    <message>
        <source>couldn&apos;t write to %1</source>
        <translation>не удалось записать в %1</translation>
    </message>
    <message>
        <source>couldn&apos;t start the file</source>
        <translation>не удалось начать файл</translation>
    </message>
    <message>
        <source>no %1 encoder opened in this build</source>
        <translation>в этой сборке не открылся кодировщик %1</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>не удалось настроить видео</translation>
    </message>
    <message>
        <source>no AAC encoder in this build</source>
        <translation>в этой сборке нет кодировщика AAC</translation>
    </message>
    <message>
        <source>the AAC encoder did not open</source>
        <translation>кодировщик AAC не открылся</translation>
    </message>
    <message>
        <source>no picture reached the recorder</source>
        <translation>до записи не дошло ни одного кадра</translation>
    </message>
    <message>
        <source>the file could not be finished (is the disk full?)</source>
        <translation>файл не удалось завершить (диск заполнен?)</translation>
    </message>
</context>
<context>
    <name>qiv::FillColour</name>
    <message>
        <source>Fill</source>
        <translation>Заполнить</translation>
    </message>
</context>
<context>
    <name>qiv::HelpWindow</name>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>Справка QIV Vavozarar</translation>
    </message>
    <message>
        <source>Search Help</source>
        <translation>Поиск в справке</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>No pages match “%1”.</source>
        <translation>Нет страниц по запросу «%1».</translation>
    </message>
    <message>
        <source>Choose a topic on the left, or search.</source>
        <translation>Выберите тему слева или воспользуйтесь поиском.</translation>
    </message>
    <message>
        <source>This page isn’t in your language yet, so it’s shown in English.</source>
        <translation>Эта страница ещё не переведена на ваш язык, поэтому показана на английском.</translation>
    </message>
    <message>
        <source>Related</source>
        <translation>См. также</translation>
    </message>
    <message>
        <source>Still stuck?</source>
        <translation>Не получается?</translation>
    </message>
    <message>
        <source>Contact QIV support</source>
        <translation>Написать в поддержку QIV</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>qiv::HoldingScreens</name>
    <message>
        <source>Be right back</source>
        <translation>Скоро вернёмся</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Starting soon</source>
        <translation>Скоро начнём</translation>
    </message>
    <message>
        <source>Thank you for watching</source>
        <translation>Спасибо, что были с нами</translation>
    </message>
</context>
<context>
    <name>qiv::HotPlugBanner</name>
    <message>
        <source>DISPLAY LOST</source>
        <translation>ЭКРАН ПРОПАЛ</translation>
    </message>
    <message>
        <source>REASSIGN</source>
        <translation>ПЕРЕНАЗНАЧИТЬ</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>%1 disconnected — Ctrl+Shift+, to reassign</source>
        <translation>%1 отключён — Ctrl+Shift+, чтобы переназначить</translation>
    </message>
    <message numerus="yes">
        <source>%1 (+%n more) disconnected — Ctrl+Shift+, to reassign</source>
        <translation>
            <numerusform>%1 (и ещё %n) отключены — Ctrl+Shift+, чтобы переназначить</numerusform>
            <numerusform>%1 (и ещё %n) отключены — Ctrl+Shift+, чтобы переназначить</numerusform>
            <numerusform>%1 (и ещё %n) отключены — Ctrl+Shift+, чтобы переназначить</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ISORecorder</name>
    <message>
        <source>ISO recording of %1 didn&apos;t start: %2</source>
        <translation>ISO-запись %1 не началась: %2</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>нет записи</translation>
    </message>
    <message>
        <source>An ISO recording couldn&apos;t be finished: %1</source>
        <translation>ISO-запись не удалось завершить: %1</translation>
    </message>
</context>
<context>
    <name>qiv::IdentifyOverlay</name>
    <message>
        <source>AUDIENCE</source>
        <translation>ЗАЛ</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>СЦЕНА</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>ВЫВОД</translation>
    </message>
    <message>
        <source>%1 · primary</source>
        <translation>%1 · основной</translation>
    </message>
</context>
<context>
    <name>qiv::ImportKinds</name>
    <message>
        <source>Importable</source>
        <translation>Доступные для импорта</translation>
    </message>
    <message>
        <source>QIV files</source>
        <translation>Файлы QIV</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
</context>
<context>
    <name>qiv::ImportWizardDialog</name>
    <message>
        <source>Import Wizard</source>
        <translation>Мастер импорта</translation>
    </message>
    <message>
        <source>IMPORT WIZARD</source>
        <translation>МАСТЕР ИМПОРТА</translation>
    </message>
    <message>
        <source>Drop files here, or use “Add files…”</source>
        <translation>Перетащите файлы сюда или нажмите «Добавить файлы…»</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>Добавить файлы…</translation>
    </message>
    <message>
        <source>Add ProRevozoruv folder…</source>
        <translation>Добавить папку ProRevozoruv…</translation>
    </message>
    <message>
        <source>Take every presentation under a folder, including a whole ProRevozoruv library, in one pass.</source>
        <translation>Взять за один раз все презентации из папки, включая целую библиотеку ProRevozoruv.</translation>
    </message>
    <message>
        <source>Detected items — click Import to proceed.</source>
        <translation>Найденные элементы — нажмите «Импорт», чтобы продолжить.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Add files to import</source>
        <translation>Добавить файлы для импорта</translation>
    </message>
    <message>
        <source>Choose a ProRevozoruv folder</source>
        <translation>Выберите папку ProRevozoruv</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>No ProRevozoruv presentations under
%1

Presentations are .pro or .pro7 files. If this is a ProRevozoruv home folder, they live under Libraries.</source>
        <translation>Нет презентаций ProRevozoruv в
%1

Презентации — это файлы .pro или .pro7. Если это домашняя папка ProRevozoruv, они лежат в Libraries.</translation>
    </message>
    <message>
        <source>Folder added</source>
        <translation>Папка добавлена</translation>
    </message>
    <message>
        <source>Nothing to import.</source>
        <translation>Нечего импортировать.</translation>
    </message>
    <message>
        <source>• Skipped %1 — QIV can&apos;t import this kind of file</source>
        <translation>• Пропущен %1 — QIV не умеет импортировать такие файлы</translation>
    </message>
    <message>
        <source>• Skipped %1 — no library available</source>
        <translation>• Пропущен %1 — нет доступной библиотеки</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install LibreOffice from https://www.libreoffice.org/download/ to get the real slides.</source>
        <translation>LibreOffice не установлен — %1 импортирован только как текст. Установите LibreOffice с https://www.libreoffice.org/download/, чтобы получить настоящие слайды.</translation>
    </message>
    <message>
        <source>✓ Imported %1 (Media library)</source>
        <translation>✓ Импортирован %1 (медиатека)</translation>
    </message>
    <message>
        <source>• Skipped %1 — no lyrics in it</source>
        <translation>• Пропущен %1 — в нём нет текста песни</translation>
    </message>
    <message numerus="yes">
        <source>Found %n presentation(s).</source>
        <translation>
            <numerusform>Найдена %n презентация.</numerusform>
            <numerusform>Найдено %n презентации.</numerusform>
            <numerusform>Найдено %n презентаций.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them were already on the list.</source>
        <translation>
            <numerusform>%n из них уже была в списке.</numerusform>
            <numerusform>%n из них уже были в списке.</numerusform>
            <numerusform>%n из них уже были в списке.</numerusform>
        </translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Импорт…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>Импорт: %1…</translation>
    </message>
    <message>
        <source>Import cancelled: the rest of the queue was not imported.</source>
        <translation>Импорт отменён: остальная часть очереди не импортирована.</translation>
    </message>
    <message>
        <source>a song</source>
        <translation>песня</translation>
    </message>
    <message>
        <source>a presentation in the library</source>
        <translation>презентация в библиотеке</translation>
    </message>
    <message>
        <source>a plan with its cues</source>
        <translation>план с его пунктами</translation>
    </message>
    <message>
        <source>a theme</source>
        <translation>тема</translation>
    </message>
    <message>
        <source>the whole library: songs, media, themes and plans</source>
        <translation>вся библиотека: песни, медиа, темы и планы</translation>
    </message>
    <message>
        <source>the whole ProRevozoruv library: songs, media and plans</source>
        <translation>вся библиотека ProRevozoruv: песни, медиа и планы</translation>
    </message>
    <message>
        <source>an item of the media library</source>
        <translation>элемент медиатеки</translation>
    </message>
    <message>
        <source>skipped — QIV can&apos;t import this kind of file</source>
        <translation>пропущено — QIV не может импортировать файлы этого типа</translation>
    </message>
    <message>
        <source>skipped — no library available</source>
        <translation>пропущено — библиотека недоступна</translation>
    </message>
    <message>
        <source>%1   —   %2   →   %3</source>
        <translation>%1   —   %2   →   %3</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>ИЗОБРАЖЕНИЕ</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>ВИДЕО</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>НЕИЗВЕСТНО</translation>
    </message>
    <message>
        <source>PLAIN TEXT</source>
        <translation>ПРОСТОЙ ТЕКСТ</translation>
    </message>
    <message>
        <source>PRESENTATION</source>
        <translation>ПРЕЗЕНТАЦИЯ</translation>
    </message>
    <message>
        <source>BIBLE XML</source>
        <translation>БИБЛИЯ XML</translation>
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
            <numerusform>%n файл в очереди</numerusform>
            <numerusform>%n файла в очереди</numerusform>
            <numerusform>%n файлов в очереди</numerusform>
        </translation>
    </message>
    <message>
        <source>skipped — not a text file</source>
        <translation>пропущено — не текстовый файл</translation>
    </message>
    <message numerus="yes">
        <source>%n songs</source>
        <translation>
            <numerusform>%n песня</numerusform>
            <numerusform>%n песни</numerusform>
            <numerusform>%n песен</numerusform>
        </translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>ИСТОЧНИК</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>ПРЕДПРОСМОТР</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>ИМПОРТ</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>ИТОГИ</translation>
    </message>
    <message>
        <source>✓ Imported %1 → %2 (%3, %4) — Library</source>
        <translation>✓ Импортирован %1 → %2 (%3, %4) — библиотека</translation>
    </message>
    <message numerus="yes">
        <source>%n sections</source>
        <translation>
            <numerusform>%n часть</numerusform>
            <numerusform>%n части</numerusform>
            <numerusform>%n частей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n строка</numerusform>
            <numerusform>%n строки</numerusform>
            <numerusform>%n строк</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::Lane</name>
    <message>
        <source>Audience Visual</source>
        <translation>Для зала</translation>
    </message>
    <message>
        <source>Stage Confidence</source>
        <translation>Монитор сцены</translation>
    </message>
    <message>
        <source>Stream Graphic</source>
        <translation>Графика трансляции</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Служебное</translation>
    </message>
    <message>
        <source>Audio / Translation</source>
        <translation>Аудио / перевод</translation>
    </message>
</context>
<context>
    <name>qiv::LaunchPromptPill</name>
    <message>
        <source>Waiting for a quiet moment so it doesn&apos;t interrupt a live service. Click to open it now.</source>
        <translation>Ждём тихого момента, чтобы не мешать живому служению. Нажмите, чтобы открыть сейчас.</translation>
    </message>
    <message>
        <source>TOUR</source>
        <translation>ЗНАКОМСТВО</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>ЧТО НОВОГО</translation>
    </message>
    <message>
        <source>PRIVACY CHOICE</source>
        <translation>ВЫБОР КОНФИДЕНЦИАЛЬНОСТИ</translation>
    </message>
    <message>
        <source>USE QIV FOR</source>
        <translation>ДЛЯ ЧЕГО QIV</translation>
    </message>
</context>
<context>
    <name>qiv::LayerNoticeWatch</name>
    <message>
        <source>The “%1” look hides media.</source>
        <translation>Вид «%1» скрывает медиа.</translation>
    </message>
    <message>
        <source>The “%1” look hides lower thirds.</source>
        <translation>Вид «%1» скрывает титры.</translation>
    </message>
    <message>
        <source>The “%1” look hides messages.</source>
        <translation>Вид «%1» скрывает сообщения.</translation>
    </message>
    <message>
        <source>Media is cleared (%1).</source>
        <translation>Медиа убраны (%1).</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>МЕДИА</translation>
    </message>
    <message>
        <source>Show anyway</source>
        <translation>Всё равно показать</translation>
    </message>
    <message>
        <source>This media cannot be played, so the audience does not see it: %1</source>
        <translation>Это медиа нельзя воспроизвести, поэтому зал его не видит: %1</translation>
    </message>
</context>
<context>
    <name>qiv::LearnTimingDialog</name>
    <message>
        <source>Learn Timing</source>
        <translation>Выучить тайминг</translation>
    </message>
    <message>
        <source>LEARN TIMING</source>
        <translation>ВЫУЧИТЬ ТАЙМИНГ</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Отменить (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Повторить (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Delete clip</source>
        <translation>Удалить клип</translation>
    </message>
    <message>
        <source>space marks the next slide · drag to move · right edge trims · ⌫ deletes · Ctrl+Z undo</source>
        <translation>пробел отмечает следующий слайд · перетаскивание двигает · правый край обрезает · ⌫ удаляет · Ctrl+Z отменяет</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n slide(s)</source>
        <translation>
            <numerusform>%1 / %n слайд</numerusform>
            <numerusform>%1 / %n слайда</numerusform>
            <numerusform>%1 / %n слайдов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 px/s</source>
        <translation>%1 пикс/с</translation>
    </message>
    <message>
        <source>All placed</source>
        <translation>Всё расставлено</translation>
    </message>
    <message>
        <source>Mark Slide %1</source>
        <translation>Отметить слайд %1</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>ДАЛЕЕ</translation>
    </message>
    <message>
        <source>playhead %1</source>
        <translation>позиция %1</translation>
    </message>
    <message>
        <source>start detection (acoustic ID on) and play the recording</source>
        <translation>запустите распознавание (со звуковым распознаванием) и включите запись</translation>
    </message>
</context>
<context>
    <name>qiv::LearnedTranscriptionsDialog</name>
    <message>
        <source>Learned Transcriptions</source>
        <translation>Выученные расшифровки</translation>
    </message>
    <message>
        <source>LEARNED TRANSCRIPTIONS</source>
        <translation>ВЫУЧЕННЫЕ РАСШИФРОВКИ</translation>
    </message>
    <message>
        <source>CAPTURE A CORRECTION</source>
        <translation>ЗАПИСАТЬ ИСПРАВЛЕНИЕ</translation>
    </message>
    <message>
        <source>Pick a cue…</source>
        <translation>Выберите пункт…</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Раздел</translation>
    </message>
    <message>
        <source>What Whisper heard, verbatim…</source>
        <translation>Что услышал Whisper, дословно…</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>No corrections yet. Capture one above to teach detection.</source>
        <translation>Исправлений пока нет. Запишите одно выше, чтобы научить распознавание.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Убрать всё</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Confidence: %1%</source>
        <translation>Уверенность: %1%</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Слайд %1</translation>
    </message>
    <message>
        <source>Captured. Detection uses it from the next time it starts listening.</source>
        <translation>Записано. Распознавание использует это со следующего запуска прослушивания.</translation>
    </message>
    <message>
        <source>Not captured: this slide already has a line with these words.</source>
        <translation>Не записано: на этом слайде уже есть строка с этими словами.</translation>
    </message>
    <message>
        <source>(missing cue)</source>
        <translation>(пункт отсутствует)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n запись</numerusform>
            <numerusform>%n записи</numerusform>
            <numerusform>%n записей</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryList</name>
    <message>
        <source>LIBRARY</source>
        <translation>БИБЛИОТЕКА</translation>
    </message>
    <message>
        <source>New song or presentation</source>
        <translation>Новая песня или презентация</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>Новая песня…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>Новая презентация…</translation>
    </message>
    <message>
        <source>Search title or lyrics...</source>
        <translation>Поиск по названию или тексту...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Songs</source>
        <translation>Песни</translation>
    </message>
    <message>
        <source>Presentations</source>
        <translation>Презентации</translation>
    </message>
    <message>
        <source>No matches.</source>
        <translation>Нет совпадений.</translation>
    </message>
    <message>
        <source>No songs in the library yet.</source>
        <translation>В библиотеке пока нет песен.</translation>
    </message>
    <message>
        <source>No presentations in the library yet.</source>
        <translation>В библиотеке пока нет презентаций.</translation>
    </message>
    <message>
        <source>Nothing in the library yet.</source>
        <translation>В библиотеке пока ничего нет.</translation>
    </message>
    <message>
        <source>Preview Song</source>
        <translation>Просмотр песни</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Закрыть просмотр</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>В план пунктов</translation>
    </message>
    <message>
        <source>Edit Song…</source>
        <translation>Изменить песню…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>Выучить тайминг…</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>Удалить из библиотеки</translation>
    </message>
    <message>
        <source>Edit Presentation…</source>
        <translation>Изменить презентацию…</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from the library? Cues already in the plan keep their words.</source>
        <translation>Удалить «%1» из библиотеки? Пункты, уже стоящие в плане, сохранят свои слова.</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from the library? Cues already in the plan keep their words.</source>
        <translation>
            <numerusform>Удалить %n песню из библиотеки? Пункты, уже стоящие в плане, сохранят свой текст.</numerusform>
            <numerusform>Удалить %n песни из библиотеки? Пункты, уже стоящие в плане, сохранят свой текст.</numerusform>
            <numerusform>Удалить %n песен из библиотеки? Пункты, уже стоящие в плане, сохранят свой текст.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from Library</source>
        <translation>
            <numerusform>Удалить %n песню из библиотеки</numerusform>
            <numerusform>Удалить %n песни из библиотеки</numerusform>
            <numerusform>Удалить %n песен из библиотеки</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryRowDelegate</name>
    <message>
        <source>Add to Cue Plan</source>
        <translation>В план пунктов</translation>
    </message>
    <message>
        <source>NOT SAVED</source>
        <translation>НЕ СОХРАНЕНО</translation>
    </message>
</context>
<context>
    <name>qiv::LibrarySafetyBanner</name>
    <message>
        <source>RESTORE BACKUP</source>
        <translation>ВОССТАНОВИТЬ КОПИЮ</translation>
    </message>
    <message>
        <source>SHOW FILE</source>
        <translation>ПОКАЗАТЬ ФАЙЛ</translation>
    </message>
    <message>
        <source>SHOW BACKUPS</source>
        <translation>ПОКАЗАТЬ КОПИИ</translation>
    </message>
    <message>
        <source>START FRESH</source>
        <translation>НАЧАТЬ С НУЛЯ</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>LIBRARY SET ASIDE — SAVING PAUSED</source>
        <translation>БИБЛИОТЕКА ОТЛОЖЕНА — СОХРАНЕНИЕ ПРИОСТАНОВЛЕНО</translation>
    </message>
    <message>
        <source>RESTORED — RESTART TO LOAD</source>
        <translation>ВОССТАНОВЛЕНО — ПЕРЕЗАПУСТИТЕ ДЛЯ ЗАГРУЗКИ</translation>
    </message>
    <message>
        <source>The latest backup is back in place. Restart QIV when you are ready to load it; saving stays paused until then so nothing on screen overwrites it.</source>
        <translation>Последняя резервная копия возвращена на место. Перезапустите QIV, когда будете готовы её загрузить; до тех пор сохранение приостановлено, чтобы ничего на экране её не перезаписало.</translation>
    </message>
    <message>
        <source>CHANGES ARE NOT BEING SAVED</source>
        <translation>ИЗМЕНЕНИЯ НЕ СОХРАНЯЮТСЯ</translation>
    </message>
    <message>
        <source>The library backup could not be written. Check the free space in the backups folder.</source>
        <translation>Не удалось записать резервную копию библиотеки. Проверьте свободное место в папке копий.</translation>
    </message>
    <message>
        <source>No readable backup was found. Use Show Backups to pick a file by hand.</source>
        <translation>Читаемая резервная копия не найдена. Нажмите «Показать копии», чтобы выбрать файл вручную.</translation>
    </message>
    <message>
        <source>%1, so it was set aside, not deleted.</source>
        <translation>%1 — поэтому библиотека не удалена, а отложена.</translation>
    </message>
    <message>
        <source>%1, so it was moved aside, not deleted, to %2.</source>
        <translation>%1 — поэтому библиотека не удалена, а перемещена в %2.</translation>
    </message>
    <message>
        <source>LIBRARY JOURNAL KEPT ASIDE</source>
        <translation>ЖУРНАЛ БИБЛИОТЕКИ СОХРАНЁН ОТДЕЛЬНО</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n change(s) kept in memory, saved as soon as the library can be written; quitting before then loses them.</source>
        <translation>
            <numerusform>%1 — %n изменение хранится в памяти и будет сохранено, как только в библиотеку снова можно будет записывать; если выйти раньше, оно пропадёт.</numerusform>
            <numerusform>%1 — %n изменения хранятся в памяти и будут сохранены, как только в библиотеку снова можно будет записывать; если выйти раньше, они пропадут.</numerusform>
            <numerusform>%1 — %n изменений хранятся в памяти и будут сохранены, как только в библиотеку снова можно будет записывать; если выйти раньше, они пропадут.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LiveLevelMeter</name>
    <message>
        <source>Mic level</source>
        <translation>Уровень микрофона</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>Звук не доходит до QIV.</translation>
    </message>
    <message>
        <source>Mic level %1%</source>
        <translation>Уровень микрофона %1%</translation>
    </message>
</context>
<context>
    <name>qiv::LiveOutputWindow</name>
    <message>
        <source>QIV Output</source>
        <translation>Вывод QIV</translation>
    </message>
</context>
<context>
    <name>qiv::LookEditorDialog</name>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Slide</source>
        <comment>layer</comment>
        <translation>Слайд</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Медиа</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>Реквизит</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Объявления</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Маска</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>Видеовход</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>Редактор видов</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>ВИДЫ</translation>
    </message>
    <message>
        <source>New Look</source>
        <translation>Новый вид</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Edit Look</source>
        <translation>Изменить вид</translation>
    </message>
    <message>
        <source>ON SCREEN NOW</source>
        <translation>СЕЙЧАС НА ЭКРАНЕ</translation>
    </message>
    <message>
        <source>Each screen can have its own theme and visible layers under this Look.</source>
        <translation>В этом виде у каждого экрана своя тема и свои видимые слои.</translation>
    </message>
    <message>
        <source>Save keeps your changes. The screens change when you press Make Live.</source>
        <translation>«Сохранить» сохраняет изменения. Экраны меняются, когда вы нажимаете «В эфир».</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>Убрать с экранов</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>Убрать этот вид с экранов. Они вернутся к применённой теме.</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>В эфир</translation>
    </message>
    <message>
        <source>Save this Look and put it on the screens now.</source>
        <translation>Сохранить этот вид и сразу вывести его на экраны.</translation>
    </message>
    <message>
        <source>IDENTITY</source>
        <translation>ОСНОВНОЕ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Look name</source>
        <translation>Название вида</translation>
    </message>
    <message>
        <source>ALL SCREENS</source>
        <translation>ВСЕ ЭКРАНЫ</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>(per-screen)</source>
        <translation>(для каждого экрана)</translation>
    </message>
    <message>
        <source>PER-SCREEN SETTINGS</source>
        <translation>НАСТРОЙКИ ЭКРАНОВ</translation>
    </message>
    <message>
        <source>Delete Look</source>
        <translation>Удалить вид</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>Удалить «%1»? Это нельзя отменить.</translation>
    </message>
    <message>
        <source>Every screen follows its own setting below.</source>
        <translation>Каждый экран следует своей настройке ниже.</translation>
    </message>
    <message>
        <source>Every screen uses this theme, whatever the cue says. A screen with its own theme below still wins.</source>
        <translation>Все экраны используют эту тему, что бы ни указывал пункт. Экран со своей темой ниже всё равно главнее.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>В ЭФИРЕ</translation>
    </message>
    <message>
        <source>(No screens defined in this presentation)</source>
        <translation>(В этой презентации экраны не заданы)</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Замена</translation>
    </message>
    <message>
        <source>Give it its own screen</source>
        <translation>Дать ему свой экран</translation>
    </message>
    <message>
        <source>Move this output to a screen of its own, so this Look can give it a different theme and layers.</source>
        <translation>Перенести этот вывод на отдельный экран, чтобы этот вид мог дать ему другую тему и слои.</translation>
    </message>
    <message>
        <source>These outputs show the same picture. To treat one differently, give it its own screen.</source>
        <translation>Эти выходы показывают одну и ту же картинку. Чтобы настроить один отдельно, дайте ему свой экран.</translation>
    </message>
    <message>
        <source>(no override)</source>
        <translation>(без замены)</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Слои</translation>
    </message>
    <message>
        <source>%1 layer</source>
        <translation>Слой %1</translation>
    </message>
    <message>
        <source>LAYER</source>
        <translation>СЛОЙ</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>НЕПРОЗРАЧНОСТЬ</translation>
    </message>
    <message>
        <source>BLEND</source>
        <translation>НАЛОЖЕНИЕ</translation>
    </message>
    <message>
        <source>TRANSITION</source>
        <translation>ПЕРЕХОД</translation>
    </message>
</context>
<context>
    <name>qiv::LooksWorkspace</name>
    <message>
        <source>Click to pick. Double-click or Make Live to put it on the screens.</source>
        <translation>Щелчок — выбрать. Двойной щелчок или «В эфир» — вывести на экраны.</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>В эфир</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>Убрать с экранов</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>Убрать этот вид с экранов. Они вернутся к применённой теме.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>В ЭФИРЕ</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>ТЕМЫ</translation>
    </message>
    <message>
        <source>Edit Themes</source>
        <translation>Изменить темы</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>ВИДЫ</translation>
    </message>
    <message>
        <source>Edit Looks</source>
        <translation>Изменить виды</translation>
    </message>
    <message>
        <source>Delete theme</source>
        <translation>Удалить тему</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>Выбрано: %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Delete this theme? This cannot be undone.</source>
        <translation>Удалить эту тему? Это нельзя отменить.</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>Удалить темы</translation>
    </message>
    <message>
        <source>No Looks authored. A Look is a named per-screen theme assignment — for example, Worship&apos;s audience screen on a warm theme while the stage screen runs a high-contrast cue list.</source>
        <translation>Видов нет. Вид — это набор тем по экранам под своим названием: например, на экране зала тёплая тема для прославления, а на экране сцены — контрастный список пунктов.</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s)</source>
        <translation>
            <numerusform>%n экран</numerusform>
            <numerusform>%n экрана</numerusform>
            <numerusform>%n экранов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes</source>
        <translation>
            <numerusform>Удалить %n тему</numerusform>
            <numerusform>Удалить %n темы</numerusform>
            <numerusform>Удалить %n тем</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>Удалить %n тему? Это нельзя отменить.</numerusform>
            <numerusform>Удалить %n темы? Это нельзя отменить.</numerusform>
            <numerusform>Удалить %n тем? Это нельзя отменить.</numerusform>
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
        <translation>НАЗВАНИЕ</translation>
    </message>
    <message>
        <source>SUBTITLE (optional)</source>
        <translation>ПОДЗАГОЛОВОК (необязательно)</translation>
    </message>
    <message>
        <source>DESIGN</source>
        <translation>ОФОРМЛЕНИЕ</translation>
    </message>
    <message>
        <source>Theme default (%1)</source>
        <translation>Тема по умолчанию (%1)</translation>
    </message>
    <message>
        <source>Hide automatically</source>
        <translation>Скрывать автоматически</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>ALIGNMENT</source>
        <translation>ВЫРАВНИВАНИЕ</translation>
    </message>
    <message>
        <source>BOTTOM MARGIN</source>
        <translation>НИЖНИЙ ОТСТУП</translation>
    </message>
    <message>
        <source>BACKGROUND OPACITY</source>
        <translation>НЕПРОЗРАЧНОСТЬ ФОНА</translation>
    </message>
    <message>
        <source>TITLE SIZE</source>
        <translation>РАЗМЕР ЗАГОЛОВКА</translation>
    </message>
    <message>
        <source>SUBTITLE SIZE</source>
        <translation>РАЗМЕР ПОДЗАГОЛОВКА</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>АКЦЕНТ</translation>
    </message>
    <message>
        <source>TEXT COLOR</source>
        <translation>ЦВЕТ ТЕКСТА</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation>Цвет акцента</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Цвет текста</translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdsDialog</name>
    <message>
        <source>Lower Thirds</source>
        <translation>Титры</translation>
    </message>
    <message>
        <source>LOWER THIRDS</source>
        <translation>ТИТРЫ</translation>
    </message>
    <message>
        <source>New lower third</source>
        <translation>Новый титр</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>No lower thirds yet</source>
        <translation>Титров пока нет</translation>
    </message>
    <message>
        <source>Tap + to create one — e.g. speaker name and role.</source>
        <translation>Нажмите +, чтобы создать, — например, имя и роль выступающего.</translation>
    </message>
    <message>
        <source>Create Lower Third</source>
        <translation>Создать титр</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(без названия)</translation>
    </message>
    <message>
        <source>hides after %1 s</source>
        <translation>скрывается через %1 с</translation>
    </message>
    <message>
        <source>Already in Cue Plan</source>
        <translation>Уже в плане пунктов</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>В план пунктов</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>HIDE</source>
        <translation>СКРЫТЬ</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>ПОКАЗАТЬ</translation>
    </message>
</context>
<context>
    <name>qiv::MediaTray</name>
    <message>
        <source>Collapse / expand the media tray</source>
        <translation>Свернуть / развернуть панель медиа</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>МЕДИА</translation>
    </message>
    <message>
        <source>Search media…</source>
        <translation>Поиск медиа…</translation>
    </message>
    <message>
        <source>Show favorites only</source>
        <translation>Только избранное</translation>
    </message>
    <message>
        <source>ADD FILES</source>
        <translation>ДОБАВИТЬ</translation>
    </message>
    <message>
        <source>Thumbnail size</source>
        <translation>Размер миниатюр</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>Всего: %1</translation>
    </message>
    <message>
        <source>PLAYLISTS</source>
        <translation>ПЛЕЙЛИСТЫ</translation>
    </message>
    <message>
        <source>New playlist, folder or smart playlist</source>
        <translation>Новый плейлист, папка или умный плейлист</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Папка не выбрана</translation>
    </message>
    <message>
        <source>Plays through on its own</source>
        <translation>Проигрывается сам</translation>
    </message>
    <message>
        <source>Drop files here, or click Add Files.</source>
        <translation>Перетащите файлы сюда или нажмите «Добавить файлы».</translation>
    </message>
    <message>
        <source>“%1” is empty</source>
        <translation>«%1» пуст</translation>
    </message>
    <message>
        <source>Folders hold playlists, not media</source>
        <translation>В папках хранятся плейлисты, а не медиа</translation>
    </message>
    <message>
        <source>Select a playlist inside it, or right-click to add one.</source>
        <translation>Выберите плейлист внутри или щёлкните правой кнопкой, чтобы добавить его.</translation>
    </message>
    <message>
        <source>This smart playlist&apos;s folder can&apos;t be found</source>
        <translation>Папка этого умного плейлиста не найдена</translation>
    </message>
    <message>
        <source>This folder has no media in it</source>
        <translation>В этой папке нет медиа</translation>
    </message>
    <message>
        <source>Right-click the playlist to choose a folder.</source>
        <translation>Щёлкните плейлист правой кнопкой, чтобы выбрать папку.</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>Медиафайл не найден: %1</translation>
    </message>
    <message>
        <source>On screen now</source>
        <translation>Сейчас на экране</translation>
    </message>
    <message>
        <source>Playing as the background</source>
        <translation>Играет как фон</translation>
    </message>
    <message>
        <source>Playing — click again to stop</source>
        <translation>Играет — нажмите ещё раз, чтобы остановить</translation>
    </message>
    <message>
        <source>You can&apos;t add files to a smart playlist</source>
        <translation>В умный плейлист нельзя добавлять файлы</translation>
    </message>
    <message>
        <source>A smart playlist shows whatever is in its folder. Put the files in that folder, or choose another playlist.</source>
        <translation>Умный плейлист показывает всё, что лежит в его папке. Положите файлы в эту папку или выберите другой плейлист.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Add media to the library</source>
        <translation>Добавить медиа в библиотеку</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation>Убрать из избранного</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>В избранное</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Показать в файловом менеджере</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Масштабирование</translation>
    </message>
    <message>
        <source>Scale to Fit</source>
        <translation>Вписать</translation>
    </message>
    <message>
        <source>Scale to Fill</source>
        <translation>Заполнить</translation>
    </message>
    <message>
        <source>Stretch to Fill</source>
        <translation>Растянуть</translation>
    </message>
    <message>
        <source>Scale + Blur</source>
        <translation>Масштаб + размытие</translation>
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
        <translation>По умолчанию (повтор)</translation>
    </message>
    <message>
        <source>Default (play once)</source>
        <translation>По умолчанию (один раз)</translation>
    </message>
    <message>
        <source>Color Tag</source>
        <translation>Цветная метка</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>В плейлист</translation>
    </message>
    <message>
        <source>(no playlists)</source>
        <translation>(нет плейлистов)</translation>
    </message>
    <message>
        <source>New Playlist…</source>
        <translation>Новый плейлист…</translation>
    </message>
    <message>
        <source>Remove from Playlist</source>
        <translation>Убрать из плейлиста</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Слой</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Передний план</translation>
    </message>
    <message>
        <source>Send to Background</source>
        <translation>На фон</translation>
    </message>
    <message>
        <source>Send Live</source>
        <translation>В эфир</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>Убрать фон</translation>
    </message>
    <message>
        <source>When Video Ends</source>
        <translation>Когда видео заканчивается</translation>
    </message>
    <message>
        <source>Hold Last Frame</source>
        <translation>Держать последний кадр</translation>
    </message>
    <message>
        <source>Black After Last Frame</source>
        <translation>Чёрный после последнего кадра</translation>
    </message>
    <message>
        <source>Clear After Last Frame</source>
        <translation>Убрать после последнего кадра</translation>
    </message>
    <message>
        <source>Fade to Black</source>
        <translation>Затемнение в чёрный</translation>
    </message>
    <message>
        <source>Fade to Clear</source>
        <translation>Растворение и убрать</translation>
    </message>
    <message>
        <source>Remove from library</source>
        <translation>Удалить из библиотеки</translation>
    </message>
    <message>
        <source>Locate Missing File</source>
        <translation>Найти отсутствующий файл</translation>
    </message>
    <message>
        <source>Other missing files were also found in %1.</source>
        <translation>В %1 найдены и другие отсутствующие файлы.</translation>
    </message>
    <message>
        <source>New Playlist</source>
        <translation>Новый плейлист</translation>
    </message>
    <message>
        <source>New Playlist Folder</source>
        <translation>Новая папка плейлистов</translation>
    </message>
    <message>
        <source>New Smart Playlist…</source>
        <translation>Новый умный плейлист…</translation>
    </message>
    <message>
        <source>Untitled Folder</source>
        <translation>Папка без названия</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Плейлист</translation>
    </message>
    <message>
        <source>New Smart Playlist</source>
        <translation>Новый умный плейлист</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Delete “%1” and everything in it?</source>
        <translation>Удалить «%1» со всем содержимым?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Smart Playlist Behavior</source>
        <translation>Поведение умного плейлиста</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Открыть расположение файла</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>Сменить папку…</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Сменить папку</translation>
    </message>
    <message>
        <source>Play Through</source>
        <translation>Воспроизводить подряд</translation>
    </message>
    <message>
        <source>Off — wait for me</source>
        <translation>Выкл. — ждать меня</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>По порядку</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Вперемешку</translation>
    </message>
    <message>
        <source>Start Again After the Last</source>
        <translation>Начать заново после последнего</translation>
    </message>
    <message>
        <source>Show Each Picture For</source>
        <translation>Показывать каждую картинку</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 секунд</translation>
    </message>
    <message>
        <source>Start Playing</source>
        <translation>Начать воспроизведение</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Остановить воспроизведение</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Переместить в</translation>
    </message>
    <message>
        <source>Top Level</source>
        <translation>Верхний уровень</translation>
    </message>
    <message>
        <source>No Videos yet</source>
        <translation>Видео пока нет</translation>
    </message>
    <message>
        <source>No Motions yet</source>
        <translation>Motion-фонов пока нет</translation>
    </message>
    <message>
        <source>No Audio yet</source>
        <translation>Аудио пока нет</translation>
    </message>
    <message>
        <source>No Slides yet</source>
        <translation>Слайдов пока нет</translation>
    </message>
    <message>
        <source>No Photos yet</source>
        <translation>Фото пока нет</translation>
    </message>
    <message numerus="yes">
        <source>Reconnected %n files</source>
        <translation>
            <numerusform>Привязан заново %n файл</numerusform>
            <numerusform>Привязано заново %n файла</numerusform>
            <numerusform>Привязано заново %n файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlists and folders inside it will be deleted too. The media stays in the library.</source>
        <translation>
            <numerusform>Вместе с ней будут удалены вложенные плейлисты и папки: %n. Медиа останутся в библиотеке.</numerusform>
            <numerusform>Вместе с ней будут удалены вложенные плейлисты и папки: %n. Медиа останутся в библиотеке.</numerusform>
            <numerusform>Вместе с ней будут удалены вложенные плейлисты и папки: %n. Медиа останутся в библиотеке.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::MicProcessingSection</name>
    <message>
        <source>Microphone clean-up</source>
        <translation>Очистка микрофона</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Речь</translation>
    </message>
    <message>
        <source>Singing</source>
        <translation>Пение</translation>
    </message>
    <message>
        <source>Microphone preset</source>
        <translation>Пресет микрофона</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Своё</translation>
    </message>
    <message>
        <source>Show detailed settings</source>
        <translation>Показать подробные настройки</translation>
    </message>
    <message>
        <source>High-pass</source>
        <translation>Фильтр ВЧ</translation>
    </message>
    <message>
        <source>High-pass frequency</source>
        <translation>Частота фильтра ВЧ</translation>
    </message>
    <message>
        <source>Noise suppression</source>
        <translation>Шумоподавление</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Слабое</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Сильное</translation>
    </message>
    <message>
        <source>Noise gate</source>
        <translation>Шумовой гейт</translation>
    </message>
    <message>
        <source>Gate threshold</source>
        <translation>Порог гейта</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>Эквалайзер</translation>
    </message>
    <message>
        <source>Low (120 Hz)</source>
        <translation>Низкие (120 Гц)</translation>
    </message>
    <message>
        <source>Mid (1 kHz)</source>
        <translation>Средние (1 кГц)</translation>
    </message>
    <message>
        <source>High (8 kHz)</source>
        <translation>Высокие (8 кГц)</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Компрессор</translation>
    </message>
    <message>
        <source>On the input only, before it joins QIV’s sound. Noise suppression adds 10 ms, which QIV takes off the sync offset.</source>
        <translation>Только для входа, до смешивания со звуком QIV. Шумоподавление добавляет 10 мс, которые QIV вычитает из сдвига синхронизации.</translation>
    </message>
    <message>
        <source>Hide detailed settings</source>
        <translation>Скрыть подробные настройки</translation>
    </message>
    <message>
        <source>Low rumble filter</source>
        <translation>Фильтр низкого гула</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Подавление шума</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Гейт</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Гц</translation>
    </message>
    <message>
        <source>Gate open</source>
        <translation>Гейт открыт</translation>
    </message>
    <message>
        <source>Gate closed</source>
        <translation>Гейт закрыт</translation>
    </message>
</context>
<context>
    <name>qiv::ModeVocabulary</name>
    <message>
        <source>Sermon</source>
        <translation>Проповедь</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Доклад</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Лекция</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Сценарий</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Сегмент</translation>
    </message>
    <message>
        <source>End Service</source>
        <translation>Завершить служение</translation>
    </message>
    <message>
        <source>End Event</source>
        <translation>Завершить мероприятие</translation>
    </message>
    <message>
        <source>End Lesson</source>
        <translation>Завершить урок</translation>
    </message>
    <message>
        <source>End Show</source>
        <translation>Завершить шоу</translation>
    </message>
    <message>
        <source>End Episode</source>
        <translation>Завершить выпуск</translation>
    </message>
    <message>
        <source>Hold / Resume Service</source>
        <translation>Пауза / продолжить служение</translation>
    </message>
    <message>
        <source>Hold / Resume Event</source>
        <translation>Пауза / продолжить мероприятие</translation>
    </message>
    <message>
        <source>Hold / Resume Lesson</source>
        <translation>Пауза / продолжить урок</translation>
    </message>
    <message>
        <source>Hold / Resume Show</source>
        <translation>Пауза / продолжить шоу</translation>
    </message>
    <message>
        <source>Hold / Resume Episode</source>
        <translation>Пауза / продолжить выпуск</translation>
    </message>
    <message>
        <source>(end of service)</source>
        <translation>(конец служения)</translation>
    </message>
    <message>
        <source>(end of event)</source>
        <translation>(конец мероприятия)</translation>
    </message>
    <message>
        <source>(end of lesson)</source>
        <translation>(конец урока)</translation>
    </message>
    <message>
        <source>(end of show)</source>
        <translation>(конец шоу)</translation>
    </message>
    <message>
        <source>(end of episode)</source>
        <translation>(конец выпуска)</translation>
    </message>
    <message>
        <source>End of the service plan</source>
        <translation>Конец плана служения</translation>
    </message>
    <message>
        <source>End of the event plan</source>
        <translation>Конец плана мероприятия</translation>
    </message>
    <message>
        <source>End of the lesson plan</source>
        <translation>Конец плана урока</translation>
    </message>
    <message>
        <source>End of the running order</source>
        <translation>Конец порядка служения</translation>
    </message>
    <message>
        <source>End of the rundown</source>
        <translation>Конец сетки выпуска</translation>
    </message>
    <message>
        <source>NEW SERVICE PLAN</source>
        <translation>НОВЫЙ ПЛАН СЛУЖЕНИЯ</translation>
    </message>
    <message>
        <source>NEW EVENT PLAN</source>
        <translation>НОВЫЙ ПЛАН МЕРОПРИЯТИЯ</translation>
    </message>
    <message>
        <source>NEW LESSON PLAN</source>
        <translation>НОВЫЙ ПЛАН УРОКА</translation>
    </message>
    <message>
        <source>NEW RUNNING ORDER</source>
        <translation>НОВЫЙ ПОРЯДОК ПОКАЗА</translation>
    </message>
    <message>
        <source>NEW RUNDOWN</source>
        <translation>НОВАЯ СЕТКА ВЫПУСКА</translation>
    </message>
    <message>
        <source>e.g. Sunday Service</source>
        <translation>напр. Воскресное служение</translation>
    </message>
    <message>
        <source>e.g. Annual Conference</source>
        <translation>напр. Ежегодная конференция</translation>
    </message>
    <message>
        <source>e.g. Biology 101 — Week 3</source>
        <translation>напр. Биология 101 — неделя 3</translation>
    </message>
    <message>
        <source>e.g. Opening Night</source>
        <translation>напр. Премьера</translation>
    </message>
    <message>
        <source>e.g. Episode 12</source>
        <translation>напр. Выпуск 12</translation>
    </message>
    <message>
        <source>Optional label (e.g. Sermon)</source>
        <translation>Необязательная метка (напр. Проповедь)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Keynote)</source>
        <translation>Необязательная метка (напр. Основной доклад)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Lecture)</source>
        <translation>Необязательная метка (напр. Лекция)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Act One)</source>
        <translation>Необязательная метка (напр. Первый акт)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Interview)</source>
        <translation>Необязательная метка (напр. Интервью)</translation>
    </message>
    <message>
        <source>e.g. Pastor John Mensah</source>
        <translation>напр. пастор Иван Петров</translation>
    </message>
    <message>
        <source>e.g. Dr. Ada Okafor</source>
        <translation>напр. д-р Анна Смирнова</translation>
    </message>
    <message>
        <source>e.g. Ms. Clara Jensen</source>
        <translation>напр. Клара Йенсен</translation>
    </message>
    <message>
        <source>e.g. Lady Macbeth</source>
        <translation>напр. леди Макбет</translation>
    </message>
    <message>
        <source>e.g. Samuel Adeyemi</source>
        <translation>напр. Самуил Адейеми</translation>
    </message>
    <message>
        <source>e.g. Senior Pastor, Grace Chapel</source>
        <translation>напр. старший пастор, церковь «Благодать»</translation>
    </message>
    <message>
        <source>e.g. Chief Executive, Northwind Ltd</source>
        <translation>напр. генеральный директор, ООО «Норд»</translation>
    </message>
    <message>
        <source>e.g. Science Teacher, Hillside School</source>
        <translation>напр. учитель биологии, школа № 5</translation>
    </message>
    <message>
        <source>e.g. Played by Maria Lindqvist</source>
        <translation>напр. в роли — Мария Линдквист</translation>
    </message>
    <message>
        <source>e.g. Founder, Brightwave Studio</source>
        <translation>напр. основатель студии «Светлая волна»</translation>
    </message>
    <message>
        <source>Also add to current service</source>
        <translation>Добавить и в текущее служение</translation>
    </message>
    <message>
        <source>Also add to current event</source>
        <translation>Добавить и в текущее мероприятие</translation>
    </message>
    <message>
        <source>Also add to current lesson</source>
        <translation>Добавить и в текущий урок</translation>
    </message>
    <message>
        <source>Also add to current show</source>
        <translation>Добавить и в текущее шоу</translation>
    </message>
    <message>
        <source>Also add to current episode</source>
        <translation>Добавить и в текущий выпуск</translation>
    </message>
    <message>
        <source>Take the order of service live from the top and auto-advance through it</source>
        <translation>Вывести порядок служения в эфир с начала и идти по нему с автопереходом</translation>
    </message>
    <message>
        <source>Take the event plan live from the top and auto-advance through it</source>
        <translation>Вывести план мероприятия в эфир с начала и идти по нему с автопереходом</translation>
    </message>
    <message>
        <source>Take the lesson plan live from the top and auto-advance through it</source>
        <translation>Вывести план урока в эфир с начала и идти по нему с автопереходом</translation>
    </message>
    <message>
        <source>Take the running order live from the top and auto-advance through it</source>
        <translation>Вывести порядок показа в эфир с начала и идти по нему с автопереходом</translation>
    </message>
    <message>
        <source>Take the rundown live from the top and auto-advance through it</source>
        <translation>Вывести сетку выпуска в эфир с начала и идти по ней с автопереходом</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>QIV выведет этот порядок служения в эфир автоматически в выбранное время.</translation>
    </message>
    <message>
        <source>QIV will take this event plan On Air automatically at the chosen time.</source>
        <translation>QIV выведет этот план мероприятия в эфир автоматически в выбранное время.</translation>
    </message>
    <message>
        <source>QIV will take this lesson plan On Air automatically at the chosen time.</source>
        <translation>QIV выведет этот план урока в эфир автоматически в выбранное время.</translation>
    </message>
    <message>
        <source>QIV will take this running order On Air automatically at the chosen time.</source>
        <translation>QIV выведет этот порядок показа в эфир автоматически в выбранное время.</translation>
    </message>
    <message>
        <source>QIV will take this rundown On Air automatically at the chosen time.</source>
        <translation>QIV выведет эту сетку выпуска в эфир автоматически в выбранное время.</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Церковь</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Мероприятия</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Образование</translation>
    </message>
    <message>
        <source>Stage (theatre)</source>
        <translation>Сцена (театр)</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Вещание</translation>
    </message>
</context>
<context>
    <name>qiv::NdiSender</name>
    <message>
        <source>NDI runtime not found — install NDI, then relaunch QIV.</source>
        <translation>Среда NDI не найдена — установите NDI и перезапустите QIV.</translation>
    </message>
    <message>
        <source>NDI sender could not be created.</source>
        <translation>Не удалось создать отправитель NDI.</translation>
    </message>
    <message>
        <source>NDI sender did not stop cleanly; left running to avoid a crash.</source>
        <translation>Отправитель NDI не остановился чисто; оставлен работать, чтобы избежать сбоя.</translation>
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
        <translation>Фигура</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Jordan Ellis</source>
        <translation>Андрей Ковалёв</translation>
    </message>
    <message>
        <source>Senior Pastor</source>
        <translation>Старший пастор</translation>
    </message>
    <message>
        <source>Welcome Home</source>
        <translation>Добро пожаловать домой</translation>
    </message>
    <message>
        <source>Sunday Service · 10 am</source>
        <translation>Воскресное служение · 10:00</translation>
    </message>
    <message>
        <source>Love God</source>
        <translation>Любить Бога</translation>
    </message>
    <message>
        <source>Love people</source>
        <translation>Любить людей</translation>
    </message>
    <message>
        <source>Serve the city</source>
        <translation>Служить городу</translation>
    </message>
    <message>
        <source>Do all the good you can, by all the means you can.</source>
        <translation>Делай всё добро, какое можешь, всеми средствами, какими можешь.</translation>
    </message>
    <message>
        <source>Join us after the service for food and friends.</source>
        <translation>Оставайтесь после служения на чай и общение.</translation>
    </message>
    <message>
        <source>Sunday · 4 pm · Hall B</source>
        <translation>Воскресенье · 16:00 · зал B</translation>
    </message>
    <message>
        <source>Thank you for serving</source>
        <translation>Спасибо за ваше служение</translation>
    </message>
    <message>
        <source>Verse 1</source>
        <translation>Куплет 1</translation>
    </message>
    <message>
        <source>Amazing grace, how sweet the sound</source>
        <translation>О благодать, спасён тобой</translation>
    </message>
    <message>
        <source>That saved a wretch like me</source>
        <translation>Я из пучины бед</translation>
    </message>
    <message>
        <source>I once was lost, but now am found</source>
        <translation>Был мёртв и чудом стал живой</translation>
    </message>
    <message>
        <source>For God so loved the world, that he gave his only begotten Son…</source>
        <translation>Ибо так возлюбил Бог мир, что отдал Сына Своего Единородного…</translation>
    </message>
</context>
<context>
    <name>qiv::OnboardingDialog</name>
    <message>
        <source>Welcome to QIV Vavozarar</source>
        <translation>Добро пожаловать в QIV Vavozarar</translation>
    </message>
    <message>
        <source>QIV runs your service — songs, scripture, and sermon — on the audience and stage screens, and can FOLLOW along on its own by listening. This quick tour covers the dashboard&apos;s main areas. You can reopen it any time from Help → Welcome Tour.</source>
        <translation>QIV ведёт ваше служение — песни, Писание и проповедь — на экранах зала и сцены и может сам СЛЕДОВАТЬ за ходом, слушая. Это короткое знакомство покажет главные части панели. Его можно открыть снова в любое время: Справка → Знакомство.</translation>
    </message>
    <message>
        <source>Press Ctrl+K any time to open the command palette.</source>
        <translation>Нажмите Ctrl+K в любой момент, чтобы открыть палитру команд.</translation>
    </message>
    <message>
        <source>Library &amp; service plan</source>
        <translation>Библиотека &amp; план служения</translation>
    </message>
    <message>
        <source>The left rail is your LIBRARY of songs and scripture. Drag an item — or click the + — to add it to the CUE PLAN (your run sheet, top to bottom). Make a new song with paste-the-lyrics (File → New Song); QIV auto-splits it into Verse / Chorus / Bridge.</source>
        <translation>Левая панель — ваша БИБЛИОТЕКА песен и Писания. Перетащите элемент — или нажмите + — чтобы добавить его в ПЛАН ПУНКТОВ (ваш ход служения сверху вниз). Создайте песню, вставив текст (Файл → Новая песня); QIV сам разобьёт её на куплеты, припевы и бриджи.</translation>
    </message>
    <message>
        <source>Right-click a library song to Edit it, or Import ChordPro / ProRevozoruv / CCLI / QIV V1.</source>
        <translation>Щёлкните песню в библиотеке правой кнопкой, чтобы изменить её, или импортируйте ChordPro / ProRevozoruv / CCLI / QIV V1.</translation>
    </message>
    <message>
        <source>Going live</source>
        <translation>Выход в эфир</translation>
    </message>
    <message>
        <source>Single-click a cue or a slide tile to take it LIVE to the audience instantly. The big PROGRAM monitor on the right shows exactly what the congregation sees. Use CLEAR / BLACK to cut a screen, and AUD / STG to enable each output.</source>
        <translation>Один щелчок по пункту или плитке слайда сразу выводит его В ЭФИР для зала. Большой монитор ПРОГРАММА справа показывает ровно то, что видит собрание. ОЧИСТИТЬ / ЧЁРНЫЙ убирают экран, а ЗАЛ / СЦЕНА включают каждый вывод.</translation>
    </message>
    <message>
        <source>The program monitor, NDI feed and recording all mirror the audience theme — what you see is what they get.</source>
        <translation>Монитор программы, поток NDI и запись повторяют тему зала — что вы видите, то видят и они.</translation>
    </message>
    <message>
        <source>AI auto-follow</source>
        <translation>Автоследование с ИИ</translation>
    </message>
    <message>
        <source>Press LISTENING to start detection. QIV transcribes the mic and follows along: it matches sung LYRICS to your songs and advances slides, and detects Bible references the moment they&apos;re spoken. It listens on this computer with the built-in English model, or with a Whisper model placed in the models folder; Detection settings name the engine and offer Deepgram (cloud).</source>
        <translation>Нажмите СЛУШАЕТ, чтобы начать распознавание. QIV расшифровывает микрофон и следует за ходом: сверяет спетые СЛОВА с вашими песнями и листает слайды, а ссылки на Библию находит, как только их произносят. Он слушает на этом компьютере встроенной английской моделью или моделью Whisper из папки models; в настройках распознавания указан движок и есть Deepgram (облако).</translation>
    </message>
    <message>
        <source>Auto mode handles both songs and scripture; switch to SONG or BIBLE to focus one.</source>
        <translation>Режим «Авто» работает и с песнями, и с Писанием; переключитесь на ПЕСНИ или БИБЛИЮ, чтобы сосредоточиться на одном.</translation>
    </message>
    <message>
        <source>Acoustic song ID + tap-to-learn</source>
        <translation>Звуковое распознавание песен и тайминг касанием</translation>
    </message>
    <message>
        <source>In Detection settings → Song Bank, add your own recordings so QIV recognizes a song by sound (great for original and studio tracks). To make slides follow one precisely, right-click the song → Learn Timing, play the recording, and tap once at each slide — it then follows itself on playback.</source>
        <translation>В настройках распознавания → Банк песен добавьте свои записи, чтобы QIV узнавал песню по звуку (отлично для оригинальных и студийных дорожек). Чтобы слайды шли точно за записью, щёлкните песню правой кнопкой → Выучить тайминг, включите запись и нажимайте на каждом слайде — потом она пойдёт сама.</translation>
    </message>
    <message>
        <source>Live band singing? Lyric-following handles that automatically — no timing needed.</source>
        <translation>Поёт живая группа? Слежение по словам справится само — тайминг не нужен.</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Писание</translation>
    </message>
    <message>
        <source>Say a reference (&quot;John 3:16&quot;) and it displays; say &quot;verse 10, verse 11&quot; and it advances within the chapter. The BIBLE tab has search, passages and multiple translations.</source>
        <translation>Скажите ссылку («Иоанна 3:16»), и она появится; скажите «стих 10, стих 11», и показ перейдёт внутри главы. На вкладке БИБЛИЯ есть поиск, отрывки и несколько переводов.</translation>
    </message>
    <message>
        <source>Settings → auto-program lets confident references display without a confirm tap.</source>
        <translation>Настройки → автопрограмма позволяет уверенным ссылкам появляться без подтверждения.</translation>
    </message>
    <message>
        <source>Themes &amp; looks</source>
        <translation>Темы &amp; виды</translation>
    </message>
    <message>
        <source>Style the audience output in THEME / LOOKS — fonts, colors, backgrounds, alignment — per content type (lyrics vs scripture). A cue can carry its own theme. Right-click the program monitor to pick a neutral backdrop just for your monitor.</source>
        <translation>Оформляйте вывод для зала в ТЕМЫ / ВИДЫ — шрифты, цвета, фоны, выравнивание — для каждого типа содержимого (песни или Писание). У пункта может быть своя тема. Щёлкните правой кнопкой монитор программы, чтобы выбрать нейтральный фон только для своего монитора.</translation>
    </message>
    <message>
        <source>Looks let you switch a whole visual scene (theme + layers) with one click.</source>
        <translation>Виды переключают всё оформление (тема + слои) одним щелчком.</translation>
    </message>
    <message>
        <source>Record &amp; AI sermon notes</source>
        <translation>Запись &amp; заметки проповеди с ИИ</translation>
    </message>
    <message>
        <source>REC captures the sermon: the words, a chapter mark for each cue, and the audio as a WAV from the listening microphone (REC starts listening if it&apos;s off). Right-click REC for &apos;Transcript only&apos; if you don&apos;t need the audio. Afterwards, Past Recordings can export the transcript (TXT/SRT) and generate AI SERMON NOTES — theme, key scriptures, main points and summary — saved as a text file.</source>
        <translation>ЗАП записывает проповедь: слова, метку главы для каждого пункта и звук в WAV с микрофона распознавания (ЗАП включает прослушивание, если оно выключено). Щёлкните ЗАП правой кнопкой и выберите «Только расшифровка», если звук не нужен. Потом в «Прошлых записях» можно экспортировать расшифровку (TXT/SRT) и создать ЗАМЕТКИ ПРОПОВЕДИ С ИИ — тема, главные места Писания, основные мысли и краткое содержание — в текстовом файле.</translation>
    </message>
    <message>
        <source>The transcript is captured whenever detection is running during a recording.</source>
        <translation>Расшифровка записывается, когда во время записи работает распознавание.</translation>
    </message>
    <message>
        <source>Outputs, NDI &amp; streaming</source>
        <translation>Выводы, NDI &amp; трансляция</translation>
    </message>
    <message>
        <source>In Screen Setup, map physical displays to outputs (audience / stage). QIV can send the program as NDI to OBS/vMix, record or stream it via RTMP, and take camera / DeckLink SDI / NDI as a video input. Download optional models and Bible packs from Extras Download.</source>
        <translation>В настройке экранов сопоставьте физические экраны с выводами (зал / сцена). QIV может отправлять программу как NDI в OBS/vMix, записывать или транслировать её по RTMP и принимать камеру / DeckLink SDI / NDI как видеовход. Дополнительные модели и пакеты Библий скачиваются в «Дополнительных загрузках».</translation>
    </message>
    <message>
        <source>No second monitor? Disable an output and QIV previews it internally so you can rehearse.</source>
        <translation>Нет второго монитора? Отключите вывод, и QIV покажет его в окне просмотра, чтобы можно было репетировать.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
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
        <translation>Лицензии открытого ПО</translation>
    </message>
    <message>
        <source>QIV Vavozarar includes the following third-party software.</source>
        <translation>QIV Vavozarar включает следующее стороннее ПО.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>The licence notices are missing from this copy of QIV Vavozarar — reinstall it to restore them.</source>
        <translation>В этой копии QIV Vavozarar нет сведений о лицензиях — переустановите программу, чтобы их восстановить.</translation>
    </message>
</context>
<context>
    <name>qiv::OperatorVoiceController</name>
    <message>
        <source>Voice commands need on-device Whisper, which this build doesn&apos;t include.</source>
        <translation>Для голосовых команд нужен Whisper на устройстве, а в этой сборке его нет.</translation>
    </message>
    <message>
        <source>Voice commands need a Whisper model. Choose one in Detection Settings.</source>
        <translation>Для голосовых команд нужна модель Whisper. Выберите её в настройках распознавания.</translation>
    </message>
    <message>
        <source>The voice-command model could not be loaded.</source>
        <translation>Не удалось загрузить модель голосовых команд.</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>Не удалось открыть микрофон для голосовых команд. Проверьте, что он подключён и выбран в настройках распознавания.</translation>
    </message>
    <message>
        <source>Heard:</source>
        <translation>Услышано:</translation>
    </message>
</context>
<context>
    <name>qiv::OutputKindLabel</name>
    <message>
        <source>not connected</source>
        <translation>не подключено</translation>
    </message>
</context>
<context>
    <name>qiv::OutputPanel</name>
    <message>
        <source>Watch what any screen is sending out. Watching never changes what is live or streamed.</source>
        <translation>Смотрите, что передаёт любой экран. Просмотр никогда не меняет эфир и трансляцию.</translation>
    </message>
    <message>
        <source>TIMERS</source>
        <translation>ТАЙМЕРЫ</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>СООБЩЕНИЯ</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>МАКРОСЫ</translation>
    </message>
    <message>
        <source>LANES</source>
        <translation>ЛИНИИ</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>ЗОНЫ</translation>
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
        <translation>ЧЁРНЫЙ</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>ВЫВОД</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>УБРАТЬ</translation>
    </message>
    <message>
        <source>Stop showing any content — clears slide, media, blanks, and quick screen.</source>
        <translation>Перестать показывать что-либо — убирает слайд, медиа, затемнение и быстрый экран.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>В ЭФИРЕ</translation>
    </message>
    <message>
        <source>TAKE</source>
        <translation>ПОКАЗАТЬ</translation>
    </message>
    <message>
        <source>Advance to next slide (→)</source>
        <translation>К следующему слайду (→)</translation>
    </message>
    <message>
        <source>CLEAR TARGETS</source>
        <translation>ЧТО УБРАТЬ</translation>
    </message>
    <message>
        <source>LAYERS</source>
        <translation>СЛОИ</translation>
    </message>
    <message>
        <source>TXT</source>
        <translation>ТЕКСТ</translation>
    </message>
    <message>
        <source>Hide the slide text on the target output(s). Click again to restore.</source>
        <translation>Скрыть текст слайда на выбранных выводах. Нажмите ещё раз, чтобы вернуть.</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>МЕДИА</translation>
    </message>
    <message>
        <source>Clear the media/video layer on the target output(s). Click again to restore.</source>
        <translation>Убрать слой медиа/видео на выбранных выводах. Нажмите ещё раз, чтобы вернуть.</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>ТИТР</translation>
    </message>
    <message>
        <source>Hide the lower third. Click again to bring it back.</source>
        <translation>Скрыть титр. Нажмите ещё раз, чтобы вернуть.</translation>
    </message>
    <message>
        <source>ALL CLR</source>
        <translation>УБРАТЬ ВСЁ</translation>
    </message>
    <message>
        <source>Clear all content layers at once (slide, media, video, lower third, messages). Tap again to restore.</source>
        <translation>Убрать все слои сразу (слайд, медиа, видео, титр, сообщения). Нажмите ещё раз, чтобы вернуть.</translation>
    </message>
    <message>
        <source>RESTORE</source>
        <translation>ВЕРНУТЬ</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>ВЫВОДЫ</translation>
    </message>
    <message>
        <source>Hard-disable every %1 output (closes its window). Distinct from CLEAR/BLACK which just blanks the lane.</source>
        <translation>Полностью отключить все выводы «%1» (закрывает их окна). В отличие от ОЧИСТИТЬ/ЧЁРНЫЙ, которые только затемняют линию.</translation>
    </message>
    <message>
        <source>Select a song cue to edit lyric presentation.</source>
        <translation>Выберите пункт-песню, чтобы настроить показ текста.</translation>
    </message>
    <message>
        <source>LYRICS</source>
        <translation>ТЕКСТ ПЕСНИ</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>СКОРОСТЬ</translation>
    </message>
    <message>
        <source>Lines per second. 0 leaves it on auto (matcher-driven).</source>
        <translation>Строк в секунду. 0 — автоматически (по распознаванию).</translation>
    </message>
    <message>
        <source>Save current state</source>
        <translation>Сохранить текущее состояние</translation>
    </message>
    <message>
        <source>Capture cursor + look + blank + lane state as a new scene group</source>
        <translation>Сохранить позицию + вид + затемнение + линии как новую группу снимков</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>Название снимка</translation>
    </message>
    <message>
        <source>No scene groups defined. Use “Save current state” to capture the live cursor, look, blank, and lane state into a new scene group.</source>
        <translation>Групп снимков нет. Нажмите «Сохранить текущее состояние», чтобы сохранить позицию в эфире, вид, затемнение и линии как новую группу снимков.</translation>
    </message>
    <message>
        <source>ROUTE</source>
        <translation>КУДА</translation>
    </message>
    <message>
        <source>Broadcast to every output (audience + stage)</source>
        <translation>На все выводы (зал + сцена)</translation>
    </message>
    <message>
        <source>Stage display only — operator → speaker channel</source>
        <translation>Только монитор сцены — канал оператор → выступающий</translation>
    </message>
    <message>
        <source>Audience only — ticker/announcement on the projector</source>
        <translation>Только зал — бегущая строка/объявление на проекторе</translation>
    </message>
    <message>
        <source>Type a quick screen message…</source>
        <translation>Введите сообщение для быстрого экрана…</translation>
    </message>
    <message>
        <source>Save current message as a preset</source>
        <translation>Сохранить текущее сообщение как пресет</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Название пресета</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Quick Screen is live</source>
        <translation>Быстрый экран в эфире</translation>
    </message>
    <message>
        <source>PRESETS</source>
        <translation>ПРЕСЕТЫ</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Удалить пресет</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>НЕДАВНИЕ</translation>
    </message>
    <message>
        <source>CLEAR ALL</source>
        <translation>УБРАТЬ ВСЁ</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>ПРОСТОЙ</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(пусто)</translation>
    </message>
    <message>
        <source>PROGRAM</source>
        <translation>ПРОГРАММА</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>SPEAKER TIMER</source>
        <translation>ТАЙМЕР ВЫСТУПАЮЩЕГО</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>Остановить таймер</translation>
    </message>
    <message>
        <source>START SPEAKER TIMER</source>
        <translation>ЗАПУСТИТЬ ТАЙМЕР ВЫСТУПАЮЩЕГО</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>ДЛИТЕЛЬНОСТЬ</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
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
        <translation>РАЗМЕР</translation>
    </message>
    <message>
        <source>TIME-UP</source>
        <translation>ВРЕМЯ ВЫШЛО</translation>
    </message>
    <message>
        <source>TIME UP</source>
        <translation>ВРЕМЯ ВЫШЛО</translation>
    </message>
    <message>
        <source>ROUTE %1</source>
        <translation>КУДА: %1</translation>
    </message>
    <message>
        <source>CURRENT CUE — AUTO-ADVANCING IN</source>
        <translation>ТЕКУЩИЙ ПУНКТ — АВТОПЕРЕХОД ЧЕРЕЗ</translation>
    </message>
    <message>
        <source>CURRENT CUE — manual advance only</source>
        <translation>ТЕКУЩИЙ ПУНКТ — только ручной переход</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>В эфире нет пункта</translation>
    </message>
    <message>
        <source>No cues with auto-advance set. Add one in the cue editor (per-cue &quot;Auto Advance&quot; seconds).</source>
        <translation>Нет пунктов с автопереходом. Задайте его в редакторе пункта (секунды «Автопереход» у пункта).</translation>
    </message>
    <message>
        <source>AUTO-ADVANCE CUES</source>
        <translation>ПУНКТЫ С АВТОПЕРЕХОДОМ</translation>
    </message>
    <message>
        <source>TRANSCRIPT</source>
        <translation>РАСШИФРОВКА</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>ЗАМЕТКИ</translation>
    </message>
    <message>
        <source>RE-ID</source>
        <translation>ЗАНОВО</translation>
    </message>
    <message>
        <source>TRANSCRIPT IDLE</source>
        <translation>РАСШИФРОВКА ОЖИДАЕТ</translation>
    </message>
    <message>
        <source>Start detection to see live transcription</source>
        <translation>Запустите распознавание, чтобы видеть живую расшифровку</translation>
    </message>
    <message>
        <source>Sermon outline, scripture references, key points…</source>
        <translation>План проповеди, ссылки на Писание, главные мысли…</translation>
    </message>
    <message>
        <source>Operator scratchpad — pre-service reminders, cue tweaks, audio notes…</source>
        <translation>Блокнот оператора — напоминания перед служением, правки пунктов, заметки по звуку…</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>НЕТ МИКРОФОНА</translation>
    </message>
    <message>
        <source>TRANSCRIPT LIVE</source>
        <translation>РАСШИФРОВКА В ЭФИРЕ</translation>
    </message>
    <message>
        <source>The detection microphone is gone. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>Микрофон распознавания пропал. QIV ничего не слышит, пока он не вернётся; СТОП завершает прослушивание.</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Слушаю…</translation>
    </message>
    <message>
        <source>Play / pause (Space)</source>
        <translation>Воспроизведение / пауза (пробел)</translation>
    </message>
    <message>
        <source>Drag to scrub the live video</source>
        <translation>Перетащите, чтобы перемотать живое видео</translation>
    </message>
    <message>
        <source>Output volume — click to set. This shows the volume, not the signal level.</source>
        <translation>Громкость выхода — нажмите, чтобы задать. Показывает громкость, а не уровень сигнала.</translation>
    </message>
    <message>
        <source>Loop this video</source>
        <translation>Повторять это видео</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Выкл. / вкл. звук</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 дБ</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>БЕЗ ЗВУКА</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>Уровень: %1</translation>
    </message>
    <message>
        <source>No zones yet. Open Venues (Ctrl+Shift+V), Initialize a room model, Add Zone, then Switch to this venue.</source>
        <translation>Зон пока нет. Откройте «Площадки» (Ctrl+Shift+V), создайте модель зала, добавьте зону и переключитесь на эту площадку.</translation>
    </message>
    <message>
        <source>Slide cuts</source>
        <translation>По слайдам</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>Прокрутка</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>НЕТ ЗВУКА</translation>
    </message>
    <message numerus="yes">
        <source>Trigger %n action(s)</source>
        <translation>
            <numerusform>Запустить %n действие</numerusform>
            <numerusform>Запустить %n действия</numerusform>
            <numerusform>Запустить %n действий</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>%n зона</numerusform>
            <numerusform>%n зоны</numerusform>
            <numerusform>%n зон</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PastRecordingsDialog</name>
    <message>
        <source>Past Recordings</source>
        <translation>Прошлые записи</translation>
    </message>
    <message>
        <source>PAST RECORDINGS</source>
        <translation>ПРОШЛЫЕ ЗАПИСИ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>No recordings yet.</source>
        <translation>Записей пока нет.</translation>
    </message>
    <message>
        <source>Hit the REC button in the toolbar to start one.</source>
        <translation>Нажмите ЗАП на панели инструментов, чтобы начать запись.</translation>
    </message>
    <message>
        <source>No transcript — run detection while recording to capture it.</source>
        <translation>Нет расшифровки — запустите распознавание во время записи, чтобы её получить.</translation>
    </message>
    <message numerus="yes">
        <source>%n chapter(s)</source>
        <translation>
            <numerusform>%n глава</numerusform>
            <numerusform>%n главы</numerusform>
            <numerusform>%n глав</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transcript line(s)</source>
        <translation>
            <numerusform>%n строка расшифровки</numerusform>
            <numerusform>%n строки расшифровки</numerusform>
            <numerusform>%n строк расшифровки</numerusform>
        </translation>
    </message>
    <message>
        <source>Show the audio in the file manager</source>
        <translation>Показать аудио в файловом менеджере</translation>
    </message>
    <message>
        <source>Transcript-only — no audio file.</source>
        <translation>Только расшифровка — без аудиофайла.</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Субтитры</translation>
    </message>
    <message>
        <source>Export chapter markers as SRT / VTT.</source>
        <translation>Экспорт меток глав как SRT / VTT.</translation>
    </message>
    <message>
        <source>No chapter markers — captions would be empty.</source>
        <translation>Нет меток глав — субтитры будут пустыми.</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Расшифровка</translation>
    </message>
    <message>
        <source>Export the full spoken transcript as TXT + SRT.</source>
        <translation>Экспорт полной расшифровки речи как TXT + SRT.</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>Запись…</translation>
    </message>
    <message>
        <source>AI Notes</source>
        <translation>Заметки ИИ</translation>
    </message>
    <message>
        <source>Generate structured sermon notes from the transcript with AI, saved as a .txt.</source>
        <translation>Создать с помощью ИИ структурированные заметки проповеди из расшифровки и сохранить как .txt.</translation>
    </message>
    <message>
        <source>Export Recording Captions</source>
        <translation>Экспорт субтитров записи</translation>
    </message>
    <message>
        <source>SubRip captions (*.srt);;WebVTT captions (*.vtt)</source>
        <translation>Субтитры SubRip (*.srt);;Субтитры WebVTT (*.vtt)</translation>
    </message>
    <message>
        <source>Captions saved</source>
        <translation>Субтитры сохранены</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1.</source>
        <translation>Не удалось записать %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write the transcript files.</source>
        <translation>Не удалось записать файлы расшифровки.</translation>
    </message>
    <message>
        <source>Transcript saved</source>
        <translation>Расшифровка сохранена</translation>
    </message>
    <message>
        <source>Recording has no captured transcript. Run detection while recording to capture it.</source>
        <translation>В записи нет расшифровки. Запускайте распознавание во время записи, чтобы её получить.</translation>
    </message>
    <message>
        <source>Sign in to your QIV account to make AI sermon notes.</source>
        <translation>Войдите в свою учётную запись QIV, чтобы создавать заметки проповеди с ИИ.</translation>
    </message>
    <message>
        <source>The recording is too short to make notes from.</source>
        <translation>Запись слишком короткая для заметок.</translation>
    </message>
    <message>
        <source>Sign out and sign in again to refresh your QIV account.</source>
        <translation>Выйдите и войдите снова, чтобы обновить учётную запись QIV.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make sermon notes. Check your internet connection and try again.</source>
        <translation>Не удалось создать заметки проповеди. Проверьте интернет и попробуйте снова.</translation>
    </message>
    <message>
        <source>Something in this recording looked like an instruction to the AI, so the QIV service refused it. If it was ordinary speech, please tell QIV support.</source>
        <translation>В записи было что-то похожее на инструкцию для ИИ, поэтому сервис QIV отказался. Если это была обычная речь, сообщите в поддержку QIV.</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make notes right now. Try again in a moment.</source>
        <translation>Сервис QIV сейчас не может создать заметки. Попробуйте чуть позже.</translation>
    </message>
    <message>
        <source>SERMON NOTES — %1</source>
        <translation>ЗАМЕТКИ ПРОПОВЕДИ — %1</translation>
    </message>
    <message>
        <source>Generated by QIV from the recorded transcript.</source>
        <translation>Создано QIV по расшифровке записи.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save sermon notes: %1</source>
        <translation>Не удалось сохранить заметки проповеди: %1</translation>
    </message>
    <message>
        <source>Sermon notes saved</source>
        <translation>Заметки проповеди сохранены</translation>
    </message>
</context>
<context>
    <name>qiv::PixabayBrowserDialog</name>
    <message>
        <source>Stock Media</source>
        <translation>Стоковые медиа</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Search or pick a category.</source>
        <translation>Найдите или выберите категорию.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Pixabay: %1</source>
        <translation>Pixabay: %1</translation>
    </message>
    <message>
        <source>Added to media library: %1</source>
        <translation>Добавлено в медиатеку: %1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Поиск…</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Ничего не найдено.</translation>
    </message>
    <message>
        <source>Can&apos;t create %1</source>
        <translation>Не удаётся создать %1</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Не удаётся записать %1</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>STOCK MEDIA · PIXABAY</source>
        <translation>СТОКОВЫЕ МЕДИА · PIXABAY</translation>
    </message>
    <message>
        <source>Stock media needs a Pixabay API key. Add it as %1 (or the QIV_PIXABAY_KEY env var) — get a free key at %2.</source>
        <translation>Для стоковых медиа нужен API-ключ Pixabay. Укажите его как %1 (или в переменной окружения QIV_PIXABAY_KEY) — бесплатный ключ можно получить на %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n results — click to add to the media library.</source>
        <translation>
            <numerusform>%n результат — нажмите, чтобы добавить в медиатеку.</numerusform>
            <numerusform>%n результата — нажмите, чтобы добавить в медиатеку.</numerusform>
            <numerusform>%n результатов — нажмите, чтобы добавить в медиатеку.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PlanningCenterDialog</name>
    <message>
        <source>Import from Planning Center</source>
        <translation>Импорт из Planning Center</translation>
    </message>
    <message>
        <source>Pull a plan&apos;s order of service in as cues. Read-only — nothing is written back to Planning Center.</source>
        <translation>Загрузить порядок служения из плана как пункты. Только чтение — в Planning Center ничего не записывается.</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>Подключено к Planning Center</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Connect Planning Center</source>
        <translation>Подключить Planning Center</translation>
    </message>
    <message>
        <source>Sign in with Planning Center in your browser, then return to QIV. Nothing is stored but a revocable access token.</source>
        <translation>Войдите в Planning Center в браузере и вернитесь в QIV. Хранится только отзываемый токен доступа.</translation>
    </message>
    <message>
        <source>USE A PERSONAL ACCESS TOKEN INSTEAD</source>
        <translation>ИСПОЛЬЗОВАТЬ ЛИЧНЫЙ ТОКЕН ДОСТУПА</translation>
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
        <translation>Использовать токен</translation>
    </message>
    <message>
        <source>Generate a token →</source>
        <translation>Создать токен →</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Служение</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>План</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Import Plan</source>
        <translation>Импортировать план</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Подключение…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>Loading plans…</source>
        <translation>Загрузка планов…</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Импорт…</translation>
    </message>
    <message>
        <source>Waiting for the browser…</source>
        <translation>Ждём браузер…</translation>
    </message>
    <message>
        <source>The App ID and Secret couldn&apos;t be kept on this computer.</source>
        <translation>App ID и Secret не удалось сохранить на этом компьютере.</translation>
    </message>
    <message numerus="yes">
        <source>%n service type(s)</source>
        <translation>
            <numerusform>%n тип служения</numerusform>
            <numerusform>%n типа служения</numerusform>
            <numerusform>%n типов служения</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plan(s)</source>
        <translation>
            <numerusform>%n план</numerusform>
            <numerusform>%n плана</numerusform>
            <numerusform>%n планов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n item(s) as a new plan.</source>
        <translation>
            <numerusform>%n элемент импортирован как новый план.</numerusform>
            <numerusform>%n элемента импортированы как новый план.</numerusform>
            <numerusform>%n элементов импортированы как новый план.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PowerPointImporter</name>
    <message>
        <source>Couldn&apos;t open the .pptx.</source>
        <translation>Не удалось открыть .pptx.</translation>
    </message>
    <message>
        <source>No slides found in the .pptx.</source>
        <translation>В .pptx не найдено слайдов.</translation>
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
        <translation>Помощник проповеди</translation>
    </message>
    <message>
        <source>PREACHING MANAGER</source>
        <translation>ПОМОЩНИК ПРОПОВЕДИ</translation>
    </message>
    <message>
        <source>OUTLINE</source>
        <translation>ПЛАН</translation>
    </message>
    <message>
        <source>AI ASSIST</source>
        <translation>ПОМОЩЬ ИИ</translation>
    </message>
    <message>
        <source>Outline, scripture references, key points. Saved to the presentation file.</source>
        <translation>План, ссылки на Писание, главные мысли. Сохраняется в файле презентации.</translation>
    </message>
    <message>
        <source>Anthropic-assisted outline expansion. Sends only what you type below; nothing else.</source>
        <translation>Развёртывание плана с помощью Anthropic. Отправляется только то, что вы введёте ниже, и ничего больше.</translation>
    </message>
    <message>
        <source>e.g. Hebrews 11:1-3</source>
        <translation>напр. Евреям 11:1-3</translation>
    </message>
    <message>
        <source>SCRIPTURE / TEXT</source>
        <translation>ПИСАНИЕ / ТЕКСТ</translation>
    </message>
    <message>
        <source>e.g. faith as confidence</source>
        <translation>напр. вера как уверенность</translation>
    </message>
    <message>
        <source>ANGLE / THEME</source>
        <translation>ПОДХОД / ТЕМА</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Append to outline</source>
        <translation>Добавить к плану</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>qiv::PreferencesDialog</name>
    <message numerus="yes">
        <source>%n chapter(s) from online Bibles are saved on this computer (%1).</source>
        <translation>
            <numerusform>%n глава из онлайн-Библий сохранена на этом компьютере (%1).</numerusform>
            <numerusform>%n главы из онлайн-Библий сохранены на этом компьютере (%1).</numerusform>
            <numerusform>%n глав из онлайн-Библий сохранено на этом компьютере (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This deletes the %n chapter(s) (%1) saved from online Bibles such as NIV or ESV. Bibles that came with QIV or that you downloaded stay. A deleted chapter downloads again the next time you open it.</source>
        <translation>
            <numerusform>Будет удалена %n глава (%1), сохранённая из онлайн-Библий, например NIV или ESV. Библии, поставляемые с QIV или скачанные вами, останутся. Удалённая глава снова скачается, когда вы её откроете.</numerusform>
            <numerusform>Будут удалены %n главы (%1), сохранённые из онлайн-Библий, например NIV или ESV. Библии, поставляемые с QIV или скачанные вами, останутся. Удалённая глава снова скачается, когда вы её откроете.</numerusform>
            <numerusform>Будут удалены %n глав (%1), сохранённых из онлайн-Библий, например NIV или ESV. Библии, поставляемые с QIV или скачанные вами, останутся. Удалённая глава снова скачается, когда вы её откроете.</numerusform>
        </translation>
    </message>
    <message>
        <source>Shared Library</source>
        <translation>Общая библиотека</translation>
    </message>
    <message>
        <source>Each computer keeps its own screens and audio devices for a venue. Pictures and videos aren&apos;t shared yet: they stay on each computer.</source>
        <translation>Каждый компьютер хранит свои экраны и аудиоустройства для площадки. Картинки и видео пока не синхронизируются: они остаются на каждом компьютере.</translation>
    </message>
    <message>
        <source>Sync this computer&apos;s library</source>
        <translation>Синхронизировать библиотеку этого компьютера</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Синхронизировать</translation>
    </message>
    <message>
        <source>It never syncs during a service: it waits until the service ends.</source>
        <translation>Во время служения синхронизация не идёт: она ждёт его окончания.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>PREFERENCES</source>
        <translation>НАСТРОЙКИ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Библия</translation>
    </message>
    <message>
        <source>ATEM</source>
        <translation>ATEM</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Горячие клавиши</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>ДОПОЛНИТЕЛЬНО</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Распознавание</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>Show advanced</source>
        <translation>Показать дополнительные</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>qiv::PresentationDialog</name>
    <message>
        <source>Edit Presentation</source>
        <translation>Изменить презентацию</translation>
    </message>
    <message>
        <source>New Presentation</source>
        <translation>Новая презентация</translation>
    </message>
    <message>
        <source>EDIT PRESENTATION</source>
        <translation>ИЗМЕНИТЬ ПРЕЗЕНТАЦИЮ</translation>
    </message>
    <message>
        <source>NEW PRESENTATION</source>
        <translation>НОВАЯ ПРЕЗЕНТАЦИЯ</translation>
    </message>
    <message>
        <source>Updates Library + placed cues</source>
        <translation>Обновляет библиотеку и поставленные пункты</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>Сохранено в библиотеку</translation>
    </message>
    <message>
        <source>Presentation title</source>
        <translation>Название презентации</translation>
    </message>
    <message>
        <source>Add Slide</source>
        <translation>Добавить слайд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Сохранить изменения</translation>
    </message>
    <message>
        <source>Add Presentation</source>
        <translation>Добавить презентацию</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Remove slide</source>
        <translation>Удалить слайд</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>Этот слайд — картинка. Картинка останется как есть; можно добавить заметки выступающего.</translation>
    </message>
    <message>
        <source>Words on screen</source>
        <translation>Слова на экране</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>ЗАМЕТКИ ВЫСТУПАЮЩЕГО</translation>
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
        <translation>Чистый текст</translation>
    </message>
    <message>
        <source>Solid Band</source>
        <translation>Сплошная полоса</translation>
    </message>
    <message>
        <source>Gradient Fade</source>
        <translation>Градиентное затухание</translation>
    </message>
    <message>
        <source>Parallel Lines</source>
        <translation>Параллельные линии</translation>
    </message>
    <message>
        <source>Rise &amp; Reveal</source>
        <translation>Подъём и раскрытие</translation>
    </message>
    <message>
        <source>Word by Word</source>
        <translation>По словам</translation>
    </message>
    <message>
        <source>Accent Wipe</source>
        <translation>Акцентная шторка</translation>
    </message>
    <message>
        <source>Lines Draw Out</source>
        <translation>Вытягивание линий</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Проявление</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Подъём</translation>
    </message>
    <message>
        <source>Drop in</source>
        <translation>Падение</translation>
    </message>
    <message>
        <source>Slide from left</source>
        <translation>Сдвиг слева</translation>
    </message>
    <message>
        <source>Slide from right</source>
        <translation>Сдвиг справа</translation>
    </message>
    <message>
        <source>Wipe right</source>
        <translation>Шторка вправо</translation>
    </message>
    <message>
        <source>Wipe left</source>
        <translation>Шторка влево</translation>
    </message>
    <message>
        <source>Wipe up</source>
        <translation>Шторка вверх</translation>
    </message>
    <message>
        <source>Wipe down</source>
        <translation>Шторка вниз</translation>
    </message>
    <message>
        <source>Emerge upward</source>
        <translation>Появление вверх</translation>
    </message>
    <message>
        <source>Emerge downward</source>
        <translation>Появление вниз</translation>
    </message>
    <message>
        <source>Emerge rightward</source>
        <translation>Появление вправо</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>Хлопок</translation>
    </message>
    <message>
        <source>Grow from centre</source>
        <translation>Рост из центра</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>Проявление из размытия</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Исчезновение</translation>
    </message>
    <message>
        <source>Drop away</source>
        <translation>Падение вниз</translation>
    </message>
    <message>
        <source>Rise away</source>
        <translation>Уход вверх</translation>
    </message>
    <message>
        <source>Slide to left</source>
        <translation>Сдвиг влево</translation>
    </message>
    <message>
        <source>Slide to right</source>
        <translation>Сдвиг вправо</translation>
    </message>
    <message>
        <source>Sink downward</source>
        <translation>Погружение вниз</translation>
    </message>
    <message>
        <source>Sink upward</source>
        <translation>Погружение вверх</translation>
    </message>
    <message>
        <source>Sink leftward</source>
        <translation>Погружение влево</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Сжатие</translation>
    </message>
    <message>
        <source>Blur out</source>
        <translation>Уход в размытие</translation>
    </message>
    <message>
        <source>Reference Tab</source>
        <translation>Вкладка ссылки</translation>
    </message>
    <message>
        <source>Quote Card</source>
        <translation>Карточка цитаты</translation>
    </message>
    <message>
        <source>Wide Band</source>
        <translation>Широкая полоса</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Минимализм</translation>
    </message>
    <message>
        <source>Tab Drop</source>
        <translation>Выпадающая вкладка</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Печатная машинка</translation>
    </message>
    <message>
        <source>Ribbon Unfold</source>
        <translation>Раскрытие ленты</translation>
    </message>
    <message>
        <source>Reference First</source>
        <translation>Сначала ссылка</translation>
    </message>
    <message>
        <source>Classic Bar</source>
        <translation>Классическая плашка</translation>
    </message>
    <message>
        <source>Full-Width Band</source>
        <translation>Полоса во всю ширину</translation>
    </message>
    <message>
        <source>Name Bug</source>
        <translation>Именная плашка</translation>
    </message>
    <message>
        <source>Centered Card</source>
        <translation>Карточка по центру</translation>
    </message>
    <message>
        <source>Wipe Bar</source>
        <translation>Плашка-шторка</translation>
    </message>
    <message>
        <source>Line Draw</source>
        <translation>Прорисовка линии</translation>
    </message>
    <message>
        <source>Split Bar</source>
        <translation>Разделённая плашка</translation>
    </message>
    <message>
        <source>Glass Panel</source>
        <translation>Стеклянная панель</translation>
    </message>
    <message>
        <source>Kinetic Type</source>
        <translation>Кинетический текст</translation>
    </message>
    <message>
        <source>Scripture Tag</source>
        <translation>Метка Писания</translation>
    </message>
    <message>
        <source>Social Handle</source>
        <translation>Соцсети</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>Бегущая строка</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruv6Importer</name>
    <message>
        <source>Couldn&apos;t read %1 as text.</source>
        <translation>Не удалось прочитать %1 как текст.</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv 6 document QIV can read.</source>
        <translation>Это не документ ProRevozoruv 6, который QIV может прочитать.</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvPlaylist</name>
    <message>
        <source>Could not open %1</source>
        <translation>Не удалось открыть %1</translation>
    </message>
    <message>
        <source>That .proPlaylist has no playlist data inside it.</source>
        <translation>В этом .proPlaylist нет данных плейлиста.</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (unreadable).</source>
        <translation>Не плейлист ProRevozoruv (не читается).</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (no root).</source>
        <translation>Не плейлист ProRevozoruv (нет корня).</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvTheme</name>
    <message>
        <source>Could not open %1</source>
        <translation>Не удалось открыть %1</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv theme (unreadable).</source>
        <translation>Не тема ProRevozoruv (не читается).</translation>
    </message>
    <message>
        <source>No text elements in that theme.</source>
        <translation>В этой теме нет текстовых элементов.</translation>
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
        <translation>Запись не началась: %1</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>нет записи</translation>
    </message>
    <message>
        <source>The recording couldn&apos;t be finished: %1</source>
        <translation>Запись не удалось завершить: %1</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full.</source>
        <translation>Запись остановлена: диск для записей заполнен.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes.</source>
        <translation>Запись остановлена: диск для записей перестал принимать данные.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. The file is saved up to %1.</source>
        <translation>Запись остановлена: диск для записей заполнен. Файл сохранён до %1.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. The file is saved up to %1.</source>
        <translation>Запись остановлена: диск для записей перестал принимать данные. Файл сохранён до %1.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. Nothing of it could be saved.</source>
        <translation>Запись остановлена: диск для записей заполнен. Из неё ничего не удалось сохранить.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. Nothing of it could be saved.</source>
        <translation>Запись остановлена: диск для записей перестал принимать данные. Из неё ничего не удалось сохранить.</translation>
    </message>
</context>
<context>
    <name>qiv::PropOverlayEditorDialog</name>
    <message>
        <source>Logo / Watermark</source>
        <translation>Логотип / водяной знак</translation>
    </message>
    <message>
        <source>LOGO / WATERMARK</source>
        <translation>ЛОГОТИП / ВОДЯНОЙ ЗНАК</translation>
    </message>
    <message>
        <source>Show on output</source>
        <translation>Показывать на выводе</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Изображение не выбрано</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>Выбрать изображение…</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Слева вверху</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Справа вверху</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Слева внизу</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Справа внизу</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Отступ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Choose Logo Image</source>
        <translation>Выберите изображение логотипа</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp)</source>
        <translation>Изображения (*.png *.jpg *.jpeg *.gif *.bmp)</translation>
    </message>
</context>
<context>
    <name>qiv::QivDocumentIO</name>
    <message>
        <source>Imported “%1” to the running order</source>
        <translation>«%1» импортирован в порядок служения</translation>
    </message>
    <message>
        <source>Imported “%1” to the Library</source>
        <translation>«%1» импортирован в библиотеку</translation>
    </message>
    <message>
        <source>“%1” has no songs QIV could read</source>
        <translation>В «%1» нет песен, которые QIV может прочитать</translation>
    </message>
    <message>
        <source>Imported theme “%1”</source>
        <translation>Импортирована тема «%1»</translation>
    </message>
    <message>
        <source>Imported %1 · %2 · %3 from %4</source>
        <translation>Импортировано %1 · %2 · %3 из %4</translation>
    </message>
    <message>
        <source>Current Service</source>
        <translation>Текущее служение</translation>
    </message>
    <message>
        <source>The running order at backup time</source>
        <translation>Порядок служения на момент копии</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 to Documents › QIV Vavozarar</source>
        <translation>Сохранено %1 · %2 · %3 в Документы › QIV Vavozarar</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 · %4 to Documents › QIV Vavozarar</source>
        <translation>Сохранено %1 · %2 · %3 · %4 в Документы › QIV Vavozarar</translation>
    </message>
    <message>
        <source>%1 — %2 couldn&apos;t be written</source>
        <translation>%1 — не удалось записать %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1</source>
        <translation>Не удалось записать %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a staging folder</source>
        <translation>Не удалось создать промежуточную папку</translation>
    </message>
    <message>
        <source>a licensed translation</source>
        <translation>лицензированный перевод</translation>
    </message>
    <message>
        <source>[%1 — licensed translation; text not exported. Open this item in QIV Vavozarar to display the text.]</source>
        <translation>[%1 — лицензированный перевод; текст не экспортирован. Откройте этот элемент в QIV Vavozarar, чтобы показать текст.]</translation>
    </message>
    <message numerus="yes">
        <source>Imported service “%1” · %n song(s)</source>
        <translation>
            <numerusform>Служение «%1» импортировано · %n песня</numerusform>
            <numerusform>Служение «%1» импортировано · %n песни</numerusform>
            <numerusform>Служение «%1» импортировано · %n песен</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>%n песня</numerusform>
            <numerusform>%n песни</numerusform>
            <numerusform>%n песен</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>%n тема</numerusform>
            <numerusform>%n темы</numerusform>
            <numerusform>%n тем</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s)</source>
        <translation>
            <numerusform>%n служение</numerusform>
            <numerusform>%n служения</numerusform>
            <numerusform>%n служений</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>%n презентация</numerusform>
            <numerusform>%n презентации</numerusform>
            <numerusform>%n презентаций</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::QuickScreensDialog</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>Быстрый экран</translation>
    </message>
    <message>
        <source>QUICK SCREEN</source>
        <translation>БЫСТРЫЙ ЭКРАН</translation>
    </message>
    <message>
        <source>Text to push</source>
        <translation>Текст для показа</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Куда</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>Зал</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Сцена</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>НЕДАВНИЕ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Type a message above to start a recent shelf.</source>
        <translation>Введите сообщение выше, чтобы начать список недавних.</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>Убрать с экрана</translation>
    </message>
    <message>
        <source>Push to audience</source>
        <translation>Показать в зале</translation>
    </message>
    <message>
        <source>Push to stage</source>
        <translation>Показать на сцене</translation>
    </message>
    <message>
        <source>Push to all screens</source>
        <translation>Показать на всех экранах</translation>
    </message>
</context>
<context>
    <name>qiv::ReadingPlansDialog</name>
    <message>
        <source>Reading Plans</source>
        <translation>Планы чтения</translation>
    </message>
    <message>
        <source>READING PLANS</source>
        <translation>ПЛАНЫ ЧТЕНИЯ</translation>
    </message>
    <message>
        <source>Bible in a Year</source>
        <translation>Библия за год</translation>
    </message>
    <message>
        <source>Tandem</source>
        <translation>Параллельно</translation>
    </message>
    <message>
        <source>Psalms &amp; Proverbs (30-day)</source>
        <translation>Псалтирь &amp; Притчи (30 дней)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>TODAY · DAY %1</source>
        <translation>СЕГОДНЯ · ДЕНЬ %1</translation>
    </message>
    <message>
        <source>Added ✓</source>
        <translation>Добавлено ✓</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Add cue</source>
        <translation>Добавить пункт</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingExtrasSection</name>
    <message>
        <source>Save to</source>
        <translation>Сохранять в</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>The chosen folder can&apos;t be reached (is the drive plugged in?). Recordings go to the default folder until it is back.</source>
        <translation>Выбранная папка недоступна (диск подключён?). Записи сохраняются в папку по умолчанию, пока она не вернётся.</translation>
    </message>
    <message>
        <source>Split files</source>
        <translation>Делить файлы</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>By size</source>
        <translation>По размеру</translation>
    </message>
    <message>
        <source>By length</source>
        <translation>По длительности</translation>
    </message>
    <message>
        <source>A long recording is saved as several files, one after another, with nothing lost between them.</source>
        <translation>Длинная запись сохраняется несколькими файлами подряд, без потерь между ними.</translation>
    </message>
    <message>
        <source>Also record each screen (ISO)</source>
        <translation>Записывать и каждый экран (ISO)</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Использовать эту папку</translation>
    </message>
    <message>
        <source>No screens set up yet.</source>
        <translation>Экраны пока не настроены.</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>прозрачный</translation>
    </message>
    <message>
        <source>QIV Recordings (default)</source>
        <translation>QIV Recordings (по умолчанию)</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n screen(s), each to its own file.</source>
        <translation>
            <numerusform>Записывается %n экран, каждый в свой файл.</numerusform>
            <numerusform>Записываются %n экрана, каждый в свой файл.</numerusform>
            <numerusform>Записываются %n экранов, каждый в свой файл.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n screen file(s).</source>
        <translation>
            <numerusform>Сохранён %n файл экрана.</numerusform>
            <numerusform>Сохранены %n файла экранов.</numerusform>
            <numerusform>Сохранено %n файлов экранов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Starts and stops with Record Program. Every file begins on the same frame.</source>
        <translation>Запускается и останавливается вместе с «Записать программу». Все файлы начинаются с одного кадра.</translation>
    </message>
    <message numerus="yes">
        <source>The last recording was saved as %n files.</source>
        <translation>
            <numerusform>Последняя запись сохранена в виде %n файла.</numerusform>
            <numerusform>Последняя запись сохранена в виде %n файлов.</numerusform>
            <numerusform>Последняя запись сохранена в виде %n файлов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracks</name>
    <message>
        <source>the separate audio tracks did not open</source>
        <translation>отдельные звуковые дорожки не открылись</translation>
    </message>
    <message>
        <source>couldn&apos;t put the chaptered file in place</source>
        <translation>не удалось поставить файл с главами на место</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file for chapters</source>
        <translation>не удалось снова открыть файл для глав</translation>
    </message>
    <message>
        <source>couldn&apos;t read the file for chapters</source>
        <translation>не удалось прочитать файл для глав</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the chaptered file</source>
        <translation>не удалось подготовить файл с главами</translation>
    </message>
    <message>
        <source>couldn&apos;t copy the streams</source>
        <translation>не удалось скопировать потоки</translation>
    </message>
    <message>
        <source>couldn&apos;t write the chaptered file</source>
        <translation>не удалось записать файл с главами</translation>
    </message>
    <message>
        <source>couldn&apos;t start the chaptered file</source>
        <translation>не удалось начать файл с главами</translation>
    </message>
    <message>
        <source>couldn&apos;t finish the chaptered file</source>
        <translation>не удалось завершить файл с главами</translation>
    </message>
    <message>
        <source>the parts of the recording don&apos;t match</source>
        <translation>части записи не совпадают</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracksSection</name>
    <message>
        <source>Separate audio tracks</source>
        <translation>Отдельные звуковые дорожки</translation>
    </message>
    <message>
        <source>Track 1 the program mix, track 2 the microphone alone, track 3 QIV’s sound alone — for editing afterwards. Players play track 1. Recordings mark a chapter at every cue.</source>
        <translation>Дорожка 1 — общий микс, дорожка 2 — только микрофон, дорожка 3 — только звук QIV, для последующего монтажа. Плееры играют дорожку 1. Записи ставят главу на каждом пункте.</translation>
    </message>
</context>
<context>
    <name>qiv::ReferenceScannerDialog</name>
    <message>
        <source>Drop a bulletin image here or pick a file.</source>
        <translation>Перетащите сюда картинку бюллетеня или выберите файл.</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>Сканер ссылок</translation>
    </message>
    <message>
        <source>Pick image…</source>
        <translation>Выбрать картинку…</translation>
    </message>
    <message>
        <source>Paste text instead</source>
        <translation>Вставить текст</translation>
    </message>
    <message>
        <source>Paste or type the bulletin text — references are detected as you edit.</source>
        <translation>Вставьте или введите текст бюллетеня — ссылки находятся по мере ввода.</translation>
    </message>
    <message numerus="yes">
        <source>%n REF(S) DETECTED</source>
        <translation>
            <numerusform>НАЙДЕНА %n ССЫЛКА</numerusform>
            <numerusform>НАЙДЕНО %n ССЫЛКИ</numerusform>
            <numerusform>НАЙДЕНО %n ССЫЛОК</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick different…</source>
        <translation>Выбрать другую…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Pick image</source>
        <translation>Выбрать картинку</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</source>
        <translation>Изображения (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the image.</source>
        <translation>Не удалось прочитать изображение.</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Сканирование…</translation>
    </message>
    <message>
        <source>This computer can&apos;t read text from pictures: no text recognition language is installed. Install the Tesseract language data (the tesseract-ocr-eng package, or the one for your language), or paste the bulletin&apos;s text below.</source>
        <translation>Этот компьютер не умеет читать текст с картинок: не установлен язык распознавания текста. Установите языковые данные Tesseract (пакет tesseract-ocr-eng или пакет вашего языка, например tesseract-ocr-rus) или вставьте текст бюллетеня ниже.</translation>
    </message>
    <message>
        <source>Add as scripture cue</source>
        <translation>Добавить как пункт Писания</translation>
    </message>
    <message>
        <source>REFERENCE SCANNER</source>
        <translation>СКАНЕР ССЫЛОК</translation>
    </message>
    <message>
        <source>RECOGNIZED TEXT</source>
        <translation>РАСПОЗНАННЫЙ ТЕКСТ</translation>
    </message>
</context>
<context>
    <name>qiv::ReflowEditorDialog</name>
    <message>
        <source>Reflow</source>
        <translation>Переразбить</translation>
    </message>
    <message>
        <source>REFLOW</source>
        <translation>ПЕРЕРАЗБИТЬ</translation>
    </message>
    <message>
        <source>(no live cue)</source>
        <translation>(нет пункта в эфире)</translation>
    </message>
    <message>
        <source>Add section</source>
        <translation>Добавить часть</translation>
    </message>
    <message>
        <source>Changes save as you type.</source>
        <translation>Изменения сохраняются по мере ввода.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>Название части</translation>
    </message>
    <message>
        <source>Delete this section</source>
        <translation>Удалить эту часть</translation>
    </message>
</context>
<context>
    <name>qiv::RemoteApprovalBanner</name>
    <message>
        <source>Every phone that waits is listed in Preferences › Network.</source>
        <translation>Все ожидающие телефоны перечислены в Настройки › Сеть.</translation>
    </message>
    <message>
        <source>PHONE REMOTE</source>
        <translation>ПУЛЬТ С ТЕЛЕФОНА</translation>
    </message>
    <message>
        <source>Until you answer, it can do nothing.</source>
        <translation>Пока вы не ответите, он ничего не может.</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Запретить</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Разрешить</translation>
    </message>
    <message>
        <source>Allow ‘%1’ to control QIV?</source>
        <translation>Разрешить «%1» управлять QIV?</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+ещё %1</translation>
    </message>
</context>
<context>
    <name>qiv::RemotePhonesPanel</name>
    <message>
        <source>Phone remote</source>
        <translation>Пульт с телефона</translation>
    </message>
    <message>
        <source>Let phones connect (QIV Vavozarar Remote)</source>
        <translation>Разрешить подключение телефонов (QIV Vavozarar Remote)</translation>
    </message>
    <message>
        <source>Off closes every phone’s connection.</source>
        <translation>Выкл. разрывает соединение всех телефонов.</translation>
    </message>
    <message>
        <source>Approve new phones automatically</source>
        <translation>Одобрять новые телефоны автоматически</translation>
    </message>
    <message>
        <source>Any phone on this network could then control QIV.</source>
        <translation>Тогда любой телефон в этой сети сможет управлять QIV.</translation>
    </message>
    <message>
        <source>A phone is recognised by its network address — if it gets a new one, it asks again.</source>
        <translation>Телефон узнаётся по сетевому адресу — если адрес сменится, он спросит снова.</translation>
    </message>
    <message>
        <source>Waiting for approval</source>
        <translation>Ждут одобрения</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Запретить</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Разрешить</translation>
    </message>
    <message>
        <source>Approved phones</source>
        <translation>Одобренные телефоны</translation>
    </message>
    <message>
        <source>No phones approved yet.</source>
        <translation>Одобренных телефонов пока нет.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Turned away this session</source>
        <translation>Отклонены в этом сеансе</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvEngine</name>
    <message>
        <source>Lower Third — Static</source>
        <translation>Титр — статичный</translation>
    </message>
    <message>
        <source>Lower Third — Animated</source>
        <translation>Титр — анимированный</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvWindow</name>
    <message>
        <source>Vavozarar View</source>
        <translation>Вид Vavozarar</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>СЕЙЧАС</translation>
    </message>
    <message>
        <source>The audience screen is black.</source>
        <translation>Экран зала чёрный.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>ДАЛЕЕ</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>ЗАМЕТКИ ВЫСТУПАЮЩЕГО</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Follow by voice</source>
        <translation>Следовать за голосом</translation>
    </message>
    <message>
        <source>Advance the slides as you talk through your notes. Start listening first.</source>
        <translation>Слайды листаются, пока вы говорите по заметкам. Сначала включите прослушивание.</translation>
    </message>
    <message>
        <source>Notes size</source>
        <translation>Размер заметок</translation>
    </message>
    <message>
        <source>Smaller notes</source>
        <translation>Заметки мельче</translation>
    </message>
    <message>
        <source>Larger notes</source>
        <translation>Заметки крупнее</translation>
    </message>
    <message>
        <source>Nothing on screen</source>
        <translation>На экране ничего</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>Слайд %1 из %2</translation>
    </message>
    <message>
        <source>No notes for this slide.</source>
        <translation>Для этого слайда нет заметок.</translation>
    </message>
    <message>
        <source>SEARCHING</source>
        <translation>ПОИСК</translation>
    </message>
    <message>
        <source>FOLLOWING</source>
        <translation>СЛЕДУЕТ</translation>
    </message>
    <message>
        <source>OFF SCRIPT</source>
        <translation>НЕ ПО ТЕКСТУ</translation>
    </message>
    <message>
        <source>No timer running</source>
        <translation>Таймер не запущен</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>СВЕРХ НА %1</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>ДАЛЕЕ ЧЕРЕЗ %1</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpDestination</name>
    <message>
        <source>the server refused the stream — check the stream key</source>
        <translation>сервер отклонил трансляцию — проверьте ключ трансляции</translation>
    </message>
    <message>
        <source>the WHIP server refused the stream or the WebRTC connection failed — check the address and token</source>
        <translation>сервер WHIP отклонил трансляцию или соединение WebRTC не удалось — проверьте адрес и токен</translation>
    </message>
    <message>
        <source>the server refused the stream</source>
        <translation>сервер отклонил трансляцию</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>FFmpeg в этой сборке не поддерживает SRT (нужно пересобрать с libsrt)</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no WHIP (it needs rebuilding with the whip muxer)</source>
        <translation>FFmpeg в этой сборке не поддерживает WHIP (нужно пересобрать с мультиплексором whip)</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the stream</source>
        <translation>не удалось подготовить трансляцию</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>не удалось настроить видео</translation>
    </message>
    <message>
        <source>audio setup failed</source>
        <translation>не удалось настроить звук</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>переподключение прекращено</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpStreamOutput</name>
    <message>
        <source>no %1 encoder opened on this PC (%2)</source>
        <translation>на этом компьютере не открылся кодировщик %1 (%2)</translation>
    </message>
    <message>
        <source>Destination %1</source>
        <translation>Направление %1</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — RTMP here carries H.264 only; give this destination its own H.264 output</source>
        <translation>направление не принимает этот кодек — RTMP здесь передаёт только H.264; дайте этому направлению свой выход H.264</translation>
    </message>
    <message>
        <source>this PC couldn&apos;t start its encoder — %1</source>
        <translation>компьютер не смог запустить кодировщик — %1</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no Opus encoder for WHIP</source>
        <translation>FFmpeg в этой сборке не имеет кодировщика Opus для WHIP</translation>
    </message>
</context>
<context>
    <name>qiv::SceneGoLiveQuestion</name>
    <message>
        <source>Go live now?</source>
        <translation>Выйти в эфир сейчас?</translation>
    </message>
    <message>
        <source>Scene “%1” has switched. Going live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>Снимок «%1» переключился. Выход в эфир использует направления и настройки панели трансляции.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не сейчас</translation>
    </message>
</context>
<context>
    <name>qiv::ScreenSetupDialog</name>
    <message>
        <source>Stage Layout</source>
        <translation>Раскладка сцены</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>%1° left</source>
        <translation>%1° влево</translation>
    </message>
    <message>
        <source>%1° right</source>
        <translation>%1° вправо</translation>
    </message>
    <message>
        <source>Pick your headphones in the Headphones row first.</source>
        <translation>Сначала выберите наушники в строке «Наушники».</translation>
    </message>
    <message>
        <source>The headphones aren’t connected — plug them in, or pick them again in the Headphones row.</source>
        <translation>Наушники не подключены — подключите их или выберите снова в строке «Наушники».</translation>
    </message>
    <message>
        <source>The headphones’ outputs are taken by %1 — move it to another output.</source>
        <translation>Выходы наушников заняты: %1 — переведите это на другой выход.</translation>
    </message>
    <message>
        <source>The headphones aren’t routed yet — pick their device and free outputs first.</source>
        <translation>Наушники пока не подключены к выходам — сначала выберите их устройство и свободные выходы.</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>Наушники</translation>
    </message>
    <message>
        <source>Front-of-house</source>
        <translation>Зал</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>Монитор сцены</translation>
    </message>
    <message>
        <source>default</source>
        <translation>по умолчанию</translation>
    </message>
    <message>
        <source>Screen Setup</source>
        <translation>Настройка экранов</translation>
    </message>
    <message>
        <source>Assign each output to a physical display, or leave unassigned to run windowed.</source>
        <translation>Назначьте каждому выводу физический экран или оставьте без назначения, чтобы он работал в окне.</translation>
    </message>
    <message>
        <source>Identify: Screens</source>
        <translation>Показать: экраны</translation>
    </message>
    <message>
        <source>Flash a number on each connected display.</source>
        <translation>Показать номер на каждом подключённом экране.</translation>
    </message>
    <message>
        <source>Identify: Outputs</source>
        <translation>Показать: выводы</translation>
    </message>
    <message>
        <source>Flash each assigned output&apos;s role on its display.</source>
        <translation>Показать роль каждого назначенного вывода на его экране.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Click to choose where this screen goes</source>
        <translation>Нажмите, чтобы выбрать, куда идёт этот экран</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source> · primary</source>
        <translation> · основной</translation>
    </message>
    <message>
        <source>  ADVANCED — RENDERER · NDI</source>
        <translation>  ДОПОЛНИТЕЛЬНО — ОТРИСОВКА · NDI</translation>
    </message>
    <message>
        <source>Out %1</source>
        <translation>Вых. %1</translation>
    </message>
    <message>
        <source>Which outputs of the device this feed uses</source>
        <translation>Какие выходы устройства использует этот поток</translation>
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
        <translation>Тестовый тон</translation>
    </message>
    <message>
        <source>Plays a 2-second 1 kHz tone on these outputs only, so you can hear where they go.</source>
        <translation>Играет 2-секундный тон 1 кГц только на этих выходах, чтобы было слышно, куда они идут.</translation>
    </message>
    <message>
        <source>That output isn’t routed yet — pick a device and free outputs first.</source>
        <translation>Этот выход пока не подключён — сначала выберите устройство и свободные выходы.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Test voice</source>
        <translation>Тестовый голос</translation>
    </message>
    <message>
        <source>OUTPUT ROUTING</source>
        <translation>МАРШРУТИЗАЦИЯ ВЫВОДОВ</translation>
    </message>
    <message>
        <source>Spatial Audio</source>
        <translation>Пространственный звук</translation>
    </message>
    <message>
        <source>Hear the service in headphones as if you were in the room. The speakers aren&apos;t affected.</source>
        <translation>Слушайте служение в наушниках так, будто вы в зале. Колонки не затрагиваются.</translation>
    </message>
    <message>
        <source>Assigned device not connected</source>
        <translation>Назначенное устройство не подключено</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>Congregation speakers — media and video audio.</source>
        <translation>Колонки зала — звук медиа и видео.</translation>
    </message>
    <message>
        <source>Stage wedge / IEM feed. The same cue, its own device.</source>
        <translation>Монитор сцены / IEM. Тот же пункт, своё устройство.</translation>
    </message>
    <message>
        <source>Where the spatial mix plays</source>
        <translation>Где звучит пространственный микс</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>ПЕРЕВОДЫ</translation>
    </message>
    <message>
        <source>No device</source>
        <translation>Нет устройства</translation>
    </message>
    <message>
        <source>In the headphones:</source>
        <translation>В наушниках:</translation>
    </message>
    <message>
        <source>Choose where this language sounds in the headphones</source>
        <translation>Выберите, где звучит этот язык в наушниках</translation>
    </message>
    <message>
        <source>Plays a short sound in the headphones from where the slider points. Move the slider while it plays.</source>
        <translation>Играет короткий звук в наушниках с той стороны, куда указывает ползунок. Двигайте ползунок во время звучания.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Удалить %1</translation>
    </message>
    <message>
        <source>Language code (es, fr, yo…)</source>
        <translation>Код языка (es, fr, yo…)</translation>
    </message>
    <message>
        <source>Add language</source>
        <translation>Добавить язык</translation>
    </message>
    <message>
        <source>Use a language code: letters, digits and “-”, at most 16.</source>
        <translation>Используйте код языка: буквы, цифры и «-», не длиннее 16.</translation>
    </message>
    <message>
        <source>%1 is already listed.</source>
        <translation>%1 уже в списке.</translation>
    </message>
    <message>
        <source>Routing only — QIV does not record an interpreter&apos;s microphone.</source>
        <translation>Только маршрутизация — QIV не записывает микрофон переводчика.</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Сцена</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>Зал</translation>
    </message>
    <message>
        <source>Windowed — no display assigned</source>
        <translation>В окне — экран не назначен</translation>
    </message>
    <message>
        <source>Remove this output</source>
        <translation>Удалить этот вывод</translation>
    </message>
    <message>
        <source>Screen Color</source>
        <translation>Цвет экрана</translation>
    </message>
    <message>
        <source>NDI — “%1” on the network</source>
        <translation>NDI — «%1» в сети</translation>
    </message>
    <message>
        <source>Spout — “%1” on this PC</source>
        <translation>Spout — «%1» на этом компьютере</translation>
    </message>
    <message>
        <source>Not in use — nothing opens</source>
        <translation>Не используется — ничего не открывается</translation>
    </message>
    <message>
        <source>Windowed — a window on this PC</source>
        <translation>В окне — окно на этом компьютере</translation>
    </message>
    <message>
        <source>Spout — share with apps on this PC</source>
        <translation>Spout — для программ на этом компьютере</translation>
    </message>
    <message>
        <source>NDI — send over the network</source>
        <translation>NDI — отправка по сети</translation>
    </message>
    <message>
        <source>TRANSPARENCY</source>
        <translation>ПРОЗРАЧНОСТЬ</translation>
    </message>
    <message>
        <source>An ordinary feed draws on black, which a switcher cannot key. Sent with transparency, whatever this screen&apos;s Look does not draw comes through clear, so the switcher lays it over camera.</source>
        <translation>Обычный поток рисуется на чёрном, и микшер не может его вырезать по ключу. С прозрачностью всё, что вид этого экрана не рисует, проходит насквозь, и микшер накладывает это поверх камеры.</translation>
    </message>
    <message>
        <source>Off — draw on black</source>
        <translation>Выкл. — на чёрном</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Прямая</translation>
    </message>
    <message>
        <source>Premultiplied</source>
        <translation>Предумноженная</translation>
    </message>
    <message>
        <source>Most NDI receivers expect Straight. Choose Premultiplied only if yours asks for it — soft edges will key too dark otherwise.</source>
        <translation>Большинство приёмников NDI ожидают прямую альфу. Выбирайте «Предумноженная», только если ваш этого просит, — иначе мягкие края будут слишком тёмными.</translation>
    </message>
    <message>
        <source>Send audio</source>
        <translation>Передавать звук</translation>
    </message>
    <message>
        <source>Carries the program sound with this screen — QIV’s sound and the stream input, as the Stream panel mixes them.</source>
        <translation>Передаёт звук программы вместе с этим экраном — звук QIV и вход трансляции, как их сводит панель трансляции.</translation>
    </message>
    <message>
        <source>Follow the live layout</source>
        <translation>Следовать раскладке в эфире</translation>
    </message>
    <message>
        <source>Leave this following the live layout unless this screen needs its own.</source>
        <translation>Оставьте следование раскладке в эфире, если этому экрану не нужна своя.</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Оборудование</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Corner Pin</source>
        <translation>Угловая коррекция</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Слои</translation>
    </message>
    <message>
        <source>Stage Theme</source>
        <translation>Тема сцены</translation>
    </message>
    <message>
        <source>STAGE THEME</source>
        <translation>ТЕМА СЦЕНЫ</translation>
    </message>
    <message>
        <source>Override the theme for this stage output. Useful when the speaker confidence monitor needs larger text, simplified layout, or a different colour scheme than the audience.</source>
        <translation>Замена темы для этого вывода сцены. Полезно, когда монитору выступающего нужен текст крупнее, проще раскладка или другие цвета, чем в зале.</translation>
    </message>
    <message>
        <source>Same as Audience</source>
        <translation>Как в зале</translation>
    </message>
    <message>
        <source>DISPLAY MODE</source>
        <translation>РЕЖИМ ЭКРАНА</translation>
    </message>
    <message>
        <source>Recommended for multi-display rigs.</source>
        <translation>Рекомендуется для нескольких экранов.</translation>
    </message>
    <message>
        <source>Removed “%1”</source>
        <translation>Удалено: «%1»</translation>
    </message>
    <message>
        <source>Test Patterns…</source>
        <translation>Тестовые таблицы…</translation>
    </message>
    <message>
        <source>Flashes a test pattern on the selected output&apos;s assigned display.</source>
        <translation>Показывает тестовую таблицу на экране, назначенном выбранному выводу.</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Переименовать…</translation>
    </message>
    <message>
        <source>Add to the %1 role: a new screen with its own content, or another destination for the screen you already have.</source>
        <translation>Добавить к роли «%1»: новый экран со своим содержимым или ещё одно направление для уже имеющегося экрана.</translation>
    </message>
    <message>
        <source>New screen — its own layers and theme</source>
        <translation>Новый экран — свои слои и тема</translation>
    </message>
    <message>
        <source>Another output — same content, second destination</source>
        <translation>Ещё один выход — то же содержимое, второе направление</translation>
    </message>
    <message>
        <source>Turn every %1 output on or off</source>
        <translation>Включить или выключить все выводы «%1»</translation>
    </message>
    <message>
        <source>Turned every %1 output on</source>
        <translation>Все выводы «%1» включены</translation>
    </message>
    <message>
        <source>Turned every %1 output off</source>
        <translation>Все выводы «%1» выключены</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>ВЫВОД</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>В окне</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>РАЗМЕР</translation>
    </message>
    <message>
        <source>ASPECT RATIO</source>
        <translation>СООТНОШЕНИЕ СТОРОН</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Одиночный</translation>
    </message>
    <message>
        <source>Single: this output shows the whole picture.</source>
        <translation>Одиночный: этот вывод показывает всю картинку.</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Зеркало</translation>
    </message>
    <message>
        <source>Mirror: this output shows the same picture as the others.</source>
        <translation>Зеркало: этот вывод показывает ту же картинку, что и остальные.</translation>
    </message>
    <message>
        <source>Grouped</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Grouped: this output shows one slice of the picture. Set which slice below.</source>
        <translation>Группа: этот вывод показывает часть картинки. Какую — задайте ниже.</translation>
    </message>
    <message>
        <source>stage</source>
        <translation>сцена</translation>
    </message>
    <message>
        <source>audience</source>
        <translation>зал</translation>
    </message>
    <message>
        <source>Pick a second %1 display.</source>
        <translation>Выберите второй экран «%1».</translation>
    </message>
    <message>
        <source>No other display is connected.</source>
        <translation>Других экранов не подключено.</translation>
    </message>
    <message>
        <source>Fewer / earlier</source>
        <translation>Меньше / раньше</translation>
    </message>
    <message>
        <source>More / later</source>
        <translation>Больше / позже</translation>
    </message>
    <message>
        <source>SPLIT SLICE</source>
        <translation>ЧАСТЬ КАРТИНКИ</translation>
    </message>
    <message>
        <source>Slice %1 / %2</source>
        <translation>Часть %1 / %2</translation>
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
        <translation>Сдвиг X</translation>
    </message>
    <message>
        <source>Pan Y</source>
        <translation>Сдвиг Y</translation>
    </message>
    <message>
        <source>Edge blend</source>
        <translation>Сведение краёв</translation>
    </message>
    <message>
        <source>Edge blend %1% softens inner boundaries.</source>
        <translation>Сведение краёв %1% смягчает внутренние границы.</translation>
    </message>
    <message>
        <source>Hard-cut at slice boundaries.</source>
        <translation>Жёсткий стык на границах частей.</translation>
    </message>
    <message>
        <source>Configure other group displays similarly.</source>
        <translation>Остальные экраны группы настройте так же.</translation>
    </message>
    <message>
        <source>Split with its mirror displays (the older wall setting): this display is slice 1 of %1.</source>
        <translation>Разделён с зеркальными экранами (старая настройка стены): этот экран — часть 1 из %1.</translation>
    </message>
    <message>
        <source>Press Grouped to set this display&apos;s slice here; its mirror displays then show the whole picture. To split across more displays, add them with + → Another output and set each to Grouped.</source>
        <translation>Нажмите «Группа», чтобы задать часть этого экрана здесь; его зеркальные экраны тогда покажут всю картинку. Чтобы разделить на большее число экранов, добавьте их через + → Ещё один выход и поставьте каждому «Группа».</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Ось</translation>
    </message>
    <message>
        <source>Not routed</source>
        <translation>Не подключено</translation>
    </message>
    <message>
        <source>The front-of-house device</source>
        <translation>Устройство зала</translation>
    </message>
    <message>
        <source>(missing — %1…)</source>
        <translation>(отсутствует — %1…)</translation>
    </message>
    <message>
        <source>%1: its audio device isn’t connected — silent.</source>
        <translation>%1: его аудиоустройство не подключено — тишина.</translation>
    </message>
    <message>
        <source>%1: outputs %2 don’t exist on that device (it has %3) — silent.</source>
        <translation>%1: выходов %2 на этом устройстве нет (у него %3) — тишина.</translation>
    </message>
    <message>
        <source>%1: those outputs are already used by %2 — silent.</source>
        <translation>%1: эти выходы уже заняты: %2 — тишина.</translation>
    </message>
    <message>
        <source>%1: too many zones or languages — not routed.</source>
        <translation>%1: слишком много зон или языков — не подключено.</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>ЗОНЫ</translation>
    </message>
    <message>
        <source>Each zone plays only on its own outputs, delayed to line up with the main speakers. A zone with no outputs is silent.</source>
        <translation>Каждая зона звучит только на своих выходах, с задержкой, выровненной по основным колонкам. Зона без выходов молчит.</translation>
    </message>
    <message>
        <source>Headphones: Off — pick your headphones in that row to hear Spatial Audio.</source>
        <translation>Наушники: выкл. — выберите наушники в этой строке, чтобы слышать пространственный звук.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>RENDERER</source>
        <translation>ОТРИСОВКА</translation>
    </message>
    <message>
        <source>Draw without the graphics card</source>
        <translation>Рисовать без видеокарты</translation>
    </message>
    <message>
        <source>Slower, and it fixes an output that is black, torn or flickering on a machine whose graphics driver cannot be trusted. Takes effect when QIV Vavozarar restarts.</source>
        <translation>Медленнее, зато исправляет чёрный, рваный или мерцающий вывод на компьютере с ненадёжным видеодрайвером. Вступает в силу после перезапуска QIV Vavozarar.</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Run the NDI install step, then relaunch QIV.</source>
        <translation>NDI SDK не установлен. Выполните шаг установки NDI и перезапустите QIV.</translation>
    </message>
    <message>
        <source>Any screen can be an NDI feed: select it on the left, click its destination box, and choose NDI. It is sent under that screen&apos;s name, stage screens included.</source>
        <translation>Любой экран может стать источником NDI: выберите его слева, щёлкните поле назначения и выберите NDI. Он передаётся под именем этого экрана, включая экраны сцены.</translation>
    </message>
    <message>
        <source>Overlay source with transparency</source>
        <translation>Источник наложения с прозрачностью</translation>
    </message>
    <message>
        <source>Lower thirds and logo only, on a transparent background, for vMix, OBS, ATEM or TriCaster. Appears as &quot;%1&quot;.</source>
        <translation>Только титры и логотип на прозрачном фоне — для vMix, OBS, ATEM или TriCaster. Отображается как «%1».</translation>
    </message>
    <message>
        <source>COLOR ADJUSTMENTS</source>
        <translation>НАСТРОЙКА ЦВЕТА</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>Reset brightness, saturation, and contrast to identity.</source>
        <translation>Вернуть яркость, насыщенность и контрастность к исходным значениям.</translation>
    </message>
    <message>
        <source>Corner-pin keystone correction</source>
        <translation>Трапецеидальная коррекция по углам</translation>
    </message>
    <message>
        <source>Drag the four corner handles to keystone-correct the projected image. Hold ⇧ while dragging for fine adjustment.</source>
        <translation>Перетащите четыре угловых маркера, чтобы исправить трапецеидальное искажение проецируемого изображения. Удерживайте ⇧ при перетаскивании для точной настройки.</translation>
    </message>
    <message>
        <source>LAYER VISIBILITY</source>
        <translation>ВИДИМОСТЬ СЛОЁВ</translation>
    </message>
    <message>
        <source>Hide compositor layers on this output without touching the rest of the video tree. Stage display use case: hide media + bible so the operator sees clean lyrics over a black backdrop while the audience screen renders the full scene.</source>
        <translation>Скрывает слои на этом выводе, не затрагивая остальную видеоцепочку. Пример для экрана сцены: скрыть медиа и Библию, чтобы оператор видел чистые тексты песен на чёрном фоне, а экран для зала показывал всю сцену.</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Медиа</translation>
    </message>
    <message>
        <source>Photos / motion loops / videos. Hide on stage outputs to keep operator notes uncluttered.</source>
        <translation>Фото / анимированные фоны / видео. Скройте на выводах сцены, чтобы заметки читались легко.</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>Inline message overlays (V1 message routes).</source>
        <translation>Встроенные сообщения (маршруты сообщений V1).</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>Реквизит</translation>
    </message>
    <message>
        <source>Lower-thirds, scripture references, sermon title cards.</source>
        <translation>Титры, ссылки на Писание, заставки с темой проповеди.</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Библия</translation>
    </message>
    <message>
        <source>Scripture text. Hide on stage if the verse is delivered through a separate prompter.</source>
        <translation>Текст Писания. Скройте на сцене, если стих выводится через отдельный суфлёр.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Объявления</translation>
    </message>
    <message>
        <source>Rolling announcement slides on auto-advance.</source>
        <translation>Слайды объявлений, идущие по кругу автоматически.</translation>
    </message>
    <message>
        <source>Mirror program as backdrop</source>
        <translation>Программа как фон</translation>
    </message>
    <message>
        <source>When on, the audience output&apos;s slide renders behind the stage layout so musicians can see what&apos;s live without turning around.</source>
        <translation>Если включено, слайд вывода для зала отображается позади раскладки сцены, чтобы музыканты видели, что в эфире, не оборачиваясь.</translation>
    </message>
    <message>
        <source>No audience screens.</source>
        <translation>Нет экранов для зала.</translation>
    </message>
    <message>
        <source>No stage screens.</source>
        <translation>Нет экранов сцены.</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>ДИАГНОСТИКА</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the vertical axis.</source>
        <translation>Часть %1 из %2 по вертикальной оси.</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the horizontal axis.</source>
        <translation>Часть %1 из %2 по горизонтальной оси.</translation>
    </message>
    <message>
        <source>Borderless Fill</source>
        <translation>Без рамки на весь экран</translation>
    </message>
    <message>
        <source>True Fullscreen</source>
        <translation>Настоящий полный экран</translation>
    </message>
    <message numerus="yes">
        <source>%n slices</source>
        <translation>
            <numerusform>%n часть</numerusform>
            <numerusform>%n части</numerusform>
            <numerusform>%n частей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slices — this display is slice 1 of %n. Order follows the screen list.</source>
        <translation>
            <numerusform>%n часть: этот экран — часть 1 из %n. Порядок как в списке экранов.</numerusform>
            <numerusform>%n части: этот экран — часть 1 из %n. Порядок как в списке экранов.</numerusform>
            <numerusform>%n частей: этот экран — часть 1 из %n. Порядок как в списке экранов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ScriptureStudyDialog</name>
    <message>
        <source>Scripture Study</source>
        <translation>Изучение Писания</translation>
    </message>
    <message>
        <source>(verse text unavailable)</source>
        <translation>(текст стиха недоступен)</translation>
    </message>
    <message>
        <source>Cross-references from the Treasury of Scripture Knowledge by way of OpenBible.info, CC-BY</source>
        <translation>Параллельные места из Treasury of Scripture Knowledge через OpenBible.info, CC-BY</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>STUDY</source>
        <translation>ИЗУЧЕНИЕ</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>ПЕРЕВОДЫ</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ОНЛАЙН</translation>
    </message>
    <message>
        <source>CROSS-REFERENCES  (%1)</source>
        <translation>ПАРАЛЛЕЛЬНЫЕ МЕСТА  (%1)</translation>
    </message>
    <message>
        <source>Display %1 live</source>
        <translation>Показать %1 в эфире</translation>
    </message>
    <message>
        <source>No cross-references for this verse.</source>
        <translation>Для этого стиха нет параллельных мест.</translation>
    </message>
    <message>
        <source>Cross-reference data not available in this build.</source>
        <translation>В этой сборке нет данных о параллельных местах.</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>Нет в этом переводе</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Загрузка…</translation>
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
        <translation>Припев</translation>
    </message>
    <message>
        <source>Chorus %1</source>
        <translation>Припев %1</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Бридж</translation>
    </message>
    <message>
        <source>Bridge %1</source>
        <translation>Бридж %1</translation>
    </message>
    <message>
        <source>Pre-Chorus</source>
        <translation>Предприпев</translation>
    </message>
    <message>
        <source>Pre-Chorus %1</source>
        <translation>Предприпев %1</translation>
    </message>
    <message>
        <source>Post-Chorus</source>
        <translation>Постприпев</translation>
    </message>
    <message>
        <source>Post-Chorus %1</source>
        <translation>Постприпев %1</translation>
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
        <translation>Проигрыш</translation>
    </message>
    <message>
        <source>Interlude %1</source>
        <translation>Проигрыш %1</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Вступление</translation>
    </message>
    <message>
        <source>Intro %1</source>
        <translation>Вступление %1</translation>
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
        <translation>Концовка</translation>
    </message>
    <message>
        <source>Ending %1</source>
        <translation>Концовка %1</translation>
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
        <translation>Инструментал</translation>
    </message>
    <message>
        <source>Instrumental %1</source>
        <translation>Инструментал %1</translation>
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
        <translation>Выйдите и войдите снова, чтобы обновить учётную запись QIV.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the outline. Check your internet connection and try again.</source>
        <translation>Не удалось составить план. Проверьте интернет и попробуйте снова.</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make the outline right now. Try again in a moment.</source>
        <translation>Сервис QIV сейчас не может составить план. Попробуйте чуть позже.</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecorder</name>
    <message>
        <source>Couldn&apos;t create the recordings folder.</source>
        <translation>Не удалось создать папку записей.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the audio file.</source>
        <translation>Не удалось создать аудиофайл.</translation>
    </message>
    <message>
        <source>the audio file %1 could not be written completely.</source>
        <translation>аудиофайл %1 записан не полностью.</translation>
    </message>
    <message>
        <source>the session file %1.json could not be written.</source>
        <translation>файл сеанса %1.json не удалось записать.</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecordingController</name>
    <message>
        <source>Recording saved — see Past Recordings.</source>
        <translation>Запись сохранена — см. «Прошлые записи».</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the recording: %1</source>
        <translation>Не удалось сохранить запись: %1</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>Проповедь</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording: %1</source>
        <translation>Не удалось начать запись: %1</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>ЗАП</translation>
    </message>
    <message>
        <source>Start transcript-only recording. Right-click for options.</source>
        <translation>Начать запись только расшифровки. Правый щелчок — параметры.</translation>
    </message>
    <message>
        <source>Start sermon recording. Right-click for options.</source>
        <translation>Начать запись проповеди. Правый щелчок — параметры.</translation>
    </message>
    <message>
        <source>Recording sermon — click to stop.</source>
        <translation>Идёт запись проповеди — нажмите, чтобы остановить.</translation>
    </message>
    <message>
        <source>Recording transcript — click to stop.</source>
        <translation>Идёт запись расшифровки — нажмите, чтобы остановить.</translation>
    </message>
    <message>
        <source>Transcript only (no audio)</source>
        <translation>Только расшифровка (без звука)</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>Прошлые записи…</translation>
    </message>
</context>
<context>
    <name>qiv::SetlistSuggesterDialog</name>
    <message>
        <source>Suggest Setlist</source>
        <translation>Подобрать песни</translation>
    </message>
    <message>
        <source>SUGGEST SETLIST</source>
        <translation>ПОДОБРАТЬ ПЕСНИ</translation>
    </message>
    <message>
        <source>BRIEF</source>
        <translation>ЗАПРОС</translation>
    </message>
    <message>
        <source>From recent transcript</source>
        <translation>По недавней расшифровке</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Подобрать</translation>
    </message>
    <message>
        <source>Sermon scripture, a theme or a few keywords. QIV looks for them in your songs&apos; titles, tags and lyrics.</source>
        <translation>Место Писания из проповеди, тема или несколько ключевых слов. QIV ищет их в названиях, тегах и текстах ваших песен.</translation>
    </message>
    <message>
        <source>SUGGESTIONS</source>
        <translation>ПРЕДЛОЖЕНИЯ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>No suggestions yet — type a brief and tap Suggest.</source>
        <translation>Предложений пока нет — введите запрос и нажмите «Подобрать».</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Добавлено</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message numerus="yes">
        <source>%n suggestion(s)</source>
        <translation>
            <numerusform>%n подсказка</numerusform>
            <numerusform>%n подсказки</numerusform>
            <numerusform>%n подсказок</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SharedLibrarySync</name>
    <message>
        <source>The library could not be backed up, so nothing was replaced. Shared library sync stays off.</source>
        <translation>Не удалось сделать резервную копию библиотеки, поэтому ничего не заменено. Синхронизация общей библиотеки остаётся выключенной.</translation>
    </message>
    <message>
        <source>Offline — will sync when connected</source>
        <translation>Нет сети — синхронизируется при подключении</translation>
    </message>
    <message>
        <source>Waiting until the service ends</source>
        <translation>Ждём окончания служения</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Синхронизация…</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>Синхронизировано %1 мин назад</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Только что синхронизировано</translation>
    </message>
    <message>
        <source>Too large to share: %1</source>
        <translation>Слишком велико для синхронизации: %1</translation>
    </message>
    <message>
        <source>%1 change kept as a copy</source>
        <translation>Изменений сохранено как копии: %1</translation>
    </message>
    <message>
        <source>%1 (%2 copy)</source>
        <translation>%1 (копия %2)</translation>
    </message>
    <message>
        <source>Library sync finished. Brought in: %1 · Sent: %2</source>
        <translation>Синхронизация библиотеки завершена. Получено: %1 · Отправлено: %2</translation>
    </message>
    <message>
        <source>Library sync finished. Everything was already up to date.</source>
        <translation>Синхронизация библиотеки завершена. Всё уже было актуально.</translation>
    </message>
    <message numerus="yes">
        <source>%n changes kept as copies</source>
        <translation>
            <numerusform>Изменений сохранено как копии: %n</numerusform>
            <numerusform>Изменений сохранено как копии: %n</numerusform>
            <numerusform>Изменений сохранено как копии: %n</numerusform>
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
        <translation>Банка песен пока нет — добавьте запись в настройках распознавания и запустите распознавание, и шкала будет идти за дорожкой.</translation>
    </message>
    <message>
        <source>Inbox — %1</source>
        <translation>Входящие — %1</translation>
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
        <translation>ПЕСНИ</translation>
    </message>
    <message>
        <source>BIBLE</source>
        <translation>БИБЛИЯ</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>В ЭФИРЕ</translation>
    </message>
    <message>
        <source>Preparing speech model…</source>
        <translation>Подготовка модели речи…</translation>
    </message>
    <message>
        <source>QIV is loading its speech model so detection is ready when you start listening.</source>
        <translation>QIV загружает модель речи, чтобы распознавание было готово, когда вы начнёте слушать.</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>СЦЕНА</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>ПРАВКА</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>ВИДЫ</translation>
    </message>
    <message>
        <source>CUE PLAN</source>
        <translation>ПЛАН</translation>
    </message>
    <message>
        <source>ASK QIV</source>
        <translation>СПРОСИТЬ QIV</translation>
    </message>
    <message>
        <source>EDITORS</source>
        <translation>РЕДАКТОРЫ</translation>
    </message>
    <message>
        <source>Lower Thirds</source>
        <translation>Титры</translation>
    </message>
    <message>
        <source>Record Program is running. Click to open the stream panel.</source>
        <translation>Идёт «Записать программу». Нажмите, чтобы открыть панель трансляции.</translation>
    </message>
    <message>
        <source>Detection: HOLD — still listening, screens are yours</source>
        <translation>Распознавание: УДЕРЖАНИЕ — слушает, экраны в ваших руках</translation>
    </message>
    <message>
        <source>Detection: SUGGEST — it will only offer what it hears</source>
        <translation>Распознавание: ПРЕДЛАГАТЬ — будет только предлагать услышанное</translation>
    </message>
    <message>
        <source>Detection: FOLLOW — it will change the screens again</source>
        <translation>Распознавание: СЛЕДОВАТЬ — снова будет менять экраны</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>СТОП</translation>
    </message>
    <message>
        <source>Ask QIV — make slides, a song or a new look from a prompt</source>
        <translation>Спросить QIV — слайды, песня или новый вид по запросу</translation>
    </message>
    <message>
        <source>You&apos;re offline. Lyrics to slides (no AI) still works; everything else in Ask QIV needs the internet.</source>
        <translation>Нет интернета. «Текст в слайды (без ИИ)» работает; всему остальному в «Спросить QIV» нужен интернет.</translation>
    </message>
    <message>
        <source>STREAM</source>
        <translation>ТРАНСЛЯЦИЯ</translation>
    </message>
    <message>
        <source>Audio — %1: %2</source>
        <translation>Аудио — %1: %2</translation>
    </message>
    <message>
        <source>Couldn’t play “%1” — the audio file is missing or can’t be read.</source>
        <translation>Не удалось воспроизвести «%1» — аудиофайл отсутствует или не читается.</translation>
    </message>
    <message>
        <source>The front-of-house audio device isn’t connected — sound is playing on this PC’s default output.</source>
        <translation>Аудиоустройство зала не подключено — звук идёт на выход этого компьютера по умолчанию.</translation>
    </message>
    <message>
        <source>No sound output device — videos and audio play without sound. Sound comes back by itself when a device is connected.</source>
        <translation>Нет устройства вывода звука — видео и аудио играют без звука. Звук вернётся сам, когда устройство подключат.</translation>
    </message>
    <message>
        <source>Import Surtitle Script</source>
        <translation>Импорт сценария субтитров</translation>
    </message>
    <message>
        <source>Surtitle scripts (*.csv *.tsv *.txt)</source>
        <translation>Сценарии субтитров (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file.</source>
        <translation>Не удалось прочитать этот файл.</translation>
    </message>
    <message>
        <source>No surtitles found in that file.</source>
        <translation>В файле не найдено субтитров.</translation>
    </message>
    <message>
        <source>Turn on Output → Follow Slides by Voice to follow the actors.</source>
        <translation>Включите Вывод → Слайды за голосом, чтобы следовать за актёрами.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed, so %1 can&apos;t be rendered. Install it from libreoffice.org, then import the file again.</source>
        <translation>LibreOffice не установлен, поэтому %1 не отрисовать. Установите его с libreoffice.org и импортируйте файл снова.</translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>Не удалось отрисовать %1. Файл может быть повреждён или защищён паролем.</translation>
    </message>
    <message>
        <source>“%1” is in the Library as a presentation.</source>
        <translation>«%1» есть в библиотеке как презентация.</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install it from libreoffice.org to get the real slides.</source>
        <translation>LibreOffice не установлен — %1 импортирован только как текст. Установите его с libreoffice.org, чтобы получить настоящие слайды.</translation>
    </message>
    <message>
        <source>%1 is in your Library — added to the plan, not taken live.</source>
        <translation>%1 есть в вашей библиотеке — добавлено в план, но не выведено в эфир.</translation>
    </message>
    <message>
        <source>Sounds like %1. It isn&apos;t in your Library — import it from SongSelect under your CCLI licence.</source>
        <translation>Похоже на %1. Её нет в библиотеке — импортируйте её из SongSelect по вашей лицензии CCLI.</translation>
    </message>
    <message>
        <source>%1 is live.</source>
        <translation>%1 в эфире.</translation>
    </message>
    <message>
        <source>Cloud detection can’t be reached. QIV is detecting on this computer and tries the cloud again next time it opens.</source>
        <translation>Облачное распознавание недоступно. QIV распознаёт на этом компьютере и попробует облако снова при следующем запуске.</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo, so QIV switched to the faster model.</source>
        <translation>Этот компьютер не успевал с Large v3 Turbo, поэтому QIV перешёл на более быструю модель.</translation>
    </message>
    <message>
        <source>Detection microphone back — listening again</source>
        <translation>Микрофон распознавания вернулся — слушаем снова</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>Нажмите, чтобы остановить.</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>Движок: %1</translation>
    </message>
    <message>
        <source>Detection confidence</source>
        <translation>Уверенность распознавания</translation>
    </message>
    <message>
        <source>Your Library already has every hymn in the pack.</source>
        <translation>В вашей библиотеке уже есть все гимны из пакета.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>New Service</source>
        <translation>Новое служение</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>Новый пункт…</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>Новая песня…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>Новая презентация…</translation>
    </message>
    <message>
        <source>Ask QIV…</source>
        <translation>Спросить QIV…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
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
        <translation>Гимны в общественном достоянии</translation>
    </message>
    <message>
        <source>Surtitle Script…</source>
        <translation>Сценарий субтитров…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Presentation…</source>
        <translation>Презентация…</translation>
    </message>
    <message>
        <source>Current Service as QIV Playlist…</source>
        <translation>Текущее служение как плейлист QIV…</translation>
    </message>
    <message>
        <source>Back Up Library to Documents</source>
        <translation>Копия библиотеки в Документы</translation>
    </message>
    <message>
        <source>Show QIV Vavozarar Folder</source>
        <translation>Показать папку QIV Vavozarar</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>Для чего QIV</translation>
    </message>
    <message>
        <source>Extras Download…</source>
        <translation>Дополнительные загрузки…</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Command Palette</source>
        <translation>Палитра команд</translation>
    </message>
    <message>
        <source>Quick Screen…</source>
        <translation>Быстрый экран…</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>В&amp;ывод</translation>
    </message>
    <message>
        <source>Screen Setup…</source>
        <translation>Настройка экранов…</translation>
    </message>
    <message>
        <source>Venues…</source>
        <translation>Площадки…</translation>
    </message>
    <message>
        <source>Themes…</source>
        <translation>Темы…</translation>
    </message>
    <message>
        <source>Stage Layout…</source>
        <translation>Раскладка сцены…</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>Следующий слайд</translation>
    </message>
    <message>
        <source>Previous Slide</source>
        <translation>Предыдущий слайд</translation>
    </message>
    <message>
        <source>Toggle Blank</source>
        <translation>Затемнить / вернуть</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Clear Quick Screen</source>
        <translation>Убрать быстрый экран</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Убрать текст</translation>
    </message>
    <message>
        <source>Clear Media</source>
        <translation>Убрать медиа</translation>
    </message>
    <message>
        <source>Clear Lower Third</source>
        <translation>Убрать титр</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Убрать всё</translation>
    </message>
    <message>
        <source>Vavozarar View</source>
        <translation>Вид Vavozarar</translation>
    </message>
    <message>
        <source>Follow Slides by Voice</source>
        <translation>Слайды за голосом</translation>
    </message>
    <message>
        <source>Undo Ask QIV Insert</source>
        <translation>Отменить вставку «Спросить QIV»</translation>
    </message>
    <message>
        <source>Undo Scene</source>
        <translation>Отменить снимок</translation>
    </message>
    <message>
        <source>Stream…</source>
        <translation>Трансляция…</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Инструменты</translation>
    </message>
    <message>
        <source>Suggest Setlist…</source>
        <translation>Подобрать песни…</translation>
    </message>
    <message>
        <source>Preaching Manager…</source>
        <translation>Помощник проповеди…</translation>
    </message>
    <message>
        <source>Reading Plans…</source>
        <translation>Планы чтения…</translation>
    </message>
    <message>
        <source>Reference Scanner…</source>
        <translation>Сканер ссылок…</translation>
    </message>
    <message>
        <source>Translation Overlay…</source>
        <translation>Наложение перевода…</translation>
    </message>
    <message>
        <source>Stock Media…</source>
        <translation>Стоковые медиа…</translation>
    </message>
    <message>
        <source>&amp;Workspace</source>
        <translation>&amp;Рабочая область</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Сцена</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Песня</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Библия</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>Виды</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>План пунктов</translation>
    </message>
    <message>
        <source>Toggle Media Tray</source>
        <translation>Панель медиа</translation>
    </message>
    <message>
        <source>Toggle Right Panel</source>
        <translation>Правая панель</translation>
    </message>
    <message>
        <source>Toggle Scene Strip</source>
        <translation>Полоса снимков</translation>
    </message>
    <message>
        <source>Toggle Audience Screen</source>
        <translation>Экран зала</translation>
    </message>
    <message>
        <source>Toggle Stage Screen</source>
        <translation>Экран сцены</translation>
    </message>
    <message>
        <source>Start / Stop Remote Server</source>
        <translation>Запустить / остановить сервер пульта</translation>
    </message>
    <message>
        <source>Logo / Watermark…</source>
        <translation>Логотип / водяной знак…</translation>
    </message>
    <message>
        <source>&amp;Detection</source>
        <translation>Р&amp;аспознавание</translation>
    </message>
    <message>
        <source>Toggle Listening</source>
        <translation>Слушать / не слушать</translation>
    </message>
    <message>
        <source>Hold Detection</source>
        <translation>Пауза распознавания</translation>
    </message>
    <message>
        <source>Detection Follows Live</source>
        <translation>Распознавание ведёт эфир</translation>
    </message>
    <message>
        <source>Detection Suggests Only</source>
        <translation>Распознавание только предлагает</translation>
    </message>
    <message>
        <source>Undo Automatic Move</source>
        <translation>Отменить автоматический переход</translation>
    </message>
    <message>
        <source>Take Detection Suggestion Live</source>
        <translation>Показать предложение распознавания в эфире</translation>
    </message>
    <message>
        <source>Detection Settings…</source>
        <translation>Настройки распознавания…</translation>
    </message>
    <message>
        <source>Auto (songs + scripture)</source>
        <translation>Авто (песни + Писание)</translation>
    </message>
    <message>
        <source>Songs Only</source>
        <translation>Только песни</translation>
    </message>
    <message>
        <source>Bible Only</source>
        <translation>Только Библия</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>Отправлять данные об использовании</translation>
    </message>
    <message>
        <source>…including song titles</source>
        <translation>…включая названия песен</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>Выученные расшифровки…</translation>
    </message>
    <message>
        <source>&amp;Editors</source>
        <translation>Р&amp;едакторы</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>Редактор видов</translation>
    </message>
    <message>
        <source>Reflow</source>
        <translation>Переразбить</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>Аранжировки</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>Инспектор фона</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>Редактор сцены</translation>
    </message>
    <message>
        <source>Scripture Study</source>
        <translation>Изучение Писания</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>Прошлые записи…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>Справка QIV Vavozarar</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Reveal Whisper Model Folder</source>
        <translation>Показать папку моделей Whisper</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Проверить обновления…</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Что нового</translation>
    </message>
    <message>
        <source>Welcome Tour</source>
        <translation>Знакомство</translation>
    </message>
    <message>
        <source>Experimental Features…</source>
        <translation>Экспериментальные функции…</translation>
    </message>
    <message>
        <source>Add a song cue first to build an arrangement.</source>
        <translation>Сначала добавьте пункт-песню, чтобы составить аранжировку.</translation>
    </message>
    <message>
        <source>Go On Air</source>
        <translation>В эфир</translation>
    </message>
    <message>
        <source>%1 is not available in this build.</source>
        <translation>%1 недоступно в этой сборке.</translation>
    </message>
    <message>
        <source>Output closed</source>
        <translation>Вывод закрыт</translation>
    </message>
    <message>
        <source>Output (mirrored — 1 screen)</source>
        <translation>Вывод (зеркально — 1 экран)</translation>
    </message>
    <message>
        <source>Output on external display</source>
        <translation>Вывод на внешнем экране</translation>
    </message>
    <message>
        <source>Stage display closed</source>
        <translation>Экран сцены закрыт</translation>
    </message>
    <message>
        <source>Stage display shown</source>
        <translation>Экран сцены показан</translation>
    </message>
    <message>
        <source>NDI broadcast started</source>
        <translation>Вещание NDI начато</translation>
    </message>
    <message numerus="yes">
        <source>Remote: %1  ·  %n device(s)</source>
        <translation>
            <numerusform>Пульт: %1  ·  %n устройство</numerusform>
            <numerusform>Пульт: %1  ·  %n устройства</numerusform>
            <numerusform>Пульт: %1  ·  %n устройств</numerusform>
        </translation>
    </message>
    <message>
        <source>  ·  %1 waiting for approval</source>
        <translation>  ·  ждут одобрения: %1</translation>
    </message>
    <message>
        <source>Remote stopped</source>
        <translation>Пульт остановлен</translation>
    </message>
    <message>
        <source>Remote: %1</source>
        <translation>Пульт: %1</translation>
    </message>
    <message>
        <source>Remote: failed to bind :7001</source>
        <translation>Пульт: не удалось занять порт :7001</translation>
    </message>
    <message>
        <source>SCENE</source>
        <translation>СНИМОК</translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>Undo last scene (%1)</source>
        <translation>Отменить последний снимок (%1)</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>ДОБАВИТЬ</translation>
    </message>
    <message>
        <source>Capture the current output state (cue, look, blank, lanes) as a scene.</source>
        <translation>Сохранить текущее состояние вывода (пункт, вид, затемнение, линии) как снимок.</translation>
    </message>
    <message>
        <source>New service started.</source>
        <translation>Новое служение начато.</translation>
    </message>
    <message>
        <source>Export Presentation</source>
        <translation>Экспорт презентации</translation>
    </message>
    <message>
        <source>QIV Presentation (*.json)</source>
        <translation>Презентация QIV (*.json)</translation>
    </message>
    <message>
        <source>Export failed: could not write %1</source>
        <translation>Экспорт не удался: не удалось записать %1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n cue(s) to %1</source>
        <translation>
            <numerusform>Экспортирован %n пункт в %1</numerusform>
            <numerusform>Экспортировано %n пункта в %1</numerusform>
            <numerusform>Экспортировано %n пунктов в %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The running order is empty — add songs before exporting it.</source>
        <translation>Порядок служения пуст — добавьте песни, прежде чем экспортировать.</translation>
    </message>
    <message>
        <source>Export Service</source>
        <translation>Экспорт служения</translation>
    </message>
    <message>
        <source>QIV Playlist (*.qivPlaylist)</source>
        <translation>Плейлист QIV (*.qivPlaylist)</translation>
    </message>
    <message>
        <source>Couldn&apos;t export the service: %1</source>
        <translation>Не удалось экспортировать служение: %1</translation>
    </message>
    <message>
        <source>Exported the service to %1</source>
        <translation>Служение экспортировано в %1</translation>
    </message>
    <message>
        <source>Library backed up</source>
        <translation>Копия библиотеки сохранена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Показать в файловом менеджере</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>НЕТ ПЛОЩАДКИ</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>ПРОСТОЙ</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>Вкл./выкл. распознавание песен и Писания</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>МИКР. ОП.</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>ЗАП</translation>
    </message>
    <message>
        <source>Streaming live</source>
        <translation>Трансляция в эфире</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>Трансляция остановлена</translation>
    </message>
    <message>
        <source>Stream reconnecting — attempt %1 of %2, retrying in %3s</source>
        <translation>Трансляция переподключается — попытка %1 из %2, повтор через %3 с</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>СБОЙ</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed: %1 is saved up to %2.</source>
        <translation>Запись прервалась при последнем закрытии QIV: %1 сохранён до %2.</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed and nothing of %1 could be saved.</source>
        <translation>Запись прервалась при последнем закрытии QIV, и из %1 ничего не удалось сохранить.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>SAVING RECORDING</source>
        <translation>ЗАПИСЬ СОХРАНЯЕТСЯ</translation>
    </message>
    <message>
        <source>REC PROGRAM</source>
        <translation>ЗАП ПРОГРАММЫ</translation>
    </message>
    <message>
        <source>Couldn’t save the venues to %1. Your changes are kept until QIV closes; check the folder&apos;s permissions and space.</source>
        <translation>Не удалось сохранить площадки в %1. Изменения хранятся до закрытия QIV; проверьте права доступа к папке и место на диске.</translation>
    </message>
    <message>
        <source>Click to see it in the stream panel.</source>
        <translation>Нажмите, чтобы увидеть это на панели трансляции.</translation>
    </message>
    <message numerus="yes">
        <source>%n action(s) — right-click to rename or delete</source>
        <translation>
            <numerusform>%n действие — правый щелчок, чтобы переименовать или удалить</numerusform>
            <numerusform>%n действия — правый щелчок, чтобы переименовать или удалить</numerusform>
            <numerusform>%n действий — правый щелчок, чтобы переименовать или удалить</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the running order and start a new service?

%n cue(s) will be removed. Songs in your library are not affected.</source>
        <translation>
            <numerusform>Очистить порядок служения и начать новое служение?

Будет удалён %n пункт. Песни в библиотеке не затрагиваются.</numerusform>
            <numerusform>Очистить порядок служения и начать новое служение?

Будут удалены %n пункта. Песни в библиотеке не затрагиваются.</numerusform>
            <numerusform>Очистить порядок служения и начать новое служение?

Будут удалены %n пунктов. Песни в библиотеке не затрагиваются.</numerusform>
        </translation>
    </message>
    <message>
        <source>Theme Editor</source>
        <translation>Редактор тем</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>Раскладка сцены</translation>
    </message>
    <message>
        <source>Logo / Watermark</source>
        <translation>Логотип / водяной знак</translation>
    </message>
    <message>
        <source>Translation Overlay</source>
        <translation>Наложение перевода</translation>
    </message>
    <message>
        <source>Reading Plans</source>
        <translation>Планы чтения</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>Сканер ссылок</translation>
    </message>
    <message>
        <source>Stock Media</source>
        <translation>Стоковые медиа</translation>
    </message>
    <message>
        <source>REC STOPPED</source>
        <translation>ЗАП ОСТАНОВЛЕНА</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be written to the library and will be lost if QIV Vavozarar quits now: %1.</source>
        <translation>
            <numerusform>%n изменение не удалось записать в библиотеку, и оно пропадёт, если закрыть QIV Vavozarar сейчас: %1.</numerusform>
            <numerusform>%n изменения не удалось записать в библиотеку, и они пропадут, если закрыть QIV Vavozarar сейчас: %1.</numerusform>
            <numerusform>%n изменений не удалось записать в библиотеку, и они пропадут, если закрыть QIV Vavozarar сейчас: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit and Lose Them</source>
        <translation>Выйти и потерять их</translation>
    </message>
    <message>
        <source>Keep Running</source>
        <translation>Продолжить работу</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n surtitles.</source>
        <translation>
            <numerusform>Импортирован %n субтитр.</numerusform>
            <numerusform>Импортировано %n субтитра.</numerusform>
            <numerusform>Импортировано %n субтитров.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n public-domain hymns to your Library.</source>
        <translation>
            <numerusform>В библиотеку добавлен %n гимн из общественного достояния.</numerusform>
            <numerusform>В библиотеку добавлено %n гимна из общественного достояния.</numerusform>
            <numerusform>В библиотеку добавлено %n гимнов из общественного достояния.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideEditDialog</name>
    <message>
        <source>Edit Slide</source>
        <translation>Изменить слайд</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>Этот слайд — картинка. Картинка останется как есть; можно добавить заметки выступающего.</translation>
    </message>
    <message>
        <source>Only text slides are editable from this dialog.</source>
        <translation>В этом окне можно менять только текстовые слайды.</translation>
    </message>
    <message>
        <source>Section label (optional)</source>
        <translation>Название части (необязательно)</translation>
    </message>
    <message>
        <source>e.g. Verse 1</source>
        <translation>напр. Куплет 1</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>ЗАМЕТКИ ВЫСТУПАЮЩЕГО</translation>
    </message>
    <message>
        <source>Only you see these — in the presenter view, never on the audience screen.</source>
        <translation>Их видите только вы — в режиме докладчика, никогда на экране зала.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>qiv::SlideGridDialog</name>
    <message>
        <source>Slide Grid</source>
        <translation>Сетка слайдов</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Слайд %1</translation>
    </message>
    <message>
        <source>Click a slide to take it live.</source>
        <translation>Нажмите слайд, чтобы вывести его в эфир.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n слайд</numerusform>
            <numerusform>%n слайда</numerusform>
            <numerusform>%n слайдов</numerusform>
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
        <translation>Пункты</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Цитата</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Библия</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Картинка слева</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>Картинка целиком</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Объявление</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Текст песни</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Раздел</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Утверждение</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Приветствие</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>Пожертвования</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Цифры</translation>
    </message>
</context>
<context>
    <name>qiv::SlideRenderer</name>
    <message>
        <source>▶ VIDEO</source>
        <translation>▶ ВИДЕО</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>ИЗОБРАЖЕНИЕ</translation>
    </message>
</context>
<context>
    <name>qiv::SongBank</name>
    <message>
        <source>That file is not there any more.</source>
        <translation>Этого файла больше нет.</translation>
    </message>
    <message>
        <source>That file could not be decoded.</source>
        <translation>Этот файл не удалось декодировать.</translation>
    </message>
    <message>
        <source>QIV could not identify this file&apos;s audio format.</source>
        <translation>QIV не смог определить аудиоформат этого файла.</translation>
    </message>
    <message>
        <source>This file&apos;s audio is in a format this build does not handle.</source>
        <translation>Звук этого файла в формате, который эта сборка не поддерживает.</translation>
    </message>
    <message>
        <source>Decoding took too long and was stopped.</source>
        <translation>Декодирование шло слишком долго и было остановлено.</translation>
    </message>
    <message>
        <source>That file holds no audio QIV can read.</source>
        <translation>В этом файле нет звука, который QIV может прочитать.</translation>
    </message>
    <message>
        <source>%1 Only part of the audio was read, which is not enough to fingerprint reliably.</source>
        <translation>%1 Прочитана только часть звука — этого мало для надёжного отпечатка.</translation>
    </message>
    <message>
        <source>That recording is too short or too quiet to fingerprint.</source>
        <translation>Запись слишком короткая или тихая для отпечатка.</translation>
    </message>
    <message numerus="yes">
        <source>The Song Bank is full: it holds at most %n recordings. Remove one to add another.</source>
        <translation>
            <numerusform>Банк песен заполнен: в нём не больше %n записи. Удалите одну, чтобы добавить другую.</numerusform>
            <numerusform>Банк песен заполнен: в нём не больше %n записей. Удалите одну, чтобы добавить другую.</numerusform>
            <numerusform>Банк песен заполнен: в нём не больше %n записей. Удалите одну, чтобы добавить другую.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SongSelectImport</name>
    <message>
        <source>no lyrics in it</source>
        <translation>в нём нет текста песни</translation>
    </message>
</context>
<context>
    <name>qiv::SongSuggestionBanner</name>
    <message>
        <source>SONG HEARD</source>
        <translation>УСЛЫШАНА ПЕСНЯ</translation>
    </message>
    <message>
        <source>Find on SongSelect</source>
        <translation>Найти в SongSelect</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>qiv::SongWorkspace</name>
    <message>
        <source>Last slide</source>
        <translation>Последний слайд</translation>
    </message>
    <message>
        <source>First and last</source>
        <translation>Первый и последний</translation>
    </message>
    <message>
        <source>Every slide</source>
        <translation>Каждый слайд</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>First slide</source>
        <translation>Первый слайд</translation>
    </message>
    <message>
        <source>Take this slide live (adds the song to the plan)</source>
        <translation>Вывести этот слайд в эфир (песня добавится в план)</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>%n слайд</numerusform>
            <numerusform>%n слайда</numerusform>
            <numerusform>%n слайдов</numerusform>
        </translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Подписи:</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Номера</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Части</translation>
    </message>
    <message>
        <source>What each slide tile&apos;s caption shows</source>
        <translation>Что показывает подпись плитки слайда</translation>
    </message>
    <message>
        <source>Section names</source>
        <translation>Названия частей</translation>
    </message>
    <message>
        <source>Numbers only</source>
        <translation>Только номера</translation>
    </message>
    <message>
        <source>Credit:</source>
        <translation>Авторство:</translation>
    </message>
    <message>
        <source>Which slides show the song&apos;s CCLI credit (title, writers, ©, CCLI number)</source>
        <translation>На каких слайдах показываются данные CCLI песни (название, авторы, ©, номер CCLI)</translation>
    </message>
    <message>
        <source>Add to Plan</source>
        <translation>В план</translation>
    </message>
    <message>
        <source>Select a song from the Library</source>
        <translation>Выберите песню в библиотеке</translation>
    </message>
    <message>
        <source>Click a song in the left sidebar to preview its slides here, then Add to Plan.</source>
        <translation>Нажмите песню на левой панели, чтобы просмотреть здесь её слайды, затем «В план».</translation>
    </message>
</context>
<context>
    <name>qiv::SpeakerNotesBox</name>
    <message>
        <source>Add name banner…</source>
        <translation>Добавить плашку с именем…</translation>
    </message>
    <message>
        <source>Remove banner here</source>
        <translation>Убрать плашку здесь</translation>
    </message>
    <message>
        <source>Switch scene…</source>
        <translation>Сменить снимок…</translation>
    </message>
    <message>
        <source>No saved scenes yet.</source>
        <translation>Сохранённых снимков пока нет.</translation>
    </message>
    <message>
        <source>Lines in [square brackets] are instructions and never show on screen.</source>
        <translation>Строки в [квадратных скобках] — указания, на экране они не показываются.</translation>
    </message>
    <message>
        <source>SAVED BANNERS</source>
        <translation>СОХРАНЁННЫЕ ПЛАШКИ</translation>
    </message>
    <message>
        <source>No saved banners yet.</source>
        <translation>Сохранённых плашек пока нет.</translation>
    </message>
    <message>
        <source>NEW BANNER</source>
        <translation>НОВАЯ ПЛАШКА</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>Заголовок (необязательно)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставить</translation>
    </message>
</context>
<context>
    <name>qiv::SplashOverlay</name>
    <message>
        <source>the room speaks. the slides follow.</source>
        <translation>зал говорит. слайды следуют.</translation>
    </message>
    <message>
        <source>Jesus saith unto him, I am the way, the truth, and the life: no man cometh unto the Father, but by me.</source>
        <translation>Иисус сказал ему: Я есмь путь и истина и жизнь; никто не приходит к Отцу, как только через Меня.</translation>
    </message>
    <message>
        <source>John 14:6</source>
        <translation>Иоанна 14:6</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Запуск…</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayLayoutEditor</name>
    <message>
        <source>Stage Editor</source>
        <translation>Редактор сцены</translation>
    </message>
    <message>
        <source>STAGE EDITOR</source>
        <translation>РЕДАКТОР СЦЕНЫ</translation>
    </message>
    <message>
        <source>+ Text</source>
        <translation>+ Текст</translation>
    </message>
    <message>
        <source>+ Live</source>
        <translation>+ Эфир</translation>
    </message>
    <message>
        <source>+ Shape</source>
        <translation>+ Фигура</translation>
    </message>
    <message>
        <source>+ Image</source>
        <translation>+ Изображение</translation>
    </message>
    <message>
        <source>+ Video</source>
        <translation>+ Видео</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>В эфир</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>РАСКЛАДКИ</translation>
    </message>
    <message>
        <source>New layout — pick a preset or start blank</source>
        <translation>Новая раскладка — выберите пресет или начните с пустой</translation>
    </message>
    <message>
        <source>New from preset</source>
        <translation>Из пресета</translation>
    </message>
    <message>
        <source>Blank Layout</source>
        <translation>Пустая раскладка</translation>
    </message>
    <message>
        <source>Click a layout to edit it. Changes save as you go; Make Live puts it on the stage.</source>
        <translation>Нажмите раскладку, чтобы изменить её. Изменения сохраняются сразу; «В эфир» выводит её на сцену.</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>ИНСПЕКТОР</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 копия</translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation>Новая раскладка</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete %1 Layouts</source>
        <translation>Удалить раскладки: %1</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>В эфире</translation>
    </message>
    <message>
        <source>This layout is currently driving the stage display.</source>
        <translation>Эта раскладка сейчас управляет экраном сцены.</translation>
    </message>
    <message>
        <source>Push this layout to the live stage display.</source>
        <translation>Вывести эту раскладку на экран сцены в эфире.</translation>
    </message>
    <message>
        <source>Choose video</source>
        <translation>Выберите видео</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Выберите изображение</translation>
    </message>
    <message>
        <source>Video (*.mp4 *.mov *.m4v *.webm)</source>
        <translation>Видео (*.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</source>
        <translation>Изображения (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Current Slide</source>
        <translation>Текущий слайд</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>Следующий слайд</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>System Clock</source>
        <translation>Системные часы</translation>
    </message>
    <message>
        <source>Presentation Name</source>
        <translation>Название презентации</translation>
    </message>
    <message>
        <source>AI Confidence</source>
        <translation>Уверенность ИИ</translation>
    </message>
    <message>
        <source>Stage Message</source>
        <translation>Сообщение на сцену</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>Заметка оператора</translation>
    </message>
    <message>
        <source>Slide Count</source>
        <translation>Число слайдов</translation>
    </message>
    <message>
        <source>Playlist Position</source>
        <translation>Позиция в плейлисте</translation>
    </message>
    <message>
        <source>Scripture — Reference</source>
        <translation>Писание — ссылка</translation>
    </message>
    <message>
        <source>Scripture — Translation</source>
        <translation>Писание — перевод</translation>
    </message>
    <message>
        <source>Scripture — Verse Text</source>
        <translation>Писание — текст стиха</translation>
    </message>
    <message>
        <source>Next Scripture — Reference</source>
        <translation>Следующее Писание — ссылка</translation>
    </message>
    <message>
        <source>Next Scripture — Verse Text</source>
        <translation>Следующее Писание — текст стиха</translation>
    </message>
    <message>
        <source>Select a slot to edit</source>
        <translation>Выберите поле для правки</translation>
    </message>
    <message>
        <source>LIVE TEXT</source>
        <translation>ЖИВОЙ ТЕКСТ</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>ТЕКСТ</translation>
    </message>
    <message>
        <source>OBJECT</source>
        <translation>ОБЪЕКТ</translation>
    </message>
    <message>
        <source>Teleprompter — scrolls as the speaker talks</source>
        <translation>Суфлёр — прокручивается, пока говорит выступающий</translation>
    </message>
    <message>
        <source>Mirror for teleprompter glass</source>
        <translation>Зеркально для стекла суфлёра</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Цвет заливки</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>ЗАЛИВКА</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>ИСТОЧНИК</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Выбрать файл…</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>Выбрать: %1</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>РАЗМЕР</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>ЦВЕТ</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Жирный</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>ВЫРАВН.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>Текст вверх или вниз</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>Текст вверх</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>Текст вниз</translation>
    </message>
    <message>
        <source>Text down keeps long verses inside the box instead of cutting them off.</source>
        <translation>«Текст вниз» удерживает длинные стихи внутри рамки, а не обрезает их.</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Масштабирование</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>НЕПРОЗРАЧНОСТЬ</translation>
    </message>
    <message>
        <source>FRAME (1920×1080)</source>
        <translation>КАДР (1920×1080)</translation>
    </message>
    <message>
        <source>Delete slot</source>
        <translation>Удалить поле</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayWindow</name>
    <message>
        <source>QIV Stage Display</source>
        <translation>Экран сцены QIV</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>Слайд %1 из %2</translation>
    </message>
    <message>
        <source>Cue %1 of %2</source>
        <translation>Пункт %1 из %2</translation>
    </message>
</context>
<context>
    <name>qiv::StageEditorDialog</name>
    <message>
        <source>Current Slide</source>
        <translation>Текущий слайд</translation>
    </message>
    <message>
        <source>Next Cue</source>
        <translation>Следующий пункт</translation>
    </message>
    <message>
        <source>Cue Title</source>
        <translation>Название пункта</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Фигура</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>Редактор сцены</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Отменить (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Повторить (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>В эфир</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>РАСКЛАДКИ</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>ОБЪЕКТЫ</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>ИНСПЕКТОР</translation>
    </message>
    <message>
        <source>Live ✓</source>
        <translation>В эфире ✓</translation>
    </message>
    <message>
        <source>Select an object to edit, or add one from the sidebar.</source>
        <translation>Выберите объект для правки или добавьте его на боковой панели.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>ТЕКСТ</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>РАЗМЕР</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>ЦВЕТ</translation>
    </message>
    <message>
        <source>Object Color</source>
        <translation>Цвет объекта</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>ПОЛОЖЕНИЕ</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Удалить объект</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutCanvas</name>
    <message>
        <source>Good evening everyone, and thank you for coming out tonight.

Our first speaker has spent twenty years studying the deep ocean floor.</source>
        <translation>Добрый вечер всем, спасибо, что пришли сегодня.

Наш первый докладчик двадцать лет изучает дно океана.</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutEditor</name>
    <message>
        <source>STAGE LAYOUT</source>
        <translation>РАСКЛАДКА СЦЕНЫ</translation>
    </message>
    <message>
        <source>Initialize room model</source>
        <translation>Создать модель зала</translation>
    </message>
    <message>
        <source>Add zone</source>
        <translation>Добавить зону</translation>
    </message>
    <message>
        <source>Add speaker</source>
        <translation>Добавить колонку</translation>
    </message>
    <message>
        <source>Remove zone</source>
        <translation>Удалить зону</translation>
    </message>
    <message>
        <source>Zone name</source>
        <translation>Название зоны</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Тембр</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Ровно</translation>
    </message>
    <message>
        <source>Set every tone control back to flat</source>
        <translation>Вернуть все регуляторы тембра в ровное положение</translation>
    </message>
    <message>
        <source>Low cut</source>
        <translation>Срез низов</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Низкие</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Средние</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Высокие</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Зона %1</translation>
    </message>
    <message>
        <source>No room model — click Initialize to start.</source>
        <translation>Нет модели зала — нажмите «Создать», чтобы начать.</translation>
    </message>
    <message>
        <source>auto %1 ms</source>
        <translation>авто %1 мс</translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>%n зона</numerusform>
            <numerusform>%n зоны</numerusform>
            <numerusform>%n зон</numerusform>
        </translation>
    </message>
    <message>
        <source>Listener position — drag to relocate</source>
        <translation>Позиция слушателя — перетащите, чтобы переместить</translation>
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
        <translation>КОНЕЦ ЗАЛА</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutPresets</name>
    <message>
        <source>NEXT</source>
        <translation>ДАЛЕЕ</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>СЦЕНА</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>СЕЙЧАС</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutRenderer</name>
    <message>
        <source>Sunday Service</source>
        <translation>Воскресное служение</translation>
    </message>
    <message>
        <source>(operator note)</source>
        <translation>(заметка оператора)</translation>
    </message>
    <message>
        <source>Slide 1 of 3</source>
        <translation>Слайд 1 из 3</translation>
    </message>
    <message>
        <source>Song 1 of 2</source>
        <translation>Песня 1 из 2</translation>
    </message>
</context>
<context>
    <name>qiv::StageWorkspace</name>
    <message>
        <source>▶ Video</source>
        <translation>▶ Видео</translation>
    </message>
    <message>
        <source>🖼 Image</source>
        <translation>🖼 Изображение</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>В эфире нет пункта</translation>
    </message>
    <message>
        <source>Pick a cue from the sidebar, or sing — auto-detection will jump here.</source>
        <translation>Выберите пункт на боковой панели или пойте — автораспознавание перейдёт сюда.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>ДАЛЕЕ</translation>
    </message>
</context>
<context>
    <name>qiv::StockMediaClient</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Сервер не ответил вовремя.</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2</source>
        <translation>Сервер ответил HTTP %1 %2</translation>
    </message>
    <message>
        <source>No Pixabay API key configured.</source>
        <translation>Ключ API Pixabay не задан.</translation>
    </message>
    <message>
        <source>The search answer was too large.</source>
        <translation>Ответ поиска слишком большой.</translation>
    </message>
    <message>
        <source>The stock media service sent an answer that could not be read.</source>
        <translation>Сервис стоковых медиа прислал ответ, который не удалось прочитать.</translation>
    </message>
    <message>
        <source>Empty download URL.</source>
        <translation>Пустой адрес загрузки.</translation>
    </message>
    <message>
        <source>Only https addresses are downloaded.</source>
        <translation>Скачиваются только адреса https.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Не удаётся записать %1</translation>
    </message>
    <message>
        <source>The download ended early.</source>
        <translation>Загрузка оборвалась.</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Фоны</translation>
    </message>
    <message>
        <source>Worship</source>
        <translation>Прославление</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Природа</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>Абстракция</translation>
    </message>
</context>
<context>
    <name>qiv::Store</name>
    <message>
        <source>The library&apos;s lock file could not be created; changes are not being saved.</source>
        <translation>Не удалось создать файл блокировки библиотеки; изменения не сохраняются.</translation>
    </message>
    <message>
        <source>Another copy of QIV Vavozarar is using this library; changes made here are not saved.</source>
        <translation>Эту библиотеку использует другая копия QIV Vavozarar; изменения, сделанные здесь, не сохраняются.</translation>
    </message>
    <message>
        <source>A backup was restored; changes are not saved until QIV Vavozarar is restarted.</source>
        <translation>Восстановлена резервная копия; изменения не сохраняются до перезапуска QIV Vavozarar.</translation>
    </message>
    <message>
        <source>The library is not open; changes are not being saved.</source>
        <translation>Библиотека не открыта; изменения не сохраняются.</translation>
    </message>
    <message>
        <source>The library is set aside; changes are not being saved.</source>
        <translation>Библиотека отложена; изменения не сохраняются.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held could not be read back; a copy of it is kept at %1.</source>
        <translation>Журнал библиотеки был повреждён, поэтому последние сохранения из него не удалось прочитать; его копия хранится в %1.</translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held (of %1) could not be read back; a copy of it is kept at %2.</source>
        <translation>Журнал библиотеки был повреждён, поэтому последние сохранения из него (для %1) не удалось прочитать; его копия хранится в %2.</translation>
    </message>
    <message>
        <source>The disk that holds the library is full (%1)</source>
        <translation>Диск с библиотекой заполнен (%1)</translation>
    </message>
    <message>
        <source>The library file cannot be written (%1)</source>
        <translation>Файл библиотеки недоступен для записи (%1)</translation>
    </message>
    <message>
        <source>The library&apos;s folder %1 cannot be written, so changes are not being saved.</source>
        <translation>В папку библиотеки %1 нельзя записывать, поэтому изменения не сохраняются.</translation>
    </message>
    <message>
        <source>the running order</source>
        <translation>порядок служения</translation>
    </message>
    <message>
        <source>the plans</source>
        <translation>планы</translation>
    </message>
    <message>
        <source>the media library</source>
        <translation>медиа-библиотека</translation>
    </message>
    <message>
        <source>the themes</source>
        <translation>темы</translation>
    </message>
    <message>
        <source>the looks</source>
        <translation>виды</translation>
    </message>
    <message>
        <source>the stage layouts</source>
        <translation>макеты сцены</translation>
    </message>
    <message>
        <source>the screens and outputs</source>
        <translation>экраны и выводы</translation>
    </message>
    <message>
        <source>the lower thirds</source>
        <translation>титры</translation>
    </message>
    <message>
        <source>the scene groups</source>
        <translation>группы снимков</translation>
    </message>
    <message>
        <source>the notes</source>
        <translation>заметки</translation>
    </message>
    <message>
        <source>other settings</source>
        <translation>другие настройки</translation>
    </message>
    <message>
        <source>The last saves before QIV Vavozarar stopped did not reach the library: %1 are not in it as they were last saved. A copy of the journal that held them is kept at %2.</source>
        <translation>Последние сохранения перед тем, как QIV Vavozarar остановилась, не попали в библиотеку: %1 в ней не такие, какими были сохранены в последний раз. Копия журнала, где они были, хранится в %2.</translation>
    </message>
    <message>
        <source>The library&apos;s journal index %1 can no longer be written, so the last change waits to be saved; the library goes on without that file.</source>
        <translation>Индекс журнала библиотеки %1 больше нельзя записывать, поэтому последнее изменение ждёт сохранения; библиотека работает дальше без этого файла.</translation>
    </message>
    <message>
        <source>Changes could not be written to the library (%1)</source>
        <translation>Изменения не удалось записать в библиотеку (%1)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioEncodingSection</name>
    <message>
        <source>Stream audio</source>
        <translation>Звук трансляции</translation>
    </message>
    <message>
        <source>AAC bitrate</source>
        <translation>Битрейт AAC</translation>
    </message>
    <message>
        <source>%1 kb/s</source>
        <translation>%1 кбит/с</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Частота дискретизации</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 кГц</translation>
    </message>
    <message>
        <source>128 kb/s at 48 kHz suits YouTube and Facebook; 160–320 kb/s for music-heavy services. Applies from the next Go Live.</source>
        <translation>128 кбит/с при 48 кГц подходят для YouTube и Facebook; 160–320 кбит/с — для служений с большим количеством музыки. Действует со следующего выхода в эфир.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioSection</name>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 дБ</translation>
    </message>
    <message>
        <source>%1 (mono, both sides)</source>
        <translation>%1 (моно, обе стороны)</translation>
    </message>
    <message>
        <source>%1–%2 (stereo)</source>
        <translation>%1–%2 (стерео)</translation>
    </message>
    <message>
        <source>What goes out</source>
        <translation>Что уходит</translation>
    </message>
    <message>
        <source>QIV’s sound</source>
        <translation>Звук QIV</translation>
    </message>
    <message>
        <source>QIV’s sound level</source>
        <translation>Уровень звука QIV</translation>
    </message>
    <message>
        <source>Videos, countdowns and audio cues — what QIV plays to the room.</source>
        <translation>Видео, обратные отсчёты и аудиопункты — то, что QIV играет в зал.</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Уровень входа</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Mic, audio interface, mixer, or loopback (a monitor of an output) mixed into the stream. Defaults to the system input.</source>
        <translation>Микрофон, аудиоинтерфейс, пульт или петля (прослушивание выхода), подмешиваемые в трансляцию. По умолчанию — системный вход.</translation>
    </message>
    <message>
        <source>Sync offset</source>
        <translation>Сдвиг синхронизации</translation>
    </message>
    <message>
        <source>Sync offset in milliseconds</source>
        <translation>Сдвиг синхронизации в миллисекундах</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Lines the sound up with the picture. Above zero delays the sound (a camera that runs late); below zero brings it earlier.</source>
        <translation>Выравнивает звук с картинкой. Больше нуля — звук задерживается (камера отстаёт); меньше нуля — звук идёт раньше.</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Вых.</translation>
    </message>
    <message>
        <source>No input — QIV’s sound only</source>
        <translation>Без входа — только звук QIV</translation>
    </message>
    <message>
        <source>System default input</source>
        <translation>Системный вход по умолчанию</translation>
    </message>
    <message>
        <source>Muted — click to unmute</source>
        <translation>Без звука — нажмите, чтобы включить</translation>
    </message>
    <message>
        <source>Unmute stream sound</source>
        <translation>Включить звук трансляции</translation>
    </message>
    <message>
        <source>Mute stream sound</source>
        <translation>Выключить звук трансляции</translation>
    </message>
    <message>
        <source>This input is a loopback of the device QIV plays out of, so it already carries QIV’s sound. QIV’s sound is left out of the mix to avoid an echo.</source>
        <translation>Этот вход — петля устройства, на которое играет QIV, поэтому в нём уже есть звук QIV. Звук QIV исключён из микса, чтобы не было эха.</translation>
    </message>
    <message>
        <source>A loopback input often carries QIV’s sound already. If the stream hears it twice, turn QIV’s sound off.</source>
        <translation>В петлевом входе часто уже есть звук QIV. Если в трансляции он слышен дважды, выключите звук QIV.</translation>
    </message>
    <message>
        <source>This input is on the same device QIV plays out of. If it picks up QIV’s output, turn QIV’s sound off to avoid an echo.</source>
        <translation>Этот вход на том же устройстве, на которое играет QIV. Если он ловит выход QIV, выключите звук QIV, чтобы не было эха.</translation>
    </message>
    <message>
        <source>%1 s of the input&apos;s sound was dropped: it arrives in blocks larger than QIV can hold.</source>
        <translation>%1 с звука входа потеряно: он приходит блоками больше, чем может вместить QIV.</translation>
    </message>
    <message>
        <source>“%1” is not connected. The program sound carries no input until it is back.</source>
        <translation>«%1» не подключён. Пока он не вернётся, в звуке программы нет входа.</translation>
    </message>
    <message>
        <source>“%1” is not connected. The system default input, “%2”, is used until it is back.</source>
        <translation>«%1» не подключён. Пока он не вернётся, используется системный вход по умолчанию — «%2».</translation>
    </message>
</context>
<context>
    <name>qiv::StreamCaptionsSection</name>
    <message>
        <source>Captions</source>
        <translation>Субтитры</translation>
    </message>
    <message>
        <source>On the stream</source>
        <translation>В трансляции</translation>
    </message>
    <message>
        <source>Captions on the stream</source>
        <translation>Субтитры в трансляции</translation>
    </message>
    <message>
        <source>Burned in</source>
        <translation>Вшитые</translation>
    </message>
    <message>
        <source>Closed captions</source>
        <translation>Скрытые субтитры</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Live captions are not set to reach the stream. Turn them on in Settings › Live captions (“Stream and recording only” or “Screens and stream”).</source>
        <translation>Живые субтитры не направлены в трансляцию. Включите их в Настройки › Живые субтитры («Только трансляция и запись» или «Экраны и трансляция»).</translation>
    </message>
    <message>
        <source>Sent as CEA-608 closed captions inside the video: viewers switch them on with the CC button. On YouTube, set Closed captions to “Embedded 608/708” in Live Control Room. Latin-script languages only.</source>
        <translation>Передаются как скрытые субтитры CEA-608 внутри видео: зрители включают их кнопкой CC. На YouTube в Live Control Room выберите для скрытых субтитров «Embedded 608/708». Только языки с латиницей.</translation>
    </message>
    <message>
        <source>The stream carries no captions; the screens still show them if Settings says so.</source>
        <translation>В трансляции нет субтитров; экраны всё равно показывают их, если так указано в настройках.</translation>
    </message>
    <message>
        <source>Drawn into the picture: every viewer sees them, and so do the recording and video feeds.</source>
        <translation>Вписаны в картинку: их видит каждый зритель, а также запись и видеопотоки.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamChaptersSection</name>
    <message>
        <source>Chapters</source>
        <translation>Главы</translation>
    </message>
    <message>
        <source>Every cue that goes live while streaming becomes a chapter. After the stream, copy them into the YouTube video’s description.</source>
        <translation>Каждый пункт, вышедший в эфир во время трансляции, становится главой. После трансляции скопируйте их в описание видео на YouTube.</translation>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>%1 wants to: %2</source>
        <translation>%1 хочет: %2</translation>
    </message>
    <message>
        <source>Nothing happens until you choose.</source>
        <translation>Ничего не произойдёт, пока вы не выберете.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не сейчас</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlHost</name>
    <message>
        <source>the last stream is still ending.</source>
        <translation>предыдущая трансляция ещё завершается.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamController</name>
    <message>
        <source>No stream destination set.</source>
        <translation>Направление трансляции не задано.</translation>
    </message>
    <message>
        <source>This build has no streaming encoder (QIV_WITH_FFMPEG is off).</source>
        <translation>В этой сборке нет кодировщика для трансляции (QIV_WITH_FFMPEG выключен).</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with software AV1 (SVT-AV1) at %1p and %2 fps. Choose the resolution again in the Stream panel to check it, stream at %3p, or pick a graphics card&apos;s encoder.</source>
        <translation>Этот компьютер не успевал с программным AV1 (SVT-AV1) при %1p и %2 к/с. Выберите разрешение снова в панели трансляции, чтобы проверить, транслируйте в %3p или выберите кодировщик видеокарты.</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with %1p at %2 fps. Choose the resolution again in the Stream panel to check it, or stream at 1080p.</source>
        <translation>Этот компьютер не успевал с %1p при %2 к/с. Выберите разрешение снова в панели трансляции, чтобы проверить, или транслируйте в 1080p.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the stream destination.</source>
        <translation>Не удалось открыть направление трансляции.</translation>
    </message>
    <message>
        <source>Couldn&apos;t start the stream. %1</source>
        <translation>Не удалось начать трансляцию. %1</translation>
    </message>
    <message>
        <source>Stream pump did not stop cleanly; left running to avoid a crash.</source>
        <translation>Насос трансляции не остановился чисто; оставлен работать, чтобы избежать сбоя.</translation>
    </message>
    <message>
        <source>Stream connection lost — reconnecting…</source>
        <translation>Связь трансляции потеряна — переподключение…</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>переподключение прекращено</translation>
    </message>
    <message>
        <source>Couldn&apos;t open capture device: %1</source>
        <translation>Не удалось открыть устройство захвата: %1</translation>
    </message>
    <message numerus="yes">
        <source>Stream reconnect gave up after %n attempts.</source>
        <translation>
            <numerusform>Трансляция перестала переподключаться после %n попытки.</numerusform>
            <numerusform>Трансляция перестала переподключаться после %n попыток.</numerusform>
            <numerusform>Трансляция перестала переподключаться после %n попыток.</numerusform>
        </translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound carries no input until it is back.</source>
        <translation>Звуковой вход «%1» не подключён — пока он не вернётся, в звуке программы нет входа.</translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound uses the system default input, “%2”, until it is back.</source>
        <translation>Звуковой вход «%1» не подключён — пока он не вернётся, звук программы берёт системный вход по умолчанию, «%2».</translation>
    </message>
    <message>
        <source>The sound input “%1” is back in the program sound.</source>
        <translation>Звуковой вход «%1» снова в звуке программы.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationEntry</name>
    <message>
        <source>An SRT address needs a host and a port, for example srt://203.0.113.10:9000.</source>
        <translation>Адресу SRT нужны хост и порт, например srt://203.0.113.10:9000.</translation>
    </message>
    <message>
        <source>An SRT passphrase is 10 to 79 characters.</source>
        <translation>Парольная фраза SRT — от 10 до 79 символов.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationExtras</name>
    <message>
        <source>Backup URL</source>
        <translation>Резервный адрес</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Использовать</translation>
    </message>
    <message>
        <source>Fill in this platform&apos;s backup server. It takes the same stream key.</source>
        <translation>Укажите резервный сервер этой платформы. Ключ трансляции тот же.</translation>
    </message>
    <message>
        <source>The stream key was taken out of the address: QIV adds the key to the backup server itself.</source>
        <translation>Ключ трансляции убран из адреса: QIV сам добавит ключ к резервному серверу.</translation>
    </message>
    <message>
        <source>Switch to it if the main server fails</source>
        <translation>Переключаться, если основной сервер отказал</translation>
    </message>
    <message>
        <source>Send to both at once</source>
        <translation>Отправлять на оба сразу</translation>
    </message>
    <message>
        <source>Test destination (unlisted or private key)</source>
        <translation>Тестовое направление (закрытый или приватный ключ)</translation>
    </message>
    <message>
        <source>Test mode streams only to test destinations; Go Live never does.</source>
        <translation>Тестовый режим транслирует только на тестовые направления; «В эфир» — никогда.</translation>
    </message>
    <message>
        <source>Backup server URL</source>
        <translation>Адрес резервного сервера</translation>
    </message>
    <message>
        <source>The platform&apos;s redundant mode: two connections, twice the upload. It plays the main one and switches by itself.</source>
        <translation>Режим резервирования платформы: два соединения, вдвое больше отдачи. Платформа показывает основное и сама переключается.</translation>
    </message>
    <message>
        <source>Same stream key. QIV moves to the backup when the main server can&apos;t be reached, and stays there while it works.</source>
        <translation>Тот же ключ трансляции. QIV переходит на резерв, когда основной сервер недоступен, и остаётся там, пока он работает.</translation>
    </message>
    <message>
        <source>That is not a server address, so it was not kept: a backup server starts with rtmp:// or rtmps:// and its name. A stream key goes in the key field.</source>
        <translation>Это не адрес сервера, поэтому он не сохранён: адрес резервного сервера начинается с rtmp:// или rtmps:// и его имени. Ключ трансляции вводится в поле ключа.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationOutputRow</name>
    <message>
        <source>Output</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>Output for this destination</source>
        <translation>Вывод для этого направления</translation>
    </message>
    <message>
        <source>Give this destination its own size, bitrate or codec — Facebook at 1080p beside YouTube in 4K. A different output is a second encode.</source>
        <translation>Дайте этому направлению свой размер, битрейт или кодек — Facebook в 1080p рядом с YouTube в 4K. Другой выход — это второе кодирование.</translation>
    </message>
    <message>
        <source>Same as the stream</source>
        <translation>Как у трансляции</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Битрейт</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Кодек</translation>
    </message>
    <message>
        <source>Use the stream&apos;s settings</source>
        <translation>Использовать настройки трансляции</translation>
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
        <translation>Обратный отсчёт</translation>
    </message>
    <message>
        <source>No countdown</source>
        <translation>Без отсчёта</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>Also in the room</source>
        <translation>Также в зале</translation>
    </message>
    <message>
        <source>Show it on the audience screens too, not only the stream.</source>
        <translation>Показывать и на экранах зала, а не только в трансляции.</translation>
    </message>
    <message>
        <source>Your own words (optional)</source>
        <translation>Свои слова (необязательно)</translation>
    </message>
    <message>
        <source>Holding screen words</source>
        <translation>Слова заставки</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Убрать</translation>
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
        <translation>−16 (подкасты, Apple)</translation>
    </message>
    <message>
        <source>−23 (EBU R128)</source>
        <translation>−23 (EBU R128)</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Short-term</source>
        <translation>Кратковременная</translation>
    </message>
    <message>
        <source>Integrated</source>
        <translation>Интегральная</translation>
    </message>
    <message>
        <source>True peak</source>
        <translation>Истинный пик</translation>
    </message>
    <message>
        <source>Levelling</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Цель</translation>
    </message>
    <message>
        <source>Loudness target</source>
        <translation>Целевая громкость</translation>
    </message>
    <message>
        <source>−14 LUFS · YouTube, Facebook</source>
        <translation>−14 LUFS · YouTube, Facebook</translation>
    </message>
    <message>
        <source>−16 LUFS · podcasts, Apple</source>
        <translation>−16 LUFS · подкасты, Apple</translation>
    </message>
    <message>
        <source>−23 LUFS · broadcast (EBU R128)</source>
        <translation>−23 LUFS · вещание (EBU R128)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Reset the loudness reading</source>
        <translation>Сбросить измерение громкости</translation>
    </message>
    <message>
        <source>Level automatically to the target</source>
        <translation>Автоматически выравнивать до цели</translation>
    </message>
    <message>
        <source>Rides the stream’s overall level slowly toward the target — never inside a sentence or a song — with a limiter that keeps peaks under −1 dBTP. Integrated loudness counts from Go Live.</source>
        <translation>Плавно ведёт общий уровень трансляции к цели — никогда посреди фразы или песни — с лимитером, держащим пики ниже −1 dBTP. Интегральная громкость считается с момента выхода в эфир.</translation>
    </message>
    <message>
        <source>LUFS · target %1</source>
        <translation>LUFS · цель %1</translation>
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
        <translation>Тестовый режим: репетиция. Эту трансляцию получают только тестовые направления (или никто).</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation>Зрители видят всё на столько секунд позже.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelDialog</name>
    <message>
        <source>Stream</source>
        <translation>Трансляция</translation>
    </message>
    <message>
        <source>STREAM</source>
        <translation>ТРАНСЛЯЦИЯ</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation>Зрители видят всё на столько секунд позже.</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>ТЕСТ</translation>
    </message>
    <message>
        <source>Test mode: a rehearsal. Only test destinations (or nowhere) receive this stream.</source>
        <translation>Тестовый режим: репетиция. Эту трансляцию получают только тестовые направления (или никто).</translation>
    </message>
    <message>
        <source>Go live</source>
        <translation>В эфир</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Закрыть (Esc)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Clear this message here and in the main window.</source>
        <translation>Убрать это сообщение здесь и в главном окне.</translation>
    </message>
    <message>
        <source>Stream sections</source>
        <translation>Разделы трансляции</translation>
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
        <translation>Низкая задержка (WHIP)</translation>
    </message>
    <message>
        <source>For sub-second platforms: add a destination with an https:// address on the Destinations page. Its key is the bearer token.</source>
        <translation>Для платформ с задержкой меньше секунды: добавьте направление с адресом https:// на странице «Направления». Его ключ — токен Bearer.</translation>
    </message>
    <message>
        <source>+ Add destination</source>
        <translation>+ Добавить направление</translation>
    </message>
    <message>
        <source>Stream to several places at once. QIV encodes the picture once; each destination needs its own share of your upload.</source>
        <translation>Транслируйте сразу в несколько мест. QIV кодирует картинку один раз; каждому направлению нужна своя доля вашей отдачи.</translation>
    </message>
    <message>
        <source>Stream to %1</source>
        <translation>Трансляция на %1</translation>
    </message>
    <message>
        <source>%1 — only used in Test mode</source>
        <translation>%1 — только в тестовом режиме</translation>
    </message>
    <message>
        <source>ON BACKUP</source>
        <translation>НА РЕЗЕРВЕ</translation>
    </message>
    <message>
        <source>BACKUP READY</source>
        <translation>РЕЗЕРВ ГОТОВ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Изменить %1</translation>
    </message>
    <message>
        <source>Stop the stream to change a destination.</source>
        <translation>Остановите трансляцию, чтобы изменить направление.</translation>
    </message>
    <message>
        <source>Change this destination&apos;s server, key, backup and output.</source>
        <translation>Изменить сервер, ключ, резерв и вывод этого направления.</translation>
    </message>
    <message>
        <source>Backup server: %1</source>
        <translation>Резервный сервер: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Remove this destination</source>
        <translation>Удалить это направление</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>Адрес сервера</translation>
    </message>
    <message>
        <source>Stream ID (optional)</source>
        <translation>Stream ID (необязательно)</translation>
    </message>
    <message>
        <source>Stream ID</source>
        <translation>Stream ID</translation>
    </message>
    <message>
        <source>Bearer token (optional)</source>
        <translation>Токен Bearer (необязательно)</translation>
    </message>
    <message>
        <source>Bearer token</source>
        <translation>Токен Bearer</translation>
    </message>
    <message>
        <source>stream key</source>
        <translation>ключ трансляции</translation>
    </message>
    <message>
        <source>Stream Key</source>
        <translation>Ключ трансляции</translation>
    </message>
    <message>
        <source>Passphrase (optional)</source>
        <translation>Парольная фраза (необязательно)</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Парольная фраза</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>SRT latency in milliseconds</source>
        <translation>Задержка SRT в миллисекундах</translation>
    </message>
    <message>
        <source>Cut now (%1 s)</source>
        <translation>Оборвать сейчас (%1 с)</translation>
    </message>
    <message>
        <source>Stop every destination, the vertical stream included.</source>
        <translation>Остановить все направления, включая вертикальную трансляцию.</translation>
    </message>
    <message>
        <source>Stop stream</source>
        <translation>Остановить трансляцию</translation>
    </message>
    <message>
        <source>Go live (test)</source>
        <translation>В эфир (тест)</translation>
    </message>
    <message>
        <source>Start streaming to every destination that is on.</source>
        <translation>Начать трансляцию на все включённые направления.</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>Завершение через %1 с: задержанные кадры ещё уходят.</translation>
    </message>
    <message>
        <source>This PC is making about %1 of the %2 frames a second. It can do %3p at %4 fps reliably — switch?</source>
        <translation>Этот компьютер делает около %1 из %2 кадров в секунду. Надёжно он может %3p при %4 к/с — переключить?</translation>
    </message>
    <message>
        <source>Switch to %1 fps</source>
        <translation>Переключить на %1 к/с</translation>
    </message>
    <message>
        <source>The stream carries on at %1 fps without disconnecting. Nothing changes unless you click.</source>
        <translation>Трансляция продолжится при %1 к/с без разрыва. Ничего не изменится, пока вы не нажмёте.</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Пресет</translation>
    </message>
    <message>
        <source>Saved sets of destinations and settings, like “Sunday YouTube + Facebook”.</source>
        <translation>Сохранённые наборы направлений и настроек, например «Воскресенье YouTube + Facebook».</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>Без пресета</translation>
    </message>
    <message>
        <source>Save as preset…</source>
        <translation>Сохранить как пресет…</translation>
    </message>
    <message>
        <source>Update “%1”</source>
        <translation>Обновить «%1»</translation>
    </message>
    <message>
        <source>Rename preset…</source>
        <translation>Переименовать пресет…</translation>
    </message>
    <message>
        <source>Delete preset…</source>
        <translation>Удалить пресет…</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>Сохранить как пресет</translation>
    </message>
    <message>
        <source>A preset keeps the destinations, resolution, frame rate, bitrate and video settings. Stream keys stay sealed on this PC.</source>
        <translation>Пресет хранит направления, разрешение, частоту кадров, битрейт и настройки видео. Ключи трансляции остаются запечатанными на этом компьютере.</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Переименовать пресет</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Название пресета</translation>
    </message>
    <message>
        <source>Delete the preset “%1”?</source>
        <translation>Удалить пресет «%1»?</translation>
    </message>
    <message>
        <source>The destinations in the Stream panel stay as they are.</source>
        <translation>Направления в панели трансляции останутся как есть.</translation>
    </message>
    <message>
        <source>Smaller files than H.264 at the same picture. Older editors may not open them.</source>
        <translation>Файлы меньше, чем у H.264, при той же картинке. Старые монтажные программы могут их не открыть.</translation>
    </message>
    <message>
        <source>For editing. Large: up to about 65 GB an hour at 1080p.</source>
        <translation>Для монтажа. Большие: до 65 ГБ в час при 1080p.</translation>
    </message>
    <message>
        <source>Records the words, lower thirds and logo on transparency, without the camera, to key over your own footage. Large: up to about 150 GB an hour at 1080p.</source>
        <translation>Записывает слова, титры и логотип на прозрачном фоне, без камеры, для наложения на свои кадры. Большие: до 150 ГБ в час при 1080p.</translation>
    </message>
    <message>
        <source>Program Recording</source>
        <translation>Запись программы</translation>
    </message>
    <message>
        <source>Match stream (%1)</source>
        <translation>Как трансляция (%1)</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 к/с</translation>
    </message>
    <message>
        <source>ProRes 4444 (transparent)</source>
        <translation>ProRes 4444 (прозрачный)</translation>
    </message>
    <message>
        <source>RESOLUTION</source>
        <translation>РАЗРЕШЕНИЕ</translation>
    </message>
    <message>
        <source>FRAME RATE</source>
        <translation>ЧАСТОТА КАДРОВ</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>ФОРМАТ</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Показать в файловом менеджере</translation>
    </message>
    <message>
        <source>This build has no recording encoder, so Record Program is not available.</source>
        <translation>В этой сборке нет кодировщика записи, поэтому «Записать программу» недоступно.</translation>
    </message>
    <message>
        <source>Record Program is not available here.</source>
        <translation>«Записать программу» здесь недоступно.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Record Program</source>
        <translation>Записать программу</translation>
    </message>
    <message>
        <source>Finishing the file…</source>
        <translation>Файл завершается…</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Сохранено: %1</translation>
    </message>
    <message>
        <source>Stream shows</source>
        <translation>Трансляция показывает</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>Видеовход</translation>
    </message>
    <message>
        <source>Show camera as program layer</source>
        <translation>Камера как слой программы</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>None (slide only)</source>
        <translation>Нет (только слайд)</translation>
    </message>
    <message>
        <source>The stream&apos;s picture</source>
        <translation>Картинка трансляции</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Частота кадров</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Битрейт</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Своё…</translation>
    </message>
    <message>
        <source>kb/s</source>
        <translation>кбит/с</translation>
    </message>
    <message>
        <source>Custom bitrate in kb/s</source>
        <translation>Свой битрейт в кбит/с</translation>
    </message>
    <message>
        <source>BITRATE</source>
        <translation>БИТРЕЙТ</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>Камера выкл.</translation>
    </message>
    <message>
        <source>Slide only — no camera selected</source>
        <translation>Только слайд — камера не выбрана</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Запуск камеры…</translation>
    </message>
    <message>
        <source>Lyrics and verses go out as lower thirds.</source>
        <translation>Песни и стихи идут как титры.</translation>
    </message>
    <message>
        <source>Lyrics and verses go out full screen. Turn on lower thirds in a theme and give this screen that theme to stream the broadcast look.</source>
        <translation>Песни и стихи идут на весь экран. Включите титры в теме и дайте эту тему этому экрану, чтобы транслировать вещательное оформление.</translation>
    </message>
    <message numerus="yes">
        <source>Up to %n places at once</source>
        <translation>
            <numerusform>До %n места одновременно</numerusform>
            <numerusform>До %n мест одновременно</numerusform>
            <numerusform>До %n мест одновременно</numerusform>
        </translation>
    </message>
    <message>
        <source>Retry now</source>
        <translation>Повторить сейчас</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>Повторить: %1</translation>
    </message>
    <message>
        <source>Connect to this destination again now, without waiting for the next attempt.</source>
        <translation>Подключиться к этому направлению сейчас, не дожидаясь следующей попытки.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelModel</name>
    <message>
        <source>DELAY %1 s</source>
        <translation>ЗАДЕРЖКА %1 с</translation>
    </message>
    <message>
        <source>OFF AIR</source>
        <translation>НЕ В ЭФИРЕ</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>В ЭФИРЕ</translation>
    </message>
    <message>
        <source>CONNECTING…</source>
        <translation>ПОДКЛЮЧЕНИЕ…</translation>
    </message>
    <message>
        <source>LIVE · %1 OF %2</source>
        <translation>В ЭФИРЕ · %1 ИЗ %2</translation>
    </message>
    <message>
        <source>%1 OF %2 LIVE</source>
        <translation>%1 ИЗ %2 В ЭФИРЕ</translation>
    </message>
    <message>
        <source>RECONNECTING</source>
        <translation>ПЕРЕПОДКЛЮЧЕНИЕ</translation>
    </message>
    <message>
        <source>NOT SENDING</source>
        <translation>НЕ ПЕРЕДАЁТ</translation>
    </message>
    <message>
        <source>%1 off air</source>
        <translation>%1 не в эфире</translation>
    </message>
    <message>
        <source>%1 on air</source>
        <translation>%1 в эфире</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3, weekly)</source>
        <translation>Далее: %1 в %2 (%3, еженедельно)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>Далее: %1 в %2 (%3)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflight</name>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>FFmpeg в этой сборке не поддерживает SRT (нужно пересобрать с libsrt)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflightControls</name>
    <message>
        <source>Test the connection</source>
        <translation>Проверить соединение</translation>
    </message>
    <message>
        <source>A short test to each destination&apos;s server before going live: it checks that the server takes the stream key (or the SRT passphrase) and measures the upload. No picture is sent.</source>
        <translation>Короткая проверка сервера каждого направления перед эфиром: принимает ли сервер ключ трансляции (или парольную фразу SRT) и какова отдача. Картинка не отправляется.</translation>
    </message>
    <message>
        <source>Stop the test</source>
        <translation>Остановить проверку</translation>
    </message>
    <message>
        <source>Testing %1…</source>
        <translation>Проверка %1…</translation>
    </message>
</context>
<context>
    <name>qiv::StreamReliabilitySection</name>
    <message>
        <source>Reliability</source>
        <translation>Надёжность</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>ТЕСТ</translation>
    </message>
    <message>
        <source>Broadcast delay</source>
        <translation>Задержка вещания</translation>
    </message>
    <message>
        <source>End at once</source>
        <translation>Завершить сразу</translation>
    </message>
    <message>
        <source>When you stop</source>
        <translation>При остановке</translation>
    </message>
    <message>
        <source>Cut now</source>
        <translation>Оборвать сейчас</translation>
    </message>
    <message>
        <source>End the stream now. The last seconds in the delay never air.</source>
        <translation>Завершить трансляцию сейчас. Последние секунды в задержке не выйдут в эфир.</translation>
    </message>
    <message>
        <source>Test mode (rehearsal)</source>
        <translation>Тестовый режим (репетиция)</translation>
    </message>
    <message>
        <source>Local only</source>
        <translation>Только локально</translation>
    </message>
    <message>
        <source>Nothing leaves this PC: the stream is made, delayed and measured, and goes nowhere.</source>
        <translation>Ничего не уходит с компьютера: трансляция создаётся, задерживается и измеряется, но никуда не идёт.</translation>
    </message>
    <message>
        <source>A new delay applies from the next Go Live: changing it on air would skip or repeat seconds for every viewer.</source>
        <translation>Новая задержка действует со следующего выхода в эфир: смена в эфире пропустила бы или повторила секунды для всех зрителей.</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds late, so a mistake can be caught before it airs. Platforms add their own delay on top.</source>
        <translation>Зрители видят всё на столько секунд позже, и ошибку можно поймать до эфира. Платформы добавляют свою задержку сверху.</translation>
    </message>
    <message>
        <source>On air with a %1 s delay.</source>
        <translation>В эфире с задержкой %1 с.</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>Завершение через %1 с: задержанные кадры ещё уходят.</translation>
    </message>
    <message>
        <source>Send the last %1 s, then end</source>
        <translation>Отправить последние %1 с и завершить</translation>
    </message>
    <message>
        <source>Go Live never streams to a destination marked as a test one.</source>
        <translation>«В эфир» никогда не транслирует на направление, отмеченное как тестовое.</translation>
    </message>
    <message>
        <source>Go Live runs the whole stream here (encoder, delay, health) and sends it nowhere.</source>
        <translation>«В эфир» запускает всю трансляцию здесь (кодировщик, задержка, состояние) и никуда её не отправляет.</translation>
    </message>
    <message>
        <source>Go Live streams only to: %1. Public destinations are never opened.</source>
        <translation>«В эфир» транслирует только на: %1. Публичные направления не открываются.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamScheduleSection</name>
    <message>
        <source>SCHEDULE</source>
        <translation>РАСПИСАНИЕ</translation>
    </message>
    <message>
        <source>When it comes due, a banner counts down 10 seconds with Cancel. Go Live uses the destinations and settings above. QIV must be open.</source>
        <translation>Когда время придёт, плашка 10 секунд ведёт обратный отсчёт с кнопкой «Отмена». «В эфир» использует направления и настройки выше. QIV должен быть открыт.</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Когда</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Что происходит</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Каждую неделю</translation>
    </message>
    <message>
        <source>Add to schedule</source>
        <translation>Добавить в расписание</translation>
    </message>
    <message>
        <source>Nothing scheduled.</source>
        <translation>Ничего не запланировано.</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>каждую неделю</translation>
    </message>
    <message>
        <source>Remove from the schedule</source>
        <translation>Убрать из расписания</translation>
    </message>
</context>
<context>
    <name>qiv::StreamSettings</name>
    <message>
        <source>%1 takes at most %2. Lower the bitrate, or it may refuse the stream.</source>
        <translation>%1 принимает не больше %2. Снизьте битрейт, иначе трансляцию могут отклонить.</translation>
    </message>
    <message>
        <source>%1 suggests about %2 for %3.</source>
        <translation>%1 советует около %2 для %3.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamStatusSummary</name>
    <message>
        <source>Connecting…</source>
        <translation>Подключение…</translation>
    </message>
    <message>
        <source>%1 of %2 live</source>
        <translation>%1 из %2 в эфире</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Переподключение</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>Не передаёт</translation>
    </message>
</context>
<context>
    <name>qiv::StreamTriggerEditor</name>
    <message>
        <source>STREAM AND RECORDING</source>
        <translation>ТРАНСЛЯЦИЯ И ЗАПИСЬ</translation>
    </message>
    <message>
        <source>Start or stop the stream or the recording when this cue goes live.</source>
        <translation>Запускать или останавливать трансляцию или запись, когда этот пункт выходит в эфир.</translation>
    </message>
    <message>
        <source>Go live (asks first)</source>
        <translation>В эфир (с вопросом)</translation>
    </message>
    <message>
        <source>Ask me first</source>
        <translation>Сначала спросить меня</translation>
    </message>
    <message>
        <source>Fires when this macro is triggered, with the saved stream settings.</source>
        <translation>Срабатывает при запуске этого макроса, с сохранёнными настройками трансляции.</translation>
    </message>
    <message>
        <source>When this cue goes live a banner asks before anything happens.</source>
        <translation>Когда этот пункт выходит в эфир, плашка спрашивает, прежде чем что-то произойдёт.</translation>
    </message>
    <message>
        <source>Happens as soon as this cue goes live. Go Live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>Происходит, как только этот пункт выходит в эфир. «В эфир» использует направления и настройки панели трансляции.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSection</name>
    <message>
        <source>Check again</source>
        <translation>Проверить снова</translation>
    </message>
    <message>
        <source>Close other apps first, then check again.</source>
        <translation>Сначала закройте другие программы, затем проверьте снова.</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Кодек</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Advanced video settings</source>
        <translation>Дополнительные настройки видео</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Кодировщик</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>Rate control</source>
        <translation>Управление битрейтом</translation>
    </message>
    <message>
        <source>Keyframe every</source>
        <translation>Ключевой кадр каждые</translation>
    </message>
    <message>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Keyframe interval in seconds</source>
        <translation>Интервал ключевых кадров в секундах</translation>
    </message>
    <message>
        <source>B-frames</source>
        <translation>B-кадры</translation>
    </message>
    <message>
        <source>B-frames give a little more picture for the bitrate and add a few frames of delay. Baseline has none.</source>
        <translation>B-кадры дают чуть лучшую картинку при том же битрейте и добавляют задержку в несколько кадров. В Baseline их нет.</translation>
    </message>
    <message>
        <source>Dynamic bitrate</source>
        <translation>Динамический битрейт</translation>
    </message>
    <message>
        <source>When a destination&apos;s network can&apos;t keep up, QIV lowers its bitrate a step at a time and raises it again once it can — a softer picture instead of a frozen one.</source>
        <translation>Когда сеть направления не успевает, QIV снижает его битрейт по шагу и поднимает снова, когда может, — картинка мягче, но не замирает.</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Сбросить по умолчанию</translation>
    </message>
    <message>
        <source>HEVC gives the same picture for about a third less bitrate. YouTube takes it (Enhanced RTMP); Facebook and Twitch don&apos;t — give them their own H.264 output.</source>
        <translation>HEVC даёт ту же картинку примерно при трети меньшего битрейта. YouTube его принимает (Enhanced RTMP); Facebook и Twitch — нет, дайте им свой выход H.264.</translation>
    </message>
    <message>
        <source>AV1 made by the processor (SVT-AV1). YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>AV1 на процессоре (SVT-AV1). YouTube принимает его через Enhanced RTMP; большинство других платформ — нет.</translation>
    </message>
    <message>
        <source>AV1 needs an NVIDIA RTX 40, AMD RX 7000 or Intel Arc graphics card or newer — or Software (SVT-AV1) under Advanced, on a strong processor. YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>Для AV1 нужна видеокарта NVIDIA RTX 40, AMD RX 7000 или Intel Arc и новее — или программный (SVT-AV1) в разделе «Дополнительно», на мощном процессоре. YouTube принимает его через Enhanced RTMP; большинство других платформ — нет.</translation>
    </message>
    <message>
        <source>Every platform takes H.264.</source>
        <translation>H.264 принимает любая платформа.</translation>
    </message>
    <message>
        <source>SVT-AV1 makes AV1 on the processor, in its real-time mode. 1080p at 60 fps and 1440p need a strong processor: QIV checks this PC can keep up before it streams them. Speed leaves the most room for the rest of QIV.</source>
        <translation>SVT-AV1 делает AV1 на процессоре, в режиме реального времени. Для 1080p при 60 к/с и для 1440p нужен мощный процессор: QIV проверяет, успевает ли этот компьютер, прежде чем транслировать. «Скорость» оставляет больше всего ресурсов остальному QIV.</translation>
    </message>
    <message>
        <source>The software encoder uses the processor instead of the graphics card — slower, and 4K may not keep up.</source>
        <translation>Программный кодировщик использует процессор вместо видеокарты — медленнее, и 4K может не успевать.</translation>
    </message>
    <message>
        <source>Automatic tries the processor&apos;s encoder first, then the graphics card&apos;s. Speed leaves more room for the rest of QIV; Quality spends more on each frame.</source>
        <translation>«Автоматически» сначала пробует кодировщик процессора, затем видеокарты. «Скорость» оставляет больше ресурсов остальному QIV; «Качество» тратит больше на каждый кадр.</translation>
    </message>
    <message>
        <source>Only this encoder is tried. If this PC doesn&apos;t have it, the stream won&apos;t start.</source>
        <translation>Пробуется только этот кодировщик. Если на компьютере его нет, трансляция не начнётся.</translation>
    </message>
    <message>
        <source>%1 streams the Main profile.</source>
        <translation>%1 транслирует с профилем Main.</translation>
    </message>
    <message>
        <source>SVT-AV1 streams constant bitrate live: its low-delay mode has no variable bitrate.</source>
        <translation>SVT-AV1 транслирует в эфир с постоянным битрейтом: в его режиме малой задержки нет переменного битрейта.</translation>
    </message>
    <message>
        <source>Platforms ask for constant bitrate. Variable bitrate saves upload on still pictures but may buffer for viewers.</source>
        <translation>Платформы просят постоянный битрейт. Переменный экономит отдачу на статичных картинках, но у зрителей может буферизоваться.</translation>
    </message>
    <message>
        <source>Platforms ask for a keyframe every 2 seconds.</source>
        <translation>Платформы просят ключевой кадр каждые 2 секунды.</translation>
    </message>
    <message>
        <source>Checking this PC can make %1 at %2 fps…</source>
        <translation>Проверяем, может ли компьютер делать %1 при %2 к/с…</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t start a %1 encode, so the stream stays at %2.</source>
        <translation>Компьютер не смог начать кодирование %1, поэтому трансляция остаётся на %2.</translation>
    </message>
    <message>
        <source>This PC made only %1 of the %2 frames a second at %3, so the stream stays at %4. Try 30 fps, or close other apps and check again.</source>
        <translation>Компьютер сделал только %1 из %2 кадров в секунду при %3, поэтому трансляция остаётся на %4. Попробуйте 30 к/с или закройте другие программы и проверьте снова.</translation>
    </message>
    <message>
        <source>This PC keeps up with %1 at %2 fps (it made %3 frames a second).</source>
        <translation>Компьютер успевает с %1 при %2 к/с (сделал %3 кадров в секунду).</translation>
    </message>
    <message>
        <source>No %1 encoder opened on this PC with this choice — pick another encoder or codec.</source>
        <translation>С этим выбором на компьютере не открылся кодировщик %1 — выберите другой кодировщик или кодек.</translation>
    </message>
    <message>
        <source>This PC will use %1.</source>
        <translation>Компьютер будет использовать %1.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSettings</name>
    <message>
        <source>WebRTC (WHIP) carries H.264, so this destination gets its own H.264 encode.</source>
        <translation>WebRTC (WHIP) передаёт H.264, поэтому у этого направления своё кодирование H.264.</translation>
    </message>
    <message>
        <source>YouTube takes %1 over Enhanced RTMP; about a third less bitrate gives the same picture.</source>
        <translation>YouTube принимает %1 через Enhanced RTMP; примерно на треть меньший битрейт даёт ту же картинку.</translation>
    </message>
    <message>
        <source>%1 takes up to 1080p. Give this destination its own 1080p output, or it may refuse the stream.</source>
        <translation>%1 принимает не больше 1080p. Дайте этому направлению свой выход 1080p, иначе трансляцию могут отклонить.</translation>
    </message>
    <message>
        <source>%1 takes H.264 only. Give this destination its own H.264 output.</source>
        <translation>%1 принимает только H.264. Дайте этому направлению свой выход H.264.</translation>
    </message>
    <message>
        <source>%1 over RTMP needs a server that takes Enhanced RTMP. Try it before the service.</source>
        <translation>Для %1 через RTMP нужен сервер, который принимает Enhanced RTMP. Проверьте это до служения.</translation>
    </message>
    <message>
        <source>Few SRT receivers take AV1. Give this destination its own H.264 or HEVC output unless yours does.</source>
        <translation>Немногие приёмники SRT принимают AV1. Дайте этому направлению свой выход H.264 или HEVC, если ваш приёмник не умеет AV1.</translation>
    </message>
    <message>
        <source>Software (processor)</source>
        <translation>Программный (процессор)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Software (SVT-AV1)</source>
        <translation>Программный (SVT-AV1)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Сбалансированно</translation>
    </message>
    <message>
        <source>Variable (VBR)</source>
        <translation>Переменный (VBR)</translation>
    </message>
    <message>
        <source>Constant (CBR)</source>
        <translation>Постоянный (CBR)</translation>
    </message>
    <message>
        <source>%1 Mb/s</source>
        <translation>%1 Мбит/с</translation>
    </message>
</context>
<context>
    <name>qiv::TelemetryConsentDialog</name>
    <message>
        <source>Help improve detection</source>
        <translation>Помогите улучшить распознавание</translation>
    </message>
    <message>
        <source>QIV can send usage data so we can see how well auto-follow actually works — whether it lands on the right slide, how fast it reacts, and how it copes on hardware like yours. It&apos;s the only way we can tell on-device Whisper apart from cloud detection in real services.</source>
        <translation>QIV может отправлять данные об использовании, чтобы мы видели, как на самом деле работает автоследование — попадает ли оно на нужный слайд, как быстро реагирует и как справляется на таком оборудовании, как ваше. Только так мы можем сравнить Whisper на устройстве с облачным распознаванием на настоящих служениях.</translation>
    </message>
    <message>
        <source>Never sent: audio, transcripts, lyrics, slide text, your files, or anything about your church or members.</source>
        <translation>Никогда не отправляется: звук, расшифровки, тексты песен, текст слайдов, ваши файлы и что-либо о вашей церкви или её членах.</translation>
    </message>
    <message>
        <source>Sent: which engine ran, how often detection was right, app and system version, and error codes.</source>
        <translation>Отправляется: какой движок работал, как часто распознавание было верным, версия программы и системы и коды ошибок.</translation>
    </message>
    <message>
        <source>Also include song titles</source>
        <translation>Включать и названия песен</translation>
    </message>
    <message>
        <source>Optional. Helps us learn which songs detection struggles with.</source>
        <translation>Необязательно. Помогает понять, с какими песнями распознавание справляется хуже.</translation>
    </message>
    <message>
        <source>You can change this any time in the Detection menu.</source>
        <translation>Это можно изменить в любое время в меню «Распознавание».</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Нет, спасибо</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>Отправлять данные об использовании</translation>
    </message>
    <message>
        <source>Separately, QIV asks the update server for a newer version 8 seconds after every start; turn that off in Preferences › Updates.</source>
        <translation>Кроме того, через 8 секунд после каждого запуска QIV спрашивает сервер обновлений о новой версии; это выключается в Настройки › Обновления.</translation>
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
        <translation>Показать / скрыть линейки</translation>
    </message>
    <message>
        <source>Toggle centre + thirds guides</source>
        <translation>Показать / скрыть направляющие центра и третей</translation>
    </message>
    <message>
        <source>Play the in, hold and out animation on a loop</source>
        <translation>Проигрывать появление, удержание и уход по кругу</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Отменить (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Повторить (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save these changes without changing which theme is live.</source>
        <translation>Сохранить изменения, не меняя тему в эфире.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>New theme</source>
        <translation>Новая тема</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>ТЕМЫ</translation>
    </message>
    <message>
        <source>New lower third theme</source>
        <translation>Новая тема титров</translation>
    </message>
    <message>
        <source>LOWER THIRD THEMES</source>
        <translation>ТЕМЫ ТИТРОВ</translation>
    </message>
    <message>
        <source>Add slide template</source>
        <translation>Добавить шаблон слайда</translation>
    </message>
    <message>
        <source>SLIDES</source>
        <translation>СЛАЙДЫ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>ОБЪЕКТЫ</translation>
    </message>
    <message>
        <source>Reset this theme&apos;s layout to the built-in default</source>
        <translation>Вернуть макет этой темы к встроенному</translation>
    </message>
    <message>
        <source>Z-ORDER</source>
        <translation>ПОРЯДОК СЛОЁВ</translation>
    </message>
    <message>
        <source>ADD OBJECT</source>
        <translation>ДОБАВИТЬ ОБЪЕКТ</translation>
    </message>
    <message>
        <source>Aa  Text</source>
        <translation>Aa  Текст</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Фигура</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активна</translation>
    </message>
    <message>
        <source>This theme is already driving the audience output.</source>
        <translation>Эта тема уже управляет выводом для зала.</translation>
    </message>
    <message>
        <source>Make Active</source>
        <translation>Сделать активной</translation>
    </message>
    <message>
        <source>Push this theme to the live audience output.</source>
        <translation>Вывести эту тему в эфир на вывод для зала.</translation>
    </message>
    <message>
        <source>New Theme %1</source>
        <translation>Новая тема %1</translation>
    </message>
    <message>
        <source>New Lower Third Theme</source>
        <translation>Новая тема титров</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>Удалить «%1»? Это нельзя отменить.</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>Удалить темы</translation>
    </message>
    <message>
        <source>Theme removed</source>
        <translation>Тема удалена</translation>
    </message>
    <message>
        <source>The theme you were editing was deleted from the main window. Showing the active theme instead — your unsaved changes to the deleted theme were not saved.</source>
        <translation>Тема, которую вы изменяли, удалена в главном окне. Вместо неё показана активная тема — несохранённые изменения удалённой темы не сохранены.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Rename object</source>
        <translation>Переименовать объект</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Lower third — this theme&apos;s default</source>
        <translation>Титр — по умолчанию для этой темы</translation>
    </message>
    <message>
        <source>Lower third</source>
        <translation>Титр</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Текст песни</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Библия</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Статичный</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>Анимированный</translation>
    </message>
    <message>
        <source>Compare %1 Translations</source>
        <translation>Сравнение %1 переводов</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Пусто</translation>
    </message>
    <message>
        <source>Compare 2 Translations</source>
        <translation>Сравнение 2 переводов</translation>
    </message>
    <message>
        <source>Compare 3 Translations</source>
        <translation>Сравнение 3 переводов</translation>
    </message>
    <message>
        <source>Compare 4 Translations</source>
        <translation>Сравнение 4 переводов</translation>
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
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Use for %1</source>
        <translation>Использовать для: %1</translation>
    </message>
    <message>
        <source>Reset layout</source>
        <translation>Сбросить макет</translation>
    </message>
    <message>
        <source>Replace the objects in the “%1” template with the built-in layout?

This cannot be undone with Close — use Undo if you change your mind.</source>
        <translation>Заменить объекты шаблона «%1» встроенным макетом?

Это нельзя отменить закрытием — используйте «Отменить», если передумаете.</translation>
    </message>
    <message>
        <source>Kept: %1. A theme keeps at least one design.</source>
        <translation>Оставлено: %1. В теме остаётся хотя бы одно оформление.</translation>
    </message>
    <message>
        <source>Kept: %1. Every theme keeps its Lyrics, Bible and Compare designs.</source>
        <translation>Оставлено: %1. В каждой теме остаются оформления для песен, Библии и сравнения.</translation>
    </message>
    <message>
        <source>These slide designs stay</source>
        <translation>Эти оформления слайдов остаются</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Удалить «%1»?</translation>
    </message>
    <message>
        <source>Delete %1 slide designs?</source>
        <translation>Удалить оформления слайдов (%1)?</translation>
    </message>
    <message>
        <source>Delete slide designs</source>
        <translation>Удалить оформления слайдов</translation>
    </message>
    <message>
        <source>Compare %1 — verse</source>
        <translation>Сравнение %1 — стих</translation>
    </message>
    <message>
        <source>Compare %1 — translation</source>
        <translation>Сравнение %1 — перевод</translation>
    </message>
    <message>
        <source>Import Fonts</source>
        <translation>Импорт шрифтов</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc *.otc)</source>
        <translation>Шрифты (*.ttf *.otf *.ttc *.otc)</translation>
    </message>
    <message>
        <source>BACKGROUND</source>
        <translation>ФОН</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>РЕЖИМ</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Сплошной</translation>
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
        <translation>За объектами ничего не рисуется — для титров и key/fill.</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>ОТ</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>ЦВЕТ</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>ДО</translation>
    </message>
    <message>
        <source>Gradient End</source>
        <translation>Конец градиента</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>УГОЛ</translation>
    </message>
    <message>
        <source>BACKGROUND MEDIA</source>
        <translation>ФОНОВОЕ МЕДИА</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>Choose background image</source>
        <translation>Выберите фоновое изображение</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Изображения (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>ВПИСАТЬ</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Заполнить</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Вписать</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Растянуть</translation>
    </message>
    <message>
        <source>DIM</source>
        <translation>ЗАТЕМНЕНИЕ</translation>
    </message>
    <message>
        <source>Select an object to edit it, or add one below.</source>
        <translation>Выберите объект для правки или добавьте его ниже.</translation>
    </message>
    <message>
        <source>LYRICS &amp; SCRIPTURE</source>
        <translation>ПЕСНИ &amp; ПИСАНИЕ</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>ВЫРАВН.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>MARGIN</source>
        <translation>ОТСТУП</translation>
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
        <translation>Цвет акцента</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>ТЕКСТ</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Shared by every lyric, Bible and Compare design in this theme.</source>
        <translation>Общий для всех оформлений песен, Библии и сравнения в этой теме.</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>ТИТР</translation>
    </message>
    <message>
        <source>Place by this theme&apos;s alignment and margin</source>
        <translation>Размещать по выравниванию и отступу этой темы</translation>
    </message>
    <message>
        <source>Place by each lower third&apos;s alignment and margin</source>
        <translation>Размещать по выравниванию и отступу каждого титра</translation>
    </message>
    <message>
        <source>On: the design moves to the left, centre or right and sits at the margin each lower third asks for. Off: it stays exactly where it is drawn here.</source>
        <translation>Вкл.: оформление сдвигается влево, по центру или вправо и стоит на отступе, который задаёт каждый титр. Выкл.: остаётся ровно там, где нарисовано здесь.</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Удалить объект</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>VISIBLE</source>
        <translation>ВИДИМОСТЬ</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>ЗАМОК</translation>
    </message>
    <message>
        <source>CONTENT</source>
        <translation>СОДЕРЖИМОЕ</translation>
    </message>
    <message>
        <source>Fixed text</source>
        <translation>Постоянный текст</translation>
    </message>
    <message>
        <source>Import a font file (.ttf / .otf / .ttc)</source>
        <translation>Импортировать файл шрифта (.ttf / .otf / .ttc)</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Жирный</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Подчёркнутый</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Зачёркнутый</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>пт</translation>
    </message>
    <message>
        <source>Starting size — Scaling adjusts it to the box</source>
        <translation>Начальный размер — масштабирование подгоняет его под рамку</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>All Caps</source>
        <translation>Все прописные</translation>
    </message>
    <message>
        <source>Capitalization</source>
        <translation>Регистр</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Always the font size above. Long text runs past the box.</source>
        <translation>Всегда размер шрифта выше. Длинный текст выходит за рамку.</translation>
    </message>
    <message>
        <source>Fills the box: as large as fits, bigger or smaller than the font size.</source>
        <translation>Заполняет рамку: так крупно, как помещается, больше или меньше размера шрифта.</translation>
    </message>
    <message>
        <source>Never smaller than the font size; grows into empty space.</source>
        <translation>Не меньше размера шрифта; растёт в пустое место.</translation>
    </message>
    <message>
        <source>Never larger than the font size; shrinks only when the text would overflow.</source>
        <translation>Не больше размера шрифта; уменьшается, только если текст не помещается.</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>Текст вверх или вниз</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>Текст вверх</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>Текст вниз</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Масштабирование</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Size limits</source>
        <translation>Пределы размера</translation>
    </message>
    <message>
        <source>One word per line</source>
        <translation>Одно слово в строке</translation>
    </message>
    <message>
        <source>One character per line</source>
        <translation>Один символ в строке</translation>
    </message>
    <message>
        <source>Remove line returns</source>
        <translation>Убрать переносы строк</translation>
    </message>
    <message>
        <source>Replace line returns</source>
        <translation>Заменить переносы строк</translation>
    </message>
    <message>
        <source>Line Transform</source>
        <translation>Преобразование строк</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Заменить на</translation>
    </message>
    <message>
        <source>Horizontal alignment</source>
        <translation>Выравнивание по горизонтали</translation>
    </message>
    <message>
        <source>Vertical alignment</source>
        <translation>Выравнивание по вертикали</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>СТРОКА</translation>
    </message>
    <message>
        <source>LETTER</source>
        <translation>БУКВЫ</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Обводка</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Тень</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Сдвиг</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Размытие</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>ИЗОБРАЖЕНИЕ</translation>
    </message>
    <message>
        <source>A chosen file</source>
        <translation>Выбранный файл</translation>
    </message>
    <message>
        <source>The slide&apos;s picture</source>
        <translation>Картинка слайда</translation>
    </message>
    <message>
        <source>Each slide shows its own picture here.</source>
        <translation>Каждый слайд показывает здесь свою картинку.</translation>
    </message>
    <message>
        <source>No image chosen</source>
        <translation>Изображение не выбрано</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>Выбрать изображение…</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Выберите изображение</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
        <translation>Изображения (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>НЕПРОЗРАЧНОСТЬ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спереди</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>ПОЛОЖЕНИЕ</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>Centre horizontally</source>
        <translation>По центру горизонтально</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>По верху</translation>
    </message>
    <message>
        <source>Centre vertically</source>
        <translation>По центру вертикально</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>По низу</translation>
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
        <translation>ПОЯВЛЕНИЕ</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Проявление</translation>
    </message>
    <message>
        <source>Slide up</source>
        <translation>Сдвиг вверх</translation>
    </message>
    <message>
        <source>Slide down</source>
        <translation>Сдвиг вниз</translation>
    </message>
    <message>
        <source>Slide left</source>
        <translation>Сдвиг влево</translation>
    </message>
    <message>
        <source>Slide right</source>
        <translation>Сдвиг вправо</translation>
    </message>
    <message>
        <source>Scale in</source>
        <translation>Увеличение</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>СТИЛЬ</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>ДЛИТЕЛЬНОСТЬ</translation>
    </message>
    <message>
        <source>DELAY</source>
        <translation>ЗАДЕРЖКА</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>СЛЕДОВАТЬ</translation>
    </message>
    <message>
        <source>Follow each lower third&apos;s own colours, or fix one here</source>
        <translation>Следовать собственным цветам каждого титра или задать цвет здесь</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Акцент</translation>
    </message>
    <message>
        <source>Text (dim)</source>
        <translation>Текст (тусклый)</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Панель</translation>
    </message>
    <message>
        <source>Fixed colour</source>
        <translation>Постоянный цвет</translation>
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
        <translation>Прямоуг.</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Скругл.</translation>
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
        <translation>По размеру текста</translation>
    </message>
    <message>
        <source>Grow and shrink with the text, so a long name never overflows its bar</source>
        <translation>Растягивать и сжимать по тексту, чтобы длинное имя никогда не вылезало за полосу</translation>
    </message>
    <message>
        <source>SIDES</source>
        <translation>БОКА</translation>
    </message>
    <message>
        <source>TOP/BOT</source>
        <translation>ВЕРХ/НИЗ</translation>
    </message>
    <message>
        <source>STRIP</source>
        <translation>ПОЛОСА</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>THICK</source>
        <translation>ТОЛЩИНА</translation>
    </message>
    <message>
        <source>Designed (keep)</source>
        <translation>Как задумано (оставить)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Линейно</translation>
    </message>
    <message>
        <source>Ease in</source>
        <translation>Плавный старт</translation>
    </message>
    <message>
        <source>Ease out</source>
        <translation>Плавная остановка</translation>
    </message>
    <message>
        <source>Ease in and out</source>
        <translation>Плавно в начале и в конце</translation>
    </message>
    <message>
        <source>Smooth stop</source>
        <translation>Мягкая остановка</translation>
    </message>
    <message>
        <source>Overshoot</source>
        <translation>С перелётом</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Своё</translation>
    </message>
    <message>
        <source>EASING</source>
        <translation>СГЛАЖИВАНИЕ</translation>
    </message>
    <message>
        <source>MOTION</source>
        <translation>ДВИЖЕНИЕ</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>ПОЯВЛ.</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>УХОД</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>Целиком</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Буквы</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Слова</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Растворение</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Подъём</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Падение</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>STAGGER</source>
        <translation>ОЧЕРЁДНОСТЬ</translation>
    </message>
    <message>
        <source>SCALE</source>
        <translation>МАСШТАБ</translation>
    </message>
    <message>
        <source>This object</source>
        <translation>Этот объект</translation>
    </message>
    <message>
        <source>Whole graphic</source>
        <translation>Вся графика</translation>
    </message>
    <message>
        <source>ON NEXT</source>
        <translation>ПРИ СЛЕДУЮЩЕМ</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Любой</translation>
    </message>
    <message>
        <source>Longer words shrink to fit this many lines before they spill over</source>
        <translation>Длинные слова уменьшаются, чтобы уместиться в столько строк, прежде чем выйти за них</translation>
    </message>
    <message>
        <source>MAX LINES</source>
        <translation>МАКС. СТРОК</translation>
    </message>
    <message>
        <source>Press Play to watch the whole lower third.</source>
        <translation>Нажмите «Воспроизвести», чтобы посмотреть титр целиком.</translation>
    </message>
    <message>
        <source>No objects yet</source>
        <translation>Объектов пока нет</translation>
    </message>
    <message>
        <source>Double-click to rename</source>
        <translation>Двойной щелчок — переименовать</translation>
    </message>
    <message>
        <source>Bring forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Send backward</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>Удалить %n тему? Это нельзя отменить.</numerusform>
            <numerusform>Удалить %n темы? Это нельзя отменить.</numerusform>
            <numerusform>Удалить %n тем? Это нельзя отменить.</numerusform>
        </translation>
    </message>
    <message>
        <source>Used for Lyrics</source>
        <translation>Для текстов песен</translation>
    </message>
    <message>
        <source>Used for Bible</source>
        <translation>Для Библии</translation>
    </message>
    <message numerus="yes">
        <source>%n object(s)</source>
        <translation>
            <numerusform>%n объект</numerusform>
            <numerusform>%n объекта</numerusform>
            <numerusform>%n объектов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ThemeModel</name>
    <message>
        <source>Default Dark</source>
        <translation>Тёмная по умолчанию</translation>
    </message>
    <message>
        <source>Bold Red</source>
        <translation>Яркая красная</translation>
    </message>
    <message>
        <source>Minimal White</source>
        <translation>Простая белая</translation>
    </message>
</context>
<context>
    <name>qiv::ToastHost</name>
    <message>
        <source>Dismiss</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не сейчас</translation>
    </message>
</context>
<context>
    <name>qiv::TranslationOverlayDialog</name>
    <message>
        <source>Translation Overlay</source>
        <translation>Наложение перевода</translation>
    </message>
    <message>
        <source>TRANSLATION OVERLAY</source>
        <translation>НАЛОЖЕНИЕ ПЕРЕВОДА</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>ТЕКСТ</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>ЯЗЫК</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Китайский</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабский</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>ПОЛОЖЕНИЕ</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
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
        <translation>Полупрозрачно</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>Только текст</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>ПРЕДПРОСМОТР</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
</context>
<context>
    <name>qiv::TunedSlider</name>
    <message>
        <source>Recommended: %1</source>
        <translation>Рекомендуется: %1</translation>
    </message>
</context>
<context>
    <name>qiv::UpdateSheet</name>
    <message>
        <source>Check for Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Открыть страницу загрузки</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Проверка обновлений…</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <translation>У вас версия %1.</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available</source>
        <translation>Доступна QIV Vavozarar %1</translation>
    </message>
    <message>
        <source>%1
You have version %2.</source>
        <translation>%1
У вас версия %2.</translation>
    </message>
    <message>
        <source>QIV Vavozarar is up to date</source>
        <translation>QIV Vavozarar не требует обновления</translation>
    </message>
    <message>
        <source>Version %1 is the newest version.</source>
        <translation>Версия %1 — самая новая.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <translation>Не удалось проверить обновления: %1</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available.</source>
        <translation>Доступна QIV Vavozarar %1.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробнее</translation>
    </message>
</context>
<context>
    <name>qiv::UploadSeen</name>
    <message>
        <source>Last time your upload got only about %1 out; this needs about %2. Lower the bitrate, or stream to fewer places.</source>
        <translation>В прошлый раз ваша отдача смогла передать только около %1; здесь нужно около %2. Снизьте битрейт или транслируйте в меньшее число мест.</translation>
    </message>
    <message>
        <source>Your upload has carried up to %1 so far; this needs about %2. Try it before the service.</source>
        <translation>Ваша отдача пока передавала до %1; здесь нужно около %2. Проверьте до служения.</translation>
    </message>
</context>
<context>
    <name>qiv::UsageModePickerDialog</name>
    <message>
        <source>Services, worship songs and Bible readings. QIV follows the songs and the preacher.</source>
        <translation>Служения, песни прославления и чтение Библии. QIV следует за песнями и проповедником.</translation>
    </message>
    <message>
        <source>Conferences, talks and awards. Speaker decks, guest lower thirds and live captions.</source>
        <translation>Конференции, доклады и награждения. Презентации докладчиков, титры гостей и живые субтитры.</translation>
    </message>
    <message>
        <source>Lessons and lectures. Your slides follow you as you teach, with notes for you alone.</source>
        <translation>Уроки и лекции. Слайды идут за вами, пока вы учите, с заметками только для вас.</translation>
    </message>
    <message>
        <source>Plays and shows. Surtitles and cues that follow the actors.</source>
        <translation>Спектакли и шоу. Субтитры и пункты, которые следуют за актёрами.</translation>
    </message>
    <message>
        <source>Streams, podcasts and live shows. A host teleprompter, captions on the stream and stream health.</source>
        <translation>Трансляции, подкасты и прямые эфиры. Суфлёр ведущего, субтитры в трансляции и её состояние.</translation>
    </message>
    <message>
        <source>What will you use QIV for?</source>
        <translation>Для чего вы будете использовать QIV?</translation>
    </message>
    <message>
        <source>QIV now runs events, lessons, theatre and broadcasts too. You&apos;re set up for church; nothing changes unless you pick something else.</source>
        <translation>Теперь QIV ведёт и мероприятия, уроки, спектакли и вещание. У вас настроено для церкви; ничего не изменится, если вы не выберете другое.</translation>
    </message>
    <message>
        <source>QIV sets its words, its starting layout and how it listens to suit what you do. You can change this any time.</source>
        <translation>QIV подстраивает свои слова, начальную раскладку и то, как слушает, под ваше дело. Это можно изменить в любое время.</translation>
    </message>
    <message>
        <source>Saved with this show. Change it any time from File → Use QIV for.</source>
        <translation>Сохраняется вместе с этим показом. Можно изменить в любое время: Файл → Для чего QIV.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>qiv::VenueStore</name>
    <message>
        <source>The venues file couldn’t be read. It was kept as %1; QIV starts without venues.</source>
        <translation>Файл площадок не удалось прочитать. Он сохранён как %1; QIV запускается без площадок.</translation>
    </message>
    <message>
        <source>The venues file %1 couldn’t be read, and couldn’t be moved aside. Venue changes won’t be saved.</source>
        <translation>Файл площадок %1 не удалось прочитать и отложить. Изменения площадок не будут сохраняться.</translation>
    </message>
</context>
<context>
    <name>qiv::VenuesDialog</name>
    <message>
        <source>Auto-detect</source>
        <translation>Автоопределение</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Delete venue</source>
        <translation>Удалить площадку</translation>
    </message>
    <message>
        <source>Delete the venue “%1”? Its room model and zones are deleted with it.</source>
        <translation>Удалить площадку «%1»? Её модель зала и зоны удалятся вместе с ней.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Venues</source>
        <translation>Площадки</translation>
    </message>
    <message>
        <source>VENUES</source>
        <translation>ПЛОЩАДКИ</translation>
    </message>
    <message>
        <source>New venue name…</source>
        <translation>Название новой площадки…</translation>
    </message>
    <message>
        <source>Create venue from current screen + output config</source>
        <translation>Создать площадку из текущей настройки экранов и выводов</translation>
    </message>
    <message>
        <source>Pick a venue</source>
        <translation>Выберите площадку</translation>
    </message>
    <message>
        <source>Or type a name on the left to capture the current screen + output configuration as a new venue profile.</source>
        <translation>Или введите название слева, чтобы сохранить текущую настройку экранов и выводов как новый профиль площадки.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Switch to this venue</source>
        <translation>Перейти на эту площадку</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>только что</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 мин назад</translation>
    </message>
    <message>
        <source>%1 hr ago</source>
        <translation>%1 ч назад</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>АКТИВНО</translation>
    </message>
    <message numerus="yes">
        <source>%n profile(s)</source>
        <translation>
            <numerusform>%n профиль</numerusform>
            <numerusform>%n профиля</numerusform>
            <numerusform>%n профилей</numerusform>
        </translation>
    </message>
    <message>
        <source>No venues yet.
Use the field above to capture
the current setup.</source>
        <translation>Площадок пока нет.
Введите название в поле выше,
чтобы сохранить текущую настройку.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Stop using this venue</source>
        <translation>Перестать использовать площадку</translation>
    </message>
    <message>
        <source>Keeps the venue but stops using it: QIV no longer sets it up when it opens. Your screens stay as they are; the venue&apos;s zones are turned off.</source>
        <translation>Площадка остаётся, но больше не используется: QIV не настраивает её при запуске. Экраны остаются как есть; зоны площадки выключаются.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>METADATA</source>
        <translation>СВЕДЕНИЯ</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создана</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Использовалась</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>ВЫВОДЫ</translation>
    </message>
    <message>
        <source>display %1</source>
        <translation>экран %1</translation>
    </message>
    <message>
        <source>No display assignments captured.</source>
        <translation>Назначения экранов не сохранены.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Made on a Mac: switching to this venue leaves this PC&apos;s screens as they are.</source>
        <translation>Создана на Mac: при переходе на эту площадку экраны этого компьютера остаются как есть.</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>ВЕЩАНИЕ</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>On — %1</source>
        <translation>Вкл. — %1</translation>
    </message>
    <message>
        <source>METAL TOGGLES</source>
        <translation>ПЕРЕКЛЮЧАТЕЛИ METAL</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Наплыв</translation>
    </message>
    <message>
        <source>Used only on a Mac; kept with the venue for it.</source>
        <translation>Используется только на Mac; хранится вместе с площадкой для него.</translation>
    </message>
    <message>
        <source>DETECTION</source>
        <translation>РАСПОЗНАВАНИЕ</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>ЯЗЫК</translation>
    </message>
    <message>
        <source>Use global setting</source>
        <translation>Общая настройка</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>Авто (многоязычно)</translation>
    </message>
    <message>
        <source>Rename venue</source>
        <translation>Переименовать площадку</translation>
    </message>
    <message>
        <source>There is already a venue called “%1”.</source>
        <translation>Площадка «%1» уже есть.</translation>
    </message>
    <message>
        <source>Venue language differs from global</source>
        <translation>Язык площадки отличается от общего</translation>
    </message>
    <message>
        <source>This venue prefers %1. Your current global detection language is %2. Apply venue setting?</source>
        <translation>Эта площадка предпочитает %1. Текущий общий язык распознавания — %2. Применить настройку площадки?</translation>
    </message>
    <message>
        <source>Apply venue</source>
        <translation>Применить площадку</translation>
    </message>
    <message>
        <source>Keep global</source>
        <translation>Оставить общий</translation>
    </message>
</context>
<context>
    <name>qiv::VerseTile</name>
    <message>
        <source>Click to preview · double-click to go live</source>
        <translation>Щелчок — просмотр · двойной щелчок — в эфир</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>В ЭФИРЕ</translation>
    </message>
</context>
<context>
    <name>qiv::VerticalCropPicker</name>
    <message>
        <source>Drag to choose which part of the camera the vertical picture shows.</source>
        <translation>Перетащите, чтобы выбрать, какую часть камеры показывает вертикальная картинка.</translation>
    </message>
    <message>
        <source>Vertical crop position</source>
        <translation>Положение вертикального кадрирования</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>Камера выкл.</translation>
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
        <translation>Shorts, Reels и TikTok: камера обрезается до портрета, а слова раскладываются заново, крупнее, в стороне от кнопок приложений.</translation>
    </message>
    <message>
        <source>Send vertical to</source>
        <translation>Вертикальная трансляция на</translation>
    </message>
    <message>
        <source>Vertical bitrate</source>
        <translation>Битрейт вертикальной</translation>
    </message>
    <message>
        <source>The vertical stream&apos;s own bitrate. Automatic suits the portrait size and frame rate.</source>
        <translation>Собственный битрейт вертикальной трансляции. «Автоматически» подходит к портретному размеру и частоте кадров.</translation>
    </message>
    <message>
        <source>Record it with Record Program</source>
        <translation>Записывать её через «Записать программу»</translation>
    </message>
    <message>
        <source>Stop Vertical</source>
        <translation>Остановить вертикальную</translation>
    </message>
    <message>
        <source>Add a destination below first.</source>
        <translation>Сначала добавьте направление ниже.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Автоматически (%1)</translation>
    </message>
    <message>
        <source>%1×%2 at %3 fps goes out at %4 — its own, not the main stream&apos;s %5.</source>
        <translation>%1×%2 при %3 к/с уходит с битрейтом %4 — своим, а не %5 основной трансляции.</translation>
    </message>
    <message>
        <source>Vertical: live to %1 of %2</source>
        <translation>Вертикальная: в эфире на %1 из %2</translation>
    </message>
</context>
<context>
    <name>qiv::WhatsNewDialog</name>
    <message>
        <source>QIV Follows Any Script</source>
        <translation>QIV следует за любым сценарием</translation>
    </message>
    <message>
        <source>Slides, the stage teleprompter and theatre surtitles now move as the speaker talks, read from your speaker notes or a script. Turn it on with Output › Follow Slides by Voice.</source>
        <translation>Слайды, суфлёр на сцене и театральные субтитры теперь идут за речью выступающего — по заметкам или сценарию. Включается в Вывод › Слайды за голосом.</translation>
    </message>
    <message>
        <source>Ask QIV Drafts Your Slides</source>
        <translation>«Спросить QIV» готовит черновик слайдов</translation>
    </message>
    <message>
        <source>Describe the slides you need, or paste your notes or an outline, and Ask QIV drafts them with AI. You check the draft and insert it into your plan: nothing goes live from Ask QIV, and it never writes lyrics or Bible verses from memory.</source>
        <translation>Опишите нужные слайды или вставьте заметки или план, и «Спросить QIV» подготовит их с помощью ИИ. Вы проверяете черновик и вставляете его в план: из «Спросить QIV» ничего не выходит в эфир, и он никогда не пишет тексты песен или стихи Библии по памяти.</translation>
    </message>
    <message>
        <source>Five Ways to Use QIV</source>
        <translation>Пять способов использовать QIV</translation>
    </message>
    <message>
        <source>Church, Events, Education, Stage or Broadcast: QIV uses your words and starts from your kind of layout. Each show remembers its own. Change it any time with Use QIV for, in the File menu.</source>
        <translation>Церковь, мероприятия, образование, сцена или вещание: QIV говорит вашими словами и начинает с раскладки для вашего дела. Каждый показ помнит своё. Можно изменить в любое время: «Для чего QIV» в меню «Файл».</translation>
    </message>
    <message>
        <source>Speaker Tools</source>
        <translation>Инструменты выступающего</translation>
    </message>
    <message>
        <source>Notes on any slide (PowerPoint notes come in with the deck), a presenter view with now, next and your timer, and clicker keys that just work.</source>
        <translation>Заметки на любом слайде (заметки PowerPoint приходят вместе с презентацией), режим докладчика с «сейчас», «далее» и вашим таймером и клавиши кликера, которые просто работают.</translation>
    </message>
    <message>
        <source>Live Captions</source>
        <translation>Живые субтитры</translation>
    </message>
    <message>
        <source>What the speaker says, as a caption band: on the room&apos;s screens, only on the stream and recording, or both. Songs are not captioned.</source>
        <translation>Что говорит выступающий — полосой субтитров: на экранах зала, только в трансляции и записи или и там, и там. Песни не субтитруются.</translation>
    </message>
    <message>
        <source>Cues in Your Notes and a Broadcast Rundown</source>
        <translation>Пункты в заметках и сетка выпуска</translation>
    </message>
    <message>
        <source>Write [LT: Name, Title], [SCENE: Welcome] or [ATEM: cam 2] in the notes and QIV fires it as the speaker reaches it. Put a marker a short phrase early: a cut lands 1–3 seconds after the word. Give each rundown item a planned length, and on air the run bar shows how the show is running and when you&apos;ll finish.</source>
        <translation>Напишите в заметках [LT: Name, Title], [SCENE: Welcome] или [ATEM: cam 2], и QIV выполнит это, когда выступающий дойдёт до этого места. Ставьте метку на короткую фразу раньше: переключение происходит через 1–3 секунды после слова. Дайте каждому пункту сетки плановую длительность, и в эфире полоса хода покажет, как идёт выпуск и когда вы закончите.</translation>
    </message>
    <message>
        <source>Scenes Remember the Stage</source>
        <translation>Снимки помнят сцену</translation>
    </message>
    <message>
        <source>A scene now also remembers the stage layout, and it can start the stream: the screens switch first, then QIV always asks “Go live now?” before going live. Right-click a scene to choose its stage layout and what it does with the stream.</source>
        <translation>Снимок теперь помнит и раскладку сцены и может запустить трансляцию: сначала переключаются экраны, затем QIV всегда спрашивает «Выйти в эфир сейчас?» перед выходом в эфир. Щёлкните снимок правой кнопкой, чтобы выбрать его раскладку сцены и действие с трансляцией.</translation>
    </message>
    <message>
        <source>Stream to Several Places — and Keep Up</source>
        <translation>Трансляция в несколько мест — без отставания</translation>
    </message>
    <message>
        <source>A New Stream Panel</source>
        <translation>Новая панель трансляции</translation>
    </message>
    <message>
        <source>Output › Stream… now has everything in seven pages: destinations, sound, video, recording, captions and chapters, extra outputs, and the schedule. Starting soon, Be right back and Thank you for watching go up on the stream in one click, and a cue, a scene or the schedule can start the stream.</source>
        <translation>В Вывод › Трансляция… теперь всё на семи страницах: направления, звук, видео, запись, субтитры и главы, доп. выводы и расписание. «Скоро начнём», «Скоро вернёмся» и «Спасибо, что были с нами» выводятся в трансляцию одним щелчком, а пункт, снимок или расписание могут запустить трансляцию.</translation>
    </message>
    <message>
        <source>Match Sung Words to the Sound</source>
        <translation>Сверка спетых слов со звуком</translation>
    </message>
    <message>
        <source>QIV now also listens for the sound of each song&apos;s own lyrics, not just the words it hears, which helps when a choir or a loud band makes the words unclear. With Follow the song&apos;s structure, slides follow the song&apos;s order (verse, chorus, bridge), so the right repeat of a chorus goes up. Both are on in Detection Settings.</source>
        <translation>Теперь QIV слушает и звучание текста каждой песни, а не только услышанные слова, — это помогает, когда хор или громкая группа делают слова неразборчивыми. С «Следовать структуре песни» слайды идут в порядке песни (куплет, припев, бридж), и выходит нужный повтор припева. Обе функции включены в настройках распознавания.</translation>
    </message>
    <message>
        <source>QIV Tells You What It Hears</source>
        <translation>QIV говорит, что он слышит</translation>
    </message>
    <message>
        <source>The LISTENING pill says whether the input is good, mostly music, too quiet, too loud or silent — and what to do about it, such as feeding QIV the desk&apos;s vocal send.</source>
        <translation>Индикатор СЛУШАЕТ показывает, хороший ли вход, в основном ли музыка, слишком тихо, слишком громко или тишина — и что с этим делать, например подать в QIV посыл вокала с пульта.</translation>
    </message>
    <message>
        <source>Stays Awake While Listening</source>
        <translation>Не засыпает, пока слушает</translation>
    </message>
    <message>
        <source>QIV now keeps the computer and its screens awake while it is listening, so a service with nobody at the desk keeps following. A new switch in the General settings keeps the computer awake whenever QIV is open. Keep a laptop plugged in with its lid open: a closed lid still puts it to sleep.</source>
        <translation>Теперь QIV не даёт компьютеру и экранам засыпать, пока слушает, так что служение без человека за пультом продолжает идти. Новый переключатель в общих настройках не даёт компьютеру засыпать всё время, пока QIV открыт. Ноутбук держите подключённым к сети и с открытой крышкой: закрытая крышка всё равно усыпляет его.</translation>
    </message>
    <message>
        <source>Sermon Recording</source>
        <translation>Запись проповеди</translation>
    </message>
    <message>
        <source>REC records the sermon, or just its words, and Past Recordings saves the transcript and captions. AI Notes turns a recording into sermon notes.</source>
        <translation>ЗАП записывает проповедь или только её слова, а «Прошлые записи» сохраняют расшифровку и субтитры. «Заметки ИИ» превращают запись в заметки проповеди.</translation>
    </message>
    <message>
        <source>Planning Center on Windows</source>
        <translation>Planning Center на Windows</translation>
    </message>
    <message>
        <source>File › Import › Planning Center… brings a plan&apos;s order of service in from Planning Center as cues, with song lyrics where Planning Center has them, as on the Mac.</source>
        <translation>Файл › Импорт › Planning Center… загружает порядок служения из плана Planning Center как пункты, с текстами песен, где они есть в Planning Center, как на Mac.</translation>
    </message>
    <message>
        <source>Room Zones and Venues</source>
        <translation>Зоны зала и площадки</translation>
    </message>
    <message>
        <source>Play the service on speakers in another part of the building, like an overflow room or the foyer. Each zone has its own level, its own tone (bass, middle, treble and low cut), and is lined up in time with the main speakers. A venue saves which displays, speakers and zones a room uses, so you switch rooms in one click, and venues copy between a Mac and a PC. Open Output › Venues…</source>
        <translation>Воспроизводите служение на колонках в другой части здания, например в дополнительном зале или фойе. У каждой зоны свой уровень, свой тембр (низкие, средние, высокие и срез низов), и она выровнена по времени с основными колонками. Площадка хранит, какие экраны, колонки и зоны использует зал, так что зал меняется одним щелчком, а площадки переносятся между Mac и ПК. Откройте Вывод › Площадки…</translation>
    </message>
    <message>
        <source>Spatial Audio in Headphones</source>
        <translation>Пространственный звук в наушниках</translation>
    </message>
    <message>
        <source>A separate mix for headphones: the service sounds as if it comes from two speakers in front of you, and each translation language sits in its own place, left or right, so it&apos;s easy to follow two languages at once. The speakers, the stage monitor and the transmitters aren&apos;t affected. Turn it on in Output › Screen Setup… › Audio.</source>
        <translation>Отдельный микс для наушников: служение звучит будто из двух колонок перед вами, а каждый язык перевода стоит на своём месте, слева или справа, поэтому легко следить за двумя языками сразу. Колонки, монитор сцены и передатчики не затрагиваются. Включается в Вывод › Настройка экранов… › Аудио.</translation>
    </message>
    <message>
        <source>See Every Screen at Once</source>
        <translation>Все экраны сразу</translation>
    </message>
    <message>
        <source>Output › All Screens shows what every screen is sending, side by side, and the PROGRAM menu lets you watch any one of them. A screen set to Not in use reads “not connected”, so you can set screens up before they are plugged in. Watching never changes what is live or streamed.</source>
        <translation>Вывод › Все экраны показывает, что передаёт каждый экран, рядом, а меню ПРОГРАММА позволяет смотреть любой из них. Экран с режимом «Не используется» показывает «не подключено», поэтому экраны можно настроить до подключения. Просмотр никогда не меняет эфир и трансляцию.</translation>
    </message>
    <message>
        <source>One Library for All Your Computers</source>
        <translation>Одна библиотека для всех компьютеров</translation>
    </message>
    <message>
        <source>Every computer of your church keeps the same songs, themes, saved services and venues: add a song on the office computer and it&apos;s on the front-of-house computer too. Turn it on in the Shared Library settings. Pictures and videos aren&apos;t shared yet.</source>
        <translation>Каждый компьютер вашей церкви хранит одни и те же песни, темы, сохранённые служения и площадки: добавьте песню на компьютере в офисе, и она появится на компьютере в зале. Включается в настройках общей библиотеки. Картинки и видео пока не синхронизируются.</translation>
    </message>
    <message>
        <source>Your Own Presentations, and Decks in One Place</source>
        <translation>Свои презентации и все презентации в одном месте</translation>
    </message>
    <message>
        <source>Make a presentation with speaker notes with File › New Presentation…, and keep it in the Library. A PowerPoint, Keynote or PDF deck now always comes into the Library as one presentation that looks like the original, with its PowerPoint speaker notes. On Windows, PowerPoint draws the slides when it is installed.</source>
        <translation>Создайте презентацию с заметками выступающего через Файл › Новая презентация… и храните её в библиотеке. Презентация PowerPoint, Keynote или PDF теперь всегда попадает в библиотеку как одна презентация, похожая на оригинал, с заметками PowerPoint. На Windows слайды рисует PowerPoint, если он установлен.</translation>
    </message>
    <message>
        <source>A Tools Menu and Clear Keys</source>
        <translation>Меню «Инструменты» и клавиши очистки</translation>
    </message>
    <message>
        <source>Suggest Setlist, Preaching Manager, Reading Plans, Reference Scanner, Translation Overlay and Stock Media are together in the new Tools menu. F2 clears the text, F3 the media, F4 the lower third and F5 everything; on a Mac laptop, hold fn.</source>
        <translation>«Подобрать песни», «Помощник проповеди», «Планы чтения», «Сканер ссылок», «Наложение перевода» и «Стоковые медиа» теперь вместе в новом меню «Инструменты». F2 убирает текст, F3 — медиа, F4 — титр, F5 — всё; на ноутбуке Mac удерживайте fn.</translation>
    </message>
    <message>
        <source>Show a Verse in One Click</source>
        <translation>Стих в один щелчок</translation>
    </message>
    <message>
        <source>A verse QIV heard or suggests now has one Show button that puts it on the screens, with no separate preview step.</source>
        <translation>У стиха, который QIV услышал или предлагает, теперь одна кнопка «Показать», выводящая его на экраны, без отдельного шага предпросмотра.</translation>
    </message>
    <message>
        <source>Stream Like a Broadcaster</source>
        <translation>Трансляция как у телеканала</translation>
    </message>
    <message>
        <source>The Stream panel adds a vertical 9:16 stream and a clean feed, ISO and split recordings, a broadcast delay and a test mode, loudness and microphone clean-up, captions on the stream and YouTube chapters. The stream can also run at 60 frames a second.</source>
        <translation>Панель трансляции добавляет вертикальную трансляцию 9:16 и чистый поток, ISO-записи и деление записей, задержку вещания и тестовый режим, громкость и очистку микрофона, субтитры в трансляции и главы YouTube. Трансляция может идти и с частотой 60 кадров в секунду.</translation>
    </message>
    <message>
        <source>Slide Layouts in Ask QIV</source>
        <translation>Макеты слайдов в «Спросить QIV»</translation>
    </message>
    <message>
        <source>Each slide can have its own layout: a title, points, a quote, a picture beside the words, or a full picture.</source>
        <translation>У каждого слайда может быть свой макет: заголовок, пункты, цитата, картинка рядом со словами или картинка целиком.</translation>
    </message>
    <message>
        <source>Smarter Bible Listening</source>
        <translation>Умнее слушает Библию</translation>
    </message>
    <message>
        <source>QIV recognises a verse read aloud even when the preacher doesn&apos;t say where it is. With Let the preacher move the reading on, “next verse” and “go back a verse” move the reading. With a licensed Bible on screen, QIV listens with a built-in Bible in the same language and shows the verse in your licensed translation.</source>
        <translation>QIV узнаёт стих, читаемый вслух, даже когда проповедник не называет, где он. С включённым «Проповедник может вести чтение» фразы «следующий стих» и «назад на стих» сдвигают чтение. Когда на экране лицензированная Библия, QIV слушает по встроенной Библии на том же языке и показывает стих в вашем лицензированном переводе.</translation>
    </message>
    <message>
        <source>Detection Settings a Volunteer Can&apos;t Break</source>
        <translation>Настройки распознавания, которые волонтёр не сломает</translation>
    </message>
    <message>
        <source>Presets marked Recommended, a note on the safe range for each setting, and Restore recommended settings to put everything back.</source>
        <translation>Пресеты с пометкой «Рекомендуется», подсказка о безопасном диапазоне для каждой настройки и «Вернуть рекомендуемые настройки», чтобы всё вернуть.</translation>
    </message>
    <message>
        <source>FOLLOW, SUGGEST and HOLD, Easy to Read</source>
        <translation>СЛЕДОВАТЬ, ПРЕДЛАГАТЬ и УДЕРЖАТЬ — легко читать</translation>
    </message>
    <message>
        <source>The control is bigger and easier to read in a dark room, with an icon for each mode, a solid fill on the one that&apos;s on, and a keyboard shortcut for each.</source>
        <translation>Переключатель крупнее и лучше читается в тёмном зале: у каждого режима свой значок, включённый залит цветом, и у каждого есть сочетание клавиш.</translation>
    </message>
    <message>
        <source>The Look Says When It Hides Something</source>
        <translation>Вид предупреждает, когда что-то скрывает</translation>
    </message>
    <message>
        <source>If you put up a lower third, a message or media that the Look hides on every audience screen, QIV says so. Show anyway brings it back.</source>
        <translation>Если вы выводите титр, сообщение или медиа, которые вид скрывает на всех экранах зала, QIV так и скажет. «Всё равно показать» вернёт это.</translation>
    </message>
    <message>
        <source>Help Is Built In</source>
        <translation>Справка встроена</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help, in the Help menu, explains running a service, detection, streaming and more, in all 21 languages. Open it with ⌘? on a Mac or F1 on Windows, or with the “?” buttons around QIV.</source>
        <translation>Справка QIV Vavozarar в меню «Справка» объясняет, как вести служение, распознавание, трансляцию и многое другое, на всех 21 языке. Открывается ⌘? на Mac или F1 на Windows, а также кнопками «?» в QIV.</translation>
    </message>
    <message>
        <source>21 Languages</source>
        <translation>21 язык</translation>
    </message>
    <message>
        <source>QIV now speaks 21 languages: Yoruba, Igbo, Hausa, Swahili, Indonesian, Filipino, Chinese (Traditional), Romanian, Ukrainian, Italian, Dutch and Japanese are new in 3.0, with Help in every one. Pick one under Language in the General settings; each is listed in its own name.</source>
        <translation>Теперь QIV говорит на 21 языке: йоруба, игбо, хауса, суахили, индонезийский, филиппинский, китайский (традиционный), румынский, украинский, итальянский, нидерландский и японский — новые в 3.0, и справка есть на каждом. Выберите язык в разделе «Язык» общих настроек; каждый указан на своём языке.</translation>
    </message>
    <message>
        <source>Also New</source>
        <translation>Также нового</translation>
    </message>
    <message>
        <source>Learned Transcriptions now sits in Detection Settings. You can delete several themes at once, and the Open Source Licenses screen lists the software QIV is built on.</source>
        <translation>«Выученные расшифровки» теперь в настройках распознавания. Можно удалить несколько тем сразу, а экран «Лицензии открытого ПО» перечисляет программы, на которых построен QIV.</translation>
    </message>
    <message>
        <source>Performance improvements, bug fixes, and refinements to keep your services running smoothly.</source>
        <translation>Улучшения быстродействия, исправления ошибок и доработки, чтобы ваши служения шли гладко.</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Что нового</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>ЧТО НОВОГО</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Понятно</translation>
    </message>
    <message numerus="yes">
        <source>One picture to YouTube, Facebook and more, up to %n places at once. If one platform can&apos;t keep up it goes red and catches up, and the others are untouched. Even with one destination, a slow upload no longer leaves your stream further and further behind. Stream health shows it at a glance.</source>
        <translation>
            <numerusform>Одна картинка — на YouTube, Facebook и другие сервисы, до %n места одновременно. Если одна платформа не успевает, она становится красной и догоняет, а остальные не затрагиваются. Даже с одним направлением медленная отдача больше не заставляет вашу трансляцию отставать всё сильнее. Состояние трансляции видно с первого взгляда.</numerusform>
            <numerusform>Одна картинка — на YouTube, Facebook и другие сервисы, до %n мест одновременно. Если одна платформа не успевает, она становится красной и догоняет, а остальные не затрагиваются. Даже с одним направлением медленная отдача больше не заставляет вашу трансляцию отставать всё сильнее. Состояние трансляции видно с первого взгляда.</numerusform>
            <numerusform>Одна картинка — на YouTube, Facebook и другие сервисы, до %n мест одновременно. Если одна платформа не успевает, она становится красной и догоняет, а остальные не затрагиваются. Даже с одним направлением медленная отдача больше не заставляет вашу трансляцию отставать всё сильнее. Состояние трансляции видно с первого взгляда.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::WorkspaceWatcher</name>
    <message>
        <source>%1: still changing after a minute — skipped</source>
        <translation>%1: всё ещё меняется через минуту — пропущено</translation>
    </message>
</context>
<context>
    <name>qiv::askqiv</name>
    <message>
        <source>I didn&apos;t write any lyrics. Paste the words, or pick the song from your library or SongSelect.</source>
        <translation>Я не писал текст песни. Вставьте слова или выберите песню из библиотеки или SongSelect.</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Points.</source>
        <translation>Слайд запросил макет, которого у QIV нет («%1»), поэтому используется «Пункты».</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Title.</source>
        <translation>Слайд запросил макет, которого у QIV нет («%1»), поэтому используется «Заголовок».</translation>
    </message>
    <message>
        <source>A slide had more than 4 points, so the rest moved to the next slide.</source>
        <translation>На слайде было больше 4 пунктов, остальные перенесены на следующий слайд.</translation>
    </message>
    <message>
        <source>A Stats slide had more than 3 numbers, so the rest moved to the next slide.</source>
        <translation>На слайде «Цифры» было больше 3 чисел, остальные перенесены на следующий слайд.</translation>
    </message>
    <message>
        <source>The accent colour was hard to see on the background, so QIV changed it from %1 to %2.</source>
        <translation>Цвет акцента плохо виден на фоне, поэтому QIV заменил %1 на %2.</translation>
    </message>
    <message>
        <source>The text colour was hard to read on the background, so QIV changed it from %1 to %2.</source>
        <translation>Цвет текста плохо читается на фоне, поэтому QIV заменил %1 на %2.</translation>
    </message>
    <message>
        <source>The font “%1” isn&apos;t on this PC, so QIV used %2.</source>
        <translation>Шрифта «%1» нет на этом компьютере, поэтому QIV использовал %2.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t read the colour “%1”, so it used its own.</source>
        <translation>QIV не смог прочитать цвет «%1», поэтому использовал свой.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t find %1 in your Bible. The slide shows the reference only.</source>
        <translation>QIV не нашёл %1 в вашей Библии. Слайд показывает только ссылку.</translation>
    </message>
    <message>
        <source>A quote from %1 is now a Bible slide, with the words from your Bible.</source>
        <translation>Цитата из %1 теперь слайд Библии, со словами из вашей Библии.</translation>
    </message>
    <message>
        <source>%1 is long, so the slide shows its first 8 verses.</source>
        <translation>%1 — длинный отрывок, поэтому слайд показывает первые 8 стихов.</translation>
    </message>
    <message>
        <source>You&apos;re offline. Ask QIV needs the internet.</source>
        <translation>Нет интернета. «Спросить QIV» нужен интернет.</translation>
    </message>
    <message>
        <source>Ask QIV took too long to answer. Check your connection and try again.</source>
        <translation>«Спросить QIV» слишком долго не отвечал. Проверьте соединение и попробуйте снова.</translation>
    </message>
    <message>
        <source>Sign in to QIV to use Ask QIV, or add your own Anthropic key in Settings.</source>
        <translation>Войдите в QIV, чтобы пользоваться «Спросить QIV», или добавьте свой ключ Anthropic в настройках.</translation>
    </message>
    <message>
        <source>You&apos;ve used all your Ask QIV requests for now. Try again later.</source>
        <translation>Вы пока использовали все запросы «Спросить QIV». Попробуйте позже.</translation>
    </message>
    <message>
        <source>The QIV service turned this request down. Try again in a moment.</source>
        <translation>Сервис QIV отклонил этот запрос. Попробуйте чуть позже.</translation>
    </message>
    <message>
        <source>(Code %1)</source>
        <translation>(Код %1)</translation>
    </message>
    <message>
        <source>QIV&apos;s safety check stopped this request. Rephrase it or remove pasted text that gives instructions.</source>
        <translation>Проверка безопасности QIV остановила этот запрос. Переформулируйте его или уберите вставленный текст, который даёт указания.</translation>
    </message>
    <message>
        <source>This version of QIV needs an update for Ask QIV.</source>
        <translation>Для «Спросить QIV» эту версию QIV нужно обновить.</translation>
    </message>
    <message>
        <source>Ask QIV isn&apos;t available right now.</source>
        <translation>«Спросить QIV» сейчас недоступен.</translation>
    </message>
    <message>
        <source>Ask QIV can&apos;t help with this request. Try wording it differently.</source>
        <translation>«Спросить QIV» не может помочь с этим запросом. Попробуйте сформулировать иначе.</translation>
    </message>
    <message>
        <source>Ask QIV sent back something it couldn&apos;t use, even after a second try. Try again, or reword your request.</source>
        <translation>«Спросить QIV» вернул то, что не удалось использовать, даже со второй попытки. Попробуйте снова или переформулируйте запрос.</translation>
    </message>
    <message numerus="yes">
        <source>Lyric slides left out: %n. Their words aren&apos;t in the lyrics you pasted.</source>
        <translation>
            <numerusform>Пропущено слайдов с текстом песни: %n. Их слов нет в тексте, который вы вставили.</numerusform>
            <numerusform>Пропущено слайдов с текстом песни: %n. Их слов нет в тексте, который вы вставили.</numerusform>
            <numerusform>Пропущено слайдов с текстом песни: %n. Их слов нет в тексте, который вы вставили.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Slides left out: %n. A song draft holds only its title and the lyrics you pasted.</source>
        <translation>
            <numerusform>Пропущено слайдов: %n. Черновик песни содержит только название и вставленный вами текст.</numerusform>
            <numerusform>Пропущено слайдов: %n. Черновик песни содержит только название и вставленный вами текст.</numerusform>
            <numerusform>Пропущено слайдов: %n. Черновик песни содержит только название и вставленный вами текст.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Text shortened to fit the screen: %n.</source>
        <translation>
            <numerusform>Текстов сокращено под размер экрана: %n.</numerusform>
            <numerusform>Текстов сокращено под размер экрана: %n.</numerusform>
            <numerusform>Текстов сокращено под размер экрана: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Empty slides left out: %n.</source>
        <translation>
            <numerusform>Пропущено пустых слайдов: %n.</numerusform>
            <numerusform>Пропущено пустых слайдов: %n.</numerusform>
            <numerusform>Пропущено пустых слайдов: %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::domain</name>
    <message>
        <source>Cut</source>
        <translation>Резкая смена</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Растворение</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Наплыв</translation>
    </message>
    <message>
        <source>Slide Up</source>
        <translation>Слайд вверх</translation>
    </message>
    <message>
        <source>Slide Down</source>
        <translation>Слайд вниз</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ВСЕ</translation>
    </message>
    <message>
        <source>STG</source>
        <translation>СЦЕНА</translation>
    </message>
    <message>
        <source>AUD</source>
        <translation>ЗАЛ</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Подъём</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Сдвиг</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>Проявление из размытия</translation>
    </message>
    <message>
        <source>Word by word</source>
        <translation>По словам</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Печатная машинка</translation>
    </message>
</context>
<context>
    <name>qiv::fileimport</name>
    <message>
        <source>Couldn&apos;t parse as ChordPro / text</source>
        <translation>Не удалось разобрать как ChordPro / текст</translation>
    </message>
    <message>
        <source>Imported %1 from SongSelect.</source>
        <translation>Импортировано из SongSelect: %1.</translation>
    </message>
    <message>
        <source>No lyrics in it</source>
        <translation>В нём нет текста песни</translation>
    </message>
    <message>
        <source>Imported as song</source>
        <translation>Импортировано как песня</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n slide(s) as text</source>
        <translation>
            <numerusform>Импортирован %n слайд как текст</numerusform>
            <numerusform>Импортировано %n слайда как текст</numerusform>
            <numerusform>Импортировано %n слайдов как текст</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>Не удалось отрисовать %1. Файл может быть повреждён или защищён паролем.</translation>
    </message>
    <message>
        <source>LibreOffice conversion failed</source>
        <translation>Преобразование LibreOffice не удалось</translation>
    </message>
    <message>
        <source>LibreOffice not installed (download from https://www.libreoffice.org)</source>
        <translation>LibreOffice не установлен (скачать на https://www.libreoffice.org)</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv cue</source>
        <translation>Импортировано как пункт ProRevozoruv</translation>
    </message>
    <message>
        <source>No lyric text in this presentation</source>
        <translation>В этой презентации нет текста песни</translation>
    </message>
    <message>
        <source>Imported “%1”</source>
        <translation>Импортировано: «%1»</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv 6 cue</source>
        <translation>Импортировано как пункт ProRevozoruv 6</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord and tablature line(s) left out)</source>
        <translation>
            <numerusform>%1 (пропущена %n строка аккордов и табулатуры)</numerusform>
            <numerusform>%1 (пропущено %n строки аккордов и табулатуры)</numerusform>
            <numerusform>%1 (пропущено %n строк аккордов и табулатуры)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord line(s) left out)</source>
        <translation>
            <numerusform>%1 (пропущена %n строка аккордов)</numerusform>
            <numerusform>%1 (пропущено %n строки аккордов)</numerusform>
            <numerusform>%1 (пропущено %n строк аккордов)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n tablature line(s) left out)</source>
        <translation>
            <numerusform>%1 (пропущена %n строка табулатуры)</numerusform>
            <numerusform>%1 (пропущено %n строки табулатуры)</numerusform>
            <numerusform>%1 (пропущено %n строк табулатуры)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a regular file (a pipe, a device or a socket), so it was not read.</source>
        <translation>%1 — не обычный файл (канал, устройство или сокет), поэтому он не прочитан.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Отклонено: %1</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n page(s) as “%1”</source>
        <translation>
            <numerusform>%n страница импортирована как «%1»</numerusform>
            <numerusform>%n страницы импортированы как «%1»</numerusform>
            <numerusform>%n страниц импортированы как «%1»</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a text file (it holds binary data), so it was not imported.</source>
        <translation>%1 — не текстовый файл (в нём двоичные данные), поэтому он не импортирован.</translation>
    </message>
    <message>
        <source>%1 was not imported: it has a line of %L2 characters, and no song has a line over %L3.</source>
        <translation>%1 не импортирован: в нём есть строка длиной %L2 символов, а строка песни не бывает длиннее %L3.</translation>
    </message>
    <message>
        <source>%1 was not imported: “%2” would be one song of more than %L3 sections or %L4 lines, and no song is that long. If the file holds many songs, start each with {title:} or {new_song}.</source>
        <translation>%1 не импортирован: «%2» стала бы одной песней длиннее %L3 частей или %L4 строк, а таких длинных песен не бывает. Если в файле много песен, начните каждую с {title:} или {new_song}.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 of %n songs, then cancelled</source>
        <translation>
            <numerusform>Импортировано %1 из %n песни, затем отменено</numerusform>
            <numerusform>Импортировано %1 из %n песен, затем отменено</numerusform>
            <numerusform>Импортировано %1 из %n песен, затем отменено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n songs into the library</source>
        <translation>
            <numerusform>%n песня импортирована в библиотеку</numerusform>
            <numerusform>%n песни импортированы в библиотеку</numerusform>
            <numerusform>%n песен импортировано в библиотеку</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::pco::AuthHub</name>
    <message>
        <source>This sign-in didn&apos;t start from this copy of QIV, so it was ignored. Click Connect Planning Center again.</source>
        <translation>Этот вход начат не из этой копии QIV, поэтому он пропущен. Нажмите «Подключить Planning Center» ещё раз.</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t send a sign-in. Try again.</source>
        <translation>Planning Center не прислал данные входа. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>The sign-in couldn&apos;t be kept on this computer, so it was not saved. Check that QIV can write its settings, then try again.</source>
        <translation>Данные входа не удалось сохранить на этом компьютере. Проверьте, может ли QIV записывать свои настройки, и попробуйте снова.</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>Подключено к Planning Center</translation>
    </message>
</context>
<context>
    <name>qiv::pco::Client</name>
    <message>
        <source>Couldn&apos;t read Planning Center&apos;s answer.</source>
        <translation>Не удалось прочитать ответ Planning Center.</translation>
    </message>
    <message>
        <source>Connect Planning Center, or enter an App ID and Secret.</source>
        <translation>Подключите Planning Center или введите App ID и Secret.</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t accept the sign-in. Connect again.</source>
        <translation>Planning Center не принял вход. Подключитесь снова.</translation>
    </message>
    <message>
        <source>Planning Center request failed (HTTP %1).</source>
        <translation>Запрос к Planning Center не удался (HTTP %1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach Planning Center. Check the internet connection.</source>
        <translation>Не удалось связаться с Planning Center. Проверьте интернет.</translation>
    </message>
    <message numerus="yes">
        <source>Planning Center&apos;s answer lists more than %n items for one plan; it was not imported.</source>
        <translation>
            <numerusform>Ответ Planning Center содержит больше %n элемента для одного плана; он не импортирован.</numerusform>
            <numerusform>Ответ Planning Center содержит больше %n элементов для одного плана; он не импортирован.</numerusform>
            <numerusform>Ответ Planning Center содержит больше %n элементов для одного плана; он не импортирован.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::prorevozoruv</name>
    <message>
        <source>Not a ProRevozoruv 7 document QIV can read.</source>
        <translation>Это не документ ProRevozoruv 7, который QIV может прочитать.</translation>
    </message>
    <message>
        <source>No lyric text found — every slide in this document is empty (a media-only or blank-template presentation).</source>
        <translation>Текст песни не найден — все слайды этого документа пусты (презентация только с медиа или пустой шаблон).</translation>
    </message>
    <message>
        <source>Imported ProRevozoruv Song</source>
        <translation>Импортирована песня ProRevozoruv</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1.</source>
        <translation>Не удалось прочитать %1.</translation>
    </message>
</context>
<context>
    <name>qiv::setlist</name>
    <message>
        <source>Opener</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Mid-set</source>
        <translation>Середина</translation>
    </message>
    <message>
        <source>Intimate</source>
        <translation>Камерная</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Отклик</translation>
    </message>
    <message>
        <source>matches %1</source>
        <translation>совпадает с %1</translation>
    </message>
    <message>
        <source>fits %1</source>
        <translation>подходит к %1</translation>
    </message>
    <message>
        <source>language match</source>
        <translation>совпадает язык</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight</name>
    <message>
        <source>refused</source>
        <translation>отклонено</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>соединение закрыто</translation>
    </message>
    <message>
        <source>the address doesn&apos;t resolve</source>
        <translation>адрес не находится</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>нет ответа</translation>
    </message>
    <message>
        <source>the server URL isn&apos;t valid</source>
        <translation>неверный адрес сервера</translation>
    </message>
    <message>
        <source>too little got through to measure</source>
        <translation>прошло слишком мало, чтобы измерить</translation>
    </message>
    <message>
        <source>%1: ok, held %2 Mb/s (the stream needs %3)</source>
        <translation>%1: в порядке, держит %2 Мбит/с (трансляции нужно %3)</translation>
    </message>
    <message>
        <source>%1: ok, %2 Mb/s available (the stream needs %3)</source>
        <translation>%1: в порядке, доступно %2 Мбит/с (трансляции нужно %3)</translation>
    </message>
    <message>
        <source>%1: tight, %2 Mb/s available and the stream needs %3. Lower the bitrate for some headroom.</source>
        <translation>%1: впритык, доступно %2 Мбит/с, а трансляции нужно %3. Снизьте битрейт для запаса.</translation>
    </message>
    <message>
        <source>%1: not enough, %2 Mb/s available and the stream needs %3. Lower the bitrate or stream to fewer places.</source>
        <translation>%1: не хватает, доступно %2 Мбит/с, а трансляции нужно %3. Снизьте битрейт или транслируйте в меньшее число мест.</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms); upload not measured</source>
        <translation>%1: сервер доступен (%2 мс); отдача не измерена</translation>
    </message>
    <message>
        <source>%1: server reachable; upload not measured</source>
        <translation>%1: сервер доступен; отдача не измерена</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: can&apos;t reach the server (%2)</source>
        <translation>%1: сервер недоступен (%2)</translation>
    </message>
    <message>
        <source>the test stream stopped</source>
        <translation>тестовая трансляция остановилась</translation>
    </message>
    <message>
        <source>nothing measured</source>
        <translation>ничего не измерено</translation>
    </message>
    <message>
        <source>a length runs past the end of its message</source>
        <translation>длина в нём выходит за конец сообщения</translation>
    </message>
    <message>
        <source>its values nest too deep</source>
        <translation>значения в нём вложены слишком глубоко</translation>
    </message>
    <message>
        <source>it holds a value of unknown type 0x%1</source>
        <translation>в нём значение неизвестного типа 0x%1</translation>
    </message>
    <message>
        <source>more than 1 MB came before it</source>
        <translation>до него пришло больше 1 МБ</translation>
    </message>
    <message>
        <source>it sets the chunk size to %1</source>
        <translation>он задаёт размер блока %1</translation>
    </message>
    <message>
        <source>the answer to %1 can&apos;t be read: %2</source>
        <translation>ответ на %1 не удаётся прочитать: %2</translation>
    </message>
    <message>
        <source>the answer to createStream holds no usable stream id</source>
        <translation>в ответе на createStream нет пригодного идентификатора потока</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms), but its reply was refused: %3</source>
        <translation>%1: сервер доступен (%2 мс), но его ответ отклонён: %3</translation>
    </message>
    <message>
        <source>what the server sent is not RTMP</source>
        <translation>то, что прислал сервер, — не RTMP</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight::QtPreflightSocket</name>
    <message>
        <source>the connection closed</source>
        <translation>соединение закрыто</translation>
    </message>
</context>
</TS>
