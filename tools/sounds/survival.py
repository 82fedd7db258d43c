"""Work, meals, water and furniture."""

from catalogue import NORMAL, SOFT, add, sound
from dsp import at, lowpass, mix, resonate, reverb, scatter, swell, uniform, vary, white
from foley import (bubble, burst, chime, clack, click, creak, crunch, metal, repeat, rustle, scrape, splash, stone,
                   thud, whoosh, wood)


def outdoors(x):
    return reverb(x, 0.5, 0.14)


@sound("survival/eat", SOFT + 2, variants=2)
def eat():
    def chew():
        return lowpass(mix(crunch(0.14, 500, 2600, 35), 0.4 * thud(140, 0.09)), 2500)
    return mix(crunch(0.13, 1200, 5000, 60), at(0.3, 0.6 * repeat(3, 0.26, chew)))


@sound("survival/drink", SOFT + 2)
def drink():
    def gulp():
        return mix(0.5 * thud(130, 0.08), at(0.03, bubble(230, 300)), at(0.09, 0.6 * bubble(380, 520)),
                   0.12 * rustle(0.2, 600, 2200))
    return repeat(3, 0.36, gulp)


@sound("survival/chop", variants=3)
def chop():
    return outdoors(mix(wood(330, 0.2), 0.7 * thud(110), 0.5 * burst(0.03, 1500, 7000),
                        0.3 * crunch(0.16, 1200, 4500, 16)))


@sound("survival/mine", variants=3)
def mine():
    return outdoors(mix(stone(1300), 0.5 * metal(1900, 0.28), 0.5 * thud(130, 0.1),
                        at(0.04, 0.25 * crunch(0.3, 1200, 5000, 22))))


@sound("survival/tree_fall", NORMAL + 2)
def tree_fall():
    crash = mix(thud(50, 0.7), 0.6 * crunch(0.6, 600, 3500, 90), 0.4 * rustle(0.9, 1200, 6000, 0.1))
    return outdoors(mix(0.5 * creak(0.8, 260, 18, 35, 70), 0.4 * crunch(0.4, 800, 3000, 14),
                        at(0.4, 0.3 * rustle(0.8, 1000, 6000, 0.8)), at(1, crash)))


@sound("survival/rock_break", NORMAL + 1)
def rock_break():
    return outdoors(mix(thud(70, 0.4), stone(700), 0.7 * scatter(0.7, 30, lambda: stone(uniform(400, 1600)), 2)))


@sound("survival/wood_break", NORMAL + 1)
def wood_break():
    planks = scatter(0.55, 10, lambda: wood(uniform(180, 600)), 1.6)
    return outdoors(mix(thud(80, 0.3), crunch(0.2, 900, 4500), at(0.05, 0.8 * planks)))


@sound("survival/hammer", variants=2)
def hammer():
    return mix(wood(260), 0.35 * metal(2300, 0.1), 0.5 * thud(120, 0.1))


@sound("survival/craft", SOFT + 2)
def craft():
    def saw_stroke():
        return mix(scrape(0.2, 1300, 2100), at(0.19, 0.6 * scrape(0.16, 1700, 1100)))
    return mix(0.5 * repeat(2, 0.36, saw_stroke), at(0.8, 0.7 * repeat(2, 0.16, hammer)))


@sound("survival/dig", SOFT + 3, variants=2)
def dig():
    bite = mix(0.6 * thud(100), crunch(0.22, 700, 3800, 90), 0.4 * scrape(0.16, 2600, 1500))
    return mix(bite, at(vary(0.42), 0.45 * mix(crunch(0.3, 300, 1800, 70), thud(80))))


@sound("survival/fire_light", SOFT + 3)
def fire_light():
    return mix(0.5 * scrape(0.12, 2500, 4500), at(0.1, whoosh(0.9, 420)), at(0.25, 0.4 * crunch(0.8, 1500, 6000, 18)))


@sound("water/fill", SOFT + 2)
def fill():
    seconds = 1.2
    stream = mix(scatter(seconds, 90, bubble), 0.2 * white(seconds))[:len(swell(seconds))]
    return (0.3 * stream + 2 * resonate(stream, (450, 700, 1400), 5)) * swell(seconds, 0.3) ** 0.5


add("survival/build", lambda: outdoors(mix(repeat(3, 0.21, hammer), at(0.7, thud(70, 0.3)))))
add("survival/craft_done",
    lambda: outdoors(mix(hammer(), at(0.1, 0.4 * chime(784)), at(0.19, 0.4 * chime(1175)))), NORMAL - 2)
add("survival/harvest", lambda: mix(rustle(0.35, 1300, 7000), at(0.2, 0.8 * wood(900, 0.04))), SOFT, variants=2)
add("survival/plant",
    lambda: mix(crunch(0.2, 400, 2200), at(0.25, 0.6 * repeat(2, 0.16, lambda: thud(110, 0.1)))), SOFT)
add("survival/cook", lambda: mix(0.6 * rustle(1.4, 3000, 9000, 0.12), crunch(1.3, 2500, 8000, 160)), SOFT - 2)
add("survival/furnace_load", lambda: mix(metal(240, 0.4), 0.6 * crunch(0.25, 500, 2000, 20), at(0.1, whoosh(0.7, 350))))
add("survival/furnace_done", lambda: outdoors(mix(metal(1250, 1), 0.25 * rustle(0.9, 3000, 8000, 0.1))), NORMAL - 2)
add("survival/trap", lambda: outdoors(mix(0.5 * click(), at(0.05, mix(clack(700), 0.6 * metal(520, 0.4))))))
add("survival/heal",
    lambda: mix(click(1800), at(0.15, 0.5 * rustle(0.5, 3500, 9000, 0.1)), at(0.7, 0.5 * click(2600))), SOFT)
add("survival/bandage", lambda: mix(scrape(0.3, 1800, 3600), at(0.35, 0.6 * repeat(2, 0.3, lambda: rustle(0.3)))), SOFT)
add("survival/fish_cast",
    lambda: mix(whoosh(0.35, 1500), at(0.6, mix(0.7 * bubble(300, 380), 0.3 * splash(0.3)))), SOFT)
add("survival/fish_reel", lambda: mix(0.4 * repeat(18, 0.04, click), at(0.4, splash(0.5))), SOFT)

add("water/splash", lambda: mix(splash(0.9), 0.6 * thud(70, 0.3)), variants=2)
add("water/swim", lambda: mix(rustle(0.7, 300, 2000), at(0.15, 0.6 * scatter(0.5, 20, bubble))), SOFT - 2, variants=2)
add("water/pour", lambda: mix(rustle(1.3, 1500, 7000, 0.25), 0.6 * scatter(1.1, 90, lambda: bubble(900, 3000))), SOFT)

add("furniture/door_open", lambda: mix(0.7 * clack(900), at(0.08, 0.6 * creak(0.6, 520, 50, 130, 190, 110))), SOFT + 2)
add("furniture/door_close",
    lambda: mix(0.3 * creak(0.3, 520, 140, 70), at(0.27, mix(wood(130, 0.3), thud(), 0.5 * clack()))))
add("furniture/chest_open",
    lambda: mix(click(1300), at(0.06, 0.6 * creak(0.4, 380, 35, 90)), at(0.43, 0.5 * wood(220))), SOFT + 2)
add("furniture/chest_close", lambda: mix(wood(170, 0.22), 0.6 * thud(), at(0.06, 0.5 * click(1300))), NORMAL - 2)
add("furniture/gate",
    lambda: outdoors(mix(clack(500), at(0.1, 0.6 * creak(1, 700, 60, 220, 150)), at(1, metal(190, 0.7)))))
