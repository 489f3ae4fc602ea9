// Replacing a file without ever losing it: the new content goes to a temporary file in the same
// folder, which takes the file's name only once every byte is written and on disk.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// Temporary files are "<target>.nutrigon-tmp-" and six letters or digits, locked while in use.

// `ecrit` writes the content through the file handle it is given and says whether it all went.
// False, with the target left as it was, when anything fails before the new content takes the
// file's name, and when the target exists but is not a regular file. Once it has, the file is
// replaced and the answer is true; `dossierSynchronise` (when given) then tells whether the
// folder's new entry was also made durable.
bool RemplaceFichier(const std::string &chemin, const std::function<bool(int handle)> &ecrit,
                     bool *dossierSynchronise = nullptr);

// Replaces the file by `texte` the same way; false on any failure.
bool EcritFichierTexte(const std::string &chemin, std::string_view texte);

// Makes every folder synchronisation fail (tests); false goes back to the real one.
void SimuleEchecSynchronisationDossier(bool echec);

// Removes the temporary files that saves of this file abandoned (a killed program): only ours,
// named after this target, of this user, and not locked by a save in progress.
void RetireTemporairesPerimes(const std::string &chemin);

// The file a path names once every symbolic link is followed, even to a target that does not
// exist yet; empty for a loop of links.
std::string CheminReel(const std::string &chemin);
