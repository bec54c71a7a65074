#!/usr/bin/env python3
"""Work on the interface translations (translations/qiv_<code>.ts).

  translations.py export CODE DIR [--chunk N]
      writes the texts of CODE that have no finished translation as JSON files
      DIR/CODE-001.json, ...: {"key": "source"} or {"key": {"s": source, "c": comment,
      "n": number of plural forms}}, one key per distinct source text and comment
  translations.py import CODE DIR/CODE-001.out.json...
      reads {"key": "translation"} (a list of n forms for a counted text) beside the
      exported file of the same name and writes them into the .ts of CODE, finished
  translations.py refresh [CODE...]
      lupdate for the languages' files (Igbo too), keeping translations of moved texts
  translations.py reuse [CODE...]
      gives a text that moved to another context the translation it has in the old one
  translations.py check [CODE...]
      the sources' texts (lupdate into a temporary file) against each .ts, context by
      context: fails on a text without a finished translation under the context the
      program looks it up in, a translation whose placeholders, HTML tags or accelerator
      differ from its source (for ja, ko and zh the Latin letter in brackets, "(&F)"),
      and an obsolete entry; a text that leaves out its language's word for a glossary
      term its English has (translations/glossary/README.md says how the glossaries
      are read); and a translation of Qt's texts (translations/qtbase_<code>.ts) that
      is unfinished or differs from its source; a Bible book name of a glossary's book
      list (or a short form of its abbreviation line) that is not in the language's
      glossary/<code>.books.tsv, the list the written-reference parser reads, and, where
      the build is at hand (build/ or QIV_BUILD_DIR), every name of those lists through
      the parser itself
"""
import unicodedata
import json
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TS_DIR = os.path.join(ROOT, "translations")
LUPDATE = "/usr/lib/qt6/bin/lupdate"
CODES = ["ar", "de", "es", "fil", "fr", "ha", "id", "ig", "it", "ja", "ko", "nl",
         "pt", "ro", "ru", "sw", "uk", "yo", "zh-Hans", "zh-Hant"]


def ts_path(code):
    return os.path.join(TS_DIR, f"qiv_{code}.ts")


def message_key(msg):
    return (msg.findtext("source") or "", msg.findtext("comment") or "")


def is_finished(msg):
    tr = msg.find("translation")
    if tr is None or tr.get("type") in ("unfinished", "obsolete", "vanished"):
        return False
    if msg.get("numerus") == "yes":
        forms = tr.findall("numerusform")
        return bool(forms) and all((f.text or "").strip() for f in forms)
    return bool((tr.text or "").strip())


def load(code):
    return ET.parse(ts_path(code))


def write(tree, code):
    ET.indent(tree, space="    ")
    body = ET.tostring(tree.getroot(), encoding="unicode")
    body = body.replace("'", "&apos;").replace('"', "&quot;")
    # attribute quotes were turned into &quot; above: put them back inside tags
    body = re.sub(r"<[^>]+>", lambda m: m.group(0).replace("&quot;", '"'), body)
    with open(ts_path(code), "w", encoding="utf-8", newline="\n") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        f.write(body)
        f.write("\n")
    # lconvert writes the file in Qt Linguist's own layout
    subprocess.run(["/usr/lib/qt6/bin/lconvert", "-i", ts_path(code), "-o", ts_path(code)], check=True)


def export(code, out_dir, chunk):
    """One key per distinct text: a plain string, or {"s": source, "c": comment,
    "n": number of plural forms} where there is more to say."""
    tree = load(code)
    todo = {}
    seen = set()
    for msg in tree.iter("message"):
        if is_finished(msg):
            continue
        src, comment = message_key(msg)
        if (src, comment) in seen:
            continue
        seen.add((src, comment))
        entry = {"s": src}
        if comment:
            entry["c"] = comment
        if msg.get("numerus") == "yes":
            entry["n"] = len(msg.find("translation").findall("numerusform")) or 2
        todo[f"{len(todo) + 1:05d}"] = entry if len(entry) > 1 else src
    os.makedirs(out_dir, exist_ok=True)
    keys = list(todo)
    for i in range(0, len(keys), chunk):
        name = os.path.join(out_dir, f"{code}-{i // chunk + 1:03d}.json")
        with open(name, "w", encoding="utf-8") as f:
            f.write("{\n" + ",\n".join(json.dumps(k) + ": " + json.dumps(todo[k], ensure_ascii=False)
                                       for k in keys[i:i + chunk]) + "\n}\n")
    print(f"{len(keys)} texts to translate in {(len(keys) + chunk - 1) // chunk} files under {out_dir}")


def import_(code, files):
    tree = load(code)
    by_source = {}
    for name in files:
        base = name[:-len(".out.json")] + ".json" if name.endswith(".out.json") else None
        with open(name, encoding="utf-8") as f:
            done = json.load(f)
        sources = {}
        if base and os.path.exists(base):
            with open(base, encoding="utf-8") as f:
                sources = json.load(f)
        for k, tr in done.items():
            if k in sources:
                s = sources[k]
                if isinstance(s, str):
                    s = {"s": s}
                by_source[(s["s"], s.get("c", ""))] = tr
    count = 0
    problems = []
    for msg in tree.iter("message"):
        key = message_key(msg)
        if key not in by_source:
            continue
        value = by_source[key]
        tr = msg.find("translation")
        if tr is None:
            tr = ET.SubElement(msg, "translation")
        if msg.get("numerus") == "yes":
            forms = value if isinstance(value, list) else [value]
            want = len(tr.findall("numerusform")) or len(forms)
            for f in list(tr):
                tr.remove(f)
            tr.text = None
            forms = (forms + [forms[-1]] * want)[:want]
            for text in forms:
                ET.SubElement(tr, "numerusform").text = text
            texts = forms
        else:
            if isinstance(value, list):
                value = value[0]
            tr.text = value
            texts = [value]
        for t in texts:
            p = mismatch(key[0], t, code)
            if p:
                problems.append(f"{key[0]!r} -> {t!r}: {p}")
        tr.attrib.pop("type", None)
        count += 1
    write(tree, code)
    print(f"{code}: {count} entries translated")
    for p in problems:
        print("  check:", p)


CJK = ("ja", "ko", "zh-Hans", "zh-Hant")
GLOSSARY_SHOWN = int(os.environ.get("QIV_GLOSSARY_SHOWN", "10"))
PLACEHOLDER = re.compile(r"%(?:L?\d|n)")
TAG = re.compile(r"</?([A-Za-z][A-Za-z0-9]*)[^>]*>")


def reuse(code):
    """A text that moved to another context keeps the translation it has elsewhere in the
    file (run after lupdate keeps the old entries, then lupdate -no-obsolete)."""
    tree = load(code)
    known = {}
    for msg in tree.iter("message"):
        tr = msg.find("translation")
        moved = tr is not None and tr.get("type") in ("obsolete", "vanished") and (
            (tr.text or "").strip() or any((f.text or "").strip() for f in tr.findall("numerusform")))
        if is_finished(msg) or moved:
            known.setdefault(message_key(msg), tr)
    count = 0
    for msg in tree.iter("message"):
        if is_finished(msg) or message_key(msg) not in known:
            continue
        source = known[message_key(msg)]
        tr = msg.find("translation")
        if tr is None:
            tr = ET.SubElement(msg, "translation")
        if (msg.get("numerus") == "yes") != bool(source.findall("numerusform")):
            continue
        for child in list(tr):
            tr.remove(child)
        if source is tr:
            continue
        tr.text = source.text
        for form in source.findall("numerusform"):
            ET.SubElement(tr, "numerusform").text = form.text
        tr.attrib.pop("type", None)
        count += 1
    if count:
        write(tree, code)
    print(f"{code}: {count} translations taken over from the same text elsewhere")


# lupdate does not know Igbo: it refreshes that file as Yoruba, which has the same
# single plural form in Qt, and the language is put back afterwards.
LUPDATE_STANDS_IN = {"ig_NG": "yo_NG"}


def lupdate(codes, keep_obsolete):
    swapped = {}
    for code in codes:
        path = ts_path(code)
        text = open(path, encoding="utf-8").read()
        for lang, stand_in in LUPDATE_STANDS_IN.items():
            if f'language="{lang}"' in text:
                swapped[path] = (lang, stand_in)
                with open(path, "w", encoding="utf-8", newline="\n") as f:
                    f.write(text.replace(f'language="{lang}"', f'language="{stand_in}"', 1))
    try:
        args = [LUPDATE, "-silent", "-locations", "none"] + ([] if keep_obsolete else ["-no-obsolete"])
        subprocess.run(args + [os.path.join(ROOT, "src"), "-ts"] + [ts_path(c) for c in codes],
                       check=True, stderr=subprocess.DEVNULL)
    finally:
        for path, (lang, stand_in) in swapped.items():
            text = open(path, encoding="utf-8").read()
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(text.replace(f'language="{stand_in}"', f'language="{lang}"', 1))


def refresh(codes):
    """The files brought up to the sources: new texts added, texts that moved to another
    context keeping their translations, texts that left the sources removed."""
    lupdate(codes, keep_obsolete=True)
    for code in codes:
        reuse(code)
    lupdate(codes, keep_obsolete=False)


def accelerator(text):
    # "&&" is a literal ampersand, and so is one before a space ("Captions & chapters");
    # an entity such as "&amp;" is not an accelerator
    t = text.replace("&&", "")
    return re.findall(r"&(?![a-zA-Z]+;|#\d+;)(\S)", t)


def mismatch(source, translation, code):
    if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(translation)):
        # a counted text may leave %n out of a form that names one thing ("one slide")
        if not (set(PLACEHOLDER.findall(source)) - {"%n"} == set(PLACEHOLDER.findall(translation)) - {"%n"}
                and "%n" in source):
            return "placeholders differ"
    if sorted(m.lower() for m in TAG.findall(source)) != sorted(m.lower() for m in TAG.findall(translation)):
        return "HTML tags differ"
    if len(accelerator(source)) != len(accelerator(translation)):
        return "accelerator differs"
    if code in CJK and accelerator(source):
        # Japanese, Korean and Chinese put a Latin letter in brackets after the text:
        # "ファイル(&F)" (another letter where two entries of a menu would share one)
        if not re.search(r"\(&[A-Za-z0-9]\)", translation):
            return "accelerator not written as (&%s)" % accelerator(source)[0].upper()
    if "\n" in source and "\n" not in translation:
        return "line break lost"
    return None


GLOSSARY_DIR = os.path.join(TS_DIR, "glossary")
LABEL_WORDS = 5


def glossary_table(text, first_cell=None):
    """The rows of the first table whose header's first cell is `first_cell` (of the first
    table without it), as lists of cells."""
    rows = []
    inside = False
    for line in text.splitlines():
        cells = [c.strip() for c in line.strip().strip("|").split("|")] if line.lstrip().startswith("|") else None
        if cells is None:
            inside = False
            continue
        if not inside:
            if rows:
                break
            inside = first_cell is None or cells[0] == first_cell
            continue
        if not re.fullmatch(r":?-+:?", cells[0]):
            rows.append(cells)
    return rows


def glossary_terms():
    """What each checked term matches in an English source: {term: (pattern, exceptions)}."""
    path = os.path.join(GLOSSARY_DIR, "README.md")
    terms = {}
    if not os.path.exists(path):
        return terms
    for cells in glossary_table(open(path, encoding="utf-8").read(), "Term"):
        term = cells[0].strip("`").lower()
        also = [w.strip().lower() for w in (cells[1] if len(cells) > 1 else "").split(",") if w.strip()]
        exceptions = [w.strip().lower() for w in (cells[2] if len(cells) > 2 else "").split(",") if w.strip()]
        labels = len(cells) > 3 and cells[3].strip() == "labels"
        words = [term] + also
        pattern = re.compile(r"\b(?:" + "|".join(re.escape(w).replace(r"\ ", r"[\s-]+") for w in words)
                             + r")(?:s|es)?\b", re.IGNORECASE)
        terms[term] = (pattern, exceptions, labels)
    return terms


def term_form(form):
    """A pattern for one of a language's words for a term: each word of it begins the same
    way in the translation (the last letter of a longer word may change with its ending), and
    may end a longer word (German compounds, Arabic's article)."""
    parts = []
    for word in form.split():
        stem = word[:-1] if len(word) >= 5 and word[-1].isalpha() else word
        parts.append(re.escape(stem))
    return re.compile(r"\w*\W+".join(parts), re.IGNORECASE)


def glossary(code, terms):
    """{term: [patterns of the language's words]} from translations/glossary/<code>.md: the
    rows of the table under its heading "Checked terms" with a term of README's list in
    their first cell (a language without that heading is not checked yet)."""
    path = os.path.join(GLOSSARY_DIR, f"{code}.md")
    if not os.path.exists(path):
        return {}
    words = {}
    text = open(path, encoding="utf-8").read()
    if "\n## Checked terms" not in text:
        return {}
    for cells in glossary_table(text.split("\n## Checked terms", 1)[1]):
        term = cells[0].strip("`").lower()
        if term in terms and len(cells) > 1 and cells[1]:
            words[term] = [term_form(f.strip()) for f in cells[1].split("/") if f.strip()]
    return words


def glossary_misses(context, source, translation, terms, words):
    """The terms the English text has whose word the translation leaves out; a longer term
    ("cue plan") takes its words away from a shorter one ("cue"). An exception "in <context>"
    leaves out the texts of that context (the names of transitions, say)."""
    misses = []
    text = source.replace("&", "").lower()
    for term in sorted(words, key=len, reverse=True):
        pattern, exceptions, labels = terms[term]
        if labels and len(source.split()) > LABEL_WORDS:
            continue
        if "in " + context.lower() in exceptions:
            continue
        meant = text
        for phrase in (e for e in exceptions if not e.startswith("in ")):
            meant = re.sub(r"(?<!\w)" + re.escape(phrase) + r"(?:s|es)?(?!\w)", " ", meant)
        if not pattern.search(meant):
            continue
        shown = translation.replace("&", "")
        if not any(p.search(shown) for p in words[term]):
            misses.append(term)
        if " " in term:
            text = pattern.sub(" ", text)
    return misses


def check_qt_catalogues():
    """Qt's texts translated here, for the languages Qt ships no catalogue of."""
    problems = []
    for name in sorted(os.listdir(TS_DIR)):
        match = re.fullmatch(r"qtbase_(.+)\.ts", name)
        if not match:
            continue
        code = match.group(1)
        for ctx in ET.parse(os.path.join(TS_DIR, name)).iter("context"):
            for msg in ctx.iter("message"):
                src = msg.findtext("source") or ""
                if not is_finished(msg):
                    problems.append(f"{name}: untranslated: {ctx.findtext('name')}: {src!r}")
                    continue
                p = mismatch(src, msg.find("translation").text or "", code)
                if p:
                    problems.append(f"{name}: {p}: {src!r}")
    return problems


def context_keys(tree):
    """(context, source, comment) of each message: a translation applies only under the
    context the program looks its text up in."""
    for ctx in tree.iter("context"):
        name = ctx.findtext("name") or ""
        for msg in ctx.iter("message"):
            yield (name,) + message_key(msg), msg


BOOK_SECTION = re.compile(r"^## .*(Bib|[Bb]ook|Livr|Libr|Kitab|Vitabu|Cărț|聖書|성경|Boek|Bücher|Bíbélì)")
ABBREVIATION_LINE = re.compile(r"^(Abk|Afk|Abr|Abb)\w*\s*:\s*")
ARABIC_ORDINALS = ("الأول", "الثاني", "الأولى", "الثانية", "الثالثة")


def book_key(name):
    """The form two spellings of one name share here: NFC, case folded, one apostrophe."""
    name = unicodedata.normalize("NFC", name).replace("\u2019", "'").replace("\u02bc", "'")
    return " ".join(name.casefold().rstrip(".").split())


def glossary_books(code):
    """(names, short forms) of the glossary's Bible book section: "1–2 Samuel" is two names,
    a name in brackets after another is a name too (an abbreviation for es, id and pt), an
    example reference in brackets is left out."""
    lines = open(os.path.join(GLOSSARY_DIR, f"{code}.md"), encoding="utf-8").read().split("\n")
    start = next((i for i, l in enumerate(lines) if BOOK_SECTION.search(l)), None)
    if start is None:
        return [], []
    body, short = [], []
    for line in lines[start + 1:]:
        if line.startswith("## "):
            break
        if ABBREVIATION_LINE.match(line) or short:
            if not line.strip():
                break
            toks = ABBREVIATION_LINE.sub("", line).replace(";", " ").split()
            i = 0
            while i < len(toks):
                t = toks[i]
                if t in ("1", "2", "3") and i + 1 < len(toks):
                    i += 1
                    t += " " + toks[i]
                short.append(t.rstrip("."))
                i += 1
            continue
        if re.match(r"\s*(Short forms|Psalm numbers)", line):
            break
        body.append(line)
    text = " ".join(body).strip().rstrip(".")
    if code in ("ja", "ko", "zh-Hans", "zh-Hant"):
        items = text.split()
    else:
        items = [i.strip() for i in re.split(r"[,;،؛]", text) if i.strip()]
    names = []
    for item in items:
        m = re.match(r"^(.*?)\s*\((.*)\)$", item)
        if m:
            item, inner = m.group(1), m.group(2)
            if not re.search(r"\d+:\d+", inner):
                (short if code in ("es", "id", "pt") else names).append(inner)
        m = re.match(r"^(\d)–(\d) (.*)$", item)
        if m:
            names += [f"{n} {m.group(3)}" for n in range(int(m.group(1)), int(m.group(2)) + 1)]
            continue
        words = item.split(" ")
        if code == "ar" and any(w in ARABIC_ORDINALS for w in words) and " و" in item:
            k = next(i for i, w in enumerate(words) if w in ARABIC_ORDINALS)
            base = " ".join(words[:k])
            names += [f"{base} {o}" for o in [words[k]] + [w[1:] for w in words[k + 1:]]]
            continue
        names.append(item)
    return names, short


def book_list(code):
    """{book: (names, short forms)} of translations/glossary/<code>.books.tsv."""
    path = os.path.join(GLOSSARY_DIR, f"{code}.books.tsv")
    if not os.path.exists(path):
        return None
    books = {}
    for line in open(path, encoding="utf-8").read().split("\n"):
        if not line or line.startswith("#"):
            continue
        cells = line.split("\t") + ["", ""]
        split = lambda cell: [f.strip() for f in cell.split("|") if f.strip()]
        books[cells[0]] = (split(cells[1]), split(cells[2]))
    return books


def check_books(codes):
    problems = []
    for code in codes:
        books = book_list(code)
        md_names, md_short = glossary_books(code)
        if books is None:
            if md_names:
                problems.append(f"{code}: no glossary/{code}.books.tsv")
            continue
        if len(books) != 66:
            problems.append(f"{code}.books.tsv: {len(books)} books, not 66")
        names = {book_key(n) for ns, _ in books.values() for n in ns}
        forms = names | {book_key(f) for _, fs in books.values() for f in fs}
        for name in md_names:
            if book_key(name) not in names:
                problems.append(f"{code}: the glossary's book name {name!r} is not in {code}.books.tsv")
        for form in md_short:
            if book_key(form) not in forms:
                problems.append(f"{code}: the glossary's short form {form!r} is not in {code}.books.tsv")
    build = os.environ.get("QIV_BUILD_DIR", os.path.join(ROOT, "build"))
    parser = os.path.join(build, "tests", "scripture", "tst_scripture_bookglossary")
    if not any(book_list(code) for code in codes):
        pass
    elif os.path.exists(parser):
        run = subprocess.run([parser, "-silent", "everyNameParses"], capture_output=True, text=True)
        if run.returncode != 0:
            problems.append("book names the parser does not read:\n" + run.stdout.strip())
    else:
        print(f"translations: {parser} not built; book names checked against the lists only")
    return problems


def check(codes):
    with tempfile.TemporaryDirectory() as tmp:
        ref = os.path.join(tmp, "sources.ts")
        subprocess.run([LUPDATE, "-silent", "-locations", "none", os.path.join(ROOT, "src"), "-ts", ref],
                       check=True)
        wanted = {k for k, _ in context_keys(ET.parse(ref))}
    failed = False
    terms = glossary_terms()
    for code in codes:
        tree = load(code)
        have = dict(context_keys(tree))
        words = glossary(code, terms)
        missing = [k for k in wanted if k not in have or not is_finished(have[k])]
        obsolete = [k for k, m in have.items() if k not in wanted or
                    (m.find("translation") is not None and
                     m.find("translation").get("type") in ("obsolete", "vanished"))]
        bad = []
        off = []
        for k, m in have.items():
            if k not in wanted or not is_finished(m):
                continue
            tr = m.find("translation")
            texts = [f.text or "" for f in tr.findall("numerusform")] if m.get("numerus") == "yes" else [tr.text or ""]
            for t in texts:
                p = mismatch(k[1], t, code)
                if p:
                    bad.append((k[1], t, p))
            # a text counted in one: its forms say the same words
            for term in glossary_misses(k[0], k[1], texts[-1], terms, words):
                off.append((term, k[1], texts[-1]))
        if missing or obsolete or bad or off:
            failed = True
            print(f"{code}: {len(missing)} untranslated, {len(obsolete)} obsolete, {len(bad)} that differ "
                  f"from their source, {len(off)} off the glossary")
            for k in sorted(missing)[:5]:
                print(f"  untranslated: {k[0]}: {k[1]!r}")
            for k in sorted(obsolete)[:5]:
                print(f"  obsolete: {k[0]}: {k[1]!r}")
            for s, t, p in bad[:10]:
                print(f"  {p}: {s!r} -> {t!r}")
            for term, s, t in off[:GLOSSARY_SHOWN]:
                print(f"  not the glossary's word for {term!r}: {s!r} -> {t!r}")
    for p in check_qt_catalogues() + check_books(codes):
        failed = True
        print(p)
    if failed:
        print("translations: incomplete (tools/translations.py export CODE DIR lists what is missing)")
        return 1
    print(f"translations: {len(wanted)} texts complete in {len(codes)} languages")
    return 0


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    cmd = argv[1]
    if cmd == "export" and len(argv) >= 4:
        chunk = 250
        if "--chunk" in argv:
            chunk = int(argv[argv.index("--chunk") + 1])
        export(argv[2], argv[3], chunk)
        return 0
    if cmd == "import" and len(argv) >= 4:
        import_(argv[2], argv[3:])
        return 0
    if cmd == "refresh":
        refresh(argv[2:] or CODES)
        return 0
    if cmd == "reuse":
        for code in argv[2:] or CODES:
            reuse(code)
        return 0
    if cmd == "check":
        return check(argv[2:] or CODES)
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
