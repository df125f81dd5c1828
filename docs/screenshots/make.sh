#!/usr/bin/env bash
# Makes the README's pictures in docs/images/ again: runs the program headless with an automation
# script over a small made-up tree, takes screenshots of the virtual screen, crops each to the
# windows it shows, and turns the first printed page into a picture.
#
#   docs/screenshots/make.sh [PROGRAM]     PROGRAM defaults to build/trawler (made by ./run)
#
# Needs python3 (cropping), zip and pdftoppm (poppler-utils). The clock, the tree's dates and the
# settings are fixed, so the pictures change only when the program's look does.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
program=$(realpath "${1:-$top/build/trawler}")
images=$top/docs/images
scratch=$(mktemp -d)
trap '[[ -n ${KEEP:-} ]] || rm -rf "$scratch"' EXIT
mkdir -p "$images" "$scratch/windows" "$scratch/documents" "$scratch/shots"

# The tree searched: a few projects with sources, notes and an archive.
tree=$scratch/c
while read -r date name text; do
  mkdir -p "$(dirname "$tree/$name")"
  printf '%s\n' "$text" >"$tree/$name"
  touch -d "$date" "$tree/$name"
done <<'END'
1994-03-02T09:14 PROJECTS/HARBOUR/README.TXT Harbour schedule tools
1994-03-11T16:40 PROJECTS/HARBOUR/TIDES.C tide tables
1994-03-11T16:42 PROJECTS/HARBOUR/TIDES.H tide tables header
1994-04-05T11:03 PROJECTS/HARBOUR/NOTES.TXT berth 4 is closed until May
1993-11-20T08:30 PROJECTS/NETS/MESH.C mesh sizes
1993-11-21T10:05 PROJECTS/NETS/CHANGES.TXT net repair log
1995-01-09T14:22 LETTERS/QUAY.TXT to the quay master
1995-02-17T09:48 LETTERS/FUEL.TXT fuel order
1995-02-20T08:10 LETTERS/POST.BAT copy *.TXT A:\
1992-06-30T18:00 TOOLS/README.TXT tools
1995-03-10T17:25 ../d/BACKUP/MARCH.TXT backup list
1995-03-10T17:26 ../d/BACKUP/SETUP.INI backup settings
END
mkdir -p "$tree/ARCHIVE"
(cd "$tree/PROJECTS/HARBOUR" && zip -q -X "$tree/ARCHIVE/HARBOUR.ZIP" README.TXT NOTES.TXT TIDES.C)
touch -d 1995-03-01T12:00 "$tree/ARCHIVE/HARBOUR.ZIP"

cat >"$scratch/windows/trawl.ini" <<'END'
[Options]
SearchArchives=Yes
SearchSubdirectories=Yes
ShowQuickbuttons=Yes
END

shots=$scratch/shots
main="Trawler Version 3.0a for Windows"
cat >"$scratch/script.txt" <<END
clock 1995-03-14T10:30:00
wait
type *.TXT
wait
dump $shots/main.json
screenshot $shots/main.png
key Alt+S
dump $shots/progress.json
screenshot $shots/progress.png
wait
dump $shots/output.json
screenshot $shots/output.png
click "$main" 12 -10
key A
wait
type C:\LETTERS
key Enter
wait
type FOUND.BAT
wait
dump $shots/saveas.json
screenshot $shots/saveas.png
key Esc
wait
click "$main" 12 -10
key P
wait
key Y
wait
END

status=0
(cd "$scratch" && TRAWLER_DISPLAY=headless TRAWLER_WINDIR="$scratch/windows" \
  TRAWLER_DRIVES="C=$tree;D=$scratch/d;Floppies=1" TRAWLER_SCRIPT="$scratch/script.txt" \
  TRAWLER_CLOCK=1995-03-14T10:30:00 XDG_DOCUMENTS_DIR="$scratch/documents" HOME="$scratch" \
  LC_ALL=C.UTF-8 "$program") || status=$?
[[ $status == 0 ]] || { echo "make.sh: the program exited with status $status" >&2; exit 1; }

for shot in main progress output saveas; do
  python3 "$here/crop.py" "$shots/$shot.json" "$shots/$shot.png" "$images/$shot.png"
done
pdf=$(ls "$scratch"/documents/*.pdf | head -n 1)
# The top of the first page, where the list is.
pdftoppm -png -r 90 -f 1 -l 1 -x 0 -y 0 -W 765 -H 450 -singlefile "$pdf" "$images/printed"
ls -l "$images"
