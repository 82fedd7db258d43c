"""The list of all sounds, which the recipe modules fill, and the mastering that matches their levels."""

from dataclasses import dataclass
from functools import partial
from typing import Callable

import numpy as np
from scipy.ndimage import uniform_filter1d

import dsp

# Levels: decibels below full scale over a sound's loudest fifth of a second.
LOUD, NORMAL, SOFT, FAINT = -14, -20, -25, -30
LOUDNESS_WINDOW = 0.2
PEAK_LIMIT = 0.8  # Leaves room for the encoder's overshoot.
INAUDIBLE = 1e-3  # Of the peak.


@dataclass
class Sound:
    name: str
    recipe: Callable
    level: float
    loops: bool

    def render(self):
        dsp.seed(self.name)
        samples = self.recipe()
        samples = samples - samples.mean(axis=0) if self.loops else _trim(dsp.highpass(samples, 30))
        gain = 10 ** (self.level / 20) / _loudness(samples)
        return _limit(samples * gain)


SOUNDS = []


def add(name, recipe, level=NORMAL, variants=1, loops=False):
    """Lists a sound. Variants are called `name_1`, `name_2`... and differ through the recipe's randomness."""
    names = [name] if variants == 1 else [f"{name}_{number + 1}" for number in range(variants)]
    SOUNDS.extend(Sound(each, recipe, level, loops) for each in names)


def sound(name, level=NORMAL, variants=1, loops=False):
    """`add` as a decorator."""
    def register(recipe):
        add(name, recipe, level, variants, loops)
        return recipe
    return register


def family(folder, recipe, table, level=NORMAL, variants=1):
    """Lists one sound for each row of `table`, which maps a name to the arguments of `recipe`."""
    for name, arguments in table.items():
        add(f"{folder}/{name}", partial(recipe, *arguments), level, variants)


def _trim(samples):
    magnitude = np.abs(samples).reshape(len(samples), -1).max(axis=1)
    last = np.flatnonzero(magnitude > INAUDIBLE * magnitude.max())[-1]
    return dsp.fade(samples[:last], 0.0005, 0.01)


def _loudness(samples):
    heard = dsp.highpass(samples, 100)  # The ear makes little of deep bass.
    power = (heard ** 2).reshape(len(heard), -1).mean(axis=1)
    return np.sqrt(uniform_filter1d(power, dsp.frames(LOUDNESS_WINDOW), mode="constant").max())


def _limit(samples):
    """Rounds off peaks; a sound so spiky that this would distort it is turned down first."""
    samples = samples * min(1, 1.5 * PEAK_LIMIT / np.abs(samples).max())
    return PEAK_LIMIT * np.tanh(samples / PEAK_LIMIT)
