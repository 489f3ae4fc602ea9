#!/bin/sh
# scripts/etages on copies of src/, each with one fault put in: the copy as it is passes, and
# each fault fails the check with its own message.
set -e
racine=$(cd "$(dirname "$0")/../.." && pwd)
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
echecs=0

# Copies src/, lets `faute` (a shell command run in the copy) break it, and checks the answer.
cas() {
    nom=$1 faute=$2 attendu=$3
    rm -rf "$travail/src"
    cp -R "$racine/src" "$travail/src"
    (cd "$travail/src" && eval "$faute")
    if sortie=$("$racine/scripts/etages" "$travail/src" 2>&1); then
        echo "FAIL $nom: accepted"
        echecs=$((echecs + 1))
    elif ! printf '%s\n' "$sortie" | grep -qF -- "$attendu"; then
        echo "FAIL $nom: no \"$attendu\" in:"
        printf '%s\n' "$sortie" | grep 'etages:'
        echecs=$((echecs + 1))
    else
        echo "ok   $nom"
    fi
}

# The copy as it is.
rm -rf "$travail/src"
cp -R "$racine/src" "$travail/src"
if "$racine/scripts/etages" "$travail/src" >/dev/null 2>&1; then
    echo "ok   unchanged"
else
    echo "FAIL unchanged: refused"
    echecs=$((echecs + 1))
fi

ajoute() { # file, line: the line after the file's first line
    sed -i "1a $2" "$1"
}
cas "upward include" 'ajoute model/aliment.cpp "#include \"etat/langue.h\""' \
    'model/ (floor 1) includes etat/ (floor 3)'
cas "circle" 'ajoute systeme/texte.cpp "#include \"fichier/format.h\""' \
    'circle: systeme -> fichier -> systeme'
cas "the shell included" 'ajoute bilan/BilanRepas.cpp "#include \"app/Nutrigon1.h\""' \
    'includes app/, the shell'
cas "a window includes another" 'ajoute saisie/saisie.cpp "#include \"bilan/BilanRepas.h\""' \
    'window saisie/ includes window bilan/'
cas "widgets on the state floor" 'ajoute etat/noms.cpp "#include <QWidget>"' \
    '<QWidget> (QtWidgets) on floor 3'
cas "Qt on floor 1" 'ajoute model/aliment.cpp "#include <QString>"' \
    '<QString> on floor 1'
cas "a folder with no floor" 'mkdir nouveau && printf "// New.\n" >nouveau/nouveau.h' \
    'folder nouveau/ has no floor'
cas "a long file" 'seq 460 | sed "s|^|// |" >>model/aliment.cpp' \
    'lines, more than 450'
cas "a file that does not say what it is for" 'sed -i "1s|^|#pragma once\n|" model/point.h' \
    'model/point.h: the first line does not say what the file is for'

[ "$echecs" -eq 0 ]
