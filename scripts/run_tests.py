#!/usr/bin/env python3
"""Runs ctest with the given arguments and prints its results in lines that fit a terminal.

ctest pads every result line to the longest test name (over 160 columns here). On a terminal the
passed tests share one status line, cut to the terminal's width as ninja does; elsewhere each passed
test gets a short unpadded line. Failures, their output and the summary pass through whole. The exit
status is ctest's.
"""
import os
import re
import shutil
import subprocess
import sys

START = re.compile(r'^\s*Start\s+\d+: ')
RESULT = re.compile(r'^\s*(?P<done>\d+)/(?P<total>\d+) Test\s+#\d+: (?P<name>\S+) \.*\s*'
                    r'(?P<status>Passed|\*\*\*.*?|Failed.*?|Not Run.*?|Exception.*?)\s+(?P<secs>[\d.]+) sec\s*$')


def elide(text, width):
    """Cuts text to width columns, keeping both ends around a "..." where it is too long."""
    if width <= 0 or len(text) <= width:
        return text
    if width <= 3:
        return text[:width]
    keep = width - 3
    return text[:keep - keep // 2] + '...' + text[len(text) - keep // 2:]


def short_result(match):
    """The one line a finished test is reported by: counter, time, status when not passed, name."""
    status = match['status'].strip()
    mark = '' if status == 'Passed' else status + ' '
    return f"[{match['done']}/{match['total']}] {float(match['secs']):.2f} s {mark}{match['name']}"


class Printer:
    def __init__(self, out, on_terminal, width):
        self.out = out
        self.on_terminal = on_terminal
        self.width = width
        self.status_shown = False

    def _clear_status(self):
        if self.status_shown:
            self.out.write('\r\x1b[K')
            self.status_shown = False

    def line(self, raw):
        text = raw.rstrip('\n')
        if START.match(text):
            return
        result = RESULT.match(text)
        if result and result['status'] == 'Passed':
            if self.on_terminal:
                self._clear_status()
                self.out.write(elide(short_result(result), self.width - 1))
                self.status_shown = True
            else:
                self.out.write(short_result(result) + '\n')
        else:
            self._clear_status()
            self.out.write((short_result(result) if result else text) + '\n')
        self.out.flush()

    def finish(self):
        if self.status_shown:
            self.out.write('\n')
            self.status_shown = False
        self.out.flush()


def main(arguments):
    on_terminal = sys.stdout.isatty()
    width = shutil.get_terminal_size((100, 24)).columns
    process = subprocess.Popen(['ctest'] + arguments, stdout=subprocess.PIPE, text=True, errors='replace',
                               bufsize=1, env=dict(os.environ, CLICOLOR_FORCE='0'))
    printer = Printer(sys.stdout, on_terminal, width)
    try:
        for raw in process.stdout:
            printer.line(raw)
    except KeyboardInterrupt:
        process.terminate()
    finally:
        printer.finish()
    return process.wait()


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
