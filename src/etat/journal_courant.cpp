// The journal of the run, opened once, lazily: the first paint never waits for it.
#include "etat/journal_courant.h"

#include <QCoreApplication>
#include <thread>

#include "etat/langue.h"
#include "journal/sqlite.h"
#include "journal/dates.h"
#include "journal/sauvegardes.h"
#include "plateforme/texte_qt.h"

namespace {

// Keeps one journal state for the run and opens the journal on the first JournalCourant() call,
// whose outcome, good or bad, is kept for the later ones. That call starts the day's backup on its
// own thread, reports what the opening found, then hands the journal to the follow-up. Both
// callbacks and a set date must therefore be in place before it to count for it. The backup thread
// works from copied arguments and reports a failure through the application's event queue.
struct TEtatJournal {
    bool essaye = false;
    TOuvertureJournal ouverture;
    std::function<void(const QString &)> avertit;
    std::function<void(TJournal &)> suite;
    std::string aujourdhui;
    // The day's backup, on a thread of its own over its own connection: a copy of years of days
    // would hold the first frames up. Joined before the state goes.
    std::jthread sauvegarde;
};

TEtatJournal &Etat() {
    static TEtatJournal etat;
    return etat;
}

QString Chemin(const std::string &chemin) {
    return QString::fromStdString(chemin);
}

// A backup that failed leaves the journal as it was; said once, with the reason, by the thread
// of the windows.
void Sauvegarde(const std::string &chemin, const std::string &date) {
    TSauvegardeJournal s;
    try {
        // A second, read-only connection made from the path: the journal object used by the
        // windows is not shared with this thread.
        TJournal lecture(std::make_unique<TBaseSqlite>(chemin, TBaseSqlite::LectureSeule));
        s = SauvegardeDuJour(lecture, date);
    } catch (const std::exception &echec) {
        // A failure comes either in the returned `erreur` or as an exception; both end up in
        // `s.erreur`. An exception leaving the thread's function would end the program.
        s.erreur = echec.what();
    }
    if (s.erreur.empty() || !QCoreApplication::instance())
        return;
    // Queued, so the callback runs on the application object's thread, from its event loop. `s` is
    // captured by copy because this function has returned by then.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [s] {
            AvertitJournal(SelonLangue("La sauvegarde du jour du journal n'a pas pu être écrite "
                                       "(%1) : %2",
                                       "Today's backup of the journal could not be written (%1): "
                                       "%2")
                               .arg(Chemin(s.chemin), QString::fromStdString(s.erreur)));
        },
        Qt::QueuedConnection);
}

} // namespace

TJournal *JournalCourant() {
    TEtatJournal &e = Etat();
    if (!e.essaye) {
        // Set before the attempt: a failed opening is not tried again, and a callback below that
        // calls JournalCourant() gets the result instead of opening a second time.
        e.essaye = true;
        const std::string chemin = CheminJournalParDefaut();
        if (chemin.empty()) {
            e.ouverture = {};
            e.ouverture.raison = TOuvertureJournal::Systeme;
            e.ouverture.detail = "no home folder";
        } else {
            TOptionsJournal options;
            options.date = Aujourdhui();
            e.ouverture = OuvreJournal(chemin, options);
        }
        // The path and date are read here and copied into the thread, which thus never reads the
        // shared state while making the backup.
        if (e.ouverture.journal)
            e.sauvegarde = std::jthread(Sauvegarde, e.ouverture.chemin, Aujourdhui());
        // A replaced journal gives both a message and a journal, so the warning comes first and
        // the follow-up still runs.
        if (const QString m = MessageOuvertureJournal(e.ouverture); !m.isEmpty())
            AvertitJournal(m);
        if (e.ouverture.journal && e.suite)
            e.suite(*e.ouverture.journal);
    }
    return e.ouverture.journal.get();
}

bool JournalOuvert() {
    return Etat().ouverture.journal != nullptr;
}

const TOuvertureJournal &OuvertureJournal() {
    return Etat().ouverture;
}

QString MessageOuvertureJournal(const TOuvertureJournal &o) {
    using O = TOuvertureJournal;
    QString raison;
    switch (o.raison) {
    case O::Aucune:
        break;
    case O::PasUnFichier:
        raison = SelonLangue("ce n'est pas un fichier", "it is not a file");
        break;
    case O::LienRefuse:
        raison = SelonLangue("c'est un lien vers un fichier d'un autre utilisateur",
                             "it is a link to another user's file");
        break;
    case O::PasUneBase:
        raison =
            SelonLangue("ce n'est pas une base de données SQLite", "it is not an SQLite database");
        break;
    case O::Etrangere:
        raison =
            SelonLangue("c'est la base d'un autre programme", "it is another program's database");
        break;
    case O::Tronquee:
        raison = SelonLangue("le fichier est tronqué", "the file is truncated");
        break;
    case O::Endommagee:
        raison = SelonLangue("le fichier est endommagé", "the file is damaged");
        break;
    case O::VersionFuture:
        raison = SelonLangue("il a été écrit par une version plus récente du programme",
                             "it was written by a later version of the program");
        break;
    case O::Systeme:
        raison = SelonLangue("le système refuse", "the system refuses");
        break;
    }
    // Only a system refusal shows its detail: with no home folder, the reason reads "the system
    // refuses (no home folder)".
    if (!o.detail.empty() && o.raison == O::Systeme)
        raison += QStringLiteral(" (%1)").arg(QString::fromStdString(o.detail));
    switch (o.etat) {
    case O::Ouvert:
    case O::Cree:
        return {};
    case O::Remplace:
        // One arg() call with all three values fills the places in a single pass, so a "%1" inside
        // a path is left as it is.
        return SelonLangue("Le journal %1 n'a pas pu être lu : %2.\nIl a été mis de côté sous "
                           "le nom %3 et un nouveau journal, vide, a été créé.",
                           "The journal %1 could not be read: %2.\nIt was set aside as %3 and a "
                           "new, empty journal was made.")
            .arg(Chemin(o.chemin), raison, Chemin(o.misDeCote));
    case O::Impossible:
        break;
    }
    return SelonLangue("Le journal %1 ne peut pas être utilisé : %2.\nLe fichier est laissé tel "
                       "quel ; les journées ne seront pas gardées par date pendant cette session.",
                       "The journal %1 cannot be used: %2.\nThe file is left as it is; days will "
                       "not be kept by date during this session.")
        .arg(Chemin(o.chemin.empty() ? CheminJournalParDefaut() : o.chemin), raison);
}

QString MessageEchecJournal(const TEchecJournal &echec) {
    return SelonLangue("Le changement n'a pas pu être écrit dans le journal %1 : %2.\nLa journée "
                       "reste telle qu'elle était.",
                       "The change could not be written to the journal %1: %2.\nThe day stays "
                       "as it was.")
        .arg(Chemin(Etat().ouverture.chemin), QString::fromUtf8(echec.what()));
}

void FixeAvertissementJournal(std::function<void(const QString &)> avertit) {
    Etat().avertit = std::move(avertit);
}

void FixeSuiteOuvertureJournal(std::function<void(TJournal &)> suite) {
    Etat().suite = std::move(suite);
}

void AvertitJournal(const QString &message) {
    if (Etat().avertit)
        Etat().avertit(message);
}

std::string Aujourdhui() {
    return Etat().aujourdhui.empty() ? DateDuJour() : Etat().aujourdhui;
}

void FixeAujourdhui(std::string date) {
    Etat().aujourdhui = std::move(date);
}

// Marking the opening as tried makes JournalCourant() return null without touching the disk.
void SansJournal() {
    Etat().essaye = true;
    Etat().ouverture = {};
}

// Returns at once when no backup was started or it was already joined. A failure's message may
// still be waiting in the event queue afterwards.
void AttendSauvegardeJournal() {
    if (Etat().sauvegarde.joinable())
        Etat().sauvegarde.join();
}

void ReinitialiseJournal() {
    auto avertit = std::move(Etat().avertit);
    auto suite = std::move(Etat().suite);
    // The callbacks are moved out first because this assignment clears every member, the set date
    // included. Assigning the thread member joins a backup still running.
    Etat() = TEtatJournal();
    Etat().avertit = std::move(avertit);
    Etat().suite = std::move(suite);
}
