#pragma once
// The program's two standard error boxes.
#include <QString>

class QWidget;
class Errore;

namespace ui {

// Critical box titled "Errore - Quorvel" naming the module and the routine where the error was caught.
void mostraErrore(const Errore &errore, const QString &modulo, const QString &routine, QWidget *genitore = nullptr);
QString testoErrore(int numero, const QString &descrizione, const QString &modulo, const QString &routine);
// The same box with the routine's line before the module's, as the conversions show it.
void mostraErroreRoutineModulo(const Errore &errore, const QString &modulo, const QString &routine,
                               QWidget *genitore = nullptr);
// The same box for the routines that write "-" without blanks between number and description.
void mostraErroreCompatto(const Errore &errore, const QString &modulo, const QString &routine, QWidget *genitore = nullptr);

// The box of an operation given up: `inizio` immediately followed by the error's number, then on
// lines of their own its description, "Routine: " and "Modulo: "; critical, "Errore - Quorvel".
void mostraErroreOperazione(const QString &inizio, const Errore &errore, const QString &modulo, const QString &routine,
                            QWidget *genitore = nullptr);
// The same box beginning "Attenzione! Operazione annullata a causa dell'errore n.".
void mostraOperazioneAnnullata(const Errore &errore, const QString &modulo, const QString &routine, QWidget *genitore = nullptr);

// The record classes' own box: no title of its own, "Nel modulo" / "Nella routine".
void mostraErroreClasse(const Errore &errore, const QString &classe, const QString &operazione);

// An error that reached an event handler without being handled: number and description.
void mostraErroreNonGestito(int numero, const QString &descrizione);

} // namespace ui
