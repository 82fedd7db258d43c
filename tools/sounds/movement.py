"""Footsteps and the other noises of a moving body."""

from functools import partial

from catalogue import FAINT, NORMAL, SOFT, add
from dsp import at, lowpass, mix, vary
from foley import burst, click, crunch, metal, rustle, splash, stone, thud, wood

# One contact of a foot with each ground.
GROUNDS = {
    "grass": lambda: mix(0.5 * thud(85, 0.1), 0.45 * rustle(0.17, 1200, 6000, 0.15),
                         0.35 * crunch(0.12, 2000, 6000, 30)),
    "dirt": lambda: mix(0.7 * thud(90, 0.11), 0.55 * crunch(0.11, 600, 3200, 45)),
    "stone": lambda: mix(0.7 * thud(130, 0.07), 0.6 * stone(800), 0.15 * crunch(0.08, 2500, 6000, 14)),
    "wood": lambda: mix(0.6 * thud(100, 0.12), wood(170, 0.17)),
    "metal": lambda: mix(0.8 * thud(110, 0.1), 0.55 * metal(290, 0.3)),
    "water": lambda: splash(0.32),
    "boots": lambda: mix(thud(95, 0.12), 0.35 * burst(0.06, 400, 1800), 0.3 * crunch(0.09, 900, 3800, 24)),
    "bare": lambda: lowpass(mix(thud(105, 0.09), 0.6 * burst(0.05, 500, 2200, 0.003)), 2200),
}


def step(contact):
    """Heel, then toe."""
    return mix(contact(), at(vary(0.075, 0.25), vary(0.5, 0.2) * contact()))


def landing(contact):
    return mix(contact(), at(0.025, contact()), thud(65, 0.25), 0.25 * rustle(0.3, 400, 2500))


for ground, ground_contact in GROUNDS.items():
    add(f"steps/{ground}", partial(step, ground_contact), FAINT if ground == "bare" else FAINT + 3, variants=4)
    if ground not in ("boots", "bare"):
        add(f"steps/{ground}_land", partial(landing, ground_contact), NORMAL - 2)

add("body/jump", lambda: mix(0.6 * GROUNDS["boots"](), 0.6 * rustle(0.25, 400, 3000, 0.25)), SOFT - 2)
add("body/crouch", lambda: rustle(0.32, 350, 2600, 0.3), FAINT)
add("body/stand", lambda: rustle(0.36, 450, 3200, 0.65), FAINT)
add("body/prone", lambda: mix(0.6 * rustle(0.6, 300, 2600), at(0.3, thud(75)), at(0.45, 0.6 * thud(90))), SOFT - 2)
add("body/fall",
    lambda: mix(thud(60, 0.35), at(0.16, 0.6 * thud(80, 0.25)), 0.3 * rustle(0.5, 300, 2500, 0.2)), variants=2)
add("body/drop_item", lambda: mix(thud(130, 0.12), 0.3 * rustle(0.15), at(0.11, 0.3 * wood(420, 0.08))), SOFT)
add("body/gear", lambda: mix(rustle(0.3, 500, 3500), at(vary(0.15), 0.4 * click(2800))), FAINT, variants=2)
add("body/heartbeat", lambda: lowpass(mix(thud(62, 0.25), at(0.27, 0.7 * thud(72, 0.2))), 260), SOFT)
