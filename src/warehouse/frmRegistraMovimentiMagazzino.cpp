/*
 * Registers a new warehouse load in a modal dialog built on the shared load panel, with the
 * operation date preset to today. "&Registra" saves through RegistraCarico. After a save the panel
 * and "&Registra" are disabled, and the second button, now "&Chiudi", ends the dialog as Accepted.
 * While the second button reads "Annulla", it, Esc and the close box all go through
 * AnnullaInserimento, which asks first. m_chiusuraConfermata lets reject and closeEvent fall
 * through to QDialog once a close is settled.
 */
#include "warehouse/frmRegistraMovimentiMagazzino.h"

#include "core/RigaInSospeso.h"
#include "documents/data/TestoData.h"
#include "platform/interaction/DialogService.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/Twips.h"
#include "warehouse/PannelloCarico.h"
#include "warehouse/data/CaricoMagazzino.h"

#include <QCloseEvent>
#include <QDate>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using magazzino::PannelloCarico;

frmRegistraMovimentiMagazzino::frmRegistraMovimentiMagazzino(QWidget *genitore) : QDialog(genitore)
{
    setObjectName(QStringLiteral("frmRegistraMovimentiMagazzino"));
    setWindowTitle(QStringLiteral("Carico articoli magazzino"));
    m_pannello = new PannelloCarico(this);
    const char *testi[] = {"&Registra", "Annulla"};
    for (int i = 0; i < 2; ++i) {
        cmdDocumento[i] = new QPushButton(QString::fromUtf8(testi[i]), this);
        cmdDocumento[i]->setObjectName(QStringLiteral("cmdDocumento_%1").arg(i));
        m_pannello->comandi()->addWidget(cmdDocumento[i]);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pannello);
    resize(ui::dimensioneTwip(10830, 6315));

    std::vector<QWidget *> ordine = m_pannello->ordine();
    // The two buttons come last in the tab order, after the panel's own fields.
    ordine.insert(ordine.end(), {cmdDocumento[0], cmdDocumento[1]});
    ui::ordineTab(ordine);

    ui::collega(cmdDocumento[0], &QPushButton::clicked, this, &frmRegistraMovimentiMagazzino::RegistraDocumento,
                QStringLiteral("RegistraDocumento"));
    ui::collega(cmdDocumento[1], &QPushButton::clicked, this, [this] { AnnullaInserimento(); },
                QStringLiteral("AnnullaInserimento"));

    m_pannello->txtDataOperazione->setText(documenti::TestoData(QDate::currentDate()));
    m_pannello->txtDataOperazione->setFocus();
}

void frmRegistraMovimentiMagazzino::RegistraDocumento()
{
    // An unresolved pending line stops the registration and leaves the dialog as it was.
    if (!RigaInSospesoRisolta(m_pannello->righe(), magazzino::TitoloGestione, this))
        return;
    // The result is tested and then dereferenced for the stored number, so a failed save yields an
    // empty result.
    const auto registrato = magazzino::RegistraCarico(m_pannello->carico(), this);
    if (!registrato) {
        m_pannello->tastieraAlCampoDaCorreggere();
        return;
    }
    // A number found taken is replaced by the next free one: the window shows the one stored.
    m_pannello->txtNumeroDocumento->setText(QString::number(registrato->numero));
    // After a save, the panel, its lines and "&Registra" are disabled, so the same load cannot be
    // entered twice.
    m_pannello->fraDettagli->setEnabled(false);
    m_pannello->righe().impostaNumeroRighe(0);
    ui::messaggio(QStringLiteral("Inserimento effettuato correttamente "), ui::Icona::Informazione,
                  QStringLiteral("Gestione movimenti magazzino"), ui::Pulsanti::Ok, this);
    cmdDocumento[0]->setEnabled(false);
    cmdDocumento[1]->setText(QStringLiteral("&Chiudi"));
}

bool frmRegistraMovimentiMagazzino::AnnullaInserimento()
{
    // After a save there is nothing to lose: the dialog ends as Accepted with no question.
    if (cmdDocumento[1]->text() != QLatin1String("Annulla")) {
        m_chiusuraConfermata = true;
        done(QDialog::Accepted);
        return false;
    }
    if (ui::messaggio(QStringLiteral("Vuoi annullare l'inserimento ?"), ui::Icona::Domanda, magazzino::TitoloGestione,
                      ui::Pulsanti::SiNo, this) != ui::Risposta::Si)
        return true;
    // The flag is set before done(), so any reject or close that follows passes straight through.
    m_chiusuraConfermata = true;
    done(QDialog::Rejected);
    return false;
}

// Esc and the close box ask as the second button does.
void frmRegistraMovimentiMagazzino::reject()
{
    // Once confirmed, reject behaves as the default.
    if (m_chiusuraConfermata) {
        QDialog::reject();
        return;
    }
    ui::gestisci(this, QStringLiteral("AnnullaInserimento"), [this] { AnnullaInserimento(); });
}

void frmRegistraMovimentiMagazzino::closeEvent(QCloseEvent *evento)
{
    if (m_chiusuraConfermata) {
        QDialog::closeEvent(evento);
        return;
    }
    // The close is refused, and the question in reject decides whether done() ends the dialog.
    evento->ignore();
    reject();
}
