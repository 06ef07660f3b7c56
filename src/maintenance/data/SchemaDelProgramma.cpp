/*
 * Reads the program's schema text (db::schemaDelProgramma) once with regular expressions and turns
 * it into tables with their columns and collations, then into indexes with the collation each
 * indexed column has in its table. Both results are built on first call and kept in function
 * statics; indexes read the parsed tables, so a CREATE INDEX naming a table the table pattern did
 * not find makes at() throw.
 */
#include "maintenance/data/SchemaDelProgramma.h"

#include "platform/db/AggiornamentiSchema.h"

#include <QHash>
#include <QRegularExpression>

namespace manutenzione {

namespace {

struct TabellaDelloSchema
{
    QStringList colonne;
    QHash<QString, QString> confronti; // column in lower case -> its collation
};

const std::map<QString, TabellaDelloSchema> &tabelleDelloSchema()
{
    static const std::map<QString, TabellaDelloSchema> tabelle = [] {
        std::map<QString, TabellaDelloSchema> elenco;
        // The lazy body ends at the first newline directly followed by ")", so each table's
        // closing parenthesis must start its own line.
        static const QRegularExpression tabella(QStringLiteral("CREATE TABLE (\\w+) \\((.*?)\\n\\)"),
                                                QRegularExpression::DotMatchesEverythingOption);
        // A name is a word or, with other characters in it, quoted ("GG-1").
        static const QRegularExpression colonna(QStringLiteral("^\\s*(\"[^\"]+\"|\\w+)"));
        static const QRegularExpression confronto(QStringLiteral("\\bCOLLATE\\s+(\\w+)"));
        static const QStringList vincoli{QStringLiteral("PRIMARY"), QStringLiteral("UNIQUE"), QStringLiteral("FOREIGN"),
                                         QStringLiteral("CHECK"), QStringLiteral("CONSTRAINT")};
        auto trovate = tabella.globalMatch(db::schemaDelProgramma());
        while (trovate.hasNext()) {
            const auto t = trovate.next();
            // operator[] makes the entry even when no line yields a column.
            TabellaDelloSchema &voce = elenco[t.captured(1)];
            for (const QString &riga : t.captured(2).split(QLatin1Char('\n'))) {
                const auto c = colonna.match(riga);
                // Lines that match no name, or begin with a constraint keyword, declare no column.
                if (!c.hasMatch() || vincoli.contains(c.captured(1), Qt::CaseInsensitive))
                    continue;
                const QString nome = c.captured(1).remove(QLatin1Char('"'));
                // Only the text before "--" is searched, so a COLLATE in a trailing SQL comment is
                // ignored; no COLLATE means BINARY.
                const auto coll = confronto.match(riga.section(QStringLiteral("--"), 0, 0));
                voce.colonne << nome;
                // Keyed in lower case so index columns match whatever case they are written in.
                voce.confronti.insert(nome.toLower(), coll.hasMatch() ? coll.captured(1) : QStringLiteral("BINARY"));
            }
        }
        return elenco;
    }();
    return tabelle;
}

} // namespace

std::map<QString, QStringList> tabelleDelProgramma()
{
    std::map<QString, QStringList> elenco;
    for (const auto &[tabella, voce] : tabelleDelloSchema())
        elenco[tabella] = voce.colonne;
    return elenco;
}

QList<IndiceDelProgramma> indiciDelProgramma()
{
    static const QList<IndiceDelProgramma> indici = [] {
        QList<IndiceDelProgramma> elenco;
        static const QRegularExpression indice(QStringLiteral("CREATE (UNIQUE )?INDEX (\\w+) ON (\\w+) \\(([^)]*)\\)"));
        auto trovati = indice.globalMatch(db::schemaDelProgramma());
        while (trovati.hasNext()) {
            const auto i = trovati.next();
            IndiceDelProgramma voce{i.captured(2), i.captured(3), !i.captured(1).isEmpty(), {}, {}};
            // Throws std::out_of_range if the index's table was not parsed.
            const TabellaDelloSchema &tabella = tabelleDelloSchema().at(voce.tabella);
            for (const QString &colonna : i.captured(4).split(QLatin1Char(','))) {
                voce.colonne << colonna.trimmed().remove(QLatin1Char('"'));
                // A column missing from its table gives an empty collation.
                voce.confronti << tabella.confronti.value(voce.colonne.last().toLower());
            }
            elenco << voce;
        }
        return elenco;
    }();
    return indici;
}

} // namespace manutenzione
