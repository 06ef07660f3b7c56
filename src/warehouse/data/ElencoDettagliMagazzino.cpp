/*
 * A Qt table model that holds a load window's lines in a vector and shows them in a fixed set of
 * columns. Callers add, replace, remove or reload rows through methods that send the matching
 * model signals, so attached views update. Cell text comes from the static testoCella and header
 * text from the static column table. New row keys come from nuovaChiave, which keeps its counter
 * across reloads.
 */
#include "warehouse/data/ElencoDettagliMagazzino.h"

#include "core/data/modFunzioniComuni.h"
#include "documents/data/TestiDettaglio.h"

#include <QColor>

namespace magazzino {

// The table is built once, on first call, and is indexed by the Colonna enum. Its entries must
// therefore stay in the enum's order, because data and headerData read alignment and header texts
// from it by column number.
const std::array<documenti::ColonnaDettagli, ElencoDettagliMagazzino::NumeroColonne> &ElencoDettagliMagazzino::colonne()
{
    static const std::array<documenti::ColonnaDettagli, NumeroColonne> elenco{{
        {"Cod.", "cCodice", 0, Qt::AlignLeft | Qt::AlignVCenter},
        {"Desc.", "cDescrizione", 3700, Qt::AlignLeft | Qt::AlignVCenter},
        {"Q.tà", "cQuatita", 700, Qt::AlignRight | Qt::AlignVCenter},
        {"Prezzo", "cPrezzo", 0, Qt::AlignRight | Qt::AlignVCenter},
        {"S1", "cSconto1", 500, Qt::AlignRight | Qt::AlignVCenter},
        {"S2", "cSconto2", 500, Qt::AlignRight | Qt::AlignVCenter},
        {"S3", "cSconto3", 500, Qt::AlignRight | Qt::AlignVCenter},
        {"Totale", "cTotaleRiga", 0, Qt::AlignRight | Qt::AlignVCenter},
        {"R", "cReg", 300, Qt::AlignLeft | Qt::AlignVCenter},
    }};
    return elenco;
}

ElencoDettagliMagazzino::ElencoDettagliMagazzino(QObject *genitore) : QAbstractTableModel(genitore) {}

// This is a linear scan that returns the index of the first row with that key, or -1 when there is
// none. Callers must check for -1 before using the result as a position.
int ElencoDettagliMagazzino::trova(const QString &chiave) const
{
    for (std::size_t i = 0; i < m_righe.size(); ++i)
        if (m_righe[i].chiave == chiave)
            return int(i);
    return -1;
}

// The row is appended between beginInsertRows and endInsertRows so views add it; with 3 rows, the
// new one becomes row 3.
void ElencoDettagliMagazzino::aggiungi(const RigaMagazzino &riga)
{
    const int posizione = int(m_righe.size());
    beginInsertRows({}, posizione, posizione);
    m_righe.push_back(riga);
    endInsertRows();
}

// at() throws for a position outside the list before any signal is sent; otherwise the whole row,
// from the first to the last column, is reported changed.
void ElencoDettagliMagazzino::sostituisci(int posizione, const RigaMagazzino &riga)
{
    m_righe.at(std::size_t(posizione)) = riga;
    emit dataChanged(index(posizione, 0), index(posizione, NumeroColonne - 1));
}

// There is no bounds check here, so the position must be an existing row.
void ElencoDettagliMagazzino::rimuovi(int posizione)
{
    beginRemoveRows({}, posizione, posizione);
    m_righe.erase(m_righe.begin() + posizione);
    endRemoveRows();
}

// The vector is moved in inside a model reset, so views reread everything. The key counter is not
// reset, so keys from nuovaChiave keep growing after a reload.
void ElencoDettagliMagazzino::carica(std::vector<RigaMagazzino> righe)
{
    beginResetModel();
    m_righe = std::move(righe);
    endResetModel();
}

// The counter is raised until neither the "r" nor the "c" key with that number is in use. For
// example, with the counter at 4 and rows "r5" and "c6", the steps go 5 (taken), 6 (taken), 7
// (free), giving "r7" or "c7".
QString ElencoDettagliMagazzino::nuovaChiave(bool descrittiva)
{
    do {
        ++m_contatore;
    } while (trova(QStringLiteral("r%1").arg(m_contatore)) >= 0 || trova(QStringLiteral("c%1").arg(m_contatore)) >= 0);
    return QStringLiteral("%1%2").arg(descrittiva ? QLatin1Char('c') : QLatin1Char('r')).arg(m_contatore);
}

// Code and description are shown for every line. The other columns show "-" for descriptive lines.
// The three discount columns map to sconti[0..2] through colonna - Sconto1.
QString ElencoDettagliMagazzino::testoCella(const RigaMagazzino &riga, int colonna)
{
    if (colonna == Codice)
        return riga.codice;
    if (colonna == Descrizione)
        return riga.descrizione;
    if (!riga.valida())
        return QStringLiteral("-");
    // Prices and totals share the common amount formatting.
    const auto importo = [](Valuta v) { return modFunzioniComuni::FormattaImporto(QVariant::fromValue(v)).toString(); };
    switch (colonna) {
    case Quantita:
        return riga.quantitaDigitata.isEmpty() ? documenti::TestoQuantita(riga.quantita) : riga.quantitaDigitata;
    case Prezzo:
        return importo(riga.prezzoScontato);
    case Sconto1:
    case Sconto2:
    case Sconto3:
        return documenti::TestoSconto(riga.sconti[std::size_t(colonna - Sconto1)]);
    case TotaleRiga:
        return importo(riga.totale);
    case Reg:
        return riga.aggiornato;
    default:
        return {};
    }
}

// The table is flat: only the invisible root has rows or columns.
int ElencoDettagliMagazzino::rowCount(const QModelIndex &genitore) const
{
    return genitore.isValid() ? 0 : int(m_righe.size());
}

int ElencoDettagliMagazzino::columnCount(const QModelIndex &genitore) const
{
    return genitore.isValid() ? 0 : NumeroColonne;
}

QVariant ElencoDettagliMagazzino::data(const QModelIndex &indice, int ruolo) const
{
    // Indexes beyond the rows or columns give an empty value. Article lines return no foreground,
    // so the view's default colour applies.
    if (!indice.isValid() || indice.row() >= rowCount() || indice.column() >= NumeroColonne)
        return {};
    const RigaMagazzino &r = m_righe[std::size_t(indice.row())];
    switch (ruolo) {
    case Qt::DisplayRole:
        return testoCella(r, indice.column());
    case Qt::ForegroundRole:
        return r.valida() ? QVariant() : QVariant(documenti::ElencoDettagli::ColoreDescrittiva);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(colonne()[std::size_t(indice.column())].allineamento);
    case RuoloChiaveRiga:
        return r.chiave;
    default:
        return {};
    }
}

QVariant ElencoDettagliMagazzino::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const
{
    // Vertical headers and out-of-range sections are left to the base class. The header text is
    // decoded as UTF-8 because "Q.tà" has a non-ASCII letter.
    if (orientamento != Qt::Horizontal || sezione < 0 || sezione >= NumeroColonne)
        return QAbstractTableModel::headerData(sezione, orientamento, ruolo);
    const documenti::ColonnaDettagli &c = colonne()[std::size_t(sezione)];
    switch (ruolo) {
    case Qt::DisplayRole:
        return QString::fromUtf8(c.intestazione);
    case RuoloChiaveColonna:
        return QString::fromLatin1(c.chiave);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(c.allineamento);
    default:
        return {};
    }
}

} // namespace magazzino
