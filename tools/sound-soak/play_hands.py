# SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
# SPDX-License-Identifier: MIT
"""Play the real game by keys for many hands with every sound on, then cash out.

Run by scripts/sound-soak, which starts the sound server and the X server and prepares the
settings (sound level 5, a balance that lasts). One click on Speed first takes the dealing
pause away, so that the pace is set here: each hand is Alt+D (deal) and Alt+P (play), and the
next one starts a random 0.2 to 0.8 s after the hand record holds it. Most of the win and
no-win sounds (0.4 to 1.1 s) so end by themselves, and the others are cut off by the next.
Prints how many hands and sounds ran, and fails on any fault of the game.
Usage: play_hands.py <game> <hands> <hand record file> <sound events file> [<settings file>]
With the settings file, the record and the stored balance are checked at the end: every row
follows from the one before it, and Cash Out stored the balance of the record's last row.
TCP_SOAK_PAUSE="0.2,0.8" sets the range of the pause between hands in seconds; with
TCP_SOAK_MEMORY_LOG=<file> the game's resident memory is written there every 100 hands.
"""
import os
import random
import sqlite3
import subprocess
import sys
import time

HAND_TIMEOUT = 20.0


def played_hands(record):
    if not os.path.exists(record):
        return 0
    try:
        with sqlite3.connect(f"file:{record}?mode=ro", uri=True, timeout=5) as db:
            return db.execute("SELECT count(*) FROM hand_record WHERE is_played = 1").fetchone()[0]
    except sqlite3.Error:
        return -1


def sounds_started(events):
    """Streams the game opened on the sound server, one per sound."""
    try:
        with open(events, encoding="utf-8", errors="replace") as log:
            return sum(1 for line in log if "'new' on sink-input" in line)
    except OSError:
        return 0


def resident_kib(pid):
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return -1


def record_fault(record, settings):
    """Why the record and the stored balance disagree, or None. Every row starts where the one
    before it ended, and a hand moves the balance by its returns less its stakes; the run
    resets nothing, so no row needs the reset rules. The last row is the Cash Out, and the
    settings file holds its balance."""
    with sqlite3.connect(f"file:{record}?mode=ro", uri=True) as db:
        rows = db.execute("SELECT id, event, balance_before, balance_after, ante_bet, pair_plus_bet,"
                          " play_bet, ante_returned + play_returned + pair_plus_returned, last_win"
                          " FROM hand_record ORDER BY id").fetchall()
    balance = None
    for row_id, event, before, after, ante, pair_plus, play, returned, last_win in rows:
        if balance is not None and before != balance:
            return f"row {row_id} ({event}) starts from {before}, the balance was {balance}"
        if event == "hand" and (returned != last_win
                                or after != before + last_win - ante - pair_plus - play):
            return f"row {row_id} (hand) does not add up"
        balance = after
    if not rows or rows[-1][1] != "cash out":
        return "the record does not end with the Cash Out"
    with open(settings, encoding="utf-8") as ini:
        stored = [line.split("=", 1)[1].strip() for line in ini if line.startswith("Fsec=")]
    if stored != [str(balance)]:
        return f"the settings file holds Fsec={stored}, the record ends at {balance}"
    return None


def key(window, keys):
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False)
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


def find_window(game):
    for _ in range(200):
        if game.poll() is not None:
            return None
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                "Trivela Three Card Poker"], capture_output=True, text=True)
        if found.stdout.strip():
            return found.stdout.split()[0]
        time.sleep(0.1)
    return None


def fault(game, what):
    status = game.poll()
    if status is not None and status < 0:
        status = f"killed by signal {-status}"
    sys.exit(f"FAULT: {what} (game exit status: {status})")


def main():
    program, hands, record, events = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
    settings = sys.argv[5] if len(sys.argv) > 5 else None
    shortest, longest = (float(s) for s in os.environ.get("TCP_SOAK_PAUSE", "0.2,0.8").split(","))
    memory_log = os.environ.get("TCP_SOAK_MEMORY_LOG")
    seed = int(os.environ.get("TCP_SOAK_SEED", time.time_ns() % 1000000))
    random.seed(seed)
    print(f"==> {hands} hands at sound level 5, {shortest} to {longest} s between hands "
          f"(pacing seed {seed})", flush=True)
    game = subprocess.Popen([program], cwd=os.path.dirname(program))
    window = find_window(game)
    if window is None:
        fault(game, "the table never opened")
    # The Speed button has no access key: the one mouse click of the run.
    subprocess.run(["xdotool", "mousemove", "--window", window, "140", "527", "click", "1"],
                   check=True)
    start = time.monotonic()
    hand = 0
    tries = 0
    while hand < hands:
        hand = played_hands(record) + 1
        deadline = time.monotonic() + HAND_TIMEOUT
        # A key that comes while the table is still busy may be dropped; both keys do nothing
        # when their button is closed, so they are sent again until the hand is recorded.
        while played_hands(record) < hand:
            if game.poll() is not None:
                fault(game, f"the game ended during hand {hand}")
            if time.monotonic() > deadline:
                fault(game, f"hand {hand} was not recorded within {HAND_TIMEOUT:.0f} s")
            key(window, ["alt+d"])
            time.sleep(0.1)
            subprocess.run(["xdotool", "key", "--clearmodifiers", "alt+p"], check=True)
            tries += 1
            wait_until = time.monotonic() + 2.0
            while played_hands(record) < hand and time.monotonic() < wait_until:
                if game.poll() is not None:
                    break
                time.sleep(0.02)
        hand = played_hands(record)
        time.sleep(random.uniform(shortest, longest))
        if memory_log and hand % 100 == 0:
            with open(memory_log, "a", encoding="ascii") as log:
                log.write(f"{hand} {resident_kib(game.pid)} {time.monotonic() - start:.0f}\n")
        if hand % 250 == 0:
            rate = hand / (time.monotonic() - start)
            print(f"    {hand} hands, {sounds_started(events)} sounds, "
                  f"{rate:.2f} hands/s", flush=True)
    # Cash Out plays the goodbye to its end, stores the balance and closes the game.
    key(window, ["alt+c"])
    try:
        status = game.wait(timeout=30)
    except subprocess.TimeoutExpired:
        game.kill()
        fault(game, "Cash Out did not close the game within 30 s")
    if status != 0:
        fault(game, "Cash Out did not end the game cleanly")
    elapsed = time.monotonic() - start
    if settings:
        fault_found = record_fault(record, settings)
        if fault_found:
            sys.exit(f"FAULT: {fault_found}")
        print("==> every row of the record follows from the one before it, and the settings file "
              "holds the balance of the Cash Out", flush=True)
    print(f"==> {played_hands(record)} hands and {sounds_started(events)} sounds "
          f"(the start-up and the goodbye included) ran without a fault in {elapsed:.0f} s "
          f"({tries - hands} hands needed their keys again)", flush=True)


if __name__ == "__main__":
    main()
