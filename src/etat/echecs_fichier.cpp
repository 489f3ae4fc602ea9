// The reasons of file failures in French and English.
#include "etat/echecs_fichier.h"

#include <QDir>
#include <cerrno>
#include <cstring>

#include "etat/langue.h"

// Turns a file failure into a reason in the interface language. The file layer's own causes are
// settled first, without looking at erreur; a Systeme failure goes on to the errno value, where
// the listed codes have their own wording and the others take the system's text.
// DetailEchecFichier puts the file's path above that reason.
QString RaisonEchecFichier(const TEchecFichier &echec) {
    switch (echec.cause) {
    case TEchecFichier::PasUnFichier:
        return SelonLangue("ce n'est pas un fichier ordinaire (un dossier, un tube ou un "
                           "périphérique)",
                           "it is not a regular file (a folder, a pipe or a device)");
    case TEchecFichier::TropGrand:
        return SelonLangue("le fichier est trop grand", "the file is too large");
    case TEchecFichier::LienRefuse:
        return SelonLangue("c'est un lien qu'un autre utilisateur a placé dans un dossier "
                           "partagé ; il n'est pas suivi",
                           "it is a link another user placed in a shared folder; it is not "
                           "followed");
    case TEchecFichier::Systeme:
        break;
    }
    switch (echec.erreur) {
    case ENOENT:
        return SelonLangue("le fichier ou son dossier n'existe pas",
                           "the file or its folder does not exist");
    case EACCES:
    case EPERM:
        return SelonLangue("permission refusée", "permission denied");
    case EISDIR:
        return SelonLangue("c'est un dossier", "it is a folder");
    case ENOTDIR:
        return SelonLangue("une partie du chemin n'est pas un dossier",
                           "part of the path is not a folder");
    case ENOSPC:
    // An exhausted quota is told as a full disk too.
    case EDQUOT:
        return SelonLangue("le disque est plein", "the disk is full");
    case EROFS:
        return SelonLangue("le disque est en lecture seule", "the disk is read-only");
    case EIO:
        return SelonLangue("erreur d'entrée-sortie du disque", "input/output error of the disk");
    case ENAMETOOLONG:
        return SelonLangue("le nom est trop long", "the name is too long");
    case ELOOP:
        return SelonLangue("les liens symboliques forment une boucle",
                           "the symbolic links form a loop");
    case EFBIG:
        return SelonLangue("le fichier dépasse la taille permise",
                           "the file exceeds the size allowed");
    // No errno was recorded; strerror(0) would typically describe success rather than a failure.
    case 0:
        return SelonLangue("raison inconnue", "unknown reason");
    default:
        // This text follows the C library's locale, so it may not be in the interface language,
        // and it is decoded from the local encoding.
        return QString::fromLocal8Bit(std::strerror(echec.erreur));
    }
}

QString DetailEchecFichier(const QString &fichier, const TEchecFichier &echec) {
    // Giving both texts to one arg call fills the markers in a single pass, so a %2 within the
    // file's name stays as it is.
    return SelonLangue("Fichier : %1\nRaison : %2", "File: %1\nReason: %2")
        .arg(QDir::toNativeSeparators(fichier), RaisonEchecFichier(echec));
}
