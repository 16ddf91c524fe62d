"""Reads the asset lists: one asset a line, its name first."""

import re
from contextlib import contextmanager
from dataclasses import dataclass
from pathlib import Path


class AssetError(Exception):
    """A fault in an asset's source. The message names the file."""


@dataclass(frozen=True)
class Entry:
    """One line of a list."""

    path: Path
    line: int
    name: str
    words: tuple[str, ...]  # Everything after the name.

    def error(self, message):
        return AssetError(f"{self.path}:{self.line}: {self.name}: {message}")

    @contextmanager
    def blamed(self):
        """Reports a bad value met inside the block as a fault of this line."""
        try:
            yield
        except (ValueError, OSError) as fault:
            raise self.error(fault) from None

    def source_and_options(self, known):
        """Reads `SOURCE key=value ...`. A relative source lies beside the list."""
        if not self.words:
            raise self.error("names no source file")
        options = {}
        for word in self.words[1:]:
            key, _, value = word.partition("=")
            if key not in known or not value:
                raise self.error(f"'{word}' is not one of {'=, '.join(known)}=")
            options[key] = value
        return self.path.parent / self.words[0], options


def read_list(path):
    """The entries of a list; none if there is no such file."""
    if not path.exists():
        return []
    entries = []
    for number, text in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        # A comment starts a word, which leaves room for note names such as C#4.
        words = re.sub(r"(^|\s)#.*", "", text).split()
        if words:
            entries.append(Entry(path, number, words[0], tuple(words[1:])))
    return entries


def check_names(entries):
    """Each name becomes a C++ constant, so it must be an identifier and the only one of its kind."""
    seen = {}
    for entry in entries:
        if not re.fullmatch(r"[a-z]\w*", entry.name, re.ASCII):
            raise entry.error("is not a valid name")
        first = seen.setdefault(entry.name, entry)
        if first is not entry:
            raise entry.error(f"is already listed at {first.path}:{first.line}")
