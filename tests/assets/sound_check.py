#!/usr/bin/python3
"""Measures the built effects and music. Usage: sound_check.py DATA_DIR"""

import math
import statistics
import subprocess
import sys
import unittest
from array import array
from concurrent.futures import ThreadPoolExecutor
from itertools import accumulate
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.dont_write_bytecode = True
sys.path.insert(0, str(ROOT / "tools/assets"))
from lists import read_list

RATE = 44100
BEAT = 60 / 112
FIGHT = "mus_phase1_Grimcadence_V5"
LAST_TURN = "mus_phase1_final"
LAST_TURN_INTRO = 4.38
UNMASKED = "mus_phase2_Hard_Mode"
LOOPS = {"mus_The_Choice": 40, "mus_small_shock": 25, "mus_shop": 25, "snd_bird_noise": 8}
# Frames between two plays, at the worst.
RAPID = {"snd_text_voice_quib": 2, "snd_text_voice_typer": 2, "snd_text_voice_brenox": 2,
         "snd_hurt": 2, "snd_menu_switch": 2, "snd_pb_charge": 6, "snd_pb_release_0": 6}


class Recording:
    def __init__(self, path):
        self.path = path
        report = subprocess.run(["sox", path, "-n", "stats"], capture_output=True, text=True,
                                check=True).stderr
        rows = {line[:10].strip(): line[10:].split() for line in report.splitlines()}
        self.offset, self.peak, self.loudness, self.seconds = (
            float(rows[row][0]) for row in ("DC offset", "Pk lev dB", "RMS lev dB", "Length s"))

    def samples(self, *effects):
        """In mono, from -1 to 1, after the given SoX effects."""
        command = ["sox", self.path, "-t", "f32", "-c", "1", "-", *map(str, effects)]
        return array("f", subprocess.run(command, capture_output=True, check=True).stdout)

    def loudest_moment(self):
        """The level of the loudest 30 ms, in dB."""
        samples, window = self.samples(), RATE * 30 // 1000
        moments = (samples[at:at + window] for at in range(0, len(samples), window))
        return 20 * math.log10(max(map(rms, moments)))

    def onset_near(self, time):
        """The moment within 80 ms of the given one at which the treble's energy leaps most."""
        reach, window = 0.08, RATE // 100
        lead_in = 0.1  # Lets a note at the very start have silence before it.
        samples = self.samples("pad", lead_in, "trim", time + lead_in - reach, 2 * reach,
                               "highpass", 1000)
        energy = list(accumulate(sample * sample for sample in samples))
        leap = max(range(window, len(energy) - window),
                   key=lambda at: math.sqrt(energy[at + window] - energy[at]) -
                   2 * math.sqrt(energy[at] - energy[at - window]))
        return time - reach + leap / RATE


def rms(samples):
    return math.hypot(*samples) / math.sqrt(len(samples))


class SoundCheck(unittest.TestCase):
    data = None

    @classmethod
    def setUpClass(cls):
        cls.tracks = cls.measure("music", "ogg")
        cls.effects = cls.measure("sounds", "wav")
        cls.everything = cls.tracks | cls.effects

    @classmethod
    def measure(cls, folder, suffix):
        names = [entry.name for entry in read_list(ROOT / "assets" / folder / f"{folder}.list")]
        with ThreadPoolExecutor() as pool:
            paths = [cls.data / folder / f"{name}.{suffix}" for name in names]
            return dict(zip(names, pool.map(Recording, paths)))

    def test_nothing_is_silent_clipped_or_off_centre(self):
        for name, sound in self.everything.items():
            with self.subTest(name):
                self.assertGreater(sound.loudness, -40)
                self.assertLess(sound.peak, -0.5)
                self.assertLess(abs(sound.offset), 0.003)

    def test_no_two_effects_are_the_same(self):
        self.assertEqual(len({sound.path.read_bytes() for sound in self.effects.values()}),
                         len(self.effects))

    def test_tracks_last_as_long_as_their_scenes(self):
        self.assertAlmostEqual(self.tracks[FIGHT].seconds, 360 * BEAT, delta=0.01)
        for name, least in {LAST_TURN: 52, UNMASKED: 10, **LOOPS}.items():
            with self.subTest(name):
                self.assertGreaterEqual(self.everything[name].seconds, least)

    def test_blows_land_where_the_scenes_expect_them(self):
        blows = {
            FIGHT: [beat * BEAT for beat in (0, 4, 32, 64, 98, 224, 290, 338, 356)],
            LAST_TURN: [LAST_TURN_INTRO + beat * BEAT
                        for beat in (0, 4, 8, 12, 14, 16, 20, 24, 32, 48, 62, 64, 76)],
            UNMASKED: [2.38, 4.82, 7.18],
        }
        for name, times in blows.items():
            for time in times:
                with self.subTest(name, time=round(time, 2)):
                    self.assertAlmostEqual(self.tracks[name].onset_near(time), time, delta=0.01)

    def test_loops_have_no_click_and_no_gap_at_the_seam(self):
        for name in LOOPS:
            with self.subTest(name):
                sound = self.everything[name]
                end, start = sound.samples("trim", -0.02), sound.samples("trim", 0, 0.02)
                steepest = max(abs(b - a) for side in (end, start) for a, b in zip(side, side[1:]))
                self.assertLessEqual(abs(start[0] - end[-1]), 2 * steepest)
                self.assertGreater(rms(start[:RATE // 1000]), rms(end) / 4)

    def test_tracks_are_level_and_sit_under_the_effects(self):
        levels = [track.loudness for track in self.tracks.values()]
        self.assertLess(max(levels) - min(levels), 3)
        effect_levels = [sound.loudest_moment() for sound in self.effects.values()]
        self.assertLess(max(levels), statistics.median(effect_levels) - 3)

    def test_rapid_effects_pile_up_without_clipping(self):
        for name, frames in RAPID.items():
            with self.subTest(name):
                samples, period = self.effects[name].samples(), frames * RATE // 60
                pile = [sum(samples[phase::period]) for phase in range(period)]
                self.assertLess(max(map(abs, pile)), 0.5)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    SoundCheck.data = Path(sys.argv.pop())
    unittest.main()
