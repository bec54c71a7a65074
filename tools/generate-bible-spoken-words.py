#!/usr/bin/env python3
"""Writes resources/detection/bible-spoken-words.json, the spoken-words file of
the scripture reference parser: book names, number words, chapter and verse
words, fillers, number joins, numbered-book suffixes and the book names that are
also everyday words, for Yoruba, Igbo, Hausa and Swahili (plus Russian and
Arabic number words). The Yoruba numbers are made by rule (yoruba_numbers).

Run from the repository root:  python3 tools/generate-bible-spoken-words.py
"""
import json
import os
import unicodedata

BOOKS = {
    "yo": {
        "Genesis": ["Gẹnẹsisi", "Jẹnẹsisi"],
        "Exodus": ["Ẹksodu"],
        "Leviticus": ["Lefitiku"],
        "Numbers": ["Numeri"],
        "Deuteronomy": ["Deuteronomi", "Diutaronomi"],
        "Joshua": ["Joṣua"],
        "Judges": ["Awọn Onidajọ", "Onidajọ"],
        "Ruth": ["Rutu"],
        "1 Samuel": ["1 Samueli"],
        "2 Samuel": ["2 Samueli"],
        "1 Kings": ["1 Awọn Ọba", "1 Ọba"],
        "2 Kings": ["2 Awọn Ọba", "2 Ọba"],
        "1 Chronicles": ["1 Kronika"],
        "2 Chronicles": ["2 Kronika"],
        "Ezra": ["Ẹsra"],
        "Nehemiah": ["Nehemaya"],
        "Esther": ["Esteri"],
        "Job": ["Jobu"],
        "Psalms": ["Orin Dafidi", "Saamu"],
        "Proverbs": ["Iwe Owe"],
        "Ecclesiastes": ["Oniwasu"],
        "Song of Solomon": ["Orin Solomoni"],
        "Isaiah": ["Aisaya"],
        "Jeremiah": ["Jeremaya"],
        "Lamentations": ["Ẹkun Jeremiah", "Ẹkun Jeremaya"],
        "Ezekiel": ["Esekiẹli"],
        "Daniel": ["Daniẹli"],
        "Hosea": ["Hosia"],
        "Joel": ["Joẹli"],
        "Amos": ["Amosi"],
        "Obadiah": ["Ọbadaya"],
        "Jonah": ["Jona"],
        "Micah": ["Mika"],
        "Nahum": ["Nahumu"],
        "Habakkuk": ["Habakuku"],
        "Zephaniah": ["Sefaniah", "Sefanaya"],
        "Haggai": ["Hagai"],
        "Zechariah": ["Sekariah", "Sekaraya"],
        "Malachi": ["Malaki"],
        "Matthew": ["Matiu"],
        "Mark": ["Marku", "Maaku"],
        "Luke": ["Luku", "Luuku"],
        "John": ["Johanu"],
        "Acts": ["Iṣe Awọn Aposteli", "Iṣe Awọn Apọsteli"],
        "Romans": ["Romu", "Roomu"],
        "1 Corinthians": ["1 Kọrinti"],
        "2 Corinthians": ["2 Kọrinti"],
        "Galatians": ["Galatia"],
        "Ephesians": ["Efesu"],
        "Philippians": ["Filippi", "Filipi"],
        "Colossians": ["Kolosse"],
        "1 Thessalonians": ["1 Tessalonika"],
        "2 Thessalonians": ["2 Tessalonika"],
        "1 Timothy": ["1 Timotiu"],
        "2 Timothy": ["2 Timotiu"],
        "Titus": ["Titu"],
        "Philemon": ["Filemoni"],
        "Hebrews": ["Heberu"],
        "James": ["Jakọbu"],
        "1 Peter": ["1 Peteru"],
        "2 Peter": ["2 Peteru"],
        "1 John": ["1 Johanu"],
        "2 John": ["2 Johanu"],
        "3 John": ["3 Johanu"],
        "Jude": ["Juda"],
        "Revelation": ["Ifihan"],
    },
    "ig": {
        "Genesis": ["Jenesis"],
        "Exodus": ["Ọpụpụ"],
        "Leviticus": ["Levitikọs"],
        "Numbers": ["Ọnụọgụgụ"],
        "Deuteronomy": ["Diuterọnọmi"],
        "Joshua": ["Jọshua"],
        "Judges": ["Ndị Ikpe"],
        "Ruth": ["Rut"],
        "1 Kings": ["1 Ndị Eze"],
        "2 Kings": ["2 Ndị Eze"],
        "1 Chronicles": ["1 Ihe E Mere"],
        "2 Chronicles": ["2 Ihe E Mere"],
        "Nehemiah": ["Nehemaya"],
        "Psalms": ["Abụ Ọma"],
        "Proverbs": ["Ilu"],
        "Ecclesiastes": ["Ekliziastis", "Onye Nkwusa"],
        "Song of Solomon": ["Abụ Sọlọmọn"],
        "Isaiah": ["Aịzaya"],
        "Jeremiah": ["Jeremaya"],
        "Lamentations": ["Abụ Akwa"],
        "Ezekiel": ["Ezikiel"],
        "Hosea": ["Hosia"],
        "Amos": ["Emọs"],
        "Obadiah": ["Ọbadaya"],
        "Jonah": ["Jona"],
        "Micah": ["Maịka"],
        "Nahum": ["Nehum"],
        "Habakkuk": ["Habakuk"],
        "Zephaniah": ["Zefanaya"],
        "Haggai": ["Hagai"],
        "Zechariah": ["Zekaraya"],
        "Malachi": ["Malakaị"],
        "Matthew": ["Matiu"],
        "Mark": ["Mak"],
        "Luke": ["Luk"],
        "John": ["Jọn"],
        "Acts": ["Ọrụ Ndịozi", "Ọrụ Ndị Ozi"],
        "Romans": ["Ndị Rom"],
        "1 Corinthians": ["1 Ndị Kọrint"],
        "2 Corinthians": ["2 Ndị Kọrint"],
        "Galatians": ["Ndị Galeshia"],
        "Ephesians": ["Ndị Efesọs"],
        "Philippians": ["Ndị Filipaị"],
        "Colossians": ["Ndị Kọlọsi"],
        "1 Thessalonians": ["1 Ndị Tesalọnaịka"],
        "2 Thessalonians": ["2 Ndị Tesalọnaịka"],
        "1 Timothy": ["1 Timoti"],
        "2 Timothy": ["2 Timoti"],
        "Titus": ["Taịtọs"],
        "Philemon": ["Faịlimọn"],
        "Hebrews": ["Ndị Hibru"],
        "James": ["Jemes"],
        "1 Peter": ["1 Pita"],
        "2 Peter": ["2 Pita"],
        "1 John": ["1 Jọn"],
        "2 John": ["2 Jọn"],
        "3 John": ["3 Jọn"],
        "Jude": ["Jud"],
        "Revelation": ["Mkpughe"],
    },
    "ha": {
        "Genesis": ["Farawa"],
        "Exodus": ["Fitowa"],
        "Leviticus": ["Firistoci"],
        "Numbers": ["Littafin Lissafi", "Lissafi"],
        "Deuteronomy": ["Maimaitawar Shari'a", "Kubawar Shari'a"],
        "Joshua": ["Joshuwa"],
        "Judges": ["Mahukunta"],
        "Ruth": ["Rut"],
        "1 Samuel": ["1 Sama'ila"],
        "2 Samuel": ["2 Sama'ila"],
        "1 Kings": ["1 Sarakuna"],
        "2 Kings": ["2 Sarakuna"],
        "1 Chronicles": ["1 Tarihi"],
        "2 Chronicles": ["2 Tarihi"],
        "Nehemiah": ["Nehemiya"],
        "Job": ["Ayuba"],
        "Psalms": ["Zabura"],
        "Proverbs": ["Karin Magana"],
        "Ecclesiastes": ["Mai Wa'azi"],
        "Song of Solomon": ["Waƙar Waƙoƙi", "Waƙar Sulemanu"],
        "Isaiah": ["Ishaya"],
        "Jeremiah": ["Irmiya"],
        "Lamentations": ["Makoki"],
        "Ezekiel": ["Ezekiyel"],
        "Daniel": ["Daniyel"],
        "Hosea": ["Yusha'u"],
        "Joel": ["Yowel"],
        "Obadiah": ["Obadiya"],
        "Jonah": ["Yunusa"],
        "Micah": ["Mika"],
        "Habakkuk": ["Habakuk"],
        "Zephaniah": ["Zafaniya"],
        "Zechariah": ["Zakariya"],
        "Malachi": ["Malakai"],
        "Matthew": ["Matiyu"],
        "Mark": ["Markus"],
        "Luke": ["Luka"],
        "John": ["Yohanna"],
        "Acts": ["Ayyukan Manzanni"],
        "Romans": ["Romawa"],
        "1 Corinthians": ["1 Korintiyawa"],
        "2 Corinthians": ["2 Korintiyawa"],
        "Galatians": ["Galatiyawa"],
        "Ephesians": ["Afisawa"],
        "Philippians": ["Filibiyawa"],
        "Colossians": ["Kolosiyawa"],
        "1 Thessalonians": ["1 Tasalonikawa"],
        "2 Thessalonians": ["2 Tasalonikawa"],
        "1 Timothy": ["1 Timoti"],
        "2 Timothy": ["2 Timoti"],
        "Philemon": ["Filimon"],
        "Hebrews": ["Ibraniyawa"],
        "James": ["Yakubu"],
        "1 Peter": ["1 Bitrus"],
        "2 Peter": ["2 Bitrus"],
        "1 John": ["1 Yohanna"],
        "2 John": ["2 Yohanna"],
        "3 John": ["3 Yohanna"],
        "Jude": ["Yahuza"],
        "Revelation": ["Ru'ya ta Yohanna", "Wahayin Yohanna"],
    },
    "sw": {
        "Genesis": ["Mwanzo"],
        "Exodus": ["Kutoka"],
        "Leviticus": ["Mambo ya Walawi", "Walawi"],
        "Numbers": ["Hesabu"],
        "Deuteronomy": ["Kumbukumbu la Torati", "Kumbukumbu"],
        "Joshua": ["Yoshua"],
        "Judges": ["Waamuzi"],
        "Ruth": ["Ruthu"],
        "1 Samuel": ["1 Samweli"],
        "2 Samuel": ["2 Samweli"],
        "1 Kings": ["1 Wafalme"],
        "2 Kings": ["2 Wafalme"],
        "1 Chronicles": ["1 Mambo ya Nyakati", "1 Nyakati"],
        "2 Chronicles": ["2 Mambo ya Nyakati", "2 Nyakati"],
        "Nehemiah": ["Nehemia"],
        "Job": ["Ayubu"],
        "Psalms": ["Zaburi"],
        "Proverbs": ["Mithali"],
        "Ecclesiastes": ["Mhubiri"],
        "Song of Solomon": ["Wimbo Ulio Bora"],
        "Isaiah": ["Isaya"],
        "Jeremiah": ["Yeremia"],
        "Lamentations": ["Maombolezo"],
        "Ezekiel": ["Ezekieli"],
        "Daniel": ["Danieli"],
        "Joel": ["Yoeli"],
        "Amos": ["Amosi"],
        "Obadiah": ["Obadia"],
        "Jonah": ["Yona"],
        "Micah": ["Mika"],
        "Nahum": ["Nahumu"],
        "Habakkuk": ["Habakuki"],
        "Zephaniah": ["Sefania"],
        "Zechariah": ["Zekaria"],
        "Malachi": ["Malaki"],
        "Matthew": ["Mathayo"],
        "Mark": ["Marko"],
        "Luke": ["Luka"],
        "John": ["Yohana"],
        "Acts": ["Matendo ya Mitume", "Matendo"],
        "Romans": ["Warumi"],
        "1 Corinthians": ["1 Wakorintho"],
        "2 Corinthians": ["2 Wakorintho"],
        "Galatians": ["Wagalatia"],
        "Ephesians": ["Waefeso"],
        "Philippians": ["Wafilipi"],
        "Colossians": ["Wakolosai"],
        "1 Thessalonians": ["1 Wathesalonike"],
        "2 Thessalonians": ["2 Wathesalonike"],
        "1 Timothy": ["1 Timotheo"],
        "2 Timothy": ["2 Timotheo"],
        "Titus": ["Tito"],
        "Philemon": ["Filemoni"],
        "Hebrews": ["Waebrania"],
        "James": ["Yakobo"],
        "1 Peter": ["1 Petro"],
        "2 Peter": ["2 Petro"],
        "1 John": ["1 Yohana"],
        "2 John": ["2 Yohana"],
        "3 John": ["3 Yohana"],
        "Jude": ["Yuda"],
        "Revelation": ["Ufunuo", "Ufunuo wa Yohana"],
    },
}

FIXED_NUMBERS = {
    "sw": {
        "moja": 1, "mbili": 2, "tatu": 3, "nne": 4,
        "tano": 5, "sita": 6, "saba": 7, "nane": 8,
        "tisa": 9, "kumi": 10, "ishirini": 20, "thelathini": 30,
        "arobaini": 40, "hamsini": 50, "sitini": 60, "sabini": 70,
        "themanini": 80, "tisini": 90, "mia": 100,
    },
    "ha": {
        "ɗaya": 1, "daya": 1, "biyu": 2, "uku": 3,
        "huɗu": 4, "hudu": 4, "biyar": 5, "shida": 6,
        "bakwai": 7, "takwas": 8, "tara": 9, "goma": 10,
        "ashirin": 20, "talatin": 30, "arba'in": 40, "hamsin": 50,
        "sittin": 60, "saba'in": 70, "tamanin": 80, "casa'in": 90,
        "tis'in": 90, "ɗari": 100, "dari": 100, "farko": 1,
    },
    "ig": {
        "otu": 1, "abụọ": 2, "atọ": 3, "anọ": 4,
        "ise": 5, "isii": 6, "asaa": 7, "asatọ": 8,
        "itoolu": 9, "iri": 10, "narị": 100, "mbụ": 1,
    },
    "ru": {
        "один": 1, "одна": 1, "два": 2, "две": 2,
        "три": 3, "четыре": 4, "пять": 5, "шесть": 6,
        "семь": 7, "восемь": 8, "девять": 9, "десять": 10,
        "одиннадцать": 11, "двенадцать": 12, "тринадцать": 13, "четырнадцать": 14,
        "пятнадцать": 15, "шестнадцать": 16, "семнадцать": 17, "восемнадцать": 18,
        "девятнадцать": 19, "двадцать": 20, "тридцать": 30, "сорок": 40,
        "пятьдесят": 50, "шестьдесят": 60, "семьдесят": 70, "восемьдесят": 80,
        "девяносто": 90, "сто": 100,
    },
    "ar": {
        "واحد": 1, "اثنان": 2, "اثنين": 2, "ثلاثة": 3,
        "ثلاث": 3, "أربعة": 4, "أربع": 4, "خمسة": 5,
        "خمس": 5, "ستة": 6, "ست": 6, "سبعة": 7,
        "سبع": 7, "ثمانية": 8, "ثماني": 8, "ثمان": 8,
        "تسعة": 9, "تسع": 9, "عشرة": 10, "عشر": 10,
        "عشرون": 20, "عشرين": 20, "ثلاثون": 30, "ثلاثين": 30,
        "أربعون": 40, "أربعين": 40, "خمسون": 50, "خمسين": 50,
        "ستون": 60, "ستين": 60, "سبعون": 70, "سبعين": 70,
        "ثمانون": 80, "ثمانين": 80, "تسعون": 90, "تسعين": 90,
        "مائة": 100, "مئة": 100, "الأول": 1, "أول": 1,
        "الثاني": 2, "ثاني": 2, "الثالث": 3, "ثالث": 3,
        "الرابع": 4, "رابع": 4, "الخامس": 5, "خامس": 5,
        "السادس": 6, "سادس": 6, "السابع": 7, "سابع": 7,
        "الثامن": 8, "ثامن": 8, "التاسع": 9, "تاسع": 9,
        "العاشر": 10, "عاشر": 10,
    },
}

YORUBA_UNITS = [("ọkan", 1), ("meji", 2), ("mẹta", 3), ("mẹrin", 4), ("marun", 5),
                ("mẹfa", 6), ("meje", 7), ("mẹjọ", 8), ("mẹsan", 9), ("mẹwa", 10)]
YORUBA_TEENS = [("mọkanla", 11), ("mejila", 12), ("mẹtala", 13), ("mẹrinla", 14)]
YORUBA_TENS = [("ogun", 20), ("ọgbọn", 30), ("ogoji", 40), ("aadọta", 50), ("ọgọta", 60),
               ("aadọrin", 70), ("ọgọrin", 80), ("aadọrun", 90), ("ọgọrun", 100)]
YORUBA_ADD = [("mọkanlel", 1), ("mejilel", 2), ("mẹtalel", 3), ("mẹrinlel", 4)]
YORUBA_SUBTRACT = [("mẹẹd", 5), ("marundinl", 5), ("mẹrindinl", 4), ("mẹtadinl", 3),
                   ("mejidinl", 2), ("mọkandinl", 1)]
YORUBA_FIRST = ["kinni", "kini", "kiini", "ekini", "akọkọ"]


def yoruba_numbers():
    """Yoruba cardinals 1 to 100 as spoken in references, then their ordinals."""
    words = []
    words += YORUBA_UNITS + YORUBA_TEENS + YORUBA_TENS
    for tens, value in YORUBA_TENS[:-1]:  # 20 to 90: t+1 .. t+4
        words += [(prefix + tens, value + add) for prefix, add in YORUBA_ADD]
    for tens, value in YORUBA_TENS:  # 20 to 100: t-5 .. t-1
        words += [(prefix + tens, value - sub) for prefix, sub in YORUBA_SUBTRACT]
    ordinals = [("k" + word[1:], value) for word, value in words if word.startswith("m")]
    ordinals += [(word, 1) for word in YORUBA_FIRST]
    result = {}
    for word, value in words + ordinals:
        assert word not in result, word
        result[word] = value
    return result


def document():
    numbers = dict(FIXED_NUMBERS)
    numbers["yo"] = yoruba_numbers()
    return {
        "_about": "Words a preacher uses to name a Bible passage in Yoruba (yo), Igbo (ig), "
                  "Hausa (ha) and Swahili (sw): book names, number words, chapter and verse "
                  "words, fillers, number joins and numbered-book suffixes; also Russian (ru) "
                  "and Arabic (ar) number words. verseRequired lists book names that are also "
                  "everyday words. The Yoruba numbers 1 to 100 are built by rule: units, "
                  "teens, tens, additions to a ten (-lel-), subtractions from the next ten "
                  "(-dinl-, and mẹẹd- for five less), and ordinals with k- for m-. Written "
                  "by tools/generate-bible-spoken-words.py.",
        "books": BOOKS,
        "numbers": numbers,
        "chapterWords": {"yo": ["orí", "ori"], "ig": ["isi"], "ha": ["sura", "babi"],
                         "sw": ["sura", "mlango"]},
        "verseWords": {"yo": ["ẹsẹ", "ese"], "ig": ["amaokwu"], "ha": ["aya", "ayoyi"],
                       "sw": ["mstari", "mistari", "aya"], "ar": ["العدد"]},
        "fillers": {"yo": ["ninu"], "ig": ["nke"], "ha": ["na", "ta"],
                    "sw": ["ya", "wa", "la", "cha"]},
        "numberJoins": {"ig": ["na"], "ha": ["da", "sha"], "sw": ["na"], "ar": ["و"]},
        "numberedBookSuffixes": {
            "sw": {"1": ["wa kwanza"], "2": ["wa pili"], "3": ["wa tatu"]},
            "yo": {"1": ["kinni", "kini", "kiini"], "2": ["keji"], "3": ["kẹta"]},
            "ig": {"1": ["nke mbụ"], "2": ["nke abụọ"], "3": ["nke atọ"]},
            "ha": {"1": ["na farko", "ta farko"]},
        },
        "verseRequired": ["Kutoka", "Mwanzo", "Hesabu", "Matendo", "Kumbukumbu", "Walawi",
                          "Nyakati", "Tito", "Yona", "Yuda", "Luka", "Mika", "Jona", "Juda",
                          "Lissafi", "Ilu", "Mak", "Luk", "Jọn", "Jud", "Rut", "Job", "Titu",
                          "Filipi"],
    }


def main():
    text = json.dumps(document(), ensure_ascii=False, indent=1) + "\n"
    assert text == unicodedata.normalize("NFC", text), "text must be NFC"
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    path = os.path.join(root, "resources", "detection", "bible-spoken-words.json")
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


if __name__ == "__main__":
    main()
