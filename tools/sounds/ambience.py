"""Loops of weather and places. Stereo ones fill a scene; mono ones belong to a spot in it."""

from catalogue import FAINT, NORMAL, SOFT, add, sound
from dsp import at, mix, noise, reverb, scatter, sine, stereo, swell, uniform, vary, wander, wrap
from combat import rumble
from foley import bubble, burst, creak, crunch, repeat
from voices import birdsong


def loop(name, channel, seconds, level, wide=False):
    """Lists a loop made by `channel(seconds)`; a wide one has a separate take for each ear."""
    def take():
        return wrap(channel(seconds), seconds)
    add(f"ambience/{name}", (lambda: stereo(take(), take())) if wide else take, level, loops=True)


def wind(seconds):
    gusts = 0.6 + 0.4 * wander(seconds, 0.3)
    return noise(seconds, 60, 380) * gusts + 0.35 * noise(seconds, 400, 1000) * gusts ** 3


def leaves(seconds):
    return noise(seconds, 1500, 4500) * (0.6 + 0.4 * wander(seconds, 0.4)) ** 2


def rain(seconds):
    drops = scatter(seconds, int(110 * seconds), lambda: burst(0.012, 1200, uniform(2500, 8000)))
    drips = scatter(seconds, int(5 * seconds), lambda: bubble(1200, 3000))
    return mix(0.6 * noise(seconds, 600, 5000), 0.35 * noise(seconds, 90, 600), 0.6 * drops, 0.1 * drips)


def day(seconds):
    return mix(0.5 * wind(seconds), 0.07 * leaves(seconds), 0.2 * reverb(scatter(seconds, 4, birdsong), 1.2, 0.6, 7000))


def cricket(seconds):
    pitch = uniform(3700, 4700)
    chirp = mix(*(at(0.032 * pulse, sine(0.026, pitch) * swell(0.026)) for pulse in range(3)))
    count = int(seconds / uniform(0.4, 0.75))
    return repeat(count, seconds / count, lambda: chirp)


def night(seconds):
    crickets = mix(cricket(seconds), 0.5 * cricket(seconds), 0.3 * cricket(seconds))
    return mix(0.4 * wind(seconds), 0.07 * reverb(crickets, 0.6, 0.6, 8000))


def ruins(seconds):
    groans = scatter(seconds, 2, lambda: creak(1.4, vary(330, 0.3), 30, 70, 45))
    return mix(wind(seconds), 0.25 * noise(seconds, 40, 110), 0.1 * reverb(groans, 2, 1.2))


def fire(seconds):
    flames = noise(seconds, 50, 420) * (0.7 + 0.3 * wander(seconds, 6))
    ticks = scatter(seconds, int(22 * seconds), lambda: burst(uniform(0.004, 0.014), 1200, 8000))
    pops = scatter(seconds, int(2 * seconds), lambda: crunch(0.04, 700, 3500, 4))
    return mix(0.5 * flames, 0.03 * noise(seconds, 1500, 6000), 0.35 * ticks, 0.8 * pops)


def water(seconds):
    lapping = noise(seconds, 250, 1700) * (0.55 + 0.45 * wander(seconds, 0.9))
    return mix(0.6 * lapping, 0.6 * scatter(seconds, int(45 * seconds), lambda: bubble(450, 2400)))


def boiling(seconds):
    return mix(0.25 * noise(seconds, 90, 600), scatter(seconds, int(26 * seconds), lambda: bubble(170, 650)))


loop("wind", wind, 12, FAINT, wide=True)
loop("rain", rain, 8, SOFT - 2, wide=True)
loop("day", day, 20, FAINT, wide=True)
loop("night", night, 12, FAINT - 3, wide=True)
loop("ruins", ruins, 16, FAINT, wide=True)
loop("fire", fire, 7, SOFT)
loop("water", water, 6, SOFT - 2)
loop("boiling", boiling, 4, SOFT - 2)


@sound("ambience/thunder", NORMAL)
def thunder():
    return reverb(mix(0.4 * crunch(0.5, 250, 1500, 70), rumble(5, 240), at(0.9, 0.6 * rumble(4, 150))), 2.5, 0.7, 1500)


@sound("ambience/alarm", NORMAL - 2)
def alarm():
    pitches = (330, 560, 620, 420, 600, 620, 480, 300)
    siren = sum(sine(2.6, *(harmonic * pitch for pitch in pitches)) / harmonic ** 1.5 for harmonic in (1, 2, 3))
    return reverb(siren * swell(2.6, 0.25) ** 0.5, 1.2, 0.4)
