#!/usr/bin/env bash
# Makes the Debian package of the build in $1, unpacks it into a scratch root (dpkg -x) and runs
# the unpacked program there: headless, a search over a small tree and its help file by F1.
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/pkg" >cpack.log 2>&1) ||
  { cat "$scratch/cpack.log" >&2; fail "cpack -G DEB"; }
deb=$(ls "$scratch"/pkg/trawler_*.deb)
echo "package: $(basename "$deb")"

# The dependencies come from the libraries the program links, plus the fonts it asks for.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libsdl2 libcairo2 libarchive13 libfontconfig1 fonts-liberation; do
  [[ $depends == *"$library"* ]] || fail "Depends names no $library"
done

root=$scratch/root
dpkg-deb -x "$deb" "$root"
for file in usr/bin/trawler usr/share/trawler/trawl.hlp usr/share/applications/trawler.desktop \
            usr/share/icons/hicolor/scalable/apps/trawler.svg \
            usr/share/icons/hicolor/16x16/apps/trawler.png \
            usr/share/icons/hicolor/256x256/apps/trawler.png usr/share/man/man1/trawler.1.gz; do
  [[ -f $root/$file ]] || fail "the package holds no /$file"
done
desktop-file-validate "$root/usr/share/applications/trawler.desktop" || fail "desktop-file-validate"

# A search over a small tree, then help: the program finds its help file in share/trawler (no
# "Cannot find the help file" message box, the help window shows the file's text).
mkdir -p "$scratch/windows" "$scratch/c/letters/old"
echo "to the harbour master" >"$scratch/c/letters/old/HARBOUR.TXT"
echo "nets" >"$scratch/c/NETS.DOC"
cat >"$scratch/script.txt" <<END
type *.TXT
key Alt+S
wait
dump $scratch/search.json
key F1
wait
dump $scratch/help.json
END
status=0
(cd "$scratch" && TRAWLER_DISPLAY=headless TRAWLER_WINDIR="$scratch/windows" \
  TRAWLER_DRIVES="C=$scratch/c" TRAWLER_SCRIPT="$scratch/script.txt" \
  timeout 120 "$root/usr/bin/trawler") || status=$?
[[ $status == 0 ]] || fail "the installed program exited with status $status"
grep -q '"class": "TRAWLOutputClass"' "$scratch/search.json" || fail "no output window after the search"
grep -q 'HARBOUR.TXT' "$scratch/search.json" || fail "the search did not list HARBOUR.TXT"
! grep -q NETS.DOC "$scratch/search.json" || fail "the search listed NETS.DOC"
grep -q '"text": "Help - TRAWL.HLP"' "$scratch/help.json" || fail "F1 opened no help window"
! grep -q "Cannot find the help file" "$scratch/help.json" || fail "the help file was not found"

# The menu entry's command, with real windows under Xvfb: it starts the installed program from
# PATH, which searches when Enter is pressed in the pattern field.
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/trawler.desktop")
cat >"$scratch/xscript.txt" <<END
type *.TXT
key Enter
wait
dump $scratch/xsearch.json
END
status=0
(cd "$scratch" && PATH="$root/usr/bin:$PATH" TRAWLER_DISPLAY=sdl TRAWLER_WINDIR="$scratch/xwindows" \
  TRAWLER_DRIVES="C=$scratch/c" TRAWLER_SCRIPT="$scratch/xscript.txt" \
  timeout 120 xvfb-run -a $exec_line) || status=$?
[[ $status == 0 ]] || fail "the menu entry's command exited with status $status under Xvfb"
grep -q 'HARBOUR.TXT' "$scratch/xsearch.json" || fail "under Xvfb the search did not list HARBOUR.TXT"
