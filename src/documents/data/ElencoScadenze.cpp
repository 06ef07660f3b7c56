/*
 * Models the schedule grid for Qt views: headings, alignments, widths and hidden flags are kept
 * per column in parallel vectors whose length is the column count, while instalment rows live in
 * m_righe, grid row r being element r - 1. A row loaded from a FonteRighe stays a placeholder
 * holding its source index until fatta fills it, and every cell access, const ones included, goes
 * through fatta. Edits emit the item-model signals for the model row; width and visibility changes
 * emit the class's own signals.
 */
#include "documents/data/ElencoScadenze.h"

#include "core/data/modFunzioniComuni.h"
#include "documents/data/TestoData.h"
#include "platform/money/FormatoImporti.h"

#include <QStringList>

#include <utility>

namespace documenti {

namespace {

const Qt::Alignment SinistraCentro = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment DestraCentro = Qt::AlignRight | Qt::AlignVCenter;

QString testoImporto(Valuta importo)
{
    return modFunzioniComuni::FormattaValuta(QVariant::fromValue(importo));
}

QString testoImporto(const std::optional<Valuta> &importo)
{
    return importo ? testoImporto(*importo) : QString();
}

// The hosts write the flag as "0" or "-1"; a Boolean or a number may come from code.
bool nonSaldato(const QVariant &valore)
{
    // The text "-1" and the Boolean true mean paid, while the integer 0 falls to the numeric
    // branch and means unpaid; a value that does not convert to a number, such as a null QVariant,
    // counts as paid.
    switch (valore.typeId()) {
    case QMetaType::Bool:
        return !valore.toBool();
    case QMetaType::QString: {
        const QString testo = valore.toString().trimmed();
        return testo == QLatin1String("0") || testo.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0;
    }
    default: {
        bool numero = false;
        const double n = valore.toDouble(&numero);
        return numero && n == 0;
    }
    }
}

} // namespace

ElencoScadenze::ElencoScadenze(QObject *genitore) : QAbstractTableModel(genitore)
{
    // Widths and hidden flags are sized before the layout is applied, and Dare's 1000 is set here
    // because impostaLayoutDocumento leaves Dare's width as it finds it.
    m_larghezze.assign(ColonneDocumento, 0);
    m_nascoste.assign(ColonneDocumento, false);
    m_larghezze[ColDare] = 1000;
    impostaLayoutDocumento();
}

ElencoScadenze::Riga ElencoScadenze::nuovaRiga() const
{
    Riga riga;
    riga.celle.resize(m_intestazioni.size());
    return riga;
}

void ElencoScadenze::setRows(int righe)
{
    const int attuali = int(m_righe.size());
    // The heading row is not stored: setRows(4) asks for 3 instalments, and setRows(0) or
    // setRows(1) for none.
    const int volute = std::max(righe, 1) - 1;
    if (volute < attuali) {
        beginRemoveRows({}, volute, attuali - 1);
        m_righe.resize(std::size_t(volute));
        // With no row left, nothing refers to the source any longer, so it is released.
        if (m_righe.empty())
            m_fonte.reset();
        endRemoveRows();
    } else if (volute > attuali) {
        beginInsertRows({}, attuali, volute - 1);
        m_righe.resize(std::size_t(volute), nuovaRiga());
        endInsertRows();
    }
}

void ElencoScadenze::setCols(int colonne)
{
    const int attuali = Cols();
    const int volute = std::max(colonne, 1);
    if (volute == attuali)
        return;
    if (volute < attuali) {
        // The cells dropped go from every row alike: a row still to be made is made with them first.
        for (int r = 1; r < Rows(); ++r)
            fatta(r);
        beginRemoveColumns({}, volute, attuali - 1);
    } else {
        beginInsertColumns({}, attuali, volute - 1);
    }
    // The heading vector's length is the column count, so Cols() changes here; new columns start
    // left-centred, with width 0 and visible.
    m_intestazioni.resize(std::size_t(volute));
    m_allineamenti.resize(std::size_t(volute), SinistraCentro);
    m_larghezze.resize(std::size_t(volute), 0);
    m_nascoste.resize(std::size_t(volute), false);
    for (Riga &riga : m_righe)
        if (riga.fonte < 0) // a row still to be made gets the columns as it is made
            riga.celle.resize(std::size_t(volute));
    if (volute < attuali)
        endRemoveColumns();
    else
        endInsertColumns();
}

QVariant ElencoScadenze::TextMatrix(int riga, int colonna) const
{
    if (colonna == ColSaldato)
        return riga == 0 || fatta(riga).saldato;
    const QString &testo = riga == 0 ? m_intestazioni.at(std::size_t(colonna)) : cella(riga, colonna).testo;
    return testo.isEmpty() ? QVariant() : QVariant(testo);
}

QString ElencoScadenze::testo(int riga, int colonna) const
{
    if (riga == 0)
        return m_intestazioni.at(std::size_t(colonna));
    return colonna == ColSaldato ? QString() : cella(riga, colonna).testo;
}

void ElencoScadenze::setTextMatrix(int riga, int colonna, const QVariant &valore)
{
    if (riga == 0) {
        QString &intestazione = m_intestazioni.at(std::size_t(colonna));
        if (intestazione != valore.toString()) {
            intestazione = valore.toString();
            emit headerDataChanged(Qt::Horizontal, colonna, colonna);
        }
        return;
    }
    if (colonna == ColSaldato)
        fatta(riga).saldato = !nonSaldato(valore);
    else
        cella(riga, colonna).testo = valore.toString();
    cellaCambiata(riga, colonna);
}

int ElencoScadenze::AddItem(const QString &voce, int posizione)
{
    // A posizione from 1 to Rows() - 1 inserts before that instalment; anything else appends. With
    // three instalments (Rows() 4), posizione 2 gives row 2, and posizione 0 or 9 gives row 4.
    const int riga = posizione >= 1 && posizione < Rows() ? posizione : Rows();
    Riga nuova = nuovaRiga();
    const QStringList campi = voce.split(QLatin1Char('\t'));
    // Only an exact "0" is unpaid: an empty voce yields one empty field and so a paid row.
    nuova.saldato = campi.value(0) != QLatin1String("0");
    // Field 0 feeds only the flag, and fields beyond the last column are dropped.
    for (int c = 1; c < campi.size() && c < Cols(); ++c)
        nuova.celle[std::size_t(c)].testo = campi.at(c);
    beginInsertRows({}, riga - 1, riga - 1);
    m_righe.insert(m_righe.begin() + (riga - 1), std::move(nuova));
    endInsertRows();
    CalcolaSaldo(riga);
    return riga;
}

void ElencoScadenze::rimuoviRiga(int riga)
{
    beginRemoveRows({}, riga - 1, riga - 1);
    m_righe.erase(m_righe.begin() + (riga - 1));
    endRemoveRows();
}

void ElencoScadenze::CalcolaSaldo(int riga)
{
    // Reads one amount cell: a readable one is rewritten in the amount format and reported, an
    // unreadable one counts as zero and keeps its text.
    const auto letto = [this, riga](int colonna) {
        QString &testo = cella(riga, colonna).testo;
        const auto importo = modFunzioniComuni::LeggiImporto(testo);
        if (!importo)
            return Valuta();
        testo = testoImporto(*importo);
        cellaCambiata(riga, colonna);
        // The value shown, to the cent.
        return importo->arrotondataAlCentesimo();
    };
    // Avere reading 100 and Dare reading 30.50 give Saldo 69.50, both being rounded to the cent
    // first.
    const Valuta dare = letto(ColDare);
    const Valuta avere = letto(ColAvere);
    // Wide, as any two amounts the cells take have a balance.
    cella(riga, ColSaldo).testo = importi::FormattaSomma(SommaImporti(avere) - dare);
    cellaCambiata(riga, ColSaldo);
}

std::optional<Valuta> ElencoScadenze::importo(int riga, int colonna) const
{
    return modFunzioniComuni::LeggiImporto(cella(riga, colonna).testo);
}

Qt::Alignment ElencoScadenze::ColAlignment(int colonna) const
{
    return m_allineamenti.at(std::size_t(colonna));
}

void ElencoScadenze::setColAlignment(int colonna, Qt::Alignment allineamento)
{
    m_allineamenti.at(std::size_t(colonna)) = allineamento;
    // An empty model has no valid index range to report, so the signal is skipped.
    if (!m_righe.empty())
        emit dataChanged(index(0, colonna), index(rowCount() - 1, colonna), {Qt::TextAlignmentRole});
}

int ElencoScadenze::ColWidth(int colonna) const
{
    return m_larghezze.at(std::size_t(colonna));
}

// A window lays its columns out again at every refresh: only a change is told to the view.
void ElencoScadenze::setColWidth(int colonna, int twip)
{
    // std::exchange stores the new width and returns the old one, so setting 1000 on a column
    // already at 1000 emits nothing.
    if (std::exchange(m_larghezze.at(std::size_t(colonna)), twip) != twip)
        emit larghezzaColonnaCambiata(colonna);
}

void ElencoScadenze::setColonnaNascosta(int colonna, bool nascosta)
{
    if (m_nascoste.at(std::size_t(colonna)) != nascosta) {
        m_nascoste.at(std::size_t(colonna)) = nascosta;
        emit colonnaNascostaCambiata(colonna);
    }
}

void ElencoScadenze::riempi(Riga &riga, const RigaCaricata &caricata) const
{
    const int colonne = Cols();
    riga.saldato = caricata.saldato;
    // Cells are sized to the current columns before copying, whatever length the loaded list has.
    riga.celle.resize(std::size_t(colonne));
    // Column 0's text is skipped, as the flag comes from saldato; with 6 columns and 4 texts,
    // cells 1 to 3 are filled and cells 4 and 5 are left untouched.
    for (int c = 1; c < colonne && c < caricata.celle.size(); ++c)
        riga.celle[std::size_t(c)].testo = caricata.celle.at(c);
    // An invalid colour leaves each cell's colour as it is rather than clearing it.
    if (caricata.colore.isValid())
        for (Cella &cella : riga.celle)
            cella.colore = caricata.colore;
}

void ElencoScadenze::caricaRighe(const std::vector<RigaCaricata> &righe)
{
    beginResetModel();
    // The previous source is dropped, as these rows no longer come from it.
    m_fonte.reset();
    m_righe.clear();
    m_righe.reserve(righe.size());
    for (const RigaCaricata &caricata : righe) {
        Riga riga;
        riempi(riga, caricata);
        m_righe.push_back(std::move(riga));
    }
    endResetModel();
}

void ElencoScadenze::caricaRighe(std::shared_ptr<const FonteRighe> fonte)
{
    beginResetModel();
    m_righe.clear();
    m_fonte = std::move(fonte);
    const int righe = m_fonte ? m_fonte->righe() : 0;
    m_righe.resize(std::size_t(righe));
    for (int i = 0; i < righe; ++i)
        m_righe[std::size_t(i)].fonte = i;
    endResetModel();
}

ElencoScadenze::Riga &ElencoScadenze::fatta(int riga) const
{
    Riga &trovata = m_righe.at(std::size_t(riga - 1));
    // A row is made once: setting fonte to -1 stops later calls from overwriting edits with the
    // source's values. riga counts from 1, so row 1 is element 0.
    if (trovata.fonte >= 0) {
        riempi(trovata, m_fonte->riga(trovata.fonte));
        trovata.fonte = -1;
    }
    return trovata;
}

int ElencoScadenze::rigaPiuLarga(int colonna, const Larghezza &larghezza) const
{
    int piuLarga = -1;
    qreal massima = -1;
    // The rows still in the source, by the source's row and by the view's.
    std::vector<int> inFonte, righeInFonte;
    for (int r = 0; r < rowCount(); ++r) {
        if (const int fonte = m_righe[std::size_t(r)].fonte; fonte >= 0) {
            inFonte.push_back(fonte);
            righeInFonte.push_back(r);
            continue;
        }
        // Made rows are measured directly, and testo gives "" for the flag column. On a tie the
        // earlier row is kept, since only a strictly wider text replaces it.
        if (const qreal l = larghezza(testo(r + 1, colonna)); l > massima) {
            massima = l;
            piuLarga = r;
        }
    }
    if (!inFonte.empty()) {
        // The source answers with a position in inFonte, which righeInFonte maps back to a view
        // row: with made rows 0 and 2 at widths 40 and 55 and source rows at view rows 1 and 3,
        // the answer (1, 60) returns row 3.
        const auto [posizione, l] = m_fonte->piuLarga(colonna, inFonte, larghezza);
        if (posizione >= 0 && l > massima)
            piuLarga = righeInFonte[std::size_t(posizione)];
    }
    return piuLarga;
}

void ElencoScadenze::setColoreRiga(int riga, const QColor &colore)
{
    // A placeholder row has no cells yet, so it is made before its cells are coloured.
    for (Cella &c : fatta(riga).celle)
        c.colore = colore;
    emit dataChanged(index(riga - 1, 0), index(riga - 1, Cols() - 1), {Qt::ForegroundRole});
}

QColor ElencoScadenze::colore(int riga, int colonna) const
{
    return cella(riga, colonna).colore;
}

void ElencoScadenze::impostaLayoutDocumento()
{
    setRows(1);
    setCols(ColonneDocumento);
    const char *intestazioni[ColonneDocumento] = {"Saldato", "Scadenza", "Avere", "Dare", "Saldo", "Data Pagamento"};
    // Dare (0: keep) keeps the width it has.
    const int larghezze[ColonneDocumento] = {450, 1300, 1000, 0, 1000, 1300};
    for (int c = 0; c < ColonneDocumento; ++c) {
        m_intestazioni[std::size_t(c)] = QString::fromLatin1(intestazioni[c]);
        // Only the flag column is left-aligned; the date and amount columns are right-aligned.
        m_allineamenti[std::size_t(c)] = c == ColSaldato ? SinistraCentro : DestraCentro;
        if (larghezze[c] > 0)
            setColWidth(c, larghezze[c]);
    }
    // Headings and alignments are written straight into the vectors, so a single header notice
    // covers all six.
    emit headerDataChanged(Qt::Horizontal, 0, ColonneDocumento - 1);
}

void ElencoScadenze::caricaScadenze(const std::vector<Scadenza> &scadenze)
{
    // The layout call empties the rows first, so setRows below inserts exactly one empty row per
    // instalment.
    impostaLayoutDocumento();
    setRows(int(scadenze.size()) + 1);
    for (int r = 1; r < Rows(); ++r) {
        const Scadenza &scadenza = scadenze[std::size_t(r - 1)];
        Riga &riga = m_righe[std::size_t(r - 1)];
        riga.saldato = scadenza.saldato;
        // Cells are written directly, without per-cell notices; CalcolaSaldo then formats Avere
        // and Dare and fills Saldo.
        riga.celle[ColScadenza].testo = TestoData(scadenza.data);
        riga.celle[ColAvere].testo = testoImporto(scadenza.avere);
        riga.celle[ColDare].testo = testoImporto(scadenza.dare);
        riga.celle[ColDataPagamento].testo = TestoData(scadenza.dataPagamento);
        CalcolaSaldo(r);
    }
    if (!m_righe.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, Cols() - 1));
}

std::vector<Scadenza> ElencoScadenze::scadenze() const
{
    std::vector<Scadenza> risultato;
    risultato.reserve(m_righe.size());
    const auto data = [this](int riga, int colonna) {
        // A missing column or an unreadable text gives an invalid QDate.
        return Cols() > colonna ? LeggiData(cella(riga, colonna).testo).value_or(QDate()) : QDate();
    };
    for (int r = 1; r < Rows(); ++r) {
        Scadenza scadenza;
        scadenza.saldato = fatta(r).saldato;
        scadenza.data = data(r, ColScadenza);
        // Amounts are read only when the Dare column exists, so with fewer than four columns both
        // stay empty.
        if (Cols() > ColDare) {
            scadenza.avere = importo(r, ColAvere);
            scadenza.dare = importo(r, ColDare);
        }
        scadenza.dataPagamento = data(r, ColDataPagamento);
        risultato.push_back(scadenza);
    }
    return risultato;
}

int ElencoScadenze::rigaConScadenzaIllegibile() const
{
    if (Cols() <= ColScadenza)
        return 0;
    for (int r = 1; r < Rows(); ++r) {
        const QString &testo = cella(r, ColScadenza).testo;
        // An empty due date is not counted here; rigaSenzaScadenza handles that case.
        if (!testo.isEmpty() && !LeggiData(testo))
            return r;
    }
    return 0;
}

int ElencoScadenze::rigaSenzaScadenza() const
{
    if (Cols() <= ColDataPagamento)
        return 0;
    const auto conImporto = [this](int riga, int colonna) {
        const std::optional<Valuta> valore = importo(riga, colonna);
        // A zero amount counts as empty: with an empty due date, a row whose Avere reads 0 and
        // holds nothing else is not reported, while one whose Avere reads 10 is.
        return valore && !valore->isZero();
    };
    for (int r = 1; r < Rows(); ++r)
        if (cella(r, ColScadenza).testo.isEmpty() &&
            (conImporto(r, ColAvere) || conImporto(r, ColDare) || !cella(r, ColDataPagamento).testo.isEmpty() ||
             fatta(r).saldato))
            return r;
    return 0;
}

void ElencoScadenze::cellaCambiata(int riga, int colonna)
{
    const QModelIndex i = index(riga - 1, colonna);
    emit dataChanged(i, i);
}

int ElencoScadenze::rowCount(const QModelIndex &genitore) const
{
    return genitore.isValid() ? 0 : int(m_righe.size());
}

int ElencoScadenze::columnCount(const QModelIndex &genitore) const
{
    return genitore.isValid() ? 0 : Cols();
}

QVariant ElencoScadenze::data(const QModelIndex &indice, int ruolo) const
{
    if (!indice.isValid())
        return {};
    const int riga = indice.row() + 1;
    const int colonna = indice.column();
    switch (ruolo) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        // The flag column shows no text, only its check state; accessibility tools get the column
        // heading instead.
        if (colonna == ColSaldato)
            return ruolo == Qt::AccessibleTextRole ? QVariant(m_intestazioni.front()) : QVariant();
        return cella(riga, colonna).testo;
    case Qt::CheckStateRole:
        if (colonna == ColSaldato)
            return fatta(riga).saldato ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::TextAlignmentRole:
        return int(colonna == ColSaldato ? Qt::Alignment(Qt::AlignCenter) : ColAlignment(colonna));
    case Qt::ForegroundRole: {
        const QColor &c = cella(riga, colonna).colore;
        // An invalid colour gives a null value, which leaves the view's default text colour.
        return c.isValid() ? QVariant(c) : QVariant();
    }
    default:
        return {};
    }
}

QVariant ElencoScadenze::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const
{
    if (orientamento != Qt::Horizontal || sezione < 0 || sezione >= Cols())
        return QAbstractTableModel::headerData(sezione, orientamento, ruolo);
    if (ruolo == Qt::DisplayRole)
        return m_intestazioni[std::size_t(sezione)];
    // Headings are always left-centred, whatever alignment the column's cells have.
    if (ruolo == Qt::TextAlignmentRole)
        return int(SinistraCentro);
    return {};
}

Qt::ItemFlags ElencoScadenze::flags(const QModelIndex &indice) const
{
    // The grid's own editors change the cells; the flag is toggled by the grid, not by the view.
    return indice.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace documenti
