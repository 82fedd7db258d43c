"""People, animals and monsters: a buzzing, breathy source through the resonances of a throat."""

from dataclasses import dataclass

import numpy as np

from catalogue import FAINT, NORMAL, SOFT, add, sound
from dsp import (at, contour, harmonics, mix, noise, phase, resonate, reverb, rms, saturate, scatter, sine, swell,
                 uniform, unit, vary, wander, wrap)
from foley import repeat, rustle, tremble, wood

# The first three resonances of a grown man's vowels; "n" is a closed mouth.
VOWELS = {
    "a": (750, 1200, 2550),
    "e": (530, 1800, 2500),
    "i": (310, 2200, 2950),
    "o": (500, 850, 2450),
    "u": (330, 800, 2300),
    "^": (620, 1180, 2400),
    "n": (250, 1000, 2200),
}
FORMANT_GAINS = (1, 0.7, 0.35)


@dataclass
class Throat:
    pitch: float
    size: float = 1  # Relative to a man's; a larger one resonates lower.
    breath: float = 0.2
    growl: float = 0.1

    def say(self, vowels, seconds, *melody, peak=0.2):
        """Glides through `vowels`, and through `melody` as factors of the pitch."""
        seconds = vary(seconds, 0.12)
        pitch = vary(self.pitch) * contour(seconds, *melody) * (1 + (0.03 + 0.12 * self.growl) * wander(seconds, 35))
        # A strained throat also beats at half its pitch, and unevenly.
        strain = 1 + self.growl * (0.7 * np.sin(phase(pitch) / 2) + 1.5 * wander(seconds, 70))
        buzz = harmonics(pitch, 0.9)
        air = noise(seconds, 300, 5000)
        source = ((1 - self.breath) * buzz / rms(buzz) + self.breath * air / rms(air)) * strain
        size = vary(self.size, 0.04)
        voice = sum(gain * resonate(source, [VOWELS[vowel][index] / size for vowel in vowels], 7)
                    for index, gain in enumerate(FORMANT_GAINS))
        return saturate(unit(voice) * swell(seconds, peak) ** 0.6, 1 + 2 * self.growl)


MAN = Throat(135, breath=0.3, growl=0.25)
BANDIT = Throat(108, 1.08, 0.3, 0.4)
WHISPER = Throat(120, breath=1, growl=0)

for stem, person in (("body/", MAN), ("monsters/bandit_", BANDIT)):
    add(stem + "hurt", lambda who=person: who.say("^a^n", 0.28, 1.2, 1.35, 1, 0.75, peak=0.12), variants=3)
    add(stem + "death", lambda who=person: mix(who.say("aa^on", 1, 1.4, 1.5, 1.1, 0.8, 0.55, peak=0.1),
                                               at(0.75, 0.2 * WHISPER.say("^u", 0.7, 1))))
    add(stem + "effort", lambda who=person: who.say("^^n", 0.18, 1.1, 1.15, 0.85), SOFT, variants=2)


@sound("body/breathing", FAINT + 2, loops=True)
def breathing():
    def breath():
        return mix(0.55 * WHISPER.say("ei", 0.45, 1, peak=0.7), at(0.52, WHISPER.say("a^", 0.55, 1, peak=0.2)))
    return wrap(repeat(3, 1.2, breath), 3.6)


def creature(stem, throat, vowels):
    """The four cries of something that fights."""
    def cry(seconds, *melody, peak=0.15):
        return lambda: reverb(throat.say(vowels, seconds, *melody, peak=peak), 0.6, 0.16)
    add(f"{stem}_roar", cry(1.3, 0.8, 1.1, 1.15, 1, 0.7, peak=0.35), NORMAL + 1, variants=2)
    add(f"{stem}_attack", cry(0.45, 1.1, 1.5, 1.2, 0.9), NORMAL + 1, variants=2)
    add(f"{stem}_hurt", cry(0.28, 1.6, 1.8, 1.1), variants=2)
    add(f"{stem}_death", cry(1.2, 1.6, 1.4, 1, 0.7, 0.45, peak=0.1))


creature("monsters/mutant", Throat(78, 1.3, 0.35, 0.9), "oaa^u")
creature("monsters/goblin", Throat(290, 0.72, 0.3, 0.6), "iea^e")
creature("monsters/skeleton", Throat(60, 0.9, 0.8, 0.8), "eaai")
creature("animals/bear", Throat(62, 1.7, 0.3, 0.8), "uoaou")
add("monsters/bones", lambda: scatter(0.45, 18, lambda: wood(uniform(600, 1500), 0.06), 1.4), SOFT + 2, variants=2)

WOLF = Throat(390, 0.85, 0.06, 0.02)
DOG = Throat(300, 0.85, 0.3, 0.5)
BOAR = Throat(70, 1.1, 0.35, 0.9)
HEN = Throat(420, 0.55, 0.15, 0.35)
HORSE = Throat(620, 0.75, 0.2, 0.35)

add("animals/wolf_howl",
    lambda: reverb(WOLF.say("uoouu", 2.2, 0.7, 1.1, 1.2, 1.18, 1.1, 0.8, peak=0.4), 1.5, 0.4), NORMAL - 2)
add("animals/wolf_growl", lambda: tremble(Throat(75, 1, 0.3, 0.8).say("o^o", 1, 0.9, 1.1, 1), 26, 0.6), NORMAL - 2)
add("animals/bark", lambda: reverb(repeat(2, 0.27, lambda: DOG.say("oau", 0.15, 1, 1.5, 0.8)), 0.5, 0.2), variants=2)
add("animals/yelp", lambda: WOLF.say("iau", 0.28, 2, 2.8, 1.9, 1.4), NORMAL - 2)
add("animals/boar_grunt", lambda: repeat(3, 0.22, lambda: BOAR.say("non", 0.16, 1, 1.3, 0.8)), NORMAL - 2, variants=2)
add("animals/boar_squeal", lambda: Throat(750, 0.7, 0.25, 0.6).say("eiie", 0.55, 0.8, 1.4, 1.3, 0.8))
add("animals/deer",
    lambda: tremble(Throat(330, 0.8, 0.15, 0.2).say("nee^", 0.55, 1, 1.15, 1.1, 0.8), 13, 0.4), NORMAL - 2)
add("animals/cow", lambda: Throat(112, 1.25, 0.08).say("nnuoou", 1.3, 0.8, 1, 1.2, 1.15, 0.85, peak=0.55), NORMAL - 2)
add("animals/horse", lambda: tremble(HORSE.say("iee^o", 1.2, 1.2, 1.8, 1.4, 1, 0.7, 0.45), 11, 0.75), NORMAL - 2)
add("animals/chicken", lambda: mix(0.6 * repeat(3, 0.17, lambda: HEN.say("o^", 0.07, 1, 0.8)),
                                   at(0.55, HEN.say("^aa^", 0.3, 1.1, 1.7, 1.6, 1.3))), SOFT + 2)
add("animals/squeak", lambda: repeat(2, 0.13, lambda: sine(0.09, 2000, 3100, 2300) * swell(0.09)), SOFT)
add("animals/wings", lambda: repeat(7, 0.1, lambda: rustle(0.09, 250, 2400)), SOFT)


@sound("animals/bird", SOFT - 2, variants=3)
def birdsong():
    pitch = uniform(2300, 3800)
    bends = [uniform(0.75, 1.3) for _ in range(3)]
    seconds = uniform(0.06, 0.14)

    def chirp():
        return sine(seconds, *(vary(pitch * bend, 0.03) for bend in bends)) * swell(seconds, 0.3)
    count = int(uniform(2, 7))
    flourish = sine(0.2, pitch, 1.35 * pitch, 0.9 * pitch) * swell(0.2)
    return mix(repeat(count, 1.5 * seconds, chirp), at((count + 0.4) * 1.5 * seconds, 0.6 * flourish))
