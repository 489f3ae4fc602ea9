// Replacing a file without ever losing it: the new content goes to a temporary file in the same
// folder, which takes the file's name only once every byte is written and on disk.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "systeme/fichiers.h"

// Temporary files are "<target>.nutrigon-tmp-" and six letters or digits, locked while in use.

// What a save may do beyond replacing the file, and what it tells afterwards.
struct TRemplacement {
    // Keep the content replaced as "<target>~" (same folder, same permissions, replaced at each
    // save and as safely as the file itself), so that a bad save can be undone by hand.
    bool garderCopie = false;
    bool copieGardee = false;        // whether it was
    bool dossierSynchronise = false; // whether the folder's new entry is known to be on disk
    TEmpreinteFichier empreinte;     // the file as written
};

// `ecrit` writes the content through the file handle it is given and says whether it all went.
// False, with the target left as it was, when anything fails before the new content takes the
// file's name (DernierEchecFichier says why), when the target exists but is not a regular file,
// and when a link another user planted in a shared folder stands on the way. Once the new
// content has the file's name the file is replaced and the answer is true.
bool RemplaceFichier(const std::string &chemin, const std::function<bool(int handle)> &ecrit,
                     TRemplacement *remplacement = nullptr);

// Replaces the file by `texte` the same way; false on any failure.
bool EcritFichierTexte(const std::string &chemin, std::string_view texte,
                       TRemplacement *remplacement = nullptr);

// Makes every folder synchronisation fail (tests); false goes back to the real one.
void SimuleEchecSynchronisationDossier(bool echec);

// Removes the temporary files that saves of this file abandoned (a killed program): only ours,
// named after this target or its copy, of this user, and not locked by a save in progress.
void RetireTemporairesPerimes(const std::string &chemin);
