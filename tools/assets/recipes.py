"""Synthesises an effect from its recipe: a few layers, each a wave under an envelope."""

from dataclasses import dataclass, field

from lists import read_list
from sox import RATE, mix, sox

OVERSAMPLING = 4  # SoX's squares and saws alias at the output rate.
HEADROOM = -20  # dB. Leaves the layers room to add up.
EDGE = 0.002  # Seconds. The shortest fade that does not click.
ROOM_TAIL = 2  # Seconds allowed for a reverb to die away.

# Each shape is a list of linear fades (in, out), given as shares of the layer's length. Three
# fades out, multiplied, come close to the decay of something struck.
SHAPES = {
    "ring": [(0, 1)] * 3,
    "fall": [(0, 1)],
    "hold": [(0, 0.1)],
    "arch": [(0.4, 0.6)],
    "swell": [(0.9, 0.1)],
}


@dataclass(frozen=True)
class Layer:
    start: float
    length: float
    level: float
    shape: str
    wave: tuple[str, ...]

    def render(self, target):
        envelope = []
        for rise, decay in SHAPES[self.shape]:
            attack = max(rise * self.length, EDGE)
            release = min(decay * self.length, self.length - attack)
            envelope += ["fade", "t", attack, self.length, release]
        # The high-pass centres lopsided waves, such as narrow pulses, on zero.
        sox("-r", RATE * OVERSAMPLING, "-c", 1, "-n", "-r", RATE, "-b", 24, target,
            "synth", self.length, *self.wave, "gain", HEADROOM, *envelope, "highpass", 20,
            "rate", RATE, "gain", "-n", self.level + HEADROOM, "pad", self.start)


@dataclass
class Recipe:
    layers: list[Layer] = field(default_factory=list)
    effects: tuple[str, ...] = ()  # Applied to the mix of the layers.


def read_recipes(path):
    """The recipes of a file, by the name of their sound."""
    recipes, recipe = {}, None
    for line in read_list(path):
        with line.blamed():
            if line.name.endswith(":"):
                recipe = recipes[line.name[:-1]] = Recipe()
            elif recipe is None:
                raise ValueError("stands before the first name")
            elif line.name == "all":
                recipe.effects = line.words
            else:
                recipe.layers.append(_layer(line.name, *line.words))
    return recipes


def _layer(*words):
    if len(words) < 5 or words[3] not in SHAPES:
        raise ValueError(f"a layer is: start, length, dB, {'|'.join(SHAPES)}, wave")
    return Layer(*map(float, words[:3]), words[3], words[4:])


def render_recipe(recipe, scratch):
    """Returns the file that it wrote in the scratch folder."""
    parts = [scratch / f"layer{number}.wav" for number in range(len(recipe.layers))]
    for layer, part in zip(recipe.layers, parts):
        layer.render(part)
    draft = scratch / "mix.wav"
    trim_silent_end = ("reverse", "silence", 1, "1s", "-78d", "fade", "t", EDGE, "reverse")
    mix(parts, draft, "pad", 0, ROOM_TAIL, *recipe.effects, *trim_silent_end)
    return draft
