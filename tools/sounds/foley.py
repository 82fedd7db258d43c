"""The small physical events that effects are assembled from. Each has a peak of about 1 and differs at every call."""

import numpy as np

from dsp import (RATE, at, contour, decay, mix, modes, noise, phase, resonate, scatter, sine, swell, times, uniform,
                 unit, vary, wander, white)


def burst(seconds, low, high, attack=0.001):
    return unit(noise(seconds, low, high) * decay(seconds, attack))


def thud(pitch=90, seconds=0.18):
    """A dull blow whose pitch sags."""
    pitch = vary(pitch)
    body = sine(seconds, 1.7 * pitch, pitch, 0.85 * pitch, 0.75 * pitch, 0.7 * pitch) * decay(seconds, 0.002)
    return unit(body + 0.7 * burst(seconds, pitch, 5 * pitch, 0.002))


def wood(pitch=300, seconds=0.16):
    pitch = vary(pitch)
    ratios = [vary(ratio, 0.05) for ratio in (1, 1.6, 2.4, 3.7, 5.3)]
    return unit(mix(modes(seconds, pitch, ratios, 0.75), 0.8 * burst(seconds / 2, pitch, 9 * pitch)))


def metal(pitch=900, seconds=0.5):
    ratios = [vary(ratio, 0.04) for ratio in (1, 1.51, 2.32, 2.76, 3.9, 5.4, 6.8)]
    return unit(mix(modes(seconds, vary(pitch), ratios, 0.82), 0.7 * burst(0.025, 1500, 10000)))


def stone(pitch=1100):
    return unit(mix(burst(0.07, pitch / 2, 5 * pitch), 0.6 * modes(0.06, vary(pitch, 0.2), (1, 1.37, 2.1, 2.9), 0.8)))


def click(pitch=2400):
    """A small steel part snapping home."""
    return unit(mix(metal(pitch, 0.05), 0.8 * burst(0.03, pitch / 4, 2 * pitch)))


def clack(pitch=1100):
    """A heavy steel part: it hits, then its catch drops."""
    return unit(mix(click(pitch), 0.5 * thud(pitch / 5, 0.07), at(vary(0.022), 0.7 * click(1.7 * pitch))))


def crunch(seconds, low, high, grains=60):
    def grain():
        centre = uniform(low, high)
        return burst(uniform(0.005, 0.02), centre / 1.5, centre * 1.5)
    return scatter(seconds, grains, grain, bunching=1.7)


def rustle(seconds, low=900, high=5000, peak=0.35):
    """Cloth, leaves or paper."""
    return unit(noise(seconds, low, high) * (0.25 + np.abs(wander(seconds, 45))) * swell(seconds, peak))


def scrape(seconds, *centres):
    return unit(resonate(white(seconds), centres, 4) * (1 + 0.8 * wander(seconds, 150)) * swell(seconds, 0.65))


def whoosh(seconds, pitch):
    pitch = vary(pitch, 0.15)
    air = resonate(noise(seconds, 100, 4 * pitch), (0.4 * pitch, pitch, 0.6 * pitch, 0.35 * pitch), 2.5)
    return unit(air * swell(seconds, 0.4) ** 2)


def bubble(low=400, high=1600):
    """A bubble rings higher as it nears the surface."""
    pitch = uniform(low, high)
    seconds = 0.02 + 40 / pitch
    return sine(seconds, pitch, 1.9 * pitch) * decay(seconds, 0.002)


def splash(seconds):
    spray = burst(seconds, 600, 5500, 0.02) * (1 + 0.6 * wander(seconds, 30))
    return unit(mix(spray, 0.4 * burst(seconds / 2, 120, 600, 0.01),
                    0.5 * scatter(seconds, int(60 * seconds), bubble, 1.5)))


def creak(seconds, pitch, *slip_rates):
    """Wood or a hinge sticking and slipping."""
    rate = contour(seconds, *slip_rates) * (1 + 0.2 * wander(seconds, 14))
    slips = np.diff(np.floor(phase(rate) / (2 * np.pi)), prepend=0)
    body = sum(resonate(slips, (pitch * ratio, 1.1 * pitch * ratio), 14) for ratio in (1, 1.9, 3.1))
    return unit(body * swell(seconds, 0.4))


def flesh(weight=1.0):
    return unit(mix(thud(120 / weight, 0.18 * weight), 0.7 * burst(0.06, 600, 3000),
                    0.3 * crunch(0.1 * weight, 500, 2000, 14)))


def chime(pitch, seconds=0.6):
    return modes(seconds, pitch, (1, 2, 3.01, 4.2), 0.35, attack=0.003)


def repeat(count, interval, make):
    """`count` results of `make` in a slightly uneven rhythm."""
    return mix(*(at((index + uniform(0, 0.12)) * interval, vary(0.85, 0.17) * make()) for index in range(count)))


def tremble(x, rate, depth):
    return x * (1 - depth * (0.5 + 0.5 * np.sin(2 * np.pi * rate * times(len(x) / RATE))))
