/*
 * A modal dialog that asks for a year, creates its archive and leaves the outcome in flags for the
 * caller to read. The box starts at the current year, and each spinner step adds to whatever
 * number the box holds. "&Crea" refuses a year outside the qint16 range or one Archivi already
 * has; otherwise it creates the year, records it and accepts. Every other way out ("&Annulla",
 * Esc, the close box) runs Annulla once, guarded by m_chiusuraGestita. When no archive existed
 * yet, Annulla also closes the connection and marks the program as ended.
 */
#include "core/frmNuovoArchivioDocumenti.h"

#include "core/data/Archivi.h"
#include "core/data/Impostazioni.h"
#include "core/data/modMain.h"
#include "platform/interaction/DialogService.h"
#include "platform/ui/FrecceSpinner.h"
#include "platform/ui/GestoriProtetti.h"

#include <QCloseEvent>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {
const QString TitoloControllo = QStringLiteral("Controllo archivi");
// PrimoAnno and UltimoAnno bound only the spinner: a year typed into the box and then created is
// checked only against the qint16 range in CreaArchivio.
constexpr int PrimoAnno = 1998;
constexpr int UltimoAnno = 2050;
} // namespace

frmNuovoArchivioDocumenti::frmNuovoArchivioDocumenti(QWidget *genitore)
    : QDialog(genitore, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                            Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmNuovoArchivioDocumenti"));
    setWindowTitle(QStringLiteral("Crezione nuovo archivio"));
    setModal(true);

    auto *Label1 = new QLabel(QStringLiteral("Inidicare l'anno di riferimento del nuovo archivio"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtNuovoArchivio = new QLineEdit(this);
    txtNuovoArchivio->setObjectName(QStringLiteral("txtNuovoArchivio"));
    Label1->setBuddy(txtNuovoArchivio);
    // The spinner steps the year in the box and writes it back; the box itself accepts any text.
    upCont = new ui::FrecceSpinner(this);
    upCont->setObjectName(QStringLiteral("upCont"));
    connect(upCont, &ui::FrecceSpinner::passo, this, &frmNuovoArchivioDocumenti::upCont_Change);

    cmdNuovoArchivio_0 = new QPushButton(QStringLiteral("&Crea"), this);
    cmdNuovoArchivio_0->setObjectName(QStringLiteral("cmdNuovoArchivio_0"));
    cmdNuovoArchivio_0->setDefault(true);
    cmdNuovoArchivio_1 = new QPushButton(QStringLiteral("&Annulla"), this);
    cmdNuovoArchivio_1->setObjectName(QStringLiteral("cmdNuovoArchivio_1"));
    ui::collega(cmdNuovoArchivio_0, &QPushButton::clicked, this, [this] { cmdNuovoArchivio_Click(0); },
                QStringLiteral("cmdNuovoArchivio_Click"));
    ui::collega(cmdNuovoArchivio_1, &QPushButton::clicked, this, [this] { cmdNuovoArchivio_Click(1); }, QStringLiteral("cmdNuovoArchivio_Click"));

    auto *anno = new QHBoxLayout;
    anno->addWidget(txtNuovoArchivio);
    anno->addWidget(upCont);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(cmdNuovoArchivio_0);
    pulsanti->addWidget(cmdNuovoArchivio_1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(anno);
    layout->addLayout(pulsanti);
    setFixedSize(sizeHint());

    Form_Load();
}

void frmNuovoArchivioDocumenti::Form_Load()
{
    // Only the starting text: the user may overwrite it with anything before pressing "&Crea".
    txtNuovoArchivio->setText(QString::number(QDate::currentDate().year()));
}

// From the year the box holds, so that a typed year is where the step starts.
void frmNuovoArchivioDocumenti::upCont_Change(int passi)
{
    // The sum is clamped as a qint64. For example, "2049" stepped by +3 gives 2052, which is
    // written back as 2050, and "1990" stepped by -1 gives 1989, which jumps up to 1998.
    const qint64 anno = Val(txtNuovoArchivio->text()) + passi;
    txtNuovoArchivio->setText(QString::number(std::clamp<qint64>(anno, PrimoAnno, UltimoAnno)));
}

void frmNuovoArchivioDocumenti::cmdNuovoArchivio_Click(int indice)
{
    if (indice == 0)
        CreaArchivio();
    else
        Annulla();
}

void frmNuovoArchivioDocumenti::CreaArchivio()
{
    // The box's leading number, decimals included, rounded to the nearest year.
    const double anno = std::round(ValConDecimali(txtNuovoArchivio->text()));
    // For example, "2024.6" rounds to 2025 and passes, while "40000" is above 32767 and is
    // refused. Halves round away from zero, so 2024.5 becomes 2025.
    if (anno < std::numeric_limits<qint16>::min() || anno > std::numeric_limits<qint16>::max()) {
        ui::messaggio(QStringLiteral("Attenzione! L'anno indicato non e' valido."), ui::Icona::Informazione, TitoloControllo,
                      ui::Pulsanti::Ok, this);
        return;
    }
    // The duplicate check comes before creation, so an existing year is never created twice from
    // here and m_annoCreato stays empty.
    if (modArchivi::EsisteAnnoArchivio(int(anno))) {
        ui::messaggio(QStringLiteral("Archivio gia' esistente!"), ui::Icona::Informazione, TitoloControllo, ui::Pulsanti::Ok,
                      this);
        return;
    }
    modArchivi::CreaArchivio(int(anno));
    m_annoCreato = int(anno);
    // With the flag set, a later reject() or close does nothing more, so Annulla can never run
    // after a year has been created.
    m_chiusuraGestita = true;
    accept();
}

void frmNuovoArchivioDocumenti::Annulla()
{
    // m_archivioVuoto is whatever the caller set through setArchivioVuoto before showing the
    // window.
    if (m_archivioVuoto) {
        ui::messaggio(QStringLiteral("Il programma non puo' proseguire senza la creazione di almeno un archivio.\n"
                                     "Il programma sara' terminato!"),
                      ui::Icona::Informazione, TitoloControllo, ui::Pulsanti::Ok, this);
        modMain::ChiudiConnessione();
        m_terminato = true;
    }
    m_chiusuraGestita = true;
    // The base reject is called directly because this class's own reject, with the flag now set,
    // would do nothing.
    QDialog::reject();
}

// Closing from the window manager or with Esc counts as "&Annulla".
void frmNuovoArchivioDocumenti::reject()
{
    // Esc reaches here through QDialog. When the flag is already set, the dialog has been closed
    // by Crea or Annulla and nothing is repeated.
    if (!m_chiusuraGestita)
        Annulla();
}

void frmNuovoArchivioDocumenti::closeEvent(QCloseEvent *evento)
{
    if (!m_chiusuraGestita)
        Annulla();
    // The event is accepted without calling QDialog::closeEvent, whose own reject would run
    // Annulla a second time.
    evento->accept();
}
