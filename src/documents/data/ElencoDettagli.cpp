/*
 * Holds a document's detail lines in one vector, in document order, and presents them to a Qt view
 * as a flat ten-column table. Lines are addressed by key: trova scans linearly, aggiungi and
 * sostituisci use it to keep keys unique, and each edit is wrapped in the matching row
 * notifications, while carica and svuota swap the whole vector under a model reset. Cell texts
 * come from testoCella; headings and alignments come from the static colonne() table.
 */
#include "documents/data/ElencoDettagli.h"

#include "core/data/modFunzioniComuni.h"
#include "documents/data/TestiDettaglio.h"

#include <QColor>

namespace documenti {

const QColor ElencoDettagli::ColoreDescrittiva = QColor(0, 0, 255);

const std::array<ColonnaDettagli, ElencoDettagli::NumeroColonne> &ElencoDettagli::colonne()
{
    // Built once, on the first call; the entries must stay in the order of the Colonna enum, since
    // data and headerData index this table by column number.
    static const std::array<ColonnaDettagli, NumeroColonne> elenco{{
        {"Cod.", "cCodice", 0, Qt::AlignLeft | Qt::AlignVCenter},
        {"Desc.", "cDescrizione", 3000, Qt::AlignLeft | Qt::AlignVCenter},
        {"Q.", "cQuatita", 500, Qt::AlignRight | Qt::AlignVCenter},
        {"L.", "cListino", 500, Qt::AlignRight | Qt::AlignVCenter},
        {"Prezzo", "cPrezzo", 0, Qt::AlignRight | Qt::AlignVCenter},
        {"S1", "cSconto1", 500, Qt::AlignRight | Qt::AlignVCenter},
        {"S2", "cSconto2", 500, Qt::AlignRight | Qt::AlignVCenter},
        {"S3", "cSconto3", 500, Qt::AlignRight | Qt::AlignVCenter},
        {"Totale", "cTotaleRiga", 0, Qt::AlignRight | Qt::AlignVCenter},
        {"C.Iva", "cIva", 400, Qt::AlignLeft | Qt::AlignVCenter},
    }};
    return elenco;
}

ElencoDettagli::ElencoDettagli(QObject *genitore) : QAbstractTableModel(genitore) {}

int ElencoDettagli::trova(const QString &chiave) const
{
    // Returns the first match; because aggiungi and sostituisci refuse a key held by another line,
    // there is at most one.
    for (std::size_t i = 0; i < m_righe.size(); ++i)
        if (m_righe[i].chiave == chiave)
            return int(i);
    return -1;
}

bool ElencoDettagli::aggiungi(const RigaDettaglio &riga)
{
    if (trova(riga.chiave) >= 0)
        return false;
    // The new line goes after the last, so with three lines it becomes row 3.
    const int posizione = int(m_righe.size());
    beginInsertRows({}, posizione, posizione);
    m_righe.push_back(riga);
    endInsertRows();
    return true;
}

bool ElencoDettagli::sostituisci(const QString &chiave, const RigaDettaglio &riga)
{
    const int posizione = trova(chiave);
    if (posizione < 0)
        return false;
    const int altra = trova(riga.chiave);
    // A key equal to the old one, or absent from the list, is accepted: replacing "r1" with a line
    // keyed "r1" or "r5" works, but one keyed "r2" while "r2" is elsewhere returns false and
    // changes nothing.
    if (altra >= 0 && altra != posizione)
        return false;
    m_righe[std::size_t(posizione)] = riga;
    emit dataChanged(index(posizione, 0), index(posizione, NumeroColonne - 1));
    return true;
}

bool ElencoDettagli::rimuovi(const QString &chiave)
{
    const int posizione = trova(chiave);
    if (posizione < 0)
        return false;
    beginRemoveRows({}, posizione, posizione);
    m_righe.erase(m_righe.begin() + posizione);
    endRemoveRows();
    return true;
}

void ElencoDettagli::carica(std::vector<RigaDettaglio> righe)
{
    beginResetModel();
    m_righe = std::move(righe);
    endResetModel();
}

void ElencoDettagli::svuota()
{
    // m_contatore is not reset, so keys made after emptying keep counting up from the last number.
    carica({});
}

QString ElencoDettagli::nuovaChiave(bool descrittiva)
{
    // With keys "r1" and "c2" and the counter at 0, numbers 1 and 2 are skipped and 3 is used,
    // giving "r3" or "c3".
    do {
        ++m_contatore;
    } while (trova(QStringLiteral("r%1").arg(m_contatore)) >= 0 || trova(QStringLiteral("c%1").arg(m_contatore)) >= 0);
    return QStringLiteral("%1%2").arg(descrittiva ? QLatin1Char('c') : QLatin1Char('r')).arg(m_contatore);
}

QString ElencoDettagli::testoCella(const RigaDettaglio &riga, int colonna)
{
    if (colonna == Codice)
        return riga.codice;
    if (colonna == Descrizione)
        return riga.descrizione;
    // Descriptive lines show only code and description; every other column reads "-".
    if (riga.idArticolo == RigaDettaglio::Descrittiva)
        return QStringLiteral("-");
    switch (colonna) {
    case Quantita:
        // The quantity as typed wins over the formatted number when there is one.
        return riga.quantitaDigitata.isEmpty() ? TestoQuantita(riga.quantita) : riga.quantitaDigitata;
    case Listino:
        // A listino of 0 or below shows as an empty cell.
        return riga.listino > 0 ? QString::number(riga.listino) : QString();
    case Prezzo:
        return TestoPrezzo(riga.prezzo);
    case Sconto1:
    case Sconto2:
    case Sconto3:
        // Sconto1 to Sconto3 map to sconti[0] to sconti[2]; Sconto2, for example, reads sconti[1].
        return TestoSconto(riga.sconti[std::size_t(colonna - Sconto1)]);
    case TotaleRiga:
        return modFunzioniComuni::FormattaImporto(QVariant::fromValue(riga.totale)).toString();
    case Iva:
        return riga.codiceIva.left(1);
    default:
        return {};
    }
}

int ElencoDettagli::rowCount(const QModelIndex &genitore) const
{
    return genitore.isValid() ? 0 : int(m_righe.size());
}

int ElencoDettagli::columnCount(const QModelIndex &genitore) const
{
    return genitore.isValid() ? 0 : NumeroColonne;
}

QVariant ElencoDettagli::data(const QModelIndex &indice, int ruolo) const
{
    if (!indice.isValid() || indice.row() >= rowCount() || indice.column() >= NumeroColonne)
        return {};
    const RigaDettaglio &r = m_righe[std::size_t(indice.row())];
    switch (ruolo) {
    case Qt::DisplayRole:
        return testoCella(r, indice.column());
    case Qt::ForegroundRole:
        return r.idArticolo == RigaDettaglio::Descrittiva ? QVariant(ColoreDescrittiva) : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(colonne()[std::size_t(indice.column())].allineamento);
    case RuoloChiaveRiga:
        return r.chiave;
    default:
        return {};
    }
}

QVariant ElencoDettagli::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const
{
    // Vertical headers and sections outside the ten columns fall back to the base class.
    if (orientamento != Qt::Horizontal || sezione < 0 || sezione >= NumeroColonne)
        return QAbstractTableModel::headerData(sezione, orientamento, ruolo);
    const ColonnaDettagli &c = colonne()[std::size_t(sezione)];
    switch (ruolo) {
    case Qt::DisplayRole:
        return QString::fromLatin1(c.intestazione);
    case RuoloChiaveColonna:
        return QString::fromLatin1(c.chiave);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(c.allineamento);
    default:
        return {};
    }
}

} // namespace documenti
