// The lock of an open food or meal file, with flock(2) on the file.
#include "systeme/verrou.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "systeme/fichiers.h"

TVerrouFichier::Etat TVerrouFichier::Prend(const std::string &chemin) {
    Rend();
    if (SuitLiens(chemin).etat != TCheminSuivi::Suivi)
        return Impossible;
    // Without blocking, as a pipe put in the file's place must not freeze the program.
    const int d = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (d < 0)
        return Impossible;
    struct stat etat {};
    if (::fstat(d, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        ::close(d);
        return Impossible;
    }
    int reponse;
    do {
        reponse = ::flock(d, LOCK_EX | LOCK_NB);
    } while (reponse != 0 && errno == EINTR);
    if (reponse != 0) {
        const bool tenu = errno == EWOULDBLOCK;
        ::close(d);
        return tenu ? TenuAilleurs : Impossible;
    }
    fd = d;
    return Pris;
}

void TVerrouFichier::Rend() {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}
