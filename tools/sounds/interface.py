"""Buttons, panels and jingles."""

from catalogue import FAINT, NORMAL, SOFT, add, family, sound
from dsp import at, mix, modes, reverb, scatter, uniform
from foley import burst, chime, click, metal, rustle, thud, whoosh, wood
from instruments import pitch_of


def jingle(notes, interval, ring):
    tones = (at(index * interval, chime(pitch_of(note), ring)) for index, note in enumerate(notes.split()))
    return reverb(mix(*tones), 0.8, 0.2)


family("ui", jingle, {
    "confirm": ("E5 A5", 0.07, 0.35),
    "cancel": ("D5 A4", 0.07, 0.3),
    "warning": ("Eb4 Eb4 C4", 0.12, 0.4),
    "notice": ("A5", 0, 0.7),
    "reward": ("G4 C5 E5 G5", 0.08, 0.9),
    "level_up": ("C5 E5 G5 C6 G5 C6 E6", 0.09, 1.2),
    "game_over": ("A4 F4 E4 D4 A3", 0.32, 1.8),
}, NORMAL - 2)

add("ui/click", lambda: mix(modes(0.07, 820, (1, 2.3, 3.9), 0.45), 0.25 * burst(0.012, 1500, 6000)), SOFT - 2)
add("ui/slot", lambda: wood(1100, 0.05), FAINT)
add("ui/switch", lambda: mix(0.6 * click(1900), at(0.055, click(1400))), SOFT)
add("ui/panel_open", lambda: mix(0.5 * whoosh(0.2, 1300), at(0.12, wood(520, 0.1))), SOFT)
add("ui/panel_close", lambda: mix(0.5 * whoosh(0.16, 900), at(0.09, wood(360, 0.1))), SOFT)
add("ui/page", lambda: mix(rustle(0.28, 1500, 8000, 0.7), at(0.24, 0.5 * burst(0.06, 500, 3000))), SOFT - 2)
add("ui/pickup", lambda: mix(0.5 * rustle(0.14), at(0.06, 0.7 * chime(660, 0.1)), at(0.11, chime(990, 0.14))), SOFT)
add("ui/equip", lambda: mix(0.6 * rustle(0.25, 500, 3500), at(0.16, 0.6 * thud(150, 0.1)), at(0.19, click(2000))), SOFT)


@sound("ui/coins", SOFT)
def coins():
    return scatter(0.3, 8, lambda: metal(uniform(2600, 4200), 0.3), bunching=1.3)
