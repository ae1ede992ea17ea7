"""The scene file a render check plays: the project exported by the authoring program into a work folder."""

import os
import subprocess


def export_scene(orbisk, project, work):
    """Exports project into work and returns the scene file's path; ends the check with the export's error."""
    scene = os.path.join(work, "scene.vkoscene")
    exported = subprocess.run([orbisk, "--export", project, scene], stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, text=True)
    if exported.returncode != 0:
        raise SystemExit(f"export failed: {exported.stderr.strip()}")
    return scene
