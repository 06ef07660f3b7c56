#include "documents/GrigliaScadenze.h"

#include "core/CasellaData.h"
#include "core/CasellaImporto.h"
#include "core/FiltriTasti.h"
#include "core/data/modFunzioniComuni.h"
#include "documents/data/TestoData.h"
#include "platform/Errore.h"
#include "platform/db/DateMemorizzabili.h"
#include "platform/interaction/DialogService.h"
#include "platform/ui/ColonneAlContenuto.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/ui/DelegatoElenco.h"
#include "platform/ui/FuocoAlRifiutato.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/LarghezzaTesti.h"
#include "platform/ui/TastoDigitato.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>

using documenti::ElencoScadenze;

namespace {

// The paid flag: a ticked or an empty box, centred in its cell.
class DelegatoSaldato : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *pittore, const QStyleOptionViewItem &opzioneVista, const QModelIndex &indice) const override
    {
        QStyleOptionViewItem opzione = opzioneVista;
        initStyleOption(&opzione, indice);
        const QWidget *vista = opzione.widget;
        const QStyle *stile = vista ? vista->style() : QApplication::style();
        const QRect segno = stile->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opzione, vista);
        const bool saldato = opzione.checkState == Qt::Checked;
        // The cell (background, selection, focus) without the box, then the box in the middle.
        opzione.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        stile->drawControl(QStyle::CE_ItemViewItem, &opzione, pittore, vista);
        QStyleOptionViewItem casella = opzione;
        casella.rect = QStyle::alignedRect(opzione.direction, Qt::AlignCenter, segno.size(), opzioneVista.rect);
        casella.state = (opzione.state & ~QStyle::State_HasFocus) | (saldato ? QStyle::State_On : QStyle::State_Off);
        stile->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &casella, pittore, vista);
    }

    // The grid toggles the flag itself, on a click or a key.
    bool editorEvent(QEvent *, QAbstractItemModel *, const QStyleOptionViewItem &, const QModelIndex &) override
    {
        return false;
    }
};

// The form the cells show amounts in.
const QString ModelloImportoCella = QStringLiteral("###,###,##0.00");

// The key filter of a column: dates, amounts, or none.
int filtraTasto(int colonna, int codice)
{
    switch (colonna) {
    case ElencoScadenze::ColScadenza:
    case ElencoScadenze::ColDataPagamento:
        return modValidazioneCampi_Caratteri::FiltroData(codice);
    case ElencoScadenze::ColAvere:
    case ElencoScadenze::ColDare:
    case ElencoScadenze::ColSaldo:
        return modValidazioneCampi_Caratteri::FiltroImporto(codice);
    default:
        return codice;
    }
}

bool chiudeLEditore(const QFocusEvent &evento)
{
    // A popup (the calendar) or another window taking over is not leaving the editor.
    return evento.reason() != Qt::PopupFocusReason && evento.reason() != Qt::ActiveWindowFocusReason;
}

bool tastoInvio(const QKeyEvent &tasto)
{
    return tasto.key() == Qt::Key_Return || tasto.key() == Qt::Key_Enter;
}

} // namespace

GrigliaScadenze::GrigliaScadenze(QWidget *genitore) : QWidget(genitore), m_elenco(new ElencoScadenze(this))
{
    Griglia = new QTableView(this);
    Griglia->setObjectName(QStringLiteral("Griglia"));
    Griglia->setAccessibleName(QStringLiteral("Scadenze"));
    Griglia->setModel(m_elenco);
    Griglia->setSelectionMode(QAbstractItemView::SingleSelection);
    Griglia->setSelectionBehavior(QAbstractItemView::SelectItems);
    Griglia->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Griglia->setTabKeyNavigation(false);
    // A year's schedule shows a screenful of coloured instalments: each text laid out once, on one
    // line (a text wider than its cell is elided, as the list's other texts).
    Griglia->setWordWrap(false);
    Griglia->setItemDelegate(new ui::DelegatoElenco(Griglia));
    Griglia->setItemDelegateForColumn(ElencoScadenze::ColSaldato, new DelegatoSaldato(Griglia));
    Griglia->verticalHeader()->hide();
    Griglia->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Griglia->verticalHeader()->setDefaultSectionSize(ui::twipInPixelY(ElencoScadenze::AltezzaRigaTwip));
    Griglia->horizontalHeader()->setHighlightSections(false);
    Griglia->horizontalHeader()->setStretchLastSection(false);
    Griglia->installEventFilter(this);

    Command1 = new QPushButton(QStringLiteral("&Aggiungi"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("&Elimina"), this);
    Command2->setObjectName(QStringLiteral("Command2"));

    QPalette giallo = palette();
    giallo.setColor(QPalette::Base, QColor(255, 255, 0));
    for (int c = ElencoScadenze::ColAvere; c <= UltimaCasella; ++c) {
        // The amounts and the date of payment are typed as in every amount and date box.
        if (c == ElencoScadenze::ColDataPagamento)
            casella[c] = new CasellaData(CasellaData::Genere::Testo, Griglia->viewport());
        else if (c == ElencoScadenze::ColDescrizione)
            casella[c] = new QLineEdit(Griglia->viewport());
        else
            casella[c] = CasellaImporto::importo(Griglia->viewport(), ModelloImportoCella);
        casella[c]->setObjectName(QStringLiteral("casella_%1").arg(c));
        casella[c]->setPalette(giallo);
        casella[c]->setAlignment(c == ElencoScadenze::ColDescrizione ? Qt::AlignLeft : Qt::AlignRight);
        casella[c]->hide();
        casella[c]->installEventFilter(this);
        connect(casella[c], &QLineEdit::textChanged, this, [this, c] { casella_Change(c); });
    }
    casella[ElencoScadenze::ColSaldo]->setReadOnly(true);
    DTPicker1 = new CasellaData(Griglia->viewport());
    DTPicker1->setObjectName(QStringLiteral("DTPicker1_1"));
    DTPicker1->hide();
    DTPicker1->installEventFilter(this);
    connect(DTPicker1, &CasellaData::dateChanged, this, [this] { DTPicker1_Change(); });

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command1);
    pulsanti->addWidget(Command2);
    pulsanti->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Griglia, 1);
    layout->addLayout(pulsanti);

    ui::collega(Command1, &QPushButton::clicked, this, &GrigliaScadenze::Command1_Click, QStringLiteral("Command1_Click"));
    ui::collega(Command2, &QPushButton::clicked, this, &GrigliaScadenze::Command2_Click, QStringLiteral("Command2_Click"));
    ui::collega(Griglia, &QTableView::clicked, this, [this] { Griglia_Click(); }, QStringLiteral("Griglia_Click"));
    ui::collega(Griglia, &QTableView::doubleClicked, this, [this] { Griglia_DblClick(); },
                QStringLiteral("Griglia_DblClick"));
    connect(Griglia->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &corrente) {
        if (corrente.isValid())
            m_colonnaCorrente = corrente.column();
    });
    // The grid always has a current cell once it has an instalment.
    connect(m_elenco, &QAbstractItemModel::rowsInserted, this, &GrigliaScadenze::assicuraCellaCorrente);
    connect(m_elenco, &QAbstractItemModel::rowsRemoved, this, &GrigliaScadenze::assicuraCellaCorrente);
    connect(m_elenco, &QAbstractItemModel::modelReset, this, &GrigliaScadenze::assicuraCellaCorrente);
    // Each column as wide as its own width, wider when its heading or its texts need it.
    // The cells of a column differ only by their texts, so the widest text is the widest cell: only
    // that one is measured as drawn, and a year's thousands of instalments are sized at once.
    auto misura = std::make_shared<std::optional<ui::LarghezzaTesti>>();
    const auto rigaPiuLarga = [this, misura](int colonna) {
        if (!*misura || misura->value().metriche() != QFontMetricsF(Griglia->font()))
            misura->emplace(Griglia->font());
        const ui::LarghezzaTesti &larghezze = **misura;
        return m_elenco->rigaPiuLarga(colonna, [&larghezze](QStringView testo) { return larghezze.larghezza(testo); });
    };
    // The due date is edited in its picker over the cell: the column is wide enough for the picker's
    // whole date beside its arrow.
    const auto adatta = ui::colonneAlContenuto(Griglia, [this](int colonna) {
        const int twip = colonna < m_elenco->Cols() ? m_elenco->ColWidth(colonna) : 0;
        const int propria = twip > 0 ? ui::twipInPixelX(twip) : 0;
        return colonna == ElencoScadenze::ColScadenza ? std::max(propria, DTPicker1->sizeHint().width()) : propria;
    }, rigaPiuLarga);
    connect(m_elenco, &ElencoScadenze::larghezzaColonnaCambiata, this, adatta);
    connect(m_elenco, &QAbstractItemModel::columnsInserted, this, [this](const QModelIndex &, int prima, int ultima) {
        for (int c = prima; c <= ultima; ++c)
            applicaVisibilita(c);
    });
    connect(m_elenco, &ElencoScadenze::colonnaNascostaCambiata, this, &GrigliaScadenze::applicaVisibilita);
    // The columns' widths make the grid's own width.
    connect(Griglia->horizontalHeader(), &QHeaderView::sectionResized, this, &QWidget::updateGeometry);
    // A column widens with what is typed in it: its editor, and those of the columns after it, follow.
    connect(Griglia->horizontalHeader(), &QHeaderView::sectionResized, this, &GrigliaScadenze::collocaEditori);
    connect(Griglia->horizontalHeader(), &QHeaderView::sectionCountChanged, this, &QWidget::updateGeometry);
    setFocusProxy(Griglia);
}

QString GrigliaScadenze::Text() const
{
    return m_elenco->testo(Row(), Col());
}

void GrigliaScadenze::setText(const QString &testo)
{
    m_elenco->setTextMatrix(Row(), Col(), testo);
}

int GrigliaScadenze::Row() const
{
    const QModelIndex corrente = Griglia->currentIndex();
    return corrente.isValid() ? corrente.row() + 1 : 0;
}

int GrigliaScadenze::Col() const
{
    return std::min(m_colonnaCorrente, Cols() - 1);
}

void GrigliaScadenze::setLocked(bool bloccata)
{
    m_bloccata = bloccata;
    Command1->setEnabled(!bloccata);
    Command2->setEnabled(!bloccata);
    if (bloccata)
        for (int c = ElencoScadenze::ColScadenza; c <= UltimaCasella; ++c)
            chiudiEditore(c, true);
}

void GrigliaScadenze::caricaRighe(const std::vector<ElencoScadenze::RigaCaricata> &righe)
{
    const int colonna = Col();
    m_elenco->caricaRighe(righe);
    if (!righe.empty())
        impostaCellaCorrente(1, colonna);
}

void GrigliaScadenze::caricaRighe(std::shared_ptr<const ElencoScadenze::FonteRighe> fonte)
{
    const int colonna = Col();
    m_elenco->caricaRighe(std::move(fonte));
    if (m_elenco->rowCount() > 0)
        impostaCellaCorrente(1, colonna);
}

void GrigliaScadenze::AddItem(const QString &Item, int Index)
{
    const int colonna = Col();
    impostaCellaCorrente(m_elenco->AddItem(Item, Index), colonna);
}

QColor GrigliaScadenze::ForeColor() const
{
    return Griglia->palette().color(QPalette::Text);
}

void GrigliaScadenze::setForeColor(const QColor &colore)
{
    if (Row() > 0)
        m_elenco->setColoreRiga(Row(), colore);
}

void GrigliaScadenze::SetFocus()
{
    Griglia->setFocus();
}

QSize GrigliaScadenze::sizeHint() const
{
    return ui::suggerimentoConColonne(this, QWidget::sizeHint(), Griglia);
}

void GrigliaScadenze::Command1_Click()
{
    m_elenco->setRows(Rows() + 1);
    const int nuova = Rows() - 1;
    impostaCellaCorrente(nuova, ElencoScadenze::ColScadenza);
    SetFocus();
    emit Salva(nuova, ElencoScadenze::ColScadenza);
    Griglia->scrollToBottom();
}

void GrigliaScadenze::Command2_Click()
{
    const QString domanda =
        QStringLiteral("Elimino la scadenza del %1 ?").arg(m_elenco->testo(Row(), ElencoScadenze::ColScadenza));
    const ui::Risposta risposta =
        ui::messaggio(domanda, ui::Icona::Domanda, QStringLiteral("Elimina Scadenza"), ui::Pulsanti::OkAnnulla, this);
    SetFocus();
    if (risposta != ui::Risposta::Ok)
        return;
    const int riga = Row();
    if (riga > 0) {
        // Only a stored instalment has an ID to delete; a new one goes from the grid alone.
        if (Cols() > ElencoScadenze::ColIDScadenza) {
            bool numero = false;
            const int id = m_elenco->testo(riga, ElencoScadenze::ColIDScadenza).trimmed().toInt(&numero);
            if (numero)
                emit Elimina(id);
        }
        if (Rows() > 2)
            m_elenco->rimuoviRiga(riga);
        else
            m_elenco->setRows(1);
    }
    setModificato(true);
}

void GrigliaScadenze::Griglia_Click()
{
    if (m_bloccata || Col() != ElencoScadenze::ColSaldato || Row() == 0)
        return;
    const int riga = Row();
    m_elenco->setTextMatrix(riga, ElencoScadenze::ColSaldato, !m_elenco->TextMatrix(riga, 0).toBool());
    setModificato(true);
    emit Salva(riga, ElencoScadenze::ColSaldato);
}

void GrigliaScadenze::Griglia_DblClick()
{
    if (!m_bloccata)
        ModificaCella(std::nullopt);
}

bool GrigliaScadenze::Griglia_KeyPress(const QKeyEvent &tasto)
{
    // A character typed opens the editor with it; Alt and Meta keys are the window's.
    const bool carattere = ui::tastoDigitato(tasto) && !(tasto.modifiers() & (Qt::AltModifier | Qt::MetaModifier));
    const bool apre = tastoInvio(tasto) || tasto.key() == Qt::Key_Space || tasto.key() == Qt::Key_Backspace;
    if (!carattere && !apre)
        return false;
    if (m_bloccata)
        return true;
    if (tastoInvio(tasto) || tasto.key() == Qt::Key_Space) {
        Griglia_Click();
        ModificaCella(std::nullopt);
        return true;
    }
    // A key the column's filter discards (Backspace too) opens the editor empty.
    const int codice = tasto.key() == Qt::Key_Backspace ? 0 : filtraTasto(Col(), tasto.text().at(0).unicode());
    ModificaCella(codice == 0 ? QString() : QString(QChar(codice)));
    return true;
}

void GrigliaScadenze::ModificaCella(const std::optional<QString> &Testo)
{
    const int colonna = Col();
    if (colonna == ElencoScadenze::ColSaldato || m_bloccata)
        return;
    if (colonna == ElencoScadenze::ColSaldo || colonna > UltimaCasella) {
        ui::messaggio(QStringLiteral("%1 :\n%2").arg(m_elenco->testo(0, colonna), m_elenco->testo(Row(), colonna)),
                      ui::Icona::Informazione, QStringLiteral("Campo Non modificabile"), ui::Pulsanti::Ok, this);
        SetFocus();
        return;
    }
    setModificato(true);
    const int riga = Row();
    if (riga == 0)
        return;
    Griglia->scrollTo(m_elenco->index(riga - 1, colonna));
    if (colonna == ElencoScadenze::ColScadenza) {
        // The picker shows a date: the cell holds the same, today's when it had none (or a text
        // that is no date).
        const std::optional<QDate> scadenza = documenti::LeggiData(m_elenco->testo(riga, colonna));
        if (!scadenza)
            m_elenco->setTextMatrix(riga, colonna, documenti::TestoData(QDate::currentDate()));
        m_rigaEditore[colonna] = riga;
        DTPicker1->setAccessibleName(m_elenco->testo(0, colonna));
        {
            const QSignalBlocker silenzio(DTPicker1);
            DTPicker1->setDate(scadenza.value_or(QDate::currentDate()));
        }
        DTPicker1->setGeometry(rettangoloCella(riga, colonna));
        DTPicker1->show();
        DTPicker1->raise();
        DTPicker1->setFocus();
        // What is typed now is a whole date, read as every date box reads one: over the date all
        // selected, or after the key that opened the picker.
        if (Testo)
            DTPicker1->digitaSopra(*Testo);
        else
            DTPicker1->selectAll();
        return;
    }
    QLineEdit *box = casella[colonna];
    // The messages about what is typed name the box by its column.
    box->setAccessibleName(m_elenco->testo(0, colonna));
    m_rigaEditore[colonna] = riga;
    const QString testoCella = m_elenco->testo(riga, colonna);
    // Setting the cell's own text mirrors it back, which puts it in its format.
    if (box->text() == testoCella)
        casella_Change(colonna);
    else
        box->setText(testoCella);
    box->setGeometry(rettangoloCella(riga, colonna));
    box->show();
    box->raise();
    box->setFocus();
    box->selectAll();
    if (!Testo)
        return;
    // The key that opened the box is the first of what is typed over the whole text selected. The
    // same text mirrors nothing back by itself: the cell takes it in its format all the same.
    const bool stessoTesto = box->text() == *Testo;
    if (CasellaValore *valore = casellaValore(colonna))
        valore->digitaSopra(*Testo);
    else
        box->insert(*Testo);
    if (stessoTesto)
        casella_Change(colonna);
}

void GrigliaScadenze::casella_Change(int Index)
{
    const int riga = m_rigaEditore[Index];
    if (riga == 0)
        return;
    const QString testo = casella[Index]->text();
    try {
        switch (Index) {
        case ElencoScadenze::ColDataPagamento:
            if (const auto data = documenti::LeggiData(testo))
                m_elenco->setTextMatrix(riga, Index, documenti::TestoData(*data));
            else
                m_elenco->setTextMatrix(riga, Index, testo);
            break;
        case ElencoScadenze::ColAvere:
        case ElencoScadenze::ColDare:
            // While an amount is half typed ("-", "1.") the cell keeps its last amount.
            if (testo.isEmpty())
                m_elenco->setTextMatrix(riga, Index, QString());
            else if (const auto importo = modFunzioniComuni::LeggiImporto(testo))
                m_elenco->setTextMatrix(riga, Index, modFunzioniComuni::FormattaValuta(QVariant::fromValue(*importo)));
            break;
        default:
            m_elenco->setTextMatrix(riga, Index, testo);
            break;
        }
        m_elenco->CalcolaSaldo(riga);
    } catch (const Errore &) {
        // An amount beyond the range leaves the cell as it was.
    }
}

bool GrigliaScadenze::casella_KeyDown(int Index, const QKeyEvent &tasto)
{
    QLineEdit *box = casella[Index];
    const int riga = m_rigaEditore[Index];
    if (riga == 0 || m_bloccata)
        return false;
    if (tastoInvio(tasto)) {
        // Read as every box reads what was typed: one that refuses it stays open, the value it had
        // given back.
        if (leggi(Index))
            lasciaEditore(Index);
        return true;
    }
    // Alt and the arrows are the box's (Alt+Down, a calendar) or the window's.
    if (tasto.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
        return false;
    // Where the caret is, or where the selection starts.
    const int inizio = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    int nuovaRiga = riga;
    int nuovaColonna = Index;
    switch (tasto.key()) {
    case Qt::Key_Right:
        if (Index >= Cols() - 1 || inizio != box->text().size())
            return false;
        ++nuovaColonna;
        break;
    case Qt::Key_Left:
        if (Index <= ElencoScadenze::ColScadenza || inizio != 0)
            return false;
        --nuovaColonna;
        break;
    case Qt::Key_Down:
    case Qt::Key_Up:
        // The same column on the next row; the row left keeps its edit and is saved, as when the
        // box is left any other way.
        nuovaRiga += tasto.key() == Qt::Key_Down ? 1 : -1;
        if (nuovaRiga < 1 || nuovaRiga >= Rows())
            return false;
        break;
    default:
        return false;
    }
    if (!leggi(Index))
        return true;
    lasciaEditore(Index);
    impostaCellaCorrente(nuovaRiga, nuovaColonna);
    ModificaCella(std::nullopt);
    return true;
}

void GrigliaScadenze::lasciaEditore(int colonna)
{
    SetFocus();
    // Closed by losing the focus; and also when the focus does not move (the window inactive).
    chiudiEditore(colonna);
}

void GrigliaScadenze::DTPicker1_Change()
{
    const int riga = m_rigaEditore[ElencoScadenze::ColScadenza];
    if (riga != 0)
        m_elenco->setTextMatrix(riga, ElencoScadenze::ColScadenza, documenti::TestoData(DTPicker1->date()));
}

void GrigliaScadenze::chiudiEditore(int colonna, bool bloccando, bool letto)
{
    const int riga = m_rigaEditore[colonna];
    if (riga == 0)
        return;
    // What was typed is read (as the grid is locked, in silence, a text the column cannot take
    // given up): the cell shows a value the column takes, the one typed or the one the editor opened
    // with, and nothing is saved for a refused one.
    if (CasellaValore *valore = casellaValore(colonna); valore && valore->inDigitazione())
        letto = bloccando ? valore->concludiInSilenzio() : valore->conferma();
    m_rigaEditore[colonna] = 0;
    QWidget *aperto = editore(colonna);
    // Hidden with the focus, it would hand the focus on to the next control.
    if (aperto->hasFocus())
        SetFocus();
    aperto->hide();
    if (letto)
        emit Salva(riga, colonna);
}

CasellaValore *GrigliaScadenze::casellaValore(int colonna) const
{
    return qobject_cast<CasellaValore *>(editore(colonna));
}

bool GrigliaScadenze::leggi(int colonna, bool tastieraDopo)
{
    CasellaValore *valore = casellaValore(colonna);
    return !valore || valore->conferma(tastieraDopo);
}

bool GrigliaScadenze::CelleLeggibili()
{
    if (m_bloccata)
        return true;
    // An open editor is read before the host reads the instalments: one that refuses what was
    // typed stays open, its tab in front, with the keyboard.
    for (int c = ElencoScadenze::ColScadenza; c <= UltimaCasella; ++c) {
        CasellaValore *valore = casellaValore(c);
        if (m_rigaEditore[c] == 0 || !valore || !valore->inDigitazione())
            continue;
        ui::mostraSchedeDi(this);
        if (!valore->conferma(true))
            return false;
    }
    return true;
}

bool GrigliaScadenze::ScadenzeRegistrabili()
{
    if (const int riga = m_elenco->rigaConScadenzaIllegibile())
        return fermaSullaScadenza(
            riga, QStringLiteral("Attenzione! La scadenza della rata %1 (%2) non e' una data che il programma possa "
                                 "registrare: le date vanno dal %3 al %4.\nCorreggere i giorni della modalita' di "
                                 "pagamento e ricalcolare le scadenze, oppure scegliere la data della rata o eliminarla.")
                      .arg(QString::number(riga), m_elenco->testo(riga, ElencoScadenze::ColScadenza),
                           documenti::TestoData(db::PrimaDataMemorizzabile()),
                           documenti::TestoData(db::UltimaDataMemorizzabile())));
    if (const int riga = m_elenco->rigaSenzaScadenza())
        return fermaSullaScadenza(riga, QStringLiteral("Attenzione! La rata %1 non ha la data di scadenza, e senza "
                                                       "non verrebbe registrata.\nScegliere la data della rata oppure "
                                                       "eliminarla.")
                                            .arg(riga));
    return true;
}

bool GrigliaScadenze::fermaSullaScadenza(int riga, const QString &motivo)
{
    ui::mostraSchedeDi(this);
    impostaCellaCorrente(riga, ElencoScadenze::ColScadenza);
    SetFocus();
    ui::messaggio(motivo, ui::Icona::Informazione, ui::titoloFinestra(this), ui::Pulsanti::Ok, this);
    return false;
}

QWidget *GrigliaScadenze::editore(int colonna) const
{
    return colonna == ElencoScadenze::ColScadenza ? static_cast<QWidget *>(DTPicker1) : casella[colonna];
}

QRect GrigliaScadenze::rettangoloCella(int riga, int colonna) const
{
    return Griglia->visualRect(m_elenco->index(riga - 1, colonna));
}

void GrigliaScadenze::collocaEditori()
{
    for (int c = ElencoScadenze::ColScadenza; c <= UltimaCasella; ++c)
        if (m_rigaEditore[c] > 0 && editore(c)->isVisible())
            editore(c)->setGeometry(rettangoloCella(m_rigaEditore[c], c));
}

void GrigliaScadenze::impostaCellaCorrente(int riga, int colonna)
{
    m_colonnaCorrente = colonna;
    if (riga > 0)
        Griglia->setCurrentIndex(m_elenco->index(riga - 1, colonna));
}

void GrigliaScadenze::assicuraCellaCorrente()
{
    if (!Griglia->currentIndex().isValid() && m_elenco->rowCount() > 0)
        impostaCellaCorrente(1, Col());
}

void GrigliaScadenze::applicaVisibilita(int colonna)
{
    Griglia->setColumnHidden(colonna, m_elenco->ColonnaNascosta(colonna));
}

bool GrigliaScadenze::eventFilter(QObject *oggetto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    if (oggetto == Griglia) {
        if (tipo != QEvent::KeyPress)
            return QWidget::eventFilter(oggetto, evento);
        bool usato = false;
        ui::gestisci(this, QStringLiteral("Griglia_KeyPress"),
                     [&] { usato = Griglia_KeyPress(*static_cast<QKeyEvent *>(evento)); });
        return usato;
    }
    if (oggetto == DTPicker1) {
        // A whole date typed reaches the cell before the picker closes; one that does not exist
        // keeps the picker open on Enter.
        if (tipo == QEvent::KeyPress && tastoInvio(*static_cast<QKeyEvent *>(evento))) {
            ui::gestisci(this, QStringLiteral("DTPicker1_KeyDown"), [this] {
                if (DTPicker1->conferma())
                    lasciaEditore(ElencoScadenze::ColScadenza);
            });
            return true;
        }
        if (tipo == QEvent::FocusOut && chiudeLEditore(*static_cast<QFocusEvent *>(evento)))
            ui::gestisci(this, QStringLiteral("DTPicker1_LostFocus"), [this, evento] {
                // Refused as a click on a button took the keyboard: the picker stays open on the
                // date it kept, and gets the keyboard back once its message is answered.
                const bool clic = ui::clicSuUnPulsante(*static_cast<QFocusEvent *>(evento));
                const bool letto = DTPicker1->conferma(clic);
                if (!letto && clic)
                    return;
                chiudiEditore(ElencoScadenze::ColScadenza, false, letto);
            });
        return QWidget::eventFilter(oggetto, evento);
    }
    for (int c = ElencoScadenze::ColAvere; c <= UltimaCasella; ++c) {
        if (oggetto != casella[c])
            continue;
        if (tipo == QEvent::KeyPress) {
            bool usato = false;
            ui::gestisci(this, QStringLiteral("casella_KeyDown"),
                         [&] { usato = casella_KeyDown(c, *static_cast<QKeyEvent *>(evento)); });
            return usato;
        }
        if (tipo == QEvent::FocusOut && chiudeLEditore(*static_cast<QFocusEvent *>(evento)))
            ui::gestisci(this, QStringLiteral("casella_LostFocus"), [this, c, evento] {
                // Refused as a click on a button took the keyboard: the box stays open on the value
                // it had, and gets the keyboard back once its message is answered.
                const bool clic = ui::clicSuUnPulsante(*static_cast<QFocusEvent *>(evento));
                const bool letto = m_rigaEditore[c] == 0 || leggi(c, clic);
                if (!letto && clic)
                    return;
                chiudiEditore(c, false, letto);
            });
        break;
    }
    return QWidget::eventFilter(oggetto, evento);
}
