#!/usr/bin/env python3
"""Makes the archives and DEFLATE streams the ZIP tests read, into a folder.

Archives come from Info-ZIP `zip` and from Python's zipfile; crafted ones are
patched byte by byte. Raw DEFLATE streams come from zlib, which is the oracle
for the decoder. Every archive gets a manifest line in manifest.json with what
zipfile itself reads from it.
"""
import json
import os
import random
import struct
import subprocess
import sys
import zipfile
import zlib

out = sys.argv[1]
os.makedirs(out, exist_ok=True)
raw_dir = os.path.join(out, "raw")
zip_dir = os.path.join(out, "zip")
os.makedirs(raw_dir, exist_ok=True)
os.makedirs(zip_dir, exist_ok=True)
rng = random.Random(1951)


def text_bytes(n):
    words = [b"grace", b"amazing", b"how", b"sweet", b"the", b"sound", b"that", b"saved",
             b"a", b"wretch", b"like", b"me", b"\n", b"Lord", b"I", b"lift", b"your", b"name"]
    parts = []
    size = 0
    while size < n:
        w = rng.choice(words)
        parts.append(w + b" ")
        size += len(w) + 1
    return b"".join(parts)[:n]


def raw_deflate(data, level=6, strategy=zlib.Z_DEFAULT_STRATEGY, wbits=-15, mem=8, chunks=None):
    c = zlib.compressobj(level, zlib.DEFLATED, wbits, mem, strategy)
    if chunks is None:
        return c.compress(data) + c.flush()
    out = b""
    for piece, mode in chunks:
        out += c.compress(piece) + c.flush(mode)
    return out + c.flush()


# --- raw DEFLATE streams with their expected output -------------------------
text = text_bytes(300_000)
random_block = bytes(rng.getrandbits(8) for _ in range(32768))
streams = {
    "empty": (b"", {}),
    "stored": (bytes(rng.getrandbits(8) for _ in range(200_000)), {"level": 0}),
    "fixed": (text[:50_000], {"strategy": zlib.Z_FIXED}),
    "dynamic": (text, {"level": 9}),
    "huffman-only": (text, {"strategy": zlib.Z_HUFFMAN_ONLY}),
    "rle": (b"".join(bytes([i % 7]) * (i % 300 + 1) for i in range(3000)), {"strategy": zlib.Z_RLE}),
    "run-of-one-byte": (b"a" * 1_000_000, {"level": 9}),
    "far-distance": (random_block + text[:1000] + random_block, {"level": 9}),
    "small-window": (text, {"wbits": -9, "mem": 1}),
    "large": (text * 12, {"level": 1}),
    "incompressible": (bytes(rng.getrandbits(8) for _ in range(300_000)), {"level": 6}),
}
for name, (data, opts) in streams.items():
    comp = raw_deflate(data, **opts)
    open(os.path.join(raw_dir, name + ".deflate"), "wb").write(comp)
    open(os.path.join(raw_dir, name + ".bin"), "wb").write(data)

# Flushes give non-final blocks, empty stored blocks included.
flushed_data = [text[:20_000], text[20_000:20_100], b"", text[30_000:90_000]]
comp = raw_deflate(b"", chunks=[(flushed_data[0], zlib.Z_SYNC_FLUSH), (flushed_data[1], zlib.Z_FULL_FLUSH),
                                 (flushed_data[2], zlib.Z_SYNC_FLUSH), (flushed_data[3], zlib.Z_NO_FLUSH)])
open(os.path.join(raw_dir, "flushes.deflate"), "wb").write(comp)
open(os.path.join(raw_dir, "flushes.bin"), "wb").write(b"".join(flushed_data))

# A stream with bytes after its final block still decodes to the same output.
comp = raw_deflate(text[:5000])
open(os.path.join(raw_dir, "trailing.deflate"), "wb").write(comp + b"trailing garbage")
open(os.path.join(raw_dir, "trailing.bin"), "wb").write(text[:5000])

# A stream cut before its final block ends.
comp = raw_deflate(text[:5000], level=9)
open(os.path.join(raw_dir, "cut.deflate"), "wb").write(comp[: len(comp) // 2])
# A stream that never sets the final bit: a sync flush and nothing after it.
c = zlib.compressobj(6, zlib.DEFLATED, -15)
open(os.path.join(raw_dir, "no-final.deflate"), "wb").write(c.compress(text[:2000]) + c.flush(zlib.Z_SYNC_FLUSH))

# --- archives -------------------------------------------------------------
manifest = {}


def record(name):
    path = os.path.join(zip_dir, name)
    try:
        with zipfile.ZipFile(path) as z:
            manifest[name] = [
                {"name": i.filename, "method": i.compress_type, "flags": i.flag_bits, "crc": i.CRC,
                 "compressed": i.compress_size, "uncompressed": i.file_size, "offset": i.header_offset}
                for i in z.infolist()]
    except Exception as e:  # crafted archives zipfile itself refuses
        manifest[name] = str(e)


def run(cmd, cwd, stdin=None):
    subprocess.run(cmd, cwd=cwd, check=True, input=stdin, stdout=subprocess.PIPE if stdin is not None else None)


tree = os.path.join(out, "tree")
os.makedirs(os.path.join(tree, "songs", "verses"), exist_ok=True)
os.makedirs(os.path.join(tree, "empty"), exist_ok=True)
files = {
    "songs/amazing.txt": text[:40_000],
    "songs/verses/one.txt": text[40_000:41_000],
    "songs/tiny.txt": b"x",
    "songs/empty.txt": b"",
    "picture.png": bytes(rng.getrandbits(8) for _ in range(70_000)),
}
for rel, data in files.items():
    open(os.path.join(tree, rel), "wb").write(data)
json.dump({k: len(v) for k, v in files.items()}, open(os.path.join(out, "tree.json"), "w"))

run(["zip", "-q", "-r", "-n", ".png", os.path.join(zip_dir, "infozip.zip"), "."], tree)
run(["zip", "-q", "-r", "-fz", os.path.join(zip_dir, "infozip-zip64.zip"), "."], tree)
run(["zip", "-q", "-r", "-P", "secret", os.path.join(zip_dir, "infozip-encrypted.zip"), "."], tree)
streamed = subprocess.run(["zip", "-q", "-", "-"], input=text[:30_000], stdout=subprocess.PIPE, check=True).stdout
open(os.path.join(zip_dir, "infozip-streamed.zip"), "wb").write(streamed)
for n in ["infozip.zip", "infozip-zip64.zip", "infozip-encrypted.zip", "infozip-streamed.zip"]:
    record(n)


def py_zip(name, members, compression=zipfile.ZIP_DEFLATED, level=None, comment=b""):
    path = os.path.join(zip_dir, name)
    with zipfile.ZipFile(path, "w", compression, compresslevel=level) as z:
        for member, data in members:
            z.writestr(member, data)
        z.comment = comment
    return path


py_zip("py-stored.zip", [("a.txt", b"alpha"), ("dir/b.txt", text[:3000])], zipfile.ZIP_STORED)
py_zip("py-deflated.zip", [("a.txt", text[:100_000]), ("b.bin", files["picture.png"]), ("c.txt", b"")],
       level=9)

# ZIP64 extras and end records on small files: lower zipfile's limits for this one archive.
saved = (zipfile.ZIP64_LIMIT, zipfile.ZIP_FILECOUNT_LIMIT)
zipfile.ZIP64_LIMIT, zipfile.ZIP_FILECOUNT_LIMIT = 10, 1
py_zip("py-zip64.zip", [("a.txt", text[:20_000]), ("b.txt", text[20_000:25_000]), ("c.txt", b"z")])
zipfile.ZIP64_LIMIT, zipfile.ZIP_FILECOUNT_LIMIT = saved


class Unseekable:
    def __init__(self, f):
        self.f = f

    def write(self, b):
        return self.f.write(b)

    def flush(self):
        self.f.flush()


with open(os.path.join(zip_dir, "py-descriptor.zip"), "wb") as f:
    with zipfile.ZipFile(Unseekable(f), "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("a.txt", text[:10_000])
        z.writestr("b.txt", b"beta")

py_zip("py-bzip2.zip", [("a.txt", b"alpha"), ("b.txt", text[:1000])], zipfile.ZIP_BZIP2)
py_zip("py-skip.zip", [("__MACOSX/x.png", b"m"), ("songs/._x.png", b"m"), ("songs/.DS_Store", b"m"),
                       ("songs/__MACOSX/x.png", b"kept"), ("songs/a.txt", b"kept too")])
py_zip("py-backslash.zip", [("a\\b.txt", b"b"), ("a/../", b"")], zipfile.ZIP_STORED)
py_zip("py-nfd.zip", [("Cafe\u0301.txt", b"nfd")])
py_zip("py-comment-max.zip", [("a.txt", b"alpha")], comment=b"c" * 65535)


def patch_name(path, old, new):
    data = open(path, "rb").read()
    assert len(old) == len(new)
    open(path, "wb").write(data.replace(old, new))


# Names without the UTF-8 flag: one valid UTF-8 (read as UTF-8), one not (read as Latin-1).
p = py_zip("py-names.zip", [("utf8-XX.txt", b"u"), ("latin1-X.txt", b"l")], zipfile.ZIP_STORED)
patch_name(p, b"utf8-XX.txt", b"utf8-\xc3\xa9.txt")
patch_name(p, b"latin1-X.txt", b"latin1-\xe9.txt")

# A comment holding a fake end record that claims an empty archive: the record
# nearest the end of the file is the one taken.
fake = struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, 0, 0, 0, 0, 0)
py_zip("py-comment-signature.zip", [("a.txt", b"alpha")], comment=b"note " + fake)

# The end record further from the end than any comment allows.
p = py_zip("py-far-end.zip", [("a.txt", b"alpha")])
open(p, "ab").write(b"\0" * 70_000)


def directory_offset(data):
    end = data.rfind(b"PK\x05\x06")
    count, size, offset = struct.unpack_from("<HII", data, end + 10)
    return end, count, size, offset


def patch_central(path, member, field_offset, fmt, value):
    """Changes one field of a member's central directory header."""
    data = bytearray(open(path, "rb").read())
    end, count, size, offset = directory_offset(data)
    at = offset
    for _ in range(count):
        n, e, c = struct.unpack_from("<HHH", data, at + 28)
        if data[at + 46: at + 46 + n].decode() == member:
            struct.pack_into(fmt, data, at + field_offset, value)
        at += 46 + n + e + c
    open(path, "wb").write(bytes(data))


# Wrong CRC on the second entry: the first stays extracted, the second leaves nothing.
p = py_zip("py-bad-crc.zip", [("a.txt", b"alpha"), ("b.txt", text[:2000]), ("c.txt", b"gamma")])
with zipfile.ZipFile(p) as z:
    crc = z.getinfo("b.txt").CRC
patch_central(p, "b.txt", 16, "<I", crc ^ 1)

# A folder entry with the encryption bit is still created.
p = py_zip("py-encrypted-folder.zip", [("dir/", b""), ("dir/a.txt", b"alpha")], zipfile.ZIP_STORED)
patch_central(p, "dir/", 8, "<H", 1)
# A file entry with the bit stops the extraction.
p = py_zip("py-encrypted-file.zip", [("a.txt", b"alpha")], zipfile.ZIP_STORED)
patch_central(p, "a.txt", 8, "<H", 1)

# Stored data that would run past the end of the file.
p = py_zip("py-truncated-stored.zip", [("a.txt", text[:1000])], zipfile.ZIP_STORED)
patch_central(p, "a.txt", 20, "<I", 1_000_000)
# Deflated data declared shorter than the stream.
p = py_zip("py-truncated-deflated.zip", [("a.txt", text[:20_000])])
with zipfile.ZipFile(p) as z:
    size = z.getinfo("a.txt").compress_size
patch_central(p, "a.txt", 20, "<I", size // 2)
# Deflated data declared longer than the file.
p = py_zip("py-deflated-past-end.zip", [("a.txt", text[:20_000])])
patch_central(p, "a.txt", 20, "<I", 50_000_000)

# A bomb: 20 MB of zeros whose header claims 1,000 bytes.
p = py_zip("py-bomb.zip", [("zeros.bin", b"\0" * 20_000_000)])
patch_central(p, "zeros.bin", 24, "<I", 1000)

# Two directory records sharing one local header and its data.
p = py_zip("py-overlap.zip", [("a.txt", text[:5000])])
data = bytearray(open(p, "rb").read())
end, count, size, offset = directory_offset(data)
record_a = bytes(data[offset: offset + size])
n = struct.unpack_from("<H", record_a, 28)[0]
record_b = record_a[:46] + b"b.txt" + record_a[46 + n:]
new_dir = record_a + record_b
tail = struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, 2, 2, len(new_dir), offset, 0)
open(p, "wb").write(bytes(data[:offset]) + new_dir + tail)

# Directory offset and size past the end of the file.
p = py_zip("py-directory-past-end.zip", [("a.txt", b"alpha")])
data = bytearray(open(p, "rb").read())
end = data.rfind(b"PK\x05\x06")
struct.pack_into("<I", data, end + 16, 0xFFFFFF00)
open(p, "wb").write(bytes(data))

# A directory record with a wrong signature.
p = py_zip("py-bad-entry.zip", [("a.txt", b"alpha"), ("b.txt", b"beta")])
data = bytearray(open(p, "rb").read())
end, count, size, offset = directory_offset(data)
n = struct.unpack_from("<H", data, offset + 28)[0]
data[offset + 46 + n: offset + 46 + n + 4] = b"PK\x09\x09"
open(p, "wb").write(bytes(data))

# The local header is not where the directory says.
p = py_zip("py-bad-local.zip", [("a.txt", b"alpha")])
patch_central(p, "a.txt", 42, "<I", 3)

for name in sorted(os.listdir(zip_dir)):
    if name.startswith("py-"):
        record(name)
json.dump(manifest, open(os.path.join(out, "manifest.json"), "w"), indent=1)
