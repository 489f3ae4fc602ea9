// The list box that takes long lists in a slice at a time.
#include "plateforme/liste_lignes.h"

#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace {
// A slice's length aimed at: well within a 60 Hz frame, with room for painting and input.
constexpr double kMillisecondesParTranche = 5.0;
constexpr qsizetype kTrancheMin = 16, kTrancheMax = 8192;
} // namespace

TListeLignes::TListeLignes(QWidget *parent) : QTextEdit(parent) {
    suite = new QTimer(this);
    suite->setSingleShot(true);
    suite->setInterval(0);
    connect(suite, &QTimer::timeout, this, [this] { Continue(); });
}

void TListeLignes::DonneTexte(const QString &texte, const QTextBlockFormat &format) {
    suite->stop();
    source = nullptr;
    // One edit of the whole document, emptied within it as setPlainText does: Qt lays the lines
    // out a part at a time as the screen needs them.
    QTextDocument *document = this->document();
    QTextCursor curseur(document);
    curseur.beginEditBlock();
    document->clear();
    curseur.setBlockFormat(format);
    curseur.insertText(texte, QTextCharFormat());
    curseur.endEditBlock();
    revision = document->revision();
}

void TListeLignes::DonneLignes(qsizetype nombre, Source lignes, const QTextBlockFormat &format) {
    const qsizetype immediates = std::min<qsizetype>(nombre, kLignesImmediates);
    DonneTexte(immediates > 0 ? lignes(0, immediates) : QString(), format);
    if (immediates < nombre) {
        source = std::move(lignes);
        prochaine = immediates;
        nombreLignes = nombre;
        suite->start();
    }
}

bool TListeLignes::Intacte() const {
    return document()->revision() == revision;
}

bool TListeLignes::EnCours() const {
    return source && Intacte();
}

void TListeLignes::Termine() {
    if (EnCours())
        AjouteTranche(nombreLignes - prochaine);
    source = nullptr;
    suite->stop();
}

void TListeLignes::keyPressEvent(QKeyEvent *event) {
    if (event->matches(QKeySequence::SelectAll))
        Termine();
    QTextEdit::keyPressEvent(event);
}

void TListeLignes::contextMenuEvent(QContextMenuEvent *event) {
    Termine();
    QTextEdit::contextMenuEvent(event);
}

void TListeLignes::AjouteTranche(qsizetype lignes) {
    lignes = std::min(lignes, nombreLignes - prochaine);
    // Each line after the last one in: a new paragraph, in the format of the one before.
    QTextCursor curseur(document());
    curseur.movePosition(QTextCursor::End);
    curseur.insertText(u'\n' + source(prochaine, lignes), QTextCharFormat());
    revision = document()->revision();
    prochaine += lignes;
    if (prochaine == nombreLignes)
        source = nullptr;
}

void TListeLignes::Continue() {
    // Text put in by other means since: the lines still to come belong to nothing shown.
    if (!EnCours()) {
        source = nullptr;
        return;
    }
    QElapsedTimer horloge;
    horloge.start();
    AjouteTranche(lignesParTranche);
    // The next slice sized on this one's pace, at most twice as long.
    const double ms = std::max(0.1, static_cast<double>(horloge.nsecsElapsed()) / 1e6);
    const auto selonRythme = static_cast<qsizetype>(static_cast<double>(lignesParTranche) *
                                                    kMillisecondesParTranche / ms);
    lignesParTranche =
        std::clamp(std::min(selonRythme, 2 * lignesParTranche), kTrancheMin, kTrancheMax);
    if (source)
        suite->start();
}
