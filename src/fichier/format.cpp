// Reading and writing the food file's 40-byte records.
#include "fichier/format.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "systeme/fichiers.h"

static_assert(std::endian::native == std::endian::little,
              "records are copied as little-endian bytes");
static_assert(sizeof(float) == 4 && sizeof(groupe_d_aliment) == 1);

namespace {

constexpr int kTailleNom = 20;
constexpr int kTailleContenu = kTailleEnregistrement - kTailleNom;

// Bytes 20..39 of a record: the four floats, the group, then three zero bytes.
void Encode(const TAliment_contenu &c, unsigned char *octets) {
    std::memset(octets, 0, kTailleContenu);
    std::memcpy(octets + 0, &c.glucides, 4);
    std::memcpy(octets + 4, &c.protides, 4);
    std::memcpy(octets + 8, &c.lipides, 4);
    std::memcpy(octets + 12, &c.quantite, 4);
    std::memcpy(octets + 16, &c.groupe, 1);
}

void Decode(const unsigned char *octets, TAliment_contenu &c) {
    std::memcpy(&c.glucides, octets + 0, 4);
    std::memcpy(&c.protides, octets + 4, 4);
    std::memcpy(&c.lipides, octets + 8, 4);
    std::memcpy(&c.quantite, octets + 12, 4);
    std::memcpy(&c.groupe, octets + 16, 1);
}

// The C library's copy of a few bytes. The compiler's own, inlined when it knows the length is
// at most a name's, tests the length bit by bit: over names of every length those tests are
// mispredicted (a save of a million foods took a fifth longer).
void CopieCourte(unsigned char *vers, const char *depuis, std::size_t nombre) {
    asm("" : "+r"(nombre)); // the bound of the length hidden from the optimizer
    std::memcpy(vers, depuis, nombre);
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
    // Each record made in place, its name padded or cut as TransfereAliment does, then written
    // as the same two transfers; no name copied into a food first, nothing decoded back.
    for (const auto &[nom, contenu] : tableau) {
        unsigned char enregistrement[kTailleEnregistrement];
        std::memset(enregistrement, ' ', kTailleNom);
        CopieCourte(enregistrement, nom.data(), std::min<std::size_t>(nom.size(), kTailleNom));
        Encode(contenu, enregistrement + kTailleNom);
        const int n1 = FichierEcrit(handle, enregistrement, kTailleNom);
        const int n2 = FichierEcrit(handle, enregistrement + kTailleNom, kTailleContenu);
        if (n1 + n2 != kTailleEnregistrement)
            return false;
    }
    return true;
}

LectureTableau LitTableau(TTableau_aliments &tableau, int handle, std::int64_t longueur,
                          const TAliment_nomme *aussi) {
    // Whole records a read at a time, straight into the table: the buffer is never larger than
    // what `longueur` announces, nor than kRecordsParLecture records.
    constexpr std::int64_t kRecordsParLecture = 1 << 15;
    LectureTableau lecture;
    std::vector<unsigned char> octets;
    const std::size_t avant = tableau.size();
    // The array grown once for the records the file can hold, not by doubling (a copy of every
    // entry each time, two arrays at once); never beyond what the file really has, but for a few
    // entries' room: the balanced reference added after a read must not copy the whole array.
    constexpr std::int64_t kPlace = 16;
    const std::int64_t possibles =
        std::min(longueur, EmpreinteDuHandle(handle).taille) / kTailleEnregistrement;
    if (possibles > 0)
        tableau.reserve(avant + static_cast<std::size_t>(possibles + kPlace));
    // Whether each name read comes after the one before (the last of the table's included), as
    // a file written by this program has them: then nothing is to be put in order afterwards.
    // The one before is the table's last entry, compared in place.
    bool enOrdre = true;
    // `aussi` goes in just before the first name after its own, as the records come: added once
    // they are all read, it would move every entry after it. Not when a record has its name (the
    // record's is kept), nor into a table that had entries.
    bool aPlacer = aussi != nullptr && avant == 0;
    std::optional<std::size_t> placeAussi;
    const auto placeAussiAvant = [&](std::string_view nom) {
        const int ordre = nom.compare(aussi->first);
        if (ordre < 0)
            return;
        aPlacer = false;
        if (ordre > 0) {
            placeAussi = tableau.size();
            tableau.AjouteALaSuite(aussi->first, aussi->second);
        }
    };
    const auto range = [&] {
        if (!enOrdre) {
            // A later record may have its name: left to the caller, as into a table out of order.
            if (placeAussi)
                tableau.erase(tableau.begin() + static_cast<std::ptrdiff_t>(*placeAussi));
            tableau.RangeAjouts(avant);
        } else if (aPlacer) {
            tableau.AjouteALaSuite(aussi->first, aussi->second); // after every name
        }
        lecture.examinee = avant == 0 && enOrdre;
        if (!lecture.examinee)
            lecture.examen = TExamenTableau();
    };
    std::int64_t total = 0;
    while (longueur - total >= kTailleEnregistrement) {
        const std::int64_t voulus =
            std::min((longueur - total) / kTailleEnregistrement, kRecordsParLecture) *
            kTailleEnregistrement;
        if (octets.size() < static_cast<std::size_t>(voulus))
            octets.resize(static_cast<std::size_t>(voulus));
        const int lus = FichierLit(handle, octets.data(), static_cast<int>(voulus));
        const int entiers = std::max(lus, 0) / kTailleEnregistrement;
        for (int i = 0; i < entiers; ++i) {
            const unsigned char *e = octets.data() + std::ptrdiff_t{i} * kTailleEnregistrement;
            std::string_view nom(reinterpret_cast<const char *>(e), kTailleNom);
            // Only spaces go; an all-space name becomes empty (npos + 1 == 0).
            nom = nom.substr(0, nom.find_last_not_of(' ') + 1);
            TAliment_contenu contenu;
            Decode(e + kTailleNom, contenu);
            ExamineAliment(lecture.examen, nom, contenu);
            if (enOrdre)
                enOrdre =
                    tableau.empty() || std::string_view(std::prev(tableau.end())->first) < nom;
            if (aPlacer && enOrdre)
                placeAussiAvant(nom);
            tableau.AjouteALaSuite(nom, contenu);
        }
        total += std::int64_t{entiers} * kTailleEnregistrement;
        lecture.enregistrements += entiers;
        if (lus != voulus) {
            range();
            lecture.interrompue = true;
            lecture.fragment = std::max(lus, 0) % kTailleEnregistrement > 0;
            return lecture;
        }
    }
    range();
    if (longueur > total) {
        // Less than a record is left: make sure the file has it, and keep none of it.
        char reste[kTailleEnregistrement];
        const int attendus = static_cast<int>(longueur - total);
        const int lus = FichierLit(handle, reste, attendus);
        lecture.fragment = lus > 0;
        lecture.interrompue = lus < attendus;
    }
    lecture.examen.tropCourt = avant == 0 && lecture.enregistrements == 0 && lecture.fragment;
    return lecture;
}
