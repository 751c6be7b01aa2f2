#!/usr/bin/env python3
"""Writes the seed fonts of the font fuzz target (tests/fuzz/corpus/font) from the game's own fonts.

Each valid seed is a small TrueType font holding only the glyphs of printable ASCII (the letters the game
needs), cut from content/fonts; the damaged seeds break one thing each the font check must catch.
Deterministic: running it again writes the same bytes.
    tools/make_font_seeds.py
"""
import os
import struct

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "tests", "fuzz", "corpus", "font")


def tables_of(data):
    count = struct.unpack(">H", data[4:6])[0]
    out = {}
    for i in range(count):
        tag, _, offset, length = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
        out[tag.decode("latin-1")] = data[offset:offset + length]
    return out


def glyph_of(cmap, code):
    """The glyph of a code in the font's Unicode map (format 4)."""
    count = struct.unpack(">H", cmap[2:4])[0]
    chosen = None
    for i in range(count):
        platform, encoding, offset = struct.unpack(">HHI", cmap[4 + 8 * i:12 + 8 * i])
        if platform == 0 or (platform == 3 and encoding in (1, 10)):
            chosen = offset
    m = chosen
    assert struct.unpack(">H", cmap[m:m + 2])[0] == 4
    segments = struct.unpack(">H", cmap[m + 6:m + 8])[0] // 2
    for i in range(segments):
        end = struct.unpack(">H", cmap[m + 14 + 2 * i:m + 16 + 2 * i])[0]
        start = struct.unpack(">H", cmap[m + 16 + 2 * segments + 2 * i:m + 18 + 2 * segments + 2 * i])[0]
        delta = struct.unpack(">h", cmap[m + 16 + 4 * segments + 2 * i:m + 18 + 4 * segments + 2 * i])[0]
        at = m + 16 + 6 * segments + 2 * i
        range_offset = struct.unpack(">H", cmap[at:at + 2])[0]
        if start <= code <= end:
            if range_offset == 0:
                return (code + delta) & 0xFFFF
            at += range_offset + 2 * (code - start)
            glyph = struct.unpack(">H", cmap[at:at + 2])[0]
            return (glyph + delta) & 0xFFFF if glyph else 0
    return 0


def glyph_data(t, glyph):
    long_offsets = struct.unpack(">h", t["head"][50:52])[0] == 1
    loca = t["loca"]
    if long_offsets:
        a, b = struct.unpack(">II", loca[4 * glyph:4 * glyph + 8])
    else:
        a, b = (2 * v for v in struct.unpack(">HH", loca[2 * glyph:2 * glyph + 4]))
    return t["glyf"][a:b]


def parts_of(data):
    """Positions of the glyph indices in a composite glyph, and the glyphs."""
    if len(data) < 10 or struct.unpack(">h", data[0:2])[0] >= 0:
        return []
    out, at = [], 10
    while True:
        flags, glyph = struct.unpack(">HH", data[at:at + 4])
        out.append((at + 2, glyph))
        at += 4 + (4 if flags & 1 else 2)
        at += 2 if flags & 8 else 4 if flags & 64 else 8 if flags & 128 else 0
        if not flags & 32:
            return out


def segment_map(pairs):
    """A format-4 map of single-code segments (code -> glyph) and the closing one."""
    codes = sorted(pairs) + [0xFFFF]
    n = len(codes)
    search = 2 * (1 << (n.bit_length() - 1))
    selector = (n.bit_length() - 1)
    body = struct.pack(">HHHH", 2 * n, search, selector, 2 * n - search)
    body += b"".join(struct.pack(">H", c) for c in codes) + b"\0\0"
    body += b"".join(struct.pack(">H", c) for c in codes)
    body += b"".join(struct.pack(">H", (pairs.get(c, 1) - c) & 0xFFFF if c != 0xFFFF else 1) for c in codes)
    body += b"\0\0" * n
    sub = struct.pack(">HHH", 4, 6 + len(body), 0) + body
    return struct.pack(">HH", 0, 1) + struct.pack(">HHI", 3, 1, 12) + sub


def pair_kerning(first, second, advance):
    """A GPOS table with one pair adjustment: `advance` between the two glyphs."""
    coverage = struct.pack(">HHH", 1, 1, first)
    pair_set = struct.pack(">HHh", 1, second, advance)
    subtable = struct.pack(">HHHHHH", 1, 12, 4, 0, 1, 12 + len(coverage))
    subtable += coverage + pair_set
    lookup = struct.pack(">HHHH", 2, 0, 1, 8) + subtable
    lookup_list = struct.pack(">HH", 1, 4) + lookup
    return struct.pack(">HHHHH", 1, 0, 0, 0, 10) + lookup_list


def build(tables):
    tags = sorted(tables)
    header = struct.pack(">IHHHH", 0x00010000, len(tags), 0, 0, 0)
    offset = 12 + 16 * len(tags)
    directory, body = b"", b""
    for tag in tags:
        data = tables[tag]
        directory += struct.pack(">4sIII", tag.encode("latin-1"), 0, offset + len(body), len(data))
        body += data + b"\0" * (-len(data) % 4)
    return header + directory + body


def subset(path, kerning_pair=None):
    t = tables_of(open(path, "rb").read())
    codes = {c: glyph_of(t["cmap"], c) for c in range(0x20, 0x7F)}
    keep = [0]
    todo = list(codes.values())
    while todo:
        g = todo.pop(0)
        if g in keep:
            continue
        keep.append(g)
        todo += [part for _, part in parts_of(glyph_data(t, g))]
    new_index = {g: i for i, g in enumerate(keep)}
    glyf, loca = b"", b""
    long_metrics = struct.unpack(">H", t["hhea"][34:36])[0]
    hmtx = b""
    for g in keep:
        data = bytearray(glyph_data(t, g))
        for at, part in parts_of(bytes(data)):
            data[at:at + 2] = struct.pack(">H", new_index[part])
        loca += struct.pack(">I", len(glyf))
        glyf += bytes(data) + b"\0" * (-len(data) % 4)
        m = min(g, long_metrics - 1)
        advance = struct.unpack(">H", t["hmtx"][4 * m:4 * m + 2])[0]
        bearing = (struct.unpack(">h", t["hmtx"][4 * g + 2:4 * g + 4])[0] if g < long_metrics else
                   struct.unpack(">h", t["hmtx"][4 * long_metrics + 2 * (g - long_metrics):][:2])[0])
        hmtx += struct.pack(">Hh", advance, bearing)
    loca += struct.pack(">I", len(glyf))
    head = bytearray(t["head"][:54])
    head[8:12] = b"\0\0\0\0"
    head[50:52] = struct.pack(">h", 1)
    hhea = bytearray(t["hhea"][:36])
    hhea[34:36] = struct.pack(">H", len(keep))
    maxp = bytearray(t["maxp"])
    maxp[4:6] = struct.pack(">H", len(keep))
    out = {"head": bytes(head), "hhea": bytes(hhea), "maxp": bytes(maxp), "hmtx": hmtx, "loca": loca, "glyf": glyf,
           "cmap": segment_map({c: new_index[g] for c, g in codes.items()})}
    if kerning_pair:
        a, b, advance = kerning_pair
        out["GPOS"] = pair_kerning(new_index[codes[ord(a)]], new_index[codes[ord(b)]], advance)
    return out, {c: new_index[g] for c, g in codes.items()}


def write(name, data):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)
    print("%s: %d bytes" % (name, len(data)))


def main():
    os.makedirs(OUT, exist_ok=True)
    display, _ = subset(os.path.join(ROOT, "content", "fonts", "eurofurence-bold.ttf"))
    body, body_codes = subset(os.path.join(ROOT, "content", "fonts", "quicksand-bold.ttf"), ("A", "V", -80))
    write("display-ascii.ttf", build(display))
    whole = build(body)
    write("body-ascii-kerned.ttf", whole)

    # Damaged, one fault each.
    write("cut-in-half.ttf", whole[:len(whole) // 2])
    write("directory-only.ttf", whole[:12 + 16 * len(body)])
    many = bytearray(whole)
    many[4:6] = struct.pack(">H", 4000)  # 64 KB of directory in a 19 KB file
    write("table-count-past-end.ttf", bytes(many))

    loops = dict(body)
    glyph = body_codes[ord("A")]
    loca = loops["loca"]
    start, end = struct.unpack(">II", loca[4 * glyph:4 * glyph + 8])
    composite = struct.pack(">hhhhh", -1, 0, 0, 100, 100) + struct.pack(">HHbb", 2, glyph, 0, 0)
    glyf = bytearray(loops["glyf"])
    glyf[start:start + len(composite)] = composite
    loops["glyf"] = bytes(glyf)
    write("glyph-contains-itself.ttf", build(loops))

    past = dict(body)
    loca = bytearray(past["loca"])
    loca[-4:] = struct.pack(">I", len(past["glyf"]) + 4096)
    past["loca"] = bytes(loca)
    write("glyphs-past-table.ttf", build(past))

    kern = dict(body)
    gpos = bytearray(kern["GPOS"])
    gpos[8:10] = struct.pack(">H", 0xFFF0)  # the lookup list far outside
    kern["GPOS"] = bytes(gpos)
    write("kerning-outside.ttf", build(kern))


if __name__ == "__main__":
    main()
