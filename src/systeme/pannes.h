// Failure points for tests: a build with NUTRIGON_PANNES can make the Nth write, sync or rename
// of the file layer fail. Without it every point is a constant false that the compiler removes.
#pragma once

namespace Pannes {

enum Sorte {
    Ecriture,        // a FichierEcrit call: nothing accepted, the handle in error
    EcritureSysteme, // a write(2) of buffered bytes: EIO
    Synchronisation, // the fsync of a written file: EIO
    Renommage,       // the rename of a saved file over its target
    NombreDeSortes
};

#ifdef NUTRIGON_PANNES
// Counts one call at this point; true when it is the one armed to fail.
bool Survient(Sorte sorte);
// From now on, the nth call (from 1) at this point fails, and only that one; 0 fails none.
// Restarts every count.
void Arme(Sorte sorte, long n);
// Calls at this point since the last Arme.
long Appels(Sorte sorte);
#else
constexpr bool Survient(Sorte) {
    return false;
}
#endif

} // namespace Pannes
