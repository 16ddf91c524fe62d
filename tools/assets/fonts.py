"""Fonts: assets/fonts/fonts.list, copied to fonts/."""

import shutil
from dataclasses import dataclass
from functools import partial
from pathlib import Path

from jobs import Job
from lists import Entry, read_list

REQUIRED = ("size", "line", "baseline")
OPTIONS = (*REQUIRED, "tracking", "fallback")


@dataclass(frozen=True)
class Font:
    entry: Entry
    source: Path
    pixel_size: int
    line_height: int
    baseline: int
    tracking: int
    fallback: str | None

    @property
    def file(self):
        return f"fonts/{self.source.name}"


def read_fonts(assets):
    fonts = {}
    for entry in read_list(assets / "fonts/fonts.list"):
        source, options = entry.source_and_options(OPTIONS)
        if missing := [key for key in REQUIRED if key not in options]:
            raise entry.error(f"needs {missing[0]}=")
        fallback = options.get("fallback")
        # Looking only upward keeps a chain of fallbacks from running in a circle.
        if fallback and fallback not in (earlier.name for earlier in fonts):
            raise entry.error(f"its fallback {fallback} must be listed above it")
        with entry.blamed():
            metrics = [int(options[key]) for key in REQUIRED]
            fonts[entry] = Font(entry, source, *metrics, int(options.get("tracking", 0)), fallback)
    return list(fonts.values())


def font_jobs(assets):
    return [Job(font.file, (font.source,), partial(shutil.copyfile, font.source))
            for font in read_fonts(assets)]
