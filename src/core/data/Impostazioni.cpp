/*
 * Reads and writes per-user settings, stored under "section/key" in the native settings store, and
 * warns once per run when a save fails. Val and ValConDecimali read the number a text begins with,
 * skipping leading blanks and stopping at the first character that does not belong. Input that
 * does not form a number gives 0 instead of an error.
 */
#include "core/data/Impostazioni.h"

#include "platform/interaction/DialogService.h"

#include <QDir>
#include <QSettings>

#include <cmath>
#include <limits>

namespace impostazioni {

namespace {
// Each call opens a new QSettings on the same store, so no settings object lives across calls.
QSettings negozio()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("QV2004"), QStringLiteral("QV2004"));
}

// Once per run: each later setting is lost the same way, and the program goes on without them.
void AvvisaImpostazioniNonSalvate(const QString &file)
{
    static bool detto = false;
    if (detto)
        return;
    detto = true;
    ui::messaggio(QStringLiteral("Attenzione! Non è possibile salvare le impostazioni di Quorvel nel file\n%1\n"
                                 "Le modifiche alle impostazioni varranno solo fino alla chiusura del programma.")
                      .arg(QDir::toNativeSeparators(file)),
                  ui::Icona::Esclamazione, QStringLiteral("Quorvel"));
}
} // namespace

QString leggi(const QString &sezione, const QString &chiave, const QString &predefinito)
{
    return negozio().value(sezione + QLatin1Char('/') + chiave, predefinito).toString();
}

void salva(const QString &sezione, const QString &chiave, const QString &valore)
{
    QSettings s = negozio();
    s.setValue(sezione + QLatin1Char('/') + chiave, valore);
    // The sync writes the value at once, so the status below reports this save's failure.
    s.sync();
    if (s.status() == QSettings::AccessError)
        AvvisaImpostazioniNonSalvate(s.fileName());
}

QString chiaveDatabase()
{
    return leggi(Impostazioni, QStringLiteral("PasswordDB"), QStringLiteral("mulbex"));
}

} // namespace impostazioni

// Examples: " -42abc" gives -42, "+7" gives 7, and "abc" or "" gives 0.
qint64 Val(const QString &testo)
{
    int i = 0;
    while (i < testo.size() && testo.at(i).isSpace())
        ++i;
    bool negativo = false;
    if (i < testo.size() && (testo.at(i) == QLatin1Char('-') || testo.at(i) == QLatin1Char('+'))) {
        negativo = testo.at(i) == QLatin1Char('-');
        ++i;
    }
    qint64 numero = 0;
    for (; i < testo.size() && testo.at(i) >= QLatin1Char('0') && testo.at(i) <= QLatin1Char('9'); ++i) {
        // Reading stops before the multiplication could overflow, so any further digits are
        // ignored rather than wrapping around.
        if (numero > (std::numeric_limits<qint64>::max() - 9) / 10)
            break; // more digits than any value the program stores
        numero = numero * 10 + (testo.at(i).unicode() - '0');
    }
    return negativo ? -numero : numero;
}

double ValConDecimali(const QString &testo)
{
    int i = 0;
    while (i < testo.size() && testo.at(i).isSpace())
        ++i;
    QString numero;
    if (i < testo.size() && (testo.at(i) == QLatin1Char('-') || testo.at(i) == QLatin1Char('+')))
        numero += testo.at(i++);
    const auto cifre = [&testo, &i, &numero] {
        for (; i < testo.size() && testo.at(i) >= QLatin1Char('0') && testo.at(i) <= QLatin1Char('9'); ++i)
            numero += testo.at(i);
    };
    cifre();
    // Only a point starts the decimals: "1,5" reads as 1, "1.5" as 1.5.
    if (i < testo.size() && testo.at(i) == QLatin1Char('.')) {
        numero += testo.at(i++);
        cifre();
    }
    // An empty text, or a sign or a point alone, fails to convert and gives 0.
    bool letto = false;
    const double valore = numero.toDouble(&letto); // the C form: a point before the decimals
    // More digits than a double holds read as an infinity, beyond every range, never as 0.
    return letto || std::isinf(valore) ? valore : 0;
}
