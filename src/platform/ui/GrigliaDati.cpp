#include "platform/ui/GrigliaDati.h"

#include "platform/ui/FormatoDati.h"
#include "platform/Errore.h"
#include "platform/interaction/DialogService.h"
#include "platform/interaction/MessaggiErrore.h"
#include "platform/ui/AzioniFerme.h"
#include "platform/ui/ColonneAlContenuto.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/ui/LetturaPrimaDelleAzioni.h"
#include "platform/ui/ModelloTabellaDati.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>

namespace ui {

namespace {

// A cell of alternating values: a small drop-down button at its right steps the value.
class DelegatoAlternanza : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static QRect rettangoloPulsante(const QRect &cella)
    {
        const int lato = std::min(cella.height(), 18);
        return QRect(cella.right() - lato + 1, cella.top(), lato, cella.height());
    }

    void paint(QPainter *pittore, const QStyleOptionViewItem &opzioni, const QModelIndex &indice) const override
    {
        QStyledItemDelegate::paint(pittore, opzioni, indice);
        QStyle *stile = opzioni.widget ? opzioni.widget->style() : QApplication::style();
        QStyleOptionButton pulsante;
        pulsante.rect = rettangoloPulsante(opzioni.rect);
        pulsante.state = QStyle::State_Enabled | QStyle::State_Raised;
        stile->drawControl(QStyle::CE_PushButton, &pulsante, pittore, opzioni.widget);
        QStyleOption freccia;
        freccia.rect = pulsante.rect.adjusted(4, 4, -4, -4);
        freccia.state = QStyle::State_Enabled;
        freccia.palette = opzioni.palette;
        stile->drawPrimitive(QStyle::PE_IndicatorArrowDown, &freccia, pittore, opzioni.widget);
    }

    bool editorEvent(QEvent *evento, QAbstractItemModel *modello, const QStyleOptionViewItem &opzioni,
                     const QModelIndex &indice) override
    {
        if (evento->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(evento);
            if (mouse->button() == Qt::LeftButton && rettangoloPulsante(opzioni.rect).contains(mouse->position().toPoint())) {
                if (auto *tabella = qobject_cast<ModelloTabellaDati *>(modello))
                    tabella->alterna(indice.row(), indice.column());
                return true;
            }
        }
        return QStyledItemDelegate::editorEvent(evento, modello, opzioni, indice);
    }
};

} // namespace

GrigliaDati::GrigliaDati(QWidget *genitore) : QTableView(genitore)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                    QAbstractItemView::SelectedClicked);
    setTabKeyNavigation(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The view selects rows from their headers only under a row selection; here cells are
    // selected one at a time, and the record selector selects its row.
    connect(verticalHeader(), &QHeaderView::sectionPressed, this, &GrigliaDati::selezionaRiga);
}

void GrigliaDati::impostaModello(ModelloTabellaDati *modello)
{
    m_modello = modello;
    setModel(modello);
    // A refused value is noted for prendiModifica and told once the grid has finished with what
    // brought it (a read before an action among them), as every box tells its refusals.
    connect(modello, &ModelloTabellaDati::valoreRifiutato, this, [this](int numero, const QString &descrizione) {
        m_valoreRifiutato = true;
        spiegaRifiuto(this, [this, numero, descrizione] { mostraErrore(numero, descrizione); });
    });
    connect(modello, &ModelloTabellaDati::numeroNonAmmesso, this, [this](const QString &motivo) {
        m_valoreRifiutato = true;
        spiegaRifiuto(this, [this, motivo] { messaggio(motivo, Icona::Informazione, titoloFinestra(this), Pulsanti::Ok, this); });
    });
    std::vector<int> larghezze;
    for (int c = 0; c < modello->columnCount(); ++c) {
        const ColonnaDati &colonna = modello->colonna(c);
        setColumnHidden(c, colonna.nascosta);
        larghezze.push_back(colonna.larghezza > 0 ? twipInPixelX(colonna.larghezza) : 0);
        if (!colonna.valoriAlternati.isEmpty())
            setItemDelegateForColumn(c, new DelegatoAlternanza(this));
        else if (!colonna.formato.isEmpty())
            setItemDelegateForColumn(c, new FormatoDati(colonna.formato, this));
    }
    colonneAlContenuto(this, std::move(larghezze));
}

void GrigliaDati::selezionaRiga(int riga)
{
    if (!m_modello || riga < 0 || riga >= m_modello->rowCount() || !chiudiModifica())
        return;
    int colonna = currentIndex().column();
    for (int c = 0; colonna < 0 && c < m_modello->columnCount(); ++c)
        if (!isColumnHidden(c))
            colonna = c;
    selectionModel()->setCurrentIndex(m_modello->index(riga, std::max(colonna, 0)), QItemSelectionModel::NoUpdate);
    selectionModel()->select(m_modello->index(riga, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

bool GrigliaDati::prendiModifica(QWidget *editor)
{
    m_valoreRifiutato = false;
    commitData(editor);
    return !m_valoreRifiutato;
}

bool GrigliaDati::chiudiModifica()
{
    if (state() != QAbstractItemView::EditingState)
        return true;
    QWidget *editor = indexWidget(currentIndex());
    if (!editor)
        return true;
    if (!prendiModifica(editor)) {
        editor->setFocus();
        return false;
    }
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

bool GrigliaDati::salvaModifiche()
{
    if (!m_modello)
        return true;
    if (!chiudiModifica())
        return false;
    try {
        m_modello->scriviModifiche();
        return true;
    } catch (const Errore &errore) {
        mostraErrore(errore.numero(), errore.descrizione());
        return false;
    }
}

void GrigliaDati::eliminaRigaCorrente()
{
    if (!m_modello || !m_modello->descrizione().eliminazione)
        return;
    const int riga = currentIndex().row();
    if (riga < 0 || riga >= m_modello->righeDati())
        return;
    try {
        const QString motivo = m_modello->motivoNonEliminabile(riga);
        if (!motivo.isEmpty()) {
            messaggio(motivo, Icona::Informazione, titoloFinestra(this), Pulsanti::Ok, this);
            return;
        }
        if (state() == QAbstractItemView::EditingState)
            if (QWidget *editor = indexWidget(currentIndex()))
                closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
        m_modello->eliminaRiga(riga);
    } catch (const Errore &errore) {
        mostraErrore(errore.numero(), errore.descrizione());
    }
}

void GrigliaDati::alternaRigaCorrente(int colonna)
{
    if (m_modello && currentIndex().isValid())
        m_modello->alterna(currentIndex().row(), colonna);
}

int GrigliaDati::larghezzaColonne() const
{
    return ui::larghezzaColonne(this);
}

bool GrigliaDati::edit(const QModelIndex &indice, EditTrigger come, QEvent *evento)
{
    if (!QTableView::edit(indice, come, evento))
        return false;
    // The editor is read before an action, as a box is.
    if (QWidget *editor = indexWidget(indice))
        editor->installEventFilter(this);
    return true;
}

void GrigliaDati::commitData(QWidget *editor)
{
    QTableView::commitData(editor);
    // Writing the cell puts the delegate's filter on the editor again, ahead of the grid's: the
    // grid's goes back in front, to hear first of a focus that leaves for another window.
    if (editor) {
        editor->removeEventFilter(this);
        editor->installEventFilter(this);
    }
}

bool GrigliaDati::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (state() != QAbstractItemView::EditingState || oggetto != indexWidget(currentIndex()))
        return QTableView::eventFilter(oggetto, evento);
    if (evento->type() == QEvent::FocusOut && !lasciaIlCampo(evento)) {
        // Another window (a message) or a popup has the keyboard for a while: the cell is not left.
        // The editor alone hears it; the delegate would write the cell again, and a refused value
        // would be refused, and said, once more.
        static_cast<QObject *>(oggetto)->event(evento);
        return true;
    }
    if (evento->type() != LetturaCampo::tipo())
        return QTableView::eventFilter(oggetto, evento);
    if (!prendiModifica(static_cast<QWidget *>(oggetto)))
        static_cast<LetturaCampo *>(evento)->rifiuta();
    return true;
}

void GrigliaDati::keyPressEvent(QKeyEvent *evento)
{
    if (m_modello && state() != QAbstractItemView::EditingState) {
        const QModelIndex corrente = currentIndex();
        switch (evento->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter stays in the grid: it steps a cell of alternating values, or edits the cell.
            if (m_modello->alternabile(corrente.column()))
                m_modello->alterna(corrente.row(), corrente.column());
            else if (corrente.isValid())
                edit(corrente);
            evento->accept();
            return;
        case Qt::Key_Delete:
            // The whole row selected goes (if it may); in a cell, only the cell's text.
            if (corrente.isValid() && selectionModel()->isRowSelected(corrente.row(), {}))
                eliminaRigaCorrente();
            else if (corrente.isValid() && (m_modello->flags(corrente) & Qt::ItemIsEditable))
                m_modello->setData(corrente, QString());
            evento->accept();
            return;
        case Qt::Key_Escape:
            // Esc drops the changes of the current row first; on an unchanged row it reaches the window.
            if (m_modello->modificata(corrente.row())) {
                m_modello->annullaRiga(corrente.row());
                evento->accept();
                return;
            }
            break;
        default:
            break;
        }
    }
    QTableView::keyPressEvent(evento);
}

void GrigliaDati::currentChanged(const QModelIndex &attuale, const QModelIndex &precedente)
{
    QTableView::currentChanged(attuale, precedente);
    if (!m_modello || !precedente.isValid() || attuale.row() == precedente.row() || !m_modello->modificata(precedente.row()))
        return;
    // Written once the move has finished, so that a refusal can bring the user back to the row.
    const QPersistentModelIndex lasciata(precedente);
    QMetaObject::invokeMethod(this, [this, lasciata] { scriviRigaLasciata(lasciata); }, Qt::QueuedConnection);
}

void GrigliaDati::scriviRigaLasciata(const QPersistentModelIndex &lasciata)
{
    if (!m_modello || !lasciata.isValid() || !m_modello->modificata(lasciata.row()))
        return;
    try {
        m_modello->scriviRiga(lasciata.row());
    } catch (const Errore &errore) {
        mostraErrore(errore.numero(), errore.descrizione());
        setCurrentIndex(lasciata);
    }
}

void GrigliaDati::mostraErrore(int numero, const QString &descrizione)
{
    mostraErroreNonGestito(numero, descrizione);
}

} // namespace ui
