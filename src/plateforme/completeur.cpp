// The completer's matching role moved to one that no model of ours answers.
#include "plateforme/completeur.h"

#include <QCompleter>

namespace {
constexpr int kRoleSansReponse = Qt::UserRole + 0x4E53;
} // namespace

void SansSurlignagePropre(QCompleter *completeur) {
    completeur->setCompletionRole(kRoleSansReponse);
}
