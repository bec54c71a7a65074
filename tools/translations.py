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
      and an obsolete entry
"""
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


def context_keys(tree):
    """(context, source, comment) of each message: a translation applies only under the
    context the program looks its text up in."""
    for ctx in tree.iter("context"):
        name = ctx.findtext("name") or ""
        for msg in ctx.iter("message"):
            yield (name,) + message_key(msg), msg


def check(codes):
    with tempfile.TemporaryDirectory() as tmp:
        ref = os.path.join(tmp, "sources.ts")
        subprocess.run([LUPDATE, "-silent", "-locations", "none", os.path.join(ROOT, "src"), "-ts", ref],
                       check=True)
        wanted = {k for k, _ in context_keys(ET.parse(ref))}
    failed = False
    for code in codes:
        tree = load(code)
        have = dict(context_keys(tree))
        missing = [k for k in wanted if k not in have or not is_finished(have[k])]
        obsolete = [k for k, m in have.items() if k not in wanted or
                    (m.find("translation") is not None and
                     m.find("translation").get("type") in ("obsolete", "vanished"))]
        bad = []
        for k, m in have.items():
            if k not in wanted or not is_finished(m):
                continue
            tr = m.find("translation")
            texts = [f.text or "" for f in tr.findall("numerusform")] if m.get("numerus") == "yes" else [tr.text or ""]
            for t in texts:
                p = mismatch(k[1], t, code)
                if p:
                    bad.append((k[1], t, p))
        if missing or obsolete or bad:
            failed = True
            print(f"{code}: {len(missing)} untranslated, {len(obsolete)} obsolete, {len(bad)} that differ from their source")
            for k in sorted(missing)[:5]:
                print(f"  untranslated: {k[0]}: {k[1]!r}")
            for k in sorted(obsolete)[:5]:
                print(f"  obsolete: {k[0]}: {k[1]!r}")
            for s, t, p in bad[:10]:
                print(f"  {p}: {s!r} -> {t!r}")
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
