# A screen reader's view of Nutrigon through AT-SPI: opens the report of the available foods
# from the Tools menu, checks that its totals are spoken with their values, switches the language
# from the menu and checks them again; opens the meal and Day windows and checks that each of
# their controls is named and described; then opens the food editor and reads its shares.
import sys
import time

import pyatspi
from gi.repository import GLib


def attend(condition, delai=20):
    fin = time.time() + delai
    while time.time() < fin:
        resultat = condition()
        if resultat:
            return resultat
        time.sleep(0.2)
    return None


def application():
    bureau = pyatspi.Registry.getDesktop(0)
    for i in range(bureau.childCount):
        app = bureau.getChildAtIndex(i)
        if app is not None and app.name == "Nutrigon":
            return app
    return None


def noeuds(racine):
    pile = [racine]
    while pile:
        n = pile.pop()
        if n is None:
            continue
        yield n
        try:
            pile.extend(n.getChildAtIndex(i) for i in range(n.childCount))
        except Exception:
            pass


def premier(racine, roles, debut):
    for n in noeuds(racine):
        try:
            if n.getRoleName() in roles and (n.name or "").lower().startswith(debut.lower()):
                return n
        except Exception:
            pass
    return None


def agit(noeud):
    noeud.queryAction().doAction(0)


echecs = []


def verifie(vrai, message):
    print(("ok   " if vrai else "FAIL ") + message)
    if not vrai:
        echecs.append(message)


app = attend(application)
if app is None:
    print("FAIL the program is not on the accessibility bus")
    sys.exit(1)

MENU = ("menu item", "check menu item")
rapport = attend(lambda: premier(app, MENU, "Aliments disponibles"))
verifie(rapport is not None, "the menu's report command is there")
if rapport is None:
    sys.exit(1)
agit(rapport)

for debut, anglais in (("Masses du groupe : ", False), ("Masses of the group: ", True)):
    if anglais:
        agit(attend(lambda: premier(app, MENU, "English")))
    total = attend(lambda: premier(app, ("label",), debut))
    verifie(total is not None, "the report's totals are named %r" % debut)
    if total is None:
        continue
    valeurs = total.name[len(debut):].split(", ")
    # G, P, L and the quantity, as the report shows them: "012,3" or "012.3", then "gr".
    verifie(len(valeurs) == 4 and all(any(c.isdigit() for c in v) for v in valeurs),
            "with their four values: %r" % total.name)
    # The user's locale (French) writes the numbers, whatever the interface language.
    verifie("," in valeurs[0], "written as the locale writes numbers: %r" % valeurs[0])
    parts = premier(app, ("label",), "Shares of the group: " if anglais else "Parts du groupe : ")
    verifie(parts is not None and "kJ" in parts.name,
            "the shares and the energy are spoken too: %r" % (parts.name if parts else None))

# The meal and Day windows (English now), as a screen reader reaches them: every button, field
# and table is named and described.
def nomme(racine, roles, nom, debut=False):
    for n in noeuds(racine):
        try:
            if n.getRoleName() in roles and (n.name == nom or (debut and n.name.startswith(nom))):
                return n
        except Exception:
            pass
    return None


CONTROLES = ("push button", "text", "table", "spin button", "combo box", "spin box")
for commande, titre, table in (("Meal", "Meal", "Foods of the meal"),
                               ("Day", "Day", "Meals of the day"),
                               ("Trends", "Trends", None)):
    item = attend(lambda: nomme(app, MENU, commande))
    verifie(item is not None, "the menu's %r command is there" % commande)
    if item is None:
        continue
    agit(item)
    # A window that is a plain widget comes as a "filler" (as the report does).
    # The Day and Trends windows' titles go on with the date or the period they show.
    fenetre = attend(lambda: nomme(app, ("frame", "window", "filler"), titre, titre != "Meal"))
    verifie(fenetre is not None, "the %s window is on the bus" % titre)
    if fenetre is None:
        continue
    if table is not None:
        verifie(attend(lambda: nomme(fenetre, ("table",), table)) is not None,
                "the %s window's table is named %r" % (titre, table))
    else:
        # The chart is read as the period in words.
        graphique = attend(lambda: nomme(fenetre, ("image", "filler", "panel", "canvas",
                                                   "drawing area", "unknown"), "Trends chart"))
        verifie(graphique is not None and bool(graphique.description),
                "the Trends chart is described in words: %r"
                % (graphique.description if graphique else None))
    controles = [n for n in noeuds(fenetre) if n.getRoleName() in CONTROLES]
    verifie(len(controles) >= 4, "the %s window shows its controls: %d" % (titre, len(controles)))
    for n in controles:
        verifie(bool(n.name) and bool(n.description),
                "%s: the %s %r is described: %r" % (titre, n.getRoleName(), n.name, n.description))

# The editor is modal: the program answers the command only once it is closed, so the call
# gives up waiting (after about a quarter of a minute) while the editor shows.
try:
    agit(attend(lambda: premier(app, MENU, "Foods manager")))
except GLib.GError:
    pass
for debut in ("Carbohydrate share: ", "Protein share: ", "Fat share: ", "Energy value: "):
    part = attend(lambda: premier(app, ("label",), debut))
    valeur = part.name[len(debut):] if part else ""
    verifie(any(c.isdigit() for c in valeur),
            "the editor's %r is spoken with its value: %r" % (debut, part.name if part else None))

sys.exit(1 if echecs else 0)
