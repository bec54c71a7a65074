<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name></name>
    <message>
        <source>Show password</source>
        <translation>إظهار كلمة المرور</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>إخفاء كلمة المرور</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
</context>
<context>
    <name>AskQIVText</name>
    <message numerus="yes">
        <source>Only the first %n slide(s) were kept.</source>
        <translation>
            <numerusform>لم يُحتفظ بأي شريحة.</numerusform>
            <numerusform>احتُفظ بالشريحة الأولى فقط.</numerusform>
            <numerusform>احتُفظ بأول شريحتين فقط.</numerusform>
            <numerusform>احتُفظ بأول %n شرائح فقط.</numerusform>
            <numerusform>احتُفظ بأول %n شريحة فقط.</numerusform>
            <numerusform>احتُفظ بأول %n شريحة فقط.</numerusform>
        </translation>
    </message>
    <message>
        <source>Title</source>
        <translation>عنوان</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>نقاط</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>اقتباس</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>الكتاب المقدس</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>صورة على اليسار</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>صورة كاملة</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>إعلان</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>كلمات الترنيمة</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>قسم</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>عبارة</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>ترحيب</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>العطاء</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>أرقام</translation>
    </message>
</context>
<context>
    <name>AudioTransportBar</name>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
</context>
<context>
    <name>DetectionController</name>
    <message>
        <source>No detection model selected — choose one in Detection Settings.</source>
        <translation>لم يُختر نموذج للتعرّف — اختر واحدًا في إعدادات التعرّف.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load detection model: %1</source>
        <translation>تعذّر تحميل نموذج التعرّف: %1</translation>
    </message>
    <message>
        <source>On screen: %1</source>
        <translation>على الشاشة: %1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>الكتاب المقدس</translation>
    </message>
    <message>
        <source>now</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>قبل %1 ث</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>قبل %1 د</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>مؤكد</translation>
    </message>
    <message>
        <source>guessing</source>
        <translation>مرجَّح</translation>
    </message>
    <message>
        <source>unsure</source>
        <translation>غير مؤكد</translation>
    </message>
    <message>
        <source>Song · %1</source>
        <translation>ترنيمة · %1</translation>
    </message>
    <message>
        <source>Matched %1 • %2%</source>
        <translation>مطابقة: %1 • %2%</translation>
    </message>
    <message>
        <source>Song Bank</source>
        <translation>بنك الترانيم</translation>
    </message>
</context>
<context>
    <name>DetectionStatus</name>
    <message>
        <source>%1m</source>
        <translation>%1 د</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 ث</translation>
    </message>
</context>
<context>
    <name>EngineMigration</name>
    <message>
        <source>Media bin: %1</source>
        <translation>سلة الوسائط: %1</translation>
    </message>
    <message>
        <source>“%1” has no media playlists to bring across</source>
        <translation>لا توجد في «%1» قوائم تشغيل وسائط لنقلها</translation>
    </message>
    <message>
        <source>service %1: %2 new, %3 already in Library</source>
        <translation>الخدمة %1: %2 جديد، %3 موجود في المكتبة</translation>
    </message>
    <message>
        <source>services %1: %2 new, %3 already in Library</source>
        <translation>الخدمات %1: %2 جديد، %3 موجود في المكتبة</translation>
    </message>
    <message>
        <source>%1 · %2 missing</source>
        <translation>%1 · %2 مفقود</translation>
    </message>
    <message>
        <source>Nothing in “%1” could be resolved — it references %2 but none of their files were found.</source>
        <translation>تعذّر العثور على أي شيء في «%1» — فهو يشير إلى %2 لكن لم يُعثر على أي من ملفاتها.</translation>
    </message>
    <message>
        <source>Nothing importable found in %1.</source>
        <translation>لم يُعثر على شيء قابل للاستيراد في %1.</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 في %2</translation>
    </message>
    <message>
        <source>%1 missing media, marked for Relink</source>
        <translation>وسائط مفقودة: %1، عُلّمت لإعادة الربط</translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation>تم استيراد %1</translation>
    </message>
    <message>
        <source>%1 — %2 went to the Library, not the cue plan</source>
        <translation>%1 — ذهب %2 إلى المكتبة لا إلى خطة البنود</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — لم يُنقل بعد: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>%n عروض تقديمية</numerusform>
            <numerusform>عرض تقديمي واحد</numerusform>
            <numerusform>عرضان تقديميان</numerusform>
            <numerusform>%n عروض تقديمية</numerusform>
            <numerusform>%n عرضًا تقديميًا</numerusform>
            <numerusform>%n عرض تقديمي</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>%n ترانيم</numerusform>
            <numerusform>ترنيمة واحدة</numerusform>
            <numerusform>ترنيمتان</numerusform>
            <numerusform>%n ترانيم</numerusform>
            <numerusform>%n ترنيمةً</numerusform>
            <numerusform>%n ترنيمة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlist(s) into the cue plan</source>
        <translation>
            <numerusform>%n قوائم تشغيل إلى خطة البنود</numerusform>
            <numerusform>قائمة تشغيل واحدة إلى خطة البنود</numerusform>
            <numerusform>قائمتا تشغيل إلى خطة البنود</numerusform>
            <numerusform>%n قوائم تشغيل إلى خطة البنود</numerusform>
            <numerusform>%n قائمةَ تشغيل إلى خطة البنود</numerusform>
            <numerusform>%n قائمة تشغيل إلى خطة البنود</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>%n قوالب</numerusform>
            <numerusform>قالب واحد</numerusform>
            <numerusform>قالبان</numerusform>
            <numerusform>%n قوالب</numerusform>
            <numerusform>%n قالبًا</numerusform>
            <numerusform>%n قالب</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>%n ملفات وسائط</numerusform>
            <numerusform>ملف وسائط واحد</numerusform>
            <numerusform>ملفا وسائط</numerusform>
            <numerusform>%n ملفات وسائط</numerusform>
            <numerusform>%n ملفَّ وسائط</numerusform>
            <numerusform>%n ملف وسائط</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>%n قوائم تشغيل وسائط</numerusform>
            <numerusform>قائمة تشغيل وسائط واحدة</numerusform>
            <numerusform>قائمتا تشغيل وسائط</numerusform>
            <numerusform>%n قوائم تشغيل وسائط</numerusform>
            <numerusform>%n قائمةَ تشغيل وسائط</numerusform>
            <numerusform>%n قائمة تشغيل وسائط</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n مجلدات</numerusform>
            <numerusform>مجلد واحد</numerusform>
            <numerusform>مجلدان</numerusform>
            <numerusform>%n مجلدات</numerusform>
            <numerusform>%n مجلدًا</numerusform>
            <numerusform>%n مجلد</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExtrasManager</name>
    <message>
        <source>%1 GB</source>
        <translation>%1 غ.ب</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 م.ب</translation>
    </message>
</context>
<context>
    <name>ISORecorder</name>
    <message>
        <source>The recordings drive is full. Recording will stop.</source>
        <translation>قرص التسجيلات ممتلئ. سيتوقف التسجيل.</translation>
    </message>
    <message>
        <source>Room for about %1 min of recording on this drive.</source>
        <translation>تتسع هذه الوحدة لنحو %1 دقيقة من التسجيل.</translation>
    </message>
    <message>
        <source>Room for about %1 h of recording on this drive.</source>
        <translation>تتسع هذه الوحدة لنحو %1 ساعة من التسجيل.</translation>
    </message>
    <message>
        <source>Room for less than 1 min of recording on this drive.</source>
        <translation>تتسع هذه الوحدة لأقل من دقيقة واحدة من التسجيل.</translation>
    </message>
    <message>
        <source>The recordings drive is full. Free some space or choose another folder before recording.</source>
        <translation>قرص التسجيلات ممتلئ. أفرغ بعض المساحة أو اختر مجلدًا آخر قبل التسجيل.</translation>
    </message>
</context>
<context>
    <name>MediaRelink</name>
    <message>
        <source>Relinked %1 of %2 missing file(s).</source>
        <translation>أُعيد ربط %1 من %2 ملف مفقود.</translation>
    </message>
    <message>
        <source>No missing media to relink.</source>
        <translation>لا توجد وسائط مفقودة لإعادة ربطها.</translation>
    </message>
</context>
<context>
    <name>MediaTray</name>
    <message>
        <source>Video</source>
        <translation>فيديو</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>خلفيات متحركة</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>صوت</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>شرائح</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>صورة</translation>
    </message>
</context>
<context>
    <name>PocketSphinxTranscriber</name>
    <message>
        <source>On-device (built-in English model)</source>
        <translation>على الجهاز (النموذج الإنجليزي المدمج)</translation>
    </message>
    <message>
        <source>The built-in model hears English only: on-device recognition in this language needs a Whisper model. Download it below, or place &quot;%1&quot; in the &quot;models&quot; folder (Help › Reveal Whisper Model Folder).</source>
        <translation>النموذج المدمج لا يسمع إلا الإنجليزية: التعرّف على هذه اللغة على الجهاز يحتاج إلى نموذج Whisper. نزّله أدناه، أو ضع &quot;%1&quot; في مجلد &quot;models&quot; (مساعدة › إظهار مجلد نماذج Whisper).</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvLibraryTree</name>
    <message>
        <source>No playlist manifest found — expected a `data` file inside the .proPlaylist.</source>
        <translation>لم يُعثر على بيان قائمة التشغيل — كان متوقعًا وجود ملف `data` داخل .proPlaylist.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: %1</source>
        <translation>تعذّر فتح أرشيف .proPlaylist: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a zip file.</source>
        <translation>تعذّر فتح أرشيف .proPlaylist: ليس ملف zip.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: nothing readable inside it.</source>
        <translation>تعذّر فتح أرشيف .proPlaylist: لا شيء مقروء بداخله.</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a ProRevozoruv playlist file.</source>
        <translation>«%1» ليس ملف قائمة تشغيل ProRevozoruv.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: it isn&apos;t a regular file.</source>
        <translation>تعذّر فتح أرشيف ‎.proPlaylist: ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the .proPlaylist archive: no temporary folder could be made.</source>
        <translation>تعذّر فتح أرشيف ‎.proPlaylist: تعذّر إنشاء مجلد مؤقت.</translation>
    </message>
</context>
<context>
    <name>ProRevozoruvMigrator</name>
    <message>
        <source>folder</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>playlist</source>
        <translation>قائمة تشغيل</translation>
    </message>
    <message>
        <source>smart playlist</source>
        <translation>قائمة تشغيل ذكية</translation>
    </message>
    <message>
        <source>%1 / %2 (missing file)</source>
        <translation>%1 / %2 (الملف مفقود)</translation>
    </message>
    <message>
        <source>%1 — %2 missing, marked for Relink</source>
        <translation>%1 — %2 مفقود، عُلّم لإعادة الربط</translation>
    </message>
    <message>
        <source>%1 — not brought across yet: %2</source>
        <translation>%1 — لم يُنقل بعد: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n media playlist(s)</source>
        <translation>
            <numerusform>%n قوائم تشغيل وسائط</numerusform>
            <numerusform>قائمة تشغيل وسائط واحدة</numerusform>
            <numerusform>قائمتا تشغيل وسائط</numerusform>
            <numerusform>%n قوائم تشغيل وسائط</numerusform>
            <numerusform>%n قائمةَ تشغيل وسائط</numerusform>
            <numerusform>%n قائمة تشغيل وسائط</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n مجلدات</numerusform>
            <numerusform>مجلد واحد</numerusform>
            <numerusform>مجلدان</numerusform>
            <numerusform>%n مجلدات</numerusform>
            <numerusform>%n مجلدًا</numerusform>
            <numerusform>%n مجلد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n smart playlist(s)</source>
        <translation>
            <numerusform>%n قوائم تشغيل ذكية</numerusform>
            <numerusform>قائمة تشغيل ذكية واحدة</numerusform>
            <numerusform>قائمتا تشغيل ذكيتان</numerusform>
            <numerusform>%n قوائم تشغيل ذكية</numerusform>
            <numerusform>%n قائمةَ تشغيل ذكية</numerusform>
            <numerusform>%n قائمة تشغيل ذكية</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n media file(s)</source>
        <translation>
            <numerusform>%n ملفات وسائط</numerusform>
            <numerusform>ملف وسائط واحد</numerusform>
            <numerusform>ملفا وسائط</numerusform>
            <numerusform>%n ملفات وسائط</numerusform>
            <numerusform>%n ملفَّ وسائط</numerusform>
            <numerusform>%n ملف وسائط</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>مجلّد</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>This model is English-only — switch to Base — Multilingual (or download a larger multilingual model) for the language you chose.</source>
        <translation>هذا النموذج للإنجليزية فقط — انتقل إلى Base — Multilingual (أو نزّل نموذجًا متعدد اللغات أكبر) للغة التي اخترتها.</translation>
    </message>
    <message>
        <source>Large v3 Turbo is used for this language, whatever the PC: Base cannot transcribe it usefully, and a slow transcript beats a wrong one.</source>
        <translation>يُستخدم Large v3 Turbo لهذه اللغة أيًا كان الحاسوب: لا يستطيع Base تفريغها تفريغًا مفيدًا، والتفريغ البطيء خير من الخاطئ.</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo during a service, so QIV moved it to the faster model. You can still choose Turbo above.</source>
        <translation>تأخر هذا الحاسوب مع Large v3 Turbo أثناء خدمة، فنقله QIV إلى النموذج الأسرع. لا يزال بإمكانك اختيار Turbo أعلاه.</translation>
    </message>
    <message>
        <source>QIV uses Large v3 Turbo on this PC: on recorded choirs it found the right song far more often than Base, and it is the most accurate model for every language. If it falls behind during a service, QIV switches to Base by itself.</source>
        <translation>يستخدم QIV نموذج Large v3 Turbo على هذا الحاسوب: في تسجيلات الجوقات وجد الترنيمة الصحيحة أكثر بكثير من Base، وهو أدق نموذج لكل اللغات. إن تأخر أثناء خدمة، ينتقل QIV إلى Base تلقائيًا.</translation>
    </message>
    <message>
        <source>QIV uses Base on this PC: Large v3 Turbo needs at least %1 GB of memory and %2 processor threads to keep up with a live service. You can still choose Turbo above.</source>
        <translation>يستخدم QIV نموذج Base على هذا الحاسوب: يحتاج Large v3 Turbo إلى %1 غ.ب من الذاكرة على الأقل و%2 خيوط معالجة لمواكبة خدمة حية. لا يزال بإمكانك اختيار Turbo أعلاه.</translation>
    </message>
    <message>
        <source>%1 is too large to import (over 64 MiB).</source>
        <translation>%1 كبير جدًا للاستيراد (أكثر من 64 م.ب).</translation>
    </message>
    <message>
        <source>read as Windows-1252</source>
        <translation>قُرئ بترميز Windows-1252</translation>
    </message>
    <message>
        <source>This language needs Large v3 Turbo, which is not on this computer yet: download it below.</source>
        <translation>تحتاج هذه اللغة إلى Large v3 Turbo، وهو غير موجود على هذا الحاسوب بعد: نزّله أدناه.</translation>
    </message>
</context>
<context>
    <name>StageDisplayWindow</name>
    <message>
        <source>Image</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>فيديو</translation>
    </message>
</context>
<context>
    <name>StreamControlCenter</name>
    <message>
        <source>Go live</source>
        <translation>إلى الهواء</translation>
    </message>
    <message>
        <source>End stream</source>
        <translation>إنهاء البث</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>بدء التسجيل</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>إيقاف التسجيل</translation>
    </message>
    <message>
        <source>Cue “%1”</source>
        <translation>البند «%1»</translation>
    </message>
    <message>
        <source>Macro “%1”</source>
        <translation>الماكرو «%1»</translation>
    </message>
    <message>
        <source>The phone remote</source>
        <translation>التحكم بالهاتف</translation>
    </message>
    <message>
        <source>The phone remote (%1)</source>
        <translation>التحكم بالهاتف (%1)</translation>
    </message>
    <message>
        <source>The schedule (%1)</source>
        <translation>الجدولة (%1)</translation>
    </message>
    <message>
        <source>A scene</source>
        <translation>مشهد</translation>
    </message>
</context>
<context>
    <name>StreamHoldingSection</name>
    <message>
        <source>On the stream now. Click to take it off.</source>
        <translation>على البث الآن. انقر لإزالته.</translation>
    </message>
    <message>
        <source>Put this on the stream. The sound carries on.</source>
        <translation>ضع هذا على البث. يستمر الصوت.</translation>
    </message>
</context>
<context>
    <name>StreamModeBadge</name>
    <message>
        <source>TEST</source>
        <translation>اختبار</translation>
    </message>
    <message>
        <source>DELAY %1 s</source>
        <translation>تأخير %1 ث</translation>
    </message>
</context>
<context>
    <name>StreamPanelDialog</name>
    <message>
        <source>Vertical 9:16</source>
        <translation>عمودي 9:16</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 إطار/ث</translation>
    </message>
</context>
<context>
    <name>StreamPanelModel</name>
    <message>
        <source>Destinations</source>
        <translation>الوجهات</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>فيديو</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>التسجيل</translation>
    </message>
    <message>
        <source>Captions &amp; chapters</source>
        <translation>الترجمة النصية &amp; الفصول</translation>
    </message>
    <message>
        <source>Extra outputs</source>
        <translation>مخارج إضافية</translation>
    </message>
    <message>
        <source>Schedule &amp; control</source>
        <translation>الجدولة &amp; التحكم</translation>
    </message>
</context>
<context>
    <name>StreamReliabilitySection</name>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 ث</translation>
    </message>
</context>
<context>
    <name>StreamTriggerEditor</name>
    <message>
        <source>Stream and recording</source>
        <translation>البث والتسجيل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>إعادة تسمية…</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>تخطيط المنصة</translation>
    </message>
    <message>
        <source>Leave unchanged</source>
        <translation>اتركه دون تغيير</translation>
    </message>
    <message>
        <source>Stream and recording…</source>
        <translation>البث والتسجيل…</translation>
    </message>
    <message>
        <source>Delete Scene</source>
        <translation>حذف المشهد</translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation>مشهد جديد</translation>
    </message>
    <message>
        <source>Captures the current output state (cue, look, blank, lanes) as a scene you can re-fire later.</source>
        <translation>يلتقط حالة المخرج الحالية (البند، المظهر، التعتيم، المسارات) كمشهد يمكنك تشغيله لاحقًا.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>التقاط</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>المشهد %1</translation>
    </message>
    <message>
        <source>Rename Scene</source>
        <translation>إعادة تسمية المشهد</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>اسم المشهد</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
</context>
<context>
    <name>StreamVideoSection</name>
    <message>
        <source>Bitrate lowered to %1 — its network can&apos;t take more. It goes back up on its own.</source>
        <translation>خُفّض معدل البت إلى %1 — شبكته لا تتحمل أكثر. سيعود للارتفاع من تلقاء نفسه.</translation>
    </message>
</context>
<context>
    <name>ThemeEditorDialog</name>
    <message>
        <source>Hex colour</source>
        <translation>لون سداسي عشري</translation>
    </message>
</context>
<context>
    <name>WhisperCppTranscriber</name>
    <message>
        <source>Whisper (no model loaded)</source>
        <translation>Whisper (لم يُحمّل نموذج)</translation>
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
        <translation>الوارد</translation>
    </message>
</context>
<context>
    <name>qiv</name>
    <message>
        <source>%1 — %2 ch</source>
        <translation>%1 — %2 قناة</translation>
    </message>
    <message>
        <source>default input</source>
        <translation>الإدخال الافتراضي</translation>
    </message>
    <message>
        <source>All inputs, mixed together</source>
        <translation>كل المداخل مدموجة معًا</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>المدخل %1</translation>
    </message>
    <message>
        <source>Inputs %1–%2</source>
        <translation>المداخل %1–%2</translation>
    </message>
    <message>
        <source>Inputs %1</source>
        <translation>المداخل %1</translation>
    </message>
    <message>
        <source>Input is good — QIV can hear the voices.</source>
        <translation>الإدخال جيد — يسمع QIV الأصوات.</translation>
    </message>
    <message>
        <source>Mostly music — QIV will miss words.</source>
        <translation>موسيقى في الغالب — سيفوّت QIV بعض الكلمات.</translation>
    </message>
    <message>
        <source>Too quiet for QIV to hear the words well.</source>
        <translation>الصوت خافت جدًا ليسمع QIV الكلمات جيدًا.</translation>
    </message>
    <message>
        <source>Too loud — the input is distorting.</source>
        <translation>الصوت عالٍ جدًا — الإدخال مشوّه.</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>لا يصل أي صوت إلى QIV.</translation>
    </message>
    <message>
        <source>Checking the input…</source>
        <translation>جارٍ فحص الإدخال…</translation>
    </message>
    <message>
        <source>Feed QIV a vocals-only send from the sound desk instead of a room mic or the full mix.</source>
        <translation>أرسل إلى QIV خطًا من طاولة الصوت يحمل الغناء فقط، بدل ميكروفون القاعة أو المزيج الكامل.</translation>
    </message>
    <message>
        <source>Raise the input gain on the interface, or the send level on the desk.</source>
        <translation>ارفع كسب الإدخال على الواجهة الصوتية، أو مستوى الإرسال على الطاولة.</translation>
    </message>
    <message>
        <source>Turn the desk send or the interface gain down until the peaks stay below full scale.</source>
        <translation>اخفض إرسال الطاولة أو كسب الواجهة حتى تبقى القمم دون الحد الأقصى.</translation>
    </message>
    <message>
        <source>Check the input device above, the cable, and that the desk send is up.</source>
        <translation>تحقق من جهاز الإدخال أعلاه، ومن الكابل، ومن أن إرسال الطاولة مرفوع.</translation>
    </message>
    <message>
        <source>peak %1 dBFS</source>
        <translation>القمة %1 dBFS</translation>
    </message>
    <message>
        <source>voice band %1%</source>
        <translation>نطاق الصوت البشري %1%</translation>
    </message>
    <message>
        <source>music %1%</source>
        <translation>موسيقى %1%</translation>
    </message>
    <message>
        <source>Quiet room</source>
        <translation>قاعة هادئة</translation>
    </message>
    <message>
        <source>Soft voices, small room. Hears quieter speech.</source>
        <translation>أصوات خافتة، قاعة صغيرة. يسمع الكلام الأهدأ.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Most churches. A good start.</source>
        <translation>لمعظم الكنائس. بداية جيدة.</translation>
    </message>
    <message>
        <source>Loud band</source>
        <translation>فرقة صاخبة</translation>
    </message>
    <message>
        <source>Full band, loud room. Ignores more room noise.</source>
        <translation>فرقة كاملة، قاعة صاخبة. يتجاهل مزيدًا من ضجيج القاعة.</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>حذر</translation>
    </message>
    <message>
        <source>Waits to be sure. Fewer wrong songs, slower to switch.</source>
        <translation>ينتظر حتى يتأكد. ترانيم خاطئة أقل، وتبديل أبطأ.</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>متوازن</translation>
    </message>
    <message>
        <source>Recommended for most services.</source>
        <translation>موصى به لمعظم الخدمات.</translation>
    </message>
    <message>
        <source>Eager</source>
        <translation>متحمّس</translation>
    </message>
    <message>
        <source>Switches sooner. May pick a wrong song more often.</source>
        <translation>يبدّل أسرع. قد يختار ترنيمة خاطئة أكثر.</translation>
    </message>
    <message>
        <source>The silence floor is above the bypass ceiling, so QIV skips almost everything. Pick a preset to fix it.</source>
        <translation>حد الصمت أعلى من سقف التجاوز، لذا يتخطى QIV كل شيء تقريبًا. اختر إعدادًا مسبقًا لإصلاح ذلك.</translation>
    </message>
    <message>
        <source>The silence floor is high: quiet voices may not be heard.</source>
        <translation>حد الصمت مرتفع: قد لا تُسمع الأصوات الخافتة.</translation>
    </message>
    <message>
        <source>The silence floor is very low: room noise may be transcribed as words.</source>
        <translation>حد الصمت منخفض جدًا: قد يُفرَّغ ضجيج القاعة ككلمات.</translation>
    </message>
    <message>
        <source>The bypass ceiling is high: singing may be skipped as music.</source>
        <translation>سقف التجاوز مرتفع: قد يُتخطى الغناء كموسيقى.</translation>
    </message>
    <message>
        <source>The bypass ceiling is very low: instruments may be transcribed as words.</source>
        <translation>سقف التجاوز منخفض جدًا: قد تُفرَّغ الآلات ككلمات.</translation>
    </message>
    <message>
        <source>This is very strict: songs may never be confirmed. Balanced is recommended.</source>
        <translation>هذا صارم جدًا: قد لا تُؤكَّد الترانيم أبدًا. يوصى بـ«متوازن».</translation>
    </message>
    <message>
        <source>This is very loose: a wrong song may be taken. Balanced is recommended.</source>
        <translation>هذا متساهل جدًا: قد تُؤخذ ترنيمة خاطئة. يوصى بـ«متوازن».</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>كلمات الترنيمة</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>اسم القسم</translation>
    </message>
    <message>
        <source>Verse text</source>
        <translation>نص الآية</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>الشاهد</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>الترجمة</translation>
    </message>
    <message>
        <source>Reference and translation</source>
        <translation>الشاهد والترجمة</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>عنوان</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>عنوان فرعي</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>نقاط</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>اقتباس</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>النسبة</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>When</source>
        <translation>متى</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>تعليق</translation>
    </message>
    <message>
        <source>Custom text…</source>
        <translation>نص مخصص…</translation>
    </message>
    <message>
        <source>%1 pg</source>
        <translation>%1 صفحة</translation>
    </message>
    <message>
        <source>MISSING</source>
        <translation>مفقود</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>على الهواء</translation>
    </message>
    <message>
        <source>PLAYING</source>
        <translation>يعمل</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>خلفية</translation>
    </message>
    <message>
        <source>click to import</source>
        <translation>انقر للاستيراد</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>الكتاب المقدس</translation>
    </message>
    <message>
        <source>Active translation:</source>
        <translation>الترجمة الحالية:</translation>
    </message>
    <message>
        <source>Available translations:</source>
        <translation>الترجمات المتاحة:</translation>
    </message>
    <message>
        <source>Online (licensed) translations</source>
        <translation>ترجمات عبر الإنترنت (مرخّصة)</translation>
    </message>
    <message>
        <source>Custom translation files cannot be sideloaded. Redistributing most translations is a licensing matter, so QIV ships public-domain Bibles and offers licensed ones through Download translations.</source>
        <translation>لا يمكن تحميل ملفات ترجمات مخصصة. إعادة توزيع معظم الترجمات مسألة ترخيص، لذا يأتي QIV مع كتب مقدسة في الملك العام ويوفّر المرخّصة منها عبر «تنزيل الترجمات».</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>تنزيل الترجمات…</translation>
    </message>
    <message>
        <source>Downloaded chapters</source>
        <translation>الأصحاحات المنزّلة</translation>
    </message>
    <message>
        <source>Delete downloaded chapters…</source>
        <translation>حذف الأصحاحات المنزّلة…</translation>
    </message>
    <message>
        <source>No chapters from online Bibles are saved on this computer.</source>
        <translation>لا توجد على هذا الحاسوب أصحاحات محفوظة من الكتب المقدسة عبر الإنترنت.</translation>
    </message>
    <message>
        <source>Delete downloaded chapters?</source>
        <translation>حذف الأصحاحات المنزّلة؟</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Open Detection Settings…</source>
        <translation>فتح إعدادات التعرّف…</translation>
    </message>
    <message>
        <source>default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>%1 ch · %2 Hz</source>
        <translation>%1 قناة · %2 هرتز</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>نشط</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>صوت</translation>
    </message>
    <message>
        <source>Detailed audio configuration lives in Detection → Detection Settings…</source>
        <translation>إعدادات الصوت التفصيلية في التعرّف ← إعدادات التعرّف…</translation>
    </message>
    <message>
        <source>Transcription input device</source>
        <translation>جهاز الإدخال للتفريغ</translation>
    </message>
    <message>
        <source>Re-scan audio devices</source>
        <translation>إعادة البحث عن أجهزة الصوت</translation>
    </message>
    <message>
        <source>Pick the mic or interface QIV should listen to during transcription. Default (system input) is starred.</source>
        <translation>اختر الميكروفون أو الواجهة التي يستمع إليها QIV أثناء التفريغ. الجهاز الافتراضي (إدخال النظام) عليه نجمة.</translation>
    </message>
    <message>
        <source>No audio input devices found.</source>
        <translation>لم يُعثر على أجهزة إدخال صوت.</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>التعرّف</translation>
    </message>
    <message>
        <source>How detection listens and matches songs is set in Detection › Detection Settings….</source>
        <translation>طريقة استماع التعرّف ومطابقته للترانيم تُضبط في التعرّف › إعدادات التعرّف….</translation>
    </message>
    <message>
        <source>ATEM Switcher</source>
        <translation>مبدّل ATEM</translation>
    </message>
    <message>
        <source>Blackmagic ATEM control via UDP. Wire macros / inputs to cues for one-click broadcast cuing.</source>
        <translation>التحكم في Blackmagic ATEM عبر UDP. اربط الماكرو والمداخل بالبنود لتبديل البث بنقرة واحدة.</translation>
    </message>
    <message>
        <source>Enable ATEM</source>
        <translation>تفعيل ATEM</translation>
    </message>
    <message>
        <source>With this on, Edit Cue gains a VIDEO SWITCHER row: give a cue an input number and the ATEM cuts to it the moment that cue goes live. Macro triggering is not offered — its command has never been confirmed against real hardware, and a cue that fires a blank during a service is worse than one that does nothing.</source>
        <translation>عند تفعيل هذا، يظهر في «تحرير البند» صف «مبدّل الفيديو»: أعطِ البند رقم مدخل فيقطع ATEM إليه لحظة خروج البند على الهواء. لا يُتاح تشغيل الماكرو — لم يُتحقق من أمره قط على جهاز حقيقي، والبند الذي يُظهر شاشة سوداء أثناء الخدمة أسوأ من بند لا يفعل شيئًا.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>المضيف</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>اختبار الاتصال</translation>
    </message>
    <message>
        <source>✓ Connected</source>
        <translation>✓ متصل</translation>
    </message>
    <message>
        <source>✗ No response</source>
        <translation>✗ لا استجابة</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>جارٍ الاتصال…</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>لغة النظام</translation>
    </message>
    <message>
        <source>beta</source>
        <translation>تجريبي</translation>
    </message>
    <message>
        <source>Takes effect when QIV Vavozarar restarts. This is separate from the speech language in Detection Settings.</source>
        <translation>يسري بعد إعادة تشغيل QIV Vavozarar. هذه منفصلة عن لغة الكلام في إعدادات التعرّف.</translation>
    </message>
    <message>
        <source>Keep this computer awake while QIV is open</source>
        <translation>أبقِ هذا الحاسوب مستيقظًا ما دام QIV مفتوحًا</translation>
    </message>
    <message>
        <source>QIV already keeps the computer and its screens awake while it is listening or showing something on a screen. Turn this on to keep it awake whenever QIV is open. Keep a laptop plugged in with its lid open.</source>
        <translation>يُبقي QIV الحاسوب وشاشاته مستيقظة أصلًا أثناء الاستماع أو عرض شيء على شاشة. فعّل هذا لإبقائه مستيقظًا كلما كان QIV مفتوحًا. أبقِ الحاسوب المحمول موصولًا بالكهرباء وغطاءه مفتوحًا.</translation>
    </message>
    <message>
        <source>Auto-start detection on launch</source>
        <translation>بدء التعرّف تلقائيًا عند التشغيل</translation>
    </message>
    <message>
        <source>Starts listening shortly after QIV opens. Off: QIV listens only once you press START.</source>
        <translation>يبدأ الاستماع بعد فتح QIV بقليل. عند الإيقاف: لا يستمع QIV إلا بعد الضغط على «ابدأ».</translation>
    </message>
    <message>
        <source>Share usage data with QIV</source>
        <translation>مشاركة بيانات الاستخدام مع QIV</translation>
    </message>
    <message>
        <source>The same choice as Detection › Share usage data.</source>
        <translation>الخيار نفسه الموجود في التعرّف › مشاركة بيانات الاستخدام.</translation>
    </message>
    <message>
        <source>Include song titles in shared data</source>
        <translation>تضمين عناوين الترانيم في البيانات المشتركة</translation>
    </message>
    <message>
        <source>Optional, and off unless you turn it on. Lets us see which songs detection struggles with.</source>
        <translation>اختياري، ومتوقف ما لم تفعّله. يتيح لنا معرفة الترانيم التي يصعب على التعرّف التقاطها.</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>استخدام QIV لـ</translation>
    </message>
    <message>
        <source>Sets the words QIV uses (a service, an event, a lesson, a show, an episode), whether speech recognition expects worship vocabulary, and a starting layout.</source>
        <translation>يحدد الكلمات التي يستخدمها QIV (خدمة، فعالية، درس، عرض، حلقة)، وما إذا كان التعرّف على الكلام يتوقع مفردات العبادة، والتخطيط الأوّلي.</translation>
    </message>
    <message>
        <source>Show the Bible tab</source>
        <translation>إظهار تبويب الكتاب المقدس</translation>
    </message>
    <message>
        <source>Live captions</source>
        <translation>ترجمة نصية مباشرة</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>On the screens</source>
        <translation>على الشاشات</translation>
    </message>
    <message>
        <source>Stream and recording only</source>
        <translation>البث والتسجيل فقط</translation>
    </message>
    <message>
        <source>Screens and stream</source>
        <translation>الشاشات والبث</translation>
    </message>
    <message>
        <source>Shows what the speaker is saying as a caption band: on the room&apos;s screens, on the stream, recording and video feeds, or both. Songs are not captioned.</source>
        <translation>يعرض ما يقوله المتحدث في شريط ترجمة نصية: على شاشات القاعة، أو على البث والتسجيل وتغذيات الفيديو، أو كليهما. لا تُترجم الترانيم نصيًا.</translation>
    </message>
    <message>
        <source>Manage media automatically</source>
        <translation>إدارة الوسائط تلقائيًا</translation>
    </message>
    <message>
        <source>Copies imported media into the app so shows don&apos;t break when the original file is moved, deleted, or on a drive that has been unplugged. Off = reference the original file paths.</source>
        <translation>ينسخ الوسائط المستوردة إلى البرنامج حتى لا تتعطل العروض إذا نُقل الملف الأصلي أو حُذف أو كان على قرص مفصول. عند الإيقاف = الإشارة إلى مسارات الملفات الأصلية.</translation>
    </message>
    <message>
        <source>CCLI license number</source>
        <translation>رقم ترخيص CCLI</translation>
    </message>
    <message>
        <source>e.g. 1234567</source>
        <translation>مثال: 1234567</translation>
    </message>
    <message>
        <source>Printed small in the corner of projected lyric slides, which the CCLI licence requires. Leave empty to show nothing. Songs also carry their own CCLI number, which is a separate field on the song.</source>
        <translation>يُطبع صغيرًا في زاوية شرائح كلمات الترانيم المعروضة، كما يشترط ترخيص CCLI. اتركه فارغًا لعدم إظهار شيء. لكل ترنيمة رقم CCLI خاص بها أيضًا، وهو حقل منفصل في الترنيمة.</translation>
    </message>
    <message>
        <source>Export song usage (CSV)…</source>
        <translation>تصدير استخدام الترانيم (CSV)…</translation>
    </message>
    <message>
        <source>Every song that went live, by date, with its CCLI song number — for your CCLI usage report.</source>
        <translation>كل ترنيمة خرجت على الهواء، حسب التاريخ، مع رقم CCLI الخاص بها — لتقرير الاستخدام الخاص بـ CCLI.</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>مفاتيح الاختصار</translation>
    </message>
    <message>
        <source>Shortcuts are listed beside their entries in the menu bar.</source>
        <translation>الاختصارات مذكورة بجانب عناصرها في شريط القوائم.</translation>
    </message>
    <message>
        <source>Taken from the menus, so it always matches them.</source>
        <translation>مأخوذة من القوائم، لذا تطابقها دائمًا.</translation>
    </message>
    <message>
        <source>No shortcuts are bound.</source>
        <translation>لا توجد اختصارات معيّنة.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>التحديثات</translation>
    </message>
    <message>
        <source>Current version:  %1</source>
        <translation>الإصدار الحالي:  %1</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>البحث عن تحديثات…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Missing media search paths</source>
        <translation>مسارات البحث عن الوسائط المفقودة</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>إضافة مجلد…</translation>
    </message>
    <message>
        <source>Add Search Folder</source>
        <translation>إضافة مجلد بحث</translation>
    </message>
    <message>
        <source>Relink Missing Media</source>
        <translation>إعادة ربط الوسائط المفقودة</translation>
    </message>
    <message>
        <source>Folders scanned by filename to reconnect media that&apos;s gone missing. Not needed if Manage Media Automatically is on.</source>
        <translation>مجلدات يُبحث فيها باسم الملف لإعادة ربط الوسائط المفقودة. لا حاجة إليها إن كان «إدارة الوسائط تلقائيًا» مفعّلًا.</translation>
    </message>
    <message>
        <source>Song usage</source>
        <translation>استخدام الترانيم</translation>
    </message>
    <message>
        <source>No song usage recorded yet.</source>
        <translation>لم يُسجَّل أي استخدام للترانيم بعد.</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1: %2</source>
        <translation>تعذّرت كتابة %1: %2</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Send the audience output as an NDI stream over the local network.</source>
        <translation>إرسال مخرج الجمهور كتدفق NDI عبر الشبكة المحلية.</translation>
    </message>
    <message>
        <source>Learn more about NDI® at %1</source>
        <translation>اعرف المزيد عن NDI® على %1</translation>
    </message>
    <message>
        <source>NDI runtime ready</source>
        <translation>بيئة NDI جاهزة</translation>
    </message>
    <message>
        <source>NDI SDK NOT INSTALLED</source>
        <translation>NDI SDK غير مثبّت</translation>
    </message>
    <message>
        <source>Install NDI runtime…</source>
        <translation>تثبيت بيئة NDI…</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>Local interfaces (for remote operator tablets)</source>
        <translation>الواجهات المحلية (لأجهزة المشغّل اللوحية عن بُعد)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>A remote-operator app can reach the dashboard at one of these addresses.</source>
        <translation>يستطيع تطبيق المشغّل عن بُعد الوصول إلى لوحة التحكم على أحد هذه العناوين.</translation>
    </message>
    <message>
        <source>This account already has a shared library</source>
        <translation>لهذا الحساب مكتبة مشتركة بالفعل</translation>
    </message>
    <message>
        <source>Use the shared library: this computer&apos;s songs, themes and saved services are backed up to Documents › QIV Vavozarar, then replaced with the shared ones. Its venues are kept and added to the shared library.</source>
        <translation>استخدام المكتبة المشتركة: تُنسخ ترانيم هذا الحاسوب وقوالبه وخدماته المحفوظة احتياطيًا إلى المستندات › QIV Vavozarar، ثم تُستبدل بالمشتركة. تُحفظ قاعاته وتُضاف إلى المكتبة المشتركة.</translation>
    </message>
    <message>
        <source>Add mine to it: this computer&apos;s items are added. Where both have the same item, the newer edit wins and the other is kept as a copy.</source>
        <translation>أضف ما لدي: تُضاف عناصر هذا الحاسوب. حيث يوجد العنصر نفسه في الطرفين، يفوز التعديل الأحدث ويُحتفظ بالآخر كنسخة.</translation>
    </message>
    <message>
        <source>Use the shared library</source>
        <translation>استخدام المكتبة المشتركة</translation>
    </message>
    <message>
        <source>Add mine to it</source>
        <translation>أضف ما لدي</translation>
    </message>
    <message>
        <source>The shared library is empty</source>
        <translation>المكتبة المشتركة فارغة</translation>
    </message>
    <message>
        <source>Share this computer&apos;s library</source>
        <translation>مشاركة مكتبة هذا الحاسوب</translation>
    </message>
    <message>
        <source>nothing in it could be read</source>
        <translation>لم يُقرأ منها شيء</translation>
    </message>
    <message>
        <source>UNASSIGNED</source>
        <translation>غير معيّن</translation>
    </message>
    <message>
        <source>ASSIGNED</source>
        <translation>معيّن</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>العظة</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>مؤتمر</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>البث</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>تبديل التعرّف على الترانيم والكتاب المقدس</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>خامل</translation>
    </message>
    <message>
        <source>LISTENING</source>
        <translation>يستمع</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>عرض تجريبي</translation>
    </message>
    <message>
        <source>NO WORDS</source>
        <translation>لا كلمات</translation>
    </message>
    <message>
        <source>Sound is reaching QIV, but no words have come through for 15 seconds. Fine during an instrumental; otherwise check the input device and the mic gain. Click to stop.</source>
        <translation>يصل الصوت إلى QIV، لكن لم تُسمع كلمات منذ 15 ثانية. هذا طبيعي أثناء مقطع موسيقي؛ وإلا فتحقق من جهاز الإدخال وكسب الميكروفون. انقر للإيقاف.</translation>
    </message>
    <message>
        <source>LOADING MODEL</source>
        <translation>تحميل النموذج</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t keep up with the large speech model, so QIV is switching to the faster one (Base). Listening carries on. Click to stop.</source>
        <translation>لم يستطع هذا الحاسوب مواكبة نموذج الكلام الكبير، لذا ينتقل QIV إلى الأسرع (Base). يستمر الاستماع. انقر للإيقاف.</translation>
    </message>
    <message>
        <source>QIV is loading its speech model — detection starts when it is ready. Click to stop.</source>
        <translation>يحمّل QIV نموذج الكلام — يبدأ التعرّف عندما يجهز. انقر للإيقاف.</translation>
    </message>
    <message>
        <source>FALLING BEHIND</source>
        <translation>متأخر</translation>
    </message>
    <message>
        <source>This PC can&apos;t keep up with the speech model and is skipping audio. Choose the faster model (Base) in Detection Settings. Click to stop.</source>
        <translation>لا يستطيع هذا الحاسوب مواكبة نموذج الكلام ويتخطى أجزاء من الصوت. اختر النموذج الأسرع (Base) في إعدادات التعرّف. انقر للإيقاف.</translation>
    </message>
    <message>
        <source>MODEL FAILED</source>
        <translation>فشل النموذج</translation>
    </message>
    <message>
        <source>The speech model failed to load, so nothing is being transcribed. Open Detection Settings and choose another model, or restart QIV. Click to stop.</source>
        <translation>فشل تحميل نموذج الكلام، فلا يُفرَّغ شيء. افتح إعدادات التعرّف واختر نموذجًا آخر، أو أعد تشغيل QIV. انقر للإيقاف.</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>فُقد الميكروفون</translation>
    </message>
    <message>
        <source>The detection microphone was lost. Check the cable or interface, then click to try again.</source>
        <translation>فُقد ميكروفون التعرّف. تحقق من الكابل أو الواجهة، ثم انقر للمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>BUILT-IN MIC</source>
        <translation>الميكروفون المدمج</translation>
    </message>
    <message>
        <source>The input chosen for detection isn&apos;t connected, so QIV is listening through another input (usually the PC&apos;s own mic). Reconnect it or choose an input in Detection Settings. Click to stop.</source>
        <translation>المدخل المختار للتعرّف غير متصل، لذا يستمع QIV عبر مدخل آخر (عادةً ميكروفون الحاسوب نفسه). أعد توصيله أو اختر مدخلًا في إعدادات التعرّف. انقر للإيقاف.</translation>
    </message>
    <message>
        <source>Song match %1% — sure means it leads the next song by your MIN MATCH CONFIDENCE (%2x), enough to take it live.</source>
        <translation>تطابق الترنيمة %1% — «مؤكد» يعني أنها تتقدم على الترنيمة التالية بمقدار «أدنى ثقة للمطابقة» لديك (%2x)، وهذا يكفي لأخذها إلى الهواء.</translation>
    </message>
    <message>
        <source>Spoken cue match %1% — sure means it clears your MIN MATCH CONFIDENCE (%2%).</source>
        <translation>تطابق الأمر المنطوق %1% — «مؤكد» يعني أنه يتجاوز «أدنى ثقة للمطابقة» لديك (%2%).</translation>
    </message>
    <message>
        <source>NO MIC</source>
        <translation>لا ميكروفون</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>تعذّر فتح ميكروفون للأوامر الصوتية. تأكد من توصيل واحد واختياره في إعدادات التعرّف.</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>ميكروفون المشغّل</translation>
    </message>
    <message>
        <source>Operator mic — voice commands. Click to start.</source>
        <translation>ميكروفون المشغّل — أوامر صوتية. انقر للبدء.</translation>
    </message>
    <message>
        <source>Operator mic starting…</source>
        <translation>جارٍ تشغيل ميكروفون المشغّل…</translation>
    </message>
    <message>
        <source>Operator mic active — say &apos;next&apos;, &apos;blank&apos;, &apos;show John 3:16&apos;. Click to stop.</source>
        <translation>ميكروفون المشغّل نشط — قل «next» أو «blank» أو «show John 3:16». انقر للإيقاف.</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>no display</source>
        <translation>لا شاشة</translation>
    </message>
    <message>
        <source>blanked</source>
        <translation>معتّم</translation>
    </message>
    <message>
        <source>live</source>
        <translation>على الهواء</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>لا قاعة</translation>
    </message>
    <message>
        <source>Pick a venue (Ctrl+Shift+V)</source>
        <translation>اختر قاعة (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>Venue: %1 — click to switch (Ctrl+Shift+V)</source>
        <translation>القاعة: %1 — انقر للتبديل (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Click to see install instructions.</source>
        <translation>NDI SDK غير مثبّت. انقر لرؤية تعليمات التثبيت.</translation>
    </message>
    <message>
        <source>NDI ready — set a screen&apos;s destination to NDI in Screen Setup.</source>
        <translation>NDI جاهز — اجعل وجهة شاشة ما NDI في إعداد الشاشات.</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s) on the network.</source>
        <translation>
            <numerusform>%n شاشات على الشبكة.</numerusform>
            <numerusform>شاشة واحدة على الشبكة.</numerusform>
            <numerusform>شاشتان على الشبكة.</numerusform>
            <numerusform>%n شاشات على الشبكة.</numerusform>
            <numerusform>%n شاشةً على الشبكة.</numerusform>
            <numerusform>%n شاشة على الشبكة.</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on a destination with a server URL and stream key.</source>
        <translation>فعّل وجهة لها عنوان خادم ومفتاح بث.</translation>
    </message>
    <message>
        <source>the server refused the connection — check the server address and port</source>
        <translation>رفض الخادم الاتصال — تحقق من عنوان الخادم والمنفذ</translation>
    </message>
    <message>
        <source>no answer from the address — check the server address and that the server is running</source>
        <translation>لا رد من العنوان — تحقق من عنوان الخادم ومن أنه يعمل</translation>
    </message>
    <message>
        <source>the server&apos;s name wasn&apos;t found — check the server address</source>
        <translation>لم يُعثر على اسم الخادم — تحقق من عنوان الخادم</translation>
    </message>
    <message>
        <source>the server refused the stream ID — check the stream ID</source>
        <translation>رفض الخادم معرّف البث — تحقق من Stream ID</translation>
    </message>
    <message>
        <source>the server refused the stream key or the stream name — check the key</source>
        <translation>رفض الخادم مفتاح البث أو اسمه — تحقق من المفتاح</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — give it its own H.264 output</source>
        <translation>الوجهة لا تقبل هذا الترميز — أعطها مخرج H.264 خاصًا بها</translation>
    </message>
    <message>
        <source>the SRT passphrase is wrong — it must match the receiver&apos;s</source>
        <translation>عبارة مرور SRT خاطئة — يجب أن تطابق عبارة جهاز الاستقبال</translation>
    </message>
    <message>
        <source>the connection to the server dropped</source>
        <translation>انقطع الاتصال بالخادم</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the SRT address, stream ID and passphrase</source>
        <translation>تعذّر الاتصال — تحقق من عنوان SRT ومعرّف البث وعبارة المرور</translation>
    </message>
    <message>
        <source>couldn&apos;t connect — check the server URL and stream key</source>
        <translation>تعذّر الاتصال — تحقق من عنوان الخادم ومفتاح البث</translation>
    </message>
    <message>
        <source>%1 (backup)</source>
        <translation>%1 (احتياطي)</translation>
    </message>
    <message>
        <source>Local test (nothing leaves this PC)</source>
        <translation>اختبار محلي (لا شيء يغادر هذا الحاسوب)</translation>
    </message>
    <message>
        <source>Needs about %1 Mb/s of upload</source>
        <translation>يحتاج إلى نحو %1 ميغابت/ث من الرفع</translation>
    </message>
    <message>
        <source>last test: %1 available</source>
        <translation>آخر اختبار: %1 متاح</translation>
    </message>
    <message>
        <source>Your internet upload can&apos;t carry this stream. Lower the bitrate, or stream to fewer places at once.</source>
        <translation>سرعة الرفع لديك لا تتحمل هذا البث. اخفض معدل البت، أو ابث إلى أماكن أقل في وقت واحد.</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>انقطع الاتصال</translation>
    </message>
    <message>
        <source>Can&apos;t keep up</source>
        <translation>لا يواكب</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>لا يرسل</translation>
    </message>
    <message>
        <source>Slow upload</source>
        <translation>رفع بطيء</translation>
    </message>
    <message>
        <source>Dropping frames</source>
        <translation>إسقاط إطارات</translation>
    </message>
    <message>
        <source>Low bandwidth</source>
        <translation>نطاق ترددي منخفض</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>أُعيد الاتصال</translation>
    </message>
    <message>
        <source>Nothing is reaching the server. Check the internet connection; QIV keeps trying.</source>
        <translation>لا شيء يصل إلى الخادم. تحقق من اتصال الإنترنت؛ يواصل QIV المحاولة.</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps.</source>
        <translation>هذا الحاسوب لا يصنع الإطارات بالسرعة الكافية؛ الإنترنت ليس السبب. أغلق التطبيقات الأخرى.</translation>
    </message>
    <message>
        <source>This PC isn&apos;t making frames fast enough; the internet is not the cause. Close other apps, or stream at 720p.</source>
        <translation>هذا الحاسوب لا يصنع الإطارات بالسرعة الكافية؛ الإنترنت ليس السبب. أغلق التطبيقات الأخرى، أو ابث بدقة 720p.</translation>
    </message>
    <message>
        <source>Sending %1 of %2</source>
        <translation>يُرسل %1 من %2</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>جارٍ القياس…</translation>
    </message>
    <message>
        <source>Frames dropped: %1%</source>
        <translation>الإطارات المسقطة: %1%</translation>
    </message>
    <message>
        <source>Reconnects: %1</source>
        <translation>مرات إعادة الاتصال: %1</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>على الهواء</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>سليم</translation>
    </message>
    <message>
        <source>Reconnecting %1/%2</source>
        <translation>إعادة الاتصال %1/%2</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>جارٍ إعادة الاتصال…</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 د</translation>
    </message>
    <message>
        <source>Down since %1 (%2)</source>
        <translation>متوقف منذ %1 (%2)</translation>
    </message>
    <message>
        <source>Next attempt in %1 s</source>
        <translation>المحاولة التالية بعد %1 ث</translation>
    </message>
    <message>
        <source>Trying now</source>
        <translation>يحاول الآن</translation>
    </message>
    <message>
        <source>(attempt %1 of %2)</source>
        <translation>(المحاولة %1 من %2)</translation>
    </message>
    <message>
        <source>Bitrate lowered</source>
        <translation>خُفّض معدل البت</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Not in this stream</source>
        <translation>ليس في هذا البث</translation>
    </message>
    <message>
        <source>Needs a server</source>
        <translation>يحتاج إلى خادم</translation>
    </message>
    <message>
        <source>Needs a key</source>
        <translation>يحتاج إلى مفتاح</translation>
    </message>
    <message>
        <source>Used in Test mode</source>
        <translation>يُستخدم في وضع الاختبار</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>MUTED</source>
        <translation>مكتوم</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>تسجيل</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>اختبار</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Check for updates when QIV starts</source>
        <translation>البحث عن تحديثات عند بدء QIV</translation>
    </message>
    <message>
        <source>8 seconds after every start QIV asks the update server whether a newer version exists. Nothing about you or your services is sent.</source>
        <translation>بعد 8 ثوانٍ من كل بدء، يسأل QIV خادم التحديثات إن كان هناك إصدار أحدث. لا يُرسل شيء عنك أو عن خدماتك.</translation>
    </message>
    <message>
        <source>Nothing is being heard: the system&apos;s default input sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>لا يُسمع شيء: مدخل النظام الافتراضي لا يرسل إلا صمتًا. تحقق من الكابل ومن أن إرسال الطاولة مرفوع، أو اختر مدخلًا آخر في إعدادات التعرّف.</translation>
    </message>
    <message>
        <source>Nothing is being heard: the input &quot;%1&quot; sends only silence. Check the cable and that the desk send is up, or choose another input in Detection Settings.</source>
        <translation>لا يُسمع شيء: المدخل «%1» لا يرسل إلا صمتًا. تحقق من الكابل ومن أن إرسال الطاولة مرفوع، أو اختر مدخلًا آخر في إعدادات التعرّف.</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>لا صوت</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>انقر للإيقاف.</translation>
    </message>
    <message>
        <source>QIV uses the NDI runtime (libndi) of the free NDI SDK. Download the NDI SDK for Linux from %1, install it, then quit and relaunch QIV — the NDI badge in the top bar lights up once the runtime is found.</source>
        <translation>يستخدم QIV بيئة تشغيل NDI ‏(libndi) من NDI SDK المجانية. نزّل NDI SDK لنظام Linux من %1 وثبّتها، ثم أغلق QIV وأعد تشغيله — تضيء شارة NDI في الشريط العلوي عند العثور على بيئة التشغيل.</translation>
    </message>
    <message>
        <source>Delete “%1” from the Library?</source>
        <translation>هل تريد حذف «%1» من المكتبة؟</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the Library?</source>
        <translation>
            <numerusform>هل تريد حذف %n عناصر من المكتبة؟</numerusform>
            <numerusform>هل تريد حذف عنصر واحد من المكتبة؟</numerusform>
            <numerusform>هل تريد حذف عنصرين من المكتبة؟</numerusform>
            <numerusform>هل تريد حذف %n عناصر من المكتبة؟</numerusform>
            <numerusform>هل تريد حذف %n عنصرًا من المكتبة؟</numerusform>
            <numerusform>هل تريد حذف %n عنصر من المكتبة؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the service?</source>
        <translation>هل تريد حذف «%1» من الخدمة؟</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the service?</source>
        <translation>
            <numerusform>هل تريد حذف %n عناصر من الخدمة؟</numerusform>
            <numerusform>هل تريد حذف عنصر واحد من الخدمة؟</numerusform>
            <numerusform>هل تريد حذف عنصرين من الخدمة؟</numerusform>
            <numerusform>هل تريد حذف %n عناصر من الخدمة؟</numerusform>
            <numerusform>هل تريد حذف %n عنصرًا من الخدمة؟</numerusform>
            <numerusform>هل تريد حذف %n عنصر من الخدمة؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete “%1” from the media bin?</source>
        <translation>هل تريد حذف «%1» من سلة الوسائط؟</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items from the media bin?</source>
        <translation>
            <numerusform>هل تريد حذف %n عناصر من سلة الوسائط؟</numerusform>
            <numerusform>هل تريد حذف عنصر واحد من سلة الوسائط؟</numerusform>
            <numerusform>هل تريد حذف عنصرين من سلة الوسائط؟</numerusform>
            <numerusform>هل تريد حذف %n عناصر من سلة الوسائط؟</numerusform>
            <numerusform>هل تريد حذف %n عنصرًا من سلة الوسائط؟</numerusform>
            <numerusform>هل تريد حذف %n عنصر من سلة الوسائط؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>لا يصل شيء من المدخل «%1». لا يسمع QIV شيئًا حتى يعود؛ «إيقاف» ينهي الاستماع.</translation>
    </message>
    <message>
        <source>Nothing is coming from the input &quot;%1&quot;. Check the cable or interface, then click to try again.</source>
        <translation>لا يصل شيء من المدخل «%1». تحقق من الكابل أو الواجهة، ثم انقر للمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file</source>
        <translation>تعذّرت إعادة فتح الملف</translation>
    </message>
    <message>
        <source>nothing of the file could be kept</source>
        <translation>تعذّر الاحتفاظ بأي جزء من الملف</translation>
    </message>
    <message>
        <source>couldn&apos;t cut the file at its last whole fragment</source>
        <translation>تعذّر قص الملف عند آخر جزء كامل منه</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n NDI screens are sending.</source>
        <translation>
            <numerusform>شاشات NDI التي ترسل: %1 من %n.</numerusform>
            <numerusform>شاشات NDI التي ترسل: %1 من %n.</numerusform>
            <numerusform>شاشات NDI التي ترسل: %1 من %n.</numerusform>
            <numerusform>شاشات NDI التي ترسل: %1 من %n.</numerusform>
            <numerusform>شاشات NDI التي ترسل: %1 من %n.</numerusform>
            <numerusform>شاشات NDI التي ترسل: %1 من %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” holds more than a theme may (%2 layouts, %3 objects in all), so it was not imported.</source>
        <translation>يحوي «%1» أكثر مما يجوز أن يحويه قالب (%2 تخطيط، و%3 عنصر في المجموع)، فلم يُستورد.</translation>
    </message>
    <message>
        <source>%1 Mb/s</source>
        <translation>%1 ميغابت/ث</translation>
    </message>
</context>
<context>
    <name>qiv::AddCueDialog</name>
    <message>
        <source>Announcement</source>
        <translation>إعلان</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>ترنيمة</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>الكتاب المقدس</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>العظة</translation>
    </message>
    <message>
        <source>Prayer</source>
        <translation>صلاة</translation>
    </message>
    <message>
        <source>Offering</source>
        <translation>التقدمة</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>فيديو</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>مؤقّت</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Edit Cue</source>
        <translation>تحرير البند</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>إضافة بند</translation>
    </message>
    <message>
        <source>Edits this cue&apos;s title, kind, and slides in place.</source>
        <translation>يحرّر عنوان هذا البند ونوعه وشرائحه في مكانه.</translation>
    </message>
    <message>
        <source>Creates a new cue at the end of the service order.</source>
        <translation>ينشئ بندًا جديدًا في نهاية ترتيب الخدمة.</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>بلا عنوان</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>CONTENT TYPE</source>
        <translation>نوع المحتوى</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>SLIDES (OPTIONAL)</source>
        <translation>الشرائح (اختياري)</translation>
    </message>
    <message>
        <source>One slide per blank-line-separated block. Lines within a block become slide lines. Leave empty to use the title as a single slide.</source>
        <translation>شريحة لكل كتلة تفصلها سطر فارغ. تصبح أسطر الكتلة أسطر الشريحة. اتركه فارغًا لاستخدام العنوان كشريحة واحدة.</translation>
    </message>
    <message>
        <source>REFERENCE</source>
        <translation>الشاهد</translation>
    </message>
    <message>
        <source>John 3:16</source>
        <translation>يوحنا 3:16</translation>
    </message>
    <message>
        <source>TRANSLATION</source>
        <translation>الترجمة</translation>
    </message>
    <message>
        <source>KJV</source>
        <translation>SVD</translation>
    </message>
    <message>
        <source>VERSES</source>
        <translation>الآيات</translation>
    </message>
    <message>
        <source>One verse per line (or blank-line-separated for multiple slides).</source>
        <translation>آية في كل سطر (أو افصل بسطر فارغ لعدة شرائح).</translation>
    </message>
    <message>
        <source>Auto-advance after</source>
        <translation>تقدّم تلقائي بعد</translation>
    </message>
    <message>
        <source> s</source>
        <translation> ث</translation>
    </message>
    <message>
        <source>PLANNED LENGTH</source>
        <translation>المدة المخططة</translation>
    </message>
    <message>
        <source>Time this item in the rundown</source>
        <translation>توقيت هذا العنصر في الجدول</translation>
    </message>
    <message>
        <source>The run bar shows this item&apos;s time against it while on air.</source>
        <translation>يعرض شريط التقدم وقت هذا العنصر مقارنةً بها أثناء البث.</translation>
    </message>
    <message>
        <source>VIDEO SWITCHER</source>
        <translation>مبدّل الفيديو</translation>
    </message>
    <message>
        <source>Cut the ATEM to input</source>
        <translation>قطع ATEM إلى المدخل</translation>
    </message>
    <message>
        <source>Fires when this cue goes live — the same moment its audio does.</source>
        <translation>ينطلق عند خروج هذا البند على الهواء — في اللحظة نفسها التي ينطلق فيها صوته.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save Cue</source>
        <translation>حفظ البند</translation>
    </message>
</context>
<context>
    <name>qiv::AllScreensWindow</name>
    <message>
        <source>All Screens</source>
        <translation>كل الشاشات</translation>
    </message>
</context>
<context>
    <name>qiv::ArrangementEditorDialog</name>
    <message>
        <source>SLIDE %1</source>
        <translation>الشريحة %1</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>الكتاب المقدس</translation>
    </message>
    <message>
        <source>▶ Video</source>
        <translation>▶ فيديو</translation>
    </message>
    <message>
        <source> Image</source>
        <translation> صورة</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(فارغ)</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>الترتيبات</translation>
    </message>
    <message>
        <source>ARRANGEMENTS</source>
        <translation>الترتيبات</translation>
    </message>
    <message>
        <source>SAVED ARRANGEMENTS</source>
        <translation>الترتيبات المحفوظة</translation>
    </message>
    <message>
        <source>SECTIONS  (TAP TO ADD)</source>
        <translation>الأقسام  (انقر للإضافة)</translation>
    </message>
    <message>
        <source>ORDER  (%1)</source>
        <translation>الترتيب  (%1)</translation>
    </message>
    <message>
        <source>Arrangement name (e.g. Short Version)</source>
        <translation>اسم الترتيب (مثال: نسخة قصيرة)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Save Arrangement</source>
        <translation>حفظ الترتيب</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Tap sections on the left to build the order. Repeats are allowed.</source>
        <translation>انقر الأقسام على اليسار لبناء الترتيب. التكرار مسموح.</translation>
    </message>
    <message>
        <source>(missing)</source>
        <translation>(مفقود)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>The song whose arrangements you edit</source>
        <translation>الترنيمة التي تحرّر ترتيباتها</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVDialog</name>
    <message>
        <source>Ask QIV</source>
        <translation>اسأل QIV</translation>
    </message>
    <message>
        <source>Slides from a prompt. Nothing goes live from here.</source>
        <translation>شرائح من طلب نصي. لا شيء يخرج على الهواء من هنا.</translation>
    </message>
    <message>
        <source>What should QIV make?</source>
        <translation>ماذا تريد أن يصنع QIV؟</translation>
    </message>
    <message>
        <source>Describe the slides: what they&apos;re for, how many, anything they must say.</source>
        <translation>صف الشرائح: الغرض منها، وعددها، وما يجب أن تقوله.</translation>
    </message>
    <message>
        <source>Try one</source>
        <translation>جرّب مثالًا</translation>
    </message>
    <message>
        <source>Paste notes or lyrics (optional)</source>
        <translation>الصق ملاحظات أو كلمات (اختياري)</translation>
    </message>
    <message>
        <source>From a photo or scan…</source>
        <translation>من صورة أو مسح ضوئي…</translation>
    </message>
    <message>
        <source>Reads the words in a photo of a bulletin, a lyric sheet or handwritten notes, on this PC.</source>
        <translation>يقرأ الكلمات من صورة نشرة أو ورقة كلمات أو ملاحظات مكتوبة باليد، على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Add a file…</source>
        <translation>إضافة ملف…</translation>
    </message>
    <message>
        <source>Adds the words of a PowerPoint, Word, PDF or text file, read on this PC. You can also drop a file on the box.</source>
        <translation>يضيف كلمات ملف PowerPoint أو Word أو PDF أو ملف نصي، مقروءًا على هذا الحاسوب. يمكنك أيضًا إسقاط ملف في المربع.</translation>
    </message>
    <message>
        <source>Sermon notes, an outline, or the words of a song. QIV never writes lyrics or Bible verses from memory.</source>
        <translation>ملاحظات العظة، أو مخطط، أو كلمات ترنيمة. لا يكتب QIV أبدًا كلمات ترانيم أو آيات الكتاب المقدس من الذاكرة.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>القالب</translation>
    </message>
    <message>
        <source>Photos and files are read on this PC. Your prompt and pasted text go to Anthropic through QIV&apos;s service only when you press Make slides. Lyrics to slides (no AI) never leaves this PC.</source>
        <translation>تُقرأ الصور والملفات على هذا الحاسوب. يذهب طلبك والنص الملصوق إلى Anthropic عبر خدمة QIV فقط عند الضغط على «اصنع الشرائح». «من الكلمات إلى الشرائح (بلا ذكاء اصطناعي)» لا يغادر هذا الحاسوب أبدًا.</translation>
    </message>
    <message>
        <source>QIV is writing your slides…</source>
        <translation>يكتب QIV شرائحك…</translation>
    </message>
    <message>
        <source>This usually takes under a minute.</source>
        <translation>يستغرق هذا عادةً أقل من دقيقة.</translation>
    </message>
    <message>
        <source>Also save to Song Library</source>
        <translation>احفظ أيضًا في مكتبة الترانيم</translation>
    </message>
    <message>
        <source>The song goes into your Song Library too, ready for next time.</source>
        <translation>تذهب الترنيمة إلى مكتبة الترانيم أيضًا، جاهزة للمرة القادمة.</translation>
    </message>
    <message>
        <source>Also save to Library</source>
        <translation>احفظ أيضًا في المكتبة</translation>
    </message>
    <message>
        <source>The slides go into your Library too, under Presentations, ready for next time.</source>
        <translation>تذهب الشرائح إلى مكتبتك أيضًا، تحت العروض التقديمية، جاهزة للمرة القادمة.</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI) still works.</source>
        <translation>«من الكلمات إلى الشرائح (بلا ذكاء اصطناعي)» لا يزال يعمل.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Keep theme only</source>
        <translation>احتفظ بالقالب فقط</translation>
    </message>
    <message>
        <source>Inserting…</source>
        <translation>جارٍ الإدراج…</translation>
    </message>
    <message>
        <source>Insert into plan</source>
        <translation>إدراج في الخطة</translation>
    </message>
    <message>
        <source>Lyrics to slides (no AI)</source>
        <translation>من الكلمات إلى الشرائح (بلا ذكاء اصطناعي)</translation>
    </message>
    <message>
        <source>Splits the pasted lyrics into slides on this PC, the way New Song does. Works offline.</source>
        <translation>يقسم الكلمات الملصوقة إلى شرائح على هذا الحاسوب، كما يفعل «ترنيمة جديدة». يعمل دون اتصال.</translation>
    </message>
    <message>
        <source>Make slides</source>
        <translation>اصنع الشرائح</translation>
    </message>
    <message>
        <source>Photos (%1)</source>
        <translation>الصور (%1)</translation>
    </message>
    <message>
        <source>PowerPoint, Word, PDF or text (%1)</source>
        <translation>PowerPoint أو Word أو PDF أو نص (%1)</translation>
    </message>
    <message>
        <source>Choose a photo or scan</source>
        <translation>اختر صورة أو مسحًا ضوئيًا</translation>
    </message>
    <message>
        <source>Choose a PowerPoint, Word, PDF or text file</source>
        <translation>اختر ملف PowerPoint أو Word أو PDF أو ملفًا نصيًا</translation>
    </message>
    <message>
        <source>Change it… (e.g. make it bolder, fewer words a slide)</source>
        <translation>غيّره… (مثال: اجعله أعرض، كلمات أقل في الشريحة)</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>تغيير</translation>
    </message>
    <message>
        <source>This slide</source>
        <translation>هذه الشريحة</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>التخطيط</translation>
    </message>
    <message>
        <source>Shows the same words in another layout, without AI.</source>
        <translation>يعرض الكلمات نفسها بتخطيط آخر، بلا ذكاء اصطناعي.</translation>
    </message>
    <message>
        <source>Redo it… (optional: say how)</source>
        <translation>أعِد صنعها… (اختياري: قل كيف)</translation>
    </message>
    <message>
        <source>Redo this slide</source>
        <translation>أعِد صنع هذه الشريحة</translation>
    </message>
    <message>
        <source>Makes a fresh version of this slide only; the other slides stay as they are.</source>
        <translation>يصنع نسخة جديدة من هذه الشريحة فقط؛ تبقى الشرائح الأخرى كما هي.</translation>
    </message>
    <message>
        <source>Your draft</source>
        <translation>مسودتك</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>لا شرائح</numerusform>
            <numerusform>شريحة واحدة</numerusform>
            <numerusform>شريحتان</numerusform>
            <numerusform>%n شرائح</numerusform>
            <numerusform>%n شريحة</numerusform>
            <numerusform>%n شريحة</numerusform>
        </translation>
    </message>
    <message>
        <source>New look: %1</source>
        <translation>مظهر جديد: %1</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>القالب الحالي</translation>
    </message>
    <message>
        <source>QIV is changing the draft…</source>
        <translation>يغيّر QIV المسودة…</translation>
    </message>
    <message>
        <source>This draft is a look only, with no slides. Keep the theme, or change the request.</source>
        <translation>هذه المسودة مظهر فقط، بلا شرائح. احتفظ بالقالب، أو غيّر الطلب.</translation>
    </message>
    <message>
        <source>Slide %1 · speaker notes</source>
        <translation>الشريحة %1 · ملاحظات المتحدث</translation>
    </message>
    <message>
        <source>No speaker notes on this slide.</source>
        <translation>لا توجد ملاحظات متحدث على هذه الشريحة.</translation>
    </message>
    <message numerus="yes">
        <source>Shown over %n slide(s)</source>
        <translation>
            <numerusform>لا يُعرض على أي شريحة</numerusform>
            <numerusform>يُعرض على شريحة واحدة</numerusform>
            <numerusform>يُعرض على شريحتين</numerusform>
            <numerusform>يُعرض على %n شرائح</numerusform>
            <numerusform>يُعرض على %n شريحة</numerusform>
            <numerusform>يُعرض على %n شريحة</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Theme background</source>
        <translation>خلفية القالب</translation>
    </message>
    <message>
        <source>Redoing…</source>
        <translation>جارٍ إعادة الصنع…</translation>
    </message>
    <message>
        <source>No stock pictures found yet. You can add your own picture after inserting.</source>
        <translation>لم يُعثر على صور جاهزة بعد. يمكنك إضافة صورتك بعد الإدراج.</translation>
    </message>
    <message>
        <source>Stock pictures need a Pixabay key (Settings). You can add your own picture after inserting.</source>
        <translation>تحتاج الصور الجاهزة إلى مفتاح Pixabay (الإعدادات). يمكنك إضافة صورتك بعد الإدراج.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message numerus="yes">
        <source>+%n more slide(s)</source>
        <translation>
            <numerusform>+%n شرائح أخرى</numerusform>
            <numerusform>+شريحة أخرى</numerusform>
            <numerusform>+شريحتان أخريان</numerusform>
            <numerusform>+%n شرائح أخرى</numerusform>
            <numerusform>+%n شريحةً أخرى</numerusform>
            <numerusform>+%n شريحة أخرى</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVInsertUndo</name>
    <message>
        <source>Added the theme “%1” to your library.</source>
        <translation>أُضيف القالب «%1» إلى مكتبتك.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Library. Nothing is live.</source>
        <translation>أُضيف «%1» إلى الخطة والمكتبة. لا شيء على الهواء.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan. Nothing is live.</source>
        <translation>أُضيف «%1» إلى الخطة. لا شيء على الهواء.</translation>
    </message>
    <message>
        <source>Added “%1” to the plan and the Song Library. Nothing is live.</source>
        <translation>أُضيف «%1» إلى الخطة ومكتبة الترانيم. لا شيء على الهواء.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>تراجع (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Took “%1” back out.</source>
        <translation>أُخرج «%1» مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>qiv::AskQIVPanelModel</name>
    <message>
        <source>Added the first part of %1 (it&apos;s long).</source>
        <translation>أُضيف الجزء الأول من %1 (إنه طويل).</translation>
    </message>
    <message>
        <source>Added the words of %1.</source>
        <translation>أُضيفت كلمات %1.</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a photo, PowerPoint, Word, PDF or text file.</source>
        <translation>لا يستطيع QIV قراءة %1. جرّب صورة أو PowerPoint أو Word أو PDF أو ملفًا نصيًا.</translation>
    </message>
    <message>
        <source>QIV can&apos;t read %1. Try a PowerPoint, Word, PDF or text file.</source>
        <translation>لا يستطيع QIV قراءة %1. جرّب PowerPoint أو Word أو PDF أو ملفًا نصيًا.</translation>
    </message>
    <message>
        <source>There are no words QIV can read in %1.</source>
        <translation>لا توجد في %1 كلمات يستطيع QIV قراءتها.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t open %1.</source>
        <translation>تعذّر على QIV فتح %1.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>إعلانات</translation>
    </message>
    <message>
        <source>Six announcement slides for Youth Sunday, 2 Nov, 4 pm, hall B</source>
        <translation>ست شرائح إعلانات لأحد الشباب، 2 نوفمبر، 4 م، القاعة B</translation>
    </message>
    <message>
        <source>Sermon slides from my notes</source>
        <translation>شرائح العظة من ملاحظاتي</translation>
    </message>
    <message>
        <source>Sermon slides from my notes: a title, the main points, the scriptures and a closing quote, with speaker notes</source>
        <translation>شرائح العظة من ملاحظاتي: عنوان، والنقاط الرئيسية، والآيات، واقتباس ختامي، مع ملاحظات المتحدث</translation>
    </message>
    <message>
        <source>Lyrics to slides</source>
        <translation>من الكلمات إلى الشرائح</translation>
    </message>
    <message>
        <source>Turn these lyrics into slides, 2 lines a slide</source>
        <translation>حوّل هذه الكلمات إلى شرائح، سطران لكل شريحة</translation>
    </message>
    <message>
        <source>A new look</source>
        <translation>مظهر جديد</translation>
    </message>
    <message>
        <source>A warm autumn look with big serif titles</source>
        <translation>مظهر خريفي دافئ بعناوين كبيرة مذيّلة</translation>
    </message>
    <message>
        <source>Meeting agenda</source>
        <translation>جدول أعمال اجتماع</translation>
    </message>
    <message>
        <source>An agenda for the members&apos; meeting: welcome, reports, prayer and the close</source>
        <translation>جدول أعمال لاجتماع الأعضاء: الترحيب، والتقارير، والصلاة، والختام</translation>
    </message>
    <message>
        <source>Slides</source>
        <translation>شرائح</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>ترنيمة</translation>
    </message>
    <message>
        <source>A look</source>
        <translation>مظهر</translation>
    </message>
    <message>
        <source>New look from my prompt</source>
        <translation>مظهر جديد من طلبي</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>القالب الحالي</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t redo that slide, so it&apos;s as it was.</source>
        <translation>تعذّر على QIV إعادة صنع تلك الشريحة، فبقيت كما كانت.</translation>
    </message>
    <message>
        <source>There are no lyrics in the box to make slides from.</source>
        <translation>لا توجد كلمات في المربع لصنع شرائح منها.</translation>
    </message>
</context>
<context>
    <name>qiv::AtemDirector</name>
    <message>
        <source>“%1” asked the switcher to cut, but the ATEM is not connected.</source>
        <translation>طلب «%1» من المبدّل أن يقطع، لكن ATEM غير متصل.</translation>
    </message>
</context>
<context>
    <name>qiv::AudioEngine</name>
    <message>
        <source>Headphones</source>
        <translation>سماعات الرأس</translation>
    </message>
    <message>
        <source>cue audio</source>
        <translation>صوت البند</translation>
    </message>
    <message>
        <source>media asset not found</source>
        <translation>لم يُعثر على ملف الوسائط</translation>
    </message>
    <message>
        <source>translation: %1</source>
        <translation>الترجمة: %1</translation>
    </message>
    <message>
        <source>no output device assigned</source>
        <translation>لم يُعيَّن جهاز إخراج</translation>
    </message>
    <message>
        <source>device does not support this audio format</source>
        <translation>الجهاز لا يدعم صيغة الصوت هذه</translation>
    </message>
    <message>
        <source>could not open the device</source>
        <translation>تعذّر فتح الجهاز</translation>
    </message>
    <message>
        <source>device not connected</source>
        <translation>الجهاز غير متصل</translation>
    </message>
    <message>
        <source>the device keeps failing</source>
        <translation>الجهاز يفشل باستمرار</translation>
    </message>
</context>
<context>
    <name>qiv::AudioRouter</name>
    <message>
        <source>Front-of-house (FOH)</source>
        <translation>صوت القاعة (FOH)</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>مراقب المنصة</translation>
    </message>
    <message>
        <source>Binaural / headphones</source>
        <translation>ثنائي الأذن / سماعات الرأس</translation>
    </message>
</context>
<context>
    <name>qiv::AutoMoveUndo</name>
    <message>
        <source>nothing on screen</source>
        <translation>لا شيء على الشاشة</translation>
    </message>
    <message>
        <source>%1, slide %2</source>
        <translation>%1، الشريحة %2</translation>
    </message>
    <message>
        <source>Back to %1. QIV won&apos;t take “%2” again for 3 minutes.</source>
        <translation>عاد إلى %1. لن يأخذ QIV «%2» مجددًا لمدة 3 دقائق.</translation>
    </message>
    <message>
        <source>Back to %1.</source>
        <translation>عاد إلى %1.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) — back to %1</source>
        <translation>تراجع (Ctrl+Z) — العودة إلى %1</translation>
    </message>
    <message>
        <source>QIV won&apos;t take “%1” again for 3 minutes.</source>
        <translation>لن يأخذ QIV «%1» مجددًا لمدة 3 دقائق.</translation>
    </message>
</context>
<context>
    <name>qiv::BackgroundInspectorDialog</name>
    <message>
        <source>Scale</source>
        <translation>المقياس</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>إزاحة X</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>إزاحة Y</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>العتامة</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>تمويه</translation>
    </message>
    <message>
        <source>Overlay opacity</source>
        <translation>عتامة الطبقة اللونية</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>فاحص الخلفية</translation>
    </message>
    <message>
        <source>BACKGROUND INSPECTOR</source>
        <translation>فاحص الخلفية</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>ملاءمة</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>مطّ</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>ملء</translation>
    </message>
    <message>
        <source>Blurfill</source>
        <translation>ملء مع تمويه</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>تجانب</translation>
    </message>
    <message>
        <source>Fit governs how the source pixels map onto the canvas.</source>
        <translation>تحدد «الملاءمة» كيف تتوزع بكسلات المصدر على اللوحة.</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>التحويل</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Color overlay</source>
        <translation>طبقة لونية</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Save defaults</source>
        <translation>حفظ كافتراضي</translation>
    </message>
</context>
<context>
    <name>qiv::BibleService</name>
    <message>
        <source>it claims more verses or chapters than any Bible has</source>
        <translation>فهو يذكر آيات أو أصحاحات أكثر مما في أي كتاب مقدس</translation>
    </message>
    <message>
        <source>it is not a Bible translation this program can read</source>
        <translation>فهو ليس ترجمة للكتاب المقدس يستطيع هذا البرنامج قراءتها</translation>
    </message>
</context>
<context>
    <name>qiv::BibleWorkspace</name>
    <message>
        <source>Keyboard: ← → next verse · ↑ ↓ one row · Alt+↑ Alt+↓ chapter</source>
        <translation>لوحة المفاتيح: ← → الآية التالية · ↑ ↓ صف واحد · Alt+↑ Alt+↓ الأصحاح</translation>
    </message>
    <message>
        <source>John 3:1-36</source>
        <translation>يوحنا 3:1-36</translation>
    </message>
    <message>
        <source>Search reference or keywords…</source>
        <translation>ابحث بالشاهد أو الكلمات…</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>مقارنة</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>Chapter %1</source>
        <translation>الأصحاح %1</translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation>الآية %1</translation>
    </message>
    <message>
        <source>Verse:</source>
        <translation>الآية:</translation>
    </message>
    <message>
        <source>Reference:</source>
        <translation>الشاهد:</translation>
    </message>
    <message>
        <source>Ctrl-click adds a verse, Shift-click adds a run of verses. Double-click a selected verse to show them all.</source>
        <translation>Ctrl+نقر يضيف آية، وShift+نقر يضيف سلسلة آيات. انقر نقرًا مزدوجًا على آية محددة لعرضها كلها.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Add to plan</source>
        <translation>إضافة إلى الخطة</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Verses %1–%2</source>
        <translation>الآيات %1–%2</translation>
    </message>
    <message>
        <source>Old Testament</source>
        <translation>العهد القديم</translation>
    </message>
    <message>
        <source>New Testament</source>
        <translation>العهد الجديد</translation>
    </message>
    <message>
        <source>All verses</source>
        <translation>كل الآيات</translation>
    </message>
    <message>
        <source>%1   —   VERSES %2–%3</source>
        <translation>%1   —   الآيات %2–%3</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>غير موجود في هذه الترجمة</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>جارٍ التحميل…</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>أرقام</translation>
    </message>
    <message>
        <source>No numbers</source>
        <translation>بلا أرقام</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>ظاهر</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>مخفي</translation>
    </message>
    <message>
        <source>Take Passage Live</source>
        <translation>عرض المقطع على الهواء</translation>
    </message>
    <message>
        <source>Add Passage to Plan</source>
        <translation>إضافة المقطع إلى الخطة</translation>
    </message>
    <message>
        <source>Preview (select)</source>
        <translation>معاينة (تحديد)</translation>
    </message>
    <message>
        <source>Study %1 %2:%3…</source>
        <translation>دراسة %1 %2:%3…</translation>
    </message>
    <message>
        <source>Show verse numbers</source>
        <translation>إظهار أرقام الآيات</translation>
    </message>
    <message>
        <source>Show reference</source>
        <translation>إظهار الشاهد</translation>
    </message>
    <message>
        <source>Show translation</source>
        <translation>إظهار الترجمة</translation>
    </message>
    <message>
        <source>Break on new verse</source>
        <translation>شريحة جديدة لكل آية</translation>
    </message>
    <message>
        <source>Split long verses</source>
        <translation>تقسيم الآيات الطويلة</translation>
    </message>
    <message>
        <source>Slide length</source>
        <translation>طول الشريحة</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>قصير</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>طويل</translation>
    </message>
    <message>
        <source>Reference placement</source>
        <translation>موضع الشاهد</translation>
    </message>
    <message>
        <source>Passage — each slide</source>
        <translation>المقطع — كل شريحة</translation>
    </message>
    <message>
        <source>Passage — last slide</source>
        <translation>المقطع — الشريحة الأخيرة</translation>
    </message>
    <message>
        <source>No reference</source>
        <translation>بلا شاهد</translation>
    </message>
    <message>
        <source>Recent:</source>
        <translation>الأخيرة:</translation>
    </message>
    <message>
        <source>Verses the preacher seems to be paraphrasing. Show pushes one live.</source>
        <translation>آيات يبدو أن الواعظ يعيد صياغتها. «عرض» يضع إحداها على الهواء.</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Dismiss all suggestions</source>
        <translation>تجاهل كل الاقتراحات</translation>
    </message>
    <message>
        <source>Detected: %1 %2:%3</source>
        <translation>تم التعرّف: %1 %2:%3</translation>
    </message>
    <message>
        <source>SUGGESTED VERSES (%1)</source>
        <translation>آيات مقترحة (%1)</translation>
    </message>
    <message>
        <source>HEARD IN %1</source>
        <translation>سُمعت في %1</translation>
    </message>
    <message>
        <source>Showing %1</source>
        <translation>يعرض %1</translation>
    </message>
    <message>
        <source>Showing %1 — %2 couldn&apos;t load</source>
        <translation>يعرض %1 — تعذّر تحميل %2</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>لا تطابقات</translation>
    </message>
    <message>
        <source>Search translations</source>
        <translation>البحث في الترجمات</translation>
    </message>
    <message>
        <source>INSTALLED</source>
        <translation>مثبّتة</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>عبر الإنترنت</translation>
    </message>
    <message>
        <source>Download translations…</source>
        <translation>تنزيل الترجمات…</translation>
    </message>
    <message>
        <source>About Bible translations</source>
        <translation>عن ترجمات الكتاب المقدس</translation>
    </message>
    <message>
        <source>Compare translations</source>
        <translation>مقارنة الترجمات</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>مسح المقارنة</translation>
    </message>
    <message>
        <source>COMPARE — %1 %2:%3</source>
        <translation>مقارنة — %1 %2:%3</translation>
    </message>
    <message>
        <source>GO LIVE</source>
        <translation>على الهواء</translation>
    </message>
    <message>
        <source>%1 (compare)</source>
        <translation>%1 (مقارنة)</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n نتائج</numerusform>
            <numerusform>نتيجة واحدة</numerusform>
            <numerusform>نتيجتان</numerusform>
            <numerusform>%n نتائج</numerusform>
            <numerusform>%n نتيجةً</numerusform>
            <numerusform>%n نتيجة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1   —   %n VERSES</source>
        <translation>
            <numerusform>%1   —   %n آيات</numerusform>
            <numerusform>%1   —   %n آية</numerusform>
            <numerusform>%1   —   %n آيتان</numerusform>
            <numerusform>%1   —   %n آيات</numerusform>
            <numerusform>%1   —   %n آيةً</numerusform>
            <numerusform>%1   —   %n آية</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n verses selected</source>
        <translation>
            <numerusform>%n آيات محددة</numerusform>
            <numerusform>%n آية محددة</numerusform>
            <numerusform>%n آيتان محددة</numerusform>
            <numerusform>%n آيات محددة</numerusform>
            <numerusform>%n آيةً محددة</numerusform>
            <numerusform>%n آية محددة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ChapterTextBlock</name>
    <message>
        <source>Chapters</source>
        <translation>الفصول</translation>
    </message>
    <message>
        <source>Copy YouTube chapters</source>
        <translation>نسخ فصول YouTube</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>نُسخ</translation>
    </message>
    <message>
        <source>Still running — more chapters as cues go live</source>
        <translation>لا يزال يعمل — فصول أكثر مع خروج البنود على الهواء</translation>
    </message>
    <message>
        <source>YouTube needs at least three chapters of ten seconds or more</source>
        <translation>يحتاج YouTube إلى ثلاثة فصول على الأقل، مدة كل منها عشر ثوانٍ أو أكثر</translation>
    </message>
</context>
<context>
    <name>qiv::CheatSheetDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>All bindings active when the operator panel is focused.</source>
        <translation>كل الاختصارات تعمل عندما تكون لوحة المشغّل في التركيز.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>التنقل</translation>
    </message>
    <message>
        <source>Next slide</source>
        <translation>الشريحة التالية</translation>
    </message>
    <message>
        <source>Previous slide</source>
        <translation>الشريحة السابقة</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Next slide (a clicker&apos;s forward button)</source>
        <translation>الشريحة التالية (زر التقدم في جهاز التحكم)</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Previous slide (a clicker&apos;s back button)</source>
        <translation>الشريحة السابقة (زر الرجوع في جهاز التحكم)</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>المخرج</translation>
    </message>
    <message>
        <source>B  or  .</source>
        <translation>B  أو  .</translation>
    </message>
    <message>
        <source>Toggle blank (a clicker&apos;s black-screen button)</source>
        <translation>تبديل التعتيم (زر الشاشة السوداء في جهاز التحكم)</translation>
    </message>
    <message>
        <source>Open Screen Setup</source>
        <translation>فتح إعداد الشاشات</translation>
    </message>
    <message>
        <source>Clear the words, or bring them back</source>
        <translation>إخفاء الكلمات أو إعادتها</translation>
    </message>
    <message>
        <source>Clear the background media and live video, or bring them back</source>
        <translation>إخفاء وسائط الخلفية والفيديو المباشر أو إعادتها</translation>
    </message>
    <message>
        <source>Clear the lower third, or bring it back</source>
        <translation>إخفاء الشريط السفلي أو إعادته</translation>
    </message>
    <message>
        <source>Clear every layer, or bring them all back</source>
        <translation>إخفاء كل الطبقات أو إعادتها كلها</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>التعرّف</translation>
    </message>
    <message>
        <source>FOLLOW — detection changes the screens</source>
        <translation>تتبّع — التعرّف يغيّر الشاشات</translation>
    </message>
    <message>
        <source>SUGGEST — detection only offers what it heard</source>
        <translation>اقتراح — التعرّف يقترح ما سمعه فقط</translation>
    </message>
    <message>
        <source>Hold detection (still listening; the screens are yours)</source>
        <translation>تثبيت التعرّف (يستمر في الاستماع؛ الشاشات بيدك)</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>الشاشة السريعة</translation>
    </message>
    <message>
        <source>Display the typed text</source>
        <translation>عرض النص المكتوب</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Open Help</source>
        <translation>فتح المساعدة</translation>
    </message>
    <message>
        <source>Show this cheat sheet</source>
        <translation>إظهار هذه البطاقة المرجعية</translation>
    </message>
</context>
<context>
    <name>qiv::CleanFeedSection</name>
    <message>
        <source>Clean feed</source>
        <translation>تغذية نظيفة</translation>
    </message>
    <message>
        <source>Just the words and graphics, with transparency — no background, media or camera — as its own source beside the full program.</source>
        <translation>الكلمات والرسومات فقط، مع الشفافية — بلا خلفية أو وسائط أو كاميرا — كمصدر مستقل بجانب البرنامج الكامل.</translation>
    </message>
    <message>
        <source>Add clean feed (NDI)</source>
        <translation>إضافة تغذية نظيفة (NDI)</translation>
    </message>
    <message>
        <source>Add clean feed (Spout)</source>
        <translation>إضافة تغذية نظيفة (Spout)</translation>
    </message>
    <message>
        <source>Clean feeds: %1. Change one in Screen Setup.</source>
        <translation>التغذيات النظيفة: %1. غيّر إحداها في إعداد الشاشات.</translation>
    </message>
</context>
<context>
    <name>qiv::ColumnCountPill</name>
    <message>
        <source>Fewer columns</source>
        <translation>أعمدة أقل</translation>
    </message>
    <message>
        <source>Grid columns</source>
        <translation>أعمدة الشبكة</translation>
    </message>
    <message>
        <source>More columns</source>
        <translation>أعمدة أكثر</translation>
    </message>
    <message numerus="yes">
        <source>%n col(s)</source>
        <translation>
            <numerusform>%n أعمدة</numerusform>
            <numerusform>عمود واحد</numerusform>
            <numerusform>عمودان</numerusform>
            <numerusform>%n أعمدة</numerusform>
            <numerusform>%n عمودًا</numerusform>
            <numerusform>%n عمود</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::CommandPalette</name>
    <message>
        <source>song</source>
        <translation>ترنيمة</translation>
    </message>
    <message>
        <source>scripture</source>
        <translation>الكتاب المقدس</translation>
    </message>
    <message>
        <source>media</source>
        <translation>وسائط</translation>
    </message>
    <message>
        <source>announcement</source>
        <translation>إعلان</translation>
    </message>
    <message>
        <source>sermon</source>
        <translation>عظة</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>presentation</source>
        <translation>عرض تقديمي</translation>
    </message>
    <message>
        <source>prayer</source>
        <translation>صلاة</translation>
    </message>
    <message>
        <source>offering</source>
        <translation>تقدمة</translation>
    </message>
    <message>
        <source>timer</source>
        <translation>مؤقّت</translation>
    </message>
    <message>
        <source>Search cues, library, looks, scenes…</source>
        <translation>ابحث في البنود والمكتبة والمظاهر والمشاهد…</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>لا تطابقات</translation>
    </message>
    <message>
        <source>Ask QIV — make slides from a prompt</source>
        <translation>اسأل QIV — اصنع شرائح من طلب</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>إجراء</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>بند</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>المكتبة</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>المنصة</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>ترنيمة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>الكتاب المقدس</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>المظاهر</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>خطة البنود</translation>
    </message>
    <message>
        <source>WORKSPACE</source>
        <translation>مساحة العمل</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>LOOK</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Service Plan</source>
        <translation>خطة الخدمة</translation>
    </message>
    <message>
        <source>PLAN</source>
        <translation>الخطة</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>العظة</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>مؤتمر</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>البث</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>LAYOUT</source>
        <translation>التخطيط</translation>
    </message>
    <message>
        <source>lower third</source>
        <translation>الشريط السفلي</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n نتائج</numerusform>
            <numerusform>نتيجة واحدة</numerusform>
            <numerusform>نتيجتان</numerusform>
            <numerusform>%n نتائج</numerusform>
            <numerusform>%n نتيجةً</numerusform>
            <numerusform>%n نتيجة</numerusform>
        </translation>
    </message>
    <message>
        <source>navigate</source>
        <translation>تنقّل</translation>
    </message>
    <message>
        <source>select</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>dismiss</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>qiv::CreateSongDialog</name>
    <message>
        <source>Edit Song</source>
        <translation>تحرير الترنيمة</translation>
    </message>
    <message>
        <source>New Song</source>
        <translation>ترنيمة جديدة</translation>
    </message>
    <message>
        <source>EDIT SONG</source>
        <translation>تحرير الترنيمة</translation>
    </message>
    <message>
        <source>NEW SONG</source>
        <translation>ترنيمة جديدة</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>حُفظت في المكتبة</translation>
    </message>
    <message>
        <source>Song title</source>
        <translation>عنوان الترنيمة</translation>
    </message>
    <message>
        <source>Artist / author (optional)</source>
        <translation>المؤدي / المؤلف (اختياري)</translation>
    </message>
    <message>
        <source>Lyrics — blank line between sections; &quot;Chorus&quot; / &quot;Verse 2&quot; lines are detected.</source>
        <translation>الكلمات — سطر فارغ بين الأقسام؛ تُكتشف أسطر «القرار» / «المقطع 2».</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>SECTIONS (0)</source>
        <translation>الأقسام (0)</translation>
    </message>
    <message>
        <source>Type lyrics to preview sections.</source>
        <translation>اكتب الكلمات لمعاينة الأقسام.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save Song</source>
        <translation>حفظ الترنيمة</translation>
    </message>
    <message>
        <source>Add Song</source>
        <translation>إضافة الترنيمة</translation>
    </message>
    <message>
        <source>SECTIONS (%1)</source>
        <translation>الأقسام (%1)</translation>
    </message>
    <message>
        <source>Song changed elsewhere</source>
        <translation>تغيّرت الترنيمة في مكان آخر</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed elsewhere while this window was open, so it was not saved. Copy your lyrics, close this window and edit the song again.</source>
        <translation>تغيّرت «%1» في مكان آخر بينما كانت هذه النافذة مفتوحة، فلم تُحفظ. انسخ كلماتك، وأغلق هذه النافذة، وحرّر الترنيمة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanSidebar</name>
    <message>
        <source>Fire Lower Third</source>
        <translation>إطلاق الشريط السفلي</translation>
    </message>
    <message>
        <source>Edit Lower Third…</source>
        <translation>تحرير الشريط السفلي…</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>على الهواء</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>تحرير البند…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>Edit Note…</source>
        <translation>تحرير الملاحظة…</translation>
    </message>
    <message>
        <source>Add Note…</source>
        <translation>إضافة ملاحظة…</translation>
    </message>
    <message>
        <source>Clear Note</source>
        <translation>مسح الملاحظة</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>الترتيب</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>New Arrangement…</source>
        <translation>ترتيب جديد…</translation>
    </message>
    <message>
        <source>Manage Arrangements…</source>
        <translation>إدارة الترتيبات…</translation>
    </message>
    <message>
        <source>Edit Learned Timing…</source>
        <translation>تحرير التوقيت المتعلَّم…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>تعلّم التوقيت…</translation>
    </message>
    <message>
        <source>Forget Learned Timing</source>
        <translation>نسيان التوقيت المتعلَّم</translation>
    </message>
    <message>
        <source>Assign to Plan</source>
        <translation>تعيين إلى الخطة</translation>
    </message>
    <message>
        <source>Show the Unassigned Heading</source>
        <translation>إظهار عنوان «غير معيّن»</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>نقل لأعلى</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>نقل لأسفل</translation>
    </message>
    <message>
        <source>Delete Cue</source>
        <translation>حذف البند</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>ملاحظة المشغّل</translation>
    </message>
    <message>
        <source>Note for &quot;%1&quot;</source>
        <translation>ملاحظة لـ «%1»</translation>
    </message>
    <message>
        <source>Rename Plan…</source>
        <translation>إعادة تسمية الخطة…</translation>
    </message>
    <message>
        <source>Rename Plan</source>
        <translation>إعادة تسمية الخطة</translation>
    </message>
    <message>
        <source>Plan name</source>
        <translation>اسم الخطة</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>حذف الخطة</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>إعادة تسمية…</translation>
    </message>
    <message>
        <source>Rename Heading</source>
        <translation>إعادة تسمية العنوان</translation>
    </message>
    <message>
        <source>Heading (leave empty for the usual name)</source>
        <translation>العنوان (اتركه فارغًا للاسم المعتاد)</translation>
    </message>
    <message>
        <source>Remove Heading</source>
        <translation>إزالة العنوان</translation>
    </message>
    <message>
        <source>New Service Plan</source>
        <translation>خطة خدمة جديدة</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>بند جديد…</translation>
    </message>
    <message>
        <source>New Lower Third…</source>
        <translation>شريط سفلي جديد…</translation>
    </message>
    <message>
        <source>Add Lower Third</source>
        <translation>إضافة شريط سفلي</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(بلا عنوان)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>%1 SELECTED</source>
        <translation>%1 محدد</translation>
    </message>
    <message>
        <source>How long this item ran, against its planned length</source>
        <translation>المدة التي استغرقها هذا العنصر مقارنةً بمدته المخططة</translation>
    </message>
    <message>
        <source>Planned length in the rundown</source>
        <translation>المدة المخططة في الجدول</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>بند</translation>
    </message>
    <message>
        <source>All Cues</source>
        <translation>كل البنود</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>غير معيّن</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>إضافة بند</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>على الهواء</translation>
    </message>
    <message>
        <source>  (drag cues here to add to this plan)</source>
        <translation>  (اسحب البنود إلى هنا لإضافتها إلى هذه الخطة)</translation>
    </message>
    <message>
        <source>Delete this cue</source>
        <translation>حذف هذا البند</translation>
    </message>
</context>
<context>
    <name>qiv::CuePlanWorkspace</name>
    <message>
        <source>GO ON AIR</source>
        <translation>إلى الهواء</translation>
    </message>
    <message>
        <source>Take the order of service live from the top (%1)</source>
        <translation>خذ ترتيب الخدمة إلى الهواء من البداية (%1)</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Hold / resume — suspends auto-advance (%1)</source>
        <translation>تثبيت / استئناف — يعلّق التقدم التلقائي (%1)</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>END SERVICE</source>
        <translation>إنهاء الخدمة</translation>
    </message>
    <message>
        <source>Clear the live output, back to pre-service (%1)</source>
        <translation>مسح المخرج المباشر، والعودة إلى ما قبل الخدمة (%1)</translation>
    </message>
    <message>
        <source>This item&apos;s time so far, against its planned length</source>
        <translation>وقت هذا العنصر حتى الآن، مقارنةً بمدته المخططة</translation>
    </message>
    <message>
        <source>The show against its plan: items that ran over or under, and this one once it passes its planned length</source>
        <translation>العرض مقارنةً بخطته: العناصر التي تجاوزت أو نقصت، وهذا العنصر بعد تجاوزه مدته المخططة</translation>
    </message>
    <message>
        <source>When the show ends if every remaining item runs to plan</source>
        <translation>متى ينتهي العرض إن سارت كل العناصر الباقية وفق الخطة</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>جدولة…</translation>
    </message>
    <message>
        <source>Schedule an automatic On Air start</source>
        <translation>جدولة بدء تلقائي على الهواء</translation>
    </message>
    <message>
        <source>PREV</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>RUN SHEET</source>
        <translation>جدول السير</translation>
    </message>
    <message>
        <source>NEXT UP</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>على الهواء</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>فيديو</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(معتّم)</translation>
    </message>
    <message>
        <source>No items in the order of service yet</source>
        <translation>لا عناصر في ترتيب الخدمة بعد</translation>
    </message>
    <message>
        <source>%1 planned</source>
        <translation>المخطط %1</translation>
    </message>
    <message>
        <source>End of plan</source>
        <translation>نهاية الخطة</translation>
    </message>
    <message>
        <source>BLANKED</source>
        <translation>معتّم</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>خامل</translation>
    </message>
    <message>
        <source>Nothing live yet</source>
        <translation>لا شيء على الهواء بعد</translation>
    </message>
    <message>
        <source>Click a cue in the sidebar to go live, drop one in from the Library workspace, or use &quot;Add Cue&quot; at the bottom of the rail to create one.</source>
        <translation>انقر بندًا في الشريط الجانبي لأخذه إلى الهواء، أو اسحب واحدًا من مساحة المكتبة، أو استخدم «إضافة بند» أسفل الشريط لإنشاء واحد.</translation>
    </message>
    <message>
        <source>Start Media Playlist</source>
        <translation>بدء قائمة تشغيل الوسائط</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>ON TIME</source>
        <translation>في الوقت</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>تجاوز بـ %1</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>التالي بعد %1</translation>
    </message>
    <message>
        <source>ENDS %1</source>
        <translation>ينتهي %1</translation>
    </message>
    <message>
        <source>ELAPSED %1</source>
        <translation>المنقضي %1</translation>
    </message>
    <message>
        <source>Auto-start in %1</source>
        <translation>بدء تلقائي بعد %1</translation>
    </message>
    <message>
        <source>Cancel scheduled auto-start</source>
        <translation>إلغاء البدء التلقائي المجدول</translation>
    </message>
    <message>
        <source>Schedule On Air</source>
        <translation>جدولة البث على الهواء</translation>
    </message>
    <message>
        <source>SCHEDULE AUTO-START</source>
        <translation>جدولة البدء التلقائي</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>البدء في</translation>
    </message>
    <message>
        <source>Current order</source>
        <translation>الترتيب الحالي</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>الخطة</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>سيأخذ QIV ترتيب الخدمة هذا إلى الهواء تلقائيًا في الوقت المختار.</translation>
    </message>
    <message>
        <source>Set Auto-start</source>
        <translation>ضبط البدء التلقائي</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n عناصر</numerusform>
            <numerusform>عنصر واحد</numerusform>
            <numerusform>عنصران</numerusform>
            <numerusform>%n عناصر</numerusform>
            <numerusform>%n عنصرًا</numerusform>
            <numerusform>%n عنصر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) · %1 auto-advance</source>
        <translation>
            <numerusform>%n عناصر · تقدّم تلقائي %1</numerusform>
            <numerusform>عنصر واحد · تقدّم تلقائي %1</numerusform>
            <numerusform>عنصران · تقدّم تلقائي %1</numerusform>
            <numerusform>%n عناصر · تقدّم تلقائي %1</numerusform>
            <numerusform>%n عنصرًا · تقدّم تلقائي %1</numerusform>
            <numerusform>%n عنصر · تقدّم تلقائي %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::DeckRasterizer</name>
    <message>
        <source>LibreOffice is required to import %1 files. Install it from https://www.libreoffice.org/download/, then re-import.</source>
        <translation>يلزم LibreOffice لاستيراد ملفات %1. ثبّته من https://www.libreoffice.org/download/، ثم أعد الاستيراد.</translation>
    </message>
    <message>
        <source>PowerPoint could not convert this deck.</source>
        <translation>تعذّر على PowerPoint تحويل هذا العرض.</translation>
    </message>
    <message>
        <source>LibreOffice did not produce a PDF for this deck.</source>
        <translation>لم ينتج LibreOffice ملف PDF لهذا العرض.</translation>
    </message>
    <message>
        <source>Could not launch LibreOffice.</source>
        <translation>تعذّر تشغيل LibreOffice.</translation>
    </message>
    <message>
        <source>LibreOffice timed out converting the deck.</source>
        <translation>انتهت مهلة LibreOffice أثناء تحويل العرض.</translation>
    </message>
    <message>
        <source>Could not open the PDF for rendering.</source>
        <translation>تعذّر فتح PDF للعرض.</translation>
    </message>
    <message>
        <source>The document has no pages.</source>
        <translation>لا صفحات في المستند.</translation>
    </message>
    <message>
        <source>Rendered no pages.</source>
        <translation>لم تُعرض أي صفحات.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>الملف غير موجود: %1</translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation>تعذّر إنشاء مجلد الإخراج.</translation>
    </message>
    <message>
        <source>The import of the deck was cancelled.</source>
        <translation>أُلغي استيراد العرض التقديمي.</translation>
    </message>
    <message>
        <source>The page renderer qiv-deck-pages is missing, so no deck can be imported.</source>
        <translation>برنامج رسم الصفحات qiv-deck-pages مفقود، فلا يمكن استيراد أي عرض تقديمي.</translation>
    </message>
    <message numerus="yes">
        <source>Rendering the deck&apos;s pages took longer than %n second(s), so it was stopped.</source>
        <translation>
            <numerusform>استغرق رسم صفحات العرض أكثر من %n ثانية، فأُوقف.</numerusform>
            <numerusform>استغرق رسم صفحات العرض أكثر من %n ثانية، فأُوقف.</numerusform>
            <numerusform>استغرق رسم صفحات العرض أكثر من %n ثانيتين، فأُوقف.</numerusform>
            <numerusform>استغرق رسم صفحات العرض أكثر من %n ثوانٍ، فأُوقف.</numerusform>
            <numerusform>استغرق رسم صفحات العرض أكثر من %n ثانية، فأُوقف.</numerusform>
            <numerusform>استغرق رسم صفحات العرض أكثر من %n ثانية، فأُوقف.</numerusform>
        </translation>
    </message>
    <message>
        <source>The deck has %1 pages, and a deck may have at most %2, so it was not imported.</source>
        <translation>في العرض %1 صفحة، ولا يجوز أن يتجاوز العرض %2 صفحة، فلم يُستورد.</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionController</name>
    <message>
        <source>now</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>قبل %1 ث</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>قبل %1 د</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionFollowControl</name>
    <message>
        <source>Detection mode</source>
        <translation>وضع التعرّف</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>تتبّع</translation>
    </message>
    <message>
        <source>SUGGEST</source>
        <translation>اقتراح</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Follow — detection takes songs and verses live and follows the slides.</source>
        <translation>تتبّع — يأخذ التعرّف الترانيم والآيات إلى الهواء ويتبع الشرائح.</translation>
    </message>
    <message>
        <source>Suggest — detection keeps listening and offers what it heard; it never changes the screens.</source>
        <translation>اقتراح — يواصل التعرّف الاستماع ويقترح ما سمعه؛ ولا يغيّر الشاشات أبدًا.</translation>
    </message>
    <message>
        <source>Hold — detection keeps listening but never changes the screens. Ctrl+Shift+H toggles Hold.</source>
        <translation>تثبيت — يواصل التعرّف الاستماع لكنه لا يغيّر الشاشات أبدًا. Ctrl+Shift+H يبدّل التثبيت.</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionMicBanner</name>
    <message>
        <source>Detection microphone lost — QIV hears nothing until it is back</source>
        <translation>فُقد ميكروفون التعرّف — لا يسمع QIV شيئًا حتى يعود</translation>
    </message>
    <message>
        <source>%1 isn&apos;t connected — listening on the default input until it&apos;s back</source>
        <translation>%1 غير متصل — الاستماع على الإدخال الافتراضي حتى يعود</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>مدخل غير معروف</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSettingsDialog</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Detection Settings</source>
        <translation>إعدادات التعرّف</translation>
    </message>
    <message>
        <source>Pick the speech-recognition backend and how it should listen for songs and scripture.</source>
        <translation>اختر محرك التعرّف على الكلام وطريقة استماعه للترانيم والكتاب المقدس.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>المحرك</translation>
    </message>
    <message>
        <source>Operator Voice Commands</source>
        <translation>أوامر المشغّل الصوتية</translation>
    </message>
    <message>
        <source>Show command toast</source>
        <translation>إظهار إشعار الأمر</translation>
    </message>
    <message>
        <source>Flashes recognised commands at the bottom of the dashboard so you can confirm what was heard. Turn off once you&apos;re confident.</source>
        <translation>يومض الأوامر المتعرَّف عليها أسفل لوحة التحكم لتتأكد مما سُمع. أوقفه عندما تطمئن.</translation>
    </message>
    <message>
        <source>Toggle the operator mic via the toolbar&apos;s microphone-circle icon. Vocab supported: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / etc.</source>
        <translation>بدّل ميكروفون المشغّل عبر أيقونة الميكروفون الدائرية في شريط الأدوات. المفردات المدعومة: next / previous / blank / clear / take / live / next verse / show John 3 16 / start timer five minutes / إلخ.</translation>
    </message>
    <message>
        <source>Spoken Verse Navigation</source>
        <translation>التنقل بين الآيات بالصوت</translation>
    </message>
    <message>
        <source>Let the preacher move the reading</source>
        <translation>دع الواعظ يحرّك القراءة</translation>
    </message>
    <message>
        <source>While a reading is live, &quot;next verse&quot; or &quot;go back a verse&quot; moves it. Quoting the passage — &quot;the verse says…&quot; — does not.</source>
        <translation>ما دامت القراءة على الهواء، تحرّكها عبارة «الآية التالية» أو «ارجع آية». أما اقتباس المقطع — «تقول الآية…» — فلا يحرّكها.</translation>
    </message>
    <message>
        <source>Only while scripture is already on screen, only within that passage, and at most one move every few seconds. The operator can always override.</source>
        <translation>فقط عندما يكون الكتاب المقدس على الشاشة، وفقط داخل ذلك المقطع، وبحد أقصى حركة كل بضع ثوانٍ. يستطيع المشغّل التجاوز دائمًا.</translation>
    </message>
    <message>
        <source>Online Song ID</source>
        <translation>التعرّف على الترانيم عبر الإنترنت</translation>
    </message>
    <message>
        <source>Look up unknown songs online</source>
        <translation>البحث عن الترانيم المجهولة عبر الإنترنت</translation>
    </message>
    <message>
        <source>When a song isn&apos;t in your plan or Library, ask an online provider to name it from the lyrics being sung. Sends a short transcript off your machine.</source>
        <translation>إن لم تكن الترنيمة في خطتك أو مكتبتك، اطلب من مزوّد على الإنترنت تسميتها من الكلمات المرتَّلة. يُرسل تفريغًا قصيرًا خارج جهازك.</translation>
    </message>
    <message>
        <source>Names the song only — never its lyrics. A song already in your Library is added to your plan; anything else is pointed to SongSelect, where you import it under your CCLI licence. Nothing is taken live on its own.</source>
        <translation>يسمي الترنيمة فقط — لا كلماتها أبدًا. الترنيمة الموجودة في مكتبتك تُضاف إلى خطتك؛ وغيرها يُشار به إلى SongSelect حيث تستوردها بموجب ترخيص CCLI. لا شيء يخرج على الهواء وحده.</translation>
    </message>
    <message>
        <source>Spoken Scripture</source>
        <translation>الكتاب المقدس المنطوق</translation>
    </message>
    <message>
        <source>Send a heard verse straight to Program</source>
        <translation>أرسل الآية المسموعة مباشرةً إلى البرنامج</translation>
    </message>
    <message>
        <source>A reference already in your running order always jumps to that cue — you put it there, so it is meant to be shown. This adds the step further: a verse with NO cue is built and sent live on the spot. Off by default, because most operators want to see it before the congregation does.</source>
        <translation>الشاهد الموجود في ترتيب خدمتك ينتقل دائمًا إلى بنده — أنت وضعته هناك، فهو مقصود للعرض. هذا يذهب خطوة أبعد: الآية التي لا بند لها تُبنى وتُرسل إلى الهواء فورًا. متوقف افتراضيًا، لأن معظم المشغّلين يريدون رؤيتها قبل الجماعة.</translation>
    </message>
    <message>
        <source>Demo is on: detection hears sample phrases, not the microphone, and only suggests. Turn it off under Demo / troubleshooting.</source>
        <translation>العرض التجريبي مفعّل: يسمع التعرّف عبارات نموذجية لا الميكروفون، ويقترح فقط. أوقفه من «العرض التجريبي / استكشاف الأخطاء».</translation>
    </message>
    <message>
        <source>WhisperKit (on-device)</source>
        <translation>WhisperKit (على الجهاز)</translation>
    </message>
    <message>
        <source>Deepgram (cloud)</source>
        <translation>Deepgram (سحابي)</translation>
    </message>
    <message>
        <source>Changing the backend restarts listening. QIV asks first.</source>
        <translation>تغيير المحرك يعيد تشغيل الاستماع. يسأل QIV أولًا.</translation>
    </message>
    <message>
        <source>Listening with: %1</source>
        <translation>يستمع عبر: %1</translation>
    </message>
    <message>
        <source>Deepgram Cloud</source>
        <translation>Deepgram Cloud</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>English (default)</source>
        <translation>الإنجليزية (افتراضي)</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>تلقائي (متعدد اللغات)</translation>
    </message>
    <message>
        <source>Whisper auto-detects the spoken language each chunk. Slightly slower but useful for bilingual services.</source>
        <translation>يكتشف Whisper اللغة المنطوقة في كل مقطع تلقائيًا. أبطأ قليلًا لكنه مفيد للخدمات ثنائية اللغة.</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>التفريغات المتعلَّمة…</translation>
    </message>
    <message>
        <source>Teach song detection a line it keeps mishearing</source>
        <translation>علّم التعرّف على الترانيم سطرًا يسيء سماعه باستمرار</translation>
    </message>
    <message>
        <source>Detection Diagnostics</source>
        <translation>تشخيص التعرّف</translation>
    </message>
    <message>
        <source>Log detection trace</source>
        <translation>تسجيل أثر التعرّف</translation>
    </message>
    <message>
        <source>Writes every heard transcript chunk + the references it parsed to a log file, for tuning accuracy. Turn off after capturing — it grows over time.</source>
        <translation>يكتب كل مقطع تفريغ مسموع والشواهد المستخرجة منه إلى ملف سجل، لضبط الدقة. أوقفه بعد الالتقاط — فهو يكبر مع الوقت.</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>إظهار</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>تراخيص المصادر المفتوحة</translation>
    </message>
    <message>
        <source>Restore recommended settings</source>
        <translation>استعادة الإعدادات الموصى بها</translation>
    </message>
    <message>
        <source>Listening level: Normal. Song matching: Balanced, expecting the next song in the plan. Voice-activity detection on. Speech model: Automatic.</source>
        <translation>مستوى الاستماع: عادي. مطابقة الترانيم: متوازن، مع توقّع الترنيمة التالية في الخطة. اكتشاف نشاط الصوت مفعّل. نموذج الكلام: تلقائي.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Audio Input</source>
        <translation>إدخال الصوت</translation>
    </message>
    <message>
        <source>This input isn&apos;t connected. QIV listens to the system default until it&apos;s back.</source>
        <translation>هذا المدخل غير متصل. يستمع QIV إلى الإدخال الافتراضي للنظام حتى يعود.</translation>
    </message>
    <message>
        <source>Pick the microphone, audio interface, or loopback (e.g. BlackHole) QIV should listen to. Changing this restarts detection on the new input.</source>
        <translation>اختر الميكروفون أو الواجهة الصوتية أو الحلقة (مثل BlackHole) التي يستمع إليها QIV. تغيير هذا يعيد تشغيل التعرّف على المدخل الجديد.</translation>
    </message>
    <message>
        <source>Listen to</source>
        <translation>الاستماع إلى</translation>
    </message>
    <message>
        <source>Inputs detection listens to</source>
        <translation>المداخل التي يستمع إليها التعرّف</translation>
    </message>
    <message>
        <source>This input doesn&apos;t have all the chosen channels, so QIV listens to all of them.</source>
        <translation>هذا المدخل لا يملك كل القنوات المختارة، لذا يستمع QIV إليها جميعًا.</translation>
    </message>
    <message>
        <source>Detection hears only these inputs, mixed together. Pick the ones that carry the voices; leave the band out.</source>
        <translation>يسمع التعرّف هذه المداخل فقط، مدموجة معًا. اختر ما يحمل الأصوات؛ واترك الفرقة خارجًا.</translation>
    </message>
    <message>
        <source>How much of what QIV hears is in the voice range (about 80 Hz to 4 kHz), against the band&apos;s bass and cymbals.</source>
        <translation>كم مما يسمعه QIV يقع في نطاق الصوت البشري (نحو 80 هرتز إلى 4 كيلوهرتز)، مقارنةً بجهير الفرقة وصنوجها.</translation>
    </message>
    <message>
        <source>Best for songs: a vocals-only send from the sound desk — the lead and choir mics, no band — into its own input. Then pick just those inputs above.</source>
        <translation>الأفضل للترانيم: خط من طاولة الصوت يحمل الغناء فقط — ميكروفونات القائد والجوقة، بلا فرقة — إلى مدخل خاص به. ثم اختر تلك المداخل فقط أعلاه.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>لغة النظام</translation>
    </message>
    <message>
        <source>Unknown input</source>
        <translation>مدخل غير معروف</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (غير متصل)</translation>
    </message>
    <message>
        <source>Choose inputs</source>
        <translation>اختيار المداخل</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>المدخل %1</translation>
    </message>
    <message>
        <source>Start listening to check what QIV is hearing.</source>
        <translation>ابدأ الاستماع للتحقق مما يسمعه QIV.</translation>
    </message>
    <message>
        <source>Voices clear</source>
        <translation>الأصوات واضحة</translation>
    </message>
    <message>
        <source>Band louder than voices — use a vocals-only send</source>
        <translation>الفرقة أعلى من الأصوات — استخدم خطًا للغناء فقط</translation>
    </message>
    <message>
        <source>Detection model</source>
        <translation>نموذج التعرّف</translation>
    </message>
    <message>
        <source>Automatic (recommended)</source>
        <translation>تلقائي (موصى به)</translation>
    </message>
    <message>
        <source>QIV picks: Large v3 Turbo where this PC keeps up, Base otherwise</source>
        <translation>يختار QIV: Large v3 Turbo حيث يواكب هذا الحاسوب، وإلا Base</translation>
    </message>
    <message>
        <source>Large v3 Turbo — Multilingual</source>
        <translation>Large v3 Turbo — متعدد اللغات</translation>
    </message>
    <message>
        <source>30 languages · most accurate, best for songs · needs a fast PC</source>
        <translation>30 لغة · الأدق، والأفضل للترانيم · يحتاج إلى حاسوب سريع</translation>
    </message>
    <message>
        <source>Base — Multilingual</source>
        <translation>Base — متعدد اللغات</translation>
    </message>
    <message>
        <source>30 languages · fast on any PC</source>
        <translation>30 لغة · سريع على أي حاسوب</translation>
    </message>
    <message>
        <source>Apply now (listening pauses ~10 s)</source>
        <translation>طبّق الآن (يتوقف الاستماع نحو 10 ث)</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>اختيار ملف…</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>يعمل</translation>
    </message>
    <message>
        <source>NEXT START</source>
        <translation>البدء التالي</translation>
    </message>
    <message>
        <source>Using an included model.</source>
        <translation>يستخدم نموذجًا مرفقًا.</translation>
    </message>
    <message>
        <source>Using the built-in English model.</source>
        <translation>يستخدم النموذج الإنجليزي المدمج.</translation>
    </message>
    <message>
        <source>On-device transcription needs a model.</source>
        <translation>التفريغ على الجهاز يحتاج إلى نموذج.</translation>
    </message>
    <message>
        <source>Or keep listening: the new model loads the next time you start.</source>
        <translation>أو واصل الاستماع: يُحمّل النموذج الجديد في المرة التالية التي تبدأ فيها.</translation>
    </message>
    <message>
        <source>The model loads when you start listening.</source>
        <translation>يُحمّل النموذج عندما تبدأ الاستماع.</translation>
    </message>
    <message>
        <source>Choose a detection model</source>
        <translation>اختر نموذج تعرّف</translation>
    </message>
    <message>
        <source>Whisper GGML model (*.bin)</source>
        <translation>نموذج Whisper GGML (*.bin)</translation>
    </message>
    <message>
        <source>Restart listening?</source>
        <translation>إعادة تشغيل الاستماع؟</translation>
    </message>
    <message>
        <source>Listening stops for about 10 seconds while QIV switches over. Anything sung or said meanwhile is missed.</source>
        <translation>يتوقف الاستماع نحو 10 ثوانٍ بينما ينتقل QIV. أي شيء يُرتَّل أو يُقال خلالها يضيع.</translation>
    </message>
    <message>
        <source>Restart listening</source>
        <translation>إعادة تشغيل الاستماع</translation>
    </message>
    <message>
        <source>Song Bank — Acoustic ID</source>
        <translation>بنك الترانيم — التعرّف الصوتي</translation>
    </message>
    <message>
        <source>Fingerprint your OWN recordings so QIV recognises a song by sound — ideal when you play an original or studio track. The audio never leaves this computer; only a compact fingerprint is stored, not the recording itself.</source>
        <translation>خذ بصمة تسجيلاتك الخاصة ليتعرف QIV على الترنيمة من صوتها — مثالي حين تشغّل مسارًا أصليًا أو مسجَّلًا في الاستوديو. لا يغادر الصوت هذا الحاسوب أبدًا؛ تُحفظ بصمة مضغوطة فقط، لا التسجيل نفسه.</translation>
    </message>
    <message>
        <source>Identify songs by sound</source>
        <translation>التعرّف على الترانيم من الصوت</translation>
    </message>
    <message>
        <source>When a recording in the bank is playing, QIV takes that song live and — if it has learned timing — follows it.</source>
        <translation>عند تشغيل تسجيل من البنك، يأخذ QIV تلك الترنيمة إلى الهواء — ويتبعها إن كان قد تعلّم توقيتها.</translation>
    </message>
    <message>
        <source>Add recordings…</source>
        <translation>إضافة تسجيلات…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Reveal folder</source>
        <translation>إظهار المجلد</translation>
    </message>
    <message>
        <source>Recordings are heard as soon as they are added. Acoustic ID runs only while the bank holds recordings: it matches those exact recordings, never a choir singing live. Nothing is uploaded; this is your own audio, fingerprinted on this machine.</source>
        <translation>تُسمع التسجيلات فور إضافتها. يعمل التعرّف الصوتي فقط ما دام البنك يحوي تسجيلات: يطابق تلك التسجيلات بعينها، لا جوقة ترنّم مباشرة. لا يُرفع شيء؛ هذا صوتك أنت، تُؤخذ بصمته على هذا الجهاز.</translation>
    </message>
    <message>
        <source>No recordings yet. Songs are still identified from the words that are sung; adding recordings here adds identification by sound as well.</source>
        <translation>لا تسجيلات بعد. لا يزال التعرّف على الترانيم يتم من الكلمات المرتَّلة؛ وإضافة تسجيلات هنا تضيف التعرّف من الصوت أيضًا.</translation>
    </message>
    <message>
        <source>Recordings to fingerprint</source>
        <translation>تسجيلات لأخذ بصمتها</translation>
    </message>
    <message>
        <source>Audio (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</source>
        <translation>صوت (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)</translation>
    </message>
    <message>
        <source>The Song Bank file could not be written in %1.</source>
        <translation>تعذّرت كتابة ملف بنك الترانيم في %1.</translation>
    </message>
    <message>
        <source>Some recordings could not be read</source>
        <translation>تعذّرت قراءة بعض التسجيلات</translation>
    </message>
    <message>
        <source>Song Bank not saved</source>
        <translation>لم يُحفظ بنك الترانيم</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>موصى به</translation>
    </message>
    <message>
        <source>Your own values (set under Advanced). Pick a preset to go back.</source>
        <translation>قيمك الخاصة (مضبوطة في «متقدم»). اختر إعدادًا مسبقًا للعودة.</translation>
    </message>
    <message>
        <source>CUSTOM</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Listening level</source>
        <translation>مستوى الاستماع</translation>
    </message>
    <message>
        <source>Advanced — voice-activity thresholds</source>
        <translation>متقدم — عتبات نشاط الصوت</translation>
    </message>
    <message>
        <source>Voice-activity detection</source>
        <translation>اكتشاف نشاط الصوت</translation>
    </message>
    <message>
        <source>Skip chunks of silence to save CPU and avoid hallucinations.</source>
        <translation>تخطي مقاطع الصمت لتوفير المعالج وتجنّب الهلوسات.</translation>
    </message>
    <message>
        <source>Silence floor</source>
        <translation>حد الصمت</translation>
    </message>
    <message>
        <source>Bypass ceiling</source>
        <translation>سقف التجاوز</translation>
    </message>
    <message>
        <source>Voice-activity detection skips chunks below the silence floor and force-transcribes chunks above the bypass ceiling. The floor always stays below the ceiling. Tweak only if you&apos;re seeing dropouts on quiet voices or hallucinations on instrumentals.</source>
        <translation>يتخطى اكتشاف نشاط الصوت المقاطع دون حد الصمت ويفرض تفريغ المقاطع فوق سقف التجاوز. يبقى الحد دائمًا دون السقف. لا تعدّله إلا إن رأيت انقطاعًا في الأصوات الخافتة أو هلوسات في المقاطع الموسيقية.</translation>
    </message>
    <message>
        <source>Your own value (set with the slider below). Pick a preset to go back.</source>
        <translation>قيمتك الخاصة (مضبوطة بالمنزلق أدناه). اختر إعدادًا مسبقًا للعودة.</translation>
    </message>
    <message>
        <source>Minimum match confidence</source>
        <translation>أدنى ثقة للمطابقة</translation>
    </message>
    <message>
        <source>A song match below this is ignored. Raise it if the wrong song is picked; lower it if real songs aren&apos;t detected.</source>
        <translation>تُتجاهل مطابقة الترنيمة دون هذا الحد. ارفعه إن اختيرت الترنيمة الخاطئة؛ واخفضه إن لم تُكتشف الترانيم الحقيقية.</translation>
    </message>
    <message>
        <source>Expect the next song in the plan</source>
        <translation>توقّع الترنيمة التالية في الخطة</translation>
    </message>
    <message>
        <source>Most services run in order: the song after the one that&apos;s up is found a little sooner. Other songs in the plan are unchanged.</source>
        <translation>تسير معظم الخدمات بالترتيب: تُوجد الترنيمة التي تلي الحالية أسرع قليلًا. الترانيم الأخرى في الخطة لا تتغير.</translation>
    </message>
    <message>
        <source>Follow the song&apos;s structure</source>
        <translation>اتبع بنية الترنيمة</translation>
    </message>
    <message>
        <source>Slides follow the song&apos;s order (verse, chorus, bridge) as well as the words heard: the right repeat of a chorus goes up and fewer slides jump by mistake. Off: slides follow the words alone.</source>
        <translation>تتبع الشرائح ترتيب الترنيمة (مقطع، قرار، جسر) إلى جانب الكلمات المسموعة: يظهر التكرار الصحيح للقرار وتقل القفزات الخاطئة. عند الإيقاف: تتبع الشرائح الكلمات وحدها.</translation>
    </message>
    <message>
        <source>Match sung words to the sound</source>
        <translation>طابق الكلمات المرتَّلة مع الصوت</translation>
    </message>
    <message>
        <source>QIV also listens for the sound of each song&apos;s own lyrics, not just the words it hears: songs are found sooner and slides keep up better when the words come through unclear. Uses a little more of the PC&apos;s graphics processor.</source>
        <translation>يستمع QIV أيضًا إلى صوت كلمات كل ترنيمة، لا الكلمات التي يسمعها فقط: تُوجد الترانيم أسرع وتواكب الشرائح أفضل حين تصل الكلمات غير واضحة. يستخدم قليلًا من معالج الرسوميات.</translation>
    </message>
    <message>
        <source>Not available in this copy of QIV: its sound model isn&apos;t installed.</source>
        <translation>غير متاح في نسخة QIV هذه: نموذجها الصوتي غير مثبّت.</translation>
    </message>
    <message>
        <source>Song matching</source>
        <translation>مطابقة الترانيم</translation>
    </message>
    <message>
        <source>QIV learns from your corrections: putting up a different song than it took or offered, taking back one of its takes, or taking a suggestion. Each new batch is first replayed on your recent services and kept only if detection gets no worse. Everything stays on this computer, as text. Nothing is uploaded.</source>
        <translation>يتعلم QIV من تصحيحاتك: حين تعرض ترنيمة غير التي أخذها أو اقترحها، أو تتراجع عن أحد اختياراته، أو تأخذ اقتراحًا. تُعاد كل دفعة جديدة أولًا على خدماتك الأخيرة ولا يُحتفظ بها إلا إن لم يسؤ التعرّف. كل شيء يبقى على هذا الحاسوب، كنص. لا يُرفع شيء.</translation>
    </message>
    <message>
        <source>Reset what QIV learned</source>
        <translation>إعادة تعيين ما تعلّمه QIV</translation>
    </message>
    <message>
        <source>What QIV learned</source>
        <translation>ما تعلّمه QIV</translation>
    </message>
    <message>
        <source>Lessons in use: %1</source>
        <translation>الدروس المستخدمة: %1</translation>
    </message>
    <message>
        <source>Waiting for the replay check: %1</source>
        <translation>بانتظار فحص الإعادة: %1</translation>
    </message>
    <message>
        <source>Reset what QIV learned?</source>
        <translation>إعادة تعيين ما تعلّمه QIV؟</translation>
    </message>
    <message>
        <source>QIV forgets every lesson and the services it saved to check them. Song detection goes back to what it knew when it was installed.</source>
        <translation>ينسى QIV كل درس والخدمات التي حفظها لفحصها. يعود التعرّف على الترانيم إلى ما كان يعرفه عند التثبيت.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Demo / troubleshooting</source>
        <translation>العرض التجريبي / استكشاف الأخطاء</translation>
    </message>
    <message>
        <source>Sample phrases (demo)</source>
        <translation>عبارات نموذجية (عرض تجريبي)</translation>
    </message>
    <message>
        <source>Feeds fixed examples such as “John 3:16” and “Psalm 23” into detection instead of the microphone, for a demo or when there&apos;s no microphone.</source>
        <translation>يغذي التعرّف بأمثلة ثابتة مثل «يوحنا 3:16» و«المزمور 23» بدل الميكروفون، لعرض تجريبي أو عند عدم وجود ميكروفون.</translation>
    </message>
    <message>
        <source>While it&apos;s on, detection only suggests (SUGGEST) and the pill reads DEMO. It turns off when QIV restarts.</source>
        <translation>ما دام مفعّلًا، يقترح التعرّف فقط (اقتراح) وتُظهر الشارة «عرض تجريبي». يتوقف عند إعادة تشغيل QIV.</translation>
    </message>
    <message>
        <source>Restore recommended settings?</source>
        <translation>استعادة الإعدادات الموصى بها؟</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>How loud the room is decides which sound QIV listens to. Fine-tune under Advanced.</source>
        <translation>مدى ضجيج القاعة يحدد أي صوت يستمع إليه QIV. اضبطه بدقة في «متقدم».</translation>
    </message>
    <message>
        <source>Voice-activity detection is off (Advanced), so every chunk is transcribed.</source>
        <translation>اكتشاف نشاط الصوت متوقف (متقدم)، لذا يُفرَّغ كل مقطع.</translation>
    </message>
    <message numerus="yes">
        <source>%n recording(s) fingerprinted.</source>
        <translation>
            <numerusform>أُنشئت بصمة لـ %n تسجيلات.</numerusform>
            <numerusform>أُنشئت بصمة لتسجيل واحد.</numerusform>
            <numerusform>أُنشئت بصمة لتسجيلين.</numerusform>
            <numerusform>أُنشئت بصمة لـ %n تسجيلات.</numerusform>
            <numerusform>أُنشئت بصمة لـ %n تسجيلًا.</numerusform>
            <numerusform>أُنشئت بصمة لـ %n تسجيل.</numerusform>
        </translation>
    </message>
    <message>
        <source>Default. Listens on this computer: offline, free and private. With a Whisper model it hears many languages; without one, its built-in model hears English only and is weaker on real voices.</source>
        <translation>الافتراضي. يستمع على هذا الحاسوب: دون إنترنت، ومجاني، وخاص. مع نموذج Whisper يسمع لغات كثيرة؛ ومن دونه لا يسمع نموذجه المدمج إلا الإنجليزية ويكون أضعف مع الأصوات الحقيقية.</translation>
    </message>
    <message>
        <source>Cloud streaming via Deepgram&apos;s nova-3 model. Lower latency than on-device; needs the internet and a signed-in QIV account, no key of your own.</source>
        <translation>بث سحابي عبر نموذج nova-3 من Deepgram. تأخير أقل من التعرّف على الجهاز؛ يحتاج إلى الإنترنت وحساب QIV مسجَّل الدخول، دون مفتاح خاص بك.</translation>
    </message>
    <message>
        <source>Cloud transcription runs through the QIV cloud service: it needs the internet and a signed-in QIV account, and no key of your own.</source>
        <translation>يتم التفريغ السحابي عبر خدمة QIV السحابية: يحتاج إلى الإنترنت وحساب QIV مسجَّل الدخول، ولا يحتاج إلى مفتاح خاص بك.</translation>
    </message>
    <message>
        <source>No Whisper model on this computer yet: download one above, or choose a model file.</source>
        <translation>لا يوجد نموذج Whisper على هذا الحاسوب بعد: نزّل واحدًا أعلاه، أو اختر ملف نموذج.</translation>
    </message>
    <message>
        <source>Whisper models need a processor with AVX2, which this computer does not have: QIV listens with its built-in English model.</source>
        <translation>تحتاج نماذج Whisper إلى معالج يدعم AVX2، وهذا الحاسوب لا يدعمه: يستمع QIV بنموذجه الإنجليزي المدمج.</translation>
    </message>
    <message>
        <source>Downloading %1 (%2)…</source>
        <translation>جارٍ تنزيل %1 (%2)…</translation>
    </message>
    <message>
        <source>%1 hears real voices far better than the built-in English model. Download it (%2) into %3.</source>
        <translation>يسمع %1 الأصوات الحقيقية أفضل بكثير من النموذج الإنجليزي المدمج. نزّله (%2) إلى %3.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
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
        <translation>النموذج الإنجليزي المدمج</translation>
    </message>
    <message>
        <source>Next start: %1</source>
        <translation>عند التشغيل التالي: %1</translation>
    </message>
    <message>
        <source>Running now: %1</source>
        <translation>قيد التشغيل الآن: %1</translation>
    </message>
</context>
<context>
    <name>qiv::DetectionSuggestionBanner</name>
    <message>
        <source>DETECTION SUGGESTS</source>
        <translation>التعرّف يقترح</translation>
    </message>
    <message>
        <source>Suggestions this one replaced — take one live from here.</source>
        <translation>الاقتراحات التي حلّ هذا محلها — خذ أحدها إلى الهواء من هنا.</translation>
    </message>
    <message>
        <source>TAKE LIVE Alt+↵</source>
        <translation>اعرض على الهواء Alt+↵</translation>
    </message>
    <message>
        <source>Take it live (Alt+Enter, from a keyboard or a clicker mapped to it).</source>
        <translation>خذه إلى الهواء (Alt+Enter، من لوحة المفاتيح أو جهاز تحكم معيّن لها).</translation>
    </message>
    <message>
        <source>Dismiss (Esc)</source>
        <translation>تجاهل (Esc)</translation>
    </message>
    <message>
        <source>Detection suggests %1</source>
        <translation>التعرّف يقترح %1</translation>
    </message>
    <message>
        <source>Take live: %1 (%2)</source>
        <translation>اعرض على الهواء: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 earlier</source>
        <translation>قبل %1</translation>
    </message>
</context>
<context>
    <name>qiv::EditWorkspace</name>
    <message>
        <source>Image</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>فيديو</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(معتّم)</translation>
    </message>
    <message>
        <source>Choose background media</source>
        <translation>اختر وسائط الخلفية</translation>
    </message>
    <message>
        <source>Media (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</source>
        <translation>وسائط (*.png *.jpg *.jpeg *.bmp *.gif *.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>إضافة بند</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n slide(s)</source>
        <translation>
            <numerusform>%1 · لا شرائح</numerusform>
            <numerusform>%1 · شريحة واحدة</numerusform>
            <numerusform>%1 · شريحتان</numerusform>
            <numerusform>%1 · %n شرائح</numerusform>
            <numerusform>%1 · %n شريحة</numerusform>
            <numerusform>%1 · %n شريحة</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>على الهواء</translation>
    </message>
    <message>
        <source>Pick a cue to edit</source>
        <translation>اختر بندًا لتحريره</translation>
    </message>
    <message>
        <source>Edit is the authoring surface. Click any cue on the left to inspect or rewrite its slides; the live cursor is never disturbed.</source>
        <translation>«تحرير» هو سطح الإعداد. انقر أي بند على اليسار لفحص شرائحه أو إعادة كتابتها؛ لا يتأثر المؤشر المباشر أبدًا.</translation>
    </message>
    <message>
        <source>Reflow…</source>
        <translation>إعادة التقسيم…</translation>
    </message>
    <message>
        <source>In-place lyric editor with per-section slides.</source>
        <translation>محرر كلمات في المكان، بشرائح لكل قسم.</translation>
    </message>
    <message>
        <source>Slide Grid…</source>
        <translation>شبكة الشرائح…</translation>
    </message>
    <message>
        <source>Full slide-grid view — click a slide to take it live.</source>
        <translation>عرض شبكة الشرائح كاملة — انقر شريحة لأخذها إلى الهواء.</translation>
    </message>
    <message>
        <source>Edit Cue…</source>
        <translation>تحرير البند…</translation>
    </message>
    <message>
        <source>Edit this cue&apos;s title, kind, and slides.</source>
        <translation>حرّر عنوان هذا البند ونوعه وشرائحه.</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>تخطٍّ</translation>
    </message>
    <message>
        <source>TOO LONG</source>
        <translation>طويل جدًا</translation>
    </message>
    <message>
        <source>Too long for a lower third. Right-click → Split in Two.</source>
        <translation>طويل جدًا لشريط سفلي. انقر بالزر الأيمن ← قسّم إلى اثنين.</translation>
    </message>
    <message>
        <source>Layout: %1</source>
        <translation>التخطيط: %1</translation>
    </message>
    <message>
        <source>Background set behind the slide’s words.</source>
        <translation>عُيّنت الخلفية خلف كلمات الشريحة.</translation>
    </message>
    <message>
        <source>The slide now shows the chosen media.</source>
        <translation>تعرض الشريحة الآن الوسائط المختارة.</translation>
    </message>
    <message>
        <source>Label Color</source>
        <translation>لون التسمية</translation>
    </message>
    <message>
        <source>Edit Slide…</source>
        <translation>تحرير الشريحة…</translation>
    </message>
    <message>
        <source>Split in Two</source>
        <translation>قسّم إلى اثنين</translation>
    </message>
    <message>
        <source>Enable (show live)</source>
        <translation>تفعيل (يُعرض على الهواء)</translation>
    </message>
    <message>
        <source>Disable (skip live)</source>
        <translation>تعطيل (يُتخطى على الهواء)</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>التخطيط</translation>
    </message>
    <message>
        <source>Apply Theme (this cue)</source>
        <translation>تطبيق القالب (هذا البند)</translation>
    </message>
    <message>
        <source>Transition (this cue)</source>
        <translation>الانتقال (هذا البند)</translation>
    </message>
    <message>
        <source>Default (crossfade)</source>
        <translation>افتراضي (تلاشٍ متقاطع)</translation>
    </message>
    <message>
        <source>Cut (instant)</source>
        <translation>قطع (فوري)</translation>
    </message>
    <message>
        <source>Crossfade — Fast</source>
        <translation>تلاشٍ متقاطع — سريع</translation>
    </message>
    <message>
        <source>Crossfade — Normal</source>
        <translation>تلاشٍ متقاطع — عادي</translation>
    </message>
    <message>
        <source>Crossfade — Slow</source>
        <translation>تلاشٍ متقاطع — بطيء</translation>
    </message>
    <message>
        <source>Background Media…</source>
        <translation>وسائط الخلفية…</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>التحجيم</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>مسح الخلفية</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>%1 (not in this theme)</source>
        <translation>%1 (ليس في هذا القالب)</translation>
    </message>
</context>
<context>
    <name>qiv::ExperimentalFeaturesDialog</name>
    <message>
        <source>Experimental Features</source>
        <translation>ميزات تجريبية</translation>
    </message>
    <message>
        <source>NDI Receive (Beta)</source>
        <translation>استقبال NDI (تجريبي)</translation>
    </message>
    <message>
        <source>Enable NDI Receive</source>
        <translation>تفعيل استقبال NDI</translation>
    </message>
    <message>
        <source>NDI SDK not linked — toggle has no effect yet</source>
        <translation>NDI SDK غير مربوط — المفتاح بلا أثر بعد</translation>
    </message>
    <message>
        <source>Requires the NewTek NDI SDK. When linked, QIV will discover NDI sources automatically and route them into the background layer.</source>
        <translation>يتطلب NewTek NDI SDK. عند ربطه، يكتشف QIV مصادر NDI تلقائيًا ويوجهها إلى طبقة الخلفية.</translation>
    </message>
    <message>
        <source>Speaker Diarization (Beta)</source>
        <translation>تمييز المتحدثين (تجريبي)</translation>
    </message>
    <message>
        <source>Enable Speaker Diarization</source>
        <translation>تفعيل تمييز المتحدثين</translation>
    </message>
    <message>
        <source>No model installed — using silence-gap detection</source>
        <translation>لا نموذج مثبّت — يُستخدم اكتشاف فجوات الصمت</translation>
    </message>
    <message>
        <source>No diarization model found. Using silence-gap detection (alternate speakers on pauses &gt; 1.5 s). Drop a diarization model into the app folder to enable full diarization.</source>
        <translation>لم يُعثر على نموذج لتمييز المتحدثين. يُستخدم اكتشاف فجوات الصمت (تبديل المتحدث عند التوقف &gt; 1.5 ث). ضع نموذج تمييز المتحدثين في مجلد التطبيق لتفعيل التمييز الكامل.</translation>
    </message>
</context>
<context>
    <name>qiv::ExternalImporter</name>
    <message>
        <source>no lyrics in it</source>
        <translation>لا كلمات فيه</translation>
    </message>
    <message>
        <source>“%1” in the Library</source>
        <translation>«%1» في المكتبة</translation>
    </message>
    <message>
        <source>no songs found</source>
        <translation>لم يُعثر على ترانيم</translation>
    </message>
    <message>
        <source>service “%1”</source>
        <translation>الخدمة «%1»</translation>
    </message>
    <message>
        <source>“%1” in the running order</source>
        <translation>«%1» في ترتيب الخدمة</translation>
    </message>
    <message>
        <source>couldn&apos;t read this deck</source>
        <translation>تعذّرت قراءة هذا العرض</translation>
    </message>
    <message>
        <source>couldn&apos;t read this file</source>
        <translation>تعذّرت قراءة هذا الملف</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasDownloadDialog</name>
    <message>
        <source>Extras Download Manager</source>
        <translation>مدير التنزيلات الإضافية</translation>
    </message>
    <message>
        <source>All Packages</source>
        <translation>كل الحزم</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>منزّلة</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>تنزيل الكل</translation>
    </message>
    <message>
        <source>PACKAGE</source>
        <translation>الحزمة</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Bibles</source>
        <translation>الكتب المقدسة</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation>غير منزّلة</translation>
    </message>
    <message>
        <source>Detection Models</source>
        <translation>نماذج التعرّف</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>جارٍ التنزيل…</translation>
    </message>
</context>
<context>
    <name>qiv::ExtrasManager</name>
    <message>
        <source>Cannot write to %1</source>
        <translation>تتعذّر الكتابة في %1</translation>
    </message>
    <message>
        <source>English only · fast on any computer</source>
        <translation>الإنجليزية فقط · سريع على أي حاسوب</translation>
    </message>
    <message>
        <source>Many languages · fast on any computer</source>
        <translation>لغات كثيرة · سريع على أي حاسوب</translation>
    </message>
    <message>
        <source>Many languages · the most accurate · needs a fast computer</source>
        <translation>لغات كثيرة · الأدق · يحتاج إلى حاسوب سريع</translation>
    </message>
    <message>
        <source>Many languages · the smallest, least accurate</source>
        <translation>لغات كثيرة · الأصغر والأقل دقة</translation>
    </message>
    <message>
        <source>Not enough free space for %1: it needs %2, and the drive has %3 free.</source>
        <translation>لا توجد مساحة فارغة كافية لـ %1: يحتاج إلى %2، والمساحة الفارغة على القرص %3.</translation>
    </message>
    <message>
        <source>The drive is full: %1 could not be written.</source>
        <translation>القرص ممتلئ: تعذّرت كتابة %1.</translation>
    </message>
    <message>
        <source>The connection was lost before the download ended.</source>
        <translation>انقطع الاتصال قبل انتهاء التنزيل.</translation>
    </message>
    <message>
        <source>The download of %1 was damaged, so it was deleted. Try again.</source>
        <translation>وصل تنزيل %1 تالفًا، فحُذف. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The server stopped sending %1, so the download was given up.</source>
        <translation>توقف الخادم عن إرسال %1، فتُرك التنزيل.</translation>
    </message>
    <message>
        <source>The server sent more of %1 than it announced, so the download was stopped.</source>
        <translation>أرسل الخادم من %1 أكثر مما أعلن عنه، فأُوقف التنزيل.</translation>
    </message>
    <message>
        <source>The server sent %1 compressed (%2), which was not asked for, so it was not installed.</source>
        <translation>أرسل الخادم %1 مضغوطًا (%2) دون أن يُطلب ذلك، فلم يُثبَّت.</translation>
    </message>
    <message>
        <source>%1 was not installed: %2.</source>
        <translation>لم يُثبَّت %1: %2.</translation>
    </message>
</context>
<context>
    <name>qiv::FileRecordingOutput</name>
    <message>
        <source>already recording</source>
        <translation>التسجيل جارٍ بالفعل</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the file</source>
        <translation>تعذّر إعداد الملف</translation>
    </message>
    <message>
        <source>the encoder did not open</source>
        <translation>لم يُفتح المرمِّز</translation>
    </message>
    <message>
        <source>couldn&apos;t write to %1</source>
        <translation>تعذّرت الكتابة في %1</translation>
    </message>
    <message>
        <source>couldn&apos;t start the file</source>
        <translation>تعذّر بدء الملف</translation>
    </message>
    <message>
        <source>no %1 encoder opened in this build</source>
        <translation>لم يُفتح مرمِّز %1 في هذا الإصدار</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>فشل إعداد الفيديو</translation>
    </message>
    <message>
        <source>no AAC encoder in this build</source>
        <translation>لا يوجد مرمِّز AAC في هذا الإصدار</translation>
    </message>
    <message>
        <source>the AAC encoder did not open</source>
        <translation>لم يُفتح مرمِّز AAC</translation>
    </message>
    <message>
        <source>no picture reached the recorder</source>
        <translation>لم تصل أي صورة إلى المسجِّل</translation>
    </message>
    <message>
        <source>the file could not be finished (is the disk full?)</source>
        <translation>تعذّر إنهاء الملف (هل القرص ممتلئ؟)</translation>
    </message>
</context>
<context>
    <name>qiv::FillColour</name>
    <message>
        <source>Fill</source>
        <translation>ملء</translation>
    </message>
</context>
<context>
    <name>qiv::HelpWindow</name>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>مساعدة QIV Vavozarar</translation>
    </message>
    <message>
        <source>Search Help</source>
        <translation>البحث في المساعدة</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>No pages match “%1”.</source>
        <translation>لا توجد صفحات تطابق «%1».</translation>
    </message>
    <message>
        <source>Choose a topic on the left, or search.</source>
        <translation>اختر موضوعًا على اليسار، أو ابحث.</translation>
    </message>
    <message>
        <source>This page isn’t in your language yet, so it’s shown in English.</source>
        <translation>هذه الصفحة غير متوفرة بلغتك بعد، لذا تُعرض بالإنجليزية.</translation>
    </message>
    <message>
        <source>Related</source>
        <translation>ذو صلة</translation>
    </message>
    <message>
        <source>Still stuck?</source>
        <translation>ما زلت عالقًا؟</translation>
    </message>
    <message>
        <source>Contact QIV support</source>
        <translation>تواصل مع دعم QIV</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
</context>
<context>
    <name>qiv::HoldingScreens</name>
    <message>
        <source>Be right back</source>
        <translation>نعود حالًا</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>انتهى</translation>
    </message>
    <message>
        <source>Starting soon</source>
        <translation>نبدأ قريبًا</translation>
    </message>
    <message>
        <source>Thank you for watching</source>
        <translation>شكرًا لمشاهدتكم</translation>
    </message>
</context>
<context>
    <name>qiv::HotPlugBanner</name>
    <message>
        <source>DISPLAY LOST</source>
        <translation>فُقدت الشاشة</translation>
    </message>
    <message>
        <source>REASSIGN</source>
        <translation>إعادة التعيين</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>الشاشة</translation>
    </message>
    <message>
        <source>%1 disconnected — Ctrl+Shift+, to reassign</source>
        <translation>انقطع اتصال %1 — اضغط Ctrl+Shift+, لإعادة التعيين</translation>
    </message>
    <message numerus="yes">
        <source>%1 (+%n more) disconnected — Ctrl+Shift+, to reassign</source>
        <translation>
            <numerusform>انقطع اتصال %1 (و%n أخرى) — اضغط Ctrl+Shift+, لإعادة التعيين</numerusform>
            <numerusform>انقطع اتصال %1 (وواحدة أخرى) — اضغط Ctrl+Shift+, لإعادة التعيين</numerusform>
            <numerusform>انقطع اتصال %1 (واثنتين أخريين) — اضغط Ctrl+Shift+, لإعادة التعيين</numerusform>
            <numerusform>انقطع اتصال %1 (و%n أخرى) — اضغط Ctrl+Shift+, لإعادة التعيين</numerusform>
            <numerusform>انقطع اتصال %1 (و%n أخرى) — اضغط Ctrl+Shift+, لإعادة التعيين</numerusform>
            <numerusform>انقطع اتصال %1 (و%n أخرى) — اضغط Ctrl+Shift+, لإعادة التعيين</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ISORecorder</name>
    <message>
        <source>ISO recording of %1 didn&apos;t start: %2</source>
        <translation>لم يبدأ تسجيل ISO لـ %1: %2</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>لا مسجِّل</translation>
    </message>
    <message>
        <source>An ISO recording couldn&apos;t be finished: %1</source>
        <translation>تعذّر إنهاء تسجيل ISO: %1</translation>
    </message>
</context>
<context>
    <name>qiv::IdentifyOverlay</name>
    <message>
        <source>AUDIENCE</source>
        <translation>الجمهور</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>المنصة</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>الشاشة</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>المخرج</translation>
    </message>
    <message>
        <source>%1 · primary</source>
        <translation>%1 · رئيسية</translation>
    </message>
</context>
<context>
    <name>qiv::ImportKinds</name>
    <message>
        <source>Importable</source>
        <translation>قابلة للاستيراد</translation>
    </message>
    <message>
        <source>QIV files</source>
        <translation>ملفات QIV</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>كل الملفات</translation>
    </message>
</context>
<context>
    <name>qiv::ImportWizardDialog</name>
    <message>
        <source>Import Wizard</source>
        <translation>معالج الاستيراد</translation>
    </message>
    <message>
        <source>IMPORT WIZARD</source>
        <translation>معالج الاستيراد</translation>
    </message>
    <message>
        <source>Drop files here, or use “Add files…”</source>
        <translation>أسقط الملفات هنا، أو استخدم «إضافة ملفات…»</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>إضافة ملفات…</translation>
    </message>
    <message>
        <source>Add ProRevozoruv folder…</source>
        <translation>إضافة مجلد ProRevozoruv…</translation>
    </message>
    <message>
        <source>Take every presentation under a folder, including a whole ProRevozoruv library, in one pass.</source>
        <translation>خذ كل عرض تقديمي في مجلد، بما في ذلك مكتبة ProRevozoruv كاملة، دفعة واحدة.</translation>
    </message>
    <message>
        <source>Detected items — click Import to proceed.</source>
        <translation>العناصر المكتشفة — انقر «استيراد» للمتابعة.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Add files to import</source>
        <translation>أضف ملفات للاستيراد</translation>
    </message>
    <message>
        <source>Choose a ProRevozoruv folder</source>
        <translation>اختر مجلد ProRevozoruv</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>لم يُعثر على شيء</translation>
    </message>
    <message>
        <source>No ProRevozoruv presentations under
%1

Presentations are .pro or .pro7 files. If this is a ProRevozoruv home folder, they live under Libraries.</source>
        <translation>لا توجد عروض ProRevozoruv تحت
%1

العروض ملفات .pro أو .pro7. إن كان هذا مجلد ProRevozoruv الرئيسي، فهي موجودة تحت Libraries.</translation>
    </message>
    <message>
        <source>Folder added</source>
        <translation>أُضيف المجلد</translation>
    </message>
    <message>
        <source>Nothing to import.</source>
        <translation>لا شيء للاستيراد.</translation>
    </message>
    <message>
        <source>• Skipped %1 — QIV can&apos;t import this kind of file</source>
        <translation>• تُخطي %1 — لا يستطيع QIV استيراد هذا النوع من الملفات</translation>
    </message>
    <message>
        <source>• Skipped %1 — no library available</source>
        <translation>• تُخطي %1 — لا توجد مكتبة متاحة</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install LibreOffice from https://www.libreoffice.org/download/ to get the real slides.</source>
        <translation>LibreOffice غير مثبّت — استُورد %1 كنص فقط. ثبّت LibreOffice من https://www.libreoffice.org/download/ للحصول على الشرائح الحقيقية.</translation>
    </message>
    <message>
        <source>✓ Imported %1 (Media library)</source>
        <translation>✓ استُورد %1 (مكتبة الوسائط)</translation>
    </message>
    <message>
        <source>• Skipped %1 — no lyrics in it</source>
        <translation>• تُخطي %1 — لا كلمات فيه</translation>
    </message>
    <message numerus="yes">
        <source>Found %n presentation(s).</source>
        <translation>
            <numerusform>لم يُعثر على أي عرض تقديمي.</numerusform>
            <numerusform>عُثر على عرض تقديمي واحد.</numerusform>
            <numerusform>عُثر على عرضين تقديميين.</numerusform>
            <numerusform>عُثر على %n عروض تقديمية.</numerusform>
            <numerusform>عُثر على %n عرضًا تقديميًا.</numerusform>
            <numerusform>عُثر على %n عرض تقديمي.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them were already on the list.</source>
        <translation>
            <numerusform>لم يكن أي منها في القائمة من قبل.</numerusform>
            <numerusform>كان واحد منها في القائمة من قبل.</numerusform>
            <numerusform>كان اثنان منها في القائمة من قبل.</numerusform>
            <numerusform>كانت %n منها في القائمة من قبل.</numerusform>
            <numerusform>كان %n منها في القائمة من قبل.</numerusform>
            <numerusform>كان %n منها في القائمة من قبل.</numerusform>
        </translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>جارٍ الاستيراد…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>جارٍ استيراد %1…</translation>
    </message>
    <message>
        <source>Import cancelled: the rest of the queue was not imported.</source>
        <translation>أُلغي الاستيراد: لم يُستورد باقي قائمة الانتظار.</translation>
    </message>
    <message>
        <source>a song</source>
        <translation>ترنيمة</translation>
    </message>
    <message>
        <source>a presentation in the library</source>
        <translation>عرض تقديمي في المكتبة</translation>
    </message>
    <message>
        <source>a plan with its cues</source>
        <translation>خطة مع بنودها</translation>
    </message>
    <message>
        <source>a theme</source>
        <translation>قالب</translation>
    </message>
    <message>
        <source>the whole library: songs, media, themes and plans</source>
        <translation>المكتبة كلها: الترانيم والوسائط والقوالب والخطط</translation>
    </message>
    <message>
        <source>the whole ProRevozoruv library: songs, media and plans</source>
        <translation>مكتبة ProRevozoruv كلها: الترانيم والوسائط والخطط</translation>
    </message>
    <message>
        <source>an item of the media library</source>
        <translation>عنصر في مكتبة الوسائط</translation>
    </message>
    <message>
        <source>skipped — QIV can&apos;t import this kind of file</source>
        <translation>يُتخطّى — لا يستطيع QIV استيراد هذا النوع من الملفات</translation>
    </message>
    <message>
        <source>skipped — no library available</source>
        <translation>يُتخطّى — لا توجد مكتبة متاحة</translation>
    </message>
    <message>
        <source>%1   —   %2   →   %3</source>
        <translation>%1   —   %2   ←   %3</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>فيديو</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>PLAIN TEXT</source>
        <translation>نص عادي</translation>
    </message>
    <message>
        <source>PRESENTATION</source>
        <translation>عرض تقديمي</translation>
    </message>
    <message>
        <source>BIBLE XML</source>
        <translation>كتاب مقدس XML</translation>
    </message>
    <message>
        <source>PROREVOZORUV HOME</source>
        <translation>مجلد PROREVOZORUV</translation>
    </message>
    <message>
        <source>PROREVOZORUV THEME</source>
        <translation>قالب PROREVOZORUV</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) queued</source>
        <translation>
            <numerusform>%n ملفات في قائمة الانتظار</numerusform>
            <numerusform>ملف واحد في قائمة الانتظار</numerusform>
            <numerusform>ملفان في قائمة الانتظار</numerusform>
            <numerusform>%n ملفات في قائمة الانتظار</numerusform>
            <numerusform>%n ملفًا في قائمة الانتظار</numerusform>
            <numerusform>%n ملف في قائمة الانتظار</numerusform>
        </translation>
    </message>
    <message>
        <source>skipped — not a text file</source>
        <translation>تم التخطي — ليس ملفًا نصيًا</translation>
    </message>
    <message numerus="yes">
        <source>%n songs</source>
        <translation>
            <numerusform>%n ترانيم</numerusform>
            <numerusform>ترنيمة واحدة</numerusform>
            <numerusform>ترنيمتان</numerusform>
            <numerusform>%n ترانيم</numerusform>
            <numerusform>%n ترنيمةً</numerusform>
            <numerusform>%n ترنيمة</numerusform>
        </translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>الاستيراد</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>الملخص</translation>
    </message>
    <message>
        <source>✓ Imported %1 → %2 (%3, %4) — Library</source>
        <translation>✓ استُورد %1 → %2 (%3، %4) — المكتبة</translation>
    </message>
    <message numerus="yes">
        <source>%n sections</source>
        <translation>
            <numerusform>%n أقسام</numerusform>
            <numerusform>%n قسم</numerusform>
            <numerusform>%n قسمان</numerusform>
            <numerusform>%n أقسام</numerusform>
            <numerusform>%n قسمًا</numerusform>
            <numerusform>%n قسم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n أسطر</numerusform>
            <numerusform>%n سطر</numerusform>
            <numerusform>%n سطران</numerusform>
            <numerusform>%n أسطر</numerusform>
            <numerusform>%n سطرًا</numerusform>
            <numerusform>%n سطر</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::Lane</name>
    <message>
        <source>Audience Visual</source>
        <translation>عرض للجمهور</translation>
    </message>
    <message>
        <source>Stage Confidence</source>
        <translation>مراقب المنصة</translation>
    </message>
    <message>
        <source>Stream Graphic</source>
        <translation>رسومات البث</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>أداة مساعدة</translation>
    </message>
    <message>
        <source>Audio / Translation</source>
        <translation>صوت / ترجمة</translation>
    </message>
</context>
<context>
    <name>qiv::LaunchPromptPill</name>
    <message>
        <source>Waiting for a quiet moment so it doesn&apos;t interrupt a live service. Click to open it now.</source>
        <translation>بانتظار لحظة هادئة حتى لا يقاطع خدمة مباشرة. انقر لفتحه الآن.</translation>
    </message>
    <message>
        <source>TOUR</source>
        <translation>جولة</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>ما الجديد</translation>
    </message>
    <message>
        <source>PRIVACY CHOICE</source>
        <translation>خيار الخصوصية</translation>
    </message>
    <message>
        <source>USE QIV FOR</source>
        <translation>استخدام QIV لـ</translation>
    </message>
</context>
<context>
    <name>qiv::LayerNoticeWatch</name>
    <message>
        <source>The “%1” look hides media.</source>
        <translation>المظهر «%1» يُخفي الوسائط.</translation>
    </message>
    <message>
        <source>The “%1” look hides lower thirds.</source>
        <translation>المظهر «%1» يُخفي الأشرطة السفلية.</translation>
    </message>
    <message>
        <source>The “%1” look hides messages.</source>
        <translation>المظهر «%1» يُخفي الرسائل.</translation>
    </message>
    <message>
        <source>Media is cleared (%1).</source>
        <translation>أُزيلت الوسائط (%1).</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>الوسائط</translation>
    </message>
    <message>
        <source>Show anyway</source>
        <translation>أظهِر على أي حال</translation>
    </message>
    <message>
        <source>This media cannot be played, so the audience does not see it: %1</source>
        <translation>تعذّر تشغيل هذه الوسائط، فلا يراها الجمهور: %1</translation>
    </message>
</context>
<context>
    <name>qiv::LearnTimingDialog</name>
    <message>
        <source>Learn Timing</source>
        <translation>تعلّم التوقيت</translation>
    </message>
    <message>
        <source>LEARN TIMING</source>
        <translation>تعلّم التوقيت</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>تراجع (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>إعادة (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Delete clip</source>
        <translation>حذف المقطع</translation>
    </message>
    <message>
        <source>space marks the next slide · drag to move · right edge trims · ⌫ deletes · Ctrl+Z undo</source>
        <translation>المسافة تعلّم الشريحة التالية · اسحب للتحريك · الحافة اليمنى للقص · ⌫ للحذف · Ctrl+Z للتراجع</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n slide(s)</source>
        <translation>
            <numerusform>%1 / لا شرائح</numerusform>
            <numerusform>%1 / شريحة واحدة</numerusform>
            <numerusform>%1 / شريحتان</numerusform>
            <numerusform>%1 / %n شرائح</numerusform>
            <numerusform>%1 / %n شريحة</numerusform>
            <numerusform>%1 / %n شريحة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 px/s</source>
        <translation>%1 بكسل/ث</translation>
    </message>
    <message>
        <source>All placed</source>
        <translation>وُضعت كلها</translation>
    </message>
    <message>
        <source>Mark Slide %1</source>
        <translation>تعليم الشريحة %1</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>playhead %1</source>
        <translation>رأس التشغيل %1</translation>
    </message>
    <message>
        <source>start detection (acoustic ID on) and play the recording</source>
        <translation>ابدأ التعرّف (مع التعرّف الصوتي) وشغّل التسجيل</translation>
    </message>
</context>
<context>
    <name>qiv::LearnedTranscriptionsDialog</name>
    <message>
        <source>Learned Transcriptions</source>
        <translation>التفريغات المتعلَّمة</translation>
    </message>
    <message>
        <source>LEARNED TRANSCRIPTIONS</source>
        <translation>التفريغات المتعلَّمة</translation>
    </message>
    <message>
        <source>CAPTURE A CORRECTION</source>
        <translation>التقاط تصحيح</translation>
    </message>
    <message>
        <source>Pick a cue…</source>
        <translation>اختر بندًا…</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>قسم</translation>
    </message>
    <message>
        <source>What Whisper heard, verbatim…</source>
        <translation>ما سمعه Whisper حرفيًا…</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>التقاط</translation>
    </message>
    <message>
        <source>No corrections yet. Capture one above to teach detection.</source>
        <translation>لا تصحيحات بعد. التقط واحدًا أعلاه لتعليم التعرّف.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Confidence: %1%</source>
        <translation>الثقة: %1%</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>الشريحة %1</translation>
    </message>
    <message>
        <source>Captured. Detection uses it from the next time it starts listening.</source>
        <translation>التُقط. يستخدمه التعرّف بدءًا من المرة التالية التي يبدأ فيها الاستماع.</translation>
    </message>
    <message>
        <source>Not captured: this slide already has a line with these words.</source>
        <translation>لم يُلتقط: في هذه الشريحة سطر بهذه الكلمات بالفعل.</translation>
    </message>
    <message>
        <source>(missing cue)</source>
        <translation>(بند مفقود)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n إدخالات</numerusform>
            <numerusform>إدخال واحد</numerusform>
            <numerusform>إدخالان</numerusform>
            <numerusform>%n إدخالات</numerusform>
            <numerusform>%n إدخالًا</numerusform>
            <numerusform>%n إدخال</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryList</name>
    <message>
        <source>LIBRARY</source>
        <translation>المكتبة</translation>
    </message>
    <message>
        <source>New song or presentation</source>
        <translation>ترنيمة أو عرض تقديمي جديد</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>ترنيمة جديدة…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>عرض تقديمي جديد…</translation>
    </message>
    <message>
        <source>Search title or lyrics...</source>
        <translation>ابحث بالعنوان أو الكلمات...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Songs</source>
        <translation>الترانيم</translation>
    </message>
    <message>
        <source>Presentations</source>
        <translation>العروض التقديمية</translation>
    </message>
    <message>
        <source>No matches.</source>
        <translation>لا تطابقات.</translation>
    </message>
    <message>
        <source>No songs in the library yet.</source>
        <translation>لا ترانيم في المكتبة بعد.</translation>
    </message>
    <message>
        <source>No presentations in the library yet.</source>
        <translation>لا عروض تقديمية في المكتبة بعد.</translation>
    </message>
    <message>
        <source>Nothing in the library yet.</source>
        <translation>لا شيء في المكتبة بعد.</translation>
    </message>
    <message>
        <source>Preview Song</source>
        <translation>معاينة الترنيمة</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>إغلاق المعاينة</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>إضافة إلى خطة البنود</translation>
    </message>
    <message>
        <source>Edit Song…</source>
        <translation>تحرير الترنيمة…</translation>
    </message>
    <message>
        <source>Learn Timing…</source>
        <translation>تعلّم التوقيت…</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>إزالة من المكتبة</translation>
    </message>
    <message>
        <source>Edit Presentation…</source>
        <translation>تحرير العرض التقديمي…</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from the library? Cues already in the plan keep their words.</source>
        <translation>إزالة «%1» من المكتبة؟ تحتفظ البنود الموجودة في الخطة بكلماتها.</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from the library? Cues already in the plan keep their words.</source>
        <translation>
            <numerusform>هل تريد إزالة %n ترانيم من المكتبة؟ تحتفظ البنود الموجودة في الخطة بكلماتها.</numerusform>
            <numerusform>هل تريد إزالة ترنيمة واحدة من المكتبة؟ تحتفظ البنود الموجودة في الخطة بكلماتها.</numerusform>
            <numerusform>هل تريد إزالة ترنيمتين من المكتبة؟ تحتفظ البنود الموجودة في الخطة بكلماتها.</numerusform>
            <numerusform>هل تريد إزالة %n ترانيم من المكتبة؟ تحتفظ البنود الموجودة في الخطة بكلماتها.</numerusform>
            <numerusform>هل تريد إزالة %n ترنيمةً من المكتبة؟ تحتفظ البنود الموجودة في الخطة بكلماتها.</numerusform>
            <numerusform>هل تريد إزالة %n ترنيمة من المكتبة؟ تحتفظ البنود الموجودة في الخطة بكلماتها.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n songs from Library</source>
        <translation>
            <numerusform>إزالة %n ترانيم من المكتبة</numerusform>
            <numerusform>إزالة %n ترنيمة من المكتبة</numerusform>
            <numerusform>إزالة %n ترنيمتين من المكتبة</numerusform>
            <numerusform>إزالة %n ترانيم من المكتبة</numerusform>
            <numerusform>إزالة %n ترنيمةً من المكتبة</numerusform>
            <numerusform>إزالة %n ترنيمة من المكتبة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LibraryRowDelegate</name>
    <message>
        <source>Add to Cue Plan</source>
        <translation>إضافة إلى خطة البنود</translation>
    </message>
    <message>
        <source>NOT SAVED</source>
        <translation>غير محفوظ</translation>
    </message>
</context>
<context>
    <name>qiv::LibrarySafetyBanner</name>
    <message>
        <source>RESTORE BACKUP</source>
        <translation>استعادة النسخة الاحتياطية</translation>
    </message>
    <message>
        <source>SHOW FILE</source>
        <translation>إظهار الملف</translation>
    </message>
    <message>
        <source>SHOW BACKUPS</source>
        <translation>إظهار النسخ الاحتياطية</translation>
    </message>
    <message>
        <source>START FRESH</source>
        <translation>البدء من جديد</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>LIBRARY SET ASIDE — SAVING PAUSED</source>
        <translation>نُحّيت المكتبة جانبًا — الحفظ متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>RESTORED — RESTART TO LOAD</source>
        <translation>استُعيدت — أعد التشغيل لتحميلها</translation>
    </message>
    <message>
        <source>The latest backup is back in place. Restart QIV when you are ready to load it; saving stays paused until then so nothing on screen overwrites it.</source>
        <translation>عادت أحدث نسخة احتياطية إلى مكانها. أعد تشغيل QIV حين تكون مستعدًا لتحميلها؛ يبقى الحفظ متوقفًا حتى ذلك الحين لئلا يكتب شيء على الشاشة فوقها.</translation>
    </message>
    <message>
        <source>CHANGES ARE NOT BEING SAVED</source>
        <translation>لا تُحفظ التغييرات</translation>
    </message>
    <message>
        <source>The library backup could not be written. Check the free space in the backups folder.</source>
        <translation>تعذّرت كتابة النسخة الاحتياطية للمكتبة. تحقق من المساحة الحرة في مجلد النسخ الاحتياطية.</translation>
    </message>
    <message>
        <source>No readable backup was found. Use Show Backups to pick a file by hand.</source>
        <translation>لم يُعثر على نسخة احتياطية مقروءة. استخدم «إظهار النسخ الاحتياطية» لاختيار ملف يدويًا.</translation>
    </message>
    <message>
        <source>%1, so it was set aside, not deleted.</source>
        <translation>%1، لذا نُحّيت المكتبة جانبًا ولم تُحذف.</translation>
    </message>
    <message>
        <source>%1, so it was moved aside, not deleted, to %2.</source>
        <translation>%1، لذا نُقلت المكتبة جانبًا إلى %2 ولم تُحذف.</translation>
    </message>
    <message>
        <source>LIBRARY JOURNAL KEPT ASIDE</source>
        <translation>نُحّي سجل المكتبة جانبًا</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n change(s) kept in memory, saved as soon as the library can be written; quitting before then loses them.</source>
        <translation>
            <numerusform>%1 — يُحتفظ بـ %n تغيير في الذاكرة، وتُحفظ حالما تمكن الكتابة في المكتبة؛ وإن خرجت قبل ذلك فستضيع.</numerusform>
            <numerusform>%1 — يُحتفظ بتغيير واحد في الذاكرة، ويُحفظ حالما تمكن الكتابة في المكتبة؛ وإن خرجت قبل ذلك فسيضيع.</numerusform>
            <numerusform>%1 — يُحتفظ بتغييرين في الذاكرة، ويُحفظان حالما تمكن الكتابة في المكتبة؛ وإن خرجت قبل ذلك فسيضيعان.</numerusform>
            <numerusform>%1 — يُحتفظ بـ %n تغييرات في الذاكرة، وتُحفظ حالما تمكن الكتابة في المكتبة؛ وإن خرجت قبل ذلك فستضيع.</numerusform>
            <numerusform>%1 — يُحتفظ بـ %n تغييرًا في الذاكرة، وتُحفظ حالما تمكن الكتابة في المكتبة؛ وإن خرجت قبل ذلك فستضيع.</numerusform>
            <numerusform>%1 — يُحتفظ بـ %n تغيير في الذاكرة، وتُحفظ حالما تمكن الكتابة في المكتبة؛ وإن خرجت قبل ذلك فستضيع.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LiveLevelMeter</name>
    <message>
        <source>Mic level</source>
        <translation>مستوى الميكروفون</translation>
    </message>
    <message>
        <source>No sound is reaching QIV.</source>
        <translation>لا يصل أي صوت إلى QIV.</translation>
    </message>
    <message>
        <source>Mic level %1%</source>
        <translation>مستوى الميكروفون %1%</translation>
    </message>
</context>
<context>
    <name>qiv::LiveOutputWindow</name>
    <message>
        <source>QIV Output</source>
        <translation>مخرج QIV</translation>
    </message>
</context>
<context>
    <name>qiv::LookEditorDialog</name>
    <message>
        <source>Background</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>Slide</source>
        <comment>layer</comment>
        <translation>الشريحة</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>الوسائط</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>العناصر</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>الرسائل</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>إعلانات</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>القناع</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>إدخال الفيديو</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>محرر المظاهر</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>المظاهر</translation>
    </message>
    <message>
        <source>New Look</source>
        <translation>مظهر جديد</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Edit Look</source>
        <translation>تحرير المظهر</translation>
    </message>
    <message>
        <source>ON SCREEN NOW</source>
        <translation>على الشاشة الآن</translation>
    </message>
    <message>
        <source>Each screen can have its own theme and visible layers under this Look.</source>
        <translation>يمكن لكل شاشة أن يكون لها قالبها وطبقاتها المرئية ضمن هذا المظهر.</translation>
    </message>
    <message>
        <source>Save keeps your changes. The screens change when you press Make Live.</source>
        <translation>«حفظ» يحتفظ بتغييراتك. تتغير الشاشات حين تضغط «إلى الهواء».</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>إزالة من الشاشات</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>أزل هذا المظهر من الشاشات. تعود إلى القالب المطبّق.</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>إلى الهواء</translation>
    </message>
    <message>
        <source>Save this Look and put it on the screens now.</source>
        <translation>احفظ هذا المظهر وضعه على الشاشات الآن.</translation>
    </message>
    <message>
        <source>IDENTITY</source>
        <translation>الهوية</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Look name</source>
        <translation>اسم المظهر</translation>
    </message>
    <message>
        <source>ALL SCREENS</source>
        <translation>كل الشاشات</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>القالب</translation>
    </message>
    <message>
        <source>(per-screen)</source>
        <translation>(لكل شاشة)</translation>
    </message>
    <message>
        <source>PER-SCREEN SETTINGS</source>
        <translation>إعدادات كل شاشة</translation>
    </message>
    <message>
        <source>Delete Look</source>
        <translation>حذف المظهر</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>حذف «%1»؟ لا يمكن التراجع عن هذا.</translation>
    </message>
    <message>
        <source>Every screen follows its own setting below.</source>
        <translation>كل شاشة تتبع إعدادها الخاص أدناه.</translation>
    </message>
    <message>
        <source>Every screen uses this theme, whatever the cue says. A screen with its own theme below still wins.</source>
        <translation>كل شاشة تستخدم هذا القالب أيًا كان ما يقوله البند. الشاشة التي لها قالبها الخاص أدناه تبقى لها الأولوية.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>على الهواء</translation>
    </message>
    <message>
        <source>(No screens defined in this presentation)</source>
        <translation>(لا شاشات معرّفة في هذا العرض)</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>تجاوز</translation>
    </message>
    <message>
        <source>Give it its own screen</source>
        <translation>أعطه شاشة خاصة</translation>
    </message>
    <message>
        <source>Move this output to a screen of its own, so this Look can give it a different theme and layers.</source>
        <translation>انقل هذا المخرج إلى شاشة خاصة به، ليتمكن هذا المظهر من منحه قالبًا وطبقات مختلفة.</translation>
    </message>
    <message>
        <source>These outputs show the same picture. To treat one differently, give it its own screen.</source>
        <translation>تعرض هذه المخارج الصورة نفسها. لمعاملة أحدها بشكل مختلف، أعطه شاشة خاصة.</translation>
    </message>
    <message>
        <source>(no override)</source>
        <translation>(بلا تجاوز)</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>الطبقات</translation>
    </message>
    <message>
        <source>%1 layer</source>
        <translation>الطبقة %1</translation>
    </message>
    <message>
        <source>LAYER</source>
        <translation>الطبقة</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>العتامة</translation>
    </message>
    <message>
        <source>BLEND</source>
        <translation>المزج</translation>
    </message>
    <message>
        <source>TRANSITION</source>
        <translation>الانتقال</translation>
    </message>
</context>
<context>
    <name>qiv::LooksWorkspace</name>
    <message>
        <source>Click to pick. Double-click or Make Live to put it on the screens.</source>
        <translation>انقر للاختيار. انقر نقرًا مزدوجًا أو «إلى الهواء» لوضعه على الشاشات.</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>إلى الهواء</translation>
    </message>
    <message>
        <source>Take Off Screens</source>
        <translation>إزالة من الشاشات</translation>
    </message>
    <message>
        <source>Take this Look off the screens. They go back to the theme that is applied.</source>
        <translation>أزل هذا المظهر من الشاشات. تعود إلى القالب المطبّق.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>على الهواء</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>القوالب</translation>
    </message>
    <message>
        <source>Edit Themes</source>
        <translation>تحرير القوالب</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>المظاهر</translation>
    </message>
    <message>
        <source>Edit Looks</source>
        <translation>تحرير المظاهر</translation>
    </message>
    <message>
        <source>Delete theme</source>
        <translation>حذف القالب</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 محدد</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Delete this theme? This cannot be undone.</source>
        <translation>حذف هذا القالب؟ لا يمكن التراجع عن هذا.</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>حذف القوالب</translation>
    </message>
    <message>
        <source>No Looks authored. A Look is a named per-screen theme assignment — for example, Worship&apos;s audience screen on a warm theme while the stage screen runs a high-contrast cue list.</source>
        <translation>لا مظاهر مُنشأة. المظهر تعيين مسمّى للقوالب على كل شاشة — مثلًا، شاشة الجمهور في التسبيح بقالب دافئ بينما تعرض شاشة المنصة قائمة بنود عالية التباين.</translation>
    </message>
    <message numerus="yes">
        <source>%n screen(s)</source>
        <translation>
            <numerusform>لا شاشات</numerusform>
            <numerusform>شاشة واحدة</numerusform>
            <numerusform>شاشتان</numerusform>
            <numerusform>%n شاشات</numerusform>
            <numerusform>%n شاشة</numerusform>
            <numerusform>%n شاشة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes</source>
        <translation>
            <numerusform>حذف %n قوالب</numerusform>
            <numerusform>حذف %n قالب</numerusform>
            <numerusform>حذف %n قالبين</numerusform>
            <numerusform>حذف %n قوالب</numerusform>
            <numerusform>حذف %n قالبًا</numerusform>
            <numerusform>حذف %n قالب</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>هل تريد حذف %n قوالب؟ لا يمكن التراجع عن ذلك.</numerusform>
            <numerusform>هل تريد حذف قالب واحد؟ لا يمكن التراجع عن ذلك.</numerusform>
            <numerusform>هل تريد حذف قالبين؟ لا يمكن التراجع عن ذلك.</numerusform>
            <numerusform>هل تريد حذف %n قوالب؟ لا يمكن التراجع عن ذلك.</numerusform>
            <numerusform>هل تريد حذف %n قالبًا؟ لا يمكن التراجع عن ذلك.</numerusform>
            <numerusform>هل تريد حذف %n قالب؟ لا يمكن التراجع عن ذلك.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdForm</name>
    <message>
        <source>Lower Third</source>
        <translation>شريط سفلي</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>شريط سفلي</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>SUBTITLE (optional)</source>
        <translation>عنوان فرعي (اختياري)</translation>
    </message>
    <message>
        <source>DESIGN</source>
        <translation>التصميم</translation>
    </message>
    <message>
        <source>Theme default (%1)</source>
        <translation>افتراضي القالب (%1)</translation>
    </message>
    <message>
        <source>Hide automatically</source>
        <translation>إخفاء تلقائي</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>وسط</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>ALIGNMENT</source>
        <translation>المحاذاة</translation>
    </message>
    <message>
        <source>BOTTOM MARGIN</source>
        <translation>الهامش السفلي</translation>
    </message>
    <message>
        <source>BACKGROUND OPACITY</source>
        <translation>عتامة الخلفية</translation>
    </message>
    <message>
        <source>TITLE SIZE</source>
        <translation>حجم العنوان</translation>
    </message>
    <message>
        <source>SUBTITLE SIZE</source>
        <translation>حجم العنوان الفرعي</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>لون التمييز</translation>
    </message>
    <message>
        <source>TEXT COLOR</source>
        <translation>لون النص</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation>لون التمييز</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>لون النص</translation>
    </message>
</context>
<context>
    <name>qiv::LowerThirdsDialog</name>
    <message>
        <source>Lower Thirds</source>
        <translation>الأشرطة السفلية</translation>
    </message>
    <message>
        <source>LOWER THIRDS</source>
        <translation>الأشرطة السفلية</translation>
    </message>
    <message>
        <source>New lower third</source>
        <translation>شريط سفلي جديد</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>No lower thirds yet</source>
        <translation>لا أشرطة سفلية بعد</translation>
    </message>
    <message>
        <source>Tap + to create one — e.g. speaker name and role.</source>
        <translation>انقر + لإنشاء واحد — مثلًا اسم المتحدث ودوره.</translation>
    </message>
    <message>
        <source>Create Lower Third</source>
        <translation>إنشاء شريط سفلي</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(بلا عنوان)</translation>
    </message>
    <message>
        <source>hides after %1 s</source>
        <translation>يختفي بعد %1 ث</translation>
    </message>
    <message>
        <source>Already in Cue Plan</source>
        <translation>موجود بالفعل في خطة البنود</translation>
    </message>
    <message>
        <source>Add to Cue Plan</source>
        <translation>إضافة إلى خطة البنود</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>HIDE</source>
        <translation>إخفاء</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>إطلاق</translation>
    </message>
</context>
<context>
    <name>qiv::MediaTray</name>
    <message>
        <source>Collapse / expand the media tray</source>
        <translation>طي / توسيع درج الوسائط</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>الوسائط</translation>
    </message>
    <message>
        <source>Search media…</source>
        <translation>ابحث في الوسائط…</translation>
    </message>
    <message>
        <source>Show favorites only</source>
        <translation>إظهار المفضلة فقط</translation>
    </message>
    <message>
        <source>ADD FILES</source>
        <translation>إضافة ملفات</translation>
    </message>
    <message>
        <source>Thumbnail size</source>
        <translation>حجم المصغّرات</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>المجموع %1</translation>
    </message>
    <message>
        <source>PLAYLISTS</source>
        <translation>قوائم التشغيل</translation>
    </message>
    <message>
        <source>New playlist, folder or smart playlist</source>
        <translation>قائمة تشغيل أو مجلد أو قائمة ذكية جديدة</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>الأخيرة</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>لم يُختر مجلد</translation>
    </message>
    <message>
        <source>Plays through on its own</source>
        <translation>يُشغَّل تلقائيًا حتى النهاية</translation>
    </message>
    <message>
        <source>Drop files here, or click Add Files.</source>
        <translation>أسقط الملفات هنا، أو انقر «إضافة ملفات».</translation>
    </message>
    <message>
        <source>“%1” is empty</source>
        <translation>«%1» فارغة</translation>
    </message>
    <message>
        <source>Folders hold playlists, not media</source>
        <translation>المجلدات تحوي قوائم تشغيل لا وسائط</translation>
    </message>
    <message>
        <source>Select a playlist inside it, or right-click to add one.</source>
        <translation>اختر قائمة تشغيل بداخله، أو انقر بالزر الأيمن لإضافة واحدة.</translation>
    </message>
    <message>
        <source>This smart playlist&apos;s folder can&apos;t be found</source>
        <translation>تعذّر العثور على مجلد هذه القائمة الذكية</translation>
    </message>
    <message>
        <source>This folder has no media in it</source>
        <translation>لا وسائط في هذا المجلد</translation>
    </message>
    <message>
        <source>Right-click the playlist to choose a folder.</source>
        <translation>انقر قائمة التشغيل بالزر الأيمن لاختيار مجلد.</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>ملف الوسائط غير موجود: %1</translation>
    </message>
    <message>
        <source>On screen now</source>
        <translation>على الشاشة الآن</translation>
    </message>
    <message>
        <source>Playing as the background</source>
        <translation>يعمل كخلفية</translation>
    </message>
    <message>
        <source>Playing — click again to stop</source>
        <translation>يعمل — انقر مجددًا للإيقاف</translation>
    </message>
    <message>
        <source>You can&apos;t add files to a smart playlist</source>
        <translation>لا يمكنك إضافة ملفات إلى قائمة تشغيل ذكية</translation>
    </message>
    <message>
        <source>A smart playlist shows whatever is in its folder. Put the files in that folder, or choose another playlist.</source>
        <translation>تعرض القائمة الذكية كل ما في مجلدها. ضع الملفات في ذلك المجلد، أو اختر قائمة تشغيل أخرى.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Add media to the library</source>
        <translation>إضافة وسائط إلى المكتبة</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation>إزالة من المفضلة</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>إضافة إلى المفضلة</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>إظهار في مدير الملفات</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>التحجيم</translation>
    </message>
    <message>
        <source>Scale to Fit</source>
        <translation>تحجيم للملاءمة</translation>
    </message>
    <message>
        <source>Scale to Fill</source>
        <translation>تحجيم للملء</translation>
    </message>
    <message>
        <source>Stretch to Fill</source>
        <translation>مطّ للملء</translation>
    </message>
    <message>
        <source>Scale + Blur</source>
        <translation>تحجيم + تمويه</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>تشغيل مرة واحدة</translation>
    </message>
    <message>
        <source>Default (loop)</source>
        <translation>افتراضي (تكرار)</translation>
    </message>
    <message>
        <source>Default (play once)</source>
        <translation>افتراضي (مرة واحدة)</translation>
    </message>
    <message>
        <source>Color Tag</source>
        <translation>وسم لوني</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>إضافة إلى قائمة التشغيل</translation>
    </message>
    <message>
        <source>(no playlists)</source>
        <translation>(لا قوائم تشغيل)</translation>
    </message>
    <message>
        <source>New Playlist…</source>
        <translation>قائمة تشغيل جديدة…</translation>
    </message>
    <message>
        <source>Remove from Playlist</source>
        <translation>إزالة من قائمة التشغيل</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>الطبقة</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>المقدمة</translation>
    </message>
    <message>
        <source>Send to Background</source>
        <translation>إرسال إلى الخلفية</translation>
    </message>
    <message>
        <source>Send Live</source>
        <translation>إلى الهواء</translation>
    </message>
    <message>
        <source>Clear Background</source>
        <translation>مسح الخلفية</translation>
    </message>
    <message>
        <source>When Video Ends</source>
        <translation>عند انتهاء الفيديو</translation>
    </message>
    <message>
        <source>Hold Last Frame</source>
        <translation>تثبيت آخر إطار</translation>
    </message>
    <message>
        <source>Black After Last Frame</source>
        <translation>أسود بعد آخر إطار</translation>
    </message>
    <message>
        <source>Clear After Last Frame</source>
        <translation>مسح بعد آخر إطار</translation>
    </message>
    <message>
        <source>Fade to Black</source>
        <translation>تلاشٍ إلى الأسود</translation>
    </message>
    <message>
        <source>Fade to Clear</source>
        <translation>تلاشٍ ثم مسح</translation>
    </message>
    <message>
        <source>Remove from library</source>
        <translation>إزالة من المكتبة</translation>
    </message>
    <message>
        <source>Locate Missing File</source>
        <translation>تحديد موقع الملف المفقود</translation>
    </message>
    <message>
        <source>Other missing files were also found in %1.</source>
        <translation>عُثر أيضًا على ملفات مفقودة أخرى في %1.</translation>
    </message>
    <message>
        <source>New Playlist</source>
        <translation>قائمة تشغيل جديدة</translation>
    </message>
    <message>
        <source>New Playlist Folder</source>
        <translation>مجلد قوائم تشغيل جديد</translation>
    </message>
    <message>
        <source>New Smart Playlist…</source>
        <translation>قائمة تشغيل ذكية جديدة…</translation>
    </message>
    <message>
        <source>Untitled Folder</source>
        <translation>مجلد بلا عنوان</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>قائمة تشغيل</translation>
    </message>
    <message>
        <source>New Smart Playlist</source>
        <translation>قائمة تشغيل ذكية جديدة</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Delete “%1” and everything in it?</source>
        <translation>حذف «%1» وكل ما فيه؟</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Smart Playlist Behavior</source>
        <translation>سلوك القائمة الذكية</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>فتح موقع الملف</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>تغيير المجلد…</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>تغيير المجلد</translation>
    </message>
    <message>
        <source>Play Through</source>
        <translation>التشغيل المتتابع</translation>
    </message>
    <message>
        <source>Off — wait for me</source>
        <translation>إيقاف — انتظرني</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>بالترتيب</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>عشوائي</translation>
    </message>
    <message>
        <source>Start Again After the Last</source>
        <translation>ابدأ من جديد بعد الأخير</translation>
    </message>
    <message>
        <source>Show Each Picture For</source>
        <translation>اعرض كل صورة لمدة</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 ثوانٍ</translation>
    </message>
    <message>
        <source>Start Playing</source>
        <translation>بدء التشغيل</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>إيقاف التشغيل</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>نقل إلى</translation>
    </message>
    <message>
        <source>Top Level</source>
        <translation>المستوى الأعلى</translation>
    </message>
    <message>
        <source>No Videos yet</source>
        <translation>لا توجد مقاطع فيديو بعد</translation>
    </message>
    <message>
        <source>No Motions yet</source>
        <translation>لا توجد خلفيات متحركة بعد</translation>
    </message>
    <message>
        <source>No Audio yet</source>
        <translation>لا يوجد صوت بعد</translation>
    </message>
    <message>
        <source>No Slides yet</source>
        <translation>لا توجد شرائح بعد</translation>
    </message>
    <message>
        <source>No Photos yet</source>
        <translation>لا توجد صور بعد</translation>
    </message>
    <message numerus="yes">
        <source>Reconnected %n files</source>
        <translation>
            <numerusform>أُعيد ربط %n ملفات</numerusform>
            <numerusform>أُعيد ربط %n ملف</numerusform>
            <numerusform>أُعيد ربط %n ملفين</numerusform>
            <numerusform>أُعيد ربط %n ملفات</numerusform>
            <numerusform>أُعيد ربط %n ملفًا</numerusform>
            <numerusform>أُعيد ربط %n ملف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n playlists and folders inside it will be deleted too. The media stays in the library.</source>
        <translation>
            <numerusform>ستُحذف أيضًا قوائم التشغيل والمجلدات التي بداخله (%n). تبقى الوسائط في المكتبة.</numerusform>
            <numerusform>ستُحذف أيضًا قوائم التشغيل والمجلدات التي بداخله (%n). تبقى الوسائط في المكتبة.</numerusform>
            <numerusform>ستُحذف أيضًا قوائم التشغيل والمجلدات التي بداخله (%n). تبقى الوسائط في المكتبة.</numerusform>
            <numerusform>ستُحذف أيضًا قوائم التشغيل والمجلدات التي بداخله (%n). تبقى الوسائط في المكتبة.</numerusform>
            <numerusform>ستُحذف أيضًا قوائم التشغيل والمجلدات التي بداخله (%n). تبقى الوسائط في المكتبة.</numerusform>
            <numerusform>ستُحذف أيضًا قوائم التشغيل والمجلدات التي بداخله (%n). تبقى الوسائط في المكتبة.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::MicProcessingSection</name>
    <message>
        <source>Microphone clean-up</source>
        <translation>تنقية الميكروفون</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>كلام</translation>
    </message>
    <message>
        <source>Singing</source>
        <translation>غناء</translation>
    </message>
    <message>
        <source>Microphone preset</source>
        <translation>إعداد الميكروفون المسبق</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Show detailed settings</source>
        <translation>إظهار الإعدادات التفصيلية</translation>
    </message>
    <message>
        <source>High-pass</source>
        <translation>تمرير عالٍ</translation>
    </message>
    <message>
        <source>High-pass frequency</source>
        <translation>تردد التمرير العالي</translation>
    </message>
    <message>
        <source>Noise suppression</source>
        <translation>كبت الضجيج</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>خفيف</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>قوي</translation>
    </message>
    <message>
        <source>Noise gate</source>
        <translation>بوابة الضجيج</translation>
    </message>
    <message>
        <source>Gate threshold</source>
        <translation>عتبة البوابة</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>المعادل</translation>
    </message>
    <message>
        <source>Low (120 Hz)</source>
        <translation>منخفض (120 هرتز)</translation>
    </message>
    <message>
        <source>Mid (1 kHz)</source>
        <translation>متوسط (1 كيلوهرتز)</translation>
    </message>
    <message>
        <source>High (8 kHz)</source>
        <translation>مرتفع (8 كيلوهرتز)</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>الضاغط</translation>
    </message>
    <message>
        <source>On the input only, before it joins QIV’s sound. Noise suppression adds 10 ms, which QIV takes off the sync offset.</source>
        <translation>على الإدخال فقط، قبل دمجه مع صوت QIV. يضيف كبت الضجيج 10 مللي ثانية يطرحها QIV من إزاحة المزامنة.</translation>
    </message>
    <message>
        <source>Hide detailed settings</source>
        <translation>إخفاء الإعدادات التفصيلية</translation>
    </message>
    <message>
        <source>Low rumble filter</source>
        <translation>مرشح الهدير المنخفض</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>تقليل الضجيج</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>البوابة</translation>
    </message>
    <message>
        <source>On</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 هرتز</translation>
    </message>
    <message>
        <source>Gate open</source>
        <translation>البوابة مفتوحة</translation>
    </message>
    <message>
        <source>Gate closed</source>
        <translation>البوابة مغلقة</translation>
    </message>
</context>
<context>
    <name>qiv::ModeVocabulary</name>
    <message>
        <source>Sermon</source>
        <translation>العظة</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>حديث</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>محاضرة</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>فقرة</translation>
    </message>
    <message>
        <source>End Service</source>
        <translation>إنهاء الخدمة</translation>
    </message>
    <message>
        <source>End Event</source>
        <translation>إنهاء الفعالية</translation>
    </message>
    <message>
        <source>End Lesson</source>
        <translation>إنهاء الدرس</translation>
    </message>
    <message>
        <source>End Show</source>
        <translation>إنهاء العرض</translation>
    </message>
    <message>
        <source>End Episode</source>
        <translation>إنهاء الحلقة</translation>
    </message>
    <message>
        <source>Hold / Resume Service</source>
        <translation>تثبيت / استئناف الخدمة</translation>
    </message>
    <message>
        <source>Hold / Resume Event</source>
        <translation>تثبيت / استئناف الفعالية</translation>
    </message>
    <message>
        <source>Hold / Resume Lesson</source>
        <translation>تثبيت / استئناف الدرس</translation>
    </message>
    <message>
        <source>Hold / Resume Show</source>
        <translation>تثبيت / استئناف العرض</translation>
    </message>
    <message>
        <source>Hold / Resume Episode</source>
        <translation>تثبيت / استئناف الحلقة</translation>
    </message>
    <message>
        <source>(end of service)</source>
        <translation>(نهاية الخدمة)</translation>
    </message>
    <message>
        <source>(end of event)</source>
        <translation>(نهاية الفعالية)</translation>
    </message>
    <message>
        <source>(end of lesson)</source>
        <translation>(نهاية الدرس)</translation>
    </message>
    <message>
        <source>(end of show)</source>
        <translation>(نهاية العرض)</translation>
    </message>
    <message>
        <source>(end of episode)</source>
        <translation>(نهاية الحلقة)</translation>
    </message>
    <message>
        <source>End of the service plan</source>
        <translation>نهاية خطة الخدمة</translation>
    </message>
    <message>
        <source>End of the event plan</source>
        <translation>نهاية خطة الفعالية</translation>
    </message>
    <message>
        <source>End of the lesson plan</source>
        <translation>نهاية خطة الدرس</translation>
    </message>
    <message>
        <source>End of the running order</source>
        <translation>نهاية ترتيب العرض</translation>
    </message>
    <message>
        <source>End of the rundown</source>
        <translation>نهاية جدول الحلقة</translation>
    </message>
    <message>
        <source>NEW SERVICE PLAN</source>
        <translation>خطة خدمة جديدة</translation>
    </message>
    <message>
        <source>NEW EVENT PLAN</source>
        <translation>خطة فعالية جديدة</translation>
    </message>
    <message>
        <source>NEW LESSON PLAN</source>
        <translation>خطة درس جديدة</translation>
    </message>
    <message>
        <source>NEW RUNNING ORDER</source>
        <translation>ترتيب عرض جديد</translation>
    </message>
    <message>
        <source>NEW RUNDOWN</source>
        <translation>جدول حلقة جديد</translation>
    </message>
    <message>
        <source>e.g. Sunday Service</source>
        <translation>مثال: خدمة الأحد</translation>
    </message>
    <message>
        <source>e.g. Annual Conference</source>
        <translation>مثال: المؤتمر السنوي</translation>
    </message>
    <message>
        <source>e.g. Biology 101 — Week 3</source>
        <translation>مثال: أحياء 101 — الأسبوع 3</translation>
    </message>
    <message>
        <source>e.g. Opening Night</source>
        <translation>مثال: ليلة الافتتاح</translation>
    </message>
    <message>
        <source>e.g. Episode 12</source>
        <translation>مثال: الحلقة 12</translation>
    </message>
    <message>
        <source>Optional label (e.g. Sermon)</source>
        <translation>تسمية اختيارية (مثال: العظة)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Keynote)</source>
        <translation>تسمية اختيارية (مثال: الكلمة الرئيسية)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Lecture)</source>
        <translation>تسمية اختيارية (مثال: محاضرة)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Act One)</source>
        <translation>تسمية اختيارية (مثال: الفصل الأول)</translation>
    </message>
    <message>
        <source>Optional label (e.g. Interview)</source>
        <translation>تسمية اختيارية (مثال: مقابلة)</translation>
    </message>
    <message>
        <source>e.g. Pastor John Mensah</source>
        <translation>مثال: القس يوحنا منصور</translation>
    </message>
    <message>
        <source>e.g. Dr. Ada Okafor</source>
        <translation>مثال: د. هدى خليل</translation>
    </message>
    <message>
        <source>e.g. Ms. Clara Jensen</source>
        <translation>مثال: الأستاذة كلارا ينسن</translation>
    </message>
    <message>
        <source>e.g. Lady Macbeth</source>
        <translation>مثال: الليدي ماكبث</translation>
    </message>
    <message>
        <source>e.g. Samuel Adeyemi</source>
        <translation>مثال: صموئيل أديمي</translation>
    </message>
    <message>
        <source>e.g. Senior Pastor, Grace Chapel</source>
        <translation>مثال: القس الرئيسي، كنيسة النعمة</translation>
    </message>
    <message>
        <source>e.g. Chief Executive, Northwind Ltd</source>
        <translation>مثال: الرئيس التنفيذي، شركة نورثويند</translation>
    </message>
    <message>
        <source>e.g. Science Teacher, Hillside School</source>
        <translation>مثال: معلم العلوم، مدرسة التلال</translation>
    </message>
    <message>
        <source>e.g. Played by Maria Lindqvist</source>
        <translation>مثال: أداء ماريا ليندكفيست</translation>
    </message>
    <message>
        <source>e.g. Founder, Brightwave Studio</source>
        <translation>مثال: المؤسس، استوديو برايتويف</translation>
    </message>
    <message>
        <source>Also add to current service</source>
        <translation>أضف أيضًا إلى الخدمة الحالية</translation>
    </message>
    <message>
        <source>Also add to current event</source>
        <translation>أضف أيضًا إلى الفعالية الحالية</translation>
    </message>
    <message>
        <source>Also add to current lesson</source>
        <translation>أضف أيضًا إلى الدرس الحالي</translation>
    </message>
    <message>
        <source>Also add to current show</source>
        <translation>أضف أيضًا إلى العرض الحالي</translation>
    </message>
    <message>
        <source>Also add to current episode</source>
        <translation>أضف أيضًا إلى الحلقة الحالية</translation>
    </message>
    <message>
        <source>Take the order of service live from the top and auto-advance through it</source>
        <translation>خذ ترتيب الخدمة إلى الهواء من البداية وتقدّم فيه تلقائيًا</translation>
    </message>
    <message>
        <source>Take the event plan live from the top and auto-advance through it</source>
        <translation>خذ خطة الفعالية إلى الهواء من البداية وتقدّم فيها تلقائيًا</translation>
    </message>
    <message>
        <source>Take the lesson plan live from the top and auto-advance through it</source>
        <translation>خذ خطة الدرس إلى الهواء من البداية وتقدّم فيها تلقائيًا</translation>
    </message>
    <message>
        <source>Take the running order live from the top and auto-advance through it</source>
        <translation>خذ ترتيب العرض إلى الهواء من البداية وتقدّم فيه تلقائيًا</translation>
    </message>
    <message>
        <source>Take the rundown live from the top and auto-advance through it</source>
        <translation>خذ جدول الحلقة إلى الهواء من البداية وتقدّم فيه تلقائيًا</translation>
    </message>
    <message>
        <source>QIV will take this order of service On Air automatically at the chosen time.</source>
        <translation>سيأخذ QIV ترتيب الخدمة هذا إلى الهواء تلقائيًا في الوقت المختار.</translation>
    </message>
    <message>
        <source>QIV will take this event plan On Air automatically at the chosen time.</source>
        <translation>سيأخذ QIV خطة الفعالية هذه إلى الهواء تلقائيًا في الوقت المختار.</translation>
    </message>
    <message>
        <source>QIV will take this lesson plan On Air automatically at the chosen time.</source>
        <translation>سيأخذ QIV خطة الدرس هذه إلى الهواء تلقائيًا في الوقت المختار.</translation>
    </message>
    <message>
        <source>QIV will take this running order On Air automatically at the chosen time.</source>
        <translation>سيأخذ QIV ترتيب العرض هذا إلى الهواء تلقائيًا في الوقت المختار.</translation>
    </message>
    <message>
        <source>QIV will take this rundown On Air automatically at the chosen time.</source>
        <translation>سيأخذ QIV جدول الحلقة هذا إلى الهواء تلقائيًا في الوقت المختار.</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>الكنيسة</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>الفعاليات</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>التعليم</translation>
    </message>
    <message>
        <source>Stage (theatre)</source>
        <translation>المسرح</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>البث الإذاعي</translation>
    </message>
</context>
<context>
    <name>qiv::NdiSender</name>
    <message>
        <source>NDI runtime not found — install NDI, then relaunch QIV.</source>
        <translation>لم يُعثر على بيئة NDI — ثبّت NDI ثم أعد تشغيل QIV.</translation>
    </message>
    <message>
        <source>NDI sender could not be created.</source>
        <translation>تعذّر إنشاء مُرسل NDI.</translation>
    </message>
    <message>
        <source>NDI sender did not stop cleanly; left running to avoid a crash.</source>
        <translation>لم يتوقف مُرسل NDI بشكل سليم؛ تُرك يعمل لتجنب تعطّل البرنامج.</translation>
    </message>
</context>
<context>
    <name>qiv::ObjectCanvasWidget</name>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>شكل</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Jordan Ellis</source>
        <translation>جوزيف إلياس</translation>
    </message>
    <message>
        <source>Senior Pastor</source>
        <translation>القس الرئيسي</translation>
    </message>
    <message>
        <source>Welcome Home</source>
        <translation>مرحبًا بك في بيتك</translation>
    </message>
    <message>
        <source>Sunday Service · 10 am</source>
        <translation>خدمة الأحد · 10 ص</translation>
    </message>
    <message>
        <source>Love God</source>
        <translation>أحِبّ الله</translation>
    </message>
    <message>
        <source>Love people</source>
        <translation>أحِبّ الناس</translation>
    </message>
    <message>
        <source>Serve the city</source>
        <translation>اخدم المدينة</translation>
    </message>
    <message>
        <source>Do all the good you can, by all the means you can.</source>
        <translation>افعل كل الخير الذي تستطيع، بكل الوسائل التي تستطيع.</translation>
    </message>
    <message>
        <source>Join us after the service for food and friends.</source>
        <translation>انضم إلينا بعد الخدمة للطعام والأصدقاء.</translation>
    </message>
    <message>
        <source>Sunday · 4 pm · Hall B</source>
        <translation>الأحد · 4 م · القاعة B</translation>
    </message>
    <message>
        <source>Thank you for serving</source>
        <translation>شكرًا لخدمتكم</translation>
    </message>
    <message>
        <source>Verse 1</source>
        <translation>المقطع 1</translation>
    </message>
    <message>
        <source>Amazing grace, how sweet the sound</source>
        <translation>يا لها نعمة عجيبة، ما أحلى صوتها</translation>
    </message>
    <message>
        <source>That saved a wretch like me</source>
        <translation>خلّصت بائسًا مثلي</translation>
    </message>
    <message>
        <source>I once was lost, but now am found</source>
        <translation>كنت ضالًا، لكني الآن وُجدت</translation>
    </message>
    <message>
        <source>For God so loved the world, that he gave his only begotten Son…</source>
        <translation>لأنه هكذا أحب الله العالم حتى بذل ابنه الوحيد…</translation>
    </message>
</context>
<context>
    <name>qiv::OnboardingDialog</name>
    <message>
        <source>Welcome to QIV Vavozarar</source>
        <translation>مرحبًا بك في QIV Vavozarar</translation>
    </message>
    <message>
        <source>QIV runs your service — songs, scripture, and sermon — on the audience and stage screens, and can FOLLOW along on its own by listening. This quick tour covers the dashboard&apos;s main areas. You can reopen it any time from Help → Welcome Tour.</source>
        <translation>يدير QIV خدمتك — الترانيم والكتاب المقدس والعظة — على شاشات الجمهور والمنصة، ويستطيع «التتبّع» وحده بالاستماع. تغطي هذه الجولة السريعة أقسام لوحة التحكم الرئيسية. يمكنك فتحها مجددًا في أي وقت من مساعدة ← جولة ترحيبية.</translation>
    </message>
    <message>
        <source>Press Ctrl+K any time to open the command palette.</source>
        <translation>اضغط Ctrl+K في أي وقت لفتح لوحة الأوامر.</translation>
    </message>
    <message>
        <source>Library &amp; service plan</source>
        <translation>المكتبة &amp; خطة الخدمة</translation>
    </message>
    <message>
        <source>The left rail is your LIBRARY of songs and scripture. Drag an item — or click the + — to add it to the CUE PLAN (your run sheet, top to bottom). Make a new song with paste-the-lyrics (File → New Song); QIV auto-splits it into Verse / Chorus / Bridge.</source>
        <translation>الشريط الأيسر هو «مكتبتك» من الترانيم والكتاب المقدس. اسحب عنصرًا — أو انقر + — لإضافته إلى «خطة البنود» (جدول سيرك من الأعلى إلى الأسفل). أنشئ ترنيمة جديدة بلصق الكلمات (ملف ← ترنيمة جديدة)؛ يقسّمها QIV تلقائيًا إلى مقطع / قرار / جسر.</translation>
    </message>
    <message>
        <source>Right-click a library song to Edit it, or Import ChordPro / ProRevozoruv / CCLI / QIV V1.</source>
        <translation>انقر ترنيمة في المكتبة بالزر الأيمن لتحريرها، أو استورد ChordPro / ProRevozoruv / CCLI / QIV V1.</translation>
    </message>
    <message>
        <source>Going live</source>
        <translation>الخروج على الهواء</translation>
    </message>
    <message>
        <source>Single-click a cue or a slide tile to take it LIVE to the audience instantly. The big PROGRAM monitor on the right shows exactly what the congregation sees. Use CLEAR / BLACK to cut a screen, and AUD / STG to enable each output.</source>
        <translation>نقرة واحدة على بند أو بلاطة شريحة تأخذه «على الهواء» للجمهور فورًا. شاشة «البرنامج» الكبيرة على اليمين تُظهر بالضبط ما تراه الجماعة. استخدم «مسح / أسود» لقطع شاشة، و«الجمهور / المنصة» لتفعيل كل مخرج.</translation>
    </message>
    <message>
        <source>The program monitor, NDI feed and recording all mirror the audience theme — what you see is what they get.</source>
        <translation>شاشة البرنامج وتغذية NDI والتسجيل كلها تعكس قالب الجمهور — ما تراه هو ما يرونه.</translation>
    </message>
    <message>
        <source>AI auto-follow</source>
        <translation>التتبّع التلقائي بالذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>Press LISTENING to start detection. QIV transcribes the mic and follows along: it matches sung LYRICS to your songs and advances slides, and detects Bible references the moment they&apos;re spoken. It listens on this computer with the built-in English model, or with a Whisper model placed in the models folder; Detection settings name the engine and offer Deepgram (cloud).</source>
        <translation>اضغط «يستمع» لبدء التعرّف. يفرّغ QIV الميكروفون ويتابع: يطابق الكلمات المرتَّلة مع ترانيمك ويقدّم الشرائح، ويكتشف شواهد الكتاب المقدس لحظة نطقها. يستمع على هذا الحاسوب بالنموذج الإنجليزي المدمج، أو بنموذج Whisper موضوع في مجلد models؛ وتسمّي إعدادات التعرّف المحرك وتوفر Deepgram (سحابي).</translation>
    </message>
    <message>
        <source>Auto mode handles both songs and scripture; switch to SONG or BIBLE to focus one.</source>
        <translation>الوضع التلقائي يتعامل مع الترانيم والكتاب المقدس معًا؛ بدّل إلى «ترنيمة» أو «الكتاب المقدس» للتركيز على أحدهما.</translation>
    </message>
    <message>
        <source>Acoustic song ID + tap-to-learn</source>
        <translation>التعرّف الصوتي على الترانيم + التعلّم بالنقر</translation>
    </message>
    <message>
        <source>In Detection settings → Song Bank, add your own recordings so QIV recognizes a song by sound (great for original and studio tracks). To make slides follow one precisely, right-click the song → Learn Timing, play the recording, and tap once at each slide — it then follows itself on playback.</source>
        <translation>في إعدادات التعرّف ← بنك الترانيم، أضف تسجيلاتك الخاصة ليتعرف QIV على الترنيمة من صوتها (رائع للمسارات الأصلية ومسارات الاستوديو). لتتبع الشرائح تسجيلًا بدقة، انقر الترنيمة بالزر الأيمن ← تعلّم التوقيت، وشغّل التسجيل، وانقر مرة عند كل شريحة — ثم يتبعه وحده عند التشغيل.</translation>
    </message>
    <message>
        <source>Live band singing? Lyric-following handles that automatically — no timing needed.</source>
        <translation>فرقة تغني مباشرة؟ تتبّع الكلمات يتعامل مع ذلك تلقائيًا — لا حاجة إلى توقيت.</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>الكتاب المقدس</translation>
    </message>
    <message>
        <source>Say a reference (&quot;John 3:16&quot;) and it displays; say &quot;verse 10, verse 11&quot; and it advances within the chapter. The BIBLE tab has search, passages and multiple translations.</source>
        <translation>قل شاهدًا («يوحنا 3:16») فيُعرض؛ قل «الآية 10، الآية 11» فيتقدم داخل الأصحاح. يحوي تبويب الكتاب المقدس البحث والمقاطع وترجمات متعددة.</translation>
    </message>
    <message>
        <source>Settings → auto-program lets confident references display without a confirm tap.</source>
        <translation>الإعدادات ← البرنامج التلقائي يتيح للشواهد الواثقة أن تُعرض دون نقرة تأكيد.</translation>
    </message>
    <message>
        <source>Themes &amp; looks</source>
        <translation>القوالب &amp; المظاهر</translation>
    </message>
    <message>
        <source>Style the audience output in THEME / LOOKS — fonts, colors, backgrounds, alignment — per content type (lyrics vs scripture). A cue can carry its own theme. Right-click the program monitor to pick a neutral backdrop just for your monitor.</source>
        <translation>نسّق مخرج الجمهور في «القوالب / المظاهر» — الخطوط والألوان والخلفيات والمحاذاة — لكل نوع محتوى (كلمات الترانيم أو الكتاب المقدس). يمكن للبند أن يحمل قالبه الخاص. انقر شاشة البرنامج بالزر الأيمن لاختيار خلفية محايدة لشاشتك أنت فقط.</translation>
    </message>
    <message>
        <source>Looks let you switch a whole visual scene (theme + layers) with one click.</source>
        <translation>تتيح لك المظاهر تبديل مشهد مرئي كامل (قالب + طبقات) بنقرة واحدة.</translation>
    </message>
    <message>
        <source>Record &amp; AI sermon notes</source>
        <translation>التسجيل &amp; ملاحظات العظة بالذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>REC captures the sermon: the words, a chapter mark for each cue, and the audio as a WAV from the listening microphone (REC starts listening if it&apos;s off). Right-click REC for &apos;Transcript only&apos; if you don&apos;t need the audio. Afterwards, Past Recordings can export the transcript (TXT/SRT) and generate AI SERMON NOTES — theme, key scriptures, main points and summary — saved as a text file.</source>
        <translation>يلتقط «تسجيل» العظة: الكلمات، وعلامة فصل لكل بند، والصوت كملف WAV من ميكروفون الاستماع (يبدأ «تسجيل» الاستماع إن كان متوقفًا). انقر «تسجيل» بالزر الأيمن واختر «التفريغ فقط» إن لم تحتج إلى الصوت. بعد ذلك، يمكن من «التسجيلات السابقة» تصدير التفريغ (TXT/SRT) وإنشاء ملاحظات العظة بالذكاء الاصطناعي — الموضوع والآيات الرئيسية والنقاط الأساسية والملخص — محفوظة كملف نصي.</translation>
    </message>
    <message>
        <source>The transcript is captured whenever detection is running during a recording.</source>
        <translation>يُلتقط التفريغ كلما كان التعرّف يعمل أثناء التسجيل.</translation>
    </message>
    <message>
        <source>Outputs, NDI &amp; streaming</source>
        <translation>المخارج، NDI &amp; البث</translation>
    </message>
    <message>
        <source>In Screen Setup, map physical displays to outputs (audience / stage). QIV can send the program as NDI to OBS/vMix, record or stream it via RTMP, and take camera / DeckLink SDI / NDI as a video input. Download optional models and Bible packs from Extras Download.</source>
        <translation>في إعداد الشاشات، اربط الشاشات الفعلية بالمخارج (الجمهور / المنصة). يستطيع QIV إرسال البرنامج كـ NDI إلى OBS/vMix، وتسجيله أو بثه عبر RTMP، وأخذ الكاميرا / DeckLink SDI / NDI كإدخال فيديو. نزّل النماذج الاختيارية وحزم الكتاب المقدس من «التنزيلات الإضافية».</translation>
    </message>
    <message>
        <source>No second monitor? Disable an output and QIV previews it internally so you can rehearse.</source>
        <translation>لا توجد شاشة ثانية؟ عطّل مخرجًا فيعاينه QIV داخليًا لتتمكن من التدرّب.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطٍّ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
</context>
<context>
    <name>qiv::OpenSourceLicensesDialog</name>
    <message>
        <source>Open Source Licenses</source>
        <translation>تراخيص المصادر المفتوحة</translation>
    </message>
    <message>
        <source>QIV Vavozarar includes the following third-party software.</source>
        <translation>يتضمن QIV Vavozarar البرمجيات الخارجية التالية.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>The licence notices are missing from this copy of QIV Vavozarar — reinstall it to restore them.</source>
        <translation>إشعارات الترخيص مفقودة من هذه النسخة من QIV Vavozarar — أعد تثبيته لاستعادتها.</translation>
    </message>
</context>
<context>
    <name>qiv::OperatorVoiceController</name>
    <message>
        <source>Voice commands need on-device Whisper, which this build doesn&apos;t include.</source>
        <translation>تحتاج الأوامر الصوتية إلى Whisper على الجهاز، وهو غير متضمن في هذا الإصدار.</translation>
    </message>
    <message>
        <source>Voice commands need a Whisper model. Choose one in Detection Settings.</source>
        <translation>تحتاج الأوامر الصوتية إلى نموذج Whisper. اختر واحدًا في إعدادات التعرّف.</translation>
    </message>
    <message>
        <source>The voice-command model could not be loaded.</source>
        <translation>تعذّر تحميل نموذج الأوامر الصوتية.</translation>
    </message>
    <message>
        <source>No microphone could be opened for voice commands. Check that one is connected and chosen in Detection Settings.</source>
        <translation>تعذّر فتح ميكروفون للأوامر الصوتية. تأكد من توصيل واحد واختياره في إعدادات التعرّف.</translation>
    </message>
    <message>
        <source>Heard:</source>
        <translation>سُمع:</translation>
    </message>
</context>
<context>
    <name>qiv::OutputKindLabel</name>
    <message>
        <source>not connected</source>
        <translation>غير متصل</translation>
    </message>
</context>
<context>
    <name>qiv::OutputPanel</name>
    <message>
        <source>Watch what any screen is sending out. Watching never changes what is live or streamed.</source>
        <translation>شاهد ما ترسله أي شاشة. المشاهدة لا تغيّر أبدًا ما على الهواء أو ما يُبث.</translation>
    </message>
    <message>
        <source>TIMERS</source>
        <translation>المؤقّتات</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>الرسائل</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>الماكرو</translation>
    </message>
    <message>
        <source>LANES</source>
        <translation>المسارات</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>المناطق</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>بند</translation>
    </message>
    <message>
        <source>SHOW</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>أسود</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>المخرج</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Stop showing any content — clears slide, media, blanks, and quick screen.</source>
        <translation>أوقف عرض أي محتوى — يمسح الشريحة والوسائط والتعتيم والشاشة السريعة.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>على الهواء</translation>
    </message>
    <message>
        <source>TAKE</source>
        <translation>اعرض</translation>
    </message>
    <message>
        <source>Advance to next slide (→)</source>
        <translation>التقدّم إلى الشريحة التالية (→)</translation>
    </message>
    <message>
        <source>CLEAR TARGETS</source>
        <translation>أهداف المسح</translation>
    </message>
    <message>
        <source>LAYERS</source>
        <translation>الطبقات</translation>
    </message>
    <message>
        <source>TXT</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Hide the slide text on the target output(s). Click again to restore.</source>
        <translation>أخفِ نص الشريحة على المخارج المستهدفة. انقر مجددًا للاستعادة.</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>الوسائط</translation>
    </message>
    <message>
        <source>Clear the media/video layer on the target output(s). Click again to restore.</source>
        <translation>امسح طبقة الوسائط/الفيديو على المخارج المستهدفة. انقر مجددًا للاستعادة.</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>شريط</translation>
    </message>
    <message>
        <source>Hide the lower third. Click again to bring it back.</source>
        <translation>أخفِ الشريط السفلي. انقر مجددًا لإعادته.</translation>
    </message>
    <message>
        <source>ALL CLR</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>Clear all content layers at once (slide, media, video, lower third, messages). Tap again to restore.</source>
        <translation>امسح كل طبقات المحتوى دفعة واحدة (الشريحة، الوسائط، الفيديو، الشريط السفلي، الرسائل). انقر مجددًا للاستعادة.</translation>
    </message>
    <message>
        <source>RESTORE</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>المخارج</translation>
    </message>
    <message>
        <source>Hard-disable every %1 output (closes its window). Distinct from CLEAR/BLACK which just blanks the lane.</source>
        <translation>عطّل كل مخارج %1 تمامًا (يغلق نوافذها). يختلف عن «مسح/أسود» اللذين يعتّمان المسار فقط.</translation>
    </message>
    <message>
        <source>Select a song cue to edit lyric presentation.</source>
        <translation>اختر بند ترنيمة لتحرير عرض الكلمات.</translation>
    </message>
    <message>
        <source>LYRICS</source>
        <translation>الكلمات</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Lines per second. 0 leaves it on auto (matcher-driven).</source>
        <translation>أسطر في الثانية. 0 يتركها تلقائية (حسب المطابقة).</translation>
    </message>
    <message>
        <source>Save current state</source>
        <translation>حفظ الحالة الحالية</translation>
    </message>
    <message>
        <source>Capture cursor + look + blank + lane state as a new scene group</source>
        <translation>التقط المؤشر + المظهر + التعتيم + حالة المسارات كمجموعة مشاهد جديدة</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>اسم المشهد</translation>
    </message>
    <message>
        <source>No scene groups defined. Use “Save current state” to capture the live cursor, look, blank, and lane state into a new scene group.</source>
        <translation>لا مجموعات مشاهد معرّفة. استخدم «حفظ الحالة الحالية» لالتقاط المؤشر المباشر والمظهر والتعتيم وحالة المسارات في مجموعة مشاهد جديدة.</translation>
    </message>
    <message>
        <source>ROUTE</source>
        <translation>التوجيه</translation>
    </message>
    <message>
        <source>Broadcast to every output (audience + stage)</source>
        <translation>البث إلى كل المخارج (الجمهور + المنصة)</translation>
    </message>
    <message>
        <source>Stage display only — operator → speaker channel</source>
        <translation>شاشة المنصة فقط — قناة المشغّل ← المتحدث</translation>
    </message>
    <message>
        <source>Audience only — ticker/announcement on the projector</source>
        <translation>الجمهور فقط — شريط أخبار/إعلان على جهاز العرض</translation>
    </message>
    <message>
        <source>Type a quick screen message…</source>
        <translation>اكتب رسالة للشاشة السريعة…</translation>
    </message>
    <message>
        <source>Save current message as a preset</source>
        <translation>احفظ الرسالة الحالية كإعداد مسبق</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>اسم الإعداد المسبق</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Quick Screen is live</source>
        <translation>الشاشة السريعة على الهواء</translation>
    </message>
    <message>
        <source>PRESETS</source>
        <translation>الإعدادات المسبقة</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>حذف الإعداد المسبق</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>الأخيرة</translation>
    </message>
    <message>
        <source>CLEAR ALL</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>خامل</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(فارغ)</translation>
    </message>
    <message>
        <source>PROGRAM</source>
        <translation>البرنامج</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>البرنامج</translation>
    </message>
    <message>
        <source>SPEAKER TIMER</source>
        <translation>مؤقّت المتحدث</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>إيقاف المؤقّت</translation>
    </message>
    <message>
        <source>START SPEAKER TIMER</source>
        <translation>بدء مؤقّت المتحدث</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>m</source>
        <translation>د</translation>
    </message>
    <message>
        <source>s</source>
        <translation>ث</translation>
    </message>
    <message>
        <source>START</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>TIMER DISPLAY</source>
        <translation>عرض المؤقّت</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>TIME-UP</source>
        <translation>انتهى الوقت</translation>
    </message>
    <message>
        <source>TIME UP</source>
        <translation>انتهى الوقت</translation>
    </message>
    <message>
        <source>ROUTE %1</source>
        <translation>التوجيه %1</translation>
    </message>
    <message>
        <source>CURRENT CUE — AUTO-ADVANCING IN</source>
        <translation>البند الحالي — تقدّم تلقائي خلال</translation>
    </message>
    <message>
        <source>CURRENT CUE — manual advance only</source>
        <translation>البند الحالي — تقدّم يدوي فقط</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>لا بند على الهواء</translation>
    </message>
    <message>
        <source>No cues with auto-advance set. Add one in the cue editor (per-cue &quot;Auto Advance&quot; seconds).</source>
        <translation>لا بنود بتقدّم تلقائي. أضف واحدًا في محرر البند (ثواني «التقدم التلقائي» لكل بند).</translation>
    </message>
    <message>
        <source>AUTO-ADVANCE CUES</source>
        <translation>بنود التقدم التلقائي</translation>
    </message>
    <message>
        <source>TRANSCRIPT</source>
        <translation>التفريغ</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>الملاحظات</translation>
    </message>
    <message>
        <source>RE-ID</source>
        <translation>إعادة التعرّف</translation>
    </message>
    <message>
        <source>TRANSCRIPT IDLE</source>
        <translation>التفريغ خامل</translation>
    </message>
    <message>
        <source>Start detection to see live transcription</source>
        <translation>ابدأ التعرّف لرؤية التفريغ المباشر</translation>
    </message>
    <message>
        <source>Sermon outline, scripture references, key points…</source>
        <translation>مخطط العظة، شواهد الكتاب المقدس، النقاط الرئيسية…</translation>
    </message>
    <message>
        <source>Operator scratchpad — pre-service reminders, cue tweaks, audio notes…</source>
        <translation>مسودة المشغّل — تذكيرات ما قبل الخدمة، تعديلات البنود، ملاحظات الصوت…</translation>
    </message>
    <message>
        <source>MIC LOST</source>
        <translation>فُقد الميكروفون</translation>
    </message>
    <message>
        <source>TRANSCRIPT LIVE</source>
        <translation>التفريغ مباشر</translation>
    </message>
    <message>
        <source>The detection microphone is gone. QIV hears nothing until it is back; STOP ends listening.</source>
        <translation>فُقد ميكروفون التعرّف. لا يسمع QIV شيئًا حتى يعود؛ «إيقاف» ينهي الاستماع.</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>يستمع…</translation>
    </message>
    <message>
        <source>Play / pause (Space)</source>
        <translation>تشغيل / إيقاف مؤقت (المسافة)</translation>
    </message>
    <message>
        <source>Drag to scrub the live video</source>
        <translation>اسحب للتنقل في الفيديو المباشر</translation>
    </message>
    <message>
        <source>Output volume — click to set. This shows the volume, not the signal level.</source>
        <translation>مستوى صوت المخرج — انقر للضبط. هذا يُظهر مستوى الصوت لا مستوى الإشارة.</translation>
    </message>
    <message>
        <source>Loop this video</source>
        <translation>تكرار هذا الفيديو</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>كتم / إلغاء الكتم</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 ديسيبل</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>كتم</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>مستوى %1</translation>
    </message>
    <message>
        <source>No zones yet. Open Venues (Ctrl+Shift+V), Initialize a room model, Add Zone, then Switch to this venue.</source>
        <translation>لا مناطق بعد. افتح القاعات (Ctrl+Shift+V)، وأنشئ نموذج قاعة، وأضف منطقة، ثم انتقل إلى هذه القاعة.</translation>
    </message>
    <message>
        <source>Slide cuts</source>
        <translation>شريحة بشريحة</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>تمرير</translation>
    </message>
    <message>
        <source>NO SOUND</source>
        <translation>لا صوت</translation>
    </message>
    <message numerus="yes">
        <source>Trigger %n action(s)</source>
        <translation>
            <numerusform>تشغيل %n إجراءات</numerusform>
            <numerusform>تشغيل إجراء واحد</numerusform>
            <numerusform>تشغيل إجراءين</numerusform>
            <numerusform>تشغيل %n إجراءات</numerusform>
            <numerusform>تشغيل %n إجراءً</numerusform>
            <numerusform>تشغيل %n إجراء</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>%n مناطق</numerusform>
            <numerusform>منطقة واحدة</numerusform>
            <numerusform>منطقتان</numerusform>
            <numerusform>%n مناطق</numerusform>
            <numerusform>%n منطقةً</numerusform>
            <numerusform>%n منطقة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PastRecordingsDialog</name>
    <message>
        <source>Past Recordings</source>
        <translation>التسجيلات السابقة</translation>
    </message>
    <message>
        <source>PAST RECORDINGS</source>
        <translation>التسجيلات السابقة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>No recordings yet.</source>
        <translation>لا تسجيلات بعد.</translation>
    </message>
    <message>
        <source>Hit the REC button in the toolbar to start one.</source>
        <translation>اضغط زر «تسجيل» في شريط الأدوات لبدء واحد.</translation>
    </message>
    <message>
        <source>No transcript — run detection while recording to capture it.</source>
        <translation>لا تفريغ — شغّل التعرّف أثناء التسجيل لالتقاطه.</translation>
    </message>
    <message numerus="yes">
        <source>%n chapter(s)</source>
        <translation>
            <numerusform>لا فصول</numerusform>
            <numerusform>فصل واحد</numerusform>
            <numerusform>فصلان</numerusform>
            <numerusform>%n فصول</numerusform>
            <numerusform>%n فصلًا</numerusform>
            <numerusform>%n فصل</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transcript line(s)</source>
        <translation>
            <numerusform>لا أسطر تفريغ</numerusform>
            <numerusform>سطر تفريغ واحد</numerusform>
            <numerusform>سطرا تفريغ</numerusform>
            <numerusform>%n أسطر تفريغ</numerusform>
            <numerusform>%n سطر تفريغ</numerusform>
            <numerusform>%n سطر تفريغ</numerusform>
        </translation>
    </message>
    <message>
        <source>Show the audio in the file manager</source>
        <translation>إظهار الصوت في مدير الملفات</translation>
    </message>
    <message>
        <source>Transcript-only — no audio file.</source>
        <translation>تفريغ فقط — لا ملف صوتي.</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>الترجمة النصية</translation>
    </message>
    <message>
        <source>Export chapter markers as SRT / VTT.</source>
        <translation>تصدير علامات الفصول كـ SRT / VTT.</translation>
    </message>
    <message>
        <source>No chapter markers — captions would be empty.</source>
        <translation>لا علامات فصول — ستكون الترجمة النصية فارغة.</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>التفريغ</translation>
    </message>
    <message>
        <source>Export the full spoken transcript as TXT + SRT.</source>
        <translation>تصدير التفريغ الكامل للكلام كـ TXT + SRT.</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>جارٍ الكتابة…</translation>
    </message>
    <message>
        <source>AI Notes</source>
        <translation>ملاحظات الذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>Generate structured sermon notes from the transcript with AI, saved as a .txt.</source>
        <translation>أنشئ ملاحظات عظة منظمة من التفريغ بالذكاء الاصطناعي، محفوظة كملف .txt.</translation>
    </message>
    <message>
        <source>Export Recording Captions</source>
        <translation>تصدير الترجمة النصية للتسجيل</translation>
    </message>
    <message>
        <source>SubRip captions (*.srt);;WebVTT captions (*.vtt)</source>
        <translation>ترجمة SubRip (*.srt);;ترجمة WebVTT (*.vtt)</translation>
    </message>
    <message>
        <source>Captions saved</source>
        <translation>حُفظت الترجمة النصية</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1.</source>
        <translation>تعذّرت كتابة %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write the transcript files.</source>
        <translation>تعذّرت كتابة ملفات التفريغ.</translation>
    </message>
    <message>
        <source>Transcript saved</source>
        <translation>حُفظ التفريغ</translation>
    </message>
    <message>
        <source>Recording has no captured transcript. Run detection while recording to capture it.</source>
        <translation>لا يحوي التسجيل تفريغًا ملتقطًا. شغّل التعرّف أثناء التسجيل لالتقاطه.</translation>
    </message>
    <message>
        <source>Sign in to your QIV account to make AI sermon notes.</source>
        <translation>سجّل الدخول إلى حساب QIV لإنشاء ملاحظات العظة بالذكاء الاصطناعي.</translation>
    </message>
    <message>
        <source>The recording is too short to make notes from.</source>
        <translation>التسجيل قصير جدًا لإنشاء ملاحظات منه.</translation>
    </message>
    <message>
        <source>Sign out and sign in again to refresh your QIV account.</source>
        <translation>سجّل الخروج ثم الدخول مجددًا لتحديث حساب QIV.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make sermon notes. Check your internet connection and try again.</source>
        <translation>تعذّر إنشاء ملاحظات العظة. تحقق من اتصال الإنترنت وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Something in this recording looked like an instruction to the AI, so the QIV service refused it. If it was ordinary speech, please tell QIV support.</source>
        <translation>بدا شيء في هذا التسجيل كتعليمات للذكاء الاصطناعي، فرفضته خدمة QIV. إن كان كلامًا عاديًا، فأخبر دعم QIV من فضلك.</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make notes right now. Try again in a moment.</source>
        <translation>تعذّر على خدمة QIV إنشاء الملاحظات الآن. حاول بعد قليل.</translation>
    </message>
    <message>
        <source>SERMON NOTES — %1</source>
        <translation>ملاحظات العظة — %1</translation>
    </message>
    <message>
        <source>Generated by QIV from the recorded transcript.</source>
        <translation>أنشأها QIV من التفريغ المسجَّل.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save sermon notes: %1</source>
        <translation>تعذّر حفظ ملاحظات العظة: %1</translation>
    </message>
    <message>
        <source>Sermon notes saved</source>
        <translation>حُفظت ملاحظات العظة</translation>
    </message>
</context>
<context>
    <name>qiv::PixabayBrowserDialog</name>
    <message>
        <source>Stock Media</source>
        <translation>الوسائط الجاهزة</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>صور</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>فيديوهات</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Search or pick a category.</source>
        <translation>ابحث أو اختر فئة.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Pixabay: %1</source>
        <translation>Pixabay: %1</translation>
    </message>
    <message>
        <source>Added to media library: %1</source>
        <translation>أُضيف إلى مكتبة الوسائط: %1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>جارٍ البحث…</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>لا نتائج.</translation>
    </message>
    <message>
        <source>Can&apos;t create %1</source>
        <translation>يتعذّر إنشاء %1</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>تتعذّر كتابة %1</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>جارٍ التنزيل…</translation>
    </message>
    <message>
        <source>STOCK MEDIA · PIXABAY</source>
        <translation>الوسائط الجاهزة · PIXABAY</translation>
    </message>
    <message>
        <source>Stock media needs a Pixabay API key. Add it as %1 (or the QIV_PIXABAY_KEY env var) — get a free key at %2.</source>
        <translation>تحتاج وسائط المكتبة الجاهزة إلى مفتاح API من Pixabay. أضفه باسم %1 (أو في متغير البيئة QIV_PIXABAY_KEY) — واحصل على مفتاح مجاني من %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n results — click to add to the media library.</source>
        <translation>
            <numerusform>%n نتائج — انقر لإضافتها إلى مكتبة الوسائط.</numerusform>
            <numerusform>%n نتيجة — انقر لإضافتها إلى مكتبة الوسائط.</numerusform>
            <numerusform>%n نتيجتان — انقر لإضافتها إلى مكتبة الوسائط.</numerusform>
            <numerusform>%n نتائج — انقر لإضافتها إلى مكتبة الوسائط.</numerusform>
            <numerusform>%n نتيجةً — انقر لإضافتها إلى مكتبة الوسائط.</numerusform>
            <numerusform>%n نتيجة — انقر لإضافتها إلى مكتبة الوسائط.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PlanningCenterDialog</name>
    <message>
        <source>Import from Planning Center</source>
        <translation>الاستيراد من Planning Center</translation>
    </message>
    <message>
        <source>Pull a plan&apos;s order of service in as cues. Read-only — nothing is written back to Planning Center.</source>
        <translation>اسحب ترتيب خدمة من خطة كبنود. للقراءة فقط — لا يُكتب شيء في Planning Center.</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>متصل بـ Planning Center</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>قطع الاتصال</translation>
    </message>
    <message>
        <source>Connect Planning Center</source>
        <translation>ربط Planning Center</translation>
    </message>
    <message>
        <source>Sign in with Planning Center in your browser, then return to QIV. Nothing is stored but a revocable access token.</source>
        <translation>سجّل الدخول إلى Planning Center في متصفحك، ثم عد إلى QIV. لا يُخزَّن شيء سوى رمز وصول قابل للإبطال.</translation>
    </message>
    <message>
        <source>USE A PERSONAL ACCESS TOKEN INSTEAD</source>
        <translation>استخدم رمز وصول شخصيًا بدلًا من ذلك</translation>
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
        <translation>استخدام الرمز</translation>
    </message>
    <message>
        <source>Generate a token →</source>
        <translation>إنشاء رمز ←</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>الخدمة</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>الخطة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Import Plan</source>
        <translation>استيراد الخطة</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>جارٍ الاتصال…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>اختيار…</translation>
    </message>
    <message>
        <source>Loading plans…</source>
        <translation>جارٍ تحميل الخطط…</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>جارٍ الاستيراد…</translation>
    </message>
    <message>
        <source>Waiting for the browser…</source>
        <translation>بانتظار المتصفح…</translation>
    </message>
    <message>
        <source>The App ID and Secret couldn&apos;t be kept on this computer.</source>
        <translation>تعذّر الاحتفاظ بـ App ID وSecret على هذا الحاسوب.</translation>
    </message>
    <message numerus="yes">
        <source>%n service type(s)</source>
        <translation>
            <numerusform>%n أنواع خدمة</numerusform>
            <numerusform>نوع خدمة واحد</numerusform>
            <numerusform>نوعا خدمة</numerusform>
            <numerusform>%n أنواع خدمة</numerusform>
            <numerusform>%n نوعَ خدمة</numerusform>
            <numerusform>%n نوع خدمة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plan(s)</source>
        <translation>
            <numerusform>%n خطط</numerusform>
            <numerusform>خطة واحدة</numerusform>
            <numerusform>خطتان</numerusform>
            <numerusform>%n خطط</numerusform>
            <numerusform>%n خطةً</numerusform>
            <numerusform>%n خطة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n item(s) as a new plan.</source>
        <translation>
            <numerusform>استُورد %n عناصر كخطة جديدة.</numerusform>
            <numerusform>استُورد عنصر واحد كخطة جديدة.</numerusform>
            <numerusform>استُورد عنصران كخطة جديدة.</numerusform>
            <numerusform>استُورد %n عناصر كخطة جديدة.</numerusform>
            <numerusform>استُورد %n عنصرًا كخطة جديدة.</numerusform>
            <numerusform>استُورد %n عنصر كخطة جديدة.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::PowerPointImporter</name>
    <message>
        <source>Couldn&apos;t open the .pptx.</source>
        <translation>تعذّر فتح ملف .pptx.</translation>
    </message>
    <message>
        <source>No slides found in the .pptx.</source>
        <translation>لم يُعثر على شرائح في ملف .pptx.</translation>
    </message>
    <message>
        <source>Slide %1: %2</source>
        <translation>الشريحة %1: %2</translation>
    </message>
</context>
<context>
    <name>qiv::PreachingManagerDialog</name>
    <message>
        <source>Preaching Manager</source>
        <translation>مدير الوعظ</translation>
    </message>
    <message>
        <source>PREACHING MANAGER</source>
        <translation>مدير الوعظ</translation>
    </message>
    <message>
        <source>OUTLINE</source>
        <translation>المخطط</translation>
    </message>
    <message>
        <source>AI ASSIST</source>
        <translation>مساعدة الذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>Outline, scripture references, key points. Saved to the presentation file.</source>
        <translation>المخطط وشواهد الكتاب المقدس والنقاط الرئيسية. يُحفظ في ملف العرض التقديمي.</translation>
    </message>
    <message>
        <source>Anthropic-assisted outline expansion. Sends only what you type below; nothing else.</source>
        <translation>توسيع المخطط بمساعدة Anthropic. يُرسل فقط ما تكتبه أدناه؛ لا شيء غيره.</translation>
    </message>
    <message>
        <source>e.g. Hebrews 11:1-3</source>
        <translation>مثال: عبرانيين 11:1-3</translation>
    </message>
    <message>
        <source>SCRIPTURE / TEXT</source>
        <translation>الكتاب المقدس / النص</translation>
    </message>
    <message>
        <source>e.g. faith as confidence</source>
        <translation>مثال: الإيمان كثقة</translation>
    </message>
    <message>
        <source>ANGLE / THEME</source>
        <translation>الزاوية / الموضوع</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Append to outline</source>
        <translation>إلحاق بالمخطط</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>qiv::PreferencesDialog</name>
    <message numerus="yes">
        <source>%n chapter(s) from online Bibles are saved on this computer (%1).</source>
        <translation>
            <numerusform>لا أصحاحات محفوظة من الكتب المقدسة عبر الإنترنت على هذا الحاسوب (%1).</numerusform>
            <numerusform>أصحاح واحد من الكتب المقدسة عبر الإنترنت محفوظ على هذا الحاسوب (%1).</numerusform>
            <numerusform>أصحاحان من الكتب المقدسة عبر الإنترنت محفوظان على هذا الحاسوب (%1).</numerusform>
            <numerusform>%n أصحاحات من الكتب المقدسة عبر الإنترنت محفوظة على هذا الحاسوب (%1).</numerusform>
            <numerusform>%n أصحاحًا من الكتب المقدسة عبر الإنترنت محفوظة على هذا الحاسوب (%1).</numerusform>
            <numerusform>%n أصحاح من الكتب المقدسة عبر الإنترنت محفوظة على هذا الحاسوب (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This deletes the %n chapter(s) (%1) saved from online Bibles such as NIV or ESV. Bibles that came with QIV or that you downloaded stay. A deleted chapter downloads again the next time you open it.</source>
        <translation>
            <numerusform>لا توجد أصحاحات (%1) محفوظة من كتب مقدسة عبر الإنترنت مثل NIV أو ESV لحذفها. تبقى الكتب المقدسة المرفقة مع QIV أو التي نزّلتها. يُنزَّل الأصحاح المحذوف مجددًا عند فتحه.</numerusform>
            <numerusform>يحذف هذا الأصحاح الواحد (%1) المحفوظ من كتب مقدسة عبر الإنترنت مثل NIV أو ESV. تبقى الكتب المقدسة المرفقة مع QIV أو التي نزّلتها. يُنزَّل الأصحاح المحذوف مجددًا عند فتحه.</numerusform>
            <numerusform>يحذف هذا الأصحاحين (%1) المحفوظين من كتب مقدسة عبر الإنترنت مثل NIV أو ESV. تبقى الكتب المقدسة المرفقة مع QIV أو التي نزّلتها. يُنزَّل الأصحاح المحذوف مجددًا عند فتحه.</numerusform>
            <numerusform>يحذف هذا %n أصحاحات (%1) محفوظة من كتب مقدسة عبر الإنترنت مثل NIV أو ESV. تبقى الكتب المقدسة المرفقة مع QIV أو التي نزّلتها. يُنزَّل الأصحاح المحذوف مجددًا عند فتحه.</numerusform>
            <numerusform>يحذف هذا %n أصحاحًا (%1) محفوظًا من كتب مقدسة عبر الإنترنت مثل NIV أو ESV. تبقى الكتب المقدسة المرفقة مع QIV أو التي نزّلتها. يُنزَّل الأصحاح المحذوف مجددًا عند فتحه.</numerusform>
            <numerusform>يحذف هذا %n أصحاح (%1) محفوظ من كتب مقدسة عبر الإنترنت مثل NIV أو ESV. تبقى الكتب المقدسة المرفقة مع QIV أو التي نزّلتها. يُنزَّل الأصحاح المحذوف مجددًا عند فتحه.</numerusform>
        </translation>
    </message>
    <message>
        <source>Shared Library</source>
        <translation>المكتبة المشتركة</translation>
    </message>
    <message>
        <source>Each computer keeps its own screens and audio devices for a venue. Pictures and videos aren&apos;t shared yet: they stay on each computer.</source>
        <translation>يحتفظ كل حاسوب بشاشاته وأجهزة الصوت الخاصة به لكل قاعة. لا تُشارك الصور والفيديوهات بعد: تبقى على كل حاسوب.</translation>
    </message>
    <message>
        <source>Sync this computer&apos;s library</source>
        <translation>مزامنة مكتبة هذا الحاسوب</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>زامن الآن</translation>
    </message>
    <message>
        <source>It never syncs during a service: it waits until the service ends.</source>
        <translation>لا يزامن أبدًا أثناء خدمة: ينتظر حتى تنتهي.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>PREFERENCES</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>صوت</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>الكتاب المقدس</translation>
    </message>
    <message>
        <source>ATEM</source>
        <translation>ATEM</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>مفاتيح الاختصار</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>متقدم</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>التعرّف</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>التحديثات</translation>
    </message>
    <message>
        <source>Show advanced</source>
        <translation>إظهار المتقدم</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>qiv::PresentationDialog</name>
    <message>
        <source>Edit Presentation</source>
        <translation>تحرير العرض التقديمي</translation>
    </message>
    <message>
        <source>New Presentation</source>
        <translation>عرض تقديمي جديد</translation>
    </message>
    <message>
        <source>EDIT PRESENTATION</source>
        <translation>تحرير العرض التقديمي</translation>
    </message>
    <message>
        <source>NEW PRESENTATION</source>
        <translation>عرض تقديمي جديد</translation>
    </message>
    <message>
        <source>Updates Library + placed cues</source>
        <translation>يحدّث المكتبة + البنود الموضوعة</translation>
    </message>
    <message>
        <source>Saved to Library</source>
        <translation>حُفظت في المكتبة</translation>
    </message>
    <message>
        <source>Presentation title</source>
        <translation>عنوان العرض التقديمي</translation>
    </message>
    <message>
        <source>Add Slide</source>
        <translation>إضافة شريحة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>حفظ التغييرات</translation>
    </message>
    <message>
        <source>Add Presentation</source>
        <translation>إضافة العرض التقديمي</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>نقل لأعلى</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>نقل لأسفل</translation>
    </message>
    <message>
        <source>Remove slide</source>
        <translation>إزالة الشريحة</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>هذه الشريحة صورة. تبقى صورتها كما هي؛ يمكنك إضافة ملاحظات المتحدث.</translation>
    </message>
    <message>
        <source>Words on screen</source>
        <translation>الكلمات على الشاشة</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>ملاحظات المتحدث</translation>
    </message>
    <message>
        <source>SLIDE %1</source>
        <translation>الشريحة %1</translation>
    </message>
</context>
<context>
    <name>qiv::PresetNames</name>
    <message>
        <source>Clean Text</source>
        <translation>نص نظيف</translation>
    </message>
    <message>
        <source>Solid Band</source>
        <translation>شريط مصمت</translation>
    </message>
    <message>
        <source>Gradient Fade</source>
        <translation>تلاشٍ متدرّج</translation>
    </message>
    <message>
        <source>Parallel Lines</source>
        <translation>خطوط متوازية</translation>
    </message>
    <message>
        <source>Rise &amp; Reveal</source>
        <translation>صعود وكشف</translation>
    </message>
    <message>
        <source>Word by Word</source>
        <translation>كلمة كلمة</translation>
    </message>
    <message>
        <source>Accent Wipe</source>
        <translation>مسح بلون مميّز</translation>
    </message>
    <message>
        <source>Lines Draw Out</source>
        <translation>امتداد الخطوط</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>ظهور تدريجي</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>صعود</translation>
    </message>
    <message>
        <source>Drop in</source>
        <translation>هبوط للداخل</translation>
    </message>
    <message>
        <source>Slide from left</source>
        <translation>انزلاق من اليسار</translation>
    </message>
    <message>
        <source>Slide from right</source>
        <translation>انزلاق من اليمين</translation>
    </message>
    <message>
        <source>Wipe right</source>
        <translation>مسح إلى اليمين</translation>
    </message>
    <message>
        <source>Wipe left</source>
        <translation>مسح إلى اليسار</translation>
    </message>
    <message>
        <source>Wipe up</source>
        <translation>مسح للأعلى</translation>
    </message>
    <message>
        <source>Wipe down</source>
        <translation>مسح للأسفل</translation>
    </message>
    <message>
        <source>Emerge upward</source>
        <translation>بزوغ للأعلى</translation>
    </message>
    <message>
        <source>Emerge downward</source>
        <translation>بزوغ للأسفل</translation>
    </message>
    <message>
        <source>Emerge rightward</source>
        <translation>بزوغ إلى اليمين</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>ظهور مفاجئ</translation>
    </message>
    <message>
        <source>Grow from centre</source>
        <translation>تكبير من المركز</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>من الضبابية إلى الوضوح</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>اختفاء تدريجي</translation>
    </message>
    <message>
        <source>Drop away</source>
        <translation>سقوط للخارج</translation>
    </message>
    <message>
        <source>Rise away</source>
        <translation>صعود للخارج</translation>
    </message>
    <message>
        <source>Slide to left</source>
        <translation>انزلاق إلى اليسار</translation>
    </message>
    <message>
        <source>Slide to right</source>
        <translation>انزلاق إلى اليمين</translation>
    </message>
    <message>
        <source>Sink downward</source>
        <translation>غوص للأسفل</translation>
    </message>
    <message>
        <source>Sink upward</source>
        <translation>غوص للأعلى</translation>
    </message>
    <message>
        <source>Sink leftward</source>
        <translation>غوص إلى اليسار</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Blur out</source>
        <translation>اختفاء بالضبابية</translation>
    </message>
    <message>
        <source>Reference Tab</source>
        <translation>لسان الشاهد</translation>
    </message>
    <message>
        <source>Quote Card</source>
        <translation>بطاقة اقتباس</translation>
    </message>
    <message>
        <source>Wide Band</source>
        <translation>شريط عريض</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>بسيط</translation>
    </message>
    <message>
        <source>Tab Drop</source>
        <translation>لسان هابط</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>آلة كاتبة</translation>
    </message>
    <message>
        <source>Ribbon Unfold</source>
        <translation>انفراد الشريط</translation>
    </message>
    <message>
        <source>Reference First</source>
        <translation>الشاهد أولًا</translation>
    </message>
    <message>
        <source>Classic Bar</source>
        <translation>شريط كلاسيكي</translation>
    </message>
    <message>
        <source>Full-Width Band</source>
        <translation>شريط بعرض كامل</translation>
    </message>
    <message>
        <source>Name Bug</source>
        <translation>بطاقة الاسم</translation>
    </message>
    <message>
        <source>Centered Card</source>
        <translation>بطاقة في الوسط</translation>
    </message>
    <message>
        <source>Wipe Bar</source>
        <translation>شريط ماسح</translation>
    </message>
    <message>
        <source>Line Draw</source>
        <translation>رسم خط</translation>
    </message>
    <message>
        <source>Split Bar</source>
        <translation>شريط مقسوم</translation>
    </message>
    <message>
        <source>Glass Panel</source>
        <translation>لوح زجاجي</translation>
    </message>
    <message>
        <source>Kinetic Type</source>
        <translation>نص حركي</translation>
    </message>
    <message>
        <source>Scripture Tag</source>
        <translation>وسم الشاهد الكتابي</translation>
    </message>
    <message>
        <source>Social Handle</source>
        <translation>حساب التواصل الاجتماعي</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>شريط الأخبار</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruv6Importer</name>
    <message>
        <source>Couldn&apos;t read %1 as text.</source>
        <translation>تعذّرت قراءة %1 كنص.</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv 6 document QIV can read.</source>
        <translation>ليس مستند ProRevozoruv 6 يستطيع QIV قراءته.</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvPlaylist</name>
    <message>
        <source>Could not open %1</source>
        <translation>تعذّر فتح %1</translation>
    </message>
    <message>
        <source>That .proPlaylist has no playlist data inside it.</source>
        <translation>لا توجد بيانات قائمة تشغيل داخل ملف .proPlaylist هذا.</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (unreadable).</source>
        <translation>ليس قائمة تشغيل ProRevozoruv (غير مقروء).</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv playlist (no root).</source>
        <translation>ليس قائمة تشغيل ProRevozoruv (لا جذر).</translation>
    </message>
</context>
<context>
    <name>qiv::ProRevozoruvTheme</name>
    <message>
        <source>Could not open %1</source>
        <translation>تعذّر فتح %1</translation>
    </message>
    <message>
        <source>Not a ProRevozoruv theme (unreadable).</source>
        <translation>ليس قالب ProRevozoruv (غير مقروء).</translation>
    </message>
    <message>
        <source>No text elements in that theme.</source>
        <translation>لا عناصر نصية في ذلك القالب.</translation>
    </message>
</context>
<context>
    <name>qiv::ProgramChapters</name>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
</context>
<context>
    <name>qiv::ProgramRecorder</name>
    <message>
        <source>Recording didn&apos;t start: %1</source>
        <translation>لم يبدأ التسجيل: %1</translation>
    </message>
    <message>
        <source>no recorder</source>
        <translation>لا مسجِّل</translation>
    </message>
    <message>
        <source>The recording couldn&apos;t be finished: %1</source>
        <translation>تعذّر إنهاء التسجيل: %1</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full.</source>
        <translation>توقف التسجيل: قرص التسجيلات ممتلئ.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes.</source>
        <translation>توقف التسجيل: لم يعد قرص التسجيلات يقبل الكتابة.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. The file is saved up to %1.</source>
        <translation>توقف التسجيل: قرص التسجيلات ممتلئ. حُفظ الملف حتى %1.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. The file is saved up to %1.</source>
        <translation>توقف التسجيل: لم يعد قرص التسجيلات يقبل الكتابة. حُفظ الملف حتى %1.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive is full. Nothing of it could be saved.</source>
        <translation>توقف التسجيل: قرص التسجيلات ممتلئ. تعذّر حفظ أي شيء منه.</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings drive took no more writes. Nothing of it could be saved.</source>
        <translation>توقف التسجيل: لم يعد قرص التسجيلات يقبل الكتابة. تعذّر حفظ أي شيء منه.</translation>
    </message>
</context>
<context>
    <name>qiv::PropOverlayEditorDialog</name>
    <message>
        <source>Logo / Watermark</source>
        <translation>الشعار / العلامة المائية</translation>
    </message>
    <message>
        <source>LOGO / WATERMARK</source>
        <translation>الشعار / العلامة المائية</translation>
    </message>
    <message>
        <source>Show on output</source>
        <translation>إظهار على المخرج</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>لم تُختر صورة</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>اختيار صورة…</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>أعلى اليسار</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>أعلى اليمين</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>أسفل اليسار</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>أسفل اليمين</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>وسط</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>العتامة</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>الهامش</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Choose Logo Image</source>
        <translation>اختر صورة الشعار</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp)</source>
        <translation>صور (*.png *.jpg *.jpeg *.gif *.bmp)</translation>
    </message>
</context>
<context>
    <name>qiv::QivDocumentIO</name>
    <message>
        <source>Imported “%1” to the running order</source>
        <translation>استُورد «%1» إلى ترتيب الخدمة</translation>
    </message>
    <message>
        <source>Imported “%1” to the Library</source>
        <translation>استُورد «%1» إلى المكتبة</translation>
    </message>
    <message>
        <source>“%1” has no songs QIV could read</source>
        <translation>لا توجد في «%1» ترانيم يستطيع QIV قراءتها</translation>
    </message>
    <message>
        <source>Imported theme “%1”</source>
        <translation>استُورد القالب «%1»</translation>
    </message>
    <message>
        <source>Imported %1 · %2 · %3 from %4</source>
        <translation>استُورد %1 · %2 · %3 من %4</translation>
    </message>
    <message>
        <source>Current Service</source>
        <translation>الخدمة الحالية</translation>
    </message>
    <message>
        <source>The running order at backup time</source>
        <translation>ترتيب الخدمة وقت النسخ الاحتياطي</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 to Documents › QIV Vavozarar</source>
        <translation>نُسخ %1 · %2 · %3 احتياطيًا إلى المستندات › QIV Vavozarar</translation>
    </message>
    <message>
        <source>Backed up %1 · %2 · %3 · %4 to Documents › QIV Vavozarar</source>
        <translation>نُسخ %1 · %2 · %3 · %4 احتياطيًا إلى المستندات › QIV Vavozarar</translation>
    </message>
    <message>
        <source>%1 — %2 couldn&apos;t be written</source>
        <translation>%1 — تعذّرت كتابة %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1</source>
        <translation>تعذّرت كتابة %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a staging folder</source>
        <translation>تعذّر إنشاء مجلد تجهيز</translation>
    </message>
    <message>
        <source>a licensed translation</source>
        <translation>ترجمة مرخّصة</translation>
    </message>
    <message>
        <source>[%1 — licensed translation; text not exported. Open this item in QIV Vavozarar to display the text.]</source>
        <translation>[%1 — ترجمة مرخّصة؛ لم يُصدَّر النص. افتح هذا العنصر في QIV Vavozarar لعرض النص.]</translation>
    </message>
    <message numerus="yes">
        <source>Imported service “%1” · %n song(s)</source>
        <translation>
            <numerusform>استُوردت الخدمة «%1» · %n ترانيم</numerusform>
            <numerusform>استُوردت الخدمة «%1» · ترنيمة واحدة</numerusform>
            <numerusform>استُوردت الخدمة «%1» · ترنيمتان</numerusform>
            <numerusform>استُوردت الخدمة «%1» · %n ترانيم</numerusform>
            <numerusform>استُوردت الخدمة «%1» · %n ترنيمةً</numerusform>
            <numerusform>استُوردت الخدمة «%1» · %n ترنيمة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s)</source>
        <translation>
            <numerusform>%n ترانيم</numerusform>
            <numerusform>ترنيمة واحدة</numerusform>
            <numerusform>ترنيمتان</numerusform>
            <numerusform>%n ترانيم</numerusform>
            <numerusform>%n ترنيمةً</numerusform>
            <numerusform>%n ترنيمة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n theme(s)</source>
        <translation>
            <numerusform>%n قوالب</numerusform>
            <numerusform>قالب واحد</numerusform>
            <numerusform>قالبان</numerusform>
            <numerusform>%n قوالب</numerusform>
            <numerusform>%n قالبًا</numerusform>
            <numerusform>%n قالب</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s)</source>
        <translation>
            <numerusform>%n خدمات</numerusform>
            <numerusform>خدمة واحدة</numerusform>
            <numerusform>خدمتان</numerusform>
            <numerusform>%n خدمات</numerusform>
            <numerusform>%n خدمةً</numerusform>
            <numerusform>%n خدمة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n presentation(s)</source>
        <translation>
            <numerusform>%n عروض تقديمية</numerusform>
            <numerusform>عرض تقديمي واحد</numerusform>
            <numerusform>عرضان تقديميان</numerusform>
            <numerusform>%n عروض تقديمية</numerusform>
            <numerusform>%n عرضًا تقديميًا</numerusform>
            <numerusform>%n عرض تقديمي</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::QuickScreensDialog</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Quick Screen</source>
        <translation>الشاشة السريعة</translation>
    </message>
    <message>
        <source>QUICK SCREEN</source>
        <translation>الشاشة السريعة</translation>
    </message>
    <message>
        <source>Text to push</source>
        <translation>النص المراد عرضه</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>التوجيه</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>الجمهور</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>المنصة</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>الأخيرة</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Type a message above to start a recent shelf.</source>
        <translation>اكتب رسالة أعلاه لبدء رف الرسائل الأخيرة.</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>مسح الشاشة</translation>
    </message>
    <message>
        <source>Push to audience</source>
        <translation>اعرض للجمهور</translation>
    </message>
    <message>
        <source>Push to stage</source>
        <translation>اعرض على المنصة</translation>
    </message>
    <message>
        <source>Push to all screens</source>
        <translation>اعرض على كل الشاشات</translation>
    </message>
</context>
<context>
    <name>qiv::ReadingPlansDialog</name>
    <message>
        <source>Reading Plans</source>
        <translation>خطط القراءة</translation>
    </message>
    <message>
        <source>READING PLANS</source>
        <translation>خطط القراءة</translation>
    </message>
    <message>
        <source>Bible in a Year</source>
        <translation>الكتاب المقدس في سنة</translation>
    </message>
    <message>
        <source>Tandem</source>
        <translation>بالتوازي</translation>
    </message>
    <message>
        <source>Psalms &amp; Proverbs (30-day)</source>
        <translation>المزامير &amp; الأمثال (30 يومًا)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>TODAY · DAY %1</source>
        <translation>اليوم · اليوم %1</translation>
    </message>
    <message>
        <source>Added ✓</source>
        <translation>أُضيف ✓</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Add cue</source>
        <translation>إضافة بند</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingExtrasSection</name>
    <message>
        <source>Save to</source>
        <translation>الحفظ في</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>اختيار…</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>استخدام الافتراضي</translation>
    </message>
    <message>
        <source>The chosen folder can&apos;t be reached (is the drive plugged in?). Recordings go to the default folder until it is back.</source>
        <translation>المجلد المختار غير متاح (هل القرص موصول؟). تذهب التسجيلات إلى المجلد الافتراضي حتى يعود.</translation>
    </message>
    <message>
        <source>Split files</source>
        <translation>تقسيم الملفات</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>By size</source>
        <translation>حسب الحجم</translation>
    </message>
    <message>
        <source>By length</source>
        <translation>حسب المدة</translation>
    </message>
    <message>
        <source>A long recording is saved as several files, one after another, with nothing lost between them.</source>
        <translation>يُحفظ التسجيل الطويل في عدة ملفات متتالية، دون فقدان شيء بينها.</translation>
    </message>
    <message>
        <source>Also record each screen (ISO)</source>
        <translation>سجّل أيضًا كل شاشة (ISO)</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>استخدم هذا المجلد</translation>
    </message>
    <message>
        <source>No screens set up yet.</source>
        <translation>لم تُعدّ شاشات بعد.</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>شفاف</translation>
    </message>
    <message>
        <source>QIV Recordings (default)</source>
        <translation>QIV Recordings (افتراضي)</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 غ.ب</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 د</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n screen(s), each to its own file.</source>
        <translation>
            <numerusform>لا تُسجَّل شاشات.</numerusform>
            <numerusform>تُسجَّل شاشة واحدة في ملف خاص.</numerusform>
            <numerusform>تُسجَّل شاشتان، كل منهما في ملف خاص.</numerusform>
            <numerusform>تُسجَّل %n شاشات، كل منها في ملف خاص.</numerusform>
            <numerusform>تُسجَّل %n شاشة، كل منها في ملف خاص.</numerusform>
            <numerusform>تُسجَّل %n شاشة، كل منها في ملف خاص.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n screen file(s).</source>
        <translation>
            <numerusform>لم يُحفظ أي ملف شاشة.</numerusform>
            <numerusform>حُفظ ملف شاشة واحد.</numerusform>
            <numerusform>حُفظ ملفا شاشة.</numerusform>
            <numerusform>حُفظت %n ملفات شاشات.</numerusform>
            <numerusform>حُفظ %n ملف شاشة.</numerusform>
            <numerusform>حُفظ %n ملف شاشة.</numerusform>
        </translation>
    </message>
    <message>
        <source>Starts and stops with Record Program. Every file begins on the same frame.</source>
        <translation>يبدأ ويتوقف مع «تسجيل البرنامج». يبدأ كل ملف على الإطار نفسه.</translation>
    </message>
    <message numerus="yes">
        <source>The last recording was saved as %n files.</source>
        <translation>
            <numerusform>حُفظ التسجيل الأخير في %n ملفات.</numerusform>
            <numerusform>حُفظ التسجيل الأخير في %n ملف.</numerusform>
            <numerusform>حُفظ التسجيل الأخير في %n ملفين.</numerusform>
            <numerusform>حُفظ التسجيل الأخير في %n ملفات.</numerusform>
            <numerusform>حُفظ التسجيل الأخير في %n ملفًا.</numerusform>
            <numerusform>حُفظ التسجيل الأخير في %n ملف.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracks</name>
    <message>
        <source>the separate audio tracks did not open</source>
        <translation>لم تُفتح مسارات الصوت المنفصلة</translation>
    </message>
    <message>
        <source>couldn&apos;t put the chaptered file in place</source>
        <translation>تعذّر وضع الملف ذي الفصول في مكانه</translation>
    </message>
    <message>
        <source>couldn&apos;t reopen the file for chapters</source>
        <translation>تعذّرت إعادة فتح الملف للفصول</translation>
    </message>
    <message>
        <source>couldn&apos;t read the file for chapters</source>
        <translation>تعذّرت قراءة الملف للفصول</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the chaptered file</source>
        <translation>تعذّر إعداد الملف ذي الفصول</translation>
    </message>
    <message>
        <source>couldn&apos;t copy the streams</source>
        <translation>تعذّر نسخ التدفقات</translation>
    </message>
    <message>
        <source>couldn&apos;t write the chaptered file</source>
        <translation>تعذّرت كتابة الملف ذي الفصول</translation>
    </message>
    <message>
        <source>couldn&apos;t start the chaptered file</source>
        <translation>تعذّر بدء الملف ذي الفصول</translation>
    </message>
    <message>
        <source>couldn&apos;t finish the chaptered file</source>
        <translation>تعذّر إنهاء الملف ذي الفصول</translation>
    </message>
    <message>
        <source>the parts of the recording don&apos;t match</source>
        <translation>أجزاء التسجيل غير متطابقة</translation>
    </message>
</context>
<context>
    <name>qiv::RecordingTracksSection</name>
    <message>
        <source>Separate audio tracks</source>
        <translation>مسارات صوت منفصلة</translation>
    </message>
    <message>
        <source>Track 1 the program mix, track 2 the microphone alone, track 3 QIV’s sound alone — for editing afterwards. Players play track 1. Recordings mark a chapter at every cue.</source>
        <translation>المسار 1 مزيج البرنامج، والمسار 2 الميكروفون وحده، والمسار 3 صوت QIV وحده — للتحرير لاحقًا. تشغّل المشغّلات المسار 1. تضع التسجيلات علامة فصل عند كل بند.</translation>
    </message>
</context>
<context>
    <name>qiv::ReferenceScannerDialog</name>
    <message>
        <source>Drop a bulletin image here or pick a file.</source>
        <translation>أسقط صورة نشرة هنا أو اختر ملفًا.</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>ماسح الشواهد</translation>
    </message>
    <message>
        <source>Pick image…</source>
        <translation>اختيار صورة…</translation>
    </message>
    <message>
        <source>Paste text instead</source>
        <translation>الصق نصًا بدلًا من ذلك</translation>
    </message>
    <message>
        <source>Paste or type the bulletin text — references are detected as you edit.</source>
        <translation>الصق نص النشرة أو اكتبه — تُكتشف الشواهد أثناء التحرير.</translation>
    </message>
    <message numerus="yes">
        <source>%n REF(S) DETECTED</source>
        <translation>
            <numerusform>لم يُكتشف شاهد</numerusform>
            <numerusform>اكتُشف شاهد واحد</numerusform>
            <numerusform>اكتُشف شاهدان</numerusform>
            <numerusform>اكتُشفت %n شواهد</numerusform>
            <numerusform>اكتُشف %n شاهدًا</numerusform>
            <numerusform>اكتُشف %n شاهد</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick different…</source>
        <translation>اختيار غيرها…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Pick image</source>
        <translation>اختيار صورة</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</source>
        <translation>صور (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the image.</source>
        <translation>تعذّرت قراءة الصورة.</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>جارٍ المسح…</translation>
    </message>
    <message>
        <source>This computer can&apos;t read text from pictures: no text recognition language is installed. Install the Tesseract language data (the tesseract-ocr-eng package, or the one for your language), or paste the bulletin&apos;s text below.</source>
        <translation>لا يستطيع هذا الحاسوب قراءة النص من الصور: لا توجد لغة تعرّف على النص مثبّتة. ثبّت بيانات لغة Tesseract (الحزمة tesseract-ocr-eng، أو حزمة لغتك مثل tesseract-ocr-ara)، أو الصق نص النشرة أدناه.</translation>
    </message>
    <message>
        <source>Add as scripture cue</source>
        <translation>إضافة كبند كتاب مقدس</translation>
    </message>
    <message>
        <source>REFERENCE SCANNER</source>
        <translation>ماسح الشواهد</translation>
    </message>
    <message>
        <source>RECOGNIZED TEXT</source>
        <translation>النص المتعرَّف عليه</translation>
    </message>
</context>
<context>
    <name>qiv::ReflowEditorDialog</name>
    <message>
        <source>Reflow</source>
        <translation>إعادة التقسيم</translation>
    </message>
    <message>
        <source>REFLOW</source>
        <translation>إعادة التقسيم</translation>
    </message>
    <message>
        <source>(no live cue)</source>
        <translation>(لا بند على الهواء)</translation>
    </message>
    <message>
        <source>Add section</source>
        <translation>إضافة قسم</translation>
    </message>
    <message>
        <source>Changes save as you type.</source>
        <translation>تُحفظ التغييرات أثناء الكتابة.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Section label</source>
        <translation>اسم القسم</translation>
    </message>
    <message>
        <source>Delete this section</source>
        <translation>حذف هذا القسم</translation>
    </message>
</context>
<context>
    <name>qiv::RemoteApprovalBanner</name>
    <message>
        <source>Every phone that waits is listed in Preferences › Network.</source>
        <translation>كل هاتف ينتظر مذكور في التفضيلات › الشبكة.</translation>
    </message>
    <message>
        <source>PHONE REMOTE</source>
        <translation>التحكم بالهاتف</translation>
    </message>
    <message>
        <source>Until you answer, it can do nothing.</source>
        <translation>لا يستطيع فعل شيء حتى تجيب.</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>رفض</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>سماح</translation>
    </message>
    <message>
        <source>Allow ‘%1’ to control QIV?</source>
        <translation>السماح لـ «%1» بالتحكم في QIV؟</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 أخرى</translation>
    </message>
</context>
<context>
    <name>qiv::RemotePhonesPanel</name>
    <message>
        <source>Phone remote</source>
        <translation>التحكم بالهاتف</translation>
    </message>
    <message>
        <source>Let phones connect (QIV Vavozarar Remote)</source>
        <translation>السماح باتصال الهواتف (QIV Vavozarar Remote)</translation>
    </message>
    <message>
        <source>Off closes every phone’s connection.</source>
        <translation>الإيقاف يغلق اتصال كل هاتف.</translation>
    </message>
    <message>
        <source>Approve new phones automatically</source>
        <translation>الموافقة على الهواتف الجديدة تلقائيًا</translation>
    </message>
    <message>
        <source>Any phone on this network could then control QIV.</source>
        <translation>عندها يستطيع أي هاتف على هذه الشبكة التحكم في QIV.</translation>
    </message>
    <message>
        <source>A phone is recognised by its network address — if it gets a new one, it asks again.</source>
        <translation>يُتعرَّف على الهاتف من عنوانه الشبكي — إن حصل على عنوان جديد، يطلب الإذن مجددًا.</translation>
    </message>
    <message>
        <source>Waiting for approval</source>
        <translation>بانتظار الموافقة</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>رفض</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>سماح</translation>
    </message>
    <message>
        <source>Approved phones</source>
        <translation>الهواتف الموافَق عليها</translation>
    </message>
    <message>
        <source>No phones approved yet.</source>
        <translation>لا هواتف موافَق عليها بعد.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Turned away this session</source>
        <translation>مرفوضة في هذه الجلسة</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvEngine</name>
    <message>
        <source>Lower Third — Static</source>
        <translation>شريط سفلي — ثابت</translation>
    </message>
    <message>
        <source>Lower Third — Animated</source>
        <translation>شريط سفلي — متحرك</translation>
    </message>
</context>
<context>
    <name>qiv::RevozoruvWindow</name>
    <message>
        <source>Vavozarar View</source>
        <translation>عرض Vavozarar</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>The audience screen is black.</source>
        <translation>شاشة الجمهور سوداء.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>ملاحظات المتحدث</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Follow by voice</source>
        <translation>التتبّع بالصوت</translation>
    </message>
    <message>
        <source>Advance the slides as you talk through your notes. Start listening first.</source>
        <translation>قدّم الشرائح بينما تتحدث وفق ملاحظاتك. ابدأ الاستماع أولًا.</translation>
    </message>
    <message>
        <source>Notes size</source>
        <translation>حجم الملاحظات</translation>
    </message>
    <message>
        <source>Smaller notes</source>
        <translation>ملاحظات أصغر</translation>
    </message>
    <message>
        <source>Larger notes</source>
        <translation>ملاحظات أكبر</translation>
    </message>
    <message>
        <source>Nothing on screen</source>
        <translation>لا شيء على الشاشة</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>الشريحة %1 من %2</translation>
    </message>
    <message>
        <source>No notes for this slide.</source>
        <translation>لا ملاحظات لهذه الشريحة.</translation>
    </message>
    <message>
        <source>SEARCHING</source>
        <translation>يبحث</translation>
    </message>
    <message>
        <source>FOLLOWING</source>
        <translation>يتتبّع</translation>
    </message>
    <message>
        <source>OFF SCRIPT</source>
        <translation>خارج النص</translation>
    </message>
    <message>
        <source>No timer running</source>
        <translation>لا مؤقّت يعمل</translation>
    </message>
    <message>
        <source>OVER BY %1</source>
        <translation>تجاوز بـ %1</translation>
    </message>
    <message>
        <source>NEXT IN %1</source>
        <translation>التالي بعد %1</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpDestination</name>
    <message>
        <source>the server refused the stream — check the stream key</source>
        <translation>رفض الخادم البث — تحقق من مفتاح البث</translation>
    </message>
    <message>
        <source>the WHIP server refused the stream or the WebRTC connection failed — check the address and token</source>
        <translation>رفض خادم WHIP البث أو فشل اتصال WebRTC — تحقق من العنوان والرمز</translation>
    </message>
    <message>
        <source>the server refused the stream</source>
        <translation>رفض الخادم البث</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>FFmpeg في هذا الإصدار بلا SRT (يحتاج إلى إعادة بناء مع libsrt)</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no WHIP (it needs rebuilding with the whip muxer)</source>
        <translation>FFmpeg في هذا الإصدار بلا WHIP (يحتاج إلى إعادة بناء مع مُجمِّع whip)</translation>
    </message>
    <message>
        <source>couldn&apos;t set up the stream</source>
        <translation>تعذّر إعداد البث</translation>
    </message>
    <message>
        <source>video setup failed</source>
        <translation>فشل إعداد الفيديو</translation>
    </message>
    <message>
        <source>audio setup failed</source>
        <translation>فشل إعداد الصوت</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>توقفت محاولات إعادة الاتصال</translation>
    </message>
</context>
<context>
    <name>qiv::RtmpStreamOutput</name>
    <message>
        <source>no %1 encoder opened on this PC (%2)</source>
        <translation>لم يُفتح مرمِّز %1 على هذا الحاسوب (%2)</translation>
    </message>
    <message>
        <source>Destination %1</source>
        <translation>الوجهة %1</translation>
    </message>
    <message>
        <source>the destination does not accept this codec — RTMP here carries H.264 only; give this destination its own H.264 output</source>
        <translation>الوجهة لا تقبل هذا الترميز — RTMP هنا يحمل H.264 فقط؛ أعطِ هذه الوجهة مخرج H.264 خاصًا بها</translation>
    </message>
    <message>
        <source>this PC couldn&apos;t start its encoder — %1</source>
        <translation>تعذّر على هذا الحاسوب بدء المرمِّز — %1</translation>
    </message>
    <message>
        <source>this build&apos;s FFmpeg has no Opus encoder for WHIP</source>
        <translation>FFmpeg في هذا الإصدار بلا مرمِّز Opus لـ WHIP</translation>
    </message>
</context>
<context>
    <name>qiv::SceneGoLiveQuestion</name>
    <message>
        <source>Go live now?</source>
        <translation>الخروج على الهواء الآن؟</translation>
    </message>
    <message>
        <source>Scene “%1” has switched. Going live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>تبدّل المشهد «%1». يستخدم الخروج على الهواء وجهات لوحة البث وإعداداتها.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>ليس الآن</translation>
    </message>
</context>
<context>
    <name>qiv::ScreenSetupDialog</name>
    <message>
        <source>Stage Layout</source>
        <translation>تخطيط المنصة</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>الوسط</translation>
    </message>
    <message>
        <source>%1° left</source>
        <translation>%1° يسارًا</translation>
    </message>
    <message>
        <source>%1° right</source>
        <translation>%1° يمينًا</translation>
    </message>
    <message>
        <source>Pick your headphones in the Headphones row first.</source>
        <translation>اختر سماعات الرأس في صف «سماعات الرأس» أولًا.</translation>
    </message>
    <message>
        <source>The headphones aren’t connected — plug them in, or pick them again in the Headphones row.</source>
        <translation>سماعات الرأس غير متصلة — وصّلها، أو اخترها مجددًا في صف «سماعات الرأس».</translation>
    </message>
    <message>
        <source>The headphones’ outputs are taken by %1 — move it to another output.</source>
        <translation>مخارج سماعات الرأس مأخوذة من قِبل %1 — انقله إلى مخرج آخر.</translation>
    </message>
    <message>
        <source>The headphones aren’t routed yet — pick their device and free outputs first.</source>
        <translation>سماعات الرأس غير موجّهة بعد — اختر جهازها ومخارج حرة أولًا.</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>سماعات الرأس</translation>
    </message>
    <message>
        <source>Front-of-house</source>
        <translation>صوت القاعة</translation>
    </message>
    <message>
        <source>Stage monitor</source>
        <translation>مراقب المنصة</translation>
    </message>
    <message>
        <source>default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Screen Setup</source>
        <translation>إعداد الشاشات</translation>
    </message>
    <message>
        <source>Assign each output to a physical display, or leave unassigned to run windowed.</source>
        <translation>عيّن كل مخرج لشاشة فعلية، أو اتركه دون تعيين ليعمل في نافذة.</translation>
    </message>
    <message>
        <source>Identify: Screens</source>
        <translation>تعريف: الشاشات</translation>
    </message>
    <message>
        <source>Flash a number on each connected display.</source>
        <translation>أظهر رقمًا على كل شاشة متصلة.</translation>
    </message>
    <message>
        <source>Identify: Outputs</source>
        <translation>تعريف: المخارج</translation>
    </message>
    <message>
        <source>Flash each assigned output&apos;s role on its display.</source>
        <translation>أظهر دور كل مخرج معيّن على شاشته.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Click to choose where this screen goes</source>
        <translation>انقر لاختيار وجهة هذه الشاشة</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>الشاشة</translation>
    </message>
    <message>
        <source> · primary</source>
        <translation> · رئيسية</translation>
    </message>
    <message>
        <source>  ADVANCED — RENDERER · NDI</source>
        <translation>  متقدم — العرض · NDI</translation>
    </message>
    <message>
        <source>Out %1</source>
        <translation>مخرج %1</translation>
    </message>
    <message>
        <source>Which outputs of the device this feed uses</source>
        <translation>أي مخارج الجهاز تستخدمها هذه التغذية</translation>
    </message>
    <message>
        <source>Stereo pair</source>
        <translation>زوج ستيريو</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>أحادي</translation>
    </message>
    <message>
        <source>Test tone</source>
        <translation>نغمة اختبار</translation>
    </message>
    <message>
        <source>Plays a 2-second 1 kHz tone on these outputs only, so you can hear where they go.</source>
        <translation>يشغّل نغمة 1 كيلوهرتز لمدة ثانيتين على هذه المخارج فقط، لتسمع أين تذهب.</translation>
    </message>
    <message>
        <source>That output isn’t routed yet — pick a device and free outputs first.</source>
        <translation>ذلك المخرج غير موجّه بعد — اختر جهازًا ومخارج حرة أولًا.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Test voice</source>
        <translation>صوت اختبار</translation>
    </message>
    <message>
        <source>OUTPUT ROUTING</source>
        <translation>توجيه المخارج</translation>
    </message>
    <message>
        <source>Spatial Audio</source>
        <translation>الصوت المكاني</translation>
    </message>
    <message>
        <source>Hear the service in headphones as if you were in the room. The speakers aren&apos;t affected.</source>
        <translation>استمع إلى الخدمة في سماعات الرأس كأنك في القاعة. لا تتأثر مكبرات الصوت.</translation>
    </message>
    <message>
        <source>Assigned device not connected</source>
        <translation>الجهاز المعيّن غير متصل</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>لغة النظام</translation>
    </message>
    <message>
        <source>Congregation speakers — media and video audio.</source>
        <translation>مكبرات صوت الجماعة — صوت الوسائط والفيديو.</translation>
    </message>
    <message>
        <source>Stage wedge / IEM feed. The same cue, its own device.</source>
        <translation>مراقب المنصة / IEM. البند نفسه، بجهاز خاص.</translation>
    </message>
    <message>
        <source>Where the spatial mix plays</source>
        <translation>أين يُشغَّل المزيج المكاني</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>الترجمات</translation>
    </message>
    <message>
        <source>No device</source>
        <translation>لا جهاز</translation>
    </message>
    <message>
        <source>In the headphones:</source>
        <translation>في سماعات الرأس:</translation>
    </message>
    <message>
        <source>Choose where this language sounds in the headphones</source>
        <translation>اختر أين تُسمع هذه اللغة في سماعات الرأس</translation>
    </message>
    <message>
        <source>Plays a short sound in the headphones from where the slider points. Move the slider while it plays.</source>
        <translation>يشغّل صوتًا قصيرًا في سماعات الرأس من الجهة التي يشير إليها المنزلق. حرّك المنزلق أثناء التشغيل.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>إزالة %1</translation>
    </message>
    <message>
        <source>Language code (es, fr, yo…)</source>
        <translation>رمز اللغة (es، fr، yo…)</translation>
    </message>
    <message>
        <source>Add language</source>
        <translation>إضافة لغة</translation>
    </message>
    <message>
        <source>Use a language code: letters, digits and “-”, at most 16.</source>
        <translation>استخدم رمز لغة: حروف وأرقام و«-»، 16 على الأكثر.</translation>
    </message>
    <message>
        <source>%1 is already listed.</source>
        <translation>%1 مدرج بالفعل.</translation>
    </message>
    <message>
        <source>Routing only — QIV does not record an interpreter&apos;s microphone.</source>
        <translation>توجيه فقط — لا يسجّل QIV ميكروفون المترجم.</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>المنصة</translation>
    </message>
    <message>
        <source>Audience</source>
        <translation>الجمهور</translation>
    </message>
    <message>
        <source>Windowed — no display assigned</source>
        <translation>في نافذة — لا شاشة معيّنة</translation>
    </message>
    <message>
        <source>Remove this output</source>
        <translation>إزالة هذا المخرج</translation>
    </message>
    <message>
        <source>Screen Color</source>
        <translation>لون الشاشة</translation>
    </message>
    <message>
        <source>NDI — “%1” on the network</source>
        <translation>NDI — «%1» على الشبكة</translation>
    </message>
    <message>
        <source>Spout — “%1” on this PC</source>
        <translation>Spout — «%1» على هذا الحاسوب</translation>
    </message>
    <message>
        <source>Not in use — nothing opens</source>
        <translation>غير مستخدم — لا يُفتح شيء</translation>
    </message>
    <message>
        <source>Windowed — a window on this PC</source>
        <translation>في نافذة — نافذة على هذا الحاسوب</translation>
    </message>
    <message>
        <source>Spout — share with apps on this PC</source>
        <translation>Spout — مشاركة مع تطبيقات على هذا الحاسوب</translation>
    </message>
    <message>
        <source>NDI — send over the network</source>
        <translation>NDI — إرسال عبر الشبكة</translation>
    </message>
    <message>
        <source>TRANSPARENCY</source>
        <translation>الشفافية</translation>
    </message>
    <message>
        <source>An ordinary feed draws on black, which a switcher cannot key. Sent with transparency, whatever this screen&apos;s Look does not draw comes through clear, so the switcher lays it over camera.</source>
        <translation>التغذية العادية تُرسم على الأسود، ولا يستطيع المبدّل فصلها بالمفتاح. عند الإرسال بالشفافية، كل ما لا يرسمه مظهر هذه الشاشة يمر شفافًا، فيضعه المبدّل فوق الكاميرا.</translation>
    </message>
    <message>
        <source>Off — draw on black</source>
        <translation>إيقاف — الرسم على الأسود</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>مستقيم</translation>
    </message>
    <message>
        <source>Premultiplied</source>
        <translation>مضروب مسبقًا</translation>
    </message>
    <message>
        <source>Most NDI receivers expect Straight. Choose Premultiplied only if yours asks for it — soft edges will key too dark otherwise.</source>
        <translation>تتوقع معظم أجهزة استقبال NDI الوضع المستقيم. لا تختر «مضروب مسبقًا» إلا إن طلبه جهازك — وإلا فستظهر الحواف الناعمة داكنة أكثر من اللازم.</translation>
    </message>
    <message>
        <source>Send audio</source>
        <translation>إرسال الصوت</translation>
    </message>
    <message>
        <source>Carries the program sound with this screen — QIV’s sound and the stream input, as the Stream panel mixes them.</source>
        <translation>يحمل صوت البرنامج مع هذه الشاشة — صوت QIV ومدخل البث، كما تمزجهما لوحة البث.</translation>
    </message>
    <message>
        <source>Follow the live layout</source>
        <translation>اتبع التخطيط المباشر</translation>
    </message>
    <message>
        <source>Leave this following the live layout unless this screen needs its own.</source>
        <translation>اترك هذا يتبع التخطيط المباشر ما لم تحتج هذه الشاشة إلى تخطيط خاص.</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>العتاد</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Corner Pin</source>
        <translation>تصحيح الزوايا</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>الطبقات</translation>
    </message>
    <message>
        <source>Stage Theme</source>
        <translation>قالب المنصة</translation>
    </message>
    <message>
        <source>STAGE THEME</source>
        <translation>قالب المنصة</translation>
    </message>
    <message>
        <source>Override the theme for this stage output. Useful when the speaker confidence monitor needs larger text, simplified layout, or a different colour scheme than the audience.</source>
        <translation>تجاوز القالب لمخرج المنصة هذا. مفيد حين يحتاج شاشة ثقة المتحدث نصًا أكبر، أو تخطيطًا أبسط، أو ألوانًا مختلفة عن الجمهور.</translation>
    </message>
    <message>
        <source>Same as Audience</source>
        <translation>مثل الجمهور</translation>
    </message>
    <message>
        <source>DISPLAY MODE</source>
        <translation>وضع العرض</translation>
    </message>
    <message>
        <source>Recommended for multi-display rigs.</source>
        <translation>موصى به للأنظمة متعددة الشاشات.</translation>
    </message>
    <message>
        <source>Removed “%1”</source>
        <translation>أُزيل «%1»</translation>
    </message>
    <message>
        <source>Test Patterns…</source>
        <translation>أنماط الاختبار…</translation>
    </message>
    <message>
        <source>Flashes a test pattern on the selected output&apos;s assigned display.</source>
        <translation>يومض نمط اختبار على الشاشة المعيّنة للمخرج المحدد.</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>إعادة تسمية…</translation>
    </message>
    <message>
        <source>Add to the %1 role: a new screen with its own content, or another destination for the screen you already have.</source>
        <translation>أضف إلى دور %1: شاشة جديدة بمحتوى خاص، أو وجهة أخرى للشاشة الموجودة لديك.</translation>
    </message>
    <message>
        <source>New screen — its own layers and theme</source>
        <translation>شاشة جديدة — طبقاتها وقالبها الخاص</translation>
    </message>
    <message>
        <source>Another output — same content, second destination</source>
        <translation>مخرج آخر — المحتوى نفسه، وجهة ثانية</translation>
    </message>
    <message>
        <source>Turn every %1 output on or off</source>
        <translation>تشغيل كل مخارج %1 أو إيقافها</translation>
    </message>
    <message>
        <source>Turned every %1 output on</source>
        <translation>شُغّلت كل مخارج %1</translation>
    </message>
    <message>
        <source>Turned every %1 output off</source>
        <translation>أُوقفت كل مخارج %1</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>المخرج</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>في نافذة</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>ASPECT RATIO</source>
        <translation>نسبة العرض إلى الارتفاع</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>مفرد</translation>
    </message>
    <message>
        <source>Single: this output shows the whole picture.</source>
        <translation>مفرد: يعرض هذا المخرج الصورة كاملة.</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>مرآة</translation>
    </message>
    <message>
        <source>Mirror: this output shows the same picture as the others.</source>
        <translation>مرآة: يعرض هذا المخرج الصورة نفسها كالآخرين.</translation>
    </message>
    <message>
        <source>Grouped</source>
        <translation>مجمّع</translation>
    </message>
    <message>
        <source>Grouped: this output shows one slice of the picture. Set which slice below.</source>
        <translation>مجمّع: يعرض هذا المخرج شريحة من الصورة. حدد أي شريحة أدناه.</translation>
    </message>
    <message>
        <source>stage</source>
        <translation>المنصة</translation>
    </message>
    <message>
        <source>audience</source>
        <translation>الجمهور</translation>
    </message>
    <message>
        <source>Pick a second %1 display.</source>
        <translation>اختر شاشة %1 ثانية.</translation>
    </message>
    <message>
        <source>No other display is connected.</source>
        <translation>لا شاشة أخرى متصلة.</translation>
    </message>
    <message>
        <source>Fewer / earlier</source>
        <translation>أقل / أبكر</translation>
    </message>
    <message>
        <source>More / later</source>
        <translation>أكثر / أبعد</translation>
    </message>
    <message>
        <source>SPLIT SLICE</source>
        <translation>جزء التقسيم</translation>
    </message>
    <message>
        <source>Slice %1 / %2</source>
        <translation>الجزء %1 / %2</translation>
    </message>
    <message>
        <source>HORIZONTAL</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>VERTICAL</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>Pan X</source>
        <translation>تحريك X</translation>
    </message>
    <message>
        <source>Pan Y</source>
        <translation>تحريك Y</translation>
    </message>
    <message>
        <source>Edge blend</source>
        <translation>مزج الحواف</translation>
    </message>
    <message>
        <source>Edge blend %1% softens inner boundaries.</source>
        <translation>مزج الحواف %1% يليّن الحدود الداخلية.</translation>
    </message>
    <message>
        <source>Hard-cut at slice boundaries.</source>
        <translation>قطع حاد عند حدود الأجزاء.</translation>
    </message>
    <message>
        <source>Configure other group displays similarly.</source>
        <translation>اضبط شاشات المجموعة الأخرى بالطريقة نفسها.</translation>
    </message>
    <message>
        <source>Split with its mirror displays (the older wall setting): this display is slice 1 of %1.</source>
        <translation>مقسّمة مع شاشاتها المرآة (إعداد الجدار القديم): هذه الشاشة هي الجزء 1 من %1.</translation>
    </message>
    <message>
        <source>Press Grouped to set this display&apos;s slice here; its mirror displays then show the whole picture. To split across more displays, add them with + → Another output and set each to Grouped.</source>
        <translation>اضغط «مجمّع» لضبط جزء هذه الشاشة هنا؛ ثم تعرض شاشاتها المرآة الصورة كاملة. للتقسيم على شاشات أكثر، أضفها عبر + ← مخرج آخر واضبط كلًا منها على «مجمّع».</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>المحور</translation>
    </message>
    <message>
        <source>Not routed</source>
        <translation>غير موجّه</translation>
    </message>
    <message>
        <source>The front-of-house device</source>
        <translation>جهاز صوت القاعة</translation>
    </message>
    <message>
        <source>(missing — %1…)</source>
        <translation>(مفقود — %1…)</translation>
    </message>
    <message>
        <source>%1: its audio device isn’t connected — silent.</source>
        <translation>%1: جهاز الصوت الخاص به غير متصل — صامت.</translation>
    </message>
    <message>
        <source>%1: outputs %2 don’t exist on that device (it has %3) — silent.</source>
        <translation>%1: المخارج %2 غير موجودة على ذلك الجهاز (لديه %3) — صامت.</translation>
    </message>
    <message>
        <source>%1: those outputs are already used by %2 — silent.</source>
        <translation>%1: تلك المخارج مستخدمة بالفعل من قِبل %2 — صامت.</translation>
    </message>
    <message>
        <source>%1: too many zones or languages — not routed.</source>
        <translation>%1: مناطق أو لغات كثيرة جدًا — غير موجّه.</translation>
    </message>
    <message>
        <source>ZONES</source>
        <translation>المناطق</translation>
    </message>
    <message>
        <source>Each zone plays only on its own outputs, delayed to line up with the main speakers. A zone with no outputs is silent.</source>
        <translation>تُشغَّل كل منطقة على مخارجها فقط، مؤخَّرة لتتزامن مع مكبرات الصوت الرئيسية. المنطقة بلا مخارج صامتة.</translation>
    </message>
    <message>
        <source>Headphones: Off — pick your headphones in that row to hear Spatial Audio.</source>
        <translation>سماعات الرأس: إيقاف — اختر سماعاتك في ذلك الصف لسماع الصوت المكاني.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>الشاشة</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>صوت</translation>
    </message>
    <message>
        <source>RENDERER</source>
        <translation>العرض الرسومي</translation>
    </message>
    <message>
        <source>Draw without the graphics card</source>
        <translation>الرسم دون بطاقة الرسوميات</translation>
    </message>
    <message>
        <source>Slower, and it fixes an output that is black, torn or flickering on a machine whose graphics driver cannot be trusted. Takes effect when QIV Vavozarar restarts.</source>
        <translation>أبطأ، لكنه يصلح مخرجًا أسود أو ممزقًا أو يومض على جهاز لا يمكن الوثوق بمشغّل رسومياته. يسري بعد إعادة تشغيل QIV Vavozarar.</translation>
    </message>
    <message>
        <source>NDI SDK not installed. Run the NDI install step, then relaunch QIV.</source>
        <translation>حزمة NDI SDK غير مثبتة. نفّذ خطوة تثبيت NDI ثم أعد تشغيل QIV.</translation>
    </message>
    <message>
        <source>Any screen can be an NDI feed: select it on the left, click its destination box, and choose NDI. It is sent under that screen&apos;s name, stage screens included.</source>
        <translation>يمكن لأي شاشة أن تكون مصدر NDI: اخترها على اليسار، وانقر على مربع وجهتها، واختر NDI. تُرسل باسم تلك الشاشة، بما في ذلك شاشات المنصة.</translation>
    </message>
    <message>
        <source>Overlay source with transparency</source>
        <translation>مصدر تراكب بشفافية</translation>
    </message>
    <message>
        <source>Lower thirds and logo only, on a transparent background, for vMix, OBS, ATEM or TriCaster. Appears as &quot;%1&quot;.</source>
        <translation>الشريط السفلي والشعار فقط، على خلفية شفافة، لبرامج vMix أو OBS أو ATEM أو TriCaster. يظهر باسم &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>COLOR ADJUSTMENTS</source>
        <translation>ضبط الألوان</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>السطوع</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>التشبع</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>التباين</translation>
    </message>
    <message>
        <source>Reset brightness, saturation, and contrast to identity.</source>
        <translation>إعادة السطوع والتشبع والتباين إلى قيمها الأصلية.</translation>
    </message>
    <message>
        <source>Corner-pin keystone correction</source>
        <translation>تصحيح التشوه شبه المنحرف من الزوايا</translation>
    </message>
    <message>
        <source>Drag the four corner handles to keystone-correct the projected image. Hold ⇧ while dragging for fine adjustment.</source>
        <translation>اسحب مقابض الزوايا الأربع لتصحيح التشوه شبه المنحرف في الصورة المعروضة. اضغط ⇧ مع السحب لضبط دقيق.</translation>
    </message>
    <message>
        <source>LAYER VISIBILITY</source>
        <translation>ظهور الطبقات</translation>
    </message>
    <message>
        <source>Hide compositor layers on this output without touching the rest of the video tree. Stage display use case: hide media + bible so the operator sees clean lyrics over a black backdrop while the audience screen renders the full scene.</source>
        <translation>يخفي طبقات على هذا المخرج دون المساس بباقي سلسلة الفيديو. مثال شاشة المنصة: أخفِ الوسائط والكتاب المقدس ليرى المشغّل كلمات واضحة على خلفية سوداء، بينما تعرض شاشة الجمهور المشهد كاملًا.</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>الوسائط</translation>
    </message>
    <message>
        <source>Photos / motion loops / videos. Hide on stage outputs to keep operator notes uncluttered.</source>
        <translation>صور / حلقات متحركة / مقاطع فيديو. أخفها على مخارج المنصة لتبقى الملاحظات واضحة.</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>الرسائل</translation>
    </message>
    <message>
        <source>Inline message overlays (V1 message routes).</source>
        <translation>رسائل مضمّنة فوق الصورة (مسارات رسائل V1).</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>العناصر</translation>
    </message>
    <message>
        <source>Lower-thirds, scripture references, sermon title cards.</source>
        <translation>الأشرطة السفلية، شواهد الكتاب المقدس، بطاقات عنوان العظة.</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>الكتاب المقدس</translation>
    </message>
    <message>
        <source>Scripture text. Hide on stage if the verse is delivered through a separate prompter.</source>
        <translation>نص الكتاب المقدس. أخفه على المنصة إذا كانت الآية تُعرض عبر ملقّن منفصل.</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>إعلانات</translation>
    </message>
    <message>
        <source>Rolling announcement slides on auto-advance.</source>
        <translation>شرائح إعلانات تتقدم تلقائيًا.</translation>
    </message>
    <message>
        <source>Mirror program as backdrop</source>
        <translation>البرنامج كخلفية</translation>
    </message>
    <message>
        <source>When on, the audience output&apos;s slide renders behind the stage layout so musicians can see what&apos;s live without turning around.</source>
        <translation>عند التفعيل، تظهر شريحة مخرج الجمهور خلف تخطيط المنصة ليرى العازفون ما هو على الهواء دون الالتفات.</translation>
    </message>
    <message>
        <source>No audience screens.</source>
        <translation>لا توجد شاشات للجمهور.</translation>
    </message>
    <message>
        <source>No stage screens.</source>
        <translation>لا توجد شاشات للمنصة.</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>التشخيص</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the vertical axis.</source>
        <translation>الشريحة %1 من %2 على المحور الرأسي.</translation>
    </message>
    <message>
        <source>Slice %1 of %2 along the horizontal axis.</source>
        <translation>الشريحة %1 من %2 على المحور الأفقي.</translation>
    </message>
    <message>
        <source>Borderless Fill</source>
        <translation>ملء بلا حواف</translation>
    </message>
    <message>
        <source>True Fullscreen</source>
        <translation>ملء الشاشة الحقيقي</translation>
    </message>
    <message numerus="yes">
        <source>%n slices</source>
        <translation>
            <numerusform>%n أجزاء</numerusform>
            <numerusform>%n جزء</numerusform>
            <numerusform>%n جزآن</numerusform>
            <numerusform>%n أجزاء</numerusform>
            <numerusform>%n جزءًا</numerusform>
            <numerusform>%n جزء</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slices — this display is slice 1 of %n. Order follows the screen list.</source>
        <translation>
            <numerusform>%n أجزاء — هذه الشاشة هي الجزء 1 من %n. يتبع الترتيب قائمة الشاشات.</numerusform>
            <numerusform>%n جزء — هذه الشاشة هي الجزء 1 من %n. يتبع الترتيب قائمة الشاشات.</numerusform>
            <numerusform>%n جزآن — هذه الشاشة هي الجزء 1 من %n. يتبع الترتيب قائمة الشاشات.</numerusform>
            <numerusform>%n أجزاء — هذه الشاشة هي الجزء 1 من %n. يتبع الترتيب قائمة الشاشات.</numerusform>
            <numerusform>%n جزءًا — هذه الشاشة هي الجزء 1 من %n. يتبع الترتيب قائمة الشاشات.</numerusform>
            <numerusform>%n جزء — هذه الشاشة هي الجزء 1 من %n. يتبع الترتيب قائمة الشاشات.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ScriptureStudyDialog</name>
    <message>
        <source>Scripture Study</source>
        <translation>دراسة الكتاب المقدس</translation>
    </message>
    <message>
        <source>(verse text unavailable)</source>
        <translation>(نص الآية غير متاح)</translation>
    </message>
    <message>
        <source>Cross-references from the Treasury of Scripture Knowledge by way of OpenBible.info, CC-BY</source>
        <translation>شواهد مرجعية من Treasury of Scripture Knowledge عبر OpenBible.info، CC-BY</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>STUDY</source>
        <translation>دراسة</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>مقارنة</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>الشاشة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>TRANSLATIONS</source>
        <translation>الترجمات</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>عبر الإنترنت</translation>
    </message>
    <message>
        <source>CROSS-REFERENCES  (%1)</source>
        <translation>شواهد مرجعية  (%1)</translation>
    </message>
    <message>
        <source>Display %1 live</source>
        <translation>اعرض %1 على الهواء</translation>
    </message>
    <message>
        <source>No cross-references for this verse.</source>
        <translation>لا شواهد مرجعية لهذه الآية.</translation>
    </message>
    <message>
        <source>Cross-reference data not available in this build.</source>
        <translation>بيانات الشواهد المرجعية غير متاحة في هذا الإصدار.</translation>
    </message>
    <message>
        <source>Not in this translation</source>
        <translation>غير موجود في هذه الترجمة</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>جارٍ التحميل…</translation>
    </message>
</context>
<context>
    <name>qiv::SectionLabels</name>
    <message>
        <source>Verse</source>
        <translation>المقطع</translation>
    </message>
    <message>
        <source>Verse %1</source>
        <translation>المقطع %1</translation>
    </message>
    <message>
        <source>Chorus</source>
        <translation>القرار</translation>
    </message>
    <message>
        <source>Chorus %1</source>
        <translation>القرار %1</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>الجسر</translation>
    </message>
    <message>
        <source>Bridge %1</source>
        <translation>الجسر %1</translation>
    </message>
    <message>
        <source>Pre-Chorus</source>
        <translation>ما قبل القرار</translation>
    </message>
    <message>
        <source>Pre-Chorus %1</source>
        <translation>ما قبل القرار %1</translation>
    </message>
    <message>
        <source>Post-Chorus</source>
        <translation>ما بعد القرار</translation>
    </message>
    <message>
        <source>Post-Chorus %1</source>
        <translation>ما بعد القرار %1</translation>
    </message>
    <message>
        <source>Refrain</source>
        <translation>اللازمة</translation>
    </message>
    <message>
        <source>Refrain %1</source>
        <translation>اللازمة %1</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>التذييل</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>التذييل %1</translation>
    </message>
    <message>
        <source>Interlude</source>
        <translation>الفاصل</translation>
    </message>
    <message>
        <source>Interlude %1</source>
        <translation>الفاصل %1</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>المقدمة</translation>
    </message>
    <message>
        <source>Intro %1</source>
        <translation>المقدمة %1</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>الختام</translation>
    </message>
    <message>
        <source>Outro %1</source>
        <translation>الختام %1</translation>
    </message>
    <message>
        <source>Ending</source>
        <translation>الخاتمة</translation>
    </message>
    <message>
        <source>Ending %1</source>
        <translation>الخاتمة %1</translation>
    </message>
    <message>
        <source>Coda</source>
        <translation>الكودا</translation>
    </message>
    <message>
        <source>Coda %1</source>
        <translation>الكودا %1</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>العزف</translation>
    </message>
    <message>
        <source>Instrumental %1</source>
        <translation>العزف %1</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>الجملة المميزة</translation>
    </message>
    <message>
        <source>Hook %1</source>
        <translation>الجملة المميزة %1</translation>
    </message>
</context>
<context>
    <name>qiv::SermonOutlineAssistant</name>
    <message>
        <source>Sign out and sign in again to refresh your QIV account.</source>
        <translation>سجّل الخروج ثم الدخول مجددًا لتحديث حساب QIV.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the outline. Check your internet connection and try again.</source>
        <translation>تعذّر إنشاء المخطط. تحقق من اتصال الإنترنت وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The QIV service couldn&apos;t make the outline right now. Try again in a moment.</source>
        <translation>تعذّر على خدمة QIV إنشاء المخطط الآن. حاول بعد قليل.</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecorder</name>
    <message>
        <source>Couldn&apos;t create the recordings folder.</source>
        <translation>تعذّر إنشاء مجلد التسجيلات.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the audio file.</source>
        <translation>تعذّر إنشاء الملف الصوتي.</translation>
    </message>
    <message>
        <source>the audio file %1 could not be written completely.</source>
        <translation>لم يُكتب الملف الصوتي %1 بالكامل.</translation>
    </message>
    <message>
        <source>the session file %1.json could not be written.</source>
        <translation>تعذّرت كتابة ملف الجلسة %1.json.</translation>
    </message>
</context>
<context>
    <name>qiv::SermonRecordingController</name>
    <message>
        <source>Recording saved — see Past Recordings.</source>
        <translation>حُفظ التسجيل — انظر «التسجيلات السابقة».</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the recording: %1</source>
        <translation>تعذّر حفظ التسجيل: %1</translation>
    </message>
    <message>
        <source>Sermon</source>
        <translation>العظة</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording: %1</source>
        <translation>تعذّر بدء التسجيل: %1</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>تسجيل</translation>
    </message>
    <message>
        <source>Start transcript-only recording. Right-click for options.</source>
        <translation>ابدأ تسجيل التفريغ فقط. انقر بالزر الأيمن للخيارات.</translation>
    </message>
    <message>
        <source>Start sermon recording. Right-click for options.</source>
        <translation>ابدأ تسجيل العظة. انقر بالزر الأيمن للخيارات.</translation>
    </message>
    <message>
        <source>Recording sermon — click to stop.</source>
        <translation>يسجّل العظة — انقر للإيقاف.</translation>
    </message>
    <message>
        <source>Recording transcript — click to stop.</source>
        <translation>يسجّل التفريغ — انقر للإيقاف.</translation>
    </message>
    <message>
        <source>Transcript only (no audio)</source>
        <translation>التفريغ فقط (بلا صوت)</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>التسجيلات السابقة…</translation>
    </message>
</context>
<context>
    <name>qiv::SetlistSuggesterDialog</name>
    <message>
        <source>Suggest Setlist</source>
        <translation>اقتراح قائمة ترانيم</translation>
    </message>
    <message>
        <source>SUGGEST SETLIST</source>
        <translation>اقتراح قائمة ترانيم</translation>
    </message>
    <message>
        <source>BRIEF</source>
        <translation>الموجز</translation>
    </message>
    <message>
        <source>From recent transcript</source>
        <translation>من التفريغ الأخير</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>اقترح</translation>
    </message>
    <message>
        <source>Sermon scripture, a theme or a few keywords. QIV looks for them in your songs&apos; titles, tags and lyrics.</source>
        <translation>آيات العظة، أو موضوع، أو بضع كلمات مفتاحية. يبحث QIV عنها في عناوين ترانيمك ووسومها وكلماتها.</translation>
    </message>
    <message>
        <source>SUGGESTIONS</source>
        <translation>الاقتراحات</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>No suggestions yet — type a brief and tap Suggest.</source>
        <translation>لا اقتراحات بعد — اكتب موجزًا وانقر «اقترح».</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>أُضيف</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message numerus="yes">
        <source>%n suggestion(s)</source>
        <translation>
            <numerusform>%n اقتراحات</numerusform>
            <numerusform>اقتراح واحد</numerusform>
            <numerusform>اقتراحان</numerusform>
            <numerusform>%n اقتراحات</numerusform>
            <numerusform>%n اقتراحًا</numerusform>
            <numerusform>%n اقتراح</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SharedLibrarySync</name>
    <message>
        <source>The library could not be backed up, so nothing was replaced. Shared library sync stays off.</source>
        <translation>تعذّر النسخ الاحتياطي للمكتبة، فلم يُستبدل شيء. تبقى مزامنة المكتبة المشتركة متوقفة.</translation>
    </message>
    <message>
        <source>Offline — will sync when connected</source>
        <translation>غير متصل — ستتم المزامنة عند الاتصال</translation>
    </message>
    <message>
        <source>Waiting until the service ends</source>
        <translation>بانتظار انتهاء الخدمة</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>جارٍ المزامنة…</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>زُومنت قبل %1 د</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>زُومنت للتو</translation>
    </message>
    <message>
        <source>Too large to share: %1</source>
        <translation>أكبر من أن يُشارك: %1</translation>
    </message>
    <message>
        <source>%1 change kept as a copy</source>
        <translation>احتُفظ بـ %1 تغيير كنسخة</translation>
    </message>
    <message>
        <source>%1 (%2 copy)</source>
        <translation>%1 (نسخة %2)</translation>
    </message>
    <message>
        <source>Library sync finished. Brought in: %1 · Sent: %2</source>
        <translation>انتهت مزامنة المكتبة. الوارد: %1 · المرسَل: %2</translation>
    </message>
    <message>
        <source>Library sync finished. Everything was already up to date.</source>
        <translation>انتهت مزامنة المكتبة. كان كل شيء محدّثًا بالفعل.</translation>
    </message>
    <message numerus="yes">
        <source>%n changes kept as copies</source>
        <translation>
            <numerusform>احتُفظ بـ %n تغييرات كنسخ</numerusform>
            <numerusform>احتُفظ بـ %n تغيير كنسخة</numerusform>
            <numerusform>احتُفظ بـ %n تغييرين كنسختين</numerusform>
            <numerusform>احتُفظ بـ %n تغييرات كنسخ</numerusform>
            <numerusform>احتُفظ بـ %n تغييرًا كنسخ</numerusform>
            <numerusform>احتُفظ بـ %n تغيير كنسخ</numerusform>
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
        <translation>لا بنك ترانيم بعد — أضف التسجيل في إعدادات التعرّف وابدأ التعرّف، وسيتبع الخط الزمني المسار أثناء تشغيله.</translation>
    </message>
    <message>
        <source>Inbox — %1</source>
        <translation>الوارد — %1</translation>
    </message>
    <message>
        <source>START</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>SONG</source>
        <translation>ترنيمة</translation>
    </message>
    <message>
        <source>BIBLE</source>
        <translation>الكتاب المقدس</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>على الهواء</translation>
    </message>
    <message>
        <source>Preparing speech model…</source>
        <translation>جارٍ تجهيز نموذج الكلام…</translation>
    </message>
    <message>
        <source>QIV is loading its speech model so detection is ready when you start listening.</source>
        <translation>يحمّل QIV نموذج الكلام ليكون التعرّف جاهزًا حين تبدأ الاستماع.</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>المنصة</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>LOOKS</source>
        <translation>المظاهر</translation>
    </message>
    <message>
        <source>CUE PLAN</source>
        <translation>خطة البنود</translation>
    </message>
    <message>
        <source>ASK QIV</source>
        <translation>اسأل QIV</translation>
    </message>
    <message>
        <source>EDITORS</source>
        <translation>المحررات</translation>
    </message>
    <message>
        <source>Lower Thirds</source>
        <translation>الأشرطة السفلية</translation>
    </message>
    <message>
        <source>Record Program is running. Click to open the stream panel.</source>
        <translation>«تسجيل البرنامج» يعمل. انقر لفتح لوحة البث.</translation>
    </message>
    <message>
        <source>Detection: HOLD — still listening, screens are yours</source>
        <translation>التعرّف: تثبيت — يستمع، والشاشات بيدك</translation>
    </message>
    <message>
        <source>Detection: SUGGEST — it will only offer what it hears</source>
        <translation>التعرّف: اقتراح — سيقترح ما يسمعه فقط</translation>
    </message>
    <message>
        <source>Detection: FOLLOW — it will change the screens again</source>
        <translation>التعرّف: تتبّع — سيغيّر الشاشات مجددًا</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Ask QIV — make slides, a song or a new look from a prompt</source>
        <translation>اسأل QIV — اصنع شرائح أو ترنيمة أو مظهرًا جديدًا من طلب</translation>
    </message>
    <message>
        <source>You&apos;re offline. Lyrics to slides (no AI) still works; everything else in Ask QIV needs the internet.</source>
        <translation>أنت غير متصل. «من الكلمات إلى الشرائح (بلا ذكاء اصطناعي)» يعمل؛ كل ما سواه في «اسأل QIV» يحتاج إلى الإنترنت.</translation>
    </message>
    <message>
        <source>STREAM</source>
        <translation>البث</translation>
    </message>
    <message>
        <source>Audio — %1: %2</source>
        <translation>الصوت — %1: %2</translation>
    </message>
    <message>
        <source>Couldn’t play “%1” — the audio file is missing or can’t be read.</source>
        <translation>تعذّر تشغيل «%1» — الملف الصوتي مفقود أو غير مقروء.</translation>
    </message>
    <message>
        <source>The front-of-house audio device isn’t connected — sound is playing on this PC’s default output.</source>
        <translation>جهاز صوت القاعة غير متصل — يُشغَّل الصوت على المخرج الافتراضي لهذا الحاسوب.</translation>
    </message>
    <message>
        <source>No sound output device — videos and audio play without sound. Sound comes back by itself when a device is connected.</source>
        <translation>لا جهاز إخراج صوت — تُشغَّل الفيديوهات والصوتيات بلا صوت. يعود الصوت وحده عند توصيل جهاز.</translation>
    </message>
    <message>
        <source>Import Surtitle Script</source>
        <translation>استيراد نص الترجمة المسرحية</translation>
    </message>
    <message>
        <source>Surtitle scripts (*.csv *.tsv *.txt)</source>
        <translation>نصوص الترجمة المسرحية (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file.</source>
        <translation>تعذّرت قراءة ذلك الملف.</translation>
    </message>
    <message>
        <source>No surtitles found in that file.</source>
        <translation>لم يُعثر على ترجمة مسرحية في ذلك الملف.</translation>
    </message>
    <message>
        <source>Turn on Output → Follow Slides by Voice to follow the actors.</source>
        <translation>فعّل المخرج ← تتبّع الشرائح بالصوت لتتبّع الممثلين.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed, so %1 can&apos;t be rendered. Install it from libreoffice.org, then import the file again.</source>
        <translation>LibreOffice غير مثبّت، لذا لا يمكن عرض %1. ثبّته من libreoffice.org، ثم استورد الملف مجددًا.</translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>تعذّر عرض %1. قد يكون الملف تالفًا أو محميًا بكلمة مرور.</translation>
    </message>
    <message>
        <source>“%1” is in the Library as a presentation.</source>
        <translation>«%1» موجود في المكتبة كعرض تقديمي.</translation>
    </message>
    <message>
        <source>LibreOffice isn&apos;t installed — imported %1 as text only. Install it from libreoffice.org to get the real slides.</source>
        <translation>LibreOffice غير مثبّت — استُورد %1 كنص فقط. ثبّته من libreoffice.org للحصول على الشرائح الحقيقية.</translation>
    </message>
    <message>
        <source>%1 is in your Library — added to the plan, not taken live.</source>
        <translation>%1 موجودة في مكتبتك — أُضيفت إلى الخطة، ولم تُؤخذ إلى الهواء.</translation>
    </message>
    <message>
        <source>Sounds like %1. It isn&apos;t in your Library — import it from SongSelect under your CCLI licence.</source>
        <translation>تبدو كأنها %1. ليست في مكتبتك — استوردها من SongSelect بموجب ترخيص CCLI.</translation>
    </message>
    <message>
        <source>%1 is live.</source>
        <translation>%1 على الهواء.</translation>
    </message>
    <message>
        <source>Cloud detection can’t be reached. QIV is detecting on this computer and tries the cloud again next time it opens.</source>
        <translation>يتعذّر الوصول إلى التعرّف السحابي. يتعرّف QIV على هذا الحاسوب ويجرّب السحابة مجددًا في المرة التالية التي يُفتح فيها.</translation>
    </message>
    <message>
        <source>This PC fell behind with Large v3 Turbo, so QIV switched to the faster model.</source>
        <translation>تأخر هذا الحاسوب مع Large v3 Turbo، فانتقل QIV إلى النموذج الأسرع.</translation>
    </message>
    <message>
        <source>Detection microphone back — listening again</source>
        <translation>عاد ميكروفون التعرّف — يستمع مجددًا</translation>
    </message>
    <message>
        <source>Click to stop.</source>
        <translation>انقر للإيقاف.</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>المحرك: %1</translation>
    </message>
    <message>
        <source>Detection confidence</source>
        <translation>ثقة التعرّف</translation>
    </message>
    <message>
        <source>Your Library already has every hymn in the pack.</source>
        <translation>مكتبتك تحوي بالفعل كل ترانيم الحزمة.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>New Service</source>
        <translation>خدمة جديدة</translation>
    </message>
    <message>
        <source>New Cue…</source>
        <translation>بند جديد…</translation>
    </message>
    <message>
        <source>New Song…</source>
        <translation>ترنيمة جديدة…</translation>
    </message>
    <message>
        <source>New Presentation…</source>
        <translation>عرض تقديمي جديد…</translation>
    </message>
    <message>
        <source>Ask QIV…</source>
        <translation>اسأل QIV…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>File…</source>
        <translation>ملف…</translation>
    </message>
    <message>
        <source>Planning Center…</source>
        <translation>Planning Center…</translation>
    </message>
    <message>
        <source>Public-Domain Hymns</source>
        <translation>ترانيم الملك العام</translation>
    </message>
    <message>
        <source>Surtitle Script…</source>
        <translation>نص الترجمة المسرحية…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Presentation…</source>
        <translation>عرض تقديمي…</translation>
    </message>
    <message>
        <source>Current Service as QIV Playlist…</source>
        <translation>الخدمة الحالية كقائمة تشغيل QIV…</translation>
    </message>
    <message>
        <source>Back Up Library to Documents</source>
        <translation>نسخ المكتبة احتياطيًا إلى المستندات</translation>
    </message>
    <message>
        <source>Show QIV Vavozarar Folder</source>
        <translation>إظهار مجلد QIV Vavozarar</translation>
    </message>
    <message>
        <source>Use QIV for</source>
        <translation>استخدام QIV لـ</translation>
    </message>
    <message>
        <source>Extras Download…</source>
        <translation>التنزيلات الإضافية…</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>التفضيلات…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>Command Palette</source>
        <translation>لوحة الأوامر</translation>
    </message>
    <message>
        <source>Quick Screen…</source>
        <translation>الشاشة السريعة…</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>المخر&amp;ج</translation>
    </message>
    <message>
        <source>Screen Setup…</source>
        <translation>إعداد الشاشات…</translation>
    </message>
    <message>
        <source>Venues…</source>
        <translation>القاعات…</translation>
    </message>
    <message>
        <source>Themes…</source>
        <translation>القوالب…</translation>
    </message>
    <message>
        <source>Stage Layout…</source>
        <translation>تخطيط المنصة…</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>الشريحة التالية</translation>
    </message>
    <message>
        <source>Previous Slide</source>
        <translation>الشريحة السابقة</translation>
    </message>
    <message>
        <source>Toggle Blank</source>
        <translation>تبديل التعتيم</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Clear Quick Screen</source>
        <translation>مسح الشاشة السريعة</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>مسح النص</translation>
    </message>
    <message>
        <source>Clear Media</source>
        <translation>مسح الوسائط</translation>
    </message>
    <message>
        <source>Clear Lower Third</source>
        <translation>مسح الشريط السفلي</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>Vavozarar View</source>
        <translation>عرض Vavozarar</translation>
    </message>
    <message>
        <source>Follow Slides by Voice</source>
        <translation>تتبّع الشرائح بالصوت</translation>
    </message>
    <message>
        <source>Undo Ask QIV Insert</source>
        <translation>التراجع عن إدراج «اسأل QIV»</translation>
    </message>
    <message>
        <source>Undo Scene</source>
        <translation>التراجع عن المشهد</translation>
    </message>
    <message>
        <source>Stream…</source>
        <translation>البث…</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;أدوات</translation>
    </message>
    <message>
        <source>Suggest Setlist…</source>
        <translation>اقتراح قائمة ترانيم…</translation>
    </message>
    <message>
        <source>Preaching Manager…</source>
        <translation>مدير الوعظ…</translation>
    </message>
    <message>
        <source>Reading Plans…</source>
        <translation>خطط القراءة…</translation>
    </message>
    <message>
        <source>Reference Scanner…</source>
        <translation>ماسح الشواهد…</translation>
    </message>
    <message>
        <source>Translation Overlay…</source>
        <translation>تراكب الترجمة…</translation>
    </message>
    <message>
        <source>Stock Media…</source>
        <translation>الوسائط الجاهزة…</translation>
    </message>
    <message>
        <source>&amp;Workspace</source>
        <translation>م&amp;ساحة العمل</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>المنصة</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>ترنيمة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>الكتاب المقدس</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>المظاهر</translation>
    </message>
    <message>
        <source>Cue Plan</source>
        <translation>خطة البنود</translation>
    </message>
    <message>
        <source>Toggle Media Tray</source>
        <translation>تبديل درج الوسائط</translation>
    </message>
    <message>
        <source>Toggle Right Panel</source>
        <translation>تبديل اللوحة اليمنى</translation>
    </message>
    <message>
        <source>Toggle Scene Strip</source>
        <translation>تبديل شريط المشاهد</translation>
    </message>
    <message>
        <source>Toggle Audience Screen</source>
        <translation>تبديل شاشة الجمهور</translation>
    </message>
    <message>
        <source>Toggle Stage Screen</source>
        <translation>تبديل شاشة المنصة</translation>
    </message>
    <message>
        <source>Start / Stop Remote Server</source>
        <translation>بدء / إيقاف خادم التحكم عن بُعد</translation>
    </message>
    <message>
        <source>Logo / Watermark…</source>
        <translation>الشعار / العلامة المائية…</translation>
    </message>
    <message>
        <source>&amp;Detection</source>
        <translation>التعرّ&amp;ف</translation>
    </message>
    <message>
        <source>Toggle Listening</source>
        <translation>تبديل الاستماع</translation>
    </message>
    <message>
        <source>Hold Detection</source>
        <translation>إيقاف التعرّف مؤقتًا</translation>
    </message>
    <message>
        <source>Detection Follows Live</source>
        <translation>التعرّف يتبع البث المباشر</translation>
    </message>
    <message>
        <source>Detection Suggests Only</source>
        <translation>التعرّف يقترح فقط</translation>
    </message>
    <message>
        <source>Undo Automatic Move</source>
        <translation>التراجع عن النقل التلقائي</translation>
    </message>
    <message>
        <source>Take Detection Suggestion Live</source>
        <translation>اعرض اقتراح التعرّف على الهواء</translation>
    </message>
    <message>
        <source>Detection Settings…</source>
        <translation>إعدادات التعرّف…</translation>
    </message>
    <message>
        <source>Auto (songs + scripture)</source>
        <translation>تلقائي (ترانيم + كتاب مقدس)</translation>
    </message>
    <message>
        <source>Songs Only</source>
        <translation>الترانيم فقط</translation>
    </message>
    <message>
        <source>Bible Only</source>
        <translation>الكتاب المقدس فقط</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>مشاركة بيانات الاستخدام</translation>
    </message>
    <message>
        <source>…including song titles</source>
        <translation>…بما في ذلك عناوين الترانيم</translation>
    </message>
    <message>
        <source>Learned Transcriptions…</source>
        <translation>التفريغات المتعلَّمة…</translation>
    </message>
    <message>
        <source>&amp;Editors</source>
        <translation>المحر&amp;رات</translation>
    </message>
    <message>
        <source>Look Editor</source>
        <translation>محرر المظاهر</translation>
    </message>
    <message>
        <source>Reflow</source>
        <translation>إعادة التقسيم</translation>
    </message>
    <message>
        <source>Arrangements</source>
        <translation>الترتيبات</translation>
    </message>
    <message>
        <source>Background Inspector</source>
        <translation>فاحص الخلفية</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>محرر المنصة</translation>
    </message>
    <message>
        <source>Scripture Study</source>
        <translation>دراسة الكتاب المقدس</translation>
    </message>
    <message>
        <source>Past Recordings…</source>
        <translation>التسجيلات السابقة…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>مساعد&amp;ة</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help</source>
        <translation>مساعدة QIV Vavozarar</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Reveal Whisper Model Folder</source>
        <translation>إظهار مجلد نماذج Whisper</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>البحث عن تحديثات…</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>ما الجديد</translation>
    </message>
    <message>
        <source>Welcome Tour</source>
        <translation>جولة ترحيبية</translation>
    </message>
    <message>
        <source>Experimental Features…</source>
        <translation>ميزات تجريبية…</translation>
    </message>
    <message>
        <source>Add a song cue first to build an arrangement.</source>
        <translation>أضف بند ترنيمة أولًا لبناء ترتيب.</translation>
    </message>
    <message>
        <source>Go On Air</source>
        <translation>إلى الهواء</translation>
    </message>
    <message>
        <source>%1 is not available in this build.</source>
        <translation>%1 غير متاح في هذا الإصدار.</translation>
    </message>
    <message>
        <source>Output closed</source>
        <translation>أُغلق المخرج</translation>
    </message>
    <message>
        <source>Output (mirrored — 1 screen)</source>
        <translation>المخرج (مرآة — شاشة واحدة)</translation>
    </message>
    <message>
        <source>Output on external display</source>
        <translation>المخرج على شاشة خارجية</translation>
    </message>
    <message>
        <source>Stage display closed</source>
        <translation>أُغلقت شاشة المنصة</translation>
    </message>
    <message>
        <source>Stage display shown</source>
        <translation>ظهرت شاشة المنصة</translation>
    </message>
    <message>
        <source>NDI broadcast started</source>
        <translation>بدأ بث NDI</translation>
    </message>
    <message numerus="yes">
        <source>Remote: %1  ·  %n device(s)</source>
        <translation>
            <numerusform>التحكم عن بُعد: %1  ·  لا أجهزة</numerusform>
            <numerusform>التحكم عن بُعد: %1  ·  جهاز واحد</numerusform>
            <numerusform>التحكم عن بُعد: %1  ·  جهازان</numerusform>
            <numerusform>التحكم عن بُعد: %1  ·  %n أجهزة</numerusform>
            <numerusform>التحكم عن بُعد: %1  ·  %n جهازًا</numerusform>
            <numerusform>التحكم عن بُعد: %1  ·  %n جهاز</numerusform>
        </translation>
    </message>
    <message>
        <source>  ·  %1 waiting for approval</source>
        <translation>  ·  %1 بانتظار الموافقة</translation>
    </message>
    <message>
        <source>Remote stopped</source>
        <translation>توقف التحكم عن بُعد</translation>
    </message>
    <message>
        <source>Remote: %1</source>
        <translation>التحكم عن بُعد: %1</translation>
    </message>
    <message>
        <source>Remote: failed to bind :7001</source>
        <translation>التحكم عن بُعد: تعذّر الربط بالمنفذ :7001</translation>
    </message>
    <message>
        <source>SCENE</source>
        <translation>المشهد</translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Undo last scene (%1)</source>
        <translation>التراجع عن آخر مشهد (%1)</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Capture the current output state (cue, look, blank, lanes) as a scene.</source>
        <translation>التقط حالة المخرج الحالية (البند، المظهر، التعتيم، المسارات) كمشهد.</translation>
    </message>
    <message>
        <source>New service started.</source>
        <translation>بدأت خدمة جديدة.</translation>
    </message>
    <message>
        <source>Export Presentation</source>
        <translation>تصدير العرض التقديمي</translation>
    </message>
    <message>
        <source>QIV Presentation (*.json)</source>
        <translation>عرض QIV تقديمي (*.json)</translation>
    </message>
    <message>
        <source>Export failed: could not write %1</source>
        <translation>فشل التصدير: تعذّرت كتابة %1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n cue(s) to %1</source>
        <translation>
            <numerusform>لم يُصدَّر أي بند إلى %1</numerusform>
            <numerusform>صُدّر بند واحد إلى %1</numerusform>
            <numerusform>صُدّر بندان إلى %1</numerusform>
            <numerusform>صُدّرت %n بنود إلى %1</numerusform>
            <numerusform>صُدّر %n بندًا إلى %1</numerusform>
            <numerusform>صُدّر %n بند إلى %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The running order is empty — add songs before exporting it.</source>
        <translation>ترتيب الخدمة فارغ — أضف ترانيم قبل تصديره.</translation>
    </message>
    <message>
        <source>Export Service</source>
        <translation>تصدير الخدمة</translation>
    </message>
    <message>
        <source>QIV Playlist (*.qivPlaylist)</source>
        <translation>قائمة تشغيل QIV (*.qivPlaylist)</translation>
    </message>
    <message>
        <source>Couldn&apos;t export the service: %1</source>
        <translation>تعذّر تصدير الخدمة: %1</translation>
    </message>
    <message>
        <source>Exported the service to %1</source>
        <translation>صُدّرت الخدمة إلى %1</translation>
    </message>
    <message>
        <source>Library backed up</source>
        <translation>نُسخت المكتبة احتياطيًا</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>إظهار في مدير الملفات</translation>
    </message>
    <message>
        <source>NO VENUE</source>
        <translation>لا قاعة</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>خامل</translation>
    </message>
    <message>
        <source>Toggle song/scripture detection</source>
        <translation>تبديل التعرّف على الترانيم والكتاب المقدس</translation>
    </message>
    <message>
        <source>OP MIC</source>
        <translation>ميكروفون المشغّل</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>تسجيل</translation>
    </message>
    <message>
        <source>Streaming live</source>
        <translation>البث المباشر جارٍ</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>توقف البث</translation>
    </message>
    <message>
        <source>Stream reconnecting — attempt %1 of %2, retrying in %3s</source>
        <translation>البث يعيد الاتصال — المحاولة %1 من %2، إعادة المحاولة بعد %3 ث</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>فشل</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed: %1 is saved up to %2.</source>
        <translation>انقطع تسجيل عند آخر إغلاق لـ QIV: حُفظ %1 حتى %2.</translation>
    </message>
    <message>
        <source>A recording was cut short when QIV last closed and nothing of %1 could be saved.</source>
        <translation>انقطع تسجيل عند آخر إغلاق لـ QIV ولم يُحفظ شيء من %1.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>SAVING RECORDING</source>
        <translation>جارٍ حفظ التسجيل</translation>
    </message>
    <message>
        <source>REC PROGRAM</source>
        <translation>تسجيل البرنامج</translation>
    </message>
    <message>
        <source>Couldn’t save the venues to %1. Your changes are kept until QIV closes; check the folder&apos;s permissions and space.</source>
        <translation>تعذّر حفظ القاعات في %1. تُحفظ تغييراتك حتى يُغلق QIV؛ تحقق من أذونات المجلد والمساحة.</translation>
    </message>
    <message>
        <source>Click to see it in the stream panel.</source>
        <translation>انقر لرؤيته في لوحة البث.</translation>
    </message>
    <message numerus="yes">
        <source>%n action(s) — right-click to rename or delete</source>
        <translation>
            <numerusform>%n إجراءات — انقر بزر الفأرة الأيمن لإعادة التسمية أو الحذف</numerusform>
            <numerusform>إجراء واحد — انقر بزر الفأرة الأيمن لإعادة التسمية أو الحذف</numerusform>
            <numerusform>إجراءان — انقر بزر الفأرة الأيمن لإعادة التسمية أو الحذف</numerusform>
            <numerusform>%n إجراءات — انقر بزر الفأرة الأيمن لإعادة التسمية أو الحذف</numerusform>
            <numerusform>%n إجراءً — انقر بزر الفأرة الأيمن لإعادة التسمية أو الحذف</numerusform>
            <numerusform>%n إجراء — انقر بزر الفأرة الأيمن لإعادة التسمية أو الحذف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the running order and start a new service?

%n cue(s) will be removed. Songs in your library are not affected.</source>
        <translation>
            <numerusform>هل تريد مسح ترتيب الخدمة وبدء خدمة جديدة؟

ستُزال %n بنود. لا تتأثر الترانيم في مكتبتك.</numerusform>
            <numerusform>هل تريد مسح ترتيب الخدمة وبدء خدمة جديدة؟

سيُزال بند واحد. لا تتأثر الترانيم في مكتبتك.</numerusform>
            <numerusform>هل تريد مسح ترتيب الخدمة وبدء خدمة جديدة؟

سيُزال بندان. لا تتأثر الترانيم في مكتبتك.</numerusform>
            <numerusform>هل تريد مسح ترتيب الخدمة وبدء خدمة جديدة؟

ستُزال %n بنود. لا تتأثر الترانيم في مكتبتك.</numerusform>
            <numerusform>هل تريد مسح ترتيب الخدمة وبدء خدمة جديدة؟

سيُزال %n بندًا. لا تتأثر الترانيم في مكتبتك.</numerusform>
            <numerusform>هل تريد مسح ترتيب الخدمة وبدء خدمة جديدة؟

سيُزال %n بند. لا تتأثر الترانيم في مكتبتك.</numerusform>
        </translation>
    </message>
    <message>
        <source>Theme Editor</source>
        <translation>محرر القوالب</translation>
    </message>
    <message>
        <source>Stage Layout</source>
        <translation>تخطيط المنصة</translation>
    </message>
    <message>
        <source>Logo / Watermark</source>
        <translation>الشعار / العلامة المائية</translation>
    </message>
    <message>
        <source>Translation Overlay</source>
        <translation>تراكب الترجمة</translation>
    </message>
    <message>
        <source>Reading Plans</source>
        <translation>خطط القراءة</translation>
    </message>
    <message>
        <source>Reference Scanner</source>
        <translation>ماسح الشواهد</translation>
    </message>
    <message>
        <source>Stock Media</source>
        <translation>الوسائط الجاهزة</translation>
    </message>
    <message>
        <source>REC STOPPED</source>
        <translation>توقف التسجيل</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 و%n أخرى</numerusform>
            <numerusform>%1 وواحدة أخرى</numerusform>
            <numerusform>%1 واثنتان أخريان</numerusform>
            <numerusform>%1 و%n أخرى</numerusform>
            <numerusform>%1 و%n أخرى</numerusform>
            <numerusform>%1 و%n أخرى</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>تغييرات غير محفوظة</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be written to the library and will be lost if QIV Vavozarar quits now: %1.</source>
        <translation>
            <numerusform>تعذّرت كتابة %n تغيير في المكتبة، وستضيع إن خرجت من QIV Vavozarar الآن: %1.</numerusform>
            <numerusform>تعذّرت كتابة تغيير واحد في المكتبة، وسيضيع إن خرجت من QIV Vavozarar الآن: %1.</numerusform>
            <numerusform>تعذّرت كتابة تغييرين في المكتبة، وسيضيعان إن خرجت من QIV Vavozarar الآن: %1.</numerusform>
            <numerusform>تعذّرت كتابة %n تغييرات في المكتبة، وستضيع إن خرجت من QIV Vavozarar الآن: %1.</numerusform>
            <numerusform>تعذّرت كتابة %n تغييرًا في المكتبة، وستضيع إن خرجت من QIV Vavozarar الآن: %1.</numerusform>
            <numerusform>تعذّرت كتابة %n تغيير في المكتبة، وستضيع إن خرجت من QIV Vavozarar الآن: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit and Lose Them</source>
        <translation>الخروج وفقدانها</translation>
    </message>
    <message>
        <source>Keep Running</source>
        <translation>متابعة التشغيل</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n surtitles.</source>
        <translation>
            <numerusform>استُوردت %n ترجمات مسرحية.</numerusform>
            <numerusform>استُوردت %n ترجمة مسرحية.</numerusform>
            <numerusform>استُوردت %n ترجمتان مسرحيتان.</numerusform>
            <numerusform>استُوردت %n ترجمات مسرحية.</numerusform>
            <numerusform>استُوردت %n ترجمةً مسرحية.</numerusform>
            <numerusform>استُوردت %n ترجمة مسرحية.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n public-domain hymns to your Library.</source>
        <translation>
            <numerusform>أُضيفت %n ترانيم من الملك العام إلى مكتبتك.</numerusform>
            <numerusform>أُضيفت %n ترنيمة من الملك العام إلى مكتبتك.</numerusform>
            <numerusform>أُضيفت %n ترنيمتان من الملك العام إلى مكتبتك.</numerusform>
            <numerusform>أُضيفت %n ترانيم من الملك العام إلى مكتبتك.</numerusform>
            <numerusform>أُضيفت %n ترنيمةً من الملك العام إلى مكتبتك.</numerusform>
            <numerusform>أُضيفت %n ترنيمة من الملك العام إلى مكتبتك.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideEditDialog</name>
    <message>
        <source>Edit Slide</source>
        <translation>تحرير الشريحة</translation>
    </message>
    <message>
        <source>This slide is a picture. Its picture stays as it is; you can add speaker notes.</source>
        <translation>هذه الشريحة صورة. تبقى صورتها كما هي؛ يمكنك إضافة ملاحظات المتحدث.</translation>
    </message>
    <message>
        <source>Only text slides are editable from this dialog.</source>
        <translation>الشرائح النصية فقط قابلة للتحرير من هذه النافذة.</translation>
    </message>
    <message>
        <source>Section label (optional)</source>
        <translation>اسم القسم (اختياري)</translation>
    </message>
    <message>
        <source>e.g. Verse 1</source>
        <translation>مثال: المقطع 1</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>الأسطر</translation>
    </message>
    <message>
        <source>SPEAKER NOTES</source>
        <translation>ملاحظات المتحدث</translation>
    </message>
    <message>
        <source>Only you see these — in the presenter view, never on the audience screen.</source>
        <translation>تراها أنت فقط — في عرض المقدّم، لا على شاشة الجمهور أبدًا.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>qiv::SlideGridDialog</name>
    <message>
        <source>Slide Grid</source>
        <translation>شبكة الشرائح</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>الشريحة %1</translation>
    </message>
    <message>
        <source>Click a slide to take it live.</source>
        <translation>انقر شريحة لأخذها إلى الهواء.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>لا شرائح</numerusform>
            <numerusform>شريحة واحدة</numerusform>
            <numerusform>شريحتان</numerusform>
            <numerusform>%n شرائح</numerusform>
            <numerusform>%n شريحة</numerusform>
            <numerusform>%n شريحة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SlideLayoutNames</name>
    <message>
        <source>Title</source>
        <translation>عنوان</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>نقاط</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>اقتباس</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>الكتاب المقدس</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>صورة على اليسار</translation>
    </message>
    <message>
        <source>Image Full</source>
        <translation>صورة كاملة</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>إعلان</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>كلمات الترنيمة</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>قسم</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>عبارة</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>ترحيب</translation>
    </message>
    <message>
        <source>Giving</source>
        <translation>العطاء</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>أرقام</translation>
    </message>
</context>
<context>
    <name>qiv::SlideRenderer</name>
    <message>
        <source>▶ VIDEO</source>
        <translation>▶ فيديو</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>صورة</translation>
    </message>
</context>
<context>
    <name>qiv::SongBank</name>
    <message>
        <source>That file is not there any more.</source>
        <translation>ذلك الملف لم يعد موجودًا.</translation>
    </message>
    <message>
        <source>That file could not be decoded.</source>
        <translation>تعذّر فك ترميز ذلك الملف.</translation>
    </message>
    <message>
        <source>QIV could not identify this file&apos;s audio format.</source>
        <translation>تعذّر على QIV تحديد صيغة صوت هذا الملف.</translation>
    </message>
    <message>
        <source>This file&apos;s audio is in a format this build does not handle.</source>
        <translation>صوت هذا الملف بصيغة لا يتعامل معها هذا الإصدار.</translation>
    </message>
    <message>
        <source>Decoding took too long and was stopped.</source>
        <translation>استغرق فك الترميز وقتًا طويلًا فأُوقف.</translation>
    </message>
    <message>
        <source>That file holds no audio QIV can read.</source>
        <translation>لا يحوي ذلك الملف صوتًا يستطيع QIV قراءته.</translation>
    </message>
    <message>
        <source>%1 Only part of the audio was read, which is not enough to fingerprint reliably.</source>
        <translation>%1 قُرئ جزء فقط من الصوت، وهذا لا يكفي لأخذ بصمة موثوقة.</translation>
    </message>
    <message>
        <source>That recording is too short or too quiet to fingerprint.</source>
        <translation>ذلك التسجيل قصير أو خافت جدًا لأخذ بصمته.</translation>
    </message>
    <message numerus="yes">
        <source>The Song Bank is full: it holds at most %n recordings. Remove one to add another.</source>
        <translation>
            <numerusform>بنك الترانيم ممتلئ: يتسع لـ %n تسجيلات على الأكثر. أزل واحدًا لإضافة آخر.</numerusform>
            <numerusform>بنك الترانيم ممتلئ: يتسع لـ %n تسجيل على الأكثر. أزل واحدًا لإضافة آخر.</numerusform>
            <numerusform>بنك الترانيم ممتلئ: يتسع لـ %n تسجيلين على الأكثر. أزل واحدًا لإضافة آخر.</numerusform>
            <numerusform>بنك الترانيم ممتلئ: يتسع لـ %n تسجيلات على الأكثر. أزل واحدًا لإضافة آخر.</numerusform>
            <numerusform>بنك الترانيم ممتلئ: يتسع لـ %n تسجيلًا على الأكثر. أزل واحدًا لإضافة آخر.</numerusform>
            <numerusform>بنك الترانيم ممتلئ: يتسع لـ %n تسجيل على الأكثر. أزل واحدًا لإضافة آخر.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::SongSelectImport</name>
    <message>
        <source>no lyrics in it</source>
        <translation>لا كلمات فيه</translation>
    </message>
</context>
<context>
    <name>qiv::SongSuggestionBanner</name>
    <message>
        <source>SONG HEARD</source>
        <translation>سُمعت ترنيمة</translation>
    </message>
    <message>
        <source>Find on SongSelect</source>
        <translation>ابحث في SongSelect</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>تجاهل</translation>
    </message>
</context>
<context>
    <name>qiv::SongWorkspace</name>
    <message>
        <source>Last slide</source>
        <translation>الشريحة الأخيرة</translation>
    </message>
    <message>
        <source>First and last</source>
        <translation>الأولى والأخيرة</translation>
    </message>
    <message>
        <source>Every slide</source>
        <translation>كل شريحة</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>First slide</source>
        <translation>الشريحة الأولى</translation>
    </message>
    <message>
        <source>Take this slide live (adds the song to the plan)</source>
        <translation>خذ هذه الشريحة إلى الهواء (تُضاف الترنيمة إلى الخطة)</translation>
    </message>
    <message numerus="yes">
        <source>%n slide(s)</source>
        <translation>
            <numerusform>لا شرائح</numerusform>
            <numerusform>شريحة واحدة</numerusform>
            <numerusform>شريحتان</numerusform>
            <numerusform>%n شرائح</numerusform>
            <numerusform>%n شريحة</numerusform>
            <numerusform>%n شريحة</numerusform>
        </translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>التسميات:</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>أرقام</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>الأقسام</translation>
    </message>
    <message>
        <source>What each slide tile&apos;s caption shows</source>
        <translation>ما يعرضه تعليق كل بلاطة شريحة</translation>
    </message>
    <message>
        <source>Section names</source>
        <translation>أسماء الأقسام</translation>
    </message>
    <message>
        <source>Numbers only</source>
        <translation>أرقام فقط</translation>
    </message>
    <message>
        <source>Credit:</source>
        <translation>الحقوق:</translation>
    </message>
    <message>
        <source>Which slides show the song&apos;s CCLI credit (title, writers, ©, CCLI number)</source>
        <translation>أي الشرائح تعرض حقوق CCLI للترنيمة (العنوان، الكتّاب، ©، رقم CCLI)</translation>
    </message>
    <message>
        <source>Add to Plan</source>
        <translation>إضافة إلى الخطة</translation>
    </message>
    <message>
        <source>Select a song from the Library</source>
        <translation>اختر ترنيمة من المكتبة</translation>
    </message>
    <message>
        <source>Click a song in the left sidebar to preview its slides here, then Add to Plan.</source>
        <translation>انقر ترنيمة في الشريط الأيسر لمعاينة شرائحها هنا، ثم «إضافة إلى الخطة».</translation>
    </message>
</context>
<context>
    <name>qiv::SpeakerNotesBox</name>
    <message>
        <source>Add name banner…</source>
        <translation>إضافة شريط اسم…</translation>
    </message>
    <message>
        <source>Remove banner here</source>
        <translation>إزالة الشريط هنا</translation>
    </message>
    <message>
        <source>Switch scene…</source>
        <translation>تبديل المشهد…</translation>
    </message>
    <message>
        <source>No saved scenes yet.</source>
        <translation>لا مشاهد محفوظة بعد.</translation>
    </message>
    <message>
        <source>Lines in [square brackets] are instructions and never show on screen.</source>
        <translation>الأسطر بين [أقواس مربعة] تعليمات ولا تظهر على الشاشة أبدًا.</translation>
    </message>
    <message>
        <source>SAVED BANNERS</source>
        <translation>الأشرطة المحفوظة</translation>
    </message>
    <message>
        <source>No saved banners yet.</source>
        <translation>لا أشرطة محفوظة بعد.</translation>
    </message>
    <message>
        <source>NEW BANNER</source>
        <translation>شريط جديد</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Title (optional)</source>
        <translation>العنوان (اختياري)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>إدراج</translation>
    </message>
</context>
<context>
    <name>qiv::SplashOverlay</name>
    <message>
        <source>the room speaks. the slides follow.</source>
        <translation>القاعة تتكلم. والشرائح تتبع.</translation>
    </message>
    <message>
        <source>Jesus saith unto him, I am the way, the truth, and the life: no man cometh unto the Father, but by me.</source>
        <translation>قال له يسوع: أنا هو الطريق والحق والحياة. ليس أحد يأتي إلى الآب إلا بي.</translation>
    </message>
    <message>
        <source>John 14:6</source>
        <translation>يوحنا 14:6</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>جارٍ البدء…</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayLayoutEditor</name>
    <message>
        <source>Stage Editor</source>
        <translation>محرر المنصة</translation>
    </message>
    <message>
        <source>STAGE EDITOR</source>
        <translation>محرر المنصة</translation>
    </message>
    <message>
        <source>+ Text</source>
        <translation>+ نص</translation>
    </message>
    <message>
        <source>+ Live</source>
        <translation>+ مباشر</translation>
    </message>
    <message>
        <source>+ Shape</source>
        <translation>+ شكل</translation>
    </message>
    <message>
        <source>+ Image</source>
        <translation>+ صورة</translation>
    </message>
    <message>
        <source>+ Video</source>
        <translation>+ فيديو</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>إلى الهواء</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>التخطيطات</translation>
    </message>
    <message>
        <source>New layout — pick a preset or start blank</source>
        <translation>تخطيط جديد — اختر إعدادًا مسبقًا أو ابدأ فارغًا</translation>
    </message>
    <message>
        <source>New from preset</source>
        <translation>جديد من إعداد مسبق</translation>
    </message>
    <message>
        <source>Blank Layout</source>
        <translation>تخطيط فارغ</translation>
    </message>
    <message>
        <source>Click a layout to edit it. Changes save as you go; Make Live puts it on the stage.</source>
        <translation>انقر تخطيطًا لتحريره. تُحفظ التغييرات أولًا بأول؛ «إلى الهواء» يضعه على المنصة.</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>الفاحص</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 نسخة</translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation>تخطيط جديد</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete %1 Layouts</source>
        <translation>حذف %1 تخطيطات</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>على الهواء</translation>
    </message>
    <message>
        <source>This layout is currently driving the stage display.</source>
        <translation>هذا التخطيط يقود شاشة المنصة حاليًا.</translation>
    </message>
    <message>
        <source>Push this layout to the live stage display.</source>
        <translation>ادفع هذا التخطيط إلى شاشة المنصة المباشرة.</translation>
    </message>
    <message>
        <source>Choose video</source>
        <translation>اختر فيديو</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>اختر صورة</translation>
    </message>
    <message>
        <source>Video (*.mp4 *.mov *.m4v *.webm)</source>
        <translation>فيديو (*.mp4 *.mov *.m4v *.webm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</source>
        <translation>صور (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Current Slide</source>
        <translation>الشريحة الحالية</translation>
    </message>
    <message>
        <source>Next Slide</source>
        <translation>الشريحة التالية</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>مؤقّت</translation>
    </message>
    <message>
        <source>System Clock</source>
        <translation>ساعة النظام</translation>
    </message>
    <message>
        <source>Presentation Name</source>
        <translation>اسم العرض التقديمي</translation>
    </message>
    <message>
        <source>AI Confidence</source>
        <translation>ثقة الذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>Stage Message</source>
        <translation>رسالة المنصة</translation>
    </message>
    <message>
        <source>Operator Note</source>
        <translation>ملاحظة المشغّل</translation>
    </message>
    <message>
        <source>Slide Count</source>
        <translation>عدد الشرائح</translation>
    </message>
    <message>
        <source>Playlist Position</source>
        <translation>الموضع في قائمة التشغيل</translation>
    </message>
    <message>
        <source>Scripture — Reference</source>
        <translation>الكتاب المقدس — الشاهد</translation>
    </message>
    <message>
        <source>Scripture — Translation</source>
        <translation>الكتاب المقدس — الترجمة</translation>
    </message>
    <message>
        <source>Scripture — Verse Text</source>
        <translation>الكتاب المقدس — نص الآية</translation>
    </message>
    <message>
        <source>Next Scripture — Reference</source>
        <translation>الكتاب المقدس التالي — الشاهد</translation>
    </message>
    <message>
        <source>Next Scripture — Verse Text</source>
        <translation>الكتاب المقدس التالي — نص الآية</translation>
    </message>
    <message>
        <source>Select a slot to edit</source>
        <translation>اختر خانة لتحريرها</translation>
    </message>
    <message>
        <source>LIVE TEXT</source>
        <translation>نص مباشر</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>OBJECT</source>
        <translation>كائن</translation>
    </message>
    <message>
        <source>Teleprompter — scrolls as the speaker talks</source>
        <translation>الملقّن — يتحرك بينما يتكلم المتحدث</translation>
    </message>
    <message>
        <source>Mirror for teleprompter glass</source>
        <translation>مرآة لزجاج الملقّن</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>لون التعبئة</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>التعبئة</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>اختيار ملف…</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>اختر %1</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>لون النص</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>عريض</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>المحاذاة</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>النص لأعلى أو لأسفل</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>النص لأعلى</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>النص لأسفل</translation>
    </message>
    <message>
        <source>Text down keeps long verses inside the box instead of cutting them off.</source>
        <translation>«النص لأسفل» يُبقي الآيات الطويلة داخل المربع بدل قطعها.</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>التحجيم</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>الأدنى</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>الأقصى</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>العتامة</translation>
    </message>
    <message>
        <source>FRAME (1920×1080)</source>
        <translation>الإطار (1920×1080)</translation>
    </message>
    <message>
        <source>Delete slot</source>
        <translation>حذف الخانة</translation>
    </message>
</context>
<context>
    <name>qiv::StageDisplayWindow</name>
    <message>
        <source>QIV Stage Display</source>
        <translation>شاشة منصة QIV</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>الشريحة %1 من %2</translation>
    </message>
    <message>
        <source>Cue %1 of %2</source>
        <translation>البند %1 من %2</translation>
    </message>
</context>
<context>
    <name>qiv::StageEditorDialog</name>
    <message>
        <source>Current Slide</source>
        <translation>الشريحة الحالية</translation>
    </message>
    <message>
        <source>Next Cue</source>
        <translation>البند التالي</translation>
    </message>
    <message>
        <source>Cue Title</source>
        <translation>عنوان البند</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>الساعة</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>شكل</translation>
    </message>
    <message>
        <source>Stage Editor</source>
        <translation>محرر المنصة</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>تراجع (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>إعادة (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Make Live</source>
        <translation>إلى الهواء</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>LAYOUTS</source>
        <translation>التخطيطات</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>الكائنات</translation>
    </message>
    <message>
        <source>INSPECTOR</source>
        <translation>الفاحص</translation>
    </message>
    <message>
        <source>Live ✓</source>
        <translation>مباشر ✓</translation>
    </message>
    <message>
        <source>Select an object to edit, or add one from the sidebar.</source>
        <translation>اختر كائنًا لتحريره، أو أضف واحدًا من الشريط الجانبي.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Object Color</source>
        <translation>لون الكائن</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>حذف الكائن</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutCanvas</name>
    <message>
        <source>Good evening everyone, and thank you for coming out tonight.

Our first speaker has spent twenty years studying the deep ocean floor.</source>
        <translation>مساء الخير جميعًا، وشكرًا لحضوركم الليلة.

قضى متحدثنا الأول عشرين عامًا في دراسة قاع المحيط العميق.</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutEditor</name>
    <message>
        <source>STAGE LAYOUT</source>
        <translation>تخطيط المنصة</translation>
    </message>
    <message>
        <source>Initialize room model</source>
        <translation>إنشاء نموذج القاعة</translation>
    </message>
    <message>
        <source>Add zone</source>
        <translation>إضافة منطقة</translation>
    </message>
    <message>
        <source>Add speaker</source>
        <translation>إضافة مكبر صوت</translation>
    </message>
    <message>
        <source>Remove zone</source>
        <translation>إزالة المنطقة</translation>
    </message>
    <message>
        <source>Zone name</source>
        <translation>اسم المنطقة</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>المستوى</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>التأخير</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>النغمة</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>مستوٍ</translation>
    </message>
    <message>
        <source>Set every tone control back to flat</source>
        <translation>أعد كل عناصر النغمة إلى الوضع المستوي</translation>
    </message>
    <message>
        <source>Low cut</source>
        <translation>قطع المنخفض</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>الجهير</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>الوسط</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>التردد</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>الحاد</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>المنطقة %1</translation>
    </message>
    <message>
        <source>No room model — click Initialize to start.</source>
        <translation>لا نموذج قاعة — انقر «إنشاء» للبدء.</translation>
    </message>
    <message>
        <source>auto %1 ms</source>
        <translation>تلقائي %1 مللي ثانية</translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>%n مناطق</numerusform>
            <numerusform>منطقة واحدة</numerusform>
            <numerusform>منطقتان</numerusform>
            <numerusform>%n مناطق</numerusform>
            <numerusform>%n منطقةً</numerusform>
            <numerusform>%n منطقة</numerusform>
        </translation>
    </message>
    <message>
        <source>Listener position — drag to relocate</source>
        <translation>موضع المستمع — اسحب لتغيير مكانه</translation>
    </message>
    <message>
        <source>Speaker %1 in %2</source>
        <translation>مكبر الصوت %1 في %2</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>المنصة</translation>
    </message>
    <message>
        <source>REAR</source>
        <translation>الخلف</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutPresets</name>
    <message>
        <source>NEXT</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>المنصة</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>الآن</translation>
    </message>
</context>
<context>
    <name>qiv::StageLayoutRenderer</name>
    <message>
        <source>Sunday Service</source>
        <translation>خدمة الأحد</translation>
    </message>
    <message>
        <source>(operator note)</source>
        <translation>(ملاحظة المشغّل)</translation>
    </message>
    <message>
        <source>Slide 1 of 3</source>
        <translation>الشريحة 1 من 3</translation>
    </message>
    <message>
        <source>Song 1 of 2</source>
        <translation>الترنيمة 1 من 2</translation>
    </message>
</context>
<context>
    <name>qiv::StageWorkspace</name>
    <message>
        <source>▶ Video</source>
        <translation>▶ فيديو</translation>
    </message>
    <message>
        <source>🖼 Image</source>
        <translation>🖼 صورة</translation>
    </message>
    <message>
        <source>No cue live</source>
        <translation>لا بند على الهواء</translation>
    </message>
    <message>
        <source>Pick a cue from the sidebar, or sing — auto-detection will jump here.</source>
        <translation>اختر بندًا من الشريط الجانبي، أو رنّم — سينتقل التعرّف التلقائي إلى هنا.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>التالي</translation>
    </message>
</context>
<context>
    <name>qiv::StockMediaClient</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>لم يُجب الخادم في الوقت المحدد.</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2</source>
        <translation>أجاب الخادم HTTP %1 %2</translation>
    </message>
    <message>
        <source>No Pixabay API key configured.</source>
        <translation>لم يُضبط مفتاح Pixabay API.</translation>
    </message>
    <message>
        <source>The search answer was too large.</source>
        <translation>رد البحث كبير جدًا.</translation>
    </message>
    <message>
        <source>The stock media service sent an answer that could not be read.</source>
        <translation>أرسلت خدمة الوسائط الجاهزة ردًا تعذّرت قراءته.</translation>
    </message>
    <message>
        <source>Empty download URL.</source>
        <translation>عنوان التنزيل فارغ.</translation>
    </message>
    <message>
        <source>Only https addresses are downloaded.</source>
        <translation>تُنزَّل عناوين https فقط.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>تتعذّر كتابة %1</translation>
    </message>
    <message>
        <source>The download ended early.</source>
        <translation>انتهى التنزيل قبل اكتماله.</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>خلفيات</translation>
    </message>
    <message>
        <source>Worship</source>
        <translation>التسبيح</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>الطبيعة</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>تجريدي</translation>
    </message>
</context>
<context>
    <name>qiv::Store</name>
    <message>
        <source>The library&apos;s lock file could not be created; changes are not being saved.</source>
        <translation>تعذّر إنشاء ملف قفل المكتبة؛ التغييرات لا تُحفظ.</translation>
    </message>
    <message>
        <source>Another copy of QIV Vavozarar is using this library; changes made here are not saved.</source>
        <translation>نسخة أخرى من QIV Vavozarar تستخدم هذه المكتبة؛ التغييرات التي تُجرى هنا لا تُحفظ.</translation>
    </message>
    <message>
        <source>A backup was restored; changes are not saved until QIV Vavozarar is restarted.</source>
        <translation>استُعيدت نسخة احتياطية؛ لن تُحفظ التغييرات حتى يُعاد تشغيل QIV Vavozarar.</translation>
    </message>
    <message>
        <source>The library is not open; changes are not being saved.</source>
        <translation>المكتبة غير مفتوحة؛ التغييرات لا تُحفظ.</translation>
    </message>
    <message>
        <source>The library is set aside; changes are not being saved.</source>
        <translation>المكتبة موضوعة جانبًا؛ التغييرات لا تُحفظ.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 و%n أخرى</numerusform>
            <numerusform>%1 وواحدة أخرى</numerusform>
            <numerusform>%1 واثنتان أخريان</numerusform>
            <numerusform>%1 و%n أخرى</numerusform>
            <numerusform>%1 و%n أخرى</numerusform>
            <numerusform>%1 و%n أخرى</numerusform>
        </translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held could not be read back; a copy of it is kept at %1.</source>
        <translation>تلف سجل المكتبة، فتعذّرت قراءة آخر ما حُفظ فيه؛ احتُفظ بنسخة منه في %1.</translation>
    </message>
    <message>
        <source>The library&apos;s journal was damaged, so the last saves it held (of %1) could not be read back; a copy of it is kept at %2.</source>
        <translation>تلف سجل المكتبة، فتعذّرت قراءة آخر ما حُفظ فيه (من %1)؛ احتُفظ بنسخة منه في %2.</translation>
    </message>
    <message>
        <source>The disk that holds the library is full (%1)</source>
        <translation>القرص الذي توجد عليه المكتبة ممتلئ (%1)</translation>
    </message>
    <message>
        <source>The library file cannot be written (%1)</source>
        <translation>تتعذّر الكتابة في ملف المكتبة (%1)</translation>
    </message>
    <message>
        <source>The library&apos;s folder %1 cannot be written, so changes are not being saved.</source>
        <translation>لا يمكن الكتابة في مجلد المكتبة %1، فالتغييرات لا تُحفظ.</translation>
    </message>
    <message>
        <source>the running order</source>
        <translation>ترتيب الخدمة</translation>
    </message>
    <message>
        <source>the plans</source>
        <translation>الخطط</translation>
    </message>
    <message>
        <source>the media library</source>
        <translation>مكتبة الوسائط</translation>
    </message>
    <message>
        <source>the themes</source>
        <translation>القوالب</translation>
    </message>
    <message>
        <source>the looks</source>
        <translation>المظاهر</translation>
    </message>
    <message>
        <source>the stage layouts</source>
        <translation>تخطيطات المنصة</translation>
    </message>
    <message>
        <source>the screens and outputs</source>
        <translation>الشاشات والمخارج</translation>
    </message>
    <message>
        <source>the lower thirds</source>
        <translation>الأشرطة السفلية</translation>
    </message>
    <message>
        <source>the scene groups</source>
        <translation>مجموعات المشاهد</translation>
    </message>
    <message>
        <source>the notes</source>
        <translation>الملاحظات</translation>
    </message>
    <message>
        <source>other settings</source>
        <translation>إعدادات أخرى</translation>
    </message>
    <message>
        <source>The last saves before QIV Vavozarar stopped did not reach the library: %1 are not in it as they were last saved. A copy of the journal that held them is kept at %2.</source>
        <translation>لم تصل آخر عمليات الحفظ قبل توقف QIV Vavozarar إلى المكتبة: %1 ليست فيها كما حُفظت آخر مرة. احتُفظ بنسخة من السجل الذي كان يحويها في %2.</translation>
    </message>
    <message>
        <source>The library&apos;s journal index %1 can no longer be written, so the last change waits to be saved; the library goes on without that file.</source>
        <translation>لم يعد من الممكن الكتابة في فهرس سجل المكتبة %1، فينتظر آخر تغيير أن يُحفظ؛ وتواصل المكتبة العمل دون ذلك الملف.</translation>
    </message>
    <message>
        <source>Changes could not be written to the library (%1)</source>
        <translation>تعذّرت كتابة التغييرات في المكتبة (%1)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioEncodingSection</name>
    <message>
        <source>Stream audio</source>
        <translation>صوت البث</translation>
    </message>
    <message>
        <source>AAC bitrate</source>
        <translation>معدل بت AAC</translation>
    </message>
    <message>
        <source>%1 kb/s</source>
        <translation>%1 كيلوبت/ث</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>معدل العينة</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 كيلوهرتز</translation>
    </message>
    <message>
        <source>128 kb/s at 48 kHz suits YouTube and Facebook; 160–320 kb/s for music-heavy services. Applies from the next Go Live.</source>
        <translation>128 كيلوبت/ث عند 48 كيلوهرتز يناسب YouTube وFacebook؛ و160–320 كيلوبت/ث للخدمات الغنية بالموسيقى. يسري من الخروج التالي على الهواء.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamAudioSection</name>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 ديسيبل</translation>
    </message>
    <message>
        <source>%1 (mono, both sides)</source>
        <translation>%1 (أحادي، الجانبان)</translation>
    </message>
    <message>
        <source>%1–%2 (stereo)</source>
        <translation>%1–%2 (ستيريو)</translation>
    </message>
    <message>
        <source>What goes out</source>
        <translation>ما يخرج</translation>
    </message>
    <message>
        <source>QIV’s sound</source>
        <translation>صوت QIV</translation>
    </message>
    <message>
        <source>QIV’s sound level</source>
        <translation>مستوى صوت QIV</translation>
    </message>
    <message>
        <source>Videos, countdowns and audio cues — what QIV plays to the room.</source>
        <translation>الفيديوهات والعدّ التنازلي والبنود الصوتية — ما يشغّله QIV في القاعة.</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>المدخل</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>مستوى المدخل</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>القنوات</translation>
    </message>
    <message>
        <source>Mic, audio interface, mixer, or loopback (a monitor of an output) mixed into the stream. Defaults to the system input.</source>
        <translation>ميكروفون أو واجهة صوتية أو مازج أو حلقة (مراقبة لمخرج) تُمزج في البث. الافتراضي هو مدخل النظام.</translation>
    </message>
    <message>
        <source>Sync offset</source>
        <translation>إزاحة المزامنة</translation>
    </message>
    <message>
        <source>Sync offset in milliseconds</source>
        <translation>إزاحة المزامنة بالمللي ثانية</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>مللي ثانية</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Lines the sound up with the picture. Above zero delays the sound (a camera that runs late); below zero brings it earlier.</source>
        <translation>يحاذي الصوت مع الصورة. فوق الصفر يؤخر الصوت (كاميرا متأخرة)؛ وتحت الصفر يقدّمه.</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>الخارج</translation>
    </message>
    <message>
        <source>No input — QIV’s sound only</source>
        <translation>بلا مدخل — صوت QIV فقط</translation>
    </message>
    <message>
        <source>System default input</source>
        <translation>مدخل النظام الافتراضي</translation>
    </message>
    <message>
        <source>Muted — click to unmute</source>
        <translation>مكتوم — انقر لإلغاء الكتم</translation>
    </message>
    <message>
        <source>Unmute stream sound</source>
        <translation>إلغاء كتم صوت البث</translation>
    </message>
    <message>
        <source>Mute stream sound</source>
        <translation>كتم صوت البث</translation>
    </message>
    <message>
        <source>This input is a loopback of the device QIV plays out of, so it already carries QIV’s sound. QIV’s sound is left out of the mix to avoid an echo.</source>
        <translation>هذا المدخل حلقة للجهاز الذي يشغّل عليه QIV، فهو يحمل صوت QIV أصلًا. استُبعد صوت QIV من المزيج لتجنب الصدى.</translation>
    </message>
    <message>
        <source>A loopback input often carries QIV’s sound already. If the stream hears it twice, turn QIV’s sound off.</source>
        <translation>مدخل الحلقة غالبًا يحمل صوت QIV أصلًا. إن سمعه البث مرتين، فأوقف صوت QIV.</translation>
    </message>
    <message>
        <source>This input is on the same device QIV plays out of. If it picks up QIV’s output, turn QIV’s sound off to avoid an echo.</source>
        <translation>هذا المدخل على الجهاز نفسه الذي يشغّل عليه QIV. إن التقط مخرج QIV، فأوقف صوت QIV لتجنب الصدى.</translation>
    </message>
    <message>
        <source>%1 s of the input&apos;s sound was dropped: it arrives in blocks larger than QIV can hold.</source>
        <translation>أُسقطت %1 ث من صوت المدخل: يصل في كتل أكبر مما يستطيع QIV حمله.</translation>
    </message>
    <message>
        <source>“%1” is not connected. The program sound carries no input until it is back.</source>
        <translation>«%1» غير موصول. لا يحمل صوت البرنامج أي مدخل حتى يعود.</translation>
    </message>
    <message>
        <source>“%1” is not connected. The system default input, “%2”, is used until it is back.</source>
        <translation>«%1» غير موصول. يُستخدم مدخل النظام الافتراضي «%2» حتى يعود.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamCaptionsSection</name>
    <message>
        <source>Captions</source>
        <translation>الترجمة النصية</translation>
    </message>
    <message>
        <source>On the stream</source>
        <translation>على البث</translation>
    </message>
    <message>
        <source>Captions on the stream</source>
        <translation>الترجمة النصية على البث</translation>
    </message>
    <message>
        <source>Burned in</source>
        <translation>مدمجة في الصورة</translation>
    </message>
    <message>
        <source>Closed captions</source>
        <translation>ترجمة نصية مغلقة</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Live captions are not set to reach the stream. Turn them on in Settings › Live captions (“Stream and recording only” or “Screens and stream”).</source>
        <translation>الترجمة النصية المباشرة غير مضبوطة لتصل إلى البث. فعّلها في الإعدادات › الترجمة النصية المباشرة («البث والتسجيل فقط» أو «الشاشات والبث»).</translation>
    </message>
    <message>
        <source>Sent as CEA-608 closed captions inside the video: viewers switch them on with the CC button. On YouTube, set Closed captions to “Embedded 608/708” in Live Control Room. Latin-script languages only.</source>
        <translation>تُرسل كترجمة نصية مغلقة CEA-608 داخل الفيديو: يفعّلها المشاهدون بزر CC. على YouTube، اضبط الترجمة المغلقة على «Embedded 608/708» في Live Control Room. اللغات بالحروف اللاتينية فقط.</translation>
    </message>
    <message>
        <source>The stream carries no captions; the screens still show them if Settings says so.</source>
        <translation>لا يحمل البث ترجمة نصية؛ وتبقى الشاشات تعرضها إن كانت الإعدادات تقول ذلك.</translation>
    </message>
    <message>
        <source>Drawn into the picture: every viewer sees them, and so do the recording and video feeds.</source>
        <translation>مرسومة في الصورة: يراها كل مشاهد، وكذلك التسجيل وتغذيات الفيديو.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamChaptersSection</name>
    <message>
        <source>Chapters</source>
        <translation>الفصول</translation>
    </message>
    <message>
        <source>Every cue that goes live while streaming becomes a chapter. After the stream, copy them into the YouTube video’s description.</source>
        <translation>كل بند يخرج على الهواء أثناء البث يصبح فصلًا. بعد البث، انسخها إلى وصف فيديو YouTube.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlBanner</name>
    <message>
        <source>%1 in %2 s</source>
        <translation>%1 بعد %2 ث</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>%1 wants to: %2</source>
        <translation>%1 يريد: %2</translation>
    </message>
    <message>
        <source>Nothing happens until you choose.</source>
        <translation>لا يحدث شيء حتى تختار.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>ليس الآن</translation>
    </message>
</context>
<context>
    <name>qiv::StreamControlHost</name>
    <message>
        <source>the last stream is still ending.</source>
        <translation>البث الأخير لا يزال ينتهي.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamController</name>
    <message>
        <source>No stream destination set.</source>
        <translation>لم تُضبط وجهة بث.</translation>
    </message>
    <message>
        <source>This build has no streaming encoder (QIV_WITH_FFMPEG is off).</source>
        <translation>لا مرمِّز بث في هذا الإصدار (QIV_WITH_FFMPEG متوقف).</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with software AV1 (SVT-AV1) at %1p and %2 fps. Choose the resolution again in the Stream panel to check it, stream at %3p, or pick a graphics card&apos;s encoder.</source>
        <translation>لم يواكب هذا الحاسوب ترميز AV1 البرمجي (SVT-AV1) عند %1p و%2 إطار/ث. اختر الدقة مجددًا في لوحة البث للتحقق، أو ابث بدقة %3p، أو اختر مرمِّز بطاقة الرسوميات.</translation>
    </message>
    <message>
        <source>This PC hasn&apos;t kept up with %1p at %2 fps. Choose the resolution again in the Stream panel to check it, or stream at 1080p.</source>
        <translation>لم يواكب هذا الحاسوب %1p عند %2 إطار/ث. اختر الدقة مجددًا في لوحة البث للتحقق، أو ابث بدقة 1080p.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the stream destination.</source>
        <translation>تعذّر فتح وجهة البث.</translation>
    </message>
    <message>
        <source>Couldn&apos;t start the stream. %1</source>
        <translation>تعذّر بدء البث. %1</translation>
    </message>
    <message>
        <source>Stream pump did not stop cleanly; left running to avoid a crash.</source>
        <translation>لم تتوقف مضخة البث بشكل سليم؛ تُركت تعمل لتجنب تعطّل البرنامج.</translation>
    </message>
    <message>
        <source>Stream connection lost — reconnecting…</source>
        <translation>انقطع اتصال البث — جارٍ إعادة الاتصال…</translation>
    </message>
    <message>
        <source>reconnect gave up</source>
        <translation>توقفت محاولات إعادة الاتصال</translation>
    </message>
    <message>
        <source>Couldn&apos;t open capture device: %1</source>
        <translation>تعذّر فتح جهاز الالتقاط: %1</translation>
    </message>
    <message numerus="yes">
        <source>Stream reconnect gave up after %n attempts.</source>
        <translation>
            <numerusform>توقفت إعادة اتصال البث بعد %n محاولات.</numerusform>
            <numerusform>توقفت إعادة اتصال البث بعد %n محاولة.</numerusform>
            <numerusform>توقفت إعادة اتصال البث بعد %n محاولتين.</numerusform>
            <numerusform>توقفت إعادة اتصال البث بعد %n محاولات.</numerusform>
            <numerusform>توقفت إعادة اتصال البث بعد %n محاولةً.</numerusform>
            <numerusform>توقفت إعادة اتصال البث بعد %n محاولة.</numerusform>
        </translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound carries no input until it is back.</source>
        <translation>مدخل الصوت «%1» غير موصول — لا يحمل صوت البرنامج أي مدخل حتى يعود.</translation>
    </message>
    <message>
        <source>The sound input “%1” is not connected — the program sound uses the system default input, “%2”, until it is back.</source>
        <translation>مدخل الصوت «%1» غير موصول — يستخدم صوت البرنامج مدخل النظام الافتراضي «%2» حتى يعود.</translation>
    </message>
    <message>
        <source>The sound input “%1” is back in the program sound.</source>
        <translation>عاد مدخل الصوت «%1» إلى صوت البرنامج.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationEntry</name>
    <message>
        <source>An SRT address needs a host and a port, for example srt://203.0.113.10:9000.</source>
        <translation>يحتاج عنوان SRT إلى مضيف ومنفذ، مثلًا srt://203.0.113.10:9000.</translation>
    </message>
    <message>
        <source>An SRT passphrase is 10 to 79 characters.</source>
        <translation>عبارة مرور SRT من 10 إلى 79 حرفًا.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationExtras</name>
    <message>
        <source>Backup URL</source>
        <translation>العنوان الاحتياطي</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>استخدام</translation>
    </message>
    <message>
        <source>Fill in this platform&apos;s backup server. It takes the same stream key.</source>
        <translation>املأ الخادم الاحتياطي لهذه المنصة. يأخذ مفتاح البث نفسه.</translation>
    </message>
    <message>
        <source>The stream key was taken out of the address: QIV adds the key to the backup server itself.</source>
        <translation>أُخرج مفتاح البث من العنوان: يضيف QIV المفتاح إلى الخادم الاحتياطي بنفسه.</translation>
    </message>
    <message>
        <source>Switch to it if the main server fails</source>
        <translation>انتقل إليه إن فشل الخادم الرئيسي</translation>
    </message>
    <message>
        <source>Send to both at once</source>
        <translation>أرسل إلى الاثنين معًا</translation>
    </message>
    <message>
        <source>Test destination (unlisted or private key)</source>
        <translation>وجهة اختبار (مفتاح غير مدرج أو خاص)</translation>
    </message>
    <message>
        <source>Test mode streams only to test destinations; Go Live never does.</source>
        <translation>وضع الاختبار يبث إلى وجهات الاختبار فقط؛ و«إلى الهواء» لا يفعل ذلك أبدًا.</translation>
    </message>
    <message>
        <source>Backup server URL</source>
        <translation>عنوان الخادم الاحتياطي</translation>
    </message>
    <message>
        <source>The platform&apos;s redundant mode: two connections, twice the upload. It plays the main one and switches by itself.</source>
        <translation>الوضع الاحتياطي للمنصة: اتصالان، وضعف الرفع. تشغّل المنصة الرئيسي وتنتقل وحدها.</translation>
    </message>
    <message>
        <source>Same stream key. QIV moves to the backup when the main server can&apos;t be reached, and stays there while it works.</source>
        <translation>مفتاح البث نفسه. ينتقل QIV إلى الاحتياطي حين يتعذّر الوصول إلى الخادم الرئيسي، ويبقى هناك ما دام يعمل.</translation>
    </message>
    <message>
        <source>That is not a server address, so it was not kept: a backup server starts with rtmp:// or rtmps:// and its name. A stream key goes in the key field.</source>
        <translation>هذا ليس عنوان خادم، لذلك لم يُحفظ: يبدأ الخادم الاحتياطي بـ rtmp:// أو rtmps:// ثم اسمه. أما مفتاح البث فمكانه حقل المفتاح.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamDestinationOutputRow</name>
    <message>
        <source>Output</source>
        <translation>المخرج</translation>
    </message>
    <message>
        <source>Output for this destination</source>
        <translation>مخرج لهذه الوجهة</translation>
    </message>
    <message>
        <source>Give this destination its own size, bitrate or codec — Facebook at 1080p beside YouTube in 4K. A different output is a second encode.</source>
        <translation>أعطِ هذه الوجهة حجمها أو معدل بتها أو ترميزها الخاص — Facebook بدقة 1080p بجانب YouTube بدقة 4K. المخرج المختلف ترميز ثانٍ.</translation>
    </message>
    <message>
        <source>Same as the stream</source>
        <translation>مثل البث</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>معدل البت</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>الترميز</translation>
    </message>
    <message>
        <source>Use the stream&apos;s settings</source>
        <translation>استخدام إعدادات البث</translation>
    </message>
</context>
<context>
    <name>qiv::StreamExtras</name>
    <message>
        <source>Vertical</source>
        <translation>عمودي</translation>
    </message>
</context>
<context>
    <name>qiv::StreamHoldingSection</name>
    <message>
        <source>HOLDING SCREENS</source>
        <translation>شاشات الانتظار</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>العدّ التنازلي</translation>
    </message>
    <message>
        <source>No countdown</source>
        <translation>بلا عدّ تنازلي</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 د</translation>
    </message>
    <message>
        <source>Also in the room</source>
        <translation>في القاعة أيضًا</translation>
    </message>
    <message>
        <source>Show it on the audience screens too, not only the stream.</source>
        <translation>اعرضها على شاشات الجمهور أيضًا، لا على البث فقط.</translation>
    </message>
    <message>
        <source>Your own words (optional)</source>
        <translation>كلماتك الخاصة (اختياري)</translation>
    </message>
    <message>
        <source>Holding screen words</source>
        <translation>كلمات شاشة الانتظار</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>إزالة</translation>
    </message>
</context>
<context>
    <name>qiv::StreamLoudnessSection</name>
    <message>
        <source>−14 (YouTube, Facebook)</source>
        <translation>−14 (YouTube، Facebook)</translation>
    </message>
    <message>
        <source>−16 (podcasts, Apple)</source>
        <translation>−16 (البودكاست، Apple)</translation>
    </message>
    <message>
        <source>−23 (EBU R128)</source>
        <translation>−23 (EBU R128)</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>الجهارة</translation>
    </message>
    <message>
        <source>Short-term</source>
        <translation>قصيرة المدى</translation>
    </message>
    <message>
        <source>Integrated</source>
        <translation>المتكاملة</translation>
    </message>
    <message>
        <source>True peak</source>
        <translation>القمة الحقيقية</translation>
    </message>
    <message>
        <source>Levelling</source>
        <translation>التسوية</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>الهدف</translation>
    </message>
    <message>
        <source>Loudness target</source>
        <translation>هدف الجهارة</translation>
    </message>
    <message>
        <source>−14 LUFS · YouTube, Facebook</source>
        <translation>−14 LUFS · YouTube، Facebook</translation>
    </message>
    <message>
        <source>−16 LUFS · podcasts, Apple</source>
        <translation>−16 LUFS · البودكاست، Apple</translation>
    </message>
    <message>
        <source>−23 LUFS · broadcast (EBU R128)</source>
        <translation>−23 LUFS · البث الإذاعي (EBU R128)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Reset the loudness reading</source>
        <translation>إعادة تعيين قراءة الجهارة</translation>
    </message>
    <message>
        <source>Level automatically to the target</source>
        <translation>سوِّ المستوى تلقائيًا إلى الهدف</translation>
    </message>
    <message>
        <source>Rides the stream’s overall level slowly toward the target — never inside a sentence or a song — with a limiter that keeps peaks under −1 dBTP. Integrated loudness counts from Go Live.</source>
        <translation>يقود مستوى البث العام ببطء نحو الهدف — لا داخل جملة أو ترنيمة أبدًا — مع محدِّد يُبقي القمم تحت −1 dBTP. تُحسب الجهارة المتكاملة من لحظة الخروج على الهواء.</translation>
    </message>
    <message>
        <source>LUFS · target %1</source>
        <translation>LUFS · الهدف %1</translation>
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
        <translation>وضع الاختبار: تدريب. وجهات الاختبار فقط (أو لا شيء) تستقبل هذا البث.</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation>يرى المشاهدون كل شيء بعد حدوثه بهذا العدد من الثواني.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelDialog</name>
    <message>
        <source>Stream</source>
        <translation>البث</translation>
    </message>
    <message>
        <source>STREAM</source>
        <translation>البث</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds after it happens.</source>
        <translation>يرى المشاهدون كل شيء بعد حدوثه بهذا العدد من الثواني.</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>اختبار</translation>
    </message>
    <message>
        <source>Test mode: a rehearsal. Only test destinations (or nowhere) receive this stream.</source>
        <translation>وضع الاختبار: تدريب. وجهات الاختبار فقط (أو لا شيء) تستقبل هذا البث.</translation>
    </message>
    <message>
        <source>Go live</source>
        <translation>إلى الهواء</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>إغلاق (Esc)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Clear this message here and in the main window.</source>
        <translation>امسح هذه الرسالة هنا وفي النافذة الرئيسية.</translation>
    </message>
    <message>
        <source>Stream sections</source>
        <translation>أقسام البث</translation>
    </message>
    <message>
        <source>%1 (Ctrl+%2)</source>
        <translation>%1 (Ctrl+%2)</translation>
    </message>
    <message>
        <source>HOLDING SCREENS</source>
        <translation>شاشات الانتظار</translation>
    </message>
    <message>
        <source>Low latency (WHIP)</source>
        <translation>زمن استجابة منخفض (WHIP)</translation>
    </message>
    <message>
        <source>For sub-second platforms: add a destination with an https:// address on the Destinations page. Its key is the bearer token.</source>
        <translation>لمنصات أقل من ثانية: أضف وجهة بعنوان https:// في صفحة «الوجهات». مفتاحها هو رمز Bearer.</translation>
    </message>
    <message>
        <source>+ Add destination</source>
        <translation>+ إضافة وجهة</translation>
    </message>
    <message>
        <source>Stream to several places at once. QIV encodes the picture once; each destination needs its own share of your upload.</source>
        <translation>ابث إلى عدة أماكن معًا. يرمّز QIV الصورة مرة واحدة؛ وتحتاج كل وجهة إلى حصتها من سرعة الرفع.</translation>
    </message>
    <message>
        <source>Stream to %1</source>
        <translation>البث إلى %1</translation>
    </message>
    <message>
        <source>%1 — only used in Test mode</source>
        <translation>%1 — يُستخدم في وضع الاختبار فقط</translation>
    </message>
    <message>
        <source>ON BACKUP</source>
        <translation>على الاحتياطي</translation>
    </message>
    <message>
        <source>BACKUP READY</source>
        <translation>الاحتياطي جاهز</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>تحرير %1</translation>
    </message>
    <message>
        <source>Stop the stream to change a destination.</source>
        <translation>أوقف البث لتغيير وجهة.</translation>
    </message>
    <message>
        <source>Change this destination&apos;s server, key, backup and output.</source>
        <translation>غيّر خادم هذه الوجهة ومفتاحها واحتياطيها ومخرجها.</translation>
    </message>
    <message>
        <source>Backup server: %1</source>
        <translation>الخادم الاحتياطي: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Remove this destination</source>
        <translation>إزالة هذه الوجهة</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>عنوان الخادم</translation>
    </message>
    <message>
        <source>Stream ID (optional)</source>
        <translation>معرّف البث (اختياري)</translation>
    </message>
    <message>
        <source>Stream ID</source>
        <translation>معرّف البث</translation>
    </message>
    <message>
        <source>Bearer token (optional)</source>
        <translation>رمز Bearer (اختياري)</translation>
    </message>
    <message>
        <source>Bearer token</source>
        <translation>رمز Bearer</translation>
    </message>
    <message>
        <source>stream key</source>
        <translation>مفتاح البث</translation>
    </message>
    <message>
        <source>Stream Key</source>
        <translation>مفتاح البث</translation>
    </message>
    <message>
        <source>Passphrase (optional)</source>
        <translation>عبارة المرور (اختياري)</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>عبارة المرور</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>زمن الاستجابة</translation>
    </message>
    <message>
        <source>SRT latency in milliseconds</source>
        <translation>زمن استجابة SRT بالمللي ثانية</translation>
    </message>
    <message>
        <source>Cut now (%1 s)</source>
        <translation>اقطع الآن (%1 ث)</translation>
    </message>
    <message>
        <source>Stop every destination, the vertical stream included.</source>
        <translation>أوقف كل وجهة، بما فيها البث العمودي.</translation>
    </message>
    <message>
        <source>Stop stream</source>
        <translation>إيقاف البث</translation>
    </message>
    <message>
        <source>Go live (test)</source>
        <translation>إلى الهواء (اختبار)</translation>
    </message>
    <message>
        <source>Start streaming to every destination that is on.</source>
        <translation>ابدأ البث إلى كل وجهة مفعّلة.</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>ينتهي خلال %1 ث: الصور المؤخَّرة لا تزال تخرج.</translation>
    </message>
    <message>
        <source>This PC is making about %1 of the %2 frames a second. It can do %3p at %4 fps reliably — switch?</source>
        <translation>يصنع هذا الحاسوب نحو %1 من %2 إطار في الثانية. يستطيع %3p عند %4 إطار/ث بثبات — هل تنتقل؟</translation>
    </message>
    <message>
        <source>Switch to %1 fps</source>
        <translation>انتقل إلى %1 إطار/ث</translation>
    </message>
    <message>
        <source>The stream carries on at %1 fps without disconnecting. Nothing changes unless you click.</source>
        <translation>يستمر البث عند %1 إطار/ث دون انقطاع. لا يتغير شيء ما لم تنقر.</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>الإعداد المسبق</translation>
    </message>
    <message>
        <source>Saved sets of destinations and settings, like “Sunday YouTube + Facebook”.</source>
        <translation>مجموعات محفوظة من الوجهات والإعدادات، مثل «الأحد YouTube + Facebook».</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>بلا إعداد مسبق</translation>
    </message>
    <message>
        <source>Save as preset…</source>
        <translation>حفظ كإعداد مسبق…</translation>
    </message>
    <message>
        <source>Update “%1”</source>
        <translation>تحديث «%1»</translation>
    </message>
    <message>
        <source>Rename preset…</source>
        <translation>إعادة تسمية الإعداد المسبق…</translation>
    </message>
    <message>
        <source>Delete preset…</source>
        <translation>حذف الإعداد المسبق…</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>حفظ كإعداد مسبق</translation>
    </message>
    <message>
        <source>A preset keeps the destinations, resolution, frame rate, bitrate and video settings. Stream keys stay sealed on this PC.</source>
        <translation>يحتفظ الإعداد المسبق بالوجهات والدقة ومعدل الإطارات ومعدل البت وإعدادات الفيديو. تبقى مفاتيح البث مختومة على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>إعادة تسمية الإعداد المسبق</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>اسم الإعداد المسبق</translation>
    </message>
    <message>
        <source>Delete the preset “%1”?</source>
        <translation>حذف الإعداد المسبق «%1»؟</translation>
    </message>
    <message>
        <source>The destinations in the Stream panel stay as they are.</source>
        <translation>تبقى الوجهات في لوحة البث كما هي.</translation>
    </message>
    <message>
        <source>Smaller files than H.264 at the same picture. Older editors may not open them.</source>
        <translation>ملفات أصغر من H.264 بالصورة نفسها. قد لا تفتحها برامج التحرير القديمة.</translation>
    </message>
    <message>
        <source>For editing. Large: up to about 65 GB an hour at 1080p.</source>
        <translation>للتحرير. كبيرة: حتى نحو 65 غ.ب في الساعة بدقة 1080p.</translation>
    </message>
    <message>
        <source>Records the words, lower thirds and logo on transparency, without the camera, to key over your own footage. Large: up to about 150 GB an hour at 1080p.</source>
        <translation>يسجّل الكلمات والأشرطة السفلية والشعار على خلفية شفافة، بلا كاميرا، لوضعها فوق لقطاتك. كبيرة: حتى نحو 150 غ.ب في الساعة بدقة 1080p.</translation>
    </message>
    <message>
        <source>Program Recording</source>
        <translation>تسجيل البرنامج</translation>
    </message>
    <message>
        <source>Match stream (%1)</source>
        <translation>مثل البث (%1)</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 إطار/ث</translation>
    </message>
    <message>
        <source>ProRes 4444 (transparent)</source>
        <translation>ProRes 4444 (شفاف)</translation>
    </message>
    <message>
        <source>RESOLUTION</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>FRAME RATE</source>
        <translation>معدل الإطارات</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>الصيغة</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>إظهار في مدير الملفات</translation>
    </message>
    <message>
        <source>This build has no recording encoder, so Record Program is not available.</source>
        <translation>لا مرمِّز تسجيل في هذا الإصدار، لذا «تسجيل البرنامج» غير متاح.</translation>
    </message>
    <message>
        <source>Record Program is not available here.</source>
        <translation>«تسجيل البرنامج» غير متاح هنا.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>إيقاف التسجيل</translation>
    </message>
    <message>
        <source>Record Program</source>
        <translation>تسجيل البرنامج</translation>
    </message>
    <message>
        <source>Finishing the file…</source>
        <translation>جارٍ إنهاء الملف…</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>حُفظ: %1</translation>
    </message>
    <message>
        <source>Stream shows</source>
        <translation>يعرض البث</translation>
    </message>
    <message>
        <source>Video Input</source>
        <translation>إدخال الفيديو</translation>
    </message>
    <message>
        <source>Show camera as program layer</source>
        <translation>إظهار الكاميرا كطبقة برنامج</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>الكاميرا</translation>
    </message>
    <message>
        <source>None (slide only)</source>
        <translation>لا شيء (الشريحة فقط)</translation>
    </message>
    <message>
        <source>The stream&apos;s picture</source>
        <translation>صورة البث</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>معدل الإطارات</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>معدل البت</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>مخصص…</translation>
    </message>
    <message>
        <source>kb/s</source>
        <translation>كيلوبت/ث</translation>
    </message>
    <message>
        <source>Custom bitrate in kb/s</source>
        <translation>معدل بت مخصص بالكيلوبت/ث</translation>
    </message>
    <message>
        <source>BITRATE</source>
        <translation>معدل البت</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>الكاميرا متوقفة</translation>
    </message>
    <message>
        <source>Slide only — no camera selected</source>
        <translation>الشريحة فقط — لم تُختر كاميرا</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>جارٍ تشغيل الكاميرا…</translation>
    </message>
    <message>
        <source>Lyrics and verses go out as lower thirds.</source>
        <translation>تخرج كلمات الترانيم والآيات كأشرطة سفلية.</translation>
    </message>
    <message>
        <source>Lyrics and verses go out full screen. Turn on lower thirds in a theme and give this screen that theme to stream the broadcast look.</source>
        <translation>تخرج كلمات الترانيم والآيات بملء الشاشة. فعّل الأشرطة السفلية في قالب وأعطِ هذه الشاشة ذلك القالب لبث مظهر البث الإذاعي.</translation>
    </message>
    <message numerus="yes">
        <source>Up to %n places at once</source>
        <translation>
            <numerusform>حتى %n وجهات في وقت واحد</numerusform>
            <numerusform>حتى %n وجهة في وقت واحد</numerusform>
            <numerusform>حتى %n وجهتين في وقت واحد</numerusform>
            <numerusform>حتى %n وجهات في وقت واحد</numerusform>
            <numerusform>حتى %n وجهةً في وقت واحد</numerusform>
            <numerusform>حتى %n وجهة في وقت واحد</numerusform>
        </translation>
    </message>
    <message>
        <source>Retry now</source>
        <translation>أعد المحاولة الآن</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>أعد محاولة %1</translation>
    </message>
    <message>
        <source>Connect to this destination again now, without waiting for the next attempt.</source>
        <translation>أعد الاتصال بهذه الوجهة الآن دون انتظار المحاولة التالية.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPanelModel</name>
    <message>
        <source>DELAY %1 s</source>
        <translation>تأخير %1 ث</translation>
    </message>
    <message>
        <source>OFF AIR</source>
        <translation>خارج الهواء</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>على الهواء</translation>
    </message>
    <message>
        <source>CONNECTING…</source>
        <translation>جارٍ الاتصال…</translation>
    </message>
    <message>
        <source>LIVE · %1 OF %2</source>
        <translation>على الهواء · %1 من %2</translation>
    </message>
    <message>
        <source>%1 OF %2 LIVE</source>
        <translation>%1 من %2 على الهواء</translation>
    </message>
    <message>
        <source>RECONNECTING</source>
        <translation>إعادة الاتصال</translation>
    </message>
    <message>
        <source>NOT SENDING</source>
        <translation>لا يرسل</translation>
    </message>
    <message>
        <source>%1 off air</source>
        <translation>%1 خارج الهواء</translation>
    </message>
    <message>
        <source>%1 on air</source>
        <translation>%1 على الهواء</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3, weekly)</source>
        <translation>التالي: %1 في %2 (%3، أسبوعيًا)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>التالي: %1 في %2 (%3)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflight</name>
    <message>
        <source>this build&apos;s FFmpeg has no SRT (it needs rebuilding with libsrt)</source>
        <translation>FFmpeg في هذا الإصدار بلا SRT (يحتاج إلى إعادة بناء مع libsrt)</translation>
    </message>
</context>
<context>
    <name>qiv::StreamPreflightControls</name>
    <message>
        <source>Test the connection</source>
        <translation>اختبار الاتصال</translation>
    </message>
    <message>
        <source>A short test to each destination&apos;s server before going live: it checks that the server takes the stream key (or the SRT passphrase) and measures the upload. No picture is sent.</source>
        <translation>اختبار قصير لخادم كل وجهة قبل الخروج على الهواء: يتحقق من قبول الخادم لمفتاح البث (أو عبارة مرور SRT) ويقيس سرعة الرفع. لا تُرسل صورة.</translation>
    </message>
    <message>
        <source>Stop the test</source>
        <translation>إيقاف الاختبار</translation>
    </message>
    <message>
        <source>Testing %1…</source>
        <translation>جارٍ اختبار %1…</translation>
    </message>
</context>
<context>
    <name>qiv::StreamReliabilitySection</name>
    <message>
        <source>Reliability</source>
        <translation>الموثوقية</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>اختبار</translation>
    </message>
    <message>
        <source>Broadcast delay</source>
        <translation>تأخير البث</translation>
    </message>
    <message>
        <source>End at once</source>
        <translation>إنهاء فوري</translation>
    </message>
    <message>
        <source>When you stop</source>
        <translation>عند الإيقاف</translation>
    </message>
    <message>
        <source>Cut now</source>
        <translation>اقطع الآن</translation>
    </message>
    <message>
        <source>End the stream now. The last seconds in the delay never air.</source>
        <translation>أنهِ البث الآن. الثواني الأخيرة في التأخير لن تُبث.</translation>
    </message>
    <message>
        <source>Test mode (rehearsal)</source>
        <translation>وضع الاختبار (تدريب)</translation>
    </message>
    <message>
        <source>Local only</source>
        <translation>محلي فقط</translation>
    </message>
    <message>
        <source>Nothing leaves this PC: the stream is made, delayed and measured, and goes nowhere.</source>
        <translation>لا شيء يغادر هذا الحاسوب: يُصنع البث ويُؤخَّر ويُقاس، ولا يذهب إلى أي مكان.</translation>
    </message>
    <message>
        <source>A new delay applies from the next Go Live: changing it on air would skip or repeat seconds for every viewer.</source>
        <translation>يسري التأخير الجديد من الخروج التالي على الهواء: تغييره أثناء البث سيتخطى ثوانيَ أو يكررها لكل مشاهد.</translation>
    </message>
    <message>
        <source>Viewers see everything this many seconds late, so a mistake can be caught before it airs. Platforms add their own delay on top.</source>
        <translation>يرى المشاهدون كل شيء متأخرًا بهذا العدد من الثواني، لتُلتقط الأخطاء قبل بثها. تضيف المنصات تأخيرها فوق ذلك.</translation>
    </message>
    <message>
        <source>On air with a %1 s delay.</source>
        <translation>على الهواء بتأخير %1 ث.</translation>
    </message>
    <message>
        <source>Ending in %1 s: the delayed pictures are still going out.</source>
        <translation>ينتهي خلال %1 ث: الصور المؤخَّرة لا تزال تخرج.</translation>
    </message>
    <message>
        <source>Send the last %1 s, then end</source>
        <translation>أرسل آخر %1 ث، ثم أنهِ</translation>
    </message>
    <message>
        <source>Go Live never streams to a destination marked as a test one.</source>
        <translation>«إلى الهواء» لا يبث أبدًا إلى وجهة معلَّمة كاختبار.</translation>
    </message>
    <message>
        <source>Go Live runs the whole stream here (encoder, delay, health) and sends it nowhere.</source>
        <translation>«إلى الهواء» يشغّل البث كله هنا (المرمِّز، التأخير، الحالة) ولا يرسله إلى أي مكان.</translation>
    </message>
    <message>
        <source>Go Live streams only to: %1. Public destinations are never opened.</source>
        <translation>«إلى الهواء» يبث فقط إلى: %1. لا تُفتح الوجهات العامة أبدًا.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamScheduleSection</name>
    <message>
        <source>SCHEDULE</source>
        <translation>الجدولة</translation>
    </message>
    <message>
        <source>When it comes due, a banner counts down 10 seconds with Cancel. Go Live uses the destinations and settings above. QIV must be open.</source>
        <translation>عند حلول الموعد، يعدّ شريط تنازليًا 10 ثوانٍ مع «إلغاء». يستخدم «إلى الهواء» الوجهات والإعدادات أعلاه. يجب أن يكون QIV مفتوحًا.</translation>
    </message>
    <message>
        <source>When</source>
        <translation>متى</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>ماذا يحدث</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>كل أسبوع</translation>
    </message>
    <message>
        <source>Add to schedule</source>
        <translation>إضافة إلى الجدولة</translation>
    </message>
    <message>
        <source>Nothing scheduled.</source>
        <translation>لا شيء مجدول.</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>كل أسبوع</translation>
    </message>
    <message>
        <source>Remove from the schedule</source>
        <translation>إزالة من الجدولة</translation>
    </message>
</context>
<context>
    <name>qiv::StreamSettings</name>
    <message>
        <source>%1 takes at most %2. Lower the bitrate, or it may refuse the stream.</source>
        <translation>يقبل %1 %2 على الأكثر. اخفض معدل البت، وإلا فقد يُرفض البث.</translation>
    </message>
    <message>
        <source>%1 suggests about %2 for %3.</source>
        <translation>يقترح %1 نحو %2 لـ %3.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamStatusSummary</name>
    <message>
        <source>Connecting…</source>
        <translation>جارٍ الاتصال…</translation>
    </message>
    <message>
        <source>%1 of %2 live</source>
        <translation>%1 من %2 على الهواء</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>إعادة الاتصال</translation>
    </message>
    <message>
        <source>Not sending</source>
        <translation>لا يرسل</translation>
    </message>
</context>
<context>
    <name>qiv::StreamTriggerEditor</name>
    <message>
        <source>STREAM AND RECORDING</source>
        <translation>البث والتسجيل</translation>
    </message>
    <message>
        <source>Start or stop the stream or the recording when this cue goes live.</source>
        <translation>ابدأ البث أو التسجيل أو أوقفه عند خروج هذا البند على الهواء.</translation>
    </message>
    <message>
        <source>Go live (asks first)</source>
        <translation>إلى الهواء (يسأل أولًا)</translation>
    </message>
    <message>
        <source>Ask me first</source>
        <translation>اسألني أولًا</translation>
    </message>
    <message>
        <source>Fires when this macro is triggered, with the saved stream settings.</source>
        <translation>ينطلق عند تشغيل هذا الماكرو، بإعدادات البث المحفوظة.</translation>
    </message>
    <message>
        <source>When this cue goes live a banner asks before anything happens.</source>
        <translation>عند خروج هذا البند على الهواء، يسأل شريط قبل أن يحدث أي شيء.</translation>
    </message>
    <message>
        <source>Happens as soon as this cue goes live. Go Live uses the Stream panel&apos;s destinations and settings.</source>
        <translation>يحدث فور خروج هذا البند على الهواء. يستخدم «إلى الهواء» وجهات لوحة البث وإعداداتها.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSection</name>
    <message>
        <source>Check again</source>
        <translation>تحقق مجددًا</translation>
    </message>
    <message>
        <source>Close other apps first, then check again.</source>
        <translation>أغلق التطبيقات الأخرى أولًا، ثم تحقق مجددًا.</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>الترميز</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>متقدم</translation>
    </message>
    <message>
        <source>Advanced video settings</source>
        <translation>إعدادات الفيديو المتقدمة</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>المرمِّز</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>الجودة</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>الملف التعريفي</translation>
    </message>
    <message>
        <source>Rate control</source>
        <translation>التحكم في المعدل</translation>
    </message>
    <message>
        <source>Keyframe every</source>
        <translation>إطار مفتاحي كل</translation>
    </message>
    <message>
        <source> s</source>
        <translation> ث</translation>
    </message>
    <message>
        <source>Keyframe interval in seconds</source>
        <translation>الفاصل بين الإطارات المفتاحية بالثواني</translation>
    </message>
    <message>
        <source>B-frames</source>
        <translation>إطارات B</translation>
    </message>
    <message>
        <source>B-frames give a little more picture for the bitrate and add a few frames of delay. Baseline has none.</source>
        <translation>تمنح إطارات B صورة أفضل قليلًا لمعدل البت نفسه وتضيف تأخير بضعة إطارات. لا توجد في Baseline.</translation>
    </message>
    <message>
        <source>Dynamic bitrate</source>
        <translation>معدل بت ديناميكي</translation>
    </message>
    <message>
        <source>When a destination&apos;s network can&apos;t keep up, QIV lowers its bitrate a step at a time and raises it again once it can — a softer picture instead of a frozen one.</source>
        <translation>حين لا تواكب شبكة وجهة ما، يخفض QIV معدل بتها خطوة خطوة ويرفعه مجددًا حين تستطيع — صورة أنعم بدل صورة متجمدة.</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>إعادة إلى الافتراضي</translation>
    </message>
    <message>
        <source>HEVC gives the same picture for about a third less bitrate. YouTube takes it (Enhanced RTMP); Facebook and Twitch don&apos;t — give them their own H.264 output.</source>
        <translation>يعطي HEVC الصورة نفسها بنحو ثلث أقل من معدل البت. يقبله YouTube (Enhanced RTMP)؛ أما Facebook وTwitch فلا — أعطهما مخرج H.264 خاصًا.</translation>
    </message>
    <message>
        <source>AV1 made by the processor (SVT-AV1). YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>AV1 يصنعه المعالج (SVT-AV1). يقبله YouTube عبر Enhanced RTMP؛ ومعظم المنصات الأخرى لا.</translation>
    </message>
    <message>
        <source>AV1 needs an NVIDIA RTX 40, AMD RX 7000 or Intel Arc graphics card or newer — or Software (SVT-AV1) under Advanced, on a strong processor. YouTube takes it over Enhanced RTMP; most other platforms don&apos;t.</source>
        <translation>يحتاج AV1 إلى بطاقة رسوميات NVIDIA RTX 40 أو AMD RX 7000 أو Intel Arc أو أحدث — أو البرمجي (SVT-AV1) في «متقدم»، على معالج قوي. يقبله YouTube عبر Enhanced RTMP؛ ومعظم المنصات الأخرى لا.</translation>
    </message>
    <message>
        <source>Every platform takes H.264.</source>
        <translation>كل منصة تقبل H.264.</translation>
    </message>
    <message>
        <source>SVT-AV1 makes AV1 on the processor, in its real-time mode. 1080p at 60 fps and 1440p need a strong processor: QIV checks this PC can keep up before it streams them. Speed leaves the most room for the rest of QIV.</source>
        <translation>يصنع SVT-AV1 ترميز AV1 على المعالج، في وضعه الآني. تحتاج دقة 1080p عند 60 إطار/ث و1440p إلى معالج قوي: يتحقق QIV من أن هذا الحاسوب يواكب قبل بثها. «السرعة» تترك أكبر قدر من الموارد لبقية QIV.</translation>
    </message>
    <message>
        <source>The software encoder uses the processor instead of the graphics card — slower, and 4K may not keep up.</source>
        <translation>يستخدم المرمِّز البرمجي المعالج بدل بطاقة الرسوميات — أبطأ، وقد لا يواكب 4K.</translation>
    </message>
    <message>
        <source>Automatic tries the processor&apos;s encoder first, then the graphics card&apos;s. Speed leaves more room for the rest of QIV; Quality spends more on each frame.</source>
        <translation>«تلقائي» يجرّب مرمِّز المعالج أولًا، ثم بطاقة الرسوميات. «السرعة» تترك موارد أكثر لبقية QIV؛ و«الجودة» تنفق أكثر على كل إطار.</translation>
    </message>
    <message>
        <source>Only this encoder is tried. If this PC doesn&apos;t have it, the stream won&apos;t start.</source>
        <translation>يُجرَّب هذا المرمِّز فقط. إن لم يكن على هذا الحاسوب، فلن يبدأ البث.</translation>
    </message>
    <message>
        <source>%1 streams the Main profile.</source>
        <translation>%1 يبث بالملف التعريفي Main.</translation>
    </message>
    <message>
        <source>SVT-AV1 streams constant bitrate live: its low-delay mode has no variable bitrate.</source>
        <translation>SVT-AV1 يبث على الهواء بمعدل بت ثابت: وضعه منخفض التأخير بلا معدل بت متغير.</translation>
    </message>
    <message>
        <source>Platforms ask for constant bitrate. Variable bitrate saves upload on still pictures but may buffer for viewers.</source>
        <translation>تطلب المنصات معدل بت ثابتًا. المعدل المتغير يوفّر الرفع في الصور الثابتة لكنه قد يسبب تقطيعًا للمشاهدين.</translation>
    </message>
    <message>
        <source>Platforms ask for a keyframe every 2 seconds.</source>
        <translation>تطلب المنصات إطارًا مفتاحيًا كل ثانيتين.</translation>
    </message>
    <message>
        <source>Checking this PC can make %1 at %2 fps…</source>
        <translation>جارٍ التحقق من قدرة هذا الحاسوب على %1 عند %2 إطار/ث…</translation>
    </message>
    <message>
        <source>This PC couldn&apos;t start a %1 encode, so the stream stays at %2.</source>
        <translation>تعذّر على هذا الحاسوب بدء ترميز %1، فيبقى البث على %2.</translation>
    </message>
    <message>
        <source>This PC made only %1 of the %2 frames a second at %3, so the stream stays at %4. Try 30 fps, or close other apps and check again.</source>
        <translation>صنع هذا الحاسوب %1 فقط من %2 إطار في الثانية عند %3، فيبقى البث على %4. جرّب 30 إطار/ث، أو أغلق التطبيقات الأخرى وتحقق مجددًا.</translation>
    </message>
    <message>
        <source>This PC keeps up with %1 at %2 fps (it made %3 frames a second).</source>
        <translation>يواكب هذا الحاسوب %1 عند %2 إطار/ث (صنع %3 إطار في الثانية).</translation>
    </message>
    <message>
        <source>No %1 encoder opened on this PC with this choice — pick another encoder or codec.</source>
        <translation>لم يُفتح مرمِّز %1 على هذا الحاسوب بهذا الاختيار — اختر مرمِّزًا أو ترميزًا آخر.</translation>
    </message>
    <message>
        <source>This PC will use %1.</source>
        <translation>سيستخدم هذا الحاسوب %1.</translation>
    </message>
</context>
<context>
    <name>qiv::StreamVideoSettings</name>
    <message>
        <source>WebRTC (WHIP) carries H.264, so this destination gets its own H.264 encode.</source>
        <translation>ينقل WebRTC (WHIP) ترميز H.264، لذا تحصل هذه الوجهة على ترميز H.264 خاص بها.</translation>
    </message>
    <message>
        <source>YouTube takes %1 over Enhanced RTMP; about a third less bitrate gives the same picture.</source>
        <translation>يقبل YouTube ترميز %1 عبر Enhanced RTMP؛ ونحو ثلث أقل من معدل البت يعطي الصورة نفسها.</translation>
    </message>
    <message>
        <source>%1 takes up to 1080p. Give this destination its own 1080p output, or it may refuse the stream.</source>
        <translation>يقبل %1 حتى 1080p. أعطِ هذه الوجهة مخرج 1080p خاصًا بها، وإلا فقد يُرفض البث.</translation>
    </message>
    <message>
        <source>%1 takes H.264 only. Give this destination its own H.264 output.</source>
        <translation>يقبل %1 ترميز H.264 فقط. أعطِ هذه الوجهة مخرج H.264 خاصًا بها.</translation>
    </message>
    <message>
        <source>%1 over RTMP needs a server that takes Enhanced RTMP. Try it before the service.</source>
        <translation>يحتاج %1 عبر RTMP إلى خادم يقبل Enhanced RTMP. جرّبه قبل الخدمة.</translation>
    </message>
    <message>
        <source>Few SRT receivers take AV1. Give this destination its own H.264 or HEVC output unless yours does.</source>
        <translation>قليلة هي أجهزة استقبال SRT التي تقبل AV1. أعطِ هذه الوجهة مخرج H.264 أو HEVC خاصًا بها، إلا إن كان جهازك يقبله.</translation>
    </message>
    <message>
        <source>Software (processor)</source>
        <translation>البرمجي (المعالج)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Software (SVT-AV1)</source>
        <translation>البرمجي (SVT-AV1)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>الجودة</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>متوازن</translation>
    </message>
    <message>
        <source>Variable (VBR)</source>
        <translation>متغير (VBR)</translation>
    </message>
    <message>
        <source>Constant (CBR)</source>
        <translation>ثابت (CBR)</translation>
    </message>
    <message>
        <source>%1 Mb/s</source>
        <translation>%1 ميغابت/ث</translation>
    </message>
</context>
<context>
    <name>qiv::TelemetryConsentDialog</name>
    <message>
        <source>Help improve detection</source>
        <translation>ساعد في تحسين التعرّف</translation>
    </message>
    <message>
        <source>QIV can send usage data so we can see how well auto-follow actually works — whether it lands on the right slide, how fast it reacts, and how it copes on hardware like yours. It&apos;s the only way we can tell on-device Whisper apart from cloud detection in real services.</source>
        <translation>يستطيع QIV إرسال بيانات الاستخدام لنرى مدى نجاح التتبّع التلقائي فعلًا — هل يصل إلى الشريحة الصحيحة، وما سرعة استجابته، وكيف يتعامل مع عتاد مثل عتادك. إنها الطريقة الوحيدة للتمييز بين Whisper على الجهاز والتعرّف السحابي في خدمات حقيقية.</translation>
    </message>
    <message>
        <source>Never sent: audio, transcripts, lyrics, slide text, your files, or anything about your church or members.</source>
        <translation>لا يُرسل أبدًا: الصوت، والتفريغات، وكلمات الترانيم، ونصوص الشرائح، وملفاتك، وأي شيء عن كنيستك أو أعضائها.</translation>
    </message>
    <message>
        <source>Sent: which engine ran, how often detection was right, app and system version, and error codes.</source>
        <translation>يُرسل: أي محرك عمل، وكم مرة أصاب التعرّف، وإصدار التطبيق والنظام، ورموز الأخطاء.</translation>
    </message>
    <message>
        <source>Also include song titles</source>
        <translation>تضمين عناوين الترانيم أيضًا</translation>
    </message>
    <message>
        <source>Optional. Helps us learn which songs detection struggles with.</source>
        <translation>اختياري. يساعدنا على معرفة الترانيم التي يصعب على التعرّف التقاطها.</translation>
    </message>
    <message>
        <source>You can change this any time in the Detection menu.</source>
        <translation>يمكنك تغيير هذا في أي وقت من قائمة التعرّف.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>لا، شكرًا</translation>
    </message>
    <message>
        <source>Share usage data</source>
        <translation>مشاركة بيانات الاستخدام</translation>
    </message>
    <message>
        <source>Separately, QIV asks the update server for a newer version 8 seconds after every start; turn that off in Preferences › Updates.</source>
        <translation>بشكل منفصل، يسأل QIV خادم التحديثات عن إصدار أحدث بعد 8 ثوانٍ من كل بدء؛ أوقف ذلك من التفضيلات › التحديثات.</translation>
    </message>
</context>
<context>
    <name>qiv::ThemeEditorDialog</name>
    <message>
        <source>Theme Editor</source>
        <translation>محرر القوالب</translation>
    </message>
    <message>
        <source>Toggle rulers</source>
        <translation>تبديل المساطر</translation>
    </message>
    <message>
        <source>Toggle centre + thirds guides</source>
        <translation>تبديل أدلة المركز والأثلاث</translation>
    </message>
    <message>
        <source>Play the in, hold and out animation on a loop</source>
        <translation>شغّل حركة الدخول والتثبيت والخروج بشكل متكرر</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>تراجع (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>إعادة (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save these changes without changing which theme is live.</source>
        <translation>احفظ هذه التغييرات دون تغيير القالب المعروض على الهواء.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>New theme</source>
        <translation>قالب جديد</translation>
    </message>
    <message>
        <source>THEMES</source>
        <translation>القوالب</translation>
    </message>
    <message>
        <source>New lower third theme</source>
        <translation>قالب شريط سفلي جديد</translation>
    </message>
    <message>
        <source>LOWER THIRD THEMES</source>
        <translation>قوالب الأشرطة السفلية</translation>
    </message>
    <message>
        <source>Add slide template</source>
        <translation>إضافة نموذج شريحة</translation>
    </message>
    <message>
        <source>SLIDES</source>
        <translation>الشرائح</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>OBJECTS</source>
        <translation>الكائنات</translation>
    </message>
    <message>
        <source>Reset this theme&apos;s layout to the built-in default</source>
        <translation>أعد تخطيط هذا القالب إلى الافتراضي المدمج</translation>
    </message>
    <message>
        <source>Z-ORDER</source>
        <translation>ترتيب الطبقات</translation>
    </message>
    <message>
        <source>ADD OBJECT</source>
        <translation>إضافة كائن</translation>
    </message>
    <message>
        <source>Aa  Text</source>
        <translation>Aa  نص</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>شكل</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>نشط</translation>
    </message>
    <message>
        <source>This theme is already driving the audience output.</source>
        <translation>هذا القالب يقود مخرج الجمهور بالفعل.</translation>
    </message>
    <message>
        <source>Make Active</source>
        <translation>اجعله نشطًا</translation>
    </message>
    <message>
        <source>Push this theme to the live audience output.</source>
        <translation>ادفع هذا القالب إلى مخرج الجمهور المباشر.</translation>
    </message>
    <message>
        <source>New Theme %1</source>
        <translation>قالب جديد %1</translation>
    </message>
    <message>
        <source>New Lower Third Theme</source>
        <translation>قالب شريط سفلي جديد</translation>
    </message>
    <message>
        <source>Delete “%1”? This cannot be undone.</source>
        <translation>حذف «%1»؟ لا يمكن التراجع عن هذا.</translation>
    </message>
    <message>
        <source>Delete themes</source>
        <translation>حذف القوالب</translation>
    </message>
    <message>
        <source>Theme removed</source>
        <translation>أُزيل القالب</translation>
    </message>
    <message>
        <source>The theme you were editing was deleted from the main window. Showing the active theme instead — your unsaved changes to the deleted theme were not saved.</source>
        <translation>حُذف القالب الذي كنت تحرره من النافذة الرئيسية. يُعرض القالب النشط بدلًا منه — لم تُحفظ تغييراتك غير المحفوظة على القالب المحذوف.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Rename object</source>
        <translation>إعادة تسمية الكائن</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Lower third — this theme&apos;s default</source>
        <translation>شريط سفلي — افتراضي هذا القالب</translation>
    </message>
    <message>
        <source>Lower third</source>
        <translation>شريط سفلي</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>كلمات الترنيمة</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>الكتاب المقدس</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>ثابت</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>متحرك</translation>
    </message>
    <message>
        <source>Compare %1 Translations</source>
        <translation>مقارنة %1 ترجمات</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>عنوان</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>فارغ</translation>
    </message>
    <message>
        <source>Compare 2 Translations</source>
        <translation>مقارنة ترجمتين</translation>
    </message>
    <message>
        <source>Compare 3 Translations</source>
        <translation>مقارنة 3 ترجمات</translation>
    </message>
    <message>
        <source>Compare 4 Translations</source>
        <translation>مقارنة 4 ترجمات</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>التخطيط</translation>
    </message>
    <message>
        <source>Lower Third</source>
        <translation>شريط سفلي</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>Use for %1</source>
        <translation>استخدم لـ %1</translation>
    </message>
    <message>
        <source>Reset layout</source>
        <translation>إعادة تعيين التخطيط</translation>
    </message>
    <message>
        <source>Replace the objects in the “%1” template with the built-in layout?

This cannot be undone with Close — use Undo if you change your mind.</source>
        <translation>استبدال الكائنات في نموذج «%1» بالتخطيط المدمج؟

لا يمكن التراجع عن هذا بالإغلاق — استخدم «تراجع» إن غيّرت رأيك.</translation>
    </message>
    <message>
        <source>Kept: %1. A theme keeps at least one design.</source>
        <translation>أُبقي: %1. يحتفظ القالب بتصميم واحد على الأقل.</translation>
    </message>
    <message>
        <source>Kept: %1. Every theme keeps its Lyrics, Bible and Compare designs.</source>
        <translation>أُبقي: %1. يحتفظ كل قالب بتصاميم الكلمات والكتاب المقدس والمقارنة.</translation>
    </message>
    <message>
        <source>These slide designs stay</source>
        <translation>تبقى تصاميم الشرائح هذه</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>حذف «%1»؟</translation>
    </message>
    <message>
        <source>Delete %1 slide designs?</source>
        <translation>حذف %1 تصاميم شرائح؟</translation>
    </message>
    <message>
        <source>Delete slide designs</source>
        <translation>حذف تصاميم الشرائح</translation>
    </message>
    <message>
        <source>Compare %1 — verse</source>
        <translation>مقارنة %1 — الآية</translation>
    </message>
    <message>
        <source>Compare %1 — translation</source>
        <translation>مقارنة %1 — الترجمة</translation>
    </message>
    <message>
        <source>Import Fonts</source>
        <translation>استيراد الخطوط</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc *.otc)</source>
        <translation>خطوط (*.ttf *.otf *.ttc *.otc)</translation>
    </message>
    <message>
        <source>BACKGROUND</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>الوضع</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>مصمت</translation>
    </message>
    <message>
        <source>Grad.</source>
        <translation>تدرّج</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>ألفا</translation>
    </message>
    <message>
        <source>Nothing is painted behind the objects — for lower thirds and key/fill.</source>
        <translation>لا يُرسم شيء خلف الكائنات — للأشرطة السفلية وkey/fill.</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>من</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>لون الخلفية</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>Gradient End</source>
        <translation>نهاية التدرّج</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>الزاوية</translation>
    </message>
    <message>
        <source>BACKGROUND MEDIA</source>
        <translation>وسائط الخلفية</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>اختيار…</translation>
    </message>
    <message>
        <source>Choose background image</source>
        <translation>اختر صورة الخلفية</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>صور (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>الملاءمة</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>ملء</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>ملاءمة</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>مطّ</translation>
    </message>
    <message>
        <source>DIM</source>
        <translation>التعتيم</translation>
    </message>
    <message>
        <source>Select an object to edit it, or add one below.</source>
        <translation>اختر كائنًا لتحريره، أو أضف واحدًا أدناه.</translation>
    </message>
    <message>
        <source>LYRICS &amp; SCRIPTURE</source>
        <translation>الكلمات &amp; الكتاب المقدس</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>المحاذاة</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>الوسط</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>MARGIN</source>
        <translation>الهامش</translation>
    </message>
    <message>
        <source>PANEL</source>
        <translation>اللوحة</translation>
    </message>
    <message>
        <source>ACCENT</source>
        <translation>لون التمييز</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>لون التمييز</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>لون النص</translation>
    </message>
    <message>
        <source>Shared by every lyric, Bible and Compare design in this theme.</source>
        <translation>مشترك بين كل تصاميم الكلمات والكتاب المقدس والمقارنة في هذا القالب.</translation>
    </message>
    <message>
        <source>LOWER THIRD</source>
        <translation>شريط سفلي</translation>
    </message>
    <message>
        <source>Place by this theme&apos;s alignment and margin</source>
        <translation>ضع وفق محاذاة هذا القالب وهامشه</translation>
    </message>
    <message>
        <source>Place by each lower third&apos;s alignment and margin</source>
        <translation>ضع وفق محاذاة كل شريط سفلي وهامشه</translation>
    </message>
    <message>
        <source>On: the design moves to the left, centre or right and sits at the margin each lower third asks for. Off: it stays exactly where it is drawn here.</source>
        <translation>عند التفعيل: ينتقل التصميم إلى اليسار أو الوسط أو اليمين ويقف عند الهامش الذي يطلبه كل شريط سفلي. عند الإيقاف: يبقى تمامًا حيث رُسم هنا.</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>حذف الكائن</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>VISIBLE</source>
        <translation>مرئي</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>CONTENT</source>
        <translation>المحتوى</translation>
    </message>
    <message>
        <source>Fixed text</source>
        <translation>نص ثابت</translation>
    </message>
    <message>
        <source>Import a font file (.ttf / .otf / .ttc)</source>
        <translation>استيراد ملف خط (.ttf / .otf / .ttc)</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>عريض</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>مائل</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>تسطير</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>يتوسطه خط</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>نقطة</translation>
    </message>
    <message>
        <source>Starting size — Scaling adjusts it to the box</source>
        <translation>الحجم الابتدائي — «التحجيم» يضبطه على المربع</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>حجم الخط</translation>
    </message>
    <message>
        <source>All Caps</source>
        <translation>كل الحروف كبيرة</translation>
    </message>
    <message>
        <source>Capitalization</source>
        <translation>حالة الأحرف</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>لون النص</translation>
    </message>
    <message>
        <source>Always the font size above. Long text runs past the box.</source>
        <translation>دائمًا حجم الخط أعلاه. النص الطويل يتجاوز المربع.</translation>
    </message>
    <message>
        <source>Fills the box: as large as fits, bigger or smaller than the font size.</source>
        <translation>يملأ المربع: بأكبر حجم يتسع، أكبر أو أصغر من حجم الخط.</translation>
    </message>
    <message>
        <source>Never smaller than the font size; grows into empty space.</source>
        <translation>ليس أصغر من حجم الخط أبدًا؛ يكبر في المساحة الفارغة.</translation>
    </message>
    <message>
        <source>Never larger than the font size; shrinks only when the text would overflow.</source>
        <translation>ليس أكبر من حجم الخط أبدًا؛ يصغر فقط حين يفيض النص.</translation>
    </message>
    <message>
        <source>Text up or down</source>
        <translation>النص لأعلى أو لأسفل</translation>
    </message>
    <message>
        <source>Text up</source>
        <translation>النص لأعلى</translation>
    </message>
    <message>
        <source>Text down</source>
        <translation>النص لأسفل</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>التحجيم</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>الأدنى</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>الأقصى</translation>
    </message>
    <message>
        <source>Size limits</source>
        <translation>حدود الحجم</translation>
    </message>
    <message>
        <source>One word per line</source>
        <translation>كلمة واحدة في كل سطر</translation>
    </message>
    <message>
        <source>One character per line</source>
        <translation>حرف واحد في كل سطر</translation>
    </message>
    <message>
        <source>Remove line returns</source>
        <translation>إزالة فواصل الأسطر</translation>
    </message>
    <message>
        <source>Replace line returns</source>
        <translation>استبدال فواصل الأسطر</translation>
    </message>
    <message>
        <source>Line Transform</source>
        <translation>تحويل الأسطر</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>استبدال بـ</translation>
    </message>
    <message>
        <source>Horizontal alignment</source>
        <translation>المحاذاة الأفقية</translation>
    </message>
    <message>
        <source>Vertical alignment</source>
        <translation>المحاذاة العمودية</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>السطر</translation>
    </message>
    <message>
        <source>LETTER</source>
        <translation>الحرف</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>الحد</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>الظل</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>العتامة</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>الزاوية</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>الإزاحة</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>تمويه</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>A chosen file</source>
        <translation>ملف مختار</translation>
    </message>
    <message>
        <source>The slide&apos;s picture</source>
        <translation>صورة الشريحة</translation>
    </message>
    <message>
        <source>Each slide shows its own picture here.</source>
        <translation>تعرض كل شريحة صورتها الخاصة هنا.</translation>
    </message>
    <message>
        <source>No image chosen</source>
        <translation>لم تُختر صورة</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>اختيار صورة…</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>اختر صورة</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
        <translation>صور (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</translation>
    </message>
    <message>
        <source>OPACITY</source>
        <translation>العتامة</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>الأمام</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>محاذاة لليسار</translation>
    </message>
    <message>
        <source>Centre horizontally</source>
        <translation>توسيط أفقي</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>محاذاة لليمين</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>محاذاة للأعلى</translation>
    </message>
    <message>
        <source>Centre vertically</source>
        <translation>توسيط عمودي</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>محاذاة للأسفل</translation>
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
        <translation>ع</translation>
    </message>
    <message>
        <source>H</source>
        <translation>ط</translation>
    </message>
    <message>
        <source>ROTATE</source>
        <translation>التدوير</translation>
    </message>
    <message>
        <source>BUILD (ENTRANCE)</source>
        <translation>البناء (الدخول)</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>ظهور تدريجي</translation>
    </message>
    <message>
        <source>Slide up</source>
        <translation>انزلاق لأعلى</translation>
    </message>
    <message>
        <source>Slide down</source>
        <translation>انزلاق لأسفل</translation>
    </message>
    <message>
        <source>Slide left</source>
        <translation>انزلاق لليسار</translation>
    </message>
    <message>
        <source>Slide right</source>
        <translation>انزلاق لليمين</translation>
    </message>
    <message>
        <source>Scale in</source>
        <translation>تكبير للداخل</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>النمط</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>DELAY</source>
        <translation>التأخير</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>تتبّع</translation>
    </message>
    <message>
        <source>Follow each lower third&apos;s own colours, or fix one here</source>
        <translation>اتبع ألوان كل شريط سفلي الخاصة، أو ثبّت لونًا هنا</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>التمييز</translation>
    </message>
    <message>
        <source>Text (dim)</source>
        <translation>النص (باهت)</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>اللوحة</translation>
    </message>
    <message>
        <source>Fixed colour</source>
        <translation>لون ثابت</translation>
    </message>
    <message>
        <source>SHAPE</source>
        <translation>الشكل</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>التعبئة</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>مستطيل</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>مستدير</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>كبسولة</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>بيضاوي</translation>
    </message>
    <message>
        <source>Size to text</source>
        <translation>الحجم حسب النص</translation>
    </message>
    <message>
        <source>Grow and shrink with the text, so a long name never overflows its bar</source>
        <translation>يكبر ويصغر مع النص، فلا يفيض اسم طويل عن شريطه أبدًا</translation>
    </message>
    <message>
        <source>SIDES</source>
        <translation>الجوانب</translation>
    </message>
    <message>
        <source>TOP/BOT</source>
        <translation>أعلى/أسفل</translation>
    </message>
    <message>
        <source>STRIP</source>
        <translation>شريط</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>THICK</source>
        <translation>السُّمك</translation>
    </message>
    <message>
        <source>Designed (keep)</source>
        <translation>كما صُمم (إبقاء)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>خطي</translation>
    </message>
    <message>
        <source>Ease in</source>
        <translation>تسارع تدريجي</translation>
    </message>
    <message>
        <source>Ease out</source>
        <translation>تباطؤ تدريجي</translation>
    </message>
    <message>
        <source>Ease in and out</source>
        <translation>تسارع وتباطؤ</translation>
    </message>
    <message>
        <source>Smooth stop</source>
        <translation>توقف ناعم</translation>
    </message>
    <message>
        <source>Overshoot</source>
        <translation>تجاوز وارتداد</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>EASING</source>
        <translation>التسهيل</translation>
    </message>
    <message>
        <source>MOTION</source>
        <translation>الحركة</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>دخول</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>كامل</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>حروف</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>كلمات</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>تلاشٍ</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>صعود</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>هبوط</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>المقياس</translation>
    </message>
    <message>
        <source>STAGGER</source>
        <translation>التتابع</translation>
    </message>
    <message>
        <source>SCALE</source>
        <translation>المقياس</translation>
    </message>
    <message>
        <source>This object</source>
        <translation>هذا الكائن</translation>
    </message>
    <message>
        <source>Whole graphic</source>
        <translation>الرسم كاملًا</translation>
    </message>
    <message>
        <source>ON NEXT</source>
        <translation>عند التالي</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>أي</translation>
    </message>
    <message>
        <source>Longer words shrink to fit this many lines before they spill over</source>
        <translation>تصغر الكلمات الأطول لتتسع في هذا العدد من الأسطر قبل أن تفيض</translation>
    </message>
    <message>
        <source>MAX LINES</source>
        <translation>أقصى عدد أسطر</translation>
    </message>
    <message>
        <source>Press Play to watch the whole lower third.</source>
        <translation>اضغط «تشغيل» لمشاهدة الشريط السفلي كاملًا.</translation>
    </message>
    <message>
        <source>No objects yet</source>
        <translation>لا كائنات بعد</translation>
    </message>
    <message>
        <source>Double-click to rename</source>
        <translation>انقر نقرًا مزدوجًا لإعادة التسمية</translation>
    </message>
    <message>
        <source>Bring forward</source>
        <translation>تقديم للأمام</translation>
    </message>
    <message>
        <source>Send backward</source>
        <translation>إرجاع للخلف</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>إخفاء</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>عرض</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n themes? This cannot be undone.</source>
        <translation>
            <numerusform>هل تريد حذف %n قوالب؟ لا يمكن التراجع عن ذلك.</numerusform>
            <numerusform>هل تريد حذف قالب واحد؟ لا يمكن التراجع عن ذلك.</numerusform>
            <numerusform>هل تريد حذف قالبين؟ لا يمكن التراجع عن ذلك.</numerusform>
            <numerusform>هل تريد حذف %n قوالب؟ لا يمكن التراجع عن ذلك.</numerusform>
            <numerusform>هل تريد حذف %n قالبًا؟ لا يمكن التراجع عن ذلك.</numerusform>
            <numerusform>هل تريد حذف %n قالب؟ لا يمكن التراجع عن ذلك.</numerusform>
        </translation>
    </message>
    <message>
        <source>Used for Lyrics</source>
        <translation>يُستخدم للترانيم</translation>
    </message>
    <message>
        <source>Used for Bible</source>
        <translation>يُستخدم للكتاب المقدس</translation>
    </message>
    <message numerus="yes">
        <source>%n object(s)</source>
        <translation>
            <numerusform>%n كائنات</numerusform>
            <numerusform>كائن واحد</numerusform>
            <numerusform>كائنان</numerusform>
            <numerusform>%n كائنات</numerusform>
            <numerusform>%n كائنًا</numerusform>
            <numerusform>%n كائن</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::ThemeModel</name>
    <message>
        <source>Default Dark</source>
        <translation>داكن افتراضي</translation>
    </message>
    <message>
        <source>Bold Red</source>
        <translation>أحمر عريض</translation>
    </message>
    <message>
        <source>Minimal White</source>
        <translation>أبيض بسيط</translation>
    </message>
</context>
<context>
    <name>qiv::ToastHost</name>
    <message>
        <source>Dismiss</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>ليس الآن</translation>
    </message>
</context>
<context>
    <name>qiv::TranslationOverlayDialog</name>
    <message>
        <source>Translation Overlay</source>
        <translation>تراكب الترجمة</translation>
    </message>
    <message>
        <source>TRANSLATION OVERLAY</source>
        <translation>تراكب الترجمة</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>English</source>
        <translation>الإنجليزية</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>الإسبانية</translation>
    </message>
    <message>
        <source>French</source>
        <translation>الفرنسية</translation>
    </message>
    <message>
        <source>German</source>
        <translation>الألمانية</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>البرتغالية</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>الكورية</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>الصينية</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>وسط</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>النمط</translation>
    </message>
    <message>
        <source>Lower-third</source>
        <translation>شريط سفلي</translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation>شبه شفاف</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>نص فقط</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>عرض</translation>
    </message>
</context>
<context>
    <name>qiv::TunedSlider</name>
    <message>
        <source>Recommended: %1</source>
        <translation>موصى به: %1</translation>
    </message>
</context>
<context>
    <name>qiv::UpdateSheet</name>
    <message>
        <source>Check for Updates</source>
        <translation>البحث عن تحديثات</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>فتح صفحة التنزيل</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>جارٍ البحث عن تحديثات…</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <translation>لديك الإصدار %1.</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available</source>
        <translation>QIV Vavozarar %1 متاح</translation>
    </message>
    <message>
        <source>%1
You have version %2.</source>
        <translation>%1
لديك الإصدار %2.</translation>
    </message>
    <message>
        <source>QIV Vavozarar is up to date</source>
        <translation>QIV Vavozarar محدّث</translation>
    </message>
    <message>
        <source>Version %1 is the newest version.</source>
        <translation>الإصدار %1 هو الأحدث.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <translation>تعذّر البحث عن تحديثات: %1</translation>
    </message>
    <message>
        <source>QIV Vavozarar %1 is available.</source>
        <translation>QIV Vavozarar %1 متاح.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
</context>
<context>
    <name>qiv::UploadSeen</name>
    <message>
        <source>Last time your upload got only about %1 out; this needs about %2. Lower the bitrate, or stream to fewer places.</source>
        <translation>في المرة الأخيرة لم يُخرج الرفع لديك سوى نحو %1؛ وهذا يحتاج إلى نحو %2. اخفض معدل البت، أو ابث إلى أماكن أقل.</translation>
    </message>
    <message>
        <source>Your upload has carried up to %1 so far; this needs about %2. Try it before the service.</source>
        <translation>حمل الرفع لديك حتى %1 حتى الآن؛ وهذا يحتاج إلى نحو %2. جرّبه قبل الخدمة.</translation>
    </message>
</context>
<context>
    <name>qiv::UsageModePickerDialog</name>
    <message>
        <source>Services, worship songs and Bible readings. QIV follows the songs and the preacher.</source>
        <translation>الخدمات وترانيم التسبيح وقراءات الكتاب المقدس. يتبع QIV الترانيم والواعظ.</translation>
    </message>
    <message>
        <source>Conferences, talks and awards. Speaker decks, guest lower thirds and live captions.</source>
        <translation>المؤتمرات والمحاضرات والجوائز. عروض المتحدثين، وأشرطة سفلية للضيوف، وترجمة نصية مباشرة.</translation>
    </message>
    <message>
        <source>Lessons and lectures. Your slides follow you as you teach, with notes for you alone.</source>
        <translation>الدروس والمحاضرات. تتبعك شرائحك وأنت تُدرّس، مع ملاحظات لك وحدك.</translation>
    </message>
    <message>
        <source>Plays and shows. Surtitles and cues that follow the actors.</source>
        <translation>المسرحيات والعروض. ترجمات مسرحية وبنود تتبع الممثلين.</translation>
    </message>
    <message>
        <source>Streams, podcasts and live shows. A host teleprompter, captions on the stream and stream health.</source>
        <translation>البث والبودكاست والعروض الحية. ملقّن للمقدّم، وترجمة نصية على البث، وحالة البث.</translation>
    </message>
    <message>
        <source>What will you use QIV for?</source>
        <translation>فيمَ ستستخدم QIV؟</translation>
    </message>
    <message>
        <source>QIV now runs events, lessons, theatre and broadcasts too. You&apos;re set up for church; nothing changes unless you pick something else.</source>
        <translation>يدير QIV الآن الفعاليات والدروس والمسرح والبث أيضًا. إعدادك للكنيسة؛ لا يتغير شيء ما لم تختر غيرها.</translation>
    </message>
    <message>
        <source>QIV sets its words, its starting layout and how it listens to suit what you do. You can change this any time.</source>
        <translation>يضبط QIV كلماته وتخطيطه الأولي وطريقة استماعه لتناسب ما تفعله. يمكنك تغيير هذا في أي وقت.</translation>
    </message>
    <message>
        <source>Saved with this show. Change it any time from File → Use QIV for.</source>
        <translation>يُحفظ مع هذا العرض. غيّره في أي وقت من ملف ← استخدام QIV لـ.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>qiv::VenueStore</name>
    <message>
        <source>The venues file couldn’t be read. It was kept as %1; QIV starts without venues.</source>
        <translation>تعذّرت قراءة ملف القاعات. احتُفظ به باسم %1؛ يبدأ QIV دون قاعات.</translation>
    </message>
    <message>
        <source>The venues file %1 couldn’t be read, and couldn’t be moved aside. Venue changes won’t be saved.</source>
        <translation>تعذّرت قراءة ملف القاعات %1، وتعذّر نقله جانبًا. لن تُحفظ تغييرات القاعات.</translation>
    </message>
</context>
<context>
    <name>qiv::VenuesDialog</name>
    <message>
        <source>Auto-detect</source>
        <translation>اكتشاف تلقائي</translation>
    </message>
    <message>
        <source>On</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Delete venue</source>
        <translation>حذف القاعة</translation>
    </message>
    <message>
        <source>Delete the venue “%1”? Its room model and zones are deleted with it.</source>
        <translation>حذف القاعة «%1»؟ يُحذف معها نموذج القاعة ومناطقها.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Venues</source>
        <translation>القاعات</translation>
    </message>
    <message>
        <source>VENUES</source>
        <translation>القاعات</translation>
    </message>
    <message>
        <source>New venue name…</source>
        <translation>اسم قاعة جديدة…</translation>
    </message>
    <message>
        <source>Create venue from current screen + output config</source>
        <translation>أنشئ قاعة من إعداد الشاشات والمخارج الحالي</translation>
    </message>
    <message>
        <source>Pick a venue</source>
        <translation>اختر قاعة</translation>
    </message>
    <message>
        <source>Or type a name on the left to capture the current screen + output configuration as a new venue profile.</source>
        <translation>أو اكتب اسمًا على اليسار لالتقاط إعداد الشاشات والمخارج الحالي كملف قاعة جديد.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Switch to this venue</source>
        <translation>الانتقال إلى هذه القاعة</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>الآن للتو</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>قبل %1 د</translation>
    </message>
    <message>
        <source>%1 hr ago</source>
        <translation>قبل %1 ساعة</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>نشط</translation>
    </message>
    <message numerus="yes">
        <source>%n profile(s)</source>
        <translation>
            <numerusform>لا ملفات تعريف</numerusform>
            <numerusform>ملف تعريف واحد</numerusform>
            <numerusform>ملفا تعريف</numerusform>
            <numerusform>%n ملفات تعريف</numerusform>
            <numerusform>%n ملف تعريف</numerusform>
            <numerusform>%n ملف تعريف</numerusform>
        </translation>
    </message>
    <message>
        <source>No venues yet.
Use the field above to capture
the current setup.</source>
        <translation>لا قاعات بعد.
استخدم الحقل أعلاه لالتقاط
الإعداد الحالي.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Stop using this venue</source>
        <translation>التوقف عن استخدام هذه القاعة</translation>
    </message>
    <message>
        <source>Keeps the venue but stops using it: QIV no longer sets it up when it opens. Your screens stay as they are; the venue&apos;s zones are turned off.</source>
        <translation>يحتفظ بالقاعة لكنه يتوقف عن استخدامها: لا يعود QIV يعدّها عند فتحه. تبقى شاشاتك كما هي؛ وتُوقف مناطق القاعة.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>METADATA</source>
        <translation>البيانات الوصفية</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>أُنشئت</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>آخر استخدام</translation>
    </message>
    <message>
        <source>OUTPUTS</source>
        <translation>المخارج</translation>
    </message>
    <message>
        <source>display %1</source>
        <translation>الشاشة %1</translation>
    </message>
    <message>
        <source>No display assignments captured.</source>
        <translation>لم تُلتقط تعيينات شاشات.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>Made on a Mac: switching to this venue leaves this PC&apos;s screens as they are.</source>
        <translation>أُنشئت على Mac: الانتقال إلى هذه القاعة يترك شاشات هذا الحاسوب كما هي.</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>البث الإذاعي</translation>
    </message>
    <message>
        <source>NDI</source>
        <translation>NDI</translation>
    </message>
    <message>
        <source>On — %1</source>
        <translation>تشغيل — %1</translation>
    </message>
    <message>
        <source>METAL TOGGLES</source>
        <translation>مفاتيح METAL</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>تلاشٍ متقاطع</translation>
    </message>
    <message>
        <source>Used only on a Mac; kept with the venue for it.</source>
        <translation>يُستخدم على Mac فقط؛ يُحفظ مع القاعة لأجله.</translation>
    </message>
    <message>
        <source>DETECTION</source>
        <translation>التعرّف</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Use global setting</source>
        <translation>استخدام الإعداد العام</translation>
    </message>
    <message>
        <source>Auto (multilingual)</source>
        <translation>تلقائي (متعدد اللغات)</translation>
    </message>
    <message>
        <source>Rename venue</source>
        <translation>إعادة تسمية القاعة</translation>
    </message>
    <message>
        <source>There is already a venue called “%1”.</source>
        <translation>توجد بالفعل قاعة باسم «%1».</translation>
    </message>
    <message>
        <source>Venue language differs from global</source>
        <translation>لغة القاعة تختلف عن العامة</translation>
    </message>
    <message>
        <source>This venue prefers %1. Your current global detection language is %2. Apply venue setting?</source>
        <translation>تفضّل هذه القاعة %1. لغة التعرّف العامة الحالية هي %2. تطبيق إعداد القاعة؟</translation>
    </message>
    <message>
        <source>Apply venue</source>
        <translation>تطبيق إعداد القاعة</translation>
    </message>
    <message>
        <source>Keep global</source>
        <translation>إبقاء العام</translation>
    </message>
</context>
<context>
    <name>qiv::VerseTile</name>
    <message>
        <source>Click to preview · double-click to go live</source>
        <translation>انقر للمعاينة · انقر نقرًا مزدوجًا للخروج على الهواء</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>على الهواء</translation>
    </message>
</context>
<context>
    <name>qiv::VerticalCropPicker</name>
    <message>
        <source>Drag to choose which part of the camera the vertical picture shows.</source>
        <translation>اسحب لاختيار الجزء الذي تعرضه الصورة العمودية من الكاميرا.</translation>
    </message>
    <message>
        <source>Vertical crop position</source>
        <translation>موضع القص العمودي</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>الكاميرا متوقفة</translation>
    </message>
</context>
<context>
    <name>qiv::VerticalOutputSection</name>
    <message>
        <source>Vertical 9:16</source>
        <translation>عمودي 9:16</translation>
    </message>
    <message>
        <source>Shorts, Reels and TikTok: the camera cropped to portrait and the words laid out again, larger, clear of the apps&apos; buttons.</source>
        <translation>Shorts وReels وTikTok: الكاميرا مقصوصة بوضع عمودي والكلمات مرتبة من جديد، بحجم أكبر، بعيدًا عن أزرار التطبيقات.</translation>
    </message>
    <message>
        <source>Send vertical to</source>
        <translation>إرسال العمودي إلى</translation>
    </message>
    <message>
        <source>Vertical bitrate</source>
        <translation>معدل بت العمودي</translation>
    </message>
    <message>
        <source>The vertical stream&apos;s own bitrate. Automatic suits the portrait size and frame rate.</source>
        <translation>معدل البت الخاص بالبث العمودي. «تلقائي» يناسب الحجم العمودي ومعدل الإطارات.</translation>
    </message>
    <message>
        <source>Record it with Record Program</source>
        <translation>سجّله مع «تسجيل البرنامج»</translation>
    </message>
    <message>
        <source>Stop Vertical</source>
        <translation>إيقاف العمودي</translation>
    </message>
    <message>
        <source>Add a destination below first.</source>
        <translation>أضف وجهة أدناه أولًا.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>تلقائي (%1)</translation>
    </message>
    <message>
        <source>%1×%2 at %3 fps goes out at %4 — its own, not the main stream&apos;s %5.</source>
        <translation>%1×%2 عند %3 إطار/ث يخرج بمعدل %4 — خاص به، لا %5 الخاص بالبث الرئيسي.</translation>
    </message>
    <message>
        <source>Vertical: live to %1 of %2</source>
        <translation>العمودي: على الهواء إلى %1 من %2</translation>
    </message>
</context>
<context>
    <name>qiv::WhatsNewDialog</name>
    <message>
        <source>QIV Follows Any Script</source>
        <translation>QIV يتبع أي نص</translation>
    </message>
    <message>
        <source>Slides, the stage teleprompter and theatre surtitles now move as the speaker talks, read from your speaker notes or a script. Turn it on with Output › Follow Slides by Voice.</source>
        <translation>الشرائح وملقّن المنصة والترجمات المسرحية تتحرك الآن مع كلام المتحدث، مقروءة من ملاحظات المتحدث أو من نص. فعّلها من المخرج › تتبّع الشرائح بالصوت.</translation>
    </message>
    <message>
        <source>Ask QIV Drafts Your Slides</source>
        <translation>«اسأل QIV» يصوغ مسودة شرائحك</translation>
    </message>
    <message>
        <source>Describe the slides you need, or paste your notes or an outline, and Ask QIV drafts them with AI. You check the draft and insert it into your plan: nothing goes live from Ask QIV, and it never writes lyrics or Bible verses from memory.</source>
        <translation>صف الشرائح التي تحتاجها، أو الصق ملاحظاتك أو مخططًا، فيصوغ «اسأل QIV» مسودتها بالذكاء الاصطناعي. تراجع المسودة وتدرجها في خطتك: لا شيء يخرج على الهواء من «اسأل QIV»، ولا يكتب أبدًا كلمات ترانيم أو آيات الكتاب المقدس من الذاكرة.</translation>
    </message>
    <message>
        <source>Five Ways to Use QIV</source>
        <translation>خمس طرق لاستخدام QIV</translation>
    </message>
    <message>
        <source>Church, Events, Education, Stage or Broadcast: QIV uses your words and starts from your kind of layout. Each show remembers its own. Change it any time with Use QIV for, in the File menu.</source>
        <translation>الكنيسة أو الفعاليات أو التعليم أو المسرح أو البث الإذاعي: يستخدم QIV كلماتك ويبدأ من نوع تخطيطك. كل عرض يتذكر إعداده. غيّره في أي وقت من «استخدام QIV لـ» في قائمة ملف.</translation>
    </message>
    <message>
        <source>Speaker Tools</source>
        <translation>أدوات المتحدث</translation>
    </message>
    <message>
        <source>Notes on any slide (PowerPoint notes come in with the deck), a presenter view with now, next and your timer, and clicker keys that just work.</source>
        <translation>ملاحظات على أي شريحة (تأتي ملاحظات PowerPoint مع العرض)، وعرض المقدّم مع «الآن» و«التالي» ومؤقّتك، ومفاتيح جهاز التحكم التي تعمل ببساطة.</translation>
    </message>
    <message>
        <source>Live Captions</source>
        <translation>الترجمة النصية المباشرة</translation>
    </message>
    <message>
        <source>What the speaker says, as a caption band: on the room&apos;s screens, only on the stream and recording, or both. Songs are not captioned.</source>
        <translation>ما يقوله المتحدث، في شريط ترجمة نصية: على شاشات القاعة، أو على البث والتسجيل فقط، أو كليهما. لا تُترجم الترانيم نصيًا.</translation>
    </message>
    <message>
        <source>Cues in Your Notes and a Broadcast Rundown</source>
        <translation>أوامر في ملاحظاتك وجدول بث إذاعي</translation>
    </message>
    <message>
        <source>Write [LT: Name, Title], [SCENE: Welcome] or [ATEM: cam 2] in the notes and QIV fires it as the speaker reaches it. Put a marker a short phrase early: a cut lands 1–3 seconds after the word. Give each rundown item a planned length, and on air the run bar shows how the show is running and when you&apos;ll finish.</source>
        <translation>اكتب [LT: Name, Title] أو [SCENE: Welcome] أو [ATEM: cam 2] في الملاحظات فينفّذها QIV حين يصل إليها المتحدث. ضع العلامة قبل العبارة بقليل: يقع القطع بعد الكلمة بـ 1–3 ثوانٍ. أعطِ كل عنصر في الجدول مدة مخططة، وعلى الهواء يُظهر شريط التقدم سير العرض ومتى ستنتهي.</translation>
    </message>
    <message>
        <source>Scenes Remember the Stage</source>
        <translation>المشاهد تتذكر المنصة</translation>
    </message>
    <message>
        <source>A scene now also remembers the stage layout, and it can start the stream: the screens switch first, then QIV always asks “Go live now?” before going live. Right-click a scene to choose its stage layout and what it does with the stream.</source>
        <translation>يتذكر المشهد الآن تخطيط المنصة أيضًا، ويستطيع بدء البث: تتبدل الشاشات أولًا، ثم يسأل QIV دائمًا «الخروج على الهواء الآن؟» قبل الخروج على الهواء. انقر مشهدًا بالزر الأيمن لاختيار تخطيط منصته وما يفعله بالبث.</translation>
    </message>
    <message>
        <source>Stream to Several Places — and Keep Up</source>
        <translation>البث إلى عدة أماكن — ومواكبة السرعة</translation>
    </message>
    <message>
        <source>A New Stream Panel</source>
        <translation>لوحة بث جديدة</translation>
    </message>
    <message>
        <source>Output › Stream… now has everything in seven pages: destinations, sound, video, recording, captions and chapters, extra outputs, and the schedule. Starting soon, Be right back and Thank you for watching go up on the stream in one click, and a cue, a scene or the schedule can start the stream.</source>
        <translation>يضم المخرج › البث… الآن كل شيء في سبع صفحات: الوجهات، والصوت، والفيديو، والتسجيل، والترجمة النصية والفصول، والمخارج الإضافية، والجدولة. «نبدأ قريبًا» و«نعود حالًا» و«شكرًا لمشاهدتكم» تظهر على البث بنقرة، ويستطيع بند أو مشهد أو الجدولة بدء البث.</translation>
    </message>
    <message>
        <source>Match Sung Words to the Sound</source>
        <translation>مطابقة الكلمات المرتَّلة مع الصوت</translation>
    </message>
    <message>
        <source>QIV now also listens for the sound of each song&apos;s own lyrics, not just the words it hears, which helps when a choir or a loud band makes the words unclear. With Follow the song&apos;s structure, slides follow the song&apos;s order (verse, chorus, bridge), so the right repeat of a chorus goes up. Both are on in Detection Settings.</source>
        <translation>يستمع QIV الآن أيضًا إلى صوت كلمات كل ترنيمة، لا الكلمات التي يسمعها فقط، وهذا يساعد حين تجعل جوقة أو فرقة صاخبة الكلمات غير واضحة. ومع «اتبع بنية الترنيمة»، تتبع الشرائح ترتيب الترنيمة (مقطع، قرار، جسر)، فيظهر التكرار الصحيح للقرار. كلاهما مفعّل في إعدادات التعرّف.</translation>
    </message>
    <message>
        <source>QIV Tells You What It Hears</source>
        <translation>QIV يخبرك بما يسمعه</translation>
    </message>
    <message>
        <source>The LISTENING pill says whether the input is good, mostly music, too quiet, too loud or silent — and what to do about it, such as feeding QIV the desk&apos;s vocal send.</source>
        <translation>شارة «يستمع» تقول إن كان الإدخال جيدًا، أو موسيقى في الغالب، أو خافتًا جدًا، أو عاليًا جدًا، أو صامتًا — وما العمل، مثل إرسال خط الغناء من الطاولة إلى QIV.</translation>
    </message>
    <message>
        <source>Stays Awake While Listening</source>
        <translation>يبقى مستيقظًا أثناء الاستماع</translation>
    </message>
    <message>
        <source>QIV now keeps the computer and its screens awake while it is listening, so a service with nobody at the desk keeps following. A new switch in the General settings keeps the computer awake whenever QIV is open. Keep a laptop plugged in with its lid open: a closed lid still puts it to sleep.</source>
        <translation>يُبقي QIV الآن الحاسوب وشاشاته مستيقظة أثناء الاستماع، فتستمر خدمة لا أحد عند طاولتها في التتبّع. ومفتاح جديد في الإعدادات العامة يُبقي الحاسوب مستيقظًا كلما كان QIV مفتوحًا. أبقِ الحاسوب المحمول موصولًا وغطاءه مفتوحًا: الغطاء المغلق لا يزال ينيمه.</translation>
    </message>
    <message>
        <source>Sermon Recording</source>
        <translation>تسجيل العظة</translation>
    </message>
    <message>
        <source>REC records the sermon, or just its words, and Past Recordings saves the transcript and captions. AI Notes turns a recording into sermon notes.</source>
        <translation>يسجّل «تسجيل» العظة، أو كلماتها فقط، وتحفظ «التسجيلات السابقة» التفريغ والترجمة النصية. تحوّل «ملاحظات الذكاء الاصطناعي» التسجيل إلى ملاحظات عظة.</translation>
    </message>
    <message>
        <source>Planning Center on Windows</source>
        <translation>Planning Center على Windows</translation>
    </message>
    <message>
        <source>File › Import › Planning Center… brings a plan&apos;s order of service in from Planning Center as cues, with song lyrics where Planning Center has them, as on the Mac.</source>
        <translation>ملف › استيراد › Planning Center… يجلب ترتيب خدمة خطة من Planning Center كبنود، مع كلمات الترانيم حيث يملكها Planning Center، كما على Mac.</translation>
    </message>
    <message>
        <source>Room Zones and Venues</source>
        <translation>مناطق القاعة والقاعات</translation>
    </message>
    <message>
        <source>Play the service on speakers in another part of the building, like an overflow room or the foyer. Each zone has its own level, its own tone (bass, middle, treble and low cut), and is lined up in time with the main speakers. A venue saves which displays, speakers and zones a room uses, so you switch rooms in one click, and venues copy between a Mac and a PC. Open Output › Venues…</source>
        <translation>شغّل الخدمة على مكبرات صوت في جزء آخر من المبنى، مثل قاعة إضافية أو الردهة. لكل منطقة مستواها ونغمتها الخاصة (الجهير والوسط والحاد وقطع المنخفض)، وهي متزامنة زمنيًا مع مكبرات الصوت الرئيسية. تحفظ القاعة الشاشات ومكبرات الصوت والمناطق التي تستخدمها غرفة ما، فتنتقل بين الغرف بنقرة، وتُنسخ القاعات بين Mac وPC. افتح المخرج › القاعات…</translation>
    </message>
    <message>
        <source>Spatial Audio in Headphones</source>
        <translation>الصوت المكاني في سماعات الرأس</translation>
    </message>
    <message>
        <source>A separate mix for headphones: the service sounds as if it comes from two speakers in front of you, and each translation language sits in its own place, left or right, so it&apos;s easy to follow two languages at once. The speakers, the stage monitor and the transmitters aren&apos;t affected. Turn it on in Output › Screen Setup… › Audio.</source>
        <translation>مزيج منفصل لسماعات الرأس: تبدو الخدمة كأنها آتية من مكبري صوت أمامك، وكل لغة ترجمة في مكانها الخاص، يسارًا أو يمينًا، فيسهل تتبّع لغتين معًا. لا تتأثر مكبرات الصوت ومراقب المنصة والمرسِلات. فعّله من المخرج › إعداد الشاشات… › الصوت.</translation>
    </message>
    <message>
        <source>See Every Screen at Once</source>
        <translation>شاهد كل شاشة معًا</translation>
    </message>
    <message>
        <source>Output › All Screens shows what every screen is sending, side by side, and the PROGRAM menu lets you watch any one of them. A screen set to Not in use reads “not connected”, so you can set screens up before they are plugged in. Watching never changes what is live or streamed.</source>
        <translation>المخرج › كل الشاشات يعرض ما ترسله كل شاشة، جنبًا إلى جنب، وقائمة «البرنامج» تتيح لك مشاهدة أي منها. الشاشة المضبوطة على «غير مستخدم» تقرأ «غير متصل»، فتستطيع إعداد الشاشات قبل توصيلها. المشاهدة لا تغيّر أبدًا ما على الهواء أو ما يُبث.</translation>
    </message>
    <message>
        <source>One Library for All Your Computers</source>
        <translation>مكتبة واحدة لكل حواسيبك</translation>
    </message>
    <message>
        <source>Every computer of your church keeps the same songs, themes, saved services and venues: add a song on the office computer and it&apos;s on the front-of-house computer too. Turn it on in the Shared Library settings. Pictures and videos aren&apos;t shared yet.</source>
        <translation>كل حاسوب في كنيستك يحتفظ بالترانيم والقوالب والخدمات المحفوظة والقاعات نفسها: أضف ترنيمة على حاسوب المكتب فتجدها على حاسوب صوت القاعة أيضًا. فعّلها في إعدادات المكتبة المشتركة. لا تُشارك الصور والفيديوهات بعد.</translation>
    </message>
    <message>
        <source>Your Own Presentations, and Decks in One Place</source>
        <translation>عروضك التقديمية، وكل العروض في مكان واحد</translation>
    </message>
    <message>
        <source>Make a presentation with speaker notes with File › New Presentation…, and keep it in the Library. A PowerPoint, Keynote or PDF deck now always comes into the Library as one presentation that looks like the original, with its PowerPoint speaker notes. On Windows, PowerPoint draws the slides when it is installed.</source>
        <translation>أنشئ عرضًا تقديميًا بملاحظات المتحدث من ملف › عرض تقديمي جديد…، واحفظه في المكتبة. عرض PowerPoint أو Keynote أو PDF يدخل الآن المكتبة دائمًا كعرض تقديمي واحد يشبه الأصل، مع ملاحظات المتحدث من PowerPoint. على Windows، يرسم PowerPoint الشرائح إن كان مثبّتًا.</translation>
    </message>
    <message>
        <source>A Tools Menu and Clear Keys</source>
        <translation>قائمة أدوات ومفاتيح المسح</translation>
    </message>
    <message>
        <source>Suggest Setlist, Preaching Manager, Reading Plans, Reference Scanner, Translation Overlay and Stock Media are together in the new Tools menu. F2 clears the text, F3 the media, F4 the lower third and F5 everything; on a Mac laptop, hold fn.</source>
        <translation>«اقتراح قائمة ترانيم» و«مدير الوعظ» و«خطط القراءة» و«ماسح الشواهد» و«تراكب الترجمة» و«الوسائط الجاهزة» معًا في قائمة «أدوات» الجديدة. F2 يمسح النص، وF3 الوسائط، وF4 الشريط السفلي، وF5 كل شيء؛ على حاسوب Mac المحمول، اضغط fn مع المفتاح.</translation>
    </message>
    <message>
        <source>Show a Verse in One Click</source>
        <translation>اعرض آية بنقرة واحدة</translation>
    </message>
    <message>
        <source>A verse QIV heard or suggests now has one Show button that puts it on the screens, with no separate preview step.</source>
        <translation>الآية التي سمعها QIV أو اقترحها لها الآن زر «عرض» واحد يضعها على الشاشات، دون خطوة معاينة منفصلة.</translation>
    </message>
    <message>
        <source>Stream Like a Broadcaster</source>
        <translation>ابث كمحطة بث</translation>
    </message>
    <message>
        <source>The Stream panel adds a vertical 9:16 stream and a clean feed, ISO and split recordings, a broadcast delay and a test mode, loudness and microphone clean-up, captions on the stream and YouTube chapters. The stream can also run at 60 frames a second.</source>
        <translation>تضيف لوحة البث بثًا عموديًا 9:16 وتغذية نظيفة، وتسجيلات ISO ومقسّمة، وتأخير بث ووضع اختبار، والجهارة وتنقية الميكروفون، والترجمة النصية على البث وفصول YouTube. ويمكن للبث أيضًا أن يعمل بـ 60 إطارًا في الثانية.</translation>
    </message>
    <message>
        <source>Slide Layouts in Ask QIV</source>
        <translation>تخطيطات الشرائح في «اسأل QIV»</translation>
    </message>
    <message>
        <source>Each slide can have its own layout: a title, points, a quote, a picture beside the words, or a full picture.</source>
        <translation>يمكن لكل شريحة أن يكون لها تخطيطها: عنوان، أو نقاط، أو اقتباس، أو صورة بجانب الكلمات، أو صورة كاملة.</translation>
    </message>
    <message>
        <source>Smarter Bible Listening</source>
        <translation>استماع أذكى للكتاب المقدس</translation>
    </message>
    <message>
        <source>QIV recognises a verse read aloud even when the preacher doesn&apos;t say where it is. With Let the preacher move the reading on, “next verse” and “go back a verse” move the reading. With a licensed Bible on screen, QIV listens with a built-in Bible in the same language and shows the verse in your licensed translation.</source>
        <translation>يتعرّف QIV على آية تُقرأ بصوت عالٍ حتى حين لا يذكر الواعظ موضعها. ومع تفعيل «دع الواعظ يحرّك القراءة»، تحرّك عبارتا «الآية التالية» و«ارجع آية» القراءة. ومع كتاب مقدس مرخّص على الشاشة، يستمع QIV بكتاب مقدس مدمج باللغة نفسها ويعرض الآية بترجمتك المرخّصة.</translation>
    </message>
    <message>
        <source>Detection Settings a Volunteer Can&apos;t Break</source>
        <translation>إعدادات تعرّف لا يستطيع متطوع إفسادها</translation>
    </message>
    <message>
        <source>Presets marked Recommended, a note on the safe range for each setting, and Restore recommended settings to put everything back.</source>
        <translation>إعدادات مسبقة موسومة «موصى به»، وملاحظة عن النطاق الآمن لكل إعداد، و«استعادة الإعدادات الموصى بها» لإعادة كل شيء.</translation>
    </message>
    <message>
        <source>FOLLOW, SUGGEST and HOLD, Easy to Read</source>
        <translation>تتبّع واقتراح وتثبيت، بقراءة سهلة</translation>
    </message>
    <message>
        <source>The control is bigger and easier to read in a dark room, with an icon for each mode, a solid fill on the one that&apos;s on, and a keyboard shortcut for each.</source>
        <translation>عنصر التحكم أكبر وأسهل قراءة في قاعة مظلمة، بأيقونة لكل وضع، وتعبئة مصمتة للوضع المفعّل، واختصار لوحة مفاتيح لكل منها.</translation>
    </message>
    <message>
        <source>The Look Says When It Hides Something</source>
        <translation>المظهر يخبرك حين يُخفي شيئًا</translation>
    </message>
    <message>
        <source>If you put up a lower third, a message or media that the Look hides on every audience screen, QIV says so. Show anyway brings it back.</source>
        <translation>إن وضعت شريطًا سفليًا أو رسالة أو وسائط يُخفيها المظهر على كل شاشات الجمهور، يقول QIV ذلك. «أظهِر على أي حال» يعيدها.</translation>
    </message>
    <message>
        <source>Help Is Built In</source>
        <translation>المساعدة مدمجة</translation>
    </message>
    <message>
        <source>QIV Vavozarar Help, in the Help menu, explains running a service, detection, streaming and more, in all 21 languages. Open it with ⌘? on a Mac or F1 on Windows, or with the “?” buttons around QIV.</source>
        <translation>مساعدة QIV Vavozarar، في قائمة المساعدة، تشرح إدارة الخدمة والتعرّف والبث والمزيد، بكل اللغات الـ 21. افتحها بـ ⌘? على Mac أو F1 على Windows، أو بأزرار «?» في أنحاء QIV.</translation>
    </message>
    <message>
        <source>21 Languages</source>
        <translation>21 لغة</translation>
    </message>
    <message>
        <source>QIV now speaks 21 languages: Yoruba, Igbo, Hausa, Swahili, Indonesian, Filipino, Chinese (Traditional), Romanian, Ukrainian, Italian, Dutch and Japanese are new in 3.0, with Help in every one. Pick one under Language in the General settings; each is listed in its own name.</source>
        <translation>يتحدث QIV الآن 21 لغة: اليوروبا والإيغبو والهوسا والسواحيلية والإندونيسية والفلبينية والصينية (التقليدية) والرومانية والأوكرانية والإيطالية والهولندية واليابانية جديدة في 3.0، مع المساعدة بكل منها. اختر واحدة من «اللغة» في الإعدادات العامة؛ كل لغة مدرجة باسمها الأصلي.</translation>
    </message>
    <message>
        <source>Also New</source>
        <translation>جديد أيضًا</translation>
    </message>
    <message>
        <source>Learned Transcriptions now sits in Detection Settings. You can delete several themes at once, and the Open Source Licenses screen lists the software QIV is built on.</source>
        <translation>«التفريغات المتعلَّمة» صارت في إعدادات التعرّف. يمكنك حذف عدة قوالب دفعة واحدة، وشاشة «تراخيص المصادر المفتوحة» تعدّد البرمجيات التي بُني عليها QIV.</translation>
    </message>
    <message>
        <source>Performance improvements, bug fixes, and refinements to keep your services running smoothly.</source>
        <translation>تحسينات في الأداء، وإصلاحات للأخطاء، وتحسينات لتسير خدماتك بسلاسة.</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>ما الجديد</translation>
    </message>
    <message>
        <source>WHAT&apos;S NEW</source>
        <translation>ما الجديد</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>فهمت</translation>
    </message>
    <message numerus="yes">
        <source>One picture to YouTube, Facebook and more, up to %n places at once. If one platform can&apos;t keep up it goes red and catches up, and the others are untouched. Even with one destination, a slow upload no longer leaves your stream further and further behind. Stream health shows it at a glance.</source>
        <translation>
            <numerusform>صورة واحدة إلى YouTube وFacebook وغيرهما، حتى %n وجهات في وقت واحد. إن لم تستطع منصة المواكبة يتحول لونها إلى الأحمر ثم تلحق، ولا تتأثر البقية. وحتى مع وجهة واحدة، لم يعد الرفع البطيء يترك بثك متأخرًا أكثر فأكثر. وتعرض «حالة البث» ذلك بنظرة واحدة.</numerusform>
            <numerusform>صورة واحدة إلى YouTube وFacebook وغيرهما، حتى %n وجهة في وقت واحد. إن لم تستطع منصة المواكبة يتحول لونها إلى الأحمر ثم تلحق، ولا تتأثر البقية. وحتى مع وجهة واحدة، لم يعد الرفع البطيء يترك بثك متأخرًا أكثر فأكثر. وتعرض «حالة البث» ذلك بنظرة واحدة.</numerusform>
            <numerusform>صورة واحدة إلى YouTube وFacebook وغيرهما، حتى %n وجهتين في وقت واحد. إن لم تستطع منصة المواكبة يتحول لونها إلى الأحمر ثم تلحق، ولا تتأثر البقية. وحتى مع وجهة واحدة، لم يعد الرفع البطيء يترك بثك متأخرًا أكثر فأكثر. وتعرض «حالة البث» ذلك بنظرة واحدة.</numerusform>
            <numerusform>صورة واحدة إلى YouTube وFacebook وغيرهما، حتى %n وجهات في وقت واحد. إن لم تستطع منصة المواكبة يتحول لونها إلى الأحمر ثم تلحق، ولا تتأثر البقية. وحتى مع وجهة واحدة، لم يعد الرفع البطيء يترك بثك متأخرًا أكثر فأكثر. وتعرض «حالة البث» ذلك بنظرة واحدة.</numerusform>
            <numerusform>صورة واحدة إلى YouTube وFacebook وغيرهما، حتى %n وجهةً في وقت واحد. إن لم تستطع منصة المواكبة يتحول لونها إلى الأحمر ثم تلحق، ولا تتأثر البقية. وحتى مع وجهة واحدة، لم يعد الرفع البطيء يترك بثك متأخرًا أكثر فأكثر. وتعرض «حالة البث» ذلك بنظرة واحدة.</numerusform>
            <numerusform>صورة واحدة إلى YouTube وFacebook وغيرهما، حتى %n وجهة في وقت واحد. إن لم تستطع منصة المواكبة يتحول لونها إلى الأحمر ثم تلحق، ولا تتأثر البقية. وحتى مع وجهة واحدة، لم يعد الرفع البطيء يترك بثك متأخرًا أكثر فأكثر. وتعرض «حالة البث» ذلك بنظرة واحدة.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::WorkspaceWatcher</name>
    <message>
        <source>%1: still changing after a minute — skipped</source>
        <translation>%1: لا يزال يتغير بعد دقيقة — تُخطي</translation>
    </message>
</context>
<context>
    <name>qiv::askqiv</name>
    <message>
        <source>I didn&apos;t write any lyrics. Paste the words, or pick the song from your library or SongSelect.</source>
        <translation>لم أكتب أي كلمات. الصق الكلمات، أو اختر الترنيمة من مكتبتك أو من SongSelect.</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Points.</source>
        <translation>طلبت شريحة تخطيطًا ليس لدى QIV («%1»)، فهي تستخدم «نقاط».</translation>
    </message>
    <message>
        <source>A slide asked for a layout QIV doesn&apos;t have (“%1”), so it uses Title.</source>
        <translation>طلبت شريحة تخطيطًا ليس لدى QIV («%1»)، فهي تستخدم «عنوان».</translation>
    </message>
    <message>
        <source>A slide had more than 4 points, so the rest moved to the next slide.</source>
        <translation>كانت في شريحة أكثر من 4 نقاط، فانتقل الباقي إلى الشريحة التالية.</translation>
    </message>
    <message>
        <source>A Stats slide had more than 3 numbers, so the rest moved to the next slide.</source>
        <translation>كانت في شريحة «أرقام» أكثر من 3 أرقام، فانتقل الباقي إلى الشريحة التالية.</translation>
    </message>
    <message>
        <source>The accent colour was hard to see on the background, so QIV changed it from %1 to %2.</source>
        <translation>كان لون التمييز صعب الرؤية على الخلفية، فغيّره QIV من %1 إلى %2.</translation>
    </message>
    <message>
        <source>The text colour was hard to read on the background, so QIV changed it from %1 to %2.</source>
        <translation>كان لون النص صعب القراءة على الخلفية، فغيّره QIV من %1 إلى %2.</translation>
    </message>
    <message>
        <source>The font “%1” isn&apos;t on this PC, so QIV used %2.</source>
        <translation>الخط «%1» غير موجود على هذا الحاسوب، فاستخدم QIV الخط %2.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t read the colour “%1”, so it used its own.</source>
        <translation>تعذّر على QIV قراءة اللون «%1»، فاستخدم لونه الخاص.</translation>
    </message>
    <message>
        <source>QIV couldn&apos;t find %1 in your Bible. The slide shows the reference only.</source>
        <translation>تعذّر على QIV العثور على %1 في كتابك المقدس. تعرض الشريحة الشاهد فقط.</translation>
    </message>
    <message>
        <source>A quote from %1 is now a Bible slide, with the words from your Bible.</source>
        <translation>صار الاقتباس من %1 شريحة كتاب مقدس، بالكلمات من كتابك المقدس.</translation>
    </message>
    <message>
        <source>%1 is long, so the slide shows its first 8 verses.</source>
        <translation>%1 طويل، فتعرض الشريحة أول 8 آيات منه.</translation>
    </message>
    <message>
        <source>You&apos;re offline. Ask QIV needs the internet.</source>
        <translation>أنت غير متصل. «اسأل QIV» يحتاج إلى الإنترنت.</translation>
    </message>
    <message>
        <source>Ask QIV took too long to answer. Check your connection and try again.</source>
        <translation>استغرق «اسأل QIV» وقتًا طويلًا للرد. تحقق من اتصالك وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Sign in to QIV to use Ask QIV, or add your own Anthropic key in Settings.</source>
        <translation>سجّل الدخول إلى QIV لاستخدام «اسأل QIV»، أو أضف مفتاح Anthropic الخاص بك في الإعدادات.</translation>
    </message>
    <message>
        <source>You&apos;ve used all your Ask QIV requests for now. Try again later.</source>
        <translation>استنفدت كل طلبات «اسأل QIV» حاليًا. حاول لاحقًا.</translation>
    </message>
    <message>
        <source>The QIV service turned this request down. Try again in a moment.</source>
        <translation>رفضت خدمة QIV هذا الطلب. حاول بعد قليل.</translation>
    </message>
    <message>
        <source>(Code %1)</source>
        <translation>(الرمز %1)</translation>
    </message>
    <message>
        <source>QIV&apos;s safety check stopped this request. Rephrase it or remove pasted text that gives instructions.</source>
        <translation>أوقف فحص الأمان في QIV هذا الطلب. أعد صياغته أو أزل النص الملصوق الذي يعطي تعليمات.</translation>
    </message>
    <message>
        <source>This version of QIV needs an update for Ask QIV.</source>
        <translation>يحتاج إصدار QIV هذا إلى تحديث لاستخدام «اسأل QIV».</translation>
    </message>
    <message>
        <source>Ask QIV isn&apos;t available right now.</source>
        <translation>«اسأل QIV» غير متاح الآن.</translation>
    </message>
    <message>
        <source>Ask QIV can&apos;t help with this request. Try wording it differently.</source>
        <translation>لا يستطيع «اسأل QIV» المساعدة في هذا الطلب. جرّب صياغته بشكل مختلف.</translation>
    </message>
    <message>
        <source>Ask QIV sent back something it couldn&apos;t use, even after a second try. Try again, or reword your request.</source>
        <translation>أعاد «اسأل QIV» شيئًا لم يستطع استخدامه، حتى بعد محاولة ثانية. حاول مرة أخرى، أو أعد صياغة طلبك.</translation>
    </message>
    <message numerus="yes">
        <source>Lyric slides left out: %n. Their words aren&apos;t in the lyrics you pasted.</source>
        <translation>
            <numerusform>شرائح كلمات مستبعدة: %n. كلماتها ليست ضمن الكلمات التي ألصقتها.</numerusform>
            <numerusform>شرائح كلمات مستبعدة: %n. كلماتها ليست ضمن الكلمات التي ألصقتها.</numerusform>
            <numerusform>شرائح كلمات مستبعدة: %n. كلماتها ليست ضمن الكلمات التي ألصقتها.</numerusform>
            <numerusform>شرائح كلمات مستبعدة: %n. كلماتها ليست ضمن الكلمات التي ألصقتها.</numerusform>
            <numerusform>شرائح كلمات مستبعدة: %n. كلماتها ليست ضمن الكلمات التي ألصقتها.</numerusform>
            <numerusform>شرائح كلمات مستبعدة: %n. كلماتها ليست ضمن الكلمات التي ألصقتها.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Slides left out: %n. A song draft holds only its title and the lyrics you pasted.</source>
        <translation>
            <numerusform>شرائح مستبعدة: %n. لا تحوي مسودة الترنيمة إلا عنوانها والكلمات التي ألصقتها.</numerusform>
            <numerusform>شرائح مستبعدة: %n. لا تحوي مسودة الترنيمة إلا عنوانها والكلمات التي ألصقتها.</numerusform>
            <numerusform>شرائح مستبعدة: %n. لا تحوي مسودة الترنيمة إلا عنوانها والكلمات التي ألصقتها.</numerusform>
            <numerusform>شرائح مستبعدة: %n. لا تحوي مسودة الترنيمة إلا عنوانها والكلمات التي ألصقتها.</numerusform>
            <numerusform>شرائح مستبعدة: %n. لا تحوي مسودة الترنيمة إلا عنوانها والكلمات التي ألصقتها.</numerusform>
            <numerusform>شرائح مستبعدة: %n. لا تحوي مسودة الترنيمة إلا عنوانها والكلمات التي ألصقتها.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Text shortened to fit the screen: %n.</source>
        <translation>
            <numerusform>نصوص اختُصرت لتلائم الشاشة: %n.</numerusform>
            <numerusform>نصوص اختُصرت لتلائم الشاشة: %n.</numerusform>
            <numerusform>نصوص اختُصرت لتلائم الشاشة: %n.</numerusform>
            <numerusform>نصوص اختُصرت لتلائم الشاشة: %n.</numerusform>
            <numerusform>نصوص اختُصرت لتلائم الشاشة: %n.</numerusform>
            <numerusform>نصوص اختُصرت لتلائم الشاشة: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Empty slides left out: %n.</source>
        <translation>
            <numerusform>شرائح فارغة مستبعدة: %n.</numerusform>
            <numerusform>شرائح فارغة مستبعدة: %n.</numerusform>
            <numerusform>شرائح فارغة مستبعدة: %n.</numerusform>
            <numerusform>شرائح فارغة مستبعدة: %n.</numerusform>
            <numerusform>شرائح فارغة مستبعدة: %n.</numerusform>
            <numerusform>شرائح فارغة مستبعدة: %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::domain</name>
    <message>
        <source>Cut</source>
        <translation>قطع مباشر</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>تلاشٍ</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>تلاشٍ متقاطع</translation>
    </message>
    <message>
        <source>Slide Up</source>
        <translation>الشريحة لأعلى</translation>
    </message>
    <message>
        <source>Slide Down</source>
        <translation>الشريحة لأسفل</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>STG</source>
        <translation>منصة</translation>
    </message>
    <message>
        <source>AUD</source>
        <translation>جمهور</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>صعود</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>انزلاق</translation>
    </message>
    <message>
        <source>Blur into focus</source>
        <translation>من الضبابية إلى الوضوح</translation>
    </message>
    <message>
        <source>Word by word</source>
        <translation>كلمة كلمة</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>آلة كاتبة</translation>
    </message>
</context>
<context>
    <name>qiv::fileimport</name>
    <message>
        <source>Couldn&apos;t parse as ChordPro / text</source>
        <translation>تعذّر التحليل كـ ChordPro / نص</translation>
    </message>
    <message>
        <source>Imported %1 from SongSelect.</source>
        <translation>استُورد %1 من SongSelect.</translation>
    </message>
    <message>
        <source>No lyrics in it</source>
        <translation>لا كلمات فيه</translation>
    </message>
    <message>
        <source>Imported as song</source>
        <translation>استُورد كترنيمة</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n slide(s) as text</source>
        <translation>
            <numerusform>لم تُستورد شرائح كنص</numerusform>
            <numerusform>استُوردت شريحة واحدة كنص</numerusform>
            <numerusform>استُوردت شريحتان كنص</numerusform>
            <numerusform>استُوردت %n شرائح كنص</numerusform>
            <numerusform>استُوردت %n شريحة كنص</numerusform>
            <numerusform>استُوردت %n شريحة كنص</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t render %1. The file may be corrupt or password-protected.</source>
        <translation>تعذّر عرض %1. قد يكون الملف تالفًا أو محميًا بكلمة مرور.</translation>
    </message>
    <message>
        <source>LibreOffice conversion failed</source>
        <translation>فشل التحويل بـ LibreOffice</translation>
    </message>
    <message>
        <source>LibreOffice not installed (download from https://www.libreoffice.org)</source>
        <translation>LibreOffice غير مثبّت (نزّله من https://www.libreoffice.org)</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv cue</source>
        <translation>استُورد كبند ProRevozoruv</translation>
    </message>
    <message>
        <source>No lyric text in this presentation</source>
        <translation>لا نص كلمات في هذا العرض التقديمي</translation>
    </message>
    <message>
        <source>Imported “%1”</source>
        <translation>استُورد «%1»</translation>
    </message>
    <message>
        <source>Imported as ProRevozoruv 6 cue</source>
        <translation>استُورد كبند ProRevozoruv 6</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord and tablature line(s) left out)</source>
        <translation>
            <numerusform>%1 (لم يُحذف أي سطر كوردات أو تابلاتورا)</numerusform>
            <numerusform>%1 (حُذف سطر كوردات وتابلاتورا واحد)</numerusform>
            <numerusform>%1 (حُذف سطرا كوردات وتابلاتورا)</numerusform>
            <numerusform>%1 (حُذفت %n أسطر كوردات وتابلاتورا)</numerusform>
            <numerusform>%1 (حُذف %n سطرًا من الكوردات والتابلاتورا)</numerusform>
            <numerusform>%1 (حُذف %n سطر كوردات وتابلاتورا)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n chord line(s) left out)</source>
        <translation>
            <numerusform>%1 (لم يُحذف أي سطر كوردات)</numerusform>
            <numerusform>%1 (حُذف سطر كوردات واحد)</numerusform>
            <numerusform>%1 (حُذف سطرا كوردات)</numerusform>
            <numerusform>%1 (حُذفت %n أسطر كوردات)</numerusform>
            <numerusform>%1 (حُذف %n سطرًا من الكوردات)</numerusform>
            <numerusform>%1 (حُذف %n سطر كوردات)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n tablature line(s) left out)</source>
        <translation>
            <numerusform>%1 (لم يُحذف أي سطر تابلاتورا)</numerusform>
            <numerusform>%1 (حُذف سطر تابلاتورا واحد)</numerusform>
            <numerusform>%1 (حُذف سطرا تابلاتورا)</numerusform>
            <numerusform>%1 (حُذفت %n أسطر تابلاتورا)</numerusform>
            <numerusform>%1 (حُذف %n سطرًا من التابلاتورا)</numerusform>
            <numerusform>%1 (حُذف %n سطر تابلاتورا)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a regular file (a pipe, a device or a socket), so it was not read.</source>
        <translation>%1 ليس ملفًا عاديًا (أنبوب أو جهاز أو مقبس)، لذلك لم تتم قراءته.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>أُلغي</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>مرفوض: %1</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n page(s) as “%1”</source>
        <translation>
            <numerusform>استُوردت %n صفحات باسم «%1»</numerusform>
            <numerusform>استُوردت صفحة واحدة باسم «%1»</numerusform>
            <numerusform>استُوردت صفحتان باسم «%1»</numerusform>
            <numerusform>استُوردت %n صفحات باسم «%1»</numerusform>
            <numerusform>استُوردت %n صفحةً باسم «%1»</numerusform>
            <numerusform>استُوردت %n صفحة باسم «%1»</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a text file (it holds binary data), so it was not imported.</source>
        <translation>%1 ليس ملفًا نصيًا (يحوي بيانات ثنائية)، لذا لم يُستورد.</translation>
    </message>
    <message>
        <source>%1 was not imported: it has a line of %L2 characters, and no song has a line over %L3.</source>
        <translation>لم يُستورد %1: فيه سطر طوله %L2 حرف، ولا توجد ترنيمة يتجاوز طول سطرها %L3.</translation>
    </message>
    <message>
        <source>%1 was not imported: “%2” would be one song of more than %L3 sections or %L4 lines, and no song is that long. If the file holds many songs, start each with {title:} or {new_song}.</source>
        <translation>لم يُستورد %1: سيكون «%2» ترنيمة واحدة عدد أقسامها أكثر من %L3 أو عدد أسطرها أكثر من %L4، ولا توجد ترنيمة بهذا الطول. إذا كان الملف يحوي ترانيم كثيرة، فابدأ كل ترنيمة بـ {title:} أو {new_song}.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 of %n songs, then cancelled</source>
        <translation>
            <numerusform>استُوردت %1 من %n ترانيم، ثم أُلغي الاستيراد</numerusform>
            <numerusform>استُوردت %1 من %n ترنيمة، ثم أُلغي الاستيراد</numerusform>
            <numerusform>استُوردت %1 من %n ترنيمتين، ثم أُلغي الاستيراد</numerusform>
            <numerusform>استُوردت %1 من %n ترانيم، ثم أُلغي الاستيراد</numerusform>
            <numerusform>استُوردت %1 من %n ترنيمةً، ثم أُلغي الاستيراد</numerusform>
            <numerusform>استُوردت %1 من %n ترنيمة، ثم أُلغي الاستيراد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n songs into the library</source>
        <translation>
            <numerusform>استُوردت %n ترنيمة إلى المكتبة</numerusform>
            <numerusform>استُوردت %n ترنيمة إلى المكتبة</numerusform>
            <numerusform>استُوردت %n ترنيمتان إلى المكتبة</numerusform>
            <numerusform>استُوردت %n ترانيم إلى المكتبة</numerusform>
            <numerusform>استُوردت %n ترنيمة إلى المكتبة</numerusform>
            <numerusform>استُوردت %n ترنيمة إلى المكتبة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::pco::AuthHub</name>
    <message>
        <source>This sign-in didn&apos;t start from this copy of QIV, so it was ignored. Click Connect Planning Center again.</source>
        <translation>لم يبدأ تسجيل الدخول هذا من نسخة QIV هذه، لذا تم تجاهله. انقر «ربط Planning Center» مرة أخرى.</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t send a sign-in. Try again.</source>
        <translation>لم يرسل Planning Center تسجيل دخول. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The sign-in couldn&apos;t be kept on this computer, so it was not saved. Check that QIV can write its settings, then try again.</source>
        <translation>تعذّر حفظ تسجيل الدخول على هذا الحاسوب، فلم يُحفظ. تأكد أن QIV يستطيع كتابة إعداداته، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Connected to Planning Center</source>
        <translation>متصل بـ Planning Center</translation>
    </message>
</context>
<context>
    <name>qiv::pco::Client</name>
    <message>
        <source>Couldn&apos;t read Planning Center&apos;s answer.</source>
        <translation>تعذّرت قراءة رد Planning Center.</translation>
    </message>
    <message>
        <source>Connect Planning Center, or enter an App ID and Secret.</source>
        <translation>اربط Planning Center، أو أدخل App ID وSecret.</translation>
    </message>
    <message>
        <source>Planning Center didn&apos;t accept the sign-in. Connect again.</source>
        <translation>لم يقبل Planning Center تسجيل الدخول. اربط مجددًا.</translation>
    </message>
    <message>
        <source>Planning Center request failed (HTTP %1).</source>
        <translation>فشل طلب Planning Center (HTTP %1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach Planning Center. Check the internet connection.</source>
        <translation>تعذّر الوصول إلى Planning Center. تحقق من اتصال الإنترنت.</translation>
    </message>
    <message numerus="yes">
        <source>Planning Center&apos;s answer lists more than %n items for one plan; it was not imported.</source>
        <translation>
            <numerusform>يسرد رد Planning Center أكثر من %n عناصر لخطة واحدة؛ لذا لم تُستورد.</numerusform>
            <numerusform>يسرد رد Planning Center أكثر من %n عنصر لخطة واحدة؛ لذا لم تُستورد.</numerusform>
            <numerusform>يسرد رد Planning Center أكثر من %n عنصرين لخطة واحدة؛ لذا لم تُستورد.</numerusform>
            <numerusform>يسرد رد Planning Center أكثر من %n عناصر لخطة واحدة؛ لذا لم تُستورد.</numerusform>
            <numerusform>يسرد رد Planning Center أكثر من %n عنصرًا لخطة واحدة؛ لذا لم تُستورد.</numerusform>
            <numerusform>يسرد رد Planning Center أكثر من %n عنصر لخطة واحدة؛ لذا لم تُستورد.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qiv::prorevozoruv</name>
    <message>
        <source>Not a ProRevozoruv 7 document QIV can read.</source>
        <translation>ليس مستند ProRevozoruv 7 يستطيع QIV قراءته.</translation>
    </message>
    <message>
        <source>No lyric text found — every slide in this document is empty (a media-only or blank-template presentation).</source>
        <translation>لم يُعثر على نص كلمات — كل شريحة في هذا المستند فارغة (عرض وسائط فقط أو نموذج فارغ).</translation>
    </message>
    <message>
        <source>Imported ProRevozoruv Song</source>
        <translation>استُوردت ترنيمة ProRevozoruv</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1.</source>
        <translation>تعذّرت قراءة %1.</translation>
    </message>
</context>
<context>
    <name>qiv::setlist</name>
    <message>
        <source>Opener</source>
        <translation>افتتاحية</translation>
    </message>
    <message>
        <source>Mid-set</source>
        <translation>وسط المجموعة</translation>
    </message>
    <message>
        <source>Intimate</source>
        <translation>حميمية</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>تجاوب</translation>
    </message>
    <message>
        <source>matches %1</source>
        <translation>يطابق %1</translation>
    </message>
    <message>
        <source>fits %1</source>
        <translation>يناسب %1</translation>
    </message>
    <message>
        <source>language match</source>
        <translation>تطابق اللغة</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight</name>
    <message>
        <source>refused</source>
        <translation>مرفوض</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>أُغلق الاتصال</translation>
    </message>
    <message>
        <source>the address doesn&apos;t resolve</source>
        <translation>العنوان لا يُحلّ</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>لا رد</translation>
    </message>
    <message>
        <source>the server URL isn&apos;t valid</source>
        <translation>عنوان الخادم غير صالح</translation>
    </message>
    <message>
        <source>too little got through to measure</source>
        <translation>مرّ القليل جدًا للقياس</translation>
    </message>
    <message>
        <source>%1: ok, held %2 Mb/s (the stream needs %3)</source>
        <translation>%1: جيد، ثبت على %2 ميغابت/ث (يحتاج البث إلى %3)</translation>
    </message>
    <message>
        <source>%1: ok, %2 Mb/s available (the stream needs %3)</source>
        <translation>%1: جيد، %2 ميغابت/ث متاحة (يحتاج البث إلى %3)</translation>
    </message>
    <message>
        <source>%1: tight, %2 Mb/s available and the stream needs %3. Lower the bitrate for some headroom.</source>
        <translation>%1: ضيق، %2 ميغابت/ث متاحة والبث يحتاج إلى %3. اخفض معدل البت لترك هامش.</translation>
    </message>
    <message>
        <source>%1: not enough, %2 Mb/s available and the stream needs %3. Lower the bitrate or stream to fewer places.</source>
        <translation>%1: غير كافٍ، %2 ميغابت/ث متاحة والبث يحتاج إلى %3. اخفض معدل البت أو ابث إلى أماكن أقل.</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms); upload not measured</source>
        <translation>%1: الخادم قابل للوصول (%2 مللي ثانية)؛ لم يُقس الرفع</translation>
    </message>
    <message>
        <source>%1: server reachable; upload not measured</source>
        <translation>%1: الخادم قابل للوصول؛ لم يُقس الرفع</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: can&apos;t reach the server (%2)</source>
        <translation>%1: يتعذّر الوصول إلى الخادم (%2)</translation>
    </message>
    <message>
        <source>the test stream stopped</source>
        <translation>توقف بث الاختبار</translation>
    </message>
    <message>
        <source>nothing measured</source>
        <translation>لم يُقس شيء</translation>
    </message>
    <message>
        <source>a length runs past the end of its message</source>
        <translation>أحد الأطوال يتجاوز نهاية رسالته</translation>
    </message>
    <message>
        <source>its values nest too deep</source>
        <translation>قيمه متداخلة بعمق زائد</translation>
    </message>
    <message>
        <source>it holds a value of unknown type 0x%1</source>
        <translation>يحوي قيمة من نوع غير معروف 0x%1</translation>
    </message>
    <message>
        <source>more than 1 MB came before it</source>
        <translation>وصل قبله أكثر من 1 ميغابايت</translation>
    </message>
    <message>
        <source>it sets the chunk size to %1</source>
        <translation>يضبط حجم الـ chunk على %1</translation>
    </message>
    <message>
        <source>the answer to %1 can&apos;t be read: %2</source>
        <translation>تعذّرت قراءة الرد على %1: %2</translation>
    </message>
    <message>
        <source>the answer to createStream holds no usable stream id</source>
        <translation>الرد على createStream لا يحوي معرّف بث صالحًا</translation>
    </message>
    <message>
        <source>%1: server reachable (%2 ms), but its reply was refused: %3</source>
        <translation>%1: الخادم قابل للوصول (%2 مللي ثانية)، لكن رُفض رده: %3</translation>
    </message>
    <message>
        <source>what the server sent is not RTMP</source>
        <translation>ما أرسله الخادم ليس RTMP</translation>
    </message>
</context>
<context>
    <name>qiv::streampreflight::QtPreflightSocket</name>
    <message>
        <source>the connection closed</source>
        <translation>أُغلق الاتصال</translation>
    </message>
</context>
</TS>
