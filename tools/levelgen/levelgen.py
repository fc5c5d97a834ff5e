#!/usr/bin/env python3
"""Writes the hand-designed cube levels to assets/res/level/NNNN.

Boards are drawn as text, top row first, one code per cell:
  Y R B G P O  a cube of that colour (editor ids 1..6)
  1..9         a group marker: a random item of groupN (editor id 20 + N)
  #            no cell (a hole in the board's shape)
The output is committed; run `python3 tools/levelgen/levelgen.py` after
changing a level here, then `plimbo level check assets/res/level`.
"""
import json
import os
import sys

CUBE_IDS = {"Y": 1, "R": 2, "B": 3, "G": 4, "P": 5, "O": 6}
CUBE_GOALS = {"Y": "yellowcubegoal", "R": "redcubegoal", "B": "bluecubegoal",
              "G": "greencubegoal", "P": "purplecubegoal", "O": "orangecubegoal"}


def cell_id(code):
    if code == "#":
        return 0
    if code in CUBE_IDS:
        return CUBE_IDS[code]
    if code.isdigit() and code != "0":
        return 20 + int(code)
    raise ValueError("unknown cell code " + code)


def items(weights):
    """{"R": 3, "B": 1} -> group items with those ratios."""
    return [{"_Id": CUBE_IDS[c], "_Ratio": r, "_Properties": []} for c, r in weights.items()]


def group(number, weights, ratio=100, drop=True, per_turn=0, interval=0, columns=(), conditions=()):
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
        "_BarrelWeights": "",
    }


def level(name, moves, board, goals, groups, stars):
    rows = [row.split() for row in board]
    width = len(rows[0])
    assert all(len(r) == width for r in rows), name + ": rows differ in width"
    cells = [{"_TiledObject": {"_Id": cell_id(c), "_Ratio": 0, "_Properties": []}, "_BubbleCount": 0}
             for row in rows for c in row]
    return {
        "_Name": name,
        "_Width": width,
        "_Height": len(rows),
        "_MoveCount": moves,
        "_GoalList": [{"_Name": CUBE_GOALS[c], "_Count": n} for c, n in goals],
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


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "res", "level")
    os.makedirs(out, exist_ok=True)
    for number, data in enumerate(LEVELS, start=1):
        with open(os.path.join(out, "%04d" % number), "w") as f:
            json.dump(data, f, indent=1)
            f.write("\n")
    print("wrote %d levels to %s" % (len(LEVELS), out))


if __name__ == "__main__":
    main()
