#!/bin/sh
# Builds the Debian package from a finished build, unpacks it into a scratch root and checks
# what a user would get: the program answers, its data files are where it looks for them, the
# desktop entry, the AppStream data, the manual page, and the file type that .ngon files get.
# Usage: verifie_paquet.sh BUILD_DIR VERSION
set -eu
build=$1
version=$2
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
echec() { echo "FAILED: $*" >&2; exit 1; }

cd "$build"
cpack -G DEB -B "$travail/paquets" >"$travail/cpack.log" 2>&1 || { cat "$travail/cpack.log"; echec "cpack"; }
deb="$travail/paquets/nutrigon_${version}_amd64.deb"
[ -f "$deb" ] || { ls "$travail/paquets"; echec "no $deb"; }

# Dependencies come from dpkg-shlibdeps: Qt and the C++ runtime are among them.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for paquet in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 libstdc++6 libc6; do
    echo "$depends" | grep -q "$paquet" || echec "Depends lacks $paquet"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
for paquet in fonts-liberation2 qt6-translations-l10n; do
    echo "$recommends" | grep -q "$paquet" || echec "Recommends lacks $paquet"
done
dpkg-deb -f "$deb" Package | grep -qx nutrigon || echec "package name"

racine="$travail/racine"
dpkg -x "$deb" "$racine"
usr="$racine/usr"
for f in bin/nutrigon share/nutrigon/Nutrigon.hlp share/nutrigon/Mealgon.hlp \
         share/nutrigon/aliments-courants-fr.ngon share/nutrigon/aliments-courants-en.ngon \
         share/nutrigon/portions-courantes.csv share/nutrigon/fibres-courantes.csv \
         share/applications/nutrigon.desktop \
         share/mime/packages/nutrigon.xml share/metainfo/org.nutrigon.nutrigon.metainfo.xml \
         share/man/man1/nutrigon.1.gz \
         share/icons/hicolor/scalable/apps/nutrigon.svg; do
    [ -f "$usr/$f" ] || echec "missing /usr/$f"
done
for taille in 16 22 24 32 48 64 128 256; do
    png="$usr/share/icons/hicolor/${taille}x${taille}/apps/nutrigon.png"
    [ -f "$png" ] || echec "missing $png"
    file "$png" | grep -q "$taille x $taille" || echec "$png is not $taille px"
done

# The household portions come with the tables, in the layout the program reads.
head -n 1 "$usr/share/nutrigon/portions-courantes.csv" |
    grep -qx 'nom_fr;nom_en;portion_fr;portion_fr_pluriel;portion_en;portion_en_pluriel;grammes' ||
    echec "portions-courantes.csv heading"
head -n 1 "$usr/share/nutrigon/fibres-courantes.csv" | grep -qx 'nom_fr;nom_en;fibres' ||
    echec "fibres-courantes.csv heading"

# The unpacked program answers without a display.
sortie=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/bin/nutrigon" --version)
[ "$sortie" = "Nutrigon $version" ] || echec "nutrigon --version said: $sortie"

desktop-file-validate "$usr/share/applications/nutrigon.desktop" || echec "desktop entry"
grep -qx 'Exec=nutrigon %f' "$usr/share/applications/nutrigon.desktop" || echec "Exec"
grep -qx 'Icon=nutrigon' "$usr/share/applications/nutrigon.desktop" || echec "Icon"
grep -qx 'MimeType=application/x-nutrigon-foods;' "$usr/share/applications/nutrigon.desktop" \
    || echec "MimeType"
appstreamcli validate --no-net --pedantic "$usr/share/metainfo/org.nutrigon.nutrigon.metainfo.xml" \
    || echec "AppStream data"
man --warnings -l "$usr/share/man/man1/nutrigon.1.gz" >/dev/null 2>"$travail/man.log"
[ ! -s "$travail/man.log" ] || { cat "$travail/man.log"; echec "manual page"; }

# The file type, as a desktop sees it once the package's data is in its data folders.
XDG_DATA_DIRS="$usr/share:/usr/share" update-mime-database "$usr/share/mime"
printf 'Pain                \0\0\134\102\0\0\10\101\232\231\231\77\0\0\310\102\2\0\0\0' \
    >"$travail/x.ngon"
type=$(cd "$travail" && env -u XDG_CURRENT_DESKTOP XDG_DATA_HOME="$travail/vide" \
    XDG_DATA_DIRS="$usr/share:/usr/share" xdg-mime query filetype x.ngon)
echo "xdg-mime query filetype x.ngon: $type"
[ "$type" = "application/x-nutrigon-foods" ] || echec "file type: $type"
echo "package checked: $(basename "$deb")"
