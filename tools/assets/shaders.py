"""Shaders: every assets/shaders/NAME.frag, written to shaders/ with its includes filled in."""

import re
from dataclasses import dataclass
from pathlib import Path

from jobs import Job
from lists import Entry

INCLUDE = re.compile(r'^#include "(.+)"$', re.MULTILINE)


@dataclass(frozen=True)
class Shader:
    entry: Entry

    @property
    def file(self):
        return f"shaders/{self.entry.path.name}"

    def job(self):
        source = self.entry.path
        text = source.read_text(encoding="utf-8")

        def render(target):
            whole = INCLUDE.sub(lambda line: source.with_name(line[1]).read_text("utf-8"), text)
            target.write_text(whole, encoding="utf-8")

        included = [source.with_name(name) for name in INCLUDE.findall(text)]
        return Job(self.file, (source, *included, Path(__file__)), render)


def read_shaders(assets):
    return [Shader(Entry(path, 1, path.stem, ())) for path in sorted(assets.glob("shaders/*.frag"))]


def shader_jobs(assets):
    return [shader.job() for shader in read_shaders(assets)]
