#include "maintenance/data/VerificaArchivio.h"

#include "core/data/ContestoProgramma.h"
#include "core/data/Impostazioni.h"
#include "platform/db/AggiornamentiSchema.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSet>

namespace manutenzione {

namespace {

Q_LOGGING_CATEGORY(registroVerifica, "quorvel.manutenzione")

constexpr int ArchivioNonValido = 3049; // "cannot open database file", as the program knows it

[[noreturn]] void nonValido(const QString &perche)
{
    throw Errore(ArchivioNonValido, perche);
}

// The engine's report names pages and cells in English, up to a hundred lines: it goes to the
// log, and the user is told in a line what it means. A check that cannot read its way to the end
// has found a damaged page too.
void controllaIntegrita(db::Connection &file)
{
    QStringList problemi;
    try {
        // Read to its end and finished here: a statement left open would keep the upgrade steps
        // from rewriting the tables it read.
        auto controllo = file.prepara(QStringLiteral("PRAGMA integrity_check"));
        while (controllo.next())
            if (controllo.testo(0) != QLatin1String("ok"))
                problemi << controllo.testo(0);
    } catch (const db::DbError &errore) {
        problemi << (errore.sqlite().isEmpty() ? errore.descrizione() : errore.sqlite());
    }
    if (problemi.isEmpty())
        return;
    qCWarning(registroVerifica, "PRAGMA integrity_check of %s:\n%s", qUtf8Printable(file.percorso()),
              qUtf8Printable(problemi.join(QLatin1Char('\n'))));
    nonValido(QStringLiteral("Il backup contiene un archivio danneggiato: il controllo di integrità ha trovato "
                             "errori nel file."));
}

// A file made by another program, or by an older or damaged copy of this one, would leave every
// window that reads a missing table or column failing once it is in use.
void controllaTabella(db::Connection &file, const QString &tabella, const QStringList &colonne)
{
    // The name comes from the program's own schema.
    auto info = file.prepara(QStringLiteral("PRAGMA table_info(\"%1\")").arg(tabella));
    QSet<QString> presenti;
    while (info.next())
        presenti.insert(info.testo(1).toLower());
    if (presenti.isEmpty())
        nonValido(QStringLiteral("Il file non è un archivio di questo programma: manca la tabella %1.").arg(tabella));
    for (const QString &colonna : colonne)
        if (!presenti.contains(colonna.toLower()))
            nonValido(QStringLiteral("Il file non è un archivio di questo programma: nella tabella %1 manca la "
                                     "colonna %2.")
                          .arg(tabella, colonna));
}

// A newer program's file may hold what this one does not know how to keep.
void controllaVersione(db::Connection &file)
{
    const QString tabella = QStringLiteral("VersioneDB");
    controllaTabella(file, tabella, tabelleDelProgramma().at(tabella));
    auto versione = file.prepara(QStringLiteral("SELECT Versione FROM VersioneDB LIMIT 1"));
    if (!versione.next())
        nonValido(QStringLiteral("Il file non contiene la riga della versione dell'archivio."));
    if (!versione.isNull(0) && versione.intero(0) > VersioneArchivioAttesa)
        nonValido(QStringLiteral("Il file è un archivio della versione %1, più recente di quella di questo programma "
                                 "(%2): non si può ripristinare.")
                      .arg(versione.intero(0))
                      .arg(VersioneArchivioAttesa));
    const QList<db::Aggiornamento> passi = db::aggiornamentiDelProgramma();
    const int ultimo = passi.isEmpty() ? 0 : passi.last().numero;
    const int livello = db::livelloSchema(file);
    if (livello > ultimo)
        nonValido(QStringLiteral("Il file ha l'aggiornamento n. %1 dell'archivio, più recente dell'ultimo che questo "
                                 "programma conosce (n. %2): non si può ripristinare.")
                      .arg(livello)
                      .arg(ultimo));
}

} // namespace

std::map<QString, QStringList> tabelleDelProgramma()
{
    static const std::map<QString, QStringList> tabelle = [] {
        std::map<QString, QStringList> elenco;
        static const QRegularExpression tabella(QStringLiteral("CREATE TABLE (\\w+) \\((.*?)\\n\\)"),
                                                QRegularExpression::DotMatchesEverythingOption);
        // A name is a word or, with other characters in it, quoted ("GG-1").
        static const QRegularExpression colonna(QStringLiteral("^\\s*(\"[^\"]+\"|\\w+)"));
        static const QStringList vincoli{QStringLiteral("PRIMARY"), QStringLiteral("UNIQUE"), QStringLiteral("FOREIGN"),
                                         QStringLiteral("CHECK"), QStringLiteral("CONSTRAINT")};
        auto trovate = tabella.globalMatch(db::schemaDelProgramma());
        while (trovate.hasNext()) {
            const auto t = trovate.next();
            QStringList colonne;
            for (const QString &riga : t.captured(2).split(QLatin1Char('\n'))) {
                const auto c = colonna.match(riga);
                if (c.hasMatch() && !vincoli.contains(c.captured(1), Qt::CaseInsensitive))
                    colonne << c.captured(1).remove(QLatin1Char('"'));
            }
            elenco[t.captured(1)] = colonne;
        }
        return elenco;
    }();
    return tabelle;
}

void verificaArchivio(const QString &percorso)
{
    std::unique_ptr<db::Connection> file;
    try {
        file = db::Connection::apri(percorso, impostazioni::chiaveDatabase());
    } catch (const db::DbError &errore) {
        throw Errore(ArchivioNonValido,
                     QStringLiteral("Il file non si apre con la chiave dell'archivio: %1").arg(errore.descrizione()));
    }
    try {
        // The check reads every page once: a small cache keeps memory bounded whatever the size.
        file->eseguiScript(QStringLiteral("PRAGMA cache_size = -16384;"));
        db::confrontaTestiComeIlFile(*file);
        controllaIntegrita(*file);
        controllaVersione(*file);
        // An older file gets the steps it lacks, as opening it would give them, before its tables
        // are compared with the program's.
        db::applicaAggiornamenti(*file);
        for (const auto &[tabella, colonne] : tabelleDelProgramma())
            controllaTabella(*file, tabella, colonne);
    } catch (const db::DbError &errore) {
        throw Errore(ArchivioNonValido, QStringLiteral("Il file non è un archivio valido: %1").arg(errore.descrizione()));
    }
}

} // namespace manutenzione
