#!/usr/bin/env python3
"""Holds the screen tests to the virtual clock: no test, stage or fixture under Velkaro/scenes, nor the
engine's test support under them, sleeps or waits on real time.

A screen test turns the main loop (the queues' answers awaited) and moves the virtual clock; what it waits
for then comes at the same point of every run however loaded the machine is, and a screen that never comes
up fails at once. Real-time waits are listed with the reason they must stay.

    check_screen_test_time.py SOURCE_ROOT
"""
import os
import re
import sys

SCENES = os.path.join('Velkaro', 'scenes')
ALSO_CHECKED = [os.path.join('Velkaro', 'engine', 'engine_test_support.h')]
TEST_FILE = re.compile(r'(?:_test\.cpp|_test_stage\.h|_test_fixture\.h|_test_support\.h|_test_stage\.cpp)$')
REAL_TIME = re.compile(r'\b(?:sleep_for|sleep_until|msleep|usleep|qSleep|qWait|runMainLoopUntil|QDeadlineTimer'
                       r'|QElapsedTimer|steady_clock|system_clock|wait_for|wait_until)\b')
# File -> why it waits on real time.
ALLOWED = {
    os.path.join(SCENES, 'lockscreen', 'nowplaying', 'now_playing_playback_test.cpp'):
        'a sound played through the real media backend ends in real time',
}
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.DOTALL)


def checked_files(root):
    for folder, _, names in os.walk(os.path.join(root, SCENES)):
        for name in sorted(names):
            if TEST_FILE.search(name):
                yield os.path.relpath(os.path.join(folder, name), root)
    for path in ALSO_CHECKED:
        if os.path.exists(os.path.join(root, path)):
            yield path


def check(root):
    problems = []
    for path in checked_files(root):
        if path in ALLOWED:
            continue
        with open(os.path.join(root, path), encoding='utf-8') as source:
            code = COMMENT.sub(lambda match: '\n' * match.group(0).count('\n'), source.read())
        for number, line in enumerate(code.split('\n'), 1):
            match = REAL_TIME.search(line)
            if match:
                problems.append(f'{path}:{number}: {match.group(0)} waits on real time; turn the main loop '
                                'with the queues awaited (ScreenStage::turnUntil, pumpUntil) instead')
    return problems


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1].strip())
        return 2
    problems = check(sys.argv[1])
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
