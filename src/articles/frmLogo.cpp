/*
 * A modal window that shows the company logo used on printed documents. It lets the user preview
 * and store a new GIF, delete the stored logo, and switch a shadow border on or off. The picture
 * sits in picLogo inside the white box picMain, with the dark frame picShadow offset behind it as
 * the border. Form_Load shows the stored logo and the border setting from contesto(). Choosing a
 * file only previews it and sets m_modificato; the file is written through modLogo only when
 * "&Chiudi" is pressed and the user confirms. A deletion is carried out at once, and done saves
 * the border setting on every close.
 */
#include "articles/frmLogo.h"

#include "articles/data/modLogo.h"
#include "core/data/modMain.h"
#include "platform/AvvisiCartelleDiLavoro.h"
#include "platform/Errore.h"
#include "platform/FileImmagine.h"
#include "platform/interaction/DialogService.h"
#include "platform/interaction/MessaggiErrore.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Title of the window and of every message it shows.
const QString TitoloLogo = QStringLiteral("Logo Azienda");
// Pixels by which the shadow is shifted right and down from the white box.
constexpr int ScostamentoOmbra = 6;
} // namespace

frmLogo::frmLogo(QWidget *genitore)
    : QDialog(genitore, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmLogo"));
    setWindowTitle(TitoloLogo);
    setModal(true);

    auto *Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // The display area, with the shadow frame behind it.
    auto *area = new QWidget(Frame1);
    // The area is the display size plus the offset in each direction. If the twips come to 320×160
    // pixels, the area is 326×166: picMain covers 0,0 at 320×160 and picShadow covers 6,6 at
    // 320×160.
    area->setFixedSize(ui::dimensioneTwip(4800, 2400) + QSize(ScostamentoOmbra, ScostamentoOmbra));
    // Created before picMain, so picMain, the later sibling, is painted on top of it and only the
    // shadow's right and bottom strips show.
    picShadow = new QFrame(area);
    picShadow->setObjectName(QStringLiteral("picShadow"));
    picShadow->setAutoFillBackground(true);
    QPalette ombra = picShadow->palette();
    ombra.setColor(QPalette::Window, Qt::darkGray);
    picShadow->setPalette(ombra);
    picShadow->setGeometry(ScostamentoOmbra, ScostamentoOmbra, area->width() - ScostamentoOmbra, area->height() - ScostamentoOmbra);
    picMain = new QFrame(area);
    picMain->setObjectName(QStringLiteral("picMain"));
    picMain->setFrameShape(QFrame::Box);
    picMain->setAutoFillBackground(true);
    QPalette bianco = picMain->palette();
    bianco.setColor(QPalette::Window, Qt::white);
    picMain->setPalette(bianco);
    picMain->setGeometry(0, 0, area->width() - ScostamentoOmbra, area->height() - ScostamentoOmbra);
    picLogo = new QLabel(picMain);
    picLogo->setObjectName(QStringLiteral("picLogo"));
    lblMessaggio = new QLabel(QStringLiteral("Nessun logo definito"), picMain);
    lblMessaggio->setObjectName(QStringLiteral("lblMessaggio"));
    lblMessaggio->setAlignment(Qt::AlignCenter);
    // The message fills picMain and is centred in it. It and picLogo are swapped by show and hide,
    // never shown together.
    lblMessaggio->setGeometry(picMain->rect());

    chkBordo = new QCheckBox(QStringLiteral("Bordo"), Frame1);
    chkBordo->setObjectName(QStringLiteral("chkBordo"));
    auto *Label1 = new QLabel(QStringLiteral("Dimensioni massime: Larghezza 290 pixel, Altezza 140 pixel"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    cmdSfoglia = new QPushButton(QStringLiteral("&Sfoglia"), this);
    cmdSfoglia->setObjectName(QStringLiteral("cmdSfoglia"));
    cmdDelete = new QPushButton(QStringLiteral("&Elimina logo"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    cmdOk = new QPushButton(QStringLiteral("&Chiudi"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));

    auto *riquadro = new QVBoxLayout(Frame1);
    riquadro->addWidget(area, 0, Qt::AlignHCenter);
    riquadro->addWidget(chkBordo);
    riquadro->addWidget(Label1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(cmdSfoglia);
    pulsanti->addWidget(cmdDelete);
    pulsanti->addStretch();
    pulsanti->addWidget(cmdOk);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(pulsanti);
    ui::ordineTab({chkBordo, cmdSfoglia, cmdDelete, cmdOk});

    ui::collega(chkBordo, &QCheckBox::clicked, this, &frmLogo::chkBordo_Click, QStringLiteral("chkBordo_Click"));
    ui::collega(cmdSfoglia, &QPushButton::clicked, this, &frmLogo::cmdSfoglia_Click, QStringLiteral("cmdSfoglia_Click"));
    ui::collega(cmdDelete, &QPushButton::clicked, this, &frmLogo::cmdDelete_Click, QStringLiteral("cmdDelete_Click"));
    ui::collega(cmdOk, &QPushButton::clicked, this, &frmLogo::cmdOk_Click, QStringLiteral("cmdOk_Click"));

    Form_Load();
}

void frmLogo::Form_Load()
{
    MostraLogoSalvato();
    // Showing the stored logo is not a change, so the flag is cleared after it.
    m_modificato = false;
    chkBordo->setChecked(contesto().ombreggiatura);
    picShadow->setVisible(contesto().ombreggiatura);
}

void frmLogo::MostraLogoSalvato()
{
    // Reading may throw an Errore, which the handler below turns into the message state.
    const QString logo = modLogo::PercorsoLogo();
    try {
        MostraImmagine(logo, immagini::LeggiFileImmagine(logo).immagine);
    } catch (const Errore &errore) {
        // Cleared so that LogoVisualizzato reports that no picture is on screen.
        m_logoVisualizzato.clear();
        picLogo->hide();
        // Only the not-found error number means there is no logo. Any other error means the file
        // is there but unreadable, which keeps it deletable in cmdDelete_Click.
        m_logoIlleggibile = errore.numero() != immagini::FileImmagineNonTrovato;
        lblMessaggio->setText(m_logoIlleggibile ? QStringLiteral("Logo non leggibile") : QStringLiteral("Nessun logo definito"));
        lblMessaggio->show();
        // Said as the window opens, never as an error: the prints leave such a logo out too.
        if (m_logoIlleggibile)
            ui::messaggio(errore.descrizione() +
                              QStringLiteral("\nIl logo non viene mostrato né stampato: sceglierne un altro con "
                                             "\"Sfoglia\" oppure eliminarlo."),
                          ui::Icona::Esclamazione, TitoloLogo, ui::Pulsanti::Ok, this);
    }
}

// Unlike MostraLogoSalvato, a failure here leaves the previous picture and state untouched. The
// false result stops cmdSfoglia_Click from recording the file.
bool frmLogo::VisualizzaLogo(const QString &percorso)
{
    try {
        MostraImmagine(percorso, immagini::LeggiFileImmagine(percorso).immagine);
        return true;
    } catch (const Errore &errore) {
        // What was on screen stays there.
        ui::messaggio(QStringLiteral("Si è verificato l'errore n.%1:\n%2").arg(errore.numero()).arg(errore.descrizione()),
                      ui::Icona::Nessuna, {}, ui::Pulsanti::Ok, this);
        return false;
    }
}

// The label takes the image's own size so that CentraLogo can place it. This is where the path on
// screen gets recorded.
void frmLogo::MostraImmagine(const QString &percorso, const QImage &immagine)
{
    lblMessaggio->hide();
    picLogo->setPixmap(QPixmap::fromImage(immagine));
    picLogo->resize(immagine.size());
    m_logoVisualizzato = percorso;
    picLogo->show();
    CentraLogo();
}

void frmLogo::CentraLogo()
{
    // For a 320×160 picMain and a 290×140 image the label lands at 15,10. An image larger than the
    // box gets a negative offset and shows its middle.
    picLogo->move((picMain->width() - picLogo->width()) / 2, (picMain->height() - picLogo->height()) / 2);
}

void frmLogo::resizeEvent(QResizeEvent *evento)
{
    QDialog::resizeEvent(evento);
    // Keeps the picture centred whenever the window is resized.
    CentraLogo();
}

void frmLogo::chkBordo_Click()
{
    picShadow->setVisible(chkBordo->isChecked());
    // The shared context changes at once. The stored setting is written separately, in done.
    contesto().ombreggiatura = chkBordo->isChecked();
}

void frmLogo::cmdSfoglia_Click()
{
    // Offers only GIF files and starts at the filesystem root. An empty result means the user
    // cancelled.
    const QString scelto =
        ui::dialoghi().apriFile({QStringLiteral("Selezione logo"), QDir::rootPath(), {QStringLiteral("Immagine GIF (*.gif)")}, {}}, this);
    if (scelto.isEmpty())
        return;
    // A file that is not a picture never becomes the logo: an earlier choice stays.
    if (!VisualizzaLogo(scelto))
        return;
    // Recorded only after a successful preview, so a file that cannot be read never reaches
    // SalvaLogo.
    m_nuovoLogo = scelto;
    m_modificato = true;
}

void frmLogo::cmdDelete_Click()
{
    // There is nothing to delete when no picture is shown and no unreadable file is known.
    if (m_logoVisualizzato.isEmpty() && !m_logoIlleggibile) {
        ui::messaggio(QStringLiteral("Nessun logo da eliminare"), ui::Icona::Nessuna, TitoloLogo, ui::Pulsanti::Ok, this);
        return;
    }
    if (ui::messaggio(QStringLiteral("Eliminare il logo dell'azienda dalle stampe dei documenti?"), ui::Icona::Domanda,
                      TitoloLogo, ui::Pulsanti::SiNo, this) != ui::Risposta::Si)
        return;
    try {
        // If deletion throws, the error is shown and the screen is left as it was.
        modLogo::EliminaLogo();
    } catch (const Errore &errore) {
        ui::mostraErroreNonGestito(errore.numero(), errore.descrizione());
        return;
    }
    // Deleting clears the unreadable state, so a second "&Elimina logo" finds nothing to delete.
    m_logoIlleggibile = false;
    picLogo->hide();
    lblMessaggio->setText(QStringLiteral("Nessun logo definito"));
    lblMessaggio->show();
}

void frmLogo::cmdOk_Click()
{
    // Only a successful file choice sets the flag, and SalvaLogo still asks before writing.
    if (m_modificato)
        SalvaLogo();
    accept();
}

void frmLogo::SalvaLogo()
{
    if (ui::messaggio(QStringLiteral("Salvare il nuovo logo all'interno dei documenti?"), ui::Icona::Domanda, TitoloLogo,
                      ui::Pulsanti::SiNo, this) != ui::Risposta::Si)
        return;
    try {
        // An error here is reported but does not stop the notice below or the closing in
        // cmdOk_Click.
        modLogo::SostituisciLogo(m_nuovoLogo);
    } catch (const Errore &errore) {
        ui::mostraErroreNonGestito(errore.numero(), errore.descrizione());
    }
    // What writing it there has to tell (a share that keeps no modes) comes with it.
    avvisaDalleCartelleDiLavoro(this);
}

void frmLogo::done(int risultato)
{
    // The border option is remembered however the window closes.
    modLogo::SalvaOmbreggiatura(chkBordo->isChecked());
    QDialog::done(risultato);
}
