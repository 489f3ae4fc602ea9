// The counters of the failure points that tests arm.
#include "systeme/pannes.h"

namespace Pannes {
namespace {
struct Point {
    long appels = 0;
    long echec = 0;
};
Point points[NombreDeSortes];
} // namespace

bool Survient(Sorte sorte) {
    Point &p = points[sorte];
    return ++p.appels == p.echec;
}

void Arme(Sorte sorte, long n) {
    for (Point &p : points)
        p = Point();
    points[sorte].echec = n;
}

long Appels(Sorte sorte) {
    return points[sorte].appels;
}

} // namespace Pannes
