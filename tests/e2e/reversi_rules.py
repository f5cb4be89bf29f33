# SPDX-License-Identifier: GPL-3.0-or-later
"""The rules of Reversi, enough to find a legal square for the side the test plays."""

STEPS = [(-1, -1), (-1, 0), (-1, 1), (0, -1), (0, 1), (1, -1), (1, 0), (1, 1)]


def other(colour):
    return "W" if colour == "B" else "B"


def captures(rows, colour, row, col):
    """The squares (row, col), 1-based, that `colour` turns by playing at (row, col)."""
    size = len(rows)

    def at(r, c):
        return rows[r - 1][c - 1] if 1 <= r <= size and 1 <= c <= size else "x"

    if at(row, col) != ".":
        return []
    turned = []
    for dr, dc in STEPS:
        run = []
        r, c = row + dr, col + dc
        while at(r, c) == other(colour):
            run.append((r, c))
            r, c = r + dr, c + dc
        if run and at(r, c) == colour:
            turned.extend(run)
    return turned


def legal_squares(rows, colour):
    size = len(rows)
    return [(r, c) for r in range(1, size + 1) for c in range(1, size + 1)
            if captures(rows, colour, r, c)]


def play(rows, colour, row, col):
    grid = [list(line) for line in rows]
    for r, c in captures(rows, colour, row, col) + [(row, col)]:
        grid[r - 1][c - 1] = colour
    return ["".join(line) for line in grid]
