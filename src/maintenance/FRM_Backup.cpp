/*
 * A backup window. A ui::SceltaCartella links the drive combo and the folder tree, and each folder
 * change copies the folder into Text2, which the user may also edit. Command2_Click joins Text2
 * with nomeFileBackup and runs manutenzione::backupArchivio through the window's clsHuffman inside
 * esegui, then closes. Codec progress drives the bar and Label3; codec messages, failures from
 * backupArchivio included, become message boxes, so the click itself shows no error.
 */
#include "maintenance/FRM_Backup.h"

#include "maintenance/data/BackupArchivio.h"
#include "maintenance/data/clsHuffman.h"
#include "platform/AvvisiCartelleDiLavoro.h"
#include "maintenance/MessaggiCodec.h"
#include "platform/interaction/DialogService.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/SceltaCartella.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

FRM_Backup::FRM_Backup(QWidget *genitore) : FinestraOperazione(genitore)
{
    setObjectName(QStringLiteral("FRM_Backup"));
    setWindowTitle(QStringLiteral("Backup Database ..."));

    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Label1_1 = ui::etichetta(QStringLiteral("Seleziona dove salvare il Backup."), QStringLiteral("Label1_1"), Text2, this);
    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new QTreeView(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Command2 = new QPushButton(QStringLiteral("Crea Backup"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    // No file list and no filter: only a folder is chosen here.
    m_scelta = new ui::SceltaCartella(Drive1, Dir1, nullptr, {}, this);

    auto *griglia = new QGridLayout;
    griglia->addWidget(Drive1, 0, 0);
    griglia->addWidget(Dir1, 1, 0);
    griglia->addWidget(Command2, 0, 1, Qt::AlignTop);
    griglia->setRowStretch(1, 1);
    griglia->setColumnStretch(0, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1_1);
    layout->addWidget(Text2);
    layout->addLayout(griglia, 1);
    layout->addWidget(ProgressBar1);
    layout->addWidget(Label3);
    ui::ordineTab({Text2, Drive1, Dir1, Command2});

    ui::collega(m_scelta, &ui::SceltaCartella::unitaCambiata, this, &FRM_Backup::Drive1_Change, QStringLiteral("Drive1_Change"));
    ui::collega(m_scelta, &ui::SceltaCartella::cartellaCambiata, this, &FRM_Backup::Dir1_Change, QStringLiteral("Dir1_Change"));
    ui::collega(Command2, &QPushButton::clicked, this, &FRM_Backup::Command2_Click, QStringLiteral("Command2_Click"));
    Form_Load();
}

FRM_Backup::~FRM_Backup() = default;

void FRM_Backup::Form_Load()
{
    Huffman = new clsHuffman(this);
    connect(Huffman, &clsHuffman::Progress, this, &FRM_Backup::Huffman_Progress);
    connect(Huffman, &clsHuffman::Message, this, [this](const QString &testo, clsHuffman::MessageIcon icona) {
        mostraMessaggioCodec(testo, icona, this);
    });
    // Progress widgets stay hidden until a backup starts.
    Label3->hide();
    ProgressBar1->hide();
}

void FRM_Backup::Drive1_Change()
{
    // Cleared so a folder of the previous drive is not used; Dir1_Change fills it again.
    Text2->clear();
    if (!m_scelta->mostraCartelle(m_scelta->unita())) {
        ui::messaggio(QStringLiteral("Accesso negato ..."), ui::Icona::Informazione, QStringLiteral("Drive noo accessibile ..."),
                      ui::Pulsanti::Ok, this);
        // Unlike the restore window, Text2 stays empty until a folder change refills it.
        m_scelta->scegliUnita(ui::SceltaCartella::unitaPredefinita());
    }
}

void FRM_Backup::Dir1_Change()
{
    // Any text the user typed is replaced on every folder change.
    Text2->setText(m_scelta->cartella());
}

void FRM_Backup::Command2_Click()
{
    // An empty Text2 means no folder has been chosen or typed.
    if (Text2->text().isEmpty()) {
        ui::messaggio(QStringLiteral("Seleziona cartella e Clicka su Crea Backup..."), ui::Icona::Informazione,
                      QStringLiteral("Backup Database ..."), ui::Pulsanti::Ok, this);
        return;
    }
    Label3->show();
    // The separator goes in whatever the folder ends with, as the program always did.
    const QString destinazione = Text2->text() + QLatin1Char('/') + manutenzione::nomeFileBackup();
    ProgressBar1->show();
    // The result of backupArchivio is dropped: failures reach the user through the codec's Message
    // signal connected in Form_Load. The extra callback repaints while the snapshot is copied.
    esegui({Text2, Drive1, Dir1, Command2}, [&] { manutenzione::backupArchivio(*Huffman, destinazione, [this] { lasciaDipingere(); }); });
    avvisaDalleCartelleDiLavoro(this);
    ProgressBar1->setValue(0);
    // Closing works because esegui cleared the running flag before returning.
    close();
}

void FRM_Backup::Huffman_Progress(int Procent)
{
    Label3->setText(QStringLiteral("Compressing Database"));
    ProgressBar1->setValue(Procent);
    // Reading value() back means a Procent outside the bar's range, which is ignored, cannot
    // switch to the saving text.
    if (ProgressBar1->value() == 100)
        Label3->setText(QStringLiteral("Salvataggio Database ..."));
    lasciaDipingere();
}
