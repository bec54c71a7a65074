#!/usr/bin/env python3
"""tools/check-help on a copy of the tree with a German help folder made from the English
one: a faithful copy passes; each fault a translation can have is named."""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def tree(root):
    os.makedirs(os.path.join(root, "tools"))
    os.makedirs(os.path.join(root, "src", "platform"))
    shutil.copy(os.path.join(SOURCE, "tools", "check-help"), os.path.join(root, "tools"))
    shutil.copy(os.path.join(SOURCE, "src", "platform", "uilanguage.cpp"),
                os.path.join(root, "src", "platform"))
    shutil.copytree(os.path.join(SOURCE, "resources", "help", "en"),
                    os.path.join(root, "resources", "help", "en"))
    shutil.copytree(os.path.join(SOURCE, "resources", "help", "en"),
                    os.path.join(root, "resources", "help", "de"))
    os.makedirs(os.path.join(root, "translations"))
    write_ts(root, {})


def write_ts(root, translations):
    """The German interface file: the sources' texts, translated only as given (by the
    source without its accelerator)."""
    ts = ET.parse(os.path.join(SOURCE, "translations", "qiv_de.ts"))
    for msg in ts.getroot().iter("message"):
        translation = msg.find("translation")
        translation.clear()
        translation.set("type", "unfinished")
        text = translations.get((msg.findtext("source") or "").replace("&", ""))
        if text and msg.get("numerus") != "yes":
            del translation.attrib["type"]
            translation.text = text
    ts.write(os.path.join(root, "translations", "qiv_de.ts"), encoding="utf-8")


def run(root, *args):
    done = subprocess.run([sys.executable, os.path.join(root, "tools", "check-help"), *args],
                          capture_output=True, text=True)
    return done.returncode, done.stdout


def edit(path, old, new):
    with open(path, "rb") as f:
        text = f.read().decode("utf-8")
    assert old in text, (path, old)
    with open(path, "wb") as f:
        f.write(text.replace(old, new, 1).encode("utf-8"))


def main():
    failures = []

    def expect(condition, what, output):
        if not condition:
            failures.append(f"{what}\n{output}")

    with tempfile.TemporaryDirectory() as root:
        tree(root)
        de = os.path.join(root, "resources", "help", "de")
        code, out = run(root, "de")
        expect(code == 0 and "0 problems" in out, "a faithful copy passes", out)
        code, out = run(root)
        expect(code == 1 and "no help folder yet for ar" in out, "missing folders fail", out)
        code, out = run(root, "--present")
        expect(code == 0 and "no help folder yet for ar" in out,
               "--present lists missing folders without failing", out)

        # Once the interface shows "File" as "Datei", the English wording fails and the
        # interface's wording passes.
        write_ts(root, {"File": "&Datei"})
        code, out = run(root, "de")
        expect(code == 1 and "preferences.md: quotes the menu path “File › Preferences…”, but "
               "the interface does not show “File”" in out,
               "a menu path the interface no longer shows fails", out)
        write_ts(root, {})
        edit(os.path.join(de, "preferences.md"), "Open **File › Preferences…**",
             "Open **Datei › Einstellungen…**")
        code, out = run(root, "de")
        expect("preferences.md: quotes the menu path “Datei › Einstellungen…”" in out,
               "a menu path the interface does not show fails", out)
        write_ts(root, {"File": "&Datei", "Preferences…": "&Einstellungen…"})
        code, out = run(root, "de")
        expect("“Datei › Einstellungen…”" not in out,
               "a menu path in the interface's wording passes, accelerators aside", out)

        with open(os.path.join(de, "README.md"), "w") as f:
            f.write("Glossar\n")
        os.remove(os.path.join(de, "tools.md"))
        with open(os.path.join(de, "extra.md"), "w") as f:
            f.write("---\nid: extra\ntitle: X\n---\n")
        edit(os.path.join(de, "_toc.json"), '"scenes",\n        "slide-grid"',
             '"slide-grid",\n        "scenes"')
        edit(os.path.join(de, "privacy.md"), "(help:updates)", "(help:updatez)")
        edit(os.path.join(de, "remote-pair.md"), "## Pair the phone", "### Pair the phone")
        edit(os.path.join(de, "welcome.md"), "related: first-run, ", "related: ")
        edit(os.path.join(de, "go-live.md"), "## Outputs", "::: mac\r\nx\r\n:::\r\n## Outputs")
        edit(os.path.join(de, "updates.md"), "\r\n", "\n")
        with open(os.path.join(de, "privacy.md"), "rb") as f:
            body = f.read()
        with open(os.path.join(de, "privacy.md"), "wb") as f:
            f.write(b"\xef\xbb\xbf" + body)
        code, out = run(root, "de")
        for expected in [
            "de/_toc.json: its groups, page ids or order differ",
            "de/tools.md: missing",
            "de/extra.md: a page the English help does not have",
            "de/privacy.md: begins with a byte-order mark",
            "de/privacy.md: loses the links to help:updates",
            "de/privacy.md: links to pages that do not exist: help:updatez",
            "de/remote-pair.md: its headings differ",
            "de/welcome.md: its \"related\" ids differ",
            "de/go-live.md: its platform fences differ",
            "de/updates.md: its line endings differ",
        ]:
            expect(expected in out, f"names: {expected}", out)
        expect("README.md" not in out, "a folder's README is no page", out)
        expect(code == 1, "faults fail", out)

    for failure in failures:
        print("FAIL:", failure)
    print(f"check-help test: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
