"""Signal building blocks. A signal is a numpy array of samples; times are seconds and frequencies hertz."""

import zlib

import numpy as np
from scipy import signal as filters

RATE = 32000
SILENCE_DECAY = 6.9  # The exponent at which a decay has fallen by 60 dB.

_random = np.random.RandomState()  # This generator's stream is fixed across numpy versions.


def seed(name):
    """Makes all further randomness depend on `name` alone, so that editing one sound leaves the others as they are."""
    _random.seed(zlib.crc32(name.encode()))


def uniform(low, high):
    return _random.uniform(low, high)


def vary(value, share=0.08):
    return value * uniform(1 - share, 1 + share)


def frames(seconds):
    return int(round(seconds * RATE))


def times(seconds):
    return np.arange(frames(seconds)) / RATE


def rms(x):
    return np.sqrt(np.mean(x ** 2))


def unit(x):
    """Scales to a peak of 1, so that layers can be balanced by plain factors."""
    return x / np.abs(x).max()


# Envelopes


def contour(seconds, *points):
    """A line through evenly spaced points."""
    return np.interp(np.linspace(0, 1, frames(seconds)), np.linspace(0, 1, len(points)), points)


def decay(seconds, attack=0.001):
    """Rises over `attack`, then dies away exponentially."""
    t = times(seconds)
    return np.minimum(t / attack, 1) * np.exp(-SILENCE_DECAY * t / seconds) * np.minimum(10 * (1 - t / seconds), 1)


def swell(seconds, peak=0.5):
    """A smooth hump whose top lies at the share `peak` of its length."""
    return np.sin(np.interp(times(seconds), [0, peak * seconds, seconds], [0, np.pi / 2, np.pi])) ** 2


def fade(x, rise, fall):
    t = np.arange(len(x)) / RATE
    gain = np.minimum(t / rise, 1) * np.minimum(t[::-1] / fall, 1)
    return (x.T * gain).T


# Sources


def white(seconds):
    return _random.standard_normal(frames(seconds))


def noise(seconds, low, high):
    """Noise in a band. It is shaped as a spectrum, so its end joins its start."""
    count = frames(seconds)
    hertz = np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1e-3)
    response = 1 / np.sqrt((1 + (low / hertz) ** 4) * (1 + (hertz / high) ** 4))
    return unit(np.fft.irfft(np.fft.rfft(white(seconds)) * response, count))


def wander(seconds, rate):
    """A smooth random drift within -1..1 that changes about `rate` times a second and loops."""
    return noise(seconds, rate / 4, rate)


def phase(pitch):
    return 2 * np.pi * np.cumsum(pitch) / RATE


def sine(seconds, *pitches):
    return np.sin(phase(contour(seconds, *pitches)))


def harmonics(pitch, tilt=1.0, top=6000):
    """A buzz that follows the signal `pitch`, free of aliasing; harmonic n has the strength 1 / n^tilt."""
    angle = phase(pitch)
    return sum(np.sin(n * angle) / n ** tilt for n in range(1, int(top / pitch.max()) + 1))


def modes(seconds, pitch, ratios, damping=0.6, attack=0.0005):
    """A struck body: partials at `ratios` of `pitch`, each weaker and shorter than the last by `damping`."""
    partials = []
    for index, ratio in enumerate(ratios):
        life = seconds * damping ** (index / 2)
        if pitch * ratio < 0.45 * RATE:
            partials.append(damping ** index * sine(life, pitch * ratio) * decay(life, attack))
    return unit(mix(*partials))


def string(seconds, pitch, brightness=0.5):
    """A string plucked a fifth of the way along, whose upper partials die first."""
    t = times(seconds)
    tone = sum(np.sin(np.pi * n * 0.21) / n ** (2.2 - brightness) * np.sin(2 * np.pi * n * pitch * t)
               * np.exp(-t * (n - 1) * (1.6 - brightness)) for n in range(1, min(int(7000 / pitch), 24) + 1))
    return unit(tone * decay(seconds, 0.003))


# Filters


def lowpass(x, cutoff):
    return filters.sosfilt(filters.butter(2, cutoff, "low", fs=RATE, output="sos"), x, axis=0)


def highpass(x, cutoff):
    return filters.sosfilt(filters.butter(2, cutoff, "high", fs=RATE, output="sos"), x, axis=0)


def resonate(x, centres, q):
    """A band-pass filter whose centre glides through `centres` over the length of `x`."""
    centre = contour(len(x) / RATE, *centres)
    gains = np.tan(np.pi * centre / RATE).tolist()
    out = []
    band_state = low_state = 0.0
    for sample, gain in zip(x.tolist(), gains):
        band = (band_state + gain * (sample - low_state)) / (1 + gain * (gain + 1 / q))
        band_state = 2 * band - band_state
        low_state += 2 * gain * band
        out.append(band / q)
    return np.array(out)


def saturate(x, drive):
    return unit(np.tanh(unit(x) * drive))


def reverb(x, seconds, wet, brightness=4000):
    """Adds a diffuse tail in which the highs die first."""
    room = mix(noise(seconds, 80, brightness / 3) * decay(seconds, 0.012),
               0.7 * noise(seconds / 2, brightness / 3, brightness) * decay(seconds / 2, 0.008))
    room /= np.sqrt(np.sum(room ** 2))
    return mix(x, at(0.012, wet * filters.fftconvolve(x, room)))


# Arranging


def at(seconds, x):
    return np.concatenate([np.zeros(frames(seconds)), x])


def mix(*layers):
    out = np.zeros(max(len(layer) for layer in layers))
    for layer in layers:
        out[:len(layer)] += layer
    return out


def scatter(seconds, count, make, bunching=1.0):
    """`count` results of `make` at random times. With `bunching` above 1 they crowd the start and then weaken."""
    out = np.zeros(frames(seconds))
    for _ in range(count):
        share = uniform(0, 1) ** bunching
        grain = make() * uniform(0.25, 1) * (1 - 0.85 * share if bunching > 1 else 1)
        start = frames(share * seconds)
        if start + len(grain) > len(out):
            out = mix(out, np.zeros(start + len(grain)))
        out[start:start + len(grain)] += grain
    return unit(out)


def wrap(x, seconds):
    """Folds whatever rings on past `seconds` back over the start, which makes a seamless loop."""
    count = frames(seconds)
    return np.pad(x, (0, -len(x) % count)).reshape(-1, count).sum(axis=0)


def stereo(left, right):
    return np.stack([left, right], axis=1)
