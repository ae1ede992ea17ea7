#!/usr/bin/env python3
"""Renders one project on every device preset of the player but the ones named to skip, a few at once,
each within a time bound: a screen that hangs or fails on one phone shows here.

check_every_preset.py ORBISK VELKARO SOURCE_ROOT PROJECT SECONDS [SKIPPED_DEVICE...]
"""

import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

from exported_scene import export_scene

# Renders at once: each keeps a few threads busy, and the case counts as three processors.
PARALLEL_RENDERS = 3


def presets(source_root):
    """The model identifiers of the player's device presets, in the order the player lists them."""
    with open(os.path.join(source_root, "platform", "ui", "values", "device.cpp"), encoding="utf-8") as source:
        text = source.read()
    body = re.search(r"Device::presets\(\)\s*\{(.*?)\n\}", text, re.DOTALL)
    if not body:
        raise SystemExit("no device presets found in platform/ui/values/device.cpp")
    return re.findall(r'"(iP(?:hone|ad)\d+,\d+)"', body.group(1))


def render(velkaro, scene, out, device, seconds):
    try:
        result = subprocess.run([velkaro, "--render", scene, "--out", out, "--device", device],
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, timeout=seconds)
    except subprocess.TimeoutExpired:
        return f"{device}: did not end within {seconds} s"
    if result.returncode != 0:
        return f"{device}: the render failed ({result.returncode}): {result.stderr.strip()[-400:]}"
    return None


def main(arguments):
    if len(arguments) < 5:
        raise SystemExit(__doc__)
    orbisk, velkaro, source_root, project, seconds, *skipped = arguments
    devices = [device for device in presets(source_root) if device not in skipped]
    with tempfile.TemporaryDirectory(prefix="every-preset-") as work:
        scene = export_scene(orbisk, project, work)
        with concurrent.futures.ThreadPoolExecutor(PARALLEL_RENDERS) as pool:
            outcomes = list(pool.map(lambda device: render(velkaro, scene, os.path.join(work, device), device,
                                                           float(seconds)), devices))
    failed = [outcome for outcome in outcomes if outcome]
    print(f"{len(devices) - len(failed)} of {len(devices)} presets rendered to the end: {' '.join(devices)}")
    for line in failed:
        print(line)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
