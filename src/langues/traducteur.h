// The built-in French → English table of every interface text, and the current language.
#pragma once

#include <cstdint>
#include <map>
#include <string>

enum langues : std::uint8_t { francais = 0, anglais = 1 };

// French wording is the key; texts are Windows-1252 bytes. Short-lived: build one where texts are
// shown.
class Traducteur {
public:
    Traducteur();

    void AjouteTraduction(const std::string &francais_, const std::string &anglais_);
    // The text in the current language; under English a text that is not a key gives "".
    std::string Traduit(const std::string &cle) const;
    // A caption that may already be in either language, brought to the current one.
    std::string TraduitLibelle(const std::string &libelle) const;

    static langues &LangueCourante();

    std::size_t NombreDeCles() const { return table.size(); }

private:
    std::map<std::string, std::map<langues, std::string>> table;
};
