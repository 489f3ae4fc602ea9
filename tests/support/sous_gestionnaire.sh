#!/bin/sh
# Runs a command on a virtual X display (Xvfb) managed by a real window manager (Openbox), so
# that its windows get frames and places as on a desktop.
#   sous_gestionnaire.sh COMMAND [ARGUMENT...]
set -e
travail=$(mktemp -d)
trap 'kill "$gestionnaire" "$xvfb" 2>/dev/null; rm -rf "$travail"' EXIT

# A free display, told by Xvfb itself.
exec 3>"$travail/affichage"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$travail/affichage" ] && break; sleep 0.1; done
DISPLAY=:$(cat "$travail/affichage")
export DISPLAY

# Openbox with its default settings, running once it has set its check window on the root.
HOME=$travail XDG_CONFIG_HOME=$travail openbox --sm-disable >"$travail/openbox.log" 2>&1 &
gestionnaire=$!
for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || {
    echo "Openbox did not start" >&2
    cat "$travail/openbox.log" >&2
    exit 1
}

QT_QPA_PLATFORM=xcb "$@"
