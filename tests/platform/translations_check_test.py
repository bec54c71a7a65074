#!/usr/bin/env python3
"""tools/translations.py check on a small tree: a few texts, a German file and glossary, and
one catalogue of Qt's texts. A text that leaves out the glossary's word fails, where the
English means something else it does not, and a Qt text whose accelerator is lost fails."""
import os
import shutil
import subprocess
import sys
import tempfile
from xml.sax.saxutils import escape

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

TEXTS = ["TAKE", "Take off", "Add to Cue Plan", "Edit Cue", "CLEAR",
         "It may take a minute to clear the list."]
GOOD = {"TAKE": "ZEIGEN", "Take off": "Herausnehmen", "Add to Cue Plan": "Zum Ablauf hinzufügen",
        "Edit Cue": "Ablaufpunkt bearbeiten", "CLEAR": "AUSBLENDEN",
        "It may take a minute to clear the list.": "Das Leeren der Liste kann dauern."}
GLOSSARY = """# Glossar

## Checked terms

| English | Deutsch |
|---|---|
| take | zeigen |
| clear | ausblenden / leeren |
| cue | Ablaufpunkt / Punkt |
| cue plan | Ablauf |
| Ask QIV | QIV fragen |
"""
QT_TEXTS = {("QPlatformTheme", "&Yes"): "&Ja", ("QFileDialog", "Look in:"): "Suchen in:"}
# The German glossary's book section and the list the parser reads beside it.
BOOK_SECTION = "\n## Biblische Bücher\n\n1. Mose, Psalmen, Offenbarung.\n\nAbkürzungen: 1Mo Ps Offb.\n"
BOOKS = open(os.path.join(SOURCE, "translations", "glossary", "de.books.tsv"), encoding="utf-8").read()


def write_ts(path, language, messages):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             f'<TS version="2.1" language="{language}">']
    contexts = {}
    for (context, source), translation in messages.items():
        contexts.setdefault(context, []).append((source, translation))
    for context, entries in contexts.items():
        lines += ["<context>", f"    <name>{context}</name>"]
        for source, translation in entries:
            lines += ["    <message>", f"        <source>{escape(source)}</source>",
                      f"        <translation>{escape(translation)}</translation>", "    </message>"]
        lines.append("</context>")
    lines.append("</TS>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def tree(root, german, glossary=GLOSSARY, qt=QT_TEXTS, books=None):
    for folder in ("tools", "src", "translations/glossary"):
        os.makedirs(os.path.join(root, folder), exist_ok=True)
    shutil.copy(os.path.join(SOURCE, "tools", "translations.py"), os.path.join(root, "tools"))
    shutil.copy(os.path.join(SOURCE, "translations", "glossary", "README.md"),
                os.path.join(root, "translations", "glossary"))
    with open(os.path.join(root, "src", "panel.cpp"), "w", encoding="utf-8") as f:
        f.write("#include <QtGlobal>\n")
        for i, text in enumerate(TEXTS):
            f.write(f'static const char *text{i} = QT_TRANSLATE_NOOP("Panel", "{text}");\n')
    write_ts(os.path.join(root, "translations", "qiv_de.ts"), "de_DE",
             {("Panel", s): t for s, t in german.items()})
    with open(os.path.join(root, "translations", "glossary", "de.md"), "w", encoding="utf-8") as f:
        f.write(glossary)
    write_ts(os.path.join(root, "translations", "qtbase_yo.ts"), "yo_NG", qt)
    if books is not None:
        with open(os.path.join(root, "translations", "glossary", "de.books.tsv"), "w",
                  encoding="utf-8") as f:
            f.write(books)


def check(root):
    done = subprocess.run([sys.executable, os.path.join(root, "tools", "translations.py"), "check", "de"],
                          capture_output=True, text=True)
    return done.returncode, done.stdout


def main():
    cases = [
        # name, German translations changed, glossary, Qt texts, fails, words in the output
        ("follows the glossary", {}, GLOSSARY, QT_TEXTS, False, ["complete"]),
        ("Take as another verb", {"TAKE": "NEHMEN"}, GLOSSARY, QT_TEXTS, True,
         ["word for 'take'", "'TAKE' -> 'NEHMEN'"]),
        ("a cue left in English", {"Edit Cue": "Cue bearbeiten"}, GLOSSARY, QT_TEXTS, True,
         ["word for 'cue'"]),
        ("a second word for Clear", {"CLEAR": "LÖSCHEN"}, GLOSSARY, QT_TEXTS, True,
         ["word for 'clear'"]),
        ("the longer term holds the words", {"Add to Cue Plan": "Zum Ablauf hinzufügen"}, GLOSSARY,
         QT_TEXTS, False, []),
        ("no heading: not checked yet", {"TAKE": "NEHMEN"}, GLOSSARY.replace("## Checked terms", "## Terms"),
         QT_TEXTS, False, []),
        ("a Qt text that lost its accelerator", {}, GLOSSARY,
         {**QT_TEXTS, ("QPlatformTheme", "&Yes"): "Ja"}, True, ["qtbase_yo.ts: accelerator differs"]),
        ("the glossary's book names are in the list", {}, GLOSSARY + BOOK_SECTION, QT_TEXTS, False,
         ["complete"], BOOKS),
        ("a glossary book name the list lacks", {}, GLOSSARY + BOOK_SECTION, QT_TEXTS, True,
         ["book name 'Offenbarung' is not in de.books.tsv"], BOOKS.replace("Offenbarung", "Apokalypse")),
        ("a glossary short form the list lacks", {}, GLOSSARY + BOOK_SECTION, QT_TEXTS, True,
         ["short form 'Offb' is not in de.books.tsv"], BOOKS.replace("\tOffb", "\t")),
        ("a book section without its list", {}, GLOSSARY + BOOK_SECTION, QT_TEXTS, True,
         ["no glossary/de.books.tsv"], None),
    ]
    failures = []
    for name, changed, glossary, qt, fails, words, *books in cases:
        with tempfile.TemporaryDirectory() as root:
            tree(root, {**GOOD, **changed}, glossary, qt, *books)
            code, out = check(root)
            if (code != 0) != fails or any(w not in out for w in words):
                failures.append(f"{name}: exit {code}, output:\n{out}")
    for failure in failures:
        print("FAIL", failure)
    print(f"translations check test: {len(cases) - len(failures)} of {len(cases)} cases pass")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
