#!/usr/bin/python3
"""Synthesises the game's sounds into content/sounds/. Needs python3-numpy, python3-scipy and python3-soundfile."""

import argparse
import importlib
import io
from pathlib import Path

import numpy as np
import soundfile

import catalogue
import dsp

OUTPUT = Path(__file__).resolve().parents[2] / "content" / "sounds"
RECIPE_MODULES = ("interface", "movement", "survival", "combat", "voices", "ambience", "music")


def encode(samples):
    file = io.BytesIO()
    channels = 1 if samples.ndim == 1 else 2
    with soundfile.SoundFile(file, "w", dsp.RATE, channels, format="OGG", subtype="VORBIS") as stream:
        for start in range(0, len(samples), dsp.RATE):  # The encoder overruns its stack on very long writes.
            stream.write(samples[start:start + dsp.RATE])
    return file.getvalue()


def write_if_changed(path, encoded):
    """Each encoding gets a random serial number, so files are compared by what they sound like."""
    if path.exists() and np.array_equal(soundfile.read(path)[0], soundfile.read(io.BytesIO(encoded))[0]):
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(encoded)
    print("wrote", path.relative_to(OUTPUT))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("prefix", nargs="?", default="", help="only sounds whose name starts so, such as guns/")
    prefix = parser.parse_args().prefix
    for module in RECIPE_MODULES:
        importlib.import_module(module)
    chosen = [sound for sound in catalogue.SOUNDS if sound.name.startswith(prefix)]
    if not chosen:
        parser.error(f"no sound's name starts with {prefix}")
    for sound in chosen:
        write_if_changed(OUTPUT / f"{sound.name}.ogg", encode(sound.render()))


if __name__ == "__main__":
    main()
