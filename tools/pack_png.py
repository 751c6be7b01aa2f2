#!/usr/bin/env python3
"""Re-encodes PNG files in place without changing a pixel: the rows are filtered the way that packs the
image smallest and deflated at zlib's highest level. The bake tool's encoder packs distance fields
poorly (content/fonts/glyphs.png shrinks by a third), and every byte here is in the web download.
A file is rewritten only when the result is smaller; the image's other chunks are kept as they are.

    tools/pack_png.py content/fonts/glyphs.png content/countries/flags/*/*.png
"""
import struct
import sys
import zlib

CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}  # by colour type


def chunks(data):
    at = 8
    while at < len(data):
        (size,) = struct.unpack(">I", data[at:at + 4])
        yield data[at + 4:at + 8], data[at + 8:at + 8 + size]
        at += 12 + size


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else (b if pb <= pc else c)


def predictor(kind, a, b, c):
    return (0, a, b, (a + b) >> 1, paeth(a, b, c) if kind == 4 else 0)[kind]


def rows_of(raw, stride, height, bpp):
    """The image's rows, unfiltered."""
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            c = previous[x - bpp] if x >= bpp else 0
            line[x] = (line[x] + predictor(kind, a, previous[x], c)) & 255
        rows.append(line)
        previous = line
    return rows


def filtered(rows, kind, bpp):
    out, previous = bytearray(), bytearray(len(rows[0]))
    for line in rows:
        out.append(kind)
        for x, value in enumerate(line):
            a = line[x - bpp] if x >= bpp else 0
            c = previous[x - bpp] if x >= bpp else 0
            out.append((value - predictor(kind, a, previous[x], c)) & 255)
        previous = line
    return bytes(out)


def pack(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path}: not a PNG")
    parts = list(chunks(data))
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", parts[0][1])
    if interlace:
        return len(data), len(data)  # rare here; left as it is
    bits = CHANNELS[colour] * depth
    stride, bpp = (width * bits + 7) // 8, max(1, bits // 8)
    rows = rows_of(zlib.decompress(b"".join(body for kind, body in parts if kind == b"IDAT")), stride, height, bpp)
    best = min((zlib.compress(filtered(rows, kind, bpp), 9) for kind in range(5)), key=len)
    out = data[:8]
    for kind, body in parts:
        if kind == b"IDAT":
            if best is not None:
                out += chunk(b"IDAT", best)
                best = None
        else:
            out += chunk(kind, body)
    if len(out) < len(data):
        open(path, "wb").write(out)
    return len(data), min(len(out), len(data))


if __name__ == "__main__":
    before = after = 0
    for path in sys.argv[1:]:
        old, new = pack(path)
        before, after = before + old, after + new
    print(f"{len(sys.argv) - 1} files: {before} -> {after} bytes")
