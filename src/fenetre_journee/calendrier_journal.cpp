// The calendars of the journal's dates and the two date questions.
#include "fenetre_journee/calendrier_journal.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCharFormat>
#include <QVBoxLayout>

#include "etat/journal_courant.h"
#include "etat/langue.h"
#include "journal/dates.h"
#include "plateforme/application.h"

// Turns the journal's ISO dates into Qt's and back, marks the days holding foods on a calendar,
// and asks the user for a date in a modal dialog. Both dialogs get their calendar and buttons from
// the same two helpers, so they share marks, language and ways to accept. A proposed ISO date goes
// in through VersQDate, the selected day comes out through DepuisQDate, and an empty optional
// means the user gave up. The marks are read from the open journal again at each month shown.
QDate VersQDate(const std::string &iso) {
    return QDate::fromString(QString::fromStdString(iso), Qt::ISODate);
}

// The inverse of VersQDate, padded with zeros: 3 January 2027 gives "2027-01-03". An invalid date
// gives an empty string.
std::string DepuisQDate(const QDate &date) {
    return date.toString(Qt::ISODate).toStdString();
}

// The locale follows the interface language, not the system's, so that the date agrees with the
// sentence it is put into. A text that is no ISO date gives an empty string.
QString TexteDateLongue(const std::string &iso) {
    const QLocale langue(Traducteur::LangueCourante() == francais ? QLocale::French
                                                                  : QLocale::English);
    return langue.toString(VersQDate(iso), QStringLiteral("dddd d MMMM yyyy"));
}

// The journal is looked up at each page turned, not captured, so a calendar that outlives a change
// of journal does not read through an old pointer. Call it once a calendar: a second call would
// connect a second marking.
void MarqueJoursTenus(QCalendarWidget *calendrier) {
    const auto marque = [calendrier](int annee, int mois) {
        TJournal *journal = JournalOuvert() ? JournalCourant() : nullptr;
        // The month's earlier marks away first.
        const QDate premier(annee, mois, 1);
        // Formats stay in the calendar until overwritten, so they are reset even when there is no
        // journal; otherwise days emptied since the last visit would stay marked.
        for (int j = 1; j <= premier.daysInMonth(); ++j)
            calendrier->setDateTextFormat(QDate(annee, mois, j), QTextCharFormat());
        if (!journal)
            return;
        QTextCharFormat gras;
        gras.setFontWeight(QFont::Bold);
        gras.setFontUnderline(true);
        try {
            // The list is complete before the first day is marked: a failure here leaves the whole
            // month plain, not half marked.
            for (int j : journal->JoursAvecEntrees(annee, mois))
                calendrier->setDateTextFormat(QDate(annee, mois, j), gras);
        } catch (const TEchecJournal &) {
            // Marks are a help: a month the journal cannot read shows unmarked.
        }
    };
    // The calendar is also the connection's context, so the connection ends with it and the
    // captured pointer is not used after its destruction.
    QObject::connect(calendrier, &QCalendarWidget::currentPageChanged, calendrier, marque);
    // The signal tells only of later page changes; the month already shown has to be marked by
    // hand.
    marque(calendrier->yearShown(), calendrier->monthShown());
}

namespace {

// The parent owns the calendar. The proposed date is selected before the marking, so that the
// first month marked is the one the user sees.
QCalendarWidget *Calendrier(QWidget *parent, const std::string &propose) {
    auto *calendrier = new QCalendarWidget(parent);
    calendrier->setObjectName(QStringLiteral("CalendrierDate"));
    calendrier->setLocale(
        QLocale(Traducteur::LangueCourante() == francais ? QLocale::French : QLocale::English));
    calendrier->setGridVisible(true);
    calendrier->setSelectedDate(VersQDate(propose));
    calendrier->setAccessibleName(SelonLangue("Date", "Date"));
    calendrier->setAccessibleDescription(SelonLangue(
        "Les jours qui tiennent des aliments sont en gras", "Days that hold foods are in bold"));
    MarqueJoursTenus(calendrier);
    return calendrier;
}

// The button texts are set by hand to follow the interface language rather than Qt's own
// translations. The box does not close the dialog by itself, hence the two connections.
QDialogButtonBox *Boutons(QDialog *dialogue, const QString &ok) {
    auto *boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialogue);
    boutons->button(QDialogButtonBox::Ok)->setText(ok);
    boutons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("DateOk"));
    boutons->button(QDialogButtonBox::Cancel)->setText(SelonLangue("Annuler", "Cancel"));
    QObject::connect(boutons, &QDialogButtonBox::accepted, dialogue, &QDialog::accept);
    QObject::connect(boutons, &QDialogButtonBox::rejected, dialogue, &QDialog::reject);
    return boutons;
}

} // namespace

std::optional<std::string> DemandeDate(QWidget *parent, const QString &nom, const QString &titre,
                                       const QString &texte, const QString &ok,
                                       const std::string &propose) {
    QDialog dialogue(parent);
    dialogue.setObjectName(nom);
    dialogue.setWindowTitle(titre);
    dialogue.setFont(PoliceDesFenetres());
    auto *etiquette = new QLabel(texte, &dialogue);
    etiquette->setWordWrap(true);
    QCalendarWidget *calendrier = Calendrier(&dialogue, propose);
    etiquette->setBuddy(calendrier);
    auto *disposition = new QVBoxLayout(&dialogue);
    disposition->addWidget(etiquette);
    disposition->addWidget(calendrier);
    disposition->addWidget(Boutons(&dialogue, ok));
    // Enter or a double click on a day accepts at once; a single click only selects it.
    QObject::connect(calendrier, &QCalendarWidget::activated, &dialogue, &QDialog::accept);
    calendrier->setFocus();
    // Escape and closing the window end here too, as Cancel does.
    if (dialogue.exec() != QDialog::Accepted)
        return std::nullopt;
    return DepuisQDate(calendrier->selectedDate());
}

std::optional<TChoixCopie> DemandeCopie(QWidget *parent, const QString &repas,
                                        const std::string &propose) {
    QDialog dialogue(parent);
    dialogue.setObjectName(QStringLiteral("CopieVers"));
    dialogue.setWindowTitle(SelonLangue("Copier vers une autre date", "Copy to another date"));
    dialogue.setFont(PoliceDesFenetres());
    auto *ceRepas = new QRadioButton(
        SelonLangue("Le &repas « %1 »", "The &meal \u201c%1\u201d").arg(repas), &dialogue);
    ceRepas->setObjectName(QStringLiteral("CopieRepas"));
    auto *journee = new QRadioButton(SelonLangue("Toute la &journée", "The whole &day"), &dialogue);
    journee->setObjectName(QStringLiteral("CopieJournee"));
    ceRepas->setChecked(true);
    // The group keeps the two choices exclusive, so the state of one button is enough for the
    // answer below.
    auto *groupe = new QButtonGroup(&dialogue);
    groupe->addButton(ceRepas);
    groupe->addButton(journee);
    auto *etiquette = new QLabel(SelonLangue("À la &date :", "To the &date:"), &dialogue);
    QCalendarWidget *calendrier = Calendrier(&dialogue, propose);
    // The label cannot take the focus: its Alt key goes to the calendar, its buddy.
    etiquette->setBuddy(calendrier);
    auto *disposition = new QVBoxLayout(&dialogue);
    disposition->addWidget(ceRepas);
    disposition->addWidget(journee);
    disposition->addWidget(etiquette);
    disposition->addWidget(calendrier);
    disposition->addWidget(Boutons(&dialogue, SelonLangue("&Copier", "&Copy")));
    // Enter on a day of the calendar copies there, as the OK button.
    QObject::connect(calendrier, &QCalendarWidget::activated, &dialogue, &QDialog::accept);
    calendrier->setFocus();
    if (dialogue.exec() != QDialog::Accepted)
        return std::nullopt;
    // The whole day chosen with 4 January 2027 gives {"2027-01-04", true}; the same date with the
    // meal gives false.
    return TChoixCopie{DepuisQDate(calendrier->selectedDate()), journee->isChecked()};
}
