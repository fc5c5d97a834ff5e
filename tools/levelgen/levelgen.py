#!/usr/bin/env python3
"""Writes the hand-designed levels to assets/res/level/NNNN.

Boards are drawn as text, top row first, one code per cell (codes are
separated by blanks); the codes are the kinds' own (docs/levels.md, read
from the build's kinds.json):
  Y R B G P O  a cube of that colour (editor ids 1..6)
  1..9         a group marker: a random item of groupN (editor id 20 + N)
  #            no cell (a hole in the board's shape)
  C1..C4       a crate with that many layers
  cY1..cO3     a coloured crate: colour letter, then layers 1..3
  MC           a metal crate
  BA           a balloon; bY..bO a coloured balloon
  PI LB HO WM  pinata, light bulb, honey jar, watermelon
  TW PE GI     tower, penguin, gift
  BL EG FR     barrel, easter egg, empty cage
  code^        the item in a cage ("frame" = "1"), e.g. R^ or 1^
Group items use the same codes. The output is committed; after changing a
level here, build, run `python3 tools/levelgen/levelgen.py [--kinds
build/test/kinds.json] [OUT]`, then `plimbo level check assets/res/level`.
"""
import json
import os
import sys

CUBE_GOALS = {"Y": "yellowcubegoal", "R": "redcubegoal", "B": "bluecubegoal",
              "G": "greencubegoal", "P": "purplecubegoal", "O": "orangecubegoal"}

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def arguments(argv):
    """[--kinds FILE] [OUT] -> (kinds file, output folder)."""
    kinds = os.path.join(ROOT, "build", "test", "kinds.json")
    if len(argv) >= 2 and argv[0] == "--kinds":
        kinds, argv = argv[1], argv[2:]
    return kinds, argv[0] if argv else os.path.join(ROOT, "assets", "res", "level")


def load_codes(path):
    if not os.path.exists(path):
        sys.exit("levelgen: %s not found; build first (it holds the kinds' codes) or pass --kinds FILE" % path)
    with open(path) as f:
        return json.load(f)["codes"]


# Every kind's codes with their editor ids, as the game's kind registry
# declares them (kinds.json, written by the build). The levels below are
# drawn with them.
KINDS_FILE, OUT = arguments(sys.argv[1:])
CODES = load_codes(KINDS_FILE)

FRAMED = "^"


def editor_id(code):
    if code in CODES:
        return CODES[code]
    if code.isdigit() and code != "0":
        return 20 + int(code)
    raise ValueError("unknown cell code " + code)


def tiled_object(code, ratio=0):
    framed = code.endswith(FRAMED)
    if framed:
        code = code[:-len(FRAMED)]
    properties = [{"_key": "frame", "_value": "1"}] if framed else []
    return {"_Id": 0 if code == "#" else editor_id(code), "_Ratio": ratio, "_Properties": properties}


def goal_name(key):
    """A cube colour letter or an obstacle goal ("crate" -> "crategoal")."""
    return CUBE_GOALS.get(key, key + "goal")


def items(weights):
    """{"R": 3, "BA": 1} -> group items with those ratios."""
    return [tiled_object(c, r) for c, r in weights.items()]


def group(number, weights, ratio=100, drop=True, per_turn=0, interval=0, columns=(), conditions=(),
          barrels=""):
    return {
        "_Name": "group%d" % number,
        "_Ratio": ratio,
        "_ConditionAndIsUsed": bool(conditions),
        "_GeneratePerTurn": per_turn,
        "_Items": items(weights),
        "_Conditions": [{"_key": k, "_value": v} for k, v in conditions],
        "_DropInterval": interval,
        "_DropPosList": list(columns),
        "_UseForDrop": 1 if drop else 0,
        "_BarrelWeights": barrels,
    }


def level(name, moves, board, goals, groups, stars):
    rows = [row.split() for row in board]
    width = len(rows[0])
    assert all(len(r) == width for r in rows), name + ": rows differ in width"
    cells = [{"_TiledObject": tiled_object(c), "_BubbleCount": 0} for row in rows for c in row]
    return {
        "_Name": name,
        "_Width": width,
        "_Height": len(rows),
        "_MoveCount": moves,
        "_GoalList": [{"_Name": goal_name(c), "_Count": n} for c, n in goals],
        "_CellList": cells,
        "_GroupList": groups,
        "_Stars": list(stars),
    }


LEVELS = [
    # 1: small, three colours, one easy goal.
    level("First Steps", 20, [
        "R R B Y Y",
        "B R B Y R",
        "Y Y R B B",
        "R B R Y Y",
        "B B Y R R",
    ], [("R", 10)], [group(1, {"R": 1, "B": 1, "Y": 1})], (400, 800, 1200)),

    # 2: full 6 x 6 board drawn from group1 markers, two goals.
    level("Blue Skies", 22, [
        "1 1 1 1 1 1",
        "1 1 1 1 1 1",
        "1 1 1 1 1 1",
        "1 1 1 1 1 1",
        "1 1 1 1 1 1",
        "1 1 1 1 1 1",
    ], [("B", 15), ("Y", 15)], [group(1, {"R": 1, "B": 1, "Y": 1, "G": 1})], (900, 1800, 2700)),

    # 3: 7 x 7 with the top corners cut off.
    level("Clipped Corners", 24, [
        "# # 1 1 1 # #",
        "# 1 1 1 1 1 #",
        "1 1 1 1 1 1 1",
        "1 1 1 1 1 1 1",
        "1 1 1 1 1 1 1",
        "1 1 1 1 1 1 1",
        "1 1 1 1 1 1 1",
    ], [("G", 20)], [group(1, {"R": 1, "B": 1, "G": 2, "Y": 1})], (1200, 2400, 3600)),

    # 4: narrow columns: three pillars of two columns, holes between them.
    level("Three Pillars", 26, [
        "1 1 # 1 1 # 1 1",
        "1 1 # 1 1 # 1 1",
        "1 1 # 1 1 # 1 1",
        "1 1 # 1 1 # 1 1",
        "1 1 # 1 1 # 1 1",
        "1 1 # 1 1 # 1 1",
        "1 1 # 1 1 # 1 1",
    ], [("R", 18), ("P", 12)], [
        group(1, {"R": 2, "B": 1, "P": 1, "G": 1}, ratio=80),
        group(2, {"P": 1}, ratio=20),
    ], (1300, 2600, 3900)),

    # 5: a diamond; refill comes from two groups with different ratios.
    level("Diamond", 25, [
        "# # # 1 # # #",
        "# # 1 1 1 # #",
        "# 1 1 1 1 1 #",
        "1 1 1 1 1 1 1",
        "1 1 1 1 1 1 1",
        "# 1 1 1 1 1 #",
        "# # 1 1 1 # #",
    ], [("Y", 16), ("B", 16)], [
        group(1, {"Y": 1, "B": 1, "R": 1}, ratio=70),
        group(2, {"G": 1, "P": 1}, ratio=30),
    ], (1100, 2200, 3300)),

    # 6: a per-turn limit: group2 adds at most two purple cubes per move.
    level("Purple Trickle", 24, [
        "1 1 1 1 1 1 1",
        "1 1 1 1 1 1 1",
        "1 1 1 1 1 1 1",
        "1 1 1 1 1 1 1",
        "1 1 1 1 1 1 1",
        "1 1 1 1 1 1 1",
    ], [("P", 14), ("R", 20)], [
        group(1, {"R": 2, "B": 1, "G": 1, "Y": 1}, ratio=60),
        group(2, {"P": 1}, ratio=40, per_turn=2),
    ], (1200, 2400, 3600)),

    # 7: a drop interval: an orange cube every ninth explosion in columns 2
    # and 4, and a group that only refills the outer columns.
    level("Orange Rain", 28, [
        "1 1 1 1 1 1 1",
        "1 1 1 1 1 1 1",
        "1 1 1 1 1 1 1",
        "1 1 1 1 1 1 1",
        "1 1 1 1 1 1 1",
        "1 1 1 1 1 1 1",
        "1 1 1 1 1 1 1",
        "1 1 1 1 1 1 1",
    ], [("O", 8), ("B", 20), ("G", 20)], [
        group(1, {"B": 1, "G": 1, "R": 1, "Y": 1}, ratio=90),
        group(2, {"O": 1}, interval=8, columns=(2, 4)),
        group(3, {"B": 1, "G": 1}, ratio=10, columns=(0, 6)),
    ], (1600, 3200, 4800)),

    # 8: a condition: group2's green cubes come only while fewer than three
    # balloons are on the board (always, on a cube-only board).
    level("Green Meadow", 26, [
        "# 1 1 1 1 1 1 #",
        "1 1 1 1 1 1 1 1",
        "1 1 1 1 1 1 1 1",
        "1 1 1 1 1 1 1 1",
        "1 1 1 1 1 1 1 1",
        "1 1 1 1 1 1 1 1",
        "1 1 1 1 1 1 1 1",
        "1 1 1 1 1 1 1 1",
    ], [("G", 25), ("Y", 20)], [
        group(1, {"Y": 1, "R": 1, "B": 1, "P": 1}, ratio=75),
        group(2, {"G": 1}, ratio=25, conditions=[("countofballoon", "<3")]),
    ], (1700, 3400, 5100)),

    # 9: a 9 x 9 board with a notch at the top and fixed cubes in the middle.
    level("Big Square", 30, [
        "1 1 1 # # # 1 1 1",
        "1 1 1 1 1 1 1 1 1",
        "1 1 1 1 1 1 1 1 1",
        "1 1 1 R R R 1 1 1",
        "1 1 1 R B R 1 1 1",
        "1 1 1 R R R 1 1 1",
        "1 1 1 1 1 1 1 1 1",
        "1 1 1 1 1 1 1 1 1",
        "1 1 1 1 1 1 1 1 1",
    ], [("R", 30), ("B", 25), ("P", 20)], [
        group(1, {"R": 3, "B": 3, "P": 2, "G": 1, "Y": 1}, ratio=100),
    ], (2400, 4800, 7200)),

    # 10: a narrow centre column between wide wings; five colours and three goals.
    level("Chimney", 30, [
        "1 1 1 # 1 # 1 1 1",
        "1 1 1 # 1 # 1 1 1",
        "1 1 1 1 1 1 1 1 1",
        "1 1 1 1 1 1 1 1 1",
        "1 1 1 1 1 1 1 1 1",
        "1 1 1 1 1 1 1 1 1",
        "1 1 1 1 1 1 1 1 1",
        "1 1 1 1 1 1 1 1 1",
    ], [("Y", 25), ("G", 25), ("O", 15)], [
        group(1, {"Y": 1, "G": 1, "R": 1, "B": 1}, ratio=70),
        group(2, {"O": 1, "Y": 1}, ratio=30, per_turn=3),
    ], (2200, 4400, 6600)),
]

# Levels 11 on bring in one obstacle family each, with a goal on it, and
# reuse the families met before. Obstacles that cannot fall sit at the
# bottom, where they hold nothing up.
OBSTACLE_LEVELS = [
    # 11: crates: a floor of crates, two layers in the middle, three colours.
    level("Crate Cellar", 18, [
        "1  1  1  1  1  1  1",
        "1  1  1  1  1  1  1",
        "1  1  1  1  1  1  1",
        "1  1  1  1  1  1  1",
        "1  1  1  1  1  1  1",
        "1  1  1  1  1  1  1",
        "1  1  1  1  1  1  1",
        "C1 C1 C2 C2 C2 C1 C1",
    ], [("crate", 7), ("B", 20)], [group(1, {"R": 1, "B": 1, "Y": 1})], (7400, 14800, 22200)),

    # 12: coloured crates only break to their own colour.
    level("Painted Boxes", 32, [
        "#   1   1   1   1   1   1   #",
        "1   1   1   1   1   1   1   1",
        "1   1   1   1   1   1   1   1",
        "1   1   1   1   1   1   1   1",
        "1   1   1   1   1   1   1   1",
        "1   1   1   1   1   1   1   1",
        "1   cR1 1   cB1 cB1 1   cR1 1",
        "cR1 C1  cB1 cB1 cB1 cB1 C1  cR1",
    ], [("coloredcrate", 10), ("crate", 2)],
        [group(1, {"R": 3, "B": 3, "Y": 1, "G": 1})], (10300, 20600, 30900)),

    # 13: metal crates shrug off matches; only power-ups break them, so three
    # colours make big groups.
    level("Iron Vault", 24, [
        "1  1  1  1  1  1  1  1",
        "1  1  1  1  1  1  1  1",
        "1  1  1  1  1  1  1  1",
        "1  1  1  1  1  1  1  1",
        "1  1  1  1  1  1  1  1",
        "1  1  1  1  1  1  1  1",
        "C1 MC C1 C2 C2 C1 MC C1",
        "C1 C1 MC C1 C1 MC C1 C1",
    ], [("metalcrate", 4), ("crate", 10)], [group(1, {"R": 1, "B": 1, "G": 1})], (12500, 25000, 37500)),

    # 14: balloons pop to any colour and fall; more drift in with the refill.
    level("Balloon Tower", 30, [
        "#  #  1  1  1  #  #",
        "#  #  1  1  1  #  #",
        "1  1  1  BA 1  1  1",
        "1  BA 1  1  1  BA 1",
        "1  1  1  1  1  1  1",
        "BA 1  1  BA 1  1  BA",
        "1  1  1  1  1  1  1",
        "C1 C1 C1 1  C1 C1 C1",
    ], [("balloon", 10), ("crate", 6)],
        [group(1, {"R": 5, "B": 5, "Y": 5, "G": 2, "BA": 1})], (6200, 12400, 18500)),

    # 15: coloured balloons pop only to their own colour.
    level("Colour Pop", 32, [
        "1  1  1  1  1  1  1  1",
        "1  1  1  1  1  1  1  1",
        "1  bR 1  1  1  1  bB 1",
        "1  1  1  BA 1  1  1  1",
        "1  1  1  1  1  BA 1  1",
        "1  bB 1  1  1  1  bR 1",
        "1  1  1  1  1  1  1  1",
        "#  1  1  1  1  1  1  #",
    ], [("coloredballoon", 8), ("balloon", 5)],
        [group(1, {"R": 5, "B": 5, "Y": 3, "G": 2, "bR": 1, "bB": 1, "BA": 1})], (6100, 12200, 18300)),

    # 16: pinatas fall but only power-ups break them.
    level("Fiesta", 26, [
        "1  1  #  1  1  1  #  1  1",
        "1  1  #  1  1  1  #  1  1",
        "1  PI #  1  1  1  #  PI 1",
        "1  1  1  1  PI 1  1  1  1",
        "1  1  1  1  1  1  1  1  1",
        "1  1  1  1  1  1  1  1  1",
        "1  1  1  BA 1  BA 1  1  1",
        "1  1  1  1  1  1  1  1  1",
    ], [("pinata", 3), ("balloon", 6)], [group(1, {"R": 6, "B": 6, "Y": 6, "BA": 1})], (8900, 17700, 26600)),

    # 17: light bulbs take two hits: the first lights them.
    level("Bright Idea", 32, [
        "#  1  1  1  1  1  #",
        "1  1  1  1  1  1  1",
        "1  LB 1  1  1  LB 1",
        "1  1  1  LB 1  1  1",
        "1  1  1  1  1  1  1",
        "LB 1  bY 1  bY 1  LB",
        "1  1  1  1  1  1  1",
        "1  1  1  1  1  1  1",
    ], [("lightbulb", 6), ("coloredballoon", 4)],
        [group(1, {"R": 4, "B": 4, "Y": 5, "G": 2, "LB": 1, "bY": 1})], (5300, 10600, 15900)),

    # 18: a honey jar falls until the first hit opens it; then it stays put.
    level("Honey Pot", 32, [
        "1  1  1  1  1  1  1  1",
        "1  HO 1  1  1  1  HO 1",
        "1  1  1  1  1  1  1  1",
        "1  1  1  HO HO 1  1  1",
        "1  1  1  1  1  1  1  1",
        "1  LB 1  1  1  1  LB 1",
        "1  1  1  1  1  1  1  1",
        "1  1  #  1  1  #  1  1",
    ], [("honey", 6), ("lightbulb", 4)],
        [group(1, {"R": 5, "B": 5, "Y": 4, "P": 2, "HO": 1, "LB": 1})], (5300, 10500, 15800)),

    # 19: watermelons lose a slice per hit, three in all.
    level("Melon Patch", 32, [
        "1  1  1  #  1  1  1",
        "1  1  1  #  1  1  1",
        "1  WM 1  1  1  WM 1",
        "1  1  1  1  1  1  1",
        "1  1  1  WM 1  1  1",
        "1  1  1  1  1  1  1",
        "HO 1  1  1  1  1  HO",
        "1  1  1  1  1  1  1",
    ], [("watermelon", 4), ("G", 20), ("honey", 2)],
        [group(1, {"R": 4, "G": 6, "Y": 4, "B": 2, "WM": 1})], (4500, 9100, 13600)),

    # 20: towers stand four hits and never fall.
    level("Towers", 34, [
        "1  1  1  1  1  1  1  1  1",
        "1  1  1  1  1  1  1  1  1",
        "1  1  1  1  1  1  1  1  1",
        "1  1  1  1  1  1  1  1  1",
        "1  1  WM 1  1  1  WM 1  1",
        "1  1  1  1  1  1  1  1  1",
        "1  1  1  1  1  1  1  1  1",
        "1  1  TW 1  1  1  TW 1  1",
        "1  1  C1 1  1  1  C1 1  1",
    ], [("hanoi", 2), ("watermelon", 2), ("crate", 2)],
        [group(1, {"R": 3, "B": 3, "Y": 3, "G": 1})], (9400, 18900, 28300)),

    # 21: penguins frozen in ice: four hits free them.
    level("Ice Floe", 34, [
        "#  1  1  1  1  1  #",
        "#  1  1  1  1  1  #",
        "1  1  PE 1  PE 1  1",
        "1  1  1  1  1  1  1",
        "1  PE 1  1  1  PE 1",
        "1  1  1  1  1  1  1",
        "1  1  1  PE 1  1  1",
        "1  1  1  1  1  1  1",
        "1  C1 C1 1  C1 C1 1",
    ], [("penguin", 4), ("crate", 4)], [group(1, {"R": 3, "B": 3, "Y": 3, "G": 1})], (6500, 13000, 19500)),

    # 22: gift boxes sit still until a hit turns them into falling snow globes.
    level("Gift Wrap", 32, [
        "1  1  1  1  1  1  1  1",
        "1  1  1  1  1  1  1  1",
        "1  1  1  1  1  1  1  1",
        "1  BA 1  1  1  1  BA 1",
        "1  1  1  1  1  1  1  1",
        "1  1  1  BA BA 1  1  1",
        "GI 1  GI 1  1  GI 1  GI",
        "1  1  1  GI GI 1  1  1",
    ], [("gift", 6), ("balloon", 8)],
        [group(1, {"R": 6, "B": 6, "P": 6, "O": 1, "BA": 1})], (11000, 22100, 33100)),

    # 23: barrels (group3 markers) take three hits and leave a power-up.
    level("Barrel Roll", 30, [
        "1  1  1  1  1  1  1  1",
        "1  1  1  1  1  1  1  1",
        "1  3  1  1  1  1  3  1",
        "1  1  1  1  1  1  1  1",
        "1  1  1  3  3  1  1  1",
        "1  1  1  1  1  1  1  1",
        "3  1  1  1  1  1  1  3",
        "1  C1 GI C1 C1 GI C1 1",
    ], [("crate", 4), ("gift", 2), ("R", 20)], [
        group(1, {"R": 3, "B": 3, "Y": 3, "G": 1}),
        group(3, {"BL": 1}, drop=False, barrels="r:3,b:2,d:1"),
    ], (6900, 13800, 20700)),

    # 24: an easter egg takes the colour of the first match next to it, then
    # breaks only to that colour.
    level("Egg Hunt", 32, [
        "1  1  1  #  1  1  1",
        "1  1  1  1  1  1  1",
        "1  EG 1  1  1  EG 1",
        "1  1  1  EG 1  1  1",
        "1  1  1  1  1  1  1",
        "EG 1  1  1  1  1  EG",
        "1  1  1  PE 1  1  1",
        "1  1  1  1  1  1  1",
    ], [("easteregg", 5), ("penguin", 1)],
        [group(1, {"R": 5, "B": 5, "Y": 5, "G": 2, "EG": 1})], (4200, 8300, 12500)),

    # 25: cages: one hit of any colour frees what is inside.
    level("Locked In", 32, [
        "1   1   1   1   1   1   1   1",
        "1   1   1   1   1   1   1   1",
        "1   1   1   1   1   1   1   1",
        "1   1   1   1   1   1   1   1",
        "1   1   1   1   1   1   1   1",
        "1^  1   1   1^  1^  1   1   1^",
        "1   1^  EG  1   1   EG  1^  1",
        "1^  1^  1^  1^  1^  1^  1^  1^",
    ], [("frame", 12), ("easteregg", 2)],
        [group(1, {"R": 3, "B": 3, "Y": 3, "G": 1})], (6700, 13400, 20100)),

    # 26: a review: caged crates, balloons and light bulbs between two wings.
    level("Grand Tour", 34, [
        "1   1   1   #   #   #   1   1   1",
        "1   1   1   1   1   1   1   1   1",
        "1   BA  1   1   LB  1   1   BA  1",
        "1   1   1   1   1   1   1   1   1",
        "1   1   LB  1   1   1   LB  1   1",
        "1   1   1   1   1   1   1   1   1",
        "BA  1   1   1   1   1   1   1   BA",
        "1^  1   1   1^  1   1^  1   1   1^",
        "C1  1   C1^ 1   C1  1   C1^ 1   C1",
    ], [("crate", 5), ("frame", 6), ("balloon", 6)],
        [group(1, {"R": 6, "B": 6, "Y": 6, "G": 1, "BA": 1, "LB": 1})], (13400, 26700, 40100)),
]

LEVELS += OBSTACLE_LEVELS


def main():
    out = OUT
    os.makedirs(out, exist_ok=True)
    for number, data in enumerate(LEVELS, start=1):
        with open(os.path.join(out, "%04d" % number), "w") as f:
            json.dump(data, f, indent=1)
            f.write("\n")
    print("wrote %d levels to %s" % (len(LEVELS), out))


if __name__ == "__main__":
    main()
