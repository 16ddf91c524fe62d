#!/usr/bin/python3
"""Turns the sources in assets/ into what the game is built with. See assets/README.md."""

import argparse
import sys
from pathlib import Path

from constants import write_constants
from contact_sheets import contact_sheet_jobs
from fonts import font_jobs
from jobs import run_jobs
from lists import AssetError
from shaders import shader_jobs
from sound import sound_jobs
from sprites import sprite_jobs

# Each takes the assets folder and returns the jobs for one kind of asset.
DATA_JOBS = (sound_jobs, sprite_jobs, font_jobs, shader_jobs)


def build_data(assets, out):
    rendered = run_jobs([job for jobs in DATA_JOBS for job in jobs(assets)], out)
    if rendered:
        print(f"Rendered {len(rendered)} asset files")


def build_contact_sheets(assets, out):
    run_jobs(contact_sheet_jobs(assets), out)
    print(f"The contact sheets are in {out}")


COMMANDS = {"constants": write_constants, "data": build_data, "sheets": build_contact_sheets}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("command", choices=COMMANDS)
    parser.add_argument("--source", type=Path, required=True, help="the assets folder")
    parser.add_argument("--out", type=Path, required=True, help="the folder to write into")
    arguments = parser.parse_args()
    if not arguments.source.is_dir():
        parser.error(f"{arguments.source} is not a folder")
    try:
        COMMANDS[arguments.command](arguments.source.resolve(), arguments.out.resolve())
    except AssetError as fault:
        sys.exit(str(fault))


if __name__ == "__main__":
    main()
