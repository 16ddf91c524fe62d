"""Effects and music: assets/sounds/sounds.list to sounds/, assets/music/music.list to music/."""

import re
from dataclasses import dataclass
from functools import cache, partial

from jobs import Job, run_tool
from lists import read_list
from recipes import read_recipes, render_recipe
from scores import Cut, render_score, score_sources
from sox import RATE, sox

CUT_OPTIONS = ("beats", "delay", "loop")
HIGHEST_MUSIC_PEAK = -1  # dB. Vorbis overshoots a little.
VORBIS_QUALITY = 4


@dataclass(frozen=True)
class Effect:
    peak: float

    def finish(self, draft, target):
        sox(draft, "-b", 16, target, "remix", "-", "gain", "-n", self.peak)


@dataclass(frozen=True)
class Track:
    loudness: float

    def finish(self, draft, target):
        stats = run_tool("sox", draft, "-n", "stats")
        peak, loudness = (float(re.search(rf"{row} lev dB +(\S+)", stats)[1])
                          for row in ("Pk", "RMS"))
        gain = self.loudness - loudness
        if peak + gain > HIGHEST_MUSIC_PEAK:
            raise ValueError(f"would clip at loudness={self.loudness:g}")
        sox(draft, "-r", RATE, "-C", VORBIS_QUALITY, target, "gain", gain)


def sound_jobs(assets):
    """Music comes first because it takes longest."""
    recipes_in = cache(read_recipes)
    kinds = (("music/music.list", "music/{}.ogg", "loudness", Track),
             ("sounds/sounds.list", "sounds/{}.wav", "peak", Effect))
    jobs = []
    for list_name, output, level, kind in kinds:
        for entry in read_list(assets / list_name):
            source, options = entry.source_and_options((level, *CUT_OPTIONS))
            with entry.blamed():
                if level not in options:
                    raise ValueError(f"needs {level}=")
                product = kind(float(options[level]))
                if source.suffix == ".abc":
                    sources = score_sources(source)
                    perform = partial(render_score, source, Cut.from_options(options))
                elif entry.name in recipes_in(source):
                    sources = (source,)
                    perform = partial(render_recipe, recipes_in(source)[entry.name])
                else:
                    raise ValueError(f"has no recipe in {source.name}")
            jobs.append(Job(output.format(entry.name), sources, partial(_render, perform, product),
                            settings=" ".join(entry.words)))
    return jobs


def _render(perform, product, target):
    product.finish(perform(target.parent), target)
