#!/usr/bin/env python3
"""Renders one project on each phone and reads the status bar's report the render writes beside its
pictures (status-bar.txt): wherever a picture shows the bar's time, its glyphs must stand out from what
lies around them by a contrast ratio of at least 3 (the least for large text, which the bold time is),
and no text or button of the screen may lie under the time or the icons.

A picture the lists below take out is not checked for that fault.

check_status_bar.py [--keep DIR] [--all] ORBISK VELKARO PROJECT DEVICE...
(--all: every fault, the lists' too)
"""

import fnmatch
import os
import subprocess
import sys
import tempfile

from exported_scene import export_scene

MINIMUM_CONTRAST = 3.0
SHOW_ALL = False

# Pictures where the screen itself puts under the bar what its time cannot stand out from, or a view whose
# frame reaches under the bar while what it shows does not, as the phone does: (project, device, picture,
# "contrast" or "under", the reason). Patterns as the shell's.
EXCEPTIONS = [
    ("*", "*", "*-Tiktok*", "contrast", "the clip fills the screen under the bar"),
    ("*", "iPhone12,8", "*-FaceTime*", "contrast", "the camera's picture fills the screen under the bar"),
    ("*", "iPhone1[46],*", "*-VideoRecord*", "contrast", "the camera's picture fills the screen under the bar"),
    ("*", "iPhone12,8", "*-SnapchatRecord*", "contrast", "the camera's picture fills the screen under light glyphs"),
    ("incoming/*", "*", "*-Incoming*", "contrast", "the caller's picture fills the screen under the bar"),
    ("*", "*", "*-PowerOff*", "under", "the slider's label frame is the track's square; its text lies below the bar"),
    # The profile turns its glyphs as each slide of the reply composer starts, and the composer takes 0.3 s:
    # the pictures of the tap and the first key still show the header, the one of the sending key the composer.
    ("social/*", "*", "*-Twitter_0[01][12].png", "contrast", "dark glyphs as the composer starts to slide up over the header"),
    ("social/*", "*", "*-Twitter_009.png", "contrast", "light glyphs as the composer starts to slide down from under the bar"),
    ("social/*", "*", "*-Twitter_025.png", "contrast", "light glyphs as the composer starts to slide down from under the bar"),
]


def excepted(project, device, picture, what):
    if SHOW_ALL:
        return False
    for pattern in EXCEPTIONS:
        if (fnmatch.fnmatch(project, pattern[0]) and fnmatch.fnmatch(device, pattern[1])
                and fnmatch.fnmatch(picture, pattern[2]) and pattern[3] == what):
            return True
    return False


def faults(project, device, report):
    """The faults of one render's report, as lines."""
    found = []
    for line in report.splitlines():
        fields = line.split("\t")
        picture, shown = fields[0], fields[1]
        values = dict(field.split("=", 1) for field in fields[2:])
        if shown == "shown" and "contrast" in values and float(values["contrast"]) < MINIMUM_CONTRAST \
                and not excepted(project, device, picture, "contrast"):
            found.append(f"{device} {picture}: the time stands out by {values['contrast']} at {values['clock']}")
        if "under" in values and not excepted(project, device, picture, "under"):
            found.append(f"{device} {picture}: under the status bar: {values['under']}")
    return found


def render(velkaro, scene, out, device):
    result = subprocess.run([velkaro, "--render", scene, "--out", out, "--device", device],
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if result.returncode != 0:
        raise SystemExit(f"render on {device} failed: {result.stderr.strip()}")
    with open(os.path.join(out, "status-bar.txt"), encoding="utf-8") as report:
        return report.read()


def main(arguments):
    global SHOW_ALL
    keep = None
    if arguments[:1] == ["--keep"]:
        keep, arguments = arguments[1], arguments[2:]
    if arguments[:1] == ["--all"]:
        SHOW_ALL, arguments = True, arguments[1:]
    if len(arguments) < 4:
        raise SystemExit(__doc__)
    orbisk, velkaro, project_file, *devices = arguments
    project = os.path.relpath(project_file, os.path.dirname(os.path.dirname(os.path.abspath(project_file))))
    with tempfile.TemporaryDirectory(prefix="status-bar-") as work:
        scene = export_scene(orbisk, project_file, work)
        failed = []
        for device in devices:
            out = os.path.join(keep or work, os.path.splitext(os.path.basename(project_file))[0], device)
            report = render(velkaro, scene, out, device)
            found = faults(project, device, report)
            print(f"{device}: {len(report.splitlines())} pictures, {len(found)} faults")
            failed += found
        for line in failed:
            print(line)
        return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
