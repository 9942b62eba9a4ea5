#!/usr/bin/env bash
# Builds the Debian package of a build tree and checks it without installing
# it on the system: its contents are listed and checked, lintian finds no error
# and no warning, no packaged file names a folder of the machine that built it,
# the desktop entry and the AppStream metadata are validated, and it is
# unpacked into a scratch root (<build>/package/root) from which the
# end-to-end test starts the game.
#
#   tools/check-package.sh BUILD_DIR
set -euo pipefail
BUILD="$(cd "${1:?usage: check-package.sh BUILD_DIR}" && pwd)"
SOURCE="$(cd "$(dirname "$0")/.." && pwd)"
OUT="$BUILD/package"
ROOT="$OUT/root"
rm -rf "$OUT"
mkdir -p "$OUT"
(cd "$BUILD" && cpack -G DEB >"$OUT/cpack.log" 2>&1) || { cat "$OUT/cpack.log"; exit 1; }
shopt -s nullglob
debs=("$OUT"/lumenfold_*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "expected one lumenfold_*.deb in $OUT, found ${#debs[@]}"; exit 1; }
DEB="${debs[0]}"
echo "== $DEB"
dpkg-deb --info "$DEB"
echo "== contents"
dpkg-deb --contents "$DEB" | tee "$OUT/contents.txt"

fail=0
need() {
    grep -q " \./usr/$1\$" "$OUT/contents.txt" || grep -q " \./usr/$1 ->" "$OUT/contents.txt" ||
        { echo "missing from the package: /usr/$1"; fail=1; }
}
need games/lumenfold
need games/lumenfold-level
need share/doc/lumenfold/copyright
need share/doc/lumenfold/changelog.gz
need share/lumenfold/settings/config.txt
need share/lumenfold/chapters/1-first-steps/0.dat
need share/lumenfold/routes/1-first-steps/0.route
need share/lumenfold/ogg/0.ogg
need share/lumenfold/wav/1.wav
need share/applications/org.lumenfold.Lumenfold.desktop
need share/metainfo/org.lumenfold.Lumenfold.metainfo.xml
need share/icons/hicolor/256x256/apps/org.lumenfold.Lumenfold.png
need share/man/man6/lumenfold.6.gz
need share/man/man1/lumenfold-level.1.gz

# Dependencies: computed from the binaries, so the SDL, Lua and Boost
# libraries must be among them.
depends="$(dpkg-deb --field "$DEB" Depends)"
echo "== depends: $depends"
for lib in libsdl1.2debian libsdl-mixer1.2 liblua5.1 libboost-serialization libvorbisfile; do
    case "$depends" in *"$lib"*) ;; *) echo "the dependencies do not name $lib"; fail=1 ;; esac
done

echo "== lintian"
lintian --fail-on error,warning --tag-display-limit 0 "$DEB" || { echo "lintian finds errors or warnings"; fail=1; }

rm -rf "$ROOT"
dpkg-deb -x "$DEB" "$ROOT"
dpkg-deb -e "$DEB" "$OUT/control"
echo "== no path of the build machine"
# Every packaged file (compressed ones uncompressed) and the control files.
while IFS= read -r -d '' f; do
    case "$f" in
    *.gz) text="$(zcat "$f" | strings -a)" ;;
    *) text="$(strings -a "$f")" ;;
    esac
    for p in "$SOURCE" "$BUILD"; do
        if grep -qF "$p" <<<"$text"; then echo "${f#"$OUT"/} holds $p"; fail=1; fi
    done
done < <(find "$ROOT" "$OUT/control" -type f -print0)
echo "== desktop entry"
desktop-file-validate "$ROOT/usr/share/applications/org.lumenfold.Lumenfold.desktop" || fail=1
echo "== metadata"
appstreamcli validate --no-net "$ROOT/usr/share/metainfo/org.lumenfold.Lumenfold.metainfo.xml" || fail=1
echo "== icon"
identify "$ROOT/usr/share/icons/hicolor/256x256/apps/org.lumenfold.Lumenfold.png" || fail=1
echo "== man pages"
for page in man6/lumenfold.6.gz man1/lumenfold-level.1.gz; do
    zcat "$ROOT/usr/share/man/$page" | man -l - >/dev/null 2>"$OUT/man.err" || { cat "$OUT/man.err"; fail=1; }
done
exit $fail
