#!/usr/bin/env python3
"""Convert an installed SWORD Bible module into a QIV Vavozarar translation file.

    tools/sword-to-translation.py kjv build/test-bibles/kjv.json
    tools/sword-to-translation.py --module engWEB2015eb web.json
    tools/sword-to-translation.py --manifest build/src/shell/Bible/translations.json kjv web rv1909

The module is read in one pass with `mod2imp` (libsword-utils); its OSIS markup
is reduced to plain verse text (notes, headings and Strong's tags removed). The
result is the books form: an object with "books", the 66 canonical books in
canonical order, each with its chapters as arrays of verse strings. A verse the
module lacks is written as an empty string so that later verses keep their
numbers. The file is written under a temporary name and renamed into place.

With --manifest the ids given are listed in a "translations.json" manifest
(display name, language and attribution line of each) instead.
"""

import argparse
import html
import json
import os
import re
import subprocess
import sys
import tempfile

# Translation id -> SWORD module of the Debian sword-text-* packages.
MODULES = {
    "kjv": "engKJV2006eb",  # sword-text-kjv
    "web": "engWEB2015eb",  # sword-text-web
    "rv1909": "spaRV1909eb",  # sword-text-sparv
}

# Translation id -> (display name, language, attribution line) for the manifest.
MANIFEST = {
    "kjv": ("King James Version", "en", "Public domain"),
    "web": ("World English Bible", "en", "Public domain. \u201cWorld English Bible\u201d is a trademark of eBible.org"),
    "rv1909": ("Reina-Valera 1909", "es", "Dominio p\u00fablico"),
}

CANONICAL_BOOKS = [
    "Genesis", "Exodus", "Leviticus", "Numbers", "Deuteronomy", "Joshua", "Judges", "Ruth",
    "1 Samuel", "2 Samuel", "1 Kings", "2 Kings", "1 Chronicles", "2 Chronicles", "Ezra",
    "Nehemiah", "Esther", "Job", "Psalms", "Proverbs", "Ecclesiastes", "Song of Solomon",
    "Isaiah", "Jeremiah", "Lamentations", "Ezekiel", "Daniel", "Hosea", "Joel", "Amos",
    "Obadiah", "Jonah", "Micah", "Nahum", "Habakkuk", "Zephaniah", "Haggai", "Zechariah",
    "Malachi", "Matthew", "Mark", "Luke", "John", "Acts", "Romans", "1 Corinthians",
    "2 Corinthians", "Galatians", "Ephesians", "Philippians", "Colossians", "1 Thessalonians",
    "2 Thessalonians", "1 Timothy", "2 Timothy", "Titus", "Philemon", "Hebrews", "James",
    "1 Peter", "2 Peter", "1 John", "2 John", "3 John", "Jude", "Revelation",
]

# SWORD's English book names that differ from the canonical ones.
SWORD_NAMES = {"Revelation of John": "Revelation"}
ROMAN_PREFIX = {"I": "1", "II": "2", "III": "3"}

KEY = re.compile(r"^(.+) (\d+):(\d+)$")
NOTE = re.compile(r"<note\b[^>]*>.*?</note>", re.S)
TITLE = re.compile(r"<title\b[^>]*>.*?</title>", re.S)
# Tags that separate words (line groups, lines, milestones, breaks).
BLOCK_TAG = re.compile(r"</?(?:l|lg|lb|div|p|milestone|br|chapter|verse)\b[^>]*>")
TAG = re.compile(r"<[^>]*>")
# Stray USFM character markers some modules carry in their text ("\nd ").
USFM = re.compile(r"\\[a-z]+\d*\*?\s?")
GAP = "\x00"


def canonical_name(sword_name):
    name = SWORD_NAMES.get(sword_name, sword_name)
    first, _, rest = name.partition(" ")
    if first in ROMAN_PREFIX and rest:
        name = ROMAN_PREFIX[first] + " " + rest
    return name if name in CANONICAL_BOOKS else None


def plain_text(osis):
    text = NOTE.sub(GAP, osis)
    text = TITLE.sub(" ", text)
    text = BLOCK_TAG.sub(" ", text)
    text = TAG.sub("", text)
    text = html.unescape(text)
    text = USFM.sub("", text)
    text = text.replace("\u00b6", " ")
    # A note removed between two words leaves them joined ("born<note/>Son").
    text = re.sub(r"(?<=\w)" + GAP + r"+(?=\w)", " ", text)
    text = text.replace(GAP, "")
    return " ".join(text.split())


def read_module(module):
    try:
        out = subprocess.run(["mod2imp", module], check=True, capture_output=True).stdout
    except FileNotFoundError:
        sys.exit("sword-to-translation: mod2imp not found (install libsword-utils)")
    except subprocess.CalledProcessError as error:
        sys.exit(f"sword-to-translation: mod2imp {module} failed: {error.stderr.decode(errors='replace')}")
    verses = {}  # (book, chapter, verse) -> text
    key = None
    body = []

    def flush():
        if key is not None:
            verses[key] = plain_text("\n".join(body))

    for line in out.decode("utf-8", errors="replace").split("\n"):
        if line.startswith("$$$"):
            flush()
            key = None
            body = []
            m = KEY.match(line[3:])
            if m and int(m.group(2)) >= 1 and int(m.group(3)) >= 1:
                book = canonical_name(m.group(1))
                if book:
                    key = (book, int(m.group(2)), int(m.group(3)))
        elif key is not None:
            body.append(line)
    flush()
    return verses


def books_form(verses):
    books = []
    for name in CANONICAL_BOOKS:
        chapters = {}
        for (book, chapter, verse), text in verses.items():
            if book == name:
                chapters.setdefault(chapter, {})[verse] = text
        chapter_list = []
        for c in range(1, max(chapters, default=0) + 1):
            vs = chapters.get(c, {})
            chapter_list.append([vs.get(v, "") for v in range(1, max(vs, default=0) + 1)])
        books.append({"name": name, "chapters": chapter_list})
    return {"books": books}


def write_json(path, document):
    """Writes `document` to `path` under a temporary name, then renames it into place."""
    folder = os.path.dirname(os.path.abspath(path))
    os.makedirs(folder, exist_ok=True)
    fd, temp = tempfile.mkstemp(dir=folder, prefix=".convert-", suffix=".json")
    try:
        with os.fdopen(fd, "w", encoding="utf-8") as f:
            json.dump(document, f, ensure_ascii=False, separators=(",", ":"))
        os.chmod(temp, 0o644)
        os.replace(temp, path)
    except BaseException:
        os.unlink(temp)
        raise


def manifest(ids):
    entries = []
    for tid in ids:
        name, language, attribution = MANIFEST[tid]
        entries.append({"data_file": tid + ".json", "display_name": name,
                        "language": language, "attribution": attribution})
    return {"translations": entries}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[1])
    parser.add_argument("--manifest", metavar="FILE",
                        help="write a translations.json manifest naming the ids given")
    parser.add_argument("args", nargs="+", metavar="ARG",
                        help="ID OUTPUT, --module MODULE OUTPUT, or with --manifest the ids")
    parser.add_argument("--module", help="SWORD module name (instead of an id)")
    args = parser.parse_args()

    if args.manifest:
        unknown = [tid for tid in args.args if tid.lower() not in MANIFEST]
        if unknown:
            parser.error("no manifest entry for " + ", ".join(unknown))
        write_json(args.manifest, manifest([tid.lower() for tid in args.args]))
        print(f"{args.manifest}: {len(args.args)} translations")
        return

    if args.module:
        if len(args.args) != 1:
            parser.error("give the module and one output file")
        module, output = args.module, args.args[0]
    else:
        if len(args.args) != 2:
            parser.error("give a translation id and an output file")
        module, output = MODULES.get(args.args[0].lower()), args.args[1]
    if not module:
        parser.error("give a known translation id (" + ", ".join(MODULES) + ") or --module")

    verses = read_module(module)
    if not verses:
        sys.exit(f"sword-to-translation: module {module} has no verses (is it installed?)")
    document = books_form(verses)
    write_json(output, document)
    count = sum(len(c) for b in document["books"] for c in b["chapters"])
    print(f"{output}: {count} verses from {module}")


if __name__ == "__main__":
    main()
