/*
 * Edits the rows of one database table, described by a DescrizioneTabellaDati, through a Qt table
 * model. carica() reads the key and the described columns into Riga entries; each entry holds its
 * current values, the values as last read or written, and whether it was changed. setData() checks
 * and converts the typed text, then passes it to cambiaValore(), which marks the row; alterna()
 * also goes through cambiaValore(). When the description allows inserting, one more row follows
 * the data, and editing it first appends a real new row with iniziaNuovaRiga(). Changes reach the
 * table only through scriviRiga() or scriviModifiche(), while eliminaRiga() deletes at once, and
 * annullaRiga() restores a row or drops one never written.
 */
#include "platform/ui/ModelloTabellaDati.h"

#include "platform/money/FormatoImporti.h"
#include "platform/Errore.h"
#include "platform/db/Transazione.h"

namespace ui {

namespace {

QString identificatore(const QString &nome)
{
    // Wraps a name in double quotes, so the SQL reads it as an identifier.
    return QLatin1Char('"') + nome + QLatin1Char('"');
}

db::Parametro parametro(const QVariant &valore)
{
    // An absent or null value becomes nullopt. A Valuta and a string keep their types, and any
    // other value is bound as its integer conversion.
    if (!valore.isValid() || valore.isNull())
        return std::nullopt;
    if (valore.metaType() == QMetaType::fromType<Valuta>())
        return valore.value<Valuta>();
    if (valore.metaType().id() == QMetaType::QString)
        return valore.toString();
    return valore.toLongLong();
}

bool stessoValore(const QVariant &a, const QVariant &b)
{
    // Two invalid values count as equal, and an invalid value differs from any valid one. A pair
    // of Valuta values is compared with Valuta's own equality.
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    if (a.metaType() == QMetaType::fromType<Valuta>() && b.metaType() == QMetaType::fromType<Valuta>())
        return a.value<Valuta>() == b.value<Valuta>();
    return a == b;
}

} // namespace

ModelloTabellaDati::ModelloTabellaDati(db::Connection &connessione, DescrizioneTabellaDati descrizione, QObject *genitore)
    : QAbstractTableModel(genitore), m_connessione(connessione), m_descrizione(std::move(descrizione))
{
}

bool ModelloTabellaDati::eChiave(int indiceColonna) const
{
    // A described column may be the key itself, matched by name regardless of case. Such a column
    // is not editable and not written, and it takes the key after a write.
    return colonna(indiceColonna).nome.compare(m_descrizione.chiave, Qt::CaseInsensitive) == 0;
}

bool ModelloTabellaDati::alternabile(int indiceColonna) const
{
    return indiceColonna >= 0 && indiceColonna < columnCount() && !colonna(indiceColonna).valoriAlternati.isEmpty();
}

void ModelloTabellaDati::carica()
{
    // Result column 0 is always the key, and description column c is read from result column c +
    // 1. condizione and ordine are appended to the SQL as they are.
    QStringList nomi{identificatore(m_descrizione.chiave)};
    for (const ColonnaDati &c : m_descrizione.colonne)
        nomi << identificatore(c.nome);
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(nomi.join(QStringLiteral(", ")), identificatore(m_descrizione.tabella));
    if (!m_descrizione.condizione.isEmpty())
        sql += QStringLiteral(" WHERE ") + m_descrizione.condizione;
    if (!m_descrizione.ordine.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + m_descrizione.ordine;

    std::vector<Riga> righe;
    auto query = m_connessione.prepara(sql);
    while (query.next()) {
        Riga riga;
        riga.chiave = query.intero(0);
        for (int c = 0; c < columnCount(); ++c) {
            QVariant valore = query.valore(c + 1);
            // Amounts are read as integer ten-thousandths and turned into Valuta here; an invalid
            // value is left as it is.
            if (valore.isValid() && colonna(c).tipo == ColonnaDati::Tipo::Importo)
                valore = QVariant::fromValue(Valuta::daDecimillesimi(valore.toLongLong()));
            riga.valori << valore;
        }
        // The originals are what annullaRiga() restores.
        riga.originali = riga.valori;
        righe.push_back(std::move(riga));
    }
    // The rows are gathered first and swapped in within one reset, so the views see the old table
    // or the new one, never a partial load.
    beginResetModel();
    m_righe = std::move(righe);
    endResetModel();
}

std::optional<qint64> ModelloTabellaDati::chiave(int riga) const
{
    return riga >= 0 && riga < righeDati() ? m_righe[std::size_t(riga)].chiave : std::nullopt;
}

QVariant ModelloTabellaDati::valore(int riga, int c) const
{
    if (riga < 0 || riga >= righeDati() || c < 0 || c >= columnCount())
        return {};
    return m_righe[std::size_t(riga)].valori.at(c);
}

bool ModelloTabellaDati::modificata(int riga) const
{
    return riga >= 0 && riga < righeDati() && m_righe[std::size_t(riga)].modificata;
}

bool ModelloTabellaDati::haModifiche() const
{
    return std::any_of(m_righe.begin(), m_righe.end(), [](const Riga &riga) { return riga.modificata; });
}

qint64 ModelloTabellaDati::scrivi(const Riga &riga)
{
    QStringList nomi;
    std::vector<db::Parametro> valori;
    for (int c = 0; c < columnCount(); ++c) {
        if (eChiave(c))
            continue;
        // A new row leaves the columns nobody filled to the table's defaults.
        if (!riga.chiave && !riga.valori.at(c).isValid())
            continue;
        nomi << identificatore(colonna(c).nome);
        // In a row that already has a key, an invalid value is bound as nullopt rather than
        // skipped.
        valori.push_back(parametro(riga.valori.at(c)));
    }
    QString sql;
    if (riga.chiave) {
        // A row with nothing to write needs no query and keeps its key.
        if (nomi.isEmpty())
            return *riga.chiave;
        // For example, nomi {"a","b"} joined with " = ?, " and followed by the template's final "
        // = ?" give UPDATE "t" SET "a" = ?, "b" = ? WHERE "id" = ?. The key is bound last to match
        // its placeholder.
        sql = QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                  .arg(identificatore(m_descrizione.tabella), nomi.join(QStringLiteral(" = ?, ")),
                       identificatore(m_descrizione.chiave));
        valori.push_back(*riga.chiave);
    } else if (nomi.isEmpty()) {
        // A new row whose columns were all left empty is still inserted, with every column at its
        // default.
        sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(identificatore(m_descrizione.tabella));
    } else {
        QStringList segnaposto;
        for (qsizetype i = 0; i < nomi.size(); ++i)
            segnaposto << QStringLiteral("?");
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(identificatore(m_descrizione.tabella), nomi.join(QStringLiteral(", ")), segnaposto.join(QStringLiteral(", ")));
    }
    auto query = m_connessione.prepara(sql);
    // Parameters are numbered from 1, in the order of nomi.
    for (std::size_t i = 0; i < valori.size(); ++i)
        query.bind(int(i + 1), valori[i]);
    query.esegui();
    // A new row's key is the ID the connection reports for this insert.
    return riga.chiave ? *riga.chiave : m_connessione.ultimoIdInserito();
}

void ModelloTabellaDati::scriviRiga(int riga)
{
    if (!modificata(riga))
        return;
    segnaScritta(riga, scrivi(m_righe[std::size_t(riga)]));
}

void ModelloTabellaDati::scriviModifiche()
{
    std::vector<int> daScrivere;
    for (int riga = 0; riga < righeDati(); ++riga)
        if (modificata(riga))
            daScrivere.push_back(riga);
    if (daScrivere.empty())
        return;
    // A single row is written without a transaction.
    if (daScrivere.size() == 1) {
        scriviRiga(daScrivere.front());
        return;
    }
    // The rows take their new keys only once everything is committed.
    std::vector<qint64> chiavi;
    {
        // All the writes run inside one transaction, which is confirmed after the last one.
        // segnaScritta() runs only after the transaction's scope has closed.
        db::Transazione transazione(m_connessione);
        for (int riga : daScrivere)
            chiavi.push_back(scrivi(m_righe[std::size_t(riga)]));
        transazione.conferma();
    }
    for (std::size_t i = 0; i < daScrivere.size(); ++i)
        segnaScritta(daScrivere[i], chiavi[i]);
}

void ModelloTabellaDati::segnaScritta(int riga, qint64 chiaveScritta)
{
    // After a write the row matches the table: the written values become the originals, and the
    // key column, if there is one, holds the key.
    Riga &r = m_righe[std::size_t(riga)];
    r.chiave = chiaveScritta;
    for (int c = 0; c < columnCount(); ++c)
        if (eChiave(c))
            r.valori[c] = chiaveScritta;
    r.originali = r.valori;
    r.modificata = false;
    rigaCambiata(riga);
}

void ModelloTabellaDati::rigaCambiata(int riga)
{
    // The vertical header is refreshed too, because it shows the pencil of a changed row.
    emit dataChanged(index(riga, 0), index(riga, columnCount() - 1));
    emit headerDataChanged(Qt::Vertical, riga, riga);
}

void ModelloTabellaDati::annullaRiga(int riga)
{
    if (!modificata(riga))
        return;
    Riga &r = m_righe[std::size_t(riga)];
    // A row never written has no state to return to, so it is removed.
    if (!r.chiave) {
        beginRemoveRows({}, riga, riga);
        m_righe.erase(m_righe.begin() + riga);
        endRemoveRows();
        return;
    }
    r.valori = r.originali;
    r.modificata = false;
    rigaCambiata(riga);
}

QString ModelloTabellaDati::motivoNonEliminabile(int riga) const
{
    const auto k = chiave(riga);
    if (!k || !m_descrizione.motivoNonEliminabile)
        return {};
    return m_descrizione.motivoNonEliminabile(*k);
}

void ModelloTabellaDati::eliminaRiga(int riga)
{
    if (riga < 0 || riga >= righeDati())
        return;
    // A row not yet written has no key and is only removed from the model.
    if (const auto k = m_righe[std::size_t(riga)].chiave)
        m_connessione.esegui(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                                 .arg(identificatore(m_descrizione.tabella), identificatore(m_descrizione.chiave)),
                             {*k});
    beginRemoveRows({}, riga, riga);
    m_righe.erase(m_righe.begin() + riga);
    endRemoveRows();
}

int ModelloTabellaDati::iniziaNuovaRiga()
{
    // The new row takes the index the adding row had, which is righeDati() before the push.
    const int riga = righeDati();
    Riga nuova;
    for (const ColonnaDati &c : m_descrizione.colonne)
        nuova.valori << c.valoreNuovaRiga;
    // The originals are invalid values, one per column, because nothing has been written yet.
    // Being marked as changed, the row is written by scriviModifiche() even if it is never edited.
    nuova.originali = QVariantList(nuova.valori.size());
    nuova.modificata = true;
    // The empty row moves down by one: the new one takes its place.
    beginInsertRows({}, riga + 1, riga + 1);
    m_righe.push_back(std::move(nuova));
    endInsertRows();
    // With 5 data rows, the adding row was row 5. The insert is announced at row 6, where the
    // adding row now sits, and row 5 is refreshed: it is now the new data row holding each
    // column's valoreNuovaRiga.
    rigaCambiata(riga);
    return riga;
}

void ModelloTabellaDati::cambiaValore(int riga, int c, const QVariant &valore)
{
    Riga &r = m_righe[std::size_t(riga)];
    // An equal value changes nothing and does not mark the row.
    if (stessoValore(r.valori.at(c), valore))
        return;
    r.valori[c] = valore;
    const bool eraModificata = r.modificata;
    r.modificata = true;
    emit dataChanged(index(riga, c), index(riga, c));
    // The header changes only when the row first becomes modified.
    if (!eraModificata)
        emit headerDataChanged(Qt::Vertical, riga, riga);
}

void ModelloTabellaDati::alterna(int riga, int c)
{
    // The row just past the data is accepted only when it is the adding row.
    if (!alternabile(c) || riga < 0 || riga > righeDati() || (riga == righeDati() && !rigaAggiunta(riga)))
        return;
    const QStringList &valori = colonna(c).valoriAlternati;
    // On the adding row a new row is started first. If the new row's starting value for this
    // column is not empty, that value stands as the result of the toggle.
    if (rigaAggiunta(riga)) {
        iniziaNuovaRiga();
        if (!m_righe[std::size_t(riga)].valori.at(c).toString().isEmpty())
            return;
    }
    const QString attuale = m_righe[std::size_t(riga)].valori.at(c).toString();
    // An empty value takes the first value in the list; otherwise the value moves to the next one,
    // wrapping round. For example, with {"A","B"} and "B", (1 + 1) % 2 gives "A". A value not in
    // the list is left alone.
    if (attuale.isEmpty()) {
        cambiaValore(riga, c, valori.first());
        return;
    }
    const qsizetype posizione = valori.indexOf(attuale);
    if (posizione >= 0)
        cambiaValore(riga, c, valori.at((posizione + 1) % valori.size()));
}

QString ModelloTabellaDati::testoModifica(const QVariant &valore, int c) const
{
    if (!valore.isValid())
        return {};
    if (colonna(c).tipo == ColonnaDati::Tipo::Importo)
        return importi::FormattaImporto(valore).toString();
    return valore.toString();
}

int ModelloTabellaDati::rowCount(const QModelIndex &genitore) const
{
    if (genitore.isValid())
        return 0;
    // There is one row more than the data when the description allows inserting.
    return righeDati() + (m_descrizione.inserimento ? 1 : 0);
}

int ModelloTabellaDati::columnCount(const QModelIndex &genitore) const
{
    return genitore.isValid() ? 0 : int(m_descrizione.colonne.size());
}

QVariant ModelloTabellaDati::data(const QModelIndex &indice, int ruolo) const
{
    if (!indice.isValid())
        return {};
    const ColonnaDati &c = colonna(indice.column());
    if (ruolo == Qt::TextAlignmentRole)
        return !c.allineamento ? QVariant() : QVariant(int(c.allineamento | Qt::AlignVCenter));
    if (ruolo != Qt::DisplayRole && ruolo != Qt::EditRole)
        return {};
    const QVariant v = valore(indice.row(), indice.column());
    // Editing always gets text. An amount column with no formato shows that same text.
    if (ruolo == Qt::EditRole || (c.tipo == ColonnaDati::Tipo::Importo && c.formato.isEmpty()))
        return testoModifica(v, indice.column());
    return v; // amounts as Valuta for their display format
}

bool ModelloTabellaDati::setData(const QModelIndex &indice, const QVariant &valore, int ruolo)
{
    // Read-only cells, the key column among them, are refused here as well as by their flags.
    if (!indice.isValid() || ruolo != Qt::EditRole || !(flags(indice) & Qt::ItemIsEditable))
        return false;
    const int c = indice.column();
    const ColonnaDati &col = colonna(c);
    const QString testo = valore.toString();
    // Only data rows are compared, since the adding row has no value yet.
    if (indice.row() < righeDati() && testo == testoModifica(this->valore(indice.row(), c), c))
        return true; // an edit left as it was changes nothing
    // An empty entry on the adding row starts no new row.
    if (rigaAggiunta(indice.row()) && testo.isEmpty())
        return true;

    QVariant nuovo;
    switch (col.tipo) {
    case ColonnaDati::Tipo::Testo:
        nuovo = testo;
        break;
    case ColonnaDati::Tipo::Intero:
        // Blank text leaves nuovo invalid, so the cell is emptied.
        if (!testo.trimmed().isEmpty()) {
            bool ok = false;
            const qint64 numero = testo.trimmed().toLongLong(&ok);
            if (!ok) {
                emit valoreRifiutato(Errore::TipoNonCorrispondente,
                                     QStringLiteral("Tipo non corrispondente: la colonna %1 accetta solo numeri interi.").arg(col.nome));
                return false;
            }
            // A number the column does not admit is refused with the column's own reason.
            if (col.motivoNumeroRifiutato) {
                if (const QString motivo = col.motivoNumeroRifiutato(numero); !motivo.isEmpty()) {
                    emit numeroNonAmmesso(motivo);
                    return false;
                }
            }
            nuovo = numero;
        }
        break;
    case ColonnaDati::Tipo::Importo:
        if (!testo.trimmed().isEmpty()) {
            const auto importo = importi::LeggiImporto(testo);
            if (!importo) {
                emit valoreRifiutato(Errore::TipoNonCorrispondente,
                                     QStringLiteral("Tipo non corrispondente: la colonna %1 accetta solo importi.").arg(col.nome));
                return false;
            }
            nuovo = QVariant::fromValue(*importo);
        }
        break;
    }
    // The text is checked before the adding row becomes a real row, so a refused entry leaves no
    // new row behind.
    const int riga = rigaAggiunta(indice.row()) ? iniziaNuovaRiga() : indice.row();
    cambiaValore(riga, c, nuovo);
    return true;
}

Qt::ItemFlags ModelloTabellaDati::flags(const QModelIndex &indice) const
{
    if (!indice.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flag = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // A locked column and the key column are shown and selectable but never editable.
    if (!colonna(indice.column()).bloccata && !eChiave(indice.column()))
        flag |= Qt::ItemIsEditable;
    return flag;
}

QVariant ModelloTabellaDati::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const
{
    if (ruolo != Qt::DisplayRole)
        return QAbstractTableModel::headerData(sezione, orientamento, ruolo);
    if (orientamento == Qt::Horizontal)
        return sezione >= 0 && sezione < columnCount() ? colonna(sezione).nome : QString();
    // The record selector: "*" on the row that adds, a pencil on a row not written yet.
    if (rigaAggiunta(sezione))
        return QStringLiteral("*");
    return modificata(sezione) ? QStringLiteral("\u270E") : QString();
}

} // namespace ui
