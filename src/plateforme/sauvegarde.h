// Replacing a file without ever losing it: the new content goes to a temporary file in the same
// folder, which takes the file's name only once every byte is written and on disk.
#pragma once

#include <functional>
#include <string>

// `ecrit` writes the content through the file handle it is given and says whether it all went.
// False, with the target left as it was, when anything fails before the new content takes the
// file's name, and when the target exists but is not a regular file. Once it has, the file is
// replaced and the answer is true; `dossierSynchronise` (when given) then tells whether the
// folder's new entry was also made durable.
bool RemplaceFichier(const std::string &chemin, const std::function<bool(int handle)> &ecrit,
                     bool *dossierSynchronise = nullptr);

// Makes every folder synchronisation fail (tests); false goes back to the real one.
void SimuleEchecSynchronisationDossier(bool echec);
