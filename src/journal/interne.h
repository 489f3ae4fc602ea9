// What the journal's units share inside: names as stored, and the checks of values.
#pragma once

#include <functional>
#include <string>

#include "journal/types.h"

class TBaseSqlite;
class TRequete;

namespace journal_interne {
// A Windows-1252 name as the database holds it (UTF-8, control bytes escaped) and back.
std::string NomEnBase(const std::string &nom);
std::string NomDeBase(const std::string &texte);
// Each throws TEchecJournal(Valeur) for a value the journal does not take.
void VerifieDate(const std::string &date);
void VerifieGrammes(float grammes);
void VerifiePart(float part);
void VerifieEnergie(float kcal);
void VerifieNomRepas(const std::string &nom);
void VerifieComposition(const TCompositionJournal &composition);
void VerifiePoids(float kg);
void VerifieObjectifs(const TObjectifsJournal &objectifs);
[[noreturn]] void Absent(const char *quoi);
// Binds a composition's G, P, L, fibre (NULL when unknown) and group from `premier` on.
TRequete &LieComposition(TRequete &requete, int premier, const TCompositionJournal &c);
// Runs `lecture` in one read transaction, so that nothing is seen half written by another copy.
void EnUneLecture(TBaseSqlite &base, const std::function<void()> &lecture);
// The goals' columns in the order ObjectifsDeLaLigne reads and LieObjectifs binds them (a macro,
// so that the statements stay literals).
#define NUTRIGON_COLONNES_OBJECTIFS                                                                \
    "depuis, energie_kcal, glucides, protides, lipides, en_grammes, fibres, grammes_glucides, "    \
    "grammes_protides, grammes_lipides"
TObjectifsJournal ObjectifsDeLaLigne(const TRequete &ligne);
// Binds goals as ?1 to ?10, in that order.
TRequete &LieObjectifs(TRequete &requete, const TObjectifsJournal &objectifs);
// The entry of a row read as "id, nom, grammes, glucides, protides, lipides, fibres, groupe" from
// column `premiere` on.
TEntreeJournal EntreeDeLaLigne(const TRequete &ligne, int premiere);
} // namespace journal_interne
