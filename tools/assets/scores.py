"""Performs an ABC score: abc2midi writes it out, FluidSynth plays it and SoX cuts it to length."""

import re
from dataclasses import dataclass
from pathlib import Path

from jobs import run_tool
from sox import RATE, mix, sox

SOUNDFONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
SYNTH_SETTINGS = (
    "synth.default-soundfont=",
    "synth.dynamic-sample-loading=1",  # Unpacks only the instruments in use.
    # A stone hall. Each voice sets its own share of it with controller 91.
    "synth.reverb.room-size=0.72",
    "synth.reverb.damp=0.35",
    "synth.reverb.width=0.9",
    "synth.reverb.level=0.7",
)
CLOSING_FADE = 0.5  # Seconds.


@dataclass(frozen=True)
class Cut:
    """What is kept of a performance."""

    beats: float
    delay: float  # Seconds of silence before the first note.
    loop: bool

    @staticmethod
    def from_options(options):
        if "beats" not in options:
            raise ValueError("needs beats=")
        return Cut(float(options["beats"]), float(options.get("delay", 0)),
                   options.get("loop") == "yes")


def score_sources(score):
    """The score and the files that it includes."""
    included = re.findall(r"^%%abc-include (\S+)", score.read_text(encoding="utf-8"), re.MULTILINE)
    return (score, *(score.parent / name for name in included))


def render_score(score, cut, scratch):
    """Returns the file that it wrote in the scratch folder."""
    performance = _perform(score, scratch)
    end = f"{round(cut.beats * 60 / _tempo(score) * RATE)}s"
    draft = scratch / "cut.wav"
    if cut.loop:
        # What rings on past the last bar is heard over the first.
        tail = scratch / "tail.wav"
        sox(performance, tail, "trim", end)
        mix([performance, tail], draft, "trim", 0, end)
    else:
        sox(performance, draft, "fade", "h", 0, end, CLOSING_FADE, "pad", cut.delay)
    return draft


def _tempo(score):
    if found := re.search(r"^Q:1/4=(\d+)", score.read_text(encoding="utf-8"), re.MULTILINE):
        return int(found[1])
    raise ValueError("has no tempo of the form Q:1/4=N")


def _perform(score, scratch):
    # Both tools report success whatever went wrong: a short bar, half a tune, no instruments.
    if re.search(r"\n\s*\n", score.read_text(encoding="utf-8").strip()):
        raise ValueError("an empty line would end the tune there: put a % on it")
    midi, performance = scratch / "score.mid", scratch / "performance.wav"
    report = run_tool("abc2midi", score.name, "-o", midi, cwd=score.parent)
    if faults := re.findall(r"^(?:Error|Warning).*", report, re.MULTILINE):
        raise ValueError("\n".join(faults))
    if not SOUNDFONT.exists():
        raise ValueError(f"{SOUNDFONT} is not installed (see packages.txt)")
    settings = [word for setting in SYNTH_SETTINGS for word in ("-o", setting)]
    run_tool("fluidsynth", "-niq", "-r", RATE, "-g", 0.2, "-O", "s24", *settings,
             "-F", performance, SOUNDFONT, midi)
    return performance
