/*
 * A restore window. A ui::SceltaCartella links the drive combo, the folder tree and the file list,
 * and its signals drive Drive1_Change, Dir1_Change and File1_Click, which refresh the lists and
 * keep the chosen backup's full path in Label1_1. Command1_Click reads that path back from the
 * label and runs manutenzione::ripristinaArchivio through the window's clsHuffman inside esegui,
 * then closes. The codec's Progress signal feeds the bar and Label3, and its Message signal
 * becomes a message box.
 */
#include "maintenance/FRMRipristino.h"

#include "maintenance/MessaggiCodec.h"
#include "maintenance/data/RipristinoArchivio.h"
#include "platform/AvvisiCartelleDiLavoro.h"
#include "maintenance/data/clsHuffman.h"
#include "platform/Errore.h"
#include "platform/interaction/DialogService.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/SceltaCartella.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
const QString Titolo = QStringLiteral("Ripristino Database");
}

FRMRipristino::FRMRipristino(QWidget *genitore) : FinestraOperazione(genitore)
{
    setObjectName(QStringLiteral("FRMRipristino"));
    setWindowTitle(Titolo);

    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new QTreeView(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    File1 = new QListView(this);
    File1->setObjectName(QStringLiteral("File1"));
    Label1_2 = ui::etichetta(QStringLiteral("seleziona Backup e clicka su Ripristina."), QStringLiteral("Label1_2"), Drive1, this);
    Label1_0 = new QLabel(QStringLiteral("File selezionato"), this);
    Label1_0->setObjectName(QStringLiteral("Label1_0"));
    Label1_1 = new QLabel(this);
    Label1_1->setObjectName(QStringLiteral("Label1_1"));
    Label1_1->setWordWrap(true);
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    Command1 = new QPushButton(QStringLiteral("Ripristina"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Only files matching *.bk are listed, which includes the name nomeFileBackup gives every
    // backup.
    m_scelta = new ui::SceltaCartella(Drive1, Dir1, File1, {QStringLiteral("*.bk")}, this);

    auto *griglia = new QGridLayout;
    griglia->addWidget(Drive1, 0, 0);
    griglia->addWidget(Dir1, 1, 0);
    griglia->addWidget(File1, 0, 1, 2, 1);
    griglia->setRowStretch(1, 1);
    auto *basso = new QHBoxLayout;
    basso->addWidget(ProgressBar1, 1);
    basso->addWidget(Command1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1_2);
    layout->addLayout(griglia, 1);
    layout->addWidget(Label1_0);
    layout->addWidget(Label1_1);
    layout->addWidget(Label3);
    layout->addLayout(basso);
    ui::ordineTab({Drive1, Dir1, File1, Command1});

    ui::collega(m_scelta, &ui::SceltaCartella::unitaCambiata, this, &FRMRipristino::Drive1_Change, QStringLiteral("Drive1_Change"));
    ui::collega(m_scelta, &ui::SceltaCartella::cartellaCambiata, this, &FRMRipristino::Dir1_Change, QStringLiteral("Dir1_Change"));
    ui::collega(m_scelta, &ui::SceltaCartella::fileCliccato, this, &FRMRipristino::File1_Click, QStringLiteral("File1_Click"));
    ui::collega(Command1, &QPushButton::clicked, this, &FRMRipristino::Command1_Click, QStringLiteral("Command1_Click"));
    // Runs last because it fills the lists through m_scelta and the handlers connected above.
    Form_Load();
}

FRMRipristino::~FRMRipristino() = default;

void FRMRipristino::Form_Load()
{
    Label1_1->clear();
    Label3->hide();
    ProgressBar1->hide();
    // The codec is owned by the window, and Command1_Click dereferences it, so it must exist
    // before any click can arrive.
    Huffman = new clsHuffman(this);
    connect(Huffman, &clsHuffman::Progress, this, &FRMRipristino::Huffman_Progress);
    connect(Huffman, &clsHuffman::Message, this, [this](const QString &testo, clsHuffman::MessageIcon icona) {
        mostraMessaggioCodec(testo, icona, this);
    });
    // The drive list starts on the user's own drive, with its folders and backups shown.
    m_scelta->scegliUnita(ui::SceltaCartella::unitaPredefinita());
    // Called directly so the folder tree and file list are filled on opening, whatever the
    // selector signals.
    Drive1_Change();
}

// Shared by both change handlers: the title tells which step failed, and the selector goes back to
// the default drive.
void FRMRipristino::accessoNegato(const QString &titolo)
{
    ui::messaggio(QStringLiteral("Accesso negato ..."), ui::Icona::Informazione, titolo, ui::Pulsanti::Ok, this);
    m_scelta->scegliUnita(ui::SceltaCartella::unitaPredefinita());
}

void FRMRipristino::Drive1_Change()
{
    Label1_1->clear();
    // On failure the return skips Dir1_Change, since the drive offers no folder to list files
    // from.
    if (!m_scelta->mostraCartelle(m_scelta->unita())) {
        accessoNegato(QStringLiteral("Drive noo accessibile ..."));
        return;
    }
    Dir1_Change();
}

void FRMRipristino::Dir1_Change()
{
    // Clearing on every change means a path picked in another folder can never be restored once
    // the user moves away.
    Label1_1->clear();
    if (!m_scelta->mostraFile(m_scelta->cartella()))
        accessoNegato(QStringLiteral("Drive non trovato ..."));
}

void FRMRipristino::File1_Click()
{
    // A click that selects nothing leaves any earlier choice in the label.
    if (!m_scelta->fileScelto().isEmpty())
        Label1_1->setText(m_scelta->cartellaFile() + QLatin1Char('/') + m_scelta->fileScelto());
}

void FRMRipristino::Command1_Click()
{
    // The label is the only record of the chosen file; it is empty when nothing has been picked
    // since the last drive or folder change.
    if (Label1_1->text().isEmpty()) {
        ui::messaggio(QStringLiteral("Seleziona File Backup e Clicka su Ripristina..."), ui::Icona::Informazione,
                      QStringLiteral("Seleziona Cartella ..."), ui::Pulsanti::Ok, this);
        return;
    }
    ProgressBar1->show();
    Label3->show();
    // The lambda runs before esegui returns, so capturing by reference is enough; meanwhile the
    // four controls are disabled and Esc and closing are refused.
    esegui({Drive1, Dir1, File1, Command1}, [&] {
        // What refused the backup is said with the codec's own words; the database is as it was.
        try {
            manutenzione::ripristinaArchivio(*Huffman, Label1_1->text());
        } catch (const HuffmanError &errore) {
            // A codec error is worded by clsHuffman::errorMessage, any other Errore by its own
            // description, both under Titolo.
            ui::messaggio(clsHuffman::errorMessage(errore), ui::Icona::Critica, Titolo, ui::Pulsanti::Ok, this);
        } catch (const Errore &errore) {
            ui::messaggio(errore.descrizione(), ui::Icona::Critica, Titolo, ui::Pulsanti::Ok, this);
        }
    });
    avvisaDalleCartelleDiLavoro(this);
    // Reset before closing; close succeeds here because esegui has already cleared the running
    // flag, even after a caught error.
    ProgressBar1->setValue(0);
    close();
}

void FRMRipristino::Huffman_Progress(int Procent)
{
    Label3->setText(QStringLiteral("Uncompressing Database"));
    ProgressBar1->setValue(Procent);
    // value() is read back instead of Procent: QProgressBar ignores values outside 0 to 100, so
    // only a real 100 switches the text. For example 57 shows 57 and keeps "Uncompressing
    // Database".
    if (ProgressBar1->value() == 100)
        Label3->setText(QStringLiteral("Repristino Uncompressed File ..."));
    // The event loop does not run until the operation returns, so the window is repainted here.
    lasciaDipingere();
}
