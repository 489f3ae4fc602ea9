// The food file reader on any bytes; what it reads, written back and read again, is the same
// table: the same names, groups and float bits.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "fichier/format.h"
#include "systeme/fichiers.h"

namespace {

// Paths of the two scratch files, created once by LLVMFuzzerInitialize and overwritten by every
// run: the fuzzer's bytes go into `entree`, the table written back into `sortie`. They are globals
// because the atexit handler takes no argument.
std::string entree;
std::string sortie;

// mkstemp replaces the X's inside the buffer and creates the file, so the returned path already
// exists. The descriptor is closed at once because later code reopens the file by name. /dev/shm,
// when writable, keeps the runs in memory.
std::string FichierTemporaire() {
    const char *dossier = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string modele = std::string(dossier) + "/nutrigon-fuzz-XXXXXX";
    const int fd = ::mkstemp(modele.data());
    if (fd < 0)
        std::abort();
    ::close(fd);
    return modele;
}

void Supprime() {
    ::unlink(entree.c_str());
    ::unlink(sortie.c_str());
}

TTableau_aliments Lit(const std::string &chemin, std::int64_t &longueur, LectureTableau &lecture) {
    TTableau_aliments table;
    const int h = FichierOuvre(chemin);
    if (h < 0)
        std::abort();
    // Seeking to the end yields the length; the seek back is needed because LitTableau reads from
    // the same handle.
    longueur = FichierPositionne(h, 0, kDepuisFin);
    if (longueur < 0 || FichierPositionne(h, 0, kDepuisDebut) != 0)
        std::abort();
    lecture = LitTableau(table, h, longueur);
    if (!FichierFerme(h))
        std::abort();
    return table;
}

// Comparing bytes lets a NaN match itself and tells -0 from +0, which == on floats would not.
bool MemesBits(const TAliment_contenu &a, const TAliment_contenu &b) {
    const float va[] = {a.glucides, a.protides, a.lipides, a.quantite};
    const float vb[] = {b.glucides, b.protides, b.lipides, b.quantite};
    return std::memcmp(va, vb, sizeof va) == 0 && a.groupe == b.groupe;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    entree = FichierTemporaire();
    sortie = FichierTemporaire();
    std::atexit(Supprime);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *octets, std::size_t taille) {
    if (std::FILE *f = std::fopen(entree.c_str(), "wb")) {
        // "wb" has already emptied the file, so an empty input leaves it at zero bytes and needs
        // no write.
        if (taille > 0 && std::fwrite(octets, 1, taille, f) != taille)
            std::abort();
        std::fclose(f);
    } else {
        std::abort();
    }

    std::int64_t longueur = 0;
    LectureTableau lecture;
    const TTableau_aliments table = Lit(entree, longueur, lecture);
    // Two whole records plus 3 stray bytes must give 2 records and a fragment. The table may hold
    // fewer foods than there were records, but not more.
    if (longueur != static_cast<std::int64_t>(taille) || lecture.interrompue ||
        lecture.enregistrements != static_cast<int>(taille / kTailleEnregistrement) ||
        lecture.fragment != (taille % kTailleEnregistrement != 0) ||
        table.size() > static_cast<std::size_t>(lecture.enregistrements))
        std::abort();
    for (const auto &[nom, contenu] : table)
        if (nom.size() > 20 || (!nom.empty() && nom.back() == ' '))
            std::abort();

    const int h = FichierCree(sortie);
    if (h < 0 || !EcritTableau(table, h) || !FichierFerme(h))
        std::abort();
    const TTableau_aliments relue = Lit(sortie, longueur, lecture);
    // The length must be exact, so bytes left in `sortie` by a longer earlier run would show up
    // here.
    if (longueur != static_cast<std::int64_t>(table.size()) * kTailleEnregistrement ||
        lecture.fragment || relue.size() != table.size())
        std::abort();
    // The sizes were found equal just above, so `b` cannot run past its end.
    for (auto a = table.begin(), b = relue.begin(); a != table.end(); ++a, ++b)
        if (a->first != b->first || !MemesBits(a->second, b->second))
            std::abort();
    return 0;
}
