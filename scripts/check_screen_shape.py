#!/usr/bin/env python3
"""Holds the screens under Velkaro/scenes to their one shape.

- Look and system-version tests live in look and style files (*_look.*, *_style.*) only. Device tests
  (the family of phone, Face ID, island, tablet, the current device) live there or in a metrics file
  (*_metrics.*), in the forDevice that gives the screen its metrics; a metrics file tests no look.
- A screen plays its step in play: no setupScene of its own (the scene kit's SceneScreen holds the one),
  nor a setupSceneWithCompletion: a screen ends its set-up later in endSetUpWhenReady and changes the
  values its step reads in valuesForStep.
- A screen reaches the player through its step and its host: no player(), rootViewController() or
  sharedPlayer() outside the scene kit, and no include of the engine's player, its root or a chrome view.
- What screens hand on from cue to cue (the call clock, the last still, the last audio input, typing on
  every key, the video save) goes through the host's SharedScreenState, and whether the player prepares
  or preloads through the host: none of it read or written on the player.
- No screen reaches the player through its host (cuePlayer()), nor does the camera app the screens embed.
- A screen reads its cue as its own type from its step (Step::cue): no downcast of a cue outside the kit.
- Pictures come through the step's ScreenLook (picture, rawPicture, namedPicture), which counts the missing
  ones for --render: no lookup in the asset catalog or PlayerAssets outside the kit.
- Closures take their owner through guard or after, never by a weak pointer locked by hand: no lock in a
  closure's body, and no lock tested by hand elsewhere (a member that returns its pointer locked may stand).
- No typeid gates.

The layers the screens build on are held to the rules that are theirs too: the scene menu (scenescreen),
the chrome and the kit's widgets (uikit) lock no owner by hand, as the screens, and gate nothing on
typeid, and the kit's widgets take the player's look and calibration from their caller: no player(),
rootViewController() or sharedPlayer() there, and no include of the player. The camera app (Velkaro/camera)
the screens embed takes its look, words and host from them: no cuePlayer(), player(), rootViewController()
or sharedPlayer() there either, and no include of the player, its root or a chrome view.

Comments and string literals are not read; tests and test fixtures are not checked.

    check_screen_shape.py SOURCE_ROOT
"""
import os
import re
import sys

SCENES = os.path.join('Velkaro', 'scenes')
KIT = os.path.join(SCENES, 'kit') + os.sep
# Folder below which the screens build -> the rules held there.
LOWER_LAYERS = {
    os.path.join('Velkaro', 'scenescreen'): ('weak lock', 'typeid'),
    os.path.join('Velkaro', 'chrome'): ('weak lock', 'typeid'),
    os.path.join('Velkaro', 'uikit'): ('context', 'include', 'weak lock', 'typeid'),
    os.path.join('Velkaro', 'camera'): ('cue player', 'shared state', 'context', 'include'),
}
CODE_SUFFIXES = ('.h', '.cpp')

LOOK_TESTS = [
    r'\blookAtLeast\s*\(', r'\bbyLook\b', r'\bLookTests\b', r'\blooks\(\)', r'\btests\(\)\s*\.',
    r'\bisOS(?:9|10|11AndLater)\s*\(', r'\bos\d+AndLater\s*\(', r'\bisMouseOS\s*\(', r'\bisOS\d+\s*\(',
    r'[!=]=\s*(?:velkaro::)?Appearance::', r'\bAppearance::\w+\s*[!=]=', r'\bappearance\s*\(\s*\)',
    r'\bswitch\s*\(\s*look\w*\s*\)',
]
# A metric read from a step's metrics is no test: the device is asked once, in forDevice. Nor is the way
# the phone is held now, which changes during a step and so is no metric.
DEVICE_TESTS = [
    r'\bisSystemVersionAtLeast\b', r'\bsystemVersion\s*\(', r'\bhasDynamicIsland\s*\(', r'\bhasNotch\s*\(',
    r'\bmodelIdentifier\s*\(', r'\bidiom\s*\(', r'\bDeviceFamily\b', r'\b\w*Device::current\s*\(\s*\)(?!\s*\.\s*orientation\s*\()',
    r'\bis(?:FaceIDDevice|NotchedPhone|Pad|IPad|NewIPad|Iphone\w*)\s*\(',
]

RULES = {
    'look': re.compile('|'.join(LOOK_TESTS)),
    'device': re.compile('|'.join(DEVICE_TESTS)),
    # An override declared in a class; the base's own call inside a definition is no override.
    'setup': re.compile(r'\bvoid\s+setupScene\s*\([^()]*\)\s*(?:const\s*)?(?:override|final)\b'),
    # Its parameters hold the completion's own parentheses.
    'setup completion': re.compile(r'\bvoid\s+setupSceneWithCompletion\s*\((?:[^()]|\([^()]*\))*\)\s*(?:override|final)\b'),
    'context': re.compile(r'\b(?:player|rootViewController|sharedPlayer)\s*\(\s*\)|\blookSourceOf\s*\('),
    'cue player': re.compile(r'\bcuePlayer\s*\('),
    'cue downcast': re.compile(r'\bdynamic_pointer_cast\s*<\s*(?:const\s+)?\w*Cue\s*>'
                               r'|\bdynamic_cast\s*<\s*(?:const\s+)?\w*Cue\s*[*&]\s*>'),
    'picture': re.compile(r'\bPlayerAssets::(?:asset|image)\s*\(|\bAssetCatalog::shared\s*\(\s*\)\s*\.\s*(?:image|contains)\s*\('),
    'include': re.compile(r'#\s*include\s+"(?:Velkaro/engine/scene_player\.h|Velkaro/engine/scene_player_root_view_controller\.h'
                          r'|Velkaro/engine/look_source\.h|Velkaro/chrome/[^"]*view[^"]*\.h)"'),
    'shared state': re.compile(r'\b(?:globalCallStartTimer|currentCallTime|lastPhotoImage2|lastAudioInputIndex'
                               r'|enableTypingAllKeys|requireVideoSave)\b|(?:\.|->)\s*(?:isPreparing|isPreloading)\b(?!\s*\()'),
    # Counted by weak_locks().
    'weak lock': None,
    # A class's name in a log line gates nothing.
    'typeid': re.compile(r'\btypeid\s*\((?:[^()]|\([^()]*\))*\)(?!\s*\.\s*name\s*\()'),
}

ADVICE = {
    'look': 'move look and version tests into the screen\'s *_look or *_style file as byLook rows',
    'device': 'move device tests into the Metrics::forDevice of the screen\'s look file and read the metric',
    'setup': 'derive the screen from SceneScreen<Settings, Look, Run, Base> and play the step in play',
    'setup completion': 'end the set-up in endSetUpWhenReady and change the step\'s values in valuesForStep',
    'context': 'take what the screen needs from its Step or host()',
    'cue player': 'take what is shared from host().sharedState(), the look from the step\'s ScreenLook, the rest from host()',
    'cue downcast': 'name the cue class as SceneScreen\'s fifth parameter and read step.cue',
    'picture': 'look the picture up through the step\'s ScreenLook (picture, rawPicture or namedPicture)',
    'include': 'include neither the engine\'s player, its root nor a chrome view in a screen',
    'shared state': 'use host().sharedState(), host().isPreparing() or host().isPreloading()',
    'weak lock': 'take the owner through foundation::guard(weakSelf<Screen>(), ...) or after<Screen>(...)',
    'typeid': 'let the look or the scene key pick the class instead of a typeid gate',
}

# Comments and string literals (raw ones too), blanked so that their words never count; the include rule
# reads the includes' text, so it runs before the blanking.
LITERALS = re.compile(r'//[^\n]*|/\*.*?\*/|R"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'',
                      re.DOTALL)


def code_of(text):
    return LITERALS.sub(lambda match: '\n' * match.group(0).count('\n') + ' ', text)


# A lock tested by hand: `x = w.lock(); if (!x ...` and `if (auto x = w.lock(); ...`.
LOCK_TESTED = re.compile(r'=\s*[\w.>-]+\.lock\(\)\s*;\s*if\s*\(\s*!\s*\w+\s*(?:\)|\|\|)'
                         r'|\bif\s*\(\s*(?:const\s+)?auto\s*&?\s*\w+\s*=\s*[\w.>-]+\.lock\(\)\s*[);]')
LOCK = re.compile(r'(?:\.|->)\s*lock\s*\(\s*\)')
# A lambda's introducer up to its body's brace: captures, parameters, specifiers, trailing return type.
LAMBDA = re.compile(r'\[[^\[\]]*\]\s*(?:\((?:[^()]|\((?:[^()]|\([^()]*\))*\))*\))?'
                    r'(?:\s*(?:mutable|constexpr|noexcept))*\s*(?:->\s*[\w:<>,\s*&]+?)?\s*\{')


def closure_bodies(code):
    """The spans of every lambda body in code (nested ones too)."""
    spans = []
    for match in LAMBDA.finditer(code):
        depth, at = 1, match.end()
        while at < len(code) and depth:
            depth += {'{': 1, '}': -1}.get(code[at], 0)
            at += 1
        spans.append((match.end(), at))
    return spans


def weak_locks(code):
    """Locks written by hand: any lock in a closure and any lock tested by hand; a member that returns its
    weak pointer locked, outside a closure, is a plain read and not counted."""
    spans = closure_bodies(code)
    found = {lock.start() for lock in LOCK.finditer(code) if any(start <= lock.start() < end for start, end in spans)}
    for spelled in LOCK_TESTED.finditer(code):
        lock = LOCK.search(code, spelled.start(), spelled.end())
        found.add(lock.start() if lock else spelled.start())
    return len(found)


def checked_folders():
    return [SCENES] + list(LOWER_LAYERS)


def is_checked(relative):
    name = os.path.basename(relative)
    in_checked = any(relative.startswith(folder + os.sep) for folder in checked_folders())
    return in_checked and name.endswith(CODE_SUFFIXES) and 'test' not in name


def rules_for(relative):
    for folder, rules in LOWER_LAYERS.items():
        if relative.startswith(folder + os.sep):
            return list(rules)
    name = os.path.splitext(os.path.basename(relative))[0]
    in_kit = relative.startswith(KIT)
    rules = []
    look_file = name.endswith('_look') or name.endswith('_style')
    for rule in RULES:
        if rule == 'look' and look_file:
            continue
        if rule == 'device' and (look_file or name.endswith('_metrics')):
            continue
        if rule in ('context', 'include', 'setup', 'setup completion', 'cue downcast', 'picture') and in_kit:
            continue
        rules.append(rule)
    return rules


def count(relative, text):
    counts = {}
    code = code_of(text)
    for rule in rules_for(relative):
        pattern = RULES[rule]
        if rule == 'weak lock':
            found = weak_locks(code)
        else:
            found = len(pattern.findall(text if rule == 'include' else code))
        if found:
            counts[rule] = found
    return counts


def scan(source_root):
    found = {}
    walked = [walk for top in checked_folders() for walk in os.walk(os.path.join(source_root, top))]
    for folder, _, files in walked:
        for file_name in files:
            path = os.path.join(folder, file_name)
            relative = os.path.relpath(path, source_root)
            if not is_checked(relative):
                continue
            with open(path, encoding='utf-8', errors='replace') as source:
                for rule, number in count(relative, source.read()).items():
                    found[(relative, rule)] = number
    return found


def check(source_root):
    return [f'{relative}: {number} {rule} finding(s): {ADVICE[rule]}' for (relative, rule), number in sorted(scan(source_root).items())]


def main(arguments):
    if len(arguments) != 1:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    problems = check(arguments[0])
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
