#!/usr/bin/env python3
"""Start-up to the idle main window, beside a peer pattern program and the floor.

Starts a private X server (Xvfb), then starts in turn the program, the peer
(`valentina`, Debian package `valentina`) and the floor (`bench/bare_window`,
built with the benchmarks: a QApplication and a QMainWindow with a menu bar
and a label at 1200 x 800, the least any Qt widgets program does before its
window is up), each on a fresh temporary home, and measures for each run:

  time   from the start of the process to the moment its main window is
         shown and the process has stopped working (the event loop idle);
  memory the peak resident memory of the process up to that moment
         (VmHWM of /proc/<pid>/status).

A window counts as the main window once a window of the process at least
700 pixels wide is mapped (the splash and the peer's language question are
smaller). The process counts as idle from the first moment after which,
for 150 ms, it was running or waiting to run less than 10 % of the time
(/proc/<pid>/task/*/schedstat: time on a processor plus time waiting for
one, so a busy machine does not make a busy process look idle). Each
process is stopped once it is idle.

The X server runs with -noreset, as a desktop session's server does: by
default Xvfb resets itself whenever its last client leaves (between two
programs, or after each xdotool probe made before a program has connected),
and a program that connects meanwhile waits up to some 40 ms for the reset
to end, a delay that has nothing to do with the program.

Each round starts the three once, in an order that turns round from one
round to the next, and the medians are reported with the program's ratio to
the floor and to the peer, in time and in memory.

  bench/startup_vs_peer.py [--runs N] [--program PATH] [--peer PATH]
                           [--floor PATH] [--cpus 0,1]

--cpus pins both programs (and the X server) to the given processors with
taskset. Needs Xvfb, xdotool and the peer installed
(apt-get install xvfb xdotool valentina).
"""

import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

QUIET_WINDOW = 0.150  # seconds
QUIET_SHARE = 0.10  # of the quiet window
POLL = 0.005  # seconds
MAIN_WINDOW_WIDTH = 700
TIMEOUT = 60.0


def busy_ns(pid):
    """Time the process's threads spent on a processor or waiting for one."""
    total = 0
    try:
        for tid in os.listdir(f"/proc/{pid}/task"):
            try:
                with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                    run, wait, _ = f.read().split()
                total += int(run) + int(wait)
            except (OSError, ValueError):
                pass
    except OSError:
        pass
    return total


def peak_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def main_window_shown(pid, env):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                         env=env, capture_output=True, text=True).stdout.split()
    for wid in out:
        geo = subprocess.run(["xdotool", "getwindowgeometry", wid], env=env, capture_output=True,
                             text=True).stdout
        for line in geo.splitlines():
            line = line.strip()
            if line.startswith("Geometry:"):
                w = int(line.split()[1].split("x")[0])
                if w >= MAIN_WINDOW_WIDTH:
                    return True
    return False


def start_once(command, display, cpus):
    home = tempfile.mkdtemp(prefix="startup_home_")
    env = dict(os.environ)
    for k in ("QT_QPA_PLATFORM", "TALVEN_QUIT_WHEN_IDLE", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
              "XDG_CACHE_HOME"):
        env.pop(k, None)
    env.update(HOME=home, HOMEPATH=home, DISPLAY=display, XDG_RUNTIME_DIR=home,
               QT_QPA_PLATFORM="xcb")
    argv = list(command)
    if cpus:
        argv = ["taskset", "-c", cpus] + argv
    t0 = time.monotonic()
    proc = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            cwd=home)
    pid = proc.pid
    shown_at = None
    samples = []  # (time, busy ns)
    idle_at = None
    peak = 0
    try:
        while time.monotonic() - t0 < TIMEOUT:
            if proc.poll() is not None:
                raise RuntimeError(f"{command[0]} ended before its window was idle")
            now = time.monotonic()
            samples.append((now, busy_ns(pid)))
            peak = max(peak, peak_kb(pid))
            if shown_at is None and main_window_shown(pid, env):
                shown_at = time.monotonic()
            if shown_at is not None:
                # The earliest sample from which the following quiet window
                # holds less than its share of work.
                start = next((i for i, s in enumerate(samples) if s[0] >= shown_at - QUIET_WINDOW), 0)
                for i in range(start, len(samples)):
                    t, b = samples[i]
                    if now - t < QUIET_WINDOW:
                        break
                    if samples[-1][1] - b < QUIET_SHARE * (now - t) * 1e9:
                        idle_at = max(t, shown_at)
                        break
                if idle_at is not None:
                    break
            time.sleep(POLL)
        if idle_at is None:
            raise RuntimeError(f"{command[0]} was not idle within {TIMEOUT} s")
        peak = max(peak, peak_kb(pid))
    finally:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(3)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
        shutil.rmtree(home, ignore_errors=True)
    return idle_at - t0, peak / 1024.0


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--program", default=os.path.join(here, "..", "build", "bin", "Talven2022"))
    ap.add_argument("--peer", default="valentina")
    ap.add_argument("--floor", default=os.path.join(here, "..", "build", "bench", "bare_window"))
    ap.add_argument("--cpus", default="")
    args = ap.parse_args()
    for tool in ("Xvfb", "xdotool", args.peer):
        if not shutil.which(tool):
            sys.exit(f"{tool} is not installed")
    for built in (args.program, args.floor):
        if not os.access(built, os.X_OK):
            sys.exit(f"{built} is not built")

    read_fd, write_fd = os.pipe()
    xargv = ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
             "-noreset"]
    if args.cpus:
        xargv = ["taskset", "-c", args.cpus] + xargv
    xvfb = subprocess.Popen(xargv, pass_fds=(write_fd,), stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as f:
        display = ":" + f.readline().strip()
    try:
        programs = {"program": [os.path.abspath(args.program)], "peer": [args.peer],
                    "floor": [os.path.abspath(args.floor)]}
        results = {n: [] for n in programs}
        names = list(programs)
        for r in range(args.runs):
            # Each program goes first, in the middle and last in turn.
            order = names[r % 3:] + names[:r % 3]
            if r % 2:
                order.reverse()
            for name in order:
                t, m = start_once(programs[name], display, args.cpus)
                results[name].append((t, m))
                print(f"run {r + 1} {name:8s} {t * 1000:8.1f} ms {m:7.1f} MB", flush=True)
        med = {n: (statistics.median(t for t, _ in v), statistics.median(m for _, m in v))
               for n, v in results.items()}
        print(f"median of {args.runs} runs{' pinned to ' + args.cpus if args.cpus else ''}:")
        for n in names:
            print(f"  {n:8s} {med[n][0] * 1000:8.1f} ms {med[n][1]:7.1f} MB")
        print("program's ratio")
        print(f"  to the floor {med['program'][0] / med['floor'][0]:6.2f} time (target 1.35)"
              f"  {med['program'][1] / med['floor'][1]:6.2f} memory")
        print(f"  to the peer  {med['program'][0] / med['peer'][0]:6.2f} time (target 0.55)"
              f"  {med['program'][1] / med['peer'][1]:6.2f} memory (target 0.45)")
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
