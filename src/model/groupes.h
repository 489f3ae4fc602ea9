// Names of the food groups in the language current when the object is built.
#pragma once

#include <map>
#include <string>

#include "model/aliment.h"

class Tgroupes {
public:
    Tgroupes();
    // A value without a name gets an empty one.
    std::string NomDuGroupe(groupe_d_aliment g);

private:
    std::map<groupe_d_aliment, std::string> noms;
};
