"""Musical instruments: each takes a pitch and how long the note is held."""

import numpy as np

from dsp import decay, fade, harmonics, lowpass, mix, modes, noise, string, times, unit, vary
from foley import burst, thud

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}


def pitch_of(note):
    """The frequency of a note such as "A4", "F#3" or "Bb2"."""
    semitone = SEMITONES[note[0]] + ACCIDENTALS[note[1:-1]] + 12 * (int(note[-1]) - 4)
    return 440 * 2 ** ((semitone - SEMITONES["A"]) / 12)


def _vibrato(pitch, seconds, depth):
    t = times(seconds)
    return pitch * (1 + depth * np.minimum(t / 0.6, 1) * np.sin(2 * np.pi * vary(5) * t))


def guitar(pitch, seconds):
    return string(seconds + 2.4, pitch, 0.55)


def piano(pitch, seconds):
    ring = seconds + 2.6
    strings = (modes(ring, pitch * detune, (1, 2.002, 3.006, 4.014, 5.03), 0.45, 0.004) for detune in (0.9993, 1.0007))
    return unit(mix(*strings))


def music_box(pitch, seconds):
    return modes(seconds + 2.2, pitch, (1, 2, 4.07, 6.3), 0.25, 0.002)


def flute(pitch, seconds):
    seconds += 0.12
    tone = unit(harmonics(_vibrato(pitch, seconds, 0.005), 2.6, 4500)) + 0.05 * noise(seconds, pitch, 4 * pitch)
    return fade(tone * np.exp(-0.3 * times(seconds)), 0.07, 0.2)


def strings(pitch, seconds):
    seconds += 0.7
    section = sum(harmonics(_vibrato(pitch * detune, seconds, 0.002), 1.3, 2600) for detune in (0.997, 1, 1.0035))
    return fade(unit(lowpass(section, 1300)), min(0.8, seconds / 4), 0.8)


def bass(pitch, seconds):
    return string(seconds + 1.5, pitch, 0.15)


def spiccato(pitch, seconds):
    """Low strings played with a short, bouncing bow."""
    seconds += 0.3
    section = sum(harmonics(_vibrato(pitch * detune, seconds, 0), 1, 3000) for detune in (0.996, 1.004))
    return unit(lowpass(section, 1500) * decay(seconds, 0.012))


def war_drum():
    return unit(mix(thud(62, 0.6), 0.25 * burst(0.05, 300, 2000)))


def snare():
    return unit(mix(0.6 * thud(190, 0.12), burst(0.2, 900, 6000)))


def shaker():
    return burst(0.09, 4000, 9000, 0.012)
