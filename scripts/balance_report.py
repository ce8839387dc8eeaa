#!/usr/bin/python3
"""Reads the analytics of balance runs (one folder per seed) and writes report.html with PNG plots.

Each run folder holds data/analytics.jsonl (one JSON event a line, "t" in seconds of play) and
stdout.txt (the game's summary line). Times in the report are minutes of play, ads included.
"""
import argparse
import html
import json
import os
import re
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402  (the backend is chosen first)

WORLDS = 10
# The pacing the game aims at, in minutes of play (autopilot, every seed).
GOALS = {
    "first boss": (6, 10),
    "worlds 2-8": (8, 20),
    "world 9": (None, 25),
    "world 10": (None, 35),
    "all bosses": (None, 180),
    "purchase gap": (None, 5),
}


class Run:
    def __init__(self, name, folder):
        self.name = name
        self.folder = folder
        self.events = []
        self.summary = {}
        self.launch_summaries = []  # one dict a launch when the run is several launches on one save
        self.exit_code = None
        self.bad_lines = 0
        stdout = os.path.join(folder, "stdout.txt")
        if os.path.exists(stdout):
            with open(stdout, encoding="utf-8", errors="replace") as f:
                for line in f:
                    fields = dict(kv.split("=", 1) for kv in line.split() if "=" in kv)
                    if line.startswith("summary "):
                        self.summary = fields
                    elif re.match(r"launch \d+/\d+: summary ", line):
                        self.launch_summaries.append(fields)
        # Each launch's clock starts at zero: its events move on by the launches before it.
        launch_seconds = None
        frames = self.launch_summaries[0].get("frames", "") if self.launch_summaries else ""
        if frames.isdigit():
            launch_seconds = int(frames) / 60.0
        path = os.path.join(folder, "data", "analytics.jsonl")
        if os.path.exists(path):
            offset, launch, latest = 0.0, 0, 0.0
            with open(path, encoding="utf-8", errors="replace") as f:
                for line in f:
                    line = line.strip()
                    if not line:
                        continue
                    try:
                        event = json.loads(line)
                        t = float(event.get("t", 0.0) or 0.0)
                    except (json.JSONDecodeError, AttributeError, TypeError, ValueError):
                        self.bad_lines += 1
                        continue
                    if event.get("event") == "main_menu_loaded" and self.events:
                        launch += 1
                        offset = launch * launch_seconds if launch_seconds else latest
                    event["t"] = t + offset
                    latest = max(latest, event["t"])
                    self.events.append(event)
        code = os.path.join(folder, "exit-code")
        if os.path.exists(code):
            with open(code) as f:
                self.exit_code = f.read().strip()
        self.analyse()

    def minutes(self, event):
        return float(event.get("t", 0.0)) / 60.0

    def analyse(self):
        self.end = max((self.minutes(e) for e in self.events), default=0.0)
        frames = self.summary.get("frames")
        if frames and frames.isdigit():
            self.end = max(self.end, int(frames) * max(1, len(self.launch_summaries)) / 3600.0)
        self.boss_killed = {}  # world index -> minute of its first boss kill
        self.boss_called = {}  # world index -> minute its boss was first called in
        self.purchases = []  # (minute, price)
        self.bank = []  # (minute, cash in bank)
        self.deposits = []  # (minute, cash stashed)
        self.deaths = []  # (minute, world index, cause)
        self.world_steps = [(0.0, 1)]  # (minute, highest one-based world unlocked)
        for e in self.events:
            t = self.minutes(e)
            name = e.get("name", "")
            kind = e.get("type")
            if kind == "progression":
                status = e.get("status")
                if status == "Complete":
                    m = re.fullmatch(r"Killed Boss Level(\d+)", name)
                    if m:
                        self.boss_killed.setdefault(int(m.group(1)), t)
                    m = re.fullmatch(r"Completed Level: (\d+)", name)
                    if m:
                        self.boss_called.setdefault(int(m.group(1)), t)
                    m = re.fullmatch(r"Unlocked world (\d+)", name)
                    if m and int(m.group(1)) > self.world_steps[-1][1]:
                        self.world_steps.append((t, int(m.group(1))))
                elif status == "Fail":
                    m = re.fullmatch(r"Level_(\d+):RanOutOfGas", name)
                    if m:
                        self.deaths.append((t, int(m.group(1)) - 1, "fuel"))
                    m = re.fullmatch(r"KilledByCharger (\d+)", name)
                    if m:
                        world = int(m.group(1))
                        in_fight = world in self.boss_called and world not in self.boss_killed
                        self.deaths.append((t, world, "boss" if in_fight else "charger"))
            elif kind == "design":
                value = float(e.get("value", 0.0))
                if name.startswith("Purchase:"):
                    self.purchases.append((t, value))
                elif name.startswith("Bank:"):
                    self.bank.append((t, value))
                elif name.startswith("MoneyDeposit:"):
                    self.deposits.append((t, value))

    def world_times(self):
        """Minutes from one boss kill to the next, per world index (None: not beaten)."""
        times = []
        previous = 0.0
        for w in range(WORLDS):
            if w in self.boss_killed and previous is not None:
                times.append(self.boss_killed[w] - previous)
                previous = self.boss_killed[w]
            else:
                times.append(None)
                previous = None
        return times

    def boss_fights(self):
        return {w: self.boss_killed[w] - self.boss_called[w]
                for w in self.boss_killed if w in self.boss_called and self.boss_killed[w] >= self.boss_called[w]}

    def purchase_gaps(self):
        """(minute, gap to the next purchase) until the last boss or the end of the run."""
        stop = self.boss_killed.get(WORLDS - 1, self.end)
        times = [0.0] + [t for t, _ in self.purchases if t <= stop] + [stop]
        return [(a, b - a) for a, b in zip(times, times[1:])]


def number(fields, key):
    try:
        return float(fields.get(key, "0"))
    except ValueError:
        return 0.0


def fmt(value):
    return "-" if value is None else f"{value:.1f}"


def within(value, goal):
    low, high = goal
    if value is None:
        return False
    return (low is None or value >= low) and (high is None or value <= high)


def plot(runs, out):
    files = []
    colours = plt.rcParams["axes.prop_cycle"].by_key()["color"]

    def save(fig, name, title):
        fig.tight_layout()
        fig.savefig(os.path.join(out, name), dpi=90)
        plt.close(fig)
        files.append((name, title))

    fig, ax = plt.subplots(figsize=(9, 4.5))
    for i, r in enumerate(runs):
        xs = [t for t, _ in r.world_steps] + [r.end]
        ys = [w for _, w in r.world_steps] + [r.world_steps[-1][1]]
        ax.step(xs, ys, where="post", label=r.name, color=colours[i % len(colours)])
    ax.axvline(180, color="grey", linestyle=":", label="goal: all bosses")
    ax.set_xlabel("minutes of play")
    ax.set_ylabel("newest world unlocked")
    ax.set_yticks(range(1, WORLDS + 2))
    ax.legend(fontsize="small")
    ax.grid(alpha=0.3)
    save(fig, "world.png", "World reached over time")

    fig, (top, bottom) = plt.subplots(2, 1, figsize=(9, 6.5), sharex=True)
    for i, r in enumerate(runs):
        c = colours[i % len(colours)]
        # Income: cash stashed in the bank per five minutes.
        bins = {}
        for t, v in r.deposits:
            bins[int(t // 5)] = bins.get(int(t // 5), 0.0) + v
        if bins:
            keys = range(0, max(bins) + 1)
            top.plot([k * 5 + 2.5 for k in keys], [bins.get(k, 0.0) / 5.0 for k in keys], color=c, label=r.name)
        if r.bank:
            bottom.step([t for t, _ in r.bank], [v for _, v in r.bank], where="post", color=c, label=r.name)
    top.set_ylabel("cash banked a minute")
    top.legend(fontsize="small")
    top.grid(alpha=0.3)
    bottom.set_ylabel("cash in bank")
    bottom.set_xlabel("minutes of play")
    bottom.grid(alpha=0.3)
    save(fig, "income.png", "Income and bank over time")

    fig, ax = plt.subplots(figsize=(9, 4.5))
    for i, r in enumerate(runs):
        gaps = r.purchase_gaps()
        ax.plot([t for t, _ in gaps], [g for _, g in gaps], marker=".", linestyle="-", linewidth=0.8,
                color=colours[i % len(colours)], label=r.name)
    ax.axhline(5, color="red", linestyle="--", label="goal: within 5 min")
    ax.set_xlabel("minutes of play (at a purchase)")
    ax.set_ylabel("minutes to the next purchase")
    ax.legend(fontsize="small")
    ax.grid(alpha=0.3)
    save(fig, "purchases.png", "Time to the next purchase")

    fig, (left, right) = plt.subplots(1, 2, figsize=(11, 4.5))
    width = 0.8 / max(1, len(runs))
    for i, r in enumerate(runs):
        c = colours[i % len(colours)]
        counts = [sum(1 for _, w, _ in r.deaths if w == k) for k in range(WORLDS)]
        left.bar([k + 1 + (i - (len(runs) - 1) / 2) * width for k in range(WORLDS)], counts, width, color=c, label=r.name)
        fights = r.boss_fights()
        right.bar([k + 1 + (i - (len(runs) - 1) / 2) * width for k in fights], [fights[k] * 60 for k in fights],
                  width, color=c, label=r.name)
    left.set_title("deaths per world")
    left.set_xlabel("world")
    left.set_xticks(range(1, WORLDS + 1))
    right.set_title("boss fight, seconds")
    right.set_xlabel("world")
    right.set_xticks(range(1, WORLDS + 1))
    left.legend(fontsize="small")
    save(fig, "deaths-bosses.png", "Deaths and boss-fight lengths per world")

    launched = [r for r in runs if r.launch_summaries]
    if launched:
        fig, (left, right) = plt.subplots(1, 2, figsize=(11, 4.5))
        for i, r in enumerate(launched):
            c = colours[i % len(colours)]
            xs = range(1, len(r.launch_summaries) + 1)
            left.plot(xs, [number(s, "bossesBeaten") for s in r.launch_summaries], marker="o", color=c, label=r.name)
            right.plot(xs, [number(s, "cashInBank") for s in r.launch_summaries], marker="o", color=c, label=r.name)
        left.set_title("bosses beaten at the end of each launch")
        right.set_title("cash in bank at the end of each launch")
        for side in (left, right):
            side.set_xlabel("launch")
            side.grid(alpha=0.3)
        left.legend(fontsize="small")
        save(fig, "launches.png", "Ten-minute launches on one save")

    fig, ax = plt.subplots(figsize=(7, 4))
    stuck = [float(r.summary.get("stuckSeconds", "0") or 0) / 60.0 for r in runs]
    ax.bar([r.name for r in runs], stuck, color=colours[: len(runs)] if len(runs) <= len(colours) else None)
    ax.set_ylabel("minutes stuck while steering")
    save(fig, "stuck.png", "Stuck time per run")
    return files


def table(runs):
    head = ["run", "minutes played", "exit", "first boss", *[f"world {w + 1}" for w in range(WORLDS)],
            "all bosses", "longest purchase gap", "purchases", "deaths (fuel/charger/boss)", "stuck min"]
    rows = []
    for r in runs:
        times = r.world_times()
        gaps = r.purchase_gaps()
        longest = max((g for _, g in gaps), default=None)
        causes = [sum(1 for d in r.deaths if d[2] == c) for c in ("fuel", "charger", "boss")]
        cells = [(r.name, None), (fmt(r.end), None), (r.exit_code or "-", r.exit_code in (None, "0")),
                 (fmt(r.boss_killed.get(0)), within(r.boss_killed.get(0), GOALS["first boss"]))]
        for w, t in enumerate(times):
            goal = GOALS["first boss"] if w == 0 else GOALS["worlds 2-8"] if w < 8 else \
                GOALS["world 9"] if w == 8 else GOALS["world 10"]
            cells.append((fmt(t), within(t, goal)))
        cells.append((fmt(r.boss_killed.get(WORLDS - 1)), within(r.boss_killed.get(WORLDS - 1), GOALS["all bosses"])))
        cells.append((fmt(longest), within(longest, GOALS["purchase gap"])))
        cells.append((str(len(r.purchases)), None))
        cells.append((f"{len(r.deaths)} ({causes[0]}/{causes[1]}/{causes[2]})", None))
        cells.append((fmt(float(r.summary.get("stuckSeconds", "0") or 0) / 60.0), None))
        rows.append(cells)
    goal_row = ["goal", "", "0", "6-10", "6-10", *["8-20"] * 7, "<= 25", "<= 35", "<= 180", "<= 5", "", "", ""]
    return head, rows, goal_row


def write_html(runs, files, out, hours, note):
    head, rows, goal_row = table(runs)
    parts = ["<!doctype html><html><head><meta charset='utf-8'><title>Korvex balance report</title>",
             "<style>body{font-family:sans-serif;margin:2em}table{border-collapse:collapse}"
             "td,th{border:1px solid #bbb;padding:3px 6px;text-align:right}.ok{background:#d8f5d0}"
             ".miss{background:#f8d6d0}img{max-width:100%;border:1px solid #ddd;margin:.5em 0}</style></head><body>",
             "<h1>Korvex balance report</h1>",
             f"<p>{len(runs)} autopilot run(s) of {html.escape(str(hours))} game hours each. Times are minutes of "
             "play (ads included). A world's time runs from the previous boss kill to its own boss kill. "
             "Green cells meet the goal, red ones miss it.</p>",
             f"<p>{html.escape(note)}</p>" if note else "",
             "<h2>Pacing per run</h2><table id='pacing'><tr>" + "".join(f"<th>{html.escape(h)}</th>" for h in head) + "</tr>"]
    for cells in rows:
        parts.append("<tr class='run'>" + "".join(
            f"<td class='{'' if ok is None else 'ok' if ok else 'miss'}'>{html.escape(text)}</td>" for text, ok in cells)
            + "</tr>")
    parts.append("<tr class='goal'>" + "".join(f"<td><b>{html.escape(g)}</b></td>" for g in goal_row) + "</tr></table>")
    parts.append("<h2>Summaries</h2><pre>")
    for r in runs:
        summary = " ".join(f"{k}={v}" for k, v in r.summary.items()) or "(no summary line: the run did not finish)"
        parts.append(html.escape(f"{r.name}: {summary}") + (f" [{r.bad_lines} unreadable analytics lines]" if r.bad_lines else ""))
    parts.append("</pre>")
    for name, title in files:
        parts.append(f"<h2>{html.escape(title)}</h2><img src='{name}' alt='{html.escape(title)}'>")
    parts.append("</body></html>")
    with open(os.path.join(out, "report.html"), "w", encoding="utf-8") as f:
        f.write("\n".join(parts))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--runs", required=True, help="folder of run folders (seed-N, launches-seed-N)")
    parser.add_argument("--out", required=True, help="folder for report.html and its PNGs")
    parser.add_argument("--hours", default="?")
    parser.add_argument("--note", default="")
    args = parser.parse_args()
    names = sorted(os.listdir(args.runs), key=lambda n: (n.startswith("launches"), int(re.sub(r"\D", "", n) or 0)))
    runs = [Run(n.replace("seed-", "seed "), os.path.join(args.runs, n)) for n in names
            if os.path.isdir(os.path.join(args.runs, n))]
    if not runs:
        print(f"balance_report: no runs under {args.runs}", file=sys.stderr)
        return 1
    os.makedirs(args.out, exist_ok=True)
    files = plot(runs, args.out)
    write_html(runs, files, args.out, args.hours, args.note)
    return 0


if __name__ == "__main__":
    sys.exit(main())
