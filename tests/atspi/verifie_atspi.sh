#!/bin/sh
# The program as a screen reader sees it: started on a virtual X display with the accessibility
# bus (AT-SPI) of a private D-Bus session, then read by lit_valeurs.py through pyatspi.
#   verifie_atspi.sh PROGRAM COMMON_FOOD_TABLE
set -e
programme=$1
table=$2
ici=$(cd "$(dirname "$0")" && pwd)
travail=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$travail"' EXIT
# Never the user's own journal of days.
export XDG_DATA_HOME="$travail/donnees"
# A folder of its own: the default food file would be made beside the executable.
cp "$programme" "$travail/nutrigon"
cp "$table" "$travail/aliments.ngon"

# A free display, told by Xvfb itself.
exec 3>"$travail/affichage"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$travail/affichage" ] && break; sleep 0.1; done
affichage=:$(cat "$travail/affichage")

dbus-run-session -- sh -c '
    cd "$1"
    DISPLAY=$2 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
        LANG=fr_FR.UTF-8 LC_ALL= LANGUAGE= ./nutrigon aliments.ngon >programme.log 2>&1 &
    programme=$!
    /usr/bin/python3 "$3/lit_valeurs.py" 2>&1
    resultat=$?
    kill $programme 2>/dev/null
    exit $resultat
' sh "$travail" "$affichage" "$ici" 2>"$travail/bus.log"
