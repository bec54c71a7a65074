#include "scripture/booklexicon.h"

#include <algorithm>
#include <array>

namespace qiv {

namespace {

constexpr std::array<const char *, 8> lexiconLanguages
        = {"ar", "de", "es", "fr", "ko", "pt", "ru", "zh"};

struct LexiconRow
{
    const char16_t *book;
    std::array<const char16_t *, 8> names; // in the order of lexiconLanguages
};

// clang-format off
const LexiconRow lexiconRows[] = {
        {u"Genesis", {u"التكوين", u"1. Mose", u"Génesis", u"Genèse", u"창세기", u"Gênesis", u"Бытие", u"创世记"}},
        {u"Exodus", {u"الخروج", u"2. Mose", u"Éxodo", u"Exode", u"출애굽기", u"Êxodo", u"Исход", u"出埃及记"}},
        {u"Leviticus", {u"اللاويين", u"3. Mose", u"Levítico", u"Lévitique", u"레위기", u"Levítico", u"Левит", u"利未记"}},
        {u"Numbers", {u"العدد", u"4. Mose", u"Números", u"Nombres", u"민수기", u"Números", u"Числа", u"民数记"}},
        {u"Deuteronomy", {u"التثنية", u"5. Mose", u"Deuteronomio", u"Deutéronome", u"신명기", u"Deuteronômio", u"Второзаконие", u"申命记"}},
        {u"Joshua", {u"يشوع", u"Josua", u"Josué", u"Josué", u"여호수아", u"Josué", u"Иисус Навин", u"约书亚记"}},
        {u"Judges", {u"القضاة", u"Richter", u"Jueces", u"Juges", u"사사기", u"Juízes", u"Книга Судей", u"士师记"}},
        {u"Ruth", {u"راعوث", u"Rut", u"Rut", u"Ruth", u"룻기", u"Rute", u"Руфь", u"路得记"}},
        {u"1 Samuel", {u"صموئيل الأول", u"1. Samuel", u"1 Samuel", u"1 Samuel", u"사무엘상", u"1 Samuel", u"1-я Царств", u"撒母耳记上"}},
        {u"2 Samuel", {u"صموئيل الثاني", u"2. Samuel", u"2 Samuel", u"2 Samuel", u"사무엘하", u"2 Samuel", u"2-я Царств", u"撒母耳记下"}},
        {u"1 Kings", {u"الملوك الأول", u"1. Könige", u"1 Reyes", u"1 Rois", u"열왕기상", u"1 Reis", u"3-я Царств", u"列王纪上"}},
        {u"2 Kings", {u"الملوك الثاني", u"2. Könige", u"2 Reyes", u"2 Rois", u"열왕기하", u"2 Reis", u"4-я Царств", u"列王纪下"}},
        {u"1 Chronicles", {u"أخبار الأيام الأول", u"1. Chronik", u"1 Crónicas", u"1 Chroniques", u"역대상", u"1 Crônicas", u"1-я Паралипоменон", u"历代志上"}},
        {u"2 Chronicles", {u"أخبار الأيام الثاني", u"2. Chronik", u"2 Crónicas", u"2 Chroniques", u"역대하", u"2 Crônicas", u"2-я Паралипоменон", u"历代志下"}},
        {u"Ezra", {u"عزرا", u"Esra", u"Esdras", u"Esdras", u"에스라", u"Esdras", u"Ездра", u"以斯拉记"}},
        {u"Nehemiah", {u"نحميا", u"Nehemia", u"Nehemías", u"Néhémie", u"느헤미야", u"Neemias", u"Неемия", u"尼希米记"}},
        {u"Esther", {u"أستير", u"Ester", u"Ester", u"Esther", u"에스더", u"Ester", u"Есфирь", u"以斯帖记"}},
        {u"Job", {u"أيوب", u"Hiob", u"Job", u"Job", u"욥기", u"Jó", u"Иов", u"约伯记"}},
        {u"Psalms", {u"المزامير", u"Psalmen", u"Salmos", u"Psaumes", u"시편", u"Salmos", u"Псалтирь", u"诗篇"}},
        {u"Proverbs", {u"الأمثال", u"Sprüche", u"Proverbios", u"Proverbes", u"잠언", u"Provérbios", u"Притчи", u"箴言"}},
        {u"Ecclesiastes", {u"الجامعة", u"Prediger", u"Eclesiastés", u"Ecclésiaste", u"전도서", u"Eclesiastes", u"Екклесиаст", u"传道书"}},
        {u"Song of Solomon", {u"نشيد الأنشاد", u"Hoheslied", u"Cantares", u"Cantique des Cantiques", u"아가", u"Cânticos", u"Песнь Песней", u"雅歌"}},
        {u"Isaiah", {u"إشعياء", u"Jesaja", u"Isaías", u"Ésaïe", u"이사야", u"Isaías", u"Исаия", u"以赛亚书"}},
        {u"Jeremiah", {u"إرميا", u"Jeremia", u"Jeremías", u"Jérémie", u"예레미야", u"Jeremias", u"Иеремия", u"耶利米书"}},
        {u"Lamentations", {u"مراثي إرميا", u"Klagelieder", u"Lamentaciones", u"Lamentations", u"예레미야애가", u"Lamentações", u"Плач Иеремии", u"耶利米哀歌"}},
        {u"Ezekiel", {u"حزقيال", u"Hesekiel", u"Ezequiel", u"Ézéchiel", u"에스겔", u"Ezequiel", u"Иезекииль", u"以西结书"}},
        {u"Daniel", {u"دانيال", u"Daniel", u"Daniel", u"Daniel", u"다니엘", u"Daniel", u"Даниил", u"但以理书"}},
        {u"Hosea", {u"هوشع", u"Hosea", u"Oseas", u"Osée", u"호세아", u"Oséias", u"Осия", u"何西阿书"}},
        {u"Joel", {u"يوئيل", u"Joel", u"Joel", u"Joël", u"요엘", u"Joel", u"Иоиль", u"约珥书"}},
        {u"Amos", {u"عاموس", u"Amos", u"Amós", u"Amos", u"아모스", u"Amós", u"Амос", u"阿摩司书"}},
        {u"Obadiah", {u"عوبديا", u"Obadja", u"Abdías", u"Abdias", u"오바댜", u"Obadias", u"Авдий", u"俄巴底亚书"}},
        {u"Jonah", {u"يونان", u"Jona", u"Jonás", u"Jonas", u"요나", u"Jonas", u"Иона", u"约拿书"}},
        {u"Micah", {u"ميخا", u"Micha", u"Miqueas", u"Michée", u"미가", u"Miquéias", u"Михей", u"弥迦书"}},
        {u"Nahum", {u"ناحوم", u"Nahum", u"Nahúm", u"Nahum", u"나훔", u"Naum", u"Наум", u"那鸿书"}},
        {u"Habakkuk", {u"حبقوق", u"Habakuk", u"Habacuc", u"Habacuc", u"하박국", u"Habacuque", u"Аввакум", u"哈巴谷书"}},
        {u"Zephaniah", {u"صفنيا", u"Zefanja", u"Sofonías", u"Sophonie", u"스바냐", u"Sofonias", u"Софония", u"西番雅书"}},
        {u"Haggai", {u"حجي", u"Haggai", u"Hageo", u"Aggée", u"학개", u"Ageu", u"Аггей", u"哈该书"}},
        {u"Zechariah", {u"زكريا", u"Sacharja", u"Zacarías", u"Zacharie", u"스가랴", u"Zacarias", u"Захария", u"撒迦利亚书"}},
        {u"Malachi", {u"ملاخي", u"Maleachi", u"Malaquías", u"Malachie", u"말라기", u"Malaquias", u"Малахия", u"玛拉基书"}},
        {u"Matthew", {u"متى", u"Matthäus", u"Mateo", u"Matthieu", u"마태복음", u"Mateus", u"От Матфея", u"马太福音"}},
        {u"Mark", {u"مرقس", u"Markus", u"Marcos", u"Marc", u"마가복음", u"Marcos", u"От Марка", u"马可福音"}},
        {u"Luke", {u"لوقا", u"Lukas", u"Lucas", u"Luc", u"누가복음", u"Lucas", u"От Луки", u"路加福音"}},
        {u"John", {u"يوحنا", u"Johannes", u"Juan", u"Jean", u"요한복음", u"João", u"От Иоанна", u"约翰福音"}},
        {u"Acts", {u"أعمال الرسل", u"Apostelgeschichte", u"Hechos", u"Actes", u"사도행전", u"Atos", u"Деяния", u"使徒行传"}},
        {u"Romans", {u"رومية", u"Römer", u"Romanos", u"Romains", u"로마서", u"Romanos", u"Римлянам", u"罗马书"}},
        {u"1 Corinthians", {u"كورنثوس الأولى", u"1. Korinther", u"1 Corintios", u"1 Corinthiens", u"고린도전서", u"1 Coríntios", u"1-е Коринфянам", u"哥林多前书"}},
        {u"2 Corinthians", {u"كورنثوس الثانية", u"2. Korinther", u"2 Corintios", u"2 Corinthiens", u"고린도후서", u"2 Coríntios", u"2-е Коринфянам", u"哥林多后书"}},
        {u"Galatians", {u"غلاطية", u"Galater", u"Gálatas", u"Galates", u"갈라디아서", u"Gálatas", u"Галатам", u"加拉太书"}},
        {u"Ephesians", {u"أفسس", u"Epheser", u"Efesios", u"Éphésiens", u"에베소서", u"Efésios", u"Ефесянам", u"以弗所书"}},
        {u"Philippians", {u"فيلبي", u"Philipper", u"Filipenses", u"Philippiens", u"빌립보서", u"Filipenses", u"Филиппийцам", u"腓立比书"}},
        {u"Colossians", {u"كولوسي", u"Kolosser", u"Colosenses", u"Colossiens", u"골로새서", u"Colossenses", u"Колоссянам", u"歌罗西书"}},
        {u"1 Thessalonians", {u"تسالونيكي الأولى", u"1. Thessalonicher", u"1 Tesalonicenses", u"1 Thessaloniciens", u"데살로니가전서", u"1 Tessalonicenses", u"1-е Фессалоникийцам", u"帖撒罗尼迦前书"}},
        {u"2 Thessalonians", {u"تسالونيكي الثانية", u"2. Thessalonicher", u"2 Tesalonicenses", u"2 Thessaloniciens", u"데살로니가후서", u"2 Tessalonicenses", u"2-е Фессалоникийцам", u"帖撒罗尼迦后书"}},
        {u"1 Timothy", {u"تيموثاوس الأولى", u"1. Timotheus", u"1 Timoteo", u"1 Timothée", u"디모데전서", u"1 Timóteo", u"1-е Тимофею", u"提摩太前书"}},
        {u"2 Timothy", {u"تيموثاوس الثانية", u"2. Timotheus", u"2 Timoteo", u"2 Timothée", u"디모데후서", u"2 Timóteo", u"2-е Тимофею", u"提摩太后书"}},
        {u"Titus", {u"تيطس", u"Titus", u"Tito", u"Tite", u"디도서", u"Tito", u"Титу", u"提多书"}},
        {u"Philemon", {u"فليمون", u"Philemon", u"Filemón", u"Philémon", u"빌레몬서", u"Filemom", u"Филимону", u"腓利门书"}},
        {u"Hebrews", {u"العبرانيين", u"Hebräer", u"Hebreos", u"Hébreux", u"히브리서", u"Hebreus", u"Евреям", u"希伯来书"}},
        {u"James", {u"يعقوب", u"Jakobus", u"Santiago", u"Jacques", u"야고보서", u"Tiago", u"Иакова", u"雅各书"}},
        {u"1 Peter", {u"بطرس الأولى", u"1. Petrus", u"1 Pedro", u"1 Pierre", u"베드로전서", u"1 Pedro", u"1-е Петра", u"彼得前书"}},
        {u"2 Peter", {u"بطرس الثانية", u"2. Petrus", u"2 Pedro", u"2 Pierre", u"베드로후서", u"2 Pedro", u"2-е Петра", u"彼得后书"}},
        {u"1 John", {u"يوحنا الأولى", u"1. Johannes", u"1 Juan", u"1 Jean", u"요한일서", u"1 João", u"1-е Иоанна", u"约翰一书"}},
        {u"2 John", {u"يوحنا الثانية", u"2. Johannes", u"2 Juan", u"2 Jean", u"요한이서", u"2 João", u"2-е Иоанна", u"约翰二书"}},
        {u"3 John", {u"يوحنا الثالثة", u"3. Johannes", u"3 Juan", u"3 Jean", u"요한삼서", u"3 João", u"3-е Иоанна", u"约翰三书"}},
        {u"Jude", {u"يهوذا", u"Judas", u"Judas", u"Jude", u"유다서", u"Judas", u"Иуды", u"犹大书"}},
        {u"Revelation", {u"رؤيا يوحنا", u"Offenbarung", u"Apocalipsis", u"Apocalypse", u"요한계시록", u"Apocalipse", u"Откровение", u"启示录"}},
};
// clang-format on

} // namespace

const QHash<QString, QHash<QString, QString>> &bookNamesByLanguage()
{
    static const QHash<QString, QHash<QString, QString>> table = [] {
        QHash<QString, QHash<QString, QString>> byLanguage;
        for (std::size_t l = 0; l < lexiconLanguages.size(); ++l) {
            QHash<QString, QString> &names = byLanguage[QString::fromLatin1(lexiconLanguages[l])];
            for (const LexiconRow &row : lexiconRows)
                names.insert(QString::fromUtf16(row.book), QString::fromUtf16(row.names[l]));
        }
        return byLanguage;
    }();
    return table;
}

QStringList localizedBookNames(const QString &book)
{
    const QHash<QString, QHash<QString, QString>> &table = bookNamesByLanguage();
    QStringList codes = table.keys();
    std::sort(codes.begin(), codes.end());
    QStringList names;
    for (const QString &code : std::as_const(codes)) {
        const QHash<QString, QString> &language = table[code];
        const auto found = language.constFind(book);
        if (found != language.cend())
            names.append(*found);
    }
    return names;
}

} // namespace qiv
