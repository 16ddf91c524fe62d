"""Runs the asset build on a tiny assets folder."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "tools/assets"
sys.dont_write_bytecode = True
sys.path.insert(0, str(TOOLS))

from pictures import decode_png  # noqa: E402

DOTS = '/* XPM, "quoted" */ {"3 1 3 1", ". c None", "# c #ff8000", "- c #ffffff40", ".#-"};'
SQUARE = '<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="2" height="4"/></svg>'
LIST = "spr_dots dots.xpm size=1x1 frames=1-2,0*2  # a comment\nspr_square square.svg origin=centre\n"


class AssetBuild(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.assets, self.out = Path(scratch.name, "assets"), Path(scratch.name, "out")
        (self.assets / "sprites/group").mkdir(parents=True)
        self.write_sources()

    def write_sources(self):
        for name, text in {"dots.xpm": DOTS, "square.svg": SQUARE, "sprites.list": LIST}.items():
            self.write(name, text)

    def write(self, name, text):
        (self.assets / "sprites/group" / name).write_text(text)

    def build(self, command, status=0):
        result = subprocess.run([sys.executable, "-B", TOOLS / "build_assets.py", command,
                                 "--source", self.assets, "--out", self.out],
                                capture_output=True, text=True, check=False)
        self.assertEqual(result.returncode, status, result.stderr)
        return result.stderr

    def rewritten_by(self, command):
        def times():
            return {path.name: path.stat().st_mtime_ns for path in self.out.glob("*/*")}

        before = times()
        self.build(command)
        return {name for name, time in times().items() if before.get(name) != time}

    def test_pixel_art_keeps_its_colours_and_opacity(self):
        self.build("data")
        picture = decode_png((self.out / "sprites/spr_dots.png").read_bytes())
        self.assertEqual(picture.rows, [bytes.fromhex("00000000 ff8000ff ffffff40")])

    def test_data_follows_its_sources(self):
        self.build("data")
        self.write("dots.xpm", DOTS + "\n")
        self.assertEqual(self.rewritten_by("data"), {"spr_dots.png"})
        self.write("sprites.list", "spr_dots dots.xpm")
        self.assertEqual(self.rewritten_by("data"), set())
        self.assertFalse((self.out / "sprites/spr_square.png").exists())

    def test_only_a_new_name_touches_a_header(self):
        self.build("constants")
        self.assertIn("{1, 2, 0, 0}", (self.out / "assets/catalog.cpp").read_text())
        self.write("sprites.list", LIST.replace("origin=centre", "origin=1,3"))
        self.assertEqual(self.rewritten_by("constants"), {"catalog.cpp"})

    def test_a_broken_source_fails_every_time_and_is_named(self):
        for command, name, text in [
            ("data", "dots.xpm", DOTS.replace('".#-"', '".#"')),
            ("data", "dots.xpm", DOTS.replace('".#-"', '".#?"')),
            ("data", "square.svg", SQUARE.removesuffix("</svg>")),
            ("constants", "sprites.list", "spr_dots missing.xpm"),
            ("constants", "sprites.list", "spr_dots dots.xpm size=2x1"),
            ("constants", "sprites.list", "spr_dots dots.xpm frames=1"),
            ("constants", "sprites.list", "spr_dots dots.xpm mask=box:0,0,4,1"),
            ("constants", "sprites.list", "spr_dots dots.xpm orign=centre"),
            ("constants", "sprites.list", LIST + LIST),
        ]:
            with self.subTest(text):
                self.write_sources()
                self.write(name, text)
                for _ in range(2):
                    errors = self.build(command, status=1)
                    self.assertIn(name, errors)
                    self.assertNotIn("Traceback", errors)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
