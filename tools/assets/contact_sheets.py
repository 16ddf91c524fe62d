"""One sheet for each group of sprites, showing every frame as large and as coarse as in the game."""

import base64
from functools import partial
from itertools import groupby
from pathlib import Path

from jobs import Job
from pictures import Picture, decode_png, encode_png, render_png
from sprites import read_sprites

SHEET_WIDTH = 1320
LARGEST = (SHEET_WIDTH - 20, 900)  # Anything larger, such as a beam, is cut off.
GAP = 10
LABEL_HEIGHT = 15
LETTER_WIDTH = 7


def contact_sheet_jobs(assets):
    jobs = []
    for path, group in groupby(read_sprites(assets), key=lambda sprite: sprite.entry.path):
        sprites = list(group)
        sources = (path, Path(__file__), *(file for sprite in sprites for file in sprite.sources))
        jobs.append(Job(f"{path.parent.name}.png", sources, partial(_render_sheet, sprites)))
    return jobs


def _render_sheet(sprites, target):
    layout = _Layout()
    for sprite in sprites:
        render_png(sprite.source, target)
        sheet = decode_png(target.read_bytes())
        frames = [_as_shown(sprite, sheet, cell) for cell in dict.fromkeys(sprite.cells)]
        layout.add(sprite.entry.name, frames)
    drawing = target.with_suffix(".svg")
    drawing.write_text(layout.svg(), encoding="utf-8")
    render_png(drawing, target)


def _as_shown(sprite, sheet, cell):
    """One cell, scaled by taking the nearest pixel as the game does."""
    width, height = (side // sprite.texel for side in sprite.size)
    scale = sprite.shown * sprite.texel
    row, column = divmod(cell, sheet.width // width)

    def samples(start, length, limit):
        count = min(max(1, int(length * scale)), limit)
        return [start + min(int((i + 0.5) / scale), length - 1) for i in range(count)]

    xs = samples(column * width, width, LARGEST[0])
    ys = samples(row * height, height, LARGEST[1])
    return Picture(len(xs), [b"".join(sheet.rows[y][4 * x:4 * x + 4] for x in xs) for y in ys])


class _Layout:
    """Sets labelled runs of frames like words on a page."""

    def __init__(self):
        self.x = self.y = self.bottom = GAP
        self.elements = []

    def add(self, name, frames):
        label_width = len(name) * LETTER_WIDTH
        self._make_room(max(label_width, sum(frame.width + GAP for frame in frames)))
        self.elements.append(f'<text x="{self.x}" y="{self.y + 10}">{name}</text>')
        label_y, label_end = self.y, self.x + label_width
        for frame in frames:
            self._make_room(frame.width)
            self._place(frame)
        self.x = (max(self.x, label_end) if self.y == label_y else self.x) + GAP

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SHEET_WIDTH}" '
                f'height="{self.bottom}" font-family="monospace" font-size="11" fill="#9a86d6">'
                f'<rect width="100%" height="100%" fill="#0b0820"/>{"".join(self.elements)}</svg>')

    def _make_room(self, width):
        if self.x > GAP and self.x + width > SHEET_WIDTH:
            self.x, self.y = GAP, self.bottom

    def _place(self, frame):
        top = self.y + LABEL_HEIGHT
        box = f'x="{self.x}" y="{top}" width="{frame.width}" height="{frame.height}"'
        data = base64.b64encode(encode_png(frame)).decode()
        self.elements.append(f'<rect {box} fill="#1d1740"/>'
                             f'<image {box} href="data:image/png;base64,{data}"/>')
        self.x += frame.width + GAP
        self.bottom = max(self.bottom, top + frame.height + GAP)
