#!/usr/bin/env python3
"""Window figures on two pinned cores at 540 x 960 under a virtual display: frames of every level scene
and the menu (`--frame-stats`), start-up to the first frame of the menu, and peak memory.

    bench/window_figures.py [--quizdown build/release/quizdown] [--seconds 10] [--starts 5] [--cores 0,1]

Each run gets a fresh data folder, so it starts as a first launch would. Prints a table in Markdown."""
import argparse
import os
import re
import statistics
import subprocess
import tempfile
import time

SCENES = ["Menu", "Dash 4Q", "Dash 3Q", "Gap Jump 4Q", "Gap Jump 3Q", "Trap Door 14", "Trap Door 10",
          "Wind Up 10", "Wind Up 8", "Rapid Fire Studio", "Rapid Fire Sky"]
FRAMES = re.compile(r"^frames: fps=(\S+) mean_ms=(\S+) p99_ms=(\S+) draws=(\S+)$", re.M)
PEAK = re.compile(r"Maximum resident set size \(kbytes\): (\d+)")


def window_command(args, extra, data):
    return ["taskset", "-c", args.cores, "/usr/bin/time", "-v", args.quizdown, "--window", "540x960",
            "--data-dir", data] + extra


def run_xvfb(command, timeout):
    return subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1280x2048x24"] + command, capture_output=True,
                          text=True, timeout=timeout)


def frames(args, scene):
    with tempfile.TemporaryDirectory() as data:
        extra = ["--frame-stats", str(args.seconds), "--bot-skill", "1"] + ([] if scene is None else ["--scene", scene])
        run = run_xvfb(window_command(args, extra, data), args.seconds + 120)
    found = FRAMES.search(run.stdout)
    peak = PEAK.search(run.stderr)
    if not found:
        raise SystemExit(f"no frame figures for {scene}:\n{run.stdout}\n{run.stderr}")
    return [float(v) for v in found.groups()], int(peak.group(1)) // 1024 if peak else None


def start_up(args):
    """Milliseconds from spawning the program to its first frame on screen (the splash), and to the first
    frame of the menu (the splash holds for its 2 game seconds first)."""
    firsts, times = [], []
    for _ in range(args.starts):
        with tempfile.TemporaryDirectory() as data:
            # One display for the run; the clock starts when the program is spawned on it.
            display = subprocess.Popen(["Xvfb", ":97", "-screen", "0", "1280x2048x24"], stderr=subprocess.DEVNULL)
            time.sleep(1.0)
            try:
                env = dict(os.environ, DISPLAY=":97")
                command = ["taskset", "-c", args.cores, args.quizdown, "--window", "540x960", "--data-dir", data,
                           "--frame-stats", "8"]
                begun = time.monotonic()
                program = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=env)
                for line in program.stdout:
                    if line.startswith("frame-stats: first frame shown"):
                        firsts.append((time.monotonic() - begun) * 1000)
                    if line.startswith("frame-stats: first frame of Menu shown"):
                        times.append((time.monotonic() - begun) * 1000)
                        break
                program.kill()
                program.wait()
            finally:
                display.kill()
                display.wait()
    return firsts, times


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--quizdown", default="build/release/quizdown")
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--starts", type=int, default=5)
    parser.add_argument("--cores", default="0,1")
    args = parser.parse_args()
    print(f"load average before: {os.getloadavg()[0]:.1f}")
    print("| scene | fps | mean ms | p99 ms | draws | peak RSS MB |")
    print("|---|---|---|---|---|---|")
    for scene in SCENES:
        (fps, mean, p99, draws), peak = frames(args, scene)
        print(f"| {scene} | {fps:.1f} | {mean:.2f} | {p99:.2f} | {draws:.1f} | {peak} |", flush=True)
    firsts, starts = start_up(args)
    if firsts:
        print(f"start-up to the first frame (splash): median {statistics.median(firsts):.0f} ms "
              f"(runs: {', '.join(f'{t:.0f}' for t in firsts)})")
    if starts:
        print(f"start-up to the first menu frame: median {statistics.median(starts):.0f} ms "
              f"(runs: {', '.join(f'{t:.0f}' for t in starts)})")
    print(f"load average after: {os.getloadavg()[0]:.1f}")


if __name__ == "__main__":
    main()
