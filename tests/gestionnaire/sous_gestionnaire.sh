#!/bin/sh
# Runs a test program on a virtual X display managed by a real window manager (openbox), so
# that windows get the frames and the placement a desktop gives them.
#   sous_gestionnaire.sh PROGRAM [ARGUMENTS...]
# The screen is 1024x768 unless ECRAN gives another size (1280x1024).
set -e
travail=$(mktemp -d)
xvfb=
wm=
trap 'kill $wm $xvfb 2>/dev/null; rm -rf "$travail"' EXIT

# A free display, told by Xvfb itself.
exec 3>"$travail/affichage"
Xvfb -displayfd 3 -screen 0 "${ECRAN:-1024x768}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$travail/affichage" ] && break; sleep 0.1; done
[ -s "$travail/affichage" ] || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=:$(cat "$travail/affichage")
export DISPLAY

# openbox runs its start-up command once it manages the screen.
HOME=$travail XDG_CONFIG_HOME=$travail openbox --sm-disable --startup "touch $travail/pret" \
    >"$travail/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 100); do [ -e "$travail/pret" ] && break; sleep 0.1; done
[ -e "$travail/pret" ] || { echo "openbox did not start" >&2; cat "$travail/openbox.log" >&2; exit 1; }

QT_QPA_PLATFORM=xcb "$@"
