#!/usr/bin/env python3
"""Fails on any #include that points upward or sideways in the build's target graph.

Reads the map that CMake writes at configure time (one line per target: name, type, source
folder, sources, direct links). A file may include its own target's headers and those of the
targets its target links, directly or through them; anything else is reported. A test fixture kept
beside a library (a header with "test" in its name) may also use what that library's tests link. Links that form a
cycle are reported too, since they would let any include through. A screen family (a folder under
Velkaro/scenes other than the scene kit) never links another family, directly or through others.
Some headers stay out of some folders although the folder's target links them: the kit's widgets
take the player's look and calibration from the screen that makes them, never from the player, and a
screen reaches the player through its step and host, never through the player, its root or a chrome
view.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
CODE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc')
FAMILIES_FOLDER = os.path.join('Velkaro', 'scenes')
SCENE_KIT_FOLDER = 'kit'


class RefusedIncludes:
    """Headers (patterns of their path) the files of a folder may not include, whatever its target links."""

    def __init__(self, folder, headers, tests_too, left_out=()):
        self.folder = os.path.join(*folder.split('/'))
        self.headers = [re.compile(header) for header in headers]
        self.tests_too = tests_too
        self.left_out = [os.path.join(*under.split('/')) for under in left_out]

    def holds(self, relative):
        if not relative.startswith(self.folder + os.sep):
            return False
        if any(relative.startswith(under + os.sep) for under in self.left_out):
            return False
        return self.tests_too or 'test' not in os.path.basename(relative)

    def refuses(self, header):
        return any(pattern.fullmatch(header.replace(os.sep, '/')) for pattern in self.headers)


REFUSED_INCLUDES = [
    RefusedIncludes('Velkaro/uikit', [r'Velkaro/engine/scene_player\.h'], tests_too=True),
    # The scene kit is where the step and the host are made of the player; tests may drive the root.
    RefusedIncludes('Velkaro/scenes', [r'Velkaro/engine/scene_player\.h', r'Velkaro/engine/scene_player_root_view_controller\.h',
                                       r'Velkaro/chrome/[^/]*view[^/]*\.h'], tests_too=False, left_out=['Velkaro/scenes/kit']),
]


def read_map(path):
    targets = {}
    with open(path, encoding='utf-8') as lines:
        for line in lines:
            fields = line.rstrip('\n').split('\t')
            if len(fields) != 5:
                continue
            name, kind, folder, sources, links = fields
            files = []
            for source in filter(None, sources.split(';')):
                full = os.path.normpath(source if os.path.isabs(source) else os.path.join(folder, source))
                if full.endswith(CODE_SUFFIXES) and os.path.isfile(full):
                    files.append(full)
            targets[name] = {'kind': kind, 'folder': os.path.normpath(folder), 'files': files,
                             'links': [l for l in links.split(';') if l]}
    for target in targets.values():
        target['links'] = [l for l in target['links'] if l in targets]
    return targets


def find_cycles(targets):
    state, stack, cycles = {}, [], []

    def visit(name):
        state[name] = 'open'
        stack.append(name)
        for link in targets[name]['links']:
            if state.get(link) == 'open':
                cycles.append(stack[stack.index(link):] + [link])
            elif link not in state:
                visit(link)
        stack.pop()
        state[name] = 'done'

    for name in sorted(targets):
        if name not in state:
            visit(name)
    return cycles


def reachable(targets):
    closure = {}

    def reach(name):
        if name not in closure:
            closure[name] = {name}
            for link in targets[name]['links']:
                closure[name] |= reach(link)
        return closure[name]

    for name in targets:
        reach(name)
    return closure


def owners(targets):
    # A header listed by a library and by an executable belongs to the library.
    owner = {}
    for name in sorted(targets, key=lambda n: targets[n]['kind'] == 'EXECUTABLE'):
        for path in targets[name]['files']:
            owner.setdefault(path, name)
    return owner


def family_of(target, source_root):
    """The screen family a target belongs to (its folder under Velkaro/scenes), or None."""
    relative = os.path.relpath(target['folder'], source_root)
    parts = relative.split(os.sep)
    families = FAMILIES_FOLDER.split(os.sep)
    if parts[:len(families)] != families or len(parts) <= len(families) or parts[len(families)] == SCENE_KIT_FOLDER:
        return None
    return parts[len(families)]


def family_links(targets, closure, source_root):
    problems = []
    for name in sorted(targets):
        family = family_of(targets[name], source_root)
        if family is None:
            continue
        for linked in sorted(closure[name]):
            other = family_of(targets[linked], source_root)
            if other is not None and other != family and targets[linked]['kind'] != 'EXECUTABLE':
                problems.append(f'family {family}: {name} links {linked} of family {other}')
    return problems


def resolve(include, including_file, roots):
    for base in [os.path.dirname(including_file)] + roots:
        candidate = os.path.normpath(os.path.join(base, include))
        if os.path.isfile(candidate):
            return candidate
    return None


def is_refused(path, included, source_root):
    """Whether the folder the file is in keeps the included header out of it."""
    relative = os.path.relpath(path, source_root)
    header = os.path.relpath(included, source_root)
    return any(rule.holds(relative) and rule.refuses(header) for rule in REFUSED_INCLUDES)


def check(map_path, source_root):
    targets = read_map(map_path)
    problems = [f'link cycle: {" -> ".join(cycle)}' for cycle in find_cycles(targets)]
    closure = reachable(targets)
    owner = owners(targets)
    source_root = os.path.abspath(source_root)
    problems += family_links(targets, closure, source_root)
    roots = [source_root]
    checked = 0
    for path, target in sorted(owner.items()):
        allowed = closure[target]
        if 'test' in os.path.basename(path) and target + '_tests' in closure:
            allowed = allowed | closure[target + '_tests']
        with open(path, encoding='utf-8', errors='replace') as source:
            text = source.read()
        for match in INCLUDE.finditer(text):
            included = resolve(match.group(1), path, roots)
            if included is None or included not in owner:
                continue
            checked += 1
            target_of_include = owner[included]
            line = text.count('\n', 0, match.start()) + 1
            where = os.path.relpath(path, source_root)
            if target_of_include not in allowed:
                problems.append(f'{where}:{line}: includes "{match.group(1)}" of {target_of_include}, '
                                f'which {target} does not link')
            elif is_refused(path, included, source_root):
                problems.append(f'{where}:{line}: includes "{match.group(1)}", which files of its folder may not')
    return problems, checked, len(owner), len(targets)


def main(argv):
    if len(argv) != 3:
        print(f'usage: {argv[0]} LAYERING_MAP SOURCE_ROOT', file=sys.stderr)
        return 2
    problems, includes, files, targets = check(argv[1], argv[2])
    for problem in problems:
        print(problem)
    print(f'layering: {targets} targets, {files} files, {includes} includes checked, {len(problems)} problems')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
