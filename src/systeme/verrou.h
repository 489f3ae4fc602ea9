// Telling other running copies of the program that a file is open here.
#pragma once

#include <string>

// An advisory lock on the file itself: the system drops it when the program ends, however it
// ends, so a crashed copy leaves nothing stale behind. Every copy asks for it, none is forced.
class TVerrouFichier {
public:
    enum Etat {
        Pris,         // this copy holds the file
        TenuAilleurs, // another running copy does
        Impossible,   // the file cannot be opened or locked (missing, unreadable...)
    };
    TVerrouFichier() = default;
    TVerrouFichier(const TVerrouFichier &) = delete;
    TVerrouFichier &operator=(const TVerrouFichier &) = delete;
    TVerrouFichier(TVerrouFichier &&autre) noexcept : fd(autre.fd) { autre.fd = -1; }
    TVerrouFichier &operator=(TVerrouFichier &&autre) noexcept {
        if (this != &autre) {
            Rend();
            fd = autre.fd;
            autre.fd = -1;
        }
        return *this;
    }
    ~TVerrouFichier() { Rend(); }

    // Gives back what was held, then tries to hold `chemin` (links followed).
    Etat Prend(const std::string &chemin);
    void Rend();

private:
    int fd = -1;
};
