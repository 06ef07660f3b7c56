#include "maintenance/data/VerificaArchivio.h"

#include "core/data/ContestoProgramma.h"
#include "core/data/Impostazioni.h"
#include "maintenance/data/SchemaDelProgramma.h"
#include "platform/db/AggiornamentiSchema.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QLoggingCategory>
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

// A view or another object under a table's name reads like the table but refuses every write.
void controllaCheSiaUnaTabella(db::Connection &file, const QString &tabella)
{
    auto oggetto = file.prepara(QStringLiteral("SELECT type FROM sqlite_master WHERE lower(name) = lower(?)"));
    oggetto.bind(1, tabella);
    if (!oggetto.next() || oggetto.testo(0) == QLatin1String("table"))
        return;
    nonValido(QStringLiteral("Il file non è un archivio di questo programma: %1 non è una tabella ma %2.")
                  .arg(tabella, oggetto.testo(0) == QLatin1String("view") ? QStringLiteral("una vista")
                                                                           : QStringLiteral("un altro oggetto")));
}

// Without its unique index a table takes a second customer, article or year of the same name;
// without the others, searches and lists read whole tables.
void controllaIndice(db::Connection &file, const IndiceDelProgramma &indice)
{
    bool uguale = false;
    {
        // Names from the program's own schema.
        auto elenco = file.prepara(QStringLiteral("PRAGMA index_list(\"%1\")").arg(indice.tabella));
        while (elenco.next())
            if (elenco.testo(1).compare(indice.nome, Qt::CaseInsensitive) == 0)
                uguale = (elenco.intero(2) != 0) == indice.univoco && elenco.intero(4) == 0; // not partial
    }
    QStringList colonne, confronti;
    auto parti = file.prepara(QStringLiteral("PRAGMA index_xinfo(\"%1\")").arg(indice.nome));
    while (parti.next()) {
        if (parti.intero(5) == 0) // the rowid after the key
            continue;
        colonne << parti.testo(2).toLower();
        confronti << parti.testo(4).toUpper() + (parti.intero(3) ? QStringLiteral(" DESC") : QString());
    }
    QStringList colonneAttese, confrontiAttesi;
    for (int i = 0; i < indice.colonne.size(); ++i) {
        colonneAttese << indice.colonne.at(i).toLower();
        confrontiAttesi << indice.confronti.at(i).toUpper();
    }
    if (uguale && colonne == colonneAttese && confronti == confrontiAttesi)
        return;
    const QString cosa = QStringLiteral("%1 (%2)").arg(indice.nome, indice.colonne.join(QStringLiteral(", ")));
    nonValido(indice.univoco
                  ? QStringLiteral("Il file non è un archivio di questo programma: nella tabella %1 l'indice univoco %2, "
                                   "che impedisce i doppioni, manca o è diverso da quello del programma.")
                        .arg(indice.tabella, cosa)
                  : QStringLiteral("Il file non è un archivio di questo programma: nella tabella %1 l'indice %2, su cui "
                                   "si basano ricerche ed elenchi, manca o è diverso da quello del programma.")
                        .arg(indice.tabella, cosa));
}

// The version row must hold a version this program knows: a whole number up to its own. A newer
// program's file may hold what this one does not know how to keep.
void controllaVersione(db::Connection &file)
{
    const QString tabella = QStringLiteral("VersioneDB");
    controllaCheSiaUnaTabella(file, tabella);
    controllaTabella(file, tabella, tabelleDelProgramma().at(tabella));
    auto versione = file.prepara(QStringLiteral("SELECT Versione, typeof(Versione) FROM VersioneDB LIMIT 1"));
    if (!versione.next())
        nonValido(QStringLiteral("Il file non contiene la riga della versione dell'archivio."));
    if (versione.isNull(0))
        nonValido(QStringLiteral("Il file non indica la versione dell'archivio: non è un archivio di questo programma."));
    if (versione.testo(1) != QLatin1String("integer") || versione.intero(0) < 0)
        nonValido(QStringLiteral("Il file indica come versione dell'archivio \"%1\", che non è una versione di questo "
                                 "programma: non si può ripristinare.")
                      .arg(versione.testo(0)));
    if (versione.intero(0) > VersioneArchivioAttesa)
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
        // Before the upgrade steps rewrite them, so that a foreign file is refused for what it is.
        const auto tabelle = tabelleDelProgramma();
        for (const auto &[tabella, colonne] : tabelle)
            controllaCheSiaUnaTabella(*file, tabella);
        // An older file gets the steps it lacks, as opening it would give them, before its tables
        // are compared with the program's.
        db::applicaAggiornamenti(*file);
        for (const auto &[tabella, colonne] : tabelle)
            controllaTabella(*file, tabella, colonne);
        for (const IndiceDelProgramma &indice : indiciDelProgramma())
            controllaIndice(*file, indice);
    } catch (const db::DbError &errore) {
        throw Errore(ArchivioNonValido, QStringLiteral("Il file non è un archivio valido: %1").arg(errore.descrizione()));
    }
}

} // namespace manutenzione
