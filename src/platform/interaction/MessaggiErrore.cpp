/*
 * Formats error reports and shows each one through messaggio with the critical icon and the Ok
 * button. Most forms share one layout of number, description, module and routine. They differ in
 * the separator between number and description, in the order of module and routine, and in the
 * title.
 */
#include "platform/interaction/MessaggiErrore.h"

#include "platform/Errore.h"
#include "platform/interaction/DialogService.h"

namespace ui {

namespace {

// With separator " - ", number 5 and description "X", the line under the heading reads "5 - X".
QString testoConSeparatore(const QString &separatore, int numero, const QString &descrizione, const QString &modulo,
                           const QString &routine)
{
    // The five-string arg fills %1 to %5 in one pass, so a "%" inside the description is never
    // taken as a placeholder.
    return QStringLiteral("Si e' verificato il seguente errore: \n%1%2%3\nModulo: %4\nRoutine: %5")
        .arg(QString::number(numero), separatore, descrizione, modulo, routine);
}

} // namespace

QString testoErrore(int numero, const QString &descrizione, const QString &modulo, const QString &routine)
{
    return testoConSeparatore(QStringLiteral(" - "), numero, descrizione, modulo, routine);
}

void mostraErrore(const Errore &errore, const QString &modulo, const QString &routine, QWidget *genitore)
{
    messaggio(testoErrore(errore.numero(), errore.descrizione(), modulo, routine), Icona::Critica,
              QStringLiteral("Errore - Quorvel"), Pulsanti::Ok, genitore);
}

// The same layout as testoErrore, with the routine before the module.
void mostraErroreRoutineModulo(const Errore &errore, const QString &modulo, const QString &routine, QWidget *genitore)
{
    messaggio(QStringLiteral("Si e' verificato il seguente errore: \n%1 - %2\nRoutine: %3\nModulo: %4")
                  .arg(QString::number(errore.numero()), errore.descrizione(), routine, modulo),
              Icona::Critica, QStringLiteral("Errore - Quorvel"), Pulsanti::Ok, genitore);
}

// A separator without spaces: "5-X".
void mostraErroreCompatto(const Errore &errore, const QString &modulo, const QString &routine, QWidget *genitore)
{
    messaggio(testoConSeparatore(QStringLiteral("-"), errore.numero(), errore.descrizione(), modulo, routine),
              Icona::Critica, QStringLiteral("Errore - Quorvel"), Pulsanti::Ok, genitore);
}

void mostraErroreOperazione(const QString &inizio, const Errore &errore, const QString &modulo, const QString &routine,
                            QWidget *genitore)
{
    messaggio(QStringLiteral("%1%2\n%3\nRoutine: %4\nModulo: %5")
                  .arg(inizio, QString::number(errore.numero()), errore.descrizione(), routine, modulo),
              Icona::Critica, QStringLiteral("Errore - Quorvel"), Pulsanti::Ok, genitore);
}

void mostraOperazioneAnnullata(const Errore &errore, const QString &modulo, const QString &routine, QWidget *genitore)
{
    // The number follows "n." directly, and the description goes on the next line.
    mostraErroreOperazione(QStringLiteral("Attenzione! Operazione annullata a causa dell'errore n."), errore, modulo, routine,
                           genitore);
}

void mostraErroreClasse(const Errore &errore, const QString &classe, const QString &operazione)
{
    // arg(int) fills %1, then the three strings fill the lowest placeholders left, %2 to %4; with
    // no title given, messaggio uses the program's title.
    messaggio(QStringLiteral("Si e' verificato il seguente errore: \n%1-%2\nNel modulo: %3\nNella routine: %4")
                  .arg(errore.numero())
                  .arg(errore.descrizione(), classe, operazione),
              Icona::Critica);
}

void mostraErroreNonGestito(int numero, const QString &descrizione)
{
    // The description fills %2, the one placeholder left once the number has filled %1; there is
    // no parent window.
    messaggio(QStringLiteral("Si e' verificato il seguente errore: \n%1 - %2").arg(numero).arg(descrizione),
              Icona::Critica, QStringLiteral("Errore - Quorvel"));
}

} // namespace ui
