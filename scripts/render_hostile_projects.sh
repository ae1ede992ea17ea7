#!/usr/bin/env bash
# Renders every hostile project under a 6 GB address-space limit and prints, per project, its exit
# code, wall time, peak resident memory and the lines it printed about what it cut or refused.
#
#   scripts/render_hostile_projects.sh BUILD_DIR OUT_DIR [DEVICE]
set -u
build=${1:?build folder}; out=${2:?output folder}; device=${3:-iPhone16,1}
limit_kb=$((6 * 1024 * 1024))
mkdir -p "$out"
"$build/tools/make_hostile_projects" "$out/projects" >/dev/null || exit 1
printf '%-22s %5s %8s %9s  %s\n' project exit seconds peak_MB "lines said"
for project in "$out"/projects/*/*.vkosceneproj; do
    name=$(basename "$project" .vkosceneproj)
    scene="$out/$name.vkoscene"
    if ! "$build/Orbisk/Orbisk" --export "$project" "$scene" >"$out/$name-export.log" 2>&1; then
        printf '%-22s export failed: %s\n' "$name" "$(tail -1 "$out/$name-export.log")"
        continue
    fi
    (
        ulimit -v "$limit_kb"
        QT_QPA_PLATFORM=offscreen /usr/bin/time -f '%e %M' -o "$out/$name.time" \
            "$build/Velkaro/Velkaro" --render "$scene" --out "$out/$name" --device "$device" >"$out/$name.log" 2>&1
    )
    code=$?
    read -r seconds peak_kb <"$out/$name.time" 2>/dev/null || { seconds=?; peak_kb=0; }
    said=$(grep -ciE "cut|left out|longer than|first|larger than|refused" "$out/$name.log")
    printf '%-22s %5s %8s %9s  %s\n' "$name" "$code" "$seconds" "$((peak_kb / 1024))" "$said"
done
