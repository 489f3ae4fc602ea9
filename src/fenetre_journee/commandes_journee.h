// The day's files: open and save a day file, export the day as CSV or PDF, and the question
// before an unsaved day is lost.
#pragma once

#include <QString>

class QWidget;

// Reads a day file; the day and its current meal replace the current ones and the day becomes
// active. With the journal, the day goes into it at a date the user confirms (asked before a date
// holding foods is replaced), and that date is shown. On any fault nothing changes and a message
// says why. True when opened.
bool OuvreJournee(const QString &chemin);
// Writes the day (the current meal in it); a file changed on the disk since it was opened or
// saved here is replaced only if the user says so. True when written.
bool EnregistreJournee(const QString &chemin);
// Writes the day's rows as CSV (the locale's separators) or, for a ".pdf" name, as a PDF table.
bool ExporteJournee(const QString &chemin);

// The same through their file dialogs; opening first offers to save an unsaved day.
void DemandeOuvertureJournee(QWidget *parent);
bool DemandeEtEnregistreJournee(QWidget *parent);
void DemandeExportationJournee(QWidget *parent);
// "Copier vers…": the current meal, or the whole day, put at another date chosen (foods there
// replaced only if the user says so); that date is then shown.
void DemandeCopieJournee(QWidget *parent);
// Whether an unsaved day may go: nothing to lose, saved, or the user does not want it.
bool PeutAbandonnerJournee(QWidget *parent);
