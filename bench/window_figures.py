#!/usr/bin/env python3
"""Window figures under a virtual display, each beside its reference in the same run: a bare window of
the same size and context that only clears and swaps (`quizdown --bare-window`).

- Frames of the menu and every level scene (`--frame-stats`): fps, p99 of a frame's work, and the CPU
  time of the process a frame (user + sys over the frames), at 540 x 960 on two pinned cores and at
  1080 x 1920 on all cores; the bare loop is run before and after each size's scenes.
- Start-up: spawn to the first frame on screen, the game's against the bare window's.
- Peak memory: the game's at the menu against the bare window's.

    bench/window_figures.py [--quizdown build/release/quizdown] [--seconds 8] [--starts 5] [--cores 0,1]

Each run gets a fresh data folder, so it starts as a first launch would. Prints tables in Markdown."""
import argparse
import os
import re
import statistics
import subprocess
import tempfile
import time

SCENES = ["Menu", "Dash 4Q", "Dash 3Q", "Gap Jump 4Q", "Gap Jump 3Q", "Trap Door 14", "Trap Door 10",
          "Wind Up 10", "Wind Up 8", "Rapid Fire Studio", "Rapid Fire Sky"]
BARE = None  # the reference in place of a scene
FRAMES = re.compile(r"^frames: fps=(\S+) mean_ms=(\S+) p99_ms=(\S+) draws=(\S+)$", re.M)
COUNT = re.compile(r"^frame-stats: scene .*?, (\d+) frames", re.M)
PEAK = re.compile(r"Maximum resident set size \(kbytes\): (\d+)")
CPU = re.compile(r"(?:User|System) time \(seconds\): (\S+)")


def window_command(quizdown, size, cores, data, extra):
    pin = ["taskset", "-c", cores] if cores else []
    return pin + ["/usr/bin/time", "-v", quizdown, "--window", size, "--data-dir", data] + extra


def frames(args, size, cores, scene):
    """fps, p99 ms, CPU ms a frame and peak MB of one run."""
    with tempfile.TemporaryDirectory() as data:
        extra = ["--frame-stats", str(args.seconds)]
        extra += ["--bare-window"] if scene is BARE else ["--bot-skill", "1", "--scene", scene]
        run = subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1280x2048x24"] + window_command(args.quizdown, size, cores, data, extra),
                             capture_output=True, text=True, timeout=args.seconds + 120)
    found, count = FRAMES.search(run.stdout), COUNT.search(run.stdout)
    if not found or not count:
        raise SystemExit(f"no frame figures for {scene or 'the bare window'}:\n{run.stdout}\n{run.stderr}")
    fps, _, p99, _ = (float(v) for v in found.groups())
    cpu = sum(float(v) for v in CPU.findall(run.stderr)) * 1000 / int(count.group(1))
    return fps, p99, cpu, int(PEAK.search(run.stderr).group(1)) / 1024


def size_table(args, size, cores):
    print(f"\n{size}, {'cores ' + cores if cores else 'all cores'} (load average {os.getloadavg()[0]:.1f}):\n")
    bare = [frames(args, size, cores, BARE)]
    rows = [(scene, frames(args, size, cores, scene)) for scene in SCENES]
    bare.append(frames(args, size, cores, BARE))
    bare_cpu = statistics.mean(b[2] for b in bare)
    bare_p99 = statistics.mean(b[1] for b in bare)
    print(f"bare loop: p99 {bare_p99:.2f} ms, CPU {bare_cpu:.2f} ms a frame (before {bare[0][2]:.2f}, after {bare[1][2]:.2f})\n")
    print("| scene | fps | p99 ms | p99 / bare | CPU ms a frame | CPU / bare | peak RSS MB |")
    print("|---|---|---|---|---|---|---|")
    for scene, (fps, p99, cpu, peak) in rows:
        print(f"| {scene} | {fps:.1f} | {p99:.2f} | {p99 / bare_p99:.1f} | {cpu:.2f} | {cpu / bare_cpu:.1f} | {peak:.0f} |", flush=True)
    return bare, dict(rows)


def first_frame(args, bare):
    """Milliseconds from spawning the program to its first frame on screen."""
    with tempfile.TemporaryDirectory() as data:
        # One display for the run (a number of this process's own: others may measure beside it); the
        # clock starts when the program is spawned on it.
        name = f":{200 + os.getpid() % 500}"
        display = subprocess.Popen(["Xvfb", name, "-screen", "0", "1280x2048x24"], stderr=subprocess.DEVNULL)
        time.sleep(1.0)
        try:
            env = dict(os.environ, DISPLAY=name)
            extra = ["--frame-stats", "8"] + (["--bare-window"] if bare else [])
            command = ["taskset", "-c", args.cores, args.quizdown, "--window", "540x960", "--data-dir", data] + extra
            begun = time.monotonic()
            shown = None
            program = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=env)
            for line in program.stdout:
                if line.startswith("frame-stats: first frame shown"):
                    shown = (time.monotonic() - begun) * 1000
                    break
            program.kill()
            program.wait()
        finally:
            display.kill()
            display.wait()
    return shown


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--quizdown", default="build/release/quizdown")
    parser.add_argument("--seconds", type=float, default=8)
    parser.add_argument("--starts", type=int, default=5)
    parser.add_argument("--cores", default="0,1")
    args = parser.parse_args()
    bare, rows = size_table(args, "540x960", args.cores)
    size_table(args, "1080x1920", "")
    game, reference = [], []
    for _ in range(args.starts):  # interleaved, so both see the same phase of the machine
        game.append(first_frame(args, False))
        reference.append(first_frame(args, True))
    g, r = statistics.median(game), statistics.median(reference)
    print(f"\nfirst frame after spawn (540x960, cores {args.cores}): game median {g:.0f} ms, bare window {r:.0f} ms, "
          f"{g / r:.2f}x (game {', '.join(f'{t:.0f}' for t in game)}; bare {', '.join(f'{t:.0f}' for t in reference)})")
    bare_peak = statistics.mean(b[3] for b in bare)
    menu_peak = rows["Menu"][3]
    print(f"peak memory at the menu: {menu_peak:.0f} MB against the bare window's {bare_peak:.0f} MB: "
          f"{menu_peak - bare_peak:+.0f} MB ({menu_peak / bare_peak:.2f}x)")
    print(f"load average after: {os.getloadavg()[0]:.1f}")


if __name__ == "__main__":
    main()
