# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the game window off a screenshot: where the board is, its discs, the panel's colours."""

STRIP_YELLOW = (255, 255, 192)


class Image:
    """An RGB picture decoded from a binary PPM (P6, 8 bits a channel)."""

    def __init__(self, ppm):
        fields = []
        position = 0
        while len(fields) < 4:
            while ppm[position:position + 1].isspace():
                position += 1
            if ppm[position:position + 1] == b"#":
                position = ppm.index(b"\n", position) + 1
                continue
            end = position
            while not ppm[end:end + 1].isspace():
                end += 1
            fields.append(ppm[position:end])
            position = end
        if fields[0] != b"P6" or int(fields[3]) != 255:
            raise ValueError("not an 8-bit binary PPM")
        self.width = int(fields[1])
        self.height = int(fields[2])
        self.data = ppm[position + 1:position + 1 + 3 * self.width * self.height]

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return self.data[i], self.data[i + 1], self.data[i + 2]


def is_stone(colour):
    """The board's red-brown texture: red well above green and blue."""
    r, g, b = colour
    return r >= 80 and r - g >= 40 and r - b >= 50


def is_green_text(colour):
    r, g, b = colour
    return g >= 150 and r <= 90 and b <= 90


class Board:
    """The board's drawing area on the screen and its grid, both measured from the picture."""

    def __init__(self, left, top, width, height, vertical_lines, horizontal_lines):
        self.left, self.top, self.width, self.height = left, top, width, height
        self.vertical_lines = vertical_lines
        self.horizontal_lines = horizontal_lines
        self.size = len(vertical_lines) + 1

    @staticmethod
    def _centre(lines, index):
        # Line i closes square i; the last square has no line after it, so the squares are
        # placed from the lines' spacing.
        spacing = (lines[-1] - lines[0]) / (len(lines) - 1)
        return round(lines[0] - spacing + (index - 0.5) * spacing)

    def square_centre(self, row, col):
        """Screen coordinates of the centre of square (row, col), 1-based."""
        return (self._centre(self.vertical_lines, col), self._centre(self.horizontal_lines, row))


def locate_board(image, window):
    """Finds the board inside `window` (x, y, width, height): the rows and columns mostly of
    stone texture, then the full-length black grid lines across it."""
    wx, wy, ww, wh = window
    rows = [y for y in range(wy, wy + wh)
            if sum(is_stone(image.pixel(x, y)) for x in range(wx, wx + ww)) > ww // 3]
    if not rows:
        raise AssertionError("no board texture in the window")
    top, bottom = rows[0], rows[-1]
    columns = [x for x in range(wx, wx + ww)
               if sum(is_stone(image.pixel(x, y)) for y in range(top, bottom + 1))
               > (bottom - top) // 3]
    left, right = columns[0], columns[-1]

    def dark(colour):
        return max(colour) < 40

    vertical = [x for x in range(left + 1, right)
                if all(dark(image.pixel(x, y)) or not is_stone(image.pixel(x, y))
                       for y in range(top, bottom + 1))
                and sum(dark(image.pixel(x, y)) for y in range(top, bottom + 1))
                > 0.6 * (bottom - top)]
    horizontal = [y for y in range(top + 1, bottom)
                  if all(dark(image.pixel(x, y)) or not is_stone(image.pixel(x, y))
                         for x in range(left, right + 1))
                  and sum(dark(image.pixel(x, y)) for x in range(left, right + 1))
                  > 0.6 * (right - left)]
    if len(vertical) < 2 or len(vertical) != len(horizontal):
        raise AssertionError("could not find the grid: %d vertical and %d horizontal lines"
                             % (len(vertical), len(horizontal)))
    return Board(left, top, right - left + 1, bottom - top + 1, vertical, horizontal)


def disc_at(image, x, y):
    """'B', 'W' or '.' from the 3 x 3 pixels round (x, y)."""
    patch = [image.pixel(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)]
    if all(max(c) < 50 for c in patch):
        return "B"
    if all(min(c) > 205 for c in patch):
        return "W"
    return "."


def read_discs(image, board):
    """The board as rows of 'B', 'W' and '.'."""
    return ["".join(disc_at(image, *board.square_centre(row, col))
                    for col in range(1, board.size + 1))
            for row in range(1, board.size + 1)]


def count_colour(image, area, test):
    x0, y0, width, height = area
    return sum(test(image.pixel(x, y)) for y in range(y0, y0 + height) for x in range(x0, x0 + width))


def strip_pixels(image, window):
    """How many pixels of the window show the feedback strip's light yellow."""
    return count_colour(image, window, lambda c: c == STRIP_YELLOW)


def green_rows(image, area):
    """The screen rows of `area` that hold green text, top first."""
    x0, y0, width, height = area
    return [y for y in range(y0, y0 + height)
            if any(is_green_text(image.pixel(x, y)) for x in range(x0, x0 + width))]


class Look:
    """How one board look shows on the screen: its surface, its grid lines and its discs."""

    def __init__(self, name, menu_key, surface, line):
        self.name, self.menu_key = name, menu_key
        self.surface, self.line = surface, line

    def disc_at(self, image, x, y):
        """'B', 'W' or '.': every look draws a black disc dark and a white one light all over
        the 3 x 3 pixels round its centre, however it shades the rest."""
        patch = [image.pixel(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)]
        if all(max(c) < 60 for c in patch):
            return "B"
        if all(min(c) > 200 for c in patch):
            return "W"
        return "."


def is_felt(colour):
    """The green board: green well above red, with the blue the status panel's green text
    lacks."""
    r, g, b = colour
    return g >= 80 and g - r >= 50 and g - b >= 30 and b >= 30


def is_contrast_board(colour):
    r, g, b = colour
    return max(colour) < 100 and b >= 48 and b - r >= 30


# The looks by their names in the settings file; menu_key is the mnemonic in Board Look.
LOOKS = {
    "Stone": Look("Stone", "s", is_stone, lambda c: max(c) < 40),
    "ClassicGreen": Look("ClassicGreen", "c", is_felt, lambda c: max(c) < 60),
    "HighContrast": Look("HighContrast", "h", is_contrast_board,
                         lambda c: min(c) >= 190 and max(c) <= 235),
}


def _runs(indices):
    """Neighbouring pixel columns (or rows) as one line each, at the run's middle: a thick
    line, or one at a fractional scale, covers several."""
    runs = []
    for i in indices:
        if runs and i == runs[-1][-1] + 1:
            runs[-1].append(i)
        else:
            runs.append([i])
    return [run[0] + (len(run) - 1) / 2 for run in runs]


def locate_board_in(image, window, look):
    """Finds the board of `look` inside `window`: the rows and columns mostly of its surface,
    then the lines across it that cross nothing of the surface and are mostly line."""
    wx, wy, ww, wh = window
    rows = [y for y in range(wy, wy + wh)
            if sum(look.surface(image.pixel(x, y)) for x in range(wx, wx + ww)) > ww // 3]
    if not rows:
        raise AssertionError("no %s board in the window" % look.name)
    top, bottom = rows[0], rows[-1]
    columns = [x for x in range(wx, wx + ww)
               if sum(look.surface(image.pixel(x, y)) for y in range(top, bottom + 1))
               > (bottom - top) // 3]
    left, right = columns[0], columns[-1]

    def lines(across):
        found = []
        outer = range(left + 1, right) if across else range(top + 1, bottom)
        for i in outer:
            inner = range(top, bottom + 1) if across else range(left, right + 1)
            pixels = [image.pixel(i, j) if across else image.pixel(j, i) for j in inner]
            if (all(look.line(c) or not look.surface(c) for c in pixels) and
                    sum(look.line(c) for c in pixels) > 0.6 * len(pixels)):
                found.append(i)
        return _runs(found)

    vertical, horizontal = lines(True), lines(False)
    if len(vertical) < 2 or len(vertical) != len(horizontal):
        raise AssertionError("could not find the %s grid: %d vertical and %d horizontal lines"
                             % (look.name, len(vertical), len(horizontal)))
    return Board(left, top, right - left + 1, bottom - top + 1, vertical, horizontal)


def read_discs_in(image, board, look):
    """The board of `look` as rows of 'B', 'W' and '.'."""
    return ["".join(look.disc_at(image, *board.square_centre(row, col))
                    for col in range(1, board.size + 1))
            for row in range(1, board.size + 1)]
