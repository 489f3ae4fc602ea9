// A computation on another thread whose answer comes back on the thread of a Qt object: the
// window that asked goes on answering meanwhile.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <functional>
#include <optional>
#include <thread>
#include <utility>

// One computation at a time. An answer comes only if nothing was asked since (Lance or Oublie):
// a later request drops it; and while one computes, only the last request waits for its turn.
// `contexte` outlives the object (its owner, say): answers go through its event queue.
template <class Resultat> class TCalculAPart {
public:
    explicit TCalculAPart(QObject *contexte) : contexte(contexte) {}
    ~TCalculAPart() {
        if (fil.joinable())
            fil.join();
    }
    TCalculAPart(const TCalculAPart &) = delete;
    TCalculAPart &operator=(const TCalculAPart &) = delete;

    // `calcul` runs on another thread over what it holds (copies, never the caller's data);
    // `livre` gets its answer on the context's thread.
    void Lance(std::function<Resultat()> calcul, std::function<void(Resultat)> livre) {
        suivant = Demande{std::move(calcul), std::move(livre), ++generation};
        if (!enCours)
            Demarre();
    }
    // The answer under way, if any, is dropped; nothing waits.
    void Oublie() {
        ++generation;
        suivant.reset();
    }
    bool EnCours() const { return enCours; }

private:
    struct Demande {
        std::function<Resultat()> calcul;
        std::function<void(Resultat)> livre;
        unsigned generation = 0;
    };

    void Demarre() {
        Demande d = std::move(*suivant);
        suivant.reset();
        if (fil.joinable())
            fil.join(); // done: its answer has come
        enCours = true;
        fil = std::thread([this, d = std::move(d)]() mutable {
            std::optional<Resultat> r;
            try {
                r = d.calcul();
            } catch (...) {
                // No answer: the request is as if dropped.
            }
            QMetaObject::invokeMethod(
                contexte,
                [this, r = std::move(r), livre = std::move(d.livre), g = d.generation]() mutable {
                    Recu(std::move(r), livre, g);
                },
                Qt::QueuedConnection);
        });
    }

    void Recu(std::optional<Resultat> r, std::function<void(Resultat)> &livre, unsigned g) {
        enCours = false;
        if (r && g == generation)
            livre(std::move(*r));
        if (suivant)
            Demarre();
    }

    QObject *contexte;
    std::thread fil;
    std::optional<Demande> suivant;
    unsigned generation = 0;
    bool enCours = false;
};
