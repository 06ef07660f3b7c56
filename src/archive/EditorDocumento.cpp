/*
 * Shared behaviour of the two document editors: the window builds its controls once on first show,
 * then switches between view mode and edit mode on `m_inModifica`. That flag decides what command
 * 0 does (enter edit mode or save) and what command 1 does (discard through `ChiudiDocumento` or
 * close). The close box and Esc go through the same discard question, so edits are dropped only
 * after a Yes. `ModoVisualizzazione` disables every frame from `cornici()` and relabels the
 * commands, and `AttivaModifica` undoes that. `ApriEditor` opens the editor through a factory,
 * asks before replacing its edits, then runs the load under error handling.
 */
#include "archive/EditorDocumento.h"

#include "core/CasellaData.h"
#include "core/CasellaImporto.h"
#include "core/RigaInSospeso.h"
#include "core/data/Impostazioni.h"
#include "core/data/modArray.h"
#include "core/data/modFunzioniComuni.h"
#include "core/data/TabelleRiferimento.h"
#include "platform/Errore.h"
#include "platform/interaction/DialogService.h"
#include "platform/interaction/MessaggiErrore.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/ui/GestoriProtetti.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeView>

EditorDocumento::EditorDocumento(const QString &titolo, const QString &domandaAnnulla, QWidget *genitore)
    : FinestraDocumento(titolo, genitore), m_domandaAnnulla(domandaAnnulla)
{
}

void EditorDocumento::creaCampiDocumento(QWidget *pagina)
{
    Frame1 = new QGroupBox(pagina);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    txtNumeroDocumento = casella(Frame1, QStringLiteral("txtNumeroDocumento"));
    txtRegistro = casella(Frame1, QStringLiteral("txtRegistro"));
    dtpDataDocumento = nomina(new CasellaData(Frame1), QStringLiteral("dtpDataDocumento"));
    creaCampiEsenzione(Frame1);
}

void EditorDocumento::affiancaCliente(QWidget *pagina)
{
    creaBloccoCliente(pagina, QStringLiteral("Cliente"));
    // The title is replaced after `creaBloccoCliente` has set it, so the frame shows the F3 search
    // hint.
    fraCliente->setTitle(QStringLiteral("Premi F3 per la Ricerca"));
    auto *layout = new QHBoxLayout(pagina);
    // The stretch factors 3 and 2 give the customer block three fifths of any extra width and
    // `Frame1` two fifths.
    layout->addWidget(fraCliente, 3);
    layout->addWidget(Frame1, 2);
}

void EditorDocumento::MostraChiave(const documenti::ChiaveDocumento &chiave)
{
    txtNumeroDocumento->setText(QString::number(chiave.numero));
    const modArray::Registri &registri = modArray::ArrayRegistri();
    // Registers are indexed from 1, so any register outside 1..`numero()` shows an empty field.
    // For example, register 0 never reaches `registri[0]`.
    txtRegistro->setText(chiave.registro >= 1 && chiave.registro <= registri.numero() ? registri[chiave.registro]
                                                                                      : QString());
}

void EditorDocumento::creaScontoGenerale()
{
    txtScontoGenerale = nomina(CasellaImporto::numeroIntero(fraTotali, 99), QStringLiteral("txtScontoGenerale"));
    txtScontoGenerale->setText(QStringLiteral("0"));
    // The box is sized for the two-character text "99".
    larghezzaPer(txtScontoGenerale, QStringLiteral("99"));
    // The filter lets `eventFilter` catch the moment focus leaves this box, so a non-numeric text
    // is reset to 0.
    txtScontoGenerale->installEventFilter(this);
    // The label and box are placed only when the totals frame uses a grid: label in row 0 and box
    // in row 1, both in column 7. With any other layout the box is made but not placed.
    if (auto *totali = qobject_cast<QGridLayout *>(fraTotali->layout())) {
        totali->addWidget(ui::etichetta(QStringLiteral("Sconto"), QStringLiteral("lblScontoGenerale"), txtScontoGenerale,
                                        fraTotali),
                          0, 7);
        totali->addWidget(txtScontoGenerale, 1, 7);
    }
}

void EditorDocumento::collegaComandi()
{
    // Each button passes its own index, and all three report under the same routine name.
    ui::collega(cmdDocumento[0], &QPushButton::clicked, this, [this] { cmdDocumento_Click(0); },
                QStringLiteral("cmdDocumento_Click"));
    ui::collega(cmdDocumento[1], &QPushButton::clicked, this, [this] { cmdDocumento_Click(1); },
                QStringLiteral("cmdDocumento_Click"));
    ui::collega(cmdDocumento[2], &QPushButton::clicked, this, [this] { cmdDocumento_Click(2); },
                QStringLiteral("cmdDocumento_Click"));
}

void EditorDocumento::cmdDocumento_Click(int Index)
{
    switch (Index) {
    case 0:
        // In view mode this enters edit mode. In edit mode it returns to view mode only when the
        // pending detail line is resolved and `registraModifiche` reports the edits stored;
        // otherwise the window stays in edit mode with its edits.
        if (!m_inModifica)
            AttivaModifica();
        else if (RigaInSospesoRisolta(*m_righe, m_titolo, this) && registraModifiche())
            ModoVisualizzazione();
        return;
    case 1:
        // "Annulla" drops the edits and keeps the window; "&Chiudi" closes it.
        if (m_inModifica) {
            ChiudiDocumento();
        } else {
            // Marks the close as decided, so `closeEvent` accepts it without going through
            // `ChiudiDocumento`.
            m_chiusuraGestita = true;
            close();
        }
        return;
    case 2:
        stampa();
        return;
    default:
        return;
    }
}

void EditorDocumento::AttivaModifica()
{
    // The flag is set before the hooks run, so `modificaAttivata` and `AbilitaCampi` already see
    // edit mode.
    m_inModifica = true;
    cmdDocumento[0]->setText(QStringLiteral("&Aggiorna"));
    cmdDocumento[1]->setText(QStringLiteral("Annulla"));
    // Printing stays off while edits are unsaved; `ModoVisualizzazione` turns it back on.
    cmdDocumento[2]->setEnabled(false);
    modificaAttivata();
    // The current line may be deleted as soon as the window edits, without clicking it again.
    m_righe->aggiornaElimina();
    AbilitaCampi();
}

QList<QWidget *> EditorDocumento::cornici() const
{
    // These nine frames are the ones `ModoVisualizzazione` disables; `AbilitaCampi` decides which
    // of them open again.
    return {Frame1, fraCliente, fraDettagli, fraTotali, fraNote, fraSpedizioneAMezzo, fraPorto, fraVettore, fraColli};
}

void EditorDocumento::costruisciUnaVolta()
{
    // The guard makes construction run once, whichever caller comes first.
    if (m_costruita)
        return;
    m_costruita = true;
    costruisci();
}

void EditorDocumento::showEvent(QShowEvent *evento)
{
    // Construction runs under `ui::gestisci`, named "Form_Load", and before the base show handler,
    // so the controls exist when the window appears.
    if (!m_costruita)
        ui::gestisci(this, QStringLiteral("Form_Load"), [this] { costruisciUnaVolta(); });
    FinestraDocumento::showEvent(evento);
}

void EditorDocumento::ModoVisualizzazione()
{
    for (QWidget *cornice : cornici())
        cornice->setEnabled(false);
    m_inModifica = false;
    cmdDocumento[0]->setText(QStringLiteral("&Modifica"));
    cmdDocumento[1]->setText(QStringLiteral("&Chiudi"));
    cmdDocumento[2]->setEnabled(true);
    visualizzazioneImpostata();
}

bool EditorDocumento::ChiudiDocumento()
{
    if (!m_inModifica)
        return false;
    // Any answer but Yes keeps the edits and edit mode, and returns true so callers leave the
    // window as it is.
    if (ui::messaggio(m_domandaAnnulla, ui::Icona::Domanda, m_titolo, ui::Pulsanti::SiNo, this) != ui::Risposta::Si)
        return true;
    m_righe->AnnullaModificaDettaglio();
    // Edit mode is left before the reload, so a reload that throws still ends in view mode.
    m_inModifica = false;
    try {
        ricarica();
    } catch (const Errore &errore) {
        // The document went meanwhile: what the window showed is dropped all the same.
        ui::mostraErrore(errore, QString::fromLatin1(metaObject()->className()), QStringLiteral("ChiudiDocumento"), this);
    }
    // View mode is set whether or not the reload succeeded; returning false lets a pending close
    // go ahead.
    ModoVisualizzazione();
    return false;
}

// The close box and the closing of the main window ask as "Annulla" does.
void EditorDocumento::closeEvent(QCloseEvent *evento)
{
    // In view mode `ChiudiDocumento` returns false and the close is accepted. In edit mode a No
    // ignores the close, and a Yes reloads and then closes.
    if (!m_chiusuraGestita && ChiudiDocumento()) {
        evento->ignore();
        return;
    }
    evento->accept();
}

void EditorDocumento::keyPressEvent(QKeyEvent *evento)
{
    // Esc is "Annulla" (or "&Chiudi"), from whatever field it comes.
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        // Clicking the button emits the same signal as a mouse press, so Esc runs the handler
        // connected in `collegaComandi`.
        cmdDocumento[1]->click();
        return;
    }
    QWidget::keyPressEvent(evento);
}

void EditorDocumento::txtScontoGenerale_LostFocus()
{
    bool numero = false;
    // Only the validity flag is used. " 15 " trims to a valid 15 and is kept as typed, while "12a"
    // fails and becomes "0".
    txtScontoGenerale->text().trimmed().toInt(&numero);
    if (!numero)
        txtScontoGenerale->setText(QStringLiteral("0"));
    AggiornaTotali();
}

bool EditorDocumento::eventFilter(QObject *oggetto, QEvent *evento)
{
    // Leaving the field only triggers the check; the event is still passed to the base filter and
    // not consumed.
    if (oggetto == txtScontoGenerale && ui::lasciaIlCampo(evento))
        ui::gestisci(this, QStringLiteral("txtScontoGenerale_LostFocus"), [this] { txtScontoGenerale_LostFocus(); });
    return FinestraDocumento::eventFilter(oggetto, evento);
}

void EditorDocumento::MostraTestata(const documenti::TestataDocumento &testata)
{
    ImpostaDestinazione(modMain::RilevaDestinazioneMerce(int(testata.idDestinazione)), qint32(testata.idDestinazione));
    dtpDataDocumento->setDate(testata.data);
    cmbSpedizione->setEditText(testata.spedizioneAMezzo);
    txtColliAspetto->setEditText(testata.colliAspetto);
    // A number of parcels of 0 shows as an empty field.
    txtColliNumero->setText(testata.colliNumero != 0 ? QString::number(testata.colliNumero) : QString());
    txtVettore->setText(testata.vettore);
    txtPeso->setText(testata.peso);
    cmbPorto->setEditText(testata.porto);
    // The stored discount is rounded to a whole number, so 12.6 shows as "13".
    txtScontoGenerale->setText(QString::number(qRound(testata.sconto)));
    // The stored payment mode overwrites whatever the customer lookup put there.
    ModalitaPagamento1 = testata.modalitaPagamento;
    ModalitaPagamentoCod1 = QString::number(testata.idModalitaPagamento);
}

documenti::TestataDocumento EditorDocumento::TestataDaiCampi() const
{
    documenti::TestataDocumento t;
    t.data = dtpDataDocumento->date();
    t.idCliente = m_idCliente;
    // The destination's id is read from the tag property of the fourth customer field, where
    // `ImpostaDestinazione` is given it.
    t.idDestinazione = txtCliente[3]->property(ProprietaTag).toLongLong();
    t.modalitaPagamento = ModalitaPagamento1;
    t.idModalitaPagamento = ModalitaPagamentoCod1.toLongLong();
    t.spedizioneAMezzo = cmbSpedizione->currentText();
    t.porto = cmbPorto->currentText();
    t.vettore = txtVettore->text();
    t.peso = txtPeso->text();
    t.colliAspetto = txtColliAspetto->currentText();
    // Only leading digits count, so "12 pz" stores 12 and an empty field stores 0.
    t.colliNumero = CifreIniziali(txtColliNumero->text());
    t.sconto = double(Val(txtScontoGenerale->text()));
    return t;
}

archivio::TotaliModificati EditorDocumento::TotaliDaiCampi() const
{
    const auto importo = [](const QLineEdit *campo) {
        // A total that cannot be read as an amount counts as a default-constructed `Valuta`.
        return modFunzioniComuni::LeggiImporto(campo->text()).value_or(Valuta());
    };
    return {importo(txtTotaleImportoDocumento), importo(txtTotaleImportoIVA), importo(txtTotaleImportoRigheDocumento),
            m_calcoli.riepilogo(), txtNoteGeneriche->toPlainText(), txtEsenzioneIVA->toPlainText()};
}

qint64 CifreIniziali(const QString &testo)
{
    const QString t = testo.trimmed();
    int n = 0;
    // At most 18 digits are read, so `toLongLong` always fits in a qint64. "0012abc" gives "0012",
    // that is 12, and "-5" gives 0 because '-' is not a digit.
    while (n < t.size() && n < 18 && t.at(n).isDigit())
        ++n;
    return t.left(n).toLongLong();
}

QWidget *ApriEditor(const ui::Fabbrica &fabbrica, const std::function<void(EditorDocumento *)> &carica,
                    const ui::MostraErrore &mostraErrore)
{
    // `QPointer` becomes null if the window is deleted during opening or loading, which the checks
    // below rely on.
    QPointer<EditorDocumento> editor;
    // The opener's box, or the editor's own naming the editor and the step.
    const QString modulo = QString::fromLatin1(fabbrica.classe->className());
    // The handler captures `editor` by reference, so for "Carica" errors it sees the editor opened
    // by the "Apri" step.
    const auto mostra = [&](const QString &routine) {
        return ui::mostraOppure(mostraErrore, modulo, routine, [&editor]() -> QWidget * { return editor; });
    };
    ui::gestisci(
        [&editor, &fabbrica] { editor = qobject_cast<EditorDocumento *>(ui::apri(fabbrica, ui::ModoApertura::Figlia)); },
        mostra(QStringLiteral("Apri")));
    if (!editor)
        return nullptr;
    // Whether a document was loaded is taken before loading, so a failed load closes only a window
    // that had shown nothing.
    const bool nuovo = !editor->DocumentoCaricato();
    // Another document's edits are dropped only when the user agrees.
    if (!nuovo && editor->ChiudiDocumento())
        return editor;
    // `ui::gestisci` returns true when `carica` ran without an error.
    if (ui::gestisci([&editor, &carica] { carica(editor); }, mostra(QStringLiteral("Carica"))))
        return editor;
    // A window that never showed a document has nothing to offer.
    if (nuovo && editor)
        editor->close();
    return nullptr;
}

void EditorDocumento::AbilitaSchedaComune(SchedaComune scheda)
{
    const auto abilita = [](std::initializer_list<QWidget *> cornici, bool acceso) {
        for (QWidget *cornice : cornici)
            cornice->setEnabled(acceso);
    };
    // At most one of the three flags is true; the frames of the other tabs are disabled.
    const bool cliente = scheda == SchedaComune::Cliente, dettagli = scheda == SchedaComune::Dettagli,
               spedizione = scheda == SchedaComune::Spedizione;
    fraCliente->setEnabled(cliente);
    abilita({fraDettagli, fraTotali}, dettagli);
    abilita({fraSpedizioneAMezzo, fraPorto, fraVettore, fraNote, fraColli}, spedizione);
    // While a line is being edited the list stays closed, so that it cannot be left half done.
    lvwDettagli->setEnabled(dettagli && !m_righe->rigaInModifica());
    if (cliente)
        txtCliente[0]->setFocus();
    else if (dettagli)
        m_campi.txtCodiceArticolo->setFocus();
}
