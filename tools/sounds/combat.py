"""Guns, bows, blades, impacts and explosions."""

from dataclasses import dataclass
from functools import partial

from catalogue import FAINT, LOUD, NORMAL, SOFT, add, family, sound
from dsp import (at, decay, lowpass, mix, noise, reverb, saturate, scatter, sine, string, swell, uniform, vary, wander)
from foley import (burst, clack, click, creak, crunch, flesh, metal, repeat, rustle, scrape, splash, stone, thud,
                   whoosh, wood)


@dataclass
class Gun:
    boom: float  # Pitch of the blast's body.
    crack: float  # Top of the muzzle crack's band.
    seconds: float  # Length of the blast.
    echo: float  # Seconds that the land answers.


GUNS = {
    "pistol": Gun(150, 7000, 0.2, 1.0),
    "revolver": Gun(105, 6000, 0.34, 1.5),
    "smg": Gun(175, 6500, 0.14, 0.9),
    "rifle": Gun(120, 9500, 0.22, 1.5),
    "shotgun": Gun(72, 4200, 0.45, 1.7),
    "sniper": Gun(80, 11000, 0.5, 2.4),
}


def shot(gun):
    blast = mix(burst(0.05, 1200, vary(gun.crack), 0.0002), burst(gun.seconds, 1.5 * gun.boom, gun.crack / 3),
                0.8 * thud(gun.boom, gun.seconds))
    return reverb(mix(saturate(blast, 4), at(0.05, 0.15 * clack(1400))), gun.echo / 2, 0.3)


def rumble(seconds, top):
    return noise(seconds, 45, top) * decay(seconds, 0.04) * (1 + 0.7 * wander(seconds, 9))


def tail(gun):
    slaps = (at(vary(delay), gain * burst(0.3, 150, gun.crack / 5, 0.015))
             for delay, gain in ((0.17, 0.3), (0.42, 0.12)))
    return reverb(mix(rumble(gun.echo, gun.crack / 6), *slaps), gun.echo, 0.6)


def bounces(make):
    """Something dropped: each hop is shorter and weaker."""
    first_hop = vary(0.13, 0.25)
    return mix(*(at(first_hop * (1 - 0.65 ** hop) / 0.35, 0.6 ** hop * make()) for hop in range(5)))


def slide_to_stop(seconds, start, end, stop_pitch):
    """A part slides along steel and hits its stop."""
    return mix(0.4 * scrape(seconds, start, end), at(0.85 * seconds, clack(stop_pitch)))


def cycle(pause, pitch):
    """An action drawn back and driven home."""
    return mix(0.8 * slide_to_stop(0.11, pitch, 2 * pitch, 1.2 * pitch),
               at(pause, slide_to_stop(0.07, 2 * pitch, pitch, pitch)))


for gun_name, gun_kind in GUNS.items():
    add(f"guns/{gun_name}_shot", partial(shot, gun_kind), LOUD, variants=3)
    add(f"guns/{gun_name}_tail", partial(tail, gun_kind), SOFT)

family("guns", slide_to_stop, {
    "magazine_in": (0.13, 1200, 2000, 850),
    "shell_in": (0.09, 900, 1500, 700),
    "round_in": (0.07, 2600, 3400, 2100),
    "cylinder_close": (0.05, 2000, 2600, 1250),
}, SOFT + 1)
family("guns", cycle, {"slide": (0.2, 1400), "bolt": (0.32, 1050), "pump": (0.22, 750)}, SOFT + 3)
add("guns/magazine_out", lambda: mix(click(1700), at(0.03, 0.5 * scrape(0.18, 2100, 1100))), SOFT)
add("guns/magazine_drop", lambda: bounces(lambda: clack(600)), SOFT - 2)
add("guns/cylinder_open", lambda: mix(clack(1600), at(0.08, 0.35 * repeat(6, 0.04, lambda: click(3000)))), SOFT)
add("guns/cylinder_eject", lambda: mix(click(), at(0.1, 0.6 * scatter(0.35, 9, lambda: metal(3400, 0.14)))), SOFT - 2)
add("guns/dry_fire", lambda: mix(0.4 * click(2900), at(0.035, click(1700))), SOFT)
add("guns/fire_mode", lambda: clack(2300), SOFT - 2)
add("guns/casing", lambda: bounces(partial(metal, uniform(3200, 4300), 0.13)), FAINT, variants=3)
add("guns/shell_casing", lambda: bounces(partial(wood, 950, 0.06)), FAINT, variants=2)
add("guns/equip", lambda: mix(0.5 * rustle(0.35, 500, 3500), at(0.24, clack(1000))), SOFT)
add("guns/unequip",
    lambda: mix(0.5 * click(1300), 0.6 * rustle(0.35, 400, 3000), at(0.25, 0.5 * thud(140, 0.1))), SOFT - 2)
add("guns/aim", lambda: mix(rustle(0.2, 500, 3000), at(0.12, 0.4 * click(1500))), FAINT)

add("weapons/bow_draw", lambda: mix(creak(0.7, 430, 25, 55, 85), 0.3 * scrape(0.6, 1500, 2600)), SOFT - 2)
add("weapons/bow_shot",
    lambda: mix(string(0.35, vary(125), 1), 0.7 * wood(300, 0.07), 0.6 * whoosh(0.25, 2200)), variants=2)
add("weapons/arrow_nock", lambda: mix(0.4 * scrape(0.2, 2200, 1500), at(0.2, wood(1000, 0.05))), FAINT)
add("weapons/arrow_hit", lambda: mix(wood(280), thud(130, 0.1), 0.5 * creak(0.35, 240, 42, 34)))
add("weapons/swing", lambda: whoosh(vary(0.3), 950), SOFT + 2, variants=3)
add("weapons/swing_heavy", lambda: whoosh(vary(0.45), 480), SOFT + 3, variants=2)
add("weapons/blade_draw", lambda: mix(scrape(0.3, 2800, 5600), at(0.22, 0.4 * metal(2700, 0.6))), SOFT)
add("weapons/throw", lambda: mix(whoosh(0.35, 650), 0.3 * rustle(0.25)), SOFT)
add("weapons/grenade_pin", lambda: mix(click(), 0.4 * scrape(0.1, 3000, 4500), at(0.12, 0.6 * metal(3100, 0.35))), SOFT)
add("weapons/grenade_bounce", lambda: mix(thud(170, 0.08), 0.6 * metal(750, 0.12)), SOFT)


def shatter():
    shards = scatter(0.55, 35, lambda: metal(uniform(2200, 6000), uniform(0.05, 0.25)), 2)
    return mix(burst(0.16, 1800, 10000), 0.5 * thud(200, 0.06), 0.8 * shards)


IMPACTS = {
    "flesh": flesh,
    "punch": lambda: saturate(mix(thud(95, 0.2), 0.6 * burst(0.045, 400, 2400)), 2),
    "slash": lambda: mix(flesh(), 0.7 * burst(0.18, 2000, 7000, 0.012)),
    "heavy": lambda: saturate(mix(flesh(1.8), 0.6 * crunch(0.1, 1000, 3500, 12)), 2),
    "block": lambda: mix(metal(640, 0.35), wood(240), 0.6 * thud()),
    "dirt": lambda: mix(thud(100, 0.14), 0.6 * burst(0.05, 500, 3000), 0.4 * crunch(0.28, 600, 3000, 40)),
    "stone": lambda: mix(stone(1500), 0.5 * thud(160, 0.07), 0.3 * crunch(0.28, 1800, 6000, 22)),
    "wood": lambda: mix(wood(380), 0.5 * thud(140, 0.1), 0.3 * crunch(0.12, 1500, 4500, 12)),
    "metal": lambda: mix(metal(1050, 0.5), 0.4 * thud(180, 0.07)),
    "water": lambda: splash(0.4),
    "glass": shatter,
}
for impact_name, impact in IMPACTS.items():
    add(f"impacts/{impact_name}", impact, NORMAL - 1, variants=3 if impact_name == "flesh" else 2)


@sound("impacts/ricochet", SOFT, variants=2)
def ricochet():
    pitch = vary(3400, 0.2)
    whine = sine(0.5, pitch, 0.6 * pitch, 0.45 * pitch) * decay(0.5, 0.02) * (1 + wander(0.5, 200))
    return reverb(mix(stone(1800), 0.5 * whine), 0.5, 0.3)


@sound("weapons/explosion", LOUD + 2, variants=2)
def explosion():
    blast = saturate(mix(burst(0.25, 400, 7000), 1.3 * burst(1.3, 50, 900), thud(48, 1)), 4)
    debris = lowpass(crunch(1.5, 500, 4000, 90), 4000)
    return reverb(mix(blast, 0.7 * rumble(2.6, 260), at(0.3, 0.12 * debris)), 1.6, 0.35, 2500)


@sound("weapons/fire_bottle", LOUD - 2)
def fire_bottle():
    return mix(0.7 * shatter(), at(0.05, saturate(whoosh(1.1, 380), 2)), at(0.3, 0.3 * crunch(1.2, 1200, 5000, 30)))


@sound("body/ear_ringing", FAINT)
def ear_ringing():
    return (sine(4.5, 3150) + 0.35 * sine(4.5, 3154) + 0.1 * sine(4.5, 4720)) * swell(4.5, 0.04)
