#!/usr/bin/env python3
"""Writes the board's effect files under assets/res/particle/.

Every effect is a layout (".csb", our JSON layout format) holding one or
more "Particle" nodes, each with its own particle file under
"particle/fx/", plus, for the effects the game plays with their timeline,
a few animated sprites. Effects share a handful of families (shards,
flash, puff, sparkles, drops, rings) parameterised by colour and size, so
a crate and a cube differ only in the numbers below.

The white pictures the particles are tinted from are drawn here as SVG
and rendered with rsvg-convert.

    python3 tools/effectgen/effectgen.py            # writes assets/res/particle
    python3 tools/effectgen/effectgen.py --out DIR  # writes DIR instead

docs/assets.md describes the formats ("Layouts and timelines", "Particle
files"). Run again after changing a recipe and commit the output.
"""
import argparse
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile

FPS = 60

# MatchType order: yellow, red, blue, green, purple, orange (same tints as
# the cube pictures).
COLOURS = {
    "yellow": (255, 201, 40),
    "red": (240, 67, 58),
    "blue": (47, 140, 240),
    "green": (60, 198, 80),
    "purple": (164, 77, 227),
    "orange": (255, 138, 30),
}
COLOUR_ORDER = ["yellow", "red", "blue", "green", "purple", "orange"]

WHITE = (255, 255, 255)
WOOD = (176, 112, 56)
WOOD_DARK = (120, 72, 32)
METAL = (170, 180, 192)
GLASS = (210, 236, 255)
ICE = (190, 230, 255)
STONE = (150, 144, 136)
BRICK = (196, 96, 64)
WATER = (90, 180, 255)
HONEY = (255, 176, 32)
JELLY = (255, 110, 190)
DIRT = (140, 96, 60)
GOLD = (255, 220, 90)
PEARL = (250, 244, 230)
MELON_RIND = (60, 160, 60)
MELON_FLESH = (240, 70, 80)
RUBBER = (235, 60, 70)
SOAP = (200, 240, 255)


def lighter(rgb, amount=0.5):
    return tuple(int(c + (255 - c) * amount) for c in rgb)


def darker(rgb, amount=0.35):
    return tuple(int(c * (1 - amount)) for c in rgb)


# --- Pictures ------------------------------------------------------------
# White so the particle tint decides the colour; greys shade a piece.
PICTURES = {
    "shard": (32, """
  <polygon points="4,22 14,3 29,10 24,28 9,30" fill="#ffffff"/>
  <polygon points="14,3 29,10 17,15" fill="#e8e8e8"/>
  <polygon points="4,22 17,15 9,30" fill="#c8c8c8"/>"""),
    "splinter": (32, """
  <polygon points="2,13 27,9 30,15 26,21 4,19" fill="#ffffff"/>
  <polyline points="6,15 24,13" stroke="#c0c0c0" stroke-width="1.5" fill="none"/>"""),
    "glow": (64, """
  <defs><radialGradient id="g" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#ffffff"/>
    <stop offset="0.25" stop-color="#ffffff" stop-opacity="0.85"/>
    <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
  </radialGradient></defs>
  <circle cx="32" cy="32" r="32" fill="url(#g)"/>"""),
    "ring": (128, """
  <defs><radialGradient id="r" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0.62" stop-color="#ffffff" stop-opacity="0"/>
    <stop offset="0.8" stop-color="#ffffff"/>
    <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
  </radialGradient></defs>
  <circle cx="64" cy="64" r="64" fill="url(#r)"/>"""),
    "star": (32, """
  <path d="M16 0 L19 13 L32 16 L19 19 L16 32 L13 19 L0 16 L13 13 Z" fill="#ffffff"/>
  <circle cx="16" cy="16" r="4" fill="#ffffff"/>"""),
    "drop": (32, """
  <path d="M16 2 C22 12 26 17 26 21 A10 10 0 0 1 6 21 C6 17 10 12 16 2 Z" fill="#ffffff"/>
  <ellipse cx="12" cy="21" rx="2.5" ry="4" fill="#d8d8d8"/>"""),
    "feather": (32, """
  <path d="M5 29 C8 16 16 5 28 3 C26 14 18 24 5 29 Z" fill="#ffffff"/>
  <path d="M5 29 L24 7" stroke="#c8c8c8" stroke-width="1.2" fill="none"/>"""),
    "puff": (64, """
  <defs><radialGradient id="p" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#ffffff" stop-opacity="0.9"/>
    <stop offset="0.6" stop-color="#ffffff" stop-opacity="0.55"/>
    <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
  </radialGradient></defs>
  <circle cx="26" cy="30" r="22" fill="url(#p)"/>
  <circle cx="40" cy="26" r="20" fill="url(#p)"/>
  <circle cx="34" cy="40" r="20" fill="url(#p)"/>"""),
    "confetti": (16, """
  <rect x="2" y="4" width="12" height="8" fill="#ffffff"/>"""),
}


def picture(name):
    return "particle/fx/%s.png" % name


def write_pictures(out_dir):
    tool = shutil.which("rsvg-convert")
    if not tool:
        sys.exit("rsvg-convert not found (Debian package librsvg2-bin)")
    fx_dir = os.path.join(out_dir, "fx")
    os.makedirs(fx_dir, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for name, (size, body) in PICTURES.items():
            svg = os.path.join(tmp, name + ".svg")
            with open(svg, "w") as f:
                f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
                        'viewBox="0 0 %d %d">%s\n</svg>\n' % (size, size, size, size, body))
            subprocess.run([tool, "-w", str(size), "-h", str(size), "-o",
                            os.path.join(fx_dir, name + ".png"), svg], check=True)


# --- Particle families ---------------------------------------------------
# Each returns the settings of one particle file; sizes are in board units
# (a cell is 100).

def shards(colour, count=14, speed=260, size=20, gravity=900, life=0.7,
           pic="shard", spread=180, angle=90, colour_var=12):
    """A burst of tumbling pieces thrown up and falling."""
    return {
        "duration": 0, "burst": count, "maxParticles": count,
        "life": [life, life * 0.25], "speed": [speed, speed * 0.4],
        "angle": [angle, spread], "gravity": [0, -gravity],
        "startSize": [size, size * 0.35], "endSize": [size * 0.6, size * 0.2],
        "startColor": list(colour), "startColorVar": [colour_var] * 3,
        "endColor": list(darker(colour, 0.15)),
        "startOpacity": 255, "endOpacity": 0,
        "startSpin": [0, 180], "endSpin": [0, 540],
        "positionVar": [18, 18], "texture": picture(pic), "additive": False,
    }


def flash(colour, size=120, life=0.25):
    """One bright glow that swells and fades where the piece was."""
    return {
        "duration": 0, "burst": 1, "maxParticles": 1, "life": life,
        "startSize": size * 0.6, "endSize": size * 1.5,
        "startColor": list(lighter(colour, 0.6)), "endColor": list(colour),
        "startOpacity": 230, "endOpacity": 0,
        "texture": picture("glow"), "additive": True,
    }


def ring(colour, size=220, life=0.35):
    """A shock ring that widens and fades."""
    return {
        "duration": 0, "burst": 1, "maxParticles": 1, "life": life,
        "startSize": size * 0.2, "endSize": size,
        "startColor": list(lighter(colour, 0.4)), "endColor": list(colour),
        "startOpacity": 255, "endOpacity": 0,
        "texture": picture("ring"), "additive": True,
    }


def puff(colour, count=8, size=60, speed=70, life=0.7, rise=40):
    """Soft smoke or dust that spreads, swells and fades."""
    return {
        "duration": 0, "burst": count, "maxParticles": count,
        "life": [life, life * 0.25], "speed": [speed, speed * 0.4],
        "angle": [90, 180], "gravity": [0, rise],
        "startSize": [size * 0.6, size * 0.2], "endSize": [size * 1.4, size * 0.3],
        "startColor": list(colour), "startColorVar": [10, 10, 10],
        "startOpacity": 190, "endOpacity": 0,
        "startSpin": [0, 180], "endSpin": [0, 90],
        "positionVar": [14, 14], "texture": picture("puff"), "additive": False,
    }


def sparkles(colour, count=12, speed=180, size=22, life=0.6, radial=-120):
    """Twinkling stars flung out in a ring, slowing as they go."""
    return {
        "duration": 0, "burst": count, "maxParticles": count,
        "life": [life, life * 0.3], "speed": [speed, speed * 0.3],
        "angle": [90, 180], "radialAccel": [radial, 30],
        "startSize": [size, size * 0.3], "endSize": [size * 0.3, 2],
        "startColor": list(lighter(colour, 0.5)), "startColorVar": [20, 20, 20],
        "endColor": list(colour), "startOpacity": 255, "endOpacity": 0,
        "startSpin": [0, 45], "endSpin": [180, 90],
        "texture": picture("star"), "additive": True,
    }


def drops(colour, count=12, speed=240, size=16, gravity=1100, life=0.6, angle=90, spread=70):
    """Liquid thrown up in a fan and falling back."""
    settings = shards(colour, count=count, speed=speed, size=size, gravity=gravity,
                      life=life, pic="drop", spread=spread, angle=angle, colour_var=15)
    settings.update({"startSpin": 0, "endSpin": 0, "positionVar": [10, 10]})
    return settings


def floaters(colour, count=8, size=26, life=1.6):
    """Light things (feathers) that pop out and drift down swaying."""
    return {
        "duration": 0, "burst": count, "maxParticles": count,
        "life": [life, life * 0.2], "speed": [150, 50],
        "angle": [90, 100], "gravity": [0, -160], "tangentialAccel": [0, 90],
        "startSize": [size, size * 0.3], "endSize": [size * 0.8, size * 0.2],
        "startColor": list(colour), "startColorVar": [10, 10, 10],
        "startOpacity": 255, "endOpacity": 0,
        "startSpin": [0, 180], "endSpin": [0, 360],
        "positionVar": [16, 16], "texture": picture("feather"), "additive": False,
    }


def confetti(count=40, speed=330, life=1.3):
    """Paper bits of every colour."""
    return {
        "duration": 0, "burst": count, "maxParticles": count,
        "life": [life, life * 0.25], "speed": [speed, speed * 0.45],
        "angle": [90, 180], "gravity": [0, -520],
        "startSize": [14, 4], "endSize": [12, 4],
        "startColor": [200, 150, 150], "startColorVar": [55, 105, 105],
        "startOpacity": 255, "endOpacity": 0,
        "startSpin": [0, 180], "endSpin": [0, 900],
        "positionVar": [24, 24], "texture": picture("confetti"), "additive": False,
    }


def stream(colour, rate=30, size=40, life=0.6, speed=30, radial=0, area=8, pic="glow"):
    """Keeps emitting until its owner removes it (glows, whirls)."""
    return {
        "duration": -1, "emissionRate": rate, "maxParticles": int(rate * life * 1.5) + 2,
        "life": [life, life * 0.25], "speed": [speed, speed * 0.5],
        "angle": [90, 180], "radialAccel": radial,
        "startSize": [size, size * 0.25], "endSize": [size * 0.4, size * 0.1],
        "startColor": list(lighter(colour, 0.3)), "startColorVar": [15, 15, 15],
        "endColor": list(colour), "startOpacity": 220, "endOpacity": 0,
        "startSpin": [0, 180], "endSpin": [0, 180],
        "positionVar": [area, area], "texture": picture(pic), "additive": True,
    }


def suction(colour, rate=70, life=0.45, area=90):
    """Sparks drawn in towards the centre."""
    settings = stream(colour, rate=rate, size=18, life=life, speed=0, radial=-900,
                      area=area, pic="star")
    settings.update({"duration": 0.55, "startOpacity": 120, "endOpacity": 255})
    return settings


def lasting(settings):
    """Seconds until the last particle of a settings block is gone."""
    life = settings["life"]
    longest = life[0] + life[1] if isinstance(life, list) else life
    emitting = max(settings.get("duration", 0), 0)
    return emitting + longest


# --- Effects -------------------------------------------------------------

class Effect:
    """One layout: particle layers plus, optionally, animated sprites."""

    def __init__(self, name, layers, sprites=None, tracks=None, animations=None, frames=None):
        self.name = name              # file under particle/, without ".csb"
        self.layers = layers          # [(layer name, settings)]
        self.sprites = sprites or []  # [layout node]
        self.tracks = tracks or {}
        self.animations = animations or {}
        self.frames = frames          # timeline length; default: the longest layer

    def duration(self):
        if self.frames is not None:
            return self.frames
        finite = [lasting(s) for _, s in self.layers if s.get("duration", 0) >= 0]
        return int(math.ceil(max(finite or [0.5]) * FPS))


def burst_effect(name, colour, pieces, size=1.0, flash_size=110, extra=()):
    """Pieces flying apart with a flash: the node-only break effects."""
    layers = [("flash", flash(colour, flash_size * size))]
    layers += [(n, s) for n, s in pieces]
    layers += list(extra)
    return Effect(name, layers)


def node(kind, name, **fields):
    entry = {"kind": kind, "name": name}
    entry.update(fields)
    return entry


def key(frame, value, ease=None):
    k = {"frame": frame, "value": value}
    if ease:
        k["ease"] = ease
    return k


def glow_sprite(name, colour, scale=1.0, pic="glow", opacity=255):
    return node("Sprite", name, picture=picture(pic), blend="additive",
                color=list(colour), scale=scale, opacity=opacity)


def pop_tracks(name, grow_to, frames, start_scale=0.3):
    """A sprite that swells from small while fading out."""
    return {name: {
        "scale": [key(0, start_scale, "QuadOut"), key(frames, grow_to)],
        "opacity": [key(0, 255), key(frames // 3, 255, "SineIn"), key(frames, 0)],
    }}


def colour_effects():
    out = []
    for colour in COLOUR_ORDER:
        rgb = COLOURS[colour]
        title = colour.capitalize()
        # Cube burst: shards of the cube's colour and a few light chips.
        out.append(burst_effect("solid" + title, rgb, [
            ("shards", shards(rgb, count=12, size=20)),
            ("chips", shards(lighter(rgb, 0.5), count=6, size=10, speed=320, life=0.5)),
        ]))
        # Disco hit on a cube of its colour: sparkles on top of the burst.
        out.append(burst_effect("disco%sExplode" % title, rgb, [
            ("shards", shards(rgb, count=14, size=20, speed=300)),
            ("sparkles", sparkles(rgb, count=10)),
        ], flash_size=130))
        out.append(disco_whirl("itemDisco" + title, rgb))
        out.append(burst_effect("crate%s" % colour, rgb, [
            ("planks", shards(rgb, count=10, size=26, pic="splinter", speed=280)),
            ("splinters", shards(WOOD, count=8, size=16, pic="splinter", speed=330, life=0.6)),
            ("dust", puff(lighter(WOOD, 0.5), count=5, size=50)),
        ]))
        out.append(burst_effect("crate%slayer" % colour, rgb, [
            ("planks", shards(rgb, count=6, size=22, pic="splinter", speed=230)),
            ("dust", puff(lighter(WOOD, 0.5), count=3, size=40)),
        ], size=0.8))
        out.append(burst_effect("potion" + colour, rgb, [
            ("glass", shards(GLASS, count=8, size=14, speed=280)),
            ("drops", drops(rgb, count=14)),
            ("mist", puff(lighter(rgb, 0.4), count=5, size=55, rise=80)),
        ]))
        out.append(burst_effect("sodabottle_" + colour, rgb, [
            ("glass", shards(lighter(rgb, 0.3), count=10, size=16, speed=260)),
            ("fizz", drops(lighter(rgb, 0.6), count=16, size=10, speed=340, gravity=700, spread=40)),
        ]))
        out.append(burst_effect("egg" + colour, rgb, [
            ("shell", shards(rgb, count=10, size=22, speed=240)),
            ("inside", shards(WHITE, count=6, size=14, speed=200)),
        ]))
    for number, colour in enumerate(COLOUR_ORDER, start=1):
        rgb = COLOURS[colour]
        out.append(burst_effect("balloon%d" % number, rgb, [
            ("rubber", shards(rgb, count=10, size=18, speed=380, gravity=700, life=0.6)),
            ("air", puff(lighter(rgb, 0.7), count=4, size=45, speed=120, life=0.4)),
        ], flash_size=90))
    return out


def disco_whirl(name, rgb):
    """The spinning colour swirl of a disco ball: "start" once, "cycle" looped."""
    start, cycle_end = 20, 140
    sprites = [
        glow_sprite("halo", rgb, scale=1.6, opacity=200),
        glow_sprite("whirl", lighter(rgb, 0.3), scale=1.2, pic="ring"),
    ]
    tracks = {
        "halo": {
            "scale": [key(0, 0.2, "BackOut"), key(start, 1.6, "SineInOut"),
                      key(80, 1.8, "SineInOut"), key(cycle_end, 1.6)],
            "opacity": [key(0, 0), key(start, 200, "SineInOut"), key(80, 140, "SineInOut"),
                        key(cycle_end, 200)],
        },
        "whirl": {
            "scale": [key(0, 0.1, "BackOut"), key(start, 1.2)],
            "rotation": [key(start + 1, 0), key(cycle_end, 360)],
        },
    }
    layers = [("sparkle", stream(rgb, rate=24, size=18, life=0.7, speed=70, radial=-60,
                                 area=20, pic="star"))]
    return Effect(name, layers, sprites=sprites, tracks=tracks,
                  animations={"start": [0, start], "cycle": [start + 1, cycle_end]},
                  frames=cycle_end)


def timed_effect(name, layers, rgb, frames, glow_to=2.0, ring_to=None):
    """A played effect: its particles plus a flash (and ring) the timeline drives.

    The copy goes when the timeline ends, so it runs at least until the last
    particle of a burst is gone."""
    finite = [lasting(s) for _, s in layers if s.get("duration", 0) >= 0]
    frames = max([frames] + [int(math.ceil(t * FPS)) + 1 for t in finite])
    sprites = [glow_sprite("flash", rgb, scale=0.3)]
    tracks = pop_tracks("flash", glow_to, frames)
    if ring_to:
        sprites.append(glow_sprite("ring", rgb, scale=0.2, pic="ring"))
        tracks.update(pop_tracks("ring", ring_to, frames, start_scale=0.2))
    return Effect(name, layers, sprites=sprites, tracks=tracks,
                  animations={"play": [0, frames]}, frames=frames)


def power_effects():
    fire = (255, 150, 40)
    out = [
        timed_effect("goalStar", [
            ("particle", sparkles(GOLD, count=14, speed=200, size=26)),
        ], GOLD, 40, glow_to=1.6),
        timed_effect("itemBomb", [
            ("fire", shards(fire, count=24, size=30, speed=420, gravity=300, life=0.6,
                            pic="glow", colour_var=40)),
            ("smoke", puff((120, 110, 100), count=10, size=90, speed=160, life=0.9)),
            ("debris", shards((90, 70, 60), count=12, size=14, speed=460)),
        ], fire, 45, glow_to=4.0, ring_to=3.0),
        timed_effect("itemRocketBombMix", [
            ("swirl", stream(fire, rate=80, size=30, life=0.4, speed=0, radial=-300,
                             area=60, pic="star")),
        ], fire, 30, glow_to=2.5),
        timed_effect("itemRocketBombExplode", [
            ("fire", shards(fire, count=30, size=34, speed=520, gravity=300, life=0.6,
                            pic="glow", colour_var=40)),
            ("smoke", puff((130, 120, 110), count=12, size=110, speed=200, life=1.0)),
            ("sparks", sparkles(GOLD, count=16, speed=360)),
        ], fire, 50, glow_to=5.0, ring_to=4.0),
        timed_effect("itemDiscoBeforeExplode", [
            ("suction", suction((255, 200, 255))),
        ], (255, 190, 250), 45, glow_to=1.8),
        timed_effect("itemDiscoExplode", [
            ("sparkles", sparkles((255, 230, 255), count=24, speed=320, size=30)),
            ("glitter", shards((230, 230, 255), count=16, size=12, speed=380, pic="star",
                               gravity=400, colour_var=60)),
        ], (255, 210, 255), 40, glow_to=3.0, ring_to=3.5),
        timed_effect("pinata", [
            ("confetti", confetti()),
            ("candy", shards((255, 120, 200), count=10, size=18, speed=300, colour_var=90)),
        ], (255, 230, 150), 60, glow_to=2.5),
    ]
    # The combo glow stays until its item removes it: a steady warm shimmer.
    soft_glow = stream((255, 236, 140), rate=20, size=90, life=0.8, speed=5, area=10)
    soft_glow["startOpacity"] = 110  # under the item, not over it
    out.append(Effect("itemMixable", [
        ("glow", soft_glow),
        ("sparkle", stream(GOLD, rate=10, size=14, life=0.8, speed=40, area=40, pic="star")),
    ], frames=48))
    return out


def obstacle_effects():
    e = burst_effect
    return [
        e("solidExplode", WHITE, [("puff", puff(WHITE, count=8, size=55))]),
        e("waterdrop", WATER, [
            ("drops", drops(WATER, count=14, size=14)),
            ("film", shards(lighter(WATER, 0.6), count=6, size=12, speed=200, life=0.4)),
        ], flash_size=90),
        Effect("waterthrow", [  # thrown to the right; the fish mirrors it
            ("spray", drops(WATER, count=16, size=14, speed=320, angle=20, spread=25,
                            gravity=700)),
            ("mist", puff(lighter(WATER, 0.6), count=4, size=40, speed=90, life=0.5)),
        ]),
        e("mole", DIRT, [
            ("dirt", shards(DIRT, count=14, size=16, speed=280)),
            ("dust", puff(lighter(DIRT, 0.5), count=6, size=55)),
        ]),
        e("ice", ICE, [
            ("ice", shards(ICE, count=12, size=18, speed=260)),
            ("frost", sparkles(WHITE, count=6, speed=120, size=16)),
        ]),
        Effect("feather", [("feathers", floaters(WHITE))]),
        e("birdhouse", WOOD, [
            ("planks", shards(WOOD, count=10, size=24, pic="splinter")),
            ("feathers", floaters((255, 240, 200), count=5)),
        ]),
        e("potionchange", (220, 160, 255), [
            ("sparkles", sparkles((230, 180, 255), count=14, speed=150)),
        ], flash_size=90),
        e("stoneexplosion1", STONE, [
            ("chips", shards(STONE, count=8, size=14, speed=220)),
            ("dust", puff(lighter(STONE, 0.4), count=3, size=35)),
        ], size=0.7),
        e("stoneexplosion2", STONE, [
            ("rocks", shards(STONE, count=16, size=24, speed=320)),
            ("dust", puff(lighter(STONE, 0.4), count=8, size=70)),
        ], size=1.3),
        e("gift", WHITE, [
            ("paper", shards((230, 60, 70), count=10, size=20, speed=260)),
            ("ribbon", shards(GOLD, count=6, size=18, pic="splinter", speed=300)),
            ("snow", sparkles(WHITE, count=8, speed=120, size=14)),
        ]),
        e("glass1", GLASS, [("glass", shards(GLASS, count=14, size=16, speed=280))]),
        e("glass", GLASS, [
            ("glass", shards(GLASS, count=12, size=14, speed=260)),
            ("spark", sparkles((255, 250, 200), count=6, speed=140, size=16)),
        ]),
        e("wall", BRICK, [
            ("bricks", shards(BRICK, count=14, size=22, speed=300)),
            ("dust", puff(lighter(BRICK, 0.5), count=7, size=65)),
        ]),
        e("diamond", (120, 230, 255), [
            ("gems", shards((140, 235, 255), count=10, size=16, speed=280, colour_var=50)),
            ("sparkles", sparkles((200, 245, 255), count=10)),
        ]),
        e("balloon", RUBBER, [
            ("rubber", shards(RUBBER, count=10, size=18, speed=380, gravity=700, life=0.6)),
            ("air", puff(WHITE, count=4, size=45, speed=120, life=0.4)),
        ], flash_size=90),
        e("crate", WOOD, [
            ("planks", shards(WOOD, count=10, size=26, pic="splinter", speed=280)),
            ("splinters", shards(WOOD_DARK, count=8, size=16, pic="splinter", speed=330, life=0.6)),
            ("dust", puff(lighter(WOOD, 0.5), count=5, size=50)),
        ]),
        e("cratelayer", WOOD, [
            ("planks", shards(WOOD, count=6, size=22, pic="splinter", speed=230)),
            ("dust", puff(lighter(WOOD, 0.5), count=3, size=40)),
        ], size=0.8),
        e("barrel", WOOD_DARK, [
            ("staves", shards(WOOD, count=10, size=26, pic="splinter", speed=300)),
            ("hoops", shards(METAL, count=4, size=20, pic="splinter", speed=260)),
            ("dust", puff(lighter(WOOD, 0.5), count=5, size=55)),
        ]),
        e("cage", METAL, [
            ("wire", shards(METAL, count=12, size=18, pic="splinter", speed=300)),
            ("sparks", sparkles(WHITE, count=6, speed=160, size=14)),
        ]),
        e("jelly", JELLY, [
            ("blobs", drops(JELLY, count=14, size=20, speed=220, spread=180)),
        ]),
        e("lampon", GOLD, [
            ("light", sparkles((255, 245, 170), count=14, speed=160, size=24)),
        ], flash_size=160),
        e("cratemetal", METAL, [
            ("plates", shards(METAL, count=12, size=24, speed=300)),
            ("bolts", shards(darker(METAL), count=8, size=10, speed=360)),
            ("sparks", sparkles((255, 230, 160), count=8, speed=200, size=14)),
        ]),
        e("billboard", GOLD, [
            ("bulbs", sparkles((255, 240, 150), count=18, speed=240, size=26)),
            ("panel", shards((90, 110, 140), count=10, size=22, speed=260)),
        ], flash_size=150),
        e("canbox", METAL, [
            ("can", shards((220, 70, 60), count=6, size=20, speed=280)),
            ("tin", shards(METAL, count=6, size=14, speed=320)),
        ], size=0.8),
        e("cantoss", METAL, [
            ("tin", shards(METAL, count=12, size=20, speed=300)),
            ("sparks", sparkles(WHITE, count=8, speed=180, size=14)),
        ]),
        e("honey", HONEY, [
            ("honey", drops(HONEY, count=14, size=18, speed=220, spread=180)),
            ("wax", shards((250, 210, 110), count=6, size=16, speed=240)),
        ]),
        e("honeyjar", HONEY, [
            ("honey", drops(HONEY, count=10, size=16, speed=200)),
        ], size=0.8),
        e("oyster", PEARL, [
            ("shell", shards((170, 160, 180), count=10, size=20, speed=260)),
            ("pearl", sparkles(PEARL, count=8, speed=140, size=18)),
        ]),
        e("watermelon1", MELON_FLESH, [
            ("rind", shards(MELON_RIND, count=8, size=22, speed=260)),
            ("juice", drops(MELON_FLESH, count=10, size=14, speed=240)),
        ], size=0.8),
        e("watermelon2", MELON_FLESH, [
            ("rind", shards(MELON_RIND, count=10, size=24, speed=300)),
            ("flesh", shards(MELON_FLESH, count=10, size=20, speed=280)),
            ("seeds", shards((40, 30, 30), count=8, size=8, speed=320)),
            ("juice", drops(MELON_FLESH, count=10, size=14, speed=260)),
        ]),
    ]


ALL_EFFECTS = colour_effects() + power_effects() + obstacle_effects()


def layout_json(effect):
    children = list(effect.sprites)
    for layer, _ in effect.layers:
        children.append(node("Particle", layer, file="particle/fx/%s-%s.plist" % (effect.name, layer)))
    timeline = {"frameRate": FPS, "speed": 1, "duration": effect.duration()}
    if effect.animations:
        timeline["animations"] = effect.animations
    if effect.tracks:
        timeline["tracks"] = effect.tracks
    return {"root": {"name": effect.name, "children": children}, "timeline": timeline}


def write_json(path, value):
    with open(path, "w") as f:
        json.dump(value, f, indent=1)
        f.write("\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default_out = os.path.normpath(os.path.join(here, "..", "..", "assets", "res", "particle"))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=default_out)
    args = parser.parse_args()

    names = [e.name for e in ALL_EFFECTS]
    duplicates = {n for n in names if names.count(n) > 1}
    if duplicates:
        sys.exit("effect names used twice: %s" % ", ".join(sorted(duplicates)))

    fx_dir = os.path.join(args.out, "fx")
    os.makedirs(fx_dir, exist_ok=True)
    write_pictures(args.out)
    for effect in ALL_EFFECTS:
        for layer, settings in effect.layers:
            write_json(os.path.join(fx_dir, "%s-%s.plist" % (effect.name, layer)), settings)
        write_json(os.path.join(args.out, effect.name + ".csb"), layout_json(effect))
    print("%d effects written to %s" % (len(ALL_EFFECTS), args.out))


if __name__ == "__main__":
    main()
