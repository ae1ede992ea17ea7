#!/usr/bin/env python3
"""Renders one project on each phone twice, the second time with every core kept busy, and compares the
pictures byte for byte: a render that raced a decoder, a camera or any other worker shows it here.

check_render_determinism.py ORBISK VELKARO PROJECT DEVICE...
"""

import filecmp
import multiprocessing
import os
import subprocess
import sys
import tempfile

from exported_scene import export_scene


def keep_busy(stop):
    # At the lowest priority the load takes only what other work leaves: CTest runs many of these cases and
    # the rest of the tests beside them, which must not starve.
    os.nice(19)
    while not stop.is_set():
        pass


class Load:
    """A busy process on every core for as long as it stands, at the lowest priority."""

    def __enter__(self):
        self.stop = multiprocessing.Event()
        self.workers = [multiprocessing.Process(target=keep_busy, args=(self.stop,), daemon=True)
                        for _ in range(os.cpu_count() or 1)]
        for worker in self.workers:
            worker.start()
        return self

    def __exit__(self, *exception):
        self.stop.set()
        for worker in self.workers:
            worker.join()


def render(velkaro, scene, out, device):
    result = subprocess.run([velkaro, "--render", scene, "--out", out, "--device", device],
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if result.returncode != 0:
        raise SystemExit(f"render on {device} failed: {result.stderr.strip()}")
    return sorted(name for name in os.listdir(out) if name.endswith(".png"))


def differences(quiet, loaded, quiet_names, loaded_names):
    found = [f"only in one render: {name}" for name in sorted(set(quiet_names) ^ set(loaded_names))]
    for name in sorted(set(quiet_names) & set(loaded_names)):
        if not filecmp.cmp(os.path.join(quiet, name), os.path.join(loaded, name), shallow=False):
            found.append(f"differs: {name}")
    return found


def main(arguments):
    if len(arguments) < 4:
        raise SystemExit(__doc__)
    orbisk, velkaro, project, *devices = arguments
    with tempfile.TemporaryDirectory(prefix="render-determinism-") as work:
        scene = export_scene(orbisk, project, work)
        failed = []
        for device in devices:
            quiet = os.path.join(work, device, "quiet")
            loaded = os.path.join(work, device, "loaded")
            quiet_names = render(velkaro, scene, quiet, device)
            with Load():
                loaded_names = render(velkaro, scene, loaded, device)
            found = differences(quiet, loaded, quiet_names, loaded_names)
            print(f"{device}: {len(quiet_names)} pictures, {len(found)} differ on a loaded machine")
            failed += [f"{device} {line}" for line in found]
        for line in failed:
            print(line)
        return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
