"""Keeps a folder of rendered files in step with their sources."""

import hashlib
import json
import os
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from lists import AssetError

RECORD_NAME = ".rendered.json"


@dataclass(frozen=True)
class Job:
    """How to make one file."""

    output: str  # Relative to the output folder.
    sources: tuple[Path, ...]  # Every file that it is made from. A failure names the first.
    render: Callable[[Path], None]  # Writes the given file, alone in a scratch folder.
    settings: str = ""  # Whatever else decides the result, such as a recipe.

    def fingerprint(self):
        stats = [(path.stat().st_mtime_ns, path.stat().st_size) for path in self.sources]
        return hashlib.sha1(repr((self.sources, stats, self.settings)).encode()).hexdigest()


def run_tool(*command, cwd=None):
    """Runs a program and returns all that it printed. Raises ValueError if it fails."""
    try:
        result = subprocess.run([str(word) for word in command], stdin=subprocess.DEVNULL,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                text=True, errors="replace", check=False, cwd=cwd)
    except FileNotFoundError:
        raise ValueError(f"{command[0]} is not installed (see packages.txt)") from None
    if result.returncode != 0:
        raise ValueError(f"{command[0]} failed: {result.stdout.strip()}")
    return result.stdout


def run_jobs(jobs, folder):
    """Renders what is out of date and removes what no job makes any more.

    Returns the outputs rendered. One broken source does not hold up the others: all faults are
    raised together at the end.
    """
    folder.mkdir(parents=True, exist_ok=True)
    jobs = {job.output: job for job in jobs}
    before = _read_record(folder)
    for output in before.keys() - jobs.keys():
        (folder / output).unlink(missing_ok=True)

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        running = {output: pool.submit(_update, job, folder, before.get(output))
                   for output, job in jobs.items()}
    after, faults = {}, []
    for output, future in running.items():
        try:
            after[output] = future.result()
        except AssetError as fault:
            after[output] = None
            faults.append(str(fault))

    if after != before:
        (folder / RECORD_NAME).write_text(json.dumps(after, indent=1))
    if faults:
        raise AssetError("\n".join(dict.fromkeys(faults)))
    return [output for output in after if after[output] != before.get(output)]


def _read_record(folder):
    """The fingerprint with which each output was last rendered."""
    try:
        return json.loads((folder / RECORD_NAME).read_text())
    except (OSError, ValueError):
        return {}


def _update(job, folder, last_fingerprint):
    target = folder / job.output
    try:
        fingerprint = job.fingerprint()
        if fingerprint != last_fingerprint or not target.exists():
            target.parent.mkdir(exist_ok=True)
            # An interrupted build must not leave half a file that passes for a whole one.
            with tempfile.TemporaryDirectory(dir=folder, prefix=".scratch-") as scratch:
                draft = Path(scratch) / target.name
                job.render(draft)
                draft.replace(target)
    except (ValueError, OSError) as fault:
        raise AssetError(f"{job.sources[0]}: {fault}") from None
    return fingerprint
