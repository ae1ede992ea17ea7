#!/usr/bin/env bash
# Prints an AFL_PATH under which afl-gcc-fast works with the installed GCC.
# Debian builds AFL++'s GCC plugin against one GCC package revision; after a GCC security update the plugin
# refuses the compiler because the configure line (the package version in it) differs, although the GCC
# release is the same. Then a copy of the plugin is made whose version check accepts it; otherwise the
# packaged folder is used as it is.
set -euo pipefail

packaged=/usr/lib/afl
out=${1:?usage: afl_gcc_plugin.sh OUTPUT_FOLDER}
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'int main() { return 0; }' > "$probe/probe.c"
if AFL_QUIET=1 AFL_PATH=$packaged afl-gcc-fast "$probe/probe.c" -o "$probe/probe" >/dev/null 2>&1; then
  echo "$packaged"
  exit 0
fi
if [ "$(gcc -dumpfullversion)" != "$(strings -n 6 $packaged/afl-gcc-pass.so | grep -m1 -xE '[0-9]+\.[0-9]+\.[0-9]+')" ]; then
  echo "afl_gcc_plugin.sh: the AFL++ GCC plugin was built for another GCC release" >&2
  exit 1
fi
mkdir -p "$out"
for f in "$packaged"/*; do ln -sf "$f" "$out/"; done
rm -f "$out/afl-gcc-pass.so"
cp "$packaged/afl-gcc-pass.so" "$out/afl-gcc-pass.so"
# The call of plugin_default_version_check (e8 + 4 bytes) becomes "mov $1, %eax" (b8 01 00 00 00).
plugin="$out/afl-gcc-pass.so"
calls=$(objdump -d "$plugin" | awk '/call.*<plugin_default_version_check@plt>/ { sub(":", "", $1); print $1 }')
if [ "$(echo "$calls" | grep -c .)" -ne 1 ]; then
  echo "afl_gcc_plugin.sh: expected one version check in the plugin, found: $calls" >&2
  exit 1
fi
read -r text_address text_offset < <(readelf -SW "$plugin" | awk '$2 == ".text" { print $4, $5 }')
offset=$((16#$calls - 16#$text_address + 16#$text_offset))
if [ "$(od -An -tx1 -j "$offset" -N1 "$plugin" | tr -d ' ')" != "e8" ]; then
  echo "afl_gcc_plugin.sh: no call instruction at the version check" >&2
  exit 1
fi
printf '\xb8\x01\x00\x00\x00' | dd of="$plugin" bs=1 seek="$offset" conv=notrunc status=none
if ! AFL_QUIET=1 AFL_PATH=$out afl-gcc-fast "$probe/probe.c" -o "$probe/probe" >/dev/null 2>&1; then
  echo "afl_gcc_plugin.sh: afl-gcc-fast still fails with the adjusted plugin" >&2
  exit 1
fi
echo "$out"
