// The XDG data folder of the user, and a private folder made in it.
#include "systeme/donnees_utilisateur.h"

#include <cerrno>
#include <cstdlib>

#include <sys/stat.h>

std::string DossierDonneesUtilisateur() {
    // An XDG variable that is not absolute is to be ignored.
    const char *xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/')
        return std::string(xdg) + "/Nutrigon";
    const char *maison = std::getenv("HOME");
    if (maison == nullptr || maison[0] != '/')
        return {};
    return std::string(maison) + "/.local/share/Nutrigon";
}

bool CreeDossierPrive(const std::string &dossier, int *erreur) {
    auto echec = [&](int e) {
        if (erreur != nullptr)
            *erreur = e;
        return false;
    };
    if (dossier.empty())
        return echec(ENOENT);
    // Each level from the top, so that a missing parent is made before its child.
    for (std::size_t fin = dossier.find('/', 1);; fin = dossier.find('/', fin + 1)) {
        const std::string niveau = dossier.substr(0, fin);
        if (!niveau.empty() && ::mkdir(niveau.c_str(), 0700) != 0 && errno != EEXIST)
            return echec(errno);
        if (fin == std::string::npos)
            break;
    }
    struct stat etat {};
    if (::stat(dossier.c_str(), &etat) != 0)
        return echec(errno);
    if (!S_ISDIR(etat.st_mode))
        return echec(ENOTDIR);
    return true;
}
