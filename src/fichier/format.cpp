// Reading and writing the food file's 40-byte records.
#include "fichier/format.h"

#include <bit>
#include <cstring>
#include <string>

#include "systeme/fichiers.h"

static_assert(std::endian::native == std::endian::little,
              "records are copied as little-endian bytes");
static_assert(sizeof(float) == 4 && sizeof(groupe_d_aliment) == 1);

namespace {

constexpr int kTailleNom = 20;
constexpr int kTailleContenu = kTailleEnregistrement - kTailleNom;

// Bytes 20..39 of a record: the four floats, the group, then three zero bytes.
void Encode(const TAliment_contenu &c, unsigned char (&octets)[kTailleContenu]) {
    std::memset(octets, 0, sizeof octets);
    std::memcpy(octets + 0, &c.glucides, 4);
    std::memcpy(octets + 4, &c.protides, 4);
    std::memcpy(octets + 8, &c.lipides, 4);
    std::memcpy(octets + 12, &c.quantite, 4);
    std::memcpy(octets + 16, &c.groupe, 1);
}

void Decode(const unsigned char (&octets)[kTailleContenu], TAliment_contenu &c) {
    std::memcpy(&c.glucides, octets + 0, 4);
    std::memcpy(&c.protides, octets + 4, 4);
    std::memcpy(&c.lipides, octets + 8, 4);
    std::memcpy(&c.quantite, octets + 12, 4);
    std::memcpy(&c.groupe, octets + 16, 1);
}

// Only spaces go; an all-space name becomes empty (npos + 1 == 0).
void RetireEspacesFinaux(std::string &nom) {
    nom.erase(nom.find_last_not_of(' ') + 1);
}

} // namespace

int TransfereAliment(PrimitiveTransfert primitive, TAliment &aliment, int handle) {
    std::string &nom = aliment.Nom();
    nom.resize(kTailleNom, ' '); // padded with spaces, or cut after its 20th byte
    const int n1 = primitive(handle, nom.data(), kTailleNom);

    // Written from the record, or read over it: bytes a short read leaves alone keep their value.
    unsigned char octets[kTailleContenu];
    Encode(aliment.Contenu(), octets);
    const int n2 = primitive(handle, octets, kTailleContenu);
    Decode(octets, aliment.Contenu());
    return n1 + n2;
}

bool EcritTableau(const TTableau_aliments &tableau, int handle) {
    TAliment aliment; // one object for every record, so its name keeps its storage
    for (const auto &[nom, contenu] : tableau) {
        aliment.Nom().assign(nom);
        aliment.Contenu() = contenu;
        if (TransfereAliment(FichierEcritTransfert, aliment, handle) != kTailleEnregistrement)
            return false;
    }
    return true;
}

LectureTableau LitTableau(TTableau_aliments &tableau, int handle, std::int64_t longueur) {
    LectureTableau lecture;
    TAliment aliment{std::string(), TAliment_contenu()};
    std::int64_t total = 0;
    while (longueur - total >= kTailleEnregistrement) {
        const int lus = TransfereAliment(FichierLit, aliment, handle);
        if (lus != kTailleEnregistrement) {
            lecture.interrompue = true;
            lecture.fragment = lus > 0;
            return lecture;
        }
        total += kTailleEnregistrement;
        ++lecture.enregistrements;
        RetireEspacesFinaux(aliment.Nom());
        // Records usually come in key order: the end is then the right place, found at once.
        tableau.try_emplace(tableau.end(), aliment.Nom(), aliment.Contenu());
    }
    if (longueur > total) {
        // Less than a record is left: make sure the file has it, and keep none of it.
        char reste[kTailleEnregistrement];
        const int attendus = static_cast<int>(longueur - total);
        const int lus = FichierLit(handle, reste, attendus);
        lecture.fragment = lus > 0;
        lecture.interrompue = lus < attendus;
    }
    return lecture;
}
