#include "core/FinestraSelezione.h"

#include "platform/db/Query.h"
#include "platform/ui/ConcludiNascondendo.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/RegistroFinestre.h"
#include "platform/ui/VistaElencoLungo.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QtMath>
#include <QVBoxLayout>

FinestraSelezione::FinestraSelezione(qint32 &risultato, const QString &titolo, QWidget *genitore)
    : QDialog(genitore), m_risultato(risultato), m_modello(new ui::ModelloElencoSelezione(this))
{
    setWindowTitle(titolo);
    setModal(true);

    // A list that keeps no room per row: it may list a hundred thousand articles.
    auto *elenco = new ui::VistaElencoLungo(this);
    lwSelect = elenco;
    lwSelect->setObjectName(QStringLiteral("lwSelect"));
    lwSelect->setModel(m_modello);
    lwSelect->setSortingEnabled(false); // our own heading click: always ascending
    lwSelect->horizontalHeader()->setSectionsClickable(true);
    lwSelect->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    lwSelect->viewport()->installEventFilter(this);
    m_modello->misuraTestiCon(lwSelect->font());

    Command1_0 = new QPushButton(QStringLiteral("&Ok"), this);
    Command1_0->setObjectName(QStringLiteral("Command1_0"));
    Command1_0->setDefault(true);
    Command1_1 = new QPushButton(QStringLiteral("&Annulla"), this);
    Command1_1->setObjectName(QStringLiteral("Command1_1"));

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(Command1_0);
    pulsanti->addWidget(Command1_1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lwSelect);
    layout->addLayout(pulsanti);
    setTabOrder(lwSelect, Command1_0);
    setTabOrder(Command1_0, Command1_1);

    connect(lwSelect, &QTableView::clicked, this, &FinestraSelezione::lwSelect_ItemClick);
    // Enter on the list is "&Ok", as the dialog's default button.
    connect(elenco, &ui::VistaElencoLungo::rigaConfermata, this, [this] { Command1_Click(0); });
    connect(lwSelect->horizontalHeader(), &QHeaderView::sectionClicked, this, &FinestraSelezione::lwSelect_ColumnClick);
    ui::collega(Command1_0, &QPushButton::clicked, this, [this] { Command1_Click(0); }, QStringLiteral("Command1_Click"));
    ui::collega(Command1_1, &QPushButton::clicked, this, [this] { Command1_Click(1); }, QStringLiteral("Command1_Click"));

    Form_Load();
}

void FinestraSelezione::Form_Load()
{
    m_valore = -2;
    m_risultato = -2;
}

void FinestraSelezione::aggiungiColonna(const QString &intestazione, int percentuale)
{
    m_modello->aggiungiColonna(intestazione);
    m_percentuali.append(percentuale);
    m_larghezzeApplicate = false;
}

void FinestraSelezione::aggiungiRiga(const QString &chiave, const QStringList &testi)
{
    m_modello->aggiungiRiga(chiave, testi);
}

void FinestraSelezione::aggiungiRigaCorrente(const db::Query &query, int colonnaId, const QList<int> &colonne,
                                             const QString &testoNull)
{
    m_modello->aggiungiRiga(query.intero(colonnaId), query, colonne, testoNull);
}

void FinestraSelezione::aggiungiRighe(db::Query &query, int colonnaId, const QList<int> &colonne, const QString &testoNull)
{
    while (query.next())
        aggiungiRigaCorrente(query, colonnaId, colonne, testoNull);
}

void FinestraSelezione::ordinaPer(int colonna)
{
    m_modello->sort(colonna, Qt::AscendingOrder);
    lwSelect->horizontalHeader()->setSortIndicator(colonna, Qt::AscendingOrder);
    lwSelect->horizontalHeader()->setSortIndicatorShown(true);
}

void FinestraSelezione::evidenziaPrimaRiga()
{
    // A hidden list would lay out all its rows just to highlight one, and again once shown.
    m_evidenziaAllaComparsa = !isVisible();
    if (m_evidenziaAllaComparsa)
        return;
    m_modello->pubblicaRighe();
    if (m_modello->rowCount() == 0)
        return;
    const QModelIndex prima = m_modello->index(0, 0);
    lwSelect->setCurrentIndex(prima);
    lwSelect->selectionModel()->select(prima, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    lwSelect->scrollTo(prima);
}

qint32 FinestraSelezione::idRiga(int riga) const
{
    return qint32(ui::ModelloElencoSelezione::idDaChiave(m_modello->chiave(riga)));
}

void FinestraSelezione::lwSelect_ItemClick(const QModelIndex &indice)
{
    if (!indice.isValid())
        return;
    m_valore = idRiga(indice.row());
    m_risultato = m_valore;
}

void FinestraSelezione::lwSelect_ColumnClick(int colonna)
{
    ordinaPer(colonna);
}

void FinestraSelezione::lwSelect_DblClick()
{
    m_risultato = m_valore;
    chiudi(Accepted);
}

void FinestraSelezione::Command1_Click(int indice)
{
    if (indice == 0) {
        if (m_valore == -2) {
            const QModelIndexList evidenziate = lwSelect->selectionModel()->selectedRows();
            if (!evidenziate.isEmpty())
                m_valore = idRiga(evidenziate.first().row());
        }
        m_risultato = m_valore;
        chiudi(Accepted);
    } else {
        m_risultato = -2;
        chiudi(Rejected);
    }
}

void FinestraSelezione::accantona()
{
    m_modello->svuota();
    ui::RegistroFinestre::istanza().accantona(this);
}

void FinestraSelezione::ricomincia()
{
    m_modello->svuota();
    Form_Load();
    m_larghezzeApplicate = false;
    m_evidenziaAllaComparsa = false;
    lwSelect->horizontalHeader()->setSortIndicatorShown(false);
    lwSelect->horizontalScrollBar()->setValue(0);
    if (m_dimensioneIniziale.isValid())
        resize(m_dimensioneIniziale);
    setAttribute(Qt::WA_Moved, false); // centred over its caller again
}

void FinestraSelezione::chiudi(int esito)
{
    ui::concludiNascondendo(*this, esito); // the searches show it again
}

void FinestraSelezione::keyPressEvent(QKeyEvent *evento)
{
    // Esc is "&Annulla"; the close command (which Qt also routes through reject) is not.
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        Command1_Click(1);
        return;
    }
    QDialog::keyPressEvent(evento);
}

bool FinestraSelezione::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == lwSelect->viewport() && evento->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton) {
        lwSelect_DblClick();
        return true;
    }
    return QDialog::eventFilter(oggetto, evento);
}

void FinestraSelezione::showEvent(QShowEvent *evento)
{
    // The search may have put up the hourglass: the list is for the user to choose in.
    if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(Qt::ArrowCursor);
    if (!m_dimensioneIniziale.isValid())
        m_dimensioneIniziale = size();
    m_modello->pubblicaRighe();
    QDialog::showEvent(evento);
    applicaLarghezze();
    if (m_evidenziaAllaComparsa)
        evidenziaPrimaRiga();
    lwSelect->setFocus();
}

// Shares of the list's width are known only once the window has its size; the user's own
// column resizing is kept afterwards. A share is the least: a column whose widest text needs more
// gets it, with the margins the cell keeps at both sides of its text (and a pixel for rounding).
void FinestraSelezione::applicaLarghezze()
{
    if (m_larghezzeApplicate)
        return;
    const int larghezza = lwSelect->width();
    const int margini = 2 * (lwSelect->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lwSelect) + 1) + 1;
    for (int i = 0; i < m_percentuali.size(); ++i) {
        const int testi = qCeil(m_modello->larghezzaTesti(i)) + margini;
        lwSelect->horizontalHeader()->resizeSection(i, std::max(larghezza * m_percentuali[i] / 100, testi));
    }
    m_larghezzeApplicate = true;
}
