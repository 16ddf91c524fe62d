"""Sprites: assets/sprites/GROUP/sprites.list, rendered to sprites/NAME.png."""

from dataclasses import dataclass
from functools import partial
from pathlib import Path

import pictures
from jobs import Job
from lists import Entry, read_list

OPTIONS = ("size", "frames", "origin", "mask", "cap", "speed", "texel", "shown")

# Where each named origin lies, in halves of the frame's width and height.
ORIGINS = {
    "top-left": (0, 0),
    "top-centre": (1, 0),
    "left-centre": (0, 1),
    "centre": (1, 1),
    "bottom-centre": (1, 2),
}


@dataclass(frozen=True)
class Sprite:
    entry: Entry
    source: Path
    size: tuple[int, int]
    cells: list[int]
    origin: tuple[float, float]
    mask_shape: str
    mask_edges: tuple[float, ...]
    cap: int
    speed: float
    texel: int  # How many of its pixels, each way, one pixel of the source stands for.
    shown: float  # The scale at which the game usually draws it.

    @property
    def file(self):
        return f"sprites/{self.entry.name}.png"

    @property
    def sources(self):
        return (self.source, *pictures.linked_files(self.source), Path(pictures.__file__))


def read_sprites(assets):
    lists = sorted(assets.glob("sprites/*/sprites.list"))
    return [_read_sprite(entry) for path in lists for entry in read_list(path)]


def sprite_jobs(assets):
    return [Job(sprite.file, sprite.sources, partial(pictures.render_png, sprite.source))
            for sprite in read_sprites(assets)]


def _read_sprite(entry):
    source, options = entry.source_and_options(OPTIONS)
    try:
        sheet = pictures.picture_size(source)
    except (ValueError, OSError) as fault:
        raise entry.error(f"{source}: {fault}") from None
    with entry.blamed():
        texel = int(options.get("texel", 1))
        sheet = (sheet[0] * texel, sheet[1] * texel)
        size = _numbers(options["size"], 2, "x", int) if "size" in options else sheet
        if texel != 1 and (texel < 1 or size[0] % texel or size[1] != sheet[1]):
            raise ValueError(f"texel={texel} needs one row of cells whose sides it divides")
        shape, edges = _mask(options.get("mask"), size)
        return Sprite(entry, source, size,
                      cells=_cells(options.get("frames"), _count_cells(sheet, size)),
                      origin=_origin(options.get("origin", "top-left"), size),
                      mask_shape=shape, mask_edges=edges,
                      cap=int(options.get("cap", 0)),
                      speed=float(options.get("speed", 1)),
                      texel=texel,
                      shown=float(options.get("shown", 1)))


def _numbers(text, count, separator=",", kind=float):
    words = text.split(separator)
    if len(words) != count:
        raise ValueError(f"'{text}' is not {count} numbers parted by '{separator}'")
    return tuple(map(kind, words))


def _count_cells(sheet, size):
    if min(size) <= 0 or sheet[0] % size[0] or sheet[1] % size[1]:
        raise ValueError(f"a {sheet[0]}x{sheet[1]} sheet is not made of {size[0]}x{size[1]} cells")
    return (sheet[0] // size[0]) * (sheet[1] // size[1])


def _cells(text, available):
    if text is None:
        return list(range(available))
    cells = []
    for item in text.split(","):
        if "*" in item:
            cell, times = _numbers(item, 2, "*", int)
            cells += [cell] * times
        elif "-" in item:
            first, last = _numbers(item, 2, "-", int)
            step = 1 if first <= last else -1
            cells += range(first, last + step, step)
        else:
            cells.append(int(item))
    if not cells or not all(0 <= cell < available for cell in cells):
        raise ValueError(f"frames={text} must pick from cells 0 to {available - 1}")
    return cells


def _origin(text, size):
    if text not in ORIGINS:
        return _numbers(text, 2)
    # Whole pixels, so that a sprite drawn at a whole position stays sharp.
    return tuple(side * halves // 2 for side, halves in zip(size, ORIGINS[text]))


def _mask(text, size):
    if text is None:
        return "box", (0, 0, *size)
    shape, _, numbers = text.partition(":")
    if shape not in ("box", "ellipse"):
        raise ValueError(f"a mask is a box or an ellipse, not '{shape}'")
    left, top, right, bottom = edges = _numbers(numbers, 4)
    if not (0 <= left < right <= size[0] and 0 <= top < bottom <= size[1]):
        raise ValueError(f"mask={text} does not lie within the frame")
    return shape, edges
