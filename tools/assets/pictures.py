"""Just enough of XPM, SVG and PNG for the asset build. A broken picture raises ValueError."""

import re
import struct
import zlib
from dataclasses import dataclass
from xml.etree import ElementTree

from jobs import run_tool

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
PNG_RGB, PNG_RGBA = 2, 6
NAMED_COLOURS = {"none": "#00000000", "white": "#ffffff", "black": "#000000"}


@dataclass(frozen=True)
class Picture:
    width: int
    rows: list[bytes]  # Four bytes a pixel: red, green, blue, alpha.

    @property
    def height(self):
        return len(self.rows)


def picture_size(path):
    """The width and height of a source, without rendering it."""
    if path.suffix == ".xpm":
        return _xpm_header(_xpm_strings(path))[:2]
    if path.suffix != ".svg":
        raise ValueError("a sprite's source must be SVG or XPM")
    try:
        with path.open("rb") as file:
            _, root = next(ElementTree.iterparse(file, events=("start",)))
    except ElementTree.ParseError as fault:
        raise ValueError(fault) from None
    sides = [root.get(side, "").removesuffix("px") for side in ("width", "height")]
    if not all(side.isdigit() for side in sides):
        raise ValueError("the <svg> element needs a width and a height in whole pixels")
    return tuple(map(int, sides))


def linked_files(path):
    """The other files from which an SVG borrows shapes."""
    if path.suffix != ".svg":
        return []
    names = re.findall(r'href="([^"#:]+)[#"]', path.read_text(encoding="utf-8"))
    return sorted({path.parent / name for name in names})


def render_png(source, target):
    if source.suffix == ".xpm":
        target.write_bytes(encode_png(read_xpm(source)))
    else:
        run_tool("rsvg-convert", "--output", target, source)


def read_xpm(path):
    """Colours are None, #rrggbb or, for a translucent one, #rrggbbaa."""
    strings = _xpm_strings(path)
    width, height, colours, key_length = _xpm_header(strings)
    palette = {text[:key_length]: _xpm_colour(text[key_length:]) for text in strings[1:1 + colours]}
    lines = strings[1 + colours:]
    if len(lines) != height:
        raise ValueError(f"has {len(lines)} rows of pixels, not {height}")
    rows = []
    for y, line in enumerate(lines):
        keys = [line[x:x + key_length] for x in range(0, len(line), key_length)]
        if len(keys) != width:
            raise ValueError(f"row {y} has {len(keys)} pixels, not {width}")
        if unknown := set(keys) - palette.keys():
            raise ValueError(f"row {y} uses '{min(unknown)}', which has no colour")
        rows.append(b"".join(palette[key] for key in keys))
    return Picture(width, rows)


def _xpm_strings(path):
    tokens = re.finditer(r'/\*.*?\*/|"([^"\n]*)"', path.read_text(encoding="utf-8"), re.DOTALL)
    return [token[1] for token in tokens if token[1] is not None]


def _xpm_header(strings):
    numbers = strings[0].split()[:4] if strings else []
    if len(numbers) != 4 or not all(number.isdigit() and int(number) for number in numbers):
        raise ValueError("does not begin with its width, height, colours and characters a pixel")
    return tuple(map(int, numbers))


def _xpm_colour(definition):
    colour = definition.lower().strip().removeprefix("c").strip()
    colour = NAMED_COLOURS.get(colour, colour)
    if not re.fullmatch(r"#[0-9a-f]{6}([0-9a-f]{2})?", colour):
        raise ValueError(f"'{definition.strip()}' is not a colour")
    return bytes.fromhex(colour[1:].ljust(8, "f"))


def encode_png(picture):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    header = struct.pack(">IIBBBBB", picture.width, picture.height, 8, PNG_RGBA, 0, 0, 0)
    pixels = zlib.compress(b"".join(b"\0" + row for row in picture.rows))
    return PNG_SIGNATURE + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b"")


def decode_png(data):
    """Reads the kinds of PNG that `render_png` writes: 8-bit RGB or RGBA, not interlaced."""
    chunks, at = {}, len(PNG_SIGNATURE)
    while at < len(data):
        length, kind = struct.unpack_from(">I4s", data, at)
        chunks[kind] = chunks.get(kind, b"") + data[at + 8:at + 8 + length]
        at += length + 12
    width, height, _, colour_type = struct.unpack_from(">IIBB", chunks[b"IHDR"])
    depth = {PNG_RGB: 3, PNG_RGBA: 4}[colour_type]
    pixels, stride = zlib.decompress(chunks[b"IDAT"]), width * depth + 1
    rows, row = [], bytes(width * depth)
    for start in range(0, height * stride, stride):
        row = _unfilter(pixels[start], bytearray(pixels[start + 1:start + stride]), row, depth)
        rgba = bytearray(b"\xff" * (width * 4))
        for channel in range(depth):
            rgba[channel::4] = row[channel::depth]
        rows.append(bytes(rgba))
    return Picture(width, rows)


def _paeth(left, up, corner):
    to_left, to_up, to_corner = abs(up - corner), abs(left - corner), abs(left + up - 2 * corner)
    if to_left <= to_up and to_left <= to_corner:
        return left
    return up if to_up <= to_corner else corner


PNG_PREDICTORS = {
    1: lambda left, up, corner: left,
    2: lambda left, up, corner: up,
    3: lambda left, up, corner: (left + up) // 2,
    4: _paeth,
}


def _unfilter(kind, row, above, depth):
    if predict := PNG_PREDICTORS.get(kind):
        for i, up in enumerate(above):
            left, corner = (row[i - depth], above[i - depth]) if i >= depth else (0, 0)
            row[i] = (row[i] + predict(left, up, corner)) & 0xFF
    return row
