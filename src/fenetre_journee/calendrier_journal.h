// Dates in the Day window and its dialogs: a calendar marking the days that hold foods, the
// question of a date, and the journal's dates as Qt's.
#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <string>

class QCalendarWidget;
class QWidget;

QDate VersQDate(const std::string &iso);
std::string DepuisQDate(const QDate &date);
// "dimanche 3 janvier 2027", "Sunday 3 January 2027".
QString TexteDateLongue(const std::string &iso);

// The days of the month shown that hold foods in bold, again at each month turned to.
void MarqueJoursTenus(QCalendarWidget *calendrier);

// What "Copier vers…" puts at the date: the current meal or the whole day.
struct TChoixCopie {
    std::string date;
    bool journee = false;
};

// A date asked in a dialog named `nom`, `propose` chosen to start with: nothing for Cancel.
std::optional<std::string> DemandeDate(QWidget *parent, const QString &nom, const QString &titre,
                                       const QString &texte, const QString &ok,
                                       const std::string &propose);
// The copy's date and what is copied; the meal named `repas` is proposed, tomorrow's date.
std::optional<TChoixCopie> DemandeCopie(QWidget *parent, const QString &repas,
                                        const std::string &propose);
