#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The computer's reply time on the real program against Master, through many passes of
both sides, and "Pass Automatically".

usage: test_reply_timing.py PATH/TO/tavolen [LOG_DIR]

The program runs under its own Xvfb with openbox. Master is chosen from Options -> Skill by
keys (with Remember Settings on, so that the settings file can say it was). Saved games are
written just before passes and opened from Game -> Open Game... by typing their path into
the dialog: on 8 x 8, 10 x 10 and 16 x 16, some where White (Player 1, the person) has no
square and must pass, some where a move of White's leaves the computer none; then a game is
played from the start. White plays random legal squares read off the screen, and clicks any
square when it has none, which passes. Every reply of the computer must show on the screen
within 3.2 s of the click it answers (Master thinks for at most 2.9 s from its turn's start).
Last, "Pass Automatically" is switched on from the Options menu: in a game opened where
White's one move and the computer's one answer leave White without a square, White is passed
for with no click, the strip says so, and the computer's next move comes in time.
Exit status 0 means every check held.
"""

import glob
import os
import random
import shutil
import sys
import time

import reversi_rules as rules
from e2e_program import start_in_home, start_window_manager
from test_fit_window import geometry
from test_real_window import Game, check, run_as_main, show, start_position
from x_session import XSession, require_tools

HUMAN = "W"  # Player 1 plays White and opens, as by default
COMPUTER = "B"
REPLY_WITHIN = 3.2  # seconds from the person's action to the computer's disc on the screen
RESULT_BOX = "^(Board Full|Double Forfeit)$"
SEED = 24
SIZE_KEYS = {8: "8", 10: "1", 16: "6"}  # the Game menu's mnemonics of the board sizes
# A random 8 x 8 game whose next turn is White's with one square, B8, after which Black has
# one, G8, after which White has none while Black has some.
ONE_MOVE_EACH_THEN_WHITE_PASSES = (
    "F5 F6 D3 E3 F3 C5 D6 E2 B4 C3 F2 G4 H3 H5 G2 B5 E1 D7 D8 A5 D2 G1 A3 C2 F4 G5 C6 H2 D1 "
    "B7 B2 B1 C4 F1 E6 C1 G7 F7 G3 A1 F8 H4 A2 E8 A6 H8 H6 H7 C7 C8 A4 A7 E7 G6 B3 B6")


# The saved games -------------------------------------------------------------------------


def square_name(row, col):
    return "%s%d" % (chr(ord("A") + col - 1), row)


def parse_square(name):
    return int(name[1:]), ord(name[0]) - ord("A") + 1


def game_file(size, turns):
    """A saved game of `size` (docs/SAVED-GAMES.md): White, Player 1, opens the modern opening
    against Master; `turns` are (colour, square or None for a pass), and the game goes on."""
    lines = ["Tavolen saved game, version 1", "Board: %dx%d" % (size, size), "Opening: modern",
             "First: Player 1", "Player 1 colour: White", "Player 1: person",
             "Player 2: Master Computer", ""]
    for number, (colour, square) in enumerate(turns, 1):
        where = "pass" if square is None else square_name(*square)
        lines.append("%d %s %s" % (number, "White" if colour == "W" else "Black", where))
    lines += ["", "Result: unfinished", ""]
    return "\n".join(lines)


def every_reply_strands_white(position):
    """Whether Black, to move, has squares, and each leaves White without one and Black
    with some: whatever the computer plays, the person must pass next."""
    replies = rules.legal_squares(position, COMPUTER)
    for square in replies:
        after = rules.play(position, COMPUTER, *square)
        if rules.legal_squares(after, HUMAN) or not rules.legal_squares(after, COMPUTER):
            return False
    return bool(replies)


def strands_black(position, square):
    """Whether White's move at `square` leaves Black without a square and White with one."""
    after = rules.play(position, HUMAN, *square)
    return not rules.legal_squares(after, COMPUTER) and rules.legal_squares(after, HUMAN)


def random_game_until(size, rng, mover_wanted, wanted):
    """Plays random games from the start until one reaches a position, just after a move,
    where `mover_wanted` is to move and `wanted(position)` holds. Returns the turns to it
    and the position."""
    while True:
        position = start_position(size)
        turns = []
        mover = HUMAN
        while True:
            legal = rules.legal_squares(position, mover)
            if not legal and not rules.legal_squares(position, rules.other(mover)):
                break  # the game is over: another one
            if mover == mover_wanted and turns and turns[-1][1] is not None and wanted(position):
                return turns, position
            if legal:
                square = rng.choice(legal)
                position = rules.play(position, mover, *square)
                turns.append((mover, square))
            else:
                turns.append((mover, None))
            mover = rules.other(mover)


def write_games(directory, rng):
    """The saved games opened in the test, each (path, position left on the board, who is
    to move there): where the computer is to move and any reply leaves the person to pass,
    and where a move of White's leaves the computer without a square."""
    def white_can_strand_black(position):
        return any(strands_black(position, square)
                   for square in rules.legal_squares(position, HUMAN))

    made = []
    for size in (8, 10, 16):
        for mover, wanted, name in ((COMPUTER, every_reply_strands_white, "white-to-pass"),
                                    (HUMAN, white_can_strand_black, "white-strands-black")):
            turns, position = random_game_until(size, rng, mover, wanted)
            path = os.path.join(directory, "%s-%dx%d.txt" % (name, size, size))
            with open(path, "w") as out:
                out.write(game_file(size, turns))
            made.append((path, position, mover))
    return made


def write_one_move_each(directory):
    position = start_position(8)
    turns = []
    mover = HUMAN
    for name in ONE_MOVE_EACH_THEN_WHITE_PASSES.split():
        square = parse_square(name)
        check(rules.captures(position, mover, *square), "%s is no move of %s" % (name, mover))
        position = rules.play(position, mover, *square)
        turns.append((mover, square))
        mover = rules.other(mover)
    path = os.path.join(directory, "one-move-each-then-white-passes-8x8.txt")
    with open(path, "w") as out:
        out.write(game_file(8, turns))
    return path, position


# The program on the screen ---------------------------------------------------------------


class Timing:
    """The replies measured, each from the person's action it answers to the screenshot that
    first showed it."""

    def __init__(self):
        self.after_pass = []
        self.after_move = []
        self.computer_passes = 0

    def record(self, seconds, after_pass, what):
        (self.after_pass if after_pass else self.after_move).append(seconds)
        print("  %s: the computer answered in %.2f s" % (what, seconds), flush=True)
        check(seconds <= REPLY_WITHIN, "%s: the computer answered %.2f s after the person's "
              "action, later than %.1f s" % (what, seconds, REPLY_WITHIN))

    def summary(self):
        every = self.after_pass + self.after_move
        return ("%d replies after the person's pass, %d after a move, the slowest in %.2f s; "
                "the computer passed %d times" % (len(self.after_pass), len(self.after_move),
                                                 max(every), self.computer_passes))


def shown_after(game, changed, limit):
    """Screenshots until `changed(discs)` holds or the result box shows. Returns when the
    change first showed, as the start of the last screenshot without it and the end of the
    first with it (it appeared in between), the discs then (None at the end) and whether the
    game ended."""
    start = time.monotonic()
    deadline = start + limit
    before = start
    while True:
        taken = time.monotonic()
        image = game.shot()
        now = time.monotonic()
        if game.result_box():
            return before, now, None, True
        discs = game.discs(image)
        if changed(discs):
            return before, now, discs, False
        check(now < deadline, "nothing changed within %.1f s; the board:%s"
              % (now - start, show(discs)))
        before = taken
        time.sleep(0.02)


def click(game, row, col):
    """Clicks square (row, col); returns the moment just before the button went down."""
    game.session.xdotool("mousemove", "--sync", *map(str, game.board.square_centre(row, col)))
    clicked = time.monotonic()
    game.session.xdotool("click", "1")
    return clicked


def play_out(game, timing, rng, label, position, computer_since=None, strand_first=False,
             automatic=False):
    """Plays White at random from `position` until the result box comes up, timing each of
    the computer's replies from the person's action it answers; closes the box. With
    `computer_since`, the computer is to move first, answering the action at that moment
    (the opening of a game, or an automatic pass). With `strand_first`, White plays a square that leaves Black
    without one where it can, once; with `automatic`, White's passes are the program's and
    no click is made for them."""
    turn = 0
    since = computer_since  # the person's action the next reply answers
    after_pass = False
    while True:
        turn += 1
        legal = rules.legal_squares(position, HUMAN)
        if turn == 1 and computer_since is not None:
            what = "%s, %s" % (label, "after White's automatic pass" if automatic
                               else "the computer's turn as the game opened")
            after_pass = automatic
        elif legal:
            stranding = [sq for sq in legal if strands_black(position, sq)]
            row, col = rng.choice(stranding if strand_first and stranding else legal)
            strand_first = strand_first and not stranding
            expected = rules.play(position, HUMAN, row, col)
            since = click(game, row, col)
            after_pass = False
            what = "%s, turn %d, after White's %s" % (label, turn, square_name(row, col))
            _, _, shown, ended = shown_after(game, lambda d: d == expected, 5)
            if ended:
                break
            position = expected
            if not rules.legal_squares(position, COMPUTER):
                # The computer passes at once, with no disc to wait for.
                print("  %s: the computer passes" % what, flush=True)
                timing.computer_passes += 1
                continue
        elif automatic:
            # The program passed for White as the computer's last move was made.
            what = "%s, turn %d, after White's automatic pass" % (label, turn)
            after_pass = True
            check(since is not None, "White has no square in the game as opened")
        else:
            since = click(game, rng.randint(1, len(position)), rng.randint(1, len(position)))
            after_pass = True
            what = "%s, turn %d, after White's pass by a click" % (label, turn)
            if not rules.legal_squares(position, COMPUTER):
                # The second pass in a row: the game ends, and there is no reply.
                game.session.wait_for_window(RESULT_BOX, timeout=5)
                break
        before = position
        early, seen, shown, ended = shown_after(game, lambda d: d != before, REPLY_WITHIN + 3)
        timing.record(seen - since, after_pass, what)
        if ended:
            break
        check_black_move(before, shown)
        position = shown
        if automatic and not rules.legal_squares(position, HUMAN):
            # The program passes for White as this reply is made: the next one counts from
            # the earliest moment this one can have come.
            since = early
    close_result_box(game)


def check_black_move(before, after):
    made = [sq for sq in rules.legal_squares(before, COMPUTER)
            if rules.play(before, COMPUTER, *sq) == after]
    check(made, "the board after the computer's turn is no legal move of Black:" +
          show(before) + "\n  became" + show(after))


def close_result_box(game):
    box = game.session.wait_for_window(RESULT_BOX, timeout=5)
    game.session.keys(box, "Return")
    game.wait_for("the result box to close", lambda image: game.result_box() is None, 5)


def new_game(game, size):
    """Options -> Player1 1st (the loser of a game opens the next one otherwise), Game -> the
    board size, then Game -> New Game: an empty board of `size` to find the grid on, which a
    full board would hide."""
    game.menu("alt+o", "Return")
    game.menu("alt+g", SIZE_KEYS[size])
    game.menu("alt+g", "n")
    game.locate(size)
    game.wait_for("the start position", lambda image: game.discs(image) == start_position(size),
                  5)


def open_game(game, path, position):
    """Game -> Open Game..., the path typed into the dialog's file name, Return; waits until
    the board shows the game's last position. Returns the moment Return was pressed."""
    new_game(game, len(position))
    game.menu("alt+g", "o")
    dialog = game.session.wait_for_window("^Open Game$", timeout=10)
    game.session.xdotool("windowfocus", "--sync", str(dialog))
    game.session.xdotool("type", "--delay", "5", path)
    time.sleep(0.2)
    opened = time.monotonic()
    game.session.xdotool("key", "Return")
    deadline = time.monotonic() + 10
    while game.session.find_windows("^Open Game$"):
        check(time.monotonic() < deadline, "the Open Game dialog did not close")
        time.sleep(0.1)
    game.wait_for("the opened game's position", lambda image: game.discs(image) == position, 5)
    return opened


def settings_value(config, key):
    """The value of `key` ("section/name") in the program's settings file, or None."""
    for path in glob.glob(os.path.join(config, "*", "*.conf")):
        section = ""
        with open(path) as conf:
            for line in conf:
                line = line.strip()
                if line.startswith("["):
                    section = line.strip("[]")
                    continue
                name, _, value = line.partition("=")
                if (name if section == "General" else section + "/" + name) == key:
                    return value
    return None


def wait_for_setting(config, key, value):
    deadline = time.monotonic() + 5
    while settings_value(config, key) != value:
        check(time.monotonic() < deadline, "the settings file has %s=%r, not %r"
              % (key, settings_value(config, key), value))
        time.sleep(0.1)


def choose_master(game, config):
    """Options -> Remember Settings, so that the settings file tells what is chosen, then
    Options -> Skill -> Master Computer: Player1 1st, Player2 1st, Player 2 = Human and Black
    for Player 1 stand above Skill."""
    game.menu("alt+o", "r")
    game.menu("alt+o", "Down", "Down", "Down", "Down", "Right", "m")
    wait_for_setting(config, "game/skill", "Master")
    print("Master chosen from Options -> Skill by keys; the settings file says so", flush=True)


def pass_automatically(game, timing, rng, config, log_dir):
    """Options -> Pass Automatically, then the game where one move each leaves White with
    no square: White is passed for with no click, and the computer moves on in time."""
    path, position = write_one_move_each(log_dir)
    open_game(game, path, position)
    game.menu("alt+o", "p")
    wait_for_setting(config, "aids/passAutomatically", "true")
    print("Pass Automatically switched on from the Options menu; the settings file says so",
          flush=True)
    label = os.path.basename(path)
    # White's one square, and Black's one answer to it.
    expected = rules.play(position, HUMAN, *parse_square("B8"))
    clicked = click(game, *parse_square("B8"))
    shown_after(game, lambda d: d == expected, 5)
    answered = rules.play(expected, COMPUTER, *parse_square("G8"))
    early, seen, _, ended = shown_after(game, lambda d: d == answered, REPLY_WITHIN + 3)
    check(not ended, "the game ended after Black's G8")
    timing.record(seen - clicked, False, label + ", after White's B8")
    check(not rules.legal_squares(answered, HUMAN), "White can still play after G8")
    # Passed for at once: the strip says so, and no click is needed for the computer's next
    # move, which is timed from the moment G8 (and the pass with it) could first be seen.
    strip = game.wait_for("the strip saying White passed", game.strip_shown, 1)
    check(strip, "the strip does not show after the automatic pass")
    game.save_last("automatic-pass.ppm")
    next_early, next_seen, shown, ended = shown_after(game, lambda d: d != answered,
                                                      REPLY_WITHIN + 3)
    timing.record(next_seen - early, True, label + ", after White's automatic pass")
    print("  no click was made for White's pass", flush=True)
    if ended:
        close_result_box(game)
        return
    check_black_move(answered, shown)
    # Played out; where White has no square, it is passed for with the computer's move.
    stranded = not rules.legal_squares(shown, HUMAN)
    play_out(game, timing, rng, label, shown, computer_since=next_early if stranded else None,
             automatic=True)


def scenario(game, log_dir, config):
    game.rect = geometry(game.session, game.window)  # the client area, from xwininfo
    game.locate(8)
    choose_master(game, config)
    rng = random.Random(SEED)
    timing = Timing()
    made = time.monotonic()
    games = write_games(log_dir, rng)
    print("%d saved games written in %.1f s" % (len(games), time.monotonic() - made), flush=True)
    for path, position, mover in games:
        label = os.path.basename(path)
        opened = open_game(game, path, position)
        print("%s opened" % label, flush=True)
        if mover == COMPUTER:
            play_out(game, timing, rng, label, position, computer_since=opened)
        else:
            play_out(game, timing, rng, label, position, strand_first=True)
    new_game(game, 8)
    play_out(game, timing, rng, "a new 8x8 game", start_position(8))
    pass_automatically(game, timing, rng, config, log_dir)
    print(timing.summary(), flush=True)
    check(len(timing.after_pass) >= 6, "fewer than six of the person's passes met")
    check(timing.computer_passes >= 3, "fewer than three of the computer's passes met")
    game.menu("alt+g", "q")


def run(tavolen, log_dir):
    require_tools("openbox", "xwininfo")
    home = os.path.join(log_dir, "home")  # settings of this run's own, from nothing
    shutil.rmtree(home, ignore_errors=True)
    config = os.path.join(home, "config")
    os.makedirs(config)
    started = time.monotonic()
    with XSession(log_dir=log_dir) as session:
        start_window_manager(session)
        program = start_in_home(session, tavolen, home)
        game = Game(session, program, log_dir)
        try:
            scenario(game, log_dir, config)
        except BaseException:
            game.save_last("last-screen.ppm")
            raise
        check(program.wait(timeout=10) == 0, "Quit did not end the program with status 0")
    print("the whole run took %.0f s" % (time.monotonic() - started), flush=True)


def main():
    return run_as_main(run, __doc__, "end-to-end test of the reply timing passed")


if __name__ == "__main__":
    sys.exit(main())
